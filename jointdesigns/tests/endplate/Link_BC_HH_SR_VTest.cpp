// The rigid end-plate joint on the H-column flange: its elements and record,
// the geometry from the column face, the checks against the closed forms of
// the oracle joint, the automatic design and the thickness loop, the book
// and the drawings read back by independent readers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "BookExpressions.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkTestSupport.h"
#include "EndPlateOracle.h"
#include "LinkFamilyTestSupport.h"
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
    const CLEle* order[] = {&j.Beam(),       &j.EndPlate(), &j.UpperColumn(), &j.LowerColumn(),
                            &j.Stiffeners(), &j.TopRib(),   &j.BottomRib()};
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
    } cases[] = {
        {120e6, 12.5 / 62.78 + 92.29 / 124.0, 120e6 / (374.0 * 374.0 * 10.0), true, true},
        {150e6, 12.5 / 62.78 + 150e6 * 250.0 / 325076.0 / 124000.0, 150e6 / (374.0 * 374.0 * 10.0), false, true},
        {200e6, 12.5 / 62.78 + 200e6 * 250.0 / 325076.0 / 124000.0, 200e6 / (374.0 * 374.0 * 10.0), false, true}};
    // The panel (GB 50017-2003 7.4.2-1): the webs' clear heights
    // hb = hc = 400 − 2·13 = 374, τ = M/(374·374·10) ≤ (4/3)·125 = 166.67.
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
    EXPECT_NEAR(200e6 / (374.0 * 374.0 * 10.0), 142.98, 0.005);
}

