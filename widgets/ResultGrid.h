// The check grid of the result pages: one row per check result of a design.
#pragma once

#include "GridCtrl.h"

#include <vector>

class CResultInfos;

class CResultGrid : public CGridCtrl {
public:
    explicit CResultGrid(QWidget* parent = nullptr);

    // One heading row ("验算项", "验算工况", "结果", "限值", "是否通过")
    // and one row per result: item, load case, value and limit ("%g"), and
    // "通过" in black or "未通过" in red; rows 25 pixels high, columns
    // widened to the grid. The selected rows stay selected. The load-case
    // column starts at loadCaseWidth pixels before the widening.
    void FillResults(const CResultInfos& results, int32_t loadCaseWidth = 200);

protected:
    // The columns follow the grid's width, so the verdict stays in view.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<int32_t> m_widths; // the columns' widths before fitting
};
