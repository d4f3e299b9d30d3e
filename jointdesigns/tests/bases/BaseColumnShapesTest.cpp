// The column shapes of the concrete-bound bases: the rod layouts against
// the worked cases (a spacing that leaves no room becomes the least
// spacing), the column turned to rise, the welds in use per weld type, the
// links of the extra welds and the cross's default T parts.
#include "BaseColumnShapes.h"
#include "BaseJointTestSupport.h"
#include "BaseRules.h"
#include "LinkSecSFTTI.h"

namespace {

class ColumnShapeTest : public BaseTest {};

} // namespace

TEST_F(ColumnShapeTest, HRodsOnTheWebLine)
{
    struct {
        int d;
        double Ly, rowDist;
    } cases[] = {
        // a = 10 trunc(7.2 + 0.99) = 80, b = 10 trunc(20 + 0.99) = 200.
        {24, 400.0, 200.0},
        // b = 150 governs: 300 − 150.
        {24, 300.0, 150.0},
        // a = 80 = Ly: no room between the rows, the least spacing of 200.
        {24, 80.0, 200.0},
    };
    for (const auto& c : cases) {
        CBaseColumnH shape;
        CAnchorRodGroup group;
        ASSERT_TRUE(UseRod(group.AnchorRod(), c.d, 1));
        group.Set(3, 50.0, 3, 50.0);
        CLinkBanSolo plate;
        plate.Set(600.0, c.Ly);
        shape.LayOutRodsAfter(group, plate);
        EXPECT_EQ(group.GetRowNum(), 2) << c.Ly;
        EXPECT_EQ(group.GetColNum(), 1) << c.Ly;
        EXPECT_EQ(group.GetRowDist().toD(), c.rowDist) << c.Ly;
        EXPECT_EQ(group.GetColDist().toD(), 0.0) << c.Ly;
    }
}

TEST_F(ColumnShapeTest, BoxColumnsOfRodsByTheSectionsProportion)
{
    struct {
        double H, B1;
        int cols;
    } cases[] = {{600.0, 400.0, 2}, {601.0, 400.0, 1}, {400.0, 400.0, 2}};
    for (const auto& c : cases) {
        CBaseColumnBox shape;
        CPtr<CSecBase> sec = shape.ColumnEnd().GetSec();
        sec->SetDefine();
        sec->Set(SEC_H, c.H);
        sec->Set(SEC_B, c.B1);
        sec->Set(SEC_B1, c.B1);
        CAnchorRodGroup group;
        shape.LayOutRodsBefore(group);
        EXPECT_EQ(group.GetRowNum(), 2) << c.H;
        EXPECT_EQ(group.GetColNum(), c.cols) << c.H;
    }
}

TEST_F(ColumnShapeTest, CrossRodsFromItsTwoDepths)
{
    CBaseColumnCross shape;
    CPtr<CSecBase> iPart, tPart;
    ASSERT_TRUE(LinkSecCrossParts(shape.ColumnEnd().GetSec(), iPart, tPart));
    CAnchorRodGroup group;
    // d = 20 has a hole d0 of 26.
    ASSERT_TRUE(UseRod(group.AnchorRod(), 20, 1));
    ASSERT_EQ(group.AnchorRod().Getdo().toD(), 26.0);
    CLinkBanSolo plate;

    // B = 500, Tf_I = 14: 50 − 2.8 − 7.8 − 4.998 = 34.402, rows 340 apart;
    // H = 406, Tf_T = 14: 40.6 − 2.8 − 7.8 − 4.998, columns 250 apart.
    iPart->SetDefine();
    iPart->Set(SEC_H, 500.0);
    iPart->Set(SEC_TF1, 14.0);
    iPart->Set(SEC_TF2, 14.0);
    ASSERT_EQ(shape.Params(1).h, 500.0);
    ASSERT_EQ(shape.Params(0).h, 406.0);
    shape.LayOutRodsAfter(group, plate);
    EXPECT_EQ(group.GetRowNum(), 2);
    EXPECT_EQ(group.GetColNum(), 2);
    EXPECT_EQ(group.GetRowDist().toD(), 340.0);
    EXPECT_EQ(group.GetColDist().toD(), 250.0);

    // A small cross leaves no room: the least spacing, never 0 or less.
    iPart->Set(SEC_H, 150.0);
    iPart->Set(SEC_B1, 100.0);
    iPart->Set(SEC_B2, 100.0);
    tPart->Set(SEC_H, 60.0);
    shape.LayOutRodsAfter(group, plate);
    SCOPED_TRACE(testing::Message() << "B " << shape.Params(1).h << " H " << shape.Params(0).h);
    EXPECT_EQ(group.GetRowDist().toD(), baserules::MinAnchorSpacing(20.0));
    EXPECT_EQ(group.GetColDist().toD(), baserules::MinAnchorSpacing(20.0));
}

