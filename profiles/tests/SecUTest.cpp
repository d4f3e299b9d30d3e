#include "SecU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

struct UDims {
    double H, B, B1, B2, Tw, Rf, Rw;
};

CSecU MakeU(const UDims& u, int machine = SEC_MACHINE_COLD)
{
    CSecData d;
    d[SEC_H] = u.H;
    d[SEC_B] = u.B;
    d[SEC_B1] = u.B1;
    d[SEC_B2] = u.B2;
    d[SEC_TW] = u.Tw;
    d[SEC_RF] = u.Rf;
    d[SEC_RW] = u.Rw;
    CSecU s;
    s.SetAdvanceData(d);
    s.SetMachineType(machine);
    return s;
}

const UDims kUDefault = {59.5, 150, 30, 9, 2.5, 8, 15};

} // namespace

TEST(SecU, DefaultSection)
{
    CSecU u;
    CString msg;
    EXPECT_TRUE(u.CheckData(msg));
    EXPECT_FALSE(u.IsBasicData());
    EXPECT_TRUE(u.GetIsDefine());
    EXPECT_EQ(u.GetMachineType(), SEC_MACHINE_COLD);
    EXPECT_EQ(u.GetDesc(), CString("U 59.50*150(30-9)*2.50"));
    EXPECT_EQ(u.GetDefaultDesc(), CString("U形"));
    EXPECT_NEAR(u.Get(SEC_ALPHA).toD(), 0.330914, 1e-6);
    EXPECT_EQ(u.Get(SEC_D).toD(), 0.0);
    EXPECT_NEAR(u.Get(SEC_AX).toD(), 81.25, 1e-9);
    EXPECT_NEAR(u.Get(SEC_AY).toD(), 272.5, 1e-9);
    EXPECT_NEAR(MakeU(kUDefault, SEC_MACHINE_WELD).Get(SEC_AY).toD(), 297.5, 1e-9);

    CSecU o;
    auto outlines = sectest::SecOutlines(o);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*outlines[0]), 8);
    // The bottom plate's underside: from x = 66 to 84 (before the move to
    // the centroid, so look at the extent of the drawing instead).
    EXPECT_NEAR(o.Get(SEC_CX).toD(), 75.0, 1e-9);
    EXPECT_DOUBLE_EQ(o.GetRt2D().Width().toD(), 150.0);
}

// The torsion constant is that of the thin-walled open section, Σ b·t³/3
// along the walls' centre lines as drawn: the default (u = 0.330914, t =
// 2.5·tan(45° - u/2) = 1.7989 between the faces' bend starts) has flanges
// B1 - t/2 = 29.10 and a bottom plate 2·B2 - t = 16.20 flat, webs of 44.464
// between the drawn ends of their bends, and four arcs turning π/2 - u at
// radii 8 and 15: 220.39 mm, It = 1147.9 mm⁴ (the plates' sum with the
// webs taken upright, 947.9, and a ninth of the flanges before that, 692.7).
TEST(SecU, TorsionConstantIsTheThinWalledSum)
{
    CSecU u;
    const double H = 59.5, B = 150, B1 = 30, B2 = 9, Tw = 2.5, Rf = 8, Rw = 15, a = 0.330914;
    const double t = Tw * std::tan(M_PI / 4 - a / 2), xb = B / 2 - B2;
    const double web = std::hypot(xb - Rw * std::cos(a) - (B1 - t + Rf * std::cos(a)),
                                  Tw - H + Rw - Rw * std::sin(a) - (Rf * std::sin(a) - Rf));
    const double length = 2 * (B1 - t / 2) + (2 * B2 - t) + 2 * web + 2 * (M_PI / 2 - a) * (Rf + Rw);
    EXPECT_NEAR(length, 220.39, 0.01);
    EXPECT_NEAR(u.Get(SEC_IT).toD(), length * Tw * Tw * Tw / 3, 5e-4 * 1147.9);
}

