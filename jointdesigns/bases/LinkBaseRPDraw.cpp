// The encased base in its two views: the left elevation (view 1) with the
// encasement, the foundation and the bar anchorage, and the plan (view 0)
// with the encasement outline, the cage and the dimensions of plate, rods,
// studs and encasement.
#include <algorithm>
#include <cmath>

#include "BreakLine.h"
#include "ConcreteBaseParts.h"
#include "Dim.h"
#include "GLine.h"
#include "GEnv.h"
#include "GLLStr.h"
#include "GMani.h"
#include "GText.h"
#include "Graph.h"
#include "LEleDraw.h"
#include "LinkBaseRP.h"
#include "LinkBeamSecI.h"
#include "PinNail.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SecData.h"
#include "TextStyle.h"

namespace {

// The share of the drawing's text unit the notes of an encased base use.
constexpr double kTextShare = 0.55;

// adjust: where a text too long for its dimension goes (8 before the lower
// or left end, 10 past the upper or right one); the edge distance at the
// lower or left edge takes 8 so that it never meets its neighbour's text.
CDim* Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& at, const CString& text = CString(),
          int adjust = 0)
{
    CDim* d = mani.Add(CDim(a, b, at, CString()));
    // Adding takes the drawing's settings, the automatic text among them:
    // a text of its own is set after.
    if (d && !text.IsEmpty())
        d->SetText(text);
    if (d && adjust != 0)
        d->SetTextAdjustPos(adjust);
    return d;
}

// The edge distances of a row of studs: on their own segments where their
// figures fit, else each past its own outer end (a, the upper or right
// edge, past its upper or right end; b past the lower or left one), never
// towards the spacing between them; where one or two studs leave no
// spacing dimensioned between them, each stands past its own face, so that
// the two never read as one number.
void StudEdgeDims(CGraph& graph, const CPt2D& a0, const CPt2D& a1, const CPt2D& b0, const CPt2D& b1, const CPt2D& at,
                  bool meet)
{
    CGMani& mani = *graph.GetMani();
    CDim* a = Dim(mani, a0, a1, at, CString(), 10);
    CDim* b = Dim(mani, b0, b1, at, CString(), 8);
    if (meet && a && b) {
        a->SetTextPos(10);
        b->SetTextPos(8);
        return;
    }
    MoveTightDimText(graph, a, a0.GetDist(a1), 10);
    MoveTightDimText(graph, b, b0.GetDist(b1), 8);
}

// An edge distance of a chain, its figure past its outer end (adjust) when
// it does not fit between its feet.
void EdgeDim(CGraph& graph, const CPt2D& a, const CPt2D& b, const CPt2D& at, int adjust)
{
    MoveTightDimText(graph, Dim(*graph.GetMani(), a, b, at, CString(), adjust), a.GetDist(b), adjust);
}

// A short slanted stroke marking a bar or stirrup at p.
void Stroke(CGMani& mani, const CPt2D& p, double h)
{
    if (CGLine* l = LEleAddLine(mani, CPt2D(p.x - 2.0 * h, p.y + 2.0 * h), CPt2D(p.x + 2.0 * h, p.y - 2.0 * h), false))
        l->SetLineWidth(2, 0.5);
}

CString SpacingText(double s, int n)
{
    CString t;
    t.Format("%.0f×%d", s, n);
    return t;
}

} // namespace

void CLinkBaseRP::EncasementFaces(double& xL, double& xR, double& yB, double& yT) const
{
    const CLinkSec* column = GetColumn();
    const double H = column ? column->Get(SEC_H).toD() : 0.0, B = column ? column->Get(SEC_B1).toD() : 0.0;
    const double a27 = column ? column->Get(SEC_CY).toD() : 0.0, a26 = column ? column->Get(SEC_CX).toD() : 0.0;
    xL = -m_EncaseX1.toD() - a27;
    xR = m_EncaseX2.toD() - a27 + H;
    yB = -m_EncaseY1.toD() - a26;
    yT = m_EncaseY2.toD() + B - a26;
}

