// The bracing designs' input rules: the column bracing's model page, its
// seismic parameters and its panels (height and form parameters); the
// refusal of a run on inputs that break them.
#include "BraceDesign.h"
#include "CBraceDesign.h"
#include "CBraceElement.h"
#include "MessageSink.h"
#include "SecBase.h"
#include "StoredReal.h"

#include <cmath>
#include <utility>
#include <vector>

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
    if (why.IsEmpty()) {
        // The bars carry the results of a run; a refusal's row must not
        // outlive the inputs it named.
        m_results.RemoveAll();
        return false;
    }
    // The analysis is refused without a book line of its own: the shared
    // refusal writes the reason once, with its row and its message.
    COutput* const book = m_pOutput;
    m_pOutput = nullptr;
    RefuseAnalysis(why);
    m_pOutput = book;
    RefuseInput();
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

CString CBraceDesign::SectionRefusal() const
{
    for (const CBraceLine& bar : m_Lines) {
        const CSecBase* sec = bar.GetSec();
        if (!sec)
            continue;
        const CString type = sec->GetType();
        // The slenderness of an angle or a Z takes its least radius iu.
        const bool byIu = type == CString("Sec.Base.L") || type == CString("Sec.Base.Z");
        const CString why = byIu ? sec->StoredRefusal({SEC_IUR}) : sec->StoredRefusal();
        if (!why.IsEmpty())
            return why;
    }
    return CString();
}

namespace {

// The design's own refusal, else the first panel's, named by its number.
template <class Segments, class Ask>
CString OwnOrFirstPanels(const CString& own, const Segments& segments, Ask ask)
{
    if (!own.IsEmpty())
        return own;
    for (size_t i = 0; i < segments.size(); ++i) {
        const CString why = ask(segments[i]);
        if (!why.IsEmpty())
            return CString::Formatted("第%d节段：", static_cast<int>(i + 1)) + why;
    }
    return CString();
}

} // namespace

CString CCBraceDesign::SectionRefusal() const
{
    return OwnOrFirstPanels(CBraceDesign::SectionRefusal(), m_Segments,
                            [](const auto& panel) { return panel.SectionRefusal(); });
}

namespace {

// A load or mass the panel page would take: any typed figure, which the page
// holds to what a project stores (0 or up to 1e50 either way). The reader's
// largest double stands for a result with no finite figure, no load; worked
// into a panel load it overflows every bar's force.
CString TypedLoadRefusal(const char* what, int panel, const CReal& value)
{
    const double v = value.toD();
    if (std::isfinite(v) && std::fabs(v) <= kStoredRealMax)
        return CString();
    return CString::Formatted("第%d节段的%s为%gkN，不是可输入的数值（绝对值须不大于%g）！", panel, what, v * 0.001,
                              kStoredRealMax * 0.001);
}

} // namespace

CString CCBraceDesign::InputRefusal() const
{
    const CString why = OwnOrFirstPanels(CBraceDesign::InputRefusal(), m_Segments,
                                         [](const auto& panel) { return panel.InputRefusal(); });
    if (!why.IsEmpty())
        return why;
    // The analysis takes the stored design loads and masses (which the
    // engineer may also type), not the panels' own.
    const auto refusal = [](const char* what, const std::vector<CReal>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            if (CString held = TypedLoadRefusal(what, static_cast<int>(i + 1), values[i]); !held.IsEmpty())
                return held;
        return CString();
    };
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        const CCBraceElement& panel = m_Segments[i];
        const int n = static_cast<int>(i + 1);
        for (const auto& [what, value] : {std::pair<const char*, const CReal*>{"风荷载标准值", &panel.m_WindLoad},
                                          {"吊车荷载标准值", &panel.m_CraneLoad},
                                          {"分担质量值", &panel.m_SegMass}})
            if (CString held = TypedLoadRefusal(what, n, *value); !held.IsEmpty())
                return held;
    }
    if (CString held = refusal("荷载取值", m_Loads); !held.IsEmpty())
        return held;
    return refusal("质量取值", m_Masses);
}

// ---------------------------------------------------------------- panel

