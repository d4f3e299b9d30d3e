// The table of tool type ids and keys, built once on first use and then
// only read.
#include "ToolRegister.h"

#include "JointToolRows.h"
#include "MemberToolRows.h"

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

    // The joints (62 to 152) and the member design tools (206 to 240) come
    // from their families' lists.

    {205, "WeldEnd"},
    {257, "SH.ComBeam"},
    {265, "Foundation.OD"},
};

#define QD_REGISTER_JOINT_TOOL(id, key, Class, caption) {id, key},
#define QD_REGISTER_JOINT_BASE(key, Class, caption)
#define QD_REGISTER_JOINT_RESERVED(id, key) {id, key},
const ToolRow kJointToolRows[] = {
    QD_JOINT_TOOLS(QD_REGISTER_JOINT_TOOL, QD_REGISTER_JOINT_BASE, QD_REGISTER_JOINT_RESERVED)};
#undef QD_REGISTER_JOINT_TOOL
#undef QD_REGISTER_JOINT_BASE
#undef QD_REGISTER_JOINT_RESERVED

#define QD_REGISTER_MEMBER_TOOL(id, key, Design, Sheet, title, desc, flags) {id, key},
const ToolRow kMemberToolRows[] = {QD_MEMBER_TOOLS(QD_REGISTER_MEMBER_TOOL)};
#undef QD_REGISTER_MEMBER_TOOL

} // namespace

CToolRegister::CToolRegister()
{
    for (const ToolRow& row : kToolRows)
        m_Map.emplace(row.id, CString(row.key));
    for (const ToolRow& row : kJointToolRows)
        m_Map.emplace(row.id, CString(row.key));
    for (const ToolRow& row : kMemberToolRows)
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
