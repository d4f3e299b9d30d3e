// The grid kit: cells addressed as the platform grid addressed them, fixed
// rows and columns, edits committed through the owner's handler, the list
// style and the widths and heights that fit the texts.
#include "GridCtrl.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Dialog.h"
#include "MessageSink.h"
#include "QtColour.h"
#include "WndData.h"

namespace {

constexpr int kStateRole = Qt::UserRole + 1; // kept GVIS_* bits
constexpr int kOwnBkRole = Qt::UserRole + 2; // the cell has a background of its own
constexpr uint32_t kKeptStates = GVIS_READONLY | GVIS_MODIFIED | GVIS_DROPHILITED;

} // namespace

// Hands a finished edit to the grid, which may refuse it.
class CGridEditDelegate : public QStyledItemDelegate {
public:
    explicit CGridEditDelegate(CGridCtrl* grid) : QStyledItemDelegate(grid), m_pGrid(grid) {}
    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override
    {
        if (auto* line = dynamic_cast<QLineEdit*>(editor))
            m_pGrid->CommitEdit(index.row(), index.column(), ToCString(line->text()));
    }

private:
    CGridCtrl* m_pGrid;
};

CGridCtrl::CGridCtrl(QWidget* parent) : CWndBase<QTableWidget>(parent), m_FixedBk(RGB(236, 233, 216))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(m_nDefHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(m_nDefWidth);
    setItemDelegate(new CGridEditDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    const auto follow = [this] { KeepHeadInView(); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(model(), &QAbstractItemModel::rowsInserted, this, follow);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model(), &QAbstractItemModel::columnsInserted, this, follow);
}

void CGridCtrl::KeepHeadInView()
{
    const int32_t fixed = std::min<int32_t>(m_nFixedRows, rowCount());
    if (fixed == 0 || fixed == rowCount() || verticalScrollBar()->value() == 0) {
        if (m_pHead)
            m_pHead->hide();
        return;
    }
    if (!m_pHead) {
        m_pHead = new QTableView(this);
        m_pHead->setModel(model());
        m_pHead->setSelectionModel(selectionModel());
        m_pHead->setItemDelegate(itemDelegate());
        m_pHead->horizontalHeader()->hide();
        m_pHead->verticalHeader()->hide();
        m_pHead->verticalHeader()->setMinimumSectionSize(1);
        m_pHead->horizontalHeader()->setMinimumSectionSize(1);
        m_pHead->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pHead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pHead->setFrameShape(QFrame::NoFrame);
        m_pHead->setFocusPolicy(Qt::NoFocus);
        m_pHead->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_pHead->setShowGrid(showGrid());
    m_pHead->setWordWrap(wordWrap());
    m_pHead->setHorizontalScrollMode(horizontalScrollMode());
    int32_t high = 0;
    for (int32_t r = 0; r < rowCount(); ++r) {
        m_pHead->setRowHidden(r, r >= fixed);
        if (r < fixed) {
            m_pHead->setRowHeight(r, rowHeight(r));
            high += rowHeight(r);
        }
    }
    m_pHead->clearSpans();
    for (int32_t c = 0; c < columnCount(); ++c) {
        m_pHead->setColumnHidden(c, isColumnHidden(c));
        m_pHead->setColumnWidth(c, columnWidth(c));
        for (int32_t r = 0; r < fixed; ++r)
            if (rowSpan(r, c) > 1 || columnSpan(r, c) > 1)
                m_pHead->setSpan(r, c, std::min(rowSpan(r, c), fixed - r), columnSpan(r, c));
    }
    const QRect view = viewport()->geometry();
    m_pHead->setGeometry(view.left(), view.top(), view.width(), std::min(high, view.height()));
    m_pHead->horizontalScrollBar()->setRange(horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
    m_pHead->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_pHead->show();
    m_pHead->raise();
}

bool CGridCtrl::Create(const QRect& rect, CWnd* parent, int32_t id)
{
    return CreateChildWindow(this, rect, parent, id);
}

bool CGridCtrl::Valid(int32_t row, int32_t col) const
{
    return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
}

bool CGridCtrl::IsFixed(int32_t row, int32_t col) const
{
    return row < m_nFixedRows || col < m_nFixedCols;
}

QTableWidgetItem* CGridCtrl::Cell(int32_t row, int32_t col)
{
    if (!Valid(row, col))
        return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem();
        it->setData(kStateRole, 0u);
        setItem(row, col, it);
        RefreshCell(row, col);
    }
    return it;
}

const QTableWidgetItem* CGridCtrl::CellIfAny(int32_t row, int32_t col) const
{
    return Valid(row, col) ? item(row, col) : nullptr;
}

void CGridCtrl::RefreshCell(int32_t row, int32_t col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it)
        return;
    const uint32_t kept = it->data(kStateRole).toUInt();
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (IsFixed(row, col)) {
        if (!it->data(kOwnBkRole).toBool())
            it->setBackground(ToQColor(m_FixedBk));
    } else {
        f |= Qt::ItemIsSelectable;
        if (!(kept & GVIS_READONLY))
            f |= Qt::ItemIsEditable;
    }
    it->setFlags(f);
}

void CGridCtrl::RefreshAll()
{
    for (int32_t r = 0; r < rowCount(); ++r)
        for (int32_t c = 0; c < columnCount(); ++c) {
            if (!item(r, c))
                Cell(r, c);
            else
                RefreshCell(r, c);
        }
}

bool CGridCtrl::SetRowCount(int32_t rows)
{
    if (rows < 0)
        return false;
    setRowCount(rows);
    m_nFixedRows = std::min(m_nFixedRows, rows);
    RefreshAll();
    return true;
}

bool CGridCtrl::SetColumnCount(int32_t cols)
{
    if (cols < 0)
        return false;
    setColumnCount(cols);
    m_nFixedCols = std::min(m_nFixedCols, cols);
    RefreshAll();
    return true;
}

bool CGridCtrl::SetFixedRowCount(int32_t rows)
{
    if (rows < 0)
        return false;
    if (rows > rowCount())
        setRowCount(rows);
    m_nFixedRows = rows;
    RefreshAll();
    KeepHeadInView();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int32_t cols)
{
    if (cols < 0)
        return false;
    if (cols > columnCount())
        setColumnCount(cols);
    m_nFixedCols = cols;
    RefreshAll();
    return true;
}

bool CGridCtrl::DeleteAllItems()
{
    clear();
    setRowCount(0);
    setColumnCount(0);
    m_nFixedRows = m_nFixedCols = 0;
    return true;
}

bool CGridCtrl::DeleteNonFixedRows()
{
    setRowCount(m_nFixedRows);
    return true;
}

bool CGridCtrl::SetItemText(int32_t row, int32_t col, const CString& text)
{
    QTableWidgetItem* it = Cell(row, col);
    if (!it)
        return false;
    it->setText(ToQString(text));
    if (row < m_nFixedRows && columnWidth(col) > 0 && columnWidth(col) < HeadingWidth(col)) {
        setColumnWidth(col, HeadingWidth(col));
        if (m_bFitColumns)
            ExpandColumnsToFit();
    }
    return true;
}

int32_t CGridCtrl::GridLine() const
{
    // A cell is drawn inside its right and bottom grid lines.
    return showGrid() ? 1 : 0;
}

int32_t CGridCtrl::HeadingWidth(int32_t col) const
{
    int32_t need = 0;
    if (col < 0 || col >= columnCount())
        return 0;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    for (int32_t r = 0; r < std::min(m_nFixedRows, rowCount()); ++r) {
        const QTableWidgetItem* it = item(r, col);
        // A heading over several columns is the columns' together.
        if (!it || it->text().isEmpty() || columnSpan(r, col) > 1)
            continue;
        need = std::max(need, itemDelegate()->sizeHint(opt, model()->index(r, col)).width());
    }
    return need > 0 ? need + GridLine() : 0;
}

int32_t CGridCtrl::TextWidth(int32_t col, bool* words) const
{
    if (words)
        *words = false;
    if (col < 0 || col >= columnCount())
        return 0;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    int32_t need = 0;
    for (int32_t r = m_nFixedRows; r < rowCount(); ++r) {
        const QTableWidgetItem* it = item(r, col);
        if (!it || it->text().isEmpty() || columnSpan(r, col) > 1)
            continue;
        // An edited cell's text is the engineer's to change, and columns
        // must not jump while typing; a read-only cell of an edited grid (a
        // picked crane's name) shows whole as in a read-only grid.
        if (m_bEditable && (it->flags() & Qt::ItemIsEditable))
            continue;
        const QString shown = it->text().trimmed();
        if (shown.isEmpty())
            continue;
        double number = 0.0;
        if (words && !ScanReal(ToCString(shown), number))
            *words = true;
        need = std::max(need, itemDelegate()->sizeHint(opt, model()->index(r, col)).width());
    }
    return need > 0 ? need + GridLine() : 0;
}

int32_t CGridCtrl::WordWidth(int32_t col) const
{
    if (m_bEditable || col < 0 || col >= columnCount())
        return 0;
    // Wrapped into no width, each word takes a line of its own.
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.features |= QStyleOptionViewItem::WrapText;
    opt.rect = QRect(0, 0, 1, 1);
    int32_t need = 0;
    for (int32_t r = m_nFixedRows; r < rowCount(); ++r) {
        const QTableWidgetItem* it = item(r, col);
        if (!it || it->text().trimmed().isEmpty() || columnSpan(r, col) > 1)
            continue;
        need = std::max(need, itemDelegate()->sizeHint(opt, model()->index(r, col)).width());
    }
    return need > 0 ? need + GridLine() : 0;
}

void CGridCtrl::SetColumnWidth(int32_t col, int32_t width)
{
    m_bFitColumns = false;
    setColumnWidth(col, width > 0 ? std::max(width, HeadingWidth(col)) : width);
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    // The viewport's size, which a scroll bar coming or going changes too.
    CWndBase<QTableWidget>::resizeEvent(event);
    if (m_bFitColumns && !m_bFitting)
        ExpandColumnsToFit();
    KeepHeadInView();
}

CString CGridCtrl::GetItemText(int32_t row, int32_t col) const
{
    if (auto* combo = dynamic_cast<QComboBox*>(cellWidget(row, col)))
        return ToCString(combo->currentText());
    const QTableWidgetItem* it = CellIfAny(row, col);
    return it ? ToCString(it->text()) : CString();
}

bool CGridCtrl::SetItemState(int32_t row, int32_t col, uint32_t state)
{
    QTableWidgetItem* it = Cell(row, col);
    if (!it)
        return false;
    it->setData(kStateRole, state & kKeptStates);
    RefreshCell(row, col);
    selectionModel()->select(model()->index(row, col),
                             (state & GVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    return true;
}

uint32_t CGridCtrl::GetItemState(int32_t row, int32_t col) const
{
    if (!Valid(row, col))
        return 0;
    const QTableWidgetItem* it = item(row, col);
    uint32_t state = it ? it->data(kStateRole).toUInt() : 0;
    if (IsFixed(row, col))
        state |= GVIS_FIXED;
    if (selectionModel()->isSelected(model()->index(row, col)))
        state |= GVIS_SELECTED;
    if (currentRow() == row && currentColumn() == col)
        state |= GVIS_FOCUSED;
    return state;
}

bool CGridCtrl::SetItemBkColour(int32_t row, int32_t col, uint32_t color)
{
    QTableWidgetItem* it = Cell(row, col);
    if (!it)
        return false;
    it->setBackground(ToQColor(color));
    it->setData(kOwnBkRole, true);
    return true;
}

uint32_t CGridCtrl::GetItemBkColour(int32_t row, int32_t col) const
{
    const QTableWidgetItem* it = CellIfAny(row, col);
    if (!it || it->background().style() == Qt::NoBrush)
        return ToColorref(palette().color(QPalette::Base));
    return ToColorref(it->background().color());
}

bool CGridCtrl::SetItemFgColour(int32_t row, int32_t col, uint32_t color)
{
    QTableWidgetItem* it = Cell(row, col);
    if (!it)
        return false;
    it->setForeground(ToQColor(color));
    return true;
}

bool CGridCtrl::SetItemFormat(int32_t row, int32_t col, uint32_t format)
{
    QTableWidgetItem* it = Cell(row, col);
    if (!it)
        return false;
    Qt::Alignment a = (format & DT_CENTER) ? Qt::AlignHCenter : ((format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    a |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    it->setTextAlignment(a);
    return true;
}

bool CGridCtrl::SetComboCell(int32_t row, int32_t col, const std::vector<CString>& options, int32_t index,
                             bool editable)
{
    if (!Valid(row, col))
        return false;
    auto* combo = new QComboBox();
    for (const CString& o : options)
        combo->addItem(ToQString(o));
    combo->setCurrentIndex(index);
    combo->setEnabled(editable);
    setCellWidget(row, col, combo);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, combo, row, col](int i) {
        if (!CommitEdit(row, col, ToCString(combo->itemText(i)), i)) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(combo->property("qdAccepted").toInt());
            return;
        }
        combo->setProperty("qdAccepted", i);
    });
    combo->setProperty("qdAccepted", index);
    return true;
}

void CGridCtrl::SetDefCellHeight(int32_t height)
{
    m_nDefHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
}

void CGridCtrl::SetDefCellWidth(int32_t width)
{
    m_nDefWidth = width;
    horizontalHeader()->setDefaultSectionSize(width);
}

void CGridCtrl::ExpandColumnsToFit(bool /*expandSmall*/)
{
    m_bFitColumns = true;
    const int32_t cols = columnCount();
    if (cols == 0 || m_bFitting)
        return;
    m_bFitting = true;
    FitColumns();
    m_bFitting = false;
}

void CGridCtrl::FitColumns()
{
    const int32_t cols = columnCount();
    // Every shown column at least as wide as its heading and, in a
    // read-only grid, its widest text: a cut figure or limit cannot be read,
    // a cut item name reads as another item. Only the description column
    // (the first of words, the item names) gives way below its widest text
    // when the grid has no room for all, its texts wrapping into taller
    // rows, so that the figures, limits and verdicts stay whole and in view.
    // Each column's texts are measured once, for both: the description
    // column is, in a read-only grid, the first shown one past the fixed
    // columns holding a text that is no number; none in an editable grid.
    std::vector<int32_t> texts(static_cast<size_t>(cols));
    int32_t description = -1;
    for (int32_t c = 0; c < cols; ++c) {
        if (columnWidth(c) <= 0)
            continue;
        bool words = false;
        texts[c] = TextWidth(c, description < 0 && !m_bEditable && c >= m_nFixedCols ? &words : nullptr);
        if (texts[c] > 0 && words)
            description = c;
    }
    std::vector<int32_t> whole(static_cast<size_t>(cols));
    int32_t total = 0;
    for (int32_t c = 0; c < cols; ++c) {
        if (columnWidth(c) <= 0)
            continue;
        whole[c] = std::max({HeadingWidth(c), texts[c], 1});
        if (columnWidth(c) < whole[c])
            setColumnWidth(c, whole[c]);
        total += columnWidth(c);
    }
    const int32_t avail = viewport()->width();
    const int32_t extra = avail - total;
    // A grid not laid out yet has a placeholder width: shrinking to it would
    // leave slivers once the grid gets its real size.
    if (extra == 0 || avail <= 0 || (extra < 0 && !testAttribute(Qt::WA_Resized) && !isVisible())) {
        FitRows();
        return;
    }
    if (extra > 0) {
        for (int32_t c = 0; c < cols; ++c)
            setColumnWidth(c, columnWidth(c) + extra / cols + (c == cols - 1 ? extra % cols : 0));
        FitRows();
        return;
    }
    // Wider than the grid: shrink every column in proportion down to its
    // whole texts, so the last columns (limit, verdict) stay in view without
    // scrolling sideways; then the description column, down to its heading.
    // A grid too narrow even so scrolls, its item names whole.
    int64_t slack = 0;
    for (int32_t c = 0; c < cols; ++c)
        slack += columnWidth(c) - std::min(columnWidth(c), whole[c]);
    const int64_t cut = std::min<int64_t>(-extra, slack);
    if (cut > 0) {
        int64_t taken = 0, seen = 0;
        for (int32_t c = 0; c < cols; ++c) {
            seen += columnWidth(c) - std::min(columnWidth(c), whole[c]);
            // Rounded on the running sums, so the cuts add up to the whole.
            const int64_t upTo = seen * cut / slack;
            setColumnWidth(c, columnWidth(c) - static_cast<int32_t>(upTo - taken));
            taken = upTo;
        }
    }
    const int64_t still = -extra - std::max<int64_t>(cut, 0);
    if (still > 0 && description >= 0) {
        // Not below its heading nor its longest word: a name cut inside a
        // word reads as another.
        const int32_t width = columnWidth(description);
        if (still <= width - std::max({HeadingWidth(description), WordWidth(description), 1}))
            setColumnWidth(description, width - static_cast<int32_t>(still));
    }
    FitRows();
}

void CGridCtrl::FitRows()
{
    // A read-only grid's row is as tall as its texts need, wrapped to their
    // columns' widths; an edited grid's rows keep their heights.
    if (m_bEditable)
        return;
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.features |= QStyleOptionViewItem::WrapText;
    for (int32_t r = 0; r < rowCount(); ++r) {
        int32_t need = 0;
        for (int32_t c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* it = item(r, c);
            if (!it || it->text().isEmpty() || columnWidth(c) <= 0 || columnSpan(r, c) > 1 || rowSpan(r, c) > 1)
                continue;
            opt.rect = QRect(0, 0, columnWidth(c) - GridLine(), rowHeight(r) - GridLine());
            need = std::max(need, itemDelegate()->sizeHint(opt, model()->index(r, c)).height() + GridLine());
        }
        if (need > rowHeight(r))
            setRowHeight(r, need);
    }
}

void CGridCtrl::ExpandRowsToFit(bool /*expandSmall*/)
{
    const int32_t rows = rowCount();
    if (rows == 0)
        return;
    int32_t total = 0;
    for (int32_t r = 0; r < rows; ++r)
        total += rowHeight(r);
    const int32_t extra = viewport()->height() - total;
    if (extra <= 0)
        return;
    for (int32_t r = 0; r < rows; ++r)
        setRowHeight(r, rowHeight(r) + extra / rows + (r == rows - 1 ? extra % rows : 0));
}

void CGridCtrl::SetEditable(bool editable)
{
    m_bEditable = editable;
    setEditTriggers(editable ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed)
                             : QAbstractItemView::NoEditTriggers);
}

void CGridCtrl::SetListMode(bool list)
{
    m_bListMode = list;
    setSelectionBehavior(list ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void CGridCtrl::SetSingleRowSelection(bool single)
{
    m_bSingleRow = single;
    if (selectionMode() != QAbstractItemView::NoSelection)
        setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

void CGridCtrl::EnableSelection(bool on)
{
    setSelectionMode(!on ? QAbstractItemView::NoSelection
                         : (m_bSingleRow ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection));
}

int32_t CGridCtrl::GetNextRow(int32_t row, uint32_t flags) const
{
    for (int32_t r = row < 0 ? m_nFixedRows : row + 1; r < rowCount(); ++r)
        for (int32_t c = 0; c < columnCount(); ++c)
            if (GetItemState(r, c) & flags)
                return r;
    return -1;
}

void CGridCtrl::SetColWidth(const int32_t* widths)
{
    if (!widths)
        return;
    for (int32_t c = 0; c < columnCount(); ++c)
        if (widths[c] >= 0)
            SetColumnWidth(c, widths[c]);
}

void CGridCtrl::SetListStyle()
{
    SetListMode(true);
    SetFixedRowSelection(false);
    SetFixedColumnSelection(false);
    EnableHiddenColUnhide(false);
    EnableHiddenRowUnhide(false);
    SetEditable(false);
    EnableSelection(true);
    SetHeaderSort(false);
    SetRowResize(false);
    SetTrackFocusCell(false);
    SetFrameFocusCell(false);
    SetSingleColSelection(true);
    SetSingleRowSelection(true);
}

void CGridCtrl::SetRowCol(int32_t fixedRows, int32_t fixedCols, int32_t rows, int32_t cols)
{
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
    SetRowCount(rows);
    SetColumnCount(cols);
}

void CGridCtrl::AutoFill()
{
    SetColumnCount(viewport()->width() / std::max(1, m_nDefWidth) + 1);
    SetRowCount(viewport()->height() / std::max(1, m_nDefHeight) + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandColumnsToFit();
    ExpandRowsToFit();
    ExpandColumnsToFit();
    viewport()->update();
}

void CGridCtrl::GetSel(std::vector<int32_t>& rows) const
{
    std::set<int32_t> found;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (i.row() >= m_nFixedRows && selectionModel()->isSelected(i))
            found.insert(i.row());
    rows.assign(found.begin(), found.end());
}

void CGridCtrl::SetSel(const std::vector<int32_t>& rows)
{
    if (columnCount() == 0)
        return;
    int32_t first = -1;
    for (int32_t r : rows) {
        if (r < 0 || r >= rowCount())
            continue;
        selectionModel()->select(QItemSelection(model()->index(r, 0), model()->index(r, columnCount() - 1)),
                                 QItemSelectionModel::Select);
        if (first < 0)
            first = r;
    }
    if (first >= 0)
        scrollTo(model()->index(first, 0));
}

void CGridCtrl::SelectRow(int32_t row)
{
    selectionModel()->clearSelection();
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    selectionModel()->select(QItemSelection(model()->index(row, 0), model()->index(row, columnCount() - 1)),
                             QItemSelectionModel::Select);
}

bool CGridCtrl::CommitEdit(int32_t row, int32_t col, const CString& text, int32_t index)
{
    if (!Valid(row, col))
        return false;
    if (m_OnEdit && !m_OnEdit(row, col, text, index))
        return false;
    if (index < 0)
        SetItemText(row, col, text);
    QTableWidgetItem* it = Cell(row, col);
    it->setData(kStateRole, it->data(kStateRole).toUInt() | GVIS_MODIFIED);
    return true;
}

namespace {

// A title without the colon it ends in; a heading without its unit
// ("线载值(kN/m)" names the value, the unit says nothing of the typo).
CString Untrailed(CString text, bool unit = false)
{
    text.Trim();
    for (const char* colon : {"：", ":"}) {
        const CString c(colon);
        if (text.GetLength() >= c.GetLength() && text.Right(c.GetLength()) == c)
            text = text.Left(text.GetLength() - c.GetLength());
    }
    if (unit && text.Right(1) == ")" && text.ReverseFind('(') > 0)
        text = text.Left(text.ReverseFind('('));
    text.Trim();
    return text;
}

// Titles joined by a space, the empty ones left out.
void Join(CString& to, const CString& title)
{
    if (title.IsEmpty())
        return;
    if (!to.IsEmpty())
        to += " ";
    to += title;
}

} // namespace

CString CGridCtrl::CellName(int32_t row, int32_t col, int32_t labelCol) const
{
    CString rowTitle;
    if (labelCol >= 0 && labelCol != col)
        rowTitle = Untrailed(GetItemText(row, labelCol));
    for (int32_t c = 0; rowTitle.IsEmpty() && c < m_nFixedCols && c < columnCount(); ++c)
        if (c != col)
            Join(rowTitle, Untrailed(GetItemText(row, c)));
    if (rowTitle.IsEmpty())
        rowTitle = CString::Formatted("第%d行", row - m_nFixedRows + 1);
    CString colTitle;
    for (int32_t r = 0; r < m_nFixedRows && r < rowCount(); ++r)
        if (r != row)
            Join(colTitle, Untrailed(GetItemText(r, col), true));
    Join(rowTitle, colTitle);
    return rowTitle;
}

CString CellRefusalText(const CGridCtrl& grid, int32_t row, int32_t col, const char* why, int32_t labelCol)
{
    return grid.CellName(row, col, labelCol) + "：" + why;
}

bool ReadCellNumber(const CGridCtrl& grid, int32_t row, int32_t col, const CString& text, double& value,
                    int32_t labelCol)
{
    return ReadCellNumber(text, value, InvalidInputText(grid.CellName(row, col, labelCol).c_str()));
}

bool ReadCellNumber(const CString& text, double& value, const CString& refusal)
{
    if (ScanReal(text, value))
        return true;
    QdMessageBox(refusal.IsEmpty() ? CString(kInvalidInputText) : refusal, MB_OK);
    return false;
}
