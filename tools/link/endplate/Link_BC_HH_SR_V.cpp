#include "Link_BC_HH_SR_V.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_V, "Link.BC.HH.SR.V")

const char* const CLink_BC_HH_SR_V::kDesignFailure = "无法完成自动设计，请手工进行调整！";

namespace {

// The line moved by d along x.
CLine ShiftX(const CLine& l, const CReal& d)
{
    return CLine(l.GetStPt().x + d, l.GetStPt().y, l.GetEdPt().x + d, l.GetEdPt().y);
}

// The line moved by d along the unit normal n.
CLine Offset(const CLine& l, const CPt2D& n, const CReal& d)
{
    return CLine(l.GetStPt().x + n.x * d, l.GetStPt().y + n.y * d, l.GetEdPt().x + n.x * d,
                 l.GetEdPt().y + n.y * d);
}

CLine Vertical(const CPt2D& p)
{
    return CLine(p.x, p.y, p.x, p.y + 1000.0);
}

CLine Horizontal(const CPt2D& p)
{
    return CLine(p.x, p.y, p.x + 1000.0, p.y);
}

} // namespace

CLink_BC_HH_SR_V::CLink_BC_HH_SR_V() : CLink_BC_HH_SR_V(true) {}

CLink_BC_HH_SR_V::CLink_BC_HH_SR_V(bool design)
{
    const CLine down(0.0, 0.0, 0.0, -6000.0), up(0.0, 0.0, 0.0, 6000.0);
    m_Lower.SetLine(&down);
    m_Upper.SetLine(&up);
    SetColumn(&m_Lower);
    SetSecond(&m_Upper);
    SetColumnName("柱");
    SetColumnFlag(0);
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Lower);
    Eles().AddEle(&m_Stiff);
    Eles().AddEle(&m_TopRib);
    Eles().AddEle(&m_BotRib);
    Eles().Reset();
    m_Stiff.ResizeInsPt(4);
    m_TopRib.SetExist(1);
    m_BotRib.SetExist(1);
    SetDefaultForce();
    if (design)
        FirstDesign();
}

