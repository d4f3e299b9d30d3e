// The exposed pinned base: its elements, the design and checks of the plate
// (GB 50017-2003 4.1.1) and the anchor rods, its inputs and drawing.
#include "Link_Base_H_JN.h"

#include <algorithm>
#include <cmath>

#include "BaseRules.h"
#include "Dim.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "Output.h"
#include "SecData.h"
#include "Stream.h"
#include "WeldEndTag.h"

QD_IMPLEMENT_LINK(CLink_Base_H_JN)

const char* const CLink_Base_H_JN::kRodFailure = "锚栓无法满足抗拔要求,自动设计失败!";

namespace {

constexpr double kRibStartT = 12.0;

CPtr<CMatSteel> SteelOf(const CLinkSec& sec)
{
    return sec.GetSec() ? CPtr<CMatSteel>(sec.GetSec()->GetMat()) : CPtr<CMatSteel>();
}

void AdjustText(int pos)
{
    CGEnv::Inst().SetTextAdjustPos(pos);
}

} // namespace

CLink_Base_H_JN::CLink_Base_H_JN()
{
    AnchorGroup().SetInputLayout(CAnchorRodGroup::INPUT_CENTRED);
    m_WebRib1.SetDir(-1);
    m_WebRib2.SetDir(1);
    m_WebRib1.SetSBan(kRibStartT, SteelOf(m_ColumnEnd));
    m_WebRib2.SetSBan(m_WebRib1.GetSBan());
    const CLine axis(0.0, 0.0, 0.0, 6000.0);
    m_ColumnEnd.SetLine(&axis);
    Eles().AddEle(&m_ColumnEnd);
    Eles().AddEle(&m_WebRib1);
    Eles().AddEle(&m_WebRib2);
    Eles().Reset();
    m_WebRib1.SetExist(0);
    m_WebRib2.SetExist(0);
    SetColumn(&m_ColumnEnd);
    SetIsRigid(false);
    SetPlateMoments(false);
    SetDefaultForce();
    FirstDesign();
}

const CRuleTable& CLink_Base_H_JN::ColumnRules()
{
    // The page compares exactly (tolerance 0).
    static const CRuleTable rules({{IN_COLUMN_LENGTH, ERefuse::Below, 0.01, "柱子长度不得小于或等于零！", 0.0},
                                   {IN_COLUMN_LENGTH, ERefuse::Above, 30000.0, "柱子长度不得大于30m！", 0.0}});
    return rules;
}

bool CLink_Base_H_JN::InputValue(int32_t field, double& value) const
{
    if (field == IN_COLUMN_LENGTH) {
        value = m_ColumnEnd.GetLength().toD();
        return true;
    }
    return CLinkColumn::InputValue(field, value);
}

CLink_Base_H_JN& CLink_Base_H_JN::operator=(const CLink_Base_H_JN& other)
{
    CLinkColumn::operator=(other);
    m_nAnchorLayout = other.m_nAnchorLayout;
    return *this;
}

CLink_Base_H_JN::~CLink_Base_H_JN() = default;

void CLink_Base_H_JN::Save(CStream& ar)
{
    CLinkColumn::Save(ar);
    ar << m_nAnchorLayout;
}

void CLink_Base_H_JN::Load(CStream& ar)
{
    CLinkColumn::Load(ar);
    ar >> m_nAnchorLayout;
}

void CLink_Base_H_JN::SetDefaultForce()
{
    Force(LB_N) = 300000.0;
    Force(LB_VX) = 80000.0;
    Force(LB_VY) = 10000.0;
}

void CLink_Base_H_JN::InitEles()
{
    InitCommon(m_ColumnEnd);
    for (CLinkBanRib1* rib : {&m_WebRib1, &m_WebRib2}) {
        rib->SetPlane(2);
        rib->SetBeamId(1);
    }
}

void CLink_Base_H_JN::Generate()
{
    InitEles();
    const CReal xc = GenerateCommon(m_ColumnEnd);
    if (m_WebRib1.IsExist()) {
        const CReal tw = m_ColumnEnd.Get(SEC_TW);
        m_WebRib1.ResizeInsPt(1);
        m_WebRib2.ResizeInsPt(1);
        m_WebRib1.GetInsPt(0) = CPt3D(xc, tw / 2.0, 0.0);
        m_WebRib2.GetInsPt(0) = CPt3D(xc, CReal(0.0) - tw / 2.0, 0.0);
    }
}

