#include "SecZ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SecBends.h"
#include "SecDrawnTexts.h"
#include "SecHelpers.h"
#include "SecOutline.h"
#include "SecPlates.h"
#include "SecTestSupport.h"

namespace {

struct ZDims {
    double H, B1, B2, T, C, a;
    double Rw = 0; // inner radius of the bends
};

CSecZ MakeZ(const ZDims& z, int machine = SEC_MACHINE_COLD)
{
    CSecData d;
    d[SEC_H] = z.H;
    d[SEC_B1] = z.B1;
    d[SEC_B2] = z.B2;
    d[SEC_T] = z.T;
    d[SEC_TW] = z.T;
    d[SEC_TF1] = z.T;
    d[SEC_TF2] = z.T;
    d[SEC_C] = z.C;
    d[SEC_ALPHA] = z.a;
    if (z.Rw != 0)
        d[SEC_RW] = z.Rw;
    CSecZ s;
    s.SetDefine();
    s.SetAdvanceData(d);
    s.SetMachineType(machine);
    return s;
}

// The GB/T 6723 lipped Z table.
const char* const kLippedZTable = "china/冷弯卷边Z形.csv";

// A lipped Z of equal flanges B bent from a strip of thickness T round the
// inner radius r, as straight pieces and bends: the lips, of length C along
// their outer faces, leaning out by a (|a| < pi/2). The section is
// point-symmetric about (B - T/2, H/2): the lower half is the upper one
// turned half round.
sectest::PieceProps BentLippedZ(double H, double B, double T, double C, double r, double a)
{
    const double R = r + T, g = R * std::tan(M_PI / 4 - a / 2), XR = 2 * B - T, xc = XR - g, L = C - g;
    const double nx = std::cos(a), ny = std::sin(a), ux = std::sin(a), uy = -std::cos(a);
    const double yc = H - R;
    const sectest::Polygon lip = {{xc + r * nx, yc + r * ny},
                                  {xc + R * nx, yc + R * ny},
                                  {xc + R * nx + L * ux, yc + R * ny + L * uy},
                                  {xc + r * nx + L * ux, yc + r * ny + L * uy}};
    const std::vector<sectest::Polygon> upper = {sectest::Rect(B + r, H - T, xc, H), lip};
    const std::vector<sectest::Bend> upperBends = {{B + r, H - T - r, r, R, M_PI / 2, M_PI},
                                                   {xc, H - T - r, r, R, a, M_PI / 2}};
    std::vector<sectest::Polygon> polys = {sectest::Rect(B - T, T + r, B, H - T - r)};
    std::vector<sectest::Bend> bends;
    for (const sectest::Polygon& p : upper) {
        polys.push_back(p);
        sectest::Polygon q;
        for (const auto& v : p)
            q.push_back({XR - v.first, H - v.second});
        polys.push_back(q);
    }
    for (const sectest::Bend& b : upperBends) {
        bends.push_back(b);
        bends.push_back({XR - b.cx, H - b.cy, b.r1, b.r2, b.a0 + M_PI, b.a1 + M_PI});
    }
    return sectest::Pieces(polys, bends);
}

// Warping properties of an equal-flanged Z by direct integration along the
// plate midlines (web h, flanges b, lips c at angle a), each plate straight
// so that the sectorial coordinate is linear on it. The pole is the centroid,
// the shear centre of the point-symmetric section.
struct Sectorial {
    double Iw, w1, w2;
};

Sectorial IntegrateSectorial(double h, double b, double c, double T, double a)
{
    const double lx = std::sin(a) * c, ly = -std::cos(a) * c;
    const double P[6][2] = {{-b - lx, -h / 2 - ly}, {-b, -h / 2}, {0, -h / 2}, {0, h / 2}, {b, h / 2},
                            {b + lx, h / 2 + ly}};
    double w[6] = {0};
    for (int i = 0; i < 5; ++i)
        w[i + 1] = w[i] + P[i][0] * P[i + 1][1] - P[i][1] * P[i + 1][0];
    double len = 0, sum = 0;
    for (int i = 0; i < 5; ++i) {
        const double L = std::hypot(P[i + 1][0] - P[i][0], P[i + 1][1] - P[i][1]);
        len += L;
        sum += L * (w[i] + w[i + 1]) / 2;
    }
    const double mean = sum / len;
    double iw = 0;
    for (int i = 0; i < 5; ++i) {
        const double L = std::hypot(P[i + 1][0] - P[i][0], P[i + 1][1] - P[i][1]);
        const double u = w[i] - mean, v = w[i + 1] - mean;
        iw += T * L * (u * u + u * v + v * v) / 3;
    }
    return {iw, std::fabs(w[3] - mean), std::fabs(w[4] - mean)};
}

} // namespace

