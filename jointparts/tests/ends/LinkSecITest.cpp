// The I member end: the eight member-end kinds by key, records and copies,
// the outline of uniform and tapered members, the cut, cutting against
// another member and the welds it lays out.
#include <cmath>

#include "EndTestSupport.h"
#include "LinkSecI.h"
#include "SecTaper.h"
#include "WeldButt.h"
#include "WeldFillet.h"

namespace {

const CLine kBeamAxis(0, 0, 6000, 0);

// The I end of the section on the axis.
CLinkSecI EndOf(const CPtr<CSecBase>& sec, const CLine& axis, bool axial = true)
{
    CLinkSecI e;
    e.SetAxial(axial);
    e.SetSec(sec, &axis);
    return e;
}

// Both lines parallel: the same distance between them at both ends.
bool Parallel(const CLine& a, const CLine& b)
{
    return CReal(a.GetDist(b.GetStPt(), true)) == CReal(a.GetDist(b.GetEdPt(), true));
}

} // namespace

using LinkSecITest = JointTest;

TEST_F(LinkSecITest, EveryKindIsMadeByItsKeyStoredExactlyAndCopiedWithItsOwnSection)
{
    const char* const keys[] = {"LEle.LinkSec.I", "LEle.LinkSec.Box",  "LEle.LinkSec.SFI", "LEle.LinkSec.SFTTI",
                                "LEle.LinkSec.C", "LEle.LinkSec.Pipe", "LEle.LinkSec.L",   "LEle.LinkSec.Wall"};
    for (const char* key : keys) {
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(CString(key)));
        ASSERT_TRUE(obj) << key;
        CLinkSec* end = dynamic_cast<CLinkSec*>(obj.get());
        ASSERT_TRUE(end) << key;
        EXPECT_EQ(end->GetType(), key);
        end->SetID(41);
        end->SetAxial(false);
        end->SetSec(end->GetSec(), &kBeamAxis);
        end->Cross(2000);

        const std::vector<uint8_t> bytes = qdtest::SaveToBytes(*end);
        std::unique_ptr<CObj> back = ThroughKey(*end);
        ASSERT_TRUE(back) << key;
        EXPECT_TRUE(back->Comp(*end)) << key;
        EXPECT_EQ(qdtest::SaveToBytes(*back), bytes) << key << ": the record reads back byte for byte";

        std::unique_ptr<CObj> copy(end->Clone());
        CLinkSec* c = dynamic_cast<CLinkSec*>(copy.get());
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->Comp(*end)) << key;
        EXPECT_NE(c->GetSec().get(), end->GetSec().get()) << key << ": a copy holds its own section";
        EXPECT_TRUE(c->GetSec()->Comp(*end->GetSec())) << key;
    }
}

TEST_F(LinkSecITest, SetSecSharesTheSectionAndAssignmentClonesIt)
{
    CPtr<CSecBase> sec = ISection(400, 200, 13, 13, 8);
    CLinkSecI a = EndOf(sec, kBeamAxis), b;
    EXPECT_EQ(a.GetSec().get(), sec.get());
    b = a;
    EXPECT_NE(b.GetSec().get(), sec.get());
    EXPECT_TRUE(a == b);
    sec->Set(SEC_H, 500.0);
    EXPECT_EQ(b.Get(SEC_H).toD(), 400.0) << "the copy keeps its own section";
    EXPECT_FALSE(a == b);

    // The axis is not compared; the axial flag is.
    CLinkSecI c = EndOf(ISection(400, 200, 13, 13, 8), kBeamAxis), d = c;
    d.Line() = CLine(0, 0, 100, 100);
    EXPECT_TRUE(c == d);
    d.SetAxial(false);
    EXPECT_FALSE(c == d);
}

