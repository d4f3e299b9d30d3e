// A report list drawn by its owner: whole rows highlighted, texts that do
// not fit their column shortened with "...", and the colours the list
// messages set (LVM_SETBKCOLOR, LVM_SETTEXTCOLOR, LVM_SETTEXTBKCOLOR).
#pragma once

#include <QTreeWidget>

#include <cstdint>
#include <functional>

#include "WndBase.h"

class QFontMetrics;

constexpr uint32_t LVM_SETBKCOLOR = 0x1001;
constexpr uint32_t LVM_SETTEXTCOLOR = 0x1024;
constexpr uint32_t LVM_SETTEXTBKCOLOR = 0x1026;

class CListCtrlEx : public CWndBase<QTreeWidget> {
public:
    explicit CListCtrlEx(QWidget* parent = nullptr);

    // Always a report view, whatever style the creator asks for.
    bool Create(const QRect& rect, CWnd* parent, int32_t id, uint32_t style = 0);

    // The text when it fits width less offset (measured with fm); otherwise
    // the text with whole characters dropped from its end and "..." added,
    // in a buffer shared by all lists (valid until the next call).
    static const char* MakeShortString(const QFontMetrics& fm, const char* text, int32_t width, int32_t offset);

    // Repaints the row that has the focus.
    void RepaintSelectedItems();

    // The three colour messages store the colour (second parameter).
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    uint32_t GetBkColor() const { return m_BkColor; }
    uint32_t GetTextColor() const { return m_TextColor; }
    uint32_t GetTextBkColor() const { return m_TextBkColor; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    uint32_t m_BkColor;
    uint32_t m_TextColor;
    uint32_t m_TextBkColor;
};
