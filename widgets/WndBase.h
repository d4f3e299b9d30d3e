// The one window base of the tool UI: a Qt widget that is also the model's
// CWnd, so tool items and pages exchange the numeric messages of Wnd.h
// through CWnd::SendMessage whatever widget class shows them.
#pragma once

#include <QString>
#include <QWidget>

#include "String.h"
#include "Wnd.h"

inline QString ToQString(const CString& s)
{
    return QString::fromUtf8(s.c_str(), s.GetLength());
}
inline CString ToCString(const QString& s)
{
    return CString(s.toUtf8().toStdString());
}

// CWnd and QWidget views of the same window; null when the object is not
// both (a model-side CWnd, a foreign widget).
QWidget* ToWidget(CWnd* wnd);
CWnd* ToWnd(QWidget* widget);

// Control ids, as dialog controls carry them.
void SetDlgCtrlID(QWidget* control, int32_t id);
int32_t GetDlgCtrlID(const QWidget* control);
// The first window below parent (at any depth) with the id; null when none.
QWidget* GetDlgItem(const QWidget* parent, int32_t id);

// Makes window a visible child of parent at rect with the control id (the
// Create of every control); false when the parent is no window.
bool CreateChildWindow(QWidget* window, const QRect& rect, CWnd* parent, int32_t id);

// Sends a message to the window's CWnd; 0 when it is none.
intptr_t SendWndMessage(QWidget* target, uint32_t msg, uintptr_t wParam, intptr_t lParam);

// A tool's windows outlive the windows that show them (the host's tool view,
// a pick dialog). KeepWindow marks such a window; a host that goes away
// first hides every kept window below it and takes it out of its tree, so
// that Qt does not delete it with the host. The tool re-parents it the next
// time it is shown.
void KeepWindow(QWidget* window);
void DetachKeptWindows(QWidget* host);

template <class QBase>
class CWndBase : public QBase, public CWnd {
public:
    using QBase::QBase;
    ~CWndBase() override { DetachKeptWindows(this); }
    CWndBase(const CWndBase&) = delete;
    CWndBase& operator=(const CWndBase&) = delete;

    QWidget* GetDlgItem(int32_t id) const { return ::GetDlgItem(this, id); }
    // The parent window's CWnd, or null.
    CWnd* GetParentWnd() const { return ToWnd(QBase::parentWidget()); }
};

using CQdWnd = CWndBase<QWidget>;
