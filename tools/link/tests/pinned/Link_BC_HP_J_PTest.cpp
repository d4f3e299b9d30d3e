// The pinned plate joint on a pipe column: elements and defaults, the
// plate across the gap on both sides of the pipe, no weld in the book or
// the checks, and the views it draws.
#include "GBlock.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HP_J_P.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

namespace {

// The plate's, the rectangle's and the bolts' x against the pipe's face
// for the beam's direction dir.
void ExpectPlateAcrossGap(CLink_BC_HP_J_P& j, double dir)
{
    const double D = j.ColumnBelow().Get(SEC_D).toD(), g = j.GetGap().toD();
    const double Lx = j.PlateRect().GetLx().toD();
    ASSERT_GT(D, 0.0);
    const double xe = dir * (D / 2.0 + g);
    EXPECT_NEAR(j.Beam().Line4().GetStPt().x.toD(), xe, 1e-6);
    EXPECT_NEAR(j.PlateRect().GetInsPt(0).x.toD(), xe + dir * Lx / 2.0, 1e-6);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), xe + dir * Lx / 2.0, 1e-6);
    // The plate reaches from the pipe's face to the rectangle's far end.
    EXPECT_NEAR(j.Plate().GetInsPt(0).x.toD(), xe + dir * (Lx - g) / 2.0, 1e-6);
    ASSERT_EQ(j.Plate().GetPtNum(), 4);
    EXPECT_NEAR((j.Plate().Pt(1).x - j.Plate().Pt(0).x).toD(), Lx + g, 1e-9);
    EXPECT_NEAR(j.Plate().GetInsPt(0).y.toD(), -(j.Beam().Get(SEC_TW) + j.PlateRect().GetT()).toD() / 2.0, 1e-9);
}

} // namespace

TEST_F(LinkTest, PinnedPipeJointElementsGeometryAndBook)
{
    CLink_BC_HP_J_P j;
    EXPECT_EQ(j.GetDesc(), CString("梁钢管柱连接板铰接"));
    ASSERT_EQ(j.Eles().GetSize(), 7);
    EXPECT_EQ(j.Eles()[5], &j.ColumnBelow());
    EXPECT_EQ(j.Eles()[6], &j.ColumnAbove());
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(j.WebWeld().IsExist(), 0);
    EXPECT_TRUE(j.IsAllPassed()) << j.GetMessage().str();

    j.Generate();
    ExpectPlateAcrossGap(j, 1.0);
    const CLine back(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&back);
    j.Generate();
    ExpectPlateAcrossGap(j, -1.0);

    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_EQ(book.find("腹板角焊缝"), std::string::npos) << book;
    EXPECT_NE(book.find("腹板螺栓群偏心"), std::string::npos) << book;
    for (const CResultInfo& r : j.Results())
        EXPECT_EQ(r.m_strItem.Find("焊缝"), -1) << r.m_strItem.str();
}

TEST_F(LinkTest, PinnedPipeJointDrawsElevationAndPlanOnly)
{
    CLink_BC_HP_J_P j;
    bool left = false, front = true, below = false, extra = false;
    j.GetViews(left, front, below, extra);
    EXPECT_TRUE(left && !front && below);
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    const CGBlock* f = g->GetBlockByName("Front");
    EXPECT_TRUE(!f || f->GetChildren().empty());
    const CGBlock* l = g->GetBlockByName("Left");
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->GetChildren().empty());

    const std::string quiet = PinnedDxfNotes(j, 0, 1);
    EXPECT_NE(quiet.find("ERRORS 0\n"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("孔Φ"), std::string::npos) << quiet;
    EXPECT_NE(quiet.find("TEXT Dim "), std::string::npos) << quiet;
}
