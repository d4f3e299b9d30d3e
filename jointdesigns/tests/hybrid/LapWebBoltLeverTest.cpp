// The rigid laps of a secondary beam on a main beam: the web bolt group
// takes the shear V and its moment V·e about the group's centre, e from the
// flange butt welds on the main beam's flange tips (where the joint's
// forces stand) to the group's centre, and the automatic design lays the
// bolts out for both.
// The default joints: both beams H390×198×6×8 (Q235), V 140.219 kN,
// M 100 kN·m to the flange welds (design method 0), end gap 15, c2 = 10;
// one plate ply on the 6 mm web, so one friction plane:
// N_v^b = 0.9·nf·μ·P (GB 50017-2003 7.2.2-1), M20 10.9 (P 155 kN, μ 0.45):
// 0.9·1·0.45·155 = 62.775 kN; M22 10.9 (P 190 kN): 76.95 kN.
// The bolt at the group's corner (x1, y1) from its centre (7.2.2 with the
// group's polar moment, T = V·e, Σr² = Σ(x² + y²)):
// N1 = √((V/n + T·x1/Σr²)² + (T·y1/Σr²)²).
#include <cmath>
#include <memory>

#include "HybridTestSupport.h"
#include "LinkBeamSecILap.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"

namespace {

std::unique_ptr<CLinkBeamSecILap> LeverLap(const char* key)
{
    return std::unique_ptr<CLinkBeamSecILap>(static_cast<CLinkBeamSecILap*>(CObjCreator::Inst().Create(CString(key))));
}

// The corner bolt's force (kN) of an n-row, m-column group at pitch p
// (mm) under V (kN) at the lever e (mm), over the capacity Nv (kN).
double LeverCornerRatio(double V, double e, int rows, int cols, double p, double Nv)
{
    double sum = 0.0;
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < cols; ++k) {
            const double x = (k - (cols - 1) / 2.0) * p, y = (i - (rows - 1) / 2.0) * p;
            sum += x * x + y * y;
        }
    const double x1 = (cols - 1) / 2.0 * p, y1 = (rows - 1) / 2.0 * p, T = V * e;
    return std::hypot(V / (rows * cols) + T * x1 / sum, T * y1 / sum) / Nv;
}

const CResultInfo* LeverBoltRow(const CLinkBase& j)
{
    return RowUnder(j, "腹板螺栓群验算", "拉剪应力比");
}

} // namespace

TEST_F(LinkTest, LapWebBoltsTakeTheShearAtItsLever)
{
    // The layout the kinds' designs gave before the lever: three M20 rows
    // at 70 in one column, Lx 70. Σr² = 2·70² = 9 800, V/n = 46.740.
    // - CR.P: patterns on the stiffener (c2 + 35 = 45 inside the flange
    //   tips) and on the secondary web (15 + 35 = 50 beyond): e = 50,
    //   T = 7 010.95 kN·mm, T·70/9 800 = 50.078, N1 = 68.50: 1.0912, fails
    //   (0.7446 with V alone).
    // - CR.R: the pattern on the secondary web, e = 15 + 35 = 50: 1.0912.
    // - CR.W: the pattern on the lap, e = 10 + 35 = 45, T·70/9 800 = 45.070,
    //   N1 = 64.93: 1.0343, fails.
    // - CR.P with c2 = 30: the stiffener's pattern now the farther,
    //   e = 30 + 35 = 65: T·70/9 800 = 65.102, N1 = 80.14: 1.2767.
    // - CR.R with an end gap of 5: e = 40, 40.062 across, N1 = 61.56:
    //   0.9807, passes.
    const struct {
        const char* key;
        double c2, gap, e, ratio;
    } cases[] = {
        {"Link.BB.HH.CR.P", 10.0, 15.0, 50.0, 1.0912}, {"Link.BB.HH.CR.R", 10.0, 15.0, 50.0, 1.0912},
        {"Link.BB.HH.CR.W", 10.0, 15.0, 45.0, 1.0343}, {"Link.BB.HH.CR.P", 30.0, 15.0, 65.0, 1.2767},
        {"Link.BB.HH.CR.R", 10.0, 5.0, 40.0, 0.9807},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " c2 " + std::to_string(c.c2) + " gap " + std::to_string(c.gap));
        auto j = LeverLap(c.key);
        ASSERT_NE(j, nullptr);
        j->SetDesignMethod(0);
        j->SetC2(c.c2);
        j->WeldEnd43().m_E0 = c.gap;
        j->WebBolts().Bolt() = BoltOf(4, 20, 5);
        j->WebBolts().Bolt().GetDBolt()->SetP(155000.0);
        j->WebBolts().Set(3, 1, 70.0, 70.0);
        j->WebPlateRect().SetLx(70.0);
        j->WebPlateRect().SetLy(230.0);
        j->Force(LF_V) = 140219.0;
        j->Force(LF_M) = 100e6;
        j->Generate();
        j->Check();
        EXPECT_NEAR(LeverCornerRatio(140.219, c.e, 3, 1, 70.0, 62.775), c.ratio, 1e-4);
        const CResultInfo* bolt = LeverBoltRow(*j);
        ASSERT_NE(bolt, nullptr);
        EXPECT_NEAR(bolt->m_dValue, c.ratio, 1e-3);
        EXPECT_EQ(bolt->m_bPassed, c.ratio <= 1.0);
        if (c.ratio > 1.0) {
            EXPECT_FALSE(j->IsAllPassed());
        }
    }
}

