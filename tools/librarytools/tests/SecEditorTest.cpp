// The section editor: filters, columns by kind, and the pick of the
// highlighted section.
#include <QComboBox>

#include "GridCtrl.h"
#include "LibToolsTestSupport.h"
#include "SecBase.h"
#include "SecEditor.h"

using namespace lttest;

namespace {

constexpr int32_t kSecs = 53;

class SecEditor : public LibToolTest {
protected:
    CSecs& Secs() { return Library<CSecs>(kSecs); }
    int64_t AddSec(int32_t type)
    {
        CPtr<CSecBase> sec(CSecBase::CreateSec(type));
        return Secs().AddSec(sec)->GetID();
    }
};

} // namespace

TEST_F(SecEditor, EmptyLibraryRefusesTheUse)
{
    CLibEditor* page = Open(kSecs, 3);
    EXPECT_EQ(GridOf(page, CSecLibDlg::IDC_GRID)->GetRowCount(), 1);
    Click(page, 19102);
    EXPECT_EQ(m_Said.Joined(), CString("请在列表中选择截面！"));
    Menu(page, CSecLibDlg::IDC_MENU, CSecLibDlg::ID_EDIT);
    Menu(page, CSecLibDlg::IDC_MENU, CSecLibDlg::ID_DELETE);
    EXPECT_EQ(m_Said.Joined(), CString("请在列表中选择截面！\n请选择要编辑的截面！\n请选择要删除的项目！"));
}

TEST_F(SecEditor, UseTakesTheHighlightedRowNotAStaleCurrentSection)
{
    const int64_t h = AddSec(0);
    const int64_t round = AddSec(7);
    Secs().SetCurSec(h);
    CLibEditor* page = Open(kSecs, 3);
    // A rebuild selects the other row by itself; the library's current
    // section is still the H section.
    page->SelectRowByData(0, round);
    ASSERT_EQ(Secs().GetCurSec()->GetID(), h);
    Click(page, 19102);
    ASSERT_TRUE(Secs().GetCurSec());
    EXPECT_EQ(Secs().GetCurSec()->GetID(), round);
}

TEST_F(SecEditor, ColumnsAndFiltersFollowTheKind)
{
    AddSec(0);
    AddSec(14);
    CLibEditor* page = Open(kSecs);
    CGridCtrl* grid = GridOf(page, CSecLibDlg::IDC_GRID);
    EXPECT_EQ(grid->GetColumnCount(), 4);
    EXPECT_EQ(grid->GetRowCount(), 3);
    auto* kind = dynamic_cast<QComboBox*>(Ctl(page, CSecLibDlg::IDC_KIND));
    auto* source = dynamic_cast<QComboBox*>(Ctl(page, CSecLibDlg::IDC_SOURCE));
    Choose(page, CSecLibDlg::IDC_KIND, kind->findText("基本截面"));
    EXPECT_EQ(grid->GetColumnCount(), 5);
    EXPECT_EQ(grid->GetRowCount(), 2);
    Choose(page, CSecLibDlg::IDC_KIND, kind->findText("组合截面"));
    EXPECT_EQ(grid->GetColumnCount(), 3);
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(source->count(), 1) << "only 全部 outside the single shapes";
}
