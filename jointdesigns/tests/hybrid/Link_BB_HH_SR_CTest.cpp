// The hybrid beam splice: a fresh joint, the left beam following the right
// one's section, the splice plates and the bolt patterns each centred on its
// plate half, the flange welds per flange, the record.
#include <cmath>

#include "HybridTestSupport.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BB_HH_SR_C.h"

TEST_F(LinkTest, HybridSpliceNewJoint)
{
    CLink_BB_HH_SR_C j;
    EXPECT_EQ(j.GetDesc(), CString("梁梁混合刚接拼接"));
    EXPECT_EQ(j.GetArmLength().toD(), 0.0);
    EXPECT_EQ(j.Force(LF_V).toD(), 140129.0);
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    EXPECT_EQ(j.GetColumnName(), CString("左边梁"));
    ASSERT_EQ(j.Eles().GetSize(), 8);
    EXPECT_EQ(j.Eles()[7], &j.LeftBeam());
    j.Beam().SetSec(ISection(500, 220, 16, 12, 10), nullptr);
    j.Generate();
    EXPECT_EQ(j.LeftBeam().Get(SEC_H).toD(), 500.0);
    EXPECT_EQ(j.FlangeButtTop().GetH().toD(), 16.0);
    EXPECT_EQ(j.FlangeButtBottom().GetH().toD(), 12.0);
    j.Force(LF_N) = 30e3;
    ExpectKeyRoundTrip("Link.BB.HH.SR.C", j);
}

TEST_F(LinkTest, HybridSpliceBoltPatternsOnTheirPlateHalves)
{
    CLink_BB_HH_SR_C j;
    j.WebPlateRect().SetLx(100.0);
    j.WeldEnd45().m_E0 = 5.0;
    j.Generate();
    ASSERT_EQ(j.WebPlate().GetPtNum(), 4);
    EXPECT_EQ((j.WebPlate().Pt(1).x - j.WebPlate().Pt(0).x).toD(), 205.0);
    EXPECT_EQ(j.WebPlateRect().GetInsPt(0).x.toD(), 52.5);
    // Each pattern at its half's centre: the nearest column stands as far
    // from the beam end as the group's checked edge distance says.
    EXPECT_EQ(j.WebBolts().GetInsPt(0).x.toD(), -52.5);
    EXPECT_EQ(j.WebBolts().GetInsPt(1).x.toD(), 52.5);
    const CBoltGroupRect& b = j.WebBolts();
    const double nearest = 52.5 - 0.5 * (b.GetColNum() - 1) * b.GetColDist().toD();
    EXPECT_NEAR(nearest - 2.5, b.GetColEdge().toD(), 1e-9);
    EXPECT_EQ(j.WebPlate().GetInsPt(0).y, CReal(0.0) - j.WebPlate().GetInsPt(1).y);
}

