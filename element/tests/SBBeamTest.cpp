#include "SBBeam.h"
#include "SBTestUtil.h"

namespace {

using SBBeamTest = ElementTest;

CSBBeamRow Row(int grade, double mid, double cor, double gap = 25)
{
    CSBBeamRow r;
    r.SetGrade(grade);
    r.SetDiameter(mid);
    r.SetCorDiameter(cor);
    r.SetRowGap(gap);
    return r;
}

TEST_F(SBBeamTest, RowsAndTheirSetters)
{
    CSBBeamRow r = Row(2, 22, 25);
    r.SetCorGrade(3);
    EXPECT_EQ(r.GetDesc().str(), "E25+D22");
    EXPECT_NEAR(r.GetCorArea().toD(), 490.874, 1e-3);
    EXPECT_DOUBLE_EQ(r.GetCorFy().toD(), 360.0);
    EXPECT_DOUBLE_EQ(r.GetFy().toD(), 300.0);

    r.SetGrade(3);
    EXPECT_EQ(r.GetGrade(), 3);
    EXPECT_EQ(r.GetCorGrade(), 3);
    r.SetCorGrade(2);
    EXPECT_EQ(r.GetGrade(), 3);
    EXPECT_EQ(r.GetCorGrade(), 2);
    r.SetSurface(1);
    EXPECT_EQ(r.GetCorSurface(), 1);
    r.SetCorSurface(0);
    EXPECT_EQ(r.GetSurface(), 1);
    EXPECT_EQ(r.GetCorSurface(), 0);

    CSBBeamRow copy = r;
    copy.SetID(8);
    EXPECT_TRUE(copy == r);
    copy.SetRowGap(30);
    EXPECT_FALSE(copy == r);

    CSBBeamRow back;
    qdtest::ReadBack(r, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == r);
    EXPECT_EQ(qdtest::SaveToBytes(r).size(), 64u);
}

TEST_F(SBBeamTest, SchemeRowsCounterAndCurrent)
{
    CSBBeam s;
    EXPECT_EQ(s.GetDesc().str(), "");
    s.AddSBBeamRow(Row(2, 20, 22));
    s.AddSBBeamRow(Row(2, 18, 22));
    EXPECT_EQ(s.GetDesc().str(), "D22+D20/D22+D18");
    EXPECT_EQ(s.GetSBBeamRowByName("D22+D18")->GetID(), 2);
    s.SetName("双排");
    EXPECT_EQ(s.GetDesc().str(), "双排");

    s.SetIDGen(3);
    EXPECT_EQ(s.AddSBBeamRow(Row(2, 16, 20))->GetID(), 4);
    EXPECT_EQ(s.GetIDCounter(), 4);
    CSBBeamRow replace = Row(3, 25, 25);
    replace.SetID(2);
    auto held = s.GetSBBeamRow(2);
    s.AddSBBeamRow(replace);
    EXPECT_EQ(s.GetSBBeamRowNum(), 3u);
    EXPECT_EQ(held->GetDesc().str(), "E25+E25") << "a row bearing a held identifier overwrites it in place";

    s.SetRowGap(40);
    for (auto it = s.GetBeginSBBeamRow(); it != s.GetEndSBBeamRow(); ++it)
        EXPECT_DOUBLE_EQ((*it)->GetRowGap().toD(), 40.0);

    // The third row current comes back current.
    s.SetCurSBBeamRow(4);
    CSBBeam back;
    qdtest::ReadBack(s, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == s);
    ASSERT_TRUE(back.GetCurSBBeamRow().get());
    EXPECT_EQ(back.GetCurSBBeamRow()->GetID(), 4);
    EXPECT_EQ(back.GetIDCounter(), 4);

    // The same rows under another name differ; row identifiers do not count.
    CSBBeam other = s;
    other.SetName("自动");
    EXPECT_FALSE(other == s);

    s.ClearData();
    EXPECT_EQ(s.GetSBBeamRowNum(), 0u);
    EXPECT_FALSE(s.GetCurSBBeamRow().get());
    EXPECT_EQ(s.AddSBBeamRow(Row(2, 20, 22))->GetID(), 1);
    s.ClearData();
    const std::vector<uint8_t> rec = qdtest::SaveToBytes(s);
    int32_t pos = -1;
    std::memcpy(&pos, &rec[rec.size() - 4], 4);
    EXPECT_EQ(pos, 0) << "no rows: the position is the row count";

    const auto lines = OutputLines([&](COutput& o) { back.Output(o); });
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "配筋方案描述：  双排");
    EXPECT_EQ(lines[2], "该配筋方案有3排钢筋：");
    EXPECT_EQ(lines[4], "\t第1排钢筋信息");
    EXPECT_EQ(lines[5], "\t排中间钢筋信息：");
    EXPECT_EQ(lines.size(), 4u + 3 * (1 + 1 + 6 + 1 + 1 + 6 + 1));

