// The roof purlin end to end: forces, combinations, checks and rows against
// hand calculations and the section table's values.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Code.h"
#include "Code50017.h"
#include "Code50018.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecHelpers.h"
#include "SecI.h"
#include "SecZ.h"
#include "WPurlineDesign.h"
#include "codes/RefusalSupport.h"

using namespace purlintest;

namespace {

// The hand-calculated purlin: table section, Q235, GB 50018, simple 6 m
// span at 1.5 m, flat roof, one sag rod, panel 0.2 kN/m², self-weight
// 0.075 kN/m, live 0.5 kN/m², no wind, net factor 0.98.
CRPurlineDesign HandPurlin(const char* designation)
{
    CRPurlineDesign d;
    d.m_pSec = TableC(designation);
    d.m_bAutoSelfWeight = false; // the self weight given, 0.075 kN/m
    d.m_RoofSlope = 0.0;
    d.m_Wk = 0.0;
    return d;
}

} // namespace

TEST(RoofPurlin, HandCalculatedC200x70x20x3)
{
    CRPurlineDesign d = HandPurlin("C200x70x20x3");
    d.Design();
    const double Ix = 631.46e4;
    // Mx = 1.2 × 0.375 × 36 / 8 + 1.4 × 0.75 × 36 / 8 = 6.75 kN·m on the
    // fully effective net section.
    EXPECT_NEAR(OneRow(d, "强度", "1.2D+1.4L(活)").m_dValue, 6.75e6 * 100 / (0.98 * Ix), 0.005 * 109.08);
    EXPECT_NEAR(OneRow(d, "挠度", "D+L").m_dValue, 5.0 / 384 * 1.125 * std::pow(6000.0, 4) / (206000 * Ix),
                0.005 * 14.59);
    EXPECT_EQ(RowKeys(d), (std::vector<std::string>{"强度|1.2D+1.4L(活)", "局稳|－", "局稳|－", "挠度|D+L",
                                                    "强轴长细比|－", "弱轴长细比|－"}));
    EXPECT_NEAR(d.m_results.GetAt(1).m_dValue, 70.0 / 3, 1e-9);
    EXPECT_NEAR(d.m_results.GetAt(2).m_dValue, 200.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(d.m_results.GetAt(3).m_dLimit, 40.0);
    for (const CResultInfo& r : d.m_results)
        EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str();

    // The book shows the same forces; the writer changes no row.
    const CResultInfos quiet = d.m_results;
    const std::string book = RunBook(d);
    ASSERT_EQ(d.m_results.GetSize(), quiet.GetSize());
    for (int i = 0; i < quiet.GetSize(); ++i)
        EXPECT_EQ(d.m_results.GetAt(i).m_dValue, quiet.GetAt(i).m_dValue) << i;
    EXPECT_EQ(d.m_pOutput, nullptr);
    EXPECT_TRUE(Has(book, "qd=0.2×1.5+0.075=0.375kN/m")) << book;
    EXPECT_TRUE(Has(book, "Mdx=0.125×0.375×cos(0)×6×6=1.688kN·m")) << book;
    EXPECT_TRUE(Has(book, "Mlx=0.125×0.75×cos(0)×6×6=3.375kN·m")) << book;
    EXPECT_TRUE(Has(book, "工况：1.2D+1.4L(活)\n\tMx=1.2×1.688+1.4×3.375=6.75kN·m")) << book;
    EXPECT_FALSE(Has(book, "确定需要的进行验算的荷载工况")) << book;
    EXPECT_FALSE(Has(book, "施工荷载")) << book;
    EXPECT_TRUE(Has(book, "在风正压力下,上翼缘挂板约束，下翼缘受拉，可不验算整稳！")) << book;
    EXPECT_TRUE(Has(book, "v=(5/384)×1.125×6000^4×cos(0)/206000/631.46/10000=")) << book;
}

// The thinner wall loses part of its compressed flange: the stress rises
// above the gross 125.45 N/mm² divided by the net factor.
TEST(RoofPurlin, ThinnerWallHasAnEffectiveSection)
{
    CRPurlineDesign d = HandPurlin("C200x70x20x2.5");
    const std::string book = RunBook(d);
    const double sigma = OneRow(d, "强度").m_dValue;
    EXPECT_GT(sigma, 125.45 / 0.98);
    EXPECT_LT(sigma, 125.45 / 0.98 * 1.05);
    EXPECT_TRUE(Has(book, "故扣除宽度为Bd=70-67.3")) << book;
}

// Which combinations the strength and stability checks run through.
TEST(RoofPurlin, CombinationLists)
{
    struct Case {
        const char* what;
        double wk, longForce;
        int restraint;
        std::vector<std::string> rows; // strength and stability rows
    } cases[] = {
        // A restrained purlin that struts the bracing is still checked for
        // stability under its axial force.
        {"pressure and longitudinal force",
         0.0005,
         3000,
         1,
         {"强度|1.2D+1.4L(活)+0.84W", "强度|1.2D+0.98L(活)+1.4W", "强度|1.2D+1.4L(活)+0.84W(纵)",
          "强度|1.2D+0.98L(活)+1.4W(纵)", "整稳|1.2D+1.4L(活)+0.84W(纵)", "整稳|1.2D+0.98L(活)+1.4W(纵)"}},
        {"restrained under suction", -0.0005, 0, 1, {"强度|1.2D+1.4L(活)", "强度|1.0D+1.4W", "整稳|1.0D+1.4W"}},
        // The wind that sucks the roof up loads the gable too: a strut under
        // suction also carries its force with the uplift.
        {"restrained strut under suction",
         -0.0005,
         3000,
         1,
         {"强度|1.2D+1.4L(活)", "强度|1.0D+1.4W", "强度|1.2D+1.4L(活)+0.84W(纵)", "强度|1.2D+0.98L(活)+1.4W(纵)",
          "强度|1.0D+1.4W+1.4W(纵)", "整稳|1.0D+1.4W", "整稳|1.2D+1.4L(活)+0.84W(纵)", "整稳|1.2D+0.98L(活)+1.4W(纵)",
          "整稳|1.0D+1.4W+1.4W(纵)"}},
        // Without wind pressure an unrestrained purlin is checked under the
        // gravity live load; suction adds the uplift case.
        {"unrestrained, no wind", 0.0, 0, 0, {"强度|1.2D+1.4L(活)", "整稳|1.2D+1.4L(活)"}},
        {"unrestrained, suction",
         -0.0005,
         0,
         0,
         {"强度|1.2D+1.4L(活)", "强度|1.0D+1.4W", "整稳|1.2D+1.4L(活)", "整稳|1.0D+1.4W"}},
        {"unrestrained, pressure",
         0.0005,
         0,
         0,
         {"强度|1.2D+1.4L(活)+0.84W", "强度|1.2D+0.98L(活)+1.4W", "整稳|1.2D+1.4L(活)+0.84W",
          "整稳|1.2D+0.98L(活)+1.4W"}},
    };
    for (const Case& c : cases) {
        CRPurlineDesign d = HandPurlin("C200x70x20x3");
        d.m_Wk = c.wk;
        d.m_LongWindForce = c.longForce;
        d.m_bPanelRestraint = c.restraint;
        d.Design();
        std::vector<std::string> keys = RowKeys(d);
        keys.resize(c.rows.size());
        EXPECT_EQ(keys, c.rows) << c.what;
    }
    // The longitudinal combinations carry 0.84 N and 1.4 N and no wind moment.
    CRPurlineDesign d = HandPurlin("C200x70x20x3");
    d.m_Wk = 0.0005;
    d.m_LongWindForce = 3000;
    const CRPurlineDesign::Forces f = d.ComputeForces();
    const std::vector<PURLIN_COMB> s = d.StrengthCombs(f);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_DOUBLE_EQ(s[2].m_N.toD(), 2520.0);
    EXPECT_DOUBLE_EQ(s[3].m_N.toD(), 4200.0);
    EXPECT_DOUBLE_EQ(s[2].m_Mx.toD(), (1.2 * f.Mdx + 1.4 * f.Mlx).toD());
    EXPECT_DOUBLE_EQ(s[1].m_Mx.toD(), (1.2 * f.Mdx + 0.98 * f.Mlx + 1.4 * f.Mw).toD());
    const std::string book = RunBook(d);
    EXPECT_TRUE(Has(book, "工况4：1.2D+0.98L(活)+1.4W(纵)")) << book;
    EXPECT_TRUE(Has(book, "N=0.84×3=2.52kN")) << book;
    EXPECT_TRUE(Has(book, "N=1.4×3=4.2kN")) << book;
}

// Suction with the other dead load left out: the uplift case takes the
// reduced dead load, the gravity cases the whole of it.
TEST(RoofPurlin, OtherDeadLoadLeftOutOfTheSuctionCase)
{
    CRPurlineDesign d = HandPurlin("C200x70x20x3");
    d.m_OtherDead = 0.0001;
    d.m_bExcludeOtherDead = true;
    d.m_Wk = -0.0005;
    d.m_bPanelRestraint = 0;
    const CRPurlineDesign::Forces f = d.ComputeForces();
    EXPECT_DOUBLE_EQ(f.qd.toD(), 0.0003 * 1500 + 0.075);
    EXPECT_DOUBLE_EQ(f.qdw.toD(), 0.0002 * 1500 + 0.075);
    const std::vector<PURLIN_COMB> st = d.StabilityCombs(f);
    ASSERT_EQ(st.size(), 2u);
    EXPECT_DOUBLE_EQ(st[0].m_Mx.toD(), (1.2 * f.Mdx + 1.4 * f.Mlx).toD());
    EXPECT_DOUBLE_EQ(st[1].m_Mx.toD(), (f.Mdwx + 1.4 * f.Mw).toD());
    const std::string book = RunBook(d);
    EXPECT_TRUE(Has(book, "在验算风吸力的时候不考虑其他自重，这时取：\tqd=0.2×1.5+0.075=0.375kN/m")) << book;
    EXPECT_TRUE(Has(book, "Mx=1×1.688+1.4×(-3.375)=-3.037kN·m")) << book;
    // A strut's gravity combinations load the roof downwards: the whole
    // dead load; its uplift case the dead load that suction leaves.
    d.m_LongWindForce = 3000;
    const CRPurlineDesign::Forces g = d.ComputeForces();
    for (const PURLIN_COMB& c : d.StabilityCombs(g)) {
        if (c.m_gN != 0.0) {
            EXPECT_DOUBLE_EQ(c.m_Dx.toD(), (c.m_gW != 0.0 ? g.Mdwx : g.Mdx).toD()) << c.m_Name.str();
        }
    }
}

// The construction load replaces the live load where it bends more, also
// on continuous purlins whose moments are negative.
TEST(RoofPurlin, ConstructionLoad)
{
    // Spacing under 1 m with little snow: 0.1 kN at mid-span, which the
    // live load outweighs.
    CRPurlineDesign d = HandPurlin("C200x70x20x3");
    d.m_Spacing = 900;
    d.m_SnowLoad = 0.0003;
    std::string book = RunBook(d);
    EXPECT_DOUBLE_EQ(d.ComputeForces().Pc.toD(), 100.0);
    EXPECT_TRUE(Has(book, "跨中需考虑0.1kN的施工荷载！")) << book;
    EXPECT_FALSE(Has(book, "施工荷载为")) << book;
    EXPECT_TRUE(Rows(d, "强度", "1.2D+1.4L(施)").empty());

    struct Case {
        bool simple;
        double expectedCoef;
    } cases[] = {{true, 0.25}, {false, -0.188}};
    for (const Case& c : cases) {
        CRPurlineDesign e = HandPurlin("C200x70x20x3");
        e.m_bSimple = c.simple;
        e.m_RoofLive = 0.0;
        e.m_ConstructionLoad = 2000;
        const CRPurlineDesign::Forces f = e.ComputeForces();
        EXPECT_DOUBLE_EQ(f.Mcx.toD(), c.expectedCoef * 2000 * 6000);
        e.Design();
        EXPECT_TRUE(OneRow(e, "强度", "1.2D+1.4L(施)").m_bPassed) << c.simple;
    }
}

// The deflection coefficient of the end span of equal continuous spans.
TEST(RoofPurlin, DeflectionCoefficientBySpanCount)
{
    struct Case {
        bool simple;
        int spans;
        double coef;
        const char* text;
    } cases[] = {{true, 2, 5.0 / 384, "v=(5/384)×"},      {false, 2, 1.0 / 185, "v=(1/185)×"},
                 {false, 3, 1.0 / 145.3, "v=(1/145.3)×"}, {false, 4, 1.0 / 154.8, "v=(1/154.8)×"},
                 {false, 5, 1.0 / 152.2, "v=(1/152.2)×"}, {false, 8, 1.0 / 152.2, "v=(1/152.2)×"}};
    for (const Case& c : cases) {
        CRPurlineDesign d = HandPurlin("C200x70x20x3");
        d.m_bSimple = c.simple;
        d.m_nSpans = c.spans;
        const std::string book = RunBook(d);
        EXPECT_NEAR(OneRow(d, "挠度").m_dValue, c.coef * 1.125 * std::pow(6000.0, 4) / (206000 * 631.46e4), 1e-9)
            << c.spans;
        EXPECT_TRUE(Has(book, c.text)) << c.spans;
    }
    // A continuous purlin of no span is refused: a deflection of 0 would
    // pass.
    CRPurlineDesign d = HandPurlin("C200x70x20x3");
    d.m_bSimple = false;
    d.m_nSpans = 0;
    codetest::ExpectRefused(d, "连续檩条的跨数必须不小于2！");
}

// A channel hands the code its weak-axis moment with the other sign; the
// book shows the combination's own moment.
TEST(RoofPurlin, ChannelWeakAxisSignAndPassFlags)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecC;
    d.m_bAutoSelfWeight = false; // the self weight given, 0.075 kN/m
    d.m_bPanelRestraint = 0;
    const std::string book = RunBook(d);
    EXPECT_TRUE(Has(book, "My=1.2×(-0.04197)+1.4×(-0.08395)=-0.1679kN·m")) << book;
    EXPECT_TRUE(Has(book, "σ1=6.717/44×1000+(0.1679)/23.3×1000")) << book;
    for (const CResultInfo& r : d.m_results)
        EXPECT_EQ(r.m_bPassed, CResultInfo::Holds(r.m_dValue, r.m_dLimit, "≤")) << r.m_strItem.str();

    // A load the section cannot carry: every strength row fails, and the
    // book says so.
    d.m_RoofLive = 0.003;
    const std::string heavy = RunBook(d);
    EXPECT_FALSE(OneRow(d, "强度", "1.2D+1.4L(活)").m_bPassed);
    EXPECT_TRUE(Has(heavy, "不合格")) << heavy;
}

