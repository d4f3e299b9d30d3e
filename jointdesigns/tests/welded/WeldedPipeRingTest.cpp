// The all-welded joint on a pipe column: the beam flange meets the
// stiffening ring with no outstanding plate, so the ring's two sides beside
// the pipe (each C × t) carry the flange force T = |M|/(h − tf) + |Nf|/2
// (GB 50017-2003 5.1.1), and the design widens the ring until they do.
#include <cmath>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Link_BC_HP_R_W.h"

namespace {

// Beam H400×200×8×16 of Q235 on the default pipe; N 0, V 80 kN, M 230 kN·m.
void Load(CLink_BC_HP_R_W& j)
{
    j.Beam().SetSec(ISection(400, 200, 16, 16, 8), nullptr);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 80e3;
    j.Force(LF_M) = 230e6;
    j.Generate();
}

// T = 230e6/(400 − 16) = 598.96 kN over the sides of the ring as drawn,
// "加劲环-150X8": 2 × 150 × 8 = 2 400 mm², σ = 249.57 > 215: 1.161.
const double kT = 230e6 / 384.0;

} // namespace

TEST_F(LinkTest, WeldedPipeRingSidesCarryTheFlangeForce)
{
    CLink_BC_HP_R_W j;
    ASSERT_EQ(j.Ring().GetC().toD(), 150.0);
    ASSERT_EQ(j.Ring().GetT().toD(), 8.0);
    Load(j);
    j.Check();
    const CResultInfo* ring = RowUnder(j, "加劲板验算", "抗拉应力比");
    ASSERT_NE(ring, nullptr) << RowsText(j.Results());
    EXPECT_EQ(ring->m_nKey1, static_cast<int>(j.Ring().GetID()));
    EXPECT_NEAR(ring->m_dValue, kT / 2400.0 / 215.0, 1e-3);
    EXPECT_FALSE(ring->m_bPassed);
    EXPECT_FALSE(j.IsAllPassed());
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "=230/(400-16) ×1000+0/2")) << book;
    EXPECT_TRUE(sectest::Has(book, "A=2×C×t=2×150×8=2400mm^2")) << book;

    // The design widens the ring to the least multiple of 5 mm that
    // carries T: 598 958/(2 × 8 × 215) = 174.1 → 175 mm.
    EXPECT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    EXPECT_EQ(j.Ring().GetC().toD(), 175.0);
    j.Generate();
    j.Check();
    ring = RowUnder(j, "加劲板验算", "抗拉应力比");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->m_dValue, kT / (2.0 * 175.0 * 8.0) / 215.0, 1e-3);
    EXPECT_TRUE(ring->m_bPassed);
}

// The ring takes the flanges' share of N by the beam section's areas, as
// every other pipe-column kind: default beam H390×198×6×8, Af = 2 × 198 × 8
// = 3 168, Aw = 374 × 6 = 2 244, N 100 kN: Nf = 3 168/5 412 × 100 = 58.537
// kN (the welds' areas once gave it 0.752 of N); with M 100 kN·m, T =
// 100e6/382 + 58.537/2 = 291.048 kN.
TEST_F(LinkTest, WeldedPipeRingTakesTheSectionsShareOfN)
{
    CLink_BC_HP_R_W j;
    j.Force(LF_N) = 100e3;
    j.Force(LF_M) = 100e6;
    j.Force(LF_V) = 0.0;
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "Nf=Af/(Af+Aw)*N=31.68/(31.68+22.44)×100=58.537kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "=100/(390-8) ×1000+58.537/2")) << book;
    EXPECT_TRUE(sectest::Has(book, "=291.048kN")) << book;
    const double T = 100e6 / 382.0 + 3168.0 / 5412.0 * 100e3 / 2.0;
    EXPECT_NEAR(T, 291048.0, 1.0);
}
