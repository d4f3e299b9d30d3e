// The truss drawings written to DXF and read back with ezdxf: every label
// kind and load case audits clean with its eight layers; arrows, labels and
// dimensions as the designs ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "DXFOut.h"
#include "GEnv.h"
#include "Graph.h"
#include "DrawingTexts.h"
#include "TrussTestSupport.h"

#include <unistd.h>

using namespace trusstest;

namespace {

// Loads of every kind, both signs, on chords and nodes of both kinds.
template <class Design>
void LoadEverything(Design& d)
{
    d.m_Hang = 0.0002;
    d.GuideForce();
    for (CTrussLine& l : d.m_Lines) {
        l.m_NMax = 12345.0;
        l.m_NMin = -23456.0;
        l.m_N[0] = 1000.0;
        l.m_QConsLive = -0.3;
    }
    int k = 0;
    for (CTrussPoint& p : d.m_Points) {
        p.m_Point = (k % 2 ? 1500.0 : -800.0);
        p.m_ConsLive = (k % 3 ? 1000.0 : -500.0);
        ++k;
    }
    d.m_Points[1].m_Select = true;
    d.m_Lines[2].m_Select = true;
}

} // namespace

// Every label kind with every load case, on screen and for the book.
TEST(TrussGraph, EveryDrawingAuditsClean)
{
    CPTrussDesign roof;
    CFTrussDesign floor;
    LoadEverything(roof);
    LoadEverything(floor);
    std::vector<CPtr<CGraph>> graphs;
    for (CTrussDesign* d : {static_cast<CTrussDesign*>(&roof), static_cast<CTrussDesign*>(&floor)})
        for (int label = 0; label <= 4; ++label)
            for (int loadCase = -1; loadCase <= 5; ++loadCase)
                graphs.push_back(d->GetGraph((label + loadCase) % 2 == 0, label, loadCase));
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path();
    const std::vector<SDrawing> read = ThroughDxf(dir, graphs);
    ASSERT_EQ(read.size(), graphs.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectAuditedClean(read[i]);
        EXPECT_GT(read[i].Count("LINE Truss"), 0);
    }
}

// Arrows along the top chord: four on a bar shorter than 0.9 of the height,
// six on a longer one; one load label for the chord; colours for the
// screen, black for the book.
TEST(TrussGraph, LoadArrowsLabelsAndColours)
{
    CPTrussDesign d;
    SmallLayout(d);
    d.m_Dead = 0.0001;
    d.GuideForce();
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path();
    const std::vector<SDrawing> read =
        ThroughDxf(dir, {d.GetGraph(false, -1, 0), d.GetGraph(true, 3, -1), d.GetGraph(false, 0, -1)});
    ASSERT_EQ(read.size(), 3u);
    // Four bars of 500 and two of 1000 mm on a truss 600 mm high.
    const int arrows = 4 * 4 + 2 * 6;
    // Each arrow a shaft and a closed three-sided head.
    EXPECT_EQ(read[0].Count("LINE Force"), 4 * arrows);
    EXPECT_TRUE(read[0].HasText("Force 0.15kN/m"));
    EXPECT_EQ(read[0].layers.at("Truss"), 2);
    EXPECT_EQ(read[0].layers.at("Force"), 1);
    EXPECT_EQ(read[0].layers.at("TrussSel"), 6);
    // Node numbers in the book's black.
    EXPECT_TRUE(read[1].HasText("Text 1"));
    EXPECT_TRUE(read[1].HasText("Text 11"));
    for (const char* layer : kLayers)
        EXPECT_EQ(read[1].layers.at(layer), 7) << layer;
    // Two supports: two pinned symbols of three lines.
    EXPECT_EQ(read[1].Count("LINE Support"), 6);
    // Dimensions of the nine chord bars, the span and the height.
    EXPECT_EQ(read[2].Count("TEXT Text"), 11);
    EXPECT_TRUE(read[2].HasText("Text 4000"));
    EXPECT_TRUE(read[2].HasText("Text 600"));
}

// Force labels: the floor joist writes its design forces with their signs,
// the roof purlin the magnitude of its tension and a minus before its
// compression.
TEST(TrussGraph, ForceLabels)
{
    auto prepare = [](auto& d) {
        SmallLayout(d);
        for (CTrussLine& l : d.m_Lines) {
            l.m_NMax = 0.0;
            l.m_NMin = 0.0;
        }
        d.m_Lines[0].m_NMax = -12345.0;
        d.m_Lines[0].m_NMin = -23456.0;
        d.m_Lines[1].m_NMin = 3456.0;
    };
    CPTrussDesign roof;
    CFTrussDesign floor;
    prepare(roof);
    prepare(floor);
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path();
    const std::vector<SDrawing> read =
        ThroughDxf(dir, {roof.GetGraph(true, 1, -1), roof.GetGraph(true, 2, -1), floor.GetGraph(true, 1, -1),
                         floor.GetGraph(true, 2, -1), floor.GetGraph(true, 4, -1)});
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].texts, std::vector<std::string>{"Text 12.3"});
    EXPECT_EQ(read[1].texts, (std::vector<std::string>{"Text -23.5", "Text -3.5"}));
    EXPECT_EQ(read[2].texts, std::vector<std::string>{"Text -12.3"});
    EXPECT_EQ(read[3].texts, (std::vector<std::string>{"Text -23.5", "Text 3.5"}));
    // 1.2 dead + 1.4 live on every bar.
    EXPECT_EQ(read[4].Count("TEXT Text"), 19);
}

