// The grid kit's helpers and the grid data: rows in a state, widths, list
// style, selection kept across a refill, and the grid data's rows and the
// write-back of edited cells.
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>

#include <functional>

#include "../../common/tests/CommaLocale.h"
#include "GridCtrl.h"
#include "GridData.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "ResultGrid.h"
#include "ResultInfo.h"

using namespace wt;

TEST(GridCtrl, NextRowWidthsAndSelectionOfAListGrid)
{
    CGridCtrl grid;
    grid.resize(400, 300);
    grid.SetListStyle();
    grid.SetRowCol(1, 0, 6, 3);
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_TRUE(grid.GetSingleRowSelection());
    EXPECT_EQ(grid.GetNextRow(-1, GVIS_SELECTED), -1);
    grid.SelectRow(3);
    EXPECT_EQ(grid.GetNextRow(-1, GVIS_SELECTED), 3);
    EXPECT_EQ(grid.GetNextRow(3, GVIS_SELECTED), -1);
    EXPECT_EQ(grid.GetNextRow(-1, GVIS_FIXED), -1); // no fixed column
    EXPECT_EQ(grid.GetItemState(0, 1) & GVIS_FIXED, GVIS_FIXED);
    grid.SetItemState(4, 2, GVIS_READONLY);
    EXPECT_EQ(grid.GetNextRow(-1, GVIS_READONLY), 4);

    std::vector<int32_t> sel;
    grid.GetSel(sel);
    EXPECT_EQ(sel, std::vector<int32_t>{3});
    grid.SelectRow(9); // outside: nothing
    grid.GetSel(sel);
    EXPECT_TRUE(sel.empty());
    grid.SetSel({2, 5, 17});
    grid.GetSel(sel);
    EXPECT_EQ(sel, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(grid.GetItemState(5, 0) & GVIS_SELECTED, GVIS_SELECTED);

    const int32_t widths[] = {30, -1, 70};
    grid.SetColumnWidth(1, 44);
    grid.SetColWidth(widths);
    EXPECT_EQ(grid.GetColumnWidth(0), 30);
    EXPECT_EQ(grid.GetColumnWidth(1), 44);
    EXPECT_EQ(grid.GetColumnWidth(2), 70);
}

// Scrolled down a long list, the heading stays at the grid's top, column
// for column, and goes when the list is back at its start.
TEST(GridCtrl, HeadingStaysInViewWhileTheRowsScroll)
{
    CGridCtrl grid;
    grid.resize(300, 150);
    grid.SetListStyle();
    grid.SetRowCol(1, 0, 40, 2);
    grid.SetItemText(0, 0, "验算项");
    grid.SetItemText(0, 1, "结果");
    for (int32_t r = 1; r < 40; ++r)
        grid.SetItemText(r, 0, CString::Formatted("row %d", r));
    grid.show();
    QApplication::processEvents();
    const auto headAtTop = [&grid](int32_t col) {
        const QPoint at = grid.viewport()->mapTo(&grid, QPoint(grid.columnViewportPosition(col) + 3, 3));
        for (auto* view : grid.findChildren<QTableView*>())
            if (view->isVisible() && view->geometry().contains(at))
                return view->indexAt(view->viewport()->mapFrom(&grid, at));
        return grid.indexAt(grid.viewport()->mapFrom(&grid, at));
    };
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(grid.rowAt(0), 0) << "scrolled";
    for (int32_t col : {0, 1}) {
        EXPECT_EQ(headAtTop(col).row(), 0) << col;
        EXPECT_EQ(headAtTop(col).column(), col);
    }
    grid.verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(headAtTop(1).row(), 0);
    for (auto* view : grid.findChildren<QTableView*>())
        EXPECT_FALSE(view->isVisible());
}

TEST(GridCtrl, ResultGridShowsEveryCheckAndKeepsTheSelection)
{
    CResultInfos results;
    CResultInfo ok;
    ok.m_strItem = "强度";
    ok.m_strLoadCase = "1.2恒+1.4活";
    ok.m_dValue = 180.5;
    ok.m_dLimit = 215;
    results.Add(ok);
    CResultInfo bad = ok;
    bad.m_strItem = "挠度";
    bad.m_bPassed = false;
    results.Add(bad);
    CResultGrid grid;
    grid.FillResults(results);
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(0, 4), CString("是否通过"));
    EXPECT_EQ(grid.GetItemText(1, 2), CString("180.5"));
    EXPECT_EQ(grid.GetItemText(1, 4), CString("通过"));
    EXPECT_EQ(grid.GetItemText(2, 4), CString("未通过"));
    EXPECT_EQ(grid.item(2, 4)->foreground().color(), QColor(255, 0, 0));
    grid.SelectRow(2);
    grid.FillResults(results);
    std::vector<int32_t> sel;
    grid.GetSel(sel);
    EXPECT_EQ(sel, std::vector<int32_t>{2});
}

