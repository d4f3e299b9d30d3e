// The two laps of a secondary beam on a main beam where the plate carries
// more than its bolts: the stiffening plate's fillet welds on the main
// beam's web (GB 50017-2003 7.1.3, 8.2.7) and the connecting plate's net
// section at its bolt lines (4.1.1, 4.1.4), against figures worked by hand,
// and the design that sizes the weld for them.
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CJ_P.h"
#include "Link_BB_HH_CJ_R.h"
#include "PinnedCheckBook.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

namespace {

// The ratio rows of the heading, in order.
std::vector<const CResultInfo*> RowsUnder(const CLinkBase& j, const char* heading, int n)
{
    const CResultInfos& rows = j.Results();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].m_strItem == CString(heading) && i + n < rows.size()) {
            std::vector<const CResultInfo*> out;
            for (int k = 1; k <= n; ++k)
                out.push_back(&rows[i + k]);
            return out;
        }
    return {};
}

} // namespace

// The stiffening plate at its defaults (12 mm, Lx 70, gap 10, secondary and
// main beam H390×198×6×8, Q235, ffw 160) is welded to the main beam's web
// on both faces over its clear depth l = 390 − 2 × 8 = 374, hf 6 (8.2.7:
// 1.5√12 = 5.2 → 6 ≤ hf ≤ 1.2 × 6 = 7.2 → 7), he = 4.2, lw = 374 − 12 =
// 362. The lever runs from the web face to the bolts: e = 10 + 70/2 +
// (198 − 6)/2 = 141.
//  - V 100.219 kN: M = 14.131 kN·m; τ = 100219 / (2 × 4.2 × 362) = 32.958;
//    I = 2 × 4.2 × 362³ / 12 = 33.206e6 mm⁴, at the plate's edge (187)
//    W = 177 575 mm³, σM = 79.577; ((79.577/1.22)² + 32.958²)^0.5 =
//    73.081 ≤ 160 (0.457). (At lw/2 = 181: W = 183 455, σM = 77.027,
//    71.22: the same verdict.)
//  - a main beam 500 wide (H390×500×8×6) at V 125 kN: e = 45 + (500 −
//    6)/2 = 292, M = 36.5 kN·m, σM = 205.546, τ = 41.108; ((205.546 /
//    1.22)² + 41.108²)^0.5 = 173.42 > 160 (1.084; 168.2 at lw/2). Its
//    bolts (3 × M20 10.9 friction at 70, 62.775 kN) carry Nv = 41.667 and
//    Nm = 125 × 45 × 70 / 9800 = 40.179: 57.88 (0.922); its plate at the
//    web σ = 36.5e6 / (12 × 374² / 6) = 130.47: the weld alone fails.
TEST_F(LinkTest, LapByStiffeningPlateWeldOnTheMainBeamWebAgainstHandFigures)
{
    struct Case {
        double B, V, sf;
        const char* failing;
    };
    for (const Case& c : {Case{198.0, 100219.0, 73.081, ""}, Case{500.0, 125000.0, 173.42, "应力比\n"}}) {
        SCOPED_TRACE(c.B);
        CLink_BB_HH_CJ_R j;
        j.MainBeam().SetSec(ISection(390, c.B, 8, 8, 6), nullptr);
        j.Force(LF_V) = c.V;
        j.Generate();
        ASSERT_EQ(j.WebWeld().GetH().toD(), 6.0);
        ASSERT_EQ(j.PlateRect().GetT().toD(), 12.0);
        const std::string book = PinnedCheckBook(j);
        const std::vector<const CResultInfo*> weld = RowsUnder(j, "角焊缝验算", 3);
        ASSERT_EQ(weld.size(), 3u) << book;
        EXPECT_EQ(weld[0]->m_strItem, CString("应力比"));
        EXPECT_NEAR(weld[0]->m_dValue, c.sf / 160.0, 5e-4);
        // The leg rows: at most 7, at least 6.
        EXPECT_TRUE(weld[1]->m_bPassed);
        EXPECT_TRUE(weld[2]->m_bPassed);
        EXPECT_NE(book.find("最大焊脚高度：6×1.2=7mm"), std::string::npos) << book;
        EXPECT_NE(book.find("最小焊脚高度：12^0.5×1.5=6mm"), std::string::npos) << book;
        EXPECT_EQ(FailedRows(j), c.failing) << book;
        // The elevation marks the weld it checks.
        CPtr<CGraph> g = JointGraph();
        j.DrawText(g, 3, 1);
        EXPECT_EQ(CountByLayer(*g)["GEle.WeldFilletEndTag Text"], 1);
    }
}

