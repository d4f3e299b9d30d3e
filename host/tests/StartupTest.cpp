// The started host: its title, its task pane's pages with and without the
// task-pane plug-in, the Tools menu's family commands, the start page's hot
// spots, the options it starts with and the order it shuts down in.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenu>

#include "Commands.h"
#include "FileChooser.h"
#include "HostTestSupport.h"
#include "MainFrame.h"
#include "QuarvDeskView.h"
#include "StartView.h"
#include "TaskPane.h"

using namespace ht;

TEST(FrameTitle, NamesTheProjectByItsFileNameWithoutTheExtension)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"", "QuarvDesk - 未命名"},           {"/home/u/a.b/proj.qvt", "QuarvDesk - proj"},
        {"/home/u/proj", "QuarvDesk - proj"}, {"/home/u/proj.v2.qvt", "QuarvDesk - proj.v2"},
        {"proj.qvt", "QuarvDesk - proj"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQuarvDeskApp::FrameTitleOf(c.path), c.title) << c.path;
}

using Startup = HostApp;

TEST_F(Startup, ShowsTheStartPageUnnamedWithTheTrayOptionsOffWhenNoneAreStored)
{
    EXPECT_EQ(FrameTitle(), "QuarvDesk - 未命名");
    ASSERT_EQ(app->StartPages().size(), 1u);
    EXPECT_TRUE(app->ToolViews().empty());
    EXPECT_EQ(app->GetViewTitle(app->StartPages().front()), "QUARVDesk项目");
    // The constructor's "on" is replaced by the absent values.
    EXPECT_FALSE(app->MinToTray());
    EXPECT_FALSE(app->CloseToTray());
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
}

// Qt's own buttons and dialogs speak Chinese as the rest of the program, and
// the file dialogs start in the user's home while the project has no file.
TEST_F(Startup, QtsOwnButtonsAreChineseAndFileDialogsStartAtHome)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("取消"));
    EXPECT_TRUE(QCoreApplication::translate("QPlatformTheme", "&Yes").startsWith(QString::fromUtf8("是")));
    EXPECT_EQ(ToQString(FileDialogStartFolder()), QDir::homePath());
}

TEST_F(Startup, PagesAreStartResultsTheFamiliesAndTheSiblings)
{
    CTaskPane* pane = Pane();
    EXPECT_EQ(pane->GetCaption(), "操作面板");
    const char* captions[] = {"开始工作",           "结果",
                              "工具－截面属性查询", "工具－钢构件设计",
                              "工具－组合构件设计", "工具－钢节点设计",
                              "工具－资料库查询",   "QUARV系列软件"};
    ASSERT_EQ(pane->GetPageCount(), 8);
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(pane->GetPageCaption(i), captions[i]) << i;
    EXPECT_EQ(pane->FindPageByCaption("钢节点设计"), 5);
    EXPECT_EQ(pane->FindPageByCaption("资料库查询"), 6);
    EXPECT_EQ(pane->FindPageByCaption("地基基础设计"), -1);

    // The start page's groups and their links.
    const int32_t recent = pane->GetRecentGroup();
    EXPECT_EQ(pane->GetGroupCaption(recent), "打开工程");
    ASSERT_EQ(pane->GetTaskCount(recent), 1);
    EXPECT_EQ(pane->GetTaskText(recent, 0), "更多工程...");
    EXPECT_EQ(pane->GetTaskCommand(recent, 0), cmd::FileOpen);
    EXPECT_EQ(pane->GetGroupCaption(recent + 1), "新建工程");
    EXPECT_EQ(pane->GetTaskCommand(recent + 1, 0), cmd::FileNew);
    EXPECT_EQ(pane->GetGroupCaption(recent + 2), "关于我们");
    EXPECT_EQ(pane->GetTaskCount(recent + 2), 6);
    EXPECT_EQ(pane->GetTaskCommand(recent + 2, 5), cmd::About);

    // The sibling page: seven programs in four groups.
    int32_t siblings = 0;
    for (int32_t g = 0; g < pane->GetGroupCount(); ++g)
        if (pane->GetGroupPage(g) == 7)
            siblings += pane->GetTaskCount(g);
    EXPECT_EQ(siblings, 7);
}

