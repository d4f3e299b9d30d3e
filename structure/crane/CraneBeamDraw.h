// What the crane beam's views share: the drawing scales and the few
// drawing steps every view takes. Private to the crane family.
#pragma once

#include "CraneBeamDesign.h"
#include "Pt2D.h"
#include "Real.h"

class CGraph;
class CGMani;

namespace cranedraw {

// The scales of the construction drawing: lengths along the span are drawn
// at sx = nS/nL and heights at sy = nS/nH of the section view scale, th is
// the text height in model units, prop the drawing's draw proportion.
struct Scales {
    CReal sx, sy, th, prop;
};
Scales GetScales(const CCraneBeamDesign& d, CGraph& graph);

// The draw proportion of a whole-beam drawing: L/250 on a dark background,
// L/180 on white.
CReal WholeBeamProp(const CReal& span, bool white);

// Rectangle outline from corner a to corner b.
void Rect(CGMani& mani, const CPt2D& a, const CPt2D& b);
// A dimension between two points whose line runs through the third; an
// adjust code above 0 is set on it.
void Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& line, int adjust = 0,
         const CString& text = CString());

} // namespace cranedraw
