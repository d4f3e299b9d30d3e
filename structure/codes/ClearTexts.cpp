// Placing member drawing texts clear of lines and of each other: candidate
// spots along a bar or around a node, each box tested against what is drawn.
#include "ClearTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Dim.h"
#include "GBlock.h"
#include "GText.h"
#include "Graph.h"
#include "Intersect.h"
#include "Rt2D.h"
#include "TextMetrics.h"
#include "TextStyle.h"

namespace {

// A box a tenth of a cell longer at both ends than measured (CAD's fonts
// may run a little wider) and a twelfth of a cell past its top and bottom
// edges, so that no line runs along a text's edge.
const double kLonger = 0.1, kClear = 0.08;
// How far off its bar a label stands at the least, past that clearance.
const double kOffBar = 0.15;

// The unshared texts of the drawing: the top-level ones by the placer's
// own box, those inside blocks (dimensions, symbols) by their extent.
void CollectTexts(CGEle* e, bool top, std::vector<std::pair<const CText*, CRt2D>>& nested,
                  std::vector<const CText*>& own)
{
    if (auto* t = dynamic_cast<CText*>(e)) {
        if (t->GetText().IsEmpty())
            return;
        if (top)
            own.push_back(t);
        else
            nested.emplace_back(t, t->GetRt2D());
        return;
    }
    if (auto* b = dynamic_cast<CGBlock*>(e))
        for (CGEle* c : b->GetChildren())
            CollectTexts(c, false, nested, own);
}

// Whether two convex quadrilaterals overlap: no edge normal of either
// separates them.
bool QuadsOverlap(const std::array<std::array<double, 2>, 4>& a, const std::array<std::array<double, 2>, 4>& b)
{
    for (const auto* poly : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            const auto& p = (*poly)[i];
            const auto& q = (*poly)[(i + 1) % 4];
            const double nx = q[1] - p[1], ny = p[0] - q[0];
            double aMin = std::numeric_limits<double>::max(), aMax = -aMin, bMin = aMin, bMax = -aMin;
            for (const auto& v : a) {
                aMin = std::min(aMin, v[0] * nx + v[1] * ny);
                aMax = std::max(aMax, v[0] * nx + v[1] * ny);
            }
            for (const auto& v : b) {
                bMin = std::min(bMin, v[0] * nx + v[1] * ny);
                bMax = std::max(bMax, v[0] * nx + v[1] * ny);
            }
            if (aMax <= bMin || bMax <= aMin)
                return false;
        }
    return true;
}

// Whether the segment runs through the box (corners counter-clockwise from
// the lower left of the text).
bool SegmentCrosses(const std::array<std::array<double, 2>, 4>& b, double x0, double y0, double x1, double y1)
{
    const double ux = b[1][0] - b[0][0], uy = b[1][1] - b[0][1];
    const double vx = b[3][0] - b[0][0], vy = b[3][1] - b[0][1];
    const double w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    if (w <= 0.0 || h <= 0.0)
        return false;
    auto local = [&](double x, double y, double& s, double& t) {
        const double dx = x - b[0][0], dy = y - b[0][1];
        s = (dx * ux + dy * uy) / w;
        t = (dx * vx + dy * vy) / h;
    };
    double p[2], q[2];
    local(x0, y0, p[0], p[1]);
    local(x1, y1, q[0], q[1]);
    return SegmentCrossesBox(p[0], p[1], q[0], q[1], 0.0, 0.0, w, h);
}

} // namespace

CClearTexts::CClearTexts(CGraph& graph) : m_Drawn(LEleDrawnSoFar(graph))
{
    // The boxes LEleDrawnSoFar measures stand for every text; the placer
    // keeps its own, turned with the text.
    m_Drawn.boxes.clear();
    std::vector<std::pair<const CText*, CRt2D>> nested;
    std::vector<const CText*> own;
    for (CGEle* e : graph.GetChildren())
        CollectTexts(e, true, nested, own);
    for (const CText* t : own)
        m_Texts.push_back({t, Box(*t)});
    for (const auto& [t, r] : nested) {
        const double x0 = std::min(r.left.toD(), r.right.toD()), x1 = std::max(r.left.toD(), r.right.toD());
        const double y0 = std::min(r.bottom.toD(), r.top.toD()), y1 = std::max(r.bottom.toD(), r.top.toD());
        m_Texts.push_back({t, SQuad{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}});
    }
}

