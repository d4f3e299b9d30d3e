// The bolted, hybrid and pinned designs try the other bolts of the joint's
// library before they refuse, keeping the first whose joint passes its full
// check; a refusal names a row that fails.
#include <memory>
#include <string>

#include "Bolt.h"
#include "LinkBeamSecIBolt.h"
#include "LinkBeamSecIComposit.h"
#include "LinkBeamSecIL.h"
#include "LinkBeamSecILinkBan.h"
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

TEST_F(LinkTest, EveryBoltedJointsRefusalNamesAFailingRow)
{
    // At its default forces and at twice them, each bolted, hybrid and
    // pinned kind designs, or refuses naming the row that fails.
    for (const char* key : JointKindKeys())
        for (const double scale : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(key) + " ×" + std::to_string(scale));
            std::unique_ptr<CLinkBase> j = ScaledJoint(key, scale);
            ASSERT_NE(j, nullptr);
            if (!dynamic_cast<CLinkBeamSecIBolt*>(j.get()) && !dynamic_cast<CLinkBeamSecIComposit*>(j.get()) &&
                !dynamic_cast<CLinkBeamSecIL*>(j.get()) && !dynamic_cast<CLinkBeamSecILinkBan*>(j.get()))
                continue;
            if (j->AutoDesignWithBackup())
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
            else
                EXPECT_NE(j->GetMessage().str().find("不满足项："), std::string::npos) << j->GetMessage().str();
        }
}
