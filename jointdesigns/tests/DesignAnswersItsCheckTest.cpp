// The automatic design without a backup answers as the full check of the
// joint it leaves: true only when every row passes, else false with the
// message naming a row that joint fails, with its figure. With a backup a
// refusal names a row of the joint it puts back, with that joint's figure.
#include <memory>
#include <string>
#include <vector>

#include "Bolt.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HP_R_W.h"

namespace {

// The design's answer against the joint it leaves, laid out and checked
// anew: the answer is that check's, and a refusal names one of its failing
// rows with the figure the row shows.
void ExpectAnswerOfItsCheck(CLinkBase& j)
{
    const bool designed = j.AutoDesign();
    const std::string msg = j.GetMessage().str();
    j.Generate();
    j.Check();
    EXPECT_EQ(designed, j.IsAllPassed()) << msg << "\n" << FailedRows(j);
    if (designed) {
        EXPECT_EQ(msg, "");
        return;
    }
    const size_t at = msg.find(CLinkBase::kFailingRow);
    ASSERT_NE(at, std::string::npos) << msg;
    const std::string named = msg.substr(at + std::string(CLinkBase::kFailingRow).size());
    bool shown = false;
    for (const CResultInfo& r : j.Results())
        shown = shown || (!r.m_bPassed && CLinkBase::FailingRowText(r).str() == named);
    EXPECT_TRUE(shown) << msg << "\n" << FailedRows(j);
}

} // namespace

TEST_F(LinkTest, TheDesignAnswersAsTheFullCheckOfWhatItLeaves)
{
    // BB.SR.V at its default forces with each bolt of its library from M20
    // to M30: the sizing ends on a plate whose least fillet
    // 1.5·√t exceeds 1.2·tw of the beam web (GB 50017-2003 8.2.7), the
    // row "焊脚高度(mm)" fails, and the design once answered success.
    std::unique_ptr<CLinkBase> splice = ScaledJoint("Link.BB.HH.SR.V", 1.0);
    ASSERT_NE(splice, nullptr);
    ASSERT_FALSE(splice->DesignBolts().empty());
    const CPtr<CDBolts> lib = splice->DesignBolts().front()->GetDBolts();
    ASSERT_TRUE(lib);
    int bolts = 0;
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it) {
        if ((*it)->Getd() < 20 || (*it)->Getd() > 30)
            continue;
        SCOPED_TRACE("Link.BB.HH.SR.V M" + std::to_string((*it)->Getd()));
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(splice->Clone()));
        for (CBolt* b : j->DesignBolts())
            b->SetDBolt(*it);
        j->Generate();
        ExpectAnswerOfItsCheck(*j);
        ++bolts;
    }
    EXPECT_GT(bolts, 0);

    // Every kind at its default forces and at 2.5 times them.
    for (const char* key : JointKindKeys())
        for (double scale : {1.0, 2.5}) {
            SCOPED_TRACE(std::string(key) + " ×" + std::to_string(scale));
            std::unique_ptr<CLinkBase> j = ScaledJoint(key, scale);
            ASSERT_NE(j, nullptr);
            j->Generate();
            ExpectAnswerOfItsCheck(*j);
        }
}
// A refused design with a backup speaks of the joint put back. HP.R.W, beam
// H400×300×10×30 on the default pipe, N 0, V 80 kN, M 600 kN·m: the ring
// takes T = M/(h − tf) = 600e6/370 = 1 621.6 kN. Its ring 150×8 carries
// 2 × 150 × 8 = 2 400 mm²: σ = 675.7 > 215, 3.143; widened to the pipe's
// 400 it still fails, 2 × 400 × 8 = 6 400 mm², σ = 253.4, 1.179. The
// refusal once quoted the attempt's 1.18 beside the restored ring's row.
TEST_F(LinkTest, ARefusalWithABackupQuotesTheRestoredJointsRow)
{
    const double T = 600e6 / 370.0;
    CLink_BC_HP_R_W j;
    ASSERT_EQ(j.Ring().GetC().toD(), 150.0);
    ASSERT_EQ(j.Ring().GetT().toD(), 8.0);
    j.Beam().SetSec(ISection(400, 300, 30, 30, 10), nullptr);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 80e3;
    j.Force(LF_M) = 600e6;
    j.Generate();
    std::unique_ptr<CLinkBase> plain(static_cast<CLinkBase*>(j.Clone()));

    EXPECT_FALSE(j.AutoDesignWithBackup());
    EXPECT_EQ(j.Ring().GetC().toD(), 150.0);
    const CResultInfo* ring = RowUnder(j, "加劲板验算", "抗拉应力比");
    ASSERT_NE(ring, nullptr) << RowsText(j.Results());
    EXPECT_NEAR(ring->m_dValue, T / 2400.0 / 215.0, 1e-3);
    EXPECT_EQ(j.GetMessage().str(), std::string("加劲环环宽达到钢管柱外径仍无法承受翼缘力，自动设计失败!") +
                                        CLinkBase::kFailingRow + CLinkBase::FailingRowText(*ring).str());
    EXPECT_NE(j.GetMessage().str().find("（计算值3.14，"), std::string::npos) << j.GetMessage().str();

    // Without a backup the joint left is the attempt, and so is the row.
    plain->Generate();
    EXPECT_FALSE(plain->AutoDesign());
    ring = RowUnder(*plain, "加劲板验算", "抗拉应力比");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->m_dValue, T / 6400.0 / 215.0, 1e-3);
    EXPECT_TRUE(NamesFailingRow(*plain, "加劲环环宽达到钢管柱外径仍无法承受翼缘力，自动设计失败!"));
    EXPECT_NE(plain->GetMessage().str().find("（计算值1.18，"), std::string::npos) << plain->GetMessage().str();
}
