// Plates of the pinned kinds checked by rows keyed to themselves: the
// connecting-plate lap's near stiffener, which takes the bolts' shear into
// its weld on the main beam's web, and the wall anchor's anchor plate.
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CJ_P.h"
#include "Link_BB_HH_CJ_W.h"
#include "Link_WB_H_MJ.h"
#include "PinnedCheckBook.h"

namespace {

// The ratio row under the heading, keyed to the part.
const CResultInfo* PartRow(const CLinkBase& j, const char* heading, const char* item, int32_t key)
{
    const CResultInfo* r = RowUnder(j, heading, item);
    return r && r->m_nKey1 == key ? r : nullptr;
}

} // namespace

// The default lap: main and secondary beams H390×198×6×8, the near
// stiffener (198 − 6)/2 − 10 = 86 wide and 390 − 2 × 8 = 374 high, 6 thick
// as the secondary web; one column of four M20 (holes 22) at ±35, ±105 on
// it, the plate 70 wide, gap 15, c2 10. V 200 kN (GB 50017-2003 4.1.1,
// 4.1.2, 4.1.4, f 215, fv 125):
//  - at its weld on the main web, lever (10 + 15 + 70)/2 + 86 − 70/2 =
//    98.5: σ = 200 000 × 98.5 / (6 × 374²/6) = 140.839 (0.65507), τ = 1.5
//    × 200 000 / (374 × 6) = 133.690 (1.06952, fails), reduced at the
//    middle √3 × 133.690 = 231.558 (0.97911);
//  - through its holes, lever 47.5, In = 6 × 374³/12 − 6 × 22 × (4 ×
//    22²/12 + 2 × (35² + 105²)) = 22 901 520: σ = 9.5e6 × 187 / In =
//    77.571 (0.36080), τ the gross 133.690.
// Before, no row checked the stiffener; the design thickens it to at
// least 1.5 × 200 000 / (374 × 125) = 6.417 mm.
TEST_F(LinkTest, LapNearStiffenerSectionsAreItsOwnRows)
{
    CLink_BB_HH_CJ_P j;
    const CLinkBanRect& near = j.NearStiffener();
    ASSERT_EQ(near.GetLy().toD(), 374.0);
    ASSERT_EQ(near.GetLx().toD(), 86.0);
    ASSERT_EQ(near.GetT().toD(), 6.0);
    ASSERT_EQ(j.PlateRect().GetLx().toD(), 70.0);
    ASSERT_EQ(j.WebBolts().GetRowNum(), 4);
    j.Force(LF_V) = 200e3;
    const std::string book = PinnedCheckBook(j);
    const int32_t key = near.GetRowKey();
    struct Case {
        const char* section;
        const char* item;
        double ratio;
    };
    for (const Case& c : {Case{"加劲肋焊缝处截面验算", "正应力比", 0.65507},
                          {"加劲肋焊缝处截面验算", "剪应力比", 1.06952},
                          {"加劲肋焊缝处截面验算", "折算应力比", 0.97911},
                          {"加劲肋螺栓处净截面验算", "正应力比", 0.36080},
                          {"加劲肋螺栓处净截面验算", "剪应力比", 1.06952}}) {
        SCOPED_TRACE(std::string(c.section) + c.item);
        const CResultInfo* r = PartRow(j, c.section, c.item, key);
        ASSERT_NE(r, nullptr) << book;
        EXPECT_NEAR(r->m_dValue, c.ratio, 5e-5);
        EXPECT_EQ(r->m_bPassed, c.ratio <= 1.0);
    }

    j.AutoDesign();
    j.Check();
    EXPECT_GE(near.GetT().toD(), 6.417);
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey1 == key) {
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_dValue;
        }
    }
}

// The anchor plate's least thickness (GB 50010-2002 10.9.6) is keyed to
// the anchor plate: the default's bars of 12 at 60 ask for max(0.6 × 12,
// 60/8, 6) = 7.5 mm of the plate's 8.
TEST_F(LinkTest, AnchorPlateThicknessIsTheAnchorPlatesRow)
{
    CLink_WB_H_MJ j;
    ASSERT_EQ(j.AnchorBars().GetSBar().GetDiameter().toD(), 12.0);
    ASSERT_EQ(j.AnchorBars().GetColDist().toD(), 60.0);
    j.Check();
    const CResultInfo* r = nullptr;
    for (const CResultInfo& row : j.Results())
        if (row.m_strItem == CString("锚板厚度(mm)"))
            r = &row;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nKey1, j.AnchorPlate().GetRowKey());
    EXPECT_EQ(r->m_dValue, 8.0);
    EXPECT_DOUBLE_EQ(r->m_dLimit, 7.5);
}

