// Roof-purlin and floor trusses refuse geometry and loads no truss can have
// with the message their pages give, before any analysis runs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FTrussDesign.h"
#include "PTrussDesign.h"
#include "InputRefusal.h"
#include "RuleTable.h"
#include "SecCom.h"
#include "StoredReal.h"
#include "Stream.h"
#include "TrussTestSupport.h"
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

namespace {

// What the project loader says of a design read back from its bytes: the
// first broken rule with the value it tested, as the refusal names them;
// empty when every rule holds.
template <class D>
std::string LoadRefusal(D& saved)
{
    CStream out = CStream::CreateMemory();
    saved.Save(out);
    CStream in = CStream::FromBytes(out.GetBytes());
    D back;
    back.Load(in);
    const FRuleValue value = [&back](int32_t field, double& v) { return back.InputValue(field, v); };
    const SInputRule* broken = back.InputRules().FirstBroken(value);
    double tested = 0.0;
    if (!broken || !value(broken->field, tested))
        return {};
    return StoredInputsRefusalText(broken->message, broken, tested).str();
}

template <class D>
struct SStored {
    const char* what;
    std::function<void(D&)> set;
    const char* refusal; // nullptr: just inside its rule, loads
};

template <class D>
void ExpectEachLoad(const std::vector<SStored<D>>& cases)
{
    for (const SStored<D>& c : cases) {
        SCOPED_TRACE(c.what);
        D d;
        trusstest::KindSections(d);
        ASSERT_EQ(LoadRefusal(d), "");
        c.set(d);
        const std::string said = LoadRefusal(d);
        if (c.refusal)
            EXPECT_EQ(said, std::string("项目文件中读出的输入数据不合其输入规则：") + c.refusal);
        else
            EXPECT_EQ(said, "");
    }
}

// The first angle of the floor truss's bottom-chord pair; none where the
// chord is no pair.
CPtr<CSecBase> BottomChordAngle(const CFTrussDesign& d)
{
    const auto* pair = dynamic_cast<const CSecCom*>(d.m_pBottomSec.get());
    if (!pair)
        return CPtr<CSecBase>();
    int type = 0;
    CReal x, y;
    return pair->GetSec(0, type, x, y);
}

// The first bar of a kind.
CTrussLine& BarOfType(CTrussDesign& d, int type)
{
    for (CTrussLine& l : d.m_Lines)
        if (l.m_Type == type)
            return l;
    return d.m_Lines.front();
}

} // namespace

