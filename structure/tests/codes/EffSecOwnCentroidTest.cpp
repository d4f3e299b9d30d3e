// GB 50018-2002 5.6: the effective section is the gross section less the
// strips that buckle; its moduli are taken about its own centroid, which the
// removed strips move. Worked by hand from 5.6.1 to 5.6.5 (k, k1, ρ, be and
// the position of the removed strip) for the shapes other than C and Z,
// each removed strip at its own centre (a flange strip at its flange's
// mid-thickness).
#include <cmath>

#include <gtest/gtest.h>

#include "Code50018.h"
#include "CodeTestSupport.h"
#include "EffSec.h"
#include "SecBox.h"
#include "SecComBoxC.h"
#include "SecI.h"

using codetest::FakeSec;
using codetest::Steel;

namespace {

struct OwnEff {
    bool ok = false;
    double A = 0, W1x = 0, W2x = 0, W1y = 0, W2y = 0;
};

OwnEff OwnEffOf(CSecBase* s, double N, double Mx, double My)
{
    CCode50018 c;
    c.SetSec(s, 0.0, 0.0);
    CReal A, w1, w2, w3, w4;
    OwnEff e;
    e.ok = c.GetEffSec(N, Mx, My, A, w1, w2, w3, w4);
    e.A = A.toD();
    e.W1x = w1.toD();
    e.W2x = w2.toD();
    e.W1y = w3.toD();
    e.W2y = w4.toD();
    return e;
}

} // namespace

// Pure bending about x; the gross properties are the closed forms of the
// plates (no corner radii), Cy at mid-height.
//
// BOX 200×200×3, Mx 30 kN·m: A 2364, Ix 15 294 292, σ = 196.15. Top flange
// ψ = 1, k = 4; webs ψ = −1, k = 23.87. Flange ξ = √(4/23.87) = 0.4094,
// k1 = 1.563, ρ = √(205·1.563·4/196.15) = 2.557, b/t 66.67 between 18αρ
// and 38αρ: be = (√(21.8·2.557/66.67) − 0.1)·200 = 162.85, d 37.149 at
// 97 above the axis. Web ξ = 2.443, k1 = 0.11 + 0.93/2.393² = 0.2724,
// ρ = 2.876, bc 100, be = (√(21.8·1.15·2.876/66.67) − 0.1)·100 = 89.01,
// d 10.988 centred 0.4·89.01 + 5.494 = 41.10 below the top, 58.90 above
// the axis. Ae = 2364 − 3·(37.149 + 2·10.988) = 2186.62; about the gross
// axis Iex = 14 016 203; the centroid moves 6.720 down; about it
// Iex = 13 917 465: Wex = 130.41 cm³ at the top (Iex/Cy gave 140.16),
// 149.20 at the bottom.
//
// I 200×100×2×2, Mx 6 kN·m: A 792, Ix 5 175 456, σ = 115.93. Outstands of
// 50, unstiffened, ψ = 1: k = 0.425, ξ = 4·√(0.425/23.87) = 0.5337,
// k1 = 1.369, ρ = 1.0975, b/t 25 ≥ 18αρ: be = (√(21.8·1.0975/25) − 0.1)·50
// = 42.02, d 7.978 at each tip, 98 above the axis; web ξ = 1.874,
// k1 = 0.3897, ρ = 4.361, bc 100, be 90.83, d 9.168 centred 40.92 below
// the top. Ae = 741.75, the centroid moves 5.677 down, Iex = 4 780 909:
// Wex = 45.24 cm³ at the top (48.05 before), 50.69 at the bottom.
TEST(EffSecOwnCentroid, BoxAndIInBending)
{
    CSecBox box;
    box.Set(SEC_H, 200.0);
    box.Set(SEC_B, 200.0);
    box.Set(SEC_TW, 3.0);
    box.Set(SEC_TF, 3.0);
    box.Set(SEC_TF1, 3.0);
    box.Set(SEC_TF2, 3.0);
    CSecI i;
    i.Set(SEC_RW, 0.0);
    i.Set(SEC_H, 200.0);
    i.Set(SEC_TW, 2.0);
    i.Set(SEC_B1, 100.0);
    i.Set(SEC_B2, 100.0);
    i.Set(SEC_TF1, 2.0);
    i.Set(SEC_TF2, 2.0);
    const struct {
        CSecBase* sec;
        double A, Ix, Mx;
        double Ae, W1x, W2x;
    } cases[] = {
        {&box, 2364.0, 15294292.0, 30e6, 2186.62, 129990.7, 148948.1},
        {&i, 792.0, 5175456.0, 6e6, 741.75, 45159.5, 50639.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sec->GetType().c_str());
        c.sec->SetMat(Steel());
        c.sec->SetMachineType(SEC_MACHINE_COLD);
        ASSERT_NEAR(c.sec->Get(SEC_A).toD(), c.A, 1e-6 * c.A);
        ASSERT_NEAR(c.sec->Get(SEC_IX).toD(), c.Ix, 1e-6 * c.Ix);
        const OwnEff e = OwnEffOf(c.sec, 0.0, c.Mx, 0.0);
        ASSERT_TRUE(e.ok);
        EXPECT_NEAR(e.A, c.Ae, 0.01);
        EXPECT_NEAR(e.W1x, c.W1x, 1.0);
        EXPECT_NEAR(e.W2x, c.W2x, 1.0);
    }
}

