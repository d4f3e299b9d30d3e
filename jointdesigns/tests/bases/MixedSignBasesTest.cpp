// Every column base kind under all the forces it takes at once, with mixed
// signs, worked by hand from the clauses by someone who has not read the
// kinds' code; the layouts are the kinds' defaults as their books print
// them.
// - Pinned exposed base H.JN (N, Vx, Vy) lifted: N −50, Vx −60, Vy +20 kN.
//   The weld all round (GB 50017-2003 7.1.3, he 3.5, A 5 068): σN = 9.866,
//   Vx on the web welds (3.5 × 728) τ = 23.548: √((9.866/1.22)² + 23.548²)
//   = 24.898, 0.15561. The two M20 rods pull 25 kN each (of 34.2); the
//   strip cantilevered 97 from the web, spread to 214: t ≥ √(6 × 25e3 × 97/
//   (214 × 205)) = 18.212 mm. No friction under uplift (8.4.13): the shear
//   needs a key, the row fails whatever its figure.
// - Rigid exposed base H.RN, N 300 kN, Vx −60, Vy +40 kN, Mx −60, My +120
//   kN·m: the plate 630 × 440 lifts in both directions. A rigid plate on a
//   no-tension bed, strains plane, the concrete Ec = 25 500, the six M24
//   anchors (Ae 352.5, at x ±265, y −170, 0, 170) Es = 206 000, solved for
//   the three equilibrium equations (a Newton iteration, the bed integrated
//   exactly along x in 0.25 mm strips): the corner anchor 60.005 kN (the
//   others 40.729, 21.454, 5.335), ΣT = 127.52 kN, the bed's corner 15.467
//   N/mm² against fc 9.6 (GB 50010-2002 4.1.4): 1.61111 (fails). Either
//   moment alone the same solution gives the one-way figures (My: 3 ×
//   32.477 kN, 7.7175). Friction 0.4 × (300 + 127.52) = 171.01 kN against
//   √(60² + 40²) = 72.111: 0.42168.
// - Embedded bases (N 1 000 kN, Vx +150, Vy −100 kN, Mx +80, My −200 kN·m):
//   the weld to the plate carries N (7.1.3): H 1 000e3/6 938.4 = 144.13,
//   /1.22: 0.73835; box (he 7.7, 1 112) 116.79: 0.59831. Concrete under the
//   plate N/(B·L) against 9.6: H 520 × 330 5.8275, 0.60703; box 500 × 440
//   4.5455, 0.47348; cross 510 × 490 4.0016, 0.41683. Studs (11.3.1): the
//   flange force |M|/(h − t) on the direction's studs: H and box X |My|,
//   cross X M22 in C35 95.541 kN: H 200e6/382 = 523.56 on 8 of 71.261:
//   0.91839; box 512.82 on 9 of 70.375: 0.80966, Y |Mx| 80e6/190 = 421.05 on
//   9: 0.66478; cross 510.20 on 8 of 95.541: 0.66752, Y M19 (71.261)
//   80e6/382 = 209.42 on 8: 0.36736.
//   The embedded column bears on the concrete beside it over the depth d
//   (the high-rise steel code's embedded base), σ = (2h0/d + 1)·(1 + √(1 +
//   1/(2h0/d + 1)²))·V/(bf·d), h0 = |M/V| the height of the shear's line of
//   action whatever the signs: H (d 1 800, bf 198, C30 fc 14.3) h0 1 333.3,
//   5.1570 × 150e3/(198 × 1 800) = 2.1704, 0.15178; box (d 2 000, C25 fc
//   11.9) X bf 200: 0.15353, Y h0 800, bf 400: 0.04054.
// - Encased bases (N 1 000 kN, Vx −100, Vy +80 kN, Mx −150, My −300 kN·m):
//   weld and concrete as embedded. The studs take the flange force of the
//   moment at the top of the encasement, 1.5 − 0.15 = 1.35 m up, |M| +
//   |V|·z whatever the signs, since nothing tells which way the engineer's
//   shear turns (X: 300 + 100 × 1.35 = 435 kN·m; Y: 150 + 80 × 1.35 = 258
//   kN·m); M19 in C20, 0.43 × 283.53 × √(25 500 × 9.6) = 60.321 kN, 11 rows
//   in the 1.38 m, as many columns as fit the face: X 2 columns, H
//   435e6/382 = 1 138.7/22, 0.85809; box 1 115.4/22, 0.84049; cross
//   1 109.7/22, 0.83620. Y, the box 258e6/190 = 1 357.9 on 11 × 4: 0.51161;
//   the cross 258e6/382 = 675.39 on 11 × 2: 0.50894.
#include "LinkColumn.h"
#include "MixedSignSupport.h"

