// The stud editor: spacing lists, the proposed heights and the refusals of
// studs and libraries without capacity.
#include <QComboBox>

#include "GridCtrl.h"
#include "LibToolsTestSupport.h"
#include "StudEditor.h"

using namespace lttest;

namespace {

constexpr int32_t kStuds = 52;

class StudEditor : public LibToolTest {
protected:
    CPinNailLib& Studs() { return Library<CPinNailLib>(kStuds); }
    CPinNails& Cur() { return *Studs().GetCurPinNails(); }
};

} // namespace

TEST_F(StudEditor, SpacingListAddsOneStudPerValue)
{
    CLibEditor* page = Open(kStuds);
    const unsigned before = Cur().GetPinNailNum();
    CMessageCollector yes({IDYES});
    WhenShown([](QWidget* w) {
        Choose(w, CDlgPinNail::IDC_D, 2); // 16 mm
        EXPECT_EQ(Text(w, CDlgPinNail::IDC_H), "80");
        Choose(w, CDlgPinNail::IDC_D, 4); // 22 mm
        EXPECT_EQ(Text(w, CDlgPinNail::IDC_H), "100");
        Choose(w, CDlgPinNail::IDC_D, 3); // 19 mm
        Type(w, CDlgPinNail::IDC_H, "100");
        Type(w, CDlgPinNail::IDC_S, "1000,1100-1200@50");
        Click(w, IDOK);
    });
    Menu(page, CPinNailDlg::IDC_STUD_MENU, CPinNailDlg::ID_ADD);
    EXPECT_TRUE(yes.Said("P19*100@1000mm,1100mm,1150mm,1200mm的栓钉将加入栓钉库，你确认吗？")) << yes.Joined();
    ASSERT_EQ(Cur().GetPinNailNum(), before + 4);
    CGridCtrl* grid = GridOf(page, CPinNailDlg::IDC_STUDS);
    EXPECT_EQ(Cell(grid, grid->GetRowCount() - 1, 1), "M19*100@1200");
    EXPECT_GT(FindRow(grid, 1, "M19*100@1000"), 0);
}

TEST_F(StudEditor, RefusedStudsLeaveTheLibraryAsItWas)
{
    CLibEditor* page = Open(kStuds);
    const auto before = Bytes(Studs());
    const struct {
        const char* h;
        const char* s;
        const char* said;
    } cases[] = {
        {"100", "400-200@50", "输入的栓钉间距不对，请修改！"}, {"100", "0", "输入的栓钉间距不对，请修改！"},
        {"100", "100-200@0", "输入的栓钉间距不对，请修改！"},  {"100", "1-2000@1", "输入的栓钉间距不对，请修改！"},
        {"abc", "100", "高度H：输入数据不合法，请检查数据！"}, {"0", "100", "输入数据不合法，请检查数据！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        CMessageCollector said;
        WhenShown([&c](QWidget* w) {
            Type(w, CDlgPinNail::IDC_H, c.h);
            Type(w, CDlgPinNail::IDC_S, c.s);
            Click(w, IDOK);
            EXPECT_TRUE(w->isVisible());
            Click(w, IDCANCEL);
        });
        Menu(page, CPinNailDlg::IDC_STUD_MENU, CPinNailDlg::ID_ADD);
        EXPECT_EQ(said.Joined(), CString(c.said));
        EXPECT_EQ(Bytes(Studs()), before);
    }
}

TEST_F(StudEditor, LibraryOfZeroStrengthIsRefused)
{
    CLibEditor* page = Open(kStuds);
    const auto before = Bytes(Studs());
    for (const char* f : {"0", "x"}) {
        CMessageCollector said;
        WhenShown([f](QWidget* w) {
            Choose(w, CDlgPinNailLib::IDC_STANDARD, 1);
            Type(w, CDlgPinNailLib::IDC_F, f);
            Click(w, CDlgPinNailLib::IDC_OK);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), Ctl(w, CDlgPinNailLib::IDC_F));
            Click(w, IDCANCEL);
        });
        Menu(page, CPinNailDlg::IDC_LIB_MENU, CPinNailDlg::ID_ADD_LIB);
        // No number at all names its field.
        EXPECT_EQ(said.Joined(),
                  CString(*f == 'x' ? "设计强度f：输入数据不合法，请检查数据！" : "输入数据不合法，请检查数据！"));
        EXPECT_EQ(Bytes(Studs()), before);
    }
}

TEST_F(StudEditor, UseInModeThreePicksTheHighlightedStud)
{
    CLibEditor* page = Open(kStuds, 3);
    page->SelectRow(1, 2);
    const int64_t id = page->FirstSelectedId(1);
    Click(page, 19102);
    ASSERT_TRUE(Cur().GetCurPinNail());
    EXPECT_EQ(Cur().GetCurPinNail()->GetID(), id);
}

// Every selected stud shows in the information pane under its heading, which
// gives the stud's identifier; a stud not selected does not.
TEST_F(StudEditor, InformationPaneShowsEverySelectedStud)
{
    CLibEditor* page = Open(kStuds);
    CGridCtrl* studs = GridOf(page, CPinNailDlg::IDC_STUDS);
    ASSERT_GE(studs->GetRowCount(), 4);
    SelectRows(studs, {1, 3});
    page->ShowInfo(1);
    const std::string text = page->Pane(1)->toPlainText().toStdString();
    std::vector<size_t> at;
    for (int32_t row : {1, 3}) {
        const std::string heading = "栓钉库第" + std::to_string(page->RowId(1, row)) + "个栓钉具体信息:";
        at.push_back(text.find(heading));
        ASSERT_NE(at.back(), std::string::npos) << heading << "\n" << text;
        EXPECT_NE(text.find(Cell(studs, row, 1), at.back()), std::string::npos) << text;
    }
    EXPECT_LT(at[0], at[1]);
    EXPECT_EQ(text.find("栓钉库第" + std::to_string(page->RowId(1, 2)) + "个"), std::string::npos) << text;
}
