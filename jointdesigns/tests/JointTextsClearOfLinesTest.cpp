// Every joint kind's default drawing as CAD reads it (ezdxf, all kinds in
// one run, blocks and dimensions exploded): no text, mark or dimension
// figure, is crossed by a line, an arc or a circle that is not its own
// leader or dimension, and every dimension reads in the shop's whole
// millimetres (a whole half kept). The texts still crossed are listed
// below with what crosses them; a listed text that comes clear must leave
// the list.
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Graph.h"
#include "JointDrawingFiles.h"
#include "LinkTestSupport.h"
#include "MarkClearance.h"

namespace {

struct SStillCrossed {
    const char* kind;
    const char* text;
    const char* reason;
};

// None is left; one that cannot yet be drawn clear is listed here with
// what crosses it.
const std::vector<SStillCrossed> kStillCrossed;

// The texts of the drawing that some line not their own crosses.
std::set<std::string> CrossedTexts(const structtest::SDxfClearance& r)
{
    std::set<std::string> crossed;
    for (size_t i = 0; i < r.texts.size(); ++i) {
        const structtest::SDxfText& t = r.texts[i];
        if (t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        for (const structtest::SDxfSegment& s : r.segments)
            if (s.owner != r.textOwners[i] && structtest::SegmentCrossesBox(t, s, 0.05 * t.height)) {
                crossed.insert(t.text);
                break;
            }
    }
    return crossed;
}

} // namespace

TEST_F(LinkTest, EveryJointDrawingKeepsItsTextsClearOfItsLines)
{
    const std::vector<const char*>& keys = EveryDrawnJoint().keys;
    const std::vector<std::string>& paths = EveryDrawnJoint().paths;
    ASSERT_EQ(paths.size(), keys.size());
    std::map<std::string, std::set<std::string>> listed;
    for (const SStillCrossed& s : kStillCrossed)
        listed[s.kind].insert(s.text);
    const std::vector<structtest::SDxfClearance> read = structtest::ReadDxfClearanceOf(paths);
    ASSERT_EQ(read.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const structtest::SDxfClearance& r = read[i];
        EXPECT_EQ(r.errors, 0);
        const std::set<std::string> crossed = CrossedTexts(r);
        const std::set<std::string>& known = listed[keys[i]];
        for (const std::string& t : crossed)
            EXPECT_EQ(known.count(t), 1u)
                << "\"" << t << "\" crossed:\n"
                << structtest::TextsCrossed(r, [&t](const structtest::SDxfText& x) { return x.text == t; });
        for (const std::string& t : known)
            EXPECT_EQ(crossed.count(t), 1u) << "\"" << t << "\" stands clear now: take it off the list";
        // Positions go to the shop in whole millimetres (a whole half,
        // a quarter of a 198 flange, stays): no 0.01-mm figure.
        for (const structtest::SDxfText& t : r.texts) {
            if (t.layer != "Dim" || t.text.empty())
                continue;
            char* end = nullptr;
            const double v = std::strtod(t.text.c_str(), &end);
            if (end && *end == '\0') {
                EXPECT_NEAR(2.0 * v, std::round(2.0 * v), 1e-9) << t.text;
            }
        }
    }
}
