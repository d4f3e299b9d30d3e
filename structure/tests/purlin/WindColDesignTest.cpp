// The gable wind column: loads and combinations of the defaults, rows whose
// pass flags follow their values, and the stability check GB 50017 need not
// carry out.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "PurlinTestSupport.h"
#include "SecC.h"
#include "SecI.h"
#include "WindColDesign.h"

using namespace purlintest;

namespace {

CWindColDesign Column()
{
    CWindColDesign d;
    d.m_pSec = new CSecI;        // HT390x198, Ix 14700 cm⁴, Iy 1040 cm⁴
    d.m_bAutoSelfWeight = false; // the self weight given (none unless set)
    return d;
}

} // namespace

// Defaults: H = s = 8 m, w_k 0.5775 kN/m², wall 0.3 kN/m², no self-weight;
// the wind checked as entered and reversed.
TEST(WindColumn, DefaultsByHand)
{
    CWindColDesign d = Column();
    const std::string book = RunBook(d);
    // Each sign of the wind led by the wind (GB 50009-2001 3.2.3-1) and by
    // the dead load (3.2.3-2: more axial force, less moment).
    EXPECT_EQ(RowKeys(d),
              (std::vector<std::string>{"强度|1.2D+1.4W(风压)", "强度|1.35D+0.84W(风压)", "强度|1.2D+1.4W(风吸)",
                                        "强度|1.35D+0.84W(风吸)", "整稳|1.2D+1.4W(风压)", "整稳|1.35D+0.84W(风压)",
                                        "整稳|1.2D+1.4W(风吸)", "整稳|1.35D+0.84W(风吸)", "挠度|D+W", "强轴长细比|－",
                                        "弱轴长细比|－"}));
    const std::vector<WINDCOL_COMB> c = d.Combinations(2.4, 36.96e6);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0].m_M.toD(), 51.744e6);
    EXPECT_DOUBLE_EQ(c[0].m_N.toD(), 11520.0);
    // 0.84 × 36.96 = 31.046 kN·m, 1.35 × 2.4 × 8/2 = 12.96 kN.
    EXPECT_EQ(c[1].m_Name, CString("1.35D+0.84W"));
    EXPECT_NEAR(c[1].m_M.toD(), 31.0464e6, 1e-3);
    EXPECT_NEAR(c[1].m_N.toD(), 12960.0, 1e-6);
    // Without wind the dead load alone leads: 1.35D, never 1.2D.
    const std::vector<WINDCOL_COMB> still = d.Combinations(2.4, 0.0);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].m_Name, CString("1.35D"));
    EXPECT_NEAR(still[0].m_N.toD(), 12960.0, 1e-6);
    const double v = 5.0 / 384 * 4.62 * std::pow(8000.0, 4) / (206000 * 14700e4);
    const CResultInfo& defl = OneRow(d, "挠度");
    EXPECT_NEAR(defl.m_dValue, v, 1e-9);
    EXPECT_DOUBLE_EQ(defl.m_dLimit, 32.0);
    EXPECT_TRUE(Has(book, "qz=0.3×8+0=2.4kN/m")) << book;
    EXPECT_TRUE(Has(book, "qw=0.5775×8=4.62kN/m")) << book;
    EXPECT_TRUE(Has(book, "Mw=0.125×4.62×8×8=36.96kN·m")) << book;
    EXPECT_TRUE(Has(book, "工况1：1.2D+1.4W(风压)\n\t\tMx=1.4×36.96=51.744kN·m\n\t\tN=1.2×2.4×8/2+1.2×0=11.52kN"))
        << book;
    EXPECT_TRUE(Has(book, "工况3：1.2D+1.4W(风吸)\n\t\tMx=1.4×(-36.96)=-51.744kN·m\n")) << book;
    EXPECT_TRUE(Has(book, "工况2：1.35D+0.84W(风压)\n\t\tMx=0.84×36.96=31.046kN·m\n\t\tN=1.35×2.4×8/2+1.35×0=12.96kN"))
        << book;
    EXPECT_TRUE(Has(book, "确定需要的进行验算的荷载工况")) << book;
    EXPECT_TRUE(Has(book, "抗风柱高度为8m，抗风柱间距为8m；")) << book;
    EXPECT_TRUE(Has(book, "风载标准值：1×1×1×1.05×0.55=0.5775kN/m^2；")) << book;
    // Under suction the inner flange is free over the 8 m height: λy =
    // 8000/43.1 = 185.6 > 150; every other row passes.
    for (const CResultInfo& r : d.m_results)
        EXPECT_EQ(r.m_bPassed, r.m_strItem != CString("弱轴长细比")) << r.m_strItem.str();
}

