#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "Code50017.h"
#include "CodeTestSupport.h"
#include "SecGeneral.h"
#include "purlin/PurlinTestSupport.h"

using codetest::FakeSec;
using codetest::Has;
using codetest::Steel;
using codetest::TextBook;

namespace {

const double kSqrtQ345 = std::sqrt(345.0 / 235.0);

// λn of Q235 with E 206000 at the slenderness λ.
double LambdaN(double lambda)
{
    return lambda * std::sqrt(235.0 / 206000.0) / 3.1415926535897;
}

// Welded I: h 500, b 200, tf 12, tw 8 (A 8608, Wx 1.4309e6, iy 43.14).
FakeSec WeldedI()
{
    FakeSec s("Sec.Base.I",
              {{SEC_H, 500},
               {SEC_B1, 200},
               {SEC_B2, 200},
               {SEC_TF1, 12},
               {SEC_TF2, 12},
               {SEC_TW, 8},
               {SEC_A, 8608},
               {SEC_WX, 1.43098e6},
               {SEC_IYR, 43.1405},
               {SEC_CY, 250}},
              12);
    s.SetMat(Steel());
    return s;
}

// The welded I as a column: i_x and W_y as well.
FakeSec WeldedColumn()
{
    FakeSec s = WeldedI();
    s.SetValue(SEC_IXR, 203.9);
    s.SetValue(SEC_WY, 1.6e5);
    return s;
}

} // namespace

// GB 50017-2003 appendix C, Q235: the published φ of each class; Q345 reads
// the Q235 value at λ·√(345/235).
TEST(Code50017Phi, AppendixCValues)
{
    struct Case {
        int cls;
        double lambda, phi;
    } cases[] = {
        {1, 40, 0.941},
        {1, 100, 0.638},
        {1, 150, 0.339},
        {2, 40, 0.899},
        {2, 80, 0.688},
        {2, 100, 0.555},
        {2, 200, 0.186},
        {3, 40, 0.839},
        {3, 100, 0.463},
        {3, 150, 0.280},
        {4, 80, 0.493},
        {4, 100, 0.394},
        {4, 200, 0.162},
        {2, 100 * kSqrtQ345, 0.431},
        {2, 60 * kSqrtQ345, 0.734},
        {1, 80 * kSqrtQ345, 0.661},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CCode50017::PhiOf(c.cls, LambdaN(c.lambda)).toD(), c.phi, 0.0006) << c.cls << " " << c.lambda;
    // Below λn 0.215 the parabola with α1 held in single precision.
    EXPECT_NEAR(CCode50017::PhiOf(2, 0.215).toD(), 1.0 - double(0.65f) * 0.215 * 0.215, 1e-12);
}

TEST(Code50017Phi, GetPhiChoosesTheAxisAndClass)
{
    // Rolled I, B1/H ≤ 0.8, t < 40: a about x, b about y; λx = λy = 100.
    FakeSec s("Sec.Base.I", {{SEC_H, 300}, {SEC_B1, 150}, {SEC_IXR, 60}, {SEC_IYR, 30}}, 12, SEC_MACHINE_ROLL);
    s.SetMat(Steel());
    CCode50017 c;
    c.SetSec(&s, 6000, 3000);
    EXPECT_NEAR(c.GetPhi(&s, 3).toD(), 0.638, 6e-4);
    EXPECT_NEAR(c.GetPhi(&s, 2).toD(), 0.555, 6e-4);
    EXPECT_NEAR(c.GetPhi(&s, 0).toD(), c.GetPhi(&s, 2).toD(), 1e-6); // a tie is the weak axis
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        c.GetPhi(&s, 0);
        c.GetPhi(&s, 1);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(Has(book, "弱轴轴压稳定系数：")) << book;
    EXPECT_TRUE(Has(book, "\t\tb类截面")) << book;
    EXPECT_TRUE(Has(book, "\t轴压稳定系数：")) << book;
    EXPECT_TRUE(Has(book, ">0.215")) << book;

    // An angle with axis 0 takes l0x/iu and class b whatever i_x and i_y say.
    FakeSec l("Sec.Base.L", {{SEC_IUR, 60}, {SEC_IXR, 1}, {SEC_IYR, 1}}, 10);
    l.SetMat(Steel());
    EXPECT_NEAR(c.GetPhi(&l, 0).toD(), 0.555, 6e-4);
}

