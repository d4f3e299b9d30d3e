// The angle-cleat joints' default design: the cleat's leg on the column
// stands on its half of the face beside the beam web, so a new joint passes
// every row of its own check.
#include <memory>
#include <string>

#include "LinkTestSupport.h"
#include "SecData.h"
#include "pinned/Link_BC_HH_SJ_J.h"

TEST_F(LinkTest, DefaultAngleCleatFitsTheColumnFace)
{
    // Half the face beside the web, (B1 − tw)/2: the box column 200 wide
    // under a 6 mm web, (200 − 6)/2 = 97; the H column's 198 flange under
    // the same web, (198 − 6)/2 = 96. The widest rolled equal angle that
    // fits either is L90×10 (L100 is too wide).
    struct Case {
        const char* key;
        double B1, tw, face;
    };
    for (const Case& c : {Case{"Link.BC.HX.J.J", 200.0, 6.0, 97.0}, Case{"Link.BC.HH.SJ.J", 198.0, 6.0, 96.0}}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> made(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        auto* j = dynamic_cast<CLinkAngleOnColumn*>(made.get());
        ASSERT_NE(j, nullptr);
        ASSERT_NE(j->GetColumn(), nullptr);
        ASSERT_DOUBLE_EQ(j->GetColumn()->Get(SEC_B1).toD(), c.B1);
        ASSERT_DOUBLE_EQ(j->Beam().Get(SEC_TW).toD(), c.tw);
        EXPECT_DOUBLE_EQ(j->Angle().Get(SEC_H).toD(), 90.0);
        EXPECT_DOUBLE_EQ(j->Angle().Get(SEC_B).toD(), 90.0);
        j->Generate();
        j->Check();
        for (const CResultInfo& r : j->Results())
            EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed)
                << r.m_strItem.str() << " " << r.m_strValue.str() << " " << r.m_strLimit.str();
        EXPECT_TRUE(j->IsAllPassed()) << j->GetMessage().str();
        const CResultInfo* leg = nullptr;
        for (const CResultInfo& r : j->Results())
            if (r.m_strItem == CString("柱翼缘方向角钢宽度(mm)"))
                leg = &r;
        ASSERT_NE(leg, nullptr);
        EXPECT_EQ(leg->m_strValue, CString("90"));
        EXPECT_EQ(leg->m_strLimit, CString::Formatted("最大限值%.0f", c.face));
    }
}
