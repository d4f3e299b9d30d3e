// The container window of a library tool's dialog and the base of the
// drawing preview: black, and it passes OK and Cancel of the dialog inside
// it on to the window around it (a pick dialog or the host's tool view).
#pragma once

#include "WndBase.h"

class CViewInherited : public CQdWnd {
public:
    explicit CViewInherited(QWidget* parent = nullptr);

    // WM_COMMAND IDOK or IDCANCEL goes to the parent as WM_COMMAND with the
    // same id and 0, and is reported handled (1); anything else answers 0.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
