#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Code50018.h"
#include "SecComBoxC.h"
#include "SecComDouble.h"
#include "SecGeneral.h"
#include "CodeTestSupport.h"
#include "TestFiles.h"
#include "purlin/PurlinTestSupport.h"

using codetest::FakeSec;
using codetest::Has;
using codetest::Steel;
using codetest::TextBook;

namespace {

// Lipped channel C 200×70×20×2.5 with the properties the φb oracle gives.
FakeSec Channel()
{
    FakeSec s("Sec.Base.C",
              {{SEC_H, 200},
               {SEC_A, 1065.3},
               {SEC_WX, 63150},
               {SEC_IYR, 24.7},
               {SEC_IW, 5050.5e6},
               {SEC_IT, 3196},
               {SEC_IY, 64.9e4},
               {SEC_IXR, 77.0}},
              2.5, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    return s;
}

// φ of λ through GetPhi: ix chosen so that l0x/ix = λ, weak axis short.
double PhiAt(double lambda, int grade, double fy)
{
    FakeSec s("Sec.Base.C", {{SEC_IXR, 1.0}, {SEC_IYR, 1e6}}, 0.0, SEC_MACHINE_COLD);
    s.SetMat(Steel(grade, fy));
    CCode50018 c;
    c.SetSec(&s, lambda, 1.0);
    return c.GetPhi(&s, 0).toD();
}

} // namespace

TEST(Code50018Phi, TablesA11)
{
    struct Case {
        double lambda, q235, q345;
    } cases[] = {{0, 1.0, 1.0},       {1, 0.997, 0.997},     {50, 0.852, 0.829},  {80, 0.722, 0.632},
                 {100, 0.588, 0.475}, {100.5, 0.584, 0.471}, {120, 0.452, 0.347}, {150, 0.308, 0.229},
                 {200, 0.180, 0.132}, {209, 0.166, 0.121},   {250, 0.117, 0.085}, {300, 0.117, 0.085}};
    for (const Case& c : cases) {
        EXPECT_NEAR(PhiAt(c.lambda, QD_STEEL_Q235, 235), c.q235, 1e-9) << c.lambda;
        EXPECT_NEAR(PhiAt(c.lambda, QD_STEEL_Q345, 345), c.q345, 1e-9) << c.lambda;
    }
    // Q390 reads the Q235 table.
    EXPECT_NEAR(PhiAt(100, QD_STEEL_Q390, 390), 0.588, 1e-9);
    // Both tables start at 1 and never rise.
    CCode50018 c;
    for (bool q345 : {false, true})
        for (int i = 1; i <= 250; ++i)
            ASSERT_LE(c.PhiTable(q345).GetVal(i, 1), c.PhiTable(q345).GetVal(i - 1, 1)) << i;
}

// Whichever clause set checks the member, a cold-formed section takes
// GB 50018's table A.1.1-1 (λ 100: 0.588) and a rolled one GB 50017's curve
// of its class (an angle, b; table C-2 at λ 100: 0.555), with the book of
// the code it is read from.
TEST(Code50018Phi, EachSectionTakesTheFactorOfTheCodeOfItsMaking)
{
    FakeSec cold("Sec.Base.C", {{SEC_IXR, 10}, {SEC_IYR, 10}}, 0.0, SEC_MACHINE_COLD);
    FakeSec rolled("Sec.Base.L", {{SEC_IXR, 10}, {SEC_IYR, 10}, {SEC_IUR, 10}}, 0.0, SEC_MACHINE_ROLL);
    cold.SetMat(Steel());
    rolled.SetMat(Steel());
    for (int type : {QD_CODE_GB50017, QD_CODE_GB50018}) {
        CCode code;
        code.SetCodeType(type);
        code.SetSec(&cold, 1000, 1000);
        std::string book = TextBook([&](COutput& o) {
            code.SetOutput(&o);
            EXPECT_NEAR(code.GetPhi(&cold, 0).toD(), 0.588, 1e-9) << type;
            code.SetOutput(nullptr);
        });
        EXPECT_TRUE(Has(book, "查附表A.1.1-1可知：轴压稳定系数φ=0.588")) << book;
        code.SetSec(&rolled, 1000, 1000);
        book = TextBook([&](COutput& o) {
            code.SetOutput(&o);
            EXPECT_NEAR(code.GetPhi(&rolled, 0).toD(), 0.555, 6e-4) << type;
            EXPECT_NEAR(code.GetPhi(&rolled, 3).toD(), 0.555, 6e-4) << type;
            code.SetOutput(nullptr);
        });
        EXPECT_TRUE(Has(book, "b类截面")) << book;
    }
}

// A built-up section of cold-formed members is cold-formed: GB 50018-2002
// table 4.2.1 gives it f 205 and fv 120 (Q235), 300 and 175 (Q345), where
// GB 50017-2003 table 3.4.1-1 gives a pair of rolled angles 215 and 310. A
// section given by its properties takes the code its making names: the
// floor truss's cold-formed chord at λ 100 GB 50018's table A.1.1-2, 0.475;
// a welded one the curve of its class (b at λn = 100/π·√(345/206000) =
// 1.3026: φ = 0.4307, GB 50017-2003 C-2).
TEST(Code50018Phi, BuiltUpAndPropertySectionsTakeTheStrengthAndFactorOfTheirMaking)
{
    struct Case {
        const char* name;
        CSecBase* sec;
        int grade;
        int code;
        double f, fv;
    };
    CSecCC cc235, cc345;
    CSecJLl angles;
    const Case cases[] = {
        {"two C Q235", &cc235, QD_STEEL_Q235, QD_CODE_GB50018, 205.0, 120.0},
        {"two C Q345", &cc345, QD_STEEL_Q345, QD_CODE_GB50018, 300.0, 175.0},
        {"two rolled angles Q235", &angles, QD_STEEL_Q235, QD_CODE_GB50017, 215.0, 125.0},
    };
    for (const Case& c : cases) {
        c.sec->SetMat(Steel(c.grade, c.grade == QD_STEEL_Q235 ? 235.0 : 345.0));
        EXPECT_EQ(PhiCode(c.sec), c.code) << c.name;
        EXPECT_DOUBLE_EQ(c.sec->GetF().toD(), c.f) << c.name;
        EXPECT_DOUBLE_EQ(c.sec->GetFv().toD(), c.fv) << c.name;
    }
    CSecGeneral chord; // as the floor truss makes it: cold-formed
    chord.SetMat(Steel(QD_STEEL_Q345, 345.0));
    chord.Set(SEC_IXR, 27.5);
    chord.Set(SEC_IYR, 14.7);
    CCode code;
    code.SetSec(&chord, 1000.0, 1470.0); // λy 100
    EXPECT_NEAR(code.GetPhi(&chord, 2).toD(), 0.475, 1e-9);
    EXPECT_DOUBLE_EQ(chord.GetF().toD(), 300.0);
    chord.SetMachineType(SEC_MACHINE_WELD);
    chord.SetSecType(false, 2);
    EXPECT_NEAR(code.GetPhi(&chord, 2).toD(), 0.4307, 6e-4);
}

TEST(Code50018Phi, GreaterSlendernessAndBook)
{
    FakeSec s("Sec.Base.C", {{SEC_IXR, 50}, {SEC_IYR, 25}}, 0.0, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    CCode50018 c;
    c.SetSec(&s, 4000, 3000); // λx 80, λy 120
    std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        EXPECT_NEAR(c.GetPhi(&s, 3).toD(), 0.452, 1e-9);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(Has(book, "λmax=max(80, 120)=120")) << book;
    EXPECT_TRUE(Has(book, "材料类型为Q235")) << book;
    EXPECT_TRUE(Has(book, "查附表A.1.1-1可知：轴压稳定系数φ=0.452")) << book;
    // λy within the precision of λx takes λx.
    c.SetSec(&s, 5000, 2500.0125);
    EXPECT_NEAR(c.GetPhi(&s, 0).toD(), 0.588, 1e-9);
}

namespace {

// The smaller root N of the classical equation of a singly symmetric strut
// twisting as it bends across its axis of symmetry x, ends pinned and free
// to warp: (N_Ex − N)(N_ω − N)·i0² − N²·e0² = 0, N_Ex = π²EA/λx²,
// N_ω = (π²E·Iω/lω² + G·It)/i0², solved by halving; G = 0.039·π²·E as the
// clause rounds G/(π²E). Returned as the slenderness π·√(E·A/N).
double CoupledRootSlenderness(double A, double ix, double iy, double e0, double It, double Iw, double l0x, double lw)
{
    const double pi = 3.141592653589793, E = 206000.0, G = 0.039 * pi * pi * E;
    const double i02 = e0 * e0 + ix * ix + iy * iy;
    const double nEx = pi * pi * E * A / (l0x / ix * l0x / ix);
    const double nW = (pi * pi * E * Iw / (lw * lw) + G * It) / i02;
    auto f = [&](double N) { return (nEx - N) * (nW - N) * i02 - N * N * e0 * e0; };
    double lo = 0.0, hi = std::min(nEx, nW); // f(0) > 0 ≥ f(hi)
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) > 0.0 ? lo : hi) = mid;
    }
    return pi * std::sqrt(E * A / lo);
}

} // namespace

