// The bolted beam splice: its elements, default forces and drawing.
#include "Link_BB_HH_SR_B.h"

#include <cmath>

#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_SR_B)

CLink_BB_HH_SR_B::CLink_BB_HH_SR_B()
{
    const CLine left(0.0, 0.0, -6000.0, 0.0);
    m_Left.SetLine(&left);
    SetColumn(&m_Left);
    SetColumnName("左边梁");
    SetL(0.0);
    SecPlate1().SetExist(0);
    SecPlate2().SetExist(0);
    RibPlate().SetExist(0);
    Eles().AddEle(&m_Left);
    Eles().Reset();
    SetDefaultForce();
    CLinkBeamSecIBolt::InitEles();
    InitEles();
    FirstDesign();
}

CLink_BB_HH_SR_B& CLink_BB_HH_SR_B::operator=(const CLink_BB_HH_SR_B& other)
{
    CLinkBeamSecIBolt::operator=(other);
    return *this;
}

CLink_BB_HH_SR_B::~CLink_BB_HH_SR_B() = default;

const CLinkSecI* CLink_BB_HH_SR_B::OtherSplicedBeam() const
{
    const CLinkSecI& right = Beam();
    if (!m_Left.GetSec() || !right.GetSec())
        return nullptr;
    for (int key : {SEC_H, SEC_B1, SEC_B2, SEC_TF1, SEC_TF2})
        if (m_Left.Get(key) != right.Get(key))
            return &m_Left;
    const CPtr<CMatSteel> a(m_Left.GetSec()->GetMat()), b(right.GetSec()->GetMat());
    const CReal t = m_Left.Get(SEC_TF1);
    if (!a || !b || a->GetF(t, 4) != b->GetF(t, 4))
        return &m_Left;
    return nullptr;
}

void CLink_BB_HH_SR_B::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140129.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BB_HH_SR_B::InitEles()
{
    CLinkBeamSecIBolt::InitEles();
    Beam().SetBeamId(1);
    m_Left.SetPlane(1);
    m_Left.SetBeamId(2);
}

