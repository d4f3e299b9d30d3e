// The rocking-column joint.
#include <cmath>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_WJ_DH.h"

TEST_F(LinkTest, NewRockingColumnJoint)
{
    CLink_BC_HH_WJ_DH j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱顶端双边弱铰端板摇摆柱"));
    EXPECT_EQ(j.Force(LF_M).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    const CLEle* order[] = {&j.Beam(),     &j.EndPlate(), &j.LeftBeam(),       &j.Column(),
                            &j.RightWeb(), &j.LeftWeb(),  &j.RightStiffener(), &j.LeftStiffener()};
    ASSERT_EQ(j.Eles().GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.GetSecondBeam(), &j.LeftBeam());
    EXPECT_EQ(j.GetSecond(), nullptr);
    EXPECT_EQ(j.RightWeb().GetPtNum(), 4);
    EXPECT_EQ(j.LeftWeb().GetPtNum(), 4);
    // The shear across the plate and the force along it (the tapered
    // default members tilt the plate slightly).
    CReal Vp, Np;
    j.PlateForces(Vp, Np);
    const double a = j.EndPlate().Line().GetAngle().toD();
    EXPECT_LT(std::fabs(a), 0.01);
    EXPECT_NEAR(Vp.toD(), 140219.0 * std::cos(a), 1e-6);
    EXPECT_NEAR(Np.toD(), -140219.0 * std::sin(a), 1e-6);
    j.Force(LF_N) = 5e4;
    j.PlateForces(Vp, Np);
    EXPECT_NEAR(Vp.toD(), 140219.0 * std::cos(a) + 5e4 * std::sin(a), 1e-6);
    EXPECT_NEAR(Np.toD(), 5e4 * std::cos(a) - 140219.0 * std::sin(a), 1e-6);
    EXPECT_FALSE(j.LeftStiffener().IsExist());
}

TEST_F(LinkTest, RockingJointWithEqualHorizontalBeamsMeetsAboveThePlateMiddle)
{
    CLink_BC_HH_WJ_DH j;
    const CLine right(0.0, 0.0, 6000.0, 0.0), left(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), &right);
    j.LeftBeam().SetSec(ISection(400, 200, 13, 13, 8), &left);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        j.Generate();
        // The top flanges lie on one line: they meet above the middle of
        // the plates' top, at the top flange's inner and outer faces.
        const CLinkBanEP& ep = j.EndPlate();
        const double mid = (ep.Line().GetStPt().x.toD() + ep.Line().GetEdPt().x.toD()) / 2.0 +
                           (ep.GetL2().toD() - ep.GetL1().toD()) / 2.0;
        EXPECT_NEAR(j.Beam().Line3().GetStPt().x.toD(), mid, 1e-6);
        EXPECT_NEAR(j.Beam().Line3().GetStPt().y.toD(), 200.0 - 13.0, 1e-6);
        EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), mid, 1e-6);
        EXPECT_NEAR(j.Beam().Line4().GetStPt().y.toD(), 200.0, 1e-6);
        EXPECT_NEAR(j.LeftBeam().Line1().GetStPt().x.toD(), mid, 1e-6);
    }
    // Beams of different depth: the lines run parallel apart, same rule.
    const CLine top1(0, 200, 100, 200), top2(0, 250, -100, 250), S(-100, 0, 300, 0);
    const CPt2D m = CLink_BC_HH_WJ_DH::Ridge(top1, top2, S);
    EXPECT_NEAR(m.x.toD(), 100.0, 1e-9);
    EXPECT_NEAR(m.y.toD(), 200.0, 1e-9);
}

TEST_F(LinkTest, RockingJointDesignsAPlateOfNoThickness)
{
    CLink_BC_HH_WJ_DH j;
    j.EndPlate().SetSBan(0.0, CPtr<CMatSteel>());
    const double before = j.EndPlate().GetT().toD();
    // Its default V pulls the bolts: the plate's 20 mm lips carry no bolts,
    // so the rows 40 from the 8 mm flanges are fields of a flush plate
    // (CECS 102:2002 7.2.9), e_f = 36, e_w = 46.5:
    // √(12·36·46.5·124e3/((46.5·198 + 4·36·82.5)·205)) = 24.00 mm; the
    // 25 mm stock plate leaves the 6 mm beam web no leg (1.5·√25 = 7.5, so
    // 8 at least; 1.2·6 = 7.2, so 7 at most), nor the left beam's: the
    // design says so.
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, "", "焊脚高度(mm)"));
    EXPECT_GT(j.EndPlate().GetT().toD(), before);
    EXPECT_FALSE(j.Check());
    EXPECT_EQ(FailedRows(j), "焊脚高度(mm)\n焊脚高度(mm)\n");
    EXPECT_EQ(j.EndPlate().GetT().toD(), 25.0);
}
