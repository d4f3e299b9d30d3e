// The stiffener and support page: the longitudinal and short stiffeners
// preset from the section, the support list by span position, the limits of
// the list cells and of the stiffener end gap, the plates picked from the
// plate library and the stability report on a copy of the design.
#include <QComboBox>
#include <QDialog>

#include <functional>
#include <iterator>

#include "CraneReportDialog.h"
#include "CraneSheet.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "ReportView.h"
#include "SBan.h"
#include "SecBase.h"
#include "TestFiles.h"
#include "Tools.h"
#include "WidgetsTestSupport.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;
using R = CPgCraneBeamRib;

namespace {

class CraneRib : public SheetTest<CSH_CraneBeam> {
protected:
    static constexpr int32_t kTab = 3;
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        // H 1200, Cy 600, tf1 20: h0 = 580.
        cranetest::SetWeldedI(Design(), 1200, 400, 400, 12, 20, 20);
        Design().m_Detail.m_HRibA = 1500.0;
        Design().m_Detail.m_bVRib = 0;
        Design().m_Detail.m_bSRib = 0;
        ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    }
    CCraneBeamDesign& Design() { return m_Sheet->GetDesign(); }
    R* Page() { return &m_Sheet->m_Rib; }
    CGridCtrl* Ribs() { return Page()->RibGrid(); }

    // Types text into a cell, then sets the same value on a copy of the design
    // from code: the page and the design refuse it with the same message (and
    // the page keeps the old value), or both take it.
    void ExpectPageAndDesignAgree(CGridCtrl* grid, int32_t row, int32_t col, const char* typed,
                                  CReal CCraneBeamDesign::Detailing::*member, const char* message)
    {
        const double before = (Design().m_Detail.*member).toD();
        m_Said.Clear();
        grid->CommitEdit(row, col, typed);
        CCraneBeamDesign d(Design());
        d.m_Detail.*member = std::strtod(typed, nullptr);
        if (message) {
            EXPECT_TRUE(m_Said.Said(message)) << m_Said.Joined();
            EXPECT_DOUBLE_EQ((Design().m_Detail.*member).toD(), before);
            EXPECT_EQ(d.InputRefusal(), CString(message));
        } else {
            EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
            EXPECT_DOUBLE_EQ((Design().m_Detail.*member).toD(), std::strtod(typed, nullptr));
            EXPECT_EQ(d.InputRefusal(), CString());
        }
    }
};

} // namespace

TEST_F(CraneRib, LongitudinalAndShortStiffenersPresetFromTheSection)
{
    ASSERT_NEAR(Design().m_Detail.m_Sec->Get(SEC_CY).toD(), 600.0, 1e-6);
    EXPECT_FALSE(Enabled(Page(), R::IDC_SHORT));
    Click(Page(), R::IDC_LONG);
    EXPECT_EQ(Design().m_Detail.m_bVRib, 1);
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_VRibH1.toD(), 260.0);
    ASSERT_EQ(Ribs()->GetRowCount(), 3);
    EXPECT_EQ(Ribs()->GetItemText(2, 3), CString("260"));
    EXPECT_TRUE(Enabled(Page(), R::IDC_SHORT));
    Click(Page(), R::IDC_SHORT);
    EXPECT_EQ(Design().m_Detail.m_bSRib, 1);
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_SRibA.toD(), 300.0) << "n = 5";
    ASSERT_EQ(Ribs()->GetRowCount(), 4);
    Ribs()->CommitEdit(2, 3, "1000");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_VRibH1.toD(), 1000.0);
    Click(Page(), R::IDC_SHORT);
    Click(Page(), R::IDC_SHORT);
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_SRibA.toD(), 750.0) << "n = 2 at least";
}

TEST_F(CraneRib, SupportListFollowsTheSpanPosition)
{
    Choose(Page(), R::IDC_BAY, 1);
    Choose(Page(), R::IDC_SUPPORT, 1);
    EXPECT_EQ(Design().m_Detail.m_nSupport, 2);
    EXPECT_EQ(Page()->SupportGrid()->GetRowCount(), 3);
    Choose(Page(), R::IDC_BAY, 0);
    EXPECT_EQ(Design().m_Detail.m_nSupport, 1);
    auto* list = dynamic_cast<QComboBox*>(Ctl(Page(), R::IDC_SUPPORT));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemText(1).toStdString(), "双边突缘式");
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(Page()->SupportGrid()->GetItemText(1, 0), CString("突缘式"));
}