// Stored values the checks divide by, or that no truss has, are refused at
// the load naming the rule and the value; a value just inside loads.
TEST(TrussInputs, PurlinTrussStoredValuesOutsideTheirRulesAreRefusedAtTheLoad)
{
    using D = CPTrussDesign;
    ExpectEachLoad<D>({
        {"a top chord bar's end lifted to 1e20", [](D& d) { BarOfType(d, TRUSS_BAR_TOP).m_End.y = 1e20; },
         "杆件端点必须位于其结点上！（该规则所核的值为1e+20）"},
        {"a bar's end 0.5 mm off its node", [](D& d) { BarOfType(d, TRUSS_BAR_DIAG).m_Start.x += 0.0005; }, nullptr},
        {"a top panel of 0", [](D& d) { d.m_TopLen[0] = 0.0; }, "上弦节间长度必须大于0！（该规则所核的值为0）"},
        {"a bottom panel of -5", [](D& d) { d.m_BottomLen[1] = -5.0; },
         "下弦节间长度必须大于0！（该规则所核的值为-5）"},
        {"a node load of -2 kN", [](D& d) { d.m_Points[3].m_Point = -2000.0; },
         "集中荷载不得小于0！（该规则所核的值为-2）"},
        {"a node construction load of -1 kN", [](D& d) { d.m_Points[2].m_ConsLive = -1000.0; },
         "施工荷载不得小于0！（该规则所核的值为-1）"},
        {"a diagonal weld of 0", [](D& d) { d.m_DiagWeld = 0.0; }, "斜腹杆焊脚尺寸必须大于0！（该规则所核的值为0）"},
        {"a vertical weld of 1e-10", [](D& d) { d.m_VertWeld = 1e-10; },
         "直腹杆焊脚尺寸必须大于0！（该规则所核的值为1e-10）"},
        {"a vertical weld of 0.01", [](D& d) { d.m_VertWeld = 0.01; }, nullptr},
        {"a basic wind pressure of -0.5 kN/m²", [](D& d) { d.m_W0 = -0.0005; },
         "基本风压不得小于0！（该规则所核的值为-0.5）"},
        {"a wind adjustment of 0", [](D& d) { d.m_WindAdjust = 0.0; },
         "风压综合调整系数必须大于0！（该规则所核的值为0）"},
        {"a gust factor of -1", [](D& d) { d.m_BetaZ = -1.0; }, "风振系数必须大于0！（该规则所核的值为-1）"},
        {"a weight factor of 1e20", [](D& d) { d.m_WeightFactor = 1e20; },
         "钢材重量放大系数太大了！（该规则所核的值为1e+20）"},
        {"a weight factor of 0", [](D& d) { d.m_WeightFactor = 0.0; },
         "钢材重量放大系数必须大于0！（该规则所核的值为0）"},
        {"a top chord 0 high", [](D& d) { BarOfType(d, TRUSS_BAR_TOP).SetSec(trusstest::Rect(0.0, 20.0).get()); },
         "杆件截面的面积、回转半径、惯性矩、截面模量和管径必须大于0！（该规则所核的值为0）"},
    });
}

TEST(TrussInputs, FloorTrussStoredValuesOutsideTheirRulesAreRefusedAtTheLoad)
{
    using D = CFTrussDesign;
    ExpectEachLoad<D>({
        {"a top chord bar's end moved from 6000 to 1e-10",
         [](D& d) {
             for (CTrussLine& l : d.m_Lines)
                 if (l.m_Type == TRUSS_BAR_TOP && l.m_End.x == 6000.0)
                     l.m_End.x = 1e-10;
         },
         "杆件端点必须位于其结点上！（该规则所核的值为6000）"},
        {"a node moved by 1 mm", [](D& d) { d.m_Points[4].m_Pt.y -= 1.0; },
         "杆件端点必须位于其结点上！（该规则所核的值为1）"},
        {"a diagonal weld of 25", [](D& d) { d.m_DiagWeld = 25.0; },
         "斜腹杆焊脚尺寸必须小于25mm！（该规则所核的值为25）"},
        {"a diagonal weld of 24.9", [](D& d) { d.m_DiagWeld = 24.9; }, nullptr},
        {"a vertical weld of -4", [](D& d) { d.m_VertWeld = -4.0; }, "直腹杆焊脚尺寸必须大于0！（该规则所核的值为-4）"},
        {"a node load of -0.5 kN", [](D& d) { d.m_Points[5].m_Point = -500.0; },
         "集中荷载不得小于0！（该规则所核的值为-0.5）"},
        {"a node load of 0", [](D& d) { d.m_Points[5].m_Point = 0.0; }, nullptr},
    });
}

