// The bracket's own ribs, the pair across its web under the load, are its
// bearing stiffeners at a fixed concentrated load (GB 50017-2003 4.3.7),
// worked by hand: before, no row checked them and the drawn-part table
// counted their mark as a column stiffener's.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Graph.h"
#include "JointDrawingFiles.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_CC_H_Niutui.h"

// The new bracket: H390×198×6×8 Q235, ribs 86 × 8 × 374 each side of the
// 6 web at the load, 200 from the column face, the top flange 300 long.
// Out of the web's plane (4.3.7, φ by curve b, appendix C):
//   web each side 15 × 6 × (235/235)^0.5 = 90 (200 − 4 and 300 − 200 − 4
//   reach so far): A = 2 × 86 × 8 + (90 + 90 + 8) × 6 = 2 504;
//   I = 8 × (2 × 86 + 6)³/12 = 3 759 834.7, i = 38.7496, λ = 374/i = 9.6517,
//   λn = λ/π·(235/206 000)^0.5 = 0.103766 ≤ 0.215: φ = 1 − 0.65λn² =
//   0.993001; σ = F/(φA).
// Each rib takes F/2 through its fillet welds, both faces, at one leg hf
// (he = 0.7hf, lw = l − 2hf, 7.1.3): along them on the web, l = 374,
// τ = F/2/(2he(374 − 2hf)) against ffw = 160; at right angles at its top
// end, not planed to bear, on the 8 top flange across its width bs = 86
// (no corner cut drawn), σf = F/2/(2he(86 − 2hf)) against βf·ffw = 1.22 ×
// 160 = 195.2 (4.3.7). The leg rules (8.2.7): 1.5 × 8^0.5 → 5 at least
// for both; at most 1.2 × 6 = 7 on the web, 1.2 × 8 = 9 at the top; the
// leg is the least from 5 that both carry, 7 where none does.
//   F 140 kN: σ = 56.3045 (0.261882); hf 5: τ = 27.473 (0.171703),
//     σf = 70 000/(2 × 3.5 × 76) = 131.579 (0.674072);
//   F 250 kN: σ = 100.544 (0.467646); hf 5 gives σf = 234.96 (1.2037),
//     hf 6 196.1… (1.030194): hf 7, τ = 35.431 (0.221443), σf =
//     125 000/(2 × 4.9 × 72) = 177.154 (0.907552);
//   F 300 kN: σ = 120.655 (0.561176); none holds, hf 7: τ = 42.517
//     (0.265731), σf = 150 000/(2 × 4.9 × 72) = 212.585 (1.089063, fails);
//   F 600 kN: σ = 241.305 (1.122352, fails); hf 7: τ = 85.034 (0.531463),
//     σf = 425.170 (2.178125, fails).
// Before, the top end had no row: the ribs passed at 300 kN with hf 5.
// Their size (4.3.6): outstand 86 ≥ 374/30 + 40 = 52.467, thickness 8 ≥
// 86/15 = 5.733.
TEST_F(LinkTest, BracketRibsAreCheckedAsBearingStiffeners)
{
    struct Case {
        double F, stability, web, end, leg;
    };
    for (const Case& c :
         {Case{140e3, 0.261882, 0.171703, 0.674072, 5.0}, Case{250e3, 0.467646, 0.221443, 0.907552, 7.0},
          Case{300e3, 0.561176, 0.265731, 1.089063, 7.0}, Case{600e3, 1.122352, 0.531463, 2.178125, 7.0}}) {
        SCOPED_TRACE(c.F);
        CLink_CC_H_Niutui j;
        BRACKET_PARAM p;
        j.Bracket().GetParameter(p);
        ASSERT_EQ(p.GetRib().GetLx().toD(), 86.0);
        ASSERT_EQ(p.GetRib().GetT().toD(), 8.0);
        ASSERT_EQ(p.GetRib().GetLy().toD(), 374.0);
        ASSERT_EQ(p.GetLN().toD(), 200.0);
        ASSERT_EQ(p.GetLUp().toD(), 300.0);
        ASSERT_EQ(p.GetTf1().toD(), 8.0);
        j.Force(0) = c.F;
        j.Check();
        const int32_t key = j.Bracket().GetRowKey();
        const CResultInfo* stability = RowUnder(j, "牛腿加劲肋验算", "牛腿加劲肋稳定应力比");
        const CResultInfo* outstand = RowUnder(j, "牛腿加劲肋验算", "牛腿加劲肋外伸宽度(mm)");
        const CResultInfo* thickness = RowUnder(j, "牛腿加劲肋验算", "牛腿加劲肋厚度(mm)");
        ASSERT_TRUE(stability && outstand && thickness);
        EXPECT_NEAR(stability->m_dValue, c.stability, 5e-6);
        EXPECT_EQ(stability->m_bPassed, c.stability <= 1.0);
        EXPECT_EQ(outstand->m_dValue, 86.0);
        EXPECT_NEAR(outstand->m_dLimit, 52.4667, 5e-5);
        EXPECT_EQ(thickness->m_dValue, 8.0);
        EXPECT_NEAR(thickness->m_dLimit, 5.7333, 5e-5);
        for (const CResultInfo* r : {stability, outstand, thickness})
            EXPECT_EQ(r->m_nKey1, key);
        const struct {
            const char* heading;
            double ratio;
        } welds[] = {{CLink_CC_H_Niutui::kRibWeld, c.web}, {CLink_CC_H_Niutui::kRibEndWeld, c.end}};
        for (const auto& w : welds) {
            SCOPED_TRACE(w.heading);
            const CResultInfo* ratio = RowUnder(j, w.heading, "应力比");
            const CResultInfo* leg = RowUnder(j, w.heading, "焊脚高度(mm)");
            ASSERT_TRUE(ratio && leg);
            EXPECT_NEAR(ratio->m_dValue, w.ratio, 5e-6);
            EXPECT_EQ(ratio->m_bPassed, w.ratio <= 1.0);
            EXPECT_EQ(leg->m_dValue, c.leg);
            EXPECT_TRUE(leg->m_bPassed);
            EXPECT_EQ(ratio->m_nKey1, key);
            EXPECT_EQ(leg->m_nKey1, key);
        }
    }
}

