// The column bracket's basic page at the desktop's usual font sizes, in the
// editor's own window: its fields stand under their three groups' titles
// and the force table below them still shows its heading and the load V.
// Where the fields need more height than the page has they scroll, each
// within reach, rather than pushing the force table out of the page.
#include <QApplication>
#include <QScrollArea>

#include "BracketWallPages.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"

namespace {

class BracketPageAtFontSizes : public EditorTest, public ::testing::WithParamInterface<double> {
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

TEST_P(BracketPageAtFontSizes, FieldsWithinReachAndForceTableInView)
{
    auto* page = OpenPage<CPgNiutui>(147);
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("QD_GRAB"))
        m_View->grab().save(QString("%1/bracket_%2.png").arg(qEnvironmentVariable("QD_GRAB")).arg(GetParam()));
    CGridCtrl& grid = *page->Grid();
    ASSERT_TRUE(grid.isVisibleTo(page));
    ASSERT_GE(grid.rowCount(), 2);
    // The heading and the load's row, whole.
    EXPECT_GE(grid.viewport()->height(), grid.rowHeight(0) + grid.rowHeight(1));
    EXPECT_EQ(grid.item(1, 0) ? grid.item(1, 0)->text().toStdString() : "", "加劲肋集中力 V(kN)");

    const QScrollArea* area = page->findChild<QScrollArea*>();
    if (area) {
        EXPECT_LE(area->geometry().bottom(), grid.geometry().top());
    }
    for (const SField& f : page->Fields()) {
        QWidget* w = GetDlgItem(page, f.ctrl.id);
        if (!w || !w->isVisibleTo(page))
            continue;
        SCOPED_TRACE(f.ctrl.id);
        if (area && area->widget()->isAncestorOf(w)) {
            // Scrolled into view, whole.
            EXPECT_TRUE(area->widget()->rect().contains(w->geometry()));
            continue;
        }
        const QRect at(w->mapTo(page, QPoint(0, 0)), w->size());
        EXPECT_LE(at.bottom(), grid.geometry().top());
    }
}

INSTANTIATE_TEST_SUITE_P(, BracketPageAtFontSizes, ::testing::Values(9.0, 10.5, 12.0), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param * 10)) + "tenthsPt";
});
