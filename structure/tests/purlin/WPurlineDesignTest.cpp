// The wall girt end to end: its loads, the one combination, shear, the
// stability cases of the cladding and the two deflections.
#include <cmath>

#include <gtest/gtest.h>

#include "PurlinTestSupport.h"
#include "SecI.h"
#include "WPurlineDesign.h"
#include "codes/RefusalSupport.h"

using namespace purlintest;

namespace {

CWPurlineDesign TableGirt()
{
    CWPurlineDesign d;
    d.m_pSec = TableC("C200x70x20x3");
    d.m_bAutoSelfWeight = false; // the self weight given, 0.075 kN/m
    return d;
}

} // namespace

// Defaults: simple 6 m, 1.5 m spacing, one sag rod, wall 0.1 kN/m²,
// self-weight 0.075 kN/m, suction −0.63525 kN/m².
TEST(WallGirt, DefaultsByHand)
{
    CWPurlineDesign d = TableGirt();
    const std::string book = RunBook(d);
    const double qd = 0.0001 * 1500 + 0.075, qw = -0.00063525 * 1500;
    const double E = 206000, Ix = 631.46e4, Iy = 64.9e4;
    // The wind either way, suction as entered, then pressure; each led by
    // the wind (GB 50009-2001 3.2.3-1) and by the wall's weight (3.2.3-2).
    EXPECT_EQ(RowKeys(d), (std::vector<std::string>{
                              "正应力σ|1.2D+1.4W(风吸)", "剪应力τ|1.2D+1.4W(风吸)", "正应力σ|1.35D+0.84W(风吸)",
                              "剪应力τ|1.35D+0.84W(风吸)", "正应力σ|1.2D+1.4W(风压)", "正应力σ|1.35D+0.84W(风压)",
                              "局稳|－", "局稳|－", "挠度x|D+W", "挠度y|D+W", "强轴长细比|－", "弱轴长细比|－"}));
    // Shear along the web: 1.4 × 0.5 × q_w × L over the web.
    EXPECT_NEAR(OneRow(d, "剪应力τ", "1.2D+1.4W(风吸)").m_dValue,
                std::fabs(3 * 1.4 * 0.5 * qw * 6000 / 2 / (200 - 2 * 3) / 3), 1e-9);
    EXPECT_NEAR(OneRow(d, "剪应力τ", "1.35D+0.84W(风吸)").m_dValue,
                std::fabs(3 * 0.84 * 0.5 * qw * 6000 / 2 / (200 - 2 * 3) / 3), 1e-9);
    EXPECT_NEAR(OneRow(d, "挠度x").m_dValue, 5.0 / 384 * std::fabs(qw) * std::pow(6000.0, 4) / E / Ix, 1e-9);
    // In the wall plane the girt is continuous over the sag rod: two spans.
    EXPECT_NEAR(OneRow(d, "挠度y").m_dValue, 1.0 / 185 * qd * std::pow(3000.0, 4) / E / Iy, 1e-9);
    EXPECT_DOUBLE_EQ(Rows(d, "挠度x")[0].m_dLimit, 60.0);
    EXPECT_DOUBLE_EQ(Rows(d, "挠度y")[0].m_dLimit, 30.0);
    EXPECT_TRUE(Has(book, "qw=-0.6352×1.5=-0.9529kN/m")) << book;
    EXPECT_TRUE(Has(book, "Mdy=-0.125×0.225×(6/(1+1))^2=-0.2531kN·m")) << book;
    EXPECT_TRUE(Has(book, "两面挂板，上下翼缘挂板约束保证，可不验算整稳！")) << book;
    for (const CResultInfo& r : d.m_results)
        EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str();
}

