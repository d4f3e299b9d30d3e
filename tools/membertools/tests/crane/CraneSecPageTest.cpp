// The section and brake structure page: the rail bolts moved inside the
// flange, the brake truss panel against the span, the limits of the brake
// and hole values, and the brake values left alone without a brake.
#include "CraneSheet.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "ReportView.h"
#include "SecBase.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;
using S = CPgCraneBeamSec;

namespace {

class CraneSec : public SheetTest<CSH_CraneBeam> {
protected:
    static constexpr int32_t kTab = 1;
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        // B1 = 300.
        cranetest::SetWeldedI(Design(), 1000, 300, 300, 10, 20, 20);
        ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    }
    CCraneBeamDesign& Design() { return m_Sheet->GetDesign(); }
    S* Page() { return &m_Sheet->m_Sec; }
    std::string PaneText() { return Page()->Pane().Report()->GetDocument().PlainText(); }
    bool Refused(const char* text) { return PaneText().find(text) != std::string::npos; }
};

} // namespace

TEST_F(CraneSec, BoltedRailHolesMoveInsideTheFlange)
{
    EXPECT_EQ(S::BoltedE1(120, 22, 300), 105.0f);
    EXPECT_EQ(S::BoltedE1(100, 22, 300), 100.0f) << "2·100 + 88 ≤ 300 keeps e1";
    Choose(Page(), S::IDC_RAILFIX, 0);
    EXPECT_EQ(Design().m_nRailFix, 0);
    EXPECT_FALSE(Enabled(Page(), S::IDC_D1));
    Design().m_RailHoleD = 22.0;
    Design().m_RailHoleE = 120.0;
    Page()->UpdatePage();
    Choose(Page(), S::IDC_RAILFIX, 1);
    EXPECT_EQ(Text(Page(), S::IDC_E1), "105");
    EXPECT_DOUBLE_EQ(Design().m_RailHoleE.toD(), 105.0);
    EXPECT_EQ(Design().m_nRailFix, 1);
    EXPECT_TRUE(Enabled(Page(), S::IDC_D1));
}

TEST_F(CraneSec, BrakeTrussPanelDividesTheSpan)
{
    ASSERT_DOUBLE_EQ(Design().m_Span.toD(), 12000.0);
    Click(Page(), S::IDC_BRAKE);
    EXPECT_EQ(Design().m_bCtrl, 1);
    Choose(Page(), S::IDC_BRAKEKIND, 1);
    EXPECT_EQ(Design().m_nCtrlType, 1);
    EXPECT_EQ(Text(Page(), S::IDC_TLABEL), "桁架节间长度(mm)");
    EXPECT_FALSE(Enabled(Page(), S::IDC_LEFTLAP));
    Type(Page(), S::IDC_T, "1600");
    EXPECT_TRUE(Refused("桁架节间距离应是吊车梁跨度的整数倍分之一！")) << PaneText();
    Type(Page(), S::IDC_T, "1500");
    EXPECT_DOUBLE_EQ(Design().m_CtrlT.toD(), 1500.0);
    Type(Page(), S::IDC_T, "p");
    EXPECT_TRUE(Refused("桁架节间距离输入不对！"));
}

TEST_F(CraneSec, BrakeAndHoleLimits)
{
    Click(Page(), S::IDC_BRAKE);
    Choose(Page(), S::IDC_BRAKEKIND, 0);
    EXPECT_EQ(Text(Page(), S::IDC_TLABEL), "  制动板厚度(mm)");
    const struct {
        int32_t id;
        const char* text;
        const char* refusal;
    } cases[] = {
        {S::IDC_WIDTH, "150", nullptr},
        {S::IDC_WIDTH, "149", "制动梁宽度太小了！"},
        {S::IDC_T, "150", nullptr},
        {S::IDC_T, "151", "制动板厚度太大了！"},
        {S::IDC_T, "0", "制动板厚度必须必须大于0！"},
        {S::IDC_LEFTLAP, "0", "制动板深入吊车梁上翼缘距离必须大于零！"},
        {S::IDC_D2, "0", nullptr},
        {S::IDC_E2, "0", nullptr},
        {S::IDC_D2, "-0.5", "附加螺栓孔直径不能小于0！"},
        {S::IDC_E2, "151", "附加螺栓孔到梁轴线距离太大了！"},
        {S::IDC_D1, "151", "吊车梁轨道连接螺栓孔直径太大了！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int32_t id : {S::IDC_WIDTH, S::IDC_T, S::IDC_LEFTLAP, S::IDC_D1, S::IDC_D2, S::IDC_E2})
            Type(Page(), id, id == S::IDC_WIDTH ? "1000" : id == S::IDC_T ? "8" : id == S::IDC_D1 ? "21.5" : id == S::IDC_LEFTLAP ? "50" : "0");
        const CCraneBeamDesign before = Design();
        Type(Page(), c.id, c.text);
        if (c.refusal) {
            EXPECT_TRUE(Refused(c.refusal)) << PaneText();
            EXPECT_TRUE(Design() == before);
        } else {
            EXPECT_EQ(PaneText().find("！"), std::string::npos) << PaneText();
        }
    }
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
}

TEST_F(CraneSec, WithoutABrakeItsValuesAreNeitherTestedNorEnabled)
{
    ASSERT_EQ(Design().m_bCtrl, 0);
    EXPECT_FALSE(Enabled(Page(), S::IDC_WIDTH));
    Type(Page(), S::IDC_WIDTH, "abc");
    EXPECT_EQ(ShowTab(m_Sheet, 0), 0) << "the page may be left";
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
    // The check rows of group 1 are listed.
    ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    EXPECT_GT(Page()->Grid()->GetRowCount(), 1);
    EXPECT_NE(PaneText().find("制动结构信息："), std::string::npos);
}
