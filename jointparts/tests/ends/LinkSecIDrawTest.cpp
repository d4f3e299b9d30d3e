// The I member end drawn in a joint's views, the DXF read back by ezdxf,
// and a beam-to-column pair cut, welded, given its plates and drawn.
#include <sstream>

#include "BreakLine.h"
#include "EndTestSupport.h"
#include "GBlock.h"
#include "LinkSecBox.h"
#include "LinkSecI.h"
#include "WeldButt.h"
#include "WeldFillet.h"

namespace {

CPtr<CGraph> EndGraph()
{
    // The joint makes the member's layer current before drawing it.
    CPtr<CGraph> g = JointGraph();
    for (const char* name : {"Column", "Beam"})
        g->AddLayer(CLayer(name, 0xFFFFFF, 0, 0.25));
    g->SetCurLayer(CString("Beam"));
    return g;
}

CLinkSecI End(const CPtr<CSecBase>& sec, const CLine& axis, bool axial = true)
{
    CLinkSecI e;
    e.SetAxial(axial);
    e.SetSec(sec, &axis);
    return e;
}

CLine AsLine(const CGLine* l)
{
    return CLine(l->GetStPt(), l->GetEdPt());
}

const CBreakLine* BreakLineOf(const CGraph& g)
{
    for (const CGEle* e : g.GetChildren())
        if (const CBreakLine* b = dynamic_cast<const CBreakLine*>(e))
            return b;
    return nullptr;
}

} // namespace

using LinkSecDrawTest = JointTest;

TEST_F(LinkSecDrawTest, InItsOwnPlaneTheOutlineAndABreakLine)
{
    CLinkSecI beam = End(ISection(400, 200, 13, 13, 8), CLine(0, 0, 6000, 0));
    beam.Cross(1000);
    CPtr<CGraph> g = EndGraph();
    // A column draws on the layer "Column" its joint made current, a beam
    // on "Beam": the member end keeps the caller's layer.
    for (const char* layer : {"Column", "Beam"}) {
        CPtr<CGraph> other = EndGraph();
        other->SetCurLayer(CString(layer));
        beam.OutputGraph(other, 0, 0, false);
        beam.GenBreakLine(other, 0, 0);
        EXPECT_EQ(other->GetCurLayer()->GetName(), CString(layer));
        const auto counts = CountByLayer(*other);
        EXPECT_EQ(counts.at(std::string("GEle.GLine ") + layer), 4) << layer;
        EXPECT_EQ(counts.size(), 2u) << "four lines and the break lines, all on " << layer;
    }
    beam.OutputGraph(g, 0, 0, false);
    const std::vector<const CGLine*> lines = Lines(*g);
    EXPECT_EQ(lines[0]->GetEdPt(), beam.Line1().GetEdPt());
    const CBreakLine* br = BreakLineOf(*g);
    ASSERT_TRUE(br);
    EXPECT_EQ(br->GetStartPt(), beam.Line1().GetEdPt());
    EXPECT_EQ(br->GetEndPt(), beam.Line4().GetEdPt());
}

TEST_F(LinkSecDrawTest, EndOnTheSectionCentredOnItsCentroidAndTurnedInViewOne)
{
    // A column along y in plane 0 is seen end-on in view 1 (x, z).
    CPtr<CSecBase> sec = ISection(400, 200, 13, 13, 8);
    for (bool axial : {true, false}) {
        CLinkSecI column = End(sec, CLine(0, 0, 0, -4000), axial);
        CPtr<CGraph> g = EndGraph();
        column.OutputGraph(g, 0, 1, false);
        ASSERT_EQ(g->GetChildren().size(), 1u);
        const CGBlock* block = dynamic_cast<const CGBlock*>(g->GetChildren()[0]);
        ASSERT_TRUE(block);
        const CRt2D r = block->GetRt2D();
        EXPECT_NEAR(r.CenterPoint().x.toD(), 0.0, 1.0) << axial;
        EXPECT_NEAR(r.CenterPoint().y.toD(), 0.0, 1.0) << axial;
        EXPECT_NEAR(r.Width().toD(), axial ? 400.0 : 200.0, 1.0) << "a quarter turn when axial";
    }
}

TEST_F(LinkSecDrawTest, AcrossItsFlangesTheEdgesAndDashedWebFaces)
{
    // A beam along x in plane 0 is seen across its flanges in view 1.
    CLinkSecI beam = End(ISection(400, 200, 13, 13, 8), CLine(0, 0, 3000, 0));
    CPtr<CGraph> g = EndGraph();
    beam.OutputGraph(g, 0, 1, false);
    const std::vector<const CGLine*> lines = Lines(*g);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(AsLine(lines[0]), CLine(0, 100, 3000, 100));
    EXPECT_EQ(AsLine(lines[1]), CLine(0, -100, 3000, -100));
    EXPECT_EQ(lines[2]->GetLineType(), 1);
    EXPECT_EQ(lines[2]->GetStPt(), CPt2D(0, 4));
    // The web faces end beside the break symbol: one beyond, one short.
    EXPECT_GT(lines[2]->GetEdPt().x.toD(), 3000.0);
    EXPECT_LT(lines[3]->GetEdPt().x.toD(), 3000.0);
    EXPECT_EQ(lines[2]->GetEdPt().x - 3000.0, 3000.0 - lines[3]->GetEdPt().x);
    ASSERT_TRUE(BreakLineOf(*g));

    // A web as thick as the break symbol is wide ends on the end face.
    CLinkSecI thick = End(ISection(400, 200, 13, 13, 400), CLine(0, 0, 3000, 0));
    CPtr<CGraph> g2 = EndGraph();
    thick.OutputGraph(g2, 0, 1, false);
    EXPECT_EQ(Lines(*g2)[2]->GetEdPt().x, CReal(3000));
    EXPECT_EQ(Lines(*g2)[3]->GetEdPt().x, CReal(3000));

    // A box shows its clear width between the webs.
    CLinkSecBox box;
    const CLine axis(0, 0, 3000, 0);
    box.SetSec(BoxSection(400, 300, 12, 14), &axis);
    CPtr<CGraph> g3 = EndGraph();
    box.OutputGraph(g3, 0, 1, false);
    EXPECT_EQ(Lines(*g3)[0]->GetStPt(), CPt2D(0, 150));
    EXPECT_EQ(Lines(*g3)[2]->GetStPt(), CPt2D(0, 138));
}