// λω of GB 50018-2002 5.2.3 is the slenderness of the root of the coupled
// equation. C160×60×20×2.5 of the project's table (A 7.482 cm², ix 6.2,
// iy 2.19, e0 4.45 cm, It 0.1559 cm⁴, Iω 1901.6 cm⁶), l = lω = 6 m: by hand
// λx = 600/6.2 = 96.774, s² = 96.774²/7.482 × (1901.6/600² + 0.039 ×
// 0.1559) = 14.2223 cm², i0² = 4.45² + 6.2² + 2.19² = 63.0386 cm²,
// λω = 96.774 × √(4.9622 + √(4.9622² − 3.0401)) = 211.997.
TEST(Code50018Phi, TorsionalFlexuralSlendernessIsTheRootOfTheCoupledEquation)
{
    const STorsionalFlexural t = TorsionalFlexuralLambda(600.0 / 6.2, 7.482, 6.2, 2.19, 4.45, 0.1559, 1901.6, 600.0);
    EXPECT_NEAR(t.s2.toD(), 14.2223, 5e-4);
    EXPECT_NEAR(t.i02.toD(), 63.0386, 5e-5);
    EXPECT_NEAR(t.lambda.toD(), 211.997, 5e-3);
    const struct {
        const char* name;
        double A, ix, iy, e0, It, Iw, l0x, lw; // mm
    } cases[] = {
        {"C160x60x20x2.5, 6 m", 748.2, 62.0, 21.9, 44.5, 1559, 1901.6e6, 6000, 6000},
        {"C160x60x20x2.5, 1.5 m", 748.2, 62.0, 21.9, 44.5, 1559, 1901.6e6, 1500, 1500},
        {"C200x70x20x2.5, l0x 3 m, lw 6 m", 898.2, 77.4, 25.0, 48.9, 1871, 4420.8e6, 3000, 6000},
        {"equal angle b 48.5 t 3, 1 m", 291.0, 19.80, 9.90, 17.15, 873, 0.0, 1000, 1000},
        {"shear centre on the centroid", 1000.0, 50.0, 30.0, 0.0, 2000, 1e9, 4000, 4000},
    };
    for (const auto& c : cases) {
        const CReal lambdaX = c.l0x / c.ix;
        const double l = TorsionalFlexuralLambda(lambdaX, c.A, c.ix, c.iy, c.e0, c.It, c.Iw, c.lw).lambda.toD();
        EXPECT_NEAR(l, CoupledRootSlenderness(c.A, c.ix, c.iy, c.e0, c.It, c.Iw, c.l0x, c.lw), 1e-6 * l) << c.name;
        EXPECT_GE(l, lambdaX.toD() - 1e-9) << c.name;
    }
}

