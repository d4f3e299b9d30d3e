// The truss drawing both designs share: bars, one kind of labels, the loads
// of one load case, the supports and the selected nodes.
#include "TrussDesign.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "ClearTexts.h"
#include "Dim.h"
#include "DimStyle.h"
#include "GEnv.h"
#include "GText.h"
#include "Graph.h"
#include "PolyLine.h"
#include "TextMetrics.h"
#include "TextStyle.h"

namespace {

const uint32_t kBlack = 0x000000;
const uint32_t kWhite = 0xFFFFFF;

CString Format1(const char* fmt, double v)
{
    return CString::Formatted(fmt, v);
}

// Shrinks the drawing's text proportion until every bar label fits on its
// bar (it never grows).
void FitBarLabels(CGraph& g, const std::vector<std::pair<const CTrussLine*, CString>>& labels, double height)
{
    // Each label lies on its bar: its width within the middle 60 % of the
    // bar and its height within a fifth of the truss height, so that no
    // label reaches past its bar onto a neighbour's.
    const CTextStyle* style = g.GetCurTextStyle();
    const double textH = style ? style->GetTextH().toD() * g.GetMinTextProp().toD() : 0.0;
    if (labels.empty() || !(textH > 0.0))
        return;
    double cell = 0.2 * height;
    for (const auto& [bar, text] : labels) {
        const double perCell = CTextMetrics::Inst().GetTextWidth(text.str(), 1.0, false);
        if (perCell > 0.0)
            cell = std::min(cell, 0.6 * bar->GetLength().toD() / perCell);
    }
    if (cell > 0.0 && cell < g.GetDrawProp().toD() * textH)
        g.SetDrawProp(cell / textH);
}

// Shrinks the drawing's text proportion until every dimensioned length (the
// chord panels, the truss's height) fits between its extension lines (it
// never grows), so that no length runs over its own or its neighbour's
// extension lines or onto the bars.
void FitPanelLengths(CGraph& g, const std::vector<double>& lengths)
{
    const CDimStyle* dim = g.GetCurDimStyle();
    const CTextStyle* style = dim ? dim->GetTextStyle() : nullptr;
    const double textH = style ? style->GetTextH().toD() * g.GetMinTextProp().toD() : 0.0;
    if (lengths.empty() || !(textH > 0.0))
        return;
    double cell = std::numeric_limits<double>::max();
    for (const double length : lengths) {
        const double perCell = CTextMetrics::Inst().GetTextWidth(Format1("%.0f", length).str(), 1.0, false);
        if (perCell > 0.0)
            cell = std::min(cell, 0.75 * length / perCell);
    }
    if (cell > 0.0 && cell < g.GetDrawProp().toD() * textH)
        g.SetDrawProp(cell / textH);
}

// Shrinks the drawing's text proportion until the load labels of two
// loaded nodes side by side on one chord fit between the nodes (it never
// grows); the labels are in the current text style.
template <class Load>
void FitNodeLoadLabels(CGraph& g, const std::vector<CTrussPoint>& points, Load load)
{
    const CTextStyle* style = g.GetCurTextStyle();
    const double textH = style ? style->GetTextH().toD() * g.GetMinTextProp().toD() : 0.0;
    if (!(textH > 0.0))
        return;
    // Per chord level, the loaded nodes' x and their labels' width per cell.
    std::vector<std::pair<double, std::pair<double, double>>> loaded;
    for (const CTrussPoint& p : points) {
        const double F = load(p).toD();
        if (CReal(F) == 0.0)
            continue;
        const double perCell =
            CTextMetrics::Inst().GetTextWidth(Format1("%.2fkN", std::fabs(F) / 1000.0).str(), 1.0, false);
        loaded.push_back({p.m_Pt.y.toD(), {p.m_Pt.x.toD(), perCell}});
    }
    std::sort(loaded.begin(), loaded.end());
    double cell = std::numeric_limits<double>::max();
    for (size_t i = 1; i < loaded.size(); ++i) {
        if (std::fabs(loaded[i].first - loaded[i - 1].first) > 1e-6)
            continue;
        const double gap = loaded[i].second.first - loaded[i - 1].second.first;
        const double perCell = std::max(loaded[i].second.second, loaded[i - 1].second.second);
        if (gap > 0.0 && perCell > 0.0)
            cell = std::min(cell, 0.8 * gap / perCell);
    }
    if (cell > 0.0 && cell < g.GetDrawProp().toD() * textH)
        g.SetDrawProp(cell / textH);
}

} // namespace

