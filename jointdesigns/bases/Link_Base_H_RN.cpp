// The exposed rigid base: the design and checks of the base plate, its
// panels, the ribs and the anchor rods, its inputs and drawing.
#include "Link_Base_H_RN.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BaseRules.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "InputDifference.h"
#include "LEleDraw.h"
#include "LinkPlateSection.h"
#include "Output.h"
#include "SecData.h"
#include "Stream.h"
#include "WeldFillet.h"

QD_IMPLEMENT_LINK(CLink_Base_H_RN)

const char* const CLink_Base_H_RN::kPanelFailure = "底板尺寸不足以布置加劲肋,自动设计失败!";

namespace {

constexpr double kRibT = 12.0;
constexpr double kFlangeRibT = 16.0;

using baserules::Step5;

double Max(double a, double b)
{
    return a > b ? a : b;
}

double Min(double a, double b)
{
    return a < b ? a : b;
}

// The data of a rib L long with the height factor c and the usual cuts.
void SizeRib(CLinkBanRib1& rib, double L, double c)
{
    const double h = baserules::RibHeight(L, c);
    rib.SetData(h, L, Step5(0.1 * h), Step5(0.1 * L), 30.0, 20.0);
}

} // namespace

CLink_Base_H_RN::CLink_Base_H_RN()
{
    AnchorGroup().SetInputLayout(CAnchorRodGroup::INPUT_GRID);
    m_FlangeRibs.SetCutType(1);
    m_YRib1.SetDir(-1);
    m_YRib2.SetDir(1);
    m_WebRib1.SetDir(-1);
    m_WebRib2.SetDir(1);
    m_XRib1.SetDir(1);
    m_XRib2.SetDir(-1);

    // A user-defined section of web 10 and flanges 14.
    CPtr<CSecBase> sec = m_ColumnEnd.GetSec();
    if (sec) {
        sec->SetDefine();
        sec->Set(SEC_TW, 10.0);
        for (int id : {SEC_TF1, SEC_TF2, SEC_TF})
            sec->Set(id, 14.0);
    }
    const CLine axis(0.0, 0.0, 0.0, 6000.0);
    m_ColumnEnd.SetSec(sec, &axis);
    const CPtr<CMatSteel> steel = sec ? CPtr<CMatSteel>(sec->GetMat()) : CPtr<CMatSteel>();
    m_YRib1.SetSBan(kRibT, steel);
    for (CLinkBanRib1* rib : {&m_YRib2, &m_XRib1, &m_XRib2})
        rib->SetSBan(m_YRib1.GetSBan());

    Eles().AddEle(&m_ColumnEnd);
    for (CLinkBanRib1* rib : {&m_FlangeRibs, &m_YRib1, &m_YRib2, &m_XRib1, &m_XRib2, &m_WebRib1, &m_WebRib2})
        Eles().AddEle(rib);
    Eles().Reset();

    FlangeWeld1().SetExist(0);
    FlangeWeld2().SetExist(0);
    for (CLinkBanRib1* rib : {&m_FlangeRibs, &m_YRib1, &m_YRib2, &m_XRib1, &m_XRib2, &m_WebRib1, &m_WebRib2})
        rib->ResizeInsPt(2);
    m_FlangeRibs.SetExist(0);
    m_WebRib1.SetExist(0);
    m_WebRib2.SetExist(0);
    m_FlangeRibs.SetCutX1(m_FlangeRibs.GetCutX());
    m_FlangeRibs.SetCutY1(m_FlangeRibs.GetCutY());
    SetIsRigid(true);
    SetPlateMoments(true);
    SetColumn(&m_ColumnEnd);
    // The rod of the third anchor-rod library's second entry, where the
    // project's libraries hold it.
    CAnchorRod rod = AnchorGroup().AnchorRod();
    AnchorGroup().AnchorRod().SetAnRods(3);
    AnchorGroup().AnchorRod().SetDBolt(2);
    if (!AnchorGroup().AnchorRod().GetDBolt() || AnchorGroup().Getd() <= 0.0)
        AnchorGroup().AnchorRod() = rod;
    SetDefaultForce();
    FirstDesign();
}

CRuleTable CLink_Base_H_RN::InputRules() const
{
    // The page compares exactly (tolerance 0).
    const SInputRule back =
        m_YRib1.IsExist()
            ? SInputRule{IN_EDGE_RIB, ERefuse::Below, -m_YRib1.GetLx().toD(), "X向边肋离开柱边距离太大了！", 0.0}
            : SInputRule{IN_EDGE_RIB, ERefuse::Below, -0.001, "取消Y向加劲肋的情况下，X向边肋离开柱边距离应该大于零！",
                         0.0};
    return WithColumnRules({{IN_EDGE_RIB_OVER_RODS, ERefuse::Above, 0.0, "X向边肋离开柱边距离太大了！", 0.0}, back});
}

bool CLink_Base_H_RN::InputValue(int32_t field, double& value) const
{
    const CAnchorRodGroup& rods = AnchorGroup();
    switch (field) {
    case IN_EDGE_RIB_OVER_RODS:
        return InputDifference(m_EdgeRibOffset.toD(), (rods.GetRowNum() - 1) / 2.0 * rods.GetRowDist().toD(), value);
    case IN_EDGE_RIB: value = m_EdgeRibOffset.toD(); return true;
    default: return CLinkColumn::InputValue(field, value);
    }
}

