// The group filter of the result grids: a page that lists the checks of
// some elements takes their rows by group (the first key of a row names the
// element that wrote it).
#pragma once

#include <cstdint>
#include <vector>

#include "ResultInfo.h"

// The rows of the groups, group by group in the order given, each group's
// rows in the list's order; -1 takes every row. In list order, the rows of
// any of the groups keep the order the list has them in.
std::vector<CResultInfo> ResultsOfGroups(const std::vector<CResultInfo>& rows, const std::vector<int32_t>& groups,
                                         bool listOrder = false);
