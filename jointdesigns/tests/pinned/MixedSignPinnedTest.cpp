// Every pinned kind under gravity shear with axial tension (N +60 kN) and a
// sagging moment the pin does not carry (M −100 kN·m), worked by hand from
// GB 50017-2003 by someone who has not read the kinds' code; the layouts
// are the kinds' own defaults as their books print them.
// - Bolt group (7.2.2-1, friction M20 10.9, P 155, μ 0.45: 62.775 kN a
//   plane): M = V·e about the group's centroid by the elastic polar method;
//   the worst corner bolt takes V/n + M·x/Σr² down and M·y/Σr² + N/n along
//   the beam (the corner where the moment's push and N's pull meet).
//   CJ.P: 4 × 1 at 70 (Σr² 24 500), V 100.219, e 47.5: 25.055 and 20.402
//   + 15 = 35.402, 43.371, 0.69089.
//   CJ.R: 4 × 2 at 70 (Σr² 58 800), e 186: 12.527 + 11.096 = 23.623 and
//   33.287 + 7.5 = 40.787, 47.134, 0.75084.
//   CJ.W: 4 × 1, V 100, e 50: 25.000 and 21.429 + 15 = 36.429, 0.70381.
//   SJ.P, HP.J.P, HX.J.P: 4 × 1 (Σr² 24 500), V 140.219, e 45: 35.055 and
//   27.042 + 15 = 42.042, 54.740, 0.87199.
//   WJ.P: 4 × 2 at 70 (Σr² 58 800), e 186 from the column-web welds: 17.527
//   + 15.524 = 33.051 and 46.573 + 7.5 = 54.073, 63.374, 1.00954 (fails).
//   WB.H.MJ: 3 × 1, V 123, e 45: 41.000 and 39.536 + 20 = 59.536, 72.289,
//   1.15154 (fails).
//   Angles SJ.J, HX.J.J: web legs 4 M20 in double shear (125.55), e 50:
//   35.055 and 30.047 + 15 = 45.047, 57.080, 0.45464; the column-face
//   bolts, eight in single shear, V/8 = 17.527 with N/8 = 7.5 kN of
//   tension (7.2.2-2): 17.527/62.775 + 7.5/124 = 0.33969.
// - Plate net section in shear V/An against 125: CJ.P, CJ.R (300 − 88)·10:
//   0.37818; CJ.W the 6 mm web (300 − 88)·6, V 100: 0.62893; SJ.P and WJ.P
//   (300 − 88)·10: 0.52913; WB.H.MJ (230 − 66)·12, V 123: 0.5; the angles'
//   two legs (300 − 88)·10: 0.26456.
// - Plate in tension (5.1.1-2/-3, the larger of (1 − 0.5·n1/n)·N/An and
//   N/A): CJ.P 60e3/3 000 = 20.0, 0.09302; WB.H.MJ 60e3/2 760 = 21.739,
//   0.10111; CJ.R (n1 4 of 8) 0.75·60e3/2 120 = 21.226, 0.09873; CJ.W
//   60e3/1 800 = 33.333, 0.15504; SJ.P 60e3/3 000 = 20.0, 0.09302; WJ.P
//   (n1 4 of 8) 0.75·60e3/2 120 = 21.226, 0.09873; the angles 60e3/6 000
//   = 10.0, 0.04651.
// - The plate's section where it meets the support (4.1.1), M/W + N/A:
//   SJ.P 300 × 10, 6.3099e6/150 000 + 20.0 = 62.066, 0.28868; CJ.P through
//   its holes (In 17 074 507, Wn 113 830), 4.7604e6/Wn + 60e3/2 120 =
//   70.122, 0.32615.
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
    const double In = 10.0 * std::pow(300.0, 3) / 12.0 - 10.0 * 22.0 * (4.0 * 22.0 * 22.0 / 12.0 + 24500.0);
    const std::vector<SMixedRow> angles =
        JoinRows(PinnedRows(std::hypot(140.219e3 / 4.0, 140.219e3 * 50.0 * 105.0 / 24500.0 + N / 4.0) / 125.55e3,
                            140.219e3 / 4240.0 / 125.0, N / 6000.0 / 215.0),
                 {{nullptr, "拉剪应力比", 140.219e3 / 8.0 / nv + N / 8.0 / 124e3, 1e-3, false, 1}});
    const std::vector<SMixedCase> cases = {
        {"Link.BB.HH.CJ.P", LoadPinnedMixed,
         JoinRows(PinnedRows(std::hypot(100.219e3 / 4.0, 100.219e3 * 47.5 * 105.0 / 24500.0 + N / 4.0) / nv,
                             100.219e3 / 2120.0 / 125.0, N / 3000.0 / 215.0),
                  {{nullptr, "正应力比", (100.219e3 * 47.5 / (2.0 * In / 300.0) + N / 2120.0) / 215.0, 1e-3}})},
        {"Link.BB.HH.CJ.R", LoadPinnedMixed,
         PinnedRows(std::hypot(100.219e3 / 8.0 + 100.219e3 * 186.0 * 35.0 / 58800.0,
                               100.219e3 * 186.0 * 105.0 / 58800.0 + N / 8.0) /
                        nv,
                    100.219e3 / 2120.0 / 125.0, 0.75 * N / 2120.0 / 215.0)},
        {"Link.BB.HH.CJ.W", LoadPinnedMixed,
         PinnedRows(std::hypot(100e3 / 4.0, 100e3 * 50.0 * 105.0 / 24500.0 + N / 4.0) / nv, 100e3 / 1272.0 / 125.0,
                    N / 1800.0 / 215.0)},
        {"Link.BC.HH.SJ.P", LoadPinnedMixed, JoinRows(PinnedRows(sjpBolt, sjpShear, sjpTension), {sjpPlate})},
        {"Link.BC.HP.J.P", LoadPinnedMixed, JoinRows(PinnedRows(sjpBolt, sjpShear, sjpTension), {sjpPlate})},
        {"Link.BC.HX.J.P", LoadPinnedMixed, JoinRows(PinnedRows(sjpBolt, sjpShear, sjpTension), {sjpPlate})},
        {"Link.BC.HH.WJ.P", LoadPinnedMixed,
         PinnedRows(std::hypot(140.219e3 / 8.0 + 140.219e3 * 186.0 * 35.0 / 58800.0,
                               140.219e3 * 186.0 * 105.0 / 58800.0 + N / 8.0) /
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
