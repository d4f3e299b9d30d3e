// The crane beam's section properties against closed forms of welded plates
// and against strip integration of the holed top flange and the brake plate.
#include <cmath>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "ISectionValues.h"
#include "Mat.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::SetWeldedI;
using cranetest::WeldedIProps;

namespace {

// Area, centroid and own moment of inertia about the vertical axis of
// horizontal strips: each (from, to, thickness), by the midpoint rule.
struct Strips {
    double A = 0, xbar = 0, I = 0;
};
Strips Integrate(const std::vector<std::vector<double>>& parts, const std::vector<std::pair<double, double>>& holes)
{
    const double dx = 0.001;
    double A = 0, Sx = 0, Ixx = 0;
    for (const auto& p : parts) {
        for (double x = p[0] + dx / 2; x < p[1]; x += dx) {
            bool hole = false;
            for (const auto& h : holes)
                hole = hole || (x > h.first && x < h.second);
            if (hole)
                continue;
            const double a = p[2] * dx;
            A += a;
            Sx += a * x;
            Ixx += a * x * x;
        }
    }
    Strips s;
    s.A = A;
    s.xbar = Sx / A;
    s.I = Ixx - A * s.xbar * s.xbar;
    return s;
}

} // namespace

TEST_F(CraneBeamTest, NetTopFlangeAgainstStripIntegration)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 400, 300, 10, 20, 16);
    // The default rail holes: 2 × 21.5 at ±90.
    EXPECT_DOUBLE_EQ(d.m_Section.GetAnu().toD(), 7140.0);
    EXPECT_DOUBLE_EQ(d.m_Section.GetIny().toD(),
                     20.0 * 400 * 400 * 400 / 12 - (2 * 20 * 21.5 * 90 * 90 + 20 * 21.5 * 21.5 * 21.5 / 6));
    EXPECT_DOUBLE_EQ(d.m_Section.GetYnu().toD(), 200.0);

    // With an additional hole toward the brake structure.
    d.m_Detail.m_AddHoleD = 24.0;
    d.m_Detail.m_AddHoleE = 150.0;
    const Strips s = Integrate({{-200, 200, 20}}, {{-100.75, -79.25}, {79.25, 100.75}, {138, 162}});
    EXPECT_NEAR(d.m_Section.GetAnu().toD(), s.A, 1e-6 * s.A);
    EXPECT_NEAR(d.m_Section.GetYnu().toD(), 200.0 + s.xbar, 1e-6);
    EXPECT_NEAR(d.m_Section.GetIny().toD(), s.I, 1e-6 * s.I);
    EXPECT_NEAR(d.m_Section.GetWny().toD(), s.I / (200.0 + s.xbar), 1e-6 * s.I / 200.0);

    // Without holes the net values are the gross ones.
    d.m_Detail.m_AddHoleD = 0.0;
    d.m_Detail.m_nRailFix = 0;
    d.m_Section.CalNetMechanics();
    EXPECT_DOUBLE_EQ(d.m_Section.GetAnu().toD(), 8000.0);
    EXPECT_DOUBLE_EQ(d.m_Section.GetYnu().toD(), 200.0);
    EXPECT_DOUBLE_EQ(d.m_Section.GetIny().toD(), 20.0 * 400 * 400 * 400 / 12);
    EXPECT_NEAR(d.m_Result.m_Inx.toD(), d.m_Detail.m_Sec->Get(SEC_IX).toD(), 1e-6 * d.m_Result.m_Inx.toD());
}