TEST_F(LinkSecITest, TestISectionHasItsWebInTheMiddle)
{
    // A doubly symmetric I has its centroid at B/2 and H/2, wider or
    // narrower than the default section's 198 mm alike; CheckData accepts it.
    const double sizes[][5] = {{300, 300, 16, 16, 10}, {300, 150, 9, 9, 6.5}, {400, 200, 13, 13, 8}};
    for (const auto& d : sizes) {
        SCOPED_TRACE(d[1]);
        CPtr<CSecBase> s = ISection(d[0], d[1], d[2], d[3], d[4]);
        EXPECT_NEAR(s->Get(SEC_CX).toD(), d[1] / 2.0, 1e-9);
        EXPECT_NEAR(s->Get(SEC_CY).toD(), d[0] / 2.0, 1e-9);
        CString msg;
        EXPECT_TRUE(s->CheckData(msg)) << msg.str();
    }
}

TEST_F(LinkSecITest, SectionSizesSeenInEitherPlane)
{
    CLinkSecI e = EndOf(ISection(400, 200, 13, 16, 8), kBeamAxis);
    CReal h, b, tf, tw, r, extra = 7;
    e.GetSecParam(0, h, b, tf, tw, r, extra);
    EXPECT_EQ(h.toD(), 400.0);
    EXPECT_EQ(tf.toD(), 13.0);
    // Any mode but 0 and 1 is the flanges' plane, whatever the flag.
    for (bool axial : {true, false}) {
        e.SetAxial(axial);
        e.GetSecParam(2, h, b, tf, tw, r, extra);
        EXPECT_EQ(h.toD(), 200.0);
        EXPECT_EQ(b.toD(), 400.0);
        EXPECT_EQ(tf.toD(), 8.0);
        EXPECT_EQ(tw.toD(), 29.0);
    }
    EXPECT_EQ(extra.toD(), 7.0) << "the base leaves the last value";
}

TEST_F(LinkSecITest, DefaultEndAndItsPlates)
{
    CLinkSecI e;
    EXPECT_EQ(e.GetSec()->GetType(), "Sec.Base.I");
    EXPECT_TRUE(e.IsAxial());
    EXPECT_EQ(e.GetTaperType(), 0);
    for (const CLine* l : {&e.Line1(), &e.Line2(), &e.Line3(), &e.Line4()})
        EXPECT_EQ(l->GetLength().toD(), 0.0);
    EXPECT_EQ(e.LinkBan1().GetT().toD(), e.Get(SEC_TF1).toD());
    EXPECT_EQ(e.LinkBan2().GetT().toD(), e.Get(SEC_TW).toD());
    EXPECT_EQ(e.LinkBan3().GetT().toD(), e.Get(SEC_TF2).toD());

    // The description and the material on one line.
    const std::string book = sectest::Book([&](COutput& out) { e.OutputBasicInfo("梁：", &out); });
    EXPECT_EQ(book, "\t梁：" + e.GetDesc().str() + "， 材料：" + e.GetSec()->GetMat()->GetDesc().str() + "\r\n");
}

