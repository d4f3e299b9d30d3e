// The rounding of a computed plate thickness that the joint families share.
#pragma once

#include "Real.h"

// Cut to whole mm, one more when the cut-off part exceeds 0.1 mm, at least
// the minimum.
CReal LinkRoundPlateThickness(const CReal& t, double minimum);
