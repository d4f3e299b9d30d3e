#include <cmath>

#include <gtest/gtest.h>

#include "Code50018.h"
#include "CodeTestSupport.h"
#include "EffSec.h"
#include "SecC.h"
#include "SecComBoxC.h"

using codetest::FakeSec;
using codetest::Has;
using codetest::LippedChannel;
using codetest::Steel;
using codetest::TextBook;

namespace {

struct Eff {
    bool ok = false;
    double A = 0, W1x = 0, W2x = 0, W1y = 0, W2y = 0;
    std::string book;
};

Eff EffOf(CCode50018& c, CSecBase* s, double N, double Mx, double My, double l0 = 0.0)
{
    Eff e;
    c.SetSec(s, l0, l0);
    CReal A = -1, w1 = -1, w2 = -1, w3 = -1, w4 = -1;
    e.book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        e.ok = c.GetEffSec(N, Mx, My, A, w1, w2, w3, w4);
        c.SetOutput(nullptr);
    });
    e.A = A.toD();
    e.W1x = w1.toD();
    e.W2x = w2.toD();
    e.W1y = w3.toD();
    e.W2y = w4.toD();
    return e;
}

} // namespace

TEST(EffSecC, NoStressKeepsTheGrossSection)
{
    FakeSec s = LippedChannel();
    CCode50018 c;
    const Eff e = EffOf(c, &s, 0, 0, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.A, 1065.3);
    EXPECT_DOUBLE_EQ(e.W1x, 6.315e6 / 100);
    EXPECT_DOUBLE_EQ(e.W2x, 6.315e6 / 100);
    EXPECT_DOUBLE_EQ(e.W1y, 30760);
    EXPECT_DOUBLE_EQ(e.W2y, 13350);
    EXPECT_TRUE(Has(e.book, "构件承受轴压")) << e.book;
    EXPECT_TRUE(Has(e.book, "全部受拉，全部板件有效。")) << e.book;
}

// Uniform compression with φ = 1 (no length): every element works at
// 205 N/mm²; the web loses 65.86 mm and each lipped flange 22.71 mm. Each
// lip, unstiffened (GB 50018-2002 5.6.2) with k 0.425 next to its flange's
// 0.975: ξ = 70/20·√(0.425/0.975) = 2.3108, k1 0.29195, ρ 0.35225, b/t 8
// above 18ρ = 6.34: be = (√(21.8·0.35225/8) − 0.1)·20 = 17.595, so 2.405
// go at its free end, centred 18.797 from the outer face.
TEST(EffSecC, UniformCompressionRemovesTheOracleStrips)
{
    FakeSec s = LippedChannel();
    CCode50018 c;
    const Eff e = EffOf(c, &s, 1e5, 0, 0);
    ASSERT_TRUE(e.ok);
    const double dl = 2.4053;
    EXPECT_NEAR(e.A, 1065.3 - (65.864 + 2 * 22.706 + 2 * dl) * 2.5, 0.05);
    // The web strip sits at mid-height on the x axis; the flange strips at
    // their own centres, the flanges' mid-thickness, the lip strips at
    // their own centres.
    const double dw = 65.864, df = 22.706, y = 200 - 100 - 2.5 / 2, yl = 100 - 18.797;
    const double Iex = 6.315e6 - 2 * (df * 2.5 * 2.5 * 2.5 / 12 + df * 2.5 * y * y) - dw * dw * dw * 2.5 / 12 -
                       2 * (2.5 * dl * dl * dl / 12 + dl * 2.5 * yl * yl);
    EXPECT_NEAR(e.W1x, Iex / 100, 0.002 * Iex / 100);
    EXPECT_TRUE(Has(e.book, "上翼缘σ1=1×205=205N/mm^2")) << e.book;
    EXPECT_TRUE(Has(e.book, "毛截面应力计算\n\tσ1=100/10.653×10+(0)/63.15×1000+(0)/30.76×1000=")) << e.book;
}