namespace {

// The texts of the joint's drawing, read back from its DXF.
std::vector<std::string> DrawnTexts(CLinkBase& j)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    qdtest::CTempFolder dir;
    const std::string path = dir.File("bracket.dxf");
    EXPECT_EQ(structtest::WriteDxf(g, path), "");
    std::vector<std::string> texts;
    for (const structtest::SDxfTexts& file : structtest::ReadDxfTextsOf({path}, true))
        for (const structtest::SDxfText& t : file.texts)
            texts.push_back(t.text);
    return texts;
}

} // namespace

// The ribs' mark carries the leg of their welds on the web after it, by
// the column stiffeners' rule: ribs 10 thick (86 × 10 × 374) ask for at
// least 1.5 × 10^0.5 = 4.74 → 5 (GB 50017-2003 8.2.7), and at F 140 kN the
// least leg holds (τ = 70 000/(2 × 0.7 × 5 × 364) = 27.47 ≤ 160; at the top
// end σf = 70 000/(2 × 3.5 × 76) = 131.58 ≤ 195.2): the drawing labels them
// "-86X10X374 hf=5", the leg their weld rows show.
TEST_F(LinkTest, BracketRibMarkCarriesItsWeldLeg)
{
    CLink_CC_H_Niutui j;
    BRACKET_PARAM p;
    j.Bracket().GetParameter(p);
    p.GetRib().SetSBan(10.0, p.GetRib().GetMat());
    j.Bracket().SetParameter(p);
    j.Force(0) = 140e3;
    j.Generate();
    j.Check();
    const CResultInfo* leg = RowUnder(j, CLink_CC_H_Niutui::kRibWeld, "焊脚高度(mm)");
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->m_dValue, 5.0);
    const std::vector<std::string> texts = DrawnTexts(j);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-86X10X374 hf=5"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-86X10X374"), 0);
}

// The design answers for the top-end welds too. The new bracket at F 250
// kN (figures above): its ribs hold with hf 7 on the web and at the top,
// and the one mark shows it (before, hf 5 and no top-end row). A bracket
// H400×150×12×12×8 at 250 kN: ribs (150 − 8)/2 − 10 = 61 wide, the leg
// at least 1.5 × 12^0.5 → 6 at the 12 top flange, at most 1.2 × 8 = 9 on
// the 8 web whatever the ribs' thickness; at hf 9 σf = 125 000/(2 × 6.3 ×
// (61 − 18)) = 230.71 > 195.2 (1.181929): no rib the design may lay holds,
// and it says which check fails.
TEST_F(LinkTest, BracketRibDesignAnswersForTheTopEndWelds)
{
    {
        CLink_CC_H_Niutui j;
        j.Force(0) = 250e3;
        j.SetMessage("");
        EXPECT_TRUE(j.AutoDesign()) << j.GetMessage().str();
        EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
        const CResultInfo* end = RowUnder(j, CLink_CC_H_Niutui::kRibEndWeld, "应力比");
        ASSERT_NE(end, nullptr);
        EXPECT_NEAR(end->m_dValue, 0.907552, 5e-6);
        const std::vector<std::string> texts = DrawnTexts(j);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "-86X8X374 hf=7"), 1);
    }
    CLink_CC_H_Niutui j;
    BRACKET_PARAM p;
    j.Bracket().GetParameter(p);
    p.SetSec(ISection(400, 150, 12, 12, 8));
    j.Bracket().SetParameter(p);
    j.Force(0) = 250e3;
    j.Generate();
    j.Generate();
    j.Bracket().GetParameter(p);
    ASSERT_EQ(p.GetRib().GetLx().toD(), 61.0);
    ASSERT_EQ(p.GetRib().GetT().toD(), 8.0);
    j.SetMessage("");
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(
        NamesFailingRow(j, std::string(CLink_CC_H_Niutui::kRibFailure) + "（" + CLink_CC_H_Niutui::kRibEndWeld + "）"));
    const CResultInfo* end = RowUnder(j, CLink_CC_H_Niutui::kRibEndWeld, "应力比");
    const CResultInfo* leg = RowUnder(j, CLink_CC_H_Niutui::kRibEndWeld, "焊脚高度(mm)");
    ASSERT_TRUE(end && leg);
    EXPECT_NEAR(end->m_dValue, 1.181929, 5e-6);
    EXPECT_FALSE(end->m_bPassed);
    EXPECT_EQ(leg->m_dValue, 9.0);
}
