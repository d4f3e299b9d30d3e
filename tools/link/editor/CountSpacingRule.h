// The count and spacing of a row or column of equal parts (anchor rods,
// studs, anchor bars), as the element pages check and change them: a single
// part has nothing to be spaced from, so its spacing must be 0, and more
// parts need a spacing; a changed count keeps the outer parts where they
// are. Widget-free, for every page that edits such a grid.
#pragma once

#include <cmath>
#include <cstdint>

enum class ECountSpacing : int32_t {
    Fits,
    LoneNeedsZero,  // one part with a spacing other than 0
    SpacingTooSmall // several parts with a spacing at or below 0
};

// The verdict on a count and its spacing; the tolerance is the pages' 0.01
// mm (a lone part's |spacing| may not exceed it, several parts need more).
inline ECountSpacing CheckCountSpacing(int32_t count, double spacing, double tolerance = 0.01)
{
    if (count == 1 && std::fabs(spacing) > tolerance)
        return ECountSpacing::LoneNeedsZero;
    if (count > 1 && spacing < tolerance)
        return ECountSpacing::SpacingTooSmall;
    return ECountSpacing::Fits;
}

// The spacing a count takes: 0 for a single part (or none).
inline double SpacingOfCount(int32_t count, double spacing)
{
    return count > 1 ? spacing : 0.0;
}

// The spacing after the count changes with the outer parts kept apart as
// before: the old extent over the new number of gaps, truncated toward zero
// to whole millimetres; 0 for a single part.
inline double SpacingAfterCountChange(int32_t oldCount, double spacing, int32_t newCount)
{
    if (newCount <= 1 || oldCount <= 1)
        return 0.0;
    const double extent = static_cast<double>(oldCount - 1) * spacing;
    return std::trunc(extent / static_cast<double>(newCount - 1));
}
