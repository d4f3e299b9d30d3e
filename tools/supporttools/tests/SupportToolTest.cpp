// The support library tool through the tool loader: its entry, its record in
// the project (read back with olefile), the list and the edit dialog as the
// engineer drives them, with the message sink scripted.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "AppPath.h"
#include "DlgSupport.h"
#include "GridCtrl.h"
#include "MessageSink.h"
#include "Stream.h"
#include "SupportDlg.h"
#include "SupportTool.h"
#include "TestFiles.h"
#include "ToolTestHost.h"
#include "Tools.h"

extern "C" {
IToolItem* CreateToolItemInModule(int32_t type);
int32_t AddLibRef();
int32_t ReleaseLib();
}

namespace {

constexpr int32_t kSupportType = 61;

// Runs the script on the next modal dialog once it shows.
void WhenShown(std::function<void(QWidget*)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

void Click(QWidget* w, int32_t id)
{
    auto* b = dynamic_cast<QAbstractButton*>(GetDlgItem(w, id));
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

QLineEdit* Edit(QWidget* w, int32_t dir)
{
    return dynamic_cast<QLineEdit*>(GetDlgItem(w, CDlgSupport::EditId(dir)));
}

// Sets the six directions (0 rigid, 1 released, 2 spring) by clicking.
void Hold(QWidget* w, const std::vector<int32_t>& states)
{
    for (int32_t i = 0; i < 6; ++i)
        Click(w, CDlgSupport::RadioId(i, states[static_cast<size_t>(i)]));
}

// The supports' identifiers and descriptions, in order.
std::vector<std::pair<int64_t, CString>> Listed(CSupports& lib)
{
    std::vector<std::pair<int64_t, CString>> out;
    for (auto it = lib.GetBeginSupport(); it != lib.GetEndSupport(); ++it)
        out.emplace_back((*it)->GetID(), (*it)->GetDesc());
    return out;
}

std::vector<uint8_t> Bytes(CSupports& lib)
{
    CStream s = CStream::CreateMemory();
    lib.Save(s);
    return s.GetBytes();
}

CSupport Spring(int32_t dir, double k)
{
    CSupport s;
    s.SetSpringParam(dir, CSupport::KIND_SPRING, k);
    return s;
}

class SupportTool : public tooltest::ToolsFixture {
protected:
    IToolItem* Item() { return m_Tools.GetTool(kSupportType).GetToolItem(); }
    CSupports& Lib() { return *static_cast<CSupports*>(Item()->GetData()); }
    CSupportDlg* Open()
    {
        IToolItem* item = Item();
        m_View.Open(*item);
        return static_cast<CSupportTool*>(item)->GetListDlg();
    }
    static void Select(CSupportDlg* dlg, const std::vector<int32_t>& rows)
    {
        dlg->Grid()->clearSelection();
        dlg->Grid()->SetSel(rows);
    }
    // The grid lies inside the dialog and over none of its buttons.
    static void GridClearOfButtons(CSupportDlg* dlg)
    {
        const QRect grid = dlg->Grid()->geometry();
        EXPECT_TRUE(dlg->rect().contains(grid))
            << grid.x() << "," << grid.y() << " " << grid.width() << "x" << grid.height();
        for (int32_t id : {int32_t(CSupportDlg::IDC_ADD), int32_t(CSupportDlg::IDC_EDIT),
                           int32_t(CSupportDlg::IDC_DELETE), int32_t(IDOK), int32_t(IDCANCEL)}) {
            QWidget* b = GetDlgItem(dlg, id);
            ASSERT_NE(b, nullptr) << id;
            EXPECT_TRUE(b->isVisible()) << id;
            EXPECT_FALSE(grid.intersects(b->geometry())) << id;
        }
    }
    std::vector<int32_t> Selected(CSupportDlg* dlg)
    {
        std::vector<int32_t> rows;
        dlg->Grid()->GetSel(rows);
        return rows;
    }

    CMessageCollector m_Said;
    tooltest::CHostView m_View{800, 600};
};

} // namespace

TEST(SupportToolsEntry, ServesOnlyTheSupportLibrary)
{
    EXPECT_EQ(std::unique_ptr<IToolItem>(CreateToolItemInModule(60)), nullptr);
    EXPECT_EQ(std::unique_ptr<IToolItem>(CreateToolItemInModule(62)), nullptr);
    std::unique_ptr<IToolItem> item(CreateToolItemInModule(kSupportType));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), kSupportType);
    EXPECT_EQ(item->GetDesc(), CString("支座库"));
    EXPECT_EQ(item->GetDefaultDesc(), CString("支座库"));
    EXPECT_TRUE(item->GetVersion() == CVersion(0, 8, 0, 0));
    auto* lib = static_cast<CSupports*>(item->GetData());
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->GetSupportNum(), 2u);
    EXPECT_EQ(AddLibRef(), 1);
    EXPECT_EQ(AddLibRef(), 2);
    EXPECT_EQ(ReleaseLib(), 1);
    EXPECT_EQ(ReleaseLib(), 0);
}

