// A pipe column's ring that its design cannot size within the flange width
// refuses with the ring plate's tension ratio at that width and the width
// it would need, not a note that the ring was set: the refused design
// leaves the joint as it was.
#include <cstdio>
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"

TEST_F(LinkTest, RingRefusalNamesItsRatioAndWidth)
{
    int ringRefusals = 0;
    for (const char* key : {"Link.BC.HP.R.X", "Link.BC.HP.R.C", "Link.BC.HP.R.XC1", "Link.BC.HP.R.XC2"})
        for (double scale : {1.5, 2.5}) {
            SCOPED_TRACE(std::string(key) + " ×" + std::to_string(scale));
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
            ASSERT_NE(j, nullptr);
            j->SetUserForce(true);
            j->SetDefaultForce();
            for (CReal& f : j->Forces())
                f = f * scale;
            j->Generate();
            if (j->AutoDesign())
                continue;
            const std::string msg = j->GetMessage().str();
            EXPECT_EQ(msg.find("自动设置成"), std::string::npos) << msg;
            if (msg.find("加劲环") == std::string::npos)
                continue;
            ++ringRefusals;
            EXPECT_NE(msg.find("自动设计失败"), std::string::npos) << msg;
            double b1 = 0, ratio = 0, b = 0;
            const size_t at = msg.find("梁翼缘宽度");
            ASSERT_NE(at, std::string::npos) << msg;
            ASSERT_EQ(std::sscanf(msg.c_str() + at, "梁翼缘宽度%lf mm时抗拉应力比%lf，需加宽至%lf", &b1, &ratio, &b), 3)
                << msg;
            // The stress goes as 1/B: the width needed carries the ratio
            // (printed to 0.005) to at most 1, the 5 mm step before it not.
            EXPECT_GT(ratio, 1.0) << msg;
            EXPECT_GT(b, b1) << msg;
            EXPECT_LE((ratio - 0.005) * b1 / b, 1.0) << msg;
            EXPECT_GT((ratio + 0.005) * b1 / (b - 5.0), 1.0) << msg;
        }
    EXPECT_GT(ringRefusals, 0);
}

// The rigid laps at 2.5 times their forces (V 350.548 kN, M 250 kN·m): the
// design run without a backup refuses, and its words name a row the joint it
// leaves then fails, with that row's own figure (they once gave the bolts'
// words alone); with a backup it names the same row.
TEST_F(LinkTest, LapRefusalNamesTheRowItFails)
{
    for (const char* key : {"Link.BB.HH.CR.P", "Link.BB.HH.CR.R", "Link.BB.HH.CR.W"}) {
        SCOPED_TRACE(key);
        std::string plain;
        for (bool backup : {false, true}) {
            std::unique_ptr<CLinkBase> j = ScaledJoint(key, 2.5);
            ASSERT_NE(j, nullptr);
            EXPECT_NEAR(j->Force(LF_V).toD(), 350548.0, 1.0);
            EXPECT_NEAR(j->Force(LF_M).toD(), 250e6, 1.0);
            EXPECT_FALSE(backup ? j->AutoDesignWithBackup() : j->AutoDesign());
            const std::string why = j->GetMessage().str();
            const size_t at = why.find(CLinkBase::kFailingRow);
            ASSERT_NE(at, std::string::npos) << why;
            const std::string named = why.substr(at + std::string(CLinkBase::kFailingRow).size());
            if (backup) {
                EXPECT_EQ(named, plain);
                continue;
            }
            plain = named;
            j->Generate();
            j->Check();
            bool found = false;
            for (const CResultInfo& r : j->Results())
                found = found || (!r.m_bPassed && CLinkBase::FailingRowText(r).str() == named);
            EXPECT_TRUE(found) << named << "\n" << FailedRows(*j);
        }
    }
}
