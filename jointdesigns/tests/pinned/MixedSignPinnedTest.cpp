// Every pinned kind under gravity shear with axial tension (N +60 kN) and a
// sagging moment the pin does not carry (M −100 kN·m), worked by hand from
// GB 50017-2003 by someone who has not read the kinds' code; the layouts
// are the kinds' own defaults as their books print them.
// - Bolt group (7.2.2-1, friction M20 10.9, P 155, μ 0.45: 62.775 kN a
//   plane): M = V·e about the group's centroid by the elastic polar method;
//   the worst corner bolt takes V/n + M·x/Σr² down and M·y/Σr² + N/n along
//   the beam (the corner where the moment's push and N's pull meet).
//   CJ.P: 3 × 1 at 70 (Σr² 9 800), V 100.219, e 47.5: 33.406 and 34.003 +
//   20 = 54.003, 63.500, 1.01155 (fails).
//   CJ.R: 3 × 2 at 70 (Σr² 26 950), e 176: 16.703 + 22.907 = 39.610 and
//   45.815 + 10 = 55.814, 68.441, 1.09027 (fails).
//   CJ.W: 3 × 1, V 100, e 50: 33.333 and 35.714 + 20 = 55.714, 1.03424
//   (fails).
//   SJ.P, HP.J.P, HX.J.P: 4 × 1 (Σr² 24 500), V 140.219, e 45: 35.055 and
//   27.042 + 15 = 42.042, 54.740, 0.87199.
//   WJ.P: 4 × 2 at 70 (Σr² 58 800), e 176 from the column-web welds: 17.527
//   + 14.690 = 32.217 and 44.069 + 7.5 = 51.569, 60.805, 0.96862.
//   WB.H.MJ: 3 × 1, V 123, e 45: 41.000 and 39.536 + 20 = 59.536, 72.289,
//   1.15154 (fails).
//   Angles SJ.J, HX.J.J: web legs 2 M20 in double shear (125.55), e 50:
//   70.110 and 100.156 + 30 = 130.156, 147.84, 1.17752 (fails); the
//   column-face bolts, four in single shear, V/4 = 35.055 with N/4 = 15 kN
//   of tension (7.2.2-2): 35.055/62.775 + 15/124 = 0.67939.
// - Plate net section in shear V/An against 125: CJ.P, CJ.R (230 − 66)·12:
//   0.40739; CJ.W the 6 mm web (230 − 66)·6, V 100: 0.81301; SJ.P and WJ.P
//   (300 − 88)·10: 0.52913; WB.H.MJ (230 − 66)·12, V 123: 0.5; the angles'
//   two legs (160 − 44)·10: 0.48351.
// - Plate in tension (5.1.1-2/-3, the larger of (1 − 0.5·n1/n)·N/An and
//   N/A): CJ.P and WB.H.MJ 60e3/2 760 = 21.739, 0.10111; CJ.R (n1 3 of 6)
//   0.75·60e3/1 968 = 22.866, 0.10635; CJ.W 60e3/1 380 = 43.478, 0.20222;
//   SJ.P 60e3/3 000 = 20.0, 0.09302; WJ.P (n1 4 of 8) 0.75·60e3/2 120 =
//   21.226, 0.09873; the angles 60e3/3 200 = 18.75, 0.08721.
// - The plate's section where it meets the support (4.1.1), M/W + N/A:
//   SJ.P 300 × 10, 6.3099e6/150 000 + 20.0 = 62.066, 0.28868; CJ.P through
//   its holes (In 9 547 856, Wn 83 025), 4.7604e6/Wn + 60e3/1 968 = 87.825,
//   0.40849.
#include "MixedSignSupport.h"

namespace {

void LoadPinnedMixed(CLinkBase& j)
{
    const double V = j.Force(LF_V).toD();
    j.Force(LF_M) = -100e6;
    j.Force(LF_V) = V;
    j.Force(LF_N) = 60e3;
}

std::vector<SMixedRow> PinnedRows(double bolts, double shear, double tension)
{
    return {{nullptr, "拉剪应力比", bolts, 1e-3},
            {nullptr, "净截面剪应力比", shear, 1e-3},
            {nullptr, "净截面正应力比", tension, 1e-3}};
}

} // namespace

