// The rocking-column joint: its elements, ridge, default forces, design,
// check, book and drawing.
#include "Link_BC_HH_WJ_DH.h"

#include "Output.h"
#include "SecData.h"
#include "SecTaper.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_WJ_DH)

namespace {

CLine Vertical(const CPt2D& p, double length)
{
    return CLine(p.x, p.y, p.x, p.y + length);
}

} // namespace

CLink_BC_HH_WJ_DH::CLink_BC_HH_WJ_DH()
{
    SetColumnFlag(0);
    const CLine column(0.0, 0.0, 0.0, -6000.0), right(0.0, 0.0, 6000.0, 600.0), left(0.0, 0.0, -6000.0, 600.0);
    m_Column.SetSec(CPtr<CSecBase>(new CSecTaper), &column);
    Beam().SetSec(CPtr<CSecBase>(new CSecTaper), &right);
    m_Left.SetSec(CPtr<CSecBase>(new CSecTaper), &left);
    SetSecondBeam(&m_Left);
    SetColumn(&m_Column);
    SetColumnName("柱");
    Eles().AddEle(&m_Left);
    Eles().AddEle(&m_Column);
    Eles().AddEle(&m_RightWeb);
    Eles().AddEle(&m_LeftWeb);
    Eles().AddEle(&m_RightStiff);
    Eles().AddEle(&m_LeftStiff);
    Eles().Reset();
    m_RightStiff.SetExist(0);
    m_LeftStiff.SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_WJ_DH& CLink_BC_HH_WJ_DH::operator=(const CLink_BC_HH_WJ_DH& other)
{
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLink_BC_HH_WJ_DH::~CLink_BC_HH_WJ_DH() = default;

void CLink_BC_HH_WJ_DH::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 0.0;
}

void CLink_BC_HH_WJ_DH::InitEles()
{
    Place({{&Beam(), 1, 2},
           {&m_Left, 1, 4},
           {&m_Column, 1, 1},
           {&EndPlate(), 1, 3},
           {&MatePlate(), 1, 2},
           {&m_RightWeb, 1, 2},
           {&m_LeftWeb, 1, 4},
           {&m_RightStiff, 1, 1},
           {&m_LeftStiff, 1, 1}});
}

CPt2D CLink_BC_HH_WJ_DH::Ridge(const CLine& right, const CLine& left, const CLine& S)
{
    if (!RunParallel(right, left))
        return LinkSecCross(right, left);
    return LinkSecCross(right, Vertical(S.GetMidPt(), 100.0));
}

void CLink_BC_HH_WJ_DH::Generate()
{
    InitEles();
    UncutMembers({&Beam(), &m_Left, &m_Column});
    CLinkBanEP& ep = EndPlate();
    const CReal L1 = ep.GetL1(), L2 = ep.GetL2(), t = ep.GetT();
    CLinkSecI& R = Beam();
    CLinkSecI& L = m_Left;
    CLinkSecI& C = m_Column;

    // The column top 2t below the beams' bottom-flange inner lines at the
    // column's outer faces.
    const CPt2D PR = LinkSecCross(C.Line4(), R.Line2()), PL = LinkSecCross(C.Line1(), L.Line3());
    const CLine G = CLine(PL, PR).Parallel(CReal(-2.0) * t);
    for (CLine* l : {&C.Line2(), &C.Line1(), &C.Line3(), &C.Line4()})
        l->SetStPt(LinkSecCross(*l, G));
    const CLine G0(C.Line1().GetStPt(), C.Line4().GetStPt());
    const CReal n = G0.GetLength();
    const CPt2D Q1 = G0.GetPtwithLen1(CReal(0.0) - L1), Q2 = G0.GetPtwithLen1(n + L2);
    ep.SetLine(G0.Parallel(t / 2.0));
    const CLine mateLine = G0.Parallel(CReal(1.5) * t);
    const CLine G2 = G0.Parallel(CReal(2.0) * t);
    const CPt2D Q3 = G2.GetPtwithLen1(CReal(0.0) - L1), Q4 = G2.GetPtwithLen1(n + L2);
    const CLine S(Q3, Q4);
    ep.SetL1(L1);
    ep.SetL2(L2);

    // The beams' bottom flanges end over the plates' ends.
    const CLine rightEnd(Q2, Q4), leftEnd(Q1, Q3);
    for (CLine* l : {&R.Line1(), &R.Line2()})
        l->SetStPt(LinkSecCross(*l, rightEnd));
    for (CLine* l : {&L.Line4(), &L.Line3()})
        l->SetStPt(LinkSecCross(*l, leftEnd));

    CLinkBanEP& mate = MatePlate();
    mate = ep;
    mate.SetLine(mateLine);
    ep.SetSide(-1);
    mate.SetSide(1);
    ep.Generate(C, -1, true);
    mate.Generate(C, 1, true);

    // The beam webs in the joint zone, up to where the top flanges meet.
    m_RightWeb.SetSBan(R.Get(SEC_TW), MemberSteel(R));
    m_RightWeb.ClearPt();
    m_LeftWeb.SetSBan(L.Get(SEC_TW), MemberSteel(L));
    m_LeftWeb.ClearPt();
    m_LeftWeb.AddPt(Q3);
    const CPt2D M = Ridge(R.Line3(), L.Line2(), S);
    const CPt2D T = LinkSecCross(S, Vertical(M, -100.0));
    m_LeftWeb.AddPt(T);
    m_RightWeb.AddPt(T);
    m_RightWeb.AddPt(Q4);
    m_LeftWeb.AddPt(M);
    R.Line3().SetStPt(M);
    L.Line2().SetStPt(M);
    const CPt2D M2 = Ridge(R.Line4(), L.Line1(), S);
    R.Line4().SetStPt(M2);
    L.Line1().SetStPt(M2);
    m_LeftWeb.AddPt(LinkSecCross(L.Line2(), Vertical(Q3, 100.0)));
    m_RightWeb.AddPt(LinkSecCross(R.Line3(), Vertical(Q4, 100.0)));
    m_RightWeb.AddPt(M);

    // Stiffeners under the overhangs.
    const int nParts = ep.GetTypeNum();
    m_RightStiff.SetExist(L2 != 0.0 && nParts > 0 && ep.GetType(nParts - 1) != 0 ? 1 : 0);
    const CLine KR(C.Line3().GetStPt(), C.Line4().GetStPt()), KL(C.Line2().GetStPt(), C.Line1().GetStPt());
    RibOutline(m_RightStiff, C.Line4(), KR, L2);
    m_RightStiff.SetAngle(KR.GetAngle());
    RibOutline(m_LeftStiff, C.Line1(), KL, L1);
    m_LeftStiff.SetAngle(KL.GetAngle());

    R.SetDefaultPts();
    L.SetDefaultPts();
    C.SetDefaultPts();
}

int CLink_BC_HH_WJ_DH::RunCheck()
{
    CReal Vp, Np;
    PlateForces(Vp, Np);
    // Normal to the level plates the bolts are pulled, along them sheared.
    const int plate = CheckEndPlate(0.0, Np, BoltTension(Vp), m_RightStiff.IsExist() != 0);
    return CheckEachFoot({{&m_RightWeb, "右边"}, {&m_LeftWeb, "左边"}}, Vp, Np) != 0 ? plate : 0;
}

bool CLink_BC_HH_WJ_DH::SizeElements()
{
    InitEles();
    return DesignWithoutMoment(m_RightStiff.IsExist() != 0);
}

void CLink_BC_HH_WJ_DH::OutputBasic()
{
    if (!m_pOutput)
        return;
    CLinkBase::OutputBasic();
    m_Left.OutputBasicInfo("左边梁截面：", m_pOutput);
    Beam().OutputBasicInfo("右边梁截面：", m_pOutput);
    if (GetColumnFlag() != 0 || GetColumnName() != CString("柱"))
        m_Column.OutputBasicInfo(GetColumnName() + "截面：", m_pOutput);
    EndPlate().OutputBasicInfo("端板信息：", m_pOutput);
}

void CLink_BC_HH_WJ_DH::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawBeams(graph, mode, view, {&Beam(), &m_Left});
}

void CLink_BC_HH_WJ_DH::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    DrawLevelStack(graph, mode, view, m_RightStiff, m_LeftStiff, m_RightWeb, m_LeftWeb);
}

void CLink_BC_HH_WJ_DH::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    LabelLevelStack(graph, mode, view, m_RightStiff, m_LeftStiff, m_RightWeb, m_LeftWeb);
}