// A truss just read is held to its rules without drawing any bar's outline
// (a project opens every tool): the rules read what the sections hold.
// Its bars' sections are held to their own data too: a library record far
// from the outline its dimensions draw refuses the load naming it.
TEST(TrussInputs, ARulesCheckAtTheLoadDrawsNoOutlineAndRefusesADamagedRecord)
{
    CPTrussDesign d;
    trusstest::KindSections(d);
    CStream out = CStream::CreateMemory();
    d.Save(out);
    std::vector<uint8_t> bytes = out.GetBytes();
    {
        CStream in = CStream::FromBytes(bytes);
        CPTrussDesign back;
        back.Load(in);
        EXPECT_EQ(back.InputRefusal(), CString());
        for (const CTrussLine& l : back.m_Lines) {
            if (l.m_pSec) {
                EXPECT_TRUE(l.m_pSec->IsGraphChanged()) << l.m_pSec->GetDesc().str();
            }
        }
    }
    // The end web's rolled T: its record's Ix set to 1e50.
    const CSecBase& tee = *d.m_pEndWebSec;
    ASSERT_TRUE(tee.GetIsLib());
    const double ix = tee.GetLibRecord()->m_Values.Value(SEC_IX).toD();
    ASSERT_TRUE(qdtest::ReplaceSectionEntry(bytes, SEC_IX, ix, 1e50));
    CStream in = CStream::FromBytes(bytes);
    CPTrussDesign back;
    back.Load(in);
    const std::string why = back.InputRefusal().str();
    EXPECT_EQ(why.rfind("截面" + tee.GetDesc().str() + "的截面特性不合理：x轴截面惯性矩Ix=1e+50mm⁴，其尺寸所得为", 0),
              0u)
        << why;
}

// The chords' cold-formed U (59.5 high, 2.5 thick, bends of 15 and 8): a
// bend radius read as 1e50 or the largest double leaves no web between the
// bends, yet its arc cosine stayed within range and the truss loaded,
// passing its failing rows or giving none. Refused at the load, naming it.
TEST(TrussInputs, AChordBendTallerThanItsWebIsRefusedAtTheLoad)
{
    for (const int32_t id : {SEC_RW, SEC_RF})
        for (const double value : {1e50, std::numeric_limits<double>::max()}) {
            SCOPED_TRACE(std::to_string(id) + " " + std::to_string(value));
            CPTrussDesign d;
            trusstest::KindSections(d);
            std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
            const double was = d.m_pTopSec->Get(id).toD();
            ASSERT_TRUE(qdtest::ReplaceSectionEntry(bytes, id, was, value));
            CStream in = CStream::FromBytes(bytes);
            CPTrussDesign back;
            back.Load(in);
            const std::string why = back.InputRefusal().str();
            EXPECT_EQ(why.rfind("截面" + d.m_pTopSec->GetDesc().str() + "的尺寸不合理：截面交接圆弧半径太大", 0), 0u)
                << why;
        }
}

