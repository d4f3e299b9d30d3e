// One bolt of the bolt libraries: strengths and capacities against
// GB 50017-2003 chapter 7 (values worked by hand; M20: A 314.16, Ae 244.8
// mm²), the library link and the record.
#include "Bolt.h"
#include "JointTestSupport.h"

namespace {

CDBoltLibs& BoltLibs()
{
    return *GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS);
}

double kN(const CReal& v)
{
    return v.toD() * 0.001;
}

} // namespace

using BoltTest = JointTest;

TEST_F(BoltTest, AreasOfAnM20)
{
    CBolt b = BoltOf(4, 20, 5);
    EXPECT_NEAR(b.GetA().toD(), 314.16, 0.01);
    EXPECT_NEAR(b.GetAe().toD(), 244.8, 0.05);
}

TEST_F(BoltTest, OrdinaryBoltCapacities)
{
    // C-grade 4.6: Nt = Ae·170, Nv = A·140, Nc = 10·20·305.
    CBolt c = BoltOf(3, 20, 1);
    EXPECT_NEAR(kN(c.GetNt(4)), 41.62, 0.01);
    EXPECT_NEAR(kN(c.GetNv(1, 14, false, 4)), 43.98, 0.01);
    EXPECT_NEAR(kN(c.GetNc(14, 10.0, 4)), 61.0, 1e-9);
    // Under GB 50018: ft 165, fv 125.
    EXPECT_NEAR(kN(c.GetNt(5)), 40.39, 0.01);
    EXPECT_NEAR(kN(c.GetNv(1, 14, false, 5)), 39.27, 0.01);
    // A/B-grade 8.8: ft 400, fv 320, fc 405.
    CBolt ab = BoltOf(1, 20, 4);
    EXPECT_NEAR(kN(ab.GetNt(4)), 97.92, 0.02);
    EXPECT_NEAR(kN(ab.GetNv(1, 14, false, 4)), 100.53, 0.01);
    EXPECT_NEAR(kN(ab.GetNc(14, 10.0, 4)), 81.0, 1e-9);
    // Threads in the shear plane change only bearing-type bolts.
    EXPECT_EQ(ab.GetNv(1, 14, true, 4).toD(), ab.GetNv(1, 14, false, 4).toD());
}

TEST_F(BoltTest, HighStrengthBoltCapacities)
{
    // Friction type 10.9: P 155 kN, μ 0.45 (Q235) or 0.50 (Q345).
    CBolt f = BoltOf(4, 20, 5);
    ASSERT_NEAR(kN(f.GetP()), 155.0, 1e-9);
    EXPECT_NEAR(kN(f.GetNv(1, 14, false, 4)), 62.775, 1e-9);
    EXPECT_NEAR(kN(f.GetNv(2, 14, false, 4)), 125.55, 1e-9);
    EXPECT_NEAR(kN(f.GetNv(1, 15, false, 4)), 69.75, 1e-9);
    EXPECT_NEAR(kN(f.GetNt(4)), 124.0, 1e-9);
    EXPECT_NEAR(kN(f.GetNt(5)), 124.0, 1e-9);
    EXPECT_EQ(f.GetFt(4).toD(), 0);
    EXPECT_EQ(f.GetFv(4).toD(), 0);
    EXPECT_EQ(f.GetNc(14, 10.0, 4).toD(), 0);

    // Bearing type 10.9: in tension it counts as an ordinary bolt (Ae·500).
    CBolt b = BoltOf(5, 20, 5);
    EXPECT_NEAR(kN(b.GetNv(1, 14, false, 4)), 97.39, 0.01);
    EXPECT_NEAR(kN(b.GetNv(1, 14, true, 4)), 75.89, 0.01);
    EXPECT_NEAR(kN(b.GetNt(4)), 122.4, 0.03);
    EXPECT_NEAR(kN(b.GetNc(15, 12.0, 4)), 141.6, 1e-9);
}

