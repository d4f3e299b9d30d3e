// The free flange of a purlin or girt under wind suction: its lateral moment
// on the sheeting's spring against closed forms, and the rows of continuous
// purlins, purlins with several sag rods, girts and overstressed sections
// against figures worked by hand.
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "PurlinHelpers.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecZ.h"
#include "WPurlineDesign.h"

using namespace purlintest;

namespace {

const double kPiSuction = 3.14159265358979;

// Mid-span moment of a simply supported beam on an elastic foundation under
// a uniform load (Hetényi), times q·l², with K·l⁴/(E·I) = π⁴·R.
double SimpleSpanOnSpring(double R)
{
    const double b = std::pow(std::pow(kPiSuction, 4) * R / 4.0, 0.25);
    return std::sinh(b / 2) * std::sin(b / 2) / (b * b) / (std::cosh(b) + std::cos(b));
}

} // namespace

TEST(PurlinSuction, FreeFlangeMomentOnTheSheetingsSpring)
{
    // Without a spring: continuous beams of equal spans, q·l² times
    // 1/8, 1/8, 1/10, 3/28 and 2/19 at the greatest support moment.
    const double rigid[] = {1.0 / 8, 1.0 / 8, 1.0 / 10, 3.0 / 28, 2.0 / 19};
    for (int bays = 1; bays <= 5; ++bays)
        EXPECT_NEAR(SpringBeamPeakMomentCoef(bays, 0.0), rigid[bays - 1], 1e-6) << bays;
    EXPECT_EQ(SpringBeamPeakMomentCoef(0, 1.0), 0.0);
    for (double R : {0.01, 0.1, 0.5, 2.0}) {
        // One bay: the closed form, and the clause's fit to it.
        EXPECT_NEAR(SpringBeamPeakMomentCoef(1, R), SimpleSpanOnSpring(R), 1e-5) << R;
        EXPECT_NEAR(SpringBeamPeakMomentCoef(1, R), (1 - 0.0225 * R) / (1 + 1.013 * R) / 8, 0.01 * 0.125) << R;
        // Two bays (one sag rod): the clause's fit of the sag rod's moment.
        EXPECT_NEAR(SpringBeamPeakMomentCoef(2, R), (1 + 0.0314 * R) / (1 + 0.396 * R) / 8, 0.003 * 0.125) << R;
    }
    // Three bays (two sag rods at thirds), worked apart on 120 cubic
    // elements: 0.09727 at R = 0.11, 2.4 times the fixed-ended bay's
    // (1 − 0.0125R)/(1 + 0.198R)/24 = 0.0407.
    EXPECT_NEAR(SpringBeamPeakMomentCoef(3, 0.11), 0.09727, 1e-4);
}

// C200×70×20×2.5 (table: Wx 53.81 cm³, Iy 56.2 cm⁴, Wy 28.15, Wymin 11.23,
// e0 48.9 mm), Q235, spacing 1.5 m, panel 0.2 kN/m², its own weight
// 0.0705 kN/m, the sheeting of the defaults: K = 0.01695 N/mm², I_fly =
// 214 483 mm⁴, k = 0.3197, W_fly = 10 743 mm³.
TEST(PurlinSuction, RowOfTheSpanWhereTheFreeFlangeIsCompressed)
{
    struct Case {
        const char* name;
        bool simple;
        int spans, sagRods;
        double span, wk, sigma;
    } cases[] = {
        // q = 1.4·0.9·1.5 − 0.3705·cos 5.71° = 1.5213 kN/m (the dead load
        // normal to the roof); Mx = 0.08·q·6² = 4.381 kN·m in the end span,
        // where uplift compresses the free flange; R = 0.2551 over 3 m,
        // η = 0.8968, My' = q·k·3²·η/8 = 0.4906 kN·m; R0 = 5.103, l_fly =
        // 2196 mm, λn = 0.8953, χ = 0.737: σ = 4.381e6/0.737/53 810 +
        // 0.4906e6/10 743 = 110.49 + 45.67 = 156.16. The support's −0.1 set
        // the two terms against each other: 92.33.
        {"three spans", false, 3, 1, 6000, -0.0009, 156.16},
        // Two sag rods at thirds: R = 0.063 over 2 m, the flange over
        // three bays on the spring peaks at the sag rods at 0.0984·q·k·l_a²
        // where the fixed-ended bay's η/24 gave 0.0411: the row fails
        // (q = 1.6263 kN/m with the normal dead load; 213.61 on 1.6245).
        // By hand: q = 1.4·0.95·1.5 − 0.3705·cos 5.71° = 1.62633, Mx =
        // 7.31848 kN·m, My' = 1.62633·0.31968·2²·0.098445 = 0.204727 kN·m
        // (the peak of 120 cubic elements at R 0.0630); GB 50018-2002 5.6
        // on 143.279/117.776 (upper flange) and −128.733: the flange keeps
        // 63.913 (ρ 1.2839) and loses 6.087 at 98.75 above the axis, the
        // web keeps 102.418 of bc 105.347 (ρ 3.6684) and loses 2.929 at
        // 157.568 up; Ae 875.66, the centroid 2.197 down, Wex 50 917 at the
        // compressed flange: 7.31848e6/(0.73700·50 917) + 204 727/10 743 =
        // 195.025 + 19.056 = 214.082 (213.90 with the strips at the
        // flanges' inner faces).
        {"two sag rods", true, 1, 2, 6000, -0.00095, 214.08},
    };
    for (const Case& c : cases) {
        CRPurlineDesign d;
        d.m_pSec = TableC("C200x70x20x2.5");
        d.m_bSimple = c.simple;
        d.m_nSpans = c.spans;
        d.m_nSagRods = c.sagRods;
        d.m_Span = c.span;
        d.m_Wk = c.wk;
        const std::string book = RunBook(d);
        const CResultInfo row = OneRow(d, "整稳", "1.0D+1.4W");
        EXPECT_NEAR(row.m_dValue, c.sigma, 0.02) << c.name;
        EXPECT_EQ(row.m_bPassed, c.sigma <= 205.0) << c.name;
        EXPECT_TRUE(Has(book, c.simple ? "×0.125×1000000=" : "×0.08×1000000=")) << book;
    }
}

