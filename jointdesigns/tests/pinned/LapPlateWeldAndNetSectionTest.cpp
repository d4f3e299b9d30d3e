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
    // Each lap laid 230 deep with one column of three M20 at 70 on a 70
    // wide plate: the moment turns the end bolts' force across (CJ.P
    // 34.003 against 33.406 down, CJ.W 35.714 against 33.333, CJ.R 100.9
    // against 33.4), toward the 35 column edge, which then needs 2d0 = 44
    // (GB 50017-2003 table 8.3.4): that row fails in each.
    const Case cases[] = {
        // The stiffener lap: its bolts, V·e from the weld line (e 141 and
        // 292), fail (1.694 and 4.206 of 62.775 kN).
        {"Link.BB.HH.CJ.R", 198.0, 100219.0, 6.0, 73.081, "最小焊脚高度：12^0.5×1.5=6mm", "拉剪应力比\n列边距(mm)\n"},
        {"Link.BB.HH.CJ.R", 500.0, 125000.0, 6.0, 173.42, "最小焊脚高度：12^0.5×1.5=6mm",
         "应力比\n拉剪应力比\n列边距(mm)\n"},
        {"Link.BB.HH.CJ.P", 198.0, 100219.0, 4.0, 82.246, "最小焊脚高度：6^0.5×1.5=4mm", "列边距(mm)\n"},
        {"Link.BB.HH.CJ.P", 500.0, 110000.0, 4.0, 191.54, "最小焊脚高度：6^0.5×1.5=4mm", "应力比\n列边距(mm)\n"},
        {"Link.BB.HH.CJ.W", 198.0, 100000.0, 4.0, 83.419, "最小焊脚高度：6^0.5×1.5=4mm", "列边距(mm)\n"},
        {"Link.BB.HH.CJ.W", 500.0, 110000.0, 4.0, 193.31, "最小焊脚高度：6^0.5×1.5=4mm", "应力比\n列边距(mm)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.B));
        std::unique_ptr<CLinkPinnedLap> j(static_cast<CLinkPinnedLap*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->MainBeam().SetSec(ISection(390, c.B, 8, 8, 6), nullptr);
        j->Force(LF_V) = c.V;
        j->WebBolts().Set(3, 1, 70.0, 70.0);
        j->PlateRect().SetLx(70.0);
        j->PlateRect().SetLy(230.0);
        // The stiffener lap's plate 12 thick with its 6 mm weld, as the
        // working takes them (its default is now 10 with a 5 mm weld, the
        // 300 deep plate its four rows need).
        if (c.hf == 6.0) {
            j->PlateRect().SetSBan(12.0, SteelOf(14));
            j->Plate().SetSBan(j->PlateRect().GetSBan());
            j->WebWeld().SetH(6.0);
        }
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

// The connecting plate at its defaults (300 × 10, Q235: f 215, fv 125;
// four M20 holes of 22 at 70 in each pattern, Σy² = 2 × (35² + 105²) =
// 24 500; lever (10 + 15 + 70)/2 = 47.5 from each pattern's bolt line to
// where the moment vanishes), laid t thick:
//  An = (300 − 4 × 22)·t; In = t × 300³/12 − t × 22 × (4 × 22²/12 +
//  24 500), Wn = 2In/300. Shear by VS/(It) (GB 50017-2003 4.1.2): the
//  gross section's 1.5V/(ht) at mid-height, between the two middle holes.
//  The reduced stress (4.1.4) is worst at mid-height, where σ is 0: √3·τ.
//  - t 12, V 100.219 kN: In = 20 489 408, Wn = 136 596; M = 4.760 kN·m,
//    σ = 34.850, τ = 1.5 × 100 219 / 3600 = 41.758, √3 × 41.758 = 72.327.
//  - t 6, V 155 kN: In = 10 244 704, Wn = 68 298.0; σ = 7.3625e6 /
//    68 298.0 = 107.80, τ = 1.5 × 155 000 / 1800 = 129.17 > 125 (1.033),
//    √3 × 129.17 = 223.72 ≤ 236.5; the mean over the net area, 155 000 /
//    1272 = 121.86, passes; the bolts carry (38.750² + (7.3625e6 × 105 /
//    24 500)²)^0.5 = 49.97 ≤ 62.775, their force down the column (31.55
//    across), so the 35 column edge needs only 1.5d0 = 33.
TEST_F(LinkTest, LapByConnectingPlateNetSectionAtTheBoltLine)
{
    struct Case {
        double t, V, sigma, tau, reduced;
        const char* failing;
    };
    for (const Case& c : {Case{12.0, 100219.0, 34.850, 41.758, 72.327, ""},
                          Case{6.0, 155000.0, 107.80, 129.17, 223.72, "剪应力比\n"}}) {
        SCOPED_TRACE(c.t);
        CLink_BB_HH_CJ_P j;
        j.PlateRect().SetSBan(c.t, SteelOf(14));
        j.Force(LF_V) = c.V;
        j.Generate();
        ASSERT_EQ(j.PlateRect().GetT().toD(), c.t);
        ASSERT_EQ(j.PlateRect().GetLy().toD(), 300.0);
        ASSERT_EQ(j.WebBolts().GetRowNum(), 4);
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
