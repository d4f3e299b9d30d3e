// The footing's drawings: the drawing set with the ground profile, the
// section and plan, the reinforcement section and plan and the result marks.
// Every routine places a point at its insertion point plus its offset in mm:
// the drawings are millimetres at 1:1 like every other design's, and the
// drawing's draw proportion sizes only its texts and symbols, in proportion
// to the footing. Each routine walks its table of variants once.
#include "FoundationDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "BreakLine.h"
#include "Dim.h"
#include "GEnv.h"
#include "GMani.h"
#include "ElevationTag.h"
#include "GCircle.h"
#include "GLine.h"
#include "GText.h"
#include "Graph.h"
#include "Rt2D.h"
#include "SBBan.h"
#include "SecBase.h"
#include "Soil.h"
#include "TextMetrics.h"
#include "WeldEndTag.h"

namespace {

// The layers of every footing drawing, in this order; colours as 0x00BBGGRR.
struct SLayerRow {
    const char* name;
    uint32_t colour;
};
const SLayerRow kLayers[] = {
    {"Sec", 0x00FFFF},   // yellow: sections, column outlines
    {"Dim", 0x00FF00},   // green
    {"Soil", 0xFFFF00},  // cyan: soil layers, levels, ground, dimension plan
    {"Bar", 0xFF00FF},   // magenta: load symbols, reinforcement
    {"Water", 0xFF0000}, // blue: ground water
    {"Axes", 0x0000FF},  // red: axes of the reinforcement plan
};

// The scale of the geometry: 1:1 whatever the text proportion. (Drawing
// the geometry at the text proportion made a 2.2 m footing 220,000 units
// wide under texts that kept their size.)
CReal Scale(const CGraph&)
{
    return CReal(1.0);
}

// The factor a text height of the style takes in the drawing.
CReal TextScale(const CGraph& graph)
{
    return graph.GetDrawProp() * graph.GetMinTextProp();
}

// Adds elements through the drawing's builder, each point at the insertion
// point plus S times its offset in mm.
class CPen {
public:
    CPen(CGraph& graph, const CPt2D& at) : m_graph(graph), m_mani(*graph.GetMani()), m_at(at), m_s(Scale(graph)) {}

    CReal S() const { return m_s; }
    CPt2D Pt(const CReal& x, const CReal& y) const { return m_at + CPt2D(x, y) * m_s; }
    void Layer(const char* name) { m_graph.SetCurLayer(CString(name)); }