TEST_F(CraneRib, ListCellsAndTheEndGapWithinTheirLimits)
{
    const double width = Design().m_Detail.m_HRibB.toD();
    // No number and a clearly negative one are said naming the cell.
    for (const char* typo : {"abc", ""})
        Ribs()->CommitEdit(1, 2, typo);
    EXPECT_EQ(m_Said.Texts().size(), 2u) << m_Said.Joined();
    EXPECT_TRUE(m_Said.Said("横向加劲肋 宽度：输入数据不合法，请检查数据！"));
    m_Said.Clear();
    Ribs()->CommitEdit(1, 2, "-3");
    EXPECT_EQ(m_Said.Joined(), CString("横向加劲肋 宽度：不能小于零！"));
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_HRibB.toD(), width);
    Ribs()->CommitEdit(1, 2, "0");
    EXPECT_TRUE(m_Said.Said("横向加劲肋外伸宽度必须大于零！"));
    Ribs()->CommitEdit(1, 2, "95");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_HRibB.toD(), 95.0);
    Click(Page(), R::IDC_LONG);
    Ribs()->CommitEdit(2, 2, "0.5");
    EXPECT_TRUE(m_Said.Said("纵向加劲肋外伸宽度必须大于零！"));
    Choose(Page(), R::IDC_BAY, 1);
    Choose(Page(), R::IDC_SUPPORT, 0);
    ASSERT_EQ(Design().m_Detail.m_nSupport, 0);
    Page()->SupportGrid()->CommitEdit(1, 2, "0");
    EXPECT_TRUE(m_Said.Said("平板支座加劲肋外伸宽度必须大于零！"));

    Type(Page(), R::IDC_GAP, "150");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_HRibGap.toD(), 150.0);
    Type(Page(), R::IDC_GAP, "150.5");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_HRibGap.toD(), 150.0);
    Type(Page(), R::IDC_GAP, "0");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_HRibGap.toD(), 150.0);
    EXPECT_EQ(Text(Page(), R::IDC_GAP), "150") << "the refused entry goes back";
    m_Said.Clear();
    TypeUnfinished(Page(), R::IDC_GAP, "0");
    EXPECT_EQ(ShowTab(m_Sheet, 0), kTab);
    EXPECT_TRUE(m_Said.Said("肋端到吊车梁下翼缘距离必须大于零！"));
}

