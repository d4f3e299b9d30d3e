// Rules of the stud and bar pages that need no window: the outline of an
// embedded base's bar cage from the centre distance of its outer bar rows
// (the count-and-spacing rule is every grid page's, in CountSpacingRule.h).
#pragma once

#include <algorithm>

#include "CountSpacingRule.h"

// The cover of an embedded base's main bars: the page edits the centre
// distance of the outer bar rows, the cage keeps 30 to its outline.
constexpr double kEmbeddedBarCover = 30.0;

// The centre distance of the outer bar rows of one direction: the outline
// less both covers and one bar, the larger of the face bar and the corner
// bar (the rows' bars of that direction).
inline double BarRowDistance(double outline, double cover, double faceBar, double cornerBar)
{
    return outline - 2.0 * cover - std::max(faceBar, cornerBar);
}

// The outline of the cage whose outer rows stand the distance apart, at
// the embedded cover.
inline double EmbeddedBarOutline(double distance, double faceBar, double cornerBar)
{
    return distance + 2.0 * kEmbeddedBarCover + std::max(faceBar, cornerBar);
}
