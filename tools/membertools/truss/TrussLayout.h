// What the truss tools compute from their pages' values without a window:
// the panel layouts the figure pages generate, the purlin truss's panel
// suggestion, the bars' sections by kind and the designations that name a
// truss in the tool list.
#pragma once

#include <cstdint>
#include <vector>

#include "Real.h"
#include "String.h"

class CFTrussDesign;
class CPTrussDesign;
class CTrussDesign;

// A truss's panel groups: top chord panel length, bottom chord spacing (mm)
// and the number of panels of each group.
struct STrussPanels {
    std::vector<CReal> top;
    std::vector<CReal> bottom;
    std::vector<int32_t> count;
};

// The design's groups, and the groups into the design (the model is not
// regenerated).
STrussPanels PanelsOf(const CTrussDesign& design);
void SetPanels(CTrussDesign& design, const STrussPanels& panels);

// The purlin truss's panel count for diagonals at about 60°: the integer
// part of span × 1.732 / (2 × height).
int32_t SuggestPanelCount(double span, double height);
// The purlin truss's layout of panels over the span: a first panel whose
// bottom spacing is half a panel, then the others.
STrussPanels PurlinTrussPanels(double span, int32_t panels);

// The floor truss's layout for the web arrangement (0 no verticals, 1 end
// verticals, 2 all verticals at 45°, 3 all verticals at 60°); false when the
// span is too short for the depth in that arrangement ("请减小桁架高度！"),
// panels then untouched.
bool FloorTrussPanels(float span, float height, int32_t arrangement, STrussPanels& panels);

// Every bar takes its own copy of its kind's section.
void AssignSections(CPTrussDesign& design);
void AssignSections(CFTrussDesign& design);

// The designations, with the height the figure page holds (mm, truncated).
// The purlin truss names its middle diagonals apart unless they share the
// end diagonals' section object. A floor truss whose bottom chord has no
// angle member is named by its height and top chord only.
CString PurlinTrussDesignation(float height, const CPTrussDesign& design);
CString FloorTrussDesignation(float height, const CFTrussDesign& design);
