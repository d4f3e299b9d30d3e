// The wind pressure's height variation coefficient against the load code's
// table.
#include <gtest/gtest.h>

#include "WindHeight.h"

// GB 50009-2001 table 7.2.1 above 10 m; below it the 10 m value, as CECS
// 102:2002 A.0.1 takes it: terrain A 1.38 where the load code's table gives
// 1.17 at 5 m and 1.296 at 8 m.
TEST(WindLoad, HeightCoefficientFromTheLoadCode)
{
    struct SCase {
        float ref, end;
        int32_t roughness;
        float muZ;
    } cases[] = {
        {0, 10, 1, 1.00f}, {0, 15, 1, 1.14f},  {0, 12.5f, 1, 1.07f}, {0, 10, 0, 1.38f}, {5, 5, 1, 1.00f},
        {0, 3, 3, 0.62f},  {0, 500, 2, 3.12f}, {0, 5, 0, 1.38f},     {0, 8, 0, 1.38f},  {2, 9, 0, 1.38f},
        {0, 0, 0, 1.38f},  {0, 15, 0, 1.52f},  {3, 18, 0, 1.52f},    {0, 5, 2, 0.74f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ref << " " << c.end << " " << c.roughness);
        float muZ = 0;
        ASSERT_TRUE(HeightCoef(c.ref, c.end, c.roughness, muZ));
        EXPECT_NEAR(muZ, c.muZ, 0.0005);
    }
    float muZ = 0;
    EXPECT_FALSE(HeightCoef(0, 10, 4, muZ)) << "no fifth terrain class";
}
