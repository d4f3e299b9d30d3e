// The drawing information page: the detailing rules on the working copy,
// the rows each design shows, the edits of scales, counts, joints and
// lengths, the groups' defaults, the plate pick and the help of each row.
#include <QDialog>
#include <QImage>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "CranePlot.h"
#include "CraneSheet.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "Output.h"
#include "ReportView.h"
#include "SBan.h"
#include "Tools.h"
#include "crane/CraneTestSupport.h"

using namespace mttest;

namespace {

class CranePlot : public SheetTest<CSH_CraneBeam> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(210);
        // Top and bottom flanges 300 wide, the drawing values made for them.
        cranetest::SetWeldedI(Design(), 1000, 300, 300, 10, 20, 20);
        Design().m_Detail.SetPlotInfo(0);
        for (int32_t i = 0; i < m_Sheet->GetPageCount(); ++i)
            if (m_Sheet->GetPage(i) == &m_Sheet->m_Plot)
                m_nTab = i;
    }
    CCraneBeamDesign& Design() { return m_Sheet->GetDesign(); }
    CPgCraneBeamPlot& Page() { return m_Sheet->m_Plot; }
    void Show() { ASSERT_EQ(ShowTab(m_Sheet, m_nTab), m_nTab); }
    // The value cell of the row with the caption takes the text.
    bool Edit(const char* caption, const char* text)
    {
        const int32_t r = Page().RowOf(caption);
        EXPECT_GT(r, 0) << caption;
        return r > 0 && Page().Grid()->CommitEdit(r, 2, text);
    }
    std::string Cell(const char* caption)
    {
        const int32_t r = Page().RowOf(caption);
        return r > 0 ? Page().Grid()->GetItemText(r, 2).str() : std::string("<none>");
    }
    // The help of the row with the caption, line by line.
    std::vector<std::string> Help(const char* caption)
    {
        const int32_t r = Page().RowOf(caption);
        EXPECT_GT(r, 0) << caption;
        Page().Grid()->SelectRow(r);
        return BookLines(Page().Pane().Report()->GetDocument().PlainText());
    }
    // The pictures of the help panel, in order.
    std::vector<QImage> HelpPictures()
    {
        std::vector<QImage> pictures;
        for (const CRichParagraph& para : Page().Pane().Report()->GetDocument().Paragraphs())
            for (const CRichRun& run : para.runs)
                if (run.picture)
                    pictures.push_back(
                        QImage::fromData(run.picture->png.data(), static_cast<int>(run.picture->png.size()))
                            .convertToFormat(QImage::Format_RGB888));
        return pictures;
    }
    int32_t m_nTab = -1;
    CHeard Said{m_Said};
};