TEST_F(Startup, ToolsMenuShowsTheFamilysPageOrSaysItIsNotInstalled)
{
    CMainFrame* frame = app->GetMainFrame();
    frame->GetTaskDock()->hide();
    const struct {
        uint32_t id;
        int32_t page; // -1: not installed
    } cases[] = {{cmd::ToolsSections, 2}, {cmd::ToolsMembers, 3},    {cmd::ToolsComposite, 4},
                 {cmd::ToolsJoints, 5},   {cmd::ToolsLibraries, 6},  {cmd::ToolsResults, 1},
                 {cmd::ToolsStart, 0},    {cmd::ToolsFoundation, -1}};
    for (const auto& c : cases) {
        messages->Clear();
        Pane()->SetActivePage(7);
        EXPECT_TRUE(Command(c.id));
        if (c.page < 0) {
            EXPECT_EQ(messages->Joined(), "该种类型的工具没有安装，无法使用！");
            EXPECT_EQ(Pane()->GetActivePage(), 7);
            continue;
        }
        EXPECT_TRUE(messages->Texts().empty());
        EXPECT_EQ(Pane()->GetActivePage(), c.page) << c.id;
        EXPECT_TRUE(frame->GetTaskDock()->isVisibleTo(frame));
        frame->UpdateToolsChecks();
        EXPECT_TRUE(frame->GetAction(c.id)->isChecked()) << c.id;
    }
    // The View command hides and shows the pane in turn.
    EXPECT_TRUE(Command(cmd::ViewTaskPane));
    EXPECT_FALSE(frame->GetTaskDock()->isVisibleTo(frame));
    EXPECT_TRUE(Command(cmd::ViewTaskPane));
    EXPECT_TRUE(frame->GetTaskDock()->isVisibleTo(frame));
}

TEST_F(Startup, StartPageHotSpotsRunTheirCommands)
{
    CStartView* page = app->StartPages().front();
    page->resize(900, 700);
    const QPoint origin = page->ImageOrigin();
    // Inside "资料库查询", on an edge of "截面属性查询", and nowhere.
    EXPECT_EQ(page->HotSpotAt(origin + QPoint(500, 400)), cmd::ToolsLibraries);
    EXPECT_EQ(page->HotSpotAt(origin + QPoint(329, 91)), cmd::ToolsSections);
    EXPECT_EQ(page->HotSpotAt(origin + QPoint(532, 127)), 0u);
    EXPECT_EQ(page->HotSpotAt(origin + QPoint(300, 500)), 0u);

    // A click runs the command once the click is over.
    const QPoint libraries = origin + QPoint(500, 400);
    ClickAt(page, libraries);
    Settle();
    EXPECT_EQ(Pane()->GetActivePage(), 6);
    const QPoint nowhere = origin + QPoint(300, 500);
    ClickAt(page, nowhere);
    Settle();
    EXPECT_EQ(Pane()->GetActivePage(), 6);
    EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(Startup, ToolsMenuIsThereOnlyWhileNoViewIsOpen)
{
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_TRUE(frame->GetToolsMenu());
    EXPECT_FALSE(frame->GetToolsMenu()->menuAction()->isVisible());
    Command(cmd::WindowCloseAll);
    Settle();
    EXPECT_TRUE(frame->GetToolsMenu()->menuAction()->isVisible());
    // The start page is a view: while it is the active one the menu is gone,
    // and closing it (the active window alone, or every window) brings it
    // back.
    for (uint32_t close : {cmd::WindowClose, cmd::WindowCloseAll}) {
        SCOPED_TRACE(close);
        Command(cmd::WindowStartPage);
        Settle();
        ASSERT_EQ(app->StartPages().size(), 1u);
        ASSERT_EQ(app->ActiveView(), app->StartPages().front());
        EXPECT_FALSE(frame->GetToolsMenu()->menuAction()->isVisible());
        Command(close);
        Settle();
        EXPECT_TRUE(app->StartPages().empty());
        EXPECT_TRUE(frame->GetToolsMenu()->menuAction()->isVisible());
    }
}

TEST_F(Startup, HelpWithoutTheHelpFileSaysSo)
{
    EXPECT_TRUE(Command(cmd::Help));
    EXPECT_EQ(messages->Joined(), "请安装帮助文件！");
}

class WithoutTaskPanes : public HostApp {
protected:
    void SetUp() override
    {
        withTaskPanes = false;
        HostApp::SetUp();
    }
};

TEST_F(WithoutTaskPanes, TheSiblingPageIsPageTwoAndNoFamilyIsInstalled)
{
    ASSERT_EQ(Pane()->GetPageCount(), 3);
    EXPECT_EQ(Pane()->GetPageCaption(2), "QUARV系列软件");
    EXPECT_EQ(app->GetPaneList()->GetCount(), 0);
    for (uint32_t id : {cmd::ToolsSections, cmd::ToolsMembers, cmd::ToolsJoints, cmd::ToolsLibraries}) {
        messages->Clear();
        Command(id);
        EXPECT_EQ(messages->Joined(), "该种类型的工具没有安装，无法使用！") << id;
    }
    // The results tree lists only its root.
    EXPECT_EQ(ResultsTree(), "已有的设计结果\n");
}