// A bar grade stores its design strength as fy (HPB235: 210); appendix C
// takes the yield strength, 235, so at E 206000 an HPB235 member reads the
// published Q235 value (class a, λ 100: 0.638), an HRB335 one the value at
// λ·√(335/235).
TEST(Code50017Phi, BarGradesTakeTheirYieldStrength)
{
    struct {
        int grade;
        double storedFy, yield;
    } cases[] = {{QD_STEEL_HPB235, 210, 235}, {QD_STEEL_HRB335, 300, 335}, {QD_STEEL_HRB400, 360, 400}};
    for (const auto& g : cases) {
        FakeSec s("Sec.Base.I", {{SEC_H, 300}, {SEC_B1, 150}, {SEC_IXR, 60}, {SEC_IYR, 60}}, 12, SEC_MACHINE_ROLL);
        s.SetMat(Steel(g.grade, g.storedFy));
        CCode50017 c;
        c.SetSec(&s, 6000, 6000);
        const double expected = CCode50017::PhiOf(1, LambdaN(100 * std::sqrt(g.yield / 235.0))).toD();
        EXPECT_NEAR(c.GetPhi(&s, 3).toD(), expected, 1e-9) << g.grade;
        if (g.grade == QD_STEEL_HPB235) {
            EXPECT_NEAR(c.GetPhi(&s, 3).toD(), 0.638, 6e-4);
        }
    }
}

TEST(Code50017Phi, SectionClasses)
{
    struct Case {
        const char* key;
        int machine;
        double t, b1, h;
        int strong, weak;
    } cases[] = {
        {"Sec.Base.I", SEC_MACHINE_ROLL, 20, 240, 300, 1, 2}, // B1/H = 0.8 exactly: a
        {"Sec.Base.I", SEC_MACHINE_ROLL, 20, 300, 300, 2, 2},
        {"Sec.Base.I", SEC_MACHINE_WELD, 20, 300, 300, 2, 3},
        {"Sec.Base.I", SEC_MACHINE_ROLL, 40, 300, 300, 2, 3}, // t = 40 takes the thick rows
        {"Sec.Base.I", SEC_MACHINE_ROLL, 80, 300, 300, 3, 4},
        {"Sec.Base.I", SEC_MACHINE_WELD, 40, 300, 300, 3, 4},
        {"Sec.Base.Box", SEC_MACHINE_WELD, 10, 200, 300, 3, 3}, // b/t = 20 exactly: c
        {"Sec.Base.Box", SEC_MACHINE_WELD, 10, 250, 300, 2, 2},
        {"Sec.Base.Pipe", SEC_MACHINE_ROLL, 10, 0, 0, 1, 1},
        {"Sec.Base.Round", SEC_MACHINE_WELD, 10, 0, 0, 2, 2},
        {"Sec.Base.L", SEC_MACHINE_ROLL, 10, 0, 0, 2, 2},
        // Table 5.1.2-1: a rolled T b about both axes, a welded one (flange
        // edges rolled or sheared) c about its axis of symmetry.
        {"Sec.Base.T", SEC_MACHINE_ROLL, 10, 0, 0, 2, 2},
        {"Sec.Base.T", SEC_MACHINE_WELD, 10, 0, 0, 2, 3},
    };
    for (const Case& c : cases) {
        FakeSec s(c.key, {{SEC_B1, c.b1}, {SEC_H, c.h}}, c.t, c.machine);
        EXPECT_EQ(CCode50017::GetSecClass(&s, true), c.strong) << c.key << " " << c.t;
        EXPECT_EQ(CCode50017::GetSecClass(&s, false), c.weak) << c.key << " " << c.t;
    }
    CSecGeneral g;
    EXPECT_EQ(CCode50017::GetSecClass(&g, true), g.GetSecType(true));
}

TEST(Code50017Strength, FourCornersWithGammaAndNetSection)
{
    // Welded I whose compression flange has b/t = 14: γx 1.0, the book shows
    // the 13…15 line.
    FakeSec s("Sec.Base.I",
              {{SEC_B1, 344},
               {SEC_B2, 344},
               {SEC_TW, 8},
               {SEC_TF1, 12},
               {SEC_TF2, 12},
               {SEC_A, 1e4},
               {SEC_WX, 1e6},
               {SEC_WY, 2e5}},
              12);
    s.SetMat(Steel());
    CCode50017 c;
    c.SetSec(&s, 0, 0);
    std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        EXPECT_TRUE(c.CheckStrength(-1e5, -5e7, 1e7, 0));
        c.SetOutput(nullptr);
    });
    // Tension with bending: σ3 = −10 − 50 − 10/1.2 governs.
    EXPECT_NEAR(c.GetMaxStress().toD(), 10 + 50 + 50 / 1.2, 1e-9);
    EXPECT_TRUE(Has(book, ">=13*CF=13") && Has(book, "≤15*CF=15")) << book;
    EXPECT_TRUE(Has(book, "σ3=-100/100×10-(50)/1000/1×1000-(10)/200/1.2×1000=")) << book;

    c.SetNetFactor(0.9);
    EXPECT_TRUE(c.CheckStrength(-1e5, -5e7, 1e7, 0));
    EXPECT_NEAR(c.GetMaxStress().toD(), (10 + 50 + 50 / 1.2) / 0.9, 1e-9);

    // No forces: no γ, every stress 0.
    c.SetNetFactor(1.0);
    EXPECT_TRUE(c.CheckStrength(0, 0, 0, 0));
    EXPECT_EQ(c.GetMaxStress().toD(), 0.0);
}

