#include "SecC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Graph.h"
#include "SecBends.h"
#include "SecOutline.h"
#include "SecDrawnTexts.h"
#include "SecHelpers.h"
#include "SecPlates.h"
#include "SecTestSupport.h"

namespace {

using sectest::Num;

struct CDims {
    double H, B1, B2, Tw, Tf1, Tf2, Rw, Rf, S, C, a;
};

CSecC MakeC(const CDims& c, int machine = SEC_MACHINE_WELD)
{
    CSecData d;
    d[SEC_H] = c.H;
    d[SEC_B1] = c.B1;
    d[SEC_B2] = c.B2;
    d[SEC_TW] = c.Tw;
    d[SEC_TF1] = c.Tf1;
    d[SEC_TF2] = c.Tf2;
    d[SEC_RW] = c.Rw;
    d[SEC_RF] = c.Rf;
    d[SEC_S] = c.S;
    d[SEC_C] = c.C;
    d[SEC_ALPHA] = c.a;
    CSecC s;
    s.SetDefine();
    s.SetAdvanceData(d);
    s.SetMachineType(machine);
    return s;
}

void ExpectVertices(CSecC& c, const std::vector<std::pair<double, double>>& expected)
{
    auto outlines = sectest::SecOutlines(c);
    ASSERT_EQ(outlines.size(), 1u);
    std::vector<CPt2D> v = sectest::Vertices(*outlines[0]);
    ASSERT_EQ(v.size(), expected.size() + 1); // closed: back at the start
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(v[k].x.toD(), expected[k].first, 1e-9) << "vertex " << k;
        EXPECT_NEAR(v[k].y.toD(), expected[k].second, 1e-9) << "vertex " << k;
    }
}

const CDims kDefault = {200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0};

using sectest::Bend;
using sectest::Polygon;
using sectest::Rect;

// A channel bent from a strip of thickness t round the inner radius r, as
// straight pieces and bends: the web, its two bends, the flat parts of the
// flanges up to x = flangeEnd1 (top) and flangeEnd2 (bottom), and the
// pieces of the lips beyond them.
sectest::PieceProps BentChannel(double H, double t, double r, const std::vector<Polygon>& lips,
                                const std::vector<Bend>& lipBends, double flangeEnd1, double flangeEnd2)
{
    std::vector<Polygon> polys = {Rect(0, t + r, t, H - t - r), Rect(t + r, 0, flangeEnd2, t),
                                  Rect(t + r, H - t, flangeEnd1, H)};
    polys.insert(polys.end(), lips.begin(), lips.end());
    std::vector<Bend> bends = {{t + r, t + r, r, r + t, M_PI, 1.5 * M_PI},
                               {t + r, H - t - r, r, r + t, 0.5 * M_PI, M_PI}};
    bends.insert(bends.end(), lipBends.begin(), lipBends.end());
    return sectest::Pieces(polys, bends);
}

// Lips of length C (along the outer face) turned by a, |a| < pi/2, from the
// perpendicular to equal flanges of width B.
sectest::PieceProps BentLippedChannel(double H, double B, double t, double C, double r, double a)
{
    const double R = r + t, g = R * std::tan(M_PI / 4 - a / 2), L = C - g, xc = B - g;
    std::vector<Polygon> lips;
    std::vector<Bend> bends;
    // The bottom lip runs along u = (sin a, cos a), its outer face on the
    // side of n = (cos a, -sin a); the top one is its mirror image.
    for (double side : {1.0, -1.0}) {
        const double cy = side > 0 ? R : H - R;
        const double ux = std::sin(a), uy = side * std::cos(a), nx = std::cos(a), ny = -side * std::sin(a);
        const double x1 = xc + r * nx, y1 = cy + r * ny, x2 = xc + R * nx, y2 = cy + R * ny;
        lips.push_back({{x1, y1}, {x2, y2}, {x2 + L * ux, y2 + L * uy}, {x1 + L * ux, y1 + L * uy}});
        if (side > 0)
            bends.push_back({xc, cy, r, R, -0.5 * M_PI, -a});
        else
            bends.push_back({xc, cy, r, R, a, 0.5 * M_PI});
    }
    return BentChannel(H, t, r, lips, bends, xc, xc);
}

// Lips of length C turned straight out, away from the other flange.
sectest::PieceProps BentTurnedChannel(double H, double B1, double B2, double t, double C, double r)
{
    const double x1 = B1 - t - r, x2 = B2 - t - r;
    return BentChannel(H, t, r, {Rect(B2 - t, -C, B2, -r), Rect(B1 - t, H + r, B1, H + C)},
                       {{x2, -r, r, r + t, 0, 0.5 * M_PI}, {x1, H + r, r, r + t, -0.5 * M_PI, 0}}, x1, x2);
}

} // namespace