// GB 50018-2002 5.2.2, 5.2.3: a singly symmetric open section takes φ at
// max(λω, λ about its other axis). C160×60×20×2.5 of the table, l0x 6 m,
// l0y 3 m (a brace at mid-length), lω 6 m: λy = 3000/21.9 = 136.986,
// λω = 211.997 (above), φ = 0.163 − 0.997 × 0.002 = 0.16101 (table
// A.1.1-1), where max(λx, λy) gave 0.367 − 0.986 × 0.005 = 0.36207: a strut
// of 30 kN reads 30 000/(0.16101 × 748.2) = 249.0 N/mm² > 205 where it read
// 110.7. A cold-formed equal angle (b 48.5, t 3 on its centre lines: iv =
// b/√6 = 19.80, iu = b/√24 = 9.90, ix = iy = b·√(5/48) = 15.65, e0 =
// b/(2√2) = 17.15, It = 2bt³/3 = 873, Iω 0) of 1 m: λu = 101.01 and λω
// 88.9 < λu, φ = 0.580 − 0.0101 × 0.007 = 0.57993, where the axes of its
// legs gave λ 63.90 and φ 0.8024. A channel of unequal flanges, a Z, a
// section without torsion properties keep max(λx, λy).
TEST(Code50018Phi, SinglySymmetricOpenSectionsTakeTheGreaterOfLambdaOmegaAndTheOtherAxis)
{
    std::unique_ptr<CSecC> c(purlintest::TableC("C160x60x20x2.5"));
    c->SetMat(Steel());
    CCode50018 code;
    code.SetSec(c.get(), 6000, 3000);
    const std::string book = TextBook([&](COutput& o) {
        code.SetOutput(&o);
        EXPECT_NEAR(code.GetPhi(c.get(), 0).toD(), 0.16101, 2e-5);
        code.SetOutput(nullptr);
    });
    EXPECT_NEAR(code.GetPhi(c.get(), 3).toD(), 0.16101, 2e-5);
    EXPECT_TRUE(Has(book, "lω=600cm")) << book;
    EXPECT_TRUE(Has(book, "=96.7742^2/7.482×(1901.6/600^2+0.039×0.1559)=14.2223cm^2")) << book;
    EXPECT_TRUE(Has(book, "=4.45^2+6.2^2+2.19^2=63.0386cm^2")) << book;
    EXPECT_TRUE(Has(book, "λmax=max(λω, λy)=max(211.99")) << book;
    // With both lengths equal λω 134.69 < λy 136.99: λy.
    code.SetSec(c.get(), 3000, 3000);
    EXPECT_NEAR(code.GetPhi(c.get(), 0).toD(), 0.367 - 0.98630 * 0.005, 2e-5);

    std::unique_ptr<FakeSec> angle(codetest::ColdEqualAngle50x3());
    angle->SetMat(Steel());
    code.SetSec(angle.get(), 1000, 1000);
    EXPECT_NEAR(code.GetPhi(angle.get(), 0).toD(), 0.580 - 0.0101 * 0.007, 2e-5);

    // No twist to take: the unequal channel as before, and the Z, which
    // buckles about its principal axes, on its principal radii whatever
    // those about its web and flanges.
    FakeSec unequal("Sec.Base.C",
                    {{SEC_B1, 60},
                     {SEC_B2, 50},
                     {SEC_A, 748.2},
                     {SEC_IXR, 62.0},
                     {SEC_IYR, 21.9},
                     {SEC_E0, 44.5},
                     {SEC_IT, 1559},
                     {SEC_IW, 1901.6e6}},
                    2.5, SEC_MACHINE_COLD);
    FakeSec z("Sec.Base.Z",
              {{SEC_A, 748.2},
               {SEC_IXR, 58.0},
               {SEC_IYR, 31.7},
               {SEC_IVR, 62.0},
               {SEC_IUR, 21.9},
               {SEC_IT, 1559},
               {SEC_IW, 1901.6e6}},
              2.5, SEC_MACHINE_COLD);
    for (FakeSec* s : {&unequal, &z}) {
        s->SetMat(Steel());
        code.SetSec(s, 6000, 3000);
        EXPECT_NEAR(code.GetPhi(s, 0).toD(), 0.367 - 0.98630 * 0.005, 2e-5) << s->GetType().str();
    }
}

