// The basic pages of the exposed column bases (tools 122, 125): the column
// length and its limits, the force rows, the concrete; and the inputs the
// anchor pages take of the sheet's joint, read from the project's joint.
#include <QComboBox>
#include <QLineEdit>

#include "BasePages.h"
#include "ElementInputs.h"
#include "SheetRows.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "LinkColumn.h"
#include "LinkSecI.h"
#include "Mats.h"
#include "SecData.h"
#include "WndData.h"

TEST_F(EditorTest, PinnedBaseColumnLengthAndShearRows)
{
    std::unique_ptr<CLinkTool> item = Open(125);
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_Base_JN>(sheet);
    ASSERT_NE(page, nullptr);
    CGridCtrl& grid = *page->Grid();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(3, 0), CString("Y向剪力 Vy(kN)"));
    grid.CommitEdit(2, 1, "12.5");
    EXPECT_DOUBLE_EQ(page->m_forces[1].toD(), 12500.0);
    struct SCase {
        const char* typed;
        const char* message;
    } cases[] = {{"0", "柱子长度不得小于或等于零！"}, {"30000.5", "柱子长度不得大于30m！"},
                 {"abc", "请输入数值！"},             {"0.01", "柱子长度不得小于或等于零！"},
                 {"30000", nullptr},                  {"6000", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectLeave(sheet, page, {{CPg_Base_JN::IDC_COLUMN_LENGTH, c.typed}}, c.message);
    }
    auto& joint = static_cast<CLinkColumn&>(*sheet.Joint());
    EXPECT_DOUBLE_EQ(joint.GetColumn()->Line().GetEdPt().y.toD(), 6000.0);
    EXPECT_DOUBLE_EQ(joint.Force(1).toD(), 12500.0);
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(CWndData(page).GetEdit(CPg_Base_JN::IDC_COLUMN_LENGTH)->text(), QString("6000"));
}

TEST_F(EditorTest, BaseConcreteIsTheJointsAndTakesAnotherGrade)
{
    std::unique_ptr<CLinkTool> item = Open(122);
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_Base_RN>(sheet);
    ASSERT_NE(page, nullptr);
    auto& joint = static_cast<CLinkColumn&>(*sheet.Joint());
    QComboBox* combo = CWndData(page).GetComboBox(CPgBaseInfo::IDC_CONCRETE);
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(combo->count(), 2);
    EXPECT_EQ(combo->itemText(combo->count() - 1), QString::fromUtf8("其它..."));
    EXPECT_EQ(combo->currentText(), ToQString(joint.GetConcrete()->GetName()));
    const int other = combo->currentIndex() == 0 ? 1 : 0;
    combo->setCurrentIndex(other);
    emit combo->activated(other);
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(ToQString(joint.GetConcrete()->GetName()), combo->itemText(other));
    // "其它..." without the material table keeps the grade.
    ASSERT_TRUE(sheet.SetActivePage(0));
    combo->setCurrentIndex(combo->count() - 1);
    emit combo->activated(combo->count() - 1);
    EXPECT_EQ(combo->currentIndex(), other);
}

TEST_F(EditorTest, AnchorInputsFollowTheProjectJoint)
{
    struct SCase {
        int32_t id;
    } cases[] = {{122}, {125}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(c.id)));
        auto& project = static_cast<CLinkColumn&>(*item->GetJoint());
        project.SetUplift(20000.0, 40000.0, 10000.0);
        CPtr<CSecBase> column = ISection(500, 250, 14, 14, 10);
        column->Set(SEC_B, 250.0); // the flange width as the section editor keeps it
        project.GetColumn()->SetSec(column, nullptr);
        std::unique_ptr<CShBase> sheet(CreateToolSheet(nullptr, c.id));
        ASSERT_TRUE(sheet);
        auto& joint = static_cast<CLinkColumn&>(*sheet->Joint());
        // Bound to the sheet's default joint, before the project's comes in.
        const SAnchorInputs in = AnchorInputsOf(joint);
        joint.SetUplift(10000.0, 20000.0, 5000.0);
        EXPECT_NEAR(in.upliftTotal(), 25.0, 1e-9);
        sheet->GetLink()->CopyFrom(project);
        EXPECT_NEAR(in.upliftTotal(), 50.0, 1e-9);
        EXPECT_DOUBLE_EQ(in.flangeWidth(), 250.0);
        EXPECT_DOUBLE_EQ(in.webThickness(), 10.0);
        EXPECT_DOUBLE_EQ(in.clearWebDepth(), 500.0 - 14.0 - 14.0);
        in.wind.set(30000.0);
        EXPECT_DOUBLE_EQ(joint.UpliftWind().toD(), 30000.0);
        EXPECT_DOUBLE_EQ(in.dead.get(), 20000.0);
    }
}