// A gross stress above f still has its effective section (GB 50018-2002
// 5.6.7), and the row gives the check's own stress on it, not the gross
// stress of the section: wk −2.5 kN/m² on the simple 6 m span, q = 4.879
// kN/m, Mx = 21.958 kN·m, My' = 1.5737 kN·m; on the gross moduli already
// 21.958e6/0.737/53 810 + 1.5737e6/10 743 = 553.67 + 146.48 = 700.15, the
// gross stress of the section 548.19.
TEST(PurlinSuction, OverstressedSectionShowsItsOwnStress)
{
    CRPurlineDesign d;
    d.m_pSec = TableC("C200x70x20x2.5");
    d.m_Wk = -0.0025;
    const std::string book = RunBook(d);
    const CResultInfo row = OneRow(d, "整稳", "1.0D+1.4W");
    EXPECT_GT(row.m_dValue, 700.15);
    EXPECT_FALSE(row.m_bPassed);
    EXPECT_TRUE(Has(book, "仍按毛截面应力计算有效截面")) << book;
}

// A girt clad on one flange under suction: its own and the wall's weight
// bend it about its weak axis between the sag rods, unfavourably, so they
// take the factor 1.2. C200×70×20×2.5, wall 0.1 kN/m² at 1.5 m and its
// weight 0.0705 kN/m: q_d = 0.2205 kN/m, M_dy = 0.125·q_d·3² = 0.248 kN·m;
// the free flange without it 191.43, with 1.2·0.248e6 on the lip side's
// 11 230 mm³: 191.43 + 26.50 = 217.93 > 205. The wind turns: the same
// pressure entered gives the same suction row (it gave none before).
TEST(PurlinSuction, GirtTakesItsWeightAboutTheWeakAxis)
{
    for (double wk : {-0.00063525, 0.00063525}) {
        SCOPED_TRACE(wk);
        CWPurlineDesign d;
        d.m_pSec = TableC("C200x70x20x2.5");
        d.m_nCladding = 1;
        d.m_Wk = wk;
        const std::string book = RunBook(d);
        const CResultInfo row = OneRow(d, "整稳", "1.2D+1.4W(风吸)");
        EXPECT_NEAR(row.m_dValue, 191.43 + 1.2 * 0.2205 * 9e6 / 8 / 11230, 0.02);
        EXPECT_FALSE(row.m_bPassed);
        EXPECT_EQ(d.m_Wk.toD(), wk);
    }
}