TEST(Code50017Strength, GammaBySection)
{
    struct Case {
        const char* key;
        double b, gx, gy;
    } cases[] = {
        {"Sec.Base.I", 320, 1.05, 1.2}, // outstand 156/12 = 13.0: within 13·C
        {"Sec.Base.C", 160, 1.0, 1.2},  // 152/10 > 13
        {"Sec.Base.Box", 0, double(1.05f), double(1.05f)},
        {"Sec.Base.Pipe", 0, 1.0, 1.0},
        {"Sec.Base.L", 0, 1.0, 1.0},
    };
    for (const Case& k : cases) {
        FakeSec s(k.key, {{SEC_B1, k.b},
                          {SEC_B2, k.b},
                          {SEC_TW, 8},
                          {SEC_TF1, k.key[9] == 'C' ? 10 : 12},
                          {SEC_TF2, k.key[9] == 'C' ? 10 : 12}});
        s.SetMat(Steel());
        CCode50017 c;
        c.SetSec(&s, 0, 0);
        CReal gy, gx;
        c.GetGamma(gy, gx);
        EXPECT_DOUBLE_EQ(gx.toD(), k.gx) << k.key;
        EXPECT_DOUBLE_EQ(gy.toD(), k.gy) << k.key;
    }
}

// φb of a welded I beam under a uniform load, no lateral support (B.1-1).
TEST(Code50017PhiB, WeldedIBeam)
{
    FakeSec s = WeldedI();
    CCode50017 c;
    c.SetSec(&s, 6000, 6000);
    std::pair<CReal, bool> r;
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        r = c.GetPhiB(&s);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(r.second);
    EXPECT_NEAR(r.first.toD(), 1.07 - 0.282 / 0.66072, 2e-4); // 0.6432
    EXPECT_NEAR(r.first.toD(), 0.6432, 1e-4);
    EXPECT_TRUE(Has(book, "双轴对称截面：ηb=0")) << book;
    EXPECT_TRUE(Has(book, "ξ<=2.0，βb=0.69+0.13×0.72=0.7836")) << book;
    EXPECT_TRUE(Has(book, "φb>0.6：")) << book;

    c.SetSec(&s, 4000, 4000);
    EXPECT_NEAR(c.GetPhiB(&s).first.toD(), 1.07 - 0.282 / 1.2744, 2e-4); // 0.8487
    EXPECT_NEAR(c.GetPhiB(&s).first.toD(), 0.8487, 1e-4);

    // Q345: the same geometry at 235/345, below 0.6, so no reduction.
    s.SetMat(Steel(QD_STEEL_Q345, 345));
    c.SetSec(&s, 6000, 6000);
    EXPECT_NEAR(c.GetPhiB(&s).first.toD(), 0.450, 5e-4);
}

