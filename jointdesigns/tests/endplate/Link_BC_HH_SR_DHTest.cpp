// The double-sided column-top joints with horizontal end plates, rigid and
// pinned.
#include <cmath>
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SJ_DH.h"

namespace {

double Dist(const CPt2D& a, const CPt2D& b)
{
    return std::hypot((a.x - b.x).toD(), (a.y - b.y).toD());
}

// A vertical prismatic column and two beams of one I section.
void Prismatic(CLink_BC_HH_SR_DH& j, double rightRise, double leftRise)
{
    const CLine column(0.0, 0.0, 0.0, -6000.0), right(0.0, 0.0, 6000.0, rightRise), left(0.0, 0.0, -6000.0, leftRise);
    j.Column().SetSec(ISection(400, 200, 13, 13, 8), &column);
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), &right);
    j.LeftBeam().SetSec(ISection(400, 200, 13, 13, 8), &left);
}

// The first part of the end plate a bolt row, so that the ribs follow the
// projections alone.
void BoltRowsAtBothEnds(CLinkBanEP& ep)
{
    if (ep.GetType(0) == 0)
        ep.InsertPart(0, CLinkBanEP::PART_BOLT, 50.0);
    if (ep.GetType(ep.GetTypeNum() - 1) == 0)
        ep.AddPart(CLinkBanEP::PART_BOLT, 50.0);
}

} // namespace

TEST_F(LinkTest, NewDoubleSidedHorizontalPlateJoint)
{
    CLink_BC_HH_SR_DH j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱顶端双边强刚端板横放"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    // The first design sizes the plate but cannot thicken the 6 mm panel
    // web, whose legs on the 22 mm plate have no size between
    // 1.5·√22 = 7.04 → 8 and 1.2·6 = 7.2 → 7.
    EXPECT_EQ(j.GetMessage(), CString(CLinkBase::kCheckFailure) + "焊脚高度(mm)（计算值7，最小限值8）");
    const CLEle* order[] = {&j.Beam(),     &j.EndPlate(), &j.LeftBeam(), &j.Column(),
                            &j.RightWeb(), &j.LeftWeb(),  &j.RightRib(), &j.LeftRib()};
    ASSERT_EQ(j.Eles().GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.GetSecondBeam(), &j.LeftBeam());
    EXPECT_EQ(j.GetColumn(), &j.Column());
    // The stack: column top 2t under the bottom flange's end, the plates in
    // the two bands; the right bottom flange ends L2 beyond the column's
    // +x face (the tapered column leans slightly), the left one mirrored.
    const double t = j.EndPlate().GetT().toD();
    const CPt2D P1 = j.Beam().Line2().GetStPt();
    EXPECT_NEAR(j.Column().Line1().GetStPt().y.toD(), P1.y.toD() - 2.0 * t, 1e-6);
    EXPECT_NEAR(j.Column().Line4().GetStPt().y.toD(), P1.y.toD() - 2.0 * t, 1e-6);
    EXPECT_NEAR(j.EndPlate().Line().GetStPt().y.toD(), P1.y.toD() - 1.5 * t, 1e-6);
    EXPECT_NEAR(j.MatePlate().Line().GetStPt().y.toD(), P1.y.toD() - 0.5 * t, 1e-6);
    EXPECT_NEAR(P1.x.toD(), j.Column().Line4().GetStPt().x.toD() + j.EndPlate().GetL2().toD(), 0.05);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), P1.x.toD(), 1e-6);
    EXPECT_NEAR(j.LeftBeam().Line3().GetStPt().x.toD(), -P1.x.toD(), 1e-9);
    EXPECT_NEAR(j.LeftBeam().Line3().GetStPt().y.toD(), P1.y.toD(), 1e-9);
    EXPECT_NEAR(j.LeftBeam().Line4().GetStPt().x.toD(), -j.Beam().Line1().GetStPt().x.toD(), 1e-9);
    // The panel webs meet under the apex where the top flanges cross.
    ASSERT_EQ(j.RightWeb().GetPtNum(), 4);
    ASSERT_EQ(j.LeftWeb().GetPtNum(), 4);
    EXPECT_EQ(j.RightWeb().Pt(3), j.Beam().Line3().GetStPt());
    EXPECT_EQ(j.LeftWeb().Pt(2), j.Beam().Line3().GetStPt());
    EXPECT_EQ(j.LeftWeb().Pt(1), j.RightWeb().Pt(0));
    EXPECT_EQ(j.LeftBeam().Line1().GetStPt(), j.Beam().Line4().GetStPt());
    // The level plate takes V and N unchanged.
    EXPECT_EQ(j.EndPlate().Line().GetAngle().toD(), 0.0);
    // The default rafters' 6 mm webs close the panel: GB 50017-2003
    // 7.4.2-2 asks (484 + 484)/90 = 10.76 of each.
    j.Check();
    EXPECT_EQ(FailedRows(j), "焊脚高度(mm)\n节点域腹板厚度(mm)\n节点域腹板厚度(mm)\n");
    j.Force(LF_M) = -1e8;
    j.Generate();
    EXPECT_TRUE(j.EndPlate().IsReverseOutput());
    j.Force(LF_M) = 0.0;
    j.Generate();
    EXPECT_FALSE(j.EndPlate().IsReverseOutput());
}

