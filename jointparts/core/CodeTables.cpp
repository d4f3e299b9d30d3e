// Lookups over the code tables: bolt strengths by type and grade, spacing and
// edge limits, anchor-bar factors. Values are transcribed from the codes.
#include "CodeTables.h"

#include <cstddef>

#include "Real.h"

namespace {

// One row of a strength table: values by column; a row matches a bolt type
// (and, where given, the code).
struct BoltRow {
    int type;
    int code; // 5 only under GB 50018, -5 only under any other code, 0 any code
    double v[4];
};

// ft and fv by grade 5.6, 8.8, 10.9 and the others.
const BoltRow kFt[] = {
    {1, 0, {210, 400, 0, 0}},      {2, 0, {210, 400, 0, 0}}, {3, 5, {165, 165, 165, 165}},
    {3, -5, {170, 170, 170, 170}}, {5, 0, {0, 400, 500, 0}},
};
const BoltRow kFv[] = {
    {1, 0, {190, 320, 0, 0}},      {2, 0, {190, 320, 0, 0}}, {3, 5, {125, 125, 125, 125}},
    {3, -5, {140, 140, 140, 140}}, {5, 0, {0, 250, 310, 0}},
};
// fc by steel Q235, Q345, Q390, Q420.
const BoltRow kFc[] = {
    {1, 0, {405, 510, 530, 560}},  {2, 0, {405, 510, 530, 560}}, {3, 5, {290, 370, 0, 0}},
    {3, -5, {305, 385, 400, 425}}, {5, 0, {470, 590, 615, 655}},
};

template <size_t N>
double Lookup(const BoltRow (&rows)[N], int type, int code, int column)
{
    if (column < 0 || column > 3)
        return 0.0;
    for (const BoltRow& r : rows) {
        if (r.type != type)
            continue;
        if ((r.code == 5 && code != 5) || (r.code == -5 && code == 5))
            continue;
        return r.v[column];
    }
    return 0.0;
}

int GradeColumn(int grade)
{
    switch (grade) {
    case 3: return 0; // 5.6
    case 4: return 1; // 8.8
    case 5: return 2; // 10.9
    default: return 3;
    }
}

// The smaller of the two limits; the t-based one when they are equal.
double Min2(double byD0, double byT)
{
    return CReal(byD0) < CReal(byT) ? byD0 : byT;
}

} // namespace

double BoltFt(int boltType, int grade, int code)
{
    return Lookup(kFt, boltType, code, GradeColumn(grade));
}

double BoltFv(int boltType, int grade, int code)
{
    return Lookup(kFv, boltType, code, GradeColumn(grade));
}

double BoltFc(int boltType, int steelType, int code)
{
    return Lookup(kFc, boltType, code, steelType - 14);
}

double BoltSeismFu(int grade)
{
    if (grade == 4)
        return 830.0;
    if (grade == 5)
        return 1040.0;
    return 0.0;
}

double BoltMinSpacing(double d0)
{
    return 3.0 * d0;
}

double BoltMaxOuterSpacing(double d0, double t)
{
    return Min2(8.0 * d0, 12.0 * t);
}

double BoltMaxMiddleSpacing(double d0, double t, bool compression)
{
    return compression ? Min2(12.0 * d0, 18.0 * t) : Min2(16.0 * d0, 24.0 * t);
}

double BoltMinEdge(double d0, bool alongForce, int boltType)
{
    if (alongForce)
        return 2.0 * d0;
    return boltType >= 4 ? 1.5 * d0 : 1.2 * d0;
}

double BoltMaxEdge(double d0, double t)
{
    return Min2(4.0 * d0, 8.0 * t);
}

double AnchorBarFy(int grade)
{
    // HRB335 300 N/mm² (GB 50010-2002 table 4.2.3-1, within the 300 cap of
    // 10.9.1); every other grade keeps 210.
    return grade == 2 ? 300.0 : 210.0;
}

double AnchorBarAlphaR(int rows)
{
    if (rows == 1 || rows == 2)
        return 1.0;
    if (rows == 3)
        return 0.9;
    return 0.85;
}

double AnchorBarLaFactor(int concreteClass, bool thin)
{
    static const double kThin[4] = {40, 30, 25, 20};
    static const double kThick[4] = {0, 40, 35, 30};
    if (concreteClass < 0)
        return 0.0;
    const int c = concreteClass > 3 ? 3 : concreteClass;
    return thin ? kThin[c] : kThick[c];
}
