// Tools opened in views, window commands, and projects: saved (read back
// with olefile), reopened, closed, and what stays when a save or an open
// fails or the engineer cancels.
#include <sys/stat.h>

#include <QMdiArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QToolButton>

#include <map>
#include <fstream>
#include <iterator>
#include <functional>
#include <set>
#include <sstream>

#include "../../common/tests/TestFiles.h"
#include "Commands.h"
#include "CraneBeamDesign.h"
#include "DlgSave.h"
#include "GridCtrl.h"
#include "HostTestSupport.h"
#include "MainFrame.h"
#include "PropertySheet.h"
#include "QuarvDeskView.h"
#include "ReplaceFile.h"
#include "StartView.h"
#include "Struct.h"
#include "TaskPane.h"
#include "Tools.h"

using namespace ht;

namespace {

const char* const kWriteError = "文件写入有误，无法完成操作！";
const char* const kUnnamedQuestion = "是否需要保存对\"未命名\"的更改？";

// What olefile lists of a compound file: storages and streams by path.
struct SOleListing {
    std::set<std::string> storages;
    std::set<std::string> streams;
};

SOleListing ListWithOlefile(const fs::path& file)
{
    SOleListing listing;
    std::istringstream in(qdtest::RunTestScript("../../common/tests/ole_dump.py", "'" + file.string() + "'"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, path;
        words >> kind >> path;
        (kind == "D" ? listing.storages : listing.streams).insert(path);
    }
    return listing;
}

// The save dialog, when it comes, takes every candidate.
void TakeAllWhenAsked()
{
    WhenModal<CDlgSave>([](CDlgSave& dlg) {
        dlg.OnAddAll();
        dlg.accept();
    });
}

class Project : public HostApp {
protected:
    std::vector<CString> ViewTitles() const
    {
        std::vector<CString> titles;
        for (CQuarvDeskView* v : app->ToolViews())
            titles.push_back(app->GetViewTitle(v));
        return titles;
    }
    int ToolCount() const { return CTools::GetTools() ? CTools::GetTools()->GetToolNum() : -1; }

    // Two purlin tools and the materials library, saved (all of them) as
    // dir/name with the document's save command.
    fs::path SaveThreeTools(const char* folder, const char* name)
    {
        Choose(206);
        Choose(206);
        Choose(45);
        const fs::path path = Folder(folder) / name;
        chooser->answers = {CString(path.string())};
        TakeAllWhenAsked();
        EXPECT_TRUE(Command(cmd::FileSave));
        Settle();
        return path;
    }
};

} // namespace

TEST_F(Project, ALibraryToolHasOneViewAndDesignToolsNumberedViews)
{
    Choose(45);
    Choose(45);
    ASSERT_EQ(app->ToolViews().size(), 1u);
    // Opening a tool closes the start page.
    EXPECT_TRUE(app->StartPages().empty());
    CQuarvDeskView* library = app->ToolViews().front();
    // The library belongs to the project: it shows its own description.
    EXPECT_EQ(app->GetViewTitle(library), "Default");

    Choose(206);
    Choose(206);
    EXPECT_EQ(ViewTitles(), (std::vector<CString>{"Default", "Default1", "Default2"}));
    Choose(45);
    EXPECT_EQ(app->ActiveView(), library);
    EXPECT_EQ(app->ToolViews().size(), 3u);

    // Closing the first purlin leaves the second's number; a new one takes
    // the number after the views still open.
    app->CloseView(app->ToolViews()[1]);
    Settle();
    Choose(206);
    EXPECT_EQ(ViewTitles(), (std::vector<CString>{"Default", "Default2", "Default2"}));

    // A type whose plug-in is not there.
    Choose(257);
    EXPECT_EQ(messages->Joined(), "对应的项目没有安装！");
    EXPECT_EQ(app->ToolViews().size(), 3u);
}

TEST_F(Project, NextAndPreviousWindowCycleOppositeWays)
{
    Choose(206);
    Choose(206);
    Choose(206);
    const std::vector<CQuarvDeskView*> views = app->ToolViews();
    ASSERT_EQ(views.size(), 3u);
    ASSERT_EQ(app->ActiveView(), views[2]);
    std::vector<QWidget*> next, previous;
    for (int i = 0; i < 3; ++i) {
        Command(cmd::WindowNext);
        next.push_back(app->ActiveView());
    }
    for (int i = 0; i < 3; ++i) {
        Command(cmd::WindowPrev);
        previous.push_back(app->ActiveView());
    }
    EXPECT_EQ(next, (std::vector<QWidget*>{views[0], views[1], views[2]}));
    EXPECT_EQ(previous, (std::vector<QWidget*>{views[1], views[0], views[2]}));

    // Close window closes the active one; close all closes the rest.
    Command(cmd::WindowClose);
    Settle();
    EXPECT_EQ(app->ToolViews().size(), 2u);
    Command(cmd::WindowCloseAll);
    Settle();
    EXPECT_TRUE(app->ToolViews().empty());
}

TEST_F(Project, ViewTakesTheTitleARenamedToolSendsAndSwallowsTab)
{
    Choose(206);
    CQuarvDeskView* view = app->ToolViews().front();
    const CString designation = "GL-1 C160x60x20x2.5";
    view->SendMessage(WM_REFRESHDESC, reinterpret_cast<uintptr_t>(&designation), 0);
    EXPECT_EQ(app->GetViewTitle(view), designation);

    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(view, &tab));
    EXPECT_TRUE(tab.isAccepted());
}

