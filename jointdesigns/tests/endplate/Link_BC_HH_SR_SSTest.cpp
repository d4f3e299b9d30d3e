// The single-sided column-top joint with a sloped end plate.
#include <cmath>
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_SS.h"

namespace {

// A prismatic column running down and a level beam towards s.
void Level(CLink_BC_HH_SR_SS& j, int s)
{
    const CLine column(0.0, 0.0, 0.0, -6000.0), beam(0.0, 0.0, 6000.0 * s, 0.0);
    j.Column().SetSec(ISection(500, 200, 14, 14, 8), &column);
    j.Beam().SetSec(ISection(400, 200, 12, 12, 8), &beam);
}

double Cross(const CLine& a, const CLine& b)
{
    const double ax = (a.GetEdPt().x - a.GetStPt().x).toD(), ay = (a.GetEdPt().y - a.GetStPt().y).toD();
    const double bx = (b.GetEdPt().x - b.GetStPt().x).toD(), by = (b.GetEdPt().y - b.GetStPt().y).toD();
    return (ax * by - ay * bx) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

} // namespace

TEST_F(LinkTest, NewSlopedPlateJoint)
{
    CLink_BC_HH_SR_SS j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱顶端单边刚接端板斜放"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    // The first design sizes the plate but cannot thicken the 6 mm panel:
    // (484 + 484)/90 = 10.76 (GB 50017-2003 7.4.2-2).
    EXPECT_EQ(j.GetMessage(), CString(CLinkBase::kCheckFailure) + "节点域腹板厚度(mm)（计算值6，最小限值10.76）");
    const CLEle* order[] = {
        &j.Beam(),     &j.EndPlate(), &j.Column(),       &j.ColumnStiffener(), &j.VerticalStiffener(),
        &j.UpperRib(), &j.LowerRib(), &j.FarColumnRib(), &j.NearColumnRib()};
    ASSERT_EQ(j.Eles().GetSize(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    // Both plates lie along the knee's diagonal, the end plate a plate
    // thickness nearer the beam, each running from the top flange's end
    // down to the bottom flange's.
    const CLine& e = j.EndPlate().Line();
    const CLine& m = j.MatePlate().Line();
    EXPECT_NEAR(Cross(e, m), 0.0, 1e-9);
    EXPECT_GT(e.GetStPt().y.toD(), e.GetEdPt().y.toD());
    EXPECT_LT(e.GetStPt().x.toD(), e.GetEdPt().x.toD());
    const double t = j.EndPlate().GetT().toD();
    const CLine d(j.MatePlate().Line().GetStPt(), j.EndPlate().Line().GetStPt());
    EXPECT_NEAR(std::fabs(Cross(e, d)) * d.GetLength().toD(), t, 1e-6);
    // The beam's and the column's cuts are 2T apart.
    const CLine beamCut(j.Beam().Line2().GetStPt(), j.Beam().Line3().GetStPt());
    EXPECT_NEAR(Cross(e, beamCut), 0.0, 1e-9);
    // Generate rebuilds the same joint.
    const CLine before = e;
    const CPt2D corner = j.ColumnStiffener().Pt(0);
    j.Generate();
    EXPECT_EQ(j.EndPlate().Line().GetStPt(), before.GetStPt());
    EXPECT_EQ(j.EndPlate().Line().GetEdPt(), before.GetEdPt());
    EXPECT_EQ(j.ColumnStiffener().Pt(0), corner);
    // The design's layout would keep two rows 405 apart across the neutral
    // axis, more than min(16 d0, 24 t) = 352: it adds one between them, and
    // the default joint passes every row but the panel's web thickness
    // (CECS 102:2002 7.2.10: τ = 1e8/((500 − 8)·(500 − 8)·6) = 68.85 ≤ fv
    // 125, but GB 50017-2003 7.4.2-2: 6 < (484 + 484)/90 = 10.76) and the
    // leg of the beam web's weld on the 30 mm plate (8.2.7: 1.5·√30 = 8.2,
    // so 9, where the 6 mm web allows 1.2·6 = 7.2, so 7).
    j.Check();
    EXPECT_EQ(FailedRows(j), "节点域腹板厚度(mm)\n焊脚高度(mm)\n");
    const CResultInfo* tau = RowOf(j, "节点域抗剪强度");
    ASSERT_NE(tau, nullptr);
    EXPECT_NEAR(tau->m_dValue, 1e8 / (492.0 * 492.0 * 6.0), 0.005);
    EXPECT_NEAR(tau->m_dLimit, 125.0, 1e-9);
}

// A beam towards -x gives the mirror image of the one towards +x.
TEST_F(LinkTest, SlopedPlateJointMirrorsWithTheBeam)
{
    std::unique_ptr<CLink_BC_HH_SR_SS> joints[2] = {std::make_unique<CLink_BC_HH_SR_SS>(),
                                                    std::make_unique<CLink_BC_HH_SR_SS>()};
    Level(*joints[0], 1);
    Level(*joints[1], -1);
    for (auto& j : joints)
        j->Generate();
    CLink_BC_HH_SR_SS& r = *joints[0];
    CLink_BC_HH_SR_SS& l = *joints[1];
    for (auto [a, b] : {std::make_pair(&r.VerticalStiffener(), &l.VerticalStiffener()),
                        std::make_pair(&r.ColumnStiffener(), &l.ColumnStiffener())}) {
        ASSERT_EQ(a->GetPtNum(), 4);
        ASSERT_EQ(b->GetPtNum(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(a->Pt(i).x.toD(), -b->Pt(i).x.toD(), 1e-6) << i;
            EXPECT_NEAR(a->Pt(i).y.toD(), b->Pt(i).y.toD(), 1e-6) << i;
        }
    }
    // The stiffeners stay between their member's inner faces: the column
    // stiffener spans the column web's clear depth under the cut's lower
    // corner, the vertical one stands beside it in the beam.
    const CLinkBanSec& cs = r.ColumnStiffener();
    EXPECT_NEAR(cs.Pt(0).x.toD(), 250.0 - 14.0, 1e-6);
    EXPECT_NEAR(cs.Pt(1).x.toD(), -250.0 + 14.0, 1e-6);
    EXPECT_NEAR((cs.Pt(0).y - cs.Pt(3).y).toD(), cs.GetSBan() ? cs.GetSBan()->GetT().toD() : 0.0, 1e-6);
    const CLinkBanSec& vs = r.VerticalStiffener();
    EXPECT_NEAR(vs.Pt(0).y.toD(), -200.0 + 12.0, 1e-6);
    EXPECT_NEAR(vs.Pt(3).y.toD(), 200.0 - 12.0, 1e-6);
    EXPECT_GT(vs.Pt(1).x.toD(), vs.Pt(0).x.toD());
    for (auto& j : joints) {
        EXPECT_NEAR(j->EndPlate().GetL1().toD(), j->MatePlate().GetL1().toD(), 1e-9);
        j->Check();
        // The column stiffener keeps the 8 mm the default joint's design
        // gave it, thinner than this beam's 12 mm flange it continues; its
        // stress passes (F = 100e6/388 = 257.7 kN, the web takes 8 × (12 +
        // 2tp + 70) × 215 ≥ 196 kN at tp ≥ 16). So does the vertical
        // stiffener's 8 mm, thinner than the column's 14 mm flange it
        // continues into the beam. The upper rib keeps its 6 mm, thinner
        // than this beam's 8 mm web it continues.
        EXPECT_EQ(FailedRows(*j), "节点域腹板厚度(mm)\n柱加劲肋厚度(mm)\n竖向加劲肋厚度(mm)\n端板加劲肋厚度(mm)\n");
        EXPECT_EQ(j->ColumnStiffener().GetT().toD(), 8.0);
    }
}

TEST_F(LinkTest, SlopedPlateJointKeepsItsBoltRowsAndRibsFollowTheProjections)
{
    CLink_BC_HH_SR_SS j;
    CLinkBanEP& ep = j.EndPlate();
    const int parts = ep.GetPartNum();
    ep.AddPart(CLinkBanEP::PART_BOLT, 80.0);
    if (ep.GetType(0) == 0)
        ep.InsertPart(0, CLinkBanEP::PART_BOLT, 50.0);
    ep.SetL1(60.0);
    ep.SetL2(70.0);
    j.Generate();
    EXPECT_GE(ep.GetPartNum(), parts + 1);
    EXPECT_EQ(j.MatePlate().GetPartNum(), ep.GetPartNum());
    for (const CLinkBan* r : {&j.UpperRib(), &j.LowerRib(), &j.FarColumnRib(), &j.NearColumnRib()})
        EXPECT_TRUE(r->IsExist());
    EXPECT_TRUE(ep.HasL1Ban());
    EXPECT_TRUE(ep.HasL2Ban());
    EXPECT_EQ(j.LowerRib().GetT(), j.UpperRib().GetT());
    ep.SetL1(0.0);
    j.Generate();
    EXPECT_FALSE(j.UpperRib().IsExist());
    EXPECT_FALSE(j.FarColumnRib().IsExist());
    EXPECT_FALSE(ep.HasL1Ban());
    EXPECT_TRUE(j.LowerRib().IsExist());
    ep.SetL2(0.0);
    j.Generate();
    EXPECT_FALSE(j.LowerRib().IsExist());
    EXPECT_FALSE(j.NearColumnRib().IsExist());
    EXPECT_FALSE(ep.HasL2Ban());
    for (const CLinkBan* r : {&j.UpperRib(), &j.LowerRib(), &j.FarColumnRib(), &j.NearColumnRib()})
        EXPECT_GE(r->GetPtNum(), 3);
}
