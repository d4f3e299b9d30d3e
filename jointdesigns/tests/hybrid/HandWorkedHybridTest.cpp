// Every hybrid joint kind (flanges butt welded, web bolted) at its
// defaults, its governing rows held against figures worked by hand from
// GB 50017-2003, not from the program.
// The defaults: beam H-390×198×6×8 of Q235, M 100 kN·m, the design that
// gives the moment (and the flanges' share of N) to the flange welds and the
// shear to the web bolts; friction M20 10.9 bolts (P 155 kN, μ 0.45).
// - Flange butt welds (7.1.2, grade 1/2, run-off plates, lw = b = 198):
//   M/Ww at the welds' outer faces, Ix = 2·(198·8³/12 + 198·8·191²) =
//   115 588 704 mm⁴, σM = 100e6·(191 + 4)/Ix = 168.70, plus N/A of the
//   section where N acts (the flanges take Af/(Af + Aw)·N over Af), against
//   f_t^w = 215.
// - Panel zone (7.4.2): M/(hb·hc·tw) ≤ (4/3)·fv, web depths 374, on a box
//   1.8·hb·hc·tw; tw ≥ (hb + hc)/90.
// - Stiffening ring of the pipe column: the flange force T = M/(h − tf) +
//   Nf/2 at the column face in tension over the ring's least section
//   198 × 8 (5.1.1, f = 215).
// - Web bolts of the beam splice: two rows at 70 in one column, two
//   friction planes (N_v^b = 125.55 kN), so it takes V and V·e (7.2.2-1 and
//   the group's polar moment). The end bolts' share of V·e runs across,
//   ahead of V/2 down, so the column edge is 2d0 = 44 (table 8.3.4), laid
//   45: the half plate is 90 wide and e = (90 + a)/2 = 47.5 from the
//   splice line.
// Left out on purpose, each reported with its working: the web bolt rows
// and plate welds of the kinds whose web group or shear plate carries no
// V·e, and the arm kinds under shear (their splice welds take the moment
// of the column face, not M + V·L at the splice).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"

namespace {

struct SHandHybridRow {
    const char* heading;
    const char* item;
    bool onLimit;
    double expected;
    double tol;
    bool passed;
};

struct SHandHybridCase {
    const char* key;
    double V, N; // the kind's default shear and axial force, kN
    std::vector<SHandHybridRow> rows;
    // The splice lies on an arm L from the column face: the case is worked
    // with V = 0, where the splice and the face see the same moment.
    bool onArm = false;
};

const double kHybM = 100e6;
const double kFlangeM = kHybM * 195.0 / (2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0));
const double kAf = 2.0 * 198.0 * 8.0, kAw = 374.0 * 6.0;

// Tension side of the flange welds under M and N (N in N).
double FlangeWeldRatio(double N)
{
    return (kFlangeM + N / (kAf + kAw)) / 215.0;
}

// The ring's tension ratio: T = M/(h − tf) + Nf/2 over 198 × 8.
double RingRatio(double N)
{
    const double T = kHybM / (390.0 - 8.0) + 0.5 * kAf / (kAf + kAw) * N;
    return T / (198.0 * 8.0) / 215.0;
}

// The splice's web bolt at the group's edge: V/2 down and V·e·35/(2·35²)
// across, over 125.55 kN.
double SpliceWebBoltRatio(double V)
{
    const double across = V * 47.5 * 35.0 / (2.0 * 35.0 * 35.0);
    return std::hypot(V / 2.0, across) / (0.9 * 2.0 * 0.45 * 155e3);
}

std::vector<SHandHybridCase> HandHybridCases()
{
    const SHandHybridRow flange = {"对接焊缝验算", "抗拉应力比", false, FlangeWeldRatio(0.0), 1e-3, true};
    const SHandHybridRow panelH = {"节点域验算", "节点域抗剪强度", false, kHybM / (374.0 * 374.0 * 6.0), 1e-2, true};
    const SHandHybridRow panelBox = {"节点域验算", "节点域抗剪强度", false, kHybM / (1.8 * 374.0 * 374.0 * 6.0), 1e-2,
                                     true};
    const SHandHybridRow tw = {"节点域验算", "节点域腹板厚度(mm)", true, (374.0 + 374.0) / 90.0, 1e-3, false};
    // The pipe columns' flange welds with N 20 kN: 168.70 + 20e3/5 412 =
    // 172.40: 0.8018; ring T = 261.78 + 11.71/2 = 267.63 kN: 168.96, 0.7859.
    const SHandHybridRow flangeN = {"对接焊缝验算", "抗拉应力比", false, FlangeWeldRatio(20e3), 1e-3, true};
    const SHandHybridRow ringN = {"加劲板验算", "抗拉应力比", false, RingRatio(20e3), 1e-3, true};
    return {
        // On the H column: 0.7847; panel 119.15 ≤ 166.67; tw 6 < 8.31.
        {"Link.BC.HH.SR.C", 140.219, 0.0, {flange, panelH, tw}},
        // On the box column: panel 66.20.
        {"Link.BC.HX.R.C", 140.219, 0.0, {flange, panelBox, tw}},
        // Cantilever arms: the flange welds of the splice on the arm.
        {"Link.BC.HH.SR.XC1", 140.219, 0.0, {flange, panelH}, true},
        {"Link.BC.HH.SR.XC2", 140.219, 0.0, {flange, panelH}, true},
        {"Link.BC.HX.R.XC1", 140.219, 0.0, {flange, panelBox}, true},
        {"Link.BC.HX.R.XC2", 140.219, 0.0, {flange, panelBox}, true},
        {"Link.BC.HH.WR.C", 140.219, 0.0, {flange}, true},
        // Beam splice: V 140.129, V·e = 6.656 kN·m, 70.06 kN down and
        // 95.09 across: 118.11/125.55 = 0.9408.
        {"Link.BB.HH.SR.C",
         140.129,
         0.0,
         {flange, {"腹板螺栓群验算", "拉剪应力比", false, SpliceWebBoltRatio(140.129e3), 1e-3, true}}},
        // Lap joints on a main beam.
        {"Link.BB.HH.CR.P", 140.219, 0.0, {flange}},
        {"Link.BB.HH.CR.R", 140.219, 0.0, {flange}},
        {"Link.BB.HH.CR.W", 140.219, 0.0, {flange}},
        // Pipe column with the ring: T = 100e6/382 = 261.78 kN: 165.27,
        // 0.7687; its flange welds 168.70, 0.7847.
        {"Link.BC.HP.R.C",
         40.239,
         0.0,
         {flange, {"加劲板验算", "抗拉应力比", false, RingRatio(0.0), 1e-3, true}},
         true},
        {"Link.BC.HP.R.XC1", 140.219, 20.0, {flangeN, ringN}, true},
        {"Link.BC.HP.R.XC2", 140.219, 20.0, {flangeN, ringN}, true},
    };
}

} // namespace

