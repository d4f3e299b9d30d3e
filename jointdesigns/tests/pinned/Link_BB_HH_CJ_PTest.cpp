// The pinned lap by connecting plate: defaults and elements, the lap
// geometry against hand values (both beam directions), the clearances, the
// plate in single shear with one net section, a main beam too narrow for
// the stiffeners, and the bolt note over both patterns.
#include <cmath>
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CJ_P.h"
#include "PinnedCheckBook.h"
#include "PinnedTestSupport.h"
#include "SecData.h"

namespace {

// Main beam 400×200×13×8 (B_M = 200, Tw_M = 8), designed, and the plate
// as wide as the design may make it (the bolt layout takes no more than it
// needs), generated.
void DesignOnMain200(CLink_BB_HH_CJ_P& j)
{
    j.MainBeam().SetSec(Beam400(), nullptr);
    ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    EXPECT_LE(j.PlateRect().GetLx(), j.GetPlateOffset());
    j.PlateRect().SetLx(j.GetPlateOffset());
    j.Generate();
}

} // namespace

TEST_F(LinkTest, PinnedLapByPlateDefaultsAndRecord)
{
    CLink_BB_HH_CJ_P j;
    EXPECT_EQ(j.GetType(), CString("Link.BB.HH.CJ.P"));
    EXPECT_EQ(j.GetDesc(), CString("梁梁连接板铰接搭接"));
    EXPECT_EQ(j.GetGap().toD(), 15.0);
    EXPECT_EQ(j.GetFarClearance().toD(), 10.0);
    EXPECT_EQ(j.GetNearClearance().toD(), 10.0);
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 100219.0);
    EXPECT_EQ(j.GetColumnName(), CString("被搭接梁"));
    EXPECT_EQ(j.GetColumnFlag(), 1);
    EXPECT_FALSE(j.MainBeam().IsAxial());
    // The near stiffener is welded to the main beam's web.
    EXPECT_EQ(j.WebWeld().IsExist(), 1);
    ASSERT_EQ(j.Eles().GetSize(), 8);
    EXPECT_EQ(j.Eles()[5], &j.MainBeam());
    EXPECT_EQ(j.Eles()[6], &j.FarStiffener());
    EXPECT_EQ(j.Eles()[7], &j.NearStiffener());
    ASSERT_EQ(j.WebBolts().GetInsPtNum(), 2);
    EXPECT_EQ(j.WebBolts().GetInsPt(0).z, j.WebBolts().GetInsPt(1).z);
    EXPECT_TRUE(j.IsAllPassed()) << j.GetMessage().str();

    // The clearances follow the base's record, far first.
    j.SetFarClearance(12.0);
    j.SetNearClearance(14.0);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(j);
    double tail[2];
    std::memcpy(tail, bytes.data() + bytes.size() - 16, 16);
    EXPECT_EQ(tail[0], 12.0);
    EXPECT_EQ(tail[1], 14.0);
    ExpectKeyRoundTrip("Link.BB.HH.CJ.P", j);
    CLink_BB_HH_CJ_P other;
    EXPECT_FALSE(other.Comp(j));
}

TEST_F(LinkTest, PinnedLapByPlateGeometry)
{
    CLink_BB_HH_CJ_P j;
    DesignOnMain200(j);
    // (200 − 8)/2 − 10 = 86: the near stiffener's width and the plate's
    // bolted width; the stiffener centred at (200 + 8)/4 − 5 = 47; the
    // plate 2·86 + 10 + 15 = 197 wide about x = 100 − 10 + 25/2 = 102.5.
    EXPECT_EQ(j.GetPlateOffset().toD(), 86.0);
    EXPECT_EQ(j.NearStiffener().GetLx().toD(), 86.0);
    EXPECT_NEAR(j.NearStiffener().GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(j.FarStiffener().GetInsPt(0).x.toD(), -47.0, 1e-9);
    ASSERT_EQ(j.Plate().GetPtNum(), 4);
    EXPECT_NEAR((j.Plate().Pt(1).x - j.Plate().Pt(0).x).toD(), 197.0, 1e-9);
    EXPECT_NEAR(j.Plate().GetInsPt(0).x.toD(), 102.5, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(1).x.toD(), 158.0, 1e-9);
    EXPECT_EQ(j.PlateRect().GetInsPt(0), j.WebBolts().GetInsPt(1));
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), 115.0, 1e-6);
    // The stiffeners as thick as the secondary beam's web, as high as the
    // main beam's web.
    EXPECT_EQ(j.NearStiffener().GetT(), j.Beam().Get(SEC_TW));
    EXPECT_EQ(j.NearStiffener().GetLy().toD(), 400.0 - 26.0);

    // c1 moves only the far stiffener; c2 the near one, the plate and bolts.
    j.SetFarClearance(20.0);
    j.Generate();
    EXPECT_EQ(j.FarStiffener().GetLx().toD(), 76.0);
    EXPECT_NEAR(j.FarStiffener().GetInsPt(0).x.toD(), -42.0, 1e-9);
    EXPECT_NEAR(j.Plate().GetInsPt(0).x.toD(), 102.5, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 47.0, 1e-9);
    j.SetNearClearance(20.0);
    j.PlateRect().SetLx(j.GetPlateOffset());
    j.Generate();
    EXPECT_EQ(j.NearStiffener().GetLx().toD(), 76.0);
    EXPECT_NEAR((j.Plate().Pt(1).x - j.Plate().Pt(0).x).toD(), 2.0 * 76.0 + 20.0 + 15.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 80.0 - 38.0, 1e-9);

    // Toward -x the mirror image.
    j.SetFarClearance(10.0);
    j.SetNearClearance(10.0);
    const CLine back(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&back);
    DesignOnMain200(j);
    EXPECT_NEAR(j.NearStiffener().GetInsPt(0).x.toD(), -47.0, 1e-9);
    EXPECT_NEAR(j.FarStiffener().GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(j.Plate().GetInsPt(0).x.toD(), -102.5, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), -47.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(1).x.toD(), -158.0, 1e-9);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), -115.0, 1e-6);
    j.Check();
    EXPECT_TRUE(j.IsAllPassed());
    const std::string dxf = PinnedDxfNotes(j);
    EXPECT_NE(dxf.find("ERRORS 0\n"), std::string::npos) << dxf;
}

