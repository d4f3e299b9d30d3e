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
#include "PinNail.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SecData.h"

namespace {

// The share of the drawing's text unit the notes of an encased base use.
constexpr double kTextShare = 0.55;

// adjust: where a text too long for its dimension goes (8 before the lower
// or left end, 10 past the upper or right one); the edge distance at the
// lower or left edge takes 8 so that it never meets its neighbour's text.
CDim* Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& at, const CString& text = CString(),
          int adjust = 0)
{
    CDim* d = mani.Add(CDim(a, b, at, text));
    if (d && adjust != 0)
        d->SetTextAdjustPos(adjust);
    return d;
}

// The edge distances of a row of studs: centred on their own segments
// (the spacing's text between them stays on its own), but where one or two
// studs leave no spacing dimensioned between them, each stands past its own
// face, so that the two never read as one number.
void StudEdgeDims(CGMani& mani, const CPt2D& a0, const CPt2D& a1, const CPt2D& b0, const CPt2D& b1, const CPt2D& at,
                  bool meet)
{
    CDim* a = Dim(mani, a0, a1, at, CString(), meet ? 10 : 14);
    CDim* b = Dim(mani, b0, b1, at, CString(), meet ? 8 : 14);
    if (meet && a && b) {
        a->SetTextPos(10);
        b->SetTextPos(8);
    }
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

void CLinkBaseRP::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    CLinkColumn::DrawMain(graph, mode, view);
    CLEleLayer layer(*graph, "Pannel");
    CGMani& mani = *graph->GetMani();
    CLinkSec* column = GetColumn();
    const double H = column ? column->Get(SEC_H).toD() : 0.0, B = column ? column->Get(SEC_B1).toD() : 0.0;
    const double a27 = column ? column->Get(SEC_CY).toD() : 0.0, a26 = column ? column->Get(SEC_CX).toD() : 0.0;
    const double D = m_EmbedDepth.toD();
    const double xL = -m_EncaseX1.toD() - a27, xR = m_EncaseX2.toD() - a27 + H;
    if (view == 0) {
        const double yB = -m_EncaseY1.toD() - a26, yT = m_EncaseY2.toD() + B - a26;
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
    CGMani& mani = *graph->GetMani();
    const double h = TextUnit(*graph).toD() * kTextShare;
    CLEleLayer layer(*graph, "Dim");
    if (view == 1)
        DrawElevationText(mani, h);
    else
        DrawPlanText(mani, h, concretebase::ChainStep(*graph, TextUnit(*graph).toD(), h));
}

void CLinkBaseRP::DrawElevationText(CGMani& mani, double h)
{
    const double D = m_EmbedDepth.toD(), Lx = m_MainBars.GetLx().toD(), Cx = m_MainBars.GetCx().toD();
    CGEnv::Inst().SetTextAdjustPos(10);
    const double x0 = Lx / 2.0 + 100.0;
    const CPtr<CPinNail> stud = m_Studs.GetPinNail(0);
    const double S = stud ? stud->GetS().toD() : 0.0;
    const int n = m_Studs.GetRowNum(0);
    Dim(mani, CPt2D(x0, 0.0), CPt2D(x0, kStudLevel), CPt2D(x0 + 8.0 * h, 0.0));
    Dim(mani, CPt2D(x0, kStudLevel), CPt2D(x0, kStudLevel + S * (n - 1)), CPt2D(x0 + 8.0 * h, kStudLevel),
        SpacingText(S, n - 1));
    Dim(mani, CPt2D(x0 + 16.0 * h, 0.0), CPt2D(x0 + 16.0 * h, D), CPt2D(x0 + 24.0 * h, 0.0));

    mani.SetCurLayer("Text");
    const CAnchorRodGroup& group = AnchorGroup();
    const double L = group.AnchorRod().GetLength(-1).toD();
    CString rod;
    rod.Format("Φ%d锚栓", static_cast<int>(group.Getd().toD()));
    const CPt2D at = group.GetAnchorPt(0, 0, 1);
    mani.Add(CGLLStr(rod, CPt2D(at.x, at.y - 0.4 * L), 0.0, h / 2.0));

    // The closer stirrups at the top of the encasement: a fixed detail.
    for (double dz = 0.0; dz < 150.0; dz += 50.0)
        Stroke(mani, CPt2D(0.0, D - 200.0 + dz), h);
    mani.Add(CGLLStr("3Ф12@50", CPt2D(0.0, D - 200.0), M_PI / 2.0, (175.0 / h) / 2.0 + 5.0));

    if (CPtr<CSBHor> scheme = m_Stirrups.GetSBHor()) {
        const double g = scheme->GetGap().toD();
        if (g > 0.0) {
            const int k = static_cast<int>(std::trunc((D - 200.0) / g)) - 1;
            const double xs = m_MainBars.GetInsPtNum() > 0 ? m_MainBars.GetInsPt(0).x.toD() : 0.0;
            const CPt2D p(xs - Lx / 2.0 + Cx + 25.0 + 4.0 * h, D - 200.0 - k * g);
            for (int i = 0; i < 3 && i <= k; ++i)
                Stroke(mani, CPt2D(p.x, p.y + i * g), h);
            mani.Add(CGLLStr(scheme->GetDesc(), p, M_PI / 2.0, 5.0));
        }
    }

    // The anchorage of the main bars at the left of the cage.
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
    mani.Add(CText(CPt2D(xb - 2.0 * h, -vert / 2.0), fix, M_PI / 2.0));
}

void CLinkBaseRP::DrawPlanText(CGMani& mani, double h, double step)
{
    const double Lx = m_MainBars.GetLx().toD(), Ly = m_MainBars.GetLy().toD();
    const double uL = -Lx / 2.0, uR = Lx / 2.0;
    double vT = Ly / 2.0 + 6.0 * h;
    const double vB = -Ly / 2.0 - 6.0 * h;
    const CLinkBanSolo& plate = BasePlate();
    const double px = plate.GetInsPtNum() > 0 ? plate.GetInsPt(0).x.toD() : 0.0;
    const double py = plate.GetInsPtNum() > 0 ? plate.GetInsPt(0).y.toD() : 0.0;
    const double Lxp = plate.GetLx().toD(), Lyp = plate.GetLy().toD();
    const double ar = AnchorGroup().GetRowDist().toD(), ac = AnchorGroup().GetColDist().toD();
    const SSizes s = ColumnSizes();

    // Rod rows on the right, rod columns below, each with the plate's size,
    // their figures facing the encasement: the chains stand off its faces.
    const double xO = std::max({uR, px + Lxp / 2.0, s.hx / 2.0 + m_EncaseX2.toD()});
    const double yO = std::min({vB, py - Lyp / 2.0, -s.hy / 2.0 - m_EncaseY1.toD()});
    Dim(mani, CPt2D(xO, py + Lyp / 2.0), CPt2D(xO, py + Lyp / 2.0 - (Lyp - ar) / 2.0), CPt2D(xO + step, 0.0));
    Dim(mani, CPt2D(xO, py - Lyp / 2.0 + (Lyp - ar) / 2.0), CPt2D(xO, py - Lyp / 2.0), CPt2D(xO + step, 0.0), CString(),
        8);
    Dim(mani, CPt2D(xO, py + Lyp / 2.0), CPt2D(xO, py - Lyp / 2.0), CPt2D(xO + 2.0 * step, 0.0));
    Dim(mani, CPt2D(px - Lxp / 2.0, yO), CPt2D(px - Lxp / 2.0 + (Lxp - ac) / 2.0, yO), CPt2D(0.0, yO - step), CString(),
        8);
    Dim(mani, CPt2D(px + Lxp / 2.0 - (Lxp - ac) / 2.0, yO), CPt2D(px + Lxp / 2.0, yO), CPt2D(0.0, yO - step));
    Dim(mani, CPt2D(px - Lxp / 2.0, yO), CPt2D(px + Lxp / 2.0, yO), CPt2D(0.0, yO - 2.0 * step));

    // Studs of x on the left.
    const double c0 = m_Studs.GetColDist(0).toD();
    const int m0 = m_Studs.GetColNum(0);
    const double e0 = (s.bx - c0 * (m0 - 1)) / 2.0, xs = uL - 8.0 * h;
    // The edge distances keep their texts on their own segments (14:
    // centred), even where a text is wider: the spacing's text between
    // them stays on its own.
    StudEdgeDims(mani, CPt2D(xs, s.bx / 2.0), CPt2D(xs, s.bx / 2.0 - e0), CPt2D(xs, -s.bx / 2.0),
                 CPt2D(xs, -s.bx / 2.0 + e0), CPt2D(uL - 16.0 * h, 0.0), m0 < 3);
    if (m0 - 1 > 1)
        Dim(mani, CPt2D(xs, s.bx / 2.0 - e0), CPt2D(xs, -s.bx / 2.0 + e0), CPt2D(uL - 16.0 * h, 0.0),
            SpacingText(c0, m0 - 1));
    // Studs of y at the top.
    if (BothStudDirections()) {
        const double c1 = m_Studs.GetColDist(1).toD();
        const int m1 = m_Studs.GetColNum(1);
        const double e1 = (s.by - c1 * (m1 - 1)) / 2.0;
        StudEdgeDims(mani, CPt2D(s.by / 2.0, vT), CPt2D(s.by / 2.0 - e1, vT), CPt2D(-s.by / 2.0, vT),
                     CPt2D(-s.by / 2.0 + e1, vT), CPt2D(0.0, vT + 8.0 * h), m1 < 3);
        if (m1 - 1 > 1)
            Dim(mani, CPt2D(s.by / 2.0 - e1, vT), CPt2D(-s.by / 2.0 + e1, vT), CPt2D(0.0, vT + 8.0 * h),
                SpacingText(c1, m1 - 1));
        vT += 8.0 * h;
    }
    // The encasement in y on the left, in x at the top.
    const double Y1 = m_EncaseY1.toD(), Y2 = m_EncaseY2.toD(), X1 = m_EncaseX1.toD(), X2 = m_EncaseX2.toD();
    const double xe = uL - 16.0 * h;
    Dim(mani, CPt2D(xe, s.hy / 2.0 + Y2), CPt2D(xe, s.hy / 2.0), CPt2D(uL - 24.0 * h, 0.0));
    Dim(mani, CPt2D(xe, s.hy / 2.0), CPt2D(xe, -s.hy / 2.0), CPt2D(uL - 24.0 * h, 0.0));
    Dim(mani, CPt2D(xe, -s.hy / 2.0), CPt2D(xe, -s.hy / 2.0 - Y1), CPt2D(uL - 24.0 * h, 0.0));
    Dim(mani, CPt2D(-s.hx / 2.0 - X1, vT), CPt2D(-s.hx / 2.0, vT), CPt2D(0.0, vT + 8.0 * h));
    Dim(mani, CPt2D(-s.hx / 2.0, vT), CPt2D(s.hx / 2.0, vT), CPt2D(0.0, vT + 8.0 * h));
    Dim(mani, CPt2D(s.hx / 2.0, vT), CPt2D(s.hx / 2.0 + X2, vT), CPt2D(0.0, vT + 8.0 * h));

    mani.SetCurLayer("Text");
    concretebase::DrawBarLabels(mani, m_MainBars, m_Stirrups, h);
}
