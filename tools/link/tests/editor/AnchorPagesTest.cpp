// The anchor-rod pages of the exposed column bases (tools 122 and 125), the
// uplift dialog and the rib dialogs, offscreen with the scripted sink and
// scripted library picks; and the widget-free count and spacing rules.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "AnchorPages.h"
#include "AnchorRodGroup.h"
#include "CountSpacingRule.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "LibData.h"
#include "LibPick.h"
#include "Link_Base_H_JN.h"
#include "Link_Base_H_RN.h"
#include "RibDialogs.h"
#include "SBan.h"

namespace {

using wt::WhenShown;

CString Text(QWidget* w, int32_t id)
{
    return GetControlText(GetDlgItem(w, id));
}

void Click(QWidget* w, int32_t id)
{
    auto* button = dynamic_cast<QAbstractButton*>(GetDlgItem(w, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Closes the dialog if the script's OK left it open.
void CloseIfOpen(QWidget* w)
{
    if (w->isVisible())
        QMetaObject::invokeMethod(w, "reject");
}

// A rod of diameter d and its library: the rod's own library first.
std::pair<CPtr<CAnchorRods>, CPtr<CDBolt>> RodOfDiameter(const CAnchorRod& rod, int d)
{
    std::vector<CPtr<CAnchorRods>> libs = {rod.GetAnRods()};
    auto* set = GetLibData<CAnchorRodLibs>(51);
    for (auto it = set->GetBeginAnchorRods(); it != set->GetEndAnchorRods(); ++it)
        libs.push_back(*it);
    for (const CPtr<CAnchorRods>& lib : libs)
        for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it)
            if ((*it)->Getd() == d)
                return {lib, *it};
    return {};
}

// The group's rod becomes one of diameter d.
void SetRod(CAnchorRod& rod, int d)
{
    const auto [lib, bolt] = RodOfDiameter(rod, d);
    ASSERT_TRUE(bolt) << d;
    rod.SetAnRods(lib);
    rod.SetDBolt(bolt);
}

void Choose(QWidget* page, int32_t id, int index)
{
    QComboBox* combo = CWndData(page).GetComboBox(id);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

// Widget-free: one row or column keeps spacing 0, several keep theirs; a
// new count keeps the outer parts and truncates the new spacing.
TEST(CountSpacingRule, SpacingOfACountAndRespacing)
{
    const struct {
        int32_t count;
        double spacing;
        double kept;
    } counts[] = {{0, 50.0, 0.0}, {1, 0.01, 0.0},      {1, 100.0, 0.0},
                  {2, 0.0, 0.0},  {3, 0.0101, 0.0101}, {10, 1000.0, 1000.0}};
    for (const auto& c : counts)
        EXPECT_DOUBLE_EQ(SpacingOfCount(c.count, c.spacing), c.kept) << c.count << " at " << c.spacing;
    const struct {
        int32_t from;
        double spacing;
        int32_t to;
        double expected;
    } changes[] = {{3, 150.0, 4, 100.0}, // the outer rods stay 300 apart
                   {2, 125.0, 3, 62.0},  // 62.5 truncated
                   {4, 100.0, 2, 300.0}, {5, 100.5, 3, 201.0}, {3, 100.0f / 3.0f, 2, 66.0},
                   {3, 150.0, 1, 0.0},   {1, 0.0, 3, 0.0}};
    for (const auto& c : changes) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        EXPECT_DOUBLE_EQ(SpacingAfterCountChange(c.from, c.spacing, c.to), c.expected);
    }
}

TEST(AnchorPages, SingleColumnDistanceIsHalfOfFiveDiametersAtLeast100)
{
    const struct {
        int32_t d;
        double expected;
    } cases[] = {{20, 100.0}, {24, 100.0}, {40, 100.0}, {42, 105.0}, {48, 120.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SingleColumnAnchorDistance(c.d), c.expected) << c.d;
}

class AnchorPagesTest : public EditorTest {
protected:
    void TearDown() override
    {
        SetLibDialog({});
        EditorTest::TearDown();
    }

    // The anchor page of tool 125 (pinned) or 122 (rigid), shown.
    CPgAnchorBase* OpenAnchorPage(int32_t tool)
    {
        if (tool == 125)
            return OpenPage<CPgAnchorJN>(tool);
        return OpenPage<CPgAnchorRN>(tool);
    }
    // Changes the joint while another tab is shown (the page writes what
    // it holds when it is left), then shows the page again.
    void ChangeAndRevisit(const std::function<void()>& change)
    {
        ASSERT_TRUE(m_Sheet->SetActivePage(0));
        change();
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    }
    // With the texts typed, leaving the page is refused with the message
    // (null: it is left, silently).
    void ExpectLeaving(QWidget* page, std::vector<std::pair<int32_t, const char*>> typed, const char* message)
    {
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        for (const auto& [id, text] : typed)
            TypeIn(page, id, text);
        CMessageCollector sink;
        EXPECT_EQ(m_Sheet->SetActivePage(m_Index + 1), message == nullptr);
        EXPECT_EQ(sink.Joined(), CString(message ? message : ""));
    }
    template <class J>
    J& Joint()
    {
        return static_cast<J&>(*m_Sheet->Joint());
    }
};

// "单列排布" puts the rods on the centre line at the default distance, takes
// the ribs away and locks the second column; the rod pick changes the
// distance a new choice gives; Cancel keeps the rod.
TEST_F(AnchorPagesTest, PinnedSingleColumnFollowsTheRod)
{
    auto* page = OpenPage<CPgAnchorJN>(125);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_JN>();
    CAnchorRod& rod = joint.AnchorGroup().AnchorRod();
    CMessageCollector sink;
    const struct {
        int d;
        bool ok;
        int expectedD;
        const char* vertical;
    } picks[] = {{24, true, 24, "100"}, {48, true, 48, "120"}, {24, false, 48, "120"}};
    for (const auto& c : picks) {
        SCOPED_TRACE(c.d);
        const auto [wantedLib, wanted] = RodOfDiameter(rod, c.d);
        ASSERT_TRUE(wanted);
        SetLibDialog([&](int32_t tool, int32_t mode, const CString& title) {
            EXPECT_EQ(tool, 51);
            EXPECT_EQ(mode, 3);
            EXPECT_EQ(title, CString("柱脚锚栓选择"));
            auto* libs = GetLibData<CAnchorRodLibs>(51);
            // The rod's own library and rod are preset.
            EXPECT_EQ(libs->GetCurAnchorRods().get(), rod.GetAnRods().get());
            EXPECT_EQ(libs->GetCurAnchorRods()->GetCurDBolt().get(), rod.GetDBolt().get());
            libs->SetCurAnchorRods(wantedLib->GetID());
            libs->GetCurAnchorRods()->SetCurDBolt(wanted->GetID());
            return c.ok;
        });
        page->SendMessage(WM_COMMAND, CPgAnchorJN::IDC_ROD_PICK, 0);
        EXPECT_EQ(rod.Getd(), c.expectedD);
        EXPECT_EQ(Text(page, CPgAnchorJN::IDC_ROD), rod.GetDBolt()->GetDefaultDesc(false));
        Click(page, CPgAnchorJN::IDC_TWO_COLUMNS);
        Click(page, CPgAnchorJN::IDC_ONE_COLUMN);
        EXPECT_EQ(Text(page, CPgAnchorJN::IDC_VERTICAL), CString(c.vertical));
        EXPECT_EQ(Text(page, CPgAnchorJN::IDC_HORIZONTAL), CString("0"));
        CWndData data(page);
        EXPECT_EQ(data.GetEnable(CPgAnchorJN::IDC_HORIZONTAL), 0);
        EXPECT_EQ(data.GetEnable(CPgAnchorJN::IDC_RIBS), 0);
        EXPECT_EQ(data.GetSelected(CPgAnchorJN::IDC_RIBS), 0);
        EXPECT_EQ(Text(page, CPgAnchorJN::IDC_RIB_TEXT), CString("没有选择加劲肋!"));
        // Written at once: two rows about the centre, one column.
        EXPECT_EQ(joint.AnchorGroup().GetColNum(), 1);
        EXPECT_DOUBLE_EQ(joint.AnchorGroup().GetColDist().toD(), 0.0);
        EXPECT_DOUBLE_EQ(joint.AnchorGroup().GetRowDist().toD(), 2.0 * std::atof(c.vertical));
        EXPECT_EQ(joint.WebRib1().IsExist(), 0);
        EXPECT_EQ(joint.GetAnchorLayout(), 0);
    }
    // Without the anchor-rod tool nothing happens, silently.
    SetLibDialog({});
    page->SendMessage(WM_COMMAND, CPgAnchorJN::IDC_ROD_PICK, 0);
    EXPECT_EQ(rod.Getd(), 48);
    EXPECT_EQ(sink.Joined(), CString());
}

// The pinned page's distances: the vertical one always, the horizontal one
// with two columns only, half the rod's whole diameter at least.
TEST_F(AnchorPagesTest, PinnedDistanceLimits)
{
    auto* page = OpenPage<CPgAnchorJN>(125);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_JN>();
    SetRod(joint.AnchorGroup().AnchorRod(), 24);
    using J = CPgAnchorJN;
    const struct {
        int32_t arrangement;
        std::vector<std::pair<int32_t, const char*>> typed;
        const char* message;
    } cases[] = {
        {1, {{J::IDC_VERTICAL, "150"}, {J::IDC_HORIZONTAL, "12"}}, nullptr}, // 24 / 2 = 12
        {1, {{J::IDC_HORIZONTAL, "11.9"}}, "锚栓离板中心横向距离太小了！"},
        {1, {{J::IDC_HORIZONTAL, "1000.1"}}, "锚栓离板中心横向距离不能大于1000 mm！"},
        {1, {{J::IDC_HORIZONTAL, "abc"}}, "请输入数值！"},
        {1, {{J::IDC_HORIZONTAL, "1000"}, {J::IDC_VERTICAL, "0"}}, "锚栓离板中心竖向距离必须大于零！"},
        {1, {{J::IDC_VERTICAL, "1000.5"}}, "锚栓离板中心竖向距离不能大于1000 mm！"},
        {1, {{J::IDC_VERTICAL, "x"}, {J::IDC_HORIZONTAL, "y"}}, "请输入数值！"},
        // One column: the horizontal distance is not tested and not used.
        {0, {{J::IDC_VERTICAL, "150"}, {J::IDC_HORIZONTAL, "5"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front().second);
        ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
        Click(page, c.arrangement ? J::IDC_TWO_COLUMNS : J::IDC_ONE_COLUMN);
        ExpectLeaving(page, c.typed, c.message);
    }
    EXPECT_EQ(joint.AnchorGroup().GetColNum(), 1);
    EXPECT_DOUBLE_EQ(joint.AnchorGroup().GetColDist().toD(), 0.0);
    EXPECT_DOUBLE_EQ(joint.AnchorGroup().GetRowDist().toD(), 300.0);
}

// Bracing 5, wind 20 and dead 10 kN make 25 kN; OK stores N, Cancel keeps
// the joint's values; an empty field keeps the old total and takes the
// caret.
TEST_F(AnchorPagesTest, UpliftDialogCombinesAndStoresNewtons)
{
    for (int32_t tool : {125, 122}) {
        SCOPED_TRACE(tool);
        CPgAnchorBase* page = OpenAnchorPage(tool);
        ASSERT_NE(page, nullptr);
        auto& joint = Joint<CLinkColumn>();
        joint.SetUplift(1000.0, 2000.0, 3000.0);
        CMessageCollector sink;
        using D = CDlgAnchorForce;
        for (bool ok : {false, true}) {
            WhenShown([ok](QWidget* w) {
                EXPECT_EQ(Text(w, D::IDC_BRACE), CString("3"));
                EXPECT_EQ(Text(w, D::IDC_WIND), CString("2"));
                EXPECT_EQ(Text(w, D::IDC_DEAD), CString("1"));
                TypeIn(w, D::IDC_BRACE, "5");
                TypeIn(w, D::IDC_WIND, "20");
                TypeIn(w, D::IDC_DEAD, "10");
                EXPECT_EQ(Text(w, D::IDC_TOTAL), CString("25"));
                TypeIn(w, D::IDC_WIND, "");
                EXPECT_EQ(Text(w, D::IDC_TOTAL), CString("25"));
                EXPECT_EQ(w->focusWidget(), GetDlgItem(w, D::IDC_WIND));
                TypeIn(w, D::IDC_WIND, "20");
                Click(w, ok ? IDOK : IDCANCEL);
                CloseIfOpen(w);
            });
            page->SendMessage(WM_COMMAND, CPgAnchorBase::IDC_UPLIFT_DIALOG, 0);
            EXPECT_DOUBLE_EQ(joint.UpliftBrace().toD(), ok ? 5000.0 : 3000.0);
            EXPECT_DOUBLE_EQ(joint.UpliftWind().toD(), ok ? 20000.0 : 2000.0);
            EXPECT_DOUBLE_EQ(joint.UpliftDead().toD(), ok ? 10000.0 : 1000.0);
            EXPECT_EQ(Text(page, CPgAnchorBase::IDC_UPLIFT), CString(ok ? "25" : "6"));
        }
        EXPECT_EQ(sink.Joined(), CString());
    }
}

// The rigid page's counts: the outer rods stay, the spacing is truncated.
TEST_F(AnchorPagesTest, RigidCountChangeKeepsTheOuterRods)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_RN>();
    CAnchorRodGroup& group = joint.AnchorGroup();
    SetRod(group.AnchorRod(), 20);
    const double twoD0 = 2.0 * group.AnchorRod().Getdo().toD();
    const struct {
        int32_t id;
        int32_t from;
        double spacing;
        int32_t to;
        double shown;
    } cases[] = {{CPgAnchorRN::IDC_X_COUNT, 3, 150.0, 4, 100.0},
                 {CPgAnchorRN::IDC_X_COUNT, 2, 125.0, 3, 62.0},
                 {CPgAnchorRN::IDC_Y_COUNT, 4, 100.0, 2, 300.0}};
    CMessageCollector sink;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const bool x = c.id == CPgAnchorRN::IDC_X_COUNT;
        ChangeAndRevisit([&] {
            if (x)
                group.Set(3, 150.0, c.from, c.spacing);
            else
                group.Set(c.from, c.spacing, 3, 150.0);
        });
        Choose(page, c.id, c.to - 2);
        EXPECT_EQ(Text(page, x ? CPgAnchorRN::IDC_X_SPACING : CPgAnchorRN::IDC_Y_SPACING),
                  CString::Formatted("%g", c.shown));
        // Written and the ribs sized anew only when the spacing clears two
        // holes; otherwise the preview names the fault and the joint stays.
        const bool taken = c.shown >= twoD0;
        EXPECT_EQ(x ? group.GetColNum() : group.GetRowNum(), taken ? c.to : c.from);
        EXPECT_DOUBLE_EQ((x ? group.GetColDist() : group.GetRowDist()).toD(), taken ? c.shown : c.spacing);
    }
    // A count the list does not offer shows no entry and is kept.
    ChangeAndRevisit([&] { group.Set(3, 150.0, 6, 100.0); });
    EXPECT_EQ(CWndData(page).GetCurSel(CPgAnchorRN::IDC_X_COUNT), -1);
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index + 1));
    EXPECT_EQ(group.GetColNum(), 6);
    EXPECT_DOUBLE_EQ(group.GetColDist().toD(), 100.0);
    EXPECT_EQ(sink.Joined(), CString());
}

// The lists reach the joint only with entries that pass: a count whose new
// spacing is refused waits in its list with that spacing while the joint
// keeps its layout, and a rib type chosen then goes back with the count.
TEST_F(AnchorPagesTest, RigidListsReachTheJointOnlyWithEntriesThatPass)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_RN>();
    CAnchorRodGroup& group = joint.AnchorGroup();
    SetRod(group.AnchorRod(), 20);
    // Two columns 100 apart become five 100/4 = 25 apart, closer than two
    // holes.
    ASSERT_LT(25.0, 2.0 * group.AnchorRod().Getdo().toD());
    ChangeAndRevisit([&] {
        group.Set(3, 150.0, 2, 100.0);
        joint.SetNoFlangeRibs(1);
    });
    using R = CPgAnchorRN;
    const auto expectKept = [&] {
        EXPECT_EQ(group.GetColNum(), 2);
        EXPECT_EQ(group.GetColDist().toD(), 100.0);
        EXPECT_EQ(group.GetRowNum(), 3);
        EXPECT_EQ(joint.GetNoFlangeRibs(), 1);
    };
    CMessageCollector sink;
    Choose(page, R::IDC_X_COUNT, 3);
    expectKept();
    EXPECT_EQ(CWndData(page).GetCurSel(R::IDC_X_COUNT), 3);
    EXPECT_EQ(Text(page, R::IDC_X_SPACING), CString("25"));
    Choose(page, R::IDC_RIB_TYPE, 0);
    expectKept();
    EXPECT_EQ(CWndData(page).GetCurSel(R::IDC_RIB_TYPE), 1);
    EXPECT_EQ(sink.Joined(), CString());
}

// The rigid page's table in order: spacings against the hole, the edge ribs
// within half the rods' Y extent, and above the column's edge without the
// Y ribs.
TEST_F(AnchorPagesTest, RigidLimits)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_RN>();
    CAnchorRodGroup& group = joint.AnchorGroup();
    SetRod(group.AnchorRod(), 24);
    const double d0 = group.AnchorRod().Getdo().toD();
    ChangeAndRevisit([&] {
        group.Set(3, 200.0, 3, 200.0);
        joint.SetNoFlangeRibs(1);
        joint.YRib1().SetExist(1);
        joint.YRib2().SetExist(1);
    });
    using R = CPgAnchorRN;
    const CString twoD0 = CString::Formatted("%g", 2.0 * d0);
    const CString belowTwoD0 = CString::Formatted("%g", 2.0 * d0 - 0.5);
    const struct {
        std::vector<std::pair<int32_t, const char*>> typed;
        const char* message;
    } cases[] = {
        {{{R::IDC_X_SPACING, twoD0.c_str()}, {R::IDC_Y_SPACING, "200"}, {R::IDC_EDGE_RIB, "200"}}, nullptr},
        {{{R::IDC_X_SPACING, belowTwoD0.c_str()}, {R::IDC_Y_SPACING, "2000"}}, "锚栓X向间距太小！"},
        {{{R::IDC_X_SPACING, "1000.5"}}, "锚栓X向间距太大了！"},
        {{{R::IDC_X_SPACING, "200"}, {R::IDC_Y_SPACING, belowTwoD0.c_str()}}, "锚栓Y向间距太小！"},
        {{{R::IDC_Y_SPACING, "1001"}}, "锚栓Y向间距太大了！"},
        {{{R::IDC_Y_SPACING, "200"}, {R::IDC_EDGE_RIB, "200.5"}}, "X向边肋离开柱边距离太大了！"},
        {{{R::IDC_EDGE_RIB, "abc"}}, "请输入数值！"},
        {{{R::IDC_EDGE_RIB, "-0.002"}}, nullptr}, // the Y ribs are there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.front().second);
        ExpectLeaving(page, c.typed, c.message);
    }
    // Without the Y ribs the edge ribs may not reach into the column.
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    Click(page, R::IDC_NO_Y_RIBS);
    EXPECT_EQ(joint.YRib1().IsExist(), 0);
    EXPECT_EQ(joint.YRib2().IsExist(), 0);
    ExpectLeaving(page, {{R::IDC_EDGE_RIB, "-0.0005"}}, nullptr);
    ExpectLeaving(page, {{R::IDC_EDGE_RIB, "-0.002"}}, "取消Y向加劲肋的情况下，X向边肋离开柱边距离应该大于零！");
    ExpectLeaving(page, {{R::IDC_EDGE_RIB, "20"}}, nullptr);
    EXPECT_DOUBLE_EQ(joint.GetEdgeRibOffset().toD(), 20.0);
    EXPECT_EQ(joint.GetNoFlangeRibs(), 1);
}

