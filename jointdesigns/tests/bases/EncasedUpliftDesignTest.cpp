// The encased H base designed under a net pull: the bars of the library are
// sized so that with the two M24 rods (2 × 352.5 × 140 = 98.7 kN) they carry
// it, fy·As + n·Nt ≥ T (GB 50010-2002 7.4.1). The defaults' bars for no
// pull, 4Φ22 + 10Φ16 of HRB335, carry 1 059.4 kN, so T 1 300 kN needs more.
// Bars the engineer has fixed cannot be changed: the design refuses naming
// the row and its ratio, 1 300/(1 059.4 + 98.7) = 1.123.
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RP.h"
#include "SBCol.h"

namespace {

class EncasedUpliftTest : public BaseTest {};

// fy·As of the bars as drawn, from their diameters, N.
double BarsPull(CLink_Base_H_RP& j)
{
    CPtr<CSBCol> s = j.MainBars().GetSBCol();
    const double a = M_PI / 4.0;
    const double d1 = s->GetDiameter1().toD(), d2 = s->GetDiameter2().toD(), d3 = s->GetDiameter3().toD();
    return s->GetFy3().toD() * 4.0 * a * d3 * d3 + s->GetFy1().toD() * 2.0 * j.MainBars().GetXNum() * a * d1 * d1 +
           s->GetFy2().toD() * 2.0 * j.MainBars().GetYNum() * a * d2 * d2;
}

} // namespace

TEST_F(EncasedUpliftTest, DesignSizesTheBarsForTheNetPull)
{
    const double rods = 2.0 * 352.5 * 140.0;
    // (Beyond about 1 400 kN the stirrups fail first: the pull adds 0.4·|N|
    // to the encasement's shear.)
    for (double N : {-1300e3}) {
        SCOPED_TRACE(N);
        CLink_Base_H_RP j;
        j.Generate();
        LoadBase(j, N, 0.0, 0.0, 0.0, 0.0);
        const bool designed = j.DesignAndCheck();
        ASSERT_TRUE(designed) << j.GetMessage().str();
        j.Generate();
        j.Check();
        EXPECT_TRUE(j.IsAllPassed());
        ASSERT_EQ(j.AnchorGroup().GetCount(), 2);
        ASSERT_NEAR(j.AnchorGroup().GetAe().toD(), 352.5, 0.1);
        const double cap = BarsPull(j) + rods;
        EXPECT_GE(cap, -N) << j.MainBars().GetTextDesc().str();
        const CResultInfo* pull = FindBaseRow(j.Results(), "抗拉承载力比");
        ASSERT_NE(pull, nullptr);
        EXPECT_NEAR(pull->m_dValue, -N / cap, 1e-3);
        EXPECT_TRUE(pull->m_bPassed);
    }
}

TEST_F(EncasedUpliftTest, FixedBarsThatCannotPullAreRefusedNamingTheRow)
{
    CLink_Base_H_RP j;
    j.Generate();
    LoadBase(j, -1100e3, 0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str();
    ASSERT_EQ(j.MainBars().GetTextDesc(), CString("4HRB335_22+4HRB335_16+6HRB335_16"));
    j.MainBars().SetFix(true);
    j.Force(LB_N) = -1300e3;
    EXPECT_FALSE(j.DesignAndCheck());
    const std::string why = j.GetMessage().str();
    EXPECT_NE(why.find("抗拉承载力比1.123"), std::string::npos) << why;
    EXPECT_NEAR(1300e3 / (BarsPull(j) + 2.0 * 352.5 * 140.0), 1.1226, 1e-3);
}
