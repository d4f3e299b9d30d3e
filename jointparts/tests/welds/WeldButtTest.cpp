// The butt weld: defaults, record, effective lengths, strengths (GB
// 50017-2003 table 3.4.1-3), the merge of two welds, the basic lines and
// the stress check.
#include <array>
#include <cmath>
#include <memory>

#include "JointTestSupport.h"
#include "WeldButt.h"
#include "WeldStrength.h"
#include "WeldTestSupport.h"

namespace {

// One horizontal flange weld b wide, t thick, joining a plate of the steel.
struct Flange {
    TestPlate plate;
    CWeldButt weld;
    Flange(double b, double t, int code, bool tabs, int grade) : plate(t, code)
    {
        weld.AddLine(CLine(-b / 2, 0, b / 2, 0));
        weld.SetH(t);
        weld.SetLinkBan1(&plate);
        weld.SetEPlate(tabs ? 1 : 0);
        weld.SetGrade(grade);
    }
};

// Two flange welds 200 × 12 at y = ±200 joining the plate.
void FlangePair(CWeldButt& flanges, ILinkBan& plate)
{
    flanges.AddLine(CLine(-100, 200, 100, 200));
    flanges.AddLine(CLine(-100, -200, 100, -200));
    flanges.SetH(12);
    flanges.SetLinkBan1(&plate);
}

} // namespace

using WeldButtTest = JointTest;

TEST_F(WeldButtTest, NewWeldAndItsRecord)
{
    CWeldButt w;
    EXPECT_EQ(w.GetType(), "LEle.WeldButt");
    EXPECT_EQ(w.GetDesc(), "LEle.WeldButt");
    EXPECT_EQ(w.GetH().toD(), 0.800000011920929);
    EXPECT_EQ(w.GetHe().toD(), 0.0);
    EXPECT_EQ(w.GetGrade(), 0);
    EXPECT_EQ(w.GetEPlate(), 1);
    w.SetH(12);
    EXPECT_EQ(w.GetHe().toD(), 12.0);

    w.SetID(7);
    w.SetPlane(2);
    w.AddLine(CLine(-100, 0, 100, 0));
    w.AddValid(1);
    w.SetGrade(1);
    w.SetEPlate(0);
    CRecordBytes expected;
    expected.Common(7, {CPt3D()}, 2)
        .I32(1)
        .F64(-100)
        .F64(0)
        .F64(100)
        .F64(0)
        .I32(1)
        .I32(1)
        .F64(12)
        .F64(12)
        .I32(1)
        .I32(0);
    EXPECT_EQ(qdtest::SaveToBytes(w), expected.Get());

    CWeldButt back;
    qdtest::ReadBack(w, back);
    EXPECT_TRUE(back == w);
    std::unique_ptr<CObj> viaKey = ThroughKey(w);
    ASSERT_TRUE(viaKey);
    EXPECT_TRUE(viaKey->Comp(w)) << "created by its key";

    // A line count the record cannot hold is damage, not a huge allocation.
    std::vector<uint8_t> bytes = qdtest::SaveToBytes(w);
    const size_t countAt = 8 + 4 + 24 + 4 * 3 + 8;
    bytes[countAt + 3] = 0x7F;
    CStream in = CStream::FromBytes(bytes);
    CWeldButt damaged;
    EXPECT_THROW(damaged.Load(in), const char*);
}

TEST_F(WeldButtTest, CopiesAndComparisonsLeaveThePlatesAlone)
{
    TestPlate p1(10, 14), p2(20, 14);
    CWeldButt a, b;
    a.SetLinkBan1(&p1);
    b.SetLinkBan1(&p2);
    a.AddLine(CLine(0, 0, 100, 0));
    a.AddLine(CLine(0, 0, 0, 100));
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_EQ(b.GetLinkBan1(), &p2);
    EXPECT_TRUE(a == b) << "plates are not compared";
    CWeldButt swapped;
    swapped.AddLine(a.GetLine(1));
    swapped.AddLine(a.GetLine(0));
    EXPECT_FALSE(swapped == a) << "lines compare in order";
    CWeldButt copy(a);
    EXPECT_EQ(copy.GetLinkBan1(), nullptr);
}

