// The one library-editor page every library tool shows: one or two grids
// over element lists (the libraries of a set above, the entries of the
// current library below), each driven by a column table, with its own
// information pane, its own operation menu (a command table) and, for the
// first grid, a row of filters. The pick buttons of a pick dialog sit at the
// bottom right in the modes their table names. The common commands (delete,
// set default, regenerate) are parameterised here; each editor gives its
// tables, its entry dialogs and its texts.
//
// A grid row keeps the low 32 bits of its entry's identifier as its item
// data, read back sign-extended; the default entry's row is pale yellow.
// Every layout rebuilds the grids from the library and keeps their selected
// rows.
#pragma once

#include <QRect>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Dialog.h"
#include "EntryDialog.h"
#include "MessageSink.h"
#include "Obj.h"
#include "Ptr.h"

class CGraph;
class CGridCtrl;
class CViewPreview;
class QPixmap;
class CMenuButton;
class COutput;
class CReportView;
class QComboBox;
class QLabel;
class QPushButton;

// Messages of the entry dialogs to their library page.
constexpr uint32_t WM_MODIFYINLIB = WM_USER + 9;

constexpr uint32_t kDefaultRowColour = 0x8CFFFF; // RGB(255, 255, 140)
constexpr uint32_t kRowColour = 0xFFFFFF;

struct SLibColumn {
    const char* title = "";
    int32_t width = 80;
    // The cell text of an entry shown in data row `row` (1, 2, ...).
    std::function<CString(const CObj& entry, int32_t row)> text;
};

// Columns: a number ("%g" of the getter), a text, the row number ("%d").
template <class T>
SLibColumn NumColumn(const char* title, int32_t width, std::function<double(const T&)> get)
{
    return {title, width,
            [get](const CObj& e, int32_t) { return CString::Formatted("%g", get(static_cast<const T&>(e))); }};
}
template <class T>
SLibColumn TextColumn(const char* title, int32_t width, std::function<CString(const T&)> get)
{
    return {title, width, [get](const CObj& e, int32_t) { return get(static_cast<const T&>(e)); }};
}
SLibColumn RowNoColumn(const char* title, int32_t width);

// The entries of a list of shared elements (a library, a set of libraries),
// as a grid lists them.
template <class Range>
std::vector<CObj*> EntriesOf(Range&& range)
{
    std::vector<CObj*> v;
    for (auto& p : range)
        v.push_back(p.get());
    return v;
}

// The entries of a list of shared elements between two of its iterators.
template <class It>
std::vector<CObj*> EntriesBetween(It begin, It end)
{
    std::vector<CObj*> v;
    for (; begin != end; ++begin)
        v.push_back(begin->get());
    return v;
}

// A drop-down above the first grid: "全部" and then its values.
struct SLibFilter {
    int32_t id = 0;
    const char* caption = "";
    int32_t width = 80;
    // The values after "全部"; a fixed list is filled once, not from the library.
    std::function<std::vector<CString>()> values;
    bool fixed = false;
    // Whether the entry is listed under the filter's entry (index, text);
    // index 0 ("全部") lists every entry without asking.
    std::function<bool(const CObj& entry, int32_t index, const CString& text)> match;
    // The first entry, which lists every entry.
    const char* all = "全部";
};

// A menu entry: id 0 and no text is a separator.
struct SLibCommand {
    int32_t id = 0;
    const char* text = "";
    std::function<void()> run;
};