// ηb of B.1 from the flanges' second moments about y: compression flange
// (top) 300 and tension flange 200, both 12 thick, then mirrored.
TEST(Code50017PhiB, EtaBFromFlangeSecondMoments)
{
    auto phiWith = [](double b1, double eta) {
        // βb·4320/λy²·A·h/Wx·[√(1+(λy·t1/4.4h)²) + ηb] with l1 = l0x = 12000.
        const double lambdaY = 12000.0 / 40.0, xi = 12000.0 * 12 / (b1 * 600), betaB = xi > 2 ? 0.95 : 0.69 + 0.13 * xi;
        const double r = lambdaY * 12 / (4.4 * 600);
        return betaB * 4320 / lambdaY / lambdaY * 10000 * 600 / 2e6 * (std::sqrt(1 + r * r) + eta);
    };
    struct Case {
        double b1, b2, eta;
    } cases[] = {{300, 200, 0.434286}, {200, 300, -0.542857}};
    for (const Case& k : cases) {
        FakeSec s("Sec.Base.I",
                  {{SEC_H, 600},
                   {SEC_B1, k.b1},
                   {SEC_B2, k.b2},
                   {SEC_TF1, 12},
                   {SEC_TF2, 12},
                   {SEC_TW, 8},
                   {SEC_A, 10000},
                   {SEC_WX, 2e6},
                   {SEC_IYR, 40},
                   {SEC_CY, 300}},
                  12);
        s.SetMat(Steel());
        CCode50017 c;
        c.SetSec(&s, 12000, 12000);
        std::pair<CReal, bool> r;
        const std::string book = TextBook([&](COutput& o) {
            c.SetOutput(&o);
            r = c.GetPhiB(&s);
            c.SetOutput(nullptr);
        });
        double expected = phiWith(k.b1, k.eta);
        if (expected > 0.6)
            expected = std::min(1.0, 1.07 - 0.282 / expected);
        EXPECT_NEAR(r.first.toD(), expected, 2e-5) << k.b1;
        EXPECT_TRUE(Has(book, k.eta > 0 ? "受压翼缘加强" : "受拉翼缘加强")) << book;
        EXPECT_TRUE(Has(book, "I1=t1*b1^3/12=12×")) << book;
    }
    // Centroid at mid-height with unequal flanges is not symmetric: top
    // 200×15, bottom 300×10 takes ηb = 0.8·(2·αb − 1) with αb = I1/(I1+I2).
    const double I1 = 15 * 200.0 * 200 * 200 / 12, I2 = 10 * 300.0 * 300 * 300 / 12;
    const double eta = 2 * I1 / (I1 + I2) - 1;
    EXPECT_NEAR(eta, -0.385, 5e-4);
    FakeSec u("Sec.Base.I",
              {{SEC_H, 600},
               {SEC_B1, 200},
               {SEC_B2, 300},
               {SEC_TF1, 15},
               {SEC_TF2, 10},
               {SEC_TW, 8},
               {SEC_A, 10000},
               {SEC_WX, 2e6},
               {SEC_IYR, 40},
               {SEC_CY, 300}},
              15);
    u.SetMat(Steel());
    CCode50017 c;
    c.SetSec(&u, 12000, 12000);
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        c.GetPhiB(&u);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(Has(book, "ηb=2*αb-1=2×")) << book;
    EXPECT_FALSE(Has(book, "双轴对称截面")) << book;
}

// A welded I of plates (top flange b1 × t1, bottom b2 × t2) with its
// closed-form properties; property 42 is the farther fibre's modulus.
FakeSec PlateI(double h, double b1, double t1, double b2, double t2, double tw, int grade, double fy)
{
    const double hw = h - t1 - t2, a1 = b1 * t1, a2 = b2 * t2, aw = hw * tw, A = a1 + a2 + aw;
    const double cy = (a1 * (h - t1 / 2) + a2 * t2 / 2 + aw * (t2 + hw / 2)) / A;
    auto sq = [](double x) { return x * x; };
    const double Ix = b1 * t1 * t1 * t1 / 12 + a1 * sq(h - t1 / 2 - cy) + b2 * t2 * t2 * t2 / 12 +
                      a2 * sq(cy - t2 / 2) + tw * hw * hw * hw / 12 + aw * sq(t2 + hw / 2 - cy);
    const double Iy = t1 * b1 * b1 * b1 / 12 + t2 * b2 * b2 * b2 / 12 + hw * tw * tw * tw / 12;
    FakeSec s("Sec.Base.I",
              {{SEC_H, h},
               {SEC_B1, b1},
               {SEC_B2, b2},
               {SEC_TF1, t1},
               {SEC_TF2, t2},
               {SEC_TW, tw},
               {SEC_A, A},
               {SEC_CY, cy},
               {SEC_IX, Ix},
               {SEC_IY, Iy},
               {SEC_IYR, std::sqrt(Iy / A)},
               {SEC_WX, Ix / std::max(cy, h - cy)},
               {SEC_WXMAX, Ix / std::min(cy, h - cy)}},
              std::max(t1, t2));
    s.SetMat(Steel(grade, fy));
    return s;
}

// B.1-1 divides by the modulus of the compressed fibre, and table B.1 note 6
// lowers βb of a much stronger compression flange (αb > 0.8) at ξ ≤ 1.
// Values worked by hand from the clause; "smallest" is what the smallest
// modulus gave.
TEST(Code50017PhiB, CompressionFibreModulusAndNote6)
{
    struct Case {
        double b1, t1, b2, t2, l1;
        int load;
        bool top;
        double phi;
    } cases[] = {
        {400, 20, 300, 16, 12000, 1, true, 0.44715},  // smallest 0.5869
        {300, 16, 400, 20, 12000, 1, true, 0.23618},  // larger flange in tension: unchanged
        {400, 20, 300, 16, 12000, 1, false, 0.23618}, // hogging: the bottom flange is compressed
        {400, 20, 200, 12, 12000, 1, true, 0.44447},  // αb 0.930, ξ 0.579: βb × 0.95
        {400, 20, 200, 12, 12000, 0, true, 0.40773},  // uniform load, ξ ≤ 1: βb × 0.95
        {400, 20, 200, 12, 6000, 1, true, 0.87484},   // ξ 0.290 ≤ 0.5: βb × 0.90, then φb'
    };
    for (const Case& k : cases) {
        FakeSec s = PlateI(1036, k.b1, k.t1, k.b2, k.t2, 10, QD_STEEL_Q345, 345);
        CCode50017 c;
        c.SetSec(&s, k.l1, k.l1);
        c.SetLoadType(k.load);
        std::pair<CReal, bool> r;
        const std::string book = TextBook([&](COutput& o) {
            c.SetOutput(&o);
            r = c.BeamPhiB(&s, k.top);
            c.SetOutput(nullptr);
        });
        EXPECT_TRUE(r.second);
        EXPECT_NEAR(r.first.toD(), k.phi, 5e-5) << k.b2 << " " << k.l1 << " " << k.load << " " << k.top;
        EXPECT_EQ(Has(book, "αb>0.8，βb="), k.b2 == 200) << book;
        if (k.top) {
            EXPECT_EQ(c.GetPhiB(&s).first, r.first);
        }
    }
}

