// The laps of a secondary beam on a main beam where the plate carries more
// than its bolts: the loaded plate's fillet welds on the main beam's web
// (GB 50017-2003 7.1.3, 8.2.7) and the connecting plate's net section at
// its bolt lines (4.1.1, 4.1.4), against figures worked by hand, and the
// design that sizes the weld for them.
#include <memory>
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

// The plate each lap's bolts load is fillet-welded on both faces to the
// main beam's web (H390×198×6×8, Q235, ffw 160) over its clear depth l =
// 390 − 2 × 8 = 374; lw = l − 2hf, he = 0.7hf, I = 2·he·lw³/12 with the
// fibre at the plate's edge (l/2 = 187), σf = ((σM/1.22)² + τ²)^0.5
// (7.1.3). The lever runs from the web face to where the shear acts.
//  - by stiffening plate (12 mm, Lx 70, gap 10), hf 6 (8.2.7: 1.5√12 =
//    5.2 → 6 ≤ hf ≤ 1.2 × 6 → 7): e = 10 + 70/2 + (198 − 6)/2 = 141. At
//    V 100.219 kN: M = 14.131 kN·m, σM = 79.577, τ = 100219 / (2 × 4.2 ×
//    362) = 32.958, σf = 73.081 (0.457; 71.22 with the fibre at lw/2).
//  - by connecting plate, on the near stiffener (6 mm, the secondary web),
//    hf 4 (1.5√6 = 3.7 → 4): the bolts' centre on it is (198 − 6)/2 − 10
//    − 70/2 = 51 from the web and the shear acts half the patterns'
//    distance beyond, 47.5: e = 98.5. At V 100.219 kN: σM = 80.682,
//    τ = 48.897, σf = 82.246 (0.514).
//  - by the secondary web, on the near stiffener, hf 4: e = 51 + 15 +
//    70/2 = 101. At V 100 kN: σM = 82.549, τ = 48.790, σf = 83.419
//    (0.521).
// On a main beam 500 wide (H390×500×8×6) the lever grows by (500 − 198)/2
// = 151 and the weld alone fails: stiffening plate at 125 kN, e 292:
// σM = 205.547, τ = 41.108, σf = 173.42 (1.084; its bolts 0.922, its
// plate at the web 130.5 ≤ 215); connecting plate at 110 kN, e 249.5:
// σM = 224.313, τ = 53.669, σf = 191.54 (1.197; bolts 0.833); secondary
// web at 110 kN, e 252: σM = 226.561, σf = 193.31 (1.208; bolts 0.856,
// the stiffener's own section at the web 0.922).
TEST_F(LinkTest, LapsWeldTheirLoadedPlateToTheMainBeamWeb)
{
    struct Case {
        const char* key;
        double B, V, hf, sf;
        const char* minLeg;
        const char* failing;
    };
    const Case cases[] = {
        // The stiffener lap in the single column of three M20 at 70 the
        // others have: its bolts, V·e from the weld line (e 141 and 292),
        // fail (1.694 and 4.206 of 62.775 kN).
        {"Link.BB.HH.CJ.R", 198.0, 100219.0, 6.0, 73.081, "最小焊脚高度：12^0.5×1.5=6mm", "拉剪应力比\n"},
        {"Link.BB.HH.CJ.R", 500.0, 125000.0, 6.0, 173.42, "最小焊脚高度：12^0.5×1.5=6mm", "应力比\n拉剪应力比\n"},
        {"Link.BB.HH.CJ.P", 198.0, 100219.0, 4.0, 82.246, "最小焊脚高度：6^0.5×1.5=4mm", ""},
        {"Link.BB.HH.CJ.P", 500.0, 110000.0, 4.0, 191.54, "最小焊脚高度：6^0.5×1.5=4mm", "应力比\n"},
        {"Link.BB.HH.CJ.W", 198.0, 100000.0, 4.0, 83.419, "最小焊脚高度：6^0.5×1.5=4mm", ""},
        {"Link.BB.HH.CJ.W", 500.0, 110000.0, 4.0, 193.31, "最小焊脚高度：6^0.5×1.5=4mm", "应力比\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.B));
        std::unique_ptr<CLinkPinnedLap> j(static_cast<CLinkPinnedLap*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->MainBeam().SetSec(ISection(390, c.B, 8, 8, 6), nullptr);
        j->Force(LF_V) = c.V;
        j->WebBolts().Set(3, 1, 70.0, 70.0);
        j->PlateRect().SetLx(70.0);
        j->Generate();
        ASSERT_EQ(j->WebWeld().GetH().toD(), c.hf);
        ASSERT_EQ(j->PlateRect().GetLx().toD(), 70.0);
        const std::string book = PinnedCheckBook(*j);
        const std::vector<const CResultInfo*> weld = RowsUnder(*j, "角焊缝验算", 3);
        ASSERT_EQ(weld.size(), 3u) << book;
        EXPECT_EQ(weld[0]->m_strItem, CString("应力比"));
        EXPECT_NEAR(weld[0]->m_dValue, c.sf / 160.0, 5e-4);
        // The leg rows: at most 1.2 × 6 → 7 on the main beam's web.
        EXPECT_TRUE(weld[1]->m_bPassed);
        EXPECT_TRUE(weld[2]->m_bPassed);
        EXPECT_NE(book.find("最大焊脚高度：6×1.2=7mm"), std::string::npos) << book;
        EXPECT_NE(book.find(c.minLeg), std::string::npos) << book;
        EXPECT_EQ(FailedRows(*j), c.failing) << book;
        // The elevation marks the weld it checks.
        CPtr<CGraph> g = JointGraph();
        j->DrawText(g, 3, 1);
        EXPECT_EQ(CountByLayer(*g)["GEle.WeldFilletEndTag Text"], 1);
    }
}

// The designs of those wide joints size the weld their check then passes,
// one leg up at least: on the stiffening plate hf 7 gives he 4.9, lw 360
// and ((36.5e6 × 187 / (2 × 4.9 × 360³ / 12) / 1.22)² + (125000 /
// 7056)²)^0.5 = 151.0 ≤ 160.
TEST_F(LinkTest, LapDesignsSizeTheWeldOnTheMainBeamWeb)
{
    struct Case {
        const char* key;
        double V, hf;
    };
    for (const Case& c : {Case{"Link.BB.HH.CJ.P", 110000.0, 5.0}, Case{"Link.BB.HH.CJ.W", 110000.0, 5.0}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkPinnedLap> j(static_cast<CLinkPinnedLap*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->MainBeam().SetSec(ISection(390, 500, 8, 8, 6), nullptr);
        j->Force(LF_V) = c.V;
        ASSERT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
        EXPECT_GE(j->WebWeld().GetH().toD(), c.hf);
        EXPECT_EQ(FailedRows(*j), "");
        EXPECT_EQ(RowsUnder(*j, "角焊缝验算", 1).size(), 1u);
    }
}

// The stiffener lap on that 500 wide main beam at V 125 kN has no design:
// its bolts stand at least 10 + 35 + (500 − 6)/2 = 292 from the weld line,
// where one column is too weak (five M20 rows at 70, Σy² 49 000, load the
// corner bolt √((36 500 × 140/49 000)² + 25²) = 107.3 kN against 62.775,
// and larger bolts fit fewer rows in the 374 deep plate); two columns
// (Lx 140) put them at 327,
// and the weld's 7 mm leg (1.2 × 6) then gives ((40.9e6 × 187 /
// 38 102 400 / 1.22)² + 17.7²)^0.5 = 165.5 > 160. The design says so.
TEST_F(LinkTest, StiffenerLapOnAWideMainBeamHasNoDesign)
{
    std::unique_ptr<CLinkPinnedLap> j(static_cast<CLinkPinnedLap*>(CObjCreator::Inst().Create("Link.BB.HH.CJ.R")));
    ASSERT_NE(j, nullptr);
    j->MainBeam().SetSec(ISection(390, 500, 8, 8, 6), nullptr);
    j->Force(LF_V) = 125000.0;
    EXPECT_FALSE(j->AutoDesignWithBackup());
    EXPECT_FALSE(j->GetMessage().IsEmpty());
}

// The connecting plate at its defaults (230 × 12, Q235: f 215, fv 125;
// three M20 holes of 22 at 70 in each pattern; lever (10 + 15 + 70)/2 =
// 47.5 from each pattern's bolt line to where the moment vanishes):
//  An = (230 − 3 × 22) × 12 = 1968 mm²; In = 12 × 230³/12 − 12 × 22 ×
//  (3 × 22²/12 + 2 × 70²) = 9 547 856 mm⁴, Wn = 2In/230 = 83 025 mm³.
//  Shear by VS/(It) (GB 50017-2003 4.1.2): the gross section's 1.5V/(ht)
//  at mid-height; the net section's beside the middle hole, at y = 11,
//  Sn = 12 × ((115² − 11²)/2 − (81² − 59²)/2) = 60 144 mm³, gives V ×
//  60 144 / (9 547 856 × 12), less. The reduced stress (4.1.4) is worst
//  at mid-height, where σ is 0: √3·τ.
//  - V 100.219 kN: M = 4.760 kN·m, σ = 57.337, τ = 1.5 × 100 219 / 2760
//    = 54.467 (net 52.61), √3 × 54.467 = 94.339.
//  - the plate 6 thick at V 120 kN: An = 984, Wn = 41 512.4; σ = 5.7e6 /
//    41 512.4 = 137.31, τ = 1.5 × 120 000 / 1380 = 130.43 > 125 (1.043),
//    √3 × 130.43 = 225.92 ≤ 236.5; the mean over the net area, 121.95,
//    passes; the bolts carry (34.003² + 33.406²)^0.5 × 120/100.219 =
//    57.07 ≤ 62.775.
TEST_F(LinkTest, LapByConnectingPlateNetSectionAtTheBoltLine)
{
    struct Case {
        double t, V, sigma, tau, reduced;
        const char* failing;
    };
    for (const Case& c : {Case{12.0, 100219.0, 57.337, 54.467, 94.339, ""},
                          Case{6.0, 120000.0, 137.31, 130.43, 225.92, "剪应力比\n"}}) {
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