TEST_F(ColumnShapeTest, ColumnTurnedToRiseFromThePlate)
{
    const CLine down(0.0, 0.0, 0.0, -6000.0);
    CBaseColumnH h;
    h.ColumnEnd().SetLine(&down);
    ASSERT_LT(h.ColumnEnd().Line1().GetEdPt().y.toD(), 0.0);
    h.TurnUp(0.0);
    EXPECT_EQ(h.ColumnEnd().Line().GetEdPt().y.toD(), 6000.0);
    for (const CLine* l : {&h.ColumnEnd().Line1(), &h.ColumnEnd().Line4()})
        EXPECT_GT(l->GetEdPt().y.toD(), 0.0);
    h.SetPartStarts(70.0);
    EXPECT_EQ(h.ColumnEnd().Line2().GetStPt().y.toD(), 70.0);

    // An axis ending at 0.0005 up is below the cross's limit only.
    const CLine flat(0.0, 0.0, 0.0, -0.0005);
    CBaseColumnCross c;
    c.ColumnEnd().SetLine(&flat);
    c.TurnUp(0.001);
    EXPECT_GT(c.ColumnEnd().Line().GetEdPt().y.toD(), 0.0);
    EXPECT_GT(c.ColumnEnd().Line8().GetEdPt().y.toD(), 0.0);
}

TEST_F(ColumnShapeTest, WeldsInUseByWeldType)
{
    CWeldFillet fillet;
    CWeldButt w1, w2;
    CBaseColumnBox box;
    CBaseColumnCross cross;
    for (int type : {0, 1}) {
        box.SwitchWelds(type, fillet, w1, w2);
        EXPECT_EQ(fillet.IsExist(), type == 0 ? 1 : 0) << type;
        for (CWeldButt* w : {&w1, &w2, box.Weld3(), box.Weld4()})
            EXPECT_EQ(w->IsExist(), type) << type;
        cross.SwitchWelds(type, fillet, w1, w2);
        EXPECT_EQ(fillet.IsExist(), 1) << type;
        for (CWeldButt* w : {&w1, &w2, cross.Weld3(), cross.Weld4()})
            EXPECT_EQ(w->IsExist(), type) << type;
    }

    // With butt welds the extra welds join the walls (box) or each T
    // flange (cross) to the plate.
    CLinkBanSolo plate;
    box.LinkWelds(fillet, w1, w2, &plate, 1);
    EXPECT_EQ(box.Weld3()->GetLinkBan1(), &box.ColumnEnd().LinkBan2());
    EXPECT_EQ(box.Weld4()->GetLinkBan2(), &plate);
    EXPECT_EQ(fillet.GetLinkBan1(), &box.ColumnEnd().LinkBan3());
    cross.LinkWelds(fillet, w1, w2, &plate, 1);
    EXPECT_EQ(cross.Weld3()->GetLinkBan1(), &cross.ColumnEnd().LinkBan4());
    EXPECT_EQ(cross.Weld4()->GetLinkBan1(), &cross.ColumnEnd().LinkBan7());
    EXPECT_EQ(cross.Weld4()->GetLinkBan2(), &plate);
    EXPECT_EQ(w1.GetLinkBan1(), &cross.ColumnEnd().LinkBan1());
    EXPECT_EQ(w2.GetLinkBan1(), &cross.ColumnEnd().LinkBan3());
}

TEST_F(ColumnShapeTest, CrossDefaultTParts)
{
    CBaseColumnCross c;
    c.SetDefaultTParts();
    CPtr<CSecBase> iPart, tPart;
    ASSERT_TRUE(LinkSecCrossParts(c.ColumnEnd().GetSec(), iPart, tPart));
    EXPECT_EQ(tPart->Get(SEC_H).toD(), 200.0);
    EXPECT_EQ(tPart->Get(SEC_B).toD(), 140.0);
    EXPECT_EQ(tPart->Get(SEC_TW).toD(), 10.0);
    EXPECT_EQ(tPart->Get(SEC_TF).toD(), 14.0);
    EXPECT_EQ(c.ColumnEnd().LinkBan4().GetT().toD(), 14.0);
    EXPECT_EQ(c.ColumnEnd().LinkBan5().GetT().toD(), 10.0);
    EXPECT_EQ(c.ColumnEnd().LinkBan6().GetT().toD(), 10.0);
    EXPECT_EQ(c.ColumnEnd().LinkBan7().GetT().toD(), 14.0);
}