TEST_F(LinkTest, DoubleSidedHorizontalJointWithLevelBeamsMeetsAboveTheStackMiddle)
{
    CLink_BC_HH_SR_DH j;
    Prismatic(j, 0.0, 0.0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        j.Generate();
        const CLinkBanEP& ep = j.EndPlate();
        const double mid = (ep.Line().GetStPt().x.toD() + ep.Line().GetEdPt().x.toD()) / 2.0;
        EXPECT_NEAR(j.Beam().Line3().GetStPt().x.toD(), mid, 1e-6);
        EXPECT_NEAR(j.Beam().Line3().GetStPt().y.toD(), 200.0 - 13.0, 1e-6);
        EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), mid, 1e-6);
        EXPECT_NEAR(j.Beam().Line4().GetStPt().y.toD(), 200.0, 1e-6);
        // Bottom flange ends exactly L2 beyond the +x face of the upright
        // column; the stack's top on the flanges' inner face.
        EXPECT_NEAR(j.Beam().Line2().GetStPt().x.toD(), 200.0 + ep.GetL2().toD(), 1e-6);
        EXPECT_NEAR(j.Column().Line4().GetStPt().y.toD(), -200.0 + 13.0 - 2.0 * ep.GetT().toD(), 1e-6);
    }
}

// The ribs' existence follows L1 (right) and L2 (left), their legs L2 and
// L1; the rigid joint counts any projection but 0, the pinned one only a
// positive one, and only the rigid joint hands the right rib's plate on.
TEST_F(LinkTest, DoubleSidedHorizontalJointRibs)
{
    CLink_BC_HH_SR_DH rigid;
    CLink_BC_HH_SJ_DH pinned;
    for (CLink_BC_HH_SR_DH* j : {&rigid, static_cast<CLink_BC_HH_SR_DH*>(&pinned)}) {
        SCOPED_TRACE(j->GetType().str());
        const bool isRigid = j == &rigid;
        Prismatic(*j, 0.0, 0.0);
        CLinkBanEP& ep = j->EndPlate();
        BoltRowsAtBothEnds(ep);
        ep.SetL1(60.0);
        ep.SetL2(90.0);
        j->RightRib().SetSBan(12.0, CPtr<CMatSteel>());
        j->LeftRib().SetSBan(16.0, CPtr<CMatSteel>());
        j->Generate();
        EXPECT_TRUE(j->RightRib().IsExist());
        EXPECT_TRUE(j->LeftRib().IsExist());
        EXPECT_TRUE(ep.HasL1Ban());
        EXPECT_TRUE(ep.HasL2Ban());
        // Right triangles on the column's outer faces.
        for (auto [rib, leg] : {std::make_pair(&j->RightRib(), 90.0), std::make_pair(&j->LeftRib(), 60.0)}) {
            ASSERT_EQ(rib->GetPtNum(), 3);
            EXPECT_NEAR(Dist(rib->Pt(0), rib->Pt(1)), leg, 1e-6);
            EXPECT_NEAR(Dist(rib->Pt(0), rib->Pt(2)), leg, 1e-6);
            EXPECT_NEAR(Dist(rib->Pt(1), rib->Pt(2)), leg * std::sqrt(2.0), 1e-6);
        }
        EXPECT_NEAR(j->RightRib().Pt(0).x.toD(), 200.0, 1e-9);
        EXPECT_NEAR(j->LeftRib().Pt(0).x.toD(), -200.0, 1e-9);
        EXPECT_EQ(j->LeftRib().GetT().toD(), isRigid ? 12.0 : 16.0);

        ep.SetL1(0.0);
        j->Generate();
        EXPECT_FALSE(j->RightRib().IsExist());
        EXPECT_FALSE(ep.HasL1Ban());
        EXPECT_TRUE(j->LeftRib().IsExist());
        ep.SetL1(-10.0);
        j->Generate();
        EXPECT_EQ(j->RightRib().IsExist() != 0, isRigid);
        ep.SetL2(0.0);
        j->Generate();
        EXPECT_FALSE(j->LeftRib().IsExist());
        EXPECT_FALSE(ep.HasL2Ban());
        EXPECT_EQ(j->LeftRib().GetPtNum(), 3);
    }
}

