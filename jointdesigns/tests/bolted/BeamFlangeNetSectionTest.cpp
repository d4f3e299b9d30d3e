// The beam's own flange at the first bolt line of a friction-bolted splice
// (GB 50017-2003 5.1.1): (1 - 0.5·n1/n)·N/An and N/A on the gross flange.
// The joint: H450×200×8×12 of Q235 spliced with a gap of 10; per flange an
// outer plate 200×10 and two inner plates 80×10; per flange and side of the
// web one row of 3 bolts at 70 (6 bolts on a side of the splice, 2 in the
// first line); web plates 260×8 with 3 rows at 80 × 2 columns at 70; M20
// 10.9 friction-type bolts (P 155 kN, μ 0.45). The flanges carry M alone.
#include <string>

#include "FlangeSpliceFixture.h"

namespace {

void MakeFlangeSplice(CLink_BB_HH_SR_B& j, double M, double d0)
{
    CPtr<CSecBase> beam = ISection(450, 200, 12, 12, 8);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 12.0);
    LayFlangeSplice(j, beam, beam, d0, 100e3, M);
}

} // namespace

TEST_F(LinkTest, SpliceChecksTheBeamFlangeAtTheFirstBoltLine)
{
    // Flange force M/(h - tf) = M/438. A published example with d0 21.5 at
    // M 210: (1 - 0.5·2/6)·479.45e3/((200 - 2·21.5)·12 = 1884) = 212.1
    // N/mm², 0.986 of f 215 (gross 479.45e3/2400 = 199.8); its bolts
    // 79.9/(0.9·2·0.45·155 = 125.55) = 0.636. At M 230 with d0 22:
    // (5/6)·525.11e3/1872 = 233.8, 1.087, while the plates carry
    // (5/6)·525.11e3/((200 - 44)·10 + 2·(80 - 22)·10 = 2720) = 160.9
    // (0.748) and the bolts 87.5/125.55 = 0.697.
    const struct {
        double M, d0;
        const char *beam, *plates, *bolts;
        bool passed;
    } cases[] = {{210e6, 21.5, "0.986", "0.678", "0.636", true}, {230e6, 22.0, "1.087", "0.748", "0.697", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beam);
        CLink_BB_HH_SR_B j;
        MakeFlangeSplice(j, c.M, c.d0);
        const CResultInfo* beam = RowUnder(j, "翼缘连接板验算", "梁翼缘净截面正应力比");
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(beam->m_strValue, CString(c.beam));
        EXPECT_EQ(beam->m_bPassed, c.passed);
        const CResultInfo* plates = RowUnder(j, "翼缘连接板验算", "净截面正应力比");
        ASSERT_NE(plates, nullptr);
        EXPECT_EQ(plates->m_strValue, CString(c.plates));
        const CResultInfo* bolts = RowAfter(j, "翼缘螺栓群验算");
        ASSERT_NE(bolts, nullptr);
        EXPECT_EQ(bolts->m_strValue, CString(c.bolts));
        EXPECT_EQ(j.IsAllPassed(), c.passed) << FailedRows(j);
    }
    // The book works the figure it checks.
    CLink_BB_HH_SR_B j;
    MakeFlangeSplice(j, 210e6, 21.5);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "σ=(1-0.5n1/n)N/An=(1-0.5×2/6)×479.452×10^3/1884=212.072")) << book;
}

TEST_F(LinkTest, SpliceDesignPassesTheBeamFlangeRow)
{
    // At M 230 the gross flange alone carries 525.11e3/2400 = 218.8 > 215:
    // no layout passes and the design says which row fails. At M 215 it
    // ends only on a layout whose full check passes, the flange row among
    // its rows.
    for (double M : {230e6, 215e6}) {
        SCOPED_TRACE(M);
        CLink_BB_HH_SR_B j;
        MakeFlangeSplice(j, M, 22.0);
        const bool designed = j.DesignAndCheck();
        j.Generate();
        j.Check();
        const CResultInfo* beam = RowUnder(j, "翼缘连接板验算", "梁翼缘毛截面正应力比");
        ASSERT_NE(beam, nullptr);
        EXPECT_EQ(designed, M < 220e6) << j.GetMessage().str() << FailedRows(j);
        EXPECT_EQ(beam->m_bPassed, designed) << beam->m_strValue.str();
        EXPECT_EQ(designed, j.IsAllPassed()) << FailedRows(j);
        if (!designed) {
            EXPECT_NE(j.GetMessage().str().find("梁翼缘毛截面正应力比"), std::string::npos) << j.GetMessage().str();
        }
    }
}

// GB 50017-2003 5.1.1 sets two stresses against f, each its own row and
// book verdict. The default stub's beam H390×198×6×8 (f 215) with one bolt a
// side of the web in its first line of two: A = 198 × 8 = 1 584, An = (198 −
// 2 × 22) × 8 = 1 232. A flange force of 216.12 × 1 584 = 342.334 kN (M =
// 342.334 × 382 = 130.772 kN·m, V 0, N 0) gives N/A = 216.12 > 215,
// 1.0052, which fails, and 0.75 × 342 334/1 232 = 208.401 ≤ 215, 0.9693,
// which passes: the net row once held the gross ratio and its book line
// read "208.402 > 215，不满足".
TEST_F(LinkTest, BeamFlangeGrossAndNetStressEachHaveTheirRow)
{
    const double N = 216.12 * 1584.0;
    for (const char* key : {"Link.BC.HH.SR.X", "Link.BC.HP.R.X"})
        for (bool seismic : {false, true}) {
            SCOPED_TRACE(std::string(key) + (seismic ? " seismic" : ""));
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
            j->SetSeismic(seismic);
            j->Force(LF_N) = 0.0;
            j->Force(LF_V) = 0.0;
            j->Force(LF_M) = N * 382.0;
            const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
            const CResultInfo* gross = RowOf(*j, "梁翼缘毛截面正应力比");
            const CResultInfo* net = RowOf(*j, "梁翼缘净截面正应力比");
            ASSERT_NE(gross, nullptr);
            ASSERT_NE(net, nullptr);
            EXPECT_NEAR(gross->m_dValue, 216.12 / 215.0, 1e-4);
            EXPECT_FALSE(gross->m_bPassed);
            EXPECT_NEAR(net->m_dValue, 0.75 * N / 1232.0 / 215.0, 1e-4);
            EXPECT_TRUE(net->m_bPassed);
            EXPECT_TRUE(sectest::Has(book, "=216.12 N/mm^2 > 215，不满足")) << book;
            EXPECT_TRUE(sectest::Has(book, "=208.401 N/mm^2 <= 215，满足")) << book;
            EXPECT_FALSE(sectest::Has(book, "208.401 N/mm^2 > 215")) << book;
        }
}
