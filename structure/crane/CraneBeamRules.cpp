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
// The drawing lays out every bolt of a row or count one by one.
constexpr double kBoltsMost = 100;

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
        {D::IN_ADDH, ERefuse::Below, 0.0, "附加水平活载不能小于零！", 1e-6},
        {D::IN_ADDH, ERefuse::Above, 10000, "附加水平活载太大了！", kPlain},
        {D::IN_ADDV, ERefuse::Below, 0.0, "附加竖向活载不能小于零！", 1e-6},
        {D::IN_ADDV, ERefuse::Above, 10000, "附加竖向活载太大了！", kPlain},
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
        {D::IN_THICKNESS, ERefuse::Below, 0.001, "制动板厚度必须大于0！", kPlain},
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
        {D::IN_FRIB_B, ERefuse::AtMost, 0.0, "平板支座加劲肋外伸宽度必须大于零！", kPlain},
        {D::IN_FRIB_HF, ERefuse::AtMost, 0.0, "平板支座加劲肋焊缝高度必须大于零！", kPlain},
        {D::IN_PRIB_B, ERefuse::Below, 1.0, "突缘支座加劲肋宽度必须大于零！", kPlain},
        {D::IN_PRIB_HF, ERefuse::Below, 1.0, "突缘支座加劲肋焊缝高度必须大于零！", kPlain},
        {D::IN_HRIB_B, ERefuse::AtMost, 0.0, "横向加劲肋外伸宽度必须大于零！", kPlain},
        {D::IN_HRIB_A, ERefuse::AtMost, 0.0, "横向加劲肋间距必须大于零！", kPlain},
        {D::IN_VRIB_B, ERefuse::Below, 1.0, "纵向加劲肋外伸宽度必须大于零！", kPlain},
        {D::IN_VRIB_H1, ERefuse::Below, 1.0, "纵向加劲肋到上翼缘距离必须大于零！", kPlain},
        {D::IN_SRIB_B, ERefuse::Below, 1.0, "横向短加劲肋外伸宽度必须大于零！", kPlain},
        {D::IN_SRIB_A, ERefuse::Below, 1.0, "横向短加劲肋的间距必须大于零！", kPlain},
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
        // The load page's crane grid. The crane library gives a dynamic
        // factor of 1.0 and braking and sway factors of 0 to some cranes,
        // so these are the least a crane may have; the grid asks more of a
        // factor typed.
        {D::IN_MU1, ERefuse::Below, 1.0, "吊车一的动力系数不能小于1.0！", kPlain},
        {D::IN_MU1, ERefuse::Above, 10, "吊车一的动力系数太大了！", kPlain},
        {D::IN_BETA1, ERefuse::Below, 0.0, "吊车一的横向水平刹车力系数不能小于0！", kPlain},
        {D::IN_BETA1, ERefuse::Above, 10, "吊车一的横向水平刹车力系数太大了！", kPlain},
        {D::IN_ALPHA1, ERefuse::Below, 0.0, "吊车一的横向水平摆动力系数不能小于0！", kPlain},
        {D::IN_ALPHA1, ERefuse::Above, 10, "吊车一的横向水平摆动力系数太大了！", kPlain},
        {D::IN_MU2, ERefuse::Below, 1.0, "吊车二的动力系数不能小于1.0！", kPlain},
        {D::IN_MU2, ERefuse::Above, 10, "吊车二的动力系数太大了！", kPlain},
        {D::IN_BETA2, ERefuse::Below, 0.0, "吊车二的横向水平刹车力系数不能小于0！", kPlain},
        {D::IN_BETA2, ERefuse::Above, 10, "吊车二的横向水平刹车力系数太大了！", kPlain},
        {D::IN_ALPHA2, ERefuse::Below, 0.0, "吊车二的横向水平摆动力系数不能小于0！", kPlain},
        {D::IN_ALPHA2, ERefuse::Above, 10, "吊车二的横向水平摆动力系数太大了！", kPlain},
        // The drawing information page.
        {D::IN_SCALE_L, ERefuse::Below, 0.999, "梁长方向的画图比例不能小于1", kPlain},
        {D::IN_SCALE_H, ERefuse::Below, 0.999, "梁宽方向的画图比例不能小于1", kPlain},
        {D::IN_SCALE_S, ERefuse::Below, 0.999, "剖面图的画图比例不能小于1", kPlain},
        {D::IN_LINK_ROWS, ERefuse::Below, 2.0, "梁梁连接螺栓孔排数必须大于1", kPlain},
        {D::IN_LINK_ROWS, ERefuse::Above, kBoltsMost, "梁梁连接螺栓孔排数太大了", kPlain},
        {D::IN_COL_BOLTS, ERefuse::Above, kBoltsMost, "梁柱连接螺栓个数太大了", kPlain},
    };
}

// ------------------------------------------------------------ detailing

// The detailing rules of the drawing, in the order the drawing page checks
// them. Each is a field of its own (IN_DETAIL + its place): a length, or a
// length less the bound that other values set, so that the row's bound is
// a constant.
//
// A rule whose bound comes from the section, a plate or the rail compares
// tolerantly and belongs to the drawing page alone: the other pages change those
// (a flange narrowed from 760 to 400 leaves the support bolts 660 apart)
// without laying the drawing out again, and the design would then refuse
// to check a beam for a detail the engineer never typed. The design holds
// the drawing values to the rules among themselves and to fixed bounds.
enum class ECraneDetailIf { Always, NotMiddle, VRib, VSRib, Flat, Projecting, Rail, BrakeBolted, BrakeD4, Bracing };

