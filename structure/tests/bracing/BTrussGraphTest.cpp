// The area-loaded truss drawing: labels, supports, dimensions and load
// arrows as the drawing holds them, and every kind written to DXF audits
// clean in ezdxf, which also reads back the arrows' geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "../truss/TrussTestSupport.h"
#include "BTrussTestSupport.h"
#include "Dim.h"
#include "GCircle.h"
#include "GLine.h"
#include "GText.h"
#include "Graph.h"
#include "Layer.h"
#include "PolyLine.h"
#include "TextStyle.h"

using namespace btrusstest;

namespace {

const double kPiGraph = 3.141592653589793;
// The arrow: 500 long, its head 200 long at 80°.
const double kC = 200.0 * std::cos(80.0 * kPiGraph / 180.0), kS = 200.0 * std::sin(80.0 * kPiGraph / 180.0);

template <class T>
std::vector<const T*> Elements(const CGraph& g, const char* layer)
{
    std::vector<const T*> found;
    if (const CLayer* l = g.GetLayerByName(CString(layer)))
        for (const CGEle* e : l->GetGEles())
            if (const T* t = dynamic_cast<const T*>(e))
                found.push_back(t);
    return found;
}

size_t Count(const CGraph& g, const char* layer)
{
    const CLayer* l = g.GetLayerByName(CString(layer));
    return l ? l->GetGEles().size() : 0;
}

bool Near(const CPt2D& p, double x, double y)
{
    return std::fabs(p.x.toD() - x) < 1e-6 && std::fabs(p.y.toD() - y) < 1e-6;
}

const CText* TextAt(const CGraph& g, const char* layer, double x, double y)
{
    for (const CText* t : Elements<CText>(g, layer))
        if (Near(t->GetPt(), x, y))
            return t;
    return nullptr;
}

bool HasLine(const CGraph& g, const char* layer, double x1, double y1, double x2, double y2)
{
    for (const CGLine* l : Elements<CGLine>(g, layer))
        if (Near(l->p1, x1, y1) && Near(l->p2, x2, y2))
            return true;
    return false;
}

// A line of the DXF reader: layer and end points.
std::string DxfLine(const char* layer, double x1, double y1, double x2, double y2)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s %.3f %.3f %.3f %.3f", layer, x1, y1, x2, y2);
    return buf;
}

// The drawings through DXF and ezdxf in a folder of their own.
std::vector<trusstest::SDrawing> ThroughDxf(const std::vector<CPtr<CGraph>>& graphs)
{
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path();
    std::vector<trusstest::SDrawing> read = trusstest::ThroughDxf(dir, graphs);
    EXPECT_EQ(read.size(), graphs.size());
    return read;
}

} // namespace

