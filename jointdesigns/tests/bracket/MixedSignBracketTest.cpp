// The bracket takes one force, the concentrated load F; here it acts upwards
// (F −100 kN, say a wind uplift) at 0.2 m from the column face, worked by
// hand from GB 50017-2003 on the rolled H 390×198×6×8 (root radius 13):
// |M| = 100 × 0.2 = 20 kN·m, |V| = 100 kN, whichever way they act.
// - Bending (4.1.1): I = 146 662 400 with the root fillets, W = I/195 =
//   752 115: 20e6/752 115 = 26.592, 0.12368.
// - Shear (4.1.2, on the plates' I 141 745 516 without the fillets):
//   τ = 100e3 × 407 451/(141 745 516 × 6) = 47.909, 0.38327.
// - Reduced stress at the web's edge (4.1.4, β1 1.1): σ1 = 20e6 × 187/141 745 516
//   = 26.385, τ1 = 100e3 × 302 544/(141 745 516 × 6) = 35.574; √(σ1² + 3τ1²)
//   = 67.04, 0.28342.
#include "MixedSignSupport.h"

TEST_F(LinkTest, BracketUnderAnUpwardLoadAgreesWithHandWorkedFigures)
{
    const double M = 20e6, V = 100e3, Ifull = 146662400.0, Iplates = 141745516.0;
    const double s1 = M * 187.0 / Iplates, t1 = V * 302544.0 / (Iplates * 6.0);
    const std::vector<SMixedCase> cases = {
        {"Link.CC.H.Niutui",
         [](CLinkBase& j) { j.Force(0) = -100e3; },
         {{nullptr, "抗拉应力比", M / (Ifull / 195.0) / 215.0, 1e-3},
          {nullptr, "抗剪应力比", V * 407451.0 / (Iplates * 6.0) / 125.0, 1e-3},
          {nullptr, "折算应力比", std::sqrt(s1 * s1 + 3.0 * t1 * t1) / (1.1 * 215.0), 1e-3}}},
    };
    QD_CHECK_MIXED_CASES(cases);
}
