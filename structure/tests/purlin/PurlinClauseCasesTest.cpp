// Purlins, girts and wind columns against figures worked by hand from the
// clauses: a box purlin on its effective section's own centroid, the
// uplift normal to a sloping roof, the gable column under both signs of
// its wind and the book of a typed wk.
#include <cmath>

#include <gtest/gtest.h>

#include "Code.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecBox.h"
#include "SecI.h"
#include "WindColDesign.h"
#include "WPurlineDesign.h"

using namespace purlintest;

// BOX 200×150×2.5 (A 1725, Ix 10 403 594, Iy 6 709 844, Q235) to GB 50018,
// simple span 8 m, spacing 2.5 m, one sag rod, 5.71° roof, panel 0.2 and
// live 0.46 kN/m², self weight 0.1354 kN/m. 1.2D+1.4L: Mx = 2.3725 ×
// cos 5.71° × 8²/8 = 18.886 kN·m, My = −2.3725 × sin 5.71° × 4²/8 =
// −0.4721 kN·m; corners 176.25 and 186.81 N/mm² at the top. GB 50018-2002
// 5.6: the top flange (ψ 0.9435, k 3.983, k1 1.334, ρ 2.415) keeps be =
// (√(21.8·1.008·2.415/60) − 0.1)·150 = 126.10 and loses 23.90 centred
// 74.12 from its right corner; the webs lose 9.849 (centre 157.85 up) and
// 7.487 (160.41 up), the flange strip at its mid-thickness. Ae = 1621.91 mm²;
// the centroid moves 5.213 mm down and 0.301 mm left: Wex = 91.488 cm³ at
// the top, 101.552 at the bottom, Wey =
// 86.628 left and 85.936 right. With the net factor 0.98 the top right
// corner reads 18.886/(0.98·91.488) + 0.4721/(0.98·85.936) = 216.25 > 205;
// about the gross axis (Wex 96.85) it read 204.59 and passed.
TEST(PurlinClauseCases, BoxPurlinOnItsEffectiveCentroid)
{
    CRPurlineDesign d;
    CSecBox* b = new CSecBox;
    b->Set(SEC_H, 200.0);
    b->Set(SEC_B, 150.0);
    b->Set(SEC_TW, 2.5);
    b->Set(SEC_TF, 2.5);
    b->Set(SEC_TF1, 2.5);
    b->Set(SEC_TF2, 2.5);
    b->SetMachineType(SEC_MACHINE_COLD);
    d.m_pSec = b;
    d.m_nCode = 0;
    d.m_Span = 8000.0;
    d.m_Spacing = 2500.0;
    d.m_nSagRods = 1;
    d.m_RoofLive = 0.00046;
    ASSERT_NEAR(b->Get(SEC_IX).toD(), 10403593.75, 0.01);
    // The run takes the section's own weight.
    d.Design();
    const std::vector<PURLIN_COMB> combs = d.StrengthCombs(d.ComputeForces());
    ASSERT_FALSE(combs.empty());
    EXPECT_NEAR(combs[0].m_Mx.toD() * 1e-6, 18.886, 5e-4);
    CCode code;
    code.SetCodeType(QD_CODE_GB50018);
    code.SetSec(b, 8000.0, 4000.0);
    CReal Ae, W1x, W2x, W1y, W2y;
    ASSERT_TRUE(code.GetEffSec(0.0, combs[0].m_Mx, combs[0].m_My, Ae, W1x, W2x, W1y, W2y));
    EXPECT_NEAR(Ae.toD(), 1621.91, 0.05);
    EXPECT_NEAR(W1x.toD(), 91488.0, 5.0);
    EXPECT_NEAR(W2x.toD(), 101552.0, 5.0);
    EXPECT_NEAR(W1y.toD(), 86628.0, 5.0);
    EXPECT_NEAR(W2y.toD(), 85936.0, 5.0);
    const CResultInfo r = OneRow(d, "强度", "1.2D+1.4L(活)");
    EXPECT_NEAR(r.m_dValue, 216.25, 0.02);
    EXPECT_FALSE(r.m_bPassed);
}

