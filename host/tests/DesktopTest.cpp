// The host and the desktop around it: a second copy of the program handing
// over its project, the linked programs found through the desktop's file
// associations, the tray icon's hooks and the tray options.
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>

#include <fstream>

#include "../../common/tests/TestFiles.h"
#include "Commands.h"
#include "DlgSave.h"
#include "HostTestSupport.h"
#include "MainFrame.h"
#include "SmallDialogs.h"
#include "TaskPane.h"
#include "TrayIcon.h"
#include "WndBase.h"

using namespace ht;

namespace {

// Runs the events until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

using Desktop = HostApp;

} // namespace

TEST_F(Desktop, ASecondCopyHandsItsProjectToTheFirstAndEnds)
{
    // A project on disk, then an empty one open.
    Choose(206);
    const fs::path folder = Folder("second");
    chooser->answers = {CString((folder / "handed.qvt").string())};
    WhenModal<CDlgSave>([](CDlgSave& dlg) {
        dlg.OnAddAll();
        dlg.accept();
    });
    Command(cmd::FileSave);
    {
        CMessageCollector no({IDNO});
        Command(cmd::FileNew);
    }
    ASSERT_EQ(FrameTitle(), "QuarvDesk - 未命名");

    // The second copy is started in the project's folder with its bare name.
    QProcess second;
    second.setWorkingDirectory(QString::fromStdString(folder.string()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(QD_BIN_DIR "/QuarvDesk", {"handed.qvt"});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(WaitFor([&] { return second.state() == QProcess::NotRunning; })) << "the second copy did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    ASSERT_TRUE(WaitFor([&] { return FrameTitle() == "QuarvDesk - handed"; }, 10000)) << FrameTitle().c_str();
    EXPECT_EQ(app->GetProjectPath(), (folder / "handed.qvt").string());
    EXPECT_EQ(ResultsTree(),
              "已有的设计结果\n  钢构件设计\n    Default\n      Default1\n  组合构件设计\n  钢节点设计\n");
}

TEST_F(Desktop, SiblingsStartBesideTheProgramOfQuarvFilesWithoutATemporaryFile)
{
    // The desktop knows ".quarv" files and a program for them; the sibling
    // beside that program marks that it ran.
    const fs::path programs = Folder("programs");
    const fs::path marker = root / "ran";
    WriteText(fs::path(DataDir()) / "mime" / "packages" / "quarv-test.xml",
              "<?xml version=\"1.0\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-quarv-test\"><glob pattern=\"*.quarv\"/></mime-type>\n"
              "</mime-info>\n");
    WriteText(fs::path(DataDir()) / "applications" / "quarvpre-test.desktop",
              "[Desktop Entry]\nType=Application\nName=QuarvPre\nExec=" + (programs / "QuarvPre").string() +
                  " %f\nMimeType=application/x-quarv-test;\n");
    WriteText(fs::path(ConfigDir()) / "mimeapps.list",
              "[Default Applications]\napplication/x-quarv-test=quarvpre-test.desktop\n");
    WriteText(programs / "QuarvPre", "#!/bin/sh\nexit 0\n");
    // The mark is written beside and moved in whole: the test reads it as
    // soon as it is there, and a redirection creates the file before the
    // text is in it.
    WriteText(programs / "QuarvLink", "#!/bin/sh\necho \"$#\" > '" + marker.string() + ".part' && mv '" +
                                          marker.string() + ".part' '" + marker.string() + "'\n");
    fs::permissions(programs / "QuarvPre", fs::perms::owner_all);
    fs::permissions(programs / "QuarvLink", fs::perms::owner_all);

    const auto temporaries = [] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(TmpDir()))
            n += e.path().filename() == "1.quarv";
        return n;
    };

    // The link of "Quarvex节点设计模块" starts QuarvLink, with no arguments.
    Pane()->SetActivePage(7);
    EXPECT_TRUE(Command(125));
    EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(marker); }, 10000));
    EXPECT_EQ(qdtest::ReadAll(marker.string()), "0\n");

    // A sibling that is not installed beside it.
    CTaskPane::LaunchSibling("QuarvDraw.exe");
    EXPECT_EQ(messages->Joined(), "QUARV系列软件没有找到，可能没有安装。");

    // No program for the type any more.
    fs::remove(fs::path(ConfigDir()) / "mimeapps.list");
    fs::remove(fs::path(DataDir()) / "applications" / "quarvpre-test.desktop");
    messages->Clear();
    CTaskPane::LaunchSibling("QuarvLink.exe");
    EXPECT_EQ(messages->Joined(), "QUARV系列软件没有找到，可能没有安装。");
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(Desktop, OptionsDialogWritesTheTrayOptionsAsOneAndZero)
{
    WhenModal<CDlgOption>([](CDlgOption& dlg) {
        EXPECT_FALSE(dlg.GetMinBox()->isChecked());
        EXPECT_FALSE(dlg.GetCloseBox()->isChecked());
        dlg.GetMinBox()->setChecked(true);
        dlg.accept();
    });
    Command(cmd::Options);
    {
        QSettings settings("Dravik", "QuarvDesk");
        EXPECT_EQ(settings.value("Option/MinToSystray").toString(), "1");
        EXPECT_EQ(settings.value("Option/CloseToSystray").toString(), "0");
    }
    EXPECT_TRUE(app->MinToTray());
    EXPECT_FALSE(app->CloseToTray());

    // Cancel changes nothing.
    WhenModal<CDlgOption>([](CDlgOption& dlg) {
        dlg.GetCloseBox()->setChecked(true);
        dlg.reject();
    });
    Command(cmd::Options);
    EXPECT_FALSE(app->CloseToTray());

    // The next start reads them.
    app.reset();
    Settle();
    Start();
    EXPECT_TRUE(app->MinToTray());
    EXPECT_FALSE(app->CloseToTray());
}

