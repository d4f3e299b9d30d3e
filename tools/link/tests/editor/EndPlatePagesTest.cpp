// The end-plate pages and their part dialog: the fit test, the part list
// kept in place by inserts and removals, the first flange following L1, the
// extension limits, the picks, the part commands and the row bindings.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "DBolts.h"
#include "EditorTestSupport.h"
#include "EndPlateOracle.h"
#include "EndPlateParts.h"
#include "GText.h"
#include "Graph.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "Link_BB_HH_SR_V.h"
#include "Link_BC_HH_SR_DH.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"
#include "SBan.h"
#include "SectionPick.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

constexpr int F = CLinkBanEP::PART_FLANGE, B = CLinkBanEP::PART_BOLT, S = CLinkBanEP::PART_RIB;

// The plate's part positions from the tension edge.
std::vector<double> Positions(const CLinkBanEP& ep)
{
    std::vector<double> p;
    for (int i = 0; i < ep.GetPartNum(); ++i)
        p.push_back(ep.GetPartPos(i).toD());
    return p;
}

void ExpectPositions(const CLinkBanEP& ep, const std::vector<double>& expected)
{
    const std::vector<double> got = Positions(ep);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-9) << "part " << i;
}

class EndPlatePartsTest : public LinkTest {};

} // namespace

// A flange 12 thick and a stiffener 10 thick whose centre lines are 80
// apart leave R = 80 − 5 − 6 = 69 between their faces; bolt rows take half
// their diameter in whole millimetres.
TEST(EndPlatePartFit, TouchingAFacePassesWithinATenthOfAMillimetre)
{
    const std::vector<SEndPlatePart> flangeRib = {{F, 40.0f, 12.0f}, {S, 80.0f, 10.0f}};
    const std::vector<SEndPlatePart> boltFlange = {{B, 40.0f, 0.0f}, {F, 80.0f, 12.0f}};
    struct SCase {
        const std::vector<SEndPlatePart>* parts;
        int32_t d;
        int32_t k;
        bool bolt;
        float T;
        float a;
        bool fits;
    } cases[] = {
        // Between the flange and the stiffener.
        {&flangeRib, 20, 1, true, 0, 16.0f, true},
        {&flangeRib, 20, 1, true, 0, 15.8f, false},
        {&flangeRib, 20, 1, true, 0, 65.0f, true},
        {&flangeRib, 20, 1, true, 0, 65.2f, false},
        {&flangeRib, 20, 1, true, 0, 15.95f, true},
        // A 21 mm bolt takes 10 mm each side, as a 20 mm one.
        {&flangeRib, 21, 1, true, 0, 16.0f, true},
        {&flangeRib, 21, 1, true, 0, 65.0f, true},
        // A stiffener takes half its thickness.
        {&flangeRib, 20, 1, false, 10.0f, 11.0f, true},
        {&flangeRib, 20, 1, false, 10.0f, 10.8f, false},
        {&flangeRib, 20, 1, false, 10.0f, 70.0f, true},
        {&flangeRib, 20, 1, false, 10.0f, 70.2f, false},
        // First on the plate: from the edge to the flange's face, 34.
        {&flangeRib, 20, 0, true, 0, 10.0f, true},
        {&flangeRib, 20, 0, true, 0, 9.8f, false},
        {&flangeRib, 20, 0, true, 0, 24.0f, true},
        {&flangeRib, 20, 0, true, 0, 24.2f, false},
        // Appended: 400 − 120 − 5 = 275 to the far edge.
        {&flangeRib, 20, 2, true, 0, 15.0f, true},
        {&flangeRib, 20, 2, true, 0, 270.0f, true},
        {&flangeRib, 20, 2, true, 0, 270.2f, false},
        // After a bolt row: its half diameter, 10, then 80 − 6 − 10 = 64.
        {&boltFlange, 20, 1, false, 8.0f, 14.0f, true},
        {&boltFlange, 20, 1, false, 8.0f, 13.8f, false},
        {&boltFlange, 20, 1, false, 8.0f, 70.0f, true},
        {&boltFlange, 20, 1, false, 8.0f, 70.2f, false},
        // No such place.
        {&flangeRib, 20, 3, true, 0, 20.0f, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " a " << c.a << " d " << c.d << " T " << c.T);
        EXPECT_EQ(EndPlatePartFits(*c.parts, c.d, 400.0f, c.k, c.bolt, c.T, c.a), c.fits);
    }
}

TEST(EndPlatePartList, InsertAndRemoveKeepTheOtherPartsInPlace)
{
    // The oracle plate: rows and flanges at 50, 106.5, 163, 437, 493.5, 550.
    struct SCase {
        const char* what;
        bool insert;
        int32_t index;
        int32_t type;
        double a;
        const char* refused;
        std::vector<double> positions;
    } cases[] = {
        {"middle row removed", false, 3, 0, 0, nullptr, {50, 106.5, 163, 493.5, 550}},
        {"last row removed", false, 5, 0, 0, nullptr, {50, 106.5, 163, 437, 493.5}},
        {"first row removed", false, 0, 0, 0, nullptr, {106.5, 163, 437, 493.5, 550}},
        {"flange kept", false, 1, 0, 0, "不能删除翼缘！", {50, 106.5, 163, 437, 493.5, 550}},
        {"nothing chosen", false, -1, 0, 0, "请选中要删除的项！", {50, 106.5, 163, 437, 493.5, 550}},
        {"row inserted after part 3", true, 3, B, 100, nullptr, {50, 106.5, 163, 263, 437, 493.5, 550}},
        {"stiffener first", true, 0, S, 20, nullptr, {20, 50, 106.5, 163, 437, 493.5, 550}},
        {"row appended", true, 6, B, 40, nullptr, {50, 106.5, 163, 437, 493.5, 550, 590}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLinkBanEP ep;
        OracleParts(ep);
        if (c.insert) {
            InsertEndPlatePart(ep, c.index, c.type, c.a, 10.0, 60.0);
            EXPECT_EQ(ep.GetType(c.index), c.type);
            EXPECT_DOUBLE_EQ(ep.GetEleT(c.index).toD(), 10.0);
            EXPECT_DOUBLE_EQ(ep.GetEleH(c.index).toD(), 60.0);
        } else {
            const char* said = RemoveEndPlatePart(ep, c.index);
            EXPECT_EQ(CString(said ? said : ""), CString(c.refused ? c.refused : ""));
        }
        ExpectPositions(ep, c.positions);
    }
}

TEST_F(EndPlatePartsTest, FirstFlangeStaysAtTheExtensionPlusHalfItsThickness)
{
    struct SCase {
        std::vector<std::pair<int, double>> parts; // type, distance
        double expected;
    } cases[] = {
        {{{F, 50}, {B, 60}, {F, 300}}, 86.0},         // flange first
        {{{B, 30}, {F, 50}, {B, 60}, {F, 300}}, 36.0}, // 80 + 6 − 50
        {{{B, 10}, {B, 30}, {F, 40}, {F, 300}}, 16.0}, // 80 + 6 − 70
    };
    for (const SCase& c : cases) {
        CLinkBanEP ep;
        for (const auto& [type, dist] : c.parts)
            ep.AddPart(type, dist, type == F ? 12.0 : 0.0);
        ep.SecBan1().SetSBan(PlateOf(12.0));
        ASSERT_DOUBLE_EQ(ep.SecBan1().GetT().toD(), 12.0);
        EXPECT_DOUBLE_EQ(FirstPartDistanceForL1(ep, 80.0), c.expected);
    }
}

