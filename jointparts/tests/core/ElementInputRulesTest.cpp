// The input rules the connection elements own: each spoiled value of a sound
// element is refused with its page's words, values the pages let through
// are not, and bounds that follow other values of the element follow them.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "AnchorRodGroup.h"
#include "BarGroup.h"
#include "BoltGroupRect.h"
#include "JointTestSupport.h"
#include "LinkBan.h"
#include "LinkBanRib.h"
#include "LinkBanRing.h"
#include "WeldEnd.h"
#include "WeldFillet.h"

namespace {

constexpr double kRuleNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRuleInf = std::numeric_limits<double>::infinity();

template <class E>
struct SElementSpoil {
    const char* what;
    std::function<void(E&)> spoil;
    const char* why; // "": the value passes
};

// Each spoiler on a sound element of its own: the element's refusal.
template <class E>
void ExpectEachElementRefusal(const std::function<void(E&)>& makeSound, const std::vector<SElementSpoil<E>>& cases)
{
    for (const SElementSpoil<E>& c : cases) {
        SCOPED_TRACE(c.what);
        E e;
        makeSound(e);
        ASSERT_EQ(e.InputRefusal(), CString()) << "the sound element";
        c.spoil(e);
        EXPECT_EQ(e.InputRefusal(), CString(c.why));
    }
}

} // namespace

using ElementInputRulesTest = JointTest;

TEST_F(ElementInputRulesTest, BoltGroupRefusesCountsPitchesAndEdgesAgainstItsHole)
{
    // Three rows of M20 at 70 and one column in a plate 80 wide and 220
    // high: both edges 40.
    CLinkBanRect plate(80.0, 220.0);
    const auto sound = [&plate](CBoltGroupRect& g) {
        g.Bolt() = BoltOf(5, 20, 4);
        g.Set(3, 1, 70.0, 45.0);
        g.AddLinkBan(&plate);
        plate.SetLx(80.0);
        plate.SetLy(220.0);
    };
    const double d0 = BoltOf(5, 20, 4).Getdo().toD();
    ASSERT_DOUBLE_EQ(d0, 21.5);
    using G = CBoltGroupRect;
    ExpectEachElementRefusal<G>(
        sound, {{"10 rows",
                 [&plate](G& g) {
                     g.SetRowNum(10);
                     plate.SetLy(9.0 * 70.0 + 80.0);
                 },
                 ""},
                {"11 rows", [](G& g) { g.SetRowNum(11); }, "螺栓行数太大了！"},
                {"0 rows", [](G& g) { g.SetRowNum(0); }, "螺栓行数不得小于或者等于零！"},
                {"-3 columns", [](G& g) { g.SetColNum(-3); }, "螺栓列数不得小于或者等于零！"},
                {"row pitch -0.005 is typing",
                 [&plate](G& g) {
                     g.SetRowDist(-0.005);
                     plate.SetLy(80.0);
                 },
                 ""},
                {"row pitch -1", [](G& g) { g.SetRowDist(-1.0); }, "螺栓行间距不得小于零！"},
                {"row pitch NaN", [](G& g) { g.SetRowDist(kRuleNaN); }, "螺栓行间距不得小于零！"},
                {"row pitch 8·d0",
                 [&plate, d0](G& g) {
                     g.SetRowDist(8.0 * d0);
                     plate.SetLy(16.0 * d0 + 80.0);
                 },
                 ""},
                {"row pitch beyond 8·d0",
                 [&plate, d0](G& g) {
                     g.SetRowDist(8.0 * d0 + 0.1);
                     plate.SetLy(16.0 * d0 + 80.2);
                 },
                 "螺栓行间距不得大于8倍的螺栓孔径！"},
                {"column pitch 1e300", [](G& g) { g.SetColDist(1e300); }, "螺栓列间距不得大于8倍的螺栓孔径！"},
                {"column pitch beyond 8·d0", [d0](G& g) { g.SetColDist(8.0 * d0 + 0.1); },
                 "螺栓列间距不得大于8倍的螺栓孔径！"},
                {"row edge 0", [&plate](G&) { plate.SetLy(140.0); }, "螺栓群行边距不得小于或者等于零！"},
                {"row edge beyond 4·d0", [&plate, d0](G&) { plate.SetLy(140.0 + 8.0 * d0 + 0.2); },
                 "螺栓群行边距不得大于4倍的螺栓孔径！"},
                {"column edge inf", [&plate](G&) { plate.SetLx(kRuleInf); }, "螺栓群列边距不得小于或者等于零！"},
                {"column edge exactly 4·d0", [&plate, d0](G&) { plate.SetLx(8.0 * d0); }, ""},
                {"counts before edges",
                 [&plate](G& g) {
                     plate.SetLx(0.0);
                     g.SetRowNum(11);
                 },
                 "螺栓行数太大了！"}});

    // The forms: a flange splice has its own words for the row pitch; a
    // leg's column edge follows the angle and is no rule; a group without a
    // frame plate has no edges to test.
    G flange;
    sound(flange);
    flange.SetRuleForm(G::ERules::FlangeSplice);
    flange.SetRowDist(8.0 * d0 + 0.1);
    plate.SetLy(2.0 * (8.0 * d0 + 0.1) + 80.0);
    EXPECT_EQ(flange.InputRefusal(), CString("螺栓行间距不得大于8倍底螺栓孔径！"));
    G leg;
    sound(leg);
    leg.SetRuleForm(G::ERules::Leg);
    plate.SetLx(500.0);
    EXPECT_EQ(leg.InputRefusal(), CString());
    leg.SetRuleForm(G::ERules::Plate);
    EXPECT_EQ(leg.InputRefusal(), CString("螺栓群列边距不得大于4倍的螺栓孔径！"));
    G alone;
    alone.Bolt() = BoltOf(5, 20, 4);
    alone.Set(3, 1, 70.0, 45.0);
    EXPECT_EQ(alone.InputRefusal(), CString());
    // A copy takes the form; an assignment keeps the group's own.
    EXPECT_EQ(G(flange).GetRuleForm(), G::ERules::FlangeSplice);
    G assigned;
    assigned = flange;
    EXPECT_EQ(assigned.GetRuleForm(), G::ERules::Plate);
}

