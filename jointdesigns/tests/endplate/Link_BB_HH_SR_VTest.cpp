// The rigid end-plate splice of two H beams.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "EndPlateOracle.h"
#include "LinkFamilyTestSupport.h"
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
    const CLEle* order[] = {&j.Beam(),     &j.EndPlate(),     &j.LeftBeam(),    &j.UpperRib(),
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

namespace {

// Reference joint B of the end-plate reviews: collinear beams 500×250×10×16
// of Q345, flush end plates 34 thick of Q345 (L1 = L2 = 0) with bolt rows
// 66, 156, 344 and 434 from the tension edge, two columns of friction M24
// 10.9 bolts (P 225 kN), for the moment and shear given.
void MakeJointB(CLink_BB_HH_SR_V& j, double M, double V)
{
    const CLine right(0.0, 0.0, 6000.0, 0.0), left(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetSec(ISection(500, 250, 16, 16, 10, 15), &right);
    j.LeftBeam().SetSec(ISection(500, 250, 16, 16, 10, 15), &left);
    CLinkBanEP& ep = j.EndPlate();
    ep.ClearParts();
    ep.AddPart(CLinkBanEP::PART_FLANGE, 8.0, 16.0);
    for (double d : {58.0, 90.0, 188.0, 90.0})
        ep.AddPart(CLinkBanEP::PART_BOLT, d);
    ep.AddPart(CLinkBanEP::PART_FLANGE, 58.0, 16.0);
    ep.SetL1(0.0);
    ep.SetL2(0.0);
    ep.SetExtraWidth(0.0);
    ep.SetSBan(34.0, SteelOf(15));
    ep.SetFix(true);
    ep.BoltGroup().Bolt() = M24Bolt();
    j.Force(LF_M) = M;
    j.Force(LF_V) = V;
    j.Force(LF_N) = 0.0;
    j.Generate();
}

} // namespace

TEST_F(LinkTest, NegativeMomentIsCheckedOnTheOtherEndOfJointB)
{
    // Eight bolts of one friction surface (0.9·0.50·225 kN) share V; the
    // outer row, 184 from the group's centre (rows ±184, ±94), takes the
    // largest tension against 0.8·225 kN.
    const double Nv = 0.9 * 0.5 * 225.0, Nt = 0.8 * 225.0;
    const double ratio = 100.0 / 8.0 / Nv + 140e3 * 184.0 / (4.0 * (184.0 * 184.0 + 94.0 * 94.0)) / Nt;
    EXPECT_NEAR(ratio, 0.9615, 5e-5);
    // The first row inside the flush plate's flange has its neighbour row 90
    // away: the class without stiffener, e_w = 250/4 - 10/2, f = 295 (34 mm
    // of Q345).
    const double ew = 57.5;
    const double tmin = std::sqrt(3.0 * ew * Nt * 1e3 / ((0.5 * 90.0 + ew) * 295.0));
    for (double M : {140e6, -140e6}) {
        SCOPED_TRACE(M);
        CLink_BB_HH_SR_V j;
        MakeJointB(j, M, 100e3);
        j.Check();
        const CResultInfo* bolt = RowAfter(j, "端板承载力验算");
        ASSERT_NE(bolt, nullptr);
        EXPECT_NEAR(bolt->m_dValue, ratio, 1e-4);
        EXPECT_TRUE(bolt->m_bPassed);
        const CResultInfo* plate = RowOf(j, "端板厚度(mm)");
        ASSERT_NE(plate, nullptr);
        EXPECT_NEAR(plate->m_dLimit, tmin, 1e-3);
        EXPECT_NE(RowOf(j, "构件腹板厚度(mm)"), nullptr);
    }
}

TEST_F(LinkTest, PlateThicknessLinesOfJointBComputeToTheirResult)
{
    // e_w = 57.5 is printed as used, so the line re-computes to its result.
    for (double M : {140e6, -140e6}) {
        SCOPED_TRACE(M);
        CLink_BB_HH_SR_V j;
        MakeJointB(j, M, 100e3);
        const qdtest::CTempFolder scratch("qd-link-");
        const std::string dir = scratch.Path();
        const std::string path = dir + "/book.txt";
        {
            std::ofstream f(path, std::ios::binary);
            f << Book([&](COutput& out) { j.WriteCalcBook(out); });
        }
        const std::string got = qdtest::RunTestScript("readers.py", "arith " + path + " min");
        EXPECT_TRUE(sectest::Has(got, "OK ")) << got;
        EXPECT_TRUE(sectest::Has(got, "=[3×57.5×")) << got;
        EXPECT_TRUE(sectest::Has(got, " bad 0\n")) << got;
    }
}