namespace {

// BOX 200×150×2.5 cold-formed (A 1725, Ix 10 403 594, Iy 6 709 844, self
// weight 1725 × 7.85e-5 = 0.13541 kN/m) to GB 50018, simple span, spacing
// 2.5 m, panel 0.1 kN/m², one sag rod.
CRPurlineDesign BoxPurlin()
{
    CRPurlineDesign d;
    CSecBox* b = new CSecBox;
    b->Set(SEC_H, 200.0);
    b->Set(SEC_B, 150.0);
    b->Set(SEC_TW, 2.5);
    b->Set(SEC_TF, 2.5);
    b->Set(SEC_TF1, 2.5);
    b->Set(SEC_TF2, 2.5);
    b->SetMachineType(SEC_MACHINE_COLD);
    d.m_pSec = b;
    d.m_nCode = 0;
    d.m_Span = 8000.0;
    d.m_Spacing = 2500.0;
    d.m_nSagRods = 1;
    d.m_PanelWeight = 0.0001;
    d.m_SelfWeight = 0.13541;
    return d;
}

} // namespace

// Uplift has its strength row (GB 50018-2002 5.6, 7.1.1; 1.0D + 1.4W of GB
// 50009-2001 3.2.5), whatever the section. The box purlin on a 0.1 rad roof,
// wk −0.74 kN/m², net factor 0.90: q = 1.4 × 0.74 × 2.5 − 0.38541 × cos 0.1
// = 2.2065 kN/m, Mx = −17.652 kN·m; the dead load's in-plane part My =
// 0.38541 × sin 0.1 × 4²/8 = 0.07695 kN·m. Gross corners ±170.53 and
// ±168.81; the compressed bottom flange (ψ 0.9938, k 4.0252, ξ 0.5474, k1
// 1.3516, ρ 2.4764) keeps 127.348 of 150, the webs (ψ −0.9938 and −1.0062)
// lose 8.332 and 8.080 centred 40.957 and 40.684 from the bottom: Ae
// 1639.92, the centroid 4.316 up and 0.050 right, Iex 9 752 392, Iey
// 6 525 487: the bottom left corner reads 17.652e6 × 104.316/(0.90 ×
// 9 752 392) + 76 954 × 75.050/(0.90 × 6 525 487) = 210.78 > 205 (Mx
// alone: 17.652e6/(0.90 × 93 592) = 209.56). Before, only the stability
// rows were formed under suction, and all of them passed.
TEST(PurlinClauseCases, RoofPurlinStrengthUnderSuction)
{
    CRPurlineDesign d = BoxPurlin();
    d.m_RoofSlope = 0.1;
    d.m_Wk = -0.00074;
    d.m_NetFactor = 0.90;
    const std::string book = RunBook(d);
    const CResultInfo r = OneRow(d, "强度", "1.0D+1.4W");
    EXPECT_NEAR(r.m_dValue, 210.78, 0.02);
    EXPECT_FALSE(r.m_bPassed);
    EXPECT_TRUE(Has(book, "Mx=1×3.068+1.4×(-14.8)=-17.652kN·m")) << book;
}

