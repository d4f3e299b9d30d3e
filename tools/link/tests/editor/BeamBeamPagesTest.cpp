// The basic pages of the beam-to-beam joints: the lap's secondary axis and
// stiffener set-back limit from the main beam, the splices' left beam and
// gap.
#include <QLineEdit>

#include <cmath>

#include "BeamBeamPages.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "LinkBeamSecIBolt.h"
#include "Link_BB_HH_CJ_P.h"
#include "Link_BB_HH_CR_P.h"
#include "Link_BB_HH_SR_V.h"
#include "LinkPinnedLap.h"
#include "WndData.h"

TEST_F(EditorTest, LapAxisAndInsetLimitFromTheMainBeam)
{
    std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(118)));
    auto& model = static_cast<CLink_BB_HH_CR_P&>(*item->GetJoint());
    // Main beam 400 deep, flange 200, web 8; secondary beam 300 deep.
    model.MainBeam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    model.Beam().SetSec(ISection(300, 150, 10, 10, 6), nullptr);
    item->CreateUI(View());
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPgBBLap>(sheet);
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->InsetLimit(), 66.0);
    struct SCase {
        const char* left;
        const char* right;
        const char* message;
    } cases[] = {{"66.5", "10", "加劲肋缩进主梁左侧翼缘值太大了"},   {"10", "66.5", "加劲肋缩进主梁右侧翼缘值太大了"},
                 {"-1", "10", "加劲肋缩进主梁左侧翼缘值不能小于零"}, {"10", "-1", "加劲肋缩进主梁右侧翼缘值不能小于零"},
                 {"x", "10", "加劲肋缩进主梁左侧翼缘值输入不对"},    {"0", "66", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.left);
        ExpectLeave(sheet, page, {{CPgBBLap::IDC_INSET_LEFT, c.left}, {CPgBBLap::IDC_INSET_RIGHT, c.right}}, c.message);
    }
    auto& joint = static_cast<CLink_BB_HH_CR_P&>(*sheet.Joint());
    EXPECT_DOUBLE_EQ(joint.GetC1().toD(), 0.0);
    EXPECT_DOUBLE_EQ(joint.GetC2().toD(), 66.0);
    EXPECT_DOUBLE_EQ(joint.Beam().Line().GetStPt().y.toD(), 50.0);
    EXPECT_DOUBLE_EQ(joint.Beam().Line().GetEdPt().y.toD(), 50.0);
    EXPECT_DOUBLE_EQ(joint.MainBeam().Line().GetStPt().y.toD(), 0.0);
}

