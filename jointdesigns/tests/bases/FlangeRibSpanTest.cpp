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
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RN.h"
#include "SecData.h"

namespace {

class FlangeRibSpanTest : public BaseTest {};

const char* const kSpan = "翼缘处加劲肋两翼缘间截面验算";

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
        {4, -600e3, 60.27 / 215.0, 12.857 / 125.0, "锚栓拉力：M=P·L/4=60×586/4×10^-3=8.79 kN·m，支座剪力V=P/2=60/2=30 kN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns, N " + std::to_string(c.N));
        CLink_Base_H_RN j;
        OnPlate840x480(j, c.cols);
        ASSERT_EQ(j.FlangeRibs().GetLx().toD(), 820.0);
        ASSERT_EQ(j.FlangeRibs().GetLy().toD(), 250.0);
        ASSERT_EQ(j.FlangeRibs().GetT().toD(), 14.0);
        ASSERT_EQ(j.YRib1().GetLx().toD(), 115.0);
        ASSERT_EQ(j.YRib1().GetT().toD(), 12.0);
        LoadBase(j, c.N, 0.0, 0.0, 0.0, 0.0);
        const std::string book = Book([&](COutput& out) {
            j.SetOutput(&out);
            j.Check();
            j.SetOutput(nullptr);
        });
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

// Designed on the same plate under N 1 800 kN alone (q = 4.46429), four
// columns: at 14 mm M = 4.46429 × (61.5 × 586²/8 + 294 × 115 × 586/4) =
// 33.8974e6, σ = 232.44 > 215 (1.081); at 16 the strip is 63.5: M =
// 4.46429 × (2 725 706 + 4 953 165) = 34.2806e6, W = 16 × 250²/6 =
// 166 667, σ = 205.68 ≤ 215 (0.9567): the rib is made 16 thick.
TEST_F(FlangeRibSpanTest, DesignThickensTheFlangeRibUntilItsSpanHolds)
{
    CLink_Base_H_RN j;
    OnPlate840x480(j, 4);
    LoadBase(j, 1800e3, 0.0, 0.0, 0.0, 0.0);
    j.DesignBasePlate();
    EXPECT_EQ(j.FlangeRibs().GetT().toD(), 16.0);
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 840.0);
    j.Generate();
    j.Check();
    const CResultInfo* sigma = RowUnder(j, kSpan, "正应力比");
    ASSERT_NE(sigma, nullptr);
    EXPECT_NEAR(sigma->m_dValue, 205.68 / 215.0, 1e-3);
    EXPECT_TRUE(sigma->m_bPassed);
}

// Column H-1300×300×10×14, four rod columns 470 apart, N 1 800 kN alone:
// the design makes the plate 1 540 × 580 (q = 1.8e6/893 200 = 2.01523)
// and thickens the flange rib to the thickest plate the library has, 40
// (f 205), where it still fails: L = 1 286, w = 72.5 + 40 = 112.5, the
// middle y rib's strip max(644/2 + (770 − 644)/2, 644) = 644, 115 long:
// P = 149 248 N; M = 2.01523 × 112.5 × 1 286²/8 + P × 1 286/4 =
// 46.8672e6 + 47.9832e6 = 94.8504e6, W = 40 × 250²/6 = 416 667, σ =
// 227.64 > 205 (1.1104). The design refuses in the span's name and names
// its failing row with its figure.
TEST_F(FlangeRibSpanTest, ASpanNoThicknessMendsRefusesTheDesign)
{
    CLink_Base_H_RN j;
    FlangeRibBase(j, 1300.0, 300.0, 4, 470.0);
    LoadBase(j, 1800e3, 0.0, 0.0, 0.0, 0.0);
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    const std::string why = j.GetMessage().str();
    const std::string words = "翼缘处加劲肋两翼缘间截面无法满足受力条件,自动设计失败!不满足项：";
    ASSERT_EQ(why.rfind(words, 0), 0u) << why;
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 1540.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 580.0);
    EXPECT_EQ(j.FlangeRibs().GetT().toD(), 40.0);
    j.Generate();
    j.Check();
    const CResultInfo* sigma = RowUnder(j, kSpan, "正应力比");
    ASSERT_NE(sigma, nullptr);
    EXPECT_NEAR(sigma->m_dValue, 227.64 / 205.0, 1e-3);
    EXPECT_FALSE(sigma->m_bPassed);
    EXPECT_EQ(why.substr(words.size()), CLinkBase::FailingRowText(*sigma).str());
}
