#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "CommaLocale.h"
#include "Real.h"
#include "Stream.h"

namespace {

// Restores the process-wide precision after each test.
class RealTest : public ::testing::Test {
protected:
    void SetUp() override { m_dOld = CReal::GetPrecision(); }
    void TearDown() override { CReal::SetPrecision(m_dOld); }
    double m_dOld = 0;
};

struct Relations {
    bool eq, ne, lt, gt, le, ge;
};

Relations Of(const CReal& a, const CReal& b)
{
    return {a == b, a != b, a<b, a> b, a <= b, a >= b};
}

} // namespace

TEST_F(RealTest, DefaultsAndConversions)
{
    EXPECT_EQ(CReal().toD(), 0.0);
    CReal r(2.5);
    CReal c(r);
    EXPECT_EQ(c.toD(), 2.5);
    c = 4.0;
    EXPECT_EQ(c.toD(), 4.0);
    c = r;
    EXPECT_EQ(c.toD(), 2.5);
}

TEST_F(RealTest, ToleranceTable)
{
    struct Case {
        double a, b;
        Relations want;
    } cases[] = {
        // equal when closer than the precision (0.001)
        {1.0, 1.0009, {true, false, false, false, true, true}},
        // 1.001 - 1.0 is slightly below 0.001 in doubles
        {1.0, 1.001, {true, false, false, false, true, true}},
        {1.0, 1.002, {false, true, true, false, true, false}},
        {1.002, 1.0, {false, true, false, true, false, true}},
        {1.0, 1.0005, {true, false, false, false, true, true}},
        {-5.0, 5.0, {false, true, true, false, true, false}},
    };
    for (const auto& c : cases) {
        Relations got = Of(c.a, c.b);
        EXPECT_EQ(got.eq, c.want.eq) << c.a << " == " << c.b;
        EXPECT_EQ(got.ne, c.want.ne) << c.a << " != " << c.b;
        EXPECT_EQ(got.lt, c.want.lt) << c.a << " < " << c.b;
        EXPECT_EQ(got.gt, c.want.gt) << c.a << " > " << c.b;
        EXPECT_EQ(got.le, c.want.le) << c.a << " <= " << c.b;
        EXPECT_EQ(got.ge, c.want.ge) << c.a << " >= " << c.b;
    }
}

TEST_F(RealTest, DistanceExactlyThePrecision)
{
    // 0.5 and 0.75 are exact in binary, so d == p exactly.
    CReal::SetPrecision(0.25);
    Relations r = Of(0.5, 0.75);
    EXPECT_FALSE(r.eq);
    EXPECT_TRUE(r.ne);
    EXPECT_FALSE(r.lt);
    EXPECT_FALSE(r.gt);
    EXPECT_TRUE(r.le);
    EXPECT_TRUE(r.ge);
}

TEST_F(RealTest, MixedFormsWithDouble)
{
    CReal a(1.0);
    EXPECT_TRUE(a < 1.002);
    EXPECT_FALSE(a < 1.0005);
    EXPECT_TRUE(a <= 1.0005);
    EXPECT_TRUE(a >= 1.0005);
    EXPECT_TRUE(a > 0.99);
    EXPECT_TRUE(0.99 < a);
    EXPECT_FALSE(1.0005 > a);
    EXPECT_TRUE(1.0005 >= a);
    EXPECT_TRUE(1.0005 <= a);
    EXPECT_TRUE(1.01 > a);
}

// No number stands in no order: a check written "value <= limit" must not
// pass a NaN stress, on either side and in the mixed forms with double.
TEST_F(RealTest, NaNComparesFalseForEqualityAndOrder)
{
    const double nan = std::nan("");
    const Relations none = {false, true, false, false, false, false};
    for (const auto& [a, b] : {std::pair{nan, 1.0}, {1.0, nan}, {nan, nan}}) {
        const Relations r = Of(a, b);
        EXPECT_EQ(std::tie(r.eq, r.ne, r.lt, r.gt, r.le, r.ge),
                  std::tie(none.eq, none.ne, none.lt, none.gt, none.le, none.ge))
            << a << " vs " << b;
        EXPECT_FALSE(CReal(a) <= b);
        EXPECT_FALSE(CReal(a) >= b);
        EXPECT_FALSE(a <= CReal(b));
        EXPECT_FALSE(a >= CReal(b));
    }
    // Infinities keep their order.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(CReal(205.0) <= inf);
    EXPECT_FALSE(CReal(inf) <= 205.0);
    EXPECT_TRUE(-inf <= CReal(205.0));
}

