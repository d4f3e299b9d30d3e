// A rib across an end plate stands out from the beam's web and takes the
// pull of the tension bolts beside it: it is checked at its root as a
// cantilever plate (GB 50017-2003 4.1.1, 4.1.2, 4.1.4).
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_V.h"

TEST_F(LinkTest, EndPlateRibIsCheckedAtItsRootUnderTheBoltsPull)
{
    // The default joint: M 100 kN·m, bolts 2 × M20 at 99 mm on a 198 mm
    // plate, rows at 45, 129, 199, 363, 433 and 517 mm from the top, ribs
    // 8 thick at 239 and 323. The rows' centre is at 281 mm, Σd² over the
    // rows = 2 × (236² + 152² + 82²) = 171,048 mm², so the bolt at 199 pulls
    // 100e6 × 82 / (171,048 × 2) = 23.970 kN. Its field runs to the web,
    // e_w = 198/4 − 6/2 = 46.5 mm, and to the rib, e_f = 40 − 8/2 = 36 mm:
    // the rib takes 23.970 × 46.5/82.5 = 13.510 kN at 46.5 mm from the web.
    // A rib 40 wide: W = 8 × 40²/6 = 2,133.3 mm³, σ = 13,510 × 46.5 /
    // 2,133.3 = 294.5 N/mm² against 215: 1.370.
    CLink_BC_HH_SR_V j;
    CLinkBanEP& ep = j.EndPlate();
    ASSERT_GE(ep.GetPartNum(), 6);
    ASSERT_EQ(ep.GetType(4), CLinkBanEP::PART_RIB);
    ep.SetEleH(4, 40.0);
    j.Check();
    const CResultInfo* sigma = RowUnder(j, "端板第5排加劲板根部截面验算", "正应力比");
    ASSERT_NE(sigma, nullptr) << "no row checks the end plate's rib";
    EXPECT_NEAR(sigma->m_dValue, 1.370, 0.007);
    EXPECT_FALSE(sigma->m_bPassed);
    const CResultInfo* tau = RowUnder(j, "端板第5排加劲板根部截面验算", "剪应力比");
    ASSERT_NE(tau, nullptr);
    // τ = 1.5 × 13,510/(40 × 8) = 63.3 N/mm² against fv 125: 0.507.
    EXPECT_NEAR(tau->m_dValue, 0.507, 0.004);
    EXPECT_FALSE(j.IsAllPassed());
}
