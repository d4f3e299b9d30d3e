// A joint page's check list in the joint editor's width: a failing row reads
// whole where the grid opens (its value and limit above all, the engineer
// must see by how much it fails), and no item name is cut.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "GridCtrl.h"
#include "ResultGrid.h"
#include "ResultInfo.h"

namespace {

CResultInfo CheckRow(const char* item, const char* value, const char* limit, bool passed)
{
    CResultInfo r;
    r.m_strItem = item;
    r.m_strValue = value;
    r.m_strLimit = limit;
    r.m_bPassed = passed;
    r.m_strResult = passed ? "满足" : "不满足";
    return r;
}

} // namespace

class CheckListFit : public ::testing::TestWithParam<double> {};

TEST_P(CheckListFit, FailingRowsAndItemNamesShowWholeInAJointPageGrid)
{
    QFont font("WenQuanYi Micro Hei");
    font.setPointSizeF(GetParam());
    QApplication::setFont(font);
    QWidget page;
    page.resize(1100, 600);
    CGridCtrl grid(&page);
    // As the joint pages make theirs: four heads in 415 pixels of page.
    grid.setGeometry(10, 300, 405, 250);
    grid.SetListMode(true);
    grid.SetEditable(false);
    grid.SetRowCol(1, 0, 1, 4);
    const std::pair<const char*, int32_t> heads[] = {{"比较内容", 85}, {"数值", 40}, {"限值", 50}, {"结果", 25}};
    for (int32_t c = 0; c < 4; ++c) {
        grid.SetItemText(0, c, heads[c].first);
        grid.SetColumnWidth(c, heads[c].second);
    }
    page.show();
    ShowCheckList(grid, {CheckRow("节点域抗剪强度", "140.27", "最大限值125.00", false),
                         CheckRow("1号与3号受拉螺栓最大间距(mm)", "300", "最大限值192", false),
                         CheckRow("连接板净抵抗矩(cm^3)", "653.7", "梁净抵抗矩708.4", false),
                         CheckRow("HPB235与HRB335板配筋", "0.21", "最小限值0.20", true)});
    QApplication::processEvents();
    QStyleOptionViewItem opt;
    opt.initFrom(&grid);
    // A cell is drawn inside its right and bottom grid lines.
    const int line = grid.showGrid() ? 1 : 0;
    for (int32_t r = 1; r < grid.rowCount(); ++r)
        for (int32_t c = 0; c < grid.columnCount(); ++c) {
            const std::string text = grid.item(r, c)->text().toStdString();
            const QModelIndex at = grid.model()->index(r, c);
            const int has = grid.columnWidth(c) - line;
            EXPECT_LE(grid.columnViewportPosition(c) + grid.columnWidth(c), grid.viewport()->width()) << text;
            // The figures, limits and verdicts on one line.
            const QSize need = grid.itemDelegate()->sizeHint(opt, at);
            if (c > 0) {
                EXPECT_LE(need.width(), has) << text;
                EXPECT_LE(need.height(), grid.rowHeight(r) - line) << text;
                continue;
            }
            // An item name too long for the grid wraps into the lines it needs.
            QStyleOptionViewItem wrapped = opt;
            wrapped.features |= QStyleOptionViewItem::WrapText;
            wrapped.rect = QRect(0, 0, has, grid.rowHeight(r) - line);
            const QSize lines = grid.itemDelegate()->sizeHint(wrapped, at);
            EXPECT_LE(lines.width(), has) << text;
            EXPECT_LE(lines.height(), grid.rowHeight(r) - line) << text;
        }
    if (qEnvironmentVariableIsSet("QD_GRAB"))
        grid.grab().save(QString("%1/checklist_%2.png").arg(qEnvironmentVariable("QD_GRAB")).arg(GetParam()));
}

// The desktop's usual sizes: small, the common default and a large one.
INSTANTIATE_TEST_SUITE_P(, CheckListFit, ::testing::Values(9.0, 10.5, 12.0), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param * 10)) + "tenthsPt";
});
