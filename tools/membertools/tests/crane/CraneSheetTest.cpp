// The crane beam tool: the sheet opened as the host opens tool 210, its
// load page driven as the engineer drives it (span bands, limits, cranes,
// user forces), the check result page on the beam of the design's own
// check oracles, and the sheet's design reaching the item when the project
// is saved or the window made again.
#include <QApplication>
#include <QStyleOption>
#include <QTableWidget>

#include <cmath>
#include <cstdlib>

#include "ResultGrid.h"
#include "CraneSheet.h"
#include "CraneText.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "Output.h"
#include "RailTable.h"
#include "ReportView.h"
#include "SecBase.h"
#include "StructTestUtil.h"
#include "TestFiles.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;
using P = CPgCraneBeamLoad;

namespace {

class CraneSheet : public SheetTest<CSH_CraneBeam> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
    }
    CCraneBeamDesign& Design() { return m_Sheet->GetDesign(); }
    CPgCraneBeamLoad* Load() { return &m_Sheet->m_Load; }
    std::string PaneText() { return Load()->Pane().Report()->GetDocument().PlainText(); }
    double ForceCell(int32_t row) { return std::atof(Load()->ForceGrid()->GetItemText(row, 2).c_str()); }
    // The tabs in their order.
    enum { TAB_LOAD, TAB_SEC, TAB_FILLET, TAB_RIB, TAB_RESULT, TAB_BOOK };
};

} // namespace

TEST_F(CraneSheet, OpensOnTheLoadPageWithTheDesignsValues)
{
    EXPECT_EQ(m_Sheet->GetActiveIndex(), 0);
    EXPECT_EQ(m_Sheet->GetTitle(), CString("吊车梁"));
    EXPECT_EQ(Text(Load(), P::IDC_SPAN), "12000");
    EXPECT_EQ(Text(Load(), P::IDC_RAILNAME), "43kg/m");
    EXPECT_EQ(Chosen(Load(), P::IDC_ARRANGEMENT), 1);
    EXPECT_EQ(Load()->CraneGrid()->GetRowCount(), 2) << "two identical cranes: one row";
    EXPECT_EQ(Load()->CraneGrid()->GetItemText(0, 2), CString("动力系数μ"));
    EXPECT_EQ(Load()->ForceGrid()->GetItemText(2, 1), CString("Mvm (kN*m)"));
    EXPECT_EQ(m_Sheet->m_Output.GetKind(), 4);
    // The chosen first crane row is drawn before any click.
    ASSERT_TRUE(Load()->Pane().Preview());
    EXPECT_TRUE(Load()->Pane().Preview()->GetGraph());
}

// The cranes' names in the first column show whole, for one crane and two.
TEST_F(CraneSheet, CraneNamesShowWhole)
{
    for (int arrangement : {1, 2}) {
        SCOPED_TRACE(arrangement);
        Choose(Load(), P::IDC_ARRANGEMENT, arrangement);
        CGridCtrl* grid = Load()->CraneGrid();
        QStyleOptionViewItem opt;
        opt.initFrom(grid);
        for (int32_t r = 1; r < grid->GetRowCount(); ++r)
            EXPECT_GE(grid->GetColumnWidth(0), grid->itemDelegate()->sizeHint(opt, grid->model()->index(r, 0)).width())
                << grid->GetItemText(r, 0).str();
    }
}

TEST_F(CraneSheet, SpanSetsTheLengthAndTheIncreaseFactorByItsBand)
{
    const struct {
        const char* span;
        const char* eta;
    } cases[] = {{"12000", "1.05"}, {"7500", "1.04"}, {"7499", "1.03"}, {"36000", "1.15"}, {"20000", "1.09"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Type(Load(), P::IDC_SPAN, c.span);
        EXPECT_EQ(Text(Load(), P::IDC_OUTLEN), c.span);
        EXPECT_EQ(Text(Load(), P::IDC_ETA), c.eta);
        EXPECT_DOUBLE_EQ(Design().m_Input.m_Span.toD(), std::atof(c.span));
        EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), std::atof(c.span));
        EXPECT_NEAR(Design().m_Input.m_Eta.toD(), std::atof(c.eta), 1e-6);
    }
    Type(Load(), P::IDC_SPAN, "12x");
    EXPECT_NE(PaneText().find("吊车梁跨度输入不对！"), std::string::npos);
    EXPECT_DOUBLE_EQ(Design().m_Input.m_Span.toD(), 20000.0);
    Type(Load(), P::IDC_SPAN, "0");
    EXPECT_NE(PaneText().find("吊车梁跨度必须大于0！"), std::string::npos);
    EXPECT_DOUBLE_EQ(Design().m_Input.m_Span.toD(), 20000.0);
}