// Note 6's bound is exact: a welded crane beam section, 1500 high, top
// 500×18, bottom 360×12, web 6, Q235, l1 = 12 m, wheels on the top flange,
// has αb = 1.875e8/(1.875e8 + 4.6656e7) = 0.80075 > 0.8 (within a length
// tolerance of it). ξ = 12000×18/(500×1500) = 0.288 ≤ 0.5:
// βb = 0.90×(0.73 + 0.18×0.288) = 0.70366, ηb = 0.8×(2×0.80075 − 1) =
// 0.48120, iy = 102.846, λy = 116.679, Wx (top) = 1.40986e7:
// φb = 0.70366×4320/116.679²×22140×1500/1.40986e7×(√(1 + (116.679×18/
// (4.4×1500))²) + 0.48120) = 0.80504 > 0.6, φ'b = 1.07 − 0.282/0.80504 =
// 0.71970 (0.75473 without the note).
TEST(Code50017PhiB, Note6HoldsJustAboveItsBound)
{
    FakeSec s = PlateI(1500, 500, 18, 360, 12, 6, QD_STEEL_Q235, 235);
    CCode50017 c;
    c.SetSec(&s, 12000, 12000);
    c.SetLoadType(1);
    std::pair<CReal, bool> r;
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        r = c.BeamPhiB(&s, true);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(r.second);
    EXPECT_NEAR(r.first.toD(), 0.71970, 5e-5);
    EXPECT_TRUE(Has(book, "αb>0.8，βb=")) << book;
}

TEST(Code50017PhiB, ExemptionComparesL1OverB1WithTheGradeLimit)
{
    struct Case {
        int grade;
        double fy, l1, b1;
        int supports;
        bool exempt;
    } cases[] = {
        {QD_STEEL_Q235, 235, 3000, 250, 0, true},   // 12 < 13
        {QD_STEEL_Q235, 235, 3250, 250, 0, false},  // 13 is not below 13
        {QD_STEEL_Q345, 345, 3000, 250, 0, false},  // 12 > 10.5
        {QD_STEEL_Q345, 345, 2500, 250, 0, true},   // 10 < 10.5
        {QD_STEEL_Q390, 390, 2400, 250, 0, true},   // 9.6 < 10
        {QD_STEEL_Q345, 345, 3000, 250, 1, true},   // 12 < 13 with a support
        {QD_STEEL_HPB235, 235, 100, 250, 0, false}, // no limit for the grade
    };
    for (const Case& k : cases) {
        FakeSec s = WeldedI();
        s.SetValue(SEC_B1, k.b1);
        s.SetValue(SEC_B2, k.b1);
        s.SetMat(Steel(k.grade, k.fy));
        CCode50017 c;
        c.SetSec(&s, k.supports ? 2 * k.l1 : k.l1, k.l1);
        c.SetSupportNum(k.supports);
        const std::pair<CReal, bool> r = c.GetPhiB(&s);
        EXPECT_EQ(!r.second, k.exempt) << k.grade << " " << k.l1;
        if (k.exempt) {
            EXPECT_EQ(r.first.toD(), 1.0);
        }
    }
    FakeSec box("Sec.Base.Box", {});
    box.SetMat(Steel());
    CCode50017 c;
    EXPECT_EQ(c.GetPhiB(&box), std::make_pair(CReal(1.0), true));
}

TEST(Code50017PhiB, RolledBeamTableB2)
{
    FakeSec s = WeldedI();
    s.SetValue(SEC_H, 200);
    s.SetValue(SEC_B1, 100);
    s.SetLibParam(0, "[热轧普通工字钢]", 1);
    CCode50017 c;
    struct Case {
        double l1, phi;
    } cases[] = {{1500, 1.07 - 0.282 / 1.70}, {6500, 0.535}};
    for (const Case& k : cases) {
        c.SetSec(&s, k.l1, k.l1);
        EXPECT_NEAR(c.GetPhiB(&s).first.toD(), k.phi, 1e-9) << k.l1;
    }
    // Another table goes through the general formula.
    s.SetLibParam(0, "[热轧H型钢]", 1);
    c.SetSec(&s, 6500, 6500);
    EXPECT_GT(std::fabs(c.GetPhiB(&s).first.toD() - 0.535), 0.01);
}