TEST_F(Project, SavedProjectHoldsOneStreamPerToolAndReopensAsItWas)
{
    const fs::path path = SaveThreeTools("p", "proj.qvt");
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
    // Only the start page's name was proposed: the project had none.
    EXPECT_EQ(chooser->proposals, (std::vector<CString>{"QUARVDesk项目.qvt"}));
    EXPECT_EQ(FrameTitle(), "QuarvDesk - proj");
    EXPECT_EQ(app->GetProjectPath(), path.string());
    EXPECT_EQ(app->RecentFiles(), QStringList{QString::fromStdString(path.string())});
    EXPECT_EQ(Pane()->GetTaskText(Pane()->GetRecentGroup(), 0), "proj.qvt");

    // The tools joined the project under their views' titles.
    const std::string tree = "已有的设计结果\n"
                             "  钢构件设计\n"
                             "    Default\n"
                             "      Default1\n"
                             "      Default2\n"
                             "  组合构件设计\n"
                             "  钢节点设计\n";
    EXPECT_EQ(ResultsTree(), tree);

    // Read with olefile: the list and one stream per tool (the two purlins,
    // the materials and the section library every project keeps).
    const SOleListing ole = ListWithOlefile(path);
    EXPECT_EQ(ole.storages, (std::set<std::string>{"Tools", "Tools/Tools.Full"}));
    ASSERT_EQ(ToolCount(), 4);
    EXPECT_EQ(ole.streams.size(), 5u);
    EXPECT_EQ(ole.streams.count("Tools/Tools.Basic"), 1u);
    for (int i = 0; i < ToolCount(); ++i) {
        const std::string name = CTools::GetTools()->Get(i).GetUniqueString().str();
        EXPECT_EQ(ole.streams.count("Tools/Tools.Full/" + name), 1u) << name;
    }

    // Saving again asks nothing.
    chooser->asked = 0;
    Command(cmd::FileSave);
    EXPECT_EQ(chooser->asked, 0);
    EXPECT_TRUE(messages->Texts().empty());

    // Closed right after the save: the project holds tools, so the
    // engineer is asked all the same.
    {
        CMessageCollector no({IDNO});
        Command(cmd::FileClose);
        EXPECT_EQ(no.Joined(), "是否需要保存对\"" + CString(path.string()) + "\"的更改？");
    }
    Settle();
    EXPECT_EQ(FrameTitle(), "QuarvDesk - 未命名");
    EXPECT_EQ(ToolCount(), 0);
    EXPECT_TRUE(app->ToolViews().empty());
    EXPECT_EQ(Pane()->GetActivePage(), 0);
    EXPECT_EQ(ResultsTree(), "已有的设计结果\n  钢构件设计\n  组合构件设计\n  钢节点设计\n");

    Command(cmd::RecentFirst);
    Settle();
    EXPECT_EQ(FrameTitle(), "QuarvDesk - proj");
    EXPECT_EQ(ResultsTree(), tree);
    EXPECT_EQ(Pane()->GetActivePage(), 1);
    EXPECT_EQ(app->StartPages().size(), 1u);

    // The open project again.
    messages->Clear();
    app->OpenDocumentFile(CString(path.string()));
    EXPECT_EQ(messages->Joined(), "项目已经打开！");

    // Opened and only looked at, with a tool's view open or not, closing
    // asks: cancelled, nothing closes.
    const int held = ToolCount();
    for (bool view : {true, false}) {
        SCOPED_TRACE(view);
        if (view) {
            CTool first = CTools::GetTools()->Get(0);
            app->ShowToolInView(first);
            Settle();
        }
        CMessageCollector cancel({IDCANCEL});
        EXPECT_FALSE(app->CloseProject());
        EXPECT_EQ(cancel.Joined(), "是否需要保存对\"" + CString(path.string()) + "\"的更改？");
        EXPECT_EQ(app->GetProjectPath(), CString(path.string()));
        EXPECT_EQ(ToolCount(), held);
        if (view) {
            EXPECT_EQ(app->ToolViews().size(), 1u);
            Command(cmd::WindowCloseAll);
            Settle();
        }
    }
}