TEST_F(LinkTest, LapWebBoltDesignsCarryTheLever)
{
    // The default joints' first designs, M20 fixed, then any bolt; the edge
    // class of GB 50017-2003 table 8.3.4 follows each edge bolt's force:
    // - CR.R chooses the tongue's width: three rows and two columns of M20
    //   at 70, T = V·e, Σr² = 6·35² + 4·70² = 26 950. The bolts (-35, ±70)
    //   carry 140.219/6 - T·35/26 950 down and T·70/26 950 across: across
    //   leads, so the column edge is 2d0 = 44, laid 45: Lx = 70 + 90 = 160,
    //   e = 15 + 80 = 95, T = 13 320.8; the corner (35, 70): 23.370 +
    //   17.300 = 40.670 down (6.070 at -35), 34.600 across, N1 = 53.40:
    //   0.8506.
    // - CR.P and CR.W have the stiffener's width of 86 given, one column
    //   only. M20 (d0 22) fails strength within the plate height; M22 (d0
    //   24) three rows at 72 (3d0 = 72 to 12t) carry it: Σr² = 10 368, on
    //   the 86 plate CR.P e = 15 + 43 = 58, T = 8 132.7, the end bolt
    //   46.74 down and 8 132.7·72/10 368 = 56.48 across, N1 = 73.31/76.95 =
    //   0.9527; CR.W e = 10 + 43 = 53, 51.61 across, N1 = 69.63: 0.9049.
    //   Across leads, so the column edge needs 2d0 = 48 where the plate
    //   gives 86/2 = 43; a larger bolt needs more still (M24: 52). The
    //   design is refused naming that row with its figure, and leaves the
    //   joint as it was.
    const std::string edge =
        std::string(CLinkBeamSecIComposit::kBoltFailure) + "不满足项：列边距(mm)（计算值43，最小限值48）";
    const struct {
        const char* key;
        int d, rows, cols;
        double p, e, Nv, ratio;
        bool designed;
    } cases[] = {
        {"Link.BB.HH.CR.R", 20, 3, 2, 70.0, 95.0, 62.775, 0.8506, true},
        {"Link.BB.HH.CR.P", 22, 3, 1, 72.0, 58.0, 76.95, 0.9527, false},
        {"Link.BB.HH.CR.W", 22, 3, 1, 72.0, 53.0, 76.95, 0.9049, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto j = LeverLap(c.key);
        ASSERT_NE(j, nullptr);
        EXPECT_NEAR(LeverCornerRatio(140.219, c.e, c.rows, c.cols, c.p, c.Nv), c.ratio, 1e-4);
        EXPECT_EQ(j->DesignAndCheck(), c.designed) << j->GetMessage().str();
        const CBoltGroupRect& b = j->WebBolts();
        EXPECT_EQ(b.Bolt().Getd(), c.d);
        EXPECT_EQ(b.GetRowNum(), c.rows);
        EXPECT_EQ(b.GetColNum(), c.cols);
        EXPECT_EQ(b.GetRowDist().toD(), c.p);
        const CResultInfo* bolt = LeverBoltRow(*j);
        ASSERT_NE(bolt, nullptr);
        EXPECT_NEAR(bolt->m_dValue, c.ratio, 1e-3);
        EXPECT_TRUE(bolt->m_bPassed);
        if (c.designed) {
            EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
        } else {
            EXPECT_EQ(j->GetMessage().str(), edge);
            const CResultInfo* row = RowUnder(*j, "腹板螺栓群验算", "列边距(mm)");
            ASSERT_NE(row, nullptr);
            EXPECT_FALSE(row->m_bPassed);
            EXPECT_EQ(row->m_dValue, 43.0);
            EXPECT_EQ(row->m_dLimit, 48.0);
            EXPECT_EQ(j->WebPlateRect().GetLx().toD(), 86.0);
            EXPECT_EQ(j->InputRefusal().str(), "");
        }
    }
}
