// Sections picked from the national libraries in the single-section
// dialogs: the published properties of rolled H-sections (GB/T 11263-2010),
// what each section type offers, the connections the dialogs hold, and what
// the engineer is told when a database or the table module is missing.
#include "SecToolTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

#include "GridCtrl.h"
#include "SecData.h"

using namespace sectools;

namespace {

constexpr int32_t kSource = 14005, kLibrary = 14006, kTable = 14007, kMachine = 14009, kGrid = 14104;

std::vector<std::string> Items(QComboBox* combo)
{
    std::vector<std::string> items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

// The grid row showing the designation; -1 when none.
int RowOf(CGridCtrl* grid, const char* designation)
{
    for (int r = 1; grid && r < grid->GetRowCount(); ++r)
        if (grid->GetItemText(r, 0) == CString(designation))
            return r;
    return -1;
}

// A typed-in section of the type, opened in mode 3 and switched to the
// library, whose first table is then shown.
std::unique_ptr<SOpened> OpenInLibrary(int32_t type)
{
    CPtr<CSecBase> sec = NewSec(type);
    sec->SetDefine();
    auto o = Open(type, 3, sec.get());
    o->Choose(kSource, 1);
    return o;
}

double Rel(double actual, double expected)
{
    return std::fabs(actual - expected) / std::fabs(expected);
}

} // namespace

TEST_F(SecToolTest, RolledHSectionsCarryTheirPublishedPropertiesAndTypedInCopiesComputeThem)
{
    struct SCase {
        int table;
        const char* designation;
        int32_t record;
        double H, B, Tw, Tf, Rw;
        double A, Ix; // mm², mm⁴ as published
    } cases[] = {
        {0, "HW200x200", 5, 200, 200, 8, 12, 13, 6353, 4.72e7},
        {2, "HN400x200", 15, 400, 200, 8, 13, 13, 8337, 2.35e8},
    };
    auto o = OpenInLibrary(0);
    EXPECT_EQ(Items(o->Combo(kLibrary)), (std::vector<std::string>{"中国", "美国", "英国", "日本"}));
    EXPECT_EQ(Items(o->Combo(kTable)),
              (std::vector<std::string>{"热轧宽翼缘H型钢", "热轧中翼缘H型钢", "热轧窄翼缘H型钢", "热轧薄壁H型钢",
                                        "热轧普通工字钢", "热轧轻型工字钢", "大通高频焊接H型钢"}));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.designation);
        o->Choose(kSource, 1);
        o->Choose(kTable, c.table);
        const int row = RowOf(o->Grid(kGrid), c.designation);
        ASSERT_GT(row, 0);
        o->ClickRow(kGrid, row);
        CSecBase& sec = *o->Sec();
        int library = -1;
        CString table;
        long record = 0;
        sec.GetLibParam(library, table, record);
        EXPECT_EQ(library, 0);
        EXPECT_EQ(table, CString("[") + o->Combo(kTable)->currentText().toStdString() + "]");
        EXPECT_EQ(record, c.record);
        EXPECT_EQ(sec.GetMachineType(), 1);
        // The table's values, not the outline's.
        EXPECT_LT(Rel(sec.Get(SEC_A).toD(), c.A), 1e-6);
        EXPECT_LT(Rel(sec.Get(SEC_IX).toD(), c.Ix), 1e-6);
        EXPECT_DOUBLE_EQ(sec.Get(SEC_H).toD(), c.H);
        EXPECT_DOUBLE_EQ(sec.Get(SEC_B1).toD(), c.B);
        EXPECT_DOUBLE_EQ(sec.Get(SEC_TW).toD(), c.Tw);
        EXPECT_DOUBLE_EQ(sec.Get(SEC_TF1).toD(), c.Tf);
        EXPECT_DOUBLE_EQ(sec.Get(SEC_RW).toD(), c.Rw);
        EXPECT_DOUBLE_EQ(sec.Get(SEC_b1).toD(), c.B / 2);