// GB 50017 refuses the stability check of a beam it exempts by l1/b1: the
// row passes instead of failing with 0.
TEST(RoofPurlin, ExemptBeamUnderGb50017Passes)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecI;
    d.m_nCode = 1;
    d.m_bPanelRestraint = 0;
    d.m_Wk = 0.0;
    d.m_nSagRods = 2; // l1/b1 = 2000/198 < 16
    const std::string book = RunBook(d);
    EXPECT_TRUE(Rows(d, "局稳").empty());
    const CResultInfo st = OneRow(d, "整稳");
    EXPECT_TRUE(st.m_bPassed);
    EXPECT_EQ(st.m_dValue, 0.0);
    EXPECT_TRUE(Has(book, "不需要验算整体稳定")) << book;
    EXPECT_TRUE(Has(book, "《钢结构设计规范 GB 50017-2003》")) << book;
}

TEST(RoofPurlin, HeadLines)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecC;
    d.m_SelfWeight = 0.0;
    d.m_PanelWeight = 0.0;
    d.m_RoofLive = 0.0;
    d.m_SnowLoad = 0.0004;
    for (int rods : {0, 1, 3}) {
        d.m_nSagRods = rods;
        const std::string book = TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.OutputHead();
            d.m_pOutput = nullptr;
        });
        EXPECT_TRUE(Has(book, "屋檩计算书")) << book;
        EXPECT_FALSE(Has(book, "恒载：")) << book;
        EXPECT_TRUE(Has(book, "活载：\t\t雪荷载: 0.4kN/m^2\n")) << book;
        const char* sentence = rods == 0   ? "没有布置拉条；"
                               : rods == 1 ? "跨度中央布置一道拉条；"
                                           : "跨度中等间距的布置3道拉条；";
        EXPECT_TRUE(Has(book, sentence)) << rods;
        EXPECT_TRUE(Has(book, "风载标准值：-1.15×1×1×1.05×0.55=-0.6641kN/m^2；")) << book;
    }
    // Without a writer nothing is written and nothing changes.
    CRPurlineDesign same(d);
    d.OutputHead();
    EXPECT_TRUE(d == same);
}

