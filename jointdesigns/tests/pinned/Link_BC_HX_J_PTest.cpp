// The pinned plate joint on a box column: nine elements with the H columns
// kept switched off, the wall plate by the axial flag, the beam end and the
// plate at the box's face both ways, and the boxes following the beam's
// section.
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HX_J_P.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

TEST_F(LinkTest, PinnedBoxJointElementsAndDefaults)
{
    CLink_BC_HX_J_P j;
    EXPECT_EQ(j.GetDesc(), CString("梁箱柱连接板铰接"));
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    ASSERT_EQ(j.Eles().GetSize(), 9);
    const CLEle* order[9] = {&j.Beam(),        &j.Plate(),       &j.WebBolts(), &j.WebWeld(), &j.PlateRect(),
                             &j.ColumnAbove(), &j.ColumnBelow(), &j.UpperBox(), &j.LowerBox()};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.ColumnAbove().IsExist(), 0);
    EXPECT_EQ(j.ColumnBelow().IsExist(), 0);
    EXPECT_EQ(j.GetColumn(), &j.LowerBox());
    EXPECT_EQ(j.GetSecond(), &j.UpperBox());
    EXPECT_EQ(j.WebWeld().IsExist(), 1);
    EXPECT_TRUE(j.IsAllPassed()) << j.GetMessage().str();
}

TEST_F(LinkTest, PinnedBoxJointGeometry)
{
    CLink_BC_HX_J_P j;
    j.Beam().SetSec(Beam300(), nullptr);
    j.Generate();
    // With the own-section flag 0 the boxes take the beam's dimensions.
    CLinkSecBox& box = j.LowerBox();
    EXPECT_EQ(box.Get(SEC_H).toD(), 300.0);
    EXPECT_EQ(j.UpperBox().Get(SEC_H).toD(), 300.0);
    const double H = box.Get(SEC_H).toD(), tf1 = box.Get(SEC_TF1).toD();
    EXPECT_NEAR(box.LinkBan2().GetInsPt(0).x.toD(), (H - tf1) / 2.0, 1e-9);
    EXPECT_NEAR(box.LinkBan2().GetInsPt(1).x.toD(), -(H - tf1) / 2.0, 1e-9);
    const double face = box.Line4().GetStPt().x.toD(), gap = j.GetGap().toD();
    EXPECT_NEAR(face, H / 2.0, 1e-6);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), face + gap, 1e-6);
    EXPECT_NEAR(j.Plate().Pt(0).x.toD(), face, 1e-6);
    EXPECT_EQ(j.Plate().GetT(), j.PlateRect().GetT());
    ASSERT_EQ(j.WebWeld().GetLineNum(), 2);

    box.SetAxial(false);
    j.Generate();
    const double B1 = box.Get(SEC_B1).toD(), tw = box.Get(SEC_TW).toD();
    EXPECT_NEAR(box.LinkBan2().GetInsPt(0).x.toD(), (B1 - tw) / 2.0, 1e-9);
    box.SetAxial(true);

    const CLine back(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&back);
    j.Generate();
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), -(H / 2.0 + gap), 1e-6);
    EXPECT_NEAR(j.Plate().Pt(0).x.toD(), -H / 2.0, 1e-6);
}