void CLink_BB_HH_SR_B::Generate()
{
    InitEles();
    CLinkSecI& right = Beam();
    const CReal length = m_Left.GetLength();
    const CLine leftAxis(0.0, 0.0, (CReal(0.0) - length).toD(), 0.0);
    m_Left.SetLine(&leftAxis);
    const CReal s = right.Line().GetStPt().x < right.Line().GetEdPt().x ? 1.0 : -1.0;
    const CReal a = GetGap();
    for (CLine* l : {&right.Line1(), &right.Line2(), &right.Line3(), &right.Line4()})
        l->SetStPt(CPt2D(s * a / 2.0, l->GetStPt().y));
    for (CLine* l : {&m_Left.Line1(), &m_Left.Line2(), &m_Left.Line3(), &m_Left.Line4()})
        l->SetStPt(CPt2D(CReal(0.0) - s * a / 2.0, l->GetStPt().y));

    const CReal H = right.Get(SEC_H), tw = right.Get(SEC_TW), B1 = right.Get(SEC_B1);
    const CReal tf1 = right.Get(SEC_TF1), tf2 = right.Get(SEC_TF2);
    CLinkBanRect& wl = WebLayout();
    CLinkBanRect& fl = FlangeLayout();
    const CReal Lw = wl.GetLx(), Hw = wl.GetLy(), LF = fl.GetLx(), BF = fl.GetLy();
    const int n = WebBolts().GetRowNum();
    const CReal p = WebBolts().GetRowDist();

    // Web: one layout plate on each beam, the splice plates across the gap.
    const CReal yw = CReal(0.0) - (wl.GetT() / 2.0 + tw / 2.0);
    const CReal zw = right.Line4().GetStPt().y - GetBoltDist() - 0.5 * CReal(n - 1) * p;
    wl.GetInsPt(0) = CPt3D(CReal(0.0) - s * (Lw / 2.0 + a / 2.0), yw, zw);
    wl.GetInsPt(1) = CPt3D(s * (Lw / 2.0 + a / 2.0), yw, zw);
    CLinkBanRect& wp = WebPlate();
    wp.SetSBan(wl.GetT(), wl.GetMat());
    wp.Set(2.0 * Lw + a, Hw);
    wp.GetInsPt(0) = CPt3D(0.0, yw, zw);
    wp.GetInsPt(1) = CPt3D(0.0, CReal(0.0) - yw, zw);

    // Flanges: the layout plate's outer edge flush with the flange edge.
    const CReal yF = CReal(0.0) - (B1 / 2.0 - BF / 2.0);
    CPt3D& f0 = fl.GetInsPt(0);
    f0 = CPt3D(CReal(0.0) - s * (LF + a) / 2.0, yF, H / 2.0 + fl.GetT() / 2.0);
    CLinkBanRect& up = UpperPlate();
    const CReal tu = up.GetT();
    up.Set(2.0 * LF + a, B1);
    up.GetInsPt(0).x = 0.0;
    up.GetInsPt(0).z = H / 2.0 + tu / 2.0;
    up.GetInsPt(1).x = 0.0;
    up.GetInsPt(1).z = CReal(0.0) - (H / 2.0 + tu / 2.0);
    CLinkBanRect& lo = LowerPlate();
    lo.SetSBan(fl.GetT(), fl.GetMat());
    lo.Set(2.0 * LF + a, BF);
    const CReal tl = lo.GetT();
    const CReal zlt = H / 2.0 - tf1 - tl / 2.0, zlb = CReal(0.0) - H / 2.0 + tf2 + tl / 2.0;
    lo.GetInsPt(0) = CPt3D(0.0, yF, zlt);
    lo.GetInsPt(1) = CPt3D(0.0, CReal(0.0) - yF, zlt);
    lo.GetInsPt(2) = CPt3D(0.0, yF, zlb);
    lo.GetInsPt(3) = CPt3D(0.0, CReal(0.0) - yF, zlb);

    WebBolts().GetInsPt(0).x = CReal(0.0) - (Lw + a) / 2.0;
    WebBolts().GetInsPt(1).x = (Lw + a) / 2.0;
    // Each flange group sits in the middle of its stack of outer plate,
    // flange and inner plate.
    const CReal xF = CReal(0.0) - s * (LF + a) / 2.0;
    const CReal zt = H / 2.0 - tf1 / 2.0 - tl / 2.0 + tu / 2.0;
    const CReal zb = CReal(0.0) - H / 2.0 + tf2 / 2.0 + tl / 2.0 - tu / 2.0;
    const CReal xs[2] = {xF, CReal(0.0) - xF}, ys[2] = {yF, CReal(0.0) - yF}, zs[2] = {zt, zb};
    for (int i = 0; i < 8; ++i)
        FlangeBolts().GetInsPt(i) = CPt3D(xs[(i / 2) % 2], ys[i % 2], zs[i / 4]);

    right.SetDefaultPts();
    m_Left.SetDefaultPts();
}

void CLink_BB_HH_SR_B::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    const CReal c = GetGap() / 2.0 + WebLayout().GetLx() + 25.0 * DrawScale(graph);
    CLinkSecI& right = Beam();
    if (view == 1 || view == 0) {
        for (CLinkSecI* b : {&right, &m_Left}) {
            b->Cross(c);
            b->OutputGraph(graph, mode, view, false);
        }
    } else if (view == 2) {
        right.OutputGraph(graph, mode, 2, false);
    }
    if (view == 1)
        DrawBeamEnd(graph, 0.0);
}

