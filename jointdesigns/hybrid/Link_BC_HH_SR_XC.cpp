// The cantilever-stub hybrid joints on an H column: their elements, the
// splice bolts' distance, the design, the check and the drawing.
#include "Link_BC_HH_SR_XC.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_XC1)

namespace {

// The planes and member ids of the stub types' own members.
void StubPlanes(CLinkSecI& above, CLinkSecI& below, CLinkBan& arm, CLinkBan& stiffeners)
{
    above.SetPlane(1);
    above.SetBeamId(4);
    below.SetPlane(1);
    below.SetBeamId(1);
    arm.SetPlane(0);
    arm.SetBeamId(1);
    stiffeners.SetPlane(1);
    stiffeners.SetBeamId(1);
}

// The weld-end detail from the beam, the beam fitted to the column, the
// column stiffened, and the arm flanges at both beam flanges.
template <class Stiffen>
void LayStubArm(CLinkBeamSecIComposit& j, CLinkSecI& column, Stiffen stiffen, CLinkBan& arm, CWeldEnd44& end,
                const CReal& L)
{
    CLinkSecI& beam = j.Beam();
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1);
    end.m_T1 = tf1;
    end.m_T2 = beam.Get(SEC_TF2);
    end.m_H = H;
    column.InterSec(beam);
    stiffen();
    column.InterSecRibBan1_Xuan(arm, beam, L, 0);
    column.InterSecRibBan1_Xuan(arm, beam, L, 1);
    arm.ResizeInsPt(2);
    arm.GetInsPt(1) = arm.GetInsPt(0);
    arm.GetInsPt(1).z = arm.GetInsPt(0).z + (H - tf1) / std::cos(beam.GetAngle().toD());
}

// The default points of the beam and of both column pieces the joint
// stands on.
void StubDefaultPts(CLinkBeamSecI& j)
{
    j.Beam().SetDefaultPts();
    for (CLinkSec* c : {j.GetColumn(), j.GetSecond()})
        if (CLinkSecI* piece = dynamic_cast<CLinkSecI*>(c))
            piece->SetDefaultPts();
}

} // namespace

CResultInfo LinkStubFlangeWidthRow(const CLinkSecI& beam, const CLinkSecI& column)
{
    const CReal B = beam.Get(SEC_B1), Bc = column.Get(SEC_B1);
    CString v, l;
    v.Format("%.0f", B.toD());
    l.Format("柱翼缘宽%.0f", Bc.toD());
    return CLinkBeamSecI::GeneralCheckRow("梁翼缘宽(mm)", v, l, B <= Bc, B.toD(), Bc.toD());
}

void LinkStubArmLines(CGMani& mani, const CLinkSecI& beam, const CReal& hc, const CReal& xe)
{
    const CReal h = beam.Get(SEC_H) / 2.0, tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2);
    const CReal xf = xe - beam.Get(SEC_B1), low = CReal(0.0) - h;
    mani.Add(CGLine(CPt2D(hc, h), CPt2D(xf, h)));
    mani.Add(CGLine(CPt2D(hc, h - tf1), CPt2D(xf, h - tf1)));
    mani.Add(CGLine(CPt2D(hc, low), CPt2D(xf, low)));
    mani.Add(CGLine(CPt2D(hc, low + tf2), CPt2D(xf, low + tf2)));
}

CLink_BC_HH_SR_XC1::CLink_BC_HH_SR_XC1()
{
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    SetWeldEnd(&m_WeldEnd);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_ArmFlanges);
    Eles().AddEle(&m_Stiffeners);
    SetDefaultForce();
    Eles().Reset();
    m_Stiffeners.ResizeInsPt(4);
    m_ArmFlanges.ResizeInsPt(2);
    FirstDesign();
}

CLink_BC_HH_SR_XC1& CLink_BC_HH_SR_XC1::operator=(const CLink_BC_HH_SR_XC1& other)
{
    CLinkBeamSecICompositXuan::operator=(other);
    return *this;
}

CLink_BC_HH_SR_XC1::~CLink_BC_HH_SR_XC1() = default;

