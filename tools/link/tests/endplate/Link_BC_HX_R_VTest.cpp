// The rigid end-plate joint on a box column.
#include <memory>

#include "LinkTestSupport.h"
#include "Link_BC_HX_R_V.h"

TEST_F(LinkTest, NewBoxColumnEndPlateJoint)
{
    CLink_BC_HX_R_V j;
    EXPECT_EQ(j.GetDesc(), CString("梁箱柱端板刚接"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    const CLEle* order[] = {&j.Beam(),      &j.EndPlate(),   &j.UpperColumn(), &j.LowerColumn(),
                            &j.Stiffeners(), &j.TopRib(),    &j.BottomRib(),   &j.UpperBox(),
                            &j.LowerBox(),   &j.Stiffeners(), &j.TopRib(),     &j.BottomRib()};
    ASSERT_EQ(j.Eles().GetSize(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.GetColumn(), &j.LowerBox());
    EXPECT_EQ(j.GetSecond(), &j.UpperBox());
    EXPECT_FALSE(j.UpperColumn().IsExist());
    EXPECT_FALSE(j.LowerColumn().IsExist());
    ASSERT_EQ(j.Stiffeners().GetInsPtNum(), 2);
    EXPECT_GT(j.Stiffeners().GetInsPt(1).z.toD(), 0.0);
    // The diaphragms take the beam's flange and the ribs its web.
    EXPECT_EQ(j.Stiffeners().GetT().toD(), j.Beam().Get(SEC_TF2).toD());
    EXPECT_EQ(j.TopRib().GetT().toD(), j.Beam().Get(SEC_TW).toD());
}

TEST_F(LinkTest, BoxJointRecordHoldsTheListedElementsTwice)
{
    CLink_BC_HX_R_V j;
    j.Force(LF_M) = -8e7;
    j.Generate();
    EXPECT_TRUE(j.EndPlate().IsReverseOutput());
    CLink_BC_HX_R_V back;
    RoundTrip(j, back);
    EXPECT_TRUE(back.Comp(j));
    j.Force(LF_M) = 8e7;
    j.Generate();
    EXPECT_FALSE(j.EndPlate().IsReverseOutput());
}

TEST_F(LinkTest, BoxJointFailedDesignIsReportedAndRolledBack)
{
    CLink_BC_HX_R_V j;
    j.Force(LF_M) = 9e9;
    j.Generate();
    j.TopRib().SetSBan(30.0, CPtr<CMatSteel>());
    // The design fails: false, the message, the thicknesses of the ribs and
    // diaphragms still set.
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.GetMessage(), CString(CLink_BC_HH_SR_V::kDesignFailure));
    EXPECT_EQ(j.TopRib().GetT().toD(), j.Beam().Get(SEC_TW).toD());
    // Under the editor's design the joint comes back as it was.
    CLink_BC_HX_R_V k;
    k.Force(LF_M) = 9e9;
    k.Generate();
    std::unique_ptr<CObj> kept(k.Clone());
    EXPECT_FALSE(k.AutoDesignWithBackup());
    EXPECT_TRUE(k.Comp(*kept));
}