    CSBBeams lib;
    lib.AddSBBeam(back);
    EXPECT_EQ(OutputLines([&](COutput& o) { lib.Output(o); })[1], "\t该钢筋库现有1个配筋方案");
}

// Today's record of a scheme and of a library holding it, byte for byte:
// identifier, rows with their keys, name, counter, (the library's default
// scheme,) current position.
TEST_F(SBBeamTest, RecordsKeepTheirBytes)
{
    auto hex = [](const std::vector<uint8_t>& bytes) {
        std::string h;
        for (uint8_t b : bytes)
            h += "0123456789abcdef"[b >> 4], h += "0123456789abcdef"[b & 15];
        return h;
    };
    CSBBeam s;
    s.SetID(7);
    s.AddSBBeamRow(Row(2, 20, 22, 30));
    s.AddSBBeamRow(Row(3, 18, 25));
    s.SetName("双排");
    s.SetIDGen(5);
    s.SetCurSBBeamRow(2);
    const std::string scheme = "0700000000000000" // identifier 7
                               "02000000"         // two rows, each with its key
                               "0900000053424265616d526f770001000000000000000000000000000000020000000000000000"
                               "003440000000000000000000000000020000000000000000003640000000000000000000003e40"
                               "0900000053424265616d526f770002000000000000000000000000000000030000000000000000"
                               "003240000000000000000000000000030000000000000000003940000000000000000000003940"
                               "04000000cbabc5c500" // "双排" in GB18030
                               "0500000000000000"   // counter 5
                               "01000000";          // the second row current
    EXPECT_EQ(hex(qdtest::SaveToBytes(s)), scheme);

    CSBBeams lib;
    lib.SetID(3);
    lib.SetName("梁");
    lib.AddSBBeam(s);
    lib.SetDefaultId(7);
    EXPECT_EQ(hex(qdtest::SaveToBytes(lib)), "0300000000000000" // identifier 3
                                             "01000000"         // one scheme
                                             "0600000053424265616d00" +
                                                 scheme +           // its key and record
                                                 "02000000c1ba00"   // "梁"
                                                 "0700000000000000" // counter 7
                                                 "0700000000000000" // default scheme 7
                                                 "01000000");

    CSBBeam back;
    qdtest::ReadBack(s, back);
    EXPECT_EQ(hex(qdtest::SaveToBytes(back)), scheme);
    EXPECT_TRUE(back == s);
}

