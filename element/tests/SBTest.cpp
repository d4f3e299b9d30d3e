// Reinforcing bars, the default-file reader and the library frame that the
// five scheme families share (one typed test per family).
#include "SBBan.h"
#include "SBBeam.h"
#include "SBCol.h"
#include "SBHor.h"
#include "SBRoundCol.h"
#include "SBTestUtil.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>

namespace {

using SBTest = ElementTest;

// ---------------------------------------------------------------- bars

// GB 50010-2002 appendix B, table B.0.1: nominal areas of one bar, mm².
TEST_F(SBTest, AreasMatchTheCodeBarTable)
{
    const struct {
        double d;
        double area;
    } table[] = {{6, 28.3},   {8, 50.3},   {10, 78.5},   {12, 113.1},  {14, 153.9},
                 {16, 201.1}, {18, 254.5}, {20, 314.2},  {22, 380.1},  {25, 490.9},
                 {28, 615.8}, {32, 804.2}, {36, 1017.9}, {40, 1256.6}, {50, 1963.5}};
    for (const auto& row : table) {
        CSB bar;
        bar.SetDiameter(row.d);
        EXPECT_NEAR(bar.GetArea().toD(), row.area, 0.05) << row.d;
        EXPECT_NEAR(bar.GetArea().toD(), M_PI * row.d * row.d / 4.0, 1e-9) << row.d;
    }
    CSB wire;
    wire.SetDiameter(8.2);
    EXPECT_DOUBLE_EQ(wire.GetArea().toD(), 52.8) << "the cold-rolled ribbed wire has its product area";
}

TEST_F(SBTest, GradeTable)
{
    const struct {
        int grade;
        double d;
        const char* desc;
        const char* name;
        double fy;
        double es;
    } table[] = {
        {0, 8.2, "U8.2", "USERS", 0, 200000},  {1, 12, "φ12", "HPB235", 210, 210000},
        {2, 25, "D25", "HRB335", 300, 200000}, {3, 20, "E20", "HRB400", 360, 200000},
        {4, 16, "F16", "RRB400", 360, 200000}, {7, 12, "", "", 0, 200000},
        {-1, 12, "", "", 0, 200000},           {1, 6.5, "φ6.5", "HPB235", 210, 210000},
    };
    for (const auto& r : table) {
        CSB bar;
        bar.SetGrade(r.grade);
        bar.SetDiameter(r.d);
        EXPECT_EQ(bar.GetDesc().str(), r.desc) << r.grade;
        EXPECT_EQ(bar.GetGradeName().str(), r.name) << r.grade;
        EXPECT_DOUBLE_EQ(bar.GetFy().toD(), r.fy) << r.grade;
        EXPECT_DOUBLE_EQ(bar.GetEs().toD(), r.es) << r.grade;
    }
}

TEST_F(SBTest, ConstructedBarAndSurfaceRule)
{
    CSB bar;
    EXPECT_EQ(bar.GetGrade(), 1);
    EXPECT_DOUBLE_EQ(bar.GetDiameter().toD(), 12.0);
    EXPECT_EQ(bar.GetSurface(), 0);
    EXPECT_EQ(bar.GetSurfaceName().str(), "光面");
    EXPECT_EQ(bar.GetID(), 0);
    EXPECT_EQ(bar.GetType().str(), "SB");

    bar.SetSurface(1);
    EXPECT_EQ(bar.GetSurfaceName().str(), "带肋");
    bar.SetSurface(5);
    EXPECT_EQ(bar.GetSurfaceName().str(), "");

    // The rule looks at the diameter held when the surface is set.
    CSB smoothFirst;
    smoothFirst.SetSurface(0);
    smoothFirst.SetDiameter(8.2);
    EXPECT_EQ(smoothFirst.GetSurface(), 0);
    smoothFirst.SetSurface(0);
    EXPECT_EQ(smoothFirst.GetSurface(), 1);

    // 8.2 read as float32 is 8.19999980926514 and still the wire.
    CSB fromFloat;
    fromFloat.SetDiameter(static_cast<double>(8.2f));
    fromFloat.SetGrade(1);
    fromFloat.SetSurface(0);
    EXPECT_EQ(fromFloat.GetSurface(), 1);
    EXPECT_EQ(fromFloat.GetDesc().str(), "φ8.2");
    EXPECT_DOUBLE_EQ(fromFloat.GetArea().toD(), 52.8);
}

TEST_F(SBTest, EqualityIgnoresIdentifierAndTolerance)
{
    CSB a, b;
    a.SetID(3);
    b.SetID(9);
    EXPECT_TRUE(a == b);
    b.SetDiameter(12.0 + CReal::GetPrecision() / 2);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Comp(b));
    b.SetDiameter(12.5);
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_EQ(b.GetID(), 3) << "copies carry the identifier";
    b.SetGrade(2);
    EXPECT_FALSE(a == b);
}

