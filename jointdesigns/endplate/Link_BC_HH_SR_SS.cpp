// The single-sided rigid column top with a sloped end plate: its elements,
// design, check and drawing.
#include "Link_BC_HH_SR_SS.h"

#include <cmath>

#include "Graph.h"
#include "GMani.h"
#include "Link_BC_HH_SR_V.h"
#include "SBan.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_SS)

namespace {

const double kPi = 3.1415926535897;

CLine Reversed(const CLine& l)
{
    return CLine(l.GetEdPt(), l.GetStPt());
}

} // namespace

CLink_BC_HH_SR_SS::CLink_BC_HH_SR_SS() : CLinkColumnTopEP(1.0e8)
{
    ListPlates({&m_ColumnStiff, &m_Vertical, &m_UpperRib, &m_LowerRib, &m_FarRib, &m_NearRib});
    m_ColumnStiff.ResizeInsPt(2);
    m_Vertical.ResizeInsPt(2);
    for (CLinkBan* r : {&m_UpperRib, &m_LowerRib, &m_FarRib, &m_NearRib})
        r->SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SR_SS& CLink_BC_HH_SR_SS::operator=(const CLink_BC_HH_SR_SS& other)
{
    CLinkColumnTopEP::operator=(other);
    return *this;
}

CLink_BC_HH_SR_SS::~CLink_BC_HH_SR_SS() = default;

void CLink_BC_HH_SR_SS::InitEles()
{
    PlaceOnColumnTop(2, {{&m_ColumnStiff, 1, 1},
                         {&m_Vertical, 1, 2},
                         {&m_UpperRib, 1, 2},
                         {&m_LowerRib, 1, 2},
                         {&m_FarRib, 1, 1},
                         {&m_NearRib, 1, 1}});
}

void CLink_BC_HH_SR_SS::Generate()
{
    const auto& [beam, ep, R, T, L1, L2, b, c] = StartOnBeam();

    // The cut diagonal of the knee, from the bottom flange's end to the top
    // flange's for a beam towards +x; the beam is cut T beyond it and the
    // column 2T short of the beam cut, the two plates between.
    const CLine d0 =
        R > 0 ? CLine(b.botInner.GetStPt(), b.topInner.GetStPt()) : CLine(b.topInner.GetStPt(), b.botInner.GetStPt());
    const CLine m = d0.Parallel(CReal(0.0) - T);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(LinkSecCross(*l, m));
    const CPt2D F = b.botInner.GetStPt();
    // The plates run from the top-flange end to the bottom-flange end.
    auto plateLine = [&m, r = R](const CReal& d) { return r > 0 ? Reversed(m.Parallel(d)) : m.Parallel(d); };
    ep.SetLine(plateLine(T / 2.0));
    const CLine h = m.Parallel(CReal(2.0) * T);
    for (CLine* l : {&m_Column.Line1(), &m_Column.Line2(), &m_Column.Line3(), &m_Column.Line4()})
        l->SetStPt(LinkSecCross(*l, h));
    const CPt2D E = c.nearIn.GetStPt();
    const CLine mateLine = plateLine(CReal(1.5) * T);

    // The vertical stiffener in the beam web, its thickness away from the
    // end plate.
    const CLine up(F.x, F.y, F.x, F.y + 100.0);
    const CPt2D G2 = LinkSecCross(up, b.topInner);
    const CLine up2 = ShiftX(CLine(F, G2), CReal(R) * LibraryT(m_Vertical));
    m_Vertical.ClearPt();
    for (const CPt2D& p : {F, LinkSecCross(up2, b.botInner), LinkSecCross(up2, b.topInner), G2})
        m_Vertical.AddPt(p);
    m_Vertical.SetSBan((beam.Get(SEC_B1) - beam.Get(SEC_TW)) / 2.0, MemberSteel(beam));

    // The column stiffener hanging from the column cut's lower corner.
    const CLine across(E.x, E.y, E.x + 100.0, E.y);
    const CPt2D E2 = LinkSecCross(across, c.farIn);
    KeepTopStiffener(m_ColumnStiff);
    const CReal a2 = m_ColumnStiff.GetT();
    const CLine below(E.x, E.y - a2, E2.x, E2.y - a2);
    m_ColumnStiff.ClearPt();
    for (const CPt2D& p : {E, E2, LinkSecCross(below, c.farIn), LinkSecCross(below, c.nearIn)})
        m_ColumnStiff.AddPt(p);

    MateOnColumn(mateLine, R);
    const CLinkBanEP& mate = MatePlate();

    // Ribs at the plates' projections: the top-flange end carries L1, the
    // bottom-flange end L2; each against its member's outer edge there.
    const bool top = ExtendsAtL1(L1);
    const bool bottom = ExtendsAtL2(L2);
    m_UpperRib.SetExist(top ? 1 : 0);
    m_FarRib.SetExist(top ? 1 : 0);
    m_LowerRib.SetExist(bottom ? 1 : 0);
    m_NearRib.SetExist(bottom ? 1 : 0);
    auto rib = [](CLinkBan& r, const CLine& a, const CLine& other, const CReal& N) {
        RibOutline(r, a, CLine(other.GetStPt(), a.GetStPt()), N);
    };
    rib(m_UpperRib, b.topOuter, b.botOuter, L1);
    rib(m_LowerRib, b.botOuter, b.topOuter, L2);
    rib(m_FarRib, c.farOut, c.nearOut, mate.GetL1());
    rib(m_NearRib, c.nearOut, c.farOut, mate.GetL2());

    FinishMembers();
    TellRibs(ep, m_UpperRib, m_LowerRib);
}

int CLink_BC_HH_SR_SS::RunCheck()
{
    // The panel is the column web under the knee, at that web's strength;
    // no diagonal stiffener braces it.
    const CReal tw = m_Column.Get(SEC_TW);
    const CPtr<CMatSteel> steel = MemberSteel(m_Column);
    const int panel =
        CheckKnee(m_UpperRib.IsExist() != 0, m_Column, tw, steel ? steel->GetFv(tw, 4) : CReal(0.0), false);
    // The beam's web is welded to the end plate along the cut between the
    // flanges' inner faces: the force normal to the plate and the one along
    // it pass through those welds.
    CReal Vp, Np;
    PlateForces(Vp, Np);
    const SBeamFaces b = BeamFaces(Beam(), Beam().RunsTowardsPlusX() ? 1 : -1);
    const int welds =
        CheckWebWelds(EndPlate(), Beam().LinkBan2(), FootLine(b.botInner.GetStPt(), b.topInner.GetStPt()), Vp, Np, 0.0);
    // Its flanges meet the sloped plate at a slant and carry the moment.
    const double across = std::fabs(std::sin(Beam().Line().GetAngle().toD() - EndPlate().Line().GetAngle().toD()));
    const int flanges = CheckFlangeWelds(Beam(), EndPlate(), Force(LF_M), Force(LF_N), CString(), across);
    // The column stiffener takes the bottom flange's force, whole: its
    // slope only lessens the part across the column.
    const bool stiffener = CheckTopStiffener(m_ColumnStiff);
    const bool vertical = !m_Vertical.IsExist() || CheckColumnStiffeners(m_Vertical, VerticalLoad());
    // The ribs on the end plate's projections continue the beam's web,
    // those on the mating plate's the column's.
    const CReal twb = Beam().Get(SEC_TW);
    const bool ribs = CheckExtensionRibs({{&m_UpperRib, twb, "端板上端加劲肋厚度与梁腹板厚度："},
                                          {&m_LowerRib, twb, "端板下端加劲肋厚度与梁腹板厚度："},
                                          {&m_FarRib, tw, "柱侧外侧加劲肋厚度与柱腹板厚度："},
                                          {&m_NearRib, tw, "柱侧内侧加劲肋厚度与柱腹板厚度："}});
    return panel != 0 && welds != 0 && flanges != 0 && stiffener && vertical && ribs ? 1 : 0;
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_SS::VerticalLoad() const
{
    return ColumnFlangeIntoBeam((Beam().Get(SEC_B1) - Beam().Get(SEC_TW)) / 2.0);
}

bool CLink_BC_HH_SR_SS::SizeElements()
{
    const bool ok = DesignEndPlate(m_UpperRib.IsExist() != 0, 1);
    m_Vertical.SetSBan(m_Column.Get(SEC_TF1), MemberSteel(Beam()));
    m_UpperRib.SetSBan(Beam().Get(SEC_TW), MemberSteel(Beam()));
    for (CLinkBan* rib : {&m_FarRib, &m_NearRib})
        RibAsThickAsWeb(*rib, m_Column);
    // A joint whose plate failed is rolled back whole: its stiffeners wait.
    return ok && DesignTopStiffener(m_ColumnStiff) &&
           (!m_Vertical.IsExist() || DesignColumnStiffeners(m_Vertical, VerticalLoad()));
}

void CLink_BC_HH_SR_SS::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 || mode == 0)
        return;
    Labels(graph, {{&m_Vertical, false, kPi / 3.0, false,
                    ColumnStiffenerLabel(m_Vertical, (Beam().Get(SEC_B1) - Beam().Get(SEC_TW)) / 2.0, VerticalLoad())},
                   {&m_UpperRib, false, kPi / 3.0, false},
                   {&m_LowerRib, false, -kPi / 3.0, false},
                   {&m_FarRib, false, -2.0 * kPi / 3.0, false},
                   {&m_NearRib, false, -kPi / 3.0, false},
                   {&m_ColumnStiff, true, -2.0 * kPi / 3.0, false, TopStiffenerMark(m_ColumnStiff)}});
}
