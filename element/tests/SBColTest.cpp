#include "SBCol.h"
#include "SBTestUtil.h"

namespace {

using SBColTest = ElementTest;

CSBCol Scheme(int grade, double dx, double dy, double dc)
{
    CSBCol s;
    s.SetGrade1(grade);
    s.SetGrade2(grade);
    s.SetGrade3(grade);
    s.SetDiameter1(dx);
    s.SetDiameter2(dy);
    s.SetDiameter3(dc);
    return s;
}

TEST_F(SBColTest, DescriptionAreasAndEquality)
{
    CSBCol s = Scheme(2, 20, 18, 22);
    EXPECT_EQ(s.GetDesc().str(), "D20+D18+D22");
    EXPECT_NEAR(s.GetAx().toD(), 314.159, 1e-3);
    EXPECT_NEAR(s.GetAy().toD(), 254.469, 1e-3);
    EXPECT_NEAR(s.GetAc().toD(), 380.133, 1e-3);
    EXPECT_DOUBLE_EQ(s.GetFy3().toD(), 300.0);
    EXPECT_EQ(s.GetGradeName2().str(), "HRB335");

    CSBCol other = s;
    other.SetID(42);
    EXPECT_TRUE(other == s);
    other.SetName("角筋加强");
    EXPECT_FALSE(other == s);
    EXPECT_EQ(other.GetDesc().str(), "角筋加强");
    other.SetName("");
    EXPECT_EQ(other.GetDesc().str(), "") << "an empty name describes nothing";

    // The corner wire becomes ribbed through its setter.
    s.SetDiameter3(8.2);
    s.SetSurface3(0);
    EXPECT_EQ(s.GetSurface3(), 1);
    EXPECT_DOUBLE_EQ(s.GetAc().toD(), 52.8);
}

TEST_F(SBColTest, RecordRoundTripAndBook)
{
    CSBCol s = Scheme(3, 25, 22, 28);
    s.SetID(5);
    s.SetSurface1(1);
    CSBCol back;
    qdtest::ReadBack(s, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == s);
    EXPECT_EQ(back.GetID(), 5);
    EXPECT_EQ(qdtest::SaveToBytes(s).size(), 8u + 4 + 4 + 1 + 3 * 24);

    const auto lines = OutputLines([&](COutput& o) { s.Output(o); });
    ASSERT_EQ(lines.size(), 1u + 3 * 8);
    EXPECT_EQ(lines[0], "配筋方案描述：  E25+E22+E28");
    EXPECT_EQ(lines[2], "\t上下侧钢筋信息：");
    EXPECT_EQ(lines[10], "\t左右侧钢筋信息：");
    EXPECT_EQ(lines[18], "\t角部钢筋信息：");

    CSBCols lib;
    lib.SetName("柱");
    EXPECT_EQ(OutputLines([&](COutput& o) { lib.Output(o); })[1], "\t钢筋库现没有配筋方案。");
    lib.AddSBCol(s);
    EXPECT_EQ(OutputLines([&](COutput& o) { lib.Output(o); })[1], "\t钢筋库现有1个配筋方案。");
}

TEST_F(SBColTest, DefaultLibrariesAreTheAuthoredTables)
{
    CSBColsLib set;
    // The base bar groups look for corner bars of at least 22 mm from the
    // first scheme on.
    for (int64_t id : {1, 2}) {
        auto lib = set.GetSBCols(id);
        ASSERT_TRUE(lib.get());
        ASSERT_GT(lib->GetSBColNum(), 0u);
        for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it)
            EXPECT_GE((*it)->GetDiameter3().toD(), 22.0) << (*it)->GetDesc().str();
    }
    EXPECT_EQ(set.GetDefaultSBCols()->GetDefaultSBCol()->GetDesc().str(), "D16+D16+D22");

    auto added = set.AddSBCols("新柱库");
    EXPECT_EQ(set.GetCurSBCols()->GetID(), 1) << "a library added by name does not become current";
    EXPECT_EQ(added->GetID(), static_cast<int64_t>(set.GetSBColsNum()));

    const auto table = SBSchemeTable("column.csv");
    if (table.empty())
        GTEST_SKIP() << "shared scheme tables not present";
    for (const SBCsvRow& r : table) {
        auto lib = set.GetSBCols(SBInt(r, "library_id"));
        ASSERT_TRUE(lib.get());
        EXPECT_EQ(lib->GetName().str(), r.at("library_name"));
        auto s = lib->GetSBCol(SBInt(r, "scheme_id"));
        ASSERT_TRUE(s.get());
        for (int n = 1; n <= 3; ++n) {
            const std::string k = std::to_string(n);
            EXPECT_DOUBLE_EQ(s->GetSB(n).GetDiameter().toD(), SBNum(r, ("d" + k).c_str()));
            EXPECT_EQ(s->GetSB(n).GetGrade(), SBInt(r, ("grade" + k).c_str()));
            EXPECT_EQ(s->GetSB(n).GetSurface(), SBInt(r, ("surface" + k).c_str()));
        }
    }
}

TEST_F(SBColTest, FileRowsGoThroughTheSurfaceRule)
{
    FakeProgramDir dir;
    SBFileLib lib{"\xD6\xF9", {}}; // 柱
    lib.schemes.push_back(LeBytes().Float(20).Int(2).Int(1).Float(18).Int(2).Int(1).Float(8.2f).Int(1).Int(0).bytes);
    dir.Write("SBCols.dat", SBFileBytes({lib}));
    CSBColsLib set;
    auto s = set.GetSBCols(1)->GetSBCol(1);
    ASSERT_TRUE(s.get());
    EXPECT_EQ(set.GetSBCols(1)->GetName().str(), "柱");
    EXPECT_EQ(s->GetSurface3(), 1);
    EXPECT_DOUBLE_EQ(s->GetAc().toD(), 52.8);
    EXPECT_EQ(s->GetDesc().str(), "D20+D18+φ8.2");
}

} // namespace