// A trough (the roof truss's default top chord, U 59.5×150(30-9)×2.5,
// webs at 18.96°) under N 70.386 kN with Mx 0.10598 and My 0.08478 kN·m:
// σ1…σ6 = 138.42, 124.07, 134.06, 128.43, 116.23, 101.89, scaled by
// 205/138.42. The upper flanges (unstiffened, k 0.427 and 0.411) lose
// 3.699 and 3.111 at their tips, the webs (partially stiffened, k 0.993
// and 1.004) 7.276 and 6.298 centred 37.02 and 37.12 up the web; the lower
// flange keeps its width. Ae = 527.48; the centroid moves 0.904 down and
// 0.253 to the right; Wex = 10 264.7 at the top, 8 268.1 at the bottom
// (8 060.0 about the gross axis), Wey = 10 825.7 left, 10 899.0 right
// (10 862.7 before).
TEST(EffSecOwnCentroid, TroughUnderCompressionAndBothMoments)
{
    FakeSec u("Sec.Base.U",
              {{SEC_H, 59.5},
               {SEC_TW, 2.5},
               {SEC_B1, 30},
               {SEC_B2, 9},
               {SEC_ALPHA, 0.33091378},
               {SEC_CY, 33.85954409},
               {SEC_A, 578.43880101},
               {SEC_IX, 284276.5796504},
               {SEC_IY, 886504.98494894},
               {SEC_WX, 8395.75922507},
               {SEC_WXMAX, 11087.03295481},
               {SEC_WY, 11820.06646599},
               {SEC_IXR, 22.17},
               {SEC_IYR, 39.15}},
              2.5, SEC_MACHINE_COLD);
    u.SetMat(Steel());
    const OwnEff e = OwnEffOf(&u, 70386.4, 0.105978e6, 0.0847821e6);
    ASSERT_TRUE(e.ok);
    EXPECT_NEAR(e.A, 527.479, 0.01);
    EXPECT_NEAR(e.W1x, 10264.69, 0.5);
    EXPECT_NEAR(e.W2x, 8268.07, 0.5);
    EXPECT_NEAR(e.W1y, 10825.73, 0.5);
    EXPECT_NEAR(e.W2y, 10898.98, 0.5);
}

// The common routine: a strip's area and first moments move the centroid,
// and a fibre shared with its image takes the farther distance, with the
// sign of the gross modulus kept.
TEST(EffSecOwnCentroid, OwnCentroidOfRemovedStrips)
{
    // A 100 × 10 plate (A 1000, Ix 833 333.3 about its middle) less a
    // 10 × 10 strip whose centre lies 45 above: Ae 900, ey = −4500/900 =
    // −5, Iex = 833 333.3 − (833.3 + 100·45²) − 900·5² = 607 500; the top
    // fibre lies 55 from the moved axis, the bottom 45.
    const CEffSection e = OwnCentroid(1000.0, 833333.333, 1.0e4, {StripAt(100.0, 0.0, 45.0, 833.333, 833.333)});
    EXPECT_NEAR(e.A.toD(), 900.0, 1e-9);
    EXPECT_NEAR(e.ey.toD(), -5.0, 1e-9);
    EXPECT_NEAR(e.Ix.toD(), 607500.0, 0.01);
    EXPECT_NEAR(e.Wx(50.0).toD(), 607500.0 / 55.0, 0.01);
    EXPECT_NEAR(e.Wx(-50.0).toD(), 607500.0 / 45.0, 0.01);
    EXPECT_NEAR(e.WxPair(50.0).toD(), 607500.0 / 55.0, 0.01);
    EXPECT_NEAR(e.WxPair(-50.0).toD(), -607500.0 / 55.0, 0.01);
    // Nothing removed: the gross moduli.
    const CEffSection g = OwnCentroid(1000.0, 833333.333, 1.0e4, {StripAt(0.0, 3.0, -1.0, 0.0, 0.0)});
    EXPECT_DOUBLE_EQ(g.Wx(50.0).toD(), 833333.333 / 50.0);
    EXPECT_DOUBLE_EQ(g.WyPair(-20.0).toD(), -1.0e4 / 20.0);
}

// Two channels with a gap: each limb takes Mx/2 on its own effective
// section, and the whole keeps the limbs' top and bottom moduli apart. A
// moment that compresses the lower flanges moves each limb's centroid up,
// so the compressed bottom has the smaller modulus (it took the top's).
TEST(EffSecOwnCentroid, DoubleChannelKeepsTopAndBottomApart)
{
    CSecCC cc;
    CSecBase* limb = codetest::ColdDoubleChannel(cc, 40.0);
    ASSERT_NE(limb, nullptr);
    const double Mx = -2.0 * 0.9 * 205.0 * limb->Get(SEC_WX).toD();
    const OwnEff one = OwnEffOf(limb, 0.0, Mx / 2, 0.0);
    const OwnEff both = OwnEffOf(&cc, 0.0, Mx, 0.0);
    ASSERT_TRUE(one.ok);
    ASSERT_TRUE(both.ok);
    EXPECT_LT(one.W2x, one.W1x);
    EXPECT_NEAR(both.W1x, 2 * one.W1x, 1e-6 * one.W1x);
    EXPECT_NEAR(both.W2x, 2 * one.W2x, 1e-6 * one.W2x);
}