// Typed key by key: each prefix ("1", "1e", "1e1" = 10 mm of "1e10") is
// no entry of its own. A refused span goes back to the last one accepted,
// in the design, the saved record and the three fields it sets.
TEST_F(CraneSheet, ARefusedSpanLeavesNoPrefixBehind)
{
    Type(Load(), P::IDC_SPAN, "9000");
    ASSERT_DOUBLE_EQ(Design().m_Input.m_Span.toD(), 9000.0);
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"1e10", "吊车梁跨度太大了！"},  {"1e300", "吊车梁跨度太大了！"}, {"200000", "吊车梁跨度太大了！"},
        {"-1", "吊车梁跨度必须大于0！"}, {"abc", "吊车梁跨度输入不对！"}, {"", "吊车梁跨度输入不对！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_Said.Clear();
        TypeKeys(Load(), P::IDC_SPAN, c.typed);
        EXPECT_NE(PaneText().find(c.said), std::string::npos) << PaneText();
        // Said in a box too: a tab click or a save may follow at once, and
        // the pane is of the page left.
        EXPECT_EQ(m_Said.Texts(), std::vector<CString>{c.said});
        EXPECT_DOUBLE_EQ(Design().m_Input.m_Span.toD(), 9000.0);
        EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), 9000.0);
        EXPECT_NEAR(Design().m_Input.m_Eta.toD(), 1.04, 1e-12);
        EXPECT_EQ(Text(Load(), P::IDC_SPAN), "9000");
        EXPECT_EQ(Text(Load(), P::IDC_OUTLEN), "9000");
        EXPECT_EQ(Text(Load(), P::IDC_ETA), "1.04");
    }
    // Nothing refused is left to stop the engineer leaving the page.
    EXPECT_EQ(ShowTab(m_Sheet, TAB_SEC), TAB_SEC);
    CStream out = CStream::CreateMemory();
    m_Item->Save(out);
    EXPECT_DOUBLE_EQ(static_cast<CCraneBeamDesign*>(m_Item->GetData())->m_Input.m_Span.toD(), 9000.0);
    // A refused length goes back too.
    ShowTab(m_Sheet, TAB_LOAD);
    TypeKeys(Load(), P::IDC_OUTLEN, "18001");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), 9000.0);
    EXPECT_EQ(Text(Load(), P::IDC_OUTLEN), "9000");
    TypeKeys(Load(), P::IDC_OUTLEN, "18000");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), 18000.0);
}

TEST_F(CraneSheet, CalculationLengthUpToTwiceTheSpan)
{
    Type(Load(), P::IDC_OUTLEN, "24000");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), 24000.0);
    Type(Load(), P::IDC_OUTLEN, "24001");
    EXPECT_NE(PaneText().find("吊车梁计算跨度太大了！"), std::string::npos);
    EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), 24000.0) << "a refused value never reaches the design";
    // Said in the text pane and in a box: a tab click or a save may follow.
    EXPECT_EQ(m_Said.Texts(), std::vector<CString>{"吊车梁计算跨度太大了！"});
    m_Said.Clear();
    EXPECT_EQ(Text(Load(), P::IDC_OUTLEN), "24000") << "the refused entry goes back";
    // Leaving the page with the entry unfinished says it in a box and
    // keeps the page.
    TypeUnfinished(Load(), P::IDC_OUTLEN, "24001");
    EXPECT_EQ(ShowTab(m_Sheet, TAB_FILLET), TAB_LOAD);
    EXPECT_TRUE(m_Said.Said("吊车梁计算跨度太大了！"));
    EXPECT_DOUBLE_EQ(Design().m_Input.m_OutLen.toD(), 24000.0);
    // η1 of 1.0 passes, below it is refused.
    Type(Load(), P::IDC_OUTLEN, "12000");
    Type(Load(), P::IDC_ETA, "1.0");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_Eta.toD(), 1.0);
    Type(Load(), P::IDC_ETA, "0.99");
    EXPECT_NE(PaneText().find("竖向荷载增大系数不能小于1.0！"), std::string::npos);
}