        // Typed in from the record's dimensions: two flanges, the web and
        // the four root fillets.
        o->Choose(kSource, 0);
        CSecBase& typed = *o->Sec();
        EXPECT_TRUE(typed.GetIsDefine());
        const double A = 2 * c.B * c.Tf + (c.H - 2 * c.Tf) * c.Tw + (4 - M_PI) * c.Rw * c.Rw;
        EXPECT_NEAR(typed.Get(SEC_A).toD(), A, 0.05);
        EXPECT_LT(Rel(typed.Get(SEC_A).toD(), c.A), 5e-3);
        EXPECT_LT(Rel(typed.Get(SEC_IX).toD(), c.Ix), 5e-3);
    }
}

TEST_F(SecToolTest, ALibrarySectionOpensOnItsRecordWithTheEditsHidden)
{
    CPtr<CSecBase> picked;
    {
        auto o = OpenInLibrary(0);
        o->Choose(kTable, 2);
        o->ClickRow(kGrid, RowOf(o->Grid(kGrid), "HN400x200"));
        ASSERT_TRUE(o->Ok());
        picked = CPtr<CSecBase>(static_cast<CSecBase*>(o->Sec()->Clone()));
    }
    auto o = Open(0, 3, picked.get());
    EXPECT_EQ(o->Combo(kSource)->currentIndex(), 1);
    EXPECT_EQ(o->Combo(kLibrary)->currentText().toStdString(), "中国");
    EXPECT_EQ(o->Combo(kTable)->currentText().toStdString(), "热轧窄翼缘H型钢");
    std::vector<int32_t> rows;
    o->Grid(kGrid)->GetSel(rows);
    EXPECT_EQ(rows, (std::vector<int32_t>{RowOf(o->Grid(kGrid), "HN400x200")}));
    EXPECT_TRUE(o->Grid(kGrid)->isVisible());
    for (int32_t hidden : {14003, 14004, kMachine, 14002})
        EXPECT_FALSE(o->Ctl(hidden)->isVisible()) << hidden;
    // Typing a dimension after "自定义" drops the reference.
    o->Choose(kSource, 0);
    EXPECT_TRUE(o->Ctl(14003)->isVisible());
    EXPECT_EQ(o->Text(14003), "400");
    o->Type(14003, "410");
    EXPECT_TRUE(o->Sec()->GetIsDefine());
    EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_H).toD(), 410.0);
}

TEST_F(SecToolTest, EachSectionTypeOffersItsOwnLibrariesAndTables)
{
    struct SCase {
        int32_t type;
        std::vector<std::string> libraries;
    } cases[] = {
        {0, {"中国", "美国", "英国", "日本"}},
        {1, {"中国", "美国", "英国", "日本"}},
        {2, {"中国", "美国", "英国", "日本"}},
        {3, {"中国", "美国", "英国", "日本"}},
        {4, {"中国", "美国", "日本"}},
        {5, {"中国", "美国", "日本"}},
        {6, {"中国"}},
        {7, {"中国"}},
        {8, {"中国"}},
    };
    for (const SCase& c : cases) {
        auto o = OpenInLibrary(c.type);
        EXPECT_EQ(Items(o->Combo(kLibrary)), c.libraries) << c.type;
        EXPECT_GT(o->Grid(kGrid)->GetRowCount(), 1) << c.type;
        if (c.type == 1) {
            o->Choose(kLibrary, 3);
            EXPECT_EQ(Items(o->Combo(kTable)),
                      (std::vector<std::string>{"等边角钢J", "不等边角钢J", "不等边不等厚角钢J"}));
        }
        if (c.type == 2) {
            // The first table of the first library is the one shown.
            EXPECT_EQ(o->Combo(kTable)->currentText().toStdString(), "冷弯卷边C型钢");
        }
    }
    // Polygons and U-sections are typed in only.
    for (int32_t type : {9, 11}) {
        auto o = Open(type, 3);
        EXPECT_EQ(Items(o->Combo(kSource)), (std::vector<std::string>{"自定义"})) << type;
    }
}