CLink_BC_HH_SR_V& CLink_BC_HH_SR_V::operator=(const CLink_BC_HH_SR_V& other)
{
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLink_BC_HH_SR_V::~CLink_BC_HH_SR_V() = default;

void CLink_BC_HH_SR_V::SetDefaultForce()
{
    Force(LF_M) = 1.0e8;
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
}

void CLink_BC_HH_SR_V::InitEles()
{
    CLinkBeamSecILinkBanEP::InitEles();
    struct SPlace {
        CLEle* e;
        int plane, member;
    } places[] = {{&Beam(), 1, 2},       {&m_Upper, 1, 4},  {&m_Lower, 1, 1},  {&EndPlate(), 2, 3},
                  {&MatePlate(), 2, 2}, {&m_Stiff, 1, 1}, {&m_TopRib, 1, 2}, {&m_BotRib, 1, 2}};
    for (const SPlace& p : places) {
        p.e->SetPlane(p.plane);
        p.e->SetBeamId(p.member);
    }
}

void CLink_BC_HH_SR_V::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    m_Lower.InterSec(beam);

    const int s = beam.RunsTowardsPlusX() ? 1 : -1;
    CLinkBanEP& ep = EndPlate();
    const CReal t = ep.GetT(), L1 = ep.GetL1(), L2 = ep.GetL2();
    // Faces of the beam: flange 1 lies to the left of the axis.
    CLine& topOuter = s > 0 ? beam.Line4() : beam.Line1();
    CLine& topInner = s > 0 ? beam.Line3() : beam.Line2();
    CLine& botOuter = s > 0 ? beam.Line1() : beam.Line4();
    CLine& botInner = s > 0 ? beam.Line2() : beam.Line3();
    // Faces of the columns: the lower one runs down (flange 1 on +x), the
    // upper one up (flange 1 on -x); the near flange faces the beam.
    CLine& lowNearIn = s > 0 ? m_Lower.Line3() : m_Lower.Line2();
    CLine& lowNearOut = s > 0 ? m_Lower.Line4() : m_Lower.Line1();
    CLine& lowFarIn = s > 0 ? m_Lower.Line2() : m_Lower.Line3();
    CLine& lowFarOut = s > 0 ? m_Lower.Line1() : m_Lower.Line4();
    CLine& upNearIn = s > 0 ? m_Upper.Line2() : m_Upper.Line3();
    CLine& upNearOut = s > 0 ? m_Upper.Line1() : m_Upper.Line4();
    CLine& upFarIn = s > 0 ? m_Upper.Line3() : m_Upper.Line2();
    CLine& upFarOut = s > 0 ? m_Upper.Line4() : m_Upper.Line1();

    // The upward unit normal of the beam.
    const double a = beam.Line().GetAngle().toD();
    CPt2D up(-std::sin(a), std::cos(a));
    if (up.y < 0.0)
        up = CPt2D(CReal(0.0) - up.x, CReal(0.0) - up.y);
    const CLine lowerEdge = Offset(botOuter, up, CReal(0.0) - L2);
    const CLine upperEdge = Offset(topOuter, up, L1);

    // The column face F0 and the beam's start 2t from it.
    const CPt2D P = LinkSecCross(lowerEdge, lowNearIn);
    const CPt2D Q = LinkSecCross(Vertical(P), topOuter);
    const CLine F0(Q, P);
    const CLine F1 = ShiftX(F0, CReal(2.0 * s) * t);
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(LinkSecCross(*l, F1));

    // The end plate's core between the flange faces, 1.5t from the face;
    // the column-side plate 0.5t from it.
    const CLine epMid = ShiftX(F1, CReal(-0.5 * s) * t);
    ep.SetLine(CLine(LinkSecCross(topOuter, epMid), LinkSecCross(botOuter, epMid)));
    const CLine mateMid = ShiftX(F1, CReal(-1.5 * s) * t);

    // The near flanges of the columns end at the plate's edges.
    for (CLine* l : {&lowNearIn, &lowNearOut})
        l->SetStPt(LinkSecCross(*l, lowerEdge));
    for (CLine* l : {&upNearIn, &upNearOut})
        l->SetStPt(LinkSecCross(*l, upperEdge));

    // The column stiffener at the bottom flange, G thick.
    const CReal G = m_Stiff.GetT();
    const CLine h1 = Horizontal(botOuter.GetStPt());
    const CLine h2 = Offset(h1, CPt2D(0.0, 1.0), G);
    m_Stiff.ClearPt();
    m_Stiff.AddPt(LinkSecCross(h1, F0));
    m_Stiff.AddPt(LinkSecCross(h1, lowFarIn));
    m_Stiff.AddPt(LinkSecCross(h2, lowFarIn));
    m_Stiff.AddPt(LinkSecCross(h2, F0));

    // The column-side plate is the end plate on the column's side.
    CLinkBanEP& mate = MatePlate();
    mate = ep;
    mate.SetLine(CLine(LinkSecCross(topOuter, mateMid), LinkSecCross(botOuter, mateMid)));
    ep.Generate(beam, s, true);
    mate.Generate(m_Lower, -s, true);
    PlacePlate(ep, L1, L2);
    PlacePlate(mate, L1, L2);

    // Ribs on the extensions that carry a part.
    const int nParts = ep.GetTypeNum();
    m_TopRib.SetExist(L1 > 0.0 && nParts > 0 && ep.GetType(0) != 0 ? 1 : 0);
    m_BotRib.SetExist(L2 > 0.0 && nParts > 0 && ep.GetType(nParts - 1) != 0 ? 1 : 0);
    RibOutline(m_TopRib, topOuter, CLine(botOuter.GetStPt(), topOuter.GetStPt()), L1);
    RibOutline(m_BotRib, botOuter, CLine(topOuter.GetStPt(), botOuter.GetStPt()), L2);

    // The stiffeners both sides of the web at the two flanges.
    const CReal B1 = m_Lower.Get(SEC_B1);
    const CReal h = (topOuter.GetStPt().y + topInner.GetStPt().y) / 2.0 -
                    (botOuter.GetStPt().y + botInner.GetStPt().y) / 2.0;
    const CReal y = B1 - G / 2.0;
    m_Stiff.ResizeInsPt(4);
    m_Stiff.GetInsPt(0) = CPt3D(0.0, y, 0.0);
    m_Stiff.GetInsPt(1) = CPt3D(0.0, CReal(0.0) - y, 0.0);
    m_Stiff.GetInsPt(2) = CPt3D(0.0, y, h);
    m_Stiff.GetInsPt(3) = CPt3D(0.0, CReal(0.0) - y, h);

    beam.SetDefaultPts();
    m_Lower.SetDefaultPts();
    m_Upper.SetDefaultPts();

    m_BotRib.SetSBan(m_TopRib.GetT(), m_TopRib.GetMat());
    ep.SetHasL1Ban(m_TopRib.IsExist() != 0);
    ep.SetHasL2Ban(m_BotRib.IsExist() != 0);
    ep.SetL1T(m_TopRib.GetT());
    ep.SetL2T(m_BotRib.GetT());

    // The far flange is drawn from the beam's axis level.
    for (CLine* l : {&lowFarIn, &lowFarOut, &upFarIn, &upFarOut})
        l->SetStPt(CPt2D(l->GetStPt().x, 0.0));
}