CLink_Base_H_RN& CLink_Base_H_RN::operator=(const CLink_Base_H_RN& other)
{
    CLinkColumn::operator=(other);
    m_nNoFlangeRibs = other.m_nNoFlangeRibs;
    m_EdgeRibOffset = other.m_EdgeRibOffset;
    return *this;
}

CLink_Base_H_RN::~CLink_Base_H_RN() = default;

void CLink_Base_H_RN::Save(CStream& ar)
{
    CLinkColumn::Save(ar);
    ar << m_nNoFlangeRibs << m_EdgeRibOffset.toD();
}

void CLink_Base_H_RN::Load(CStream& ar)
{
    CLinkColumn::Load(ar);
    double offset = 0.0;
    ar >> m_nNoFlangeRibs >> offset;
    m_EdgeRibOffset = offset;
}

void CLink_Base_H_RN::SetDefaultForce()
{
    Force(LB_N) = 300000.0;
    Force(LB_VX) = 80000.0;
    Force(LB_VY) = 0.0;
    Force(LB_MX) = 0.0;
    Force(LB_MY) = 8e7;
}

void CLink_Base_H_RN::InitEles()
{
    InitCommon(m_ColumnEnd);
    for (CLinkBanRib1* rib : {&m_YRib1, &m_YRib2, &m_WebRib1, &m_WebRib2}) {
        rib->SetPlane(2);
        rib->SetBeamId(1);
    }
    for (CLinkBanRib1* rib : {&m_FlangeRibs, &m_XRib1, &m_XRib2}) {
        rib->SetPlane(1);
        rib->SetBeamId(1);
    }
}

int CLink_Base_H_RN::RunCheck()
{
    InitEles();
    Generate();
    return CLinkColumn::RunCheck();
}

bool CLink_Base_H_RN::SizeElements()
{
    InitEles();
    // The plate is sized for a column as wide as its ribs reach.
    const CPtr<CSecBase> original = m_ColumnEnd.GetSec();
    bool columnOk = false;
    if (original) {
        CPtr<CSecBase> wide(static_cast<CSecBase*>(original->Clone()));
        const double B1 = original->Get(SEC_B1).toD();
        wide->Set(SEC_B1, m_nNoFlangeRibs == 0 ? B1 + 40.0 : B1 - 2.0 * m_EdgeRibOffset.toD());
        m_ColumnEnd.SetSec(wide, nullptr);
        InitEles();
        const bool plateOk = DesignPlateSize();
        m_ColumnEnd.SetSec(original, nullptr);
        InitEles();
        // The weld on the column as it stands.
        columnOk = FinishDesign(plateOk, DesignWeld());
    } else {
        columnOk = CLinkColumn::SizeElements();
    }
    const bool plateOk = DesignBasePlate();
    bool ok = columnOk && plateOk && RedesignWeldOnThePlate();
    // The ribs are as thick as helps their welds: a weld that still fails
    // at the largest leg allowed ends the design, in its own name.
    if (ok) {
        CReal q, Nt;
        BearingAndTension(q, Nt);
        ok = RibWeldsCarry(q, Nt) && FlangeSpanHolds();
    }
    return SettleDesign(ok);
}

CLinkColumn::SRowOfPart CLink_Base_H_RN::RowsOfRefusal(const CString& words)
{
    if (SRowOfPart span = FlangeSpanRowsOfRefusal(words))
        return span;
    return CLinkColumn::RowsOfRefusal(words);
}