// The in-plane deflection over n_r + 1 spans takes the coefficient of that
// span count.
TEST(WallGirt, InPlaneDeflectionBySagRods)
{
    // A continuous girt is continuous in the wall plane over every sag rod
    // of every span, as its moment takes it: three spans with one sag rod
    // are six bays, 1/152.2 (exactly 1/152.9) where two bays gave 1/185.
    struct Case {
        int spans; // 0: simply supported
        int rods;
        double coef;
        const char* text;
    } cases[] = {{0, 0, 5.0 / 384, "vy=(5/384)×"},     {0, 1, 1.0 / 185, "vy=(1/185)×"},
                 {0, 2, 1.0 / 145.3, "vy=(1/145.3)×"}, {0, 3, 1.0 / 154.8, "vy=(1/154.8)×"},
                 {0, 5, 1.0 / 152.2, "vy=(1/152.2)×"}, {3, 1, 1.0 / 152.2, "vy=(1/152.2)×"},
                 {2, 0, 1.0 / 185, "vy=(1/185)×"}};
    for (const Case& c : cases) {
        CWPurlineDesign d = TableGirt();
        d.m_bSimple = c.spans == 0;
        d.m_nSpans = c.spans;
        d.m_nSagRods = c.rods;
        const std::string book = RunBook(d);
        const double ly = 6000.0 / (c.rods + 1);
        EXPECT_NEAR(OneRow(d, "挠度y").m_dValue, c.coef * 0.225 * std::pow(ly, 4) / 206000 / 64.9e4, 1e-9)
            << c.spans << " " << c.rods;
        EXPECT_TRUE(Has(book, c.text)) << c.spans << " " << c.rods;
    }
}

TEST(WallGirt, CladdingDecidesTheStabilityCheck)
{
    // The wind turns: a girt clad on one side entered with pressure still
    // has its free flange checked under the same wind as suction.
    struct Case {
        int cladding;
        double wk;
        std::vector<const char*> rows; // the stability rows' load cases
        int headings;
    } cases[] = {{0, -0.00063525, {}, 1},
                 // Both forms with suction: the wind-led and the permanent-led.
                 {1, -0.00063525, {"1.2D+1.4W(风吸)", "1.35D+0.84W(风吸)"}, 1},
                 {1, 0.0005, {"1.2D+1.4W(风吸)", "1.35D+0.84W(风吸)"}, 1},
                 {2, -0.00063525, {"1.2D+1.4W(风吸)", "1.35D+0.84W(风吸)", "1.2D+1.4W(风压)", "1.35D+0.84W(风压)"}, 1},
                 {3, -0.00063525, {}, 0}};
    for (const Case& c : cases) {
        CWPurlineDesign d = TableGirt();
        d.m_nCladding = c.cladding;
        d.m_Wk = c.wk;
        const std::string book = RunBook(d);
        const std::vector<CResultInfo> rows = Rows(d, "整稳");
        ASSERT_EQ(rows.size(), c.rows.size()) << c.cladding;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].m_strLoadCase, CString(c.rows[i]));
            EXPECT_EQ(rows[i].m_bPassed, CResultInfo::Holds(rows[i].m_dValue, rows[i].m_dLimit, "≤"));
        }
        size_t n = 0;
        for (size_t at = book.find(" 整体稳定验算"); at != std::string::npos; at = book.find(" 整体稳定验算", at + 1))
            ++n;
        EXPECT_EQ(n, static_cast<size_t>(c.headings)) << c.cladding;
    }
}

// A girt opening downwards turns its weak axis round for the checks; the
// book still shows 1.2 × M_dy.
TEST(WallGirt, OpeningDownwards)
{
    CWPurlineDesign up = TableGirt();
    CWPurlineDesign down = TableGirt();
    down.m_bOpenDown = 1;
    const std::string a = RunBook(up), b = RunBook(down);
    const char* line = "My=1.2×(-0.2531)=-0.3037kN·m";
    EXPECT_TRUE(Has(a, line)) << a;
    EXPECT_TRUE(Has(b, line)) << b;
    EXPECT_TRUE(Has(a, "+(-0.3037)/")) << a;
    EXPECT_TRUE(Has(b, "+(0.3037)/")) << b;
}

