#include "CheckListGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "GridCtrl.h"
#include "QtColour.h"
#include "ResultInfo.h"

namespace {

constexpr const char* kMaxLimit = "最大限值";

bool Number(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && std::isfinite(value);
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

void FillCheckList(CGridCtrl& grid, const std::vector<CResultInfo>& results)
{
    grid.DeleteNonFixedRows();
    grid.SetRowCount(static_cast<int32_t>(results.size()) + grid.GetFixedRowCount());
    int32_t row = grid.GetFixedRowCount();
    for (const CResultInfo& r : results) {
        grid.SetItemText(row, 0, r.m_strItem);
        if (r.m_nKey2 == 2) {
            grid.SetItemFgColour(row, 0, RGB(0, 0, 255));
            ++row;
            continue;
        }
        const bool fails = CheckRowFails(r);
        grid.SetItemText(row, 1, r.m_strValue);
        grid.SetItemText(row, 2, r.m_strLimit.IsEmpty() ? CString("最大限值1.0") : r.m_strLimit);
        grid.SetItemText(row, 3, fails && r.m_bPassed ? CString("不满足") : r.m_strResult);
        const uint32_t colour = !fails ? RGB(0, 0, 0) : r.m_nKey2 == 1 ? RGB(255, 128, 0) : RGB(255, 0, 0);
        for (int32_t c = 0; c < 4; ++c)
            grid.SetItemFgColour(row, c, colour);
        ++row;
    }
    grid.ExpandColumnsToFit();
}
