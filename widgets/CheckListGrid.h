// The check lists of the crane beam pages: one row per check result, in
// list order. A heading row (row kind m_nKey2 = 2) shows its item alone in
// blue; any other row its item, value, limit ("最大限值1.0" when the row has
// none) and verdict, black when it holds, else red for row kind 0 and orange
// for row kind 1. A row whose value is signed holds when its size (|value|)
// keeps within a maximum limit.
#pragma once

#include <vector>

class CGridCtrl;
class CResultInfo;

// Whether the row fails: its own verdict, or a maximum limit that the size
// of its value exceeds.
bool CheckRowFails(const CResultInfo& row);

// The grid's data rows replaced by the results (its head row kept; four
// columns: item, value, limit, result); columns widened to the grid. A page
// that lists only some groups takes them through ResultsOfGroups.
void FillCheckList(CGridCtrl& grid, const std::vector<CResultInfo>& results);