TEST(SecC, DefaultSection)
{
    CSecC c;
    CString msg;
    EXPECT_TRUE(c.CheckData(msg));
    EXPECT_EQ(c.GetDesc(), CString("C-200*70*20*2"));
    EXPECT_EQ(c.GetDefaultDesc(), CString("槽形"));
    EXPECT_FALSE(c.IsBasicData());
    EXPECT_EQ(c.GetMachineType(), SEC_MACHINE_COLD);
    EXPECT_DOUBLE_EQ(c.GetMaxT().toD(), 2.0);
    EXPECT_DOUBLE_EQ(c.GetHo().toD(), 196.0);
    EXPECT_NEAR(c.Get(SEC_AX).toD(), 226.6667, 1e-4);
    EXPECT_NEAR(c.Get(SEC_AY).toD(), 392.0, 1e-9);
    // Library values win while the record is kept: those of the table's
    // C200x70x20x2 row.
    EXPECT_NEAR(c.Get(SEC_A).toD(), 726.8, 1e-9);
    EXPECT_NEAR(c.Get(SEC_IT).toD(), 969.1, 1e-9);
    EXPECT_NEAR(c.Get(SEC_E0).toD(), 49.6, 1e-9);
    EXPECT_NEAR(c.Get(SEC_K).toD(), 0.000317, 1e-12);
    EXPECT_TRUE(c.GetIsLib());

    CSecC u;
    u.SetDefine();
    ExpectVertices(u, {{0, 0},
                       {70, 0},
                       {70, 20},
                       {68, 20},
                       {68, 2},
                       {2, 2},
                       {2, 198},
                       {68, 198},
                       {68, 180},
                       {70, 180},
                       {70, 200},
                       {0, 200}});
    EXPECT_NEAR(u.Get(SEC_A).toD(), 744.0, 1e-9);
    // Without lips the toes run straight up at the flange ends.
    CSecC plain = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 0, 0});
    ExpectVertices(plain, {{0, 0}, {70, 0}, {70, 2}, {2, 2}, {2, 198}, {70, 198}, {70, 200}, {0, 200}});
}

TEST(SecC, DesignationAndData)
{
    EXPECT_EQ(MakeC({200, 70, 80, 7, 10, 10, 0, 0, 0, 0, 0}).GetDesc(), CString("C 200*70(80)*7*10"));
    EXPECT_EQ(MakeC({200, 70, 70, 7, 10, 12, 0, 0, 0, 0, 0}).GetDesc(), CString("C 200*70*7*10(12)"));
    EXPECT_EQ(MakeC({200, 70, 80, 7, 10, 12, 0, 0, 0, 20, 0}).GetDesc(), CString("C 200*70(80)*20*7*10(12)"));
    EXPECT_EQ(MakeC({200, 70, 70, 8, 8, 8, 0, 0, 0, 0, 0}).GetDesc(), CString("C-200*70*8"));
    EXPECT_EQ(MakeC({200, 70, 70, 7, 8, 8, 0, 0, 0, 0, 0}).GetDesc(), CString("C-200*70*7*8"));
    EXPECT_EQ(MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0.1}).GetDesc(), CString("C-200*70*2"));
    EXPECT_DOUBLE_EQ(MakeC({200, 70, 80, 7, 10, 10, 0, 0, 0, 0, 0}).GetRt2D().Width().toD(), 80.0);

    EXPECT_DOUBLE_EQ(MakeC({200, 70, 70, 7, 11, 11, 10, 0, 0, 0, 0}, SEC_MACHINE_ROLL).GetHo().toD(), 158.0);
    EXPECT_DOUBLE_EQ(MakeC({200, 70, 70, 7, 11, 11, 10, 0, 0, 0, 0}, SEC_MACHINE_WELD).GetHo().toD(), 178.0);

    CSecC c;
    CSecData basic;
    basic[SEC_H] = 160;
    basic[SEC_B] = 63;
    basic[SEC_TW] = 6.5;
    basic[SEC_TF] = 10;
    basic[SEC_RW] = 10;
    c.SetBasicData(basic);
    EXPECT_TRUE(c.IsBasicData());
    EXPECT_DOUBLE_EQ(c.GetData().Value(SEC_B2).toD(), 63.0);
    EXPECT_DOUBLE_EQ(c.GetData().Value(SEC_RW).toD(), 10.0);
    c.Set(SEC_B, 70.0);
    EXPECT_DOUBLE_EQ(c.GetData().Value(SEC_B1).toD(), 70.0);
    c.Set(SEC_TF, 11.0);
    EXPECT_DOUBLE_EQ(c.GetData().Value(SEC_TF2).toD(), 11.0);
    c.Set(SEC_RW, 9.0);
    EXPECT_DOUBLE_EQ(c.GetData().Value(SEC_B1).toD(), 70.0);
    EXPECT_TRUE(c.GetIsDefine());
}

