#include "SecHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SecData.h"

TEST(SecHelpers, FlangeArcsOfParallelFlanges)
{
    CReal tx, ty;
    CPt2D c = GetRootArcCenter(8.0, 90.0, 0.0, 13.0, tx, ty);
    EXPECT_NEAR(c.x.toD(), 13.0, 1e-12);
    EXPECT_NEAR(c.y.toD(), 21.0, 1e-12);
    EXPECT_NEAR(tx.toD(), 13.0, 1e-12);
    EXPECT_NEAR(ty.toD(), 21.0, 1e-12);

    c = GetTipArcCenter(8.0, 90.0, 0.0, 3.0, tx, ty);
    EXPECT_NEAR(c.x.toD(), 3.0, 1e-12);
    EXPECT_NEAR(c.y.toD(), 5.0, 1e-12);
    EXPECT_NEAR(tx.toD(), 3.0, 1e-12);
    EXPECT_NEAR(ty.toD(), 5.0, 1e-12);

    // A rounding larger than the flange is thick runs through the corner.
    c = GetTipArcCenter(4.0, 90.0, 0.0, 10.0, tx, ty);
    EXPECT_NEAR(c.x.toD(), std::sqrt(2.0 * 10.0 * 4.0 - 16.0), 1e-12);
    EXPECT_NEAR(c.y.toD(), -6.0, 1e-12);
    EXPECT_NEAR(tx.toD(), c.x.toD(), 1e-12);
    EXPECT_EQ(ty.toD(), 0.0);
}

TEST(SecHelpers, FlangeArcsOfASlopedFlange)
{
    // Bottom flange of the I outline example: Tf 10, outstand 87, slope 0.1.
    CReal tx, ty;
    GetRootArcCenter(10.0, 87.0, 0.1, 13.0, tx, ty);
    EXPECT_NEAR(ty.toD(), 26.1148, 1e-4);
    EXPECT_NEAR(tx.toD(), 13.0 - 1.3 / std::sqrt(1.01), 1e-12);
    GetTipArcCenter(10.0, 87.0, 0.1, 3.0, tx, ty);
    EXPECT_NEAR(ty.toD(), 2.935, 1e-3);
    EXPECT_NEAR(180.0 - tx.toD(), 177.2985, 1e-4);
}

TEST(SecHelpers, AngleTorsion)
{
    const double t = 6.0, L = 100.0;
    // Equal thicknesses: leg 2 is the thick leg, leg 1 loses its thickness.
    const double a = L, b = t, c = L - t, d = t;
    const double k1 = a * b * b * b * (1.0 / 3.0 - 0.21 * (b / a) * (1.0 - std::pow(b, 4) / (12.0 * std::pow(a, 4))));
    const double k2 = c * d * d * d * (1.0 / 3.0 - 0.105 * (d / c) * (1.0 - std::pow(d, 4) / (192.0 * std::pow(c, 4))));
    const double D = 2.0 * (2.0 * t - std::sqrt(2.0) * t);
    EXPECT_NEAR(GetAngleIt(L, L, t, t, 0.0).toD(), k1 + k2 + 0.07 * std::pow(D, 4), 1e-9);
    EXPECT_GT(D, 0.0);
    // A thick leg of at least twice the other plus the fillet: no junction.
    const double a2 = 80.0, b2 = 30.0, c2 = 60.0 - 30.0, d2 = 5.0;
    const double j1 =
        a2 * std::pow(b2, 3) * (1.0 / 3.0 - 0.21 * (b2 / a2) * (1.0 - std::pow(b2, 4) / (12.0 * std::pow(a2, 4))));
    const double j2 =
        c2 * std::pow(d2, 3) * (1.0 / 3.0 - 0.105 * (d2 / c2) * (1.0 - std::pow(d2, 4) / (192.0 * std::pow(c2, 4))));
    EXPECT_NEAR(GetAngleIt(80.0, 60.0, 30.0, 5.0, 2.0).toD(), j1 + j2, 1e-9);
}

TEST(SecHelpers, LengthFactorAndTableValues)
{
    EXPECT_EQ(GetLengthFactor(0).toD(), 1.0);
    EXPECT_EQ(GetLengthFactor(2).toD(), 1.0);
    EXPECT_EQ(GetLengthFactor(1).toD(), 25.4);
    EXPECT_NEAR(SecTableValue(SEC_A, 55.57).toD(), 5557.0, 1e-9);
    EXPECT_NEAR(SecTableValue(SEC_IX, 13819.0).toD(), 138190000.0, 1e-6);
    EXPECT_NEAR(SecTableValue(SEC_SURFACE, 1.5).toD(), 1500.0, 1e-12);
    EXPECT_NEAR(SecTableValue(SEC_A, 1.0, 1).toD(), 254.0 * 254.0, 1e-9);
}