// M and V reversed together: the other flange is in tension, the same
// figures.
TEST_F(LinkTest, HybridKindsAgreeWithHandWorkedFigures)
{
    for (double sign : {1.0, -1.0})
        for (const SHandHybridCase& c : HandHybridCases()) {
            SCOPED_TRACE(c.key);
            SCOPED_TRACE(sign);
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
            ASSERT_NE(j, nullptr);
            EXPECT_NEAR(j->Force(LF_M).toD(), kHybM, 1.0);
            EXPECT_NEAR(j->Force(LF_V).toD(), c.V * 1e3, 1.0);
            EXPECT_NEAR(j->Force(LF_N).toD(), c.N * 1e3, 1.0);
            EXPECT_EQ(j->GetDesignMethod(), 0);
            j->Force(LF_M) = sign * kHybM;
            j->Force(LF_V) = c.onArm ? 0.0 : sign * c.V * 1e3;
            j->Generate();
            j->Check();
            for (const SHandHybridRow& r : c.rows) {
                SCOPED_TRACE(std::string(r.heading) + " / " + r.item);
                const CResultInfo* row = RowUnder(*j, r.heading, r.item);
                ASSERT_NE(row, nullptr);
                EXPECT_NEAR(r.onLimit ? row->m_dLimit : row->m_dValue, r.expected, r.tol);
                EXPECT_EQ(row->m_bPassed, r.passed);
            }
        }
}

// N 60 kN in tension.
// - On the column face (SR.C) the flange butt welds and the shear plate's
//   two 6 mm fillet welds (lw 230 − 12 = 218) form one weld group: σN =
//   60 000/(3 168 + 2·4.2·218) = 12.00, flange 168.70 + 12.00 = 180.70:
//   0.8405 (7.1.2/7.1.3).
// - The beam splice (SR.C between beams) shares N by the section: the
//   flanges Af/(Af + Aw)·N = 35.12 kN, σ = 11.09, flange 179.79: 0.8362;
//   the web bolts Nw = 24.88 kN, 12.44 each along the beam with the 95.09 of
//   V·e (e = 47.5): √(107.53² + 70.06²) = 128.34/125.55 = 1.0222.
TEST_F(LinkTest, HybridKindsAgreeWithHandWorkedFiguresUnderTension)
{
    const double N = 60e3;
    {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.BC.HH.SR.C")));
        ASSERT_NE(j, nullptr);
        j->Force(LF_N) = N;
        j->Generate();
        j->Check();
        const CResultInfo* flange = RowUnder(*j, "对接焊缝验算", "抗拉应力比");
        ASSERT_NE(flange, nullptr);
        EXPECT_NEAR(flange->m_dValue, (kFlangeM + N / (kAf + 2.0 * 0.7 * 6.0 * 218.0)) / 215.0, 1e-3);
    }
    {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.BB.HH.SR.C")));
        ASSERT_NE(j, nullptr);
        j->Force(LF_N) = N;
        j->Generate();
        j->Check();
        const CResultInfo* flange = RowUnder(*j, "对接焊缝验算", "抗拉应力比");
        ASSERT_NE(flange, nullptr);
        EXPECT_NEAR(flange->m_dValue, FlangeWeldRatio(N), 1e-3);
        const double V = 140.129e3, Nw = kAw / (kAf + kAw) * N;
        const double across = V * 47.5 * 35.0 / (2.0 * 35.0 * 35.0) + Nw / 2.0;
        const CResultInfo* bolts = RowUnder(*j, "腹板螺栓群验算", "拉剪应力比");
        ASSERT_NE(bolts, nullptr);
        EXPECT_NEAR(bolts->m_dValue, std::hypot(V / 2.0, across) / (0.9 * 2.0 * 0.45 * 155e3), 1e-3);
    }
}