// The verdict column stays in view: columns wider than the grid shrink to it,
// and follow the grid when it is resized later.
TEST(GridCtrl, ResultGridColumnsFitTheGridsWidthBothWays)
{
    CResultInfos results;
    CResultInfo r;
    r.m_strItem = "强度";
    results.Add(r);
    CResultGrid grid;
    grid.show();
    for (int32_t width : {430, 900, 300}) {
        grid.resize(width, 200);
        grid.FillResults(results);
        int32_t total = 0;
        for (int32_t c = 0; c < grid.GetColumnCount(); ++c) {
            EXPECT_GT(grid.GetColumnWidth(c), 0) << width;
            total += grid.GetColumnWidth(c);
        }
        EXPECT_EQ(total, grid.viewport()->width()) << width;
    }
    grid.resize(1000, 200); // wider again after the fill
    QApplication::processEvents();
    EXPECT_GT(grid.viewport()->width(), 900);
    int32_t total = 0;
    for (int32_t c = 0; c < grid.GetColumnCount(); ++c)
        total += grid.GetColumnWidth(c);
    EXPECT_EQ(total, grid.viewport()->width());
}

// An item name or load case is never cut, whatever the grid's width: its
// column opens as wide as the text the cell draws (the style's text margin
// on both sides) and the figures give way; a grid too narrow for its texts
// scrolls sideways.
TEST(GridCtrl, ResultGridShowsItemNamesAndLoadCasesWhole)
{
    CResultInfos results;
    CResultInfo r;
    r.m_strItem = "10号螺栓距翼缘(mm)";
    r.m_strLoadCase = "1.2恒+1.4活+0.84风";
    r.m_dValue = 123456.789;
    r.m_dLimit = 0.000123;
    results.Add(r);
    CResultInfo other = r;
    other.m_strItem = "3号与4号受拉螺栓最大间距(mm)";
    results.Add(other);
    CResultGrid grid;
    grid.show();
    const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const QFontMetrics fm(grid.font());
    const int item = fm.horizontalAdvance(ToQString(other.m_strItem)) + margin;
    const int loadCase = fm.horizontalAdvance(ToQString(r.m_strLoadCase)) + margin;
    for (int32_t width : {900, 600, 250}) {
        grid.resize(width, 200);
        grid.FillResults(results, 60);
        QApplication::processEvents();
        EXPECT_GE(grid.GetColumnWidth(0), item) << width;
        EXPECT_GE(grid.GetColumnWidth(1), loadCase) << width;
        int32_t total = 0;
        for (int32_t c = 0; c < grid.GetColumnCount(); ++c)
            total += grid.GetColumnWidth(c);
        if (width >= 600) // room for all: nothing hidden to the right
            EXPECT_EQ(total, grid.viewport()->width()) << width;
        else
            EXPECT_GT(total, grid.viewport()->width()) << width;
    }
}

namespace {

struct SData {
    CString name = "GL-1";
    CReal length = 6.0;
    double load = 1.25;
    float factor = 1.4f;
    int32_t count = 3;
    bool braced = true;
    int32_t kind = 1;
    CGridData data;
    CGridCtrl grid;
    SData()
    {
        data.AddCategory("几何", "");
        data.AddItem("名称", &name);
        data.AddItem("跨度", &length);
        data.AddItem("荷载", &load);
        data.AddItem("系数", &factor, CGridDataItem::NORMAL, CGridDataItem::NOTAPPLY);
        data.AddItem("数量", &count);
        data.AddItem("支撑", &braced, CGridDataItem::HIGHLIGHT, CGridDataItem::NORMAL);
        data.AddItem("种类", "A;B;C", &kind);
        data.FillGridColumn(grid);
        data.FillGrid(grid);
    }
};

} // namespace

