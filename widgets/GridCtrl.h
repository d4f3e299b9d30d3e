// The grid kit of the tool pages on a QTableWidget. Rows and columns count as
// the platform grid's rows and columns do: the fixed (heading) rows and
// columns are the first cells of the table, so row 1 is the first row under a
// one-row heading. Also the helpers every page uses: next row in a state, all
// widths at once, list style, the four counts, filling the client area, saving
// and restoring the selected rows.
#pragma once

#include <QTableWidget>

#include <functional>
#include <vector>

#include "String.h"
#include "WndBase.h"

// Cell states, with the platform grid's values.
enum : uint32_t {
    GVIS_FOCUSED = 0x01,
    GVIS_SELECTED = 0x02,
    GVIS_DROPHILITED = 0x04,
    GVIS_READONLY = 0x08,
    GVIS_FIXED = 0x10,
    GVIS_MODIFIED = 0x20,
};
// Cell text formats (the platform's text-drawing flags).
enum : uint32_t { DT_LEFT = 0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_SINGLELINE = 0x20 };

class CGridCtrl;

// The one reader of a number a grid cell's handler takes itself: the whole
// text must be one finite number (ScanReal). A text that is none is refused
// where the engineer is, in a box saying refusal (the common text when
// empty), and value keeps what it held.
bool ReadCellNumber(const CString& text, double& value, const CString& refusal = CString());
// The same for the text entered into a cell of grid: the refusal names the
// cell (CGridCtrl::CellName).
bool ReadCellNumber(const CGridCtrl& grid, int32_t row, int32_t col, const CString& text, double& value,
                    int32_t labelCol = -1);
// The refusal of a cell's entry said in the engineer's words: the cell's
// name, then why.
CString CellRefusalText(const CGridCtrl& grid, int32_t row, int32_t col, const char* why, int32_t labelCol = -1);

class CGridCtrl : public CWndBase<QTableWidget> {
public:
    explicit CGridCtrl(QWidget* parent = nullptr);

    // Makes it a visible child of parent at rect with the control id.
    bool Create(const QRect& rect, CWnd* parent, int32_t id);

    // Counts. Growing keeps the cells there are; fixed rows and columns are
    // the first ones.
    bool SetRowCount(int32_t rows);
    bool SetColumnCount(int32_t cols);
    bool SetFixedRowCount(int32_t rows);
    bool SetFixedColumnCount(int32_t cols);
    int32_t GetRowCount() const { return rowCount(); }
    int32_t GetColumnCount() const { return columnCount(); }
    int32_t GetFixedRowCount() const { return m_nFixedRows; }
    int32_t GetFixedColumnCount() const { return m_nFixedCols; }
    bool DeleteAllItems();
    bool DeleteNonFixedRows();

    bool SetItemText(int32_t row, int32_t col, const CString& text);
    CString GetItemText(int32_t row, int32_t col) const;
    // The cell as the engineer finds it: its row's title and its column's
    // title ("施工活载 线载值"). The row's title is the text of labelCol in that row
    // when given, else of its fixed columns, else "第n行" counted under the
    // heading; the column's title is the text of its fixed rows, without a
    // unit in brackets at its end.
    CString CellName(int32_t row, int32_t col, int32_t labelCol = -1) const;
    // GVIS_* bits: READONLY, MODIFIED and DROPHILITED are kept per cell,
    // SELECTED and FOCUSED follow the table, FIXED its fixed counts.
    bool SetItemState(int32_t row, int32_t col, uint32_t state);
    uint32_t GetItemState(int32_t row, int32_t col) const;
    bool SetItemBkColour(int32_t row, int32_t col, uint32_t color);
    bool SetItemFgColour(int32_t row, int32_t col, uint32_t color);
    uint32_t GetItemBkColour(int32_t row, int32_t col) const;
    bool SetItemFormat(int32_t row, int32_t col, uint32_t format);
    // A drop-down list cell showing options[index].
    bool SetComboCell(int32_t row, int32_t col, const std::vector<CString>& options, int32_t index, bool editable);
    // Background of the fixed cells made from now on.
    void SetFixedBkColor(uint32_t color) { m_FixedBk = color; }