TEST(SupportToolsEntry, SetParamTakesACopyOfTheCallersLibrary)
{
    CSupportTool item;
    item.SetParam(3, nullptr, nullptr);
    EXPECT_EQ(item.GetLib().GetSupportNum(), 2u);
    CSupports given;
    given.AddSupport(Spring(0, 50));
    item.SetParam(3, nullptr, &given);
    ASSERT_EQ(item.GetLib().GetSupportNum(), 3u);
    EXPECT_EQ(item.GetListDlg()->GetMode(), 3);
    item.GetLib().AddSupport(Spring(1, 60));
    EXPECT_EQ(given.GetSupportNum(), 3u);
    item.SetParam(3, nullptr, nullptr);
    EXPECT_EQ(item.GetLib().GetSupportNum(), 4u);
}

TEST_F(SupportTool, ProjectKeepsBaseRecordThenLibraryWithSupportsInOrder)
{
    const std::string file = m_Dir + "/p.qdp";
    m_Tools.SetFileName(file.c_str());
    Item()->SetDesc("本工程支座");
    Lib().AddSupport(Spring(0, 50));
    Lib().AddSupport(Spring(2, 70));
    CStream expected = CStream::CreateMemory();
    Item()->Save(expected);
    ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText().str();

    // The tool's stream as olefile reads it ends with the base record and
    // the library's record, nothing after.
    std::istringstream in(qdtest::RunTestScript("../../../common/tests/ole_dump.py", file));
    std::string stream;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("S ", 0) == 0 && line.find("StructType.Support ") != std::string::npos)
            stream = line.substr(line.rfind(' ') + 1);
    ASSERT_FALSE(stream.empty());
    std::string hex;
    for (uint8_t b : expected.GetBytes()) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    ASSERT_GE(stream.size(), hex.size());
    EXPECT_EQ(stream.substr(stream.size() - hex.size()), hex);

    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(file.c_str())) << reopened.GetErrorText().str();
    IToolItem* item = reopened.GetTool(kSupportType).GetToolItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetDesc(), CString("本工程支座"));
    auto& lib = *static_cast<CSupports*>(item->GetData());
    EXPECT_EQ(Bytes(lib), Bytes(static_cast<CSupportTool*>(Item())->GetLib()));
    std::vector<CString> descs;
    for (auto it = lib.GetBeginSupport(); it != lib.GetEndSupport(); ++it)
        descs.push_back((*it)->GetDesc());
    ASSERT_EQ(descs.size(), 4u);
    EXPECT_EQ(descs[2], Spring(0, 50).GetDesc());
    EXPECT_EQ(descs[3], Spring(2, 70).GetDesc());
    reopened.UnInitial();
    CTools::SetTools(&m_Tools);
}

TEST_F(SupportTool, FreshListShowsTwoShadedRowsAndSelectsTheFirst)
{
    CSupportDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CGridCtrl* grid = dlg->Grid();
    ASSERT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetItemText(0, 0), CString("编号"));
    EXPECT_EQ(grid->GetItemText(0, 1), CString("支座描述"));
    for (int32_t r = 1; r <= 2; ++r) {
        EXPECT_EQ(grid->GetItemText(r, 0), CString::Formatted("%d", r));
        EXPECT_EQ(grid->GetItemBkColour(r, 1), CSupportDlg::kBuiltInColour);
    }
    EXPECT_EQ(Selected(dlg), std::vector<int32_t>{1});
    GridClearOfButtons(dlg);
}

TEST_F(SupportTool, BuiltInRowsAreNeitherEditedNorDeleted)
{
    Lib().AddSupport(Spring(0, 50));
    Lib().AddSupport(Spring(1, 50));
    CSupportDlg* dlg = Open();
    const auto before = Bytes(Lib());
    Select(dlg, {1});
    dlg->OnEditSupport();
    Select(dlg, {2, 4});
    dlg->OnDeleteSupport();
    dlg->Grid()->clearSelection();
    dlg->OnEditSupport();
    dlg->OnDeleteSupport();
    EXPECT_EQ(m_Said.Joined(),
              CString("请不要编辑默认支座\n不能删除默认支座！\n请选择一个要编辑的支座\n请选择要删除的支座！"));
    EXPECT_EQ(Bytes(Lib()), before);
}