double CClearTexts::Cell(const CText& text)
{
    // As the DXF writes it: a style shown at a fixed size takes 100 units
    // a millimetre, any other the drawing's text size factor.
    const CTextStyle* style = text.GetTextStyle();
    if (!style)
        return 0.0;
    return style->GetDisplayType() != 0 ? style->GetTextH().toD() * 100.0
                                        : style->GetTextH().toD() * text.GetSizeFactor().toD();
}

CClearTexts::SQuad CClearTexts::Box(const CText& text)
{
    CPt2D hor, ver;
    text.GetHorVerPt(hor, ver);
    int align = 8;
    CReal angle;
    CText::CalParam(text.GetPt(), hor, ver, align, angle);
    const double cell = Cell(text);
    const double w = CTextMetrics::Inst().GetTextWidth(text.GetText().str(), cell, false);
    int h = 0, v = 0;
    CText::GetTag(align, h, v);
    const double x0 = (h == 0 ? -0.5 * w : h > 0 ? 0.0 : -w) - kLonger * cell;
    const double x1 = x0 + w + 2.0 * kLonger * cell;
    const double y0 = (v > 0 ? 0.0 : v < 0 ? -cell : -0.5 * cell) - kClear * cell;
    const double y1 = y0 + cell + 2.0 * kClear * cell;
    const double c = std::cos(angle.toD()), s = std::sin(angle.toD());
    const double px = text.GetPt().x.toD(), py = text.GetPt().y.toD();
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    SQuad box;
    for (int i = 0; i < 4; ++i)
        box[i] = {px + c * corners[i][0] - s * corners[i][1], py + s * corners[i][0] + c * corners[i][1]};
    return box;
}

int CClearTexts::Crossings(const CText& text, const SQuad& box) const
{
    int n = 0;
    for (const SLEleDrawn::SPiece& p : m_Drawn.pieces)
        n += SegmentCrosses(box, p.x0, p.y0, p.x1, p.y1) ? 1 : 0;
    for (const SPlaced& o : m_Texts)
        n += o.text != &text && QuadsOverlap(box, o.box) ? 1 : 0;
    return n;
}

bool CClearTexts::Place(CText& text, const std::vector<STextPlacing>& placings)
{
    if (placings.empty() || text.GetText().IsEmpty())
        return true;
    int best = -1;
    size_t bestAt = 0;
    for (size_t i = 0; i < placings.size(); ++i) {
        text.SetPt(placings[i].at);
        text.SetTextAlign(placings[i].align);
        const int n = Crossings(text, Box(text));
        if (best < 0 || n < best) {
            best = n;
            bestAt = i;
        }
        if (n == 0)
            break;
    }
    text.SetPt(placings[bestAt].at);
    text.SetTextAlign(placings[bestAt].align);
    const SQuad box = Box(text);
    bool known = false;
    for (SPlaced& o : m_Texts)
        if (o.text == &text) {
            o.box = box;
            known = true;
        }
    if (!known)
        m_Texts.push_back({&text, box});
    return best == 0;
}

