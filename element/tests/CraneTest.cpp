// Cranes: factors, wheel distances, checks, records, the crane list and the
// default crane file.
#include "Crane.h"
#include "DataFileTestUtil.h"

#include <cmath>

namespace {

using CraneTest = ElementTest;

CCrane MakeCrane(int hook, int grade, double q = 5.0)
{
    CCrane c;
    c.SetCraneType(hook);
    c.SetWorkGrade(grade);
    c.SetHoistLoad(q);
    return c;
}

TEST_F(CraneTest, DynamicSwayAndBrakingFactors)
{
    struct Case {
        int hook, grade;
        double dyn, sway;
    };
    const Case cases[] = {
        {0, 0, 1.05, 0}, {0, 1, 1.05, 0},  {0, 2, 1.1, 0.1}, {0, 4, 1.1, 0.1},
        {1, 1, 1.1, 0},  {1, 2, 1.1, 0.2}, {2, 4, 1.0, 0},   {7, 3, 1.1, 0.2},
    };
    for (const Case& c : cases) {
        const CCrane crane = MakeCrane(c.hook, c.grade);
        EXPECT_DOUBLE_EQ(crane.GetDynFactor().toD(), c.dyn) << c.hook << "/" << c.grade;
        EXPECT_DOUBLE_EQ(crane.GetSwayFactor().toD(), c.sway) << c.hook << "/" << c.grade;
        EXPECT_DOUBLE_EQ(crane.GetVFactor().toD(), 0.1);
    }
    // Soft hook: capacity (t) -> braking factor.
    const double soft[][2] = {{5, 0.12},   {10, 0.12}, {10.0005, 0.12}, {12, 0.12 - 0.02 * 2 / 6}, {16, 0.1}, {50, 0.1},
                              {60, 0.092}, {75, 0.08}, {200, 0.08}};
    for (const auto& s : soft)
        EXPECT_NEAR(MakeCrane(0, 1, s[0]).GetHFactor().toD(), s[1], 1e-12) << s[0];
    EXPECT_NEAR(MakeCrane(0, 1, 12).GetHFactor().toD(), 0.11333, 1e-5);
    for (double q : {5.0, 50.0, 100.0}) {
        EXPECT_EQ(MakeCrane(1, 2, q).GetHFactor().toD(), 0.2);
        EXPECT_EQ(MakeCrane(2, 2, q).GetHFactor().toD(), 0.0);
    }
}

TEST_F(CraneTest, NamesTextsAndWheelDistances)
{
    CCrane crane;
    EXPECT_STREQ(crane.GetCraneName(), "5t105_轻级软钩吊车");
    CCrane big = MakeCrane(1, 2, 20);
    big.SetSpan(22500);
    EXPECT_STREQ(big.GetCraneDesc(), "20t225_重级硬钩吊车");
    big.SetWorkGrade(9);
    big.SetCraneType(5);
    EXPECT_STREQ(big.GetWorkGradeDesc(), "");
    EXPECT_STREQ(big.GetCraneTypeDesc(), "");

    std::vector<CReal> g;
    crane.GetLoad(g);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].toD(), 550);
    EXPECT_EQ(g[1].toD(), 3400);
    crane.GetLoad(g);
    EXPECT_EQ(g.size(), 4u) << "appends";

    crane.SetWheelCount(4);
    crane.SetCraneWidth(6000);
    crane.SetCraneTread1(800);
    crane.SetCraneTread2(3000);
    g.clear();
    crane.GetLoad(g);
    const double four[] = {700, 800, 3000, 800};
    ASSERT_EQ(g.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g[i].toD(), four[i]);
    crane.SetWheelCount(6);
    crane.SetCraneTread3(500);
    g.clear();
    crane.GetLoad(g);
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[0].toD(), 0.5 * (6000 - 1600 - 6000 - 500));
    crane.SetWheelCount(3);
    g.clear();
    crane.GetLoad(g);
    EXPECT_EQ(g.size(), 8u);
}

