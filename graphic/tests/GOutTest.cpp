// Rendering through a recording device: pens, fills, arc direction, and the
// zoom and pan transforms of the view.
#include <gtest/gtest.h>

#include "Donut.h"
#include "DrawTestSupport.h"
#include "GArc.h"
#include "GCircle.h"
#include "GLine.h"
#include "GOut.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Region.h"
#include "Vex.h"

namespace {

struct SView {
    CGraph g;
    CRecordingDevice dev;
    CGOut out;
    SView() : out(&dev, &g) {}
    std::vector<std::string> Draw()
    {
        dev.calls.clear();
        dev.pens.clear();
        dev.fills.clear();
        out.Out(&dev);
        return dev.calls;
    }
};

CPolyLine OutSquare(double x0, double y0, double s)
{
    CPolyLine p;
    p.AddFirstLine(CPt2D(x0, y0), CPt2D(x0 + s, y0));
    p.AddNextLine(CPt2D(x0 + s, y0 + s));
    p.AddNextLine(CPt2D(x0, y0 + s));
    p.AddCloseLine();
    return p;
}

} // namespace

TEST(GOut, LineDrawsThroughTheViewWithItsPen)
{
    SView v;
    CGLine* l = v.g.GetMani()->AddLine(CPt2D(1, 2), CPt2D(10.6, 5.4));
    v.Draw();
    EXPECT_EQ(v.dev.Named("moveto"), std::vector<std::string>{"moveto 1 2"});
    EXPECT_EQ(v.dev.Named("lineto"), std::vector<std::string>{"lineto 11 5"});
    ASSERT_EQ(v.dev.pens.size(), 1u);
    // White by layer on the black background, 0.15 mm wide = 15 units.
    EXPECT_EQ(v.dev.pens[0], (SRenderPen{RPS_SOLID, 15, 0xFFFFFF}));
    EXPECT_EQ(v.dev.Named("textcolor").size(), 1u);

    v.out.Move(100, 200);
    v.Draw();
    EXPECT_EQ(v.dev.Named("moveto"), std::vector<std::string>{"moveto 101 202"});

    // Selected elements are grey; a line type outside the table is solid.
    l->SetSelect(true);
    l->SetLineType(2, 5);
    l->SetLineWidth(2, 0.004);
    v.Draw();
    ASSERT_EQ(v.dev.pens.size(), 1u);
    EXPECT_EQ(v.dev.pens[0], (SRenderPen{RPS_SOLID, 0, 0x808080}));
    l->SetLineType(2, 1);
    v.Draw();
    EXPECT_EQ(v.dev.pens[0].style, RPS_DOT);
}

TEST(GOut, PenIsMadeOnlyWhenItChanges)
{
    SView v;
    // (The pen of the inverse background colour is always made anew.)
    v.g.GetDefaultLayer()->SetColor(0x00FF00);
    CGMani* m = v.g.GetMani();
    m->AddLine(CPt2D(0, 0), CPt2D(1, 0));
    m->AddLine(CPt2D(0, 1), CPt2D(1, 1));
    CGLine* third = m->AddLine(CPt2D(0, 2), CPt2D(1, 2));
    third->SetLineWidth(2, 0.5);
    third->SetColor(2, 0x0000FF);
    v.Draw();
    ASSERT_EQ(v.dev.pens.size(), 2u);
    EXPECT_EQ(v.dev.pens[1], (SRenderPen{RPS_SOLID, 50, 0x0000FF}));
    EXPECT_EQ(v.dev.Named("textcolor").size(), 3u);
}

TEST(GOut, ArcsRunCounterClockwiseAndMirrorSwapsTheirEnds)
{
    SView v;
    CGArc* a = static_cast<CGArc*>(v.g.GetMani()->Add(CGArc(CPt2D(0, 0), 100.0, 0.0, PI / 2)));
    v.Draw();
    EXPECT_EQ(v.dev.Named("arc"), std::vector<std::string>{"arc 0 0 100 0 1.571"});
    // The direction flag does not change the figure.
    a->Reverse();
    v.Draw();
    EXPECT_EQ(v.dev.Named("arc"), std::vector<std::string>{"arc 0 0 100 0 1.571"});

    // In a block reflected in the y axis the same quarter lies on the left:
    // counter-clockwise from the image of the end to the image of the start.
    SView w;
    CGBlock* blk = static_cast<CGBlock*>(w.g.GetMani()->Add(CGBlock()));
    w.g.GetMani()->SetCurBlock(blk);
    w.g.GetMani()->Add(CGArc(CPt2D(0, 0), 100.0, 0.0, PI / 2));
    blk->Mirror(0.0, 0.0, 0.0, 1.0);
    w.out.SetOutStyle(1);
    w.Draw();
    EXPECT_EQ(w.dev.Named("arc"), std::vector<std::string>{"arc 0 0 100 1.571 3.142"});
}

