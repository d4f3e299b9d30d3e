// The deck editor's height bands and its "全部", which lists every plate.
#include <QComboBox>

#include "DeckEditor.h"
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"
#include "WidgetsTestSupport.h"

using namespace lttest;

namespace {

class DeckEditor : public LibToolTest {};

} // namespace

TEST_F(DeckEditor, HeightBandsAndAllListEveryPlate)
{
    CSPlates& decks = Library<CSPlates>(47);
    const struct {
        const char* name;
        double h;
    } plates[] = {{"h30", 30}, {"h30.5", 30.5}, {"h0", 0}, {"hneg", -5}};
    for (const auto& p : plates) {
        CSPlate s;
        s.SetSPlateDesc(p.name);
        s.SetH(p.h);
        decks.AddSPlate(s);
    }
    CLibEditor* page = Open(47);
    CGridCtrl* grid = GridOf(page, CSPlateLibDlg::IDC_GRID);
    EXPECT_EQ(grid->GetRowCount() - 1, static_cast<int32_t>(decks.GetSPlateNum())) << "全部 lists all";
    EXPECT_GT(FindRow(grid, 1, "h0"), 0);
    EXPECT_GT(FindRow(grid, 1, "hneg"), 0);
    const struct {
        int32_t band;
        const char* in;
        const char* out;
    } cases[] = {{1, "h30", "h30.5"}, {2, "h30.5", "h30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        Choose(page, CSPlateLibDlg::IDC_HEIGHT, c.band);
        EXPECT_GT(FindRow(grid, 1, c.in), 0);
        EXPECT_EQ(FindRow(grid, 1, c.out), -1);
    }
}

TEST_F(DeckEditor, UseInModeThreeNeedsARow)
{
    CSPlates& decks = Library<CSPlates>(47);
    CLibEditor* page = Open(47, 3);
    page->SelectRow(0, -1);
    Click(page, 19102);
    EXPECT_EQ(m_Said.Joined(), CString("请选择要用的压型钢板！"));
    page->SelectRow(0, 2);
    const int64_t id = page->FirstSelectedId(0);
    Click(page, 19102);
    ASSERT_TRUE(decks.GetCurSPlate());
    EXPECT_EQ(decks.GetCurSPlate()->GetID(), id);
}

// The entry dialog groups its fields under the titles of their groups: the
// profile's sizes, its section properties with the weights, the steel.
TEST_F(DeckEditor, EntryDialogGroupsItsFieldsUnderTheirTitles)
{
    CDlgSPlate dlg(CEntryDialog::MODE_ADD, nullptr);
    WhenShown([](QWidget* w) {
        const struct {
            int32_t id;
            const char* group;
        } cases[] = {{CDlgSPlate::IDC_H, "基本参数"},     {CDlgSPlate::IDC_B2, "基本参数"},
                     {CDlgSPlate::IDC_I, "截面特性"},     {CDlgSPlate::IDC_WE, "截面特性"},
                     {CDlgSPlate::IDC_GROSS, "截面特性"}, {CDlgSPlate::IDC_NET, "截面特性"},
                     {CDlgSPlate::IDC_MAT, "钢材强度"},   {CDlgSPlate::IDC_FY, "钢材强度"}};
        for (const auto& c : cases)
            EXPECT_EQ(wt::GroupOf(w, c.id), c.group) << c.id;
        Click(w, CDlgSPlate::IDC_CANCEL);
    });
    dlg.DoModal();
}
