// The window base: control ids on widgets, look-up by id, the tool windows
// kept alive when the host showing them goes, and the numeric messages sent
// to whichever widget shows a window.
#include "WndBase.h"

#include <QVariant>

namespace {

const char* const kCtrlIdProperty = "qdCtrlId";
const char* const kKeptProperty = "qdKeptWindow";

} // namespace

QWidget* ToWidget(CWnd* wnd)
{
    return dynamic_cast<QWidget*>(wnd);
}

CWnd* ToWnd(QWidget* widget)
{
    return dynamic_cast<CWnd*>(widget);
}

void SetDlgCtrlID(QWidget* control, int32_t id)
{
    if (control)
        control->setProperty(kCtrlIdProperty, id);
}

int32_t GetDlgCtrlID(const QWidget* control)
{
    if (!control)
        return 0;
    bool ok = false;
    const int32_t id = control->property(kCtrlIdProperty).toInt(&ok);
    return ok ? id : 0;
}

QWidget* GetDlgItem(const QWidget* parent, int32_t id)
{
    if (!parent)
        return nullptr;
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        const QVariant v = w->property(kCtrlIdProperty);
        if (v.isValid() && v.toInt() == id)
            return w;
    }
    return nullptr;
}

bool CreateChildWindow(QWidget* window, const QRect& rect, CWnd* parent, int32_t id)
{
    QWidget* host = ToWidget(parent);
    if (!host || !window)
        return false;
    window->setParent(host);
    SetDlgCtrlID(window, id);
    window->setGeometry(rect);
    window->show();
    return true;
}

intptr_t SendWndMessage(QWidget* target, uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    CWnd* wnd = ToWnd(target);
    return wnd ? wnd->SendMessage(msg, wParam, lParam) : 0;
}

void KeepWindow(QWidget* window)
{
    if (window)
        window->setProperty(kKeptProperty, true);
}

void DetachKeptWindows(QWidget* host)
{
    if (!host)
        return;
    // Only the outermost kept windows leave: what they hold goes with them.
    const QList<QWidget*> children = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->property(kKeptProperty).toBool()) {
            child->hide();
            child->setParent(nullptr);
        } else {
            DetachKeptWindows(child);
        }
    }
}