// The floor truss's bottom chord is two angles back to back: their places
// and the pair's properties follow from the angle and the gap alone. A
// stored place or property far from those (1e50, the largest double) loaded
// whole and left the check with no rows; the load is refused naming it,
// and an undamaged truss still loads and checks as it was made.
TEST(TrussInputs, ABottomChordPairsStoredPlacesAndPropertiesAreHeldToItsAnglesAndGap)
{
    CFTrussDesign d;
    trusstest::KindSections(d);
    ASSERT_EQ(d.InputRefusal(), CString());
    const auto* pair = dynamic_cast<const CSecCom*>(d.m_pBottomSec.get());
    ASSERT_NE(pair, nullptr);
    const double area = pair->Get(SEC_A).toD(), ix = pair->Get(SEC_IX).toD();
    const std::vector<SEC_POS> places = pair->GetPosList();
    ASSERT_EQ(places.size(), 2u);
    // Two equal angles: the pair's area is twice the angle's table area, but
    // for the small arcs the drawn outline leaves out.
    int type = 0;
    CReal x, y;
    EXPECT_NEAR(area, 2.0 * pair->GetSec(0, type, x, y)->Get(SEC_A).toD(), 1e-3 * area);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);

    CFTrussDesign sound;
    {
        CStream in = CStream::FromBytes(bytes);
        sound.Load(in);
    }
    ASSERT_EQ(sound.InputRefusal(), CString());
    d.Design();
    sound.Design();
    ASSERT_FALSE(d.m_results.empty());
    ASSERT_EQ(sound.m_results.size(), d.m_results.size());
    for (size_t i = 0; i < d.m_results.size(); ++i) {
        EXPECT_EQ(sound.m_results[i].m_strItem, d.m_results[i].m_strItem);
        EXPECT_EQ(sound.m_results[i].m_bPassed, d.m_results[i].m_bPassed);
    }

    // A place is stored as its mirror code and then x and y.
    auto replacePlace = [](std::vector<uint8_t>& b, const SEC_POS& p, bool atY, double value) {
        uint8_t pattern[16];
        const double px = p.x.toD(), py = p.y.toD();
        std::memcpy(pattern, &px, 8);
        std::memcpy(pattern + 8, &py, 8);
        const auto at = std::search(b.begin(), b.end(), std::begin(pattern), std::end(pattern));
        if (at == b.end())
            return false;
        std::memcpy(&*(at + (atY ? 8 : 0)), &value, 8);
        return true;
    };
    const double kMax = std::numeric_limits<double>::max();
    struct SCase {
        const char* what;
        std::function<bool(std::vector<uint8_t>&)> damage;
        const char* names;
    };
    const SCase cases[] = {
        {"the second angle's x at 1e50", [&](auto& b) { return replacePlace(b, places[1], false, 1e50); },
         "单肢2的位置为（0，x=1e+50mm"},
        {"the first angle's y at the largest double", [&](auto& b) { return replacePlace(b, places[0], true, kMax); },
         "y=1.79769e+308mm），其组合尺寸所得为"},
        {"the pair's area at 1e50", [&](auto& b) { return qdtest::ReplaceSectionEntry(b, SEC_A, area, 1e50); },
         "截面面积A=1e+50mm²，其尺寸所得为"},
        {"the pair's Ix at the largest double",
         [&](auto& b) { return qdtest::ReplaceSectionEntry(b, SEC_IX, ix, kMax); },
         "x轴截面惯性矩Ix=1.79769e+308mm⁴，其尺寸所得为"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> damaged = bytes;
        ASSERT_TRUE(c.damage(damaged));
        CStream in = CStream::FromBytes(damaged);
        CFTrussDesign back;
        back.Load(in);
        const std::string why = back.InputRefusal().str();
        EXPECT_EQ(why.rfind("截面" + pair->GetDesc().str() + "的组合数据不合理：", 0), 0u) << why;
        EXPECT_NE(why.find(c.names), std::string::npos) << why;
    }
}

// The floor truss's top chord is a general section: it stores its area,
// inertias and radii of gyration with no outline to draw them from. Each
// radius is √(I/A) of the others (Iy 104 200 mm⁴ over A 483.9 mm² gives
// 14.67 mm against the stored 14.7), so an area or an inertia read as 1e50
// or the largest double, which loaded whole, is refused naming it.
TEST(TrussInputs, ATopChordGeneralSectionsAreaAndInertiaAreHeldToItsRadii)
{
    CFTrussDesign d;
    trusstest::KindSections(d);
    const CSecBase& top = *d.m_pTopSec;
    const double area = top.GetData().Value(SEC_A).toD(), iy = top.GetData().Value(SEC_IY).toD();
    EXPECT_NEAR(std::sqrt(iy / area), 14.67, 0.01);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    struct SCase {
        int32_t id;
        double was, value;
        const char* names;
    };
    const SCase cases[] = {
        {SEC_A, area, std::numeric_limits<double>::max(), "截面面积A=1.79769e+308mm²不符"},
        {SEC_IY, iy, 1e50, "y轴截面惯性矩Iy=1e+50mm⁴和"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.names);
        std::vector<uint8_t> damaged = bytes;
        ASSERT_TRUE(qdtest::ReplaceSectionEntry(damaged, c.id, c.was, c.value));
        CStream in = CStream::FromBytes(damaged);
        CFTrussDesign back;
        back.Load(in);
        const std::string why = back.InputRefusal().str();
        EXPECT_EQ(why.rfind("截面" + top.GetDesc().str() + "的截面特性不合理：", 0), 0u) << why;
        EXPECT_NE(why.find(c.names), std::string::npos) << why;
    }
}