int CLink_Base_H_RN::DesignRibs()
{
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B1 = m_ColumnEnd.Get(SEC_B1).toD();
    const double Tw = m_ColumnEnd.Get(SEC_TW).toD(), Tf1 = m_ColumnEnd.Get(SEC_TF1).toD();
    const CPtr<CMatSteel> steel = ColumnSteel();
    const double K = baserules::RibLimit(steel ? steel->GetFy().toD() : 235.0);
    const double Lp = BasePlate().GetLx().toD(), Wp = BasePlate().GetLy().toD();
    const double L3 = Step5(0.1 * Lp - 0.1 * H - 2.0);
    double t = kRibT;
    if (m_nNoFlangeRibs == 0) {
        m_FlangeRibs.SetExist(1);
        const double L0 = Step5(0.1 * Lp - 0.1 * H - 2.0);
        const double h0 = baserules::RibHeight(L0, 0.35);
        const double Lx0 = Step5(0.2 * H + 0.4 * L0 + 0.998);
        const double cutY = Step5(0.1 * h0 + 0.998), cutX = Step5(0.1 * L0 + 0.998);
        m_FlangeRibs.SetData(h0, Lx0, cutY, cutX, cutY, cutX);
        const double t0 = Min(Max(kFlangeRibT, Lx0 / K), Tf1);
        m_FlangeRibs.SetSBan(t0, steel);
        m_YRib1.SetExist(1);
        m_YRib2.SetExist(1);
        FitYRibs();
        t = Max(kRibT, m_YRib1.GetLx().toD() / K);
        const bool xRibs = AnchorGroup().GetRowNum() > 3;
        m_XRib1.SetExist(xRibs ? 1 : 0);
        m_XRib2.SetExist(xRibs ? 1 : 0);
        if (xRibs) {
            SizeRib(m_XRib1, L3, 0.3);
            SizeRib(m_XRib2, L3, 0.3);
            t = Max(t, L3 / K);
        }
        m_WebRib1.SetExist(0);
        m_WebRib2.SetExist(0);
    } else {
        m_FlangeRibs.SetExist(0);
        const bool webRibs = AnchorGroup().GetColNum() > 3;
        m_WebRib1.SetExist(webRibs ? 1 : 0);
        m_WebRib2.SetExist(webRibs ? 1 : 0);
        if (webRibs) {
            const double L5 = Step5(0.1 * Wp - 0.1 * Tw - 2.0);
            SizeRib(m_WebRib1, L5, 0.3);
            SizeRib(m_WebRib2, L5, 0.3);
            m_WebRib1.SetSBan(Min(Max(kRibT, L5 / K), Tf1), steel);
            m_WebRib2.SetSBan(m_WebRib1.GetSBan());
        }
        m_XRib1.SetExist(1);
        m_XRib2.SetExist(1);
        SizeRib(m_XRib1, L3, 0.3);
        SizeRib(m_XRib2, L3, 0.3);
        t = Max(kRibT, L3 / K);
        const bool yRibs = Wp - B1 >= 100.0;
        m_YRib1.SetExist(yRibs ? 1 : 0);
        m_YRib2.SetExist(yRibs ? 1 : 0);
        const double L1 = Step5(0.1 * Wp - 0.1 * B1 - 2.0);
        SizeRib(m_YRib1, L1, 0.3);
        SizeRib(m_YRib2, L1, 0.3);
        t = Max(t, L1 / K);
    }
    m_XRib1.SetSBan(Min(t, Tf1), steel);
    for (CLinkBanRib1* rib : {&m_XRib2, &m_YRib1, &m_YRib2})
        rib->SetSBan(m_XRib1.GetSBan());
    return 1;
}

void CLink_Base_H_RN::FitYRibs()
{
    if (m_nNoFlangeRibs != 0)
        return;
    const double B1 = m_ColumnEnd.Get(SEC_B1).toD(), Wp = BasePlate().GetLy().toD();
    const double L1 = Step5(0.1 * Wp - 0.1 * B1 - 2.0 - 0.2 * m_FlangeRibs.GetT().toD());
    SizeRib(m_YRib1, L1, 0.3);
    SizeRib(m_YRib2, L1, 0.3);
}

void CLink_Base_H_RN::DesignAllRibs()
{
    CReal q, pull;
    BearingAndTension(q, pull);
    // Once the flange rib stays as it is, so do the y ribs, and the ribs'
    // design has settled them; it only ever thickens, through a library
    // of few plates.
    for (int pass = 0; pass < 20; ++pass) {
        const CReal t0 = m_FlangeRibs.GetT();
        // The ribs thickened until each carries its strip of the bed and
        // the rods' pull, and its root's and its foot's welds do.
        ThickenRibs(q, pull);
        DesignFlangeSpan();
        if (m_FlangeRibs.GetT().toD() == t0.toD())
            break;
    }
}