TEST_F(LinkTest, OracleEndPlateThickness)
{
    // Two-edge class with e_f = 50, e_w = 46, f = 205: t_min = 21.07 mm.
    const double tmin = std::sqrt(6.0 * 50.0 * 46.0 * 124000.0 / ((46.0 * 200.0 + 2.0 * 50.0 * 96.0) * 205.0));
    EXPECT_NEAR(tmin, 21.07, 0.005);
    // The plate takes the member's own 13 mm flanges (e_f 50), not 14 mm
    // stock plates.
    for (double t : {20.0, 22.0}) {
        CLink_BC_HH_SR_V j;
        MakeOracle(j, t);
        j.Force(LF_M) = 120e6;
        j.Force(LF_V) = 100e3;
        j.Check();
        const CResultInfo* row = FindRow(j.Results(), "端板厚度");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dLimit, tmin, 1e-3);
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
    EXPECT_TRUE(
        MessageStartsWith(k.GetMessage(), CString(CLink_BC_HH_SR_V::kDesignFailure) + "不满足项：拉剪应力比（计算值"))
        << k.GetMessage().str();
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
        return ThicknessLoop(
            {&EndPlate()},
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
    // The words, then the row the joint left fails with its figure.
    EXPECT_TRUE(MessageStartsWith(j.GetMessage(), CString(CLink_BC_HH_SR_V::kDesignFailure) + "不满足项："))
        << j.GetMessage().str();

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
    qdtest::ReadBack(j, back);
    EXPECT_TRUE(back.Comp(j));
    EXPECT_EQ(back.EndPlate().GetPartNum(), j.EndPlate().GetPartNum());
    std::unique_ptr<CObj> clone(j.Clone());
    EXPECT_TRUE(clone->Comp(j));
    // The mating plate is not stored: the record is the end-plate family's
    // record alone.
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

namespace {

// The rows of reference joint A for the moment and shear given.
CResultInfos CheckedA(double M, double V, const SJointA& a = SJointA())
{
    CLink_BC_HH_SR_V j;
    MakeJointA(j, a);
    j.Force(LF_M) = M;
    j.Force(LF_V) = V;
    j.Check();
    return j.Results();
}

} // namespace

TEST_F(LinkTest, NegativeMomentIsCheckedOnTheOtherEndOfJointA)
{
    // Eight friction bolts of one surface (0.9·0.45·155 kN) share V; the
    // outer row of the group, 275 from its centre (rows ±275, ±161), takes
    // the moment's largest tension against 0.8·155 kN.
    const double Nv = 0.9 * 0.45 * 155.0, Nt = 0.8 * 155.0;
    const double ratio = 120.0 / 8.0 / Nv + 130e3 * 275.0 / (4.0 * (275.0 * 275.0 + 161.0 * 161.0)) / Nt;
    EXPECT_NEAR(ratio, 0.9487, 5e-5);
    // Both tension rows are two-edge rows of the extended plate, e_f = 57 -
    // 14/2 and e_w = 200/4 - 9/2 with the member's own 9 mm web.
    const double ef = 50.0, ew = 45.5;
    const double tmin = std::sqrt(6.0 * ef * ew * Nt * 1e3 / ((ew * 200.0 + 2.0 * ef * (ef + ew)) * 205.0));
    EXPECT_NEAR(tmin, 21.041, 5e-4);
    for (double M : {130e6, -130e6}) {
        SCOPED_TRACE(M);
        const CResultInfos rows = CheckedA(M, 120e3);
        const CResultInfo* bolt = FindRow(rows, "拉剪");
        ASSERT_NE(bolt, nullptr);
        EXPECT_NEAR(bolt->m_dValue, ratio, 1e-4);
        EXPECT_TRUE(bolt->m_bPassed);
        const CResultInfo* plate = FindRow(rows, "端板厚度");
        ASSERT_NE(plate, nullptr);
        EXPECT_NEAR(plate->m_dLimit, tmin, 1e-3);
        // The web row is there whichever end is in tension.
        const CResultInfo* web = FindRow(rows, "构件腹板厚度");
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->m_dValue, 9.0);
        for (const CResultInfo& r : rows)
            EXPECT_TRUE(r.m_nKey2 != 0 || r.m_dValue >= 0.0) << r.m_strItem.str();
    }
}

TEST_F(LinkTest, AutomaticDesignOfJointAIsTheSameForEitherSign)
{
    for (double M : {130e6, 400e6}) {
        SCOPED_TRACE(M);
        CLink_BC_HH_SR_V pos, neg;
        MakeJointA(pos);
        MakeJointA(neg);
        pos.Force(LF_M) = M;
        neg.Force(LF_M) = -M;
        pos.Force(LF_V) = neg.Force(LF_V) = 120e3;
        const bool designed = pos.AutoDesignWithBackup();
        EXPECT_EQ(neg.AutoDesignWithBackup(), designed);
        EXPECT_EQ(neg.EndPlate().GetT().toD(), pos.EndPlate().GetT().toD());
        // A design is one that its own check passes, ratio within 0..1.
        neg.Check();
        const CResultInfo* bolt = FindRow(neg.Results(), "拉剪");
        ASSERT_NE(bolt, nullptr);
        EXPECT_GE(bolt->m_dValue, 0.0);
        EXPECT_EQ(neg.IsAllPassed(), designed);
    }
}

TEST_F(LinkTest, MemberWebOfJointAAtItsOwnThickness)
{
    // M24 bolts (P 225 kN), M 230 kN·m: the first row inside the tension
    // flange, 161 from the group's centre, pulls more than 0.4 P.
    SJointA a;
    a.t = 28.0;
    a.bolt = M24Bolt();
    const double Nt2 = 230e6 * 161.0 / (4.0 * (275.0 * 275.0 + 161.0 * 161.0));
    const double s = std::max(Nt2, 0.4 * 225e3);
    // The 9 mm web, e_w = 45.5, f = 215: 9.32 mm needed. A 10 mm stock plate
    // in its place would have passed (e_w 45, 9.42 needed).
    const double twMin = s / 45.5 / 215.0;
    const CResultInfos rows = CheckedA(230e6, 50e3, a);
    const CResultInfo* web = FindRow(rows, "构件腹板厚度");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->m_dValue, 9.0);
    EXPECT_NEAR(web->m_dLimit, twMin, 1e-3);
    EXPECT_FALSE(web->m_bPassed);
}