TEST_F(Project, FailedSaveShowsWhyKeepsTheProjectAndTheOldFile)
{
    const fs::path path = SaveThreeTools("ro", "p.qvt");
    ASSERT_TRUE(fs::exists(path));
    const std::string before = qdtest::ReadAll(path.string());
    Choose(206);

    // The folder cannot take the new file: read-only, and (for a test run
    // as root, whom permissions do not stop) the name of the file written
    // beside the project is taken by a folder that cannot be removed.
    const fs::path folder = path.parent_path();
    fs::create_directories(folder / (".p.qvt." + TempFileMark() + ".save") / "keep");
    fs::create_directories(folder / (".other.qvt." + TempFileMark() + ".save") / "keep");
    chmod(folder.c_str(), 0555);

    TakeAllWhenAsked();
    Command(cmd::FileSave);
    Settle();
    EXPECT_TRUE(messages->Said(kWriteError)) << messages->Joined().c_str();
    EXPECT_EQ(app->GetProjectPath(), path.string());
    EXPECT_EQ(FrameTitle(), "QuarvDesk - p");
    EXPECT_EQ(qdtest::ReadAll(path.string()), before);

    // Yes to the close question with a save that fails: nothing closes.
    const size_t views = app->ToolViews().size();
    const int tools = ToolCount();
    {
        CMessageCollector yes({IDYES});
        Command(cmd::FileClose);
        EXPECT_TRUE(yes.Said("是否需要保存对"));
        EXPECT_TRUE(yes.Said(kWriteError));
    }
    Settle();
    EXPECT_EQ(app->ToolViews().size(), views);
    EXPECT_EQ(ToolCount(), tools);
    EXPECT_EQ(app->GetProjectPath(), path.string());

    // Save as (no view active) into the same folder: the old path stays.
    Command(cmd::WindowCloseAll);
    Settle();
    chooser->answers = {CString((folder / "other.qvt").string())};
    messages->Clear();
    Command(cmd::FileSaveAs);
    EXPECT_TRUE(messages->Said(kWriteError));
    EXPECT_EQ(app->GetProjectPath(), path.string());
    EXPECT_EQ(FrameTitle(), "QuarvDesk - p");
    EXPECT_FALSE(fs::exists(folder / "other.qvt"));
    EXPECT_EQ(app->RecentFiles().size(), 1);
    EXPECT_EQ(qdtest::ReadAll(path.string()), before);

    chmod(folder.c_str(), 0755);
}

// A file marked read-only in a folder that takes new files: writing beside
// it and renaming over it would replace it. The engineer is told and saves
// under a new name, or not at all; with a view in front or none.
TEST_F(Project, AReadOnlyProjectFileIsSavedUnderANewName)
{
    const fs::path path = SaveThreeTools("readonly", "p.qvt");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = qdtest::ReadAll(path.string());
    const CString told = "项目文件\"" + CString(path.string()) + "\"是只读文件，不能覆盖。是否另存为其它文件？";
    for (bool view : {true, false}) {
        SCOPED_TRACE(view);
        if (!view) {
            Command(cmd::WindowCloseAll);
            Settle();
        }
        {
            CMessageCollector no({IDNO});
            chooser->asked = 0;
            Command(cmd::FileSave);
            EXPECT_EQ(no.Joined(), told);
            EXPECT_EQ(chooser->asked, 0);
            EXPECT_EQ(qdtest::ReadAll(path.string()), before);
        }
        const fs::path other = path.parent_path() / (view ? "q.qvt" : "r.qvt");
        chooser->answers = {CString(other.string())};
        chooser->proposals.clear();
        CMessageCollector yes({IDYES});
        Command(cmd::FileSave);
        EXPECT_EQ(yes.Joined(), told);
        EXPECT_EQ(chooser->proposals, (std::vector<CString>{CString(path.string())}));
        EXPECT_TRUE(fs::exists(other));
        EXPECT_EQ(qdtest::ReadAll(path.string()), before);
        EXPECT_EQ(FrameTitle(), view ? "QuarvDesk - q" : "QuarvDesk - r");
        EXPECT_EQ(app->RecentFiles().front().toStdString(), other.string());
        // Back to the read-only file for the next round.
        {
            CMessageCollector no({IDNO});
            Command(cmd::FileClose);
        }
        Settle();
        ASSERT_TRUE(app->OpenDocumentFile(CString(path.string())));
        Settle();
        if (view) {
            CTool first = CTools::GetTools()->Get(0);
            app->ShowToolInView(first);
            Settle();
        }
    }
}

