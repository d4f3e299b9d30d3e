// The composite beam's input rules: the one table its pages and its runs
// keep, and the loads and concrete it cannot be designed without.
#include <cmath>

#include "ComBeamDesign.h"
#include "ComBeamText.h"
#include "Mat.h"
#include "SecBase.h"

using namespace combook;

namespace {

using D = CComBeamDesign;

// Equality is within 0.001; the upper bounds are "above" tests (the bound
// itself passes).
constexpr double kEq = 0.001;
constexpr double kPlain = 0.0;

// A load or factor at or above this is not one the load grid takes.
constexpr double kLoadMost = 999999.0;

} // namespace

CRuleTable CComBeamDesign::Rules(const SRuleBasis& b)
{
    std::vector<SInputRule> r = {
        {IN_NETFACTOR, ERefuse::AtMost, 0.0, "梁截面净截面系数必须介于0~1之间！", kEq},
        {IN_NETFACTOR, ERefuse::Above, 1.0001, "梁截面净截面系数必须介于0~1之间！", kPlain},
        {IN_SPAN, ERefuse::AtMost, 0.0, "梁的计算跨度必须大于零！", kEq},
        {IN_SPAN, ERefuse::Above, 100000.0, "梁的计算跨度太大了！", kPlain},
        {IN_HC1, ERefuse::AtMost, 60.0, "楼板现浇混凝土厚度必须大于60mm！", kEq},
        {IN_HC1, ERefuse::Above, 2000.0, "楼板现浇混凝土厚度太大了！", kPlain},
    };
    if (!b.haunch) {
        if (b.edge) {
            r.push_back({IN_S1, ERefuse::Below, 150.0, "梁外侧翼板伸出梁中心宽度不能小于150mm！", kEq});
            r.push_back({IN_S1, ERefuse::Below, b.b1 + 50.0, "梁外侧翼板伸出梁翼缘宽度不能小于50mm！", kEq});
            r.push_back({IN_S1, ERefuse::Above, 10000.0, "梁外侧翼板伸出梁翼缘宽度太大了！", kPlain});
        } else {
            r.push_back({IN_S1, ERefuse::AtMost, b.bf, "梁左侧翼板中心距必须大于梁的上翼缘宽度！", kEq});
            r.push_back({IN_S1, ERefuse::Above, 10000.0, "梁左侧翼板中心距太大了！", kPlain});
        }
        r.push_back({IN_S0, ERefuse::AtMost, b.bf, "梁右侧翼板中心距必须大于梁的上翼缘宽度！", kEq});
        r.push_back({IN_S0, ERefuse::Above, 10000.0, "梁右侧翼板中心距太大了！", kPlain});
    } else {
        r.push_back({IN_HAUNCHHC2, ERefuse::AtMost, 0.0, "板托高度不能小于等于零！", kEq});
        r.push_back({IN_HAUNCHHC2, ERefuse::Above, 1000.0, "板托高度太大了！", kPlain});
        r.push_back({IN_HAUNCHB0, ERefuse::AtMost, b.bf, "板托顶面宽度必须大于钢梁上翼缘宽度！", kEq});
        if (b.edge) {
            r.push_back(
                {IN_S1, ERefuse::Below, b.b0 / 2.0, "梁外侧翼板伸出梁中心宽度不能小于板托顶部宽度的一半！", kEq});
            r.push_back({IN_S1, ERefuse::Below, b.b1 + b.hc2, "梁外侧翼板伸出梁翼缘宽度不能小于板托高度！", kEq});
            r.push_back({IN_S1, ERefuse::Above, 10000.0, "梁外侧翼板伸出梁翼缘宽度太大了！", kPlain});
        } else {
            r.push_back({IN_S1, ERefuse::AtMost, b.b0, "梁左侧翼板中心距必须大于板托顶部宽度！", kEq});
            r.push_back({IN_S1, ERefuse::Above, 10000.0, "梁左侧翼板中心距太大了！", kPlain});
        }
        r.push_back({IN_S0, ERefuse::AtMost, b.b0, "梁右侧翼板中心距必须大于板托顶部宽度！", kEq});
        r.push_back({IN_S0, ERefuse::Above, 10000.0, "梁右侧翼板中心距太大了！", kPlain});
    }
    // The deflection limits.
    r.push_back({IN_USE, ERefuse::AtMost, 0.0, "使用阶段变形限值参数必须大于零！", kPlain});
    r.push_back({IN_CONS, ERefuse::AtMost, 0.0, "施工阶段变形限值参数必须大于零！", kPlain});
    r.push_back({IN_TOTAL, ERefuse::AtMost, 0.0, "总变形限值参数必须大于零！", kPlain});
    // The studs.
    r.push_back({IN_ROWS, ERefuse::Below, 1.0, "垂直梁轴线方向栓钉行数必须大于零！", kPlain});
    r.push_back({IN_ROWS, ERefuse::Above, 10.0, "垂直梁轴线方向栓钉行数太大了！", kPlain});
    if (b.userNv) {
        r.push_back({IN_NV, ERefuse::AtMost, 0.0, "用户自定义栓钉抗剪承载力设计值必须大于零！", 0.001});
        r.push_back({IN_NV, ERefuse::Above, 1000.0, "用户自定义栓钉抗剪承载力设计值太大了！", kPlain});
    }
    if (b.rows == 1) {
        const char* one = "垂直梁轴线方向栓钉仅有一行时，其间距必须为零！";
        r.push_back({IN_SPACING, ERefuse::Above, 0.000001, one, kPlain});
        r.push_back({IN_SPACING, ERefuse::Below, -0.000001, one, kPlain});
    } else if (b.rows > 1) {
        r.push_back({IN_SPACING, ERefuse::Below, 0.001, "垂直梁轴线方向栓钉间距必须大于零！", kPlain});
        r.push_back({IN_SPACING, ERefuse::Above, 500.0, "垂直梁轴线方向栓钉间距太大了！", kPlain});
    }
    return CRuleTable(std::move(r));
}

