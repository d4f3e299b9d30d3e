// The black container window that passes its dialog's OK and Cancel on.
#include "ViewInherited.h"

#include <QPainter>

CViewInherited::CViewInherited(QWidget* parent) : CQdWnd(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

intptr_t CViewInherited::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t /*lParam*/)
{
    if (msg == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        if (CWnd* parent = GetParentWnd())
            parent->SendMessage(WM_COMMAND, wParam, 0);
        return 1;
    }
    return 0;
}

void CViewInherited::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}