void CLinkBaseRP::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkColumn::DrawMain(graph, mode, view);
    CLEleLayer layer(*graph, "Pannel");
    CGMani& mani = *graph->GetMani();
    const double D = m_EmbedDepth.toD();
    double xL = 0.0, xR = 0.0, yB = 0.0, yT = 0.0;
    EncasementFaces(xL, xR, yB, yT);
    if (view == 0) {
        LEleAddLine(mani, CPt2D(xL, yT), CPt2D(xL, yB), false);
        LEleAddLine(mani, CPt2D(xL, yB), CPt2D(xR, yB), false);
        LEleAddLine(mani, CPt2D(xR, yB), CPt2D(xR, yT), false);
        LEleAddLine(mani, CPt2D(xR, yT), CPt2D(xL, yT), false);
    } else if (view == 1) {
        const double T = m_MainBars.GetTurnLenX().toD() + 300.0;
        const double xa = xL - T, xb = xR + T;
        const double bottom = -(AnchorGroup().AnchorRod().GetLength(-1).toD() + 100.0);
        LEleAddLine(mani, CPt2D(xL, 0.0), CPt2D(xL, D), false);
        LEleAddLine(mani, CPt2D(xL, D), CPt2D(xR, D), false);
        LEleAddLine(mani, CPt2D(xR, 0.0), CPt2D(xR, D), false);
        LEleAddLine(mani, CPt2D(xa, 0.0), CPt2D(xL, 0.0), false);
        LEleAddLine(mani, CPt2D(xR, 0.0), CPt2D(xb, 0.0), false);
        LEleAddLine(mani, CPt2D(xb, bottom), CPt2D(xa, bottom), false);
        mani.Add(CBreakLine(CPt2D(xa, 0.0), CPt2D(xa, bottom)));
        mani.Add(CBreakLine(CPt2D(xb, 0.0), CPt2D(xb, bottom)));
    }
    m_Studs.OutputGraph(graph, mode, view, false);
    // The outer bars run whole from their top down to the plate; below it
    // their anchorage is the elevation's detail.
    const int top = static_cast<int>(std::trunc(D - 50.0));
    CBarGroup whole(m_MainBars);
    whole.SetVertLenX(top);
    whole.SetTurnLenX(0.0);
    whole.OutputGraphBarGroup(top, false, graph, mode, view, false);
    m_Stirrups.OutputGraphHoop(m_MainBars, true, graph, mode, view, false);
}

void CLinkBaseRP::DrawText(const CPtr<CGraph>& graph, int /*mode*/, int view)
{
    if (view != 0 && view != 1)
        return;
    const double h = TextUnit(*graph).toD() * kTextShare;
    CLEleLayer layer(*graph, "Dim");
    if (view == 1)
        DrawElevationText(*graph, h);
    else
        DrawPlanText(*graph, h);
}

