// Area properties summed from outline integrals of segments and arcs against
// closed forms of textbook shapes, and their behaviour under reversal,
// translation and rotation.
#include "Arc.h"
#include "Line.h"
#include "Mx3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

struct Props {
    double A = 0, Sx = 0, Sy = 0, Ix = 0, Iy = 0, Ixy = 0;
};

// One piece of an outline: a segment, or an arc run forwards or backwards.
struct Piece {
    bool isArc = false;
    CLine line;
    CArc arc;
    double sign = 1.0;
};

Piece Seg(double x1, double y1, double x2, double y2)
{
    Piece p;
    p.line = CLine(CPt2D(x1, y1), CPt2D(x2, y2));
    return p;
}

Piece ArcP(double cx, double cy, double r, double a1, double a2, double sign = 1.0)
{
    Piece p;
    p.isArc = true;
    p.arc = CArc(CPt2D(cx, cy), r, a1, a2);
    p.sign = sign;
    return p;
}

Props Sum(const std::vector<Piece>& outline)
{
    Props s;
    for (const Piece& p : outline) {
        if (p.isArc) {
            s.A += p.sign * p.arc.GetAreaX().toD();
            s.Sx += p.sign * p.arc.GetSx().toD();
            s.Sy += p.sign * p.arc.GetSy().toD();
            s.Ix += p.sign * p.arc.GetIx().toD();
            s.Iy += p.sign * p.arc.GetIy().toD();
            s.Ixy += p.sign * p.arc.GetIxy().toD();
        } else {
            s.A += p.line.GetAreaX().toD();
            s.Sx += p.line.GetSx().toD();
            s.Sy += p.line.GetSy().toD();
            s.Ix += p.line.GetIx().toD();
            s.Iy += p.line.GetIy().toD();
            s.Ixy += p.line.GetIxy().toD();
        }
    }
    return s;
}

std::vector<Piece> Polygon(const std::vector<CPt2D>& v)
{
    std::vector<Piece> out;
    for (size_t i = 0; i < v.size(); ++i) {
        const CPt2D& a = v[i];
        const CPt2D& b = v[(i + 1) % v.size()];
        out.push_back(Seg(a.x.toD(), a.y.toD(), b.x.toD(), b.y.toD()));
    }
    return out;
}

// Expected values are ∫∫ over the region; the outline sums give −∫∫xy dA.
void ExpectProps(const Props& got, double A, double Sx, double Sy, double Ix, double Iy, double intXY,
                 double rel = 1e-10)
{
    const double scale = std::max({1.0, std::fabs(Ix), std::fabs(Iy)});
    EXPECT_NEAR(got.A, A, rel * std::max(1.0, std::fabs(A)));
    EXPECT_NEAR(got.Sx, Sx, rel * scale);
    EXPECT_NEAR(got.Sy, Sy, rel * scale);
    EXPECT_NEAR(got.Ix, Ix, rel * scale);
    EXPECT_NEAR(got.Iy, Iy, rel * scale);
    EXPECT_NEAR(got.Ixy, -intXY, rel * scale);
}

// Centroidal second moments and product (∫∫xy dA about the centroid).
struct Central {
    double A, xc, yc, Ixc, Iyc, Ixyc;
};

Central ToCentral(const Props& p)
{
    Central c;
    c.A = p.A;
    c.xc = p.Sy / p.A;
    c.yc = p.Sx / p.A;
    c.Ixc = p.Ix - p.A * c.yc * c.yc;
    c.Iyc = p.Iy - p.A * c.xc * c.xc;
    c.Ixyc = -p.Ixy - p.A * c.xc * c.yc;
    return c;
}

} // namespace

