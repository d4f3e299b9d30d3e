// Plane and space transforms and coordinate systems.
#include "Coord.h"
#include "Mx3.h"
#include "Mx4.h"
#include "Pt2D.h"
#include "Rt2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectMappedPt(const CPt2D& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.x.toD(), x, tol);
    EXPECT_NEAR(p.y.toD(), y, tol);
}

} // namespace

TEST(Mx3, RotationMoveAndComposition)
{
    CMx3 r;
    r.SetRotate(M_PI / 2);
    ExpectMappedPt(CPt2D(1, 0) * r, 0, 1);
    CMx3 mv;
    mv.SetMove(5, 7);
    // A * B applies A first.
    ExpectMappedPt(CPt2D(1, 0) * (mv * r), -7, 6);
    EXPECT_TRUE((r ^ 0) == CMx3());
    EXPECT_TRUE((r ^ -3) == CMx3());
    CMx3 r4 = r ^ 4;
    EXPECT_TRUE(r4 == CMx3());
}

TEST(Mx3, TransformReadBack)
{
    CMx3 m;
    m.SetTransform(0, 0, 0, 2, 3);
    ExpectMappedPt(CPt2D(1, 1) * m, 2, 3);
    CReal x, y, a, sx, sy;
    m.GetTransform(x, y, a, sx, sy);
    EXPECT_NEAR(sx.toD(), 2, 1e-12);
    EXPECT_NEAR(sy.toD(), 3, 1e-12);
    EXPECT_NEAR(a.toD(), 0, 1e-12);

    m.SetTransform(0, 0, M_PI / 6, 2, 2);
    EXPECT_NEAR(m(0, 1).toD(), 0.5, 1e-12);
    EXPECT_NEAR(m(0, 0).toD(), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(m.GetScale().first.toD(), 1.8027756, 1e-6);
    EXPECT_NEAR(m.GetScale().second.toD(), 1.8027756, 1e-6);

    CMx3 r;
    r.SetRotate(2 * M_PI / 3);
    EXPECT_NEAR(r.GetRotateAngle().toD(), M_PI / 3, 1e-12);
}

TEST(Mx3, LengthFactorIsTheScaleOfTheTransform)
{
    const struct {
        double angle, scale;
    } cases[] = {{0, 1}, {M_PI / 2, 1}, {0.7, 1}, {M_PI / 4, 2.5}, {-2.0, 0.5}};
    for (const auto& k : cases) {
        CMx3 m;
        m.SetRotate(k.angle);
        CMx3 s;
        s.SetScale(k.scale);
        EXPECT_NEAR((m * s).GetFactor().toD(), k.scale, 1e-12) << k.angle;
    }
    CMx3 mirror;
    mirror.SetScale(-3, 3);
    EXPECT_NEAR(mirror.GetFactor().toD(), 3, 1e-12);
}

TEST(Mx3, InverseAndSingularity)
{
    EXPECT_TRUE(CMx3(0.0).Anti() == CMx3(0.0));
    CMx3 s;
    s.SetScale(2, 4);
    CMx3 inv;
    inv.SetScale(0.5, 0.25);
    EXPECT_TRUE(s.Anti() == inv);
    CMx3 m;
    m.SetTransform(3, -4, 0.6, 1.5, 1.5);
    EXPECT_TRUE(m * m.Anti() == CMx3());
    const double p = CReal::GetPrecision();
    m.Anti();
    EXPECT_DOUBLE_EQ(CReal::GetPrecision(), p);
}

TEST(Mx3, Orientation)
{
    CMx3 m;
    EXPECT_FALSE(m.SetRotate(1).IsMirrored());
    EXPECT_TRUE(m.SetScale(-1, 1).IsMirrored());
    CMx3 swap(0.0);
    swap(0, 1) = 1;
    swap(1, 0) = 1;
    swap(2, 2) = 1;
    EXPECT_TRUE(swap.IsMirrored());
    CMx3 r;
    r.SetRotate(M_PI / 2);
    EXPECT_TRUE((swap * r).IsMirrored());
}

TEST(Mx3, ZoomMatrix)
{
    CMx3 z;
    z.SetZoomMatrix(CRt2D(0.0, 0.0, 200.0, 100.0), CRt2D(10.0, 10.0, 30.0, 20.0));
    EXPECT_NEAR(z(0, 0).toD(), 10, 1e-12);
    ExpectMappedPt(CPt2D(20, 15) * z, 100, 50);
    z.SetZoomMatrix(CRt2D(0.0, 0.0, 200.0, 100.0), CRt2D(10.0, 10.0, 30.0, 10.0));
    EXPECT_TRUE(z == CMx3());
}

TEST(Mx4, EqualityInverseAndView)
{
    CMx4 a, b;
    b[5] = 1.002;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == CMx4());
    CMx4 m;
    m.SetXRotate(0.4);
    CMx4 t;
    t.SetMove(1, 2, 3);
    const CMx4 mt = m * t;
    EXPECT_TRUE(mt * mt.Anti() == CMx4());
    EXPECT_NEAR(CMx4().Det().toD(), 1, 1e-15);

    CMx4 v;
    v.SetVP(CPt3D(0, -10, 0));
    EXPECT_TRUE(CPt3D(1, 0, 5) * v == CPt3D(1, 5, 10));
    v.SetVP(CPt3D(0, 0, 10));
    EXPECT_TRUE(CPt3D(1, 2, 3) * v == CPt3D(-1, 2, 3));
    v.SetVP(CPt3D(0, 0, -10));
    EXPECT_TRUE(v == CMx4());
}

TEST(Coord, AxesAndConversions)
{
    CCoord c;
    EXPECT_TRUE(c.VecConvertToWorld() == CMx3());
    c.SetXY(CVec3D(2, 0, 0), CVec3D(0, 3, 0));
    EXPECT_TRUE(c.GetVecX() == CVec3D(1, 0, 0));
    EXPECT_TRUE(c.GetVecY() == CVec3D(0, 1, 0));
    EXPECT_TRUE(c.GetVecZ() == CVec3D(0, 0, 1));
    c.SetYZ(CVec3D(0, 1, 0), CVec3D(0, 0, 1));
    EXPECT_TRUE(c.GetVecX() == CVec3D(1, 0, 0));

    CCoord local;
    local.SetXY(CVec3D(0, 1, 0), CVec3D(-1, 0, 0));
    local.SetOrg(CPt3D(10, 0, 0));
    // A local point goes to the world through the axes and the origin.
    EXPECT_TRUE(CPt3D(1, 2, 3) * local.PtConvertToWorld() == CPt3D(8, 1, 3));
    EXPECT_TRUE(CVec3D(1, 0, 0) * local.VecConvertTo(CCoord()) == CVec3D(0, 1, 0));
    EXPECT_TRUE(CPt3D(8, 1, 3) * CCoord().PtConvertTo(local) == CPt3D(1, 2, 3));
    CCoord null(true);
    EXPECT_TRUE(null.GetVecX() == CVec3D(0, 0, 0));
}