TEST(SecC, DataChecks)
{
    struct Case {
        CDims d;
        const char* msg;
    } cases[] = {
        {{0, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0}, "截面高度必须大于零"},
        {{10001, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0}, "截面高度太大了"},
        {{200, 70, 70, 0, 2, 2, 0, 0, 0, 20, 0}, "截面腹板厚度必须大于零"},
        {{200, 0, 70, 2, 2, 2, 0, 0, 0, 20, 0}, "截面上翼缘宽度必须大于零"},
        {{200, 10001, 70, 2, 2, 2, 0, 0, 0, 20, 0}, "截面上翼缘宽度太大了"},
        {{200, 70, 0, 2, 2, 2, 0, 0, 0, 20, 0}, "截面下翼缘宽度必须大于零"},
        {{200, 70, 10001, 2, 2, 2, 0, 0, 0, 20, 0}, "截面下翼缘宽度太大了"},
        {{200, 70, 70, 2, 0, 2, 0, 0, 0, 20, 0}, "截面上翼缘厚度必须大于零"},
        {{200, 70, 70, 2, 2, 0, 0, 0, 0, 20, 0}, "截面下翼缘厚度必须大于零"},
        {{200, 70, 70, 2, 2, 2, 0, -1, 0, 20, 0}, "截面翼缘收边圆弧半径不能小于零"},
        {{200, 70, 70, 2, 2, 2, -1, 0, 0, 20, 0}, "截面翼缘与腹板交接圆弧半径不能小于零"},
        {{200, 70, 70, 2, 2, 2, 0, 0, -0.1, 20, 0}, "截面翼缘坡度不能小于零"},
        {{200, 2, 70, 2, 2, 2, 0, 0, 0, 20, 0}, "截面上翼缘宽度必须大于腹板厚度"},
        {{200, 70, 2, 2, 2, 2, 0, 0, 0, 20, 0}, "截面下翼缘宽度必须大于腹板厚度"},
        {{2, 70, 70, 2, 2, 1, 0, 0, 0, 20, 0}, "截面高度必须大于上翼缘厚度"},
        {{2, 70, 70, 2, 1, 2, 0, 0, 0, 20, 0}, "截面高度必须大于下翼缘厚度"},
        {{200, 70, 300, 7, 10, 10, 0, 0, 0.1, 0, 0}, "截面翼缘坡度斜率太大或下翼缘宽度太大"},
        {{200, 300, 70, 7, 10, 10, 0, 0, 0.1, 0, 0}, "截面翼缘坡度斜率太大或上翼缘宽度太大"},
        {{200, 70, 70, 2, 2, 2, 0, 0, 0, 2, 0}, "截面垂边长度必须大于上翼缘厚度"},
        {{200, 70, 70, 2, 2, 2, 0, 0, 0, 2.01, 0}, nullptr},
        {{200, 70, 70, 2, 2, 3, 0, 0, 0, 2.5, 0}, "截面垂边长度必须大于下翼缘厚度"},
        {{200, 70, 70, 2, 2, 2, 0, 0, 0, 10001, 0}, "截面垂边长度太大了"},
        // Lips up to a right angle.
        {{200, 70, 80, 2, 2, 2, 0, 0, 0, 90, -1}, "截面上翼缘宽度太小或垂边长度太大"},
        {{200, 80, 70, 2, 2, 2, 0, 0, 0, 90, -1}, "截面下翼缘宽度太小或垂边长度太大"},
        {{200, 70, 70, 2, 2, 2, 4, 0, 0, 6, 0}, "截面垂边长度太小或截面圆弧半径太大"},
        {{200, 70, 70, 2, 2, 2, 4, 0, 0, 20, 0}, nullptr},
        {{10, 70, 70, 2, 2, 2, 4, 0, 0, 20, 0}, "截面高度太小或交接圆弧半径太大"},
        {{200, 12, 70, 2, 2, 2, 4, 0, 0, 20, 0}, "截面上翼缘宽度太小或交接圆弧半径太大"},
        {{200, 70, 12, 2, 2, 2, 4, 0, 0, 20, 0}, "截面下翼缘宽度太小或交接圆弧半径太大"},
        // Lips turned past the flange plane.
        {{200, 70, 2.5, 2, 2, 2, 4, 0, 0, 20, 2.5}, "截面下翼缘宽度太小或交接圆弧半径太大"},
        {{200, 70, 70, 2, 2, 2, 40, 0, 0, 20, 2.5}, "截面垂边长度太小或交接圆弧半径太大"},
        {{200, 2.5, 70, 2, 2, 2, 4, 0, 0, 20, 2.5}, "截面上翼缘宽度太小或交接圆弧半径太大"},
        {{200, 70, 70, 2, 2, 2, 4, 300, 0, 20, 2.5}, "截面垂边长度太小或收边圆弧半径太大"},
        {{200, 70, 70, 2, 2, 2, 4, 1, 0, 20, 2.5}, nullptr},
        {{200, 20, 70, 2, 2, 2, 18, 0, 0, 20, 2.5}, "截面上翼缘宽度太小或交接圆弧半径太大"},
        {{30, 70, 70, 2, 2, 2, 13, 0, 0, 20, 2.5}, "截面高度太小或交接圆弧半径太大"},
        // Plain channels.
        {{200, 20, 70, 7, 10, 10, 10, 12, 0, 0, 0}, "截面上翼缘边距太小或截面圆弧半径太大"},
        {{200, 70, 20, 7, 10, 10, 10, 12, 0, 0, 0}, "截面下翼缘边距太小或截面圆弧半径太大"},
        {{30, 70, 70, 7, 10, 10, 10, 5, 0, 0, 0}, "截面高度太小或截面腹板与翼缘交接圆弧半径太大"},
        {{200, 73, 73, 7, 11, 11, 11, 5.5, 0.1, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        CSecC s = MakeC(c.d);
        EXPECT_TRUE(sectest::CheckGives(s, c.msg));
    }
    // Lips turned past the flange plane put the rounded outer faces of their
    // bends on the flanges' inner faces and on the lips' inner faces: room a
    // welded channel of the same data does not need.
    const Case cold[] = {
        {{200, 55, 200, 2, 2, 2, 39, 0, 0, 20, 2.5}, "截面上翼缘宽度太小或交接圆弧半径太大"},
        {{200, 200, 55, 2, 2, 2, 39, 0, 0, 20, 2.5}, "截面下翼缘宽度太小或交接圆弧半径太大"},
        {{200, 200, 200, 2, 2, 2, 38, 1.5, 0, 20, 2.5}, "截面垂边长度太小或交接圆弧半径太大"},
        {{200, 200, 200, 2, 2, 2, 36, 1.5, 0, 20, 2.5}, nullptr},
    };
    for (const Case& c : cold) {
        CSecC s = MakeC(c.d, SEC_MACHINE_COLD);
        EXPECT_TRUE(sectest::CheckGives(s, c.msg));
        CSecC w = MakeC(c.d, SEC_MACHINE_WELD);
        EXPECT_TRUE(sectest::CheckGives(w, nullptr));
    }
}

// GB/T 706-2008 hot-rolled channels (flange slope 1:10, root radius r and
// toe radius r1 as tabulated): A, Ix, Iy, Wx, Wy (the smaller modulus),
// ix, iy and z0 within 0.5 %. The rows listed in kLoose print one or more
// figures 0.5 to 2.6 % away from their own nominal outline ([25b] Ix
// +2.5 %, [32a] Ix -1.2 %, [6.5] Ix -0.9 %, [10] iy +0.5 % ...): they are held to 3 %.
// [25c] is left out: its published Ix and Wx are 5 % below its geometry.
TEST(SecC, GB706ChannelsWithinHalfAPerCent)
{
    const auto rows = sectest::ReadSectionCsv("china/热轧普通槽钢.csv");
    ASSERT_EQ(rows.size(), 41u);
    int checked = 0;
    for (const auto& r : rows) {
        if (r[1] == "[25c")
            continue;
        static const std::vector<std::string> kLoose = {"[6.3", "[10",  "[6.5", "[12.6", "[25b", "[27b",
                                                        "[27c", "[28c", "[30a", "[32a",  "[32b", "[32c"};
        const bool loose = std::find(kLoose.begin(), kLoose.end(), r[1]) != kLoose.end();
        const double H = Num(r[2]), B = Num(r[3]), tw = Num(r[4]), tf = Num(r[5]), R = Num(r[6]), r1 = Num(r[7]);
        CSecC c = MakeC({H, B, B, tw, tf, tf, R, r1, 0.1, 0, 0}, SEC_MACHINE_ROLL);
        CString msg;
        ASSERT_TRUE(c.CheckData(msg)) << r[1] << " " << msg.c_str();
        const struct {
            int id;
            double table, toMm;
        } props[] = {{SEC_A, Num(r[8]), 1e2},   {SEC_IX, Num(r[9]), 1e4},  {SEC_WX, Num(r[10]), 1e3},
                     {SEC_IXR, Num(r[11]), 10}, {SEC_IY, Num(r[12]), 1e4}, {SEC_WY, Num(r[13]), 1e3},
                     {SEC_IYR, Num(r[14]), 10}, {SEC_CX, Num(r[15]), 10}};
        for (const auto& p : props)
            EXPECT_LT(sectest::RelErr(c.Get(p.id).toD(), p.table * p.toMm), loose ? 0.03 : 0.005)
                << r[1] << " id " << p.id << ": " << c.Get(p.id).toD() / p.toMm << " against " << p.table;
        checked += loose ? 0 : 1;
    }
    EXPECT_EQ(checked, 28);
}

// AISC v15.0 C shapes (in units): average flange thickness, flange slope
// 1:6 (16.67 %), no radii in the table, so fillets and toes are left out;
// a secondary check within 5 %.
TEST(SecC, AiscChannelsWithinFivePerCent)
{
    const auto rows = sectest::ReadSectionCsv("america/标准槽钢U.csv");
    int checked = 0;
    for (size_t k = 0; k < rows.size(); k += 3) {
        const auto& r = rows[k];
        const double H = Num(r[2]), B = Num(r[3]), tw = Num(r[4]), tf = Num(r[5]);
        CSecC c = MakeC({H, B, B, tw, tf, tf, 0, 0, 1.0 / 6.0, 0, 0}, SEC_MACHINE_ROLL);
        const struct {
            int id;
            double table;
        } props[] = {{SEC_A, Num(r[6])},   {SEC_IX, Num(r[7])},  {SEC_WX, Num(r[8])},   {SEC_IXR, Num(r[9])},
                     {SEC_IY, Num(r[10])}, {SEC_WY, Num(r[11])}, {SEC_IYR, Num(r[12])}, {SEC_CX, Num(r[13])}};
        for (const auto& p : props)
            EXPECT_LT(sectest::RelErr(c.Get(p.id).toD(), p.table), 0.05) << r[1] << " id " << p.id;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

// Cold-formed lipped channels of GB/T 6723, computed from their dimensions
// with the bends the table's properties were worked out with (inner radius
// 2t, rounded on both faces; the GB 50018 record C200x70x20x2 of the default
// section, A 7.27 and Ix 440.04, comes from that model too). Every row's A and Ix
// come out within 1 %; the worst row is C60x30x10x3, A +0.02 % and Ix
// +0.36 % (a sharp outer corner put it at +20 % and +32 %). Iy and its
// moduli lie within 2 % (worst C450x70x30x8, Iy +1.7 %), Cx within 1 %
// (worst C250x40x15x3, -0.6 %).
//
// The thin-walled formulas take plate lengths reduced by t and the true Ix
// of the outline; on the thin rows (H/t 70 to 110) e0 comes out 2.2 to 3.0 %
// above the table's shear-centre distance, It 0.7 to 1.0 % above. Iw, Ww1
// and Ww2 come from the walls' centre lines with the bends rounded, as the
// table's, within 0.1 %.
TEST(SecC, ColdFormedLippedChannels)
{
    const auto rows = sectest::ReadSectionCsv("china/冷弯卷边C型钢.csv");
    ASSERT_EQ(rows.size(), 39u);
    static const std::vector<std::string> kThin = {"C140x50x20x2", "C160x60x20x2", "C180x70x20x2",
                                                   "C200x70x20x2", "C220x75x20x2", "C220x75x20x2.5"};
    int thin = 0;
    for (const auto& r : rows) {
        const double H = Num(r[2]), B = Num(r[3]), C = Num(r[4]), t = Num(r[5]);
        CSecC c = MakeC({H, B, B, t, t, t, 2 * t, 0, 0, C, 0}, SEC_MACHINE_COLD);
        struct Prop {
            int id, col;
            double toMm, below, above;
        };
        const Prop outline[] = {{SEC_A, 6, 1e2, 0.01, 0.01},      {SEC_IX, 7, 1e4, 0.01, 0.01},
                                {SEC_WX, 8, 1e3, 0.01, 0.01},     {SEC_IY, 10, 1e4, 0.02, 0.02},
                                {SEC_WYMAX, 11, 1e3, 0.02, 0.02}, {SEC_WY, 13, 1e3, 0.02, 0.02},
                                {SEC_CX, 14, 10, 0.01, 0.01}};
        const Prop thinWalled[] = {{SEC_E0, 15, 10, 0, 0.031},
                                   {SEC_IT, 16, 1e4, 0, 0.01},
                                   {SEC_IW, 17, 1e6, 0.001, 0.001},
                                   {SEC_WW1, 19, 1e4, 0.001, 0.001},
                                   {SEC_WW2, 20, 1e4, 0.001, 0.001}};
        auto expect = [&](const Prop& q) {
            const double table = Num(r[q.col]) * q.toMm, v = c.Get(q.id).toD();
            EXPECT_GE(v, table * (1 - q.below)) << r[1] << " id " << q.id;
            EXPECT_LE(v, table * (1 + q.above)) << r[1] << " id " << q.id;
        };
        for (const Prop& q : outline)
            expect(q);
        if (std::find(kThin.begin(), kThin.end(), r[1]) != kThin.end()) {
            for (const Prop& q : thinWalled)
                expect(q);
            ++thin;
        }
    }
    EXPECT_EQ(thin, 6);
}

// The default section's own dimensions, bent round the inner radius 2t,
// reproduce its GB 50018 record C200x70x20x2.
TEST(SecC, DefaultRecordMatchesItsBentDimensions)
{
    CSecC lib;
    CSecC c = MakeC({200, 70, 70, 2, 2, 2, 4, 0, 0, 20, 0}, SEC_MACHINE_COLD);
    for (int id : {SEC_A, SEC_IX, SEC_WX, SEC_IY, SEC_WY, SEC_WYMAX})
        EXPECT_LT(sectest::RelErr(c.Get(id).toD(), lib.Get(id).toD()), 0.01) << "id " << id;
}

// The warping figures of a cold-formed lipped channel come from its walls'
// centre lines (Vlasov's closed form). C200x70x20x2 with sharp bends: h 198,
// b 68, a 19; shear centre e = b·t·(b·h²/4 + a·h²/2 - 2a³/3)/Ix = 30.78 mm
// from the web (Ix 4.5707e6 on the centre lines); Iw = e²h³t/12 +
// h²t(e³ + (b - e)³)/6 + (a·t/6)(3h²(e - b)² - 6a·h(e² - b²) + 4a²(e + b)²)
// = 3927.31 cm⁶, Ww1 = Iw/(e·h/2) = 128.90 cm⁴, Ww2 = Iw/((b - e)·h/2) =
// 106.57 cm⁴ (the old h = H - 2t, a = C - t gave Iw 3722.98). Bent round
// 2t, its record's 3708.8, 130.46 and 100.56.
TEST(SecC, WarpingFiguresFromTheWallsCentreLines)
{
    CSecC sharp = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0}, SEC_MACHINE_COLD);
    EXPECT_NEAR(sharp.Get(SEC_IW).toD(), 3927.31e6, 0.01e6);
    EXPECT_NEAR(sharp.Get(SEC_WW1).toD(), 128.90e4, 0.01e4);
    EXPECT_NEAR(sharp.Get(SEC_WW2).toD(), 106.57e4, 0.01e4);
    CSecC bent = MakeC({200, 70, 70, 2, 2, 2, 4, 0, 0, 20, 0}, SEC_MACHINE_COLD);
    EXPECT_NEAR(bent.Get(SEC_IW).toD(), 3708.8e6, 0.2e6);
    EXPECT_NEAR(bent.Get(SEC_WW1).toD(), 130.46e4, 0.01e4);
    EXPECT_NEAR(bent.Get(SEC_WW2).toD(), 100.56e4, 0.01e4);
}

// A cold-formed channel is bent from one strip: where the web and a flange,
// or a flange and its lip, are equally thick and the bend has an inner
// radius, its outer face is the arc of radius Rw + t about the same centre.
// Checked against the exact sums of straight pieces and annular bends.
TEST(SecC, ColdFormedBendsAreRoundOnBothFaces)
{
    const double H = 200, B = 70, t = 2, C = 20, r = 4;
    auto expectSame = [](CSecC& c, const sectest::PieceProps& p, int arcs, const std::string& what) {
        auto o = sectest::SecOutlines(c);
        ASSERT_EQ(o.size(), 1u) << what;
        EXPECT_EQ(sectest::ArcCount(*o[0]), arcs) << what;
        EXPECT_NEAR(c.Get(SEC_A).toD(), p.A, 1e-9 * p.A) << what;
        EXPECT_NEAR(c.Get(SEC_IX).toD(), p.Ix, 1e-9 * p.Ix) << what;
        EXPECT_NEAR(c.Get(SEC_IY).toD(), p.Iy, 1e-9 * p.Iy) << what;
    };
    // Lips at right angles, leaning outward and leaning inward.
    for (double a : {0.0, 0.3, -0.3}) {
        CSecC c = MakeC({H, B, B, t, t, t, r, 0, 0, C, a}, SEC_MACHINE_COLD);
        expectSame(c, BentLippedChannel(H, B, t, C, r, a), 8, "lips at " + std::to_string(a));
    }
    CSecC c = MakeC({H, B, B, t, t, t, r, 0, 0, C, 0}, SEC_MACHINE_COLD);
    const sectest::PieceProps p = BentLippedChannel(H, B, t, C, r, 0);
    EXPECT_NEAR(c.Get(SEC_CX).toD(), p.cx, 1e-9 * B);
    EXPECT_NEAR(c.Get(SEC_CY).toD(), p.cy, 1e-9 * H);
    // Without lips: the web's two bends.
    CSecC plain = MakeC({H, B, B, t, t, t, r, 0, 0, 0, 0}, SEC_MACHINE_COLD);
    expectSame(plain, BentChannel(H, t, r, {}, {}, B, B), 4, "plain");
    // Lips turned straight out: the lowest point is the bottom lip's tip.
    const double B1 = 70, B2 = 90;
    CSecC turned = MakeC({H, B1, B2, t, t, t, r, 0, 0, C, 3.1415926535897}, SEC_MACHINE_COLD);
    const sectest::PieceProps q = BentTurnedChannel(H, B1, B2, t, C, r);
    expectSame(turned, q, 8, "turned");
    EXPECT_NEAR(turned.Get(SEC_CY).toD(), q.cy + C, 1e-9 * H);
}

// The outer corner stays sharp where the channel is not bent from one strip
// of one thickness: rolled and welded channels, a web thicker than its
// flanges (at the web's bends only), tapered flanges. Rounding a right-angled
// corner with the radius R takes off R^2 (1 - pi/4).
TEST(SecC, OuterCornersStaySharpUnlessBentFromOneStrip)
{
    const double piece = 1 - M_PI / 4, r = 4;
    struct Case {
        CDims d;
        int machine, arcs;
        double removed; // against the same channel welded
    } cases[] = {
        {{200, 70, 70, 2, 2, 2, r, 0, 0, 20, 0}, SEC_MACHINE_COLD, 8, 4 * (r + 2) * (r + 2) * piece},
        {{200, 70, 70, 2, 2, 2, r, 0, 0, 20, 0}, SEC_MACHINE_ROLL, 4, 0},
        {{200, 70, 70, 3, 2, 2, r, 0, 0, 20, 0}, SEC_MACHINE_COLD, 6, 2 * (r + 2) * (r + 2) * piece},
        {{200, 70, 70, 2, 3, 2, r, 0, 0, 20, 0},
         SEC_MACHINE_COLD,
         7,
         (2 * (r + 2) * (r + 2) + (r + 3) * (r + 3)) * piece},
        {{200, 73, 73, 7, 11, 11, 11, 5.5, 0.1, 0, 0}, SEC_MACHINE_COLD, 4, 0},
        {{200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0}, SEC_MACHINE_COLD, 0, 0},
    };
    for (const Case& k : cases) {
        CSecC c = MakeC(k.d, k.machine);
        CSecC welded = MakeC(k.d, SEC_MACHINE_WELD);
        auto o = sectest::SecOutlines(c);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(sectest::ArcCount(*o[0]), k.arcs) << k.machine << " Tw " << k.d.Tw;
        EXPECT_NEAR(welded.Get(SEC_A).toD() - c.Get(SEC_A).toD(), k.removed, 1e-6) << k.machine << " Tw " << k.d.Tw;
    }
}

// Lips turned past the flange plane (here straight out, away from the other
// flange) reach below the drawing origin: the first moments are still those
// of the halves at the true centroidal axes.
TEST(SecC, TurnedLipsCutAtTheTrueCentroidalAxes)
{
    const double H = 200, B1 = 70, B2 = 90, t = 3, Tf1 = 4, Tf2 = 5, C = 25;
    CSecC c = MakeC({H, B1, B2, t, Tf1, Tf2, 0, 0, 0, C, 3.1415926535897});
    CString msg;
    ASSERT_TRUE(c.CheckData(msg)) << msg.c_str();
    const sectest::PlateProps p = sectest::Plates({{0, 0, t, H},
                                                   {t, 0, B2 - Tf2, Tf2},
                                                   {t, H - Tf1, B1 - Tf1, H},
                                                   {B2 - Tf2, -C, B2, Tf2},
                                                   {B1 - Tf1, H - Tf1, B1, H + C}});
    EXPECT_NEAR(c.Get(SEC_A).toD(), p.A, 1e-6 * p.A);
    EXPECT_NEAR(c.Get(SEC_IX).toD(), p.Ix, 1e-6 * p.Ix);
    EXPECT_NEAR(c.Get(SEC_IY).toD(), p.Iy, 1e-6 * p.Iy);
    EXPECT_NEAR(c.Get(SEC_SX).toD(), p.Sx, 1e-6 * p.Sx);
    EXPECT_NEAR(c.Get(SEC_SY).toD(), p.Sy, 1e-6 * p.Sy);
    // Cy counts from the lowest point of the outline, the lip's tip.
    EXPECT_NEAR(c.Get(SEC_CY).toD(), p.cy + C, 1e-6 * H);
}

TEST(SecC, ComputedProperties)
{
    // A plain welded channel: basic-form shear centre and warping constant.
    CSecC c = MakeC({200, 75, 75, 8, 10, 10, 0, 0, 0, 0, 0});
    ASSERT_TRUE(c.IsBasicData());
    const double h = 200, b = 75, t = 8;
    EXPECT_NEAR(c.Get(SEC_E0).toD(), 3 * b * b / (6 * b + h) + c.Get(SEC_CX).toD(), 1e-9);
    EXPECT_NEAR(c.Get(SEC_IW).toD(), b * b * b * h * h * t * (2 * h + 3 * b) / (12 * (6 * b + h)), 1e-3);
    EXPECT_NEAR(c.Get(SEC_AX).toD(), 0.8333333333333334 * 2 * 75 * 10, 1e-9);
    EXPECT_NEAR(c.Get(SEC_AY).toD(), 1600.0, 1e-9);
    const double cy = 100.0;
    EXPECT_NEAR(c.Get(SEC_IT).toD(), GetAngleIt(cy, 75, 8, 10, 0).toD() + GetAngleIt(200 - cy, 75, 8, 10, 0).toD(),
                1e-6);
    // Rolled with lips: the four L pieces cut at the centroid.
    CSecC l = MakeC({200, 70, 70, 6, 6, 6, 0, 0, 0, 20, 0}, SEC_MACHINE_ROLL);
    const double lx = l.Get(SEC_CX).toD(), ly = l.Get(SEC_CY).toD();
    EXPECT_NEAR(l.Get(SEC_IT).toD(),
                GetAngleIt(ly, lx, 6, 6, 0).toD() + GetAngleIt(20, 70 - lx, 6, 6, 0).toD() +
                    GetAngleIt(200 - ly, lx, 6, 6, 0).toD() + GetAngleIt(20, 70 - lx, 6, 6, 0).toD(),
                1e-6);
    // A library record that holds the torsion constant keeps it.
    CSecC def;
    def.Get(SEC_A);
    EXPECT_NEAR(def.GetLibRecord()->m_Values.Value(SEC_IT).toD(), 969.1, 1e-9);
}

TEST(SecC, DrawingDimensionsAndLeaders)
{
    // Rolled channel [20a: fillets, toe roundings and the slope leader.
    CSecC r = MakeC({200, 73, 73, 7, 11, 11, 11, 5.5, 0.1, 0, 0}, SEC_MACHINE_ROLL);
    auto outlines = sectest::SecOutlines(r);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*outlines[0]), 4);
    CSecC rd = MakeC({200, 73, 73, 7, 11, 11, 11, 5.5, 0.1, 0, 0}, SEC_MACHINE_ROLL);
    const std::vector<std::string> texts = sectest::TextsOn(rd, "Dim");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1:10"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "11"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5.5"), texts.end());
    CSecC rn = MakeC({200, 73, 73, 7, 11, 11, 11, 5.5, 0.1, 0, 0}, SEC_MACHINE_ROLL);
    EXPECT_EQ(sectest::CountOn(rn, "Dim", "GEle.Dim", true), 5); // width, H, Tw, Tf2, Tf1

    // Unequal flanges add the top width; a lip its own dimension.
    CSecC u = MakeC({200, 70, 90, 2, 2, 2, 0, 0, 0, 20, 0});
    EXPECT_EQ(sectest::CountOn(u, "Dim", "GEle.Dim", true), 7);
    // A lip turned outward by 0.3 carries the angle mark.
    CSecC a = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0.3});
    const std::vector<std::string> at = sectest::TextsOn(a, "Dim");
    EXPECT_NE(std::find(at.begin(), at.end(), "17.1887℃"), at.end());
    CSecC am = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0.3});
    EXPECT_EQ(sectest::CountOn(am, "Dim", "GEle.GArc", true), 1);
    CSecC n = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0});
    EXPECT_EQ(sectest::CountOn(n, "Dim", "GEle.GArc", true), 0);
    CSecC in = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, -0.3});
    EXPECT_EQ(sectest::CountOn(in, "Dim", "GEle.GArc", true), 1);
    CSecC turned = MakeC({200, 70, 70, 2, 2, 2, 4, 1, 0, 20, 2.5});
    const std::vector<std::string> tt = sectest::TextsOn(turned, "Dim");
    char deg[32];
    std::snprintf(deg, sizeof deg, "%g℃", 180.0 - (3.1415926535897 - 2.5) * 57.29577951308402);
    EXPECT_NE(std::find(tt.begin(), tt.end(), std::string(deg)), tt.end());
    // Without dimensions only the outline.
    CSecC w = MakeC({200, 70, 70, 2, 2, 2, 0, 0, 0, 20, 0.3});
    EXPECT_EQ(sectest::CountOn(w, "Dim", "GEle.Dim", false), 0);
    EXPECT_GT(w.Get(SEC_A).toD(), 0.0);
}