// A strut without Mx in the beam-column check takes the axial factor at the
// greatest slenderness: a channel of λx 120, λy 80 (its shear centre on the
// centroid and s² = 120²/1000 × (1e9/3000² + 0.039 × 8000) = 6093 mm² above
// i0² = 1250: λω = λx) reads N/(φ·A) with φ(120) = 0.452, not φy = 0.722.
TEST(Code50018Checks, StrutWithoutMxTakesTheFactorOfTheGreatestSlenderness)
{
    FakeSec c("Sec.Base.C",
              {{SEC_H, 100},   {SEC_TW, 5},     {SEC_B1, 50},     {SEC_B2, 50},  {SEC_TF1, 5},  {SEC_TF2, 5},
               {SEC_C, 15},    {SEC_CX, 15},    {SEC_CY, 50},     {SEC_A, 1000}, {SEC_IX, 5e6}, {SEC_IY, 1e6},
               {SEC_WX, 1e5},  {SEC_WY, 2.5e4}, {SEC_WYMAX, 5e4}, {SEC_IXR, 25}, {SEC_IYR, 25}, {SEC_WW1, 1e6},
               {SEC_WW2, 2e6}, {SEC_IW, 1e9},   {SEC_IT, 8000}},
              5, SEC_MACHINE_COLD);
    c.SetMat(Steel());
    CCode50018 code;
    code.SetSec(&c, 3000, 2000);
    const std::string book = TextBook([&](COutput& o) {
        code.SetOutput(&o);
        ASSERT_TRUE(code.CheckStability(5e4, 0, 0, 0));
        code.SetOutput(nullptr);
    });
    EXPECT_NEAR(code.GetMaxStress().toD(), 50.0 / 0.452, 1e-9);
    EXPECT_TRUE(Has(book, "λmax=max(λω, λy)=max(120, 80)=120")) << book;
}

TEST(Code50018B, BimomentFromTheDeltaTable)
{
    CCode50018 c;
    EXPECT_NEAR(c.DeltaTable().GetVal(0.25, 3), 12.3, 1e-12);
    EXPECT_NEAR(c.DeltaTable().GetVal(5.5, 3), 2.875, 1e-12);
    EXPECT_NEAR(c.DeltaTable().GetVal(22, 3), 0.0, 1e-12);
    // k = √(G·It/(E·Iw)) with G = E/2.6: It/Iw = 2.6·k².
    const double Iw = 1e10, l = 1000;
    struct Case {
        double kl, delta;
    } cases[] = {{0.25, 12.3}, {5.5, 2.875}, {22, 0.0}};
    for (const Case& k : cases) {
        const double kk = k.kl / l;
        FakeSec s("Sec.Base.C", {{SEC_IW, Iw}, {SEC_IT, 2.6 * Iw * kk * kk}});
        s.SetMat(Steel());
        c.SetSec(&s, l, 0);
        EXPECT_NEAR(c.GetB(-500).toD(), -0.01 * k.delta * 500 * l * l, 1e-6) << k.kl;
    }
    c.SetSec(nullptr, 0, 0);
}

namespace {

// φb of the lipped channel over 6 m, held laterally l0y apart, under a load
// on its top flange (a = −35 mm), with its book.
std::pair<CReal, bool> TopLoadedChannelPhiB(double l0y, std::string& book)
{
    FakeSec s = Channel();
    CCode50018 c;
    c.SetSec(&s, 6000, l0y);
    c.SetSupportNum(1);
    c.SetLoadType(0);
    c.SetEa(-35);
    std::pair<CReal, bool> r;
    book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        r = c.GetPhiB(&s);
        c.SetOutput(nullptr);
    });
    return r;
}

// The same φb by hand, GB 50018-2002 (A.2.1-1) with ξ1 1.35.
double TopLoadedChannelPhiBByHand(double l0y)
{
    const double lambdaY = l0y / 24.7, eta = 2 * 0.14 * -35 / 200.0;
    const double zeta = 4 * 5050.5e6 / (200.0 * 200 * 64.9e4) + 0.156 * 3196 / 64.9e4 * 15 * 15;
    return 4320 * 1065.3 * 200 / (lambdaY * lambdaY * 63150) * 1.35 * (std::sqrt(eta * eta + zeta) + eta);
}

} // namespace