// The spacings and the edge ribs' offset are the joint's own members: a
// refused entry and a page left as shown keep their bits (none of them is a
// float), a passing entry is what the joint holds.
TEST_F(AnchorPagesTest, RigidRowsKeepTheJointsOwnBits)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_RN>();
    CAnchorRodGroup& group = joint.AnchorGroup();
    SetRod(group.AnchorRod(), 24);
    ChangeAndRevisit([&] {
        group.Set(3, 150.1, 3, 200.3);
        joint.SetNoFlangeRibs(1);
        joint.SetEdgeRibOffset(10.7);
        joint.YRib1().SetExist(1);
        joint.YRib2().SetExist(1);
    });
    const auto expectKept = [&] {
        EXPECT_EQ(group.GetColDist().toD(), 200.3);
        EXPECT_EQ(group.GetRowDist().toD(), 150.1);
        EXPECT_EQ(joint.GetEdgeRibOffset().toD(), 10.7);
    };
    using R = CPgAnchorRN;
    ExpectLeaving(page, {{R::IDC_X_SPACING, "1000.5"}}, "锚栓X向间距太大了！");
    expectKept();
    ExpectLeaving(page, {{R::IDC_Y_SPACING, "200"}, {R::IDC_EDGE_RIB, "200.5"}}, "X向边肋离开柱边距离太大了！");
    expectKept();
    ExpectLeaving(page, {}, nullptr);
    expectKept();
    ExpectLeaving(page, {{R::IDC_X_SPACING, "250"}}, nullptr);
    EXPECT_EQ(group.GetColDist().toD(), 250.0);
    EXPECT_EQ(group.GetRowDist().toD(), 150.1);
}

