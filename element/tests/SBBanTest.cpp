#include "SBBan.h"
#include "SBTestUtil.h"

#include <cmath>

namespace {

using SBBanTest = ElementTest;

CSBBan OneBar(int grade, double d, double gap)
{
    CSBBan s;
    s.SetGrade1(grade);
    s.SetDiameter1(d);
    s.SetGap1(gap);
    return s;
}

CSBBan TwoBars(int g1, double d1, double s1, int g2, double d2, double s2)
{
    CSBBan s = OneBar(g1, d1, s1);
    s.SetTwoSBsFlag(true);
    s.SetGrade2(g2);
    s.SetDiameter2(d2);
    s.SetGap2(s2);
    return s;
}

double Bar(double d)
{
    return 0.785398163397425 * d * d;
}

TEST_F(SBBanTest, DescriptionAreaAndLargestBar)
{
    const CSBBan one = OneBar(1, 8, 200);
    EXPECT_EQ(one.GetDesc().str(), "φ8@200");
    EXPECT_NEAR(one.GetArea().toD(), 1000 * 50.2654824574352 / 200, 1e-9);
    EXPECT_DOUBLE_EQ(one.GetMaxD().toD(), 8.0);

    const CSBBan two = TwoBars(1, 8, 200, 1, 10, 200);
    EXPECT_EQ(two.GetDesc().str(), "φ8@200+φ10@200");

    // Two grades: the total counts in the bar of the lower grade code.
    const double expected = Bar(10) * 1000 / 200 + Bar(12) * 1000 / 200 * 300 / 210;
    EXPECT_NEAR(TwoBars(1, 10, 200, 2, 12, 200).GetArea().toD(), expected, 1e-9);
    EXPECT_NEAR(TwoBars(2, 12, 200, 1, 10, 200).GetArea().toD(), expected, 1e-9);

    EXPECT_NEAR(TwoBars(1, 10, 200, 2, 12, 0).GetArea().toD(), Bar(10) * 1000 / 200, 1e-9)
        << "no second spacing: the first bar alone";
    EXPECT_DOUBLE_EQ(TwoBars(1, 10, 0, 2, 12, 200).GetArea().toD(), 0.0);
    EXPECT_DOUBLE_EQ(OneBar(1, 10, 0.001 + CReal::GetPrecision() / 2).GetArea().toD(), 0.0)
        << "a spacing within the tolerance of 0.001 is not greater";

    EXPECT_DOUBLE_EQ(TwoBars(1, 12, 200, 1, 10, 200).GetMaxD().toD(), 12.0);
    EXPECT_DOUBLE_EQ(TwoBars(1, 10, 200, 1, 12, 200).GetMaxD().toD(), 12.0);
    EXPECT_DOUBLE_EQ(TwoBars(1, 10 + CReal::GetPrecision() / 2, 200, 1, 10, 200).GetMaxD().toD(), 10.0);
    EXPECT_DOUBLE_EQ(OneBar(1, 10, 200).GetMaxD().toD(), 10.0) << "bar 2 does not count for one bar";

    CSBBan named = one;
    named.SetName("楼板面筋");
    EXPECT_EQ(named.GetDesc().str(), "楼板面筋");
    named.SetName("");
    EXPECT_EQ(named.GetDesc().str(), "φ8@200");
}

TEST_F(SBBanTest, AreaNeverDividesByAMissingStrength)
{
    CMessageCollector problems;
    // The lower code is the user grade, whose strength is 0: nothing to
    // express the total in.
    const CSBBan userBase = TwoBars(2, 12, 200, 0, 10, 200);
    EXPECT_DOUBLE_EQ(userBase.GetArea().toD(), 0.0);
    ASSERT_EQ(problems.Texts().size(), 1u);
    EXPECT_TRUE(problems.Said("等级代码0")) << problems.Joined().str();

    // An unknown code as the lower one (negative) likewise.
    EXPECT_DOUBLE_EQ(TwoBars(1, 12, 200, -3, 10, 200).GetArea().toD(), 0.0);
    EXPECT_EQ(problems.Texts().size(), 2u);

    // A bar of unknown grade above a known one only scales by 0.
    EXPECT_NEAR(TwoBars(9, 12, 200, 1, 10, 200).GetArea().toD(), Bar(10) * 1000 / 200, 1e-9);
    // Bars of one grade add up even without a strength.
    EXPECT_NEAR(TwoBars(0, 12, 200, 0, 10, 100).GetArea().toD(), Bar(12) * 5 + Bar(10) * 10, 1e-9);
    // One bar needs no strength at all.
    EXPECT_NEAR(OneBar(0, 8.2, 100).GetArea().toD(), 528.0, 1e-9);
    EXPECT_EQ(problems.Texts().size(), 2u);
    EXPECT_TRUE(std::isfinite(TwoBars(3, 12, 200, 0, 10, 200).GetArea().toD()));
}

TEST_F(SBBanTest, RecordAndFlagBytes)
{
    CSBBan s = TwoBars(2, 10, 150, 3, 12, 200);
    s.SetID(7);
    s.SetName("板");
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(s);
    // id 8, name 4+2+1 (GB18030), bar 24, spacing 8, flag 4, bar 24,
    // spacing 8.
    ASSERT_EQ(bytes.size(), 8u + 7 + 24 + 8 + 4 + 24 + 8);
    const size_t flag = 8 + 7 + 24 + 8;
    EXPECT_EQ(bytes[flag], 1);
    EXPECT_EQ(bytes[flag + 1], 0);

    CSBBan back;
    qdtest::ReadBack(s, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.GetID(), 7);
    EXPECT_TRUE(back.GetTwoSBsFlag());

    // Only the first byte carries the flag.
    std::vector<uint8_t> other = bytes;
    other[flag] = 0;
    other[flag + 2] = 0xff;
    CStream in = CStream::FromBytes(other);
    back.Load(in);
    EXPECT_FALSE(back.GetTwoSBsFlag());

    // Every field takes part in equality, bar 2 even for one bar.
    CSBBan a = OneBar(1, 8, 200), b = a;
    b.SetID(99);
    EXPECT_TRUE(a == b);
    b.SetDiameter2(14);
    EXPECT_FALSE(a == b);
    b = a;
    b.SetName("x");
    EXPECT_FALSE(a == b);
}

TEST_F(SBBanTest, DefaultLibrariesAreTheAuthoredTables)
{
    CSBBansLib set;
    auto lib1 = set.GetSBBans(1);
    ASSERT_TRUE(lib1.get());
    // What other designs ask for by identifier.
    auto s3 = lib1->GetSBBan(3);
    auto s12 = lib1->GetSBBan(12);
    ASSERT_TRUE(s3.get() && s12.get());
    EXPECT_EQ(s3->GetDesc().str(), "φ8@150");
    EXPECT_NEAR(s3->GetArea().toD(), 335.1, 0.05);
    EXPECT_EQ(s12->GetDesc().str(), "D10@150");
    EXPECT_NEAR(s12->GetArea().toD(), 523.6, 0.05);
    EXPECT_EQ(set.GetDefaultSBBans()->GetDefaultSBBan()->GetDesc().str(), "φ8@250");
    EXPECT_EQ(lib1->GetSBBanByName("φ8@150")->GetID(), 3);
    EXPECT_FALSE(lib1->GetSBBanByName("自动").get());

    const auto table = SBSchemeTable("slab.csv");
    if (table.empty())
        GTEST_SKIP() << "shared scheme tables not present";
    unsigned n = 0;
    for (const SBCsvRow& r : table) {
        auto lib = set.GetSBBans(SBInt(r, "library_id"));
        ASSERT_TRUE(lib.get());
        EXPECT_EQ(lib->GetName().str(), r.at("library_name"));
        auto s = lib->GetSBBan(SBInt(r, "scheme_id"));
        ASSERT_TRUE(s.get());
        EXPECT_DOUBLE_EQ(s->GetDiameter1().toD(), SBNum(r, "d1"));
        EXPECT_EQ(s->GetGrade1(), SBInt(r, "grade1"));
        EXPECT_EQ(s->GetSurface1(), SBInt(r, "surface1"));
        EXPECT_DOUBLE_EQ(s->GetGap1().toD(), SBNum(r, "s1"));
        EXPECT_EQ(s->GetTwoSBsFlag(), SBInt(r, "two_bars") != 0);
        EXPECT_DOUBLE_EQ(s->GetDiameter2().toD(), SBNum(r, "d2"));
        EXPECT_EQ(s->GetGrade2(), SBInt(r, "grade2"));
        EXPECT_EQ(s->GetSurface2(), SBInt(r, "surface2"));
        EXPECT_DOUBLE_EQ(s->GetGap2().toD(), SBNum(r, "s2"));
        EXPECT_FALSE(s->GetDesc().IsEmpty());
        ++n;
    }
    unsigned held = 0;
    for (auto it = set.GetBeginSBBans(); it != set.GetEndSBBans(); ++it)
        held += (*it)->GetSBBanNum();
    EXPECT_EQ(held, n);
}

TEST_F(SBBanTest, NamedOperationsAndBook)
{
    CSBBansLib set;
    auto lib = set.AddSBBans("新板库");
    EXPECT_EQ(set.GetCurSBBans()->GetID(), lib->GetID()) << "a library added by name becomes current";
    EXPECT_EQ(set.GetSBBansByName("新板库")->GetID(), lib->GetID());
    EXPECT_EQ(lib->GetDesc().str(), "新板库");

    auto added = lib->AddSBBan(OneBar(2, 12, 150));
    EXPECT_EQ(added->GetID(), 1);
    EXPECT_FALSE(lib->IsAlreadyExist(added)) << "a scheme is no duplicate of itself";
    EXPECT_TRUE(lib->IsAlreadyExist(lib->AddSBBan(OneBar(2, 12, 150))));
    lib->SetCurSBBan(2);
    EXPECT_EQ(lib->GetCurSBBan()->GetID(), 2);
    lib->RemoveSBBan(2);
    EXPECT_FALSE(lib->GetCurSBBan().get());
    lib->SetIDGen(-5);
    EXPECT_EQ(lib->AddSBBan(OneBar(1, 6, 200))->GetID(), 2) << "the counter never falls below an identifier held";

    const auto libLines = OutputLines([&](COutput& o) { lib->Output(o); });
    ASSERT_EQ(libLines.size(), 2u);
    EXPECT_EQ(libLines[0], "\t钢筋库名称:\t新板库");
    EXPECT_EQ(libLines[1], "\t钢筋库现有2个配筋方案");
    CSBBans empty;
    EXPECT_EQ(OutputLines([&](COutput& o) { empty.Output(o); })[1], "\t钢筋库现没有配筋方案");

    const auto one = OutputLines([&](COutput& o) { OneBar(1, 8, 200).Output(o); });
    ASSERT_EQ(one.size(), 12u);
    EXPECT_EQ(one[0], "配筋方案描述：\tφ8@200");
    EXPECT_EQ(one[1].rfind("每米宽板配筋面积：\tAs=251.327", 0), 0u) << one[1];
    EXPECT_EQ(one[3], "\t该配筋方案有一种钢筋");
    EXPECT_EQ(one[11], "\t钢筋分布间距\t200mm");
    const auto two = OutputLines([&](COutput& o) { TwoBars(1, 8, 200, 2, 10, 150).Output(o); });
    ASSERT_EQ(two.size(), 21u);
    EXPECT_EQ(two[0], "配筋方案描述：  φ8@200+D10@150");
    EXPECT_EQ(two[3], "\t该配筋方案有两种钢筋");
    EXPECT_EQ(two[20], "\t钢筋2分布间距\t150mm");
}

} // namespace
