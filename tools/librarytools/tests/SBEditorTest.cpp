// The reinforcement scheme editor: the kind table, the slab scheme dialog's
// batches and the refusals of the library commands.
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

#include "GridCtrl.h"
#include "LibToolsTestSupport.h"
#include "WidgetsTestSupport.h"
#include "SBBanDialog.h"
#include "SBBeamDialog.h"
#include "SBColDialogs.h"
#include "SBHorDialog.h"
#include "SBEditor.h"

using namespace lttest;

namespace {

constexpr int32_t kRebar = 49;

class SBEditor : public LibToolTest {
protected:
    CSBLibs& Libs() { return Library<CSBLibs>(kRebar); }
    CSBBans& Slabs() { return *Libs().bansLib.GetCurSBBans(); }
};

double Area(double d, double s)
{
    return 3.14159265358979 * d * d / 4.0 * 1000.0 / s;
}

} // namespace

TEST_F(SBEditor, OpensOnThePickersKind)
{
    Libs().kind = CSBLibs::KIND_STIRRUP;
    CLibEditor* page = Open(kRebar);
    auto* kinds = dynamic_cast<QComboBox*>(Ctl(page, CSBDlg::IDC_KIND));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->currentText().toStdString(), "箍筋");
    EXPECT_TRUE(kinds->isVisible());
    CGridCtrl* libs = GridOf(page, CSBDlg::IDC_LIBS);
    EXPECT_EQ(libs->GetRowCount(), static_cast<int32_t>(Libs().horsLib.GetSBHorsNum()) + 1);

    // A stirrup library of the engineer's own is no built-in one.
    Libs().horsLib.SetCurSBHors(1);
    CSBHors lib7;
    lib7.SetName("我的箍筋");
    lib7.SetID(7);
    Libs().horsLib.AddSBHors(lib7);
    Libs().horsLib.SetCurSBHors(7);
    page->Rebuild(0);
    page->SelectRowByData(0, 7);
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_RESET);
    EXPECT_EQ(m_Said.Joined(), CString(" 非缺省钢筋库，不能重置！"));
}

// A pick of a slab scheme (mode 5) returns the highlighted one.
TEST_F(SBEditor, PickReturnsTheHighlightedSlabScheme)
{
    Libs().kind = CSBLibs::KIND_SLAB;
    CLibEditor* page = Open(kRebar, 5);
    CGridCtrl* grid = GridOf(page, CSBDlg::IDC_SCHEMES);
    ASSERT_GE(grid->GetRowCount(), 3);
    EXPECT_FALSE(Ctl(page, CSBDlg::IDC_KIND)->isVisible());
    SelectRows(grid, {2});
    const int64_t id = page->RowId(1, 2);
    Click(page, 19102);
    EXPECT_EQ(Slabs().GetCurSBBan()->GetID(), id);
    EXPECT_FALSE(m_View.commands.empty());
}

// Slab areas A = π·d²/4 · 1000/s (mm²/m) in the area column.
TEST_F(SBEditor, SlabAreaColumn)
{
    CLibEditor* page = Open(kRebar);
    CGridCtrl* grid = GridOf(page, CSBDlg::IDC_SCHEMES);
    ASSERT_EQ(grid->GetColumnCount(), 3);
    const struct {
        double d, s;
    } cases[] = {{8, 150}, {10, 200}, {12, 150}};
    int found = 0;
    for (const auto& c : cases)
        for (int32_t r = 1; r < grid->GetRowCount(); ++r) {
            CPtr<CSBBan> b = Slabs().GetSBBan(page->RowId(1, r));
            if (!b || b->GetTwoSBsFlag() || b->GetDiameter1() != c.d || b->GetGap1() != c.s ||
                b->GetGrade1() != CSB::GRADE_HPB235)
                continue;
            EXPECT_NEAR(std::stod(Cell(grid, r, 2)), Area(c.d, c.s), 0.05) << c.d << "@" << c.s;
            ++found;
            break;
        }
    EXPECT_GT(found, 0);
}