TEST(SecZ, DefaultSection)
{
    CSecZ z;
    CString msg;
    EXPECT_TRUE(z.CheckData(msg));
    EXPECT_TRUE(z.IsBasicData());
    EXPECT_EQ(z.GetDesc(), CString("Z-180*70*3*20(0)"));
    EXPECT_EQ(z.GetDefaultDesc(), CString("Z形"));
    EXPECT_DOUBLE_EQ(z.GetMaxT().toD(), 3.0);
    EXPECT_EQ(z.GetMachineType(), SEC_MACHINE_COLD);
    // The table's Z180x70x20x3 row.
    EXPECT_NEAR(z.Get(SEC_A).toD(), 1005.3, 1e-9);
    EXPECT_NEAR(z.Get(SEC_IX).toD(), 4924100.0, 1e-6);
    EXPECT_NEAR(z.Get(SEC_K).toD(), 0.00046, 1e-12);
    EXPECT_NEAR(z.Get(SEC_IT).toD(), 3016.0, 1e-9); // the library's, while the record is kept
    EXPECT_NEAR(z.Get(SEC_TAN).toD(), std::tan(20.2 * M_PI / 180.0), 1e-15);
    EXPECT_TRUE(z.GetIsLib());

    CSecZ u;
    u.SetDefine();
    EXPECT_NEAR(u.Get(SEC_AX).toD(), 335.0, 1e-9);
    EXPECT_NEAR(u.Get(SEC_AY).toD(), 522.0, 1e-9);
    EXPECT_NEAR(u.Get(SEC_IT).toD(), 3078.0, 1e-9);
    // On the walls' centre lines (h 177, b 67, lips 18.5): 5959.99 cm⁶.
    EXPECT_NEAR(u.Get(SEC_IW).toD(), 5.959992e9, 1e4);
    EXPECT_EQ(u.Get(SEC_E0).toD(), 0.0);
}

TEST(SecZ, DataAndDesignation)
{
    CSecZ z;
    z.Set(SEC_B, 80.0);
    EXPECT_DOUBLE_EQ(z.GetData().Value(SEC_B1).toD(), 80.0);
    EXPECT_DOUBLE_EQ(z.GetData().Value(SEC_B2).toD(), 80.0);
    EXPECT_TRUE(z.GetIsDefine());
    z.Set(SEC_T, 4.0);
    EXPECT_DOUBLE_EQ(z.GetData().Value(SEC_TW).toD(), 3.0);
    EXPECT_DOUBLE_EQ(z.GetData().Value(SEC_TF1).toD(), 3.0);

    CSecZ n = MakeZ({180, 50, 70, 3, 20, 0});
    EXPECT_FALSE(n.IsBasicData());
    EXPECT_EQ(n.GetDesc(), CString("Z-180*50(70)*3*20(0)"));
    CSecZ nd = MakeZ({180, 50, 70, 3, 20, 0});
    EXPECT_EQ(sectest::CountOn(nd, "Dim", "GEle.Dim", true), 5);
    CSecZ bd = MakeZ({180, 70, 70, 3, 20, 0});
    EXPECT_EQ(sectest::CountOn(bd, "Dim", "GEle.Dim", true), 4);

    CSecZ a = MakeZ({180, 70, 70, 3, 20, 0.3});
    EXPECT_NEAR(a.GetRt2D().Width().toD(), 137.0 + 40.0 * std::sin(0.3), 1e-9);
    const std::vector<std::string> t = sectest::TextsOn(a, "Dim");
    EXPECT_NE(std::find(t.begin(), t.end(), "17.1887℃"), t.end());
    CSecZ am = MakeZ({180, 70, 70, 3, 20, -0.3});
    EXPECT_EQ(sectest::CountOn(am, "Dim", "GEle.GArc", true), 1);
    CSecZ a0 = MakeZ({180, 70, 70, 3, 20, 0});
    EXPECT_EQ(sectest::CountOn(a0, "Dim", "GEle.GArc", true), 0);
}