TEST_F(LinkTest, DetailingOfBoltRowsInTensionAndOnANarrowColumn)
{
    struct SCase {
        double H, inner, columnB, columnTf;
        const char* item;
        double value, limit;
        bool passed;
    } cases[] = {
        // A: the rows 164 and 486 straddle the neutral axis; the thinner
        // ply is the 14 mm column flange: min(16·22, 24·14) = 336.
        {450, 57, 200, 14, "3号与4号受拉螺栓最大间距(mm)", 322, 336, true},
        // An 800 mm beam with rows 668 apart: the plate (22) or a column
        // flange of 20 allow 352, a column flange of 14 only 336.
        {800, 59, 200, 20, "3号与4号受拉螺栓最大间距(mm)", 668, 352, false},
        {800, 59, 200, 14, "3号与4号受拉螺栓最大间距(mm)", 668, 336, false},
        // A 150 mm column flange under the 200 mm plate: bolts at a gauge of
        // 100 stand 25 from its edges, 1.5·22 = 33 needed.
        {450, 57, 150, 14, "柱翼缘螺栓边距(mm)", 25, 33, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.item);
        SJointA a;
        a.H = c.H;
        a.inner = c.inner;
        a.columnB = c.columnB;
        a.columnTf = c.columnTf;
        CLink_BC_HH_SR_V j;
        MakeJointA(j, a);
        j.Force(LF_M) = 130e6;
        j.Force(LF_V) = 120e3;
        j.Check();
        const CResultInfo* row = RowOf(j, c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, c.value, 1e-6);
        EXPECT_NEAR(row->m_dLimit, c.limit, 1e-6);
        EXPECT_EQ(row->m_bPassed, c.passed);
        EXPECT_EQ(row->m_nKey2, 1);
        EXPECT_EQ(j.IsAllPassed(), c.passed);
        // Rows in compression only (the last two) have no such row.
        EXPECT_EQ(RowOf(j, "4号与6号受拉螺栓最大间距(mm)"), nullptr);
    }
    // A column as wide as the plate adds no edge row.
    const CResultInfos rows = CheckedA(130e6, 120e3);
    EXPECT_EQ(FindRow(rows, "柱翼缘螺栓边距"), nullptr);
}

// An 800 mm deep joint A (M20, d0 22; column flange 14): the design's
// layout A puts rows at 45, 142, 768 and 838 from the tension edge, and 142
// and 768 stand 626 apart with 142 in tension, more than min(16·22, 24·14)
// = 336. One row halfway (455) brings them to 313; it lies below the rows'
// centre (449.6), so the pair below it has no row in tension.
TEST_F(LinkTest, DeepBeamDesignAddsRowsBetweenRowsTooFarApart)
{
    SJointA a;
    a.H = 800.0;
    CLink_BC_HH_SR_V j;
    MakeJointA(j, a);
    j.Force(LF_M) = 130e6;
    j.Force(LF_V) = 120e3;
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    j.Check();
    EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
    const CLinkBanEP& ep = j.EndPlate();
    std::vector<double> rows;
    for (int i = 0; i < ep.GetPartNum(); ++i)
        if (ep.GetType(i) == CLinkBanEP::PART_BOLT)
            rows.push_back(ep.GetPartPos(i).toD());
    const std::vector<double> expected = {45.0, 142.0, 455.0, 768.0, 838.0};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i], expected[i], 1e-6) << i;
    const CResultInfo* gap = RowOf(j, "3号与4号受拉螺栓最大间距(mm)");
    ASSERT_NE(gap, nullptr);
    EXPECT_NEAR(gap->m_dValue, 313.0, 1e-6);
    EXPECT_NEAR(gap->m_dLimit, 336.0, 1e-6);
    EXPECT_EQ(RowOf(j, "4号与6号受拉螺栓最大间距(mm)"), nullptr);
    // The new row carries its share: the bolt group's five rows about their
    // centre, two bolts a row; V/10 over 0.9·0.45·155 plus the top bolt's
    // tension over 0.8·155.
    ASSERT_EQ(ep.BoltGroup().GetRowNum(), 5);
    double c = 0.0, S = 0.0;
    for (double y : rows)
        c += y / 5.0;
    for (double y : rows)
        S += 2.0 * (y - c) * (y - c);
    const double Nt = 130e6 * (c - 45.0) / S;
    const double ratio = 120e3 / 10.0 / (0.9 * 0.45 * 155e3) + Nt / (0.8 * 155e3);
    EXPECT_NEAR(ratio, 0.6065, 1e-4);
    const CResultInfo* bolts = RowOf(j, "拉剪应力比");
    ASSERT_NE(bolts, nullptr);
    EXPECT_NEAR(bolts->m_dValue, ratio, 1e-4);
}

