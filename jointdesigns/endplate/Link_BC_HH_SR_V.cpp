// The rigid end-plate joint on a through H column: its elements, the column
// stiffeners' design and check, and the drawing.
#include "Link_BC_HH_SR_V.h"

#include <cmath>
#include <utility>
#include <vector>

#include "GLLStr.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_V)

const char* const CLink_BC_HH_SR_V::kDesignFailure = "无法完成自动设计，请手工进行调整！";

namespace {

CLine Horizontal(const CPt2D& p)
{
    return CLine(p.x, p.y, p.x + 1000.0, p.y);
}

} // namespace

CLink_BC_HH_SR_V::CLink_BC_HH_SR_V() : CLink_BC_HH_SR_V(true) {}

CLink_BC_HH_SR_V::CLink_BC_HH_SR_V(bool design)
{
    StandOnColumn(m_Lower, m_Upper);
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

CRuleTable CLink_BC_HH_SR_V::InputRules() const
{
    std::vector<SInputRule> r = CLinkBeamSecILinkBanEP::InputRules().Rules();
    r.push_back(
        {IN_LOWER_AXIS_RISE, ERefuse::AtLeast, 0.0, "下柱轴线终点相对其起点的竖向坐标必须小于零（下柱自节点向下）！"});
    return CRuleTable(std::move(r));
}

bool CLink_BC_HH_SR_V::InputValue(int32_t field, double& value) const
{
    if (field != IN_LOWER_AXIS_RISE)
        return CLinkBeamSecILinkBanEP::InputValue(field, value);
    const CLinkSec* lower = GetColumn();
    if (!lower)
        return false;
    value = lower->Line().GetEdPt().y.toD() - lower->Line().GetStPt().y.toD();
    return true;
}

void CLink_BC_HH_SR_V::SetDefaultForce()
{
    Force(LF_M) = 1.0e8;
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
}

void CLink_BC_HH_SR_V::InitEles()
{
    CLinkBeamSecILinkBanEP::InitEles();
    Place({{&Beam(), 1, 2},
           {&m_Upper, 1, 4},
           {&m_Lower, 1, 1},
           {&EndPlate(), 2, 3},
           {&MatePlate(), 2, 2},
           {&m_Stiff, 1, 1},
           {&m_TopRib, 1, 2},
           {&m_BotRib, 1, 2}});
}

void CLink_BC_HH_SR_V::Generate()
{
    InitEles();
    const CReal h = GenerateOn(m_Lower, m_Upper, true);
    // The stiffeners both sides of the web at the two flanges.
    const CReal y = m_Lower.Get(SEC_B1) - m_Stiff.GetT() / 2.0;
    m_Stiff.ResizeInsPt(4);
    m_Stiff.GetInsPt(0) = CPt3D(0.0, y, 0.0);
    m_Stiff.GetInsPt(1) = CPt3D(0.0, CReal(0.0) - y, 0.0);
    m_Stiff.GetInsPt(2) = CPt3D(0.0, y, h);
    m_Stiff.GetInsPt(3) = CPt3D(0.0, CReal(0.0) - y, h);
}

CReal CLink_BC_HH_SR_V::GenerateOn(CLinkSecI& lower, CLinkSecI& upper, bool twoPlies)
{
    // The layout starts from the members as their axes and sections give
    // them: the outlines read back are what the last layout cut, never an
    // input of their own.
    UncutMembers({&Beam(), &lower, &upper});
    CLinkSecI& beam = Beam();
    lower.InterSec(beam);

    const int s = beam.RunsTowardsPlusX() ? 1 : -1;
    CLinkBanEP& ep = EndPlate();
    const CReal t = ep.GetT(), L1 = ep.GetL1(), L2 = ep.GetL2();
    const SBeamFaces b = BeamFaces(beam, s);
    const SColumnFaces low = ColumnFaces(lower, s), upc = ColumnFaces(upper, s);
    const CPt2D up = BeamUp(beam);
    const CLine lowerEdge = Offset(b.botOuter, up, CReal(0.0) - L2);
    const CLine upperEdge = Offset(b.topOuter, up, L1);

    // The column face F0 at the near flange's inner face; the beam starts
    // 2t from it.
    const CLine F0 = FaceAndBeamStart(beam, s, low.nearIn, L2, CReal(2.0) * t);
    const CLine F1 = ShiftX(F0, CReal(2.0 * s) * t);

    // The end plate's core between the flange faces, 1.5t from the face;
    // the column-side plate 0.5t from it.
    const CLine epMid = ShiftX(F1, CReal(-0.5 * s) * t);
    ep.SetLine(CLine(LinkSecCross(b.topOuter, epMid), LinkSecCross(b.botOuter, epMid)));
    const CLine mateMid = ShiftX(F1, CReal(-1.5 * s) * t);

    // The near flanges of the columns end at the plate's edges.
    for (CLine* l : {&low.nearIn, &low.nearOut})
        l->SetStPt(LinkSecCross(*l, lowerEdge));
    for (CLine* l : {&upc.nearIn, &upc.nearOut})
        l->SetStPt(LinkSecCross(*l, upperEdge));

    // The column stiffener at the bottom flange, G thick, from the face to
    // the far flange.
    const CReal G = m_Stiff.GetT();
    const CLine h1 = Horizontal(b.botOuter.GetStPt());
    const CLine h2 = Offset(h1, CPt2D(0.0, 1.0), G);
    m_Stiff.ClearPt();
    m_Stiff.AddPt(LinkSecCross(h1, F0));
    m_Stiff.AddPt(LinkSecCross(h1, low.farIn));
    m_Stiff.AddPt(LinkSecCross(h2, low.farIn));
    m_Stiff.AddPt(LinkSecCross(h2, F0));

    // The column-side plate is the end plate on the column's side.
    CLinkBanEP& mate = MatePlate();
    mate = ep;
    mate.SetLine(CLine(LinkSecCross(b.topOuter, mateMid), LinkSecCross(b.botOuter, mateMid)));
    ep.SetSide(s);
    mate.SetSide(-s);
    ep.Generate(beam, s, twoPlies);
    mate.Generate(lower, -s, twoPlies);
    OnColumnFlange(ep, lower);

    // Ribs on the extensions that carry a part.
    const int nParts = ep.GetTypeNum();
    m_TopRib.SetExist(L1 > 0.0 && nParts > 0 && ep.GetType(0) != 0 ? 1 : 0);
    m_BotRib.SetExist(L2 > 0.0 && nParts > 0 && ep.GetType(nParts - 1) != 0 ? 1 : 0);
    RibOutline(m_TopRib, b.topOuter, CLine(b.botOuter.GetStPt(), b.topOuter.GetStPt()), L1);
    RibOutline(m_BotRib, b.botOuter, CLine(b.topOuter.GetStPt(), b.botOuter.GetStPt()), L2);

    const CReal h = (b.topOuter.GetStPt().y + b.topInner.GetStPt().y) / 2.0 -
                    (b.botOuter.GetStPt().y + b.botInner.GetStPt().y) / 2.0;

    beam.SetDefaultPts();
    lower.SetDefaultPts();
    upper.SetDefaultPts();

    ep.SetReverseOutput(Force(LF_M) < 0.0);
    TellRibs(ep, m_TopRib, m_BotRib);

    // The far flange is drawn from the beam's axis level.
    FarFlangesFromAxis({&lower, &upper}, s);
    return h;
}

int CLink_BC_HH_SR_V::RunCheck()
{
    const int r = CheckPlateAndPanel(m_TopRib.IsExist() != 0, m_Lower);
    return CheckStiffeners() ? r : 0;
}

CReal CLink_BC_HH_SR_V::StiffenerOutstand() const
{
    // From the web to 10 mm inside the flange tips.
    return (m_Lower.Get(SEC_B1) - m_Lower.Get(SEC_TW)) / 2.0 - 10.0;
}

CLinkBase::SColumnStiffeners CLink_BC_HH_SR_V::StiffLoad() const
{
    // A box column's diaphragms keep the thickness rule alone.
    const CLinkSec* column = GetColumn();
    const bool box = column && column->GetType() == CString("LEle.LinkSec.Box");
    return BeamFlangeStiffeners(box, box ? CReal(0.0) : StiffenerOutstand(), EndPlate().GetT());
}

bool CLink_BC_HH_SR_V::CheckStiffeners()
{
    // The flange force reaches the column through the end plate.
    const bool ribs = CheckExtensionRibs();
    return CheckColumnStiffeners(m_Stiff, StiffLoad()) && ribs;
}

bool CLink_BC_HH_SR_V::CheckExtensionRibs()
{
    const CReal tw = Beam().Get(SEC_TW);
    return CLinkBeamSecILinkBanEP::CheckExtensionRibs(
        {{&m_TopRib, tw, "端板上端加劲肋厚度与梁腹板厚度："}, {&m_BotRib, tw, "端板下端加劲肋厚度与梁腹板厚度："}});
}

bool CLink_BC_HH_SR_V::SizeElements()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    const bool ok = ThicknessLoop(
        {&ep}, [&] { return ep.AutoDesign(Force(LF_M), Force(LF_V), Force(LF_N), m_TopRib.IsExist() != 0, 1); },
        kDesignFailure);
    m_TopRib.SetSBan(Beam().Get(SEC_TW),
                     Beam().GetSec() ? CPtr<CMatSteel>(Beam().GetSec()->GetMat()) : CPtr<CMatSteel>());
    // A joint whose plate failed is rolled back whole: its stiffeners wait.
    return ok && DesignColumnStiffeners(m_Stiff, StiffLoad());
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
        EndPlate().OutputGraph(graph, mode, 1, false, false);
        MatePlate().OutputGraphRect(graph, mode, 1, false);
    } else if (view == 2) {
        DrawEndPlateFace(graph, mode);
    }
}

void CLink_BC_HH_SR_V::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Text"));
    if (GetColumnFlag() != 0) {
        // A box column's diaphragm spans the box inside.
        const CLinkSec* column = GetColumn();
        const bool box = column && column->GetType() == CString("LEle.LinkSec.Box");
        const CReal width = box ? BoxDiaphragmWidth(*column) : StiffenerOutstand();
        mani.Add(
            CGLLStr(ColumnStiffenerLabel(m_Stiff, width, StiffLoad()), m_Stiff.GetCenter(), -1.9198621771937054, 15.0));
    }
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
    const double hc = GetColumn() ? GetColumn()->Get(SEC_H).toD() : 0.0;
    const double len = 1.3 * Beam().Get(SEC_H).toD() + k * (hc / 2.0) * std::fabs(std::sin(a) / std::cos(a));
    return len < 0.0 ? 0.0 : len;
}
