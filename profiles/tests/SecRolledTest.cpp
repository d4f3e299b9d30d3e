// Rolled H and W sections computed from their outline (root fillets
// included) against the published tables.
#include "SecI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SecTestSupport.h"

namespace {

struct Rolled {
    const char* name;
    double H, B, Tw, Tf, r;           // mm, or in for the W shapes
    double A, Ix, Iy, Wx, Wy, ix, iy; // cm units, or in units
};

CSecI Build(const Rolled& s, double unit)
{
    CSecData d;
    d[SEC_H] = s.H * unit;
    d[SEC_B] = s.B * unit;
    d[SEC_TW] = s.Tw * unit;
    d[SEC_TF] = s.Tf * unit;
    d[SEC_RW] = s.r * unit;
    CSecI i;
    i.SetDefine();
    i.SetBasicData(d);
    return i;
}

// GB/T 11263-2010, hot-rolled H sections, series HW, HM and HN: H, B, t1,
// t2, r in mm; A in cm2, Ix and Iy in cm4, Wx and Wy in cm3, ix and iy in cm.
const Rolled kGB11263[] = {
    {"HW100x100", 100, 100, 6, 8, 8, 21.59, 378, 134, 75.6, 26.7, 4.18, 2.48},
    {"HW150x150", 150, 150, 7, 10, 8, 39.65, 1620, 563, 216, 75.1, 6.39, 3.76},
    {"HW200x200", 200, 200, 8, 12, 13, 63.53, 4720, 1600, 472, 160, 8.61, 5.02},
    {"HW250x250", 250, 250, 9, 14, 13, 91.43, 10700, 3650, 860, 292, 10.8, 6.31},
    {"HW300x300", 300, 300, 10, 15, 13, 118.45, 20200, 6750, 1350, 450, 13.1, 7.55},
    {"HW350x350", 350, 350, 12, 19, 13, 171.89, 39800, 13600, 2280, 776, 15.2, 8.88},
    {"HW400x400", 400, 400, 13, 21, 22, 218.69, 66600, 22400, 3330, 1120, 17.5, 10.1},
    {"HM194x150", 194, 150, 6, 9, 8, 38.11, 2630, 507, 271, 67.6, 8.30, 3.64},
    {"HM244x175", 244, 175, 7, 11, 13, 55.49, 6040, 984, 495, 112, 10.4, 4.21},
    {"HM294x200", 294, 200, 8, 12, 13, 71.05, 11100, 1600, 756, 160, 12.5, 4.74},
    {"HM340x250", 340, 250, 9, 14, 13, 99.53, 21200, 3650, 1250, 292, 14.6, 6.05},
    {"HM390x300", 390, 300, 10, 16, 13, 133.25, 37900, 7200, 1940, 480, 16.9, 7.35},
    {"HM488x300", 488, 300, 11, 18, 13, 159.17, 68900, 8110, 2820, 540, 20.8, 7.13},
    {"HM588x300", 588, 300, 12, 20, 13, 187.21, 114000, 9010, 3890, 601, 24.7, 6.93},
    {"HN200x100", 200, 100, 5.5, 8, 8, 26.67, 1810, 134, 181, 26.7, 8.22, 2.23},
    {"HN250x125", 250, 125, 6, 9, 8, 36.97, 3960, 294, 317, 47.0, 10.4, 2.81},
    {"HN300x150", 300, 150, 6.5, 9, 13, 46.78, 7210, 508, 481, 67.7, 12.4, 3.29},
    {"HN350x175", 350, 175, 7, 11, 13, 62.91, 13500, 984, 771, 112, 14.6, 3.95},
    {"HN400x200", 400, 200, 8, 13, 13, 83.37, 23500, 1740, 1170, 174, 16.8, 4.56},
    {"HN450x200", 450, 200, 9, 14, 13, 95.43, 32900, 1870, 1460, 187, 18.6, 4.42},
    {"HN500x200", 500, 200, 10, 16, 13, 112.25, 46800, 2140, 1870, 214, 20.4, 4.36},
    {"HN600x200", 600, 200, 11, 17, 13, 131.71, 75600, 2270, 2520, 227, 24.0, 4.15},
    {"HN700x300", 700, 300, 13, 24, 18, 231.54, 197000, 10800, 5640, 721, 29.2, 6.83},
    {"HN800x300", 800, 300, 14, 26, 18, 263.5, 286000, 11700, 7160, 781, 33.0, 6.66},
};

// AISC Shapes Database v15.0, W shapes: d, bf, tw, tf and the fillet
// kdes - tf in in; A in in2, Ix and Iy in in4, Sx and Sy in in3, rx and ry in in.
const Rolled kAiscW[] = {
    {"W8X31", 8.0, 8.0, 0.285, 0.435, 0.829 - 0.435, 9.13, 110, 37.1, 27.5, 9.27, 3.47, 2.02},
    {"W10X49", 10.0, 10.0, 0.34, 0.56, 1.06 - 0.56, 14.4, 272, 93.4, 54.6, 18.7, 4.35, 2.54},
    {"W12X26", 12.2, 6.49, 0.23, 0.38, 0.68 - 0.38, 7.65, 204, 17.3, 33.4, 5.34, 5.17, 1.51},
    {"W14X22", 13.7, 5.0, 0.23, 0.335, 0.735 - 0.335, 6.49, 199, 7.0, 29.0, 2.8, 5.54, 1.04},
    {"W36X150", 35.9, 12.0, 0.625, 0.94, 1.69 - 0.94, 44.3, 9040, 270, 504, 45.1, 14.3, 2.47},
    {"W44X335", 44.0, 15.9, 1.03, 1.77, 2.56 - 1.77, 98.5, 31100, 1200, 1410, 150, 17.8, 3.49},
};

// Half a unit of the last printed digit of a three-figure table value.
double HalfLastDigit(double v)
{
    const double digits = std::floor(std::log10(std::fabs(v))) + 1.0;
    return 0.5 * std::pow(10.0, digits - 3.0);
}

} // namespace

