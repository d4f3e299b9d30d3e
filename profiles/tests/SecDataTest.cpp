#include "SecData.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "SecTestSupport.h"

using sectest::Book;

TEST(SecData, UnitPowers)
{
    struct Case {
        int id, power;
    } cases[] = {{0, 1},  {7, 1},  {13, 1}, {14, 0}, {16, 1},  {24, 1},  {25, 0}, {26, 1}, {28, 2},
                 {30, 2}, {31, 4}, {34, 4}, {35, 0}, {40, 0},  {41, 0},  {42, 3}, {45, 3}, {46, 1},
                 {48, 4}, {50, 3}, {57, 3}, {58, 1}, {60, 4},  {62, 3},  {64, 1}, {66, 3}, {68, 1},
                 {69, 0}, {70, 1}, {71, 6}, {72, 4}, {74, -1}, {100, 0}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetUnitPower(c.id), c.power) << "id " << c.id;
}

// Rounded in the unit shown, by hand: Ix 12345678 mm4 = 1234.5678 cm4 →
// 1234.57; iy 41.271 mm = 4.1271 cm → 4.13; k 0.012341 /mm = 0.12341 /cm.
TEST(SecData, RoundForOutputRoundsInTheUnitShown)
{
    struct Case {
        int id;
        double value;
        int digits;
        double factor, expected;
    } cases[] = {
        {31, 12345678.0, 2, 10.0, 1234.57}, {26, 123.456, 2, 10.0, 12.35},   {33, 1234567.0, 4, 10.0, 123.4567},
        {1, 78.567, 2, 1.0, 78.57},         {1, 1.236, 2, 1.0, 1.24},        {1, 1.23999, 2, 1.0, 1.24},
        {1, -1.236, 2, 1.0, -1.24},         {74, 0.012341, 4, 10.0, 0.1234}, {74, 0.0123456, 4, 10.0, 0.1235},
        {28, 2345.678, 2, 10.0, 23.46},     {47, 41.271, 2, 10.0, 4.13},     {1, 1.235, 2, 1.0, 1.24},
        {1, 1.2349, 2, 1.0, 1.23},          {42, 192277.0, 2, 10.0, 192.28},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundForOutput(c.id, c.value, c.digits, c.factor).toD(), c.expected, 1e-9)
            << "id " << c.id << " value " << c.value;
}

TEST(SecData, EqualityScalesTheToleranceWithThePower)
{
    auto store = [](int id, double v) {
        CSecData d;
        d[id] = v;
        return d;
    };
    EXPECT_TRUE(store(28, 100.0).IsEqual(store(28, 100.0000005)));
    EXPECT_FALSE(store(28, 100.0).IsEqual(store(28, 100.00001)));
    EXPECT_TRUE(store(0, 100.0).IsEqual(store(0, 100.0009)));
    EXPECT_FALSE(store(0, 100.0).IsEqual(store(1, 100.0)));
    CSecData two = store(0, 1.0);
    two[1] = 2.0;
    EXPECT_FALSE(two.IsEqual(store(0, 1.0)));
    EXPECT_DOUBLE_EQ(CReal::GetPrecision(), 0.001);
}

TEST(SecData, SubscriptInsertsZero)
{
    CSecData d;
    EXPECT_EQ(d[5].toD(), 0.0);
    EXPECT_TRUE(d.Has(5));
    EXPECT_EQ(d.Value(6).toD(), 0.0);
    EXPECT_FALSE(d.Has(6));
}

TEST(SecData, StreamRecord)
{
    // An empty store is the single count 0.
    CStream out = CStream::CreateMemory();
    CSecData().Save(out);
    EXPECT_EQ(out.GetBytes(), std::vector<uint8_t>({0, 0, 0, 0}));

    // Entries go out in ascending id order: count, then id and double.
    CSecData d;
    d[31] = 2.5;
    d[0] = 200.0;
    CStream two = CStream::CreateMemory();
    d.Save(two);
    const std::vector<uint8_t> bytes = two.GetBytes();
    ASSERT_EQ(bytes.size(), 4u + 2u * 12u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[16], 31);

    // Loading merges into what the store holds.
    CSecData target;
    target[0] = 200.0;
    target[26] = 5.0;
    CSecData src;
    src[26] = 10.0;
    qdtest::SaveAndLoad([&](CStream& s) { src.Save(s); }, [&](CStream& s) { target.Load(s); });
    EXPECT_EQ(target.Size(), 2u);
    EXPECT_EQ(target.Value(0).toD(), 200.0);
    EXPECT_EQ(target.Value(26).toD(), 10.0);

    // A negative count reads nothing more.
    CStream neg = CStream::CreateMemory();
    neg << static_cast<int32_t>(-5) << static_cast<int32_t>(7);
    CStream in = CStream::FromBytes(neg.GetBytes());
    target.Load(in);
    EXPECT_EQ(target.Size(), 2u);
    EXPECT_EQ(in.GetRemaining(), 4u);
}