// The default truss in a picture: every bar labelled with its length along
// the bar, the chords dimensioned 400 above and below, the span 800 above
// the supports, two support symbols, black on white.
TEST(BTrussGraph, PictureOfTheModel)
{
    Truss d;
    const CPtr<CGraph> graph = d.GetGraph(true, 0, -1);
    const CGraph& g = *graph;
    for (const char* layer : trusstest::kLayers) {
        ASSERT_TRUE(g.GetLayerByName(CString(layer))) << layer;
        EXPECT_EQ(g.GetLayerByName(CString(layer))->GetColor(), 0u) << layer;
    }

    EXPECT_EQ(Elements<CGLine>(g, "Truss").size(), 63u);
    const std::vector<const CText*> labels = Elements<CText>(g, "Text");
    ASSERT_EQ(labels.size(), 63u);
    std::map<std::string, int> texts;
    for (const CText* t : labels)
        ++texts[t->GetText().c_str()];
    // 583 = √(300² + 500²) rounded.
    EXPECT_EQ(texts, (std::map<std::string, int>{{"600", 27}, {"300", 4}, {"500", 2}, {"583", 30}}));

    // The end diagonal from (300, -500) to (0, 0): a quarter of the way up
    // from its lesser end (0, 0), turned along it.
    const CText* end = TextAt(g, "Text", 75.0, -125.0);
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->GetAngle().toD(), std::atan2(500.0, -300.0) - kPiGraph, 1e-9);
    EXPECT_EQ(end->GetTextAlign(), 14);
    // A diagonal climbing from its lesser end: three quarters of the way.
    const CText* up = TextAt(g, "Text", 300.0 + 0.75 * 300.0, -500.0 + 0.75 * 500.0);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->GetText(), CString("583"));
    // The first vertical is aligned 6, the other 14, both at their middle.
    const CText* v1 = TextAt(g, "Text", 300.0, -250.0);
    const CText* v2 = TextAt(g, "Text", 8700.0, -250.0);
    ASSERT_TRUE(v1 && v2);
    EXPECT_EQ(v1->GetTextAlign(), 6);
    EXPECT_EQ(v2->GetTextAlign(), 14);
    EXPECT_NEAR(std::fmod(v1->GetAngle().toD() + 4 * kPiGraph, 2 * kPiGraph), kPiGraph / 2, 1e-9);

    const std::vector<const CDim*> dims = Elements<CDim>(g, "Text");
    ASSERT_EQ(dims.size(), 17u + 14u + 1u);
    auto dimAt = [&](double x1, double y1, double x2, double y2, double px, double py) {
        for (const CDim* m : dims)
            if (Near(m->GetFirstPt(), x1, y1) && Near(m->GetSecondPt(), x2, y2) && Near(m->GetPosPt(), px, py))
                return true;
        return false;
    };
    EXPECT_TRUE(dimAt(600, 0, 1200, 0, 900, 400));
    EXPECT_TRUE(dimAt(0, 0, 300, 0, 150, 400));
    EXPECT_TRUE(dimAt(300, -500, 900, -500, 600, -900));
    EXPECT_TRUE(dimAt(0, 0, 9000, 0, 4500, 800));
    EXPECT_EQ(Count(g, "Dim"), 0u);

    // Pinned supports 150 × sin 60° high under (0, 0) and (9000, 0).
    const double c = 75.0, s = 150.0 * std::sin(kPiGraph / 3.0);
    EXPECT_EQ(Elements<CGLine>(g, "Support").size(), 6u);
    for (double x : {0.0, 9000.0}) {
        EXPECT_TRUE(HasLine(g, "Support", x, 0, x - c, -s)) << x;
        EXPECT_TRUE(HasLine(g, "Support", x, 0, x + c, -s)) << x;
        EXPECT_TRUE(HasLine(g, "Support", x - 1.25 * c, -s, x + 1.25 * c, -s)) << x;
    }
    EXPECT_EQ(Count(g, "Force"), 0u);
    EXPECT_EQ(Count(g, "TrussSel") + Count(g, "TrussDot") + Count(g, "TrussDotSel"), 0u);
}

// The label kinds: lengths only in a picture, numbers, the design forces,
// no labels at all; a bar without a label gets no text; on screen the
// layers keep their colours.
TEST(BTrussGraph, LabelKindsAndScreenColours)
{
    Truss d;
    for (size_t j = 0; j < d.m_Lines.size(); ++j)
        d.m_Lines[j].m_NMax = 1000.125 * static_cast<double>(j) - 2000.0;
    struct SCase {
        bool print;
        int label;
        size_t texts, dims;
        const char* second; // the second bar's label
    } cases[] = {{false, 0, 0, 32, nullptr},
                 {true, 1, 63, 0, "2"},
                 {false, 2, 63, 0, "-999.88"},
                 {true, 3, 0, 0, nullptr},
                 {true, 4, 0, 0, nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        const CPtr<CGraph> graph = d.GetGraph(c.print, c.label, -1);
        const std::vector<const CText*> texts = Elements<CText>(*graph, "Text");
        EXPECT_EQ(texts.size(), c.texts);
        // A bar without a label has no text entity.
        for (const CText* t : texts)
            EXPECT_FALSE(t->GetText().IsEmpty());
        EXPECT_EQ(Elements<CDim>(*graph, "Text").size(), c.dims);
        if (c.second) {
            EXPECT_EQ(texts.at(1)->GetText(), CString(c.second));
        }
        EXPECT_EQ(Elements<CGLine>(*graph, "Truss").size(), 63u);
        EXPECT_EQ(Elements<CGLine>(*graph, "Support").size(), 6u);
    }
    const CPtr<CGraph> screen = d.GetGraph(false, 1, -1);
    const uint32_t colours[] = {0x00FFFF, 0xFF00FF, 0x00FFFF, 0xFF00FF, 0x00FF00, 0x00FF00, 0xFFFFFF, 0x0000FF};
    const int lineTypes[] = {0, 1, 1, 1, 0, 0, 0, 0};
    for (size_t i = 0; i < 8; ++i) {
        const CLayer* l = screen->GetLayerByName(CString(trusstest::kLayers[i]));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->GetColor(), colours[i]) << trusstest::kLayers[i];
        EXPECT_EQ(l->GetLineType(), lineTypes[i]) << trusstest::kLayers[i];
    }

    // A selected bar and a selected node.
    d.m_Lines[5].m_Select = true;
    d.m_Points[4].m_Select = true;
    const CPtr<CGraph> selected = d.GetGraph(false, 3, -1);
    ASSERT_EQ(Elements<CGLine>(*selected, "TrussSel").size(), 1u);
    EXPECT_TRUE(Elements<CGLine>(*selected, "TrussSel")[0]->p1 == d.m_Lines[5].m_Start);
    const std::vector<const CGCircle*> circles = Elements<CGCircle>(*selected, "TrussDotSel");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_TRUE(circles[0]->Center() == d.m_Points[4].m_Pt);
    EXPECT_EQ(circles[0]->GetRadius().toD(), 60.0);
}