size_t CClearTexts::PlaceTogether(const std::vector<SChoice>& choices)
{
    struct SSpot {
        SQuad box;
        int fixed; // lines and texts not among the choices crossing it
    };
    const size_t n = choices.size();
    std::vector<std::vector<SSpot>> spots(n);
    // The texts placed before, not among the choices.
    std::vector<const SPlaced*> fixedTexts;
    for (const SPlaced& o : m_Texts)
        if (std::none_of(choices.begin(), choices.end(), [&o](const SChoice& c) { return c.text == o.text; }))
            fixedTexts.push_back(&o);
    for (size_t i = 0; i < n; ++i) {
        CText* text = choices[i].text;
        if (!text || text->GetText().IsEmpty())
            continue;
        for (const STextPlacing& at : choices[i].placings) {
            text->SetPt(at.at);
            text->SetTextAlign(at.align);
            SSpot s{Box(*text), 0};
            // Lines wholly beside the box's extent are not tried.
            double x0 = s.box[0][0], x1 = x0, y0 = s.box[0][1], y1 = y0;
            for (const auto& c : s.box) {
                x0 = std::min(x0, c[0]);
                x1 = std::max(x1, c[0]);
                y0 = std::min(y0, c[1]);
                y1 = std::max(y1, c[1]);
            }
            for (const SLEleDrawn::SPiece& p : m_Drawn.pieces) {
                const bool beside = std::max(p.x0, p.x1) < x0 || std::min(p.x0, p.x1) > x1 ||
                                    std::max(p.y0, p.y1) < y0 || std::min(p.y0, p.y1) > y1;
                s.fixed += !beside && SegmentCrosses(s.box, p.x0, p.y0, p.x1, p.y1) ? 1 : 0;
            }
            for (const SPlaced* o : fixedTexts)
                s.fixed += QuadsOverlap(s.box, o->box) ? 1 : 0;
            spots[i].push_back(s);
        }
    }
    auto clearCount = [&](size_t i) {
        return std::count_if(spots[i].begin(), spots[i].end(), [](const SSpot& s) { return s.fixed == 0; });
    };
    // Those with no clear place at all go last: they cross something
    // wherever they stand, and take no place another could have.
    std::vector<size_t> order;
    for (size_t i = 0; i < n; ++i)
        if (!spots[i].empty())
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto ca = clearCount(a), cb = clearCount(b);
        return (ca == 0) != (cb == 0) ? cb == 0 : ca < cb;
    });
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<size_t> at(n, kNone);
    // The texts put so far that the box overlaps, but skip.
    auto inWay = [&](const SQuad& box, size_t skip) {
        std::vector<size_t> in;
        for (size_t j = 0; j < n; ++j)
            if (j != skip && at[j] != kNone && QuadsOverlap(box, spots[j][at[j]].box))
                in.push_back(j);
        return in;
    };
    // Moves the text to the first clear place ahead of its own (any, while
    // it has none) that is free, or that the one text in the way leaves for
    // another clear place of its own, the two then nearer the heads of
    // their lists than they were.
    auto moveUp = [&](size_t i) {
        const size_t was = at[i], limit = was == kNone ? spots[i].size() : was;
        for (size_t k = 0; k < limit; ++k) {
            if (spots[i][k].fixed != 0)
                continue;
            const std::vector<size_t> in = inWay(spots[i][k].box, i);
            if (in.size() > 1)
                continue;
            at[i] = k;
            if (in.empty())
                return true;
            const size_t j = in.front(), ranks = limit + at[j];
            for (size_t m = 0; m < spots[j].size() && k + m < ranks; ++m)
                if (m != at[j] && spots[j][m].fixed == 0 && inWay(spots[j][m].box, j).empty()) {
                    at[j] = m;
                    return true;
                }
            at[i] = was;
        }
        return false;
    };
    for (const size_t i : order)
        moveUp(i);
    // Until none moves: one put early keeps no place that a later one
    // wants more than it does.
    for (bool moved = true; moved;) {
        moved = false;
        for (const size_t i : order)
            moved = moveUp(i) || moved;
    }
    size_t clear = 0;
    for (const size_t i : order) {
        if (at[i] != kNone) {
            ++clear;
            continue;
        }
        int best = -1;
        for (size_t k = 0; k < spots[i].size(); ++k) {
            const int crossed = spots[i][k].fixed + static_cast<int>(inWay(spots[i][k].box, i).size());
            if (best < 0 || crossed < best) {
                best = crossed;
                at[i] = k;
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (at[i] == kNone)
            continue;
        CText& text = *choices[i].text;
        text.SetPt(choices[i].placings[at[i]].at);
        text.SetTextAlign(choices[i].placings[at[i]].align);
        bool known = false;
        for (SPlaced& o : m_Texts)
            if (o.text == &text) {
                o.box = spots[i][at[i]].box;
                known = true;
            }
        if (!known)
            m_Texts.push_back({&text, spots[i][at[i]].box});
    }
    return clear;
}

bool CClearTexts::PlaceDimText(CDim& dim)
{
    static const int kPlaces[] = {14, 8, 10, 0, 2, 6};
    dim.GenBlock();
    auto* text = dim.GetChildren().size() > 5 ? dynamic_cast<CText*>(dim.GetAt(5)) : nullptr;
    if (!text || text->GetText().IsEmpty())
        return true;
    const int chosen = dim.GetTextPos() != 14 || !dim.GetIsAutoPosText() || text->GetTextAlign() == 14
                           ? dim.GetTextPos()
                           : dim.GetTextAdjustPos();
    std::vector<int> places{chosen};
    for (int p : kPlaces)
        if (p != chosen)
            places.push_back(p);
    // Each place taken as given, so that the dimension regenerates its text
    // where it is put.
    dim.SetIsAutoPosText(false);
    std::vector<STextPlacing> placings;
    for (int p : places) {
        dim.SetTextPos(p);
        dim.GenBlock();
        placings.push_back({text->GetPt(), text->GetTextAlign()});
    }
    const bool clear = Place(*text, placings);
    size_t at = 0;
    while (at + 1 < placings.size() &&
           !(placings[at].at == text->GetPt() && placings[at].align == text->GetTextAlign()))
        ++at;
    dim.SetTextPos(places[at]);
    dim.GenBlock();
    return clear;
}

std::vector<STextPlacing> CClearTexts::AlongBar(const CPt2D& p, const CPt2D& q, const CPt2D& at, int align, double cell)
{
    std::vector<STextPlacing> out;
    const double dx = (q.x - p.x).toD(), dy = (q.y - p.y).toD();
    const double len = std::hypot(dx, dy);
    if (!(len > 0.0))
        return {{at, align}};
    // The side the text stands on as drawn, and the other one: above the
    // bar (14) or below it (6) in the text's own frame.
    const int other = align == 14 ? 6 : align == 6 ? 14 : align;
    const double nx = -dy / len, ny = dx / len;
    const double f0 = ((at.x - p.x).toD() * dx + (at.y - p.y).toD() * dy) / (len * len);
    const double fractions[] = {f0,    0.5,   0.25, 0.75, 0.375, 0.625, 1.0 / 3.0, 2.0 / 3.0,
                                0.125, 0.875, 0.2,  0.8,  0.3,   0.7,   0.4,       0.6};
    for (const double off : {kOffBar * cell, 0.4 * cell, 0.9 * cell, 1.6 * cell, 2.4 * cell, 3.3 * cell})
        for (const double f : fractions)
            for (const int a : {align, other}) {
                // 14 stands on the side of the bar's left normal as the label
                // is turned along p to q; 6 hangs on the other.
                const double side = off * (a == 6 ? -1.0 : 1.0);
                out.push_back({CPt2D(p.x.toD() + dx * f + nx * side, p.y.toD() + dy * f + ny * side), a});
            }
    // A bar too short for its label anywhere along it: in line with it,
    // past one of its ends, on either side of its line.
    const double ux = dx / len, uy = dy / len;
    for (const double gap : {0.3 * cell, 1.2 * cell}) {
        for (const int a : {8, 0})
            out.push_back({CPt2D(q.x.toD() + ux * gap, q.y.toD() + uy * gap), a});
        for (const int a : {10, 2})
            out.push_back({CPt2D(p.x.toD() - ux * gap, p.y.toD() - uy * gap), a});
    }
    return out;
}

std::vector<STextPlacing> CClearTexts::AroundPoint(const CPt2D& at, int align, double cell)
{
    std::vector<STextPlacing> out{{at, align}};
    // Corners (left above 8, right above 10, left below 0, right below 2)
    // and the middles above (14) and below (6).
    const int codes[] = {8, 10, 0, 2, 14, 6};
    for (const double off : {0.0, 0.3 * cell, 1.0 * cell, 2.0 * cell, 3.0 * cell})
        for (const int a : codes) {
            int h = 0, v = 0;
            CText::GetTag(a, h, v);
            out.push_back({CPt2D(at.x.toD() + h * off, at.y.toD() + v * off), a});
        }
    return out;
}

void ClearDrawnTexts(CGraph& graph, const std::vector<SBarLabel>& labels, const std::vector<CText*>& pointTexts,
                     const std::vector<CDim*>& dims)
{
    CClearTexts clear(graph);
    for (CDim* d : dims)
        if (d)
            clear.PlaceDimText(*d);
    for (CText* t : pointTexts)
        if (t)
            clear.Place(*t, CClearTexts::AroundPoint(t->GetPt(), t->GetTextAlign(), CClearTexts::Cell(*t)));
    std::vector<CClearTexts::SChoice> choices;
    for (const SBarLabel& l : labels)
        if (l.text)
            choices.push_back({l.text, CClearTexts::AlongBar(l.p, l.q, l.text->GetPt(), l.text->GetTextAlign(),
                                                             CClearTexts::Cell(*l.text))});
    clear.PlaceTogether(choices);
}