void CLink_BC_HH_SR_XC1::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    Beam().SetBeamId(2);
    StubPlanes(m_ColumnAbove, m_ColumnBelow, m_ArmFlanges, m_Stiffeners);
}

void CLink_BC_HH_SR_XC1::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal tw = beam.Get(SEC_TW), L = GetArmLength(), gap = m_WeldEnd.m_E0;
    CLinkSecI& column = StubColumn();
    // The arm flanges end at the arm end, and the beam starts the gap beyond.
    LayStubArm(
        *this, column, [this] { StiffenColumn(); }, m_ArmFlanges, m_WeldEnd, L);
    const double s = beam.RunsTowardsPlusX() ? 1.0 : -1.0;
    if (BeamBeyondGap())
        for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()}) {
            CPt2D p = l->GetStPt();
            p.x = p.x + CReal(s) * gap;
            l->SetStPt(p);
        }

    // The arm web's tongue is the web plate; the bolts sit at the splice.
    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    plate.SetSBan(rect.GetT(), rect.GetMat());
    const CPt2D P =
        beam.InterSecWebBan_Xuan(plate, column, rect.GetLy(), rect.GetLx(), L, gap, m_WeldEnd.m_R, m_WeldEnd.m_HB);
    CBoltGroupRect& bolts = WebBolts();
    const CReal zb = BoltCentreZ();
    const CReal T = plate.GetT();
    bolts.ResizeInsPt(1);
    plate.ResizeInsPt(1);
    rect.ResizeInsPt(1);
    bolts.GetInsPt(0) = CPt3D(P.x, CReal(0.0) - T / 2.0, zb);
    plate.GetInsPt(0) = CPt3D(0.0, CReal(0.0) - (T + tw) / 2.0, zb);
    rect.GetInsPt(0) = CPt3D(P.x, 0.0, zb);

    LayFlangeButts();
    StubDefaultPts(*this);
}

int CLink_BC_HH_SR_XC1::RunCheck()
{
    const int r = CLinkBeamSecICompositXuan::RunCheck();
    // A pipe column has no stiffeners (its ring carries the flanges): a row
    // checks only a plate the joint has.
    if (!m_Stiffeners.IsExist())
        return r;
    return CheckStiffenersOf(m_Stiffeners, StiffenerExtent()) ? r : 0;
}

bool CLink_BC_HH_SR_XC1::SizeElements()
{
    // A stub whose connection failed is rolled back whole: its stiffeners
    // wait.
    return CLinkBeamSecICompositXuan::SizeElements() &&
           (!m_Stiffeners.IsExist() || DesignStiffenersOf(m_Stiffeners, StiffenerExtent()));
}

void CLink_BC_HH_SR_XC1::CheckGeneral()
{
    CLinkBeamSecICompositXuan::CheckGeneral();
    AddSizeRow(LinkStubFlangeWidthRow(Beam(), StubColumn()), "≤", CString("柱翼缘宽Bc"));
}

bool CLink_BC_HH_SR_XC1::StubAtFace(SStubAtFace& stub)
{
    // The tongue is welded over the clear depth between the arm flanges,
    // or between the rings of a pipe column, which carry the flanges.
    const CLinkSecI& beam = Beam();
    const CReal t = Ring() ? Ring()->GetT() : beam.Get(SEC_TF1);
    stub.flanges = m_ArmFlanges.IsExist() ? &m_ArmFlanges : nullptr;
    stub.tf = m_ArmFlanges.GetT();
    stub.web = &WebPlate();
    stub.tw = WebPlate().GetT();
    stub.hw = beam.Get(SEC_H) - CReal(2.0) * t;
    return true;
}

