// The shear-plate joint on a pipe column: its elements, default forces and
// drawing.
#include "Link_BC_HP_J_P.h"

#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "PinnedTypes.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HP_J_P)

CLink_BC_HP_J_P::CLink_BC_HP_J_P()
{
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    WebBolts().ResizeInsPt(1);
    Plate().ResizeInsPt(1);
    PlateRect().ResizeInsPt(1);
    SetExtraEccentricity(0.0);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_ColumnAbove);
    Eles().Reset();
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HP_J_P& CLink_BC_HP_J_P::operator=(const CLink_BC_HP_J_P& other)
{
    CLinkBeamSecILinkBan::operator=(other);
    return *this;
}

CLink_BC_HP_J_P::~CLink_BC_HP_J_P() = default;

void CLink_BC_HP_J_P::SetDefaultForce()
{
    PinnedDefaultForce(*this);
}

void CLink_BC_HP_J_P::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    PinnedPipeColumnViews(left, front, below, extra);
}

void CLink_BC_HP_J_P::InitEles()
{
    CLinkBeamSecILinkBan::InitEles();
    Beam().SetBeamId(2);
    m_ColumnBelow.SetPlane(1);
    m_ColumnBelow.SetBeamId(1);
    m_ColumnAbove.SetPlane(1);
    m_ColumnAbove.SetBeamId(4);
    // The plate is fillet-welded to the pipe, whatever an older record
    // says: its leg limits take the pipe wall.
    WeldToWall(Plate(), m_ColumnBelow, m_ColumnBelow.Get(SEC_T));
}

void CLink_BC_HP_J_P::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    for (CLinkSecPipe* p : {&m_ColumnBelow, &m_ColumnAbove})
        for (CLine* l : {&p->Line1(), &p->Line2(), &p->Line3(), &p->Line4()})
            l->StPt().y = 0.0;
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->StPt().x = 0.0;
    m_ColumnBelow.InterSec(beam);
    m_ColumnAbove.InterSecUpColumn(beam);
    const CReal dir = BeamRunsPlusX() ? 1.0 : -1.0;

    // The beam ends the gap clear of the pipe's face.
    const CReal g = GetGap();
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(l->GetPtwithLen1(g));
    const CReal xe = beam.Line4().GetStPt().x;

    CLinkBanRect& rect = PlateRect();
    const CReal Lx = rect.GetLx(), Ly = rect.GetLy(), tp = rect.GetT();
    const CReal zc = BoltCentreZ();
    CPt3D& r = rect.GetInsPt(0);
    r.x = xe + dir * Lx / 2.0;
    r.y = CReal(0.0) - (beam.Get(SEC_TW) + tp) / 2.0;
    r.z = zc;

    // The plate runs on across the gap to the pipe's face.
    CLinkBan& plate = Plate();
    plate.SetSBan(rect.GetSBan());
    plate.SetXY(Lx + g, Ly);
    plate.GetInsPt(0) = CPt3D(r.x - dir * g / 2.0, r.y, zc);
    CPt3D& b = WebBolts().GetInsPt(0);
    b.x = r.x;
    b.z = r.z;
    // The plate's edge on the pipe.
    WeldEdgeToSupport(CLine(plate.Pt(0), plate.Pt(3)));
    beam.SetDefaultPts();
}

void CLink_BC_HP_J_P::DrawColumn(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view == 1)
        CLinkBeamSecI::DrawColumn(graph, mode, 1);
}

void CLink_BC_HP_J_P::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Beam"));
    if (view == 1)
        CLinkBeamSecILinkBan::DrawBeam(graph, mode, 1);
}

void CLink_BC_HP_J_P::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    CGMani& mani = *graph->GetMani();
    CLEleLayer layer(*graph, "Pannel");
    CLinkBeamSecILinkBan::DrawMain(graph, mode, 1);
    layer.Switch("Pannel");
    // The pipe's face beside the plate, on the beam's side; hidden where the
    // plate stands in front of it.
    const CReal x = (BeamRunsPlusX() ? 0.5 : -0.5) * m_ColumnBelow.Get(SEC_D).toD();
    const CReal h = Beam().Get(SEC_H) / 2.0;
    const CReal du = Beam().Getdu(PlateRect()), dd = Beam().Getdd(PlateRect());
    const CPt2D top(x, h - du), bottom(x, dd - h);
    mani.AddLine(CPt2D(x, h), top);
    mani.AddLine(CPt2D(x, CReal(0.0) - h), bottom);
    if (CGLine* l = mani.AddLine(top, bottom))
        l->SetLineType(2, 1);
}

void CLink_BC_HP_J_P::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Text"));
    const CReal du = Beam().Getdu(PlateRect()), dd = Beam().Getdd(PlateRect());
    if (mode != 0) {
        DrawPlateNotes(graph, du, dd);
        const CReal x = m_ColumnBelow.Get(SEC_D) / 2.0;
        DrawSupportWeldTag(graph, BeamRunsPlusX() ? x : CReal(0.0) - x);
    }
    DrawBoltGroupDims(graph, WebBolts(), PlateRect(), du, dd, GetGap(), GetExtraEccentricity(), 1);
}
