// The fatigue ranges of the crane beam that the fatigue checks and the
// stiffener end gap's design share.
#pragma once

#include "Real.h"

class CCraneBeamDetailing;
class CCraneBeamInput;
struct CCraneBeamResults;

namespace cranefatigue {

// The ranges the crane causes: the moment and the support shear of the
// standard load of the crane that governs fatigue, without dynamic factor.
// Self-weight and the additional dead load are constant and cancel.
struct FatigueMoments {
    CReal dM, dV;
};

// The ranges as the engineer gives them or as the moving-load search found
// them, turned into forces by g.
FatigueMoments Moments(const CCraneBeamInput& input, const CCraneBeamResults& result, const CReal& g);

// The allowable range at the stiffener's lower end: class 4, or class 5
// where the weld's arc is broken off at the end.
double RibEndRange(const CCraneBeamDetailing& detail);

} // namespace cranefatigue
