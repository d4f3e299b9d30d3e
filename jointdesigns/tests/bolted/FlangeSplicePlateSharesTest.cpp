// The flange splice's outer and inner plates each checked on their own net
// section, with their share of the flange force by gross area, against
// figures worked by hand from GB 50017-2003 5.1.1 (friction-type bolts:
// σ = (1 − 0.5·n1/n)·N/An beside N/A).
// The defaults: beam H-390×198×6×8, per flange an outer plate 198×12 and
// two inner plates 70×8 of Q235 (f = 215), one M20 friction bolt (hole 22)
// on each side of the web in each of two rows (n1/n = 1/2), so the outer
// plate loses 2 holes, the inner pair 2 holes:
//   A_o = 2 376, An_o = (198 − 44)·12 = 1 848; A_i = 1 120, An_i =
//   (140 − 44)·8 = 768; N_o = F·2 376/3 496, N_i = F·1 120/3 496.
// SR.B: F = 100e6/382 = 261.78 kN: outer net 0.75·177.91/1 848 = 72.20,
// gross 74.88: 0.3483; inner net 0.75·83.87/768 = 81.90: 0.3809 (the two
// together gave 0.75·261.78/2 616 = 75.05: 0.3491, short of the inner's).
// SR.X: F = (100e6 + 140 219·302.5)/382 = 372.82 kN: outer gross 106.64:
// 0.4960; inner net 116.64: 0.5425.
// Without inner plates the outer one takes F alone: SR.B gross 261.78/2 376
// = 110.18: 0.5125 (net 0.75·261.78/1 848 = 106.24 is lower).
#include <memory>

#include "LinkBeamSecIBolt.h"
#include "LinkFamilyTestSupport.h"

namespace {

struct SSplicePlateCase {
    const char* key;
    double F; // the flange force, N
    bool inner;
    double outer, innerRatio; // hand-worked ratios
};

double GrossOuter(double F, bool inner)
{
    return F * 2376.0 / (inner ? 3496.0 : 2376.0) / 2376.0 / 215.0;
}

const double kFB = 100e6 / 382.0;
const double kFX = (100e6 + 140219.0 * 302.5) / 382.0;

const SSplicePlateCase kSplicePlateCases[] = {
    {"Link.BB.HH.SR.B", kFB, true, GrossOuter(kFB, true), 0.75 * kFB * 1120.0 / 3496.0 / 768.0 / 215.0},
    {"Link.BC.HH.SR.X", kFX, true, GrossOuter(kFX, true), 0.75 * kFX * 1120.0 / 3496.0 / 768.0 / 215.0},
    {"Link.BB.HH.SR.B", kFB, false, GrossOuter(kFB, false), 0.0},
};

} // namespace

TEST_F(LinkTest, FlangeSplicePlatesAreEachCheckedOnTheirShareByArea)
{
    EXPECT_NEAR(kSplicePlateCases[0].outer, 0.3483, 1e-4);
    EXPECT_NEAR(kSplicePlateCases[0].innerRatio, 0.3809, 1e-4);
    EXPECT_NEAR(kSplicePlateCases[1].innerRatio, 0.5425, 1e-4);
    for (const SSplicePlateCase& c : kSplicePlateCases) {
        SCOPED_TRACE(c.key);
        SCOPED_TRACE(c.inner);
        std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(base, nullptr);
        CLinkBeamSecIBolt* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
        ASSERT_NE(j, nullptr);
        ASSERT_TRUE(j->LowerPlate().IsExist());
        ASSERT_NEAR(j->UpperPlate().GetLy().toD(), 198.0, 1e-9);
        ASSERT_NEAR(j->UpperPlate().GetT().toD(), 12.0, 1e-9);
        ASSERT_NEAR(j->LowerPlate().GetLy().toD(), 70.0, 1e-9);
        ASSERT_NEAR(j->LowerPlate().GetT().toD(), 8.0, 1e-9);
        j->LowerPlate().SetExist(c.inner ? 1 : 0);
        j->InitEles();
        j->Generate();
        j->Check();
        const CResultInfo* outer = RowUnder(*j, "翼缘连接板验算", "翼缘外侧连接板正应力比");
        ASSERT_NE(outer, nullptr);
        EXPECT_NEAR(outer->m_dValue, c.outer, 1e-3);
        EXPECT_EQ(outer->m_nKey1, j->UpperPlate().GetRowKey());
        const CResultInfo* inner = RowOf(*j, "翼缘内侧连接板正应力比");
        if (!c.inner) {
            EXPECT_EQ(inner, nullptr);
            continue;
        }
        ASSERT_NE(inner, nullptr);
        EXPECT_NEAR(inner->m_dValue, c.innerRatio, 1e-3);
        EXPECT_EQ(inner->m_nKey1, j->LowerPlate().GetRowKey());
        EXPECT_TRUE(inner->m_bPassed);
    }
}

// An inner plate whose holes take most of it fails on its own share where
// the plates together pass.
TEST_F(LinkTest, WeakInnerSplicePlateFailsOnItsOwnShare)
{
    std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.BB.HH.SR.B")));
    ASSERT_NE(base, nullptr);
    CLinkBeamSecIBolt& j = dynamic_cast<CLinkBeamSecIBolt&>(*base);
    // M = 270 kN·m: F = 706.81 kN, inner net 0.75·706 806·1 120/3 496/768
    // = 221.13 > 215 (1.0285), the pair together 0.75·706 806/2 616 =
    // 202.64 < 215.
    j.Force(LF_M) = 270e6;
    j.Generate();
    j.Check();
    const double F = 270e6 / 382.0;
    const CResultInfo* inner = RowOf(j, "翼缘内侧连接板正应力比");
    ASSERT_NE(inner, nullptr);
    EXPECT_NEAR(inner->m_dValue, 0.75 * F * 1120.0 / 3496.0 / 768.0 / 215.0, 1e-3);
    EXPECT_FALSE(inner->m_bPassed);
    const CResultInfo* pair = RowUnder(j, "翼缘连接板验算", "净截面正应力比");
    ASSERT_NE(pair, nullptr);
    EXPECT_NEAR(pair->m_dValue, 0.75 * F / 2616.0 / 215.0, 1e-3);
    EXPECT_TRUE(pair->m_bPassed);
}
