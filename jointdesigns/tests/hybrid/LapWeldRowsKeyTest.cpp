// The rigid laps' lap plate is welded to the main beam's web by welds laid
// for the check alone, no element of the list: their rows are the plate's
// own, as its root section's are, so that every row of the plate names it.
#include <memory>
#include <string>

#include "LinkBeamSecILap.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, LapPlateWeldRowsAreKeyedToThePlate)
{
    for (const char* key : {"Link.BB.HH.CR.P", "Link.BB.HH.CR.W", "Link.BB.HH.CR.R"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJointOf(key);
        auto* lap = dynamic_cast<CLinkBeamSecILap*>(j.get());
        ASSERT_NE(lap, nullptr);
        const CLinkBanBase* plate = lap->LapStiffener().welded;
        ASSERT_NE(plate, nullptr);
        j->Check();
        int weldRows = 0;
        bool under = false;
        for (const CResultInfo& r : j->Results()) {
            if (r.m_nKey2 == LROW_HEAD)
                under = r.m_strItem == CString("搭接加劲板与被搭接梁腹板角焊缝验算");
            if (!under)
                continue;
            ++weldRows;
            EXPECT_EQ(r.m_nKey1, plate->GetRowKey()) << r.m_strItem.str();
        }
        // The head, the stress row and the two leg rows.
        EXPECT_EQ(weldRows, 4);
    }
}
