// The shared rules of the column bases against the worked cases: uplift,
// area sharing, anchor spacing, the rounding steps and the rib sizes.
#include <cmath>

#include <gtest/gtest.h>

#include "BaseRules.h"

using namespace baserules;

TEST(BaseRules, UpliftIsWindAndBraceAgainstDeadLoad)
{
    // 1.4 × (50 + 30) − 60 = 52 kN, 26 kN on each of two rods.
    EXPECT_NEAR(Uplift(60e3, 50e3, 30e3).toD(), 52e3, 1e-6);
    EXPECT_NEAR(Uplift(60e3, 50e3, 30e3).toD() / 2.0, 26e3, 1e-6);
    // A dead load above the rest leaves a negative uplift.
    EXPECT_LT(Uplift(200e3, 50e3, 30e3).toD(), 0.0);
}

TEST(BaseRules, AxialForceSharedByWeldAreas)
{
    CReal n1, n2;
    ShareByWeldAreas(3000.0, 3000.0, 4000.0, 1000e3, n1, n2);
    EXPECT_NEAR(n1.toD(), 600e3, 1e-6);
    EXPECT_NEAR(n2.toD(), 400e3, 1e-6);
    // No butt-weld area: the web welds carry all of it; no area at all
    // divides by nothing.
    ShareByWeldAreas(0.0, 0.0, 4000.0, 1000e3, n1, n2);
    EXPECT_EQ(n1.toD(), 0.0);
    EXPECT_EQ(n2.toD(), 1000e3);
    ShareByWeldAreas(0.0, 0.0, 0.0, 1000e3, n1, n2);
    EXPECT_TRUE(std::isfinite(n1.toD()) && std::isfinite(n2.toD()));
    EXPECT_EQ(n2.toD(), 1000e3);
}

TEST(BaseRules, AnchorSpacingAndRounding)
{
    EXPECT_EQ(MinAnchorSpacing(24), 200.0);
    EXPECT_EQ(MinAnchorSpacing(48), 240.0);
    struct {
        double L, s, r;
    } spacings[] = {{500, 200, 200}, {455, 200, 205}, {400, 200, 200}, {405, 200, 205}};
    for (const auto& c : spacings)
        EXPECT_EQ(AnchorSpacing(c.L, c.s), c.r) << c.L;
    EXPECT_EQ(RoundUp10(401.0), 410.0);
    EXPECT_EQ(RoundUp10(400.0), 400.0);
    EXPECT_EQ(RoundUp10(400.1), 400.0);
    EXPECT_EQ(Step5(46.9), 230.0);
    EXPECT_EQ(Step5(-1.5), -5.0);
}

TEST(BaseRules, RibHeightHasItsLeastValue)
{
    EXPECT_EQ(RibHeight(230.0), 345.0);
    EXPECT_EQ(RibHeight(180.0), 270.0);
    EXPECT_EQ(RibHeight(130.0), 250.0);
}
