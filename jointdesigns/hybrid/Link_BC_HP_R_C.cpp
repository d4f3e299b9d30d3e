// The hybrid joint on a pipe column: its elements, the stub at the column
// face and the drawing.
#include "Link_BC_HP_R_C.h"

#include <cmath>

#include "GBlock.h"
#include "GCircle.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "SecBase.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BC_HP_R_C)

namespace {

// The circled section mark "1" under the below view on the drawing page, as
// large as the callout "1" in the side view that it answers (4 text units
// of the drawing, as that callout measures them), its top six units below
// the view's outline, clear of the notes under it.
void MarkBelowView(const CPtr<CGraph>& graph)
{
    const CGBlock* below = graph->GetBlockByName(CString("Below"));
    if (!below)
        return;
    const CReal u = CLinkBase::TextUnit(*graph);
    CGMani& mani = *graph->GetMani();
    CLayer* const layer = mani.GetCurLayer();
    mani.SetCurLayer(CString("Text"));
    const CRt2D r = below->GetRt2D();
    const CPt2D c((r.left + r.right) / 2.0, r.bottom - 10.0 * u);
    mani.AddCircle(c, 4.0 * u);
    const int align = CGEnv::Inst().SetTextAlign(14);
    mani.Add(CText(CPt2D(c.x, c.y - 1.6 * u), CString("1"), 0.0));
    CGEnv::Inst().SetTextAlign(align);
    mani.SetCurLayer(layer);
}

} // namespace

CLink_BC_HP_R_C::CLink_BC_HP_R_C()
{
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    SetWeldEnd(&m_WeldEnd);
    SetRing(&m_Ring);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_Ring);
    Eles().AddEle(&m_ArmWeb);
    Eles().Reset();
    for (CLEle* e : std::initializer_list<CLEle*>{&m_Ring, &WebBolts(), &WebPlate(), &WebPlateRect()})
        e->ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HP_R_C& CLink_BC_HP_R_C::operator=(const CLink_BC_HP_R_C& other)
{
    CLinkBeamSecICompositXuan::operator=(other);
    // The copied ring fits the copied pipe.
    m_Ring.SetSec(m_ColumnBelow.GetSec());
    return *this;
}

CLink_BC_HP_R_C::~CLink_BC_HP_R_C() = default;

void CLink_BC_HP_R_C::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    m_ColumnBelow.SetPlane(1);
    m_ColumnBelow.SetBeamId(1);
    m_ColumnAbove.SetPlane(1);
    m_ColumnAbove.SetBeamId(4);
    Beam().SetBeamId(2);
    m_ArmWeb.SetPlane(1);
    m_ArmWeb.SetBeamId(1);
    // The ring fits the pipe (and cannot be stored without its section).
    m_Ring.SetSec(m_ColumnBelow.GetSec());
}

void CLink_BC_HP_R_C::Generate()
{
    InitEles();
    LayPipeStub(m_ColumnBelow, m_ColumnAbove, m_Ring, &m_ArmWeb, m_WeldEnd, true);
}

void CLink_BC_HP_R_C::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1)
        CLinkBeamSecICompositXuan::DrawColumn(graph, mode, 1);
}

bool CLink_BC_HP_R_C::StubAtFace(SStubAtFace& stub)
{
    stub.web = &m_ArmWeb;
    stub.tw = m_ArmWeb.GetT();
    stub.hw = m_ArmWeb.GetLy();
    return true;
}

void CLink_BC_HP_R_C::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawPipeStub(graph, mode, view, m_ColumnBelow, m_Ring, &m_ArmWeb, m_WeldEnd);
}

void CLink_BC_HP_R_C::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    const CReal k = TextUnit(*graph);
    const CReal D = m_ColumnBelow.Get(SEC_D), H = Beam().Get(SEC_H), L = GetArmLength();
    if (view != 1) {
        DrawPipeNotes(graph, mode, view, m_ColumnBelow, m_Ring);
        if (mode == 3)
            MarkBelowView(graph);
        return;
    }
    mani.SetCurLayer(CString("Text"));
    const CReal E1 = m_WeldEnd.m_Du;
    if (mode != 0) {
        const CLinkBanRect& rect = WebPlateRect();
        const CPt2D P = rect.GetPt(CPt2D(rect.GetLx() / 2.0, rect.GetLy() / 2.0), 1, 1);
        ChainedMark(*graph, WebPlate().GetNo(), CPt2D(P.x - k, P.y - k), ChainTop(rect, E1));
        AddMarkBelow(mani, graph, m_ArmWeb.GetNo(), CPt2D(D / 2.0 + L / 6.0, CReal(0.0) - H / 3.0),
                     CReal(0.0) - H / 2.0);
        mani.Add(CGLC(CString("1"), CPt2D(0.0, H / 2.0), PI / 3.0, H / 3.0 / k, 4.0));
        AddBoltNote(mani, 1, 1, true, 4.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), E1, m_WeldEnd.m_Dl, m_WeldEnd.m_E0, L, 0);
}
