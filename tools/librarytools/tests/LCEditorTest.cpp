// The load case editor and the combination dialog, with the factors of GB
// 50009-2001 3.2.5 (γG 1.2, γQ 1.4) as the library's defaults.
#include <QCheckBox>

#include "GridCtrl.h"
#include "LCEditor.h"
#include "LibToolsTestSupport.h"

using namespace lttest;

namespace {

constexpr int32_t kCases = 44;

class LCEditor : public LibToolTest {
protected:
    CLCLib& Lib() { return Library<CLCLib>(kCases); }
    CPtr<CComLCs> Basic() { return Lib().GetComLCs("基本组合"); }
    CGridCtrl* TermGrid(QWidget* w) { return dynamic_cast<CGridCtrl*>(Ctl(w, CDlgLC::IDC_GRID)); }
    // The row of the kind in the combination dialog's grid.
    static int32_t RowOf(const CDlgLC& dlg, const char* key)
    {
        for (size_t i = 0; i < dlg.Rows().size(); ++i)
            if (dlg.Rows()[i].key == key)
                return static_cast<int32_t>(i) + 1;
        return -1;
    }
};

} // namespace

TEST_F(LCEditor, NewStaticCombinationFollowsTheRows)
{
    CDlgLC dlg(&Lib(), false);
    dlg.SetTarget(Basic());
    const int before = Basic()->GetNum();
    const std::string live = Lib().GetBLCByFullSymbol("L") ? "L" : "L1";
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgLC::IDC_DESC), "1.20*D");
        CGridCtrl* grid = TermGrid(w);
        const int32_t l = RowOf(dlg, "LC.BLC.Live");
        const int32_t wind = RowOf(dlg, "LC.BLC.Wind");
        ASSERT_GT(l, 0);
        ASSERT_GT(wind, 0);
        EXPECT_TRUE(grid->CommitEdit(l, 0, "是", 1));
        EXPECT_EQ(Text(w, CDlgLC::IDC_DESC), "1.20*D+1.40*" + dlg.Rows()[l - 1].symbol.str());
        EXPECT_TRUE(grid->CommitEdit(wind, 0, "是", 1));
        EXPECT_TRUE(grid->CommitEdit(wind, 2, "-0.6"));
        EXPECT_EQ(Text(w, CDlgLC::IDC_DESC),
                  "1.20*D+1.40*" + dlg.Rows()[l - 1].symbol.str() + "-0.60*" + dlg.Rows()[wind - 1].symbol.str());
        for (const char* bad : {"0", "abc"}) {
            CMessageCollector said;
            EXPECT_FALSE(grid->CommitEdit(wind, 2, bad));
            EXPECT_EQ(said.Joined(), CString("输入的数据不合法！"));
        }
        Click(w, CDlgLC::IDC_OK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Basic()->GetNum(), before + 1);
}

