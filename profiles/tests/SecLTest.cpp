#include "SecL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SecDrawnTexts.h"
#include "SecHelpers.h"
#include "SecOutline.h"
#include "SecPlates.h"
#include "SecTestSupport.h"

namespace {

using sectest::Num;

struct LDims {
    double H, B, Tw, Tf, Rw, Rf, C, a;
};

CSecL MakeL(const LDims& l, int machine = SEC_MACHINE_ROLL)
{
    CSecData d;
    d[SEC_H] = l.H;
    d[SEC_B] = l.B;
    d[SEC_TW] = l.Tw;
    d[SEC_TF] = l.Tf;
    d[SEC_RW] = l.Rw;
    d[SEC_RF] = l.Rf;
    d[SEC_C] = l.C;
    d[SEC_ALPHA] = l.a;
    CSecL s;
    s.SetDefine();
    s.SetAdvanceData(d);
    s.SetMachineType(machine);
    return s;
}

} // namespace

TEST(SecL, DefaultSection)
{
    CSecL l;
    CString msg;
    EXPECT_TRUE(l.CheckData(msg));
    EXPECT_FALSE(l.IsBasicData());
    EXPECT_EQ(l.GetDesc(), CString("L-63*4"));
    EXPECT_EQ(l.GetDefaultDesc(), CString("角钢"));
    EXPECT_DOUBLE_EQ(l.GetData().Value(SEC_RF).toD(), 1.3);
    EXPECT_EQ(l.GetMachineType(), SEC_MACHINE_ROLL);
    EXPECT_NEAR(l.Get(SEC_IX).toD(), 190300.0, 1e-6);
    EXPECT_NEAR(l.Get(SEC_IU).toD(), 78900.0, 1e-6);
    EXPECT_NEAR(l.Get(SEC_IV).toD(), 301700.0, 1e-6);
    EXPECT_NEAR(l.Get(SEC_TAN).toD(), 1.0, 1e-12);
    EXPECT_TRUE(l.GetIsLib());
    // Equal legs with toe roundings: the lip term is zero, the shear centre
    // lies where the legs' centre lines meet, (Cx − t/2)·√2 = (17 − 2) ×
    // 1.41421 = 21.213 from the centroid (not the outer corner's 24.04), and
    // Iw vanishes.
    EXPECT_NEAR(l.Get(SEC_E0).toD(), 15.0 * 1.41421356, 1e-6);
    EXPECT_NEAR(l.Get(SEC_IW).toD(), 0.0, 1e-9);

    EXPECT_EQ(MakeL({100, 63, 6, 6, 0, 0, 0, 0}).GetDesc(), CString("L-100*63*6"));
    EXPECT_EQ(MakeL({100, 63, 6, 8, 0, 0, 0, 0}).GetDesc(), CString("L-100*63*6*8"));
    EXPECT_DOUBLE_EQ(MakeL({100, 63, 6, 8, 0, 0, 0, 0}).GetMaxT().toD(), 8.0);
}

