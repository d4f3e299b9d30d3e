// The basic pages of the exposed column bases (tools 122, 125): the column
// length and its limits, the force rows, the concrete; and the inputs the
// anchor pages take of the sheet's joint, read from the project's joint.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "BasePages.h"
#include "ConcretePick.h"
#include "ElementInputs.h"
#include "SheetRows.h"
#include "EditorTestSupport.h"
#include "GridCtrl.h"
#include "LinkFamilyTestSupport.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkColumn.h"
#include "LinkSecI.h"
#include "Mats.h"
#include "SBan.h"
#include "SecData.h"
#include "SectionPick.h"
#include "WndData.h"

TEST_F(EditorTest, PinnedBaseColumnLengthAndShearRows)
{
    auto* page = OpenPage<CPg_Base_JN>(125, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    CGridCtrl& grid = *page->Grid();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(3, 0), CString("Y向剪力 Vy(kN)"));
    grid.CommitEdit(2, 1, "12.5");
    EXPECT_DOUBLE_EQ(page->m_forces[1].toD(), 12500.0);
    struct SCase {
        const char* typed;
        const char* message;
    } cases[] = {{"0", "柱子长度不得小于或等于零！"},
                 {"30000.5", "柱子长度不得大于30m！"},
                 {"abc", "请输入数值！"},
                 {"0.01", "柱子长度不得小于或等于零！"},
                 {"30000", nullptr},
                 {"6000", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectLeave(sheet, page, {{CPg_Base_JN::IDC_COLUMN_LENGTH, c.typed}}, c.message);
    }
    auto& joint = static_cast<CLinkColumn&>(*sheet.Joint());
    EXPECT_DOUBLE_EQ(joint.GetColumn()->Line().GetEdPt().y.toD(), 6000.0);
    EXPECT_DOUBLE_EQ(joint.Force(1).toD(), 12500.0);
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(CWndData(page).GetEdit(CPg_Base_JN::IDC_COLUMN_LENGTH)->text(), QString("6000"));
}

// The column's length is the joint's own: a length no float holds survives
// a page left as shown and the save, and a typed length is what the joint
// holds after them.
TEST_F(EditorTest, PinnedBaseColumnLengthKeepsItsBits)
{
    std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(125)));
    const CLine axis(0.0, 0.0, 0.0, 6000.3);
    static_cast<CLinkColumn&>(*item->GetJoint()).GetColumn()->SetLine(&axis);
    item->CreateUI(View());
    CShBase& sheet = *item->GetSheet();
    auto* page = PageOf<CPg_Base_JN>(sheet);
    ASSERT_NE(page, nullptr);
    ExpectLeave(sheet, page, {}, nullptr);
    EXPECT_EQ(static_cast<CLinkColumn&>(*sheet.Joint()).GetColumn()->GetLength().toD(), 6000.3);
    item->CreateUI(View());
    EXPECT_EQ(static_cast<CLinkColumn&>(*item->GetJoint()).GetColumn()->GetLength().toD(), 6000.3);
    CShBase& again = *item->GetSheet();
    ExpectLeave(again, PageOf<CPg_Base_JN>(again), {{CPg_Base_JN::IDC_COLUMN_LENGTH, "5000.5"}}, nullptr);
    item->CreateUI(View());
    const CLinkSec& column = *static_cast<CLinkColumn&>(*item->GetJoint()).GetColumn();
    EXPECT_EQ(column.GetLength().toD(), 5000.5);
    EXPECT_EQ(column.Line().GetEdPt().y.toD(), 5000.5);
}

