// Roof purlins, wall girts and gable wind columns refuse inputs no such
// member can have (a span of 0, a net factor of 0, loads that are no number
// or absurdly large) with the message their pages give for the field, and
// run no check on them.
#include <limits>

#include <gtest/gtest.h>

#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecI.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"
#include "codes/RefusalSupport.h"

using namespace purlintest;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A sound member of the family, ready to run.
template <class D>
void MakeSound(D& d)
{
    d.m_pSec = TableC("C200x70x20x3");
}
template <>
void MakeSound(CWindColDesign& d)
{
    d.m_pSec = new CSecI;
}

template <class D>
void ExpectEachRefused(const std::vector<codetest::SSpoil<D>>& cases)
{
    codetest::ExpectEachRefused<D>(cases, MakeSound<D>);
}

} // namespace

TEST(PurlinInputs, ImpossibleRoofPurlinValuesAreRefusedWithTheFieldsMessage)
{
    using D = CRPurlineDesign;
    ExpectEachRefused<D>({
        {"span 0", [](D& d) { d.m_Span = 0.0; }, "檩条跨度必须大于0！"},
        {"span -6000", [](D& d) { d.m_Span = -6000.0; }, "檩条跨度必须大于0！"},
        {"span 1e300", [](D& d) { d.m_Span = 1e300; }, "檩条跨度太大了！"},
        {"span NaN", [](D& d) { d.m_Span = kNaN; }, "檩条跨度必须大于0！"},
        {"spacing inf", [](D& d) { d.m_Spacing = kInf; }, "檩条间距必须大于0！"},
        {"sag rods -1", [](D& d) { d.m_nSagRods = -1; }, "拉条根数必须大于0！"},
        {"roof sloping down", [](D& d) { d.m_RoofSlope = -0.1; }, "屋面倾角不合理！"},
        {"vertical roof", [](D& d) { d.m_RoofSlope = 1.5707963267948966; }, "屋面倾角不合理！"},
        {"net factor 0", [](D& d) { d.m_NetFactor = 0.0; }, "净截面折减系数必须在0和1之间！"},
        {"net factor 1.5", [](D& d) { d.m_NetFactor = 1.5; }, "净截面折减系数必须在0和1之间！"},
        {"live -1 kN/m²", [](D& d) { d.m_RoofLive = -0.001; }, "荷载必须不小于0！"},
        {"panel 2000 kN/m²", [](D& d) { d.m_PanelWeight = 2.0; }, "荷载值太大了！"},
        {"construction NaN", [](D& d) { d.m_ConstructionLoad = kNaN; }, "荷载必须不小于0！"},
        {"wind 1e300", [](D& d) { d.m_Wk = 1e300; }, "风荷载太大了！"},
        {"eccentricity -5", [](D& d) { d.m_LoadEcc = -5.0; }, "荷载偏心距必须大于等于0！"},
        {"sheeting stiffness 0", [](D& d) { d.m_SheetIeff = 0.0; }, "每米宽度面板的有效面惯性矩必须大于0！"},
        {"deflection limit 1e-300", [](D& d) { d.m_DeflLimit = 1e-300; }, "挠度限值不得小于或者等于0！"},
        {"one continuous span",
         [](D& d) {
             d.m_bSimple = false;
             d.m_nSpans = 1;
         },
         "连续檩条的跨数必须不小于2！"},
    });
}

TEST(PurlinInputs, ImpossibleWallGirtValuesAreRefusedWithTheFieldsMessage)
{
    using D = CWPurlineDesign;
    ExpectEachRefused<D>({
        {"net factor 0", [](D& d) { d.m_NetFactor = 0.0; }, "净截面折减系数必须在0和1之间！"},
        {"span NaN", [](D& d) { d.m_Span = kNaN; }, "檩条跨度必须大于0！"},
        {"wall weight -1 kN/m²", [](D& d) { d.m_WallWeight = -0.001; }, "荷载必须不小于0！"},
        {"self weight 1e300",
         [](D& d) {
             d.m_bAutoSelfWeight = false;
             d.m_SelfWeight = 1e300;
         },
         "荷载值太大了！"},
        {"wall load eccentricity inf", [](D& d) { d.m_WallLoadEcc = kInf; }, "P1距墙架外边缘距离不合理！"},
        {"gust factor 0", [](D& d) { d.m_BetaZ = 0.0; }, "风振系数必须大于0！"},
    });
}

TEST(PurlinInputs, ImpossibleWindColumnValuesAreRefusedWithTheFieldsMessage)
{
    using D = CWindColDesign;
    ExpectEachRefused<D>({
        {"height 0", [](D& d) { d.m_Height = 0.0; }, "抗风柱的高度必须大于0！"},
        {"height 1e300", [](D& d) { d.m_Height = 1e300; }, "抗风柱的高度太大了！"},
        {"spacing NaN", [](D& d) { d.m_Spacing = kNaN; }, "抗风柱的间距必须大于0！"},
        {"out-of-plane length -1", [](D& d) { d.m_L0y = -1000.0; }, "抗风柱的平面外的计算长度必须大于0！"},
        {"net factor 0", [](D& d) { d.m_NetFactor = 0.0; }, "净截面折减系数必须在0和1之间！"},
        {"top live -5 kN", [](D& d) { d.m_TopLive = -5000.0; }, "柱顶活载不能小于0！"},
        {"wind inf", [](D& d) { d.m_Wk = kInf; }, "风载标准值太大了！"},
        {"deflection limit 0", [](D& d) { d.m_DeflLimit = 0.0; }, "抗风柱的挠度限值必须大于0！"},
        {"supports -1", [](D& d) { d.m_nSupportNum = -1; }, "弱轴侧向支承个数不得小于0！"},
    });
    // Lateral supports count only with the wind along the weak axis.
    D d;
    MakeSound(d);
    d.m_bWindStrongAxis = 1;
    d.m_nSupportNum = -1;
    EXPECT_TRUE(d.InputRefusal().IsEmpty()) << d.InputRefusal().str();
}
