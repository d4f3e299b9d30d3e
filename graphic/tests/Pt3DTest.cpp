// Space points and vectors, and the scalar helpers on CReal.
#include "Mx3.h"
#include "Mx4.h"
#include "Pt2D.h"
#include "Pt3D.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Pt3D, ToleranceAndOrderWithZLeading)
{
    EXPECT_TRUE(CPt3D(1, 2, 3.0004) == CPt3D(1, 2, 3));
    EXPECT_FALSE(CPt3D(1, 2, 3.002) == CPt3D(1, 2, 3));
    EXPECT_TRUE(CPt3D(5, 5, 0) < CPt3D(0, 0, 1));
    EXPECT_FALSE(CPt3D(0, 0, 1) < CPt3D(5, 5, 0));
    EXPECT_TRUE(CPt3D(0, 1, 0) < CPt3D(1, 0, 0));
    EXPECT_FALSE(CPt3D(1, 0.0005, 0) < CPt3D(1, 0.0009, 0));
    EXPECT_TRUE(CPt3D(1, 1, 0) < CPt3D(1, 2, 0));
    EXPECT_FALSE(CPt3D(1, 2, 3) < CPt3D(1, 2, 3.0005));
}

TEST(Pt3D, ArithmeticKeepsTheLeftType)
{
    const CPt3D p(1, 2, 3);
    const CVec3D v(10, 20, 30);
    const CPt3D s = p + v;
    EXPECT_TRUE(s == CPt3D(11, 22, 33));
    const CVec3D d = v - p;
    EXPECT_TRUE(d == CVec3D(9, 18, 27));
    EXPECT_TRUE(-v == CVec3D(-10, -20, -30));

    CVec3D q(2, 4, 6);
    q /= 0.0001;
    EXPECT_TRUE(q == CVec3D(2, 4, 6));
    const CVec3D big = CVec3D(2, 4, 6) / 0.0001;
    EXPECT_NEAR(big.x.toD(), 20000, 1e-9);
    EXPECT_NEAR(big.z.toD(), 60000, 1e-9);
}

TEST(Pt3D, VectorProductsAndNormalisation)
{
    const CVec3D ex(1, 0, 0), ey(0, 1, 0);
    EXPECT_TRUE((ex & ey) == CVec3D(0, 0, 1));
    EXPECT_NEAR((ex * ey).toD(), 0.0, 1e-15);
    EXPECT_NEAR(ex.GetSinAngle(ey).toD(), 1.0, 1e-15);
    EXPECT_NEAR(ex.GetAngle(ey).toD(), M_PI / 2, 1e-12);
    // Parallel and opposite vectors whose cosine rounds past ±1.
    EXPECT_DOUBLE_EQ(CVec3D(0.1, 0.7, 0.3).GetAngle(CVec3D(0.3, 2.1, 0.9)).toD(), 0.0);
    EXPECT_NEAR(CVec3D(0.1, 0.7, 0.3).GetAngle(CVec3D(-0.3, -2.1, -0.9)).toD(), M_PI, 1e-12);
    CVec3D c(ex);
    c &= ey;
    EXPECT_TRUE(c == CVec3D(0, 0, 1));

    const struct {
        CVec3D in, out;
    } cases[] = {{CVec3D(0, 0, 0), CVec3D(0, 0, 0)},
                 {CVec3D(0, 0.0005, 0), CVec3D(0, 0.0005, 0)},
                 {CVec3D(3, 4, 0), CVec3D(0.6, 0.8, 0)}};
    for (const auto& k : cases) {
        CVec3D v = k.in;
        v.Normalize();
        EXPECT_NEAR(v.x.toD(), k.out.x.toD(), 1e-12);
        EXPECT_NEAR(v.y.toD(), k.out.y.toD(), 1e-12);
        EXPECT_NEAR(v.z.toD(), k.out.z.toD(), 1e-12);
    }
}

TEST(Pt3D, ConversionsAndPlaneProjections)
{
    EXPECT_EQ(CPt3D(2.5, -2.7, 9).toPt(), CPoint(3, -2));
    const CPt3D p(1, 2, 3);
    EXPECT_TRUE(p.GetZX() == CPt2D(3, 1));
    EXPECT_TRUE(p.GetYZ() == CPt2D(2, 3));
    EXPECT_TRUE(p.toPt2D() == CPt2D(1, 2));
    CPt3D q(p);
    EXPECT_TRUE(q.chgZX() == CPt3D(3, 2, 1));
    EXPECT_TRUE(CPt3D(CPt2D(4, 5)) == CPt3D(4, 5, 0));
    EXPECT_TRUE(CPt3D(1, 1, 1).GetPt3D(10, CVec3D(0, 0, 5)) == CPt3D(1, 1, 11));
}

TEST(Pt3D, MatricesMapRowVectors)
{
    CMx3 m;
    m(2, 0) = 5;
    m(2, 1) = 7;
    m(2, 2) = 1;
    // A 3x3 map has no translation for a space point: z takes the third row.
    EXPECT_TRUE(CPt3D(1, 1, 2) * m == CPt3D(11, 15, 2));
    CMx4 t;
    t.SetMove(1, 2, 3);
    EXPECT_TRUE(CPt3D(1, 1, 1) * t == CPt3D(2, 3, 4));
    CMx4 rz;
    rz.SetZRotate(M_PI / 2);
    EXPECT_TRUE(CPt3D(1, 0, 0) * rz == CPt3D(0, 1, 0));
    CMx4 rx;
    rx.SetXRotate(M_PI / 2);
    EXPECT_TRUE(CPt3D(0, 1, 0) * rx == CPt3D(0, 0, 1));
    CMx4 ry;
    ry.SetYRotate(M_PI / 2);
    EXPECT_TRUE(CPt3D(0, 0, 1) * ry == CPt3D(1, 0, 0));
}

TEST(RealHelpers, ConstantsAndFunctions)
{
    EXPECT_DOUBLE_EQ(PI, 3.1415926535897);
    EXPECT_DOUBLE_EQ(PI2, 6.2831853071794);
    EXPECT_DOUBLE_EQ(DEG_PER_RAD, 57.29577951308402);
    EXPECT_DOUBLE_EQ(RealAtan2(1, 0).toD(), M_PI / 2);
    EXPECT_DOUBLE_EQ(RealAtan2(0, -1).toD(), M_PI);
    EXPECT_DOUBLE_EQ(RealFabs(-2).toD(), 2);
    EXPECT_TRUE(std::isnan(RealSqrt(-1).toD()));
    const double before = CReal::GetPrecision();
    {
        CPrecisionScope scope(1e-6);
        EXPECT_DOUBLE_EQ(CReal::GetPrecision(), 1e-6);
        EXPECT_DOUBLE_EQ(scope.Outer(), before);
    }
    EXPECT_DOUBLE_EQ(CReal::GetPrecision(), before);
}