// Every property keeps its power of length: doubling all dimensions
// multiplies It and the warping moduli by 16 and Iw by 64 (the second
// warping modulus was a length to the fifth power before).
TEST(SecU, PropertiesScaleWithTheirPowersOfLength)
{
    CSecU a = MakeU(kUDefault);
    CSecU b = MakeU({2 * 59.5, 300, 60, 18, 5, 16, 30});
    EXPECT_NEAR(b.Get(SEC_A).toD() / a.Get(SEC_A).toD(), 4.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_IT).toD() / a.Get(SEC_IT).toD(), 16.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_E0).toD() / a.Get(SEC_E0).toD(), 2.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_IW).toD() / a.Get(SEC_IW).toD(), 64.0, 1e-6);
    EXPECT_NEAR(b.Get(SEC_WW1).toD() / a.Get(SEC_WW1).toD(), 16.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_WW2).toD() / a.Get(SEC_WW2).toD(), 16.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_SX).toD() / a.Get(SEC_SX).toD(), 8.0, 1e-6);
}

TEST(SecU, BasicDataAndFirstMoments)
{
    CSecU u;
    CSecData basic;
    basic[SEC_H] = 59.5;
    basic[SEC_B] = 150;
    basic[SEC_B1] = 30;
    basic[SEC_B2] = 9;
    basic[SEC_TW] = 2.5;
    u.SetBasicData(basic);
    EXPECT_TRUE(u.IsBasicData());
    EXPECT_EQ(u.GetData().Value(SEC_RW).toD(), 0.0);
    EXPECT_TRUE(u.GetData().Has(SEC_RF));
    EXPECT_NEAR(u.Get(SEC_ALPHA).toD(), 0.563316, 1e-6);
    auto o = sectest::SecOutlines(u);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*o[0]), 0);
    // The halves about the centroidal axes have first moments of their own.
    EXPECT_GT(u.Get(SEC_SX).toD(), 0.0);
    EXPECT_GT(u.Get(SEC_SY).toD(), 0.0);
    EXPECT_NEAR(u.Get(SEC_CX).toD(), 75.0, 1e-9);
}

TEST(SecU, DataChecks)
{
    struct Case {
        UDims d;
        const char* msg;
    } cases[] = {
        {{0, 150, 30, 9, 2.5, 8, 15}, "截面高度必须大于零"},
        {{20000, 150, 30, 9, 2.5, 8, 15}, "截面高度太大了"},
        {{59.5, 150, 30, 9, 0, 8, 15}, "截面厚度必须大于零"},
        {{59.5, 150, 0, 9, 2.5, 8, 15}, "截面上翼缘宽度必须大于零"},
        {{59.5, 150, 10001, 9, 2.5, 8, 15}, "截面上翼缘宽度太大了"},
        {{59.5, 150, 30, 0, 2.5, 8, 15}, "截面下翼缘宽度必须大于零"},
        {{59.5, 150, 30, 10001, 2.5, 8, 15}, "截面下翼缘宽度太大了"},
        {{59.5, 150, 30, 9, 2.5, -1, 15}, "截面翼缘收边圆弧半径不能小于零"},
        {{59.5, 150, 30, 9, 2.5, 8, -1}, "截面翼缘与腹板交接圆弧半径不能小于零"},
        {{2.5, 150, 30, 9, 2.5, 8, 15}, "截面高度必须大于截面厚度"},
        {{59.5, 150, 2.5, 9, 2.5, 8, 15}, "截面上翼缘宽度必须大于截面厚度"},
        {{59.5, 78, 30, 9, 2.5, 8, 15}, "下翼缘外凸时,不能考虑截面收边圆弧,请切换到简单数据操作"},
        {{59.5, 78, 30, 9, 2.5, 0, 0}, nullptr},
        // Bends too large for a straight web between them.
        {{59.5, 150, 30, 9, 2.5, 8, 60}, "截面交接圆弧半径太大,腹板无法与圆弧相切"},
        {{59.5, 150, 30, 9, 2.5, 0, 60}, "截面交接圆弧半径太大,腹板无法与圆弧相切"},
        {{59.5, 150, 30, 9, 2.5, 60, 0}, "截面交接圆弧半径太大,腹板无法与圆弧相切"},
        {kUDefault, nullptr},
    };
    for (const Case& c : cases) {
        CSecU s = MakeU(c.d);
        EXPECT_TRUE(sectest::CheckGives(s, c.msg));
        if (c.msg) {
            EXPECT_EQ(s.Get(SEC_A).toD(), 0.0);
            EXPECT_TRUE(std::isfinite(s.Get(SEC_ALPHA).toD()));
        }
    }
}