void CLinkBaseRP::DrawElevationText(CGraph& graph, double h)
{
    CGMani& mani = *graph.GetMani();
    const double unit = TextUnit(graph).toD();
    const double D = m_EmbedDepth.toD(), Lx = m_MainBars.GetLx().toD(), Cx = m_MainBars.GetCx().toD();
    double xL = 0.0, xR = 0.0, yB = 0.0, yT = 0.0;
    EncasementFaces(xL, xR, yB, yT);
    CGEnv::Inst().SetTextAdjustPos(10);
    // The levels on the right, off the encasement's face (or the cage's
    // concrete, where that reaches further).
    const concretebase::SChainSide right(graph, unit, h, std::max(Lx / 2.0 + 100.0, xR), 1.0, false);
    const double x0 = right.From(0), x1 = right.From(1);
    const CPtr<CPinNail> stud = m_Studs.GetPinNail(0);
    const double S = stud ? stud->GetS().toD() : 0.0;
    const int n = m_Studs.GetRowNum(0);
    Dim(mani, CPt2D(x0, 0.0), CPt2D(x0, kStudLevel), CPt2D(right.Line(0), 0.0));
    Dim(mani, CPt2D(x0, kStudLevel), CPt2D(x0, kStudLevel + S * (n - 1)), CPt2D(right.Line(0), kStudLevel),
        SpacingText(S, n - 1));
    Dim(mani, CPt2D(x1, 0.0), CPt2D(x1, D), CPt2D(right.Line(1), 0.0));

    mani.SetCurLayer("Text");
    const CAnchorRodGroup& group = AnchorGroup();
    const double L = group.AnchorRod().GetLength(-1).toD();
    concretebase::RodLabel(mani, group, 1, group.GetAnchorPt(0, 0, 1).y.toD() - 0.4 * L, h / 2.0);

    // The closer stirrups at the top of the encasement: a fixed detail.
    for (double dz = 0.0; dz < 150.0; dz += 50.0)
        Stroke(mani, CPt2D(0.0, D - 200.0 + dz), h);
    concretebase::TopStirrupsLabel(mani, CPt2D(0.0, D - 200.0), D, xL, h, unit);

    if (CPtr<CSBHor> scheme = m_Stirrups.GetSBHor()) {
        const double g = scheme->GetGap().toD();
        if (g > 0.0) {
            const int k = static_cast<int>(std::trunc((D - 200.0) / g)) - 1;
            const double xs = m_MainBars.GetInsPtNum() > 0 ? m_MainBars.GetInsPt(0).x.toD() : 0.0;
            const CPt2D p(xs - Lx / 2.0 + Cx + 25.0 + 4.0 * h, D - 200.0 - k * g);
            for (int i = 0; i < 3 && i <= k; ++i)
                Stroke(mani, CPt2D(p.x, p.y + i * g), h);
            // The note's shelf stands above the encasement, over the top
            // stirrups' label: laid across the cage it would be crossed by
            // the bars, the stirrups and the encasement's face.
            concretebase::LeaderLabel(mani, scheme->GetDesc(), p, CPt2D(p.x.toD(), D + 8.0 * unit + h), unit);
        }
    }

    // The anchorage of the main bars at the left of the cage; bars not
    // placed have none (their check fails on its own row).
    if (!m_MainBars.GetSBCol())
        return;
    const double xb = -Lx / 2.0 + Cx, vert = m_MainBars.GetVertLenX().toD(), turn = m_MainBars.GetTurnLenX().toD();
    mani.SetCurLayer("Pannel");
    LEleAddLine(mani, CPt2D(xb, 0.0), CPt2D(xb, -vert), false);
    CPt2D end(xb, -vert);
    if (turn > 0.0) {
        const double r = 4.0 * h;
        mani.AddArc(CPt2D(xb - r, -vert), r, 3.0 * M_PI / 2.0, 2.0 * M_PI);
        LEleAddLine(mani, CPt2D(xb - r, -vert - r), CPt2D(xb - r - turn, -vert - r), false);
        end = CPt2D(xb - r - turn, -vert - r);
    }
    Stroke(mani, end, h);
    mani.SetCurLayer("Text");
    CString fix;
    fix.Format("锚长%.0f", m_MainBars.GetFixLenX().toD());
    // Along the anchorage, its middle beside the bar's, but wholly below
    // the plate the cage stands on: a short anchorage leaves no room above.
    const CTextStyle* style = graph.GetCurTextStyle();
    const double w = style ? style->GetTextB(fix).toD() * unit : 0.0;
    const double below = -BasePlate().GetT().toD() - h;
    CText* label = mani.Add(CText(CPt2D(xb - 2.0 * h, std::min(-vert / 2.0 + w / 2.0, below)), fix, M_PI / 2.0));
    if (label)
        label->SetTextAlign(10);
}

