// The knee brace's pages: the input page over the design's data with its
// empty check grid and the design's rules, the drawing page's information
// grid, and the book page that writes nothing.
#include <functional>

#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "PurlinSheets.h"
#include "QtColour.h"
#include "ReportView.h"
#include "TestFiles.h"
#include "WidgetsTestSupport.h"

using namespace mttest;

namespace {

enum : int32_t {
    SECKIND = 23046,
    FORM = 23045,
    JOINT = 23052,
    ANGLE = 23050,
    ANGLELEG = 23047,
    BOLTEND = 29035,
    BOLTTOPURLIN = 29036,
    BOLTTOFLANGE = 29039,
    EFFLENGTH = 29040,
    USEREFF = 23054
};

class KneeBracePages : public SheetTest<CSH_KneeBrace> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(213);
    }
    CKneeBraceDesign& Design() { return m_Sheet->GetDesign(); }
    QWidget* Param() { return &m_Sheet->m_Param; }
};

} // namespace

TEST_F(KneeBracePages, InputPageShowsAndTakesTheBracesData)
{
    EXPECT_EQ(Text(Param(), ANGLE), "45");
    EXPECT_EQ(Text(Param(), BOLTEND), "30");
    EXPECT_EQ(Text(Param(), BOLTTOPURLIN), "80");
    EXPECT_EQ(Text(Param(), BOLTTOFLANGE), "50");
    EXPECT_EQ(Text(Param(), EFFLENGTH), "1200");
    EXPECT_EQ(Text(Param(), SECKIND), "角钢");
    EXPECT_FALSE(Checked(Param(), USEREFF));
    // The check grid: its head and no rows.
    CGridCtrl* grid = m_Sheet->m_Param.GetGrid();
    ASSERT_EQ(grid->GetRowCount(), 1);
    ASSERT_EQ(grid->GetColumnCount(), 4);
    EXPECT_EQ(grid->GetItemText(0, 0), CString("验算项目"));
    EXPECT_EQ(grid->GetItemText(0, 3), CString("结果"));

    Choose(Param(), SECKIND, 2);
    Choose(Param(), JOINT, 1);
    Choose(Param(), ANGLELEG, 1);
    Type(Param(), ANGLE, "30");
    Click(Param(), USEREFF);
    m_Sheet->UpdateDesign();
    EXPECT_EQ(Design().m_nBraceSecType, 2);
    EXPECT_EQ(Design().m_nJointType, 1);
    EXPECT_EQ(Design().m_nAngleLeg, 1);
    EXPECT_DOUBLE_EQ(Design().m_Angle.toD(), 30.0);
    EXPECT_EQ(Design().m_bUserEffLength, 1);
    EXPECT_EQ(Design().m_nBraceForm, 0);
}

TEST_F(KneeBracePages, InformationGridIsRebuiltOnEveryVisit)
{
    ASSERT_EQ(ShowTab(m_Sheet, 2), 2);
    CGridCtrl* grid = m_Sheet->m_Plot.GetGrid();
    const char* expected[][2] = {
        {"绘图基本信息", ""},
        {"隅撑图名称", "隅撑节点图"},
        {"绘图比例1:", "10"},
        {"隅撑与刚架构件连接信息", ""},
        {"连接板高度(mm)", "80"},
        {"连接板宽度(mm)", "80"},
        {"其它信息", ""},
        {"连接构件截面类型", "槽钢"},
        {"连接构件截面", "C_100*80*25"},
        {"连接类型", "连接板连接"},
        {"连接板高度(mm)", "100"},
        {"连接板宽度(mm)", "120"},
    };
    ASSERT_EQ(grid->GetRowCount(), 13);
    EXPECT_EQ(grid->GetItemText(0, 1), CString("项目"));
    EXPECT_EQ(grid->GetItemText(0, 2), CString("数值"));
    for (int32_t r = 1; r < 13; ++r) {
        EXPECT_EQ(grid->GetItemText(r, 1), CString(expected[r - 1][0])) << r;
        EXPECT_EQ(grid->GetItemText(r, 2), CString(expected[r - 1][1])) << r;
        EXPECT_EQ(grid->GetItemBkColour(r, 0), RGB(195, 195, 195)) << r;
    }
    EXPECT_EQ(grid->GetItemBkColour(2, 1), RGB(220, 220, 250));
    EXPECT_TRUE(grid->GetItemState(1, 2) & GVIS_READONLY);
    EXPECT_FALSE(grid->GetItemState(2, 2) & GVIS_READONLY);
    // A typed value is not read back and goes at the next visit.
    EXPECT_TRUE(grid->CommitEdit(3, 2, "20"));
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    ASSERT_EQ(ShowTab(m_Sheet, 2), 2);
    EXPECT_EQ(grid->GetItemText(3, 2), CString("10"));
    EXPECT_EQ(Design().m_nDrawScale, 10);
}