TEST_F(SBTest, RecordLayoutAndRoundTrip)
{
    CSB bar;
    bar.SetID(0x0102030405060708LL);
    bar.SetGrade(3);
    bar.SetDiameter(25.0);
    bar.SetSurface(1);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(bar);
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes[0], 0x08);
    EXPECT_EQ(bytes[8], 3);
    double d = 0;
    std::memcpy(&d, &bytes[12], 8);
    EXPECT_DOUBLE_EQ(d, 25.0);
    EXPECT_EQ(bytes[20], 1);

    CSB back;
    qdtest::ReadBack(bar, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == bar);
    EXPECT_EQ(back.GetID(), bar.GetID());

    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 2);
    CStream s = CStream::FromBytes(cut);
    CSB partial;
    try {
        partial.Load(s);
        ADD_FAILURE() << "a short record must throw";
    } catch (const char* message) {
        EXPECT_STREQ(message, "文件读取有误，无法完成操作！");
    }
}

TEST_F(SBTest, BookLines)
{
    CSB bar;
    bar.SetGrade(2);
    bar.SetDiameter(20.0);
    bar.SetSurface(1);
    const auto lines = OutputLines([&](COutput& o) { bar.Output(o); });
    ASSERT_EQ(lines.size(), 6u);
    const char* heads[] = {"\t材料等级", "\t外表形状", "\t公称直径", "\t横截面积", "\t抗拉强度", "\t弹性模量"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i].rfind(heads[i], 0), 0u) << lines[i];
    EXPECT_NE(lines[0].find("HRB335"), std::string::npos);
    EXPECT_NE(lines[1].find("带肋"), std::string::npos);
    EXPECT_NE(lines[2].find("=20mm"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("=314.159"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("=300N/mm"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("=200000N/mm"), std::string::npos) << lines[5];
}

// ---------------------------------------------------------------- keys

TEST_F(SBTest, EveryReinforcementKeyMakesAndReloadsItsClass)
{
    const char* keys[] = {"SB",    "SBBan",  "SBBans", "SBBeamRow", "SBBeam",     "SBBeams",
                          "SBCol", "SBCols", "SBHor",  "SBHors",    "SBRoundCol", "SBRoundCols"};
    for (const char* key : keys) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        ASSERT_TRUE(obj) << key;
        EXPECT_STREQ(obj->GetType(), key);
        EXPECT_EQ(obj->GetID(), 0);
        obj->SetID(21);
        CStream s = CStream::CreateMemory();
        obj->SaveContent(s);
        s.SeekToBegin();
        std::unique_ptr<CObj> back(CObj::LoadContent(s));
        ASSERT_TRUE(back) << key;
        EXPECT_EQ(back->GetID(), 21) << key;
        EXPECT_TRUE(back->Comp(*obj)) << key;
        EXPECT_EQ(s.GetRemaining(), 0u) << key;
    }
}

// ---------------------------------------------------------------- reader

TEST_F(SBTest, ReaderRefusesWhatTheFileCannotHold)
{
    const std::string name = "\xB0\xE5"; // 板 in GB18030
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool nameOk;
        bool countOk;
    };
    LeBytes good;
    good.Int(2).bytes.insert(good.bytes.end(), name.begin(), name.end());
    good.Int(1).Int(1).Int(1).Int(1).Int(1);
    LeBytes longName;
    longName.Int(260);
    longName.bytes.resize(longName.bytes.size() + 260, 'a');
    LeBytes maxName;
    maxName.Int(259);
    maxName.bytes.resize(maxName.bytes.size() + 259, 'a');
    maxName.Int(0);
    LeBytes negative;
    negative.Int(0).Int(-1);
    LeBytes huge;
    huge.Int(0).Int(0x7fffffff).Int(0).Int(0);
    LeBytes cutName;
    cutName.Int(5).Int(0);
    const Case cases[] = {
        {"good", good.bytes, true, true},
        {"259-byte name", maxName.bytes, true, true},
        {"260-byte name", longName.bytes, false, false},
        {"negative count", negative.bytes, true, false},
        {"count beyond the file", huge.bytes, true, false},
        {"name cut short", cutName.bytes, false, false},
        {"empty file", {}, false, false},
    };
    for (const Case& c : cases) {
        CDataFile f("test.dat", c.bytes, kSBDataKind);
        CString n;
        int32_t count = -5;
        EXPECT_EQ(f.ReadName(n, "名称"), c.nameOk) << c.what;
        EXPECT_EQ(f.ReadCount(count, 4, "个数"), c.countOk) << c.what;
        EXPECT_EQ(f.IsOk(), c.countOk) << c.what;
        if (!c.countOk) {
            EXPECT_FALSE(f.GetError().IsEmpty()) << c.what;
            EXPECT_EQ(count, -5) << c.what << ": a refused count leaves the value alone";
        }
    }
    CDataFile f("good.dat", good.bytes, kSBDataKind);
    CString n;
    ASSERT_TRUE(f.ReadName(n, "名称"));
    EXPECT_EQ(n.str(), "板");
    EXPECT_TRUE(f.Skip(20, "方案"));
    EXPECT_FALSE(f.Skip(1, "方案"));
    EXPECT_NE(f.GetError().str().find("方案"), std::string::npos) << f.GetError().str();

    CDataFile missing("/nonexistent/SBBans.dat", kSBDataKind);
    EXPECT_FALSE(missing.IsOk());
    int32_t v = 0;
    EXPECT_FALSE(missing.ReadInt(v, "x"));
}