TEST_F(LinkSecITest, UniformOutlineInBothPlanes)
{
    CPtr<CSecBase> sec = ISection(400, 200, 13, 16, 8);
    const double cy = sec->Get(SEC_CY).toD();
    CLinkSecI web = EndOf(sec, kBeamAxis, true);
    const double ys[4] = {-cy, 16 - cy, 400 - cy - 13, 400 - cy};
    const CLine* lines[4] = {&web.Line1(), &web.Line2(), &web.Line3(), &web.Line4()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(*lines[i], CLine(0, ys[i], 6000, ys[i])) << "line " << i + 1;
    CLinkSecI flanges = EndOf(sec, kBeamAxis, false);
    EXPECT_EQ(flanges.Line1(), CLine(0, -100, 6000, -100));
    EXPECT_EQ(flanges.Line3(), CLine(0, 4, 6000, 4));
    EXPECT_EQ(flanges.Line4(), CLine(0, 100, 6000, 100));
}

TEST_F(LinkSecITest, TaperTypePlacesTheDeeperEnd)
{
    // Head 600 deep, tail 400: the tail is centred on the axis.
    auto taper = [](double h1, double h2) {
        CSecTaper* t = new CSecTaper;
        t->GetSec1() = ISection(h1, 200, 12, 12, 8);
        t->GetSec2() = ISection(h2, 200, 12, 12, 8);
        return CPtr<CSecBase>(t);
    };
    struct Case {
        double h1, h2;
        int type;
        bool line1Parallel, line4Parallel;
    };
    const Case cases[] = {{600, 400, 0, true, false},
                          {600, 400, 1, false, true},
                          {600, 400, 2, false, false},
                          {400, 600, 0, true, false},
                          {400, 600, 1, false, true}};
    for (const Case& c : cases) {
        CLinkSecI e;
        e.SetTaperType(c.type);
        e.SetSec(taper(c.h1, c.h2), &kBeamAxis);
        EXPECT_EQ(Parallel(kBeamAxis, e.Line1()), c.line1Parallel) << c.h1 << ">" << c.h2 << " type " << c.type;
        EXPECT_EQ(Parallel(kBeamAxis, e.Line4()), c.line4Parallel) << c.h1 << ">" << c.h2 << " type " << c.type;
        EXPECT_EQ(e.Get(SEC_H).toD(), c.h1) << "values of the head section";
        // The shallower end is centred.
        const CLine& l1 = e.Line1();
        const CPt2D& shallow = c.h1 >= c.h2 ? l1.GetEdPt() : l1.GetStPt();
        EXPECT_NEAR(shallow.y.toD(), -std::min(c.h1, c.h2) / 2, 1e-6);
        EXPECT_EQ(std::fabs((e.Line4().GetStPt().y - e.Line1().GetStPt().y).toD()), c.h1);
    }
    // Equal depths: the tail centred, and with type 2 the head too.
    CLinkSecI e;
    e.SetTaperType(2);
    e.SetSec(taper(500, 500), &kBeamAxis);
    EXPECT_EQ(e.Line1(), CLine(0, -250, 6000, -250));
}

TEST_F(LinkSecITest, CrossMovesTheFarEndsOntoTheCut)
{
    CLinkSecI beam = EndOf(ISection(400, 200, 13, 13, 8), CLine(0, 0, -6000, 0));
    beam.Cross(300);
    for (const CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()}) {
        EXPECT_EQ(l->GetEdPt().x, CReal(-300));
        EXPECT_EQ(l->GetStPt().x, CReal(0));
    }
    CLinkSecI column = EndOf(ISection(300, 300, 16, 16, 10), CLine(0, 0, 0, -4000));
    column.Cross(300);
    for (const CLine* l : {&column.Line1(), &column.Line2(), &column.Line3(), &column.Line4()})
        EXPECT_EQ(l->GetEdPt().y, CReal(-300));
    EXPECT_EQ(column.Line().GetEdPt().y.toD(), -4000.0) << "the axis stays";
}

TEST_F(LinkSecITest, ABeamFramesIntoTheColumnFaceTurnedTowardsIt)
{
    // A 300 column downwards from the joint: its Line4 lies at x = 150.
    for (double dir : {1.0, -1.0}) {
        CLinkSecI column = EndOf(ISection(300, 300, 16, 16, 10), CLine(0, 0, 0, -4000));
        CLinkSecI beam = EndOf(ISection(400, 200, 13, 13, 8), CLine(0, 0, dir * 6000, 0));
        EXPECT_EQ(column.Line4().GetStPt().x.toD(), 150.0);
        column.InterSec(beam);
        for (const CLine* l : {&beam.Line1(), &beam.Line2(), &beam.Line3(), &beam.Line4()})
            EXPECT_EQ(l->GetStPt().x.toD(), dir * 150) << dir;
        // The column stops at the beam's far flange face.
        const CLine& face = dir > 0 ? beam.Line4() : beam.Line1();
        for (const CLine* l : {&column.Line1(), &column.Line2(), &column.Line3(), &column.Line4()})
            EXPECT_EQ(l->GetStPt().y, face.GetStPt().y) << dir;
    }
}

