// The menu button of the tool pages: a button that drops a menu built from a
// table of entries and reports the chosen command. Whatever happens to the
// menu, its parent window then gets WM_COMMAND with the button's own control
// id and reads the choice with GetResult: the command id of the chosen entry,
// or 0 when the menu was dismissed.
#pragma once

#include <QToolButton>

#include <cstdint>
#include <vector>

#include "WndBase.h"

class QMenu;

// One entry of a menu: a command (id and text), a separator (command 0 and
// no text) or a sub-menu (text and entries).
struct SMenuEntry {
    int32_t command = 0;
    const char* text = "";
    std::vector<SMenuEntry> sub;

    static SMenuEntry Separator() { return {}; }
};

class CMenuButton : public CWndBase<QToolButton> {
public:
    explicit CMenuButton(QWidget* parent = nullptr);
    ~CMenuButton() override;

    // Makes it a visible child of parent at rect with the caption and the
    // control id; false without a parent window.
    bool Create(const CString& caption, const QRect& rect, CWnd* parent, int32_t id);

    // The menu it drops from now on (the entries replace any earlier ones).
    void SetMenu(const std::vector<SMenuEntry>& entries);
    QMenu* GetMenu() const { return m_pMenu; }

    // The command id chosen the last time the menu was used; 0 when it was
    // dismissed or never used.
    int32_t GetResult() const { return m_nResult; }

    // Drops the menu below the button and waits for the choice, then
    // Choose. What a click does.
    void RunMenu();
    // Takes the command as chosen (0: the menu was dismissed) and tells the
    // parent window.
    void Choose(int32_t command);

private:
    QMenu* m_pMenu;
    int32_t m_nResult = 0;
};