TEST_F(WeldButtTest, EffectiveLengthsWithAndWithoutRunOffTabs)
{
    TestPlate plate(10, 14);
    struct Case {
        std::vector<CLine> lines;
        int tabs;
        double lx0, ly0;
    };
    const Case cases[] = {
        {{CLine(0, 0, 200, 0)}, 1, 200, 0},
        {{CLine(0, 0, 200, 0)}, 0, 180, 0},
        // A line running on from one end gives that end back.
        {{CLine(0, 0, 200, 0), CLine(200, 0, 200, 100)}, 0, 190, 0},
        // A line crossing this one inside it does not.
        {{CLine(0, 0, 200, 0), CLine(100, -50, 100, 50)}, 0, 180, 0},
        // Parallel and collinear lines never give anything back.
        {{CLine(0, 0, 200, 0), CLine(200, 0, 300, 0)}, 0, 180, 0},
        {{CLine(0, 0, 15, 0)}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CWeldButt w;
        w.SetLinkBan1(&plate);
        w.SetEPlate(c.tabs);
        for (const CLine& l : c.lines)
            w.AddLine(l);
        EXPECT_EQ(w.GetELenX(0).toD(), c.lx0) << c.lines.size() << " lines, tabs " << c.tabs;
        EXPECT_EQ(w.GetELenY(0).toD(), c.ly0);
    }
}

TEST_F(WeldButtTest, StrengthsFollowTheTableByThicknessGroup)
{
    // GB 50017-2003 Table 3.4.1-3, f_c^w (= f_t^w grades one and two),
    // f_t^w grade three, f_v^w, at both sides of every group bound; rolled
    // sections and plates alike (the first bound is "<= 16").
    struct Case {
        int code;
        double t, fc, ft3, fv;
    };
    const Case cases[] = {
        {14, 16, 215, 185, 125},  {14, 16.0005, 215, 185, 125}, {14, 16.5, 205, 175, 120}, {14, 17, 205, 175, 120},
        {14, 40, 205, 175, 120},  {14, 41, 200, 170, 115},      {14, 60, 200, 170, 115},   {14, 61, 190, 160, 110},
        {14, 100, 190, 160, 110}, {15, 16, 310, 265, 180},      {15, 17, 295, 250, 170},   {15, 35, 295, 250, 170},
        {15, 36, 265, 225, 155},  {15, 50, 265, 225, 155},      {15, 51, 250, 210, 145},   {16, 16, 350, 300, 205},
        {16, 17, 335, 285, 190},  {16, 35, 335, 285, 190},      {16, 36, 315, 270, 180},   {16, 50, 315, 270, 180},
        {16, 51, 295, 250, 170},  {17, 16, 380, 320, 220},      {17, 17, 360, 305, 210},   {17, 35, 360, 305, 210},
        {17, 36, 340, 290, 195},  {17, 50, 340, 290, 195},      {17, 51, 325, 275, 185},   {20, 40, 340, 290, 195},
        {3, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " t " << c.t);
        EXPECT_EQ(WeldButtStrength(c.code, c.t, WELD_BUTT_FC), c.fc);
        EXPECT_EQ(WeldButtStrength(c.code, c.t, WELD_BUTT_FT3), c.ft3);
        EXPECT_EQ(WeldButtStrength(c.code, c.t, WELD_BUTT_FV), c.fv);
    }

    // Through the weld: the first plate's steel, thickness and kind (a
    // section's flange as a plate); grade three in tension; no tension
    // strength for any other grade.
    for (const auto& [t, fc, ft3, fv] : {std::array<double, 4>{16, 215, 185, 125}, {18, 205, 175, 120}}) {
        TestPlate sec(t, 14, "LEle.LinkBan.Sec");
        CWeldButt w;
        EXPECT_EQ(w.Getfc().toD(), 0.0) << "no first plate";
        w.SetLinkBan1(&sec);
        EXPECT_EQ(w.Getfc().toD(), fc) << t;
        EXPECT_EQ(w.Getft().toD(), fc) << t;
        EXPECT_EQ(w.Getfv().toD(), fv) << t;
        w.SetGrade(1);
        EXPECT_EQ(w.Getft().toD(), ft3) << t;
        w.SetGrade(2);
        EXPECT_EQ(w.Getft().toD(), 0.0);
        EXPECT_EQ(w.Getfc().toD(), fc);
    }
}

TEST_F(WeldButtTest, MergedWeldStandsInTheFirstWeldsPlane)
{
    CWeldButt a, b, m;
    a.SetPlane(1);
    a.GetInsPt(0) = CPt3D(0, 0, 100);
    a.AddLine(CLine(-50, 0, 50, 0));
    a.AddLine(CLine(-50, 10, 50, 10));
    a.SetGrade(1);
    a.SetH(12);
    b.SetPlane(1);
    b.GetInsPt(0) = CPt3D(0, 0, -100);
    b.AddLine(CLine(-50, 0, 50, 0));
    m.CombineButt(a, b);
    ASSERT_EQ(m.GetLineNum(), 3);
    ASSERT_EQ(m.GetValidNum(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.GetValid(i), 1);
    EXPECT_EQ(m.GetLine(0), CLine(-50, 100, 50, 100));
    EXPECT_EQ(m.GetLine(2), CLine(-50, -100, 50, -100));
    EXPECT_EQ(m.GetGrade(), 1);
    EXPECT_EQ(m.GetH().toD(), 12.0);

    // Merged again with a weld of the other plane (a wall across the first
    // two, at z = 95): the lines merged before stay where they stand.
    CWeldButt c, all;
    c.SetPlane(0);
    c.GetInsPt(0) = CPt3D(0, 95, 95);
    c.AddLine(CLine(-50, 0, 50, 0));
    all.CombineButt(m, c);
    ASSERT_EQ(all.GetLineNum(), 4);
    EXPECT_EQ(all.GetLine(0), CLine(-50, 100, 50, 100));
    EXPECT_EQ(all.GetLine(2), CLine(-50, -100, 50, -100));
    EXPECT_EQ(all.GetLine(3), CLine(-50, 95, 50, 95));
}

TEST_F(WeldButtTest, BasicLinesShowOneFlangesLengthForTwoEqualLines)
{
    struct Case {
        std::vector<double> lengths;
        const char* shown;
    };
    const Case cases[] = {
        {{300, 300}, "焊缝长度为300mm"}, {{300, 200}, "焊缝长度为500mm"}, {{100, 100, 100}, "焊缝长度为300mm"}};
    for (const Case& c : cases) {
        CWeldButt w;
        for (double l : c.lengths)
            w.AddLine(CLine(0, 0, l, 0));
        const std::string book = sectest::Book([&](COutput& out) { w.OutputBasicInfo("翼缘：", &out); });
        EXPECT_TRUE(sectest::Has(book, c.shown)) << book;
    }
    CWeldButt w;
    w.SetGrade(2);
    w.SetEPlate(0);
    const std::string book = sectest::Book([&](COutput& out) { w.OutputBasicInfo("", &out); });
    EXPECT_TRUE(sectest::Has(book, "焊缝等级为：三级；")) << book;
    EXPECT_TRUE(sectest::Has(book, "不采用引弧板；")) << book;
}

TEST_F(WeldButtTest, TensionOnAFlangeWeldByQualityGradeAndTabs)
{
    // 200 × 12, N = 400 kN: σ = 166.7 N/mm²; without tabs lw = 176 and σ =
    // 189.4 N/mm². Grades one and two have ft 215, grade three 185.
    struct Case {
        bool tabs;
        int grade;
        double ratio;
        int result;
    };
    const Case cases[] = {{true, 0, 400000.0 / 2400 / 215, 1},
                          {true, 1, 400000.0 / 2400 / 185, 1},
                          {false, 0, 400000.0 / 2112 / 215, 1},
                          {false, 1, 400000.0 / 2112 / 185, 0}};
    for (const Case& c : cases) {
        Flange f(200, 12, 14, c.tabs, c.grade);
        EXPECT_EQ(f.weld.Cal(400000, 0, 0, 0, 0), c.result) << "tabs " << c.tabs << " grade " << c.grade;
        const CResultInfo* r = Row(f.weld, "抗拉应力比");
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->m_dValue, c.ratio, 1e-9);
        EXPECT_EQ(r->m_bPassed, c.result == 1);
    }
    Flange grade3(200, 12, 14, false, 1);
    grade3.weld.Cal(400000, 0, 0, 0, 0);
    EXPECT_EQ(Row(grade3.weld, "抗拉应力比")->m_strValue, "1.024");
    Flange grade12(200, 12, 14, false, 0);
    grade12.weld.Cal(400000, 0, 0, 0, 0);
    EXPECT_EQ(Row(grade12.weld, "抗拉应力比")->m_strValue, "0.881");
}

TEST_F(WeldButtTest, CompressionAndMomentsOfEitherSign)
{
    Flange f(200, 12, 14, true, 0);
    EXPECT_EQ(f.weld.Cal(-400000, 0, 0, 0, 0), 1);
    EXPECT_EQ(Row(f.weld, "抗拉应力比")->m_dValue, 0.0);
    EXPECT_NEAR(Row(f.weld, "抗压应力比")->m_dValue, 400000.0 / 2400 / 215, 1e-9);

    // A vertical weld 300 long under Mx: σ = M/W, W = t·L²/6, whatever the
    // sign of M.
    TestPlate plate(12, 14);
    CWeldButt v;
    v.AddLine(CLine(0, -150, 0, 150));
    v.SetH(12);
    v.SetLinkBan1(&plate);
    const double W = 12.0 * 300 * 300 / 6, M = 30e6;
    for (double sign : {1.0, -1.0}) {
        v.Cal(0, 0, 0, sign * M, 0);
        EXPECT_NEAR(Row(v, "抗拉应力比")->m_dValue, M / W / 215, 1e-9);
        EXPECT_NEAR(Row(v, "抗压应力比")->m_dValue, M / W / 215, 1e-9);
    }
}

TEST_F(WeldButtTest, ShearOfFlangeWeldsAndOfAWebWeld)
{
    TestPlate plate(12, 14);
    // Two flange welds b wide at ±d/2, shear along them: τ = 0.75·V/(b·t).
    CWeldButt flanges;
    FlangePair(flanges, plate);
    flanges.Cal(0, 100000, 0, 0, 0);
    EXPECT_NEAR(Row(flanges, "抗剪应力比")->m_dValue, 0.75 * 100000 / (200 * 12) / 125, 1e-9);

    // The same welds under a shear across them cut no weld at the centre:
    // the shear is taken over both welds, V/A, neither 0 nor a failure.
    flanges.Cal(0, 0, 100000, 0, 0);
    EXPECT_NEAR(Row(flanges, "抗剪应力比")->m_dValue, 100000.0 / (2 * 200 * 12) / 125, 1e-9);
    EXPECT_TRUE(Row(flanges, "抗剪应力比")->m_bPassed);

    // One vertical weld L long: τ = 1.5·V/(t·L).
    CWeldButt web;
    web.AddLine(CLine(0, -150, 0, 150));
    web.SetH(12);
    web.SetLinkBan1(&plate);
    web.Cal(0, 0, 100000, 0, 0);
    EXPECT_NEAR(Row(web, "抗剪应力比")->m_dValue, 1.5 * 100000 / (12 * 300) / 125, 1e-9);
}

TEST_F(WeldButtTest, NormalAndShearStressTogetherTakeTheReducedStress)
{
    // Two flange welds 200 × 12 at y = ±200, Q235 (f_t^w 215 grades one and
    // two, 185 grade three; f_v^w 125). Ix = 2·(200·12³/12 + 2400·200²) =
    // 192 057 600 mm⁴; the outer faces at 200 + 12/2 = 206, Wx = Ix/206 =
    // 932 318.4 mm³; a shear along the welds peaks at their middles, τ =
    // 0.75·V/2400, where σ = M/Wx also acts.
    // GB 50017-2003 7.1.2: (σ² + 3τ²)^0.5 <= 1.1 f_t^w.
    //  Mx 180, V 300: σ = 180e6/932 318.4 = 193.07 (0.898), τ 93.75 (0.750)
    //  each pass, reduced (193.07² + 3·93.75²)^0.5 = 252.274 > 236.5:
    //  1.06670, fails.
    //  Mx 150, V 250: σ 160.889, τ 78.125, reduced 210.228: 0.88891 against
    //  236.5 (grade one) passes, 1.03306 against 1.1 × 185 = 203.5 (grade
    //  three) fails.
    struct Case {
        double M, V;
        int grade;
        double reduced;
        int result;
    };
    const Case cases[] = {
        {180e6, 300e3, 0, 1.06670, 0},
        {150e6, 250e3, 0, 0.88891, 1},
        {150e6, 250e3, 1, 1.03306, 0},
    };
    TestPlate plate(12, 14);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << " grade " << c.grade);
        CWeldButt flanges;
        FlangePair(flanges, plate);
        flanges.SetGrade(c.grade);
        const std::string book = sectest::Book([&](COutput& out) {
            flanges.SetOutput(&out);
            EXPECT_EQ(flanges.Cal(0, c.V, 0, c.M, 0), c.result);
            flanges.SetOutput(nullptr);
        });
        EXPECT_TRUE(Row(flanges, "抗拉应力比")->m_bPassed);
        EXPECT_TRUE(Row(flanges, "抗剪应力比")->m_bPassed);
        const CResultInfo* r = Row(flanges, "折算应力比");
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->m_dValue, c.reduced, 1e-5);
        EXPECT_EQ(r->m_bPassed, c.result == 1);
        EXPECT_TRUE(sectest::Has(book, "折算应力")) << book;
    }
    // Normal stress alone (or shear alone) has no reduced stress.
    CWeldButt flanges;
    FlangePair(flanges, plate);
    flanges.Cal(0, 0, 0, 180e6, 0);
    EXPECT_FALSE(Row(flanges, "折算应力比"));
    flanges.Cal(0, 300e3, 0, 0, 0);
    EXPECT_FALSE(Row(flanges, "折算应力比"));
}

