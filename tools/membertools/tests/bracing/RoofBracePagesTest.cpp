// The roof bracing sheet run as the engineer runs it: the guided wind loads,
// the model page's checks, the span list, the supports, the member grid's
// selection and section assignment, and the result page through the engine.
#include <QLineEdit>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "GridCtrl.h"
#include "ResultGrid.h"
#include "MemberToolsTestSupport.h"
#include "RoofBracePages.h"
#include "SecBase.h"

using namespace mttest;

namespace {

enum : int32_t {
    ROOFBRACE_SPACING = 24008,
    WIDTH = 24013,
    ROOFBRACE_BRACENUM = 24015,
    ROOFBRACE_RIGID = 24010,
    SHOWALL = 24020,
    COUNT = 24034,
    ROOFBRACE_SPAN = 24035,
    ID_ROOFBRACE_DELETE = 32772,
    ID_MOVEUP = 32791,
    ID_ADD = 32771,
    SELECT_ALL = 32832,
    SELECT_WEBS = 32833,
    SELECT_TIES = 32834,
    PIPE = 40005,
    ROOFBRACE_SELFWEIGHT = 23170,
};

class RoofBracePages : public SheetTest<CSH_RoofBrace> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(221);
    }
    CRBraceDesign& Design() { return m_Sheet->GetDesign(); }
    CPgRoofBraceFigure& Figure() { return m_Sheet->m_Figure; }
    CHeard Said{m_Said};
};

std::vector<std::string> Column(CGridCtrl* grid, int32_t col)
{
    std::vector<std::string> cells;
    for (int32_t r = 1; r < grid->GetRowCount(); ++r)
        cells.push_back(grid->GetItemText(r, col).str());
    return cells;
}

} // namespace

TEST_F(RoofBracePages, NewToolGuidesTheWindOnTheGableIntoNodeLoads)
{
    // q = 1.4 × 0.00055 × 1.05 × 4000 = 3.234 N/mm over 6000 mm panels.
    EXPECT_EQ(Column(Figure().LoadGrid(), 1),
              (std::vector<std::string>{"9.702", "19.404", "19.404", "19.404", "9.702"}));
    EXPECT_EQ(Column(Figure().LoadGrid(), 0), (std::vector<std::string>{"F1", "F2", "F3", "F4", "F5"}));
    EXPECT_EQ(Column(Figure().SpanGrid(), 0), std::vector<std::string>{"4"});
    EXPECT_EQ(Column(Figure().SpanGrid(), 1), std::vector<std::string>{"6000"});
    EXPECT_EQ(Text(&Figure(), ROOFBRACE_SPACING), "6000");
    EXPECT_EQ(Text(&Figure(), WIDTH), "4000");
    EXPECT_EQ(Text(&Figure(), 24011), "0.5775");
    // wk is computed from the wind data (its button): shown, never typed,
    // and it looks so.
    EXPECT_FALSE(Enabled(&Figure(), 24011));
    // One support column per node of the supported chord.
    EXPECT_EQ(Figure().SupportGrid()->GetColumnCount(), 6);
}