TEST(Code50018PhiB, LippedChannel)
{
    std::string book;
    const std::pair<CReal, bool> r = TopLoadedChannelPhiB(3000, book);
    // λy 121.46, η −0.049, ζ 0.951, φb 1.237 → 1.091 − 0.274/1.237.
    const double phi = TopLoadedChannelPhiBByHand(3000);
    EXPECT_NEAR(phi, 1.237, 5e-4);
    EXPECT_TRUE(r.second);
    EXPECT_NEAR(r.first.toD(), 1.091 - 0.274 / phi, 1e-9);
    EXPECT_NEAR(r.first.toD(), 0.8695, 1e-4);
    EXPECT_TRUE(Has(book, "力作用点在上翼缘，a=-35mm")) << book;
    EXPECT_TRUE(Has(book, "η=2×0.14×(-35)/200=-0.049")) << book;
    EXPECT_TRUE(Has(book, "φb=1.091-0.274/φb=")) << book;
}

// A.2.1 covers the antisymmetric Z as it does the channel: on its principal
// axes (iu, Iu, Wv1), a load on the top flange pointing at the shear centre
// (the centroid) lowers φb and one pulling away raises it, η = 2ξ2·e_a/h.
// The channel's constants on the Z's axes give the channel's figures: e_a
// −35, φb 1.237 → 0.8695; e_a +35, η +0.049.
TEST(Code50018PhiB, ZTakesTheLoadsPlace)
{
    codetest::FakeSec z = codetest::ZWithChannelConstants();
    z.SetMat(Steel());
    CCode50018 c;
    c.SetSec(&z, 6000, 3000);
    c.SetSupportNum(1);
    c.SetLoadType(0);
    const double lambdaY = 3000 / 24.7;
    const double zeta = 4 * 5050.5e6 / (200.0 * 200 * 64.9e4) + 0.156 * 3196 / 64.9e4 * 15 * 15;
    for (double ea : {-35.0, 35.0}) {
        SCOPED_TRACE(ea);
        c.SetEa(ea);
        const double eta = 2 * 0.14 * ea / 200.0;
        const double phi =
            4320 * 1065.3 * 200 / (lambdaY * lambdaY * 63150) * 1.35 * (std::sqrt(eta * eta + zeta) + eta);
        std::string book;
        const std::pair<CReal, bool> r = [&] {
            std::pair<CReal, bool> got;
            book = TextBook([&](COutput& o) {
                c.SetOutput(&o);
                got = c.GetPhiB(&z);
                c.SetOutput(nullptr);
            });
            return got;
        }();
        EXPECT_NEAR(r.first.toD(), 1.091 - 0.274 / phi, 1e-9);
        EXPECT_TRUE(Has(book, ea < 0 ? "η=2×0.14×(-35)/200=-0.049" : "η=2×0.14×35/200=0.049")) << book;
    }
    EXPECT_NEAR(1.091 - 0.274 / (4320 * 1065.3 * 200 / (lambdaY * lambdaY * 63150) * 1.35 *
                                 (std::sqrt(0.049 * 0.049 + zeta) - 0.049)),
                0.8695, 1e-4);
}

// An I of equal flanges, its shear centre at its centroid, takes the same
// η: with the channel's constants, e_a −35 gives the channel's 0.8695.
TEST(Code50018PhiB, EvenITakesTheLoadsPlace)
{
    FakeSec i("Sec.Base.I",
              {{SEC_H, 200},
               {SEC_A, 1065.3},
               {SEC_WX, 63150},
               {SEC_IYR, 24.7},
               {SEC_IW, 5050.5e6},
               {SEC_IT, 3196},
               {SEC_IY, 64.9e4}},
              2.5, SEC_MACHINE_COLD);
    i.SetMat(Steel());
    CCode50018 c;
    c.SetSec(&i, 6000, 3000);
    c.SetSupportNum(1);
    c.SetLoadType(0);
    c.SetEa(-35);
    EXPECT_NEAR(c.GetPhiB(&i).first.toD(), 0.8695, 1e-4);
    c.SetEa(0);
    EXPECT_GT(c.GetPhiB(&i).first.toD(), 0.8695);
}

// A stocky member's φb passes 3.011, where 1.091 − 0.274/φb would pass 1.0
// (1.0664 here): the stability factor stops at 1.0, as GB 50017-2003 B.1
// bounds its own φ′b, so no stability row reads below the strength row.
TEST(Code50018PhiB, InelasticFactorStopsAtOne)
{
    std::string book;
    const std::pair<CReal, bool> r = TopLoadedChannelPhiB(1000, book);
    const double phi = TopLoadedChannelPhiBByHand(1000);
    EXPECT_NEAR(1.091 - 0.274 / phi, 1.0664, 1e-4);
    EXPECT_DOUBLE_EQ(r.first.toD(), 1.0);
    EXPECT_TRUE(Has(book, "取φb=1.0")) << book;
}

// A mid-span point load without lateral support takes ξ1 = 1.35 (table
// A.2.1): the ratio of φb with the uniform load's 1.13 is 1.35/1.13 at η 0.
TEST(Code50018PhiB, MidSpanPointLoadXi1)
{
    FakeSec s = Channel();
    s.SetValue(SEC_IYR, 10.0); // slender: φb stays below 0.7
    CCode50018 c;
    c.SetSec(&s, 6000, 6000);
    c.SetLoadType(0);
    const double uniform = c.GetPhiB(&s).first.toD();
    c.SetLoadType(1);
    const double point = c.GetPhiB(&s).first.toD();
    ASSERT_LT(point, 0.7);
    EXPECT_NEAR(point / uniform, 1.35 / 1.13, 1e-12);
    // Load type 2 has no coefficients: φb 0.
    c.SetLoadType(2);
    EXPECT_EQ(c.GetPhiB(&s), std::make_pair(CReal(0.0), true));
}