bool CLink_Base_H_JN::SizeElements()
{
    const bool columnOk = CLinkColumn::SizeElements();
    const bool plateOk = DesignBasePlate();
    // The engineer chose the rods: a layout that cannot take the pull is no
    // success.
    CAnchorRodGroup& group = AnchorGroup();
    COutput* const out = group.GetOutput();
    group.SetOutput(nullptr);
    const bool rodsOk = group.CheckPullOut(GetRodPull()) != 0;
    group.SetOutput(out);
    if (!rodsOk)
        SetMessage(GetMessage().IsEmpty() ? CString(kRodFailure) : GetMessage() + "\n" + kRodFailure);
    bool ok = columnOk && plateOk && rodsOk && RedesignWeldOnThePlate();
    // A rib's weld that fails at the largest leg allowed, however thick
    // the rib, ends the design in its own name.
    if (ok) {
        CReal q, Nt;
        RibForces(q, Nt);
        ok = RibWeldsCarry(q, Nt);
    }
    return SettleDesign(ok);
}

void CLink_Base_H_JN::GetPanel(CReal& a, CReal& b) const
{
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B = m_ColumnEnd.Get(SEC_B1).toD();
    const double tf = m_ColumnEnd.Get(SEC_TF1).toD(), tw = m_ColumnEnd.Get(SEC_TW).toD();
    // With ribs the panel lies between a flange and a rib; the flanges'
    // thickness counts on both sides.
    a = m_WebRib1.IsExist() ? (H - 2.0 * tf - m_WebRib1.GetT().toD()) / 2.0 : H - 2.0 * tf;
    // The panel's free edge is the plate's edge, not the flange tips: the
    // plate beyond them loads the panel as well.
    const double Ly = BasePlate().GetLy().toD();
    b = ((Ly > B ? Ly : B) - tw) / 2.0;
}

bool CLink_Base_H_JN::DesignBasePlate()
{
    CLinkBanSolo& plate = BasePlate();
    CAnchorRodGroup& group = AnchorGroup();
    const double Lx = plate.GetLx().toD(), Ly = plate.GetLy().toD();
    const double d = group.Getd().toD();
    const double tw = m_ColumnEnd.Get(SEC_TW).toD();
    const double s = baserules::MinAnchorSpacing(d);
    const double r = baserules::AnchorSpacing(Ly, s), c = baserules::AnchorSpacing(Lx, s);
    if (m_nAnchorLayout == LAYOUT_TWO_COLUMNS)
        group.Set(2, r, 2, c);
    else
        group.Set(2, r, 1, 0.0);

    const double w = baserules::Step5(0.1 * Ly - 0.1 * tw - 3.0);
    const double h = baserules::RibHeight(w);
    const CPtr<CMatSteel> steel = SteelOf(m_ColumnEnd);
    const double k = baserules::RibLimit(steel ? steel->GetFy().toD() : 235.0);
    const double tr = kRibStartT > w / k ? kRibStartT : w / k;
    for (CLinkBanRib1* rib : {&m_WebRib1, &m_WebRib2})
        rib->SetData(h, w, baserules::Step5(0.1 * h), baserules::Step5(0.1 * w), 30.0, 20.0);
    m_WebRib1.SetSBan(tr, steel);
    m_WebRib2.SetSBan(m_WebRib1.GetSBan());

    // The ribs in use are thickened before the plate, whose panel they
    // bound; and once more after it, when the plate's new thickness (which
    // bounds their feet's legs) asks for more, the plate then again.
    CReal q, Nt;
    RibForces(q, Nt);
    ThickenRibs(q, Nt);
    bool ok = SizePlateThickness();
    const CReal ribT = m_WebRib1.GetT();
    ThickenRibs(q, Nt);
    if (m_WebRib1.GetT() != ribT)
        ok = SizePlateThickness();
    ok = DesignShearKey() && ok;
    if (!ok && GetMessage().IsEmpty())
        SetMessage(PlateFailureText());
    return ok;
}

bool CLink_Base_H_JN::SizePlateThickness()
{
    CLinkBanSolo& plate = BasePlate();
    CReal a, b;
    GetPanel(a, b);
    const bool ok = DesignPlateThickness(CLinkBanSolo::PANEL_THREE_EDGE, BearingPressure(), a, b, 0.0);
    // The rods' pull bends the plate as well: thicker until it holds.
    const CPtr<CMatSteel> plateSteel = ColumnSteel();
    for (int pass = 0; pass < 2; ++pass) {
        const double need = RodPullTmin(plate.GetF().toD());
        if (!(plate.GetT() < CReal(need)))
            break;
        plate.SetSBan(need, plateSteel);
    }
    return !(plate.GetT() < CReal(RodPullTmin(plate.GetF().toD()))) && ok;
}

