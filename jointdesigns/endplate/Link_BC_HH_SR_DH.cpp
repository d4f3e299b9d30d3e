// The double-sided rigid column top with horizontal plates: the plate stack,
// the design, the checks of forces, plate and rafter welds, book and drawing.
#include "Link_BC_HH_SR_DH.h"

#include <cmath>

#include "Link_BC_HH_SR_V.h"
#include "Link_BC_HH_WJ_DH.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_DH)

namespace {

CLine Vertical(const CPt2D& p)
{
    return CLine(p.x, p.y, p.x, p.y + 100.0);
}

CPt2D MirrorX(const CPt2D& p)
{
    return CPt2D(CReal(0.0) - p.x, p.y);
}

} // namespace

CLink_BC_HH_SR_DH::CLink_BC_HH_SR_DH() : CLink_BC_HH_SR_DH(true) {}

CLink_BC_HH_SR_DH::CLink_BC_HH_SR_DH(bool design)
{
    RaftersOnColumn(m_Column, m_Left);
    Eles().AddEle(&m_Left);
    Eles().AddEle(&m_Column);
    Eles().AddEle(&m_RightWeb);
    Eles().AddEle(&m_LeftWeb);
    Eles().AddEle(&m_RightRib);
    Eles().AddEle(&m_LeftRib);
    Eles().Reset();
    m_RightRib.SetExist(0);
    m_LeftRib.SetExist(0);
    SetDefaultForce();
    if (design)
        FirstDesign();
}