std::vector<CLink_Base_H_RN::SRib> CLink_Base_H_RN::CantileverRibs()
{
    std::vector<SRib> ribs;
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B1 = m_ColumnEnd.Get(SEC_B1).toD();
    const double Tw = m_ColumnEnd.Get(SEC_TW).toD(), Tf = m_ColumnEnd.Get(SEC_TF1).toD();
    const double Lp = BasePlate().GetLx().toD(), Wp = BasePlate().GetLy().toD();
    const CAnchorRodGroup& rods = AnchorGroup();
    const int rows = rods.GetRowNum(), cols = rods.GetColNum();
    // The outer rods' distances from the column's axes.
    double rx = 0.0, ry = 0.0;
    if (rows > 0 && cols > 0) {
        rx = std::fabs(rods.GetAnchorPt(0, cols - 1, 0).x.toD() - rods.GetAnchorPt(0, 0, 0).x.toD()) / 2.0;
        ry = std::fabs(rods.GetAnchorPt(rows - 1, 0, 0).y.toD() - rods.GetAnchorPt(0, 0, 0).y.toD()) / 2.0;
    }
    const bool x = m_XRib1.IsExist() != 0, y = m_YRib1.IsExist() != 0;
    const double g = (H - m_YRib1.GetT().toD()) / 2.0, q = Step5(H / 30.0 - Tf / 15.0);
    // The x ribs stand on a flange's face, the y ribs at its tips.
    ILinkBan& flange = m_ColumnEnd.LinkBan1();
    // A strip shared with the rib across a corner panel counts half.
    if (m_nNoFlangeRibs != 0) {
        const double b = B1 / 2.0 - m_XRib1.GetT().toD() / 2.0 - m_EdgeRibOffset.toD();
        const double outX = (Wp / 2.0 - b) / (y ? 2.0 : 1.0);
        if (x)
            ribs.push_back({"X向加劲肋", &m_XRib1, &m_XRib2, rows > 3 ? std::max(b, b / 2.0 + outX) : b + outX,
                            rx - H / 2.0, &flange, "柱"});
        if (y)
            ribs.push_back(
                {"Y向加劲肋", &m_YRib1, &m_YRib2, g + (Lp / 2.0 - g) / (x ? 2.0 : 1.0), ry - B1 / 2.0, &flange, "柱"});
        if (m_WebRib1.IsExist()) {
            const double w = cols == 5 ? q + (H / 2.0 - Tf - q) / 2.0 : H / 2.0 - Tf;
            ribs.push_back({"腹板加劲肋", &m_WebRib1, &m_WebRib2, w, ry - Tw / 2.0, &m_ColumnEnd.LinkBan2(), "柱"});
        }
    } else {
        const double t0 = m_FlangeRibs.GetT().toD();
        if (y) {
            const double inner = cols == 4 ? g : cols == 5 ? g - q : 2.0 * g;
            double w = inner / 2.0 + (Lp / 2.0 - g) / 2.0;
            if (cols == 4)
                w = std::max(w, g);
            else if (cols == 5)
                w = std::max(w, q + (g - q) / 2.0);
            ribs.push_back({"Y向加劲肋", &m_YRib1, &m_YRib2, w, ry - B1 / 2.0 - t0, &m_FlangeRibs, "翼缘处加劲肋"});
        }
        if (x)
            ribs.push_back({"X向加劲肋", &m_XRib1, &m_XRib2, B1 / 2.0, rx - H / 2.0, &flange, "柱"});
        // Beyond each flange the flange rib cantilevers from the flange's
        // tip: the plate between the two flange ribs counts half to each
        // (a quarter beside an x rib), the strip under the rib whole and
        // the corner outside it half.
        const double out = (m_FlangeRibs.GetLx().toD() - H) / 2.0;
        // At its tip it takes the y rib standing in line with the flange
        // and half of those between the flanges (a beam between the tips).
        const double yRibs = 2.0 + (cols == 4 ? 1.0 : cols == 5 ? 2.0 : 0.0);
        SCarried carried;
        if (y)
            carried = {ribs.front().w, ribs.front().e, m_YRib1.GetLx().toD(), yRibs / 2.0, t0};
        if (m_FlangeRibs.IsExist() && out > 0.0)
            ribs.push_back({"翼缘处加劲肋", &m_FlangeRibs, &m_FlangeRibs,
                            B1 / (x ? 4.0 : 2.0) + t0 + (Wp / 2.0 - B1 / 2.0 - t0) / 2.0, rx - H / 2.0, &flange, "柱",
                            out, carried});
    }
    return ribs;
}

bool CLink_Base_H_RN::GetPanel(int& kind, CReal& a, CReal& b) const
{
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B1 = m_ColumnEnd.Get(SEC_B1).toD();
    const double Lp = BasePlate().GetLx().toD(), Wp = BasePlate().GetLy().toD();
    const bool y = m_YRib1.IsExist() != 0, x = m_XRib1.IsExist() != 0;
    if (y && x) {
        // Supported on two adjacent edges by the ribs: the free diagonal and
        // the corner's distance from it.
        const double ya = m_YRib1.GetLx().toD(), xb = m_XRib1.GetLx().toD();
        kind = CLinkBanSolo::PANEL_THREE_EDGE;
        a = std::sqrt(ya * ya + xb * xb);
        b = a.toD() > 0.0 ? ya * xb / a.toD() : 0.0;
        return ya > 0.0 && xb > 0.0;
    }
    // An absent rib leaves its edge free: the plate's outstand on that side
    // is a cantilever.
    const double alongX = (Lp - H) / 2.0, alongY = (Wp - B1) / 2.0;
    kind = CLinkBanSolo::PANEL_CANTILEVER;
    double c = 0.0;
    if (!x && y)
        c = alongX;
    else if (x && !y)
        c = alongY;
    else
        c = Max(alongX, alongY);
    a = c;
    b = 0.0;
    return c >= 0.0 && !(y && m_YRib1.GetLx().toD() < 0.0) && !(x && m_XRib1.GetLx().toD() < 0.0);
}

