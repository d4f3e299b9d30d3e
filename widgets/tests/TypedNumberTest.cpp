// The one reader of a typed number: a text is a number only when it is one
// whole, finite decimal number in the "C" locale; anything else leaves the
// value as it was, in every locale. The reading of a number that begins a
// longer text (a list's item) stays for the lists that ask for it.
#include <gtest/gtest.h>

#include <memory>

#include "../../common/tests/CommaLocale.h"
#include "ResultGrid.h"
#include "ResultInfo.h"
#include "WndData.h"

namespace {

// What an engineer's fingers make of a number: a letter O for a zero, a
// point twice, a unit typed after it, words the C library reads as numbers,
// a number no double holds, nothing at all.
const char* const kNotNumbers[] = {"15O",  "3OO", "12abc",    "6x",    "7..5",   "1.2.3", "2,5",  "inf",
                                   "-inf", "nan", "infinity", "1e999", "-1e999", "0x10",  "",     "   ",
                                   "abc",  "1e",  "--3",      "+",     ".",      "1 2",   "12 kN"};

} // namespace

TEST(TypedNumber, AnythingButOneWholeFiniteNumberIsRefusedAndKeepsTheValue)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        std::unique_ptr<CCommaLocale> locale(comma ? new CCommaLocale : nullptr);
        for (const char* text : kNotNumbers) {
            SCOPED_TRACE(text);
            double value = 42.0;
            EXPECT_FALSE(ScanReal(text, value));
            EXPECT_EQ(value, 42.0);
        }
        const struct {
            const char* text;
            double value;
        } numbers[] = {{"150", 150.0}, {" 7.5 ", 7.5},    {"-0.5", -0.5},  {"+3", 3.0},     {".5", 0.5},
                       {"5.", 5.0},    {"1.5e3", 1500.0}, {"2E-3", 0.002}, {"1e308", 1e308}};
        for (const auto& n : numbers) {
            SCOPED_TRACE(n.text);
            double value = 42.0;
            EXPECT_TRUE(ScanReal(n.text, value));
            EXPECT_DOUBLE_EQ(value, n.value);
        }
    }
}

TEST(TypedNumber, TheLeadingNumberOfAListItemIsReadOnlyWhenAsked)
{
    double value = 0.0;
    EXPECT_TRUE(ScanReal("5@100", value, false));
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_FALSE(ScanReal("5@100", value));
    // Even a leading number is no number when it is not finite.
    value = 1.0;
    EXPECT_FALSE(ScanReal("1e999abc", value, false));
    EXPECT_FALSE(ScanReal("inf", value, false));
    EXPECT_EQ(value, 1.0);
}

// A result's text is the program's, in the "C" locale: a maximum limit of
// 125.5 is exceeded by 125.7 whatever the engineer's locale writes numbers
// with.
TEST(TypedNumber, ResultRowsReadTheirNumbersInTheCLocale)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        std::unique_ptr<CCommaLocale> locale(comma ? new CCommaLocale : nullptr);
        CResultInfo row;
        row.m_bPassed = true;
        row.m_strLimit = "最大限值125.5";
        row.m_strValue = "125.7";
        EXPECT_TRUE(CheckRowFails(row));
        row.m_strValue = "-125.3";
        EXPECT_FALSE(CheckRowFails(row));
    }
}
