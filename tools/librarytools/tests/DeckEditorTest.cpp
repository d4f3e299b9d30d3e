// The deck editor's height bands and its "全部", which lists every plate.
#include <QComboBox>

#include "DeckEditor.h"
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"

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
