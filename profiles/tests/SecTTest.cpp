#include "SecT.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SecHelpers.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

struct TDims {
    double H, B, Tw, Tf, Rw, Rf, S, b1;
};

CSecT MakeT(const TDims& t)
{
    CSecData d;
    d[SEC_H] = t.H;
    d[SEC_B] = t.B;
    d[SEC_TW] = t.Tw;
    d[SEC_TF] = t.Tf;
    d[SEC_RW] = t.Rw;
    d[SEC_RF] = t.Rf;
    d[SEC_S] = t.S;
    d[SEC_b1] = t.b1;
    CSecT s;
    s.SetDefine();
    s.SetAdvanceData(d);
    return s;
}

const TDims kTExample = {75, 75, 5, 7, 8, 1, 0.05, 30};

} // namespace

TEST(SecT, DefaultSection)
{
    CSecT t;
    CString msg;
    EXPECT_TRUE(t.CheckData(msg));
    EXPECT_TRUE(t.IsBasicData());
    EXPECT_EQ(t.GetDesc(), CString("T-75*75*5*7"));
    EXPECT_EQ(t.GetDefaultDesc(), CString("T形"));
    EXPECT_DOUBLE_EQ(t.GetMaxT().toD(), 7.0);
    EXPECT_EQ(t.GetHo().toD(), 0.0);
    EXPECT_NEAR(t.Get(SEC_AX).toD(), 437.5, 1e-9);
    EXPECT_NEAR(t.Get(SEC_AY).toD(), 375.0, 1e-9);
    // Stem 2702.084, flange 8322.895, junction 3651.853.
    EXPECT_NEAR(t.Get(SEC_IT).toD(), 14676.832, 2e-3);
    EXPECT_NEAR(t.Get(SEC_CY).toD(), 57.1, 1e-9);
    EXPECT_NEAR(t.Get(SEC_A).toD(), 892.0, 1e-9);
    EXPECT_EQ(t.Get(SEC_IW).toD(), 0.0);
    CSecT cold;
    cold.SetMachineType(SEC_MACHINE_COLD);
    EXPECT_NEAR(cold.Get(SEC_IT).toD(), 11554.167, 1e-3);
    // The flange answers as a top flange.
    EXPECT_EQ(t.Get(SEC_B1).toD(), 75.0);
    EXPECT_EQ(t.Get(SEC_TF1).toD(), 7.0);
}

TEST(SecT, OutlineExample)
{
    CSecT t = MakeT(kTExample);
    auto o = sectest::SecOutlines(t);
    ASSERT_EQ(o.size(), 1u);
    const std::vector<CPt2D> v = sectest::Vertices(*o[0]);
    const double expected[][2] = {{27.5, 0},         {32.5, 0},       {32.5, 59.3275},    {40.1005, 67.3175},
                                  {74.0499, 69.015}, {75, 70.0137},   {75, 75},           {0, 75},
                                  {0, 69.6387},      {0.9501, 68.64}, {19.8995, 67.6925}, {27.5, 59.7025}};
    ASSERT_GE(v.size(), 12u);
    for (size_t k = 0; k < 12; ++k) {
        EXPECT_NEAR(v[k].x.toD(), expected[k][0], 1e-3) << "vertex " << k;
        EXPECT_NEAR(v[k].y.toD(), expected[k][1], 1e-3) << "vertex " << k;
    }

    // Without fillets the sloped inner face starts at the stem face.
    CSecT flat = MakeT({75, 75, 5, 7, 0, 1, 0.05, 30});
    auto f = sectest::SecOutlines(flat);
    ASSERT_EQ(f.size(), 1u);
    const std::vector<CPt2D> w = sectest::Vertices(*f[0]);
    ASSERT_GE(w.size(), 3u);
    EXPECT_NEAR(w[2].x.toD(), 32.5, 1e-9);
    EXPECT_NEAR(w[2].y.toD(), 66.9375, 1e-9);
}