TEST(SecZ, DataChecks)
{
    struct Case {
        ZDims d;
        const char* msg;
    } cases[] = {
        {{0, 70, 70, 3, 20, 0}, "截面高度必须大于零"},
        {{10001, 70, 70, 3, 20, 0}, "截面高度太大了"},
        {{180, 70, 70, 0, 20, 0}, "截面板厚度必须大于零"},
        {{180, 70, 70, 3, -1, 0}, "截面垂边长度不能小于零"},
        {{180, 70, 70, 3, 10001, 0}, "截面垂边长度太大了"},
        {{180, 70, 70, 3, 2, 0}, "截面垂边长度必须大于截面厚度"},
        {{3, 70, 70, 3, 0, 0}, "截面高度必须大于截面板厚度"},
        {{6, 70, 70, 3, 20, 0}, "截面高度必须大于2倍截面板厚度"},
        {{180, 0, 70, 3, 20, 0}, "截面上翼缘宽度必须大于零"},
        {{180, 10001, 70, 3, 20, 0}, "截面上翼缘宽度太大了"},
        {{180, 70, 0, 3, 20, 0}, "截面下翼缘宽度必须大于零"},
        {{180, 70, 10001, 3, 20, 0}, "截面下翼缘宽度太大了"},
        {{180, 3, 70, 3, 20, 0}, "截面上翼缘宽度必须大于腹板厚度"},
        {{180, 70, 3, 3, 20, 0}, "截面下翼缘宽度必须大于截面板厚度"},
        {{180, 70, 70, 3, 200, -0.5}, "截面垂边长度太大或偏离角度太大"},
        {{180, 70, 70, 3, 20, -1.6}, "截面垂边偏离角度必须大于-90度"},
        {{180, 70, 70, 3, 20, 3.2}, "截面垂边偏离角度不能大于180度"},
        {{180, 70, 70, 3, 20, 3.1415926535897}, nullptr},
        {{180, 70, 70, 3, 0, 0}, nullptr},
        // Bends of an inner radius.
        {{180, 70, 70, 3, 20, 0, -1}, "截面翼缘与腹板交接圆弧半径不能小于零"},
        {{20, 70, 70, 3, 20, 0, 8}, "截面高度太小或交接圆弧半径太大"},
        {{180, 29, 70, 3, 20, 0, 12}, "截面上翼缘宽度太小或交接圆弧半径太大"},
        {{180, 70, 29, 3, 20, 0, 12}, "截面下翼缘宽度太小或交接圆弧半径太大"},
        {{180, 14, 70, 3, 0, 0, 12}, "截面上翼缘宽度太小或交接圆弧半径太大"},
        {{180, 70, 70, 3, 14, 0, 12}, "截面垂边长度太小或交接圆弧半径太大"},
        {{180, 70, 70, 3, 20, 0, 6}, nullptr},
        {{180, 70, 70, 3, 20, 0.785398163397425, 6}, nullptr},
        {{180, 70, 70, 3, 20, 3.1415926535897, 6}, nullptr},
    };
    for (const Case& c : cases) {
        CSecZ s = MakeZ(c.d);
        EXPECT_TRUE(sectest::CheckGives(s, c.msg));
    }
}

