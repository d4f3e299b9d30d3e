// The editor of the rigid end-plate joint on an H-column flange (tool 67)
// over the oracle joint of its hand calculation: the force table, the
// re-check seen on the results page, the beam's length and angle with their
// limits, the book and the drawing read by independent readers, and a
// project stream saved with only the first tab opened.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "BeamColumnPages.h"
#include "EditorTestSupport.h"
#include "EndPlateOracle.h"
#include "GridCtrl.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_V.h"
#include "ReportView.h"
#include "SecData.h"
#include "SectionPick.h"
#include "SBan.h"
#include "LibData.h"
#include "Stream.h"
#include "ToolRegister.h"
#include "ViewPreview.h"
#include "WndData.h"

namespace {

// The oracle joint with a 22 mm end plate and V 100 kN.
void MakeEditorOracle(CLink_BC_HH_SR_V& j)
{
    j.Force(LF_V) = 100e3;
    j.Force(LF_M) = 0.0;
    MakeOracle(j, 22.0);
}

class EndPlateEditorTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(67)));
        MakeEditorOracle(static_cast<CLink_BC_HH_SR_V&>(*m_Item->GetJoint()));
        m_Page = OpenEditor<CPg_BC_HH_TEJ_EP>(false);
    }
    CLink_BC_HH_SR_V& Joint() const { return static_cast<CLink_BC_HH_SR_V&>(*m_Sheet->Joint()); }
    QLineEdit* Edit(int32_t id) const { return CWndData(m_Page).GetEdit(id); }
    void Type(int32_t id, const char* text) const { Edit(id)->setText(QString::fromUtf8(text)); }

    CPg_BC_HH_TEJ_EP* m_Page = nullptr;
};

// The results page's row whose item holds the text: its value, verdict and
// colour; row 0 when none.
struct SShownRow {
    int32_t row = 0;
    CString value, verdict;
    QColor colour;
};
SShownRow ShownRow(CGridCtrl& grid, const char* part)
{
    SShownRow r;
    for (int32_t i = 1; i < grid.GetRowCount(); ++i) {
        if (grid.GetItemText(i, 0).Find(part) >= 0) {
            r.row = i;
            r.value = grid.GetItemText(i, 1);
            r.verdict = grid.GetItemText(i, 3);
            r.colour = grid.item(i, 1)->foreground().color();
            return r;
        }
    }
    return r;
}