TEST_F(EditorTest, BaseConcreteIsTheJointsAndTakesAnotherGrade)
{
    auto* page = OpenPage<CPg_Base_RN>(122, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    auto& joint = static_cast<CLinkColumn&>(*sheet.Joint());
    QComboBox* combo = CWndData(page).GetComboBox(CPgBaseInfo::IDC_CONCRETE);
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(combo->count(), 2);
    EXPECT_EQ(combo->itemText(combo->count() - 1), QString::fromUtf8("其它..."));
    EXPECT_EQ(combo->currentText(), ToQString(joint.GetConcrete()->GetName()));
    const int other = combo->currentIndex() == 0 ? 1 : 0;
    combo->setCurrentIndex(other);
    emit combo->activated(other);
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(ToQString(joint.GetConcrete()->GetName()), combo->itemText(other));
    // "其它..." without the material table keeps the grade.
    ASSERT_TRUE(sheet.SetActivePage(0));
    combo->setCurrentIndex(combo->count() - 1);
    emit combo->activated(combo->count() - 1);
    EXPECT_EQ(combo->currentIndex(), other);
}

TEST_F(EditorTest, AnchorInputsFollowTheProjectJoint)
{
    struct SCase {
        int32_t id;
    } cases[] = {{122}, {125}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<CLinkTool> item(static_cast<CLinkTool*>(CreateLinkTool(c.id)));
        auto& project = static_cast<CLinkColumn&>(*item->GetJoint());
        project.SetUplift(20000.0, 40000.0, 10000.0);
        CPtr<CSecBase> column = ISection(500, 250, 14, 14, 10);
        column->Set(SEC_B, 250.0); // the flange width as the section editor keeps it
        project.GetColumn()->SetSec(column, nullptr);
        std::unique_ptr<CShBase> sheet(CreateToolSheet(nullptr, c.id));
        ASSERT_TRUE(sheet);
        auto& joint = static_cast<CLinkColumn&>(*sheet->Joint());
        // Bound to the sheet's default joint, before the project's comes in.
        const SAnchorInputs in = AnchorInputsOf(joint);
        joint.SetUplift(10000.0, 20000.0, 5000.0);
        EXPECT_NEAR(in.upliftTotal(), 25.0, 1e-9);
        sheet->GetLink()->CopyFrom(project);
        EXPECT_NEAR(in.upliftTotal(), 50.0, 1e-9);
        EXPECT_DOUBLE_EQ(in.flangeWidth(), 250.0);
        EXPECT_DOUBLE_EQ(in.webThickness(), 10.0);
        EXPECT_DOUBLE_EQ(in.clearWebDepth(), 500.0 - 14.0 - 14.0);
        in.wind.set(30000.0);
        EXPECT_DOUBLE_EQ(joint.UpliftWind().toD(), 30000.0);
        EXPECT_DOUBLE_EQ(in.dead.get(), 20000.0);
    }
}

TEST_F(EditorTest, EmbeddedBaseColumnPickSetsTheShearAreas)
{
    auto* page = OpenPage<CPg_Base_RE>(124, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    ASSERT_TRUE(sheet.SetActivePage(0));
    CMessageCollector sink;
    const FSectionEditor previous = SetSectionEditor([](QWidget*, CSecBase& copy) {
        copy.Set(SEC_H, 400.0);
        copy.Set(SEC_B, 200.0);
        copy.Set(SEC_B1, 200.0);
        copy.Set(SEC_B2, 200.0);
        return true;
    });
    page->SendMessage(WM_COMMAND, 29008, 0);
    SetSectionEditor(previous);
    const auto& joint = static_cast<const CLinkBaseRE&>(*sheet.Joint());
    ASSERT_DOUBLE_EQ(joint.GetColumn()->GetSec()->GetRt2D().Height().toD(), 400.0);
    // (B + 360)(250 + H/2) − BH/2 and (H + 360)(250 + B/2) − BH/2.
    EXPECT_DOUBLE_EQ(joint.GetShearAreaX().toD(), 212000.0);
    EXPECT_DOUBLE_EQ(joint.GetShearAreaY().toD(), 226000.0);
    EXPECT_EQ(CWndData(page).GetEdit(CPg_Base_RE::IDC_SHEAR_X)->text(), QString("212000"));
    EXPECT_EQ(CWndData(page).GetEdit(CPg_Base_RE::IDC_SHEAR_Y)->text(), QString("226000"));
}

TEST_F(EditorTest, EmbeddedAndEncasedBaseLimits)
{
    using RE = CPg_Base_RE;
    using RP = CPg_Base_RP;
    struct SCase {
        int32_t tool;
        std::vector<std::pair<int32_t, const char*>> typed;
        const char* message;
    } cases[] = {
        {124, {{RE::IDC_EMBED, "1500"}, {RE::IDC_RIB_DISTANCE, "1500"}}, nullptr},
        {124, {{RE::IDC_RIB_DISTANCE, "1500.5"}}, "加劲板距离基础梁顶面不得大于柱脚埋深长度！"},
        {124, {{RE::IDC_RIB_DISTANCE, "0.01"}}, "加劲板距离基础梁顶面不得小于或者等于零！"},
        {124, {{RE::IDC_RIB_DISTANCE, "100"}, {RE::IDC_EMBED, "10001"}}, "柱脚埋深不得大于10 m！"},
        {124, {{RE::IDC_RIB_DISTANCE, "100"}, {RE::IDC_EMBED, "10000"}}, nullptr},
        {124, {{RE::IDC_SHEAR_X, "150000000"}}, "基础梁X向抗剪面积不得超过100000000 mm2！"},
        {124, {{RE::IDC_SHEAR_X, "1000"}, {RE::IDC_SHEAR_Y, "abc"}}, "请输入数值！"},
        {124, {{RE::IDC_SHEAR_Y, "0"}}, "基础梁Y向抗剪面积不得小于或等于零！"},
        {123, {{RP::IDC_H1, "1000"}}, nullptr},
        {123, {{RP::IDC_H1, "1000.5"}}, "柱脚外包尺寸h1不得大于1000 mm！"},
        {123, {{RP::IDC_H1, "0"}, {RP::IDC_EMBED, "0"}}, "柱脚外包尺寸h1不得小于或等于零！"},
        {123, {{RP::IDC_H1, "200"}, {RP::IDC_EMBED, "1200"}, {RP::IDC_B2, "0"}}, "柱脚外包尺寸b2不得小于或者等于零！"},
    };
    std::unique_ptr<CLinkTool> items[2] = {Open(124), Open(123)};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed.back().second);
        CShBase& sheet = *items[c.tool == 124 ? 0 : 1]->GetSheet();
        ExpectLeave(sheet, static_cast<QWidget*>(sheet.GetPage(0)), c.typed, c.message);
    }
    const auto& re = static_cast<const CLinkBaseRE&>(*items[0]->GetSheet()->Joint());
    EXPECT_DOUBLE_EQ(re.GetEmbedDepth().toD(), 10000.0);
    EXPECT_DOUBLE_EQ(re.GetStiffenerDepth().toD(), 100.0);
    // An entry that passes its own rule is the joint's own even while
    // another field of the page is refused.
    const auto& rp = static_cast<const CLinkBaseRP&>(*items[1]->GetSheet()->Joint());
    EXPECT_DOUBLE_EQ(rp.GetEncaseX1().toD(), 200.0);
}