TEST(SecC, RoundTripsThroughAStream)
{
    CSecC c = MakeC({200, 73, 75, 7, 11, 12, 11, 5.5, 0.1, 0, 0}, SEC_MACHINE_ROLL);
    c.Get(SEC_A);
    CSecC back;
    qdtest::SaveAndLoad([&](CStream& s) { c.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == c);
    EXPECT_EQ(back.GetMachineType(), SEC_MACHINE_ROLL);
    EXPECT_NEAR(back.Get(SEC_IX).toD(), c.Get(SEC_IX).toD(), 1e-6);
    CSecC lib;
    CSecC libBack;
    qdtest::SaveAndLoad([&](CStream& s) { lib.Save(s); }, [&](CStream& s) { libBack.Load(s); });
    EXPECT_TRUE(libBack == lib);
    EXPECT_TRUE(libBack.GetIsLib());
}

// Bends and lip-end roundings change the area by the corner pieces
// r^2 (1 - pi/4): added at every concave bend, taken off at every rounded
// lip end.
TEST(SecC, ArcsAddAndRemoveCornerPieces)
{
    const double piece = 1 - M_PI / 4, Rw = 4, Rf = 1;
    CSecC b = MakeC({200, 70, 70, 2, 2, 2, Rw, Rf, 0, 20, 0});
    auto o = sectest::SecOutlines(b);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*o[0]), 6);
    EXPECT_NEAR(b.Get(SEC_A).toD(), 744 + 4 * Rw * Rw * piece - 2 * Rf * Rf * piece, 1e-6);

    const double H = 200, B = 70, t = 2, C = 20;
    CSecC c = MakeC({H, B, B, t, t, t, Rw, Rf, 0, C, 3.1415926535897});
    auto oc = sectest::SecOutlines(c);
    ASSERT_EQ(oc.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*oc[0]), 6);
    const sectest::PlateProps p = sectest::Plates(
        {{0, 0, t, H}, {t, 0, B - t, t}, {t, H - t, B - t, H}, {B - t, -C, B, t}, {B - t, H - t, B, H + C}});
    EXPECT_NEAR(c.Get(SEC_A).toD(), p.A + 4 * Rw * Rw * piece - 2 * Rf * Rf * piece, 1e-6);
}