TEST_F(SupportTool, DeletingRowsThreeFiveSixSelectsRowTwo)
{
    for (int32_t i = 0; i < 4; ++i)
        Lib().AddSupport(Spring(i, 10 + i));
    CSupportDlg* dlg = Open();
    CMessageCollector yes({IDYES});
    Select(dlg, {3, 5, 6});
    dlg->OnDeleteSupport();
    EXPECT_TRUE(yes.Said("本操作将删除所选支座，您确定吗？"));
    ASSERT_EQ(Lib().GetSupportNum(), 3u);
    EXPECT_EQ((*std::next(Lib().GetBeginSupport(), 2))->GetDesc(), Spring(1, 11).GetDesc());
    EXPECT_EQ(dlg->Grid()->GetRowCount(), 4);
    EXPECT_EQ(Selected(dlg), std::vector<int32_t>{2});
}

TEST_F(SupportTool, UseTakesTheFirstSelectedRowAndEndsThePick)
{
    Lib().AddSupport(Spring(0, 50));
    Lib().AddSupport(Spring(1, 50));
    const int64_t id = (*std::next(Lib().GetBeginSupport(), 2))->GetID();
    CSupportDlg* dlg = Open();
    Select(dlg, {4, 3});
    Click(dlg, IDOK);
    EXPECT_EQ(Lib().GetCurSupport()->GetID(), id);
    ASSERT_FALSE(m_View.commands.empty());
    EXPECT_EQ(m_View.commands.back(), static_cast<uintptr_t>(IDOK));
}

TEST_F(SupportTool, AddRefusesBuiltInsReleasedAndDuplicates)
{
    CSupportDlg* dlg = Open();
    WhenShown([](QWidget* w) {
        Hold(w, {0, 0, 0, 0, 0, 0});
        Click(w, IDOK);
        Hold(w, {0, 0, 0, 1, 1, 1});
        Click(w, IDOK);
        Hold(w, {1, 1, 1, 1, 1, 1});
        Click(w, IDOK);
        // A spring twice: added, then refused.
        Hold(w, {2, 0, 0, 0, 0, 0});
        EXPECT_EQ(Edit(w, 0)->text(), QString("100"));
        Click(w, IDOK);
        Click(w, IDOK);
        EXPECT_TRUE(w->isVisible());
        Click(w, IDCANCEL);
    });
    Click(dlg, CSupportDlg::IDC_ADD);
    ASSERT_EQ(m_Said.Texts().size(), 5u) << m_Said.Joined().str();
    EXPECT_EQ(m_Said.Texts()[0], CString("添加的支座与固定支座相同，添加失败"));
    EXPECT_EQ(m_Said.Texts()[1], CString("添加的支座与铰支座相同，添加失败"));
    EXPECT_EQ(m_Said.Texts()[2], CString("添加的支座全部释放，添加失败"));
    const CString desc = Spring(0, 100).GetDesc();
    EXPECT_EQ(m_Said.Texts()[3], "新支座" + desc + "已成功添加入支座库！");
    EXPECT_EQ(m_Said.Texts()[4], CString("支座库中已存在完全一样的支座，添加失败！"));
    ASSERT_EQ(Lib().GetSupportNum(), 3u);
    EXPECT_EQ(dlg->Grid()->GetItemText(3, 1), desc);
    EXPECT_EQ(Selected(dlg), std::vector<int32_t>{3});
}

TEST_F(SupportTool, SpringEditFollowsItsRadio)
{
    CSupportDlg* dlg = Open();
    WhenShown([](QWidget* w) {
        QLineEdit* x = Edit(w, 0);
        EXPECT_FALSE(x->isEnabled());
        x->setText("55");
        Click(w, CDlgSupport::RadioId(0, 2));
        EXPECT_TRUE(x->isEnabled());
        EXPECT_EQ(x->text(), QString("100"));
        x->setText("250");
        Click(w, CDlgSupport::RadioId(0, 2));
        EXPECT_EQ(x->text(), QString("250"));
        Click(w, CDlgSupport::RadioId(0, 0));
        EXPECT_FALSE(x->isEnabled());
        EXPECT_EQ(x->text(), QString("250"));
        Click(w, IDCANCEL);
    });
    Click(dlg, CSupportDlg::IDC_ADD);
    EXPECT_EQ(m_Said.Joined(), CString());
}