TEST_F(EditorTest, EmbeddedAndEncasedBasesShowTheirBeamConcrete)
{
    for (int32_t tool : {124, 127}) {
        SCOPED_TRACE(tool);
        std::unique_ptr<CLinkTool> item = Open(tool);
        CShBase& sheet = *item->GetSheet();
        ASSERT_TRUE(sheet.SetActivePage(0));
        QComboBox* combo = CWndData(sheet.GetPage(0)).GetComboBox(29027);
        ASSERT_NE(combo, nullptr);
        const CPtr<CMatConcrete> own = tool == 124 ? static_cast<CLinkBaseRE&>(*sheet.Joint()).GetBeamConcrete()
                                                   : static_cast<CLinkBaseRP&>(*sheet.Joint()).GetBeamConcrete();
        ASSERT_TRUE(own);
        EXPECT_EQ(combo->currentText(), ToQString(own->GetName()));
        const int other = combo->currentIndex() == 0 ? 1 : 0;
        combo->setCurrentIndex(other);
        emit combo->activated(other);
        ASSERT_TRUE(sheet.SetActivePage(1));
        const CPtr<CMatConcrete> now = tool == 124 ? static_cast<CLinkBaseRE&>(*sheet.Joint()).GetBeamConcrete()
                                                   : static_cast<CLinkBaseRP&>(*sheet.Joint()).GetBeamConcrete();
        EXPECT_EQ(ToQString(now->GetName()), combo->itemText(other));
    }
}

