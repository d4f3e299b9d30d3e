#include "Link_Base_H_JN.h"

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

QD_IMPLEMENT_LINK(CLink_Base_H_JN, "Link.Base.H.JN")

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
    CLinkBanSolo& plate = BasePlate();
    plate.SetPlane(0);
    plate.SetBeamId(1);
    plate.SetAnchorRodGroup(&AnchorGroup());
    plate.SetSec(m_ColumnEnd.GetFirstSec());
    plate.SetMat(GetConcrete());
    FilletWeld().SetPlane(0);
    FilletWeld().SetBeamId(1);
    FilletWeld().SetLinkBan1(&m_ColumnEnd.LinkBan2());
    FilletWeld().SetLinkBan2(&plate);
    FlangeWeld1().SetPlane(1);
    FlangeWeld1().SetBeamId(1);
    FlangeWeld2().SetPlane(1);
    FlangeWeld2().SetBeamId(1);
    if (GetWeldType() == 1) {
        FlangeWeld1().SetLinkBan1(&m_ColumnEnd.LinkBan1());
        FlangeWeld1().SetLinkBan2(&plate);
        FlangeWeld2().SetLinkBan1(&m_ColumnEnd.LinkBan3());
        FlangeWeld2().SetLinkBan2(&plate);
    }
    ShearKey().SetPlane(1);
    ShearKey().SetBeamId(1);
    ShearKey().SetLinkBan(&plate);
    m_ColumnEnd.SetPlane(1);
    m_ColumnEnd.SetBeamId(1);
    for (CLinkBanRib1* rib : {&m_WebRib1, &m_WebRib2}) {
        rib->SetPlane(2);
        rib->SetBeamId(1);
    }
}

void CLink_Base_H_JN::Generate()
{
    InitEles();
    CLine& axis = m_ColumnEnd.Line();
    if (axis.GetEdPt().y < 0.001) {
        // The column always stands upwards on the plate.
        axis.SetEdPt(CPt2D(axis.GetEdPt().x, CReal(0.0) - axis.GetEdPt().y));
        for (CLine* l : {&m_ColumnEnd.Line1(), &m_ColumnEnd.Line2(), &m_ColumnEnd.Line3(), &m_ColumnEnd.Line4()})
            l->SetEdPt(CPt2D(l->GetEdPt().x, CReal(0.0) - l->GetEdPt().y));
    }
    const CReal xc = (m_ColumnEnd.Line1().GetStPt().x + m_ColumnEnd.Line4().GetStPt().x) / 2.0;
    m_ColumnEnd.InterSecFillet(FilletWeld(), GetWeldType());
    if (GetWeldType() == 1) {
        m_ColumnEnd.InterSecButt(FlangeWeld1(), FlangeWeld2(), nullptr, nullptr);
        const CReal tf = m_ColumnEnd.Get(SEC_TF1);
        FlangeWeld1().SetH(tf);
        FlangeWeld2().SetH(tf);
        FlangeWeld1().SetExist(1);
        FlangeWeld2().SetExist(1);
    } else {
        FlangeWeld1().SetExist(0);
        FlangeWeld2().SetExist(0);
    }
    CLinkBanSolo& plate = BasePlate();
    const CReal t = plate.GetT();
    plate.ResizeInsPt(1);
    plate.GetInsPt(0) = CPt3D(xc, 0.0, CReal(0.0) - t / 2.0);
    if (m_WebRib1.IsExist()) {
        const CReal tw = m_ColumnEnd.Get(SEC_TW);
        m_WebRib1.ResizeInsPt(1);
        m_WebRib2.ResizeInsPt(1);
        m_WebRib1.GetInsPt(0) = CPt3D(xc, tw / 2.0, 0.0);
        m_WebRib2.GetInsPt(0) = CPt3D(xc, CReal(0.0) - tw / 2.0, 0.0);
    }
    CAnchorRodGroup& group = AnchorGroup();
    if (group.GetInsPtNum() < 1)
        group.ResizeInsPt(1);
    group.GetInsPt(0).x = plate.GetInsPt(0).x;
    CShearResistor& key = ShearKey();
    key.ResizeInsPt(1);
    key.GetInsPt(0) = plate.GetInsPt(0);
    key.GetInsPt(0).z = CReal(0.0) - t;
    key.Generate();
    m_ColumnEnd.SetDefaultPts();
}

bool CLink_Base_H_JN::AutoDesign()
{
    const bool columnOk = CLinkColumn::AutoDesign();
    const bool plateOk = DesignBasePlate();
    return columnOk && plateOk;
}

void CLink_Base_H_JN::GetPanel(CReal& a, CReal& b) const
{
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B = m_ColumnEnd.Get(SEC_B1).toD();
    const double tf = m_ColumnEnd.Get(SEC_TF1).toD(), tw = m_ColumnEnd.Get(SEC_TW).toD();
    // With ribs the panel lies between a flange and a rib; the flanges'
    // thickness counts on both sides.
    a = m_WebRib1.IsExist() ? (H - 2.0 * tf - m_WebRib1.GetT().toD()) / 2.0 : H - 2.0 * tf;
    b = (B - tw) / 2.0;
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
    const double fy = steel ? steel->GetFy().toD() : 235.0;
    const double k = 18.0 * std::sqrt(235.0 / fy);
    const double tr = kRibStartT > w / k ? kRibStartT : w / k;
    for (CLinkBanRib1* rib : {&m_WebRib1, &m_WebRib2})
        rib->SetData(h, w, baserules::Step5(0.1 * h), baserules::Step5(0.1 * w), 30.0, 20.0);
    m_WebRib1.SetSBan(tr, steel);
    m_WebRib2.SetSBan(m_WebRib1.GetSBan());

    CReal a, b;
    GetPanel(a, b);
    const CReal q = LinkFabs(Force(LB_N)) / (plate.GetLx() * plate.GetLy());
    CReal tmin = plate.GetTmin(CLinkBanSolo::PANEL_THREE_EDGE, q, a, b, 0.0);
    plate.SetSBan(tmin, steel);
    // The design strength falls with the thickness: once more for the
    // plate now chosen.
    tmin = plate.GetTmin(CLinkBanSolo::PANEL_THREE_EDGE, q, a, b, 0.0);
    if (!(tmin < plate.GetT()))
        plate.SetSBan(tmin, steel);
    bool ok = !(plate.GetT() < tmin);

    CReal Vkey;
    const bool friction =
        plate.CheckV(Force(LB_N), Force(LB_VX), Force(LB_VY), 0.0, 0.0, Vkey) != 0;
    plate.ClearResult();
    CShearResistor& key = ShearKey();
    if (friction) {
        key.SetExist(0);
    } else {
        key.SetExist(1);
        ok = key.AutoDesign(Vkey) != 0 && ok;
    }
    if (!ok && GetMessage().IsEmpty())
        SetMessage(kPlateFailure);
    return ok;
}