TEST_F(Project, FirstSaveThatFailsLeavesTheProjectUnnamed)
{
    Choose(206);
    Command(cmd::WindowCloseAll);
    Settle();
    const fs::path folder = Folder("blocked");
    fs::create_directories(folder / (".first.qvt." + TempFileMark() + ".save") / "keep");
    chooser->answers = {CString((folder / "first.qvt").string())};
    Command(cmd::FileSave);
    Settle();
    EXPECT_EQ(chooser->proposals, (std::vector<CString>{"未命名"}));
    EXPECT_TRUE(messages->Said(kWriteError));
    EXPECT_TRUE(app->GetProjectPath().IsEmpty());
    EXPECT_EQ(FrameTitle(), "QuarvDesk - 未命名");
    EXPECT_TRUE(app->RecentFiles().isEmpty());
}

// A file that is gone or is no project is looked at before anything
// closes: the open project, its unsaved tool and its windows stay, nothing
// is asked, the engineer is told which, and a file that is gone leaves the
// recent files and the start page's list.
TEST_F(Project, AFileGoneOrNoProjectLeavesTheOpenProjectAsItIs)
{
    const fs::path path = SaveThreeTools("p", "proj.qvt");
    const fs::path gone = Folder("gone") / "gone.qvt";
    fs::copy_file(path, gone);
    {
        // Each open closes a project that holds tools: asked, and not saved.
        CMessageCollector no({IDNO, IDNO});
        ASSERT_TRUE(app->OpenDocumentFile(CString(gone.string())));
        ASSERT_TRUE(app->OpenDocumentFile(CString(path.string())));
    }
    Settle();
    ASSERT_EQ(app->RecentFiles().size(), 2);
    fs::remove(gone);
    Choose(206);
    Settle();
    const size_t views = app->ToolViews().size();
    const size_t unsaved = app->CollectNewTools().size();
    ASSERT_GE(unsaved, 1u);

    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const struct {
        const char* what;
        std::string content; // written into the file opened; none for gone
        std::string why;
    } cases[] = {
        {"gone", "", ""},
        {"no compound file", "not a compound file at all", "\n原因：文件头已损坏：不是复合文件的标识"},
        {"empty", "", "\n原因：文件头已损坏：文件长度为0"},
        {"truncated", bytes.substr(0, 1024), "\n原因：扇区分配表已损坏：文件头所列的分配表扇区超出文件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool isGone = std::string(c.what) == "gone";
        const fs::path file = isGone ? gone : Folder(c.what) / "bad.qvt";
        CMessageCollector said({IDNO});
        if (isGone) {
            Command(cmd::RecentFirst + 1);
        } else {
            std::ofstream(file, std::ios::binary) << c.content;
            chooser->answers = {CString(file.string())};
            Command(cmd::FileOpen);
        }
        Settle();
        // A file that is there but no project says what its read found.
        EXPECT_EQ(said.Joined(),
                  "文件\"" + CString(file.string()) + (isGone ? "\"不存在！" : "\"不是项目文件！" + c.why));
        EXPECT_EQ(app->GetProjectPath(), path.string());
        EXPECT_EQ(FrameTitle(), "QuarvDesk - proj");
        EXPECT_EQ(app->ToolViews().size(), views);
        EXPECT_EQ(app->CollectNewTools().size(), unsaved);
        EXPECT_EQ(app->RecentFiles(), QStringList{QString::fromStdString(path.string())});
        // The start page lists the project, then its link to more.
        EXPECT_EQ(Pane()->GetTaskCount(Pane()->GetRecentGroup()), 2);
        EXPECT_EQ(Pane()->GetTaskText(Pane()->GetRecentGroup(), 0), "proj.qvt");
    }
    // A path that is no file at all says what it is, and a pipe is never
    // waited on.
    const fs::path folder = Folder("folder.qvt");
    const fs::path pipe = Folder("pipe") / "pipe.qvt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path file;
        std::string why;
    } others[] = {
        {folder, folder.string() + " 是文件夹，不是文件"},
        {pipe, pipe.string() + " 不是普通文件（而是管道、设备或套接字），不能作为项目文件打开"},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.file.string());
        CMessageCollector said({IDNO});
        chooser->answers = {CString(c.file.string())};
        Command(cmd::FileOpen);
        Settle();
        EXPECT_EQ(said.Joined(), "文件\"" + CString(c.file.string()) + "\"无法打开。\n原因：" + c.why);
        EXPECT_EQ(app->GetProjectPath(), path.string());
        EXPECT_EQ(app->ToolViews().size(), views);
        EXPECT_EQ(app->CollectNewTools().size(), unsaved);
    }
}

