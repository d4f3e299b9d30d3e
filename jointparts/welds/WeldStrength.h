// Design strengths of welds (GB 50017-2003 table 3.4.1-3), N/mm², by the
// steel's material type code (14 Q235, 15 Q345, 16 Q390, 17 Q420; codes above
// 17 count as Q420, codes below 14 have no strength) and the thickness of
// the plate joined.
#pragma once

// What a butt weld is asked for.
enum WELD_BUTT_STRENGTH {
    WELD_BUTT_FC = 0,  // compression; tension for quality grades one and two
    WELD_BUTT_FT3 = 1, // tension for quality grade three
    WELD_BUTT_FV = 2,  // shear
};

// A butt weld in a plate t thick (a flange or web of a section takes its own
// thickness). Thickness bounds hold within the CReal tolerance.
double WeldButtStrength(int steelCode, double t, WELD_BUTT_STRENGTH kind);
// A fillet weld (f_f^w).
double WeldFilletStrength(int steelCode);
