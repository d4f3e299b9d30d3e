// What the bar checks of a bracing truss take from a bar: its section values,
// the stresses of a tie bar under its self weight, and the verdicts of the
// check rules, which the member design tool's result pages read as well.
#pragma once

#include <vector>

#include "Real.h"

class CBraceLine;
class CCode;

// The section values of the checks: A (the stress area of a threaded round
// rod), the radius of gyration i, the length L and the design strength f.
struct SBraceSecValues {
    CReal A = 0.0;
    CReal i = 0.0;
    CReal L = 0.0;
    CReal f = 0.0;
};
SBraceSecValues BraceSecValues(const CBraceLine& bar);

// The stress area of a threaded rod of nominal diameter d (mm²).
CReal BraceEffectA(const CReal& d);

// Compression N (> 0) with the bending of the bar's own weight (1.2·q·L²/8)
// in and out of the plane, with βmx = βtx = η = 1.0.
struct STieBarStress {
    CReal phiX = 0.0, phiY = 0.0, phiB = 1.0;
    CReal M = 0.0, E = 0.0, lambdaX = 0.0, NEx = 0.0, Wx = 0.0, amp = 0.0;
    bool pastBuckling = false;
    CReal sigma1 = 0.0, sigma2 = 0.0;
};
STieBarStress TieBarStress(CCode& code, const CBraceLine& bar, const CReal& N);
CReal TieBarGoverning(const STieBarStress& t);

// A stress that stands for a failed check (past buckling, no stability
// factor): above every limit, and finite so that stored designs compare.
bool BraceStressFailed(const CReal& stress);

enum class BraceQty { Stress, Lambda, Sigma1, Sigma2 };
struct SBraceVerdict {
    BraceQty qty = BraceQty::Stress;
    CReal value = 0.0;
    CReal limit = 0.0;
    bool pass = false;
};
// The verdicts of the static or the seismic combination for a bar whose
// check values are set (CBraceDesign::Check); none for a zero force. May
// raise a compressed single angle's slenderness to 20, as the factor does.
// A bar in tension is held to tensionLambdaLimit (the design's
// TensionLambdaLimit), a tensioned round rod to none.
std::vector<SBraceVerdict> JudgeBraceBar(CBraceLine& bar, bool seismic, bool selfWeight, CCode& code,
                                         const CReal& tensionLambdaLimit);
