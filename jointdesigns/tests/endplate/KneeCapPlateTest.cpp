// The knee's cap plate, cut in line with the rafter's top flange, takes
// that flange's force into the column as the horizontal stiffener takes the
// bottom one's (GB 50017-2003 7.4.1), at the flange's own thickness: the
// plate stores the column's width in its thickness field.
//
// Default knee: beam and column H-500(390)×198×8×6 of Q235, 500 deep at the
// joint. F = M/(500 − 8); the column web takes 6·be·215 over
// be = 8 + 2·tp + 5·8 (tp the end plate); the cap's two outstands,
// 2 × (198 − 6)/2 × 8 = 1 536 mm², the rest, against f = 215.
// With tp = 20: be = 88, web 113.52 kN;
// - M 200: 406.50 − 113.52 = 292.98 kN, 190.75 N/mm²: 0.887, passes;
// - M 240: 487.80 − 113.52 = 374.29 kN, 243.68 N/mm²: 1.133, fails.
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_SV.h"

TEST_F(LinkTest, KneeCapPlateCarriesTheTopFlangeForceAtTheFlangeThickness)
{
    const struct {
        double M;
        bool strong;
    } cases[] = {{200e6, true}, {240e6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        CLink_BC_HH_SR_SV j;
        j.Force(LF_N) = 0.0;
        j.Force(LF_M) = c.M;
        j.Generate();
        j.Check();
        const double tp = j.EndPlate().GetT().toD();
        const double web = 6.0 * (8.0 + 2.0 * tp + 40.0) * 215.0;
        const double ratio = (c.M / 492.0 - web) / 1536.0 / 215.0;
        const int key = j.CapPlate().GetRowKey();
        const CResultInfo *thick = nullptr, *strong = nullptr;
        for (const CResultInfo& r : j.Results()) {
            if (r.m_nKey1 != key)
                continue;
            if (r.m_strItem == CString("柱加劲肋厚度(mm)"))
                thick = &r;
            if (r.m_strItem == CString("柱加劲肋应力比"))
                strong = &r;
        }
        ASSERT_NE(thick, nullptr) << RowsText(j.Results());
        ASSERT_NE(strong, nullptr);
        EXPECT_EQ(thick->m_dValue, 8.0);
        EXPECT_TRUE(thick->m_bPassed);
        EXPECT_NEAR(strong->m_dValue, ratio, 1e-3) << "tp " << tp;
        EXPECT_EQ(strong->m_bPassed, c.strong);
    }
}