// The rib dialogs' checks, in their order, with nothing written on a
// refusal; a plate thinner than the minimum names the minimum.
TEST_F(AnchorPagesTest, RibDialogChecks)
{
    const CPtr<CSBan> thin = PlateOf(10.0), thick = PlateOf(16.0);
    ASSERT_TRUE(thin && thick);
    using D1 = CDlgRib1;
    using D2 = CDlgRib2;
    const struct {
        bool two;
        std::vector<std::pair<int32_t, const char*>> typed;
        const char* message; // null: taken
        double plateT = 16.0;
    } cases[] = {
        {false, {}, nullptr},
        {false, {{D1::IDC_HEIGHT, "0"}}, "高度H必须大于零！"},
        {false, {{D1::IDC_WIDTH, "-5"}}, "宽度B必须大于零！"},
        {false, {{D1::IDC_CUT_Y, "0"}}, "上竖向切角必须大于零！"},
        {false, {{D1::IDC_CUT_X, "200"}}, "上水平切角必须小于宽度B！"},
        {false, {{D1::IDC_CUT_Y, "300"}}, "上竖向切角必须小于高度H！"},
        {false, {{D1::IDC_CUT_Y1, "0"}}, "下竖向切角必须大于零！"},
        {false, {{D1::IDC_CUT_X1, "200"}}, "下水平切角必须小于宽度B！"},
        {false, {{D1::IDC_CUT_Y1, "300"}}, "下竖向切角必须小于高度H！"},
        {false, {{D1::IDC_CUT_X1, "4.5"}}, "水平切角：输入数据不合法，请检查数据！"},
        {false, {}, "加劲肋厚度必须大于12.0mm！", 10.0},
        {true, {{D2::IDC_CUT_X, "100"}}, "水平切角必须小于整体宽度的一半！"},
        {true, {{D2::IDC_CUT_X, "99"}}, nullptr},
        {true, {{D2::IDC_CUT_Y, "300"}}, "竖向切角必须小于整体高度！"},
        {true, {{D2::IDC_CUT_Y, "0"}}, "下竖向切角必须大于零！"},
        {true, {}, "加劲肋厚度必须大于12.0mm！", 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "taken");
        CLinkBanRib1 rib;
        rib.SetData(300.0, 200.0, 40.0, 30.0, 30.0, 20.0);
        rib.SetSBan(c.plateT == 10.0 ? thin : thick);
        std::unique_ptr<CDlgRibBase> dlg;
        if (c.two)
            dlg = std::make_unique<CDlgRib2>();
        else
            dlg = std::make_unique<CDlgRib1>();
        dlg->Take(rib, 12.0);
        CMessageCollector sink;
        WhenShown([&c](QWidget* w) {
            EXPECT_EQ(Text(w, CDlgRibBase::IDC_WIDTH), CString("200"));
            EXPECT_EQ(Text(w, CDlgRibBase::IDC_HEIGHT), CString("300"));
            for (const auto& [id, text] : c.typed)
                TypeIn(w, id, text);
            Click(w, IDOK);
            CloseIfOpen(w);
        });
        const int32_t result = dlg->DoModal();
        EXPECT_EQ(sink.Joined(), CString(c.message ? c.message : ""));
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
        if (c.message) {
            EXPECT_DOUBLE_EQ(dlg->m_Rib.GetCutX().toD(), 30.0) << "nothing written";
            EXPECT_DOUBLE_EQ(dlg->m_Rib.GetCutX1().toD(), 20.0);
        } else if (c.two) {
            EXPECT_DOUBLE_EQ(dlg->m_Rib.GetCutX().toD(), 99.0);
            EXPECT_DOUBLE_EQ(dlg->m_Rib.GetCutX1().toD(), 99.0);
            EXPECT_DOUBLE_EQ(dlg->m_Rib.GetCutY1().toD(), 40.0);
        }
    }
}

