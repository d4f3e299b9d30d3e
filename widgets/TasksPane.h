// The tasks pane the host docks beside its views, and the interface of the
// task panes a plug-in adds to it. The pane shows one page at a time, chosen
// from a list; a page is a column of titled groups, and a group holds task
// links (an icon, a text and a command id) and embedded windows. Both the
// host and the task-pane plug-in link this library, so the pane is the one
// window both sides know.
#pragma once

#include <QIcon>

#include <cstdint>
#include <vector>

#include "String.h"
#include "WndBase.h"

class QComboBox;
class QStackedWidget;

// A control in a page reports an event to the pane: WM_NOTIFY with the
// control's id as the first parameter and an SNotify* as the second.
constexpr uint32_t WM_NOTIFY = 0x004E;
// The notification codes keep the platform's numbers.
constexpr uint32_t NM_DBLCLK = static_cast<uint32_t>(-3);

// What a notification carries (the platform's notification header).
struct SNotify {
    int32_t idFrom = 0;
    uint32_t code = 0;
};

// The codes a pane's OnCmdMsg is asked with: run the command, or say
// whether it is available.
constexpr int32_t CN_COMMAND = 0;
constexpr int32_t CN_UPDATE_COMMAND_UI = -1;

class CTasksPane : public CWndBase<QWidget> {
public:
    explicit CTasksPane(QWidget* parent = nullptr);
    ~CTasksPane() override;

    // The caption of the whole pane (the dock shows it).
    void SetCaption(const CString& caption);
    CString GetCaption() const;

    // Pages, by index in the order they were added.
    int32_t AddPage(const CString& caption);
    int32_t GetPageCount() const;
    CString GetPageCaption(int32_t page) const;
    void SetPageCaption(int32_t page, const CString& caption);
    // Shows the page; an index outside the pages changes nothing.
    void SetActivePage(int32_t page);
    int32_t GetActivePage() const;

    // Groups, numbered across all pages in the order they were added.
    // A special group is drawn highlighted. -1 for a page that does not
    // exist.
    int32_t AddGroup(int32_t page, const CString& caption, bool special = false);
    int32_t GetGroupCount() const;
    CString GetGroupCaption(int32_t group) const;
    int32_t GetGroupPage(int32_t group) const;
    // The height of a group's caption bar in pixels.
    int32_t GetGroupCaptionHeight() const;

    // Task links of a group, in the order they were added; using one sends
    // WM_COMMAND with its command id (see OnTaskCommand). -1 for a group
    // that does not exist.
    int32_t AddTask(int32_t group, const CString& text, int32_t icon, uint32_t command);
    void RemoveAllTasks(int32_t group);
    int32_t GetTaskCount(int32_t group) const;
    CString GetTaskText(int32_t group, int32_t task) const;
    uint32_t GetTaskCommand(int32_t group, int32_t task) const;
    int32_t GetTaskIcon(int32_t group, int32_t task) const;
    // Uses the link as a click on it would.
    void ClickTask(int32_t group, int32_t task);

    // Embeds a window in a group at the given height; the group's window
    // becomes its parent. An item view reports a double click on an item
    // as NM_DBLCLK from its control id. False for a group that does not
    // exist or no window.
    bool AddWindow(int32_t group, QWidget* window, int32_t height);
    // A new height for an embedded window (at least one line).
    bool SetWindowHeight(QWidget* window, int32_t height);
    int32_t GetWindowHeight(const QWidget* window) const;

    // The icons the task links show, by index.
    void SetIcons(const std::vector<QIcon>& icons);

    // Reports a control's event: WM_NOTIFY to this window.
    void Notify(int32_t ctrlId, uint32_t code);

protected:
    // A task link was used: by default WM_COMMAND with the id to this window.
    virtual void OnTaskCommand(uint32_t id);
    // Another page became the active one.
    virtual void OnActivePageChanged(int32_t /*page*/) {}

private:
    struct STask;
    struct SGroup;
    SGroup* Group(int32_t group) const;
    const STask* Task(int32_t group, int32_t task) const;
    QIcon Icon(int32_t index) const;

    QComboBox* m_pSelector;
    QStackedWidget* m_pPages;
    std::vector<SGroup*> m_Groups; // owned
    std::vector<QIcon> m_Icons;
    int32_t m_nActive = -1;
};

// A task pane of a plug-in: one page of the host's tasks pane. The host
// calls these in this order of slots; Qt types stand in for the platform's
// types.
class IToolTaskPane {
public:
    // The family's title; the host finds the pane's page by it.
    virtual CString GetTitle() = 0;
    // Adds exactly one page to the host's pane and fills it.
    virtual void Create(CTasksPane* host) = 0;
    // Fits the pane's windows to the host's current size.
    virtual void Layout() = 0;
    // The half-open range [first, end) of the family's tool type ids.
    virtual void GetToolRange(int32_t& first, int32_t& end) = 0;
    // Whether the host lists the project's tools of this family as results.
    virtual bool HasResults() = 0;
    // True claims the command (the host then counts it handled/available).
    virtual bool OnCmdMsg(uint32_t id, int32_t code, void* extra, void* handlerInfo) = 0;
    // True when the pane handled a control's notification.
    virtual bool OnNotify(uintptr_t ctrlId, const SNotify* header, intptr_t* result) = 0;
    // True when the pane handled the command (wParam: the command id).
    virtual bool OnCommand(uintptr_t wParam, intptr_t lParam) = 0;
    // The plug-in that makes the family's tools (for information only).
    virtual CString GetDllName() = 0;
    // The host deletes every pane, before it unloads the plug-in.
    virtual ~IToolTaskPane() = default;
};

// The export of the task-pane plug-in: appends its panes, which the host
// owns from then on.
extern "C" {
typedef void (*PFN_GreateToolTaskPanes)(std::vector<IToolTaskPane*>& panes);
}
