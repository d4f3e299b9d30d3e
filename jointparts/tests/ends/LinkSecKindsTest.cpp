// The other member-end kinds: box, steel-concrete I and cross, built-up
// cross, pipe, angle and wall.
#include <cmath>
#include <functional>

#include "EndTestSupport.h"
#include "LinkSecBox.h"
#include "LinkSecC.h"
#include "LinkSecL.h"
#include "LinkSecPipe.h"
#include "LinkSecSFTTI.h"
#include "LinkSecWall.h"
#include "SecCom.h"
#include "SecComCross.h"
#include "SecPipe.h"
#include "SecRCEncased.h"
#include "WeldButt.h"
#include "WeldFillet.h"

namespace {

CLinkSecI BeamOnAxis(const CLine& axis, double H = 500)
{
    CLinkSecI e;
    e.SetSec(ISection(H, 200, 13, 13, 8), &axis);
    return e;
}

// Sets the I and T parts of a cross of I and T sections.
void SizeCross(CSecBase& cross, std::initializer_list<std::pair<int, double>> i,
               std::initializer_list<std::pair<int, double>> t)
{
    CSecCom& com = dynamic_cast<CSecCom&>(cross);
    for (const auto& [id, v] : i)
        com.GetSec(CString("Sec.Base.I"))->Set(id, v);
    for (const auto& [id, v] : t)
        com.GetSec(CString("Sec.Base.T"))->Set(id, v);
}

} // namespace

using LinkSecKindsTest = JointTest;

TEST_F(LinkSecKindsTest, BoxEndWeldsItsFourWalls)
{
    CLinkSecBox box;
    EXPECT_EQ(box.GetSec()->GetType(), "Sec.Base.Box");
    EXPECT_EQ(box.LinkBan2().GetInsPtNum(), 2);
    const CLine axis(0, 0, 0, -3000);
    box.SetSec(BoxSection(400, 300, 10, 14), &axis);

    CWeldButt w[4];
    for (CWeldButt& x : w)
        x.SetExist(0);
    box.InterSecButt(w[0], w[1], &w[2], &w[3]);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(w[i].GetLineNum(), 1);
        EXPECT_EQ(w[i].GetH().toD(), i < 2 ? 14.0 : 10.0) << "each as thick as its wall";
        EXPECT_EQ(w[i].IsExist(), 1);
    }
    // The side walls' welds between the others, at their mid-thickness.
    EXPECT_EQ(w[0].GetLine(0).GetLength().toD(), 300.0);
    EXPECT_EQ(w[2].GetLine(0).GetLength().toD(), 400.0 - 2 * 14);
    EXPECT_EQ(w[3].GetInsPt(0), CPt3D(0, 145, 145));
    CWeldButt a, b;
    box.InterSecButt(a, b, nullptr, nullptr);
    EXPECT_EQ(a.GetLineNum(), 1) << "missing walls are skipped";

    CWeldFillet f;
    f.AddLine(CLine(0, 0, 10, 0));
    box.InterSecFillet(f, 1);
    EXPECT_EQ(f.GetLineNum(), 1) << "a flag leaves the weld's lines";
    f.SetH(10);
    box.InterSecFillet(f, 0);
    EXPECT_EQ(f.GetLineNum(), 4);
    EXPECT_EQ(f.GetLength().toD(), 2 * 400.0 + 2 * 300.0);

    // The same data as an I end writes the same record.
    CLinkSecI asI;
    asI.SetSec(box.GetSec(), &axis);
    asI.LinkBan2().ResizeInsPt(2);
    CLinkSecBox same;
    same.SetSec(box.GetSec(), &axis);
    EXPECT_EQ(qdtest::SaveToBytes(asI), qdtest::SaveToBytes(same));
}

