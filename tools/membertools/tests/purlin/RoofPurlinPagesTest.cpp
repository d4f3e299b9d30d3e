// The roof purlin's pages driven as the engineer drives them: the defaults,
// a purlin checked by hand (the design tests' C200x70x20x3), the checks of
// the geometry page, refused values that never reach the design, the
// section's type and tool, the self weight, the wind and the limit list.
#include <QTabBar>

#include <functional>

#include "MemberToolsTestSupport.h"
#include "WidgetsTestSupport.h"
#include "PurlinSheets.h"
#include "ResultGrid.h"
#include "purlin/PurlinTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t {
    SECDESC = 21067,
    SECTYPE = 21074,
    SECBUTTON = 21069,
    CODE = 21076,
    PURLIN_SPACING = 21075,
    SLOPE = 21083,
    PURLIN_SPAN = 21037,
    SAGRODS = 21080,
    NETFACTOR = 23151,
    PANEL = 21038,
    PURLIN_SELFWEIGHT = 21039,
    AUTOWEIGHT = 23119,
    LIVE = 21041,
    CALC = 21047,
    WK = 29113,
    BOLTHALF = 21003,
    ECC = 21008,
    LIMITKIND = 21014,
    LIMIT = 21016,
    BETAZ = 21042,
    SHEETIEFF = 21013,
};

class RoofPurlinPages : public SheetTest<CSH_Purlin> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(206);
    }
    CRPurlineDesign& Design() { return m_Sheet->GetDesign(); }
    QWidget* Figure() { return &m_Sheet->m_Figure; }
    QWidget* Load() { return &m_Sheet->m_Load; }
};

} // namespace

TEST_F(RoofPurlinPages, NewToolShowsTheDesignsDefaults)
{
    EXPECT_EQ(Text(Figure(), PURLIN_SPACING), "1.5");
    EXPECT_EQ(Text(Figure(), PURLIN_SPAN), "6");
    EXPECT_EQ(Text(Figure(), SLOPE), "5.71");
    EXPECT_EQ(Text(Figure(), SAGRODS), "1");
    EXPECT_EQ(Text(Figure(), NETFACTOR), "0.98");
    EXPECT_EQ(Chosen(Figure(), CODE), 0);
    EXPECT_FALSE(Enabled(Figure(), CODE)) << "a C section is always designed to GB 50018";
    EXPECT_EQ(Chosen(Figure(), SECTYPE), 0);
    EXPECT_EQ(Text(Load(), WK), "-0.664125");
    // "计算" with the default factors: 0.55 × 1.05 × (−1.15) × 1 × 1.
    Type(Load(), WK, "0");
    Click(Load(), CALC);
    EXPECT_NEAR(Number(Load(), WK), -0.664125, 1e-6);
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
}