// "6,8" × "150,200" named X: X_1 (6, 150), X_2 (6, 200), X_3 (8, 150),
// X_4 (8, 200); with one already there, three are added and said so.
TEST_F(SBEditor, SlabBatchAddsEveryCombinationInOrder)
{
    CLibEditor* page = Open(kRebar);
    CSBBans& lib = Slabs();
    CSBBan there;
    there.SetDiameter1(6);
    there.SetGap1(200);
    there.SetDiameter2(14);
    there.SetGap2(250);
    there.SetName("X_2");
    lib.AddSBBan(there);
    const unsigned before = lib.GetSBBanNum();
    CMessageCollector said({IDYES});
    WhenShown([](QWidget* w) {
        Type(w, CDlgSBBan::IDC_D1, "6,8");
        EXPECT_EQ(Text(w, CDlgSBBan::IDC_DESC), "多个配筋方案添加");
        Type(w, CDlgSBBan::IDC_GAP1, "150,200");
        Type(w, CDlgSBBan::IDC_DESC, "X");
        Click(w, CDlgSBBan::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
    ASSERT_EQ(said.Texts().size(), 2u) << said.Joined();
    EXPECT_EQ(said.Texts()[0], CString("您的操作将添加 4 个配筋方案，确定吗？"));
    EXPECT_EQ(said.Texts()[1], CString("成功添加了3个配筋方案！"));
    ASSERT_EQ(lib.GetSBBanNum(), before + 3);
    std::vector<std::string> added;
    auto it = lib.GetEndSBBan();
    for (int i = 0; i < 3; ++i)
        --it;
    for (; it != lib.GetEndSBBan(); ++it)
        added.push_back((*it)->GetName().str() + " " +
                        CString::Formatted("%g@%g", (*it)->GetDiameter1().toD(), (*it)->GetGap1().toD()).str());
    // The existing scheme (6@200, "X_2") is skipped and uses no number.
    EXPECT_EQ(added, (std::vector<std::string>{"X_1 6@150", "X_2 8@150", "X_3 8@200"}));
    EXPECT_EQ(GridOf(page, CSBDlg::IDC_SCHEMES)->GetRowCount(), static_cast<int32_t>(lib.GetSBBanNum()) + 1);
}

// Edit mode takes exactly one value per field; a refused OK writes nothing.
TEST_F(SBEditor, SlabEditTakesOneValuePerField)
{
    CLibEditor* page = Open(kRebar);
    CSBBans& lib = Slabs();
    SelectRows(GridOf(page, CSBDlg::IDC_SCHEMES), {1});
    const int64_t id = page->RowId(1, 1);
    const CSBBan before = *lib.GetSBBan(id);
    CMessageCollector said;
    WhenShown([](QWidget* w) {
        Type(w, CDlgSBBan::IDC_D1, "12,14");
        Click(w, CDlgSBBan::IDC_OK);
        EXPECT_TRUE(w->isVisible());
        Type(w, CDlgSBBan::IDC_D1, "a");
        Click(w, CDlgSBBan::IDC_OK);
        Click(w, CDlgSBBan::IDC_CANCEL);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_EDIT);
    ASSERT_EQ(said.Texts().size(), 2u) << said.Joined();
    EXPECT_EQ(said.Texts()[0], CString("您输入的字符串\n\n12,14\n\n不符合规则，请检查修改！"));
    EXPECT_EQ(said.Texts()[1], CString("您输入的字符串\n\na\n\n不符合规则，请检查修改！"));
    EXPECT_TRUE(*lib.GetSBBan(id) == before);

    // Two bars with the higher grade first are stored lower grade first.
    WhenShown([](QWidget* w) {
        Click(w, CDlgSBBan::IDC_TWO);
        Choose(w, CDlgSBBan::IDC_GRADE1, 1); // HRB335
        Choose(w, CDlgSBBan::IDC_GRADE2, 0); // HPB235
        Type(w, CDlgSBBan::IDC_D1, "16");
        Type(w, CDlgSBBan::IDC_D2, "10");
        Click(w, CDlgSBBan::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_EDIT);
    CPtr<CSBBan> edited = lib.GetSBBan(id);
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->GetTwoSBsFlag());
    EXPECT_EQ(edited->GetGrade1(), CSB::GRADE_HPB235);
    EXPECT_DOUBLE_EQ(edited->GetDiameter1().toD(), 10.0);
    EXPECT_EQ(edited->GetGrade2(), CSB::GRADE_HRB335);
    EXPECT_DOUBLE_EQ(edited->GetDiameter2().toD(), 16.0);
}

// A new library copies its template under the proposed name; a name of
// another library is refused.
TEST_F(SBEditor, NewLibraryFromATemplate)
{
    CLibEditor* page = Open(kRebar);
    const unsigned before = Libs().bansLib.GetSBBansNum();
    const std::string first = Libs().bansLib.GetCurSBBans()->GetName().str();
    const unsigned schemes = Libs().bansLib.GetCurSBBans()->GetSBBanNum();
    std::string proposed;
    WhenShown([&](QWidget* w) {
        proposed = Text(w, CDlgSBLib::IDC_NAME);
        Type(w, CDlgSBLib::IDC_NAME, first.c_str());
        Click(w, CDlgSBLib::IDC_OK);
        EXPECT_TRUE(w->isVisible());
        Type(w, CDlgSBLib::IDC_NAME, proposed.c_str());
        Click(w, CDlgSBLib::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_LIB_MENU, CSBDlg::ID_ADD_LIB);
    EXPECT_EQ(m_Said.Joined(), CString("库名与其他钢筋库相同，请用新库名！"));
    ASSERT_EQ(Libs().bansLib.GetSBBansNum(), before + 1);
    const std::string stem = first.substr(0, first.find('_'));
    EXPECT_EQ(proposed, stem + "_" + std::to_string(before));
    CSBBans& added = *Libs().bansLib.GetCurSBBans();
    EXPECT_EQ(added.GetName().str(), proposed);
    EXPECT_EQ(added.GetSBBanNum(), schemes);
}

// Rows 20/22 over 18/18, 40 apart: the least distance is
// max(22, 18, 25) + (22 + 18)/2 = 45; two rows of 28 mm need 56.
TEST_F(SBEditor, BeamRowsKeepTheirBarsApart)
{
    EXPECT_DOUBLE_EQ(CDlgSBBeam::MinRowGap(28, 28), 56.0);
    Libs().kind = CSBLibs::KIND_BEAM;
    CLibEditor* page = Open(kRebar);
    CSBBeams& lib = *Libs().beamsLib.GetCurSBBeams();
    const unsigned before = lib.GetSBBeamNum();
    CMessageCollector said;
    WhenShown([](QWidget* w) {
        Choose(w, CDlgSBBeam::IDC_ROWS, 1);
        Type(w, CDlgSBBeam::kMid[0], "20");
        Type(w, CDlgSBBeam::kEnd[0], "22");
        Type(w, CDlgSBBeam::kMid[1], "18");
        Type(w, CDlgSBBeam::kEnd[1], "18");
        Type(w, CDlgSBBeam::IDC_GAP2, "40");
        Click(w, CDlgSBBeam::IDC_OK);
        EXPECT_TRUE(w->isVisible());
        Type(w, CDlgSBBeam::IDC_GAP2, "45");
        Click(w, CDlgSBBeam::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
    EXPECT_EQ(said.Joined(), CString("一二排钢筋排距太小，请修改！\n最小值为  45"));
    ASSERT_EQ(lib.GetSBBeamNum(), before + 1);
    CPtr<CSBBeam> added = *(--lib.GetEndSBBeam());
    ASSERT_EQ(added->GetSBBeamRowNum(), 2u);
    EXPECT_DOUBLE_EQ(added->GetSBBeamRow(2)->GetRowGap().toD(), 45.0);
    EXPECT_DOUBLE_EQ(added->GetSBBeamRow(1)->GetCorDiameter().toD(), 22.0);

    // "20,22" in the middle and 18 at the ends of one row, named L: L_1, L_2;
    // the number column shows identifiers.
    CMessageCollector yes({IDYES});
    WhenShown([](QWidget* w) {
        Type(w, CDlgSBBeam::kMid[0], "20,22");
        Type(w, CDlgSBBeam::kEnd[0], "18");
        Type(w, CDlgSBBeam::IDC_DESC, "L");
        Click(w, CDlgSBBeam::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
    EXPECT_EQ(yes.Joined(), CString("您的操作将添加 2 个配筋方案，确定吗？"));
    ASSERT_EQ(lib.GetSBBeamNum(), before + 3);
    auto it = lib.GetEndSBBeam();
    CPtr<CSBBeam> l2 = *(--it);
    CPtr<CSBBeam> l1 = *(--it);
    EXPECT_EQ(l1->GetName(), CString("L_1"));
    EXPECT_DOUBLE_EQ(l1->GetSBBeamRow(1)->GetDiameter().toD(), 20.0);
    EXPECT_EQ(l2->GetName(), CString("L_2"));
    EXPECT_DOUBLE_EQ(l2->GetSBBeamRow(1)->GetDiameter().toD(), 22.0);
    EXPECT_DOUBLE_EQ(l2->GetSBBeamRow(1)->GetCorDiameter().toD(), 18.0);
    CGridCtrl* grid = GridOf(page, CSBDlg::IDC_SCHEMES);
    EXPECT_EQ(Cell(grid, grid->GetRowCount() - 1, 0), std::to_string(l2->GetID()));
}

// Columns: "16,18" × "14" × "20-22" named KZ: KZ_0 to KZ_3 in loop order;
// round columns "18,20" × "6-10" (6, 10, 8) under the batch caption: six
// schemes named by their bars.
TEST_F(SBEditor, ColumnBatchesCountTheirNamesFromZero)
{
    Libs().kind = CSBLibs::KIND_COLUMN;
    CLibEditor* page = Open(kRebar);
    CSBCols& cols = *Libs().colsLib.GetCurSBCols();
    const unsigned before = cols.GetSBColNum();
    {
        CMessageCollector yes({IDYES});
        WhenShown([](QWidget* w) {
            EXPECT_EQ(Text(w, CDlgSBCol::IDC_DESC), "D18+D18+D18");
            Type(w, CDlgSBCol::IDC_D1, "16,18");
            Type(w, CDlgSBCol::IDC_D2, "14");
            Type(w, CDlgSBCol::IDC_D3, "20-22");
            Type(w, CDlgSBCol::IDC_DESC, "KZ");
            Click(w, CDlgSBCol::IDC_OK);
        });
        Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
        EXPECT_EQ(yes.Joined(), CString("您的操作将添加 4 个配筋方案，确定吗？"));
    }
    ASSERT_EQ(cols.GetSBColNum(), before + 4);
    std::vector<std::string> got;
    auto it = cols.GetEndSBCol();
    for (int i = 0; i < 4; ++i)
        --it;
    for (; it != cols.GetEndSBCol(); ++it)
        got.push_back((*it)->GetName().str() + " " +
                      CString::Formatted("%g/%g/%g", (*it)->GetDiameter1().toD(), (*it)->GetDiameter2().toD(),
                                         (*it)->GetDiameter3().toD())
                          .str());
    EXPECT_EQ(got, (std::vector<std::string>{"KZ_0 16/14/20", "KZ_1 16/14/22", "KZ_2 18/14/20", "KZ_3 18/14/22"}));

    // The kind list shows another set.
    Choose(page, CSBDlg::IDC_KIND, CSBLibs::KIND_ROUNDCOL);
    EXPECT_EQ(GridOf(page, CSBDlg::IDC_LIBS)->GetRowCount(),
              static_cast<int32_t>(Libs().roundColsLib.GetSBRoundColsNum()) + 1);
    CSBRoundCols& round = *Libs().roundColsLib.GetCurSBRoundCols();
    const unsigned roundBefore = round.GetSBRoundColNum();
    {
        CMessageCollector yes({IDYES});
        WhenShown([](QWidget* w) {
            EXPECT_EQ(Text(w, CDlgSBRoundCol::IDC_DESC), "6D18");
            Type(w, CDlgSBRoundCol::IDC_D, "18,20");
            Type(w, CDlgSBRoundCol::IDC_NUM, "6-10");
            EXPECT_EQ(Text(w, CDlgSBRoundCol::IDC_DESC), "多个配筋方案添加");
            Click(w, CDlgSBRoundCol::IDC_OK);
        });
        Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
        EXPECT_EQ(yes.Joined(), CString("您的操作将添加 6 个配筋方案，确定吗？"));
    }
    ASSERT_EQ(round.GetSBRoundColNum(), roundBefore + 6);
    std::vector<std::string> descs;
    auto r = round.GetEndSBRoundCol();
    for (int i = 0; i < 6; ++i)
        --r;
    for (; r != round.GetEndSBRoundCol(); ++r)
        descs.push_back((*r)->GetDesc().str());
    EXPECT_EQ(descs, (std::vector<std::string>{"6D18", "10D18", "8D18", "6D20", "10D20", "8D20"}));
}

// A pick after the editor showed another kind lists the picker's kind: a
// slab pick never returns a stirrup row.
TEST_F(SBEditor, PickShowsThePickersKindInAnOpenEditor)
{
    Libs().kind = CSBLibs::KIND_STIRRUP;
    CLibEditor* page = Open(kRebar);
    EXPECT_EQ(static_cast<CSBDlg*>(page)->ShownKind(), CSBLibs::KIND_STIRRUP);
    Libs().kind = CSBLibs::KIND_SLAB;
    page = Open(kRebar, 5);
    EXPECT_EQ(static_cast<CSBDlg*>(page)->ShownKind(), CSBLibs::KIND_SLAB);
    CGridCtrl* grid = GridOf(page, CSBDlg::IDC_SCHEMES);
    EXPECT_EQ(grid->GetRowCount(), static_cast<int32_t>(Slabs().GetSBBanNum()) + 1);
    SelectRows(grid, {3});
    const int64_t id = page->RowId(1, 3);
    Click(page, 19102);
    EXPECT_EQ(Slabs().GetCurSBBan()->GetID(), id);
}

// Stirrups "8,10" × "100-200@50" named X: X_0 (8, 100) ... X_5 (10, 150);
// a round arrangement leaves the legs unread.
TEST_F(SBEditor, StirrupBatchAndArrangement)
{
    Libs().kind = CSBLibs::KIND_STIRRUP;
    CLibEditor* page = Open(kRebar);
    CSBHors& lib = *Libs().horsLib.GetCurSBHors();
    const unsigned before = lib.GetSBHorNum();
    {
        CMessageCollector yes({IDYES});
        WhenShown([](QWidget* w) {
            EXPECT_EQ(Text(w, CDlgSBHor::IDC_D), "18");
            EXPECT_EQ(Text(w, CDlgSBHor::IDC_GAP), "200");
            EXPECT_EQ(Text(w, CDlgSBHor::IDC_XLEGS), "4");
            Type(w, CDlgSBHor::IDC_D, "8,10");
            Type(w, CDlgSBHor::IDC_GAP, "100-200@50");
            Type(w, CDlgSBHor::IDC_DESC, "X");
            Click(w, CDlgSBHor::IDC_OK);
        });
        Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
        EXPECT_EQ(yes.Joined(), CString("您的操作将添加 6 个配筋方案，确定吗？"));
    }
    ASSERT_EQ(lib.GetSBHorNum(), before + 6);
    std::vector<std::string> got;
    auto it = lib.GetEndSBHor();
    for (int i = 0; i < 6; ++i)
        --it;
    for (; it != lib.GetEndSBHor(); ++it)
        got.push_back((*it)->GetName().str() + " " +
                      CString::Formatted("%g@%g", (*it)->GetDiameter().toD(), (*it)->GetGap().toD()).str());
    EXPECT_EQ(got, (std::vector<std::string>{"X_0 8@100", "X_1 8@200", "X_2 8@150", "X_3 10@100", "X_4 10@200",
                                             "X_5 10@150"}));

    // The picker: a double click on "圆形箍筋" chooses it; the legs are then
    // not read, even when they hold no number.
    WhenShown([](QWidget* w) {
        Type(w, CDlgSBHor::IDC_XLEGS, "a4");
        QTimer::singleShot(0, [] {
            QWidget* picker = QApplication::activeModalWidget();
            ASSERT_NE(picker, nullptr);
            QWidget* round = Ctl(picker, CPictureChoiceDlg::IDC_FIRST + 1);
            QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(round, &dbl);
        });
        Click(w, CDlgSBHor::IDC_STYLE);
        EXPECT_FALSE(Ctl(w, CDlgSBHor::IDC_XLEGS)->isEnabled());
        Type(w, CDlgSBHor::IDC_DESC, "R");
        Click(w, CDlgSBHor::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
    ASSERT_EQ(lib.GetSBHorNum(), before + 7);
    CPtr<CSBHor> round = *(--lib.GetEndSBHor());
    EXPECT_EQ(round->GetHorType(), 1);
    EXPECT_EQ(round->GetName(), CString("R"));
    // The pictures differ by state and arrangement.
    EXPECT_NE(libpic::Stirrup(0, true).toImage(), libpic::Stirrup(0, false).toImage());
    EXPECT_NE(libpic::Stirrup(4, true).toImage(), libpic::Stirrup(5, true).toImage());
}

// A leg count is a whole number typed whole: "3abc" is not 3. OK refuses each
// such count in words and adds nothing; 3 is then taken.
TEST_F(SBEditor, StirrupLegsAreReadWhole)
{
    Libs().kind = CSBLibs::KIND_STIRRUP;
    CLibEditor* page = Open(kRebar);
    CSBHors& lib = *Libs().horsLib.GetCurSBHors();
    const unsigned before = lib.GetSBHorNum();
    CMessageCollector said;
    WhenShown([&said](QWidget* w) {
        Type(w, CDlgSBHor::IDC_DESC, "L");
        for (const char* typo : {"3abc", "3.5", "15O", "7..5", "inf", "1e999", ""}) {
            SCOPED_TRACE(typo);
            for (int32_t id : {CDlgSBHor::IDC_XLEGS, CDlgSBHor::IDC_YLEGS}) {
                Type(w, id, typo);
                said.Clear();
                Click(w, CDlgSBHor::IDC_OK);
                EXPECT_EQ(said.Joined().str(),
                          std::string("您输入的字符串\n\n") + typo + "\n\n不符合规则，请检查修改！");
                Type(w, id, "3");
            }
        }
        Click(w, CDlgSBHor::IDC_OK);
    });
    Menu(page, CSBDlg::IDC_SCHEME_MENU, CSBDlg::ID_ADD);
    ASSERT_EQ(lib.GetSBHorNum(), before + 1);
    CPtr<CSBHor> added = *(--lib.GetEndSBHor());
    EXPECT_EQ(added->GetXNumber(), 3);
    EXPECT_EQ(added->GetYNumber(), 3);
}

// The three rows of bars read alike; the title of each row's group says
// which row its fields are.
TEST_F(SBEditor, BeamRowsStandUnderTheirOwnTitles)
{
    CDlgSBBeam dlg(Libs().beamsLib.GetCurSBBeams(), true, nullptr);
    WhenShown([](QWidget* w) {
        const char* const titles[3] = {"第一排钢筋", "第二排钢筋", "第三排钢筋"};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(wt::GroupOf(w, CDlgSBBeam::kEnd[k]), titles[k]);
            EXPECT_EQ(wt::GroupOf(w, CDlgSBBeam::kMid[k]), titles[k]);
        }
        EXPECT_EQ(wt::GroupOf(w, CDlgSBBeam::IDC_GAP2), "第二排钢筋");
        EXPECT_EQ(wt::GroupOf(w, CDlgSBBeam::IDC_GAP3), "第三排钢筋");
        Click(w, CDlgSBBeam::IDC_CANCEL);
    });
    dlg.DoModal();
}