TEST_F(LinkSecKindsTest, SteelConcreteIEndCutsSixLinesAndWeldsItsSteel)
{
    CLinkSecSFI e;
    EXPECT_EQ(e.GetType(), "LEle.LinkSec.SFI");
    EXPECT_EQ(e.GetSec()->GetType(), "Sec.Base.I");
    EXPECT_EQ(e.LinkBan2().GetInsPtNum(), 2);
    EXPECT_EQ(e.GetH().toD(), 0.0);
    CLinkSecSFI other = e;
    other.SetH(10);
    EXPECT_FALSE(other == e);

    // Within 0.1 mm the axis counts as vertical.
    const CLine axis(0, 0, 0.05, -4000);
    e.SetSec(e.GetSec(), &axis);
    e.Line5() = CLine(10, 0, 10, -4000);
    e.Line6() = CLine(-10, 0, -10, -4000);
    e.SetH(300);
    e.Cross(500);
    for (const CLine* l : {&e.Line1(), &e.Line2(), &e.Line3(), &e.Line4(), &e.Line5(), &e.Line6()})
        EXPECT_EQ(l->GetEdPt().y, CReal(-500));
    CLinkSecSFI back;
    qdtest::ReadBack(e, back);
    EXPECT_TRUE(back == e);
    EXPECT_EQ(back.GetH().toD(), 300.0);

    e.CheckColWTratio();
    e.CheckBeamWTratio();
    EXPECT_TRUE(e.GetResults().empty());

    // Without a steel part there is nothing to take the sizes from.
    CWeldButt w1, w2, w3, w4;
    EXPECT_FALSE(e.InterSecButt(w1, w2));
    EXPECT_EQ(w1.GetLineNum(), 0);
    CSecSFI* rc = new CSecSFI;
    rc->SetMat(CPtr<CMat>(GetLibData<CMats>(QD_TOOL_MATS)->GetDefaultConcrete()));
    e.SetSec(CPtr<CSecBase>(rc), &axis);
    EXPECT_TRUE(e.GetMatCon());
    w3.AddLine(CLine(0, 0, 1, 0));
    EXPECT_TRUE(e.InterSecButt(w1, w2));
    EXPECT_EQ(w1.GetH(), rc->GetSec()->Get(SEC_TF1));
    EXPECT_EQ(w1.GetLine(0).GetLength(), rc->GetSec()->Get(SEC_B1));
    EXPECT_EQ(w3.GetLineNum(), 1) << "only two welds";
    EXPECT_TRUE(e.InterSecButt(w1, w2, w3, w4));
    EXPECT_EQ(w4.GetLine(0).GetLength(), rc->GetSec()->Get(SEC_H) - 2.0 * rc->GetSec()->Get(SEC_TF1));
}

TEST_F(LinkSecKindsTest, SteelConcreteCrossTakesItsSevenPlatesFromTheSteelParts)
{
    CLinkSecSFTTI e;
    EXPECT_EQ(e.GetType(), "LEle.LinkSec.SFTTI");
    CSecSFTTI* rc = new CSecSFTTI;
    SizeCross(*rc->GetSec(), {{SEC_TF1, 20}, {SEC_TW, 12}, {SEC_TF2, 20}, {SEC_B1, 300}},
              {{SEC_TF1, 16}, {SEC_TF, 16}, {SEC_TW, 10}, {SEC_B1, 250}, {SEC_B, 250}});
    EXPECT_TRUE(e.SetSec(CPtr<CSecBase>(rc)));
    const CLinkBanSec* plates[7] = {&e.LinkBan1(), &e.LinkBan2(), &e.LinkBan3(), &e.LinkBan4(),
                                    &e.LinkBan5(), &e.LinkBan6(), &e.LinkBan7()};
    const double ts[7] = {20, 12, 20, 16, 10, 10, 16};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(plates[i]->GetT().toD(), ts[i]) << "LinkBan" << i + 1;

    CLine* lines[10] = {&e.Line1(), &e.Line2(), &e.Line3(), &e.Line4(), &e.Line5(),
                        &e.Line6(), &e.Line7(), &e.Line8(), &e.Line9(), &e.Line10()};
    for (int i = 0; i < 10; ++i)
        *lines[i] = CLine(10.0 * i, 0, 10.0 * i, 3000);
    e.Line() = CLine(0, 0, 0, 3000);
    e.Cross(800);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i]->GetEdPt().y, CReal(800)) << i;
        EXPECT_EQ(lines[i]->GetStPt().y, CReal(0)) << i;
    }
    CLinkSecSFTTI back;
    qdtest::ReadBack(e, back);
    EXPECT_TRUE(back == e);

    // Each weld runs across its own flange's width.
    CWeldButt w[4];
    EXPECT_TRUE(e.InterSecButt(w[0], w[1], w[2], w[3]));
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(w[i].GetLineNum(), 1);
        EXPECT_EQ(w[i].GetH().toD(), i < 2 ? 20.0 : 16.0) << "each as thick as its flange";
    }
    EXPECT_EQ(w[0].GetLine(0).GetLength().toD(), 300.0);
    EXPECT_EQ(w[2].GetLine(0).GetLength().toD(), 250.0);
}

