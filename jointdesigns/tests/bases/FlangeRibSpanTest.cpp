// The flange rib of the exposed rigid base between the two flanges: welded
// to both flange tips, it carries the bed on its strip and the y ribs that
// stand on it there, a beam simply supported at the flanges' mid-thickness
// (GB 50017-2003 4.1.1 σ = M/W ≤ f, 4.1.2 τ = 1.5V/(h·t) ≤ fv; Q235: f
// 215 and fv 125 up to 16 mm, 205 and 120 over 16 up to 40).
//
// The case: column H-600×200×10×14, flange ribs on, plate 840 × 480 × 20,
// three rows of M24 rods. The flange rib: L0 = 5·trunc(84 − 60 − 2) = 110,
// 5·trunc(0.35 × 110) = 190 → 250 high, 600 + 2 × 110 = 820 long, t0 =
// min(max(16, 820/18), 14) = 14; the y ribs 5·trunc(48 − 20 − 2 − 2.8) =
// 115 long, 12 thick, at x = ±(600 − 12)/2 = ±294 and, with four rod
// columns, at 0, with five at ±c, c = 5·trunc(600/30 − 14/15) = 95.
// - Span L = 600 − 14 = 586; W = 14 × 250²/6 = 145 833.
// - Strip: half the panel between the rib and the web, (200 − 10)/4 =
//   47.5, and the rib, 14: w = 61.5; without y ribs between the flanges
//   also half the panel outside it, (240 − 100 − 14)/2 = 63: w = 124.5.
// - A middle y rib's strip as its own check takes it: four columns
//   max(294/2 + (420 − 294)/2, 294) = 294; five max((294 − 95)/2 + 63,
//   95 + (294 − 95)/2) = 194.5; P = q·w_Y·115.
// N 2 000 kN alone: q = 2e6/(840 × 480) = 4.96032.
// - Four columns: P = 4.96032 × 294 × 115 = 167 708 N; M = q·w·L²/8 +
//   P·L/4 = 13.0946e6 + 24.5692e6 = 37.6638e6 N·mm, σ = 258.27 (1.2013);
//   V = q·w·L/2 + P/2 = 89 383 + 83 854 = 173 237 N, τ = 74.24 (0.5939).
// - Five columns: P = 110 950 N; M = 13.0946e6 + P·(293 − 95) =
//   35.0627e6, σ = 240.43 (1.1183); V = 89 383 + P = 200 332 N, τ =
//   85.86 (0.6869).
// - Two columns: M = 4.96032 × 124.5 × 586²/8 = 26.5085e6, σ = 181.77
//   (0.8454); V = 180 947 N, τ = 77.55 (0.6204).
// N −600 kN alone, four columns: each of the 10 rods (the middle row has
// its two outer ones) pulls 60 kN, as on the middle y rib: M = 60e3 ×
// 586/4 = 8.79e6, σ = 60.27 (0.2803); V = 30 kN, τ = 12.86 (0.1029).
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkFamilyTestSupport.h"
#include "Link_Base_H_RN.h"
#include "SecData.h"

