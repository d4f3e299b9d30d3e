// The library-editor page: its grids filled from their column tables and
// filters, its menus of commands, its information pane, and the pick it ends
// when a tool asks for an entry.
#include "LibEditor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "GridCtrl.h"
#include "MenuButton.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"
#include "ViewPreview.h"

namespace {

} // namespace

SLibColumn RowNoColumn(const char* title, int32_t width)
{
    return {title, width, [](const CObj&, int32_t row) { return CString::Formatted("%d", row); }};
}

std::vector<SPickButton> UseCancelButtons(CLibEditor* editor, std::function<void()> use, const char* useCaption,
                                          int32_t width)
{
    return {{19102, useCaption, width, {}, std::move(use)},
            {19103, "取消", width, {}, [editor] { editor->EndPick(IDCANCEL); }}};
}

CLibEditor::CLibEditor() = default;

CLibEditor::~CLibEditor() = default;

void CLibEditor::Define(std::vector<SLibGrid> grids, std::vector<SPickButton> picks)
{
    m_Grids = std::move(grids);
    m_Picks = std::move(picks);
}

void CLibEditor::SetMode(int32_t mode)
{
    const bool changed = mode != m_nMode;
    m_nMode = mode;
    if (changed && IsCreated())
        Layout();
}

CGridCtrl* CLibEditor::Grid(size_t i) const
{
    return i < m_pGrids.size() ? m_pGrids[i] : nullptr;
}

CReportView* CLibEditor::Pane(size_t i) const
{
    return i < m_pPanes.size() ? m_pPanes[i] : nullptr;
}

CViewPreview* CLibEditor::Preview(size_t i) const
{
    return i < m_pPreviews.size() ? m_pPreviews[i] : nullptr;
}

QLabel* CLibEditor::Picture(size_t i) const
{
    return i < m_pPictures.size() ? m_pPictures[i] : nullptr;
}

QComboBox* CLibEditor::Filter(size_t i) const
{
    return i < m_pFilters.size() ? m_pFilters[i] : nullptr;
}

bool CLibEditor::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const SLibGrid& g : m_Grids) {
        auto* grid = new CGridCtrl;
        grid->Create(QRect(0, 0, 100, 100), this, g.id);
        grid->SetListStyle();
        grid->SetSingleRowSelection(!g.multiSelect);
        const size_t index = m_pGrids.size();
        m_pGrids.push_back(grid);
        QObject::connect(grid, &QTableWidget::itemSelectionChanged, this, [this, index] {
            if (m_bFilling)
                return;
            const int64_t id = FirstSelectedId(index);
            if (FirstSelectedRow(index) > 0 && m_Grids[index].onSelect)
                m_Grids[index].onSelect(id);
            ShowInfo(index);
        });
        QObject::connect(grid, &QTableWidget::cellDoubleClicked, this, [this, index](int row, int) {
            if (row > 0 && m_Grids[index].onDoubleClick)
                m_Grids[index].onDoubleClick();
        });
        CReportView* pane = nullptr;
        if (g.paneId) {
            pane = new CReportView;
            QFont font = pane->font();
            font.setFamily("Arial");
            pane->setFont(font);
            pane->setReadOnly(true);
            CreateChildWindow(pane, QRect(), this, g.paneId);
        }
        m_pPanes.push_back(pane);
        CViewPreview* preview = nullptr;
        if (g.previewId) {
            preview = new CViewPreview;
            preview->Create(QRect(), this, g.previewId);
        }
        m_pPreviews.push_back(preview);
        QLabel* picture = nullptr;
        if (g.pictureId) {
            picture = new QLabel;
            CreateChildWindow(picture, QRect(), this, g.pictureId);
            picture->setAlignment(Qt::AlignCenter);
        }
        m_pPictures.push_back(picture);
        CMenuButton* menu = nullptr;
        if (g.menuId) {
            menu = new CMenuButton;
            menu->Create(g.menuCaption, QRect(), this, g.menuId);
            std::vector<SMenuEntry> entries;
            for (const SLibCommand& c : g.menu)
                entries.push_back(c.id ? SMenuEntry{c.id, c.text, {}} : SMenuEntry::Separator());
            entries.push_back(SMenuEntry::Separator());
            entries.push_back(SMenuEntry{g.cancelId, "取消操作", {}});
            menu->SetMenu(entries);
        }
        m_pMenus.push_back(menu);
        for (const SLibFilter& f : g.filters) {
            auto* label = new QLabel(ToQString(f.caption), this);
            auto* combo = new QComboBox;
            CreateChildWindow(combo, QRect(), this, f.id);
            QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                             [this](int) { OnFilterChanged(); });
            m_pFilterLabels.push_back(label);
            m_pFilters.push_back(combo);
        }
    }
    for (const SPickButton& p : m_Picks) {
        auto* button = new QPushButton(ToQString(p.caption));
        CreateChildWindow(button, QRect(), this, p.id);
        button->hide();
        const int32_t id = p.id;
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, id] { SendMessage(WM_COMMAND, static_cast<uintptr_t>(id), 0); });
        m_pPickButtons.push_back(button);
    }
    RefillFilters();
    Layout();
    OnCreated();
    return true;
}

