// Circles and arcs: angle normalisation, bounds, point tests, moves, and the
// outline integrals against numerical quadrature of their defining integrals.
#include "Arc.h"
#include "Line.h"
#include "Mx3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

void ExpectAngles(const CArc& a, double a1, double a2, double tol = 1e-6)
{
    EXPECT_NEAR(a.GetStAngle().toD(), a1, tol);
    EXPECT_NEAR(a.GetEdAngle().toD(), a2, tol);
}

// Composite Simpson rule of f(t) over [t1, t2].
double Simpson(const std::function<double(double)>& f, double t1, double t2)
{
    const int n = 2000;
    const double h = (t2 - t1) / n;
    double s = f(t1) + f(t2);
    for (int i = 1; i < n; ++i)
        s += f(t1 + i * h) * ((i % 2) ? 4.0 : 2.0);
    return s * h / 3.0;
}

} // namespace

TEST(Arc, AngleNormalisation)
{
    const struct {
        double a1, a2, e1, e2;
    } cases[] = {
        {3, -3, 3, 3.2831853071794},
        {7, 8, 0.7168147, 1.7168147},
        {-10, -9, 2.5663706, 3.5663706},
        {PI, 1.5 * PI, -PI, -PI / 2},
        {-PI - 0.0005, 0, -PI - 0.0005, 0},
        {-PI - 0.002, 0, PI - 0.002, PI2},
        {0.0005, 0, 0.0005, 0},
        {1, 0.998, 1, 7.2811853},
        // A whole turn stays a whole turn.
        {0, PI2, 0, PI2},
        {-PI, PI - 0.0000001, -PI, PI},
        {2 * PI2 + 1, 3 * PI2 + 1, 1, 1 + PI2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.a1 << " " << k.a2);
        ExpectAngles(CArc(CPt2D(0, 0), 1, k.a1, k.a2), k.e1, k.e2);
    }
    CArc raw;
    raw.SetStAngle(9);
    EXPECT_DOUBLE_EQ(raw.GetStAngle().toD(), 9);
}

TEST(Arc, TypeBoundsAndPointTests)
{
    EXPECT_EQ(CArc(CPt2D(0, 0), 1, 0, PI + 0.0005).GetArcType(), 1);
    EXPECT_EQ(CArc(CPt2D(0, 0), 1, 0, PI + 0.002).GetArcType(), 0);

    const CRt2D r1 = CArc(CPt2D(0, 0), 1, 2, 7).GetRt2D();
    EXPECT_NEAR(r1.left.toD(), -1, 1e-12);
    EXPECT_NEAR(r1.bottom.toD(), -1, 1e-12);
    EXPECT_NEAR(r1.right.toD(), 1, 1e-12);
    EXPECT_NEAR(r1.top.toD(), std::sin(2.0), 1e-12);
    const CRt2D r2 = CArc(CPt2D(0, 0), 1, 0.1, 1.0).GetRt2D();
    EXPECT_NEAR(r2.left.toD(), std::cos(1.0), 1e-12);
    EXPECT_NEAR(r2.bottom.toD(), std::sin(0.1), 1e-12);
    EXPECT_NEAR(r2.right.toD(), std::cos(0.1), 1e-12);
    EXPECT_NEAR(r2.top.toD(), std::sin(1.0), 1e-12);
    const CRt2D full = CArc(CPt2D(5, 5), 2, 0.3, 0.3 + PI2).GetRt2D();
    EXPECT_NEAR(full.left.toD(), 3, 1e-9);
    EXPECT_NEAR(full.top.toD(), 7, 1e-9);

    const CArc a(CPt2D(0, 0), 1, 2, 4);
    EXPECT_EQ(a.IsPtOnSeq(CPt2D(std::cos(3.5), std::sin(3.5)), false), 1);
    EXPECT_EQ(a.IsPtOnSeq(CPt2D(std::cos(4.0), std::sin(4.0)), false), 0);
    EXPECT_EQ(a.IsPtOnSeq(CPt2D(std::cos(4.0), std::sin(4.0)), true), 1);
    EXPECT_EQ(a.IsPtOnSeq(CPt2D(std::cos(1.9), std::sin(1.9)), true), 0);
    EXPECT_EQ(a.IsPtOnSeq(CPt2D(1.1 * std::cos(3.0), 1.1 * std::sin(3.0)), true), 0);
    EXPECT_EQ(CArc(CPt2D(0, 0), 1, 0, PI2).IsPtOnSeq(CPt2D(0, -1), false), 1);
}