TEST_F(Project, ExitWithAnUnsavedToolAsksAndCancelKeepsEverything)
{
    Choose(206);
    CMainFrame* frame = app->GetMainFrame();
    {
        CMessageCollector cancel({IDCANCEL});
        Command(cmd::AppExit);
        EXPECT_EQ(cancel.Joined(), kUnnamedQuestion);
    }
    Settle();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(app->ToolViews().size(), 1u);
    EXPECT_EQ(ToolCount(), 0);
    EXPECT_TRUE(app->IsExiting());

    // Closing to the tray is on, but after Exit every close asks again.
    app->SetTrayOptions(false, true);
    {
        CMessageCollector cancel({IDCANCEL});
        frame->close();
        EXPECT_EQ(cancel.Joined(), kUnnamedQuestion);
    }
    EXPECT_TRUE(frame->isVisible());
    {
        CMessageCollector no({IDNO});
        frame->close();
    }
    Settle();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(app->ToolViews().empty());
}

TEST_F(Project, WithoutATrayClosingStaysAFrameThatAsks)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a tray";
    app->SetTrayOptions(true, true);
    Choose(206);
    CMainFrame* frame = app->GetMainFrame();
    {
        CMessageCollector cancel({IDCANCEL});
        frame->close();
        EXPECT_EQ(cancel.Joined(), kUnnamedQuestion);
    }
    EXPECT_TRUE(frame->isVisible());
    frame->showMinimized();
    Settle();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->GetTray().IsShown());
}

TEST_F(Project, NewProjectAsksThenLeavesOneStartPage)
{
    Choose(45);
    {
        // A library tool makes a project worth asking about.
        CMessageCollector no({IDNO});
        Command(cmd::FileNew);
        EXPECT_EQ(no.Joined(), kUnnamedQuestion);
    }
    Settle();
    EXPECT_EQ(ToolCount(), 0);
    EXPECT_TRUE(app->ToolViews().empty());
    EXPECT_EQ(app->StartPages().size(), 1u);
    // Nothing open: nothing asked.
    Command(cmd::FileNew);
    Settle();
    EXPECT_TRUE(messages->Texts().empty());
    EXPECT_EQ(app->StartPages().size(), 1u);
}

namespace {

// The host over the program's own tool folder: the joint, section and
// library plug-ins as they ship, with their data.
class ShippedTools : public HostApp {
protected:
    void SetUp() override
    {
        shipped = true;
        HostApp::SetUp();
    }

    // The open joint's editor: its first page, and the page's force table.
    static CPropertyPage* FirstPage(CQuarvDeskView* view)
    {
        auto* sheet = view ? view->findChild<CPropertySheet*>() : nullptr;
        return sheet && sheet->GetPageCount() > 0 ? sheet->GetPage(0) : nullptr;
    }
    static CGridCtrl* ForceTable(CQuarvDeskView* view)
    {
        CPropertyPage* first = FirstPage(view);
        return first ? dynamic_cast<CGridCtrl*>(GetDlgItem(first, kForceGrid)) : nullptr;
    }
    CQuarvDeskView* ViewOfType(int32_t type) const
    {
        for (CQuarvDeskView* v : app->ToolViews())
            if (v->GetTool().GetType() == type)
                return v;
        return nullptr;
    }
    // The project's record of the type; empty when none.
    static CTool Saved(int32_t type)
    {
        CTools* tools = CTools::GetTools();
        for (int i = 0; tools && i < tools->GetToolNum(); ++i)
            if (tools->Get(i).GetType() == type)
                return tools->Get(i);
        return CTool();
    }

