// The crane beam's input rules: the one table its pages and its runs keep.
#include <cmath>

#include "CraneBeamDesign.h"
#include "SecBase.h"

namespace {

using D = CCraneBeamDesign;

// Span, calculation length and the limits compare as tolerant reals, the
// others as plain numbers; the "< 0.001" bounds compare plainly too, since
// within the real tolerance a zero would pass them.
constexpr double kPlain = 0.0;
constexpr double kTol = SInputRule::kRealTolerance;
const char* const kHdText = "吊车梁端部高度必须大于0且不能大于跨中截面高度！";
constexpr double kForceMost = 100000; // kN, kN·m

std::vector<SInputRule> Rows()
{
    return {
        // The load page.
        {D::IN_SPAN, ERefuse::Below, D::kSpanLeast, "吊车梁跨度必须大于0！", kPlain},
        {D::IN_SPAN, ERefuse::Above, D::kSpanMost, "吊车梁跨度太大了！"},
        {D::IN_OUTLEN, ERefuse::Below, 0.001, "吊车梁计算跨度必须大于0！", kPlain},
        {D::IN_OUTLEN_OVER, ERefuse::Above, 0.0, "吊车梁计算跨度太大了！"},
        {D::IN_GAMMA, ERefuse::Below, 0.001, "吊车梁荷载分项系数必须大于0！", kPlain},
        {D::IN_GAMMA, ERefuse::Above, 10, "吊车梁荷载分项系数太大了！", kPlain},
        {D::IN_ETA, ERefuse::Below, 0.999999, "竖向荷载增大系数不能小于1.0！", kPlain},
        {D::IN_ETA, ERefuse::Above, 10, "竖向荷载增大系数太大了！", kPlain},
        {D::IN_ADDH, ERefuse::Below, 0.0, "附加水平恒载不能小于零！", 1e-6},
        {D::IN_ADDH, ERefuse::Above, 10000, "附加水平恒载太大了！", kPlain},
        {D::IN_ADDV, ERefuse::Below, 0.0, "附加竖向恒载不能小于零！", 1e-6},
        {D::IN_ADDV, ERefuse::Above, 10000, "附加竖向恒载太大了！", kPlain},
        {D::IN_VDEF, ERefuse::AtMost, 0.0, "竖向允许最大挠度值不能小于零！"},
        {D::IN_VDEF, ERefuse::Above, 10000, "竖向允许最大挠度值太大了！"},
        {D::IN_HDEF, ERefuse::AtMost, 0.0, "水平允许最大挠度值不能小于零！"},
        {D::IN_HDEF, ERefuse::Above, 10000, "水平允许最大挠度值太大了！"},
        // The beam end and welds page: the bottom fillet's upper bound is
        // plain.
        {D::IN_HD_LOW, ERefuse::Below, 0.0, kHdText, kTol},
        {D::IN_HD_HIGH, ERefuse::Above, 0.0, kHdText, kTol},
        {D::IN_SU, ERefuse::Below, 0.001, "吊车梁端部距离Su必须大于零！", kPlain},
        {D::IN_R, ERefuse::Below, 0.001, "圆弧阶形突变截面的圆弧半径r必须大于零！", kPlain},
        {D::IN_SD, ERefuse::Above, 6000, "变截面端部距离Sd太大了！"},
        {D::IN_SD_ARC, ERefuse::AtMost, 0.0, "圆弧阶形突变截面的端部距离Sd必须大于圆弧半径r！", kTol},
        {D::IN_SD_STEP, ERefuse::AtLeast, 0.0, "直角阶形突变截面端部距离Sd必须小于端部距离Su！", kTol},
        {D::IN_SD_TAPER, ERefuse::AtMost, 0.0, "梯形突变截面端部距离Sd必须大于端部距离Su！", kTol},
        {D::IN_UPHF, ERefuse::Below, 0.001, "吊车梁上翼缘与腹板的连接焊缝高度必须大于0！", kPlain},
        {D::IN_UPHF, ERefuse::Above, 50, "吊车梁上翼缘与腹板的连接焊缝高度太大了！"},
        {D::IN_DNHF, ERefuse::Below, 0.001, "吊车梁下翼缘与腹板的连接焊缝高度必须大于0！", kPlain},
        {D::IN_DNHF, ERefuse::Above, 50, "吊车梁下翼缘与腹板的连接焊缝高度太大了！", kPlain},
        // The section page.
        {D::IN_WIDTH_LOW, ERefuse::Below, 0.0, "制动梁宽度太小了！", kTol},
        {D::IN_WIDTH, ERefuse::Above, 10000, "制动梁宽度太大了！"},
        {D::IN_PANEL, ERefuse::Below, 0.001, "桁架节间距离必须大于零！", kPlain},
        {D::IN_PANEL_SPAN, ERefuse::Below, 0.0, "桁架节间距离应是吊车梁跨度的整数倍分之一！", kTol},
        {D::IN_THICKNESS, ERefuse::Below, 0.001, "制动板厚度必须必须大于0！", kPlain},
        {D::IN_THICKNESS, ERefuse::Above, 150, "制动板厚度太大了！", kTol},
        {D::IN_RIGHTLAP, ERefuse::Below, 0.001, "制动板深入边梁上翼缘距离必须大于0！", kPlain},
        {D::IN_LEFTLAP, ERefuse::Below, 0.001, "制动板深入吊车梁上翼缘距离必须大于零！", kPlain},
        {D::IN_D1, ERefuse::Below, 0.001, "吊车梁轨道连接螺栓孔直径必须大于0！", kPlain},
        {D::IN_D1_HIGH, ERefuse::Above, 0.0, "吊车梁轨道连接螺栓孔直径太大了！", kTol},
        {D::IN_E1, ERefuse::Below, 0.001, "吊车梁轨道连接螺栓孔到梁轴线距离必须大于0！", kPlain},
        {D::IN_E1_HIGH, ERefuse::Above, 0.0, "吊车梁轨道连接螺栓孔到梁轴线距离太大了！", kTol},
        {D::IN_D2, ERefuse::Below, -0.000001, "附加螺栓孔直径不能小于0！"},
        {D::IN_D2_HIGH, ERefuse::Above, 0.0, "附加螺栓孔直径太大了！", kTol},
        {D::IN_E2, ERefuse::Below, -0.000001, "附加螺栓孔到梁轴线距离不能小于0！"},
        {D::IN_E2_HIGH, ERefuse::Above, 0.0, "附加螺栓孔到梁轴线距离太大了！", kTol},
        // The stiffener page.
        {D::IN_GAP, ERefuse::Below, 0.001, "肋端到吊车梁下翼缘距离必须大于零！", kPlain},
        {D::IN_GAP, ERefuse::Above, 150, "肋端到吊车梁下翼缘距离不能大于150！"},
        // The load page's force grid.
        {D::IN_USER_VD, ERefuse::Below, 0.0, "强度计算用端部最大剪力设计值不应小于零！", kPlain},
        {D::IN_USER_VD, ERefuse::Above, kForceMost, "强度计算用端部最大剪力设计值太大了！", kPlain},
        {D::IN_USER_MV, ERefuse::Below, 0.0, "强度计算用跨中最大竖向弯矩设计值不应小于零！", kPlain},
        {D::IN_USER_MV, ERefuse::Above, kForceMost, "强度计算用跨中最大竖向弯矩设计值太大了！", kPlain},
        {D::IN_USER_VM, ERefuse::Below, 0.0, "强度计算用跨中剪力设计值不应小于零！", kPlain},
        {D::IN_USER_VM, ERefuse::Above, kForceMost, "强度计算用跨中剪力设计值太大了！", kPlain},
        {D::IN_USER_MH, ERefuse::Below, 0.0, "强度计算用跨中最大水平弯矩设计值不应小于零！", kPlain},
        {D::IN_USER_MH, ERefuse::Above, kForceMost, "强度计算用跨中最大水平弯矩设计值太大了！", kPlain},
        {D::IN_USER_MVK, ERefuse::Below, 0.0, "挠度计算用跨中最大竖向弯矩标准值不能小于零！", kPlain},
        {D::IN_USER_MVK, ERefuse::Above, kForceMost, "挠度计算用跨中最大竖向弯矩标准值太大了！", kPlain},
        {D::IN_USER_MHK, ERefuse::Below, 0.0, "挠度计算用跨中最大水平弯矩标准值不能小于零！", kPlain},
        {D::IN_USER_MHK, ERefuse::Above, kForceMost, "挠度计算用跨中最大水平弯矩标准值太大了！", kPlain},
        {D::IN_USER_MVP, ERefuse::Below, 0.0, "疲劳计算用跨中最大竖向弯矩标准值不能小于零！", kPlain},
        {D::IN_USER_MVP, ERefuse::Above, kForceMost, "疲劳计算用跨中最大竖向弯矩标准值太大了！", kPlain},
        {D::IN_USER_VP, ERefuse::Below, 0.0, "疲劳计算用支座最大竖向剪力标准值不能小于零！", kPlain},
        {D::IN_USER_VP, ERefuse::Above, kForceMost, "疲劳计算用支座最大竖向剪力标准值太大了！", kPlain},
    };
}

} // namespace

