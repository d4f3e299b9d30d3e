// The stiffening plate of "Link.BB.HH.CJ.R" is fillet-welded to the main
// beam's web alone: the bolts on its projecting part take the shear V and
// its moment V·e about their centre with e from that weld line, the gap
// and half the bolted width past the flange tips plus the main beam's
// flange outstand (B − tw)/2, as the plate on an H column's web has it.
// Main beam H390×198×6×8: outstand (198 − 6)/2 = 96. Friction-type 10.9 M20
// in one plane (GB 50017-2003 7.2.2-1): 0.9·1·0.45·155 = 62.775 kN. The
// corner bolt by the elastic polar method: N1 = √((V/n + T·x1/Σr²)² +
// (T·y1/Σr²)²), T = V·e.
#include <cmath>

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CJ_R.h"
#include "PinnedTestSupport.h"

namespace {

double StiffenerLapCornerRatio(double V, double e, int rows, int cols, double p, double Nv)
{
    double sum = 0.0;
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < cols; ++k) {
            const double x = (k - (cols - 1) / 2.0) * p, y = (i - (rows - 1) / 2.0) * p;
            sum += x * x + y * y;
        }
    const double T = V * e, x1 = (cols - 1) / 2.0 * p, y1 = (rows - 1) / 2.0 * p;
    return std::hypot(V / (rows * cols) + T * x1 / sum, T * y1 / sum) / Nv;
}

} // namespace

TEST_F(LinkTest, StiffenerLapBoltsTakeTheShearFromTheWeldLine)
{
    // The layout the default design gave before: 3 M20 at 70 in one column,
    // Lx 70, gap 10: e = 10 + 35 + 96 = 141, T = 100.219·141 = 14 130.9
    // kN·mm, Σr² = 2·70² = 9 800: 100.935 across, 33.406 down, N1 = 106.32
    // kN: 1.6937, fails (0.7393 with e = 45 from the flange tips).
    CLink_BB_HH_CJ_R j;
    ASSERT_NEAR(j.MainBeam().Get(SEC_B1).toD(), 198.0, 1e-9);
    ASSERT_NEAR(j.MainBeam().Get(SEC_TW).toD(), 6.0, 1e-9);
    j.SetGap(10.0);
    j.WebBolts().Bolt() = BoltOf(4, 20, 5);
    j.WebBolts().Bolt().GetDBolt()->SetP(155000.0);
    j.WebBolts().Set(3, 1, 70.0, 70.0);
    j.PlateRect().SetLx(70.0);
    j.PlateRect().SetLy(230.0);
    j.Force(LF_V) = 100219.0;
    j.Generate();
    j.Check();
    EXPECT_NEAR(StiffenerLapCornerRatio(100.219, 141.0, 3, 1, 70.0, 62.775), 1.6937, 1e-4);
    const CResultInfo* bolt = RowUnder(j, "腹板螺栓群验算", "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->m_dValue, 1.6937, 1e-3);
    EXPECT_FALSE(bolt->m_bPassed);
    EXPECT_FALSE(j.IsAllPassed());
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "腹板螺栓群偏心：e=10+70/2+96=141mm")) << book;

    // The automatic design lays the bolts out for that lever and its
    // success stands on every row; the bolt row is the hand figure of the
    // layout it chose.
    ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str() << "\n" << FailedRows(j);
    EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
    const CBoltGroupRect& b = j.WebBolts();
    ASSERT_EQ(b.GetRowDist().toD(), b.GetColNum() > 1 ? b.GetColDist().toD() : b.GetRowDist().toD());
    const double e = 10.0 + j.PlateRect().GetLx().toD() / 2.0 + 96.0;
    const double Nv = 0.9 * 0.45 * b.Bolt().GetP().toD() * 1e-3;
    bolt = RowUnder(j, "腹板螺栓群验算", "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->m_dValue,
                StiffenerLapCornerRatio(100.219, e, b.GetRowNum(), b.GetColNum(), b.GetRowDist().toD(), Nv), 1e-3);
}