// The rib dialog's "..." picks any plate; Cancel keeps the plate.
TEST_F(AnchorPagesTest, RibDialogPlatePick)
{
    const CPtr<CSBan> thin = PlateOf(10.0), thick = PlateOf(16.0);
    ASSERT_TRUE(thin && thick);
    for (bool ok : {false, true}) {
        CLinkBanRib1 rib;
        rib.SetSBan(thick);
        CDlgRib1 dlg;
        dlg.Take(rib, 12.0);
        SetLibDialog([&](int32_t tool, int32_t mode, const CString& title) {
            EXPECT_EQ(tool, 50);
            EXPECT_EQ(mode, 3);
            EXPECT_EQ(title, CString("设计板件库选择"));
            auto* libs = GetLibData<CSBansLib>(50);
            libs->SetCurSBans(libs->GetDefaultSBans()->GetID());
            libs->GetCurSBans()->SetCurSBan(thin->GetID());
            return ok;
        });
        CMessageCollector sink;
        WhenShown([&](QWidget* w) {
            Click(w, CDlgRibBase::IDC_PLATE_PICK);
            EXPECT_EQ(Text(w, CDlgRibBase::IDC_PLATE), (ok ? thin : thick)->GetDefaultName());
            Click(w, IDOK);
            CloseIfOpen(w);
        });
        dlg.DoModal();
        EXPECT_EQ(sink.Joined(), CString(ok ? "加劲肋厚度必须大于12.0mm！" : ""));
        EXPECT_EQ(dlg.m_Rib.GetSBan().get(), (ok ? thin : thick).get());
    }
}

