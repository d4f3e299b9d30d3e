// The owner-drawn report list: whole-row highlight, texts shortened with
// "..." to their column, and the colours its messages set.
#include "ListCtrlEx.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <string>

#include "QtColour.h"

namespace {

std::string g_shortBuffer;

// Paints a row's cell as the list's owner: the highlight or the text
// background over the whole cell, the text shortened to the column.
class CListItemDelegate : public QStyledItemDelegate {
public:
    explicit CListItemDelegate(CListCtrlEx* list) : QStyledItemDelegate(list), m_pList(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool highlighted = selected && (m_pList->hasFocus() || m_pList->property("qdShowSelAlways").toBool());
        const QPalette& pal = m_pList->palette();
        p->save();
        p->fillRect(option.rect, highlighted ? pal.color(QPalette::Highlight) : ToQColor(m_pList->GetTextBkColor()));
        p->setPen(highlighted ? pal.color(QPalette::HighlightedText) : ToQColor(m_pList->GetTextColor()));
        const int32_t offset = 2 * 3; // the label's margins on both sides
        const std::string text = index.data().toString().toUtf8().toStdString();
        const char* shown = CListCtrlEx::MakeShortString(option.fontMetrics, text.c_str(), option.rect.width(), offset);
        Qt::Alignment align = Qt::AlignLeft;
        if (shown == text.c_str() || text == shown) {
            const int a = index.data(Qt::TextAlignmentRole).toInt();
            if (a & Qt::AlignRight)
                align = Qt::AlignRight;
            else if (a & Qt::AlignHCenter)
                align = Qt::AlignHCenter;
        }
        p->drawText(option.rect.adjusted(offset / 2, 0, -offset / 2, 0), align | Qt::AlignVCenter | Qt::TextSingleLine,
                    QString::fromUtf8(shown));
        if ((option.state & QStyle::State_HasFocus) && m_pList->hasFocus()) {
            p->setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

private:
    CListCtrlEx* m_pList;
};

// Drops the last UTF-8 character of s.
void DropLastCharacter(std::string& s)
{
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
        s.pop_back();
    if (!s.empty())
        s.pop_back();
}

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent) : CWndBase<QTreeWidget>(parent)
{
    m_BkColor = ToColorref(palette().color(QPalette::Base));
    m_TextColor = ToColorref(palette().color(QPalette::Text));
    m_TextBkColor = m_BkColor;
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setItemDelegate(new CListItemDelegate(this));
}

bool CListCtrlEx::Create(const QRect& rect, CWnd* parent, int32_t id, uint32_t /*style*/)
{
    return CreateChildWindow(this, rect, parent, id);
}

const char* CListCtrlEx::MakeShortString(const QFontMetrics& fm, const char* text, int32_t width, int32_t offset)
{
    const auto measure = [&fm](const std::string& s) { return fm.horizontalAdvance(QString::fromUtf8(s.c_str())); };
    if (text == nullptr || *text == '\0' || measure(text) + offset <= width)
        return text;
    static const char* const dots = "...";
    const int32_t dotsWidth = measure(dots);
    g_shortBuffer = text;
    // Whole characters only: cutting a Chinese character in half would show
    // a broken one. One character always stays.
    for (;;) {
        std::string rest = g_shortBuffer;
        DropLastCharacter(rest);
        if (rest.empty())
            break;
        g_shortBuffer = rest;
        if (measure(g_shortBuffer) + dotsWidth + offset <= width)
            break;
    }
    g_shortBuffer += dots;
    return g_shortBuffer.c_str();
}

void CListCtrlEx::RepaintSelectedItems()
{
    if (QTreeWidgetItem* it = currentItem()) {
        const QRect r = visualItemRect(it);
        viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
    }
}

intptr_t CListCtrlEx::SendMessage(uint32_t msg, uintptr_t /*wParam*/, intptr_t lParam)
{
    const uint32_t color = static_cast<uint32_t>(lParam);
    switch (msg) {
    case LVM_SETBKCOLOR: {
        m_BkColor = color;
        QPalette pal = palette();
        pal.setColor(QPalette::Base, ToQColor(color));
        setPalette(pal);
        return 1;
    }
    case LVM_SETTEXTCOLOR:
        m_TextColor = color;
        viewport()->update();
        return 1;
    case LVM_SETTEXTBKCOLOR:
        m_TextBkColor = color;
        viewport()->update();
        return 1;
    default: return 0;
    }
}

void CListCtrlEx::focusInEvent(QFocusEvent* event)
{
    CWndBase<QTreeWidget>::focusInEvent(event);
    RepaintSelectedItems();
}

void CListCtrlEx::focusOutEvent(QFocusEvent* event)
{
    CWndBase<QTreeWidget>::focusOutEvent(event);
    RepaintSelectedItems();
}
