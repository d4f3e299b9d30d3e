// The rigid end-plate joint on the H-column flange: its elements and record,
// the geometry from the column face, the checks against the closed forms of
// the oracle joint, the automatic design and the thickness loop, the book
// and the drawings read back by independent readers.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "LinkBeamSecILinkBanEP.h"
#include "LinkTestSupport.h"
#include "EndPlateOracle.h"
#include "Link_BC_HH_SR_V.h"
#include "Output.h"

namespace {

const CResultInfo* FindRow(const CResultInfos& rows, const char* part)
{
    for (const CResultInfo& r : rows)
        if (r.m_strItem.str().find(part) != std::string::npos)
            return &r;
    return nullptr;
}

double Start(const CLine& l, bool x)
{
    return x ? l.GetStPt().x.toD() : l.GetStPt().y.toD();
}

} // namespace

TEST_F(LinkTest, NewRigidEndPlateJoint)
{
    CLink_BC_HH_SR_V j;
    EXPECT_EQ(j.GetType(), CString("Link.BC.HH.SR.V"));
    EXPECT_EQ(j.GetDesc(), CString("梁H形柱强刚端板连接"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    const CLEle* order[] = {&j.Beam(), &j.EndPlate(), &j.UpperColumn(), &j.LowerColumn(),
                            &j.Stiffeners(), &j.TopRib(), &j.BottomRib()};
    ASSERT_EQ(j.Eles().GetSize(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
        EXPECT_EQ(j.Eles()[i]->GetID(), i + 1);
    }
    EXPECT_EQ(j.GetColumn(), &j.LowerColumn());
    EXPECT_EQ(j.GetSecond(), &j.UpperColumn());
    EXPECT_EQ(j.GetColumnName(), CString("柱"));
    EXPECT_EQ(j.Stiffeners().GetInsPtNum(), 4);
    // The columns took the beam's section.
    EXPECT_EQ(j.LowerColumn().Get(SEC_H).toD(), j.Beam().Get(SEC_H).toD());
    EXPECT_GT(j.EndPlate().GetT().toD(), 0.0);
    j.CheckGeneral();
    EXPECT_TRUE(j.Results().empty());
}

TEST_F(LinkTest, GeometryFromTheColumnFace)
{
    for (int s : {1, -1}) {
        SCOPED_TRACE(s);
        CLink_BC_HH_SR_V j;
        const CLine axis(0.0, 0.0, 6000.0 * s, 0.0);
        j.Beam().SetLine(&axis);
        MakeOracle(j, 20.0);
        // The near flange's inner face at 200 - 13 = 187 on the beam's side.
        const double face = s * 187.0;
        for (const CLine* l : {&j.Beam().Line1(), &j.Beam().Line2(), &j.Beam().Line3(), &j.Beam().Line4()})
            EXPECT_NEAR(Start(*l, true), face + s * 40.0, 1e-6);
        EXPECT_NEAR(j.EndPlate().Line().GetStPt().x.toD(), face + s * 30.0, 1e-6);
        EXPECT_NEAR(j.MatePlate().Line().GetStPt().x.toD(), face + s * 10.0, 1e-6);
        // The plate's core runs across the beam's depth.
        EXPECT_NEAR(j.EndPlate().Line().GetLength().toD(), 400.0, 1e-6);
        EXPECT_NEAR(j.EndPlate().GetLy().toD(), 600.0, 1e-6);
        // The mating plate stands for the column flange: same size, not listed.
        EXPECT_NEAR(j.MatePlate().GetLy().toD(), 600.0, 1e-6);
        EXPECT_FALSE(j.Eles().IsAlreadyExist(&j.MatePlate()));
        // Stiffeners at y = ±(200 - 10/2) and h = 387 apart.
        const double G = j.Stiffeners().GetT().toD();
        EXPECT_NEAR(j.Stiffeners().GetInsPt(0).y.toD(), 200.0 - G / 2.0, 1e-9);
        EXPECT_NEAR(j.Stiffeners().GetInsPt(1).y.toD(), -(200.0 - G / 2.0), 1e-9);
        EXPECT_NEAR(j.Stiffeners().GetInsPt(2).z.toD(), 387.0, 1e-6);
        // The stiffener spans the column's depth between the faces.
        ASSERT_EQ(j.Stiffeners().GetPtNum(), 4);
        EXPECT_NEAR(j.Stiffeners().Pt(0).x.toD(), face, 1e-6);
        EXPECT_NEAR(j.Stiffeners().Pt(1).x.toD(), -face, 1e-6);
        EXPECT_NEAR(j.Stiffeners().Pt(2).y.toD() - j.Stiffeners().Pt(1).y.toD(), G, 1e-6);
        // Ribs: triangles of legs 100 on the two extensions.
        EXPECT_TRUE(j.TopRib().IsExist());
        EXPECT_TRUE(j.BottomRib().IsExist());
        ASSERT_EQ(j.TopRib().GetPtNum(), 3);
        EXPECT_NEAR(j.TopRib().Pt(1).y.toD() - j.TopRib().Pt(0).y.toD(), 100.0, 1e-6);
        EXPECT_NEAR(j.TopRib().Pt(2).x.toD() - j.TopRib().Pt(0).x.toD(), s * 100.0, 1e-6);
        EXPECT_NEAR(j.BottomRib().Pt(1).y.toD() - j.BottomRib().Pt(0).y.toD(), -100.0, 1e-6);
        EXPECT_EQ(j.BottomRib().GetT().toD(), j.TopRib().GetT().toD());
        // Generating again changes nothing.
        const CLine before = j.Beam().Line4();
        j.Generate();
        EXPECT_NEAR(Start(j.Beam().Line4(), true), Start(before, true), 1e-9);
    }
}

TEST_F(LinkTest, RibsOnlyOnExtensionsThatCarryAPart)
{
    CLink_BC_HH_SR_V j;
    MakeOracle(j, 20.0);
    j.EndPlate().SetL1(0.0);
    j.Generate();
    EXPECT_FALSE(j.TopRib().IsExist());
    EXPECT_TRUE(j.BottomRib().IsExist());
    EXPECT_FALSE(j.EndPlate().HasL1Ban());
}

TEST_F(LinkTest, RibOutlineTriangleOrParallelogram)
{
    CLinkBan rib;
    // A right angle: the triangle.
    CLinkBeamSecILinkBanEP::RibOutline(rib, CLine(0, 200, 1000, 200), CLine(0, -200, 0, 200), 100.0);
    ASSERT_EQ(rib.GetPtNum(), 3);
    EXPECT_EQ(rib.Pt(0), CPt2D(0.0, 200.0));
    EXPECT_EQ(rib.Pt(1), CPt2D(0.0, 300.0));
    EXPECT_EQ(rib.Pt(2), CPt2D(100.0, 200.0));
    // An obtuse angle: the parallelogram with C = B + D - A.
    CLinkBeamSecILinkBanEP::RibOutline(rib, CLine(0, 200, 1000, 200), CLine(100, -200, 0, 200), 100.0);
    ASSERT_EQ(rib.GetPtNum(), 4);
    const CPt2D A = rib.Pt(0), B = rib.Pt(1), C = rib.Pt(2), D = rib.Pt(3);
    EXPECT_NEAR(C.x.toD(), (B.x + D.x - A.x).toD(), 1e-9);
    EXPECT_NEAR(C.y.toD(), (B.y + D.y - A.y).toD(), 1e-9);
    EXPECT_NEAR(std::hypot((B.x - A.x).toD(), (B.y - A.y).toD()), 100.0, 1e-9);
}

TEST_F(LinkTest, OracleChecksOfTheRigidJoint)
{
    struct SCase {
        double M;
        double ratio, tau;
        bool bolts, panel;
    } cases[] = {{120e6, 12.5 / 62.78 + 92.29 / 124.0, 120e6 / (387.0 * 387.0 * 8.0), true, true},
                 {150e6, 12.5 / 62.78 + 150e6 * 250.0 / 325076.0 / 124000.0, 150e6 / (387.0 * 387.0 * 8.0), false,
                  false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.M);
        CLink_BC_HH_SR_V j;
        MakeOracle(j, 22.0);
        j.Force(LF_M) = c.M;
        j.Force(LF_V) = 100e3;
        const int rc = j.Check();
        const CResultInfo* bolt = FindRow(j.Results(), "拉剪");
        ASSERT_NE(bolt, nullptr);
        EXPECT_NEAR(bolt->m_dValue, c.ratio, 0.002);
        EXPECT_EQ(bolt->m_bPassed, c.bolts);
        const CResultInfo* panel = FindRow(j.Results(), "节点域抗剪强度");
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->m_dValue, c.tau, 0.01);
        EXPECT_EQ(panel->m_bPassed, c.panel);
        EXPECT_EQ(rc, c.bolts && c.panel ? 1 : 0);
        EXPECT_EQ(j.IsAllPassed(), rc == 1);
    }
    EXPECT_NEAR(12.5 / 62.78 + 92.29 / 124.0, 0.943, 0.0005);
    EXPECT_NEAR(120e6 / (387.0 * 387.0 * 8.0), 100.15, 0.005);
}

TEST_F(LinkTest, OracleEndPlateThickness)
{
    // Two-edge class with e_f = 50, e_w = 46, f = 205: t_min = 21.07 mm.
    const double tmin = std::sqrt(6.0 * 50.0 * 46.0 * 124000.0 / ((46.0 * 200.0 + 2.0 * 50.0 * 96.0) * 205.0));
    EXPECT_NEAR(tmin, 21.07, 0.005);
    // The plate takes its flanges as library plates of 14 mm (e_f 49.5):
    // 21.05 mm.
    for (double t : {20.0, 22.0}) {
        CLink_BC_HH_SR_V j;
        MakeOracle(j, t);
        j.Force(LF_M) = 120e6;
        j.Force(LF_V) = 100e3;
        j.Check();
        const CResultInfo* row = FindRow(j.Results(), "端板厚度");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dLimit, tmin, 0.03);
        EXPECT_EQ(row->m_bPassed, t > tmin) << t;
    }
}

TEST_F(LinkTest, AutomaticDesignAndItsRollback)
{
    CLink_BC_HH_SR_V j;
    MakeOracle(j, 20.0);
    j.Force(LF_M) = 120e6;
    j.Force(LF_V) = 100e3;
    ASSERT_TRUE(j.AutoDesignWithBackup());
    EXPECT_TRUE(j.IsAllPassed());
    EXPECT_TRUE(j.GetMessage().IsEmpty());
    EXPECT_EQ(j.TopRib().GetT().toD(), 8.0);

    // A moment no plate can carry: false, the message, the joint as before.
    CLink_BC_HH_SR_V k;
    MakeOracle(k, 20.0);
    k.Force(LF_M) = 5e9;
    k.Generate();
    std::unique_ptr<CObj> before(k.Clone());
    EXPECT_FALSE(k.AutoDesignWithBackup());
    EXPECT_EQ(k.GetMessage(), CString(CLink_BC_HH_SR_V::kDesignFailure));
    EXPECT_TRUE(k.Comp(*before));
}

namespace {

// A joint whose design pass keeps changing the plate thickness, or never
// changes it.
class CLoopJoint : public CLink_BC_HH_SR_V {
public:
    bool Run(bool oscillate)
    {
        passes = 0;
        return ThicknessLoop({&EndPlate()},
                             [&] {
                                 ++passes;
                                 if (oscillate)
                                     EndPlate().SetSBan(passes % 2 ? 20.0 : 22.0, SteelOf(14));
                                 return true;
                             },
                             kDesignFailure);
    }
    int passes = 0;
};

} // namespace

TEST_F(LinkTest, ThicknessLoopIsBoundedAndAlwaysRunsItsFirstPass)
{
    CLoopJoint j;
    EXPECT_FALSE(j.Run(true));
    EXPECT_EQ(j.passes, CLinkBeamSecILinkBanEP::kMaxThicknessPasses);
    EXPECT_EQ(j.GetMessage(), CString(CLink_BC_HH_SR_V::kDesignFailure));

    // A plate without thickness is still designed.
    CLoopJoint k;
    k.EndPlate().SetSBan(0.0, SteelOf(14));
    EXPECT_TRUE(k.Run(false));
    EXPECT_EQ(k.passes, 1);
}

TEST_F(LinkTest, RigidJointRoundTripAndCopies)
{
    CLink_BC_HH_SR_V j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.EndPlate().SetL2(80.0);
    j.Generate();
    j.SetSeismic(true);
    j.Force(LF_M) = 2e8;
    CLink_BC_HH_SR_V back;
    RoundTrip(j, back);
    EXPECT_TRUE(back.Comp(j));
    EXPECT_EQ(back.EndPlate().GetPartNum(), j.EndPlate().GetPartNum());
    std::unique_ptr<CObj> clone(j.Clone());
    EXPECT_TRUE(clone->Comp(j));
    // The mating plate is not stored: the record is the family's alone.
    CLink_BC_HH_SR_V fresh;
    fresh.CopyFrom(j);
    EXPECT_TRUE(fresh.Comp(j));
}

TEST_F(LinkTest, ColumnDrawLengthOfTheRigidJoint)
{
    CLink_BC_HH_SR_V j;
    MakeOracle(j, 20.0);
    EXPECT_NEAR(j.GetColumnDrawLength(0).toD(), 520.0, 1e-9);
    EXPECT_NEAR(j.GetColumnDrawLength(1).toD(), 520.0, 1e-9);
}

TEST_F(LinkTest, EndPlateFaceLevelWithTheElevation)
{
    CLink_BC_HH_SR_V j;
    MakeOracle(j, 20.0);
    j.Generate();
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    const CGBlock* face = g->GetBlockByName("Front")->GetBlockByName("EndPlate");
    ASSERT_NE(face, nullptr);
    ASSERT_GT(face->GetCount(), 0);
    const CRt2D r = face->GetRt2D(), left = g->GetBlockByName("Left")->GetRt2D();
    // The plate of 200 × 600 with its dimension chains and labels.
    EXPECT_GE((r.right - r.left).toD(), 200.0);
    EXPECT_GE((r.top - r.bottom).toD(), 600.0);
    EXPECT_NEAR(((r.top + r.bottom) / 2.0).toD(), ((left.top + left.bottom) / 2.0).toD(), 1e-6);
    // The elevation shows the plate 20 thick at 1.5t from the column face.
    EXPECT_GT(g->GetBlockByName("Left")->GetCount(), 0);
}
