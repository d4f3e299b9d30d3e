// Profiled deck plates, their library and the deck plate database. Test
// databases are written by Python's own SQLite module, not by our reader's
// library code.
#include "DataFileTestUtil.h"
#include "RsSPlate.h"
#include "SPlate.h"

#include <cstdlib>
#include <fstream>

namespace {

using SPlateTest = ElementTest;

TEST_F(SPlateTest, DataChecks)
{
    struct Case {
        const char* what;
        void (*edit)(CSPlate&);
        const char* message;
    };
    const Case cases[] = {
        {"default", [](CSPlate&) {}, nullptr},
        {"no rib", [](CSPlate& p) { p.SetH(0.0005); }, "压型钢板波高必须大于零"},
        {"thicker than the rib", [](CSPlate& p) { p.SetT(80); }, "压型钢板波高尺寸太小"},
        {"developed width equals the effective", [](CSPlate& p) { p.SetB(600); }, "压型钢板展开宽度太小"},
        {"flange as wide as the effective width",
         [](CSPlate& p) {
             p.SetB(600);
             p.Setb1(600);
         },
         "压型钢板有效宽度太小"},
        {"no inertia", [](CSPlate& p) { p.SetIe(0); }, "压型钢板全截面有效惯性矩必须大于零"},
        {"strength", [](CSPlate& p) { p.SetFy(10001); }, "压型钢板材料的抗拉强度设计值太大了"},
        {"weight", [](CSPlate& p) { p.SetSquareW(-1); }, "压型钢板每平米板重必须大于0"},
    };
    for (const Case& c : cases) {
        CSPlate plate;
        c.edit(plate);
        CString message = "kept";
        EXPECT_EQ(plate.CheckData(message), c.message == nullptr) << c.what;
        EXPECT_STREQ(message, c.message ? c.message : "kept") << c.what;
    }
}

TEST_F(SPlateTest, WeightsAndSectionProperties)
{
    CSPlate plate;
    EXPECT_NEAR(plate.CalSquareNetW().toD(), 7.85, 1e-12);
    EXPECT_NEAR(plate.CalSquareW().toD(), 7.85 + 0.275 * 1000 / 600, 1e-12);
    EXPECT_NEAR(plate.CalSquareW().toD(), 8.308, 0.001);
    EXPECT_EQ(plate.GetSquareW().toD(), 8.31) << "only computed, not stored";
    plate.CalMechanic();
    EXPECT_NEAR(plate.GetI().toD(), 102.25, 0.01);
    EXPECT_NEAR(plate.GetIe().toD(), 87.64, 0.01);
    const double ymax = plate.GetI().toD() / plate.GetW().toD();
    EXPECT_NEAR(ymax, 4.373, 0.001);
    EXPECT_NEAR(plate.GetIe().toD() / plate.GetWe().toD(), ymax, 1e-12);
    EXPECT_EQ(plate.GetH().toD(), 75) << "geometry unchanged";
}

TEST_F(SPlateTest, RecordsEqualityAndBook)
{
    CSPlate plate;
    plate.SetID(33);
    plate.SetSPlateDesc("YX-51-250-750-1");
    plate.SetFy(300);
    CSPlate back;
    qdtest::ReadBack(plate, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == plate);
    EXPECT_EQ(back.GetID(), 33);
    // Field order: identifier, texts, then B, H, Be.
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(plate));
    int64_t id = 0;
    CString desc, standard;
    CReal b, h, be;
    s >> id >> desc >> standard >> b >> h >> be;
    EXPECT_EQ(h.toD(), 75);
    EXPECT_EQ(be.toD(), 600);
    CSPlate other = plate;
    other.SetID(1);
    EXPECT_TRUE(other == plate);
    other.SetStandard("台湾行家");
    EXPECT_TRUE(other != plate);

    const auto lines = OutputLines([&](COutput& o) { plate.Output(o); });
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "\t压型钢板描述:YX-51-250-750-1");
    EXPECT_EQ(lines[4], "\t压型钢板几何参数:");
    EXPECT_NE(lines[5].find("=75mm"), std::string::npos) << lines[5];
    EXPECT_NE(lines[14].find("=618000cm"), std::string::npos) << lines[14];
    EXPECT_NE(lines[18].find("=8.31kg/m"), std::string::npos) << lines[18];
}

