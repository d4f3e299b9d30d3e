// The host's task pane "操作面板": the start page (0), the results page (1),
// one page per pane of the task-pane plug-in (pane i on page i + 2) and the
// page of the other programs it links to after them. CTaskPaneList loads the plug-in
// and owns its panes.
#pragma once

#include <QTreeWidget>

#include <vector>

#include "TasksPane.h"

class CTaskPaneList {
public:
    // Loads Tool/Task.so and collects its panes; without the plug-in or its
    // export the list stays empty.
    CTaskPaneList();
    // Deletes the panes, then unloads the plug-in.
    ~CTaskPaneList();
    CTaskPaneList(const CTaskPaneList&) = delete;
    CTaskPaneList& operator=(const CTaskPaneList&) = delete;

    int32_t GetCount() const { return static_cast<int32_t>(m_panes.size()); }
    IToolTaskPane* Get(int32_t index) const;
    // The pane whose page is active; null on the host's own pages.
    IToolTaskPane* Current() const { return Get(m_nCurrent); }
    void SetCurrent(int32_t index) { m_nCurrent = index; }

private:
    std::vector<IToolTaskPane*> m_panes; // owned; made inside the plug-in
    int32_t m_nCurrent = -1;
    void* m_pModule = nullptr;
};

class CTaskPane : public CTasksPane {
public:
    // The results tree's control id.
    static constexpr int32_t kResultsId = 120;

    CTaskPane(CTaskPaneList* panes, QWidget* parent = nullptr);

    // The pages in their order: start, results, the panes', the linked programs'.
    void Build();
    // The page of the pane with the title; -1 when no pane has it.
    int32_t FindPageByCaption(const CString& caption) const;
    // The start page's group of recent projects lists them anew.
    void RefreshRecentProjects();
    int32_t GetRecentGroup() const { return m_nRecentGroup; }

    // Offers a command to the pane of the active page, then to the page's
    // own commands (results and the linked programs). False when neither takes
    // it.
    bool RouteCommand(uint32_t id);
    // WM_OPENTOOL opens the tool; WM_COMMAND runs the command through the
    // frame; WM_NOTIFY goes to the results tree or the active pane.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // Opens a tool of the type in a view (a library tool's open view comes
    // to the front instead).
    void OnToolChosen(int32_t type);

    // The results page.
    QTreeWidget* GetResultsTree() const { return m_pResults; }
    // The project's tools grouped by family and type.
    void RefreshResults();
    void FitResultsTree();
    void OpenResult();
    void SaveToResults();
    void RenameResult();
    void CopyResult();
    void DeleteResult();

    // Starts a linked program found beside the desktop's program for
    // ".quarv" files.
    static void LaunchSibling(const char* program);

protected:
    void OnActivePageChanged(int32_t page) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddStartPage();
    void AddResultsPage();
    void AddSiblingPage();
    bool RouteNotify(uintptr_t ctrlId, const SNotify* header);
    // The selected result: its item, or null when nothing is selected;
    // `isTool` tells a result from a group item.
    QTreeWidgetItem* Selected(bool& isTool) const;
    // The selected result; null, with the message that fits, when nothing
    // or a group item is selected.
    QTreeWidgetItem* SelectedResult(const char* noneSelected, const char* groupSelected) const;
    QTreeWidgetItem* AddResultItem(QTreeWidgetItem* parent, const CString& text, int32_t image, int32_t kind,
                                   int64_t id = 0);

    CTaskPaneList* m_pPanes; // not owned
    int32_t m_nRecentGroup = -1;
    QTreeWidget* m_pResults = nullptr;
    std::vector<QIcon> m_imgResults;
};
