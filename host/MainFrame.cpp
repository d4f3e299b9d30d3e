// The main frame: its bars, tabbed views, task pane and tray icon, and the
// routing of its commands.
#include "MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

#include "Art.h"
#include "Commands.h"
#include "MessageSink.h"
#include "QuarvDeskApp.h"
#include "SmallDialogs.h"
#include "TaskPane.h"

namespace {

// The tray icon's id, which is also its menu's id.
const uint32_t kTrayId = 165;
const uint32_t kTrayIconResource = 128;

// "打开项目(&O)...\tCtrl+O" without the key's part.
QString MenuText(const char* text)
{
    return QString::fromUtf8(text).section('\t', 0, 0);
}

} // namespace

CMainFrame::CMainFrame(CTaskPaneList* panes) : m_pMdi(new QMdiArea), m_pDock(new QDockWidget), m_Tray(kTrayId)
{
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    setWindowTitle(kAppName);
    setWindowIcon(art::AppIcon());
    setAcceptDrops(true);
    m_Tray.AttachWindow(this);

    // The views: tabs at the top, each with its close button.
    m_pMdi->setViewMode(QMdiArea::TabbedView);
    m_pMdi->setTabsClosable(true);
    m_pMdi->setDocumentMode(true);
    m_pMdi->setTabPosition(QTabWidget::North);
    setCentralWidget(m_pMdi);
    QObject::connect(m_pMdi, &QMdiArea::subWindowActivated, this, [this, app](QMdiSubWindow*) {
        UpdateMenus();
        if (app)
            app->MarkTitleDirty();
    });

    // The task pane, docked on the left.
    m_pTaskPane = new CTaskPane(panes);
    SetDlgCtrlID(m_pTaskPane, cmd::ViewTaskPane);
    m_pDock->setObjectName("TaskPane");
    m_pDock->setWindowTitle(QString::fromUtf8("操作面板"));
    m_pDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_pDock->setWidget(m_pTaskPane);
    m_pDock->setMinimumWidth(240);
    addDockWidget(Qt::LeftDockWidgetArea, m_pDock);
    resizeDocks({m_pDock}, {300}, Qt::Horizontal);

    BuildMenus();
    BuildToolBar();
    statusBar()->showMessage(QString());
    m_pTaskPane->Build();
    UpdateMenus();
}

CMainFrame::~CMainFrame()
{
    // Qt's destruction of the children below must not call back into a
    // frame that is already gone.
    QObject::disconnect(m_pMdi, nullptr, this, nullptr);
    QObject::disconnect(m_pDock, nullptr, nullptr, nullptr);
    m_Tray.SetIconResource(0);
}

QAction* CMainFrame::MakeAction(uint32_t id)
{
    auto it = m_Actions.find(id);
    if (it != m_Actions.end())
        return it->second;
    const SCommand* c = FindCommand(id);
    auto* action = new QAction(c ? MenuText(c->text) : QString(), this);
    if (c) {
        if (*c->key)
            action->setShortcut(QKeySequence(QString::fromLatin1(c->key)));
        const QStringList status = QString::fromUtf8(c->status).split('\n');
        action->setStatusTip(status.value(0));
        action->setToolTip(status.value(1, status.value(0)));
    }
    action->setIcon(art::CommandIcon(id));
    action->setIconVisibleInMenu(false);
    QObject::connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_Actions[id] = action;
    return action;
}

QAction* CMainFrame::GetAction(uint32_t id) const
{
    auto it = m_Actions.find(id);
    return it == m_Actions.end() ? nullptr : it->second;
}