TEST_F(RealTest, Arithmetic)
{
    CReal a(6.0), b(1.5);
    EXPECT_EQ((a + b).toD(), 7.5);
    EXPECT_EQ((a - b).toD(), 4.5);
    EXPECT_EQ((a * b).toD(), 9.0);
    EXPECT_EQ((a / b).toD(), 4.0);
    EXPECT_EQ((-a).toD(), -6.0);
    EXPECT_EQ((10.0 - a).toD(), 4.0);
    CReal c(1.0);
    c += 2.0;
    c -= 0.5;
    c *= 4.0;
    EXPECT_EQ(c.toD(), 10.0);
    c /= 4.0;
    EXPECT_EQ(c.toD(), 2.5);
    // A divisor below the precision leaves the value; the free operator
    // always divides.
    c /= 0.0005;
    EXPECT_EQ(c.toD(), 2.5);
    c /= 0.0;
    EXPECT_EQ(c.toD(), 2.5);
    EXPECT_EQ((CReal(1.0) / CReal(0.0005)).toD(), 1.0 / 0.0005);
    EXPECT_TRUE(std::isinf((CReal(1.0) / CReal(0.0)).toD()));
}

TEST_F(RealTest, Retain)
{
    struct Case {
        double v;
        int n;
        double want;
    } cases[] = {
        {1.23456, 2, 1.23},    {1.235, 2, 1.24}, // 1.235 is stored slightly above: decimal text rounds up
        {2.675, 2, 2.67},                        // 2.675 is stored slightly below
        {-1.5, 0, -2.0},       {0.5, 0, 0.0},    // printf rounds half to even on exact halves
        {123.456, 5, 123.456}, {7.77, -1, 7.77}, // a negative count leaves the value
    };
    for (const auto& c : cases) {
        CReal r(c.v);
        EXPECT_EQ(r.Retain(c.n).toD(), c.want) << c.v << " to " << c.n;
    }
}

TEST_F(RealTest, RetainIgnoresTheUserLocale)
{
    CCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma available";
    CReal r(1.23456);
    EXPECT_EQ(r.Retain(2).toD(), 1.23);
}

TEST(RealPrecisionTest, FirstSetReturnsTheInitialPrecision)
{
    // Runs in any order with the fixture's tests, which restore the value.
    EXPECT_EQ(CReal::GetPrecision(), 0.001);
    double old = CReal::SetPrecision(1e-6);
    EXPECT_EQ(old, 0.001);
    EXPECT_TRUE(CReal(1.0) != CReal(1.0005));
    EXPECT_EQ(CReal::SetPrecision(old), 1e-6);
    EXPECT_EQ(CReal::m_dPrecision, 0.001);
}

TEST_F(RealTest, StreamBytes)
{
    CStream s = CStream::CreateMemory();
    s << CReal(1.0) << CReal(-0.0);
    std::vector<uint8_t> want{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(s.GetBytes(), want);
    s.SeekToBegin();
    CReal a, b;
    s >> a >> b;
    EXPECT_EQ(a.toD(), 1.0);
    EXPECT_TRUE(std::signbit(b.toD()));
    // Past the end: the read error, and the value stays.
    CReal c(3.0);
    try {
        s >> c;
        FAIL() << "no error";
    } catch (const char* msg) {
        EXPECT_STREQ(msg, "文件读取有误，无法完成操作！");
    }
    EXPECT_EQ(c.toD(), 3.0);

    // No stream attached: nothing happens.
    CStream none;
    CReal d(5.0);
    EXPECT_NO_THROW(none << d);
    EXPECT_NO_THROW(none >> d);
    EXPECT_EQ(d.toD(), 5.0);
}