void CLink_Base_H_JN::RibForces(CReal& q, CReal& Nt)
{
    q = BearingPressure();
    const int m = AnchorGroup().GetCount();
    Nt = m > 0 ? GetRodPull() / CReal(m) : CReal(0.0);
}

std::vector<CLinkColumn::SRib> CLink_Base_H_JN::CantileverRibs()
{
    if (!m_WebRib1.IsExist())
        return {};
    const double H = m_ColumnEnd.Get(SEC_H).toD(), tf = m_ColumnEnd.Get(SEC_TF1).toD();
    const double tw = m_ColumnEnd.Get(SEC_TW).toD(), tr = m_WebRib1.GetT().toD();
    // The rib stands at the middle of the web, a panel a wide between it
    // and each flange: it carries half of each and the strip under itself.
    CReal a, b;
    GetPanel(a, b);
    const double w = a.toD() + tr;
    // The rods stand in rows across the web, the group centred on the
    // column: a rod on the rib pulls it whole; one beside it, between the
    // rib and a flange, pulls the plate spanning from the rib to the
    // flange, so the rib takes the share of its pull the lever rule gives
    // (the web's support along the third edge only lowers it). A rod
    // beyond the flanges stands on the plate's outstand, which the flange
    // holds: its pull never reaches the rib, which then takes none.
    const CAnchorRodGroup& rods = AnchorGroup();
    const int rows = rods.GetRowNum(), cols = rods.GetColNum();
    double pulls = 0.0, e = 0.0;
    if (rows > 0 && cols > 0) {
        const double mid = (rods.GetAnchorPt(0, 0, 0).x.toD() + rods.GetAnchorPt(0, cols - 1, 0).x.toD()) / 2.0;
        const double face = tr / 2.0, clear = H / 2.0 - tf;
        for (int j = 0; j < cols; ++j) {
            const double dx = std::fabs(rods.GetAnchorPt(0, j, 0).x.toD() - mid);
            if (dx <= face)
                pulls += 1.0;
            else if (dx < clear)
                pulls += 1.0 - (dx - face) / (clear - face);
        }
        // The outer row's lever from the web's face, at most the rib's
        // length: a rod beyond its end pulls it at its end.
        const double ry = std::fabs(rods.GetAnchorPt(rows - 1, 0, 0).y.toD() - rods.GetAnchorPt(0, 0, 0).y.toD()) / 2.0;
        e = std::min(ry - tw / 2.0, m_WebRib1.GetLx().toD());
    }
    return {{"腹板加劲肋", &m_WebRib1, &m_WebRib2, w, e, &m_ColumnEnd.LinkBan2(), "柱", 0.0, {}, pulls}};
}

CReal CLink_Base_H_JN::BearingPressure() const
{
    // A column in tension lifts the plate: the grout presses nothing.
    const CReal N = Force(LB_N);
    return N > 0.0 ? N / (BasePlate().GetLx() * BasePlate().GetLy()) : CReal(0.0);
}

CLink_Base_H_JN::SRodPull CLink_Base_H_JN::RodPullStrip() const
{
    SRodPull r;
    const CAnchorRodGroup& group = AnchorGroup();
    const int m = group.GetCount();
    const double pull = GetRodPull().toD();
    if (m <= 0 || !(pull > 0.0))
        return r;
    r.Nta = pull / m;
    r.d = group.Getd().toD();
    // The rods stand in rows across the web: each pulls a strip of plate
    // cantilevered from the web's face, spread at 45° from the rod, never
    // wider than the flanges hold apart or the rods' own spacing.
    const double tw = m_ColumnEnd.Get(SEC_TW).toD();
    r.c = group.GetDistY().toD() / 2.0 - tw / 2.0;
    const double clear = m_ColumnEnd.Get(SEC_H).toD() - 2.0 * m_ColumnEnd.Get(SEC_TF1).toD();
    r.width = std::min(r.d + 2.0 * r.c, clear);
    if (group.GetColNum() > 1 && group.GetColDist() > 0.0)
        r.width = std::min(r.width, group.GetColDist().toD());
    return r;
}

double CLink_Base_H_JN::RodPullTmin(double f) const
{
    // σ = 6 Nta c / (b t²) ≤ f (GB 50017-2003 4.1.1).
    const SRodPull r = RodPullStrip();
    if (!(r.Nta > 0.0) || !(r.c > 0.0) || !(r.width > 0.0) || !(f > 0.0))
        return 0.0;
    return std::sqrt(6.0 * r.Nta * r.c / (r.width * f));
}