    static constexpr int32_t kEndPlateJoint = 67;
    static constexpr int32_t kSectionU = 11;
    static constexpr int32_t kForceGrid = 29106;
    static constexpr int32_t kCheck = 59025;
};

} // namespace

// The moment typed and checked on an end-plate joint is what a save keeps
// and the open editor shows, with a section tool's view open on top of it.
TEST_F(ShippedTools, AJointSavedBesideAnotherToolKeepsItsCheckedForces)
{
    Choose(kEndPlateJoint);
    CGridCtrl* forces = ForceTable(ViewOfType(kEndPlateJoint));
    ASSERT_NE(forces, nullptr);
    ASSERT_EQ(forces->GetItemText(3, 1), "100");
    forces->CommitEdit(3, 1, "200");
    {
        CMessageCollector yes({IDYES});
        FirstPage(ViewOfType(kEndPlateJoint))->SendMessage(WM_COMMAND, kCheck, 0);
        EXPECT_TRUE(yes.Said("重新验算"));
    }
    Choose(kSectionU);
    const fs::path path = Folder("joint") / "joint.qvt";
    chooser->answers = {CString(path.string())};
    TakeAllWhenAsked();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    ASSERT_TRUE(Saved(kEndPlateJoint).IsValid());
    EXPECT_EQ(ForceTable(ViewOfType(kEndPlateJoint))->GetItemText(3, 1), "200");

    // Reopened, the joint shows what was checked.
    {
        CMessageCollector no({IDNO});
        Command(cmd::FileClose);
    }
    Settle();
    ASSERT_TRUE(app->OpenDocumentFile(CString(path.string())));
    Settle();
    const CString desc = Saved(kEndPlateJoint).GetDesc();
    SelectResult(ResultItem(desc.c_str()));
    Command(cmd::OpenResult);
    Settle();
    CGridCtrl* reopened = ForceTable(ViewOfType(kEndPlateJoint));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetItemText(3, 1), "200");
}

// A joint opened from a saved project holds bolts of the library plug-in:
// closing the project destroys the joint before any plug-in is unloaded
// (under the address sanitizer a joint destroyed after its bolts' plug-in
// was unloaded ends the run).
TEST_F(ShippedTools, ClosingAProjectWithAnOpenJointDestroysItBeforeThePluginsGo)
{
    Choose(kEndPlateJoint);
    const fs::path path = Folder("close") / "joint.qvt";
    chooser->answers = {CString(path.string())};
    TakeAllWhenAsked();
    EXPECT_TRUE(Command(cmd::FileSave));
    Settle();
    for (uint32_t close : {cmd::FileNew, cmd::FileClose}) {
        SCOPED_TRACE(close);
        {
            CMessageCollector no({IDNO});
            Command(cmd::FileClose);
        }
        Settle();
        ASSERT_TRUE(app->OpenDocumentFile(CString(path.string())));
        Settle();
        SelectResult(ResultItem(Saved(kEndPlateJoint).GetDesc().c_str()));
        Command(cmd::OpenResult);
        Settle();
        ASSERT_NE(ViewOfType(kEndPlateJoint), nullptr);
        {
            CMessageCollector no({IDNO});
            Command(close);
        }
        Settle();
        EXPECT_TRUE(app->ToolViews().empty());
        EXPECT_EQ(CTools::GetTools()->GetToolNum(), 0);
    }
}

namespace {

// Keys typed into the widget with the focus, as the keyboard sends them.
void TypeIntoFocus(const char* text)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    for (const QChar c : QString::fromUtf8(text)) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(focus, &press);
    }
}

// The frame's action of the command, as its menu and its shortcut run it.
QAction* FrameAction(CMainFrame* frame, uint32_t id)
{
    const QString shortcut = id == cmd::FileSave ? QString("Ctrl+S") : QString();
    for (QAction* action : frame->findChildren<QAction*>())
        if (!shortcut.isEmpty() && action->shortcut() == QKeySequence(shortcut))
            return action;
    return nullptr;
}

} // namespace

