// The grids of the crane beam tool's pages and dialogs: one look (list mode,
// single-row selection, no fixed-cell selection, rows fixed in height,
// columns resizable, no focus frame, heads on the pages' grey, cells 22
// high) and one way to write a head row.
#pragma once

#include <cstdint>
#include <vector>

#include "ResultGrid.h"

class CGridCtrl;
class CString;
class QWidget;

void SetUpCraneGrid(CGridCtrl& grid, bool editable);
// Clears the grid to its head row of the columns (and rows - 1 empty
// data rows), then widens the columns to the grid.
void FillGridHead(CGridCtrl& grid, const std::vector<SGridHead>& heads, int32_t rows = 1);
// The drawing information lists: a narrow grey marker column, "项目" and
// "数值", with rows data rows below the head.
void FillPlotListHead(CGridCtrl& grid, int32_t rows);
// Whole-row read-only state from column first on.
void SetRowReadOnly(CGridCtrl& grid, int32_t row, int32_t first, bool readOnly);

// The window's grid control with the id (null when it has none).
CGridCtrl* GridOf(const QWidget* wnd, int32_t id);

// A number typed into the cell (row, col) of a list that the list may take:
// one number (ReadCellNumber) not below −0.001. A refusal is said in a box
// naming the cell by its row's title (labelCol's text, else "第n行") and
// its column's heading; value is unchanged then.
bool CellEntry(const CGridCtrl& grid, int32_t row, int32_t col, const CString& text, double& value,
               int32_t labelCol = -1);

// The refusal of a grid cell's entry by the crane beam design's rules of
// the field (its message; empty when the value keeps them). margin raises
// each lower bound: an entry typed may be asked more than a stored value.
CString CellRefusal(int32_t field, double value, double margin = 0.0);