// The pinned page's rib: the dialog edits rib 1 with a minimum of 12 mm at
// least; the rib on the other face of the web takes the same plate and
// size; Cancel leaves both.
TEST_F(AnchorPagesTest, PinnedRibEditKeepsThePairAlike)
{
    auto* page = OpenPage<CPgAnchorJN>(125);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_JN>();
    Click(page, CPgAnchorJN::IDC_TWO_COLUMNS);
    ASSERT_EQ(joint.WebRib1().IsExist(), 1);
    const int32_t key2 = joint.WebRib2().GetRowKey();
    const int dir2 = joint.WebRib2().GetDir();
    const double h = joint.WebRib1().GetLy().toD();
    CMessageCollector sink;
    for (bool ok : {false, true}) {
        WhenShown([ok](QWidget* w) {
            auto* dlg = w->findChild<CDlgRib1*>();
            ASSERT_NE(dlg, nullptr);
            EXPECT_GE(dlg->m_MinT.toD(), 12.0);
            TypeIn(w, CDlgRibBase::IDC_HEIGHT, "321");
            Click(w, ok ? IDOK : IDCANCEL);
            CloseIfOpen(w);
        });
        page->SendMessage(WM_COMMAND, CPgAnchorJN::IDC_RIB_EDIT, 0);
        for (CLinkBanRib1* rib : {&joint.WebRib1(), &joint.WebRib2()})
            EXPECT_DOUBLE_EQ(rib->GetLy().toD(), ok ? 321.0 : h);
    }
    EXPECT_EQ(joint.WebRib2().GetRowKey(), key2);
    EXPECT_EQ(joint.WebRib2().GetDir(), dir2);
    EXPECT_EQ(Text(page, CPgAnchorJN::IDC_RIB_TEXT), joint.WebRib1().GetDesc());
    EXPECT_EQ(sink.Joined(), CString());
}