TEST_F(BoltTest, StrengthTables)
{
    struct Case {
        int type, grade, code;
        double ft, fv;
    };
    const Case cases[] = {
        {1, 3, 4, 210, 190}, {2, 4, 4, 400, 320}, {1, 5, 4, 0, 0},     {3, 1, 4, 170, 140}, {3, 5, 4, 170, 140},
        {3, 2, 5, 165, 125}, {5, 3, 4, 0, 0},     {5, 4, 4, 400, 250}, {5, 5, 4, 500, 310}, {4, 5, 4, 0, 0},
    };
    for (const Case& c : cases) {
        CBolt b = BoltOf(c.type, 20, c.grade);
        EXPECT_EQ(b.GetFt(c.code).toD(), c.ft) << c.type << " " << c.grade;
        EXPECT_EQ(b.GetFv(c.code).toD(), c.fv) << c.type << " " << c.grade;
    }
    CBolt cgrade = BoltOf(3, 20, 2);
    EXPECT_EQ(cgrade.GetFc(14, 5).toD(), 290);
    EXPECT_EQ(cgrade.GetFc(15, 5).toD(), 370);
    EXPECT_EQ(cgrade.GetFc(16, 5).toD(), 0);
    EXPECT_EQ(cgrade.GetFc(17, 5).toD(), 0);
    EXPECT_EQ(cgrade.GetFc(16, 4).toD(), 400);
    EXPECT_EQ(cgrade.GetFc(17, 4).toD(), 425);
    EXPECT_EQ(cgrade.GetFc(18, 4).toD(), 0);
    EXPECT_EQ(BoltOf(5, 20, 5).GetFc(17, 4).toD(), 655);
    EXPECT_EQ(BoltOf(5, 20, 3).Get_Seismfu().toD(), 0);
    EXPECT_EQ(BoltOf(5, 20, 4).Get_Seismfu().toD(), 830);
    EXPECT_EQ(BoltOf(5, 20, 5).Get_Seismfu().toD(), 1040);
}

TEST_F(BoltTest, BookLinesWhileAWriterIsLent)
{
    CBolt f = BoltOf(4, 20, 5);
    const std::string book = sectest::Book([&](COutput& out) {
        out.SetPrecision(3);
        f.SetOutput(&out);
        f.GetNt(4);
        f.GetNv(1, 14, false, 4);
        f.OutputRelease();
        f.GetNt(4);
    });
    EXPECT_TRUE(sectest::Has(book, "Nt=0.8P=0.8×155=124kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "μP=0.9×1×0.45×155=62.775kN")) << book;
    EXPECT_EQ(book.find("124kN"), book.rfind("124kN")) << "no line without a writer";
}

TEST_F(BoltTest, LibraryLinkTakesTheDefaultsAndSharesRecords)
{
    CBolt b;
    EXPECT_EQ(b.Getd(), BoltLibs().GetDefaultDBolts()->GetDefaultDBolt()->Getd());
    CPtr<CDBolt> first = b.GetDBolt();
    EXPECT_EQ(b.GetDBolt().get(), first.get());
    EXPECT_EQ(b.GetDBolts().get(), BoltLibs().GetDefaultDBolts().get());

    CBolt a = BoltOf(4, 20, 5), c = BoltOf(4, 20, 5);
    EXPECT_FALSE(a == c) << "equal values in distinct records";
    CBolt shared(a);
    EXPECT_TRUE(shared == a);
    shared.Setd(24);
    EXPECT_EQ(a.Getd(), 24);

    b.SetDBoltByIndex(2);
    EXPECT_EQ(b.GetDBolt().get(), (++ ++b.GetDBolts()->GetBeginDBolt())->get());
    b.SetDBoltByIndex(999);
    EXPECT_EQ(b.GetDBolt().get(), (++ ++b.GetDBolts()->GetBeginDBolt())->get());
}

TEST_F(BoltTest, RecordNamesTheLibraryAndTheBolt)
{
    CBolt b;
    b.SetDBolts(5);
    b.SetDBolt(3);
    const CRecordBytes expected = CRecordBytes().Common(0, {CPt3D()}).I64(5).I64(3);
    EXPECT_EQ(qdtest::SaveToBytes(b), expected.Get());
    CBolt back;
    qdtest::ReadBack(b, back);
    EXPECT_TRUE(back == b);
    EXPECT_EQ(back.GetBoltType(), 5);

    // A library the project no longer holds leaves the defaults.
    CStream in = CStream::FromBytes(CRecordBytes().Common(0, {CPt3D()}).I64(77).I64(3).Get());
    CBolt missing;
    missing.Load(in);
    EXPECT_EQ(missing.GetDBolts().get(), BoltLibs().GetDefaultDBolts().get());
    EXPECT_EQ(missing.GetDBolt().get(), BoltLibs().GetDefaultDBolts()->GetDefaultDBolt().get());
}
