// The application object of the host program: one per process, made in
// main. It owns the task panes of the task-pane plug-in, the project's
// structure object (whose tool list is the process's current list) and the
// main frame; it runs the start-up, the project, window and help commands,
// keeps the frame's title and takes everything down in order.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "String.h"
#include "Tool.h"

class CMainFrame;
class CQuarvDeskView;
class CSingleInstance;
class CStartView;
class CStruct;
class CTaskPaneList;
class QMdiSubWindow;
class QWidget;

// The application's name: the frame's title, the settings' program name
// and the single-instance marker.
extern const char* const kAppName;

class CQuarvDeskApp : public QObject {
public:
    // The pane list (loading the task-pane plug-in), then the structure
    // object (installing a new current tool list).
    CQuarvDeskApp();
    // The frame, then the structure object (releasing every tool), then
    // the panes and their plug-in.
    ~CQuarvDeskApp() override;
    CQuarvDeskApp(const CQuarvDeskApp&) = delete;
    CQuarvDeskApp& operator=(const CQuarvDeskApp&) = delete;

    static CQuarvDeskApp* Get();

    // Qt's own dialogs and buttons (file dialogs, Yes/No/Cancel) in Chinese,
    // as the rest of the program; false when the translation is not there.
    static bool InstallQtTranslations();

    // The start-up. False ends the program: another copy runs (the project
    // named in the arguments went to it) or the frame could not be made.
    bool InitInstance(const QStringList& arguments);
    // Runs the event loop until the frame closes the program.
    int Run();
    // Keeps the frame's state for the next start.
    int ExitInstance();
    // The frame closed for good.
    void OnFrameClosed();

    // "QuarvDesk - 未命名", or "QuarvDesk - " and the project's name: the
    // part of the path after its last '/', cut before its last '.'.
    CString GetFrameTitle() const { return FrameTitleOf(m_strProjectPath); }
    static CString FrameTitleOf(const CString& projectPath);
    // The title is recomposed when the program is next idle.
    void MarkTitleDirty();

    void ReadTrayOptions();
    void WriteTrayOptions();
    bool MinToTray() const { return m_bMinToTray; }
    bool CloseToTray() const { return m_bCloseToTray; }
    void SetTrayOptions(bool minToTray, bool closeToTray);
    bool IsExiting() const { return m_bExiting; }

    // The application's commands (project, window, help, exit); false for
    // any other id.
    bool OnCommand(uint32_t id);
    // Finishes the entry the engineer is typing in (an edit, a grid cell's
    // editor) as leaving it does, so that its page applies it with its
    // follow-on values or refuses it before anything reads the tools.
    // Every command and every close of the project starts with it.
    static void FinishEntry();
    // Whether the file reads as a project (checked before anything closes).
    // A compound file that is an empty project or holds the tool list; when
    // not, `why` says what its read found.
    static bool IsProjectFile(const CString& path, CString* why = nullptr);

    // Project.
    const CString& GetProjectPath() const { return m_strProjectPath; }
    CStruct* GetStruct() const { return m_pStruct.get(); }
    CTaskPaneList* GetPaneList() const { return m_pPaneList.get(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    // Opens the project file after closing the open one (which may be
    // cancelled); false when nothing was opened.
    bool OpenDocumentFile(const CString& path);
    // A path for the project: true at once when it has one, else the
    // engineer names a file (false when cancelled).
    bool AskProjectPath();
    // Lets the engineer add the open tools to the project, then writes the
    // project to the path. False (with the error shown) when the file was
    // not written; the project keeps the file it had.
    bool SaveProject(const CString& path);
    // Asks before losing work, then leaves an empty project without a path
    // and without windows. False when the engineer cancelled or the save he
    // asked for failed: nothing changes then.
    bool CloseProject();
    // The save dialog over the open tools that the project does not hold;
    // the chosen ones join it. False when there were none or it was
    // cancelled. leftOut: the open tools the engineer left out on 确定.
    bool AddNewToolsToProject(bool report, std::vector<CTool>* leftOut = nullptr);
    // Names the open tools a save left outside the project (none: nothing).
    void SayToolsLeftOut(const std::vector<CTool>& leftOut) const;
    std::vector<CTool> CollectNewTools() const;
    // Removes the tools from the project, closing their views first.
    void RemoveTools(const std::vector<int64_t>& ids);

    // Recent projects, newest first (at most 12).
    QStringList RecentFiles() const;

    // Views, in the order they were opened.
    std::vector<CQuarvDeskView*> ToolViews() const;
    std::vector<CStartView*> StartPages() const;
    // The view of the window that is current; null when none.
    QWidget* ActiveView() const;
    CQuarvDeskView* FindToolView(const CTool& tool) const;
    bool ActivateToolView(const CTool& tool);
    // Brings the tool's view to the front, else shows the tool in a new view
    // (the start pages close), as the results list opens a project's tool.
    void ShowToolInView(CTool& tool);
    // The view's title: the tool's description when the project holds it,
    // else its default description numbered after the open views of its
    // type.
    void RetitleToolView(CQuarvDeskView* view);
    // The title of the window that shows the view.
    CString GetViewTitle(const QWidget* view) const;
    void SetViewTitle(QWidget* view, const CString& title);
    // A new, empty tool view, made the current window.
    CQuarvDeskView* OpenToolView();
    CStartView* OpenStartPage();
    void CloseView(QWidget* view);
    void CloseStartPages();
    // Every tool view; every start page too, or all but the newest.
    void CloseAllViews(bool includeStartPages);

private:
    void RefreshTitle();
    // The document's variant of the save commands: with no name, the
    // engineer names the file (proposing the project's name or a default
    // one); the saved file becomes the project's file and a recent one.
    bool DoSave(CString name);
    // AskProjectPath and SaveProject; the path it had comes back when the
    // save fails.
    bool SaveAskingPath();
    // The path itself, or, for a file marked read-only, the name the
    // engineer gives instead after being told (empty: he chose not to save).
    CString WritablePath(const CString& path);
    // The project path becomes the path and it joins the recent projects.
    void SetPathName(const CString& path);
    void AddToRecentFiles(const CString& path);
    // A file gone from the recent files and the start page's list.
    void RemoveFromRecentFiles(const CString& path);
    static void WriteRecentFiles(const QStringList& files);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileOpen();
    void OnAppExit();
    void OnGoToStartPage();
    void OnWindowClose();
    void OnHelp();
    void OnWeb(uint32_t id);
    // Opens the project a second copy of the program was started with,
    // then comes to the front.
    void OnAnotherInstance(const QString& path);
    // Shows the view in a new window of the frame, made the current one.
    void AddView(QWidget* view, const char* title);
    std::vector<QMdiSubWindow*> Windows() const;
    // The views of one class, in the order they were opened.
    template <class V>
    std::vector<V*> ViewsOf() const;
    QMdiSubWindow* WindowOf(const QWidget* view) const;

    std::unique_ptr<CTaskPaneList> m_pPaneList;
    CString m_strProjectPath;
    std::unique_ptr<CStruct> m_pStruct;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CSingleInstance> m_pInstance;
    bool m_bCloseToTray = true;
    bool m_bMinToTray = true;
    bool m_bExiting = false;
    bool m_bTitleDirty = true;
    bool m_bTitleQueued = false;
    bool m_bRunning = false;
};