TEST_F(LinkSecDrawTest, FrontViewHidesTheEdgeBehindTheOtherMember)
{
    // A column downwards in front of a beam: the edge on the beam's side is
    // dashed up to the beam's face, solid beyond.
    // Both in the plane of front view 2.
    CLinkSecI column = End(ISection(300, 300, 16, 16, 10), CLine(0, 0, 0, -3000));
    CLinkSecI beam = End(ISection(400, 200, 13, 13, 8), CLine(0, 0, 2000, 0));
    column.SetPlane(2);
    CPtr<CGraph> g = EndGraph();
    column.OutputGraphFront(g, beam, false);
    const std::vector<const CGLine*> lines = Lines(*g);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->GetLineType(), 1);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->GetLineType(), 0) << i;
    EXPECT_EQ(lines[0]->GetEdPt(), CPt2D(150, beam.Line1().GetStPt().y)) << "the beam's face";
    EXPECT_EQ(lines[1]->GetStPt(), lines[0]->GetEdPt());
    EXPECT_EQ(lines[1]->GetEdPt(), CPt2D(150, -3000));

    // The break line alone: at the far end of the outline in the own plane.
    CPtr<CGraph> b = EndGraph();
    column.GenBreakLine(b, 0, 0);
    const CBreakLine* br = BreakLineOf(*b);
    ASSERT_TRUE(br);
    EXPECT_EQ(br->GetStartPt(), column.Line1().GetEdPt());
}

TEST_F(LinkSecDrawTest, ThreeViewsPassTheDxfAudit)
{
    CLinkSecI beam = End(ISection(400, 200, 13, 13, 8), CLine(0, 0, 3000, 0));
    CPtr<CGraph> g = EndGraph();
    for (int view = 0; view < 3; ++view)
        beam.OutputGraph(g, 0, view, false);
    beam.GenBreakLine(g, 0, 0);
    const std::string audit = AuditDxf(*g);
    EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
    EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << audit;
    // Everything on the member layer; the section and the break symbols
    // come out as lines.
    std::istringstream in(audit);
    int counted = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("COUNT ", 0) != 0)
            continue;
        EXPECT_TRUE(sectest::Has(line, " Beam ")) << line;
        ++counted;
    }
    EXPECT_GT(counted, 0) << audit;
}

TEST_F(LinkSecDrawTest, ABeamToColumnPairIsCutWeldedGivenItsPlatesAndDrawn)
{
    // A 300 column through the joint downwards, a 400 beam framing in from
    // the left towards +x, welded all round with a connecting plate.
    CLinkSecI column = End(ISection(300, 300, 16, 16, 10), CLine(0, 0, 0, -3000));
    CLinkSecI beam = End(ISection(400, 200, 13, 13, 8), CLine(0, 0, 2000, 0));
    column.InterSec(beam);
    beam.Cross(1500);
    column.Cross(1200);
    beam.SetDefaultPts();
    column.SetDefaultPts();
    for (const CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()}) {
        EXPECT_EQ(l->GetStPt().x, CReal(150));
        EXPECT_EQ(l->GetEdPt().x, CReal(1500));
    }
    EXPECT_EQ(column.Line4().GetStPt().y, beam.Line4().GetStPt().y);
    EXPECT_EQ(column.Line4().GetEdPt().y, CReal(-1200));

    CWeldButt top, bottom;
    top.SetPlane(2);
    beam.InterSecButt(top, bottom, nullptr, nullptr);
    EXPECT_EQ(top.GetInsPt(0).x, CReal(150));
    CWeldFillet web;
    beam.InterSecFillet(web, 1);
    EXPECT_EQ(web.GetLineNum(), 2);

    CLinkBan plate;
    const CPt2D centre = beam.InterSecWebBan(plate, 200, 100, 30, 30, 0);
    ASSERT_EQ(plate.GetPtNum(), 4);
    EXPECT_EQ(plate.Pt(0).x, CReal(150));
    EXPECT_EQ(plate.Pt(1).x, CReal(250));
    EXPECT_EQ((plate.Pt(2).y - plate.Pt(1).y), CReal(200));
    EXPECT_EQ(centre.y, (plate.Pt(0).y + plate.Pt(3).y) / 2.0);

    CPtr<CGraph> g = EndGraph();
    column.OutputGraph(g, 0, 0, false);
    beam.OutputGraph(g, 0, 0, false);
    plate.OutputGraph(g, 0, 0, false);
    const std::vector<const CGLine*> lines = Lines(*g);
    ASSERT_EQ(lines.size(), 12u);
    const CLine* expected[8] = {&column.Line1(), &column.Line2(), &column.Line3(), &column.Line4(),
                                &beam.Line1(),   &beam.Line2(),   &beam.Line3(),   &beam.Line4()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(AsLine(lines[i]), *expected[i]) << i;
    // The plate's outline closes on the column's face.
    EXPECT_EQ(AsLine(lines[11]), CLine(plate.Pt(3), plate.Pt(0)));
    const std::string audit = AuditDxf(*g);
    EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
}