TEST(Code50018Local, WidthThicknessRows)
{
    struct Case {
        const char* key;
        int grade;
        double lip;
        double flange, flangeLimit, web, webLimit;
    } cases[] = {
        {"Sec.Base.C", QD_STEEL_Q235, 20, 28, 60, 80, 250},
        {"Sec.Base.C", QD_STEEL_Q345, 0, 28, 35, 80, 200},
        {"Sec.Base.I", QD_STEEL_Q235, 0, 14, 45, 80, 250},
    };
    for (const Case& k : cases) {
        FakeSec s(k.key, {{SEC_B1, 70}, {SEC_TF1, 2.5}, {SEC_C, k.lip}, {SEC_H, 200}, {SEC_TW, 2.5}});
        s.SetMat(Steel(k.grade, k.grade == QD_STEEL_Q235 ? 235 : 345));
        CCode50018 c;
        c.SetSec(&s, 0, 0);
        CResultInfos rows;
        c.CheckLocalStab(rows);
        ASSERT_EQ(rows.GetSize(), 2) << k.key;
        EXPECT_EQ(rows.GetAt(0).m_strItem, CString("局稳"));
        EXPECT_EQ(rows.GetAt(0).m_strLoadCase, CString("－"));
        EXPECT_DOUBLE_EQ(rows.GetAt(0).m_dValue, k.flange);
        EXPECT_DOUBLE_EQ(rows.GetAt(0).m_dLimit, k.flangeLimit);
        EXPECT_DOUBLE_EQ(rows.GetAt(1).m_dValue, k.web);
        EXPECT_DOUBLE_EQ(rows.GetAt(1).m_dLimit, k.webLimit);
        EXPECT_TRUE(rows.GetAt(0).m_bPassed && rows.GetAt(1).m_bPassed);
    }
    // A ratio at its limit passes; an angle appends nothing.
    FakeSec s("Sec.Base.Box", {{SEC_B1, 625}, {SEC_TF1, 2.5}, {SEC_H, 100}, {SEC_TW, 2.5}});
    s.SetMat(Steel());
    CCode50018 c;
    c.SetSec(&s, 0, 0);
    CResultInfos rows;
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        c.CheckLocalStab(rows);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(rows.GetAt(0).m_bPassed);
    EXPECT_TRUE(Has(book, "翼缘宽厚比：625/2.5=250")) << book;
    FakeSec l("Sec.Base.L", {});
    c.SetSec(&l, 0, 0);
    c.CheckLocalStab(rows);
    EXPECT_EQ(rows.GetSize(), 2);
}

