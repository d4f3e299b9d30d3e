// The bolted, hybrid and pinned designs try the other bolts of the joint's
// library before they refuse, keeping the first whose joint passes its full
// check; every beam joint's refusal names a row that fails, with its figure.
#include <memory>
#include <string>

#include "Bolt.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, WebBoltDesignsTryTheLibrarysOtherBolts)
{
    // The engineer's bolt fails each: the laps on the 86 stiffener width
    // with M22 (d0 24), whose end bolts' force runs across toward the 43
    // column edge that then needs 2d0 = 48 (GB 50017-2003 table 8.3.4),
    // where M16 (d0 17.5) needs 35; the shear plates at twice their shear,
    // which M20 cannot carry in the rows the plate's height holds, where
    // the more rows of M12 do.
    const struct {
        const char* key;
        double scale;
        int own, d;
    } cases[] = {{"Link.BB.HH.CR.P", 0.5, 22, 16},
                 {"Link.BB.HH.CR.W", 0.5, 22, 16},
                 {"Link.BC.HH.SJ.P", 2.0, 20, 12},
                 {"Link.BC.HX.J.P", 2.0, 20, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " ×" + std::to_string(c.scale));
        std::unique_ptr<CLinkBase> j = ScaledJoint(c.key, c.scale);
        ASSERT_NE(j, nullptr);
        ASSERT_FALSE(j->DesignBolts().empty());
        ASSERT_EQ(j->DesignBolts().front()->Getd(), c.own);

        // The engineer's bolt, designed alone, leaves a failing row.
        std::unique_ptr<CLinkBase> own(static_cast<CLinkBase*>(j->Clone()));
        own->AutoDesign();
        own->Generate();
        own->Check();
        EXPECT_FALSE(own->IsAllPassed());

        ASSERT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
        EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
        EXPECT_EQ(j->GetMessage().str(), "");
        EXPECT_EQ(j->DesignBolts().front()->Getd(), c.d);
    }
}

TEST_F(LinkTest, EveryBeamJointsRefusalNamesAFailingRowWithItsFigure)
{
    // Each beam-to-column and beam-to-beam kind at ×0.5, ×1, ×1.5 and ×2.5
    // its default forces and with the moment reversed and the beam pulled
    // designs, or refuses: the refusal starts with its words (not the line
    // break a kind appends them after), names a row with its figure and
    // limit, and that row fails, with that figure, in the joint the refusal
    // comes with, put back as it was.
    const auto mixed = [](CLinkBase& j) {
        const CReal N = j.Force(LF_N);
        j.Force(LF_M) = CReal(0.0) - j.Force(LF_M);
        j.Force(LF_N) = N != 0.0 ? CReal(0.0) - N : LinkFabs(j.Force(LF_V)) * 0.5;
    };
    for (const char* key : JointKindKeys()) {
        const std::string k = key;
        if (k.rfind("Link.BC.", 0) != 0 && k.rfind("Link.BB.", 0) != 0)
            continue;
        for (const double scale : {0.5, 1.0, 1.5, 2.5, 0.0}) {
            SCOPED_TRACE(k + (scale > 0.0 ? " ×" + std::to_string(scale) : std::string(" mixed")));
            std::unique_ptr<CLinkBase> j = ScaledJoint(key, scale > 0.0 ? scale : 1.0);
            ASSERT_NE(j, nullptr);
            if (!(scale > 0.0))
                mixed(*j);
            if (j->AutoDesignWithBackup()) {
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
                continue;
            }
            const std::string msg = j->GetMessage().str();
            ASSERT_FALSE(msg.empty());
            EXPECT_EQ(msg.find_first_not_of("\r\n\t "), 0u) << msg;
            const size_t at = msg.find(CLinkBase::kFailingRow);
            ASSERT_NE(at, std::string::npos) << msg;
            const std::string named = msg.substr(at + std::string(CLinkBase::kFailingRow).size());
            EXPECT_NE(named.find("（计算值"), std::string::npos) << msg;
            EXPECT_NE(named.find("限值"), std::string::npos) << msg;
            bool fails = false;
            for (const CResultInfo& r : j->Results())
                fails = fails || (!r.m_bPassed && CLinkBase::FailingRowText(r).str() == named);
            EXPECT_TRUE(fails) << msg << "\n" << FailedRows(*j);
        }
    }
}