void CTrussDesign::AddArrow(CGMani& mani, double x, double shaft1, double shaft2, double apexY, bool down, double b,
                            double h)
{
    mani.AddLine(CPt2D(x, shaft1), CPt2D(x, shaft2));
    const double baseY = down ? apexY + h : apexY - h;
    CPolyLine head;
    head.AddFirstLine(CPt2D(x, apexY), CPt2D(x - b, baseY));
    head.AddNextLine(CPt2D(x + b, baseY));
    head.AddCloseLine();
    mani.Add(head);
}

void CTrussDesign::AddSupport(CGMani& mani, const CPt2D& p)
{
    const double x = p.x.toD(), y = p.y.toD();
    const double dx = 75.0, dy = 150.0 * std::sin(60.0 * M_PI / 180.0);
    mani.AddLine(p, CPt2D(x - dx, y - dy));
    mani.AddLine(p, CPt2D(x + dx, y - dy));
    mani.AddLine(CPt2D(x - 1.25 * dx, y - dy), CPt2D(x + 1.25 * dx, y - dy));
}

CPtr<CGraph> CTrussDesign::NewGraph(bool print)
{
    CPtr<CGraph> graph(new CGraph);
    CGEnv& env = CGEnv::Inst();
    env.SetBkColor(print ? kWhite : kBlack);
    env.SetIsAutoSelFrame(false);
    env.SetFillMode(1);
    CGraph& g = *graph;
    g.SetPreviewGraph();
    g.SetDrawProp(100.0);
    if (CDimStyle* dim = g.GetCurDimStyle())
        dim->SetPrecision(0);
    struct SLayer {
        const char* name;
        uint32_t color;
        int lineType;
    };
    static const SLayer kLayers[] = {
        {"Truss", 0x00FFFF, 0}, {"TrussSel", 0xFF00FF, 1}, {"TrussDot", 0x00FFFF, 1}, {"TrussDotSel", 0xFF00FF, 1},
        {"Dim", 0x00FF00, 0},   {"Text", 0x00FF00, 0},     {"Support", 0xFFFFFF, 0},  {"Force", 0x0000FF, 0},
    };
    CLayer layer;
    for (const SLayer& l : kLayers) {
        layer.SetInfo(l.name, print ? kBlack : l.color, l.lineType, 0.15);
        g.AddLayer(layer);
    }
    return graph;
}

const CTrussDesign::SLoadPick CTrussDesign::kPickDead = {TRUSS_BAR_TOP, false,
                                                         [](const CTrussLine& l) { return l.m_QDead; }, nullptr};
const CTrussDesign::SLoadPick CTrussDesign::kPickLive = {TRUSS_BAR_TOP, false,
                                                         [](const CTrussLine& l) { return l.m_QLive; }, nullptr};
const CTrussDesign::SLoadPick CTrussDesign::kPickHang = {TRUSS_BAR_BOTTOM, false,
                                                         [](const CTrussLine& l) { return l.m_QHang; }, nullptr};
const CTrussDesign::SLoadPick CTrussDesign::kPickPoint = {-1, true, nullptr,
                                                          [](const CTrussPoint& p) { return p.m_Point; }};

// What the steps of BuildGraph share: the drawing, the texts drawn so far
// (labels along bars, texts at points) that are moved clear of the lines
// at the end, and the supports, the first two of which place the load
// labels and the overall dimensions (a truss without two has neither).
struct CTrussDesign::SGraphBuild {
    CGraph& g;
    CGMani& mani;
    std::vector<SBarLabel> drawn;
    std::vector<CText*> pointTexts;
    std::vector<const CTrussPoint*> supports;
    bool twoSupports = false;
};

