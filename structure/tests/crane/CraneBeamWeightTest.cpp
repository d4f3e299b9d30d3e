// The crane beam's steel mass against plate volumes, and the cases where the
// bookkeeping must stay sound: every support and bay pair, short panels and
// stiffener layouts with few records.
#include <cmath>
#include <vector>

#include "CraneTestSupport.h"
#include "Mat.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::SetWeldedI;

namespace {

const double kRho = 7.85e-5 * 0.1; // kg/mm³ of the default steels

// A 1000 × 400/300 × 10 × 20/16 beam with plates of one thickness t.
void Beam(CraneProbe& d, double t)
{
    SetWeldedI(d, 1000, 400, 300, 10, 20, 16);
    CPtr<CSBan> plate = d.m_Detail.GetSBans()->SelSBan(t, CPtr<CMatSteel>(), false);
    ASSERT_TRUE(plate);
    ASSERT_EQ(plate->GetT().toD(), t);
    for (auto set : {&CCraneBeamDesign::Detailing::SetHRib, &CCraneBeamDesign::Detailing::SetSRib,
                     &CCraneBeamDesign::Detailing::SetVRib, &CCraneBeamDesign::Detailing::SetFRib,
                     &CCraneBeamDesign::Detailing::SetPRib, &CCraneBeamDesign::Detailing::SetFSBan})
        (d.m_Detail.*set)(plate);
    // The projecting plate's width and weld leg, not those that the new
    // design's support design chose.
    d.m_Detail.m_PRibB = 200.0;
    d.m_Detail.m_PRibHfw = 8.0;
    // The flat support plate 540 × 90, not the size the drawing values of
    // the new design gave it.
    d.m_Detail.m_FSBanH = 540.0;
    d.m_Detail.m_FSBanB = 90.0;
    d.m_Detail.m_Panels.clear();
}

// Stiffener records at the positions, lower ends 80 above the bottom flange.
void Ribs(CraneProbe& d, const std::vector<double>& xs, double t, double b)
{
    d.m_Detail.m_Panels.clear();
    for (double x : xs)
        d.m_Detail.m_Panels.push_back({x, -500.0 + 16.0 + 80.0, t, b});
}

} // namespace

TEST_F(CraneBeamTest, MassOfAFlatSupportedBeamIsItsPlateVolumes)
{
    CraneProbe d;
    Beam(d, 10);
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_nHRibLayout = 2;
    const double area = 1000 * 10 + 400 * 20 + 300 * 16 - 10 * 20 - 10 * 16;
    const double Lb = 12000 - 5 - 5;
    const double plates = 2 * 10 * 540 * 90;
    EXPECT_NEAR(d.GetBeamWeight().toD(), (area * Lb + plates) * kRho, 1e-6);
    // Paired stiffeners: each record on both sides, up to the top of the section.
    Ribs(d, {100, 3000, 6000, 9000, 11900}, 10, 100);
    const double rib = (500 - (-404)) * 100 * 10;
    EXPECT_NEAR(d.GetBeamWeight().toD(), (area * Lb + plates + 5 * 2 * rib) * kRho, 1e-6);
    // One side: the inner records once.
    d.m_Detail.m_nHRibLayout = 0;
    EXPECT_NEAR(d.GetBeamWeight().toD(), (area * Lb + plates + (2 * 2 + 3) * rib) * kRho, 1e-6);
    EXPECT_GT(d.GetSurfaceArea().toD(), 0.0);
}