// A switch, a list or a cell changed while the end gap holds an entry its
// rules refuse: the change reaches the design not at all, the gap keeps its
// bits, and the page shows the design again.
TEST_F(CraneRib, AChangeWithTheGapRefusedLeavesTheDesignAsItWas)
{
    Design().m_Detail.m_HRibGap = 80.1;
    Design().m_Detail.m_nBayType = 1;
    Design().m_Detail.m_nSupport = 2;
    Page()->UpdatePage();
    const double h1 = Design().m_Detail.m_VRibH1.toD(), width = Design().m_Detail.m_HRibB.toD();
    const std::function<void()> changes[] = {
        [this] { Click(Page(), R::IDC_LONG); },        [this] { Choose(Page(), R::IDC_BAY, 0); },
        [this] { Choose(Page(), R::IDC_SUPPORT, 0); }, [this] { Choose(Page(), R::IDC_LAYOUT, 0); },
        [this] { Ribs()->CommitEdit(1, 2, "95"); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        TypeUnfinished(Page(), R::IDC_GAP, "0");
        changes[i]();
        EXPECT_EQ(Design().m_Detail.m_HRibGap.toD(), 80.1);
        EXPECT_EQ(Design().m_Detail.m_bVRib, 0);
        EXPECT_EQ(Design().m_Detail.m_VRibH1.toD(), h1);
        EXPECT_EQ(Design().m_Detail.m_nBayType, 1);
        EXPECT_EQ(Design().m_Detail.m_nSupport, 2);
        EXPECT_EQ(Design().m_Detail.m_nHRibLayout, 2);
        EXPECT_EQ(Design().m_Detail.m_HRibB.toD(), width);
        EXPECT_FALSE(Checked(Page(), R::IDC_LONG));
        EXPECT_EQ(Chosen(Page(), R::IDC_BAY), 1);
        EXPECT_EQ(Chosen(Page(), R::IDC_SUPPORT), 1);
        EXPECT_EQ(Text(Page(), R::IDC_GAP), "80.1");
    }
}

TEST_F(CraneRib, AutomaticDesignAskedFirstThenChecked)
{
    {
        CMessageCollector no({IDNO});
        Page()->Menu()->Choose(R::ID_RIB_DESIGN);
        EXPECT_EQ(no.Texts(), std::vector<CString>{"根据新参数设计腹板和支座加劲肋，你确认吗？"});
    }
    CMessageCollector yes({IDYES, IDOK});
    Page()->Menu()->Choose(R::ID_RIB_DESIGN);
    EXPECT_GT(Design().m_Detail.m_HRibA.toD(), 0.0);
    EXPECT_GT(Page()->Grid()->GetRowCount(), 1);
}

TEST_F(CraneRib, StabilityReportOnACopyOfTheDesign)
{
    const CCraneBeamDesign before = Design();
    const size_t rows = Design().m_results.size();
    const std::string txt = m_Dir + "/ps.txt";
    wt::CScriptedFileChooser chooser({CString(txt.c_str()), CString((m_Dir + "/none/ps.rtf").c_str())});
    std::string shown;
    WhenShown([&](QWidget* w) {
        auto* view = w->findChild<CReportView*>();
        QWidget* dlg = w;
        if (!view) {
            Click(dlg, CDlgOutput::IDC_EXIT);
            FAIL() << "no report view";
        }
        shown = view->GetDocument().PlainText();
        Click(dlg, CDlgOutput::IDC_TXT);
        EXPECT_EQ(m_Said.Texts(), std::vector<CString>{"计算书输出完毕！"});
        m_Said.Clear();
        Click(dlg, CDlgOutput::IDC_RTF);
        EXPECT_EQ(m_Said.Texts().size(), 1u);
        EXPECT_FALSE(m_Said.Said("计算书输出完毕！")) << "a file that was not written is said so";
        Click(dlg, CDlgOutput::IDC_EXIT);
    });
    Page()->Menu()->Choose(R::ID_RIB_REPORT);
    EXPECT_NE(shown.find("简支吊车梁局稳验算计算书"), std::string::npos);
    EXPECT_NE(qdtest::ReadAll(txt).find("简支吊车梁局稳验算计算书"), std::string::npos);
    EXPECT_TRUE(Design() == before);
    EXPECT_EQ(Design().m_results.size(), rows) << "the sheet's design is not touched";
}

TEST_F(CraneRib, PlatePickedFromTheLibraryPresetOnTheRowsPlate)
{
    CTools* tools = CTools::GetTools();
    CTool tool = tools->GetTool(QD_TOOL_SBANS);
    ASSERT_NE(tool.GetToolItem(), nullptr) << "the project brings its plate library";
    auto* libs = static_cast<CSBansLib*>(tool.GetToolItem()->GetData());
    const int64_t before = Design().m_Detail.GetHRib()->GetID();
    int64_t chosen = 0;
    WhenShown([&](QWidget* w) {
        CPtr<CSBans> current = libs->GetCurSBans();
        if (current && current->GetCurSBan()) {
            EXPECT_EQ(current->GetCurSBan()->GetID(), before) << "preset on the row's plate";
            for (auto it = current->GetBeginSBan(); it != current->GetEndSBan(); ++it)
                if ((*it)->GetID() != before)
                    chosen = (*it)->GetID();
            current->SetCurSBan(chosen);
        }
        static_cast<QDialog*>(w)->accept();
    });
    emit Ribs()->cellDoubleClicked(1, 1);
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(Design().m_Detail.GetHRib()->GetID(), chosen);
    EXPECT_EQ(Ribs()->GetItemText(1, 1), Design().m_Detail.GetHRib()->GetDefaultName());
}

// The support grid refuses with the design's own rules: each value typed
// that the page refuses, set from code instead, is refused by the design in
// the same words, and one the page takes is taken there too.
TEST_F(CraneRib, SupportCellsRefuseWithTheDesignsRules)
{
    struct Case {
        int support; // the list's entry in an end bay: 0 flat, 1 protruding and flat
        bool projecting;
        int32_t col;
        const char* typed;
        CReal CCraneBeamDesign::Detailing::*member;
        const char* message;
    } cases[] = {
        {0, false, 2, "-0.0005", &CCraneBeamDesign::Detailing::m_FRibB, "平板支座加劲肋外伸宽度必须大于零！"},
        {0, false, 3, "0", &CCraneBeamDesign::Detailing::m_FRibHf, "平板支座加劲肋焊缝高度必须大于零！"},
        {1, true, 2, "0.5", &CCraneBeamDesign::Detailing::m_PRibB, "突缘支座加劲肋宽度必须大于零！"},
        {1, true, 3, "0", &CCraneBeamDesign::Detailing::m_PRibHfw, "突缘支座加劲肋焊缝高度必须大于零！"},
        {1, false, 3, "-0.0005", &CCraneBeamDesign::Detailing::m_FRibHf, "平板支座加劲肋焊缝高度必须大于零！"},
        {1, true, 3, "0.99", &CCraneBeamDesign::Detailing::m_PRibHfw, "突缘支座加劲肋焊缝高度必须大于零！"},
        {1, true, 2, "1", &CCraneBeamDesign::Detailing::m_PRibB, nullptr},
        {0, false, 2, "0.01", &CCraneBeamDesign::Detailing::m_FRibB, nullptr},
    };
    Choose(Page(), R::IDC_BAY, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.col));
        Choose(Page(), R::IDC_SUPPORT, c.support);
        CGridCtrl* grid = Page()->SupportGrid();
        int32_t row = -1;
        for (int32_t r = 1; r < grid->GetRowCount(); ++r)
            if (grid->GetItemText(r, 0) == CString(c.projecting ? "突缘式" : "平板式"))
                row = r;
        ASSERT_GT(row, 0);
        ExpectPageAndDesignAgree(grid, row, c.col, c.typed, c.member, c.message);
    }
}

