// Every cold-formed shape the purlin and girt pages offer, through the
// effective-section routine, against figures worked by hand from GB
// 50018-2002 5.6 by someone who has not read the shapes' code.
//
// The working, the same for every case:
//   k   5.6.2: stiffened 7.8 − 8.15ψ + 4.35ψ² (ψ > 0), 7.8 − 6.29ψ + 9.78ψ²
//       (0 ≥ ψ ≥ −1); partially stiffened, σmax at the supported edge
//       5.89 − 11.59ψ + 6.68ψ²; unstiffened, σmax at the supported edge
//       1.70 − 3.025ψ + 1.75ψ² (ψ > 0).
//   k1  5.6.3: ξ = (c/b)·√(k/kc); k1 = 1/√ξ (ξ ≤ 1.1), else
//       0.11 + 0.93/(ξ − 0.05)²; at most 1.7, 2.4, 3.0 (stiffened, partially
//       stiffened, unstiffened); a stiffened element takes the neighbour on
//       its more compressed edge.
//   ρ   5.6.1: √(205·k1·k/σ1); α = 1.15 − 0.15ψ (1.15 for ψ < 0); bc = b
//       (ψ ≥ 0) or b/(1 − ψ); be = bc, (√(21.8αρ/(b/t)) − 0.1)·bc or
//       25αρ/(b/t)·bc by b/t against 18αρ and 38αρ.
//   σ1  5.6.7: the gross stress of a member in bending; in compression with
//       bending the most compressed fibre at f and the others scaled by
//       their ψ; φ·f in axial compression.
//   be1 5.6.6: 2be/(5 − ψ) (ψ ≥ 0) or 0.4be next to the more compressed
//       edge; the strip bc − be between be1 and the rest is removed.
//   The removed strips (flange strips at their flange's mid-thickness, web
//   strips at the web's centre line, widths taken on the nominal outer
//   dimensions) give Ae, the effective section's own centroid yce and Iex
//   about it; Wex,top = Iex/(H − yce), Wex,bot = Iex/yce.
// The gross values of each section are worked from its rectangles (square
// corners), so the oracle does not lean on the section model either.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Code50018.h"
#include "CodeTestSupport.h"
#include "SecComBoxC.h"
#include "SecI.h"

using codetest::FakeSec;
using codetest::Steel;
using codetest::TextBook;

namespace {

struct HandEff {
    bool ok = false;
    double A = 0, Wtop = 0, Wbot = 0;
    std::string book;
};

HandEff HandEffOf(CSecBase* s, double N, double Mx)
{
    CCode50018 c;
    c.SetSec(s, 0.0, 0.0); // no length: φ = 1 in axial compression
    HandEff e;
    CReal A, w1, w2, w3, w4;
    e.book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        e.ok = c.GetEffSec(N, Mx, 0.0, A, w1, w2, w3, w4);
        c.SetOutput(nullptr);
    });
    e.A = A.toD();
    e.Wtop = w1.toD();
    e.Wbot = w2.toD();
    return e;
}

