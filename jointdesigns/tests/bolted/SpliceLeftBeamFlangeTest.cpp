// A bolted beam splice between two beams that differ: each beam's flange
// carries the flange force to its first bolt line, where its holes weaken
// it (GB 50017-2003 5.1.1-2): (1 − 0.5·n1/n)·N/An on both. The left beam
// takes the right one's sizes but keeps its own steel, and both its
// flanges take the right beam's top flange thickness.
// The joint: right beam H450×200×8×12 (the bottom flange varied), gap 10;
// per flange an outer plate 200×10 and two inner plates 80×10; per flange
// and side of the web one row of 3 bolts at 70 (n = 6 on a side of the
// splice, n1 = 2 in the first line); web plates 260×8 with 3 rows at 80 ×
// 2 columns at 70; M20 10.9 friction-type bolts, hole 22. The flanges carry
// M alone, N = M/(450 − 12).
#include <string>

#include "FlangeSpliceFixture.h"

namespace {

void MakeUnequalSplice(CLink_BB_HH_SR_B& j, double M, int rightSteel, double B2, double tf2)
{
    CPtr<CSecBase> right = ISection(450, 200, 12, tf2, 8, rightSteel);
    right->Set(SEC_B, 200.0);
    right->Set(SEC_TF, 12.0);
    right->Set(SEC_TF2, tf2);
    right->Set(SEC_B2, B2);
    right->Set(SEC_b2, B2 / 2.0);
    CPtr<CSecBase> left = ISection(450, 200, 12, 12, 8, 14);
    left->Set(SEC_B, 200.0);
    left->Set(SEC_TF, 12.0);
    LayFlangeSplice(j, right, left, 22.0, 50e3, M);
}

} // namespace

TEST_F(LinkTest, SpliceChecksTheFlangeOfEachBeam)
{
    // Right beam Q345 (f 310), left Q235 (f 215), M 230 kN·m: N = 525.11
    // kN, An = (200 − 2·22)·12 = 1 872 on both, (5/6)·525 114/1 872 =
    // 233.76 N/mm²: right 0.754, left 1.087 (fails).
    // Both Q235, the right beam's bottom flange 160×14, M 170 kN·m: N =
    // 388.13 kN; right governed by (160 − 44)·14 = 1 624: 199.17, 0.926;
    // the left beam's bottom flange is 160×12: (160 − 44)·12 = 1 392,
    // 232.37, 1.081 (fails; its gross 388 128/1 920 = 202.2 is lower).
    const struct {
        double M;
        int rightSteel;
        double B2, tf2, right, left;
        int An;
    } cases[] = {{230e6, 15, 200.0, 12.0, 233.76 / 310.0, 233.76 / 215.0, 1872},
                 {170e6, 14, 160.0, 14.0, 199.17 / 215.0, 232.37 / 215.0, 1392}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        CLink_BB_HH_SR_B j;
        MakeUnequalSplice(j, c.M, c.rightSteel, c.B2, c.tf2);
        const CResultInfo* right = RowOf(j, "梁翼缘净截面正应力比");
        ASSERT_NE(right, nullptr);
        EXPECT_NEAR(right->m_dValue, c.right, 1e-3);
        EXPECT_TRUE(right->m_bPassed);
        const CResultInfo* left = RowOf(j, "左边梁翼缘净截面正应力比");
        ASSERT_NE(left, nullptr);
        EXPECT_NEAR(left->m_dValue, c.left, 1e-3);
        EXPECT_FALSE(left->m_bPassed);
        EXPECT_FALSE(j.IsAllPassed());
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        EXPECT_TRUE(sectest::Has(book, "左边梁翼缘在第一排螺栓处的净截面验算")) << book;
        EXPECT_TRUE(sectest::Has(book, "/" + std::to_string(c.An) + "=")) << book;
    }

    // Two equal beams: one flange, one row.
    CLink_BB_HH_SR_B same;
    MakeUnequalSplice(same, 190e6, 14, 200.0, 12.0);
    EXPECT_EQ(RowOf(same, "左边梁翼缘净截面正应力比"), nullptr);
    ASSERT_NE(RowOf(same, "梁翼缘净截面正应力比"), nullptr);
}
