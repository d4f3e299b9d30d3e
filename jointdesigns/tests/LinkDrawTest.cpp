// The joint drawing framework: layers and blocks, the order of the drawing
// calls, the layout of views and details, and the book's picture.
#include "GBlock.h"
#include "GEnv.h"
#include "GLine.h"
#include "GMani.h"
#include "Graph.h"
#include "Layer.h"
#include "LinkBeamSecI.h"
#include "LinkTestSupport.h"
#include "StructTestUtil.h"

namespace {

// A joint that draws a rectangle of its own size into each view and into
// the detail blocks it is told to fill, logging the calls.
class CDrawJoint : public CLinkBeamSecI {
public:
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override
    {
        left = true;
        front = hasFront;
        below = true;
        extra = true;
    }
    void DrawColumn(const CPtr<CGraph>&, int, int view) override { log += "C" + std::to_string(view); }
    void DrawBeam(const CPtr<CGraph>&, int, int view) override { log += "B" + std::to_string(view); }
    void DrawText(const CPtr<CGraph>&, int, int view) override { log += "T" + std::to_string(view); }
    void DrawMain(const CPtr<CGraph>& g, int, int view) override
    {
        log += "M" + std::to_string(view);
        Box(*g, 100.0 + 100.0 * view);
    }
    void DrawExtra(const CPtr<CGraph>& g) override
    {
        log += "X";
        for (int i = 0; i < details; ++i) {
            g->GetMani()->SetCurBlock(CString::Formatted("LEle%d", i + 1));
            Box(*g, 50.0);
        }
    }
    static void Box(CGraph& g, double w)
    {
        CGMani& m = *g.GetMani();
        m.Add(CGLine(CPt2D(10.0, 10.0), CPt2D(10.0 + w, 10.0)));
        m.Add(CGLine(CPt2D(10.0 + w, 10.0), CPt2D(10.0 + w, 10.0 + w)));
    }
    std::string log;
    bool hasFront = true;
    int details = 0;
};

CRt2D RectOf(const CGraph& g, const char* name)
{
    return g.GetBlockByName(name)->GetRt2D();
}

CPtr<CGraph> NewGraph(bool white = false)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, white);
    return g;
}

} // namespace

TEST_F(LinkTest, LayerTable)
{
    struct SLayer {
        const char* name;
        uint32_t colour;
    } expected[] = {{"ReinForce", 0xFF00FF}, {"Hoop", 0xFF0000},   {"Pin", 0xFFFF00},  {"Axis", 0x0000FF},
                    {"Beam", 0xFFFFFF},      {"Column", 0xFFFFFF}, {"Dim", 0x00FFFF},  {"Text", 0xFFFF00},
                    {"Pannel", 0xFFFFFF},    {"Bolt", 0xFFFFFF},   {"Weld", 0x00FF00}, {"Brace", 0xFFFFFF}};
    for (bool white : {false, true}) {
        SCOPED_TRACE(white);
        CPtr<CGraph> g = NewGraph(white);
        EXPECT_EQ(CGEnv::Inst().GetBkColor(), white ? 0xFFFFFFu : 0u);
        for (const SLayer& l : expected) {
            const CLayer* layer = g->GetLayerByName(l.name);
            ASSERT_NE(layer, nullptr) << l.name;
            EXPECT_EQ(layer->GetColor(), white ? 0u : l.colour) << l.name;
            EXPECT_EQ(layer->GetLineWidth().toD(), 0.15);
        }
        EXPECT_EQ(g->GetDrawProp().toD(), 10.0);
        const char* blocks[] = {"Left", "Below", "Front", "LEle1", "LEle2", "LEle3", "LEle4"};
        ASSERT_EQ(g->GetCount(), 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(static_cast<const CGBlock*>(g->GetAt(i))->GetName(), CString(blocks[i]));
    }
}

TEST_F(LinkTest, DrawingCallsByView)
{
    struct SCase {
        int view;
        const char* log;
    } cases[] = {{1, "C1B1M1T1"}, {2, "C2B2M2T2"}, {0, "C0B0M0T0"}, {3, "C1B1M1T1C2B2M2T2C0B0M0T0X"}};
    for (const SCase& c : cases) {
        CDrawJoint j;
        CPtr<CGraph> g = NewGraph();
        j.GenGraph(g, 3, c.view);
        EXPECT_EQ(j.log, c.log) << c.view;
    }
    // The base alone draws nothing and leaves its blocks where they are.
    CLinkBeamSecI plain;
    CPtr<CGraph> g = NewGraph();
    plain.GenGraph(g, 3, 3);
    for (const CGEle* e : g->GetChildren())
        EXPECT_EQ(static_cast<const CGBlock*>(e)->GetCount(), 0);
}

TEST_F(LinkTest, LayoutOfViewsAndDetails)
{
    CDrawJoint j;
    j.details = 4;
    CPtr<CGraph> g = NewGraph();
    j.GenGraph(g, 3, 3);
    const double gap = 15.0 * CLinkBase::TextUnit(*g).toD();
    const CRt2D left = RectOf(*g, "Left"), front = RectOf(*g, "Front"), below = RectOf(*g, "Below");
    EXPECT_NEAR(front.left.toD(), left.right.toD() + gap, 1e-6);
    EXPECT_NEAR(below.top.toD(), left.bottom.toD() - gap, 1e-6);
    // With a front view all four details go into the row of the plan.
    double x = below.right.toD();
    for (const char* d : {"LEle1", "LEle2", "LEle3", "LEle4"}) {
        const CRt2D r = RectOf(*g, d);
        EXPECT_NEAR(r.left.toD(), x + gap, 1e-6) << d;
        EXPECT_NEAR(r.top.toD(), below.top.toD() - 110.0 + 60.0, 1e-6) << d;
        x = r.right.toD();
    }

    // Without one the third and fourth go into the row of the elevation.
    CDrawJoint k;
    k.details = 4;
    k.hasFront = false;
    CPtr<CGraph> h = NewGraph();
    k.GenGraph(h, 3, 3);
    const CRt2D b = RectOf(*h, "Below"), l3 = RectOf(*h, "LEle3"), l4 = RectOf(*h, "LEle4"), l1 = RectOf(*h, "LEle1");
    EXPECT_NEAR(l1.top.toD(), b.top.toD() - 110.0 + 60.0, 1e-6);
    EXPECT_NEAR(l3.top.toD(), 60.0, 1e-6);
    EXPECT_NEAR(l3.left.toD(), b.right.toD() + gap, 1e-6);
    EXPECT_NEAR(l4.left.toD(), l3.right.toD() + gap, 1e-6);
}

TEST_F(LinkTest, PictureOfTheBook)
{
    // The model makes pictures through whichever rasteriser is installed.
    structtest::BlankRasteriser raster;
    CDrawJoint j;
    j.MakeBitmap(0, 1);
    ASSERT_EQ(j.GetPictureCount(), 1);
    EXPECT_EQ(j.GetPicture(0)->GetDimensions().cx, 500);
    EXPECT_EQ(j.GetPicture(0)->GetDimensions().cy, 350);
    j.MakeBitmap(0, 1);
    EXPECT_EQ(j.GetPictureCount(), 1);
}