void CLibEditor::OnCreated()
{
    for (size_t i = 0; i < m_Grids.size(); ++i) {
        // A two-level editor makes the selected library current before the
        // entries of the current library are listed.
        const int64_t current = m_Grids[i].currentId ? m_Grids[i].currentId() : 0;
        SelectRowByData(i, current);
        if (m_Grids[i].onSelect && FirstSelectedRow(i) > 0)
            m_Grids[i].onSelect(FirstSelectedId(i));
        ShowInfo(i);
    }
    if (!m_pGrids.empty())
        m_pGrids[0]->setFocus();
}

void CLibEditor::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    Layout();
}

void CLibEditor::Layout()
{
    if (m_pPickButtons.size() != m_Picks.size())
        return; // the controls are not made yet
    const int W = width(), H = height();
    const int B = m_nMode != 0 ? 32 : 0;
    // Pick buttons from the right, 10 pixels apart.
    int x = W - 10;
    for (size_t i = m_Picks.size(); i-- > 0;) {
        const SPickButton& p = m_Picks[i];
        const bool shown =
            m_nMode != 0 && (p.modes.empty() || std::find(p.modes.begin(), p.modes.end(), m_nMode) != p.modes.end());
        m_pPickButtons[i]->setVisible(shown);
        if (shown) {
            x -= p.width;
            m_pPickButtons[i]->setGeometry(x, H - 32, p.width, 22);
            x -= 10;
        }
    }
    if (m_pGrids.empty())
        return;
    int top = 10;
    if (!m_pFilters.empty()) {
        int fx = 10;
        for (size_t i = 0; i < m_pFilters.size(); ++i) {
            const int lw = m_pFilterLabels[i]->sizeHint().width();
            m_pFilterLabels[i]->setGeometry(fx, 10, lw, 22);
            fx += lw + 4;
            const SLibFilter* f = nullptr;
            size_t k = 0;
            for (const SLibGrid& g : m_Grids)
                for (const SLibFilter& ff : g.filters)
                    if (k++ == i)
                        f = &ff;
            const int fw = f ? f->width : 80;
            m_pFilters[i]->setGeometry(fx, 10, fw, 22);
            fx += fw + 10;
        }
        top = 42;
    }
    const int all = static_cast<int>(m_Grids.size());
    auto hidden = [&](int i) {
        const std::vector<int32_t>& modes = m_Grids[i].hiddenInModes;
        return std::find(modes.begin(), modes.end(), m_nMode) != modes.end();
    };
    int n = 0;
    for (int i = 0; i < all; ++i) {
        const bool shown = !hidden(i);
        n += shown ? 1 : 0;
        for (QWidget* w : {static_cast<QWidget*>(m_pGrids[i]), static_cast<QWidget*>(m_pMenus[i]),
                           static_cast<QWidget*>(m_pPanes[i]), static_cast<QWidget*>(m_pPreviews[i]),
                           static_cast<QWidget*>(m_pPictures[i])})
            if (w)
                w->setVisible(shown);
    }
    const int right = std::min(258, W / 3);
    const int gridW = std::max(10, W - right - 30);
    const int e = std::max(10, (H - top - B - 10 * std::max(n, 1)) / std::max(n, 1));
    for (int i = 0, slot = 0; i < all; ++i) {
        if (hidden(i))
            continue;
        const int y = top + slot++ * (e + 10);
        m_pGrids[i]->setGeometry(10, y, gridW, e);
        const int menuH = m_pMenus[i] ? 23 : 0;
        // A drawing or picture takes the top of the right-hand column.
        const int picH = m_pPreviews[i] || m_pPictures[i] ? m_Grids[i].previewHeight + 10 : 0;
        if (m_pPreviews[i])
            m_pPreviews[i]->setGeometry(gridW + 20, y, right, m_Grids[i].previewHeight);
        if (m_pPictures[i]) {
            m_pPictures[i]->setGeometry(gridW + 20, y, right, m_Grids[i].previewHeight);
            if (m_Grids[i].picture)
                m_pPictures[i]->setPixmap(m_Grids[i].picture(right, m_Grids[i].previewHeight));
        }
        if (m_pPanes[i])
            m_pPanes[i]->setGeometry(gridW + 20, y + picH, right, std::max(10, e - menuH - 6 - picH));
        if (m_pMenus[i])
            m_pMenus[i]->setGeometry(gridW + 20, y + e - menuH, right, menuH);
        Rebuild(i);
    }
}