// Each load case shows its own chord's line loads: three arrows per loaded
// bar at its ends and middle, down onto the top chord for a load and up
// from it for suction, hanging below the bottom chord; one text with the
// load's size between the supports.
TEST(BTrussGraph, LineLoadsOfEachCase)
{
    Truss d;
    d.m_Load1 = -0.002;
    d.m_Load2 = 0.001;
    d.GuideForce();
    struct SCase {
        int kind;
        size_t arrows;
        const char* text;
        double tx, ty;
        int align;
    } cases[] = {{0, 51, "4.50kN/m", 4500, 0, 6}, {1, 51, "3.00kN/m", 4500, 0, 6}, {2, 42, "1.50kN/m", 4500, -500, 14},
                 {3, 51, "2.25kN/m", 4500, 0, 6}, {4, 51, "4.50kN/m", 4500, 0, 6}, {5, 0, nullptr, 0, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const CPtr<CGraph> graph = d.GetGraph(true, 3, c.kind);
        CGraph& g = *graph;
        EXPECT_EQ(Elements<CGLine>(g, "Force").size(), c.arrows);
        EXPECT_EQ(Elements<CPolyLine>(g, "Force").size(), c.arrows);
        const std::vector<const CText*> texts = Elements<CText>(g, "Force");
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(texts[0]->GetText(), CString(c.text));
            EXPECT_TRUE(Near(texts[0]->GetPt(), c.tx, c.ty));
            EXPECT_EQ(texts[0]->GetTextAlign(), c.align);
            EXPECT_EQ(texts[0]->GetAngle().toD(), 0.0);
        }
        ASSERT_TRUE(g.GetCurTextStyle());
        EXPECT_EQ(g.GetCurTextStyle()->GetName(), CString("22"));
    }
    // Shafts at the start, middle and end of the top chord bar 600-1200:
    // down onto it in case 0, up from it under the suction of case 1.
    const CPtr<CGraph> down = d.GetGraph(true, 3, 0);
    const CPtr<CGraph> up = d.GetGraph(true, 3, 1);
    const CPtr<CGraph> hang = d.GetGraph(true, 3, 2);
    for (double x : {600.0, 900.0, 1200.0}) {
        EXPECT_TRUE(HasLine(*down, "Force", x, kS, x, 500.0)) << x;
        EXPECT_TRUE(HasLine(*up, "Force", x, 500.0 - kS, x, 0.0)) << x;
    }
    for (double x : {300.0, 600.0, 900.0})
        EXPECT_TRUE(HasLine(*hang, "Force", x, -1000.0 + kS, x, -500.0)) << x;

    // Without a load of its case a drawing has nothing on "Force", and a
    // drawing without a load case keeps the text style.
    d.m_Load2 = 0.0;
    d.GuideForce();
    EXPECT_EQ(Count(*d.GetGraph(true, 3, 2), "Force"), 0u);
    const CPtr<CGraph> none = d.GetGraph(true, 0, -1);
    EXPECT_EQ(Count(*none, "Force"), 0u);
    ASSERT_TRUE(none->GetCurTextStyle());
    EXPECT_NE(none->GetCurTextStyle()->GetName(), CString("22"));
}