TEST_F(LinkSecKindsTest, BuiltUpCrossOutlineWeldsAndViews)
{
    CLinkSecC c;
    EXPECT_EQ(c.GetType(), "LEle.LinkSec.C");
    EXPECT_EQ(c.GetSec()->GetType(), "Sec.Com.TTI");
    CPtr<CSecBase> iPart = dynamic_cast<CSecCom&>(*c.GetSec()).GetSec(CString("Sec.Base.I"));
    CPtr<CSecBase> tPart = dynamic_cast<CSecCom&>(*c.GetSec()).GetSec(CString("Sec.Base.T"));
    EXPECT_EQ(c.LinkBan1().GetT(), iPart->Get(SEC_TF1));
    EXPECT_EQ(c.LinkBan5().GetT(), tPart->Get(SEC_TW));

    const CLine axis(0, 0, 0, -3000);
    c.SetAxial(false);
    c.SetSec(c.GetSec(), &axis);
    const CReal notAxial = c.Line8().GetStPt().x;
    EXPECT_EQ(notAxial, iPart->Get(SEC_H) - iPart->Get(SEC_CY));
    c.SetAxial(true);
    c.SetLine(nullptr);
    EXPECT_EQ(c.Line8().GetStPt().x, tPart->Get(SEC_H) + iPart->Get(SEC_TW) / 2.0);

    CReal h, b, tf, tw, r, extra = -1;
    c.GetSecParam(0, h, b, tf, tw, r, extra);
    EXPECT_EQ(h, c.Get(SEC_H));
    EXPECT_EQ(tw, tPart->Get(SEC_TW));
    EXPECT_EQ(extra.toD(), -1.0);
    c.GetSecParam(2, h, b, tf, tw, r, extra);
    EXPECT_EQ(h, c.Get(SEC_B));
    EXPECT_EQ(b, iPart->Get(SEC_B1));
    EXPECT_EQ(extra, iPart->Get(SEC_TF2));

    CWeldFillet f;
    f.SetExist(0);
    c.InterSecFillet(f, 1);
    EXPECT_EQ(f.GetLineNum(), 8);
    EXPECT_EQ(f.IsExist(), 1);
    c.InterSecFillet(f, 0);
    EXPECT_EQ(f.GetLineNum(), 28);

    CWeldButt w[4];
    c.InterSecButt(w[0], w[1], w[2], w[3]);
    CReal h0, b0, tf0, tw0, h1, b1, tf1, tw1;
    c.GetSecParam(0, h0, b0, tf0, tw0, r, extra);
    c.GetSecParam(1, h1, b1, tf1, tw1, r, extra);
    EXPECT_EQ(w[0].GetLine(0).GetLength(), b0);
    EXPECT_EQ(w[3].GetLine(0).GetLength(), b1);
    EXPECT_EQ(w[0].GetH(), tf0);

    CPtr<CGraph> g = JointGraph();
    c.OutputGraph(g, 0, 2, false);
    EXPECT_TRUE(g->GetChildren().empty()) << "seen from the side: nothing";
    c.OutputGraph(g, 0, 0, false);
    const std::vector<const CGLine*> lines = Lines(*g);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3]->GetLineType(), 1) << "the web faces dashed";
    EXPECT_EQ(lines[5]->GetLineType(), 0);
    CPtr<CGraph> end = JointGraph();
    c.OutputGraph(end, 0, 1, false);
    EXPECT_EQ(end->GetChildren().size(), 1u) << "end-on: the section";
}

