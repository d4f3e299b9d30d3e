// A new I member end takes its default section without measuring it: it
// must be what SetSec makes of a new default section, in every byte.
#include "EndTestSupport.h"
#include "LinkSecI.h"
#include "ReadBack.h"
#include "SecI.h"

using LinkSecIDefaultTest = JointTest;

TEST_F(LinkSecIDefaultTest, NewEndIsTheDefaultSectionLaidBySetSec)
{
    for (double precision : {0.001, 0.5}) {
        SCOPED_TRACE(precision);
        CReal::SetPrecision(precision);
        CLinkSecI made;
        CLinkSecI laid;
        laid.SetSec(CPtr<CSecBase>(new CSecI), nullptr);
        // Saved before anything is read of them, and again after.
        EXPECT_EQ(qdtest::SaveToBytes(made), qdtest::SaveToBytes(laid));
        EXPECT_EQ(qdtest::SaveToBytes(*made.GetSec()), qdtest::SaveToBytes(*laid.GetSec()));
        for (int id : {SEC_H, SEC_TF1, SEC_TW, SEC_CY, SEC_A, SEC_IX, SEC_WX, SEC_IT})
            EXPECT_EQ(made.Get(id).toD(), laid.Get(id).toD()) << id;
        EXPECT_EQ(qdtest::SaveToBytes(made), qdtest::SaveToBytes(laid));
        EXPECT_TRUE(made == laid);
        EXPECT_EQ(made.GetSec()->GetMat().get(), laid.GetSec()->GetMat().get()) << "the project's default steel";
    }
}