CPtr<CGraph> CTrussDesign::BuildGraph(bool print, int label, int loadCase, const SGraphStyle& style,
                                      const SLoadPick (&picks)[6], bool magnitudes) const
{
    const SLoadPick pick = loadCase >= 0 && loadCase < 6 ? picks[loadCase] : SLoadPick();
    CPtr<CGraph> graph = NewGraph(print);
    SGraphBuild sg{*graph, *graph->GetMani(), {}, {}, {}, false};
    DrawBars(sg, label, magnitudes);
    // The first two supports place the load labels and the overall
    // dimensions; a truss without two has neither.
    for (const CTrussPoint& p : m_Points)
        if (p.m_Support)
            sg.supports.push_back(&p);
    sg.twoSupports = sg.supports.size() >= 2;
    if (loadCase >= 0) {
        CGraph& g = sg.g;
        g.SetCurTextStyle(CString("22"));
        if (pick.nodes && pick.node)
            FitNodeLoadLabels(g, m_Points, pick.node);
        sg.mani.SetCurLayer(CString("Force"));
        DrawChordLoads(sg, pick, style);
        DrawNodeLoads(sg, pick, style);
        g.SetCurTextStyle(CString("18"));
    }
    DrawNodes(sg, label);
    if (label == 0)
        DrawSketchDimensions(sg);
    ClearDrawnTexts(sg.g, sg.drawn, sg.pointTexts);
    sg.mani.ResetCurLayer();
    return graph;
}

void CTrussDesign::DrawBars(SGraphBuild& sg, int label, bool magnitudes) const
{
    CGEnv& env = CGEnv::Inst();
    CGraph& g = sg.g;
    CGMani& mani = sg.mani;
    // Bars and their labels, written from left to right along the bar.
    std::vector<std::pair<const CTrussLine*, CString>> labels;
    for (const CTrussLine& l : m_Lines) {
        mani.SetCurLayer(CString(l.m_Select ? "TrussSel" : "Truss"));
        mani.AddLine(l.m_Start, l.m_End);
        CString text;
        if (label == 1 && l.m_NMax != 0.0)
            text = magnitudes ? Format1("%.1f", std::fabs(l.m_NMax.toD()) / 1000.0)
                              : Format1("%.1f", l.m_NMax.toD() / 1000.0);
        else if (label == 2 && l.m_NMin != 0.0)
            text = magnitudes ? Format1("-%.1f", std::fabs(l.m_NMin.toD()) / 1000.0)
                              : Format1("%.1f", l.m_NMin.toD() / 1000.0);
        else if (label == 4)
            text = Format1("%.1f", 0.0012 * l.m_N[TRUSS_SLOT_DEAD].toD() + 0.0014 * l.m_N[TRUSS_SLOT_LIVE].toD());
        if (!text.IsEmpty())
            labels.emplace_back(&l, text);
    }
    FitBarLabels(g, labels, m_Height.toD());
    for (const auto& [bar, text] : labels) {
        const CTrussLine& l = *bar;
        const bool startFirst = !(l.m_End < l.m_Start);
        const CPt2D& p1 = startFirst ? l.m_Start : l.m_End;
        const CPt2D& p2 = startFirst ? l.m_End : l.m_Start;
        const double angle = std::atan2((p1.y - p2.y).toD(), (p1.x - p2.x).toD()) - M_PI;
        const bool upper = p1.y > p2.y || (p1.y == p2.y && p1.y == 0.0);
        env.SetTextAlign(upper ? 14 : 6);
        mani.SetCurLayer(CString("Text"));
        sg.drawn.push_back({mani.Add(CText((l.m_Start + l.m_End) / 2.0, text, angle)), p1, p2});
    }
}