std::vector<CLink_Base_H_RN::SPanel> CLink_Base_H_RN::GetPanels() const
{
    std::vector<SPanel> panels;
    int cornerKind = 0;
    CReal cornerA, cornerB;
    if (!GetPanel(cornerKind, cornerA, cornerB))
        return panels;
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B1 = m_ColumnEnd.Get(SEC_B1).toD();
    const double Tw = m_ColumnEnd.Get(SEC_TW).toD(), Tf = m_ColumnEnd.Get(SEC_TF1).toD();
    const double Lp = BasePlate().GetLx().toD(), Wp = BasePlate().GetLy().toD();
    const int rows = AnchorGroup().GetRowNum(), cols = AnchorGroup().GetColNum();
    const bool x = m_XRib1.IsExist() != 0, y = m_YRib1.IsExist() != 0;
    const double outX = (Lp - H) / 2.0, outY = (Wp - B1) / 2.0;
    // The web ribs split the room between the flanges into spans: each
    // span's width and its abscissa nearest the plate's end.
    std::vector<double> cuts{-(H / 2.0 - Tf), H / 2.0 - Tf};
    const double q = Step5(H / 30.0 - Tf / 15.0);
    const bool webCuts = m_nNoFlangeRibs != 0 && m_WebRib1.IsExist();
    if (webCuts && cols == 4)
        cuts.insert(cuts.begin() + 1, 0.0);
    else if (webCuts && cols == 5)
        cuts.insert(cuts.begin() + 1, {-q, q});
    auto spans = [&](const std::vector<double>& xs, auto add) {
        for (size_t i = 0; i + 1 < xs.size(); ++i)
            add(xs[i + 1] - xs[i], std::max(std::fabs(xs[i]), std::fabs(xs[i + 1])));
    };
    const int three = CLinkBanSolo::PANEL_THREE_EDGE;
    if (m_nNoFlangeRibs != 0) {
        // Beyond a flange between its edge ribs (a middle rib halves it):
        // held by the flange and two ribs, free at the plate's end.
        const double bx = B1 / 2.0 - m_XRib1.GetT().toD() / 2.0 - m_EdgeRibOffset.toD();
        if (x && outX > 0.0)
            panels.push_back({"柱翼缘外侧X向边肋之间", three, rows > 3 ? bx : 2.0 * bx, outX, 0.0, Wp / 2.0 - bx});
        // The corner beyond the flange and the edge rib.
        panels.push_back({x && y ? "X向边肋与Y向加劲肋之间" : "底板悬臂部分", cornerKind, cornerA, cornerB, 0.0, 0.0});
        // Between the flanges on each side of the web: held by the flanges
        // and the web, free along the flange tips; beyond the tips, between
        // the y ribs that continue the flanges, free at the plate's edge.
        spans(cuts, [&](double a, double xmax) {
            panels.push_back({"柱翼缘与腹板之间", three, a, (B1 - Tw) / 2.0, Lp / 2.0 - xmax, outY});
            if (y && outY > 0.0)
                panels.push_back({"柱翼缘端部外侧Y向加劲肋之间", three, a, outY, Lp / 2.0 - xmax, 0.0});
        });
    } else {
        // The flange ribs close the room between the flanges: four edges.
        const double t0 = m_FlangeRibs.GetT().toD();
        spans(cuts, [&](double a, double xmax) {
            const double s = (B1 - Tw) / 2.0;
            panels.push_back({"柱翼缘、腹板与翼缘处加劲肋之间", CLinkBanSolo::PANEL_FOUR_EDGE, std::min(a, s),
                              std::max(a, s), Lp / 2.0 - xmax, outY});
        });
        // Beyond a flange between the flange ribs (an x rib halves it).
        if (outX > 0.0)
            panels.push_back({"柱翼缘外侧翼缘处加劲肋之间", three, rows > 3 ? B1 / 2.0 : B1, outX, 0.0, outY});
        // Outside a flange rib between the y ribs, free at the plate's edge.
        // The y ribs stand where Generate puts them: at the flanges, and at
        // the web or either side of it with 4 or 5 rod columns.
        const double g = (H - m_YRib1.GetT().toD()) / 2.0;
        std::vector<double> ys{-g, g};
        if (cols == 4)
            ys.insert(ys.begin() + 1, 0.0);
        else if (cols == 5)
            ys.insert(ys.begin() + 1, {-q, q});
        const double outRib = outY - t0;
        if (y && outRib > 0.0)
            spans(ys, [&](double a, double xmax) {
                panels.push_back({"翼缘处加劲肋外侧Y向加劲肋之间", three, a, outRib, Lp / 2.0 - xmax, 0.0});
            });
        // The corner beyond the outer y rib, held by it and the flange rib.
        const double ax = Lp / 2.0 - g, ay = outRib;
        if (y && ax > 0.0 && ay > 0.0) {
            const double d = std::hypot(ax, ay);
            panels.push_back({"翼缘处加劲肋与Y向加劲肋之间", three, d, ax * ay / d, 0.0, 0.0});
        } else {
            panels.push_back({"底板悬臂部分", cornerKind, cornerA, cornerB, 0.0, 0.0});
        }
    }
    return panels;
}

bool CLink_Base_H_RN::GoverningPanel(SPanel& panel, CReal& q, CReal& M, bool write)
{
    CLinkBanSolo& plate = BasePlate();
    COutput* const attached = plate.GetOutput();
    COutput* const out = write ? attached : nullptr;
    plate.SetOutput(nullptr);
    bool found = false;
    double best = -1.0;
    for (const SPanel& p : GetPanels()) {
        const CReal qi = plate.GetSigmaAt(Force(LB_N), Force(LB_MX), Force(LB_MY), p.ux, p.uy);
        CReal Mi;
        switch (p.kind) {
        case CLinkBanSolo::PANEL_CANTILEVER: Mi = plate.GetCantileverM(qi, p.a); break;
        case CLinkBanSolo::PANEL_FOUR_EDGE: Mi = plate.GetFourEdgeM(qi, p.a, p.b); break;
        default: Mi = plate.GetTwoOrThreeEdgeM(qi, p.a, p.b); break;
        }
        if (!found || Mi.toD() > best || !std::isfinite(Mi.toD())) {
            found = true;
            best = Mi.toD();
            panel = p;
            q = qi;
            M = Mi;
        }
        if (out) {
            static const char* const kinds[] = {"悬臂板", "两边或三边支承板", "四边支承板"};
            *out << tab << p.name << "：" << kinds[p.kind] << "，a=" << p.a << "mm，b=" << p.b
                 << "mm，该区格最大压应力q=" << qi << "N/mm" << super("^2") << "，M=" << Mi * 0.001 << "kN·m/m" << endl;
        }
    }
    plate.SetOutput(attached);
    return found;
}