// Point loads: an arrow onto the node (or up from it) with its size in kN
// 500 above the node; a bottom chord suction and the heads as ezdxf reads
// them.
TEST(BTrussGraph, PointLoadsAndArrowHeadsThroughDxf)
{
    Truss d;
    d.m_Load2 = -0.0008;
    d.GuideForce();
    CTrussPoint* top = trusstest::NodeAt(d, 1800, 0);
    CTrussPoint* bottom = trusstest::NodeAt(d, 2100, -500);
    ASSERT_TRUE(top && bottom);
    top->m_Point = 2500.0;
    bottom->m_Point = -1000.0;
    const CPtr<CGraph> points = d.GetGraph(true, 3, 5);
    const std::vector<const CText*> texts = Elements<CText>(*points, "Force");
    ASSERT_EQ(texts.size(), 2u);
    const CText* t1 = TextAt(*points, "Force", 1800, 500);
    const CText* t2 = TextAt(*points, "Force", 2100, 0);
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->GetText(), CString("2.50kN"));
    EXPECT_EQ(t2->GetText(), CString("1.00kN"));
    EXPECT_EQ(t1->GetTextAlign(), 14);

    const std::vector<trusstest::SDrawing> read = ThroughDxf({points, d.GetGraph(true, 3, 2)});
    ASSERT_EQ(read.size(), 2u);
    for (const trusstest::SDrawing& r : read)
        trusstest::ExpectAuditedClean(r);
    // Down onto (1800, 0): shaft and the three edges of a closed head.
    const trusstest::SDrawing& p = read[0];
    EXPECT_TRUE(p.HasLine(DxfLine("Force", 1800, kS, 1800, 500)));
    EXPECT_TRUE(p.HasLine(DxfLine("Force", 1800, 0, 1800 - kC, kS)));
    EXPECT_TRUE(p.HasLine(DxfLine("Force", 1800 - kC, kS, 1800 + kC, kS)));
    EXPECT_TRUE(p.HasLine(DxfLine("Force", 1800 + kC, kS, 1800, 0)));
    // Up from (2100, -500), its apex 500 above.
    EXPECT_TRUE(p.HasLine(DxfLine("Force", 2100, -kS, 2100, -500)));
    EXPECT_TRUE(p.HasLine(DxfLine("Force", 2100, 0, 2100 - kC, -kS)));
    EXPECT_TRUE(p.HasText("Force 2.50kN"));
    EXPECT_TRUE(p.HasText("Force 1.00kN"));
    // Suction under the bottom chord points up at it from below.
    const trusstest::SDrawing& h = read[1];
    EXPECT_EQ(h.Count("LINE Force"), 42 * 4);
    EXPECT_TRUE(h.HasLine(DxfLine("Force", 300, -500 - kS, 300, -1000)));
    EXPECT_TRUE(h.HasLine(DxfLine("Force", 300, -500, 300 - kC, -500 - kS)));
    EXPECT_TRUE(h.HasText("Force 1.20kN/m"));
}

// A truss with one support left draws its loads, but neither the overall
// dimension nor the load text, which need two.
TEST(BTrussGraph, OneSupport)
{
    Truss d;
    for (CTrussPoint& p : d.m_Points)
        if (p.m_Support && p.m_Pt.x > 1.0)
            p.m_Support = false;
    const CPtr<CGraph> graph = d.GetGraph(true, 0, 0);
    EXPECT_EQ(Elements<CDim>(*graph, "Text").size(), 31u);
    EXPECT_EQ(Elements<CGLine>(*graph, "Support").size(), 3u);
    EXPECT_EQ(Elements<CGLine>(*graph, "Force").size(), 51u);
    EXPECT_TRUE(Elements<CText>(*graph, "Force").empty());
}

// Every label kind with every load case, in a picture and on screen,
// written to DXF: ezdxf audits each clean and finds the eight layers.
TEST(BTrussGraph, EveryKindAuditsClean)
{
    Truss d;
    d.m_Load2 = 0.0006;
    d.GuideForce();
    for (size_t k = 0; k < d.m_Points.size(); ++k)
        d.m_Points[k].m_Point = k % 3 ? 1200.0 : -700.0;
    for (CTrussLine& l : d.m_Lines)
        l.m_NMax = -4321.5;
    d.m_Lines[2].m_Select = true;
    d.m_Points[1].m_Select = true;
    std::vector<CPtr<CGraph>> graphs;
    for (bool print : {true, false})
        for (int label : {0, 1, 2, 3})
            for (int kind : {-1, 0, 1, 2, 3, 4, 5})
                graphs.push_back(d.GetGraph(print, label, kind));
    const std::vector<trusstest::SDrawing> read = ThroughDxf(graphs);
    ASSERT_EQ(read.size(), graphs.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        trusstest::ExpectAuditedClean(read[i]);
        EXPECT_EQ(read[i].Count("LINE Truss"), 62);
        EXPECT_EQ(read[i].Count("LINE TrussSel"), 1);
    }
}