void CTrussDesign::DrawChordLoads(SGraphBuild& sg, const SLoadPick& pick, const SGraphStyle& style) const
{
    if (!(pick.chord >= 0 && pick.bar))
        return;
    CGEnv& env = CGEnv::Inst();
    CGMani& mani = sg.mani;
    const double gap = style.gap, R = style.reach, s = style.head;
    const double b = s * std::cos(80.0 * M_PI / 180.0), h = s * std::sin(80.0 * M_PI / 180.0);
    const bool top = pick.chord == TRUSS_BAR_TOP;
    bool labelled = false;
    for (const CTrussLine& l : m_Lines) {
        if (l.m_Type != pick.chord)
            continue;
        const double q = pick.bar(l).toD();
        if (CReal(q) == 0.0)
            continue;
        const bool down = q > 0.0;
        const int n = top && l.GetLength() < m_Height * CReal(0.9) ? 3 : 5;
        for (int j = 0; j <= n; ++j) {
            const CPt2D at = l.m_Start + (l.m_End - l.m_Start) * CReal(static_cast<double>(j) / n);
            const double x = at.x.toD(), y = at.y.toD();
            if (top) {
                if (down)
                    AddArrow(mani, x, y + gap + h, y + R, y + gap, true, b, h);
                else
                    AddArrow(mani, x, y + gap, y + R - h, y + R, false, b, h);
            } else if (style.floor) {
                if (down)
                    AddArrow(mani, x, y - gap, y - R, y - R - h, true, b, h);
                else
                    AddArrow(mani, x, y - R - h, y - gap - h, y - gap, false, b, h);
            } else {
                if (down)
                    AddArrow(mani, x, y - gap, y - R + h, y - R, true, b, h);
                else
                    AddArrow(mani, x, y - R, y - gap - h, y - gap, false, b, h);
            }
        }
        if (labelled || !sg.twoSupports)
            continue;
        labelled = true;
        const double midX = (sg.supports[0]->m_Pt.x.toD() + sg.supports[1]->m_Pt.x.toD()) / 2.0;
        const double meanY = (sg.supports[0]->m_Pt.y.toD() + sg.supports[1]->m_Pt.y.toD()) / 2.0;
        const double below = m_Height.toD() + R + (style.floor ? h : 0.0);
        env.SetTextAlign(top ? 14 : 6);
        sg.pointTexts.push_back(
            mani.Add(CText(CPt2D(midX, top ? meanY + R + h : meanY - below), Format1("%.2fkN/m", std::fabs(q)), 0.0)));
    }
}

void CTrussDesign::DrawNodeLoads(SGraphBuild& sg, const SLoadPick& pick, const SGraphStyle& style) const
{
    if (!(pick.nodes && pick.node))
        return;
    CGEnv& env = CGEnv::Inst();
    CGMani& mani = sg.mani;
    const double gap = style.gap, R = style.reach, s = style.head;
    const double b = s * std::cos(80.0 * M_PI / 180.0), h = s * std::sin(80.0 * M_PI / 180.0);
    for (const CTrussPoint& p : m_Points) {
        const double F = pick.node(p).toD();
        if (CReal(F) == 0.0)
            continue;
        const double x = p.m_Pt.x.toD(), y = p.m_Pt.y.toD();
        const bool top = p.m_Pt.y == 0.0, down = F > 0.0;
        const CString text = Format1("%.2fkN", std::fabs(F) / 1000.0);
        double lx = x, ly = 0.0;
        int align = 0;
        if (top && down) {
            if (style.floor)
                AddArrow(mani, x, y + R + h, y + gap + h, y + gap, true, b, h);
            else
                AddArrow(mani, x, y + R, y + gap + h, y + gap, true, b, h);
            lx = x + b;
            ly = y + R + (style.floor ? 2.0 * h : h);
            align = 0;
        } else if (top) {
            if (style.floor) {
                AddArrow(mani, x, y + gap, y + R, y + R + h, false, b, h);
                ly = y + R + h;
            } else {
                AddArrow(mani, x, y + gap, y + R + 2.0 * s - h, y + R + 2.0 * s, false, b, h);
                ly = y + R + 2.0 * s;
            }
            align = 8;
        } else if (down) {
            if (style.floor) {
                AddArrow(mani, x, y - gap, y - R, y - R - h, true, b, h);
                ly = y - R - h;
            } else {
                AddArrow(mani, x, y - gap, y - R + h, y - R, true, b, h);
                ly = y - R;
            }
            lx = x + b;
            align = 8;
        } else {
            if (style.floor) {
                AddArrow(mani, x, y - R - h, y - gap - h, y - gap, false, b, h);
                ly = y - R - h;
            } else {
                AddArrow(mani, x, y - R, y - gap - h, y - gap, false, b, h);
                ly = y - R;
            }
            align = 0;
        }
        env.SetTextAlign(align);
        sg.pointTexts.push_back(mani.Add(CText(CPt2D(lx, ly), text, 0.0)));
    }
}

