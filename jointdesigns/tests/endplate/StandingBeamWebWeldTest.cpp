// The single-sided column-top knees weld the beam's web to their plate as
// the other end-plate kinds do, with the forces their plate reads: the
// shear V and N resolved normal to the plate (σf) and along it (τf).
// Fillet welds on both faces, lw = L - 2hf each, he = 0.7hf, βf 1.22,
// ffw 160 (GB 50017-2003 7.1.3, E43 on Q235); hf 7 = 1.2·6 (8.2.7-1, the
// 6 mm web), while the 30 mm plate asks for 1.5·√30 = 8.2, 9: the leg row
// fails at the defaults.
//   "Link.BC.HH.SR.SH": the level plate, V 140.219 kN all normal; the panel
//   web's foot L = 491.079: σf = 140 219/(2·4.9·477.079) = 29.991; the
//   beam's M 100 kN·m bends the foot in the web's plane, W = 2·4.9·
//   477.079²/6 = 371 753, σM = 268.99: (29.991 + 268.99)/1.22 = 245.07,
//   1.532.
//   "Link.BC.HH.SR.SS": the plate at a = -42.146° (-0.735592 rad): normal
//   140.219·cos a = 103.963 kN, along 140.219·sin|a| = 94.091 kN; the web's
//   cut between the flanges' inner faces L = 645.272: A = 2·4.9·631.272 =
//   6 186.5 mm², σf = 16.805, τf = 15.209,
//   ((16.805/1.22)² + 15.209²)^0.5 = 20.52, 0.128.
#include <cmath>
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"

TEST_F(LinkTest, SingleSidedKneesCheckTheBeamWebWeldsOnTheirPlate)
{
    const struct {
        const char* key;
        double L, angle;
        const char* ratio;
        double M;
    } cases[] = {{"Link.BC.HH.SR.SH", 491.079, 0.0, "1.532", 100e6},
                 {"Link.BC.HH.SR.SS", 645.272, -0.735592, "0.128", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBeamSecILinkBanEP> j(
            static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->Generate();
        ASSERT_NEAR(j->Force(LF_V).toD(), 140219.0, 0.5);
        ASSERT_NEAR(j->Force(LF_N).toD(), 0.0, 1e-9);
        ASSERT_NEAR(j->EndPlate().Line().GetAngle().toD(), c.angle, 1e-6);
        ASSERT_NEAR(j->EndPlate().GetT().toD(), 30.0, 1e-9);
        ASSERT_NEAR(j->Beam().Get(SEC_TW).toD(), 6.0, 1e-9);
        j->Check();
        // The hand figure from the clause on the weld's own length.
        const double hf = 7.0, lw = c.L - 2.0 * hf, A = 2.0 * 0.7 * hf * lw;
        const double W = 2.0 * 0.7 * hf * lw * lw / 6.0;
        const double V = 140219.0, sigma = V * std::cos(c.angle) / A + c.M / W;
        const double tau = V * std::fabs(std::sin(c.angle)) / A;
        const double ratio = std::sqrt(std::pow(sigma / 1.22, 2) + tau * tau) / 160.0;
        EXPECT_EQ(CString::Formatted("%.3lf", ratio), CString(c.ratio));
        const CResultInfo* row = RowUnder(*j, "角焊缝验算", "应力比");
        ASSERT_NE(row, nullptr) << FailedRows(*j);
        EXPECT_EQ(row->m_strValue, CString(c.ratio));
        EXPECT_EQ(row->m_bPassed, ratio <= 1.0);
        // The leg the thin web allows is below what the thick plate asks.
        bool legFails = false;
        for (const CResultInfo& r : j->Results())
            legFails = legFails || (r.m_strItem == CString("焊脚高度(mm)") && r.m_strLimit == CString("最小限值9") &&
                                    r.m_strValue == CString("7") && !r.m_bPassed);
        EXPECT_TRUE(legFails);
        EXPECT_FALSE(j->IsAllPassed());
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_TRUE(sectest::Has(book, "梁腹板与端板角焊缝验算")) << book;
    }
}