SPlotData Plot(const CCraneBeamDesign& d)
{
    return PlotFromDesign(d);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST_F(CranePlot, TheDefaultDesignKeepsEveryRule)
{
    for (int32_t support : {0, 1, 2})
        for (int32_t brake : {0, 1}) {
            SPlotData p = Plot(Design());
            p.sw[PS_SUPPORT] = support;
            p.sw[PS_BRAKE] = brake;
            p.sw[PS_VERTBRACE] = brake;
            CString message;
            EXPECT_TRUE(ValidatePlot(Design(), p, message)) << support << brake << " " << message.str();
        }
}

TEST_F(CranePlot, RulesInOrderWithTheirConditions)
{
    const double tP = Design().m_Detail.GetPRib()->GetT().toD();
    struct SCase {
        const char* what;
        std::function<void(SPlotData&)> change;
        const char* message; // empty: passes
    } cases[] = {
        {"plate length 421 on B1 300, d0 22, s 50",
         [](SPlotData& p) { p.v[PV_FSHOLED] = 22, p.v[PV_FSHOLEEND] = 50, p.v[PV_FSLENGTH] = 421; },
         "平板支座底板高度太小了，修改无效!"},
        {"plate length 422", [](SPlotData& p) { p.v[PV_FSHOLED] = 22, p.v[PV_FSHOLEEND] = 50, p.v[PV_FSLENGTH] = 422; },
         ""},
        {"end offset at its limit", [](SPlotData& p) { p.v[PV_ENDOFF] = 100; }, ""},
        {"end offset above it", [](SPlotData& p) { p.v[PV_ENDOFF] = 100.5f; },
         "吊车梁端部偏离轴线的距离太大了，修改无效!"},
        {"vertical cut 0", [](SPlotData& p) { p.v[PV_HRIBCUTV] = 0; }, ""},
        {"column bolt pitch 16 d0", [](SPlotData& p) { p.v[PV_COLD2] = 16 * p.v[PV_COLHOLED]; }, ""},
        {"column bolt pitch above", [](SPlotData& p) { p.v[PV_COLD2] = 16 * p.v[PV_COLHOLED] + 1; },
         "梁柱连接螺栓孔间距太大了，修改无效!"},
        {"middle span skips the end bay rules", [](SPlotData& p) { p.sw[PS_SPAN] = 0, p.v[PV_SPANENDOFF] = 0; }, ""},
        {"end bay", [](SPlotData& p) { p.sw[PS_SPAN] = 1, p.v[PV_SPANENDOFF] = 0; },
         "吊车梁柱内移端偏离轴线的距离必须大于零，修改无效!"},
        {"short stiffener alone", [](SPlotData& p) { p.sw[PS_VRIB] = 0, p.sw[PS_SRIB] = 1, p.v[PV_SRIBWELD] = 0; }, ""},
        {"short with longitudinal", [](SPlotData& p) { p.sw[PS_VRIB] = 1, p.sw[PS_SRIB] = 1, p.v[PV_SRIBWELD] = 0; },
         "横向短加劲肋焊脚高度必须大于零，修改无效!"},
        {"projecting support skips the flat plate", [](SPlotData& p) { p.sw[PS_SUPPORT] = 1, p.v[PV_FSWELD] = 0; }, ""},
        {"projection beyond twice the stiffener",
         [tP](SPlotData& p) { p.sw[PS_SUPPORT] = 1, p.v[PV_PRIBPROJ] = 2 * static_cast<float>(tP) + 1; }, nullptr},
        // Support bolts keep 12 hole diameters from the axis: 258 for 21.5.
        {"support bolts 258 from the axis", [](SPlotData& p) { p.v[PV_SUPD1] = 258; }, ""},
        {"support bolts 250 from the axis", [](SPlotData& p) { p.v[PV_SUPD1] = 250; },
         "下翼缘与支座连接螺栓孔离开梁端轴线距离太小了，修改无效!"},
        {"welded brake joint: no brake bolts",
         [](SPlotData& p) { p.sw[PS_BRAKE] = 1, p.sw[PS_BRAKEJOINT] = 1, p.v[PV_BRAKED5] = 0, p.v[PV_BRAKED4] = 0; },
         ""},
        {"bolted brake plate", [](SPlotData& p) { p.sw[PS_BRAKE] = 1, p.sw[PS_BRAKEJOINT] = 0, p.v[PV_BRAKED4] = 0; },
         "制动螺栓孔到梁柱连接螺栓孔距离d4必须大于2倍的螺栓孔径，修改无效!"},
        {"bolted brake truss without end diagonal has no d4",
         [](SPlotData& p) {
             p.sw[PS_BRAKE] = 1, p.sw[PS_BRAKETYPE] = 1, p.sw[PS_BRAKEJOINT] = 0, p.sw[PS_BTDIAG] = 0;
             p.v[PV_BRAKED4] = 0;
         },
         ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SPlotData p = Plot(Design());
        p.sw[PS_SUPPORT] = 2;
        c.change(p);
        CString message;
        const bool passes = ValidatePlot(Design(), p, message);
        if (!c.message) {
            EXPECT_FALSE(passes);
            EXPECT_EQ(message,
                      CString::Formatted("突缘加劲肋伸出梁下翼缘距离不能大于%.0fmm(突缘加劲肋厚度的2倍)，修改无效!",
                                         2.0 * tP));
        } else {
            EXPECT_EQ(passes, !*c.message) << message.str();
            if (*c.message) {
                EXPECT_EQ(message.str(), c.message);
            }
        }
    }
}

TEST_F(CranePlot, RowsFollowTheBeam)
{
    SPlotData p = Plot(Design());
    auto captions = [](const SPlotData& q) {
        std::vector<std::string> c;
        for (const SPlotRow& r : PlotRows(q))
            c.push_back(r.caption.str());
        return c;
    };
    auto has = [&](const SPlotData& q, const char* caption) {
        const std::vector<std::string> c = captions(q);
        return std::find(c.begin(), c.end(), caption) != c.end();
    };
    p.sw[PS_SPAN] = 0;
    EXPECT_FALSE(has(p, "端跨柱偏离轴线距离e(mm)"));
    EXPECT_EQ(PlotRows(p)[5].picture, 0) << "a middle span's end has no sketch";
    p.sw[PS_SPAN] = 2;
    EXPECT_TRUE(has(p, "伸缩跨柱偏离轴线距离e(mm)"));
    p.sw[PS_SUPPORT] = 1;
    EXPECT_FALSE(has(p, "平板支座信息"));
    EXPECT_TRUE(has(p, "吊车梁连接螺栓信息"));
    p.sw[PS_SUPPORT] = 0;
    EXPECT_FALSE(has(p, "突缘支座信息"));
    EXPECT_FALSE(has(p, "吊车梁连接螺栓信息"));
    p.sw[PS_BRAKE] = 1;
    p.sw[PS_VERTBRACE] = 0;
    EXPECT_FALSE(has(p, "垂直支撑布置信息"));
    p.sw[PS_VERTBRACE] = 1;
    EXPECT_TRUE(has(p, "垂直支撑布置信息"));
    EXPECT_TRUE(has(p, "水平桁架布置信息"));
}

TEST_F(CranePlot, ScalesCountsAndLengthsAsTyped)
{
    Show();
    ASSERT_NE(Page().Grid(), nullptr);
    EXPECT_EQ(Page().Grid()->GetRowCount(), static_cast<int32_t>(Page().Rows().size()) + 1);
    Edit("梁长方向比例1:", "2.9");
    EXPECT_EQ(Page().Data().sw[PS_SCALEL], 2);
    EXPECT_EQ(Cell("梁长方向比例1:"), "2");
    EXPECT_FALSE(Edit("梁高方向比例1:", "0.5"));
    EXPECT_EQ(Said(), "梁宽方向的画图比例不能小于1，修改无效!");
    EXPECT_EQ(Page().Data().sw[PS_SCALEH], 20);
    // No number is no value, never 0, and is said, as a clearly negative
    // one is, naming the row.
    EXPECT_FALSE(Edit("梁端偏离轴线距离(mm)", "abc"));
    EXPECT_FALSE(Edit("梁端偏离轴线距离(mm)", ""));
    EXPECT_EQ(Said(), "梁端偏离轴线距离(mm) 数值：输入数据不合法，请检查数据！梁端偏离轴线距离(mm) "
                      "数值：输入数据不合法，请检查数据！");
    EXPECT_FALSE(Edit("梁端偏离轴线距离(mm)", "-3"));
    EXPECT_EQ(Said(), "梁端偏离轴线距离(mm) 数值：不能小于零！");
    EXPECT_DOUBLE_EQ(Page().Data().v[PV_ENDOFF], 5.0);
    EXPECT_TRUE(Edit("梁柱连接螺栓个数", "3.7"));
    EXPECT_DOUBLE_EQ(Page().Data().v[PV_COLCOUNT], 3.7);
    EXPECT_FALSE(Edit("连接螺栓孔排数(mm)", "1"));
    EXPECT_EQ(Said(), "梁梁连接螺栓孔排数必须大于1，修改无效!");
    // A length that breaks a rule keeps the old one.
    EXPECT_FALSE(Edit("底板长度H(mm)", "100"));
    EXPECT_EQ(Said(), "平板支座底板高度太小了，修改无效!");
    EXPECT_EQ(Cell("底板长度H(mm)"), "520");
    EXPECT_TRUE(Edit("底板长度H(mm)", "600"));
    // Leaving the page writes the copy: the count truncated.
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    EXPECT_EQ(Design().m_Drawing.m_nScaleL, 2);
    EXPECT_EQ(Design().m_Detail.m_nBCBoltNum, 3);
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_FSBanH.toD(), 600.0);
}

TEST_F(CranePlot, ACountIsHeldToItsRuleBeforeItBecomesAnInt)
{
    // A count no int holds is never converted (that is undefined): it is
    // refused by the count's rule, as the design refuses it, and no number
    // is no value (said so).
    Show();
    const SPlotData before = Page().Data();
    const struct {
        const char* caption;
        const char* typed;
        const char* said;
    } cases[] = {
        {"梁柱连接螺栓个数", "1e10", "梁柱连接螺栓个数太大了，修改无效!"},
        {"梁柱连接螺栓个数", "101", "梁柱连接螺栓个数太大了，修改无效!"},
        {"梁柱连接螺栓个数", "NaN", "梁柱连接螺栓个数 数值：输入数据不合法，请检查数据！"},
        {"连接螺栓孔排数(mm)", "1e10", "梁梁连接螺栓孔排数太大了，修改无效!"},
        {"连接螺栓孔排数(mm)", "nan", "连接螺栓孔排数(mm) 数值：输入数据不合法，请检查数据！"},
        {"梁长方向比例1:", "1e10", "梁长方向比例1 数值：输入数据不合法，请检查数据！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.typed);
        EXPECT_FALSE(Edit(c.caption, c.typed));
        EXPECT_EQ(Said(), c.said);
    }
    EXPECT_EQ(Page().Data().v[PV_COLCOUNT], before.v[PV_COLCOUNT]);
    EXPECT_EQ(Page().Data().sw[PS_LINKROWS], before.sw[PS_LINKROWS]);
    EXPECT_EQ(Page().Data().sw[PS_SCALEL], before.sw[PS_SCALEL]);
    EXPECT_TRUE(Edit("梁柱连接螺栓个数", "100"));
    // The design refuses the same stored counts in the same words.
    CCraneBeamDesign stored(Design());
    stored.m_Detail.m_nBCBoltNum = 101;
    EXPECT_EQ(stored.InputRefusal(), CString("梁柱连接螺栓个数太大了"));
    stored.m_Detail.m_nBCBoltNum = 100;
    stored.m_Detail.m_nLinkRows = 101;
    EXPECT_EQ(stored.InputRefusal(), CString("梁梁连接螺栓孔排数太大了"));
}

TEST_F(CranePlot, EveryEditChecksTheWholeCopy)
{
    // A stored value that breaks a rule: any edit is refused with its message.
    Design().m_Detail.m_FSBanH = 100.0;
    Show();
    EXPECT_FALSE(Edit("梁端偏离轴线距离(mm)", "10"));
    EXPECT_EQ(Said(), "平板支座底板高度太小了，修改无效!");
    EXPECT_DOUBLE_EQ(Page().Data().v[PV_ENDOFF], 5.0);
}

// The page refuses an edit with the words the design refuses the value in:
// a scale, a length against a constant and one whose bound the message
// names. A bound the section or a plate sets is the page's alone: the
// design takes a value beyond it.
TEST_F(CranePlot, PageAndDesignRefuseTheSameValuesInTheSameWords)
{
    const CCraneBeamDesign& sound = Design();
    const double fillMin =
        (sound.m_Detail.m_nLinkRows - 1) * sound.m_Detail.m_LinkHoleD2.toD() + 2.0 * sound.m_Detail.m_LinkHoleD0.toD();
    const double tP = sound.m_Detail.GetPRib()->GetT().toD();
    const struct {
        const char* caption;
        const char* typed;
        std::function<void(CCraneBeamDesign&)> set;
        std::string message;
        bool designRefuses;
    } cases[] = {
        {"剖面图比例1:", "0.9995", [](CCraneBeamDesign& d) { d.m_Drawing.m_nScaleS = 0; }, "剖面图的画图比例不能小于1",
         true},
        {"梁端偏离轴线距离(mm)", "0", [](CCraneBeamDesign& d) { d.m_Detail.m_EndOff = 0.0; },
         "吊车梁端部偏离轴线的距离必须大于零", true},
        {"填板高度(mm)", "100", [](CCraneBeamDesign& d) { d.m_Detail.m_FillH = 100.0; },
         CString::Formatted("为螺栓排布，填板高度不能小于%.0f", fillMin).str(), true},
        {"加劲肋伸出下翼缘长度(mm)", "1000", [](CCraneBeamDesign& d) { d.m_Detail.m_PRibExt = 1000.0; },
         CString::Formatted("突缘加劲肋伸出梁下翼缘距离不能大于%.0fmm(突缘加劲肋厚度的2倍)", 2.0 * tP).str(), false},
    };
    Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::string before = Cell(c.caption);
        EXPECT_FALSE(Edit(c.caption, c.typed));
        EXPECT_EQ(Said(), c.message + "，修改无效!");
        EXPECT_EQ(Cell(c.caption), before);
        CCraneBeamDesign stored(Design());
        EXPECT_EQ(stored.InputRefusal(), CString()) << "the page wrote nothing";
        c.set(stored);
        EXPECT_EQ(stored.InputRefusal(), CString(c.designRefuses ? c.message.c_str() : ""));
    }
}

TEST_F(CranePlot, BrakeJointDecidesWhichBoltsTakeValues)
{
    Design().m_Detail.m_bCtrl = 1;
    Design().m_Detail.m_nCtrlType = 0;
    Design().m_Detail.m_nCtrlLink = 1;
    Show();
    EXPECT_EQ(Cell("到梁柱螺栓孔间距d4(mm)"), "——");
    EXPECT_FALSE(Edit("制动螺栓孔间距d5(mm)", "90"));
    const int32_t joint = Page().RowOf("制动板与上翼缘连接方式");
    ASSERT_GT(joint, 0);
    ASSERT_TRUE(Page().Grid()->CommitEdit(joint, 2, "栓接", 0));
    EXPECT_EQ(Page().Data().sw[PS_BRAKEJOINT], 0);
    EXPECT_EQ(Cell("到梁柱螺栓孔间距d4(mm)"), "100");
    EXPECT_TRUE(Edit("制动螺栓孔间距d5(mm)", "90"));
    EXPECT_DOUBLE_EQ(Page().Data().v[PV_BRAKED5], 90.0);
    EXPECT_EQ(Page().ShownPicture(), 21037) << "bolted rail holes and a bolted brake plate";
}

TEST_F(CranePlot, GroupDefaultsFromTheDesign)
{
    Show();
    ASSERT_TRUE(Edit("支座螺栓孔竖向间距d3(mm)", "150"));
    Page().DoubleClick(Page().RowOf("与支座连接螺栓孔信息"));
    // The transverse spacing from the flange (300 − 4 × 25) and the pitch
    // (3 × 21.5 rounded up to 10 mm, at least 80).
    EXPECT_EQ(Cell("支座螺栓孔竖向间距d3(mm)"), "200");
    EXPECT_EQ(Cell("支座螺栓孔水平间距d2(mm)"), "80");
    EXPECT_EQ(Cell("支座螺栓孔离开轴线d1(mm)"), "350");
    // A caption does nothing.
    emit Page().Grid()->cellDoubleClicked(Page().RowOf("梁柱连接螺栓孔信息"), 1);
    EXPECT_EQ(Said(), "");
}

TEST_F(CranePlot, BasePlatePickedFromTheLibrary)
{
    Show();
    CTool tool = CTools::GetTools()->GetTool(QD_TOOL_SBANS);
    ASSERT_NE(tool.GetToolItem(), nullptr);
    auto* libs = static_cast<CSBansLib*>(tool.GetToolItem()->GetData());
    const int64_t before = Page().Data().fsban->GetID();
    int64_t chosen = 0;
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle().toStdString(), "平板支座底板板件选择");
        CPtr<CSBans> current = libs->GetCurSBans();
        ASSERT_TRUE(current && current->GetCurSBan());
        EXPECT_EQ(current->GetCurSBan()->GetID(), before);
        for (auto it = current->GetBeginSBan(); it != current->GetEndSBan(); ++it)
            if ((*it)->GetID() != before)
                chosen = (*it)->GetID();
        current->SetCurSBan(chosen);
        static_cast<QDialog*>(w)->accept();
    });
    emit Page().Grid()->cellDoubleClicked(Page().RowOf("底板板件信息描述"), 2);
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(Page().Data().fsban->GetID(), chosen);
    EXPECT_EQ(Cell("底板板件信息描述"), Page().Data().fsban->GetDefaultName().str());
    ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    EXPECT_EQ(Design().m_Detail.GetFSBan()->GetID(), chosen);
}