// GB 50018 A.2.1: e_a runs along the load from the load point on the top
// flange to the shear centre, −h/2 under gravity (the 35 mm horizontal load
// eccentricity gave φbx 0.2745 and 164.9 N/mm², passing). C200×70×20×2.5
// over 6 m without sag rods, not held by the sheeting, no wind, a live load
// of 0.0145 kN/m²: by hand φbx = 0.2124 and σ2 = Mx/(φbx·Wex) + My/Wey2.
// The dead load leads (GB 50009-2001 3.2.3-2): 1.35 × 0.375 + 0.98 ×
// 0.02175 = 0.5276 kN/m over 1.2 × 0.375 + 1.4 × 0.02175 = 0.4805.
TEST(RoofPurlin, UnrestrainedChannelLoadedOnItsTopFlange)
{
    CRPurlineDesign d;
    d.m_pSec = TableC("C200x70x20x2.5");
    d.m_bAutoSelfWeight = false; // the self weight given, 0.075 kN/m
    d.m_nSagRods = 0;
    d.m_bPanelRestraint = 0;
    d.m_Wk = 0.0;
    d.m_RoofLive = 0.0000145;
    const std::string book = RunBook(d);
    const double A = 898.2, Iy = 56.2e4, It = 0.1871e4, Iw = 4420.8e6, h = 200, W = 53.81e3, lambdaY = 6000 / 25.0;
    const double eta = 2 * 0.46 * (-h / 2) / h,
                 zeta = 4 * Iw / (h * h * Iy) + 0.156 * It / Iy * (6000 / h) * (6000 / h);
    const double phiB = 4320 * A * h / (lambdaY * lambdaY * W) * 1.13 * (std::sqrt(eta * eta + zeta) + eta);
    EXPECT_NEAR(phiB, 0.2124, 5e-5);
    const double slope = d.m_RoofSlope.toD(), q = 1.35 * (0.2 * 1.5 + 0.075) + 0.98 * 0.0145 * 1.5;
    const double Mx = q * std::cos(slope) * 36 / 8 * 1e6, My = q * std::sin(slope) * 36 / 8 * 1e6;
    const double sigma = Mx / (phiB * 53.805e3) + My / 11.23e3;
    const CResultInfo row = OneRow(d, "整稳", "1.35D+0.98L(活)");
    EXPECT_NEAR(row.m_dValue, sigma, 0.1);
    EXPECT_NEAR(sigma, 227.76, 0.1);
    EXPECT_FALSE(row.m_bPassed);
    EXPECT_TRUE(Has(book, "力作用点在上翼缘，a=-100mm")) << book;
    EXPECT_TRUE(Has(book, "=0.2124\n")) << book;
}

