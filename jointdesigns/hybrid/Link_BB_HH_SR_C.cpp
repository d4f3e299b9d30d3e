// The hybrid beam splice: its elements, design and drawing.
#include "Link_BB_HH_SR_C.h"

#include <cmath>

#include "BreakLine.h"
#include "GBlock.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_SR_C)

namespace {

void StartAt(CLinkSecI& beam, const CReal& x)
{
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()}) {
        CPt2D p = l->GetStPt();
        p.x = x;
        l->SetStPt(p);
    }
}

} // namespace

CLink_BB_HH_SR_C::CLink_BB_HH_SR_C()
{
    const CLine left(0.0, 0.0, -6000.0, 0.0);
    m_LeftBeam.SetAxial(true);
    m_LeftBeam.SetLine(&left);
    SetColumn(&m_LeftBeam);
    SetColumnName("左边梁");
    SetWeldEnd(&m_WeldEnd);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_LeftBeam);
    Eles().Reset();
    WebBolts().ResizeInsPt(2);
    WebPlate().ResizeInsPt(2);
    SetArmLength(0.0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_SR_C& CLink_BB_HH_SR_C::operator=(const CLink_BB_HH_SR_C& other)
{
    CLinkBeamSecICompositXuan::operator=(other);
    return *this;
}

CLink_BB_HH_SR_C::~CLink_BB_HH_SR_C() = default;

void CLink_BB_HH_SR_C::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(1);
    m_LeftBeam.SetPlane(1);
    m_LeftBeam.SetBeamId(2);
    WebPlate().SetPlane(1);
    WebPlate().SetBeamId(0);
}

void CLink_BB_HH_SR_C::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal tw = beam.Get(SEC_TW);
    m_WeldEnd.m_T1 = beam.Get(SEC_TF1);
    m_WeldEnd.m_T2 = beam.Get(SEC_TF2);
    m_WeldEnd.m_H = beam.Get(SEC_H);
    const CReal gw = m_WeldEnd.m_E0;
    StartAt(beam, gw / 2.0);
    StartAt(m_LeftBeam, CReal(0.0) - gw / 2.0);

    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    plate.SetSBan(rect.GetT(), rect.GetMat());
    const CReal tp = plate.GetT(), Lx = rect.GetLx(), Ly = rect.GetLy();
    plate.SetXY(CReal(2.0) * Lx + gw, Ly);
    CBoltGroupRect& bolts = WebBolts();
    const CReal z = BoltCentreZ();
    plate.ResizeInsPt(2);
    plate.GetInsPt(0) = CPt3D(0.0, CReal(0.0) - (tp + tw) / 2.0, z);
    plate.GetInsPt(1) = CPt3D(0.0, (tp + tw) / 2.0, z);
    // Each pattern at the centre of its plate half, so that the bolts
    // nearest the splice keep the edge distance the group is checked for.
    const CReal xc = (Lx + gw) / 2.0;
    bolts.ResizeInsPt(2);
    bolts.GetInsPt(0) = CPt3D(CReal(0.0) - xc, 0.0, z);
    bolts.GetInsPt(1) = CPt3D(xc, 0.0, z);
    rect.ResizeInsPt(1);
    rect.GetInsPt(0) = CPt3D(xc, 0.0, z);

    LayFlangeButts();
    beam.SetDefaultPts();
    m_LeftBeam.SetDefaultPts();
}

bool CLink_BB_HH_SR_C::SizeElements()
{
    const bool designed = CLinkBeamSecICompositXuan::SizeElements();
    // The step sizes the web alone: the flanges' butt welds carry the
    // moment whatever it chooses, and only the full check reads them.
    const CResultInfos rows = Results();
    const bool passes = DesignPassesCheck(designed);
    ClearResults();
    for (const CResultInfo& r : rows)
        AddResult(r);
    return designed && passes;
}

void CLink_BB_HH_SR_C::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Beam"));
    if (view != 1)
        return;
    // As the other hybrid joints: 25 text units of the drawing past the
    // plate, on the drawing's copy of the detail.
    CWeldEnd45 end = m_WeldEnd;
    PrepareWeldMarks(graph, end);
    const CReal length = end.m_E0 / 2.0 + WebPlateRect().GetLx() + 25.0 * TextUnit(*graph);
    end.m_LB = length;
    end.m_B1 = length;
    CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock(CString("BeamEnd"), 0.0, 0.0, 0.0, 1.0, 1.0)));
    if (!block)
        return;
    CGBlock* previous = mani.SetCurBlock(block);
    end.OutputGraph(graph, mode, 1, false, true);
    CPt2D p1, p2;
    end.GetLeftBreakPt(p1, p2);
    mani.Add(CBreakLine(p1, p2));
    // The detail draws the beams from their bottom face up: the block goes
    // down by half the depth onto the beams' axis, its break lines with it.
    block->MoveXY(0.0, CReal(0.0) - Beam().Get(SEC_H) / 2.0);
    mani.SetCurBlock(previous);
}

void CLink_BB_HH_SR_C::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    const CGBlock* block = mani.GetCurBlock();
    const CReal u = (block ? block->GetDrawProp() : CReal(1.0)) * graph->GetMinTextProp();
    mani.SetCurLayer(CString("Text"));
    if (mode != 0) {
        CLinkBan& plate = WebPlate();
        if (plate.GetPtNum() > 2) {
            const CPt2D P = plate.Pt(2);
            ChainedMark(*graph, plate.GetNo(), CPt2D(P.x - u, P.y - u), ChainTop(WebPlateRect(), m_WeldEnd.m_Du));
        }
        AddBoltNote(mani, 1, 1, false, 5.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), m_WeldEnd.m_Du, m_WeldEnd.m_Dl, 0.0,
                      CReal(0.0) - m_WeldEnd.m_E0, 0);
}
