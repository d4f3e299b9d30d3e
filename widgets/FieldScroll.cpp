// Moving a page's field grid into a scrolling area when the page is too
// small for it, and finding the fields' grid and extent wherever they stand.
#include "FieldScroll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The area's object name: how a page's grid is found inside it.
const char* const kFieldArea = "qdFieldArea";

// The area is as high as its fields want (at the width it has), no more:
// below them the page may place controls of its own.
class CFieldArea : public QScrollArea {
public:
    explicit CFieldArea(QWidget* parent) : QScrollArea(parent) {}

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QSize(frame, frame);
    }
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int w) const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->heightForWidth(w - frame) + frame : frame;
    }
};

// Whether a row of the grid that holds controls takes the spare height
// (a list below the fields): then the area fills the page's height.
bool RowGrows(const QGridLayout& grid)
{
    for (int i = 0; i < grid.count(); ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid.getItemPosition(i, &row, &col, &rows, &cols);
        for (int r = row; r < row + rows; ++r)
            if (grid.rowStretch(r) > 0)
                return true;
    }
    return false;
}

QScrollArea* FieldAreaOf(const QWidget* page)
{
    return page ? page->findChild<QScrollArea*>(kFieldArea, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

QGridLayout* ScrollFields(QWidget* page)
{
    if (!page || FieldAreaOf(page))
        return FieldGrid(page);
    auto* grid = dynamic_cast<QGridLayout*>(page->layout());
    if (!grid)
        return nullptr;
    // Reparented, a control is shown again unless the page had hidden it.
    std::vector<std::pair<QWidget*, bool>> hidden;
    for (int i = 0; i < grid->count(); ++i)
        if (QWidget* w = grid->itemAt(i)->widget())
            hidden.emplace_back(w, w->isHidden());
    const QMargins margins = grid->contentsMargins();
    auto* area = new CFieldArea(page);
    area->setObjectName(kFieldArea);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Made inside the page's window: a control moved to another window
    // makes Qt walk the old window's whole focus chain, every control of
    // every open view, once for each control moved.
    auto* fields = new QWidget(area);
    // The widget takes the grid off the page with the controls it holds.
    fields->setLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    area->setWidget(fields);
    auto* outer = new QGridLayout(page);
    outer->setContentsMargins(margins);
    outer->addWidget(area, 0, 0, RowGrows(*grid) ? Qt::Alignment() : Qt::AlignTop);
    // A field's caption keeps to one line: the area scrolls sideways
    // before it wraps.
    for (const auto& [w, was] : hidden)
        if (auto* caption = dynamic_cast<QLabel*>(w); caption && caption->buddy() && caption->wordWrap())
            caption->setMinimumWidth(caption->sizeHint().width());
    bool shows = false;
    for (const auto& [w, was] : hidden) {
        w->setHidden(was);
        const auto* label = dynamic_cast<const QLabel*>(w);
        shows = shows || (!was && !(label && label->text().isEmpty() && label->pixmap().isNull()));
    }
    // A group's frame stays beneath the fields it holds (taken over in the
    // grid's order, it came last).
    for (QGroupBox* box : fields->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
        box->lower();
    // Below what the page placed itself, as the fields were made first; a
    // table of values kept but not shown (empty captions) takes no room.
    area->lower();
    area->setHidden(!shows);
    return grid;
}

void ScrollFieldsWhenCramped(QWidget* page)
{
    if (!page || FieldAreaOf(page))
        return;
    auto* grid = dynamic_cast<QGridLayout*>(page->layout());
    if (!grid || grid->isEmpty())
        return;
    // Both with the grid's margins, which place the fields on the page.
    const QSize least = grid->minimumSize();
    const int high = grid->hasHeightForWidth() ? grid->minimumHeightForWidth(page->width()) : least.height();
    if (least.width() > page->width() || high > page->height())
        ScrollFields(page);
}

QGridLayout* FieldGrid(const QWidget* page)
{
    if (QScrollArea* area = FieldAreaOf(page))
        return area->widget() ? dynamic_cast<QGridLayout*>(area->widget()->layout()) : nullptr;
    return page ? dynamic_cast<QGridLayout*>(page->layout()) : nullptr;
}

int FieldsBottom(QWidget* page)
{
    QGridLayout* grid = FieldGrid(page);
    if (!grid || !page->layout())
        return 0;
    page->layout()->activate();
    if (QScrollArea* area = FieldAreaOf(page))
        return area->isHidden() ? 0 : area->geometry().bottom() + 1;
    int bottom = 0;
    for (int i = 0; i < grid->count(); ++i)
        if (QWidget* w = grid->itemAt(i)->widget(); w && !w->isHidden())
            bottom = std::max(bottom, w->geometry().bottom() + 1);
    return bottom;
}

int FieldsLeastRight(const QWidget* page)
{
    const QGridLayout* grid = FieldGrid(page);
    const QLayout* outer = page ? page->layout() : nullptr;
    if (!grid || !outer)
        return 0;
    if (!FieldAreaOf(page))
        return grid->minimumSize().width() - grid->contentsMargins().right();
    const int bar = page->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page);
    return outer->contentsMargins().left() + grid->minimumSize().width() + bar;
}