// A gross stress above f still gives the effective section (GB 50018-2002
// 5.6.7): in pure tension every element keeps its width.
TEST(EffSecC, GrossStressAboveTheStrengthStillGivesTheEffectiveSection)
{
    FakeSec s = LippedChannel();
    CCode50018 c;
    const Eff e = EffOf(c, &s, -3e5, 0, 0); // tension 281.6 > 205
    EXPECT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.A, 1065.3);
    EXPECT_NEAR(c.GetMaxStress().toD(), 3e5 / 1065.3, 1e-9);
    EXPECT_TRUE(Has(e.book, "，毛截面应力已超过截面的设计强度，仍按毛截面应力计算有效截面")) << e.book;
    EXPECT_FALSE(Has(e.book, "无需继续计算")) << e.book;
}

// Tension with bending whose most compressed fibre carries no compression:
// no element is scaled and nothing is divided by zero.
TEST(EffSecC, TensionWithBendingWithoutCompression)
{
    FakeSec s = LippedChannel();
    CCode50018 c;
    const double N = -1e4, Mx = 1e4 / 1065.3 * 63150; // top fibre exactly 0
    const Eff e = EffOf(c, &s, N, Mx, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.A, 1065.3);
    EXPECT_TRUE(Has(e.book, "构件承受拉弯")) << e.book;
    EXPECT_FALSE(Has(e.book, "inf")) << e.book;
    EXPECT_FALSE(Has(e.book, "nan")) << e.book;
    EXPECT_FALSE(Has(e.book, "系数为")) << e.book;
}

