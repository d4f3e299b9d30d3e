// The shear-plate joints on an H column's flange and web: their elements,
// bolt lever, plate sections (net section GB 50017-2003 4.1.1) and drawing.
#include "Link_BC_HH_SJ_P.h"

#include <cmath>

#include "GMani.h"
#include "Graph.h"
#include "PinnedTypes.h"
#include "SecData.h"
#include "WeldEndTag.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SJ_P)
QD_IMPLEMENT_LINK(CLink_BC_HH_WJ_P)

CLink_BC_HH_SJ_P::CLink_BC_HH_SJ_P()
{
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_ColumnBelow);
    Eles().Reset();
    PlateRect().SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SJ_P& CLink_BC_HH_SJ_P::operator=(const CLink_BC_HH_SJ_P& other)
{
    CLinkBeamSecILinkBan::operator=(other);
    return *this;
}

CLink_BC_HH_SJ_P::~CLink_BC_HH_SJ_P() = default;

void CLink_BC_HH_SJ_P::SetDefaultForce()
{
    PinnedDefaultForce(*this);
}

void CLink_BC_HH_SJ_P::InitEles()
{
    CLinkBeamSecILinkBan::InitEles();
    Beam().SetBeamId(2);
    m_ColumnAbove.SetPlane(1);
    m_ColumnAbove.SetBeamId(4);
    m_ColumnBelow.SetPlane(1);
    m_ColumnBelow.SetBeamId(1);
    // The plate's weld joins it to the column flange: its leg limits take
    // both plates. The flange plate follows the column section, which may
    // just have taken the beam's sizes.
    if (GetColumn() == &m_ColumnBelow && m_ColumnBelow.IsExist() && WebWeld().IsExist()) {
        const CPtr<CMatSteel> steel =
            m_ColumnBelow.GetSec() ? CPtr<CMatSteel>(m_ColumnBelow.GetSec()->GetMat()) : CPtr<CMatSteel>();
        m_ColumnBelow.LinkBan1().SetSBan(m_ColumnBelow.Get(SEC_TF1), steel);
        WebWeld().SetLinkBan2(&m_ColumnBelow.LinkBan1());
    }
}

void CLink_BC_HH_SJ_P::Generate()
{
    InitEles();
    GenerateOn(m_ColumnBelow);
    m_ColumnBelow.SetDefaultPts();
    m_ColumnAbove.SetDefaultPts();
}

void CLink_BC_HH_SJ_P::GenerateOn(CLinkSecI& column)
{
    CLinkSecI& beam = Beam();
    column.InterSec(beam);
    StartAtBeamAxis(column);
    EndBeamAtGap(column);
    const CReal Rw = beam.Get(SEC_RW);
    const CPt2D c = beam.InterSecWebBan(Plate(), PlateRect().GetLy(), PlateRect().GetLx(), Rw, Rw, 0.0);
    PlaceOnWeb(c);
    PlateToSupport();
    beam.SetDefaultPts();
}

void CLink_BC_HH_SJ_P::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecILinkBan::DrawText(graph, mode, view);
    if (mode == 0 || view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Text"));
    // At the face of the column the plate is welded to.
    const CReal hc = GetColumn() ? GetColumn()->Get(SEC_H) : CReal(0.0);
    DrawSupportWeldTag(graph, hc / 2.0);
}

CLink_BC_HH_WJ_P::CLink_BC_HH_WJ_P()
{
    m_ColumnBelow.SetAxial(false);
    m_ColumnAbove.SetAxial(false);
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_Stiffeners);
    Eles().Reset();
    m_Stiffeners.ResizeInsPt(4);
    PlateRect().SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_WJ_P& CLink_BC_HH_WJ_P::operator=(const CLink_BC_HH_WJ_P& other)
{
    CLinkBeamSecILinkBan::operator=(other);
    return *this;
}

CLink_BC_HH_WJ_P::~CLink_BC_HH_WJ_P() = default;

void CLink_BC_HH_WJ_P::SetDefaultForce()
{
    PinnedDefaultForce(*this);
}

void CLink_BC_HH_WJ_P::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    LinkWeakAxisViews(left, front, below, extra);
}

void CLink_BC_HH_WJ_P::InitEles()
{
    CLinkBeamSecILinkBan::InitEles();
    Beam().SetBeamId(2);
    m_ColumnAbove.SetPlane(2);
    m_ColumnAbove.SetBeamId(4);
    m_ColumnBelow.SetPlane(2);
    m_ColumnBelow.SetBeamId(1);
    m_Stiffeners.SetPlane(0);
    m_Stiffeners.SetBeamId(1);
    // The plate is fillet-welded to the column web on both faces, whatever
    // an older record says: its leg limits take the web.
    WeldToWall(Plate(), m_ColumnBelow, m_ColumnBelow.Get(SEC_TW));
}

