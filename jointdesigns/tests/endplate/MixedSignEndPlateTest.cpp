// Every end-plate kind under a sagging moment with gravity shear and axial
// tension at once (M −100 kN·m, V 140.219 kN, N +60 kN; the two-beam
// column top with its left beam hogging, M +100, N −60), worked by hand from
// GB 50017-2003 and CECS 102:2002 by someone who has not read the kinds'
// code. Friction M20 10.9 (P 155: N_v^b 62.775, N_t^b 124 kN), M22 (P 190:
// 76.95, 152) where the kind has it; N_v/N_v^b + N_t/N_t^b ≤ 1 (7.2.2-2).
// - Under a sagging moment the bottom flange pulls: the rows are counted
//   from the bottom edge. The pretensioned group turns about its centroid c:
//   the edge bolt takes N_t = N/n + M'·y1/Σy², where N acts on the beam's
//   axis and so adds M' = M − N·(a − c), a the axis's distance from the
//   tension edge (0 where the plate is symmetric). V is shared, V/n.
//   SR.V, HX.R.V (rows 45 … 515 of a 560 plate, y1 235, Σy² 338 348):
//   69.455 + 5 = 74.455, 0.18606 + 0.60045 = 0.78658; BB.SR.V (y1 236,
//   Σy² 342 096): 0.78280; SR.SV, M22 (y1 288.5, Σy² 567 291): 50.856 + 5,
//   0.15181 + 0.36747 = 0.51932.
//   SR.DV, rows 45, 129, 199, 469, 539 from the top (c 276.2, Σy² 374 634),
//   the beam's axis 335 from the top (58.8 below c): left, hogging with N
//   −60: M' = 100 + 60 × 0.0588 = 103.53 kN·m, N_t = −6 + 63.89 = 57.89,
//   0.22336 + 0.46685 = 0.69021; right, sagging with N +60, its bottom row
//   262.8 below c, the axis 58.8 towards it: M' = 103.53, N_t = 6 + 72.62 =
//   78.62, 0.85741.
// - Plates on which the beam stands (SR.SH, SR.DH): V is normal to the plate
//   and pulls the bolts at the plate's mid-depth, N shears them.
//   SR.SH: 85 + 494.08 + 5 long, rows 49, 119, 455.08, 539.08 from the
//   (now pulled) short end, c 290.54, mid-depth 252.04: M' = 100 + 140.219 ×
//   0.0385 = 105.40 kN·m, N_t = 17.527 + 72.073 = 89.600, N_v = 7.5: 0.11947
//   + 0.72258 = 0.84205. SR.DH (symmetric, Σy² 566 140): 11.685 + 50.732 =
//   62.417, N_v 5: 0.58301.
// - Pinned column-top caps (SJ.DH, WJ.DH): V pulls the four bolts, N shears
//   them: 35.055/124 + 15/62.775 = 0.52165.
// - The pinned plate on the column flange (SJ.V) checks the moment it is
//   given; a small one, M −5 kN·m, on its two rows 80 apart: N_t = 5e6 × 40/
//   6 400 + 15 = 46.25, V/4 = 35.055: 0.55842 + 0.37298 = 0.93140.
// - Plate thickness (CECS 102:2002 7.2.9), set by the bolt's N_t^b: the
//   extended and ribbed ends √(6·ef·ew·Nt/((ew·b + 2·ef·(ef + ew))·f)) with
//   ef 40, ew 46.5: 20.459 (f 205), M22 22.119 (f 215); flush ends
//   √(12·ef·ew·Nt/((ew·b + 4·ef·(ef + ew))·f)), ef 36: 24.005 (f 205), 23.440
//   (f 215).
// - Panel zone under |M| (GB 50017-2003 7.4.2-1): 119.15 (H), 66.20 (box);
//   SJ.V 5e6/(374·374·6) = 5.958; the two-beam column top, whose left beam
//   hogs and right beam sags, both turning the panel the same way under
//   sway: 200e6/(484·484·6) = 142.29; the knee (CECS 102:2002 7.2.10)
//   100e6/(492·492·6) = 68.85 ≤ 125.
// - SR.SH's beam-to-plate welds, two fillets he 4.9 × 477.08 (7.1.3): V
//   normal to them and M bending them, σ = 140 219/4 675.4 + 100e6/371 755 =
//   29.991 + 268.99 = 298.99; N along them, τ = 12.833; √((298.99/1.22)² +
//   12.833²) = 245.41, 1.53378 (fails).
// - The beam web's two fillets to the plate (7.1.3, hf 7, he 4.9, lw 374 −
//   14 = 360, 3 528 mm²) pass the web's share of N, 2 244/5 412 × 60 =
//   24.878 kN (σ 7.0516), with V (τ 39.745): √((7.0516/1.22)² + 39.745²) =
//   40.164, 0.25102.
#include <cmath>