TEST_F(ElementInputRulesTest, RingRefusesItsWidthAndTheStubsOfTheSidesItHas)
{
    using R = CLinkBanRing;
    // The default ring: C 150, a stub towards the beam and stubs of both
    // side beams, each 500 × 200.
    const auto sound = [](R&) {};
    ExpectEachElementRefusal<R>(
        sound, {{"C 0", [](R& r) { r.SetC(0.0); }, "环宽不得小于或者等于零！"},
                {"C 1000 passes", [](R& r) { r.SetC(1000.0); }, ""},
                {"C 1e300", [](R& r) { r.SetC(1e300); }, "环宽太大了！"},
                {"stub length NaN", [](R& r) { r.SetL(kRuleNaN, 0); }, "悬伸长度不得小于或者等于零！"},
                {"stub length 10000.5", [](R& r) { r.SetL(10000.5, 0); }, "悬伸长度太大了！"},
                {"stub width -1", [](R& r) { r.SetB(-1.0, 0); }, "悬伸宽度不得小于或者等于零！"},
                {"stub width 9000 (the page's bound)", [](R& r) { r.SetB(9000.0, 0); }, ""},
                {"upper length 0", [](R& r) { r.SetPerL(0.0, 0); }, "上侧悬伸长度不得小于或者等于零！"},
                {"upper width 0.005", [](R& r) { r.SetPerB(0.005, 0); }, "上侧悬伸宽度不得小于或者等于零！"},
                {"lower length inf", [](R& r) { r.SetPerL(kRuleInf, 1); }, "下侧悬伸长度不得小于或者等于零！"},
                {"lower width -inf", [](R& r) { r.SetPerB(-kRuleInf, 1); }, "下侧悬伸宽度不得小于或者等于零！"},
                {"lower beam only: its stub is the first",
                 [](R& r) {
                     r.SetPerType(-1);
                     r.SetPerL(0.0, 0);
                 },
                 "下侧悬伸长度不得小于或者等于零！"},
                {"no side beams: nothing of theirs is tested",
                 [](R& r) {
                     r.SetPerType(0);
                     r.ClearPerXBan();
                     r.AddPerXBan(RINGXUANBAN{1, 0.0, 0.0});
                 },
                 ""}});
}

