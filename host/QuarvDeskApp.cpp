// The host's application object: its start and end, the frame title, the
// recent files and the project files it opens.
#include "QuarvDeskApp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include "AppPath.h"
#include "Commands.h"
#include "DlgSave.h"
#include "FileChooser.h"
#include "GOut.h"
#include "Illustrator.h"
#include "MainFrame.h"
#include "MessageSink.h"
#include "QuarvDeskView.h"
#include "SingleInstance.h"
#include "SmallDialogs.h"
#include "StartView.h"
#include "Stream.h"
#include "Struct.h"
#include "TaskPane.h"
#include "ToolItemBase.h"
#include "Tools.h"
#include "Widgets.h"

const char* const kAppName = "QuarvDesk";

namespace {

CQuarvDeskApp* g_app = nullptr;

// The settings of the program for its user (the maker's, then the
// program's name).
const char* const kMaker = "Dravik";
const char* const kRecentGroup = "Recent File List";
const int kRecentCount = 12;

// The project file's type, as the dialogs offer it.
const char* const kProjectFilter = "QuarvDesk(*.qvt)|*.qvt||";
const char* const kAskFilter = "QuarvDesk Files(*.qvt)|*.qvt|All Files(*.*)|*.*||";
const char* const kProjectExt = ".qvt";

// The maker's pages.
const char* WebAddress(uint32_t id)
{
    switch (id) {
    case cmd::HomePage: return "https://www.dravik.example/";
    case cmd::Forum: return "https://www.dravik.example/forum/";
    case cmd::Update: return "https://www.dravik.example/download/";
    default: return "mailto:support@dravik.example";
    }
}

// Whether the desktop names a program for the address's scheme (a web
// browser, a mail program): BROWSER for web pages, else xdg-mime's default.
bool HasProgramFor(const QUrl& url)
{
    const bool web = url.scheme() == "http" || url.scheme() == "https";
    if (web && !qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    const QString mime = QStandardPaths::findExecutable("xdg-mime");
    if (mime.isEmpty())
        return false;
    QProcess query;
    query.start(mime, {"query", "default", "x-scheme-handler/" + url.scheme()});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

} // namespace

CQuarvDeskApp::CQuarvDeskApp() : m_pPaneList(new CTaskPaneList), m_pStruct(new CStruct)
{
    g_app = this;
    // A library entry in use by a tool not saved yet is in use all the same.
    SetUnsavedToolsSource([this] {
        std::vector<SUnsavedTool> open;
        for (const CTool& tool : CollectNewTools())
            if (IToolItem* item = tool.GetToolItem())
                open.push_back({item, GetViewTitle(FindToolView(tool))});
        return open;
    });
}

CQuarvDeskApp::~CQuarvDeskApp()
{
    SetUnsavedToolsSource(nullptr);
    SetFileDialogFolderSource(nullptr);
    // The views let go of their tools with the frame; the project's list
    // then releases the rest while their plug-ins are loaded; the panes go
    // last, before their plug-in.
    m_pMainFrame.reset();
    m_pStruct.reset();
    m_pPaneList.reset();
    m_pInstance.reset();
    if (g_app == this)
        g_app = nullptr;
}

CQuarvDeskApp* CQuarvDeskApp::Get()
{
    return g_app;
}

bool CQuarvDeskApp::InstallQtTranslations()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
    return true;
}

bool CQuarvDeskApp::InitInstance(const QStringList& arguments)
{
    InstallQtTranslations();
    SetFileDialogFolderSource([this] {
        return m_strProjectPath.IsEmpty() ? CString()
                                          : ToCString(QFileInfo(ToQString(m_strProjectPath)).absolutePath());
    });
    // The project named on the command line, as another copy could open it.
    QString project;
    for (int i = 1; i < arguments.size() && project.isEmpty(); ++i)
        if (!arguments[i].startsWith('-'))
            project = QFileInfo(arguments[i]).absoluteFilePath();

    m_pInstance = std::make_unique<CSingleInstance>([this](const QString& path) { OnAnotherInstance(path); });
    if (!m_pInstance->Start(project))
        return false;

    auto splash = std::make_unique<CSplashWnd>();
    splash->show();
    QCoreApplication::processEvents();

    InitWidgets();
    // Quitting is the frame's decision: a dialog closed while the frame is
    // in the tray must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    m_pMainFrame = std::make_unique<CMainFrame>(m_pPaneList.get());
    QSettings settings(kMaker, kAppName);
    m_pMainFrame->restoreState(settings.value("Settings/State").toByteArray());
    CDCInst::SetWnd(m_pMainFrame.get());
    CIllustrator::SetWnd(m_pMainFrame.get());

    if (project.isEmpty() || !OpenDocumentFile(ToCString(project)))
        if (StartPages().empty())
            OpenStartPage();

    splash.reset();
    // The screen's size first, for desktops that do not maximise.
    if (const QScreen* screen = m_pMainFrame->screen())
        m_pMainFrame->resize(screen->availableGeometry().size());
    m_pMainFrame->showMaximized();
    MarkTitleDirty();
    ReadTrayOptions();
    return true;
}

int CQuarvDeskApp::Run()
{
    m_bRunning = true;
    const int result = QApplication::exec();
    m_bRunning = false;
    return result;
}

int CQuarvDeskApp::ExitInstance()
{
    return 0;
}

void CQuarvDeskApp::OnFrameClosed()
{
    if (m_pMainFrame) {
        QSettings settings(kMaker, kAppName);
        settings.setValue("Settings/State", m_pMainFrame->saveState());
    }
    if (m_bRunning)
        QCoreApplication::quit();
}

CString CQuarvDeskApp::FrameTitleOf(const CString& projectPath)
{
    if (projectPath.IsEmpty())
        return CString(kAppName) + " - 未命名";
    CString name = projectPath.Mid(projectPath.ReverseFind('/') + 1);
    const int dot = name.ReverseFind('.');
    if (dot >= 0)
        name = name.Left(dot);
    return CString(kAppName) + " - " + name;
}

void CQuarvDeskApp::MarkTitleDirty()
{
    m_bTitleDirty = true;
    if (m_bTitleQueued)
        return;
    // Recomposed once the program is idle, however often it was marked.
    m_bTitleQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bTitleQueued = false;
        RefreshTitle();
    });
}