// A purlin that struts the bracing (N 40 kN) held by its sheeting: the
// sheeting holds the flange, not the strut, so its stability under N and
// bending is checked as for a free purlin, in the plane of Mx (GB 50018
// 5.5.2) and out of it (5.5.4), the weak-axis moment added as in the
// bending check; the greater governs. By hand on the effective section of
// each combination, with φ of table A.1.1-1 by each axis's own slenderness
// and φbx of A.2.1:
//   out of plane  N/(φy·Ae) + Mx/(φbx·Wex) + My/Wey
//   in the plane  N/(φx·Ae) + Mx/((1 − φx·N/N'Ex)·Wex) + My/Wey,
//                 N'Ex = π²·E·A/(1.165·λx²).
// One sag rod: out of plane governs, 258.7 and 288.0. Two sag rods (λy 80,
// λx 77.5): in the plane governs, 207.6 and 223.7; the old single form took
// φ at the larger slenderness and no amplifier, 196.2 (passed) and 206.7.
// GB 50018-2002 5.6: the removed strips move the effective centroid, and
// Wex is the effective inertia about that axis over the distance to the
// extreme fibre. C200×70×20×2.5 (Ix 538.05 cm⁴, A 8.982 cm², Cy 100) as a
// strut of 16 kN longitudinal wind, combination 1.2D+1.4L+0.84W: the
// upper flange loses 13.362 mm centred 98.75 above the axis (the flange's
// mid-thickness), the web 15.571 mm centred at 151.719 (51.719 above).
// The upper lip, unstiffened (5.6.2) and supported at the flange: 124.84
// there, 99.88 at its free end, ψ 0.8, k 0.400, its neighbour the flange
// (k 0.8636): ξ = 70/20·√(0.400/0.8636) = 2.382, k1 0.2810, σ1 =
// 124.84 × 1.4064 = 175.58, ρ 0.3623, b/t 8 above 18αρ 6.72: be 18.167,
// d 1.833 at its free end (centre 19.083 below the top, 80.917 above the
// axis). Ae = 898.2 − 2.5 × (13.359 + 15.561 + 1.833) = 821.32 mm²; the
// centroid moves 6.917 mm down; Wex = 45 648 mm³ at the compressed top,
// 52 433 at the bottom (the lip taken whole: 825.87, 46 186, 52 536).
TEST(RoofPurlin, EffectiveSectionOfAStrutHasItsOwnCentroid)
{
    CRPurlineDesign d;
    d.m_pSec = TableC("C200x70x20x2.5");
    d.m_LongWindForce = 16000;
    const std::vector<PURLIN_COMB> combs = d.StabilityCombs(d.ComputeForces());
    const auto c = std::find_if(combs.begin(), combs.end(),
                                [](const PURLIN_COMB& x) { return x.m_Name == CString("1.2D+1.4L(活)+0.84W(纵)"); });
    ASSERT_NE(c, combs.end());
    CCode code;
    code.SetCodeType(QD_CODE_GB50018);
    code.SetSec(d.m_pSec, 6000.0, 3000.0);
    CReal Ae, W1x, W2x, W1y, W2y;
    ASSERT_TRUE(code.GetEffSec(c->m_N, c->m_Mx, -c->m_My, Ae, W1x, W2x, W1y, W2y));
    EXPECT_NEAR(Ae.toD(), 821.32, 0.05);
    EXPECT_NEAR(W1x.toD(), 45648.0, 2.0);
    EXPECT_NEAR(W2x.toD(), 52433.0, 2.0);
    // On the effective section the row fails (202.05 on the gross axis).
    d.Design();
    EXPECT_FALSE(OneRow(d, "整稳", "1.2D+1.4L(活)+0.84W(纵)").m_bPassed);
}