TEST_F(LinkTest, RowsWithAValueThatIsNoNumberNeverPass)
{
    // A moment of NaN (as a file or another tool may hand it) and end
    // extensions of NaN or inf set from code: whatever the rows compute from
    // them, no row whose value or limit is no finite number passes.
    struct SCase {
        double M, L1, L2;
    } cases[] = {{std::nan(""), 100.0, 100.0},
                 {130e6, std::nan(""), 100.0},
                 {130e6, 100.0, std::numeric_limits<double>::infinity()}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.M);
        SCOPED_TRACE(c.L1);
        CLink_BC_HH_SR_V j;
        MakeJointA(j);
        j.EndPlate().SetL1(c.L1);
        j.EndPlate().SetL2(c.L2);
        j.Generate();
        j.Force(LF_M) = c.M;
        j.Force(LF_V) = 120e3;
        j.Check();
        if (std::isnan(c.M)) {
            const CResultInfo* panel = FindRow(j.Results(), "节点域抗剪强度");
            ASSERT_NE(panel, nullptr);
            EXPECT_FALSE(panel->m_bPassed);
        }
        int nonFinite = 0;
        for (const CResultInfo& r : j.Results()) {
            if (r.m_nKey2 == LROW_HEAD || (std::isfinite(r.m_dValue) && std::isfinite(r.m_dLimit)))
                continue;
            ++nonFinite;
            EXPECT_FALSE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
        }
        EXPECT_GT(nonFinite, 0);
        EXPECT_FALSE(j.IsAllPassed());
    }
}

TEST_F(LinkTest, PlateOrWebWithoutThicknessIsRefusedByTheJoint)
{
    for (double t : {0.0, -1.0, 1e-300}) {
        SCOPED_TRACE(t);
        CLink_BC_HH_SR_V web;
        MakeJointA(web);
        ASSERT_TRUE(web.InputRefusal().IsEmpty()) << web.InputRefusal().str();
        web.Beam().GetSec()->Set(SEC_TW, t);
        EXPECT_EQ(web.InputRefusal(), CString("梁腹板厚度必须大于零！"));
        EXPECT_FALSE(web.AutoDesignWithBackup());
        const std::string book = Book([&](COutput& out) { web.WriteCalcBook(out); });
        EXPECT_FALSE(sectest::Has(book, "满足")) << book;

        CLink_BC_HH_SR_V plate;
        MakeJointA(plate);
        CPtr<CSBan> thin(new CSBan);
        thin->SetT(t);
        plate.EndPlate().SetSBan(thin);
        EXPECT_EQ(plate.InputRefusal(), CString("端板厚度必须大于零！"));
        EXPECT_FALSE(plate.AutoDesignWithBackup());
    }
}