TEST(GridData, RowsShowTheBoundValues)
{
    SData d;
    ASSERT_EQ(d.grid.GetRowCount(), 9);
    EXPECT_EQ(d.grid.GetItemText(0, 1), CString("项目"));
    EXPECT_EQ(d.grid.GetItemText(0, 2), CString("数值"));
    EXPECT_EQ(d.grid.GetItemBkColour(0, 0), RGB(195, 195, 195));
    EXPECT_EQ(d.grid.GetItemBkColour(0, 1), RGB(236, 233, 216));
    const char* values[] = {"", "", "GL-1", "6", "1.25", "－－", "3", "是", "B"};
    for (int32_t r = 1; r < 9; ++r)
        EXPECT_EQ(d.grid.GetItemText(r, 2), CString(values[r])) << r;
    EXPECT_EQ(d.grid.GetItemBkColour(1, 2), RGB(195, 195, 195)); // empty category comment
    EXPECT_EQ(d.grid.GetItemBkColour(2, 1), RGB(220, 220, 250));
    EXPECT_EQ(d.grid.GetItemBkColour(7, 1), RGB(220, 250, 220));
    auto* combo = dynamic_cast<QComboBox*>(d.grid.cellWidget(8, 2));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "B");

    d.braced = false;
    d.data.FillGrid(d.grid);
    EXPECT_EQ(d.grid.GetItemText(7, 2), CString("否"));

    // Growing the list keeps what was set on earlier items.
    d.data.SetData1(1, 42);
    for (int i = 0; i < 50; ++i)
        d.data.AddCategory("x", "y");
    EXPECT_EQ(d.data.GetData1(1), 42u);
    CGridData copy(d.data);
    EXPECT_TRUE(copy == d.data);
    copy.SetstrItem(0, "别的");
    EXPECT_TRUE(copy != d.data);
}

TEST(GridData, EditedCellsAreWrittenBackAndNonNumbersRefused)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        std::unique_ptr<CCommaLocale> locale(comma ? new CCommaLocale : nullptr);
        SData d;
        // A number that does not read is said (its words: TypedNumber).
        CMessageCollector said;
        EXPECT_TRUE(d.grid.CommitEdit(3, 2, "7.5"));
        EXPECT_DOUBLE_EQ(d.length.toD(), 7.5);
        struct SBad {
            int32_t row;
            const char* text;
        } bad[] = {{3, "abc"},
                   {3, "7,5"},
                   {3, "12abc"},
                   {3, "nan"},
                   {4, "inf"},
                   {6, "2.5"},
                   {6, "99999999999"},
                   {7, "对"},
                   {5, "2"} /* not applicable */,
                   {1, "x"} /* category */};
        for (const SBad& b : bad) {
            SCOPED_TRACE(b.text);
            const CString before = d.grid.GetItemText(b.row, 2);
            EXPECT_FALSE(d.grid.CommitEdit(b.row, 2, b.text));
            EXPECT_EQ(d.grid.GetItemText(b.row, 2), before);
        }
        EXPECT_DOUBLE_EQ(d.length.toD(), 7.5);
        EXPECT_TRUE(d.grid.CommitEdit(2, 2, "GL-2"));
        EXPECT_EQ(d.name, CString("GL-2"));
        EXPECT_TRUE(d.grid.CommitEdit(4, 2, " 2.5e-1 "));
        EXPECT_DOUBLE_EQ(d.load, 0.25);
        EXPECT_TRUE(d.grid.CommitEdit(6, 2, "-12"));
        EXPECT_EQ(d.count, -12);
        EXPECT_EQ(d.grid.GetItemState(6, 2) & GVIS_MODIFIED, GVIS_MODIFIED);
        // The choice cell gives its index.
        auto* combo = dynamic_cast<QComboBox*>(d.grid.cellWidget(8, 2));
        ASSERT_TRUE(combo);
        emit combo->activated(2);
        EXPECT_EQ(d.kind, 2);
    }
}

TEST(GridData, GoneDataStopTakingEdits)
{
    CGridCtrl grid;
    CReal v = 1.0;
    {
        CGridData data;
        data.AddItem("值", &v);
        data.FillGridColumn(grid);
        data.FillGrid(grid);
        EXPECT_TRUE(grid.CommitEdit(1, 2, "2"));
    }
    EXPECT_TRUE(grid.CommitEdit(1, 2, "3"));
    EXPECT_DOUBLE_EQ(v.toD(), 2.0);
}

TEST(GridData, ClicksCallTheItemsHandlerOnTheWindow)
{
    struct CPage : CQdWnd {
        int clicks = 0, doubles = 0;
        void OnName() { ++clicks; }
        void OnAny() { ++doubles; }
    } page;
    CString name;
    CGridData data(&page);
    data.AddItem("名称", &name, CGridDataItem::NORMAL, CGridDataItem::EDIT, &GridCall<CPage, &CPage::OnName>);
    data.AddCategory("其他", "");
    data.SetFunDbClick(&GridCall<CPage, &CPage::OnAny>);
    data.ClickGrid(0);
    data.ClickGrid(1); // no handler
    data.DbClickGrid(0);
    data.DbClickGrid(1);
    EXPECT_EQ(page.clicks, 1);
    EXPECT_EQ(page.doubles, 2);
}