TEST(RoofPurlin, StrutHeldBySheetingIsCheckedInAndOutOfThePlaneOfBending)
{
    auto run = [](int restraint, int sagRods, double force) {
        CRPurlineDesign d;
        d.m_pSec = TableC("C200x70x20x2.5");
        d.m_bAutoSelfWeight = false; // the self weight given, 0.075 kN/m
        d.m_LongWindForce = force;
        d.m_bPanelRestraint = restraint;
        d.m_nSagRods = sagRods;
        d.Design();
        return d;
    };
    // Table A.1.1-1 (Q235) at the slenderness the cases reach.
    auto phi = [](double lambda) {
        const struct {
            double lambda, phi;
        } table[] = {{77, 0.739}, {78, 0.733}, {80, 0.722}, {120, 0.452}, {207, 0.169}, {208, 0.167}};
        for (size_t i = 0; i + 1 < std::size(table); ++i)
            if (lambda >= table[i].lambda && lambda <= table[i + 1].lambda)
                return table[i].phi + (table[i + 1].phi - table[i].phi) * (lambda - table[i].lambda) /
                                          (table[i + 1].lambda - table[i].lambda);
        ADD_FAILURE() << lambda;
        return 0.0;
    };
    const double A = 898.2, ix = 77.4, iy = 25.0, Iy = 56.2e4, It = 0.1871e4, Iw = 4420.8e6, h = 200, W = 53.81e3;
    const double e0 = 48.9, E = 206000, L = 6000, pi = 3.141592653589793;
    // Bent about its axis of symmetry x, the channel buckles in the plane of
    // Mx twisting (GB 50018-2002 5.2.3, lω the span: the sheeting holds no
    // strut): λx = 77.519, s² = λx²/A·(Iω/lω² + 0.039·It) = 1309.76 mm²,
    // i0² = e0² + ix² + iy² = 9006.97 mm², λω = 207.61, φ 0.16778,
    // N'E = π²EA/(1.165·λω²) = 36.35 kN.
    const double lambdaX = L / ix, s2 = lambdaX * lambdaX / A * (Iw / (L * L) + 0.039 * It);
    const double i02 = e0 * e0 + ix * ix + iy * iy, half = (s2 + i02) / (2 * s2);
    const double lambdaW = lambdaX * std::sqrt(half + std::sqrt(half * half - (i02 - e0 * e0) / s2));
    EXPECT_NEAR(lambdaW, 207.61, 0.005);
    // The governing figures worked by hand, the effective sections too
    // (GB 50018-2002 5.6, 5.6.7: the most compressed plate at f, the others
    // by the same factor; the flange strip at its mid-thickness, the web's
    // at its place, the moduli about the effective centroid), self weight
    // 0.075, slope 5.71°, N = 0.84 or 1.4 × 40 kN:
    //  - one sag rod, 1.2D+1.4L+0.84W: Mx 6.7165, My 0.16790 kN·m, ×1.2188;
    //    the flange keeps 55.474, the web 115.347 of bc 134.748, the upper
    //    lip (an unstiffened element, 147.29 at the flange and 122.32 at its
    //    end, ψ 0.8305, k 0.3948, ξ 2.3669, k1 0.2832, σ1 179.51, ρ 0.3573)
    //    17.985 of 20: Ae 808.35, W1x 45 084, W1y 25 978; out of plane
    //    (φy 0.452, φb 0.8441) 274.92, in it 227.53;
    //  - one sag rod, 1.2D+0.98L+1.4W: Mx 5.3060, My 0.13264, ×1.2374; the
    //    lip keeps 17.808 (ψ 0.8678, k 0.3928, ρ 0.3529): Ae 789.52, W1x
    //    44 889, W1y 25 262; out of plane 302.21, in it 242.02;
    //  - two sag rods, 1.2D+1.4L+0.84W: My 0.05970, ×1.2474; the lip keeps
    //    17.714 (ψ 0.8409, ρ 0.3482): Ae 814.27, W1x 45 378, W1y 26 204; in
    //    the plane (φx 0.73588, 1 − φxN/N'Ex 0.9052) 221.86, out of it
    //    (φy 0.722, φb 0.9875) 209.32;
    //  - two sag rods, 1.2D+0.98L+1.4W: My 0.04716, ×1.2605; the lip keeps
    //    17.654 (ψ 0.8742, ρ 0.3478): Ae 797.29, W1x 45 180, W1y 25 570; in
    //    the plane (0.8420) 236.77, out of it 218.06.
    // With the lips taken whole they read 271.99, 299.06, 219.05 and
    // 233.92. Those are the rows with λx in the plane of Mx; λω there gives
    // the rows below, the plane of Mx governing. A strut of 10 kN, whose rows
    // passed with λx, fails with λω.
    const struct {
        int sagRods;
        double force;
        double muB, xi1, xi2; // table A.2.1, uniform load
        double governing[2];  // the two strut combinations, rounded, with the moduli
        double withLambdaX[2];
    } cases[] = {
        {1, 40000, 0.5, 1.35, 0.14, {430.51, 587.38}, {274.92, 302.21}},
        {2, 40000, 0.33, 1.37, 0.06, {423.38, 578.83}, {221.86, 236.77}},
        {1, 10000, 0.5, 1.35, 0.14, {219.36, 231.70}, {202.35, 181.07}},
    };
    for (const auto& c : cases) {
        const CRPurlineDesign held = run(1, c.sagRods, c.force), free = run(0, c.sagRods, c.force);
        const double l0y = L / (c.sagRods + 1), lambdaY = l0y / iy;
        const double eta = 2 * c.xi2 * (-h / 2) / h;
        const double zeta = 4 * Iw / (h * h * Iy) + 0.156 * It / Iy * std::pow(c.muB * L / h, 2);
        double phiB = 4320 * A * h / (lambdaY * lambdaY * W) * c.xi1 * (std::sqrt(eta * eta + zeta) + eta);
        if (phiB > 0.7)
            phiB = 1.091 - 0.274 / phiB;
        const double phiX = phi(lambdaX), phiY = phi(lambdaY), nEx = pi * pi * E * A / (1.165 * lambdaX * lambdaX);
        const double phiW = phi(lambdaW), nEw = pi * pi * E * A / (1.165 * lambdaW * lambdaW);
        CCode code;
        code.SetCodeType(QD_CODE_GB50018);
        code.SetSec(held.m_pSec, L, l0y);
        size_t k = 0;
        for (const PURLIN_COMB& comb : held.StabilityCombs(held.ComputeForces())) {
            // The strut's gravity cases; its uplift case is worked apart.
            if (comb.m_gN == 0.0 || comb.m_gW != 0.0)
                continue;
            ASSERT_LT(k, 2u);
            const double N = comb.m_N.toD(), Mx = comb.m_Mx.toD(), My = -comb.m_My.toD();
            CReal Ae, W1x, W2x, W1y, W2y;
            ASSERT_TRUE(code.GetEffSec(comb.m_N, comb.m_Mx, My, Ae, W1x, W2x, W1y, W2y));
            const double myTerm = My / W1y.toD();
            const double out = N / (phiY * Ae.toD()) + Mx / (phiB * W1x.toD()) + myTerm;
            const double inX = N / (phiX * Ae.toD()) + Mx / ((1 - phiX * N / nEx) * W1x.toD()) + myTerm;
            const double in = N / (phiW * Ae.toD()) + Mx / ((1 - phiW * N / nEw) * W1x.toD()) + myTerm;
            const std::string at = std::to_string(c.sagRods) + " " + comb.m_Name.str();
            EXPECT_GT(in, out) << at;
            EXPECT_NEAR(std::max(inX, out), c.withLambdaX[k], 0.05) << at;
            const CResultInfo row = OneRow(held, "整稳", comb.m_Name.str().c_str());
            EXPECT_NEAR(row.m_dValue, in, 0.05) << at;
            EXPECT_NEAR(row.m_dValue, c.governing[k], 0.05) << at;
            EXPECT_FALSE(row.m_bPassed) << at;
            EXPECT_DOUBLE_EQ(row.m_dValue, OneRow(free, "整稳", comb.m_Name.str().c_str()).m_dValue) << at;
            ++k;
        }
        EXPECT_EQ(k, 2u);
        // Strength alone stays below 205.
        for (const CResultInfo& r : Rows(held, "强度"))
            EXPECT_LT(r.m_dValue, 205.0) << r.m_strLoadCase.str();
    }
}

