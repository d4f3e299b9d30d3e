// Rules of the stud and bar pages that need no window: the count and
// spacing of one line of studs or bars, and the outline of an embedded
// base's bar cage from the centre distance of its outer bar rows.
#pragma once

#include <algorithm>
#include <cmath>

// What the count-and-spacing rule refuses first; Ok when nothing.
enum class ECountSpacing {
    Ok,
    CountNotPositive, // n ≤ 0
    CountTooLarge,    // n above the largest count
    SingleNotZero,    // one alone at a spacing other than 0 (beyond 0.01)
    SpacingNotPositive,
    SpacingTooLarge,
};

// One line of n items at spacing s: 1 to maxCount items; one item stands
// alone (spacing 0 within 0.01), more need a spacing of 0.01 to maxSpacing.
inline ECountSpacing CheckCountSpacing(int n, double s, int maxCount, double maxSpacing)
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
