// The rule table's core: a value that is no finite number breaks every rule
// of its field, and a window takes a table's rows under its own ids and units.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "RuleTable.h"

TEST(RuleTable, ValuesThatAreNoFiniteNumberBreakEveryRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (ERefuse r : {ERefuse::Below, ERefuse::AtMost, ERefuse::Above, ERefuse::AtLeast, ERefuse::Equal}) {
        SCOPED_TRACE(int(r));
        for (double v : {nan, inf, -inf})
            EXPECT_TRUE(CRuleTable::Refuses({1, r, 5.0, "", 0.001}, v)) << v;
    }
    // A lower bound alone still refuses +inf, an upper bound alone -inf.
    const CRuleTable table({{1, ERefuse::Below, 0.0, "a>=0"}, {2, ERefuse::Above, 10.0, "b<=10"}});
    const std::map<int32_t, double> values{{1, inf}, {2, -inf}};
    const FRuleValue value = [&](int32_t f, double& v) {
        v = values.at(f);
        return true;
    };
    EXPECT_EQ(table.Refused(value), (std::set<int32_t>{1, 2}));
}

TEST(RuleTable, AWindowTakesTheRowsOfItsFieldsUnderItsIdsAndUnits)
{
    const CRuleTable table({{1, ERefuse::AtMost, 0.0, "span>0", 0.001},
                            {2, ERefuse::Below, 0.0, "load>=0"},
                            {1, ERefuse::Above, 10.0, "span<=10"},
                            {3, ERefuse::Above, 1.0, "unmapped"}});
    // Field 1 shown in mm (scale 1000) with the focus on another control.
    const std::vector<SInputRule> rows = table.ForFields({{2, 200}, {1, 100, 1000.0, 101}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].field, 100);
    EXPECT_STREQ(rows[0].message, "span>0");
    EXPECT_DOUBLE_EQ(rows[0].tolerance, 1.0);
    EXPECT_EQ(rows[0].FocusId(), 101);
    EXPECT_EQ(rows[1].field, 200);
    EXPECT_EQ(rows[1].FocusId(), 200);
    EXPECT_DOUBLE_EQ(rows[1].tolerance, SInputRule::kRealTolerance);
    EXPECT_EQ(rows[2].field, 100);
    EXPECT_DOUBLE_EQ(rows[2].bound, 10000.0);
    // The same value refused in both units, for the same reason.
    const CRuleTable mm(rows);
    const SInputRule* broken = mm.FirstBroken([](int32_t f, double& v) {
        v = f == 100 ? 12000.0 : 1.0;
        return true;
    });
    ASSERT_NE(broken, nullptr);
    EXPECT_STREQ(broken->message, "span<=10");
}