// A Z section's principal axes lie at θ to its web (the default Z180×70×
// 20×3 of the table: θ = 20.2°). Wind acts normal to the roof,
// along the web, so it bends the purlin about both principal axes: a
// simple span L = 6 m about the strong axis, Mwx = qw·cos θ·L²/8; the weak
// axis over two spans of L/2 between the sag rod and the supports, its
// support moment Mwy = −qw·sin θ·(L/2)²/8. On a 25° roof at 2.0 m spacing
// and wk = −0.9 kN/m²: qw = −1.8 N/mm, Mwy = 1.8·sin 20.2°·3²/8 = 0.6992 kN·m, 1.4·Mwy = 0.979
// kN·m in the uplift combination where only the dead load's 0.045 was.
TEST(RoofPurlin, ZPurlinTakesTheWindOnItsPrincipalAxes)
{
    for (double wk : {-0.0009, -0.0012, 0.0006}) {
        CRPurlineDesign d;
        d.m_pSec = new CSecZ;
        d.m_RoofSlope = 25.0 * M_PI / 180.0;
        d.m_Spacing = 2000.0;
        d.m_Wk = wk;
        d.m_bPanelRestraint = false;
        const double theta = std::atan(d.m_pSec->Get(SEC_TAN).toD());
        EXPECT_NEAR(theta * 180.0 / M_PI, 20.2, 0.005);
        const CRPurlineDesign::Forces f = d.ComputeForces();
        const double qw = wk * 2000.0;
        EXPECT_NEAR(f.Mwx.toD(), qw * std::cos(theta) * 36e6 / 8, 1e-6 * 36e6);
        EXPECT_NEAR(f.Mwy.toD(), -qw * std::sin(theta) * 9e6 / 8, 1e-6 * 9e6);
        // Every combination adds the wind's share about each axis.
        for (const auto& combs : {d.StrengthCombs(f), d.StabilityCombs(f)})
            for (const PURLIN_COMB& c : combs) {
                if (c.m_bConstruction)
                    continue;
                const CReal gD(c.m_gD), gL(c.m_gL), gW(c.m_gW);
                EXPECT_NEAR(c.m_Mx.toD(), (gD * c.m_Dx + gL * (f.Mlx + f.Mux) + gW * f.Mwx).toD(), 1e-3)
                    << c.m_Name.str();
                EXPECT_NEAR(c.m_My.toD(), (gD * c.m_Dy + gL * (f.Mly + f.Muy) + gW * f.Mwy).toD(), 1e-3)
                    << c.m_Name.str();
            }
        if (wk == -0.0009) {
            const std::vector<PURLIN_COMB> combs = d.StabilityCombs(f);
            const auto uplift = std::find_if(combs.begin(), combs.end(),
                                             [](const PURLIN_COMB& c) { return c.m_Name == CString("1.0D+1.4W"); });
            ASSERT_NE(uplift, combs.end());
            EXPECT_NEAR(f.Mwy.toD() * 1e-6, 0.6992, 5e-4);
            // The dead load's own weak-axis moment, at θ − 25° to the web.
            const double Mdy = -f.qdw.toD() * std::sin(theta - 25.0 * M_PI / 180.0) * 9e6 / 8;
            EXPECT_NEAR(uplift->m_My.toD() * 1e-6, (Mdy + 1.4 * 0.69923e6) * 1e-6, 1e-4);
            EXPECT_GT(uplift->m_My.toD() * 1e-6, 1.0);
            d.Design();
            EXPECT_FALSE(OneRow(d, "整稳", "1.0D+1.4W").m_bPassed);
        }
    }
}

// A Z purlin that struts the bracing buckles about its principal axes, as
// its moments, moduli and φb are taken: the default Z, 6 m, one sag rod,
// N 14 kN, sheeted, out of the plane of Mx (GB 50018-2002 5.5.4) with φ at
// λ about the minor principal axis, 3000/19.9 = 150.75 (5.2.2, table
// A.1.1-1: 0.308 at 150, 0.305 at 151, φ 0.30575). Combination
// 1.2D+0.98L+1.4W(纵), by hand: N 19.6 kN, Ae 9.95 cm², Mx 5.183 kN·m,
// Wex 50.715 cm³, My 0.3349 kN·m, Wey 12.204 cm³. φb by GB 50018-2002
// A.2.1 on the record Z180×70×20×3 (A 10.053 cm², Iu 39.75 cm⁴, Wv1 66.66
// cm³, It 0.3016 cm⁴, Iω 5 488.1 cm⁶), one sag rod (μb 0.5, ξ1 1.35, ξ2
// 0.14), the load on the top flange pointing at the shear centre, e_a =
// −90, η = 2 × 0.14 × (−90)/180 = −0.14: ζ = 4 × 5 488.1/(18² × 39.75) +
// 0.156 × 0.3016/39.75 × (300/18)² = 2.03330, φb = 4320 × 10.053 × 18/
// (150.754² × 66.66) × 1.35 × (√(0.0196 + 2.03330) − 0.14) = 0.90056, φ′b =
// 1.091 − 0.274/0.90056 = 0.78675: 19.6/(0.30575 × 9.95)×10 + 5.183/
// (0.78675 × 50.715)×10³ + 0.3349/12.204×10³ = 221.77 > 205. About the
// web's axes (3000/31.697, φ 0.6288) it read 184.15 and passed; with the
// load taken at the shear centre (η = 0, φ′b 0.8152), 217.24.
TEST(RoofPurlin, ZStrutTakesItsAxialFactorAboutTheMinorPrincipalAxis)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecZ;
    d.m_LongWindForce = 14000;
    d.m_nSagRods = 1;
    d.m_bPanelRestraint = 1;
    EXPECT_NEAR(3000.0 / d.m_pSec->Get(SEC_IUR).toD(), 150.75, 0.005);
    const std::string book = RunBook(d);
    const double phi = 0.308 + (0.305 - 0.308) * 0.75377;
    const double lambda = 3000.0 / 19.9, eta = 2.0 * 0.14 * -90.0 / 180.0;
    const double zeta =
        4.0 * 5488.1e6 / (180.0 * 180.0 * 39.75e4) + 0.156 * 0.3016e4 / 39.75e4 * std::pow(3000.0 / 180.0, 2);
    const double phiB0 =
        4320.0 * 1005.3 * 180.0 / (lambda * lambda * 66660.0) * 1.35 * (std::sqrt(eta * eta + zeta) + eta);
    const double phiB = 1.091 - 0.274 / phiB0;
    EXPECT_NEAR(phiB, 0.78675, 5e-5);
    const double sigma = 19.6e3 / (phi * 995.0) + 5.183e6 / (phiB * 50715.0) + 0.3349e6 / 12204.0;
    EXPECT_NEAR(sigma, 221.77, 0.05);
    const CResultInfo row = OneRow(d, "整稳", "1.2D+0.98L(活)+1.4W(纵)");
    EXPECT_NEAR(row.m_dValue, sigma, 0.15);
    EXPECT_FALSE(row.m_bPassed);
    EXPECT_TRUE(Has(book, "λy=3000/19.9=150.75")) << book;
}