// The rib list names the plates that stand; column 1 of a row edits its
// plate (the boot plate in the two-cut dialog, at least 16 mm), column 0
// and the heading nothing; a pair's mirror keeps its own key and side.
TEST_F(AnchorPagesTest, RigidRibListOpensTheRibDialogs)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_RN>();
    CMessageCollector sink;
    ASSERT_TRUE(m_Sheet->SetActivePage(m_Index));
    Choose(page, CPgAnchorRN::IDC_RIB_TYPE, 0);
    ASSERT_EQ(joint.GetNoFlangeRibs(), 0);
    ASSERT_EQ(joint.FlangeRibs().IsExist(), 1);
    CWndData data(page);
    EXPECT_EQ(data.GetEnable(CPgAnchorRN::IDC_EDGE_RIB), 0);
    EXPECT_EQ(data.GetEnable(CPgAnchorRN::IDC_NO_Y_RIBS), 0);
    CGridCtrl* list = data.GetGridCtrl(CPgAnchorRN::IDC_RIB_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemText(0, 0), CString("加劲肋类别"));
    EXPECT_EQ(list->GetItemText(1, 0), CString("加劲靴板"));
    EXPECT_EQ(list->GetItemText(1, 1), joint.FlangeRibs().GetDesc());
    // Nothing opens for column 0 or the heading: a dialog would fail here.
    bool opened = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            QMetaObject::invokeMethod(w, "reject");
        }
    });
    guard.start(0);
    page->OnRibListDoubleClick(1, 0);
    page->OnRibListDoubleClick(0, 1);
    page->OnRibListDoubleClick(list->GetRowCount(), 1);
    guard.stop();
    EXPECT_FALSE(opened);

    WhenShown([](QWidget* w) {
        auto* dlg = w->findChild<CDlgRib2*>();
        ASSERT_NE(dlg, nullptr);
        EXPECT_GE(dlg->m_MinT.toD(), 16.0);
        Click(w, IDCANCEL);
    });
    const CLinkBanRib1 boot = joint.FlangeRibs();
    page->OnRibListDoubleClick(1, 1);
    EXPECT_TRUE(joint.FlangeRibs() == boot);

    // The first ordinary row: the X pair when it stands, else the Y pair.
    const bool xPair = joint.XRib1().IsExist() != 0;
    CLinkBanRib1& plus = xPair ? joint.XRib1() : joint.YRib2();
    CLinkBanRib1& minus = xPair ? joint.XRib2() : joint.YRib1();
    EXPECT_EQ(list->GetItemText(2, 0), CString(xPair ? "X向加劲肋" : "Y向加劲肋"));
    const int32_t plusKey = plus.GetRowKey(), minusKey = minus.GetRowKey();
    ASSERT_NE(plusKey, minusKey);
    WhenShown([](QWidget* w) {
        auto* dlg = w->findChild<CDlgRib1*>();
        ASSERT_NE(dlg, nullptr);
        EXPECT_GE(dlg->m_MinT.toD(), 12.0);
        dlg->m_Rib.SetSBan(PlateOf(20.0));
        TypeIn(w, CDlgRibBase::IDC_HEIGHT, "250");
        TypeIn(w, CDlgRibBase::IDC_WIDTH, "180");
        Click(w, IDOK);
        CloseIfOpen(w);
    });
    page->OnRibListDoubleClick(2, 1);
    for (CLinkBanRib1* rib : {&plus, &minus}) {
        EXPECT_DOUBLE_EQ(rib->GetLy().toD(), 250.0);
        EXPECT_DOUBLE_EQ(rib->GetLx().toD(), 180.0);
        EXPECT_DOUBLE_EQ(rib->GetT().toD(), 20.0);
    }
    EXPECT_EQ(plus.GetRowKey(), plusKey);
    EXPECT_EQ(minus.GetRowKey(), minusKey);
    EXPECT_EQ(plus.GetDir(), 1);
    EXPECT_EQ(minus.GetDir(), -1);
    EXPECT_EQ(list->GetItemText(2, 1), minus.GetDesc());
    EXPECT_EQ(sink.Joined(), CString());
}

