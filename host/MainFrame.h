// The main frame: the menu bar, the tool bar and the status bar built from
// the command table, the tabbed area of the views, the task pane docked on
// the left and the tray icon. Every command is offered to the task pane
// first, then to the frame, then to the application.
#pragma once

#include <QMainWindow>

#include <map>

#include "TrayIcon.h"
#include "WndBase.h"

class CTaskPane;
class CTaskPaneList;
class QAction;
class QDockWidget;
class QMdiArea;
class QMenu;
class QToolBar;

class CMainFrame : public CWndBase<QMainWindow> {
public:
    explicit CMainFrame(CTaskPaneList* panes);
    ~CMainFrame() override;

    // Runs the command as the menu would; false when nobody takes it.
    bool OnCommand(uint32_t id);
    // WM_COMMAND runs the command; WM_USER+1 (the tray's notification
    // message) answers 0: the tray hook answers it.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    QMdiArea* GetMdiArea() const { return m_pMdi; }
    CTaskPane* GetTaskPane() const { return m_pTaskPane; }
    QDockWidget* GetTaskDock() const { return m_pDock; }
    CTrayIcon& GetTray() { return m_Tray; }
    // The menu action of a command; null when none.
    QAction* GetAction(uint32_t id) const;
    // The Tools menu (shown only while no view is open).
    QMenu* GetToolsMenu() const { return m_pToolsMenu; }

    // Shows the task pane's page and the pane.
    void ShowTaskPage(int32_t page);
    // The Tools menu's family command: its page, or "该种类型的工具没有安装，
    // 无法使用！".
    void ShowFamilyPage(uint32_t id);
    // Back from the tray or the task bar, at the front.
    void Restore();
    // Brings the check marks of the Tools menu up to date.
    void UpdateToolsChecks();
    // The Tools menu and the Help menu's order follow whether a view is open.
    void UpdateMenus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    QAction* MakeAction(uint32_t id);
    void FillRecentMenu(QMenu* menu);
    void OnOptions();
    // Hides the frame to the tray, when there is a tray to come back from.
    bool HideToTray();

    QMdiArea* m_pMdi;
    QDockWidget* m_pDock;
    CTaskPane* m_pTaskPane;
    QToolBar* m_pToolBar = nullptr;
    QMenu* m_pToolsMenu = nullptr;
    QMenu* m_pFrameHelp = nullptr;
    QMenu* m_pViewHelp = nullptr;
    std::map<uint32_t, QAction*> m_Actions;
    CTrayIcon m_Tray;
};