TEST(SecZ, OutlinesAgainstPlates)
{
    // Lips at right angles.
    const double H = 180, B1 = 60, B2 = 70, T = 3, C = 20;
    CSecZ z = MakeZ({H, B1, B2, T, C, 0});
    const double XR = B1 + B2 - T;
    sectest::PlateProps p = sectest::Plates(
        {{0, 0, B2, T}, {B2 - T, T, B2, H - T}, {B2 - T, H - T, XR, H}, {0, T, T, C}, {XR - T, H - C, XR, H - T}});
    EXPECT_NEAR(z.Get(SEC_A).toD(), p.A, 1e-9 * p.A);
    EXPECT_NEAR(z.Get(SEC_IX).toD(), p.Ix, 1e-9 * p.Ix);
    EXPECT_NEAR(z.Get(SEC_IY).toD(), p.Iy, 1e-9 * p.Iy);
    EXPECT_NEAR(z.Get(SEC_SX).toD(), p.Sx, 1e-9 * p.Sx);
    EXPECT_NEAR(z.Get(SEC_SY).toD(), p.Sy, 1e-9 * p.Sy);
    // Plain Z: eight corners and the thin-walled torsion constant.
    CSecZ plain = MakeZ({H, B1, B2, T, 0, 0});
    auto o = sectest::SecOutlines(plain);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(sectest::Vertices(*o[0]).size(), 9u);
    EXPECT_NEAR(plain.Get(SEC_IT).toD(), (H - 2 * T + B1 - T + B2 - T) * T * T * T / 3, 1e-9);
}

// Lips turned outward by a right angle lengthen both flanges, the bottom
// one left of the drawing origin: the first moments are still taken at the
// true centroidal axes.
TEST(SecZ, OutwardLipsCutAtTheTrueCentroidalAxes)
{
    const double H = 180, B1 = 60, B2 = 70, T = 3, C = 20;
    CSecZ z = MakeZ({H, B1, B2, T, C, 1.57079632679485});
    const double XR = B1 + B2 - T;
    const sectest::PlateProps p = sectest::Plates({{-C, 0, B2, T}, {B2 - T, T, B2, H - T}, {B2 - T, H - T, XR + C, H}});
    EXPECT_NEAR(z.Get(SEC_A).toD(), p.A, 1e-6 * p.A);
    EXPECT_NEAR(z.Get(SEC_IX).toD(), p.Ix, 1e-6 * p.Ix);
    EXPECT_NEAR(z.Get(SEC_IY).toD(), p.Iy, 1e-6 * p.Iy);
    EXPECT_NEAR(z.Get(SEC_SX).toD(), p.Sx, 1e-6 * p.Sx);
    EXPECT_NEAR(z.Get(SEC_SY).toD(), p.Sy, 1e-6 * p.Sy);
    EXPECT_NEAR(z.Get(SEC_CX).toD(), p.cx + C, 1e-6 * H);
}

TEST(SecZ, PrincipalAxes)
{
    CSecZ z = MakeZ({180, 70, 70, 3, 20, 0});
    const double ix = z.Get(SEC_IX).toD(), iy = z.Get(SEC_IY).toD(), ixy = z.Get(SEC_IXY).toD();
    const double iu = z.Get(SEC_IU).toD(), iv = z.Get(SEC_IV).toD();
    // The principal moments of Mohr's circle, the minor one as u.
    const double m = (ix + iy) / 2, r = std::sqrt((ix - iy) * (ix - iy) / 4 + ixy * ixy);
    EXPECT_NEAR(iu, m - r, 1e-6 * m);
    EXPECT_NEAR(iv, m + r, 1e-6 * m);
    EXPECT_NEAR(z.Get(SEC_IUR).toD(), std::sqrt(iu / z.Get(SEC_A).toD()), 1e-9);
    // The library record's tangent of the principal angle within 1.5 % (the
    // sharp corners of the outline against the record's rounded bends).
    EXPECT_NEAR(std::fabs(z.Get(SEC_TAN).toD()), 0.3675320918167763, 0.0055);
}

