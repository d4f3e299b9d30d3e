// The two pane bases of the task-pane plug-in: CToolTaskPane answers the
// host's calls with the neutral values and asks the host for a tool;
// CTreeToolTaskPane shows a family's tools as a tree on one page of the
// host's tasks pane, with one task link that opens the chosen tool.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTreeWidget>

#include <vector>

#include "TasksPane.h"
#include "TreeItems.h"

class CToolTaskPane : public IToolTaskPane {
public:
    CString GetTitle() override { return CString(); }
    void Create(CTasksPane* host) override { m_pHost = host; }
    void Layout() override {}
    // An empty range: such a pane lists no results.
    void GetToolRange(int32_t& first, int32_t& end) override
    {
        first = 0;
        end = -1;
    }
    bool HasResults() override { return true; }
    bool OnCmdMsg(uint32_t, int32_t, void*, void*) override { return false; }
    bool OnNotify(uintptr_t, const SNotify*, intptr_t*) override { return false; }
    bool OnCommand(uintptr_t, intptr_t) override { return false; }
    CString GetDllName() override { return CString(); }

protected:
    // Asks the host to open a tool of the type (WM_OPENTOOL).
    void RequestTool(int32_t type);

    CTasksPane* m_pHost = nullptr; // not owned
};

class CTreeToolTaskPane : public CToolTaskPane {
public:
    // The command of the page's task link.
    static constexpr uint32_t kTaskCommand = 15101;

    // Deletes the tree when the host has not already done so.
    ~CTreeToolTaskPane() override;

    // Fits the tree's height to the host.
    void Layout() override;
    bool HasResults() override { return false; }
    // Claims the task link's command, whatever is asked of it.
    bool OnCmdMsg(uint32_t id, int32_t code, void* extra, void* handlerInfo) override;
    // The task link opens the selected tool ("请选择项目！" without one).
    bool OnCommand(uintptr_t wParam, intptr_t lParam) override;

    QTreeWidget* GetTree() const { return m_pTree; }
    CTreeItems& GetRoot() { return m_Root; }

protected:
    // Builds the family's tree into the root.
    virtual void FillTree() = 0;

    // Adds the page "工具－<title>" with one group holding the tree and the
    // task link; the images are a strip of 16-pixel images.
    void CreateTreePage(const CString& groupCaption, int32_t ctrlId, const QImage& images, const CString& taskText,
                        int32_t expandDepth);
    // A double click on the tree with the id opens the selected tool.
    bool OnTreeNotify(int32_t ctrlId, const SNotify* header);

private:
    // The selected item's type id; -1 when nothing is selected.
    int32_t SelectedType() const;
    void OpenSelected();

    // Made here, parented to the host's window, so Qt may delete it first.
    QPointer<QTreeWidget> m_pTree;
    std::vector<QIcon> m_Images;
    CTreeItems m_Root;
};