// The library as the build writes the database from element/data/decks.csv.
TEST_F(SPlateTest, DefaultLibraryFromTheBuildDatabase)
{
    CMessageCollector problems;
    CSPlates& lib = *GetLibData<CSPlates>(QD_TOOL_SPLATES);
    EXPECT_TRUE(problems.Texts().empty());
    const auto rows = SourceRows("decks.csv");
    ASSERT_EQ(lib.GetSPlateNum(), rows.size());
    EXPECT_EQ(lib.GetDefaultId(), 15);
    EXPECT_EQ(lib.GetCurSPlate()->GetID(), 15);
    int64_t maxId = 0;
    double lastT = 0;
    for (auto it = lib.GetBeginSPlate(); it != lib.GetEndSPlate(); ++it) {
        const CSPlate& p = **it;
        maxId = std::max(maxId, p.GetID());
        EXPECT_GE(p.GetT().toD(), lastT) << "statement order";
        lastT = p.GetT().toD();
        EXPECT_TRUE(p.GetI() == p.GetIe());
        EXPECT_TRUE(p.GetW() == p.GetWe());
        CString message;
        EXPECT_TRUE(p.CheckData(message)) << p.GetID() << ": " << message.str();
    }
    EXPECT_GE(lib.GetIDCounter(), maxId) << "identifiers from the counter never repeat a row's";
    for (const auto& r : rows) {
        CPtr<CSPlate> p = lib.GetSPlate(std::stoll(r[0]));
        ASSERT_TRUE(p.get()) << r[0];
        EXPECT_EQ(p->GetT().toD(), static_cast<double>(std::stof(r[2]))) << "through single precision";
        EXPECT_EQ(p->GetIe().toD(), static_cast<double>(std::stof(r[7])));
        EXPECT_EQ(p->GetFy().toD(), std::stod(r[12]));
        EXPECT_STREQ(p->GetStandard(), "国家标准");
    }
    CPtr<CSPlate> d = lib.GetDefaultSPlate();
    EXPECT_STREQ(d->GetSPlateDesc(), "YX-75-200-600-1");
    EXPECT_STREQ(lib.GetSPlate(49)->GetSPlateDesc(), "YX-75-200-600-1");
    EXPECT_EQ(lib.GetSPlate(11)->GetT().toD(), 0.6000000238418579);

    // A reset restores the rows and keeps what the user added.
    lib.GetSPlate(12)->SetFy(1);
    CSPlate mine;
    mine.SetID(200);
    lib.AddSPlate(mine);
    const int64_t counter = lib.GetIDCounter();
    lib.GenDefaultSPlates();
    EXPECT_EQ(lib.GetSPlate(12)->GetFy().toD(), 205);
    EXPECT_TRUE(lib.GetSPlate(200).get());
    EXPECT_EQ(lib.GetIDCounter(), counter);
    EXPECT_EQ(lib.GetCurSPlate()->GetID(), 15);

    CSPlates copy(lib);
    EXPECT_TRUE(copy != lib);
    EXPECT_EQ(copy.AddSPlate(CSPlate())->GetID(), counter + 1);
    copy.SetCurSPlate(999);
    CSPlates loaded;
    qdtest::ReadBack(copy, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetSPlateNum(), copy.GetSPlateNum());
    EXPECT_EQ(loaded.GetCurSPlate().get(), nullptr);
    EXPECT_EQ(loaded.GetIDCounter(), counter + 1);
    EXPECT_EQ(qdtest::SaveToBytes(copy).size(), qdtest::SaveToBytes(loaded).size());
}

