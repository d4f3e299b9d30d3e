// Shear studs, stud libraries and the default stud file.
#include "DataFileTestUtil.h"
#include "PinNail.h"

#include <fstream>

namespace {

using PinNailTest = ElementTest;

TEST_F(PinNailTest, NameAreaAndHeadSizes)
{
    CPinNail stud;
    EXPECT_STREQ(stud.GetName(), "M19*100@100");
    stud.SetD(22);
    stud.SetH(82.5);
    stud.SetS(150);
    EXPECT_STREQ(stud.GetName(), "M22*82.5@150");
    EXPECT_DOUBLE_EQ(stud.GetA().toD(), 22 * 22 * 0.785398163397425);

    // d, K, Dk
    const int heads[][3] = {{6, 5, 11},   {8, 7, 15},   {10, 7, 18}, {13, 10, 22},
                            {16, 10, 29}, {19, 12, 32}, {22, 12, 35}};
    for (const auto& h : heads) {
        stud.SetD(h[0]);
        EXPECT_EQ(stud.GetK().toD(), h[1]) << h[0];
        EXPECT_EQ(stud.GetDk().toD(), h[2]) << h[0];
    }
    // Diameter, proposed height; a bound counts as reached within the tolerance.
    const double heights[][2] = {{10, 40}, {10.0005, 40}, {12, 60},     {13, 60},
                                 {16, 80}, {19, 80},      {19.01, 100}, {22, 100}};
    for (const auto& h : heights)
        EXPECT_EQ(CPinNail::GetDefaultH(h[0]).toD(), h[1]) << h[0];
    CString message = "kept";
    EXPECT_TRUE(stud.CheckData(message));
    EXPECT_STREQ(message, "kept");
}

TEST_F(PinNailTest, StudRecordAndLibraryRecordOrder)
{
    CPinNail stud;
    stud.SetID(7);
    stud.SetD(16);
    stud.SetH(80);
    stud.SetS(150);
    CPinNail back;
    qdtest::ReadBack(stud, back, qdtest::ThroughFile());
    EXPECT_EQ(back.GetID(), 7);
    EXPECT_TRUE(back == stud);
    EXPECT_EQ(qdtest::SaveToBytes(stud).size(), 8u + 8 + 4 + 8);

    CPinNails lib;
    lib.SetID(3);
    lib.SetName("库");
    lib.SetF(200);
    lib.SetGama(1.5);
    lib.SetStandard(1);
    lib.SetStrStandard("企业标准");
    lib.AddPinNail(stud);
    lib.AddPinNail(CPinNail());
    lib.SetDefaultId(8);
    lib.SetCurPinNail(7);
    // Settings come before the studs.
    CStream s = CStream::FromBytes(qdtest::SaveToBytes(lib));
    int64_t id = 0;
    CString name;
    CReal f, gama;
    int32_t standard = 0;
    s >> id >> name >> f >> gama >> standard;
    EXPECT_EQ(id, 3);
    EXPECT_STREQ(name, "库");
    EXPECT_EQ(f.toD(), 200);
    EXPECT_EQ(standard, 1);

    CPinNails loaded(1);
    qdtest::ReadBack(lib, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetID(), 3);
    EXPECT_STREQ(loaded.GetStrStandard(), "企业标准");
    EXPECT_EQ(loaded.GetPinNailNum(), 2u);
    EXPECT_EQ(loaded.GetDefaultId(), 8);
    EXPECT_EQ(loaded.GetIDCounter(), 8);
    ASSERT_TRUE(loaded.GetCurPinNail().get());
    EXPECT_EQ(loaded.GetCurPinNail()->GetID(), 7);
    EXPECT_TRUE(*loaded.GetPinNail(8) == CPinNail());
}

TEST_F(PinNailTest, LibraryEqualityAndBook)
{
    CPinNails a, b;
    b.SetStrStandard("其它");
    EXPECT_TRUE(a == b) << "the standard text is not compared";
    b.SetStandard(1);
    EXPECT_STREQ(b.GetDefStandard(), "其它标准");
    EXPECT_TRUE(a != b);
    a.AddPinNail(CPinNail());
    CPinNails copy(a);
    EXPECT_TRUE(copy != a) << "a copy holds other stud objects";

    const auto lines = OutputLines([&](COutput& o) { b.Output(o); });
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\t栓钉库名称:\t栓钉库1");
    EXPECT_EQ(lines[2], "\t材料设计强度:\tf=215MPa");
    EXPECT_EQ(lines[4], "\t栓钉库现在没有任何栓钉");
    const auto one = OutputLines([&](COutput& o) { a.Output(o); });
    EXPECT_EQ(one.back(), "\t栓钉库现有1个栓钉");
    CPinNail stud;
    const auto s = OutputLines([&](COutput& o) { stud.Output(o); });
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], "\t栓钉描述:M19*100@100");
    EXPECT_NE(s[1].find("=19mm"), std::string::npos) << s[1];
}

