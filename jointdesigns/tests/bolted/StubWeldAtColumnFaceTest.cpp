// The cantilever stub of the bolted kinds on H and box columns is welded to
// the column in the shop: its flange plates with full-penetration butt
// welds (grade one or two, run-off tabs: f_t^w = f, GB 50017-2003 7.1.2 and
// table 3.4.1-3), its web plate with a butt weld over its thickness. At the
// column face they carry the joint's forces there.
// The stub of the defaults: H-390×198×6×8 of Q235 (f 215, f_v^w 125).
// - Flange welds, two 198×8, 382 apart (the flanges' mid-planes): σ =
//   M/Ww at their outer faces, 191 + 4 = 195 from the centre: Ix =
//   2·(198·8³/12 + 198·8·191²) = 115 588 704 mm⁴, Ww = Ix/195 = 592 763
//   mm³. At M 100 kN·m 168.70 (0.785); at 140 kN·m 236.18 (1.099, fails).
// - Web weld, 374 long (390 − 2·8) and 6 thick: τ = 1.5·V/(l·t) =
//   1.5·140 219/2 244 = 93.73 (0.750); at V 190 kN 127.01 (1.016, fails).
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecIBolt.h"
#include "LinkFamilyTestSupport.h"

namespace {

// The flange welds' modulus at their outer faces, mm³.
const double kStubFlangeW = 2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0) / 195.0;

} // namespace

TEST_F(LinkTest, StubWeldsCarryTheForcesAtTheColumnFace)
{
    const struct {
        double M, V;
        bool flangePassed, webPassed;
    } loads[] = {{100e6, 140.219e3, true, true}, {140e6, 140.219e3, false, true}, {100e6, -190e3, true, false}};
    for (const char* key : {"Link.BC.HH.SR.X", "Link.BC.HH.WR.X", "Link.BC.HX.R.X"})
        for (const auto& c : loads) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(c.M) + " " + std::to_string(c.V));
            std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
            auto* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
            ASSERT_NE(j, nullptr);
            ASSERT_EQ(j->GetDesignMethod(), 0);
            ASSERT_NEAR(j->Beam().Get(SEC_H).toD(), 390.0, 1e-9);
            ASSERT_NEAR(j->Beam().Get(SEC_B1).toD(), 198.0, 1e-9);
            ASSERT_NEAR(j->Beam().Get(SEC_TF1).toD(), 8.0, 1e-9);
            ASSERT_NEAR(j->Beam().Get(SEC_TW).toD(), 6.0, 1e-9);
            j->Force(LF_M) = c.M;
            j->Force(LF_V) = c.V;
            j->Generate();
            j->Check();
            const CResultInfo* flange = RowUnder(*j, "悬伸段翼缘与柱连接焊缝验算", "抗拉应力比");
            ASSERT_NE(flange, nullptr);
            // On a column web (WR.X) the welds stand the column flange's
            // outstand (198 − 6)/2 = 96 behind the face and take |V|·96 more.
            const double back = std::string(key) == "Link.BC.HH.WR.X" ? 96.0 : 0.0;
            EXPECT_NEAR(flange->m_dValue, (c.M + std::fabs(c.V) * back) / kStubFlangeW / 215.0, 1e-3);
            EXPECT_EQ(flange->m_bPassed, c.flangePassed);
            const CResultInfo* web = RowUnder(*j, "悬伸段腹板与柱连接焊缝验算", "抗剪应力比");
            ASSERT_NE(web, nullptr);
            EXPECT_NEAR(web->m_dValue, 1.5 * std::fabs(c.V) / (374.0 * 6.0) / 125.0, 1e-3);
            EXPECT_EQ(web->m_bPassed, c.webPassed);
            if (!c.flangePassed || !c.webPassed) {
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
}

TEST_F(LinkTest, StubWeldsInTheBookAndTheDesign)
{
    // The book works the flange welds' stress; a design that says success
    // leaves a joint whose full check passes, the weld rows among its rows,
    // and one that cannot (the welds are as thick as the beam's flanges and
    // web) says so.
    std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.BC.HH.WR.X")));
    auto* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
    ASSERT_NE(j, nullptr);
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "悬伸段翼缘与柱连接焊缝验算")) << book;
    EXPECT_TRUE(sectest::Has(book, "悬伸段腹板与柱连接焊缝验算")) << book;
    for (double M : {60e6, 140e6}) {
        SCOPED_TRACE(M);
        j->Force(LF_M) = M;
        j->Force(LF_V) = 100e3;
        const bool designed = j->DesignAndCheck();
        j->Generate();
        j->Check();
        const CResultInfo* flange = RowUnder(*j, "悬伸段翼缘与柱连接焊缝验算", "抗拉应力比");
        ASSERT_NE(flange, nullptr);
        EXPECT_EQ(designed, M < 100e6) << FailedRows(*j);
        EXPECT_EQ(designed, j->IsAllPassed()) << FailedRows(*j);
        EXPECT_EQ(flange->m_bPassed, M < 100e6);
        if (!designed) {
            EXPECT_FALSE(j->GetMessage().IsEmpty());
        }
    }
}