namespace {

class FlangeRibSpanTest : public BaseTest {};

const char* const kSpan = "翼缘处加劲肋两翼缘间截面验算";
const char* const kOutOfPlane = "翼缘处加劲肋平面外受弯验算";
const char* const kOutOfPlaneWeld = "翼缘处加劲肋与底板角焊缝平面外受弯验算";
const char* const kFoot = "翼缘处加劲肋底部折算应力验算";

// A column H-depth × flange × 10 × 14 with its flange ribs on and rods of
// the given columns spaced s apart, its ribs designed for the plate it has.
void FlangeRibBase(CLink_Base_H_RN& j, double depth, double flange, int cols, double s)
{
    j.SetNoFlangeRibs(0);
    CPtr<CSecBase> sec = j.ColumnEnd().GetSec();
    sec->Set(SEC_H, depth);
    sec->Set(SEC_B1, flange);
    j.ColumnEnd().SetSec(sec, nullptr);
    CAnchorRodGroup& rods = j.AnchorGroup();
    rods.Set(rods.GetRowNum(), rods.GetRowDist(), cols, s);
    j.DesignRibs();
    j.Generate();
}

void OnPlate840x480(CLink_Base_H_RN& j, int cols)
{
    j.BasePlate().SetLx(840.0);
    j.BasePlate().SetLy(480.0);
    FlangeRibBase(j, 600.0, 200.0, cols, cols == 5 ? 175.0 : 230.0);
}

// The joint on that plate under N alone, checked: its book.
std::string CheckedOnPlate840x480(CLink_Base_H_RN& j, int cols, double N)
{
    OnPlate840x480(j, cols);
    LoadBase(j, N, 0.0, 0.0, 0.0, 0.0);
    return CheckedBook(j);
}

} // namespace

TEST_F(FlangeRibSpanTest, SpanBetweenTheFlangesCarriesItsStripAndTheYRibsOnIt)
{
    const struct {
        int cols;
        double N, sigma, tau;
        const char* line; // the model's working in the book
    } cases[] = {
        {4, 2000e3, 258.27 / 215.0, 74.24 / 125.0,
         "M=q·w·L^2/8+P·L/4=4.96×61.5×586^2/8×10^-6+167.708×586/4×10^-3=37.664 kN·m"},
        {5, 2000e3, 240.43 / 215.0, 85.86 / 125.0, "M=q·w·L^2/8+P·(L/2-c)=4.96×61.5×586^2/8×10^-6+110.95×(586/2-95)"},
        {2, 2000e3, 181.77 / 215.0, 77.55 / 125.0, "M=q·w·L^2/8=4.96×124.5×586^2/8×10^-6=26.508 kN·m"},
        {4, -600e3, 60.27 / 215.0, 12.857 / 125.0,
         "锚栓拉力：M=P·L/4=60×586/4×10^-3=8.79 kN·m，支座剪力V=P/2=60/2=30 kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns, N " + std::to_string(c.N));
        CLink_Base_H_RN j;
        const std::string book = CheckedOnPlate840x480(j, c.cols, c.N);
        ASSERT_EQ(j.FlangeRibs().GetLx().toD(), 820.0);
        ASSERT_EQ(j.FlangeRibs().GetLy().toD(), 250.0);
        ASSERT_EQ(j.FlangeRibs().GetT().toD(), 14.0);
        ASSERT_EQ(j.YRib1().GetLx().toD(), 115.0);
        ASSERT_EQ(j.YRib1().GetT().toD(), 12.0);
        const CResultInfo* sigma = RowUnder(j, kSpan, "正应力比");
        const CResultInfo* tau = RowUnder(j, kSpan, "剪应力比");
        ASSERT_NE(sigma, nullptr) << book;
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(sigma->m_dValue, c.sigma, 1e-3) << book;
        EXPECT_NEAR(tau->m_dValue, c.tau, 1e-3) << book;
        EXPECT_EQ(sigma->m_bPassed, c.sigma <= 1.0);
        EXPECT_NE(book.find(c.line), std::string::npos) << book;
        // Where the span fails it alone of the flange rib's and the y ribs'
        // rows does, and the joint fails.
        if (c.sigma > 1.0) {
            EXPECT_FALSE(j.IsAllPassed());
            for (const char* heading :
                 {"翼缘处加劲肋根部截面验算", "翼缘处加劲肋与柱角焊缝验算", "翼缘处加劲肋与底板角焊缝验算",
                  "Y向加劲肋根部截面验算", "Y向加劲肋与翼缘处加劲肋角焊缝验算", "Y向加劲肋与底板角焊缝验算"}) {
                bool under = false, rows = false;
                for (const CResultInfo& r : j.Results()) {
                    if (r.m_nKey2 == LROW_HEAD) {
                        under = r.m_strItem == CString(heading);
                        rows = rows || under;
                    } else if (under) {
                        EXPECT_TRUE(r.m_bPassed) << heading << " " << r.m_strItem.str() << " " << r.m_dValue;
                    }
                }
                EXPECT_TRUE(rows) << heading;
            }
        }
    }
    // Without flange ribs nothing spans between the flanges.
    CLink_Base_H_RN plain;
    plain.Check();
    EXPECT_EQ(RowUnder(plain, kSpan, "正应力比"), nullptr);
}