// The pinned joint's end plate sees no moment: its check and design are
// the same whatever the moment.
TEST_F(LinkTest, PinnedDoubleSidedHorizontalJointIgnoresTheMoment)
{
    CLink_BC_HH_SJ_DH j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱双边强铰顶端端板横放"));
    EXPECT_EQ(j.GetType(), CString("Link.BC.HH.SJ.DH"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    // Its default V pulls the bolts: the rows in tension ask 20.03 mm, and
    // the 22 mm stock plate leaves the 6 mm panel web no leg (8 at least,
    // 7 at most), as on the rigid twin. Under its axial force alone (along
    // the plates, bolt shear) the design passes.
    EXPECT_EQ(j.GetMessage(), CString(CLinkBase::kCheckFailure) + "焊脚高度(mm)（计算值7，最小限值8）");
    j.Force(LF_V) = 0.0;
    j.Force(LF_N) = 50e3;
    ASSERT_TRUE(j.AutoDesign());
    auto rows = [](CLink_BC_HH_SR_DH& joint) {
        joint.Generate();
        joint.Check();
        std::vector<std::string> r;
        for (const CResultInfo& i : joint.Results())
            r.push_back((i.m_strItem + "|" + i.m_strValue + "|" + i.m_strLimit).str());
        return r;
    };
    const std::vector<std::string> base = rows(j);
    ASSERT_FALSE(base.empty());
    EXPECT_TRUE(j.Check());
    j.Force(LF_M) = -3e8;
    EXPECT_EQ(rows(j), base);
    EXPECT_FALSE(j.EndPlate().IsReverseOutput());
    const double t = j.EndPlate().GetT().toD();
    ASSERT_TRUE(j.AutoDesign());
    EXPECT_EQ(j.EndPlate().GetT().toD(), t);
    EXPECT_EQ(rows(j), base);
    // The rigid twin of the same plate checks that moment.
    CLink_BC_HH_SR_DH rigid;
    rigid.EndPlate() = j.EndPlate();
    rigid.Force(LF_M) = -3e8;
    EXPECT_NE(rows(rigid), base);
    // The pinned joint's type is kept apart from the rigid one's.
    EXPECT_FALSE(j.Comp(rigid));
    j.Force(LF_M) = 5e7;
    j.CopyFrom(rigid);
    EXPECT_EQ(j.Force(LF_M).toD(), 5e7);
}

// The column-top joints' thickness loop: a plate of no thickness is still
// designed, and a design that cannot succeed stops with the message and
// false instead of passing or running on.
TEST_F(LinkTest, ColumnTopPlateDesignRunsItsFirstPassAndGivesUp)
{
    for (const char* key : {"Link.BC.HH.SR.DH", "Link.BC.HH.SJ.DH", "Link.BC.HH.SR.SS"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBeamSecILinkBanEP> j(
            static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr);
        j->EndPlate().SetSBan(0.0, CPtr<CMatSteel>());
        j->Generate();
        // The design answers for the rows below.
        EXPECT_FALSE(j->AutoDesign());
        EXPECT_TRUE(NamesFailingRow(*j));
        EXPECT_GT(j->EndPlate().GetT().toD(), 0.0);
        // Every plate design passes its own rows, the sloped plate's with the
        // row it adds between rows too far apart across the neutral axis;
        // the rigid joints' 6 mm panel is below (484 + 484)/90 = 10.76,
        // which no plate design mends (the double-sided stack's two panel
        // webs each), and the horizontal stacks' 22 mm plate (V pulls their
        // bolts) leaves the 6 mm panel webs no leg (8 at least, 7 at most);
        // so does the sloped plate the beam's 6 mm web (1.5·√t ≥ 8 on a
        // plate over 21.8 mm, GB 50017-2003 8.2.7).
        EXPECT_FALSE(j->Check());
        const std::string k = key;
        const char* failed = k == "Link.BC.HH.SR.DH" ? "焊脚高度(mm)\n节点域腹板厚度(mm)\n节点域腹板厚度(mm)\n"
                             : k == "Link.BC.HH.SJ.DH" ? "焊脚高度(mm)\n焊脚高度(mm)\n"
                                                       : "节点域腹板厚度(mm)\n焊脚高度(mm)\n";
        EXPECT_EQ(FailedRows(*j), failed);

        j->Force(LF_M) = 5e10;
        j->Force(LF_V) = 5e8;
        j->SetMessage(CString());
        EXPECT_FALSE(j->AutoDesign());
        EXPECT_TRUE(MessageStartsWith(j->GetMessage(),
                                      CString("无法完成自动设计，请手工进行调整！不满足项：拉剪应力比（计算值")))
            << j->GetMessage().str();
    }
}