TEST_F(SBBeamTest, DefaultLibrariesAreTheAuthoredTables)
{
    CSBBeamsLib set;
    auto lib = set.GetDefaultSBBeams();
    ASSERT_TRUE(lib.get());
    auto def = lib->GetDefaultSBBeam();
    ASSERT_TRUE(def.get());
    EXPECT_EQ(def->GetDesc().str(), "D16+D14");
    EXPECT_EQ(def->GetCurSBBeamRow()->GetID(), 1);
    EXPECT_EQ(def->GetIDCounter(), 1);
    EXPECT_EQ(lib->GetSBBeamByName("D25+D22/D22+D20")->GetID(), 7);

    auto added = set.AddSBBeams("新梁库");
    EXPECT_EQ(set.GetCurSBBeams()->GetID(), added->GetID());

    const auto table = SBSchemeTable("beam.csv");
    if (table.empty())
        GTEST_SKIP() << "shared scheme tables not present";
    for (const SBCsvRow& r : table) {
        auto l = set.GetSBBeams(SBInt(r, "library_id"));
        ASSERT_TRUE(l.get());
        EXPECT_EQ(l->GetName().str(), r.at("library_name"));
        auto s = l->GetSBBeam(SBInt(r, "scheme_id"));
        ASSERT_TRUE(s.get());
        auto row = s->GetSBBeamRow(SBInt(r, "row_id"));
        ASSERT_TRUE(row.get());
        EXPECT_DOUBLE_EQ(row->GetDiameter().toD(), SBNum(r, "mid_d"));
        EXPECT_EQ(row->GetGrade(), SBInt(r, "mid_grade"));
        EXPECT_EQ(row->GetSurface(), SBInt(r, "mid_surface"));
        EXPECT_DOUBLE_EQ(row->GetCorDiameter().toD(), SBNum(r, "cor_d"));
        EXPECT_EQ(row->GetCorGrade(), SBInt(r, "cor_grade"));
        EXPECT_EQ(row->GetCorSurface(), SBInt(r, "cor_surface"));
        EXPECT_DOUBLE_EQ(row->GetRowGap().toD(), SBNum(r, "row_gap"));
    }
}

TEST_F(SBBeamTest, RestoreOneStepsOverRowsOfOtherLibraries)
{
    FakeProgramDir dir;
    auto row = [](float mid, float cor, int surface = 1) {
        return LeBytes().Float(mid).Int(2).Int(surface).Float(cor).Int(2).Int(1).Float(25).bytes;
    };
    auto scheme = [&](std::vector<std::vector<uint8_t>> rows) {
        std::vector<uint8_t> b = LeBytes().Int(static_cast<int32_t>(rows.size())).bytes;
        for (auto& r : rows)
            b.insert(b.end(), r.begin(), r.end());
        return b;
    };
    SBFileLib l1{"A", {scheme({row(20, 22), row(18, 22), row(16, 20)}), scheme({})}};
    SBFileLib l2{"B", {scheme({row(22, 25), row(8.2f, 25, 0)})}};
    SBFileLib l3{"C", {scheme({row(14, 16)})}};
    dir.Write("SBBeams.dat", SBFileBytes({l1, l2, l3}));
    CMessageCollector problems;
    CSBBeamsLib set;
    EXPECT_EQ(set.GetSBBeams(1)->GetSBBeam(1)->GetSBBeamRowNum(), 3u);
    EXPECT_EQ(set.GetSBBeams(1)->GetSBBeam(2)->GetDesc().str(), "");
    EXPECT_FALSE(set.GetSBBeams(1)->GetSBBeam(2)->GetCurSBBeamRow().get());
    auto wire = set.GetSBBeams(2)->GetSBBeam(1)->GetSBBeamRow(2);
    EXPECT_EQ(wire->GetSurface(), 1) << "8.2 mm is ribbed by its own diameter";

    auto b1 = set.GetSBBeams(2)->GetSBBeam(1);
    b1->SetName("改");
    b1->ClearData();
    set.GetSBBeams(1)->SetName("改");
    set.GetSBBeams(3)->SetName("改");
    set.GenDefaultSBBeams(2);
    EXPECT_TRUE(problems.Texts().empty());
    EXPECT_EQ(b1->GetDesc().str(), "D25+D22/D25+D8.2");
    EXPECT_EQ(b1->GetIDCounter(), 2);
    EXPECT_EQ(set.GetSBBeams(1)->GetName().str(), "改");
    EXPECT_EQ(set.GetSBBeams(3)->GetName().str(), "改");
    EXPECT_EQ(set.GetCurSBBeams()->GetID(), 2);
}

} // namespace