// One reader serves the plain data files and the reinforcement files; each
// keeps the name of its kind of file in its messages.
TEST_F(SBTest, ReaderMessagesNameTheKindOfFile)
{
    struct Case {
        const char* kind;
        std::vector<uint8_t> bytes;
        int read; // 0 ReadInt, 1 ReadCount, 2 ReadCount against the length, 3 ReadName, 4 Skip
        const char* message;
    };
    const Case cases[] = {
        {"数据文件", {}, 0, "数据文件t.dat不完整：读到第0字节时缺少值"},
        {kSBDataKind, {}, 0, "钢筋库数据文件t.dat不完整：读到第0字节时缺少值"},
        {"数据文件", LeBytes().Int(-2).bytes, 1, "数据文件t.dat有误：值为-2"},
        {kSBDataKind, LeBytes().Int(3).bytes, 2, "钢筋库数据文件t.dat有误：第0字节处的值为3，与文件长度不符"},
        {kSBDataKind, LeBytes().Int(300).bytes, 3, "钢筋库数据文件t.dat有误：第0字节处的值长度为300字节（应为0至259）"},
        {kSBDataKind, LeBytes().Int(0).bytes, 4, "钢筋库数据文件t.dat不完整：读到第0字节时缺少值"},
    };
    for (const Case& c : cases) {
        CDataFile f("t.dat", c.bytes, c.kind);
        int32_t n = 0;
        CString name;
        switch (c.read) {
        case 0: EXPECT_FALSE(f.ReadInt(n, "值")); break;
        case 1: EXPECT_FALSE(f.ReadCount(n, "值")); break;
        case 2: EXPECT_FALSE(f.ReadCount(n, 4, "值")); break;
        case 3: EXPECT_FALSE(f.ReadName(name, "值")); break;
        default: EXPECT_FALSE(f.Skip(5, "值")); break;
        }
        EXPECT_EQ(f.GetError().str(), c.message);
    }
    EXPECT_EQ(CDataFile("/nonexistent/SBBans.dat", kSBDataKind).GetError().str(),
              "无法打开钢筋库数据文件：/nonexistent/SBBans.dat");
    EXPECT_EQ(CDataFile("/nonexistent/Crane.dat").GetError().str(), "无法打开数据文件：/nonexistent/Crane.dat");

    CDataFile failed("t.dat", LeBytes().Int(1).bytes);
    failed.Fail(CString());
    EXPECT_FALSE(failed.IsOk()) << "an empty message still fails the reader";
    int32_t v = 0;
    EXPECT_FALSE(failed.ReadInt(v, "值"));
}

