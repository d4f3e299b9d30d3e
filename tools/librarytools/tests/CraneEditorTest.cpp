// The crane editor: whole-number filters and the wheel-load estimate, which
// runs only when the engineer changes a weight.
#include <QComboBox>

#include "CraneEditor.h"
#include "GridCtrl.h"
#include "LibToolsTestSupport.h"

using namespace lttest;

namespace {

constexpr int32_t kCranes = 46;

class CraneEditor : public LibToolTest {
protected:
    CCranes& Cranes() { return Library<CCranes>(kCranes); }
};

} // namespace

TEST_F(CraneEditor, HoistLoadFilterComparesWholeTonnes)
{
    for (double q : {3.2, 3.0}) {
        CCrane c;
        c.SetHoistLoad(q);
        c.SetCraneName(CString::Formatted("crane %g", q));
        Cranes().AddCrane(c);
    }
    CLibEditor* page = Open(kCranes);
    auto* load = dynamic_cast<QComboBox*>(Ctl(page, CCraneLibDlg::IDC_LOAD));
    ASSERT_NE(load, nullptr);
    const int three = load->findText("3");
    ASSERT_GT(three, 0);
    EXPECT_EQ(load->findText("3.2"), -1);
    Choose(page, CCraneLibDlg::IDC_LOAD, three);
    CGridCtrl* grid = GridOf(page, CCraneLibDlg::IDC_GRID);
    EXPECT_GT(FindRow(grid, 1, "crane 3.2"), 0);
    EXPECT_GT(FindRow(grid, 1, "crane 3"), 0);
    EXPECT_GT(FindRow(grid, 2, "3.2"), 0) << "the grid shows the load itself";
    for (int32_t r = 1; r < grid->GetRowCount(); ++r)
        EXPECT_EQ(CString::Formatted("%.0f", std::stod(Cell(grid, r, 2))), CString("3"));
}

TEST_F(CraneEditor, ConfirmingAnEditKeepsHandEnteredWheelLoads)
{
    auto crane = Cranes().GetCrane(37);
    ASSERT_TRUE(crane);
    ASSERT_NEAR(crane->GetMaxWheelPress().toD(), 17.1, 1e-6);
    ASSERT_NEAR(crane->GetMinWheelPress().toD(), 4.9, 1e-6);
    CLibEditor* page = Open(kCranes);
    CGridCtrl* grid = GridOf(page, CCraneLibDlg::IDC_GRID);
    page->SelectRowByData(0, 37);
    ASSERT_EQ(page->FirstSelectedId(0), 37);
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgCrane::IDC_PMAX), "17.1");
        EXPECT_EQ(Text(w, CDlgCrane::IDC_PMIN), "4.9");
        Click(w, CDlgCrane::IDC_APPLY);
    });
    Menu(page, CCraneLibDlg::IDC_MENU, CCraneLibDlg::ID_EDIT);
    EXPECT_NEAR(crane->GetMaxWheelPress().toD(), 17.1, 1e-6);
    EXPECT_NEAR(crane->GetMinWheelPress().toD(), 4.9, 1e-6);
    (void)grid;
}

TEST_F(CraneEditor, ChangingAWeightEstimatesTheWheelLoads)
{
    CLibEditor* page = Open(kCranes);
    page->SelectRowByData(0, 37);
    WhenShown([](QWidget* w) {
        // 16 t, trolley 6 t, G 22 t, two wheels a side.
        // The same weight typed again: the estimate replaces the stored loads.
        Type(w, CDlgCrane::IDC_G, "22.0");
        EXPECT_EQ(Text(w, CDlgCrane::IDC_PMAX), "16.5");
        EXPECT_EQ(Text(w, CDlgCrane::IDC_PMIN), "5.5");
        Type(w, CDlgCrane::IDC_Q, "20");
        EXPECT_EQ(Text(w, CDlgCrane::IDC_PMAX), "18.5");
        EXPECT_EQ(Text(w, CDlgCrane::IDC_PMIN), "5.5");
        Click(w, IDCANCEL);
    });
    const auto before = Bytes(Cranes());
    Menu(page, CCraneLibDlg::IDC_MENU, CCraneLibDlg::ID_EDIT);
    EXPECT_EQ(Bytes(Cranes()), before) << "a cancelled edit changes nothing";
}

TEST_F(CraneEditor, UseMakesTheHighlightedCraneCurrent)
{
    CLibEditor* page = Open(kCranes, 3);
    page->SelectRow(0, -1);
    Click(page, 19102);
    EXPECT_EQ(m_Said.Joined(), CString("请选择一辆吊车！"));
    page->SelectRow(0, 3);
    const int64_t id = page->FirstSelectedId(0);
    Click(page, 19102);
    ASSERT_TRUE(Cranes().GetCurCrane());
    EXPECT_EQ(Cranes().GetCurCrane()->GetID(), id);
}