// A live load at the top gives the two combinations with live load.
TEST(WindColumn, LiveLoadAtTheTop)
{
    CWindColDesign d = Column();
    d.m_TopLive = 10000;
    d.m_TopDead = 5000;
    d.m_bWindStrongAxis = 1;
    const std::string book = RunBook(d);
    const std::vector<WINDCOL_COMB> c = d.Combinations(2.4, 36.96e6);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].m_Name, CString("1.2D+1.4L+0.84W"));
    EXPECT_DOUBLE_EQ(c[0].m_N.toD(), 1.2 * 2.4 * 4000 + 1.2 * 5000 + 1.4 * 10000);
    EXPECT_DOUBLE_EQ(c[1].m_N.toD(), 1.2 * 2.4 * 4000 + 1.2 * 5000 + 0.98 * 10000);
    EXPECT_DOUBLE_EQ(c[0].m_M.toD(), 0.84 * 36.96e6);
    EXPECT_TRUE(
        Has(book, "工况2：1.2D+0.98L+1.4W(风压)\n\t\tMy=1.4×36.96=51.744kN·m\n\t\tN=1.2×2.4×8/2+1.2×5+0.98×10="))
        << book;
    EXPECT_TRUE(Has(book, "\n\t工况1：1.2D+1.4L+0.84W(风压)\n")) << book;
    EXPECT_TRUE(Has(book, "\n\t工况4：1.2D+0.98L+1.4W(风吸)\n")) << book;
    EXPECT_EQ(Rows(d, "强度").size(), 4u);
    EXPECT_EQ(Rows(d, "整稳").size(), 4u);
    // About the weak axis the deflection takes Iy.
    EXPECT_NEAR(OneRow(d, "挠度").m_dValue, 5.0 / 384 * 4.62 * std::pow(8000.0, 4) / (206000 * 1040e4), 1e-9);
}

// A column too weak for its wind fails its strength, stability and
// deflection rows, as its book says; suction counts by its magnitude.
TEST(WindColumn, FailedRowsReadAsFailed)
{
    for (double wk : {0.004, -0.004}) {
        CWindColDesign d = Column();
        d.m_Wk = wk;
        const std::string book = RunBook(d);
        for (const char* item : {"强度", "整稳", "挠度"}) {
            ASSERT_FALSE(Rows(d, item).empty()) << item;
            for (const CResultInfo& row : Rows(d, item)) {
                EXPECT_GT(row.m_dValue, row.m_dLimit) << item << " " << wk;
                EXPECT_FALSE(row.m_bPassed) << item << " " << wk;
            }
        }
        EXPECT_TRUE(Has(book, "，不合格！")) << book;
    }
}

// Bending alone on a beam GB 50017 exempts (l1/b1 = 2000/198 with a
// support): under pressure the stability check is not required and its row
// passes.
TEST(WindColumn, StabilityNotRequiredPasses)
{
    CWindColDesign d = Column();
    d.m_WallLoad = 0.0;
    d.m_L0y = 2000;
    const std::string book = RunBook(d);
    const CResultInfo row = OneRow(d, "整稳", "1.2D+1.4W(风压)");
    EXPECT_EQ(row.m_dValue, 0.0);
    EXPECT_TRUE(row.m_bPassed);
    EXPECT_TRUE(Has(book, "不需要验算整体稳定")) << book;
}

