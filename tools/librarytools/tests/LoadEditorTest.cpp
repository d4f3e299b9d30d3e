// The member load editor: loads shown in kN and kept in N, the default load
// of a new library, and a load whose case the static list does not hold.
#include <QComboBox>

#include "GridCtrl.h"
#include "LCLib.h"
#include "LibToolsTestSupport.h"
#include "LoadEditor.h"

using namespace lttest;

namespace {

constexpr int32_t kLoads = 43;

class LoadEditor : public LibToolTest {
protected:
    CLoads& Loads() { return Library<CLoads>(kLoads); }
    CLCLib& Cases() { return Library<CLCLib>(44); }
};

} // namespace

TEST_F(LoadEditor, NewLibraryGetsOneUniformDeadLoad)
{
    CLibEditor* page = Open(kLoads);
    ASSERT_EQ(Loads().GetNum(), 1);
    CGridCtrl* grid = GridOf(page, CLoadLibDlg::IDC_GRID);
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(Cell(grid, 1, 1), Cases().GetDeadLoad()->GetFullSymbol().str());
    EXPECT_EQ(Cell(grid, 1, 2), "整体坐标系");
    EXPECT_EQ(Cell(grid, 1, 3), "Z轴");
    CReal q;
    (*Loads().GetBegin())->Get1DUniform(q);
    EXPECT_DOUBLE_EQ(q.toD(), -5000.0);
}

TEST_F(LoadEditor, UniformLoadIsEnteredInKilonewtons)
{
    CLibEditor* page = Open(kLoads);
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgLoad::IDC_Q), "-5");
        Type(w, CDlgLoad::IDC_Q, "-7.5");
        Type(w, CDlgLoad::IDC_X1, "100");
        Click(w, CDlgLoad::IDC_OK);
        Click(w, IDCANCEL);
    });
    Menu(page, CLoadLibDlg::IDC_MENU, CLoadLibDlg::ID_ADD_UNIFORM);
    ASSERT_EQ(Loads().GetNum(), 2);
    CPtr<CLoad> added = *(++Loads().GetBegin());
    CReal q, x1, x2;
    added->Get1DUniform(q);
    added->Get1DDist(x1, x2);
    EXPECT_DOUBLE_EQ(q.toD(), -7500.0);
    EXPECT_DOUBLE_EQ(x1.toD(), 100.0);
    // Reopened, it shows kilonewtons again.
    page->SelectRow(0, page->Grid(0)->GetRowCount() - 1);
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgLoad::IDC_Q), "-7.5");
        Click(w, IDCANCEL);
    });
    Menu(page, CLoadLibDlg::IDC_MENU, CLoadLibDlg::ID_EDIT);
}

TEST_F(LoadEditor, LoadOfAnUnlistedCaseKeepsItsCase)
{
    CPtr<CBLC> seism;
    for (auto it = Cases().GetBLCBegin(); it != Cases().GetBLCEnd(); ++it)
        if ((*it)->GetIsSeism())
            seism = *it;
    ASSERT_TRUE(seism);
    CLoad load;
    load.Set(0, 0);
    load.SetBLCPtr(seism);
    load.Set1DDist(0.0, 0.0);
    load.Set1DUniform(-2000.0);
    const int64_t id = Loads().AddLoad(load)->GetID();
    CLibEditor* page = Open(kLoads);
    Choose(page, CLoadLibDlg::IDC_CASE, 0);
    page->SelectRowByData(0, id);
    ASSERT_EQ(page->FirstSelectedId(0), id);
    const std::string symbol = seism->GetFullSymbol().str();
    WhenShown([symbol](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgLoad::IDC_CASE), symbol);
        Click(w, CDlgLoad::IDC_OK);
    });
    Menu(page, CLoadLibDlg::IDC_MENU, CLoadLibDlg::ID_EDIT);
    EXPECT_EQ(Loads().GetLoad(id)->GetBLCPtr().get(), seism.get());
    // No row selected: nothing to edit, nothing said.
    page->SelectRow(0, -1);
    m_Said.Clear();
    Menu(page, CLoadLibDlg::IDC_MENU, CLoadLibDlg::ID_EDIT);
    EXPECT_TRUE(m_Said.Texts().empty());
}
