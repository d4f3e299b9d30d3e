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

// Why each is still crossed, by what crosses it.
const char* const kBasePlan = "base plan or elevation: a dimension or bar label on the plate's, rods', encasement's "
                              "or bars' lines, or on its neighbour's ticks";
const char* const kLeader = "mark crossed by a neighbouring mark's leader";
const char* const kMember = "mark or dimension over the member's or plate's lines it stands beside";
const char* const kTicks = "short step's text put out beside its chain, on the neighbouring step's tick";

const SStillCrossed kStillCrossed[] = {
    {"Link.BC.HH.SR.DH", "-60X8X96", kMember},
    {"Link.BC.HH.WR.X", "45", kMember},
    {"Link.BC.HH.WR.X", "70", kMember},
    {"Link.Base.H.RN", "170", kBasePlan},
    {"Link.Base.H.RE", "3Ф12@50", kBasePlan},
    {"Link.Base.H.RE", "85", kBasePlan},
    {"Link.Base.X.RE", "3Ф12@50", kBasePlan},
    {"Link.Base.C.RE", "Φ24锚栓", kBasePlan},
    {"Link.Base.C.RE", "3Ф12@50", kBasePlan},
    {"Link.Base.C.RE", "130", kBasePlan},
    {"Link.Base.C.RE", "140", kBasePlan},
    {"Link.Base.H.RP", "50", kBasePlan},
    {"Link.Base.H.RP", "3Ф12@50", kBasePlan},
    {"Link.Base.H.RP", "锚长0", kBasePlan},
    {"Link.Base.H.RP", "85", kBasePlan},
    {"Link.Base.X.RP", "50", kBasePlan},
    {"Link.Base.X.RP", "3Ф12@50", kBasePlan},
    {"Link.Base.X.RP", "锚长0", kBasePlan},
    {"Link.Base.X.RP", "100", kBasePlan},
    {"Link.Base.C.RP", "50", kBasePlan},
    {"Link.Base.C.RP", "Φ24锚栓", kBasePlan},
    {"Link.Base.C.RP", "3Ф12@50", kBasePlan},
    {"Link.Base.C.RP", "锚长0", kBasePlan},
    {"Link.Base.C.RP", "130", kBasePlan},
    {"Link.Base.C.RP", "140", kBasePlan},
    {"Link.Base.C.RP", "201", kBasePlan},
    {"Link.Base.C.RP", "600", kBasePlan},
    {"Link.BB.HH.CR.P", "15", kTicks},
    {"Link.WB.H.MJ", "6", kMember},
    {"Link.WB.H.MJ", "35", kTicks},
    {"Link.WB.H.MJ", "36", kTicks},
    {"Link.BB.HH.CJ.R", "6M20孔Φ22", kMember},
    {"Link.BB.HH.CJ.R", "125", kMember},
    {"Link.BB.HH.CJ.R", "10", kTicks},
    {"Link.BB.HH.CJ.W", "3M20孔Φ22", kMember},
    {"Link.BB.HH.CJ.W", "178", kLeader},
    {"Link.BC.HH.WJ.P", "8M20孔Φ22", kMember},
    {"Link.BC.HH.WJ.P", "5", kMember},
    {"Link.BB.HH.CJ.P", "6M20孔Φ22", kMember},
    {"Link.BB.HH.CJ.P", "125", kMember},
    {"Link.BB.HH.CJ.P", "15", kTicks},
    {"Link.BB.HH.CR.R", "15", kTicks},
    {"Link.BB.HH.CR.W", "-86X6X374", kLeader},
    {"Link.BB.HH.CR.W", "48", kLeader},
    {"Link.BB.HH.CR.W", "2×72", kLeader},
};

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
    qdtest::CTempFolder dir;
    const std::vector<const char*> keys = JointKindKeys();
    const std::vector<std::string> paths = DrawnJointFiles(keys, dir);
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