// Each angle of the bottom chord pair stores its toe radius (1.3 mm for
// L-63×4). Read as the largest double it drew no finite outline, every
// comparison with its record passed, the truss loaded whole and its run gave
// no rows. The load is refused naming the angle; 1e50 was refused already.
TEST(TrussInputs, ABottomChordAnglesToeRadiusThatDrawsNoSectionIsRefusedAtTheLoad)
{
    CFTrussDesign d;
    trusstest::KindSections(d);
    const CPtr<CSecBase> angle = BottomChordAngle(d);
    ASSERT_NE(angle.get(), nullptr);
    const double rf = angle->Get(SEC_RF).toD();
    ASSERT_DOUBLE_EQ(rf, 1.3);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    for (const double value : {std::numeric_limits<double>::max(), 1e50}) {
        SCOPED_TRACE(value);
        std::vector<uint8_t> damaged = bytes;
        int replaced = 0;
        while (qdtest::ReplaceSectionEntry(damaged, SEC_RF, rf, value))
            ++replaced;
        ASSERT_GT(replaced, 0);
        CStream in = CStream::FromBytes(damaged);
        CFTrussDesign back;
        back.Load(in);
        const std::string why = back.InputRefusal().str();
        EXPECT_EQ(why.rfind("截面" + angle->GetDesc().str() + "的截面特性不合理：", 0), 0u) << why;
    }
}

// Each angle of the bottom chord pair stores its torsion constant: for
// L-63×4 (r = 7) the fillet-corrected sum of its legs' b·t³ terms,
// k1 = 63·4³·(1/3 − 0.21·4/63) = 1290.2, k2 = 59·4³·(1/3 − 0.105·4/59) =
// 1231.8, and the fillet 0.203·D⁴ with D = 2·(29 − √648) = 7.088, 512.4:
// 3034.4 mm⁴ (the plain Σ b·t³/3 = 122·4³/3 = 2602.7 stands within the same
// factor). Read as the largest double it loaded whole and overflowed the
// analysis; it is held to what the angle's dimensions give like its other
// properties, in one bar or in every one.
TEST(TrussInputs, ABottomChordAnglesTorsionConstantIsHeldToItsDimensions)
{
    CFTrussDesign d;
    trusstest::KindSections(d);
    const CPtr<CSecBase> angle = BottomChordAngle(d);
    ASSERT_NE(angle.get(), nullptr);
    const double it = angle->Get(SEC_IT).toD();
    EXPECT_NEAR(it, 3034.4, 0.2);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    const double k = CSecBase::kLibraryAgreement;
    struct SCase {
        double value;
        bool everyBar;
        const char* names; // "" when taken
    };
    const SCase cases[] = {
        {std::numeric_limits<double>::max(), true, "=1.79769e+308mm⁴"},
        {std::numeric_limits<double>::max(), false, "=1.79769e+308mm⁴"},
        {1e50, false, "=1e+50mm⁴，其尺寸所得为3034"},
        {1e-50, true, "=1e-50mm⁴，其尺寸所得为3034"},
        {it / k * 0.999, false, "，其尺寸所得为3034"},
        {it * k * 0.999, true, ""},
        {it / k * 1.001, true, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<uint8_t> damaged = bytes;
        int replaced = 0;
        while (qdtest::ReplaceSectionEntry(damaged, SEC_IT, it, c.value) && (c.everyBar || replaced == 0))
            ++replaced;
        ASSERT_GT(replaced, 0);
        CStream in = CStream::FromBytes(damaged);
        CFTrussDesign back;
        back.Load(in);
        const std::string why = back.InputRefusal().str();
        if (!*c.names) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind("截面" + angle->GetDesc().str() + "的截面特性不合理：", 0), 0u) << why;
        EXPECT_NE(why.find("截面抗扭惯性矩Iz="), std::string::npos) << why;
        EXPECT_NE(why.find(c.names), std::string::npos) << why;
    }
}

