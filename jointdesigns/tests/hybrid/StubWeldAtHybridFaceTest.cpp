// The hybrid stubs welded to the column carry the forces at the column face
// through those welds, as the bolted stubs' do (GB 50017-2003 7.1.2): the
// arm flanges' full-penetration butt welds and the arm web's butt weld over
// its thickness. The beam of the defaults, H-390×198×6×8 of Q235 (f 215,
// f_v^w 125), the arm flanges 8 and the arm web 6 thick:
// - web weld 390 − 2·8 = 374 long: τ = 1.5·V/(374·6); at V 140.219 kN
//   93.73 (0.750), at 180 kN 120.32 (0.963), at 190 kN 127.01 (1.016,
//   fails);
// - flange welds 198×8 at 382 apart: σ = M/Ww at their outer faces, Ww =
//   2·(198·8³/12 + 198·8·191²)/(191 + 4) = 592 763 mm³, at M 100 kN·m
//   168.70 (0.785). On the column web (WR.C) the welds stand
//   (Bc − twc)/2 behind the face and take |V| times that beside M.
// On a pipe the rings take the flanges; the web between the rings is
// H − 2·t_ring long.
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecICompositXuan.h"
#include "LinkFamilyTestSupport.h"

TEST_F(LinkTest, HybridStubWeldsCarryTheForcesAtTheColumnFace)
{
    const struct {
        double V;
        bool webPassed;
    } loads[] = {{140.219e3, true}, {180e3, true}, {-190e3, false}};
    const char* kinds[] = {"Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2", "Link.BC.HX.R.XC1", "Link.BC.HX.R.XC2",
                           "Link.BC.HH.WR.C",   "Link.BC.HP.R.C",    "Link.BC.HP.R.XC2"};
    for (const char* key : kinds)
        for (const auto& c : loads) {
            SCOPED_TRACE(std::string(key) + " V " + std::to_string(c.V));
            std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
            auto* j = dynamic_cast<CLinkBeamSecICompositXuan*>(base.get());
            ASSERT_NE(j, nullptr);
            ASSERT_NEAR(j->Beam().Get(SEC_H).toD(), 390.0, 1e-9);
            ASSERT_NEAR(j->Beam().Get(SEC_TF1).toD(), 8.0, 1e-9);
            j->SetDesignMethod(0);
            j->Force(LF_N) = 0.0;
            j->Force(LF_M) = 100e6;
            j->Force(LF_V) = c.V;
            j->Generate();
            j->Check();
            const bool pipe = j->Ring() != nullptr;
            const double hw = 390.0 - 2.0 * (pipe ? j->Ring()->GetT().toD() : 8.0);
            const CResultInfo* web = RowUnder(*j, "悬伸段腹板与柱连接焊缝验算", "抗剪应力比");
            ASSERT_NE(web, nullptr) << RowsText(j->Results());
            EXPECT_NEAR(web->m_dValue, 1.5 * std::fabs(c.V) / (hw * 6.0) / 125.0, 1e-3);
            EXPECT_EQ(web->m_bPassed, c.webPassed);
            if (!c.webPassed) {
                EXPECT_FALSE(j->IsAllPassed());
            }
            const CResultInfo* flange = RowUnder(*j, "悬伸段翼缘与柱连接焊缝验算", "抗拉应力比");
            if (pipe) {
                EXPECT_EQ(flange, nullptr);
                continue;
            }
            ASSERT_NE(flange, nullptr);
            double back = 0.0;
            if (std::string(key) == "Link.BC.HH.WR.C") {
                const CLinkSec* column = j->GetColumn();
                ASSERT_NE(column, nullptr);
                back = (column->Get(SEC_B1) - column->Get(SEC_TW)).toD() / 2.0;
                EXPECT_GT(back, 0.0);
            }
            const double Ww = 2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0) / 195.0;
            EXPECT_NEAR(flange->m_dValue, (100e6 + std::fabs(c.V) * back) / Ww / 215.0, 1e-3);
        }
}

TEST_F(LinkTest, HybridStubWeldsInTheBookAndTheDesign)
{
    // The book works both welds; a design that says success passes them,
    // and one that cannot says why.
    for (const char* key : {"Link.BC.HH.SR.XC1", "Link.BC.HH.WR.C"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        auto* j = dynamic_cast<CLinkBeamSecICompositXuan*>(base.get());
        ASSERT_NE(j, nullptr);
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_TRUE(sectest::Has(book, "悬伸段翼缘与柱连接焊缝验算")) << book;
        EXPECT_TRUE(sectest::Has(book, "悬伸段腹板与柱连接焊缝验算")) << book;
        for (double V : {100e3, 190e3}) {
            SCOPED_TRACE(V);
            j->Force(LF_M) = 40e6;
            j->Force(LF_V) = V;
            const bool designed = j->DesignAndCheck();
            j->Generate();
            j->Check();
            const CResultInfo* web = RowUnder(*j, "悬伸段腹板与柱连接焊缝验算", "抗剪应力比");
            ASSERT_NE(web, nullptr);
            EXPECT_EQ(designed, j->IsAllPassed()) << FailedRows(*j);
            if (designed) {
                EXPECT_TRUE(web->m_bPassed);
            } else {
                EXPECT_FALSE(j->GetMessage().IsEmpty());
            }
        }
    }
}
