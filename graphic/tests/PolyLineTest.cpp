// Polylines, regions, chord sequences, donuts and vertex marks.
#include <gtest/gtest.h>

#include <cmath>

#include "Donut.h"
#include "DrawTestSupport.h"
#include "GArc.h"
#include "GLine.h"
#include "GOut.h"
#include "GSeqCircle.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Region.h"
#include "Vex.h"

namespace {

CPolyLine Square(double x0, double y0, double s, bool ccw = true)
{
    CPolyLine p;
    p.AddFirstLine(CPt2D(x0, y0), CPt2D(x0 + s, y0));
    p.AddNextLine(CPt2D(x0 + s, y0 + s));
    p.AddNextLine(CPt2D(x0, y0 + s));
    p.AddCloseLine();
    if (!ccw)
        p.Reverse();
    return p;
}

std::vector<CPt2D> Vertices(const CPolyLine& p)
{
    std::vector<CPt2D> v{p.GetStPt()};
    for (CGEle* e : p.GetChildren())
        v.push_back(e->GetEdPt());
    return v;
}

} // namespace

TEST(PolyLine, BuildingAndMeasuring)
{
    CPolyLine p;
    p.AddFirstLine(CPt2D(0, 0), CPt2D(0, 0));
    EXPECT_EQ(p.GetCount(), 0);
    p.AddFirstLine(CPt2D(0, 0), CPt2D(3, 0));
    p.AddFirstLine(CPt2D(0, 0), CPt2D(10, 0));
    EXPECT_EQ(p.GetCount(), 1);
    p.AddNextLine(CPt2D(10, 10));
    p.AddNextLine(CPt2D(0, 10));
    p.AddCloseLine();
    EXPECT_TRUE(p.IsClosed());
    EXPECT_EQ(p.GetArea().toD(), 100.0);
    EXPECT_EQ(p.GetPerimeter().toD(), 40.0);
    p.AddCloseLine();
    EXPECT_EQ(p.GetCount(), 4);

    EXPECT_TRUE(p.IsContain(CPt2D(5, 5)));
    EXPECT_TRUE(p.IsContain(CPt2D(10, 5)));
    EXPECT_FALSE(p.IsContain(CPt2D(15, 5)));
    EXPECT_EQ(p.GetPartEdge(CPt2D(5, 5), true)->GetType(), "GEle.PolyLine");
    EXPECT_EQ(static_cast<CGBlock*>(p.GetPartEdge(CPt2D(5, 5), true).get())->GetCount(), 0);

    CPolyLine part;
    p.GetPartPoly(part, CLine(CPt2D(-100, 5), CPt2D(100, 5)));
    EXPECT_EQ(Vertices(part),
              (std::vector<CPt2D>{CPt2D(10, 5), CPt2D(10, 10), CPt2D(0, 10), CPt2D(0, 5), CPt2D(10, 5)}));

    p.Reverse();
    EXPECT_EQ(p.GetArea().toD(), -100.0);
    EXPECT_FALSE(p.IsContain(CPt2D(5, 5)));

    CPolyLine three;
    three.AddFirstLine(CPt2D(0, 0), CPt2D(1, 0));
    three.AddNextLine(CPt2D(2, 0));
    three.AddNextLine(CPt2D(3, 0));
    three.SetStEdPt(CPt2D(-1, 0), CPt2D(5, 0));
    EXPECT_EQ(Vertices(three), (std::vector<CPt2D>{CPt2D(-1, 0), CPt2D(1, 0), CPt2D(2, 0), CPt2D(5, 0)}));
    three.SetPts({CPt2D(0, 0), CPt2D(0, 1), CPt2D(1, 1)});
    EXPECT_EQ(Vertices(three), (std::vector<CPt2D>{CPt2D(0, 0), CPt2D(0, 1), CPt2D(1, 1), CPt2D(0, 0)}));
}

TEST(PolyLine, InnerFlagIsNotStored)
{
    CPolyLine p = Square(0, 0, 1);
    p.SetIsInner(true);
    CStream s = CStream::CreateMemory();
    p.Save(s);
    s.SeekToBegin();
    CPolyLine back;
    back.Load(s);
    EXPECT_FALSE(back.GetIsInner());
    EXPECT_EQ(back.GetCount(), 4);
    EXPECT_EQ(back.GetArea().toD(), 1.0);
}