CReal CLink_BC_HH_WJ_P::FlangeOutstand() const
{
    return (m_ColumnBelow.Get(SEC_B1) - m_ColumnBelow.Get(SEC_TW)) / 2.0;
}

CReal CLink_BC_HH_WJ_P::BoltLever(const CReal& Lx) const
{
    return CLinkBeamSecILinkBan::BoltLever(Lx) + FlangeOutstand();
}

CString CLink_BC_HH_WJ_P::BoltLeverText(const CReal& Lx, const CReal& e) const
{
    CString text;
    text.Format("%g+%g/2+%g=%g", GetGap().toD(), Lx.toD(), (GetExtraEccentricity() + FlangeOutstand()).toD(), e.toD());
    return text;
}

std::vector<CLinkBeamSecILinkBan::SPlateSection> CLink_BC_HH_WJ_P::PlateSections() const
{
    // The weld's section at the column web takes the bolts' whole
    // eccentricity; the bolted part's section at the flange tips the part
    // beyond them.
    std::vector<SPlateSection> sections = CLinkBeamSecILinkBan::PlateSections();
    // Through the bolt holes: the net section (GB 50017-2003 4.1.1).
    sections.push_back(BoltLineSection(CLinkBeamSecILinkBan::BoltLever(PlateRect().GetLx()), "连接板螺栓区截面"));
    return sections;
}

void CLink_BC_HH_WJ_P::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecILinkBan::DrawText(graph, mode, view);
    if (mode == 0 || view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Text"));
    const CReal x = m_ColumnBelow.Get(SEC_TW) / 2.0;
    // On the column web, seen between its flanges' edges: a low knee keeps
    // the tag and its size inside them, off the flange edge's line.
    DrawSupportWeldTag(graph, BeamRunsPlusX() ? x : CReal(0.0) - x, 0.125);
}

CReal CLink_BC_HH_WJ_P::StiffenerX() const
{
    return m_ColumnBelow.Get(SEC_B1) / 2.0 - 10.0 + m_ColumnBelow.Get(SEC_TW) / 2.0;
}

void CLink_BC_HH_WJ_P::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    m_ColumnBelow.InterSec(beam);
    m_ColumnBelow.InterSecRibBanF(m_Stiffeners, beam);
    const CReal h = 0.5 * beam.Get(SEC_H).toD();
    EndBeamAtGap(m_ColumnBelow);

    // The ribs are as thick as the beam's bottom flange, one pair at each
    // beam flange, on the beam side and the far side of the column web.
    const CReal tf2 = beam.Get(SEC_TF2);
    m_Stiffeners.SetSBan(tf2, beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>());
    if (m_Stiffeners.GetInsPtNum() < 4)
        m_Stiffeners.ResizeInsPt(4);
    const CReal x0 = StiffenerX();
    m_Stiffeners.GetInsPt(0).x = BeamRunsPlusX() ? x0 : CReal(0.0) - x0;
    m_Stiffeners.GetInsPt(1).z = CReal(0.0) - h + tf2 / 2.0;
    m_Stiffeners.GetInsPt(2) = m_Stiffeners.GetInsPt(0);
    m_Stiffeners.GetInsPt(3) = m_Stiffeners.GetInsPt(1);
    m_Stiffeners.GetInsPt(3).z = h - tf2 / 2.0;
    m_Stiffeners.GetInsPt(2).z = h - tf2 / 2.0;

    Plate().SetSBan(PlateRect().GetSBan());
    const CPt2D c =
        beam.InterSecWebBanF(Plate(), m_ColumnBelow, PlateRect().GetLy(), PlateRect().GetLx(), 0.0, GetGap());
    PlaceOnWeb(c);
    // The plate's edge on the column web, between the beam flanges' levels.
    if (Plate().GetPtNum() == 8)
        WeldEdgeToSupport(CLine(Plate().Pt(0), Plate().Pt(7)));
    StartAtBeamAxis(m_ColumnBelow);
    StartAtBeamAxis(m_ColumnAbove);
    beam.SetDefaultPts();
    m_ColumnBelow.SetDefaultPts();
    m_ColumnAbove.SetDefaultPts();
}

void CLink_BC_HH_WJ_P::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkBeamSecILinkBan::DrawMain(graph, mode, view);
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    if (view == 1) {
        m_Stiffeners.OutputGraph(graph, mode, 1, false);
        return;
    }
    const CLinkSecI& c = m_ColumnBelow;
    const CReal g = 0.5 * (c.Get(SEC_H) - c.Get(SEC_TF1) - c.Get(SEC_TF2)).toD();
    const CReal x0 = StiffenerX();
    mani.AddLine(CPt2D(x0, g), CPt2D(x0, CReal(0.0) - g));
    mani.AddLine(CPt2D(CReal(0.0) - x0, g), CPt2D(CReal(0.0) - x0, CReal(0.0) - g));
}