void CLink_BB_HH_SR_B::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    UpperPlate().OutputGraphRect(graph, mode, view, false);
    FlangeBolts().OutputGraph(graph, mode, view, false);
    auto hidden = [&](const CPt2D& p, const CPt2D& q) {
        if (CGLine* l = mani.AddLine(p, q))
            l->SetLineType(2, 1);
    };
    const CReal a = GetGap();
    if (view == 1) {
        LowerPlate().OutputGraphRect(graph, mode, 1, false);
        WebPlate().OutputGraphRect(graph, mode, 1, false);
        SecPlate1().OutputGraph(graph, mode, 1, false);
        WebBolts().OutputGraph(graph, mode, 1, false);
        WebLayout().OutputGraph(graph, mode, 1, false);
        FlangeLayout().OutputGraph(graph, mode, 1, false);
        // The left beam's end.
        DrawBeamEnd(graph, a);
    } else if (view == 0) {
        LowerPlate().OutputGraphRect(graph, mode, 0, true);
        FlangeLayout().OutputGraph(graph, mode, 0, false);
        const CReal Bl = m_Left.Get(SEC_B1) / 2.0, B1 = Beam().Get(SEC_B1) / 2.0;
        hidden(CPt2D(CReal(0.0) - a / 2.0, Bl), CPt2D(CReal(0.0) - a / 2.0, CReal(0.0) - Bl));
        hidden(CPt2D(a / 2.0, B1), CPt2D(a / 2.0, CReal(0.0) - B1));
        const CReal Lp = WebPlate().GetLx(), tp = WebPlate().GetT(), tw = Beam().Get(SEC_TW) / 2.0;
        for (double side : {1.0, -1.0}) {
            const CReal y0 = side * tw, y1 = side * (tw + tp);
            const CReal x0 = CReal(0.0) - a / 2.0 - Lp / 2.0, x1 = a / 2.0 + Lp / 2.0;
            hidden(CPt2D(x0, y1), CPt2D(x1, y1));
            hidden(CPt2D(x0, y0), CPt2D(x0, y1));
            hidden(CPt2D(x1, y0), CPt2D(x1, y1));
        }
    } else if (view == 2) {
        LowerPlate().OutputGraphRect(graph, mode, 2, false);
        WebBolts().OutputGraph(graph, mode, 2, false);
        WebPlate().OutputGraphRect(graph, mode, 2, false);
    }
}

void CLink_BB_HH_SR_B::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    const CReal q = DrawScale(graph);
    CLinkSecI& right = Beam();
    const CReal H = right.Get(SEC_H), tf1 = right.Get(SEC_TF1), a = GetGap();
    const double a60 = 1.0471975511965665, a120 = 2.094395102393133;
    if (view == 1) {
        const CReal du = right.Getdu(WebLayout()), dd = right.Getdd(WebLayout());
        if (mode != 0) {
            CLinkBanRect& wl = WebLayout();
            const CPt2D pt = wl.GetPt(CPt2D(wl.GetLx() / 2.0, wl.GetLy() / 2.0), 1, wl.GetInsPtNum() - 1);
            mani.Add(CGLLStr(WebPlate().GetNo(), CPt2D(pt.x - q, pt.y - q), a60, (du + 6.0 * q) / std::sin(a60) / q));
            const CReal Lu = UpperPlate().GetLx(), tu = UpperPlate().GetT(), tl = LowerPlate().GetT();
            mani.Add(CGLLStr(UpperPlate().GetNo(), CPt2D(a / 2.0 - Lu / 4.0, H / 2.0 + tu / 2.0), a120, 10.0));
            mani.Add(CGLLStr(LowerPlate().GetNo(), CPt2D(a / 2.0 - Lu / 4.0, H / 2.0 - tl / 2.0 - tf1), -a120, 8.0));
            const int n = WebBolts().GetRowNum(), c = WebBolts().GetColNum();
            const CReal d0 = WebBolts().Bolt().Getdo();
            const CPt2D lb = WebBolts().GetPt(WebBolts().GetLBPt(), 1, 0);
            mani.Add(CGLLStr(CString::Formatted("%dM%d孔Φ%g", 2 * n * c, WebBolts().Bolt().Getd(), d0.toD()),
                             CPt2D(lb.x - d0 / 2.0, lb.y), 3.1415926535897, 5.0));
        }
        DrawBoltGroupDims(graph, WebBolts(), WebLayout(), du, dd, 0.0, CReal(0.0) - a, 0);
    } else if (view == 0) {
        DrawFlangeSpliceDims(graph, 0.0);
        mani.SetCurLayer(CString("Text"));
        if (mode != 0)
            FlangeBoltNote(graph);
    } else if (view == 2) {
        FlangeBoltPitchDims(graph, H, right.Get(SEC_B1));
    }
}