// The permanent-led form under suction (GB 50009-2001 3.2.3-2, 1.35D +
// 0.84W) also compresses the free flange of a girt clad on one side, and
// its weight's moment grows while the wind's falls. C200×70×20×2.5, 6 m,
// spacing 1.5 m, one sag rod, the sheeting of the defaults (CECS 102:2002
// appendix E): C_t1 = 1700·0.7² = 833, C_t2 = 4·206 000·200/1500 =
// 109 867, C_t = 826.73 Nm/m/rad, K = 0.016945,
// x0 19.9645, I_fly = 214 483, R = 0.31891 over 3 m, η = (1 + 0.0314R)/
// (1 + 0.396R) = 0.89676, k = (48.9 − 19.9645 + 35)/200 = 0.319678,
// W_fly = 10 743, R0 5.1026, l_fly 2196.5, λn 0.89535, χ 0.73700; the
// section stays whole (W_ex = Ix/100 = 53 805), the weak-axis term on
// Wymin 11 230. Under 0.84W: q = 0.84·|wk|·1.5, Mx = q·6²/8, My' =
// q·k·3²·η/8; the weight q_d = P1·1.5 + 0.07051, M_dy = 0.125·q_d·3².
//  - wall 0.1 kN/m², wk −0.63525: q 0.80041, Mx 3.6019, My' 0.25814,
//    M_dy 0.24807 kN·m: 3.6019e6/0.737/53 805 + 258 141/10 743 + 1.35 ×
//    248 072/11 230 = 90.83 + 24.03 + 29.82 = 144.68 (the wind-led 217.94
//    governs);
//  - wall 0.7 kN/m², wk −0.12: q 0.15120, Mx 0.6804, My' 0.04876, M_dy
//    1.26057 kN·m: 17.16 + 4.54 + 151.54 = 173.24, above the wind-led
//    28.60 + 7.57 + 1.2 × 1.26057e6/11 230 = 170.86.
TEST(PurlinSuction, GirtsPermanentLedSuctionLoadsTheFreeFlange)
{
    struct Case {
        double wall, wk, permanent, windLed;
    } cases[] = {
        {0.0001, -0.00063525, 144.68, 217.94},
        {0.0007, -0.00012, 173.24, 170.86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        CWPurlineDesign d;
        d.m_pSec = TableC("C200x70x20x2.5");
        d.m_nCladding = 1;
        d.m_WallWeight = c.wall;
        d.m_Wk = c.wk;
        const std::string book = RunBook(d);
        EXPECT_NEAR(OneRow(d, "整稳", "1.35D+0.84W(风吸)").m_dValue, c.permanent, 0.02);
        EXPECT_NEAR(OneRow(d, "整稳", "1.2D+1.4W(风吸)").m_dValue, c.windLed, 0.02);
        EXPECT_TRUE(Has(book, "q=(-0.84×")) << book;
    }
}

// A Z purlin under suction writes the free flange's angle to the web in
// radians and the purlin's own inclination in degrees, two lines apart:
// each names its unit, and the two are complements (θ + α·π/180 = π/2).
TEST(PurlinSuction, ZPurlinBookNamesTheUnitOfEachAngle)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecZ;
    d.m_Wk = -0.0009;
    const std::string book = RunBook(d);
    std::smatch rad, deg;
    ASSERT_TRUE(std::regex_search(book, rad, std::regex("cos\\(([0-9.]+)rad\\)"))) << book;
    // The strong-axis moment's angle (the uplift's line before it takes the
    // roof's slope in degrees too).
    ASSERT_TRUE(std::regex_search(book, deg, std::regex("×cos\\(([0-9.]+)°\\)×"))) << book;
    EXPECT_NEAR(std::stod(rad[1]) + std::stod(deg[1]) * M_PI / 180.0, M_PI / 2, 2e-3) << rad[0] << " " << deg[0];
    const size_t from = book.find("考虑自由翼缘约束影响的修正系数η计算");
    ASSERT_NE(from, std::string::npos);
    const std::string suction = book.substr(from, book.find("M", book.find(deg[0])) - from);
    EXPECT_FALSE(std::regex_search(suction, std::regex("(cos|sin)\\([0-9.]+\\)"))) << suction;
}