bool CLibEditor::Listed(const CObj& entry) const
{
    if (m_Kept.count(entry.GetID()))
        return true;
    size_t k = 0;
    for (const SLibFilter& f : m_Grids[0].filters) {
        QComboBox* combo = m_pFilters[k++];
        const int index = combo->currentIndex();
        if (index <= 0 || !f.match)
            continue;
        if (!f.match(entry, index, ToCString(combo->currentText())))
            return false;
    }
    return true;
}

void CLibEditor::Fill(size_t grid)
{
    CGridCtrl* g = m_pGrids[grid];
    const SLibGrid& def = m_Grids[grid];
    std::vector<CObj*> rows;
    if (def.entries)
        for (CObj* e : def.entries())
            if (grid != 0 || Listed(*e))
                rows.push_back(e);
    const std::vector<SLibColumn> columns = def.makeColumns ? def.makeColumns() : def.columns;
    const int32_t cols = static_cast<int32_t>(columns.size());
    g->DeleteAllItems();
    g->SetRowCol(1, 0, static_cast<int32_t>(rows.size()) + 1, cols);
    for (int32_t c = 0; c < cols; ++c) {
        g->SetItemText(0, c, columns[c].title);
        g->SetColumnWidth(c, columns[c].width);
    }
    const int64_t defaultId = def.defaultId ? def.defaultId() : 0;
    for (int32_t r = 1; r <= static_cast<int32_t>(rows.size()); ++r) {
        const CObj& e = *rows[r - 1];
        const uint32_t colour = e.GetID() == defaultId ? kDefaultRowColour : kRowColour;
        for (int32_t c = 0; c < cols; ++c) {
            g->SetItemText(r, c, columns[c].text(e, r));
            g->SetItemBkColour(r, c, colour);
        }
        // The low 32 bits of the identifier, as a row's item data holds it.
        g->item(r, 0)->setData(Qt::UserRole, static_cast<int>(static_cast<int32_t>(e.GetID())));
    }
    g->ExpandColumnsToFit(true);
}

void CLibEditor::Rebuild(size_t grid)
{
    if (grid >= m_pGrids.size())
        return;
    m_bFilling = true;
    std::vector<int32_t> sel;
    m_pGrids[grid]->GetSel(sel);
    Fill(grid);
    m_pGrids[grid]->SetSel(sel);
    m_bFilling = false;
}

int64_t CLibEditor::RowId(size_t grid, int32_t row) const
{
    CGridCtrl* g = Grid(grid);
    if (!g || row < 1 || row >= g->GetRowCount() || !g->item(row, 0))
        return 0;
    return static_cast<int64_t>(static_cast<int32_t>(g->item(row, 0)->data(Qt::UserRole).toInt()));
}

std::vector<int64_t> CLibEditor::SelectedIds(size_t grid) const
{
    std::vector<int64_t> ids;
    CGridCtrl* g = Grid(grid);
    if (!g)
        return ids;
    std::vector<int32_t> rows;
    g->GetSel(rows);
    for (int32_t r : rows)
        ids.push_back(RowId(grid, r));
    return ids;
}

int32_t CLibEditor::FirstSelectedRow(size_t grid) const
{
    CGridCtrl* g = Grid(grid);
    if (!g)
        return -1;
    std::vector<int32_t> rows;
    g->GetSel(rows);
    return rows.empty() ? -1 : rows.front();
}

int64_t CLibEditor::FirstSelectedId(size_t grid) const
{
    const int32_t row = FirstSelectedRow(grid);
    return row > 0 ? RowId(grid, row) : 0;
}

void CLibEditor::SelectRow(size_t grid, int32_t row)
{
    CGridCtrl* g = Grid(grid);
    if (!g)
        return;
    m_bFilling = true;
    g->clearSelection();
    if (row > 0 && row < g->GetRowCount()) {
        g->SelectRow(row);
        g->scrollToItem(g->item(row, 0));
    }
    m_bFilling = false;
}