TEST_F(RoofPurlinPages, HandCalculatedPurlinThroughThePages)
{
    // The section from the section tool: C200x70x20x3 of the table, Q235.
    Click(Figure(), SECBUTTON);
    EXPECT_EQ(Text(Figure(), SECDESC), "C-200*70*20*3-Q235");
    Type(Figure(), PURLIN_SPACING, "1.5");
    Type(Figure(), PURLIN_SPAN, "6");
    // A flat roof is refused as the entry is finished; the slope before it
    // stays.
    Type(Figure(), SLOPE, "0");
    EXPECT_EQ(m_Said.Joined(), CString("屋面倾角不合理！"));
    EXPECT_EQ(Text(Figure(), SLOPE), "5.71");
    m_Said.Clear();
    Type(Figure(), SLOPE, "0.01");
    Type(Figure(), SAGRODS, "1");
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    // Self weight by hand.
    Click(Load(), AUTOWEIGHT);
    EXPECT_TRUE(Enabled(Load(), PURLIN_SELFWEIGHT));
    Type(Load(), PURLIN_SELFWEIGHT, "0.075");
    Type(Load(), PANEL, "0.2");
    Type(Load(), LIVE, "0.5");
    Type(Load(), WK, "0");
    ASSERT_EQ(ShowTab(m_Sheet, 3), 3);
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();

    const CRPurlineDesign& d = Design();
    EXPECT_NEAR(d.m_RoofSlope.toD(), 0.01 * 0.01745329251994278, 1e-9);
    EXPECT_FALSE(d.m_bAutoSelfWeight);
    const CResultInfo strength = purlintest::OneRow(d, "强度", "1.2D+1.4L(活)");
    EXPECT_NEAR(strength.m_dValue, 109.08, 0.005 * 109.08);
    const CResultInfo deflection = purlintest::OneRow(d, "挠度", "D+L");
    EXPECT_NEAR(deflection.m_dValue, 14.59, 0.005 * 14.59);
    EXPECT_DOUBLE_EQ(deflection.m_dLimit, 40.0);
    // The grid shows the design's rows, in order, with their own verdicts.
    CResultGrid* grid = m_Sheet->m_Result.GetGrid();
    const std::vector<std::string> rows = ResultRows(d.m_results);
    ASSERT_EQ(grid->GetRowCount(), static_cast<int32_t>(rows.size()) + 1);
    EXPECT_EQ(GridRow(grid, 0), "验算项|验算工况|结果|限值|是否通过");
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(GridRow(grid, static_cast<int32_t>(i) + 1), rows[i]);
}

