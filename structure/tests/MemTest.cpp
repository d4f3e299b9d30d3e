// The member base: element lines, the to-global guidance and the analysis
// run of a kind that writes no model.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "BLC.h"
#include "Load.h"
#include "MemKind.h"
#include "Structure.h"
#include "WorkPath.h"

namespace {

TEST(MemTest, EndForcesOfLinesMeetingAtANodeAddUp)
{
    RegisterStructureTypes();
    CPtr<CBLC> lc(static_cast<CBLC*>(CObjCreator::Inst().Create("LC.BLC.Live")));
    lc->SetID(3);
    CMemLine mem;
    CELine* l1 = *mem.GetELineList().begin();
    CELine* l2 = mem.AddELine(CPt3D(6000, 0, 0), CPt3D(6000, 3000, 0));
    ASSERT_EQ(l2->GetNode1(), l1->GetNode2());
    const double P = 1000.0;
    for (CELine* l : {l1, l2}) {
        const double L = l->toLine3D().GetLength().toD();
        CPtr<CLoad> load(new CLoad);
        load->Set(1, 1);
        load->Set0D(P, CVec3D(L / 2, 0, 0));
        load->SetBLCPtr(lc);
        l->AddLoad(load);
    }
    mem.ResetFEData();
    CString msg;
    ASSERT_TRUE(mem.ProcessGuide(*mem.GetFEData(), msg));
    const CD6& n2 = mem.GetFEData()->GetEqNodeF(l1->GetNode2()->GetID(), 3);
    EXPECT_NEAR(n2[0].toD(), -P / 2, 1e-9); // the second line's local y is -x
    EXPECT_NEAR(n2[1].toD(), P / 2, 1e-9);
    EXPECT_NEAR(n2[5].toD(), P * (3000 - 6000) / 8, 1e-6);
    const CD6& n1 = mem.GetFEData()->GetEqNodeF(l1->GetNode1()->GetID(), 3);
    EXPECT_NEAR(n1[5].toD(), P * 6000 / 8, 1e-6);
    // The nodes in order along the member; the middle one numbered 2.
    CPList<CNode> nodes;
    mem.GetNodes(nodes);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(*std::next(nodes.begin()), l1->GetNode2());
    // Inside the member the elements get no releases.
    CEndRls pinned(true, true);
    mem.GetBkPt1()->SetEndRls(pinned);
    mem.GetBkPt2()->SetEndRls(pinned);
    EXPECT_TRUE(mem.GetEndRls(l1).first == pinned);
    EXPECT_TRUE(mem.GetEndRls(l1).second == CEndRls());
    EXPECT_TRUE(mem.GetEndRls(l2).first == CEndRls());
    EXPECT_TRUE(mem.GetEndRls(l2).second == pinned);
}

TEST(MemTest, KindWithoutModelFailsAndLeavesNoFolder)
{
    CWall wall;
    CString msg;
    EXPECT_FALSE(wall.FECompute(msg));
    EXPECT_FALSE(msg.IsEmpty());
    ASSERT_TRUE(wall.GetFEData());
    EXPECT_TRUE(wall.GetFEData()->GetNodeDispTable().empty());
    EXPECT_TRUE(wall.GetFEData()->GetEndIFTable().empty());
    struct stat st;
    EXPECT_NE(stat(wall.GetFEData()->GetPath().c_str(), &st), 0);
    // Reading with no result files names the displacement file.
    EXPECT_FALSE(wall.ProcessReadResult(msg));
    EXPECT_EQ(msg, CString("静力位移文件没有找到，无法读取计算结果！"));
}

} // namespace
