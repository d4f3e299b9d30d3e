// Every end-plate joint kind at its defaults, its governing rows held
// against figures worked by hand from the design codes, not from the
// program:
// - bolts: friction-type M20 10.9 (P 155 kN, μ 0.45 for sand-blasted
//   Q235, GB 50017-2003 tables 7.2.2-1/-2), M22 10.9 where stated
//   (P 190 kN); N_v^b = 0.9·nf·μ·P and N_t^b = 0.8·P (7.2.2-1), tension and
//   shear together N_v/N_v^b + N_t/N_t^b ≤ 1 (7.2.2-2). Under the moment
//   the pretensioned group turns about its centroid, so the bolt of the
//   tension edge row takes N_t = M·y1/Σyi² (two bolts a row); the shear is
//   shared evenly, N_v = V/n.
// - plate: CECS 102:2002 7.2.9, the first row in the stiffened extension
//   and the first row inside the flange both supported on two edges of an
//   extended plate, t ≥ √(6·ef·ew·N_t^b / ((ew·b + 2·ef·(ef + ew))·f)),
//   ef = the row's distance to the flange less tf/2, ew = b/4 − tw/2;
//   never less than 16 mm.
// - web welds: the beam web's two fillet welds to the plate take V,
//   τ = V/(2·0.7·hf·(hw − 2·hf)) ≤ 160 (GB 50017-2003 7.1.3, E43 on Q235);
// - detailing (GB 50017-2003 table 8.3.4, d0 22): end distance ≥ 2·d0 = 44,
//   spacing ≥ 3·d0 = 66, tension rows no further apart than min(16·d0,
//   24·t) with t the thinner outer part (the 8 mm column flange): 192; the
//   bolt centre ≥ 35 from a flange face (CECS 102:2002 7.2, wrench room);
// - panel zone: GB 50017-2003 7.4.2, (Mb1 + Mb2)/(hb·hc·tw) ≤ (4/3)·fv
//   (1.8·hb·hc·tw for a box column) and tw ≥ (hb + hc)/90, hb and hc the
//   web depths of beam and column; the knee of a portal frame (the
//   single-sided column tops) takes CECS 102:2002 7.2.10 instead,
//   M/(db·dc·tp) ≤ fv, db and dc the beam's and the column's depths less
//   one flange, and keeps 7.4.2's least thickness;
// - plates on which the beam stands (the column-top level and sloped
//   plates): the beam's axial force N (along x) and shear V (down on the
//   plate) resolved on the plate's axes at its angle a: V·cos a + N·sin a
//   normal to it, pulling the bolts whatever its sign, and N·cos a − V·sin a
//   along it, shearing them; the normal force acts at the plate's mid-depth,
//   so about the bolt group's centroid it adds its lever to M;
// - a plate whose tension end carries no bolts beyond the flange (a weld
//   lip only, as the compression end under a reversed moment) is flush
//   there: 7.2.9's two-edge form of a flush plate,
//   t ≥ √(12·ef·ew·N_t^b / ((ew·b + 4·ef·(ef + ew))·f)).
// Most kinds default to the beam H-390×198×6×8 (or the tapered
// H-500(390)×198×8×6) of Q235, M 100 kN·m and V 140.219 kN, and their plate
// rows from the tension edge as the layouts below list them; the case pins
// the forces so that a changed default is seen here first.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EndPlateBoltRows.h"
#include "LinkFamilyTestSupport.h"

