// Shared drawing helpers of the connection elements.
#include "LEleDraw.h"

#include <algorithm>
#include <cmath>

#include "GBlock.h"
#include "GLLStr.h"
#include "GLine.h"
#include "GMani.h"
#include "GArc.h"
#include "GCircle.h"
#include "GText.h"
#include "Graph.h"
#include "Intersect.h"
#include "LEle.h"
#include "Line.h"
#include "Mx3.h"
#include "Rt2D.h"
#include "TextMetrics.h"

CLEleLayer::CLEleLayer(CGraph& graph, const char* name) : m_Graph(graph), m_pPrev(graph.GetCurLayer())
{
    m_Graph.SetCurLayer(CString(name));
}

CLEleLayer::~CLEleLayer()
{
    m_Graph.SetCurLayer(m_pPrev);
}

void CLEleLayer::Switch(const char* name)
{
    m_Graph.SetCurLayer(CString(name));
}

CReal LEleTextHeight(const CGraph& graph)
{
    return graph.GetMinTextProp() * graph.GetDrawProp();
}

CGLine* LEleAddLine(CGMani& mani, const CPt2D& a, const CPt2D& b, bool dashed)
{
    CGLine* l = mani.AddLine(a, b);
    if (l && dashed)
        l->SetLineType(2, 1);
    return l;
}

void LEleDrawOutline(const CLEle& ele, CGraph& graph, const std::vector<CPt2D>& outline, int view, const CReal& t,
                     bool dashed, size_t edgeOnCount)
{
    CGMani& mani = *graph.GetMani();
    const bool faceOn = ele.GetProjectType(view) == 0;
    const size_t n = faceOn ? outline.size() : std::min(edgeOnCount, outline.size());
    if (n == 0)
        return;
    for (int i = 0; i < ele.GetInsPtNum(); ++i) {
        for (size_t k = 0; k < n; ++k) {
            const CPt2D a = ele.GetPt(outline[k], view, i);
            const CPt2D b = ele.GetPt(outline[(k + 1) % n], view, i);
            if (faceOn) {
                LEleAddLine(mani, a, b, dashed);
                continue;
            }
            if (a == b)
                continue;
            const CLine edge(a, b);
            const CLine l1 = edge.Parallel(t / 2.0);
            const CLine l2 = edge.Parallel(-t / 2.0);
            LEleAddLine(mani, l1.GetStPt(), l1.GetEdPt(), dashed);
            LEleAddLine(mani, l1.GetEdPt(), l2.GetEdPt(), dashed);
            LEleAddLine(mani, l2.GetEdPt(), l2.GetStPt(), dashed);
            LEleAddLine(mani, l2.GetStPt(), l1.GetStPt(), dashed);
        }
    }
}

namespace {

void AddDrawnPiece(SLEleDrawn& drawn, const CPt2D& a, const CPt2D& b)
{
    drawn.pieces.push_back({a.x.toD(), a.y.toD(), b.x.toD(), b.y.toD()});
}

// The element's lines and texts, in the drawing's coordinates: arcs and
// circles as chords of 1/48 of a turn; anything else by its extent's edges.
// A text's box as CAD measures it: its cell (the height CAD reads over
// 0.8), as wide as the shared text metrics make it, about the middle of the
// text's own extent, across or along the drawing as the text lies.
void AddDrawnText(SLEleDrawn& drawn, const CText& t, double h)
{
    const CRt2D r = t.GetRt2D();
    const double x0 = std::min(r.left.toD(), r.right.toD()), x1 = std::max(r.left.toD(), r.right.toD());
    const double y0 = std::min(r.bottom.toD(), r.top.toD()), y1 = std::max(r.bottom.toD(), r.top.toD());
    const bool across = std::fabs((y1 - y0) - h) <= std::fabs((x1 - x0) - h);
    const double cell = across ? y1 - y0 : x1 - x0;
    const double w = CTextMetrics::Inst().GetTextWidth(t.GetText().c_str(), cell, false);
    const double cx = 0.5 * (x0 + x1), cy = 0.5 * (y0 + y1);
    const double hw = 0.5 * (across ? w : cell), hh = 0.5 * (across ? cell : w);
    drawn.boxes.push_back({cx - hw, cy - hh, cx + hw, cy + hh});
}

void CollectDrawn(CGEle* e, SLEleDrawn& drawn, double h)
{
    if (auto* t = dynamic_cast<CText*>(e)) {
        if (!t->GetText().IsEmpty())
            AddDrawnText(drawn, *t, h);
        return;
    }
    if (auto* b = dynamic_cast<CGBlock*>(e)) {
        if (auto* eb = dynamic_cast<CGEditableBlock*>(b))
            eb->GenBlock();
        for (CGEle* c : b->GetChildren())
            CollectDrawn(c, drawn, h);
        return;
    }
    const CMx3 m = e->GetMx();
    const auto chords = [&](const CPt2D& c, double r, double a1, double a2) {
        if (a2 <= a1)
            a2 += 2.0 * M_PI;
        const int n = 48;
        for (int i = 0; i < n; ++i) {
            const double t0 = a1 + (a2 - a1) * i / n, t1 = a1 + (a2 - a1) * (i + 1) / n;
            AddDrawnPiece(drawn, CPt2D(c.x.toD() + r * std::cos(t0), c.y.toD() + r * std::sin(t0)) * m,
                          CPt2D(c.x.toD() + r * std::cos(t1), c.y.toD() + r * std::sin(t1)) * m);
        }
    };
    if (auto* l = dynamic_cast<CGLine*>(e)) {
        AddDrawnPiece(drawn, l->GetStPt() * m, l->GetEdPt() * m);
    } else if (auto* a = dynamic_cast<CGArc*>(e)) {
        chords(a->Center(), a->GetRadius().toD(), a->GetA1().toD(), a->GetA2().toD());
    } else if (auto* k = dynamic_cast<CGCircle*>(e)) {
        chords(k->Center(), k->GetRadius().toD(), 0.0, 2.0 * M_PI);
    } else {
        const CRt2D r = e->GetRt2D();
        const CPt2D c[4] = {CPt2D(r.left, r.bottom), CPt2D(r.right, r.bottom), CPt2D(r.right, r.top),
                            CPt2D(r.left, r.top)};
        for (int i = 0; i < 4; ++i)
            AddDrawnPiece(drawn, c[i], c[(i + 1) % 4]);
    }
}

// Whether the piece passes through the box shrunk by inset on every side.
bool PieceCrossesBox(const SLEleDrawn::SPiece& p, const SLEleDrawn::SPiece& box, double inset)
{
    return SegmentCrossesBox(p.x0, p.y0, p.x1, p.y1, box.x0 + inset, box.y0 + inset, box.x1 - inset, box.y1 - inset);
}

} // namespace