TEST_F(CraneBeamTest, NetAndEndSectionsAgainstWeldedPlates)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 400, 300, 10, 20, 16);
    double Ix = 0, cy = 0;
    // The net section narrows the top flange by the two rail holes.
    WeldedIProps(1000, 400 - 43, 300, 10, 20, 16, Ix, cy);
    EXPECT_NEAR(d.m_Result.m_Inx.toD(), Ix, 1e-6 * Ix);
    EXPECT_NEAR(d.m_Result.m_Yn.toD(), cy, 1e-6);
    EXPECT_NEAR(d.m_Result.m_Wnx.toD(), Ix / (1000 - cy), 1e-6 * Ix / 1000);
    EXPECT_NEAR(d.m_Result.m_Wnx1.toD(), Ix / cy, 1e-6 * Ix / cy);
    EXPECT_NEAR(d.m_Section.GetWux().toD(),
                d.m_Detail.m_Sec->Get(SEC_IX).toD() / (1000 - d.m_Detail.m_Sec->Get(SEC_CY).toD()), 1e-6);

    // A constant section: the end properties are the section's properties.
    WeldedIProps(1000, 400, 300, 10, 20, 16, Ix, cy);
    EXPECT_NEAR(d.m_Result.m_EndIx.toD(), Ix, 1e-6 * Ix);
    EXPECT_NEAR(d.m_Result.m_EndSxu.toD(), 400 * 20 * (1000 - 10 - cy), 1e-3);
    // The first moments above and below the neutral axis balance.
    auto above = [&](double h) { return d.m_Result.m_EndSxu.toD() + 10 * (h - 20 - cy) * (h - 20 - cy) / 2; };
    EXPECT_NEAR(d.m_Result.m_EndSx.toD(), above(1000), 1e-6 * d.m_Result.m_EndSx.toD());

    // A reduced end of 600: the section of that height, same plates.
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_EndH = 600.0;
    d.m_Section.CalHeadMechanics();
    WeldedIProps(600, 400, 300, 10, 20, 16, Ix, cy);
    EXPECT_NEAR(d.m_Result.m_EndIx.toD(), Ix, 1e-6 * Ix);
    EXPECT_NEAR(d.m_Result.m_EndSxu.toD(), 400 * 20 * (600 - 10 - cy), 1e-3);
    EXPECT_NEAR(d.m_Result.m_EndSxd.toD(), 300 * 16 * (cy - 8), 1e-3);
    EXPECT_NEAR(d.m_Result.m_EndSx.toD(), above(600), 1e-6 * d.m_Result.m_EndSx.toD());
    EXPECT_EQ(d.m_Detail.m_Sec->Get(SEC_H).toD(), 1000.0) << "the beam keeps its height";
}

// Holes as wide as the flange leave no net section: the data are refused
// and nothing infinite reaches a check.
TEST_F(CraneBeamTest, HolesWiderThanTheFlangeAreRefused)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 400, 300, 10, 20, 16);
    CString message;
    EXPECT_TRUE(d.CheckData(message));
    d.m_Detail.m_AddHoleD = 357.0; // with the two rail holes exactly the flange width
    d.m_Detail.m_AddHoleE = 100.0;
    d.m_Section.CalNetMechanics();
    EXPECT_FALSE(d.CheckData(message));
    EXPECT_NE(std::string(message.c_str()).find("净截面"), std::string::npos) << message.str();
    for (const CReal& v : {d.m_Section.GetAnu(), d.m_Section.GetYnu(), d.m_Section.GetIny(), d.m_Section.GetWny(),
                           d.m_Result.m_Inx, d.m_Result.m_Wnx, d.m_Result.m_Wnx1, d.m_Result.m_Yn}) {
        EXPECT_TRUE(std::isfinite(v.toD()));
        EXPECT_EQ(v.toD(), 0.0);
    }
    d.m_Detail.m_bCtrl = 1;
    for (int type : {0, 1}) {
        d.m_Detail.m_nCtrlType = type;
        EXPECT_TRUE(std::isfinite(d.m_Section.GetCtrlIny().toD()));
        EXPECT_TRUE(std::isfinite(d.m_Section.GetWny1().toD()));
    }
}