namespace {

// Where a row's figure sits.
enum EHandField { HAND_VALUE, HAND_LIMIT };

struct SHandEndPlateRow {
    const char* heading; // the row's heading (the element's block)
    const char* item;
    EHandField field;
    double expected;
    double tol;
    bool passed;
};

struct SHandEndPlateCase {
    const char* key;
    double M, V, N; // the joint's default forces (kN·m, kN)
    std::vector<SHandEndPlateRow> rows;
    // The moment the case is worked for when it is not the default (kN·m).
    double applyM = 0.0;
    bool setM = false;
    // The axial force applied over the default (kN, tension positive).
    double applyN = 0.0;
};

// Required thickness of a plate panel supported on two edges of an extended
// end plate (CECS 102:2002 7.2.9).
double TwoEdgeExtendedT(double ef, double ew, double Nt, double b, double f)
{
    return std::sqrt(6.0 * ef * ew * Nt / ((ew * b + 2.0 * ef * (ef + ew)) * f));
}

// N_v/N_v^b + N_t/N_t^b of the friction bolt at the tension edge of a group
// of two bolts a row at `rows` (mm from the tension edge) under M (N·mm)
// and V (N), the group turning about its centroid (GB 50017-2003 7.2.2).
double EdgeBoltRatio(const std::vector<double>& rows, double M, double V, double P)
{
    const SBoltRowsCentroid g = RowsCentroid(rows);
    const double Nt = M * std::fabs(g.c - rows.front()) / g.sy2;
    const double Nv = V / (2.0 * static_cast<double>(rows.size()));
    return Nv / (0.9 * 0.45 * P) + Nt / (0.8 * P);
}

// N_v/N_v^b + N_t/N_t^b of the friction bolt at the tension edge of a plate
// on which the beam stands: rows at `rows` (mm from the tension edge, two
// bolts a row) of a plate of depth L between its flanges' outer faces and
// extension L1 at the tension end, under M (N·mm), the force normal to the
// plate Fn and the one along it Fa (N). Fn acts at the mid-depth L/2 + L1;
// about the centroid c it adds Fn·(c − L/2 − L1) to M (GB 50017-2003 7.2.2).
double StandingPlateBoltRatio(const std::vector<double>& rows, double L, double L1, double M, double Fn, double Fa,
                              double P)
{
    const SBoltRowsCentroid g = RowsCentroid(rows);
    const double n = 2.0 * static_cast<double>(rows.size());
    const double Mw = M + std::fabs(Fn) * (g.c - L / 2.0 - L1);
    const double Nt = std::fabs(Fn) / n + Mw * (g.c - rows.front()) / g.sy2;
    return std::fabs(Fa) / n / (0.9 * 0.45 * P) + Nt / (0.8 * P);
}

// Required thickness of a plate panel supported on two edges where the
// plate is flush (CECS 102:2002 7.2.9).
double TwoEdgeFlushT(double ef, double ew, double Nt, double b, double f)
{
    return std::sqrt(12.0 * ef * ew * Nt / ((ew * b + 4.0 * ef * (ef + ew)) * f));
}

const double kP20 = 155e3, kP22 = 190e3;
const double kV = 140.219e3; // the end-plate kinds' default shear
// ef = 44 − 8/2 = 40 from the first row to the 8 mm flange, ew = 198/4 − 6/2
// = 46.5; the 22 mm plate of Q235 has f = 205: 20.46 mm.
const double kT22 = TwoEdgeExtendedT(40.0, 46.5, 0.8 * kP20, 198.0, 205.0);
// Tapered beam H-500(390)×198×8×6: web depths 500 − 2·8 = 484 at the column.
const double kTw484 = (484.0 + 484.0) / 90.0;
const double kTw374 = (374.0 + 374.0) / 90.0;

// 7.1.3: the web's fillet welds (web 374 deep) under V.
double WebWeldRatio(double hf)
{
    return kV / (2.0 * 0.7 * hf * (374.0 - 2.0 * hf)) / 160.0;
}

std::vector<SHandEndPlateCase> HandEndPlateCases()
{
    return {
        // Rigid plate on the H column flange: rows at 45, 129, 199, 361,
        // 431, 515 of a 560 plate; y1 = 235, Σy² = 338 348, N_t = 69.46 kN,
        // N_v = 11.68 kN: 0.1861 + 0.5601 = 0.7463. Plate 22 ≥ 20.46.
        // Panel tw 6 < (374 + 374)/90 = 8.31 (7.4.2-2); its shear
        // 100e6/(374·374·6) = 119.15 ≤ (4/3)·125 = 166.67 (7.4.2-1).
        {"Link.BC.HH.SR.V",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE, EdgeBoltRatio({45, 129, 199, 361, 431, 515}, 100e6, kV, kP20),
           1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true},
          {"端板构造验算", "1号螺栓端距(mm)", HAND_LIMIT, 2.0 * 22.0, 1e-9, true},
          {"端板构造验算", "1号螺栓距翼缘(mm)", HAND_LIMIT, 35.0, 1e-9, true},
          {"端板构造验算", "3号与4号螺栓间距(mm)", HAND_LIMIT, 3.0 * 22.0, 1e-9, true},
          {"端板构造验算", "4号与7号受拉螺栓最大间距(mm)", HAND_LIMIT, std::min(16.0 * 22.0, 24.0 * 8.0), 1e-9, true},
          {"节点域验算", "节点域腹板厚度(mm)", HAND_LIMIT, kTw374, 1e-3, false},
          {"节点域验算", "节点域抗剪强度", HAND_VALUE, 100e6 / (374.0 * 374.0 * 6.0), 1e-2, true},
          {"节点域验算", "节点域抗剪强度", HAND_LIMIT, 4.0 / 3.0 * 125.0, 1e-6, true},
          // hf 7: τ = 140 219/(2·4.9·360) = 39.74: 0.2484.
          {"角焊缝验算", "应力比", HAND_VALUE, WebWeldRatio(7.0), 1e-3, true}}},
        // Pinned plate: V alone on 2 rows × 2 bolts, 35.05/62.78 = 0.5584;
        // no bolt in tension, so the plate needs the 16 mm floor.
        {"Link.BC.HH.SJ.V",
         0.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE, kV / 4.0 / (0.9 * 0.45 * kP20), 1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, 16.0, 1e-6, true},
          // hf 6: τ = 140 219/(2·4.2·362) = 46.11: 0.2882.
          {"角焊缝验算", "应力比", HAND_VALUE, WebWeldRatio(6.0), 1e-3, true}}},
        // Column-top vertical plate, M22: rows 50, 134, 209, 468, 543, 627;
        // y1 = 288.5, Σy² = 567 291, M 240: N_t = 122.05 kN of 152, N_v =
        // 11.68 of 76.95: 0.9548. The 16 mm plate (f 215) needs
        // √(6·40·46.5·152e3/((46.5·198 + 2·40·86.5)·215)) = 22.12: fails.
        // The tapered beam tilts the rows a little; the ratio is held to
        // 0.001.
        {"Link.BC.HH.SR.SV",
         240.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
           EdgeBoltRatio(Positions({50, 84, 75, 259, 75, 84}), 240e6, kV, kP22), 1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, TwoEdgeExtendedT(40.0, 46.5, 0.8 * kP22, 198.0, 215.0), 1e-3,
           false},
          {"节点域验算", "节点域腹板厚度(mm)", HAND_LIMIT, kTw484, 1e-3, false}}},
        // Column-top horizontal plate: the plate's own requirement, 20.46
        // for the first row (30 mm plate passes), and the column panel.
        // Its bolts: the column's top plate 494.08 across the column's top
        // (the tapered column below the stack), L1 85 and L2 5: rows at 45,
        // 129, 494.08 + 90 − 119 = 465.08 and 535.08; centroid 293.54, so
        // V (normal, 140.219 kN) acts 38.50 beyond it towards the compressed
        // end: M' = 100 − 140.219·0.0385 = 94.60 kN·m, Σy² = 2·(248.54² +
        // 164.54² + 171.54² + 241.54²) = 353 226, N_t = 140.219/8 +
        // 94.60e6·248.54/353 226 = 17.53 + 66.56 = 84.09 kN: 0.678; N 0
        // leaves no shear.
        {"Link.BC.HH.SR.SH",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
           StandingPlateBoltRatio({45, 129, 465.08, 535.08}, 494.08, 85.0, 100e6, kV, 0.0, kP20), 1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true},
          {"节点域验算", "节点域腹板厚度(mm)", HAND_LIMIT, kTw484, 1e-3, false}}},
        // Sloped plate: panel of the tapered column under the one beam,
        // CECS 102:2002 7.2.10: 100e6/((500 − 8)·(500 − 8)·6) = 68.85 ≤ fv
        // 125 of the 6 mm Q235 web (7.4.2-1's 4/3·fv does not hold on a
        // knee). Its plate lies on
        // the knee's cut diagonal, 479.15 across and 433.65 down from the
        // top-flange end (a = −42.15°), 646.25 long between the flanges
        // with L1 90: V 140.219 kN gives 140.219·cos a = 103.96 kN normal
        // to it and 140.219·sin a = 94.09 kN along it. Rows at 45, 140.39,
        // 378.16, 615.93, 685.93 (the flanges' cuts 10.79 and 10.61 long on
        // the slope); centroid 373.08, 40.04 short of the mid-depth 413.13:
        // M' = 100 − 103.96·0.04004 = 95.84 kN·m, Σy² = 2·(328.08² + 232.69²
        // + 5.08² + 242.85² + 312.85²) = 637 316, N_t = 103.96/10 +
        // 95.84e6·328.08/637 316 = 10.40 + 49.34 = 59.73 kN, N_v =
        // 94.09/10 = 9.41 kN: 9.41/62.775 + 59.73/124 = 0.1499 + 0.4817 =
        // 0.632.
        {"Link.BC.HH.SR.SS",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
           StandingPlateBoltRatio({45, 140.39, 378.16, 615.93, 685.93}, 646.25, 90.0, 100e6,
                                  kV * 479.15 / std::hypot(479.15, 433.65), kV * 433.65 / std::hypot(479.15, 433.65),
                                  kP20),
           1e-3, true},
          {"节点域验算", "节点域抗剪强度", HAND_VALUE, 100e6 / (492.0 * 492.0 * 6.0), 1e-2, true},
          {"节点域验算", "节点域抗剪强度", HAND_LIMIT, 125.0, 1e-6, true},
          {"节点域验算", "节点域腹板厚度(mm)", HAND_LIMIT, kTw484, 1e-3, false}}},
        // Two vertical plates on the column top, each: rows 45, 129, 199,
        // 469, 539; centroid 276.2, y1 = 231.2, Σy² = 374 634: N_t = 61.71,
        // N_v = 140.219/10 = 14.02: 0.2234 + 0.4977 = 0.7211.
        {"Link.BC.HH.SR.DV",
         100.0,
         140.219,
         0.0,
         {{"左边端板承载力验算", "拉剪应力比", HAND_VALUE,
           EdgeBoltRatio(Positions({45, 84, 70, 270, 70}), 100e6, kV, kP20), 1e-3, true},
          {"左边端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true},
          {"右边端板承载力验算", "拉剪应力比", HAND_VALUE,
           EdgeBoltRatio(Positions({45, 84, 70, 270, 70}), 100e6, kV, kP20), 1e-3, true},
          {"右边端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true},
          // Both beams hog by 100 kN·m: they turn the column web opposite
          // ways, and the panel takes their difference, 100 − 100 = 0
          // (7.4.2-1 adds Mb1 and Mb2 only where they turn it alike).
          {"节点域验算", "节点域抗剪强度", HAND_VALUE, 0.0, 1e-2, true},
          {"节点域验算", "节点域腹板厚度(mm)", HAND_LIMIT, kTw484, 1e-3, false}}},
        // Two horizontal plates on the column top: the plate's requirement
        // and the column panel's thickness. Its bolts: the plate 494.43
        // across the column's top, L1 = L2 = 85, rows at 45, 129, 199,
        // 465.43, 535.43, 619.43; their centroid 332.215 is the mid-depth
        // 494.43/2 + 85, so V (normal, 140.219 kN) adds no lever: Σy² =
        // 2·(287.215² + 203.215² + 133.215²·2 + 203.215² + 287.215²) =
        // 566 140, N_t = 140.219/12 + 100e6·287.215/566 140 = 11.68 + 50.73
        // = 62.42 kN: 0.503 (N 0, no shear).
        {"Link.BC.HH.SR.DH",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
           StandingPlateBoltRatio({45, 129, 199, 465.43, 535.43, 619.43}, 494.43, 85.0, 100e6, kV, 0.0, kP20), 1e-3,
           true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true},
          {"节点域验算", "节点域腹板厚度(mm)", HAND_LIMIT, kTw484, 1e-3, false}}},
        // Pinned column-top cap plates: V normal to the plate pulls the four
        // bolts, two rows symmetric about the mid-depth, 140.219/4 = 35.05
        // kN each: 35.05/124 = 0.2827. The 20 mm lips carry no bolts: the
        // plate is flush, and the rows 40 from the 8 mm rib (e_f = 36) ask
        // √(12·36·46.5·124e3/((46.5·198 + 4·36·82.5)·205)) = 24.00 mm; they
        // keep 40 − 4 = 36 ≥ 35 of wrench room (CECS 102:2002 7.2).
        {"Link.BC.HH.SJ.DH",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE, kV / 4.0 / (0.8 * kP20), 1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, TwoEdgeFlushT(36.0, 46.5, 0.8 * kP20, 198.0, 205.0), 1e-3,
           true},
          {"端板构造验算", "2号螺栓距3号加劲板(mm)", HAND_VALUE, 40.0 - 8.0 / 2.0, 1e-9, true},
          {"端板构造验算", "2号螺栓距3号加劲板(mm)", HAND_LIMIT, 35.0, 1e-9, true},
          {"端板构造验算", "4号螺栓距3号加劲板(mm)", HAND_VALUE, 40.0 - 8.0 / 2.0, 1e-9, true}}},
        // The rocking column's cap: as the pinned cap (its ridge tilts the
        // plate 0.26 in 394, which shears the bolts by 0.0004 more).
        {"Link.BC.HH.WJ.DH",
         0.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE, kV / 4.0 / (0.8 * kP20), 1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, TwoEdgeFlushT(36.0, 46.5, 0.8 * kP20, 198.0, 205.0), 1e-3,
           true},
          {"端板构造验算", "2号螺栓距3号加劲板(mm)", HAND_VALUE, 40.0 - 8.0 / 2.0, 1e-9, true},
          {"端板构造验算", "2号螺栓距3号加劲板(mm)", HAND_LIMIT, 35.0, 1e-9, true},
          {"端板构造验算", "4号螺栓距3号加劲板(mm)", HAND_VALUE, 40.0 - 8.0 / 2.0, 1e-9, true}}},
        // Box column: the plate and its bolts as on the H column (0.7463,
        // 20.46); its panel 100e6/(1.8·374·374·6) = 66.20 ≤ 166.67.
        {"Link.BC.HX.R.V",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE, EdgeBoltRatio({45, 129, 199, 361, 431, 515}, 100e6, kV, kP20),
           1e-3, true},
          {"节点域验算", "节点域抗剪强度", HAND_VALUE, 100e6 / (1.8 * 374.0 * 374.0 * 6.0), 1e-2, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true},
          {"角焊缝验算", "应力比", HAND_VALUE, WebWeldRatio(7.0), 1e-3, true}}},
        // Beam splice: rows 45, 129, 199, 363, 433, 517 of a 562 plate; y1 =
        // 236, Σy² = 342 096: N_t = 68.99, 0.1861 + 0.5564 = 0.7425.
        {"Link.BB.HH.SR.V",
         100.0,
         140.219,
         0.0,
         {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
           EdgeBoltRatio(Positions({45, 84, 70, 164, 70, 84}), 100e6, kV, kP20), 1e-3, true},
          {"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, kT22, 1e-3, true}}},
    };
}