// The additional loads are live loads on the page: their refusals name
// them as the page does.
TEST_F(CraneSheet, AdditionalLoadRefusalsNameTheFieldsOfThePage)
{
    const struct {
        int32_t id;
        const char* typed;
        const char* message;
    } cases[] = {
        {P::IDC_ADDV, "-1", "附加竖向活载不能小于零！"},
        {P::IDC_ADDV, "10001", "附加竖向活载太大了！"},
        {P::IDC_ADDV, "1O", "附加竖向活载输入不对！"},
        {P::IDC_ADDH, "-1", "附加水平活载不能小于零！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_Said.Clear();
        Type(Load(), c.id, c.typed);
        EXPECT_EQ(m_Said.Joined(), CString(c.message));
        EXPECT_EQ(PaneText().find("恒载"), std::string::npos) << PaneText();
    }
}

TEST_F(CraneSheet, OneCraneGivesTheDesignsForces)
{
    Choose(Load(), P::IDC_ARRANGEMENT, 0);
    EXPECT_EQ(Design().m_Input.m_nCraneMode, 0);
    EXPECT_NEAR(ForceCell(1), 422.48, 0.01);
    EXPECT_NEAR(ForceCell(2), 1035.07, 0.01);
    EXPECT_NEAR(ForceCell(5), 704.13, 0.01);
    EXPECT_EQ(Load()->CraneGrid()->GetRowCount(), 2);
    Choose(Load(), P::IDC_ARRANGEMENT, 2);
    EXPECT_EQ(Load()->CraneGrid()->GetRowCount(), 3);
    EXPECT_EQ(Load()->CraneGrid()->GetItemText(2, 0), CString("吊车二"));
}

TEST_F(CraneSheet, UserForcesAreTakenInKiloNewtonsAndDroppedByANewArrangement)
{
    CGridCtrl* grid = Load()->ForceGrid();
    EXPECT_TRUE(grid->GetItemState(2, 2) & GVIS_READONLY);
    const double computedMv = Design().GetMaxMv(nullptr, false).toD();
    Click(Load(), P::IDC_USERFORCE);
    EXPECT_EQ(Design().m_Input.m_bUserForce, 1);
    EXPECT_NEAR(Design().m_Input.m_UserMv.toD(), computedMv, computedMv * 1e-6) << "the shown forces become the user's";
    EXPECT_EQ(Text(Load(), P::IDC_FORCECAPTION), "吊车梁设计内力(提示：双击可编辑内力)");
    EXPECT_FALSE(grid->GetItemState(2, 2) & GVIS_READONLY);

    grid->CommitEdit(2, 2, "250");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_UserMv.toD(), 2.5e8);
    EXPECT_EQ(grid->GetItemText(2, 2), CString("250.000"));
    grid->CommitEdit(1, 2, "300");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_UserVd.toD(), 3.0e5);
    // A typo, an empty cell and a value below −0.001 are refused naming the
    // cell by its row and column; a tiny negative one and a huge one with
    // the row's message.
    for (const char* text : {"25o", "", "abc", "-5", "1e-400"}) {
        m_Said.Clear();
        grid->CommitEdit(2, 2, text);
        EXPECT_DOUBLE_EQ(Design().m_Input.m_UserMv.toD(), 2.5e8) << text;
        EXPECT_EQ(m_Said.Joined(),
                  CString(text == std::string("-5") ? "跨中竖向弯矩设计值 内力数值：不能小于零！"
                                                    : "跨中竖向弯矩设计值 内力数值：输入数据不合法，请检查数据！"))
            << text;
    }
    grid->CommitEdit(2, 2, "-0.0005");
    EXPECT_TRUE(m_Said.Said("强度计算用跨中最大竖向弯矩设计值不应小于零！"));
    grid->CommitEdit(2, 2, "100001");
    EXPECT_TRUE(m_Said.Said("强度计算用跨中最大竖向弯矩设计值太大了！"));
    EXPECT_DOUBLE_EQ(Design().m_Input.m_UserMv.toD(), 2.5e8);

    Choose(Load(), P::IDC_ARRANGEMENT, 0);
    EXPECT_EQ(Design().m_Input.m_bUserForce, 0);
    EXPECT_FALSE(Checked(Load(), P::IDC_USERFORCE));
    EXPECT_NEAR(ForceCell(2), 1035.07, 0.01);
}