TEST(PolyLine, FilledOpenOutlineDrawsItsPieces)
{
    CGraph g;
    CPolyLine open;
    open.AddFirstLine(CPt2D(0, 0), CPt2D(10, 0));
    open.AddNextLine(CPt2D(10, 10));
    CGEnv::Inst().SetFillMode(1);
    g.GetMani()->Add(open);
    CGEnv::Inst().SetFillMode(0);
    CRecordingDevice dev;
    CGOut out(&dev, &g);
    out.Out(&dev);
    EXPECT_EQ(dev.Named("lineto").size(), 2u);
    EXPECT_TRUE(dev.fills.empty());
}

TEST(Region, OuterLessHoles)
{
    CRegion r(Square(0, 0, 10));
    r.AddPolygonInner(Square(4, 4, 2));
    EXPECT_EQ(r.GetArea().toD(), 96.0);
    EXPECT_EQ(r.GetPerimeter().toD(), 40.0);
    CRegion cw(Square(0, 0, 10));
    cw.AddPolygonInner(Square(4, 4, 2, false));
    EXPECT_EQ(cw.GetArea().toD(), 104.0);

    CRegion plain(Square(0, 0, 10));
    std::vector<CPolyLine*> holes;
    plain.GetInner(holes);
    EXPECT_TRUE(holes.empty());
    EXPECT_EQ(plain.GetIx().toD(), Square(0, 0, 10).GetIx().toD());

    CRegion two(Square(0, 0, 10));
    two.AddPolygonInner(Square(1, 1, 2));
    two.AddPolygonInner(Square(5, 5, 3));
    two.RemovePolygonInner(0);
    two.GetInner(holes);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->GetArea().toD(), 9.0);

    two.SetPolygonOut(Square(0, 0, 20));
    EXPECT_EQ(two.GetArea().toD(), 400.0 - 9.0);
    EXPECT_EQ(two.GetCount(), 2);

    CRegion half;
    r.GetPartRegion(half, CLine(CPt2D(-100, 5), CPt2D(100, 5)));
    EXPECT_NEAR(half.GetArea().toD(), 50.0 - 2.0, 1e-9);
    holes.clear();
    half.GetInner(holes);
    EXPECT_EQ(holes.size(), 1u);
}

TEST(GSeqCircle, PolygonsAndFans)
{
    CGSeqCircle sq(CPt2D(0, 0), 1.0, 4);
    EXPECT_EQ(sq.GetDividNum(), 4);
    EXPECT_TRUE(sq.IsValid());
    EXPECT_EQ(sq.GetStPt(), CPt2D(-std::sqrt(0.5), -std::sqrt(0.5)));
    EXPECT_EQ(sq.Center(), CPt2D(0, 0));
    EXPECT_NEAR(sq.GetRadius().toD(), 1.0, 1e-9);
    EXPECT_EQ(sq.GetPt(sq.Center().GetAngle(sq.GetStPt())), sq.GetStPt());
    const CPt2D mid = sq.GetPt(sq.Center().GetAngle(sq.GetStPt()) + PI / 4);
    EXPECT_EQ(mid, CPt2D(0, -std::sqrt(0.5)));
    sq.Set(CPt2D(0, 0), 1.0, 2);
    EXPECT_EQ(sq.GetDividNum(), 4);

    CGSeqArc fan(CPt2D(0, 0), 1.0, 0.0, PI / 2, 2);
    EXPECT_EQ(fan.GetCount(), 3);
    EXPECT_EQ(fan.GetDividNum(), 2);
    EXPECT_EQ(fan.GetEdPt(), CPt2D(0, 1));
    EXPECT_EQ(fan.GetPt(1), fan.GetAt(1)->GetStPt());
    EXPECT_EQ(fan.GetPt(2), CPt2D(0, 1));
    EXPECT_EQ(fan.GetPt(7), CPt2D(0, 1));
    fan.SetDividNum(2);
    EXPECT_EQ(fan.GetEdPt(), CPt2D(0, 1));

    CGSeqArc across(CPt2D(0, 0), 1.0, 3.0, -3.0, 4);
    EXPECT_EQ(across.GetStPt(), CPt2D(std::cos(-3.0), std::sin(-3.0)));
    // Through angle 0, not across PI.
    EXPECT_EQ(across.GetAt(3)->GetStPt(), CPt2D(std::cos(0.6), std::sin(0.6)));
    CGSeqArc wide(CPt2D(0, 0), 1.0, -2.8, 2.8, 3);
    EXPECT_EQ(wide.GetArcType(), 1);
    CGArc same(CPt2D(0, 0), 1.0, -2.8, 2.8);
    EXPECT_EQ(same.GetArcType(), 0);
    CGSeqArc threeQuarters(CPt2D(0, 0), 1.0, 0.0, 1.5 * PI, 3);
    EXPECT_EQ(threeQuarters.GetArcType(), 0);
}

