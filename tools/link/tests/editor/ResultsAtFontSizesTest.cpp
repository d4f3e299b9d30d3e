// The end-plate joint's results page at the desktop's usual font sizes, in
// the editor's own window: a failing row's value, limit and verdict read
// whole and in view (the panel zone's "最大限值…" limit above all), the item
// names wrapping into taller rows where the page has no room for them.
#include <QApplication>
#include <QStyleOptionViewItem>

#include "BeamColumnPages.h"
#include "EditorTestSupport.h"
#include "EndPlateOracle.h"
#include "GridCtrl.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_V.h"

namespace {

class EndPlateResultsAtFontSizes : public EditorTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        QFont font("WenQuanYi Micro Hei");
        font.setPointSizeF(GetParam());
        QApplication::setFont(font);
        EditorTest::SetUp();
    }
    void TearDown() override
    {
        EditorTest::TearDown();
        QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    }
};

} // namespace

TEST_P(EndPlateResultsAtFontSizes, FailingPanelZoneRowReadsWhole)
{
    m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(67)));
    auto& joint = static_cast<CLink_BC_HH_SR_V&>(*m_Item->GetJoint());
    joint.Force(LF_V) = 100e3;
    MakeOracle(joint, 22.0);
    auto* page = OpenEditor<CPg_BC_HH_TEJ_EP>(true);
    ASSERT_NE(page, nullptr);
    // A moment the panel zone cannot take.
    page->Grid()->CommitEdit(3, 1, "400");
    {
        CMessageCollector sink({IDYES});
        page->SendMessage(WM_COMMAND, CPgLink::IDC_CHECK, 0);
    }
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgResult>(*m_Sheet)));
    QApplication::processEvents();
    CGridCtrl& grid = *PageOf<CPgResult>(*m_Sheet)->Grid();
    ASSERT_TRUE(grid.isVisible());
    if (qEnvironmentVariableIsSet("QD_GRAB"))
        m_View->grab().save(QString("%1/endplate_results_%2.png").arg(qEnvironmentVariable("QD_GRAB")).arg(GetParam()));

    QStyleOptionViewItem opt;
    opt.initFrom(&grid);
    // A cell is drawn inside its right and bottom grid lines.
    const int line = grid.showGrid() ? 1 : 0;
    bool panelZoneFails = false;
    for (int32_t r = 1; r < grid.GetRowCount(); ++r) {
        if (grid.GetItemText(r, 3) != CString("不满足"))
            continue;
        panelZoneFails = panelZoneFails || grid.GetItemText(r, 0).Find("节点域") >= 0;
        for (int32_t c = 0; c < grid.GetColumnCount(); ++c) {
            const std::string text = grid.GetItemText(r, c).str();
            const QModelIndex at = grid.model()->index(r, c);
            QStyleOptionViewItem cell = opt;
            if (c == 0) { // the item name may wrap
                cell.features |= QStyleOptionViewItem::WrapText;
                cell.rect = QRect(0, 0, grid.columnWidth(c) - line, grid.rowHeight(r) - line);
            }
            const QSize need = grid.itemDelegate()->sizeHint(cell, at);
            EXPECT_LE(need.width(), grid.columnWidth(c) - line) << text;
            EXPECT_LE(need.height(), grid.rowHeight(r) - line) << text;
            EXPECT_LE(grid.columnViewportPosition(c) + grid.columnWidth(c), grid.viewport()->width()) << text;
        }
    }
    EXPECT_TRUE(panelZoneFails);
}

INSTANTIATE_TEST_SUITE_P(, EndPlateResultsAtFontSizes, ::testing::Values(9.0, 10.5, 12.0), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param * 10)) + "tenthsPt";
});
