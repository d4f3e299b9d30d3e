// The joint editor's pages at the desktop's usual font sizes, in the
// editor's own window: every field stands within reach (on the page, above
// the table under it, or scrolled into view in the fields' own area) and
// the table below the fields still shows its heading and its first row (the
// column bracket's: the load V). Where the fields need more height than the
// page has they scroll rather than push the table out of the page.
#include <QApplication>
#include <QScrollArea>

#include "BracketWallPages.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "SheetRows.h"

namespace {

class JointPagesAtFontSizes : public EditorTest, public ::testing::WithParamInterface<double> {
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

QRect OnPage(const QWidget* page, const QWidget* w)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// The page as shown: its fields within reach, its table's heading and first
// row in view below them.
void ExpectFieldsWithinReachAndTableInView(CPgLink& page)
{
    const CGridCtrl* grid = page.Grid() && page.Grid()->isVisibleTo(&page) ? page.Grid() : nullptr;
    const int gridTop = grid ? grid->geometry().top() : page.height();
    if (grid) {
        const int first = grid->rowCount() > 1 ? grid->rowHeight(1) : grid->rowHeight(0);
        EXPECT_GE(grid->viewport()->height(), grid->rowHeight(0) + first);
        EXPECT_LE(grid->geometry().bottom(), page.height());
    }
    const QScrollArea* area = page.findChild<QScrollArea*>();
    if (area && area->isVisibleTo(&page)) {
        EXPECT_LE(area->geometry().bottom(), gridTop);
    }
    for (const SField& f : page.Fields()) {
        const QWidget* w = GetDlgItem(&page, f.ctrl.id);
        if (!w || !w->isVisibleTo(&page))
            continue;
        SCOPED_TRACE(f.ctrl.id);
        if (area && area->widget()->isAncestorOf(w)) {
            // Scrolled into view, whole.
            EXPECT_TRUE(area->widget()->rect().contains(w->geometry()));
            continue;
        }
        const QRect at = OnPage(&page, w);
        EXPECT_TRUE(page.rect().contains(at));
        EXPECT_LE(at.bottom(), gridTop);
    }
}

} // namespace

TEST_P(JointPagesAtFontSizes, FieldsWithinReachAndForceTableInView)
{
    auto* page = OpenPage<CPgNiutui>(147);
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("QD_GRAB"))
        m_View->grab().save(QString("%1/bracket_%2.png").arg(qEnvironmentVariable("QD_GRAB")).arg(GetParam()));
    CGridCtrl& grid = *page->Grid();
    ASSERT_TRUE(grid.isVisibleTo(page));
    ASSERT_GE(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(1, 0) ? grid.item(1, 0)->text().toStdString() : "", "加劲肋集中力 V(kN)");
    ExpectFieldsWithinReachAndTableInView(*page);
}

// Every page of every joint tool's editor before the results, as the
// engineer opens it.
TEST_P(JointPagesAtFontSizes, EveryEditorPageKeepsItsFieldsAndTableInReach)
{
    CMessageCollector quiet; // a refused joint says why as its editor opens
    for (const SSheetRow& row : SheetRows()) {
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(row.toolId)));
        ASSERT_TRUE(m_Item) << row.key;
        m_Item->CreateUI(View());
        CShBase* sheet = m_Item->GetSheet();
        ASSERT_NE(sheet, nullptr) << row.key;
        for (int32_t i = 0; i < static_cast<int32_t>(row.tabs.size()) && i < sheet->GetPageCount(); ++i) {
            auto* page = dynamic_cast<CPgLink*>(sheet->GetPage(i));
            if (!page || !sheet->SetActivePage(i))
                continue;
            QApplication::processEvents();
            SCOPED_TRACE(std::string(row.key) + " page " + std::to_string(i));
            if (qEnvironmentVariableIsSet("QD_GRAB"))
                m_View->grab().save(QString("%1/joint_%2_%3_%4.png")
                                        .arg(qEnvironmentVariable("QD_GRAB"))
                                        .arg(row.toolId)
                                        .arg(i)
                                        .arg(GetParam()));
            ExpectFieldsWithinReachAndTableInView(*page);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, JointPagesAtFontSizes, ::testing::Values(9.0, 10.5, 12.0), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param * 10)) + "tenthsPt";
});