// Strength and stability stresses at the four corners; a Z section's
// corner 2 takes the modulus at corner 2 and corner 3, the image of corner
// 1, the modulus at corner 1.
TEST(Code50018Checks, CornerStresses)
{
    // Gross moduli large enough that every wall is fully effective.
    FakeSec c("Sec.Base.C",
              {{SEC_H, 100},   {SEC_TW, 5},     {SEC_B1, 50},     {SEC_B2, 50},  {SEC_TF1, 5},  {SEC_TF2, 5},
               {SEC_C, 15},    {SEC_CX, 15},    {SEC_CY, 50},     {SEC_A, 1000}, {SEC_IX, 5e6}, {SEC_IY, 1e6},
               {SEC_WX, 1e5},  {SEC_WY, 2.5e4}, {SEC_WYMAX, 5e4}, {SEC_IXR, 70}, {SEC_IYR, 31}, {SEC_WW1, 1e6},
               {SEC_WW2, 2e6}, {SEC_IW, 1e9},   {SEC_IT, 8000}},
              5, SEC_MACHINE_COLD);
    c.SetMat(Steel());
    CCode50018 code;
    code.SetSec(&c, 3000, 3000);
    // Only My: +My/W1y, −My/W2y, +My/W1y, −My/W2y.
    ASSERT_TRUE(code.CheckStrength(0, 0, 1e6, 0));
    EXPECT_NEAR(code.GetMaxStress().toD(), 40.0, 1e-9);
    // Axial force only: N/A/φ at every corner, a tension force the same in
    // magnitude.
    ASSERT_TRUE(code.CheckStability(5e4, 0, 0, 0));
    const double phi = code.GetPhi(&c, 0).toD();
    EXPECT_NEAR(code.GetMaxStress().toD(), 50.0 / phi, 1e-9);
    ASSERT_TRUE(code.CheckStability(-5e4, 0, 0, 0));
    EXPECT_NEAR(code.GetMaxStress().toD(), 50.0 / phi, 1e-9);

    // Bimoment B adds B/Ww1 at 1 and 3, B/Ww2 at 2 and 4 of a channel.
    code.SetConsiderB(true);
    const double B = code.GetB(100).toD();
    std::string book = TextBook([&](COutput& o) {
        code.SetOutput(&o);
        ASSERT_TRUE(code.CheckStrength(0, 0, 0, 100));
        code.SetOutput(nullptr);
    });
    EXPECT_NEAR(code.GetMaxStress().toD(), std::fabs(B / 1e6), 1e-9);
    EXPECT_FALSE(Has(book, "计算双弯矩B：")) << book;
    EXPECT_TRUE(Has(book, "×10^5=")) << book;
    // GB 50018-2002 8.1.1 with each corner's sectorial sign. A wall load
    // normal to the web on the flanges' side of the shear centre (Mx > 0,
    // the girt's B < 0) twists the channel so that its warping stress
    // compresses the compressed flange's web corner and stretches its lip
    // corner, the other flange the reverse: the web corners take σb plus
    // |B|/Ww1. Mx 1 kN·m, My 0.25 kN·m and |B|/Ww1 = 20 (|B|/Ww2 = 10):
    // corner 1 10 + 5 + 20 = 35; with B's sign at all four corners 4 read
    // 10 + 10 + 10 = 30 and 1 took 10 + 5 - 20.
    const CReal q = CReal(-100.0) * CReal(20.0) / CReal(std::fabs(B / 1e6));
    ASSERT_NEAR(code.GetB(q).toD(), -20e6, 1e-3);
    ASSERT_TRUE(code.CheckStrength(0, 1e6, 0.25e6, q));
    EXPECT_NEAR(code.GetMaxStress().toD(), 35.0, 1e-9);

    // Z: point 2 uses the modulus at point 2.
    FakeSec z("Sec.Base.Z",
              {{SEC_H, 100},
               {SEC_TW, 5},
               {SEC_B1, 50},
               {SEC_B2, 50},
               {SEC_TF1, 5},
               {SEC_TF2, 5},
               {SEC_C, 15},
               {SEC_A, 1000},
               {SEC_IU, 5e5},
               {SEC_IV, 6e6},
               {SEC_WU1, 2e4},
               {SEC_WU2, 4e4},
               {SEC_WV1, 1.2e5},
               {SEC_WV2, 1e5},
               {SEC_TAN, 0.3},
               {SEC_IXR, 70},
               {SEC_IYR, 31}},
              5, SEC_MACHINE_COLD);
    z.SetMat(Steel());
    code.SetConsiderB(false);
    code.SetSec(&z, 3000, 3000);
    ASSERT_TRUE(code.CheckStrength(5e4, 1e6, 0, 0));
    // 50 + 1e6/1e5 at corner 2, not 50 + 1e6/1.2e5.
    EXPECT_NEAR(code.GetMaxStress().toD(), 60.0, 1e-9);
    // Only My: +100·... corners 1 to 4 take +My/Wu1, −My/Wu2, −My/Wu1, +My/Wu2.
    book = TextBook([&](COutput& o) {
        code.SetOutput(&o);
        ASSERT_TRUE(code.CheckStrength(0, 0, 1e6, 0));
        code.SetOutput(nullptr);
    });
    EXPECT_NEAR(code.GetMaxStress().toD(), 50.0, 1e-9);
    EXPECT_TRUE(Has(book, "σ3=-(0)/120×10^3-(1)/20×10^3=-50N/mm^2")) << book;
    EXPECT_TRUE(Has(book, "σ4=-(0)/100×10^3+(1)/40×10^3=25N/mm^2")) << book;
}

// The normalised sectorial coordinate of a lipped Z on its walls' centre
// lines (pole at the shear centre, the centroid; the web through it): 0 on
// the web, −h·x/2 along the upper flange, −h·b/2 − b·s down its lip, the
// lower flange and lip the same by the point reflection; less its mean.
// Z180×70×20×2.5: h 177.5, b 67.5, c 18.75 give −1 865 at the web corners
// and +4 126 at the lip corners (the tables, with their bends: Iω/Ww1 =
// 4 794.8/287.74 = 16.7 cm², Iω/Ww2 = 41.1 cm²): one sign at a corner and
// its image, the other at the same flange's other corner.
//
// The torque of a load along y on the upper flange's middle (x = +b/2 of the
// shear centre, as the girt puts it) is of the sense opposite to the
// girt's B for Mx > 0, as for the channel's load on the flanges' side. It
// twists the upper flange towards −x, bending it about its own middle so
// that its web corner stretches and its lip corner shortens; the lower
// flange goes towards +x, stretching its web corner too. With Mx 1 kN·m
// (+8.333 at 1 on W1x 1.2e5, +10 at 2 on W2x 1e5, the images the
// negatives), |B|/Ww1 = 10 and |B|/Ww2 = 25: 1: 8.333 + 10 = 18.333,
// 2: 10 − 25 = −15, 3: −8.333 + 10 = 1.667, 4: −10 − 25 = −35, so 35
// governs (B's sign at every corner and the images' moduli swapped gave
// −10 − 10 and −8.333 − 25: 33.333). The reversed load gives the same.
TEST(Code50018Checks, ZCornersTakeTheirSectorialSigns)
{
    const double h = 177.5, b = 67.5, c = 18.75;
    // Mean of ω over the walls (equal thickness): web 0, flanges −h·x/2,
    // lips −h·b/2 − b·s, each twice.
    const double area = h + 2 * b + 2 * c;
    const double sum = 2 * (-h * b * b / 4) + 2 * (-h * b * c / 2 - b * c * c / 2);
    const double mean = sum / area;
    const double w1 = 0 - mean, w2 = -h * b / 2 - mean;
    const double w3 = w1, w4 = w2; // the point reflection keeps ω
    EXPECT_NEAR(w1, 1865.0, 1.0);
    EXPECT_NEAR(w2, -4126.0, 1.0);
    EXPECT_LT(w1 * w2, 0.0);
    EXPECT_GT(w1 * w3, 0.0);
    EXPECT_GT(w2 * w4, 0.0);

    FakeSec z("Sec.Base.Z",
              {{SEC_H, 100},     {SEC_TW, 5},    {SEC_B1, 50},   {SEC_B2, 50},  {SEC_TF1, 5},   {SEC_TF2, 5},
               {SEC_C, 15},      {SEC_A, 1000},  {SEC_IU, 5e5},  {SEC_IV, 6e6}, {SEC_WU1, 2e4}, {SEC_WU2, 4e4},
               {SEC_WV1, 1.2e5}, {SEC_WV2, 1e5}, {SEC_TAN, 0.3}, {SEC_IXR, 70}, {SEC_IYR, 31},  {SEC_WW1, 2e6},
               {SEC_WW2, 0.8e6}, {SEC_IW, 1e9},  {SEC_IT, 8000}},
              5, SEC_MACHINE_COLD);
    z.SetMat(Steel());
    CCode50018 code;
    code.SetSec(&z, 3000, 3000);
    code.SetConsiderB(true);
    const double unit = std::fabs(code.GetB(100).toD()) / 100.0;
    for (double sense : {1.0, -1.0}) {
        SCOPED_TRACE(sense);
        const CReal q = CReal(-sense * 20e6 / unit);
        ASSERT_NEAR(code.GetB(q).toD(), -sense * 20e6, 1e-3);
        ASSERT_TRUE(code.CheckStrength(0, sense * 1e6, 0, q));
        EXPECT_NEAR(code.GetMaxStress().toD(), 35.0, 1e-9);
    }
}