namespace {

// The section with its library record's value of id replaced (erased for a
// value below 0): the record stays the section's.
template <class S>
S* WithLibValue(S* sec, int32_t id, double value)
{
    CSecData lib = sec->GetLibRecord()->m_Values;
    if (value < 0.0)
        lib.Erase(id);
    else
        lib[id] = value;
    sec->SetLibData(lib);
    return sec;
}

// The hot-rolled channel C8X11.5 as the American library gives it: the
// dimensions in mm cut to 0.1, the table's properties (AISC Shapes Database
// v15.0, in units) and no Wy,max, shear centre or warping constant.
CSecC* AiscC8x11_5()
{
    const double in = 25.4;
    CSecData d;
    d[SEC_H] = 203.2;
    d[SEC_B1] = d[SEC_B2] = 57.4;
    d[SEC_TW] = 5.5;
    d[SEC_TF1] = d[SEC_TF2] = 9.9;
    CSecC* c = new CSecC;
    c->SetLibParam(SECLIB_AMERICA, CString("[标准槽钢U]"), 16);
    c->SetAdvanceData(d);
    CSecData lib = d;
    lib[SEC_CY] = 8.0 * in / 2.0;
    lib[SEC_A] = 3.37 * std::pow(in, 2);
    lib[SEC_IX] = 32.5 * std::pow(in, 4);
    lib[SEC_WX] = 8.14 * std::pow(in, 3);
    lib[SEC_IXR] = 3.11 * in;
    lib[SEC_IY] = 1.31 * std::pow(in, 4);
    lib[SEC_WY] = 0.775 * std::pow(in, 3);
    lib[SEC_IYR] = 0.623 * in;
    lib[SEC_CX] = 0.572 * in;
    c->SetLibData(lib);
    c->SetMachineType(SEC_MACHINE_ROLL);
    return c;
}

bool AllFinite(const CMemDesign& d)
{
    for (const CResultInfo& r : d.m_results)
        if (!std::isfinite(r.m_dValue) || !std::isfinite(r.m_dLimit))
            return false;
    return true;
}

} // namespace

// The free flange at its bounds under suction (−0.9 kN/m²), for the roof
// purlin and the girt clad on one side. A channel whose record holds no
// Wy,max (the American, British and Japanese channel tables give none)
// takes Iy/x̄ of its record: 649 000/19.9 = 32 613 mm³ for C200×70×20×3
// (its table: 32.6 cm³), 1.31/0.572 = 2.290 in³ = 37 530 mm³ for AISC
// C8X11.5; every figure of the run is a number. At the least values the
// load keeps, a record CSecBase::kLibraryAgreement below what its outline
// draws (Wy,max of C200×70×20×3: 34 520.7 mm³ drawn; Iu of the Z: 439 631
// mm⁴ drawn), every figure is a number.
TEST(PurlinSuction, FreeFlangeAtItsBoundsGivesNumbers)
{
    const struct Case {
        const char* what;
        std::function<CSecBase*()> make;
        double wymax = 0; // the record's Wy,max, when it has none of its own
    } cases[] = {
        {"channel without Wy,max", [] { return WithLibValue(TableC("C200x70x20x3"), SEC_WYMAX, -1.0); },
         649000.0 / 19.9},
        {"AISC C8X11.5", [] { return AiscC8x11_5(); }, 1.31 / 0.572 * std::pow(25.4, 3)},
        {"channel just inside",
         [] { return WithLibValue(TableC("C200x70x20x3"), SEC_WYMAX, 34520.7 / CSecBase::kLibraryAgreement * 1.001); }},
        {"Z just inside",
         [] { return WithLibValue(new CSecZ, SEC_IU, 439631.0 / CSecBase::kLibraryAgreement * 1.001); }},
    };
    for (const Case& c : cases) {
        for (bool roof : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (roof ? " purlin" : " girt"));
            std::unique_ptr<CPurlineDesign> d;
            if (roof) {
                d = std::make_unique<CRPurlineDesign>();
            } else {
                auto girt = std::make_unique<CWPurlineDesign>();
                girt->m_nCladding = 1;
                d = std::move(girt);
            }
            d->m_pSec = c.make();
            if (c.wymax > 0) {
                EXPECT_NEAR(d->m_pSec->Get(SEC_WYMAX).toD(), c.wymax, 1e-9 * c.wymax);
            }
            d->m_Wk = -0.0009;
            ASSERT_TRUE(d->InputRefusal().IsEmpty()) << d->InputRefusal().str();
            const std::string book =
                roof ? RunBook(static_cast<CRPurlineDesign&>(*d)) : RunBook(static_cast<CWPurlineDesign&>(*d));
            EXPECT_TRUE(AllFinite(*d));
            EXPECT_FALSE(Has(book, "nan") || Has(book, "inf")) << book;
            EXPECT_FALSE(Has(book, "Wymax，无法计算")) << book;
            int suction = 0;
            for (const CResultInfo& r : d->m_results)
                if (r.m_strItem == CString("整稳") && r.m_strLoadCase.str().find("W") != std::string::npos)
                    ++suction;
            EXPECT_GT(suction, 0) << book;
        }
    }
}