TEST_F(CraneSheet, CraneFactorsWithTheirRowsPrefix)
{
    CGridCtrl* grid = Load()->CraneGrid();
    grid->CommitEdit(1, 2, "1.0");
    EXPECT_TRUE(m_Said.Said("吊车一的动力系数不能小于1.0！")) << m_Said.Joined();
    grid->CommitEdit(1, 3, "0");
    EXPECT_TRUE(m_Said.Said("吊车一的横向水平刹车力系数不能小于0！"));
    m_Said.Clear();
    grid->CommitEdit(1, 3, "-5");
    EXPECT_EQ(m_Said.Joined(), CString("第1行 刹车系数β：不能小于零！"));
    m_Said.Clear();
    grid->CommitEdit(1, 2, "1..1");
    EXPECT_EQ(m_Said.Joined(), CString("第1行 动力系数μ：输入数据不合法，请检查数据！"));
    grid->CommitEdit(1, 2, "1.001");
    // Two identical cranes: both indices take crane 1's factor.
    EXPECT_NEAR(Design().m_Input.m_Mu[0].toD(), 1.001, 1e-6);
    EXPECT_NEAR(Design().m_Input.m_Mu[1].toD(), 1.001, 1e-6);
    EXPECT_EQ(grid->GetItemText(1, 2), CString("1.001"));
    // A factor the grid refuses, the design refuses in the same words.
    const struct {
        int32_t col;
        const char* typed;
        double stored;
        const char* message;
    } alike[] = {
        {2, "0.5", 0.5, "吊车一的动力系数不能小于1.0！"},
        {4, "10.5", 10.5, "吊车一的横向水平摆动力系数太大了！"},
    };
    for (const auto& c : alike) {
        SCOPED_TRACE(c.typed);
        m_Said.Clear();
        grid->CommitEdit(1, c.col, c.typed);
        EXPECT_EQ(m_Said.Joined(), CString(c.message));
        CCraneBeamDesign stored(Design());
        EXPECT_EQ(stored.InputRefusal(), CString());
        (c.col == 2 ? stored.m_Input.m_Mu : stored.m_Input.m_Alpha)[0] = c.stored;
        EXPECT_EQ(stored.InputRefusal(), CString(c.message));
    }
}

// A record naming a crane the library lacks: the page shows the library's
// default crane, and the factors stay the record's, also once the page is
// left and the project saved.
TEST_F(CraneSheet, ACraneTheLibraryLacksKeepsTheRecordsFactors)
{
    Choose(Load(), P::IDC_ARRANGEMENT, 2);
    Design().m_Input.m_Crane[1] = CPtr<CCrane>();
    Design().m_Input.m_Mu[1] = 1.07;
    Design().m_Input.m_Beta[1] = 0.123456789;
    Load()->UpdatePage();
    ASSERT_TRUE(Design().m_Input.m_Crane[1]);
    EXPECT_EQ(Load()->CraneGrid()->GetItemText(2, 1), Design().m_Input.m_Crane[1]->GetCraneName());
    EXPECT_EQ(Load()->CraneGrid()->GetItemText(2, 2), CString("1.070"));
    EXPECT_EQ(Design().m_Input.m_Mu[1].toD(), 1.07);
    ASSERT_EQ(ShowTab(m_Sheet, TAB_SEC), TAB_SEC);
    CStream out = CStream::CreateMemory();
    m_Item->Save(out);
    const auto& saved = *static_cast<CCraneBeamDesign*>(m_Item->GetData());
    EXPECT_EQ(saved.m_Input.m_Mu[1].toD(), 1.07);
    EXPECT_EQ(saved.m_Input.m_Beta[1].toD(), 0.123456789);
}

TEST_F(CraneSheet, AKeystrokeRunsOneValidationOneStepOneRefresh)
{
    const CPgCraneBase::SCounts before = Load()->Counts();
    Type(Load(), P::IDC_SPAN, "15000");
    const CPgCraneBase::SCounts& after = Load()->Counts();
    EXPECT_EQ(after.validations - before.validations, 1);
    EXPECT_EQ(after.steps - before.steps, 1);
    EXPECT_LE(after.refreshes - before.refreshes, 1);
    // A general value runs no design step.
    const CPgCraneBase::SCounts mid = Load()->Counts();
    Type(Load(), P::IDC_GAMMA, "1.3");
    EXPECT_EQ(Load()->Counts().validations - mid.validations, 1);
    EXPECT_EQ(Load()->Counts().steps - mid.steps, 0);
    EXPECT_EQ(Load()->Counts().refreshes - mid.refreshes, 1);
}

TEST_F(CraneSheet, SaveWithTheLoadPageInFrontHoldsWhatWasTyped)
{
    const double before = Design().m_Input.m_VDefLimit.toD();
    ASSERT_NE(before, 600.0);
    Type(Load(), P::IDC_VDEF, "600");
    EXPECT_DOUBLE_EQ(Design().m_Input.m_VDefLimit.toD(), 600.0) << "a finished entry that passes is taken";
    CStream out = CStream::CreateMemory();
    m_Item->Save(out);
    auto* saved = static_cast<CCraneBeamDesign*>(m_Item->GetData());
    EXPECT_DOUBLE_EQ(saved->m_Input.m_VDefLimit.toD(), 600.0);
    // The record: the item's base ("吊车梁设计"), then the design, which
    // reads back equal.
    const std::vector<uint8_t>& bytes = out.GetBytes();
    ASSERT_GT(bytes.size(), 23u);
    auto again = NewItem(210);
    CStream in = CStream::FromBytes(bytes);
    again->Load(in, m_Item->GetVersion());
    EXPECT_EQ(again->GetDesc(), CString("吊车梁设计"));
    EXPECT_TRUE(*static_cast<CCraneBeamDesign*>(again->GetData()) == *saved);

    // A refused value is not saved.
    Type(Load(), P::IDC_VDEF, "0");
    m_Item->Save(out);
    EXPECT_DOUBLE_EQ(saved->m_Input.m_VDefLimit.toD(), 600.0);
}

