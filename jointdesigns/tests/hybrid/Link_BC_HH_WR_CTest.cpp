// The weak-axis hybrid joint: its elements and record, the arm length kept
// through Generate, the flange welds per flange, and the taper-slope row
// against its closed form and with an arm of no length.
#include <cmath>

#include "LinkTestSupport.h"
#include "Link_BC_HH_WR_C.h"

namespace {

const CResultInfo* SlopeRow(const CLinkBase& j)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString("加劲板变化斜率"))
            return &r;
    return nullptr;
}

} // namespace

TEST_F(LinkTest, WeakAxisJointListsItsElements)
{
    CLink_BC_HH_WR_C j;
    EXPECT_EQ(j.GetDesc(), CString("梁H柱弱刚混合连接"));
    ASSERT_EQ(j.Eles().GetSize(), 11);
    EXPECT_EQ(j.Eles()[10], &j.Stiffeners());
    EXPECT_EQ(j.GetColumnFlag(), 1);
    EXPECT_FALSE(j.ColumnBelow().IsAxial());
    EXPECT_EQ(j.GetArmLength().toD(), 300.0);
    j.Beam().SetSec(ISection(400, 200, 14, 10, 8), nullptr);
    j.Generate();
    EXPECT_EQ(j.GetArmLength().toD(), 300.0);
    EXPECT_EQ(j.FlangeButtTop().GetH().toD(), 14.0);
    EXPECT_EQ(j.FlangeButtBottom().GetH().toD(), 10.0);
    EXPECT_NEAR((j.ArmFlanges().GetInsPt(1).z - j.ArmFlanges().GetInsPt(0).z).toD(), 386.0, 1e-9);
    ExpectKeyRoundTrip("Link.BC.HH.WR.C", j);
}

TEST_F(LinkTest, WeakAxisTaperSlope)
{
    CLink_BC_HH_WR_C j;
    j.ColumnBelow().SetSec(ISection(300, 300, 12, 12, 10), nullptr);
    j.Beam().SetSec(ISection(400, 150, 12, 12, 8), nullptr);
    // 0.5·(300 − 12 − 12 − 150)/L.
    const struct {
        double L, slope;
        bool passed;
    } cases[] = {{300.0, 0.210, true}, {200.0, 0.315, false}};
    for (const auto& c : cases) {
        j.SetArmLength(c.L);
        j.Generate();
        j.Check();
        const CResultInfo* r = SlopeRow(j);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->m_dValue, c.slope, 1e-9) << c.L;
        EXPECT_EQ(r->m_bPassed, c.passed) << c.L;
        EXPECT_EQ(r->m_strLimit, CString("最大限值0.25"));
    }
    // A stored arm of no length fails the row; nothing divides by it.
    for (double L : {0.0, -50.0}) {
        j.SetArmLength(L);
        const CResultInfo r = j.TaperSlopeRow();
        EXPECT_FALSE(r.m_bPassed) << L;
        EXPECT_TRUE(std::isfinite(r.m_dValue)) << L;
        EXPECT_EQ(r.m_strResult, CString("不满足"));
    }
}
