// Button widths and rows measured at the shown font, and read-only edits
// that widen to show their text whole.
#include "TextFit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

void KeepTextWhole(QLineEdit* edit, std::function<void()> after)
{
    if (!edit)
        return;
    edit->setReadOnly(true);
    const auto fit = [edit, after] {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        const int frame =
            edit->width() - edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width();
        const QMargins m = edit->textMargins();
        // The text with the edit's own 2 px a side, its margins and frame.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(edit->text()) + 4 + m.left() + m.right() + frame);
        if (after)
            after();
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, fit);
    fit();
}

int32_t ButtonWidth(const QWidget* button, const SButtonRow& row)
{
    // A push button's size hint is its caption's advance at its font with
    // the style's frame and margins about it.
    return button ? std::max(row.width, button->sizeHint().width()) : row.width;
}

int32_t ButtonRowHeight(const std::vector<QWidget*>& buttons, const SButtonRow& row)
{
    int32_t high = row.height;
    for (const QWidget* b : buttons)
        if (b)
            high = std::max(high, b->sizeHint().height());
    return high;
}

int32_t PlaceButtonsLeftward(const std::vector<QWidget*>& buttons, int32_t right, int32_t bottom, const SButtonRow& row)
{
    const int32_t high = ButtonRowHeight(buttons, row);
    int32_t x = right + row.gap;
    for (QWidget* b : buttons) {
        if (!b)
            continue;
        const int32_t w = ButtonWidth(b, row);
        x -= row.gap + w;
        b->setGeometry(x, bottom - high, w, high);
    }
    return std::min(x, right);
}

int32_t PlaceButtonsRightward(const std::vector<QWidget*>& buttons, int32_t left, int32_t bottom, const SButtonRow& row)
{
    const int32_t high = ButtonRowHeight(buttons, row);
    int32_t x = left - row.gap;
    for (QWidget* b : buttons) {
        if (!b)
            continue;
        const int32_t w = ButtonWidth(b, row);
        x += row.gap;
        b->setGeometry(x, bottom - high, w, high);
        x += w;
    }
    return std::max(x, left);
}