// Every edit of the input pages, with the switches on that make it apply:
// an entry that is no plain number or lies outside the field's bounds is
// refused when the entry is finished (Tab) and when the project is saved
// with it still being typed, in one message that names the field (the
// deflection limits as the page does, "容许"); the edit goes back and the
// saved record keeps what it held.
TEST_F(CraneSheet, BadEntriesOfEveryFieldAreRefusedAtTabAndAtTheSave)
{
    using Sec = CPgCraneBeamSec;
    using Fil = CPgCraneBeamFillet;
    using Rib = CPgCraneBeamRib;
    ShowTab(m_Sheet, TAB_SEC);
    Choose(&m_Sheet->m_Sec, Sec::IDC_RAILFIX, 1);
    if (!Checked(&m_Sheet->m_Sec, Sec::IDC_BRAKE))
        Click(&m_Sheet->m_Sec, Sec::IDC_BRAKE);
    Choose(&m_Sheet->m_Sec, Sec::IDC_BRAKEKIND, 0);
    ShowTab(m_Sheet, TAB_FILLET);
    if (!Checked(&m_Sheet->m_Fillet, Fil::IDC_VAREND))
        Click(&m_Sheet->m_Fillet, Fil::IDC_VAREND);
    struct SRow {
        int tab;
        int32_t id;
        const char* name;
        const char* outside; // beyond the field's bounds
    };
    const std::vector<SRow> fields = {
        {TAB_LOAD, P::IDC_SPAN, "吊车梁跨度", "200000"},
        {TAB_LOAD, P::IDC_OUTLEN, "吊车梁计算跨度", "-1"},
        {TAB_LOAD, P::IDC_ETA, "竖向荷载增大系数", "0.5"},
        {TAB_LOAD, P::IDC_GAMMA, "荷载分项系数", "-1"},
        {TAB_LOAD, P::IDC_ADDV, "附加竖向活载", "-1"},
        {TAB_LOAD, P::IDC_ADDH, "附加水平活载", "20000"},
        {TAB_LOAD, P::IDC_VDEF, "竖向容许最大挠度值", "-1"},
        {TAB_LOAD, P::IDC_HDEF, "横向容许最大挠度值", "20000"},
        {TAB_SEC, Sec::IDC_D1, "连接螺栓孔直径", "-1"},
        {TAB_SEC, Sec::IDC_E1, "螺栓孔到梁轴线距离", "-1"},
        {TAB_SEC, Sec::IDC_D2, "附加螺栓孔直径", "-1"},
        {TAB_SEC, Sec::IDC_E2, "附加螺栓孔到梁轴线距离", "-1"},
        {TAB_SEC, Sec::IDC_WIDTH, "制动梁宽度", "20000"},
        {TAB_SEC, Sec::IDC_T, "制动板厚度", "200"},
        {TAB_SEC, Sec::IDC_LEFTLAP, "制动板深入吊车梁上翼缘距离", "-1"},
        {TAB_SEC, Sec::IDC_RIGHTLAP, "制动板深入边梁上翼缘距离", "-1"},
        {TAB_FILLET, Fil::IDC_HD, "端部高度", "-1"},
        {TAB_FILLET, Fil::IDC_SU, "端部距离Su", "-1"},
        {TAB_FILLET, Fil::IDC_SD, "Sd", "7000"},
        {TAB_FILLET, Fil::IDC_UPHF, "上翼缘与腹板的连接焊缝高度", "60"},
        {TAB_FILLET, Fil::IDC_DNHF, "下翼缘与腹板的连接焊缝高度", "60"},
        {TAB_RIB, Rib::IDC_GAP, "肋端到吊车梁下翼缘距离", "200"},
    };
    QWidget* const pages[] = {&m_Sheet->m_Load, &m_Sheet->m_Sec, &m_Sheet->m_Fillet, &m_Sheet->m_Rib};
    auto refusedEverywhere = [&](const std::vector<SRow>& rows) {
        for (const auto& f : rows) {
            ASSERT_EQ(ShowTab(m_Sheet, f.tab), f.tab);
            QWidget* page = pages[f.tab];
            CStream before = CStream::CreateMemory();
            m_Item->Save(before);
            const std::vector<uint8_t> record = before.GetBytes();
            const std::string held = Text(page, f.id);
            for (const char* typed : {"８００", "1e999", "0x320", "8，00", "1e-400", f.outside}) {
                for (int atSave = 0; atSave < 2; ++atSave) {
                    SCOPED_TRACE(std::string(f.name) + " " + typed + (atSave ? " at the save" : " at Tab"));
                    m_Said.Clear();
                    if (atSave)
                        TypeUnfinished(page, f.id, typed);
                    else
                        Type(page, f.id, typed);
                    CStream out = CStream::CreateMemory();
                    m_Item->Save(out);
                    EXPECT_EQ(m_Said.Texts().size(), 1u) << m_Said.Joined().str();
                    EXPECT_TRUE(m_Said.Said(f.name)) << m_Said.Joined().str();
                    EXPECT_EQ(Text(page, f.id), held);
                    EXPECT_TRUE(out.GetBytes() == record);
                }
            }
        }
    };
    refusedEverywhere(fields);
    // The edits that hold another value by the switches: a brake truss's
    // panel, an arc step's radius.
    ShowTab(m_Sheet, TAB_SEC);
    Choose(&m_Sheet->m_Sec, Sec::IDC_BRAKEKIND, 1);
    ASSERT_EQ(Chosen(&m_Sheet->m_Sec, Sec::IDC_BRAKEKIND), 1);
    ShowTab(m_Sheet, TAB_FILLET);
    Choose(&m_Sheet->m_Fillet, Fil::IDC_SHAPE, 2);
    ASSERT_EQ(Chosen(&m_Sheet->m_Fillet, Fil::IDC_SHAPE), 2);
    refusedEverywhere({
        {TAB_SEC, Sec::IDC_T, "桁架节间距离", "-1"},
        {TAB_FILLET, Fil::IDC_SU, "圆弧半径r", "-1"},
        {TAB_FILLET, Fil::IDC_SD, "Sd", "7000"},
    });
}