TEST(WindColumn, HeadWithoutLoads)
{
    CWindColDesign d = Column();
    d.m_WallLoad = 0.0;
    d.m_Wk = 0.0;
    d.m_SelfWeight = 0.5;
    const std::string book = RunBook(d);
    EXPECT_TRUE(Has(book, "恒载：\t\t抗风柱自重: 0.5kN/m\n")) << book;
    EXPECT_FALSE(Has(book, "墙面均布荷载标准值")) << book;
    EXPECT_FALSE(Has(book, "风载：")) << book;
    EXPECT_TRUE(Has(book, "风载沿弱轴方向，平面外侧向支承个数1个。")) << book;
    EXPECT_EQ(OneRow(d, "挠度").m_dValue, 0.0);
}

// Out of its plane the column takes φb of uniform bending (GB 50017 5.2.2-3
// with B.5-1), not B.1 with the member's βb: H300×200×6×10, 9 m high and
// long about x. By hand: A 5680, Ix 95.109e6, Iy 13.338e6, φb = 1.07 −
// λy²/44000, φy of appendix C by the section's class about y (rolled with
// b/h ≤ 0.8: b; welded with rolled flange edges: c).
//  - Default loads, 5 m about y: λy 103.18, φb 0.8280, 129.0 (B.1 gave
//    0.8929 and 119.9).
//  - Columns 6 m apart, held at mid-height (4.5 m about y): λy 92.86, φb
//    0.8740; rolled 91.47 (B.1 gave 86.95), welded 92.05 (B.1 gave 87.52).
TEST(WindColumn, OutOfPlaneTakesUniformBendingPhiB)
{
    // Appendix C, formulas C-1/C-2, for classes b and c.
    auto phiOf = [](char cls, double lambda) {
        const double ln = lambda / 3.141592653589793 * std::sqrt(235.0 / 206000);
        const double a1 = cls == 'b' ? 0.65 : 0.73, a2 = cls == 'b' ? 0.965 : (ln <= 1.05 ? 0.906 : 1.216),
                     a3 = cls == 'b' ? 0.300 : (ln <= 1.05 ? 0.595 : 0.302);
        if (ln <= 0.215)
            return 1 - a1 * ln * ln;
        const double t = a2 + a3 * ln + ln * ln;
        return (t - std::sqrt(t * t - 4 * ln * ln)) / (2 * ln * ln);
    };
    const struct {
        double spacing, l0y;
        int machine;
        char yClass;
        double sigma; // rounded hand figure
    } cases[] = {
        {8000, 5000, SEC_MACHINE_ROLL, 'b', 129.0},
        {6000, 4500, SEC_MACHINE_ROLL, 'b', 91.47},
        {6000, 4500, SEC_MACHINE_WELD, 'c', 92.05},
    };
    const double A = 5680, Ix = 2 * (200 * 1000.0 / 12 + 2000 * 145.0 * 145) + 6 * 280.0 * 280 * 280 / 12;
    const double Iy = 2 * 10 * 200.0 * 200 * 200 / 12 + 280 * 216.0 / 12, H = 9000;
    for (const auto& c : cases) {
        CWindColDesign d;
        CSecI* s = PlateI300();
        s->SetMachineType(c.machine);
        d.m_pSec = s;
        d.m_bAutoSelfWeight = false; // the hand figure takes no self weight
        d.m_Height = H;
        d.m_L0x = H;
        d.m_L0y = c.l0y;
        d.m_Spacing = c.spacing;
        const std::string book = RunBook(d);
        const double lambdaY = c.l0y / std::sqrt(Iy / A), phiB = 1.07 - lambdaY * lambdaY / 44000;
        const double N = 1.2 * 0.0003 * c.spacing * H / 2, M = 1.4 * 0.125 * 0.0005775 * c.spacing * H * H;
        const double sigma = N / (phiOf(c.yClass, lambdaY) * A) + M / (phiB * Ix / 150);
        EXPECT_NEAR(OneRow(d, "整稳", "1.2D+1.4W(风压)").m_dValue, sigma, 0.01) << c.sigma;
        EXPECT_NEAR(sigma, c.sigma, 0.005);
        if (c.l0y == 5000) {
            EXPECT_TRUE(Has(book, "双轴对称工字形截面：φb=1.07-103.175^2/44000×235/235=0.8281")) << book;
        }
    }
}