TEST_F(EditorTest, SpliceLeftBeamTakesItsOwnCopyOfTheSection)
{
    auto* page = OpenPage<CPgBBSplice>(113, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    TypeIn(page, CPgBBSplice::IDC_LEFT_LENGTH, "3000");
    struct SCase {
        const char* gap;
        const char* message;
    } cases[] = {{"100.1", "左右梁的间距太大了"}, {"0", "左右梁的间距不能小于等于零"}, {"100", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.gap);
        ExpectLeave(sheet, page, {{CPgBCInfo::IDC_SPACING, c.gap}}, c.message);
    }
    auto& joint = static_cast<CLinkBeamSecIBolt&>(*sheet.Joint());
    EXPECT_DOUBLE_EQ(joint.GetGap().toD(), 100.0);
    // What the page writes, before the joint derives its geometry again.
    ASSERT_TRUE(sheet.SetActivePage(0));
    TypeIn(page, CPgBBSplice::IDC_LEFT_LENGTH, "3000");
    page->ApplyToLink();
    const CLinkSec* left = joint.GetColumn();
    EXPECT_DOUBLE_EQ(left->Line().GetStPt().x.toD(), -3000.0);
    EXPECT_NE(left->GetSec().get(), joint.Beam().GetSec().get());
    EXPECT_TRUE(left->GetSec()->Comp(*joint.Beam().GetSec()));
    // Without the gap row (tools 112, 115) the splice checks the lengths.
    for (int32_t id : {112, 115}) {
        std::unique_ptr<CLinkTool> other = Open(id);
        auto* p = PageOf<CPgBBSplice>(*other->GetSheet());
        ASSERT_NE(p, nullptr);
        TypeIn(p, CPgBBSplice::IDC_LEFT_LENGTH, "900");
        CMessageCollector sink;
        EXPECT_FALSE(other->GetSheet()->SetActivePage(1));
        EXPECT_EQ(sink.Joined(), CString("左梁构件长度太小了"));
    }
}

TEST_F(EditorTest, EndPlateSpliceChecksBothBeamsByTheirOwnRanges)
{
    auto* page = OpenPage<CPg_BB_HH_TTJ>(114, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    auto& joint = static_cast<CLink_BB_HH_SR_V&>(*sheet.Joint());
    EXPECT_FALSE(CWndData(page).GetEdit(CPgBCInfo::IDC_LEFT_ANGLE)->text().isEmpty());
    struct SCase {
        int32_t id;
        const char* typed;
        const char* message;
    } cases[] = {{CPgBCInfo::IDC_ANGLE, "70", "右梁构件倾角必须在(-60,60)的范围内"},
                 {CPgBCInfo::IDC_ANGLE, "0", nullptr},
                 {CPgBCInfo::IDC_LEFT_ANGLE, "100", "左梁构件倾角必须在(120,240)的范围内"},
                 {CPgBCInfo::IDC_LEFT_ANGLE, "180", nullptr},
                 {CPgBCInfo::IDC_LEFT_LENGTH, "4000", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectLeave(sheet, page, {{c.id, c.typed}}, c.message);
    }
    EXPECT_NEAR(joint.LeftBeam().GetLength().toD(), 4000.0, 0.01);
}

TEST_F(EditorTest, EndPlateSpliceEditsTheJointsLeftBeam)
{
    auto* page = OpenPage<CPg_BB_HH_TTJ>(114, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    ASSERT_TRUE(sheet.SetActivePage(0));
    auto& joint = static_cast<CLink_BB_HH_SR_V&>(*sheet.Joint());
    const double degree = 3.1415926535897 / 180.0;
    // The left beam runs from the splice to (-6000, -600): read as
    // 180° + atan(0.1) and its length, its section shared.
    CWndData data(page);
    const auto shown = [&data](int32_t id) { return data.GetEdit(id)->text().toDouble(); };
    EXPECT_NEAR(shown(CPgBCInfo::IDC_LEFT_ANGLE), 180.0 + std::atan(0.1) / degree, 1e-3);
    EXPECT_NEAR(shown(CPgBCInfo::IDC_LEFT_LENGTH), std::hypot(6000.0, 600.0), 1e-2);
    EXPECT_EQ(page->m_pLeftBeamSec.get(), joint.LeftBeam().GetSec().get());
    EXPECT_EQ(data.GetCurSel(CPgBCInfo::IDC_LEFT_KIND), 0);
    const CLine right = joint.Beam().Line();

    ExpectLeave(sheet, page, {{CPgBCInfo::IDC_LEFT_ANGLE, "200"}, {CPgBCInfo::IDC_LEFT_LENGTH, "4000"}}, nullptr);
    // Written from the splice: 4000·(cos 200°, sin 200°).
    const CLine& axis = joint.LeftBeam().Line();
    EXPECT_NEAR(axis.GetStPt().x.toD(), 0.0, 1e-9);
    EXPECT_NEAR(axis.GetStPt().y.toD(), 0.0, 1e-9);
    EXPECT_NEAR(axis.GetEdPt().x.toD(), 4000.0 * std::cos(200.0 * degree), 0.01);
    EXPECT_NEAR(axis.GetEdPt().y.toD(), 4000.0 * std::sin(200.0 * degree), 0.01);
    EXPECT_EQ(joint.LeftBeam().GetSec().get(), page->m_pLeftBeamSec.get());
    // The right beam keeps its axis.
    EXPECT_NEAR(joint.Beam().Line().GetEdPt().x.toD(), right.GetEdPt().x.toD(), 0.01);
    EXPECT_NEAR(joint.Beam().Line().GetEdPt().y.toD(), right.GetEdPt().y.toD(), 0.01);
    // Read back as typed.
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_NEAR(shown(CPgBCInfo::IDC_LEFT_ANGLE), 200.0, 1e-3);
    EXPECT_NEAR(shown(CPgBCInfo::IDC_LEFT_LENGTH), 4000.0, 1e-2);
}

TEST_F(EditorTest, PinnedLapGapAndSetBacksReachTheJoint)
{
    for (int32_t tool : {119, 121}) {
        SCOPED_TRACE(tool);
        std::unique_ptr<CLinkTool> item = Open(tool);
        CShBase& sheet = *item->GetSheet();
        auto* page = PageOf<CPg_BB_HH_EEJ>(sheet);
        ASSERT_NE(page, nullptr);
        // N and V only among the user's forces.
        EXPECT_EQ(page->Grid()->GetRowCount(), 3);
        ExpectLeave(sheet, page, {{CPgBCInfo::IDC_SPACING, "0"}}, "搭接梁与被搭接梁翼缘的间距不能小于等于零");
        ExpectLeave(sheet, page, {{CPgBCInfo::IDC_SPACING, "abc"}}, "搭接梁与被搭接梁翼缘的间距输入不对");
        ExpectLeave(
            sheet, page,
            {{CPgBCInfo::IDC_SPACING, "20"}, {CPgBBLap::IDC_INSET_LEFT, "12"}, {CPgBBLap::IDC_INSET_RIGHT, "14"}},
            nullptr);
        auto& joint = static_cast<CLinkBeamSecILinkBan&>(*sheet.Joint());
        EXPECT_DOUBLE_EQ(joint.GetGap().toD(), 20.0);
        if (tool == 119) {
            EXPECT_DOUBLE_EQ(static_cast<CLinkPinnedLap&>(joint).GetC1().toD(), 12.0);
            EXPECT_DOUBLE_EQ(static_cast<CLinkPinnedLap&>(joint).GetC2().toD(), 14.0);
        } else {
            EXPECT_DOUBLE_EQ(static_cast<CLink_BB_HH_CJ_P&>(joint).GetFarClearance().toD(), 12.0);
            EXPECT_DOUBLE_EQ(static_cast<CLink_BB_HH_CJ_P&>(joint).GetNearClearance().toD(), 14.0);
        }
    }
}

// The splice's gap and the pinned lap's gap and set-backs are the joint's
// own: values no float holds survive a page left as shown and the save, and
// a typed value is what the joint holds after them.
TEST_F(EditorTest, SpliceAndPinnedLapGapsKeepTheirBits)
{
    {
        std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(113)));
        static_cast<CLinkBeamSecIBolt&>(*item->GetJoint()).SetGap(20.1);
        item->CreateUI(View());
        CShBase& sheet = *item->GetSheet();
        auto* page = PageOf<CPgBBSplice>(sheet);
        ASSERT_NE(page, nullptr);
        ExpectLeave(sheet, page, {}, nullptr);
        EXPECT_EQ(static_cast<CLinkBeamSecIBolt&>(*sheet.Joint()).GetGap().toD(), 20.1);
        item->CreateUI(View());
        EXPECT_EQ(static_cast<CLinkBeamSecIBolt&>(*item->GetJoint()).GetGap().toD(), 20.1);
        CShBase& again = *item->GetSheet();
        ExpectLeave(again, PageOf<CPgBBSplice>(again), {{CPgBCInfo::IDC_SPACING, "30.5"}}, nullptr);
        item->CreateUI(View());
        EXPECT_EQ(static_cast<CLinkBeamSecIBolt&>(*item->GetJoint()).GetGap().toD(), 30.5);
    }
    std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(119)));
    auto& made = static_cast<CLinkPinnedLap&>(*item->GetJoint());
    made.SetGap(20.1);
    made.SetC1(12.3);
    made.SetC2(14.7);
    item->CreateUI(View());
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_BB_HH_EEJ>(sheet);
    ASSERT_NE(page, nullptr);
    ExpectLeave(sheet, page, {}, nullptr);
    ExpectLeave(sheet, page, {{CPgBBLap::IDC_INSET_RIGHT, "10.5"}}, nullptr);
    item->CreateUI(View());
    const auto& saved = static_cast<CLinkPinnedLap&>(*item->GetJoint());
    EXPECT_EQ(saved.GetGap().toD(), 20.1);
    EXPECT_EQ(saved.GetC1().toD(), 12.3);
    EXPECT_EQ(saved.GetC2().toD(), 10.5);
}