// A book's text as both forms write it: the plain text marks a power with
// "^" where the view raises it, and each run stamps its own time.
std::string Comparable(const std::string& book)
{
    std::string out, line;
    std::istringstream in(book);
    while (std::getline(in, line)) {
        if (line.find("计算时间") != std::string::npos)
            continue;
        for (char c : line)
            if (c != '^')
                out += c;
        out += '\n';
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

} // namespace

TEST_F(EndPlateEditorTest, ForceTableStoresJointUnitsAndRefusesNonNumbers)
{
    ASSERT_NE(m_Page, nullptr);
    CMessageCollector said;
    CGridCtrl& grid = *m_Page->Grid();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(2, 0), CString("剪力 V(kN)"));
    EXPECT_EQ(grid.GetItemText(2, 1), CString("100"));
    struct SCase {
        int32_t row;
        const char* typed;
        size_t index;
        double stored;
        const char* shown;
        const char* said; // the refusal; null: taken
    } cases[] = {{3, "120", LF_M, 1.2e8, "120", nullptr},
                 {1, "12.5", LF_N, 12500.0, "12.5", nullptr},
                 {2, "12.50kN", LF_V, 100000.0, "100", "剪力 V：输入数据不合法，请检查数据！"},
                 {3, "abc", LF_M, 1.2e8, "120", "弯矩 M：输入数据不合法，请检查数据！"},
                 {3, "", LF_M, 1.2e8, "120", "弯矩 M：输入数据不合法，请检查数据！"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        said.Clear();
        grid.CommitEdit(c.row, 1, c.typed);
        EXPECT_EQ(grid.GetItemText(c.row, 1), CString(c.shown));
        EXPECT_DOUBLE_EQ(m_Page->m_forces[c.index].toD(), c.stored);
        EXPECT_EQ(said.Joined(), CString(c.said ? c.said : ""));
    }
    // Leaving the page hands the forces to the joint.
    EXPECT_TRUE(m_Sheet->SetActivePage(1));
    EXPECT_DOUBLE_EQ(Joint().Force(LF_M).toD(), 1.2e8);
}

TEST_F(EndPlateEditorTest, RecheckShowsTheModelsTopBoltRowInItsColour)
{
    struct SCase {
        const char* moment;
        double ratio;
        bool passed;
    } cases[] = {{"120", 0.943, true}, {"150", 1.129, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.moment);
        ASSERT_TRUE(m_Sheet->SetActivePage(0));
        m_Page->Grid()->CommitEdit(3, 1, c.moment);
        {
            CMessageCollector sink({IDYES});
            m_Page->SendMessage(WM_COMMAND, CPgLink::IDC_CHECK, 0);
            EXPECT_TRUE(sink.Said("按新参数对节点进行重新验算，您确定吗？"));
        }
        // The model's own row for the same joint.
        std::unique_ptr<CObj> copy(Joint().Clone());
        auto& model = static_cast<CLink_BC_HH_SR_V&>(*copy);
        model.Generate();
        model.Check();
        const CResultInfo* expected = nullptr;
        for (const CResultInfo& r : model.Results())
            if (!expected && r.m_strItem.Find("拉剪") >= 0)
                expected = &r;
        ASSERT_NE(expected, nullptr);
        // The hand calculation's rows, refitted by the joint's Generate
        // (the compression half moves by 1 mm): within 0.003.
        EXPECT_NEAR(expected->m_dValue, c.ratio, 0.004);

        ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgResult>(*m_Sheet)));
        const SShownRow shown = ShownRow(*PageOf<CPgResult>(*m_Sheet)->Grid(), "拉剪");
        ASSERT_GT(shown.row, 0);
        EXPECT_EQ(shown.value, expected->m_strValue);
        EXPECT_EQ(shown.verdict, expected->m_strResult);
        EXPECT_EQ(shown.colour, c.passed ? QColor(0, 0, 0) : QColor(255, 0, 0));
        if (!c.passed) {
            EXPECT_EQ(shown.verdict, CString("不满足"));
        }
    }
}

TEST_F(EndPlateEditorTest, BeamAngleAndLengthGoToTheAxisAndBack)
{
    Type(CPgBCInfo::IDC_ANGLE, "30");
    Type(CPgBCInfo::IDC_LENGTH, "6000");
    ASSERT_TRUE(m_Sheet->SetActivePage(1));
    const CLine& axis = Joint().Beam().Line();
    EXPECT_NEAR(axis.GetEdPt().x.toD(), 5196.15, 0.005);
    EXPECT_NEAR(axis.GetEdPt().y.toD(), 3000.00, 0.005);
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    EXPECT_EQ(Edit(CPgBCInfo::IDC_ANGLE)->text(), QString("30"));
    EXPECT_EQ(Edit(CPgBCInfo::IDC_LENGTH)->text(), QString("6000"));
}

TEST_F(EndPlateEditorTest, BeamLengthLimitsKeepTheTabAndSelectTheText)
{
    m_View->activateWindow();
    QApplication::setActiveWindow(m_View.get());
    struct SCase {
        const char* typed;
        const char* message; // null: accepted
    } cases[] = {{"1000", "梁构件长度太小了"},
                 {"1000.5", nullptr},
                 {"100000", nullptr},
                 {"100000.5", "梁构件长度太大了"},
                 {"6000x", "梁构件长度输入不对"},
                 {"-59.9", "梁构件长度太小了"}};
    // A refused length goes back to the one last taken, selected.
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    QString taken = Edit(CPgBCInfo::IDC_LENGTH)->text();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(m_Sheet->SetActivePage(0));
        Type(CPgBCInfo::IDC_LENGTH, c.typed);
        CMessageCollector sink;
        const bool left = m_Sheet->SetActivePage(1);
        EXPECT_EQ(left, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(sink.Joined(), CString(c.message));
            EXPECT_EQ(m_Sheet->GetActiveIndex(), 0);
            EXPECT_TRUE(Edit(CPgBCInfo::IDC_LENGTH)->hasFocus() ||
                        QApplication::focusWidget() == Edit(CPgBCInfo::IDC_LENGTH));
            EXPECT_EQ(Edit(CPgBCInfo::IDC_LENGTH)->selectedText(), taken);
        } else {
            taken = QString::fromUtf8(c.typed);
            EXPECT_EQ(sink.Joined(), CString());
            EXPECT_NEAR(Joint().Beam().GetLength().toD(), std::atof(c.typed), 0.01);
        }
    }
}