void CLink_BC_HH_SR_XC1::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebBolts().OutputGraph(graph, mode, view, false);
    const CLinkSecI& beam = Beam();
    const CReal hc = StubColumn().Get(SEC_H) / 2.0, h = beam.Get(SEC_H) / 2.0, xe = hc + GetArmLength();
    if (view == 1) {
        const CReal E1 = m_WeldEnd.m_Du, E2 = m_WeldEnd.m_Dl, gap = m_WeldEnd.m_E0;
        const CLinkBanRect& rect = WebPlateRect();
        LinkStubArmLines(mani, beam, hc, xe);
        const CReal xt = xe + gap + rect.GetLx(), top = h - E1, bottom = top - rect.GetLy();
        mani.Add(CGLine(CPt2D(xe, top), CPt2D(xt, top)));
        mani.Add(CGLine(CPt2D(xt, top), CPt2D(xt, bottom)));
        mani.Add(CGLine(CPt2D(xt, bottom), CPt2D(xe, bottom)));
        CGLine hidden(CPt2D(xe + gap, top), CPt2D(xe + gap, E2 - h));
        hidden.SetLineType(2, 1);
        mani.Add(hidden);
        rect.OutputGraph(graph, mode, 1, false);
        m_Stiffeners.OutputGraph(graph, mode, 1, false);
        return;
    }
    m_ArmFlanges.OutputGraph(graph, mode, view, false);
    WebPlate().OutputGraph(graph, mode, view, true);
    if (StubColumn().GetSec() && StubColumn().GetSec()->GetType() == CString("Sec.Base.I")) {
        const CReal y = m_ColumnBelow.Get(SEC_TW) / 2.0 + StiffenerExtent();
        const CReal xb = m_ColumnBelow.Line2().GetStPt().x, xc = m_ColumnBelow.Line3().GetStPt().x;
        mani.Add(CGLine(CPt2D(xb, y), CPt2D(xc, y)));
        mani.Add(CGLine(CPt2D(xb, CReal(0.0) - y), CPt2D(xc, CReal(0.0) - y)));
    }
}

void CLink_BC_HH_SR_XC1::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    CGMani& mani = *graph->GetMani();
    const CGBlock* block = mani.GetCurBlock();
    const CReal k = (block ? block->GetDrawProp() : CReal(1.0)) * graph->GetMinTextProp();
    mani.SetCurLayer(CString("Text"));
    // Types that stand on another column switch the H stiffeners and arm
    // flanges off: only parts that exist are marked.
    if (GetColumnFlag() != 0 && m_Stiffeners.IsExist())
        mani.Add(CGLLStr(StiffenersLabelOf(m_Stiffeners, StiffenerExtent()), m_Stiffeners.GetCenter(),
                         -1.9198621771937054, 15.0, true));
    const CReal E1 = m_WeldEnd.m_Du;
    if (mode != 0) {
        CLinkBan& plate = WebPlate();
        if (plate.GetPtNum() > 4) {
            const CPt2D P = plate.Pt(4);
            ChainedMark(*graph, plate.GetNo(), CPt2D(P.x - k, P.y - k), ChainTop(WebPlateRect(), E1), false, false,
                        true);
        }
        if (m_ArmFlanges.IsExist())
            AddMarkAbove(mani, graph, m_ArmFlanges.GetNo(), m_ArmFlanges.GetPt(m_ArmFlanges.GetCenter(), 1, 1),
                         Beam().Get(SEC_H) / 2.0, false, true);
        AddBoltNote(mani, 1, 2, true, 4.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), E1, m_WeldEnd.m_Dl, m_WeldEnd.m_E0, GetArmLength(), 0);
}

QD_IMPLEMENT_LINK(CLink_BC_HH_SR_XC2)

CLink_BC_HH_SR_XC2::CLink_BC_HH_SR_XC2()
{
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    SetWeldEnd(&m_WeldEnd);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_ArmFlanges);
    Eles().AddEle(&m_Stiffeners);
    Eles().AddEle(&m_ArmWeb);
    SetDefaultForce();
    Eles().Reset();
    m_Stiffeners.ResizeInsPt(4);
    for (CLEle* e : std::initializer_list<CLEle*>{&m_ArmFlanges, &WebBolts(), &WebPlate(), &WebPlateRect()})
        e->ResizeInsPt(2);
    FirstDesign();
}

CLink_BC_HH_SR_XC2& CLink_BC_HH_SR_XC2::operator=(const CLink_BC_HH_SR_XC2& other)
{
    CLinkBeamSecICompositXuan::operator=(other);
    return *this;
}