// The encasement sketch follows the column's shape: H, box or cross.
TEST_F(EditorTest, EncasedBaseShowsTheSketchOfItsColumn)
{
    using RP = CPg_Base_RP;
    const QImage sketches[] = {RP::Sketch(RP::IDB_SKETCH_H), RP::Sketch(RP::IDB_SKETCH_BOX),
                               RP::Sketch(RP::IDB_SKETCH_CROSS)};
    EXPECT_EQ(sketches[0].size(), QSize(140, 95));
    EXPECT_NE(sketches[0], sketches[1]);
    EXPECT_NE(sketches[0], sketches[2]);
    EXPECT_NE(sketches[1], sketches[2]);
    EXPECT_EQ(RP::SketchOf("Sec.Base.Taper"), RP::IDB_SKETCH_H);
    struct SCase {
        int32_t tool;
        const char* section;
        int32_t sketch;
    } cases[] = {{123, "Sec.Base.I", RP::IDB_SKETCH_H},
                 {127, "Sec.Base.Box", RP::IDB_SKETCH_BOX},
                 {135, "Sec.Com.TTI", RP::IDB_SKETCH_CROSS}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.tool);
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        auto* page = PageOf<RP>(*item->GetSheet());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->m_pSec);
        EXPECT_EQ(page->m_pSec->GetType(), CString(c.section));
        EXPECT_EQ(RP::SketchOf(c.section), c.sketch);
        auto* frame = dynamic_cast<QLabel*>(page->GetDlgItem(RP::IDC_SKETCH));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->pixmap().toImage().convertToFormat(QImage::Format_RGB32), RP::Sketch(c.sketch));
    }
}