// The bars' count stands after the panel counts. Damaged into a count the
// rest of the record cannot hold, the read stopped with the bare read error;
// it now names the count, its place and what the rest of the record holds,
// which the project's load tells with the tool.
TEST(TrussInputs, ADamagedBarCountIsNamedWithItsPlace)
{
    CFTrussDesign d;
    trusstest::KindSections(d);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    std::vector<int32_t> words = {static_cast<int32_t>(d.m_PanelNum.size())};
    words.insert(words.end(), d.m_PanelNum.begin(), d.m_PanelNum.end());
    words.push_back(static_cast<int32_t>(d.m_Lines.size()));
    std::vector<uint8_t> pattern(words.size() * 4);
    std::memcpy(pattern.data(), words.data(), pattern.size());
    const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    ASSERT_NE(at, bytes.end());
    const size_t countAt = static_cast<size_t>(at - bytes.begin()) + pattern.size() - 4;
    std::vector<uint8_t> damaged = bytes;
    const int32_t huge = 0x649A002F;
    std::memcpy(&damaged[countAt], &huge, 4);
    TakeRefusedReal();
    CFTrussDesign back;
    CStream in = CStream::FromBytes(damaged);
    EXPECT_THROW(back.Load(in), const char*);
    const std::string said = TakeRefusedReal().str();
    EXPECT_EQ(said.rfind("记录的个数有误：数据流第" + std::to_string(countAt) + "字节处记载的个数为1687814191", 0), 0u)
        << said;
}

// The floor truss's top chord is given by its properties alone, as its page
// writes the 3.0 mm row: A = 483.9 mm², both shear areas the area, and the
// torsion constant Ix + Iy = 366000 + 483.9 × 77800 / 361.3 = 470199.9 mm⁴,
// which the analysis takes as stored. With no outline to draw them from,
// they are held to the area and the polar moment as a library section's
// properties are to its outline (within 1.5 either way): read as 1e-50 or
// 1e50 they loaded whole.
TEST(TrussInputs, AGeneralTopChordsShearAreasAndTorsionConstantAreHeldAtTheLoad)
{
    CFTrussDesign d;
    trusstest::KindSections(d);
    ASSERT_EQ(d.m_pTopSec->GetType(), CString("Sec.General"));
    const double A = d.m_pTopSec->Get(SEC_A).toD(), it = d.m_pTopSec->Get(SEC_IT).toD();
    ASSERT_DOUBLE_EQ(A, 483.9);
    ASSERT_NEAR(it, 470199.9, 0.05);
    ASSERT_EQ(d.InputRefusal(), CString());
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    const double k = CSecBase::kLibraryAgreement;
    struct SCase {
        int32_t id;
        double was, value;
        const char* names; // "" when taken
    };
    const SCase cases[] = {
        {SEC_AX, A, 1e-50, "，其面积与惯性矩所得为483.9！"},
        {SEC_AY, A, 1e50, "，其面积与惯性矩所得为483.9！"},
        {SEC_IT, it, 1e-50, "，其面积与惯性矩所得为470200！"},
        {SEC_IT, it, -it, "，其面积与惯性矩所得为470200！"},
        {SEC_AX, A, A * k * 1.001, "所得为483.9"},
        {SEC_AY, A, A / k * 1.001, ""},
        {SEC_IT, it, it * k * 0.999, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<uint8_t> damaged = bytes;
        int replaced = 0;
        while (qdtest::ReplaceSectionEntry(damaged, c.id, c.was, c.value))
            ++replaced;
        ASSERT_GT(replaced, 0);
        CStream in = CStream::FromBytes(damaged);
        CFTrussDesign back;
        back.Load(in);
        const std::string why = back.InputRefusal().str();
        if (!*c.names) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind("截面" + d.m_pTopSec->GetDesc().str() + "的截面特性不合理：", 0), 0u) << why;
        EXPECT_NE(why.find(c.names), std::string::npos) << why;
    }
}
