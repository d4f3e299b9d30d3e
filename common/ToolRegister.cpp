#include "ToolRegister.h"

namespace {

struct ToolRow {
    int32_t id;
    const char* key;
};

// Ids and keys are stored in project files and chosen by the task panes:
// never renumber or rename a row.
const ToolRow kToolRows[] = {
    {0, "Sec.Base.I"},
    {1, "Sec.Base.L"},
    {2, "Sec.Base.C"},
    {3, "Sec.Base.T"},
    {4, "Sec.Base.Pipe"},
    {5, "Sec.Base.Box"},
    {6, "Sec.Base.Z"},
    {7, "Sec.Base.Round"},
    {8, "Sec.Base.Rect"},
    {9, "Sec.Base.NPoly"},
    {10, "Sec.Base.Taper"},
    {11, "Sec.Base.U"},

    {14, "Sec.Com.LL"},
    {15, "Sec.Com.JLl"},
    {16, "Sec.Com.JLs"},
    {17, "Sec.Com.LLLL"},
    {18, "Sec.Com.CC"},
    {19, "Sec.Com.JC"},
    {20, "Sec.Com.II"},
    {21, "Sec.Com.CI"},
    {22, "Sec.Com.LLCl"},
    {23, "Sec.Com.LLCs"},
    {24, "Sec.Com.LLIl"},
    {25, "Sec.Com.LLIs"},
    {26, "Sec.Com.TTI"},
    {27, "Sec.Com.IT"},
    {28, "Sec.Com.PP"},
    {29, "Sec.Com.PPP"},
    {30, "Sec.Com.PPPP"},
    {31, "Sec.RC.SHPP"},
    {32, "Sec.RC.SHPPP"},
    {33, "Sec.RC.SHPPPP"},
    {34, "Sec.Com.OtherCom"},

    {36, "Sec.RC.SHRound"},
    {37, "Sec.RC.SHBox"},
    {38, "Sec.RC.SFI"},
    {39, "Sec.RC.SFBox"},
    {40, "Sec.RC.SFTTI"},
    {41, "Sec.RC.SFIT"},
    {42, "Sec.General"},

    {43, "EleType.Load"},
    {44, "EleType.LC"},
    {45, "EleType.Mat"},
    {46, "EleType.Crane"},
    {47, "EleType.SteelPlate"},
    {48, "EleType.Bolt"},
    {49, "EleType.SteelBar"},
    {50, "EleType.SBan"},
    {51, "EleType.AnchorRod"},
    {52, "EleType.Pinnail"},
    {53, "EleType.SecLib"},
    // Without a key the soil library's stream was written but never read
    // back, so a reopened project lost the engineer's soil profiles.
    {54, "EleType.Soil"},

    {61, "StructType.Support"},

    {62, "Link.BC.HH.SR.W"},
    {63, "Link.BC.HH.SR.C"},
    {64, "Link.BC.HH.SR.X"},
    {65, "Link.BC.HH.SR.XC1"},
    {66, "Link.BC.HH.SR.XC2"},
    {67, "Link.BC.HH.SR.V"},
    {68, "Link.BC.HH.SR.SV"},
    {69, "Link.BC.HH.SR.SH"},
    {70, "Link.BC.HH.SR.SS"},
    {71, "Link.BC.HH.SR.DV"},
    {72, "Link.BC.HH.SR.DH"},
    {73, "Link.BC.HH.SJ.DH"},
    {74, "Link.BC.HH.WJ.DH"},
    {77, "Link.BC.HH.SJ.P"},
    {78, "Link.BC.HH.SJ.J"},
    {79, "Link.BC.HH.SJ.V"},
    {85, "Link.BC.HH.WR.C"},
    {86, "Link.BC.HH.WR.X"},
    {87, "Link.BC.HH.WJ.P"},
    {88, "Link.BC.HX.R.W"},
    {89, "Link.BC.HX.R.C"},
    {90, "Link.BC.HX.R.X"},
    {91, "Link.BC.HX.R.XC1"},
    {92, "Link.BC.HX.R.XC2"},
    {93, "Link.BC.HX.R.V"},
    {94, "Link.BC.HX.J.P"},
    {95, "Link.BC.HX.J.J"},

    {101, "Link.BC.HP.R.C"},
    {102, "Link.BC.HP.R.X"},
    {103, "Link.BC.HP.R.XC1"},
    {104, "Link.BC.HP.R.XC2"},
    {105, "Link.BC.HP.R.W"},
    {106, "Link.BC.HP.J.P"},
    {112, "Link.BB.HH.SR.W"},
    {113, "Link.BB.HH.SR.B"},
    {114, "Link.BB.HH.SR.V"},
    {115, "Link.BB.HH.SR.C"},
    {116, "Link.BB.HH.CR.W"},
    {117, "Link.BB.HH.CR.R"},
    {118, "Link.BB.HH.CR.P"},
    {119, "Link.BB.HH.CJ.W"},
    {120, "Link.BB.HH.CJ.R"},
    {121, "Link.BB.HH.CJ.P"},

    {122, "Link.Base.H.RN"},
    {123, "Link.Base.H.RP"},
    {124, "Link.Base.H.RE"},
    {125, "Link.Base.H.JN"},
    {126, "Link.Base.X.RE"},
    {127, "Link.Base.X.RP"},
    {134, "Link.Base.C.RE"},
    {135, "Link.Base.C.RP"},
    {136, "Link.Base.HF.RE"},
    {137, "Link.Base.CF.RE"},
    {138, "Link.Base.XF.RE"},
    {147, "Link.CC.H.Niutui"},
    {152, "Link.WB.H.MJ"},

    {205, "WeldEnd"},
    {206, "Steel.Purlin"},
    {208, "Steel.WallPurlin"},
    {210, "Steel.CraneGirder"},
    {211, "Steel.WindColumn"},
    {213, "Steel.KneeBrace"},
    {221, "Steel.RoomBrace"},
    {222, "Steel.ColBrace"},
    {239, "Steel.TegmoraTruss"},
    {240, "Steel.PlankoraTruss"},
    {257, "SH.ComBeam"},
    {265, "Foundation.OD"},
};

} // namespace

CToolRegister::CToolRegister()
{
    for (const ToolRow& row : kToolRows)
        m_Map.emplace(row.id, CString(row.key));
}

CToolRegister& CToolRegister::Inst()
{
    static CToolRegister inst;
    return inst;
}

CString CToolRegister::GetStr(int32_t id) const
{
    auto it = m_Map.find(id);
    return it == m_Map.end() ? CString() : it->second;
}

int32_t CToolRegister::GetType(const CString& key) const
{
    for (const auto& [id, k] : m_Map)
        if (k == key)
            return id;
    return -1;
}
