// The hybrid joints on a through H or box column: their elements, the
// stiffeners' width, the design, the check and the drawing.
#include "Link_BC_HH_SR_C.h"

#include <cmath>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "SecData.h"
#include "WeldEndTag.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_C)
QD_IMPLEMENT_LINK(CLink_BC_HX_R_C)

CLink_BC_HH_SR_C::CLink_BC_HH_SR_C() : CLink_BC_HH_SR_C(true) {}

CLink_BC_HH_SR_C::CLink_BC_HH_SR_C(bool design)
{
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    SetWeldEnd(&m_WeldEnd);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_Stiffeners);
    Eles().Reset();
    m_Stiffeners.ResizePt(4);
    m_Stiffeners.ResizeInsPt(4);
    SetDefaultForce();
    if (design)
        FirstDesign();
}

CLink_BC_HH_SR_C& CLink_BC_HH_SR_C::operator=(const CLink_BC_HH_SR_C& other)
{
    CLinkBeamSecIComposit::operator=(other);
    return *this;
}

CLink_BC_HH_SR_C::~CLink_BC_HH_SR_C() = default;

void CLink_BC_HH_SR_C::InitEles()
{
    CLinkBeamSecIComposit::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(2);
    m_ColumnBelow.SetPlane(1);
    m_ColumnBelow.SetBeamId(1);
    m_ColumnAbove.SetPlane(1);
    m_ColumnAbove.SetBeamId(4);
    m_Stiffeners.SetPlane(1);
    m_Stiffeners.SetBeamId(1);
}

void CLink_BC_HH_SR_C::Generate()
{
    InitEles();
    GenerateOn(m_ColumnBelow);
    StiffenH(m_Stiffeners, m_ColumnBelow);
    Beam().SetDefaultPts();
    m_ColumnBelow.SetDefaultPts();
    m_ColumnAbove.SetDefaultPts();
}

void CLink_BC_HH_SR_C::GenerateOn(CLinkSecI& column)
{
    CLinkSecI& beam = Beam();
    m_WeldEnd.m_T1 = beam.Get(SEC_TF1);
    m_WeldEnd.m_T2 = beam.Get(SEC_TF2);
    m_WeldEnd.m_H = beam.Get(SEC_H);
    m_WeldEnd.m_Theta = beam.Line().GetAngle();
    column.InterSec(beam);
    LayWebPlate();
    LayFlangeButts();
}

void CLink_BC_HH_SR_C::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecIComposit::DrawMain(graph, mode, view);
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    const bool notI = !GetColumn() || GetColumn()->GetType() != CString("LEle.LinkSec.I");
    DrawStiffeners(graph, m_Stiffeners, view, StiffenerWidth(), notI);
}

void CLink_BC_HH_SR_C::DrawText(const CPtr<CGraph>& graph, int mode, int /*view*/)
{
    CGMani& mani = *graph->GetMani();
    const CGBlock* block = mani.GetCurBlock();
    const CReal s = (block ? block->GetDrawProp() : CReal(1.0)) * graph->GetMinTextProp();
    mani.SetCurLayer(CString("Text"));
    if (GetColumnFlag() != 0)
        mani.Add(CGLLStr(StiffenersLabelOf(m_Stiffeners, StiffenerWidth()), m_Stiffeners.GetCenter(),
                         -110.0 * PI / 180.0, 15.0));
    if (mode != 0) {
        CLinkBan& plate = WebPlate();
        if (plate.GetPtNum() > 2) {
            const CPt2D P = plate.Pt(2);
            ChainedMark(*graph, plate.GetNo(), CPt2D(P.x - s, P.y - s), ChainTop(WebPlateRect(), m_WeldEnd.m_Du));
        }
        const CReal hc = GetColumn() ? GetColumn()->Get(SEC_H) : CReal(0.0);
        const CPt2D A(hc / 2.0, 0.0);
        const CPt2D knee = A.GetPt(120.0 * PI / 180.0, Beam().Get(SEC_H) / 4.0 / std::sin(60.0 * PI / 180.0));
        mani.Add(CWeldFilletEndTag(A, knee, WebWeld().GetH(), false, 1, 0, false, 0));
        AddBoltNote(mani, 1, 1, false, 5.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), m_WeldEnd.m_Du, m_WeldEnd.m_Dl, m_WeldEnd.m_E0, 0.0, 0);
}

int CLink_BC_HH_SR_C::RunCheck()
{
    const int r = CLinkBeamSecIComposit::RunCheck();
    return CheckStiffenersOf(m_Stiffeners, StiffenerWidth()) ? r : 0;
}

bool CLink_BC_HH_SR_C::SizeElements()
{
    // A joint whose connection failed is rolled back whole: its stiffeners
    // wait.
    return CLinkBeamSecIComposit::SizeElements() && DesignStiffenersOf(m_Stiffeners, StiffenerWidth());
}

CLink_BC_HX_R_C::CLink_BC_HX_R_C() : CLink_BC_HH_SR_C(true)
{
    StandOnColumns(m_BoxBelow, m_BoxAbove);
    Eles().AddEle(&m_BoxBelow);
    Eles().AddEle(&m_BoxAbove);
    // The stiffener element stands a second time in the stored list.
    Eles().AddEle(&Stiffeners());
    Eles().Reset();
    ColumnBelow().SetExist(0);
    ColumnAbove().SetExist(0);
    Stiffeners().ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HX_R_C& CLink_BC_HX_R_C::operator=(const CLink_BC_HX_R_C& other)
{
    CLink_BC_HH_SR_C::operator=(other);
    return *this;
}

CLink_BC_HX_R_C::~CLink_BC_HX_R_C() = default;

void CLink_BC_HX_R_C::InitEles()
{
    CLink_BC_HH_SR_C::InitEles();
    m_BoxBelow.SetPlane(1);
    m_BoxBelow.SetBeamId(1);
    m_BoxAbove.SetPlane(1);
    m_BoxAbove.SetBeamId(4);
}

void CLink_BC_HX_R_C::Generate()
{
    InitEles();
    BoxWallsAcrossBeam(m_BoxBelow);
    GenerateOn(m_BoxBelow);
    // The diaphragms span the box inside, one at each beam flange.
    StiffenBox(Stiffeners(), m_BoxBelow, StiffenerWidth());
    Beam().SetDefaultPts();
    m_BoxBelow.SetDefaultPts();
    m_BoxAbove.SetDefaultPts();
}

CReal CLink_BC_HX_R_C::StiffenerWidth() const
{
    return BoxDiaphragmWidth(m_BoxBelow);
}