// Only a whole positive number is a stiffness, not any leading number: 0,
// negatives and non-numbers are no spring.
TEST_F(SupportTool, UnreadableOrNonPositiveStiffnessIsRefused)
{
    CSupportDlg* dlg = Open();
    const auto before = Bytes(Lib());
    for (const char* text : {"", "abc", "0", "-5", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(text);
        CMessageCollector said;
        WhenShown([text](QWidget* w) {
            Click(w, CDlgSupport::RadioId(0, 2));
            Edit(w, 0)->setText(QString::fromUtf8(text));
            Click(w, IDOK);
            EXPECT_TRUE(w->isVisible());
            Click(w, IDCANCEL);
        });
        Click(dlg, CSupportDlg::IDC_ADD);
        EXPECT_EQ(said.Joined(), CString("输入弹簧刚度有误\n输入弹簧刚度有误"));
        EXPECT_EQ(Bytes(Lib()), before);
    }
    // A number followed by other text is no number ("35kN" is not 35): the
    // dialog stays; the number alone is taken.
    CMessageCollector said;
    WhenShown([](QWidget* w) {
        Click(w, CDlgSupport::RadioId(1, 2));
        Edit(w, 1)->setText("35kN");
        Click(w, IDOK);
        EXPECT_TRUE(w->isVisible());
        Edit(w, 1)->setText("35");
        Click(w, IDOK);
        Click(w, IDCANCEL);
    });
    Click(dlg, CSupportDlg::IDC_ADD);
    EXPECT_TRUE(said.Said("输入弹簧刚度有误")) << said.Joined();
    ASSERT_EQ(Lib().GetSupportNum(), 3u);
    int kind = 0;
    CReal k;
    (*std::next(Lib().GetBeginSupport(), 2))->GetSpringParam(1, kind, k);
    EXPECT_EQ(kind, CSupport::KIND_SPRING);
    EXPECT_DOUBLE_EQ(k.toD(), 35.0);
}

TEST_F(SupportTool, EditChecksOtherSupportsButNotItself)
{
    Lib().AddSupport(Spring(0, 50));
    Lib().AddSupport(Spring(1, 60));
    CSupportDlg* dlg = Open();
    const auto before = Listed(Lib());
    // Unchanged: accepted, since the support under edit is no duplicate.
    WhenShown([](QWidget* w) { Click(w, IDOK); });
    Select(dlg, {4});
    Click(dlg, CSupportDlg::IDC_EDIT);
    EXPECT_EQ(m_Said.Joined(), CString());
    EXPECT_EQ(Listed(Lib()), before);
    EXPECT_EQ(Selected(dlg), std::vector<int32_t>{4});

    // Made equal to row 3 or all released: refused, library unchanged.
    WhenShown([](QWidget* w) {
        Hold(w, {2, 0, 0, 0, 0, 0});
        Edit(w, 0)->setText("50");
        Click(w, IDOK);
        Hold(w, {1, 1, 1, 1, 1, 1});
        Click(w, IDOK);
        EXPECT_TRUE(w->isVisible());
        Click(w, IDCANCEL);
    });
    Click(dlg, CSupportDlg::IDC_EDIT);
    EXPECT_EQ(m_Said.Joined(), CString("修改后的支座与已经存在的支座相同，修改失败\n"
                                       "修改后的支座全部释放，修改失败，请直接删除支座"));
    EXPECT_EQ(Listed(Lib()), before);

    // A new stiffness: stored in the same support, row rebuilt.
    m_Said.Clear();
    const int64_t id = (*std::next(Lib().GetBeginSupport(), 3))->GetID();
    WhenShown([](QWidget* w) {
        Edit(w, 1)->setText("75");
        Click(w, IDOK);
    });
    Click(dlg, CSupportDlg::IDC_EDIT);
    EXPECT_EQ(m_Said.Joined(), CString());
    const CPtr<CSupport> edited = Lib().GetSupport(id);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->GetDesc(), Spring(1, 75).GetDesc());
    EXPECT_EQ(dlg->Grid()->GetItemText(4, 1), Spring(1, 75).GetDesc());
}

TEST_F(SupportTool, ResizingKeepsTheGridClearOfTheButtonsAndTheSelectedRows)
{
    Lib().AddSupport(Spring(0, 50));
    Lib().AddSupport(Spring(1, 50));
    CSupportDlg* dlg = Open();
    Select(dlg, {2, 4});
    const QSize before = dlg->Grid()->size();
    dlg->resize(900, 700);
    QApplication::processEvents();
    GridClearOfButtons(dlg);
    // The grid takes the room the dialog gains.
    EXPECT_GT(dlg->Grid()->width(), before.width());
    EXPECT_GT(dlg->Grid()->height(), before.height());
    dlg->resize(300, 200);
    EXPECT_EQ(Selected(dlg), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(dlg->Grid()->GetRowCount(), 5);
}