TEST(Arc, MovesKeepTheArcCounterClockwise)
{
    CArc a(CPt2D(2, 0), 1, 0, PI / 2);
    a.Rotate(0, 0, PI / 2);
    EXPECT_NEAR(a.Center().x.toD(), 0, 1e-9);
    EXPECT_NEAR(a.Center().y.toD(), 2, 1e-9);
    ExpectAngles(a, PI / 2, PI);

    CArc m(CPt2D(0, 0), 1, 0, PI / 2);
    m.Mirror(0, 0, 0, 1); // in the y axis: the quarter moves to the second quadrant
    ExpectAngles(m, PI / 2, PI);
    CArc p(CPt2D(1, 1), 1, 0, PI / 2);
    p.Mirror(0, 0);
    ExpectAngles(p, -PI, -PI / 2);

    CMx3 flip;
    flip.SetScale(1, -1);
    CArc f(CPt2D(0, 0), 2, 0, PI / 2);
    f.Transfer(flip);
    ExpectAngles(f, -PI / 2, 0);
    EXPECT_NEAR(f.GetRadius().toD(), 2, 1e-12);

    // A rotation keeps radii; a whole turn survives every move.
    CMx3 rot;
    rot.SetRotate(0.8);
    CArc w(CPt2D(3, 1), 2, 0, PI2);
    w.Transfer(rot);
    EXPECT_NEAR(w.GetRadius().toD(), 2, 1e-12);
    EXPECT_NEAR((w.GetEdAngle() - w.GetStAngle()).toD(), PI2, 1e-9);
    w.Mirror(0, 0, 1, 3);
    EXPECT_NEAR((w.GetEdAngle() - w.GetStAngle()).toD(), PI2, 1e-9);
    CCircle c(CPt2D(1, 0), 3);
    c.Transfer(rot);
    EXPECT_NEAR(c.GetRadius().toD(), 3, 1e-12);
}

TEST(Arc, IntegralsMatchQuadrature)
{
    const struct {
        double cx, cy, r, a1, a2;
    } cases[] = {{1.5, 2.5, 3, 0.3, 2.2},
                 {-4, 1, 2, -3, 1.5},
                 {0, 0, 5, 2, 5},
                 {7, -3, 1.25, -0.5, -0.5 + PI2},
                 {2, 3, 4, 2.9, 3.4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.cx << " " << k.cy << " " << k.r << " " << k.a1);
        const CArc a(CPt2D(k.cx, k.cy), k.r, k.a1, k.a2);
        const double t1 = a.GetStAngle().toD(), t2 = a.GetEdAngle().toD();
        auto x = [&](double t) { return k.cx + k.r * std::cos(t); };
        auto y = [&](double t) { return k.cy + k.r * std::sin(t); };
        auto dx = [&](double t) { return -k.r * std::sin(t); };
        auto dy = [&](double t) { return k.r * std::cos(t); };
        const double area = Simpson([&](double t) { return -y(t) * dx(t); }, t1, t2);
        const double sx = Simpson([&](double t) { return -y(t) * y(t) / 2 * dx(t); }, t1, t2);
        const double ix = Simpson([&](double t) { return -std::pow(y(t), 3) / 3 * dx(t); }, t1, t2);
        const double sy = Simpson([&](double t) { return x(t) * x(t) / 2 * dy(t); }, t1, t2);
        const double iy = Simpson([&](double t) { return std::pow(x(t), 3) / 3 * dy(t); }, t1, t2);
        const double ixy = Simpson([&](double t) { return x(t) * y(t) * y(t) / 2 * dx(t); }, t1, t2);
        EXPECT_NEAR(a.GetAreaX().toD(), area, 1e-8);
        EXPECT_NEAR(a.GetSx().toD(), sx, 1e-8);
        EXPECT_NEAR(a.GetIx().toD(), ix, 1e-7);
        EXPECT_NEAR(a.GetSy().toD(), sy, 1e-8);
        EXPECT_NEAR(a.GetIy().toD(), iy, 1e-7);
        EXPECT_NEAR(a.GetIxy().toD(), ixy, 1e-7);
    }
    EXPECT_NEAR(CArc(CPt2D(1.5, 2.5), 3, 0.3, 2.2).GetIxy().toD(), -114.09, 0.01);
}

TEST(Circle, MeasuresAndMoves)
{
    const CCircle c(CPt2D(1, 2), 3);
    EXPECT_NEAR(c.GetPerimeter().toD(), 6 * PI, 1e-12);
    EXPECT_NEAR(c.GetMinDist(CPt2D(1, 7)).toD(), 2, 1e-12);
    EXPECT_NEAR(c.GetMinDist(CLine(CPt2D(-10, 0), CPt2D(10, 0))).toD(), 1, 1e-12);
    const CRt2D r = c.GetRt2D();
    EXPECT_DOUBLE_EQ(r.left.toD(), -2);
    EXPECT_DOUBLE_EQ(r.top.toD(), 5);
    EXPECT_DOUBLE_EQ(c.Parallel(2).GetRadius().toD(), 5);
    CCircle d(c);
    d.ReSizeX(2, CPt2D(0, 0));
    EXPECT_DOUBLE_EQ(d.Center().x.toD(), 2);
    EXPECT_DOUBLE_EQ(d.GetRadius().toD(), 6);
    EXPECT_TRUE(CCircle(CPt2D(0, 0), 1) < CCircle(CPt2D(0, 0), 2));
    EXPECT_TRUE(CCircle(CPt2D(0, 0), 1) == CCircle(CPt2D(0.0005, 0), 1.0005));
}
