#include "SecBox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SecOutline.h"
#include "SecPlates.h"
#include "SecTestSupport.h"

namespace {

struct BoxDims {
    double H, B0, Tw, Tf1, Tf2, Rwo, Rwi, b1, b2;
};

CSecBox MakeBox(const BoxDims& b)
{
    CSecData d;
    d[SEC_H] = b.H;
    d[SEC_B] = b.B0;
    d[SEC_TW] = b.Tw;
    d[SEC_TF] = b.Tf1;
    d[SEC_B0] = b.B0;
    d[SEC_TF1] = b.Tf1;
    d[SEC_TF2] = b.Tf2;
    d[SEC_RWO] = b.Rwo;
    d[SEC_RWI] = b.Rwi;
    d[SEC_b1] = b.b1;
    d[SEC_b2] = b.b2;
    CSecBox box;
    box.SetAdvanceData(d);
    return box;
}

} // namespace

TEST(SecBox, DefaultSection)
{
    CSecBox b;
    CString msg;
    EXPECT_TRUE(b.CheckData(msg));
    EXPECT_TRUE(b.IsBasicData());
    EXPECT_TRUE(b.GetIsDefine());
    EXPECT_EQ(b.GetMachineType(), SEC_MACHINE_WELD);
    EXPECT_EQ(b.GetDesc(), CString("BOX-400*200*10"));
    EXPECT_EQ(b.GetData().Size(), 11u);
    EXPECT_NEAR(b.Get(SEC_A).toD(), 200.0 * 400 - 180.0 * 380, 1e-6);
    EXPECT_NEAR(b.Get(SEC_AX).toD(), 4000.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_AY).toD(), 8000.0, 1e-9);
    EXPECT_NEAR(b.Get(SEC_IT).toD(), GetBoxIt(400, 200, 10, 10, 10).toD(), 1e-6);
    EXPECT_NEAR(b.Get(SEC_IT).toD(), 1.8934e8, 1e4);
    EXPECT_NEAR(b.Get(SEC_IW).toD(), 1.6e12, 1.0);
    EXPECT_NEAR(b.Get(SEC_WW1).toD(), 8e7, 1e-3);
    EXPECT_NEAR(b.Get(SEC_WW2).toD(), 8e7, 1e-3);
    EXPECT_DOUBLE_EQ(b.GetHo().toD(), 380.0);
}

TEST(SecBox, DesignationAndData)
{
    EXPECT_EQ(MakeBox({400, 200, 10, 12, 12, 0, 0, 0, 0}).GetDesc(), CString("BOX-400*200*10*12"));
    EXPECT_EQ(MakeBox({400, 200, 10, 12, 14, 0, 0, 0, 0}).GetDesc(), CString("BOX-400*200*10*12(14)"));
    EXPECT_EQ(MakeBox({300, 300, 10, 10, 10, 0, 0, 0, 0}).GetDesc(), CString("BOX-300*10"));
    EXPECT_FALSE(MakeBox({400, 200, 10, 12, 14, 0, 0, 0, 0}).IsBasicData());

    CSecBox b;
    b.Set(SEC_B, 250.0);
    EXPECT_DOUBLE_EQ(b.GetData().Value(SEC_B0).toD(), 250.0);
    b.Set(SEC_TF, 16.0);
    EXPECT_DOUBLE_EQ(b.GetData().Value(SEC_TF2).toD(), 16.0);

    CSecBox o = MakeBox({400, 200, 10, 10, 10, 0, 0, 20, 0});
    EXPECT_DOUBLE_EQ(o.Get(SEC_B1).toD(), 240.0); // derived, not stored
    EXPECT_DOUBLE_EQ(o.Get(SEC_B2).toD(), 200.0);
    CSecBox w = MakeBox({400, 200, 10, 10, 10, 0, 0, 35, 30});
    EXPECT_DOUBLE_EQ(w.GetRt2D().Width().toD(), 270.0);
}

