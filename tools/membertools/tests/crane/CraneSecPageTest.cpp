// The section and brake structure page: the rail bolts moved inside the
// flange, the brake truss panel against the span, the limits of the brake
// and hole values, and the brake values left alone without a brake.
#include <QDialog>

#include "CraneOptDialog.h"
#include "CraneSheet.h"
#include "GridCtrl.h"
#include "Mat.h"
#include "SBan.h"
#include "Tools.h"
#include "MemberToolsTestSupport.h"
#include "WidgetsTestSupport.h"
#include "ReportView.h"
#include "SecBase.h"
#include "ViewPreview.h"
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

TEST_F(CraneSec, BoltedRailBoltsMoveInsideTheFlange)
{
    EXPECT_EQ(CCraneBeamDesign::Detailing::RailBoltE1InFlange(120, 22, 300), 105.0);
    EXPECT_EQ(CCraneBeamDesign::Detailing::RailBoltE1InFlange(100, 22, 300), 100.0) << "2·100 + 88 ≤ 300 keeps e1";
    Choose(Page(), S::IDC_RAILFIX, 0);
    EXPECT_EQ(Design().m_Detail.m_nRailFix, 0);
    EXPECT_FALSE(Enabled(Page(), S::IDC_D1));
    Design().m_Detail.m_RailHoleD = 22.0;
    Design().m_Detail.m_RailHoleE = 120.0;
    Page()->UpdatePage();
    Choose(Page(), S::IDC_RAILFIX, 1);
    EXPECT_EQ(Text(Page(), S::IDC_E1), "105");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_RailHoleE.toD(), 105.0);
    EXPECT_EQ(Design().m_Detail.m_nRailFix, 1);
    EXPECT_TRUE(Enabled(Page(), S::IDC_D1));
}

TEST_F(CraneSec, BrakeTrussPanelDividesTheSpan)
{
    ASSERT_DOUBLE_EQ(Design().m_Input.m_Span.toD(), 12000.0);
    Click(Page(), S::IDC_BRAKE);
    EXPECT_EQ(Design().m_Detail.m_bCtrl, 1);
    Choose(Page(), S::IDC_BRAKEKIND, 1);
    EXPECT_EQ(Design().m_Detail.m_nCtrlType, 1);
    EXPECT_EQ(Text(Page(), S::IDC_TLABEL), "桁架节间长度(mm)");
    EXPECT_FALSE(Enabled(Page(), S::IDC_LEFTLAP));
    Type(Page(), S::IDC_T, "1600");
    EXPECT_TRUE(Refused("桁架节间距离应是吊车梁跨度的整数倍分之一！")) << PaneText();
    Type(Page(), S::IDC_T, "1500");
    EXPECT_DOUBLE_EQ(Design().m_Detail.m_CtrlT.toD(), 1500.0);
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
        {S::IDC_T, "0", "制动板厚度必须大于0！"},
        {S::IDC_LEFTLAP, "0", "制动板深入吊车梁上翼缘距离必须大于零！"},
        {S::IDC_D2, "0", nullptr},
        {S::IDC_E2, "0", nullptr},
        {S::IDC_D2, "-0.5", "附加螺栓孔直径不能小于0！"},
        {S::IDC_E2, "151", "附加螺栓孔到梁轴线距离太大了！"},
        {S::IDC_D1, "151", "吊车梁轨道连接螺栓孔直径太大了！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every value back to one that passes.
        const std::pair<int32_t, const char*> good[] = {{S::IDC_WIDTH, "1000"}, {S::IDC_T, "8"},
                                                        {S::IDC_LEFTLAP, "50"}, {S::IDC_D1, "21.5"},
                                                        {S::IDC_D2, "0"},       {S::IDC_E2, "0"}};
        for (const auto& g : good)
            Type(Page(), g.first, g.second);
        const CCraneBeamDesign before = Design();
        m_Said.Clear();
        Type(Page(), c.id, c.text);
        if (c.refusal) {
            EXPECT_TRUE(Refused(c.refusal)) << PaneText();
            EXPECT_TRUE(Design() == before);
            // Said in a box too, where the engineer is.
            EXPECT_EQ(m_Said.Texts(), std::vector<CString>{c.refusal});
        } else {
            EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
            EXPECT_EQ(PaneText().find("！"), std::string::npos) << PaneText();
        }
    }
}

