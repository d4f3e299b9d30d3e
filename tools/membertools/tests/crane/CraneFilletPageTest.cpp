// The beam end and weld page: the end shapes and their proposals, the
// limits of each end value by shape, the fillet sizes, the controls a
// section and the weld forms enable, switching the reduced ends on (the
// welds tested first) and the automatic design asked first.
#include "CraneSheet.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "ReportView.h"
#include "SecBase.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;
using F = CPgCraneBeamFillet;

namespace {

class CraneFillet : public SheetTest<CSH_CraneBeam> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        // A welded I 1200 high.
        cranetest::SetWeldedI(Design(), 1200, 400, 300, 12, 20, 20);
        ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    }
    static constexpr int32_t kTab = 2;
    CCraneBeamDesign& Design() { return m_Sheet->GetDesign(); }
    F* Page() { return &m_Sheet->m_Fillet; }
    std::string PaneText() { return Page()->Pane().Report()->GetDocument().PlainText(); }
    bool Refused(const char* text) { return PaneText().find(text) != std::string::npos; }
    void VariableOn()
    {
        if (!Checked(Page(), F::IDC_VAREND))
            Click(Page(), F::IDC_VAREND);
        ASSERT_EQ(Design().m_Detail.m_bVarEnd, 1);
    }
};

} // namespace

TEST_F(CraneFillet, TaperProposesItsDistancesFromTheHeights)
{
    VariableOn();
    Type(Page(), F::IDC_HD, "600");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_EndH.toD(), 600.0);
    Choose(Page(), F::IDC_SHAPE, 1);
    EXPECT_EQ(Text(Page(), F::IDC_SU), "550");
    EXPECT_EQ(Text(Page(), F::IDC_SD), "500");
    EXPECT_EQ(Design().m_Detail.m_nEndType, 1);
    Choose(Page(), F::IDC_SHAPE, 2);
    EXPECT_EQ(Text(Page(), F::IDC_SU), "200");
    Choose(Page(), F::IDC_SHAPE, 0);
    EXPECT_EQ(Text(Page(), F::IDC_SU), "500");
    EXPECT_EQ(Text(Page(), F::IDC_SD), "2900");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_EndL2.toD(), 2900.0);
    EXPECT_EQ(Design().m_Detail.m_nEndType, 0);
    // Results of group 2 in the grid.
    EXPECT_GT(Page()->Grid()->GetRowCount(), 1);
}

TEST_F(CraneFillet, EndValuesWithinTheirLimitsByShape)
{
    VariableOn();
    const struct {
        int32_t shape;
        int32_t id;
        const char* text;
        const char* refusal; // null: accepted
    } cases[] = {
        {0, F::IDC_HD, "240", nullptr},
        {0, F::IDC_HD, "1200", nullptr},
        {0, F::IDC_HD, "239.9", "吊车梁端部高度必须大于0且不能大于跨中截面高度！"},
        {0, F::IDC_HD, "1200.5", "吊车梁端部高度必须大于0且不能大于跨中截面高度！"},
        {0, F::IDC_HD, "60x", "吊车梁端部高度输入不对！"},
        {0, F::IDC_SD, "500", "梯形突变截面端部距离Sd必须大于端部距离Su！"},
        {0, F::IDC_SD, "6001", "变截面端部距离Sd太大了！"},
        {1, F::IDC_SD, "550", "直角阶形突变截面端部距离Sd必须小于端部距离Su！"},
        {1, F::IDC_SD, "549", nullptr},
        {2, F::IDC_SD, "200", "圆弧阶形突变截面的端部距离Sd必须大于圆弧半径r！"},
        {2, F::IDC_SU, "0", "圆弧阶形突变截面的圆弧半径r必须大于零！"},
        {2, F::IDC_SU, "r", "圆弧阶形突变截面的圆弧半径r输入不对！"},
        {1, F::IDC_SU, "0", "吊车梁端部距离Su必须大于零！"},
        {0, F::IDC_UPHF, "50", nullptr},
        {0, F::IDC_UPHF, "50.1", "吊车梁上翼缘与腹板的连接焊缝高度太大了！"},
        {0, F::IDC_DNHF, "0", "吊车梁下翼缘与腹板的连接焊缝高度必须大于0！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(Page(), F::IDC_SHAPE, c.shape);
        Type(Page(), F::IDC_HD, "600");
        Type(Page(), F::IDC_UPHF, "8");
        Type(Page(), F::IDC_DNHF, "8");
        const CCraneBeamDesign before = Design();
        m_Said.Clear();
        Type(Page(), c.id, c.text);
        if (c.refusal) {
            EXPECT_TRUE(Refused(c.refusal)) << PaneText();
            EXPECT_TRUE(Design() == before) << "a refused value never reaches the design";
            // Said in a box too, where the engineer is.
            EXPECT_EQ(m_Said.Texts(), std::vector<CString>{c.refusal});
        } else {
            EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
            EXPECT_FALSE(PaneText().find("！") != std::string::npos) << PaneText();
        }
    }
}

TEST_F(CraneFillet, SwitchingTheReducedEndsOnTestsTheWeldsFirst)
{
    Click(Page(), F::IDC_VAREND);
    Click(Page(), F::IDC_VAREND);
    ASSERT_EQ(Design().m_Detail.m_bVarEnd, 0);
    Choose(Page(), F::IDC_UPFORM, 1);
    const double hf = Design().m_Detail.m_Hfu.toD();
    TypeUnfinished(Page(), F::IDC_UPHF, "0");
    Click(Page(), F::IDC_VAREND);
    EXPECT_EQ(Design().m_Detail.m_bVarEnd, 0) << "the switch stays off";
    EXPECT_FALSE(Checked(Page(), F::IDC_VAREND));
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_Hfu.toD(), hf) << "a fillet of 0 never reaches the weld checks";
    EXPECT_TRUE(Refused("吊车梁上翼缘与腹板的连接焊缝高度必须大于0！"));
    Type(Page(), F::IDC_UPHF, "10");
    Click(Page(), F::IDC_VAREND);
    EXPECT_EQ(Design().m_Detail.m_bVarEnd, 1);
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_Hfu.toD(), 10.0);
}

