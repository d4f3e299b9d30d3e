// The task pane "操作面板": its pages, and the plug-in's panes it loads.
#include "TaskPane.h"

#include <dlfcn.h>

#include <QApplication>
#include <QFileInfo>

#include "AppPath.h"
#include "Art.h"
#include "Commands.h"
#include "MessageSink.h"
#include "QuarvDeskApp.h"
#include "QuarvDeskView.h"
#include "Tools.h"

namespace {

struct SSibling {
    const char* group; // null: the group of the row before
    const char* task;
    uint32_t command;
    const char* program;
};

const SSibling kSiblings[] = {
    {"QUARV前处理", "Quarvex通用前处理模块", 121, "QuarvPre.exe"},
    {"QUARV后处理", "Quarvex多高层后处理模块", 123, "QuarvPost.exe"},
    {nullptr, "Quarvex厂房后处理模块", 124, "VeskPost.exe"},
    {"QUARV有限元计算", "Quarvex通用计算模块", 122, "QuarvCal.exe"},
    {"QUARV其他模块", "Quarvex节点设计模块", 125, "QuarvLink.exe"},
    {nullptr, "Quarvex出图模块", 127, "QuarvDraw.exe"},
    {nullptr, "Quarvex基础设计模块", 126, "QuarvBase.exe"},
};

// The icon of every link of the results and sibling pages.
const int32_t kLinkIcon = 8;

std::string TaskLibraryPath()
{
    return (GetToolDir() + "/Task.so").str();
}

} // namespace

CTaskPaneList::CTaskPaneList()
{
    const std::string path = TaskLibraryPath();
    m_pModule = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_pModule)
        return;
    auto create = reinterpret_cast<PFN_GreateToolTaskPanes>(dlsym(m_pModule, "GreateToolTaskPanes"));
    if (!create)
        return;
    std::vector<IToolTaskPane*> panes;
    create(panes);
    m_panes.insert(m_panes.end(), panes.begin(), panes.end());
}

CTaskPaneList::~CTaskPaneList()
{
    // Each pane was made inside the plug-in: it goes while the plug-in is
    // still there.
    for (IToolTaskPane* pane : m_panes)
        delete pane;
    m_panes.clear();
    if (m_pModule)
        dlclose(m_pModule);
}

IToolTaskPane* CTaskPaneList::Get(int32_t index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)] : nullptr;
}

CTaskPane::CTaskPane(CTaskPaneList* panes, QWidget* parent) : CTasksPane(parent), m_pPanes(panes) {}

void CTaskPane::Build()
{
    SetIcons(art::TaskIcons());
    AddStartPage();
    AddResultsPage();
    for (int32_t i = 0; i < m_pPanes->GetCount(); ++i)
        if (IToolTaskPane* pane = m_pPanes->Get(i))
            pane->Create(this);
    AddSiblingPage();
    SetActivePage(0);
}

void CTaskPane::AddStartPage()
{
    SetCaption("操作面板");
    const int32_t page = AddPage("开始工作");
    m_nRecentGroup = AddGroup(page, "打开工程", true);
    RefreshRecentProjects();
    const int32_t create = AddGroup(page, "新建工程", true);
    AddTask(create, "新建工程", 1, cmd::FileNew);
    const int32_t about = AddGroup(page, "关于我们", true);
    AddTask(about, "到起始页", 2, cmd::WindowStartPage);
    AddTask(about, "我们的主页", 3, cmd::HomePage);
    AddTask(about, "技术论坛", 4, cmd::Forum);
    AddTask(about, "检查更新", 5, cmd::Update);
    AddTask(about, "发送邮件", 6, cmd::Mail);
    AddTask(about, "关于QUARVDesk...", 7, cmd::About);
}

void CTaskPane::RefreshRecentProjects()
{
    if (m_nRecentGroup < 0)
        return;
    RemoveAllTasks(m_nRecentGroup);
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    const QStringList recent = app ? app->RecentFiles() : QStringList();
    for (int i = 0; i < recent.size() && i < 4; ++i)
        AddTask(m_nRecentGroup, ToCString(QFileInfo(recent[i]).fileName()), -1,
                cmd::RecentFirst + static_cast<uint32_t>(i));
    AddTask(m_nRecentGroup, "更多工程...", 0, cmd::FileOpen);
    update();
}

