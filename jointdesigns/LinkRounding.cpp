// The rounding of a computed plate thickness up to the whole millimetre,
// never under the minimum.
#include "LinkRounding.h"

#include <cmath>

CReal LinkRoundPlateThickness(const CReal& t, double minimum)
{
    // Toward zero, so that a thickness computed below zero still ends at the
    // minimum and never a millimetre under it.
    CReal tp = std::trunc(t.toD());
    if (t - tp > 0.1)
        tp += 1.0;
    return tp < minimum ? CReal(minimum) : tp;
}
