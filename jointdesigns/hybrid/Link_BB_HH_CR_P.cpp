// The rigid lap by a connecting plate: its elements and drawing.
#include "Link_BB_HH_CR_P.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_CR_P)

CLink_BB_HH_CR_P::CLink_BB_HH_CR_P() : CLinkBeamSecILap(true)
{
    WebBolts().ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CR_P& CLink_BB_HH_CR_P::operator=(const CLink_BB_HH_CR_P& other)
{
    CLinkBeamSecILap::operator=(other);
    return *this;
}

CLink_BB_HH_CR_P::~CLink_BB_HH_CR_P() = default;

void CLink_BB_HH_CR_P::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const bool deeper = LayLap(beam.Get(SEC_B1));
    const CReal BM = MainBeam().Get(SEC_B1), TwS = beam.Get(SEC_TW), C2 = GetC2();
    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    plate.SetSBan(rect.GetT(), rect.GetMat());
    const CReal Lx = rect.GetLx(), ge = WeldEnd43().m_E0, tp = plate.GetT();
    plate.SetXY(CReal(2.0) * Lx + C2 + ge, rect.GetLy());
    CBoltGroupRect& bolts = WebBolts();
    const CReal zb = BoltCentreZ();
    plate.ResizeInsPt(1);
    plate.GetInsPt(0) = CPt3D(BM / 2.0 - C2 + (C2 + ge) / 2.0, CReal(0.0) - (tp + TwS) / 2.0, zb);
    const CReal x0 = BM / 2.0 - C2 - Lx / 2.0;
    bolts.ResizeInsPt(2);
    bolts.GetInsPt(0) = CPt3D(x0, 0.0, zb);
    bolts.GetInsPt(1) = CPt3D(x0 + C2 + ge + Lx, 0.0, zb);
    rect.ResizeInsPt(1);
    rect.GetInsPt(0) = bolts.GetInsPt(1);
    LayLapFlangeButts(deeper);
}

void CLink_BB_HH_CR_P::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebBolts().OutputGraph(graph, mode, view, false);
    WebPlate().OutputGraph(graph, mode, view, false);
    DrawLapEdges(mani, graph, mode, view, true);
    DrawLappedWeb(mani);
    WebPlateRect().OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CR_P::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    const CReal u = TextUnit(*graph);
    mani.SetCurLayer(CString("Text"));
    CWeldEnd43& end = WeldEnd43();
    if (mode != 0) {
        LabelFarUpper(mani, u);
        const CLinkBanRect& near = NearUpper();
        const CPt3D& nu = near.GetInsPt(0);
        AddMarkAbove(mani, graph, near.GetNo(), CPt2D(nu.x - near.GetLx() / 2.0 + u, nu.z + near.GetLy() / 2.0 - u),
                     MainBeam().Get(SEC_H) / 2.0, true);
        const CLinkBanRect& rect = WebPlateRect();
        CPt2D c = rect.GetPt(CPt2D(rect.GetLx() / 2.0, rect.GetLy() / 2.0), 1, 0);
        ChainedMark(*graph, WebPlate().GetNo(), CPt2D(c.x - u, c.y - u), ChainTop(rect, end.m_Du));
        LabelLowerPlates(mani, u);
        AddBoltNoteBelow(mani, graph, 2, CReal(0.0) - MainBeam().Get(SEC_H) / 2.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), end.m_Du, end.m_Dl, end.m_E0, GetArmLength(), 0);
    DrawLapDims(graph, GetC1(), GetC2(), true);
}
