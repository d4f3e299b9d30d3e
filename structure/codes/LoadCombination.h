// The basic combinations of GB 50009-2001 3.2.3 for one permanent load G and
// one variable load Q acting the same way: led by the variable load
// (3.2.3-1, γG·G + γQ·Q with the design's own factors) and led by the
// permanent load (3.2.3-2, 1.35·G + ψc·γQ·Q with ψc 0.7 and γQ 1.4: 0.98·Q).
// A member that one such load pair governs is designed for the larger.
#pragma once

#include "Real.h"

namespace loadcomb {

// The factors of the permanent-led form.
constexpr double kPermanentLedG = 1.35;
constexpr double kPermanentLedQ = 0.98;

struct SBasicCombination {
    double gammaG = 0.0;
    double gammaQ = 0.0;
    double value = 0.0;        // gammaG·G + gammaQ·Q
    bool permanentLed = false; // the 3.2.3-2 form governs
};

// The variable-led form with the given factors.
inline SBasicCombination VariableLed(double G, double Q, double gammaG, double gammaQ)
{
    return {gammaG, gammaQ, gammaG * G + gammaQ * Q, false};
}

// The permanent-led form.
inline SBasicCombination PermanentLed(double G, double Q)
{
    return {kPermanentLedG, kPermanentLedQ, kPermanentLedG * G + kPermanentLedQ * Q, true};
}

// The larger of the two forms; the permanent-led form takes over only when
// it is larger beyond the tolerance.
inline SBasicCombination Governing(double G, double Q, double gammaG, double gammaQ)
{
    const SBasicCombination v = VariableLed(G, Q, gammaG, gammaQ);
    const SBasicCombination p = PermanentLed(G, Q);
    return CReal(p.value) > v.value ? p : v;
}

} // namespace loadcomb
