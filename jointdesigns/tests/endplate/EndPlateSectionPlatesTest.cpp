// The plates an end plate carries: the section plates that stand for the
// member's flanges take the flanges' thicknesses, and a stiffener of the
// plate the stock library cannot give is a failing row, as a listed plate
// of the joint is.
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_V.h"
#include "SecData.h"

// The sloped plate cuts the 8 mm flanges of the tapered beam at about 48°:
// the cuts are 10.79 and 10.61 long on the plate (the flanges' footprints,
// which the layout keeps), but the plates that stand for the flanges are the
// flanges' 8 mm, not a 12 mm stock plate picked for a length.
TEST_F(LinkTest, EndPlateSectionPlatesTakeTheFlangesThicknesses)
{
    CLink_BC_HH_SR_SS j;
    j.Generate();
    const CLinkBanEP& ep = j.EndPlate();
    ASSERT_EQ(j.Beam().Get(SEC_TF1).toD(), 8.0);
    ASSERT_EQ(j.Beam().Get(SEC_TF2).toD(), 8.0);
    EXPECT_GT(ep.GetFlange1T().toD(), 10.0);
    EXPECT_EQ(ep.SecBan1().GetT().toD(), 8.0);
    EXPECT_EQ(ep.SecBan3().GetT().toD(), 8.0);
    EXPECT_EQ(ep.SecBan2().GetT().toD(), j.Beam().Get(SEC_TW).toD());
    // The ribs of its extensions after the design: the beam web's 6 mm.
    EXPECT_EQ(j.UpperRib().GetT().toD(), j.Beam().Get(SEC_TW).toD());
}

// A stiffener of the end plate 45 mm thick, beyond the stock plates: the
// plate keeps a thinner stock plate, and the check says so in a failing row.
TEST_F(LinkTest, EndPlateStiffenerBeyondTheStockIsAFailingRow)
{
    CLink_BC_HH_SR_V j;
    CLinkBanEP& ep = j.EndPlate();
    int rib = -1;
    for (int i = 0; i < ep.GetPartNum() && rib < 0; ++i)
        if (ep.GetType(i) == CLinkBanEP::PART_RIB)
            rib = i;
    ASSERT_GE(rib, 0);
    CLinkBanRect probe;
    ASSERT_FALSE(probe.PickSBan(45.0, ep.GetMat()));
    ep.SetEleT(rib, 45.0);
    ep.SetFix(true);
    j.Generate();
    ASSERT_GT(ep.GetRibNum(), 0);
    EXPECT_LT(ep.Rib(0).GetT().toD(), 45.0);
    EXPECT_EQ(j.Check(), 0);
    const CResultInfo* row = RowOf(j, "钢板库中无此钢板");
    ASSERT_NE(row, nullptr) << FailedRows(j);
    EXPECT_EQ(row->m_dValue, 45.0);
    EXPECT_FALSE(row->m_bPassed);
}
