// The fields of the crane beam that the engineer types, as the rule table,
// the tool's pages and the stored field list name them, with the bounds of
// the span.
#pragma once

#include <cstdint>

struct CraneBeamFields {
    // The span the design can lay out: above 0 and at most 150 m.
    static constexpr double kSpanLeast = 0.001;
    static constexpr double kSpanMost = 150000.0;

    // The fields of the rule table, in the units the pages show (mm, kN/m).
    // The derived ones are a value less the bound the design's own data set
    // (the calculation length less twice the span, the end height less the
    // section's height, a hole less half the top flange, ...); a field
    // takes part only where its page shows it.
    enum EInput : int32_t {
        IN_SPAN = 1,
        IN_OUTLEN,
        IN_OUTLEN_OVER,
        IN_GAMMA,
        IN_ETA,
        IN_ADDH,
        IN_ADDV,
        IN_VDEF,
        IN_HDEF,
        IN_HD_LOW,
        IN_HD_HIGH,
        IN_SU,
        IN_R,
        IN_SD,
        IN_SD_ARC,
        IN_SD_STEP,
        IN_SD_TAPER,
        IN_UPHF,
        IN_DNHF,
        IN_WIDTH_LOW,
        IN_WIDTH,
        IN_PANEL,
        IN_PANEL_SPAN,
        IN_THICKNESS,
        IN_RIGHTLAP,
        IN_LEFTLAP,
        IN_D1,
        IN_D1_HIGH,
        IN_E1,
        IN_E1_HIGH,
        IN_D2,
        IN_D2_HIGH,
        IN_E2,
        IN_E2_HIGH,
        IN_GAP,
        // The support stiffeners' widths and weld legs, while their support
        // type uses them (a flat one's width once sized).
        IN_FRIB_B,
        IN_FRIB_HF,
        IN_PRIB_B,
        IN_PRIB_HF,
        // The web stiffeners' widths and spacings (the longitudinal one's
        // distance to the top flange), while the stiffener is used, once
        // sized.
        IN_HRIB_B,
        IN_HRIB_A,
        IN_VRIB_B,
        IN_VRIB_H1,
        IN_SRIB_B,
        IN_SRIB_A,
        // The engineer's own forces, in kN and kN·m, while they are used.
        IN_USER_VD,
        IN_USER_MV,
        IN_USER_VM,
        IN_USER_MH,
        IN_USER_MVK,
        IN_USER_MHK,
        IN_USER_MVP,
        IN_USER_VP,
        // The factors of each crane; crane two's factors only with two different
        // cranes.
        IN_MU1,
        IN_BETA1,
        IN_ALPHA1,
        IN_MU2,
        IN_BETA2,
        IN_ALPHA2,
        // The drawing information: the scales, the rows of beam-to-beam
        // bolts, the count of beam-to-column bolts, then the detailing
        // values from IN_DETAIL on (the last fields), each a length or a
        // length less the bound other values set.
        IN_SCALE_L,
        IN_SCALE_H,
        IN_SCALE_S,
        IN_LINK_ROWS,
        IN_COL_BOLTS,
        IN_DETAIL,
    };
};
