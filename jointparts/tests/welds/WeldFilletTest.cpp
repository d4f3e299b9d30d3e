// The fillet weld: defaults, effective lengths, strength, leg limits (GB
// 50017-2003 8.2.7) and their rows, the stress check (7.1.3) and the
// automatic leg.
#include <cmath>

#include "JointTestSupport.h"
#include "WeldFillet.h"
#include "WeldLimits.h"
#include "WeldStrength.h"
#include "WeldTestSupport.h"

namespace {

// Two vertical lines L long (a web's two fillet welds), leg h, on a plate
// of the steel.
struct Web {
    TestPlate plate;
    CWeldFillet weld;
    Web(double L, double h, int code, double t = 10) : plate(t, code)
    {
        weld.AddLine(CLine(-5, -L / 2, -5, L / 2));
        weld.AddLine(CLine(5, -L / 2, 5, L / 2));
        weld.SetH(h);
        weld.SetLinkBan1(&plate);
    }
};

} // namespace

using WeldFilletTest = JointTest;

TEST_F(WeldFilletTest, NewWeldEffectiveLengthsAndRecord)
{
    CWeldFillet w;
    EXPECT_EQ(w.GetType(), "LEle.WeldFillet");
    EXPECT_EQ(w.GetH().toD(), 8.0);
    EXPECT_EQ(w.GetHe().toD(), 0.0);
    w.AddLine(CLine(0, 0, 200, 0));
    w.AddLine(CLine(0, 0, 12, 0));
    EXPECT_EQ(w.GetELenX(0).toD(), 184.0);
    EXPECT_EQ(w.GetELenY(0).toD(), 0.0);
    EXPECT_EQ(w.GetELenX(1).toD(), 0.0);
    EXPECT_EQ(w.GetA().toD(), 0.0) << "no throat before SetH";
    w.SetH(10);
    const double he = static_cast<double>(0.7f) * 10;
    EXPECT_EQ(w.GetHe().toD(), he);
    EXPECT_NEAR(he, 6.99999988079071, 1e-14);

    CRecordBytes expected;
    expected.Common(0, {CPt3D()})
        .I32(2)
        .F64(0)
        .F64(0)
        .F64(200)
        .F64(0)
        .F64(0)
        .F64(0)
        .F64(12)
        .F64(0)
        .I32(0)
        .F64(10)
        .F64(he);
    EXPECT_EQ(qdtest::SaveToBytes(w), expected.Get());
    std::unique_ptr<CObj> back = ThroughKey(w);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Comp(w));
}

TEST_F(WeldFilletTest, StrengthByTheFirstPlatesSteel)
{
    // Q420 and the steels above it take 220 (GB 50017-2003 table 3.4.1-3).
    const std::pair<int, double> cases[] = {{14, 160}, {15, 200}, {16, 220}, {17, 220}, {20, 220}, {3, 0}};
    for (const auto& [code, f] : cases) {
        EXPECT_EQ(WeldFilletStrength(code), f) << code;
        Web web(220, 8, code);
        EXPECT_EQ(web.weld.Getf().toD(), f) << code;
    }
    CWeldFillet none;
    EXPECT_EQ(none.Getf().toD(), 0.0);
}

TEST_F(WeldFilletTest, LegLimitsOfTheTwoPlates)
{
    struct Case {
        double t1, t2; // 0: no such plate
        double hmax, hmin;
    };
    const Case cases[] = {{12, 20, 14, 7}, {20, 12, 14, 7}, {16, 16, 19, 6}, {0, 10, 0, 5}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        TestPlate p1(c.t1, 14), p2(c.t2, 14);
        CWeldFillet w;
        if (c.t1 > 0)
            w.SetLinkBan1(&p1);
        if (c.t2 > 0)
            w.SetLinkBan2(&p2);
        EXPECT_EQ(w.GetMaxH().toD(), c.hmax) << c.t1 << "/" << c.t2;
        EXPECT_EQ(w.GetMinH().toD(), c.hmin) << c.t1 << "/" << c.t2;
    }
}