// With fewer than two supports the span and height dimensions and the
// chord load labels are left out; the rest is drawn.
TEST(TrussGraph, FewerThanTwoSupports)
{
    CPTrussDesign d;
    SmallLayout(d);
    d.m_Dead = 0.0001;
    d.GuideForce();
    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path();
    std::vector<CPtr<CGraph>> graphs = {d.GetGraph(true, 0, 0)};
    bool first = true;
    for (CTrussPoint& p : d.m_Points) {
        if (p.m_Support && !first)
            p.m_Support = false;
        if (p.m_Support)
            first = false;
    }
    graphs.push_back(d.GetGraph(true, 0, 0));
    const std::vector<SDrawing> read = ThroughDxf(dir, graphs);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].errors, 0);
    EXPECT_TRUE(read[0].HasText("Force 0.15kN/m"));
    EXPECT_FALSE(read[1].HasText("Force 0.15kN/m"));
    EXPECT_EQ(read[1].Count("LINE Support"), 3);
    // Two dimensions fewer: the span and the height.
    EXPECT_EQ(read[0].Count("TEXT Text") - read[1].Count("TEXT Text"), 2);
    EXPECT_FALSE(read[1].HasText("Text 4000"));
    EXPECT_TRUE(read[0].HasText("Text 4000"));
}

// The force diagram as CAD reads it: every bar's label lies on its bar, so
// no two labels overlap, and each is between 1/200 and 1/20 of the
// drawing's extent (the labels of the default roof truss overlapped each
// other). Forces of three to five digits on every bar of the default truss
// and of the small layout.
TEST(TrussGraph, ForceLabelsLieOnTheirBars)
{
    auto load = [](CTrussDesign& d) {
        int k = 0;
        for (CTrussLine& l : d.m_Lines) {
            l.m_NMax = 1000.0 * (12.34 + 37.1 * (k % 12));
            l.m_NMin = -1000.0 * (23.45 + 41.3 * (k % 12));
            l.m_N[0] = 1000.0 * (k % 12);
            l.m_N[1] = 5000.0 * (k % 12);
            ++k;
        }
    };
    CPTrussDesign roof, small;
    CFTrussDesign floor;
    roof.Generate();
    SmallLayout(small);
    structtest::CDrawingTextBatch drawings;
    std::vector<int> labels;
    for (CTrussDesign* d :
         {static_cast<CTrussDesign*>(&roof), static_cast<CTrussDesign*>(&small), static_cast<CTrussDesign*>(&floor)}) {
        load(*d);
        for (int label : {1, 2, 4}) {
            drawings.Add(d->GetGraph(true, label, -1));
            labels.push_back(label);
        }
    }
    const std::vector<std::string> faults = drawings.TextFaults();
    for (size_t i = 0; i < faults.size(); ++i)
        EXPECT_EQ(faults[i], "") << labels[i];
}

// The model sketch of each default truss, as the book and the DXF take it:
// no two texts overlap (the purlin truss's two 353 end panels read
// "353353"), and each chord panel's length stands over its own panel, not
// past its end where it reads as the next panel's (the floor truss's 533
// and 417).
TEST(TrussGraph, ModelSketchLabelsStandOverTheirOwnPanels)
{
    CPTrussDesign roof;
    CFTrussDesign floor;
    for (CTrussDesign* d : {static_cast<CTrussDesign*>(&roof), static_cast<CTrussDesign*>(&floor)}) {
        const CPtr<CGraph> graph = d->GetGraph(true, 0, -1);
        EXPECT_EQ(structtest::TextFaults(graph), "");
        qdtest::CTempFolder dir;
        ASSERT_TRUE(dir.Ok());
        const std::string path = dir.File("sketch.dxf");
        {
            CDXFOut out;
            ASSERT_EQ(out.InitialDXFFile(CDXFOut::GetTemplatePath(), path.c_str()), 0);
            graph->DXFOut(out);
            ASSERT_TRUE(out.EndOutput());
        }
        const structtest::SDxfTexts read = structtest::ReadDxfTexts(path);
        for (const CTrussLine& l : d->m_Lines) {
            if (l.m_Type != TRUSS_BAR_TOP && l.m_Type != TRUSS_BAR_BOTTOM)
                continue;
            const double x1 = std::min(l.m_Start.x.toD(), l.m_End.x.toD());
            const double x2 = std::max(l.m_Start.x.toD(), l.m_End.x.toD());
            const std::string length = CString::Formatted("%.0f", l.GetLength().toD()).str();
            bool over = false;
            for (const structtest::SDxfText& t : read.texts) {
                const auto box = t.Box();
                const double mid = (box[0][0] + box[2][0]) / 2.0;
                over = over || (t.text == length && mid > x1 && mid < x2);
            }
            EXPECT_TRUE(over) << length << " over " << x1 << ".." << x2;
        }
    }
}
