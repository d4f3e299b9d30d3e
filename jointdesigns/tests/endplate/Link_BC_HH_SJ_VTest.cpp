// The pinned end-plate joint on the H-column flange.
#include <cmath>

#include "LinkFamilyTestSupport.h"
#include "SBan.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SJ_V.h"

TEST_F(LinkTest, NewPinnedEndPlateJoint)
{
    CLink_BC_HH_SJ_V j;
    EXPECT_EQ(j.GetDesc(), CString("梁H柱强铰端板连接"));
    EXPECT_EQ(j.Force(LF_M).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    const CLEle* order[] = {&j.Beam(), &j.EndPlate(), &j.UpperColumn(), &j.LowerColumn()};
    ASSERT_EQ(j.Eles().GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(j.Eles()[i], order[i]);
        EXPECT_EQ(j.Eles()[i]->GetID(), i + 1);
    }
    EXPECT_FALSE(j.EndPlate().HasL1Ban());
    EXPECT_FALSE(j.EndPlate().HasL2Ban());
}

TEST_F(LinkTest, PinnedJointGeometryAndOwnColumnSections)
{
    CLink_BC_HH_SJ_V j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.LowerColumn().SetSec(ISection(300, 250, 12, 12, 8), nullptr);
    j.UpperColumn().SetSec(ISection(300, 250, 12, 12, 8), nullptr);
    j.Generate();
    // The columns keep their sections whatever the flag says.
    EXPECT_EQ(j.LowerColumn().Get(SEC_H).toD(), 300.0);
    const double t = j.EndPlate().GetT().toD();
    // The plate on the near flange's outer face (x = 150), the beam t from it.
    EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), 150.0 + t, 1e-6);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), 150.0 + t, 1e-6);
    EXPECT_NEAR(j.EndPlate().Line().GetStPt().x.toD(), 150.0 + t / 2.0, 1e-6);
}

TEST_F(LinkTest, PinnedJointDesignsWithoutTheMomentAndChecksWithIt)
{
    CLink_BC_HH_SJ_V j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.LowerColumn().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.Force(LF_M) = 5e9;
    j.Force(LF_V) = 100e3;
    // Sized for V and N, the joint fails under M: the design answers so.
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j));
    j.Check();
    CResultInfos rows;
    j.GetResults(rows);
    const CResultInfo* panel = nullptr;
    for (const CResultInfo& r : rows)
        if (r.m_strItem == CString("节点域抗剪强度"))
            panel = &r;
    ASSERT_NE(panel, nullptr);
    // GB 50017-2003 7.4.2-1 over the webs' clear heights, 400 − 2·13.
    EXPECT_NEAR(panel->m_dValue, 5e9 / (374.0 * 374.0 * 8.0), 0.01);
    EXPECT_FALSE(panel->m_bPassed);
}

TEST_F(LinkTest, PinnedEndPlateRowBesideTheRibIsATwoEdgePlate)
{
    // The default plate with its upper bolt row in tension (a moment of
    // 20 kN·m): the row stands 36 mm from the middle rib's face and 46.5 mm
    // from the web. The plate's 20 mm lip beyond the flange carries no
    // bolts: it is flush there, and CECS 102:2002 7.2.9's two-edge form of
    // a flush plate gives
    // t = √(12·36·46.5·124e3/((46.5·198 + 4·36·82.5)·215)) = 23.44 mm (the
    // extended plate's form, 19.56, would pass a 20 mm plate), so a 23 mm
    // plate fails.
    CLink_BC_HH_SJ_V j;
    j.Generate();
    j.Force(LF_M) = 20e6;
    j.Check();
    const CResultInfo* row = RowOf(j, "端板厚度(mm)");
    ASSERT_NE(row, nullptr);
    const double t = std::sqrt(12.0 * 36.0 * 46.5 * 124e3 / ((46.5 * 198.0 + 4.0 * 36.0 * 82.5) * 215.0));
    EXPECT_NEAR(t, 23.44, 5e-3);
    EXPECT_NEAR(row->m_dLimit, t, 5e-3);
    EXPECT_EQ(row->m_bPassed, j.EndPlate().GetT().toD() >= t);
    // A 23 mm plate, not a stock one.
    CPtr<CSBan> plate(new CSBan);
    plate->SetT(23.0);
    plate->SetMat(CPtr<CMat>(j.EndPlate().GetMat()));
    j.EndPlate().SetSBan(plate);
    ASSERT_EQ(j.EndPlate().GetT().toD(), 23.0);
    j.Generate();
    j.Check();
    row = RowOf(j, "端板厚度(mm)");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->m_bPassed);
}