bool CLink_Base_H_JN::CheckRodPullBending()
{
    const SRodPull r = RodPullStrip();
    // No rod pulls while the column presses the bed: the plate then needs
    // no thickness for a pull, and the row stands with a limit of nil, the
    // value the pull's limit falls to as N passes zero.
    const bool pulled = r.Nta > 0.0;
    if (pulled && !(r.c > 0.0))
        return true;
    const CLinkBanSolo& plate = BasePlate();
    const double f = plate.GetF().toD(), t = plate.GetT().toD();
    const double tmin = pulled ? RodPullTmin(f) : 0.0;
    const bool passed = !(CReal(t) < CReal(tmin));
    if (m_pOutput && pulled) {
        COutput& o = *m_pOutput;
        o << tab << "锚栓拉力作用下底板受弯（自腹板悬挑）：" << endl;
        o << tab << tab << "单根锚栓拉力：N" << sub("ta") << "=" << r.Nta * 0.001 << " kN" << endl;
        o << tab << tab << "锚栓至腹板边距离：c=" << r.c << " mm" << endl;
        o << tab << tab << "有效宽度：b=min(d+2c," << (r.width < r.d + 2.0 * r.c ? "净距" : "d+2c") << ")=" << r.width
          << " mm" << endl;
        o << tab << tab << "t" << sub("min") << "=(6*N" << sub("ta") << "*c/(b*f))" << super("^0.5") << "=(6×" << r.Nta
          << "×" << r.c << "/(" << r.width << "×" << f << "))" << super("^0.5") << "=" << tmin << " mm" << endl;
        o << tab << t << (passed ? " >= " : " < ") << tmin;
        Verdict(passed);
        o << endl;
    }
    CResultInfo row;
    row.m_strItem = "锚栓拉力下底板厚度(mm)";
    row.m_strValue.Format("%.1f", t);
    row.m_strLimit.Format("最小限值%.1f", tmin);
    row.m_dValue = t;
    row.m_dLimit = tmin;
    row.m_bPassed = passed;
    row.m_strResult = LEleVerdictText(passed);
    row.m_nKey1 = plate.GetRowKey();
    row.m_nKey2 = LROW_RATIO;
    AddResult(row);
    return passed;
}

bool CLink_Base_H_JN::CheckBasePlate()
{
    CReal a, b;
    GetPanel(a, b);
    bool pullOk = true;
    const bool ok = CheckShearAndThickness(false, CLinkBanSolo::PANEL_THREE_EDGE, BearingPressure(), a, b, 0.0,
                                           [&] { pullOk = CheckRodPullBending(); });
    // The ribs in use carry the bed's bearing and the rods' pull into the
    // web.
    bool ribsOk = true;
    if (m_WebRib1.IsExist()) {
        Heading(3, "加劲肋验算");
        CReal q, Nt;
        RibForces(q, Nt);
        ribsOk = LEleRatioPasses(CheckRibs(q, Nt, true));
    }
    return ok && pullOk && ribsOk;
}

bool CLink_Base_H_JN::CheckAnchorBolts()
{
    AddHeadingRow("锚栓验算", AnchorGroup().GetRowKey());
    Heading(3, "锚栓抗拔力验算");
    return CheckRodPullOut();
}

CReal CLink_Base_H_JN::GetColumnDrawLength() const
{
    return CReal(2.0) * m_WebRib2.GetLy();
}

void CLink_Base_H_JN::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    LinkWeakAxisViews(left, front, below, extra);
}

void CLink_Base_H_JN::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkColumn::DrawMain(graph, mode, view);
    CLEleLayer layer(*graph, "Pannel");
    m_WebRib1.OutputGraph(graph, mode, view, false);
    m_WebRib2.OutputGraph(graph, mode, view, false);
}

void CLink_Base_H_JN::DrawExtra(const CPtr<CGraph>& graph)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurBlock(CString("LEle1"));
    CLEleLayer layer(*graph, "Pannel");
    m_WebRib1.OutputGraph(graph, 3, 2, false);
    int n = 1;
    m_WebRib1.OutputDim(graph, n, 2);
    DrawRibWeldNotes(graph, m_WebRib1, 2, CantileverRibs());
}

