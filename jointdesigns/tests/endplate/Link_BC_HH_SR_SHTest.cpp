// The single-sided rigid column-top joint with a horizontal end plate.
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_SH.h"

TEST_F(LinkTest, NewSingleSidedHorizontalPlateJoint)
{
    CLink_BC_HH_SR_SH j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱顶端单边刚接端板横放"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    const CLEle* order[] = {&j.Beam(),
                            &j.EndPlate(),
                            &j.Column(),
                            &j.BeamRib(),
                            &j.ColumnRib(),
                            &j.DiagonalStiffener(),
                            &j.VerticalStiffener(),
                            &j.PanelWeb()};
    ASSERT_EQ(j.Eles().GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    // The stack top passes through the bottom flange's inner face at the
    // plates' outer edge; the column top lies 2T lower and the plates in
    // the two bands between.
    const double T = j.EndPlate().GetT().toD();
    const double yF = j.Beam().Line2().GetStPt().y.toD();
    EXPECT_NEAR(j.Column().Line1().GetStPt().y.toD(), yF - 2.0 * T, 1e-6);
    EXPECT_NEAR(j.Column().Line4().GetStPt().y.toD(), yF - 2.0 * T, 1e-6);
    EXPECT_NEAR(j.EndPlate().Line().GetStPt().y.toD(), yF - 1.5 * T, 1e-6);
    EXPECT_NEAR(j.MatePlate().Line().GetStPt().y.toD(), yF - 0.5 * T, 1e-6);
    // The plates' outer edge L2 beyond the column's near face (the tapered
    // column leans by 110 in 6000, which moves it by a hundredth).
    const double nearOut = j.Column().Line4().GetStPt().x.toD();
    EXPECT_NEAR(j.Beam().Line2().GetStPt().x.toD(), nearOut + j.EndPlate().GetL2().toD(), 0.01);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), j.Beam().Line2().GetStPt().x.toD(), 1e-6);
    EXPECT_EQ(j.VerticalStiffener().GetPtNum(), 4);
    EXPECT_EQ(j.PanelWeb().GetPtNum(), 4);
}

TEST_F(LinkTest, HorizontalPlateStackDropsATrailingBoltRow)
{
    CLink_BC_HH_SR_SH j;
    CLinkBanEP& ep = j.EndPlate();
    const int parts = ep.GetPartNum();
    ep.AddPart(CLinkBanEP::PART_BOLT, 80.0);
    j.Generate();
    EXPECT_EQ(ep.GetPartNum(), parts);
    EXPECT_EQ(j.MatePlate().GetPartNum(), parts);
}

TEST_F(LinkTest, HorizontalPlatePanelUsesTheBeamWeb)
{
    CLink_BC_HH_SR_SH j;
    j.DiagonalStiffener().SetExist(0);
    j.Generate();
    j.Check();
    const CResultInfo* panel = nullptr;
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString("节点域抗剪强度"))
            panel = &r;
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->m_strLimit, CString("不需验算"));
    j.EndPlate().SetL1(0.0);
    j.Generate();
    EXPECT_FALSE(j.BeamRib().IsExist());
    EXPECT_FALSE(j.ColumnRib().IsExist());
    EXPECT_FALSE(j.EndPlate().HasL1Ban());
}