struct SCraneDetailRule {
    ECraneDetailIf when;
    ERefuse refuse;
    double bound;
    const char* message;
    bool onSection; // the bound comes from the section, a plate or the rail
    double (*value)(const D&);
    // The bound the message prints ("%.0f"); null for a plain message.
    double (*shown)(const D&) = nullptr;
};

constexpr double kE3 = 0.001, kE6 = 0.000001;

double CraneRulePlateT(const CPtr<CSBan>& plate)
{
    return plate ? plate->GetT().toD() : 0.0;
}
double CraneRuleB1(const D& d)
{
    return d.m_Detail.m_Sec ? d.m_Detail.m_Sec->Get(SEC_B1).toD() : 0.0;
}
double CraneRuleTf1(const D& d)
{
    return d.m_Detail.m_Sec ? d.m_Detail.m_Sec->Get(SEC_TF1).toD() : 0.0;
}
double CraneRuleTf2(const D& d)
{
    return d.m_Detail.m_Sec ? d.m_Detail.m_Sec->Get(SEC_TF2).toD() : 0.0;
}
double CraneRuleFillHMin(const D& d)
{
    return (d.m_Detail.m_nLinkRows - 1) * d.m_Detail.m_LinkHoleD2.toD() + 2.0 * d.m_Detail.m_LinkHoleD0.toD();
}
double CraneRuleFillCentre(const D& d)
{
    return 0.5 * d.m_Detail.m_FillH.toD() + CraneRuleTf1(d);
}
double CraneRuleTrussD4Min(const D& d)
{
    return 2.0 * d.m_Detail.m_TrussHoleD0.toD() + d.m_Detail.m_SupHoleD3.toD() + d.m_Detail.m_SupHoleD1.toD();
}

#define CRANE_DETAIL(expr) [](const D& d) -> double { return (expr); }

