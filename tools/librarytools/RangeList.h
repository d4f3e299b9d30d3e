// The value lists the stud and part plate dialogs take: items cut at ASCII
// commas, each a number ("100") or a range with an optional step
// ("200-400@50", "20-28" with the default step). Numbers read as "%lf" does
// under the "C" locale (leading number, the rest of the item ignored).
#pragma once

#include <vector>

#include "Real.h"
#include "String.h"

// The most values one text may give.
constexpr size_t kMaxRangeValues = 1000;

// Appends the values of the text in item order (duplicates stay). An item
// that reads as no number adds nothing; so do a range whose end lies below
// its start, a range with a step of 0 or less or a bound that is no finite
// number, and values of 0 or less. False, with the list emptied, when the
// text gives more than kMaxRangeValues values.
bool ParseRangeList(const CString& text, std::vector<CReal>& values, double defaultStep);
