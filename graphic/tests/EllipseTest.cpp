// Ellipses and space segments.
#include "Ellipse.h"
#include "Line.h"
#include "Line3D.h"
#include "Mx3.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Ellipse, PointsMeasuresAndSampledDistances)
{
    const CEllipse e(CPt2D(0, 0), 4, 2);
    const CPt2D top = e.GetPt(PI / 2), right = e.GetPt(0);
    EXPECT_NEAR(top.x.toD(), 0, 1e-9);
    EXPECT_NEAR(top.y.toD(), 2, 1e-9);
    EXPECT_NEAR(right.x.toD(), 4, 1e-12);
    EXPECT_NEAR(e.GetPerimeter().toD(), 6 * PI, 1e-12);
    EXPECT_NEAR(e.GetMinDist(CPt2D(10, 0)).toD(), 6, 1e-9);
    EXPECT_NEAR(e.GetMinDist(CLine(CPt2D(-10, 5), CPt2D(10, 5))).toD(), 3, 0.001);
    CEllipse r(e);
    r.ReSizeX(2, CPt2D(0, 0));
    EXPECT_DOUBLE_EQ(r.GetRadiusA().toD(), 8);
    EXPECT_DOUBLE_EQ(r.GetRadiusB().toD(), 4);
    CEllipse s;
    s.Set(CPt2D(1, 2), 3, 4);
    EXPECT_TRUE(s == CEllipse(CPt2D(1, 2), 3, 4));
    EXPECT_TRUE(CEllipse(CPt2D(0, 0), 1, 2) < CEllipse(CPt2D(0, 0), 1, 3));
}

TEST(Ellipse, AreaPropertiesAboutTheDrawingAxes)
{
    const double a = 5, b = 3, cx = -2, cy = 7;
    const CEllipse e(CPt2D(cx, cy), a, b);
    const double A = M_PI * a * b;
    EXPECT_NEAR(e.GetArea().toD(), A, 1e-9);
    EXPECT_NEAR(e.GetSx().toD(), A * cy, 1e-9);
    EXPECT_NEAR(e.GetSy().toD(), A * cx, 1e-9);
    EXPECT_NEAR(e.GetIx().toD(), M_PI * a * b * b * b / 4 + A * cy * cy, 1e-8);
    EXPECT_NEAR(e.GetIy().toD(), M_PI * b * a * a * a / 4 + A * cx * cx, 1e-8);
    // Same convention as a circle and a counter-clockwise outline.
    EXPECT_NEAR(e.GetIxy().toD(), -A * cx * cy, 1e-8);
    CMx3 rot;
    rot.SetRotate(1.1);
    CEllipse t(e);
    t.Transfer(rot);
    EXPECT_NEAR(t.GetRadiusA().toD(), a, 1e-12);
    EXPECT_NEAR(t.GetRadiusB().toD(), b, 1e-12);
}

TEST(Line3D, BetweenTheEndPlanes)
{
    const CLine3D l(CPt3D(0, 0, 0), CPt3D(10, 0, 0));
    const struct {
        CPt3D p;
        bool between;
    } cases[] = {{CPt3D(5, 0, 0), true},       {CPt3D(5, 3, 4), true},   {CPt3D(0, 5, 0), true},
                 {CPt3D(10, 5, 0), true},      {CPt3D(0, 0, 0), true},   {CPt3D(10, 0, 0), true},
                 {CPt3D(10.0001, 0, 0), true}, {CPt3D(11, 0, 0), false}, {CPt3D(-1, 5, 0), false}};
    for (const auto& k : cases)
        EXPECT_EQ(l.IsPtBetween(k.p), k.between) << k.p.x.toD() << "," << k.p.y.toD();
    EXPECT_TRUE(l.Point(1) == CPt3D(0, 0, 0));
    EXPECT_TRUE(l.Point(2) == CPt3D(10, 0, 0));
    EXPECT_TRUE(l.Point(0) == CPt3D(10, 0, 0));
    EXPECT_TRUE(l.GetPtwithLen2(2.5) == CPt3D(7.5, 0, 0));
    EXPECT_TRUE(l.GetPtwithLen1(2.5) == CPt3D(2.5, 0, 0));
    EXPECT_DOUBLE_EQ(l.GetLength().toD(), 10);
    EXPECT_TRUE(l.GetMidPt() == CPt3D(5, 0, 0));
    const CLine3D dot(CPt3D(1, 2, 3), CPt3D(1, 2, 3));
    EXPECT_TRUE(dot.GetPtwithLen1(4) == CPt3D(1, 2, 3));
}
