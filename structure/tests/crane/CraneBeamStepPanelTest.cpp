// The panels beside a reduced end and the spacing rows of GB 50017-2003
// 4.3.6 (0.5·h0 ≤ a ≤ 2·h0): the minimum holds between the stiffeners the
// layout places; the panels whose length the end's geometry fixes keep the
// maximum and their own stability.
#include <string>
#include <vector>

#include "CraneTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::SetWeldedI;

namespace {

// A 12 m end bay (column 600 in, end stiffener 163 from the end), flat
// supports 90 wide, 5 mm ends, no longitudinal or short stiffeners.
void EndBay(CraneProbe& d, double H)
{
    SetWeldedI(d, H, 400, 400, 10, 20, 20);
    d.m_Input.m_Span = 12000;
    d.m_Detail.m_nBayType = 1;
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_EndOff = 5;
    d.m_Detail.m_EndOffA = 5;
    d.m_Detail.m_ColOff = 600;
    d.m_Detail.m_EndRibD = 163;
    d.m_Detail.m_FSBanB = 90;
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_bVRib = 0;
    d.m_Detail.m_bSRib = 0;
}

std::vector<double> Positions(const CCraneBeamDesign& d)
{
    std::vector<double> x;
    for (const auto& p : d.m_Detail.m_Panels)
        x.push_back(p.m_F.toD());
    return x;
}

// The spacing rows: the maximum spacing's row, then the minimum spacing's
// row.
std::vector<const CResultInfo*> SpacingRows(CraneProbe& d)
{
    d.m_results.RemoveAll();
    d.m_Checks.CheckRibCons();
    std::vector<const CResultInfo*> rows;
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == "横向加劲肋间距(mm)")
            rows.push_back(&r);
    return rows;
}

} // namespace

// A square step at sd = 360 from the ends of a beam 1400 high, ends 940
// high (h0 900), stiffeners every 12000/7 = 1714.29: the supports at 50 and
// 11400 (the column), the steps at 5 + 360 = 365 and 11445 − 360 = 11085,
// the stiffeners at k·1714.29 from 1714.29 to 10285.71, the end stiffener
// at 11837. The panels 50 … 365 and 11085 … 11400 (315 < 0.5 × 900 = 450)
// are the step's length: no spacing places their stiffeners, so they keep
// 2·h0 = 1800 and their stability only; the minimum takes the panels from
// step to step, the shortest 10285.71 … 11085 (799.29 ≥ 0.5 × 1360 = 680),
// and passes; the step's panels have a row of their own (GB 50017-2003
// 4.3.6), which fails. Steps at sd = 2000 on ends 600 high (h0 560): the panel
// 50 … 2005 (1955 > 2 × 560 = 1120) still fails the maximum.
TEST_F(CraneBeamTest, StepEndPanelsKeepTheMaximumAndShowTheirMinimum)
{
    CraneProbe d;
    EndBay(d, 1400);
    d.m_Detail.m_nEndType = 1;
    d.m_Detail.m_EndH = 940;
    d.m_Detail.m_EndL1 = 1500;
    d.m_Detail.m_EndL2 = 360;
    d.m_Detail.m_HRibA = 12000.0 / 7.0;
    d.m_Detail.GetRibPos();
    const double a = 12000.0 / 7.0;
    const std::vector<double> want = {50, 365, a, 2 * a, 3 * a, 4 * a, 5 * a, 6 * a, 11085, 11400, 11837};
    const std::vector<double> got = Positions(d);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-6) << i;

    std::vector<const CResultInfo*> rows = SpacingRows(d);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->m_bPassed) << rows[0]->m_strValue.str() << " " << rows[0]->m_strLimit.str();
    EXPECT_TRUE(rows[1]->m_bPassed) << rows[1]->m_strValue.str() << " " << rows[1]->m_strLimit.str();
    EXPECT_NEAR(rows[1]->m_dValue, 11085 - 6 * a, 0.01);
    EXPECT_NEAR(rows[1]->m_dLimit, 680, 1e-9);
    // The step's panels are stiffener panels too: their own row says they
    // are shorter than 0.5·h0 of the lowered web (315 < 450).
    const CResultInfo* step = cranetest::ResultRow(d, "端部变截面处加劲肋间距(mm)");
    ASSERT_TRUE(step);
    EXPECT_FALSE(step->m_bPassed);
    EXPECT_NEAR(step->m_dValue, 315, 1e-9);
    EXPECT_NEAR(step->m_dLimit, 450, 1e-9);

    d.m_Detail.m_EndH = 600;
    d.m_Detail.m_EndL1 = 2500;
    d.m_Detail.m_EndL2 = 2000;
    d.m_Detail.GetRibPos();
    ASSERT_NEAR(d.m_Detail.m_Panels[1].m_F.toD(), 2005, 1e-9);
    rows = SpacingRows(d);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->m_bPassed);
    EXPECT_NEAR(rows[0]->m_dValue, 1955, 1e-9);
    EXPECT_NEAR(rows[0]->m_dLimit, 1120, 1e-9);
    // 1955 ≥ 0.5 × 560 = 280 (and 11400 − 9445 alike).
    step = cranetest::ResultRow(d, "端部变截面处加劲肋间距(mm)");
    ASSERT_TRUE(step);
    EXPECT_TRUE(step->m_bPassed) << step->m_strValue.str();
}