int CLink_BC_HH_SR_V::Check()
{
    ClearResults();
    const CReal M = Force(LF_M), V = Force(LF_V), N = Force(LF_N);
    CLinkBanEP& ep = EndPlate();
    Heading(3, "端板验算");
    CReal ratio = 0.0;
    const int r = ep.Check(M, V, N, m_TopRib.IsExist() != 0, ratio, "端板");
    TakeRows(ep);
    Heading(3, "节点域验算");
    const CReal fv = m_Lower.GetSec() ? m_Lower.GetSec()->GetFv() : CReal(0.0);
    const bool domain = ep.CheckDomain(M, Beam(), m_Lower, m_Lower.Get(SEC_TW), fv, false);
    TakeRows(ep);
    return r == 0 && domain ? 1 : 0;
}

bool CLink_BC_HH_SR_V::AutoDesign()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    const bool ok = ThicknessLoop({&ep},
                                  [&] {
                                      return ep.AutoDesign(Force(LF_M), Force(LF_V), Force(LF_N),
                                                           m_TopRib.IsExist() != 0, 1);
                                  },
                                  kDesignFailure);
    m_TopRib.SetSBan(Beam().Get(SEC_TW),
                     Beam().GetSec() ? CPtr<CMatSteel>(Beam().GetSec()->GetMat()) : CPtr<CMatSteel>());
    return ok;
}

void CLink_BC_HH_SR_V::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    if (view == 1) {
        const bool notI = !GetSecond() || GetSecond()->GetType() != CString("LEle.LinkSec.I");
        m_Stiff.OutputGraph(graph, mode, 1, notI);
        if (m_TopRib.IsExist())
            m_TopRib.OutputGraph(graph, mode, 1, false);
        if (m_BotRib.IsExist())
            m_BotRib.OutputGraph(graph, mode, 1, false);
        EndPlate().OutputGraph(graph, mode, 1, false);
        EndPlate().OutputGraphRect(graph, mode, 1, false);
        MatePlate().OutputGraphRect(graph, mode, 1, false);
    } else if (view == 2) {
        CGBlock* block = static_cast<CGBlock*>(mani.Add(CGBlock("EndPlate", 0.0, 0.0, 0.0, 1.0, 1.0)));
        if (!block)
            return;
        CGBlock* previous = mani.SetCurBlock(block);
        EndPlate().OutputGraph(graph, mode, 2, false);
        EndPlate().OutputGraphRect(graph, mode, 2, false);
        mani.SetCurBlock(previous);
        if (const CGBlock* left = graph->GetBlockByName("Left")) {
            const CRt2D l = left->GetRt2D(), e = block->GetRt2D();
            block->MoveXY(0.0, (l.top + l.bottom) / 2.0 - (e.top + e.bottom) / 2.0);
        }
    }
}

void CLink_BC_HH_SR_V::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    if (GetColumnFlag() != 0)
        mani.Add(CGLLStr(m_Stiff.GetNo(), m_Stiff.GetCenter(), -1.9198621771937054, 15.0));
    if (mode == 0)
        return;
    if (m_TopRib.IsExist())
        mani.Add(CGLLStr(m_TopRib.GetNo(), m_TopRib.GetPt(m_TopRib.GetCenter(), 1, 0), 1.0471975511965665, 10.0));
    if (m_BotRib.IsExist())
        mani.Add(CGLLStr(m_BotRib.GetNo(), m_BotRib.GetPt(m_BotRib.GetCenter(), 1, 0), -1.0471975511965665, 10.0));
}

CReal CLink_BC_HH_SR_V::GetColumnDrawLength(int side) const
{
    const double a = Beam().Line().GetAngle().toD();
    const double k = ((side == 1 && a >= 0.0) || (side != 1 && a < 0.0)) ? 1.0 : -1.0;
    const double len =
        1.3 * Beam().Get(SEC_H).toD() + k * (m_Lower.Get(SEC_H).toD() / 2.0) * std::fabs(std::sin(a) / std::cos(a));
    return len < 0.0 ? 0.0 : len;
}
