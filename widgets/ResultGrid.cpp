#include "ResultGrid.h"

#include "QtColour.h"
#include "ResultInfo.h"

#include <QResizeEvent>

CResultGrid::CResultGrid(QWidget* parent) : CGridCtrl(parent)
{
    SetListStyle();
}

void CResultGrid::FillResults(const CResultInfos& results, int32_t loadCaseWidth)
{
    std::vector<int32_t> selected;
    GetSel(selected);
    DeleteAllItems();
    static const std::pair<const char*, int32_t> heads[] = {
        {"验算项", 120}, {"验算工况", 200}, {"结果", 100}, {"限值", 100}, {"是否通过", 100}};
    SetRowCol(1, 0, results.GetSize() + 1, 5);
    m_widths.clear();
    for (int32_t c = 0; c < 5; ++c) {
        SetItemText(0, c, heads[c].first);
        m_widths.push_back(c == 1 ? loadCaseWidth : heads[c].second);
        SetColumnWidth(c, m_widths.back());
    }
    for (int32_t i = 0; i < results.GetSize(); ++i) {
        const CResultInfo& r = results.GetAt(i);
        const int32_t row = i + 1;
        SetItemText(row, 0, r.m_strItem);
        SetItemText(row, 1, r.m_strLoadCase);
        SetItemText(row, 2, CString::Formatted("%g", r.m_dValue));
        SetItemText(row, 3, CString::Formatted("%g", r.m_dLimit));
        SetItemText(row, 4, r.m_bPassed ? "通过" : "未通过");
        SetItemFgColour(row, 4, r.m_bPassed ? RGB(0, 0, 0) : RGB(255, 0, 0));
    }
    for (int32_t r = 0; r < GetRowCount(); ++r)
        SetRowHeight(r, 25);
    ExpandColumnsToFit();
    SetSel(selected);
}

void CResultGrid::resizeEvent(QResizeEvent* event)
{
    CGridCtrl::resizeEvent(event);
    if (static_cast<int32_t>(m_widths.size()) != GetColumnCount())
        return;
    for (int32_t c = 0; c < GetColumnCount(); ++c)
        SetColumnWidth(c, m_widths[c]);
    ExpandColumnsToFit();
}
