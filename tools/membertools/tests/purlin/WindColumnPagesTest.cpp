// The wind column's pages: defaults, the checks in their order, the wind
// direction and its supports, the wind dialog with the column's height, and
// the result grid that shows each row's own verdict.
#include <QApplication>
#include <QTimer>

#include <functional>

#include "MemberToolsTestSupport.h"
#include "PurlinSheets.h"
#include "ResultGrid.h"

using namespace mttest;

namespace {

enum : int32_t {
    SECDESC = 21024,
    SECBUTTON = 21033,
    NETFACTOR = 23151,
    WINDCOL_SPACING = 21029,
    HEIGHT = 21030,
    L0X = 21031,
    L0Y = 21073,
    WALLLOAD = 21032,
    WINDCOL_SELFWEIGHT = 21078,
    AUTOWEIGHT = 23119,
    TOPDEAD = 21039,
    TOPLIVE = 21040,
    WK = 21081,
    WINDBUTTON = 21036,
    WEAKAXIS = 21037,
    STRONGAXIS = 21038,
    SUPPORTS = 21074,
    DEFLLIMIT = 21077,
    // the wind dialogs
    MUZ_BUTTON = 21071,
    ENDHEIGHT = 21050,
    BETAZ = 21042,
};

class WindColumnPages : public SheetTest<CSH_WindCol> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(211);
    }
    CWindColDesign& Design() { return m_Sheet->GetDesign(); }
    QWidget* Param() { return &m_Sheet->m_Param; }
};

} // namespace

TEST_F(WindColumnPages, NewToolShowsTheDesignsDefaults)
{
    const std::pair<int32_t, const char*> shown[] = {
        {WINDCOL_SPACING, "8"}, {HEIGHT, "8"},   {L0X, "8"},         {L0Y, "5"},         {WALLLOAD, "0.3"},
        {WK, "0.5775"},         {SUPPORTS, "1"}, {DEFLLIMIT, "250"}, {NETFACTOR, "0.98"}};
    for (const auto& s : shown)
        EXPECT_EQ(Text(Param(), s.first), s.second) << s.first;
    EXPECT_TRUE(Checked(Param(), WEAKAXIS));
    EXPECT_TRUE(Checked(Param(), AUTOWEIGHT));
    EXPECT_FALSE(Enabled(Param(), WINDCOL_SELFWEIGHT));
    EXPECT_EQ(Text(Param(), SECDESC).substr(0, 2), "H-");
    // The self weight follows the default I section.
    EXPECT_NEAR(Number(Param(), WINDCOL_SELFWEIGHT), m_Sheet->m_Param.GetSection()->GetLinearWeight().toD(), 1e-6);
}