// The default set as the build writes PinNailLib.dat from element/data/studs.csv.
TEST_F(PinNailTest, DefaultSetFromTheBuildFile)
{
    CMessageCollector problems;
    CPinNailLib& set = *GetLibData<CPinNailLib>(QD_TOOL_PINNAILS);
    EXPECT_TRUE(problems.Texts().empty());
    ASSERT_EQ(set.GetPinNailsNum(), 2u);
    EXPECT_EQ(set.GetDefaultId(), 1);
    EXPECT_EQ(set.GetIDCounter(), 2);
    ASSERT_TRUE(set.GetCurPinNails().get());
    EXPECT_EQ(set.GetCurPinNails()->GetID(), 1);

    // Expected from the source rows: kind 1 gives six spacings per row, five
    // for 22 mm and more; kind 2 one stud per row.
    unsigned expected1 = 0, expected2 = 0;
    std::vector<std::string> first2;
    for (const auto& r : SourceRows("studs.csv")) {
        if (r[0] == "1")
            expected1 += std::stoi(r[1]) < 22 ? 6 : 5;
        else
            ++expected2;
    }
    CPtr<CPinNails> composite = set.GetDefaultPinNails();
    ASSERT_TRUE(composite.get());
    EXPECT_STREQ(composite->GetName(), "组合梁栓钉库");
    EXPECT_EQ(composite->GetPinNailNum(), expected1);
    EXPECT_EQ(composite->GetIDCounter(), static_cast<int64_t>(expected1));
    EXPECT_STREQ(composite->GetDefaultPinNail()->GetName(), "M16*80@100");
    EXPECT_EQ(composite->GetCurPinNail()->GetID(), 1);
    CPtr<CPinNails> encased = set.GetPinNails(2);
    EXPECT_STREQ(encased->GetName(), "型钢砼栓钉库");
    EXPECT_EQ(encased->GetPinNailNum(), expected2);
    EXPECT_STREQ(encased->GetPinNail(1)->GetName(), "M19*80@120");
    EXPECT_EQ(set.GetLibByName("组合梁栓钉库", 1).get(), nullptr);
    EXPECT_EQ(set.GetLibByName("组合梁栓钉库", 0)->GetID(), 1);

    CPinNailLib back;
    back.GetLibList().Destroy();
    qdtest::ReadBack(set, back, qdtest::ThroughFile());
    ASSERT_EQ(back.GetPinNailsNum(), 2u);
    EXPECT_EQ(back.GetPinNails(1)->GetPinNailNum(), expected1);
    EXPECT_STREQ(back.GetPinNails(2)->GetPinNail(3)->GetName(), encased->GetPinNail(3)->GetName());
    EXPECT_EQ(back.GetCurPinNails()->GetID(), 1);
}

class PinNailFileTest : public ElementTest {
protected:
    FakeProgramDir dir;
    CMessageCollector problems;
};