FakeSec ColdSec(const char* key, std::initializer_list<std::pair<const int, double>> v, double t)
{
    FakeSec s(key, v, t, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    return s;
}

struct HandCase {
    const char* what;
    std::function<FakeSec()> sec;
    double N, Mx;          // N (compression +), Mx (upper fibre compressed +)
    double Ae, Wtop, Wbot; // by hand; 0: not worked
};

// Lipped channel C 200×70×20×2.5 of rectangles: A 925, Cx 20.405, Cy 100,
// Ix 5 649 427, Iy 601 150.
FakeSec HandLippedC()
{
    const double Ix = 5649427.1, Iy = 601150.06, Cx = 20.4054;
    return ColdSec("Sec.Base.C",
                   {{SEC_H, 200},
                    {SEC_TW, 2.5},
                    {SEC_B1, 70},
                    {SEC_B2, 70},
                    {SEC_TF1, 2.5},
                    {SEC_TF2, 2.5},
                    {SEC_C, 20},
                    {SEC_CX, Cx},
                    {SEC_CY, 100},
                    {SEC_A, 925},
                    {SEC_IX, Ix},
                    {SEC_IY, Iy},
                    {SEC_WX, Ix / 100},
                    {SEC_WY, Iy / (70 - Cx)},
                    {SEC_WYMAX, Iy / Cx},
                    {SEC_IXR, std::sqrt(Ix / 925)},
                    {SEC_IYR, std::sqrt(Iy / 925)}},
                   2.5);
}

// Plain channel C 160×60×2.5: A 687.5, Cx 5.955, Cy 80, Ix 2 636 432,
// Iy 240 247.
FakeSec HandPlainC()
{
    const double Ix = 2636432.3, Iy = 240247.2, Cx = 5.9545;
    return ColdSec("Sec.Base.C",
                   {{SEC_H, 160},
                    {SEC_TW, 2.5},
                    {SEC_B1, 60},
                    {SEC_B2, 60},
                    {SEC_TF1, 2.5},
                    {SEC_TF2, 2.5},
                    {SEC_C, 0},
                    {SEC_CX, Cx},
                    {SEC_CY, 80},
                    {SEC_A, 687.5},
                    {SEC_IX, Ix},
                    {SEC_IY, Iy},
                    {SEC_WX, Ix / 80},
                    {SEC_WY, Iy / (60 - Cx)},
                    {SEC_WYMAX, Iy / Cx},
                    {SEC_IXR, std::sqrt(Ix / 687.5)},
                    {SEC_IYR, std::sqrt(Iy / 687.5)}},
                   2.5);
}

// Lipped Z 160×60×20×2.5: A 775 (the principal-axis values only set the
// point stresses, which are uniform here).
FakeSec HandZ()
{
    return ColdSec("Sec.Base.Z",
                   {{SEC_H, 160},
                    {SEC_TW, 2.5},
                    {SEC_B1, 60},
                    {SEC_B2, 60},
                    {SEC_TF1, 2.5},
                    {SEC_TF2, 2.5},
                    {SEC_C, 20},
                    {SEC_A, 775},
                    {SEC_IU, 2.3e5},
                    {SEC_IV, 3.3e6},
                    {SEC_WU1, -1.1e4},
                    {SEC_WU2, 6.5e3},
                    {SEC_WV1, 4.5e4},
                    {SEC_WV2, 3.7e4},
                    {SEC_TAN, 0.42},
                    {SEC_IXR, 65},
                    {SEC_IYR, 17},
                    {SEC_IVR, 65},
                    {SEC_IUR, 17}},
                   2.5);
}

// The same Z on its principal axes, worked on its centre line (web 157.5,
// flanges 57.5, lips 18.75): Ix 3 051 009, Iy 627 064, Ixy 1 024 893,
// tan θ = 0.36614, Iv 3 426 261, Iu 251 812; the web-flange junction lies
// 73.949 from the v axis, the flange-lip junction 93.719.
FakeSec HandZBent()
{
    return ColdSec("Sec.Base.Z",
                   {{SEC_H, 160},
                    {SEC_TW, 2.5},
                    {SEC_B1, 60},
                    {SEC_B2, 60},
                    {SEC_TF1, 2.5},
                    {SEC_TF2, 2.5},
                    {SEC_C, 20},
                    {SEC_A, 775},
                    {SEC_IU, 251811.7},
                    {SEC_IV, 3426261.2},
                    {SEC_WU1, 9300.3},
                    {SEC_WU2, 9354.4},
                    {SEC_WV1, 3426261.2 / 73.9491},
                    {SEC_WV2, 3426261.2 / 93.7186},
                    {SEC_TAN, 0.366138},
                    {SEC_IXR, 66.5},
                    {SEC_IYR, 18.0}},
                   2.5);
}

// The same Z with its lips turned 45° outwards, on its centre line (the
// lips 18.75 from the flanges' mid-plane to (±70.758, ±65.492)): Ix
// 3 086 085, Iy 704 003, Ixy 1 083 167, tan θ = 0.386713, Iv 3 504 960,
// Iu 285 128; the web-flange junction lies 73.449 from the v axis, the
// flange-lip corner 94.189; 28.404 and 25.226 from the u axis.
FakeSec HandZInclined()
{
    return ColdSec("Sec.Base.Z",
                   {{SEC_H, 160},
                    {SEC_TW, 2.5},
                    {SEC_B1, 60},
                    {SEC_B2, 60},
                    {SEC_TF1, 2.5},
                    {SEC_TF2, 2.5},
                    {SEC_C, 20},
                    {SEC_ALPHA, std::atan(1.0)},
                    {SEC_A, 775},
                    {SEC_IU, 285127.6},
                    {SEC_IV, 3504960.1},
                    {SEC_WU1, 285127.6 / 28.4038},
                    {SEC_WU2, 285127.6 / 25.2258},
                    {SEC_WV1, 3504960.1 / 73.4492},
                    {SEC_WV2, 3504960.1 / 94.1885},
                    {SEC_TAN, 0.386713},
                    {SEC_IXR, 67.2},
                    {SEC_IYR, 19.2}},
                   2.5);
}

// Box 200×200×3: A 2364, Ix = Iy = 15 294 292.
FakeSec HandBox()
{
    const double I = 15294292.0;
    return ColdSec("Sec.Base.Box",
                   {{SEC_H, 200},
                    {SEC_TW, 3},
                    {SEC_B1, 200},
                    {SEC_B2, 200},
                    {SEC_TF1, 3},
                    {SEC_TF2, 3},
                    {SEC_CX, 100},
                    {SEC_CY, 100},
                    {SEC_A, 2364},
                    {SEC_IX, I},
                    {SEC_IY, I},
                    {SEC_WX, I / 100},
                    {SEC_WY, I / 100},
                    {SEC_IXR, std::sqrt(I / 2364)},
                    {SEC_IYR, std::sqrt(I / 2364)}},
                   3);
}

// I 200×100×2×2: A 792, Ix 5 175 456, Iy 333 464.
FakeSec HandI()
{
    const double Ix = 5175456.0, Iy = 333464.0;
    return ColdSec("Sec.Base.I",
                   {{SEC_H, 200},
                    {SEC_TW, 2},
                    {SEC_B1, 100},
                    {SEC_B2, 100},
                    {SEC_TF1, 2},
                    {SEC_TF2, 2},
                    {SEC_CX, 50},
                    {SEC_CY, 100},
                    {SEC_A, 792},
                    {SEC_IX, Ix},
                    {SEC_IY, Iy},
                    {SEC_WX, Ix / 100},
                    {SEC_WY, Iy / 50},
                    {SEC_IXR, std::sqrt(Ix / 792)},
                    {SEC_IYR, std::sqrt(Iy / 792)}},
                   2);
}

// U (trough) 100 high, upright webs, lower flange 2 × 50, upper flanges
// 60 outwards, t 1.2: A 501.12, Cy 52.650, Ix 833 740, Iy 1 643 487.
FakeSec HandU()
{
    const double Ix = 833739.53, Iy = 1643486.6, Cy = 52.6498;
    return ColdSec("Sec.Base.U",
                   {{SEC_H, 100},
                    {SEC_TW, 1.2},
                    {SEC_B1, 60},
                    {SEC_B2, 50},
                    {SEC_ALPHA, 0},
                    {SEC_CY, Cy},
                    {SEC_A, 501.12},
                    {SEC_IX, Ix},
                    {SEC_IY, Iy},
                    {SEC_WX, Ix / Cy},
                    {SEC_WXMAX, Ix / (100 - Cy)},
                    {SEC_WY, Iy / 110},
                    {SEC_IXR, std::sqrt(Ix / 501.12)},
                    {SEC_IYR, std::sqrt(Iy / 501.12)}},
                   1.2);
}

} // namespace