TEST_F(WeldFilletTest, LeastLegIsTheClauseRaisedToTheWholeMillimetre)
{
    // GB 50017-2003 8.2.7: hf ≥ 1.5·√t, t the thicker plate, and hf = t where
    // t ≤ 4; a fraction takes the next millimetre. The joints' welds and the
    // member tools give the same leg.
    const struct {
        double t, hmin;
    } cases[] = {
        {20, 7},  // 6.71
        {22, 8},  // 7.04
        {45, 11}, // 10.06
        {16, 6},  // 6 exactly
        {25, 8},  // 7.5
        {4, 4},   // the plate itself
        {3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        TestPlate thin(3, 14), thick(c.t, 14);
        CWeldFillet w;
        w.SetLinkBan1(&thin);
        w.SetLinkBan2(&thick);
        EXPECT_EQ(w.GetMinH().toD(), c.hmin);
        EXPECT_EQ(FilletWeldMinH(c.t).toD(), c.hmin);
    }
}

TEST_F(WeldFilletTest, DetailingRowsOfTheLeg)
{
    TestPlate p1(12, 14), p2(20, 14);
    CWeldFillet w;
    w.SetLinkBan1(&p1);
    w.SetLinkBan2(&p2);
    w.SetID(9);
    std::string book = sectest::Book([&](COutput& out) {
        w.SetOutput(&out);
        w.CheckConstruct();
        w.SetOutput(nullptr);
    });
    ASSERT_EQ(w.GetResults().size(), 2u);
    for (const CResultInfo& r : w.GetResults()) {
        EXPECT_EQ(r.m_strItem, "焊脚高度(mm)");
        EXPECT_EQ(r.m_strValue, "8");
        EXPECT_EQ(r.m_nKey1, 9);
        EXPECT_EQ(r.m_nKey2, 1);
        EXPECT_TRUE(r.m_bPassed);
    }
    EXPECT_EQ(w.GetResults()[0].m_strLimit, "最大限值14");
    EXPECT_EQ(w.GetResults()[1].m_strLimit, "最小限值7");
    EXPECT_TRUE(sectest::Has(book, "最大焊脚高度：12×1.2=14mm(取整)")) << book;
    EXPECT_TRUE(sectest::Has(book, "最小焊脚高度：20^0.5×1.5=7mm(取整)")) << book;

    w.SetH(16);
    w.CheckConstruct();
    EXPECT_FALSE(w.GetResults()[0].m_bPassed);
    EXPECT_EQ(w.GetResults()[0].m_strResult, "不满足");
    EXPECT_TRUE(w.GetResults()[1].m_bPassed);
}

// A designed weld has no leg rule of its own (the design sets its leg), but
// a leg of no size (a stored 1e-50, or 0) passes no check: not its least
// leg, nor its greatest (14 here), and the book does not call it one.
TEST_F(WeldFilletTest, ALegOfNoSizePassesNeitherLimit)
{
    TestPlate p1(12, 14), p2(20, 14);
    for (const double leg : {1e-50, 0.0}) {
        SCOPED_TRACE(leg);
        CWeldFillet w;
        w.SetLinkBan1(&p1);
        w.SetLinkBan2(&p2);
        w.SetH(leg);
        const std::string book = sectest::Book([&](COutput& out) {
            w.SetOutput(&out);
            w.CheckConstruct();
            w.SetOutput(nullptr);
        });
        ASSERT_EQ(w.GetResults().size(), 2u);
        EXPECT_EQ(w.GetResults()[0].m_strLimit, "最大限值14");
        EXPECT_FALSE(w.GetResults()[0].m_bPassed);
        EXPECT_EQ(w.GetResults()[0].m_strResult, "不满足");
        EXPECT_FALSE(w.GetResults()[1].m_bPassed);
        EXPECT_FALSE(sectest::Has(book, "，满足！")) << book;
        EXPECT_FALSE(sectest::Has(book, "> 14")) << book;
    }
}

TEST_F(WeldFilletTest, AxialForceAndShearAlongTwoWebWelds)
{
    // hf 8 (he 5.6), two lines of 220 (lw 204), Q235: A = 2284.8 mm², σN =
    // 65.65, τ = 43.77, σf = √((65.65/1.22)² + 43.77²) = 69.36 N/mm².
    Web web(220, 8, 14);
    EXPECT_NEAR(web.weld.GetA().toD(), 2284.8, 1e-3);
    EXPECT_EQ(web.weld.Cal(150000, 0, 100000, 0, 0), 1);
    const CResultInfo* r = Row(web.weld, "应力比");
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->m_dValue, 0.4335, 5e-5);
    EXPECT_EQ(r->m_strValue, "0.434");
    EXPECT_EQ(web.weld.GetResults()[0].m_strItem, "角焊缝验算");
    EXPECT_EQ(web.weld.GetResults()[0].m_nKey2, 2);
}

TEST_F(WeldFilletTest, CompressionAddsToTheBendingStressLikeTension)
{
    // Only the larger shear enters, and the normal stresses add at the fibre
    // where bending has the axial stress's sign: compression as tension.
    Web web(220, 8, 14);
    const double A = 2 * 0.7f * 8 * 204, W = 2 * 0.7f * 8 * 204.0 * 204 / 6 * 204 / 220;
    for (double N : {150000.0, -150000.0}) {
        for (double M : {5e6, -5e6}) {
            web.weld.Cal(N, 20000, 60000, M, 0);
            const double sN = 150000.0 / A, sM = 5e6 / W, tau = 60000.0 / A;
            const double sf = std::sqrt(std::pow((sN + sM) / 1.22, 2) + tau * tau);
            EXPECT_NEAR(Row(web.weld, "应力比")->m_dValue, sf / 160, 1e-6) << N << " " << M;
        }
    }
}

TEST_F(WeldFilletTest, ShearAcrossTheLinesIsTakenOverTheWholeWeld)
{
    // Two vertical lines have no length along x: a shear along x is taken
    // directly over their area, not left at 0.
    Web web(220, 8, 14);
    web.weld.Cal(0, 100000, 0, 0, 0);
    EXPECT_NEAR(Row(web.weld, "应力比")->m_dValue, 100000.0 / 2284.8 / 160, 1e-6);
}