TEST(GOut, FilledElementsPaintTheirTrueOutlines)
{
    SView v;
    CGMani* m = v.g.GetMani();
    CGEnv::Inst().SetFillMode(1);
    m->Add(CGCircle(CPt2D(10, 10), 5.0));
    CPolyLine arched;
    arched.AddFirstLine(CPt2D(0, 0), CPt2D(40, 0));
    arched.AddNextLine(CPt2D(40, 30));
    arched.AddNextArc(CPt2D(20, 30), 20.0, PI, 0);
    arched.AddCloseLine();
    m->Add(arched);
    CRegion r(OutSquare(100, 100, 50));
    r.AddPolygonInner(OutSquare(120, 120, 10));
    m->Add(r);
    m->Add(CDonut(CPt2D(0, 0), 10.0, 4.0));
    CGEnv::Inst().SetFillMode(0);
    v.Draw();

    EXPECT_EQ(v.dev.Named("ellipse-filled"), std::vector<std::string>{"ellipse-filled 5 5 15 15 16777215"});
    ASSERT_EQ(v.dev.fills.size(), 3u);
    // The arched outline: three lines and the arc in its own sense, unstroked.
    const SRenderOutline& o = v.dev.fills[0][0];
    ASSERT_EQ(o.pieces.size(), 4u);
    EXPECT_TRUE(o.pieces[2].arc);
    EXPECT_TRUE(o.pieces[2].ccw);
    EXPECT_DOUBLE_EQ(o.pieces[2].r, 20.0);
    EXPECT_NEAR(o.pieces[2].x, 0.0, 1e-9);
    EXPECT_TRUE(v.dev.Named("lineto").empty());
    // The region: the outer square and the hole.
    EXPECT_EQ(v.dev.fills[1].size(), 2u);
    EXPECT_EQ(v.dev.fills[1][1].x0, 120.0);
    // The donut: outer and inner circle.
    EXPECT_EQ(v.dev.fills[2].size(), 2u);
}

TEST(GOut, HiddenLayersAndOutStyles)
{
    SView v;
    v.g.GetMani()->AddLine(CPt2D(0, 0), CPt2D(1, 0));
    v.g.GetDefaultLayer()->SetIsOn(0);
    EXPECT_TRUE(v.Draw().size() == 1u); // the clip rectangle only
    v.g.GetDefaultLayer()->SetIsOn(1);
    v.out.SetOutStyle(2);
    EXPECT_TRUE(v.Draw().size() == 1u);
    v.out.SetOutStyle(1);
    EXPECT_EQ(v.dev.Named("lineto").size(), 0u);
    v.Draw();
    EXPECT_EQ(v.dev.Named("lineto").size(), 1u);

    CGOut unbound;
    CRecordingDevice dev;
    unbound.Out(&dev);
    EXPECT_TRUE(dev.calls.empty());
}

