// The plates an I member end places at a joint and the heights it offers
// for them.
#include "EndTestSupport.h"
#include "LinkSecI.h"

namespace {

// H 400, Tf 13, Tw 8, B1 200: Line2 and Line3 at ∓187 for a beam towards
// +x, at ±187 towards -x.
CLinkSecI PlatedBeam(double dir = 1.0, double H = 400)
{
    CLinkSecI e;
    const CLine axis(0, 0, dir * 2000, 0);
    e.SetSec(ISection(H, 200, 13, 13, 8), &axis);
    return e;
}

CLinkSecI Column(double B1 = 300)
{
    CLinkSecI e;
    const CLine axis(0, 0, 0, -3000);
    e.SetSec(ISection(300, B1, 16, 16, 10), &axis);
    return e;
}

} // namespace

using LinkSecPlatesTest = JointTest;

TEST_F(LinkSecPlatesTest, WebPlateStandsOnAFivesGridOffTheFlangeClearances)
{
    struct Case {
        double dir, ct, cb, h;
        double yc;
    };
    // Unequal clearances lift the plate off flange 2's clearance by a
    // multiple of 5 (13 short: 15); equal ones leave it centred even where
    // it reaches into a clearance.
    const Case cases[] = {{1, 30, 30, 200, 0}, {1, 10, 50, 300, 15}, {1, 50, 50, 300, 0}};
    for (const Case& c : cases) {
        CLinkSecI beam = PlatedBeam(c.dir);
        CLinkBan plate;
        const CPt2D centre = beam.InterSecWebBan(plate, c.h, 100, c.ct, c.cb, 0);
        EXPECT_EQ(centre, CPt2D(50, c.yc)) << c.ct << "/" << c.cb;
        ASSERT_EQ(plate.GetPtNum(), 4);
        EXPECT_EQ(plate.Pt(0), CPt2D(0, c.yc - c.h / 2));
        EXPECT_EQ(plate.Pt(2), CPt2D(100, c.yc + c.h / 2));
    }
    // Towards -x the top edge comes first, and the plate stands the same
    // on the member's own side: flange 1 lies below there.
    for (const Case& c : cases) {
        CLinkSecI back = PlatedBeam(-1);
        CLinkBan plate;
        const CPt2D centre = back.InterSecWebBan(plate, c.h, 100, c.ct, c.cb, 0);
        EXPECT_EQ(centre, CPt2D(-50, -c.yc)) << c.ct << "/" << c.cb;
        EXPECT_EQ(plate.Pt(0), CPt2D(0, -c.yc + c.h / 2));
        EXPECT_EQ(plate.Pt(1), CPt2D(-100, -c.yc + c.h / 2));
        EXPECT_EQ(plate.Pt(2), CPt2D(-100, -c.yc - c.h / 2));
    }
}

TEST_F(LinkSecPlatesTest, PanelAndStubWebPlates)
{
    CLinkSecI beam = PlatedBeam();
    CLinkSecI column = Column();
    CLinkBan plate;
    // No gap before the bolted part: the tongue starts at the clearance
    // line beyond the column's flange tips.
    const CPt2D c = beam.InterSecWebBanF(plate, column, 200, 120, 20, 0);
    ASSERT_EQ(plate.GetPtNum(), 8);
    EXPECT_EQ(plate.Pt(0), CPt2D(5, -187));
    EXPECT_EQ(plate.Pt(2), CPt2D(170, -100));
    EXPECT_EQ(plate.Pt(3), CPt2D(290, -100));
    EXPECT_EQ(c, CPt2D(230, 0));

    CLinkSecI back = PlatedBeam(-1);
    back.InterSecWebBanF(plate, column, 200, 120, 20, 0);
    EXPECT_EQ(plate.Pt(0), CPt2D(-5, 187));

    // The stub plate's bolts sit on the fives grid; the column seen along
    // its web gives its depth.
    const CPt2D s = beam.InterSecWebBan_Xuan(plate, column, 200, 120, 20, 10, 30, 30);
    EXPECT_EQ(plate.Pt(0), CPt2D(150, -187));
    EXPECT_EQ(s.x, CReal(150 + 20 + 10 + 60));
    EXPECT_EQ(s.y, CReal(0));
}