TEST_F(WeldButtTest, ForcesOnNoSectionOrWithoutStrengthFail)
{
    // A weld never given its size has no throat: any force fails, with the
    // ratio that marks a check that cannot be made.
    TestPlate plate(12, 14);
    CWeldButt bare;
    bare.AddLine(CLine(-100, 0, 100, 0));
    bare.SetLinkBan1(&plate);
    EXPECT_EQ(bare.Cal(1000, 0, 0, 0, 0), 0);
    EXPECT_EQ(Row(bare, "抗拉应力比")->m_dValue, kLEleNoRatio);
    EXPECT_EQ(bare.Cal(0, 0, 1000, 0, 0), 0);
    EXPECT_EQ(Row(bare, "抗剪应力比")->m_dValue, kLEleNoRatio);
    EXPECT_EQ(bare.Cal(0, 0, 0, 0, 0), 1) << "no force, nothing to carry";

    // A steel the table lacks, or no first plate: small stresses fail too.
    for (int code : {3, 0}) {
        Flange g(200, 12, code, true, 0);
        EXPECT_EQ(g.weld.Cal(1000, 0, 1000, 0, 0), 0) << code;
        EXPECT_EQ(Row(g.weld, "抗拉应力比")->m_dValue, kLEleNoRatio);
        EXPECT_EQ(Row(g.weld, "抗剪应力比")->m_dValue, kLEleNoRatio);
    }
}

