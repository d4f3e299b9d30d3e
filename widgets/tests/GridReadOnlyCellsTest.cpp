// A grid the engineer types into with cells he cannot type into (a picked
// crane's name beside its factors): those cells show whole, as in a
// read-only grid, while the typed columns keep their widths.
#include "WidgetsTestSupport.h"

#include <QApplication>

#include "GridCtrl.h"

TEST(GridCtrl, AnEditedGridShowsItsReadOnlyCellsWhole)
{
    CGridCtrl grid;
    grid.SetListMode(true);
    grid.SetEditable(true);
    // As the crane beam's crane list: the row's name and crane picked from
    // the library, the factors typed.
    grid.SetRowCol(1, 0, 2, 5);
    const std::pair<const char*, int32_t> heads[] = {
        {"序号", 35}, {"吊车描述", 120}, {"动力系数μ", 60}, {"刹车系数β", 60}, {"摆动系数α", 60}};
    for (int32_t c = 0; c < 5; ++c) {
        grid.SetItemText(0, c, heads[c].first);
        grid.SetColumnWidth(c, heads[c].second);
    }
    const char* row[] = {"吊车一", "32/5t285_重级硬钩吊车", "1.050", "0.100", "0.000"};
    for (int32_t c = 0; c < 5; ++c) {
        grid.SetItemText(1, c, row[c]);
        if (c < 2)
            grid.SetItemState(1, c, grid.GetItemState(1, c) | GVIS_READONLY);
    }
    grid.show();
    QStyleOptionViewItem opt;
    opt.initFrom(&grid);
    const int line = grid.showGrid() ? 1 : 0;
    const auto needs = [&](int r, int c) {
        return grid.itemDelegate()->sizeHint(opt, grid.model()->index(r, c)).width() + line;
    };
    // Room for every text, and too little: the grid then scrolls sideways.
    for (int32_t width : {700, 300}) {
        grid.resize(width, 120);
        grid.ExpandColumnsToFit();
        QApplication::processEvents();
        for (int32_t c : {0, 1})
            EXPECT_GE(grid.GetColumnWidth(c), needs(1, c)) << width << " " << row[c];
    }
    // A typed number does not move the columns while it is typed.
    grid.resize(300, 120);
    grid.ExpandColumnsToFit();
    const int32_t factor = grid.GetColumnWidth(2);
    grid.SetItemText(1, 2, "1.0500000000000000000000001");
    grid.ExpandColumnsToFit();
    EXPECT_EQ(grid.GetColumnWidth(2), factor);
}