// A refusal in the text pane lasts only while its value does: a valid value
// typed after it and taken by the save, or by Tab, shows the page's text again.
TEST_F(CraneSheet, RefusalLeavesTheTextPaneOnceAValidValueIsTaken)
{
    Load()->ShowText();
    const std::string text = PaneText();
    ASSERT_EQ(text.find("输入不对"), std::string::npos);
    for (int atSave = 0; atSave < 2; ++atSave) {
        SCOPED_TRACE(atSave ? "at the save" : "at Tab");
        Type(Load(), P::IDC_VDEF, "x");
        ASSERT_NE(PaneText().find("竖向容许最大挠度值输入不对！"), std::string::npos) << PaneText();
        if (atSave) {
            TypeUnfinished(Load(), P::IDC_VDEF, "800");
            CStream out = CStream::CreateMemory();
            m_Item->Save(out);
        } else {
            Type(Load(), P::IDC_VDEF, "800");
        }
        EXPECT_EQ(PaneText().find("输入不对"), std::string::npos) << PaneText();
        EXPECT_EQ(PaneText(), text);
    }
}

TEST_F(CraneSheet, TypedNumbersAreStoredAsTyped)
{
    // Numbers no float holds, typed into the edits and both grids, reach
    // the saved design as the doubles their texts read as, and the edits
    // show them as typed.
    // A factor runs the load guidance, which drops the engineer's forces:
    // it goes first.
    Load()->CraneGrid()->CommitEdit(1, 3, "0.123456789");
    Click(Load(), P::IDC_USERFORCE);
    Load()->ForceGrid()->CommitEdit(2, 2, "123.456789");
    Type(Load(), P::IDC_ETA, "1.05");
    Type(Load(), P::IDC_ADDV, "0.1");
    Type(Load(), P::IDC_VDEF, "600.7");
    CStream out = CStream::CreateMemory();
    m_Item->Save(out);
    const auto& saved = *static_cast<CCraneBeamDesign*>(m_Item->GetData());
    EXPECT_EQ(saved.m_Input.m_Eta.toD(), 1.05);
    EXPECT_EQ(saved.m_Input.m_AddVLoad.toD(), 0.1);
    EXPECT_EQ(saved.m_Input.m_VDefLimit.toD(), 600.7);
    EXPECT_EQ(saved.m_Input.m_Beta[0].toD(), 0.123456789);
    EXPECT_EQ(saved.m_Input.m_UserMv.toD(), 123.456789 * 1000000.0);
    EXPECT_EQ(Text(Load(), P::IDC_VDEF), "600.7");
    // A value of more than six digits is shown in six and kept whole.
    Type(Load(), P::IDC_SPAN, "12345.678");
    EXPECT_EQ(Text(Load(), P::IDC_OUTLEN), "12345.7");
    EXPECT_EQ(Design().m_Input.m_OutLen.toD(), 12345.678);
}