// Whatever ends an entry the engineer is typing (the save shortcut, the
// toolbar's save button, closing the project or the frame with Yes) ends
// it as Tab does: the crane beam's span brings its calculation length and
// η1 (15 m lies in the band 13.5 to 18 m: 1.07), and a joint's force cell
// being edited gives its value.
TEST_F(ShippedTools, SavingOrClosingFinishesTheEntryBeingTypedAsTabDoes)
{
    constexpr int32_t kCrane = 210;
    constexpr int32_t kSpanEdit = 23067;
    CMainFrame* frame = app->GetMainFrame();
    const struct {
        const char* name;
        std::function<void()> end;
    } paths[] = {
        {"Ctrl+S",
         [&] {
             QAction* save = FrameAction(frame, cmd::FileSave);
             ASSERT_NE(save, nullptr);
             save->trigger();
         }},
        {"toolbar",
         [&] {
             QToolButton* button = nullptr;
             for (QToolButton* b : frame->findChildren<QToolButton*>())
                 if (b->defaultAction() && b->defaultAction()->text().startsWith(QString::fromUtf8("保存")))
                     button = b;
             ASSERT_NE(button, nullptr);
             button->click();
         }},
        {"close project, yes",
         [&] {
             CMessageCollector yes({IDYES});
             Command(cmd::FileClose);
         }},
        {"close frame, yes",
         [&] {
             CMessageCollector yes({IDYES});
             frame->close();
         }},
    };
    int run = 0;
    for (const auto& path : paths) {
        for (const bool joint : {false, true}) {
            SCOPED_TRACE(std::string(path.name) + (joint ? " joint force cell" : " crane span"));
            frame->show();
            QApplication::setActiveWindow(frame);
            Settle();
            Choose(joint ? kEndPlateJoint : kCrane);
            Settle();
            CQuarvDeskView* view = ViewOfType(joint ? kEndPlateJoint : kCrane);
            ASSERT_NE(view, nullptr);
            if (joint) {
                CGridCtrl* forces = ForceTable(view);
                ASSERT_NE(forces, nullptr);
                ASSERT_EQ(forces->GetItemText(3, 1), "100");
                forces->setFocus();
                forces->setCurrentCell(3, 1);
                forces->editItem(forces->item(3, 1));
                Settle();
                ASSERT_NE(QApplication::focusWidget(), forces);
            } else {
                auto* span = dynamic_cast<QLineEdit*>(GetDlgItem(FirstPage(view), kSpanEdit));
                ASSERT_NE(span, nullptr);
                ASSERT_EQ(span->text(), "12000");
                span->setFocus();
                span->selectAll();
            }
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            TypeIntoFocus(joint ? "700" : "15000");

            const fs::path file = Folder(("finish" + std::to_string(++run)).c_str()) / "p.qvt";
            chooser->answers = {CString(file.string())};
            TakeAllWhenAsked();
            path.end();
            Settle();
            ASSERT_TRUE(fs::exists(file));
            {
                CMessageCollector no({IDNO});
                Command(cmd::FileClose);
            }
            Settle();
            ASSERT_TRUE(app->OpenDocumentFile(CString(file.string())));
            Settle();
            // The record is let go before the project closes: what it holds
            // comes from plug-ins the close unloads.
            {
                CTool saved = Saved(joint ? kEndPlateJoint : kCrane);
                ASSERT_TRUE(saved.IsValid());
                if (joint) {
                    SelectResult(ResultItem(saved.GetDesc().c_str()));
                    Command(cmd::OpenResult);
                    Settle();
                    CGridCtrl* reopened = ForceTable(ViewOfType(kEndPlateJoint));
                    ASSERT_NE(reopened, nullptr);
                    EXPECT_EQ(reopened->GetItemText(3, 1), "700");
                } else {
                    const auto* crane = static_cast<const CCraneBeamDesign*>(saved.GetData());
                    EXPECT_DOUBLE_EQ(crane->m_Input.m_Span.toD(), 15000.0);
                    EXPECT_DOUBLE_EQ(crane->m_Input.m_OutLen.toD(), 15000.0);
                    EXPECT_DOUBLE_EQ(crane->m_Input.m_Eta.toD(), 1.07);
                }
            }
            {
                CMessageCollector no({IDNO});
                Command(cmd::FileClose);
            }
            Settle();
        }
    }
}