    // A column shown (width above 0) is never narrower than its heading:
    // the texts of the fixed rows in it.
    void SetColumnWidth(int32_t col, int32_t width);
    int32_t GetColumnWidth(int32_t col) const { return columnWidth(col); }
    void SetRowHeight(int32_t row, int32_t height) { setRowHeight(row, height); }
    void SetDefCellHeight(int32_t height);
    void SetDefCellWidth(int32_t width);
    int32_t GetDefCellHeight() const { return m_nDefHeight; }
    int32_t GetDefCellWidth() const { return m_nDefWidth; }
    // Widens the columns (or rows) evenly to fill the client area. Columns
    // shrink in proportion where they are too wide, none below its heading
    // nor, in a read-only grid, below its widest text; only the description
    // column then gives way, when that brings every column into view, down
    // to its heading, its texts wrapping (a read-only grid's rows grow to
    // the lines their texts need). The
    // columns keep fitting when the client area changes (a scroll bar
    // comes), until a width is set again.
    void ExpandColumnsToFit(bool expandSmall = true);
    // The width the column's heading needs, its grid line included; 0 when
    // it has none.
    int32_t HeadingWidth(int32_t col) const;
    // In a read-only grid, the width the widest text under the heading
    // needs, its grid line included; 0 in an editable grid. words (when given) tells whether a text
    // of the column is no number.
    int32_t TextWidth(int32_t col, bool* words = nullptr) const;
    // In a read-only grid, the least width the column's texts wrap into:
    // their longest word (a section's name breaks nowhere), its grid line
    // included; 0 in an editable grid.
    int32_t WordWidth(int32_t col) const;
    void ExpandRowsToFit(bool expandSmall = true);

    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    void SetListMode(bool list);
    void SetSingleRowSelection(bool single);
    void SetSingleColSelection(bool single) { m_bSingleCol = single; }
    void SetFixedRowSelection(bool on) { m_bFixedRowSel = on; }
    void SetFixedColumnSelection(bool on) { m_bFixedColSel = on; }
    void EnableSelection(bool on);
    void SetHeaderSort(bool on) { setSortingEnabled(on); }
    void SetRowResize(bool on) { m_bRowResize = on; }
    void SetColumnResize(bool on) { m_bColResize = on; }
    void EnableHiddenColUnhide(bool on) { m_bColUnhide = on; }
    void EnableHiddenRowUnhide(bool on) { m_bRowUnhide = on; }
    void SetTrackFocusCell(bool on) { m_bTrackFocus = on; }
    void SetFrameFocusCell(bool on) { m_bFrameFocus = on; }
    bool GetListMode() const { return m_bListMode; }
    bool GetSingleRowSelection() const { return m_bSingleRow; }

    // The first row after row (after the fixed rows when row is negative)
    // with a cell, in any column, in one of the states; -1 when none.
    int32_t GetNextRow(int32_t row, uint32_t flags) const;
    // widths[i] for every column i, when not negative.
    void SetColWidth(const int32_t* widths);
    // Read-only list: whole single rows selected, nothing by the fixed
    // cells, no sorting, no resizing or unhiding, no focus cell marks.
    void SetListStyle();
    void SetRowCol(int32_t fixedRows, int32_t fixedCols, int32_t rows, int32_t cols);
    // As many default-sized cells as the client area holds, plus one.
    void AutoFill();
    // The non-fixed rows that hold a selected cell, ascending.
    void GetSel(std::vector<int32_t>& rows) const;
    // Selects every cell of the listed rows that exist and shows the first.
    void SetSel(const std::vector<int32_t>& rows);
    // The whole row becomes the selection; a row outside selects nothing.
    void SelectRow(int32_t row);

    // Called when the engineer finishes editing a cell (text typed, or the
    // chosen entry and its index for a list cell); false refuses the edit
    // and the cell keeps its text.
    using EditHandler = std::function<bool(int32_t row, int32_t col, const CString& text, int32_t index)>;
    void SetEditHandler(EditHandler handler) { m_OnEdit = std::move(handler); }
    // Offered to the handler by the editor (tests drive edits through it).
    bool CommitEdit(int32_t row, int32_t col, const CString& text, int32_t index = -1);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The fixed rows stay at the top while the rows below scroll: a copy of
    // them over the scrolled rows, shown only while the grid is scrolled.
    void KeepHeadInView();
    QTableWidgetItem* Cell(int32_t row, int32_t col);
    const QTableWidgetItem* CellIfAny(int32_t row, int32_t col) const;
    bool Valid(int32_t row, int32_t col) const;
    bool IsFixed(int32_t row, int32_t col) const;
    // Flags and look of a cell from its position and its kept state.
    void RefreshCell(int32_t row, int32_t col);
    void RefreshAll();
    void FitColumns();
    void FitRows();
    int32_t GridLine() const;

    int32_t m_nFixedRows = 0;
    int32_t m_nFixedCols = 0;
    int32_t m_nDefHeight = 22;
    int32_t m_nDefWidth = 60;
    uint32_t m_FixedBk;
    bool m_bEditable = true;
    bool m_bListMode = false;
    bool m_bSingleRow = false;
    bool m_bSingleCol = false;
    bool m_bFixedRowSel = true;
    bool m_bFixedColSel = true;
    bool m_bRowResize = true;
    bool m_bColResize = true;
    bool m_bColUnhide = true;
    bool m_bRowUnhide = true;
    bool m_bTrackFocus = true;
    bool m_bFrameFocus = true;
    bool m_bFitColumns = false; // the columns follow the client area
    bool m_bFitting = false;
    EditHandler m_OnEdit;
    QTableView* m_pHead = nullptr;
    friend class CGridEditDelegate;
};