// "按选定锚栓库设计": No changes nothing; Yes designs with the rod free to
// change within its library and fixes it again afterwards; the design
// button is renamed for the chosen rod.
TEST_F(AnchorPagesTest, RigidDesignWithTheRodLibrary)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    auto& joint = Joint<CLink_Base_H_RN>();
    EXPECT_EQ(Text(page, CPgLink::IDC_DESIGN), CString("按选定锚栓设计"));
    EXPECT_EQ(Text(page, CPgAnchorRN::IDC_DESIGN_LIBRARY), CString("按选定锚栓库设计"));
    CAnchorRodGroup& group = joint.AnchorGroup();
    for (int32_t answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        CMessageCollector sink({answer});
        Click(page, CPgAnchorRN::IDC_DESIGN_LIBRARY);
        ASSERT_FALSE(sink.Texts().empty());
        EXPECT_EQ(sink.Texts().front(), CString(CPgAnchorRN::kAskLibraryDesign));
        // No ends there; a design says nothing more unless it fails, and
        // then the joint's own words.
        if (answer == IDNO || sink.Texts().size() == 1u)
            EXPECT_EQ(sink.Texts().size(), 1u);
        else
            EXPECT_EQ(sink.Texts().back(), joint.GetMessage());
        EXPECT_TRUE(group.GetFix());
    }
    EXPECT_EQ(page->ResultKeys().size(), 3u);
}

