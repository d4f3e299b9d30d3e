// The two web splice plates at the bolt column nearest the splice carry
// the shear V and its moment V·e1 about that line (the flanges take M, the
// kinds' default method) on their net section (GB 50017-2003 4.1.1, 4.1.2,
// 4.1.4): σ = M/Wn against f, τ = 1.5V/(h·t) at the middle against fv,
// (σ² + 3τ²)^0.5 at the worst point against 1.1f.
// The splice of FlangeSpliceFixture.h: web plates 2 × 260 × t with 3 rows
// at 80 (holes 22 at y = -80, 0, 80) in 2 columns at 70 on a layout 160
// long; e1 = (160 + a)/2 - 70/2.
//   a 10, t 8 (16 in all), V 300 kN: e1 = 50, M = 15 kN·m;
//     In = 16·260³/12 - 16·22·(3·22²/12 + 2·80²) = 23 434 667 - 4 548 192
//        = 18 886 475 mm⁴, Wn = In/130 = 145 281 mm³;
//     σ = 15e6/145 281 = 103.25 (0.480); τ = 1.5·300e3/(260·16) = 108.17
//     (0.865); reduced at the middle √3·108.17 = 187.36 (0.792 of 236.5).
//   a 100, t 6 (12 in all), V 250 kN: e1 = 95, M = 23.75 kN·m;
//     In = 14 164 856, Wn = 108 960; σ = 218.0 > 215 (1.014, fails);
//     τ = 1.5·250e3/(260·12) = 120.19 (0.962); the
//     reduced stress greatest at the edge, 218.0/236.5 (0.922), while
//     the average shear on the net area 250e3/((260 - 66)·12) = 107.4 and
//     the web bolts' corner bolt 109.7 kN < 125.55 pass.
#include <string>

#include "FlangeSpliceFixture.h"

TEST_F(LinkTest, SpliceWebPlatesCarryTheShearsLeverAtTheFirstBoltColumn)
{
    const struct {
        double gap, t, V;
        const char *sigma, *tau, *reduced;
        bool passed;
    } cases[] = {{10.0, 8.0, 300e3, "0.480", "0.865", "0.792", true},
                 {100.0, 6.0, 250e3, "1.014", "0.962", "0.922", false}};
    const char* const heading = "腹板连接板第一列螺栓处净截面验算";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sigma);
        CPtr<CSecBase> beam = ISection(450, 200, 12, 12, 8);
        CLink_BB_HH_SR_B j;
        LayFlangeSplice(j, beam, beam, 22.0, c.V, 0.0);
        j.SetGap(c.gap);
        j.WebLayout().SetSBan(c.t, SteelOf(14));
        j.Generate();
        j.Check();
        for (const auto& [item, value] : {std::pair<const char*, const char*>{"正应力比", c.sigma},
                                          {"剪应力比", c.tau},
                                          {"折算应力比", c.reduced}}) {
            const CResultInfo* row = RowUnder(j, heading, item);
            ASSERT_NE(row, nullptr) << item;
            EXPECT_EQ(row->m_strValue, CString(value)) << item;
        }
        EXPECT_EQ(RowUnder(j, heading, "正应力比")->m_bPassed, c.passed);
        // The plates' average shear and the web bolts pass either way.
        const CResultInfo* average = RowUnder(j, "腹板连接板验算", "净截面剪应力比");
        ASSERT_NE(average, nullptr);
        EXPECT_TRUE(average->m_bPassed);
        const CResultInfo* bolts = RowUnder(j, "腹板螺栓群验算", "拉剪应力比");
        ASSERT_NE(bolts, nullptr);
        EXPECT_TRUE(bolts->m_bPassed);
        if (!c.passed) {
            EXPECT_FALSE(j.IsAllPassed());
        }
    }
    // The book works the moment at that line.
    CPtr<CSecBase> beam = ISection(450, 200, 12, 12, 8);
    CLink_BB_HH_SR_B j;
    LayFlangeSplice(j, beam, beam, 22.0, 300e3, 0.0);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "弯矩：M=V·e=300×50/1000=15 kN·m")) << book;
}

TEST_F(LinkTest, StubKindsCheckTheirWebSplicePlates)
{
    // The stub kinds share the splice: their default web plates (one
    // column, e1 = e = (70 + 5)/2 = 37.5) get the same rows, σ = V·e1/Wn.
    for (const char* key : {"Link.BC.HH.SR.X", "Link.BC.HH.WR.X", "Link.BC.HX.R.X", "Link.BC.HP.R.X"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        auto* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
        ASSERT_NE(j, nullptr);
        ASSERT_EQ(j->WebBolts().GetColNum(), 1);
        j->Force(LF_V) = 100e3;
        j->Generate();
        j->Check();
        const CResultInfo* row = RowUnder(*j, "腹板连接板第一列螺栓处净截面验算", "正应力比");
        ASSERT_NE(row, nullptr);
        const double h = j->WebLayout().GetLy().toD(), t = 2.0 * j->WebLayout().GetT().toD();
        const double d0 = j->WebBolts().Bolt().Getdo().toD(), p = j->WebBolts().GetRowDist().toD();
        const int n = j->WebBolts().GetRowNum();
        double In = t * h * h * h / 12.0;
        for (int i = 0; i < n; ++i) {
            const double y = (i - 0.5 * (n - 1)) * p;
            In -= t * d0 * (d0 * d0 / 12.0 + y * y);
        }
        const double e1 = (j->WebLayout().GetLx().toD() + j->GetGap().toD()) / 2.0;
        const double sigma = 100e3 * e1 / (In / (h / 2.0));
        EXPECT_NEAR(row->m_dValue, sigma / j->WebLayout().GetF().toD(), 1e-3);
    }
}
