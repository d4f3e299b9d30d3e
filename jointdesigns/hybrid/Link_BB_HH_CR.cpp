// The rigid laps by stiffening plate and by web: their elements and
// drawings.
#include "Link_BB_HH_CR.h"

#include <cmath>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_CR_R)
QD_IMPLEMENT_LINK(CLink_BB_HH_CR_W)

CLink_BB_HH_CR_R::CLink_BB_HH_CR_R() : CLinkBeamSecILap(false)
{
    WebBolts().ResizeInsPt(1);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CR_R& CLink_BB_HH_CR_R::operator=(const CLink_BB_HH_CR_R& other)
{
    CLinkBeamSecILap::operator=(other);
    return *this;
}

CLink_BB_HH_CR_R::~CLink_BB_HH_CR_R() = default;

void CLink_BB_HH_CR_R::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const bool deeper = LayLap(beam.Get(SEC_B2));
    const CReal TwS = beam.Get(SEC_TW), TwM = MainBeam().Get(SEC_TW);
    const CReal s = beam.RunsTowardsPlusX() ? 1.0 : -1.0;
    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    plate.SetSBan(rect.GetT(), rect.GetMat());
    const CReal Lx = rect.GetLx(), Ly = rect.GetLy(), ge = WeldEnd43().m_E0, tp = plate.GetT();
    plate.ResizeInsPt(1);
    const CPt2D P = beam.InterSecWebBanLL(plate, MainBeam(), Ly, Lx + ge, GetC2(), true);
    const CReal y = CReal(0.0) - (tp + TwS) / 2.0, zb = BoltCentreZ();
    plate.GetInsPt(0).y = y;
    // The pattern in the middle of the tongue's part over the secondary web.
    CBoltGroupRect& bolts = WebBolts();
    bolts.ResizeInsPt(1);
    bolts.GetInsPt(0) = CPt3D(CReal(2.0) * P.x - s * (Lx / 2.0 + TwM / 2.0), y, zb);
    rect.ResizeInsPt(1);
    rect.GetInsPt(0) = bolts.GetInsPt(0);
    // The outline again at the plate's final height.
    plate.GetInsPt(0).z = zb;
    beam.InterSecWebBanLL(plate, MainBeam(), Ly, Lx + ge, GetC2(), true);
    LayLapFlangeButts(deeper);
}

void CLink_BB_HH_CR_R::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebBolts().OutputGraph(graph, mode, view, false);
    DrawLapEdges(mani, graph, mode, view, false);
    // The stiffening plate's free edges; the beam draws those along the main
    // beam's web and flanges.
    WebPlate().OutputGraphPart(graph, mode, view, -1, 4, false);
    WebPlateRect().OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CR_R::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    const CReal u = TextUnit(*graph);
    mani.SetCurLayer(CString("Text"));
    CWeldEnd43& end = WeldEnd43();
    if (mode != 0) {
        const CLinkBanRect& rect = WebPlateRect();
        const CPt2D c = rect.GetPt(CPt2D(rect.GetLx() / 2.0, rect.GetLy() / 2.0), 1, 0);
        ChainedMark(*graph, WebPlate().GetNo(), CPt2D(c.x - u, c.y - u), ChainTop(rect, end.m_Du));
        LabelFarUpper(mani, u);
        LabelLowerPlates(mani, u);
        AddBoltNoteBelow(mani, graph, 1, CReal(0.0) - MainBeam().Get(SEC_H) / 2.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), end.m_Du, end.m_Dl, end.m_E0, GetArmLength(), 0);
    DrawLapDims(graph, GetC1(), GetC2(), true);
}

CLink_BB_HH_CR_W::CLink_BB_HH_CR_W() : CLinkBeamSecILap(true)
{
    WebPlate().SetExist(0);
    WebBolts().ResizeInsPt(1);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_CR_W& CLink_BB_HH_CR_W::operator=(const CLink_BB_HH_CR_W& other)
{
    CLinkBeamSecILap::operator=(other);
    return *this;
}

CLink_BB_HH_CR_W::~CLink_BB_HH_CR_W() = default;

void CLink_BB_HH_CR_W::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const bool deeper = LayLap(beam.Get(SEC_B1));
    const CReal BM = MainBeam().Get(SEC_B1);
    CLinkBanRect& rect = WebPlateRect();
    // The pattern in the middle of the web's lap on the near stiffener.
    CBoltGroupRect& bolts = WebBolts();
    bolts.ResizeInsPt(1);
    bolts.GetInsPt(0) = NearUpper().GetInsPt(0);
    bolts.GetInsPt(0).x = BM / 2.0 - GetC2() - rect.GetLx() / 2.0;
    bolts.GetInsPt(0).z = BoltCentreZ();
    rect.ResizeInsPt(1);
    rect.GetInsPt(0) = bolts.GetInsPt(0);
    LayLapFlangeButts(deeper);
}

void CLink_BB_HH_CR_W::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebBolts().OutputGraph(graph, mode, view, false);
    DrawLapEdges(mani, graph, mode, view, true);
    DrawLappedWeb(mani);
    WebPlateRect().OutputGraph(graph, mode, view, false);
}

void CLink_BB_HH_CR_W::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    const CReal u = TextUnit(*graph);
    mani.SetCurLayer(CString("Text"));
    const CWeldEnd43& end = WeldEnd43();
    if (mode != 0) {
        LabelFarUpper(mani, u);
        const CLinkBanRect& near = NearUpper();
        const CPt3D& nu = near.GetInsPt(0);
        const CReal w = near.GetLx(), h = near.GetLy();
        // Up past the chains from the plate's upper corner, its shelf
        // turned back over the main beam: below, the bolt note's leader
        // runs down past the chains. Led clear of the flange welds' mark,
        // whose arrows come down over the main beam.
        const CReal t = TextUnit(*graph);
        ChainedMark(*graph, near.GetNo(), CPt2D(nu.x + w / 2.0 - t, nu.z + h / 2.0 - t),
                    ChainTop(WebPlateRect(), end.m_Du), false, true, true);
        LabelLowerPlates(mani, u);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), end.m_Du, end.m_Dl, 0.0, GetArmLength(), 0);
    // Below, on its own line: above, the near stiffener's mark goes up.
    DrawLapDims(graph, GetC1(), GetC2(), true);
    // The bolt note's leader runs down past the chain's texts, led clear of
    // the one a short edge moves out beside the plate.
    if (mode != 0) {
        mani.SetCurLayer(CString("Text"));
        AddBoltNoteBelow(mani, graph, 1, CReal(0.0) - MainBeam().Get(SEC_H) / 2.0, true);
    }
}