TEST_F(EndPlateEditorTest, AnglesOutsideTheRangeAreRefused)
{
    struct SCase {
        const char* typed;
        const char* message;
    } cases[] = {{"-60", "梁构件倾角必须在(-60,60)的范围内"},
                 {"60", "梁构件倾角必须在(-60,60)的范围内"},
                 {"abc", "梁构件倾角输入不对"},
                 {"-59.9", nullptr},
                 {"59.9", nullptr}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectLeave(*m_Sheet, m_Page, {{CPgBCInfo::IDC_ANGLE, c.typed}}, c.message);
        Type(CPgBCInfo::IDC_ANGLE, "0");
    }
}

// Keystrokes are not values: an entry is taken when it is finished, and a
// refused one is said in a box and goes back to the value last taken, in
// the joint and in the edit ("6" of "65" and "45" of "450" never reach
// the joint).
TEST_F(EndPlateEditorTest, AnEntryIsTakenWhenFinishedAndARefusedOneGoesBack)
{
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    const CLine before = Joint().Beam().Line();
    const double length = before.GetLength().toD();
    const struct {
        int32_t id;
        const char* typed;
        const char* message; // null: taken
        double endY;         // the beam axis's end height then
        double length;
    } cases[] = {
        {CPgBCInfo::IDC_ANGLE, "65", "梁构件倾角必须在(-60,60)的范围内", before.GetEdPt().y.toD(), length},
        {CPgBCInfo::IDC_ANGLE, "450", "梁构件倾角必须在(-60,60)的范围内", before.GetEdPt().y.toD(), length},
        {CPgBCInfo::IDC_LENGTH, "10", "梁构件长度太小了", before.GetEdPt().y.toD(), length},
        {CPgBCInfo::IDC_ANGLE, "30", nullptr, length * 0.5, length},
        {CPgBCInfo::IDC_LENGTH, "7000", nullptr, 3500.0, 7000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* edit = Edit(c.id);
        const QString shown = edit->text();
        CMessageCollector sink;
        const QString all = QString::fromUtf8(c.typed);
        for (int n = 1; n <= all.size(); ++n) {
            edit->setText(all.left(n));
            emit edit->textEdited(edit->text());
        }
        EXPECT_EQ(sink.Joined(), CString());
        emit edit->editingFinished();
        EXPECT_EQ(sink.Joined(), CString(c.message ? c.message : ""));
        EXPECT_EQ(edit->text(), c.message ? shown : all);
        EXPECT_NEAR(Joint().Beam().Line().GetEdPt().y.toD(), c.endY, 0.005);
        EXPECT_NEAR(Joint().Beam().GetLength().toD(), c.length, 0.01);
    }
}

TEST_F(EndPlateEditorTest, BookSavedAsTextAndRichTextAndReadBack)
{
    const qdtest::CTempFolder scratch("qd-editor-");
    const std::string dir = scratch.Path();
    const std::string txt = dir + "/book.txt", rtf = dir + "/book.rtf";
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgOutput>(*m_Sheet)));
    auto* book = PageOf<CPgOutput>(*m_Sheet);
    const std::string shown = book->GetView()->GetDocument().PlainText();
    // Shown twice, one book.
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgOutput>(*m_Sheet)));
    EXPECT_EQ(Comparable(book->GetView()->GetDocument().PlainText()), Comparable(shown));
    {
        wt::CScriptedFileChooser chooser({CString(txt.c_str()), CString(rtf.c_str())});
        CMessageCollector sink;
        book->SaveTxt();
        book->SaveRtf();
        EXPECT_EQ(sink.Joined(), CString("计算书输出完毕！\n计算书输出完毕！"));
    }
    const std::string text = qdtest::ReadAll(txt);
    const std::string& view = shown;
    EXPECT_EQ(Comparable(text), Comparable(view));
    const std::string rtfText = qdtest::RunTestScript("../../../common/tests/rtf_text.py", rtf);
    const std::string docx = DocxBookText(Joint());
    for (const std::string& read : {rtfText, docx})
        for (const char* s : {"“梁H形柱强刚端板连接”节点计算书", "端板验算"})
            EXPECT_NE(read.find(s), std::string::npos) << s << "\n" << read.substr(0, 300);
}

