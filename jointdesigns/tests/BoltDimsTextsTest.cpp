// Dimension texts that stand side by side on one line read as one number in
// CAD ("35 35" as "3535"): in every joint kind's drawing, read by ezdxf in
// one run with the dimensions exploded as CAD shows them, no two texts of
// the dimension layer on one line lie closer than half a text height along
// their reading direction, and every drawing audits clean.
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingTexts.h"
#include "JointDrawingFiles.h"
#include "LinkTestSupport.h"

namespace {

// The extent of a text's box along the unit direction (dx, dy).
void BoltDimsSpan(const structtest::SDxfText& t, double dx, double dy, double& lo, double& hi)
{
    lo = 1e300;
    hi = -1e300;
    for (const auto& p : t.Box()) {
        const double s = p[0] * dx + p[1] * dy;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
}

// The pairs of dimension texts that read as one, one a line: both read the
// same way, their boxes share a line across that direction, and the gap
// between them along it is under half the smaller height.
std::string BoltDimsRunTogether(const std::vector<structtest::SDxfText>& texts)
{
    std::vector<const structtest::SDxfText*> dims;
    for (const structtest::SDxfText& t : texts)
        if (t.layer == "Dim" && t.text.find_first_not_of(' ') != std::string::npos)
            dims.push_back(&t);
    std::ostringstream f;
    for (size_t i = 0; i < dims.size(); ++i)
        for (size_t j = i + 1; j < dims.size(); ++j) {
            const structtest::SDxfText &a = *dims[i], &b = *dims[j];
            const double turn = std::fmod(std::fabs(a.rotation - b.rotation), 180.0);
            if (std::min(turn, 180.0 - turn) > 1.0)
                continue;
            const double r = a.rotation * M_PI / 180.0, dx = std::cos(r), dy = std::sin(r);
            double aLo, aHi, bLo, bHi, aUp, aTop, bUp, bTop;
            BoltDimsSpan(a, -dy, dx, aUp, aTop);
            BoltDimsSpan(b, -dy, dx, bUp, bTop);
            // On one line: their boxes overlap across the reading direction
            // by more than a sliver.
            const double h = std::min(a.height, b.height);
            if (std::min(aTop, bTop) - std::max(aUp, bUp) <= 0.05 * h)
                continue;
            BoltDimsSpan(a, dx, dy, aLo, aHi);
            BoltDimsSpan(b, dx, dy, bLo, bHi);
            const double gap = std::max(bLo - aHi, aLo - bHi);
            if (gap < 0.5 * h)
                f << "\"" << a.text << "\" at " << a.x << "," << a.y << " and \"" << b.text << "\" at " << b.x << ","
                  << b.y << " " << gap << " apart\n";
        }
    return f.str();
}

} // namespace

TEST_F(LinkTest, NoTwoDimensionTextsOfAJointDrawingReadAsOne)
{
    const std::vector<const char*>& keys = EveryDrawnJoint().keys;
    ASSERT_EQ(EveryDrawnJoint().paths.size(), keys.size());
    const std::vector<structtest::SDxfTexts>& read = EveryDrawnJointTexts();
    ASSERT_EQ(read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(read[i].errors, 0);
        EXPECT_TRUE(std::any_of(read[i].texts.begin(), read[i].texts.end(),
                                [](const structtest::SDxfText& t) { return t.layer == "Dim"; }));
        EXPECT_EQ(BoltDimsRunTogether(read[i].texts), "");
    }
}