TEST(EffSecHand, EveryShapeAgainstTheClause)
{
    const HandCase cases[] = {
        // Lipped C, Mx 12 kN·m, σ 212.41 (5.6.7: gross stress). Upper flange
        // ψ 1, k 0.98, ξ = 200/70·√(0.98/23.87) = 0.5789, k1 1.3143,
        // ρ 1.1149, be 58.218, d 11.782 at mid-width; web ψ −1, k 23.87,
        // ξ 1.7274, k1 0.4405, ρ 3.1857, bc 100, be 89.917, d 10.083 centred
        // 41.008 below the top. The upper lip, an unstiffened element
        // supported at its flange: 212.41 there, 169.93 at its end (80 above
        // the axis), ψ 0.8 with σmax at the supported edge, k = 1.70 −
        // 3.025ψ + 1.75ψ² = 0.400, its neighbour the flange: ξ =
        // 70/20·√(0.400/0.98) = 2.2361, k1 0.30461, ρ 0.34292, α 1.03,
        // b/t 8 > 18αρ 6.358: be 17.621, d 2.379 at the free end (centre
        // 18.811 below the top). Ae 864.39, yce 94.356, Iex 5 207 515 (the
        // lips full: 870.34, 94.950, 5 252 052, Wtop 49 996).
        {"lipped C 200x70x20x2.5, Mx 12", HandLippedC, 0, 12e6, 864.391, 49293.1, 55190.0},
        // Lipped C in compression with bending, N 60 kN, Mx 6 kN·m: top
        // 171.07, bottom −41.34, r = 205/171.07. Upper flange σ1 205, k 0.98,
        // ξ = 200/70·√(0.98/9.8912) = 0.8993, k1 1.0545, ρ 1.0166, be 55.275,
        // d 14.725; web ψ −0.2417, k 9.8912, ξ 1.1119, k1 0.9347, ρ 3.0406,
        // bc 161.075, be 141.124, d 19.951 centred 66.425 below the top; the
        // lower flange in tension. The upper lip: 171.07 and 149.83 at its
        // end, ψ 0.8758, k 0.3930, ξ 2.2164, k1 0.30815, σ1 205, ρ 0.3480,
        // be 17.657, d 2.343; the lower lip in tension. Ae 832.45, yce
        // 93.050, Iex 5 153 737.
        {"lipped C 200x70x20x2.5, N 60 Mx 6", HandLippedC, 60e3, 6e6, 832.451, 48188.3, 55386.7},
        // Plain C, Mx 4 kN·m, σ 121.38: upper flange unstiffened ψ 1,
        // k 0.425, ξ = 160/60·√(0.425/23.87) = 0.3558, k1 1.6764, ρ 1.0970,
        // 60/2.5 = 24 > 18αρ 19.75: be 53.892, d 6.108; web ψ −1, ξ 2.8104,
        // k1 0.2321, ρ 3.0587, be 79.567 of 80, d 0.433. Ae 671.15,
        // yce 78.131, Iex 2 536 901.
        {"plain C 160x60x2.5, Mx 4", HandPlainC, 0, 4e6, 671.149, 30987.4, 32469.8},
        // Lipped Z in axial compression, no length: σ1 = φf = 205 (5.6.7-1).
        // Flanges partially stiffened ψ 1, k 0.98, ξ = 160/60·√(0.98/4) =
        // 1.3199, k1 = 0.11 + 0.93/1.2699² = 0.6867, ρ 0.8203, be 45.792,
        // d 14.208 each; web k 4, ξ = 60/160·√(4/0.98) = 0.7576, k1 1.1489,
        // ρ 2.1437, be 120.723, d 39.277. Each lip an unstiffened element
        // (5.6.2) supported by its flange, ψ 1, k = 1.70 − 3.025 + 1.75 =
        // 0.425, ξ = 60/20·√(0.425/0.98) = 1.9756, k1 = 0.11 + 0.93/1.9256² =
        // 0.36081, ρ = √(205·0.36081·0.425/205) = 0.39159, α 1.0, b/t 8
        // between 18αρ 7.049 and 38αρ: be = (√(21.8·0.39159/8) − 0.1)·20 =
        // 18.660, d 1.340 each. Ae = 775 − 2.5·(2·14.208 + 39.277 + 2·1.340)
        // = 599.07 (605.77 with the lips whole).
        {"lipped Z 160x60x20x2.5, N 100", HandZ, 100e3, 0, 599.070, 0, 0},
        // Lipped Z about its major axis v, Mv 7.3 kN·m: σ 157.56 at the
        // web-flange junction, 199.68 at the flange-lip junction. Flange ψ
        // 0.7891 with σmax at the lip: k = 1.15 − 0.22ψ + 0.045ψ² = 1.0044,
        // ξ = 160/60·√(1.0044/23.87) = 0.5470, k1 1.3521, ρ 1.1808,
        // α 1.0316, be 57.114, d 2.886 at 2be/(5 − ψ) + d/2 = 28.569 from
        // the lip; web ψ −1 fully effective (be 80 of bc 80). The upper lip,
        // an unstiffened element supported by its flange: its free end on
        // the centre line at (57.5, 60), 76.112 from v, takes 162.16, so
        // ψ = 162.16/199.68 = 0.8121 with σmax at the supported edge, k =
        // 1.70 − 3.025ψ + 1.75ψ² = 0.3975; its neighbour the flange: ξ =
        // 60/20·√(0.3975/1.0044) = 1.8873, k1 = 0.11 + 0.93/1.8373² =
        // 0.38549, ρ = √(205·0.38549·0.3975/199.68) = 0.39665, α 1.0282,
        // b/t 8 > 18αρ 7.341: be = (√(21.8·1.0282·0.39665/8) − 0.1)·20 =
        // 19.084, d 0.916 at the free end. The lower flange and lip in
        // tension. Ae 765.49; the effective centroid moves 1.024 from the
        // compressed side of v, Iv about it 3 360 727; W = Iv/74.973 at the
        // junction, Iv/94.742 at the lip corner (the lips whole: 767.78,
        // 45 148, 35 704).
        {"lipped Z 160x60x20x2.5, Mv 7.3", HandZBent, 0, 7.3e6, 765.494, 44825.8, 35472.2},
        // The Z with 45° lips, Mv 7.3 kN·m: σ 152.98 at the junction, 196.17
        // at the flange-lip corner; the lip's free end 86.605 from v: 180.38.
        // Flange ψ 0.7798, σmax at the lip, k 1.0058, ξ 0.5474, k1 1.3516,
        // ρ 1.1919, α 1.0330, be 57.453, d 2.547 centred 28.501 from the
        // lip; web ψ −1 fully effective. Lip ψ 180.38/196.17 = 0.9195, k =
        // 1.70 − 3.025ψ + 1.75ψ² = 0.3981, ξ = 60/20·√(0.3981/1.0058) =
        // 1.8874, k1 0.38548, ρ = √(205·0.38548·0.3981/196.17) = 0.40045,
        // α = 1.15 − 0.15ψ = 1.0121, b/t 8 > 18αρ 7.295: be = (√(21.8·
        // 1.0121·0.40045/8) − 0.1)·20 = 19.018, d 0.982 at the free end,
        // along the lip at 45°. Ae 766.18; the centroid moves 0.979, Iv about
        // it 3 440 408; W = Iv/74.428 at the junction, Iv/95.168 at the lip
        // corner.
        {"45° lipped Z 160x60x20x2.5, Mv 7.3", HandZInclined, 0, 7.3e6, 766.177, 46224.4, 36151.0},
        // Box, Mx 30 kN·m, σ 196.15: upper flange k 4, ξ = 200/200·√(4/23.87)
        // = 0.4094, k1 1.5630, ρ 2.5561, be 162.851, d 37.149 at mid-width;
        // webs ψ −1, ξ 2.4428, k1 0.2724, ρ 2.6069, be 89.012, d 10.988
        // centred 41.099 below the top. Ae 2186.62, yce 93.204,
        // Iex 13 882 523.
        {"box 200x200x3, Mx 30", HandBox, 0, 30e6, 2186.624, 129990.7, 148948.1},
        // I, Mx 6 kN·m, σ 115.93: outstands 50 wide, unstiffened ψ 1,
        // k 0.425, ξ = 200/50·√(0.425/23.87) = 0.5337, k1 1.3688, ρ 1.0142,
        // be 42.022, d 7.978 each at mid-outstand; web ψ −1, ξ 1.8736,
        // k1 0.3897, ρ 4.0555, be 90.832, d 9.168 centred 40.917 below the
        // top. Ae 741.75, yce 94.280, Iex 4 774 258.
        {"I 200x100x2x2, Mx 6", HandI, 0, 6e6, 741.751, 45159.5, 50639.1},
        // U, Mx −3 kN·m (lower flange compressed), σ 189.45: lower flange
        // stiffened ψ 1, k 4, ξ = 100/100·√(4/21.716) = 0.4292, k1 1.5264,
        // ρ 2.5704, be 72.001, d 27.999 at mid-width; webs partially
        // stiffened (the upper flanges as their edge stiffeners), σmax at the
        // supported foot, ψ −0.8993, k 21.716, neighbour the lower flange:
        // ξ 2.3300, k1 0.2889, ρ 2.6055, bc 52.650, be 41.349, d 11.301
        // centred 22.190 above the foot; the upper flanges in tension.
        // Ae 440.40, yce 58.497, Iex 702 203.
        {"U 100x50x60x1.2, Mx -3", HandU, 0, -3e6, 440.399, 16919.2, 12004.2},
    };
    for (const HandCase& c : cases) {
        FakeSec s = c.sec();
        const HandEff e = HandEffOf(&s, c.N, c.Mx);
        ASSERT_TRUE(e.ok) << c.what << e.book;
        // 0.1 %: a uniformly compressed lipped flange has k 0.98 by the
        // supported-edge formula of 5.6.2 and 0.975 by the stiffened-edge one;
        // both are the clause's k at ψ = 1.
        EXPECT_NEAR(e.A, c.Ae, 0.001 * c.Ae) << c.what;
        if (std::string(c.what).find("lipped Z") != std::string::npos) {
            // The book works each lip as its own element, from its free
            // end's stress.
            EXPECT_NE(e.book.find("（上卷边端部）"), std::string::npos) << c.what << e.book;
            EXPECT_NE(e.book.find("计算上卷边板件有效宽度"), std::string::npos) << c.what << e.book;
            EXPECT_NE(e.book.find("计算下卷边板件有效宽度"), std::string::npos) << c.what << e.book;
        }
        if (c.Wtop > 0) {
            // The trough's walls are placed on their outer lines where the
            // hand working takes the centre lines: its moduli come out up to
            // 0.5 % below the hand figures, never above (the safe side).
            const bool trough = std::string(c.what).rfind("U ", 0) == 0;
            const double above = 0.002, below = trough ? 0.005 : 0.002;
            EXPECT_LE(e.Wtop, c.Wtop * (1 + above)) << c.what;
            EXPECT_GE(e.Wtop, c.Wtop * (1 - below)) << c.what;
            EXPECT_LE(e.Wbot, c.Wbot * (1 + above)) << c.what;
            EXPECT_GE(e.Wbot, c.Wbot * (1 - below)) << c.what;
        }
    }
}

