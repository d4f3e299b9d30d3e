// What the crane beam's views share: the drawing scales and the few
// drawing steps every view takes. Private to the crane family.
#pragma once

#include <vector>

#include "CraneBeamDesign.h"
#include "Pt2D.h"
#include "Real.h"

class CDim;
class CGraph;
class CGMani;

namespace cranedraw {

// The scales of the construction drawing: lengths along the span are drawn
// at sx = nS/nL and heights at sy = nS/nH of the section view scale, th is
// the text height in model units, prop the drawing's draw proportion.
struct Scales {
    CReal sx, sy, th, prop;
};
Scales GetScales(const CCraneBeamDrawings::Parts& d, CGraph& graph);

// The draw proportion of a whole-beam drawing: L/250 on a dark background,
// L/180 on white.
CReal WholeBeamProp(const CReal& span, bool white);

// The gaps between consecutive positions, grouped in order: a gap joins the
// open group when it is within the tolerance of the group's gap. Each
// group reads "%g" of its gap alone, "%d×%g" of its count and gap.
struct GapGroup {
    CReal gap, from, to;
    int count;
};
std::vector<GapGroup> GroupGaps(const std::vector<CReal>& xs);
CString GroupText(const GapGroup& g);

// Sets the process-wide defaults that new texts and dimensions take to
// those the crane drawings are laid out for (texts standing on their left
// end; dimension texts over the line, under it when they do not fit):
// another drawing may have left others behind.
void PinDrawingDefaults();
// Rectangle outline from corner a to corner b.
void Rect(CGMani& mani, const CPt2D& a, const CPt2D& b);
// The text adjust code of a dimension that sets none.
const int kNoAdjust = -1;

// A dimension between two points whose line runs through the third; an
// empty text lets the drawing show the measured length. Returns the
// dimension, null when none was added.
CDim* Dim(CGMani& mani, const CPt2D& a, const CPt2D& b, const CPt2D& line, int adjust = kNoAdjust,
          const CString& text = CString());
// A dimension along the span [p → q] (model mm, scaled by sx) with its
// measured points at drawing height y and its line d lower (d < 0: higher).
CDim* HDim(CGMani& mani, const Scales& s, const CReal& p, const CReal& q, const CReal& y, const CReal& d,
           const CString& text, int adjust = kNoAdjust);
// A dimension across [p → q] (model mm, scaled by sy) with its measured
// points at drawing x and its line d to the right (d < 0: to the left).
void VDim(CGMani& mani, const Scales& s, const CReal& x, const CReal& p, const CReal& q, const CReal& d,
          const CString& text, int adjust = kNoAdjust);
// The title line of a section view ("1-1", "2-2", "4-4") under it, higher
// when the two flanges are equally wide.
void SectionTitle(const CCraneBeamDrawings::Parts& d, CGMani& mani, const Scales& s, const char* text);
// "%.0f" of a length.
CString Len(const CReal& v);

} // namespace cranedraw