TEST_F(LinkSecPlatesTest, LapPlateOnAGirderEndsAtTheFlangeWhenTheTopsAreFlush)
{
    CLinkSecI beam = PlatedBeam(1, 300);
    CLinkSecI girder;
    const CLine axis(0, 0, 0, -3000);
    girder.SetSec(ISection(500, 250, 14, 14, 10), &axis);
    CLinkBan plate;
    beam.InterSecWebBanLL(plate, girder, 180, 100, 10, true);
    ASSERT_EQ(plate.GetPtNum(), 8);
    EXPECT_EQ(plate.Pt(4).y, CReal(250 - 14));
    EXPECT_EQ(plate.Pt(6).y, CReal(250 - 300 + 13)) << "the beam's flange 2 inner face";
    EXPECT_EQ(plate.Pt(5).x, CReal(5));
    beam.InterSecWebBanLL(plate, girder, 180, 100, 10, false);
    EXPECT_EQ(plate.Pt(6).y, CReal(-250 + 14));

    const CPt2D c = beam.InterSecWebBanLL(plate, girder, 180, 100, CReal(10), CReal(20));
    EXPECT_EQ(plate.Pt(1), CPt2D(50, -90));
    EXPECT_EQ(plate.Pt(0), CPt2D(-80, -90));
    EXPECT_EQ(c, CPt2D(125 + 10 + 50, 0));
}

TEST_F(LinkSecPlatesTest, CoverPlatesAndRibsTakeTheOtherMembersFlange)
{
    // A column top under a beam towards +x.
    CLinkSecI column = Column(300);
    CLinkSecI beam = PlatedBeam();
    const CReal y0 = column.Line1().GetStPt().y;
    CLinkBan cover;
    column.InterSecCorverBanF(cover, beam, 50);
    ASSERT_EQ(cover.GetPtNum(), 6);
    EXPECT_EQ(cover.Pt(2), CPt2D(200, -100));
    // The library's plate for the beam's 13 mm flange, 14 mm.
    const CReal t = cover.GetT();
    EXPECT_EQ(t.toD(), 14.0);
    EXPECT_EQ(column.Line1().GetStPt().y, y0 - t);
    EXPECT_EQ(column.Line4().GetStPt().y, column.Line1().GetStPt().y) << "all four starts lowered";
    EXPECT_EQ(cover.GetInsPt(0).z, y0 - t / 2.0);
    EXPECT_EQ(beam.Line3().GetStPt().x, CReal(200));
    EXPECT_EQ(beam.Line4().GetStPt().x, CReal(200));
    EXPECT_EQ(beam.Line1().GetStPt().x, CReal(0)) << "the other flange stays";

    // A rib with a tongue: mode 2 trims nothing.
    CLinkSecI other = PlatedBeam();
    CLinkBan rib;
    column.InterSecRibBan1F(rib, other, 40, 2);
    ASSERT_EQ(rib.GetPtNum(), 6);
    EXPECT_EQ(rib.Pt(1), CPt2D(140, -134));
    EXPECT_EQ(rib.Pt(2), CPt2D(190, -100));
    EXPECT_EQ(rib.GetT(), t);
    EXPECT_EQ(rib.GetInsPt(0).z, (other.Line1().GetStPt().y + other.Line2().GetStPt().y) / 2.0);
    EXPECT_EQ(other.Line3().GetStPt().x, CReal(0));
    column.InterSecRibBan1F(rib, other, 40, 0);
    EXPECT_EQ(other.Line3().GetStPt().x, CReal(190));

    // The continuity rib between the column's flanges at the beam's flange.
    CLinkSecI col = Column(300);
    CLinkSecI b = PlatedBeam();
    CLinkBan cont;
    col.InterSecRibBan(cont, b);
    ASSERT_EQ(cont.GetPtNum(), 4);
    EXPECT_EQ(cont.Pt(0).y, b.Line2().GetStPt().y);
    EXPECT_EQ(cont.Pt(2).y, b.Line1().GetStPt().y);
}

TEST_F(LinkSecPlatesTest, HeightsAvailableOnTheWeb)
{
    // A difference in y: negative towards +x, positive towards -x.
    EXPECT_EQ(PlatedBeam(1).GetMaxH(10, 50), CReal(-354));
    EXPECT_EQ(PlatedBeam(-1).GetMaxH(10, 50), CReal(354));
    // Inset 10 from flange 2 and 25 (13 + 10 rounded up to fives) from the
    // outer face of flange 1: 400 - 13 - 10 - 25.
    EXPECT_EQ(PlatedBeam(1).GetLinkBanMaxH(10, 100), CReal(352));
    CLinkBan rib;
    PlatedBeam(1).InterSecRibBan(rib, 20, 0, 10, 50);
    EXPECT_EQ(rib.Pt(2), CPt2D(38, -177));
}
