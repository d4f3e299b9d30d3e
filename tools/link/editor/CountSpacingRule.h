// The count and spacing of a row or column of equal parts (anchor rods,
// studs, anchor bars) as the element pages change them: a single part has
// nothing to be spaced from, so its spacing is 0, and a changed count keeps
// the outer parts where they are. Widget-free. (What the pages refuse is in
// the rule tables of the elements and joints.)
#pragma once

#include <cmath>
#include <cstdint>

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
