// The weak-axis hybrid joint: its elements, the stub at the column face and
// the drawing.
#include "Link_BC_HH_WR_C.h"

#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "SecBase.h"
#include "SecData.h"
#include "Geometry.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_WR_C)

CLink_BC_HH_WR_C::CLink_BC_HH_WR_C()
{
    m_ColumnBelow.SetAxial(false);
    m_ColumnAbove.SetAxial(false);
    StandOnColumns(m_ColumnBelow, m_ColumnAbove);
    SetColumnFlag(1);
    SetWeldEnd(&m_WeldEnd);
    Eles().AddEle(&m_WeldEnd);
    Eles().AddEle(&m_ColumnAbove);
    Eles().AddEle(&m_ColumnBelow);
    Eles().AddEle(&m_ArmFlanges);
    Eles().AddEle(&m_Stiffeners);
    Eles().Reset();
    m_ArmFlanges.ResizeInsPt(2);
    m_Stiffeners.ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HH_WR_C& CLink_BC_HH_WR_C::operator=(const CLink_BC_HH_WR_C& other)
{
    CLinkBeamSecICompositXuan::operator=(other);
    return *this;
}

CLink_BC_HH_WR_C::~CLink_BC_HH_WR_C() = default;

void CLink_BC_HH_WR_C::InitEles()
{
    CLinkBeamSecICompositXuan::InitEles();
    Beam().SetPlane(1);
    Beam().SetBeamId(2);
    m_ColumnBelow.SetPlane(2);
    m_ColumnBelow.SetBeamId(1);
    m_ColumnAbove.SetPlane(2);
    m_ColumnAbove.SetBeamId(4);
    m_ArmFlanges.SetPlane(0);
    m_ArmFlanges.SetBeamId(1);
    m_Stiffeners.SetPlane(0);
    m_Stiffeners.SetBeamId(1);
}

void CLink_BC_HH_WR_C::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), tf1 = beam.Get(SEC_TF1), tw = beam.Get(SEC_TW);
    m_WeldEnd.m_T1 = tf1;
    m_WeldEnd.m_T2 = beam.Get(SEC_TF2);
    m_WeldEnd.m_H = H;
    const CReal g = m_WeldEnd.m_E0, L = GetArmLength() - g;
    const double rise = ((H - tf1) / std::cos(beam.GetAngle().toD())).toD();

    const CReal designed = m_Stiffeners.GetT();
    m_ColumnBelow.InterSec(beam);
    m_ColumnBelow.InterSecCorverBanF(m_Stiffeners, beam, L);
    m_ColumnBelow.InterSecRibBanF(m_Stiffeners, beam);
    // That gives them the top flange; one plate serves both levels, so the
    // thicker flange's (GB 50017-2003 7.4.3), or the thicker plate their
    // design gave them.
    const CReal tf2 = beam.Get(SEC_TF2);
    if (tf2 > tf1 || designed > m_Stiffeners.GetT())
        LayAtLeast(m_Stiffeners, designed, tf2 > tf1 ? tf2 : tf1,
                   beam.GetSec() ? CPtr<CMatSteel>(beam.GetSec()->GetMat()) : CPtr<CMatSteel>());
    m_Stiffeners.ResizeInsPt(2);
    m_Stiffeners.GetInsPt(1) = m_Stiffeners.GetInsPt(0);
    m_Stiffeners.GetInsPt(1).z = m_Stiffeners.GetInsPt(0).z + rise;

    m_ColumnBelow.InterSecRibBan1F(m_ArmFlanges, beam, L, 1);
    m_ArmFlanges.ResizeInsPt(2);
    m_ArmFlanges.GetInsPt(1) = m_ArmFlanges.GetInsPt(0);
    m_ArmFlanges.GetInsPt(1).z = m_ArmFlanges.GetInsPt(0).z + rise;

    // The beam end stands the gap beyond the arm end.
    for (CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
        l->SetStPt(l->GetPtwithLen1(g));

    CLinkBanRect& rect = WebPlateRect();
    CLinkBan& plate = WebPlate();
    plate.SetSBan(rect.GetT(), rect.GetMat());
    const CPt2D P = beam.InterSecWebBanF(plate, m_ColumnBelow, rect.GetLy(), rect.GetLx(), L, g);
    CBoltGroupRect& bolts = WebBolts();
    const CReal zc = BoltCentreZ();
    const CReal t = plate.GetT();
    plate.ResizeInsPt(1);
    bolts.ResizeInsPt(1);
    rect.ResizeInsPt(1);
    plate.GetInsPt(0) = CPt3D(0.0, CReal(0.0) - (t + tw) / 2.0, zc - P.y);
    bolts.GetInsPt(0) = CPt3D(P.x + g, CReal(0.0) - t / 2.0, zc);
    rect.GetInsPt(0) = CPt3D(P.x + g, 0.0, zc);

    LayFlangeButts();
    // Both column pieces meet at the beam axis.
    for (CLinkSecI* c : {&m_ColumnBelow, &m_ColumnAbove})
        for (CLine* l : {&c->Line1(), &c->Line2(), &c->Line3(), &c->Line4()}) {
            CPt2D p = l->GetStPt();
            p.y = 0.0;
            l->SetStPt(p);
        }
    beam.SetDefaultPts();
    m_ColumnBelow.SetDefaultPts();
    m_ColumnAbove.SetDefaultPts();
}

