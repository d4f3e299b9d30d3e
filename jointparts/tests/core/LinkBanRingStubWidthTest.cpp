// The widest stub a pipe column's ring allows: the larger of 1.4·C + 0.7·D
// and B1 + 100, kept in single precision.
#include <gtest/gtest.h>

#include "LinkBanRing.h"

TEST(LinkBanRingStubWidth, LargerOfRingAndFlangeTerms)
{
    const struct {
        double C, D, B1;
        float W;
    } cases[] = {{100, 300, 200, 350.0f}, {100, 300, 300, 400.0f}, {0, 0, 0, 100.0f},
                 {100, 0, 0, 140.0f},     {50, 0, 0, 100.0f},      {12.5, 377, 180, 281.4f}};
    for (const auto& c : cases)
        EXPECT_EQ(CLinkBanRing::StubWidthLimit(c.C, c.D, c.B1), c.W) << c.C << " " << c.D << " " << c.B1;
}