TEST(Donut, RingMeasuresAndEdits)
{
    CDonut d(CPt2D(0, 0), 10.0, 4.0);
    EXPECT_NEAR(d.GetArea().toD(), 84 * PI, 1e-9);
    EXPECT_NEAR(d.GetPerimeter().toD(), 20 * PI, 1e-9);
    d.ReSizeX(2.0, CPt2D(0, 0));
    EXPECT_EQ(d.GetRadiusOut().toD(), 20.0);
    EXPECT_EQ(d.GetRadiusInn().toD(), 8.0);
    CDonut e(d);
    e.SetFillMode(1);
    EXPECT_TRUE(d == e);
    EXPECT_TRUE(d < e);
    EXPECT_FALSE(e < d);

    // A full disc paints one ring.
    CGraph g;
    CGEnv::Inst().SetFillMode(1);
    g.GetMani()->Add(CDonut(CPt2D(0, 0), 5.0, 0.0));
    CGEnv::Inst().SetFillMode(0);
    CRecordingDevice dev;
    CGOut out(&dev, &g);
    out.Out(&dev);
    ASSERT_EQ(dev.fills.size(), 1u);
    EXPECT_EQ(dev.fills[0].size(), 1u);
}

TEST(Vex, PointArithmetic)
{
    CVex v(1.0, 3.0);
    v *= CReal(2.0);
    EXPECT_EQ(v.GetPoint(), CPt2D(2, 6));
    CVex w(1.0, 3.0);
    w /= CReal(2.0);
    EXPECT_EQ(w.GetPoint(), CPt2D(0.5, 1.5));
    CVex u(1.0, 3.0);
    EXPECT_EQ((u / CReal(2.0)).GetPoint(), CPt2D(0.5, 1.5));
    EXPECT_EQ(u.GetPoint(), CPt2D(1, 3));
    CVex r(1.0, 1.0);
    r += CRt2D(0.0, 0.0, 4.0, 3.0);
    EXPECT_EQ(r.GetPoint(), CPt2D(5, 4));
    EXPECT_EQ(CVex(1.5, -0.4).toPt(), CPoint(2, 0));
    CVex a(2.0, 2.0), b(2.0, 2.0);
    b.SetColor(2, 0x0000FF);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Comp(b));

    CGraph g;
    g.GetMani()->Add(CVex(CPt2D(3, 4)));
    EXPECT_EQ(g.GetArea(CString("0")).toD(), 0.0);
    EXPECT_EQ(g.GetRt2D(CString("0")), CRt2D(3.0, 4.0, 3.0, 4.0));
}

TEST(GSeqCircle, DrawnOnItsLayerBeforeAndAfterReload)
{
    CGraph g;
    g.GetMani()->Add(CGSeqCircle(CPt2D(0, 0), 10.0, 6));
    CRecordingDevice dev;
    CGOut out(&dev, &g);
    out.Out(&dev);
    EXPECT_EQ(dev.Named("lineto").size(), 6u);

    qdtest::CTempFolder dir;
    CGraph back;
    qdtest::ReadBack(g, back, qdtest::ThroughFile(dir.File("seq.qd"), "Graph"));
    CRecordingDevice dev2;
    CGOut out2(&dev2, &back);
    out2.Out(&dev2);
    EXPECT_EQ(dev2.Named("lineto").size(), 6u);
    EXPECT_EQ(back.GetDefaultLayer()->GetGEles().size(), 1u);
}
