// The pinned plate joints on H columns: elements, defaults, the geometry
// on the flange and on the web (both beam directions), the weak-axis
// joint's weld to the column web and its stiffeners, and the drawing's
// switches.
#include <memory>

#include "GLine.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SJ_P.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

namespace {

// The strong-axis joint under the key of the lap by web, which leaves the
// dashed beam-end line out.
class CNoDashJoint : public CLink_BC_HH_SJ_P {
public:
    CString GetType() const override { return CString("Link.BB.HH.CJ.W"); }
};

// The dashed lines on the layer "Beam" of the elevation.
int DashedBeamLines(CLinkBase& j, int mode)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 1, false);
    j.GenGraph(g, mode, 1);
    int n = 0;
    for (const CGBlock* b : {g->GetBlockByName("Left")})
        if (b)
            for (const CGEle* e : b->GetChildren())
                if (const CGLine* l = dynamic_cast<const CGLine*>(e))
                    if (l->GetOwnLineType() == 1 && l->GetLayer() && l->GetLayer()->GetName() == CString("Beam"))
                        ++n;
    return n;
}

void ReverseBeam(CLinkBeamSecI& j)
{
    const CLine axis(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&axis);
    j.Generate();
}

} // namespace

TEST_F(LinkTest, PinnedHColumnJointsListTheirElementsAndDefaults)
{
    CLink_BC_HH_SJ_P s;
    EXPECT_EQ(s.GetDesc(), CString("梁H柱强铰连接板连接"));
    ASSERT_EQ(s.Eles().GetSize(), 7);
    EXPECT_EQ(s.Eles()[1], &s.Plate());
    EXPECT_EQ(s.Eles()[4], &s.PlateRect());
    EXPECT_EQ(s.Eles()[5], &s.ColumnAbove());
    EXPECT_EQ(s.Eles()[6], &s.ColumnBelow());
    EXPECT_EQ(s.GetColumn(), &s.ColumnBelow());
    EXPECT_EQ(s.GetSecond(), &s.ColumnAbove());
    EXPECT_EQ(s.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(s.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(s.GetGap().toD(), 10.0);
    EXPECT_EQ(s.WebWeld().IsExist(), 1);
    EXPECT_EQ(s.Beam().GetBeamId(), 2);
    EXPECT_EQ(s.ColumnBelow().GetPlane(), 1);
    // The default forces leave the moment.
    s.Force(LF_M) = 3.0e7;
    s.Force(LF_V) = 1.0;
    s.SetDefaultForce();
    EXPECT_EQ(s.Force(LF_M).toD(), 3.0e7);
    EXPECT_EQ(s.Force(LF_V).toD(), 140219.0);

    CLink_BC_HH_WJ_P w;
    EXPECT_EQ(w.GetDesc(), CString("梁H柱弱铰连接板"));
    ASSERT_EQ(w.Eles().GetSize(), 8);
    EXPECT_EQ(w.Eles()[7], &w.Stiffeners());
    EXPECT_EQ(w.Stiffeners().GetInsPtNum(), 4);
    EXPECT_EQ(w.WebWeld().IsExist(), 1);
    EXPECT_FALSE(w.ColumnBelow().IsAxial());
    EXPECT_EQ(w.ColumnBelow().GetPlane(), 2);
    bool l = false, f = true, b = false, x = false;
    w.GetViews(l, f, b, x);
    EXPECT_TRUE(l && !f && b && x);
}

TEST_F(LinkTest, PinnedStrongAxisJointGeometryBothWays)
{
    CLink_BC_HH_SJ_P j;
    j.Generate();
    // The column has the beam's section: its flange face at H/2.
    const CReal face = j.ColumnBelow().Get(SEC_H) / 2.0, gap = j.GetGap();
    ASSERT_GT(face, 0.0);
    for (const CLine* l : {&j.Beam().Line1(), &j.Beam().Line2(), &j.Beam().Line3(), &j.Beam().Line4()})
        EXPECT_NEAR(l->GetStPt().x.toD(), (face + gap).toD(), 1e-6);
    ASSERT_EQ(j.Plate().GetPtNum(), 4);
    EXPECT_NEAR(j.Plate().Pt(0).x.toD(), face.toD(), 1e-6);
    EXPECT_NEAR(j.Plate().Pt(3).x.toD(), face.toD(), 1e-6);
    ASSERT_EQ(j.WebWeld().GetLineNum(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(j.WebWeld().GetLine(i).GetStPt(), j.Plate().Pt(0));
        EXPECT_EQ(j.WebWeld().GetLine(i).GetEdPt(), j.Plate().Pt(3));
    }
    // The plate sits against the web, the bolts in its mid-plane.
    const CReal t = j.Plate().GetT(), tw = j.Beam().Get(SEC_TW);
    EXPECT_NEAR(j.Plate().GetInsPt(0).y.toD(), -(t + tw).toD() / 2.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).y.toD(), -t.toD() / 2.0, 1e-9);

    // One bolt row: its centre the first-row offset below the beam's top.
    j.WebBolts().SetRowNum(1);
    j.Generate();
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).z.toD(), (j.Beam().Line4().GetStPt().y - j.GetBoltDist()).toD(), 1e-9);

    // Toward -x the mirror image.
    ReverseBeam(j);
    for (const CLine* l : {&j.Beam().Line1(), &j.Beam().Line4()})
        EXPECT_NEAR(l->GetStPt().x.toD(), -(face + gap).toD(), 1e-6);
    EXPECT_NEAR(j.Plate().Pt(0).x.toD(), -face.toD(), 1e-6);
    EXPECT_NEAR(j.Plate().Pt(3).x.toD(), -face.toD(), 1e-6);
    EXPECT_LT(j.WebBolts().GetInsPt(0).x, 0.0);
}