TEST(Code50018Checks, RefusedSections)
{
    FakeSec l("Sec.Base.L", {{SEC_A, 100}});
    l.SetMat(Steel());
    CCode50018 c;
    c.SetSec(&l, 1000, 1000);
    CReal A = 7;
    CReal w1 = 7, w2 = 7, w3 = 7, w4 = 7;
    const std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        EXPECT_FALSE(c.GetEffSec(0, 0, 0, A, w1, w2, w3, w4));
        c.SetOutput(nullptr);
    });
    EXPECT_EQ(A.toD(), 7.0);
    EXPECT_TRUE(Has(book, "计算有效截面：")) << book;
    EXPECT_FALSE(c.CheckStrength(0, 0, 0, 0));
    EXPECT_FALSE(c.CheckStability(0, 0, 0, 0));
}

// A section without a steel is refused by every check of both clause sets.
TEST(CodeNoSteel, ChecksRefuseAndFactorsAreZero)
{
    FakeSec s("Sec.Base.C", {{SEC_A, 100}, {SEC_IXR, 10}, {SEC_IYR, 10}});
    s.SetMat(CPtr<CMat>(new CMatConcrete));
    CCode code;
    for (int type : {QD_CODE_GB50017, QD_CODE_GB50018}) {
        code.SetCodeType(type);
        code.SetSec(&s, 1000, 1000);
        CReal A, a, b, d, e;
        EXPECT_FALSE(code.CheckStrength(1e3, 0, 0, 0)) << type;
        EXPECT_FALSE(code.CheckStability(1e3, 0, 0, 0)) << type;
        EXPECT_FALSE(code.GetEffSec(1e3, 0, 0, A, a, b, d, e)) << type;
        EXPECT_EQ(code.GetPhi(&s, 0).toD(), 0.0) << type;
        EXPECT_EQ(code.GetPhiB(&s).first.toD(), 0.0) << type;
    }
}

// The φ table is generated at build time; a bad row stops the generator.
TEST(Code50018Phi, GeneratorRefusesBadRows)
{
    const qdtest::CTempFolder scratch("qdphi");
    const std::string dir = scratch.Path();
    auto run = [&](const std::string& csv) {
        const std::string in = dir + "/phi.csv", out = dir + "/phi.cpp";
        std::ofstream(in) << csv;
        const std::string cmd = std::string(QD_MAKEPHITABLE) + " " + in + " " + out + " 2>/dev/null";
        return std::system(cmd.c_str()) == 0;
    };
    std::string good = "lambda,Q235,Q345\n";
    for (int i = 0; i <= 250; ++i)
        good +=
            std::to_string(i) + "," + std::to_string(1.0 - i * 0.003) + "," + std::to_string(1.0 - i * 0.0035) + "\n";
    EXPECT_TRUE(run(good));
    std::string rising = good;
    rising.replace(rising.find("\n5,"), 12, "\n5,0.999,0.9");
    EXPECT_FALSE(run(rising));
    EXPECT_FALSE(run(good.substr(0, good.rfind("250,")))); // row 250 missing
    std::string gap = good;
    gap.replace(gap.find("\n7,"), 3, "\n8,");
    EXPECT_FALSE(run(gap));
    std::string cell = good;
    cell.replace(cell.find("\n9,"), 3, "\n9,x");
    EXPECT_FALSE(run(cell));
}
