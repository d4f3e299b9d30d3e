// The bracing designs' input rules: the column bracing's model page, its
// seismic parameters and its panels; the refusal of a run on inputs that
// break them.
#include "BraceDesign.h"
#include "CBraceDesign.h"
#include "CBraceElement.h"
#include "MessageSink.h"

namespace {

using D = CBraceDesign;

constexpr double kExact = 0.0;

} // namespace

const CRuleTable& CBraceDesign::SeismRules()
{
    static const CRuleTable table({
        {IN_INTENSITY, ERefuse::Below, 6.0, "地震烈度必须在6到9之间！", kExact},
        {IN_INTENSITY, ERefuse::Above, 9.0, "地震烈度必须在6到9之间！", kExact},
        {IN_SITE, ERefuse::Below, 1.0, "场地类别必须在1到4之间！", kExact},
        {IN_SITE, ERefuse::Above, 4.0, "场地类别必须在1到4之间！", kExact},
        {IN_GROUP, ERefuse::Below, 1.0, "地震分组必须在1到3之间！", kExact},
        {IN_GROUP, ERefuse::Above, 3.0, "地震分组必须在1到3之间！", kExact},
        {IN_DAMP, ERefuse::Below, 0.01, "结构阻尼必须在0.01到0.1之间！", kExact},
        {IN_DAMP, ERefuse::Above, 0.1, "结构阻尼必须在0.01到0.1之间！", kExact},
        {IN_PERIOD, ERefuse::Below, 0.5, "周期折减系数必须在0.5到1之间！", kExact},
        {IN_PERIOD, ERefuse::Above, 1.0, "周期折减系数必须在0.5到1之间！", kExact},
    });
    return table;
}

bool CBraceDesign::SeismValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_INTENSITY: value = m_nIntensity; break;
    case IN_SITE: value = m_nSiteClass; break;
    case IN_GROUP: value = m_nGroup; break;
    // As the dialog holds them: single precision.
    case IN_DAMP: value = m_fDamp; break;
    case IN_PERIOD: value = m_fPeriodFactor; break;
    default: return false;
    }
    return m_bSeism != 0;
}

bool CBraceDesign::RefuseInputRun()
{
    const CString why = InputRefusal();
    if (why.IsEmpty())
        return false;
    RefuseAnalysis(why);
    QdMessageBox(why, MB_OK | MB_ICONWARNING);
    m_pOutput = nullptr;
    return true;
}

// ---------------------------------------------------------------- column

const CRuleTable& CCBraceDesign::Rules()
{
    static const CRuleTable table([] {
        std::vector<SInputRule> r = {
            {IN_BAY, ERefuse::AtMost, 1.0, "柱距必须大于1！"},
            {IN_BAY, ERefuse::AtLeast, 50.0, "柱距必须小于50米！"},
            {IN_BOTTOM, ERefuse::AtMost, -100.0, "柱底标高必须大于-100！"},
            {IN_BOTTOM, ERefuse::AtLeast, 100.0, "柱底标高必须小于100！"},
            {IN_BRACENUM, ERefuse::AtMost, 0.0, "同一柱列纵向支撑个数必须大于0！"},
            {IN_BRACENUM, ERefuse::AtLeast, 50.0, "同一柱列纵向支撑个数必须小于50！"},
        };
        const std::vector<SInputRule>& seism = SeismRules().Rules();
        r.insert(r.end(), seism.begin(), seism.end());
        return r;
    }());
    return table;
}

bool CCBraceDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_BAY: value = m_Bay.toD() * 0.001; return true;
    case IN_BOTTOM: value = m_Height.toD() * 0.001; return true;
    case IN_BRACENUM: value = m_fBraceNum; return true;
    }
    return SeismValue(field, value);
}

CString CCBraceDesign::InputRefusal() const
{
    const CString own = CBraceDesign::InputRefusal();
    if (!own.IsEmpty())
        return own;
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        const CString why = m_Segments[i].InputRefusal();
        if (!why.IsEmpty())
            return CString::Formatted("第%d节段：", static_cast<int>(i + 1)) + why;
    }
    return CString();
}

// ---------------------------------------------------------------- panel

const CRuleTable& CCBraceElement::Rules()
{
    // A panel without height has bars of no length.
    static const CRuleTable table({{IN_SEGHEIGHT, ERefuse::AtMost, 0.0, "节段高度必须大于0！", kExact}});
    return table;
}

bool CCBraceElement::InputValue(int32_t field, double& value) const
{
    if (field != IN_SEGHEIGHT)
        return false;
    value = m_SegHeight.toD();
    return true;
}