SLEleDrawn LEleDrawnSoFar(CGraph& graph)
{
    SLEleDrawn drawn;
    CGMani* mani = graph.GetMani();
    CGBlock* block = mani ? mani->GetCurBlock() : nullptr;
    if (!block)
        block = &graph;
    const double h = LEleTextHeight(graph).toD();
    for (CGEle* c : block->GetChildren())
        CollectDrawn(c, drawn, h);
    return drawn;
}

CGLLStr* LEleAddMarkClear(CGraph& graph, const CString& text, const CPt2D& from, const CReal& angle,
                          const CReal& length, bool flip, double step, int steps, const CPt2D& slide)
{
    const SLEleDrawn drawn = LEleDrawnSoFar(graph);
    auto* mark = static_cast<CGLLStr*>(graph.GetMani()->Add(CGLLStr(text, from, angle, length, flip)));
    if (!mark)
        return nullptr;
    const double h = LEleTextHeight(graph).toD();
    const auto clear = [&]() {
        mark->GenBlock();
        SLEleDrawn own;
        CollectDrawn(mark, own, h);
        // The text's box a little longer than measured, as CAD's fonts may
        // run; no line enters it, no text overlaps it, and the leader and
        // shelf enter no text.
        for (SLEleDrawn::SPiece box : own.boxes) {
            box.x0 -= 0.1 * h;
            box.x1 += 0.1 * h;
            for (const SLEleDrawn::SPiece& p : drawn.pieces)
                if (PieceCrossesBox(p, box, 0.0))
                    return false;
            for (const SLEleDrawn::SPiece& b : drawn.boxes)
                if (box.x0 < b.x1 && b.x0 < box.x1 && box.y0 < b.y1 && b.y0 < box.y1)
                    return false;
        }
        for (const SLEleDrawn::SPiece& p : own.pieces)
            for (const SLEleDrawn::SPiece& b : drawn.boxes)
                if (PieceCrossesBox(p, b, 0.05 * h))
                    return false;
        // A shelf turned back lays its text over the mark's own leader (the
        // pieces before the shelf, the last).
        for (size_t i = 0; i + 1 < own.pieces.size(); ++i)
            for (const SLEleDrawn::SPiece& b : own.boxes)
                if (PieceCrossesBox(own.pieces[i], b, 0.05 * h))
                    return false;
        return true;
    };
    // As asked, with the shelf turned back, on longer leaders; then the same
    // with the leader turned halfway to the vertical it leans towards, last
    // upright.
    const double a = std::remainder(angle.toD(), 2.0 * M_PI), upright = (a >= 0.0 ? 0.5 : -0.5) * M_PI;
    for (const double turn : {angle.toD(), 0.5 * (a + upright), upright})
        for (int i = 0; i <= steps; ++i)
            for (const bool f : {flip, !flip}) {
                mark->Set(text, from, CReal(turn), length + CReal(step * i), f);
                if (clear())
                    return mark;
            }
    // Last, led from further along the part, either way.
    if (slide != CPt2D())
        for (int i = 1; i <= steps; ++i)
            for (const double way : {1.0, -1.0})
                for (const bool f : {flip, !flip}) {
                    mark->Set(text, from + slide * CReal(way * i), angle, length, f);
                    if (clear())
                        return mark;
                }
    mark->Set(text, from, angle, length, flip);
    mark->GenBlock();
    return mark;
}