TEST(GOut, ZoomAndPick)
{
    SView v;
    v.out.ZoomAll();
    EXPECT_EQ(v.out.GetMx(), CMx3());

    v.g.GetMani()->AddLine(CPt2D(0, 0), CPt2D(100, 50));
    v.out.ZoomAll();
    // The window centre (200, 150) picks the centre of the drawing's extent.
    CPt2D p;
    v.out.DPtoLP(CPt2D(200, 150), p);
    EXPECT_NEAR(p.x.toD(), 50.0, 1e-6);
    EXPECT_NEAR(p.y.toD(), 25.0, 1e-6);

    // Zooming by 2 keeps the point under the window centre in place.
    CPt2D before, after;
    v.out.DPtoLP(CPt2D(200, 150), before);
    v.out.Scale(2.0);
    v.out.DPtoLP(CPt2D(200, 150), after);
    EXPECT_NEAR(before.x.toD(), after.x.toD(), 0.05);
    EXPECT_NEAR(before.y.toD(), after.y.toD(), 0.05);

    // A zoom window fills the client area with the rectangle.
    v.out.ZoomWindow(CRt2D(0.0, 0.0, 10.0, 10.0));
    v.out.DPtoLP(CPt2D(200, 150), p);
    EXPECT_NEAR(p.x.toD(), 5.0, 1e-3);
    EXPECT_NEAR(p.y.toD(), 5.0, 1e-3);
}

TEST(GOut, MovedPolylineDrawsWhereItIsMeasured)
{
    SView v;
    CPolyLine* p = v.g.GetMani()->Add(OutSquare(0, 0, 10));
    const double sy0 = p->GetSy().toD();
    p->MoveXY(100, 0);
    // First moment about the y axis follows the move ...
    EXPECT_NEAR(p->GetSy().toD(), sy0 + 100 * 100, 1e-6);
    EXPECT_NEAR(v.g.GetCx(CString("0")).toD(), 105.0, 1e-9);
    // ... and so do the drawing and the extent.
    v.Draw();
    EXPECT_EQ(v.dev.Named("moveto").front(), "moveto 100 0");
    EXPECT_EQ(p->GetRt2D(), CRt2D(100.0, 0.0, 110.0, 10.0));
}

TEST(GOut, OutlinesAndBackgroundModes)
{
    SView v;
    CGMani* m = v.g.GetMani();
    CGEllipse e(CPt2D(50, 50), 20.0, 10.0);
    e.SetBkMode(1);
    m->Add(e);
    m->Add(CDonut(CPt2D(0, 0), 10.0, 4.0));
    m->Add(CVex(CPt2D(3, 3)));
    v.Draw();
    // Device coordinates add 0.5 and truncate, negative ones too.
    EXPECT_EQ(v.dev.Named("ellipse"),
              (std::vector<std::string>{"ellipse 30 40 70 60 0", "ellipse -9 -9 10 10 0", "ellipse -3 -3 4 4 0"}));
    // The ellipse draws opaque and puts the previous mode back.
    const auto bk = v.dev.Named("bkmode");
    ASSERT_GE(bk.size(), 2u);
    EXPECT_EQ(bk[0], "bkmode 1");
    EXPECT_EQ(bk[1], "bkmode 0");
    EXPECT_FALSE(v.dev.opaque);
    // The vertex mark selects its pen and draws nothing.
    EXPECT_EQ(v.dev.Named("textcolor").size(), 3u);
}

namespace {
class CPrinter : public CRecordingDevice {
public:
    int32_t orgX = -1, orgY = -1;
    bool IsPrinting() const override { return true; }
    void GetPageMetrics(int32_t& w, int32_t& h, int32_t& ox, int32_t& oy) const override
    {
        w = 1123; // A4 landscape at 96 dpi
        h = 794;
        ox = oy = 0;
    }
    void SetViewportOrg(int32_t x, int32_t y) override
    {
        orgX = x;
        orgY = y;
    }
};
} // namespace

TEST(GOut, PrintingToScaleAndFitted)
{
    CGraph g;
    g.GetMani()->AddLine(CPt2D(10, 20), CPt2D(110, 70));
    CPrinter printer;
    CGOut out(&printer, &g);
    // To scale: 1 mm at the drawing proportion 1:100 is one logical unit.
    out.Prepare(&printer);
    EXPECT_EQ(out.GetMx()(0, 0).toD(), 1.0);
    EXPECT_EQ(printer.orgX, 1000);
    EXPECT_EQ(printer.orgY, 2000);
    // Fitted: the drawing fills the page.
    g.SetIsFit(true);
    out.Prepare(&printer);
    const CPt2D a = CPt2D(10, 20) * out.GetMx();
    const CPt2D b = CPt2D(110, 70) * out.GetMx();
    EXPECT_NEAR((b.x - a.x).toD(), 1123 * CRecordingDevice::kUnitsPerPixel, 1.0);
}
