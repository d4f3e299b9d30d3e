// Plane segments: measures, point tests, offsets and moves.
#include "Line.h"
#include "Mx3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectLinePt(const CPt2D& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.x.toD(), x, tol);
    EXPECT_NEAR(p.y.toD(), y, tol);
}

} // namespace

TEST(Line, DistancesAndFeet)
{
    const CLine l(CPt2D(0, 0), CPt2D(10, 0));
    EXPECT_DOUBLE_EQ(l.GetDist(CPt2D(3, -2), true).toD(), -2);
    EXPECT_DOUBLE_EQ(l.GetDist(CPt2D(3, -2), false).toD(), 2);
    ExpectLinePt(CLine(CPt2D(0, 0), CPt2D(10, 10)).GetOnPerPt(CPt2D(0, 4)), 2, 2);
    ExpectLinePt(l.GetOutPerPt(CPt2D(5, 0), 3), 5, 3);
    // A segment without length measures from its point.
    const CLine dot(CPt2D(1, 1), CPt2D(1, 1));
    EXPECT_DOUBLE_EQ(dot.GetDist(CPt2D(4, 5), true).toD(), 5);
    ExpectLinePt(dot.GetOnPerPt(CPt2D(4, 5)), 1, 1);
    ExpectLinePt(dot.GetPtwithLen1(5), 1, 1);
    ExpectLinePt(dot.GetPtwithLen2(5), 1, 1);
}

TEST(Line, PointOnSegment)
{
    const CLine l(CPt2D(0, 0), CPt2D(10, 0));
    const struct {
        double x, y;
        int withoutEnds, withEnds;
    } cases[] = {{5, 0.0009, 1, 1}, {10, 0, 0, 1}, {10.0005, 0, 0, 1}, {9.99999, 0, 1, 1},
                 {0, 0, 0, 1},      {11, 0, 0, 0}, {5, 0.002, 0, 0},   {-0.5, 0, 0, 0}};
    for (const auto& k : cases) {
        EXPECT_EQ(l.IsPtOnSeq(CPt2D(k.x, k.y), false), k.withoutEnds) << k.x << "," << k.y;
        EXPECT_EQ(l.IsPtOnSeq(CPt2D(k.x, k.y), true), k.withEnds) << k.x << "," << k.y;
    }
    const CLine v(CPt2D(2, 0), CPt2D(2, 10));
    EXPECT_EQ(v.IsPtOnSeq(CPt2D(2, 5), false), 1);
    EXPECT_EQ(v.IsPtOnSeq(CPt2D(2, 12), true), 0);
    const double p = CReal::GetPrecision();
    l.IsPtOnSeq(CPt2D(5, 0), false);
    EXPECT_DOUBLE_EQ(CReal::GetPrecision(), p);
}

TEST(Line, CoordinatesOnTheLine)
{
    const auto x = CLine(CPt2D(0, 0), CPt2D(4, 0.0005)).GetX(1);
    EXPECT_FALSE(x.second);
    EXPECT_DOUBLE_EQ(x.first.toD(), 0);
    const auto y = CLine(CPt2D(0, 0), CPt2D(4, 2)).GetY(1);
    EXPECT_TRUE(y.second);
    EXPECT_DOUBLE_EQ(y.first.toD(), 0.5);
    const auto x2 = CLine(CPt2D(0, 0), CPt2D(4, 2)).GetX(1);
    EXPECT_TRUE(x2.second);
    EXPECT_DOUBLE_EQ(x2.first.toD(), 2);
    CReal a, b, c;
    CLine(CPt2D(1, 2), CPt2D(4, 6)).GetParam(a, b, c);
    EXPECT_DOUBLE_EQ(a.toD(), -4);
    EXPECT_DOUBLE_EQ(b.toD(), 3);
    EXPECT_DOUBLE_EQ(c.toD(), -2);
}

TEST(Line, OffsetsAndPointsAlong)
{
    const CLine l(CPt2D(0, 0), CPt2D(10, 0));
    const CLine p = l.Parallel(2, 3);
    ExpectLinePt(p.GetStPt(), 0, 2);
    ExpectLinePt(p.GetEdPt(), 10, 3);
    CLine left, right;
    l.Parallel2(1, left, right);
    ExpectLinePt(left.GetStPt(), 0, 1);
    ExpectLinePt(right.GetEdPt(), 10, -1);
    ExpectLinePt(l.GetPtwithLen1(4), 4, 0);
    ExpectLinePt(l.GetPtwithLen2(4), 6, 0);
    ExpectLinePt(l.GetPtwithRatio2(0.25), 7.5, 0);
    ExpectLinePt(l.GetMidPt(), 5, 0);
    CLine s;
    s.SetAD(CPt2D(1, 1), M_PI / 2, 5);
    ExpectLinePt(s.GetEdPt(), 1, 6);
}

TEST(Line, MovesAndOrder)
{
    CLine l(CPt2D(1, 0), CPt2D(2, 0));
    l.Rotate(CPt2D(0, 0), M_PI / 2);
    ExpectLinePt(l.GetStPt(), 0, 1);
    ExpectLinePt(l.GetEdPt(), 0, 2);
    l.Mirror(CPt2D(0, 0), CPt2D(1, 1));
    ExpectLinePt(l.GetStPt(), 1, 0);
    l.Mirror(0, 0);
    ExpectLinePt(l.GetEdPt(), -2, 0);
    l.ReSizeY(3, CPt2D(0, 0));
    l.MoveXY(1, 1);
    ExpectLinePt(l.GetStPt(), 0, 1);
    EXPECT_TRUE(CLine(CPt2D(0, 0), CPt2D(1, 1)) < CLine(CPt2D(0, 0), CPt2D(1, 2)));
    EXPECT_FALSE(CLine(CPt2D(0, 0), CPt2D(1, 1)) < CLine(CPt2D(0, 0), CPt2D(1, 1.0005)));
}