// A Z section is point-symmetric: a load and its reverse (the bending
// reversed, N kept) compress images of each other's walls, so every wall,
// lips included, loses the image of the other's strip, and the effective
// area and the moduli, each shared by a fibre and its image, are the same.
TEST(EffSecHand, LippedZUnderEachLoadAndItsReverse)
{
    struct Load {
        double N, Mv, Mu;
    } loads[] = {{0, 7.3e6, 0}, {0, 0, 2e6}, {0, 6e6, -1.2e6}, {30e3, 3e6, 0}, {30e3, 0, 0.4e6}};
    for (auto make : {HandZBent, HandZInclined}) {
        FakeSec s = make();
        for (const Load& l : loads) {
            SCOPED_TRACE(testing::Message()
                         << s.Get(SEC_ALPHA).toD() << " N " << l.N << " Mv " << l.Mv << " Mu " << l.Mu);
            CReal a[2][5];
            bool ok[2];
            for (int k = 0; k < 2; ++k) {
                CCode50018 c;
                c.SetSec(&s, 0.0, 0.0);
                const double sign = k == 0 ? 1.0 : -1.0;
                ok[k] = c.GetEffSec(l.N, sign * l.Mv, sign * l.Mu, a[k][0], a[k][1], a[k][2], a[k][3], a[k][4]);
            }
            ASSERT_TRUE(ok[0] && ok[1]);
            // Something is lost, so the lips and flanges do take part.
            EXPECT_LT(a[0][0].toD(), 775.0 - 0.5);
            for (int i = 0; i < 5; ++i)
                EXPECT_NEAR(a[1][i].toD(), a[0][i].toD(), 1e-6 * std::fabs(a[0][i].toD())) << i;
        }
    }
}