// The automatically designed rigid joint's text book re-computed by a reader
// of our own: every expression line gives its printed result within 0.5 %.
TEST_F(LinkTest, DesignedEndPlateBookRecomputes)
{
    CLink_BC_HH_SR_V j;
    MakeOracle(j, 20.0);
    j.Force(LF_M) = 120e6;
    j.Force(LF_V) = 100e3;
    ASSERT_TRUE(j.AutoDesignWithBackup());
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(booktest::Recomputes(book, 11));
}

// The end plate's bolt group as stored: Generate lays one row per bolt part
// and two columns, so a segment of 0 or -1 rows or columns (from code, or
// read from a file) is refused by the joint before Generate lays the rows
// again; so is one holding more than the page allows. A negative count is
// not even read.
TEST_F(LinkTest, BoltSegmentCountsOutsideTheRulesAreRefusedByTheJoint)
{
    struct SCase {
        const char* name;
        bool rows;
        int32_t count;
        const char* why;
    };
    for (const SCase& c :
         {SCase{"0 rows", true, 0, "螺栓行数不得小于或者等于零！"},
          SCase{"-1 rows", true, -1, "螺栓行数不得小于或者等于零！"}, SCase{"11 rows", true, 11, "螺栓行数太大了！"},
          SCase{"0 columns", false, 0, "螺栓列数不得小于或者等于零！"},
          SCase{"11 columns", false, 11, "螺栓列数太大了！"}}) {
        SCOPED_TRACE(c.name);
        CLink_BC_HH_SR_V j;
        MakeJointA(j);
        ASSERT_TRUE(j.InputRefusal().IsEmpty()) << j.InputRefusal().str();
        CBoltGroup& g = j.EndPlate().BoltGroup();
        if (c.rows) {
            g.AddRow(c.count);
            g.AddRowDist(75.0);
        } else {
            g.AddCol(c.count);
            g.AddColDist(100.0);
        }
        EXPECT_EQ(j.InputRefusal(), CString(c.why));

        // Read back from the joint's record, the count is still refused: a
        // negative count, which no group holds, by the record itself.
        CStream mem = CStream::CreateMemory();
        j.Save(mem);
        CLink_BC_HH_SR_V back;
        CStream in = CStream::FromBytes(mem.GetBytes());
        if (c.count < 0) {
            EXPECT_THROW(back.Load(in), const char*);
            continue;
        }
        back.Load(in);
        EXPECT_EQ(back.InputRefusal(), CString(c.why));
        EXPECT_FALSE(back.AutoDesignWithBackup());
        EXPECT_EQ(back.GetMessage(), CString(c.why));
        const std::string book = Book([&](COutput& out) { back.WriteCalcBook(out); });
        EXPECT_NE(book.find(c.why), std::string::npos);
        EXPECT_FALSE(sectest::Has(book, "满足")) << book;
    }
}