TEST(SecT, DataChecks)
{
    struct Case {
        TDims d;
        const char* msg;
    } cases[] = {
        {{0, 75, 5, 7, 8, 1, 0.05, 30}, "截面高度必须大于零"},
        {{10001, 75, 5, 7, 8, 1, 0.05, 30}, "截面高度太大了"},
        {{75, 75, 0, 7, 8, 1, 0.05, 30}, "截面腹板厚度必须大于零"},
        {{75, 0, 5, 7, 8, 1, 0.05, 30}, "截面翼缘宽度必须大于零"},
        {{75, 75, 5, 0, 8, 1, 0.05, 30}, "截面翼缘厚度必须大于零"},
        {{75, 75, 5, 7, 8, -1, 0.05, 30}, "截面翼缘收边圆弧半径不能小于零"},
        {{75, 75, 5, 7, -8, 1, 0.05, 30}, "截面翼缘与腹板交接圆弧半径不能小于零"},
        {{75, 75, 5, 7, 8, 1, -0.05, 30}, "截面翼缘坡度不能小于零"},
        {{75, 5, 5, 7, 8, 1, 0.05, 30}, "截面翼缘宽度必须大于腹板厚度"},
        {{7, 75, 5, 7, 8, 1, 0.05, 30}, "截面高度必须大于翼缘厚度"},
        {{75, 75, 5, 7, 8, 1, 0.05, 0}, "截面翼缘边距必须大于零"},
        {{75, 75, 5, 7, 8, 1, 0.4, 30}, "截面翼缘坡度斜率太大"},
        {{75, 75, 5, 7, 8, 1, 0, 10}, "截面翼缘边距太小或截面圆弧半径太大"},
        {{75, 75, 5, 7, 8, 1, 0, 65}, "截面翼缘边距太大或截面圆弧半径太大"},
        {{12, 75, 5, 7, 8, 1, 0.05, 30}, "截面高度太小或截面腹板与翼缘交接圆弧半径太大"},
        {{20, 75, 5, 7, 8, 1, 0.05, 30}, nullptr},
        {kTExample, nullptr},
    };
    for (const Case& c : cases) {
        CSecT t = MakeT(c.d);
        EXPECT_TRUE(sectest::CheckGives(t, c.msg));
    }
}

TEST(SecT, PlatesAgainstTheParallelAxisTheorem)
{
    const double H = 200, B = 150, Tw = 8, Tf = 12;
    CSecT t = MakeT({H, B, Tw, Tf, 0, 0, 0, B / 2});
    const double af = B * Tf, hw = H - Tf, aw = hw * Tw, A = af + aw;
    const double yf = H - Tf / 2, yw = hw / 2;
    const double cy = (af * yf + aw * yw) / A;
    const double Ix =
        B * std::pow(Tf, 3) / 12 + af * std::pow(yf - cy, 2) + Tw * std::pow(hw, 3) / 12 + aw * std::pow(yw - cy, 2);
    const double Iy = Tf * std::pow(B, 3) / 12 + hw * std::pow(Tw, 3) / 12;
    // Below the axis the stem alone (the axis lies in the stem here).
    ASSERT_LT(cy, hw);
    const double Sx = Tw * cy * cy / 2;
    EXPECT_NEAR(t.Get(SEC_A).toD(), A, 1e-9 * A);
    EXPECT_NEAR(t.Get(SEC_CY).toD(), cy, 1e-9 * H);
    EXPECT_NEAR(t.Get(SEC_IX).toD(), Ix, 1e-9 * Ix);
    EXPECT_NEAR(t.Get(SEC_IY).toD(), Iy, 1e-9 * Iy);
    EXPECT_NEAR(t.Get(SEC_WX).toD(), Ix / cy, 1e-9 * Ix);
    EXPECT_NEAR(t.Get(SEC_WXMAX).toD(), Ix / (H - cy), 1e-9 * Ix);
    EXPECT_NEAR(t.Get(SEC_SX).toD(), Sx, 1e-9 * Sx);
}

TEST(SecT, WidthDimensions)
{
    // A centred stem gets one width dimension, an offset one two; with the
    // flange thickness, the stem thickness and the height.
    CSecT centred = MakeT({75, 75, 5, 7, 8, 0, 0, 37.55});
    EXPECT_EQ(sectest::CountOn(centred, "Dim", "GEle.Dim"), 4);
    CSecT offset = MakeT({75, 75, 5, 7, 8, 0, 0, 30});
    EXPECT_EQ(sectest::CountOn(offset, "Dim", "GEle.Dim"), 5);
}

TEST(SecT, RoundTripsThroughAStream)
{
    CSecT t = MakeT(kTExample);
    CSecT back;
    qdtest::SaveAndLoad([&](CStream& s) { t.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == t);
    EXPECT_NEAR(back.Get(SEC_IX).toD(), t.Get(SEC_IX).toD(), 1e-6);
}