void CMainFrame::BuildMenus()
{
    for (const SMenu& m : FrameMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.title));
        const bool help = QString::fromUtf8(m.title).startsWith(QString::fromUtf8("帮助"));
        if (help)
            m_pFrameHelp = menu;
        if (m.items.size() > 2 && m.items[0] == cmd::ToolsStart)
            m_pToolsMenu = menu;
        for (uint32_t id : m.items) {
            if (id == 0) {
                menu->addSeparator();
            } else if (id == cmd::RecentFirst) {
                QMenu* recent = menu->addMenu(QString::fromUtf8("最近的项目"));
                QObject::connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(recent); });
            } else if (id == cmd::ToolBarsPlaceholder) {
                // The list of tool bars; filled once the tool bar exists.
                QMenu* bars = menu->addMenu(QString::fromUtf8("工具栏(&T)"));
                bars->setObjectName("ToolBars");
            } else {
                QAction* action = MakeAction(id);
                menu->addAction(action);
            }
        }
    }
    // The Help menu while a view is open lists the same commands in
    // another order.
    m_pViewHelp = new QMenu(QString::fromUtf8(ViewHelpMenu().title), this);
    for (uint32_t id : ViewHelpMenu().items) {
        if (id == 0)
            m_pViewHelp->addSeparator();
        else
            m_pViewHelp->addAction(MakeAction(id));
    }
    menuBar()->addMenu(m_pViewHelp);

    for (uint32_t id : {cmd::ToolsStart, cmd::ToolsResults, cmd::ToolsSections, cmd::ToolsMembers, cmd::ToolsComposite,
                        cmd::ToolsFoundation, cmd::ToolsJoints, cmd::ToolsLibraries})
        GetAction(id)->setCheckable(true);
    QObject::connect(m_pToolsMenu, &QMenu::aboutToShow, this, [this] { UpdateToolsChecks(); });

    QAction* statusToggle = GetAction(cmd::ViewStatusBar);
    statusToggle->setCheckable(true);
    statusToggle->setChecked(true);
    QAction* paneToggle = GetAction(cmd::ViewTaskPane);
    paneToggle->setCheckable(true);
    paneToggle->setChecked(true);
    QObject::connect(m_pDock, &QDockWidget::visibilityChanged, paneToggle,
                     [this, paneToggle] { paneToggle->setChecked(m_pDock->isVisible()); });
}

void CMainFrame::BuildToolBar()
{
    const SCommand* standard = FindCommand(cmd::ViewToolBar);
    m_pToolBar = addToolBar(QString::fromUtf8(standard->text));
    m_pToolBar->setObjectName("Standard");
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pToolBar->setIconSize(QSize(24, 24));
    for (uint32_t id : ToolBarButtons()) {
        if (id == 0)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(MakeAction(id));
    }
    if (auto* bars = menuBar()->findChild<QMenu*>("ToolBars")) {
        QAction* toggle = m_pToolBar->toggleViewAction();
        toggle->setStatusTip(QString::fromUtf8(standard->status).section('\n', 0, 0));
        bars->addAction(toggle);
    }
}

