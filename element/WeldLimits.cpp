// The least and greatest fillet weld legs, in whole millimetres.
#include "WeldLimits.h"

#include <cmath>

namespace {

// A product such as 1.2 × 5 may land a hair below its whole number.
const double kRound = 1e-9;

} // namespace

CReal FilletWeldMaxH(const CReal& t1, const CReal& t2)
{
    CReal h = CReal(1.2) * t1;
    if (t2 != 0.0) {
        if (t2 <= 6.0 && h > t2)
            h = t2;
        else if (t2 > 6.0 && h > t2 - CReal(1.0))
            h = t2 - CReal(1.0);
    }
    return std::trunc(h.toD() + kRound);
}

CReal FilletWeldMinH(const CReal& t)
{
    const double h = t <= 4.0 ? t.toD() : 1.5 * std::sqrt(t.toD());
    return std::trunc(h + 0.998);
}