TEST_F(CraneSheet, ANewWindowStartsFromTheEditsOfTheOldSheet)
{
    Type(Load(), P::IDC_GAMMA, "1.3");
    Type(Load(), P::IDC_HDEF, "1800");
    m_Item->CreateUI(&m_View);
    auto* sheet = dynamic_cast<CSH_CraneBeam*>(m_Item->GetSheet());
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet, m_Sheet);
    m_Sheet = sheet;
    EXPECT_NEAR(Design().m_Input.m_Gamma.toD(), 1.3, 1e-6);
    EXPECT_DOUBLE_EQ(Design().m_Input.m_HDefLimit.toD(), 1800.0);
    EXPECT_EQ(Text(Load(), P::IDC_HDEF), "1800");
}

TEST_F(CraneSheet, ResultPageListsTheFullChecksRows)
{
    CCraneBeamDesign& d = Design();
    d.m_Input.m_nCraneMode = 0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Input.m_VDefLimit = 1000.0;
    d.GuideLoad();
    cranetest::SetWeldedI(d, 1000, 400, 300, 10, 20, 20);
    Load()->UpdatePage();
    ASSERT_EQ(ShowTab(m_Sheet, TAB_RESULT), TAB_RESULT);
    const std::vector<CResultInfo>& rows = m_Sheet->m_Result.Results();
    ASSERT_EQ(rows.size(), d.m_results.size());
    CGridCtrl* grid = m_Sheet->m_Result.GetGrid();
    ASSERT_EQ(grid->GetRowCount(), static_cast<int32_t>(rows.size()) + 1);
    bool bottom = false, deflection = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t r = static_cast<int32_t>(i) + 1;
        EXPECT_EQ(grid->GetItemText(r, 0), d.m_results[i].m_strItem) << r;
        if (rows[i].m_strItem == CString("下翼缘受拉强度比")) {
            bottom = true;
            EXPECT_EQ(grid->GetItemText(r, 1), CString("0.68"));
            EXPECT_EQ(grid->item(r, 3)->foreground().color(), QColor(0, 0, 0));
        }
        if (rows[i].m_strItem == CString("竖向挠度计算值(mm)")) {
            deflection = true;
            // Crane 37's wheels where they bend the beam most (the
            // structure tests scan them: 12.471; the handbook's
            // 0.1·Mvk·l²/(E·Ix) gave 12.13).
            EXPECT_EQ(grid->GetItemText(r, 1), CString("12.47"));
            EXPECT_EQ(grid->GetItemText(r, 2), CString("最大限值12.0"));
            EXPECT_EQ(grid->GetItemText(r, 3), CString("不满足"));
            EXPECT_EQ(grid->item(r, 3)->foreground().color(), QColor(255, 0, 0));
        }
    }
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(deflection);
    // Beside the list, the beam's auxiliary information.
    EXPECT_NE(m_Sheet->m_Result.GetView()->GetDocument().PlainText().find("吊车梁总质量"), std::string::npos);
}

TEST_F(CraneSheet, ResultFilesAreTestedAfterWriting)
{
    ASSERT_EQ(ShowTab(m_Sheet, TAB_RESULT), TAB_RESULT);
    const std::string docx = m_Dir + "/aux.docx";
    wt::CScriptedFileChooser chooser({CString(docx.c_str()), CString((m_Dir + "/none/aux.txt").c_str())});
    m_Sheet->m_Result.GetMenuButton()->Choose(ID_FILE_WORD);
    EXPECT_EQ(m_Said.Texts(), std::vector<CString>{"计算书输出完毕！"});
    const std::string word = structtest::PythonOutput(
        "import docx,sys; print('\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs))", docx);
    EXPECT_NE(word.find("吊车梁"), std::string::npos) << word;
    m_Said.Clear();
    m_Sheet->m_Result.GetMenuButton()->Choose(ID_FILE_TXT);
    ASSERT_EQ(m_Said.Texts().size(), 1u);
    EXPECT_FALSE(m_Said.Said("计算书输出完毕！")) << m_Said.Joined();
    m_Said.Clear();
    m_Sheet->m_Result.GetMenuButton()->Choose(ID_FILE_CANCEL);
    EXPECT_TRUE(m_Said.Texts().empty());
}