// Each anchor page lists the joint's rows of its elements, key by key: the
// rod group and rib 1 on the pinned base, the group, the X rib and the Y
// rib on the rigid base.
TEST_F(AnchorPagesTest, GridsListTheRowsOfTheirElements)
{
    for (int32_t tool : {125, 122}) {
        SCOPED_TRACE(tool);
        CPgAnchorBase* page = OpenAnchorPage(tool);
        ASSERT_NE(page, nullptr);
        CLinkBase& joint = *m_Sheet->Joint();
        std::vector<int32_t> keys;
        if (tool == 125) {
            auto& jn = static_cast<CLink_Base_H_JN&>(joint);
            keys = {jn.AnchorGroup().GetRowKey(), jn.WebRib1().GetRowKey()};
        } else {
            auto& rn = static_cast<CLink_Base_H_RN&>(joint);
            keys = {rn.AnchorGroup().GetRowKey(), rn.XRib1().GetRowKey(), rn.YRib1().GetRowKey()};
        }
        EXPECT_EQ(page->ResultKeys(), keys);
        CResultInfos expected;
        for (int32_t key : keys) {
            CResultInfos rows;
            joint.GetResultsByKey(rows, key, -1);
            expected.insert(expected.end(), rows.begin(), rows.end());
        }
        ASSERT_FALSE(expected.empty());
        const CGridCtrl& grid = *page->Grid();
        ASSERT_EQ(grid.GetRowCount(), static_cast<int32_t>(expected.size()) + 1);
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(grid.GetItemText(static_cast<int32_t>(i) + 1, 0), expected[i].m_strItem) << i;
    }
}

// The rigid page's "no Y ribs" switch is the engineer's input: the tool
// holds it after the page is left and the editor opened again.
TEST_F(AnchorPagesTest, RigidYRibSwitchSurvivesTheEditorOpenedAgain)
{
    auto* page = OpenPage<CPgAnchorRN>(122);
    ASSERT_NE(page, nullptr);
    using R = CPgAnchorRN;
    Choose(page, R::IDC_RIB_TYPE, 1);
    Click(page, R::IDC_NO_Y_RIBS);
    ASSERT_EQ(Joint<CLink_Base_H_RN>().YRib1().IsExist(), 0);
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    m_Item->CreateUI(View());
    auto& item = static_cast<CLink_Base_H_RN&>(*m_Item->GetJoint());
    EXPECT_EQ(item.GetNoFlangeRibs(), 1);
    EXPECT_EQ(item.YRib1().IsExist(), 0);
    EXPECT_EQ(item.YRib2().IsExist(), 0);
}
