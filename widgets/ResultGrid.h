// The check grids of the result pages: one row per check row of a design.
// Every tool fills its grid here; what differs between tools is their style
// (heads, verdict words, row height, how a failure is coloured) and how a
// design's rows become grid rows.
#pragma once

#include "GridCtrl.h"
#include "String.h"

#include <cstdint>
#include <vector>

class CResultInfo;
class CResultInfos;

struct SGridHead {
    const char* text;
    int32_t width;
};

struct SCheckGridStyle {
    std::vector<SGridHead> heads; // empty: the grid's own head row is kept
    const char* pass;             // the verdict words
    const char* fail;
    int32_t rowHeight = 0; // every row's height; 0 leaves the grid's default
    // A failing row in red across (orange when it is advisory), a heading
    // in blue; otherwise only the failing cells and the verdict are red.
    bool wholeRow = false;
};

struct SCheckGridRow {
    std::vector<CString> cells; // every column before the verdict
    std::vector<bool> failing;  // cells shown red (may be shorter than cells)
    bool passed = true;
    bool heading = false;  // the item alone, no verdict
    bool advisory = false; // a detailing row
    CString verdict;       // empty: the style's word for passed
};

// The grid's data rows replaced by rows, in order, with the style's heads
// (or its own head row) and the verdict last; the selected rows stay
// selected and the columns are widened to the grid.
void ShowCheckRows(CGridCtrl& grid, const SCheckGridStyle& style, const std::vector<SCheckGridRow>& rows);

// Whether a check row fails: its own verdict, or a maximum limit
// ("最大限值…") that the size (|value|) of its value exceeds.
bool CheckRowFails(const CResultInfo& row);

// The check lists of the crane beam, footing, composite beam and joint
// pages: the grid's own four heads (item, value, limit, result) kept; a
// heading row (row kind m_nKey2 = 2) shows its item alone in blue; any other
// row its item, value, limit ("最大限值1.0" when the row has none) and
// verdict ("满足"/"不满足"), black when it holds, else red for row kind 0 and
// orange for row kind 1. A page that lists only some groups takes them
// through ResultsOfGroups.
void ShowCheckList(CGridCtrl& grid, const std::vector<CResultInfo>& results);

class CResultGrid : public CGridCtrl {
public:
    explicit CResultGrid(QWidget* parent = nullptr);

    // The member tools' results: one heading row ("验算项", "验算工况",
    // "结果", "限值", "是否通过") and one row per result: item, load case,
    // value and limit ("%g"), and "通过" in black or "未通过" in red; rows 25
    // pixels high. The load-case column starts at loadCaseWidth pixels
    // before the widening.
    void FillResults(const CResultInfos& results, int32_t loadCaseWidth = 200);
    // Any style's rows; the columns keep following the grid's width.
    void Fill(const SCheckGridStyle& style, const std::vector<SCheckGridRow>& rows);

protected:
    // The columns follow the grid's width, so the verdict stays in view.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<int32_t> m_widths; // the columns' widths before fitting
};