// ---------------------------------------------------------------- frame

// What the typed frame tests need of a family.
struct SlabFamily {
    using Set = CSBBansLib;
    using Lib = CSBBans;
    using Scheme = CSBBan;
    static constexpr const char* file = "SBBans.dat";
    static constexpr bool addMakesCurrent = true;
    static std::vector<uint8_t> Row(float d)
    {
        return LeBytes().Float(d).Int(1).Int(0).Float(200).Int(0).Float(12).Int(1).Int(0).Float(0).bytes;
    }
    static double D(const Scheme& s) { return s.GetDiameter1().toD(); }
    static void SetD(Scheme& s, double d) { s.SetDiameter1(d); }
};
struct ColumnFamily {
    using Set = CSBColsLib;
    using Lib = CSBCols;
    using Scheme = CSBCol;
    static constexpr const char* file = "SBCols.dat";
    static constexpr bool addMakesCurrent = false;
    static std::vector<uint8_t> Row(float d)
    {
        return LeBytes().Float(d).Int(2).Int(1).Float(18).Int(2).Int(1).Float(22).Int(2).Int(1).bytes;
    }
    static double D(const Scheme& s) { return s.GetDiameter1().toD(); }
    static void SetD(Scheme& s, double d) { s.SetDiameter1(d); }
};
struct BeamFamily {
    using Set = CSBBeamsLib;
    using Lib = CSBBeams;
    using Scheme = CSBBeam;
    static constexpr const char* file = "SBBeams.dat";
    static constexpr bool addMakesCurrent = true;
    static std::vector<uint8_t> Row(float d)
    {
        return LeBytes().Int(1).Float(d).Int(2).Int(1).Float(25).Int(2).Int(1).Float(25).bytes;
    }
    static double D(const Scheme& s)
    {
        return s.GetSBBeamRowNum() ? (*s.GetBeginSBBeamRow())->GetDiameter().toD() : -1.0;
    }
    static void SetD(Scheme& s, double d)
    {
        CSBBeamRow row;
        row.SetDiameter(d);
        s.ClearData();
        s.AddSBBeamRow(row);
    }
};
struct StirrupFamily {
    using Set = CSBHorsLib;
    using Lib = CSBHors;
    using Scheme = CSBHor;
    static constexpr const char* file = "SBHors.dat";
    static constexpr bool addMakesCurrent = true;
    static std::vector<uint8_t> Row(float d)
    {
        return LeBytes().Float(d).Int(1).Int(0).Float(100).Int(0).Int(2).Int(2).bytes;
    }
    static double D(const Scheme& s) { return s.GetDiameter().toD(); }
    static void SetD(Scheme& s, double d) { s.SetDiameter(d); }
};
struct RoundColumnFamily {
    using Set = CSBRoundColsLib;
    using Lib = CSBRoundCols;
    using Scheme = CSBRoundCol;
    static constexpr const char* file = "SBRoundCols.dat";
    static constexpr bool addMakesCurrent = false;
    static std::vector<uint8_t> Row(float d) { return LeBytes().Float(d).Int(2).Int(1).Int(8).bytes; }
    static double D(const Scheme& s) { return s.GetDiameter().toD(); }
    static void SetD(Scheme& s, double d) { s.SetDiameter(d); }
};

template <class F>
class SBFrameTest : public ElementTest {
};
using Families = ::testing::Types<SlabFamily, ColumnFamily, BeamFamily, StirrupFamily, RoundColumnFamily>;
TYPED_TEST_SUITE(SBFrameTest, Families);

// A default file of three libraries "L1".."L3" whose schemes are rows of
// the diameters 10 + library + scheme / 10.
template <class F>
std::vector<uint8_t> ThreeLibraryFile()
{
    std::vector<SBFileLib> libs;
    for (int i = 1; i <= 3; ++i) {
        SBFileLib l{"L" + std::to_string(i), {}};
        for (int j = 1; j <= i + 1; ++j)
            l.schemes.push_back(F::Row(static_cast<float>(10 + i + j / 10.0)));
        libs.push_back(l);
    }
    return SBFileBytes(libs);
}