TEST_F(EndPlateEditorTest, FailedSavesSayWhyNotDone)
{
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgOutput>(*m_Sheet)));
    auto* book = PageOf<CPgOutput>(*m_Sheet);
    wt::CScriptedFileChooser chooser({"/nonexistent-dir/book.txt", "/nonexistent-dir/book.rtf"});
    CMessageCollector sink;
    book->SaveTxt();
    book->SaveRtf();
    EXPECT_FALSE(sink.Said("计算书输出完毕！")) << sink.Joined().str();
    EXPECT_EQ(sink.Texts().size(), 2u);
}

TEST_F(EndPlateEditorTest, DrawingPageShowsEveryViewAndPassesTheAudit)
{
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgDraw>(*m_Sheet)));
    const CPtr<CGraph> g = PageOf<CPgDraw>(*m_Sheet)->GetPreview()->GetGraph();
    ASSERT_TRUE(g);
    const std::string audit = AuditDxf(*g);
    EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;
    EXPECT_EQ(audit.find("AUDIT"), std::string::npos) << audit;
}

TEST_F(EndPlateEditorTest, SavedWithOnlyTheFirstTabOpenedReadByOlefile)
{
    const double plate = Joint().EndPlate().GetT().toD();
    Type(CPgBCInfo::IDC_LENGTH, "7500");
    const qdtest::CTempFolder scratch("qd-editor-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/project.qd";
    ASSERT_TRUE(SaveToolProject(*m_Item, path, "0.Link.BC.HH.SR.V"));
    const std::string out = qdtest::RunTestScript("../../../jointdesigns/tests/readers.py", "ole " + path);
    // "Link.BC.HH.SR.V" stored as its length (15) and characters.
    EXPECT_NE(out.find("STREAM 0.Link.BC.HH.SR.V 0f0000004c696e6b2e42432e48482e53522e56"), std::string::npos)
        << out.substr(0, 200);

    std::unique_ptr<CLinkTool> back(static_cast<CLinkTool*>(CreateLinkTool(67)));
    ASSERT_TRUE(LoadToolProject(*back, path, "0.Link.BC.HH.SR.V"));
    auto& j = static_cast<CLink_BC_HH_SR_V&>(*back->GetJoint());
    EXPECT_NEAR(j.Beam().GetLength().toD(), 7500.0, 0.01);
    EXPECT_DOUBLE_EQ(j.EndPlate().GetT().toD(), plate);
}

TEST_F(EndPlateEditorTest, SectionPickEditsACopyAndCancelLeavesTheJoint)
{
    const CSecBase* beam = Joint().Beam().GetSec().get();
    const double h = beam->Get(SEC_H).toD();
    const CSecBase* handed = nullptr;
    bool answer = false;
    const FSectionEditor previous = SetSectionEditor([&](QWidget*, CSecBase& copy) {
        handed = &copy;
        copy.Set(SEC_H, 450.0);
        return answer;
    });
    m_Page->SendMessage(WM_COMMAND, 29016, 0);
    ASSERT_NE(handed, nullptr);
    EXPECT_NE(handed, beam);
    EXPECT_DOUBLE_EQ(Joint().Beam().GetSec()->Get(SEC_H).toD(), h);
    answer = true;
    m_Page->SendMessage(WM_COMMAND, 29016, 0);
    EXPECT_DOUBLE_EQ(Joint().Beam().GetSec()->Get(SEC_H).toD(), 450.0);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgBCInfo::IDC_BEAM_TEXT)), Joint().Beam().GetSec()->GetDescWithMat());
    SetSectionEditor(previous);
}