// Z180x70x20x3 with square lips and sharp bends, summed by rectangles:
// A 1044 mm², Ix 5,237,872, Iy 1,101,191 and ∫xy dA 1,781,664 mm⁴ about the
// centroid (68.5, 90). tan 2θ = 2·1,781,664 / (5,237,872 - 1,101,191): the
// major axis v turns θ = 20.37° clockwise from x in this drawing (the
// tables' Z is its mirror image, where the turn is counter-clockwise and
// tan θ +0.3713), Iv 5,899,432 and Iu 439,631 mm⁴. Points 1 and 2, the
// web-flange and flange-lip junctions on the centre lines, stand at (0,
// 88.5) and (67, 88.5) from the centroid: 88.5 cos θ = 82.97 and 88.5 cos θ +
// 67 sin θ = 106.29 mm from v, 88.5 sin θ = 30.81 and 67 cos θ - 88.5 sin θ =
// 32.00 mm from u. Z160x60x20x2.5 and a Z180x70x20x3 of lips leaning out by
// 45° are taken by the same working from their pieces.
TEST(SecZ, PrincipalAxesAndPointModuliByHand)
{
    CSecZ z = MakeZ({180, 70, 70, 3, 20, 0});
    EXPECT_NEAR(z.Get(SEC_A).toD(), 1044.0, 1e-6);
    EXPECT_NEAR(z.Get(SEC_IXY).toD(), -1781664.0, 1.0);
    EXPECT_NEAR(z.Get(SEC_TAN).toD(), 0.37132, 5e-5);
    EXPECT_NEAR(z.Get(SEC_IV).toD(), 5899432.0, 1.0);
    EXPECT_NEAR(z.Get(SEC_IU).toD(), 439631.0, 1.0);
    EXPECT_NEAR(z.Get(SEC_WV1).toD(), 5899432.0 / 82.97, 5.0);
    EXPECT_NEAR(z.Get(SEC_WV2).toD(), 5899432.0 / 106.29, 5.0);
    EXPECT_NEAR(z.Get(SEC_WU1).toD(), 439631.0 / 30.81, 5.0);
    EXPECT_NEAR(z.Get(SEC_WU2).toD(), 439631.0 / 32.00, 5.0);

    struct Case {
        double H, B, T, C, a;
    } cases[] = {{180, 70, 3, 20, 0}, {160, 60, 2.5, 20, 0}, {180, 70, 3, 20, M_PI / 4}};
    for (const Case& c : cases) {
        CSecZ s = MakeZ({c.H, c.B, c.B, c.T, c.C, c.a});
        // The pieces: the web, and each flange with its lip, whose outer
        // face runs C from the flange's outer corner, leaning out by a, T
        // thick inward; the lower flange and lip are the upper ones turned
        // half round.
        const double XR = 2 * c.B - c.T, sa = std::sin(c.a), ca = std::cos(c.a);
        const double ox = XR + c.C * sa, oy = c.H - c.C * ca; // the lip's outer end
        const double ix = ox - c.T * ca, iy = oy - c.T * sa;  // and its inner one
        const double back = (c.H - c.T - iy) / ca;            // up the inner face to the flange
        const sectest::Polygon top = {
            {c.B - c.T, c.H - c.T}, {ix - back * sa, c.H - c.T}, {ix, iy}, {ox, oy}, {XR, c.H}, {c.B - c.T, c.H}};
        sectest::Polygon bottom;
        for (const auto& v : top)
            bottom.push_back({XR - v.first, c.H - v.second});
        const sectest::PieceProps p = sectest::Pieces({sectest::Rect(c.B - c.T, c.T, c.B, c.H - c.T), top, bottom}, {});
        const double th = 0.5 * std::atan(2 * p.Ixy / (p.Ix - p.Iy));
        const double mid = (p.Ix + p.Iy) / 2, rad = std::hypot((p.Ix - p.Iy) / 2, p.Ixy);
        const double iv = mid + rad, iu = mid - rad, y = (c.H - c.T) / 2, x = c.B - c.T;
        const double sn = std::sin(th), cs = std::cos(th);
        EXPECT_NEAR(s.Get(SEC_A).toD(), p.A, 1e-9 * p.A) << c.a;
        EXPECT_NEAR(s.Get(SEC_IXY).toD(), -p.Ixy, 1e-9 * p.Ix) << c.a;
        EXPECT_NEAR(s.Get(SEC_TAN).toD(), std::tan(th), 1e-9) << c.a;
        EXPECT_NEAR(s.Get(SEC_IV).toD(), iv, 1e-9 * iv) << c.a;
        EXPECT_NEAR(s.Get(SEC_IU).toD(), iu, 1e-9 * iv) << c.a;
        EXPECT_NEAR(s.Get(SEC_WV1).toD(), iv / (y * cs), 1e-9 * iv / y) << c.a;
        EXPECT_NEAR(s.Get(SEC_WV2).toD(), iv / (y * cs + x * sn), 1e-9 * iv / y) << c.a;
        EXPECT_NEAR(s.Get(SEC_WU1).toD(), iu / (y * sn), 1e-9 * iu / y) << c.a;
        EXPECT_NEAR(s.Get(SEC_WU2).toD(), iu / std::fabs(x * cs - y * sn), 1e-9 * iu / y) << c.a;
    }
}