TEST(SecU, DrawingAndStream)
{
    CSecU u;
    // The width chain (4), the overall width, the depth and half the bottom;
    // the thickness is led off like the bends.
    EXPECT_EQ(sectest::CountOn(u, "Dim", "GEle.Dim", true), 7);
    CSecU w;
    EXPECT_EQ(sectest::CountOn(w, "Dim", "GEle.Dim", false), 0);
    u.Get(SEC_A);
    CSecU back;
    qdtest::SaveAndLoad([&](CStream& s) { u.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == u);
    EXPECT_NEAR(back.Get(SEC_IW).toD(), u.Get(SEC_IW).toD(), 1e-3);
}

TEST(SecU, DefaultOutlineBottomPlate)
{
    CSecU u;
    auto o = sectest::SecOutlines(u);
    ASSERT_EQ(o.size(), 1u);
    std::vector<double> xs;
    for (const CPt2D& p : sectest::Vertices(*o[0]))
        if (std::fabs(p.y.toD() - (2.5 - 59.5)) < 1e-9)
            xs.push_back(p.x.toD());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(std::min(xs[0], xs[1]), 66.0, 1e-9);
    EXPECT_NEAR(std::max(xs[0], xs[1]), 84.0, 1e-9);
}

// A trough whose webs stand upright on their centre lines (the bottom plate
// chosen so), worked by hand on the walls' centre lines, its bends sharp:
// bottom plate 2a wide, webs h high, flanges f wide, the shear centre e
// below the bottom plate where ∫ω·x dA = 0 about it:
// e = h·(a²h/2 + a²f - f³/3) / (a³/3 + a²h + a²f + a·f² + f³/3), the
// centroid (h² + 2fh) / (2(a + h + f)) above the plate, and Iw = 2t·(e²a³/3
// + a²((h - e)³ + e³)/3 + ω2²f - ω2(h + e)f² + (h + e)²f³/3), ω2 = a(h - e)
// at the web's top; It = 2(a + h + f)·t³/3. The old forms, a channel's with
// the bottom plate for a flange, gave e0 45 % below and Iw twice this.
TEST(SecU, ShearCentreAndWarpingOnTheWallsCentreLines)
{
    const double H = 120, B = 160, B1 = 25, Tw = 2;
    double t = Tw;
    for (int k = 0; k < 50; ++k)
        t = Tw * std::tan(M_PI / 4 - std::atan2(-t, H - Tw) / 2);
    const double B2 = B / 2 - B1 + t;
    CSecU u = MakeU({H, B, B1, B2, Tw, 0, 0});
    const double a = B / 2 - (B1 - t / 2), f = B1 - t / 2, h = H - Tw;
    const double e = h * (a * a * h / 2 + a * a * f - f * f * f / 3) /
                     (a * a * a / 3 + a * a * h + a * a * f + a * f * f + f * f * f / 3);
    const double yc = (h * h + 2 * f * h) / (2 * (a + h + f));
    const double w2 = a * (h - e);
    const double iw = 2 * Tw *
                      (e * e * a * a * a / 3 + a * a * (std::pow(h - e, 3) + e * e * e) / 3 + w2 * w2 * f -
                       w2 * (h + e) * f * f + (h + e) * (h + e) * f * f * f / 3);
    EXPECT_NEAR(u.Get(SEC_E0).toD(), yc + e, 1e-6 * (yc + e));
    EXPECT_NEAR(u.Get(SEC_IW).toD(), iw, 1e-6 * iw);
    EXPECT_NEAR(u.Get(SEC_IT).toD(), 2 * (a + h + f) * Tw * Tw * Tw / 3, 1e-9);
    EXPECT_NEAR(u.Get(SEC_WW1).toD(), iw / (e * a), 1e-6 * iw / (e * a));
    EXPECT_NEAR(u.Get(SEC_WW2).toD(), iw / w2, 1e-6 * iw / w2);
}