TEST_F(RoofBracePages, ModelChecksRefuseOutOfRangeValuesAndKeepThePreviousOne)
{
    struct SCase {
        int32_t id;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {ROOFBRACE_SPACING, "50000", ""},
        {ROOFBRACE_SPACING, "50000.5", "屋面支撑的间距必须小于50000！"},
        {ROOFBRACE_SPACING, "0.0005", "屋面支撑的间距必须大于0！"},
        {ROOFBRACE_SPACING, "-5", "屋面支撑的间距必须大于0！"},
        {ROOFBRACE_SPACING, "6000", ""},
        {WIDTH, "50000", ""},
        {WIDTH, "50000.5", "分担风荷载宽度必须小于50000！"},
        {WIDTH, "0", "分担风荷载宽度必须大于0！"},
        {WIDTH, "4000", ""},
        {ROOFBRACE_BRACENUM, "0", "共同作用的支撑数必须大于0！"},
        {ROOFBRACE_BRACENUM, "2", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = Text(&Figure(), c.id);
        // Spacing and width are checked as they are typed, all of them when
        // the page checks its input.
        Type(&Figure(), c.id, c.typed);
        Figure().CheckInput();
        EXPECT_NE(Said().find(c.message), std::string::npos);
        EXPECT_TRUE(Figure().CheckInput());
        EXPECT_EQ(Text(&Figure(), c.id), *c.message ? before : std::string(c.typed));
    }
    // A typed spacing and width reach the design at once.
    EXPECT_DOUBLE_EQ(Design().m_Bay.toD(), 6000.0);
    EXPECT_DOUBLE_EQ(Design().m_ShareHeight.toD(), 4000.0);
}

TEST_F(RoofBracePages, AFieldThatDoesNotReadTakesAllThreeBack)
{
    // A count typed but not yet checked, then a spacing that is no number.
    dynamic_cast<QLineEdit*>(Ctl(&Figure(), ROOFBRACE_BRACENUM))->setText("3");
    dynamic_cast<QLineEdit*>(Ctl(&Figure(), WIDTH))->setText("5000");
    Type(&Figure(), ROOFBRACE_SPACING, "6x");
    EXPECT_FALSE(Said().empty());
    EXPECT_EQ(Text(&Figure(), ROOFBRACE_SPACING), "6000");
    EXPECT_EQ(Text(&Figure(), WIDTH), "4000");
    EXPECT_EQ(Text(&Figure(), ROOFBRACE_BRACENUM), "1");
    // A refused count comes back as whole bracings.
    Design().m_fBraceNum = 2.5f;
    Figure().ShowValues();
    Type(&Figure(), ROOFBRACE_BRACENUM, "0");
    EXPECT_FALSE(Figure().CheckInput());
    EXPECT_NE(Said().find("共同作用的支撑数必须大于0！"), std::string::npos);
    EXPECT_EQ(Text(&Figure(), ROOFBRACE_BRACENUM), "2");
    EXPECT_FLOAT_EQ(Design().m_fBraceNum, 2.0f);
}

TEST_F(RoofBracePages, SpanListOperationsAndTheEmptyList)
{
    Figure().SpanCommand(ID_ROOFBRACE_DELETE);
    EXPECT_EQ(Said(), "请选中要删除的项！");
    Figure().SpanGrid()->SelectRow(1);
    Figure().SpanCommand(ID_MOVEUP); // the first entry stays
    EXPECT_EQ(Design().m_SpanNum, std::vector<int32_t>{4});
    Figure().SpanCommand(ID_ROOFBRACE_DELETE);
    EXPECT_TRUE(Design().m_SpanNum.empty());
    Said();
    EXPECT_FALSE(Figure().OnKillActive());
    EXPECT_NE(Said().find("缺少跨度跨数信息！"), std::string::npos);
    // An entry added through the dialog: 3 spans of 5000 mm.
    WhenShown([](QWidget* w) {
        EXPECT_EQ(Text(w, IDOK), "添加");
        EXPECT_EQ(Text(w, IDCANCEL), "关闭");
        Type(w, COUNT, "3");
        Type(w, ROOFBRACE_SPAN, "5000");
        Click(w, IDOK);
    });
    Figure().SpanCommand(ID_ADD);
    EXPECT_EQ(Design().m_SpanNum, std::vector<int32_t>{3});
    ASSERT_EQ(Design().m_SpanLen.size(), 1u);
    EXPECT_DOUBLE_EQ(Design().m_SpanLen[0].toD(), 5000.0);
    // Four nodes loaded: 3.234 × 2500 and 3.234 × 5000 N.
    EXPECT_EQ(Column(Figure().LoadGrid(), 1), (std::vector<std::string>{"8.085", "16.17", "16.17", "8.085"}));
}

TEST_F(RoofBracePages, SpanDialogLimits)
{
    struct SCase {
        const char* count;
        const char* span;
        const char* message;
    } cases[] = {
        {"1", "6000", ""},
        {"100", "50000", ""},
        {"0", "6000", "个数必须大于0！"},
        {"101", "6000", "个数必须小于100！"},
        {"2", "0", "间距必须大于0！"},
        {"2", "50000.5", "间距必须小于50000！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " " + c.span);
        CDlgRoofBraceFigure dlg(0, nullptr);
        WhenShown([&c](QWidget* w) {
            Type(w, COUNT, c.count);
            Type(w, ROOFBRACE_SPAN, c.span);
            Click(w, IDOK);
            if (*c.message)
                Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), *c.message ? IDCANCEL : IDOK);
        EXPECT_EQ(Said(), c.message);
    }
}

// The count of spans typed key by key: a point or an exponent is refused
// as typed, naming the field, and never joins the digits around it ("4.5"
// as 45 spans, "6..0" as 60).
TEST_F(RoofBracePages, ASpanCountWithAPointIsRefusedAsTyped)
{
    for (const char* count : {"4.5", "6..0", "1e999", "0.3"}) {
        SCOPED_TRACE(count);
        CDlgRoofBraceFigure dlg(0, nullptr);
        WhenShown([&](QWidget* w) {
            Type(w, ROOFBRACE_SPAN, "6000");
            // Return is the dialog's "添加".
            PressKeys(w, COUNT, count);
            if (w->isVisible())
                Click(w, IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(Said(), "跨数：输入数据不合法，请检查数据！");
    }
}

TEST_F(RoofBracePages, TheLastTwoSupportsStay)
{
    CRBraceDesign& d = Design();
    ASSERT_EQ(d.GetSupportNum(), 2);
    const int32_t last = d.GetDownNodeNum();
    EXPECT_FALSE(Figure().ToggleSupport(1, false));
    EXPECT_EQ(Said(), "支座不能少于两个！");
    EXPECT_EQ(d.GetSupportNum(), 2);
    EXPECT_EQ(Figure().SupportGrid()->item(1, 1)->checkState(), Qt::Checked);
    // A third support, then one of three can go.
    EXPECT_TRUE(Figure().ToggleSupport(3, true));
    EXPECT_EQ(d.GetSupportNum(), 3);
    EXPECT_TRUE(Figure().ToggleSupport(last, false));
    EXPECT_EQ(d.GetSupportNum(), 2);
    EXPECT_TRUE(m_Sheet->IsChanged());
}

TEST_F(RoofBracePages, NodeLoadsTypedInKilonewtons)
{
    CGridCtrl* loads = Figure().LoadGrid();
    EXPECT_FALSE(loads->CommitEdit(2, 1, "0"));
    EXPECT_FALSE(loads->CommitEdit(2, 1, "abc"));
    EXPECT_TRUE(loads->CommitEdit(2, 1, "0.001"));
    EXPECT_NEAR(Design().m_Loads[1].toD(), 1.0, 1e-6);
}

// The load grid takes its rule from the design: what it refuses (the cell
// keeping its text) it says in the design's own words, naming the load's
// row; text that is no number it says is none.
TEST_F(RoofBracePages, LoadGridAndDesignRefuseTheSameLoads)
{
    CGridCtrl* loads = Figure().LoadGrid();
    const std::string shown = loads->GetItemText(2, 1).str();
    const double held = Design().m_Loads[1].toD();
    for (const char* typed : {"0", "0.0009", "-1", "nan", "inf"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(loads->CommitEdit(2, 1, typed));
        EXPECT_EQ(loads->GetItemText(2, 1).str(), shown);
        EXPECT_EQ(Design().m_Loads[1].toD(), held);
        CRBraceDesign d;
        d.m_Loads[1] = std::strtod(typed, nullptr) * 1000.0;
        EXPECT_EQ(d.InputRefusal(), CString("节点荷载F2：荷载设计值不得小于0.001kN！"));
        const bool number = std::isfinite(std::strtod(typed, nullptr));
        EXPECT_EQ(Said(),
                  number ? "节点荷载F2：荷载设计值不得小于0.001kN！" : "节点荷载F2：输入数据不合法，请检查数据！");
    }
    // Beyond a float's range: no load the page can hold.
    EXPECT_FALSE(loads->CommitEdit(2, 1, "1e300"));
    EXPECT_EQ(Design().m_Loads[1].toD(), held);
    EXPECT_EQ(Said(), "节点荷载F2：输入数据不合法，请检查数据！");
}

// A roof bracing stored with a node load its rule refuses opens with the
// load as stored, saying why it will not run.
TEST_F(RoofBracePages, AToolStoredWithARefusedLoadOpensSayingWhy)
{
    auto item = NewItem(221);
    auto* stored = static_cast<CRBraceDesign*>(item->GetData());
    stored->m_Loads[2] = 0.0;
    CHostView view;
    auto* sheet = dynamic_cast<CSH_RoofBrace*>(Open(*item, view));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Said(), "节点荷载F3：荷载设计值不得小于0.001kN！");
    EXPECT_EQ(sheet->m_Figure.LoadGrid()->GetItemText(3, 1).str(), "0");
    EXPECT_EQ(stored->m_Loads[2].toD(), 0.0);
}

// The loads guided anew (a typed wind width) leave the stored height as it
// is: 7350 mm, not its round trip through metres (7350.000000000001).
TEST_F(RoofBracePages, GuidedLoadsKeepTheStoredHeight)
{
    auto item = NewItem(221);
    static_cast<CRBraceDesign*>(item->GetData())->m_Height = 7350.0;
    CHostView view;
    auto* sheet = dynamic_cast<CSH_RoofBrace*>(Open(*item, view));
    ASSERT_NE(sheet, nullptr);
    Type(&sheet->m_Figure, WIDTH, "5000");
    EXPECT_EQ(sheet->GetDesign().m_ShareHeight.toD(), 5000.0);
    EXPECT_EQ(sheet->GetDesign().m_Height.toD(), 7350.0);
}

TEST_F(RoofBracePages, KindCommandsSelectEveryMemberOfTheKind)
{
    // Bars of one kind apart in the list: a tie moved to the end.
    CRBraceDesign& d = Design();
    const auto tie =
        std::find_if(d.m_Lines.begin(), d.m_Lines.end(), [](const CBraceLine& l) { return l.m_nType == 2; });
    ASSERT_NE(tie, d.m_Lines.end());
    std::rotate(tie, tie + 1, d.m_Lines.end());
    CPgBraceSec& sec = m_Sheet->m_Sec;
    sec.Members().Fill();
    sec.SelectCommand(SELECT_TIES);
    std::set<size_t> want;
    for (size_t i = 0; i < d.m_Lines.size(); ++i)
        if (d.m_Lines[i].m_nType == 2)
            want.insert(i);
    const std::vector<size_t> got = sec.Members().SelectedMembers();
    EXPECT_EQ(std::set<size_t>(got.begin(), got.end()), want);
    for (size_t i = 0; i < d.m_Lines.size(); ++i)
        EXPECT_EQ(d.m_Lines[i].m_bSelect, want.count(i) == 1) << i;
}

TEST_F(RoofBracePages, SectionAssignmentGivesEachMemberItsOwnCopyAndAnEmptyPickChangesNothing)
{
    CPgBraceSec& sec = m_Sheet->m_Sec;
    ShowTab(m_Sheet, 1);
    sec.SectionCommand(PIPE);
    EXPECT_EQ(Said(), "请在列表中选择要指定截面的构件！");
    sec.SelectCommand(SELECT_ALL);
    const CString before = Design().m_Lines[0].GetSec()->GetDescWithMat();
    // A library pick that gave no section.
    EXPECT_FALSE(sec.Members().Assign(nullptr));
    ASSERT_NE(Design().m_Lines[0].GetSec(), nullptr);
    EXPECT_EQ(Design().m_Lines[0].GetSec()->GetDescWithMat(), before);
    sec.SectionCommand(PIPE);
    CSecBase* first = Design().m_Lines[0].GetSec();
    ASSERT_NE(first, nullptr);
    for (const CBraceLine& l : Design().m_Lines) {
        ASSERT_NE(l.GetSec(), nullptr);
        EXPECT_EQ(l.GetSec()->GetDescWithMat(), first->GetDescWithMat());
        if (&l != &Design().m_Lines[0]) {
            EXPECT_NE(l.GetSec(), first);
        }
    }
    EXPECT_EQ(sec.Members().Grid()->GetItemText(1, 3), first->GetDescWithMat());
    EXPECT_TRUE(m_Sheet->IsChanged());
}

namespace {

// The forces "显示所有杆件" lists: (member number, text).
std::vector<std::pair<int, std::string>> ShownForces(CSH_RoofBrace* sheet)
{
    ShowTab(sheet, 2);
    CPgBraceResult& result = sheet->m_Result;
    Click(&result, SHOWALL);
    CGridCtrl* grid = result.GetGrid();
    std::vector<std::pair<int, std::string>> rows;
    for (int32_t r = 1; r < grid->GetRowCount(); ++r) {
        const std::string kind = grid->GetItemText(r, 1).str();
        EXPECT_TRUE(kind == "系杆" || kind == "腹杆") << kind;
        rows.emplace_back(std::atoi(grid->GetItemText(r, 0).str().c_str()), grid->GetItemText(r, 2).str());
    }
    return rows;
}

// Whether one of the shown forces is n kN within the relative tolerance and
// the rounding of the text.
bool Shows(const std::vector<std::pair<int, std::string>>& rows, double n, double tol)
{
    return std::any_of(rows.begin(), rows.end(), [&](const std::pair<int, std::string>& row) {
        return std::abs(std::atof(row.second.c_str()) - n) <= tol * std::abs(n) + 0.005;
    });
}

// The forces of the default truss taken as pin-jointed and simply supported
// (kN): end and inner tension diagonals, end, second and middle struts.
const double kStatics[] = {41.162, 13.721, -38.808, -29.106, -19.404};

} // namespace

TEST_F(RoofBracePages, ResultPageShowsTheForcesOfTheDesignsOwnAnalysis)
{
    ShowTab(m_Sheet, 1);
    m_Sheet->m_Sec.SelectCommand(SELECT_ALL);
    m_Sheet->m_Sec.SectionCommand(PIPE);
    const std::vector<std::pair<int, std::string>> rows = ShownForces(m_Sheet);
    EXPECT_FALSE(m_Sheet->IsChanged());
    // Four tension diagonals of the flexible system, the four that the wind
    // on the other gable puts in tension, and the five struts.
    ASSERT_EQ(rows.size(), 13u);
    // The same truss built and analysed without the pages: the same forces.
    CRBraceDesign alone;
    ASSERT_EQ(alone.m_Lines.size(), Design().m_Lines.size());
    for (size_t i = 0; i < alone.m_Lines.size(); ++i)
        alone.m_Lines[i].SetSec(static_cast<CSecBase*>(Design().m_Lines[i].GetSec()->Clone()));
    alone.SetRigidBrace();
    alone.Design();
    ASSERT_TRUE(alone.IsAnalysed()) << alone.GetCalcFailure().c_str();
    for (const auto& [id, text] : rows) {
        const CBraceLine& l = alone.m_Lines[static_cast<size_t>(id - 1)];
        EXPECT_TRUE(l.m_bActive || (l.m_bReverseActive && l.m_ReverseForce > 0.0)) << id;
        const CReal& N = l.m_bActive ? l.m_Force : l.m_ReverseForce;
        EXPECT_EQ(text, CString::Formatted("%.2f", N.toD() / 1000.0).str()) << id;
    }
    // The bars are joined rigidly and both supports are pinned, as the
    // design's model has them. With the rafters given the small pipe
    // 102×4.5 as well, their bending carries a share of the wind: the
    // diagonals and struts stay within 0.5 per cent of the pin-jointed truss
    // (41.01 against 41.16). Holding the second support only across the bay
    // moves no force by more than 0.01 kN.
    for (double n : kStatics)
        EXPECT_TRUE(Shows(rows, n, 0.005)) << n;
}

// With its own weight on, a tie shows N/M: the bending that the design's
// check takes, 1.2·q·L²/8 of the tie's weight over its length. The pipe
// 102×4.5: A = π/4·(102² − 93²) = 1378.4 mm², q = 78.5e-6 N/mm³·A =
// 0.1082 N/mm; over 6 m, M = 1.2·0.1082·6000²/8 = 0.584 kN·m.
TEST_F(RoofBracePages, ATieShowsTheSelfWeightMomentOfTheDesignsCheck)
{
    ShowTab(m_Sheet, 1);
    m_Sheet->m_Sec.SelectCommand(SELECT_ALL);
    m_Sheet->m_Sec.SectionCommand(PIPE);
    Click(&m_Sheet->m_Sec, ROOFBRACE_SELFWEIGHT);
    ShowTab(m_Sheet, 2);
    ASSERT_TRUE(Design().m_bSelfWeight);
    CPgBraceResult& result = m_Sheet->m_Result;
    Click(&result, SHOWALL);
    CGridCtrl* grid = result.GetGrid();
    int32_t ties = 0;
    for (int32_t r = 1; r < grid->GetRowCount(); ++r) {
        if (grid->GetItemText(r, 1).str() != "系杆")
            continue;
        ++ties;
        const CBraceLine& l =
            Design().m_Lines[static_cast<size_t>(std::atoi(grid->GetItemText(r, 0).str().c_str()) - 1)];
        ASSERT_NEAR(l.GetDist(), 6000.0, 1e-6);
        EXPECT_EQ(grid->GetItemText(r, 2).str(), CString::Formatted("%.2f/0.58", l.m_Force.toD() / 1000.0).str());
    }
    EXPECT_GT(ties, 0);
}

TEST_F(RoofBracePages, WithTheRaftersStiffTheForcesAreThoseOfThePinJointedTruss)
{
    ShowTab(m_Sheet, 1);
    for (int32_t kind : {SELECT_TIES, SELECT_WEBS}) {
        m_Sheet->m_Sec.SelectCommand(kind);
        m_Sheet->m_Sec.SectionCommand(PIPE);
    }
    ASSERT_EQ(Design().m_Lines[0].GetSec()->GetDescWithMat().Left(2), CString("H-"));
    const std::vector<std::pair<int, std::string>> rows = ShownForces(m_Sheet);
    // 41.15, 13.71, -38.80, -29.10, -19.40: as close as the design's own
    // default truss comes.
    for (double n : kStatics)
        EXPECT_TRUE(Shows(rows, n, 0.001)) << n;
}

TEST_F(RoofBracePages, ARefusedAnalysisStaysMarkedChanged)
{
    // A member without a section: the design refuses to run.
    Design().m_Lines[0].SetSec(nullptr);
    m_Sheet->MarkChanged();
    m_Sheet->Calculate();
    EXPECT_TRUE(m_Sheet->IsChanged());
}