TEST_F(CraneSec, WithoutABrakeItsValuesAreNeitherTestedNorEnabled)
{
    ASSERT_EQ(Design().m_Detail.m_bCtrl, 0);
    EXPECT_FALSE(Enabled(Page(), S::IDC_WIDTH));
    Type(Page(), S::IDC_WIDTH, "abc");
    EXPECT_EQ(ShowTab(m_Sheet, 0), 0) << "the page may be left";
    EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined();
    // The check rows of group 1 are listed.
    ASSERT_EQ(ShowTab(m_Sheet, kTab), kTab);
    EXPECT_GT(Page()->Grid()->GetRowCount(), 1);
    EXPECT_NE(PaneText().find("制动结构信息："), std::string::npos);
}

namespace {

struct SDims {
    double H, B1, B2, tw, t1, t2;
    bool operator==(const SDims& o) const
    {
        return H == o.H && B1 == o.B1 && B2 == o.B2 && tw == o.tw && t1 == o.t1 && t2 == o.t2;
    }
};

SDims Dims(const CCraneBeamDesign& d)
{
    const CSecBase& s = *d.m_Detail.m_Sec;
    return {s.Get(SEC_H).toD(),  s.Get(SEC_B1).toD(),  s.Get(SEC_B2).toD(),
            s.Get(SEC_TW).toD(), s.Get(SEC_TF1).toD(), s.Get(SEC_TF2).toD()};
}

SDims Dims(const SEC_DESIGN& c)
{
    return {c.m_H.toD(), c.m_B1.toD(), c.m_B2.toD(), c.m_Tw.toD(), c.m_Tf1.toD(), c.m_Tf2.toD()};
}

} // namespace

TEST_F(CraneSec, OptimiserCancelledGivesTheSectionBack)
{
    const SDims before = Dims(Design());
    const CPtr<CSBans> plates = Design().m_Detail.m_SBans;
    size_t candidates = 0;
    SDims clicked{};
    WhenShown([&](QWidget* w) {
        Type(w, CDlgCraneBeamDesign::IDC_HMAX, "400");
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        EXPECT_TRUE(m_Said.Said("允许最大截面高度不宜小于500mm，请修改"));
        EXPECT_DOUBLE_EQ(Design().m_OptHMax.toD(), 400.0) << "the warning does not stop the search";
        // No section 400 high passes the full check under this crane: the
        // current section alone is listed. Back to the settings with a
        // height that holds.
        EXPECT_EQ(Design().m_SecDesigns.size(), 1u);
        {
            CMessageCollector yes({IDYES});
            Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        }
        Type(w, CDlgCraneBeamDesign::IDC_HMAX, "1500");
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        auto* grid = dynamic_cast<CGridCtrl*>(Ctl(w, CDlgCraneBeamDesign::IDC_CANDIDATES));
        candidates = Design().m_SecDesigns.size();
        if (candidates < 2u) {
            ADD_FAILURE() << "no candidate";
            Click(w, IDCANCEL);
            return;
        }
        const int32_t row = static_cast<int32_t>(std::min<size_t>(3, candidates));
        grid->SelectRow(row);
        clicked = Dims(Design().m_SecDesigns[static_cast<size_t>(row - 1)]);
        EXPECT_TRUE(Dims(Design()) == clicked) << "a clicked candidate is applied at once";
        Click(w, IDCANCEL);
    });
    Click(Page(), S::IDC_OPTIMISE);
    EXPECT_TRUE(Dims(Design()) == before);
    EXPECT_TRUE(Design().m_Detail.m_SBans == plates);
    EXPECT_NE(Design().m_OptHMax.toD(), 1500.0);
    EXPECT_NE(Text(Page(), S::IDC_SECTION).find("300"), std::string::npos) << Text(Page(), S::IDC_SECTION);
}

