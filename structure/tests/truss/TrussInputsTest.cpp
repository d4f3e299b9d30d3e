// Roof-purlin and floor trusses refuse geometry and loads no truss can have
// with the message their pages give, before any analysis runs.
#include <limits>

#include <gtest/gtest.h>

#include "FTrussDesign.h"
#include "PTrussDesign.h"
#include "codes/RefusalSupport.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(TrussInputs, ImpossiblePurlinTrussValuesAreRefusedBeforeTheAnalysis)
{
    using D = CPTrussDesign;
    codetest::ExpectEachRefused<D>({
        {"height 0", [](D& d) { d.m_Height = 0.0; }, "桁架高度必须大于100mm！"},
        {"height NaN", [](D& d) { d.m_Height = kNaN; }, "桁架高度必须大于100mm！"},
        {"panels 0 long",
         [](D& d) {
             d.m_TopLen = {0.0, 0.0};
         },
         "桁架跨度必须大于2500mm！"},
        {"panel 1e300 long",
         [](D& d) {
             d.m_TopLen = {1e300, 1e300};
         },
         "桁架跨度必须小于30000mm！"},
        {"slope -0.05", [](D& d) { d.m_Slope = -0.05; }, "屋面坡度必须大于0！"},
        {"spacing 0", [](D& d) { d.m_Spacing = 0.0; }, "桁架间距必须大于0！"},
        {"live -1 kN/m²", [](D& d) { d.m_Live = -0.001; }, "荷载必须不小于0！"},
        {"dead inf", [](D& d) { d.m_Dead = kInf; }, "荷载必须不小于0！"},
        {"wind 1e300", [](D& d) { d.m_Wind = 1e300; }, "风荷载太大了！"},
        {"bottom brace 0", [](D& d) { d.m_BottomBraceLen = 0.0; }, "下弦平面外支撑长度必须大于0！"},
        {"deflection limit 0", [](D& d) { d.m_LiveDefLimit = 0.0; }, "挠度限值不得小于或者等于0！"},
    });
}

TEST(TrussInputs, ImpossibleFloorTrussValuesAreRefusedBeforeTheAnalysis)
{
    using D = CFTrussDesign;
    codetest::ExpectEachRefused<D>({
        {"height 700", [](D& d) { d.m_Height = 700.0; }, "桁架高度必须小于650mm！"},
        {"slab 1e300", [](D& d) { d.m_SlabThick = 1e300; }, "楼板厚度必须小于110mm！"},
        {"left gap NaN", [](D& d) { d.m_LeftGap = kNaN; }, "左侧S1必须大于100mm！"},
        {"offset beyond half the height", [](D& d) { d.m_Delta = 300.0; }, "端直腹杆偏移不能大于桁架高度的一半！"},
        {"construction live -1 kN/m²", [](D& d) { d.m_ConsLive = -0.001; }, "荷载必须不小于0！"},
        {"hang 2000 kN/m²", [](D& d) { d.m_Hang = 2.0; }, "荷载值太大了！"},
        {"top brace -500", [](D& d) { d.m_TopBraceLen = -500.0; }, "上弦平面外支撑长度必须大于0！"},
    });
}