TEST_F(CranePlot, HelpOfTheRows)
{
    EXPECT_EQ(PlotBanner("梁端信息").str(), std::string(21, '*') + "梁端信息" + std::string(21, '*'));
    EXPECT_EQ(PlotBanner("底板长度").str(), std::string(21, '*') + "底板长度" + std::string(21, '*'));
    // 50 − 9 columns: the left run one longer.
    EXPECT_EQ(PlotBanner("轨道孔S").str(), std::string(22, '*') + "轨道孔S" + std::string(21, '*'));
    // A reduced end 1000 high, a = 8 + 2, three rows 120 apart, d0 21.5.
    Design().m_Detail.m_bVarEnd = 1;
    Design().m_Detail.m_EndH = 1000.0;
    Design().m_Detail.m_PRibHfw = 8.0;
    Design().m_Detail.m_nLinkRows = 3;
    Design().m_Detail.m_LinkHoleD2 = 120.0;
    Design().m_Detail.m_LinkHoleD0 = 21.5;
    Show();
    // 0.5 × 1000 − 10 − 0.5 × 2 × 120.
    EXPECT_TRUE(HasLine(Help("螺栓孔距加劲肋顶部d1(mm)"), "=370 mm"));
    // (3 − 1) × 120 + 2 × 50: the design's edge distance 2 × up5(21.5).
    EXPECT_TRUE(HasLine(Help("填板高度(mm)"), "=340 mm"));
    // B2 300: 30 × 10 + 220.
    EXPECT_TRUE(HasLine(Help("底板长度H(mm)"), "b2+220=520 mm"));
    EXPECT_EQ(Help("梁端信息").front(), PlotBanner("梁端信息").str());
    cranetest::SetWeldedI(Design(), 1000, 300, 305, 10, 20, 20);
    EXPECT_TRUE(HasLine(Help("底板长度H(mm)"), "b2+220=530 mm"));
    EXPECT_EQ(Page().ShownPicture(), 21022);
}