class SPlateDatabaseTest : public ElementTest {
protected:
    // Runs Python's sqlite3 on the fake program folder's database.
    void MakeDatabase(const std::string& sql)
    {
        const std::string script = dir.DataDir() + "/make.py";
        std::ofstream(script) << "import sqlite3, sys\n"
                                 "c = sqlite3.connect(sys.argv[1])\n"
                                 "c.executescript(sys.argv[2])\n"
                                 "c.commit()\n";
        const std::string db = dir.DataDir() + "/压型钢板库.pdb";
        std::filesystem::remove(db);
        const std::string cmd = "/usr/bin/python3 '" + script + "' '" + db + "' \"" + sql + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    static std::string Table()
    {
        return "CREATE TABLE 中国压型钢板 (ID INTEGER, Type TEXT, t REAL, H INTEGER, S REAL, B INTEGER, Be REAL,"
               " Ie REAL, We REAL, b1 INTEGER, b2 INTEGER, Wg REAL, Fy INTEGER);";
    }
    static std::string Row(int id, const char* type, const char* t)
    {
        return std::string("INSERT INTO 中国压型钢板 VALUES (") + std::to_string(id) + ",'" + type + "'," + t +
               ",75,200,1000,600,61.8,14.75,58,112,8.31,215);";
    }
    FakeProgramDir dir;
    CMessageCollector problems;
};

TEST_F(SPlateDatabaseTest, RowsMappingAndStandards)
{
    MakeDatabase(Table() + Row(15, "YX-75-200-600", "0.8") + Row(10, "YX-51-250-750", "1.2") +
                 Row(11, "YX-51-250-750", "0.6") + Row(3, "YX-75-200-600", "0.6"));
    CSPlates lib;
    EXPECT_TRUE(problems.Texts().empty());
    std::vector<int64_t> order;
    for (auto it = lib.GetBeginSPlate(); it != lib.GetEndSPlate(); ++it)
        order.push_back((*it)->GetID());
    EXPECT_EQ(order, (std::vector<int64_t>{11, 10, 3, 15})) << "by type, then thickness";
    EXPECT_STREQ(lib.GetSPlate(10)->GetStandard(), "台湾行家");
    EXPECT_STREQ(lib.GetSPlate(11)->GetStandard(), "国家标准");
    EXPECT_STREQ(lib.GetSPlate(15)->GetSPlateDesc(), "YX-75-200-600-0.8");
    EXPECT_EQ(lib.GetSPlate(15)->GetT().toD(), 0.800000011920929);
    EXPECT_EQ(lib.GetSPlate(15)->GetWe().toD(), static_cast<double>(14.75f));
    EXPECT_EQ(lib.GetCurSPlate()->GetID(), 15);
    EXPECT_EQ(lib.GetIDCounter(), 15);
}

// A database that cannot be read is reported and the library still comes
// into being with what it holds.
TEST_F(SPlateDatabaseTest, FailuresAreReportedNotThrown)
{
    const std::string cases[] = {
        "",                                                           // no database file
        "CREATE TABLE other (ID INTEGER);",                           // no table
        "CREATE TABLE 中国压型钢板 (ID INTEGER, Type TEXT, t REAL);", // columns missing
        // A value that fails while the rows are read.
        Table() + Row(11, "A", "0.6") +
            "UPDATE 中国压型钢板 SET Fy = 1;"
            "ALTER TABLE 中国压型钢板 RENAME TO raw;"
            "CREATE VIEW 中国压型钢板 AS SELECT ID, Type, t, H, S, B, Be, Ie, We, b1, b2, Wg,"
            " abs(-9223372036854775807 - Fy) AS Fy FROM raw;",
    };
    for (const std::string& sql : cases) {
        if (sql.empty())
            std::filesystem::remove(dir.DataDir() + "/压型钢板库.pdb");
        else
            MakeDatabase(sql);
        problems.Clear();
        std::unique_ptr<CSPlates> lib;
        EXPECT_NO_THROW(lib.reset(new CSPlates)) << sql;
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->GetSPlateNum(), 0u) << sql;
        ASSERT_EQ(problems.Texts().size(), 1u) << sql;
        EXPECT_TRUE(problems.Said("压型钢板库")) << problems.Joined().str();
    }

    // A reset that fails keeps the plates held.
    std::filesystem::remove(dir.DataDir() + "/压型钢板库.pdb");
    CSPlates lib;
    lib.AddSPlate(CSPlate());
    lib.GenDefaultSPlates();
    EXPECT_EQ(lib.GetSPlateNum(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.DataDir() + "/压型钢板库.pdb")) << "the reader never creates it";
}

} // namespace
