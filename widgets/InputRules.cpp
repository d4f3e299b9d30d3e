#include "InputRules.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

#include "MessageSink.h"
#include "Real.h"
#include "WndBase.h"

bool CInputRules::Refuses(const SInputRule& rule, double value)
{
    const double tol = rule.tolerance < 0 ? CReal::GetPrecition() : rule.tolerance;
    const double d = value - rule.bound;
    const bool apart = std::fabs(d) > tol;
    switch (rule.refuse) {
    case ERefuse::Below:
        return d < 0 && apart;
    case ERefuse::AtMost:
        return !(d > 0 && apart);
    case ERefuse::Above:
        return d > 0 && apart;
    case ERefuse::AtLeast:
        return !(d < 0 && apart);
    case ERefuse::Equal:
        return std::fabs(d) < tol;
    }
    return false;
}

const SInputRule* CInputRules::FirstBroken(const FRuleValue& value) const
{
    for (const SInputRule& rule : m_Rules) {
        double v = 0.0;
        if (value(rule.field, v) && Refuses(rule, v))
            return &rule;
    }
    return nullptr;
}

std::set<int32_t> CInputRules::Refused(const FRuleValue& value) const
{
    std::set<int32_t> refused;
    for (const SInputRule& rule : m_Rules) {
        double v = 0.0;
        if (!refused.count(rule.field) && value(rule.field, v) && Refuses(rule, v))
            refused.insert(rule.field);
    }
    return refused;
}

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