namespace {

// A window that records the commands it is sent.
class CCommandRecorder : public CQdWnd {
public:
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t) override
    {
        if (msg == WM_COMMAND)
            commands.push_back(static_cast<uint32_t>(wParam));
        return 0;
    }
    std::vector<uint32_t> commands;
};

// A hook that notes its turn and takes events when told to.
class CNotingHook : public CSubclassWnd {
public:
    CNotingHook(std::vector<int>& log, int name) : m_log(log), m_name(name) {}
    bool take = false;

protected:
    bool HandleMessage(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return false;
        m_log.push_back(m_name);
        return take;
    }

private:
    std::vector<int>& m_log;
    int m_name;
};

} // namespace

TEST(TrayHooks, NewestHookFirstAndDetachingOneKeepsTheOther)
{
    QObject target;
    std::vector<int> log;
    CNotingHook older(log, 1), newer(log, 2);
    older.Attach(&target);
    newer.Attach(&target);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_EQ(log, (std::vector<int>{2, 1}));

    log.clear();
    newer.take = true;
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_EQ(log, (std::vector<int>{2}));

    log.clear();
    newer.take = false;
    older.Attach(nullptr);
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_EQ(log, (std::vector<int>{2}));
    EXPECT_EQ(older.GetTarget(), nullptr);
}

TEST(TrayHooks, TheIconAnswersItsOwnDoubleClickWithShow)
{
    CCommandRecorder owner;
    CTrayIcon icon(165);
    icon.AttachWindow(&owner);
    CTrayEvent other(7, WM_LBUTTONDBLCLK);
    QCoreApplication::sendEvent(&owner, &other);
    EXPECT_TRUE(owner.commands.empty());
    CTrayEvent doubleClick(165, WM_LBUTTONDBLCLK);
    QCoreApplication::sendEvent(&owner, &doubleClick);
    EXPECT_EQ(owner.commands, (std::vector<uint32_t>{cmd::TrayShow}));
    EXPECT_EQ(icon.OnIconEvent(165, 0x0200), 0);

    // The menu: "显示", a separator, "退出".
    const QList<QAction*> actions = icon.GetMenu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QString::fromUtf8("显示"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QString::fromUtf8("退出"));
    actions[2]->trigger();
    EXPECT_EQ(owner.commands.back(), cmd::AppExit);
}

// 检查更新 and the other web commands. xdg-open starts, and reports
// success, whether or not the desktop has a browser: the program asks the
// desktop for one first, says so when there is none, and hands the address
// to xdg-open only when there is one.
TEST_F(Desktop, WebCommandsSayWhenNoProgramTakesTheAddress)
{
    const fs::path bin = Folder("xdg");
    const fs::path opened = bin / "opened.txt";
    WriteText(bin / "xdg-open", "#!/bin/sh\necho \"$1\" > '" + opened.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    qputenv("PATH", QByteArray::fromStdString(bin.string()));
    qunsetenv("BROWSER");
    for (const char* handler : {"", "firefox.desktop"}) {
        SCOPED_TRACE(handler);
        WriteText(bin / "xdg-mime", std::string("#!/bin/sh\necho ") + handler + "\n");
        fs::permissions(bin / "xdg-mime", fs::perms::owner_all);
        fs::remove(opened);
        messages->Clear();
        Command(cmd::Update);
        if (*handler) {
            EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().c_str();
            ASSERT_TRUE(WaitFor([&] { return fs::exists(opened) && fs::file_size(opened) > 0; }));
            EXPECT_NE(qdtest::ReadAll(opened.string()).find("/download/"), std::string::npos);
        } else {
            EXPECT_EQ(messages->Joined(), CString("对不起，您缺少支持软件！"));
            EXPECT_FALSE(fs::exists(opened));
        }
    }
    qputenv("PATH", path);
    if (!browser.isEmpty())
        qputenv("BROWSER", browser);
}