TEST_F(LinkTest, PinnedKindsUnderMixedSignForcesAgreeWithHandWorkedFigures)
{
    const double nv = 62.775e3, N = 60e3;
    const double sjpBolt = std::hypot(140.219e3 / 4.0, 140.219e3 * 45.0 * 105.0 / 24500.0 + N / 4.0) / nv;
    const double sjpShear = 140.219e3 / 2120.0 / 125.0, sjpTension = N / 3000.0 / 215.0;
    const SMixedRow sjpPlate = {nullptr, "正应力比", (140.219e3 * 45.0 / 150000.0 + N / 3000.0) / 215.0, 1e-3};
    const double In = 12.0 * std::pow(230.0, 3) / 12.0 - 12.0 * 22.0 * (3.0 * 22.0 * 22.0 / 12.0 + 9800.0);
    const std::vector<SMixedRow> angles =
        JoinRows(PinnedRows(std::hypot(140.219e3 / 2.0, 140.219e3 * 50.0 * 35.0 / 2450.0 + N / 2.0) / 125.55e3,
                            140.219e3 / 2320.0 / 125.0, N / 3200.0 / 215.0),
                 {{nullptr, "拉剪应力比", 140.219e3 / 4.0 / nv + N / 4.0 / 124e3, 1e-3, false, 1}});
    const std::vector<SMixedCase> cases = {
        {"Link.BB.HH.CJ.P", LoadPinnedMixed,
         JoinRows(PinnedRows(std::hypot(100.219e3 / 3.0, 100.219e3 * 47.5 * 70.0 / 9800.0 + N / 3.0) / nv,
                             100.219e3 / 1968.0 / 125.0, N / 2760.0 / 215.0),
                  {{nullptr, "正应力比", (100.219e3 * 47.5 / (2.0 * In / 230.0) + N / 1968.0) / 215.0, 1e-3}})},
        {"Link.BB.HH.CJ.R", LoadPinnedMixed,
         PinnedRows(std::hypot(100.219e3 / 6.0 + 100.219e3 * 176.0 * 35.0 / 26950.0,
                               100.219e3 * 176.0 * 70.0 / 26950.0 + N / 6.0) /
                        nv,
                    100.219e3 / 1968.0 / 125.0, 0.75 * N / 1968.0 / 215.0)},
        {"Link.BB.HH.CJ.W", LoadPinnedMixed,
         PinnedRows(std::hypot(100e3 / 3.0, 100e3 * 50.0 * 70.0 / 9800.0 + N / 3.0) / nv, 100e3 / 984.0 / 125.0,
                    N / 1380.0 / 215.0)},
        {"Link.BC.HH.SJ.P", LoadPinnedMixed, JoinRows(PinnedRows(sjpBolt, sjpShear, sjpTension), {sjpPlate})},
        {"Link.BC.HP.J.P", LoadPinnedMixed, JoinRows(PinnedRows(sjpBolt, sjpShear, sjpTension), {sjpPlate})},
        {"Link.BC.HX.J.P", LoadPinnedMixed, JoinRows(PinnedRows(sjpBolt, sjpShear, sjpTension), {sjpPlate})},
        {"Link.BC.HH.WJ.P", LoadPinnedMixed,
         PinnedRows(std::hypot(140.219e3 / 8.0 + 140.219e3 * 176.0 * 35.0 / 58800.0,
                               140.219e3 * 176.0 * 105.0 / 58800.0 + N / 8.0) /
                        nv,
                    sjpShear, 0.75 * N / 2120.0 / 215.0)},
        {"Link.WB.H.MJ", LoadPinnedMixed,
         PinnedRows(std::hypot(123e3 / 3.0, 123e3 * 45.0 * 70.0 / 9800.0 + N / 3.0) / nv, 123e3 / 1968.0 / 125.0,
                    N / 2760.0 / 215.0)},
        {"Link.BC.HH.SJ.J", LoadPinnedMixed, angles},
        {"Link.BC.HX.J.J", LoadPinnedMixed, angles},
    };
    QD_CHECK_MIXED_CASES(cases);
}