TEST_F(ElementInputRulesTest, RibRefusesItsSizeAndCutsByItsCutType)
{
    using R = CLinkBanRib1;
    // 200 wide, 300 high; cuts 50 × 50 and 20 × 30.
    const auto apart = [](R& r) {
        r.SetData(300.0, 200.0, 50.0, 50.0, 30.0, 20.0);
        r.SetCutType(0);
    };
    ExpectEachElementRefusal<R>(
        apart, {{"height 0", [](R& r) { r.SetLy(0.0); }, "高度H必须大于零！"},
                {"width NaN", [](R& r) { r.SetLx(kRuleNaN); }, "宽度B必须大于零！"},
                {"upper cut 0 high", [](R& r) { r.SetCutY(0.0); }, "上竖向切角必须大于零！"},
                {"upper cut the whole width", [](R& r) { r.SetCutX(200.0); }, "上水平切角必须小于宽度B！"},
                {"upper cut just inside the width", [](R& r) { r.SetCutX(199.0); }, ""},
                {"upper cut the whole height", [](R& r) { r.SetCutY(1e300); }, "上竖向切角必须小于高度H！"},
                {"lower cut -1 high", [](R& r) { r.SetCutY1(-1.0); }, "下竖向切角必须大于零！"},
                {"lower cut 0 wide", [](R& r) { r.SetCutX1(0.0); }, "下水平切角必须大于零！"},
                {"lower cut past the width", [](R& r) { r.SetCutX1(250.0); }, "下水平切角必须小于宽度B！"},
                {"lower cut past the height", [](R& r) { r.SetCutY1(300.0); }, "下竖向切角必须小于高度H！"},
                {"the bound follows the width",
                 [](R& r) {
                     r.SetLx(40.0);
                     r.SetCutX(30.0);
                     r.SetCutX1(30.0);
                 },
                 ""}});
    // Both top corners cut alike: the two cuts must leave some width.
    const auto alike = [](R& r) {
        r.SetData(300.0, 200.0, 50.0, 50.0, 50.0, 50.0);
        r.SetCutType(1);
    };
    ExpectEachElementRefusal<R>(
        alike, {{"cut 0 high", [](R& r) { r.SetCutY(0.0); }, "下竖向切角必须大于零！"},
                {"cut -inf wide", [](R& r) { r.SetCutX(-kRuleInf); }, "下水平切角必须大于零！"},
                {"cuts meeting mid-width", [](R& r) { r.SetCutX(100.0); }, "水平切角必须小于整体宽度的一半！"},
                {"cut the whole height", [](R& r) { r.SetCutY(300.0); }, "竖向切角必须小于整体高度！"},
                {"the other corner's fields take no part", [](R& r) { r.SetCutX1(0.0); }, ""}});
}

