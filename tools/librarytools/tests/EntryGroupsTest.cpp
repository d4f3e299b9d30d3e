// The entry dialogs of the library editors show their values under the
// titled frames of their groups, read from the dialog as it shows.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "CraneEditor.h"
#include "LCEditor.h"
#include "LibToolsTestSupport.h"
#include "SBBanDialog.h"
#include "SBEditor.h"
#include "SoilEditor.h"
#include "StudEditor.h"
#include "WidgetsTestSupport.h"

using namespace lttest;

namespace {

using EntryGroups = LibToolTest;

} // namespace

TEST_F(EntryGroups, DialogsShowTheirValuesUnderTheirGroups)
{
    using Crane = CDlgCrane;
    using Soil = CDlgSoil;
    using Bar = CDlgSBBan;
    const struct {
        const char* what;
        int32_t type;
        int32_t menu, command;
        int32_t cancel;
        std::vector<std::pair<int32_t, const char*>> groups;
    } cases[] = {
        {"crane",
         46,
         CCraneLibDlg::IDC_MENU,
         CCraneLibDlg::ID_ADD,
         IDCANCEL,
         {{Crane::IDC_NAME, ""},
          {Crane::IDC_WHEELS, "吊车几何参数"},
          {Crane::IDC_C3, "吊车几何参数"},
          {Crane::IDC_SKETCH, "吊车几何参数"},
          {Crane::IDC_TYPE, "吊车主要参数"},
          {Crane::IDC_SPAN, "吊车主要参数"},
          {Crane::IDC_PMIN, "吊车主要参数"}}},
        {"soil layer",
         54,
         CSoilDlg::IDC_LAYER_MENU,
         CSoilDlg::ID_ADD,
         IDCANCEL,
         {{Soil::IDC_TYPE, ""},
          {Soil::IDC_THICK, "基本参数"},
          {Soil::IDC_SATURATED, "基本参数"},
          {Soil::IDC_YITAD, "基本参数"},
          {Soil::IDC_THETA, "辅助参数"},
          {Soil::IDC_BETA, "辅助参数"}}},
        {"stud library",
         52,
         CPinNailDlg::IDC_LIB_MENU,
         CPinNailDlg::ID_EDIT_LIB,
         IDCANCEL,
         {{CDlgPinNailLib::IDC_NAME, ""},
          {CDlgPinNailLib::IDC_STANDARD, "标准属性"},
          {CDlgPinNailLib::IDC_F, "标准属性"},
          {CDlgPinNailLib::IDC_GAMA, "标准属性"}}},
        {"slab bars",
         49,
         CSBDlg::IDC_SCHEME_MENU,
         CSBDlg::ID_ADD,
         Bar::IDC_CANCEL,
         {{Bar::IDC_D1, "钢筋属性"},
          {Bar::IDC_SURFACE1, "钢筋属性"},
          {Bar::IDC_TWO, "第二钢筋属性"},
          {Bar::IDC_GAP2, "第二钢筋属性"}}},
        {"combination rules",
         44,
         CLCLibDlg::IDC_COMBO_MENU,
         CLCLibDlg::ID_PARAMETERS,
         IDCANCEL,
         {{CDlgLCPara::IDC_SIMPLE, "可变荷载组合方法"}, {CDlgLCPara::IDC_STANDARD, "可变荷载组合方法"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLibEditor* page = Open(c.type);
        ASSERT_NE(page, nullptr);
        bool shown = false;
        WhenShown([&](QWidget* w) {
            shown = true;
            for (const auto& [id, group] : c.groups)
                EXPECT_EQ(wt::GroupOf(w, id), group) << id;
            Click(w, c.cancel);
        });
        Menu(page, c.menu, c.command);
        EXPECT_TRUE(shown);
    }
}