TYPED_TEST(SBFrameTest, ConstructedFromTheDefaultFile)
{
    using F = TypeParam;
    const std::vector<uint8_t> before = SBDataFileBytes(F::file);
    ASSERT_FALSE(before.empty()) << "the build writes " << F::file;
    CMessageCollector problems;
    typename F::Set set;
    EXPECT_TRUE(problems.Texts().empty()) << problems.Joined().str();
    auto& libs = set.GetLibList();
    ASSERT_GE(libs.size(), 2u);
    int64_t id = 1;
    for (const auto& lib : libs) {
        EXPECT_EQ(lib->GetID(), id++);
        EXPECT_FALSE(lib->GetName().IsEmpty());
        const auto& schemes = lib->GetSchemeList();
        ASSERT_GT(schemes.size(), 0u);
        EXPECT_EQ(schemes.GetDefaultId(), 1);
        EXPECT_EQ(schemes.GetCur()->GetID(), 1);
        EXPECT_EQ(schemes.GetDefault()->GetID(), 1);
        EXPECT_EQ(schemes.GetCounter(), static_cast<int64_t>(schemes.size()));
        int64_t sid = 1;
        for (const auto& s : schemes) {
            EXPECT_EQ(s->GetID(), sid++);
            EXPECT_EQ(s->GetName().str(), "自动");
        }
    }
    EXPECT_EQ(set.GetDefaultId(), 1);
    EXPECT_EQ(libs.GetCur()->GetID(), 1);
    EXPECT_EQ(libs.GetDefault()->GetID(), 1);
    EXPECT_EQ(set.GetIDCounter(), static_cast<int64_t>(libs.size()));

    // The next library and the next scheme take the following identifiers.
    const unsigned n = libs.size();
    auto lib2 = libs.Get(2);
    const unsigned schemes2 = lib2->GetSchemeList().size();
    EXPECT_EQ(lib2->GetSchemeList().Add(typename F::Scheme())->GetID(), static_cast<int64_t>(schemes2) + 1);
    EXPECT_EQ(set.AddLibByName("新库")->GetID(), static_cast<int64_t>(n) + 1);

    // Restoring only reads the default file.
    set.GenDefaultLib();
    set.GenDefaultOne(1);
    EXPECT_EQ(SBDataFileBytes(F::file), before);
    EXPECT_TRUE(problems.Texts().empty());
}

TYPED_TEST(SBFrameTest, SetRoundTripKeepsEveryField)
{
    using F = TypeParam;
    typename F::Set set;
    auto& libs = set.GetLibList();
    libs.SetCur(2);
    set.SetDefaultId(2);
    auto lib = libs.Get(2);
    auto& schemes = lib->GetSchemeList();
    schemes.SetCur(2);
    schemes.SetDefaultId(2);
    typename F::Scheme named;
    F::SetD(named, 14.0);
    named.SetName("我的方案");
    auto added = schemes.Add(named);

    typename F::Set back;
    qdtest::ReadBack(set, back, qdtest::ThroughFile());
    EXPECT_TRUE(back == set);
    auto& backLibs = back.GetLibList();
    EXPECT_EQ(backLibs.GetCur()->GetID(), 2);
    EXPECT_EQ(back.GetDefaultId(), 2);
    EXPECT_EQ(back.GetIDCounter(), set.GetIDCounter());
    auto backLib = backLibs.Get(2);
    EXPECT_EQ(backLib->GetName(), lib->GetName());
    EXPECT_EQ(backLib->GetSchemeList().GetCur()->GetID(), 2);
    EXPECT_EQ(backLib->GetSchemeList().GetDefaultId(), 2);
    EXPECT_EQ(backLib->GetSchemeList().GetCounter(), schemes.GetCounter());
    auto backNamed = backLib->GetSchemeList().Get(added->GetID());
    ASSERT_TRUE(backNamed.get());
    EXPECT_EQ(backNamed->GetDesc().str(), "我的方案");
    EXPECT_DOUBLE_EQ(F::D(*backNamed), 14.0);
    EXPECT_EQ(qdtest::SaveToBytes(back), qdtest::SaveToBytes(set)) << "saving again gives the same bytes";

    // Equality is by content: one changed scheme makes the sets differ.
    F::SetD(*backNamed, 16.0);
    EXPECT_FALSE(back == set);
    EXPECT_FALSE(*backLib == *lib);
}

