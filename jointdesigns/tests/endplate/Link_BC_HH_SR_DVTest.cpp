// The double-sided rigid column-top joint with vertical end plates.
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_DV.h"
#include "Output.h"

TEST_F(LinkTest, NewDoubleSidedVerticalPlateJoint)
{
    CLink_BC_HH_SR_DV j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱顶端双边强刚端板竖放"));
    for (const CLinkForces* f : {&j.Forces(), &j.LeftForces()}) {
        EXPECT_EQ((*f)[LF_M].toD(), 1e8);
        EXPECT_EQ((*f)[LF_V].toD(), 140219.0);
        EXPECT_EQ((*f)[LF_N].toD(), 0.0);
    }
    ASSERT_EQ(j.Eles().GetSize(), 13);
    EXPECT_EQ(j.Eles()[2], &j.LeftBeam());
    EXPECT_EQ(j.Eles()[3], &j.Column());
    EXPECT_EQ(j.Eles()[4], &j.LeftPlate());
    EXPECT_EQ(j.Eles()[11], &j.CapPlate());
    EXPECT_EQ(j.Eles()[12], &j.BottomStiffener());
    // One swapped tapered section for the three members.
    EXPECT_EQ(j.Beam().GetSec(), j.Column().GetSec());
    EXPECT_EQ(j.LeftBeam().GetSec(), j.Column().GetSec());
    EXPECT_EQ(j.EndPlate().GetSide(), 1);
    EXPECT_EQ(j.MatePlate().GetSide(), -1);
    EXPECT_EQ(j.LeftPlate().GetSide(), -1);
    EXPECT_EQ(j.LeftMatePlate().GetSide(), 1);
    EXPECT_EQ(j.GetSecondPlate(), &j.LeftPlate());
    EXPECT_EQ(j.GetSecondForces(), &j.LeftForces());
    EXPECT_EQ(j.CapPlate().GetPtNum(), 4);
    EXPECT_EQ(j.BottomStiffener().GetPtNum(), 4);
    // Each beam's end stands 2t beside its plates, on its own side.
    EXPECT_GT(j.Beam().Line4().GetStPt().x.toD(), j.EndPlate().Line().GetStPt().x.toD());
    EXPECT_LT(j.LeftBeam().Line1().GetStPt().x.toD(), j.LeftPlate().Line().GetStPt().x.toD());
}

TEST_F(LinkTest, DoubleSidedRecordCarriesTheLeftSide)
{
    CLink_BC_HH_SR_DV j;
    j.LeftForces()[LF_M] = -7e7;
    j.LeftForceSets()[4] = CLinkForces{1, 2, 3, 4, 5, 6};
    j.Generate();
    EXPECT_TRUE(j.LeftPlate().IsReverseOutput());
    EXPECT_FALSE(j.EndPlate().IsReverseOutput());
    CLink_BC_HH_SR_DV back;
    back.LeftForceSets()[9] = CLinkForces{};
    qdtest::ReadBack(j, back);
    EXPECT_EQ(back.LeftForces()[LF_M].toD(), -7e7);
    EXPECT_EQ(back.LeftForceSets().size(), 2u);
    back.LeftForceSets().erase(9);
    EXPECT_TRUE(back.Comp(j));
    back.LeftForces()[LF_V] = 1.0;
    EXPECT_FALSE(back.Comp(j));
    // Assignment copies the left side.
    CLink_BC_HH_SR_DV c;
    c.CopyFrom(j);
    EXPECT_EQ(c.LeftForces()[LF_M].toD(), -7e7);
    EXPECT_EQ(c.LeftForceSets().size(), 1u);
}

TEST_F(LinkTest, DoubleSidedPanelZoneIsTheColumnWeb)
{
    CLink_BC_HH_SR_DV j;
    j.Column().SetSec(ISection(400, 200, 13, 13, 12), nullptr);
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.LeftBeam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    // Under sway: the right end hogs, the left one sags, both turning the
    // panel alike (two hogging ends would oppose: 60 − 40).
    j.Forces()[LF_M] = 6e7;
    j.LeftForces()[LF_M] = -4e7;
    j.Generate();
    j.Check();
    const CResultInfo* panel = nullptr;
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString("节点域抗剪强度"))
            panel = &r;
    ASSERT_NE(panel, nullptr);
    // Both moments over the column's 12 mm web between the flanges' inner
    // faces (GB 50017-2003 7.4.2-1), hb = hc = 400 − 26 = 374, against
    // (4/3)·fv of the column steel, (4/3)·125.
    EXPECT_NEAR(panel->m_dValue, 1e8 / (374.0 * 374.0 * 12.0), 0.01);
    EXPECT_NEAR(panel->m_dLimit, 500.0 / 3.0, 1e-9);
}

TEST_F(LinkTest, DoubleSidedForceChapterAndDesignFailure)
{
    CLink_BC_HH_SR_DV j;
    j.Forces()[LF_N] = 5000.0;
    const std::string text = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.OutputForce();
        j.SetOutput(nullptr);
    });
    for (const char* s : {"左边弯矩：M", "左边剪力：V", "右边轴力：N", "右边弯矩：M", "右边剪力：V"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_EQ(text.find("左边轴力"), std::string::npos);

    j.Forces()[LF_M] = 9e9;
    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_TRUE(MessageStartsWith(j.GetMessage(),
                                  CString("无法完成右端板自动设计，请手工进行调整！不满足项：拉剪应力比（计算值")))
        << j.GetMessage().str();
}