CComBeamDesign::SRuleBasis CComBeamDesign::RuleBasis() const
{
    SRuleBasis b;
    if (Section) {
        b.bf = Section->Get(SEC_B1).toD();
        b.b1 = Section->Get(SEC_b1).toD();
    }
    b.edge = IsMidBeam == 0;
    b.haunch = HasHaunch && SlabType == 0;
    b.b0 = HaunchWidth.toD();
    b.hc2 = HaunchHeight.toD();
    b.rows = PinGroup.GetColNum(0);
    b.userNv = UserNv != 0;
    return b;
}

const CRuleTable& CComBeamDesign::InputRules() const
{
    m_Rules = Rules(RuleBasis());
    return m_Rules;
}

bool CComBeamDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_NETFACTOR: value = NetFactor.toD(); return true;
    case IN_SPAN: value = Span.toD(); return true;
    case IN_HC1: value = SlabThick.toD(); return true;
    case IN_S1: value = S1.toD(); return true;
    case IN_S0: value = S0.toD(); return true;
    case IN_HAUNCHHC2: value = HaunchHeight.toD(); return true;
    case IN_HAUNCHB0: value = HaunchWidth.toD(); return true;
    case IN_USE: value = UseDefLimit; return true;
    case IN_CONS: value = ConsDefLimit; return true;
    case IN_TOTAL: value = TotalDefLimit; return true;
    case IN_ROWS: value = PinGroup.GetColNum(0); return true;
    case IN_NV: value = Nv.toD() * 0.001; return true;
    case IN_SPACING: value = PinGroup.GetColDist(0).toD(); return true;
    }
    return false;
}

CString CComBeamDesign::SectionRefusal() const
{
    return Section ? Section->StoredRefusal() : CString();
}

CString CComBeamDesign::InputRefusal() const
{
    // Without a concrete of positive strength the slab carries nothing: the
    // rows would pass on the bare steel's plastic moment.
    const CPtr<CMatConcrete>& mat = GetMat();
    if (!mat)
        return "组合梁没有指定混凝土翼板的混凝土，无法进行计算。";
    const double fc = mat->GetFc().toD();
    if (!std::isfinite(fc) || !(CReal(fc) > 0.0))
        return CString("混凝土翼板的混凝土") + mat->GetDesc() + "的轴心抗压强度设计值fc=" + Fmt("%g", fc) +
               "N/mm²，不大于零，无法进行计算。";
    const struct {
        const char* name;
        const CReal& value;
    } loads[] = {
        {"均布恒载标准值gk", DeadLoad},          {"恒载分项系数γg", DeadFactor},
        {"均布活载标准值qk", LiveLoad},          {"活载分项系数γq", LiveFactor},
        {"活载准永久系数ψq", LiveQuasiFactor},   {"均布施工恒载标准值gck", ConsDeadLoad},
        {"施工恒载分项系数γcg", ConsDeadFactor}, {"均布施工活载标准值qck", ConsLiveLoad},
        {"施工活载分项系数γcq", ConsLiveFactor}, {"施工活载准永久系数ψcq", ConsLiveQuasiFactor},
    };
    for (const auto& l : loads) {
        const double v = l.value.toD();
        if (!std::isfinite(v) || CReal(v) < 0.0)
            return CString(l.name) + "=" + Fmt("%g", v) + "，荷载不能为负值，无法进行计算。";
        if (v > kLoadMost)
            return CString(l.name) + "=" + Fmt("%g", v) + "，荷载数据太大了，无法进行计算。";
    }
    return CMemDesign::InputRefusal();
}
