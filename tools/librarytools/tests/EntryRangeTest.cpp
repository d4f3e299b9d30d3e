// The entry dialogs of the library editors hold each value to the range the
// library's load holds it to: a value the load would refuse is refused at
// its own field, with its range in the message, and nothing is stored.
#include <QWidget>

#include "AnchorRodEditor.h"
#include "BoltEditor.h"
#include "CraneEditor.h"
#include "DeckEditor.h"
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"
#include "MatEditor.h"
#include "SBBanDialog.h"
#include "SBEditor.h"
#include "SoilEditor.h"
#include "StudEditor.h"

using namespace lttest;

namespace {

using EntryRange = LibToolTest;

std::vector<uint8_t> ItemBytes(IToolItem* item)
{
    CStream s = CStream::CreateMemory();
    item->Save(s);
    return s.GetBytes();
}

} // namespace

TEST_F(EntryRange, ValuesALoadWouldRefuseAreRefusedAtTheirField)
{
    const struct {
        const char* what;
        int32_t type;
        int32_t menu, command;
        int32_t field;
        const char* typed;
        int32_t ok, cancel;
        const char* message;
        int32_t list = 0; // a list set to its second entry first
    } cases[] = {
        {"steel modulus", 45, CMatDlg::IDC_STEEL_MENU, CMatDlg::ID_ADD_STEEL, CDlgMat::IDC_E, "-5", 14054, 14053,
         "弹性模量E应大于0且不大于1e+07！"},
        // Shown in kg/m3, stored in N/mm3: the range in the field's units.
        {"steel density", 45, CMatDlg::IDC_STEEL_MENU, CMatDlg::ID_ADD_STEEL, CDlgMat::IDC_DENSITY, "-7850", 14054,
         14053, "密度应不小于0且不大于100000！"},
        {"concrete strength", 45, CMatDlg::IDC_CONCRETE_MENU, CMatDlg::ID_ADD_CONCRETE, CDlgMat::IDC_FC, "0", 19014,
         19015, "抗压强度设计值fc应大于0且不大于10000！"},
        {"crane wheel load", 46, CCraneLibDlg::IDC_MENU, CCraneLibDlg::ID_ADD, CDlgCrane::IDC_PMIN, "-1",
         CDlgCrane::IDC_APPLY, IDCANCEL, "最小轮压应不小于0！"},
        {"deck thickness", 47, CSPlateLibDlg::IDC_MENU, CSPlateLibDlg::ID_ADD, CDlgSPlate::IDC_T, "0",
         CDlgSPlate::IDC_OK, CDlgSPlate::IDC_CANCEL, "厚度t应大于0！"},
        // A diameter is a whole number of millimetres.
        {"bolt diameter", 48, CBoltDlg::IDC_BOLT_MENU, CBoltDlg::ID_ADD, CDlgBolt::IDC_D, "0.5", CDlgBolt::IDC_OK,
         CDlgBolt::IDC_CANCEL, "直径d应大于0！"},
        {"anchor rod diameter", 51, CAnchorRodDlg::IDC_ROD_MENU, CAnchorRodDlg::ID_ADD, CDlgBolt::IDC_D, "0.5",
         CDlgBolt::IDC_OK, CDlgBolt::IDC_CANCEL, "直径d应大于0！"},
        {"stud library strength", 52, CPinNailDlg::IDC_LIB_MENU, CPinNailDlg::ID_EDIT_LIB, CDlgPinNailLib::IDC_F,
         "20000", CDlgPinNailLib::IDC_OK, IDCANCEL, "材料设计强度f应大于0且不大于10000！",
         CDlgPinNailLib::IDC_STANDARD},
        {"soil modulus", 54, CSoilDlg::IDC_LAYER_MENU, CSoilDlg::ID_ADD, CDlgSoil::IDC_ES, "-4", IDOK, IDCANCEL,
         "压缩模量Es应大于0且不大于1e+07！"},
        {"bar diameter", 49, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD, CDlgSBBan::IDC_D1, "0", CDlgSBBan::IDC_OK,
         CDlgSBBan::IDC_CANCEL, "直径d应大于0！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLibEditor* page = Open(c.type);
        ASSERT_NE(page, nullptr);
        const std::vector<uint8_t> before = ItemBytes(Item(c.type));
        m_Said.Clear();
        bool stayed = false, focused = false;
        WhenShown([&](QWidget* w) {
            if (c.list)
                Choose(w, c.list, 1);
            Type(w, c.field, c.typed);
            Click(w, c.ok);
            stayed = w->isVisible();
            focused = w->focusWidget() == Ctl(w, c.field);
            Click(w, c.cancel);
        });
        Menu(page, c.menu, c.command);
        EXPECT_EQ(m_Said.Joined(), CString(c.message));
        EXPECT_TRUE(stayed) << "a refused value keeps the dialog";
        EXPECT_TRUE(focused) << "at the value's field";
        EXPECT_EQ(ItemBytes(Item(c.type)), before) << "nothing stored";
    }
}

TEST_F(EntryRange, AFrictionCoefficientAboveOneIsRefusedInItsCell)
{
    CLibEditor* page = Open(48);
    ASSERT_NE(page, nullptr);
    const std::vector<uint8_t> before = ItemBytes(Item(48));
    CString refused, kept, shown, accepted;
    WhenShown([&](QWidget* lib) {
        WhenShown([&](QWidget* surface) {
            CGridCtrl* grid = GridOf(surface, CDlgSurface::IDC_GRID);
            ASSERT_NE(grid, nullptr);
            kept = grid->GetItemText(5, 1);
            grid->CommitEdit(5, 1, "1.5");
            refused = grid->GetItemText(5, 1);
            shown = m_Said.Joined();
            grid->CommitEdit(5, 1, "0.45");
            accepted = grid->GetItemText(5, 1);
            Click(surface, IDCANCEL);
        });
        Click(lib, CDlgBoltLib::IDC_SURFACE_BUTTON);
        Click(lib, IDCANCEL);
    });
    Menu(page, CBoltDlg::IDC_LIB_MENU, CBoltDlg::ID_EDIT_LIB);
    EXPECT_EQ(shown, CString("摩擦面抗滑移系数应大于0且不大于1！"));
    EXPECT_EQ(refused, kept);
    EXPECT_EQ(accepted, CString("0.45"));
    EXPECT_EQ(ItemBytes(Item(48)), before);
}