// The stiffener grid refuses with the design's own rules: each value typed
// that the page refuses, set from code instead, is refused by the design in
// the same words, and one the page takes is taken there too.
TEST_F(CraneRib, StiffenerCellsRefuseWithTheDesignsRules)
{
    using D = CCraneBeamDesign;
    struct Case {
        int32_t row, col;
        const char* typed;
        CReal D::Detailing::*member;
        const char* message;
    } cases[] = {
        {1, 2, "-0.0005", &D::Detailing::m_HRibB, "横向加劲肋外伸宽度必须大于零！"},
        {1, 3, "-0.0005", &D::Detailing::m_HRibA, "横向加劲肋间距必须大于零！"},
        {2, 2, "0.5", &D::Detailing::m_VRibB, "纵向加劲肋外伸宽度必须大于零！"},
        {2, 3, "0.999", &D::Detailing::m_VRibH1, "纵向加劲肋到上翼缘距离必须大于零！"},
        {3, 2, "0.5", &D::Detailing::m_SRibB, "横向短加劲肋外伸宽度必须大于零！"},
        {3, 3, "0.25", &D::Detailing::m_SRibA, "横向短加劲肋的间距必须大于零！"},
        {1, 2, "0.5", &D::Detailing::m_HRibB, nullptr},
        {2, 2, "1", &D::Detailing::m_VRibB, nullptr},
        {3, 3, "1", &D::Detailing::m_SRibA, nullptr},
    };
    Click(Page(), R::IDC_LONG);
    Click(Page(), R::IDC_SHORT);
    ASSERT_EQ(Ribs()->GetRowCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.row) + "," + std::to_string(c.col));
        ExpectPageAndDesignAgree(Ribs(), c.row, c.col, c.typed, c.member, c.message);
    }
}

TEST_F(CraneRib, FieldsUnderTheirGroups)
{
    const struct {
        int32_t id;
        const char* group;
    } cases[] = {{R::IDC_LONG, "腹板加劲肋"},
                 {R::IDC_LAYOUT, "腹板加劲肋"},
                 {R::IDC_GAP, "腹板加劲肋"},
                 {R::IDC_BAY, "支座加劲肋"},
                 {R::IDC_SUPPORT, "支座加劲肋"}};
    for (const auto& c : cases)
        EXPECT_EQ(wt::GroupOf(Page(), c.id), c.group) << c.id;
}
