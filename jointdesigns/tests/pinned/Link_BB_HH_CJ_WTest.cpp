// The pinned lap by web: elements and defaults, the lap width and the
// stiffeners, the drawn secondary beam, the clearances, the lap's ply at the
// near stiffener's thickness, the record and the drawing.
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CJ_W.h"
#include "PinnedTestSupport.h"

namespace {

// Secondary HN300×150×6.5×9, main beam 400×200×12×12×8, both Q235.
void MakeWebLap(CLink_BB_HH_CJ_W& j)
{
    j.Beam().SetSec(Beam300(), nullptr);
    j.MainBeam().SetSec(ISection(400, 200, 12, 12, 8), nullptr);
    j.Generate();
}

} // namespace

TEST_F(LinkTest, LapByWebListsItsElementsAndDefaults)
{
    CLink_BB_HH_CJ_W j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁腹板铰接搭接"));
    ASSERT_EQ(j.Eles().GetSize(), 8);
    EXPECT_EQ(j.Eles()[5], &j.MainBeam());
    EXPECT_EQ(j.Eles()[6], &j.FarStiffener());
    EXPECT_EQ(j.Eles()[7], &j.NearStiffener());
    EXPECT_EQ(j.GetGap().toD(), 15.0);
    EXPECT_EQ(j.GetC1().toD(), 10.0);
    EXPECT_EQ(j.GetC2().toD(), 10.0);
    EXPECT_EQ(j.Force(LF_N).toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 100000.0);
    EXPECT_EQ(j.Plate().IsExist(), 0);
    // The near stiffener is welded to the main beam's web.
    EXPECT_EQ(j.WebWeld().IsExist(), 1);
    EXPECT_EQ(j.PlateRect().IsExist(), 0);
    EXPECT_EQ(j.WebBolts().GetInsPtNum(), 1);
    j.Force(LF_M) = 2e6;
    j.SetDefaultForce();
    EXPECT_EQ(j.Force(LF_M).toD(), 2e6);
    EXPECT_EQ(j.Force(LF_V).toD(), 100000.0);

    j.SetC1(11.0);
    ExpectKeyRoundTrip("Link.BB.HH.CJ.W", j);
}

TEST_F(LinkTest, PinnedLapByWebGeometry)
{
    CLink_BB_HH_CJ_W j;
    MakeWebLap(j);
    EXPECT_NEAR(j.GetPlateOffset().toD(), 86.0, 1e-9);
    j.PlateRect().SetLx(86.0);
    j.Generate();
    const CLinkBanRect &nearS = j.NearStiffener(), &farS = j.FarStiffener();
    EXPECT_NEAR(nearS.GetLx().toD(), 86.0, 1e-9);
    EXPECT_NEAR(nearS.GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(farS.GetInsPt(0).x.toD(), -47.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 47.0, 1e-9);
    for (const CLinkBanRect* p : {&nearS, &farS}) {
        EXPECT_NEAR(p->GetLy().toD(), 376.0, 1e-9);
        EXPECT_NEAR(p->GetInsPt(0).z.toD(), 0.0, 1e-9);
        // The library plate for the secondary web's thickness.
        EXPECT_GE(p->GetT().toD(), 6.5);
    }
    // The lap's ply is the near stiffener as built.
    EXPECT_EQ(j.PlateRect().GetT(), nearS.GetT());
    EXPECT_EQ(j.PlateRect().GetSBan(), nearS.GetSBan());
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), 115.0, 1e-9);
    EXPECT_NEAR(j.Beam().Line1().GetEdPt().x.toD(), 501.0, 1e-9);

    // c1 moves only the far stiffener; c2 the near one, the lap and the
    // bolts.
    j.SetC1(20.0);
    j.Generate();
    EXPECT_NEAR(j.FarStiffener().GetInsPt(0).x.toD(), -42.0, 1e-9);
    EXPECT_NEAR(j.NearStiffener().GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 47.0, 1e-9);
    j.SetC2(20.0);
    j.Generate();
    EXPECT_NEAR(j.GetPlateOffset().toD(), 76.0, 1e-9);
    EXPECT_NEAR(j.NearStiffener().GetLx().toD(), 76.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 100.0 - 20.0 - 43.0, 1e-9);
}

TEST_F(LinkTest, LapByWebDesignsAndDraws)
{
    CLink_BB_HH_CJ_W j;
    MakeWebLap(j);
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    j.Generate();
    // The lap is at most the near stiffener's width.
    EXPECT_LE(j.PlateRect().GetLx().toD(), 86.0);
    j.Check();
    EXPECT_TRUE(j.IsAllPassed());
    const std::string notes = PinnedDxfNotes(j);
    EXPECT_NE(notes.find("ERRORS 0"), std::string::npos) << notes;
    EXPECT_NE(notes.find("TEXT Text " + j.WebBolts().GetDesc().str() + "\n"), std::string::npos) << notes;
    EXPECT_NE(notes.find("TEXT Dim "), std::string::npos) << notes;

    // A main beam too narrow for the stiffeners: no plates, failing rows.
    j.MainBeam().SetSec(ISection(400, 28, 12, 12, 8), nullptr);
    j.Generate();
    EXPECT_EQ(j.NearStiffener().IsExist(), 0);
    EXPECT_EQ(j.FarStiffener().IsExist(), 0);
    j.Check();
    int failing = 0;
    for (const CResultInfo& r : j.Results())
        failing += r.m_strItem == CString("加劲肋宽度(mm)") && !r.m_bPassed ? 1 : 0;
    EXPECT_EQ(failing, 1);
    EXPECT_NE(PinnedDxfNotes(j).find("ERRORS 0"), std::string::npos);
}