const std::vector<SCraneDetailRule>& CraneDetailRules()
{
    using W = ECraneDetailIf;
    using R = ERefuse;
    static const std::vector<SCraneDetailRule> rules{
        {W::Always, R::Below, kE3, "吊车梁端部偏离轴线的距离必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_EndOff.toD())},
        {W::Always, R::Above, 100, "吊车梁端部偏离轴线的距离太大了", false, CRANE_DETAIL(d.m_Detail.m_EndOff.toD())},
        {W::NotMiddle, R::Below, kE3, "吊车梁柱内移端偏离轴线的距离必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_EndOffA.toD())},
        {W::NotMiddle, R::Above, 0, "边跨/伸缩跨端加劲肋到梁端距离必须大于梁端对轴线的偏离距离", false,
         CRANE_DETAIL(d.m_Detail.m_EndOffA.toD() - (d.m_Detail.m_EndRibD.toD() - kE3))},
        {W::NotMiddle, R::Above, 0, "边跨/伸缩跨柱子偏离轴线内移距离必须大于端加劲肋到梁端距离", false,
         CRANE_DETAIL(d.m_Detail.m_EndRibD.toD() - (d.m_Detail.m_ColOff.toD() - kE3))},
        {W::NotMiddle, R::Above, 2000, "边跨/伸缩跨柱子偏离轴线内移距离太大了", false,
         CRANE_DETAIL(d.m_Detail.m_ColOff.toD())},
        {W::Always, R::Below, kE3, "横向加劲肋焊脚高度必须大于零", false, CRANE_DETAIL(d.m_Detail.m_HRibHf.toD())},
        {W::Always, R::Above, 50, "横向加劲肋焊脚高度太大了", false, CRANE_DETAIL(d.m_Detail.m_HRibHf.toD())},
        {W::Always, R::Below, kE3, "横向加劲肋水平切角必须大于零", false, CRANE_DETAIL(d.m_Detail.m_HRibCutH.toD())},
        {W::Always, R::Above, 100, "横向加劲肋水平切角太大了", false, CRANE_DETAIL(d.m_Detail.m_HRibCutH.toD())},
        {W::Always, R::Above, 100, "横向加劲肋竖向切角太大了", false, CRANE_DETAIL(d.m_Detail.m_HRibCutV.toD())},
        {W::VRib, R::Below, kE3, "纵向加劲肋焊脚高度必须大于零", false, CRANE_DETAIL(d.m_Detail.m_VRibHf.toD())},
        {W::VRib, R::Above, 50, "纵向加劲肋焊脚高度太大了", false, CRANE_DETAIL(d.m_Detail.m_VRibHf.toD())},
        {W::VRib, R::Below, kE3, "纵向加劲肋水平切角必须大于零", false, CRANE_DETAIL(d.m_Detail.m_VRibCutH.toD())},
        {W::VRib, R::Above, 100, "纵向加劲肋水平切角太大了", false, CRANE_DETAIL(d.m_Detail.m_VRibCutH.toD())},
        {W::VRib, R::Below, kE3, "纵向加劲肋竖向切角必须大于零", false, CRANE_DETAIL(d.m_Detail.m_VRibCutV.toD())},
        {W::VRib, R::Above, 100, "纵向加劲肋竖向切角太大了", false, CRANE_DETAIL(d.m_Detail.m_VRibCutV.toD())},
        {W::VSRib, R::Below, kE3, "横向短加劲肋焊脚高度必须大于零", false, CRANE_DETAIL(d.m_Detail.m_SRibHf.toD())},
        {W::VSRib, R::Above, 50, "横向短加劲肋焊脚高度太大了", false, CRANE_DETAIL(d.m_Detail.m_SRibHf.toD())},
        {W::Flat, R::Below, kE3, "平板支座底板围焊焊脚高度必须大于零", false, CRANE_DETAIL(d.m_Detail.m_FSBanHf.toD())},
        {W::Flat, R::Above, 50, "平板支座底板围焊焊脚高度太大了", false, CRANE_DETAIL(d.m_Detail.m_FSBanHf.toD())},
        {W::Flat, R::Below, kE3, "平板支座螺栓孔径必须大于零", false, CRANE_DETAIL(d.m_Detail.m_FSBanD0.toD())},
        {W::Flat, R::Above, 0, "平板支座螺栓孔径太大了", true,
         CRANE_DETAIL(d.m_Detail.m_FSBanD0.toD() - 0.5 * CraneRuleB1(d))},
        {W::Flat, R::Below, 0, "平板支座螺栓孔到板端距离太小了", false,
         CRANE_DETAIL(d.m_Detail.m_FSBanS.toD() - (0.5 * d.m_Detail.m_FSBanD0.toD() + kE6))},
        {W::Flat, R::Above, 1000, "平板支座螺栓孔到板端距离太大了", false, CRANE_DETAIL(d.m_Detail.m_FSBanS.toD())},
        {W::Flat, R::Below, 0, "平板支座底板高度太小了", true,
         CRANE_DETAIL(d.m_Detail.m_FSBanH.toD() -
                      (CraneRuleB1(d) + d.m_Detail.m_FSBanD0.toD() + 2.0 * d.m_Detail.m_FSBanS.toD() + kE6))},
        {W::Flat, R::Above, 3000, "平板支座底板高度太大了", false, CRANE_DETAIL(d.m_Detail.m_FSBanH.toD())},
        {W::Flat, R::Below, 0, "平板支座底板宽度不能小于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_FSBanB.toD() - (2.0 * d.m_Detail.m_FSBanD0.toD() + kE6))},
        {W::Flat, R::Above, 1000, "平板支座底板宽度太大了", false, CRANE_DETAIL(d.m_Detail.m_FSBanB.toD())},
        {W::Projecting, R::Below, kE3, "突缘加劲肋与梁上翼缘焊脚高度必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_PRibHfu.toD())},
        {W::Projecting, R::Above, 0, "突缘加劲肋与梁上翼缘焊脚高度太大了", true,
         CRANE_DETAIL(d.m_Detail.m_PRibHfu.toD() - (CraneRuleTf1(d) - 2.0 + kE6))},
        {W::Projecting, R::Below, kE3, "突缘加劲肋与梁下翼缘焊脚高度必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_PRibHfd.toD())},
        {W::Projecting, R::Above, 0, "突缘加劲肋与梁下翼缘焊脚高度太大了", true,
         CRANE_DETAIL(d.m_Detail.m_PRibHfd.toD() - (CraneRuleTf2(d) - 2.0 + kE6))},
        {W::Projecting, R::Below, kE6, "突缘加劲肋伸出梁下翼缘距离必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_PRibExt.toD())},
        {W::Projecting, R::Above, 0, "突缘加劲肋伸出梁下翼缘距离不能大于%.0fmm(突缘加劲肋厚度的2倍)", true,
         CRANE_DETAIL(d.m_Detail.m_PRibExt.toD() - (2.0 * CraneRulePlateT(d.m_Detail.GetPRib()) + kE6)),
         CRANE_DETAIL(2.0 * CraneRulePlateT(d.m_Detail.GetPRib()))},
        {W::Rail, R::Below, 0, "轨道孔平行梁轴线方向间距必须大于2倍的螺栓孔径", true,
         CRANE_DETAIL(d.m_Detail.m_RailHolePitch.toD() - (2.0 * d.m_Detail.m_RailHoleD.toD() + kE6))},
        {W::Rail, R::Below, 0, "轨道孔连接组的间距必须大于轨道孔平行梁轴线方向间距", false,
         CRANE_DETAIL(d.m_Detail.m_RailHoleS.toD() - (d.m_Detail.m_RailHolePitch.toD() + kE6))},
        {W::Rail, R::Above, 3000, "轨道孔连接组的间距太大了", false, CRANE_DETAIL(d.m_Detail.m_RailHoleS.toD())},
        {W::Always, R::Below, kE6, "梁柱连接螺栓孔径必须大于零", false, CRANE_DETAIL(d.m_Detail.m_BCHoleD0.toD())},
        {W::Always, R::Above, 0, "梁柱连接螺栓孔径太大了", true,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD0.toD() - 0.5 * CraneRuleB1(d))},
        // The design names the pitch d1 and the first bolt's distance d2;
        // the drawing page the other way round.
        {W::Always, R::Below, 0, "梁柱连接螺栓孔间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD1.toD() - (2.0 * d.m_Detail.m_BCHoleD0.toD() + kE6))},
        {W::Always, R::Above, 0, "梁柱连接螺栓孔间距太大了", false,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD1.toD() - 16.0 * d.m_Detail.m_BCHoleD0.toD())},
        {W::Always, R::Below, 0, "梁柱连接第一螺栓孔到梁端轴线距离必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD2.toD() - (2.0 * d.m_Detail.m_BCHoleD0.toD() + kE6))},
        {W::Always, R::Above, 0, "梁柱连接第一螺栓孔到梁端轴线距离太大了", false,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD2.toD() - 8.0 * d.m_Detail.m_BCHoleD0.toD())},
        {W::Always, R::Below, 0, "梁柱连接螺栓孔到梁边缘距离必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD3.toD() - (2.0 * d.m_Detail.m_BCHoleD0.toD() + kE6))},
        {W::Always, R::Above, 0, "梁柱连接螺栓孔到梁边缘距离太大了", false,
         CRANE_DETAIL(d.m_Detail.m_BCHoleD3.toD() - 8.0 * d.m_Detail.m_BCHoleD0.toD())},
        {W::BrakeBolted, R::Below, 0, "制动结构与梁上翼缘连接螺栓孔间距d5必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_CtrlHoleD5.toD() - (2.0 * d.m_Detail.m_BCHoleD0.toD() + kE6))},
        {W::BrakeBolted, R::Above, 0, "制动结构与梁上翼缘连接螺栓孔间距d5太大了", false,
         CRANE_DETAIL(d.m_Detail.m_CtrlHoleD5.toD() - 12.0 * d.m_Detail.m_BCHoleD0.toD())},
        {W::BrakeD4, R::Below, 0, "制动螺栓孔到梁柱连接螺栓孔距离d4必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_CtrlHoleD4.toD() - (2.0 * d.m_Detail.m_BCHoleD0.toD() + kE6))},
        {W::BrakeD4, R::Above, 0, "制动螺栓孔到梁柱连接螺栓孔距离d4太大了", false,
         CRANE_DETAIL(d.m_Detail.m_CtrlHoleD4.toD() - 6.0 * d.m_Detail.m_BCHoleD0.toD())},
        {W::Always, R::Below, kE6, "下翼缘与支座连接螺栓孔径必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD0.toD())},
        {W::Always, R::Above, 0, "下翼缘与支座连接螺栓孔径太大了", true,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD0.toD() - 0.5 * CraneRuleB1(d))},
        {W::Always, R::Below, 0, "下翼缘与支座连接螺栓孔离开梁端轴线距离必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD1.toD() - (2.0 * d.m_Detail.m_SupHoleD0.toD() + kE6))},
        // The bolts keep 12 hole diameters from the axis at least (the
        // default 350 and the help's advice keep it).
        {W::Always, R::Below, 0, "下翼缘与支座连接螺栓孔离开梁端轴线距离太小了", false,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD1.toD() - 12.0 * d.m_Detail.m_SupHoleD0.toD())},
        // The design's d2 is the spacing across the beam, between the two
        // bolt rows parallel to its axis (the bottom view draws them at
        // ±d2/2), its d3 the pitch along it; the drawing page shows them as
        // its d3 and d2, each with the help of these rules.
        {W::Always, R::Below, 0, "下翼缘与支座连接螺栓孔平行梁轴间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD2.toD() - (2.0 * d.m_Detail.m_SupHoleD0.toD() + kE6))},
        {W::Always, R::Above, 0, "下翼缘与支座连接螺栓孔平行梁轴间距太大了", true,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD2.toD() - CraneRuleB1(d))},
        {W::Always, R::Above, 0, "下翼缘与支座连接螺栓孔垂直梁轴间距太大了", false,
         CRANE_DETAIL(d.m_Detail.m_SupHoleD3.toD() - 12.0 * d.m_Detail.m_SupHoleD0.toD())},
        {W::Projecting, R::Below, kE6, "梁梁连接螺栓孔直径必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD0.toD())},
        {W::Projecting, R::Above, 0, "梁梁连接螺栓孔直径太大了", true,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD0.toD() - 0.5 * CraneRuleB1(d))},
        {W::Projecting, R::Below, 0, "梁梁连接螺栓孔到突缘加劲肋顶端距离必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD1.toD() - (2.0 * d.m_Detail.m_LinkHoleD0.toD() + kE6))},
        {W::Projecting, R::Above, 3000, "梁梁连接螺栓孔到突缘加劲肋顶端距离太大了", false,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD1.toD())},
        {W::Projecting, R::Below, 0, "梁梁连接螺栓孔水平间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD3.toD() - (2.0 * d.m_Detail.m_LinkHoleD0.toD() + kE6))},
        {W::Projecting, R::Above, 0, "梁梁连接螺栓孔竖向间距太大了", false,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD2.toD() - 12.0 * d.m_Detail.m_LinkHoleD0.toD())},
        {W::Projecting, R::Below, 0, "填板宽度不能小于%.0f(突缘加劲肋宽度)", true,
         CRANE_DETAIL(d.m_Detail.m_FillB.toD() - (d.m_Detail.m_PRibB.toD() + kE6)),
         CRANE_DETAIL(d.m_Detail.m_PRibB.toD())},
        {W::Projecting, R::Below, 0, "为螺栓排布，填板高度不能小于%.0f", false,
         CRANE_DETAIL(d.m_Detail.m_FillH.toD() - (CraneRuleFillHMin(d) + kE6)), CraneRuleFillHMin},
        {W::Projecting, R::Below, 0, "填板中心到梁上翼缘距离不能小于%.0f", true,
         CRANE_DETAIL(d.m_Detail.m_LinkHoleD1.toD() - (CraneRuleFillCentre(d) + kE6)), CraneRuleFillCentre},
        {W::Bracing, R::Below, kE6, "垂直支撑螺栓孔径必须大于零", false, CRANE_DETAIL(d.m_Detail.m_VBraceHoleD0.toD())},
        {W::Bracing, R::Below, 0, "垂直支撑最顶螺栓孔到加劲肋顶端距离不能小于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_VBraceD1.toD() - (2.0 * d.m_Detail.m_VBraceHoleD0.toD() + kE6))},
        {W::Bracing, R::Below, 0, "垂直支撑螺栓孔到加劲肋边缘间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_VBraceD4.toD() - (2.0 * d.m_Detail.m_VBraceHoleD0.toD() + kE6))},
        {W::Bracing, R::Below, 0, "垂直支撑螺栓孔竖向间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_VBraceD2.toD() - (2.0 * d.m_Detail.m_VBraceHoleD0.toD() + kE6))},
        {W::Bracing, R::Below, 0, "垂直支撑螺栓孔连接组间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_VBraceD3.toD() - (2.0 * d.m_Detail.m_VBraceHoleD0.toD() + kE6))},
        {W::Bracing, R::Below, 0, "垂直支撑加劲肋宽度必须大于4倍螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_VBraceRibB.toD() - (4.0 * d.m_Detail.m_VBraceHoleD0.toD() + kE6))},
        {W::Bracing, R::Below, kE6, "水平辅助桁架螺栓孔径必须大于零", false,
         CRANE_DETAIL(d.m_Detail.m_TrussHoleD0.toD())},
        // The auxiliary truss's d4 on the page is the design's d5 (its
        // distance from the beam end), its d5 the design's d4.
        {W::Bracing, R::Below, 0, "水平辅助桁架螺栓孔到梁端轴线距离不能小于%.0f", false,
         CRANE_DETAIL(d.m_Detail.m_TrussD5.toD() - CraneRuleTrussD4Min(d)), CraneRuleTrussD4Min},
        {W::Bracing, R::Below, 0, "水平辅助桁架螺栓间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_TrussD4.toD() - (2.0 * d.m_Detail.m_TrussHoleD0.toD() + kE6))},
        {W::Bracing, R::Below, 0, "水平辅助桁架节间距离必须大于螺栓间距", false,
         CRANE_DETAIL(d.m_Detail.m_TrussS.toD() - (d.m_Detail.m_TrussD4.toD() + kE6))},
        {W::Bracing, R::Below, 0, "水平辅助桁架螺栓孔到梁边缘间距必须大于2倍的螺栓孔径", false,
         CRANE_DETAIL(d.m_Detail.m_TrussEdge.toD() - (2.0 * d.m_Detail.m_TrussHoleD0.toD() + kE6))},
        // The stiffener layout and the web panels end at the far offset in a
        // middle bay and half the support plate past the column in an end
        // bay, whatever bay and support the page shows them for: held in
        // every one to the page's bounds of them (the offset below the end
        // stiffener, below the column's 2000), and to no less than the 0 a
        // hidden value may keep, so no layout runs past its span.
        {W::Always, R::Below, 0, "吊车梁柱内移端偏离轴线的距离不能小于零", false,
         CRANE_DETAIL(d.m_Detail.m_EndOffA.toD())},
        {W::Always, R::Above, 2000, "吊车梁柱内移端偏离轴线的距离太大了", false,
         CRANE_DETAIL(d.m_Detail.m_EndOffA.toD())},
        {W::Always, R::Below, 0, "平板支座底板宽度不能小于零", false, CRANE_DETAIL(d.m_Detail.m_FSBanB.toD())},
        {W::Always, R::Above, 1000, "平板支座底板宽度太大了", false, CRANE_DETAIL(d.m_Detail.m_FSBanB.toD())},
    };
    return rules;
}

#undef CRANE_DETAIL

bool CraneDetailApplies(ECraneDetailIf when, const D& d)
{
    const bool brakeBolted = d.m_Detail.m_bCtrl != 0 && d.m_Detail.m_nCtrlLink == 0;
    switch (when) {
    case ECraneDetailIf::Always: return true;
    case ECraneDetailIf::NotMiddle: return d.m_Detail.m_nBayType != 0;
    case ECraneDetailIf::VRib: return d.m_Detail.m_bVRib != 0;
    case ECraneDetailIf::VSRib: return d.m_Detail.m_bVRib != 0 && d.m_Detail.m_bSRib != 0;
    case ECraneDetailIf::Flat: return d.m_Detail.m_nSupport != 1;
    case ECraneDetailIf::Projecting: return d.m_Detail.m_nSupport != 0;
    case ECraneDetailIf::Rail: return d.m_Detail.m_nRailFix == 1;
    // The brake bolts exist only with a bolted brake joint, and d4 of a
    // brake truss only with its end diagonal.
    case ECraneDetailIf::BrakeBolted: return brakeBolted;
    case ECraneDetailIf::BrakeD4:
        return brakeBolted && (d.m_Detail.m_nCtrlType != 1 || d.m_Detail.m_bTrussEndDiag != 0);
    case ECraneDetailIf::Bracing: return d.m_Detail.m_bAuxTruss != 0 && d.m_Detail.m_bCtrl != 0;
    }
    return false;
}

// The detailing rule of a field; null for another field.
const SCraneDetailRule* CraneDetailOf(int32_t field)
{
    const std::vector<SCraneDetailRule>& rules = CraneDetailRules();
    const int32_t k = field - D::IN_DETAIL;
    return k >= 0 && k < static_cast<int32_t>(rules.size()) ? &rules[static_cast<size_t>(k)] : nullptr;
}

std::vector<SInputRule> CraneAllRows()
{
    std::vector<SInputRule> rows = Rows();
    const std::vector<SCraneDetailRule>& details = CraneDetailRules();
    for (size_t k = 0; k < details.size(); ++k) {
        const SCraneDetailRule& r = details[k];
        rows.push_back(
            {D::IN_DETAIL + static_cast<int32_t>(k), r.refuse, r.bound, r.message, r.onSection ? kTol : kPlain});
    }
    return rows;
}

} // namespace

const CRuleTable& CCraneBeamDesign::Rules()
{
    static const CRuleTable table(CraneAllRows());
    return table;
}

std::vector<SInputRule> CCraneBeamDesign::DrawingRules()
{
    std::vector<SInputRule> rows;
    for (const SInputRule& r : Rules().Rules())
        if (r.field >= IN_SCALE_L)
            rows.push_back(r);
    return rows;
}

bool CCraneBeamDesign::InputValue(int32_t field, double& value) const
{
    const double H = m_Detail.m_Sec ? m_Detail.m_Sec->Dimension(SEC_H).toD() : 0.0;
    const double halfB1 = m_Detail.m_Sec ? 0.5 * m_Detail.m_Sec->Dimension(SEC_B1).toD() : 0.0;
    const bool brake = m_Detail.m_bCtrl != 0, plate = brake && m_Detail.m_nCtrlType == 0,
               truss = brake && m_Detail.m_nCtrlType == 1;
    const bool varEnd = m_Detail.m_bVarEnd != 0;
    const double su = m_Detail.m_EndL1.toD(), sd = m_Detail.m_EndL2.toD();
    switch (field) {
    case IN_SPAN: value = m_Input.m_Span.toD(); return true;
    case IN_OUTLEN: value = m_Input.m_OutLen.toD(); return true;
    case IN_OUTLEN_OVER: value = m_Input.m_OutLen.toD() - 2.0 * m_Input.m_Span.toD(); return true;
    case IN_GAMMA: value = m_Input.m_Gamma.toD(); return true;
    case IN_ETA: value = m_Input.m_Eta.toD(); return true;
    case IN_ADDH: value = m_Input.m_AddHLoad.toD(); return true;
    case IN_ADDV: value = m_Input.m_AddVLoad.toD(); return true;
    case IN_VDEF: value = m_Input.m_VDefLimit.toD(); return true;
    case IN_HDEF: value = m_Input.m_HDefLimit.toD(); return true;
    case IN_HD_LOW: value = m_Detail.m_EndH.toD() - 0.2 * H; return varEnd;
    case IN_HD_HIGH: value = m_Detail.m_EndH.toD() - H; return varEnd;
    case IN_SU: value = su; return varEnd && m_Detail.m_nEndType != 2;
    case IN_R: value = su; return varEnd && m_Detail.m_nEndType == 2;
    case IN_SD: value = sd; return varEnd;
    case IN_SD_ARC: value = sd - su; return varEnd && m_Detail.m_nEndType == 2;
    case IN_SD_STEP: value = sd - su; return varEnd && m_Detail.m_nEndType == 1;
    case IN_SD_TAPER: value = sd - su; return varEnd && m_Detail.m_nEndType == 0;
    case IN_UPHF: value = m_Detail.m_Hfu.toD(); return true;
    case IN_DNHF: value = m_Detail.m_Hfd.toD(); return true;
    case IN_WIDTH_LOW: value = m_Detail.m_CtrlB.toD() - halfB1; return brake;
    case IN_WIDTH: value = m_Detail.m_CtrlB.toD(); return brake;
    case IN_PANEL: value = m_Detail.m_CtrlT.toD(); return truss;
    case IN_PANEL_SPAN: {
        const double span = m_Input.m_Span.toD(), t = m_Detail.m_CtrlT.toD();
        if (!truss || !(t > 0))
            return false;
        // A panel of an even division counts its whole number of panels
        // though the division rounds a little below it.
        value = std::trunc(span / t + 1e-9) * t - span;
        return true;
    }
    case IN_THICKNESS: value = m_Detail.m_CtrlT.toD(); return plate;
    case IN_RIGHTLAP: value = m_Detail.m_CtrlEdLap.toD(); return plate;
    case IN_LEFTLAP: value = m_Detail.m_CtrlLap.toD(); return plate;
    case IN_D1: value = m_Detail.m_RailHoleD.toD(); return m_Detail.m_nRailFix == 1;
    case IN_D1_HIGH: value = m_Detail.m_RailHoleD.toD() - halfB1; return m_Detail.m_nRailFix == 1;
    case IN_E1: value = m_Detail.m_RailHoleE.toD(); return m_Detail.m_nRailFix == 1;
    case IN_E1_HIGH: value = m_Detail.m_RailHoleE.toD() - halfB1; return m_Detail.m_nRailFix == 1;
    case IN_D2: value = m_Detail.m_AddHoleD.toD(); return true;
    case IN_D2_HIGH: value = m_Detail.m_AddHoleD.toD() - halfB1; return true;
    case IN_E2: value = m_Detail.m_AddHoleE.toD(); return true;
    case IN_E2_HIGH: value = m_Detail.m_AddHoleE.toD() - halfB1; return true;
    case IN_GAP: value = m_Detail.m_HRibGap.toD(); return true;
    // A flat support's stiffener is sized by the automatic design, which
    // leaves the width at 0 until it finds a plate for it: 0 is no width
    // typed but one not yet chosen (the support check then fails, it never
    // passes), and refusing it would keep the automatic design from ever
    // running. Any other width must be one the page would take. Support
    // types without the stiffener leave its values aside.
    case IN_FRIB_B: value = m_Detail.m_FRibB.toD(); return m_Detail.m_nSupport != 1 && value != 0.0;
    case IN_FRIB_HF: value = m_Detail.m_FRibHf.toD(); return m_Detail.m_nSupport != 1;
    case IN_PRIB_B: value = m_Detail.m_PRibB.toD(); return m_Detail.m_nSupport != 0;
    case IN_PRIB_HF: value = m_Detail.m_PRibHfw.toD(); return m_Detail.m_nSupport != 0;
    // The web stiffeners likewise: the automatic design sizes each one the
    // engineer asks for, starting from 0 (a new design's value, or a stiffener
    // just switched on), and such a 0 fails the stiffener checks. The
    // longitudinal ones count only while used, the short ones only beside
    // a longitudinal one, as the page shows them.
    case IN_HRIB_B: value = m_Detail.m_HRibB.toD(); return value != 0.0;
    case IN_HRIB_A: value = m_Detail.m_HRibA.toD(); return value != 0.0;
    case IN_VRIB_B: value = m_Detail.m_VRibB.toD(); return m_Detail.m_bVRib != 0 && value != 0.0;
    case IN_VRIB_H1: value = m_Detail.m_VRibH1.toD(); return m_Detail.m_bVRib != 0 && value != 0.0;
    case IN_SRIB_B:
        value = m_Detail.m_SRibB.toD();
        return m_Detail.m_bVRib != 0 && m_Detail.m_bSRib != 0 && value != 0.0;
    case IN_SRIB_A:
        value = m_Detail.m_SRibA.toD();
        return m_Detail.m_bVRib != 0 && m_Detail.m_bSRib != 0 && value != 0.0;
    case IN_USER_VD: value = m_Input.m_UserVd.toD() * 1e-3; return m_Input.m_bUserForce != 0;
    case IN_USER_MV: value = m_Input.m_UserMv.toD() * 1e-6; return m_Input.m_bUserForce != 0;
    case IN_USER_VM: value = m_Input.m_UserVm.toD() * 1e-3; return m_Input.m_bUserForce != 0;
    case IN_USER_MH: value = m_Input.m_UserMh.toD() * 1e-6; return m_Input.m_bUserForce != 0;
    case IN_USER_MVK: value = m_Input.m_UserMvk.toD() * 1e-6; return m_Input.m_bUserForce != 0;
    case IN_USER_MHK: value = m_Input.m_UserMhk.toD() * 1e-6; return m_Input.m_bUserForce != 0;
    case IN_USER_MVP: value = m_Input.m_UserMvp.toD() * 1e-6; return m_Input.m_bUserForce != 0;
    case IN_USER_VP: value = m_Input.m_UserVp.toD() * 1e-3; return m_Input.m_bUserForce != 0;
    case IN_MU1: value = m_Input.m_Mu[0].toD(); return true;
    case IN_BETA1: value = m_Input.m_Beta[0].toD(); return true;
    case IN_ALPHA1: value = m_Input.m_Alpha[0].toD(); return true;
    // Crane two's factors count only where the design uses them.
    case IN_MU2: value = m_Input.m_Mu[1].toD(); return m_Input.m_nCraneMode == 2;
    case IN_BETA2: value = m_Input.m_Beta[1].toD(); return m_Input.m_nCraneMode == 2;
    case IN_ALPHA2: value = m_Input.m_Alpha[1].toD(); return m_Input.m_nCraneMode == 2;
    default: break;
    }
    const SCraneDetailRule* detail = CraneDetailOf(field);
    if (detail && detail->onSection)
        return false;
    return DrawingValue(field, value);
}

bool CCraneBeamDesign::DrawingValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_SCALE_L: value = m_Drawing.m_nScaleL; return true;
    case IN_SCALE_H: value = m_Drawing.m_nScaleH; return true;
    case IN_SCALE_S: value = m_Drawing.m_nScaleS; return true;
    case IN_LINK_ROWS: value = m_Detail.m_nLinkRows; return m_Detail.m_nSupport != 0;
    case IN_COL_BOLTS: value = m_Detail.m_nBCBoltNum; return true;
    default: break;
    }
    if (const SCraneDetailRule* detail = CraneDetailOf(field)) {
        value = detail->value(*this);
        return CraneDetailApplies(detail->when, *this);
    }
    return false;
}

CString CCraneBeamDesign::SectionRefusal() const
{
    for (const CPtr<CSecBase>* sec : {&m_Detail.m_Sec, &m_Detail.m_EdSec})
        if (*sec)
            if (CString why = (*sec)->StoredRefusal(); !why.IsEmpty())
                return why;
    return CString();
}

namespace {

// A stored guidance result against the one its loads give now. A page edit
// that changes no crane (a factor, the added loads, the fatigue switch)
// leaves the stored copy as it was, a little off at most; a file never holds
// one of another sign or beyond ten times either way. A result worked only
// for fatigue may still be 0 from before the switch.
bool CraneGuidanceAgrees(double stored, double worked, bool zeroMayStay)
{
    if (!std::isfinite(stored))
        return false;
    if (stored == 0.0)
        return worked == 0.0 || zeroMayStay;
    if (worked == 0.0 || (stored > 0.0) != (worked > 0.0))
        return false;
    const double ratio = stored / worked;
    return ratio >= 0.1 && ratio <= 10.0;
}

} // namespace

CString CCraneBeamDesign::LoadedRefusal() const
{
    // Worked into a scratch copy: the stored one, and the file's bytes, stay.
    CCraneBeamResults worked = m_Result;
    m_Loads.GuideLoad(worked);
    using R = CCraneBeamResults;
    struct SGuided {
        CReal R::*value;
        const char* name;
        bool fatigue;
    };
    static const SGuided kGuided[] = {
        {&R::m_Mv, "设计竖向弯矩Mv", false},     {&R::m_Mh, "设计水平弯矩Mh", false},
        {&R::m_Mvk, "竖向弯矩标准值Mvk", false}, {&R::m_Mvp, "疲劳计算竖向弯矩Mvp", true},
        {&R::m_Vd, "端部最大剪力Vd", false},     {&R::m_Vp, "疲劳计算支座剪力Vp", true},
        {&R::m_Rmax, "最大支座反力Rmax", false}, {&R::m_Rmin, "最小支座反力Rmin", false},
        {&R::m_Rh, "横向水平支座反力Rh", false},
    };
    for (const SGuided& g : kGuided) {
        const double stored = (m_Result.*g.value).toD(), own = (worked.*g.value).toD();
        if (!CraneGuidanceAgrees(stored, own, g.fatigue))
            return CString::Formatted("荷载导算结果%s的存储值为%g，与吊车荷载导算所得的%g不符！", g.name, stored, own);
    }
    return CString();
}

CString CCraneBeamDesign::InputRefusal() const
{
    if (CString why = SectionRefusal(); !why.IsEmpty())
        return why;
    const SInputRule* broken = Rules().FirstBroken([this](int32_t f, double& v) { return InputValue(f, v); });
    return broken ? RuleMessage(*broken) : CString();
}

CString CCraneBeamDesign::RuleMessage(const SInputRule& rule) const
{
    if (rule.field == IN_SPAN)
        return CString::Formatted("吊车梁跨度(mm)为%g，必须大于0且不大于%.0f！", m_Input.m_Span.toD(), kSpanMost);
    const SCraneDetailRule* detail = CraneDetailOf(rule.field);
    if (detail && detail->shown)
        return CString::Formatted(rule.message, detail->shown(*this));
    return CString(rule.message);
}

bool CCraneBeamDesign::RefuseRun(int key, bool say)
{
    if (!RefuseInput(say))
        return false;
    for (CResultInfo& row : m_results)
        row.m_nKey1 = key;
    return true;
}

// ------------------------------------------------------ detailing defaults

void CCraneBeamDetailing::RailBoltHoles(const CReal& b, const CReal& weight, double& distance, double& diameter)
{
    // Truncated as a real: an engineer's rail may be any width.
    distance = std::trunc(0.05 * b.toD() + 3.98) * 10.0;
    diameter = weight > CReal(38.0) ? 23.5 : 21.5;
}

double CCraneBeamDetailing::RailBoltE1InFlange(double e1, double d1, double B1)
{
    if (2.0 * e1 + 4.0 * d1 <= B1)
        return e1;
    return 5.0 * std::trunc(0.1 * (B1 - 4.0 * d1));
}

double CCraneBeamDetailing::LongRibDefaultH1(double h0, double tf1)
{
    return 5.0 * std::trunc(0.09 * h0 + 0.2 * tf1) - tf1;
}

void CCraneBeamDetailing::DefaultEndLengths(int shape, double H, double hd, double& su, double& sd)
{
    switch (shape) {
    case 1:
        su = 550;
        sd = 500;
        break;
    case 2:
        su = 200;
        sd = 500;
        break;
    default:
        su = 500;
        // Truncated as a real: hd is as typed, any size.
        sd = std::trunc(10 + 0.08 * H - 0.08 * hd) * 50;
        break;
    }
}