TEST_F(EndPlateEditorTest, BeamKindSwitchKeepsTheOtherKindForTheWayBack)
{
    QComboBox* kind = CWndData(m_Page).GetComboBox(CPgBCInfo::IDC_BEAM_KIND);
    ASSERT_NE(kind, nullptr);
    const CSecBase* uniform = Joint().Beam().GetSec().get();
    const auto choose = [&](int entry) {
        kind->setCurrentIndex(entry);
        emit kind->activated(entry);
    };
    CMessageCollector sink;
    // Already uniform: nothing changes.
    choose(0);
    EXPECT_EQ(Joint().Beam().GetSec().get(), uniform);
    choose(1);
    EXPECT_EQ(Joint().Beam().GetSec()->GetType(), CString("Sec.Base.Taper"));
    const CSecBase* tapered = Joint().Beam().GetSec().get();
    choose(0);
    EXPECT_EQ(Joint().Beam().GetSec().get(), uniform);
    choose(1);
    EXPECT_EQ(Joint().Beam().GetSec().get(), tapered);
}

TEST_F(EndPlateEditorTest, PlateLibraryGoesToEveryPlateOfTheList)
{
    auto* libs = GetLibData<CSBansLib>(QD_TOOL_SBANS);
    ASSERT_NE(libs, nullptr);
    ASSERT_GE(libs->GetSBansNum(), 2u);
    const CPtr<CSBans> first = Joint().Stiffeners().GetSBans();
    ASSERT_TRUE(first);
    CPtr<CSBans> other;
    for (auto it = libs->GetBeginSBans(); it != libs->GetEndSBans(); ++it)
        if ((*it)->GetID() != first->GetID())
            other = *it;
    ASSERT_TRUE(other);
    const double rib = Joint().TopRib().GetSBan()->GetT().toD();
    const CSBan* ribPlate = Joint().TopRib().GetSBan().get();
    CPtr<CSBans> answer;
    CPtr<CSBans> preset;
    const FPlateLibraryChooser previous = SetPlateLibraryChooser([&](QWidget*, const CPtr<CSBans>& current) {
        preset = current;
        return answer;
    });
    // Cancelled: nothing changes.
    m_Page->SendMessage(WM_COMMAND, CPgInfoBase::IDC_PLATELIB_PICK, 0);
    EXPECT_EQ(preset.get(), first.get());
    EXPECT_EQ(Joint().TopRib().GetSBan().get(), ribPlate);
    // The same library again keeps every plate.
    answer = first;
    m_Page->SendMessage(WM_COMMAND, CPgInfoBase::IDC_PLATELIB_PICK, 0);
    EXPECT_EQ(Joint().TopRib().GetSBan().get(), ribPlate);
    // Another library: every plate of the list is in it, by thickness.
    answer = other;
    m_Page->SendMessage(WM_COMMAND, CPgInfoBase::IDC_PLATELIB_PICK, 0);
    for (CLinkBanBase* plate : std::initializer_list<CLinkBanBase*>{&Joint().Stiffeners(), &Joint().TopRib(),
                                                                    &Joint().BottomRib(), &Joint().EndPlate()})
        EXPECT_EQ(plate->GetSBans().get(), other.get());
    EXPECT_GE(Joint().TopRib().GetSBan()->GetT().toD(), rib);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPgInfoBase::IDC_PLATELIB_TEXT)), other->GetName());
    SetPlateLibraryChooser(previous);
}

TEST_F(EndPlateEditorTest, StiffenerPlatePick)
{
    const CPtr<CSBans> library = Joint().Stiffeners().GetSBans();
    ASSERT_TRUE(library);
    CPtr<CSBan> thickest;
    for (auto it = library->GetBeginSBan(); it != library->GetEndSBan(); ++it)
        if (!thickest || (*it)->GetT() > thickest->GetT())
            thickest = *it;
    CString asked;
    CPtr<CSBan> answer;
    const FPlateChooser previous =
        SetPlateChooser([&](QWidget*, const CPtr<CSBans>& lib, const CPtr<CSBan>&, const CString& title) {
            asked = title;
            EXPECT_EQ(lib.get(), library.get());
            return answer;
        });
    const CSBan* before = Joint().Stiffeners().GetSBan().get();
    m_Page->SendMessage(WM_COMMAND, CPg_BC_HH_TEJ_EP::IDC_STIFF_PICK, 0);
    EXPECT_EQ(asked, CString("加劲板所用板件选择"));
    EXPECT_EQ(Joint().Stiffeners().GetSBan().get(), before);
    // Taken, the plate goes to the stiffener (the joint then regenerates,
    // which may size the stiffener again) and its name shows.
    answer = thickest;
    m_Page->SendMessage(WM_COMMAND, CPg_BC_HH_TEJ_EP::IDC_STIFF_PICK, 0);
    EXPECT_EQ(GetControlText(m_Page->GetDlgItem(CPg_BC_HH_TEJ_EP::IDC_STIFF_TEXT)), thickest->GetDefaultName());
    SetPlateChooser(previous);
}