// A cold-formed channel takes GB 50018-2002 A.2.1 with the member's
// settings, whether bent alone or out of plane with compression. C200×70×20
// ×2 (A 726.8, Wx 44 000, Iy 466 800, iy 25.3, Iω 3.7088e9, It 969.1), l 8 m,
// l1 5 m, uniform load, no support (μb 1.0, ξ1 1.13, ξ2 0.46): λy 197.63,
// ζ = 4Iω/(h²Iy) + 0.156·It/Iy·(l/h)² = 0.7945 + 0.5182 = 1.3127,
// η = 2ξ2·ea/h; φb = 4320·A·h/(λy²·Wx)·ξ1·(√(η² + ζ) + η).
//  - ea −100 (the load points at the shear centre): η −0.46, φb 0.3199.
//  - ea 0: φb 0.4731.  - ea +100: η 0.46, φb 0.6997 (below 0.7, elastic).
TEST(Code50017PhiB, ColdFormedChannelTakesTheColdFormedFormula)
{
    FakeSec s("Sec.Base.C",
              {{SEC_H, 200},
               {SEC_B1, 70},
               {SEC_B2, 70},
               {SEC_TF1, 2},
               {SEC_TF2, 2},
               {SEC_A, 726.8},
               {SEC_WX, 44000},
               {SEC_IY, 466800},
               {SEC_IYR, 25.3},
               {SEC_IW, 3.7088e9},
               {SEC_IT, 969.1},
               {SEC_IX, 4.3995e6},
               {SEC_CY, 100},
               {SEC_WY, 9341}},
              2.0, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    const double lambdaY = 5000 / 25.3, zeta = 4 * 3.7088e9 / (200.0 * 200 * 466800) + 0.156 * 969.1 / 466800 * 1600;
    EXPECT_NEAR(lambdaY, 197.63, 0.005);
    EXPECT_NEAR(zeta, 1.3127, 5e-5);
    const struct {
        double ea, phiB;
    } cases[] = {{-100, 0.3199}, {0, 0.4731}, {100, 0.6997}};
    for (const auto& k : cases) {
        const double eta = 2 * 0.46 * k.ea / 200;
        const double hand =
            4320 * 726.8 * 200 / (lambdaY * lambdaY * 44000) * 1.13 * (std::sqrt(eta * eta + zeta) + eta);
        EXPECT_NEAR(hand, k.phiB, 5e-5) << k.ea;
        CCode50017 c;
        c.SetSec(&s, 8000, 5000);
        c.SetSupportNum(0);
        c.SetLoadType(0);
        c.SetEa(k.ea);
        EXPECT_NEAR(c.GetPhiB(&s).first.toD(), hand, 1e-6) << k.ea;
        EXPECT_NEAR(c.UniformPhiB(&s, false).toD(), hand, 1e-6) << k.ea;
        // Bending alone: Mx/(φb·Wx).
        ASSERT_TRUE(c.CheckStability(0, 1e7, 0, 0));
        EXPECT_NEAR(c.GetMaxStress().toD(), 1e7 / (hand * 44000), 1e-4) << k.ea;
    }
    // The working is in the book.
    CCode50017 c;
    c.SetSec(&s, 8000, 5000);
    c.SetEa(-100);
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        c.GetPhiB(&s);
    });
    EXPECT_TRUE(Has(book, "η=2×0.46×(-100)/200=-0.46")) << book;
    EXPECT_TRUE(Has(book, "=0.32")) << book;
}

// GB 50017 has no φb for a Z: a Z marked rolled, welded or other on the
// section page takes GB 50018-2002 A.2.1 as a cold-formed one does, not
// 1.0. Z200 on its principal axes (A 1065.3, Wv1 63 150, iu 24.7, Iu
// 64.9e4, Iω 5050.5e6, It 3196), l 6 m, one lateral support (l1 3 m, μb
// 0.5, ξ1 1.35, ξ2 0.14), uniform load on the top flange toward the shear
// centre (e_a −35): λ 121.46, ζ = 0.7782 + 0.1728 = 0.9510, η −0.049,
// φb 1.2371 → 1.091 − 0.274/1.2371 = 0.8695.
TEST(Code50017PhiB, ZOfAnyMakingTakesTheColdFormedFormula)
{
    for (int making : {SEC_MACHINE_ROLL, SEC_MACHINE_WELD, SEC_MACHINE_OTHER, SEC_MACHINE_COLD}) {
        SCOPED_TRACE(making);
        codetest::FakeSec z = codetest::ZWithChannelConstants(making);
        z.SetMat(Steel());
        CCode50017 c;
        c.SetSec(&z, 6000, 3000);
        c.SetSupportNum(1);
        c.SetLoadType(0);
        c.SetEa(-35);
        EXPECT_NEAR(c.GetPhiB(&z).first.toD(), 0.8695, 1e-4);
        EXPECT_NEAR(c.UniformPhiB(&z, true).toD(), 0.8695, 1e-4);
    }
}

