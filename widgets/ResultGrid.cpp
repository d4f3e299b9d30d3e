// Filling a result page's grid from a design's check rows in a tool's style,
// with failing rows coloured and texts fitted.
#include "ResultGrid.h"

#include "QtColour.h"
#include "ResultInfo.h"
#include "WndData.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kMaxLimit = "最大限值";

// The number a result's text begins with ("125", "125 N/mm²"), read in the
// "C" locale whatever the engineer's locale is.
bool Number(const char* text, double& value)
{
    return ScanReal(CString(text), value, false);
}

const SCheckGridStyle& CheckListStyle()
{
    static const SCheckGridStyle style{{}, "满足", "不满足", 0, true};
    return style;
}

SCheckGridStyle MemberResultStyle(int32_t loadCaseWidth)
{
    return {{{"验算项", 120}, {"验算工况", loadCaseWidth}, {"结果", 100}, {"限值", 100}, {"是否通过", 100}},
            "通过",
            "未通过",
            25,
            false};
}

} // namespace

bool CheckRowFails(const CResultInfo& row)
{
    if (!row.m_bPassed)
        return true;
    const char* limit = row.m_strLimit.c_str();
    if (std::strncmp(limit, kMaxLimit, std::strlen(kMaxLimit)) != 0)
        return false;
    double v = 0, l = 0;
    if (!Number(row.m_strValue.c_str(), v) || !Number(limit + std::strlen(kMaxLimit), l))
        return false;
    return std::fabs(v) > l;
}

void ShowCheckRows(CGridCtrl& grid, const SCheckGridStyle& style, const std::vector<SCheckGridRow>& rows)
{
    std::vector<int32_t> selected;
    grid.GetSel(selected);
    const auto n = static_cast<int32_t>(rows.size());
    if (style.heads.empty()) {
        grid.DeleteNonFixedRows();
        grid.SetRowCount(n + grid.GetFixedRowCount());
    } else {
        grid.DeleteAllItems();
        const auto cols = static_cast<int32_t>(style.heads.size());
        grid.SetRowCol(1, 0, n + 1, cols);
        for (int32_t c = 0; c < cols; ++c) {
            grid.SetItemText(0, c, style.heads[static_cast<size_t>(c)].text);
            grid.SetColumnWidth(c, style.heads[static_cast<size_t>(c)].width);
        }
    }
    const int32_t verdictCol = grid.GetColumnCount() - 1;
    const uint32_t black = RGB(0, 0, 0), red = RGB(255, 0, 0), orange = RGB(255, 128, 0), blue = RGB(0, 0, 255);
    int32_t at = grid.GetFixedRowCount();
    for (const SCheckGridRow& r : rows) {
        const auto cells = std::min(static_cast<int32_t>(r.cells.size()), verdictCol);
        for (int32_t c = 0; c < cells; ++c)
            grid.SetItemText(at, c, r.cells[static_cast<size_t>(c)]);
        if (r.heading) {
            grid.SetItemFgColour(at, 0, blue);
            ++at;
            continue;
        }
        grid.SetItemText(at, verdictCol,
                         !r.verdict.IsEmpty() ? r.verdict : CString(r.passed ? style.pass : style.fail));
        if (style.wholeRow) {
            const uint32_t colour = r.passed ? black : r.advisory ? orange : red;
            for (int32_t c = 0; c <= verdictCol; ++c)
                grid.SetItemFgColour(at, c, colour);
        } else {
            for (size_t c = 0; c < r.failing.size() && static_cast<int32_t>(c) < verdictCol; ++c)
                if (r.failing[c])
                    grid.SetItemFgColour(at, static_cast<int32_t>(c), red);
            grid.SetItemFgColour(at, verdictCol, r.passed ? black : red);
        }
        ++at;
    }
    if (style.rowHeight > 0)
        for (int32_t r = 0; r < grid.GetRowCount(); ++r)
            grid.SetRowHeight(r, style.rowHeight);
    grid.ExpandColumnsToFit();
    grid.SetSel(selected);
}

void ShowCheckList(CGridCtrl& grid, const std::vector<CResultInfo>& results)
{
    std::vector<SCheckGridRow> rows;
    rows.reserve(results.size());
    for (const CResultInfo& r : results) {
        SCheckGridRow row;
        if (r.m_nKey2 == 2) {
            row.cells = {r.m_strItem};
            row.heading = true;
        } else {
            const bool fails = CheckRowFails(r);
            row.cells = {r.m_strItem, r.m_strValue, r.m_strLimit.IsEmpty() ? CString("最大限值1.0") : r.m_strLimit};
            row.passed = !fails;
            row.advisory = r.m_nKey2 == 1;
            // A row that passed on its own but exceeds its maximum limit
            // takes the failing word; otherwise the row's own verdict.
            row.verdict = fails && r.m_bPassed ? CString() : r.m_strResult;
        }
        rows.push_back(std::move(row));
    }
    ShowCheckRows(grid, CheckListStyle(), rows);
}

CResultGrid::CResultGrid(QWidget* parent) : CGridCtrl(parent)
{
    SetListStyle();
}

void CResultGrid::FillResults(const CResultInfos& results, int32_t loadCaseWidth)
{
    std::vector<SCheckGridRow> rows;
    rows.reserve(results.size());
    for (const CResultInfo& r : results) {
        SCheckGridRow row;
        row.cells = {r.m_strItem, r.m_strLoadCase, CResultInfo::FigureText(r.m_dValue),
                     CResultInfo::FigureText(r.m_dLimit)};
        row.passed = r.m_bPassed;
        rows.push_back(std::move(row));
    }
    Fill(MemberResultStyle(loadCaseWidth), rows);
}

void CResultGrid::Fill(const SCheckGridStyle& style, const std::vector<SCheckGridRow>& rows)
{
    ShowCheckRows(*this, style, rows);
    m_widths.clear();
    for (const SGridHead& h : style.heads)
        m_widths.push_back(h.width);
}

void CResultGrid::resizeEvent(QResizeEvent* event)
{
    CGridCtrl::resizeEvent(event);
    if (m_widths.empty() || static_cast<int32_t>(m_widths.size()) != GetColumnCount())
        return;
    for (int32_t c = 0; c < GetColumnCount(); ++c)
        SetColumnWidth(c, m_widths[c]);
    ExpandColumnsToFit();
}
