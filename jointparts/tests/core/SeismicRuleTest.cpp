// One high-strength bolt's ultimate shear in a seismic connection (GB
// 50011-2001 8.2.8-9, -10): the lesser of the shank's 0.58·nf·Ae·fub and
// the plates' bearing d·Σt·fcu with fcu = 1.5·fu, worked by hand.
#include "BoltGroupRect.h"
#include "JointTestSupport.h"
#include "LinkBan.h"

using SeismicRuleTest = JointTest;

TEST_F(SeismicRuleTest, BoltUltimateShearIsTheLesserOfShankAndBearing)
{
    // Q235 plates, fu 375 (1.5fu = 562.5); Ae 244.8 (M20), 352.5 (M24) as
    // the tables give them.
    const struct {
        int d, grade;
        std::vector<double> plies; // stacking order
        double perBolt;            // kN
    } cases[] = {
        // 10.9: 0.58·244.8·1040 = 147.663 in one plane; 20·10·562.5 = 112.5.
        {20, 5, {10, 20}, 112.5},
        // Thicker plies bear 20·20·562.5 = 225: the shank's 147.663.
        {20, 5, {20, 20}, 147.663},
        // 8.8 in two planes: 0.58·2·244.8·830 = 235.697; the middle 20 against
        // 10 + 10 bears 225.
        {20, 4, {10, 20, 10}, 225.0},
        // M24 10.9: 0.58·352.5·1040 = 212.628 against 24·16·562.5 = 216.
        {24, 5, {16, 16}, 212.628},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " grade " + std::to_string(c.grade));
        CBoltGroupRect g;
        g.Bolt() = BoltOf(4, c.d, c.grade);
        g.Set(2, 3, 80.0, 70.0);
        EXPECT_NEAR(g.Bolt().GetAe().toD(), c.d == 20 ? 244.8 : 352.5, 0.01);
        std::vector<CLinkBanRect> plates;
        plates.reserve(c.plies.size());
        for (double t : c.plies) {
            plates.emplace_back(300.0, 300.0);
            plates.back().SetSBan(PlateOf(t));
            ASSERT_EQ(plates.back().GetFu().toD(), 375.0);
        }
        for (CLinkBanRect& p : plates)
            g.AddLinkBan(&p);
        EXPECT_NEAR(g.Get_SeismVu().toD() / 6.0 * 1e-3, c.perBolt, 0.01);
    }
}
