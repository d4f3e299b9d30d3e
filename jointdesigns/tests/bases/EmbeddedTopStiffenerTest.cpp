// The stiffener at an embedded column's top under the concrete's bearing:
// the bearing stress σ = (1 + √2)·V/(bf·d) of a shear without moment acts
// over the stiffener's strip be,s = 2(tf + ts) across the pressed face
// bf; the web strip be,w = 2(tf + r) + tw takes its part straight, the
// stiffener the rest, P = σ·be,s·(bf − be,w), on its section across the
// force (GB 50017-2003 5.1.1), f = 215.
#include <memory>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_X_RE.h"

namespace {

class EmbeddedTopStiffenerTest : public BaseTest {};

} // namespace

// Vx 100 kN, Vy 50 kN, no moments.
// - H 390 × 198 × 6 × 8, r 13, d 1 800, two 8 mm plates 86 wide and 374
//   long: along x σ = 0.67739, be,s 32, be,w 48, P = 3 251.5 N on 2 × 86 × 8
//   = 1 376 mm², 2.3630, 0.010991; along y (bf 390, tf 6, tw 16) σ =
//   0.17195, be,s 28, be,w 54, P = 1 617.7 N on the pressed side's plate
//   374 × 8 = 2 992 mm², 0.54068, 0.0025148.
// - Box 400 × 200, walls 10, d 2 000, one 8 mm diaphragm 380 × 180: along x
//   σ = 0.60355, be,s 36, be,w 40 (both webs), P = 3 476.5 N on 180 × 8,
//   2.4142, 0.011229; along y σ = 0.15089, P = 1 955.5 N on 380 × 8,
//   0.64326, 0.0029919.
TEST_F(EmbeddedTopStiffenerTest, StiffenerCarriesTheBearingOnItsStrip)
{
    const struct {
        std::unique_ptr<CLinkBaseRE> j;
        double x, y;
    } cases[] = {{std::make_unique<CLink_Base_H_RE>(), 0.010990624, 0.0025148138},
                 {std::make_unique<CLink_Base_X_RE>(), 0.011228900, 0.0029919109}};
    for (const auto& c : cases) {
        CLinkBaseRE& j = *c.j;
        SCOPED_TRACE(j.GetType().str());
        LoadBase(j, 0.0, 100e3, 50e3, 0.0, 0.0);
        j.Generate();
        CLinkBanRect& plate = *j.GetStiffenerPlate();
        ASSERT_TRUE(plate.PickSBan(8.0, plate.GetMat()));
        CheckedBook(j);
        const int key = plate.GetRowKey();
        const CResultInfo* x = nullptr;
        const CResultInfo* y = nullptr;
        for (const CResultInfo& r : j.Results()) {
            if (r.m_nKey1 != key)
                continue;
            if (r.m_strItem == CString("X向加劲肋应力比"))
                x = &r;
            if (r.m_strItem == CString("Y向加劲肋应力比"))
                y = &r;
        }
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        EXPECT_NEAR(x->m_dValue, c.x, 1e-8);
        EXPECT_NEAR(y->m_dValue, c.y, 1e-8);
        EXPECT_TRUE(x->m_bPassed && y->m_bPassed);
    }
}