// The help's edge distances are the ones the design details: twice the
// hole rounded up to 5 mm (d3 = B − 4·up5(d0), the fill height
// (n − 1)·d2 + 4·up5(d0)): B − 100 for 21.5 and 22 mm holes, B − 120 for
// 26 mm ones (the help said B − 90, B − 90 and B − 110).
TEST_F(CranePlot, HelpEdgeDistancesAreTheDesigns)
{
    const struct {
        double d0, up5;
    } cases[] = {{21.5, 25.0}, {22.0, 25.0}, {26.0, 30.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d0);
        Design().m_Detail.m_nSupport = 1;
        Design().m_Detail.m_LinkHoleD0 = c.d0;
        Design().m_Detail.m_SupHoleD0 = c.d0;
        Design().m_Detail.SetPlotInfo(0);
        const double B = Design().m_Detail.m_PRibB.toD(), B2 = Design().m_Detail.m_Sec->Get(SEC_B2).toD();
        ASSERT_DOUBLE_EQ(Design().m_Detail.m_LinkHoleD3.toD(), B - 4.0 * c.up5);
        ASSERT_DOUBLE_EQ(Design().m_Detail.m_SupHoleD2.toD(), B2 - 4.0 * c.up5);
        Show();
        auto mm = [](double v) { return "=" + CString::Formatted("%g", v).str() + " mm"; };
        EXPECT_TRUE(HasLine(Help("螺栓孔水平间距d3(mm)"), mm(B - 4.0 * c.up5)));
        EXPECT_TRUE(HasLine(Help("填板高度(mm)"), mm(Design().m_Detail.m_FillH.toD())));
        EXPECT_TRUE(HasLine(Help("支座螺栓孔竖向间距d3(mm)"), mm(B2 - 4.0 * c.up5)));
    }
}

