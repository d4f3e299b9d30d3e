// The end-plate beam splice: its elements, splice point, default forces,
// design, check and drawing.
#include "Link_BB_HH_SR_V.h"

#include <cmath>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "Link_BC_HH_SR_V.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_SR_V)

namespace {

// The unit normal of a line pointing to the side of the point.
CPt2D NormalTowards(const CLine& l, const CPt2D& p)
{
    const double dx = (l.GetEdPt().x - l.GetStPt().x).toD(), dy = (l.GetEdPt().y - l.GetStPt().y).toD();
    const double len = std::hypot(dx, dy);
    if (len <= 0.0)
        return CPt2D(1.0, 0.0);
    CPt2D n(-dy / len, dx / len);
    const double side = (n.x * (p.x - l.GetStPt().x) + n.y * (p.y - l.GetStPt().y)).toD();
    return side < 0.0 ? CPt2D(CReal(0.0) - n.x, CReal(0.0) - n.y) : n;
}

// Every edge line of the beam starts on the cut.
void CutBeam(CLinkSecI& beam, const CLine& cut)
{
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(LinkSecCross(*l, cut));
}

} // namespace

CLink_BB_HH_SR_V::CLink_BB_HH_SR_V()
{
    const CLine right(0.0, 0.0, 6000.0, -600.0), left(0.0, 0.0, -6000.0, -600.0);
    Beam().SetLine(&right);
    m_Left.SetLine(&left);
    SetColumn(&m_Left);
    SetColumnName("左边梁：");
    Eles().AddEle(&m_Left);
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Lower);
    Eles().AddEle(&m_LeftUpper);
    Eles().AddEle(&m_LeftLower);
    Eles().Reset();
    for (CLinkBan* r : {&m_Upper, &m_Lower, &m_LeftUpper, &m_LeftLower})
        r->SetExist(0);
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_SR_V& CLink_BB_HH_SR_V::operator=(const CLink_BB_HH_SR_V& other)
{
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLink_BB_HH_SR_V::~CLink_BB_HH_SR_V() = default;

void CLink_BB_HH_SR_V::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BB_HH_SR_V::InitEles()
{
    Place({{&Beam(), 1, 1},
           {&m_Left, 1, 2},
           {&EndPlate(), 2, 3},
           {&MatePlate(), 2, 0},
           {&m_Upper, 1, 1},
           {&m_Lower, 1, 1},
           {&m_LeftUpper, 1, 2},
           {&m_LeftLower, 1, 2}});
}

CPt2D CLink_BB_HH_SR_V::SplicePoint(const CLine& right, const CLine& left, const CLinkSecI& rightBeam)
{
    if (!RunParallel(right, left))
        return LinkSecCross(right, left);
    // The foot of the axis start on the edge: it stays where it is however
    // often the beams are cut.
    const CPt2D o = rightBeam.Line().GetStPt();
    const double dx = (right.GetEdPt().x - right.GetStPt().x).toD(), dy = (right.GetEdPt().y - right.GetStPt().y).toD();
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0.0)
        return right.GetStPt();
    const double u = ((o.x - right.GetStPt().x).toD() * dx + (o.y - right.GetStPt().y).toD() * dy) / len2;
    return CPt2D(right.GetStPt().x + u * dx, right.GetStPt().y + u * dy);
}

void CLink_BB_HH_SR_V::Generate()
{
    InitEles();
    // The layout starts from the members as their axes and sections give
    // them: the outlines read back are what the last layout cut, never an
    // input of their own.
    UncutMembers({&Beam(), &m_Left});
    CLinkSecI& right = Beam();
    CLinkBanEP& ep = EndPlate();
    const CReal T = ep.GetT(), L1 = ep.GetL1(), L2 = ep.GetL2();
    const SBeamFaces r = BeamFaces(right, 1), l = BeamFaces(m_Left, -1);

    // The miter through the meeting points of the outer edges.
    const CPt2D PT = SplicePoint(r.topOuter, l.topOuter, right);
    const CPt2D PB = SplicePoint(r.botOuter, l.botOuter, right);
    const CLine miter(PT, PB);
    CutBeam(right, miter);
    l.topOuter.SetStPt(r.topOuter.GetStPt());
    l.topInner.SetStPt(r.topInner.GetStPt());
    l.botInner.SetStPt(r.botInner.GetStPt());
    l.botOuter.SetStPt(r.botOuter.GetStPt());

    // Each beam ends T from the miter; the plates' mid-planes lie T/2 from it.
    const CPt2D toRight = NormalTowards(miter, right.Line().GetEdPt());
    const CPt2D toLeft = NormalTowards(miter, m_Left.Line().GetEdPt());
    CutBeam(right, Offset(miter, toRight, T));
    CutBeam(m_Left, Offset(miter, toLeft, T));
    const CLine epMid = Offset(miter, toRight, T / 2.0), mateMid = Offset(miter, toLeft, T / 2.0);
    ep.SetLine(CLine(LinkSecCross(r.topOuter, epMid), LinkSecCross(r.botOuter, epMid)));
    CLinkBanEP& mate = MatePlate();
    mate = ep;
    mate.SetLine(CLine(LinkSecCross(l.topOuter, mateMid), LinkSecCross(l.botOuter, mateMid)));
    ep.SetSide(1);
    mate.SetSide(-1);
    ep.Generate(right, 1, true);
    mate.Generate(m_Left, -1, true);

    // Ribs on the extensions that carry a part, on both beams.
    const int nParts = ep.GetTypeNum();
    const bool upper = L1 > 0.0 && nParts > 0 && ep.GetType(0) != 0;
    const bool lower = L2 != 0.0 && nParts > 0 && ep.GetType(nParts - 1) != 0;
    m_Upper.SetExist(upper ? 1 : 0);
    m_LeftUpper.SetExist(upper ? 1 : 0);
    m_Lower.SetExist(lower ? 1 : 0);
    m_LeftLower.SetExist(lower ? 1 : 0);
    RibOutline(m_Upper, r.topOuter, CLine(r.botOuter.GetStPt(), r.topOuter.GetStPt()), ep.GetL1());
    RibOutline(m_Lower, r.botOuter, CLine(r.topOuter.GetStPt(), r.botOuter.GetStPt()), ep.GetL2());
    RibOutline(m_LeftUpper, l.topOuter, CLine(l.botOuter.GetStPt(), l.topOuter.GetStPt()), mate.GetL1());
    RibOutline(m_LeftLower, l.botOuter, CLine(l.topOuter.GetStPt(), l.botOuter.GetStPt()), mate.GetL2());

    right.SetDefaultPts();
    m_Left.SetDefaultPts();

    ep.SetReverseOutput(Force(LF_M) < 0.0);
    TellRibs(ep, m_Upper, m_Lower);
}

