// Impossible inputs of a purlin or girt (a net-section factor of 0, a span
// that is no number) give stresses that are no finite number: such a row must
// fail and the book must say "不合格", never "合格".
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "CraneBeamDesign.h"
#include "KneeBraceDesign.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "WPurlineDesign.h"

using namespace purlintest;

namespace {

// Every row whose value or limit is not finite fails, and no book line
// passes a number that is not finite.
void ExpectNoNonFinitePass(CMemDesign& d, const std::string& book)
{
    bool nonFinite = false;
    for (const CResultInfo& r : d.m_results) {
        if (std::isfinite(r.m_dValue) && std::isfinite(r.m_dLimit))
            continue;
        nonFinite = true;
        EXPECT_FALSE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_dValue << " / " << r.m_dLimit;
    }
    std::istringstream lines(book);
    for (std::string line; std::getline(lines, line);) {
        const bool passes = line.find("，合格！") != std::string::npos;
        EXPECT_FALSE(passes && (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos))
            << line;
    }
    // A design that refuses its inputs passes no row; one that runs on them
    // shows the impossible numbers it got.
    bool passes = false;
    for (const CResultInfo& r : d.m_results)
        passes = passes || r.m_bPassed;
    EXPECT_TRUE(nonFinite || !passes) << book;
}

} // namespace

TEST(NonFiniteRows, ImpossiblePurlinAndGirtInputsNeverPass)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct Case {
        const char* what;
        std::function<std::unique_ptr<CPurlineDesign>()> make;
    } cases[] = {
        {"girt with net-section factor 0",
         [] {
             auto d = std::make_unique<CWPurlineDesign>();
             d->m_pSec = TableC("C200x70x20x3");
             d->m_NetFactor = 0.0;
             return std::unique_ptr<CPurlineDesign>(std::move(d));
         }},
        {"purlin with a span that is no number",
         [nan] {
             auto d = std::make_unique<CRPurlineDesign>();
             d->m_pSec = TableC("C200x70x20x3");
             d->m_Span = nan;
             return std::unique_ptr<CPurlineDesign>(std::move(d));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CPurlineDesign> d = c.make();
        const std::string book = RunBook(*d);
        ExpectNoNonFinitePass(*d, book);
    }
}

// The crane beam's and the knee brace's own rows: a limit that is no finite
// number (an infinite f from a damaged material) fails as a value that is
// none does, whichever way the row compares.
TEST(NonFiniteRows, CraneAndKneeBraceRowsFailAgainstALimitThatIsNoNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value, limit;
        bool isMax, passes;
    };
    const Case cases[] = {
        {100.0, 215.0, true, true},  {100.0, inf, true, false},   {100.0, nan, true, false},  {nan, 215.0, true, false},
        {300.0, 215.0, false, true}, {300.0, -inf, false, false}, {inf, 215.0, false, false},
    };
    CCraneBeamDesign crane;
    CKneeBraceDesign knee;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.isMax ? " <= " : " >= ") + std::to_string(c.limit));
        CResultInfo a, b;
        crane.m_Checks.AddResult(a, CReal(c.value), CReal(c.limit), c.isMax, false);
        knee.AddResult(b, CReal(c.value), CReal(c.limit), c.isMax, false);
        EXPECT_EQ(a.m_bPassed, c.passes);
        EXPECT_EQ(b.m_bPassed, c.passes);
    }
}