// The optimiser's settings are the members of the design it is opened
// over: over a copy, the search writes them into the copy and the sheet's
// design keeps its own.
TEST_F(CraneSec, OptimiserOverACopyLeavesTheSheetsDesign)
{
    CCraneBeamDesign copy(Design());
    copy.m_OptHMax = 2500.3;
    copy.m_nOptBRound = 3;
    const double hMax = Design().m_OptHMax.toD();
    const int32_t bRound = Design().m_nOptBRound;
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgCraneBeamDesign::IDC_HMAX), "2500.3");
        EXPECT_EQ(Chosen(w, CDlgCraneBeamDesign::IDC_BSTEP), 1);
        Type(w, CDlgCraneBeamDesign::IDC_HMAX, "1500");
        Choose(w, CDlgCraneBeamDesign::IDC_BSTEP, 2);
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        EXPECT_EQ(copy.m_OptHMax.toD(), 1500.0);
        EXPECT_EQ(copy.m_nOptBRound, 4);
        EXPECT_EQ(Design().m_OptHMax.toD(), hMax);
        EXPECT_EQ(Design().m_nOptBRound, bRound);
        Click(w, IDCANCEL);
    });
    CDlgCraneBeamDesign dlg(copy, Page());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(copy.m_OptHMax.toD(), 2500.3) << "cancelled: the copy's settings back";
    EXPECT_EQ(copy.m_nOptBRound, 3);
    EXPECT_EQ(Design().m_OptHMax.toD(), hMax);
}

// The limits stand in their titled group, whose title says what they show
// before and after a search.
TEST_F(CraneSec, OptimiserLimitsUnderTheirGroup)
{
    CCraneBeamDesign copy(Design());
    std::string before, after;
    WhenShown([&](QWidget* w) {
        before = wt::GroupOf(w, CDlgCraneBeamDesign::IDC_LIMITS);
        Type(w, CDlgCraneBeamDesign::IDC_HMAX, "1500");
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        after = wt::GroupOf(w, CDlgCraneBeamDesign::IDC_LIMITS);
        Click(w, IDCANCEL);
    });
    CDlgCraneBeamDesign dlg(copy, Page());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(before, "尺寸与限值控制(提示：双击可编辑限值)");
    EXPECT_EQ(after, "优化验算结果显示");
}

// The clicked candidate is shown: its drawing in the preview and its
// dimensions in the section report, so that the engineer does not pick
// blind.
TEST_F(CraneSec, OptimiserShowsTheClickedCandidate)
{
    WhenShown([&](QWidget* w) {
        auto* preview = dynamic_cast<CViewPreview*>(Ctl(w, CDlgCraneBeamDesign::IDC_PREVIEW));
        auto* report = dynamic_cast<CReportView*>(Ctl(w, CDlgCraneBeamDesign::IDC_REPORT));
        ASSERT_TRUE(preview);
        ASSERT_TRUE(report);
        EXPECT_TRUE(preview->GetGraph()) << "the current section at the start";
        EXPECT_NE(report->GetDocument().PlainText().find("截面信息"), std::string::npos);
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        auto* grid = dynamic_cast<CGridCtrl*>(Ctl(w, CDlgCraneBeamDesign::IDC_CANDIDATES));
        ASSERT_GE(Design().m_SecDesigns.size(), 2u);
        for (int32_t row = 2; row <= static_cast<int32_t>(Design().m_SecDesigns.size()); ++row) {
            grid->SelectRow(row);
            const SEC_DESIGN& c = Design().m_SecDesigns[static_cast<size_t>(row - 1)];
            const std::string text = report->GetDocument().PlainText();
            EXPECT_NE(text.find("截面信息"), std::string::npos) << text;
            EXPECT_NE(text.find(c.GetDesc().str()), std::string::npos) << c.GetDesc().str() << "\n" << text;
            EXPECT_TRUE(preview->GetGraph() == Design().m_Detail.m_Sec->GetGraph(true, true)) << row;
        }
        Click(w, IDCANCEL);
    });
    Click(Page(), S::IDC_OPTIMISE);
}

