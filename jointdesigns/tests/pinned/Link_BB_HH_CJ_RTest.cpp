// The pinned lap by stiffening plate: elements and defaults, the bolt group
// and plate against the hand calculation, the back stiffener, a main beam
// too narrow for its stiffeners, the mirror image and the drawing.
#include <string>

#include "LinkFamilyTestSupport.h"
#include "PinnedCheckBook.h"
#include "Link_BB_HH_CJ_R.h"
#include "PinnedTestSupport.h"

namespace {

// Secondary HN300×150×6.5×9, main beam 400×200×12×12×8, both Q235.
void MakeLap(CLinkPinnedLap& j)
{
    j.Beam().SetSec(Beam300(), nullptr);
    j.MainBeam().SetSec(ISection(400, 200, 12, 12, 8), nullptr);
}

} // namespace

TEST_F(LinkTest, LapByStiffeningPlateListsItsElementsAndDefaults)
{
    CLink_BB_HH_CJ_R j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁加劲板铰接搭接"));
    ASSERT_EQ(j.Eles().GetSize(), 7);
    EXPECT_EQ(j.Eles()[5], &j.MainBeam());
    EXPECT_EQ(j.Eles()[6], &j.BackStiffener());
    EXPECT_EQ(j.GetColumn(), &j.MainBeam());
    EXPECT_EQ(j.GetColumnName(), CString("被搭接梁"));
    EXPECT_EQ(j.GetColumnFlag(), 1);
    EXPECT_FALSE(j.MainBeam().IsAxial());
    EXPECT_EQ(j.GetGap().toD(), 10.0);
    EXPECT_EQ(j.GetC1().toD(), 10.0);
    EXPECT_EQ(j.GetC2().toD(), 10.0);
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 100219.0);
    EXPECT_EQ(j.WebBolts().GetInsPtNum(), 1);
    // The stiffening plate is welded to the main beam's web.
    EXPECT_EQ(j.WebWeld().IsExist(), 1);
    EXPECT_EQ(j.PlateRect().IsExist(), 0);
    EXPECT_EQ(j.GetPlateOffset().toD(), 0.0);
    // The moment stays when the forces are reset.
    j.Force(LF_M) = 3e6;
    j.SetDefaultForce();
    EXPECT_EQ(j.Force(LF_M).toD(), 3e6);

    j.SetC1(12.0);
    j.SetC2(14.0);
    ExpectKeyRoundTrip("Link.BB.HH.CJ.R", j);
    CLink_BB_HH_CJ_R other;
    EXPECT_FALSE(other.Comp(j));
}

TEST_F(LinkTest, LapByStiffeningPlateAgainstTheHandCalculation)
{
    CLink_BB_HH_CJ_R j;
    MakeLap(j);
    // One column of three M20 8.8 bolts at 70 in a 220 × 8 plate, Lx 80.
    LayPlate(j, 80.0, 220.0, 8.0, 3, 1, 70.0);
    j.Generate();
    const std::string book = PinnedCheckBook(j);
    // The plate is welded to the main beam's web: e = 10 + 80/2 + (200 −
    // 8)/2 = 146 mm from that weld line; M = 100.219 × 0.146 = 14.632
    // kN·m; Σy² = 2·70²: 14.632e3·70/9800 = 104.514 kN across.
    for (const char* s :
         {"腹板螺栓群偏心：e=10+80/2+96=146mm", "M=100.219×146/1000=14.632kN·m", "S=∑x^2+∑y^2=9800 mm^2", "=104.514 kN",
          "Nv=100.219/3/1=33.406 kN", "=[(104.514+0)^2+(0+33.406)^2]^0.5=109.723 kN",
          // An = (220 − 3·21.5)·8 = 1244 mm²; τ = V/An.
          "An=A-A0=17.6-5.16=12.44 cm^2", "=80.562 N/mm^2 <= 125"})
        EXPECT_NE(book.find(s), std::string::npos) << s << "\n" << book;
    // The lap's plate shears once: the rectangle and the secondary web.
    EXPECT_NE(book.find("螺栓受剪面个数为1个"), std::string::npos);
    EXPECT_EQ(book.find("采用一样的两块连接板"), std::string::npos);
    // Stiffeners with a width report none.
    EXPECT_EQ(RowOf(j, "加劲肋宽度(mm)"), nullptr);
}