TEST(Outline, SquareOfTheReferenceExample)
{
    const Props s = Sum(Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    ExpectProps(s, 100, 500, 500, 10000.0 / 3, 10000.0 / 3, 2500);
}

TEST(Outline, RectangleAboutItsBaseAndItsCentroid)
{
    const double b = 30, h = 70;
    ExpectProps(Sum(Polygon({{0, 0}, {b, 0}, {b, h}, {0, h}})), b * h, b * h * h / 2, h * b * b / 2, b * h * h * h / 3,
                h * b * b * b / 3, b * b * h * h / 4);
    ExpectProps(Sum(Polygon({{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}})), b * h, 0, 0,
                b * h * h * h / 12, h * b * b * b / 12, 0);
}

TEST(Outline, RightTriangle)
{
    const double b = 12, h = 9;
    ExpectProps(Sum(Polygon({{0, 0}, {b, 0}, {0, h}})), b * h / 2, b * h * h / 6, b * b * h / 6, b * h * h * h / 12,
                h * b * b * b / 12, b * b * h * h / 24);
}

TEST(Outline, CircleFromArcsAndWholeTurnMatchesCircle)
{
    const double r = 4, cx = 3, cy = -2;
    const double A = kPi * r * r;
    const double Ix = kPi * r * r * r * r / 4 + A * cy * cy;
    const double Iy = kPi * r * r * r * r / 4 + A * cx * cx;
    // Two half arcs, and one arc of a whole turn from several start angles.
    ExpectProps(Sum({ArcP(cx, cy, r, 0, PI), ArcP(cx, cy, r, PI, PI2)}), A, A * cy, A * cx, Ix, Iy, A * cx * cy, 1e-9);
    for (double a1 : {0.0, -PI, 1.0, 2.5}) {
        SCOPED_TRACE(a1);
        ExpectProps(Sum({ArcP(cx, cy, r, a1, a1 + PI2)}), A, A * cy, A * cx, Ix, Iy, A * cx * cy, 1e-9);
    }
    // The whole turn from -PI to just short of PI is the circle, not an empty arc.
    const Props near = Sum({ArcP(cx, cy, r, -PI, PI - 0.0000001)});
    EXPECT_NEAR(near.A, A, 1e-6);

    const CCircle c(CPt2D(cx, cy), r);
    EXPECT_NEAR(c.GetArea().toD(), A, 1e-9);
    EXPECT_NEAR(c.GetSx().toD(), A * cy, 1e-9);
    EXPECT_NEAR(c.GetSy().toD(), A * cx, 1e-9);
    EXPECT_NEAR(c.GetIx().toD(), Ix, 1e-8);
    EXPECT_NEAR(c.GetIy().toD(), Iy, 1e-8);
    // The circle's product moment has the sign of the outline sum.
    EXPECT_NEAR(c.GetIxy().toD(), -A * cx * cy, 1e-8);
    EXPECT_NEAR(CCircle(CPt2D(-5, 5), 1).GetIxy().toD(), 25 * PI, 1e-9);
}

TEST(Outline, HalfAndQuarterDiscs)
{
    const double r = 2;
    // Half disc over the x axis: arc 0..PI, then back along the diameter.
    ExpectProps(Sum({ArcP(0, 0, r, 0, PI), Seg(-r, 0, r, 0)}), kPi * r * r / 2, 2 * r * r * r / 3, 0,
                kPi * r * r * r * r / 8, kPi * r * r * r * r / 8, 0, 1e-9);
    EXPECT_NEAR(Sum({ArcP(0, 0, r, 0, PI), Seg(-r, 0, r, 0)}).Sx, 16.0 / 3, 1e-9);

    const double R = 5;
    ExpectProps(Sum({Seg(0, 0, R, 0), ArcP(0, 0, R, 0, PI / 2), Seg(0, R, 0, 0)}), kPi * R * R / 4, R * R * R / 3,
                R * R * R / 3, kPi * R * R * R * R / 16, kPi * R * R * R * R / 16, R * R * R * R / 8, 1e-9);
    // The quarter in the third quadrant crosses the start of the angle range.
    ExpectProps(Sum({Seg(0, 0, -R, 0), ArcP(0, 0, R, PI, 1.5 * PI), Seg(0, -R, 0, 0)}), kPi * R * R / 4, -R * R * R / 3,
                -R * R * R / 3, kPi * R * R * R * R / 16, kPi * R * R * R * R / 16, R * R * R * R / 8, 1e-9);
}

TEST(Outline, AnnuliFromSegmentsAndArcs)
{
    const double ro = 10, ri = 6;
    // Half annulus: inner arc run backwards.
    ExpectProps(Sum({Seg(ri, 0, ro, 0), ArcP(0, 0, ro, 0, PI), Seg(-ro, 0, -ri, 0), ArcP(0, 0, ri, 0, PI, -1.0)}),
                kPi * (ro * ro - ri * ri) / 2, 2 * (ro * ro * ro - ri * ri * ri) / 3, 0,
                kPi * (ro * ro * ro * ro - ri * ri * ri * ri) / 8, kPi * (ro * ro * ro * ro - ri * ri * ri * ri) / 8, 0,
                1e-9);
    // Whole annulus off the origin as a keyhole outline: outer turn, cut in,
    // inner turn backwards, cut out.
    const double cx = 20, cy = 15;
    const double A = kPi * (ro * ro - ri * ri);
    const double I0 = kPi * (ro * ro * ro * ro - ri * ri * ri * ri) / 4;
    ExpectProps(Sum({ArcP(cx, cy, ro, 0, PI2), Seg(cx + ro, cy, cx + ri, cy), ArcP(cx, cy, ri, 0, PI2, -1.0),
                     Seg(cx + ri, cy, cx + ro, cy)}),
                A, A * cy, A * cx, I0 + A * cy * cy, I0 + A * cx * cx, A * cx * cy, 1e-9);
}

TEST(Outline, ReversingNegatesEveryIntegral)
{
    const std::vector<CPt2D> v = {{1, 2}, {7, 1.5}, {9, 6}, {3, 8.25}, {0.5, 5}};
    std::vector<CPt2D> rv(v.rbegin(), v.rend());
    const Props f = Sum(Polygon(v)), b = Sum(Polygon(rv));
    EXPECT_NEAR(f.A, -b.A, 1e-9);
    EXPECT_NEAR(f.Sx, -b.Sx, 1e-9);
    EXPECT_NEAR(f.Sy, -b.Sy, 1e-9);
    EXPECT_NEAR(f.Ix, -b.Ix, 1e-9);
    EXPECT_NEAR(f.Iy, -b.Iy, 1e-9);
    EXPECT_NEAR(f.Ixy, -b.Ixy, 1e-9);
    EXPECT_GT(f.A, 0);
    // Piece by piece, including nearly horizontal and nearly vertical pieces.
    const CLine cases[] = {CLine(CPt2D(0, 2), CPt2D(4, 2.0005)), CLine(CPt2D(3, -1), CPt2D(3.0004, 7)),
                           CLine(CPt2D(-2, 5), CPt2D(6, -3))};
    for (const CLine& l : cases) {
        const CLine r(l.GetEdPt(), l.GetStPt());
        EXPECT_DOUBLE_EQ(l.GetAreaX().toD(), -r.GetAreaX().toD());
        EXPECT_DOUBLE_EQ(l.GetSx().toD(), -r.GetSx().toD());
        EXPECT_DOUBLE_EQ(l.GetIx().toD(), -r.GetIx().toD());
        EXPECT_DOUBLE_EQ(l.GetSy().toD(), -r.GetSy().toD());
        EXPECT_DOUBLE_EQ(l.GetIy().toD(), -r.GetIy().toD());
        EXPECT_NEAR(l.GetIxy().toD(), -r.GetIxy().toD(), 1e-12);
    }
}

TEST(Outline, NearlyHorizontalSegmentKeepsItsExactArea)
{
    // The trapezoid under the segment is 4 * 2.00025 = 8.001.
    EXPECT_NEAR(CLine(CPt2D(0, 2), CPt2D(4, 2.0005)).GetAreaX().toD(), -8.001, 1e-12);
    EXPECT_DOUBLE_EQ(CLine(CPt2D(3, 0), CPt2D(3, 9)).GetIxy().toD(), 0.0);
    // A slightly tilted square keeps area and moments exactly.
    const double e = 0.0004;
    const Props s = Sum(Polygon({{0, 0}, {10, e}, {10 - e, 10 + e}, {-e, 10}}));
    EXPECT_NEAR(s.A, 100 + e * e, 1e-9);
}

namespace {

// A plate with a rounded corner: segments and a quarter fillet.
std::vector<Piece> RoundedPlate(const CMx3* m)
{
    const double w = 40, h = 25, r = 8;
    std::vector<Piece> out = {Seg(0, 0, w - r, 0), ArcP(w - r, r, r, -PI / 2, 0), Seg(w, r, w, h), Seg(w, h, 0, h),
                              Seg(0, h, 0, 0)};
    if (m) {
        for (Piece& p : out) {
            if (p.isArc)
                p.arc.Transfer(*m);
            else
                p.line.Transfer(*m);
        }
    }
    return out;
}

} // namespace

TEST(Outline, ParallelAxisTheoremUnderTranslationAndRotation)
{
    const Central base = ToCentral(Sum(RoundedPlate(nullptr)));
    ASSERT_GT(base.A, 0);

    CMx3 move;
    move.SetMove(-130.5, 77.25);
    const Central moved = ToCentral(Sum(RoundedPlate(&move)));
    EXPECT_NEAR(moved.A, base.A, 1e-9);
    EXPECT_NEAR(moved.Ixc, base.Ixc, 1e-6);
    EXPECT_NEAR(moved.Iyc, base.Iyc, 1e-6);
    EXPECT_NEAR(moved.Ixyc, base.Ixyc, 1e-6);
    EXPECT_NEAR(moved.xc, base.xc - 130.5, 1e-9);
    EXPECT_NEAR(moved.yc, base.yc + 77.25, 1e-9);

    for (double th : {0.3, 1.2, 2.6, -2.0}) {
        SCOPED_TRACE(th);
        CMx3 rot, shift;
        rot.SetRotate(th);
        shift.SetMove(55, -20);
        const CMx3 m = rot * shift;
        const Central c = ToCentral(Sum(RoundedPlate(&m)));
        // The centroidal tensor turns with the shape.
        const double c2 = std::cos(2 * th), s2 = std::sin(2 * th);
        const double mean = (base.Ixc + base.Iyc) / 2, half = (base.Ixc - base.Iyc) / 2;
        EXPECT_NEAR(c.A, base.A, 1e-9);
        EXPECT_NEAR(c.Ixc, mean + half * c2 + base.Ixyc * s2, 1e-6);
        EXPECT_NEAR(c.Iyc, mean - half * c2 - base.Ixyc * s2, 1e-6);
        EXPECT_NEAR(c.Ixyc, -half * s2 + base.Ixyc * c2, 1e-6);
        // The centroid is carried by the same transform.
        const CPt2D g = CPt2D(base.xc, base.yc) * m;
        EXPECT_NEAR(c.xc, g.x.toD(), 1e-9);
        EXPECT_NEAR(c.yc, g.y.toD(), 1e-9);
    }
}
