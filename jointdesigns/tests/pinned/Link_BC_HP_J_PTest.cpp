// The pinned plate joint on a pipe column: elements and defaults, the
// plate across the gap on both sides of the pipe, its weld to the pipe in
// the book and the checks, and the views it draws.
#include <cmath>
#include <memory>
#include <string>

#include "GBlock.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HP_J_P.h"
#include "PinnedCheckBook.h"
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
    EXPECT_EQ(j.WebWeld().IsExist(), 1);
    EXPECT_TRUE(j.IsAllPassed()) << j.GetMessage().str();

    j.Generate();
    ExpectPlateAcrossGap(j, 1.0);
    const CLine back(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&back);
    j.Generate();
    ExpectPlateAcrossGap(j, -1.0);

    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_NE(book.find("梁腹板角焊缝：焊脚高度为"), std::string::npos) << book;
    EXPECT_NE(book.find("腹板角焊缝验算"), std::string::npos) << book;
    EXPECT_NE(book.find("腹板螺栓群偏心"), std::string::npos) << book;
    EXPECT_NE(RowUnder(j, "角焊缝验算", "应力比"), nullptr);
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

TEST_F(LinkTest, ShearPlateWeldTakesTheShearAtItsLever)
{
    // A 300 × 70 plate, one column of four bolts, gap 10: the bolts' centre
    // is e = 10 + 70/2 = 45 from the support face (7.1.3). Both faces
    // welded with hf 6 over lw = L − 2·hf: τ = V/(2·0.7·6·lw), σ = V·e·y/I
    // with I = 2·0.7·6·lw³/12 and y = L/2 (the fibre taken at the plate's
    // edge, a little beyond the weld's end), √((σ/1.22)² + τ²) against 160
    // (on the pipe about 0.46 at 140 kN and 0.62 at 190 kN). On the column
    // web the weld runs between the beam flanges and the lever adds the
    // flange outstand (B1 − tw)/2.
    struct Case {
        const char* key;
        double V, ratio;
    };
    for (const Case& c : {Case{"Link.BC.HP.J.P", 140e3, 0.46}, Case{"Link.BC.HP.J.P", 190e3, 0.62},
                          Case{"Link.BC.HH.SJ.P", 140e3, 0.46}, Case{"Link.BC.HH.WJ.P", 140e3, 0.0}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.V));
        std::unique_ptr<CLinkBeamSecILinkBan> j(static_cast<CLinkBeamSecILinkBan*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        LayPlate(*j, 70.0, 300.0, 10.0, 4, 1, 70.0);
        j->SetGap(10.0);
        j->WebWeld().SetH(6.0);
        j->Generate();
        j->Force(LF_V) = c.V;
        double L = 300.0, e = 45.0;
        const bool web = std::string(c.key) == "Link.BC.HH.WJ.P";
        if (web) {
            const CLinkSec& col = *j->GetColumn();
            L = (j->Beam().Get(SEC_H) - 2.0 * j->Beam().Get(SEC_TF1)).toD();
            e += (col.Get(SEC_B1) - col.Get(SEC_TW)).toD() / 2.0;
        }
        const double lw = L - 12.0, he = 2.0 * 0.7 * 6.0;
        const double tau = c.V / (he * lw), sigma = c.V * e * (L / 2.0) / (he * lw * lw * lw / 12.0);
        const double expected = std::hypot(sigma / 1.22, tau) / 160.0;
        if (!web) {
            EXPECT_NEAR(expected, c.ratio, 1e-2);
        }
        const std::string book = PinnedCheckBook(*j);
        EXPECT_NE(book.find("腹板角焊缝承受弯矩"), std::string::npos) << book;
        const CResultInfo* r = RowUnder(*j, "角焊缝验算", "应力比");
        ASSERT_NE(r, nullptr) << book;
        EXPECT_NEAR(r->m_dValue, expected, 2e-3) << book;
        // The elevation marks the weld.
        CPtr<CGraph> g = JointGraph();
        j->DrawText(g, 3, 1);
        EXPECT_EQ(CountByLayer(*g)["GEle.WeldFilletEndTag Text"], 1);
    }
}