// The stiffener's "...": nothing preset; Cancel too shows the stiffener's
// plate again and writes the page into the joint.
TEST_F(EditorTest, EmbeddedBaseStiffenerPickRefreshesOnCancel)
{
    auto* page = OpenPage<CPg_Base_RE>(124, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    auto& joint = static_cast<CLinkBaseRE&>(*sheet.Joint());
    CLinkBanBase* rib = joint.GetStiffenerPlate();
    ASSERT_NE(rib, nullptr);
    const CPtr<CSBans> library = rib->GetSBans();
    ASSERT_TRUE(library);
    CPtr<CSBan> other;
    for (auto it = library->GetBeginSBan(); it != library->GetEndSBan() && !other; ++it)
        if (!rib->GetSBan() || (*it)->GetID() != rib->GetSBan()->GetID())
            other = *it;
    ASSERT_TRUE(other);
    CString asked;
    CPtr<CSBan> answer;
    bool preset = true;
    const FPlateChooser previous =
        SetPlateChooser([&](QWidget*, const CPtr<CSBans>& lib, const CPtr<CSBan>& plate, const CString& title) {
            asked = title;
            preset = lib || plate;
            return answer;
        });
    // Cancel: the plate changed behind the page shows, the typed shear area
    // reaches the joint.
    rib->SetSBan(other);
    CWndData(page).GetEdit(CPg_Base_RE::IDC_SHEAR_X)->setText("123456");
    page->SendMessage(WM_COMMAND, CPg_Base_RE::IDC_RIB_PICK, 0);
    EXPECT_EQ(asked, CString("设计板件库选择"));
    EXPECT_FALSE(preset);
    EXPECT_EQ(GetControlText(page->GetDlgItem(CPg_Base_RE::IDC_RIB_TEXT)), other->GetDefaultName());
    EXPECT_DOUBLE_EQ(joint.GetShearAreaX().toD(), 123456.0);
    // OK: the stiffener takes the plate (the joint then regenerates, which
    // may size the stiffener again) and its name shows.
    answer = library->GetBeginSBan() != library->GetEndSBan() ? *library->GetBeginSBan() : CPtr<CSBan>();
    ASSERT_TRUE(answer);
    page->SendMessage(WM_COMMAND, CPg_Base_RE::IDC_RIB_PICK, 0);
    EXPECT_EQ(GetControlText(page->GetDlgItem(CPg_Base_RE::IDC_RIB_TEXT)), answer->GetDefaultName());
    SetPlateChooser(previous);
}

// "其它..." asks the material table with the held grade; Cancel keeps it,
// OK takes the pick; the list shows the held grade either way.
TEST_F(EditorTest, OtherConcreteIsPickedFromTheMaterialTable)
{
    CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
    ASSERT_NE(mats, nullptr);
    auto* page = OpenPage<CPg_Base_RN>(122, false);
    ASSERT_NE(page, nullptr);
    CShBase& sheet = *m_Sheet;
    auto& joint = static_cast<CLinkColumn&>(*sheet.Joint());
    QComboBox* combo = CWndData(page).GetComboBox(CPgBaseInfo::IDC_CONCRETE);
    ASSERT_NE(combo, nullptr);
    const CPtr<CMatConcrete> held = joint.GetConcrete();
    ASSERT_TRUE(held);
    CPtr<CMatConcrete> other;
    for (auto it = mats->GetBeginMatConcrete(); it != mats->GetEndMatConcrete() && !other; ++it)
        if ((*it)->GetID() != held->GetID())
            other = *it;
    ASSERT_TRUE(other);
    struct SCase {
        bool ok;
        CPtr<CMatConcrete> shown;
    } cases[] = {{false, held}, {true, other}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ok);
        int64_t offered = -1;
        const FConcretePicker previous = SetConcretePicker([&](CWnd*, const CPtr<CMatConcrete>& current) {
            offered = current ? current->GetID() : -1;
            return c.ok ? other : CPtr<CMatConcrete>();
        });
        const int64_t before = page->m_pConcrete->GetID();
        combo->setCurrentIndex(combo->count() - 1);
        emit combo->activated(combo->count() - 1);
        SetConcretePicker(previous);
        EXPECT_EQ(offered, before);
        EXPECT_EQ(combo->currentText(), ToQString(c.shown->GetName()));
        ASSERT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(joint.GetConcrete()->GetID(), c.shown->GetID());
        ASSERT_TRUE(sheet.SetActivePage(0));
    }
}

// An embedded base holding an embedment its page refuses: the editor's
// check runs nothing and leaves one failing row with the page's words, the
// book gives the reason in place of its chapters, and the values stay.
TEST_F(EditorTest, ARefusedBaseChecksToOneFailingRowWithThePagesWords)
{
    auto* page = OpenPage<CPg_Base_RE>(124, false);
    ASSERT_NE(page, nullptr);
    auto& joint = static_cast<CLinkBaseRE&>(*m_Sheet->Joint());
    joint.SetEmbedDepth(1e300);
    const char* const why = "柱脚埋深不得大于10 m！";
    CMessageCollector sink;
    m_Sheet->Recheck(true);
    EXPECT_EQ(sink.Joined(), CString(why));
    ASSERT_EQ(joint.Results().size(), 1u);
    const CResultInfo& row = joint.Results().front();
    EXPECT_EQ(row.m_strItem, CString("输入数据"));
    EXPECT_EQ(row.m_strValue, CString(why));
    EXPECT_EQ(row.m_strResult, CString("不满足"));
    EXPECT_FALSE(row.m_bPassed);
    const std::string text = DocxBookText(joint);
    EXPECT_NE(text.find(why), std::string::npos) << text;
    EXPECT_EQ(text.find("基础梁"), std::string::npos) << text;
    EXPECT_EQ(joint.GetEmbedDepth().toD(), 1e300);
}

