// The encased H base on its defaults, worked by hand from the clauses.
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RP.h"

namespace {

class EncasedHandTest : public BaseTest {};

const CResultInfo* RowUnderHeading(const CLinkBase& j, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        under = under || r.m_strItem == CString(heading);
        if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

} // namespace

// Designed at N 300, V 40/20, M 30/60 and checked at N −180, Vx −55, Vy
// 35: the stirrups "2*2矩形箍" of Φ8 at 200 hold Ash = 2 × 50.27 = 100.53
// mm² in one set across the shear width b + b' = 558; ρ = Ash/((b + b')·s)
// = 100.53/(558 × 200) = 0.000901, not twice that. Vrc1 = (0.07 × 9.6 +
// 0.5 × 210 × 0.000901) × 558 × 730 = 312.3 kN against 55 + 0.4 × 180 =
// 127 kN: ξx = 0.407; ξy = 107/297.4 = 0.360.
TEST_F(EncasedHandTest, StirrupRatioCountsEachLegOnce)
{
    CLink_Base_H_RP j;
    j.Generate();
    LoadBase(j, 300e3, 40e3, 20e3, 30e6, 60e6);
    j.SetMessage("");
    ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    j.Generate();
    LoadBase(j, -180e3, -55e3, 35e3, 30e6, 60e6);
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    CPtr<CSBHor> hoop = j.Stirrups().GetSBHor();
    ASSERT_TRUE(hoop);
    ASSERT_NEAR(hoop->GetAx().toD(), 100.53, 0.01) << hoop->GetDesc().str();
    ASSERT_EQ(hoop->GetGap().toD(), 200.0);
    const CResultInfo* x = RowUnderHeading(j, "箍筋验算", "X向抗剪应力比");
    const CResultInfo* y = RowUnderHeading(j, "箍筋验算", "Y向抗剪应力比");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    const double vrc1 = (0.07 * 9.6 + 0.5 * 210.0 * 100.53 / (558.0 * 200.0)) * 558.0 * 730.0;
    EXPECT_NEAR(vrc1, 312.3e3, 0.1e3);
    EXPECT_NEAR(x->m_dValue, 127e3 / vrc1, 1e-3) << book;
    EXPECT_NEAR(x->m_dValue, 0.407, 1e-3);
    EXPECT_NEAR(y->m_dValue, 0.360, 1e-3) << book;
    EXPECT_NE(book.find("=100.531/("), std::string::npos) << book;
}

// N −1 300 kN alone on the bars designed for N −1 100 kN: the bed is not
// pressed, and the pull goes through what can pull: the bars 4Φ22 + 10Φ16
// (HRB335, fy 300),
// 3 531.2 mm² × 300 = 1 059.4 kN (GB 50010-2002 7.4.1), and the two M24
// rods 2 × 352.5 × 140 = 98.7 kN: 1 158.1 kN < 1 300, 1.1226 fails. At
// N −1 100 it passes, 0.9499.
TEST_F(EncasedHandTest, UpliftIsCarriedByWhatCanPull)
{
    CLink_Base_H_RP j;
    j.Generate();
    LoadBase(j, -1100e3, 0.0, 0.0, 0.0, 0.0);
    j.AutoDesign();
    j.Generate();
    ASSERT_EQ(j.MainBars().GetTextDesc(), CString("4HRB335_22+4HRB335_16+6HRB335_16"));
    ASSERT_EQ(j.AnchorGroup().GetCount(), 2);
    ASSERT_NEAR(j.AnchorGroup().GetAe().toD(), 352.5, 0.1);
    const double cap = (4.0 * M_PI * 11.0 * 11.0 + 10.0 * M_PI * 8.0 * 8.0) * 300.0 + 2.0 * 352.5 * 140.0;
    EXPECT_NEAR(cap, 1158.05e3, 0.1e3);
    for (double N : {-1300e3, -1100e3}) {
        SCOPED_TRACE(N);
        j.Force(LB_N) = N;
        const std::string book = Book([&](COutput& out) {
            j.SetOutput(&out);
            j.Check();
            j.SetOutput(nullptr);
        });
        const CResultInfo* pull = FindBaseRow(j.Results(), "抗拉承载力比");
        ASSERT_NE(pull, nullptr) << book;
        EXPECT_NEAR(pull->m_dValue, -N / cap, 1e-3);
        EXPECT_EQ(pull->m_bPassed, -N < cap);
        if (-N > cap) {
            EXPECT_FALSE(j.IsAllPassed());
        }
        const CResultInfo* bed = FindBaseRow(j.Results(), "抗压应力比");
        ASSERT_NE(bed, nullptr);
        EXPECT_EQ(bed->m_strValue, CString("不受压"));
        EXPECT_TRUE(bed->m_bPassed);
        EXPECT_NE(book.find("底板下混凝土不受压"), std::string::npos) << book;
    }
    EXPECT_NEAR(1300e3 / cap, 1.1226, 1e-4);
}

// A design's failure text goes once new forces pass every row; a check
// that fails keeps it.
TEST_F(EncasedHandTest, StaleDesignFailureGoesWhenEveryRowPasses)
{
    CLink_Base_H_RP j;
    j.Generate();
    LoadBase(j, 300e3, 40e3, 20e3, 30e6, 60e6);
    ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    j.Generate();
    j.SetMessage(CLinkBaseRP::kStudXFailure);
    j.Force(LB_MY) = 1e10;
    j.Check();
    ASSERT_FALSE(j.IsAllPassed());
    EXPECT_EQ(j.GetMessage(), CString(CLinkBaseRP::kStudXFailure));
    j.Force(LB_MY) = 60e6;
    j.Check();
    ASSERT_TRUE(j.IsAllPassed());
    EXPECT_TRUE(j.GetMessage().IsEmpty()) << j.GetMessage().str();
}