TEST_F(LCEditor, EditKeepsBothTermsOfOneKindAndRefusesAnEmptyCombination)
{
    // 1.2D+1.4L1+1.4L2 with two live cases.
    Lib().AddBLC("LC.BLC.Live");
    CPtr<CBLC> l1, l2;
    for (auto it = Lib().GetBLCBegin(); it != Lib().GetBLCEnd(); ++it)
        if ((*it)->GetType() == "LC.BLC.Live")
            (l1 ? l2 : l1) = *it;
    ASSERT_TRUE(l1 && l2);
    CComLC c;
    c.SetIsCustom(1);
    c.Add(1.2, Lib().GetDeadLoad());
    c.Add(1.4, l1);
    c.Add(1.4, l2);
    CPtr<CComLC> combo = Basic()->AddComLC(c);
    const CString desc = combo->GetDesc();
    {
        CDlgLC dlg(&Lib(), false);
        dlg.SetEdited(combo);
        WhenShown([](QWidget* w) { Click(w, CDlgLC::IDC_OK); });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(combo->GetTermNum(), 3);
        EXPECT_EQ(combo->GetDesc(), desc) << "an unchanged OK changes nothing";
    }
    {
        // The live row's factor applies to the first live term only.
        CDlgLC dlg(&Lib(), false);
        dlg.SetEdited(combo);
        WhenShown([&dlg, this](QWidget* w) {
            EXPECT_TRUE(TermGrid(w)->CommitEdit(RowOf(dlg, "LC.BLC.Live"), 2, "1.5"));
            Click(w, CDlgLC::IDC_OK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(combo->GetDesc(), "1.20*D+1.50*" + l1->GetFullSymbol() + "+1.40*" + l2->GetFullSymbol());
    }
    {
        const CString now = combo->GetDesc();
        CDlgLC dlg(&Lib(), false);
        dlg.SetEdited(combo);
        CMessageCollector said;
        WhenShown([&dlg, this](QWidget* w) {
            for (const auto& r : dlg.Rows())
                if (r.included)
                    TermGrid(w)->CommitEdit(RowOf(dlg, r.key.c_str()), 0, "否", 0);
            Click(w, CDlgLC::IDC_OK);
            EXPECT_TRUE(w->isVisible());
            Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(said.Joined(), CString("选中的基本工况为空，添加失败！"));
        EXPECT_EQ(combo->GetDesc(), now);
    }
}

TEST_F(LCEditor, SecondDeadCaseIsRefusedAndRegenerationTakesTheLibraryType)
{
    CLibEditor* page = Open(kCases);
    const int cases = Lib().GetBLCNum();
    WhenShown([](QWidget* w) {
        Choose(w, 19073, 0);
        Click(w, 14054);
    });
    Menu(page, CLCLibDlg::IDC_CASE_MENU, CLCLibDlg::ID_ADD_CASE);
    EXPECT_EQ(m_Said.Joined(), CString("恒载只能唯一，添加失败！"));
    EXPECT_EQ(Lib().GetBLCNum(), cases);
    // "准永久组合" is shown third and generated as type 3.
    Choose(page, CLCLibDlg::IDC_SET, 2);
    CPtr<CComLCs> quasi = Lib().GetComLCs("准永久组合");
    ASSERT_TRUE(quasi);
    for (auto it = quasi->GetBegin(); it != quasi->GetEnd();) {
        const int64_t id = (*it)->GetID();
        ++it;
        quasi->RemoveComLC(id);
    }
    ASSERT_EQ(quasi->GetNum(), 0);
    Menu(page, CLCLibDlg::IDC_COMBO_MENU, CLCLibDlg::ID_GENERATE);
    EXPECT_GT(quasi->GetNum(), 0);
    EXPECT_EQ(GridOf(page, CLCLibDlg::IDC_COMBOS)->GetRowCount(), quasi->GetNum() + 1);
}

// The combination parameters go to the library and every set is generated
// anew from them; the factor is typed only while the dead load's favourable
// effect is considered.
TEST_F(LCEditor, CombinationParametersRegenerateTheSets)
{
    CLibEditor* page = Open(kCases);
    Lib().SetIsDeadAvail(0);
    Lib().SetDeadAvailRatio(1.0);
    Lib().SetIsWMinus(0);
    Lib().ResetLCs(4); // the sets of these settings (a new library has the favourable dead load on)
    const int before = Basic()->GetNum();
    WhenShown([](QWidget* w) {
        EXPECT_FALSE(Ctl(w, CDlgLCPara::IDC_RATIO)->isEnabled());
        Click(w, CDlgLCPara::IDC_DEADAVAIL);
        EXPECT_TRUE(Ctl(w, CDlgLCPara::IDC_RATIO)->isEnabled());
        Type(w, CDlgLCPara::IDC_RATIO, "abc");
        {
            CMessageCollector said;
            Click(w, CDlgLCPara::IDC_OK);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(said.Joined(), CString("有利作用时系数：") + kInvalidInputText);
        }
        Type(w, CDlgLCPara::IDC_RATIO, "0.9");
        Click(w, CDlgLCPara::IDC_WMINUS);
        Click(w, CDlgLCPara::IDC_OK);
    });
    Menu(page, CLCLibDlg::IDC_COMBO_MENU, CLCLibDlg::ID_PARAMETERS);
    EXPECT_EQ(Lib().GetIsDeadAvail(), 1);
    EXPECT_NEAR(Lib().GetDeadAvailRatio().toD(), 0.9, 1e-7);
    EXPECT_EQ(Lib().GetIsWMinus(), 1);
    // Wind both ways and the favourable dead load give more combinations.
    EXPECT_GT(Basic()->GetNum(), before);
    EXPECT_EQ(GridOf(page, CLCLibDlg::IDC_COMBOS)->GetRowCount(), Basic()->GetNum() + 1);

    // Cancel changes nothing.
    const int now = Basic()->GetNum();
    WhenShown([](QWidget* w) {
        Click(w, CDlgLCPara::IDC_DEADAVAIL);
        EXPECT_FALSE(Ctl(w, CDlgLCPara::IDC_RATIO)->isEnabled());
        EXPECT_EQ(Text(w, CDlgLCPara::IDC_RATIO), "0.9");
        Click(w, IDCANCEL);
    });
    Menu(page, CLCLibDlg::IDC_COMBO_MENU, CLCLibDlg::ID_PARAMETERS);
    EXPECT_EQ(Lib().GetIsDeadAvail(), 1);
    EXPECT_EQ(Basic()->GetNum(), now);
}