// With the bimoment switched on, the torque of the eccentric wall load and
// of the wind off the shear centre enters the strength check.
TEST(WallGirt, TorqueOfOneSidedCladding)
{
    CWPurlineDesign d = TableGirt();
    d.m_nCladding = 1;
    d.m_nSagRods = 0;
    d.m_bConsiderB = true;
    d.m_WallLoadEcc = 50;
    const std::string book = RunBook(d);
    EXPECT_TRUE(Has(book, "墙体荷载作用点距墙架外边缘50mm")) << book;
    EXPECT_TRUE(Has(book, "T=1.2×(0.1)×1.5×(50+200/2)/1000-1.4×(-0.9529)×48.2/1000=")) << book;
    EXPECT_TRUE(Has(book, "计算双弯矩B：")) << book;
    // An I section has no torque.
    CWPurlineDesign i;
    i.m_pSec = new CSecI;
    i.m_bConsiderB = true;
    i.m_nCladding = 1;
    const std::string ib = RunBook(i);
    EXPECT_FALSE(Has(ib, "T=")) << ib;
}

// A continuous girt without spans carries nothing: no wind deflection and
// no formula for it; the in-plane deflection still spans the sag rods.
TEST(WallGirt, ContinuousWithoutSpans)
{
    CWPurlineDesign d = TableGirt();
    d.m_bSimple = false;
    d.m_nSpans = 0;
    // No continuous girt has fewer than two spans: nothing is checked (a
    // deflection of 0 would pass).
    codetest::ExpectRefused(d, "连续檩条的跨数必须不小于2！");
}

// GB 50009-2001 3.2.3-2: without wind the wall's weight alone governs at
// 1.35 (1.2D was the only case). An I 300 × 200 × 6 × 10 to GB 50017 (γy
// 1.2 for the I about y, flange outstand 9.7t ≤ 13t), wall 0.1 kN/m² at
// 1.5 m and 0.075 kN/m of its own: qd = 0.225 kN/m, one sag rod, Mdy =
// 0.125 × 0.225 × 3² = 0.2531 kN·m; σ = 1.35 × 253 125/(1.2 × 0.98 × Wy)
// = 2.185 N/mm² on the section's Wy of 133 002 mm³ (1.2D: 1.942).
TEST(WallGirt, WithoutWindTheWeightLeadsAt135)
{
    CWPurlineDesign d;
    d.m_pSec = PlateI300();
    d.m_nCode = 1;
    d.m_bAutoSelfWeight = false;
    d.m_Wk = 0.0;
    const std::string book = RunBook(d);
    const CResultInfo r = OneRow(d, "正应力σ", "1.35D");
    const double Wy = d.m_pSec->Get(SEC_WY).toD();
    EXPECT_NEAR(Wy, 133002, 1);
    EXPECT_NEAR(r.m_dValue, 1.35 * 253125 / (1.2 * 0.98 * Wy), 0.002) << book;
    EXPECT_TRUE(Rows(d, "正应力σ", "1.2D+1.4W").empty()) << book;
}

// A girt opening downwards is the mirror image of one opening upwards
// through the wall's horizontal plane, wind and all, but not its weight:
// reversing every load, it is the girt opening upwards under the reversed
// wind. Its weak-axis moment and its torque turn round with its sectorial
// coordinate, and each normal stress row reads the other wind's row of the
// girt opening upwards.
TEST(WallGirt, OpeningDownwardsMirrorsTheBimoment)
{
    for (int cladding : {1, 2}) {
        CWPurlineDesign up = TableGirt(), down = TableGirt();
        down.m_bOpenDown = 1;
        for (CWPurlineDesign* d : {&up, &down}) {
            d->m_nCladding = cladding;
            d->m_nSagRods = 0;
            d->m_bConsiderB = true;
            d->m_Wk = 0.0005;
            d->Design();
        }
        const std::vector<CResultInfo> rows = Rows(down, "正应力σ");
        ASSERT_EQ(rows.size(), 4u);
        for (const CResultInfo& r : rows) {
            std::string other = r.m_strLoadCase.str();
            const bool pressure = other.find("(风压)") != std::string::npos;
            other.replace(other.find(pressure ? "(风压)" : "(风吸)"), std::string("(风压)").size(),
                          pressure ? "(风吸)" : "(风压)");
            EXPECT_NEAR(r.m_dValue, OneRow(up, "正应力σ", other.c_str()).m_dValue, 1e-9)
                << cladding << " " << r.m_strLoadCase.c_str();
        }
    }
}
