// The input rules of the tool pages and dialogs: a table of rows, each of
// which refuses one value (a field) in one relation to a bound, with the
// message that says why and the control that takes the focus. The page gives
// the values; the table says which rule breaks first and which fields it
// refuses, and reports the first failure the way the page asks (silently,
// in a message box, or in a text window of the page).
//
// A page that takes what passes skips the refused fields (Refused); a page
// that takes all or nothing takes nothing unless Refused is empty.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "String.h"

class QWidget;

// The relation of the value to the bound that refuses it. The comparison is
// CReal's with the rule's tolerance: an ordering holds only when the two are
// further apart than the tolerance, equality when they are closer.
enum class ERefuse : int32_t {
    Below,   // value < bound
    AtMost,  // value <= bound (so a value within the tolerance above the bound too)
    Above,   // value > bound
    AtLeast, // value >= bound
    Equal,   // value == bound
};

struct SInputRule {
    // The tolerance of CReal at the time of the check (its process-wide
    // precision).
    static constexpr double kRealTolerance = -1.0;

    int32_t field = 0; // the value tested (usually its control's id)
    ERefuse refuse = ERefuse::Below;
    double bound = 0.0;
    const char* message = "";
    double tolerance = kRealTolerance;
    int32_t focus = 0; // control that takes the focus; 0: the field's own

    int32_t FocusId() const { return focus ? focus : field; }
};

// Gives a field's value; false when the field takes no part now (its rules
// are skipped, as a lateral support count without lateral supports).
using FRuleValue = std::function<bool(int32_t field, double& value)>;

class CInputRules {
public:
    // How Check reports the first broken rule.
    enum EMode : int32_t {
        MODE_SILENT = 0,     // nothing shown
        MODE_MESSAGEBOX = 1, // a message box (OK only) through the message sink
        MODE_TEXT = 2,       // the page's own text window (the showText handler)
    };

    CInputRules() = default;
    explicit CInputRules(std::vector<SInputRule> rules) : m_Rules(std::move(rules)) {}

    const std::vector<SInputRule>& Rules() const { return m_Rules; }
    bool IsEmpty() const { return m_Rules.empty(); }

    // Whether the rule refuses the value.
    static bool Refuses(const SInputRule& rule, double value);

    // The first rule, in table order, that refuses its value; null when
    // every value passes.
    const SInputRule* FirstBroken(const FRuleValue& value) const;
    // Every field that some rule refuses.
    std::set<int32_t> Refused(const FRuleValue& value) const;

    // True when every value passes. Otherwise the first broken rule's
    // message is put into message (when given) and reported by mode; in
    // modes 1 and 2 its control inside window takes the focus with its whole
    // text selected. False then.
    bool Check(int32_t mode, const FRuleValue& value, QWidget* window = nullptr, CString* message = nullptr,
               const std::function<void(const CString&)>& showText = {}) const;

    // Gives the control the focus and selects its whole text (edits and
    // editable lists); nothing when window holds no such control.
    static void FocusControl(QWidget* window, int32_t id);

private:
    std::vector<SInputRule> m_Rules;
};