struct SLibGrid {
    int32_t id = 0;
    std::vector<SLibColumn> columns;
    // Columns that depend on what is shown (the bolts of a high-strength
    // library have one more); when set, asked at every fill.
    std::function<std::vector<SLibColumn>()> makeColumns;
    // The entries in list order (the library's list or the current library's).
    std::function<std::vector<CObj*>()> entries;
    std::function<int64_t()> defaultId;
    std::function<int64_t()> currentId;
    // The information pane (paneId 0: none) and what it shows of an entry.
    int32_t paneId = 0;
    std::function<void(CObj&, COutput&)> report;
    // In place of report: what the pane shows of every selected row at once,
    // each with its row number, in row order (none selected: none).
    std::function<void(const std::vector<std::pair<int32_t, CObj*>>&, COutput&)> selectionReport;
    // A picture above the information pane (previewHeight high): the
    // selected entry's drawing in a preview (previewId), or a fixed
    // picture of the editor's (pictureId) drawn for the size it gets.
    int32_t previewId = 0;
    std::function<CPtr<CGraph>(CObj&)> drawing;
    int32_t pictureId = 0;
    std::function<QPixmap(int32_t width, int32_t height)> picture;
    int32_t previewHeight = 110;
    // Several rows may be selected (the delete works on all of them).
    bool multiSelect = false;
    std::vector<SLibFilter> filters;
    // A row became the selected one (two-level editors make it current).
    std::function<void(int64_t id)> onSelect;
    // The operation menu: its button and its commands; the page adds the
    // closing separator and "取消操作" (cancelId).
    int32_t menuId = 0;
    const char* menuCaption = "";
    std::vector<SLibCommand> menu;
    int32_t cancelId = 0;
    // A double click on a row.
    std::function<void()> onDoubleClick;
    // The pick modes in which the grid, its pane, picture and menu are
    // hidden (a pick within the current library hides the library list).
    std::vector<int32_t> hiddenInModes;
};

// The entries grid's lists over the current library of a two-level editor
// (cur; null: none): entries(library) in list order, its default, the
// identifier of current(library) (0: none), a report of the library and
// then the entry; several rows may be selected.
template <class Lib, class Entry>
void ListCurrentLibrary(SLibGrid& g, const std::function<Lib*()>& cur,
                        const std::function<std::vector<CObj*>(Lib&)>& entries,
                        const std::function<CPtr<Entry>(Lib&)>& current, int32_t paneId)
{
    g.entries = [cur, entries] {
        Lib* l = cur();
        return l ? entries(*l) : std::vector<CObj*>();
    };
    g.defaultId = [cur] {
        Lib* l = cur();
        return l ? l->GetDefaultId() : int64_t(0);
    };
    g.currentId = [cur, current] {
        Lib* l = cur();
        const CPtr<Entry> e = l ? current(*l) : CPtr<Entry>();
        return e ? e->GetID() : int64_t(0);
    };
    g.paneId = paneId;
    g.report = [cur](CObj& e, COutput& out) {
        if (Lib* l = cur())
            l->Output(out);
        static_cast<Entry&>(e).Output(out);
    };
    g.multiSelect = true;
}

struct SPickButton {
    int32_t id = 0;
    const char* caption = "";
    int32_t width = 70;
    // The modes (other than 0) that show it; empty: every pick mode.
    std::vector<int32_t> modes;
    std::function<void()> run;
};

// The usual pair: "use" (19102, caption given) and "cancel" (19103 "取消"),
// 70 pixels wide; cancel ends the pick with IDCANCEL.
class CLibEditor;
std::vector<SPickButton> UseCancelButtons(CLibEditor* editor, std::function<void()> use,
                                          const char* useCaption = "确定", int32_t width = 70);

// The ids of a two-level editor (libraries above, their entries below): the
// library menu and its add, edit, delete and default commands, then the
// entry menu's add, edit, delete, default and reset. Each editor names its
// entry grid and entry menu itself.
#define QD_TWO_LEVEL_IDS(libMenu, addLib, editLib, deleteLib, defaultLib, add, edit, del, def, reset)                  \
    enum : int32_t {                                                                                                   \
        IDC_LIB_MENU = libMenu,                                                                                        \
        ID_ADD_LIB = addLib,                                                                                           \
        ID_EDIT_LIB = editLib,                                                                                         \
        ID_DELETE_LIB = deleteLib,                                                                                     \
        ID_DEFAULT_LIB = defaultLib,                                                                                   \
        ID_ADD = add,                                                                                                  \
        ID_EDIT = edit,                                                                                                \
        ID_DELETE = del,                                                                                               \
        ID_DEFAULT = def,                                                                                              \
        ID_RESET = reset,                                                                                              \
    }

// Where the selection goes after a delete.
enum class EAfterDelete : int32_t { LastRow, SamePosition };