TEST_F(WeldButtTest, CheckWithoutForcesWritesTheZeroLinesAndPasses)
{
    Flange f(200, 12, 14, true, 0);
    f.weld.SetID(0x100000005LL);
    std::string book = sectest::Book([&](COutput& out) {
        f.weld.SetOutput(&out);
        EXPECT_EQ(f.weld.Cal(0, 0, 0, 0, 0), 1);
    });
    for (const char* line : {"轴力为零，σN=0 N/mm^2", "x向弯矩为零，σMx=0 N/mm^2", "y向弯矩为零，σMy=0 N/mm^2",
                             "抗拉强度：Ft=215N/mm^2", "σt=0 < 215，满足！", "|σc|=0 <= 215，满足！"})
        EXPECT_TRUE(sectest::Has(book, line)) << line << "\n" << book;
    EXPECT_FALSE(sectest::Has(book, "τ")) << book;
    const CResultInfos& rows = f.weld.GetResults();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].m_strItem, "对接焊缝验算");
    EXPECT_EQ(rows[0].m_nKey2, 2);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(rows[i].m_strValue, "0.000");
        EXPECT_EQ(rows[i].m_strResult, "满足");
        EXPECT_EQ(rows[i].m_nKey1, 5);
        EXPECT_EQ(rows[i].m_dLimit, 1.0);
    }

    // Under load the book shows the stress it checked.
    book = sectest::Book([&](COutput& out) {
        f.weld.SetOutput(&out);
        f.weld.Cal(400000, 0, 0, 0, 0);
    });
    EXPECT_TRUE(sectest::Has(book, "σN=N/A=400/24 ×10=166.667N/mm^2")) << book;
}
