// The labelled value list: its rows bound to the caller's variables, shown
// in the grid, and edits in the value cells read back and refused when they
// do not read.
#include "GridData.h"

#include <QComboBox>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Dialog.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "Wnd.h"
#include "WndData.h"

namespace {

constexpr uint32_t kGrey = RGB(195, 195, 195);
constexpr uint32_t kValueRow = RGB(220, 220, 250);
constexpr uint32_t kHighlight = RGB(220, 250, 220);
const char* const kNotApplicable = "－－";
const char* const kYes = "是";
const char* const kNo = "否";

std::vector<CString> SplitChoices(const CString& choices)
{
    std::vector<CString> out;
    std::string s = choices.c_str();
    size_t start = 0;
    for (;;) {
        const size_t end = s.find(';', start);
        out.emplace_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// A whole decimal integer that fits 32 bits.
bool ScanInt(const CString& text, int32_t& value)
{
    const char* s = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (end == s || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

} // namespace

bool CGridDataItem::operator==(const CGridDataItem& o) const
{
    if (m_strItem != o.m_strItem || m_strComment != o.m_strComment || m_ItemState != o.m_ItemState ||
        m_ValueState != o.m_ValueState || m_Kind != o.m_Kind || m_pClick != o.m_pClick || m_pDbClick != o.m_pDbClick)
        return false;
    return (m_Kind < STRING || m_Kind > BOOL) || m_pValue == o.m_pValue;
}

CGridData& CGridData::operator=(const CGridData& o)
{
    m_Items = o.m_Items;
    m_pWnd = o.m_pWnd;
    return *this;
}

CGridData::~CGridData()
{
    Unbind();
}

void CGridData::Unbind()
{
    if (m_pGrid)
        m_pGrid->SetEditHandler(nullptr);
    m_pGrid = nullptr;
}

int32_t CGridData::Add(const CString& text, CGridDataItem::KIND kind, void* value, STATE itemState, STATE valueState,
                       GridHandler click, GridHandler dbClick)
{
    CGridDataItem item;
    item.m_strItem = text;
    item.m_Kind = kind;
    item.m_pValue = value;
    item.m_ItemState = itemState;
    item.m_ValueState = valueState;
    item.m_pClick = click;
    item.m_pDbClick = dbClick;
    m_Items.push_back(item);
    return GetSize() - 1;
}

int32_t CGridData::AddCategory(const CString& text, const CString& comment, STATE state, GridHandler click,
                               GridHandler dbClick)
{
    const int32_t i = Add(text, CGridDataItem::CATEGORY, nullptr, state, CGridDataItem::NORMAL, click, dbClick);
    m_Items[i].m_strComment = comment;
    return i;
}

#define QD_GRID_ADD(T, KIND)                                                                                           \
    int32_t CGridData::AddItem(const CString& text, T* value, STATE itemState, STATE valueState, GridHandler click,    \
                               GridHandler dbClick)                                                                    \
    {                                                                                                                  \
        return Add(text, CGridDataItem::KIND, value, itemState, valueState, click, dbClick);                           \
    }
QD_GRID_ADD(CString, STRING)
QD_GRID_ADD(CReal, CREAL)
QD_GRID_ADD(double, DOUBLE)
QD_GRID_ADD(float, FLOAT)
QD_GRID_ADD(int32_t, INT)
QD_GRID_ADD(bool, BOOL)
#undef QD_GRID_ADD

int32_t CGridData::AddItem(const CString& text, const CString& choices, int32_t* index, STATE itemState,
                           STATE valueState, GridHandler click, GridHandler dbClick)
{
    const int32_t i = Add(text, CGridDataItem::CHOICE, index, itemState, valueState, click, dbClick);
    m_Items[i].m_strComment = choices;
    return i;
}

void CGridData::SetClickFun(GridHandler h)
{
    for (CGridDataItem& item : m_Items)
        item.m_pClick = h;
}

void CGridData::SetFunDbClick(GridHandler h)
{
    for (CGridDataItem& item : m_Items)
        item.m_pDbClick = h;
}

void CGridData::ClickGrid(int32_t index)
{
    if (m_pWnd && m_Items[index].m_pClick)
        m_Items[index].m_pClick(m_pWnd);
}

void CGridData::DbClickGrid(int32_t index)
{
    if (m_pWnd && m_Items[index].m_pDbClick)
        m_Items[index].m_pDbClick(m_pWnd);
}

void CGridData::FillGridColumn(CGridCtrl& grid)
{
    grid.DeleteAllItems();
    grid.SetFixedBkColor(RGB(236, 233, 216));
    grid.SetColumnCount(3);
    grid.SetRowCount(GetSize() + 1);
    grid.SetFixedRowCount(1);
    grid.SetDefCellHeight(22);
    for (int32_t r = 0; r < grid.GetRowCount(); ++r)
        grid.SetRowHeight(r, 22);
    grid.SetColumnWidth(0, 8);
    grid.SetColumnWidth(1, 150);
    grid.SetColumnWidth(2, 95);
    grid.SetItemText(0, 1, "项目");
    grid.SetItemText(0, 2, "数值");
    grid.SetItemBkColour(0, 0, kGrey);
    grid.ExpandColumnsToFit();
    grid.viewport()->update();
}

CString CGridData::ValueText(const CGridDataItem& item) const
{
    if (item.m_ValueState == CGridDataItem::NOTAPPLY)
        return kNotApplicable;
    switch (item.m_Kind) {
    case CGridDataItem::STRING: return *static_cast<CString*>(item.m_pValue);
    case CGridDataItem::CREAL: return CString::Formatted("%g", static_cast<CReal*>(item.m_pValue)->toD());
    case CGridDataItem::DOUBLE: return CString::Formatted("%g", *static_cast<double*>(item.m_pValue));
    case CGridDataItem::FLOAT:
        return CString::Formatted("%g", static_cast<double>(*static_cast<float*>(item.m_pValue)));
    case CGridDataItem::INT: return CString::Formatted("%d", *static_cast<int32_t*>(item.m_pValue));
    case CGridDataItem::BOOL: return *static_cast<bool*>(item.m_pValue) ? kYes : kNo;
    case CGridDataItem::CHOICE: {
        const std::vector<CString> choices = SplitChoices(item.m_strComment);
        const int32_t i = *static_cast<int32_t*>(item.m_pValue);
        return i >= 0 && i < static_cast<int32_t>(choices.size()) ? choices[i] : CString();
    }
    case CGridDataItem::CATEGORY: break;
    }
    return item.m_strComment;
}

void CGridData::FillGrid(CGridCtrl& grid)
{
    for (int32_t i = 0; i < GetSize(); ++i) {
        const CGridDataItem& item = m_Items[i];
        const int32_t row = i + 1;
        grid.SetItemBkColour(row, 0, kGrey);
        grid.SetItemState(row, 0, GVIS_READONLY);

        grid.SetItemText(row, 1, item.m_strItem);
        grid.SetItemState(row, 1, item.m_ItemState == CGridDataItem::EDIT ? 0u : static_cast<uint32_t>(GVIS_READONLY));
        uint32_t bk = item.m_Kind == CGridDataItem::CATEGORY ? kGrey : kValueRow;
        if (item.m_ItemState == CGridDataItem::HIGHLIGHT)
            bk = kHighlight;
        grid.SetItemBkColour(row, 1, bk);

        const bool editable = item.m_ValueState == CGridDataItem::EDIT;
        if (item.m_Kind == CGridDataItem::CHOICE && item.m_ValueState != CGridDataItem::NOTAPPLY)
            grid.SetComboCell(row, 2, SplitChoices(item.m_strComment), *static_cast<int32_t*>(item.m_pValue), editable);
        grid.SetItemText(row, 2, ValueText(item));
        grid.SetItemState(row, 2, editable ? 0u : static_cast<uint32_t>(GVIS_READONLY));
        grid.SetItemFormat(row, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (item.m_Kind == CGridDataItem::CATEGORY && item.m_strComment.IsEmpty())
            grid.SetItemBkColour(row, 2, kGrey);
        else if (item.m_ValueState == CGridDataItem::HIGHLIGHT)
            grid.SetItemBkColour(row, 2, kHighlight);
    }
    if (m_pGrid && m_pGrid != &grid)
        Unbind();
    m_pGrid = &grid;
    grid.SetEditHandler([this](int32_t row, int32_t col, const CString& text, int32_t index) {
        return TakeEdit(row, col, text, index);
    });
}

namespace {

// A cell's number that the project could not store (1e60) is refused where
// it is typed, naming the row's item, rather than failing the save.
bool Storable(const CGridDataItem& item, double d, bool single)
{
    if (StorableTyped(d, single))
        return true;
    QdMessageBox(UnstorableTypedText(item.m_strItem.c_str(), d, 1.0, single), MB_OK);
    return false;
}

} // namespace

bool CGridData::TakeEdit(int32_t row, int32_t col, const CString& text, int32_t index)
{
    if (row < 1 || row > GetSize())
        return false;
    CGridDataItem& item = m_Items[row - 1];
    if (col == 1) {
        if (item.m_ItemState != CGridDataItem::EDIT)
            return false;
        item.m_strItem = text;
        return true;
    }
    if (col != 2 || item.m_ValueState != CGridDataItem::EDIT)
        return false;
    // A number that does not read is said, naming the row's item.
    const CString refusal = InvalidInputText(item.m_strItem.c_str());
    double d = 0;
    switch (item.m_Kind) {
    case CGridDataItem::STRING: *static_cast<CString*>(item.m_pValue) = text; return true;
    case CGridDataItem::CREAL:
        if (!ReadCellNumber(text, d, refusal) || !Storable(item, d, false))
            return false;
        *static_cast<CReal*>(item.m_pValue) = CReal(d);
        return true;
    case CGridDataItem::DOUBLE:
        if (!ReadCellNumber(text, d, refusal) || !Storable(item, d, false))
            return false;
        *static_cast<double*>(item.m_pValue) = d;
        return true;
    case CGridDataItem::FLOAT:
        // A number beyond a float's range would be kept as infinity, one
        // below it as 0.
        if (!ReadCellNumber(text, d, refusal))
            return false;
        if (!FloatHolds(d)) {
            QdMessageBox(refusal, MB_OK);
            return false;
        }
        if (!Storable(item, d, true))
            return false;
        *static_cast<float*>(item.m_pValue) = static_cast<float>(d);
        return true;
    case CGridDataItem::INT:
        if (!ScanInt(text, *static_cast<int32_t*>(item.m_pValue))) {
            QdMessageBox(refusal, MB_OK);
            return false;
        }
        return true;
    case CGridDataItem::BOOL:
        if (text != kYes && text != kNo)
            return false;
        *static_cast<bool*>(item.m_pValue) = text == kYes;
        return true;
    case CGridDataItem::CHOICE: {
        const int32_t n = static_cast<int32_t>(SplitChoices(item.m_strComment).size());
        if (index < 0 || index >= n)
            return false;
        *static_cast<int32_t*>(item.m_pValue) = index;
        return true;
    }
    case CGridDataItem::CATEGORY: break;
    }
    return false;
}
