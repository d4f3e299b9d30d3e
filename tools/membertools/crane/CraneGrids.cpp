// The crane tool's one grid look and head row, and a refused cell's text.
#include "CraneGrids.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "CraneBeamDesign.h"
#include "Dialog.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "String.h"
#include "WndBase.h"
#include "WndData.h"

void SetUpCraneGrid(CGridCtrl& grid, bool editable)
{
    grid.SetListMode(true);
    grid.SetEditable(editable);
    grid.SetSingleRowSelection(true);
    grid.SetFixedRowSelection(false);
    grid.SetFixedColumnSelection(false);
    grid.SetRowResize(false);
    grid.SetColumnResize(true);
    grid.SetTrackFocusCell(false);
    grid.SetFrameFocusCell(false);
    grid.SetFixedBkColor(RGB(236, 233, 216));
    grid.SetDefCellHeight(22);
}

void FillPlotListHead(CGridCtrl& grid, int32_t rows)
{
    grid.DeleteAllItems();
    grid.SetRowCol(1, 0, rows + 1, 3);
    const SGridHead heads[] = {{"", 8}, {"项目", 150}, {"数值", 95}};
    for (int32_t c = 0; c < 3; ++c) {
        grid.SetItemText(0, c, heads[c].text);
        grid.SetColumnWidth(c, heads[c].width);
    }
    grid.SetItemBkColour(0, 0, RGB(195, 195, 195));
}

void FillGridHead(CGridCtrl& grid, const std::vector<SGridHead>& heads, int32_t rows)
{
    grid.DeleteAllItems();
    grid.SetRowCol(1, 0, rows, static_cast<int32_t>(heads.size()));
    for (size_t c = 0; c < heads.size(); ++c) {
        grid.SetItemText(0, static_cast<int32_t>(c), heads[c].text);
        grid.SetColumnWidth(static_cast<int32_t>(c), heads[c].width);
    }
    grid.ExpandColumnsToFit();
}

void SetRowReadOnly(CGridCtrl& grid, int32_t row, int32_t first, bool readOnly)
{
    for (int32_t c = first; c < grid.GetColumnCount(); ++c) {
        const uint32_t state = grid.GetItemState(row, c);
        grid.SetItemState(row, c, readOnly ? (state | GVIS_READONLY) : (state & ~uint32_t(GVIS_READONLY)));
    }
}

CGridCtrl* GridOf(const QWidget* wnd, int32_t id)
{
    return dynamic_cast<CGridCtrl*>(GetDlgItem(wnd, id));
}

bool CellEntry(const CGridCtrl& grid, int32_t row, int32_t col, const CString& text, double& value, int32_t labelCol)
{
    double v = 0.0;
    if (!ReadCellNumber(grid, row, col, text, v, labelCol))
        return false;
    if (v < -0.001) {
        QdMessageBox(CellRefusalText(grid, row, col, "不能小于零！", labelCol), MB_OK);
        return false;
    }
    value = v;
    return true;
}

CString CellRefusal(int32_t field, double value, double margin)
{
    std::vector<SInputRule> rows = CCraneBeamDesign::Rules().ForFields({{field, field}});
    for (SInputRule& r : rows)
        if (r.refuse == ERefuse::Below)
            r.bound += margin;
    const CRuleTable rules(std::move(rows));
    const SInputRule* broken = rules.FirstBroken([value](int32_t, double& v) {
        v = value;
        return true;
    });
    return broken ? CString(broken->message) : CString();
}