CLink_BC_HH_SR_XC2::~CLink_BC_HH_SR_XC2() = default;

void CLink_BC_HH_SR_XC2::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    Beam().SetBeamId(2);
    StubPlanes(m_ColumnAbove, m_ColumnBelow, m_ArmFlanges, m_Stiffeners);
    m_ArmWeb.SetPlane(1);
    m_ArmWeb.SetBeamId(1);
}

void CLink_BC_HH_SR_XC2::CheckGeneral()
{
    CLinkBeamSecICompositXuan::CheckGeneral();
    AddSizeRow(LinkStubFlangeWidthRow(Beam(), StubColumn()), "≤", CString("柱翼缘宽Bc"));
}

void CLink_BC_HH_SR_XC2::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), tw = beam.Get(SEC_TW);
    const CReal L = GetArmLength(), gap = m_WeldEnd.m_E0;
    LayStubArm(
        *this, StubColumn(), [this] { StiffenColumn(); }, m_ArmFlanges, m_WeldEnd, L);
    const CReal s = beam.RunsTowardsPlusX() ? 1.0 : -1.0;

    m_ArmWeb.Set(L, H - CReal(2.0) * tf1);
    m_ArmWeb.SetSBan(tw, MemberSteel(beam));
    m_ArmWeb.ResizeInsPt(1);
    const CReal xw = beam.Line1().GetStPt().x - s * L / 2.0;
    m_ArmWeb.GetInsPt(0) = CPt3D(xw, 0.0, 0.0);

    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    CBoltGroupRect& bolts = WebBolts();
    const CReal Lx = rect.GetLx(), Ly = rect.GetLy();
    const CReal x0 = xw + s * (L / 2.0 - Lx / 2.0), y0 = CReal(0.0) - (m_ArmWeb.GetT() / 2.0 + rect.GetT() / 2.0);
    const CReal x1 = x0 + s * (Lx + gap);
    const CReal zb = BoltCentreZ();
    rect.ResizeInsPt(2);
    rect.GetInsPt(0) = CPt3D(x0, y0, zb);
    rect.GetInsPt(1) = CPt3D(x1, CReal(0.0) - y0, zb);
    plate.SetSBan(rect.GetT(), rect.GetMat());
    plate.ResizeInsPt(2);
    plate.GetInsPt(0) = CPt3D(0.0, y0, zb);
    plate.GetInsPt(1) = CPt3D(0.0, CReal(0.0) - y0, zb);
    const CReal xm = x0 + s * (Lx / 2.0 + gap / 2.0), f = (CReal(2.0) * Lx + gap) / 2.0, d = Ly / 2.0;
    plate.ClearPt();
    plate.AddPt(CPt2D(xm - f, CReal(0.0) - d));
    plate.AddPt(CPt2D(xm + f, CReal(0.0) - d));
    plate.AddPt(CPt2D(xm + f, d));
    plate.AddPt(CPt2D(xm - f, d));
    bolts.ResizeInsPt(2);
    bolts.GetInsPt(0) = CPt3D(x0, 0.0, zb);
    bolts.GetInsPt(1) = CPt3D(x1, 0.0, zb);

    LayFlangeButts();
    StubDefaultPts(*this);
}

bool CLink_BC_HH_SR_XC2::SizeElements()
{
    const bool result = CLinkBeamSecICompositXuan::SizeElements();
    SetBoltDist(SpliceBoltDist());
    return result && (!m_Stiffeners.IsExist() || DesignStiffenersOf(m_Stiffeners, StiffenerExtent()));
}

int CLink_BC_HH_SR_XC2::RunCheck()
{
    const int r = CLinkBeamSecICompositXuan::RunCheck();
    // As type one: the pipe column's ring stands for the stiffeners.
    if (!m_Stiffeners.IsExist())
        return r;
    return CheckStiffenersOf(m_Stiffeners, StiffenerExtent()) ? r : 0;
}

