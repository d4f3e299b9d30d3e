// Reporting the first broken input rule as the page asks, and focusing the
// control to fix.
#include "InputRules.h"

#include <QComboBox>
#include <QLineEdit>

#include "MessageSink.h"
#include "WndBase.h"

bool CInputRules::Check(int32_t mode, const FRuleValue& value, QWidget* window, CString* message,
                        const std::function<void(const CString&)>& showText) const
{
    const SInputRule* broken = FirstBroken(value);
    if (!broken)
        return true;
    const CString text(broken->message);
    if (message)
        *message = text;
    if (mode == MODE_MESSAGEBOX)
        QdMessageBox(text, MB_OK);
    else if (mode == MODE_TEXT && showText)
        showText(text);
    if (mode == MODE_MESSAGEBOX || mode == MODE_TEXT)
        FocusControl(window, broken->FocusId());
    return false;
}

void CInputRules::FocusControl(QWidget* window, int32_t id)
{
    QWidget* control = GetDlgItem(window, id);
    if (!control)
        return;
    control->setFocus();
    if (auto* edit = dynamic_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* combo = dynamic_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}
