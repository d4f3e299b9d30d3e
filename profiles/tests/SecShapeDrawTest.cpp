#include "SecShapeDraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SecOutline.h"

// A square of side s with its corners rounded by r has the area
// s^2 - 4 r^2 (1 - pi/4); rounded by s/2 it is the circle, whose first piece
// is an arc (the edge between the first two corners is all taken up).
TEST(SecShapeDraw, RoundedPolygonAgainstClosedForms)
{
    const double s = 10;
    for (double r : {0.0, 2.0, 5.0}) {
        CPolyLine poly;
        SecRoundedPolygon(poly,
                          {{CPt2D(0.0, 0.0), r, 0}, {CPt2D(s, 0.0), r, 0}, {CPt2D(s, s), r, 0}, {CPt2D(0.0, s), r, 0}});
        EXPECT_TRUE(poly.IsClosed()) << r;
        EXPECT_EQ(sectest::ArcCount(poly), r > 0 ? 4 : 0) << r;
        EXPECT_NEAR(poly.GetArea().toD(), s * s - 4 * r * r * (1 - M_PI / 4), 1e-9) << r;
    }
    // A notch: the concave corner takes its own radius, turning clockwise,
    // and adds the corner piece the convex ones take off.
    CPolyLine notch;
    SecRoundedPolygon(notch, {{CPt2D(0.0, 0.0), 0, 0},
                              {CPt2D(s, 0.0), 0, 0},
                              {CPt2D(s, s), 0, 0},
                              {CPt2D(s / 2, s), 0, 0},
                              {CPt2D(s / 2, s / 2), 0, 1.0},
                              {CPt2D(0.0, s / 2), 0, 0}});
    EXPECT_EQ(sectest::ArcCount(notch), 1);
    EXPECT_NEAR(notch.GetArea().toD(), 0.75 * s * s + (1 - M_PI / 4), 1e-9);
}