TYPED_TEST(SBFrameTest, LoadFaultsLeaveNoDanglingState)
{
    using F = TypeParam;
    typename F::Set set;
    const unsigned n = set.GetLibList().size();
    // A record whose count cannot be read leaves the set as it was.
    CStream empty = CStream::CreateMemory();
    EXPECT_THROW(set.Load(empty), const char*);
    EXPECT_EQ(set.GetLibList().size(), n);

    // A record cut inside a library throws and keeps the libraries before.
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(set);
    bytes.resize(bytes.size() / 2);
    CStream cut = CStream::FromBytes(bytes);
    typename F::Set partial;
    EXPECT_THROW(partial.Load(cut), const char*);
    EXPECT_LT(partial.GetLibList().size(), n);

    // Stored positions outside the list leave no current entry, a stored
    // counter below the identifiers held never hands one out again.
    typename F::Lib lib = *set.GetLibList().Get(1);
    const int32_t count = static_cast<int32_t>(lib.GetSchemeList().size());
    for (int32_t pos : {count, count + 3, -1, -count, 0x7fffffff}) {
        std::vector<uint8_t> rec = qdtest::SaveToBytes(lib);
        // Tail of the record: counter, default identifier, position.
        const int64_t zero = 0;
        std::memcpy(&rec[rec.size() - 20], &zero, 8);
        std::memcpy(&rec[rec.size() - 4], &pos, 4);
        CStream s = CStream::FromBytes(rec);
        typename F::Lib back;
        back.Load(s);
        EXPECT_FALSE(back.GetSchemeList().GetCur().get()) << pos;
        EXPECT_EQ(back.GetSchemeList().size(), static_cast<unsigned>(count));
        EXPECT_EQ(back.GetSchemeList().Add(typename F::Scheme())->GetID(), count + 1) << pos;
    }

    // A record of another family's key is refused.
    CSBBans wrong;
    wrong.AddSBBan(CSBBan());
    std::vector<uint8_t> other = qdtest::SaveToBytes(wrong);
    if (std::string(F::file) != "SBBans.dat") {
        CStream s = CStream::FromBytes(other);
        typename F::Lib back;
        EXPECT_THROW(back.Load(s), const char*);
    }
}

TYPED_TEST(SBFrameTest, AddByNameAndRestoreOne)
{
    using F = TypeParam;
    FakeProgramDir dir;
    dir.Write(F::file, ThreeLibraryFile<F>());
    CMessageCollector problems;
    typename F::Set set;
    auto& libs = set.GetLibList();
    ASSERT_EQ(libs.size(), 3u);
    EXPECT_EQ(libs.Get(3)->GetSchemeList().size(), 4u);
    EXPECT_NEAR(F::D(*libs.Get(2)->GetSchemeList().Get(3)), 12.3, 1e-5);

    auto added = set.AddLibByName("新库");
    EXPECT_EQ(added->GetID(), 4);
    EXPECT_EQ(added->GetName().str(), "新库");
    EXPECT_EQ(added->GetSchemeList().size(), 0u);
    EXPECT_EQ(libs.GetCur()->GetID(), F::addMakesCurrent ? 4 : 1);
    EXPECT_EQ(set.GetLibByNameFirst("新库")->GetID(), 4);
    EXPECT_FALSE(set.GetLibByNameFirst("新").get());

    // Change libraries 1 and 3 and restore library 2 alone.
    for (int64_t id : {1, 2, 3}) {
        auto lib = libs.Get(id);
        lib->SetName("改");
        F::SetD(*lib->GetSchemeList().Get(1), 30.0);
    }
    set.GenDefaultOne(2);
    EXPECT_TRUE(problems.Texts().empty());
    EXPECT_EQ(libs.GetCur()->GetID(), 2);
    EXPECT_EQ(libs.Get(2)->GetName().str(), "L2");
    EXPECT_NEAR(F::D(*libs.Get(2)->GetSchemeList().Get(1)), 12.1, 1e-5);
    EXPECT_EQ(libs.Get(1)->GetName().str(), "改");
    EXPECT_EQ(libs.Get(3)->GetName().str(), "改");
    EXPECT_DOUBLE_EQ(F::D(*libs.Get(3)->GetSchemeList().Get(1)), 30.0);

    // A library the file does not hold changes nothing; 0 leaves no current.
    set.GenDefaultOne(5);
    EXPECT_EQ(libs.GetCur()->GetID(), 2);
    set.GenDefaultOne(0);
    EXPECT_FALSE(libs.GetCur().get());
    EXPECT_EQ(libs.Get(1)->GetName().str(), "改");
    EXPECT_TRUE(problems.Texts().empty());
}