CReal CLink_BC_HH_SR_XC2::SpliceBoltDist() const
{
    const CLinkSecI& beam = Beam();
    const double e = beam.Get(SEC_H).toD() / 2.0, b = WebPlateRect().GetLy().toD() / 2.0;
    const double tf1 = beam.Get(SEC_TF1).toD(), tf2 = beam.Get(SEC_TF2).toD();
    const double c1 = m_WeldEnd.m_R.toD(), c2 = m_WeldEnd.m_HB.toD();
    // The plate's top edge on a 5 mm step below the beam top, then moved off
    // the bottom clearance and, prevailing, off the top one.
    double l = (e - b) - 5.0 * static_cast<int>(0.2 * (e - b) + 0.499);
    if (b - l > (e - tf2) - c2)
        l += 5.0 * static_cast<int>(0.2 * ((b - l) - (e - tf2) + c2) + 0.998);
    if (b + l > (e - tf1) - c1)
        l -= 5.0 * static_cast<int>(0.2 * ((b + l) - (e - tf1) + c1) + 0.998);
    return (beam.Line4().GetStPt().y - l) - b + WebBolts().GetRowEdge();
}

bool CLink_BC_HH_SR_XC2::StubAtFace(SStubAtFace& stub)
{
    stub.flanges = m_ArmFlanges.IsExist() ? &m_ArmFlanges : nullptr;
    stub.tf = m_ArmFlanges.GetT();
    stub.web = &m_ArmWeb;
    stub.tw = m_ArmWeb.GetT();
    stub.hw = m_ArmWeb.GetLy();
    return true;
}

void CLink_BC_HH_SR_XC2::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebPlate().OutputGraph(graph, mode, view, false);
    WebBolts().OutputGraph(graph, mode, view, false);
    const CLinkSecI& beam = Beam();
    const CReal hc = StubColumn().Get(SEC_H) / 2.0, h = beam.Get(SEC_H) / 2.0, xe = hc + GetArmLength();
    LinkStubArmLines(mani, beam, hc, xe);
    const CReal top = h - m_WeldEnd.m_Du, bottom = m_WeldEnd.m_Dl - h;
    for (const CReal& x : {xe + m_WeldEnd.m_E0, xe}) {
        CGLine hidden(CPt2D(x, top), CPt2D(x, bottom));
        hidden.SetLineType(2, 1);
        mani.Add(hidden);
    }
    WebPlateRect().OutputGraph(graph, mode, view, false);
    DrawStiffeners(graph, m_Stiffeners, view, StiffenerExtent());
}

void CLink_BC_HH_SR_XC2::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    const CGBlock* block = mani.GetCurBlock();
    const CReal k = (block ? block->GetDrawProp() : CReal(1.0)) * graph->GetMinTextProp();
    mani.SetCurLayer(CString("Text"));
    if (GetColumnFlag() != 0 && m_Stiffeners.IsExist())
        mani.Add(CGLLStr(StiffenersLabelOf(m_Stiffeners, StiffenerExtent()), m_Stiffeners.GetCenter(),
                         -1.9198621771937054, 15.0, true));
    const CReal E1 = m_WeldEnd.m_Du, H = Beam().Get(SEC_H), L = GetArmLength();
    if (mode != 0) {
        CLinkBan& plate = WebPlate();
        if (plate.GetPtNum() > 2) {
            const CPt2D P = plate.Pt(2);
            ChainedMark(*graph, plate.GetNo(), CPt2D(P.x - k, P.y - k), ChainTop(WebPlateRect(), E1), false, false,
                        true);
        }
        if (m_ArmFlanges.IsExist())
            AddMarkAbove(mani, graph, m_ArmFlanges.GetNo(), m_ArmFlanges.GetPt(m_ArmFlanges.GetCenter(), 1, 1), H / 2.0,
                         false, true);
        AddMarkBelow(mani, graph, m_ArmWeb.GetNo(),
                     CPt2D(StubColumn().Get(SEC_H) / 2.0 + L / 6.0, CReal(0.0) - H / 3.0), CReal(0.0) - H / 2.0);
        AddBoltNote(mani, view, 2, true, 4.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), E1, m_WeldEnd.m_Dl, m_WeldEnd.m_E0, L, 0);
}