void CLink_Base_H_RN::BearingAndTension(CReal& sigma, CReal& Nt)
{
    CLinkBanSolo& plate = BasePlate();
    COutput* out = plate.GetOutput();
    plate.SetOutput(nullptr);
    CReal Ta;
    plate.GetSigmaAndTa(sigma, Ta, Nt, Force(LB_N), Force(LB_MX), Force(LB_MY));
    plate.SetOutput(out);
}

bool CLink_Base_H_RN::DesignBasePlate()
{
    DesignRibs();
    DesignAllRibs();
    CReal sigma, Nt, M;
    BearingAndTension(sigma, Nt);
    SPanel panel{};
    bool ok = GoverningPanel(panel, sigma, M, false);
    if (!ok) {
        SetMessage(kPanelFailure);
    } else {
        ok = DesignPlateThickness(panel.kind, sigma, panel.a, panel.b, Nt);
        if (!ok)
            SetMessage(PlateFailureText());
    }
    const bool keyOk = DesignShearKey();
    if (!keyOk && ok) {
        // The plate stands: the refusal names the shear key's row that no
        // key of the library satisfies, with its figure.
        CString why = CString(kCheckFailure) + CString("抗剪键");
        COutput* const out = m_pOutput;
        SetOutput(nullptr);
        Check();
        SetOutput(out);
        for (const CResultInfo& r : Results())
            if (!r.m_bPassed && r.m_nKey1 == ShearKey().GetRowKey()) {
                why = CString(kCheckFailure) + CString("抗剪键") + FailingRowText(r);
                break;
            }
        SetMessage(why);
    }
    return ok && keyOk;
}

bool CLink_Base_H_RN::CheckBasePlate()
{
    CReal sigma, Nt, M;
    BearingAndTension(sigma, Nt);
    // The panels are written under the thickness heading; the largest
    // moment sets the least thickness.
    const CReal bed = sigma;
    SPanel panel{};
    if (!GoverningPanel(panel, sigma, M, false)) {
        AddPlateFailureRow();
        return false;
    }
    const bool plateOk = CheckShearAndThickness(true, panel.kind, sigma, panel.a, panel.b, Nt, [&] {
        if (m_pOutput)
            *m_pOutput << tab << "底板区格（取弯矩最大者）：" << endl;
        GoverningPanel(panel, sigma, M, true);
    });
    // The ribs carry the bed's bearing and the rods' pull into the column.
    Heading(3, "加劲肋验算");
    const double ribs = CheckRibs(bed, Nt, true);
    const bool ribsOk = LEleRatioPasses(std::fmax(ribs, CheckFlangeSpan(bed, Nt, true)));
    return plateOk && ribsOk;
}

bool CLink_Base_H_RN::CheckAnchorBolts()
{
    CAnchorRodGroup& group = AnchorGroup();
    AddHeadingRow("锚栓验算", group.GetRowKey());
    Heading(3, "锚栓验算");
    Heading(4, "锚栓抗拔力验算");
    const bool pullOk = CheckRodPullOut();
    Heading(4, "锚栓拉力验算");
    CReal sigma, Nt;
    BearingAndTension(sigma, Nt);
    const bool tensionOk = group.CheckTa(Nt) != 0;
    TakeRows(group);
    return pullOk && tensionOk;
}

void CLink_Base_H_RN::Generate()
{
    InitEles();
    const CReal xcR = GenerateCommon(m_ColumnEnd);
    const double xc = xcR.toD();
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B1 = m_ColumnEnd.Get(SEC_B1).toD();
    const double Tw = m_ColumnEnd.Get(SEC_TW).toD(), Tf1 = m_ColumnEnd.Get(SEC_TF1).toD();
    const double tY = m_YRib1.GetT().toD(), tX = m_XRib1.GetT().toD();
    const double g = (H - tY) / 2.0;
    const double b = B1 / 2.0 - tX / 2.0 - m_EdgeRibOffset.toD();
    const int rows = AnchorGroup().GetRowNum(), cols = AnchorGroup().GetColNum();
    const double q = Step5(H / 30.0 - Tf1 / 15.0);
    auto place = [](CLinkBanRib1& rib, std::initializer_list<CPt3D> pts) {
        rib.ClearInsPt();
        for (const CPt3D& p : pts)
            rib.AddInsPt(p);
    };
    if (m_nNoFlangeRibs != 0) {
        m_FlangeRibs.ClearInsPt();
        for (auto [rib, x] : {std::pair<CLinkBanRib1*, double>{&m_XRib1, xc - H / 2.0}, {&m_XRib2, xc + H / 2.0}}) {
            if (rows > 3)
                place(*rib, {CPt3D(x, b, 0.0), CPt3D(x, 0.0, 0.0), CPt3D(x, -b, 0.0)});
            else
                place(*rib, {CPt3D(x, b, 0.0), CPt3D(x, -b, 0.0)});
        }
        if (m_YRib1.IsExist()) {
            place(m_YRib1, {CPt3D(xc - g, B1 / 2.0, 0.0), CPt3D(xc + g, B1 / 2.0, 0.0)});
            place(m_YRib2, {CPt3D(xc - g, -B1 / 2.0, 0.0), CPt3D(xc + g, -B1 / 2.0, 0.0)});
        }
        if (cols == 4) {
            place(m_WebRib1, {CPt3D(xc, Tw / 2.0, 0.0)});
            place(m_WebRib2, {CPt3D(xc, -Tw / 2.0, 0.0)});
        } else if (cols == 5) {
            place(m_WebRib1, {CPt3D(xc - q, Tw / 2.0, 0.0), CPt3D(xc + q, Tw / 2.0, 0.0)});
            place(m_WebRib2, {CPt3D(xc - q, -Tw / 2.0, 0.0), CPt3D(xc + q, -Tw / 2.0, 0.0)});
        }
    } else {
        const double Lx0 = m_FlangeRibs.GetLx().toD(), t0 = m_FlangeRibs.GetT().toD();
        place(m_FlangeRibs,
              {CPt3D(xc - Lx0 / 2.0, B1 / 2.0 + t0 / 2.0, 0.0), CPt3D(xc - Lx0 / 2.0, -B1 / 2.0 - t0 / 2.0, 0.0)});
        if (rows > 3) {
            place(m_XRib1, {CPt3D(xc - H / 2.0, 0.0, 0.0)});
            place(m_XRib2, {CPt3D(xc + H / 2.0, 0.0, 0.0)});
        }
        std::vector<double> xs{xc - g};
        if (cols == 4)
            xs.push_back(xc);
        else if (cols == 5) {
            xs.push_back(xc - q);
            xs.push_back(xc + q);
        }
        xs.push_back(xc + g);
        m_YRib1.ClearInsPt();
        m_YRib2.ClearInsPt();
        for (double x : xs) {
            m_YRib1.AddInsPt(CPt3D(x, B1 / 2.0 + t0, 0.0));
            m_YRib2.AddInsPt(CPt3D(x, -B1 / 2.0 - t0, 0.0));
        }
    }
}

