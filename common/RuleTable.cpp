// Rule tables: which rule refuses a value, and the rows a page takes.
#include "RuleTable.h"

#include <cmath>

#include "Real.h"

bool CRuleTable::Refuses(const SInputRule& rule, double value)
{
    if (!std::isfinite(value))
        return true;
    const double tol = rule.tolerance < 0 ? CReal::GetPrecision() : rule.tolerance;
    const double d = value - rule.bound;
    const bool apart = std::fabs(d) > tol;
    switch (rule.refuse) {
    case ERefuse::Below: return d < 0 && apart;
    case ERefuse::AtMost: return !(d > 0 && apart);
    case ERefuse::Above: return d > 0 && apart;
    case ERefuse::AtLeast: return !(d < 0 && apart);
    case ERefuse::Equal: return std::fabs(d) < tol;
    }
    return false;
}

const SInputRule* CRuleTable::FirstBroken(const FRuleValue& value) const
{
    for (const SInputRule& rule : m_Rules) {
        double v = 0.0;
        if (value(rule.field, v) && Refuses(rule, v))
            return &rule;
    }
    return nullptr;
}

std::set<int32_t> CRuleTable::Refused(const FRuleValue& value) const
{
    std::set<int32_t> refused;
    for (const SInputRule& rule : m_Rules) {
        double v = 0.0;
        if (!refused.count(rule.field) && value(rule.field, v) && Refuses(rule, v))
            refused.insert(rule.field);
    }
    return refused;
}

std::vector<SInputRule> CRuleTable::ForFields(std::initializer_list<SRuleField> fields) const
{
    std::vector<SInputRule> taken;
    for (const SInputRule& rule : m_Rules) {
        for (const SRuleField& f : fields) {
            if (f.field != rule.field)
                continue;
            SInputRule r = rule;
            r.field = f.id;
            r.focus = f.focus;
            r.bound = rule.bound * f.scale;
            if (rule.tolerance > 0)
                r.tolerance = rule.tolerance * f.scale;
            taken.push_back(r);
        }
    }
    return taken;
}
