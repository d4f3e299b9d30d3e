// The hybrid beam splice: a fresh joint, the left beam following the right
// one's section, the splice plates and the bolt patterns each centred on its
// plate half, the flange welds per flange, the record.
#include "LinkTestSupport.h"
#include "Link_BB_HH_SR_C.h"

TEST_F(LinkTest, HybridSpliceNewJoint)
{
    CLink_BB_HH_SR_C j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁混合刚接拼接"));
    EXPECT_EQ(j.GetArmLength().toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140129.0);
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    EXPECT_EQ(j.GetColumnName(), CString("左边梁"));
    ASSERT_EQ(j.Eles().GetSize(), 8);
    EXPECT_EQ(j.Eles()[7], &j.LeftBeam());
    j.Beam().SetSec(ISection(500, 220, 16, 12, 10), nullptr);
    j.Generate();
    EXPECT_EQ(j.LeftBeam().Get(SEC_H).toD(), 500.0);
    EXPECT_EQ(j.FlangeButtTop().GetH().toD(), 16.0);
    EXPECT_EQ(j.FlangeButtBottom().GetH().toD(), 12.0);
    j.Force(LF_N) = 30e3;
    ExpectKeyRoundTrip("Link.BB.HH.SR.C", j);
}

TEST_F(LinkTest, HybridSpliceBoltPatternsOnTheirPlateHalves)
{
    CLink_BB_HH_SR_C j;
    j.WebPlateRect().SetLx(100.0);
    j.WeldEnd45().m_E0 = 5.0;
    j.Generate();
    ASSERT_EQ(j.WebPlate().GetPtNum(), 4);
    EXPECT_EQ((j.WebPlate().Pt(1).x - j.WebPlate().Pt(0).x).toD(), 205.0);
    EXPECT_EQ(j.WebPlateRect().GetInsPt(0).x.toD(), 52.5);
    // Each pattern at its half's centre: the nearest column stands as far
    // from the beam end as the group's checked edge distance says.
    EXPECT_EQ(j.WebBolts().GetInsPt(0).x.toD(), -52.5);
    EXPECT_EQ(j.WebBolts().GetInsPt(1).x.toD(), 52.5);
    const CBoltGroupRect& b = j.WebBolts();
    const double nearest = 52.5 - 0.5 * (b.GetColNum() - 1) * b.GetColDist().toD();
    EXPECT_NEAR(nearest - 2.5, b.GetColEdge().toD(), 1e-9);
    EXPECT_EQ(j.WebPlate().GetInsPt(0).y, CReal(0.0) - j.WebPlate().GetInsPt(1).y);
}