void CQuarvDeskApp::RefreshTitle()
{
    if (!m_bTitleDirty || !m_pMainFrame)
        return;
    m_bTitleDirty = false;
    m_pMainFrame->setWindowTitle(ToQString(GetFrameTitle()));
    // Windows came or went: the menus follow.
    m_pMainFrame->UpdateMenus();
}

void CQuarvDeskApp::ReadTrayOptions()
{
    QSettings settings(kMaker, kAppName);
    m_bMinToTray = settings.value("Option/MinToSystray", 0).toInt() != 0;
    m_bCloseToTray = settings.value("Option/CloseToSystray", 0).toInt() != 0;
}

void CQuarvDeskApp::WriteTrayOptions()
{
    QSettings settings(kMaker, kAppName);
    settings.setValue("Option/MinToSystray", m_bMinToTray ? 1 : 0);
    settings.setValue("Option/CloseToSystray", m_bCloseToTray ? 1 : 0);
}

void CQuarvDeskApp::SetTrayOptions(bool minToTray, bool closeToTray)
{
    m_bMinToTray = minToTray;
    m_bCloseToTray = closeToTray;
}

QStringList CQuarvDeskApp::RecentFiles() const
{
    QSettings settings(kMaker, kAppName);
    QStringList files;
    for (int i = 1; i <= kRecentCount; ++i) {
        const QString file = settings.value(QString("%1/File%2").arg(kRecentGroup).arg(i)).toString();
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

void CQuarvDeskApp::AddToRecentFiles(const CString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(ToQString(path));
    files.prepend(ToQString(path));
    WriteRecentFiles(files);
}

void CQuarvDeskApp::WriteRecentFiles(const QStringList& files)
{
    QSettings settings(kMaker, kAppName);
    settings.remove(kRecentGroup);
    for (int i = 0; i < files.size() && i < kRecentCount; ++i)
        settings.setValue(QString("%1/File%2").arg(kRecentGroup).arg(i + 1), files[i]);
}

void CQuarvDeskApp::FinishEntry()
{
    // A shortcut, a toolbar button or a menu leaves the focus where it was:
    // taking it away runs the handler Tab runs (an edit's finished entry, a
    // cell editor's commit), and the engineer stays in the field.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (!focus)
        return;
    focus->clearFocus();
    if (focus && focus->isVisible() && !QApplication::focusWidget())
        focus->setFocus(Qt::OtherFocusReason);
}

void CQuarvDeskApp::RemoveFromRecentFiles(const CString& path)
{
    QStringList files = RecentFiles();
    if (!files.removeAll(ToQString(path)))
        return;
    WriteRecentFiles(files);
    if (m_pMainFrame)
        m_pMainFrame->GetTaskPane()->RefreshRecentProjects();
}

bool CQuarvDeskApp::IsProjectFile(const CString& path, CString* why)
{
    // A compound file; when it holds tools, with their list (a compound
    // file without "Tools" is an empty project).
    CStorage file;
    if (!file.OpenFile(path)) {
        if (why)
            *why = CStorage::ReadDamage();
        return false;
    }
    if (!file.HasElement("Tools"))
        return true;
    CStorage tools;
    CStream basic;
    if (tools.Open("Tools", file) && basic.Open("Tools.Basic", tools))
        return true;
    if (why) {
        // What the read found besides, as the project's load says it.
        const CString damage = CStorage::ReadDamage();
        *why = "项目文件中缺少工具表的数据流 Tools/Tools.Basic" + (damage.IsEmpty() ? CString() : "\n" + damage);
    }
    return false;
}

bool CQuarvDeskApp::OnCommand(uint32_t id)
{
    if (id >= cmd::RecentFirst && id <= cmd::RecentLast) {
        // An entry that cannot be opened stays, unless its file is gone.
        const QStringList files = RecentFiles();
        const int index = static_cast<int>(id - cmd::RecentFirst);
        if (index < files.size())
            OpenDocumentFile(ToCString(files[index]));
        return true;
    }
    QMdiArea* mdi = m_pMainFrame ? m_pMainFrame->GetMdiArea() : nullptr;
    switch (id) {
    case cmd::FileNew:
        if (CloseProject() && StartPages().empty())
            OpenStartPage();
        return true;
    case cmd::FileOpen: OnFileOpen(); return true;
    case cmd::FileClose: CloseProject(); return true;
    case cmd::FileSave: OnFileSave(); return true;
    case cmd::FileSaveAs: OnFileSaveAs(); return true;
    case cmd::AppExit: OnAppExit(); return true;
    case cmd::WindowStartPage: OnGoToStartPage(); return true;
    case cmd::WindowNext:
        if (mdi)
            mdi->activateNextSubWindow();
        return true;
    case cmd::WindowPrev:
        if (mdi)
            mdi->activatePreviousSubWindow();
        return true;
    case cmd::WindowClose: OnWindowClose(); return true;
    case cmd::WindowCloseAll: CloseAllViews(true); return true;
    case cmd::Help: OnHelp(); return true;
    case cmd::HomePage:
    case cmd::Forum:
    case cmd::Update:
    case cmd::Mail: OnWeb(id); return true;
    case cmd::About: {
        CAboutDlg about(m_pMainFrame.get());
        about.exec();
        return true;
    }
    default: return false;
    }
}

// Project ------------------------------------------------------------------

bool CQuarvDeskApp::OpenDocumentFile(const CString& path)
{
    if (path.IsEmpty())
        return false;
    if (path == m_strProjectPath) {
        QdMessageBox("项目已经打开！");
        return false;
    }
    // The file is looked at before the open project is closed: one that is
    // gone or is no project leaves the engineer's project as it is.
    bool gone = false;
    const CString problem = CStorage::FileProblem(path, &gone);
    if (gone) {
        RemoveFromRecentFiles(path);
        QdMessageBox("文件\"" + path + "\"不存在！", MB_OK | MB_ICONERROR);
        return false;
    }
    if (!problem.IsEmpty()) {
        QdMessageBox("文件\"" + path + "\"无法打开。\n原因：" + problem, MB_OK | MB_ICONERROR);
        return false;
    }
    CString damage;
    if (!IsProjectFile(path, &damage)) {
        // A file that was there to read: what the read found.
        QdMessageBox("文件\"" + path + "\"不是项目文件！" + (damage.IsEmpty() ? CString() : "\n原因：" + damage),
                     MB_OK | MB_ICONERROR);
        return false;
    }
    if (!CloseProject())
        return false;

    // The project's page, then the file: every other window closes.
    OpenStartPage();
    CloseAllViews(false);
    CTaskPane* pane = m_pMainFrame ? m_pMainFrame->GetTaskPane() : nullptr;
    m_pStruct->SetFileName(path);
    if (!m_pStruct->Load()) {
        // An empty project without a path, and the file kept out of the
        // recent projects.
        const CString error = m_pStruct->GetErrorText();
        m_pStruct->ResetData();
        if (pane)
            pane->RefreshResults();
        MarkTitleDirty();
        QdMessageBox(error.IsEmpty() ? CString(CStream::ReadErrorText) : error, MB_OK | MB_ICONERROR);
        return false;
    }
    if (pane)
        pane->RefreshResults();
    if (m_pMainFrame)
        m_pMainFrame->ShowTaskPage(1);
    m_strProjectPath = path;
    MarkTitleDirty();
    SetPathName(path);
    return true;
}

void CQuarvDeskApp::SetPathName(const CString& path)
{
    m_strProjectPath = path;
    AddToRecentFiles(path);
    if (m_pMainFrame)
        m_pMainFrame->GetTaskPane()->RefreshRecentProjects();
    MarkTitleDirty();
}

bool CQuarvDeskApp::AskProjectPath()
{
    if (!m_strProjectPath.IsEmpty())
        return true;
    const CString path = GetFileChooser().GetSaveFileNameAs(m_pMainFrame.get(), kProjectExt, kAskFilter, "未命名");
    if (path.IsEmpty())
        return false;
    m_strProjectPath = path;
    return true;
}

bool CQuarvDeskApp::SaveProject(const CString& path)
{
    std::vector<CTool> leftOut;
    AddNewToolsToProject(false, &leftOut);
    CTools* tools = m_pStruct->GetTools();
    const CString previous = tools ? tools->GetFileName() : CString();
    m_pStruct->SetFileName(path);
    const bool saved = m_pStruct->Save();
    if (saved)
        SayToolsLeftOut(leftOut);
    if (!saved) {
        // The list goes on naming the file it came from.
        m_pStruct->SetFileName(previous);
        const CString error = m_pStruct->GetErrorText();
        QdMessageBox(error.IsEmpty() ? CString(CStream::WriteErrorText) : error, MB_OK | MB_ICONERROR);
    }
    MarkTitleDirty();
    return saved;
}

bool CQuarvDeskApp::SaveAskingPath()
{
    const CString previous = m_strProjectPath;
    if (!AskProjectPath())
        return false;
    const CString asked = m_strProjectPath;
    m_strProjectPath = WritablePath(asked);
    if (!m_strProjectPath.IsEmpty() && SaveProject(m_strProjectPath)) {
        // Saved under another name than the read-only file's.
        if (m_strProjectPath != asked)
            SetPathName(m_strProjectPath);
        return true;
    }
    m_strProjectPath = previous;
    MarkTitleDirty();
    return false;
}

CString CQuarvDeskApp::WritablePath(const CString& path)
{
    // Writing beside the file and renaming over it would replace a file the
    // engineer marked read-only without a word.
    const QFileInfo file(ToQString(path));
    if (path.IsEmpty() || !file.exists() || (file.permissions() & QFile::WriteOwner))
        return path;
    if (QdMessageBox("项目文件\"" + path + "\"是只读文件，不能覆盖。是否另存为其它文件？",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return CString();
    return GetFileChooser().GetSaveFileNameAs(m_pMainFrame.get(), kProjectExt, kProjectFilter, path);
}

bool CQuarvDeskApp::DoSave(CString name)
{
    if (name.IsEmpty()) {
        CString proposal = m_strProjectPath;
        if (proposal.IsEmpty())
            proposal = CString("QUARVDesk项目") + kProjectExt;
        name = GetFileChooser().GetSaveFileNameAs(m_pMainFrame.get(), kProjectExt, kProjectFilter, proposal);
        if (name.IsEmpty())
            return false;
    }
    CWaitCursor wait;
    if (!SaveProject(name))
        return false;
    SetPathName(name);
    return true;
}

void CQuarvDeskApp::OnFileSave()
{
    if (!ActiveView()) {
        SaveAskingPath();
        return;
    }
    if (m_strProjectPath.IsEmpty()) {
        DoSave(CString());
        return;
    }
    // A project file that may not be written is saved under a new name,
    // once the engineer has been told.
    const CString path = WritablePath(m_strProjectPath);
    if (!path.IsEmpty())
        DoSave(path);
}

void CQuarvDeskApp::OnFileSaveAs()
{
    if (ActiveView()) {
        DoSave(CString());
        return;
    }
    const CString previous = m_strProjectPath;
    m_strProjectPath.Empty();
    if (!SaveAskingPath())
        m_strProjectPath = previous;
    MarkTitleDirty();
}

void CQuarvDeskApp::OnFileOpen()
{
    const CString path = GetFileChooser().GetOpenFileName(m_pMainFrame.get(), kProjectFilter);
    if (!path.IsEmpty())
        OpenDocumentFile(path);
}

bool CQuarvDeskApp::CloseProject()
{
    FinishEntry();
    // Whenever the project holds a tool (a library fetched counts) or a
    // tool's view is open, the engineer decides: a change made through a
    // view leaves no mark the host could trust to spare the question.
    const CTools* tools = CTools::GetTools();
    if ((tools && tools->GetToolNum() > 0) || !ToolViews().empty()) {
        const CString name = m_strProjectPath.IsEmpty() ? CString("未命名") : m_strProjectPath;
        const int answer = QdMessageBox("是否需要保存对\"" + name + "\"的更改？", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer != IDYES && answer != IDNO)
            return false;
        // A save that fails keeps the project and its windows as they are.
        if (answer == IDYES && !SaveAskingPath())
            return false;
    }
    // The views let go of their tools first, so that every tool item is
    // destroyed by the list while the plug-ins that made what it holds (a
    // joint's bolts come from the library plug-in) are still loaded.
    CloseAllViews(true);
    m_pStruct->ResetData();
    m_strProjectPath.Empty();
    MarkTitleDirty();
    if (m_pMainFrame) {
        m_pMainFrame->GetTaskPane()->RefreshResults();
        m_pMainFrame->ShowTaskPage(0);
    }
    return true;
}

std::vector<CTool> CQuarvDeskApp::CollectNewTools() const
{
    std::vector<CTool> fresh;
    CTools* tools = CTools::GetTools();
    for (CQuarvDeskView* view : ToolViews()) {
        const CTool& tool = view->GetTool();
        if (tool.IsValid() && !(tools && tools->GetFromID(tool.GetID()).IsValid()))
            fresh.push_back(tool);
    }
    return fresh;
}

bool CQuarvDeskApp::AddNewToolsToProject(bool report, std::vector<CTool>* leftOut)
{
    const std::vector<CTool> fresh = CollectNewTools();
    if (fresh.empty()) {
        if (report)
            QdMessageBox("没有新的设计项目。");
        return false;
    }
    CDlgSave dlg(fresh, m_pMainFrame.get());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    CTools* tools = CTools::GetTools();
    for (const CTool& chosen : dlg.GetChosen()) {
        CTool tool = chosen;
        tool.SetDesc(GetViewTitle(FindToolView(chosen)));
        if (tools)
            tools->AddTool(tool);
    }
    if (m_pMainFrame)
        m_pMainFrame->GetTaskPane()->RefreshResults();
    if (leftOut)
        *leftOut = dlg.GetLeft();
    return true;
}

void CQuarvDeskApp::SayToolsLeftOut(const std::vector<CTool>& leftOut) const
{
    // The file holds the project without them: the engineer who pressed
    // 确定 without moving a tool across must not take them for saved.
    CString names;
    for (const CTool& tool : leftOut) {
        const QWidget* view = FindToolView(tool);
        if (!view)
            continue;
        names += "\n" + GetViewTitle(view);
    }
    if (!names.IsEmpty())
        QdMessageBox("以下工具没有加入项目，未保存：" + names, MB_OK | MB_ICONWARNING);
}

void CQuarvDeskApp::RemoveTools(const std::vector<int64_t>& ids)
{
    CTools* tools = CTools::GetTools();
    if (!tools)
        return;
    for (CQuarvDeskView* view : ToolViews())
        for (int64_t id : ids) {
            const CTool held = tools->GetFromID(id);
            if (held.IsValid() && view->GetTool() == held) {
                CloseView(view);
                break;
            }
        }
    for (int64_t id : ids)
        tools->RemoveTool(id);
}

// Views --------------------------------------------------------------------

std::vector<QMdiSubWindow*> CQuarvDeskApp::Windows() const
{
    std::vector<QMdiSubWindow*> windows;
    if (m_pMainFrame)
        for (QMdiSubWindow* w : m_pMainFrame->GetMdiArea()->subWindowList(QMdiArea::CreationOrder))
            windows.push_back(w);
    return windows;
}

QMdiSubWindow* CQuarvDeskApp::WindowOf(const QWidget* view) const
{
    if (!view)
        return nullptr;
    for (QMdiSubWindow* w : Windows())
        if (w->widget() == view)
            return w;
    return nullptr;
}

template <class V>
std::vector<V*> CQuarvDeskApp::ViewsOf() const
{
    std::vector<V*> views;
    for (QMdiSubWindow* w : Windows())
        if (auto* view = dynamic_cast<V*>(w->widget()))
            views.push_back(view);
    return views;
}

std::vector<CQuarvDeskView*> CQuarvDeskApp::ToolViews() const
{
    return ViewsOf<CQuarvDeskView>();
}

std::vector<CStartView*> CQuarvDeskApp::StartPages() const
{
    return ViewsOf<CStartView>();
}

QWidget* CQuarvDeskApp::ActiveView() const
{
    if (!m_pMainFrame)
        return nullptr;
    QMdiSubWindow* current = m_pMainFrame->GetMdiArea()->currentSubWindow();
    return current ? current->widget() : nullptr;
}

CQuarvDeskView* CQuarvDeskApp::FindToolView(const CTool& tool) const
{
    if (!tool.IsValid())
        return nullptr;
    for (CQuarvDeskView* view : ToolViews())
        if (view->GetTool() == tool)
            return view;
    return nullptr;
}

bool CQuarvDeskApp::ActivateToolView(const CTool& tool)
{
    QMdiSubWindow* window = WindowOf(FindToolView(tool));
    if (!window)
        return false;
    m_pMainFrame->GetMdiArea()->setActiveSubWindow(window);
    window->showMaximized();
    return true;
}

void CQuarvDeskApp::ShowToolInView(CTool& tool)
{
    if (!tool.IsValid() || ActivateToolView(tool))
        return;
    CQuarvDeskView* view = OpenToolView();
    CloseStartPages();
    tool.ShowTool(view);
}

void CQuarvDeskApp::RetitleToolView(CQuarvDeskView* view)
{
    if (!view)
        return;
    const CTool& tool = view->GetTool();
    CTools* tools = CTools::GetTools();
    const CTool held = tools ? tools->GetFromID(tool.GetID()) : CTool();
    if (held.IsValid()) {
        SetViewTitle(view, held.GetDesc());
        return;
    }
    int count = 0;
    for (CQuarvDeskView* other : ToolViews())
        if (other != view && other->GetTool().IsValid() && other->GetTool().GetType() == tool.GetType())
            ++count;
    SetViewTitle(view, tool.GetDefaultDesc() + CString::Formatted("%d", count + 1));
}

CString CQuarvDeskApp::GetViewTitle(const QWidget* view) const
{
    const QMdiSubWindow* window = WindowOf(view);
    return window ? ToCString(window->windowTitle()) : CString();
}

void CQuarvDeskApp::SetViewTitle(QWidget* view, const CString& title)
{
    if (QMdiSubWindow* window = WindowOf(view))
        window->setWindowTitle(ToQString(title));
}

void CQuarvDeskApp::AddView(QWidget* view, const char* title)
{
    auto* window = new CChildFrame(view);
    window->setWindowTitle(QString::fromUtf8(title));
    m_pMainFrame->GetMdiArea()->addSubWindow(window);
    window->showMaximized();
    m_pMainFrame->GetMdiArea()->setActiveSubWindow(window);
    MarkTitleDirty();
}

CQuarvDeskView* CQuarvDeskApp::OpenToolView()
{
    if (!m_pMainFrame)
        return nullptr;
    auto* view = new CQuarvDeskView;
    AddView(view, "工具");
    return view;
}

CStartView* CQuarvDeskApp::OpenStartPage()
{
    if (!m_pMainFrame)
        return nullptr;
    auto* page = new CStartView;
    AddView(page, "QUARVDesk项目");
    return page;
}

void CQuarvDeskApp::CloseView(QWidget* view)
{
    if (QMdiSubWindow* window = WindowOf(view))
        window->close();
}

void CQuarvDeskApp::CloseStartPages()
{
    for (CStartView* page : StartPages())
        CloseView(page);
}

void CQuarvDeskApp::CloseAllViews(bool includeStartPages)
{
    for (CQuarvDeskView* view : ToolViews())
        CloseView(view);
    std::vector<CStartView*> pages = StartPages();
    if (!includeStartPages && !pages.empty())
        pages.pop_back(); // the newest stays
    for (CStartView* page : pages)
        CloseView(page);
}

void CQuarvDeskApp::OnGoToStartPage()
{
    const std::vector<CStartView*> pages = StartPages();
    if (pages.empty()) {
        OpenStartPage();
        return;
    }
    if (QMdiSubWindow* window = WindowOf(pages.front()))
        m_pMainFrame->GetMdiArea()->setActiveSubWindow(window);
}

void CQuarvDeskApp::OnWindowClose()
{
    CloseView(ActiveView());
}

// Help, exit and the other copies --------------------------------------------

void CQuarvDeskApp::OnHelp()
{
    const QString help = ToQString(GetExeDir()) + "/QUARVDESKHELP.chm";
    if (!QFileInfo::exists(help)) {
        QdMessageBox("请安装帮助文件！");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help)))
        QdMessageBox("对不起，您缺少支持软件！");
}

void CQuarvDeskApp::OnWeb(uint32_t id)
{
    // xdg-open starts, and reports success, whether or not the desktop has
    // a program for the address: the program is looked for first.
    const QUrl url(QString::fromLatin1(WebAddress(id)));
    const QString open = QStandardPaths::findExecutable("xdg-open");
    if (open.isEmpty() || !HasProgramFor(url) || !QProcess::startDetached(open, {url.toString()}))
        QdMessageBox("对不起，您缺少支持软件！");
}

void CQuarvDeskApp::OnAppExit()
{
    m_bExiting = true;
    if (!m_pMainFrame)
        return;
    // The save question must be seen with its program.
    if (m_pMainFrame->isMinimized() || !m_pMainFrame->isVisible())
        m_pMainFrame->Restore();
    m_pMainFrame->close();
}

void CQuarvDeskApp::OnAnotherInstance(const QString& path)
{
    if (!path.isEmpty())
        OpenDocumentFile(ToCString(path));
    if (m_pMainFrame)
        m_pMainFrame->Restore();
}