TEST_F(KneeBracePages, BookPageWritesNothingAndSavesAnEmptyBook)
{
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    EXPECT_TRUE(m_Sheet->m_Output.GetView()->toPlainText().isEmpty());
    const std::string path = m_Dir + "/knee.rtf";
    wt::CScriptedFileChooser chooser({CString(path.c_str())});
    m_Sheet->m_Output.SaveRtf();
    EXPECT_EQ(m_Said.Joined(), CString("计算书输出完毕！"));
    const std::string rtf = qdtest::ReadAll(path);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;
}

// A value typed on the input page that the design refuses keeps the page,
// in the design's words; a brace stored with such a value (loaded, or set
// from code) opens saying why and keeps the value through the pages.
TEST_F(KneeBracePages, PageAndDesignRefuseTheSameValuesInTheSameWords)
{
    struct SCase {
        int32_t id;
        const char* text;
        std::function<void(CKneeBraceDesign&)> set;
        const char* said;
    } cases[] = {
        {ANGLE, "90", [](CKneeBraceDesign& d) { d.m_Angle = 90.0; }, "隅撑倾斜角必须在0和90度之间！"},
        {BOLTEND, "-1", [](CKneeBraceDesign& d) { d.m_BoltEndDist = -1.0; }, "螺栓孔中心到隅撑端部距离必须大于0！"},
        {BOLTTOFLANGE, "1000.5", [](CKneeBraceDesign& d) { d.m_BoltToFlange = 1000.5; },
         "螺栓孔中心到梁/柱受压翼缘的距离太大了！"},
        {EFFLENGTH, "0", [](CKneeBraceDesign& d) { d.m_EffLength = 0.0; }, "隅撑的计算长度必须大于0！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.said);
        m_Said.Clear();
        const std::string before = Text(Param(), c.id);
        Type(Param(), c.id, c.text);
        EXPECT_EQ(ShowTab(m_Sheet, 1), 0);
        EXPECT_EQ(m_Said.Joined(), CString(c.said));
        EXPECT_EQ(Text(Param(), c.id), before);
        CKneeBraceDesign d;
        c.set(d);
        EXPECT_EQ(d.InputRefusal(), CString(c.said));
    }

    auto stored = NewItem(213);
    static_cast<CKneeBraceDesign*>(stored->GetData())->m_EffLength = 0.0;
    m_Said.Clear();
    CHostView view;
    auto* sheet = dynamic_cast<CSH_KneeBrace*>(Open(*stored, view));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(m_Said.Joined(), CString("隅撑的计算长度必须大于0！"));
    EXPECT_EQ(Text(&sheet->m_Param, EFFLENGTH), "0");
    sheet->UpdateDesign();
    EXPECT_EQ(sheet->GetDesign().m_EffLength.toD(), 0.0);
}

TEST_F(KneeBracePages, InputFieldsUnderTheirGroups)
{
    const struct {
        int32_t id;
        const char* group;
    } cases[] = {{SECKIND, "基本参数"},      {FORM, "基本参数"},      {ANGLELEG, "基本参数"}, {BOLTEND, "螺栓参数"},
                 {BOLTTOFLANGE, "螺栓参数"}, {EFFLENGTH, "计算参数"}, {USEREFF, "计算参数"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(Param(), c.id), c.group) << c.id;
}