bool CLink_Base_H_JN::CheckBasePlate()
{
    CLinkBanSolo& plate = BasePlate();
    CShearResistor& key = ShearKey();
    CReal Vkey = 0.0;
    const bool withKey = key.IsExist() != 0;
    COutput* out = plate.GetOutput();
    if (withKey)
        plate.SetOutput(nullptr);
    else
        Heading(4, "底板受剪验算");
    const bool frictionOk =
        plate.CheckV(Force(LB_N), Force(LB_VX), Force(LB_VY), 0.0, 0.0, Vkey) != 0;
    if (withKey)
        plate.SetOutput(out);
    else
        TakeRows(plate);

    Heading(4, "最小底板厚度验算");
    CReal a, b;
    GetPanel(a, b);
    const CReal q = LinkFabs(Force(LB_N)) / (plate.GetLx() * plate.GetLy());
    const bool thickOk = plate.CheckTmin(CLinkBanSolo::PANEL_THREE_EDGE, q, a, b, 0.0) != 0;
    TakeRows(plate);

    bool keyOk = true;
    if (withKey) {
        CString item;
        item.Format("抗剪键%d验算", key.GetRowKey());
        AddHeadingRow(item, key.GetRowKey());
        if (m_pOutput) {
            Heading(3, "抗剪键验算");
            Heading(4, "抗剪键承受剪力");
            Vkey = plate.GetShearResistorV(Force(LB_N), Force(LB_VX), Force(LB_VY), 0.0, 0.0);
        }
        keyOk = key.Check(Vkey) != 0;
        TakeRows(key);
    }
    return (withKey ? keyOk : frictionOk) && thickOk;
}

bool CLink_Base_H_JN::CheckAnchorBolts()
{
    AddHeadingRow("锚栓验算", AnchorGroup().GetRowKey());
    Heading(3, "锚栓抗拔力验算");
    const bool ok = AnchorGroup().CheckPullOut(GetUplift()) != 0;
    TakeRows(AnchorGroup());
    return ok;
}

CReal CLink_Base_H_JN::GetColumnDrawLength() const
{
    return CReal(2.0) * m_WebRib2.GetLy();
}

void CLink_Base_H_JN::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = below = extra = true;
    front = false;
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
            mani.Add(CGLC(1, CPt2D(p.x.toD() + m_WebRib1.GetLx().toD(), p.y.toD()), M_PI / 4.0, 4.0 * g, 1.5 * g));
        }
    }
    CLEleLayer layer(*graph, "Dim");
    const double H = m_ColumnEnd.Get(SEC_H).toD(), B = m_ColumnEnd.Get(SEC_B1).toD();
    const double x0 = -Lx / 2.0, x1 = Lx / 2.0, y0 = -Ly / 2.0, y1 = Ly / 2.0;
    auto chainX = [&](std::vector<double> xs, double y) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            AdjustText(i % 2 == 0 ? 8 : 14);
            mani.Add(CDim(CPt2D(xs[i], y0), CPt2D(xs[i + 1], y0), CPt2D(xs[i], y), CString()));
        }
        AdjustText(10);
    };
    auto chainY = [&](std::vector<double> ys, double x) {
        for (size_t i = 0; i + 1 < ys.size(); ++i) {
            AdjustText(i % 2 == 0 ? 8 : 14);
            mani.Add(CDim(CPt2D(x0, ys[i]), CPt2D(x0, ys[i + 1]), CPt2D(x, ys[i]), CString()));
        }
        AdjustText(10);
    };
    std::vector<double> rodsX{x0};
    for (int j = 0; j < cols; ++j)
        rodsX.push_back(group.GetAnchorPt(0, j, 0).x.toD());
    rodsX.push_back(x1);
    chainX(rodsX, y0 - 3.0 * g);
    std::vector<double> faces{x0, -H / 2.0};
    if (m_WebRib1.IsExist())
        faces.push_back(m_WebRib1.GetInsPt(0).x.toD());
    faces.push_back(H / 2.0);
    faces.push_back(x1);
    chainX(faces, y0 - 6.0 * g);
    chainX({x0, x1}, y0 - 9.0 * g);
    std::vector<double> rodsY{y0};
    for (int i = 0; i < rows; ++i)
        rodsY.push_back(group.GetAnchorPt(i, 0, 0).y.toD());
    rodsY.push_back(y1);
    chainY(rodsY, x0 - 3.0 * g);
    chainY({y0, -B / 2.0, B / 2.0, y1}, x0 - 6.0 * g);
    chainY({y0, y1}, x0 - 9.0 * g);
}