TEST(SecBox, DataChecks)
{
    struct Case {
        BoxDims d;
        const char* msg;
    } cases[] = {
        {{0, 200, 10, 10, 10, 0, 0, 0, 0}, "截面高度必须大于零"},
        {{400, 200, 0, 10, 10, 0, 0, 0, 0}, "截面腹板厚度必须大于零"},
        {{400, 0, 10, 10, 10, 0, 0, 0, 0}, "翼缘宽度必须大于零"},
        {{400, 200, 10, 0, 10, 0, 0, 0, 0}, "截面上翼缘厚度必须大于零"},
        {{400, 200, 10, 10, 0, 0, 0, 0, 0}, "截面下翼缘厚度必须大于零"},
        {{400, 20, 10, 10, 10, 0, 0, 0, 0}, "截面翼缘宽度必须大于2倍的腹板厚度"},
        {{400, 40, 10, 10, 10, 0, 10, 0, 0}, "截面翼缘宽度太小"},
        {{20, 200, 10, 10, 10, 0, 0, 0, 0}, "截面高度必须大于2倍的翼缘厚度"},
        {{40, 200, 10, 10, 10, 0, 10, 0, 0}, "截面高度太小"},
        {{400, 200, 10, 10, 10, -1, 0, 0, 0}, "截面翼缘与腹板外交圆弧半径不能小于零"},
        {{400, 200, 10, 10, 10, 0, -1, 0, 0}, "截面翼缘与腹板内交圆弧半径不能小于零"},
        {{400, 200, 10, 10, 10, 0, 0, -1, 0}, "截面上翼缘外伸自由长度不能小于零"},
        {{400, 200, 10, 10, 10, 0, 0, 0, -1}, "截面下翼缘外伸自由长度不能小于零"},
        {{400, 200, 10, 10, 10, 8, 0, 5, 0}, "截面上翼缘外伸自由长度不能小于外交圆弧半径"},
        {{400, 200, 10, 10, 10, 8, 0, 0, 5}, "截面下翼缘外伸自由长度不能小于外交圆弧半径"},
        {{400, 200, 10, 10, 10, 8, 0, 8, 8}, nullptr},
        {{400, 200, 10, 10, 10, 8, 5, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        CSecBox b = MakeBox(c.d);
        EXPECT_TRUE(sectest::CheckGives(b, c.msg));
        if (c.msg) {
            EXPECT_FALSE(b.GetGraph(false, false));
            EXPECT_EQ(b.Get(SEC_A).toD(), 0.0);
        }
    }
}

// Flanges overhanging by different amounts, the top one the wider: the
// outline starts left of the drawing origin, yet the first moments are
// taken about the true centroidal axes.
TEST(SecBox, OverhangsCutAtTheTrueCentroidalAxes)
{
    for (const BoxDims& d : {BoxDims{400, 200, 10, 12, 14, 0, 0, 35, 30}, BoxDims{400, 200, 10, 12, 14, 0, 0, 0, 30},
                             BoxDims{300, 150, 8, 20, 10, 0, 0, 60, 0}}) {
        CSecBox b = MakeBox(d);
        const double x0 = d.b2; // left web's outer face
        const sectest::PlateProps p = sectest::Plates({
            {0, 0, d.B0 + 2 * d.b2, d.Tf2},
            {x0 - d.b1, d.H - d.Tf1, x0 + d.B0 + d.b1, d.H},
            {x0, d.Tf2, x0 + d.Tw, d.H - d.Tf1},
            {x0 + d.B0 - d.Tw, d.Tf2, x0 + d.B0, d.H - d.Tf1},
        });
        EXPECT_NEAR(b.Get(SEC_A).toD(), p.A, 1e-9 * p.A);
        EXPECT_NEAR(b.Get(SEC_IX).toD(), p.Ix, 1e-9 * p.Ix);
        EXPECT_NEAR(b.Get(SEC_IY).toD(), p.Iy, 1e-9 * p.Iy);
        EXPECT_NEAR(b.Get(SEC_SX).toD(), p.Sx, 1e-9 * p.Sx);
        EXPECT_NEAR(b.Get(SEC_SY).toD(), p.Sy, 1e-9 * p.Sy);
        EXPECT_NEAR(b.Get(SEC_IT).toD(),
                    GetBoxIt(d.H, d.B0, d.Tw, d.Tf1, d.Tf2).toD() + 2 * GetRectIt(d.b1, d.Tf1).toD() +
                        2 * GetRectIt(d.b2, d.Tf2).toD(),
                    1e-6);
        EXPECT_NEAR(b.Get(SEC_AX).toD(), (d.B0 + d.b1) * d.Tf1 + (d.B0 + d.b2) * d.Tf2, 1e-9);
    }
}

TEST(SecBox, RoundedCornersClosedForm)
{
    const double H = 300, B = 200, t = 8, ro = 16, ri = 8;
    CSecBox b = MakeBox({H, B, t, t, t, ro, ri, 0, 0});
    auto outlines = sectest::CountOn(b, "Sec", "GEle.Region", false);
    EXPECT_EQ(outlines, 1);
    const double corner = (1 - M_PI / 4);
    const double A = H * B - 4 * corner * ro * ro - ((H - 2 * t) * (B - 2 * t) - 4 * corner * ri * ri);
    EXPECT_NEAR(b.Get(SEC_A).toD(), A, 1e-9 * A);
    EXPECT_DOUBLE_EQ(b.GetRt2D().Width().toD(), B);
    EXPECT_FALSE(b.IsBasicData());
}

// AISC Shapes Database v15.0 rectangular and square HSS (in units), with
// the design wall thickness t and the corner radii AISC computes with:
// 2t outside, t inside. Table values carry three figures.
TEST(SecBox, AiscRectangularHss)
{
    struct Row {
        const char* name;
        double H, B, t, A, Ix, Wx, ix, Iy, Wy, iy;
    } rows[] = {
        {"HSS24X12X3/4", 24, 12, 0.698, 47.1, 3440, 287, 8.55, 1170, 195, 4.98},
        {"HSS12X8X1/2", 12, 8, 0.465, 17.2, 333, 55.6, 4.41, 178, 44.4, 3.21},
        {"HSS8X4X1/4", 8, 4, 0.233, 5.24, 42.5, 10.6, 2.85, 14.4, 7.21, 1.66},
        {"HSS6X3X3/8", 6, 3, 0.349, 5.48, 22.7, 7.57, 2.04, 7.48, 4.99, 1.17},
        {"HSS8X8X1/2", 8, 8, 0.465, 13.5, 125, 31.2, 3.04, 125, 31.2, 3.04},
        {"HSS22X22X7/8", 22, 22, 0.814, 67.3, 4970, 452, 8.59, 4970, 452, 8.59},
    };
    for (const Row& r : rows) {
        CSecBox b = MakeBox({r.H, r.B, r.t, r.t, r.t, 2 * r.t, r.t, 0, 0});
        const struct {
            int id;
            double v;
        } props[] = {{SEC_A, r.A},   {SEC_IX, r.Ix}, {SEC_WX, r.Wx}, {SEC_IXR, r.ix},
                     {SEC_IY, r.Iy}, {SEC_WY, r.Wy}, {SEC_IYR, r.iy}};
        for (const auto& p : props)
            EXPECT_LT(sectest::RelErr(b.Get(p.id).toD(), p.v), 0.006)
                << r.name << " id " << p.id << " " << b.Get(p.id).toD();
    }
}

TEST(SecBox, DrawingAndStream)
{
    CSecBox b = MakeBox({400, 200, 10, 12, 14, 8, 5, 20, 20});
    EXPECT_EQ(sectest::CountOn(b, "Dim", "GEle.Dim", true), 9);
    EXPECT_GT(b.Get(SEC_A).toD(), 0.0);
    CSecBox back;
    qdtest::SaveAndLoad([&](CStream& s) { b.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == b);
    EXPECT_NEAR(back.Get(SEC_IX).toD(), b.Get(SEC_IX).toD(), 1e-6);
}
