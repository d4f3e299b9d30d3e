// The encased H base on its defaults, worked by hand from the clauses.
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RP.h"
#include "SBCol.h"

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

// The bars under a pull with a moment (GB 50010-2002 7.4.2, 7.4.3): laid
// for My alone (4Φ22 corners, HRB335, fy 300; section 760 in x, bars 30 +
// 22/2 = 41 from each face, h0 − a′s = 678), then pulled. With 2Φ16 on
// the x faces, one face fy·As = 300 × (760.3 + 402.1) = 348.7 kN; N −1 000,
// My 150: e0 = 150 ≤ 678/2 = 339, the pull between the faces (7.4.2): N·e′
// = 1 000 × (150 + 339) = 489 kN·m against 348.7 × 0.678 = 236.4: 2.07.
// With 4Φ16, 300 × 1 564.5 = 469.3 kN; N −700, My 280: e0 = 400 > 339,
// beyond the faces (7.4.3) with x < 2a′s, 7.4.2-2: 700 × 739 = 517.3
// against 318.2: 1.63. Under no pull, and pressed, bending alone (7.2.5):
// 150/236.4 = 0.63, 280/318.2 = 0.88.
TEST_F(EncasedHandTest, BarsTakeThePullWithTheMoment)
{
    struct Case {
        double My, N, ratio;
        int nX;
    } cases[] = {{150e6, -1000e3, 2.068, 2}, {150e6, -1e3, 0.6359, 2},  {150e6, 0.0, 0.6345, 2},
                 {150e6, 1000e3, 0.6345, 2}, {280e6, -700e3, 1.626, 4}, {280e6, 0.0, 0.8799, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        CLink_Base_H_RP j;
        j.Generate();
        LoadBase(j, 0.0, 10e3, 0.0, 0.0, c.My);
        ASSERT_TRUE(j.AutoDesign()) << j.GetMessage().str();
        j.Generate();
        CPtr<CSBCol> s = j.MainBars().GetSBCol();
        ASSERT_EQ(s->GetDiameter3().toD(), 22.0);
        ASSERT_EQ(s->GetDiameter1().toD(), 16.0);
        ASSERT_EQ(j.MainBars().GetXNum(), c.nX);
        ASSERT_EQ(j.MainBars().GetLx().toD(), 760.0);
        const double face = 300.0 * M_PI * (2.0 * 11.0 * 11.0 + c.nX * 8.0 * 8.0);
        const double T = -std::fmin(c.N, 0.0);
        EXPECT_NEAR((c.My + T * 339.0) / (face * 678.0), c.ratio, 1e-3);
        j.Force(LB_N) = c.N;
        const std::string book = CheckedBook(j);
        const CResultInfo* x = RowUnderHeading(j, "钢筋群验算", "X向承载力比值");
        ASSERT_NE(x, nullptr) << book;
        EXPECT_NEAR(x->m_dValue, c.ratio, 1e-3) << book;
        EXPECT_EQ(x->m_bPassed, c.ratio <= 1.0);
        if (c.ratio > 1.0) {
            EXPECT_FALSE(j.IsAllPassed());
        }
        if (c.N < -1e3) {
            EXPECT_NE(book.find(c.My / -c.N > 339.0 ? "大偏心受拉(7.4.3)" : "小偏心受拉(7.4.2)"), std::string::npos)
                << book;
        }
    }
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
