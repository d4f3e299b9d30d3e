// The all-welded beam splice: its elements, default forces and drawing.
#include "Link_BB_HH_SR_W.h"

#include "GMani.h"
#include "Graph.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_SR_W)

CLink_BB_HH_SR_W::CLink_BB_HH_SR_W()
{
    const CLine axis(-6000.0, 0.0, 0.0, 0.0);
    m_Right.SetLine(&axis);
    SetColumn(&m_Right);
    SetColumnName("右边梁：");
    Eles().AddEle(&m_Right);
    Eles().Reset();
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_SR_W& CLink_BB_HH_SR_W::operator=(const CLink_BB_HH_SR_W& other)
{
    CLinkBeamSecIWeld::operator=(other);
    return *this;
}

CLink_BB_HH_SR_W::~CLink_BB_HH_SR_W() = default;

void CLink_BB_HH_SR_W::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BB_HH_SR_W::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    // Each flange weld as thick as its own flange.
    beam.InterSecButt(TopButt(), BottomButt(), nullptr, nullptr);
    PlaceWebWeld(beam.Line2(), beam.Line3());
    beam.SetDefaultPts();
    m_Right.SetDefaultPts();
}

void CLink_BB_HH_SR_W::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 && view != 0)
        return;
    graph->GetMani()->SetCurLayer(CString("Beam"));
    // A copy drawn: the stored member keeps its outline.
    CLinkSecI left = m_Right;
    left.SetAxial(view == 1);
    const CLine axis(0.0, 0.0, (CReal(0.0) - m_Right.GetLength()).toD(), 0.0);
    left.SetLine(&axis);
    left.Cross(CReal(1.3) * Beam().Get(SEC_H));
    left.OutputGraph(graph, mode, view, false);
    left.GenBreakLine(graph, mode, view);
}

void CLink_BB_HH_SR_W::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecIWeld::DrawText(graph, mode, view);
    DrawWeldDims(graph, view);
}
