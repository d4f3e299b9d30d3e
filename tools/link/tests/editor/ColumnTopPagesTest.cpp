// The basic pages of the column-top end-plate joints (tools 68 to 74): the
// column length and its limits, the two-sided force table, the mirrored and
// the free left beam, the stiffener rows.
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

#include "ColumnTopPages.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "LinkBeamSecILinkBanEP.h"
#include "WndData.h"

TEST_F(EditorTest, ColumnLengthLimits)
{
    auto* page = OpenPage<CPg_BC_HH_TTJ>(68, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    struct SCase {
        const char* typed;
        const char* message;
    } cases[] = {{"500", "柱构件长度太小了"},
                 {"30000", nullptr},
                 {"30000.5", "柱构件长度太大了"},
                 {"x", "柱构件长度输入不对"},
                 {"4500", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectLeave(sheet, page, {{CPgColumnTop::IDC_COLUMN_LENGTH, c.typed}}, c.message);
        if (!c.message) {
            const CLinkSec* column = static_cast<CLinkBeamSecI&>(*sheet.Joint()).GetColumn();
            EXPECT_NEAR(column->GetLength().toD(), std::atof(c.typed), 0.01);
            EXPECT_NEAR(column->Line().GetEdPt().y.toD(), -std::atof(c.typed), 0.01);
        }
    }
}

TEST_F(EditorTest, TwoSidedForceTableOnlyWhereTheJointKeepsTheSecondSide)
{
    CMessageCollector sink;
    for (int32_t id : {71, 72, 73, 74}) {
        SCOPED_TRACE(id);
        std::unique_ptr<CLinkTool> item = Open(id);
        auto* page = dynamic_cast<CPgInfoBase*>(item->GetSheet()->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Grid()->GetRowCount(), id == 71 ? 7 : 4);
    }
    std::unique_ptr<CLinkTool> item = Open(71);
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_BC_HH_TTT>(sheet);
    auto& joint = static_cast<CLinkBeamSecILinkBanEP&>(*sheet.Joint());
    ASSERT_NE(joint.GetSecondForces(), nullptr);
    CGridCtrl& grid = *page->Grid();
    EXPECT_EQ(grid.GetItemText(2, 0), CString("左边剪力 Vr(kN)"));
    grid.CommitEdit(2, 1, "15");
    EXPECT_EQ(grid.GetItemText(2, 1), CString("15"));
    // The second side's value is in the joint at once.
    EXPECT_DOUBLE_EQ((*joint.GetSecondForces())[LF_V].toD(), 15000.0);
    grid.CommitEdit(5, 1, "15");
    EXPECT_DOUBLE_EQ(page->m_forces[LF_V].toD(), 15000.0);
    grid.CommitEdit(6, 1, "-40");
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_DOUBLE_EQ(joint.Force(LF_V).toD(), 15000.0);
    EXPECT_DOUBLE_EQ(joint.Force(LF_M).toD(), -4.0e7);
}

TEST_F(EditorTest, MirroredLeftBeamOfTheTwoSidedTopOfOneSection)
{
    std::unique_ptr<CLinkTool> item = Open(72);
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_BC_HH_TT_T>(sheet);
    TypeIn(page, CPgBCInfo::IDC_ANGLE, "10");
    TypeIn(page, CPgBCInfo::IDC_LENGTH, "5000");
    ASSERT_TRUE(sheet.SetActivePage(1));
    auto& joint = static_cast<CLinkBeamSecILinkBanEP&>(*sheet.Joint());
    const CLinkSecI* left = joint.GetSecondBeam();
    ASSERT_NE(left, nullptr);
    EXPECT_NEAR(left->Line().GetAngle().toD() * 57.29577951308402, 170.0, 1e-4);
    EXPECT_NEAR(left->GetLength().toD(), 5000.0, 0.01);
    EXPECT_EQ(left->GetSec().get(), joint.Beam().GetSec().get());
}

TEST_F(EditorTest, LeftBeamBelowTheAxisReadsOneTurnOn)
{
    std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(74)));
    auto& model = static_cast<CLinkBeamSecILinkBanEP&>(*item->GetJoint());
    CLinkSecI* left = model.GetSecondBeam();
    ASSERT_NE(left, nullptr);
    const double a = -170.0 / 57.29577951308402, L = left->GetLength().toD();
    const CLine axis(0.0, 0.0, L * std::cos(a), L * std::sin(a));
    left->SetSec(left->GetSec(), &axis);
    item->CreateUI(View());
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_BC_HH_TTT>(sheet);
    EXPECT_EQ(CWndData(page).GetEdit(CPg_BC_HH_TTT::IDC_LEFT_ANGLE)->text(), QString("190"));
    CMessageCollector sink;
    EXPECT_TRUE(sheet.SetActivePage(1)) << sink.Joined().str();
    struct SCase {
        const char* typed;
        const char* message;
    } cases[] = {{"120", "左梁构件倾角必须在(120,240)的范围内"},
                 {"240", "左梁构件倾角必须在(120,240)的范围内"},
                 {"120.1", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectLeave(sheet, page, {{CPg_BC_HH_TTT::IDC_LEFT_ANGLE, c.typed}}, c.message);
    }
    // The right beam's messages name it.
    ASSERT_TRUE(sheet.SetActivePage(0));
    TypeIn(page, CPgBCInfo::IDC_LENGTH, "900");
    sink.Clear();
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sink.Joined(), CString("右梁构件长度太小了"));
}