struct SDeleteSpec {
    const char* none = "请选择要删除的项目！";
    const char* question = "";
    // Shown (and nothing deleted) when the first selected row is the
    // default entry; null: the default entry is skipped silently.
    const char* firstIsDefault = nullptr;
    // Refuses (with its own message) before the question; null: none.
    std::function<bool(int64_t firstId)> refuse;
    std::function<void(int64_t id)> remove;
    // Entries that are never removed (the default, built-in libraries).
    std::function<bool(int64_t id)> keep;
    EAfterDelete after = EAfterDelete::LastRow;
};

class CLibEditor : public CDialog {
public:
    CLibEditor();
    ~CLibEditor() override;

    int32_t GetMode() const { return m_nMode; }
    // A new mode shows or hides the pick buttons at once.
    void SetMode(int32_t mode);

    // WM_COMMAND of the menu buttons and pick buttons; WM_ADDTOLIB,
    // WM_MODIFYINLIB and WM_TOOLOK to the editor's handlers.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // The grids and what they show.
    CGridCtrl* Grid(size_t i) const;
    CReportView* Pane(size_t i) const;
    // The grid's drawing preview, or its picture (null: none).
    CViewPreview* Preview(size_t i) const;
    QLabel* Picture(size_t i) const;
    QComboBox* Filter(size_t i) const;
    // Identifiers of the selected rows, top down; the first one (0: none).
    std::vector<int64_t> SelectedIds(size_t grid) const;
    int64_t FirstSelectedId(size_t grid) const;
    int32_t FirstSelectedRow(size_t grid) const;
    // Row item data of a data row (sign-extended), 0 outside.
    int64_t RowId(size_t grid, int32_t row) const;

    // Rebuilds a grid from the library, keeping its selected rows.
    void Rebuild(size_t grid);
    // Selects the row of the identifier (row 1 when not shown) and scrolls
    // it into view; a grid without rows is left alone.
    void SelectRowByData(size_t grid, int64_t id);
    void SelectRow(size_t grid, int32_t row);
    // Rewrites the grid's pane for its first selected row (or, with a
    // selection report, for every selected row).
    void ShowInfo(size_t grid);
    // Refills the filters' lists, keeping their positions.
    void RefillFilters();
    // An entry added while the filters would hide it stays listed until
    // the filters change.
    void KeepListed(int64_t id) { m_Kept.insert(id); }

    // The common commands.
    void RunDelete(size_t grid, const SDeleteSpec& spec);
    void RunSetDefault(size_t grid, const char* none, const std::function<void(int64_t)>& set);
    void RunReset(size_t grid, const char* question, const std::function<void()>& reset);

    // After a dialog added a library (made current) to a two-level editor:
    // the last library row and the first entry row selected, pane rewritten.
    void ShowAddedLibrary();
    // After a dialog added entries to the current library (count before and
    // after): the last entry row selected and made current.
    void ShowAddedEntries(unsigned before, unsigned after, const std::function<void(int64_t)>& makeCurrent);

    // The dialogs of a two-level editor. A library dialog in add mode:
    // the library it added is shown.
    void RunAddLibrary(const std::function<int()>& runDialog);
    // A library dialog in edit mode on the selected library (none
    // selected, or no current library: the message).
    void RunEditLibrary(bool hasCurrent, const char* none, const std::function<int()>& runDialog);
    // An entry dialog in add mode: the entries it added (count before and
    // after) are shown, the last made current.
    void RunAddEntries(const std::function<unsigned()>& count, const std::function<void()>& runDialog,
                       const std::function<void(int64_t)>& makeCurrent);
    // An entry dialog in edit mode on the selected entry, made current
    // first (none selected, or no current library: the message).
    void RunEditEntry(bool hasLibrary, const char* none, const std::function<void(int64_t)>& makeCurrent,
                      const std::function<void()>& runDialog);

    // The current library (none: nothing) becomes the set's default.
    void MakeDefaultLibrary(const CObj* cur, const std::function<void(int64_t)>& setDefault);

    // Ends a pick: IDOK or IDCANCEL to the parent window.
    void EndPick(int32_t command);

protected:
    // The tables, given once by the editor's constructor.
    void Define(std::vector<SLibGrid> grids, std::vector<SPickButton> picks);

    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    // The library page's own OK and cancel (Enter, Escape) do nothing.
    void OnOK() override {}
    void OnCancel() override {}