// GB/T 6723 lipped Z rows, computed from their dimensions with the bends the
// table's properties were worked out with (inner radius 2t, rounded on both
// faces). Every row's A and Ix (about the axis parallel to the flanges) come
// out within 1 %: the worst are Z120x50x20x3, A +0.01 %, and Z400x120x40x10,
// Ix +0.12 % (the sharp-cornered outline put that row at +6.7 % and +12.5 %).
// Iy and the principal moments lie within 1.1 % (worst Z400x120x40x10, Iu
// +1.0 %), the principal angle's tangent within 0.05 %. The thin-walled
// torsion constant, which takes the plates without bends, is 1.6 to 3.6 %
// above the table.
TEST(SecZ, ColdFormedLippedZ)
{
    int checked = 0;
    for (const std::vector<std::string>& s : sectest::ReadSectionCsv(kLippedZTable)) {
        std::vector<double> f;
        for (const std::string& c : s)
            f.push_back(sectest::Num(c));
        const double T = f[5];
        CSecZ z = MakeZ({f[2], f[3], f[3], T, f[4], 0, 2 * T});
        const struct {
            int id;
            double table, below, above;
        } props[] = {{SEC_A, f[6] * 1e2, 0.01, 0.01},     {SEC_IX, f[18] * 1e4, 0.01, 0.01},
                     {SEC_IY, f[19] * 1e4, 0.011, 0.011}, {SEC_IV, f[7] * 1e4, 0.011, 0.011},
                     {SEC_IU, f[10] * 1e4, 0.011, 0.011}, {SEC_IT, f[16] * 1e4, 0, 0.036}};
        for (const auto& p : props) {
            EXPECT_GE(z.Get(p.id).toD(), p.table * (1 - p.below)) << s[1] << " id " << p.id;
            EXPECT_LE(z.Get(p.id).toD(), p.table * (1 + p.above)) << s[1] << " id " << p.id;
        }
        const double tanTable = std::tan(f[15] * M_PI / 180);
        EXPECT_NEAR(std::fabs(z.Get(SEC_TAN).toD()), tanTable, 5e-4 * tanTable) << s[1];
        ++checked;
    }
    EXPECT_EQ(checked, 21);
}