TEST_F(PinNailFileTest, KindsReadTheirTables)
{
    LeBytes file;
    file.Int(2).Int(16).Int(80).Int(22).Int(100).Int(1).Int(19).Int(80).Int(120);
    dir.Write("PinNailLib.dat", file.bytes);

    CPinNails composite(1);
    ASSERT_EQ(composite.GetPinNailNum(), 11u);
    int64_t id = 1;
    for (auto it = composite.GetBeginPinNail(); it != composite.GetEndPinNail(); ++it)
        EXPECT_EQ((*it)->GetID(), id++);
    EXPECT_EQ(composite.GetPinNail(7)->GetD(), 22);
    EXPECT_EQ(composite.GetPinNail(7)->GetS().toD(), 150);
    EXPECT_EQ(composite.GetPinNail(6)->GetS().toD(), 400);

    CPinNails encased(2);
    ASSERT_EQ(encased.GetPinNailNum(), 1u);
    EXPECT_STREQ(encased.GetPinNail(1)->GetName(), "M19*80@120");

    CPinNails other(3);
    EXPECT_EQ(other.GetPinNailNum(), 0u);
    EXPECT_STREQ(other.GetName(), "型钢砼栓钉库");
    EXPECT_EQ(other.GetDefaultId(), 1);
    EXPECT_EQ(other.GetCurPinNail().get(), nullptr);
    EXPECT_TRUE(problems.Texts().empty());

    // Regenerating keeps a user's stud and keeps identifiers unique.
    CPinNail mine;
    mine.SetD(25);
    mine.SetID(50);
    composite.AddPinNail(mine);
    composite.GetPinNail(2)->SetH(999);
    composite.GenDefaultPinNails(1);
    EXPECT_EQ(composite.GetPinNailNum(), 12u);
    EXPECT_EQ(composite.GetPinNail(2)->GetH().toD(), 80);
    EXPECT_EQ(composite.AddPinNail(CPinNail())->GetID(), 51);
}

// Damaged files: the studs read before the fault stay, the fault is
// reported, nothing made of values that were not read.
TEST_F(PinNailFileTest, DamagedFilesAreReported)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int kind;
        unsigned studs;
    };
    const auto cut = [](std::vector<uint8_t> b, size_t n) {
        b.resize(n);
        return b;
    };
    const std::vector<uint8_t> good = LeBytes()
                                          .Int(2)
                                          .Int(16)
                                          .Int(80)
                                          .Int(19)
                                          .Int(100)
                                          .Int(2)
                                          .Int(19)
                                          .Int(80)
                                          .Int(120)
                                          .Int(22)
                                          .Int(100)
                                          .Int(200)
                                          .bytes;
    const Case cases[] = {
        {"empty file", {}, 1, 0},
        {"count only", cut(good, 4), 1, 0},
        {"cut inside the second row", cut(good, 4 + 8 + 4), 1, 6},
        {"second table cut", cut(good, good.size() - 2), 2, 1},
        {"negative count", LeBytes().Int(-5).bytes, 1, 0},
        {"huge count", LeBytes().Int(0x7fffffff).Int(16).Int(80).bytes, 1, 6},
        {"nonsense diameter", LeBytes().Int(2).Int(16).Int(80).Int(-3).Int(100).bytes, 1, 6},
        {"nonsense spacing", LeBytes().Int(0).Int(1).Int(19).Int(80).Int(0).bytes, 2, 0},
    };
    for (const Case& c : cases) {
        dir.Write("PinNailLib.dat", c.bytes);
        problems.Clear();
        CPinNails lib(c.kind);
        EXPECT_EQ(lib.GetPinNailNum(), c.studs) << c.what;
        ASSERT_EQ(problems.Texts().size(), 1u) << c.what;
        EXPECT_TRUE(problems.Said("PinNailLib.dat")) << problems.Joined().str();
    }
    std::filesystem::remove(dir.DataDir() + "/PinNailLib.dat");
    problems.Clear();
    CPinNailLib set;
    EXPECT_EQ(problems.Texts().size(), 2u) << "one report per library";
    EXPECT_EQ(set.GetPinNailsNum(), 2u) << "the libraries exist, empty";
    EXPECT_EQ(set.GetDefaultPinNails()->GetPinNailNum(), 0u);
    EXPECT_EQ(set.GetDefaultPinNails()->GetDefaultPinNail().get(), nullptr);
}

} // namespace