TEST_F(EndPlateEditorTest, FailedAutoDesignSaysWhyAndKeepsTheJoint)
{
    const double t = Joint().EndPlate().GetT().toD();
    m_Page->Grid()->CommitEdit(3, 1, "90000");
    CMessageCollector sink({IDYES, IDOK});
    m_Page->SendMessage(WM_COMMAND, CPgLink::IDC_DESIGN, 0);
    ASSERT_EQ(sink.Texts().size(), 2u) << sink.Joined().str();
    EXPECT_EQ(sink.Texts()[0], CString("按新参数对节点进行重新设计，您确定吗？"));
    EXPECT_FALSE(Joint().GetMessage().IsEmpty());
    EXPECT_EQ(sink.Texts()[1], Joint().GetMessage());
    // The joint is as before the attempt, with the page's forces in it.
    EXPECT_DOUBLE_EQ(Joint().EndPlate().GetT().toD(), t);
    EXPECT_DOUBLE_EQ(Joint().Force(LF_M).toD(), 9.0e10);
    // Answered No, nothing is designed or written.
    m_Page->Grid()->CommitEdit(3, 1, "120");
    CMessageCollector no({IDNO});
    m_Page->SendMessage(WM_COMMAND, CPgLink::IDC_DESIGN, 0);
    EXPECT_DOUBLE_EQ(Joint().Force(LF_M).toD(), 9.0e10);
}

namespace {

// The item's record read back into a new item of the tool: the joint the
// project file would hold.
std::unique_ptr<CLinkTool> SavedAndRead(CLinkTool& item)
{
    CStream out = CStream::CreateMemory();
    item.Save(out);
    CStream in = CStream::FromBytes(out.GetBytes());
    std::unique_ptr<CLinkTool> back(static_cast<CLinkTool*>(CreateLinkTool(item.GetType())));
    back->Load(in, item.GetVersion());
    return back;
}

} // namespace

// The moment typed and checked (200 kN·m, the end plate failing) is what the
// save keeps and the editor shows, also after the host has shown the tool's
// view again (another tool's view was on top; the save dialog came and went).
TEST_F(EndPlateEditorTest, TheCheckedForcesSurviveTheViewShownAgainAndTheSave)
{
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    m_Page->Grid()->CommitEdit(3, 1, "200");
    {
        CMessageCollector yes({IDYES});
        m_Page->SendMessage(WM_COMMAND, CPgLink::IDC_CHECK, 0);
    }
    ASSERT_TRUE(m_Sheet->SetActivePage(IndexOf<CPgResult>(*m_Sheet)));
    EXPECT_EQ(ShownRow(*PageOf<CPgResult>(*m_Sheet)->Grid(), "拉剪").verdict, CString("不满足"));

    m_Item->CreateUI(View());
    m_Sheet = m_Item->GetSheet();
    auto* page = PageOf<CPg_BC_HH_TEJ_EP>(*m_Sheet);
    ASSERT_TRUE(m_Sheet->SetActivePage(0));
    EXPECT_EQ(page->Grid()->GetItemText(3, 1), CString("200"));
    const auto back = SavedAndRead(*m_Item);
    EXPECT_DOUBLE_EQ(static_cast<CLink_BC_HH_SR_V&>(*back->GetJoint()).Force(LF_M).toD(), 2.0e8);
    EXPECT_EQ(page->Grid()->GetItemText(3, 1), CString("200"));
}
