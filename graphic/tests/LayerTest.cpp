// Layers and the area properties of drawn outlines, checked against closed
// forms, also after a drawing went through a compound file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DrawTestSupport.h"
#include "Donut.h"
#include "GArc.h"
#include "GCircle.h"
#include "GLine.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Region.h"
#include "Geometry.h"

namespace {

struct SExpect {
    const char* layer;
    double A, Sx, Sy, Ix, Iy, Ixy;
};

CPolyLine Rect(double x0, double y0, double x1, double y1)
{
    CPolyLine p;
    p.AddFirstLine(CPt2D(x0, y0), CPt2D(x1, y0));
    p.AddNextLine(CPt2D(x1, y1));
    p.AddNextLine(CPt2D(x0, y1));
    p.AddCloseLine();
    return p;
}

// The four outlines the section tools measure, each on its own layer:
// a rectangle, an outline with an arc, a square with a square hole, a donut.
void BuildSections(CGraph& g, std::vector<SExpect>& expect)
{
    CGMani* mani = g.GetMani();
    for (const char* name : {"rect", "arched", "hollow", "pipe"})
        g.AddLayer(CLayer(name, 0xFFFFFF, 0, 0.15));

    // Rectangle 40 x 60 with its lower left corner at (10, 20).
    mani->SetCurLayer(CString("rect"));
    mani->Add(Rect(10, 20, 50, 80));
    {
        const double b = 40, h = 60, cx = 30, cy = 50, A = b * h;
        expect.push_back({"rect", A, A * cy, A * cx, b * h * h * h / 12 + A * cy * cy, h * b * b * b / 12 + A * cx * cx,
                          -A * cx * cy});
    }

    // 4 x 3 rectangle closed at the top by a half circle of radius 2.
    mani->SetCurLayer(CString("arched"));
    {
        CPolyLine p;
        p.AddFirstLine(CPt2D(0, 0), CPt2D(4, 0));
        p.AddNextLine(CPt2D(4, 3));
        p.AddNextArc(CPt2D(2, 3), 2.0, PI, 0);
        p.AddCloseLine();
        mani->Add(p);
        const double A = 12 + 2 * PI;
        const double Sx = 18 + 6 * PI + 16.0 / 3.0;
        const double Sy = 2 * A; // symmetric about x = 2
        const double Ix = 36 + 32 + 20 * PI;
        // About x = 2: rectangle 4^3*3/12 = 16, half disc pi r^4 / 8 = 2 pi.
        const double Iy = 16 + 2 * PI + A * 4;
        expect.push_back({"arched", A, Sx, Sy, Ix, Iy, -2 * Sx});
    }

    // Square 0..10 with the hole 4..6, both counter-clockwise.
    mani->SetCurLayer(CString("hollow"));
    {
        CRegion r(Rect(0, 0, 10, 10));
        r.AddPolygonInner(Rect(4, 4, 6, 6));
        mani->Add(r);
        const double A = 96, Sx = 96 * 5, Ix = 10000.0 / 3 - 2.0 * (216 - 64) / 3;
        expect.push_back({"hollow", A, Sx, Sx, Ix, Ix, -A * 25});
    }

    // Donut of radii 10 and 4 about (20, 30).
    mani->SetCurLayer(CString("pipe"));
    {
        mani->Add(CDonut(CPt2D(20, 30), 10.0, 4.0));
        const double A = 84 * PI;
        const double I0 = PI * (10000.0 - 256.0) / 4;
        expect.push_back({"pipe", A, A * 30, A * 20, I0 + A * 900, I0 + A * 400, -A * 600});
    }
    mani->ResetCurLayer();
}

void CheckSections(const CGraph& g, const std::vector<SExpect>& expect)
{
    for (const SExpect& e : expect) {
        SCOPED_TRACE(e.layer);
        const CString name(e.layer);
        const double tol = 1e-6 * std::max(1.0, std::fabs(e.Ix));
        EXPECT_NEAR(g.GetArea(name).toD(), e.A, 1e-9 * std::max(1.0, e.A));
        EXPECT_NEAR(g.GetSx(name).toD(), e.Sx, 1e-6 * std::max(1.0, std::fabs(e.Sx)));
        EXPECT_NEAR(g.GetSy(name).toD(), e.Sy, 1e-6 * std::max(1.0, std::fabs(e.Sy)));
        EXPECT_NEAR(g.GetIx(name).toD(), e.Ix, tol);
        EXPECT_NEAR(g.GetIy(name).toD(), e.Iy, 1e-6 * std::max(1.0, std::fabs(e.Iy)));
        EXPECT_NEAR(g.GetIxy(name).toD(), e.Ixy, 1e-6 * std::max(1.0, std::fabs(e.Ixy)));
        EXPECT_NEAR(g.GetCx(name).toD(), e.Sy / e.A, 1e-9);
        EXPECT_NEAR(g.GetCy(name).toD(), e.Sx / e.A, 1e-9);
    }
}

} // namespace