// The help quotes the limits of the design's own detailing rules: the
// stiffener cuts' largest values (a 150 mm stiffener cuts up5(50) and
// up5(75), held to them) and the base plate's thickness by hoist load.
TEST_F(CranePlot, HelpQuotesTheDetailingRulesLimits)
{
    using Dl = CCraneBeamDesign::Detailing;
    CReal across, along;
    Dl::RibCuts(150.0, across, along);
    auto mm = [](const CReal& v) { return "=" + CString::Formatted("%g", v.toD()).str() + " mm"; };
    Show();
    EXPECT_TRUE(HasLine(Help("横向加劲肋切角h(mm)"), mm(across)));
    EXPECT_TRUE(HasLine(Help("横向加劲肋切角v(mm)"), mm(along)));
    const std::vector<std::string> plate = Help("底板板件信息描述");
    // The help's three lines, each with a load it covers.
    const struct {
        const char* line;
        double Q;
    } rows[] = {{"Q<=20t", 20.0}, {"Q=21~31t", 31.0}, {"Q=32~50t", 32.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        const double t = std::round(Dl::SupportPlateThickness(r.Q).toD());
        EXPECT_TRUE(HasLine(plate, r.line + std::string("时——为") + CString::Formatted("%g", t).str() + "mm"));
    }
}

// A stiffener's weld help shows the legs of the design's own weld rule
// (GB 50017-2003 8.2.7), web 10 mm and stiffener 6 mm: the least
// 1.5·√10 = 4.74 → 5 mm, the greatest 1.2·6 = 7.2 → 7 mm.
TEST_F(CranePlot, WeldHelpShowsTheDesignsLegs)
{
    Show();
    ASSERT_EQ(Design().m_Detail.GetHRib()->GetT().toD(), 6.0);
    const std::vector<std::string> help = Help("横向加劲肋焊脚高度hf(mm)");
    EXPECT_TRUE(HasLine(help, "允许最小焊脚高度值：hfmin=5 mm"));
    EXPECT_TRUE(HasLine(help, "允许最大焊脚高度值：hfmax=7 mm"));
}

// Each truss choice shows the truss both ways, the other switch as it stands.
TEST_F(CranePlot, HelpShowsTheTrussBothWays)
{
    struct SCase {
        int32_t brakeType; // 1 brake truss (its rows come first), 0 brake plate: the auxiliary truss
        const char* caption;
        int32_t vertical, diagonal;
        int32_t first, second;
    } cases[] = {
        {1, "梁端设置桁架斜腹杆", 1, 0, 22037, 22035},   {1, "梁端设置桁架斜腹杆", 0, 1, 22036, 22034},
        {1, "制动桁架设置垂直腹杆", 0, 1, 22037, 22036}, {1, "制动桁架设置垂直腹杆", 1, 0, 22035, 22034},
        {0, "梁端设置桁架斜腹杆", 1, 0, 22037, 22035},   {0, "梁端设置桁架斜腹杆", 0, 1, 22036, 22034},
        {0, "制动桁架设置垂直腹杆", 0, 1, 22037, 22036}, {0, "制动桁架设置垂直腹杆", 1, 0, 22035, 22034},
    };
    Design().m_Detail.m_bCtrl = 1;
    Design().m_Detail.m_nCtrlLink = 0;
    Design().m_Detail.m_bAuxTruss = 1;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " brake type " + std::to_string(c.brakeType));
        Design().m_Detail.m_nCtrlType = c.brakeType;
        Design().m_Detail.m_bTrussVert = Design().m_Detail.m_nTrussFlag1 = c.vertical;
        Design().m_Detail.m_bTrussEndDiag = Design().m_Detail.m_nTrussFlag2 = c.diagonal;
        Show();
        Help(c.caption);
        const std::vector<QImage> shown = HelpPictures();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0],
                  QImage(QString(":/membertools/%1.png").arg(c.first)).convertToFormat(QImage::Format_RGB888));
        EXPECT_EQ(shown[1],
                  QImage(QString(":/membertools/%1.png").arg(c.second)).convertToFormat(QImage::Format_RGB888));
        ASSERT_EQ(ShowTab(m_Sheet, 0), 0);
    }
}