TEST(SecRolled, GB11263HSectionsWithinHalfAPerCent)
{
    for (const Rolled& s : kGB11263) {
        CSecI i = Build(s, 1.0);
        const struct {
            int id;
            double table, toMm;
        } props[] = {{SEC_A, s.A, 1e2},   {SEC_IX, s.Ix, 1e4}, {SEC_IY, s.Iy, 1e4}, {SEC_WX, s.Wx, 1e3},
                     {SEC_WY, s.Wy, 1e3}, {SEC_IXR, s.ix, 10}, {SEC_IYR, s.iy, 10}};
        for (const auto& p : props)
            EXPECT_LT(sectest::RelErr(i.Get(p.id).toD(), p.table * p.toMm), 0.005)
                << s.name << " id " << p.id << ": " << i.Get(p.id).toD() / p.toMm << " against " << p.table;
    }
}

TEST(SecRolled, AiscWShapes)
{
    for (const Rolled& s : kAiscW) {
        CSecI i = Build(s, 1.0);
        const struct {
            int id;
            double table, tolerance;
        } props[] = {
            {SEC_A, s.A, 0.005 * s.A + HalfLastDigit(s.A)},
            {SEC_IX, s.Ix, 0.005 * s.Ix + HalfLastDigit(s.Ix)},
            {SEC_WX, s.Wx, 0.005 * s.Wx + HalfLastDigit(s.Wx)},
            {SEC_IXR, s.ix, 0.005 * s.ix + HalfLastDigit(s.ix)},
            {SEC_IY, s.Iy, 0.02 * s.Iy},
            {SEC_WY, s.Wy, 0.02 * s.Wy},
            {SEC_IYR, s.iy, 0.02 * s.iy},
        };
        for (const auto& p : props)
            EXPECT_NEAR(i.Get(p.id).toD(), p.table, p.tolerance) << s.name << " id " << p.id;
    }
}