TEST_F(LinkTest, HybridSpliceWebBoltsTakeTheShearAtItsLever)
{
    // Three friction M20 10.9 bolts at 70 in each 70 wide half, weld gap 5:
    // each group's centre stands e = (70 + 5)/2 = 37.5 from the splice
    // line. V 140.129 kN, the flanges take M (method 0): Nv = V/3 = 46.71,
    // Nmx = V·37.5·70/9800 = 37.53, N = 59.92 kN against two friction
    // planes 2·0.9·0.45·155 = 125.55 kN.
    CLink_BB_HH_SR_C j;
    j.SetDesignMethod(0);
    j.WebPlateRect().SetLx(70.0);
    j.WebBolts().Set(3, 1, 70.0, 70.0);
    j.WebBolts().Bolt() = BoltOf(4, 20, 5);
    j.WebBolts().Bolt().GetDBolt()->SetP(155000.0);
    j.WeldEnd45().m_E0 = 5.0;
    j.Generate();
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 140129.0;
    j.Check();
    const CResultInfo* bolt = FindHybridRow(j, static_cast<int>(j.WebBolts().GetID()), "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    const double V = 140.129, Nv = V / 3.0, Nm = V * 37.5 * 70.0 / 9800.0;
    EXPECT_NEAR(bolt->m_dValue, std::hypot(Nv, Nm) / (2.0 * 0.9 * 0.45 * 155.0), 1e-3);
    EXPECT_NEAR(bolt->m_dValue, 0.4773, 1e-3);

    // The design lays out bolts that its own check accepts.
    CLink_BB_HH_SR_C d;
    ASSERT_TRUE(d.AutoDesign()) << d.GetMessage().str();
    d.Generate();
    d.Check();
    const CResultInfo* designed = FindHybridRow(d, static_cast<int>(d.WebBolts().GetID()), "拉剪应力比");
    ASSERT_NE(designed, nullptr);
    EXPECT_TRUE(designed->m_bPassed) << designed->m_dValue;
}

TEST_F(LinkTest, HybridSpliceDefaultWebBoltsFailAboveTheShearTheirLeverAllows)
{
    // The default splice: two friction M20 10.9 bolts 70 apart (y ±35) in
    // each half, two planes, Nv = 2·0.9·0.45·155 = 125.55 kN. The end
    // bolts' force runs across (below), so each half plate is laid 2 × 45
    // = 90 wide for the column edge 2d0 = 44 (GB 50017-2003 table 8.3.4),
    // and each group's centre stands e = (90 + 5)/2 = 47.5 from the splice
    // line (7.2.2, eccentric group). At V 140.129 kN: V/2 = 70.06 down and
    // V·e·35/(2·35²) = 95.09 across, N = 118.11 kN, 0.941 (0.558 with V
    // alone). The bolts reach Nv at V = 125.55/0.84289 = 148.95 kN, where
    // the plates' average net shear 148.95e3/1392 = 107.0 ≤ 125 passes.
    // The two plates 160 × 6 bend as a beam at the first bolt column
    // (GB 50017-2003 4.1.2): τ = V·S/(I·t) = 1.5·V/(160·12), the gross
    // section's at the middle (the holes at ±35 take less of S than of I),
    // which reaches 125 at V = 160 kN: 1.5 × 140.129e3/1920 = 109.5 passes,
    // 1.5 × 171e3/1920 = 133.6 (1.069) fails.
    struct SCase {
        double V;
        bool bolts;
    };
    for (const SCase& c :
         {SCase{140129.0, true}, SCase{148500.0, true}, SCase{149500.0, false}, SCase{171000.0, false}}) {
        SCOPED_TRACE(c.V);
        CLink_BB_HH_SR_C j;
        j.Force(LF_N) = 0.0;
        j.Force(LF_V) = c.V;
        j.Generate();
        j.Check();
        const CResultInfo* bolt = FindHybridRow(j, static_cast<int>(j.WebBolts().GetID()), "拉剪应力比");
        ASSERT_NE(bolt, nullptr);
        ASSERT_EQ(j.WebPlateRect().GetLx().toD(), 90.0);
        const double V = c.V * 1e-3, N = std::hypot(V / 2.0, V * 47.5 * 35.0 / 2450.0);
        EXPECT_NEAR(bolt->m_dValue, N / 125.55, 1e-3);
        EXPECT_EQ(bolt->m_bPassed, c.bolts);
        ASSERT_EQ(j.WebPlateRect().GetLy().toD(), 160.0);
        ASSERT_EQ(j.WebPlateRect().GetT().toD(), 6.0);
        const CResultInfo* tau = RowUnder(j, "腹板连接板第一列螺栓处净截面验算", "剪应力比");
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(tau->m_dValue, 1.5 * c.V / 1920.0 / 125.0, 1e-3);
        // Beside these two rows, the rest pass.
        for (const CResultInfo& r : j.Results()) {
            if (!r.m_bPassed && &r != tau) {
                EXPECT_EQ(r.m_strItem.str(), "拉剪应力比");
            }
        }
        EXPECT_EQ(j.IsAllPassed(), c.bolts && c.V < 160e3);
    }
    CLink_BB_HH_SR_C j;
    j.Generate();
    j.Check();
    const CResultInfo* bolt = FindHybridRow(j, static_cast<int>(j.WebBolts().GetID()), "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->m_dValue, 0.941, 1e-3);
}