void CLinkBaseRP::DrawPlanText(CGraph& graph, double h)
{
    CGMani& mani = *graph.GetMani();
    const double unit = TextUnit(graph).toD();
    const double Lx = m_MainBars.GetLx().toD(), Ly = m_MainBars.GetLy().toD();
    const double uL = -Lx / 2.0, uR = Lx / 2.0;
    const double vT = Ly / 2.0 + 6.0 * h;
    const double vB = -Ly / 2.0 - 6.0 * h;
    const CLinkBanSolo& plate = BasePlate();
    const double px = plate.GetInsPtNum() > 0 ? plate.GetInsPt(0).x.toD() : 0.0;
    const double py = plate.GetInsPtNum() > 0 ? plate.GetInsPt(0).y.toD() : 0.0;
    const double Lxp = plate.GetLx().toD(), Lyp = plate.GetLy().toD();
    const double ar = AnchorGroup().GetRowDist().toD(), ac = AnchorGroup().GetColDist().toD();
    const SSizes s = ColumnSizes();
    double xL = 0.0, xR = 0.0, yB = 0.0, yT = 0.0;
    EncasementFaces(xL, xR, yB, yT);

    // Rod rows on the right, rod columns below, each with the plate's size,
    // their figures facing the encasement: the chains stand off its faces.
    const double xO = std::max({uR, px + Lxp / 2.0, s.hx / 2.0 + m_EncaseX2.toD(), xR});
    const double yO = std::min({vB, py - Lyp / 2.0, -s.hy / 2.0 - m_EncaseY1.toD(), yB});
    const concretebase::SChainSide right(graph, unit, h, xO, 1.0, false);
    const concretebase::SChainSide below(graph, unit, h, yO, -1.0, false);
    EdgeDim(graph, CPt2D(xO, py + Lyp / 2.0), CPt2D(xO, py + Lyp / 2.0 - (Lyp - ar) / 2.0), CPt2D(right.Line(0), 0.0),
            10);
    EdgeDim(graph, CPt2D(xO, py - Lyp / 2.0 + (Lyp - ar) / 2.0), CPt2D(xO, py - Lyp / 2.0), CPt2D(right.Line(0), 0.0),
            8);
    Dim(mani, CPt2D(right.From(1), py + Lyp / 2.0), CPt2D(right.From(1), py - Lyp / 2.0), CPt2D(right.Line(1), 0.0));
    EdgeDim(graph, CPt2D(px - Lxp / 2.0, yO), CPt2D(px - Lxp / 2.0 + (Lxp - ac) / 2.0, yO), CPt2D(0.0, below.Line(0)),
            8);
    EdgeDim(graph, CPt2D(px + Lxp / 2.0 - (Lxp - ac) / 2.0, yO), CPt2D(px + Lxp / 2.0, yO), CPt2D(0.0, below.Line(0)),
            10);
    Dim(mani, CPt2D(px - Lxp / 2.0, below.From(1)), CPt2D(px + Lxp / 2.0, below.From(1)), CPt2D(0.0, below.Line(1)));

    // Studs of x, then the encasement in y, on the left; studs of y, then
    // the encasement in x, at the top: their figures face away from the
    // encasement, so the outer chain measures from past the inner one's.
    const concretebase::SChainSide left(graph, unit, h, xL, -1.0, true);
    const double c0 = m_Studs.GetColDist(0).toD();
    const int m0 = m_Studs.GetColNum(0);
    const double e0 = (s.bx - c0 * (m0 - 1)) / 2.0, xs = uL - 8.0 * h;
    StudEdgeDims(graph, CPt2D(xs, s.bx / 2.0), CPt2D(xs, s.bx / 2.0 - e0), CPt2D(xs, -s.bx / 2.0),
                 CPt2D(xs, -s.bx / 2.0 + e0), CPt2D(left.Line(0), 0.0), m0 < 3);
    if (m0 - 1 > 1)
        concretebase::StudSpanDim(graph, CPt2D(xs, s.bx / 2.0 - e0), CPt2D(xs, -s.bx / 2.0 + e0),
                                  CPt2D(left.Line(0), 0.0), c0, m0 - 1, s.bx);
    const concretebase::SChainSide top(graph, unit, h, yT, 1.0, true);
    int topChain = 0;
    if (BothStudDirections()) {
        const double c1 = m_Studs.GetColDist(1).toD();
        const int m1 = m_Studs.GetColNum(1);
        const double e1 = (s.by - c1 * (m1 - 1)) / 2.0;
        StudEdgeDims(graph, CPt2D(s.by / 2.0, vT), CPt2D(s.by / 2.0 - e1, vT), CPt2D(-s.by / 2.0, vT),
                     CPt2D(-s.by / 2.0 + e1, vT), CPt2D(0.0, top.Line(0)), m1 < 3);
        if (m1 - 1 > 1)
            concretebase::StudSpanDim(graph, CPt2D(s.by / 2.0 - e1, vT), CPt2D(-s.by / 2.0 + e1, vT),
                                      CPt2D(0.0, top.Line(0)), c1, m1 - 1, s.by);
        topChain = 1;
    }
    const double Y1 = m_EncaseY1.toD(), Y2 = m_EncaseY2.toD(), X1 = m_EncaseX1.toD(), X2 = m_EncaseX2.toD();
    const double xe = left.From(1), ye = top.From(topChain), lineY = left.Line(1), lineX = top.Line(topChain);
    Dim(mani, CPt2D(xe, s.hy / 2.0 + Y2), CPt2D(xe, s.hy / 2.0), CPt2D(lineY, 0.0));
    Dim(mani, CPt2D(xe, s.hy / 2.0), CPt2D(xe, -s.hy / 2.0), CPt2D(lineY, 0.0));
    Dim(mani, CPt2D(xe, -s.hy / 2.0), CPt2D(xe, -s.hy / 2.0 - Y1), CPt2D(lineY, 0.0));
    Dim(mani, CPt2D(-s.hx / 2.0 - X1, ye), CPt2D(-s.hx / 2.0, ye), CPt2D(0.0, lineX));
    Dim(mani, CPt2D(-s.hx / 2.0, ye), CPt2D(s.hx / 2.0, ye), CPt2D(0.0, lineX));
    Dim(mani, CPt2D(s.hx / 2.0, ye), CPt2D(s.hx / 2.0 + X2, ye), CPt2D(0.0, lineX));

    mani.SetCurLayer("Text");
    concretebase::DrawBarLabels(mani, m_MainBars, m_Stirrups, h);
}
