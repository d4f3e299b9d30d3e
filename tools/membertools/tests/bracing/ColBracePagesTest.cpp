// The column bracing sheet: its load dialogs against their closed forms,
// the table of panel forms, the panel dialog's check, the model page's
// limits and panel stack, and the result page's columns.
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <cstdlib>

#include "CBraceElement.h"
#include "ColBraceDlgs.h"
#include "ColBracePages.h"
#include "Graph.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "SecL.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t {
    WHEELLOAD = 24047,
    INTENSITY = 23189,
    DAMP = 23192,
    PERIOD = 23193,
    ACCEL1 = 24058,
    ACCEL2 = 24020,
    ACCEL1TEXT = 23194,
    PANEL_HEIGHT = 24048,
    BRACENUM = 24045,
    COLBRACE_SPACING = 24008,
    BOTTOM = 24009,
    ID_DELETE = 32772,
    SEISM = 23066,
    COLBRACE_WIND = 23177,
    RIGID = 24010,
    FORM = 23176,
};

const int32_t PARAMS[3] = {21046, 21060, 21061};

// Each dialog's fields under its groups' titles.
struct SGroupCase {
    int32_t id;
    const char* group;
};

void ExpectGroups(CModalDialog& dlg, std::vector<SGroupCase> cases)
{
    WhenShown([cases](QWidget* w) {
        for (const SGroupCase& c : cases)
            EXPECT_EQ(wt::GroupOf(w, c.id), c.group) << c.id;
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

class ColBraceDialogs : public ProjectTest {
protected:
    CHeard Said{m_Said};
};

class ColBracePages : public SheetTest<CSH_ColBrace> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(222);
    }
    CCBraceDesign& Design() { return m_Sheet->GetDesign(); }
    CPgColBraceFigure& Figure() { return m_Sheet->m_Figure; }
    CHeard Said{m_Said};
};

} // namespace

TEST_F(ColBraceDialogs, DialogsShowTheirFieldsUnderTheirGroups)
{
    CDlgColBraceCrane crane(nullptr);
    ExpectGroups(crane, {{24046, "吊车计算"}, {WHEELLOAD, "吊车计算"}});
    CDlgColBraceWind wind(nullptr);
    ExpectGroups(wind, {{21042, "风荷载标准值计算"}, {21072, "风荷载标准值计算"}, {24008, "风荷载标准值计算"}});
    CDlgLoadSeism seism(nullptr);
    ExpectGroups(seism, {{INTENSITY, "地震荷载信息"}, {ACCEL1TEXT, "地震荷载信息"}, {PERIOD, "地震荷载信息"}});
    CDlgColBraceElement panel(nullptr);
    panel.Load(CCBraceElement());
    ExpectGroups(panel, {{PANEL_HEIGHT, ""},
                         {PARAMS[0], "几何参数"},
                         {PARAMS[2], "几何参数"},
                         {RIGID, "支撑计算属性参数"},
                         {COLBRACE_WIND, "顶部荷载参数"},
                         {23065, "顶部荷载参数"},
                         {23179, "顶部荷载参数"},
                         {24051, "节段几何模型简图"}});
}