TEST_F(LinkTest, EndPlateWebWeldsCarryTheShear)
{
    // Every end plate closing a beam's end on a column: the web's fillet
    // welds, both faces over the clear depth hw, carry V (7.1.3):
    // τ = V/(2·0.7·hf·(hw − 2·hf)) against 160 (Q235), hf as the book gives
    // it; a shear no allowed leg carries fails the row.
    for (const char* key : {"Link.BC.HH.SR.V", "Link.BC.HH.SJ.V", "Link.BC.HX.R.V", "Link.BC.HH.SR.SV"}) {
        for (double V : {140e3, 3000e3}) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(V));
            std::unique_ptr<CLinkBeamSecILinkBanEP> j(
                static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
            ASSERT_NE(j, nullptr);
            j->Generate();
            j->Force(LF_V) = V;
            const std::string book = Book([&](COutput& out) {
                j->SetOutput(&out);
                j->Check();
                j->SetOutput(nullptr);
            });
            const size_t at = book.find("梁腹板与端板角焊缝验算");
            ASSERT_NE(at, std::string::npos) << book;
            const std::string leg = "焊脚高度为";
            const size_t h = book.find(leg, at);
            ASSERT_NE(h, std::string::npos) << book;
            const double hf = std::atof(book.c_str() + h + leg.size());
            ASSERT_GT(hf, 0.0) << book;
            const CLinkSecI& beam = j->Beam();
            const double hw = (beam.Get(SEC_H) - beam.Get(SEC_TF1) - beam.Get(SEC_TF2)).toD();
            const CResultInfo* r = RowUnder(*j, "角焊缝验算", "应力比");
            ASSERT_NE(r, nullptr) << book;
            const double ratio = V / (2.0 * 0.7 * hf * (hw - 2.0 * hf)) / 160.0;
            EXPECT_NEAR(r->m_dValue, ratio, 2e-3) << book;
            EXPECT_EQ(r->m_bPassed, ratio <= 1.0);
            if (V > 1e6) {
                EXPECT_FALSE(r->m_bPassed);
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }
}

TEST_F(LinkTest, BeamsOnAColumnTopStandOnTheirPanelWebWelds)
{
    // The beams of the column-top stacks stand on the mating plate through
    // the right panel web (tw 6): its two fillet welds along the foot carry
    // V 140.219 kN normal to the plate (7.1.3-1, βf 1.22):
    // σf = V/(2·0.7·hf·(l − 2hf)), against 1.22·160. The foot runs from the
    // ridge to the face of the tapered column (half depth 250 at the top,
    // 195 at 6000 below) at the column top, 299.37 below the ridge level
    // with the 16 mm plates (250 − 55·299.37/6000 = 247.26) and 303.67 with
    // the 22 mm ones (247.22); on the rocking top it runs on to the plate's
    // end, 195 + 20 beyond the centre plus the leaning face's
    // 55·(372.7 + 2t)/6000 at the plate level (218.82 with t 22). Legs:
    // 1.2·6 = 7.2 → 7 at most, 1.5·√22 = 7.04 → 8 at least (8.2.7), so the
    // 22 mm plates leave no leg that both rows accept. Every stack has
    // them: V pulls the bolts, and the rows in tension ask 20.03 mm. (The
    // rafters of SR.DH, which carry a moment, stand on a wider group.)
    struct SCase {
        const char* key;
        double foot, hf;
        bool legPasses;
    };
    for (const SCase& c :
         {SCase{"Link.BC.HH.SJ.DH", 247.22, 7.0, false}, SCase{"Link.BC.HH.WJ.DH", 218.82, 7.0, false}}) {
        for (double V : {140219.0, 3000e3}) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(V));
            std::unique_ptr<CLinkBeamSecILinkBanEP> j(
                static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(c.key)));
            ASSERT_NE(j, nullptr);
            j->Generate();
            j->Force(LF_V) = V;
            j->Force(LF_N) = 0.0;
            j->Check();
            const CResultInfo* r = RowUnder(*j, "角焊缝验算", "应力比");
            ASSERT_NE(r, nullptr) << FailedRows(*j);
            if (V < 1e6) {
                const double ratio = V / (2.0 * 0.7 * c.hf * (c.foot - 2.0 * c.hf)) / 1.22 / 160.0;
                EXPECT_NEAR(r->m_dValue, ratio, 1e-3);
                EXPECT_TRUE(r->m_bPassed);
                const CResultInfo* least = RowUnder(*j, "角焊缝验算", "焊脚高度(mm)");
                ASSERT_NE(least, nullptr);
                bool legs = true;
                for (const CResultInfo& row : j->Results())
                    if (row.m_strItem == CString("焊脚高度(mm)") && !row.m_bPassed)
                        legs = false;
                EXPECT_EQ(legs, c.legPasses) << FailedRows(*j);
            } else {
                EXPECT_FALSE(r->m_bPassed);
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }
}
