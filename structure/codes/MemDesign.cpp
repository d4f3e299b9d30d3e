// The member design base: input rules and refusals, and the slenderness row.
#include "MemDesign.h"

#include <limits>

#include "InputRefusal.h"
#include "Output.h"
#include "SecBase.h"
#include "Tools.h"

void CMemDesign::CheckSlenderness(CSecBase* sec, const CReal& l0x, const CReal& l0y, double limit, const char* clause)
{
    if (m_pOutput) {
        *m_pOutput << endl << title(2) << title << " 长细比" << title(0) << endl << tab;
        if (clause)
            *m_pOutput << "容许长细比[λ]=" << CReal(limit) << "（" << clause << "）" << endl << tab;
    }
    const bool z = sec->GetType() == "Sec.Base.Z";
    const CReal ix = sec->Get(z ? SEC_IVR : SEC_IXR);
    const CReal iy = sec->Get(z ? SEC_IUR : SEC_IYR);
    struct Axis {
        const char* item;
        const char* index;
        CReal l0, i;
    };
    const Axis axes[2] = {{"强轴长细比", "x", l0x, ix}, {"弱轴长细比", "y", l0y, iy}};
    for (const Axis& a : axes) {
        // A zero radius of gyration cannot carry the member: the row fails.
        const CReal lambda = a.i.toD() > 0.0 ? a.l0 / a.i : CReal(std::numeric_limits<double>::infinity());
        CResultInfo row;
        row.m_strItem = a.item;
        row.m_strLoadCase = "－";
        row.m_dValue = lambda.toD();
        row.m_dLimit = limit;
        row.m_bPassed = CResultInfo::Holds(row.m_dValue, row.m_dLimit, "≤");
        m_results.Add(row);
        if (m_pOutput) {
            *m_pOutput << "λ" << sub(a.index) << "=" << a.l0 << "/" << a.i << "=" << lambda << endl << tab;
            row.OutputResult(m_pOutput, "≤");
            *m_pOutput << tab;
        }
    }
}

const CRuleTable& CMemDesign::InputRules() const
{
    static const CRuleTable none;
    return none;
}

bool CMemDesign::InputValue(int32_t /*field*/, double& /*value*/) const
{
    return false;
}

CString CMemDesign::InputRefusal() const
{
    if (const CString section = SectionRefusal(); !section.IsEmpty())
        return section;
    const SInputRule* broken =
        InputRules().FirstBroken([this](int32_t field, double& value) { return InputValue(field, value); });
    return broken ? CString(broken->message) : CString();
}

void CMemDesign::RefuseLoadedInputs() const
{
    // Asked once for a sound design: a project opens every tool.
    const CString why = InputRefusal();
    if (why.IsEmpty()) {
        if (const CString copy = LoadedRefusal(); !copy.IsEmpty())
            CTools::RefuseToolLoad("项目文件中读出的数据有误：" + copy);
        return;
    }
    // The section's refusal names its value itself.
    if (const CString section = SectionRefusal(); !section.IsEmpty()) {
        RefuseStoredInputs(section);
        return;
    }
    const FRuleValue value = [this](int32_t field, double& v) { return InputValue(field, v); };
    const SInputRule* broken = InputRules().FirstBroken(value);
    double tested = 0.0;
    if (broken && !value(broken->field, tested))
        broken = nullptr;
    RefuseStoredInputs(why, broken, tested);
}

bool CMemDesign::RefuseInput(bool say)
{
    const CString why = InputRefusal();
    if (why.IsEmpty())
        return false;
    RefuseInputRows(why, m_results, m_pOutput, say);
    return true;
}