// GB 50017-2003 B.3: a hot-rolled channel, [20a (h 200, b 73, t 11):
// φb = 570·b·t/(l1·h)·235/fy, then B.1-2 above 0.6.
//  - Q235, l1 3 m: 0.76285 > 0.6, φ'b = 1.07 − 0.282/0.76285 = 0.70033.
//  - Q235, l1 6 m: 0.38143.  - Q345, l1 6 m: 0.38143 × 235/345 = 0.25981.
TEST(Code50017PhiB, RolledChannelB3)
{
    const struct {
        int grade;
        double fy, l1, phiB;
    } cases[] = {
        {QD_STEEL_Q235, 235, 3000, 0.70033},
        {QD_STEEL_Q235, 235, 6000, 0.38143},
        {QD_STEEL_Q345, 345, 6000, 0.25981},
    };
    for (const auto& k : cases) {
        FakeSec s("Sec.Base.C",
                  {{SEC_H, 200},
                   {SEC_B1, 73},
                   {SEC_B2, 73},
                   {SEC_TF1, 11},
                   {SEC_TF2, 11},
                   {SEC_A, 2883},
                   {SEC_WX, 178000},
                   {SEC_IY, 1.28e6},
                   {SEC_IYR, 21.1}},
                  11.0, SEC_MACHINE_ROLL);
        s.SetMat(Steel(k.grade, k.fy));
        CCode50017 c;
        c.SetSec(&s, k.l1, k.l1);
        EXPECT_NEAR(c.GetPhiB(&s).first.toD(), k.phiB, 5e-5) << k.l1 << " " << k.fy;
        EXPECT_NEAR(c.UniformPhiB(&s, true).toD(), k.phiB, 5e-5) << k.l1 << " " << k.fy;
    }
}

TEST(Code50017Stability, Cases)
{
    FakeSec s = WeldedColumn();
    CCode50017 c;
    c.SetSec(&s, 6000, 6000);
    // Axial force alone: N/(A·φ) with the governing axis.
    EXPECT_TRUE(c.CheckStability(5e4, 0, 0, 0));
    EXPECT_NEAR(c.GetMaxStress().toD(), 5e4 / 8608 / c.GetPhi(&s, 0).toD(), 1e-9);
    // Bending alone of an exempt beam: no stability stress.
    c.SetSec(&s, 2000, 2000);
    EXPECT_FALSE(c.CheckStability(0, 1e8, 0, 0));
    EXPECT_EQ(c.GetMaxStress().toD(), 0.0);
}

// A compressed member whose beam is exempt from lateral-torsional buckling
// is still checked, with φb = 1.0.
TEST(Code50017Stability, ExemptBeamUnderCompressionIsStillChecked)
{
    FakeSec s = WeldedColumn();
    CCode50017 c;
    c.SetSec(&s, 2000, 2000); // l1/b1 = 10 < 13
    ASSERT_FALSE(c.GetPhiB(&s).second);
    EXPECT_TRUE(c.CheckStability(2e5, 1e8, 0, 0));
    const double A = 8608, phiY = c.GetPhi(&s, 2).toD();
    const double sy = 2e5 / A / phiY + 1e8 / 1.43098e6 / 1.0;
    EXPECT_GE(c.GetMaxStress().toD(), sy - 1e-9);
    EXPECT_GT(c.GetMaxStress().toD(), 90.0);
}

