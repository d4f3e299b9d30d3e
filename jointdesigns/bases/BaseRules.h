// The small rules that every column base shares: the design uplift of the
// anchor rods, the sharing of the axial force between flange butt welds and
// web fillet welds by their areas and the butt welds' sign of it, the minimum anchor spacing and the
// rounding steps of plates, spacings and ribs.
#pragma once

#include "Real.h"

class CWeldFillet;

namespace baserules {

// The design uplift of the anchor group: 1.4 × (wind + brace) − 1.0 × dead.
CReal Uplift(const CReal& dead, const CReal& wind, const CReal& brace);

// The axial force shared by areas: n1 = (a11 + a12) / (a11 + a12 + a2) × N to
// the flange butt welds, n2 = a2 / (…) × N to the web fillet welds. Without
// any butt-weld area the web welds carry the whole force; without any area
// at all, too.
void ShareByWeldAreas(const CReal& a11, const CReal& a12, const CReal& a2, const CReal& N, CReal& n1, CReal& n2);
// The axial force of a butt weld of column to plate from the column's: the
// column's is positive in compression, the weld's in tension.
inline CReal ButtWeldAxial(const CReal& columnN)
{
    return CReal(0.0) - columnN;
}

// Drops the lines of a fillet weld group whose calculated length, the line
// less one leg at each end, is below 8 legs or 40 mm (GB 50017-2003 8.2.7):
// such a piece carries nothing, as a flange tip 2 mm long after its ends.
void DropShortFillets(CWeldFillet& weld);

// 10 × ⌊x/10 + 0.98⌋: x rounded up to whole centimetres.
double RoundUp10(double x);
// 5 × trunc(x): whole steps of 5 mm.
double Step5(double x);
// The least anchor spacing: 200, or 5d when that is not below.
double MinAnchorSpacing(double d);
// The rod spacing on a plate side L: about s, enlarged until L minus it is a
// multiple of 10.
double AnchorSpacing(double L, double s);
// The rib height for a rib w long: 5 × trunc(0.3 w), at least 250.
double RibHeight(double w);

// The limit of rib length to thickness, 18 × √(235 / fy).
double RibLimit(double fy);
// The rib height of length L and factor c: 5 × trunc(c L), at least 250.
double RibHeight(double L, double c);

// The detailing rod length of an embedded base on a plate t thick, rod
// diameter d: 10 × (⌊0.1 t + 2.5 d + 0.99⌋ + 5).
double EmbeddedRodLength(double t, double d);
// The detailing rod length of an encased base, rod diameter d:
// 10 × ⌊2.5 d + 0.99⌋.
double EncasedRodLength(double d);
// The least embedment of an encased base for a column m deep: 3 m rounded
// up to whole 100 mm, 100 × ⌊0.03 m + 0.96⌋.
double EncasedDepth(double m);
// An encasement thickness v brought to whole 5 mm and one step more:
// 5 × (⌊v/5 + 0.9⌋ + 1).
double EncasementStep(double v);
// The anchorage of a main bar of diameter D with m available straight:
// 35 D rounded up to 10; beyond m the rest is turned, at least 12 D.
void BarAnchorage(double m, double D, double& vertical, double& turned);

} // namespace baserules