// The closed double channel (two C 200×70×20×2 toe to toe, no gap) is a box
// 200 high with one flange 2 × 70 wide stiffened by both webs. Its gross
// values by rectangles: A = 2 × 744 = 1488, Cy 100, Ix = 2 × 4 571 552.
// Mx 15 kN·m, σ = 15e6/91 431 = 164.06. Flange ψ 1, k 4,
// ξ = 200/140·√(4/23.87) = 0.5848, k1 1.3077, ρ 2.5566, b/t 70 between
// 18αρ and 38αρ: be 110.921, d 29.079 at mid-width; webs ψ −1, k 23.87,
// ξ 1.7100, k1 0.4475, ρ 3.6534, bc 100, be 85.703, d 14.297 centred 41.430
// below the top. Ae 1372.66, yce 93.365, Iex 8 315 505.
TEST(EffSecHand, ClosedDoubleChannelIsABoxAboutItsOwnCentroid)
{
    CSecCC cc;
    CSecBase* limb = codetest::ColdDoubleChannel(cc, 0.0);
    ASSERT_NE(limb, nullptr);
    ASSERT_DOUBLE_EQ(limb->Get(SEC_H).toD(), 200);
    ASSERT_DOUBLE_EQ(limb->Get(SEC_B1).toD(), 70);
    ASSERT_DOUBLE_EQ(limb->Get(SEC_TF1).toD(), 2);
    ASSERT_DOUBLE_EQ(limb->Get(SEC_C).toD(), 20);
    ASSERT_NEAR(cc.Get(SEC_A).toD(), 1488, 1e-6);
    ASSERT_NEAR(cc.Get(SEC_IX).toD(), 9143104, 1);
    const HandEff e = HandEffOf(&cc, 0, 15e6);
    ASSERT_TRUE(e.ok) << e.book;
    EXPECT_NEAR(e.A, 1372.655, 0.001 * 1372.655);
    EXPECT_NEAR(e.Wtop, 77981.3, 0.002 * 77981.3);
    EXPECT_NEAR(e.Wbot, 89064.1, 0.002 * 89064.1);
}

