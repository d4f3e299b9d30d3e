// The single-sided rigid column-top joint with a vertical end plate.
#include "GLLStr.h"
#include "Graph.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_SV.h"

namespace {

const CResultInfo* Panel(const CLinkBase& j)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString("节点域抗剪强度"))
            return &r;
    return nullptr;
}

int Labels(CLinkBase& j, int mode)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, mode, 1);
    int n = 0;
    for (const CGEle* e : *g)
        n += dynamic_cast<const CGLLStr*>(e) ? 1 : 0;
    return n;
}

} // namespace

TEST_F(LinkTest, NewSingleSidedVerticalPlateJoint)
{
    CLink_BC_HH_SR_SV j;
    EXPECT_EQ(j.GetDesc(), CString("梁柱顶端单边刚接端板竖放"));
    EXPECT_EQ(j.Force(LF_M).toD(), 2.4e8);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(j.GetColumnFlag(), 1);
    const CLEle* order[] = {&j.Beam(),     &j.EndPlate(), &j.Column(),    &j.HorizontalStiffener(),
                            &j.UpperRib(), &j.LowerRib(), &j.ColumnRib(), &j.DiagonalStiffener(),
                            &j.CapPlate()};
    ASSERT_EQ(j.Eles().GetSize(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    // Both members are 500 deep at the joint.
    EXPECT_EQ(j.Beam().Get(SEC_H).toD(), 500.0);
    EXPECT_EQ(j.Column().Get(SEC_H).toD(), 500.0);
    // The beam's end stands 2T from the column's near inner face (of the
    // tapered column, deepest at the joint): the plates fill the gap.
    const double T = j.EndPlate().GetT().toD();
    const double x = j.Beam().Line4().GetStPt().x.toD();
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), x, 1e-6);
    EXPECT_NEAR(j.EndPlate().Line().GetStPt().x.toD(), x - 0.5 * T, 1e-6);
    EXPECT_NEAR(j.MatePlate().Line().GetStPt().x.toD(), x - 1.5 * T, 1e-6);
    const CLine& nearIn = j.Column().Line3();
    const double top = 250.0 + (500.0 - 390.0) / 2.0 - j.Column().Get(SEC_TF1).toD();
    EXPECT_LT(x - 2.0 * T, top);
    // Measured L2 below the bottom flange, square to the sloped beam.
    EXPECT_NEAR(x - 2.0 * T, nearIn.GetStPt().x.toD(), 0.5);
    // The sloped beam makes the lower rib a parallelogram.
    EXPECT_EQ(j.LowerRib().GetPtNum(), 4);
    EXPECT_EQ(j.CapPlate().GetPtNum(), 4);
    EXPECT_EQ(j.DiagonalStiffener().GetPtNum(), 4);
}

TEST_F(LinkTest, SingleSidedPanelZoneWithAndWithoutTheDiagonal)
{
    CLink_BC_HH_SR_SV j;
    j.Generate();
    j.Check();
    ASSERT_NE(Panel(j), nullptr);
    EXPECT_EQ(Panel(j)->m_strLimit, CString("不需验算"));
    j.DiagonalStiffener().SetExist(0);
    j.Check();
    ASSERT_NE(Panel(j), nullptr);
    EXPECT_NE(Panel(j)->m_strLimit, CString("不需验算"));
}

TEST_F(LinkTest, SingleSidedRibsAndLabels)
{
    CLink_BC_HH_SR_SV j;
    j.EndPlate().SetL1(0.0);
    j.Generate();
    EXPECT_FALSE(j.UpperRib().IsExist());
    EXPECT_FALSE(j.ColumnRib().IsExist());
    EXPECT_FALSE(j.EndPlate().HasL1Ban());
    EXPECT_EQ(j.UpperRib().GetPtNum(), 3);
    // Labels only with a drawing mode; the upper and column-side ribs only
    // while they exist.
    EXPECT_EQ(Labels(j, 0), 0);
    const int without = Labels(j, 3);
    CLink_BC_HH_SR_SV k;
    k.Generate();
    ASSERT_TRUE(k.UpperRib().IsExist());
    EXPECT_EQ(Labels(k, 3), without + 2);
}