TEST(SecL, UserDefinedAnglesTakeTheirPrincipalMomentsFromTheOutline)
{
    // L63×4 with r 7 and r1 1.3: its outline's I = (Ix + Iy)/2 ±
    // √(((Ix − Iy)/2)² + Ixy²) against GB/T 706's Iu 7.89 cm⁴, Iv 30.17 cm⁴
    // and iu 1.25 cm, within 1 %: a bar's slenderness needs iu.
    CSecL l = MakeL({63, 63, 4, 4, 7, 1.3, 0, 0});
    EXPECT_NEAR(l.Get(SEC_IU).toD(), 78900.0, 0.01 * 78900.0);
    EXPECT_NEAR(l.Get(SEC_IV).toD(), 301700.0, 0.01 * 301700.0);
    EXPECT_NEAR(l.Get(SEC_IUR).toD(), 12.5, 0.01 * 12.5);
    // Its principal angle and moduli as the table gives them (tan α 1, Wy0
    // 3.29 cm³ at the heel, Wx0 6.78 cm³ at the toes), and its page (the
    // report of its stored properties) shows them.
    EXPECT_NEAR(l.Get(SEC_TAN).toD(), 1.0, 1e-9);
    EXPECT_NEAR(l.Get(SEC_WU).toD(), 3290.0, 0.01 * 3290.0);
    EXPECT_NEAR(l.Get(SEC_WV).toD(), 6780.0, 0.01 * 6780.0);
    const std::string page = sectest::Book([&](COutput& out) { l.Output(out, true); });
    for (const char* row : {"u轴与y轴夹角正切值", "u轴截面抵抗矩", "v轴截面抵抗矩", "u轴截面惯性矩", "u轴回转半径"})
        EXPECT_TRUE(sectest::Has(page, row)) << row;
    // Equal legs with a toe rounding: the shear centre at the heel of the
    // legs' centre lines, √2·(Cx − t/2) from the centroid, and no warping.
    CSecL rounded = MakeL({63, 63, 4, 4, 7, 1.3, 0, 0});
    EXPECT_NEAR(rounded.Get(SEC_E0).toD(), (rounded.Get(SEC_CX).toD() - 2.0) * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(rounded.Get(SEC_IW).toD(), 0.0, 1e-6);
    // Basic equal angle, unequal angle, leaning lips.
    EXPECT_NEAR(MakeL({63, 63, 4, 4, 7, 0, 0, 0}).Get(SEC_E0).toD(), 63.0 / 2.0 / 1.41421356, 1e-9);
    EXPECT_EQ(MakeL({63, 63, 4, 4, 7, 0, 0, 0}).Get(SEC_IW).toD(), 0.0);
    EXPECT_EQ(MakeL({100, 63, 6, 6, 7, 0, 0, 0}).Get(SEC_E0).toD(), 0.0);
    EXPECT_EQ(MakeL({63, 63, 4, 4, 4, 0, 15, 0.3}).Get(SEC_E0).toD(), 0.0);
}

// GB/T 706 L100x63x8 gives Ix 127.37, Iy 39.39 and Iu 23.50 cm⁴ but no Iv:
// the record's section takes it as Ix + Iy - Iu = 143.26 cm⁴ (the sum of
// the principal moments is that of any two perpendicular ones), from its
// outline's product of inertia about the outline's own centroid. An angle
// of the same dimensions finds the same Iv and the table's tan α 0.391.
TEST(SecL, LibraryUnequalAngleTakesItsMajorMomentAboutItsCentroid)
{
    CSecL l = MakeL({100, 63, 8, 8, 10, 2.6, 0, 0});
    CSecData lib;
    for (auto [id, v] : {std::pair{SEC_A, 12.584},
                         {SEC_IX, 127.37},
                         {SEC_IY, 39.39},
                         {SEC_IU, 23.50},
                         {SEC_TAN, 0.391},
                         {SEC_CX, 1.50},
                         {SEC_CY, 3.32},
                         {SEC_WU, 6.78},
                         {SEC_IUR, 1.37}})
        lib[id] = SecTableValue(id, v);
    lib[SEC_TAN] = 0.391;
    l.SetLibParam(SECLIB_CHINA, CString("[热轧不等边角钢]"), 36);
    l.SetLibData(lib);
    EXPECT_NEAR(l.Get(SEC_IV).toD(), 1432600.0, 0.01 * 1432600.0);
    EXPECT_NEAR(l.Get(SEC_IVR).toD(), std::sqrt(1432600.0 / 1258.4), 0.01 * 33.74);
    CSecL own = MakeL({100, 63, 8, 8, 10, 2.6, 0, 0});
    EXPECT_NEAR(own.Get(SEC_IV).toD(), 1432600.0, 0.01 * 1432600.0);
    EXPECT_NEAR(own.Get(SEC_TAN).toD(), 0.391, 0.01 * 0.391);
    EXPECT_NEAR(own.Get(SEC_IXY).toD(), l.Get(SEC_IXY).toD(), 1e-6 * 1432600.0);
}

// A lipped equal angle on its walls' centre lines, legs b 60 and lips a 20
// from the heel, t 2 (outside 61 × 61, lips 21): about the axis of symmetry
// (the major principal axis) I = t·(2b³ − (b − a)³)/3 = 245 333.3 mm⁴; the
// shear flow of a shear across that axis puts the shear centre beyond the
// heel by b·a²·t·(3b − 2a)/(3√2·I) = 6 720 000/1 040 840 = 6.4563 mm, and
// the heel lies 20·√2 = 28.284 from the centroid (x̄ = (60·30 + 20·60 +
// 20·10)/160 = 20 from a leg's line): e0 = 34.740 mm, with the warping constant
// of the sectorial coordinate about it Iω = 2.8174e7 mm⁶ (both re-worked
// numerically by the thin-walled sectorial integrals). The minor moment
// in place of I gave 46.85. A record's Iv gives the same; an angle of its
// own dimensions takes its outline's, within 1 %.
TEST(SecL, LippedEqualAngleShearCentreOnItsAxisOfSymmetry)
{
    CSecL own = MakeL({61, 61, 2, 2, 0, 0, 21, 0}, SEC_MACHINE_COLD);
    EXPECT_NEAR(own.Get(SEC_E0).toD(), 34.740, 0.01 * 34.740);
    EXPECT_NEAR(own.Get(SEC_IW).toD(), 2.8174e7, 0.02 * 2.8174e7);
    CSecL l = MakeL({61, 61, 2, 2, 0, 0, 21, 0}, SEC_MACHINE_COLD);
    CSecData lib;
    lib[SEC_IV] = 245333.33;
    lib[SEC_IU] = 85333.33;
    lib[SEC_CX] = 21.0;
    l.SetLibParam(SECLIB_CHINA, CString("[测试]"), 1);
    l.SetLibData(lib);
    EXPECT_NEAR(l.Get(SEC_E0).toD(), 34.7405, 1e-3);
    EXPECT_NEAR(l.Get(SEC_IW).toD(), 2.81739e7, 1e-5 * 2.81739e7);
}

TEST(SecL, TorsionAndShearAreas)
{
    CSecL r = MakeL({100, 63, 6, 8, 7, 0, 0, 0});
    EXPECT_NEAR(r.Get(SEC_IT).toD(), GetAngleIt(100, 63, 6, 8, 7).toD(), 1e-9);
    EXPECT_NEAR(r.Get(SEC_AX).toD(), 0.8333333333333334 * 63 * 8, 1e-9);
    EXPECT_NEAR(r.Get(SEC_AY).toD(), 0.8333333333333334 * 100 * 6, 1e-9);
    CSecL c = MakeL({100, 63, 6, 8, 7, 0, 0, 0}, SEC_MACHINE_COLD);
    EXPECT_NEAR(c.Get(SEC_IT).toD(), ((100 - 4) * 216.0 + (63 - 3) * 512.0) / 3, 1e-9);
    CSecL lip = MakeL({100, 63, 6, 6, 6, 0, 20, 0});
    const double cx = lip.Get(SEC_CX).toD(), cy = lip.Get(SEC_CY).toD();
    EXPECT_NEAR(lip.Get(SEC_IT).toD(),
                GetAngleIt(cy, cx, 6, 6, 6).toD() + GetAngleIt(20, 100 - cy, 6, 6, 6).toD() +
                    GetAngleIt(20, 63 - cx, 6, 6, 6).toD(),
                1e-6);
}

TEST(SecL, DataChecks)
{
    struct Case {
        LDims d;
        const char* msg;
    } cases[] = {
        {{0, 63, 4, 4, 7, 0, 0, 0}, "截面高度必须大于零"},
        {{10001, 63, 4, 4, 7, 0, 0, 0}, "截面高度太大了"},
        {{63, 63, 0, 4, 7, 0, 0, 0}, "截面腹板厚度必须大于零"},
        {{63, 0, 4, 4, 7, 0, 0, 0}, "截面翼缘宽度必须大于零"},
        {{63, 10001, 4, 4, 7, 0, 0, 0}, "截面翼缘宽度太大了"},
        {{63, 63, 4, 0, 7, 0, 0, 0}, "截面翼缘厚度必须大于零"},
        {{63, 63, 4, 4, 7, -1, 0, 0}, "截面翼缘收边圆弧半径不能小于零"},
        {{63, 63, 4, 4, -1, 0, 0, 0}, "截面翼缘与腹板交接圆弧半径不能小于零"},
        {{63, 4, 4, 4, 0, 0, 0, 0}, "截面翼缘宽度必须大于腹板厚度"},
        {{4, 63, 4, 4, 0, 0, 0, 0}, "截面高度必须大于翼缘厚度"},
        {{63, 63, 4, 4, 7, 0, -1, 0}, "截面垂边长度不能小于零"},
        {{63, 63, 4, 5, 4, 0, 5, 0}, "截面垂边长度必须大于翼缘厚度"},
        {{63, 63, 5, 4, 4, 0, 5, 0}, "截面垂边长度必须大于腹板厚度"},
        {{63, 63, 4, 4, 4, 0, 10001, 0}, "截面垂边长度太大了"},
        {{63, 63, 4, 4, 4, 0, 15, 1.57079632679485}, "截面垂边偏离角度绝对值不能大于90度"},
        {{63, 63, 4, 4, 4, 0, 15, -1.57079632679485}, "截面垂边偏离角度绝对值不能大于90度"},
        {{63, 63, 4, 4, 4, 0, 70, -1.2}, "截面垂边长度太大或偏离角度太大"},
        {{63, 63, 4, 4, 12, 0, 15, 0}, "截面垂边长度太小或圆弧半径太大"},
        {{63, 15, 4, 4, 4, 0, 15, 0}, "截面翼缘宽度太小或圆弧半径太大"},
        {{15, 63, 4, 4, 4, 0, 15, 0}, "截面腹板高度太小或圆弧半径太大"},
        {{63, 12, 4, 4, 7, 1.3, 0, 0}, "截面翼缘宽度太小或圆弧半径太大"},
        {{12, 63, 4, 4, 7, 1.3, 0, 0}, "截面腹板高度太小或圆弧半径太大"},
        {{12.4, 63, 4, 4, 7, 1.3, 0, 0}, nullptr},
        {{63, 63, 4, 4, 4, 0, 15, 0.3}, nullptr},
        {{63, 63, 4, 4, 4, 0, 15, -0.3}, nullptr},
    };
    for (const Case& c : cases) {
        CSecL s = MakeL(c.d);
        EXPECT_TRUE(sectest::CheckGives(s, c.msg));
    }
}

TEST(SecL, OutlinesAgainstPlates)
{
    // No radii: two plates.
    CSecL l = MakeL({100, 63, 6, 8, 0, 0, 0, 0});
    sectest::PlateProps p = sectest::Plates({{0, 0, 63, 8}, {0, 8, 6, 100}});
    EXPECT_NEAR(l.Get(SEC_A).toD(), p.A, 1e-9 * p.A);
    EXPECT_NEAR(l.Get(SEC_IX).toD(), p.Ix, 1e-9 * p.Ix);
    EXPECT_NEAR(l.Get(SEC_IY).toD(), p.Iy, 1e-9 * p.Iy);
    EXPECT_NEAR(l.Get(SEC_SX).toD(), p.Sx, 1e-9 * p.Sx);
    EXPECT_NEAR(l.Get(SEC_SY).toD(), p.Sy, 1e-9 * p.Sy);
    EXPECT_NEAR(l.Get(SEC_CX).toD(), p.cx, 1e-9);
    // Straight lips, sharp bends: four plates.
    CSecL c = MakeL({100, 63, 6, 6, 0, 0, 20, 0});
    p = sectest::Plates({{0, 0, 63, 6}, {0, 6, 6, 100}, {57, 6, 63, 20}, {6, 94, 20, 100}});
    EXPECT_NEAR(c.Get(SEC_A).toD(), p.A, 1e-9 * p.A);
    EXPECT_NEAR(c.Get(SEC_IX).toD(), p.Ix, 1e-9 * p.Ix);
    EXPECT_NEAR(c.Get(SEC_SX).toD(), p.Sx, 1e-9 * p.Sx);
    // Toe roundings wider than the leg start at the outer corners.
    CSecL r = MakeL({63, 63, 4, 4, 7, 6, 0, 0});
    auto o = sectest::SecOutlines(r);
    ASSERT_EQ(o.size(), 1u);
    const std::vector<CPt2D> v = sectest::Vertices(*o[0]);
    EXPECT_NEAR(v[2].x.toD(), 63.0 - std::sqrt(32.0), 1e-9); // (B - ef, Tf)
    EXPECT_NEAR(v[2].y.toD(), 4.0, 1e-9);
    EXPECT_EQ(sectest::ArcCount(*o[0]), 3);
}

// GB/T 706-2008 equal and unequal angles (root radius r, toe radius t/3):
// A, Ix, Iy, the smaller moduli, radii and the centroid within 0.5 % plus
// half a unit of the table's last decimal (the small sizes print 0.29 cm3).
// L180x18 prints A = 61.055 cm2 where its own area formula gives 61.955.
TEST(SecL, GB706AnglesWithinHalfAPerCent)
{
    int checked = 0;
    const auto eq = sectest::ReadSectionCsv("china/热轧等边角钢.csv");
    for (size_t k = 0; k < eq.size(); k += 4) {
        const auto& r = eq[k];
        const double b = Num(r[2]), t = Num(r[3]), R = Num(r[4]);
        CSecL l = MakeL({b, b, t, t, R, t / 3.0, 0, 0});
        const struct {
            int id;
            double table, toMm;
        } props[] = {{SEC_A, Num(r[5]), 1e2}, {SEC_IX, Num(r[6]), 1e4},  {SEC_IXR, Num(r[8]), 10},
                     {SEC_CX, Num(r[9]), 10}, {SEC_WX, Num(r[12]), 1e3}, {SEC_IY, Num(r[6]), 1e4}};
        for (const auto& p : props) {
            if (r[1] == "L180x18" && p.id == SEC_A)
                continue;
            EXPECT_NEAR(l.Get(p.id).toD() / p.toMm, p.table, 0.005 * p.table + 0.005) << r[1] << " id " << p.id;
        }
        ++checked;
    }
    const auto un = sectest::ReadSectionCsv("china/热轧不等边角钢.csv");
    for (size_t k = 0; k < un.size(); k += 4) {
        const auto& r = un[k];
        const double H = Num(r[2]), B = Num(r[3]), t = Num(r[4]), R = Num(r[5]);
        CSecL l = MakeL({H, B, t, t, R, t / 3.0, 0, 0});
        const struct {
            int id;
            double table, toMm;
        } props[] = {{SEC_A, Num(r[6]), 1e2},   {SEC_IX, Num(r[7]), 1e4},  {SEC_IXR, Num(r[9]), 10},
                     {SEC_IY, Num(r[10]), 1e4}, {SEC_WY, Num(r[11]), 1e3}, {SEC_IYR, Num(r[12]), 10},
                     {SEC_CX, Num(r[13]), 10},  {SEC_CY, Num(r[14]), 10},  {SEC_WX, Num(r[17]), 1e3}};
        for (const auto& p : props)
            EXPECT_NEAR(l.Get(p.id).toD() / p.toMm, p.table, 0.005 * p.table + 0.005) << r[1] << " id " << p.id;
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

// AISC v15.0 single angles (in units, no radii in the table, so plain
// legs): a secondary check within 5 %.
TEST(SecL, AiscAnglesWithinFivePerCent)
{
    const auto rows = sectest::ReadSectionCsv("america/角钢U.csv");
    int checked = 0;
    for (size_t k = 0; k < rows.size(); k += 9) {
        const auto& r = rows[k];
        const double H = Num(r[2]), B = Num(r[3]), t = Num(r[4]);
        CSecL l = MakeL({H, B, t, t, 0, 0, 0, 0});
        const struct {
            int id;
            double table;
        } props[] = {{SEC_A, Num(r[5])},    {SEC_IX, Num(r[6])},  {SEC_IXR, Num(r[8])}, {SEC_IY, Num(r[9])},
                     {SEC_IYR, Num(r[11])}, {SEC_CX, Num(r[12])}, {SEC_CY, Num(r[13])}};
        for (const auto& p : props)
            EXPECT_LT(sectest::RelErr(l.Get(p.id).toD(), p.table), 0.05)
                << r[1] << " id " << p.id << ": " << l.Get(p.id).toD() << " against " << p.table;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

TEST(SecL, DrawingMarksAndStream)
{
    // Leaning lips carry the angle mark: outward at the bend's inner corner,
    // inward at the toe of the horizontal leg.
    for (double a : {0.3, -0.3}) {
        CSecL l = MakeL({63, 63, 4, 4, 4, 1, 15, a});
        const std::vector<std::string> t = sectest::TextsOn(l, "Dim");
        char text[32];
        std::snprintf(text, sizeof text, "%g℃", a * 57.29577951308402);
        EXPECT_NE(std::find(t.begin(), t.end(), std::string(text)), t.end()) << a;
        CSecL m = MakeL({63, 63, 4, 4, 4, 1, 15, a});
        EXPECT_EQ(sectest::CountOn(m, "Dim", "GEle.GArc", true), 1) << a;
        CSecL n = MakeL({63, 63, 4, 4, 4, 1, 15, a});
        EXPECT_EQ(sectest::CountOn(n, "Dim", "GEle.Dim", true), 5) << a;
    }
    // The drawing with dimensions measures the same as without.
    CSecL a = MakeL({63, 63, 4, 4, 7, 1.3, 0, 0});
    CSecL b = MakeL({63, 63, 4, 4, 7, 1.3, 0, 0});
    a.GetGraph(true, false);
    b.GetGraph(false, false);
    EXPECT_NEAR(a.Get(SEC_A).toD(), b.Get(SEC_A).toD(), 1e-9);
    EXPECT_NEAR(a.Get(SEC_SX).toD(), b.Get(SEC_SX).toD(), 1e-9);

    CSecL back;
    qdtest::SaveAndLoad([&](CStream& s) { a.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == a);
    EXPECT_NEAR(back.Get(SEC_IX).toD(), a.Get(SEC_IX).toD(), 1e-6);
}

// The root fillet and the lip bends add the corner pieces r^2 (1 - pi/4),
// the lip-end roundings take them off.
TEST(SecL, LippedArcsAddAndRemoveCornerPieces)
{
    const double piece = 1 - M_PI / 4, Rw = 4, Rf = 1;
    CSecL l = MakeL({63, 63, 4, 4, Rw, Rf, 15, 0});
    auto o = sectest::SecOutlines(l);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*o[0]), 5);
    const sectest::PlateProps p = sectest::Plates({{0, 0, 63, 4}, {0, 4, 4, 63}, {59, 4, 63, 15}, {4, 59, 15, 63}});
    EXPECT_NEAR(l.Get(SEC_A).toD(), p.A + 3 * Rw * Rw * piece - 2 * Rf * Rf * piece, 1e-6);
}

// The British equal-angle table gives the x figures alone: Wy,max takes Iy
// of the outline about its own centroid, not the drawing's origin. By
// symmetry it is Wx,max of the table (BS EN 10056-1 L200x200x24: I =
// 3330 cm⁴, c = 5.84 cm), I/c.
TEST(SecL, BritishEqualAngleTakesItsWyMaxAboutItsCentroid)
{
    CSecL l;
    CSecData d;
    d[SEC_H] = d[SEC_B] = 200;
    d[SEC_TW] = d[SEC_TF] = 24;
    d[SEC_RW] = 18;
    d[SEC_RF] = 9;
    l.SetLibParam(SECLIB_BRITAIN, CString("[等边角钢E]"), 1);
    l.SetAdvanceData(d);
    CSecData lib = d;
    lib[SEC_A] = 9060;
    lib[SEC_IX] = 3330e4;
    lib[SEC_WX] = 235e3;
    lib[SEC_IXR] = 60.6;
    lib[SEC_CX] = lib[SEC_CY] = 58.4;
    l.SetLibData(lib);
    l.SetMachineType(SEC_MACHINE_ROLL);
    EXPECT_NEAR(l.Get(SEC_WYMAX).toD(), 3330e4 / 58.4, 0.01 * 3330e4 / 58.4);
    // The record gives no Iy, iy or Wy: the outline's, about its centroid,
    // are the table's x-axis figures by symmetry (3330 cm⁴, 6.06 cm, 235 cm³),
    // not those about the heel (3330 + 90.6 × 5.84² = 6420 cm⁴).
    EXPECT_NEAR(l.Get(SEC_IY).toD(), 3330e4, 0.01 * 3330e4);
    EXPECT_NEAR(l.Get(SEC_IYR).toD(), 60.6, 0.01 * 60.6);
    EXPECT_NEAR(l.Get(SEC_WY).toD(), 235e3, 0.01 * 235e3);
}
