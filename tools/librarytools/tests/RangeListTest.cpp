// The value lists of the stud and part plate dialogs.
#include <gtest/gtest.h>

#include "RangeList.h"

namespace {

std::vector<double> Parse(const char* text, double step, bool* ok = nullptr)
{
    std::vector<CReal> v;
    const bool done = ParseRangeList(text, v, step);
    if (ok)
        *ok = done;
    std::vector<double> d;
    for (const CReal& r : v)
        d.push_back(r.toD());
    return d;
}

} // namespace

TEST(RangeList, ItemsAndRangesInTextOrder)
{
    const struct {
        const char* text;
        double step;
        std::vector<double> values;
    } cases[] = {
        {"100,200-400@50", 50, {100, 200, 250, 300, 350, 400}},
        {"12,16,20-28@2", 2, {12, 16, 20, 22, 24, 26, 28}},
        {"200-400", 50, {200, 250, 300, 350, 400}},
        {"12，16", 50, {12}}, // the full-width comma separates nothing
        {"400-200@50", 50, {}},
        {"100,100", 50, {100, 100}},
        {"a,,150", 50, {150}},
        {"", 50, {}},
        {"20-21@0.5", 2, {20, 20.5, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = false;
        EXPECT_EQ(Parse(c.text, c.step, &ok), c.values);
        EXPECT_TRUE(ok);
    }
}

TEST(RangeList, RangesThatWouldNeverEndAndValuesWithoutSizeAreLeftOut)
{
    const struct {
        const char* text;
        std::vector<double> values;
    } cases[] = {
        {"100-200@0", {}}, {"100-200@-50", {}},     {"100-inf@50", {}}, {"100-1e400", {}},          {"0,100", {100}},
        {"-5,100", {100}}, {"0-100@50", {50, 100}}, {"nan", {}},        {"100-200@nan,300", {300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = false;
        EXPECT_EQ(Parse(c.text, 50, &ok), c.values);
        EXPECT_TRUE(ok);
    }
}

TEST(RangeList, MoreThanAThousandValuesAreRefused)
{
    bool ok = true;
    EXPECT_TRUE(Parse("1-1000@1", 1, &ok).size() == 1000);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Parse("1-1001@1", 1, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Parse("1-1e9@1e-9", 1, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Parse("1-600@1,1-600@1", 1, &ok).empty());
    EXPECT_FALSE(ok);
}

namespace {

std::vector<double> Batch(const char* text, double step, bool& ok)
{
    std::vector<CReal> v{CReal(99.0)};
    ok = ParseBatchValues(text, v, step);
    std::vector<double> d;
    for (const CReal& r : v)
        d.push_back(r.toD());
    return d;
}

} // namespace

TEST(BatchValues, GrammarTable)
{
    const struct {
        const char* text;
        double step;
        bool ok;
        std::vector<double> values;
    } cases[] = {
        {"6,8,14-18@2", 2, true, {6, 8, 14, 18, 16}},
        {"18-14@2", 2, true, {18, 14, 16}},
        {"14-18", 2, true, {14, 18, 16}},
        {"150,200-300@50", 50, true, {150, 200, 300, 250}},
        {"14-18@5", 2, true, {14, 18}},
        {"12-12", 2, true, {12, 12}},
        {"0-10@2", 2, true, {0, 10}},
        {"14-", 2, true, {14}},
        {"14mm", 2, true, {14}},
        {"14-18@0", 2, true, {14, 18, 16}},
        {"6,8,", 2, true, {6, 8}},
        {"", 2, true, {}},
        {"a", 2, false, {}},
        {",6", 2, false, {}},
        {"6,,8", 2, false, {}},
        {"-5", 2, false, {}},
        {"14-x", 2, false, {}},
        {"14-18@x", 2, false, {}},
        {"14-18@-2", 2, false, {}},
        {"0-1e400", 2, false, {}},
        {"1-5000@1", 2, false, {}},
        {"inf", 2, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = !c.ok;
        EXPECT_EQ(Batch(c.text, c.step, ok), c.values);
        EXPECT_EQ(ok, c.ok);
    }
}