TEST_F(CraneTest, DataChecks)
{
    struct Case {
        const char* what;
        void (*edit)(CCrane&);
        const char* message; // null: passes
    };
    const Case cases[] = {
        {"default", [](CCrane&) {}, nullptr},
        {"no load", [](CCrane& c) { c.SetHoistLoad(0.0005); }, "吊车起重量必须大于零"},
        {"huge load", [](CCrane& c) { c.SetHoistLoad(10001); }, "吊车起重量太大了"},
        {"load at the bound", [](CCrane& c) { c.SetHoistLoad(10000.0005); }, nullptr},
        {"wheel load", [](CCrane& c) { c.SetMaxWheelPress(0); }, "吊车最大轮压必须大于零"},
        {"width", [](CCrane& c) { c.SetCraneWidth(20001); }, "吊车宽度太大了"},
        {"wheels", [](CCrane& c) { c.SetWheelCount(-1); }, "吊车单侧轮子数量不能小于零"},
        {"span 0", [](CCrane& c) { c.SetSpan(0); }, "吊车梁跨度必须大于零"},
        {"span 150 m", [](CCrane& c) { c.SetSpan(150000); }, "吊车梁跨度必须大于零"},
        {"trolley", [](CCrane& c) { c.SetLittleCraneWeight(-1); }, "吊车小车重量不能小于零"},
        {"C2 with 4 wheels", [](CCrane& c) { c.SetWheelCount(4); }, "吊车轮距参数C2必须大于零"},
        {"all spacings count",
         [](CCrane& c) {
             c.SetCraneTread1(3000);
             c.SetCraneTread2(1000);
             c.SetCraneTread3(600);
         },
         "吊车宽度太小或轮距参数太大"},
        // Spacings that fit the width while the four wheels stick out of the
        // crane: caught instead of drawn with a negative wheel.
        {"wheels outside the ends",
         [](CCrane& c) {
             c.SetWheelCount(4);
             c.SetCraneWidth(6000);
             c.SetCraneTread1(2500);
             c.SetCraneTread2(1000);
         },
         "吊车端部到第一个车轮的距离必须大于20mm，请加大吊车宽度或减小轮距参数"},
        {"first wheel 20 mm from the end", [](CCrane& c) { c.SetCraneTread1(4460); },
         "吊车端部到第一个车轮的距离必须大于20mm，请加大吊车宽度或减小轮距参数"},
        {"first wheel 21 mm from the end", [](CCrane& c) { c.SetCraneTread1(4458); }, nullptr},
    };
    for (const Case& c : cases) {
        CCrane crane;
        c.edit(crane);
        CString message = "kept";
        const bool ok = crane.CheckData(message);
        EXPECT_EQ(ok, c.message == nullptr) << c.what;
        EXPECT_STREQ(message, c.message ? c.message : "kept") << c.what;
    }
}

TEST_F(CraneTest, RecordCopyAndBook)
{
    CCrane crane = MakeCrane(1, 3, 32);
    crane.SetID(9);
    crane.SetSpan(28500);
    crane.SetCraneHeight(2700);
    crane.SetCraneTread2(900);
    crane.SetCraneName("我的吊车");
    CCrane back;
    qdtest::ReadBack(crane, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == crane);
    EXPECT_EQ(back.GetID(), 9);
    EXPECT_EQ(back.GetCraneHeight().toD(), 2700);
    // The name is stored in GB18030, two bytes a character.
    EXPECT_EQ(qdtest::SaveToBytes(crane).size(), 8u + 10 * 8 + 3 * 4 + 8 + 4 + 8 + 1);

    CCrane other = crane;
    other.SetID(1);
    EXPECT_TRUE(other == crane) << "identifiers are not compared";
    CCrane assigned;
    assigned = crane;
    EXPECT_EQ(assigned.GetID(), 9);

    CCrane plain;
    const auto lines = OutputLines([&](COutput& o) { plain.Output(o); });
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "\t吊车类型:\t5t105_轻级软钩吊车");
    EXPECT_EQ(lines[4], "\t工作级别:\tA1~A3(轻级)");
    EXPECT_EQ(lines[7], "\t单侧轮子数:\t2个");
    plain.SetCraneTread2(0.0005);
    EXPECT_EQ(OutputLines([&](COutput& o) { plain.Output(o); }).size(), 12u);
    plain.SetCraneTread2(900);
    plain.SetCraneTread3(100);
    EXPECT_EQ(OutputLines([&](COutput& o) { plain.Output(o); }).size(), 14u);
}

