// What the element pages take of the sheet's joint beyond its elements:
// section sizes and load values, read from the sheet's joint each time they
// are used (the project's joint is copied in after the sheet is built, and a
// section may change on the basic page), never copies made once.
#pragma once

#include <functional>

#include "InfoPages.h"

class CLinkBeamSecI;
class CLinkColumn;

// The anchor pages of the exposed column bases.
struct SAnchorInputs {
    std::function<double()> flangeWidth;   // mm, section value 1 of the column
    std::function<double()> clearWebDepth; // mm, value 0 − value 12 − value 11
    std::function<double()> webThickness;  // mm, value 2
    // 1.4 × (wind + bracing) − 1.0 × dead, in kN.
    std::function<double()> upliftTotal;
    SLinkTarget dead, wind, brace; // N
};
SAnchorInputs AnchorInputsOf(CLinkColumn& joint);

// The stiffening-ring page of the pipe-column joints.
struct SRingInputs {
    std::function<double()> beamFlangeWidth; // mm, section value 9 of the beam
    std::function<double()> columnDiameter;  // mm, section value 3 of the column
};
SRingInputs RingInputsOf(CLinkBeamSecI& joint);