TEST_F(EditorTest, StiffenerRowsOfTheOneSidedTops)
{
    CMessageCollector sink;
    struct SCase {
        int32_t id;
        bool stiffener;
        const char* second;
    } cases[] = {{68, true, "布置斜向加劲肋"}, {69, false, "布置斜向加劲肋"}, {70, true, "布置竖向加劲肋"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CLinkTool> item = Open(c.id);
        auto* page = PageOf<CPg_BC_HH_TTJ>(*item->GetSheet());
        ASSERT_NE(page, nullptr);
        CWndData data(page);
        EXPECT_EQ(data.GetVisible(CPg_BC_HH_TTJ::IDC_STIFF_TEXT) != 0, c.stiffener);
        EXPECT_EQ(GetControlText(page->GetDlgItem(CPg_BC_HH_TTJ::IDC_DIAG_CHECK)), CString(c.second));
        EXPECT_EQ(page->Grid()->geometry().top(), c.stiffener ? 388 : 360);
        EXPECT_FALSE(GetControlText(page->GetDlgItem(CPgInfoBase::IDC_PLATELIB_TEXT)).IsEmpty());
    }
}

TEST_F(EditorTest, ColumnKindSwitchKeepsTheOtherKindForTheWayBack)
{
    CMessageCollector sink;
    std::unique_ptr<CLinkTool> item = Open(68);
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_BC_HH_TTJ>(sheet);
    QComboBox* kind = CWndData(page).GetComboBox(CPgInfoBase::IDC_COLUMN_KIND);
    ASSERT_NE(kind, nullptr);
    const CLinkSec* column = static_cast<CLinkBeamSecI&>(*sheet.Joint()).GetColumn();
    const CSecBase* tapered = column->GetSec().get();
    ASSERT_EQ(tapered->GetType(), CString("Sec.Base.Taper"));
    const CString taperedDesc = tapered->GetDesc();
    EXPECT_TRUE(CWndData(page).GetEdit(CPgColumnTop::IDC_COLUMN_LENGTH)->isEnabled());
    kind->setCurrentIndex(0);
    emit kind->activated(0);
    EXPECT_EQ(column->GetSec()->GetType(), CString("Sec.Base.I"));
    EXPECT_FALSE(CWndData(page).GetEdit(CPgColumnTop::IDC_COLUMN_LENGTH)->isEnabled());
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    // The tapered section comes back as it was (the joint may hold it
    // through a copy made by the page's check).
    EXPECT_EQ(column->GetSec()->GetType(), CString("Sec.Base.Taper"));
    EXPECT_EQ(column->GetSec()->GetDesc(), taperedDesc);
}
