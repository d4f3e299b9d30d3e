// The count and spacing of a row or column of equal parts (anchor rods,
// studs, anchor bars), as the element pages check and change them: a single
// part has nothing to be spaced from, so its spacing must be 0, and more
// parts need a spacing; a changed count keeps the outer parts where they
// are. Widget-free, for every page that edits such a grid.
#pragma once

#include <cmath>
#include <cstdint>
#include <climits>

// What the rule refuses first; Ok when nothing.
enum class ECountSpacing : int32_t {
    Ok,
    CountNotPositive, // n ≤ 0
    CountTooLarge,    // n above the largest count
    SingleNotZero,    // one alone at a spacing other than 0 (beyond 0.01)
    SpacingNotPositive,
    SpacingTooLarge,
};

// One line of n parts at spacing s: 1 to maxCount parts; one part stands
// alone (spacing 0 within 0.01), more need a spacing of 0.01 to maxSpacing.
inline ECountSpacing CheckCountSpacing(int32_t n, double s, int32_t maxCount = INT32_MAX,
                                       double maxSpacing = HUGE_VAL)
{
    if (n <= 0)
        return ECountSpacing::CountNotPositive;
    if (n > maxCount)
        return ECountSpacing::CountTooLarge;
    if (n == 1)
        return std::fabs(s) > 0.01 ? ECountSpacing::SingleNotZero : ECountSpacing::Ok;
    if (s < 0.01)
        return ECountSpacing::SpacingNotPositive;
    if (s > maxSpacing)
        return ECountSpacing::SpacingTooLarge;
    return ECountSpacing::Ok;
}

// Whether the fault is the count's (its control takes the focus) rather
// than the spacing's.
inline bool IsCountFault(ECountSpacing fault)
{
    return fault == ECountSpacing::CountNotPositive || fault == ECountSpacing::CountTooLarge;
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
