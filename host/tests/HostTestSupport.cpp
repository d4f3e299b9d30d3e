#include "HostTestSupport.h"

#include <clocale>
#include <cstdlib>

#include <QMouseEvent>
#include <QSettings>
#include <QTreeWidget>

#include "../../common/tests/TestFiles.h"
#include "MainFrame.h"
#include "TaskPane.h"
#include "Widgets.h"

namespace ht {

namespace {

std::unique_ptr<qdtest::CTempFolder> g_config;
std::unique_ptr<qdtest::CTempFolder> g_temp;
std::unique_ptr<qdtest::CTempFolder> g_data;

class CHostEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Set before Qt reads them: nothing of the run reaches the user's
        // own settings, sockets or desktop data.
        g_config = std::make_unique<qdtest::CTempFolder>("qd-host-config-");
        g_temp = std::make_unique<qdtest::CTempFolder>("qd-host-tmp-");
        g_data = std::make_unique<qdtest::CTempFolder>("qd-host-data-");
        setenv("XDG_CONFIG_HOME", g_config->Path().c_str(), 1);
        setenv("TMPDIR", g_temp->Path().c_str(), 1);
        setenv("XDG_DATA_HOME", g_data->Path().c_str(), 1);
        static int argc = 1;
        static char name[] = "HostTests";
        static char* argv[] = {name, nullptr};
        m_pApp = new QApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        InitWidgets();
    }
    void TearDown() override
    {
        delete m_pApp;
        m_pApp = nullptr;
        g_config.reset();
        g_temp.reset();
        g_data.reset();
    }

private:
    QApplication* m_pApp = nullptr;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CHostEnvironment);

void Walk(QTreeWidgetItem* item, int depth, const std::function<void(QTreeWidgetItem*, int)>& f)
{
    f(item, depth);
    for (int i = 0; i < item->childCount(); ++i)
        Walk(item->child(i), depth + 1, f);
}

} // namespace

std::string ConfigDir()
{
    return g_config->Path();
}

std::string TmpDir()
{
    return g_temp->Path();
}

std::string DataDir()
{
    return g_data->Path();
}

CScriptedChooser::CScriptedChooser() : m_pPrevious(SetFileChooser(this)) {}

CScriptedChooser::~CScriptedChooser()
{
    SetFileChooser(m_pPrevious);
}

CString CScriptedChooser::GetSaveFileName(QWidget* parent, const CString& ext, const CString& filter)
{
    return GetSaveFileNameAs(parent, ext, filter, CString());
}

CString CScriptedChooser::GetSaveFileNameAs(QWidget*, const CString&, const CString&, const CString& proposed)
{
    proposals.push_back(proposed);
    return GetOpenFileName(nullptr, CString());
}

CString CScriptedChooser::GetOpenFileName(QWidget*, const CString&)
{
    ++asked;
    if (answers.empty())
        return CString();
    CString next = answers.front();
    answers.pop_front();
    return next;
}

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void ClickAt(QWidget* widget, const QPoint& pos)
{
    const QPointF global = widget->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void HostApp::SetUp()
{
    PluginTree::SetUp();
    Put("MemberTools.so");
    Put("LibraryTools.so");
    Put("ProfileTools.so", "Sec");
    if (withTaskPanes) {
        const fs::path to = root / "Tool" / "Task.so";
        fs::copy_file(fs::path(QD_BIN_DIR) / "Tool" / "Task.so", to);
        copies.push_back(to);
    }
    QSettings("Dravik", "QuarvDesk").clear();
    messages = std::make_unique<CMessageCollector>();
    chooser = std::make_unique<CScriptedChooser>();
    if (shipped)
        SetExeDir(QD_BIN_DIR);
    if (startInSetUp)
        Start();
}

void HostApp::Start()
{
    app = std::make_unique<CQuarvDeskApp>();
    ASSERT_TRUE(app->InitInstance({"QuarvDesk"}));
    Settle();
}

void HostApp::TearDown()
{
    app.reset();
    Settle();
    chooser.reset();
    messages.reset();
    PluginTree::TearDown();
}

CTaskPane* HostApp::Pane() const
{
    return app->GetMainFrame()->GetTaskPane();
}

CString HostApp::FrameTitle() const
{
    Settle();
    return ToCString(app->GetMainFrame()->windowTitle());
}

bool HostApp::Command(uint32_t id) const
{
    return app->GetMainFrame()->OnCommand(id);
}

void HostApp::Choose(int32_t type) const
{
    Pane()->SendMessage(WM_OPENTOOL, static_cast<uintptr_t>(type), 0);
}

std::string HostApp::ResultsTree() const
{
    std::string out;
    QTreeWidget* tree = Pane()->GetResultsTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        Walk(tree->topLevelItem(i), 0, [&](QTreeWidgetItem* item, int depth) {
            out += std::string(static_cast<size_t>(2 * depth), ' ') + item->text(0).toStdString() + "\n";
        });
    return out;
}

QTreeWidgetItem* HostApp::ResultItem(const char* text) const
{
    QTreeWidgetItem* found = nullptr;
    QTreeWidget* tree = Pane()->GetResultsTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        Walk(tree->topLevelItem(i), 0, [&](QTreeWidgetItem* item, int) {
            if (!found && item->text(0) == QString::fromUtf8(text))
                found = item;
        });
    return found;
}

void HostApp::SelectResult(QTreeWidgetItem* item) const
{
    QTreeWidget* tree = Pane()->GetResultsTree();
    tree->clearSelection();
    if (item)
        item->setSelected(true);
}

fs::path HostApp::Folder(const char* name)
{
    const fs::path dir = root / name;
    fs::create_directories(dir);
    return dir;
}

} // namespace ht