TEST_F(CraneFillet, ControlsFollowTheSectionAndTheWeldForms)
{
    Choose(Page(), F::IDC_UPFORM, 0);
    Choose(Page(), F::IDC_DNFORM, 0);
    EXPECT_FALSE(Enabled(Page(), F::IDC_UPHF));
    EXPECT_FALSE(Enabled(Page(), F::IDC_DNHF));
    EXPECT_FALSE(Enabled(Page(), F::IDC_MANUAL));
    EXPECT_FALSE(Enabled(Page(), F::IDC_HD));
    Choose(Page(), F::IDC_DNFORM, 1);
    EXPECT_TRUE(Enabled(Page(), F::IDC_DNHF));
    EXPECT_TRUE(Enabled(Page(), F::IDC_AUTO));
    // A rolled section: no reduced ends and no weld forms, the sizes are
    // still tested.
    Design().m_Detail.m_Sec->SetMachineType(1);
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    EXPECT_FALSE(Enabled(Page(), F::IDC_VAREND));
    EXPECT_FALSE(Enabled(Page(), F::IDC_UPFORM));
    Type(Page(), F::IDC_DNHF, "51");
    EXPECT_TRUE(Refused("吊车梁下翼缘与腹板的连接焊缝高度太大了！"));
}

TEST_F(CraneFillet, CheckAndAutomaticDesignReportInABox)
{
    TypeUnfinished(Page(), F::IDC_DNHF, "x");
    Click(Page(), F::IDC_CHECK);
    EXPECT_TRUE(m_Said.Said("吊车梁下翼缘与腹板的连接焊缝高度输入不对！"));
    EXPECT_NE(Text(Page(), F::IDC_DNHF), "x") << "the refused entry goes back";
    TypeUnfinished(Page(), F::IDC_DNHF, "x");
    EXPECT_EQ(ShowTab(m_Sheet, 0), kTab) << "the page is not left";
    Type(Page(), F::IDC_DNHF, "8");
    {
        CMessageCollector no({IDNO});
        Click(Page(), F::IDC_DESIGN);
        EXPECT_EQ(no.Texts(), std::vector<CString>{"根据新参数设计梁端变截面和翼缘焊缝，你确认吗？"});
    }
    CMessageCollector yes({IDYES, IDOK});
    Click(Page(), F::IDC_DESIGN);
    ASSERT_GE(yes.Texts().size(), 1u);
    EXPECT_GT(Page()->Grid()->GetRowCount(), 1);
}
