// With N = 0 the bolts of a vertical end plate resist M alone, however
// small: the group turns about its centre, N/n + M·d/Σd² (N/n = 0), so the
// least moment pulls the rows at the end its sense gives and presses the
// others, and the plate is then sized at that end for a bolt's full N_t^b
// (CECS 102:2002 7.2.9), not for the pull it carries. A plate whose two
// ends are alike reads the same at ±M, its rows mirrored; one whose ends
// differ reads each end as M's sense pulls it, neither end for both signs.
//
// Hand figures (V 140.219 kN, friction M20 10.9, P 155: N_v^b = 0.9·0.45·P
// = 62.775, N_t^b = 0.8·P = 124 kN, 7.2.2-2):
// - SR.V, rows 45, 129, 199, 361, 431, 515 of a 560 plate, centre 280,
//   two bolts a row: d1 235, Σd² = 2·2·(235² + 151² + 81²) = 338 348.
//   M = ±1e4 N·mm pulls the end row by 1e4·235/338 348 = 6.9455 N;
//   140 219/12/62 775 + 6.9455/124 000 = 0.186196 at either sign.
// - Plate thickness, ef 40 (44 − 8/2), ew 46.5 (198/4 − 6/2), b 198,
//   f 205: an extended and ribbed end √(6·ef·ew·Nt/((ew·b + 2·ef·(ef +
//   ew))·f)) = 20.459 mm; a flush end (ef 36)
//   √(12·ef·ew·Nt/((ew·b + 4·ef·(ef + ew))·f)) = 24.005 mm.
// - SR.DV's right plate is extended (L1 85) at its top and flush (L2 5) at
//   its bottom: 20.459 under +M, 24.005 (the 22 mm plate fails) under −M.
#include <cmath>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"

namespace {

constexpr double kNt = 124e3, kF = 205.0, kEw = 46.5, kB = 198.0;

double ExtendedT(double ef)
{
    return std::sqrt(6.0 * ef * kEw * kNt / ((kEw * kB + 2.0 * ef * (ef + kEw)) * kF));
}

double FlushT(double ef)
{
    return std::sqrt(12.0 * ef * kEw * kNt / ((kEw * kB + 4.0 * ef * (ef + kEw)) * kF));
}

bool HasItem(const CLinkBase& j, const std::string& item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem.str() == item)
            return true;
    return false;
}

struct SSmallMomentCase {
    const char* kind;
    const char* plate; // the heading of the checked plate's rows
    double M;
    double tLimit;
    bool passes;
    const char* pulledGap;  // a tension-row spacing row of the pulled end
    const char* pressedGap; // one of the pressed end, absent
};

} // namespace

TEST_F(LinkTest, SmallMomentPullsTheEndItsSenseGives)
{
    const SSmallMomentCase cases[] = {
        {"Link.BC.HH.SR.V", "端板承载力验算", 1e4, ExtendedT(40.0), true, "1号与3号受拉螺栓最大间距(mm)",
         "8号与10号受拉螺栓最大间距(mm)"},
        {"Link.BC.HH.SR.V", "端板承载力验算", -1e4, ExtendedT(40.0), true, "8号与10号受拉螺栓最大间距(mm)",
         "1号与3号受拉螺栓最大间距(mm)"},
        {"Link.BC.HH.SR.DV", "右边端板承载力验算", 1e4, ExtendedT(40.0), true, nullptr, nullptr},
        {"Link.BC.HH.SR.DV", "右边端板承载力验算", -1e4, FlushT(36.0), false, nullptr, nullptr},
    };
    for (const SSmallMomentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " M " << c.M);
        std::unique_ptr<CLinkBase> j = NewJointOf(c.kind);
        ASSERT_TRUE(j);
        j->Force(LF_N) = 0.0;
        j->Force(LF_V) = 140219.0;
        j->Force(LF_M) = c.M;
        j->Check();
        const CResultInfo* t = RowUnder(*j, c.plate, "端板厚度(mm)");
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->m_dLimit, c.tLimit, 1e-3);
        EXPECT_EQ(t->m_bPassed, c.passes);
        if (std::string(c.kind) == "Link.BC.HH.SR.V") {
            const CResultInfo* bolts = RowUnder(*j, c.plate, "拉剪应力比");
            ASSERT_NE(bolts, nullptr);
            EXPECT_NEAR(bolts->m_dValue, 140219.0 / 12.0 / 62775.0 + 1e4 * 235.0 / 338348.0 / kNt, 1e-6);
        }
        if (c.pulledGap) {
            EXPECT_TRUE(HasItem(*j, c.pulledGap));
            EXPECT_FALSE(HasItem(*j, c.pressedGap));
        }
    }
}