CReal CLink_Base_H_RN::GetColumnDrawLength() const
{
    const CReal hx = m_XRib1.GetLy(), hy = m_YRib1.GetLy();
    return CReal(2.0) * (hx > hy ? hx : hy);
}

void CLink_Base_H_RN::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    LinkWeakAxisViews(left, front, below, extra);
}

void CLink_Base_H_RN::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkColumn::DrawMain(graph, mode, view);
    CLEleLayer layer(*graph, "Pannel");
    for (CLinkBanRib1* rib : {&m_FlangeRibs, &m_YRib1, &m_YRib2, &m_WebRib1, &m_WebRib2})
        if (rib->IsExist())
            rib->OutputGraph(graph, mode, view, false);
    if (m_nNoFlangeRibs == 1 || mode != 1)
        for (CLinkBanRib1* rib : {&m_XRib1, &m_XRib2})
            if (rib->IsExist())
                rib->OutputGraph(graph, mode, view, false);
}

void CLink_Base_H_RN::DrawExtra(const CPtr<CGraph>& graph)
{
    CGMani& mani = *graph->GetMani();
    int n = 1;
    const std::pair<CLinkBanRib1*, int> details[4] = {
        {&m_FlangeRibs, 1}, {&m_XRib2, 1}, {&m_YRib1, 2}, {&m_WebRib1, 2}};
    const char* const blocks[4] = {"LEle1", "LEle2", "LEle3", "LEle4"};
    const std::vector<SRib> ribs = CantileverRibs();
    for (int i = 0; i < 4; ++i) {
        CLinkBanRib1& rib = *details[i].first;
        if (!rib.IsExist())
            continue;
        mani.SetCurBlock(CString(blocks[i]));
        CLEleLayer layer(*graph, "Pannel");
        rib.OutputGraph(graph, 3, details[i].second, false);
        rib.OutputDim(graph, n, details[i].second);
        DrawRibWeldNotes(graph, rib, details[i].second, ribs);
    }
}