// The crane list as the build writes CraneLib.dat from element/data/cranes.csv.
TEST_F(CraneTest, DefaultListFromTheBuildFile)
{
    CMessageCollector problems;
    CCranes& cranes = *GetLibData<CCranes>(QD_TOOL_CRANES);
    EXPECT_TRUE(problems.Texts().empty());
    const auto rows = SourceRows("cranes.csv");
    ASSERT_EQ(cranes.GetCraneNum(), rows.size());
    EXPECT_EQ(cranes.GetIDCounter(), static_cast<int64_t>(rows.size()));
    EXPECT_EQ(cranes.GetDefaultId(), 37);
    EXPECT_EQ(cranes.GetCurCrane().get(), nullptr);

    // Every crane against its source row, loads through single precision.
    for (const auto& r : rows) {
        CPtr<CCrane> c = cranes.GetCrane(std::stoll(r[0]));
        ASSERT_TRUE(c.get()) << r[0];
        EXPECT_EQ(c->GetSpan().toD(), std::stod(r[1]));
        EXPECT_EQ(c->GetHoistLoad().toD(), std::stod(r[2]));
        EXPECT_EQ(c->GetWorkGrade(), std::stoi(r[3]));
        EXPECT_EQ(c->GetWheelCount(), std::stoi(r[5]));
        EXPECT_EQ(c->GetMaxWheelPress().toD(), static_cast<double>(std::stof(r[6])));
        EXPECT_EQ(c->GetMinWheelPress().toD(), static_cast<double>(std::stof(r[7])));
        EXPECT_EQ(c->GetCraneWidth().toD(), std::stod(r[10]));
        EXPECT_EQ(c->GetCraneTread1().toD(), std::stod(r[11]));
        EXPECT_EQ(c->GetCraneHeight().toD(), 500);
        EXPECT_STREQ(c->GetCraneName(), c->GetCraneDesc());
        CString message;
        EXPECT_TRUE(c->CheckData(message)) << r[0] << ": " << message.str();
    }

    // The default crane that the runway beam design starts from.
    CPtr<CCrane> d = cranes.GetDefaultCrane();
    ASSERT_TRUE(d.get());
    EXPECT_EQ(d->GetID(), 37);
    EXPECT_STREQ(d->GetCraneName(), "16t225_中级软钩吊车");
    EXPECT_DOUBLE_EQ(d->GetDynFactor().toD(), 1.05);
    EXPECT_DOUBLE_EQ(d->GetSwayFactor().toD(), 0.0);
    EXPECT_DOUBLE_EQ(d->GetHFactor().toD(), 0.1);

    // The record of the example: 2 x (11.5 + 3.2) - 10 - 3.8.
    CPtr<CCrane> c21 = cranes.GetCrane(21);
    EXPECT_DOUBLE_EQ(c21->GetMaxWheelPress().toD(), static_cast<double>(11.5f));
    EXPECT_TRUE(c21->GetTotalWeight() == 15.6) << c21->GetTotalWeight().toD();
    EXPECT_STREQ(c21->GetCraneName(), "10t225_轻级软钩吊车");
    EXPECT_NEAR(c21->GetHFactor().toD(), 0.12, 1e-15);
    // Crane 1 has the loads of the default state; its weight follows from them.
    CPtr<CCrane> c1 = cranes.GetCrane(1);
    EXPECT_TRUE(c1->GetMaxWheelPress() == CCrane().GetMaxWheelPress());
    EXPECT_TRUE(c1->GetTotalWeight() == 2 * (6.2 + 1.3) - 5 - 1.7);

    CCrane twin = *cranes.GetCrane(2);
    twin.SetID(0);
    EXPECT_FALSE(cranes.IsAlreadyExist(cranes.GetCrane(2)));
    EXPECT_EQ(cranes.AddCrane(twin)->GetID(), static_cast<int64_t>(rows.size()) + 1);
    EXPECT_TRUE(cranes.IsAlreadyExist(cranes.GetCrane(2)));
    EXPECT_FALSE(cranes.IsAlreadyExist(cranes.GetCrane(3)));
}

TEST_F(CraneTest, ListRegenerationRecordAndNames)
{
    CCranes cranes;
    cranes.GetCrane(5)->SetSpan(1);
    CCrane mine;
    mine.SetID(100);
    mine.SetCraneName("5t105_轻级软钩吊车");
    cranes.AddCrane(mine);
    const unsigned n = cranes.GetCraneNum();
    cranes.GenDefaultCranes();
    EXPECT_EQ(cranes.GetCraneNum(), n);
    EXPECT_EQ(cranes.GetCrane(5)->GetSpan().toD(), 22500) << "restored from the file";
    EXPECT_TRUE(cranes.GetCrane(100).get());
    EXPECT_EQ(cranes.GetCurCrane()->GetID(), 1);
    EXPECT_EQ(cranes.GetLibByName("5t105_轻级软钩吊车")->GetID(), 100) << "the later crane";
    EXPECT_EQ(cranes.GetLibByName("none").get(), nullptr);

    CCranes back;
    back.GetCraneList().Destroy();
    qdtest::ReadBack(cranes, back, qdtest::ThroughFile());
    EXPECT_EQ(back.GetCraneNum(), n);
    EXPECT_EQ(back.GetIDCounter(), 100);
    EXPECT_EQ(back.GetDefaultId(), 37);
    EXPECT_EQ(back.GetCurCrane().get(), nullptr) << "no current is stored";
    EXPECT_TRUE(*back.GetCrane(100) == mine);

    CCranes copy(cranes);
    EXPECT_TRUE(copy != cranes);
    EXPECT_EQ(copy.GetCurCrane()->GetID(), 1);
    EXPECT_TRUE(CCranes(cranes) != copy);
}