TEST(EffSecC, BendingTakesTheGreaterEdgeStressAndScalesWithAxialForce)
{
    FakeSec s = LippedChannel();
    CCode50018 c;
    // Pure bending about x: the lower flange is in tension and keeps its
    // width; the web (ψ = −1) and the upper flange lose some.
    Eff e = EffOf(c, &s, 0, 1.2e7, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(Has(e.book, "构件受弯")) << e.book;
    EXPECT_TRUE(Has(e.book, "压应力分布不均匀系数：ψ=σmin/σmax=-190.024/190.024=-1")) << e.book;
    EXPECT_LT(e.W1x, 6.315e6 / 100);
    // Compression with bending: the most compressed fibre is scaled to f.
    e = EffOf(c, &s, 2e4, 5e6, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(Has(e.book, "截面上最大压应力为97.9506N/mm^2")) << e.book;
    EXPECT_TRUE(Has(e.book, "系数为205/97.9506=")) << e.book;
    EXPECT_TRUE(Has(e.book, "=205N/mm^2\n\t下翼缘σ1=")) << e.book;
}

TEST(EffSecZ, FullyEffectiveGivesTheGrossPrincipalModuli)
{
    FakeSec z("Sec.Base.Z",
              {{SEC_H, 160},
               {SEC_TW, 2.5},
               {SEC_B1, 60},
               {SEC_B2, 60},
               {SEC_TF1, 2.5},
               {SEC_TF2, 2.5},
               {SEC_C, 20},
               {SEC_A, 765},
               {SEC_IU, 2.1e5},
               {SEC_IV, 3.2e6},
               {SEC_WU1, -1.0e4},
               {SEC_WU2, 6.2e3},
               {SEC_WV1, 4.4e4},
               {SEC_WV2, 3.6e4},
               {SEC_TAN, 0.42},
               {SEC_IXR, 60},
               {SEC_IYR, 20}},
              2.5, SEC_MACHINE_COLD);
    z.SetMat(Steel());
    CCode50018 c;
    Eff e = EffOf(c, &z, 0, 0, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.A, 765);
    EXPECT_DOUBLE_EQ(e.W1x, 4.4e4);
    EXPECT_DOUBLE_EQ(e.W2x, 3.6e4);
    EXPECT_DOUBLE_EQ(e.W1y, -1.0e4);
    EXPECT_DOUBLE_EQ(e.W2y, 6.2e3);
    // Bending about v: the gross corner lines take Wv1 at 1 and 3, Wv2 at 2
    // and 4; the lower flange keeps its width.
    e = EffOf(c, &z, 0, 6e6, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(Has(e.book, "σ2=6/36×1000-(0)/6.2×1000=")) << e.book;
    EXPECT_TRUE(Has(e.book, "σ3=-(6)/44×1000-(0)/(-10)×1000=")) << e.book;
    EXPECT_LT(e.W1x, 4.4e4);
    EXPECT_GT(e.W1x, 0.8 * 4.4e4);
}

// The 500-slice sum of a flange strip against the closed form ∫ t·q² ds.
TEST(EffSecZ, SliceSumApproachesTheIntegral)
{
    const double t = 2.5, d = 20, q0 = 80, slope = 0.4; // q = q0 + slope·s over s in [0, d]
    const CReal sum = SliceSum(t * d / 500, q0, q0 + slope * d, [](const CReal& q) { return q; });
    const double exact = t / slope * (std::pow(q0 + slope * d, 3) - std::pow(q0, 3)) / 3;
    EXPECT_NEAR(sum.toD(), exact, 0.002 * exact);
    // No extent: nothing summed.
    EXPECT_EQ(SliceSum(1, 5, 5, [](const CReal& q) { return q; }).toD(), 0.0);
}

TEST(EffSecI, GrossAndBending)
{
    FakeSec s("Sec.Base.I",
              {{SEC_H, 200},
               {SEC_TW, 3},
               {SEC_B1, 100},
               {SEC_B2, 100},
               {SEC_TF1, 3},
               {SEC_TF2, 3},
               {SEC_CX, 50},
               {SEC_CY, 100},
               {SEC_A, 1182},
               {SEC_IX, 7.8e6},
               {SEC_IY, 5.0e5},
               {SEC_WX, 7.8e4},
               {SEC_WY, 1.0e4},
               {SEC_IXR, 81},
               {SEC_IYR, 20.6}},
              3, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    CCode50018 c;
    Eff e = EffOf(c, &s, 0, 0, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.A, 1182);
    EXPECT_DOUBLE_EQ(e.W1x, 7.8e4);
    EXPECT_DOUBLE_EQ(e.W1y, 1.0e4);
    e = EffOf(c, &s, 0, 1.5e7, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(Has(e.book, "计算腹板板件受压稳定系数k")) << e.book;
    // The lower outstands and the lower half of the web are in tension.
    EXPECT_LE(e.A, 1182);
    EXPECT_TRUE(Has(e.book, "计算下翼缘右边板件有效宽度\n\t全部受拉，全部板件有效。")) << e.book;
    EXPECT_TRUE(Has(e.book, "σ6=-(15)/78×1000=")) << e.book;
}

TEST(EffSecBox, GrossAndBending)
{
    FakeSec s("Sec.Base.Box",
              {{SEC_H, 200},
               {SEC_TW, 2},
               {SEC_B1, 200},
               {SEC_B2, 200},
               {SEC_TF1, 2},
               {SEC_TF2, 2},
               {SEC_CX, 100},
               {SEC_CY, 100},
               {SEC_A, 1584},
               {SEC_IX, 1.04e7},
               {SEC_IY, 1.04e7},
               {SEC_WX, 1.04e5},
               {SEC_WY, 1.04e5},
               {SEC_IXR, 81},
               {SEC_IYR, 81}},
              2, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    CCode50018 c;
    Eff e = EffOf(c, &s, 0, 0, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.W1x, 1.04e5);
    EXPECT_DOUBLE_EQ(e.W2y, 1.04e5);
    // Pure bending about x: the upper flange (b/t 100) loses width, the
    // lower one none; Ae = A − d·t of the upper flange and web strips only.
    e = EffOf(c, &s, 0, 2e7, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_LT(e.A, 1584);
    EXPECT_LT(e.W1x, 1.04e5);
    EXPECT_TRUE(Has(e.book, "计算下翼缘板件有效宽度\n\t全部受拉，全部板件有效。")) << e.book;
}

TEST(EffSecU, GrossAndBending)
{
    FakeSec s("Sec.Base.U",
              {{SEC_H, 100},
               {SEC_TW, 2},
               {SEC_B1, 30},
               {SEC_B2, 50},
               {SEC_ALPHA, 0.2},
               {SEC_CY, 45},
               {SEC_A, 780},
               {SEC_IX, 1.2e6},
               {SEC_IY, 2.6e6},
               {SEC_WX, 2.67e4},
               {SEC_WXMAX, 2.18e4},
               {SEC_WY, 2.3e4},
               {SEC_IXR, 39},
               {SEC_IYR, 57}},
              2, SEC_MACHINE_COLD);
    s.SetMat(Steel());
    CCode50018 c;
    Eff e = EffOf(c, &s, 0, 0, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.A, 780);
    EXPECT_DOUBLE_EQ(e.W1x, 2.18e4);
    EXPECT_DOUBLE_EQ(e.W2x, 2.67e4);
    EXPECT_DOUBLE_EQ(e.W1y, 2.3e4);
    // Top in compression: the lower flange keeps its width; every removed
    // strip lessens the moduli, none raises them.
    e = EffOf(c, &s, 0, 3.5e6, 0);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(Has(e.book, "计算下翼缘板件有效宽度\n\t全部受拉，全部板件有效。")) << e.book;
    EXPECT_LE(e.W1x, 2.18e4);
    EXPECT_LE(e.W1y, 2.3e4);
    EXPECT_TRUE(Has(e.book, "（右腹板上边）\n\tσ5=")) << e.book;
}

TEST(EffSecCC, ClosedBoxAndSeparateLimbs)
{
    CSecCC cc;
    CSecBase* limb = codetest::ColdDoubleChannel(cc, 40.0);
    ASSERT_NE(limb, nullptr);
    CCode50018 c;
    Eff e = EffOf(c, &cc, 0, 0, 0);
    ASSERT_TRUE(e.ok) << e.book;
    const double A = limb->Get(SEC_A).toD(), Cx = limb->Get(SEC_CX).toD(), B1 = limb->Get(SEC_B1).toD();
    const double dist = 2 * B1 + 40 - 2 * Cx;
    EXPECT_NEAR(e.A, 2 * A, 1e-9);
    EXPECT_NEAR(e.W1x, 2 * limb->Get(SEC_IX).toD() / limb->Get(SEC_CY).toD(), 1e-6);
    EXPECT_NEAR(e.W1y, 2 * (limb->Get(SEC_WYMAX).toD() * Cx + A * dist * dist / 4) / (B1 + 20), 1e-6);
    EXPECT_TRUE(Has(e.book, "单肢受力")) << e.book;
    EXPECT_FALSE(Has(e.book, "N=")) << e.book;
    // Limb 1 over its strength still has its effective section (GB 50018-2002
    // 5.6.7), and the tab text is one tab again.
    std::string after;
    {
        c.SetSec(&cc, 0, 0);
        CReal a, w1, w2, w3, w4;
        after = TextBook([&](COutput& o) {
            c.SetOutput(&o);
            EXPECT_TRUE(c.GetEffSec(1e7, 0, 0, a, w1, w2, w3, w4));
            o << tab << "X";
            c.SetOutput(nullptr);
        });
    }
    EXPECT_TRUE(Has(after, "\n\tX")) << after;
    EXPECT_FALSE(Has(after, "\t\tX")) << after;
    // No gap: the closed box of the combined section.
    ASSERT_NE(codetest::ColdDoubleChannel(cc, 0.0), nullptr);
    e = EffOf(c, &cc, 0, 0, 0);
    ASSERT_TRUE(e.ok) << e.book;
    EXPECT_FALSE(Has(e.book, "单肢受力")) << e.book;
    EXPECT_NEAR(e.A, cc.Get(SEC_A).toD(), 1e-9);
    EXPECT_NEAR(e.W1x, cc.Get(SEC_IX).toD() / cc.Get(SEC_CY).toD(), 1e-6);
}
