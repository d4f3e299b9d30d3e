#include "SBRoundCol.h"
#include "SBTestUtil.h"

namespace {

using SBRoundColTest = ElementTest;

TEST_F(SBRoundColTest, AreasDescriptionAndRecord)
{
    CSBRoundCol s;
    s.SetGrade(2);
    s.SetDiameter(20);
    s.SetNum(12);
    EXPECT_EQ(s.GetDesc().str(), "12D20");
    EXPECT_NEAR(s.GetTotalAs().toD(), 3769.911, 1e-3);
    EXPECT_DOUBLE_EQ(s.GetTotalAs().toD(), 12 * s.GetAs().toD());

    CSBRoundCol wire;
    wire.SetDiameter(8.2);
    wire.SetNum(4);
    EXPECT_DOUBLE_EQ(wire.GetTotalAs().toD(), 4 * 52.8);
    wire.SetGrade(1);
    EXPECT_EQ(wire.GetDesc().str(), "4φ8.2");

    s.SetID(3);
    CSBRoundCol back;
    qdtest::ReadBack(s, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.GetNum(), 12);
    EXPECT_EQ(qdtest::SaveToBytes(s).size(), 8u + 4 + 4 + 1 + 24 + 4);
    back.SetID(9);
    EXPECT_TRUE(back == s);
    back.SetName("自动 ");
    EXPECT_FALSE(back == s);
    EXPECT_TRUE(OutputLines([&](COutput& o) { s.Output(o); }).empty());
}

TEST_F(SBRoundColTest, DefaultLibrariesAndNames)
{
    CSBRoundColsLib set;
    auto lib = set.GetDefaultSBRoundCols();
    ASSERT_TRUE(lib.get());
    EXPECT_EQ(lib->GetDefaultSBRoundCol()->GetDesc().str(), "6D16");
    auto found = lib->GetSBRoundColByName("12D20");
    ASSERT_TRUE(found.get());
    EXPECT_EQ(found->GetID(), 6);
    EXPECT_FALSE(lib->GetSBRoundColByName("自动").get());
    found->SetName("标准柱");
    EXPECT_EQ(lib->GetSBRoundColByName("标准柱")->GetID(), 6);
    EXPECT_FALSE(lib->GetSBRoundColByName("12D20").get());

    set.AddSBRoundCols("新圆柱库");
    EXPECT_EQ(set.GetCurSBRoundCols()->GetID(), 1);

    const auto table = SBSchemeTable("round_column.csv");
    if (table.empty())
        GTEST_SKIP() << "shared scheme tables not present";
    for (const SBCsvRow& r : table) {
        auto l = set.GetSBRoundCols(SBInt(r, "library_id"));
        ASSERT_TRUE(l.get());
        EXPECT_EQ(l->GetName().str(), r.at("library_name"));
        auto s = l->GetSBRoundCol(SBInt(r, "scheme_id"));
        ASSERT_TRUE(s.get());
        EXPECT_DOUBLE_EQ(s->GetDiameter().toD(), SBNum(r, "d"));
        EXPECT_EQ(s->GetGrade(), SBInt(r, "grade"));
        EXPECT_EQ(s->GetSurface(), SBInt(r, "surface"));
        EXPECT_EQ(s->GetNum(), SBInt(r, "number"));
    }
}

} // namespace
