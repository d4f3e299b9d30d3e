// Every hybrid kind (flanges butt welded, web bolted) under a sagging moment
// with gravity shear and axial tension at once, worked by hand from GB
// 50017-2003: M −100 kN·m, V the kind's default shear (gravity), N +60 kN;
// beam H-390×198×6×8 of Q235, friction M20 10.9 in two planes (125.55 kN).
// - At the column face (SR.C, HX.R.C) the flange butt welds and the shear
//   plate's two 6 mm fillets (lw 218, 2·4.2·218 = 1 831.2 mm²) form one weld
//   group for N: σN = 60e3/4 999.2 = 12.002; flanges (7.1.2) at their outer
//   faces, Ww = 2·(198·8³/12 + 198·8·191²)/(191 + 4) = 592 763 mm³: 168.70
//   ± 12.00: 0.84048 in tension (the bottom flange), 0.72884 in
//   compression; the
//   fillets (7.1.3) √((12.00/1.22)² + (140 219/1 831.2)²) = 77.202, 0.48251.
// - A splice between beams or on a stub shares N by the section: the
//   flanges 3 168/5 412 of it, σ = 60e3/5 412 = 11.086 on the flange welds;
//   the web bolts Nw = 24.878 kN, Nw/2 each along the beam.
// - The splice on a stub L from the face (L + a/2 = 302.5; on the pipe
//   columns 502.5): |Ml| = |M| + |V|·(L + a/2), the shear's moment turning
//   the splice the same way as a sagging face moment under gravity shear.
//   V 140.219, 302.5: 142.42 kN·m, 240.26 + 11.09 = 251.35, 1.16905
//   (fails); V 40.239, 502.5: 120.22, 0.99488; V 140.219, 502.5: 170.46,
//   1.38909 (fails).
// - The splice's web bolts, two M20 (d0 22) at 70 in one column: their
//   share of V·e runs across ahead of V/2 down, so the column edge is 2d0 =
//   44 (table 8.3.4), laid 45, the half plate 90 and e = (90 + 5)/2 =
//   47.5: V/2 down, V·e·35/2 450 + Nw/2 across: V 140.219: √(70.110² +
//   107.588²) = 128.42, 1.02282 (fails); V 140.129: 1.02222; V 40.239:
//   √(20.120² + 39.744²) = 44.55, 0.35481.
// - Panel zone (7.4.2-1) under the face moment: 119.15 (H), 66.20 (box).
// - Pipe column ring at the face: T = |M|/(h − tf) + Nf/2 = 261.78 + 17.56 =
//   279.34 kN over 198 × 8: 176.35, 0.82024.
#include "MixedSignSupport.h"

namespace {

// 1/Ww of both flange welds at their outer faces, × M.
const double kPerMoment = 195.0 / (2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0));
const double kSigmaSection = 60e3 / 5412.0;

std::vector<SMixedRow> SpliceWeldRows(double Ml)
{
    return {{"对接焊缝验算", "抗拉应力比", (Ml * kPerMoment + kSigmaSection) / 215.0, 1e-3},
            {"对接焊缝验算", "抗压应力比", (Ml * kPerMoment - kSigmaSection) / 215.0, 1e-3}};
}

SMixedRow WebBoltRow(double V)
{
    const double across = V * 47.5 * 35.0 / (2.0 * 35.0 * 35.0) + 2244.0 / 5412.0 * 60e3 / 2.0;
    return {"腹板螺栓群验算", "拉剪应力比", std::hypot(V / 2.0, across) / (0.9 * 2.0 * 0.45 * 155e3), 1e-3};
}

} // namespace

TEST_F(LinkTest, HybridKindsUnderMixedSignForcesAgreeWithHandWorkedFigures)
{
    const double V = 140.219e3, Vp = 40.239e3;
    const SMixedRow panelH = {"节点域验算", "节点域抗剪强度", 100e6 / (374.0 * 374.0 * 6.0), 1e-2};
    const SMixedRow panelBox = {"节点域验算", "节点域抗剪强度", 100e6 / (1.8 * 374.0 * 374.0 * 6.0), 1e-2};
    const SMixedRow ring = {"加劲板验算", "抗拉应力比", (100e6 / 382.0 + 3168.0 / 5412.0 * 60e3 / 2.0) / 1584.0 / 215.0,
                            1e-3};
    const double A2 = 2.0 * 0.7 * 6.0 * 218.0, sigmaFace = 60e3 / (3168.0 + A2);
    const std::vector<SMixedRow> face = {{"对接焊缝验算", "抗拉应力比", (100e6 * kPerMoment + sigmaFace) / 215.0, 1e-3},
                                         {"对接焊缝验算", "抗压应力比", (100e6 * kPerMoment - sigmaFace) / 215.0, 1e-3},
                                         {"角焊缝验算", "应力比", std::hypot(sigmaFace / 1.22, V / A2) / 160.0, 1e-3}};
    const std::vector<SMixedRow> arm = JoinRows(SpliceWeldRows(100e6 + V * 302.5), {WebBoltRow(V)});
    // The pipe columns' arms splice the web with two columns of bolts a side
    // apart; their group's lever is left to the splice's own tests.
    const std::vector<SMixedRow> pipeArm = JoinRows(SpliceWeldRows(100e6 + V * 502.5), {ring});
    const std::vector<SMixedCase> cases = {
        {"Link.BC.HH.SR.C", BeamLoad(-100e6, V, 60e3), JoinRows(face, {panelH})},
        {"Link.BC.HX.R.C", BeamLoad(-100e6, V, 60e3), JoinRows(face, {panelBox})},
        {"Link.BC.HH.SR.XC1", BeamLoad(-100e6, V, 60e3), JoinRows(arm, {panelH})},
        {"Link.BC.HH.SR.XC2", BeamLoad(-100e6, V, 60e3), JoinRows(arm, {panelH})},
        {"Link.BC.HX.R.XC1", BeamLoad(-100e6, V, 60e3), JoinRows(arm, {panelBox})},
        {"Link.BC.HX.R.XC2", BeamLoad(-100e6, V, 60e3), JoinRows(arm, {panelBox})},
        {"Link.BC.HH.WR.C", BeamLoad(-100e6, V, 60e3), arm},
        {"Link.BC.HP.R.C", BeamLoad(-100e6, Vp, 60e3),
         JoinRows(SpliceWeldRows(100e6 + Vp * 502.5), {WebBoltRow(Vp), ring})},
        {"Link.BC.HP.R.XC1", BeamLoad(-100e6, V, 60e3), pipeArm},
        {"Link.BC.HP.R.XC2", BeamLoad(-100e6, V, 60e3), pipeArm},
        {"Link.BB.HH.SR.C", BeamLoad(-100e6, 140.129e3, 60e3),
         JoinRows(SpliceWeldRows(100e6), {WebBoltRow(140.129e3)})},
        {"Link.BB.HH.CR.P", BeamLoad(-100e6, V, 60e3), SpliceWeldRows(100e6)},
        {"Link.BB.HH.CR.R", BeamLoad(-100e6, V, 60e3), SpliceWeldRows(100e6)},
        {"Link.BB.HH.CR.W", BeamLoad(-100e6, V, 60e3), SpliceWeldRows(100e6)},
    };
    QD_CHECK_MIXED_CASES(cases);
}
