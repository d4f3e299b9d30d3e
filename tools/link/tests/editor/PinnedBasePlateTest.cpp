// The exposed pinned base in its editor: the base plate picked on the shear
// key page is checked against the three-edge panel of the code's table, as
// the joint alone checks it (column 300 × 290 × 10 × 10, plate 400 × 500,
// N = 1000 kN: the panel free along the plate's edge, b1/a1 = 245/280,
// β = 0.103, t_min 34.4 mm, so 40 mm passes and 30 mm does not).
#include "BarStudPages.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "Link_Base_H_JN.h"
#include "SBan.h"

TEST_F(EditorTest, PinnedBasePlatePickedOnItsPageIsCheckedAsTheJoints)
{
    // The project's joint, copied into the editor as the tool opens it.
    std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(125)));
    ASSERT_TRUE(item);
    auto& j = static_cast<CLink_Base_H_JN&>(*item->GetJoint());
    j.ColumnEnd().SetSec(ISection(300, 290, 10, 10, 10), nullptr);
    j.BasePlate().Set(400.0, 500.0);
    j.Force(LB_N) = 1000e3;
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    j.WebRib1().SetExist(0);
    j.WebRib2().SetExist(0);
    item->CreateUI(View());
    CShBase& sheet = *item->GetSheet();
    auto& edited = static_cast<CLink_Base_H_JN&>(*sheet.Joint());
    auto* page = PageOf<CPgShearResistor>(sheet);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(sheet.SetActivePage(IndexOf<CPgShearResistor>(sheet)));

    auto* libs = GetLibData<CSBansLib>(kToolPlates);
    ASSERT_NE(libs, nullptr);
    const CPtr<CSBans> lib = edited.BasePlate().GetSBans() ? edited.BasePlate().GetSBans() : libs->GetCurSBans();
    ASSERT_TRUE(lib);
    struct {
        double t;
        const char* verdict;
    } cases[] = {{40.0, "满足"}, {30.0, "不满足"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const CPtr<CSBan> plate = lib->SelSBan(CReal(c.t), SteelOf(14), false);
        ASSERT_TRUE(plate);
        ASSERT_DOUBLE_EQ(plate->GetT().toD(), c.t);
        SetLibDialog([&](int32_t tool, int32_t mode, const CString&) {
            EXPECT_EQ(tool, kToolPlates);
            EXPECT_EQ(mode, 3);
            libs->SetCurSBans(lib->GetID());
            lib->SetCurSBan(plate->GetID());
            return true;
        });
        CMessageCollector sink({IDYES});
        page->SendMessage(WM_COMMAND, CPgShearResistor::IDC_PICK_PLATE, 0);
        SetLibDialog(FLibDialog());
        ASSERT_DOUBLE_EQ(edited.BasePlate().GetT().toD(), c.t);
        page->SendMessage(WM_COMMAND, CPgLink::IDC_CHECK, 0);
        CGridCtrl& grid = *page->Grid();
        int32_t row = -1;
        for (int32_t r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r)
            if (grid.GetItemText(r, 0) == CString("底板厚度(mm)"))
                row = r;
        ASSERT_GE(row, 0) << "no plate thickness row on the page";
        EXPECT_EQ(grid.GetItemText(row, 2), CString("最小限值34.4"));
        EXPECT_EQ(grid.GetItemText(row, 3), CString(c.verdict));
    }
}