// Compression with bending writes both axes' stresses. Each axis closes with
// its own "σ=…≤f" line, the row's value is the larger of the two, and no
// third verdict repeats it.
TEST(WindColumn, EachStabilityAxisHasItsVerdict)
{
    CWindColDesign d = Column();
    const std::string book = RunBook(d);
    const CResultInfo row = OneRow(d, "整稳", "1.2D+1.4W(风压)");
    const size_t strong = book.find("验算强轴整稳："), weak = book.find("验算弱轴整稳：");
    ASSERT_NE(strong, std::string::npos) << book;
    ASSERT_NE(weak, std::string::npos) << book;
    // The first case's block ends where the next case's begins.
    const size_t end = book.find("工况2：", weak);
    ASSERT_NE(end, std::string::npos) << book;
    // The stress an axis's expression line gives, and its verdict line.
    auto axis = [&](size_t from, size_t to, double& stress, double& verdict) {
        const std::string block = book.substr(from, to - from);
        const size_t s = block.find("×1000=");
        const size_t ok = block.find("≤215，合格！");
        ASSERT_NE(s, std::string::npos) << block;
        ASSERT_NE(ok, std::string::npos) << block;
        const size_t v = block.rfind("\tσ=", ok);
        ASSERT_NE(v, std::string::npos) << block;
        stress = std::atof(block.c_str() + s + std::string("×1000=").size());
        verdict = std::atof(block.c_str() + v + std::string("\tσ=").size());
    };
    double sx = 0, vx = 0, sy = 0, vy = 0;
    axis(strong, weak, sx, vx);
    axis(weak, end, sy, vy);
    EXPECT_NEAR(vx, sx, 0.01);
    EXPECT_NEAR(vy, sy, 0.01);
    EXPECT_NEAR(row.m_dValue, std::max(sx, sy), 0.01);
    size_t verdicts = 0;
    for (size_t at = book.find("，合格！", strong); at < end; at = book.find("，合格！", at + 1))
        ++verdicts;
    EXPECT_EQ(verdicts, 2u) << book.substr(strong, end - strong);
}