TEST(LayerArea, ClosedFormsOfDrawnSectionsAlsoAfterReload)
{
    CGraph g;
    std::vector<SExpect> expect;
    BuildSections(g, expect);
    CheckSections(g, expect);

    qdtest::CTempFolder dir;
    CGraph back;
    qdtest::ReadBack(g, back, qdtest::ThroughFile(dir.File("sections.qd"), "Graph"));
    CheckSections(back, expect);
    // Each element is listed once in its layer, not once more per relation
    // record (the region's outlines are listed beside it, marked inner).
    for (const char* name : {"rect", "arched", "hollow", "pipe"}) {
        SCOPED_TRACE(name);
        const auto& listed = back.GetLayerByName(name)->GetGEles();
        EXPECT_EQ(listed.size(), g.GetLayerByName(name)->GetGEles().size());
        EXPECT_EQ(listed.size(), std::string(name) == "hollow" ? 3u : 1u);
        for (CGEle* e : listed)
            EXPECT_EQ(std::count(listed.begin(), listed.end(), e), 1);
    }
    // A second generation reads the same.
    CGraph again;
    qdtest::ReadBack(back, again, qdtest::ThroughFile(dir.File("again.qd"), "Graph"));
    CheckSections(again, expect);
}

TEST(LayerArea, InnerPolylineAndOpenLinesDoNotCount)
{
    CGraph g;
    CGMani* mani = g.GetMani();
    CPolyLine inner = Rect(0, 0, 10, 10);
    inner.SetIsInner(true);
    mani->Add(inner);
    mani->Add(CGCircle(CPt2D(0, 0), 1.0));
    EXPECT_NEAR(g.GetArea(CString("0")).toD(), PI, 1e-9);

    CGraph lines;
    lines.GetMani()->AddLine(CPt2D(0, 0), CPt2D(10, 0));
    lines.GetMani()->AddLine(CPt2D(2, 5), CPt2D(3, 7));
    EXPECT_EQ(lines.GetArea(CString("0")).toD(), 0.0);
    const CRt2D r = lines.GetRt2D(CString("0"));
    EXPECT_EQ(r, CRt2D(0.0, 0.0, 10.0, 7.0));
    CGraph empty;
    EXPECT_TRUE(empty.GetRt2D(CString("0")).IsRectNull());
    EXPECT_EQ(empty.GetCx(CString("0")).toD(), 0.0);
    EXPECT_EQ(empty.GetArea(CString("none")).toD(), 0.0);
}

TEST(LayerArea, LayerSwitchedOffStillCounts)
{
    CGraph g;
    g.GetMani()->Add(CGCircle(CPt2D(0, 0), 2.0));
    g.GetDefaultLayer()->SetIsOn(0);
    EXPECT_NEAR(g.GetArea(CString("0")).toD(), 4 * PI, 1e-9);
}

TEST(Layers, AddRemoveAndLookup)
{
    CLayers layers;
    layers.GenDefaultLayer();
    EXPECT_EQ(layers.GetDefaultLayer()->GetName(), "0");
    EXPECT_EQ(layers.GetDefaultLayer()->GetComment(), "Default");
    EXPECT_EQ(layers.GetDefaultLayer()->GetID(), 1);

    CLayer* l = layers.AddLayer(CLayer());
    EXPECT_EQ(l->GetID(), 2);
    EXPECT_EQ(l->GetName(), "图层2");
    CLayer keep("Dim", 0xFF, 1, 0.3);
    keep.SetID(7);
    EXPECT_EQ(layers.AddLayer(keep)->GetID(), 7);
    EXPECT_EQ(layers.GetLastID(), 2);

    EXPECT_NE(layers.GetLayerByName("Dim"), nullptr);
    EXPECT_EQ(layers.GetLayerByName("dim"), nullptr);
    EXPECT_EQ(layers.RemoveLayer(1), nullptr);
    EXPECT_EQ(layers.GetCount(), 3);
    EXPECT_NE(layers.RemoveLayer(7), nullptr);
    EXPECT_EQ(layers.GetCount(), 2);

    CLayers empty;
    EXPECT_EQ(empty.GetDefaultLayer(), nullptr);
}

TEST(Layers, RecordLayout)
{
    CLayer l("AB", 0x00FF00, 2, 0.5);
    l.SetID(3);
    l.SetComment("c");
    const std::vector<uint8_t> b = qdtest::SaveToBytes(l);
    // id 8, name 4+2+1, on/frozen/locked/type 16, width 8, colour 4, comment 4+1+1.
    ASSERT_EQ(b.size(), 8u + 7 + 16 + 8 + 4 + 6);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[8], 2);
    EXPECT_EQ(b[12], 'A');

    CStream s = CStream::FromBytes(b);
    CLayer back;
    back.Load(s);
    EXPECT_TRUE(back == l);
    EXPECT_EQ(back.GetID(), 3);
}