TEST_F(ElementInputRulesTest, FilletWeldTypedOnAPageRefusesItsLeg)
{
    using W = CWeldFillet;
    const auto onAPage = [](W& w) { w.SetRuleForm(W::ERules::Leg); };
    ExpectEachElementRefusal<W>(
        onAPage,
        {{"leg 0", [](W& w) { w.SetH(0.0); }, "角焊缝焊脚高度不得小于或者等于零！"},
         {"leg 0.01 as typed", [](W& w) { w.SetH(static_cast<double>(0.01f)); }, "角焊缝焊脚高度不得小于或者等于零！"},
         {"leg 50", [](W& w) { w.SetH(50.0); }, ""},
         {"leg 50.5", [](W& w) { w.SetH(50.5); }, "角焊缝焊脚高度太大了！"},
         {"leg NaN", [](W& w) { w.SetH(kRuleNaN); }, "角焊缝焊脚高度不得小于或者等于零！"}});
    // A weld no page types, read from a record: a leg of 0 (a weld left
    // out) loads; one below it, or beyond the page's 50 and the 1.2 t its
    // plates would take, is damage.
    W designed;
    designed.SetH(0.0);
    EXPECT_EQ(designed.InputRefusal(), CString());
    designed.SetH(-5.0);
    EXPECT_EQ(designed.InputRefusal(), CString("角焊缝焊脚高度不得小于零！"));
    designed.SetH(50.0);
    EXPECT_EQ(designed.InputRefusal(), CString());
    designed.SetH(1e50);
    EXPECT_EQ(designed.InputRefusal(), CString("角焊缝焊脚高度太大了！"));
    // The throat is stored beside the leg: one the leg does not give (0.7
    // hf) is damage, one not yet set (0) is not.
    struct SThroat : W {
        using CWeld::SetHe;
    };
    SThroat throat;
    throat.SetH(10.0);
    for (const auto& [he, why] : {std::pair<double, const char*>{7.0, ""},
                                  {0.0, ""},
                                  {7.5, "角焊缝有效厚度与其焊脚高度不符！"},
                                  {-1e50, "角焊缝有效厚度与其焊脚高度不符！"}}) {
        throat.SetHe(he);
        EXPECT_EQ(throat.InputRefusal(), CString(why)) << he;
    }
    W typed;
    typed.SetRuleForm(W::ERules::Leg);
    W copy(typed);
    copy.SetH(0.0);
    EXPECT_EQ(copy.InputRefusal(), CString("角焊缝焊脚高度不得小于或者等于零！"));
}

// Sizes no page types that a damaged record may still hold: the access
// holes of a welded beam end and the web between them, the outer rows of a
// bar cage, the rods an anchor group's layout kind places. Each refuses the
// element (and so the joint's load) in words of its own.
TEST_F(ElementInputRulesTest, StoredSizesOfWeldEndsBarCagesAndAnchorGroupsAreRefused)
{
    // Depth 450, flanges 10, R 35, HB 50: the web between the holes is
    // 450 - 10 - 50 - 45 = 345 (the top hole 10 + 35 to the next 5); a hole
    // 395 high leaves none.
    ExpectEachElementRefusal<CWeldEnd43>(
        [](CWeldEnd43&) {},
        {{"hole height -50", [](CWeldEnd43& e) { e.m_HB = -50.0; }, "过焊孔高度必须大于零！"},
         {"hole height 1e-50", [](CWeldEnd43& e) { e.m_HB = 1e-50; }, "过焊孔高度必须大于零！"},
         {"hole radius 0", [](CWeldEnd43& e) { e.m_R = 0.0; }, "过焊孔半径必须大于零！"},
         {"hole height 395", [](CWeldEnd43& e) { e.m_HB = 395.0; }, "两过焊孔之间的腹板高度必须大于零！"},
         {"hole height 394", [](CWeldEnd43& e) { e.m_HB = 394.0; }, ""},
         {"hole height 5e5", [](CWeldEnd43& e) { e.m_HB = 5e5; }, "两过焊孔之间的腹板高度必须大于零！"}});
    // 400 wide at a 30 cover, no bar size: rows 340 apart.
    ExpectEachElementRefusal<CBarGroup>(
        [](CBarGroup&) {},
        {{"width 1e-49", [](CBarGroup& g) { g.SetLx(1e-49); }, "X向外侧两排钢筋的中心间距不得小于零！"},
         {"depth 59", [](CBarGroup& g) { g.SetLy(59.0); }, "Y向外侧两排钢筋的中心间距不得小于零！"},
         {"depth 60", [](CBarGroup& g) { g.SetLy(60.0); }, ""}});
    ExpectEachElementRefusal<CAnchorRodGroup>(
        [](CAnchorRodGroup&) {},
        {{"layout kind -3", [](CAnchorRodGroup& g) { g.SetType(-3); }, "锚栓个数不得小于1！"},
         {"perimeter", [](CAnchorRodGroup& g) { g.SetType(CAnchorRodGroup::LAY_PERIMETER); }, ""}});
}