TEST_F(LinkSecKindsTest, ButtGroupOfEveryEndShapeIsItsWallsSectionAtAnyLevel)
{
    // The welds merged as the column bases merge them (the first two in
    // plane 1, the others in plane 0) make the walls' own section, the same
    // whatever level the end stands at. Closed forms, depth along x:
    //  I 400×300×14×14: A = 2·300·14 = 8400, Iy = 2·(300·14³/12 + 4200·193²)
    //   = 313 028 800, Ix = 2·14·300³/12 = 63 000 000.
    //  Box 400×200×10×10: A = 400·200 − 380·180 = 11 600, Iy = (200·400³ −
    //   180·380³)/12 = 243 586 667, Ix = (400·200³ − 380·180³)/12 =
    //   81 986 667.
    //  Cross of I 400×200×10×14 and T 200×150×10×14: the T flanges 150×14
    //   at x = ±(200 + 5 − 7) = ±198, the I flanges 200×14 at y = ±193:
    //   A = 2·150·14 + 2·200·14 = 9800, Iy = 2·(150·14³/12 + 2100·198²) +
    //   2·14·200³/12 = 183 392 067, Ix = 2·14·150³/12 + 2·(200·14³/12 +
    //   2800·193²) = 216 560 867.
    struct SShape {
        const char* name;
        std::function<void(const CLine&, CWeldButt (&)[4], bool&)> lay;
        double A, Ix, Iy;
    };
    auto asCross = [](CSecBase& s) {
        SizeCross(s, {{SEC_H, 400}, {SEC_TF1, 14}, {SEC_TW, 10}, {SEC_TF2, 14}, {SEC_B1, 200}},
                  {{SEC_H, 200}, {SEC_TF1, 14}, {SEC_TF, 14}, {SEC_TW, 10}, {SEC_B1, 150}, {SEC_B, 150}});
    };
    const SShape shapes[] = {
        {"I",
         [](const CLine& axis, CWeldButt(&w)[4], bool& four) {
             CLinkSecI e;
             e.SetSec(ISection(400, 300, 14, 14, 10), &axis);
             e.InterSecButt(w[0], w[1], nullptr, nullptr);
             four = false;
         },
         8400, 63000000, 313028800},
        {"box",
         [](const CLine& axis, CWeldButt(&w)[4], bool& four) {
             CLinkSecBox e;
             e.SetSec(BoxSection(400, 200, 10, 10), &axis);
             e.InterSecButt(w[0], w[1], &w[2], &w[3]);
             four = true;
         },
         11600, 81986666.667, 243586666.667},
        {"built-up cross",
         [&](const CLine& axis, CWeldButt(&w)[4], bool& four) {
             CLinkSecC e;
             asCross(*e.GetSec());
             e.SetSec(e.GetSec(), &axis);
             e.InterSecButt(w[0], w[1], w[2], w[3]);
             four = true;
         },
         9800, 216560866.667, 183392066.667},
        {"steel-concrete cross",
         [&](const CLine& axis, CWeldButt(&w)[4], bool& four) {
             CLinkSecSFTTI e;
             CSecSFTTI* rc = new CSecSFTTI;
             asCross(*rc->GetSec());
             e.SetSec(CPtr<CSecBase>(rc));
             // The I part's flanges, across the axis; the T parts' flanges
             // stand beyond its web.
             const double y = axis.GetStPt().y.toD();
             e.Line1() = CLine(-200, y, -200, y + 3000);
             e.Line2() = CLine(-186, y, -186, y + 3000);
             e.Line7() = CLine(186, y, 186, y + 3000);
             e.Line8() = CLine(200, y, 200, y + 3000);
             EXPECT_TRUE(e.InterSecButt(w[0], w[1], w[2], w[3]));
             four = true;
         },
         // The I part's flanges along, the T parts' across.
         9800, 183392066.667, 216560866.667},
    };
    for (const SShape& s : shapes) {
        for (double level : {0.0, 70.0}) {
            SCOPED_TRACE(testing::Message() << s.name << " at level " << level);
            CWeldButt w[4];
            for (int i = 0; i < 4; ++i)
                w[i].SetPlane(i < 2 ? 1 : 0);
            bool four = false;
            s.lay(CLine(0, level, 0, level + 3000), w, four);
            CWeldButt both;
            both.CombineButt(w[0], w[1]);
            for (int i = 2; four && i < 4; ++i) {
                CWeldButt more;
                more.CombineButt(both, w[i]);
                both = more;
            }
            EXPECT_NEAR(both.GetA().toD(), s.A, 1e-6);
            EXPECT_NEAR(both.GetIx().toD(), s.Ix, 1e-3);
            EXPECT_NEAR(both.GetIy().toD(), s.Iy, 1e-3);
            EXPECT_NEAR(both.GetCenter().x.toD(), 0.0, 1e-9) << "symmetric about the centroid";
        }
    }
}