// A cold-formed Z is bent from one strip: each bend of inner radius Rw has
// the concentric outer face of radius Rw + T. Checked against the exact sums
// of straight pieces and annular bends, with lips at right angles, leaning
// out by 0.3 and by the 45 degrees of the sloped-lip table. A rolled or
// welded Z keeps the outer corners sharp: R^2 (1 - pi/4) more at each of the
// four right-angled bends.
TEST(SecZ, ColdFormedBendsAreRoundOnBothFaces)
{
    const double H = 180, B = 70, T = 3, C = 20, r = 6;
    for (double a : {0.0, 0.3, 0.785398163397425}) {
        CSecZ z = MakeZ({H, B, B, T, C, a, r});
        const sectest::PieceProps p = BentLippedZ(H, B, T, C, r, a);
        auto o = sectest::SecOutlines(z);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(sectest::ArcCount(*o[0]), 8) << a;
        EXPECT_NEAR(z.Get(SEC_A).toD(), p.A, 1e-9 * p.A) << a;
        EXPECT_NEAR(z.Get(SEC_IX).toD(), p.Ix, 1e-9 * p.Ix) << a;
        EXPECT_NEAR(z.Get(SEC_IY).toD(), p.Iy, 1e-9 * p.Iy) << a;
        // The drawing's product of inertia, -∫xy dA, with its sign.
        EXPECT_NEAR(z.Get(SEC_IXY).toD(), -p.Ixy, 1e-9 * p.Ix) << a;
        if (a == 0.0) {
            EXPECT_NEAR(z.Get(SEC_CX).toD(), p.cx, 1e-9 * B);
            EXPECT_NEAR(z.Get(SEC_CY).toD(), p.cy, 1e-9 * H);
        }
    }
    const double area = BentLippedZ(H, B, T, C, r, 0).A;
    for (int machine : {SEC_MACHINE_ROLL, SEC_MACHINE_WELD}) {
        CSecZ z = MakeZ({H, B, B, T, C, 0, r}, machine);
        auto o = sectest::SecOutlines(z);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(sectest::ArcCount(*o[0]), 4);
        EXPECT_NEAR(z.Get(SEC_A).toD(), area + 4 * (r + T) * (r + T) * (1 - M_PI / 4), 1e-6);
    }
    // The bends' radius is reported with the dimensions.
    CSecZ z = MakeZ({H, B, B, T, C, 0, r});
    EXPECT_TRUE(sectest::Has(sectest::Book([&](COutput& out) { z.Output(out, true); }), "\t交接圆弧半径  Rw =6mm\r\n"));
    EXPECT_FALSE(sectest::Has(sectest::Book([&](COutput& out) { CSecZ().Output(out, true); }), "交接圆弧半径"));
}

// The default section's own dimensions, bent round the inner radius 2t,
// reproduce its GB 50018 record Z180x70x20x3.
TEST(SecZ, DefaultRecordMatchesItsBentDimensions)
{
    CSecZ lib;
    CSecZ z = MakeZ({180, 70, 70, 3, 20, 0, 6});
    for (int id : {SEC_A, SEC_IX, SEC_IY, SEC_IU, SEC_IV, SEC_WX})
        EXPECT_LT(sectest::RelErr(z.Get(id).toD(), lib.Get(id).toD()), 0.01) << "Z id " << id;
    EXPECT_LT(sectest::RelErr(std::fabs(z.Get(SEC_TAN).toD()), lib.Get(SEC_TAN).toD()), 0.005);
}