TYPED_TEST(SBFrameTest, RestoreEveryLibraryKeepsWhatTheUserAdded)
{
    using F = TypeParam;
    FakeProgramDir dir;
    dir.Write(F::file, ThreeLibraryFile<F>());
    typename F::Set set;
    auto& libs = set.GetLibList();
    auto lib1 = libs.Get(1);
    auto& schemes = lib1->GetSchemeList();
    lib1->SetName("改名");
    auto scheme2 = schemes.Get(2);
    F::SetD(*scheme2, 30.0);
    schemes.Remove(1);
    typename F::Scheme mine;
    F::SetD(mine, 40.0);
    const int64_t mineId = schemes.Add(mine)->GetID();
    EXPECT_EQ(mineId, 3);
    set.AddLibByName("用户库");
    libs.SetCur(3);

    set.GenDefaultLib();
    EXPECT_EQ(libs.size(), 4u);
    EXPECT_EQ(libs.Get(4)->GetName().str(), "用户库");
    EXPECT_EQ(lib1->GetName().str(), "L1");
    EXPECT_EQ(libs.GetCur()->GetID(), 1);
    // Scheme 2 is given its values in place; scheme 1 comes back at the end;
    // the scheme 3 of the user is overwritten by the file's scheme 3 only
    // when the file has one (library 1 has two schemes here).
    EXPECT_NEAR(F::D(*scheme2), 11.2, 1e-5);
    ASSERT_EQ(schemes.size(), 3u);
    EXPECT_EQ((*--schemes.end())->GetID(), 1);
    EXPECT_DOUBLE_EQ(F::D(*schemes.Get(mineId)), 40.0);
    EXPECT_EQ(schemes.GetCur()->GetID(), 1);
    // The counter stays above every identifier held.
    EXPECT_EQ(schemes.Add(typename F::Scheme())->GetID(), 4);
}

TYPED_TEST(SBFrameTest, CorruptDefaultFilesAreReported)
{
    using F = TypeParam;
    const std::vector<uint8_t> whole = ThreeLibraryFile<F>();
    const std::vector<uint8_t> row = F::Row(10.0f);
    // Offset of library 2: count, "L1" with its two schemes.
    const size_t lib2 = 4 + 4 + 2 + 4 + 2 * row.size();
    std::vector<uint8_t> cutInLib2(whole.begin(), whole.begin() + lib2 + 4 + 2 + 4 + row.size() + 3);
    std::vector<uint8_t> longName = whole;
    const int32_t len = 4000;
    std::memcpy(&longName[lib2], &len, 4);
    std::vector<uint8_t> negCount = whole;
    const int32_t neg = -7;
    std::memcpy(&negCount[lib2 + 4 + 2], &neg, 4);
    std::vector<uint8_t> hugeLibs = whole;
    const int32_t huge = 0x7ffffff0;
    std::memcpy(&hugeLibs[0], &huge, 4);
    std::vector<uint8_t> manyLibs = whole;
    const int32_t five = 5;
    std::memcpy(&manyLibs[0], &five, 4);

    // libs: the libraries the set holds afterwards; a library cut short
    // keeps the schemes read before the cut, or is left out whole when its
    // count already says the file cannot hold it.
    const struct {
        const char* what;
        const std::vector<uint8_t>* bytes;
        unsigned libs;
    } cases[] = {
        {"missing file", nullptr, 0},
        {"cut inside library 2", &cutInLib2, 2},
        {"name length 4000", &longName, 1},
        {"negative scheme count", &negCount, 1},
        {"library count beyond the file", &hugeLibs, 0},
        {"five libraries announced, three there", &manyLibs, 3},
    };
    for (const auto& c : cases) {
        FakeProgramDir dir;
        if (c.bytes)
            dir.Write(F::file, *c.bytes);
        CMessageCollector problems;
        typename F::Set set;
        ASSERT_EQ(problems.Texts().size(), 1u) << c.what;
        EXPECT_TRUE(problems.Said("缺省钢筋库未能完整读入")) << problems.Joined().str();
        auto& libs = set.GetLibList();
        if (c.bytes == &cutInLib2) {
            EXPECT_LE(libs.size(), 2u);
            EXPECT_GE(libs.size(), 1u);
            if (libs.size() == 2) {
                EXPECT_LT(libs.Get(2)->GetSchemeList().size(), 3u);
            }
        } else {
            EXPECT_EQ(libs.size(), c.libs) << c.what;
        }
        if (libs.size() >= 1) {
            EXPECT_EQ(libs.GetCur()->GetID(), 1) << c.what;
            EXPECT_EQ(libs.Get(1)->GetSchemeList().size(), 2u) << c.what;
        } else {
            EXPECT_FALSE(libs.GetCur().get()) << c.what;
            EXPECT_FALSE(set.GetLibList().GetDefault().get()) << c.what;
        }
        // Restoring one library from the broken file reports again and
        // breaks nothing.
        set.GenDefaultOne(2);
        EXPECT_EQ(problems.Texts().size(), c.bytes == &manyLibs ? 1u : 2u) << c.what;
    }
}