TEST_F(CranePlot, SavedWhileThePageIsInFront)
{
    Show();
    ASSERT_TRUE(Edit("轨道孔连接组间距S(mm)", "800"));
    m_Sheet->UpdateDesign();
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_RailHoleS.toD(), 800.0);
}

// Every help the rows can ask for, written as RTF under two designs (the
// second turns each switch a help reads the other way), is byte for byte
// what it was: the subscripts, the numbers and the sketches included.
TEST_F(CranePlot, EveryHelpKeepsItsBytes)
{
    const auto bytesOf = [&](const char* name) {
        const std::string path = m_Dir + "/" + name;
        COutput out;
        EXPECT_TRUE(out.InitDevice(COutput::DEVICE_RTF, CString(path.c_str()), COutput::MODE_CREATE));
        for (int32_t id = -1; id <= 120; ++id)
            WritePlotHelp(id, Design(), out);
        EXPECT_TRUE(out.Close()) << out.GetError().str();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // FNV-1a: a change anywhere changes it.
    const auto hash = [](const std::string& s) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : s)
            h = (h ^ c) * 1099511628211ull;
        return h;
    };
    const std::string first = bytesOf("first.rtf");
    Design().m_Input.m_nCraneMode = 2;
    Design().m_Detail.m_nSupport = 0;
    Design().m_Detail.m_bVarEnd = 1;
    Design().m_Detail.m_EndH = 800.0;
    Design().m_Detail.m_nVBraceEnd = 0;
    Design().m_Detail.m_bTrussVert = 1;
    Design().m_Detail.m_bTrussEndDiag = 1;
    Design().m_Detail.m_nTrussFlag1 = 0;
    Design().m_Detail.m_nTrussFlag2 = 1;
    const std::string second = bytesOf("second.rtf");
    EXPECT_EQ(first.size(), 145450u);
    EXPECT_EQ(hash(first), 11983945892111599193ull);
    EXPECT_EQ(second.size(), 145456u);
    EXPECT_EQ(hash(second), 10953224050240113973ull);
}