#include "EndPlateBoltRows.h"
#include "Link_BC_HH_SR_DV.h"
#include "MixedSignSupport.h"

namespace {

// N_v/N_v^b + N_t/N_t^b of the edge bolt of two a row at `rows` (from the
// tension edge) under M, V and N (tension positive) acting on the beam's
// axis `axis` from the tension edge.
double EdgeBolt(const std::vector<double>& rows, double M, double V, double N, double axis, double P)
{
    const SBoltRowsCentroid g = RowsCentroid(rows);
    const double n = 2.0 * static_cast<double>(rows.size());
    const double Nt = N / n + (M - N * (axis - g.c)) * (g.c - rows.front()) / g.sy2;
    return V / n / (0.9 * 0.45 * P) + Nt / (0.8 * P);
}

std::vector<double> FromOtherEnd(const std::vector<double>& rows, double length)
{
    std::vector<double> at;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        at.push_back(length - *r);
    return at;
}

const double kV = 140.219e3, kP20 = 155e3, kP22 = 190e3;

double ExtendedT(double ef, double ew, double Nt, double f)
{
    return std::sqrt(6.0 * ef * ew * Nt / ((ew * 198.0 + 2.0 * ef * (ef + ew)) * f));
}

double FlushT(double ef, double ew, double Nt, double f)
{
    return std::sqrt(12.0 * ef * ew * Nt / ((ew * 198.0 + 4.0 * ef * (ef + ew)) * f));
}

} // namespace