int CLink_BC_HH_WR_C::RunCheck()
{
    const int r = CLinkBeamSecICompositXuan::RunCheck();
    // The arm meets the web across its thickness, so the web takes no share
    // of the flange force (GB 50017-2003 7.4.1 is the strong axis's): each
    // back stiffener carries it on to the column flanges and is at least
    // as thick as the flange (7.4.3).
    return CheckColumnStiffeners(m_Stiffeners, WeakAxisRibs()) ? r : 0;
}

bool CLink_BC_HH_WR_C::SizeElements()
{
    return CLinkBeamSecICompositXuan::SizeElements() && DesignColumnStiffeners(m_Stiffeners, WeakAxisRibs());
}

bool CLink_BC_HH_WR_C::StubAtFace(SStubAtFace& stub)
{
    // The arm flanges widen towards the web; the weld is taken as wide as
    // the beam flange, the narrowest section of the plate.
    const CLinkSecI& beam = Beam();
    stub.flanges = &m_ArmFlanges;
    stub.tf = m_ArmFlanges.GetT();
    stub.web = &WebPlate();
    stub.tw = WebPlate().GetT();
    stub.hw = beam.Get(SEC_H) - CReal(2.0) * beam.Get(SEC_TF1);
    stub.back = (m_ColumnBelow.Get(SEC_B1) - m_ColumnBelow.Get(SEC_TW)) / 2.0;
    return true;
}

void CLink_BC_HH_WR_C::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CGMani& mani = *graph->GetMani();
    mani.SetCurLayer(CString("Pannel"));
    WebBolts().OutputGraph(graph, mode, view, false);
    const CLinkSecI& beam = Beam();
    const CReal H = beam.Get(SEC_H), h = H / 2.0, tf1 = beam.Get(SEC_TF1), tf2 = beam.Get(SEC_TF2);
    const CReal B = beam.Get(SEC_B1);
    const CReal Hc = m_ColumnBelow.Get(SEC_H), Bc = m_ColumnBelow.Get(SEC_B1), twc = m_ColumnBelow.Get(SEC_TW);
    const CReal tfc1 = m_ColumnBelow.Get(SEC_TF1), tfc2 = m_ColumnBelow.Get(SEC_TF2);
    const CReal L = GetArmLength(), g = m_WeldEnd.m_E0, xe = Bc / 2.0 + L;
    auto line = [&](const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2) {
        return static_cast<CGLine*>(mani.Add(CGLine(CPt2D(x1, y1), CPt2D(x2, y2))));
    };
    const CReal zero = 0.0;
    if (view == 1) {
        const CReal xf = xe - m_WeldEnd.m_B1, x0 = twc / 2.0, xs = Bc / 2.0 - 10.0;
        line(x0, h, xf, h);
        line(x0, h - tf1, xf, h - tf1);
        line(x0, zero - h, xf, zero - h);
        line(x0, tf2 - h, xf, tf2 - h);
        line(xs, h, xs, h - tf1);
        line(xs, zero - h, xs, tf2 - h);
        const CLinkBanRect& rect = WebPlateRect();
        const CReal top = h - m_WeldEnd.m_Du, bottom = top - rect.GetLy(), xt = xe + g + rect.GetLx();
        line(xe, top, xt, top);
        line(xt, top, xt, bottom);
        line(xt, bottom, xe, bottom);
        if (CGLine* hidden = line(xe + g, top, xe + g, m_WeldEnd.m_Dl - h))
            hidden->SetLineType(2, 1);
        rect.OutputGraph(graph, mode, 1, false);
        m_Stiffeners.OutputGraph(graph, mode, 1, false);
        return;
    }
    WebPlate().OutputGraph(graph, mode, view, true);
    const CReal xb = zero - Bc / 2.0 + twc / 2.0 + 10.0, top = Hc / 2.0 - tfc1, bottom = tfc2 - Hc / 2.0;
    line(xb, top, xb, bottom);
    line(Bc / 2.0 - 10.0, top, xe, B / 2.0);
    line(Bc / 2.0 - 10.0, bottom, xe, zero - B / 2.0);
    line(xe, B / 2.0, xe, zero - B / 2.0);
}

void CLink_BC_HH_WR_C::DrawText(const CPtr<CGraph>& graph, int mode, int view)
{
    if (view != 1)
        return;
    CGMani& mani = *graph->GetMani();
    const CGBlock* block = mani.GetCurBlock();
    const CReal s = (block ? block->GetDrawProp() : CReal(1.0)) * graph->GetMinTextProp();
    mani.SetCurLayer(CString("Text"));
    if (mode != 0) {
        CLinkBan& plate = WebPlate();
        if (plate.GetPtNum() > 4) {
            const CPt2D P = plate.Pt(4);
            ChainedMark(*graph, plate.GetNo(), CPt2D(P.x - s, P.y - s), ChainTop(WebPlateRect(), m_WeldEnd.m_Du), false,
                        false, true);
        }
        AddMarkAbove(mani, graph, m_ArmFlanges.GetNo(), m_ArmFlanges.GetPt(m_ArmFlanges.GetCenter(), 1, 1),
                     Beam().Get(SEC_H) / 2.0, false, true);
        AddBoltNote(mani, 1, 1, true, 4.0);
    }
    DrawBoltGroupDims(graph, WebBolts(), WebPlateRect(), m_WeldEnd.m_Du, m_WeldEnd.m_Dl, m_WeldEnd.m_E0, GetArmLength(),
                      0);
}
