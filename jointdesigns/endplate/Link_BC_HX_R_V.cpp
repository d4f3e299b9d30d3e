// The rigid end-plate joint on a box column: its elements, the wall
// thickness it needs, the design and the check of wall and plates.
#include "Link_BC_HX_R_V.h"

#include <cmath>

#include "Mat.h"
#include "Output.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HX_R_V)

CLink_BC_HX_R_V::CLink_BC_HX_R_V() : CLink_BC_HH_SR_V(false)
{
    StandOnColumn(m_LowerBox, m_UpperBox);
    Eles().AddEle(&m_UpperBox);
    Eles().AddEle(&m_LowerBox);
    Eles().AddEle(&Stiffeners());
    Eles().AddEle(&TopRib());
    Eles().AddEle(&BottomRib());
    Eles().Reset();
    UpperColumn().SetExist(0);
    LowerColumn().SetExist(0);
    Stiffeners().ResizeInsPt(2);
    TopRib().SetExist(1);
    BottomRib().SetExist(1);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HX_R_V& CLink_BC_HX_R_V::operator=(const CLink_BC_HX_R_V& other)
{
    CLink_BC_HH_SR_V::operator=(other);
    return *this;
}

CLink_BC_HX_R_V::~CLink_BC_HX_R_V() = default;

void CLink_BC_HX_R_V::InitEles()
{
    CLinkBeamSecI::InitEles();
    Place({{&Beam(), 1, 2},
           {&m_UpperBox, 1, 4},
           {&m_LowerBox, 1, 1},
           {&EndPlate(), 2, 3},
           {&MatePlate(), 2, 2},
           {&Stiffeners(), 1, 1},
           {&TopRib(), 1, 2},
           {&BottomRib(), 1, 2}});
}

void CLink_BC_HX_R_V::Generate()
{
    InitEles();
    const CReal h = GenerateOn(m_LowerBox, m_UpperBox, false);
    // The diaphragms at the bottom flange and, h higher, at the top flange.
    Stiffeners().ResizeInsPt(2);
    Stiffeners().GetInsPt(0) = CPt3D(0.0, 0.0, 0.0);
    Stiffeners().GetInsPt(1) = CPt3D(0.0, 0.0, h);
}

int CLink_BC_HX_R_V::RunCheck()
{
    const int r = CheckPlateAndPanel(TopRib().IsExist() != 0, m_LowerBox);
    return CheckWallAndPlates() ? r : 0;
}

CReal CLink_BC_HX_R_V::WallThicknessNeeded(COutput* o)
{
    const CLinkBanEP& ep = EndPlate();
    const CPtr<CMatSteel> steel = MemberSteel(m_LowerBox);
    const CReal t1 = m_LowerBox.Get(SEC_TF1), t2 = m_LowerBox.Get(SEC_TF2);
    const CReal tc = t2 < t1 ? t2 : t1;
    const double f = steel ? steel->GetF(tc, 4).toD() : 0.0;
    const double Nbt = ep.BoltGroup().Bolt().GetNt(4).toD();
    const double b = ep.GetLx().toD(), td = Stiffeners().GetT().toD();
    const std::vector<bool> tension = ep.BoltRowsInTension(Force(LF_M), Force(LF_V), Force(LF_N));
    std::vector<double> flanges;
    for (int i = 0; i < ep.GetPartNum(); ++i)
        if (ep.GetType(i) == CLinkBanEP::PART_FLANGE)
            flanges.push_back(ep.GetPartPos(i).toD());
    if (o)
        *o << tab << "柱壁钢材强度设计值：f=" << CReal(f) << "N/mm" << super("^2")
           << "，一个高强度螺栓的受拉承载力设计值：" << CReal(Nbt * 0.001) << "kN" << endl;
    double need = 0.0;
    size_t row = 0;
    for (int i = 0; i < ep.GetPartNum(); ++i) {
        if (ep.GetType(i) != CLinkBanEP::PART_BOLT)
            continue;
        const size_t r = row++;
        if (r >= tension.size() || !tension[r])
            continue;
        // The wall spans from the diaphragm at the nearer flange; a row with
        // no diaphragm to span from asks a wall no thickness gives.
        const double y = ep.GetPartPos(i).toD();
        double ef = HUGE_VAL;
        for (double yf : flanges)
            ef = std::min(ef, std::fabs(y - yf) - td / 2.0);
        double t = std::sqrt(6.0 * ef * Nbt / (b * f));
        if (!std::isfinite(t))
            t = HUGE_VAL;
        if (o)
            *o << tab << "第" << static_cast<int>(r + 1) << "排受拉螺栓，柱壁按伸臂类板：T" << sub("min") << "=(6×"
               << CReal(ef) << "×" << CReal(Nbt * 0.001) << "×10" << super("^3") << "/" << CReal(b) << "/" << CReal(f)
               << ")" << super("^0.5") << "=" << precision(3) << CReal(t) << " mm" << endl;
        need = std::max(need, t);
    }
    return need;
}

bool CLink_BC_HX_R_V::CheckWallAndPlates()
{
    COutput* o = m_pOutput;
    CResultInfo head;
    head.m_nKey2 = LROW_HEAD;

    Heading(3, "柱壁验算");
    head.m_strItem = "柱壁验算";
    AddResult(head);
    const CReal t1 = m_LowerBox.Get(SEC_TF1), t2 = m_LowerBox.Get(SEC_TF2);
    const CReal tc = t2 < t1 ? t2 : t1;
    const CReal need = WallThicknessNeeded(o);
    const bool wall = CResultInfo::Holds(tc.toD(), need.toD(), "≥");
    CResultInfo r = GeneralCheckRow("柱壁厚度(mm)", CString::Formatted("%.1f", tc.toD()),
                                    CString::Formatted("最小限值%.1f", need.toD()), wall, tc.toD(), need.toD());
    r.m_nKey2 = LROW_RATIO;
    AddResult(r);
    if (o) {
        *o << tab << "柱壁厚度为" << tc << "mm，最小限值为" << need << "mm";
        Verdict(wall);
        *o << endl;
        if (!wall)
            *o << tab << "柱壁不足以承受螺栓拉力，请加厚柱壁或在柱壁上设置补强板。" << endl;
    }

    // The diaphragms continue the beam flanges, the ribs its web.
    Heading(3, "隔板及加劲肋验算");
    head.m_strItem = "隔板及加劲肋验算";
    AddResult(head);
    const CReal tf1 = Beam().Get(SEC_TF1), tf2 = Beam().Get(SEC_TF2);
    const CReal tf = tf2 > tf1 ? tf2 : tf1;
    bool plates = true;
    const auto least = [&](const CLEle& plate, const char* item, const char* text, const CReal& t, const CReal& tmin) {
        const bool ok = CResultInfo::Holds(t.toD(), tmin.toD(), "≥");
        CResultInfo r = GeneralCheckRow(item, CString::Formatted("%g", t.toD()),
                                        CString::Formatted("最小限值%g", tmin.toD()), ok, t.toD(), tmin.toD());
        r.m_nKey1 = plate.GetRowKey();
        AddResult(r);
        if (o) {
            *o << tab << text << t << (ok ? " >= " : " < ") << tmin;
            Verdict(ok);
            *o << endl;
        }
        plates = plates && ok;
    };
    least(Stiffeners(), "柱隔板厚度(mm)", "柱隔板厚度与梁翼缘厚度：", Stiffeners().GetT(), tf);
    const bool ribs = CheckExtensionRibs();
    return wall && plates && ribs;
}

bool CLink_BC_HX_R_V::SizeElements()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    const bool ok = ThicknessLoop(
        {&ep}, [&] { return ep.AutoDesign(Force(LF_M), Force(LF_V), Force(LF_N), TopRib().IsExist() != 0, 2); },
        kDesignFailure);
    const CPtr<CMatSteel> boxSteel =
        m_LowerBox.GetSec() ? CPtr<CMatSteel>(m_LowerBox.GetSec()->GetMat()) : CPtr<CMatSteel>();
    const CReal tf1 = Beam().Get(SEC_TF1), tf2 = Beam().Get(SEC_TF2);
    Stiffeners().SetSBan(tf2 > tf1 ? tf2 : tf1, boxSteel);
    const CPtr<CMatSteel> beamSteel = Beam().GetSec() ? CPtr<CMatSteel>(Beam().GetSec()->GetMat()) : CPtr<CMatSteel>();
    TopRib().SetSBan(Beam().Get(SEC_TW), beamSteel);
    BottomRib().SetSBan(Beam().Get(SEC_TW), beamSteel);
    if (!ok)
        return false;
    // The wall behind the plate is the box's own: the design cannot size it,
    // so a wall that fails fails the design.
    Generate();
    const CReal t1 = m_LowerBox.Get(SEC_TF1), t2 = m_LowerBox.Get(SEC_TF2);
    const CReal tc = t2 < t1 ? t2 : t1;
    const CReal need = WallThicknessNeeded(nullptr);
    if (!CResultInfo::Holds(tc.toD(), need.toD(), "≥")) {
        SetMessage(CString::Formatted("柱壁厚度%g mm小于螺栓拉力所需的%.1f mm，请加厚柱壁或在柱壁上设置补强板！",
                                      tc.toD(), need.toD()));
        return false;
    }
    return true;
}
