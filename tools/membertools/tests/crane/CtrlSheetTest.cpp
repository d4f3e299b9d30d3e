// The brake plate sheet, built by hand (no tool opens it): its pages, the
// connection's fields by joint, the bolt library and bolts picked in the
// bolt library tool, and the drawing information list.
#include <QDialog>
#include <QTabBar>

#include "CtrlSheet.h"
#include "DBolts.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "ReportView.h"
#include "Tools.h"
#include "Widgets.h"

using namespace mttest;
using B = CPgCtrlBan;

namespace {

class CtrlSheet : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // What a tool item does before it makes a sheet.
        InitWidgets();
        m_Sheet = new CSH_Ctrl("制动板", nullptr);
        ASSERT_TRUE(m_Sheet->CreateWnd(&m_View));
    }
    CHostView m_View;
    CSH_Ctrl* m_Sheet = nullptr; // a child of the view
    CHeard Said{m_Said};
};

bool Visible(QWidget* page, int32_t id)
{
    QWidget* w = Ctl(page, id);
    return w && !w->isHidden();
}

} // namespace

TEST_F(CtrlSheet, PagesAndAnEmptyBook)
{
    auto* tabs = m_Sheet->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts.push_back(tabs->tabText(i).toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"制动板设计", "计算书", "绘图参数", "出图"}));
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1);
    EXPECT_TRUE(BookLines(m_Sheet->m_Output.GetView()->GetDocument().PlainText()).empty());
}

TEST_F(CtrlSheet, JointDecidesTheFieldsShown)
{
    B* page = &m_Sheet->m_Ban;
    EXPECT_TRUE(Visible(page, B::IDC_SPACING));
    EXPECT_TRUE(Visible(page, B::IDC_BOLTBUTTON));
    EXPECT_FALSE(Visible(page, B::IDC_WELD));
    Choose(page, B::IDC_LINK, 1);
    EXPECT_FALSE(Visible(page, B::IDC_SPACING));
    EXPECT_TRUE(Visible(page, B::IDC_WELD));
    EXPECT_FALSE(Enabled(page, B::IDC_WELDLEN));
    Click(page, B::IDC_GAPPED);
    EXPECT_TRUE(Enabled(page, B::IDC_WELDLEN));
    EXPECT_TRUE(Enabled(page, B::IDC_WELDGAP));
}

