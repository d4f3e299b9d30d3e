// The input rules of the tool pages and dialogs: a rule table (RuleTable.h)
// whose fields are the page's controls, each rule with the control that takes
// the focus. The page gives the values; the table says which rule breaks
// first and which fields it refuses, and reports the first failure the way
// the page asks (silently, in a message box, or in a text window of the
// page).
//
// A page that takes what passes skips the refused fields (Refused); a page
// that takes all or nothing takes nothing unless Refused is empty.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "RuleTable.h"
#include "String.h"

class QWidget;

class CInputRules : public CRuleTable {
public:
    // How Check reports the first broken rule.
    enum EMode : int32_t {
        MODE_SILENT = 0,     // nothing shown
        MODE_MESSAGEBOX = 1, // a message box (OK only) through the message sink
        MODE_TEXT = 2,       // the page's own text window (the showText handler)
    };

    CInputRules() = default;
    explicit CInputRules(std::vector<SInputRule> rules) : CRuleTable(std::move(rules)) {}

    // True when every value passes. Otherwise the first broken rule's
    // message is put into message (when given) and reported by mode; in
    // modes 1 and 2 its control inside window takes the focus with its whole
    // text selected. False then.
    bool Check(int32_t mode, const FRuleValue& value, QWidget* window = nullptr, CString* message = nullptr,
               const std::function<void(const CString&)>& showText = {}) const;

    // Gives the control the focus and selects its whole text (edits and
    // editable lists); nothing when window holds no such control.
    static void FocusControl(QWidget* window, int32_t id);
};