TEST_F(LinkSecKindsTest, PipeColumnMeetsItsBeams)
{
    CLinkSecPipe pipe;
    EXPECT_EQ(pipe.GetSec()->GetType(), "Sec.Base.Pipe");
    EXPECT_EQ(pipe.Line1().GetLength().toD(), 0.0);
    CSecPipe* sec = new CSecPipe;
    sec->Set(SEC_D, 500.0);
    sec->Set(SEC_T, 10.0);
    const CLine axis(0, 0, 0, -4000);
    pipe.SetSec(CPtr<CSecBase>(sec), &axis);
    const double xs[4] = {-250, -240, 240, 250};
    const CLine* lines[4] = {&pipe.Line1(), &pipe.Line2(), &pipe.Line3(), &pipe.Line4()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::fabs(lines[i]->GetStPt().x.toD()), std::fabs(xs[i]));
    EXPECT_EQ(pipe.Line1().GetStPt().x, -pipe.Line4().GetStPt().x);

    CLinkSecI beam = BeamOnAxis(CLine(0, 0, 3000, 0), 600);
    pipe.InterSec(beam);
    EXPECT_EQ(pipe.Line1().GetStPt().y, CReal(300)) << "the column runs on past the joint";
    EXPECT_EQ(beam.Line1().GetStPt().x, CReal(250)) << "the beam stops at the outer face";
    CLinkSecPipe upper;
    upper.SetSec(upper.GetSec(), &axis);
    CLinkSecI same = beam;
    upper.InterSecUpColumn(beam);
    EXPECT_EQ(upper.Line1().GetStPt().y, CReal(-300));
    EXPECT_TRUE(same == beam);

    CPtr<CGraph> g = JointGraph();
    pipe.OutputGraph(g, 0, 0, false);
    const std::vector<const CGLine*> drawn = Lines(*g);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1]->GetLineType(), 1);
    EXPECT_EQ(g->GetChildren().size(), 5u) << "and an arc break line";
}