TEST_F(LinkTest, PinnedLapByPlateSingleShearOneNetSection)
{
    // The plate lies against one face of the secondary beam's web: each
    // bolt has one shear plane and the plate's net section counts once.
    // 220 × 8 with three 21.5 mm holes: (220 − 64.5)·8 = 1244 mm²,
    // τ = 100219/1244 = 80.6 N/mm².
    CLink_BB_HH_CJ_P j;
    DesignOnMain200(j);
    LayPlate(j, 86.0, 220.0, 8.0, 3, 1, 70.0);
    j.Generate();
    EXPECT_EQ(j.WebBolts().GetLinkBanNum(), 2);
    EXPECT_EQ(j.WebBolts().GetSurfaceNum(), 1);
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    EXPECT_NE(book.find("螺栓受剪面个数为1个"), std::string::npos) << book;
    EXPECT_NE(book.find("仅采用一块连接板"), std::string::npos) << book;
    EXPECT_NE(book.find("τ=Vl/An=100.219×10^3/12.44/100=80.562 N/mm^2"), std::string::npos) << book;
}

TEST_F(LinkTest, PinnedLapByPlateBoltsTakeHalfTheLeverBetweenThePatterns)
{
    // Two patterns of two M20 friction bolts (10.9, μ 0.45: one plane
    // 0.9·0.45·155 = 62.775 kN) at 70, 95 mm apart (c2 10 + gap 15 + Lx
    // 70). Their moments together balance V·95: each takes V·47.5, so the
    // top bolt carries V·47.5·35/2450 across and V/2 down.
    struct Case {
        double V, ratio;
        bool passes;
    };
    for (const Case& c : {Case{100219.0, 1.3456, false}, Case{74000.0, 0.9936, true}}) {
        SCOPED_TRACE(c.V);
        CLink_BB_HH_CJ_P j;
        j.MainBeam().SetSec(Beam400(), nullptr);
        LayPlate(j, 70.0, 200.0, 10.0, 2, 1, 70.0);
        j.WebBolts().Bolt() = BoltOf(4, 20, 5);
        j.WebBolts().Bolt().GetDBolt()->SetP(155000.0);
        j.InitEles();
        j.Generate();
        j.Force(LF_V) = c.V;
        ASSERT_NEAR(j.WebBolts().GetInsPt(1).x.toD() - j.WebBolts().GetInsPt(0).x.toD(), 95.0, 1e-9);
        const std::string book = PinnedCheckBook(j);
        EXPECT_NE(book.find("腹板螺栓群偏心：e=(10+15+70)/2=47.5mm"), std::string::npos) << book;
        const double across = c.V * 47.5 * 35.0 / 2450.0, down = c.V / 2.0;
        const CResultInfo* bolt = RowUnder(j, "腹板螺栓群验算", "拉剪应力比");
        ASSERT_NE(bolt, nullptr) << book;
        EXPECT_NEAR(bolt->m_dValue, std::hypot(across, down) / 62775.0, 2e-3);
        EXPECT_NEAR(bolt->m_dValue, c.ratio, 2e-3);
        EXPECT_EQ(bolt->m_bPassed, c.passes);
    }
    // The design lays out bolts its own check accepts.
    CLink_BB_HH_CJ_P j;
    ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    j.Generate();
    j.Check();
    EXPECT_TRUE(j.IsAllPassed());
}

TEST_F(LinkTest, PinnedLapByPlateOnTooNarrowAMainBeam)
{
    // (20 − 8)/2 − 10 < 0: no stiffener, no plate, a failing general row.
    CLink_BB_HH_CJ_P j;
    j.MainBeam().SetSec(ISection(400, 20, 13, 13, 8), nullptr);
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, CLink_BB_HH_CJ_P::kNoStiffener, "加劲肋宽度(mm)"));
    j.Generate();
    EXPECT_EQ(j.Plate().GetPtNum(), 0);
    EXPECT_GE(j.NearStiffener().GetLx(), 0.0);
    EXPECT_GE(j.FarStiffener().GetLx(), 0.0);
    EXPECT_LE(j.GetPlateOffset(), 0.0);
    j.Check();
    const CResultInfo* r = RowOf(j, "加劲肋宽度(mm)");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->m_bPassed);
    EXPECT_EQ(r->m_strResult, CString("不满足"));
    EXPECT_FALSE(j.IsAllPassed());
    const std::string dxf = PinnedDxfNotes(j);
    EXPECT_NE(dxf.find("ERRORS 0\n"), std::string::npos) << dxf;
}

TEST_F(LinkTest, PinnedLapByPlateBoltNoteCountsBothPatterns)
{
    CLink_BB_HH_CJ_P j;
    j.WebBolts().Set(3, 2, 70.0, 70.0);
    j.Generate();
    const std::string dxf = PinnedDxfNotes(j, 3, 1);
    CString note;
    note.Format("TEXT Text 12M%d孔Φ%g\n", j.WebBolts().Bolt().Getd(), j.WebBolts().Bolt().Getdo().toD());
    EXPECT_NE(dxf.find(note.str()), std::string::npos) << dxf;
}