namespace {

// Appendix C, formulas C-1/C-2, class b.
double PhiClassB(double lambda)
{
    const double ln = lambda / 3.141592653589793 * std::sqrt(235.0 / 206000);
    if (ln <= 0.215)
        return 1 - 0.65 * ln * ln;
    const double t = 0.965 + 0.300 * ln + ln * ln;
    return (t - std::sqrt(t * t - 4 * ln * ln)) / (2 * ln * ln);
}

// H300×200×6×10 rolled, 9 m high and long about x, girts 1.5 m apart on
// the outer flange (l0y 1.5 m), columns 6 m apart, wall 0.3 kN/m², wk
// ±0.6 kN/m². By hand (A 5680, Ix 95.109e6, Wx 634 062, iy 48.46):
// N = 1.2 × 0.3 × 6 × 9 / 2 = 9.72 kN, M = 1.4 × 0.6 × 6 × 9² / 8 = 51.03
// kN·m; φb of uniform bending (5.2.2-3): B.5-1 up to λy 120, beyond it B.1
// with βb 1.0.
//  - Pressure: λy 30.95, φy 0.9326, φb = 1.07 − λy²/44000 > 1 → 1.0,
//    9720 / (0.9326 × 5680) + 51.03e6 / 634 062 = 82.32.
//  - Suction, the inner flange free over 9 m: λy 185.72, φy 0.2126, φb =
//    4320/λy² × 5680 × 300 / 634 062 × √(1 + (λy × 10 / (4.4 × 300))²) =
//    0.5810, 9720 / (0.2126 × 5680) + 51.03e6 / (0.5810 × 634 062) = 146.57.
// Either sign entered gives both rows; the slenderness is the suction row's λy.
TEST(WindColumn, SuctionTakesTheInnerFlangesUnbracedLength)
{
    const double A = 5680, Ix = 2 * (200 * 1000.0 / 12 + 2000 * 145.0 * 145) + 6 * 280.0 * 280 * 280 / 12;
    const double Iy = 2 * 10 * 200.0 * 200 * 200 / 12 + 280 * 216.0 / 12, H = 9000, iy = std::sqrt(Iy / A);
    const struct {
        double wk, l;
        double sigma, lambdaY;
        const char* loadCase;
    } cases[] = {
        {0.0006, 1500, 82.32, 30.95, "1.2D+1.4W(风压)"},
        {-0.0006, 9000, 146.57, 185.72, "1.2D+1.4W(风吸)"},
    };
    for (const auto& c : cases) {
        CWindColDesign d;
        CSecI* s = PlateI300();
        s->SetMachineType(SEC_MACHINE_ROLL);
        d.m_pSec = s;
        d.m_bAutoSelfWeight = false;
        d.m_Height = H;
        d.m_L0x = H;
        d.m_L0y = 1500;
        d.m_Spacing = 6000;
        const double lambdaY = c.l / iy, Wx = Ix / 150;
        double phiB = 1.07 - lambdaY * lambdaY / 44000;
        if (lambdaY > 120) {
            const double b1 =
                4320 / (lambdaY * lambdaY) * A * 300 / Wx * std::sqrt(1 + std::pow(lambdaY * 10 / (4.4 * 300), 2));
            phiB = b1 > 0.6 ? 1.07 - 0.282 / b1 : b1;
        }
        phiB = std::min(phiB, 1.0);
        const double N = 1.2 * 0.0003 * 6000 * H / 2, M = 1.4 * 0.125 * 0.0006 * 6000 * H * H;
        const double sigma = N / (PhiClassB(lambdaY) * A) + M / (phiB * Wx);
        EXPECT_NEAR(sigma, c.sigma, 0.01);
        EXPECT_NEAR(lambdaY, c.lambdaY, 0.01);
        for (double sign : {1.0, -1.0}) {
            // The same rows whichever sign is entered.
            d.m_Wk = sign * c.wk;
            const std::string book = RunBook(d);
            EXPECT_NEAR(OneRow(d, "整稳", c.loadCase).m_dValue, sigma, 0.01) << c.wk;
            EXPECT_NEAR(OneRow(d, "弱轴长细比").m_dValue, 9000 / iy, 0.01);
            EXPECT_TRUE(Has(book, "风吸力作用下内翼缘受压")) << book;
            EXPECT_TRUE(Has(book, "l0y=l1=H=9m")) << book;
        }
    }
    // Wind bending the column about y has no flange to lose: l0y stays.
    CWindColDesign d;
    d.m_pSec = PlateI300();
    d.m_Height = H;
    d.m_L0y = 1500;
    d.m_Wk = -0.0006;
    d.m_bWindStrongAxis = 1;
    EXPECT_DOUBLE_EQ(d.SuctionUnbracedLength().toD(), 1500.0);
}

// A cold-formed C200×70×20×2 column (A 726.8, Wx 44 000, Iy 466 800, iy
// 25.3, Iω 3.7088e9, It 969.1) takes GB 50018-2002 A.2.1's φb: 8 m high, girts
// at 5 m on the outer flange, columns 1 m apart, no wall load (N = 0, so the
// row is Mx/(φb·Wx)), M = 1.4 × 0.125 × 0.5775 × 1 × 8² = 6.468 kN·m; φb =
// 4320·A·h/(λy²·Wx)·ξ1·(√(η² + ζ) + η), η = 2ξ2·ea/h, ζ = 4Iω/(h²Iy) +
// 0.156·It/Iy·(μb·l/h)².
//  - Pressure reaches the outer flange towards the shear centre (ea = −h/2),
//    λy 197.63. One lateral support (μb 0.5, ξ1 1.35, ξ2 0.14): η −0.14,
//    ζ 0.9241, φb 0.4101, σ 358.41. None (μb 1, ξ1 1.13, ξ2 0.46): η −0.46,
//    ζ 1.3127, φb 0.3199, σ 459.59.
//  - Suction pulls away from it (ea = +h/2) and the inner flange is free over
//    8 m, so no support counts: λy 316.21, η +0.46, φb 0.2733, σ 537.81.
TEST(WindColumn, ColdFormedChannelTakesTheColdFormedPhiB)
{
    const double M = 1.4 * 0.125 * 0.0005775 * 1000 * 8000.0 * 8000;
    const struct {
        int supports;
        double l1, ea, mu, xi1, xi2, phiB, sigma;
        const char* loadCase;
    } cases[] = {
        {1, 5000, -100, 0.5, 1.35, 0.14, 0.4101, 358.41, "1.2D+1.4W(风压)"},
        {0, 5000, -100, 1.0, 1.13, 0.46, 0.3199, 459.59, "1.2D+1.4W(风压)"},
        {1, 8000, 100, 1.0, 1.13, 0.46, 0.2733, 537.81, "1.2D+1.4W(风吸)"},
        {0, 8000, 100, 1.0, 1.13, 0.46, 0.2733, 537.81, "1.2D+1.4W(风吸)"},
    };
    for (const auto& c : cases) {
        const double lambdaY = c.l1 / 25.3, eta = 2 * c.xi2 * c.ea / 200, lh = c.mu * 8000 / 200;
        const double zeta = 4 * 3.7088e9 / (200.0 * 200 * 466800) + 0.156 * 969.1 / 466800 * lh * lh;
        const double phiB =
            4320 * 726.8 * 200 / (lambdaY * lambdaY * 44000) * c.xi1 * (std::sqrt(eta * eta + zeta) + eta);
        EXPECT_NEAR(phiB, c.phiB, 5e-5) << c.loadCase;
        EXPECT_NEAR(M / (phiB * 44000), c.sigma, 0.005) << c.loadCase;
        CWindColDesign d;
        d.m_pSec = new CSecC;
        d.m_bAutoSelfWeight = false;
        d.m_WallLoad = 0.0;
        d.m_Spacing = 1000;
        d.m_nSupportNum = c.supports;
        const std::string book = RunBook(d);
        EXPECT_NEAR(OneRow(d, "整稳", c.loadCase).m_dValue, M / (phiB * 44000), 0.01) << c.loadCase << c.supports;
        EXPECT_TRUE(Has(book, c.ea < 0 ? "a=-100mm" : "a=100mm")) << book;
    }
}

// GB 50017-2003 table 5.3.8: a column in compression is held to λ ≤ 150
// (iy 48.46 mm): 7 m about y gives 144.4 and passes, 8 m 165.1 and fails,
// where 200 let it pass.
TEST(WindColumn, SlendernessHeldToTheColumnLimit)
{
    const double iy = std::sqrt((2 * 10 * 200.0 * 200 * 200 / 12 + 280 * 216.0 / 12) / 5680);
    for (const double l0y : {7000.0, 8000.0}) {
        CWindColDesign d;
        d.m_pSec = PlateI300();
        d.m_Height = 9000;
        d.m_L0x = 9000;
        d.m_L0y = l0y;
        // No wind, so no suction frees the inner flange: l0y stands.
        d.m_Wk = 0.0;
        const std::string book = RunBook(d);
        const CResultInfo row = OneRow(d, "弱轴长细比");
        EXPECT_NEAR(row.m_dValue, l0y / iy, 0.01);
        EXPECT_DOUBLE_EQ(row.m_dLimit, 150.0);
        EXPECT_EQ(row.m_bPassed, l0y / iy <= 150.0) << l0y;
        EXPECT_DOUBLE_EQ(OneRow(d, "强轴长细比").m_dLimit, 150.0);
        EXPECT_TRUE(Has(book, "容许长细比[λ]=150（GB 50017-2003 表5.3.8，柱）")) << book;
    }
}

} // namespace
