// The book reader that the design tests re-compute books with, on lines
// worked by hand.
#include "BookExpressions.h"

#include <gtest/gtest.h>

TEST(BookExpressions, ArithmeticAsAnEngineerReadsIt)
{
    const struct {
        const char* text;
        double value; // NaN: not plain arithmetic
    } cases[] = {
        {"0.95×752", 714.4},
        {"2×10^-3", 0.002},
        {"-1.4×(-0.6641)×1.5-0.3571", 1.03751},
        {"120×10^3/37.44/100", 32.0513},
        {"[1+2]×3÷4", 2.25},
        {"0.8426^2", 0.70997},
        {"3×-2", NAN},
        {"1.2×-0.03997+1.4×-0.08395", NAN},
        {"M/W", NAN},
        {"cos(30)", NAN},
        {"1e3", NAN},
    };
    for (const auto& c : cases) {
        const double v = booktest::EvalArithmetic(c.text);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v)) << c.text << " gives " << v;
        else
            EXPECT_NEAR(v, c.value, 1e-4 * std::fabs(c.value)) << c.text;
    }
}

TEST(BookExpressions, LinesThatMissTheirResult)
{
    const std::string book = "\tWn=net×W=0.95×752000=714.4 cm^3\n"
                             "\tWn=net×W=0.95×752=714.4 cm^3\r\n"
                             "\tτ=120×10^3/37.44×10=32.051\n"
                             "验算结论：σ=68.37≤215，满足\n"
                             "A=N=800000 N\n"
                             "Mw=0.125×-0.9962×6×6=-4.48\n"
                             "Nvs=70.375×1=70.375kN=70374.94 N\n"
                             "ξs=1678.72/70.375/24=0.9939<=2.0，满足\n"
                             "λ=6/3.451×100=173.863<220，合格\n";
    int checked = 0;
    const std::vector<booktest::SBookMiss> misses = booktest::BookMisses(book, 0.005, &checked);
    EXPECT_EQ(checked, 6);
    ASSERT_EQ(misses.size(), 2u) << booktest::Describe(misses);
    EXPECT_EQ(misses[0].expression, "0.95×752000");
    EXPECT_EQ(misses[1].expression, "120×10^3/37.44×10");
    EXPECT_EQ(booktest::UnbracketedNegatives(book), std::vector<std::string>{"Mw=0.125×-0.9962×6×6=-4.48"});
}