TEST_F(CtrlSheet, BoltLibraryAndBoltsFromTheBoltTool)
{
    B* page = &m_Sheet->m_Ban;
    // Nothing of the sheet is painted behind the pick dialogs: the first
    // painting of its grid's heads makes Qt keep a fallback font pattern
    // that fontconfig never frees, which the leak check would report.
    m_View.hide();
    CTool tool = CTools::GetTools()->GetTool(QD_TOOL_DBOLTS);
    ASSERT_NE(tool.GetToolItem(), nullptr);
    auto* libs = static_cast<CDBoltLibs*>(tool.GetToolItem()->GetData());
    ASSERT_TRUE(page->m_pBolts);
    EXPECT_EQ(Text(page, B::IDC_LIBRARY), page->m_pBolts->GetBoltsName().str());
    CPtr<CDBolts> other;
    for (auto it = libs->GetBeginDBolts(); it != libs->GetEndDBolts(); ++it)
        if ((*it)->GetID() != page->m_pBolts->GetID() && (*it)->GetDBoltNum() > 1)
            other = *it;
    ASSERT_TRUE(other);
    std::string title;
    WhenShown([&](QWidget* w) {
        title = w->windowTitle().toStdString();
        libs->SetCurDBolts(other->GetID());
        static_cast<QDialog*>(w)->accept();
    });
    Click(page, B::IDC_LIBBUTTON);
    EXPECT_EQ(title, "螺栓库选择");
    EXPECT_EQ(page->m_pBolts->GetID(), other->GetID());
    EXPECT_EQ(Text(page, B::IDC_LIBRARY), other->GetBoltsName().str());
    // The column's bolt: the second of the chosen library.
    CPtr<CDBolt> second = *std::next(other->GetBeginDBolt());
    WhenShown([&](QWidget* w) {
        title = w->windowTitle().toStdString();
        EXPECT_EQ(libs->GetCurDBolts()->GetID(), other->GetID()) << "preset on the page's library";
        other->SetCurDBolt(second->GetID());
        static_cast<QDialog*>(w)->accept();
    });
    Click(page, B::IDC_COLBOLTBUTTON);
    EXPECT_EQ(title, "螺栓选择");
    EXPECT_EQ(page->m_pColBolt->GetID(), second->GetID());
    EXPECT_EQ(Text(page, B::IDC_COLBOLT), second->GetDefaultDesc(true).str());
    // Cancelled, the crane beam's bolt stays.
    const CPtr<CDBolt> before = page->m_pBolt;
    WhenShown([&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    Click(page, B::IDC_BOLTBUTTON);
    EXPECT_EQ(page->m_pBolt.Get(), before.Get());
}

TEST_F(CtrlSheet, DrawingInformationRowsAndEdits)
{
    ASSERT_EQ(ShowTab(m_Sheet, 2), 2);
    CPgCtrlBanPlot& plot = m_Sheet->m_Plot;
    CGridCtrl* grid = plot.Grid();
    ASSERT_NE(grid, nullptr);
    // 28 rows with the head, 10 more for the stiffeners, 3 for the bolts to
    // the crane beam.
    EXPECT_EQ(grid->GetRowCount(), 41);
    ASSERT_TRUE(grid->CommitEdit(plot.RowOf("是否布置加劲肋"), 2, "否", 1));
    EXPECT_EQ(grid->GetRowCount(), 31);
    plot.m_bBolted = 0;
    plot.BuildGrid();
    EXPECT_EQ(grid->GetRowCount(), 28);
    EXPECT_EQ(grid->GetItemText(plot.RowOf("间断焊缝的长度(mm)"), 2), CString("－－"));
    EXPECT_FALSE(grid->CommitEdit(plot.RowOf("间断焊缝的长度(mm)"), 2, "80"));
    ASSERT_TRUE(grid->CommitEdit(plot.RowOf("是否采用连续焊"), 2, "否", 1));
    EXPECT_TRUE(grid->CommitEdit(plot.RowOf("间断焊缝的长度(mm)"), 2, "80"));
    EXPECT_FLOAT_EQ(plot.m_fEdgeWeldLen, 80.0f);
    // Scales: the whole part, below 1 refused with its message.
    grid->CommitEdit(plot.RowOf("剖面图比例1:"), 2, "2.9");
    EXPECT_EQ(plot.m_nScaleS, 2);
    EXPECT_FALSE(grid->CommitEdit(plot.RowOf("梁长方向比例1:"), 2, "0.5"));
    EXPECT_EQ(Said(), "梁长方向的画图比例不能小于1，修改无效!");
    // No number is no value, and a clearly negative one none either: both
    // are said naming the row.
    EXPECT_FALSE(grid->CommitEdit(plot.RowOf("行间距(mm)"), 2, "x"));
    EXPECT_EQ(Said(), "行间距(mm) 数值：输入数据不合法，请检查数据！");
    EXPECT_FALSE(grid->CommitEdit(plot.RowOf("行间距(mm)"), 2, "-5"));
    EXPECT_FLOAT_EQ(plot.m_fRowSpacing, 80.0f);
    EXPECT_EQ(Said(), "行间距(mm) 数值：不能小于零！");
    // A scale or count no int holds is no value either.
    EXPECT_FALSE(grid->CommitEdit(plot.RowOf("剖面图比例1:"), 2, "1e10"));
    EXPECT_EQ(plot.m_nScaleS, 2);
    EXPECT_FALSE(grid->CommitEdit(plot.RowOf("螺栓个数(mm)"), 2, "1e10"));
    EXPECT_EQ(plot.m_nBoltCount, 2);
    EXPECT_EQ(Said(), "剖面图比例1 数值：输入数据不合法，请检查数据！螺栓个数(mm) 数值：输入数据不合法，请检查数据！");
}