// A purlin that struts the roof bracing carries the gable's wind force N
// together with the uplift of the same wind (GB 50009-2001 3.2.3, 3.2.5:
// 1.0D + 1.4W with the wind's N at 1.4). The box purlin on a flat roof, wk
// −0.68 kN/m², N 20 kN, net factor 0.90: q = 1.4 × 0.68 × 2.5 − 0.38541 =
// 1.99459 kN/m, Mx = −15.957 kN·m, N = 28 kN. Gross: bottom 28 000/1725 +
// 15.957e6 × 100/10 403 594 = 169.61, top −137.15. GB 50018-2002 5.6.7: the
// bottom fibre at f. Bottom flange ψ 1, k 4, next to the web (ψ −0.8086,
// k = 7.8 − 6.29ψ + 9.78ψ² = 19.2805): ξ = 200/150·√(4/19.2805) = 0.6073,
// k1 = 1/√ξ = 1.2832, ρ = √(1.2832 × 4) = 2.2656, b/t 60 between 18αρ
// 40.78 and 38αρ: be = (√(21.8 × 2.2656/60) − 0.1) × 150 = 121.092, d
// 28.908 at mid-width. Webs: ξ = 150/200·√(19.2805/4) = 1.6466, k1 = 0.11
// + 0.93/1.5966² = 0.47483, ρ = √(0.47483 × 19.2805) = 3.0257, α 1.15, bc
// = 200/1.8086 = 110.583, b/t 80 between 18αρ 62.63 and 38αρ: be =
// (√(21.8 × 1.15 × 3.0257/80) − 0.1) × 110.583 = 96.621, d 13.962 centred
// 0.4be + d/2 = 45.629 above the bottom. Ae = 1725 − 2.5 × (28.908 + 2 ×
// 13.962) = 1582.92; the centroid moves 6.906 up, Iex 9 415 812, Wex at
// the bottom 9 415 812/106.906 = 88 075: σ = 28 000/(0.90 × 1582.92) +
// 15.957e6/(0.90 × 88 075) = 19.65 + 201.30 = 220.96 > 205. The uplift
// alone bends the purlin only, so its widths take the gross 153.38 (5.6.7):
// the flange keeps 133.295 (ρ 2.6901), the webs lose 4.008 each centred
// 40.401 above the bottom; Ae 1663.20, the centroid 3.198 up, Iex
// 9 908 103, Wex 96 011: 15.957e6/(0.90 × 96 011) = 184.66, which passes.
TEST(PurlinClauseCases, StrutCarriesItsWindForceUnderUplift)
{
    CRPurlineDesign d = BoxPurlin();
    d.m_RoofSlope = 0.0;
    d.m_RoofLive = 0.0003;
    d.m_Wk = -0.00068;
    d.m_LongWindForce = 20000.0;
    d.m_NetFactor = 0.90;
    const std::string book = RunBook(d);
    const CResultInfo r = OneRow(d, "强度", "1.0D+1.4W+1.4W(纵)");
    EXPECT_NEAR(r.m_dValue, 220.96, 0.05);
    EXPECT_FALSE(r.m_bPassed);
    EXPECT_NEAR(OneRow(d, "强度", "1.0D+1.4W").m_dValue, 184.66, 0.05);
    EXPECT_TRUE(Has(book, "N=1.4×20=28kN")) << book;
    // The sheeting holds the flange, not the strut: the same case is also
    // checked for the stability of a member in compression and bending.
    EXPECT_EQ(Rows(d, "整稳", "1.0D+1.4W+1.4W(纵)").size(), 1u);
}

// GB 50009-2001 3.2.3-2 leads with the permanent load: 1.35D + 0.98L where
// it exceeds 1.2D + 1.4L. The box purlin on a flat roof, 5.35 m, other dead
// 1.2 and live 0.3 kN/m², net factor 0.98: qd = 1.3 × 2.5 + 0.13541 =
// 3.38541, ql = 0.75 kN/m. 1.2D+1.4L: q 5.1125, Mx 18.292 kN·m, the top
// flange keeps 128.0 of 150, Wex 92 754 at the top: 201.23 ≤ 205;
// 1.35D+0.98L: q 5.3053, Mx 18.981 kN·m, the flange (k 4, ξ 0.5458, k1
// 1.3536, ρ 2.4596) keeps 126.81, the webs lose 8.66 centred 159.14 up;
// Ae 1624.95, the centroid 5.043 down, Iex 9 652 343, Wex 91 889:
// 18.981e6/(0.98 × 91 889) = 210.78 > 205. The permanent-led form takes
// the row's place, as it governs about both axes.
TEST(PurlinClauseCases, PermanentLedCombinationTakesTheLarger)
{
    CRPurlineDesign d = BoxPurlin();
    d.m_RoofSlope = 0.0;
    d.m_Span = 5350.0;
    d.m_OtherDead = 0.0012;
    d.m_RoofLive = 0.0003;
    const std::string book = RunBook(d);
    EXPECT_TRUE(Rows(d, "强度", "1.2D+1.4L(活)").empty());
    const CResultInfo r = OneRow(d, "强度", "1.35D+0.98L(活)");
    EXPECT_NEAR(r.m_dValue, 210.78, 0.02);
    EXPECT_FALSE(r.m_bPassed);
    EXPECT_TRUE(Has(book, "Mx=1.35×12.112+0.98×2.683=18.981kN·m")) << book;
    // Light dead load: the live-led form stays (the defaults: panel 0.2,
    // live 0.5 kN/m²).
    CRPurlineDesign light = BoxPurlin();
    light.m_PanelWeight = 0.0002;
    light.Design();
    EXPECT_EQ(Rows(light, "强度", "1.2D+1.4L(活)").size(), 1u);
    EXPECT_TRUE(Rows(light, "强度", "1.35D+0.98L(活)").empty());
}