void CLibEditor::SelectRowByData(size_t grid, int64_t id)
{
    CGridCtrl* g = Grid(grid);
    if (!g || g->GetRowCount() < 2)
        return;
    int32_t row = 1;
    if (id != 0)
        for (int32_t r = 1; r < g->GetRowCount(); ++r)
            if (RowId(grid, r) == static_cast<int64_t>(static_cast<int32_t>(id))) {
                row = r;
                break;
            }
    SelectRow(grid, row);
}

void CLibEditor::ShowInfo(size_t grid)
{
    CReportView* pane = Pane(grid);
    if (pane && m_Grids[grid].selectionReport) {
        std::vector<int32_t> rows;
        Grid(grid)->GetSel(rows);
        std::vector<std::pair<int32_t, CObj*>> selected;
        const std::vector<CObj*> entries = m_Grids[grid].entries();
        for (int32_t r : rows) {
            const int64_t id = RowId(grid, r);
            for (CObj* e : entries)
                if (static_cast<int32_t>(e->GetID()) == static_cast<int32_t>(id))
                    selected.emplace_back(r, e);
        }
        pane->Clear();
        COutput out;
        out.InitDevice(COutput::DEVICE_RICHEDIT, pane);
        out.SetTitle(0);
        out.SetTabString(CString());
        m_Grids[grid].selectionReport(selected, out);
        return;
    }
    if (!pane || !m_Grids[grid].report || FirstSelectedRow(grid) < 1)
        return;
    const int64_t id = FirstSelectedId(grid);
    CObj* entry = nullptr;
    for (CObj* e : m_Grids[grid].entries())
        if (static_cast<int32_t>(e->GetID()) == static_cast<int32_t>(id))
            entry = e;
    if (!entry)
        return;
    if (CViewPreview* preview = Preview(grid); preview && m_Grids[grid].drawing)
        if (CPtr<CGraph> g = m_Grids[grid].drawing(*entry))
            preview->SetGraph(g);
    pane->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, pane);
    out.SetTitle(0);
    out.SetTabString(CString());
    m_Grids[grid].report(*entry, out);
}

void CLibEditor::RefillFilters()
{
    size_t k = 0;
    for (const SLibGrid& g : m_Grids)
        for (const SLibFilter& f : g.filters) {
            QComboBox* combo = m_pFilters[k++];
            if (f.fixed && combo->count() > 1)
                continue; // a fixed list is filled once
            const int pos = combo->count() <= 1 ? 0 : combo->currentIndex();
            combo->clear();
            combo->addItem(ToQString(f.all));
            std::vector<CString> seen;
            for (const CString& v : f.values()) {
                if (std::find(seen.begin(), seen.end(), v) != seen.end())
                    continue;
                seen.push_back(v);
                combo->addItem(ToQString(v));
            }
            combo->setCurrentIndex(std::clamp(pos, 0, combo->count() - 1));
        }
}

void CLibEditor::OnFilterChanged()
{
    m_Kept.clear();
    // A filter's values may follow another's (the sources of one kind).
    RefillFilters();
    // A filter may also choose what a later grid lists (a set of entries).
    for (size_t i = 0; i < m_pGrids.size(); ++i) {
        Rebuild(i);
        SelectRow(i, 1);
        ShowInfo(i);
    }
}

intptr_t CLibEditor::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case WM_ADDTOLIB: return OnAddToLib(reinterpret_cast<void*>(wParam));
    case WM_MODIFYINLIB: return OnModifyInLib(reinterpret_cast<void*>(wParam));
    case WM_TOOLOK: return OnToolOK();
    case WM_COMMAND: break;
    default: return CDialog::SendMessage(msg, wParam, lParam);
    }
    const int32_t id = static_cast<int32_t>(wParam);
    for (size_t i = 0; i < m_Grids.size(); ++i)
        if (m_Grids[i].menuId && m_Grids[i].menuId == id && m_pMenus[i]) {
            RunMenu(i, m_pMenus[i]->GetResult());
            return 1;
        }
    for (const SPickButton& p : m_Picks)
        if (p.id == id) {
            if (p.run)
                p.run();
            return 1;
        }
    return CDialog::SendMessage(msg, wParam, lParam);
}

void CLibEditor::RunMenu(size_t grid, int32_t command)
{
    if (command == 0)
        return;
    for (const SLibCommand& c : m_Grids[grid].menu)
        if (c.id == command && c.run) {
            c.run();
            return;
        }
}

void CLibEditor::EndPick(int32_t command)
{
    if (CWnd* parent = GetParentWnd())
        parent->SendMessage(WM_COMMAND, static_cast<uintptr_t>(command), 0);
}

