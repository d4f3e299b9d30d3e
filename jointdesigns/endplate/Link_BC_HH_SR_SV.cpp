// The single-sided rigid column top with a vertical end plate: its
// elements, design, check and drawing.
#include "Link_BC_HH_SR_SV.h"

#include <cmath>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "Link_BC_HH_SR_V.h"
#include "SBan.h"
#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_SV)

namespace {

CLine Horizontal(const CPt2D& p)
{
    return CLine(p.x, p.y, p.x + 100.0, p.y);
}

} // namespace

CLink_BC_HH_SR_SV::CLink_BC_HH_SR_SV() : CLinkColumnTopEP(2.4e8)
{
    SetColumnFlag(1);
    ListPlates({&m_HStiff, &m_UpperRib, &m_LowerRib, &m_ColumnRib, &m_Diagonal, &m_Cap});
    m_HStiff.ResizeInsPt(2);
    m_Diagonal.ResizeInsPt(2);
    for (CLinkBan* r : {&m_UpperRib, &m_LowerRib, &m_ColumnRib})
        r->SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_SR_SV& CLink_BC_HH_SR_SV::operator=(const CLink_BC_HH_SR_SV& other)
{
    CLinkColumnTopEP::operator=(other);
    return *this;
}

CLink_BC_HH_SR_SV::~CLink_BC_HH_SR_SV() = default;

void CLink_BC_HH_SR_SV::InitEles()
{
    PlaceOnColumnTop(1, {{&m_HStiff, 1, 1},
                         {&m_UpperRib, 1, 2},
                         {&m_LowerRib, 1, 2},
                         {&m_ColumnRib, 1, 1},
                         {&m_Diagonal, 1, 1},
                         {&m_Cap, 1, 1}});
}

void CLink_BC_HH_SR_SV::Generate()
{
    const auto& [beam, ep, R, T, L1, L2, b, c] = StartOnBeam();

    // The cut 2T from the column's near inner face; the cut segment J from
    // the beam's top corner to its bottom corner.
    FaceAndBeamStart(beam, R, c.nearIn, L2, CReal(2.0) * T);
    const CPt2D top = b.topOuter.GetStPt(), bottom = b.botOuter.GetStPt();
    const CLine J(top, bottom);
    ep.SetLine(ShiftX(J, CReal(-0.5 * R) * T));
    const CLine mateLine = ShiftX(J, CReal(-1.5 * R) * T);
    const CLine f = ShiftX(J, CReal(-2.0 * R) * T);

    // The column's own near flange stops at the plates' lower edge.
    const CLine lowerEdge = Horizontal(CPt2D(bottom.x, bottom.y - L2));
    for (CLine* l : {&c.nearOut, &c.nearIn})
        l->SetStPt(LinkSecCross(*l, lowerEdge));

    // Horizontal stiffener at the bottom flange.
    const CReal B1 = m_Column.Get(SEC_B1), Tw = m_Column.Get(SEC_TW);
    KeepTopStiffener(m_HStiff);
    const CReal a1 = m_HStiff.GetT();
    const CLine h1 = Horizontal(bottom);
    const CLine h2 = Offset(h1, CPt2D(0.0, 1.0), a1);
    m_HStiff.ClearPt();
    m_HStiff.AddPt(LinkSecCross(h1, f));
    m_HStiff.AddPt(LinkSecCross(h1, c.farIn));
    m_HStiff.AddPt(LinkSecCross(h2, c.farIn));
    m_HStiff.AddPt(LinkSecCross(h2, f));

    // Cap plate in line with the beam's top flange; the far flange stops
    // under it.
    const CReal a0 = beam.Get(SEC_TF1) / LinkFabs(LinkCos(beam.Line().GetAngle()));
    m_Cap.SetSBan(B1, MemberSteel(m_Column));
    const CLine capTop = b.topOuter;
    const CLine capUnder = Offset(capTop, CPt2D(0.0, -1.0), a0);
    const CPt2D cap1 = LinkSecCross(capTop, f), cap2 = LinkSecCross(capTop, c.farOut);
    const CPt2D cap3 = LinkSecCross(capUnder, c.farOut), cap4 = LinkSecCross(capUnder, f);
    m_Cap.ClearPt();
    for (const CPt2D& p : {cap1, cap2, cap3, cap4})
        m_Cap.AddPt(p);
    m_Cap.SetAngle(CLine(cap1, cap2).GetAngle());
    const CPt2D capFarIn = LinkSecCross(capUnder, c.farIn);
    c.farOut.SetStPt(cap3);
    c.farIn.SetStPt(capFarIn);

    // The mating plate replaces the column flange over the plate's height.
    MateOnColumn(mateLine, R);
    const CLinkBanEP& mate = MatePlate();

    // Diagonal stiffener from the horizontal stiffener to the cap plate.
    m_Diagonal.SetSBan((B1 - Tw) / 2.0, CPtr<CMatSteel>());
    const CReal d1 = LibraryT(m_Diagonal);
    const CPt2D P1 = LinkSecCross(h2, f), P2 = capFarIn;
    const CLine diag(P1, P2);
    // Shifted to its lower side, away from the cap plate.
    const double dx = (P2.x - P1.x).toD(), dy = (P2.y - P1.y).toD(), len = std::hypot(dx, dy);
    CPt2D down(0.0, -1.0);
    if (len > 0.0) {
        down = CPt2D(-dy / len, dx / len);
        if (down.y > 0.0)
            down = CPt2D(CReal(0.0) - down.x, CReal(0.0) - down.y);
    }
    const CLine shifted = Offset(diag, down, d1);
    m_Diagonal.ClearPt();
    m_Diagonal.AddPt(P1);
    m_Diagonal.AddPt(P2);
    m_Diagonal.AddPt(LinkSecCross(shifted, c.farIn));
    m_Diagonal.AddPt(LinkSecCross(shifted, h2));
    m_Diagonal.SetAngle(shifted.GetAngle());

    // Ribs.
    const bool upper = ExtendsAtL1(L1);
    m_UpperRib.SetExist(upper ? 1 : 0);
    m_ColumnRib.SetExist(upper ? 1 : 0);
    m_LowerRib.SetExist(ExtendsAtL2(L2) ? 1 : 0);
    RibOutline(m_UpperRib, b.topOuter, CLine(bottom, top), L1);
    RibOutline(m_LowerRib, b.botOuter, CLine(top, bottom), L2);
    const CLine fUp(f.GetEdPt(), f.GetStPt());
    const CPt2D onTop = LinkSecCross(b.topOuter, fUp);
    const CLine overColumn(onTop, b.topOuter.GetPtwithLen1(-1000.0));
    RibOutline(m_ColumnRib, overColumn, fUp, mate.GetL1());
    m_ColumnRib.SetAngle(fUp.GetAngle());

    FinishMembers();
    TellRibs(ep, m_UpperRib, m_LowerRib);
}

int CLink_BC_HH_SR_SV::RunCheck()
{
    // The panel is the column web, at the shear strength of the column's
    // section.
    const int knee =
        CheckKnee(m_UpperRib.IsExist() != 0, m_Column, m_Column.Get(SEC_TW), PanelFv(), m_Diagonal.IsExist() != 0);
    // The diagonal stiffener takes the shear the panel's web leaves.
    const bool diagonal = !m_Diagonal.IsExist() || CheckKneeDiagonal(m_Diagonal, m_Column, DiagonalOutstand(),
                                                                     m_Column.Get(SEC_TW), PanelFv(), DiagonalSeats());
    // The end plate closes the beam's end: its web is welded on over the
    // clear depth, its flanges across their width.
    const int welds = CheckBeamWelds(Force(LF_M), Force(LF_V), Force(LF_N));
    // The cap plate continues the top flange; the stiffener the bottom one.
    const bool stiffener = CheckTopStiffener(m_HStiff);
    const bool cap = CheckColumnStiffeners(m_Cap, CapLoad());
    // The ribs on the end plate's extensions continue the beam's web, the
    // one on the mating plate's the column's.
    const bool ribs = CheckExtensionRibs({{&m_UpperRib, Beam().Get(SEC_TW), "端板上端加劲肋厚度与梁腹板厚度："},
                                          {&m_LowerRib, Beam().Get(SEC_TW), "端板下端加劲肋厚度与梁腹板厚度："},
                                          {&m_ColumnRib, m_Column.Get(SEC_TW), "柱侧加劲肋厚度与柱腹板厚度："}});
    return knee != 0 && welds != 0 && stiffener && cap && ribs && diagonal ? 1 : 0;
}

CReal CLink_BC_HH_SR_SV::PanelFv() const
{
    const CPtr<CSecBase>& sec = m_Column.GetSec();
    return sec ? sec->GetFv() : CReal(0.0);
}

CReal CLink_BC_HH_SR_SV::DiagonalOutstand() const
{
    return (m_Column.Get(SEC_B1) - m_Column.Get(SEC_TW)) / 2.0;
}

CLinkBeamSecILinkBanEP::KneeDiagonalSeats CLink_BC_HH_SR_SV::DiagonalSeats() const
{
    // It runs from the horizontal stiffener up to the far column flange.
    return {{m_HStiff.GetT(), m_HStiff.GetMat(), true, "水平加劲肋"},
            {m_Column.Get(SEC_TF1), MemberSteel(m_Column), false, "柱翼缘"}};
}

bool CLink_BC_HH_SR_SV::SizeElements()
{
    const bool ok = DesignEndPlate(m_UpperRib.IsExist() != 0, 1);
    m_UpperRib.SetSBan(Beam().Get(SEC_TW), MemberSteel(Beam()));
    RibAsThickAsWeb(m_ColumnRib, m_Column);
    // A joint whose plate failed is rolled back whole: its stiffener waits.
    // The cap plate is as thick as the flange it continues: nothing here
    // sizes it, and the full check refuses a cap that fails.
    if (!ok)
        return false;
    // The diagonal is sized even where the stiffener cannot be: the
    // stiffener's welds on a thin web may keep no leg 8.2.7 allows.
    const bool stiffener = DesignTopStiffener(m_HStiff);
    return (!m_Diagonal.IsExist() || DesignKneeDiagonal(m_Diagonal, m_Column, DiagonalOutstand(), m_Column.Get(SEC_TW),
                                                        PanelFv(), DiagonalSeats())) &&
           stiffener;
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_SV::CapLoad() const
{
    // The cap plate takes the top flange's force into the column as the
    // stiffener takes the bottom one's; it is cut in line with that flange,
    // as thick as it, and stores the column's width as its thickness.
    SColumnStiffeners s = TopStiffenerLoad();
    s.tf = Beam().Get(SEC_TF1);
    s.t = s.tf;
    return s;
}

void CLink_BC_HH_SR_SV::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 || mode == 0)
        return;
    // The cap's mark gives the thickness its rows check, the top flange's,
    // and the leg its weld rows size.
    Labels(graph,
           {{&m_Diagonal, false, -2.094395102393133, false},
            {&m_Cap, true, 2.094395102393133, false, ColumnStiffenerLabel(m_Cap, m_Column.Get(SEC_B1), CapLoad())},
            {&m_ColumnRib, false, 2.094395102393133, false},
            {&m_UpperRib, false, 1.0471975511965665, false},
            {&m_LowerRib, false, -1.0471975511965665, false},
            {&m_HStiff, true, -2.094395102393133, false, TopStiffenerMark(m_HStiff)}});
}
