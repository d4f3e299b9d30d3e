// The cantilever-stub joints on a box column: the H pieces kept in the list
// but off, the box pieces last, two diaphragms at the beam flanges of each
// type's width, the flange width row against the box's flange width.
#include <memory>

#include "HybridTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HX_R_XC.h"

TEST_F(LinkTest, CantileverStubOnBoxListsBoxPiecesLast)
{
    CLink_BC_HX_R_XC1 one;
    CLink_BC_HX_R_XC2 two;
    EXPECT_EQ(one.GetDesc(), CString("梁箱柱刚接悬混合一"));
    EXPECT_EQ(two.GetDesc(), CString("梁箱柱刚接悬混合二"));
    ASSERT_EQ(one.Eles().GetSize(), 13);
    ASSERT_EQ(two.Eles().GetSize(), 14);
    EXPECT_EQ(one.Eles()[11], &one.BoxAbove());
    EXPECT_EQ(one.Eles()[12], &one.BoxBelow());
    EXPECT_EQ(two.Eles()[12], &two.BoxAbove());
    EXPECT_EQ(two.Eles()[13], &two.BoxBelow());
    for (CLinkBeamSecICompositXuan* j :
         {static_cast<CLinkBeamSecICompositXuan*>(&one), static_cast<CLinkBeamSecICompositXuan*>(&two)}) {
        SCOPED_TRACE(j->GetType().str());
        EXPECT_EQ(j->Force(LF_V).toD(), 140219.0);
        EXPECT_EQ(j->Force(LF_M).toD(), 1e8);
        j->Force(LF_M) = 1.2e8;
        j->SetArmLength(400.0);
        ExpectKeyRoundTrip(j->GetType().str().c_str(), *j);
    }
    EXPECT_EQ(one.ColumnBelow().IsExist(), 0);
    EXPECT_EQ(one.ColumnAbove().IsExist(), 0);
    EXPECT_EQ(two.ColumnBelow().IsExist(), 0);
    EXPECT_EQ(one.GetColumn(), &one.BoxBelow());
    EXPECT_EQ(two.GetSecond(), &two.BoxAbove());

    // A copy keeps its own box pieces and compares equal.
    CLink_BC_HX_R_XC1 copy;
    copy.CopyFrom(one);
    EXPECT_TRUE(copy.Comp(one));
    EXPECT_EQ(copy.GetColumn(), &copy.BoxBelow());
}

TEST_F(LinkTest, CantileverStubOnBoxDiaphragms)
{
    CLink_BC_HX_R_XC1 one;
    CLink_BC_HX_R_XC2 two;
    // Box 400 × 300, walls 12 along the depth, 16 across the width.
    for (CLinkBeamSecICompositXuan* j :
         {static_cast<CLinkBeamSecICompositXuan*>(&one), static_cast<CLinkBeamSecICompositXuan*>(&two)}) {
        j->SetColumnFlag(1);
        j->Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    }
    one.BoxBelow().SetSec(BoxSection(400, 300, 12, 16), nullptr);
    two.BoxBelow().SetSec(BoxSection(400, 300, 12, 16), nullptr);
    one.Generate();
    two.Generate();
    // One diaphragm at each beam flange's mid-plane, on the box axis.
    for (CLinkBan* d : {static_cast<CLinkBan*>(&one.Stiffeners()), &two.Stiffeners()}) {
        ASSERT_EQ(d->GetInsPtNum(), 2);
        EXPECT_EQ(d->GetInsPt(0).x.toD(), 0.0);
        EXPECT_EQ(d->GetInsPt(0).y.toD(), 0.0);
        EXPECT_EQ(d->GetInsPt(1).x.toD(), 0.0);
        EXPECT_EQ(d->GetInsPt(1).y.toD(), 0.0);
        EXPECT_NEAR((d->GetInsPt(1).z - d->GetInsPt(0).z).toD(), 400.0 - 13.0, 1e-9);
    }
    // Type one's diaphragm spans the box inside, B − 2·tw: that is its
    // width, and the plate keeps its own thickness.
    EXPECT_NEAR(one.StiffenerExtent().toD(), 300.0 - 2 * 12.0, 1e-9);
    EXPECT_LT(one.Stiffeners().GetT().toD(), 20.0);
    // Type two's fills the same box between the same walls, 300 − 2 × 12 =
    // 276 across the beam, in the plan as well (its edges at ±138), though
    // its library plate records a thickness only.
    EXPECT_DOUBLE_EQ(two.StiffenerExtent().toD(), 276.0);
    EXPECT_EQ(PlanLinesInsideColumn(two, 200.0), (std::set<double>{138.0}));
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(two);
    CLink_BC_HX_R_XC2 back;
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
    back.Generate();
    EXPECT_EQ(qdtest::SaveToBytes(back), bytes);

    // The flange width row reads the box's flange width.
    for (double width : {300.0, 199.0}) {
        one.BoxBelow().SetSec(BoxSection(400, width, 12, 16), nullptr);
        one.Generate();
        one.Check();
        const CResultInfo* row = FindHybridRow(one, 0, "梁翼缘宽(mm)");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_bPassed, width >= 200.0) << width;
    }
    const CResultInfo* row = FindHybridRow(one, 0, "梁翼缘宽(mm)");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_strLimit, CString("柱翼缘宽199"));
}