// A record from elsewhere may hold ids no section uses: they keep their
// place in the ascending order among the known ones, so the record is
// written back as it was read.
TEST(SecData, UnknownIdsKeepTheirPlace)
{
    const int32_t ids[] = {-7, -1, 0, 25, 63, 64, 74, 75, 200};
    CStream out = CStream::CreateMemory();
    out << static_cast<int32_t>(std::size(ids));
    for (int32_t id : {200, 64, -1, 0, 75, 63, -7, 74, 25})
        out << id << 0.5 * id;
    CStream in = CStream::FromBytes(out.GetBytes());
    CSecData d;
    d.Load(in);
    ASSERT_EQ(d.Size(), std::size(ids));
    std::vector<int32_t> walked;
    for (const auto& e : d) {
        walked.push_back(e.first);
        EXPECT_EQ(e.second.toD(), 0.5 * e.first);
    }
    EXPECT_EQ(walked, std::vector<int32_t>(std::begin(ids), std::end(ids)));

    CStream expected = CStream::CreateMemory();
    expected << static_cast<int32_t>(std::size(ids));
    for (int32_t id : ids)
        expected << id << 0.5 * id;
    CStream again = CStream::CreateMemory();
    d.Save(again);
    EXPECT_EQ(again.GetBytes(), expected.GetBytes());

    // Erased ids leave the walk; a copy holds the same entries.
    d.Erase(-7);
    d.Erase(64);
    d.Erase(200);
    const CSecData copy = d;
    EXPECT_TRUE(copy.IsEqual(d));
    EXPECT_FALSE(copy.Has(64));
    EXPECT_FALSE(copy.Has(-7));
    EXPECT_EQ(copy.Size(), std::size(ids) - 3);
    EXPECT_EQ(copy.begin()->first, -1);
    d.Clear();
    EXPECT_TRUE(d.Empty());
    EXPECT_TRUE(d.begin() == d.end());
}

TEST(SecData, ShortStreamThrowsAndKeepsWhatWasRead)
{
    CStream out = CStream::CreateMemory();
    out << static_cast<int32_t>(2) << static_cast<int32_t>(28) << 1.5 << static_cast<int32_t>(31);
    CStream in = CStream::FromBytes(out.GetBytes());
    CSecData d;
    EXPECT_THROW(d.Load(in), const char*);
    EXPECT_EQ(d.Value(28).toD(), 1.5);
}

// A refusal names the value with its unit: mm to the property's power, a
// plain number with none, a stiffness in its own unit.
TEST(SecData, PropertyTextCarriesTheUnitOfItsPower)
{
    const struct {
        int32_t id;
        double value;
        const char* text;
    } cases[] = {
        {SEC_A, -1.0, "截面面积A=-1mm²"},
        {SEC_IX, 0.0, "x轴截面惯性矩Ix=0mm⁴"},
        {SEC_IU, -5.0, "u轴截面惯性矩Iu=-5mm⁴"},
        {SEC_IV, 2.0, "v轴截面惯性矩Iv=2mm⁴"},
        {SEC_WXMAX, -3.0, "x轴最大截面抵抗矩Wxmax=-3mm³"},
        {SEC_WU, 1.0, "u轴截面抵抗矩Wu=1mm³"},
        {SEC_WUMAX, 1.0, "u轴最大截面抵抗矩Wumax=1mm³"},
        {SEC_WU1, -5.0, "u轴截面1点抵抗矩Wu1=-5mm³"},
        {SEC_WU2, 0.0, "u轴截面2点抵抗矩Wu2=0mm³"},
        {SEC_WV, 1.0, "v轴截面抵抗矩Wv=1mm³"},
        {SEC_WVMAX, 1.0, "v轴最大截面抵抗矩Wvmax=1mm³"},
        {SEC_WV1, 1.0, "v轴截面1点抵抗矩Wv1=1mm³"},
        {SEC_WV2, 1.0, "v轴截面2点抵抗矩Wv2=1mm³"},
        {SEC_IUR, -1.0, "u轴回转半径iu=-1mm"},
        {SEC_IVR, 0.0, "v轴回转半径iv=0mm"},
        {SEC_IW, 0.0, "截面扇形惯性矩Iw=0mm⁶"},
        {SEC_K, 0.5, "弯扭特征系数k=0.5mm⁻¹"},
        {SEC_TAN, 1e20, "u轴与y轴夹角正切值tan=1e+20"},
        {SEC_EA, -2.0, "截面抗压刚度EA=-2N"},
    };
    for (const auto& c : cases) {
        CSecData d;
        d[c.id] = c.value;
        EXPECT_EQ(std::string(d.PropertyText(c.id).c_str()), c.text) << "id " << c.id;
    }
}

TEST(SecReport, PropertyTableRows)
{
    CSecData d;
    d[31] = 12345678.0; // set first, written second
    d[28] = 2345.678;
    d[0] = 390.0;  // dimensions write no row
    d[35] = 1.5e6; // a stiffness is written unconverted
    d[41] = 3.0;   // the steel ratio has no row
    d[33] = 123456.0;
    const std::string text = Book([&](COutput& o) { d.Output(o); });
    const size_t area = text.find("截面面积");
    const size_t ix = text.find("x轴截面惯性矩");
    ASSERT_NE(area, std::string::npos);
    ASSERT_NE(ix, std::string::npos);
    EXPECT_LT(area, ix);
    EXPECT_NE(text.find("23.46"), std::string::npos);
    EXPECT_NE(text.find("1234.57"), std::string::npos);
    EXPECT_NE(text.find("12.3456"), std::string::npos);
    EXPECT_NE(text.find("截面抗压刚度"), std::string::npos);
    EXPECT_EQ(text.find("390"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    // tan α as GB/T 706 gives it for L125×80×10: 0.404, not 0.4.
    CSecData angle;
    angle[SEC_TAN] = 0.40413;
    const std::string tan = Book([&](COutput& o) { angle.Output(o); });
    EXPECT_NE(tan.find("=0.404"), std::string::npos) << tan;
}