TEST_F(LinkTest, PinnedWeakAxisJointGeometryAndBook)
{
    CLink_BC_HH_WJ_P j;
    j.Generate();
    const CLinkSecI& c = j.ColumnBelow();
    const double x0 = (c.Get(SEC_B1) / 2.0 - 10.0 + c.Get(SEC_TW) / 2.0).toD();
    const double h = j.Beam().Get(SEC_H).toD() / 2.0, tf2 = j.Beam().Get(SEC_TF2).toD();
    const CLinkBan& s = j.Stiffeners();
    EXPECT_NEAR(s.GetInsPt(0).x.toD(), x0, 1e-9);
    EXPECT_NEAR(s.GetInsPt(2).x.toD(), x0, 1e-9);
    EXPECT_EQ(s.GetInsPt(1).x.toD(), 0.0);
    EXPECT_EQ(s.GetInsPt(3).x.toD(), 0.0);
    EXPECT_NEAR(s.GetInsPt(1).z.toD(), -h + tf2 / 2.0, 1e-9);
    EXPECT_NEAR(s.GetInsPt(2).z.toD(), h - tf2 / 2.0, 1e-9);
    EXPECT_NEAR(s.GetInsPt(3).z.toD(), h - tf2 / 2.0, 1e-9);
    EXPECT_EQ(s.GetT().toD(), tf2);
    // The beam ends the gap beyond the flange tips.
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), c.Get(SEC_B1).toD() / 2.0 + j.GetGap().toD(), 1e-6);

    ReverseBeam(j);
    EXPECT_NEAR(j.Stiffeners().GetInsPt(0).x.toD(), -x0, 1e-9);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), -(c.Get(SEC_B1).toD() / 2.0 + j.GetGap().toD()), 1e-6);

    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_NE(book.find("梁腹板角焊缝："), std::string::npos) << book;
    EXPECT_NE(book.find("腹板角焊缝验算"), std::string::npos) << book;
    EXPECT_NE(book.find("腹板连接板验算"), std::string::npos) << book;
    // The weld runs on the column web between the beam flanges.
    ASSERT_EQ(j.WebWeld().GetLineNum(), 2);
    EXPECT_NEAR(j.WebWeld().GetLine(0).GetLength().toD(), (j.Beam().Get(SEC_H) - 2.0 * j.Beam().Get(SEC_TF1)).toD(),
                1e-6);
}

TEST_F(LinkTest, PinnedPlateDrawingSwitches)
{
    CLink_BC_HH_SJ_P j;
    EXPECT_EQ(DashedBeamLines(j, 3), 1);
    CNoDashJoint w;
    EXPECT_EQ(DashedBeamLines(w, 3), 0);

    // Mode 0 writes no plate or bolt notes but keeps the chains.
    const std::string quiet = PinnedDxfNotes(j, 0, 1);
    EXPECT_NE(quiet.find("ERRORS 0\n"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("孔Φ"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("TEXT Dim "), std::string::npos) << quiet;
    const std::string full = PinnedDxfNotes(j, 3, 1);
    EXPECT_NE(full.find("孔Φ"), std::string::npos) << full;
}
