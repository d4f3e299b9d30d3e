// Controls sized to their texts at the font they show, so a larger desktop
// font widens them and moves what stands beside them instead of cutting a
// caption or a picked name.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

// A read-only edit that shows a picked name (a section, a bolt library):
// its least width follows its text, so the layout that holds it widens for
// the whole name. after (when given) runs on each change, for a page that
// places its fields itself.
void KeepTextWhole(QLineEdit* edit, std::function<void()> after = {});

// Push buttons that a page places itself (below its list, beside its
// preview): each sized to its caption.

// A row's least button size (the page's usual one, kept where the caption
// needs less) and the gap between its buttons.
struct SButtonRow {
    int32_t width = 75;
    int32_t height = 22;
    int32_t gap = 10;
};

// The size a button needs to show its caption whole at its font, and at
// least the row's usual size.
int32_t ButtonWidth(const QWidget* button, const SButtonRow& row);
// The height of the row: what its tallest button needs, at least the usual.
int32_t ButtonRowHeight(const std::vector<QWidget*>& buttons, const SButtonRow& row);

// Places the buttons in one row with its bottom at bottom, the first at its
// right end (right its right edge), each next one to the left of the one
// before. Null buttons are skipped. Returns the row's left edge.
int32_t PlaceButtonsLeftward(const std::vector<QWidget*>& buttons, int32_t right, int32_t bottom,
                             const SButtonRow& row);
// The same row laid from its left end rightward. Returns its right edge.
int32_t PlaceButtonsRightward(const std::vector<QWidget*>& buttons, int32_t left, int32_t bottom,
                              const SButtonRow& row);