// The moment reversed: the other flange is in tension. The plates that are
// extended and ribbed at both ends give the same figures; the vertical
// column-top plate of the right beam turns about the same centroid, so its
// far row, y = 539 − 276.2 = 262.8, takes N_t = 70.15 kN: 0.2234 + 0.5657 =
// 0.7891. Its tension end is now the bottom flange's end, with a 5 mm lip and
// no bolts beyond: a flush plate, whose rows 40 from the 8 mm flange and
// from the 8 mm stiffener (e_f = 36) ask
// √(12·36·46.5·124e3/((46.5·198 + 4·36·82.5)·205)) = 24.00 mm (the
// extended form's 20.02 would pass it): the 22 mm plate fails. The
// horizontal plate stack alike: 24.00 of its 30 mm top plate.
std::vector<SHandEndPlateCase> HandEndPlateReversedCases()
{
    const auto reversed = [](SHandEndPlateCase c, double M) {
        c.applyM = M;
        c.setM = true;
        return c;
    };
    const std::vector<SHandEndPlateCase> all = HandEndPlateCases();
    const auto byKey = [&](const char* key) {
        for (const SHandEndPlateCase& c : all)
            if (std::string(c.key) == key)
                return c;
        return SHandEndPlateCase{key, 0.0, 0.0, 0.0, {}};
    };
    SHandEndPlateCase dv = byKey("Link.BC.HH.SR.DV");
    dv.rows = {{"右边端板承载力验算", "拉剪应力比", HAND_VALUE,
                EdgeBoltRatio({539, 469, 199, 129, 45}, 100e6, kV, kP20), 1e-3, true},
               {"右边端板承载力验算", "端板厚度(mm)", HAND_LIMIT, TwoEdgeFlushT(36.0, 46.5, 0.8 * kP20, 198.0, 205.0),
                2e-3, false},
               {"左边端板承载力验算", "拉剪应力比", HAND_VALUE,
                EdgeBoltRatio(Positions({45, 84, 70, 270, 70}), 100e6, kV, kP20), 1e-3, true}};
    SHandEndPlateCase dh = byKey("Link.BC.HH.SR.DH");
    SHandEndPlateCase sh = byKey("Link.BC.HH.SR.SH");
    sh.rows = {{"端板承载力验算", "端板厚度(mm)", HAND_LIMIT, TwoEdgeFlushT(36.0, 46.5, 0.8 * kP20, 198.0, 205.0), 1e-3,
                true}};
    return {reversed(byKey("Link.BC.HH.SR.V"), -100.0),
            reversed(byKey("Link.BC.HX.R.V"), -100.0),
            reversed(byKey("Link.BB.HH.SR.V"), -100.0),
            reversed(byKey("Link.BC.HH.SR.SV"), -240.0),
            reversed(dv, -100.0),
            reversed(dh, -100.0),
            reversed(sh, -100.0)};
}