TEST_F(LinkSecKindsTest, AngleCleatKeepsItsSettingsAndDrawsInTwoViews)
{
    CLinkSecL l;
    EXPECT_EQ(l.GetLType(), 1);
    EXPECT_TRUE(l.IsLeftA());
    EXPECT_EQ(l.GetLen().toD(), 0.0);
    EXPECT_EQ(l.LinkBan1().GetT(), l.Get(SEC_TW));
    EXPECT_EQ(l.LinkBan2().GetT(), l.Get(SEC_TF));
    CLinkSecL m = l;
    m.SetALeft(false);
    EXPECT_TRUE(m == l) << "the side flag is the owner's";
    m.SetLType(2);
    EXPECT_FALSE(m == l);
    m.SetLen(120);
    CLinkSecL back;
    qdtest::ReadBack(m, back);
    EXPECT_TRUE(back == m);
    EXPECT_FALSE(back.IsLeftA());

    l.Line() = CLine(0, 0, 0, 200);
    const CLine other(5, 5, 50, 50);
    l.SetLine(&other);
    EXPECT_EQ(l.Line(), CLine(0, 0, 0, 200)) << "the argument is not used";
    EXPECT_EQ(l.Line3().GetStPt().x, -(l.Get(SEC_H) - l.Get(SEC_CY))) << "to the left of the axis";

    CPtr<CGraph> g = JointGraph();
    l.OutputGraph(g, 0, 1, false);
    EXPECT_TRUE(g->GetChildren().empty());
    l.OutputGraph(g, 0, 2, false);
    ASSERT_EQ(Lines(*g).size(), 5u);
    const CReal x0 = Lines(*g)[0]->GetStPt().x;
    CPtr<CGraph> below = JointGraph();
    l.GetInsPt(0).z = 10;
    l.OutputGraph(below, 0, 2, false);
    EXPECT_EQ(Lines(*below)[0]->GetStPt().x, -x0);
}

TEST_F(LinkSecKindsTest, WallStopsTheBeamAtItsFaceFromEitherSide)
{
    CLinkSecWall wall;
    wall.SetLines(1);
    EXPECT_EQ(wall.Line1(), CLine(150, 0, 150, 1000));
    EXPECT_EQ(wall.Line2(), CLine(-150, 0, -150, 1000));
    wall.SetLines(-1);
    EXPECT_EQ(wall.Line1(), CLine(-150, 0, -150, -1000));

    struct Case {
        double angle; // degrees of the beam's axis
        double along; // how far the beam's lines start along it
    };
    const Case cases[] = {{0, 150}, {30, 150 / std::cos(M_PI / 6)}, {180, 150}, {150, 150 / std::cos(M_PI / 6)}};
    for (const Case& c : cases) {
        CLinkSecWall w;
        w.SetLines(-1);
        const double a = c.angle * M_PI / 180;
        CLinkSecI beam = BeamOnAxis(CLine(0, 0, 3000 * std::cos(a), 3000 * std::sin(a)));
        const CLine before = beam.Line1();
        w.InterSec(beam);
        EXPECT_EQ(w.Line1().GetStPt().y, CReal(250)) << c.angle;
        const double moved = CLine(before.GetStPt(), beam.Line1().GetStPt()).GetLength().toD();
        EXPECT_NEAR(moved, c.along, 1e-9) << c.angle;
        // Forward along the beam, out of the wall, on either side of it.
        EXPECT_NEAR(CLine(beam.Line1().GetStPt(), before.GetEdPt()).GetLength().toD(),
                    before.GetLength().toD() - c.along, 1e-9)
            << c.angle;
    }
    EXPECT_NEAR(150 / std::cos(M_PI / 6), 173.2, 0.05);

    wall.Cross(600);
    EXPECT_EQ(wall.Line1().GetEdPt().y, CReal(-600));
    CPtr<CGraph> g = JointGraph();
    wall.OutputGraph(g, 0, 0, false);
    EXPECT_EQ(Lines(*g).size(), 2u);
    EXPECT_EQ(g->GetChildren().size(), 3u);
}