TEST_F(SecToolTest, EachSectionTypeHoldsOneConnectionPerLibraryUntilThePluginGoes)
{
    const fs::path china = ToolFile("Sec/DB/China.db");
    {
        auto i = OpenInLibrary(0);
        EXPECT_EQ(OpenDescriptors(china), 1);
        i->Choose(kTable, 3);
        i->Choose(kLibrary, 0);
        EXPECT_EQ(OpenDescriptors(china), 1);
        auto angle = OpenInLibrary(1);
        EXPECT_EQ(OpenDescriptors(china), 2);
        // A second dialog of the same type shares the type's connection.
        auto again = OpenInLibrary(1);
        EXPECT_EQ(OpenDescriptors(china), 2);
    }
    // The last section tool went: every connection is closed, every record
    // set destroyed and the table module released (checked at the end).
    EXPECT_EQ(OpenDescriptors(china), 0);
    EXPECT_FALSE(IsModuleLoaded(ToolFile("ProfileTools.so")));
    EXPECT_FALSE(IsModuleLoaded(ToolFile("Sec/ProfileTables.so")));
}

TEST_F(SecToolTest, AMissingDatabaseOrTableModuleIsReportedAndTriedAgainOnTheNextChoice)
{
    struct SCase {
        const char* file;
        const char* named;
    } cases[] = {{"Sec/DB/China.db", "China.db"}, {"Sec/ProfileTables.so", "ProfileTables.so"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = ToolFile(c.file), aside = file.string() + ".aside";
        fs::rename(file, aside);
        auto o = OpenInLibrary(0);
        ASSERT_EQ(messages->Texts().size(), 1u) << messages->Joined().str();
        EXPECT_TRUE(messages->Said(c.named)) << messages->Joined().str();
        EXPECT_EQ(o->Grid(kGrid)->GetRowCount(), 1);
        EXPECT_TRUE(o->Sec()->GetIsDefine());
        messages->Clear();

        fs::rename(aside, file);
        o->Choose(kTable, 1);
        EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().str();
        EXPECT_GT(o->Grid(kGrid)->GetRowCount(), 1);
        EXPECT_FALSE(o->Sec()->GetIsDefine());
    }
}

// With a library section the selectors stay at the top of the dialog, where
// the engineer (and Shift+Tab from the record grid) reaches them, never behind
// the record grid.
TEST_F(SecToolTest, ALibrarySectionsSelectorsStayInViewAboveTheRecordGrid)
{
    constexpr int32_t kMaterial = 14008;
    auto o = OpenInLibrary(0);
    o->dlg->resize(900, 650);
    QApplication::processEvents();
    CGridCtrl* grid = o->Grid(kGrid);
    ASSERT_TRUE(grid->isVisible());
    QWidget* dlg = grid->parentWidget();
    const QRect gridBox = grid->geometry();
    for (int32_t id : {kSource, kLibrary, kTable, kMaterial}) {
        QWidget* w = o->Ctl(id);
        ASSERT_TRUE(w->isVisible()) << id;
        const QRect box(w->mapTo(dlg, QPoint(0, 0)), w->size());
        EXPECT_FALSE(box.intersects(gridBox)) << id << " lies under the grid";
        EXPECT_LE(box.bottom(), gridBox.top()) << id;
    }
}

// The arrow keys in the record grid choose the record, as a click does; a
// letter in a dimension box is not dropped silently.
TEST_F(SecToolTest, ArrowKeysChooseARecordAndLettersInADimensionAreRefusedAloud)
{
    auto o = OpenInLibrary(0);
    o->Choose(kTable, 2);
    CGridCtrl* grid = o->Grid(kGrid);
    const int row = RowOf(grid, "HN400x200");
    ASSERT_GT(row, 0);
    ASSERT_LT(row + 1, grid->GetRowCount());
    // The row below, as a click chooses it.
    o->ClickRow(kGrid, row + 1);
    const CString below = o->Sec()->GetDesc();
    o->ClickRow(kGrid, row);
    grid->setCurrentCell(row, 0); // where a click leaves the cursor
    ASSERT_NE(o->Sec()->GetDesc(), below);
    o->dlg->activateWindow();
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid->hasFocus());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    std::vector<int32_t> rows;
    grid->GetSel(rows);
    EXPECT_EQ(rows, std::vector<int32_t>{row + 1});
    EXPECT_EQ(o->Sec()->GetDesc(), below);

    o->Choose(kSource, 0);
    QLineEdit* h = o->Edit(14003);
    h->setFocus();
    h->setText("abc");
    messages->Clear();
    Q_EMIT h->editingFinished();
    EXPECT_EQ(messages->Joined(), CString("请输入数值！"));
}
