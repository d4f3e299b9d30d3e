// Shear studs: the stud row and the stud group, their capacity (GB
// 50017-2003 11.3.1, d 19 in C30: Nvs1 79.85, Nvs2 71.26 kN), checks,
// layout and automatic design.
#include <cmath>

#include "JointTestSupport.h"
#include "PinnailGroup.h"

namespace {

CPinNailLib& StudLibs()
{
    return *GetLibData<CPinNailLib>(QD_TOOL_PINNAILS);
}

// Ec·fc of C30.
constexpr double kC30 = 3.0e4 * 14.3;

} // namespace

using StudTest = JointTest;

TEST_F(StudTest, StudRowTakesLibraryTwoAndItsCurrentStud)
{
    CPNailRow r;
    CPtr<CPinNails> lib = StudLibs().GetPinNails(2);
    ASSERT_TRUE(lib);
    EXPECT_EQ(r.GetD(), lib->GetCurPinNail()->GetD());
    EXPECT_EQ(r.GetPinNails().get(), lib.get());
    EXPECT_EQ(r.GetPinNail().get(), lib->GetCurPinNail().get());
    CPtr<CPinNail> s(new CPinNail(*lib->GetCurPinNail()));
    s->SetH(100.0);
    r.SetPinNail(s);
    EXPECT_EQ(r.GetName(), "M19*100");
    CPNailRow other;
    other.SetPinNail(CPtr<CPinNail>(new CPinNail(*s)));
    EXPECT_FALSE(other == r);
    CPNailRow back;
    r.SetPinNail(lib->GetCurPinNail());
    qdtest::ReadBack(r, back);
    EXPECT_TRUE(back == r);
}

