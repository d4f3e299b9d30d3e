#include "ElementTestUtil.h"
#include "Mats.h"
#include "MessageSink.h"

#include <cmath>

namespace {

CMatSteel SteelOf(int grade, double fy = 0)
{
    CMatSteel s;
    s.SetTypeDetail(grade);
    s.SetFy(fy);
    return s;
}

using MatTest = ElementTest;

// Design strengths f and fv of GB 50017-2003 table 3.4.1-1 at the middle of
// every thickness band and at the band edges.
TEST_F(MatTest, SteelStrengthsFollowGB50017ThicknessBands)
{
    struct Case {
        int grade;
        double t;
        double f;
        double fv;
    };
    const Case cases[] = {
        {14, 10, 215, 125}, {14, 16, 215, 125}, {14, 16.0005, 215, 125}, {14, 16.01, 205, 120}, {14, 30, 205, 120},
        {14, 40, 205, 120}, {14, 50, 200, 115}, {14, 60, 200, 115},      {14, 80, 190, 110},    {14, 150, 190, 110},
        {15, 12, 310, 180}, {15, 20, 295, 170}, {15, 35, 295, 170},      {15, 40, 265, 155},    {15, 50, 265, 155},
        {15, 90, 250, 145}, {16, 16, 350, 205}, {16, 30, 335, 190},      {16, 45, 315, 180},    {16, 70, 295, 170},
        {17, 8, 380, 220},  {17, 25, 360, 210}, {17, 45, 340, 195},      {17, 100, 325, 185},
    };
    for (const Case& c : cases) {
        const CMatSteel s = SteelOf(c.grade);
        EXPECT_DOUBLE_EQ(s.GetF(c.t, 4).toD(), c.f) << "grade " << c.grade << " t " << c.t;
        EXPECT_DOUBLE_EQ(s.GetFv(c.t, 4).toD(), c.fv) << "grade " << c.grade << " t " << c.t;
    }
}

TEST_F(MatTest, SteelStrengthsUnderGB50018AndOtherCodes)
{
    const double f18[] = {205, 300, 340, 370};
    const double fv18[] = {120, 175, 200, 215};
    for (int g = 14; g <= 17; ++g) {
        for (double t : {2.0, 40.0, 120.0}) {
            EXPECT_DOUBLE_EQ(SteelOf(g).GetF(t, 5).toD(), f18[g - 14]);
            EXPECT_DOUBLE_EQ(SteelOf(g).GetFv(t, 5).toD(), fv18[g - 14]);
        }
        EXPECT_DOUBLE_EQ(SteelOf(g).GetF(10, 3).toD(), 0);
        EXPECT_DOUBLE_EQ(SteelOf(g).GetFv(10, 6).toD(), 0);
    }
    // Bar grades: their own strength for f, no shear strength under GB 50017.
    const CMatSteel hrb = SteelOf(19, 300);
    EXPECT_DOUBLE_EQ(hrb.GetF(70, 4).toD(), 300);
    EXPECT_DOUBLE_EQ(hrb.GetF(70, 5).toD(), 300);
    EXPECT_DOUBLE_EQ(hrb.GetFv(10, 4).toD(), 0);
    EXPECT_DOUBLE_EQ(hrb.GetFv(10, 5).toD(), 175);
    // Unknown grades.
    EXPECT_DOUBLE_EQ(SteelOf(13).GetF(10, 4).toD(), 0);
    EXPECT_DOUBLE_EQ(SteelOf(22).GetF(10, 5).toD(), 0);
    EXPECT_DOUBLE_EQ(SteelOf(22).GetFv(10, 5).toD(), 175);
}

TEST_F(MatTest, UltimateAndEndBearingStrengths)
{
    struct Case {
        int grade;
        double t;
        double fu;
    };
    const Case cases[] = {
        {14, 5, 375}, {14, 100, 375}, {15, 16, 510}, {15, 20, 490}, {15, 25, 490}, {15, 30, 470},
        {16, 4, 550}, {16, 10, 530},  {16, 20, 510}, {16, 40, 490}, {13, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SteelOf(c.grade).GetFu(c.t, 4).toD(), c.fu) << c.grade << " " << c.t;
    // Q420 and the bar grades count as Q390.
    for (double t : {3.0, 10.0, 20.0, 50.0})
        for (int g : {17, 18, 21})
            EXPECT_DOUBLE_EQ(SteelOf(g).GetFu(t, 5).toD(), SteelOf(16).GetFu(t, 4).toD());

    EXPECT_DOUBLE_EQ(SteelOf(14).GetFce(4).toD(), 325);
    EXPECT_DOUBLE_EQ(SteelOf(14).GetFce(5).toD(), 310);
    EXPECT_DOUBLE_EQ(SteelOf(14).GetFce(3).toD(), 0);
    EXPECT_DOUBLE_EQ(SteelOf(15).GetFce(4).toD(), 400);
    EXPECT_DOUBLE_EQ(SteelOf(16).GetFce(5).toD(), 415);
    EXPECT_DOUBLE_EQ(SteelOf(17).GetFce(4).toD(), 440);
    EXPECT_DOUBLE_EQ(SteelOf(19).GetFce(5).toD(), 310);
}

TEST_F(MatTest, DefaultTableHoldsEightSteelsAndThirteenConcretes)
{
    CMats mats;
    struct Steel {
        int64_t id;
        const char* name;
        int grade;
        double fy;
        double E;
    };
    // E: GB 50017-2003 table 3.4.3 for the structural steels, GB 50010-2002
    // table 4.2.4 for the bars.
    const Steel steels[] = {{1, "Q235", 14, 235, 206000},   {2, "Q345", 15, 345, 206000},
                            {3, "Q390", 16, 390, 206000},   {4, "Q420", 17, 420, 206000},
                            {5, "HPB235", 18, 210, 210000}, {6, "HRB335", 19, 300, 200000},
                            {7, "HRB400", 20, 360, 200000}, {8, "RRB400", 21, 360, 200000}};
    ASSERT_EQ(mats.GetMatSteelNum(), 8u);
    auto it = mats.GetBeginMatSteel();
    for (const Steel& s : steels) {
        const CMatSteel& m = **it++;
        EXPECT_EQ(m.GetID(), s.id);
        EXPECT_STREQ(m.GetName(), s.name);
        EXPECT_STREQ(m.GetDesc(), s.name);
        EXPECT_EQ(m.GetTypeDetail(), s.grade);
        EXPECT_DOUBLE_EQ(m.GetFy().toD(), s.fy);
        EXPECT_DOUBLE_EQ(m.GetE().toD(), s.E) << s.name;
        EXPECT_DOUBLE_EQ(m.GetPoisson().toD(), 0.304);
        EXPECT_DOUBLE_EQ(m.GetDensity().toD(), 7.85e-5);
        EXPECT_DOUBLE_EQ(m.GetExpand().toD(), 12);
    }

    // GB 50010-2002 tables 4.1.3 to 4.1.6: fck, ftk, fc, ft, Ec and the
    // fatigue modulus.
    struct Concrete {
        const char* name;
        double E, fck, ftk, fc, ft, Ecf;
    };
    const Concrete concretes[] = {
        {"C20", 25500, 13.4, 1.54, 9.6, 1.1, 11000},   {"C25", 28000, 16.7, 1.78, 11.9, 1.27, 12000},
        {"C30", 30000, 20.1, 2.01, 14.3, 1.43, 13000}, {"C35", 31500, 23.4, 2.2, 16.7, 1.57, 14000},
        {"C40", 32500, 26.8, 2.39, 19.1, 1.71, 15000}, {"C45", 33500, 29.6, 2.51, 21.1, 1.8, 15500},
        {"C50", 34500, 32.4, 2.64, 23.1, 1.89, 16000}, {"C55", 35500, 35.5, 2.74, 25.3, 1.96, 16500},
        {"C60", 36000, 38.5, 2.85, 27.5, 2.04, 17000}, {"C65", 36500, 41.5, 2.93, 29.7, 2.09, 17500},
        {"C70", 37000, 44.5, 2.99, 31.8, 2.14, 18000}, {"C75", 37500, 47.4, 3.05, 33.8, 2.18, 18500},
        {"C80", 38000, 50.2, 3.11, 35.9, 2.22, 19000},
    };
    ASSERT_EQ(mats.GetMatConcreteNum(), 13u);
    int64_t id = 11;
    int grade = 1;
    auto ci = mats.GetBeginMatConcrete();
    for (const Concrete& c : concretes) {
        const CMatConcrete& m = **ci++;
        EXPECT_EQ(m.GetID(), id++);
        EXPECT_EQ(m.GetTypeDetail(), grade++);
        EXPECT_STREQ(m.GetName(), c.name);
        EXPECT_STREQ(m.GetDesc(), c.name);
        EXPECT_DOUBLE_EQ(m.GetE().toD(), c.E);
        EXPECT_DOUBLE_EQ(m.GetFck().toD(), c.fck);
        EXPECT_DOUBLE_EQ(m.GetFtk().toD(), c.ftk);
        EXPECT_DOUBLE_EQ(m.GetFc().toD(), c.fc);
        EXPECT_DOUBLE_EQ(m.GetFt().toD(), c.ft);
        EXPECT_DOUBLE_EQ(m.GetEcf().toD(), c.Ecf);
        EXPECT_DOUBLE_EQ(m.GetPoisson().toD(), 0.2);
        EXPECT_DOUBLE_EQ(m.GetDensity().toD(), 2.5e-5);
        EXPECT_DOUBLE_EQ(m.GetExpand().toD(), 10);
    }
}

TEST_F(MatTest, TableLookupsDefaultsAndSharedCounter)
{
    CMats mats;
    EXPECT_STREQ(mats.GetMat(11)->GetName(), "C20");
    EXPECT_STREQ(mats.GetMat(1)->GetName(), "Q235");
    EXPECT_EQ(mats.GetMat(9).get(), nullptr);
    EXPECT_EQ(mats.GetCurMatSteel().get(), nullptr);
    EXPECT_EQ(mats.GetCurMatConcrete().get(), nullptr);
    EXPECT_STREQ(mats.GetDefaultSteel()->GetName(), "Q235");
    EXPECT_STREQ(mats.GetDefaultConcrete()->GetName(), "C20");
    EXPECT_EQ(mats.GetIDCounter(), 23);

    EXPECT_EQ(mats.GetMatConcreteByName("C30", 0)->GetID(), 13);
    EXPECT_EQ(mats.GetMatConcreteByName("C30", 13).get(), nullptr);
    EXPECT_EQ(mats.GetMatConcreteByName("C15", 0).get(), nullptr);
    EXPECT_EQ(mats.GetMatSteelByName("HPB235", 0)->GetID(), 5);
    EXPECT_EQ(mats.GetMatSteelByName("q345", 0).get(), nullptr);

    // Steels and concretes draw on one counter.
    CMatSteel s;
    s.SetName("Q235B");
    EXPECT_EQ(mats.AddMatSteel(s)->GetID(), 24);
    CMatConcrete c;
    EXPECT_EQ(mats.AddMatConcrete(c)->GetID(), 25);
    // An explicit identifier raises the counter.
    c.SetID(40);
    mats.AddMatConcrete(c);
    EXPECT_EQ(mats.AddMatSteel(s)->GetID(), 41);

    // A stored identifier is updated in place.
    CMatSteel q345 = *mats.GetMatSteel(2);
    q345.SetFy(355);
    CPtr<CMatSteel> held = mats.GetMatSteel(2);
    mats.AddMatSteel(q345);
    EXPECT_DOUBLE_EQ(held->GetFy().toD(), 355);
    EXPECT_EQ(mats.GetMatSteelNum(), 10u);
}

TEST_F(MatTest, ShearModulusAndColumnBaseStrength)
{
    CMats mats;
    EXPECT_NEAR(mats.GetDefaultSteel()->GetG().toD(), 206000 / 2.608, 1e-9);
    EXPECT_NEAR(mats.GetDefaultSteel()->GetG().toD(), 78988, 1);
    EXPECT_NEAR(mats.GetDefaultConcrete()->GetG().toD(), 25500 / 2.4, 1e-9);

    const double fcc[] = {7.5, 10, 12.5, 15, 17.5, 19.5, 21.5};
    CMatConcrete c;
    c.SetFc(99);
    for (int g = 0; g <= 6; ++g) {
        c.SetTypeDetail(g);
        EXPECT_DOUBLE_EQ(c.GetFcc().toD(), fcc[g]);
    }
    EXPECT_DOUBLE_EQ(mats.GetMatConcreteByName("C50", 0)->GetFcc().toD(), 23.1);
}

TEST_F(MatTest, CopiesAndComparisons)
{
    CMats mats;
    CPtr<CMatSteel> q235 = mats.GetMatSteel(1);
    CMatSteel copy(*q235);
    EXPECT_EQ(copy.GetID(), 1);
    EXPECT_TRUE(copy == *q235);
    copy.SetID(77);
    EXPECT_TRUE(copy == *q235) << "identifiers are not compared";
    EXPECT_TRUE(copy.Comp(*q235));
    copy.SetFy(235.0005);
    EXPECT_TRUE(copy == *q235) << "reals within the tolerance";
    copy.SetName("q235");
    EXPECT_TRUE(copy != *q235);
    EXPECT_FALSE(mats.GetMatConcrete(11)->Comp(*q235)) << "different keys";

    std::unique_ptr<CObj> clone(q235->Clone());
    EXPECT_EQ(clone->GetType(), CString("Mat.Steel"));
    EXPECT_EQ(clone->GetID(), 1);

    // A table and its copy hold equal copies, not the same objects.
    CMats other(mats);
    EXPECT_TRUE(other != mats);
    EXPECT_EQ(other.GetMatSteelNum(), 8u);
    EXPECT_TRUE(*other.GetMatSteel(3) == *mats.GetMatSteel(3));
    EXPECT_NE(other.GetMatSteel(3).get(), mats.GetMatSteel(3).get());
    EXPECT_TRUE(mats == mats);
}

TEST_F(MatTest, MaterialRecordsLayoutAndRoundTrip)
{
    CMats mats;
    CMatSteel s = *mats.GetMatSteel(2);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(s);
    // id 8, grade 4, name 4+4+1, four reals, fy.
    ASSERT_EQ(bytes.size(), 8u + 4 + 9 + 32 + 8);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[8], 15);
    EXPECT_EQ(std::string(bytes.begin() + 16, bytes.begin() + 20), "Q345");

    CMatSteel loaded;
    qdtest::ReadBack(s, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetID(), 2);
    EXPECT_TRUE(loaded == s);

    CMatConcrete c = *mats.GetMatConcrete(13);
    CMatConcrete lc;
    qdtest::ReadBack(c, lc, qdtest::ThroughFile());
    EXPECT_EQ(lc.GetID(), 13);
    EXPECT_TRUE(lc == c);
    EXPECT_DOUBLE_EQ(lc.GetFt().toD(), 1.43);
}

TEST_F(MatTest, TableRoundTripKeepsMaterialsCounterAndDefaults)
{
    CMats mats;
    CMatSteel s(*mats.GetMatSteel(1));
    s.SetID(0);
    s.SetName("自定义钢");
    mats.AddMatSteel(s);
    mats.SetDefaultStlId(2);
    mats.SetDefaultConId(13);
    mats.SetCurMatSteel(2);

    CMats loaded;
    qdtest::ReadBack(mats, loaded, qdtest::ThroughFile());
    EXPECT_EQ(loaded.GetMatSteelNum(), 9u);
    EXPECT_EQ(loaded.GetMatConcreteNum(), 13u);
    EXPECT_STREQ(loaded.GetMatSteel(24)->GetName(), "自定义钢");
    EXPECT_EQ(loaded.GetIDCounter(), 24);
    EXPECT_STREQ(loaded.GetDefaultSteel()->GetName(), "Q345");
    EXPECT_STREQ(loaded.GetDefaultConcrete()->GetName(), "C30");
    EXPECT_EQ(loaded.GetCurMatSteel().get(), nullptr) << "no current is stored";
    auto a = mats.GetBeginMatConcrete();
    for (auto b = loaded.GetBeginMatConcrete(); b != loaded.GetEndMatConcrete(); ++a, ++b)
        EXPECT_TRUE(**a == **b);
}

TEST_F(MatTest, LoadOfEmptyTableAndOfLowCounter)
{
    // Empty lists, counter 5, default ids 1 and 11.
    CStream s = CStream::CreateMemory();
    s << int32_t(0) << int32_t(0) << int64_t(5) << int64_t(1) << int64_t(11);
    s.SeekToBegin();
    CMats mats;
    CPtr<CMatSteel> held = mats.GetMatSteel(1);
    mats.Load(s);
    EXPECT_EQ(held.get(), nullptr) << "loading destroys the old materials";
    EXPECT_EQ(mats.GetMatSteelNum(), 0u);
    EXPECT_EQ(mats.GetMat(1).get(), nullptr);

    // A stored counter below the identifiers held is raised to them.
    CMats full;
    CStream t = CStream::CreateMemory();
    full.Save(t);
    std::vector<uint8_t> bytes = t.GetBytes();
    const size_t counterAt = bytes.size() - 24;
    for (int i = 0; i < 8; ++i)
        bytes[counterAt + i] = i == 0 ? 3 : 0;
    CStream u = CStream::FromBytes(bytes);
    CMats low;
    low.Load(u);
    EXPECT_EQ(low.GetIDCounter(), 23);
    EXPECT_EQ(low.AddMatSteel(CMatSteel())->GetID(), 24);
}

TEST_F(MatTest, ShortRecordThrowsReadError)
{
    CMats mats;
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(mats);
    bytes.resize(bytes.size() - 3);
    CStream s = CStream::FromBytes(bytes);
    CMats loaded;
    try {
        loaded.Load(s);
        FAIL() << "no error";
    } catch (const char* e) {
        EXPECT_STREQ(e, "文件读取有误，无法完成操作！");
    }
}

} // namespace