void CLink_Base_H_RN::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    const double th = TextUnit(*graph).toD();
    const CLinkBanSolo& plate = BasePlate();
    const CAnchorRodGroup& group = AnchorGroup();
    const double Lp = plate.GetLx().toD(), Wp = plate.GetLy().toD(), tp = plate.GetT().toD();
    const double d = group.Getd().toD();
    const int rows = group.GetRowNum(), cols = group.GetColNum();
    if (view == 1) {
        {
            CLEleLayer layer(*graph, "Dim");
            CGEnv::Inst().SetTextAdjustPos(10);
            mani.Add(
                CDim(CPt2D(-Lp / 2.0, 0.0), CPt2D(-Lp / 2.0, -tp), CPt2D(-Lp / 2.0 - 6.0 * th, -tp / 2.0), CString()));
        }
        CLEleLayer layer(*graph, "Text");
        CString text;
        text.Format("Φ%d锚栓", static_cast<int>(d));
        mani.Add(CGLLStr(text, CPt2D(group.GetAnchorPt(0, 0, 1).x, -90.0), M_PI, 0.5 * th));
        // The shear key under the plate by its cross: depth of its plates,
        // its width across, their thicknesses.
        const CShearResistor& key = ShearKey();
        if (key.IsExist()) {
            const SHEARRESISTOR_PARA_CORSS& k = key.GetParam();
            mani.Add(CGLLStr(CString::Formatted("抗剪键%gX%gX%gX%g", k.H.toD(), k.B.toD(), k.T1.toD(), k.T2.toD()),
                             CPt2D(0.0, -tp - k.Height.toD() / 2.0), -1.0471975511965665, 10.0));
        }
        return;
    }
    if (view != 0)
        return;
    {
        CLEleLayer layer(*graph, "Text");
        const double lx2 = m_XRib2.GetLx().toD();
        CString holes, washers;
        holes.Format("%dM%d孔Φ%g", group.GetCount(), static_cast<int>(d), group.AnchorRod().Getdo().toD());
        washers.Format("%d垫%g×%g孔Φ%d", group.GetCount(), 3.0 * d, 3.0 * d,
                       2 * static_cast<int>(std::trunc((d + 2.0) / 2.0)));
        mani.Add(CGLLStr(holes, group.GetAnchorPt(rows - 1, cols - 1, 0), 1.036725575684601, lx2 / th));
        const CPt2D w = group.GetAnchorPt(rows - 1, 0, 0);
        mani.Add(CGLLStr(washers, CPt2D(w.x - 1.5 * d, w.y + 1.5 * d), 2.104867077905099, (lx2 - 1.5 * d) / th));
    }
    CLEleLayer layer(*graph, "Dim");
    const double H = m_ColumnEnd.Get(SEC_H).toD();
    const double x0 = -Lp / 2.0, x1 = Lp / 2.0, y0 = -Wp / 2.0, y1 = Wp / 2.0;
    std::vector<double> rodsX{x0};
    for (int j = 0; j < cols; ++j)
        rodsX.push_back(group.GetAnchorPt(0, j, 0).x.toD());
    rodsX.push_back(x1);
    DimChainX(mani, rodsX, y0, y0 - DimRowOffset(th, 1));
    std::vector<double> ribsX{x0};
    if (m_nNoFlangeRibs == 0) {
        for (int i = 0; i < m_YRib2.GetInsPtNum(); ++i)
            ribsX.push_back(m_YRib2.GetInsPt(i).x.toD());
    } else {
        const bool y = m_YRib2.IsExist() && m_YRib2.GetInsPtNum() >= 2;
        ribsX.push_back(y ? m_YRib2.GetInsPt(0).x.toD() : -H / 2.0);
        if (m_WebRib2.IsExist())
            for (int i = 0; i < m_WebRib2.GetInsPtNum(); ++i)
                ribsX.push_back(m_WebRib2.GetInsPt(i).x.toD());
        ribsX.push_back(y ? m_YRib2.GetInsPt(1).x.toD() : H / 2.0);
    }
    ribsX.push_back(x1);
    DimChainX(mani, ribsX, y0 - DimRowStart(th, 2), y0 - DimRowOffset(th, 2));
    DimChainX(mani, {x0, x1}, y0 - DimRowStart(th, 3), y0 - DimRowOffset(th, 3));
    std::vector<double> rodsY{y1};
    for (int i = 0; i < rows; ++i)
        rodsY.push_back(-group.GetAnchorPt(i, 0, 0).y.toD());
    rodsY.push_back(y0);
    DimChainY(mani, rodsY, x1, x1 + DimRowOffset(th, 1));
    std::vector<double> ribsY{y1};
    if (m_nNoFlangeRibs != 0) {
        for (int i = 0; i < m_XRib2.GetInsPtNum(); ++i)
            ribsY.push_back(m_XRib2.GetInsPt(i).y.toD());
    } else if (m_FlangeRibs.GetInsPtNum() >= 2) {
        ribsY.push_back(m_FlangeRibs.GetInsPt(0).y.toD());
        if (rows > 3)
            ribsY.push_back(0.0);
        ribsY.push_back(m_FlangeRibs.GetInsPt(1).y.toD());
    }
    ribsY.push_back(y0);
    DimChainY(mani, ribsY, x1 + DimRowStart(th, 2), x1 + DimRowOffset(th, 2));
    DimChainY(mani, {y1, y0}, x1 + DimRowStart(th, 3), x1 + DimRowOffset(th, 3));
    if (mode != 3)
        return;
    CLEleLayer text(*graph, "Text");
    int number = 1;
    auto callout = [&](CLinkBanRib1& rib, int i, double dx, double dy, double angle) {
        if (!rib.IsExist() || rib.GetInsPtNum() <= i)
            return;
        const CPt3D& p = rib.GetInsPt(i);
        // As large as the circles over the details they call out.
        AddDetailCallout(graph, number++, p.x.toD() + dx, p.y.toD() + dy, angle, 4.0, x0, x1, y0, y1);
    };
    if (m_nNoFlangeRibs != 0) {
        callout(m_XRib1, m_XRib1.GetInsPtNum() - 1, -m_XRib1.GetLx().toD(), 0.0, 3.0 * M_PI / 4.0);
        callout(m_YRib1, 0, 0.0, m_YRib1.GetLx().toD(), M_PI / 4.0);
        callout(m_WebRib1, m_WebRib1.GetInsPtNum() - 1, 0.0, m_WebRib1.GetLx().toD(), M_PI / 4.0);
    } else {
        callout(m_FlangeRibs, 1, 0.0, 0.0, -5.0 * M_PI / 4.0);
        callout(m_XRib1, 0, -m_XRib1.GetLx().toD(), 0.0, 3.0 * M_PI / 4.0);
        callout(m_YRib1, 0, 0.0, m_YRib1.GetLx().toD(), M_PI / 4.0);
    }
}