void CheckHandEndPlateCase(const SHandEndPlateCase& c)
{
    SCOPED_TRACE(c.key);
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
    ASSERT_NE(j, nullptr);
    EXPECT_NEAR(j->Force(LF_M).toD(), c.M * 1e6, 1.0);
    EXPECT_NEAR(j->Force(LF_V).toD(), c.V * 1e3, 1.0);
    EXPECT_NEAR(j->Force(LF_N).toD(), c.N * 1e3, 1.0);
    if (c.setM)
        j->Force(LF_M) = c.applyM * 1e6;
    if (c.applyN != 0.0)
        j->Force(LF_N) = c.applyN * 1e3;
    j->Generate();
    j->Check();
    for (const SHandEndPlateRow& r : c.rows) {
        SCOPED_TRACE(std::string(r.heading) + " / " + r.item);
        const CResultInfo* row = RowUnder(*j, r.heading, r.item);
        ASSERT_NE(row, nullptr);
        const double got = r.field == HAND_VALUE ? row->m_dValue : row->m_dLimit;
        EXPECT_NEAR(got, r.expected, r.tol);
        EXPECT_EQ(row->m_bPassed, r.passed);
    }
}

} // namespace

// N 60 kN in tension along the beam, whose axis passes through the bolt
// group's centroid (the plates are symmetric): each of the 12 bolts takes
// N/12 = 5 kN more, 0.7463 + 5/124 = 0.7866 (GB 50017-2003 7.2.2-2).
TEST_F(LinkTest, EndPlateBoltsAgreeWithHandWorkedFiguresUnderTension)
{
    SHandEndPlateCase c = {"Link.BC.HH.SR.V", 100.0, 140.219, 0.0, {}};
    c.applyN = 60.0;
    const double tension = 60e3 / 12.0 / (0.8 * kP20);
    c.rows = {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
               EdgeBoltRatio({45, 129, 199, 361, 431, 515}, 100e6, kV, kP20) + tension, 1e-3, true}};
    CheckHandEndPlateCase(c);
    c.key = "Link.BB.HH.SR.V";
    c.rows = {{"端板承载力验算", "拉剪应力比", HAND_VALUE,
               EdgeBoltRatio(Positions({45, 84, 70, 164, 70, 84}), 100e6, kV, kP20) + tension, 1e-3, true}};
    CheckHandEndPlateCase(c);
}

TEST_F(LinkTest, EndPlateKindsAgreeWithHandWorkedFiguresUnderAReversedMoment)
{
    for (const SHandEndPlateCase& c : HandEndPlateReversedCases())
        CheckHandEndPlateCase(c);
}

TEST_F(LinkTest, EndPlateKindsAgreeWithHandWorkedFigures)
{
    for (const SHandEndPlateCase& c : HandEndPlateCases())
        CheckHandEndPlateCase(c);
}