TEST_F(StudTest, ShearCapacityOfOneStud)
{
    CPNailRow r;
    ASSERT_EQ(r.GetD(), 19);
    ASSERT_EQ(r.GetF().toD(), 215.0);
    ASSERT_EQ(r.GetGama().toD(), 1.67);
    const double As = 0.785398163397425 * 19 * 19;
    EXPECT_NEAR(0.43 * As * std::sqrt(kC30) * 0.001, 79.85, 0.005);
    EXPECT_NEAR(r.GetNv(kC30).toD() * 0.001, 71.26, 0.005);
    // Weak concrete: the concrete governs.
    EXPECT_NEAR(r.GetNv(2.55e4 * 9.6).toD(), 0.43 * As * std::sqrt(2.55e4 * 9.6), 1e-6);
    CPinnailGroup g;
    EXPECT_NEAR(g.GetNv(kC30, 0).toD(), r.GetNv(kC30).toD(), 1e-9);
    const std::string book = sectest::Book([&](COutput& out) {
        out.SetPrecision(2);
        r.SetOutput(&out);
        r.GetNv(kC30);
        r.OutputBasicInfo(out, "栓钉：");
        r.OutputRelease();
    });
    EXPECT_TRUE(sectest::Has(book, "Nvs=min(Nvs1，Nvs2)=71.26 kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "栓钉：M19*80")) << book;
    EXPECT_TRUE(sectest::Has(book, "栓钉强屈比：γ=1.67")) << book;
}

TEST_F(StudTest, GroupDefaultsComparisonAndRecord)
{
    CPinnailGroup g;
    EXPECT_EQ(g.GetRowNum(0), 200);
    EXPECT_EQ(g.GetColNum(0), 2);
    EXPECT_EQ(g.GetColDist(0).toD(), 70);
    EXPECT_EQ(g.GetRowNum(1), 2);
    EXPECT_EQ(g.GetColNum(1), 7);
    EXPECT_EQ(g.GetColDist(1).toD(), 100);
    EXPECT_EQ(g.GetBoth(), 0);

    // One direction used: the Y stud is not compared.
    CPinnailGroup h;
    CPtr<CPinNails> lib = StudLibs().GetPinNails(2);
    h.SetPinNail(*(++lib->GetBeginPinNail()), 1);
    EXPECT_TRUE(g == h);
    g.SetBoth(1);
    h.SetBoth(1);
    EXPECT_FALSE(g == h);

    // Saved before any stud was chosen: library 2 and its default stud.
    CPinnailGroup fresh;
    const CRecordBytes expected = CRecordBytes()
                                      .Common(0, {CPt3D()})
                                      .I64(2)
                                      .I32(0)
                                      .I32(200)
                                      .I32(2)
                                      .F64(70)
                                      .I64(lib->GetDefaultPinNail()->GetID())
                                      .I32(2)
                                      .I32(7)
                                      .F64(100)
                                      .I64(lib->GetDefaultPinNail()->GetID());
    EXPECT_EQ(qdtest::SaveToBytes(fresh), expected.Get());
    CPinnailGroup back;
    qdtest::ReadBack(fresh, back);
    EXPECT_TRUE(back == fresh);
    EXPECT_EQ(back.GetPinNail(0).get(), lib->GetDefaultPinNail().get());
    EXPECT_EQ(back.GetTextDesc(0), "2×200M19*80@120");
}

TEST_F(StudTest, ReportBlocks)
{
    CPinnailGroup g;
    g.Set(30, 1, 0.0, 0);
    std::string book = sectest::Book([&](COutput& out) { g.OutputForCB(out); });
    EXPECT_TRUE(sectest::Has(book, "垂直梁轴方向仅布置一个螺栓")) << book;
    EXPECT_TRUE(sectest::Has(book, "沿梁轴方向间距：p=120mm")) << book;
    g.Set(30, 2, 80.0, 0);
    book = sectest::Book([&](COutput& out) { g.OutputForCB(out); });
    EXPECT_TRUE(sectest::Has(book, "垂直梁轴方向排列：80mm×2")) << book;
    g.SetBoth(1);
    book = sectest::Book([&](COutput& out) { g.OutputBasicInfo("", &out); });
    EXPECT_TRUE(sectest::Has(book, "X向栓钉采用：M19×80")) << book;
    EXPECT_TRUE(sectest::Has(book, "Y向栓钉采用：M19×80")) << book;
    EXPECT_TRUE(sectest::Has(book, "行向排列：100×7")) << book;
}

TEST_F(StudTest, ShearCheckOfADirection)
{
    CPinnailGroup g;
    g.Set(3, 3, 100.0, 0);
    const double Nv = g.GetNv(kC30, 0).toD();
    EXPECT_NEAR(g.CalShear(kC30, 9 * Nv, 0).toD(), 1.0, 1e-9);
    ASSERT_EQ(g.GetResults().size(), 1u);
    EXPECT_EQ(g.GetResults()[0].m_strItem, "X向抗剪应力比");
    EXPECT_EQ(g.GetResults()[0].m_strResult, "满足");
    EXPECT_NEAR(g.CalShear(kC30, -9.1 * Nv, 0).toD(), 9.1 / 9, 1e-9);
    EXPECT_EQ(g.GetResults()[0].m_strResult, "不满足");
    std::string book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        EXPECT_EQ(g.CalShear(kC30, 0.0, 1).toD(), 0.0);
        EXPECT_EQ(g.GetOutput(), &out) << "the writer is lent again";
        g.OutputRelease();
    });
    EXPECT_EQ(g.GetResults()[0].m_strResult, "满足");
    EXPECT_TRUE(sectest::Has(book, "Y向栓钉承受剪力为零，承载力满足要求")) << book;
    EXPECT_FALSE(sectest::Has(book, "单个栓钉受剪承载力设计值计算")) << book;
}

TEST_F(StudTest, DetailingRowsOfTheUsedDirections)
{
    CPinnailGroup g;
    g.Set(20, 2, 100.0, 0);
    g.CheckConstruct(200.0, 0.0);
    const CResultInfos& r = g.GetResults();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].m_strItem, "X向栓钉直径(mm)");
    EXPECT_EQ(r[2].m_strLimit, "最小限值76");
    EXPECT_EQ(r[4].m_strLimit, "最小限值114");
    EXPECT_EQ(r[5].m_strLimit, "最小限值为29.5");
    EXPECT_EQ(r[5].m_strValue, "50");
    for (const CResultInfo& x : r)
        EXPECT_TRUE(x.m_bPassed) << x.m_strItem;
    g.Set(20, 1, 0.0, 0);
    g.SetBoth(1);
    g.CheckConstruct(40.0, 400.0);
    EXPECT_EQ(g.GetResults().size(), 11u);
    EXPECT_FALSE(g.GetResults()[4].m_bPassed) << "an edge of 20 against 29.5";
}