class CraneFileTest : public ElementTest {
protected:
    static LeBytes Record(LeBytes b, int32_t id, int32_t span = 22500, int32_t q = 10, float pmax = 11.5f)
    {
        b.Int(id).Int(span).Int(q).Int(0).Int(0).Int(2).Float(pmax).Float(3.2f).Float(3.8f).Float(0);
        b.Int(5550).Int(4400).Int(0).Int(0);
        return b;
    }
    FakeProgramDir dir;
    CMessageCollector problems;
};

TEST_F(CraneFileTest, FixedIdentifiersAndTheCounter)
{
    LeBytes file;
    file.Int(40);
    for (int id = 1; id <= 40; ++id)
        file = Record(file, id);
    dir.Write("CraneLib.dat", file.bytes);
    CCranes cranes;
    EXPECT_EQ(cranes.GetCraneNum(), 40u);
    EXPECT_EQ(cranes.GetIDCounter(), 40);
    EXPECT_EQ(cranes.GetCurCrane().get(), nullptr);
    EXPECT_TRUE(cranes.GetCrane(3)->GetTotalWeight() == 15.6);
    EXPECT_EQ(cranes.AddCrane(CCrane())->GetID(), 41);
    EXPECT_TRUE(problems.Texts().empty());

    // Identifiers beyond the count keep the counter above them.
    LeBytes sparse;
    sparse = Record(Record(sparse.Int(2), 37), 90);
    dir.Write("CraneLib.dat", sparse.bytes);
    CCranes few;
    EXPECT_EQ(few.GetCraneNum(), 2u);
    EXPECT_EQ(few.AddCrane(CCrane())->GetID(), 91);
}

// A broken or missing file is reported and the default crane is still a
// crane whose factors can be read.
TEST_F(CraneFileTest, BrokenFilesAndTheDefaultCrane)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        unsigned cranes;
        bool has37;
    };
    LeBytes three = Record(Record(Record(LeBytes().Int(3), 36), 37), 38);
    std::vector<uint8_t> cut = three.bytes;
    cut.resize(4 + 56 * 2 + 30);
    const Case cases[] = {
        {"empty", {}, 0, false},
        {"cut in the third record", cut, 2, true},
        {"negative count", LeBytes().Int(-1).bytes, 0, false},
        {"count beyond the records", Record(LeBytes().Int(1000), 37).bytes, 1, true},
        {"identifier 0", Record(Record(LeBytes().Int(2), 37), 0).bytes, 1, true},
        {"no crane 37", Record(LeBytes().Int(1), 5).bytes, 1, false},
        {"wheel load not a number", Record(LeBytes().Int(1), 37, 22500, 10, std::nanf("")).bytes, 0, false},
    };
    for (const Case& c : cases) {
        dir.Write("CraneLib.dat", c.bytes);
        problems.Clear();
        CCranes cranes;
        EXPECT_EQ(cranes.GetCraneNum(), c.cranes) << c.what;
        ASSERT_EQ(problems.Texts().size(), 1u) << c.what;
        EXPECT_TRUE(problems.Said("CraneLib.dat")) << problems.Joined().str();
        CPtr<CCrane> d = cranes.GetDefaultCrane();
        ASSERT_TRUE(d.get()) << c.what;
        EXPECT_EQ(d->GetID(), c.has37 ? 37 : 0) << c.what;
        EXPECT_DOUBLE_EQ(d->GetDynFactor().toD(), 1.05);
    }
    std::filesystem::remove(dir.DataDir() + "/CraneLib.dat");
    problems.Clear();
    CCranes none;
    EXPECT_EQ(none.GetCraneNum(), 0u);
    EXPECT_EQ(problems.Texts().size(), 1u);
    EXPECT_TRUE(*none.GetDefaultCrane() == CCrane());

    // Removing crane 37 leaves its identifier as the default; a crane of the
    // default state stands in, and comes back once a crane bears 37 again.
    dir.Write("CraneLib.dat", three.bytes);
    CCranes cranes;
    CPtr<CCrane> removed = cranes.RemoveCrane(37);
    EXPECT_EQ(cranes.GetDefaultId(), 37);
    EXPECT_EQ(cranes.GetDefaultCrane()->GetID(), 0);
    cranes.AddCrane(*removed);
    EXPECT_EQ(cranes.GetDefaultCrane()->GetID(), 37);
}

} // namespace