const CRuleTable& CCraneBeamDesign::Rules()
{
    static const CRuleTable table(Rows());
    return table;
}

bool CCraneBeamDesign::InputValue(int32_t field, double& value) const
{
    const double H = m_Sec ? m_Sec->Get(SEC_H).toD() : 0.0;
    const double halfB1 = m_Sec ? 0.5 * m_Sec->Get(SEC_B1).toD() : 0.0;
    const bool brake = m_bCtrl != 0, plate = brake && m_nCtrlType == 0, truss = brake && m_nCtrlType == 1;
    const bool varEnd = m_bVarEnd != 0;
    const double su = m_EndL1.toD(), sd = m_EndL2.toD();
    switch (field) {
    case IN_SPAN: value = m_Span.toD(); return true;
    case IN_OUTLEN: value = m_OutLen.toD(); return true;
    case IN_OUTLEN_OVER: value = m_OutLen.toD() - 2.0 * m_Span.toD(); return true;
    case IN_GAMMA: value = m_Gamma.toD(); return true;
    case IN_ETA: value = m_Eta.toD(); return true;
    case IN_ADDH: value = m_AddHLoad.toD(); return true;
    case IN_ADDV: value = m_AddVLoad.toD(); return true;
    case IN_VDEF: value = m_VDefLimit.toD(); return true;
    case IN_HDEF: value = m_HDefLimit.toD(); return true;
    case IN_HD_LOW: value = m_EndH.toD() - 0.2 * H; return varEnd;
    case IN_HD_HIGH: value = m_EndH.toD() - H; return varEnd;
    case IN_SU: value = su; return varEnd && m_nEndType != 2;
    case IN_R: value = su; return varEnd && m_nEndType == 2;
    case IN_SD: value = sd; return varEnd;
    case IN_SD_ARC: value = sd - su; return varEnd && m_nEndType == 2;
    case IN_SD_STEP: value = sd - su; return varEnd && m_nEndType == 1;
    case IN_SD_TAPER: value = sd - su; return varEnd && m_nEndType == 0;
    case IN_UPHF: value = m_Hfu.toD(); return true;
    case IN_DNHF: value = m_Hfd.toD(); return true;
    case IN_WIDTH_LOW: value = m_CtrlB.toD() - halfB1; return brake;
    case IN_WIDTH: value = m_CtrlB.toD(); return brake;
    case IN_PANEL: value = m_CtrlT.toD(); return truss;
    case IN_PANEL_SPAN: {
        const double span = m_Span.toD(), t = m_CtrlT.toD();
        if (!truss || !(t > 0))
            return false;
        value = std::trunc(span / t) * t - span;
        return true;
    }
    case IN_THICKNESS: value = m_CtrlT.toD(); return plate;
    case IN_RIGHTLAP: value = m_CtrlEdLap.toD(); return plate;
    case IN_LEFTLAP: value = m_CtrlLap.toD(); return plate;
    case IN_D1: value = m_RailHoleD.toD(); return m_nRailFix == 1;
    case IN_D1_HIGH: value = m_RailHoleD.toD() - halfB1; return m_nRailFix == 1;
    case IN_E1: value = m_RailHoleE.toD(); return m_nRailFix == 1;
    case IN_E1_HIGH: value = m_RailHoleE.toD() - halfB1; return m_nRailFix == 1;
    case IN_D2: value = m_AddHoleD.toD(); return true;
    case IN_D2_HIGH: value = m_AddHoleD.toD() - halfB1; return true;
    case IN_E2: value = m_AddHoleE.toD(); return true;
    case IN_E2_HIGH: value = m_AddHoleE.toD() - halfB1; return true;
    case IN_GAP: value = m_HRibGap.toD(); return true;
    case IN_USER_VD: value = m_UserVd.toD() * 1e-3; return m_bUserForce != 0;
    case IN_USER_MV: value = m_UserMv.toD() * 1e-6; return m_bUserForce != 0;
    case IN_USER_VM: value = m_UserVm.toD() * 1e-3; return m_bUserForce != 0;
    case IN_USER_MH: value = m_UserMh.toD() * 1e-6; return m_bUserForce != 0;
    case IN_USER_MVK: value = m_UserMvk.toD() * 1e-6; return m_bUserForce != 0;
    case IN_USER_MHK: value = m_UserMhk.toD() * 1e-6; return m_bUserForce != 0;
    case IN_USER_MVP: value = m_UserMvp.toD() * 1e-6; return m_bUserForce != 0;
    case IN_USER_VP: value = m_UserVp.toD() * 1e-3; return m_bUserForce != 0;
    }
    return false;
}

CString CCraneBeamDesign::InputRefusal() const
{
    const SInputRule* broken = Rules().FirstBroken([this](int32_t f, double& v) { return InputValue(f, v); });
    if (!broken)
        return CString();
    if (broken->field == IN_SPAN)
        return CString::Formatted("吊车梁跨度(mm)为%g，必须大于0且不大于%.0f！", m_Span.toD(), kSpanMost);
    return CString(broken->message);
}

bool CCraneBeamDesign::RefuseRun(int key, bool say)
{
    if (!RefuseInput(say))
        return false;
    for (CResultInfo& row : m_results)
        row.m_nKey1 = key;
    return true;
}