void CTaskPane::AddSiblingPage()
{
    const int32_t page = AddPage("QUARV系列软件");
    int32_t group = -1;
    for (const SSibling& s : kSiblings) {
        if (s.group)
            group = AddGroup(page, s.group, true);
        AddTask(group, s.task, kLinkIcon, s.command);
    }
}

int32_t CTaskPane::FindPageByCaption(const CString& caption) const
{
    for (int32_t i = 0; i < m_pPanes->GetCount(); ++i)
        if (IToolTaskPane* pane = m_pPanes->Get(i))
            if (pane->GetTitle() == caption)
                return i + 2;
    return -1;
}

void CTaskPane::OnActivePageChanged(int32_t page)
{
    const int32_t panes = m_pPanes->GetCount();
    if (page < 2 || page >= panes + 2) {
        m_pPanes->SetCurrent(-1);
        if (page == 1)
            FitResultsTree();
        return;
    }
    m_pPanes->SetCurrent(page - 2);
    if (IToolTaskPane* pane = m_pPanes->Current())
        pane->Layout();
}

void CTaskPane::resizeEvent(QResizeEvent* event)
{
    CTasksPane::resizeEvent(event);
    if (IToolTaskPane* pane = m_pPanes->Current())
        pane->Layout();
    else if (GetActivePage() == 1)
        FitResultsTree();
}

bool CTaskPane::RouteCommand(uint32_t id)
{
    if (IToolTaskPane* pane = m_pPanes->Current()) {
        if (pane->OnCommand(id, 0) || pane->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr))
            return true;
    }
    switch (id) {
    case cmd::OpenResult: OpenResult(); return true;
    case cmd::SaveToResults: SaveToResults(); return true;
    case cmd::RenameResult: RenameResult(); return true;
    case cmd::CopyResult: CopyResult(); return true;
    case cmd::DeleteResult: DeleteResult(); return true;
    default: break;
    }
    for (const SSibling& s : kSiblings)
        if (s.command == id) {
            LaunchSibling(s.program);
            return true;
        }
    return false;
}

bool CTaskPane::RouteNotify(uintptr_t ctrlId, const SNotify* header)
{
    if (!header)
        return false;
    if (header->idFrom == kResultsId && header->code == NM_DBLCLK) {
        OpenResult();
        return true;
    }
    IToolTaskPane* pane = m_pPanes->Current();
    intptr_t result = 0;
    return pane && pane->OnNotify(ctrlId, header, &result);
}

intptr_t CTaskPane::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case WM_OPENTOOL: OnToolChosen(static_cast<int32_t>(wParam)); return 0;
    case WM_COMMAND: {
        // A task link runs as the menu would: the frame offers it here first.
        CWnd* frame = ToWnd(window());
        if (frame && frame != this)
            return frame->SendMessage(WM_COMMAND, wParam, 0);
        return RouteCommand(static_cast<uint32_t>(wParam)) ? 1 : 0;
    }
    case WM_NOTIFY: return RouteNotify(wParam, reinterpret_cast<const SNotify*>(lParam)) ? 1 : 0;
    default: return 0;
    }
}

void CTaskPane::OnToolChosen(int32_t type)
{
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    CTools* tools = CTools::GetTools();
    if (!app || !tools)
        return;
    CTool tool = tools->GetTool(type);
    if (!tool.IsValid()) {
        QdMessageBox("对应的项目没有安装！");
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app->CloseStartPages();
    CQuarvDeskView* view = CTool::IsDefaultTool(type) ? app->FindToolView(tool) : nullptr;
    if (view) {
        tool.SetParam(0, view, nullptr);
        app->ActivateToolView(tool);
    } else {
        view = app->OpenToolView();
        tool.SetParam(0, view, nullptr);
        tool.ShowTool(view);
    }
    QApplication::restoreOverrideCursor();
}
