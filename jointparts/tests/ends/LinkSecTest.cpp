// The member-end base and the wall that anchor bars are fixed in.
#include "JointTestSupport.h"
#include "LinkSecWall.h"
#include "Mats.h"
#include "SecBase.h"

using WallTest = JointTest;

TEST_F(WallTest, DefaultWallIsAThreeHundredMillimetreRectangle)
{
    CLinkSecWall w;
    EXPECT_EQ(w.GetType(), "LEle.LinkSec.Wall");
    EXPECT_EQ(w.GetDesc(), "LEle.LinkSec.Wall");
    ASSERT_TRUE(w.GetSec());
    EXPECT_EQ(w.GetSec()->GetType(), "Sec.Base.Rect");
    EXPECT_EQ(w.Get(SEC_H).toD(), 1000);
    EXPECT_EQ(w.Get(1).toD(), 300);
    EXPECT_TRUE(w.IsAxial());
}

TEST_F(WallTest, ConcreteIsTheDefaultUntilSetAndIsComparedByIdentity)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    CLinkSecWall a, b;
    EXPECT_EQ(a.GetMatCon().get(), mats.GetDefaultConcrete().get());
    CPtr<CMatConcrete> copy(new CMatConcrete(*mats.GetDefaultConcrete()));
    b.SetMatCon(copy);
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.GetSec().get(), b.GetSec().get()) << "each holds its own section";

    // The record names the concrete; one the library no longer holds leaves
    // the default.
    CPtr<CMatConcrete> c40;
    for (auto it = mats.GetBeginMatConcrete(); it != mats.GetEndMatConcrete(); ++it)
        if ((*it)->GetName() == "C40")
            c40 = *it;
    a.SetMatCon(c40);
    a.SetAxial(false);
    CLinkSecWall back;
    qdtest::ReadBack(a, back);
    EXPECT_TRUE(back == a);
    EXPECT_FALSE(back.IsAxial());
    EXPECT_EQ(back.GetMatCon().get(), c40.get());
}
