// The beams over a column top stand on the plate stack through their own
// web plates, one per beam at that beam's web thickness: each web has its
// own rows, keyed to it, where the joint's forces load it.
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SJ_DH.h"
#include "Link_BC_HH_SR_DH.h"
#include "Link_BC_HH_WJ_DH.h"
#include "SecData.h"

// The rafters' panel over the column top is closed by the two beams' web
// plates side by side; the panel's shear passes through both (GB
// 50017-2003 7.4.2-1). Right beam H500×200×12×12, web 10; left beam the
// same with a 6 mm web; column H400×200×14×14×8; M 200 kN·m. hb = 500 − 24
// = 476, hc = 400 − 28 = 372: on the right web τ = 200e6/(476 × 372 × 10)
// = 112.95, on the left τ = 200e6/(476 × 372 × 6) = 188.25 N/mm² against
// 4/3 × 125 = 166.67: 1.129, the panel fails, where the right web alone
// passed it. The least thickness (hb + hc)/90 = 9.42 (7.4.2-2): the right
// web passes, the left fails.
TEST_F(LinkTest, EachPanelWebOverTheColumnTopIsCheckedAtItsOwnThickness)
{
    CLink_BC_HH_SR_DH j;
    j.Beam().SetSec(ISection(500, 200, 12, 12, 10), nullptr);
    j.LeftBeam().SetSec(ISection(500, 200, 12, 12, 6), nullptr);
    j.Column().SetSec(ISection(400, 200, 14, 14, 8), nullptr);
    j.Force(LF_M) = 200e6;
    j.Generate();
    ASSERT_EQ(j.RightWeb().GetT().toD(), 10.0);
    ASSERT_EQ(j.LeftWeb().GetT().toD(), 6.0);
    j.Check();
    const struct {
        const CLinkBan& web;
        double tau, thickness;
        bool passes;
    } webs[] = {{j.RightWeb(), 112.95, 9.42, true}, {j.LeftWeb(), 188.25, 9.42, false}};
    for (const auto& w : webs) {
        SCOPED_TRACE(w.web.GetT().toD());
        const CResultInfo* shear = KeyedRow(j, w.web, "节点域抗剪强度");
        ASSERT_NE(shear, nullptr) << "no panel row keyed to the web";
        EXPECT_NEAR(shear->m_dValue, w.tau, 0.01);
        EXPECT_NEAR(shear->m_dLimit, 166.67, 0.01);
        EXPECT_EQ(shear->m_bPassed, w.passes);
        const CResultInfo* least = KeyedRow(j, w.web, "节点域腹板厚度(mm)");
        ASSERT_NE(least, nullptr);
        EXPECT_NEAR(least->m_dLimit, w.thickness, 0.01);
        EXPECT_EQ(least->m_bPassed, w.passes);
    }
    // The rafters' weld group runs along both webs' feet: its leg keeps to
    // the thinner web, 1.2 × 6 = 7.2, so 7 (GB 50017-2003 8.2.7-1), where
    // the right web's 10 mm allowed 12.
    const CResultInfo* leg = KeyedRow(j, j.LeftWeb(), "焊脚高度(mm)");
    ASSERT_NE(leg, nullptr) << "no weld row keyed to the thinner web";
    EXPECT_EQ(leg->m_dLimit, 7.0);
    EXPECT_FALSE(j.IsAllPassed());
}

// The hinged stacks: each beam's web foot is welded to the plate and takes
// that beam's end forces (the joint's, each beam's alike). A fillet's leg
// keeps to 1.2 times the thinner part it joins (GB 50017-2003 8.2.7-1):
// the right web of 10 mm on the 25 mm plate allows 12, the left web of
// 6 mm 7.2, so 7.
TEST_F(LinkTest, EachWebFootOnTheHingedStackHasItsOwnWeldRows)
{
    for (const char* key : {"Link.BC.HH.SJ.DH", "Link.BC.HH.WJ.DH"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        ASSERT_NE(j, nullptr);
        CLinkSecI* right = &dynamic_cast<CLinkBeamSecI&>(*j).Beam();
        CLinkSecI* left = nullptr;
        CLinkBan *rightWeb = nullptr, *leftWeb = nullptr;
        if (auto* sj = dynamic_cast<CLink_BC_HH_SJ_DH*>(j.get())) {
            left = &sj->LeftBeam();
            rightWeb = &sj->RightWeb();
            leftWeb = &sj->LeftWeb();
        } else {
            auto& wj = dynamic_cast<CLink_BC_HH_WJ_DH&>(*j);
            left = &wj.LeftBeam();
            rightWeb = &wj.RightWeb();
            leftWeb = &wj.LeftWeb();
        }
        right->SetSec(ISection(500, 200, 12, 12, 10), nullptr);
        left->SetSec(ISection(500, 200, 12, 12, 6), nullptr);
        j->Generate();
        ASSERT_EQ(rightWeb->GetT().toD(), 10.0);
        ASSERT_EQ(leftWeb->GetT().toD(), 6.0);
        ASSERT_EQ(dynamic_cast<CLinkBeamSecILinkBanEP&>(*j).MatePlate().GetT().toD(), 25.0);
        j->Check();
        for (const auto& [web, most] : {std::make_pair(rightWeb, 12.0), std::make_pair(leftWeb, 7.0)}) {
            SCOPED_TRACE(web->GetT().toD());
            ASSERT_NE(KeyedRow(*j, *web, "应力比"), nullptr) << "no weld row keyed to the web";
            // The leg rows: the largest leg first, then the least.
            const CResultInfo* leg = KeyedRow(*j, *web, "焊脚高度(mm)");
            ASSERT_NE(leg, nullptr);
            EXPECT_EQ(leg->m_dLimit, most);
        }
    }
}