// A project whose Q235 entry was damaged: the entry is left out and the
// default passes to Q345, but a tool that chose Q235 keeps Q235's own
// strengths (GB 50017-2003 table 3.4.1-1, t <= 16 mm: f 215, fv 125), not
// Q345's 310 and 180.
TEST_F(MatTest, AChosenBuiltInGradeOutlivesItsDamagedEntry)
{
    CMessageCollector messages;
    CMats mats;
    CMatSteel bad(*mats.GetMatSteel(1));
    bad.SetE(-5.0);
    mats.AddMatSteel(bad);
    CStream s = CStream::CreateMemory();
    mats.Save(s);
    s.SeekToBegin();
    CMats loaded;
    loaded.Load(s);
    ASSERT_EQ(loaded.GetMatSteelNum(), mats.GetMatSteelNum() - 1);
    EXPECT_STREQ(loaded.GetDefaultSteel()->GetName(), "Q345");
    const CPtr<CMatSteel> q235 = loaded.GetMatSteel(1);
    ASSERT_TRUE(q235.get());
    EXPECT_STREQ(q235->GetName(), "Q235");
    EXPECT_DOUBLE_EQ(q235->GetF(8.0, 4).toD(), 215.0);
    EXPECT_DOUBLE_EQ(q235->GetFv(8.0, 4).toD(), 125.0);
    EXPECT_EQ(loaded.GetMat(1).get(), q235.get()) << "one object for every tool that held it";
    EXPECT_EQ(loaded.GetMatSteel(99).get(), nullptr);
    EXPECT_STREQ(loaded.GetMatSteel(2)->GetName(), "Q345");
}
