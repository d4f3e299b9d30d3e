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

TEST(CheckListFit, FailingRowsAndItemNamesShowWholeInAJointPageGrid)
{
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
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
    for (int32_t r = 1; r < grid.rowCount(); ++r)
        for (int32_t c = 0; c < grid.columnCount(); ++c) {
            const QString text = grid.item(r, c)->text();
            const int need = grid.itemDelegate()->sizeHint(opt, grid.model()->index(r, c)).width();
            EXPECT_LE(need, grid.columnWidth(c)) << text.toStdString();
            EXPECT_LE(grid.columnViewportPosition(c) + need, grid.viewport()->width()) << text.toStdString();
            // A wrapped text takes the lines it needs.
            EXPECT_LE(grid.itemDelegate()->sizeHint(opt, grid.model()->index(r, c)).height(), grid.rowHeight(r))
                << text.toStdString();
        }
}