void CLibEditor::RunDelete(size_t grid, const SDeleteSpec& spec)
{
    const std::vector<int64_t> ids = SelectedIds(grid);
    if (ids.empty()) {
        QdMessageBox(spec.none, MB_OK);
        return;
    }
    const int64_t defaultId = m_Grids[grid].defaultId ? m_Grids[grid].defaultId() : 0;
    if (spec.firstIsDefault && static_cast<int32_t>(ids.front()) == static_cast<int32_t>(defaultId)) {
        QdMessageBox(spec.firstIsDefault, MB_OK);
        return;
    }
    if (spec.refuse && spec.refuse(ids.front()))
        return;
    if (QdMessageBox(spec.question, MB_YESNO) != IDYES)
        return;
    const int32_t firstRow = FirstSelectedRow(grid);
    for (int64_t id : ids) {
        if (static_cast<int32_t>(id) == static_cast<int32_t>(defaultId) || (spec.keep && spec.keep(id)))
            continue;
        spec.remove(id);
    }
    if (grid == 0)
        RefillFilters();
    Rebuild(grid);
    CGridCtrl* g = Grid(grid);
    const int32_t last = g->GetRowCount() - 1;
    if (last >= 1)
        SelectRow(grid, spec.after == EAfterDelete::LastRow ? last : std::min(firstRow, last));
    else
        SelectRow(grid, -1);
    if (last >= 1 && m_Grids[grid].onSelect)
        m_Grids[grid].onSelect(FirstSelectedId(grid));
    ShowInfo(grid);
}

void CLibEditor::RunSetDefault(size_t grid, const char* none, const std::function<void(int64_t)>& set)
{
    const int32_t row = FirstSelectedRow(grid);
    if (row < 1) {
        QdMessageBox(none, MB_OK);
        return;
    }
    set(RowId(grid, row));
    Rebuild(grid);
    if (CGridCtrl* g = Grid(grid))
        g->scrollToItem(g->item(row, 0));
}

void CLibEditor::RunReset(size_t grid, const char* question, const std::function<void()>& reset)
{
    if (QdMessageBox(question, MB_YESNO) != IDYES)
        return;
    reset();
    if (grid == 0)
        RefillFilters();
    Rebuild(grid);
    SelectRow(grid, 1);
    if (m_Grids[grid].onSelect && FirstSelectedRow(grid) > 0)
        m_Grids[grid].onSelect(FirstSelectedId(grid));
    ShowInfo(grid);
}

void CLibEditor::ShowAddedLibrary()
{
    Rebuild(0);
    SelectRow(0, Grid(0)->GetRowCount() - 1);
    Rebuild(1);
    SelectRow(1, 1);
    ShowInfo(1);
}

void CLibEditor::ShowAddedEntries(unsigned before, unsigned after, const std::function<void(int64_t)>& makeCurrent)
{
    Rebuild(1);
    if (after <= before)
        return;
    SelectRow(1, Grid(1)->GetRowCount() - 1);
    makeCurrent(FirstSelectedId(1));
    ShowInfo(1);
}

void CLibEditor::RunAddLibrary(const std::function<int()>& runDialog)
{
    if (runDialog() == IDOK)
        ShowAddedLibrary();
}

void CLibEditor::RunEditLibrary(bool hasCurrent, const char* none, const std::function<int()>& runDialog)
{
    if (FirstSelectedRow(0) < 1 || !hasCurrent) {
        QdMessageBox(none, MB_OK);
        return;
    }
    if (runDialog() == IDOK) {
        Rebuild(0);
        ShowInfo(1);
    }
}

void CLibEditor::RunAddEntries(const std::function<unsigned()>& count, const std::function<void()>& runDialog,
                               const std::function<void(int64_t)>& makeCurrent)
{
    const unsigned before = count();
    runDialog();
    ShowAddedEntries(before, count(), makeCurrent);
}

void CLibEditor::RunEditEntry(bool hasLibrary, const char* none, const std::function<void(int64_t)>& makeCurrent,
                              const std::function<void()>& runDialog)
{
    if (FirstSelectedRow(1) < 1 || !hasLibrary) {
        QdMessageBox(none, MB_OK);
        return;
    }
    makeCurrent(FirstSelectedId(1));
    runDialog();
    Rebuild(1);
}

void CLibEditor::MakeDefaultLibrary(const CObj* cur, const std::function<void(int64_t)>& setDefault)
{
    if (cur)
        setDefault(cur->GetID());
    Rebuild(0);
}
