// The bracket's own ribs, the pair across its web under the load, are its
// bearing stiffeners at a fixed concentrated load (GB 50017-2003 4.3.7),
// worked by hand: before, no row checked them and the drawn-part table
// counted their mark as a column stiffener's.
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
// The welds of each rib on the web, both faces, 374 long, carry F/2 along
// them at the least leg 1.5 × 8^0.5 → 5 (8.2.7): τ = F/2/(2 × 0.7 × 5 ×
// (374 − 10)), against 160 (7.1.3).
//   F 140 kN: σ = 56.3045 (0.261882), τ = 27.473 (0.171703);
//   F 600 kN: σ = 241.305 (1.122352, fails), τ = 117.739 (0.735871).
// Their size (4.3.6): outstand 86 ≥ 374/30 + 40 = 52.467, thickness 8 ≥
// 86/15 = 5.733.
TEST_F(LinkTest, BracketRibsAreCheckedAsBearingStiffeners)
{
    struct Case {
        double F, stability, weld;
    };
    for (const Case& c : {Case{140e3, 0.261882, 0.171703}, Case{600e3, 1.122352, 0.735871}}) {
        SCOPED_TRACE(c.F);
        CLink_CC_H_Niutui j;
        BRACKET_PARAM p;
        j.Bracket().GetParameter(p);
        ASSERT_EQ(p.GetRib().GetLx().toD(), 86.0);
        ASSERT_EQ(p.GetRib().GetT().toD(), 8.0);
        ASSERT_EQ(p.GetRib().GetLy().toD(), 374.0);
        ASSERT_EQ(p.GetLN().toD(), 200.0);
        ASSERT_EQ(p.GetLUp().toD(), 300.0);
        j.Force(0) = c.F;
        j.Check();
        const int32_t key = j.Bracket().GetRowKey();
        const CResultInfo* stability = RowUnder(j, "牛腿加劲肋验算", "牛腿加劲肋稳定应力比");
        const CResultInfo* weld = RowUnder(j, CLink_CC_H_Niutui::kRibWeld, "应力比");
        const CResultInfo* leg = RowUnder(j, CLink_CC_H_Niutui::kRibWeld, "焊脚高度(mm)");
        ASSERT_TRUE(stability && weld && leg);
        EXPECT_NEAR(stability->m_dValue, c.stability, 5e-6);
        EXPECT_EQ(stability->m_bPassed, c.stability <= 1.0);
        EXPECT_NEAR(weld->m_dValue, c.weld, 5e-6);
        EXPECT_EQ(leg->m_dValue, 5.0);
        const CResultInfo* outstand = RowUnder(j, "牛腿加劲肋验算", "牛腿加劲肋外伸宽度(mm)");
        const CResultInfo* thickness = RowUnder(j, "牛腿加劲肋验算", "牛腿加劲肋厚度(mm)");
        ASSERT_TRUE(outstand && thickness);
        EXPECT_EQ(outstand->m_dValue, 86.0);
        EXPECT_NEAR(outstand->m_dLimit, 52.4667, 5e-5);
        EXPECT_EQ(thickness->m_dValue, 8.0);
        EXPECT_NEAR(thickness->m_dLimit, 5.7333, 5e-5);
        for (const CResultInfo* r : {stability, weld, leg, outstand, thickness})
            EXPECT_EQ(r->m_nKey1, key);
    }
}

// The ribs' mark carries the leg of their welds on the web after it, by
// the column stiffeners' rule: ribs 10 thick (86 × 10 × 374) ask for at
// least 1.5 × 10^0.5 = 4.74 → 5 (GB 50017-2003 8.2.7), and at F 140 kN the
// least leg holds (τ = 70 000/(2 × 0.7 × 5 × 364) = 27.47 ≤ 160): the
// drawing labels them "-86X10X374 hf=5", the leg their weld rows show.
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
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    qdtest::CTempFolder dir;
    const std::string path = dir.File("bracket.dxf");
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const std::vector<structtest::SDxfTexts> read = structtest::ReadDxfTextsOf({path}, true);
    ASSERT_EQ(read.size(), 1u);
    int ribs = 0, bare = 0;
    for (const structtest::SDxfText& t : read[0].texts) {
        ribs += t.text == "-86X10X374 hf=5";
        bare += t.text == "-86X10X374";
    }
    EXPECT_EQ(ribs, 1);
    EXPECT_EQ(bare, 0);
}