TEST_F(CraneBeamTest, TopFlangeWithTheBrakeStructure)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 400, 300, 10, 20, 16);
    d.m_Detail.m_nRailFix = 0;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_CtrlB = 1000.0;
    d.m_Detail.m_CtrlT = 8.0;
    // A middle column row: the edge member is the neighbouring beam's net flange.
    d.m_Detail.m_nColumnRow = 0;
    EXPECT_EQ(d.m_Section.GetEdArea().toD(), d.m_Section.GetAnu().toD());
    EXPECT_EQ(d.m_Section.GetEdIy().toD(), d.m_Section.GetIny().toD());
    EXPECT_EQ(d.m_Section.GetCtrlBanB().toD(), 1000 - 400 + 50 + 50);
    // A brake plate: the flange, the plate lapping 50 on it, and the
    // neighbour's flange at 1000 (a second strip of the same flange).
    d.m_Detail.m_nCtrlType = 0;
    const double b = 700;
    const Strips s = Integrate({{-200, 200, 20}, {150, 150 + b, 8}, {800, 1200, 20}}, {});
    EXPECT_NEAR(d.m_Section.GetCtrlIy().toD(), s.I, 1e-6 * s.I);
    EXPECT_NEAR(d.m_Section.GetCtrlIny().toD(), s.I, 1e-6 * s.I) << "no holes";
    EXPECT_NEAR(d.m_Section.GetWny1().toD(), s.I / (200 + s.xbar), 1e-6 * s.I / 200);
    // A brake truss: the web members are ignored.
    d.m_Detail.m_nCtrlType = 1;
    const Strips t = Integrate({{-200, 200, 20}, {800, 1200, 20}}, {});
    EXPECT_NEAR(d.m_Section.GetCtrlIy().toD(), t.I, 1e-6 * t.I);
    EXPECT_EQ(d.m_Section.GetWny1().toD(), d.m_Section.GetWny().toD());
    d.m_Detail.m_bCtrl = 0;
    d.m_Detail.m_nCtrlType = 0;
    EXPECT_EQ(d.m_Section.GetWny1().toD(), d.m_Section.GetWny().toD());
    // An edge column row: the channel's area and weak-axis inertia.
    d.m_Detail.m_nColumnRow = 1;
    EXPECT_EQ(d.m_Section.GetEdArea().toD(), d.m_Detail.m_EdSec->Get(SEC_A).toD());
    EXPECT_EQ(d.m_Section.GetEdIy().toD(), d.m_Detail.m_EdSec->Get(SEC_IY).toD());
    EXPECT_NEAR(d.m_Section.GetCtrlBanB().toD(),
                1000 - 200 - d.m_Detail.m_EdSec->Get(SEC_B1).toD() + d.m_Detail.m_EdSec->Get(SEC_CX).toD() + 100, 1e-9);
}

TEST_F(CraneBeamTest, SettersAccessorsAndRounding)
{
    CraneProbe d;
    SetWeldedI(d, 1000, 400, 300, 10, 20, 16);
    d.m_Section.SetB(360);
    d.m_Section.SetTf(25);
    const int ids[] = {SEC_B1, SEC_B2, SEC_b1, SEC_b2, SEC_TF1, SEC_TF2};
    const double values[] = {360, 360, 180, 180, 25, 25};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.m_Detail.m_Sec->Get(ids[i]).toD(), values[i]) << ids[i];
    const SISectionValues v = ISectionValues(d.m_Detail.m_Sec.get());
    EXPECT_EQ(v.H.toD(), 1000.0);
    EXPECT_EQ(v.Tw.toD(), 10.0);
    EXPECT_EQ(v.B2.toD(), 360.0);
    EXPECT_EQ(v.Rw.toD(), 0.0);
    EXPECT_NEAR(v.A.toD(), CCraneBeamDesign::CalArea(1000, 360, 360, 10, 25, 25).toD(), 1e-6);
    EXPECT_NEAR(v.Cy.toD(), 500.0, 1e-9);
    EXPECT_EQ(v.fy.toD(), 235.0);
    EXPECT_EQ(v.E.toD(), 206000.0);
    EXPECT_EQ(v.fv.toD(), 125.0) << "Q235 web of 10 mm";
    EXPECT_EQ(v.ff.toD(), 205.0) << "Q235 flange of 25 mm";

    struct Case {
        double length;
        int kind;
        bool up;
        double result;
    } cases[] = {{1234, 0, false, 1200}, {1234, 0, true, 1300}, {1200, 0, true, 1300}, {1200, 0, false, 1200},
                 {1234, 1, false, 1200}, {1234, 1, true, 1250}, {130, 2, false, 120},  {130, 2, true, 140},
                 {150, 2, false, 150},   {150, 2, true, 160},   {130, 3, true, 140},   {137, 4, false, 130},
                 {137, 9, true, 140},    {700, 3, false, 700}};
    for (const Case& c : cases)
        EXPECT_EQ(CCraneBeamSection::GetLenByLen(c.length, c.kind, c.up).toD(), c.result)
            << c.length << " kind " << c.kind << " up " << c.up;
}
