// The rigid laps by stiffening plate and by web: fresh joints and records,
// the plate stack under a deeper main beam against the hand-computed
// levels, the tongue and the bolt pattern positions, the flange welds at the
// thinner of flange and the plate met, the bolts in single shear.
#include "HybridTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BB_HH_CR.h"

namespace {

// Main beam 400 × 200 × 8 with 12 mm flanges, secondary 300 × 150 × 6.
void LapSections(CLinkBeamSecILap& j, double HS = 300.0, double tf1S = 10.0, double tf2S = 10.0)
{
    j.SetColumnFlag(1);
    j.MainBeam().SetSec(ISection(400, 200, 12, 12, 8), nullptr);
    j.Beam().SetSec(ISection(HS, 150, tf1S, tf2S, 6), nullptr);
}

} // namespace

TEST_F(LinkTest, LapByStiffenerAndByWebNewJoints)
{
    CLink_BB_HH_CR_R r;
    CLink_BB_HH_CR_W w;
    EXPECT_EQ(r.GetDesc(), CString("梁梁加劲板刚接搭接"));
    EXPECT_EQ(w.GetDesc(), CString("梁梁腹板刚接搭接"));
    EXPECT_EQ(r.Eles().GetSize(), 12);
    EXPECT_EQ(w.Eles().GetSize(), 13);
    EXPECT_EQ(r.Eles()[9], &r.FarLower());
    EXPECT_EQ(w.Eles()[9], &w.NearUpper());
    for (CLinkBeamSecILap* j : {static_cast<CLinkBeamSecILap*>(&r), static_cast<CLinkBeamSecILap*>(&w)}) {
        SCOPED_TRACE(j->GetType().str());
        EXPECT_EQ(j->GetC1().toD(), 10.0);
        EXPECT_EQ(j->GetC2().toD(), 10.0);
        EXPECT_EQ(j->GetArmLength().toD(), 0.0);
        EXPECT_EQ(j->GetColumnName(), CString("被搭接梁"));
        EXPECT_EQ(j->WebBolts().GetInsPtNum(), 1);
        EXPECT_EQ(j->Horizontal().GetInsPtNum(), 2);
        // One plate ply and the web: single shear.
        EXPECT_EQ(j->WebBolts().GetLinkBanNum(), 2);
        j->SetC1(20.0);
        j->Generate();
        ExpectKeyRoundTrip(j->GetType().str().c_str(), *j);
    }
    CLink_BB_HH_CR_W other;
    other.CopyFrom(w);
    EXPECT_TRUE(other.Comp(w));
    other.SetC2(15.0);
    EXPECT_FALSE(other.Comp(w));
}

TEST_F(LinkTest, LapByWebGeometry)
{
    CLink_BB_HH_CR_W j;
    LapSections(j);
    j.WebPlateRect().SetLx(86.0);
    j.Generate();
    EXPECT_EQ(j.GetPlateOffset().toD(), 86.0);
    EXPECT_EQ(j.NearUpper().GetLx().toD(), 86.0);
    EXPECT_NEAR(j.NearUpper().GetInsPt(0).x.toD(), 47.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 100.0 - 10.0 - 43.0, 1e-9);
    EXPECT_EQ(j.WebPlateRect().GetInsPt(0).x, j.WebBolts().GetInsPt(0).x);
    // Axis at 50, upper stiffeners 278 high at z = 49, the horizontal plate
    // 10 thick at −95 in pieces 96 wide at ±52, lower stiffeners 88 high at
    // −144.
    EXPECT_NEAR(j.Beam().Line().GetStPt().y.toD(), 50.0, 1e-9);
    EXPECT_EQ(j.NearUpper().GetLy().toD(), 278.0);
    EXPECT_NEAR(j.FarUpper().GetInsPt(0).z.toD(), 49.0, 1e-9);
    EXPECT_EQ(j.Horizontal().IsExist(), 1);
    EXPECT_EQ(j.Horizontal().GetT().toD(), 10.0);
    EXPECT_EQ(j.Horizontal().GetLx().toD(), 96.0);
    EXPECT_NEAR(j.Horizontal().GetInsPt(0).x.toD(), -52.0, 1e-9);
    EXPECT_NEAR(j.Horizontal().GetInsPt(1).z.toD(), -95.0, 1e-9);
    EXPECT_EQ(j.FarLower().GetLy().toD(), 88.0);
    EXPECT_NEAR(j.NearLower().GetInsPt(0).z.toD(), -144.0, 1e-9);

    // Equal depths: no lower plates, upper stiffeners 400 − 12 − 12 high.
    j.Beam().SetSec(ISection(400, 150, 10, 12, 6), nullptr);
    j.Generate();
    EXPECT_EQ(j.Horizontal().IsExist(), 0);
    EXPECT_EQ(j.FarLower().IsExist(), 0);
    EXPECT_EQ(j.NearUpper().GetLy().toD(), 376.0);
}

