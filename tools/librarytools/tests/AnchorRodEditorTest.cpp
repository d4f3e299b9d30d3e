// The anchor rod editor: the bolt dialog with rods, libraries by end type.
#include "AnchorRodEditor.h"
#include "BoltEditor.h"
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"

using namespace lttest;

namespace {

constexpr int32_t kRods = 51;

class AnchorRodEditor : public LibToolTest {
protected:
    CAnchorRodLibs& Rods() { return Library<CAnchorRodLibs>(kRods); }
};

} // namespace

TEST_F(AnchorRodEditor, RodsAreAddedOnceAndRefusedEditsChangeNothing)
{
    CLibEditor* page = Open(kRods);
    ASSERT_EQ(Rods().GetCurAnchorRods()->GetID(), 2);
    CAnchorRods& cur = *Rods().GetCurAnchorRods();
    const unsigned before = cur.GetDBoltNum();
    WhenShown([](QWidget* w) {
        Type(w, CDlgBolt::IDC_D, "75");
        Click(w, CDlgBolt::IDC_OK);
        Click(w, CDlgBolt::IDC_OK);
        Click(w, CDlgBolt::IDC_CANCEL);
    });
    Menu(page, CAnchorRodDlg::IDC_ROD_MENU, CAnchorRodDlg::ID_ADD);
    EXPECT_EQ(cur.GetDBoltNum(), before + 1);
    EXPECT_TRUE(m_Said.Said("螺栓库中已经存在一个完全一样的螺栓，添加失败！")) << m_Said.Joined();
    // An edit into the values of another rod.
    CGridCtrl* grid = GridOf(page, CAnchorRodDlg::IDC_RODS);
    SelectRows(grid, {1});
    const std::string other = Cell(grid, 2, 3);
    const auto bytes = Bytes(Rods());
    m_Said.Clear();
    WhenShown([other, grid](QWidget* w) {
        Type(w, CDlgBolt::IDC_D, other.c_str());
        Choose(w, CDlgBolt::IDC_GRADE, Cell(grid, 2, 2) == "Q235" ? 0 : 1);
        Click(w, CDlgBolt::IDC_OK);
        Click(w, CDlgBolt::IDC_CANCEL);
    });
    Menu(page, CAnchorRodDlg::IDC_ROD_MENU, CAnchorRodDlg::ID_EDIT);
    EXPECT_EQ(m_Said.Joined(), CString("同样属性的锚栓已经存在于锚栓库，请修改锚栓属性！"));
    EXPECT_EQ(Bytes(Rods()), bytes);
}

TEST_F(AnchorRodEditor, BasicLibrariesStayAndNewNamesFollowEndTypeAndNuts)
{
    CLibEditor* page = Open(kRods);
    SelectRows(GridOf(page, CAnchorRodDlg::IDC_LIBS), {3});
    Menu(page, CAnchorRodDlg::IDC_LIB_MENU, CAnchorRodDlg::ID_DELETE_LIB);
    EXPECT_EQ(m_Said.Joined(), CString("不能删除基本锚栓库！"));
    WhenShown([](QWidget* w) {
        Choose(w, CDlgAnchorRodLib::IDC_NUTS, 0);
        Choose(w, CDlgAnchorRodLib::IDC_END, 3);
        EXPECT_EQ(Text(w, CDlgAnchorRodLib::IDC_NAME), "单螺母螺母锚栓库_1");
        Click(w, CDlgAnchorRodLib::IDC_OK);
    });
    Menu(page, CAnchorRodDlg::IDC_LIB_MENU, CAnchorRodDlg::ID_ADD_LIB);
    ASSERT_EQ(Rods().GetAnchorRodsNum(), 6u);
    EXPECT_EQ(Rods().GetCurAnchorRods()->GetLibName(), CString("单螺母螺母锚栓库_1"));
    EXPECT_GT(Rods().GetCurAnchorRods()->GetDBoltNum(), 0u);
}
