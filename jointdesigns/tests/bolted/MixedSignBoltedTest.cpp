// Every bolted kind under a sagging moment with gravity shear and axial
// tension at once, worked by hand from GB 50017-2003: M −100 kN·m, V the
// kind's default shear (gravity), N +60 kN; beam H-390×198×6×8 of Q235,
// friction M20 10.9 (P 155, μ 0.45, two planes: 0.9·2·0.45·155 = 125.55 kN).
// - The moment at the splice centre, L + a/2 = 302.5 (the pipe column's
//   stubs 502.5) from the face: the face moment and the shear's moment about
//   the splice turn the same way under a sagging moment with gravity shear,
//   |Ml| = |M| + |V|·(L + a/2) (the beam splice: |M|).
// - Flanges: N shared by area, Nf = 3 168/5 412·60 = 35.122 kN; the
//   tension flange (the bottom one) carries F = |Ml|/(h − tf) + Nf/2; its
//   four bolts F/4 against 125.55 (7.2.2-1); its plates (5.1.1-2)
//   0.75·F/An, An = 2 616 mm², against 215.
//   SR.B: F = 261.78 + 17.56 = 279.34 kN, 0.55623 and 80.086, 0.37249.
//   SR.X, WR.X, HX.R.X: |Ml| = 100 + 140.219·0.3025 = 142.42 kN·m, F =
//   390.38 kN, 0.77734 and 111.92, 0.52056.
//   HP.R.X: |Ml| = 100 + 40.239·0.5025 = 120.22, F = 332.27, 0.66164 and
//   95.262, 0.44308.
//   The beam's own flange at the splice (5.1.1-3 over 5.1.1-2), the larger
//   of F/(198·8) and 0.75·F/(198·8 − 2·22·8): SR.B 176.35, 0.82024; the
//   stubs' 246.45, 1.14628 (fails); HP.R.X 209.77, 0.97567.
// - Web bolts, two M20 (d0 22) at 70 in one column: their share of V·e
//   runs across ahead of V/2 down, so the column edge is 2d0 = 44 (table
//   8.3.4), laid 45, the half plate 90 and e = (90 + 5)/2 = 47.5 from the
//   splice: V/2 down, V·e·35/(2·35²) + Nw/2 across (Nw = 24.878 kN): SR.B
//   (V 140.129) 128.34, 1.02222 (fails); V 140.219: 128.42, 1.02282; V
//   40.239: 44.55, 0.35481.
// - Stub welded to the column face by full butt welds (7.1.2), at the face
//   moment |M| = 100, W at the welds' outer faces 2·(198·8³/12 +
//   198·8·191²)/(191 + 4) = 592 763 mm³: flanges 168.70 + N/A = 168.70 +
//   60e3/5 412 = 179.79, 0.83622. On the weak axis the stub reaches the
//   column web 96 beyond the flange tips, |M| + |V|·0.096 = 113.46 kN·m:
//   191.41 + 11.09 = 202.50, 0.94185.
// - Panel zone (7.4.2-1) under |M|: 119.15 (H), 66.20 (box).
// - Pipe column ring at the face: T = |M|/(h − tf) + Nf/2 = 279.34 kN over
//   198 × 8: 176.35, 0.82024.
#include <algorithm>

#include "MixedSignSupport.h"

namespace {

const double kNf = 3168.0 / 5412.0 * 60e3, kNw = 2244.0 / 5412.0 * 60e3;
const double kNvb = 0.9 * 2.0 * 0.45 * 155e3;

// The tension flange's bolts and plates under the splice moment Ml.
std::vector<SMixedRow> FlangeRows(double Ml)
{
    const double F = Ml / 382.0 + kNf / 2.0;
    return {{"翼缘螺栓群验算", "拉剪应力比", F / 4.0 / kNvb, 1e-3},
            {"翼缘连接板验算", "净截面正应力比", 0.75 * F / 2616.0 / 215.0, 1e-3},
            {nullptr, "梁翼缘毛截面正应力比", F / 1584.0 / 215.0, 1e-3},
            {nullptr, "梁翼缘净截面正应力比", 0.75 * F / 1232.0 / 215.0, 1e-3}};
}

SMixedRow WebBoltRow(double V)
{
    const double across = V * 47.5 * 35.0 / (2.0 * 35.0 * 35.0) + kNw / 2.0;
    return {"腹板螺栓群验算", "拉剪应力比", std::hypot(V / 2.0, across) / kNvb, 1e-3};
}

SMixedRow StubWeldRow(double Mw)
{
    const double W = 2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0) / 195.0;
    return {"悬伸段翼缘与柱连接焊缝验算", "抗拉应力比", (Mw / W + 60e3 / 5412.0) / 215.0, 1e-3};
}

} // namespace

TEST_F(LinkTest, BoltedKindsUnderMixedSignForcesAgreeWithHandWorkedFigures)
{
    const double V = 140.219e3, Vp = 40.239e3;
    const SMixedRow panelH = {"节点域验算", "节点域抗剪强度", 100e6 / (374.0 * 374.0 * 6.0), 1e-2};
    const SMixedRow panelBox = {"节点域验算", "节点域抗剪强度", 100e6 / (1.8 * 374.0 * 374.0 * 6.0), 1e-2};
    const double stubMl = 100e6 + V * 302.5;
    const std::vector<SMixedCase> cases = {
        {"Link.BB.HH.SR.B", BeamLoad(-100e6, 140.129e3, 60e3), JoinRows(FlangeRows(100e6), {WebBoltRow(140.129e3)})},
        {"Link.BC.HH.SR.X", BeamLoad(-100e6, V, 60e3),
         JoinRows(FlangeRows(stubMl), {WebBoltRow(V), StubWeldRow(100e6), panelH})},
        {"Link.BC.HX.R.X", BeamLoad(-100e6, V, 60e3),
         JoinRows(FlangeRows(stubMl), {WebBoltRow(V), StubWeldRow(100e6), panelBox})},
        {"Link.BC.HH.WR.X", BeamLoad(-100e6, V, 60e3),
         JoinRows(FlangeRows(stubMl), {WebBoltRow(V), StubWeldRow(100e6 + V * 96.0)})},
        {"Link.BC.HP.R.X", BeamLoad(-100e6, Vp, 60e3),
         JoinRows(
             FlangeRows(100e6 + Vp * 502.5),
             {WebBoltRow(Vp), {nullptr, "抗拉应力比", (100e6 / 382.0 + kNf / 2.0) / (198.0 * 8.0) / 215.0, 1e-3}})},
    };
    QD_CHECK_MIXED_CASES(cases);
}
