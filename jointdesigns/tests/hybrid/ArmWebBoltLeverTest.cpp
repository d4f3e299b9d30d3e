// The web bolts of every hybrid splice take the shear at the splice line,
// e from each group's centre (GB 50017-2003 7.2.2, an eccentric group), and
// the web plates' net section at the bolt column takes V·e as a beam
// (4.1.1, 4.1.2, 4.1.4).
#include <cmath>
#include <memory>
#include <string>

#include "HybridTestSupport.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_CR_P.h"
#include "Output.h"

TEST_F(LinkTest, ArmSpliceWebBoltsTakeTheShearAtItsLever)
{
    // Defaults: two friction M20 10.9 bolts 70 apart (y ±35) on plates 70
    // wide both faces of the web, weld gap a = 5; the flanges take M
    // (method 0). e = (70 + 5)/2 = 37.5, Nv = 0.9·2·0.45·155 = 125.55 kN.
    // V 160: Nmx = 160 × 37.5 × 35/2450 = 85.71, V/2 = 80, √(85.71² +
    // 80²) = 117.25, 0.934 (0.637 with V alone). V 150: 80.36 and 75,
    // 109.92, 0.876, as the beam-to-beam splice gives for the same group.
    const char* const kinds[] = {"Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2", "Link.BC.HH.WR.C",
                                 "Link.BC.HP.R.C",    "Link.BC.HX.R.XC1",  "Link.BC.HX.R.XC2",
                                 "Link.BC.HP.R.XC1",  "Link.BC.HP.R.XC2",  "Link.BB.HH.SR.C"};
    const double forces[][2] = {{160e3, 90e6}, {-160e3, -90e6}, {150e3, 80e6}, {-150e3, 80e6}};
    for (const char* key : kinds) {
        for (const auto& f : forces) {
            SCOPED_TRACE(std::string(key) + " V " + std::to_string(f[0] * 1e-3));
            std::unique_ptr<CLinkBeamSecICompositXuan> j(
                static_cast<CLinkBeamSecICompositXuan*>(CObjCreator::Inst().Create(CString(key))));
            ASSERT_NE(j, nullptr);
            j->SetDesignMethod(0);
            j->Force(LF_N) = 0.0;
            j->Force(LF_V) = f[0];
            j->Force(LF_M) = f[1];
            // The pipe arms start with a wider plate and more bolts: the same
            // group here.
            j->WebPlateRect().SetLx(70.0);
            j->WebBolts().Set(2, 1, 70.0, 70.0);
            j->Generate();
            ASSERT_EQ(j->WebPlateRect().GetLx().toD(), 70.0);
            ASSERT_EQ(j->WebBolts().Bolt().Getd(), 20);
            ASSERT_EQ(j->WeldEnd()->m_E0.toD(), 5.0);
            j->Check();
            const double V = std::fabs(f[0]) * 1e-3, T = V * 37.5;
            const double hand = std::hypot(T * 35.0 / 2450.0, V / 2.0) / 125.55;
            EXPECT_NEAR(hand, V > 155.0 ? 0.934 : 0.876, 1e-3);
            const CResultInfo* bolt = FindHybridRow(*j, static_cast<int>(j->WebBolts().GetID()), "拉剪应力比");
            ASSERT_NE(bolt, nullptr);
            EXPECT_NEAR(bolt->m_dValue, hand, 1e-3);
        }
    }

    // The book works the group's moment from its own operands. The default
    // 2 M20 (d0 22) at 70 in one column on a 70 plate would give its end
    // bolts 80 kN down against 6e6 × 35/2 450 = 85.7 kN across: the force
    // runs toward the column edge, which then needs 2d0 = 44 > 35 (GB
    // 50017-2003 table 8.3.4), so the plate is laid 2 × 45 = 90 wide; e =
    // (90 + 5)/2 = 47.5, M = 160 × 47.5e-3 = 7.6 kN·m, and across 7.6e6 ×
    // 35/2 450 = 108.6 kN still leads 80 kN down.
    std::unique_ptr<CLinkBeamSecICompositXuan> j(
        static_cast<CLinkBeamSecICompositXuan*>(CObjCreator::Inst().Create(CString("Link.BC.HH.SR.XC1"))));
    j->SetDesignMethod(0);
    j->Force(LF_V) = 160e3;
    j->Force(LF_M) = 90e6;
    j->Generate();
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    for (const char* line : {"e=(Lx+a)/2=(90+5)/2=47.5mm", "M=|Mw|+|Vw|×e=0+160×47.5×10^-3=7.6kN·m"})
        EXPECT_TRUE(sectest::Has(book, line)) << line << "\n" << book;
}

TEST_F(LinkTest, LapPlateNetSectionTakesTheShearsMoment)
{
    // The lap's one plate 240 × 8 (Q235) with 3 holes of 24 at 72 in one
    // column on the stiffener's width of 86 (the default joint's layout,
    // whose column edge 43 the check refuses against 2d0 = 48), e = max(15,
    // 10) + 86/2 = 58 from the flange tips: In = 8·240³/12
    // − 8·24·(3·24²/12 + 2·72²) = 7.198e6 mm⁴, Wn = 59 981 mm³; V 120:
    // V·e = 6.96 kN·m, σ = 6.96e6/59 981 = 116.04, 0.540 of 215; the gross
    // shear 1.5 × 120e3/(240·8) = 93.75, 0.750 of 125. Reversed the same,
    // nought without shear.
    for (double V : {120e3, -120e3, 0.0}) {
        SCOPED_TRACE(V);
        CLink_BB_HH_CR_P j;
        j.SetDesignMethod(0);
        j.Force(LF_N) = 0.0;
        j.Force(LF_V) = V;
        j.Generate();
        ASSERT_EQ(j.WebPlateRect().GetLy().toD(), 240.0);
        ASSERT_EQ(j.WebPlateRect().GetT().toD(), 8.0);
        ASSERT_EQ(j.WebBolts().GetRowNum(), 3);
        ASSERT_EQ(j.WebBolts().GetColNum(), 1);
        ASSERT_EQ(j.WebBolts().GetRowDist().toD(), 72.0);
        j.Check();
        const double In =
            8.0 * 240.0 * 240.0 * 240.0 / 12.0 - 8.0 * 24.0 * (3.0 * 24.0 * 24.0 / 12.0 + 2.0 * 72.0 * 72.0);
        EXPECT_NEAR(In, 7.198e6, 1e3);
        const double sigma = std::fabs(V) * 58.0 / (In / 120.0);
        const CResultInfo* s = RowUnder(j, "腹板连接板第一列螺栓处净截面验算", "正应力比");
        const CResultInfo* t = RowUnder(j, "腹板连接板第一列螺栓处净截面验算", "剪应力比");
        ASSERT_NE(s, nullptr);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(s->m_dValue, sigma / 215.0, 1e-3);
        EXPECT_NEAR(s->m_dValue, V == 0.0 ? 0.0 : 0.540, 1e-3);
        EXPECT_NEAR(t->m_dValue, 1.5 * std::fabs(V) / (240.0 * 8.0) / 125.0, 1e-3);
    }
    CLink_BB_HH_CR_P j;
    j.SetDesignMethod(0);
    j.Force(LF_V) = 120e3;
    j.Generate();
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    for (const char* line :
         {"弯矩：M=V·e=120×58/1000=6.96 kN·m", "W=2I/h=2×719.77/240×10=59.981 cm^3", "+6.96×10^3/59.981=116.037"})
        EXPECT_TRUE(sectest::Has(book, line)) << line << "\n" << book;
}
