// The rule table of a set of inputs: rows, each of which refuses one value
// (a field) in one relation to a bound, with the message that says why. A
// design owns the table of its inputs and gives their values; its pages take
// the same rows with their control ids in place of the design's fields
// (ForFields), so that a value the page refuses is one the design refuses,
// with the same words.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

// The relation of the value to the bound that refuses it. The comparison is
// CReal's with the rule's tolerance: an ordering holds only when the two are
// further apart than the tolerance, equality when they are closer. A value
// that is not a finite number is refused by every rule.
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

    int32_t field = 0; // the value tested (a design's field, or a page's control id)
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

// One field of a table as another window knows it: the rules of field are
// taken for id (with focus as their focus control), their bounds and
// tolerances multiplied by scale (the window's unit per the table's; > 0).
struct SRuleField {
    int32_t field = 0;
    int32_t id = 0;
    double scale = 1.0;
    int32_t focus = 0;
};

class CRuleTable {
public:
    CRuleTable() = default;
    explicit CRuleTable(std::vector<SInputRule> rules) : m_Rules(std::move(rules)) {}

    const std::vector<SInputRule>& Rules() const { return m_Rules; }
    bool IsEmpty() const { return m_Rules.empty(); }

    // Whether the rule refuses the value.
    static bool Refuses(const SInputRule& rule, double value);

    // The first rule, in table order, that refuses its value; null when
    // every value passes.
    const SInputRule* FirstBroken(const FRuleValue& value) const;
    // Every field that some rule refuses.
    std::set<int32_t> Refused(const FRuleValue& value) const;

    // The rows of the mapped fields, in table order, keyed by their ids.
    std::vector<SInputRule> ForFields(std::initializer_list<SRuleField> fields) const;

private:
    std::vector<SInputRule> m_Rules;
};
