// Common tangents of circles and fillet circles.
#include "Tangent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CCircle C(double x, double y, double r)
{
    return CCircle(CPt2D(x, y), r);
}

void ExpectTangentPt(const CPt2D& p, double x, double y, double tol = 1e-4)
{
    EXPECT_NEAR(p.x.toD(), x, tol);
    EXPECT_NEAR(p.y.toD(), y, tol);
}

void ExpectTangentLine(const CLine& l, double x1, double y1, double x2, double y2)
{
    ExpectTangentPt(l.GetStPt(), x1, y1);
    ExpectTangentPt(l.GetEdPt(), x2, y2);
}

// A line touches a circle when the centre is one radius from it.
void ExpectTouches(const CLine& l, const CCircle& c)
{
    EXPECT_NEAR(l.GetDist(c.Center(), false).toD(), c.GetRadius().toD(), 1e-9);
}

} // namespace

TEST(Tangent, OuterCommonTangents)
{
    TANC::CCOT t = TANC::TanCCEx(C(0, 0, 3), C(10, 0, 1));
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.relation, 0);
    EXPECT_EQ(t.has, 1);
    ExpectTangentLine(t.line1, 0.6, 2.9394, 10.2, 0.9798);
    ExpectTangentLine(t.line2, 0.6, -2.9394, 10.2, -0.9798);
    t = TANC::TanCCEx(C(0, 0, 1), C(10, 0, 3));
    ExpectTangentLine(t.line1, -0.2, 0.9798, 9.4, 2.9394);
    ExpectTouches(t.line1, C(0, 0, 1));
    ExpectTouches(t.line1, C(10, 0, 3));
    t = TANC::TanCCEx(C(0, 0, 2), C(10, 0, 2));
    ExpectTangentLine(t.line1, 0, 2, 10, 2);
    ExpectTangentLine(t.line2, 0, -2, 10, -2);
    t = TANC::TanCCEx(C(0, 0, 5), C(2, 0, 3));
    EXPECT_EQ(t.relation, 3);
    EXPECT_EQ(t.count, 1);
    ExpectTangentLine(t.line1, 5, 0, 5, 10);
    t = TANC::TanCCEx(C(0, 0, 5), C(1, 0, 2));
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.relation, 4);
    EXPECT_EQ(t.has, 0);
    t = TANC::TanCCEx(C(1, 1, 5), C(1, 1, 5));
    EXPECT_EQ(t.count, -1);
    EXPECT_EQ(t.relation, 5);
    EXPECT_EQ(TANC::TanCCEx(C(0, 0, 5), C(10, 0, 5)).relation, 1);
    EXPECT_EQ(TANC::TanCCEx(C(0, 0, 5), C(8, 0, 5)).relation, 2);
}

TEST(Tangent, InnerCommonTangents)
{
    TANC::CCIT t = TANC::TanCCIn(C(0, 0, 3), C(10, 0, 1));
    EXPECT_EQ(t.count, 2);
    ExpectTangentLine(t.line1, 1.2, 2.7495, 9.6, -0.9165);
    ExpectTangentLine(t.line2, 1.2, -2.7495, 9.6, 0.9165);
    ExpectTouches(t.line2, C(10, 0, 1));
    t = TANC::TanCCIn(C(0, 0, 5), C(10, 0, 5));
    EXPECT_EQ(t.count, 1);
    EXPECT_EQ(t.relation, 1);
    ExpectTangentLine(t.line1, 5, 0, 5, 10);
    t = TANC::TanCCIn(C(0, 0, 5), C(8, 0, 5));
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.has, 0);
    EXPECT_EQ(TANC::TanCCIn(C(0, 0, 5), C(0, 0, 5)).count, -1);
    // A sloped centre line puts the second point 10 to the right.
    t = TANC::TanCCIn(C(0, 0, 5), C(6, 8, 5));
    ExpectTangentPt(t.line1.GetStPt(), 3, 4);
    EXPECT_NEAR(t.line1.GetEdPt().x.toD(), 13, 1e-9);
    ExpectTouches(t.line1, C(0, 0, 5));
}

TEST(Tangent, CirclesTouchingACircleAndALine)
{
    const CLine axis(CPt2D(-20, 0), CPt2D(20, 0));
    TANC::LCTC t = TANC::Tangent(C(0, 0, 5), axis, TANC::CC_OUTSIDE, 2);
    ASSERT_EQ(t.count, 4);
    const double outer[4][2] = {{-6.7082, 2}, {6.7082, 2}, {-6.7082, -2}, {6.7082, -2}};
    for (int i = 0; i < 4; ++i) {
        ExpectTangentPt(t.circles[i].Center(), outer[i][0], outer[i][1]);
        EXPECT_DOUBLE_EQ(t.circles[i].GetRadius().toD(), 2);
    }
    t = TANC::Tangent(C(0, 0, 5), axis, TANC::CC_INSIDE, 2);
    ASSERT_EQ(t.count, 4);
    ExpectTangentPt(t.circles[0].Center(), -2.2361, 2);
    ExpectTangentPt(t.circles[3].Center(), 2.2361, -2);
    EXPECT_EQ(TANC::Tangent(C(0, 0, 5), axis, TANC::CC_INSIDE, 6).count, 0);
    EXPECT_EQ(TANC::Tangent(C(0, 0, 5), axis, static_cast<TANC::CC_STATUS>(2), 2).count, 0);
    t = TANC::Tangent(C(0, 0, 5), CLine(CPt2D(-20, -7), CPt2D(20, -7)), TANC::CC_OUTSIDE, 2);
    ASSERT_EQ(t.count, 2);
    ExpectTangentPt(t.circles[0].Center(), -4.899, -5, 1e-3);
    ExpectTangentPt(t.circles[1].Center(), 4.899, -5, 1e-3);
    EXPECT_EQ(t.circles[2].GetRadius().toD(), 0);
}

TEST(Tangent, CirclesTouchingTwoCircles)
{
    TANC::CCTC t = TANC::Tangent(C(0, 0, 5), C(12, 0, 3), TANC::CC_OUTSIDE, TANC::CC_OUTSIDE, 3);
    ASSERT_EQ(t.count, 2);
    ExpectTangentPt(t.circles[0].Center(), 7.1667, -3.5551);
    ExpectTangentPt(t.circles[1].Center(), 7.1667, 3.5551);
    EXPECT_EQ(TANC::Tangent(C(0, 0, 5), C(12, 0, 3), TANC::CC_OUTSIDE, TANC::CC_OUTSIDE, 0.5).count, 0);
    t = TANC::Tangent(C(0, 0, 5), C(3, 0, 3), TANC::CC_INSIDE, TANC::CC_INSIDE, 1);
    ASSERT_EQ(t.count, 2);
    ExpectTangentPt(t.circles[0].Center(), 3.5, -1.9365);
    t = TANC::Tangent(C(0, 0, 5), C(6, 0, 3), TANC::CC_INSIDE, TANC::CC_OUTSIDE, 1);
    ASSERT_EQ(t.count, 2);
    ExpectTangentPt(t.circles[1].Center(), 3, 2.6458);
    EXPECT_EQ(TANC::Tangent(C(0, 0, 5), C(6, 0, 3), TANC::CC_OUTSIDE, TANC::CC_INSIDE, 3).count, 0);
    // Construction circles that touch leave exactly one fillet.
    t = TANC::Tangent(C(0, 0, 5), C(12, 0, 3), TANC::CC_OUTSIDE, TANC::CC_OUTSIDE, 2);
    ASSERT_EQ(t.count, 1);
    ExpectTangentPt(t.circles[0].Center(), 7, 0);
}
