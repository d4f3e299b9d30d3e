// The end-plate joints' books: every line closes the brackets it opens, and
// the bolt lines re-compute from their printed operands.
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LinkBeamSecILinkBanEP.h"
#include "LinkFamilyTestSupport.h"
#include "Output.h"

namespace {

const char* const kEndPlateKinds[] = {"Link.BC.HH.SR.V",  "Link.BC.HX.R.V",   "Link.BB.HH.SR.V",  "Link.BC.HH.SJ.V",
                                      "Link.BC.HH.SR.SV", "Link.BC.HH.SR.SS", "Link.BC.HH.SR.SH", "Link.BC.HH.SR.DV",
                                      "Link.BC.HH.SR.DH", "Link.BC.HH.SJ.DH", "Link.BC.HH.WJ.DH"};

std::string BookOf(CLinkBase& j)
{
    j.Generate();
    return Book([&](COutput& out) { j.WriteCalcBook(out); });
}

// Whether each of the line's bracket pairs opens before it closes and
// closes all it opens.
bool Balanced(const std::string& line)
{
    int round = 0, wide = 0, square = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 3, "（") == 0)
            ++wide;
        else if (line.compare(i, 3, "）") == 0)
            --wide;
        else if (line[i] == '(')
            ++round;
        else if (line[i] == ')')
            --round;
        else if (line[i] == '[')
            ++square;
        else if (line[i] == ']')
            --square;
        if (round < 0 || wide < 0 || square < 0)
            return false;
    }
    return round == 0 && wide == 0 && square == 0;
}

} // namespace

TEST_F(LinkTest, EndPlateBooksCloseTheirBrackets)
{
    bool stiffenerLine = false;
    for (const char* key : kEndPlateKinds) {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(j, nullptr) << key;
        // Under a sagging moment and axial tension as well, so that every
        // branch of the bolt lines is written.
        for (const double sign : {1.0, -1.0}) {
            j->Force(LF_M) = sign * j->Force(LF_M).toD();
            j->Force(LF_N) = sign * 60e3;
            std::istringstream in(BookOf(*j));
            int lines = 0;
            // A long sum goes on over lines that begin with its "+": one
            // line of the book.
            std::vector<std::string> joined;
            for (std::string line; std::getline(in, line); ++lines) {
                const size_t text = line.find_first_not_of('\t');
                if (!joined.empty() && text != std::string::npos && text > 1 && line[text] == '+')
                    joined.back() += line.substr(text);
                else
                    joined.push_back(line);
            }
            // A rounding residue is no term: no figure in e-notation.
            static const std::regex eNotation("[0-9]e[-+][0-9]");
            for (const std::string& line : joined) {
                EXPECT_TRUE(Balanced(line)) << key << ": " << line;
                EXPECT_FALSE(std::regex_search(line, eNotation)) << key << ": " << line;
                stiffenerLine = stiffenerLine || line.find("：加劲板(") != std::string::npos;
            }
            EXPECT_GT(lines, 20) << key;
        }
    }
    // The plates' part lists name their stiffeners with their sizes.
    EXPECT_TRUE(stiffenerLine);
}

// The pinned column-top caps' bolt lines recompute from their operands: the
// pretensioned group turns about its centre, N/n + M·y1/Σy² (the force
// normal to the cap over four bolts, + 0). A shear typed
// negative keeps its sign in the working and its size in the result.
TEST_F(LinkTest, PinnedCapBoltLinesRecomputeFromTheirOperands)
{
    const std::regex share(R"(N\s*dn\s*=([-\d.]+)/(\d+)/(\d+)=([-\d.]+)\s*kN)");
    const std::regex tension(R"(N\s*d\s*=([-\d.]+)\+([-\d.]+)=([-\d.]+)\s*kN)");
    const std::regex shear(R"(V\s*d\s*=\|([-\d.]+)\|/(\d+)/(\d+)=([-\d.]+)\s*kN)");
    for (const char* key : {"Link.BC.HH.SJ.DH", "Link.BC.HH.WJ.DH"}) {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(j, nullptr) << key;
        j->Force(LF_N) = -60e3;
        const std::string book = BookOf(*j);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(book, m, share)) << key << book;
        EXPECT_NEAR(std::stod(m[1]) / std::stod(m[2]) / std::stod(m[3]), std::stod(m[4]), 1e-3) << m[0];
        ASSERT_TRUE(std::regex_search(book, m, tension)) << key << book;
        EXPECT_NEAR(std::stod(m[1]) + std::stod(m[2]), std::stod(m[3]), 2e-3) << m[0];
        ASSERT_TRUE(std::regex_search(book, m, shear)) << key << book;
        EXPECT_LT(std::stod(m[1]), 0.0) << m[0];
        EXPECT_NEAR(std::fabs(std::stod(m[1])) / std::stod(m[2]) / std::stod(m[3]), std::stod(m[4]), 1e-3) << m[0];
    }
}

// Every spacing row of an end plate prints its limit with the rule that
// gives it (GB 50017-2003 table 8.3.4: 2d0 to the end, 3d0 between bolts;
// 35 mm of wrench room to a flange or stiffener; min(16d0, 24t) between
// rows in tension): M20 in 22 mm holes, 2×22 = 44, 3×22 = 66.
TEST_F(LinkTest, EndPlateSpacingLimitsPrintTheirRule)
{
    int rows = 0;
    for (const char* key : kEndPlateKinds) {
        std::unique_ptr<CLinkBeamSecILinkBanEP> j(
            static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(j, nullptr) << key;
        const std::string book = BookOf(*j);
        char d0[16];
        std::snprintf(d0, sizeof d0, "%g", j->EndPlate().BoltGroup().Bolt().Getdo().toD());
        const std::string end2 = std::string("最小限值为2d0=2×") + d0 + "=",
                          gap3 = std::string("最小限值为3d0=3×") + d0 + "=";
        const struct {
            const char* item; // the row's item ends so
            const char* rule; // what the book prints before the limit
        } kinds[] = {{"螺栓端距(mm)", end2.c_str()},
                     {"螺栓间距(mm)", gap3.c_str()},
                     {"加劲板(mm)", "最小限值为35(扳手操作空间)"},
                     {"翼缘(mm)", "最小限值为35(扳手操作空间)"},
                     {"受拉螺栓最大间距(mm)", "最大限值为min(16d0,24t)="}};
        for (const CResultInfo& r : j->Results()) {
            const std::string item = r.m_strItem.str();
            for (const auto& k : kinds) {
                const std::string end = k.item;
                if (item.size() < end.size() || item.compare(item.size() - end.size(), end.size(), end) != 0)
                    continue;
                if (end == "螺栓间距(mm)" && item.find("受拉") != std::string::npos)
                    continue;
                char limit[32];
                std::snprintf(limit, sizeof limit, "%g", r.m_dLimit);
                const std::string rule = k.rule;
                const std::string printed = rule.back() == '=' ? rule + limit : rule;
                EXPECT_NE(book.find(printed), std::string::npos) << key << " " << item << ": " << printed;
                ++rows;
            }
        }
    }
    EXPECT_GT(rows, 50);
}