// The design of that wide joint at V 125 kN sizes the weld its check then
// passes: hf 7 gives he 4.9, lw 360 and ((36.5e6 × 187 / (2 × 4.9 × 360³
// / 12) / 1.22)² + (125000 / 7056)²)^0.5 = 151.0 ≤ 160.
TEST_F(LinkTest, LapByStiffeningPlateDesignSizesItsWeld)
{
    CLink_BB_HH_CJ_R j;
    j.MainBeam().SetSec(ISection(390, 500, 8, 8, 6), nullptr);
    j.Force(LF_V) = 125000.0;
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_GE(j.WebWeld().GetH().toD(), 7.0);
    EXPECT_EQ(FailedRows(j), "");
    EXPECT_EQ(RowsUnder(j, "角焊缝验算", 1).size(), 1u);
}

// The connecting plate at its defaults (230 × 12, Q235: f 215, fv 125;
// three M20 holes of 22 at 70 in each pattern; lever (10 + 15 + 70)/2 =
// 47.5 from each pattern's bolt line to where the moment vanishes):
//  An = (230 − 3 × 22) × 12 = 1968 mm²; In = 12 × 230³/12 − 12 × 22 ×
//  (3 × 22²/12 + 2 × 70²) = 9 547 856 mm⁴, Wn = 2In/230 = 83 025 mm³.
//  - V 100.219 kN: M = 4.760 kN·m, σ = 57.337, τ = 50.924, (σ² + 3τ²)^0.5
//    = 105.202.
//  - the plate 6 thick at V 120 kN: An = 984, Wn = 41 512.4; σ = 5.7e6 /
//    41 512.4 = 137.31, τ = 121.95, (σ² + 3τ²)^0.5 = 251.93 > 236.5
//    (1.065), where the whole section gives 185.2 and passes; the bolts
//    carry (34.003² + 33.406²)^0.5 × 120/100.219 = 57.07 ≤ 62.775.
TEST_F(LinkTest, LapByConnectingPlateNetSectionAtTheBoltLine)
{
    struct Case {
        double t, V, sigma, tau, reduced;
        const char* failing;
    };
    for (const Case& c : {Case{12.0, 100219.0, 57.337, 50.924, 105.202, ""},
                          Case{6.0, 120000.0, 137.31, 121.95, 251.93, "折算应力比\n"}}) {
        SCOPED_TRACE(c.t);
        CLink_BB_HH_CJ_P j;
        j.PlateRect().SetSBan(c.t, SteelOf(14));
        j.Force(LF_V) = c.V;
        j.Generate();
        ASSERT_EQ(j.PlateRect().GetT().toD(), c.t);
        ASSERT_EQ(j.PlateRect().GetLy().toD(), 230.0);
        ASSERT_EQ(j.WebBolts().GetRowNum(), 3);
        ASSERT_EQ(j.WebBolts().Bolt().Getdo().toD(), 22.0);
        const std::string book = PinnedCheckBook(j);
        const std::vector<const CResultInfo*> rows = RowsUnder(j, "连接板螺栓处净截面验算", 3);
        ASSERT_EQ(rows.size(), 3u) << book;
        EXPECT_NEAR(rows[0]->m_dValue, c.sigma / 215.0, 5e-4);
        EXPECT_NEAR(rows[1]->m_dValue, c.tau / 125.0, 5e-4);
        EXPECT_NEAR(rows[2]->m_dValue, c.reduced / 236.5, 5e-4);
        EXPECT_EQ(FailedRows(j), c.failing) << book;
    }
}
