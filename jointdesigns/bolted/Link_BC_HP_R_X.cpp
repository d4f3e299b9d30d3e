// The cantilever-bolted joint on a pipe column: its elements, default forces
// and drawing.
#include "Link_BC_HP_R_X.h"

#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HP_R_X)

CLink_BC_HP_R_X::CLink_BC_HP_R_X()
{
    SetDefaultForce();
    AttachColumns(m_Lower, m_Upper, 0);
    Eles().AddEle(&m_Ring);
    Eles().AddEle(&SecPlate2());
    Eles().Reset();
    SecPlate1().SetExist(0);
    RibPlate().SetExist(0);
    m_Ring.ResizeInsPt(2);
    SetExtra(&m_Ring);
    FirstDesign();
}

CLink_BC_HP_R_X& CLink_BC_HP_R_X::operator=(const CLink_BC_HP_R_X& other)
{
    CLinkBeamSecIBolt::operator=(other);
    return *this;
}

CLink_BC_HP_R_X::~CLink_BC_HP_R_X() = default;

void CLink_BC_HP_R_X::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 40239.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HP_R_X::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = true;
    front = false;
    below = true;
    extra = false;
}

void CLink_BC_HP_R_X::InitEles()
{
    CLinkBeamSecIBolt::InitEles();
    m_Lower.SetPlane(1);
    m_Lower.SetBeamId(1);
    m_Upper.SetPlane(1);
    m_Upper.SetBeamId(4);
    SecPlate2().SetPlane(1);
    SecPlate2().SetBeamId(1);
    Beam().SetBeamId(2);
    m_Ring.SetSec(m_Lower.GetSec());
}

void CLink_BC_HP_R_X::Generate()
{
    InitEles();
    m_Ring.SetSec(m_Lower.GetFirstSec());
    CLinkSecI& beam = Beam();
    LinkRelayOutlines({&beam, &m_Lower, &m_Upper});
    for (CLinkSecPipe* c : {&m_Lower, &m_Upper})
        for (CLine* l : {&c->Line1(), &c->Line2(), &c->Line3(), &c->Line4()})
            l->SetStPt(CPt2D(l->GetStPt().x, 0.0));
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(CPt2D(0.0, l->GetStPt().y));
    m_Lower.InterSec(beam);
    m_Upper.InterSecUpColumn(beam);

    const CReal s = beam.Line().GetStPt().x < beam.Line().GetEdPt().x ? 1.0 : -1.0;
    // The stub is as long as the ring's first cantilever plate; a ring
    // without one keeps the stored length.
    const CReal L = m_Ring.GetXBanNum() > 0 ? m_Ring.GetL(0) : GetL();
    const CReal H = beam.Get(SEC_H), tw = beam.Get(SEC_TW), tr = m_Ring.GetT();
    m_Ring.GetInsPt(0).z = H / 2.0 - tr / 2.0;
    m_Ring.GetInsPt(1).z = CReal(0.0) - (H / 2.0 - tr / 2.0);
    CLinkBanSec& stubWeb = SecPlate2();
    stubWeb.SetXY(L, H - 2.0 * tr);
    stubWeb.SetSBan(tw, beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>());
    const CReal X0 = beam.Line1().GetStPt().x;
    stubWeb.GetInsPt(0).x = X0 + s * L / 2.0;
    // The ring's cantilever plates are the stub's flanges.
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(l->GetPtwithLen1(L));
    PlaceSplice(X0 + s * L, CReal(0.0) - H / 2.0 + tr / 2.0, tr, stubWeb.GetT());
    beam.SetDefaultPts();
    SetL(L);
}

void CLink_BC_HP_R_X::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    const CReal p = DrawScale(graph), D = m_Lower.Get(SEC_D);
    CLinkSecI& beam = Beam();
    if (view == 1) {
        beam.Cross(D / 2.0 + GetL() + GetGap() + WebLayout().GetLx() + 25.0 * p);
        beam.OutputGraph(graph, mode, 1, false);
        DrawBeamEnd(graph, 0.0);
    } else if (view == 0) {
        beam.Cross(D / 2.0 + GetL() + GetGap() + FlangeLayout().GetLx() + 25.0 * p);
        beam.OutputGraph(graph, mode, 0, false);
    }
}

void CLink_BC_HP_R_X::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    const CReal D = m_Lower.Get(SEC_D), L = GetL(), a = GetGap(), C = m_Ring.GetC();
    const CReal H = Beam().Get(SEC_H), tf1 = Beam().Get(SEC_TF1), tf2 = Beam().Get(SEC_TF2);
    auto hidden = [&](const CLine& l) {
        if (CGLine* g = mani.AddLine(l))
            g->SetLineType(2, 1);
    };
    if (view == 1) {
        CLinkBeamSecIBolt::DrawMain(graph, mode, 1);
        // The ring and its cantilever plate at each flange, open towards the
        // splice.
        const CLine top(CReal(0.0) - D / 2.0 - C, H / 2.0, D / 2.0 + L, H / 2.0);
        const CLine bottom = top.Parallel(CReal(0.0) - (H - tf2));
        const std::pair<CLine, CReal> plates[2] = {{top, tf1}, {bottom, tf2}};
        for (const auto& [outer, t] : plates) {
            const CLine inner = outer.Parallel(CReal(0.0) - t);
            mani.AddLine(outer);
            mani.AddLine(inner);
            mani.AddLine(outer.GetStPt(), inner.GetStPt());
        }
    } else if (view == 0) {
        m_Ring.OutputGraph(graph, mode, 0, true);
        UpperPlate().OutputGraphRect(graph, mode, 0, false);
        FlangeBolts().OutputGraph(graph, mode, 0, false);
        LowerPlate().OutputGraphRect(graph, mode, 0, true);
        FlangeLayout().OutputGraph(graph, mode, 0, false);
        const CReal B1 = Beam().Get(SEC_B1), ts = SecPlate2().GetT() / 2.0;
        const CLine axis(D / 2.0, 0.0, D / 2.0 + L, 0.0);
        CLine left, right;
        axis.Parallel2(B1 / 2.0, left, right);
        const CLine end(left.GetEdPt(), right.GetEdPt());
        hidden(end);
        hidden(CLine(end.GetStPt().x + a, end.GetStPt().y, end.GetEdPt().x + a, end.GetEdPt().y));
        hidden(axis.Parallel(ts));
        hidden(axis.Parallel(CReal(0.0) - ts));
        const CReal xc = D / 2.0 + L + a / 2.0, Lp = WebPlate().GetLx(), tp = WebPlate().GetT();
        for (double side : {1.0, -1.0}) {
            const CReal y0 = side * ts, y1 = side * (ts + tp);
            hidden(CLine(xc - Lp / 2.0, y1, xc + Lp / 2.0, y1));
            hidden(CLine(xc - Lp / 2.0, y0, xc - Lp / 2.0, y1));
            hidden(CLine(xc + Lp / 2.0, y0, xc + Lp / 2.0, y1));
        }
    }
}

void CLink_BC_HP_R_X::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecIBolt::DrawText(graph, mode, view);
    if (view != 0)
        return;
    m_Ring.GenDim(graph, 0, 0, true);
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    const CReal D = m_Lower.Get(SEC_D);
    const CString desc = m_Lower.GetSec() ? m_Lower.GetSec()->GetDesc() : CString();
    mani.Add(CGLLStr(desc, CPt2D(0.25 * D, 0.433 * D), 1.0471975511965665, 15.0, false));
}
