// The rigid lap by one connecting plate: a fresh joint and its record with
// the clearances, the plate and bolt positions from the plate width, the
// stack of plates under a deeper main beam, the flange welds at the thinner
// of flange and the plate met, and the bolts in single shear through the one
// plate.
#include <cmath>

#include "HybridTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BB_HH_CR_P.h"

TEST_F(LinkTest, LapByPlateNewJointAndRecord)
{
    CLink_BB_HH_CR_P j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁连接板刚接搭接"));
    EXPECT_EQ(j.GetC1().toD(), 10.0);
    EXPECT_EQ(j.GetArmLength().toD(), 0.0);
    EXPECT_EQ(j.GetColumnName(), CString("被搭接梁"));
    ASSERT_EQ(j.Eles().GetSize(), 13);
    EXPECT_EQ(j.Eles()[7], &j.MainBeam());
    EXPECT_EQ(j.Eles()[12], &j.Horizontal());
    EXPECT_EQ(j.WebBolts().GetInsPtNum(), 2);
    j.SetC1(20.0);
    j.Generate();
    ExpectKeyRoundTrip("Link.BB.HH.CR.P", j);
    CLink_BB_HH_CR_P other;
    other.CopyFrom(j);
    other.SetC2(15.0);
    EXPECT_FALSE(other.Comp(j));
}

TEST_F(LinkTest, LapByPlateGeometry)
{
    CLink_BB_HH_CR_P j;
    j.SetColumnFlag(1);
    j.MainBeam().SetSec(ISection(400, 200, 12, 12, 8), nullptr);
    j.Beam().SetSec(ISection(300, 150, 10, 10, 6), nullptr);
    j.WebPlateRect().SetLx(86.0);
    j.WeldEnd43().m_E0 = 15.0;
    j.Generate();
    EXPECT_EQ(j.GetPlateOffset().toD(), 86.0);
    // 2·86 + 10 + 15 = 197 wide, centred at 102.5; patterns at 47 and 158.
    EXPECT_EQ((j.WebPlate().Pt(1).x - j.WebPlate().Pt(0).x).toD(), 197.0);
    EXPECT_EQ(j.WebPlate().GetInsPt(0).x.toD(), 102.5);
    EXPECT_EQ(j.WebBolts().GetInsPt(0).x.toD(), 47.0);
    EXPECT_EQ(j.WebBolts().GetInsPt(1).x.toD(), 158.0);
    // The deeper main beam: axis at 50, upper stiffeners 278 high, the
    // horizontal plate 10 thick at −95, lower stiffeners 88 high at −144.
    EXPECT_NEAR(j.Beam().Line().GetStPt().y.toD(), 50.0, 1e-9);
    EXPECT_EQ(j.NearUpper().GetLy().toD(), 278.0);
    EXPECT_NEAR(j.NearUpper().GetInsPt(0).z.toD(), 49.0, 1e-9);
    EXPECT_EQ(j.Horizontal().IsExist(), 1);
    EXPECT_EQ(j.Horizontal().GetT().toD(), 10.0);
    EXPECT_NEAR(j.Horizontal().GetInsPt(1).z.toD(), -95.0, 1e-9);
    EXPECT_NEAR(j.Horizontal().GetInsPt(1).x.toD(), 52.0, 1e-9);
    EXPECT_EQ(j.NearLower().GetLy().toD(), 88.0);
    EXPECT_NEAR(j.NearLower().GetInsPt(0).z.toD(), -144.0, 1e-9);

    // Equal depths: no horizontal plate or lower stiffeners.
    j.Beam().SetSec(ISection(400, 150, 10, 10, 6), nullptr);
    j.Generate();
    EXPECT_EQ(j.Horizontal().IsExist(), 0);
    EXPECT_EQ(j.FarLower().IsExist(), 0);
}

TEST_F(LinkTest, LapByPlateFlangeWeldsAtTheThinnerPlate)
{
    CLink_BB_HH_CR_P j;
    j.SetColumnFlag(1);
    // Deeper main beam: the bottom weld meets the horizontal plate (Tf2_S).
    j.MainBeam().SetSec(ISection(400, 200, 12, 8, 8), nullptr);
    j.Beam().SetSec(ISection(300, 150, 14, 10, 6), nullptr);
    j.Generate();
    EXPECT_EQ(j.FlangeButtTop().GetH().toD(), 12.0);
    EXPECT_EQ(j.FlangeButtBottom().GetH().toD(), 10.0);
    // Equal depths: the bottom weld meets the main beam's thinner bottom
    // flange, never the top flange's thickness.
    j.Beam().SetSec(ISection(400, 150, 14, 10, 6), nullptr);
    j.Generate();
    EXPECT_EQ(j.FlangeButtTop().GetH().toD(), 12.0);
    EXPECT_EQ(j.FlangeButtBottom().GetH().toD(), 8.0);
}

TEST_F(LinkTest, LapByPlateBoltsInSingleShear)
{
    CLink_BB_HH_CR_P j;
    j.SetColumnFlag(1);
    j.MainBeam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.WebBolts().Bolt() = BoltOf(4, 20, 5);
    j.WebBolts().Bolt().GetDBolt()->SetP(155000.0);
    j.WebBolts().Set(4, 2, 70.0, 70.0);
    j.WebPlateRect().SetLx(140.0);
    j.WebPlateRect().SetLy(300.0);
    j.Generate();
    EXPECT_EQ(j.WebBolts().GetLinkBanNum(), 2);
    j.Force(LF_M) = 150e6;
    j.Force(LF_V) = 200e3;
    j.Check();
    // Method 0: V to the bolts at e = 15 + 140/2 = 85 from the flange tips,
    // T = 17 000 kN·mm, Σr² = 8·35² + 4·35² + 4·105² = 58 800; the corner
    // bolt (35, 105): 25 + 10.119 down, 30.357 across, 46.42 kN against
    // one friction plane 0.9·1·0.45·155 = 62.775.
    const CResultInfo* bolt = FindHybridRow(j, static_cast<int>(j.WebBolts().GetID()), "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    const double T = 200.0 * 85.0;
    EXPECT_NEAR(bolt->m_dValue, std::hypot(25.0 + T * 35.0 / 58800.0, T * 105.0 / 58800.0) / (0.9 * 0.45 * 155.0),
                1e-4);
}