// I 250×120×2.5×2.5 of plates (A 1212.5, Ix 12 252 526), Q235, as the
// section pages build it. The widths take σ1 = f (5.6.7) with the f the
// section is checked against: 205 for a cold-formed member (GB 50018
// 4.2.1), 215 for a welded one (GB 50017 3.4.1, t ≤ 16).
//  - N 40 kN, Mx 8 kN·m: top 114.606, bottom −48.626. Outstands 60 wide,
//    k 0.425, ξ = 250/60·√(0.425/12.2294) = 0.7767, k1 1.1346; web
//    ψ −0.4243, k 12.2294, ξ 1.2874, k1 0.7174, bc 175.526. At f 205:
//    outstand ρ 0.69442, be 41.653; web ρ 2.9619, be 133.701; Ae 1016.20,
//    Wtop 72 797. At f 215: outstand ρ 0.67808, be 41.088; web ρ 2.8922,
//    be 131.911; Ae 1008.90, Wtop 71 924.
//  - N alone, no length (φ 1): outstands k 0.425, ξ = 250/60·√(0.425/4) =
//    1.3582, k1 0.65345; web k 4, ξ 0.7363, k1 1.1654. At σ1 = 205:
//    outstand be 32.937, web be 134.942 (b/t 100 ≥ 38αρ), Ae 654.22; at
//    σ1 = 215: be 32.162 and 131.767, Ae 638.53.
TEST(EffSecHand, IWidthsTakeTheStrengthItsMemberIsCheckedAgainst)
{
    struct Case {
        int machine;
        double N, Mx, Ae, Wtop;
    } cases[] = {
        {SEC_MACHINE_COLD, 40e3, 8e6, 1016.200, 72797.1},
        {SEC_MACHINE_WELD, 40e3, 8e6, 1008.904, 71923.5},
        {SEC_MACHINE_COLD, 100e3, 0, 654.222, 0},
        {SEC_MACHINE_WELD, 100e3, 0, 638.533, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.machine << " N " << c.N << " Mx " << c.Mx);
        CSecI s;
        s.Set(SEC_RW, 0.0);
        s.Set(SEC_H, 250.0);
        s.Set(SEC_TW, 2.5);
        s.Set(SEC_B1, 120.0);
        s.Set(SEC_B2, 120.0);
        s.Set(SEC_b1, 60.0);
        s.Set(SEC_b2, 60.0);
        s.Set(SEC_TF1, 2.5);
        s.Set(SEC_TF2, 2.5);
        s.SetMachineType(c.machine);
        s.SetMat(Steel());
        ASSERT_NEAR(s.Get(SEC_A).toD(), 1212.5, 1e-6);
        ASSERT_NEAR(s.Get(SEC_IX).toD(), 12252526.04, 0.1);
        const HandEff e = HandEffOf(&s, c.N, c.Mx);
        ASSERT_TRUE(e.ok) << e.book;
        EXPECT_NEAR(e.A, c.Ae, 0.0002 * c.Ae) << e.book;
        if (c.Wtop > 0) {
            EXPECT_NEAR(e.Wtop, c.Wtop, 0.0002 * c.Wtop);
        }
    }
}