    CGLine* Line(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
    {
        return m_mani.AddLine(Pt(x1, y1), Pt(x2, y2));
    }
    // Bars and stirrups carry their own line width.
    void Bar(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
    {
        if (CGLine* l = Line(x1, y1, x2, y2))
            l->SetLineWidth(2, 0.5);
    }
    void Axis(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
    {
        if (CGLine* l = Line(x1, y1, x2, y2))
            l->SetLineType(2, 2);
    }
    void Rect(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
    {
        m_mani.AddRt2D(CRt2D(Pt(x1, y1), Pt(x2, y2)));
    }
    void Circle(const CReal& x, const CReal& y, const CReal& r) { m_mani.AddCircle(Pt(x, y), r * m_s); }
    void Break(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
    {
        m_mani.Add(CBreakLine(Pt(x1, y1), Pt(x2, y2)));
    }

private:
    CGraph& m_graph;
    CGMani& m_mani;
    CPt2D m_at;
    CReal m_s;
};

// Bar dots are drawn solid: fill mode 1 while a group is drawn, then the
// mode found before (0 in a drawing set up as a preview).
class CSolidDots {
public:
    CSolidDots() : m_before(CGEnv::Inst().SetFillMode(1)) {}
    ~CSolidDots() { CGEnv::Inst().SetFillMode(m_before); }
    CSolidDots(const CSolidDots&) = delete;
    CSolidDots& operator=(const CSolidDots&) = delete;

private:
    int m_before;
};

// Calls draw(t) for t = first, first + step, ... while t < bound by more than
// the tolerance. A step that is not positive would never reach the bound:
// the group then has its first bar only.
template <class Draw>
void WalkBars(const CReal& first, const CReal& step, const CReal& bound, Draw draw)
{
    for (CReal t = first; t < bound; t = t + step) {
        draw(t);
        if (!(step > 0.0))
            break;
    }
}

// The spacing of n bars between two ends length apart; 0 (one bar) when the
// count leaves no gap to divide by.
CReal Spacing(const CReal& length, int32_t n)
{
    return n + 1 == 0 ? CReal(0.0) : length / CReal(n + 1.0);
}

// Variant selectors: the footing type (0 sloped, 1 stepped) and the steps
// (0, 1, and 2 for any other value).
int BaseIndex(int32_t baseType)
{
    return baseType != 0 ? 1 : 0;
}
int StepsIndex(int32_t steps)
{
    return steps == 0 ? 0 : steps == 1 ? 1 : 2;
}

// The upper outline of the section: segments of the left side between the
// footing edge A, the second-step edge C, the top-step edge E and the column
// face F (the cup rim with a cup) on the step tops 1, 2 and 3; each is drawn
// with its mirror on the right side. top is the level the column stands on
// or the cup opens at.
enum EX { XA, XC, XE, XF };
enum EY { Y1, Y2, Y3 };
struct SSeg {
    EX x1;
    EY y1;
    EX x2;
    EY y2;
};
struct SOutline {
    bool cup;
    int base;
    int steps;
    int count;
    SSeg segs[5];
    EY top;
};
const SOutline kOutlines[] = {
    {false, 0, 0, 2, {{XA, Y1, XE, Y2}, {XE, Y2, XF, Y2}}, Y2},
    {false, 0, 1, 3, {{XA, Y1, XC, Y1}, {XC, Y1, XE, Y2}, {XE, Y2, XF, Y2}}, Y2},
    {false, 0, 2, 4, {{XA, Y1, XC, Y1}, {XC, Y1, XE, Y2}, {XE, Y2, XE, Y3}, {XE, Y3, XF, Y3}}, Y3},
    {false, 1, 0, 1, {{XA, Y1, XF, Y1}}, Y1},
    {false, 1, 1, 3, {{XA, Y1, XC, Y1}, {XC, Y1, XC, Y2}, {XC, Y2, XF, Y2}}, Y2},
    {false, 1, 2, 5, {{XA, Y1, XC, Y1}, {XC, Y1, XC, Y2}, {XC, Y2, XE, Y2}, {XE, Y2, XE, Y3}, {XE, Y3, XF, Y3}}, Y3},
    {true, 0, 0, 3, {{XA, Y1, XE, Y2}, {XE, Y2, XE, Y3}, {XE, Y3, XF, Y3}}, Y3},
    {true, 0, 1, 4, {{XA, Y1, XC, Y1}, {XC, Y1, XE, Y2}, {XE, Y2, XE, Y3}, {XE, Y3, XF, Y3}}, Y3},
    {true, 0, 2, 4, {{XA, Y1, XC, Y1}, {XC, Y1, XE, Y2}, {XE, Y2, XE, Y3}, {XE, Y3, XF, Y3}}, Y3},
    // A stepped cup footing of one step: its one step, the cup opening in it.
    {true, 1, 0, 1, {{XA, Y1, XF, Y1}}, Y1},
    {true, 1, 1, 3, {{XA, Y1, XC, Y1}, {XC, Y1, XC, Y2}, {XC, Y2, XF, Y2}}, Y2},
    {true, 1, 2, 5, {{XA, Y1, XC, Y1}, {XC, Y1, XC, Y2}, {XC, Y2, XE, Y2}, {XE, Y2, XE, Y3}, {XE, Y3, XF, Y3}}, Y3},
};

// What the plan draws after the column outlines and the footing rectangle.
enum EPlan { P_END, P_CUPS, P_TOP, P_SECOND, P_RIDGES_FOOTING_TOP, P_RIDGES_TOP_SECOND };
struct SPlanRow {
    bool cup;
    int base;
    int steps;
    EPlan ops[4];
};
const SPlanRow kPlans[] = {
    {false, 0, 0, {P_TOP, P_RIDGES_FOOTING_TOP}},
    {false, 0, 1, {P_TOP, P_SECOND, P_RIDGES_TOP_SECOND}},
    {false, 0, 2, {P_TOP, P_SECOND, P_RIDGES_TOP_SECOND}},
    {false, 1, 0, {}},
    {false, 1, 1, {P_SECOND}},
    {false, 1, 2, {P_SECOND, P_TOP}},
    {true, 0, 0, {P_CUPS, P_TOP, P_RIDGES_FOOTING_TOP}},
    {true, 0, 1, {P_CUPS, P_TOP, P_SECOND, P_RIDGES_TOP_SECOND}},
    {true, 0, 2, {P_CUPS, P_TOP, P_SECOND, P_RIDGES_TOP_SECOND}},
    // A stepped cup footing of one step shows its cup in the one step.
    {true, 1, 0, {P_CUPS}},
    {true, 1, 1, {P_SECOND, P_CUPS}},
    {true, 1, 2, {P_SECOND, P_CUPS, P_TOP}},
};

// What the reinforcement plan draws of the steps or slopes (no cup): the
// partial top outline (top side first, or in the order of the second-step
// rectangle), the partial second-step rectangle, and the three slope lines
// from the top outline to the footing outline or to the second step.
enum EBarPlan { B_END, B_TOP, B_TOP_AS_SECOND, B_SECOND, B_SLOPES_FOOTING, B_SLOPES_SECOND };
struct SBarPlanRow {
    int base;
    int steps;
    EBarPlan ops[3];
};
const SBarPlanRow kBarPlans[] = {
    {0, 0, {B_TOP, B_SLOPES_FOOTING}},
    {0, 1, {B_TOP, B_SECOND, B_SLOPES_SECOND}},
    {0, 2, {B_TOP, B_SECOND, B_SLOPES_SECOND}},
    {1, 0, {}},
    {1, 1, {B_SECOND}},
    {1, 2, {B_SECOND, B_TOP_AS_SECOND}},
};

template <class Row>
const Row* FindRow(const Row* rows, size_t n, int base, int steps)
{
    for (size_t i = 0; i < n; ++i)
        if (rows[i].base == base && rows[i].steps == steps)
            return &rows[i];
    return nullptr;
}

template <class Row>
const Row* FindCupRow(const Row* rows, size_t n, bool cup, int base, int steps)
{
    for (size_t i = 0; i < n; ++i)
        if (rows[i].cup == cup && rows[i].base == base && rows[i].steps == steps)
            return &rows[i];
    return nullptr;
}

// An axis-parallel box in mm: left, bottom, right, top.
struct SBox {
    CReal l, b, r, t;
};

// The four lines joining the like corners of two boxes.
void Ridges(CPen& pen, const SBox& from, const SBox& to)
{
    pen.Line(from.l, from.b, to.l, to.b);
    pen.Line(from.r, from.b, to.r, to.b);
    pen.Line(from.r, from.t, to.r, to.t);
    pen.Line(from.l, from.t, to.l, to.t);
}

// A box without its lower left quarter: top, right, upper left half and
// right bottom half, top first or right side first.
void PartialBox(CPen& pen, const SBox& x, bool topFirst)
{
    if (topFirst) {
        pen.Line(x.r, x.t, x.l, x.t);
        pen.Line(x.r, x.t, x.r, x.b);
        pen.Line(x.l, 0.0, x.l, x.t);
    } else {
        pen.Line(x.r, x.t, x.r, x.b);
        pen.Line(x.r, x.t, x.l, x.t);
        pen.Line(x.l, x.t, x.l, 0.0);
    }
    pen.Line(x.r, x.b, 0.0, x.b);
}

// Footing top above the footing bottom.
CReal TopHeight(const CFoundationDesign& d)
{
    if (StepsIndex(d.m_Steps) == 2)
        return d.m_H1 + d.m_H2 + d.m_H3;
    if (BaseIndex(d.m_BaseType) == 0 || d.m_Steps == 1)
        return d.m_H1 + d.m_H2;
    return d.m_H1;
}

// A dimension between two points with its line through pos; an empty text
// shows the measured length.
void AddDim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& pos, const CString& text = CString())
{
    CDim* d = mani.Add(CDim(a, b, pos, text));
    if (d && !text.IsEmpty())
        d->SetText(text);
}

// A dimension of a chain: a length too wide for its piece (with a text
// height to spare for the ticks at its ends; t is the text height) stands
// past the chain's first or last end when the piece is the first or the
// last, else on the far side of the line, so that it crosses no extension
// line or tick of its neighbours.
void ChainDim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& pos, size_t piece, size_t pieces,
              const CReal& t)
{
    CDim* d = mani.Add(CDim(a, b, pos, CString()));
    if (!d)
        return;
    const double length = a.GetDist(b).toD();
    const double width = CTextMetrics::Inst().GetTextWidth(CString::Formatted("%g", length).str(), t.toD(), false);
    const bool fits = width + t.toD() <= length;
    d->SetIsAutoPosText(false);
    d->SetTextPos(fits ? 14 : piece == 0 ? 8 : piece + 1 == pieces ? 10 : 6);
}

// A chain of dimensions along x at height y through the stations xs (in
// order), the line at yLine; stations closer than the tolerance are merged.
void DimChainX(CGMani& mani, std::vector<CReal> xs, const CReal& y, const CReal& yLine, const CReal& t)
{
    xs.erase(std::unique(xs.begin(), xs.end(), [](const CReal& a, const CReal& b) { return !(b > a); }), xs.end());
    for (size_t i = 1; i < xs.size(); ++i)
        ChainDim(mani, CPt2D(xs[i - 1], y), CPt2D(xs[i], y), CPt2D(CReal(0.5) * (xs[i - 1] + xs[i]), yLine), i - 1,
                 xs.size() - 1, t);
}

void DimChainY(CGMani& mani, std::vector<CReal> ys, const CReal& x, const CReal& xLine, const CReal& t)
{
    ys.erase(std::unique(ys.begin(), ys.end(), [](const CReal& a, const CReal& b) { return !(b > a); }), ys.end());
    for (size_t i = 1; i < ys.size(); ++i)
        ChainDim(mani, CPt2D(x, ys[i - 1]), CPt2D(x, ys[i]), CPt2D(xLine, CReal(0.5) * (ys[i - 1] + ys[i])), i - 1,
                 ys.size() - 1, t);
}

} // namespace

CReal CFoundationDesign::TextProportion() const
{
    // Texts about a hundredth of the footing's size high, like the other
    // designs' drawings; never below that of a 1 m footing.
    CReal L = m_BX1 > m_BY1 ? m_BX1 : m_BY1;
    if (!(L > 1000.0))
        L = 1000.0;
    return L * CReal(kTextPerMM);
}

bool CFoundationDesign::InitGraph(bool /*flag1*/, bool flag2) const
{
    CGEnv::Inst().SetIsAutoSelFrame(false);
    m_Graph = CPtr<CGraph>(new CGraph);
    if (flag2) {
        CGEnv::Inst().SetFillMode(0);
        m_Graph->SetPreviewGraph();
    }
    m_Graph->SetDrawProp(TextProportion());
    CLayer layer(CString(), 0xFFFFFF, 0, 0.15);
    for (const SLayerRow& row : kLayers) {
        layer.SetInfo(row.name, row.colour, 0, 0.15);
        m_Graph->AddLayer(layer);
    }
    return true;
}

void CFoundationDesign::GenGraph(bool flag1, bool flag2, int type) const
{
    switch (type) {
    case 0: GenGroundGraph(flag1, flag2); break;
    case 1: GenBaseFigureGraph(flag1, flag2); break;
    case 2: GenBaseSBsGraph(flag1, flag2); break;
    default:
        if (!m_Graph)
            InitGraph(flag1, flag2);
        GenBaseResult(CPt2D(0.0, 0.0));
        break;
    }
}

CPtr<CGraph> CFoundationDesign::GetGraph(bool flag1, bool flag2, int type) const
{
    GenGraph(flag1, flag2, type);
    return m_Graph;
}

void CFoundationDesign::GenGroundGraph(bool flag1, bool flag2) const
{
    InitGraph(flag1, flag2);
    CGraph& g = *m_Graph;
    const CReal S = Scale(g);
    const CReal I = m_IndoorLevel, O = m_OutdoorLevel;
    const CReal x0 = CReal(-1.25) * m_BX1 * S;
    if (m_Soils && m_Soils->IsWater())
        GenWaterGraph(CPt2D(x0, m_Soils->GetWaterLevel() * S));
    g.SetCurLayer("Soil");
    if (m_Soils)
        for (auto it = m_Soils->GetBeginSoil(); it != m_Soils->GetEndSoil(); ++it)
            GenSoilGraph(CPt2D(x0, m_Soils->GetElevation((*it)->GetID()) * S), *it);
    g.SetCurLayer("Sec");
    const CPt2D P0(0.0, CReal(0.5) * (I + O) * S);
    GenBaseSection(P0);

    g.SetCurLayer("Bar");
    const CReal B1 = GetColSecB(m_ColSec), B2 = GetColSecB(m_RightColSec);
    const CReal half = CReal(0.5) * m_ColSpacing * S;
    const CReal yF = (m_ForceLevel + CReal(0.5) * (I + O)) * S;
    const bool two = m_TwoColumns != 0;
    if (two) {
        GenPL(CPt2D(-half, yF), CReal(0.5) * B1);
        GenPL(CPt2D(half, yF), CReal(0.5) * B2);
    } else {
        GenPL(CPt2D(0.0, yF), CReal(0.5) * B1);
    }

    // The outdoor ground to the left, the indoor floor to the right.
    g.SetCurLayer("Soil");
    const CReal shift = two ? half : CReal(0.0);
    GenSurfaceLine(CPt2D(CReal(-0.5) * B1 * S - shift, O * S), -(m_BX1 * S));
    GenSurfaceLine(CPt2D(CReal(0.5) * (two ? B2 : B1) * S + shift, I * S), m_BX1 * S);
    CGMani& mani = *g.GetMani();
    mani.Add(CElevationTag(CPt2D(CReal(0.75) * m_BX1 * S, I * S), 0.0,
                           CString::Formatted("%.3f", (I * CReal(0.001)).toD()), true, true));
    if (!(I == O))
        mani.Add(CElevationTag(CPt2D(CReal(-0.75) * m_BX1 * S, O * S), 0.0,
                               CString::Formatted("%.3f", (O * CReal(0.001)).toD()), false, true));
}

void CFoundationDesign::GenBaseFigureGraph(bool flag1, bool flag2) const
{
    InitGraph(flag1, flag2);
    const CReal S = Scale(*m_Graph);
    const CPt2D P0(0.0, CReal(0.5) * (m_IndoorLevel + m_OutdoorLevel) * S);
    GenBaseSection(P0);
    m_Graph->SetCurLayer("Soil");
    CPt2D P1 = P0 + CPt2D(0.0, -(m_Depth + 500.0 + CReal(0.5) * m_BY1) * S);
    // The plan keeps 500 below the section's rows of dimensions and its
    // title (six text heights below its bedding), so neither runs into it.
    const CTextStyle* style = m_Graph->GetCurTextStyle();
    const CReal t = (style ? style->GetTextH() : CReal(3.5)) * TextScale(*m_Graph);
    const CReal yBed = P0.y - (m_Depth + (m_HasCushion ? m_CushionThick : CReal(0.0))) * S;
    const CReal below = yBed - CReal(6.0) * t - CReal(500.0) * S - (m_BY1 - m_BY11) * S;
    if (below < P1.y)
        P1.y = below;
    GenBasePlane(P1);
    GenBaseFigureDims(P0, P1);
}

void CFoundationDesign::GenBaseFigureDims(const CPt2D& section, const CPt2D& plan) const
{
    CGraph& g = *m_Graph;
    CGMani& mani = *g.GetMani();
    const CTextStyle* style = g.GetCurTextStyle();
    // One text height: the step between a dimension's points and its line,
    // and between two rows of dimensions.
    const CReal t = (style ? style->GetTextH() : CReal(3.5)) * TextScale(g);
    const bool two = m_TwoColumns != 0;
    const CReal e = two ? m_ColSpacing : CReal(0.0);
    const CReal xL = CReal(-0.5) * e, xR = CReal(0.5) * e;
    const CReal xA = xL - m_BX11, xB = xA + m_BX1;
    g.SetCurLayer("Dim");

    // The section: the footing's length and the column axes below its
    // bedding, the step heights and the depth on its right.
    const CReal ox = section.x, oy = section.y;
    const CReal yBed = oy - m_Depth - (m_HasCushion ? m_CushionThick : CReal(0.0));
    std::vector<CReal> stations{ox + xA, ox + xL};
    if (two)
        stations.push_back(ox + xR);
    stations.push_back(ox + xB);
    DimChainX(mani, stations, yBed, yBed - CReal(2.0) * t, t);
    AddDim(mani, CPt2D(ox + xA, yBed), CPt2D(ox + xB, yBed), CPt2D(ox + CReal(0.5) * (xA + xB), yBed - CReal(4.0) * t));
    const CReal y0 = oy - m_Depth;
    const CReal xRight = ox + xB + (m_HasCushion ? m_CushionOut : CReal(0.0));
    std::vector<CReal> levels{y0, y0 + m_H1};
    const CReal top = TopHeight(*this);
    if (top > m_H1)
        levels.push_back(y0 + m_H1 + m_H2);
    if (top > m_H1 + m_H2)
        levels.push_back(y0 + top);
    DimChainY(mani, levels, xRight, xRight + CReal(2.0) * t, t);
    // The depth, from the footing bottom to the level it is measured from.
    AddDim(mani, CPt2D(xRight, y0), CPt2D(xRight, oy), CPt2D(xRight + CReal(4.0) * t, y0 + CReal(0.5) * m_Depth));

    // The plan: the footing's length and width with the column axes.
    const CReal px = plan.x, py = plan.y;
    const CReal yLow = py - m_BY11, xLeft = px + xA;
    stations = {px + xA, px + xL};
    if (two)
        stations.push_back(px + xR);
    stations.push_back(px + xB);
    DimChainX(mani, stations, yLow, yLow - CReal(2.0) * t, t);
    AddDim(mani, CPt2D(px + xA, yLow), CPt2D(px + xB, yLow), CPt2D(px + CReal(0.5) * (xA + xB), yLow - CReal(4.0) * t));
    DimChainY(mani, {yLow, py, yLow + m_BY1}, xLeft, xLeft - CReal(2.0) * t, t);
    AddDim(mani, CPt2D(xLeft, yLow), CPt2D(xLeft, yLow + m_BY1),
           CPt2D(xLeft - CReal(4.0) * t, yLow + CReal(0.5) * m_BY1));

    // The titles under the two views.
    g.SetCurLayer("Soil");
    CGEnv::Inst().SetTextAlign(14);
    mani.Add(CText(CPt2D(ox + CReal(0.5) * (xA + xB), yBed - CReal(6.0) * t), CString("基础剖面"), 0.0));
    mani.Add(CText(CPt2D(px + CReal(0.5) * (xA + xB), yLow - CReal(6.0) * t), CString("基础平面"), 0.0));
}

void CFoundationDesign::GenBaseSBsGraph(bool flag1, bool flag2) const
{
    InitGraph(flag1, flag2);
    const CReal S = Scale(*m_Graph);
    const CPt2D P0(0.0, CReal(0.5) * (m_IndoorLevel + m_OutdoorLevel) * S);
    m_Graph->SetCurLayer("Sec");
    GenBaseSection(P0);
    m_Graph->SetCurLayer("Bar");
    GenBaseSectionSB(P0);
    m_Graph->SetCurLayer("Sec");
    GenBasePlaneSB(P0 + CPt2D(0.0, -(m_Depth + 500.0 + CReal(0.5) * m_BY1) * S));
}

void CFoundationDesign::GenSoilGraph(const CPt2D& at, const CPtr<CSoil>& layer) const
{
    if (!m_Graph || !layer)
        return;
    CGraph& g = *m_Graph;
    const CReal S = Scale(g);
    CGMani& mani = *g.GetMani();
    mani.AddLine(at, at + CPt2D(CReal(2.12) * m_BX1 * S, 0.0));
    const CTextStyle* style = g.GetCurTextStyle();
    const CReal h = style ? style->GetTextH() * TextScale(g) : CReal(0.0);
    const CString text = layer->GetName() + ":   fk=" + CString::Formatted("%gkPa;", layer->GetFak().toD() * 1000.0) +
                         "   D=" + CString::Formatted("%gm;", layer->GetThickness().toD() * 0.001) +
                         "   E=" + CString::Formatted("%gMPa", layer->GetEs().toD());
    mani.Add(CText(at + CPt2D(0.0, CReal(0.5) * h), text, 0.0));
    mani.Add(CElevationTag(at + CPt2D(CReal(2.0) * m_BX1 * S, 0.0), 0.0, at.y / S * CReal(0.001), true, true));
}

void CFoundationDesign::GenWaterGraph(const CPt2D& at) const
{
    if (!m_Graph)
        return;
    CGraph& g = *m_Graph;
    const CReal S = Scale(g);
    const CReal w = m_BX1 * S;
    CGMani& mani = *g.GetMani();
    g.SetCurLayer("Water");
    mani.AddLine(at, at + CPt2D(CReal(2.12) * w, 0.0));
    for (int i = 1; i <= 3; ++i) {
        const CReal cx = at.x + CReal(2.0) * w, y = at.y - CReal(0.04 * i) * w, half = CReal(0.16 - 0.04 * i) * w;
        mani.AddLine(CPt2D(cx - half, y), CPt2D(cx + half, y));
    }
    g.SetCurLayer("Soil");
    mani.Add(CElevationTag(at + CPt2D(CReal(2.0) * w, 0.0), 0.0, at.y / S * CReal(0.001), true, true));
}

void CFoundationDesign::GenPL(const CPt2D& at, CReal halfWidth) const
{
    if (!m_Graph)
        return;
    const CReal r = halfWidth * Scale(*m_Graph);
    CGMani& mani = *m_Graph->GetMani();
    auto P = [&](double u, double v) { return at + CPt2D(CReal(u) * r, CReal(v) * r); };
    mani.AddArc(at, r, 0.0, 3.1415926535897);
    mani.AddLine(at, P(-0.1, 0.2));
    mani.AddLine(at, P(0.1, 0.2));
    mani.AddLine(P(1.0, 0.0), P(0.9, 0.2));
    mani.AddLine(P(1.0, 0.0), P(1.1, 0.2));
    mani.AddLine(at, P(0.0, 2.0));
}

void CFoundationDesign::GenSurfaceLine(const CPt2D& at, CReal length) const
{
    if (!m_Graph)
        return;
    CPen pen(*m_Graph, at);
    const CReal S = pen.S();
    const CReal& L = length;
    m_Graph->GetMani()->AddLine(at, at + CPt2D(L, 0.0));
    // Groups of six strokes every 400 mm; without a positive scale their
    // count has no bound.
    if (!(S > 0.0))
        return;
    if (L > 0.0) {
        for (CReal u = 0.0; u * S < L - CReal(700.0) * S; u += 400.0)
            for (int k = 0; k < 3; ++k) {
                const CReal a = u + CReal(100.0 * k);
                pen.Line(a + 300.0, 0.0, a, -300.0);
                pen.Line(a + 300.0, CReal(-200.0 + 100.0 * k), a + 400.0, CReal(-300.0 + 100.0 * k));
            }
    } else {
        for (CReal u = 0.0; u * S < -(L + CReal(600.0) * S); u += 400.0)
            for (int k = 0; k < 3; ++k) {
                const CReal a = -u - CReal(100.0 * k);
                pen.Line(a - 100.0, CReal(-100.0 * k), a, CReal(-100.0 - 100.0 * k));
                pen.Line(a - 100.0, 0.0, a - 400.0, -300.0);
            }
    }
}

void CFoundationDesign::GenBaseSection(const CPt2D& at) const
{
    if (!m_Graph)
        return;
    CPen pen(*m_Graph, at);
    pen.Layer("Sec");
    const bool two = m_TwoColumns != 0, cup = m_CupKind != 0;
    const CReal e = two ? m_ColSpacing : CReal(0.0);
    const CReal xL = CReal(-0.5) * e, xR = CReal(0.5) * e;
    const CReal bL = CReal(0.5) * GetColSecB(m_ColSec);
    const CReal bR = two ? CReal(0.5) * GetColSecB(m_RightColSec) : bL;
    const CReal g1 = m_CupGap1, g2 = m_CupGap2, g3 = cup ? m_CupGap3 : CReal(0.0);
    const CReal xA = xL - m_BX11, xB = xA + m_BX1;
    const CReal xC = xL - m_BX21, xD = xC + m_BX2;
    const CReal xE = xL - bL - m_DX1 - g3, xF = xR + bR + m_DX2 + g3;
    const CReal y0 = -m_Depth;
    const CReal ys[3] = {y0 + m_H1, y0 + m_H1 + m_H2, y0 + m_H1 + m_H2 + m_H3};
    const CReal yT = m_ForceLevel - m_OutdoorLevel;
    const CReal o = CReal(0.05) * m_BX1;

    pen.Line(xA, y0, xB, y0);
    pen.Line(xA, y0, xA, ys[Y1]);
    pen.Line(xB, y0, xB, ys[Y1]);
    if (m_HasCushion)
        pen.Rect(xA - m_CushionOut, y0, xB + m_CushionOut, y0 - m_CushionThick);

    const SOutline* row = FindCupRow(kOutlines, std::size(kOutlines), cup, BaseIndex(m_BaseType), StepsIndex(m_Steps));
    // Left side, then its mirror: the outer column face (or cup rim) of the
    // right column on the right.
    const CReal xs[2][4] = {{xA, xC, xE, xL - bL - g3}, {xB, xD, xF, xR + bR + g3}};
    for (int i = 0; i < row->count; ++i) {
        const SSeg& s = row->segs[i];
        for (const auto& x : xs)
            pen.Line(x[s.x1], ys[s.y1], x[s.x2], ys[s.y2]);
    }
    const CReal yS = ys[row->top];

    struct SColumn {
        CReal xc, b, yD;
    };
    const SColumn left{xL, bL, y0 + m_DT1}, right{xR, bR, y0 + m_DT2};
    if (!cup) {
        pen.Line(xL - bL, yS, xL - bL, yT);
        pen.Line(xL + bL, yS, xL + bL, yT);
        if (two) {
            pen.Line(xR - bR, yS, xR - bR, yT);
            pen.Line(xR + bR, yS, xR + bR, yT);
            pen.Line(xL + bL, yS, xR - bR, yS);
        }
        pen.Break(xL - bL - o, yT, xL + bL + o, yT);
        if (two)
            pen.Break(xR - bR - o, yT, xR + bR + o, yT);
        return;
    }

    // The cups open at yS; each column stands g1 above its cup bottom and
    // ends 500 above the opening.
    const CReal yTop = yS + CReal(500.0);
    auto wall = [&](const SColumn& c, double side) {
        pen.Line(c.xc + CReal(side) * (c.b + g3), yS, c.xc + CReal(side) * (c.b + g2), c.yD);
    };
    auto bottom = [&](const SColumn& c) { pen.Line(c.xc - c.b - g2, c.yD, c.xc + c.b + g2, c.yD); };
    auto column = [&](const SColumn& c) {
        const CReal yB = c.yD + g1;
        pen.Line(c.xc - c.b, yB, c.xc + c.b, yB);
        pen.Line(c.xc - c.b, yB, c.xc - c.b, yTop);
        pen.Line(c.xc + c.b, yB, c.xc + c.b, yTop);
        pen.Break(c.xc - c.b - o, yTop, c.xc + c.b + o, yTop);
    };
    if (!two) {
        wall(left, -1.0);
        wall(left, 1.0);
        bottom(left);
        column(left);
        return;
    }
    wall(left, -1.0);
    wall(right, 1.0);
    bottom(left);
    bottom(right);
    wall(left, 1.0);
    wall(right, -1.0);
    pen.Line(xL + bL + g3, yS, xR - bR - g3, yS);
    column(left);
    column(right);
}

void CFoundationDesign::GenBasePlane(const CPt2D& at) const
{
    if (!m_Graph)
        return;
    CPen pen(*m_Graph, at);
    const bool two = m_TwoColumns != 0, cup = m_CupKind != 0;
    const CReal e = two ? m_ColSpacing : CReal(0.0);
    const CReal xL = CReal(-0.5) * e, xR = CReal(0.5) * e;
    const CReal bL = CReal(0.5) * GetColSecB(m_ColSec), hL = CReal(0.5) * GetColSecH(m_ColSec);
    const CReal bR = two ? CReal(0.5) * GetColSecB(m_RightColSec) : bL;
    const CReal hR = two ? CReal(0.5) * GetColSecH(m_RightColSec) : hL;
    const CReal g3 = m_CupGap3;

    struct SColumn {
        const CPtr<CSecBase>& sec;
        CReal xc, b, h;
    };
    const SColumn left{m_ColSec, xL, bL, hL}, right{m_RightColSec, xR, bR, hR};
    // The right column first.
    std::vector<const SColumn*> columns;
    if (two)
        columns.push_back(&right);
    columns.push_back(&left);

    for (const SColumn* c : columns) {
        const CString type = c->sec ? c->sec->GetType() : CString();
        if (type == "Sec.Base.Rect")
            pen.Rect(c->xc - c->b, -c->h, c->xc + c->b, c->h);
        else if (type == "Sec.Base.Round")
            pen.Circle(c->xc, 0.0, c->b);
    }
    const SBox footing{xL - m_BX11, -m_BY11, xL - m_BX11 + m_BX1, m_BY1 - m_BY11};
    const SBox second{xL - m_BX21, -m_BY21, xL - m_BX21 + m_BX2, m_BY2 - m_BY21};
    const CReal out = cup ? g3 : CReal(0.0);
    const SBox top{xL - bL - m_DX1 - out, -hL - m_DY1 - out, xR + bR + m_DX2 + out, hR + m_DY2 + out};
    pen.Rect(footing.l, footing.b, footing.r, footing.t);

    const SPlanRow* row = FindCupRow(kPlans, std::size(kPlans), cup, BaseIndex(m_BaseType), StepsIndex(m_Steps));
    for (EPlan op : row->ops) {
        switch (op) {
        case P_END: return;
        case P_CUPS:
            for (const SColumn* c : columns)
                pen.Rect(c->xc - c->b - g3, -c->h - g3, c->xc + c->b + g3, c->h + g3);
            break;
        case P_TOP: pen.Rect(top.l, top.b, top.r, top.t); break;
        case P_SECOND: pen.Rect(second.l, second.b, second.r, second.t); break;
        case P_RIDGES_FOOTING_TOP: Ridges(pen, footing, top); break;
        case P_RIDGES_TOP_SECOND: Ridges(pen, top, second); break;
        }
    }
}

void CFoundationDesign::GenBaseSectionSB(const CPt2D& at) const
{
    if (!m_Graph || m_TwoColumns != 0)
        return;
    CPen pen(*m_Graph, at);
    const CReal B = GetColSecB(m_ColSec), b = CReal(0.5) * B;
    const CReal y0 = -m_Depth, T = TopHeight(*this);
    const CReal yF = m_ForceLevel - m_OutdoorLevel;

    // Bottom bars along X, symmetric about the insertion point, and the dots
    // of the bars across the section at the scheme's spacing.
    const CReal half = CReal(0.5) * m_BX1;
    pen.Bar(-half + 40.0, y0 + 40.0, half - 40.0, y0 + 40.0);
    if (m_SlabBarX) {
        CSolidDots solid;
        WalkBars(0.0, m_SlabBarX->GetGap1(), m_BX1 - CReal(160.0),
                 [&](const CReal& t) { pen.Circle(-half + 100.0 + t, y0 + 60.0, 20.0); });
    }

    if (m_CupKind == 0) {
        // Anchorage legs, the pedestal bars up to the level of the column
        // forces, and two stirrups.
        pen.Bar(-b + 40.0, y0 + 120.0, -b - 160.0, y0 + 120.0);
        pen.Bar(b - 40.0, y0 + 120.0, b + 160.0, y0 + 120.0);
        WalkBars(0.0, Spacing(B - CReal(80.0), m_PedMidBarsX), B - CReal(79.0),
                 [&](const CReal& t) { pen.Bar(-b + 40.0 + t, y0 + 120.0, -b + 40.0 + t, yF); });
        pen.Bar(-b + 40.0, y0 + T - 100.0, b - 40.0, y0 + T - 100.0);
        const CReal yLow = y0 + CReal(0.5) * (T + 20.0);
        pen.Bar(-b + 40.0, yLow, b - 40.0, yLow);
        return;
    }

    // Bars of the cup walls; every element with its mirror.
    const CReal c = b + m_CupGap3 + m_DX1, rim = b + m_CupGap3;
    const CReal yLeg = y0 + 120.0, yTop = y0 + T - 80.0;
    const double sides[2] = {-1.0, 1.0};
    for (double s : sides)
        pen.Bar(CReal(s) * (c - 80.0), yLeg, CReal(s) * (c + 120.0), yLeg);
    for (double s : sides)
        pen.Bar(CReal(s) * (c - 80.0), yLeg, CReal(s) * (c - 80.0), yTop);
    for (double s : sides)
        pen.Bar(CReal(s) * (c - 80.0), yTop, CReal(s) * (rim + 40.0), yTop);
    // Dots at the top bar's ends, then two down each wall, left before right.
    const CReal yA = y0 + T - 60.0;
    const struct {
        CReal x, y;
    } dots[] = {{-(c - 100.0), yA},
                {c - 100.0, yA},
                {-(rim + 60.0), yA},
                {rim + 60.0, yA},
                {-(c - 60.0), y0 + T - 280.0},
                {-(c - 60.0), y0 + T - 480.0},
                {c - 60.0, y0 + T - 280.0},
                {c - 60.0, y0 + T - 480.0}};
    CSolidDots solid;
    for (const auto& d : dots)
        pen.Circle(d.x, d.y, 20.0);
}

void CFoundationDesign::GenBasePlaneSB(const CPt2D& at) const
{
    if (!m_Graph || m_TwoColumns != 0)
        return;
    CPen pen(*m_Graph, at);
    const CReal B = GetColSecB(m_ColSec), H = GetColSecH(m_ColSec);
    const CReal b = CReal(0.5) * B, h = CReal(0.5) * H;

    pen.Layer("Axes");
    pen.Axis(0.0, m_BY1 - m_BY11 + 40.0, 0.0, -m_BY11 - 40.0);
    pen.Axis(m_BX1 - m_BX11 + 40.0, 0.0, -m_BX11 - 40.0, 0.0);

    // Bottom bars in the lower left quarter; a bar that would cross the
    // column stops at its face.
    pen.Layer("Bar");
    WalkBars(100.0, 100.0, m_BY11, [&](const CReal& y) { pen.Bar(-m_BX11 + 40.0, -y, y > h ? CReal(0.0) : -b, -y); });
    WalkBars(120.0, 120.0, m_BX11, [&](const CReal& x) { pen.Bar(-x, -m_BY11 + 40.0, -x, x > b ? CReal(0.0) : -h); });

    const CString type = m_ColSec ? m_ColSec->GetType() : CString();
    if (type == "Sec.Base.Rect") {
        const CReal l = -b + 40.0, r = b - 40.0, d = -h + 40.0, u = h - 40.0;
        pen.Bar(r, u, r, d);
        pen.Bar(r, d, l, d);
        pen.Bar(l, d, l, u);
        pen.Bar(l, u, r, u);
        pen.Layer("Sec");
        pen.Rect(b, h, -b, -h);
        pen.Layer("Bar");
        {
            CSolidDots solid;
            WalkBars(0.0, Spacing(B - CReal(110.0), m_PedMidBarsX), B - CReal(80.0), [&](const CReal& t) {
                pen.Circle(b - 55.0 - t, h - 55.0, 15.0);
                pen.Circle(b - 55.0 - t, -h + 55.0, 15.0);
            });
            const CReal ky = Spacing(H - CReal(110.0), m_PedMidBarsY);
            WalkBars(ky, ky, H - CReal(110.0), [&](const CReal& u) {
                pen.Circle(-b + 55.0, -h + 55.0 + u, 15.0);
                pen.Circle(b - 55.0, -h + 55.0 + u, 15.0);
            });
        }
        // The stirrup's hook at the upper left corner.
        pen.Bar(-b + 70.0, h - 40.0, -b + 110.0, h - 80.0);
        pen.Bar(-b + 40.0, h - 70.0, -b + 80.0, h - 110.0);
    } else if (type == "Sec.Base.Round") {
        pen.Layer("Sec");
        pen.Circle(0.0, 0.0, b);
    }

    pen.Layer("Sec");
    const SBox footing{-m_BX11, -m_BY11, m_BX1 - m_BX11, m_BY1 - m_BY11};
    pen.Rect(footing.r, footing.t, footing.l, footing.b);
    if (m_CupKind != 0)
        return;
    const SBox top{-b - m_DX1, -h - m_DY1, b + m_DX2, h + m_DY2};
    const SBox second{-m_BX21, -m_BY21, m_BX2 - m_BX21, m_BY2 - m_BY21};
    // The slope lines leave the lower left corner out, as the bars lie there.
    auto slopes = [&](const SBox& to) {
        pen.Line(top.r, top.t, to.r, to.t);
        pen.Line(top.l, top.t, to.l, to.t);
        pen.Line(top.r, top.b, to.r, to.b);
    };
    const SBarPlanRow* row = FindRow(kBarPlans, std::size(kBarPlans), BaseIndex(m_BaseType), StepsIndex(m_Steps));
    for (EBarPlan op : row->ops) {
        switch (op) {
        case B_END: return;
        case B_TOP: PartialBox(pen, top, true); break;
        case B_TOP_AS_SECOND: PartialBox(pen, top, false); break;
        case B_SECOND: PartialBox(pen, second, false); break;
        case B_SLOPES_FOOTING: slopes(footing); break;
        case B_SLOPES_SECOND: slopes(second); break;
        }
    }
}

void CFoundationDesign::GenBaseResult(const CPt2D& at) const
{
    if (!m_Graph)
        return;
    CPen pen(*m_Graph, at);
    struct STag {
        double x1, y1, x2, y2;
        bool site;
        int kind, around;
        bool bracket;
        int variant;
    };
    // One slot every 200 mm along the row, the fourth mark in a slot of its
    // own (on the first it hid the first one's text).
    static const STag kTags[] = {
        {-50, 0, -150, 100, false, 0, 0, true, 1},    {-250, 0, -350, 100, false, 2, 0, true, 1},
        {-350, 100, -550, 100, false, 1, 0, true, 1}, {-650, 0, -750, 100, false, 0, 2, true, 1},
        {-850, 0, -950, 100, false, 0, 1, true, 1},   {-1050, 0, -1150, 100, true, 0, 2, true, 1},
        {-1250, 0, -1350, 100, true, 0, 2, true, 3},  {-1450, 0, -1550, 100, true, 0, 2, true, 0},
        {-1650, 0, -1750, 100, true, 0, 2, true, 2},
    };
    CGMani& mani = *m_Graph->GetMani();
    // The marks are drawn in the drawing's text size: the row spreads out
    // until a mark's shelf and text (with a quarter to spare) end before the
    // next mark's leader, so that no text runs into its neighbour's flag.
    std::vector<CWeldFilletEndTag*> tags;
    double shelf = 0.0;
    for (const STag& t : kTags) {
        CWeldFilletEndTag* tag = mani.AddT(CWeldFilletEndTag(pen.Pt(t.x1, t.y1), pen.Pt(t.x2, t.y2), 7.0, t.site,
                                                             t.kind, t.around, t.bracket, t.variant));
        if (!tag)
            continue;
        tag->GenBlock();
        const CRt2D r = tag->GetRt2D();
        shelf = std::max(shelf, std::fabs((r.right - r.left).toD()) - std::fabs(t.x2 - t.x1) * pen.S().toD());
        tags.push_back(tag);
    }
    const double f = std::max(1.0, 1.25 * shelf / (100.0 * pen.S().toD()));
    if (!(f > 1.0))
        return;
    size_t i = 0;
    for (const STag& t : kTags) {
        if (i >= tags.size())
            break;
        tags[i++]->Set(pen.Pt(t.x1 * f, t.y1 * f), pen.Pt(t.x2 * f, t.y2 * f), 7.0, t.site, t.kind, t.around, t.bracket,
                       t.variant);
    }
}
