// The two value-list parsers of the library dialogs. They differ on purpose:
// the stud and part plate lists leave out what they cannot read, the rebar
// batch texts fail as a whole. Both read numbers with one reader: leading
// blanks, an optional plus sign, a decimal number under the "C" locale, the
// rest of the piece ignored; a number that is not finite never counts.
//
// Stud and part plate lists: items cut at ASCII commas, each a number
// ("100") or a range with an optional step ("200-400@50", "20-28" with the
// default step).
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

// A rebar batch text ("6,8,14-18@2"): every item must read; a range gives
// its lower bound, its upper bound when given, then the values between them
// from the smaller by the step (the default when absent or 0) when both are
// above 0. True for a text of the grammar (an empty text gives no values);
// false, with the list emptied, for any other text, a negative step, a
// bound that is not finite or more than kMaxRangeValues values.
bool ParseBatchValues(const CString& text, std::vector<CReal>& values, const CReal& defaultStep);
