// The single-sided rigid column top with a horizontal end plate: its
// elements, design, check and drawing.
#include "Link_BC_HH_SR_SH.h"

#include <cmath>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "Link_BC_HH_SR_V.h"
#include "SBan.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_SH)

namespace {

CLine Up(const CPt2D& p, double length)
{
    return CLine(p.x, p.y, p.x, p.y + length);
}

// The unit normal of the line on the side of +x times r.
CPt2D SideNormal(const CLine& l, int r)
{
    const double dx = (l.GetEdPt().x - l.GetStPt().x).toD(), dy = (l.GetEdPt().y - l.GetStPt().y).toD();
    const double len = std::hypot(dx, dy);
    if (len <= 0.0)
        return CPt2D(double(r), 0.0);
    CPt2D n(-dy / len, dx / len);
    if (n.x * double(r) < 0.0)
        n = CPt2D(CReal(0.0) - n.x, CReal(0.0) - n.y);
    return n;
}

} // namespace

CLink_BC_HH_SR_SH::CLink_BC_HH_SR_SH() : CLinkColumnTopEP(1.0e8)
{
    ListPlates({&m_BeamRib, &m_ColumnRib, &m_Diagonal, &m_Vertical, &m_Panel});
    m_BeamRib.SetExist(0);
    m_ColumnRib.SetExist(0);
    m_Diagonal.ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SR_SH& CLink_BC_HH_SR_SH::operator=(const CLink_BC_HH_SR_SH& other)
{
    CLinkColumnTopEP::operator=(other);
    return *this;
}

CLink_BC_HH_SR_SH::~CLink_BC_HH_SR_SH() = default;

void CLink_BC_HH_SR_SH::InitEles()
{
    PlaceOnColumnTop(
        2, {{&m_BeamRib, 1, 2}, {&m_ColumnRib, 1, 1}, {&m_Diagonal, 1, 2}, {&m_Vertical, 1, 2}, {&m_Panel, 1, 2}});
}

void CLink_BC_HH_SR_SH::Generate()
{
    InitEles();
    // The layout starts from the members as their axes and sections give
    // them: the outlines read back are what the last layout cut, never an
    // input of their own.
    UncutMembers({&Beam(), &m_Column});
    CLinkSecI& beam = Beam();
    const int R = beam.RunsTowardsPlusX() ? 1 : -1;
    CLinkBanEP& ep = EndPlate();
    const CReal T = ep.GetT(), L1 = ep.GetL1(), L2 = ep.GetL2();
    const SBeamFaces b = BeamFaces(beam, R);
    const SColumnFaces c = ColumnFaces(m_Column, R);

    // The plates' outer edge L2 beyond the column's near face, corrected
    // for a leaning column over the stack's height 2T.
    const double alpha = c.nearOut.GetAngle().toD();
    const double s = std::sin(alpha);
    const CReal shift = L2 - (std::fabs(s) > 1e-12 ? CReal(2.0) * T * (std::cos(alpha) / s) : CReal(0.0));
    const CLine edge = Offset(c.nearOut, SideNormal(c.nearOut, R), shift);
    m_Column.InterSecS(beam);

    // The beam's bottom flange ends on the vertical through the edge.
    const CPt2D F = LinkSecCross(edge, b.botInner);
    b.botInner.SetStPt(F);
    const CPt2D F1 = LinkSecCross(CLine(F.x, F.y, F.x, F.y - 10000.0), b.botOuter);
    b.botOuter.SetStPt(F1);

    // The column top 2T below F; the plates in the two bands above it.
    const CLine topLine(F.x - CReal(10000.0 * R), F.y - CReal(2.0) * T, F.x, F.y - CReal(2.0) * T);
    for (CLine* l : {&m_Column.Line1(), &m_Column.Line2(), &m_Column.Line3(), &m_Column.Line4()})
        l->SetStPt(LinkSecCross(*l, topLine));
    const CPt2D Cf = c.farOut.GetStPt(), Cn = c.nearOut.GetStPt();
    const CLine columnTop(Cf, Cn);
    const CPt2D up(0.0, 1.0);
    ep.SetLine(Offset(columnTop, up, T / 2.0));
    const CLine mateLine = Offset(columnTop, up, CReal(1.5) * T);
    const CLine g = Offset(columnTop, up, CReal(2.0) * T);

    CLinkBanEP& mate = MatePlate();
    mate = ep;
    mate.SetLine(mateLine);
    mate.SetSide(R);
    ep.SetSide(-R);
    // A bolt row at the compression edge has no room on the column top.
    if (ep.GetPartNum() > 0 && ep.GetType(ep.GetPartNum() - 1) == CLinkBanEP::PART_BOLT) {
        ep.RemovePart(ep.GetPartNum() - 1);
        mate.RemovePart(mate.GetPartNum() - 1);
    }
    ep.Generate(m_Column, -R, true);
    mate.Generate(beam, R, true);

    // Vertical stiffener over the far flange.
    const CLine V0 = Up(Cf, 100.0);
    const CPt2D P1 = LinkSecCross(V0, g);
    b.topOuter.SetStPt(LinkSecCross(V0, b.topOuter));
    const CPt2D P2 = LinkSecCross(V0, b.topInner);
    b.topInner.SetStPt(P2);
    const CLine h = ShiftX(V0, CReal(R) * m_Column.Get(SEC_TF1));
    const CPt2D P3 = LinkSecCross(h, b.topInner), P4 = LinkSecCross(h, g);
    m_Vertical.ClearPt();
    for (const CPt2D& p : {P1, P2, P3, P4})
        m_Vertical.AddPt(p);
    m_Vertical.SetSBan(m_Column.Get(SEC_B1), MemberSteel(m_Column));

    // The beam web in the panel zone.
    m_Panel.SetSBan(beam.Get(SEC_TW), MemberSteel(beam));
    const CLine V1 = Up(F1, 1000.0);
    const CPt2D Q1 = P4, Q2 = P3, Q3 = LinkSecCross(V1, b.topInner), Q4 = LinkSecCross(V1, g);
    m_Panel.ClearPt();
    for (const CPt2D& p : {Q1, Q2, Q3, Q4})
        m_Panel.AddPt(p);

    // The diagonal of the panel, shifted towards its lower far corner.
    const CPtr<CSBan> lib = m_Diagonal.GetSBan();
    const CReal a1 = lib ? lib->GetT() : m_Diagonal.GetT();
    const CLine diag(Q4, Q2);
    const CLine shifted = Offset(diag, SideNormal(diag, -R), a1);
    m_Diagonal.ClearPt();
    m_Diagonal.AddPt(Q4);
    m_Diagonal.AddPt(Q2);
    m_Diagonal.AddPt(LinkSecCross(shifted, h));
    m_Diagonal.AddPt(LinkSecCross(shifted, g));
    m_Diagonal.SetSBan((beam.Get(SEC_B1) - beam.Get(SEC_TW)) / 2.0, MemberSteel(beam));
    m_Diagonal.SetAngle(shifted.GetAngle());

    // Ribs under and over the plates' far projection.
    const bool ribs = ExtendsAtL1(L1);
    m_ColumnRib.SetExist(ribs ? 1 : 0);
    m_BeamRib.SetExist(ribs ? 1 : 0);
    const CLine across(c.farIn.GetStPt(), c.farOut.GetStPt());
    RibOutline(m_ColumnRib, c.farOut, across, L1);
    m_ColumnRib.SetAngle(across.GetAngle());
    RibOutline(m_BeamRib, Up(P1, 100.0), CLine(P4, P1), L1);

    FinishMembers();
    m_ColumnRib.SetSBan(m_BeamRib.GetT(), m_BeamRib.GetMat());
    ep.SetHasL1Ban(m_ColumnRib.IsExist() != 0);
    ep.SetHasL2Ban(false);
    ep.SetL1T(m_ColumnRib.GetT());
    ep.SetL2T(m_BeamRib.GetT());
}

int CLink_BC_HH_SR_SH::RunCheck()
{
    // The panel is the web plate in the beam over the column, at its own
    // plate's strength.
    const int joint = CheckKnee(m_ColumnRib.IsExist() != 0, m_Column, m_Panel.GetT(), m_Panel.GetFv(),
                                m_Diagonal.IsExist() != 0, &m_Panel);
    // The beam stands on the mating plate through the panel web, whose foot
    // (its last and first points) lies on the plate: the force normal to
    // the plate, the one along it and the beam's moment, which bends the
    // foot in the web's plane, pass through the foot's welds.
    CReal Vp, Np;
    PlateForces(Vp, Np);
    const size_t footRows = Results().size();
    const int welds =
        m_Panel.GetPtNum() < 4
            ? 0
            : CheckWebWelds(MatePlate(), m_Panel, FootLine(m_Panel.Pt(3), m_Panel.Pt(0)), Vp, Np, 0.0, Force(LF_M));
    KeyRowsSince(footRows, m_Panel);
    // The rib over the plate continues the beam's web, the one under it the
    // column's.
    const bool ribs = CheckExtensionRibs({{&m_BeamRib, Beam().Get(SEC_TW), "梁侧加劲肋厚度与梁腹板厚度："},
                                          {&m_ColumnRib, m_Column.Get(SEC_TW), "柱侧加劲肋厚度与柱腹板厚度："}});
    const bool vertical = CheckColumnStiffeners(m_Vertical, VerticalLoad());
    // The diagonal stiffener takes the shear the panel's web leaves.
    const bool diagonal = !m_Diagonal.IsExist() || CheckKneeDiagonal(m_Diagonal, m_Column, DiagonalOutstand(),
                                                                     m_Panel.GetT(), m_Panel.GetFv(), DiagonalSeats());
    return joint != 0 && welds != 0 && ribs && vertical && diagonal ? 1 : 0;
}

CReal CLink_BC_HH_SR_SH::DiagonalOutstand() const
{
    return (Beam().Get(SEC_B1) - Beam().Get(SEC_TW)) / 2.0;
}

CLinkBeamSecILinkBanEP::KneeDiagonalSeats CLink_BC_HH_SR_SH::DiagonalSeats() const
{
    // It runs from the beam's plate of the stack up to the vertical
    // stiffener, whose own thickness is its library part plate's.
    return {{MatePlate().GetT(), MatePlate().GetMat(), true, "梁侧端板"},
            {m_Vertical.CLinkBanBase::GetT(), m_Vertical.CLinkBanBase::GetMat(), false, "竖向加劲肋"}};
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_SH::VerticalLoad() const
{
    // It stands on the beam's plate of the stack, through which the
    // column's flange pulls or presses it.
    return ColumnFlangeIntoBeam((m_Column.Get(SEC_B1) - Beam().Get(SEC_TW)) / 2.0, &MatePlate());
}

bool CLink_BC_HH_SR_SH::SizeElements()
{
    const bool ok = DesignEndPlate(m_ColumnRib.IsExist() != 0, 0);
    // The two ribs are cut from one plate (the layout gives the column's
    // the beam's), as thick as the thicker web they continue.
    for (CLinkBan* rib : {&m_BeamRib, &m_ColumnRib})
        rib->SetSBan(m_Column.Get(SEC_TW), MemberSteel(Beam()));
    RibAsThickAsWeb(m_BeamRib, Beam());
    m_ColumnRib.SetSBan(m_BeamRib.GetT(), m_BeamRib.GetMat());
    // A joint whose plate failed is rolled back whole: its stiffener waits.
    return ok && DesignColumnStiffeners(m_Vertical, VerticalLoad()) &&
           (!m_Diagonal.IsExist() || DesignKneeDiagonal(m_Diagonal, m_Column, DiagonalOutstand(), m_Panel.GetT(),
                                                        m_Panel.GetFv(), DiagonalSeats()));
}

void CLink_BC_HH_SR_SH::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkColumnTopEP::DrawMain(graph, mode, view);
    if (view == 1) {
        // The end of the top flange.
        const int R = Beam().RunsTowardsPlusX() ? 1 : -1;
        const SBeamFaces b = BeamFaces(Beam(), R);
        graph->GetMani()->AddLine(b.topInner.GetStPt(), b.topOuter.GetStPt());
    }
}

void CLink_BC_HH_SR_SH::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 || mode == 0)
        return;
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    auto label = [&](const CLinkBan& p, const CPt2D& at, double angle, const CString& mark = CString()) {
        mani.Add(CGLLStr(mark.IsEmpty() ? p.GetNo() : mark, at, angle, 10.0));
    };
    auto centre = [](const CLinkBan& p) { return p.GetPt(p.GetCenter(), 1, 0); };
    const SColumnStiffeners vertical = VerticalLoad();
    label(m_Vertical, centre(m_Vertical), 2.094395102393133,
          ColumnStiffenerLabel(m_Vertical, CReal(2.0) * vertical.outstand + Beam().Get(SEC_TW), vertical));
    if (m_Diagonal.IsExist())
        label(m_Diagonal, centre(m_Diagonal), 1.0471975511965665);
    if (m_Panel.GetPtNum() >= 4) {
        const CReal s = TextUnit(*graph);
        const CPt2D mid((m_Panel.Pt(2).x + m_Panel.Pt(3).x) / 2.0 - CReal(2.0) * s,
                        (m_Panel.Pt(2).y + m_Panel.Pt(3).y) / 2.0);
        label(m_Panel, mid, 1.0471975511965665);
    }
    if (m_ColumnRib.IsExist())
        label(m_ColumnRib, centre(m_ColumnRib), -2.094395102393133);
    if (m_BeamRib.IsExist())
        label(m_BeamRib, centre(m_BeamRib), 2.094395102393133);
}