TEST_F(LinkSecITest, MembersMeetingAtAMitreShareTheirCorners)
{
    CLinkSecI a = EndOf(ISection(400, 200, 13, 13, 8), CLine(0, 0, 6000, 0));
    CLinkSecI b = EndOf(ISection(400, 200, 13, 13, 8), CLine(0, 0, 0, 6000));
    a.InterSecS(b);
    // Each pair of faces meets at a corner of the square both members
    // cover.
    const std::pair<const CLine*, const CLine*> pairs[] = {
        {&a.Line4(), &b.Line1()}, {&a.Line3(), &b.Line2()}, {&a.Line2(), &b.Line3()}, {&a.Line1(), &b.Line4()}};
    for (const auto& [p, q] : pairs)
        EXPECT_EQ(p->GetStPt(), q->GetStPt());
    EXPECT_EQ(a.Line4().GetStPt(), CPt2D(200, 200));
    EXPECT_EQ(a.Line1().GetStPt(), CPt2D(-200, -200));
    EXPECT_EQ(a.Line2().GetStPt(), CPt2D(-187, -187));
}

TEST_F(LinkSecITest, FlangeButtWeldsTakeTheirFlangesInTheJointsOrder)
{
    // The joints pass (top, bottom) and rely on the first weld carrying Tf1.
    CLinkSecI beam = EndOf(ISection(400, 200, 12, 16, 8), kBeamAxis);
    CWeldButt first, second;
    first.SetPlane(2);
    first.SetExist(0);
    beam.InterSecButt(first, second, nullptr, nullptr);
    EXPECT_EQ(first.GetH().toD(), 12.0);
    EXPECT_EQ(second.GetH().toD(), 16.0);
    ASSERT_EQ(first.GetLineNum(), 1);
    EXPECT_EQ(first.GetLine(0), CLine(-100, 0, 100, 0));
    EXPECT_EQ(first.IsExist(), 1);
    const double cy = beam.Get(SEC_CY).toD();
    EXPECT_EQ(first.GetInsPt(0), CPt3D(0, 0, 8 - cy)) << "at the mid-plane of flange 2";
    EXPECT_EQ(second.GetInsPt(0), CPt3D(0, 0, 400 - cy - 6));

    // A first weld in plane 0 gets zero-length lines, but its place, size
    // and presence all the same.
    CWeldButt flat, other;
    beam.InterSecButt(flat, other, nullptr, nullptr);
    EXPECT_EQ(flat.GetLine(0).GetLength().toD(), 0.0);
    EXPECT_EQ(other.GetH().toD(), 16.0);
    EXPECT_EQ(other.IsExist(), 1);
}

TEST_F(LinkSecITest, FilletWeldAroundTheEndOrAlongTheWeb)
{
    // A column: its faces start at x = ±200 and ±187.
    CLinkSecI column = EndOf(ISection(400, 200, 13, 13, 8), CLine(0, 0, 0, -4000));
    CWeldFillet all, web;
    column.InterSecFillet(all, 0);
    column.InterSecFillet(web, 1);
    EXPECT_EQ(all.GetLineNum(), 12);
    ASSERT_EQ(web.GetLineNum(), 2);
    EXPECT_EQ(web.GetLine(0), CLine(-187, -4, 187, -4));
    EXPECT_EQ(web.GetLine(1), CLine(187, 4, -187, 4));
    // The twelve lines close around the plan.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(all.GetLine(i).GetEdPt(), all.GetLine((i + 1) % 12).GetStPt()) << i;
    EXPECT_NEAR(all.GetLength().toD(), 4 * 96 + 4 * 13 + 2 * 200 + 2 * 374, 1e-9);
}

TEST_F(LinkSecITest, LoadKeepsTheStoredOutlineAndSetSecOnItsOwnSectionDerivesAgain)
{
    CLinkSecI e = EndOf(ISection(400, 200, 13, 13, 8), kBeamAxis);
    e.Cross(1000);
    e.SetTaperType(1);
    CLinkSecI back;
    qdtest::ReadBack(e, back);
    EXPECT_TRUE(back == e);
    EXPECT_EQ(back.Line1().GetEdPt().x, CReal(1000)) << "not derived again from the section";
    EXPECT_EQ(back.GetTaperType(), 1);

    e.GetSec()->Set(SEC_TF1, 20.0);
    e.SetSec(e.GetSec(), nullptr);
    EXPECT_EQ(e.LinkBan1().GetT().toD(), 20.0);
    EXPECT_EQ(e.Line1().GetEdPt().x, CReal(6000));
}