TEST_F(WindColumnPages, ChecksInTheirOrder)
{
    struct SCase {
        int32_t id;
        const char* text;
        const char* said; // null: passes
    } cases[] = {
        {HEIGHT, "100", nullptr},
        {HEIGHT, "100.5", "抗风柱的高度太大了！"},
        {L0Y, "150", nullptr},
        {L0Y, "0", "抗风柱的平面外的计算长度必须大于0！"},
        {WINDCOL_SPACING, "-1", "抗风柱的间距必须大于0！"},
        {WALLLOAD, "-0.1", "墙载标准值必须大于或等于0！"},
        {DEFLLIMIT, "10001", "抗风柱的挠度限值太大了！"},
        {SUPPORTS, "101", "弱轴侧向支承个数太大了！"},
        {NETFACTOR, "1.01", "净截面折减系数必须在0和1之间！"},
        {NETFACTOR, "0", "净截面折减系数必须在0和1之间！"},
        {NETFACTOR, "1", nullptr},
        {TOPLIVE, "1000.5", "柱顶活载过大了！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        m_Said.Clear();
        Type(Param(), c.id, c.text);
        EXPECT_EQ(ShowTab(m_Sheet, 1) == 1, c.said == nullptr);
        EXPECT_EQ(m_Said.Joined(), CString(c.said ? c.said : ""));
        ShowTab(m_Sheet, 0);
    }
    // A zero net factor is told only after the column-top loads pass.
    m_Said.Clear();
    Type(Param(), TOPDEAD, "-1");
    Type(Param(), NETFACTOR, "0");
    EXPECT_EQ(ShowTab(m_Sheet, 1), 0);
    EXPECT_EQ(m_Said.Joined(), CString("柱顶恒载不能小于0！"));
}

TEST_F(WindColumnPages, PageAndDesignRefuseTheSameValuesInTheSameWords)
{
    struct SCase {
        int32_t id;
        const char* text;
        std::function<void(CWindColDesign&)> set;
        const char* said;
    } cases[] = {
        {HEIGHT, "0", [](CWindColDesign& d) { d.m_Height = 0.0; }, "抗风柱的高度必须大于0！"},
        {NETFACTOR, "0", [](CWindColDesign& d) { d.m_NetFactor = 0.0; }, "净截面折减系数必须在0和1之间！"},
        {WK, "1000.5", [](CWindColDesign& d) { d.m_Wk = 1.0005; }, "风载标准值太大了！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.said);
        m_Said.Clear();
        Type(Param(), c.id, c.text);
        EXPECT_EQ(ShowTab(m_Sheet, 1), 0);
        EXPECT_EQ(m_Said.Joined(), CString(c.said));
        CWindColDesign d;
        c.set(d);
        EXPECT_EQ(d.InputRefusal(), CString(c.said));
    }
}

TEST_F(WindColumnPages, WindAlongTheStrongAxisNeedsNoSupports)
{
    Type(Param(), SUPPORTS, "-1");
    Click(Param(), STRONGAXIS);
    EXPECT_FALSE(Enabled(Param(), SUPPORTS));
    EXPECT_EQ(ShowTab(m_Sheet, 1), 1);
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
    EXPECT_EQ(Design().m_bWindStrongAxis, 1);
    ShowTab(m_Sheet, 0);
    Click(Param(), WEAKAXIS);
    EXPECT_TRUE(Enabled(Param(), SUPPORTS));
    EXPECT_EQ(ShowTab(m_Sheet, 1), 0);
    EXPECT_EQ(m_Said.Joined(), CString("弱轴侧向支承个数不得小于0！"));
}

TEST_F(WindColumnPages, WindDialogStartsAtTheColumnHeight)
{
    Type(Param(), HEIGHT, "12");
    WhenShown([](QWidget* calc) {
        WhenShown([](QWidget* height) {
            EXPECT_EQ(Text(height, ENDHEIGHT), "12");
            Click(height, IDOK);
        });
        Click(calc, MUZ_BUTTON);
        Type(calc, BETAZ, "1.2");
        Click(calc, IDOK);
    });
    Click(Param(), WINDBUTTON);
    // Class B at 12 m: 1.00 + (1.14 − 1.00) × 2 / 5.
    const double muZ = 1.056;
    EXPECT_NEAR(Number(Param(), WK), 0.55 * 1.05 * 1.0 * muZ * 1.2, 1e-5);
    m_Sheet->UpdateDesign();
    EXPECT_NEAR(Design().m_MuZ.toD(), muZ, 1e-5);
    EXPECT_NEAR(Design().m_BetaZ.toD(), 1.2, 1e-6);
    EXPECT_NEAR(Design().m_Wk.toD(), 0.55 * 1.05 * muZ * 1.2 * 0.001, 1e-8);
    // Cancelled, nothing changes.
    const std::string wk = Text(Param(), WK);
    WhenShown([](QWidget* calc) {
        Type(calc, BETAZ, "2");
        Click(calc, IDCANCEL);
    });
    Click(Param(), WINDBUTTON);
    EXPECT_EQ(Text(Param(), WK), wk);
    m_Sheet->UpdateDesign();
    EXPECT_NEAR(Design().m_BetaZ.toD(), 1.2, 1e-6);
}

TEST_F(WindColumnPages, GridShowsEachRowsOwnVerdict)
{
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    CResultGrid* grid = m_Sheet->m_Result.GetGrid();
    ASSERT_EQ(grid->GetRowCount(), Design().m_results.GetSize() + 1);
    EXPECT_GT(Design().m_results.GetSize(), 0);
    // A signed deflection below its limit that the design failed (its
    // magnitude is over it) is failed; a value at its limit passes.
    CResultInfo over, at;
    over.m_strItem = "挠度";
    over.m_dValue = -50;
    over.m_dLimit = 32;
    over.m_bPassed = false;
    at.m_strItem = "强度";
    at.m_dValue = 215;
    at.m_dLimit = 215;
    at.m_bPassed = true;
    Design().m_results.RemoveAll();
    Design().m_results.Add(over);
    Design().m_results.Add(at);
    m_Sheet->m_Result.FillGrid();
    EXPECT_EQ(GridRow(grid, 1), "挠度||-50|32|未通过");
    EXPECT_EQ(GridRow(grid, 2), "强度||215|215|通过");
}