// The lap by web: its near stiffener, 86 × 374, 6 thick as the secondary
// web, is the ply its bolts bear on. Three M20 (holes 22) at 70 laid about
// its middle put a hole at mid-height (0, ±70); V 185 kN, the bolts' lever
// e = 15 + 70/2 = 50 (GB 50017-2003 4.1.1, 4.1.2, 4.1.4, f 215, fv 125):
//   In = 6 × 374³/12 − 6 × 22 × (3 × 22²/12 + 2 × 70²) = 24 847 240;
//   σ = 185 000 × 50 × 187 / In = 69.615 (0.32379);
//   τ on the net section greatest at the middle hole's edge, y 11: S =
//   6 × (187² − 11²)/2 − 6 × 22 × 70 = 95 304, 185 000 × S / (In × 6) =
//   118.264, below the gross 1.5 × 185 000 / (374 × 6) = 123.663, which
//   is taken (0.98930); the reduced stress at the middle, σ 0: √3 ×
//   123.663 = 214.191 (0.90567).
// Before, no row cut the stiffener through its holes.
TEST_F(LinkTest, WebLapNearStiffenerIsCheckedThroughItsHoles)
{
    CLink_BB_HH_CJ_W j;
    j.WebBolts().Set(3, 1, 70.0, 70.0);
    j.PlateRect().SetLx(70.0);
    j.PlateRect().SetLy(230.0);
    j.Generate();
    // The pattern's centre, its first row the offset below the beam's top
    // and the next 70 lower, on the stiffener's middle.
    const CReal top = j.Beam().Line4().GetStPt().y;
    j.SetBoltDist(top - 70.0 - j.NearStiffener().GetInsPt(0).z);
    j.Generate();
    ASSERT_EQ(j.NearStiffener().GetLy().toD(), 374.0);
    ASSERT_EQ(j.NearStiffener().GetT().toD(), 6.0);
    ASSERT_EQ(j.Beam().Line4().GetStPt().y.toD(), top.toD());
    j.Force(LF_V) = 185e3;
    const std::string book = PinnedCheckBook(j);
    const int32_t key = j.NearStiffener().GetRowKey();
    struct Case {
        const char* item;
        double ratio;
    };
    for (const Case& c : {Case{"正应力比", 0.32379}, {"剪应力比", 0.98930}, {"折算应力比", 0.90567}}) {
        SCOPED_TRACE(c.item);
        const CResultInfo* r = PartRow(j, "加劲肋螺栓处净截面验算", c.item, key);
        ASSERT_NE(r, nullptr) << book;
        EXPECT_NEAR(r->m_dValue, c.ratio, 5e-5);
    }
}

// The lap by web at V 200 kN: its near stiffener's section at the weld
// fails in shear, 1.5 × 200 000 / (374 × 6) = 133.690 > 125 (1.06952,
// GB 50017-2003 4.1.2). The design thickens it to at least 1.5 × 200 000
// / (374 × 125) = 6.417 mm, and a layout after the design keeps that
// thickness (the element list stores it) on the stiffener and on the ply
// its bolts bear on; before, each layout set it back to the web's 6 mm.
TEST_F(LinkTest, WebLapDesignThickensItsNearStiffenerAndTheLayoutKeepsIt)
{
    CLink_BB_HH_CJ_W j;
    const CLinkBanRect& near = j.NearStiffener();
    ASSERT_EQ(near.GetT().toD(), 6.0);
    j.Force(LF_V) = 200e3;
    j.Check();
    const CResultInfo* tau = PartRow(j, "加劲肋焊缝处截面验算", "剪应力比", near.GetRowKey());
    ASSERT_NE(tau, nullptr);
    EXPECT_NEAR(tau->m_dValue, 1.06952, 5e-5);
    EXPECT_FALSE(tau->m_bPassed);

    j.AutoDesign();
    j.Generate();
    j.Check();
    EXPECT_GE(near.GetT().toD(), 6.417);
    EXPECT_EQ(j.PlateRect().GetT().toD(), near.GetT().toD());
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == near.GetRowKey()) {
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_dValue;
        }
}