// The table works its warping figures on the walls' centre lines with the
// bends rounded (inner radius 2t), and takes points 1 and 2 of its moduli at
// the middle of the web-flange and the flange-lip bends: a Z of a row's own
// dimensions bent so gives its Iw, Ww1 and Ww2 within 0.1 % (the lip tip's
// coordinate is some 30 % larger than point 2's).
TEST(SecZ, WarpingModuliAgainstTheLippedZTable)
{
    int checked = 0;
    for (const std::vector<std::string>& s : sectest::ReadSectionCsv(kLippedZTable)) {
        std::vector<double> f;
        for (const std::string& c : s)
            f.push_back(sectest::Num(c));
        const double H = f[2], B = f[3], C = f[4], T = f[5];
        const double iwTable = f[17] * 1e6, ww1Table = f[20] * 1e4, ww2Table = f[21] * 1e4;
        CSecZ z = MakeZ({H, B, B, T, C, 0, 2 * T});
        EXPECT_NEAR(z.Get(SEC_IW).toD() / iwTable, 1.0, 1e-3) << s[1];
        EXPECT_NEAR(z.Get(SEC_WW1).toD() / ww1Table, 1.0, 1e-3) << s[1];
        EXPECT_NEAR(z.Get(SEC_WW2).toD() / ww2Table, 1.0, 1e-3) << s[1];
        ++checked;
    }
    EXPECT_EQ(checked, 21);
}

// Iw, Ww1 and Ww2 equal the direct integration of the sectorial coordinate
// for lips at right angles, leaning outward and leaning inward, and the
// inclined-lip form meets the right-angled one as the angle goes to 0.
TEST(SecZ, WarpingAgainstTheIntegratedSectorialCoordinate)
{
    // On the walls' centre lines: the web H - T high; a flange from the
    // web's centre line to the lip's, which meets it halfway between the
    // bend's corners (tc = T·tan(45° - a/2) apart); the lip on to the middle
    // of its end.
    const double H = 180, B = 70, T = 3, C = 20;
    const double h = H - T;
    for (double a : {0.0, 0.002, 0.3, -0.3, 1.0}) {
        CSecZ z = MakeZ({H, B, B, T, C, a});
        const double tc = T * std::tan(M_PI / 4 - a / 2);
        const double b = B - T / 2 - tc / 2, c = C - tc + T / 2 * std::cos(a) - tc / 2 * std::sin(a);
        const Sectorial o = IntegrateSectorial(h, b, c, T, a);
        EXPECT_NEAR(z.Get(SEC_IW).toD(), o.Iw, 1e-9 * o.Iw) << a;
        EXPECT_NEAR(z.Get(SEC_WW1).toD(), o.Iw / o.w1, 1e-9 * o.Iw / o.w1) << a;
        EXPECT_NEAR(z.Get(SEC_WW2).toD(), o.Iw / o.w2, 1e-9 * o.Iw / o.w2) << a;
    }
    // Plain Z: the flange runs B - T/2 to its free edge, point 2.
    CSecZ p = MakeZ({H, B, B, T, 0, 0});
    const Sectorial o = IntegrateSectorial(h, B - T / 2, 0, T, 0);
    EXPECT_NEAR(p.Get(SEC_IW).toD(), o.Iw, 1e-9 * o.Iw);
    EXPECT_NEAR(p.Get(SEC_WW2).toD(), o.Iw / o.w2, 1e-9 * o.Iw / o.w2);
    // Z180x70x20x3 by hand, lips square: 5959.99 cm⁶ (the old h = H - 2T,
    // c = C - T gave 5496.29, 7.8 % low); Z160x60x20x2.5 with lips at 45°:
    // 3188.28 cm⁶ (2776.17 before, 12.9 % low).
    EXPECT_NEAR(MakeZ({180, 70, 70, 3, 20, 0}).Get(SEC_IW).toD(), 5959.99e6, 0.01e6);
    EXPECT_NEAR(MakeZ({160, 60, 60, 2.5, 20, M_PI / 4}).Get(SEC_IW).toD(), 3188.28e6, 0.01e6);
}

TEST(SecZ, RoundTripsThroughAStream)
{
    CSecZ z = MakeZ({180, 60, 70, 3, 20, 0.3}, SEC_MACHINE_WELD);
    z.Get(SEC_A);
    CSecZ back;
    qdtest::SaveAndLoad([&](CStream& s) { z.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == z);
    EXPECT_NEAR(back.Get(SEC_IU).toD(), z.Get(SEC_IU).toD(), 1e-6);
}
