// The rigid end-plate splice of two H beams.
#include <cmath>

#include "LinkTestSupport.h"
#include "Link_BB_HH_SR_V.h"

namespace {

double DistToLine(const CPt2D& p, const CPt2D& a, const CPt2D& b)
{
    const double dx = (b.x - a.x).toD(), dy = (b.y - a.y).toD();
    return std::fabs(dx * (p.y - a.y).toD() - dy * (p.x - a.x).toD()) / std::hypot(dx, dy);
}

} // namespace

TEST_F(LinkTest, NewEndPlateSplice)
{
    CLink_BB_HH_SR_V j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁端板刚接拼接"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    const CLEle* order[] = {&j.Beam(),    &j.EndPlate(),    &j.LeftBeam(),    &j.UpperRib(),
                            &j.LowerRib(), &j.LeftUpperRib(), &j.LeftLowerRib()};
    ASSERT_EQ(j.Eles().GetSize(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.GetColumnName(), CString("左边梁："));
    // The ridge of 1 in 10: the miter is vertical through the origin and
    // each beam ends T beside it.
    const double T = j.EndPlate().GetT().toD();
    EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), T, 1e-6);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), T, 1e-6);
    EXPECT_NEAR(j.LeftBeam().Line1().GetStPt().x.toD(), -T, 1e-6);
    EXPECT_NEAR(j.EndPlate().Line().GetStPt().x.toD(), T / 2.0, 1e-6);
    EXPECT_NEAR(j.MatePlate().Line().GetStPt().x.toD(), -T / 2.0, 1e-6);
    // At the top corners the plate and the falling flange meet at 95.7°:
    // parallelograms; at the bottom corners at 84.3°: triangles.
    EXPECT_EQ(j.UpperRib().GetPtNum(), 4);
    EXPECT_EQ(j.LeftUpperRib().GetPtNum(), 4);
    EXPECT_EQ(j.LowerRib().GetPtNum(), 3);
    EXPECT_EQ(j.LeftLowerRib().GetPtNum(), 3);
    // Only the end plate's rows, no panel zone.
    j.Check();
    for (const CResultInfo& r : j.Results())
        EXPECT_EQ(r.m_strItem.str().find("节点域"), std::string::npos);
}

TEST_F(LinkTest, SpliceOfCollinearBeamsStaysInPlace)
{
    CLink_BB_HH_SR_V j;
    const CLine right(0.0, 0.0, 6000.0, 0.0), left(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&right);
    j.LeftBeam().SetLine(&left);
    const double T = j.EndPlate().GetT().toD();
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        j.Generate();
        // The miter runs across the full depth at the axis start.
        EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), T, 1e-6);
        EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), T, 1e-6);
        EXPECT_NEAR(j.LeftBeam().Line4().GetStPt().x.toD(), -T, 1e-6);
        EXPECT_NEAR(j.EndPlate().Line().GetLength().toD(), j.Beam().Get(SEC_H).toD(), 1e-6);
    }
    const CPt2D p = CLink_BB_HH_SR_V::SplicePoint(j.Beam().Line4(), j.LeftBeam().Line1(), j.Beam());
    EXPECT_NEAR(p.x.toD(), 0.0, 1e-9);
    EXPECT_NEAR(p.y.toD(), j.Beam().Get(SEC_H).toD() / 2.0, 1e-9);
}

TEST_F(LinkTest, SpliceOfBeamsOfDifferentDepth)
{
    CLink_BB_HH_SR_V j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.LeftBeam().SetSec(ISection(500, 200, 13, 13, 8), nullptr);
    const CLine right(0.0, 0.0, 6000.0, -600.0), left(0.0, 0.0, -6000.0, -600.0);
    j.Beam().SetLine(&right);
    j.LeftBeam().SetLine(&left);
    j.Generate();
    // Both beams end T from the same (leaning) miter.
    const double T = j.EndPlate().GetT().toD();
    const CPt2D PT = LinkSecCross(CLine(0, 200, 6000, -400), CLine(0, 250, -6000, -350));
    const CPt2D PB = LinkSecCross(CLine(0, -200, 6000, -800), CLine(0, -250, -6000, -850));
    EXPECT_GT(std::fabs((PT.x - PB.x).toD()), 1.0);
    for (const CLine* l : {&j.Beam().Line1(), &j.Beam().Line4(), &j.LeftBeam().Line1(), &j.LeftBeam().Line4()})
        EXPECT_NEAR(DistToLine(l->GetStPt(), PT, PB), T, 1e-6);
}