TEST(CheckList, ColoursByRowKindAndSignedValues)
{
    CGridCtrl grid;
    grid.SetRowCol(1, 0, 1, 4);
    auto row = [](const char* item, const char* value, const char* limit, bool pass, int kind) {
        CResultInfo r;
        r.m_strItem = item;
        r.m_strValue = value;
        r.m_strLimit = limit;
        r.m_strResult = pass ? "满足" : "不满足";
        r.m_bPassed = pass;
        r.m_nKey2 = kind;
        return r;
    };
    ShowCheckList(grid, {row("截面验算", "", "", true, 2), row("a", "0.50", "最大限值1.0", true, 0),
                         row("b", "1.20", "最大限值1.0", false, 0), row("c", "1.20", "最大限值1.0", false, 1),
                         row("d", "0.30", "", true, 0), row("e", "-1.30", "最大限值1.0", true, 0)});
    ASSERT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(grid.item(1, 0)->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(grid.GetItemText(1, 1), CString());
    EXPECT_EQ(grid.item(2, 3)->foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(grid.item(3, 3)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(grid.item(4, 3)->foreground().color(), QColor(255, 128, 0));
    EXPECT_EQ(grid.GetItemText(5, 2), CString("最大限值1.0"));
    // A signed value fails by its size.
    EXPECT_EQ(grid.item(6, 3)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(grid.GetItemText(6, 3), CString("不满足"));
}

TEST_F(CraneSheet, CranePickWithoutTheCraneLibraryToolSaysSo)
{
    emit Load()->CraneGrid()->cellDoubleClicked(1, 1);
    EXPECT_EQ(m_Said.Texts(), std::vector<CString>{"对应的项目没有安装！"});
    m_Said.Clear();
    emit Load()->CraneGrid()->cellDoubleClicked(1, 2);
    EXPECT_TRUE(m_Said.Texts().empty()) << "only the name column picks";
}

// The rail dialog's OK sets the rail bolts' holes only from a rail picked:
// OK on the rail the design holds keeps the engineer's holes, another rail
// brings its own (the rule: e1 = 10 trunc(0.05 B + 3.98), d1 23.5 above
// 38 kg/m, else 21.5). A new design starts with its 43 kg/m rail's holes:
// B 114 gives e1 = 10 trunc(9.68) = 90, 44.7 kg/m gives d1 23.5.
TEST_F(CraneSheet, RailBoltHolesFollowARailPickedNeverAnUnchangedOk)
{
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_RailHoleD.toD(), 23.5);
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_RailHoleE.toD(), 90.0);
    Design().m_Detail.m_RailHoleD = 25.5;
    Design().m_Detail.m_RailHoleE = 100.0;
    Load()->UpdatePage();
    const std::vector<CRANE_ORBIT> table = ReadRailTable(GetRailTablePath());
    const struct {
        int32_t row; // 0: the row the dialog selects itself
        double d1, e1;
    } cases[] = {{0, 25.5, 100.0}, {7, 25.5, 100.0}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        double e1 = 100.0, d1 = 25.5;
        if (c.row > 0 && c.row != 7) {
            ASSERT_GE(table.size(), static_cast<size_t>(c.row));
            CCraneBeamDesign::Detailing::RailBoltHoles(table[c.row - 1].m_B, table[c.row - 1].m_Weight, e1, d1);
            ASSERT_TRUE(e1 != 100.0 || d1 != 25.5);
        }
        WhenShown([&](QWidget* dlg) {
            if (c.row > 0)
                static_cast<CDlgOrbit*>(dlg)->GetGrid()->SelectRow(c.row);
            Click(dlg, IDOK);
        });
        Click(Load(), P::IDC_RAILBUTTON);
        EXPECT_DOUBLE_EQ(Design().m_Detail.m_RailHoleD.toD(), d1);
        EXPECT_DOUBLE_EQ(Design().m_Detail.m_RailHoleE.toD(), e1);
    }
}

TEST_F(CraneSheet, LoadFieldsUnderTheirGroups)
{
    using P = CPgCraneBeamLoad;
    const struct {
        int32_t id;
        const char* group;
    } cases[] = {{P::IDC_SPAN, "总体参数"},
                 {P::IDC_RAILBUTTON, "总体参数"},
                 {P::IDC_HDEF, "总体参数"},
                 {P::IDC_FATIGUE, "验算控制"},
                 {P::IDC_USERFORCE, "验算控制"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(Load(), c.id), c.group) << c.id;
}