CLink_BC_HH_SR_DH& CLink_BC_HH_SR_DH::operator=(const CLink_BC_HH_SR_DH& other)
{
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLink_BC_HH_SR_DH::~CLink_BC_HH_SR_DH() = default;

void CLink_BC_HH_SR_DH::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HH_SR_DH::InitEles()
{
    Place({{&Beam(), 1, 2},
           {&m_Left, 1, 4},
           {&m_Column, 1, 1},
           {&EndPlate(), 2, 3},
           {&MatePlate(), 2, 2},
           {&m_RightWeb, 1, 2},
           {&m_LeftWeb, 1, 4},
           {&m_RightRib, 1, 1},
           {&m_LeftRib, 1, 1}});
}

void CLink_BC_HH_SR_DH::BuildStack(bool positiveOnly)
{
    InitEles();
    // The layout starts from the members as their axes and sections give
    // them: the outlines read back are what the last layout cut, never an
    // input of their own.
    UncutMembers({&Beam(), &m_Left, &m_Column});
    CLinkSecI& R = Beam();
    CLinkSecI& L = m_Left;
    CLinkSecI& C = m_Column;
    CLinkBanEP& ep = EndPlate();
    CLinkBanEP& mate = MatePlate();
    const CReal t = ep.GetT(), L1 = ep.GetL1(), L2 = ep.GetL2();

    // The plates' edge L2 beyond the column's +x face, corrected for a
    // leaning column over the stack's height 2t; the bottom flanges end on
    // the vertical through it (the left one mirrored).
    const double theta = C.Line4().GetAngle().toD();
    const double s = std::sin(theta);
    const CReal shift = L2 - (std::fabs(s) > 1e-12 ? CReal(2.0) * t * CReal(std::cos(theta) / s) : CReal(0.0));
    const CLine edge = C.Line4().Parallel(shift);
    const CPt2D P1 = LinkSecCross(edge, R.Line2());
    R.Line2().SetStPt(P1);
    L.Line3().SetStPt(MirrorX(P1));
    const CPt2D P2 = LinkSecCross(Vertical(P1), R.Line1());
    R.Line1().SetStPt(P2);
    L.Line4().SetStPt(MirrorX(P2));

    // The column top 2t below P1; the end plate and the mating plate in
    // the two bands above it.
    const CLine level(P1.x, P1.y - CReal(2.0) * t, P1.x + 100.0, P1.y - CReal(2.0) * t);
    for (CLine* l : {&C.Line1(), &C.Line2(), &C.Line3(), &C.Line4()})
        l->SetStPt(LinkSecCross(*l, level));
    const CLine top(C.Line1().GetStPt(), C.Line4().GetStPt());
    ep.SetLine(top.Parallel(t / 2.0));
    const CLine mateLine = top.Parallel(CReal(1.5) * t);
    const CLine stack = top.Parallel(CReal(2.0) * t);
    mate = ep;
    mate.SetLine(mateLine);
    ep.SetSide(-1);
    mate.SetSide(1);
    ep.Generate(C, -1, true);
    mate.Generate(C, 1, true);

    // The beam webs over the column, down to the stack, up to where the
    // top flanges meet.
    m_RightWeb.SetSBan(R.Get(SEC_TW), MemberSteel(R));
    m_LeftWeb.SetSBan(L.Get(SEC_TW), MemberSteel(R));
    m_RightWeb.ClearPt();
    m_LeftWeb.ClearPt();
    const CPt2D apex = CLink_BC_HH_WJ_DH::Ridge(R.Line3(), L.Line2(), stack);
    const CPt2D S = LinkSecCross(stack, Vertical(apex));
    const CPt2D E1 = stack.GetStPt(), E2 = stack.GetEdPt();
    const CPt2D T1 = LinkSecCross(L.Line2(), Vertical(E1)), T2 = LinkSecCross(R.Line3(), Vertical(E2));
    for (const CPt2D& p : {E1, S, apex, T1})
        m_LeftWeb.AddPt(p);
    for (const CPt2D& p : {S, E2, T2, apex})
        m_RightWeb.AddPt(p);
    R.Line3().SetStPt(apex);
    L.Line2().SetStPt(apex);
    const CPt2D outer = CLink_BC_HH_WJ_DH::Ridge(R.Line4(), L.Line1(), stack);
    R.Line4().SetStPt(outer);
    L.Line1().SetStPt(outer);

    // The ribs under the plate projections; the right one follows L1 and
    // the left one L2, while their legs are L2 and L1.
    const int parts = ep.GetTypeNum();
    auto projects = [positiveOnly](const CReal& l) { return positiveOnly ? l > 0.0 : l != 0.0; };
    m_RightRib.SetExist(projects(L1) && parts > 0 && ep.GetType(0) != 0 ? 1 : 0);
    m_LeftRib.SetExist(projects(L2) && parts > 0 && ep.GetType(parts - 1) != 0 ? 1 : 0);
    const CLine acrossRight(C.Line3().GetStPt(), C.Line4().GetStPt());
    const CLine acrossLeft(C.Line2().GetStPt(), C.Line1().GetStPt());
    RibOutline(m_RightRib, C.Line4(), acrossRight, L2);
    m_RightRib.SetAngle(acrossRight.GetAngle());
    RibOutline(m_LeftRib, C.Line1(), acrossLeft, L1);
    m_LeftRib.SetAngle(acrossLeft.GetAngle());

    // The beams' middle anchors end at their panel web's foot.
    for (CLinkSecI* m : {&R, &L, &C})
        m->SetDefaultPts();
    for (auto [beam, foot] : {std::make_pair(&R, T2), std::make_pair(&L, S)}) {
        CLinkBanSec& mid = beam->LinkBan2();
        mid.ClearPt();
        mid.AddPt(beam->Line2().GetStPt());
        mid.AddPt(CPt2D(0, 0));
        mid.AddPt(foot);
    }
}

void CLink_BC_HH_SR_DH::Generate()
{
    BuildStack(false);
    CLinkBanEP& ep = EndPlate();
    ep.SetReverseOutput(Force(LF_M) < 0.0);
    TellRibs(ep, m_RightRib, m_LeftRib);
}

void CLink_BC_HH_SR_DH::CheckForces(CReal& Vp, CReal& Np) const
{
    if (std::fabs(std::sin(EndPlate().Line().GetAngle().toD())) < 0.001) {
        Vp = Force(LF_V);
        Np = Force(LF_N);
    } else {
        PlateForces(Vp, Np);
    }
}

int CLink_BC_HH_SR_DH::CheckPlate(const CReal& M, bool rafters)
{
    CReal Vp, Np;
    CheckForces(Vp, Np);
    // The beams stand on the level plates: the force normal to them pulls
    // the bolts and bends the plate, the one along them shears the bolts,
    // as they pass through the welds on the plate. The cap plate's ribs
    // stand out from the column's web under it and take the pull of the
    // bolts beside them as an end plate's do from the beam's web.
    const int plate = CheckEndPlate(M, Np, BoltTension(Vp), m_RightRib.IsExist() != 0);
    const int welds = rafters ? CheckRafterWelds(Vp, Np, M) : CheckFootWelds(m_RightWeb, Vp, Np);
    return welds != 0 ? plate : 0;
}

int CLink_BC_HH_SR_DH::CheckRafterWelds(const CReal& Vp, const CReal& Np, const CReal& M)
{
    // The rafters' moment reaches the plate through both panel webs' feet
    // (both faces) and the bottom flanges' ends across their width: one
    // group bent in the webs' plane (GB 50017-2003 7.1.3), laid along the
    // stack's top from its first end.
    if (m_RightWeb.GetPtNum() < 2 || m_LeftWeb.GetPtNum() < 2)
        return 0;
    const CPt2D E1 = m_LeftWeb.Pt(0), S = m_RightWeb.Pt(0), E2 = m_RightWeb.Pt(1);
    const double ux = (E2.x - E1.x).toD(), uy = (E2.y - E1.y).toD(), len = std::hypot(ux, uy);
    if (!(len > 0.0))
        return 0;
    const auto along = [&](const CPt2D& p) { return CReal(((p.x - E1.x).toD() * ux + (p.y - E1.y).toD() * uy) / len); };
    const auto foot = [](const CReal& a, const CReal& b) { return CLine(CPt2D(a, 0.0), CPt2D(b, 0.0)); };
    const auto end = [](const CReal& x, const CReal& b) {
        return CLine(CPt2D(x, CReal(0.0) - b / 2.0), CPt2D(x, b / 2.0));
    };
    const CReal s = along(S), e2 = along(E2);
    const std::vector<CLine> lines = {foot(0.0, s),
                                      foot(0.0, s),
                                      foot(s, e2),
                                      foot(s, e2),
                                      end(along(m_Left.Line3().GetStPt()), m_Left.Get(SEC_B2)),
                                      end(along(Beam().Line2().GetStPt()), Beam().Get(SEC_B2))};
    const CString name("梁腹板及下翼缘与端板角焊缝验算");
    return CheckWeldGroup(MatePlate(), m_RightWeb, lines, Vp, Np, 0.0, M, name, name);
}

int CLink_BC_HH_SR_DH::RunCheck()
{
    const int plate = CheckPlate(Force(LF_M), true);
    // The ribs under the plates' projections continue the column's web.
    const CReal twc = m_Column.Get(SEC_TW);
    const bool ribs = CheckExtensionRibs(
        {{&m_RightRib, twc, "右侧柱加劲肋厚度与柱腹板厚度："}, {&m_LeftRib, twc, "左侧柱加劲肋厚度与柱腹板厚度："}});
    // The rafters run on over the column top: the panel between the column
    // flanges is the panel web closing the beam down to the stack.
    return CheckPanelZone(Force(LF_M), m_RightWeb.GetT(), MemberSteel(Beam())) && ribs ? plate : 0;
}

bool CLink_BC_HH_SR_DH::SizeElements()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    const bool ok = ThicknessLoop(
        {&ep},
        [&] {
            CReal Vp, Np;
            PlateForces(Vp, Np);
            return ep.AutoDesign(Force(LF_M), Np, BoltTension(Vp), m_RightRib.IsExist() != 0, 2);
        },
        CLink_BC_HH_SR_V::kDesignFailure);
    m_RightRib.SetSBan(m_Column.Get(SEC_TW), MemberSteel(Beam()));
    return ok;
}

void CLink_BC_HH_SR_DH::OutputBasic()
{
    OutputBasicOf({{&m_Left, "左边梁截面："}, {&Beam(), "右边梁截面："}}, {{&EndPlate(), "端板信息："}});
}

void CLink_BC_HH_SR_DH::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawBeams(graph, mode, view, {&Beam(), &m_Left});
}

void CLink_BC_HH_SR_DH::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawLevelStack(graph, mode, view, m_RightRib, m_LeftRib, m_RightWeb, m_LeftWeb);
}

void CLink_BC_HH_SR_DH::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    LabelLevelStack(graph, mode, view, m_RightRib, m_LeftRib, m_RightWeb, m_LeftWeb);
}
