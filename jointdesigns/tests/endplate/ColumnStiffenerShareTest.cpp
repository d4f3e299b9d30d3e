// The column stiffeners of the end-plate joint on an H column: at least as
// thick as the beam flange they continue, and carrying the part of the
// flange force the column web cannot (GB 50017-2003 7.4.1).
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_C.h"
#include "Link_BC_HH_SR_V.h"

// Column and beam H390×198×6×8 of Q235, end plate 22. The flange force
// F = M/(390 − 8) spreads over be = tf + 2·tp + 5·tfc = 8 + 44 + 40 = 92 mm
// of the column web, which carries 6 × 92 × 215 = 118.68 kN; the
// stiffeners, 2 × (198 − 6)/2 − 10 = 2 × 86 wide, carry the rest.
// - M 100, t 6: 261.78 − 118.68 = 143.10 kN over 1 032 mm², 138.66: 0.645,
//   but 6 < 8 fails the thickness;
// - M 150, t 6: 392.67 − 118.68 = 273.99 kN, 265.49 > 215: 1.235;
// - M 150, t 10: over 1 720 mm², 159.30: 0.741, both rows pass.
TEST_F(LinkTest, ColumnStiffenersCarryWhatTheColumnWebCannot)
{
    const struct {
        double M, t, ratio;
        bool thick, strong;
    } cases[] = {
        {100e6, 6.0, (100e6 / 382.0 - 118680.0) / 1032.0 / 215.0, false, true},
        {150e6, 6.0, (150e6 / 382.0 - 118680.0) / 1032.0 / 215.0, false, false},
        {150e6, 10.0, (150e6 / 382.0 - 118680.0) / 1720.0 / 215.0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        SCOPED_TRACE(c.t);
        CLink_BC_HH_SR_V j;
        ASSERT_EQ(j.EndPlate().GetT().toD(), 22.0);
        j.Force(LF_N) = 0.0;
        j.Force(LF_M) = c.M;
        j.Stiffeners().SetT(c.t);
        j.Generate();
        j.Check();
        const CResultInfo* thick = RowUnder(j, "柱加劲肋验算", "柱加劲肋厚度(mm)");
        const CResultInfo* strong = RowUnder(j, "柱加劲肋验算", "柱加劲肋应力比");
        ASSERT_NE(thick, nullptr) << RowsText(j.Results());
        ASSERT_NE(strong, nullptr);
        EXPECT_EQ(thick->m_dLimit, 8.0);
        EXPECT_EQ(thick->m_bPassed, c.thick);
        EXPECT_NEAR(strong->m_dValue, c.ratio, 1e-3);
        EXPECT_EQ(strong->m_bPassed, c.strong);
        if (!c.thick || !c.strong) {
            EXPECT_FALSE(j.IsAllPassed());
        }
    }
    // The design takes the least stiffener that passes both: at M 100 the
    // flange's 8 mm (143.10e3/1 376 = 104.0).
    CLink_BC_HH_SR_V j;
    j.Stiffeners().SetT(6.0);
    // The default column's 6 mm panel web is below (374 + 374)/90 = 8.31
    // (GB 50017-2003 7.4.2-2), which no stiffener mends: the design says so.
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, "", "节点域腹板厚度(mm)"));
    EXPECT_EQ(j.Stiffeners().GetT().toD(), 8.0);
    j.Generate();
    j.Check();
    const CResultInfo* strong = RowUnder(j, "柱加劲肋验算", "柱加劲肋应力比");
    ASSERT_NE(strong, nullptr);
    EXPECT_TRUE(strong->m_bPassed);
}

// The hybrid joint welds the flanges straight to the H column: be = 8 + 5 ×
// 8 = 48, the web 6 × 48 × 215 = 61.92 kN; at M 150 the stiffeners, as
// thick as the joint lays them, carry 392.67 − 61.92 = 330.75 kN over
// 2 × 86 × t. On the box column the diaphragms keep the thickness rule
// alone.
TEST_F(LinkTest, HybridColumnStiffenersAndDiaphragms)
{
    {
        CLink_BC_HH_SR_C j;
        j.Force(LF_M) = 150e6;
        j.Generate();
        j.Check();
        const double t = j.Stiffeners().GetT().toD();
        const CResultInfo* strong = RowUnder(j, "柱加劲肋验算", "柱加劲肋应力比");
        ASSERT_NE(strong, nullptr) << RowsText(j.Results());
        // f of Q235 by thickness (GB 50017-2003 table 3.4.1-1).
        const double f = t <= 16.0 ? 215.0 : t <= 40.0 ? 205.0 : t <= 60.0 ? 200.0 : 190.0;
        EXPECT_NEAR(strong->m_dValue, (150e6 / 382.0 - 61920.0) / (2.0 * 86.0 * t) / f, 1e-3);
        const CResultInfo* thick = RowUnder(j, "柱加劲肋验算", "柱加劲肋厚度(mm)");
        ASSERT_NE(thick, nullptr);
        EXPECT_EQ(thick->m_bPassed, t >= 8.0);
    }
    CLink_BC_HX_R_C j;
    j.Generate();
    j.Check();
    const CResultInfo* thick = RowUnder(j, "柱隔板验算", "柱隔板厚度(mm)");
    ASSERT_NE(thick, nullptr) << RowsText(j.Results());
    EXPECT_EQ(thick->m_dLimit, 8.0);
    EXPECT_EQ(thick->m_dValue, j.Stiffeners().GetT().toD());
    EXPECT_EQ(RowUnder(j, "柱隔板验算", "柱加劲肋应力比"), nullptr);
}