TEST_F(StudTest, LayoutOfADirection)
{
    // Stud 19 × 80 at 120: margin 10·trunc(1.9 + 4.95) = 60; width 560
    // leaves 500; three rows from L = 340.
    CPinnailGroup g;
    const double Nv = g.GetNv(kC30, 0).toD();
    const double r = g.DetailDesign(kC30, 340, 560, 8.5 * Nv, 0.0, 0).toD();
    EXPECT_EQ(g.GetRowNum(0), 3);
    EXPECT_EQ(g.GetColNum(0), 3);
    EXPECT_EQ(g.GetColDist(0).toD(), 200) << "250, at most 200";
    EXPECT_NEAR(r, 8.5 / 9, 1e-9);

    // No width left for a column: the layout does not fit.
    CPinnailGroup narrow;
    EXPECT_EQ(narrow.DetailDesign(kC30, 340, 50, 1000.0, 0.0, 0).toD(), kLEleNoRatio);
    EXPECT_EQ(narrow.GetColNum(0), 2);
    EXPECT_EQ(narrow.GetColDist(0).toD(), 0);
    // The width runs out before a count passes: the last ratio.
    EXPECT_GT(narrow.DetailDesign(kC30, 340, 200, 100 * Nv, 0.0, 0).toD(), 1.0);

    // A 22 mm stud: margin 70.
    CPtr<CPinNails> lib = StudLibs().GetPinNails(2);
    for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it)
        if ((*it)->GetD() == 22) {
            g.SetPinNail(*it, 0);
            break;
        }
    g.DetailDesign(kC30, 340, 570, 1.0, 0.0, 0);
    EXPECT_EQ(g.GetColNum(0), 1);
    g.DetailDesign(kC30, 1000, 570, 1e7, 0.0, 0);
    EXPECT_EQ(g.GetColDist(0).toD(), 0.0);
}

TEST_F(StudTest, AutomaticDesignPicksTheLeastShankArea)
{
    CPinnailGroup g;
    EXPECT_TRUE(g.AutoDesign(kC30, 1000, 400, 500e3, 0.0, 0));
    CPtr<CPinNail> s = g.GetPinNail(0);
    EXPECT_GE(s->GetD(), 16);
    EXPECT_GE(s->GetS().toD(), 6.0 * s->GetD());
    EXPECT_LE(g.CalShear(kC30, 500e3, 0).toD(), 1.0);
    const double chosen = s->GetA().toD() * g.GetRowNum(0) * g.GetColNum(0);
    // No other candidate lays out a smaller area that passes.
    CPtr<CPinNails> lib = g.GetPinNails();
    for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it) {
        CPinnailGroup t;
        t.SetPinNail(*it, 0);
        if ((*it)->GetD() < 16 || (*it)->GetS() < 6.0 * (*it)->GetD())
            continue;
        if (LEleRatioPasses(t.DetailDesign(kC30, 1000, 400, 500e3, 0.0, 0).toD())) {
            EXPECT_GE((*it)->GetA().toD() * t.GetRowNum(0) * t.GetColNum(0) + 1e-6, chosen);
        }
    }

    // Nothing fits a width below the margin: the default stud, false.
    CPinnailGroup narrow;
    EXPECT_FALSE(narrow.AutoDesign(kC30, 1000, 50, 10e3, 0.0, 0));
    EXPECT_EQ(narrow.GetPinNail(0).get(), lib->GetDefaultPinNail().get());
    EXPECT_FALSE(narrow.AutoDesign(kC30, 1000, 400, 1e9, 0.0, 0));
}

TEST_F(StudTest, StudsOfThirteenOrTooCloseAreNoCandidates)
{
    // A library of a 13 mm stud and a 16 mm stud at 90 (< 6·16) only.
    CPtr<CPinNails> lib = StudLibs().GetPinNails(2);
    std::vector<int64_t> ids;
    for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it)
        ids.push_back((*it)->GetID());
    for (int64_t id : ids)
        lib->RemovePinNail(id);
    CPinNail a, b;
    a.SetD(13);
    a.SetS(100);
    b.SetD(16);
    b.SetS(90);
    lib->AddPinNail(a);
    lib->AddPinNail(b);
    CPinnailGroup g;
    g.SetPinNails(lib);
    EXPECT_FALSE(g.AutoDesign(kC30, 1000, 400, 1.0, 0.0, 0));
}

TEST_F(StudTest, StudsAreDrawnAsFilledProfiles)
{
    CPinnailGroup g;
    g.Set(4, 3, 100.0, 0);
    g.AddInsPt(CPt3D(0, 0, 300));
    CPtr<CGraph> side = JointGraph();
    g.SetPlane(0);
    g.OutputGraph(side, 0, 2, false);
    EXPECT_EQ(CountByLayer(*side).at("GEle.PolyLine Pin"), 2 * 4);
    CPtr<CGraph> face = JointGraph();
    g.OutputGraph(face, 0, 0, false);
    EXPECT_EQ(CountByLayer(*face).at("GEle.PolyLine Pin"), 2 * 3);
    EXPECT_EQ(CGEnv::Inst().GetFillMode(), 0);
    const std::string audit = AuditDxf(*face);
    EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
}