namespace {

std::function<void(CLinkBase&)> BaseLoad(double N, double Vx, double Vy, double Mx, double My)
{
    return [=](CLinkBase& j) {
        j.Force(LB_N) = N;
        j.Force(LB_VX) = Vx;
        j.Force(LB_VY) = Vy;
        j.Force(LB_MX) = Mx;
        j.Force(LB_MY) = My;
    };
}

SMixedRow WeldRow(double area)
{
    return {nullptr, "应力比", 1000e3 / area / 1.22 / 160.0, 1e-3};
}

SMixedRow ConcreteRow(double B, double L)
{
    return {nullptr, "抗压应力比", 1000e3 / (B * L) / 9.6, 1e-3};
}

// The embedded column's bearing beside it under V at h0 = |M/V|.
double BearingRatio(double M, double V, double d, double bf, double fc)
{
    const double k = 2.0 * std::fabs(M / V) / d + 1.0;
    return k * (1.0 + std::sqrt(1.0 + 1.0 / (k * k))) * std::fabs(V) / (bf * d) / fc;
}

SMixedRow StudRow(const char* item, double M, double lever, double n, double capacity)
{
    return {"栓钉群验算", item, M / lever / n / capacity, 1e-3};
}

} // namespace

TEST_F(LinkTest, ColumnBasesUnderMixedSignForcesAgreeWithHandWorkedFigures)
{
    const double hWeld = 4.9 * 2.0 * (184.0 + 2.0 * 82.0 + 360.0), boxWeld = 7.7 * 1112.0;
    const double c20 = 0.43 * 283.529 * std::sqrt(25500.0 * 9.6);
    const double nvs19 = 0.7 * 283.529 * 215.0 * 1.67, nvs22 = 0.7 * 380.133 * 215.0 * 1.67;
    // The pinned base's weld, hf 7 on its 20 mm plate (GB 50017-2003 8.2.7):
    // web welds 4.9 × 2 × 360, all 4.9 × 2 × (184 + 2 × 82 + 360).
    const double tau = 60e3 / (4.9 * 2.0 * 360.0), sigma = 50e3 / hWeld;
    const auto embedded = BaseLoad(1000e3, 150e3, -100e3, 80e6, -200e6);
    const auto encased = BaseLoad(1000e3, -100e3, 80e3, -150e6, -300e6);
    const double xTop = 435e6, yTop = 258e6;
    const std::vector<SMixedCase> cases = {
        {"Link.Base.H.JN",
         BaseLoad(-50e3, -60e3, 20e3, 0.0, 0.0),
         {{nullptr, "应力比", std::hypot(sigma / 1.22, tau) / 160.0, 1e-3},
          {nullptr, "锚栓拉力下底板厚度(mm)", std::sqrt(6.0 * 25e3 * 97.0 / (214.0 * 205.0)), 2e-3, true},
          {nullptr, "抗拔承载力", 25000.0, 1.0},
          {nullptr, "抗剪应力比", 1e9, 1e9}}},
        {"Link.Base.H.RN",
         BaseLoad(300e3, -60e3, 40e3, -60e6, 120e6),
         {{nullptr, "受拉承载力(kN)", 60005.0, 30.0},
          {nullptr, "受拉承载力(kN)", 63400.0, 1.0, true},
          {nullptr, "抗压应力比", 15.467 / 9.6, 2e-3},
          {nullptr, "抗剪应力比", 72.111 / (0.4 * (300.0 + 127.52)), 1e-3}}},
        {"Link.Base.H.RE",
         embedded,
         {WeldRow(hWeld),
          ConcreteRow(520.0, 330.0),
          StudRow("X向抗剪应力比", 200e6, 382.0, 8.0, nvs19),
          {nullptr, "X向承压应力比", BearingRatio(-200e6, 150e3, 1800.0, 198.0, 14.3), 1e-3}}},
        {"Link.Base.X.RE",
         embedded,
         {WeldRow(boxWeld),
          ConcreteRow(500.0, 440.0),
          StudRow("X向抗剪应力比", 200e6, 390.0, 9.0, 0.43 * 283.529 * std::sqrt(28000.0 * 11.9)),
          StudRow("Y向抗剪应力比", 80e6, 190.0, 9.0, 0.43 * 283.529 * std::sqrt(28000.0 * 11.9)),
          {nullptr, "X向承压应力比", BearingRatio(-200e6, 150e3, 2000.0, 200.0, 11.9), 1e-3},
          {nullptr, "Y向承压应力比", BearingRatio(80e6, -100e3, 2000.0, 400.0, 11.9), 1e-3}}},
        {"Link.Base.C.RE",
         embedded,
         {ConcreteRow(510.0, 490.0), StudRow("X向抗剪应力比", 200e6, 392.0, 8.0, nvs22),
          StudRow("Y向抗剪应力比", 80e6, 382.0, 8.0, nvs19)}},
        {"Link.Base.H.RP",
         encased,
         {WeldRow(hWeld), ConcreteRow(520.0, 330.0), StudRow("X向抗剪应力比", xTop, 382.0, 22.0, c20)}},
        {"Link.Base.X.RP",
         encased,
         {WeldRow(boxWeld), ConcreteRow(500.0, 440.0), StudRow("X向抗剪应力比", xTop, 390.0, 22.0, c20),
          StudRow("Y向抗剪应力比", yTop, 190.0, 44.0, c20)}},
        {"Link.Base.C.RP",
         encased,
         {ConcreteRow(510.0, 490.0), StudRow("X向抗剪应力比", xTop, 392.0, 22.0, c20),
          StudRow("Y向抗剪应力比", yTop, 382.0, 22.0, c20)}},
    };
    QD_CHECK_MIXED_CASES(cases);
}