int CLink_BB_HH_SR_V::RunCheck()
{
    ClearResults();
    Heading(3, "端板验算");
    CReal ratio = 0.0;
    CLinkBanEP& ep = EndPlate();
    const int rc = ep.Check(Force(LF_M), Force(LF_V), Force(LF_N), m_Upper.IsExist() != 0, ratio, "端板");
    TakeRows(ep);
    const bool ribs = CheckPlateRibs(ep, Force(LF_M), Force(LF_V), Force(LF_N));
    // Each beam is welded to its plate as the other: web and flanges.
    const int welds = CheckBeamWelds(Force(LF_M), Force(LF_V), Force(LF_N));
    // Each beam's extension ribs continue its web.
    const CReal twr = Beam().Get(SEC_TW), twl = m_Left.Get(SEC_TW);
    const bool thick = CheckExtensionRibs({{&m_Upper, twr, "右边梁端板上端加劲肋厚度与梁腹板厚度："},
                                           {&m_Lower, twr, "右边梁端板下端加劲肋厚度与梁腹板厚度："},
                                           {&m_LeftUpper, twl, "左边梁端板上端加劲肋厚度与梁腹板厚度："},
                                           {&m_LeftLower, twl, "左边梁端板下端加劲肋厚度与梁腹板厚度："}});
    return rc == 0 && ribs && welds != 0 && thick ? 1 : 0;
}

bool CLink_BB_HH_SR_V::SizeElements()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    const bool ok = ThicknessLoop(
        {&ep}, [&] { return ep.AutoDesign(Force(LF_M), Force(LF_V), Force(LF_N), m_Upper.IsExist() != 0, 2); },
        CLink_BC_HH_SR_V::kDesignFailure);
    m_Upper.SetSBan(Beam().Get(SEC_TW),
                    Beam().GetSec() ? CPtr<CMatSteel>(Beam().GetSec()->GetMat()) : CPtr<CMatSteel>());
    for (CLinkBan* rib : {&m_LeftUpper, &m_LeftLower})
        RibAsThickAsWeb(*rib, m_Left);
    return ok;
}

void CLink_BB_HH_SR_V::DrawBeam(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    graph->GetMani()->SetCurLayer(CString("Beam"));
    const CReal h = CReal(0.7) * Beam().Get(SEC_H);
    for (CLinkSecI* b : {&Beam(), &m_Left}) {
        b->Cross(h);
        b->OutputGraph(graph, mode, 1, false);
    }
}

void CLink_BB_HH_SR_V::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    if (view == 1) {
        const bool notI = GetColumn()->GetType() != CString("LEle.LinkSec.I");
        m_Upper.OutputGraph(graph, mode, 1, notI);
        for (CLinkBan* rib : {&m_Lower, &m_LeftUpper, &m_LeftLower})
            rib->OutputGraph(graph, mode, 1, false);
        EndPlate().OutputGraph(graph, mode, 1, false, false);
        MatePlate().OutputGraphRect(graph, mode, 1, false);
    } else if (view == 2) {
        DrawEndPlateFace(graph, mode);
    }
}

void CLink_BB_HH_SR_V::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1 || mode == 0)
        return;
    Labels(graph, {{&m_Upper, false, 1.0471975511965665, false},
                   {&m_Lower, false, -1.0471975511965665, false},
                   {&m_LeftUpper, false, 2.094395102393133, false},
                   {&m_LeftLower, false, -2.094395102393133, false}});
}
