// The values of an I section that the beam checks read together: its
// dimensions, its properties and the strengths of its steel.
#pragma once

#include "Real.h"

class CSecBase;

struct SISectionValues {
    // Dimensions, mm: height, top flange width and thickness, web
    // thickness, bottom flange width and thickness, web radius.
    CReal H, B1, Tf1, Tw, B2, Tf2, Rw;
    // Properties: Ix mm⁴, Wx and Sx mm³, A mm², Cy mm.
    CReal Ix, Wx, Sx, A, Cy;
    // N/mm²: E of the material; fy, fv of the web and ff of the thicker
    // flange from its steel (0 for a material that is no steel); f of the
    // section.
    CReal E, fy, fv, f, ff;
};

// All zero for no section. Not const: the section works out its f when
// asked.
SISectionValues ISectionValues(CSecBase* sec);