// Suction acts normal to the roof; the dead load opposes it only with its
// normal component, γG 1.0 (CECS 102:2002 E.0.5). C200×70×20×2.5 on a 30°
// roof, span 6 m, spacing 1.5 m, two sag rods, panel 0.2 and other dead
// 0.2 kN/m², self weight 0.0705 kN/m (g = 0.6705), wk −1.06 kN/m²:
// q = 1.4 × 1.06 × 1.5 − 0.6705 × cos 30° = 2.226 − 0.5807 = 1.6453 kN/m
// (1.5555 with the whole g), Mx = 1.6453 × 6²/8 = 7.404 kN·m, and the
// free flange reads 217.11 > 205 (202.69 before). Worked by hand: the
// sheeting's spring K = 0.016945 N/mm² (Ct 826.73), I_fly = (562 000 −
// 133 034)/2 = 214 483, R = 0.0630 over 2 m; the flange over three bays on
// that spring peaks at the sag rods at 0.098445·q·k·l_a² (cubic elements),
// k 0.31968: My' = 207 117 N·mm; R0 5.1034, l_fly 2196.5, i_fly 26.375,
// λn 0.89535, χ 0.73700. GB 50018-2002 5.6 on the gross stresses 144.952
// and 119.151 (upper flange), −130.237 (lower): the flange (ψ 0.8220, k
// 0.87659, ξ 0.5790, k1 1.3142, α 1.0267, ρ 1.2764) keeps be = (√(21.8 ×
// 1.3105/28) − 0.1) × 70 = 63.708 and loses 6.292 at its mid-thickness,
// 98.75 above the axis; the web (ψ −0.8985, k 21.347, bc 105.347, ξ
// 1.7272, k1 0.4406, ρ 3.6472) keeps 102.091 and loses 3.257 centred
// 157.535 up. Ae 874.33, the centroid 2.312 down, Iex 5 195 459, Wex 50 780
// at the compressed flange: 7.40395e6/(0.73700 × 50 780) + 207 117/10 743 =
// 197.835 + 19.279 = 217.113 (216.92 with the strips at the flanges'
// inner faces).
TEST(PurlinClauseCases, UpliftOnASlopeTakesTheNormalDeadLoad)
{
    CRPurlineDesign d;
    d.m_pSec = TableC("C200x70x20x2.5");
    d.m_RoofSlope = 30.0 * M_PI / 180.0;
    d.m_nSagRods = 2;
    d.m_OtherDead = 0.0002;
    d.m_Wk = -0.00106;
    const std::string book = RunBook(d);
    const double g = 0.3 + 0.3 + d.m_pSec->GetLinearWeight().toD();
    EXPECT_NEAR(g, 0.6705, 5e-4);
    const double q = 1.4 * 1.06 * 1.5 - g * std::cos(M_PI / 6);
    EXPECT_NEAR(q, 1.6453, 5e-4);
    EXPECT_TRUE(Has(book, "q=(-1.4×(-1.06)×1.5-0.6705×cos(30°))=1.645KN/m")) << book;
    EXPECT_TRUE(Has(book, "Mx=1.645×6×6×0.125×1000000=7403")) << book;
    const CResultInfo r = OneRow(d, "整稳", "1.0D+1.4W");
    EXPECT_NEAR(r.m_dValue, 217.11, 0.02);
    EXPECT_FALSE(r.m_bPassed);
}

