// "Link.BC.HH.WR.X": the stub is welded to the column's web between its
// flanges, while the joint's forces act at the flange tips, L from the
// splice. The stub's welds stand the flange's outstand e = (B − tw)/2
// behind that face, so they take M + |V|·e (the shear's moment about them
// in the sense least favourable to them).
// Beam H-390×198×6×8 (Q235, f 215): the flange butt welds, two 198×8 at
// 382 apart, σ = M/Ww at their outer faces (GB 50017-2003 7.1.2), Ww =
// 2·(198·8³/12 + 198·8·191²)/(191 + 4) = 592 763 mm³.
#include <memory>

#include "LinkBeamSecIBolt.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_WR_X.h"

TEST_F(LinkTest, WeakAxisStubWeldsTakeTheShearsMomentFromTheColumnWeb)
{
    // The default column H-390×198×6×8: e = (198 − 6)/2 = 96. At M 120
    // kN·m, V 140.219 kN the face gives 120e6/592 763 = 202.44 (0.942); the
    // welds at the web take 120 + 140.219·0.096 = 133.461 kN·m: σ = 225.15
    // > 215 (1.0472), they fail.
    CLink_BC_HH_WR_X j;
    ASSERT_EQ(j.GetDesignMethod(), 0);
    ASSERT_NEAR(j.LowerColumn().Get(SEC_B1).toD(), 198.0, 1e-9);
    ASSERT_NEAR(j.LowerColumn().Get(SEC_TW).toD(), 6.0, 1e-9);
    j.Force(LF_M) = 120e6;
    j.Force(LF_V) = 140219.0;
    j.Generate();
    j.Check();
    const CResultInfo* flange = RowUnder(j, "悬伸段翼缘与柱连接焊缝验算", "抗拉应力比");
    ASSERT_NE(flange, nullptr);
    EXPECT_NEAR(flange->m_dValue, 1.0472, 1e-3);
    EXPECT_FALSE(flange->m_bPassed);
    EXPECT_FALSE(j.IsAllPassed());
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "悬伸段与柱腹板连接焊缝处弯矩：M=|M|+|V|×e=120+140.219×96×10^-3=133.461kN·m"))
        << book;
}