// Z180x70x20x2.5 as a 6 m roof purlin at 1.2 m, slope 0.1, one sag rod,
// panel 0.2, live 0.5, wind -0.9 kN/m²: the library record gives strength
// 155.25 (1.2D+1.4L) and 166.46 (1.0D+1.4W), stability 176.77. Typed by its
// dimensions it takes the table's bends (inner radius 2t = 5 mm), as its
// page gives them: 155.13, 166.30, 176.62; with sharp corners it read
// 145.80, 154.98, 165.05, 6-7 % on the unsafe side.
TEST(RoofPurlin, TypedColdFormedZTakesTheBendsOfItsTable)
{
    CSecData dims;
    for (auto [id, v] : {std::pair{SEC_H, 180.0},
                         {SEC_B1, 70.0},
                         {SEC_B2, 70.0},
                         {SEC_T, 2.5},
                         {SEC_TW, 2.5},
                         {SEC_TF1, 2.5},
                         {SEC_TF2, 2.5},
                         {SEC_C, 20.0},
                         {SEC_ALPHA, 0.0}})
        dims[id] = v;
    // The record "Z180x70x20x2.5" of "[冷弯卷边Z形]", its principal figures
    // about v and u, those about the web's axes x and y.
    CSecZ* lib = new CSecZ;
    lib->SetAdvanceData(dims);
    const std::map<std::string, double> r = TableRow("冷弯卷边Z形.csv", "Z180x70x20x2.5");
    lib->SetLibParam(SECLIB_CHINA, CString("[冷弯卷边Z形]"), static_cast<long>(r.at("ID")));
    CSecData v;
    const double cx = (2 * 70.0 - 2.5) / 2;
    v[SEC_CX] = cx;
    v[SEC_CY] = 90.0;
    for (auto [id, column] : {std::pair{SEC_A, "A"},
                              {SEC_IV, "Ix"},
                              {SEC_WV1, "Wx1"},
                              {SEC_IVR, "rx"},
                              {SEC_IU, "Iy"},
                              {SEC_WU1, "Wy1"},
                              {SEC_IUR, "ry"},
                              {SEC_WV2, "Wx2"},
                              {SEC_WU2, "Wy2"},
                              {SEC_IT, "It"},
                              {SEC_IW, "Iw"},
                              {SEC_IX, "Ix1"},
                              {SEC_IY, "Iy1"},
                              {SEC_WW1, "Ww1"},
                              {SEC_WW2, "Ww2"},
                              {SEC_K, "K"}})
        v[id] = SecTableValue(id, r.at(column));
    v[SEC_TAN] = std::tan(r.at("Sita") * M_PI / 180.0);
    v[SEC_WX] = SecTableValue(SEC_WX, r.at("Ix1") / 9.0);
    v[SEC_WY] = SecTableValue(SEC_WY, r.at("Iy1") / (cx / 10));
    v[SEC_IXR] = SecTableValue(SEC_IXR, std::sqrt(r.at("Ix1") / r.at("A")));
    v[SEC_IYR] = SecTableValue(SEC_IYR, std::sqrt(r.at("Iy1") / r.at("A")));
    lib->SetLibData(v);
    lib->SetMachineType(SEC_MACHINE_COLD);

    CSecZ* typed = new CSecZ;
    typed->SetDefine();
    typed->SetAdvanceData(dims);
    EXPECT_TRUE(TakeTableBends(*typed));
    EXPECT_DOUBLE_EQ(typed->Get(SEC_RW).toD(), 5.0);

    auto run = [](CSecBase* sec) {
        CRPurlineDesign d;
        d.m_pSec = sec;
        d.m_Spacing = 1200.0;
        d.m_RoofSlope = 0.1;
        d.m_PanelWeight = 0.0002;
        d.m_RoofLive = 0.0005;
        d.m_Wk = -0.0009;
        d.m_nSagRods = 1;
        d.Design();
        return std::vector<double>{OneRow(d, "强度", "1.2D+1.4L(活)").m_dValue, OneRow(d, "强度", "1.0D+1.4W").m_dValue,
                                   OneRow(d, "整稳", "1.0D+1.4W").m_dValue};
    };
    const std::vector<double> fromLib = run(lib), fromDims = run(typed);
    const double record[] = {155.25, 166.46, 176.77}, bent[] = {155.13, 166.30, 176.62};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(fromLib[i], record[i], 0.01) << i;
        EXPECT_NEAR(fromDims[i], bent[i], 0.01) << i;
        EXPECT_NEAR(fromDims[i], fromLib[i], 0.01 * fromLib[i]) << i;
    }
}

// Z180x70x20x3 of the engineer's own dimensions (square lips, sharp bends)
// as a 6.5 m roof purlin at 1.4 m, slope 0.1 rad, panel 0.15 kN/m², wk -1.1
// kN/m², one sag rod, sheeted. By rectangles its major axis v turns 20.37°
// from the flanges (Iv 5,899,432, Iu 439,631 mm⁴), and the flange-lip
// junction (point 2, on the centre lines 67 mm from the web and 88.5 mm from
// the centroid) stands 106.29 mm from v and 32.00 mm from u: Wv2 55,504 and
// Wu2 13,737 mm³, where the two moments' stresses add (GB 50018-2002 8.1.1,
// σ = Mx/Wenx + My/Weny ≤ f = 205). The moduli taken about mirrored axes
// were 101,301 and 4,722 mm³, and the row passed at 188.8.
TEST(RoofPurlin, OwnDimensionZTakesItsPointModuliAboutItsTrueAxes)
{
    CRPurlineDesign d;
    CSecZ* z = new CSecZ;
    CSecData dims;
    for (auto [id, v] : {std::pair{SEC_H, 180.0},
                         {SEC_B1, 70.0},
                         {SEC_B2, 70.0},
                         {SEC_T, 3.0},
                         {SEC_TW, 3.0},
                         {SEC_TF1, 3.0},
                         {SEC_TF2, 3.0},
                         {SEC_C, 20.0},
                         {SEC_ALPHA, 0.0}})
        dims[id] = v;
    z->SetDefine();
    z->SetAdvanceData(dims);
    d.m_pSec = z;
    d.m_Span = 6500.0;
    d.m_Spacing = 1400.0;
    d.m_RoofSlope = 0.1;
    d.m_PanelWeight = 0.00015;
    d.m_Wk = -0.0011;
    d.m_nSagRods = 1;
    d.m_bPanelRestraint = 1;
    EXPECT_NEAR(z->Get(SEC_WV2).toD(), 55504.0, 5.0);
    EXPECT_NEAR(z->Get(SEC_WU2).toD(), 13737.0, 5.0);
    d.Design();
    const CRPurlineDesign::Forces f = d.ComputeForces();
    const std::vector<PURLIN_COMB> combs = d.StrengthCombs(f);
    const auto wind = std::find_if(combs.begin(), combs.end(), [](const PURLIN_COMB& c) { return c.m_gW > 0.0; });
    ASSERT_NE(wind, combs.end());
    const CResultInfo row = OneRow(d, "强度", wind->m_Name.str().c_str());
    // The gross stress on the net section; an effective section only adds.
    const double gross = std::fabs(wind->m_Mx.toD()) / 55504.0 + std::fabs(wind->m_My.toD()) / 13737.0;
    EXPECT_GE(row.m_dValue, gross / d.m_NetFactor.toD() - 0.1);
    EXPECT_GT(row.m_dValue, 205.0);
    EXPECT_FALSE(row.m_bPassed);
}