TEST_F(ColBraceDialogs, CraneAndWindLoadsOfTheirDefaults)
{
    CDlgColBraceCrane crane(nullptr);
    WhenShown([](QWidget* w) { Click(w, IDOK); });
    ASSERT_EQ(crane.DoModal(), IDOK);
    // 2 wheels × 1 crane × 29.6 t × 0.98 kN/t.
    EXPECT_NEAR(crane.m_fResult, 58.016f, 1e-4f);

    CDlgColBraceCrane small(nullptr);
    WhenShown([](QWidget* w) {
        Type(w, WHEELLOAD, "0.0005");
        Click(w, IDOK);
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(small.DoModal(), IDCANCEL);
    EXPECT_EQ(Said(), "最大轮压标准值不得小于等于0");

    // μz of category B at 9 m is 1.00: 12 × 4.5 × 0.55 × 1.05 × 1.00.
    CDlgColBraceWind wind(nullptr);
    WhenShown([](QWidget* w) { Click(w, IDOK); });
    ASSERT_EQ(wind.DoModal(), IDOK);
    EXPECT_NEAR(wind.m_fNiuZ, 1.0f, 1e-6f);
    EXPECT_NEAR(wind.m_fResult, 31.185f, 1e-4f);
}

TEST_F(ColBraceDialogs, SeismicInputLimits)
{
    struct SCase {
        const char* damp;
        const char* period;
        const char* message;
    } cases[] = {
        // 0.01 and 0.1 in single precision lie outside the double bounds.
        {"0.01", "1", "结构阻尼必须在0.01到0.1之间！"},
        {"0.1", "1", "结构阻尼必须在0.01到0.1之间！"},
        {"0.02", "0.5", ""},
        {"0.05", "1", ""},
        {"0.05", "0.49", "周期折减系数必须在0.5到1之间！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.damp);
        CDlgLoadSeism dlg(nullptr);
        WhenShown([&c](QWidget* w) {
            Type(w, DAMP, c.damp);
            Type(w, PERIOD, c.period);
            Click(w, IDOK);
            if (*c.message)
                Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), *c.message ? IDCANCEL : IDOK);
        EXPECT_EQ(Said(), c.message);
    }
    // Intensity 8 with the second acceleration, typed 7: the first, "0.1g".
    CDlgLoadSeism dlg(nullptr);
    dlg.m_nIntensity = 8;
    dlg.m_nAccel = 1;
    WhenShown([this](QWidget* w) {
        EXPECT_TRUE(Checked(w, ACCEL2));
        Type(w, INTENSITY, "7");
        EXPECT_TRUE(Checked(w, ACCEL1));
        EXPECT_EQ(Text(w, ACCEL1TEXT), "0.1g");
        Type(w, INTENSITY, "5");
        EXPECT_EQ(Said(), "地震烈度必须在6到9之间！");
        EXPECT_EQ(Text(w, INTENSITY), "7");
        Type(w, INTENSITY, "9");
        EXPECT_FALSE(Enabled(w, ACCEL1));
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nIntensity, 9);
    EXPECT_EQ(dlg.m_nAccel, -1);
}

TEST(ColBracePanelForms, ChosenFormsSetTheirValuesAndCheckInOrder)
{
    CCBraceElement p; // 9000 high, 6000 wide
    ChoosePanelForm(p, 12);
    EXPECT_DOUBLE_EQ(p.m_D1.toD(), 7200.0);
    EXPECT_DOUBLE_EQ(p.m_D2.toD(), 2000.0);
    EXPECT_DOUBLE_EQ(p.m_D3.toD(), 3600.0);
    EXPECT_TRUE(p.m_bSegRigid);
    EXPECT_FALSE(PanelForm(12).braceEnabled);
    EXPECT_STREQ(PanelForm(12).name, "门式桁架");
    ChoosePanelForm(p, 7);
    EXPECT_DOUBLE_EQ(p.m_D1.toD(), 3000.0);
    EXPECT_DOUBLE_EQ(p.m_D2.toD(), 0.0);

    struct SCase {
        int32_t form;
        double d1, d2, d3;
        const char* message; // null: passes
        int32_t focus;
        uint32_t restore; // bit 0 D1, 1 D2, 2 D3
    } cases[] = {
        {9, 0, 9000, 0, nullptr, 0, 0},
        {9, 0, 0, 0, "参数2必须大于0！", 2, 2},
        {9, 100, 9000, 0, "参数1+参数2不能大于节段高度！", 1, 1},
        {3, 5000, 5000, 0, "参数1+参数2不能大于节段高度！", 1, 3},
        {1, -1, 0, 0, "参数1必须大于等于0！", 1, 1},
        {1, 9000, 0, 0, nullptr, 0, 0},
        {4, 3000, 0, 0, "参数1不能大于等于节段宽度的一半！", 1, 1},
        {12, 7200, 2000, 7200, "参数3不能大于等于参数1！", 3, 4},
        {12, 7200, 2000, 0, "参数3必须大于0！", 3, 4},
        {10, 0, 4500, 1, "参数1+2倍参数2+参数3不能大于节段高度！", 1, 7},
        {11, 0, 3000, 1, "参数1+3倍参数2+2倍参数3不能大于节段高度！", 1, 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.form);
        CCBraceElement q;
        q.m_nSegType = c.form;
        q.m_D1 = c.d1;
        q.m_D2 = c.d2;
        q.m_D3 = c.d3;
        const char* message = nullptr;
        int32_t focus = 0;
        uint32_t restore = 0;
        EXPECT_EQ(CheckPanelForm(q, message, focus, restore), c.message != nullptr);
        if (c.message) {
            EXPECT_STREQ(message, c.message);
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(restore, c.restore);
        }
    }
}

// A refused check puts back every parameter its message names; the others
// keep what was typed.
TEST_F(ColBraceDialogs, RefusedPanelParametersComeBack)
{
    struct SCase {
        int32_t form;
        const char* typed[3]; // D1 to D3; null: left as shown
        const char* message;
        const char* shown[3]; // afterwards
    } cases[] = {
        {3, {"5000", "5000", nullptr}, "参数1+参数2不能大于节段高度！", {"3000", "3000", "0"}},
        {9, {"100", nullptr, nullptr}, "参数1+参数2不能大于节段高度！", {"0", "9000", "0"}},
        {10, {"1000", "4000", "500"}, "参数1+2倍参数2+参数3不能大于节段高度！", {"0", "4500", "0"}},
        {12, {"6000", "1000", "6500"}, "参数3不能大于等于参数1！", {"6000", "1000", "3600"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.form);
        CCBraceElement panel;
        ChoosePanelForm(panel, c.form);
        CDlgColBraceElement dlg(nullptr);
        dlg.Load(panel);
        std::string shown[3];
        WhenShown([&](QWidget* w) {
            // Set without the keystroke handlers, then checked at once.
            for (int k = 0; k < 3; ++k)
                if (c.typed[k])
                    dynamic_cast<QLineEdit*>(Ctl(w, PARAMS[k]))->setText(c.typed[k]);
            Click(w, IDOK);
            for (int k = 0; k < 3; ++k)
                shown[k] = Text(w, PARAMS[k]);
            Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(Said(), c.message);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(shown[k], c.shown[k]) << k;
    }
}

// The panel dialog and the column bracing design refuse the same panels in
// the same words (the design names the panel); the dialog keeps its focus
// on the parameter the message names first.
TEST_F(ColBraceDialogs, PanelDialogAndDesignRefuseTheSamePanels)
{
    struct SCase {
        int32_t form;
        const char* typed[4]; // height, D1 to D3; null: as loaded
        const char* message;
        int32_t focus;
    } cases[] = {
        {1, {"0", nullptr, nullptr, nullptr}, "节段高度必须大于0！", PANEL_HEIGHT},
        {1, {nullptr, "-1", nullptr, nullptr}, "参数1必须大于等于0！", PARAMS[0]},
        {2, {nullptr, "0", nullptr, nullptr}, "参数1必须大于0！", PARAMS[0]},
        {3, {"5000", nullptr, nullptr, nullptr}, "参数1+参数2不能大于节段高度！", PARAMS[0]},
        {4, {nullptr, "3000", nullptr, nullptr}, "参数1不能大于等于节段宽度的一半！", PARAMS[0]},
        {7, {nullptr, nullptr, "9001", nullptr}, "参数2不能大于节段高度！", PARAMS[1]},
        {12, {nullptr, nullptr, nullptr, "0"}, "参数3必须大于0！", PARAMS[2]},
    };
    const int32_t ids[4] = {PANEL_HEIGHT, PARAMS[0], PARAMS[1], PARAMS[2]};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.message);
        CCBraceElement panel;
        ChoosePanelForm(panel, c.form);
        CDlgColBraceElement dlg(nullptr);
        dlg.Load(panel);
        QWidget* focused = nullptr;
        WhenShown([&](QWidget* w) {
            for (int k = 0; k < 4; ++k)
                if (c.typed[k])
                    dynamic_cast<QLineEdit*>(Ctl(w, ids[k]))->setText(c.typed[k]);
            Click(w, IDOK);
            focused = w->focusWidget();
            EXPECT_EQ(focused, Ctl(w, c.focus));
            Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(Said(), c.message);

        CCBraceDesign d;
        CCBraceElement& p = d.m_Segments[0];
        p = panel;
        CReal* fields[4] = {&p.m_SegHeight, &p.m_D1, &p.m_D2, &p.m_D3};
        for (int k = 0; k < 4; ++k)
            if (c.typed[k])
                *fields[k] = std::atof(c.typed[k]);
        EXPECT_EQ(d.InputRefusal(), CString("第1节段：") + c.message);
    }
}

// A column bracing stored with a panel its rules refuse opens as it is,
// saying why it will not run.
TEST_F(ColBraceDialogs, AToolStoredWithARefusedPanelOpensSayingWhy)
{
    auto item = NewItem(222);
    auto* stored = static_cast<CCBraceDesign*>(item->GetData());
    stored->m_Segments[0].m_nSegType = 2;
    stored->m_Segments[0].m_D1 = 0.0;
    CHostView view;
    ASSERT_NE(Open(*item, view), nullptr);
    EXPECT_EQ(Said(), "第1节段：参数1必须大于0！");
    EXPECT_EQ(stored->m_Segments[0].m_D1.toD(), 0.0);
}

// Each accepted keystroke reshapes the working panel and its drawing; a new
// height also moves the wind; a refused one leaves the panel as it was.
TEST_F(ColBraceDialogs, PanelFollowsEachKeystroke)
{
    CDlgColBraceElement dlg(nullptr);
    dlg.Load(CCBraceElement());
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(dlg.ShownSketch(), 24017);
        ASSERT_NE(dlg.GetPreview(), nullptr);
        const CPtr<CGraph> first = dlg.GetPreview()->GetGraph();
        EXPECT_TRUE(first);
        Type(w, PANEL_HEIGHT, "6000");
        EXPECT_DOUBLE_EQ(dlg.m_Panel.m_SegHeight.toD(), 6000.0);
        EXPECT_NE(dlg.GetPreview()->GetGraph().get(), first.get());
        // Top at 6 m (μz 1.0), half of 6 m: 12 × 3 × 0.55 × 1.05 kN.
        EXPECT_NEAR(Number(w, COLBRACE_WIND), 20.79, 1e-4);
        Type(w, PARAMS[0], "2000");
        EXPECT_DOUBLE_EQ(dlg.m_Panel.m_D1.toD(), 2000.0);
        Type(w, PARAMS[0], "7000");
        EXPECT_EQ(Said(), "参数1不能大于节段高度！");
        EXPECT_EQ(Text(w, PARAMS[0]), "2000");
        EXPECT_DOUBLE_EQ(dlg.m_Panel.m_D1.toD(), 2000.0);
        Click(w, RIGID);
        EXPECT_TRUE(dlg.m_Panel.m_bSegRigid);
        // Another form draws its own sketch.
        Choose(w, FORM, 12);
        EXPECT_EQ(dlg.ShownSketch(), 24028);
        EXPECT_DOUBLE_EQ(dlg.m_Panel.m_D1.toD(), 4800.0);
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ColBraceDialogs, PanelWithoutHeightIsRefused)
{
    CDlgColBraceElement dlg(nullptr);
    dlg.Load(CCBraceElement());
    // The top panel's wind over half its height: 12 × 4.5 × 0.55 × 1.05.
    EXPECT_NEAR(dlg.m_Panel.m_WindLoad.toD() * 0.001, 31.185, 1e-4);
    WhenShown([](QWidget* w) {
        Type(w, PANEL_HEIGHT, "0");
        Click(w, IDOK);
        EXPECT_EQ(Text(w, PANEL_HEIGHT), "9000");
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Said(), "节段高度必须大于0！");
}

TEST_F(ColBracePages, NewPanelAndTheModelLimits)
{
    CGridCtrl* grid = Figure().GetGrid();
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetItemText(1, 4), CString("31.18"));
    EXPECT_EQ(grid->GetItemText(1, 1), CString("9.000"));
    struct SCase {
        int32_t id;
        const char* typed;
        const char* message;
    } cases[] = {
        {COLBRACE_SPACING, "1", "柱距必须大于1！"},
        {COLBRACE_SPACING, "50", "柱距必须小于50米！"},
        {COLBRACE_SPACING, "1.01", ""},
        {COLBRACE_SPACING, "49.9", ""},
        {BRACENUM, "0", "同一柱列纵向支撑个数必须大于0！"},
        {BOTTOM, "100", "柱底标高必须小于100！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = Text(&Figure(), c.id);
        Type(&Figure(), c.id, c.typed);
        EXPECT_EQ(Said(), c.message);
        EXPECT_EQ(Text(&Figure(), c.id), *c.message ? before : std::string(c.typed));
    }
    EXPECT_DOUBLE_EQ(Design().m_Bay.toD(), 49900.0);
    EXPECT_DOUBLE_EQ(Design().m_Segments[0].m_SegWidth.toD(), 49900.0);
}

// The model's geometry in its titled group: the spacing and base, the
// seismic switch, the panels and their commands; the brace count apart. The
// panel list stands below the fields, never over them.
TEST_F(ColBracePages, ModelPageShowsThePanelsUnderTheGeometryGroup)
{
    CPgColBraceFigure& page = Figure();
    for (const SGroupCase& c : std::vector<SGroupCase>{{BRACENUM, ""},
                                                       {COLBRACE_SPACING, "几何参数(单位kN,m)"},
                                                       {BOTTOM, "几何参数(单位kN,m)"},
                                                       {SEISM, "几何参数(单位kN,m)"},
                                                       {24035, "几何参数(单位kN,m)"},
                                                       {24032, "几何参数(单位kN,m)"}})
        EXPECT_EQ(wt::GroupOf(&page, c.id), c.group) << c.id;
    const QWidget* grid = Figure().GetGrid();
    ASSERT_NE(grid, nullptr);
    for (int32_t id : {int32_t(BRACENUM), int32_t(COLBRACE_SPACING), int32_t(BOTTOM), int32_t(SEISM), 24050}) {
        const QWidget* w = GetDlgItem(&page, id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_LE(w->geometry().bottom(), grid->geometry().top()) << id;
    }
    EXPECT_GE(grid->height(), 100);
}

TEST_F(ColBracePages, BaseElevationMovesEveryPanelAndTheLastPanelStays)
{
    Design().m_Segments.resize(2);
    Design().m_Segments[1].m_SegBottom = 9000.0;
    Type(&Figure(), BOTTOM, "1.5");
    EXPECT_DOUBLE_EQ(Design().m_Height.toD(), 1500.0);
    EXPECT_DOUBLE_EQ(Design().m_Segments[0].m_SegBottom.toD(), 1500.0);
    EXPECT_DOUBLE_EQ(Design().m_Segments[1].m_SegBottom.toD(), 10500.0);
    EXPECT_DOUBLE_EQ(Design().m_Segments[1].m_SegHeight.toD(), 9000.0);
    Design().m_Segments.resize(1);
    Figure().FillGrid();
    Figure().PanelCommand(ID_DELETE);
    EXPECT_EQ(Said(), "必须存在1个节段,可以通过编辑来修改！");
    EXPECT_EQ(Design().m_Segments.size(), 1u);
}

TEST_F(ColBracePages, ResultColumnsWithoutTheSeismicCheck)
{
    ShowTab(m_Sheet, 2);
    // Analysed through the engine.
    EXPECT_FALSE(m_Sheet->IsChanged());
    CGridCtrl* grid = m_Sheet->m_Result.GetGrid();
    EXPECT_GT(grid->GetRowCount(), 1);
    ASSERT_EQ(grid->GetColumnCount(), 5);
    EXPECT_EQ(grid->GetItemText(0, 2), CString("长细比"));
    EXPECT_EQ(grid->GetItemText(0, 4), CString("通过"));
    for (int32_t r = 1; r < grid->GetRowCount(); ++r) {
        const std::string kind = grid->GetItemText(r, 1).str();
        EXPECT_TRUE(kind == "系杆" || kind == "腹杆") << kind;
    }
}

TEST_F(ColBracePages, SeismicCheckAddsItsColumn)
{
    Click(&Figure(), SEISM);
    ShowTab(m_Sheet, 2);
    EXPECT_EQ(Design().m_bSeism, 1);
    CGridCtrl* grid = m_Sheet->m_Result.GetGrid();
    ASSERT_EQ(grid->GetColumnCount(), 6);
    EXPECT_EQ(grid->GetItemText(0, 4), CString("地震应力"));
    EXPECT_EQ(grid->GetItemText(0, 5), CString("通过"));
}

// The seismic dialog edits the design's own input: what OK gives is the
// design's at once; it calls for a new run only while the seismic check is
// on.
TEST_F(ColBracePages, SeismicDialogEditsTheDesignsInput)
{
    ShowTab(m_Sheet, 2);
    ShowTab(m_Sheet, 0);
    ASSERT_FALSE(m_Sheet->IsChanged());
    WhenShown([](QWidget* w) {
        Type(w, INTENSITY, "8");
        Click(w, IDOK);
    });
    Figure().EditSeism();
    EXPECT_EQ(Design().m_nIntensity, 8);
    EXPECT_FALSE(m_Sheet->IsChanged());

    Click(&Figure(), SEISM);
    ShowTab(m_Sheet, 2);
    ShowTab(m_Sheet, 0);
    ASSERT_FALSE(m_Sheet->IsChanged());
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, INTENSITY), "8");
        Type(w, DAMP, "0.05");
        Click(w, IDOK);
    });
    Figure().EditSeism();
    EXPECT_EQ(Design().m_fDamp, 0.05f);
    EXPECT_TRUE(m_Sheet->IsChanged());
}

// A stress or slenderness that is not a number fails its row of the result
// page, whatever the comparison with its limit would say.
TEST_F(ColBracePages, AValueThatIsNotANumberFailsItsResultRow)
{
    Click(&Figure(), SEISM);
    ShowTab(m_Sheet, 2);
    const std::vector<SBraceCheckRow> sound = BraceCheckRows(Design(), true, true);
    ASSERT_FALSE(sound.empty());
    ASSERT_TRUE(sound[0].Passed());
    const size_t member = sound[0].member;
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        CReal CBraceLine::*value;
        double spoilt;
    } cases[] = {
        {&CBraceLine::m_Stress, nan},
        {&CBraceLine::m_Stress, -inf},
        {&CBraceLine::m_SeismStress, nan},
        {&CBraceLine::m_Lambda, nan},
    };
    for (const auto& c : cases) {
        CBraceLine& bar = Design().m_Lines[member];
        const CReal kept = bar.*c.value;
        bar.*c.value = c.spoilt;
        const std::vector<SBraceCheckRow> rows = BraceCheckRows(Design(), true, true);
        bar.*c.value = kept;
        ASSERT_EQ(rows[0].member, member);
        EXPECT_FALSE(rows[0].Passed()) << c.spoilt;
    }
}

// A web member in tension is judged against the limit of GB 50017-2003
// table 5.3.9, as the book judges it: 300 below the crane beams, 400 above
// or without crane braking; a tensioned rod has none.
TEST(ColBraceRows, TensionMembersTakeTheirOwnSlendernessLimit)
{
    CCBraceDesign d;
    ASSERT_FALSE(d.m_Segments.empty());
    size_t web = d.m_Lines.size();
    for (size_t i = 0; i < d.m_Lines.size() && web == d.m_Lines.size(); ++i)
        if (d.m_Lines[i].m_nType == 3 && d.m_Lines[i].m_bActive)
            web = i;
    ASSERT_LT(web, d.m_Lines.size());
    CBraceLine& bar = d.m_Lines[web];
    bar.SetSec(new CSecL);
    bar.m_Force = 10000.0;
    bar.m_Lambda = 350.0;
    auto rowOf = [&]() {
        for (const SBraceCheckRow& r : BraceCheckRows(d, true, false))
            if (r.member == web)
                return r;
        ADD_FAILURE() << "no row";
        return SBraceCheckRow{};
    };
    d.m_Segments[0].m_CraneLoad = 20000.0;
    EXPECT_DOUBLE_EQ(rowOf().lambdaLimit, 300.0);
    EXPECT_TRUE(rowOf().lambdaFails);
    EXPECT_EQ(LambdaText(bar.m_Lambda, rowOf().lambdaLimit), CString("350.0(300)"));
    for (CCBraceElement& panel : d.m_Segments)
        panel.m_CraneLoad = 0.0;
    EXPECT_DOUBLE_EQ(rowOf().lambdaLimit, 400.0);
    EXPECT_FALSE(rowOf().lambdaFails);
    // Compressed: 220 as before.
    bar.m_Force = -10000.0;
    EXPECT_TRUE(rowOf().lambdaFails);
}

// A μz the engineer picks through the height dialog (terrain A, 1.38 at 8 m)
// or types stays his: reopening the panel keeps its wind load, and a new
// height moves it on the same terrain, or with the same μz. The panel top
// takes w = 12 m × (panel height / 2) × 0.55 × 1.05 × μz.
TEST_F(ColBraceDialogs, PanelKeepsTheEngineersTerrainAndMuZ)
{
    enum : int32_t { WIND_BUTTON = 23180, MUZ = 21057, MUZ_BUTTON = 21071, ROUGHNESS = 21051 };
    auto load = [](double height, double muZ) { return 12.0 * height / 2.0 * 0.55 * 1.05 * muZ; };
    CCBraceElement panel;
    panel.m_SegHeight = 8000.0;
    CDlgColBraceElement dlg(nullptr);
    dlg.Load(panel, true);
    EXPECT_NEAR(dlg.m_Panel.m_WindLoad.toD() * 0.001, load(8.0, 1.0), 1e-4);
    WhenShown([&](QWidget* w) {
        WhenShown([&](QWidget* wind) {
            EXPECT_EQ(Text(wind, MUZ), "1");
            WhenShown([](QWidget* h) {
                EXPECT_EQ(Chosen(h, ROUGHNESS), 1);
                Choose(h, ROUGHNESS, 0);
                Click(h, IDOK);
            });
            Click(wind, MUZ_BUTTON);
            EXPECT_EQ(Text(wind, MUZ), "1.38");
            Click(wind, IDOK);
        });
        Click(w, WIND_BUTTON);
        EXPECT_NEAR(Number(w, COLBRACE_WIND), load(8.0, 1.38), 1e-4);
        Click(w, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CCBraceElement stored = dlg.m_Panel;

    // Reopened: the load stays; the wind dialog opens on terrain A.
    CDlgColBraceElement again(nullptr);
    again.Load(stored);
    EXPECT_NEAR(again.m_Panel.m_WindLoad.toD() * 0.001, load(8.0, 1.38), 1e-4);
    WhenShown([&](QWidget* w) {
        EXPECT_NEAR(Number(w, COLBRACE_WIND), load(8.0, 1.38), 1e-4);
        // 9 m is still below 10 m: 1.38; at 12 m terrain A gives
        // 1.38 + 0.4 × (1.52 − 1.38) = 1.436.
        Type(w, PANEL_HEIGHT, "9000");
        EXPECT_NEAR(Number(w, COLBRACE_WIND), load(9.0, 1.38), 1e-4);
        Type(w, PANEL_HEIGHT, "12000");
        EXPECT_NEAR(Number(w, COLBRACE_WIND), load(12.0, 1.436), 1e-4);
        WhenShown([&](QWidget* wind) {
            EXPECT_EQ(Text(wind, MUZ), "1.436");
            WhenShown([](QWidget* h) {
                EXPECT_EQ(Chosen(h, ROUGHNESS), 0);
                Click(h, IDCANCEL);
            });
            Click(wind, MUZ_BUTTON);
            // A μz of his own.
            Type(wind, MUZ, "1.2");
            Click(wind, IDOK);
        });
        Click(w, WIND_BUTTON);
        EXPECT_NEAR(Number(w, COLBRACE_WIND), load(12.0, 1.2), 1e-4);
        Type(w, PANEL_HEIGHT, "8000");
        EXPECT_NEAR(Number(w, COLBRACE_WIND), load(8.0, 1.2), 1e-4);
        Click(w, IDCANCEL);
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

// A panel added on top of the 9 m one is loaded for its own place on
// terrain B: top 18 m, μz = 1.14 + 0.6 × (1.25 − 1.14) = 1.206, half of 9 m:
// 12 × 4.5 × 0.55 × 1.05 × 1.206 = 37.608 kN. The 9 m top below it now takes
// half of both panels: 12 × 9 × 0.55 × 1.05 × 1.00 = 62.37 kN.
TEST_F(ColBracePages, AddedPanelTakesTheWindOfItsPlace)
{
    WhenShown([](QWidget* w) { Click(w, IDOK); });
    Figure().PanelCommand(32771);
    CGridCtrl* grid = Figure().GetGrid();
    ASSERT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetItemText(1, 4), CString("62.37"));
    EXPECT_EQ(grid->GetItemText(2, 4), CString("37.61"));
}

// One wind for the bracing, on the terrain it names. An 8 m panel put on
// terrain A (GB 50009-2001 table 7.2.1: μz 1.38 at 10 m and below, 1.52 at
// 15 m, 1.63 at 20 m) takes 12 × 4 × 0.55 × 1.05 × 1.38 = 38.25 kN. A 9 m
// panel added above stands on A too: top 17 m, μz 1.52 + 0.4 × 0.11 = 1.564,
// 12 × 4.5 × 0.55 × 1.05 × 1.564 = 48.77 kN, and the 8 m top then takes half
// of both: 12 × 8.5 × 0.55 × 1.05 × 1.38 = 81.29 kN. w0 raised to 0.7 in the
// upper panel's dialog raises both: 103.46 and 62.08 kN, and the lower
// panel still shows μz 1.38 on terrain A.
TEST_F(ColBracePages, PanelsShareOneWindOnTheTerrainShown)
{
    enum : int32_t { WIND_BUTTON = 23180, MUZ = 21057, MUZ_BUTTON = 21071, ROUGHNESS = 21051, W0 = 21059 };
    enum : int32_t { TERRAIN = 24060, PANEL_TERRAIN = 24061 };
    CGridCtrl* grid = Figure().GetGrid();
    grid->SelectRow(1);
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, PANEL_TERRAIN), "μz=1.000（地面粗糙度：B类）");
        Type(w, PANEL_HEIGHT, "8000");
        WhenShown([](QWidget* wind) {
            EXPECT_EQ(Text(wind, TERRAIN), "地面粗糙度：B类");
            WhenShown([](QWidget* h) {
                Choose(h, ROUGHNESS, 0);
                Click(h, IDOK);
            });
            Click(wind, MUZ_BUTTON);
            EXPECT_EQ(Text(wind, TERRAIN), "地面粗糙度：A类");
            Click(wind, IDOK);
        });
        Click(w, WIND_BUTTON);
        EXPECT_EQ(Text(w, PANEL_TERRAIN), "μz=1.380（地面粗糙度：A类）");
        Click(w, IDOK);
    });
    Figure().PanelCommand(32795);
    EXPECT_EQ(grid->GetItemText(1, 4), CString("38.25"));

    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, PANEL_TERRAIN), "μz=1.564（地面粗糙度：A类）");
        Click(w, IDOK);
    });
    Figure().PanelCommand(32771);
    ASSERT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetItemText(1, 4), CString("81.29"));
    EXPECT_EQ(grid->GetItemText(2, 4), CString("48.77"));

    grid->SelectRow(2);
    WhenShown([](QWidget* w) {
        WhenShown([](QWidget* wind) {
            Type(wind, W0, "0.7");
            Click(wind, IDOK);
        });
        Click(w, WIND_BUTTON);
        Click(w, IDOK);
    });
    Figure().PanelCommand(32795);
    EXPECT_EQ(grid->GetItemText(1, 4), CString("103.46"));
    EXPECT_EQ(grid->GetItemText(2, 4), CString("62.08"));

    // A μz typed in names the terrain it belongs to, or none.
    grid->SelectRow(1);
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, PANEL_TERRAIN), "μz=1.380（地面粗糙度：A类）");
        WhenShown([](QWidget* wind) {
            EXPECT_EQ(Text(wind, MUZ), "1.38");
            EXPECT_EQ(Text(wind, W0), "0.7");
            EXPECT_EQ(Text(wind, TERRAIN), "地面粗糙度：A类");
            Type(wind, MUZ, "1.2");
            EXPECT_EQ(Text(wind, TERRAIN), "地面粗糙度：自定");
            Type(wind, MUZ, "1");
            EXPECT_EQ(Text(wind, TERRAIN), "地面粗糙度：B类");
            Click(wind, IDCANCEL);
        });
        Click(w, WIND_BUTTON);
        Click(w, IDCANCEL);
    });
    Figure().PanelCommand(32795);
}