// Every support and bay pair counts the beam body over its net length and
// the parts of each end: a projecting end's plate shortens the body.
TEST_F(CraneBeamTest, EverySupportAndBayPairCountsBodyAndEnds)
{
    const double area = 1000 * 10 + 400 * 20 + 300 * 16 - 10 * 20 - 10 * 16;
    const double flatPlate = 10 * 540 * 90;
    const double projectingPlate = (8 + 2) * 200 * 10;
    struct Case {
        int support;
        int projecting;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const Case& c : cases) {
        for (int bay : {0, 1, 2}) {
            CraneProbe d;
            Beam(d, 10);
            d.m_Detail.m_nSupport = c.support;
            d.m_Detail.m_nBayType = bay;
            const double Lb = 12000 - 5 - 5 - 10.0 * c.projecting;
            const double expected =
                (area * Lb + c.projecting * projectingPlate + (2 - c.projecting) * flatPlate) * kRho;
            EXPECT_NEAR(d.GetBeamWeight().toD(), expected, 1e-6) << "support " << c.support << " bay " << bay;
            // The painting area does not depend on the bay either.
            CraneProbe m;
            Beam(m, 10);
            m.m_Detail.m_nSupport = c.support;
            m.m_Detail.m_nBayType = 0;
            EXPECT_NEAR(d.GetSurfaceArea().toD(), m.GetSurfaceArea().toD(), 1e-6);
            EXPECT_GT(d.GetSurfaceArea().toD(), 2 * Lb * 1000);
        }
    }
}

TEST_F(CraneBeamTest, ShortStiffenersCountWholePanelsOnly)
{
    CraneProbe d;
    Beam(d, 10);
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_nHRibLayout = 2;
    d.m_Detail.m_bVRib = 1;
    d.m_Detail.m_VRibB = 80;
    d.m_Detail.m_VRibH1 = 200;
    d.m_Detail.m_SRibA = 1000;
    d.m_Detail.m_SRibB = 90;
    // Panels of 3500 (two short stiffeners), 1500 (none) and 800 (none, not −1).
    Ribs(d, {0, 3500, 5000, 5800}, 10, 100);
    const double without = d.GetBeamWeight().toD();
    const double withoutArea = d.GetSurfaceArea().toD();
    d.m_Detail.m_bSRib = 1;
    const double one = 90 * 10 * 200 * kRho;
    EXPECT_NEAR(d.GetBeamWeight().toD() - without, 2 * 2 * one, 1e-9) << "paired: both sides";
    EXPECT_NEAR(d.GetSurfaceArea().toD() - withoutArea, 2 * 2 * (2 * 90 * 200 - 2 * 10 * 90), 1e-6);
    d.m_Detail.m_nHRibLayout = 0;
    const double oneSided = d.GetBeamWeight().toD();
    d.m_Detail.m_bSRib = 0;
    EXPECT_NEAR(oneSided - d.GetBeamWeight().toD(), 2 * one, 1e-9);
    d.m_Detail.m_bSRib = 1;
    d.m_Detail.m_nHRibLayout = 2;
    d.m_Detail.m_bVRib = 0;
    const double plain = d.GetBeamWeight().toD();
    d.m_Detail.m_bSRib = 0;
    EXPECT_EQ(d.GetBeamWeight().toD(), plain) << "short stiffeners only with a longitudinal one";

    // The longitudinal stiffener between the faces of the bounding records,
    // cut at those between.
    d.m_Detail.m_bVRib = 1;
    const double lv = (5800 - 5) - (0 + 5) - 2 * 10;
    EXPECT_NEAR(d.GetBeamWeight().toD() - plain, lv * 80 * 10 * kRho, 1e-9);
}

TEST_F(CraneBeamTest, StiffenerLayoutsWithFewRecordsStayInside)
{
    for (int records : {0, 1, 2, 3}) {
        for (int varEnd : {0, 1}) {
            CraneProbe d;
            Beam(d, 10);
            d.m_Detail.m_bVRib = 1;
            d.m_Detail.m_bSRib = 1;
            d.m_Detail.m_SRibA = 500;
            d.m_Detail.m_bVarEnd = varEnd;
            d.m_Detail.m_nEndType = 0;
            d.m_Detail.m_nBayType = 1;
            std::vector<double> xs;
            for (int i = 0; i < records; ++i)
                xs.push_back(100.0 + 3000.0 * i);
            Ribs(d, xs, 10, 100);
            EXPECT_TRUE(std::isfinite(d.GetBeamWeight().toD()));
            EXPECT_TRUE(std::isfinite(d.GetSurfaceArea().toD()));
        }
    }
}