void CMainFrame::FillRecentMenu(QMenu* menu)
{
    menu->clear();
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    const QStringList recent = app ? app->RecentFiles() : QStringList();
    if (recent.isEmpty()) {
        menu->addAction("Recent File")->setEnabled(false);
        return;
    }
    for (int i = 0; i < recent.size(); ++i) {
        const uint32_t id = cmd::RecentFirst + static_cast<uint32_t>(i);
        QAction* action = menu->addAction(QString("&%1 %2").arg(i + 1).arg(recent[i]));
        action->setStatusTip(QString::fromUtf8("打开本工程"));
        QObject::connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
}

void CMainFrame::UpdateMenus()
{
    // The Tools menu belongs to the frame's own menu: it goes while a view
    // is open.
    const bool viewOpen = m_pMdi->currentSubWindow() != nullptr || !m_pMdi->subWindowList().isEmpty();
    if (m_pToolsMenu)
        m_pToolsMenu->menuAction()->setVisible(!viewOpen);
    if (m_pFrameHelp)
        m_pFrameHelp->menuAction()->setVisible(!viewOpen);
    if (m_pViewHelp)
        m_pViewHelp->menuAction()->setVisible(viewOpen);
}

void CMainFrame::UpdateToolsChecks()
{
    const int32_t active = m_pTaskPane->GetActivePage();
    GetAction(cmd::ToolsStart)->setChecked(active == 0);
    GetAction(cmd::ToolsResults)->setChecked(active == 1);
    for (uint32_t id : {cmd::ToolsSections, cmd::ToolsMembers, cmd::ToolsComposite, cmd::ToolsFoundation,
                        cmd::ToolsJoints, cmd::ToolsLibraries}) {
        const int32_t page = m_pTaskPane->FindPageByCaption(FamilyCaption(id));
        GetAction(id)->setChecked(page >= 0 && page == active);
    }
}

void CMainFrame::ShowTaskPage(int32_t page)
{
    m_pTaskPane->SetActivePage(page);
    m_pDock->show();
}

void CMainFrame::ShowFamilyPage(uint32_t id)
{
    const int32_t page = m_pTaskPane->FindPageByCaption(FamilyCaption(id));
    if (page < 0) {
        QdMessageBox("该种类型的工具没有安装，无法使用！");
        return;
    }
    ShowTaskPage(page);
}

void CMainFrame::Restore()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool CMainFrame::OnCommand(uint32_t id)
{
    CQuarvDeskApp::FinishEntry();
    // The task pane (the pane of its active page first) sees every command
    // before the frame.
    if (m_pTaskPane && m_pTaskPane->RouteCommand(id))
        return true;
    switch (id) {
    case cmd::ViewTaskPane: m_pDock->setVisible(!m_pDock->isVisible()); return true;
    case cmd::ViewStatusBar: statusBar()->setVisible(!statusBar()->isVisible()); return true;
    case cmd::Options: OnOptions(); return true;
    case cmd::TrayShow: Restore(); return true;
    case cmd::ToolsStart: ShowTaskPage(0); return true;
    case cmd::ToolsResults: ShowTaskPage(1); return true;
    case cmd::ToolsSections:
    case cmd::ToolsMembers:
    case cmd::ToolsComposite:
    case cmd::ToolsFoundation:
    case cmd::ToolsJoints:
    case cmd::ToolsLibraries: ShowFamilyPage(id); return true;
    default: {
        CQuarvDeskApp* app = CQuarvDeskApp::Get();
        return app && app->OnCommand(id);
    }
    }
}

intptr_t CMainFrame::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t)
{
    if (msg == WM_COMMAND)
        return OnCommand(static_cast<uint32_t>(wParam & 0xFFFF)) ? 1 : 0;
    return 0;
}

void CMainFrame::OnOptions()
{
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    if (!app)
        return;
    CDlgOption dlg(app->MinToTray(), app->CloseToTray(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    app->SetTrayOptions(dlg.MinToTray(), dlg.CloseToTray());
    app->WriteTrayOptions();
}

bool CMainFrame::HideToTray()
{
    // Hidden with no icon to come back by, the frame would strand the
    // project: it stays where it is then.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    m_Tray.SetIconResource(kTrayIconResource);
    hide();
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    if (app && app->CloseToTray() && !app->IsExiting() && HideToTray()) {
        event->ignore();
        return;
    }
    if (app && !app->CloseProject()) {
        event->ignore();
        return;
    }
    m_Tray.SetIconResource(0);
    event->accept();
    if (app)
        app->OnFrameClosed();
}

void CMainFrame::changeEvent(QEvent* event)
{
    CWndBase<QMainWindow>::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    if (isMinimized() && app && app->MinToTray()) {
        // Hidden once the state change is over.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                HideToTray();
        });
    } else if (!isMinimized()) {
        m_Tray.SetIconResource(0);
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!app || urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = QFileInfo(urls.front().toLocalFile()).absoluteFilePath();
    // Opened after the drop: opening may ask questions.
    QTimer::singleShot(0, this, [app, path] { app->OpenDocumentFile(ToCString(path)); });
}