TEST_F(LinkTest, LapByStiffenerTongueAndBolts)
{
    CLink_BB_HH_CR_R j;
    LapSections(j);
    EXPECT_EQ(j.GetPlateOffset().toD(), 0.0);
    j.WebPlateRect().SetLx(80.0);
    j.WeldEnd43().m_E0 = 15.0;
    j.Generate();
    // The tongue runs from 100 − 10 = 90 to 100 + 80 + 15 = 195; the
    // pattern stands over the secondary web at 100 + 15 + 40 = 155.
    ASSERT_GE(j.WebPlate().GetPtNum(), 4);
    EXPECT_NEAR(j.WebPlate().Pt(0).x.toD(), 90.0, 1e-9);
    EXPECT_NEAR(j.WebPlate().Pt(1).x.toD(), 195.0, 1e-9);
    EXPECT_NEAR(j.WebBolts().GetInsPt(0).x.toD(), 155.0, 1e-9);
    EXPECT_EQ(j.WebPlateRect().GetInsPt(0).x, j.WebBolts().GetInsPt(0).x);
    // The horizontal plate takes the secondary bottom flange's width.
    EXPECT_EQ(j.Horizontal().GetLy().toD(), 150.0);

    // Depths within 0.1 mm: no plates below.
    j.Beam().SetSec(ISection(399.95, 150, 10, 10, 6), nullptr);
    j.Generate();
    EXPECT_EQ(j.Horizontal().IsExist(), 0);
    EXPECT_EQ(j.NearLower().IsExist(), 0);
}

TEST_F(LinkTest, LapFlangeWeldsAtTheThinnerPlate)
{
    // Each weld at the thinner of its flange and the plate it meets: the
    // main top flange (12) above; below, the horizontal plate (the
    // secondary bottom flange's thickness, 14 → 14) under a deeper main
    // beam, else the main bottom flange (12).
    const struct {
        double HS, tf1S, tf2S, top, bottom;
    } cases[] = {
        {300.0, 10.0, 14.0, 10.0, 14.0},
        {400.0, 14.0, 16.0, 12.0, 12.0},
        {400.0, 10.0, 8.0, 10.0, 8.0},
    };
    CLink_BB_HH_CR_R r;
    CLink_BB_HH_CR_W w;
    for (CLinkBeamSecILap* j : {static_cast<CLinkBeamSecILap*>(&r), static_cast<CLinkBeamSecILap*>(&w)})
        for (const auto& c : cases) {
            SCOPED_TRACE(j->GetType().str() + " " + std::to_string(c.HS) + " " + std::to_string(c.tf2S));
            LapSections(*j, c.HS, c.tf1S, c.tf2S);
            j->Generate();
            EXPECT_EQ(j->FlangeButtTop().GetH().toD(), c.top);
            EXPECT_EQ(j->FlangeButtBottom().GetH().toD(), c.bottom);
            EXPECT_LE(j->FlangeButtBottom().GetH().toD(), c.tf2S);
        }
}