const CRuleTable& CCBraceElement::FormRules(int32_t form)
{
    static const std::vector<CRuleTable> tables = [] {
        // A panel without height has bars of no length.
        const SInputRule height{IN_SEGHEIGHT, ERefuse::AtMost, 0.0, "节段高度必须大于0！", kExact};
        // "sum − bound" against 0, compared as CReal compares the two.
        auto rule = [](int32_t field, ERefuse refuse, const char* message, int32_t focus) {
            return SInputRule{field, refuse, 0.0, message, SInputRule::kRealTolerance, focus};
        };
        const SInputRule d1AboveH = rule(IN_D1_OVER_H, ERefuse::Above, "参数1不能大于节段高度！", IN_D1);
        const SInputRule d1Negative = rule(IN_D1, ERefuse::Below, "参数1必须大于等于0！", IN_D1);
        const SInputRule d1NotPositive = rule(IN_D1, ERefuse::AtMost, "参数1必须大于0！", IN_D1);
        const SInputRule d12AboveH = rule(IN_D1D2_OVER_H, ERefuse::Above, "参数1+参数2不能大于节段高度！", IN_D1);
        const SInputRule d2NotPositive = rule(IN_D2, ERefuse::AtMost, "参数2必须大于0！", IN_D2);
        const SInputRule d1HalfB = rule(IN_D1_OVER_HALFB, ERefuse::AtLeast, "参数1不能大于等于节段宽度的一半！", IN_D1);
        const SInputRule d2AboveH = rule(IN_D2_OVER_H, ERefuse::Above, "参数2不能大于节段高度！", IN_D2);
        const SInputRule d2Negative = rule(IN_D2, ERefuse::Below, "参数2必须大于等于0！", IN_D2);
        const SInputRule d2HalfB = rule(IN_D2_OVER_HALFB, ERefuse::AtLeast, "参数2不能大于等于节段宽度一半！", IN_D2);
        const SInputRule d1AboveB = rule(IN_D1_OVER_B, ERefuse::Above, "参数1不能大于节段宽度！", IN_D1);
        const SInputRule twoLevels =
            rule(IN_D1_2D2_D3_OVER_H, ERefuse::Above, "参数1+2倍参数2+参数3不能大于节段高度！", IN_D1);
        const SInputRule threeLevels =
            rule(IN_D1_3D2_2D3_OVER_H, ERefuse::Above, "参数1+3倍参数2+2倍参数3不能大于节段高度！", IN_D1);
        const SInputRule d3AtLeastD1 = rule(IN_D3_OVER_D1, ERefuse::AtLeast, "参数3不能大于等于参数1！", IN_D3);
        const SInputRule d3NotPositive = rule(IN_D3, ERefuse::AtMost, "参数3必须大于0！", IN_D3);
        const std::vector<std::vector<SInputRule>> forms = {
            {},
            {d1AboveH, d1Negative},
            {d1AboveH, d1NotPositive},
            {d12AboveH, d1NotPositive, d2NotPositive},
            {d1HalfB, d1NotPositive, d2AboveH, d2Negative},
            {d1HalfB, d1NotPositive},
            {d1AboveH, d1NotPositive, d2HalfB, d2NotPositive},
            {d1AboveB, d1NotPositive, d2AboveH, d2Negative},
            {d1AboveB, d1NotPositive},
            {d12AboveH, d2NotPositive},
            {twoLevels, d2NotPositive},
            {threeLevels, d2NotPositive},
            {d1AboveH, d1NotPositive, d2HalfB, d2NotPositive, d3AtLeastD1, d3NotPositive},
            {d1AboveH, d1NotPositive, d2HalfB, d2NotPositive},
        };
        std::vector<CRuleTable> made;
        for (const std::vector<SInputRule>& checks : forms) {
            std::vector<SInputRule> rows{height};
            rows.insert(rows.end(), checks.begin(), checks.end());
            made.emplace_back(std::move(rows));
        }
        // Outside the table: the height's rule alone.
        made.emplace_back(std::vector<SInputRule>{height});
        return made;
    }();
    const size_t known = tables.size() - 1;
    return tables[form >= 0 && static_cast<size_t>(form) < known ? static_cast<size_t>(form) : known];
}

bool CCBraceElement::InputValue(int32_t field, double& value) const
{
    const double h = m_SegHeight.toD(), b = m_SegWidth.toD();
    const double d1 = m_D1.toD(), d2 = m_D2.toD(), d3 = m_D3.toD();
    switch (field) {
    case IN_SEGHEIGHT: value = h; break;
    case IN_D1: value = d1; break;
    case IN_D2: value = d2; break;
    case IN_D3: value = d3; break;
    case IN_D1_OVER_H: value = d1 - h; break;
    case IN_D2_OVER_H: value = d2 - h; break;
    case IN_D1D2_OVER_H: value = (d1 + d2) - h; break;
    case IN_D1_OVER_HALFB: value = d1 - 0.5 * b; break;
    case IN_D2_OVER_HALFB: value = d2 - 0.5 * b; break;
    case IN_D1_OVER_B: value = d1 - b; break;
    case IN_D1_2D2_D3_OVER_H: value = (d1 + 2.0 * d2 + d3) - h; break;
    case IN_D1_3D2_2D3_OVER_H: value = (d1 + 3.0 * d2 + 2.0 * d3) - h; break;
    case IN_D3_OVER_D1: value = d3 - d1; break;
    default: return false;
    }
    return true;
}