// Nodes: numbers, selection circles and pinned supports.
void CTrussDesign::DrawNodes(SGraphBuild& sg, int label) const
{
    CGEnv& env = CGEnv::Inst();
    CGMani& mani = sg.mani;
    int k = 0;
    for (const CTrussPoint& p : m_Points) {
        ++k;
        if (label == 3) {
            mani.SetCurLayer(CString("Text"));
            env.SetTextAlign(p.m_Pt.y == 0.0 ? 14 : 6);
            sg.pointTexts.push_back(mani.Add(CText(p.m_Pt, CString::Formatted("%d", k), 0.0)));
        }
        if (p.m_Select) {
            mani.SetCurLayer(CString("TrussDotSel"));
            mani.AddCircle(p.m_Pt, 60.0);
        }
        if (p.m_Support) {
            mani.SetCurLayer(CString("Support"));
            AddSupport(mani, p.m_Pt);
        }
    }
}

void CTrussDesign::DrawSketchDimensions(SGraphBuild& sg) const
{
    CGEnv& env = CGEnv::Inst();
    CGraph& g = sg.g;
    CGMani& mani = sg.mani;
    mani.SetCurLayer(CString("Text"));
    std::vector<double> lengths;
    for (const CTrussLine& l : m_Lines)
        if (l.m_Type == TRUSS_BAR_TOP || l.m_Type == TRUSS_BAR_BOTTOM)
            lengths.push_back(l.GetLength().toD());
    if (sg.twoSupports)
        lengths.push_back(m_Height.toD());
    FitPanelLengths(g, lengths);
    // Panel lengths along each chord, from left to right, each centred
    // on its panel on the outer side of the dimension line, between the
    // panel's extension lines; set on each dimension, not left to
    // whatever the drawing environment last held, so screen, book and
    // DXF agree.
    for (const int chord : {TRUSS_BAR_TOP, TRUSS_BAR_BOTTOM}) {
        std::vector<const CTrussLine*> bars;
        for (const CTrussLine& l : m_Lines)
            if (l.m_Type == chord)
                bars.push_back(&l);
        std::sort(bars.begin(), bars.end(), [](const CTrussLine* a, const CTrussLine* b) {
            return std::min(a->m_Start.x.toD(), a->m_End.x.toD()) < std::min(b->m_Start.x.toD(), b->m_End.x.toD());
        });
        const bool top = chord == TRUSS_BAR_TOP;
        // 14 sets a text above its line, 6 below it.
        const int outer = top ? 14 : 6;
        for (size_t k = 0; k < bars.size(); ++k) {
            const CTrussLine& l = *bars[k];
            const CPt2D mid = (l.m_Start + l.m_End) / 2.0;
            CDim* dim = mani.Add(CDim(l.m_Start, l.m_End, mid + CPt2D(0.0, top ? 400.0 : -400.0), CString()));
            if (dim) {
                dim->SetTextPos(14);
                dim->SetIsAutoPosText(true);
                dim->SetTextAdjustPos(outer);
            }
        }
    }
    if (sg.twoSupports) {
        const CPt2D& s1 = sg.supports[0]->m_Pt;
        const CPt2D& s2 = sg.supports[1]->m_Pt;
        mani.Add(CDim(s1, s2, (s1 + s2) / 2.0 + CPt2D(0.0, 800.0), CString()));
        const CPt2D foot(s2.x, -m_Height);
        env.SetTextAlign(6);
        mani.Add(CDim(foot, s2, (foot + s2) / 2.0 + CPt2D(500.0, 0.0), CString()));
    }
}