// A gable column sees its wind both ways. WI350×200×6×10 welded (A 5980,
// Ix 133.60e6, Wx 763 439, iy 47.23), 9 m high, l0x 8 m, girts 5 m apart
// on the outer flange, 8 m strip of wall 0.3 kN/m², own weight 0.4694
// kN/m: N = 1.2 × 2.8694 × 4.5 = 15.49 kN, M = 1.4 × 0.8 × 8 × 9²/8 =
// 90.72 kN·m. GB 50017 5.2.2-3 out of the plane (φy of class c):
//  - pressure, l0y 5 m: λy 105.87, φy 0.4368, φb = 1.07 − λy²/44000 =
//    0.8153: 15 495/(0.4368 × 5980) + 90.72e6/(0.8153 × 763 439) = 151.69;
//  - suction, the inner flange free over 9 m: λy 190.56 > 150, φy 0.1912,
//    φb of B.1 with βb 1.0 = 0.5189: 13.55 + 229.00 = 242.55 > 215.
// Entering either sign gives both rows, the entered one first.
TEST(PurlinClauseCases, WindColumnChecksBothSignsOfItsWind)
{
    for (double wk : {0.0008, -0.0008}) {
        SCOPED_TRACE(wk);
        CWindColDesign d;
        CSecI* s = new CSecI;
        s->Set(SEC_RW, 0.0);
        s->Set(SEC_H, 350.0);
        s->Set(SEC_TW, 6.0);
        s->Set(SEC_B1, 200.0);
        s->Set(SEC_B2, 200.0);
        s->Set(SEC_TF1, 10.0);
        s->Set(SEC_TF2, 10.0);
        s->SetMachineType(SEC_MACHINE_WELD);
        d.m_pSec = s;
        d.m_Height = 9000.0;
        d.m_Wk = wk;
        const std::string book = RunBook(d);
        const char* const first = wk > 0 ? "1.2D+1.4W(风压)" : "1.2D+1.4W(风吸)";
        EXPECT_EQ(Rows(d, "整稳").at(0).m_strLoadCase, CString(first));
        const CResultInfo pressure = OneRow(d, "整稳", "1.2D+1.4W(风压)");
        const CResultInfo suction = OneRow(d, "整稳", "1.2D+1.4W(风吸)");
        EXPECT_NEAR(pressure.m_dValue, 151.69, 0.05);
        EXPECT_TRUE(pressure.m_bPassed);
        EXPECT_NEAR(suction.m_dValue, 242.55, 0.05);
        EXPECT_FALSE(suction.m_bPassed);
        // Each sign led by the wind and by the dead load (1.35D+0.84W).
        EXPECT_EQ(Rows(d, "强度").size(), 4u);
        const CResultInfo lambda = OneRow(d, "弱轴长细比");
        EXPECT_NEAR(lambda.m_dValue, 190.56, 0.02);
        EXPECT_FALSE(lambda.m_bPassed);
        EXPECT_TRUE(Has(book, "Mx=1.4×(-64.8)=-90.72kN·m")) << book;
        EXPECT_TRUE(Has(book, "l0y=l1=H=9m")) << book;
    }
}

// A wk typed on the page is not the product of the factors beside it
// (−1.1 × 1 × 1 × 1.05 × 0.55 = −0.635): the book names it as entered and
// shows it alone; a wk the factors give keeps its derivation.
TEST(PurlinClauseCases, TypedWkIsShownAsTyped)
{
    CWPurlineDesign girt;
    girt.m_pSec = TableC("C200x70x20x2.5");
    girt.m_MuS = -1.1;
    girt.m_Wk = -0.001;
    std::string book = RunBook(girt);
    EXPECT_TRUE(Has(book, "风载标准值（直接输入）：-1kN/m^2；")) << book;
    EXPECT_FALSE(Has(book, "×0.55=")) << book;
    EXPECT_FALSE(Has(book, "基本风压")) << book;
    CRPurlineDesign roof;
    roof.m_pSec = TableC("C200x70x20x2.5");
    book = RunBook(roof);
    EXPECT_TRUE(Has(book, "风载标准值：-1.15×1×1×1.05×0.55=-0.6641kN/m^2；")) << book;
    EXPECT_FALSE(Has(book, "直接输入")) << book;
}