// A toe rounding wider than the toe runs through the flange's outer corner:
// no straight piece along the end face.
TEST(SecC, WideToeRoundingStartsAtTheOuterCorner)
{
    CSecC c = MakeC({200, 70, 70, 7, 4, 4, 0, 6, 0, 0, 0});
    CString msg;
    ASSERT_TRUE(c.CheckData(msg)) << msg.c_str();
    auto o = sectest::SecOutlines(c);
    ASSERT_EQ(o.size(), 1u);
    const std::vector<CPt2D> v = sectest::Vertices(*o[0]);
    EXPECT_NEAR(v[1].x.toD(), 70.0, 1e-9);
    EXPECT_NEAR(v[1].y.toD(), 0.0, 1e-9);
    // The arc from the corner meets the inner face at sqrt(r^2 - (tf - r)^2).
    EXPECT_NEAR(v[2].x.toD(), 70.0 - std::sqrt(36.0 - 4.0), 1e-9);
    EXPECT_NEAR(v[2].y.toD(), 4.0, 1e-9);
}

// Channels of tables that give no Wy,max (Iy over the distance from the
// centroid to the web's back) nor Wx,max: the record takes them as a section
// of the engineer's own has them. Published figures: AISC Shapes Database
// v15.0 (in), JIS G 3192 and BS EN 10365 (cm); the web's back is the
// nearer edge, so Wy,max = Iy/x̄ of the table, and Wx,max = Ix/(H/2), the
// table's Sx within its rounding.
TEST(SecC, LibraryChannelWithoutLargerModuliTakesThemFromItsRecord)
{
    const struct {
        const char* name;
        int32_t library;
        double unit;                    // table length unit in mm
        double H, B, tw, tf, r, r1;     // table units (radii mm)
        double A, Ix, Wx, Iy, Wy, xbar; // table units
    } cases[] = {
        {"C3X6", SECLIB_AMERICA, 25.4, 3, 1.6, 0.356, 0.273, 0, 0, 1.76, 2.07, 1.38, 0.300, 0.263, 0.455},
        {"C12X20.7", SECLIB_AMERICA, 25.4, 12, 2.94, 0.282, 0.501, 0, 0, 6.08, 129, 21.5, 3.86, 1.72, 0.698},
        {"[-150x75x6.5x10", SECLIB_JAPAN, 10, 15, 7.5, 0.65, 1.0, 10, 5, 23.71, 861, 115, 117, 22.4, 2.28},
        {"PFC430x100x64", SECLIB_BRITAIN, 10, 43, 10, 1.1, 1.9, 15, 0, 82.1, 21900, 1020, 722, 97.9, 2.62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mm = [&](double v) { return std::trunc(v * c.unit * 10.0) / 10.0; };
        CSecData d;
        d[SEC_H] = mm(c.H);
        d[SEC_B1] = d[SEC_B2] = mm(c.B);
        d[SEC_TW] = mm(c.tw);
        d[SEC_TF1] = d[SEC_TF2] = mm(c.tf);
        d[SEC_RW] = c.r;
        d[SEC_RF] = c.r1;
        CSecC s;
        s.SetLibParam(c.library, CString("[槽钢]"), 1);
        s.SetAdvanceData(d);
        const double u = c.unit;
        CSecData lib = d;
        lib[SEC_CX] = c.xbar * u;
        lib[SEC_CY] = c.H * u / 2.0;
        lib[SEC_A] = c.A * u * u;
        lib[SEC_IX] = c.Ix * u * u * u * u;
        lib[SEC_WX] = c.Wx * u * u * u;
        lib[SEC_IY] = c.Iy * u * u * u * u;
        lib[SEC_WY] = c.Wy * u * u * u;
        s.SetLibData(lib);
        s.SetMachineType(SEC_MACHINE_ROLL);
        const double u3 = u * u * u;
        EXPECT_NEAR(s.Get(SEC_WYMAX).toD() / u3, c.Iy / c.xbar, 1e-9 * c.Iy / c.xbar);
        EXPECT_NEAR(s.Get(SEC_WXMAX).toD() / u3, c.Wx, 0.005 * c.Wx);
        // Stored with the record, as the shear areas are; the table's own
        // minimum stays.
        EXPECT_TRUE(s.GetLibRecord()->m_Values.Has(SEC_WYMAX));
        EXPECT_DOUBLE_EQ(s.Get(SEC_WY).toD() / u3, c.Wy);
    }
}

// A record that holds its larger moduli keeps them: the cold-formed
// C200×70×20×3 of the Chinese table, Wy,max 32.6 cm³ (= Iy/Cx = 64.9/1.99).
TEST(SecC, LibraryChannelKeepsTheModuliItsRecordHolds)
{
    CSecC s;
    CSecData d;
    d[SEC_H] = 200;
    d[SEC_B1] = d[SEC_B2] = 70;
    d[SEC_TW] = d[SEC_TF1] = d[SEC_TF2] = 3;
    d[SEC_C] = 20;
    s.SetLibParam(SECLIB_CHINA, CString("[冷弯卷边C型钢]"), 23);
    s.SetAdvanceData(d);
    CSecData lib = d;
    lib[SEC_CX] = 19.9;
    lib[SEC_IY] = 649000;
    lib[SEC_WYMAX] = 32600;
    lib[SEC_WXMAX] = 63150;
    s.SetLibData(lib);
    s.SetMachineType(SEC_MACHINE_COLD);
    EXPECT_EQ(s.Get(SEC_WYMAX).toD(), 32600.0);
    EXPECT_EQ(s.Get(SEC_WXMAX).toD(), 63150.0);
}