// Out of plane a beam-column takes φb of uniform bending (5.2.2-3): B.5-1
// for a doubly symmetric I, B.5-2 for a singly symmetric one (W1x of the
// compressed fibre), and B.1 with βb = 1.0 past λy = 120·(235/fy)^0.5.
TEST(Code50017Stability, OutOfPlaneTakesUniformBendingPhiB)
{
    struct Case {
        bool welded1036;
        double l0y;
        bool top;
        double phiB;
    } cases[] = {
        {false, 3000, true, 0.96009}, // 1.07 − 69.54²/44000
        {false, 6000, true, 0.73554}, // λy 139.1 > 120: B.1 0.8431, then φb'
        {true, 6000, true, 0.92589},  // B.5-2, top flange compressed
        {true, 6000, false, 0.78031}, // B.5-2, bottom flange compressed
    };
    for (const Case& k : cases) {
        FakeSec s = k.welded1036 ? PlateI(1036, 400, 20, 300, 16, 10, QD_STEEL_Q345, 345) : WeldedColumn();
        s.SetValue(SEC_IXR, 400);
        s.SetValue(SEC_WY, 1.6e5);
        CCode50017 c;
        c.SetSec(&s, 6000, k.l0y);
        c.SetSupportNum(1);
        EXPECT_NEAR(c.UniformPhiB(&s, k.top).toD(), k.phiB, 5e-5) << k.welded1036 << " " << k.l0y;
        // The weak-axis row divides by the same modulus φb was taken with.
        const double N = 1e5, M = k.top ? 5e7 : -5e7;
        ASSERT_TRUE(c.CheckStability(N, M, 0, 0));
        const double h = s.Get(SEC_H).toD(), cy = s.Get(SEC_CY).toD(), y = k.top ? h - cy : cy;
        const double W1x = k.welded1036 ? s.Get(SEC_IX).toD() / y : 1.43098e6;
        const double sy = N / s.Get(SEC_A).toD() / c.GetPhi(&s, 2).toD() + 5e7 / W1x / k.phiB;
        EXPECT_NEAR(c.GetMaxStress().toD(), sy, 1e-4 * sy) << k.welded1036 << " " << k.l0y;
    }
}

// Past 1.25·N'E the amplification 1 − 0.8·N/N'E is not positive: the
// check fails with an infinite stress instead of a negative term.
TEST(Code50017Stability, AmplificationPastBucklingFails)
{
    FakeSec s = WeldedColumn();
    CCode50017 c;
    c.SetSec(&s, 6000, 6000);
    const double lambdaY = 6000 / 43.1405;
    const double nEy = 9.869604401088772 * 206000 * 8608 / lambdaY / lambdaY / 1.1;
    std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        EXPECT_TRUE(c.CheckStability(1.3 * nEy, 0, 1e6, 0));
        c.SetOutput(nullptr);
    });
    EXPECT_EQ(c.GetMaxStress().toD(), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Has(book, "≤0，构件已失稳")) << book;
    // Just below 1.25·N'E the term is large but finite.
    EXPECT_TRUE(c.CheckStability(1.2 * nEy, 0, 1e6, 0));
    EXPECT_TRUE(std::isfinite(c.GetMaxStress().toD()));
}

// A cold-formed singly symmetric open section buckles about its axis of
// symmetry with a twist: φ of that axis is read at λω, and the Euler force
// of the same plane takes λω too (GB 50018-2002 5.5.5). C160×60×20×2.5 of
// the table (A 748.2, Wx 36 000, ix 62.0, iy 21.9), l0x = lω = 6 m, l0y 3 m:
// λω 211.997, φ 0.16101; N 10 kN, Mx 4 kN·m: N'Ex = π² × 206 000 × 748.2 /
// (1.1 × 211.997²) = 30 770 N, 1 − 0.8 × 10/30.770 = 0.74001, σx =
// 10 000/(0.16101 × 748.2) + 4e6/(36 000 × 0.74001) = 83.01 + 150.15 =
// 233.16 > 215, where N'Ex at λx 96.774 (147 663 N) gave 200.49 and passed.
// The trough standing on its axis of symmetry y takes the same in y: the
// same constants turned (ix 21.9, iy 62.0, Wy 36 000, l0x 3 m, l0y 6 m)
// under My 4 kN·m give σy = 233.16 (σx = 83.01 + 111.11 = 194.12).
TEST(Code50017Stability, TheTwistingAxisTakesItsEulerForceAtLambdaOmega)
{
    std::unique_ptr<CSecC> c(purlintest::TableC("C160x60x20x2.5"));
    c->SetMat(Steel());
    CCode50017 code;
    code.SetSec(c.get(), 6000, 3000);
    const std::string book = TextBook([&](COutput& o) {
        code.SetOutput(&o);
        ASSERT_TRUE(code.CheckStability(1e4, 4e6, 0, 0));
        code.SetOutput(nullptr);
    });
    EXPECT_TRUE(Has(book, "/211.99")) << book;
    EXPECT_TRUE(Has(book, "=233.16")) << book;

    FakeSec u("Sec.Base.U",
              {{SEC_A, 748.2},
               {SEC_IXR, 21.9},
               {SEC_IYR, 62.0},
               {SEC_E0, 44.5},
               {SEC_IT, 1559},
               {SEC_IW, 1901.6e6},
               {SEC_WX, 36000},
               {SEC_WY, 36000}},
              2.5, SEC_MACHINE_COLD);
    u.SetMat(Steel());
    code.SetSec(&u, 3000, 6000);
    ASSERT_TRUE(code.CheckStability(1e4, 0, 4e6, 0));
    EXPECT_NEAR(code.GetMaxStress().toD(), 233.158, 5e-3);
}