TEST_F(WeldFilletTest, ForcesOnNoSectionOrWithoutStrengthFail)
{
    // Never given SetH: no throat, so any force fails instead of passing.
    TestPlate plate(10, 14);
    CWeldFillet bare;
    bare.AddLine(CLine(0, 0, 0, 220));
    bare.SetLinkBan1(&plate);
    EXPECT_EQ(bare.Cal(1000, 0, 0, 0, 0), 0);
    EXPECT_EQ(Row(bare, "应力比")->m_dValue, kLEleNoRatio);
    // Lines shorter than two legs have no effective length either.
    Web shortWeb(15, 8, 14);
    EXPECT_EQ(shortWeb.weld.Cal(0, 0, 1000, 0, 0), 0);
    // A steel the table lacks: even a small stress fails.
    Web unknown(220, 8, 3);
    EXPECT_EQ(unknown.weld.Cal(100, 0, 0, 0, 0), 0);
    EXPECT_EQ(Row(unknown.weld, "应力比")->m_dValue, kLEleNoRatio);
    std::string book = sectest::Book([&](COutput& out) {
        unknown.weld.SetOutput(&out);
        unknown.weld.Cal(100, 0, 0, 0, 0);
    });
    EXPECT_TRUE(sectest::Has(book, "强度设计值为零，不满足！")) << book;
}

TEST_F(WeldFilletTest, CheckWithoutForcesWritesTheZeroLinesAndPasses)
{
    Web web(220, 8, 14);
    const std::string book = sectest::Book([&](COutput& out) {
        web.weld.SetOutput(&out);
        EXPECT_EQ(web.weld.Cal(0, 0, 0, 0, 0), 1);
    });
    for (const char* line :
         {"焊脚高度为8mm；", "强度设计值：f=160N/mm^2", "轴力为零，σN=0N/mm^2", "X向弯矩为零，σMx=0N/mm^2",
          "Y向弯矩为零，σMy=0N/mm^2", "X向剪力为零，τx=0N/mm^2", "Y向剪力为零，τy=0N/mm^2", "0 <= 160，满足！"})
        EXPECT_TRUE(sectest::Has(book, line)) << line << "\n" << book;
    EXPECT_EQ(Row(web.weld, "应力比")->m_strValue, "0.000");
}

TEST_F(WeldFilletTest, AutomaticLegIsTheSmallestThatCarriesTheForces)
{
    // Plates 10 and 10: legs 12 down to 5.
    struct Case {
        double Vy;
        bool passes;
        double leg;
    };
    // 300 kN over two 220 lines needs he·(220 − 2h)·2·160 ≥ 300000.
    double need = 0;
    for (double h = 5; h <= 12; ++h) {
        if (0.7f * h * (220 - 2 * h) * 2 * 160 >= 300000) {
            need = h;
            break;
        }
    }
    const Case cases[] = {{1000, true, 5}, {300000, true, need}, {2e6, false, 12}};
    for (const Case& c : cases) {
        Web web(220, 8, 14);
        TestPlate second(10, 14);
        web.weld.SetLinkBan2(&second);
        EXPECT_EQ(web.weld.AutoDesign(0, 0, c.Vy, 0, 0), c.passes) << c.Vy;
        EXPECT_EQ(web.weld.GetH().toD(), c.leg) << c.Vy;
        // The rows belong to the chosen leg.
        EXPECT_EQ(Row(web.weld, "应力比")->m_bPassed, c.passes) << c.Vy;
        EXPECT_NEAR(Row(web.weld, "应力比")->m_dValue, c.Vy / (2 * 0.7f * c.leg * (220 - 2 * c.leg)) / 160, 1e-6);
    }
}

TEST_F(WeldFilletTest, FurtherCapacitiesOfEnclosingWelds)
{
    Web web(220, 8, 14);
    // (D·A - N3/2)/(0.7·h·C), N3 = 0.854·h·B·f for kind 0, 0.7·h·B·f for
    // kind 1, none otherwise; never below 0.
    EXPECT_NEAR(web.weld.TriEnclosedWeld(0.7, 100, 2, 300000, 0, 0).toD(),
                (300000 * 0.7 - 0.854 * 8 * 100 * 160 / 2) / (0.7 * 8 * 2), 1e-9);
    EXPECT_NEAR(web.weld.TriEnclosedWeld(0.7, 100, 2, 300000, 1, 0).toD(),
                (300000 * 0.7 - 0.7 * 8 * 100 * 160 / 2) / (0.7 * 8 * 2), 1e-9);
    EXPECT_EQ(web.weld.TriEnclosedWeld(0.1, 1000, 2, 1000, 0, 0).toD(), 0.0);
    EXPECT_NEAR(web.weld.TriWeld_SeismNu(100, 200, 2, 300).toD(), (0.7 * 8 * 200 * 300 + 0.7 * 8 * 100 * 300 / 2) / 2,
                1e-9);
    // GB 50011-2001 8.2.8-8: Vu = 0.58·Af·fu.
    EXPECT_NEAR(web.weld.Get_SeismNuVu(375).toD(), web.weld.GetA().toD() * 375 * 0.58, 1e-9);
}
