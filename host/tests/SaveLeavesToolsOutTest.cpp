// A save whose "保存" list is accepted with open tools still on the left:
// the project is written without them, as chosen, and the engineer is told
// which tools the file does not hold; they stay work to be saved.
#include <QCoreApplication>
#include <QKeyEvent>

#include "../../common/tests/TestFiles.h"
#include "Commands.h"
#include "DlgSave.h"
#include "GridCtrl.h"
#include "HostTestSupport.h"
#include "QuarvDeskView.h"
#include "Tools.h"

using namespace ht;

namespace {

class SaveLeavesToolsOut : public HostApp {};

} // namespace

TEST_F(SaveLeavesToolsOut, SaysWhichOpenToolsTheFileDoesNotHold)
{
    Choose(206);
    Choose(206);
    ASSERT_EQ(app->ToolViews().size(), 2u);
    const fs::path path = Folder("left") / "left.qvt";

    // One moved across, one left: the one left is named, the other not.
    chooser->answers = {CString(path.string())};
    WhenModal<CDlgSave>([](CDlgSave& dlg) {
        dlg.GetLeftGrid()->SelectRow(1);
        dlg.OnAdd();
        dlg.accept();
    });
    messages->Clear();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_TRUE(fs::exists(path));
    // The list holds the library the purlins fetched besides.
    const int held = CTools::GetTools()->GetToolNum();
    EXPECT_EQ(messages->Joined(), "以下工具没有加入项目，未保存：\nDefault2");

    // Nothing moved: the one still out is named again.
    WhenModal<CDlgSave>([](CDlgSave& dlg) { dlg.accept(); });
    messages->Clear();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), held);
    EXPECT_EQ(messages->Joined(), "以下工具没有加入项目，未保存：\nDefault2");

    // Every tool taken: nothing to say.
    WhenModal<CDlgSave>([](CDlgSave& dlg) {
        dlg.OnAddAll();
        dlg.accept();
    });
    messages->Clear();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_EQ(CTools::GetTools()->GetToolNum(), held + 1);
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
}

TEST_F(SaveLeavesToolsOut, ToolsLeftOutAreStillAskedAboutOnClosing)
{
    Choose(206);
    const fs::path path = Folder("none") / "none.qvt";
    chooser->answers = {CString(path.string())};
    WhenModal<CDlgSave>([](CDlgSave& dlg) { dlg.accept(); });
    messages->Clear();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_TRUE(app->CollectNewTools().size() == 1u);
    EXPECT_EQ(messages->Joined(), "以下工具没有加入项目，未保存：\nDefault1");
    {
        CMessageCollector cancel({IDCANCEL});
        Command(cmd::FileNew);
        EXPECT_EQ(cancel.Joined(), CString("是否需要保存对\"") + CString(path.string()) + "\"的更改？");
    }
    Settle();
    EXPECT_EQ(app->ToolViews().size(), 1u);
}

// Enter on the list as it opens is its OK, and the list opens with every
// new tool on the left: the file is written without the tool and the
// engineer is told so, as with OK pressed.
TEST_F(SaveLeavesToolsOut, EnterAsTheListOpensLeavesTheNewToolOut)
{
    Choose(206);
    const fs::path path = Folder("enter") / "enter.qvt";
    chooser->answers = {CString(path.string())};
    WhenModal<CDlgSave>([](CDlgSave& dlg) {
        EXPECT_EQ(dlg.GetRightGrid()->GetRowCount(), 1) << "nothing chosen as it opens";
        QWidget* focus = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        if (dlg.isVisible())
            dlg.reject();
    });
    messages->Clear();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(app->CollectNewTools().size(), 1u);
    EXPECT_EQ(messages->Joined(), "以下工具没有加入项目，未保存：\nDefault1");
}