// ---------------------------------------------------------------- converter

// Runs the build-time converter; its exit status.
int RunRebarGen(const std::string& sources, const std::string& target)
{
    const std::string cmd = std::string("'") + QD_REBARGEN + "' '" + sources + "' '" + target + "' 2>/dev/null";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SBTest, ConverterWritesAllOrNothing)
{
    namespace fs = std::filesystem;
    const std::string sources = std::string(QD_TEST_SOURCE_DIR) + "/../rebar_data";
    const char* names[] = {"SBBans", "SBCols", "SBBeams", "SBHors", "SBRoundCols"};
    qdtest::CTempFolder dir;
    const std::string src = dir.File("src"), out = dir.File("out");
    fs::create_directories(src);
    for (const char* n : names)
        fs::copy_file(sources + "/" + n + ".txt", src + "/" + n + ".txt");

    // The same sources give the files of the build, byte for byte.
    ASSERT_EQ(RunRebarGen(src, out), 0);
    for (const char* n : names) {
        const std::string dat = std::string(n) + ".dat";
        EXPECT_EQ(FileBytes(out + "/" + dat), SBDataFileBytes(dat.c_str())) << n;
    }
    const std::vector<uint8_t> before = FileBytes(out + "/SBBans.dat");
    ASSERT_FALSE(before.empty());

    // A missing, short, overlong or malformed source stops the run and no
    // file is replaced.
    const struct {
        const char* what;
        const char* file;
        const char* text; // null: the source is removed
    } cases[] = {
        {"missing source", "SBRoundCols.txt", nullptr},
        {"value missing", "SBBans.txt", "1\nA 1\n8 1 0 200 0 12 1 0\n"},
        {"value left over", "SBBans.txt", "1\nA 1\n8 1 0 200 0 12 1 0 0 7\n"},
        {"integer expected", "SBBans.txt", "1\nA 1\n8 1.5 0 200 0 12 1 0 0\n"},
        {"negative count", "SBCols.txt", "1\nA -1\n"},
        {"name of 256 bytes", "SBHors.txt", nullptr},
        {"not a number", "SBBeams.txt", "1\nA 1\n1 14 2 1 16 2 1 x\n"},
    };
    for (const auto& c : cases) {
        const std::string path = src + "/" + c.file;
        const std::vector<uint8_t> keep = FileBytes(path);
        if (std::string(c.what) == "name of 256 bytes") {
            std::ofstream(path, std::ios::trunc) << "1\n" << std::string(256, 'n') << " 0\n";
        } else if (c.text) {
            std::ofstream(path, std::ios::trunc) << c.text;
        } else {
            fs::remove(path);
        }
        EXPECT_NE(RunRebarGen(src, out), 0) << c.what;
        EXPECT_EQ(FileBytes(out + "/SBBans.dat"), before) << c.what;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(keep.data()), static_cast<std::streamsize>(keep.size()));
    }
    // A 255-byte name is still a name.
    std::ofstream(src + "/SBHors.txt", std::ios::trunc) << "1\n" << std::string(255, 'n') << " 0\n";
    EXPECT_EQ(RunRebarGen(src, out), 0);
    EXPECT_EQ(FileBytes(out + "/SBHors.dat").size(), 4u + 4 + 255 + 4);
}

} // namespace