void CLink_Base_H_JN::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    const CReal u = TextUnit(*graph);
    const CLinkBanSolo& plate = BasePlate();
    const CAnchorRodGroup& group = AnchorGroup();
    const double Lx = plate.GetLx().toD(), Ly = plate.GetLy().toD(), t = plate.GetT().toD();
    const double d = group.Getd().toD();
    const double g = u.toD();
    const int rows = group.GetRowNum(), cols = group.GetColNum();
    if (view == 1) {
        {
            CLEleLayer layer(*graph, "Dim");
            AdjustText(10);
            mani.Add(CDim(CPt2D(-Lx / 2.0, 0.0), CPt2D(-Lx / 2.0, -t), CPt2D(-Lx / 2.0 - 3.0 * g, 0.0), CString()));
        }
        CLEleLayer layer(*graph, "Text");
        CString text;
        text.Format("Φ%d锚栓", static_cast<int>(d));
        double y = -90.0;
        if (cols == 1 && ShearKey().IsExist()) {
            CReal p1, p2;
            group.AnchorRod().GetHeaderPara(p1, p2);
            y = p1.toD() - 5.0;
        }
        const CPt2D rod = group.GetAnchorPt(0, 0, 1);
        mani.Add(CGLLStr(text, CPt2D(rod.x, y), 2.0 * M_PI / 3.0, 5.0 * g));
        // The column's weld to the plate, all round, at the foot of a flange.
        if (GetWeldType() == 0 && FilletWeld().IsExist()) {
            const double xc = plate.GetInsPtNum() > 0 ? plate.GetPt2D(0, 1).x.toD() : 0.0;
            const CPt2D foot(xc + m_ColumnEnd.Get(SEC_H).toD() / 2.0, 0.0);
            mani.Add(CWeldFilletEndTag(foot, CPt2D(foot.x + 4.0 * g, foot.y + 4.0 * g), FilletWeld().GetH(), false, 1,
                                       1, false, 0));
        }
        return;
    }
    if (view != 0)
        return;
    {
        CLEleLayer layer(*graph, "Text");
        CString holes, washers;
        holes.Format("%d孔Φ%g", group.GetCount(), group.AnchorRod().Getdo().toD());
        const int di = static_cast<int>(d);
        washers.Format("%d垫%g×%g孔Φ%d", group.GetCount(), 3.0 * d, 3.0 * d, ((di + 2) / 2) * 2);
        mani.Add(CGLLStr(holes, group.GetAnchorPt(rows - 1, cols - 1, 0), M_PI / 3.0, 5.0 * g));
        const CPt2D w = group.GetAnchorPt(rows - 1, 0, 0);
        mani.Add(CGLLStr(washers, CPt2D(w.x - 1.5 * d, w.y + 1.5 * d), 2.0 * M_PI / 3.0, 5.0 * g));
        if (m_WebRib1.IsExist() && mode == 3) {
            const CPt3D& p = m_WebRib1.GetInsPt(0);
            AddDetailCallout(graph, 1, p.x.toD() + m_WebRib1.GetLx().toD(), p.y.toD(), M_PI / 4.0, 4.0, -Lx / 2.0,
                             Lx / 2.0, -Ly / 2.0, Ly / 2.0);
        }
    }
    CLEleLayer layer(*graph, "Dim");
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B = m_ColumnEnd.Get(SEC_B1).toD();
    const double x0 = -Lx / 2.0, x1 = Lx / 2.0, y0 = -Ly / 2.0, y1 = Ly / 2.0;
    std::vector<double> rodsX{x0};
    for (int j = 0; j < cols; ++j)
        rodsX.push_back(group.GetAnchorPt(0, j, 0).x.toD());
    rodsX.push_back(x1);
    DimChainX(mani, rodsX, y0, y0 - DimRowOffset(g, 1));
    std::vector<double> faces{x0, -H / 2.0};
    if (m_WebRib1.IsExist())
        faces.push_back(m_WebRib1.GetInsPt(0).x.toD());
    faces.push_back(H / 2.0);
    faces.push_back(x1);
    DimChainX(mani, faces, y0, y0 - DimRowOffset(g, 2));
    DimChainX(mani, {x0, x1}, y0, y0 - DimRowOffset(g, 3));
    std::vector<double> rodsY{y0};
    for (int i = 0; i < rows; ++i)
        rodsY.push_back(group.GetAnchorPt(i, 0, 0).y.toD());
    rodsY.push_back(y1);
    DimChainY(mani, rodsY, x0, x0 - DimRowOffset(g, 1));
    DimChainY(mani, {y0, -B / 2.0, B / 2.0, y1}, x0, x0 - DimRowOffset(g, 2));
    DimChainY(mani, {y0, y1}, x0, x0 - DimRowOffset(g, 3));
}