// Every tool's check grid is filled by one mechanism from its rows; each
// keeps its own heads and verdict words: the member tools "通过"/"未通过",
// the check lists (crane beam, footing, composite beam, joints) the rows'
// "满足"/"不满足", the bracings "是"/"否". A heading row carries its item
// alone; a failing verdict is red.
TEST(GridCtrl, EveryToolsCheckGridShowsItsRowsWithItsOwnWords)
{
    CResultInfo ok;
    ok.m_strItem = "强度";
    ok.m_strLoadCase = "1.2恒+1.4活";
    ok.m_dValue = 180.5;
    ok.m_dLimit = 215;
    ok.m_strValue = "0.84";
    ok.m_strLimit = "最大限值1.0";
    ok.m_strResult = "满足";
    CResultInfo bad = ok;
    bad.m_strItem = "挠度";
    bad.m_bPassed = false;
    bad.m_strResult = "不满足";
    CResultInfo heading;
    heading.m_strItem = "截面验算";
    heading.m_nKey2 = 2;
    CResultInfos results;
    for (const CResultInfo& r : {heading, ok, bad})
        results.Add(r);

    struct SCase {
        const char* tool;
        std::function<void(CResultGrid&)> fill;
        std::vector<std::vector<CString>> cells; // every row, head row first
        std::vector<bool> red;                   // each data row's verdict
    };
    const std::vector<SCase> cases = {
        {"member tool",
         [&](CResultGrid& g) {
             CResultInfos two;
             two.Add(ok);
             two.Add(bad);
             g.FillResults(two);
         },
         {{"验算项", "验算工况", "结果", "限值", "是否通过"},
          {"强度", "1.2恒+1.4活", "180.5", "215", "通过"},
          {"挠度", "1.2恒+1.4活", "180.5", "215", "未通过"}},
         {false, true}},
        {"check list",
         [&](CResultGrid& g) {
             g.SetRowCol(1, 0, 1, 4);
             for (int32_t c = 0; c < 4; ++c)
                 g.SetItemText(0, c, std::vector<const char*>{"验算内容", "数值", "限值", "结果"}[c]);
             ShowCheckList(g, results);
         },
         {{"验算内容", "数值", "限值", "结果"},
          {"截面验算", "", "", ""},
          {"强度", "0.84", "最大限值1.0", "满足"},
          {"挠度", "0.84", "最大限值1.0", "不满足"}},
         {false, false, true}},
        {"bracing",
         [&](CResultGrid& g) {
             SCheckGridStyle style{{{"编号", 60}, {"类型", 60}, {"长细比", 150}, {"通过", 60}}, "是", "否", 20, false};
             SCheckGridRow pass{{"1", "系杆", "150.0(220)"}, {}, true, false, false, {}};
             SCheckGridRow fail{{"2", "腹杆", "230.0(220)"}, {false, false, true}, false, false, false, {}};
             g.Fill(style, {pass, fail});
         },
         {{"编号", "类型", "长细比", "通过"}, {"1", "系杆", "150.0(220)", "是"}, {"2", "腹杆", "230.0(220)", "否"}},
         {false, true}},
    };
    for (const SCase& c : cases) {
        CResultGrid grid;
        c.fill(grid);
        ASSERT_EQ(grid.GetRowCount(), static_cast<int32_t>(c.cells.size())) << c.tool;
        ASSERT_EQ(grid.GetColumnCount(), static_cast<int32_t>(c.cells[0].size())) << c.tool;
        for (size_t r = 0; r < c.cells.size(); ++r)
            for (size_t col = 0; col < c.cells[r].size(); ++col)
                EXPECT_EQ(grid.GetItemText(static_cast<int32_t>(r), static_cast<int32_t>(col)), c.cells[r][col])
                    << c.tool << " row " << r << " column " << col;
        const int32_t verdict = grid.GetColumnCount() - 1;
        for (size_t r = 0; r < c.red.size(); ++r) {
            QTableWidgetItem* item = grid.item(static_cast<int32_t>(r) + 1, verdict);
            const bool red = item && item->foreground().color() == QColor(255, 0, 0);
            EXPECT_EQ(red, c.red[r]) << c.tool << " row " << r + 1;
        }
    }
    // The bracing's failing slenderness is red beside its verdict.
    CResultGrid brace;
    cases[2].fill(brace);
    EXPECT_EQ(brace.item(2, 2)->foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(brace.item(1, 2)->foreground().color(), QColor(255, 0, 0));
}