TEST_F(LinkTest, EndPlateKindsUnderMixedSignForcesAgreeWithHandWorkedFigures)
{
    const char* const plate = "端板承载力验算";
    const std::vector<double> srv = {45, 129, 199, 361, 431, 515};
    const double srvBolts = EdgeBolt(FromOtherEnd(srv, 560.0), 100e6, kV, 60e3, 280.0, kP20);
    const SMixedRow t22 = {plate, "端板厚度(mm)", ExtendedT(40.0, 46.5, 0.8 * kP20, 205.0), 1e-3, true};
    const SMixedRow flush = {plate, "端板厚度(mm)", FlushT(36.0, 46.5, 0.8 * kP20, 205.0), 2e-3, true};
    const double capBolts = kV / 4.0 / (0.8 * kP20) + 60e3 / 4.0 / (0.9 * 0.45 * kP20);
    // The column-top vertical plates: rows from the top, the beam's axis
    // 335 from the top.
    const std::vector<double> dv = Positions({45, 84, 70, 270, 70});
    const double shLength = 85.0 + 494.08 + 5.0;
    const std::vector<double> sh = FromOtherEnd({45, 129, 465.08, 535.08}, shLength);
    const double shWeldA = 2.0 * 4.9 * 477.08, shWeldW = 2.0 * 4.9 * 477.08 * 477.08 / 6.0;
    const double shSigma = kV / shWeldA + 100e6 / shWeldW, shTau = 60e3 / shWeldA;
    const double webWeldA = 2.0 * 4.9 * 360.0;
    const SMixedRow webWeld = {"角焊缝验算", "应力比",
                               std::hypot(2244.0 / 5412.0 * 60e3 / webWeldA / 1.22, kV / webWeldA) / 160.0, 1e-3};
    const std::vector<SMixedCase> cases = {
        {"Link.BC.HH.SR.V",
         BeamLoad(-100e6, kV, 60e3),
         {{plate, "拉剪应力比", srvBolts, 1e-3},
          t22,
          {"节点域验算", "节点域抗剪强度", 100e6 / (374.0 * 374.0 * 6.0), 1e-2},
          webWeld}},
        {"Link.BC.HX.R.V",
         BeamLoad(-100e6, kV, 60e3),
         {{plate, "拉剪应力比", srvBolts, 1e-3},
          t22,
          {"节点域验算", "节点域抗剪强度", 100e6 / (1.8 * 374.0 * 374.0 * 6.0), 1e-2},
          webWeld}},
        {"Link.BB.HH.SR.V",
         BeamLoad(-100e6, kV, 60e3),
         {{plate, "拉剪应力比",
           EdgeBolt(FromOtherEnd(Positions({45, 84, 70, 164, 70, 84}), 562.0), 100e6, kV, 60e3, 281.0, kP20), 1e-3},
          t22}},
        {"Link.BC.HH.SR.SV",
         BeamLoad(-100e6, kV, 60e3),
         {{plate, "拉剪应力比", EdgeBolt(Positions({50, 84, 75, 259, 75, 84}), 100e6, kV, 60e3, 338.5, kP22), 1e-3},
          {plate, "端板厚度(mm)", ExtendedT(40.0, 46.5, 0.8 * kP22, 215.0), 1e-3, true}}},
        {"Link.BC.HH.SR.SH",
         BeamLoad(-100e6, kV, 60e3),
         {{plate, "拉剪应力比", EdgeBolt(sh, 100e6, 0.0, kV, 5.0 + 494.08 / 2.0, kP20) + 60e3 / 8.0 / 62775.0, 1e-3},
          {"角焊缝验算", "应力比", std::hypot(shSigma / 1.22, shTau) / 160.0, 1e-3}}},
        {"Link.BC.HH.SR.DH",
         BeamLoad(-100e6, kV, 60e3),
         {{plate, "拉剪应力比",
           EdgeBolt({45, 129, 199, 465.43, 535.43, 619.43}, 100e6, 0.0, kV, 85.0 + 494.43 / 2.0, kP20) +
               60e3 / 12.0 / 62775.0,
           1e-3},
          t22}},
        {"Link.BC.HH.SJ.DH", BeamLoad(-100e6, kV, 60e3), {{plate, "拉剪应力比", capBolts, 1e-3}, flush}},
        {"Link.BC.HH.WJ.DH", BeamLoad(-100e6, kV, 60e3), {{plate, "拉剪应力比", capBolts, 1e-3}, flush}},
        {"Link.BC.HH.SJ.V",
         BeamLoad(-5e6, kV, 60e3),
         {{plate, "拉剪应力比", kV / 4.0 / (0.9 * 0.45 * kP20) + (5e6 * 40.0 / 6400.0 + 15e3) / (0.8 * kP20), 1e-3},
          {plate, "端板厚度(mm)", FlushT(36.0, 46.5, 0.8 * kP20, 215.0), 2e-3, true},
          {"节点域验算", "节点域抗剪强度", 5e6 / (374.0 * 374.0 * 6.0), 1e-2}}},
        {"Link.BC.HH.SR.SS",
         BeamLoad(-100e6, kV, 60e3),
         {{"节点域验算", "节点域抗剪强度", 100e6 / (492.0 * 492.0 * 6.0), 1e-2}}},
        {"Link.BC.HH.SR.DV",
         [](CLinkBase& j) {
             j.Force(LF_M) = -100e6;
             j.Force(LF_V) = kV;
             j.Force(LF_N) = 60e3;
             auto& dvj = dynamic_cast<CLink_BC_HH_SR_DV&>(j);
             dvj.LeftForces()[LF_M] = 100e6;
             dvj.LeftForces()[LF_V] = kV;
             dvj.LeftForces()[LF_N] = -60e3;
         },
         {{"左边端板承载力验算", "拉剪应力比", EdgeBolt(dv, 100e6, kV, -60e3, 335.0, kP20), 1e-3},
          {"右边端板承载力验算", "拉剪应力比", EdgeBolt(FromOtherEnd(dv, 1000.0), 100e6, kV, 60e3, 665.0, kP20), 1e-3},
          {"右边端板承载力验算", "端板厚度(mm)", FlushT(36.0, 46.5, 0.8 * kP20, 205.0), 2e-3, true},
          {"节点域验算", "节点域抗剪强度", 200e6 / (484.0 * 484.0 * 6.0), 1e-2}}},
    };
    QD_CHECK_MIXED_CASES(cases);
}