// Each basic page of a base groups its fields under the titles of their
// groups: on the embedded base the concrete in the foundation beam's group
// is the beam's concrete, apart from the concrete under the base plate.
TEST_F(EditorTest, BasePagesGroupTheirFieldsUnderTheirTitles)
{
    const struct {
        int32_t tool;
        int32_t id;
        const char* group;
    } cases[] = {
        {122, CPgBaseInfo::IDC_CONCRETE, "基本参数"},
        {122, 29128, "其他参数"},
        {125, CPg_Base_JN::IDC_COLUMN_LENGTH, "柱构件"},
        {125, CPgBaseInfo::IDC_CONCRETE, "柱构件"},
        {124, CPgBaseInfo::IDC_CONCRETE, "基本参数"},
        {124, CPg_Base_RE::IDC_EMBED, "基本参数"},
        {124, CPg_Base_RE::IDC_BEAM_CONCRETE, "基础梁参数"},
        {124, CPg_Base_RE::IDC_SHEAR_X, "基础梁参数"},
        {124, CPg_Base_RE::IDC_RIB_DISTANCE, "基础梁参数"},
        {124, 29128, "其他参数"},
        {127, CPg_Base_RP::IDC_EMBED, "柱构件"},
        {127, CPgBaseInfo::IDC_CONCRETE, "柱构件"},
        {127, CPg_Base_RP::IDC_ENCASE_CONCRETE, "外包信息"},
        {127, CPg_Base_RP::IDC_H1, "外包信息"},
        {127, CPg_Base_RP::IDC_B2, "外包信息"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " " + std::to_string(c.id));
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        CShBase& sheet = *item->GetSheet();
        ASSERT_TRUE(sheet.SetActivePage(0));
        EXPECT_EQ(wt::GroupOf(sheet.GetPage(0), c.id), c.group);
    }
}

// The embedment, the stiffener's depth, the shear areas and the
// encasement's widths are the joint's own: values no float holds survive a
// page left as shown, and a passing entry is what the joint holds.
TEST_F(EditorTest, EmbeddedAndEncasedBaseValuesKeepTheirBits)
{
    auto* re = OpenPage<CPg_Base_RE>(124, false);
    ASSERT_NE(re, nullptr);
    auto& embedded = static_cast<CLinkBaseRE&>(*m_Sheet->Joint());
    embedded.SetEmbedDepth(1500.1);
    embedded.SetStiffenerDepth(100.3);
    embedded.SetShearAreas(212000.7, 226000.3);
    re->ReadFromLink(embedded);
    ExpectLeave(*m_Sheet, re, {}, nullptr);
    EXPECT_EQ(embedded.GetEmbedDepth().toD(), 1500.1);
    EXPECT_EQ(embedded.GetStiffenerDepth().toD(), 100.3);
    EXPECT_EQ(embedded.GetShearAreaX().toD(), 212000.7);
    EXPECT_EQ(embedded.GetShearAreaY().toD(), 226000.3);
    ExpectLeave(*m_Sheet, re, {{CPg_Base_RE::IDC_EMBED, "1600"}}, nullptr);
    EXPECT_EQ(embedded.GetEmbedDepth().toD(), 1600.0);
    EXPECT_EQ(embedded.GetStiffenerDepth().toD(), 100.3);

    auto* rp = OpenPage<CPg_Base_RP>(123, false);
    ASSERT_NE(rp, nullptr);
    auto& encased = static_cast<CLinkBaseRP&>(*m_Sheet->Joint());
    encased.SetEncase(180.7, 180.1, 200.3, 150.9);
    encased.SetEmbedDepth(1200.3);
    rp->ReadFromLink(encased);
    ExpectLeave(*m_Sheet, rp, {}, nullptr);
    EXPECT_EQ(encased.GetEncaseX1().toD(), 180.7);
    EXPECT_EQ(encased.GetEncaseX2().toD(), 180.1);
    EXPECT_EQ(encased.GetEncaseY1().toD(), 200.3);
    EXPECT_EQ(encased.GetEncaseY2().toD(), 150.9);
    EXPECT_EQ(encased.GetEmbedDepth().toD(), 1200.3);
}