TEST_F(CraneSec, OptimiserChosenCandidateDesignsTheBeam)
{
    SDims chosen{};
    // Settings no float holds reach the search as stored.
    Design().m_OptWebRatio = 80.7;
    Design().m_OptB1Min = 250.3;
    WhenShown([&](QWidget* w) {
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        EXPECT_EQ(Design().m_OptWebRatio.toD(), 80.7);
        EXPECT_EQ(Design().m_OptB1Min.toD(), 250.3);
        auto* grid = dynamic_cast<CGridCtrl*>(Ctl(w, CDlgCraneBeamDesign::IDC_CANDIDATES));
        ASSERT_GE(Design().m_SecDesigns.size(), 2u);
        grid->SelectRow(2);
        chosen = Dims(Design().m_SecDesigns[1]);
        // Back to the settings: only the current section stays listed.
        CMessageCollector yes({IDYES});
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        EXPECT_EQ(Design().m_SecDesigns.size(), 1u);
        Click(w, CDlgCraneBeamDesign::IDC_OPTIMISE);
        grid->SelectRow(2);
        Click(w, IDOK);
    });
    Click(Page(), S::IDC_OPTIMISE);
    EXPECT_TRUE(Dims(Design()) == chosen);
}

// "选择..." picks another plate library for the optimiser: asked with the
// count of its plates in the beam's steel, taken on Yes only; cancelling
// the optimiser gives the old library back.
TEST_F(CraneSec, OptimiserPlateLibraryPickedAndAsked)
{
    CTool tool = CTools::GetTools()->GetTool(QD_TOOL_SBANS);
    ASSERT_NE(tool.GetToolItem(), nullptr);
    auto* libs = static_cast<CSBansLib*>(tool.GetToolItem()->GetData());
    const CPtr<CSBans> before = Design().m_Detail.GetSBans();
    ASSERT_TRUE(before);
    CPtr<CSBans> other;
    for (auto it = libs->GetBeginSBans(); it != libs->GetEndSBans(); ++it)
        if ((*it)->GetID() != before->GetID())
            other = *it;
    ASSERT_TRUE(other);
    int32_t steel = 0;
    for (auto it = other->GetBeginSBan(); it != other->GetEndSBan(); ++it)
        if ((*it)->GetMat() && (*it)->GetMat()->GetTypeDetail() == Design().m_Detail.m_Sec->GetMat()->GetTypeDetail())
            ++steel;
    const CString question = CString::Formatted(
        "该板件库仅有%d个与梁材料相同的板件适用于优化设计，可能无法得到好的设计结果，你确认吗？", steel);
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Text(w, CDlgCraneBeamDesign::IDC_LIBRARY), before->GetName().str());
        for (int answer : {IDNO, IDYES}) {
            CMessageCollector said({answer});
            WhenShown([&](QWidget* pick) {
                EXPECT_EQ(pick->windowTitle().toStdString(), "连接板所用板件选择");
                EXPECT_EQ(libs->GetCurSBans()->GetID(), Design().m_Detail.GetSBans()->GetID()) << "preset";
                libs->SetCurSBans(other->GetID());
                static_cast<QDialog*>(pick)->accept();
            });
            Click(w, CDlgCraneBeamDesign::IDC_LIBBUTTON);
            EXPECT_TRUE(said.Said(question.str().c_str())) << said.Joined().str();
            EXPECT_EQ(Design().m_Detail.GetSBans()->GetID(), answer == IDYES ? other->GetID() : before->GetID());
            EXPECT_EQ(Text(w, CDlgCraneBeamDesign::IDC_LIBRARY), Design().m_Detail.GetSBans()->GetName().str());
        }
        Click(w, IDCANCEL);
    });
    Click(Page(), S::IDC_OPTIMISE);
    EXPECT_EQ(Design().m_Detail.GetSBans()->GetID(), before->GetID());
}