TEST_F(RoofPurlinPages, GeometryChecksInTheirOrder)
{
    struct SCase {
        int32_t id;
        const char* text;
        const char* said; // null: passes
    } cases[] = {
        {PURLIN_SPACING, "0", "檩条间距必须大于0！"},
        {PURLIN_SPACING, "0.0005", "檩条间距必须大于0！"},
        {PURLIN_SPACING, "10001", "檩条间距太大了！"},
        {PURLIN_SPAN, "-6", "檩条跨度必须大于0！"},
        {PURLIN_SPAN, "10000", nullptr},
        {SAGRODS, "0", nullptr},
        {SAGRODS, "11", "拉条根数太大了！"},
        {SLOPE, "90", "屋面倾角不合理！"},
        {SLOPE, "89.9", nullptr},
        {NETFACTOR, "1", nullptr},
        {NETFACTOR, "1.01", "净截面折减系数必须在0和1之间！"},
        {NETFACTOR, "0", "净截面折减系数必须在0和1之间！"},
        {PURLIN_SPAN, "6m", "檩条跨度：输入数据不合法，请检查数据！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        m_Said.Clear();
        const std::string before = Text(Figure(), c.id);
        // Said as the entry is finished; the refused value gives way to the
        // one before, and the page is left with it.
        Type(Figure(), c.id, c.text);
        EXPECT_EQ(m_Said.Joined(), CString(c.said ? c.said : ""));
        if (c.said) {
            EXPECT_EQ(Text(Figure(), c.id), before);
        }
        EXPECT_EQ(ShowTab(m_Sheet, 1), 1);
        EXPECT_EQ(m_Said.Joined(), CString(c.said ? c.said : ""));
        ShowTab(m_Sheet, 0);
    }
}

TEST_F(RoofPurlinPages, RefusedValuesNeverReachTheDesign)
{
    // Two bad values: each is told as it is typed, neither is taken, and a
    // good value typed beside them is.
    Type(Figure(), PURLIN_SPACING, "0");
    Type(Figure(), PURLIN_SPAN, "0");
    Type(Figure(), NETFACTOR, "0.9");
    m_Sheet->UpdateDesign();
    EXPECT_EQ(m_Said.Joined(), CString("檩条间距必须大于0！\n檩条跨度必须大于0！"));
    EXPECT_DOUBLE_EQ(Design().m_Spacing.toD(), 1500.0);
    EXPECT_DOUBLE_EQ(Design().m_Span.toD(), 6000.0);
    EXPECT_NEAR(Design().m_NetFactor.toD(), 0.9, 1e-6);
    EXPECT_EQ(Text(Figure(), PURLIN_SPAN), "6");
    // Nor the saved record: the item takes the sheet's design as it is.
    CStream out = CStream::CreateMemory();
    Type(Figure(), PURLIN_SPAN, "0");
    m_Item->Save(out);
    const auto* saved = static_cast<CRPurlineDesign*>(m_Item->GetData());
    EXPECT_DOUBLE_EQ(saved->m_Span.toD(), 6000.0);
    EXPECT_DOUBLE_EQ(saved->m_Spacing.toD(), 1500.0);
}

TEST_F(RoofPurlinPages, SectionTypeListAndCodeList)
{
    Choose(Figure(), SECTYPE, 2); // H
    EXPECT_TRUE(Enabled(Figure(), CODE));
    EXPECT_EQ(Chosen(Figure(), CODE), 0);
    Choose(Figure(), CODE, 1);
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    EXPECT_EQ(Chosen(Figure(), CODE), 1) << "GB50017-2003 stays";
    EXPECT_EQ(Chosen(Figure(), SECTYPE), 2);
    m_Sheet->UpdateDesign();
    ASSERT_NE(Design().m_pSec, nullptr);
    EXPECT_EQ(Design().m_pSec->GetType(), CString("Sec.Base.I"));
    Choose(Figure(), SECTYPE, 1); // Z
    EXPECT_FALSE(Enabled(Figure(), CODE));
    EXPECT_EQ(Chosen(Figure(), CODE), 0);
    // The C prototype keeps what the section tool made of it.
    Choose(Figure(), SECTYPE, 0);
    Click(Figure(), SECBUTTON);
    Choose(Figure(), SECTYPE, 1);
    Choose(Figure(), SECTYPE, 0);
    EXPECT_EQ(Text(Figure(), SECDESC), "C-200*70*20*3-Q235");
}

TEST_F(RoofPurlinPages, SelfWeightAndEccentricityFollowTheSection)
{
    Click(Figure(), SECBUTTON);
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    // "自动计算": area × density of the table's section, 1065.3 mm² of steel.
    EXPECT_FALSE(Enabled(Load(), PURLIN_SELFWEIGHT));
    EXPECT_NEAR(Number(Load(), PURLIN_SELFWEIGHT), 1065.3 * 0.0000785, 0.00005);
    // The wind page puts the bolts at half the flange: e follows the
    // section, B/2 for a Z section; a typed e stays once the box is clear.
    QWidget* wind = &m_Sheet->m_Wind;
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    Choose(Figure(), SECTYPE, 1);
    ASSERT_EQ(ShowTab(m_Sheet, 2), 2);
    EXPECT_FALSE(Enabled(wind, ECC));
    EXPECT_NEAR(Number(wind, ECC), m_Sheet->m_Figure.GetSection()->Get(SEC_B).toD() / 2, 1e-4);
    Click(wind, BOLTHALF);
    EXPECT_TRUE(Enabled(wind, ECC));
    Type(wind, ECC, "42");
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    ASSERT_EQ(ShowTab(m_Sheet, 2), 2);
    EXPECT_EQ(Text(wind, ECC), "42");
}

TEST_F(RoofPurlinPages, LimitListAndTypedLimitRecalculate)
{
    ASSERT_EQ(ShowTab(m_Sheet, 3), 3);
    QWidget* result = &m_Sheet->m_Result;
    EXPECT_EQ(Text(result, LIMIT), "150");
    EXPECT_DOUBLE_EQ(purlintest::OneRow(Design(), "挠度", "D+L").m_dLimit, 40.0);
    Choose(result, LIMITKIND, 1); // "加吊顶板屋面"
    EXPECT_EQ(Text(result, LIMIT), "240");
    EXPECT_DOUBLE_EQ(purlintest::OneRow(Design(), "挠度", "D+L").m_dLimit, 25.0);
    // 0 is no limit: said when typed, nothing recalculates, and the edit
    // shows the limit kept, with which the page may be left.
    Type(result, LIMIT, "0");
    EXPECT_EQ(m_Said.Joined(), CString("挠度限值不得小于或者等于0！"));
    EXPECT_EQ(Text(result, LIMIT), "240");
    EXPECT_DOUBLE_EQ(purlintest::OneRow(Design(), "挠度", "D+L").m_dLimit, 25.0);
    EXPECT_EQ(ShowTab(m_Sheet, 0), 0);
    EXPECT_EQ(ShowTab(m_Sheet, 3), 3);
    Type(result, LIMIT, "200");
    EXPECT_DOUBLE_EQ(purlintest::OneRow(Design(), "挠度", "D+L").m_dLimit, 30.0);
}

TEST_F(RoofPurlinPages, PageAndDesignRefuseTheSameValuesInTheSameWords)
{
    // Each value typed on its page is refused with the page's message as it
    // is typed, and the page is left with the value before it; the design
    // given the same value (in its own units) refuses it with the same
    // words.
    struct SCase {
        int32_t page, id;
        const char* text;
        std::function<void(CRPurlineDesign&)> set;
        const char* said;
    } cases[] = {
        {0, PURLIN_SPAN, "0", [](CRPurlineDesign& d) { d.m_Span = 0.0; }, "檩条跨度必须大于0！"},
        {0, NETFACTOR, "0", [](CRPurlineDesign& d) { d.m_NetFactor = 0.0; }, "净截面折减系数必须在0和1之间！"},
        {1, LIVE, "-1", [](CRPurlineDesign& d) { d.m_RoofLive = -0.001; }, "荷载必须不小于0！"},
        {1, BETAZ, "0", [](CRPurlineDesign& d) { d.m_BetaZ = 0.0; }, "风振系数必须大于0！"},
        {1, WK, "1e30", [](CRPurlineDesign& d) { d.m_Wk = 1e27; }, "风荷载太大了！"},
        {2, SHEETIEFF, "200000000.5", [](CRPurlineDesign& d) { d.m_SheetIeff = 200000.0005; },
         "每米宽度面板的有效面惯性矩太大了！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.said);
        ASSERT_EQ(ShowTab(m_Sheet, c.page), c.page);
        m_Said.Clear();
        QWidget* page = m_Sheet->GetPage(c.page);
        const std::string before = Text(page, c.id);
        Type(page, c.id, c.text);
        EXPECT_EQ(m_Said.Joined(), CString(c.said));
        EXPECT_EQ(Text(page, c.id), before);
        EXPECT_EQ(ShowTab(m_Sheet, c.page == 0 ? 1 : 0), c.page == 0 ? 1 : 0);
        EXPECT_EQ(m_Said.Joined(), CString(c.said));
        CRPurlineDesign d;
        c.set(d);
        EXPECT_EQ(d.InputRefusal(), CString(c.said));
    }
}

// The load page's fields under the groups of the loads they are, the wind
// suction page's under the eccentricity's and the torsional stiffness's.
TEST_F(RoofPurlinPages, LoadAndWindFieldsUnderTheirGroups)
{
    const struct {
        int32_t tab;
        int32_t id;
        const char* group;
    } cases[] = {{1, PANEL, "恒荷载(标准值)"},
                 {1, AUTOWEIGHT, "恒荷载(标准值)"},
                 {1, LIVE, "活荷载(标准值)"},
                 {1, 21086, "活荷载(标准值)"},
                 {1, 21085, "檩条兼做屋面支撑系杆时承受的纵向风荷载(标准值)"},
                 {1, BETAZ, "风荷载(标准值)"},
                 {1, WK, "风荷载(标准值)"},
                 {2, BOLTHALF, "荷载偏心距"},
                 {2, ECC, "荷载偏心距"},
                 {2, 21006, "抗扭刚度参数"},
                 {2, 21011, "抗扭刚度参数"}};
    for (const auto& c : cases) {
        ASSERT_EQ(ShowTab(m_Sheet, c.tab), c.tab);
        EXPECT_EQ(wt::GroupOf(c.tab == 1 ? Load() : &m_Sheet->m_Wind, c.id), c.group) << c.id;
    }
}