    virtual intptr_t OnAddToLib(void* /*record*/) { return 0; }
    virtual intptr_t OnModifyInLib(void* /*record*/) { return 0; }
    // WM_TOOLOK: -1 keeps the pick dialog open.
    virtual intptr_t OnToolOK() { return 0; }
    // What the page does once its controls exist (selecting the current rows).
    virtual void OnCreated();
    // Places the controls in the client area.
    virtual void Layout();

    const std::vector<SLibGrid>& Grids() const { return m_Grids; }

private:
    void Fill(size_t grid);
    bool Listed(const CObj& entry) const;
    void OnFilterChanged();
    void RunMenu(size_t grid, int32_t command);

    std::vector<SLibGrid> m_Grids;
    std::vector<SPickButton> m_Picks;
    std::vector<CGridCtrl*> m_pGrids;
    std::vector<CReportView*> m_pPanes;
    std::vector<CViewPreview*> m_pPreviews;
    std::vector<QLabel*> m_pPictures;
    std::vector<CMenuButton*> m_pMenus;
    std::vector<QComboBox*> m_pFilters;
    std::vector<QLabel*> m_pFilterLabels;
    std::vector<QPushButton*> m_pPickButtons;
    std::set<int64_t> m_Kept;
    int32_t m_nMode = 0;
    bool m_bFilling = false;
};

// A two-level editor whose dialogs write the library themselves (plates,
// studs): Set is the set of libraries, Lib a library of it, LibDlg and
// EntryDlg the library and entry dialogs, built on (set or library, mode).
// The access to the set and the library comes from SAccess.
template <class Set, class Lib, class LibDlg, class EntryDlg>
class CTwoLevelEditor : public CLibEditor {
protected:
    struct SAccess {
        std::function<CPtr<Lib>(Set&)> cur;        // the current library
        std::function<unsigned(Lib&)> count;       // its number of entries
        std::function<void(Lib&, int64_t)> setCur; // makes an entry current
        const char* editLibNone;                   // no library selected to edit
        const char* editNone;                      // no entry selected to edit
        const char* pickNone;                      // no entry selected to use
    };
    CTwoLevelEditor(Set* set, SAccess access) : m_pLib(set), m_Access(std::move(access)) {}

    Lib* CurLib() const { return m_Access.cur(*m_pLib).get(); }
    // The library grid's lists and its default command.
    void ListLibraries(SLibGrid& libs)
    {
        libs.entries = [this] { return EntriesOf(m_pLib->GetLibList()); };
        libs.defaultId = [this] { return m_pLib->GetDefaultId(); };
        libs.currentId = [this] { return CurLib() ? CurLib()->GetID() : int64_t(0); };
    }
    SLibCommand DefaultLibraryCommand(int32_t id, const char* text)
    {
        return {id, text, [this] { MakeDefaultLibrary(CurLib(), [this](int64_t lib) { m_pLib->SetDefaultId(lib); }); }};
    }
    void AddLib()
    {
        RunAddLibrary([this] { return LibDlg(m_pLib, CEntryDialog::MODE_ADD).DoModal(); });
    }
    void EditLib()
    {
        RunEditLibrary(CurLib(), m_Access.editLibNone,
                       [this] { return LibDlg(m_pLib, CEntryDialog::MODE_EDIT).DoModal(); });
    }
    void AddEntries()
    {
        Lib* cur = CurLib();
        if (!cur)
            return;
        RunAddEntries([this, cur] { return m_Access.count(*cur); },
                      [cur] { EntryDlg(cur, CEntryDialog::MODE_ADD).DoModal(); },
                      [this, cur](int64_t id) { m_Access.setCur(*cur, id); });
    }
    void EditEntry()
    {
        Lib* cur = CurLib();
        RunEditEntry(
            cur, m_Access.editNone, [this, cur](int64_t id) { m_Access.setCur(*cur, id); },
            [cur] { EntryDlg(cur, CEntryDialog::MODE_EDIT).DoModal(); });
    }
    // The pick of the selected entry: made current, the pick ends.
    void PickEntry()
    {
        if (FirstSelectedRow(1) < 1 || !CurLib()) {
            QdMessageBox(m_Access.pickNone, MB_OK);
            return;
        }
        m_Access.setCur(*CurLib(), FirstSelectedId(1));
        EndPick(IDOK);
    }

    Set* m_pLib;

private:
    SAccess m_Access;
};