TEST_F(LinkTest, LapByStiffeningPlateBackStiffenerAndPlacement)
{
    CLink_BB_HH_CJ_R j;
    MakeLap(j);
    LayPlate(j, 80.0, 220.0, 8.0, 3, 1, 70.0);
    j.Generate();
    const CLinkBanRect& back = j.BackStiffener();
    EXPECT_NEAR(back.GetLx().toD(), 86.0, 1e-9);
    EXPECT_NEAR(back.GetLy().toD(), 376.0, 1e-9);
    EXPECT_NEAR(back.GetInsPt(0).x.toD(), -47.0, 1e-9);
    EXPECT_EQ(back.GetT().toD(), 8.0);
    EXPECT_EQ(j.Plate().GetT().toD(), 8.0);
    // The bolts in the middle of the lap beyond the gap: 100 + 10 + 40.
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 150.0, 1e-9);
    EXPECT_EQ(j.PlateRect().GetInsPt(0), j.WebBolts().GetInsPt(0));
    // The secondary beam starts the gap beyond the main beam's flange tips.
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), 110.0, 1e-9);
    EXPECT_NEAR(j.Beam().Line1().GetEdPt().x.toD(), 400.0 + 80.0 + 10.0, 1e-9);

    // Toward -x the lap is the mirror image.
    const CLine back_(0.0, 0.0, -6000.0, 0.0);
    j.Beam().SetLine(&back_);
    j.Generate();
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), -150.0, 1e-9);
    EXPECT_NEAR(j.BackStiffener().GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), -110.0, 1e-9);
}

TEST_F(LinkTest, LapStiffenersOnATooNarrowMainBeamFailAndAreNotBuilt)
{
    CLink_BB_HH_CJ_R j;
    MakeLap(j);
    // B_M = 28 ≤ Tw_M + 2·c: no width left for either stiffener.
    j.MainBeam().SetSec(ISection(400, 28, 12, 12, 8), nullptr);
    j.Generate();
    EXPECT_EQ(j.BackStiffener().IsExist(), 0);
    EXPECT_GE(j.BackStiffener().GetLx().toD(), 0.0);
    EXPECT_EQ(j.Plate().IsExist(), 0);
    EXPECT_EQ(j.Plate().GetPtNum(), 0);
    j.Check();
    const CResultInfo* width = RowOf(j, "加劲肋宽度(mm)");
    ASSERT_NE(width, nullptr);
    EXPECT_FALSE(width->m_bPassed);
    EXPECT_EQ(width->m_strValue, CString("0"));
    EXPECT_FALSE(j.IsAllPassed());
    const std::string notes = PinnedDxfNotes(j);
    EXPECT_NE(notes.find("ERRORS 0"), std::string::npos) << notes;
}

TEST_F(LinkTest, LapByStiffeningPlateDrawing)
{
    CLink_BB_HH_CJ_R j;
    MakeLap(j);
    LayPlate(j, 80.0, 220.0, 8.0, 3, 2, 70.0);
    j.Generate();
    const std::string notes = PinnedDxfNotes(j);
    EXPECT_NE(notes.find("ERRORS 0"), std::string::npos) << notes;
    // One pattern: 2 columns × 3 rows.
    EXPECT_NE(notes.find("TEXT Text 6M20孔Φ21.5\n"), std::string::npos) << notes;
    EXPECT_NE(notes.find("TEXT Dim 2×70\n"), std::string::npos) << notes;
    const std::string report = PinnedDxfNotes(j, 0);
    EXPECT_EQ(report.find("TEXT Text 6M20"), std::string::npos) << report;
    EXPECT_NE(report.find("TEXT Dim 2×70\n"), std::string::npos) << report;
}