// Designed on its plate 480 wide, N alone: the thinnest plate of the
// library (…, 22, 24, 25, 26, 28, …, 40; f 215 up to 16 mm, 205 over)
// that every check of the flange rib passes; each thickness shortens the
// y ribs standing beyond it to L_Y = 5·trunc(0.1 × 480 − 0.1 × 200 − 2 −
// 0.2·t0), 250 high, 30 cut at their root (h_Y 220), still 12 thick.
// - Column H-1000×200, plate 1 240 long (the flange rib 250 high, 14
//   thick), two columns, N 1 400 kN (q = 1.4e6/595 200 = 2.35215): no y
//   rib between the flanges, the span alone, L = 986, w = 47.5 + t + (240
//   − 100 − t)/2: at 14 M = q × 124.5 × 986²/8 = 35.5878e6, σ = 244.03 >
//   215; at 16 M = 35.8736e6, σ = 215.24 > 215; at 18 M = 36.1594e6, W =
//   18 × 250²/6 = 187 500, σ = 192.85 ≤ 205 (0.9407).
// - Four columns, N 2 000 kN (q = 4.96032), the middle y rib's strip 294:
//   at t0, M0 = q·((47.5 + t0) × 586²/8 + 294·L_Y × 586/4), σ1 = M0/(t0 ×
//   250²/6); out of the plane m = q × 294 × L_Y²/2/452, σ2 = 6m/t0²; at
//   the foot √(σ1² + σ2² + σ1σ2) ≤ 1.2f (GB 50017-2003 4.1.4).
//   At 24 (L_Y 105): σ1 = 150.63, σ2 = 185.27, √ = 291.41 > 246. At 25
//   (L_Y 105): σ1 = 145.42, σ2 = 170.74, √ = 274.10 > 246. At 26 (L_Y
//   100): M0 = 37.0141e6, σ1 = 136.67 (0.6667); m = 16 132.0, σ2 = 143.18
//   (0.6985); √(136.67² + 143.18² + 136.67 × 143.18) = 242.38 ≤ 246
//   (0.9853). The foot's weld at 26: hf = ⌈1.5√26⌉ = 8, he = 5.6, F =
//   m/31.6 = 510.51, σf = 91.16 (0.4670).
// - Four columns, N 1 800 kN (q = 4.46429): at 25 (L_Y 105) σ1 = 130.88,
//   σ2 = 153.67, √ = 246.69 > 246 (1.0028); at 26 (L_Y 100) M0 =
//   33.3127e6, σ1 = 123.00 (0.6000); m = 14 518.8, σ2 = 128.87 (0.6286);
//   √ = 218.14 (0.8868); σf = 14 518.8/31.6/5.6 = 82.05 (0.4203).
TEST_F(FlangeRibSpanTest, DesignThickensTheFlangeRibUntilEveryCheckOfItHolds)
{
    const struct {
        double H, Lx;
        int cols;
        double N, t, LY, span, plate, weld, foot;
    } cases[] = {
        {1000.0, 1240.0, 2, 1400e3, 18.0, 110.0, 192.85 / 205.0, -1.0, -1.0, -1.0},
        {600.0, 840.0, 4, 1800e3, 26.0, 100.0, 123.00 / 205.0, 128.87 / 205.0, 82.047 / 195.2, 218.14 / 246.0},
        {600.0, 840.0, 4, 2000e3, 26.0, 100.0, 136.67 / 205.0, 143.18 / 205.0, 91.163 / 195.2, 242.38 / 246.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("H " + std::to_string(c.H) + ", " + std::to_string(c.cols) + " columns, N " + std::to_string(c.N));
        CLink_Base_H_RN j;
        j.BasePlate().SetLx(c.Lx);
        j.BasePlate().SetLy(480.0);
        FlangeRibBase(j, c.H, 200.0, c.cols, 230.0);
        ASSERT_EQ(j.FlangeRibs().GetT().toD(), 14.0);
        LoadBase(j, c.N, 0.0, 0.0, 0.0, 0.0);
        j.DesignBasePlate();
        EXPECT_EQ(j.FlangeRibs().GetT().toD(), c.t);
        ASSERT_EQ(j.BasePlate().GetLx().toD(), c.Lx);
        ASSERT_EQ(j.YRib1().GetT().toD(), 12.0);
        EXPECT_EQ(j.YRib1().GetLx().toD(), c.LY);
        EXPECT_EQ(j.YRib2().GetLx().toD(), c.LY);
        j.Generate();
        j.Check();
        const struct {
            const char* heading;
            const char* item;
            double ratio;
        } rows[] = {{kSpan, "正应力比", c.span},
                    {kOutOfPlane, "正应力比", c.plate},
                    {kOutOfPlaneWeld, "应力比", c.weld},
                    {kFoot, "折算应力比", c.foot}};
        for (const auto& r : rows) {
            const CResultInfo* row = RowUnder(j, r.heading, r.item);
            if (r.ratio < 0.0) {
                EXPECT_EQ(row, nullptr) << r.heading;
                continue;
            }
            ASSERT_NE(row, nullptr) << r.heading;
            EXPECT_NEAR(row->m_dValue, r.ratio, 1e-3) << r.heading;
            EXPECT_TRUE(row->m_bPassed) << r.heading;
        }
    }
}

// At the flange rib's foot under a y rib between the flanges, the span's
// bending stress σ1 (along the rib, the same through its thickness) and
// the out-of-plane one σ2 = 6m/t0² (vertical, ± on the two faces) meet at
// the extreme fibre of both, where no shear acts; on the face where they
// differ in sign GB 50017-2003 4.1.4: √(σ1² + σ2² + σ1σ2) ≤ 1.2f. The
// plate 840 × 480, N 2 000 kN (q = 4.96032), the flange rib 25 thick (f
// 205, W = 25 × 250²/6 = 260 417) with the y ribs as sized for 14 (115
// long, h_Y 220), as the design left it before the foot was checked.
// - Four columns: M0 = 40.0059e6 (w = 72.5), σ1 = 153.62; m = 21 334.6,
//   σ2 = 6m/25² = 204.81; √(153.62² + 204.81² + 153.62 × 204.81) = 311.47
//   > 246 (1.2661), while σ1 (0.7494) and σ2 (0.9991) pass alone.
// - Five columns: the y ribs' own moment is the same between them, the
//   bed's greatest at the middle, so the span's greatest is taken at the
//   rib: M0 = q × 72.5 × 586²/8 + 110 950 × (293 − 95) = 37.4047e6, σ1 =
//   143.63; m = 6.37962e6/286 = 22 306.4, σ2 = 214.14; √ = 311.84 (1.2676).
TEST_F(FlangeRibSpanTest, TheFlangeRibsFootCarriesBothItsBendingsTogether)
{
    const struct {
        int cols;
        double foot;
        const char* line;
    } cases[] = {
        {4, 311.467 / 246.0, "√(153.623^2+204.812^2+153.623×204.812)=311.467 > β1·f=1.2×205=246"},
        {5, 311.841 / 246.0, "√(143.634^2+214.141^2+143.634×214.141)=311.841"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns");
        CLink_Base_H_RN j;
        OnPlate840x480(j, c.cols);
        j.FlangeRibs().SetSBan(25.0, j.FlangeRibs().GetMat());
        ASSERT_EQ(j.FlangeRibs().GetT().toD(), 25.0);
        ASSERT_EQ(j.YRib1().GetLx().toD(), 115.0);
        LoadBase(j, 2000e3, 0.0, 0.0, 0.0, 0.0);
        const std::string book = CheckedBook(j);
        const CResultInfo* foot = RowUnder(j, kFoot, "折算应力比");
        ASSERT_NE(foot, nullptr) << book;
        EXPECT_NEAR(foot->m_dValue, c.foot, 1e-3) << book;
        EXPECT_FALSE(foot->m_bPassed);
        EXPECT_FALSE(j.IsAllPassed());
        EXPECT_NE(book.find(c.line), std::string::npos) << book;
    }
}

// Out of its plane (GB 50017-2003 4.1.1 as a plate, γ 1: σ = 6m/t0² ≤ f;
// 7.1.3 across the weld: σf = F/he ≤ 1.22 ffw = 195.2), on the plate 840
// × 480 with the flange rib 14 thick: the y ribs 12 thick and 250 high,
// 30 cut at their root: hY = 220, spread t_Y/2 + hY = 226 each side; the
// room from the middle to a flange's inner face 300 − 14 = 286. The
// flange rib's foot welds hf 7 (⌈1.5√20⌉, as beyond the flanges), he 4.9.
// - Four columns, N 2 000 kN: M = 167 708 × 57.5 = 9.64323e6, b =
//   2·min(226, 286) = 452, m = 21 334.6, σ = 6m/14² = 653.10 (3.0377);
//   F = m/(14 + 4.9) = 1 128.81, σf = 230.37 (1.1802).
// - Five columns, N 2 000 kN: M = 110 950 × 57.5 = 6.37962e6, b =
//   min(226, c = 95) + min(226, 286 − 95 = 191) = 286 (the strip between
//   the two ribs half to each), m = 22 306.4, σ = 682.85 (3.1760); F =
//   1 180.23, σf = 240.86 (1.2339).
// - Four columns, N −600 kN: each rod pulls 60 kN at 170 − 100 − 14 = 56
//   from the flange rib: M = 3.36e6, m = 7 433.63, σ = 227.56 (1.0584);
//   F = 393.31, σf = 80.27 (0.4112).
TEST_F(FlangeRibSpanTest, AYRibBetweenTheFlangesBendsTheFlangeRibOutOfItsPlane)
{
    const struct {
        int cols;
        double N, plate, weld;
        const char* line; // the model's working in the book
    } cases[] = {
        {4, 2000e3, 653.10 / 215.0, 230.37 / 195.2, "b=2×min(226,286)=452 mm"},
        {5, 2000e3, 682.85 / 215.0, 240.86 / 195.2, "b=min(226,95)+min(226,191)=286 mm"},
        {4, -600e3, 227.56 / 215.0, 80.268 / 195.2, "取锚栓拉力：M=V·e=60×56×10^-3=3.36 kN·m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns, N " + std::to_string(c.N));
        CLink_Base_H_RN j;
        const std::string book = CheckedOnPlate840x480(j, c.cols, c.N);
        const CResultInfo* plate = RowUnder(j, kOutOfPlane, "正应力比");
        const CResultInfo* weld = RowUnder(j, kOutOfPlaneWeld, "应力比");
        ASSERT_NE(plate, nullptr) << book;
        ASSERT_NE(weld, nullptr) << book;
        EXPECT_NEAR(plate->m_dValue, c.plate, 1e-3) << book;
        EXPECT_NEAR(weld->m_dValue, c.weld, 1e-3) << book;
        EXPECT_EQ(weld->m_bPassed, c.weld <= 1.0);
        EXPECT_FALSE(plate->m_bPassed);
        EXPECT_FALSE(j.IsAllPassed());
        EXPECT_NE(book.find(c.line), std::string::npos) << book;
    }
    // Two columns stand no y rib between the flanges: the y ribs in line
    // with them pass their moments into the flanges.
    CLink_Base_H_RN two;
    OnPlate840x480(two, 2);
    LoadBase(two, 2000e3, 0.0, 0.0, 0.0, 0.0);
    two.Check();
    EXPECT_NE(RowUnder(two, kSpan, "正应力比"), nullptr);
    EXPECT_EQ(RowUnder(two, kOutOfPlane, "正应力比"), nullptr);
    EXPECT_EQ(RowUnder(two, kOutOfPlaneWeld, "应力比"), nullptr);
    EXPECT_EQ(RowUnder(two, kFoot, "折算应力比"), nullptr);
}

// The column H-390×198×10×14 with its flange ribs on under N 300 kN alone:
// the design makes the plate 630 × 480 (q = 0.992063) and leaves the
// flange rib 14 thick, as the ribs' sizing gives it; y ribs 115 long, hY
// 220; the room to a flange 195 − 14 = 181.
// - Four columns 200 apart: the middle y rib's strip max(189/2 + (315 −
//   189)/2, 189) = 189, V = 0.992063 × 189 × 115 = 21 562.5, M =
//   1.23984e6; b = 2·min(226, 181) = 362, m = 3 424.98, σ = 104.85
//   (0.4877); σf = 3 424.98/18.9/4.9 = 36.98 (0.1895).
// - Five columns 150 apart, c = 5·trunc(13 − 0.93) = 60: strip
//   max((189 − 60)/2 + 63, 60 + (189 − 60)/2) = 127.5, V = 14 546.0, M =
//   0.836395e6; b = min(226, 60) + min(226, 121) = 181, m = 4 621.0, σ =
//   141.46 (0.6579); σf = 49.90 (0.2556).
TEST_F(FlangeRibSpanTest, ALightlyLoadedFlangeRibPassesOutOfItsPlaneUntouched)
{
    const struct {
        int cols;
        double s, plate, weld;
    } cases[] = {{4, 200.0, 104.85 / 215.0, 36.983 / 195.2}, {5, 150.0, 141.46 / 215.0, 49.898 / 195.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns");
        CLink_Base_H_RN j;
        FlangeRibBase(j, 390.0, 198.0, c.cols, c.s);
        LoadBase(j, 300e3, 0.0, 0.0, 0.0, 0.0);
        ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
        ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
        ASSERT_EQ(j.BasePlate().GetLy().toD(), 480.0);
        EXPECT_EQ(j.FlangeRibs().GetT().toD(), 14.0);
        j.Generate();
        j.Check();
        const CResultInfo* plate = RowUnder(j, kOutOfPlane, "正应力比");
        const CResultInfo* weld = RowUnder(j, kOutOfPlaneWeld, "应力比");
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(weld, nullptr);
        EXPECT_NEAR(plate->m_dValue, c.plate, 1e-3);
        EXPECT_NEAR(weld->m_dValue, c.weld, 1e-3);
        EXPECT_TRUE(j.IsAllPassed());
    }
}

// Column H-1300×300×10×14, four rod columns 470 apart, N 2 000 kN alone:
// the design makes the plate 1 540 × 580 (q = 2e6/893 200 = 2.23914) and
// thickens the flange rib to the thickest plate the library has, 40 (f
// 205), where the span still fails: L = 1 286, w = 72.5 + 40 = 112.5, the
// middle y rib's strip max(644/2 + (770 − 644)/2, 644) = 644, its length
// 5·trunc(58 − 30 − 2 − 8) = 90: P = q × 644 × 90 = 129 780.6 N; M =
// q × 112.5 × 1 286²/8 + P × 1 286/4 = 52.0746e6 + 41.7245e6 =
// 93.7991e6, W = 40 × 250²/6 = 416 667, σ = 225.12 > 205 (1.0981). (At
// N 1 800 kN the y ribs, 90 long at 40 where they were left 115, bring
// σ down to 202.61 ≤ 205: that design now passes.) The design refuses in
// the span's name and names its failing row with its figure.
TEST_F(FlangeRibSpanTest, ASpanNoThicknessMendsRefusesTheDesignInItsName)
{
    CLink_Base_H_RN j;
    FlangeRibBase(j, 1300.0, 300.0, 4, 470.0);
    LoadBase(j, 2000e3, 0.0, 0.0, 0.0, 0.0);
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    const std::string why = j.GetMessage().str();
    const std::string words = "翼缘处加劲肋两翼缘间截面无法满足受力条件,自动设计失败!不满足项：";
    ASSERT_EQ(why.rfind(words, 0), 0u) << why;
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 1540.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 580.0);
    EXPECT_EQ(j.FlangeRibs().GetT().toD(), 40.0);
    EXPECT_EQ(j.YRib1().GetLx().toD(), 90.0);
    j.Generate();
    j.Check();
    const CResultInfo* sigma = RowUnder(j, kSpan, "正应力比");
    ASSERT_NE(sigma, nullptr);
    EXPECT_NEAR(sigma->m_dValue, 225.118 / 205.0, 1e-3);
    EXPECT_FALSE(sigma->m_bPassed);
    EXPECT_EQ(why.substr(words.size()), CLinkBase::FailingRowText(*sigma).str());
}

// Through the automatic design every layout whose flange rib fails out of
// its plane or at its foot at 40 mm meets first a column weld or a base
// plate the libraries cannot give (the plate grows with N, and the y ribs
// fitted to it stay 90 to 160 long): these design the ribs on a plate
// given and ask the flange rib's verdict, whose words pick the failing
// row's heading. The y ribs 12 thick, 250 high (h_Y 220), at 40 mm (f
// 205).
// - Out of the plane: column H-200×300, five columns 150 apart, plate 440
//   × 680, N 2 000 kN (q = 6.68449); y ribs 5·trunc(68 − 30 − 2 − 8) =
//   140 long at ±c, c = 25, their strip max((94 − 25)/2 + (220 − 94)/2,
//   25 + (94 − 25)/2) = 97.5: V = 91 243.3, M = V × 70 = 6.38703e6; b =
//   min(226, 25) + min(226, 86 − 25) = 86, m = 74 267.8, σ = 6m/40² =
//   278.50 > 205 (1.3586); the span σ1 = 9.45659e6/416 667 = 22.70.
// - At the foot: column H-500×200, five columns 150 apart, plate 740 ×
//   620, N 2 800 kN (q = 6.10288); y ribs 5·trunc(62 − 20 − 2 − 8) = 160
//   long at ±75, their strip max(84.5 + 63, 75 + 84.5) = 159.5: P =
//   155 745.4; M0 = q × 87.5 × 486²/8 + P × (243 − 75) = 41.9314e6, σ1 =
//   100.64 (0.4909); b = min(226, 75) + min(226, 236 − 75) = 236, m =
//   12.4596e6/236 = 52 795.1, σ2 = 197.98 (0.9658); √(100.64² + 197.98² +
//   100.64 × 197.98) = 263.15 > 246 (1.0697).
TEST_F(FlangeRibSpanTest, AFlangeRibCheckNoThicknessMendsNamesItsRow)
{
    const struct {
        double H, B, Lx, Ly;
        double N;
        const char* words;
        const char* failing;
        const char* item;
        double ratio;
    } cases[] = {
        {200.0, 300.0, 440.0, 680.0, 2000e3, "翼缘处加劲肋平面外受弯无法满足受力条件,自动设计失败!", kOutOfPlane,
         "正应力比", 278.504 / 205.0},
        {500.0, 200.0, 740.0, 620.0, 2800e3, "翼缘处加劲肋底部折算应力无法满足受力条件,自动设计失败!", kFoot,
         "折算应力比", 263.150 / 246.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("H " + std::to_string(c.H));
        CLink_Base_H_RN j;
        j.BasePlate().SetLx(c.Lx);
        j.BasePlate().SetLy(c.Ly);
        FlangeRibBase(j, c.H, c.B, 5, 150.0);
        LoadBase(j, c.N, 0.0, 0.0, 0.0, 0.0);
        j.SetMessage(CString());
        j.DesignBasePlate();
        EXPECT_EQ(j.FlangeRibs().GetT().toD(), 40.0);
        ASSERT_EQ(j.YRib1().GetT().toD(), 12.0);
        EXPECT_FALSE(j.FlangeSpanHolds());
        const CString words = j.GetMessage();
        EXPECT_EQ(words.str(), c.words);
        j.Generate();
        j.Check();
        const CResultInfo* row = RowUnder(j, c.failing, c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, c.ratio, 1e-3);
        EXPECT_FALSE(row->m_bPassed);
        // The refusal speaks of that row's heading, not of the span's.
        const auto ofPart = CLink_Base_H_RN::FlangeSpanRowsOfRefusal(words);
        ASSERT_TRUE(ofPart);
        EXPECT_TRUE(ofPart(*row, CString(c.failing)));
        EXPECT_FALSE(ofPart(*row, CString(kSpan)));
        const CResultInfo* span = RowUnder(j, kSpan, "正应力比");
        ASSERT_NE(span, nullptr);
        EXPECT_TRUE(span->m_bPassed);
    }
}

// The y ribs stand on the flange rib's outer face, y = ±(B1/2 + t0), and
// run 5·trunc(0.1·Wp − 0.1·B1 − 2 − 0.2·t0) towards the plate's edge: at
// least 10 mm short of it for the t0 they are sized with. Sized for the
// flange rib's first 14 mm and left so while it thickened, they ran past
// it: H-400×300, four columns, N 2 500 kN, plate 640 × 580, flange rib
// 28: 150 + 28 + 115 = 293 > 290. After the design every corner of every
// y rib, as the joint places it for the drawing, lies on the plate.
TEST_F(FlangeRibSpanTest, TheYRibsStayOnThePlateAsTheFlangeRibThickens)
{
    const struct {
        double H, B;
        int cols;
        double s, N;
    } cases[] = {
        {400.0, 300.0, 4, 200.0, 2500e3}, {400.0, 300.0, 5, 150.0, 2500e3},  {600.0, 200.0, 4, 230.0, 2000e3},
        {600.0, 200.0, 5, 175.0, 2000e3}, {1300.0, 300.0, 4, 470.0, 2000e3}, {200.0, 300.0, 5, 150.0, 2000e3},
        {300.0, 300.0, 4, 200.0, 1500e3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("H " + std::to_string(c.H) + ", " + std::to_string(c.cols) + " columns, N " + std::to_string(c.N));
        CLink_Base_H_RN j;
        FlangeRibBase(j, c.H, c.B, c.cols, c.s);
        LoadBase(j, c.N, 0.0, 0.0, 0.0, 0.0);
        j.AutoDesign();
        j.Generate();
        const double Lp = j.BasePlate().GetLx().toD(), Wp = j.BasePlate().GetLy().toD();
        const double xc = j.BasePlate().GetInsPt(0).x.toD();
        ASSERT_GT(j.FlangeRibs().GetT().toD(), 14.0);
        for (CLinkBanRib1* rib : {&j.YRib1(), &j.YRib2()}) {
            ASSERT_EQ(rib->GetInsPtNum(), c.cols == 5 ? 4 : 3);
            for (int i = 0; i < rib->GetInsPtNum(); ++i)
                for (const CPt2D& p : rib->GetOutline()) {
                    const CPt2D at = rib->GetPt(p, 0, i);
                    EXPECT_LE(std::fabs(at.y.toD()), Wp / 2.0 + 1e-9) << "t0 " << j.FlangeRibs().GetT().toD();
                    EXPECT_LE(std::fabs(at.x.toD() - xc), Lp / 2.0 + 1e-9);
                }
        }
    }
}
