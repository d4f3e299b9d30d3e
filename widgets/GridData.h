// A list of labelled values that shows itself in a three-column grid
// ("项目", "数值"): typed bindings to the caller's variables, per-row looks
// and click handlers. Edits in the value cells are written back: a number
// is read under the "C" locale, and a text that is no number is refused
// (the cell keeps its value).
#pragma once

#include <QPointer>

#include <cstdint>
#include <vector>

#include "Real.h"
#include "String.h"

class CGridCtrl;
class CWnd;

// A handler called with the window the grid data belong to. Handlers stay
// plain function pointers, so items compare and copy; GridCall makes one
// from a member of the window's class:
//   data.SetClickFun(i, &GridCall<CMyPage, &CMyPage::OnPickSection>);
typedef void (*GridHandler)(CWnd* wnd);

template <class W, void (W::*F)()>
void GridCall(CWnd* wnd)
{
    (static_cast<W*>(wnd)->*F)();
}

class CGridDataItem {
public:
    enum STATE : int32_t { NORMAL = 0, HIGHLIGHT = 1, EDIT = 2, NOTAPPLY = 3 };
    enum KIND : int32_t { CATEGORY = 0, STRING = 1, CREAL = 2, DOUBLE = 3, FLOAT = 4, INT = 5, BOOL = 6, CHOICE = 7 };

    bool operator==(const CGridDataItem& o) const;
    bool operator!=(const CGridDataItem& o) const { return !(*this == o); }

    CString m_strItem;
    CString m_strComment; // category: column 2's text; choice: "A;B;C"
    STATE m_ItemState = NORMAL;
    STATE m_ValueState = NORMAL;
    KIND m_Kind = CATEGORY;
    uint32_t m_dwData1 = 0;
    uint32_t m_dwData2 = 0;
    void* m_pValue = nullptr; // not owned
    GridHandler m_pClick = nullptr;
    GridHandler m_pDbClick = nullptr;
};

class CGridData {
public:
    using STATE = CGridDataItem::STATE;

    CGridData() = default;
    explicit CGridData(CWnd* wnd) : m_pWnd(wnd) {}
    // Copies take the items and the window, not the grid the original fills.
    CGridData(const CGridData& o) : m_Items(o.m_Items), m_pWnd(o.m_pWnd) {}
    CGridData& operator=(const CGridData& o);
    ~CGridData();

    bool operator==(const CGridData& o) const { return m_Items == o.m_Items; }
    bool operator!=(const CGridData& o) const { return !(*this == o); }

    int32_t AddCategory(const CString& text, const CString& comment, STATE state = CGridDataItem::NORMAL,
                        GridHandler click = nullptr, GridHandler dbClick = nullptr);
    int32_t AddItem(const CString& text, CString* value, STATE itemState = CGridDataItem::NORMAL,
                    STATE valueState = CGridDataItem::EDIT, GridHandler click = nullptr, GridHandler dbClick = nullptr);
    int32_t AddItem(const CString& text, CReal* value, STATE itemState = CGridDataItem::NORMAL,
                    STATE valueState = CGridDataItem::EDIT, GridHandler click = nullptr, GridHandler dbClick = nullptr);
    int32_t AddItem(const CString& text, double* value, STATE itemState = CGridDataItem::NORMAL,
                    STATE valueState = CGridDataItem::EDIT, GridHandler click = nullptr, GridHandler dbClick = nullptr);
    int32_t AddItem(const CString& text, float* value, STATE itemState = CGridDataItem::NORMAL,
                    STATE valueState = CGridDataItem::EDIT, GridHandler click = nullptr, GridHandler dbClick = nullptr);
    int32_t AddItem(const CString& text, int32_t* value, STATE itemState = CGridDataItem::NORMAL,
                    STATE valueState = CGridDataItem::EDIT, GridHandler click = nullptr, GridHandler dbClick = nullptr);
    int32_t AddItem(const CString& text, bool* value, STATE itemState = CGridDataItem::NORMAL,
                    STATE valueState = CGridDataItem::EDIT, GridHandler click = nullptr, GridHandler dbClick = nullptr);
    // A choice row: the choices separated by ";", the bound index.
    int32_t AddItem(const CString& text, const CString& choices, int32_t* index,
                    STATE itemState = CGridDataItem::NORMAL, STATE valueState = CGridDataItem::EDIT,
                    GridHandler click = nullptr, GridHandler dbClick = nullptr);

    void SetstrItem(int32_t index, const CString& text) { m_Items[index].m_strItem = text; }
    void SetstrComment(int32_t index, const CString& text) { m_Items[index].m_strComment = text; }
    void SetItemState(int32_t index, STATE s) { m_Items[index].m_ItemState = s; }
    void SetValueState(int32_t index, STATE s) { m_Items[index].m_ValueState = s; }
    void SetData1(int32_t index, uint32_t d) { m_Items[index].m_dwData1 = d; }
    void SetData2(int32_t index, uint32_t d) { m_Items[index].m_dwData2 = d; }
    void SetData(int32_t index, uint32_t d1, uint32_t d2) { SetData1(index, d1), SetData2(index, d2); }
    uint32_t GetData1(int32_t index) const { return m_Items[index].m_dwData1; }
    uint32_t GetData2(int32_t index) const { return m_Items[index].m_dwData2; }
    void SetClickFun(int32_t index, GridHandler h) { m_Items[index].m_pClick = h; }
    void SetClickFun(GridHandler h);
    void SetFunDbClick(int32_t index, GridHandler h) { m_Items[index].m_pDbClick = h; }
    void SetFunDbClick(GridHandler h);
    // Calls the item's handler on the window, when both exist.
    void ClickGrid(int32_t index);
    void DbClickGrid(int32_t index);
    void ClearGrid() { m_Items.clear(); }
    void SetWnd(CWnd* wnd) { m_pWnd = wnd; }
    int32_t GetSize() const { return static_cast<int32_t>(m_Items.size()); }
    const CGridDataItem& GetAt(int32_t index) const { return m_Items[index]; }

    // Three columns, a heading row and one row per item.
    void FillGridColumn(CGridCtrl& grid);
    // Writes the rows and takes the grid's edits from now on.
    void FillGrid(CGridCtrl& grid);

private:
    int32_t Add(const CString& text, CGridDataItem::KIND kind, void* value, STATE itemState, STATE valueState,
                GridHandler click, GridHandler dbClick);
    // The value cell's text.
    CString ValueText(const CGridDataItem& item) const;
    // An edit of grid row row, column col: false refuses it.
    bool TakeEdit(int32_t row, int32_t col, const CString& text, int32_t index);
    void Unbind();

    std::vector<CGridDataItem> m_Items;
    CWnd* m_pWnd = nullptr;      // not owned
    QPointer<CGridCtrl> m_pGrid; // the grid whose edits come here
};