// Deflection normal to the roof or the wall, along the web: the sheeting
// holds a Z to its plane, so it bends about the axis parallel to its
// flanges, Ix 492.41 cm⁴, not the principal 553.65 (12.4 % stiffer).
TEST(RoofPurlin, ZDeflectionNormalToTheSheetingTakesTheInertiaParallelToItsFlanges)
{
    const double Ix = 492.41e4;
    CRPurlineDesign roof;
    roof.m_pSec = new CSecZ;
    roof.m_bSimple = false;
    roof.m_nSpans = 3;
    roof.m_Span = 7500.0;
    roof.m_DeflLimit = 250.0;
    roof.Design();
    const CRPurlineDesign::Forces f = roof.ComputeForces();
    const double qk = (f.qd + f.ql + f.qu).toD();
    EXPECT_NEAR(OneRow(roof, "挠度").m_dValue,
                qk * std::pow(7500.0, 4) * std::cos(roof.m_RoofSlope.toD()) / 145.3 / 206000 / Ix, 1e-6);

    CWPurlineDesign girt;
    girt.m_pSec = new CSecZ;
    girt.Design();
    EXPECT_NEAR(OneRow(girt, "挠度x").m_dValue,
                5.0 / 384 * std::fabs(girt.m_Wk.toD()) * 1500 * std::pow(6000.0, 4) / 206000 / Ix, 1e-6);
}

// Under gravity a continuous purlin's free flange is compressed over its
// inner supports, which the sheeting does not hold: that zone is checked
// for stability under the support moment; a simple span's free flange is
// in tension throughout.
TEST(RoofPurlin, ContinuousPurlinChecksTheFreeFlangeOverItsSupports)
{
    for (double wk : {0.0, -0.0005}) {
        CRPurlineDesign d = HandPurlin("C200x70x20x2.5");
        d.m_Wk = wk;
        d.m_bSimple = false;
        d.m_nSpans = 3;
        const std::string book = RunBook(d);
        EXPECT_FALSE(Has(book, "下翼缘受拉，可不验算整稳")) << book;
        EXPECT_TRUE(Has(book, "连续檩条中间支座附近下翼缘受压")) << book;
        const CResultInfo row = OneRow(d, "整稳", "1.2D+1.4L(活)");
        // The support moment 1.2·(−0.1·0.375·36) + 1.4·(−0.1·0.75·36)
        // = −5.4 kN·m, on a factor φb below 1 over the 3 m between the
        // sag rod and the support.
        EXPECT_GT(row.m_dValue, 5.4e6 / 53.81e3);
        EXPECT_EQ(Rows(d, "整稳", "1.0D+1.4W").size(), wk < 0.0 ? 1u : 0u);

        d.m_bSimple = true;
        const std::string simple = RunBook(d);
        EXPECT_EQ(Rows(d, "整稳", "1.2D+1.4L(活)").size(), 0u);
        if (wk == 0.0) {
            EXPECT_TRUE(Has(simple, "下翼缘受拉，可不验算整稳")) << simple;
        }
    }
}

// A gross stress above f goes on to the effective section, whose widths take
// σ1 from the gross section (GB 50018-2002 5.6.7). C200×70×20×2.5 in bending
// about x alone (Wx 53 810 mm³, Ix 538.05 cm⁴), net factor 0.98, worked by
// hand from 5.6.1–5.6.5: compressed flange ψ = 1, k = 0.98, ξ = 200/70 ×
// (0.98/23.87)^0.5 = 0.579, k1 = 1.314; web ψ = −1, k = 23.87, ξ = 1.727,
// k1 = 0.4405; ρ = (205·k1·k/σ1)^0.5 and be = ((21.8αρ/(b/t))^0.5 − 0.1)·bc,
// the web's strip 0.4be from its compressed edge; the effective section's
// own centroid moves e away from the compressed flange, W = Iex/(100 + e).
// Each lip of the compressed flange is an unstiffened element supported
// there: ψ 0.8 (its end 80 from the axis), k = 1.70 − 3.025ψ + 1.75ψ² =
// 0.400, its neighbour the flange, ξ = 70/20·(0.400/0.98)^0.5 = 2.236,
// k1 = 0.11 + 0.93/(ξ − 0.05)² = 0.3046, its strip at the free end.
//   girt, wk −1.45 kN/m² at 1.5 m, 6 m: Mx = 13.70 kN·m, σ1 = 254.67;
//   flange be 55.33, web be 85.39 of 100, lip be 16.735 (ρ 0.3127): Ae
//   816.68 mm², e 7.89 mm, Iex 479.03 cm⁴, W 44 401 mm³: 13.70e6/0.98/
//   44 401 = 314.91 (307.87 with the lips whole).
//   purlin, 8 m, q 1.5 kN/m: Mx = 12.0 kN·m, σ1 = 223.03; flange be 57.43,
//   web be 88.61, lip be 17.367 (ρ 0.3341): Ae 831.55 mm², e 6.41 mm,
//   Iex 489.58 cm⁴, W 46 009 mm³: 266.14 (261.49).
TEST(ColdFormedDesigns, StressAboveTheStrengthGoesOnToTheEffectiveSection)
{
    CWPurlineDesign girt;
    girt.m_pSec = TableC("C200x70x20x2.5");
    girt.m_bAutoSelfWeight = false;
    girt.m_SelfWeight = 0.0;
    girt.m_WallWeight = 0.0;
    girt.m_Wk = -0.00145;
    CRPurlineDesign purlin = HandPurlin("C200x70x20x2.5");
    purlin.m_Span = 8000.0;
    struct Case {
        const char* name;
        CMemDesign* design;
        const char* row;
        const char* loadCase;
        double effective;
    } cases[] = {
        {"girt", &girt, "正应力σ", "1.2D+1.4W(风吸)", 314.91},
        {"purlin", &purlin, "强度", "1.2D+1.4L(活)", 266.14},
    };
    for (const Case& c : cases) {
        const std::string book = TextBook([&](COutput& o) {
            c.design->m_pOutput = &o;
            c.design->Design();
            c.design->m_pOutput = nullptr;
        });
        const CResultInfo row = OneRow(*c.design, c.row, c.loadCase);
        EXPECT_NEAR(row.m_dValue, c.effective, 0.003 * c.effective) << c.name;
        EXPECT_FALSE(row.m_bPassed) << c.name;
        EXPECT_TRUE(Has(book, "仍按毛截面应力计算有效截面")) << c.name;
        EXPECT_TRUE(Has(book, "扣除失效板件，计算可知")) << c.name;
    }
}
