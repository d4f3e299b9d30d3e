// The crane loads: wheel rows and load factors, the moving-load search of a
// wheel row against a brute-force scan of positions, the load guidance of
// one crane and of two cranes with the closed forms of a two-wheel crane,
// the web panel influences against numerical averaging, and the panel
// search.
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "Output.h"
#include "codes/CodeTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::FourWheelCrane;
using cranetest::PutCrane;
using cranetest::Row;
using cranetest::ScanMaxMoment;
using cranetest::ScanMaxShear;
using D = CCraneBeamDesign;

namespace {

CPtr<CCrane> LibCrane(int64_t id)
{
    return GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(id);
}

// Crane 37's maximum wheel load in kg (the library keeps it in single
// precision, as the crane file has it).
double P37()
{
    return static_cast<double>(17.1f) * 1000.0;
}

// A design with one crane.
void OneCrane(CraneProbe& d)
{
    d.m_Input.m_nCraneMode = 0;
    d.GuideLoad();
}

// Two different cranes: crane 2 is the given library crane with its factors.
void TwoCranes(CraneProbe& d, int64_t id2)
{
    d.m_Input.m_nCraneMode = 2;
    CPtr<CCrane> c = LibCrane(id2);
    d.m_Input.SetCrane(c, 1);
    d.m_Input.m_Mu[1] = c->GetDynFactor();
    d.m_Input.m_Alpha[1] = c->GetSwayFactor();
    d.m_Input.m_Beta[1] = c->GetHFactor();
    d.GuideLoad();
}

} // namespace

TEST_F(CraneBeamTest, WheelRowsOfOneAndTwoCranes)
{
    CraneProbe d;
    std::vector<D::CraneLoad> row;
    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(0), CPtr<CCrane>(), 1.0, 7.0, row);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].m_Dist.toD(), 0.0);
    EXPECT_EQ(row[1].m_Dist.toD(), 4400.0);
    EXPECT_DOUBLE_EQ(row[1].m_P.toD(), P37());

    // Identical cranes buffer to buffer: twice the end distance 575.
    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(0), d.m_Input.GetCrane(0), 1.05, 1.05, row);
    ASSERT_EQ(row.size(), 4u);
    const double dists[] = {0, 4400, 1150, 4400};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(row[j].m_Dist.toD(), dists[j]);
        EXPECT_EQ(row[j].m_nCrane, j < 2 ? 1 : 2);
        EXPECT_DOUBLE_EQ(row[j].m_P.toD(), P37() * 1.05);
    }
    // A 2-wheel crane of width 4500 and K 3400: end distance 550.
    CPtr<CCrane> small(new CCrane);
    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(0), small, 1.0, 1.0, row);
    EXPECT_EQ(row[2].m_Dist.toD(), 575.0 + 550.0);
    EXPECT_EQ(row[3].m_Dist.toD(), 3400.0);

    EXPECT_EQ(d.m_Loads.GetTotalL(row, 1, 1).toD(), 0.0);
    EXPECT_EQ(d.m_Loads.GetTotalL(row, 0, 3).toD(), 4400.0 + 1125.0 + 3400.0);
    EXPECT_EQ(d.m_Loads.GetTotalP(row, 2, 2).toD(), 6200.0);
    EXPECT_EQ(d.m_Loads.GetTotalP(row, 3, 1).toD(), 6200.0);
    EXPECT_EQ(d.m_Loads.GetTotalM(row, 1, 1).toD(), 0.0);
    EXPECT_DOUBLE_EQ(d.m_Loads.GetTotalM(row, 0, 2).toD(), P37() * 4400.0 + 6200.0 * 5525.0);
    EXPECT_DOUBLE_EQ(d.m_Loads.GetTotalM(row, 2, 0).toD(), P37() * 5525.0 + P37() * 1125.0);

    // A stored position rebuilds one crane up to its last wheel, two after.
    CRANE_POS pos;
    pos.m_nLead = 0;
    int cranes = 0;
    pos.m_nLast = 1;
    d.m_Loads.GetCraneLoadByPos(pos, D::CAL_MV, row, cranes);
    EXPECT_EQ(cranes, 1);
    EXPECT_EQ(row.size(), 2u);
    pos.m_nLast = 2;
    d.m_Loads.GetCraneLoadByPos(pos, D::CAL_MV, row, cranes);
    EXPECT_EQ(cranes, 2);
    EXPECT_EQ(row.size(), 4u);
}

TEST_F(CraneBeamTest, LoadFactorsOfEveryKind)
{
    CraneProbe d;
    // Crane 37: μ 1.05, β 0.1, α 0, Q 16 t, trolley 6 t, 2 wheels, 17.1 t / 4.9 t, A4~A5.
    const double pmax = static_cast<double>(17.1f), pmin = static_cast<double>(4.9f);
    const double brake = 0.1 * (16.0 + 6.0) * 0.5 / 2.0 / pmax;
    struct Case {
        D::CAL_TYPE kind;
        double factor;
        const char* text;
    } cases[] = {
        {D::CAL_MV, 1.05, "1.05×17.1"},
        {D::CAL_VD, 1.05, "1.05×17.1"},
        {D::CAL_MH_SWING, 0.0, "0×17.1"},
        {D::CAL_MH, brake, "0.1×(16+6)/2/2"},
        {D::CAL_MHK, brake, "0.1×(16+6)/2/2"},
        {D::CAL_MVK, 1.0, "17.1"},
        {D::CAL_MVP, 0.5, "17.1"},
        {D::CAL_VP, 0.5, "17.1"},
        {D::CAL_MHP, 0.5 * brake, "0.1×(16+6)/2/2"},
        {D::CAL_RMIN, 1.05 * pmin / pmax, "1.05×4.9"},
        {D::CAL_PIC_CRANE1, 1.0, "17.1"},
    };
    for (const Case& c : cases) {
        std::string text = codetest::TextBook([&](COutput& o) {
            o.SetPrecision(3);
            EXPECT_NEAR(d.m_Loads.GetCraneLoadFactor(c.kind, 0, &o).toD(), c.factor, 1e-12) << c.kind;
        });
        EXPECT_EQ(text, c.text) << c.kind;
    }
    // The minimum wheel loads: 1.05 × 1.3 t of the 5 t crane.
    d.m_Input.SetCrane(CPtr<CCrane>(new CCrane), 0);
    std::vector<D::CraneLoad> row;
    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(0), CPtr<CCrane>(), d.m_Loads.GetCraneLoadFactor(D::CAL_RMIN, 0, nullptr),
                           0.0, row);
    EXPECT_NEAR(row[0].m_P.toD(), 1365.0, 1e-9);

    // The fatigue equivalence coefficient by grade and hook.
    struct Alpha {
        int grade, hook;
        double alpha;
        const char* text;
    } alphas[] = {
        {4, 0, 0.8, "重级工作制软钩吊车，取欠载效应的等效系数：αf=0.8\n"},
        {2, 1, 1.0, "重级工作制硬钩吊车，取欠载效应的等效系数：αf=1.0\n"},
        {1, 1, 0.5, "中级工作制软钩吊车，取欠载效应的等效系数：αf=0.5\n"},
        {2, 2, 0.0, ""},
        {0, 0, 0.0, ""},
    };
    for (const Alpha& a : alphas) {
        CPtr<CCrane> c(new CCrane);
        c->SetWorkGrade(a.grade);
        c->SetCraneType(a.hook);
        d.m_Input.SetCrane(c, 1);
        std::string text =
            codetest::TextBook([&](COutput& o) { EXPECT_EQ(d.m_Loads.GetAlphaF(1, &o).toD(), a.alpha); });
        EXPECT_EQ(text, a.text) << a.grade << "/" << a.hook;
    }
}

// GB 50017-2003 4.1.3: the increase factor belongs to a heavy-duty crane
// beam, whichever crane makes it heavy-duty.
TEST_F(CraneBeamTest, IncreaseFactorFollowsAHeavyDutyBeam)
{
    CraneProbe d;
    EXPECT_EQ(d.m_Loads.GetIncreaseFactor(1, nullptr).toD(), 1.0) << "A4~A5 cranes";
    d.m_Input.SetCrane(LibCrane(17), 0); // A1~A3
    d.m_Input.m_Mu[0] = 1.05;
    TwoCranes(d, 53); // A6, heavier
    ASSERT_TRUE(d.m_Loads.IsHeavyWork());
    for (int number : {1, 2}) {
        std::string text = codetest::TextBook(
            [&](COutput& o) { EXPECT_EQ(d.m_Loads.GetIncreaseFactor(number, &o).toD(), 1.35) << number; });
        EXPECT_EQ(text, "重级工作制吊车梁，依《钢规》4.1.3取增大系数：ψ=1.35\n");
    }
    const double p2 = LibCrane(53)->GetMaxWheelPress().toD();
    EXPECT_NEAR(d.m_Loads.GetMaxF(nullptr).toD(), 1.1 * p2 * 1.35 * 1.4 * 9.8 * 1000.0, 1e-6);
    // GB 50017-2003 4.3.1 reduces the wheels of a light- or medium-duty
    // beam: this beam is heavy-duty, so crane 1's wheel is unreduced too.
    EXPECT_EQ(d.m_Loads.GetDecreaseFactor(0, nullptr).toD(), 1.0);
    EXPECT_EQ(d.m_Loads.GetDecreaseFactor(1, nullptr).toD(), 1.0);
    EXPECT_NEAR(d.m_Loads.GetMaxF1(nullptr).toD(), 1.1 * p2 * 1.0 * 1.4 * 9.8 * 1000.0, 1e-6);
    EXPECT_NEAR(d.m_Loads.GetF(2, nullptr).toD(), 1.1 * p2 * 1.4 * 9.8 * 1000.0, 1e-6);
    d.m_Input.m_nCraneMode = 1;
    EXPECT_FALSE(d.m_Loads.IsHeavyWork()) << "identical cranes follow crane 1 alone";
}

// Every row's maximum moment against a scan of positions; the named cases
// also against their closed forms.
TEST_F(CraneBeamTest, OneRowMaximumMomentMatchesAScanOfPositions)
{
    struct Case {
        const char* name;
        std::vector<double> loads, dists;
        double l;
        int secondFrom;
    } cases[] = {
        {"one crane", {1, 1}, {0, 4400}, 12000, 9},
        {"pair that never fits", {1, 1}, {0, 13000}, 12000, 9},
        {"wide pair on a short span", {1, 1}, {0, 4400}, 6000, 9},
        {"two identical cranes", {1, 1, 1, 1}, {0, 4400, 1150, 4400}, 12000, 2},
        {"two different cranes", {2, 2, 1, 1}, {0, 4400, 1150, 4400}, 12000, 2},
        {"four-wheel cranes", {3, 3, 3, 3, 2, 2, 2, 2}, {0, 1000, 3500, 1000, 1300, 800, 4000, 800}, 18000, 4},
        {"eight wheels on a long span", {1, 1, 1, 1, 1, 1, 1, 1}, {0, 900, 1200, 900, 2500, 900, 1200, 900}, 30000, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraneProbe d;
        const auto row = Row(c.loads, c.dists, c.secondFrom);
        CReal V;
        CRANE_POS pos;
        const double m = d.m_Loads.GetMaxMForOneCL(row, c.l, V, pos, 1.0).toD();
        const double scan = ScanMaxMoment(row, c.l, 0.5);
        EXPECT_GE(m, scan * (1 - 1e-9));
        EXPECT_NEAR(m, scan, scan * 1e-7);
        // The stored position reproduces the moment under the key wheel.
        const std::vector<double> x =
            cranetest::Coords(row, pos.m_Pos.toD() - d.m_Loads.GetTotalL(row, 0, pos.m_nFirst).toD());
        double under = 0.0;
        for (int j = pos.m_nFirst; j <= pos.m_nLast; ++j) {
            const double a = std::min(x[pos.m_nKey], x[j]), b = std::max(x[pos.m_nKey], x[j]);
            under += row[j].m_P.toD() * a * (c.l - b) / c.l;
        }
        EXPECT_NEAR(under, m, m * 1e-12);
    }

    CraneProbe d;
    CReal V;
    CRANE_POS pos;
    const double P = P37();
    // One crane on 12 m: P(l − a/2)²/(2l), wheel 0 at 4900 (the later of two
    // equal candidates).
    auto row = Row({P, P}, {0, 4400});
    EXPECT_NEAR(d.m_Loads.GetMaxMForOneCL(row, 12000, V, pos, 1.0).toD(), P * 9800 * 9800 / 24000, 1e-6);
    EXPECT_NEAR(P * 9800 * 9800 / 24000, 6.84285e7, 5e1);
    EXPECT_EQ(pos.m_Pos.toD(), 4900.0);
    EXPECT_EQ(pos.m_nKey, 0);
    // On 6 m (a > 0.586·l) only single wheels: P·l/4 with wheel 1 at midspan.
    pos = CRANE_POS();
    EXPECT_NEAR(d.m_Loads.GetMaxMForOneCL(row, 6000, V, pos, 1.0).toD(), 2.565e7, 2e1);
    EXPECT_EQ(pos.m_nKey, 1);
    EXPECT_EQ(pos.m_Pos.toD(), 3000.0);
    // Two identical cranes: 6477.55·P, the critical wheel at 5712.5.
    row = Row({P, P, P, P}, {0, 4400, 1150, 4400}, 2);
    pos = CRANE_POS();
    EXPECT_NEAR(d.m_Loads.GetMaxMForOneCL(row, 12000, V, pos, 1.0).toD() / P, 6477.55, 1e-2);
    EXPECT_NEAR(d.m_Loads.GetMaxMForOneCL(row, 12000, V, pos, 1.0).toD(), 1.10766e8, 1e3);
    EXPECT_EQ(pos.m_nKey, 1);
    EXPECT_EQ(pos.m_Pos.toD(), 1312.5);
    // Two wheels 10 t 13 m apart: each alone, P·l/4, shear P/2.
    row = Row({10000, 10000}, {0, 13000});
    pos = CRANE_POS();
    EXPECT_EQ(d.m_Loads.GetMaxMForOneCL(row, 12000, V, pos, 1.0).toD(), 3.0e7);
    EXPECT_EQ(V.toD(), 5000.0);
    EXPECT_EQ(pos.m_nKey, 1);
    // No wheel: 0 and the arrangement as it was.
    CRANE_POS before;
    before.m_Pos = 77.0;
    pos = before;
    V = 5.0;
    EXPECT_EQ(d.m_Loads.GetMaxMForOneCL(Row({}, {}), 50.0, V, pos, 1.0).toD(), 0.0);
    EXPECT_TRUE(pos == before);
    EXPECT_EQ(V.toD(), 5.0);
}

// The shear at the section of the maximum moment carries the additional
// vertical load's design shear 1.4·q·(l/2 − x) with its sign, before the
// larger side is taken.
TEST_F(CraneBeamTest, ShearAtTheMaximumMomentTakesTheSignedUniformShear)
{
    CraneProbe d;
    const double P = 10000.0;
    const auto row = Row({2 * P, 2 * P, P, P}, {0, 4400, 1150, 4400}, 2);
    CReal V;
    CRANE_POS pos;
    d.m_Loads.GetMaxMForOneCL(row, 12000, V, pos, 1.0);
    ASSERT_EQ(pos.m_nKey, 1);
    ASSERT_EQ(pos.m_nLast, 2);
    EXPECT_NEAR((pos.m_Pos + 4400.0).toD(), 6765.0, 1e-9) << "the critical wheel";
    EXPECT_NEAR(V.toD(), 1.18125 * P, 1e-6) << "the right side governs";

    d.m_Input.m_AddVLoad = 2.0;
    const double G = 1.4 * 9.8 * 1.05;
    d.m_Loads.GetMaxMForOneCL(row, 12000, V, pos, 1.0);
    EXPECT_NEAR(V.toD(), 1.18125 * P + 1.4 * 2.0 * 765.0 / G, 1e-6) << "the uniform part adds to the magnitude";

    // The design's Vm: one crane 37, key wheel 0 at 4900.
    CraneProbe one;
    one.m_Input.m_AddVLoad = 2.0;
    OneCrane(one);
    ASSERT_EQ(one.m_Result.m_PosMv.m_nKey, 0);
    const double R = 2 * 1.05 * P37() * (12000.0 - 7100.0) / 12000.0;
    EXPECT_NEAR(one.m_Forces.GetVm(nullptr, false).toD(), R * G + 1.4 * 2.0 * (6000.0 - 4900.0), 1e-6);
}

TEST_F(CraneBeamTest, SupportShearAndColumnReactionMatchAScan)
{
    struct Case {
        std::vector<double> loads, dists;
        double l;
    } cases[] = {
        {{1, 1}, {0, 4400}, 12000},
        {{1, 1, 1, 1}, {0, 4400, 1150, 4400}, 12000},
        {{2, 2, 1, 1}, {0, 4400, 1150, 4400}, 6000},
        {{1, 1, 1, 1, 3, 3, 3, 3}, {0, 900, 1200, 900, 2000, 900, 1200, 900}, 9000},
    };
    for (const Case& c : cases) {
        CraneProbe d;
        const auto row = Row(c.loads, c.dists, 4);
        for (bool column : {false, true}) {
            CRANE_POS pos;
            const double v = d.m_Loads.GetMaxVForOneCL(row, c.l, pos, 1.0, column ? D::CAL_RMAX : D::CAL_VD).toD();
            EXPECT_NEAR(v, ScanMaxShear(row, c.l, 0.5, column), 1e-9) << c.l << " column " << column;
            if (!column) {
                EXPECT_EQ(pos.m_nFirst, pos.m_nKey);
                EXPECT_EQ(pos.m_Pos.toD(), 0.0);
            }
        }
    }
    // Two identical cranes: wheel 1 over the support, 2.44167·P.
    CraneProbe d;
    const double P = P37();
    CRANE_POS pos;
    const auto row = Row({P, P, P, P}, {0, 4400, 1150, 4400}, 2);
    EXPECT_NEAR(d.m_Loads.GetMaxVForOneCL(row, 12000, pos, 1.0, D::CAL_VD).toD(), 41752.5, 0.01);
    EXPECT_EQ(pos.m_nKey, 1);
    EXPECT_EQ(pos.m_nLast, 3);
    // A wheel exactly l from the column counts on neither span.
    const auto far = Row({1000, 1000, 1000}, {0, 6000, 6000});
    EXPECT_EQ(d.m_Loads.GetMaxVForOneCL(far, 6000, pos, 1.0, D::CAL_RMAX).toD(), 1000.0);
}

TEST_F(CraneBeamTest, GuidanceOfOneCraneGivesTheClosedForms)
{
    CraneProbe d;
    d.m_Input.m_bFatigue = 1;
    OneCrane(d);
    const double P = P37(), mu = 1.05;
    EXPECT_NEAR(d.m_Result.m_Mv.toD(), mu * P * 9800 * 9800 / 24000, 1e-4);
    EXPECT_EQ(d.m_Result.m_PosMv.m_Pos.toD(), 4900.0);
    EXPECT_EQ(d.m_Result.m_PosMv.m_nKey, 0);
    EXPECT_EQ(d.m_Result.m_PosMv.m_nLead, 0);
    EXPECT_NEAR(d.m_Result.m_Vd.toD(), mu * P * (2.0 - 4400.0 / 12000.0), 1e-6);
    EXPECT_NEAR(d.m_Result.m_Vd.toD(), 29326.5, 0.01);
    EXPECT_NEAR(d.m_Result.m_Mvk.toD(), d.m_Result.m_Mv.toD() / mu, 1e-6);
    EXPECT_TRUE(d.m_Result.m_PosMvk == d.m_Result.m_PosMv);
    EXPECT_EQ(d.m_Input.m_VDefLimit.toD(), 1000.0);
    EXPECT_NEAR(d.m_Result.m_Mvp.toD(), d.m_Result.m_Mvk.toD(), 1e-6);
    EXPECT_NEAR(d.m_Result.m_Vp.toD(), d.m_Result.m_Vd.toD() / mu, 1e-6);
    EXPECT_TRUE(d.m_Result.m_PosVp == d.m_Result.m_PosVd);

    // The design forces: kN·m and kN of the published values.
    EXPECT_NEAR(d.m_Forces.GetMaxMv(nullptr, false).toD() * 1e-6, 1035.07, 0.005);
    EXPECT_NEAR(d.m_Forces.GetMaxMvk(nullptr, false).toD() * 1e-6, 704.13, 0.005);
    EXPECT_NEAR(d.m_Forces.GetVd(nullptr, false).toD() * 1e-3, 422.48, 0.005);
    EXPECT_NEAR(d.m_Forces.GetMaxMvk(nullptr, false).toD(), 10.29 * d.m_Result.m_Mvk.toD(), 1e-3);
    // Horizontal: the braking ratio of crane 1 times the design moment.
    const double ratio = 0.1 * 22.0 * 0.5 / 2.0 / static_cast<double>(17.1f);
    EXPECT_NEAR(d.m_Result.m_Mh.toD(), ratio * d.m_Result.m_Mv.toD(), 1e-6);
    EXPECT_EQ(d.m_Result.m_nMhType, D::CAL_MH);
    EXPECT_NEAR(d.m_Forces.GetMaxMhk(nullptr, false).toD(), d.m_Result.m_Mvk.toD() * 9.8 * ratio, 1e-6);
    EXPECT_NEAR(d.m_Forces.GetMaxMhp(nullptr, false).toD(), d.m_Result.m_Mvp.toD() * 9.8 * ratio, 1e-6);
    // Reactions of one crane at the column: both wheels, P(1 + (l − a)/l).
    EXPECT_NEAR(d.m_Result.m_Rmax.toD(), mu * P * (1.0 + 7600.0 / 12000.0), 1e-6);
    EXPECT_NEAR(d.m_Result.m_Rmin.toD(),
                d.m_Result.m_Rmax.toD() * static_cast<double>(4.9f) / static_cast<double>(17.1f), 1e-6);
    // The lateral reaction without the dynamic factor (GB 50009-2001 5.3.1).
    EXPECT_NEAR(d.m_Result.m_Rh.toD(), P * (1.0 + 7600.0 / 12000.0) * ratio, 1e-6);

    // The user's forces replace all nine at once.
    d.m_Input.m_bUserForce = 1;
    EXPECT_EQ(d.m_Forces.GetVd(nullptr, false).toD(), 1.5e5);
    EXPECT_EQ(d.m_Forces.GetVp(nullptr, false).toD(), 0.0);
    EXPECT_EQ(d.m_Forces.GetMaxMv(nullptr, true).toD(), 2e8);
}

TEST_F(CraneBeamTest, GuidanceOfTwoCranes)
{
    CraneProbe d; // two identical cranes 37
    const double P = P37(), mu = 1.05;
    EXPECT_NEAR(d.m_Result.m_Mv.toD() / (mu * P), 6477.55, 1e-2);
    EXPECT_EQ(d.m_Result.m_PosMv.m_nKey, 1);
    EXPECT_EQ(d.m_Result.m_PosMv.m_Pos.toD(), 1312.5);
    EXPECT_NEAR(d.m_Result.m_Vd.toD(), mu * 41752.5, 0.01);
    EXPECT_EQ(d.m_Result.m_PosVd.m_nKey, 1);
    EXPECT_TRUE(d.m_Result.m_PosMh == d.m_Result.m_PosMv);
    EXPECT_TRUE(d.m_Result.m_PosRmin == d.m_Result.m_PosRmax);
    EXPECT_TRUE(d.m_Result.m_PosRh == d.m_Result.m_PosRmax);
    EXPECT_NEAR(d.m_Result.m_Mvk.toD(), P * 9800 * 9800 / 24000, 1e-4) << "one crane for deflection";
    EXPECT_EQ(d.m_Result.m_nRhType, 0) << "left as it was";

    // Two different cranes: crane 48 (22.8 t, K 4800, B 6050) governs the
    // characteristic moment.
    TwoCranes(d, 48);
    EXPECT_EQ(d.m_Result.m_PosMvk.m_nLead, 1);
    EXPECT_NEAR(d.m_Result.m_Mvk.toD(), static_cast<double>(22.8f) * 1000.0 * 9600 * 9600 / 24000, 1e-3);
    EXPECT_EQ(d.m_Result.m_nMhType, D::CAL_MH);
    EXPECT_EQ(d.m_Result.m_nRhType, D::CAL_RH);
    // Every maximum against the scan of the best arrangement.
    const double P48 = static_cast<double>(22.8f) * 1000.0;
    auto r12 = Row({mu * P, mu * P, mu * P48, mu * P48}, {0, 4400, 1200, 4800}, 2);
    auto r21 = Row({mu * P48, mu * P48, mu * P, mu * P}, {0, 4800, 1200, 4400}, 2);
    EXPECT_NEAR(d.m_Result.m_Mv.toD(), std::max(ScanMaxMoment(r12, 12000, 0.5), ScanMaxMoment(r21, 12000, 0.5)), 1.0);
    EXPECT_NEAR(d.m_Result.m_Vd.toD(),
                std::max(ScanMaxShear(r12, 12000, 0.5, false), ScanMaxShear(r21, 12000, 0.5, false)), 1e-6);

    // Back to identical cranes: the horizontal ratio is crane 1's, the crane
    // that these arrangements carry, whatever crane led the last deflection
    // arrangement.
    ASSERT_EQ(d.m_Result.m_PosMvk.m_nLead, 1);
    d.m_Input.m_nCraneMode = 1;
    d.GuideLoad();
    const double ratio1 = 0.1 * 22.0 * 0.5 / 2.0 / static_cast<double>(17.1f);
    EXPECT_NEAR(d.m_Result.m_Mh.toD(), ratio1 * d.m_Result.m_Mv.toD(), 1e-6);
}

TEST_F(CraneBeamTest, FatigueResultsOfDifferentCranes)
{
    CraneProbe d;
    d.m_Input.m_bFatigue = 0;
    d.m_Result.m_Mvp = 123.0;
    d.m_Result.m_Vp = 456.0;
    TwoCranes(d, 48); // both medium duty, no fatigue asked
    EXPECT_EQ(d.m_Result.m_Mvp.toD(), 123.0);
    EXPECT_EQ(d.m_Result.m_Vp.toD(), 456.0);
    d.m_Input.m_bFatigue = 1;
    d.GuideLoad();
    // Crane 2 has the larger load and α_f: the characteristic moment's crane.
    EXPECT_EQ(d.m_Result.m_Mvp.toD(), d.m_Result.m_Mvk.toD());
    EXPECT_TRUE(d.m_Result.m_PosMvp == d.m_Result.m_PosMvk);
    // The support shear for fatigue is crane 2's characteristic one.
    const double P48 = static_cast<double>(22.8f) * 1000.0;
    EXPECT_NEAR(d.m_Result.m_Vp.toD(), P48 * (2.0 - 4800.0 / 12000.0), 1e-6);
    EXPECT_EQ(d.m_Result.m_PosVp.m_nLead, 1);
}

TEST_F(CraneBeamTest, PanelInfluencesMatchNumericalAveraging)
{
    const double L = 12000, XL = 1500, XR = 3000;
    const double X0 = XR - (XR * XR - XL * XL) / (2 * L);
    EXPECT_EQ(X0, 2718.75);
    // The mean over the panel of the shear and moment influence at s for a
    // unit load at X, by the midpoint rule.
    auto average = [&](double X, bool moment) {
        const int n = 200000;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double s = XL + (i + 0.5) * (XR - XL) / n;
            sum += moment ? (s <= X ? s * (L - X) / L : X * (L - s) / L) : (s < X ? (L - X) / L : -X / L);
        }
        return sum / n;
    };
    struct Case {
        double X;
        CraneProbe::PanelSide side;
    } cases[] = {{1000, CraneProbe::PANEL_LEFT}, {X0, CraneProbe::PANEL_INSIDE}, {2000, CraneProbe::PANEL_INSIDE},
                 {XR, CraneProbe::PANEL_INSIDE}, {XR, CraneProbe::PANEL_RIGHT},  {9000, CraneProbe::PANEL_RIGHT}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CCraneBeamLoads::PanelMeanV(L, XL, XR, c.X, c.side).toD(), average(c.X, false), 1e-5) << c.X;
        EXPECT_NEAR(CCraneBeamLoads::PanelMeanM(L, XL, XR, c.X, c.side).toD(), average(c.X, true), 1e-4) << c.X;
    }
    EXPECT_NEAR(CCraneBeamLoads::PanelMeanM(L, XL, XR, X0, CraneProbe::PANEL_INSIDE).toD(), 1713.87, 0.005);
    EXPECT_NEAR(CCraneBeamLoads::PanelMeanV(L, XL, XR, X0, CraneProbe::PANEL_INSIDE).toD(), 0.5859, 5e-5);
    EXPECT_NEAR(CCraneBeamLoads::PanelMeanM(L, XL, XR, 1000, CraneProbe::PANEL_LEFT).toD(), 812.5, 1e-9);
    EXPECT_NEAR(CCraneBeamLoads::PanelMeanV(L, XL, XR, 1000, CraneProbe::PANEL_LEFT).toD(), -0.0833, 5e-5);

    // The uniform load's design means: 1.4·q·s(L − s)/2 and 1.4·q·(L/2 − s).
    CraneProbe d;
    d.m_Input.m_AddVLoad = 1.0;
    double m = 0.0, v = 0.0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const double s = XL + (i + 0.5) * (XR - XL) / n;
        m += 1.4 * s * (L - s) / 2 / n;
        v += 1.4 * (L / 2 - s) / n;
    }
    EXPECT_NEAR(d.m_Loads.PanelUniformM(L, XL, XR).toD(), 1.5225e7, 1e-6);
    EXPECT_NEAR(d.m_Loads.PanelUniformM(L, XL, XR).toD(), m, 1e-2);
    EXPECT_NEAR(d.m_Loads.PanelUniformV(L, XL, XR).toD(), v, 1e-6);
    EXPECT_NEAR(d.m_Loads.PanelUniformV(0.0 + 12000, 5500, 6500).toD(), 0.0, 1e-9) << "no mean shear at midspan";
}

TEST_F(CraneBeamTest, PanelSearchKeepsTheLargestCheckValue)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.m_Input.m_AddVLoad = 1.0;
    const double L = 12000, XL = 1500, XR = 3000;
    const double P = 10000, G = 1.4 * 9.8 * 1.05, psi = 0.9; // A4~A5: ψ' 0.9
    const double Vq = d.m_Loads.PanelUniformV(L, XL, XR).toD(), Mq = d.m_Loads.PanelUniformM(L, XL, XR).toD();
    // One wheel on the span (the other 20 m away); the mean shear is largest
    // with the wheel at the panel's right edge.
    const auto row = Row({P, P}, {0, 20000});
    CRANE_POS pos;
    pos.m_nLead = 0;
    D::PartStableInfo rec;
    auto byShear = [](const CReal&, const CReal& V, const CReal&) { return V; };
    d.m_Loads.GetMaxPSForOneCL(row, pos, rec, byShear, L, XL, XR);
    EXPECT_EQ(pos.m_nKey, 0);
    EXPECT_EQ(pos.m_Pos.toD(), XR);
    EXPECT_EQ(pos.m_nFirst, 0);
    EXPECT_EQ(pos.m_nLast, 0);
    EXPECT_NEAR(rec.m_V.toD(), G * P * (L - XR) / L + Vq, 1e-6);
    EXPECT_NEAR(rec.m_M.toD(), G * P * 0.5 * (L - XR) * (XL + XR) / L + Mq, 1e-4);
    EXPECT_NEAR(rec.m_F.toD(), P * psi * 1.4 * 9.8, 1e-6) << "η is not applied to the concentrated force";
    EXPECT_EQ(rec.m_Value.toD(), rec.m_V.toD());

    // Equal values keep the first position tried: wheel 0 over the panel's
    // right end.
    pos = CRANE_POS();
    pos.m_nLead = 0;
    d.m_Loads.GetMaxPSForOneCL(
        row, pos, rec, [](const CReal&, const CReal&, const CReal&) { return CReal(1.0); }, L, XL, XR);
    EXPECT_EQ(pos.m_Pos.toD(), XR);
    EXPECT_EQ(pos.m_nKey, 0);

    // A wheel exactly on a panel end stands over the panel: the largest
    // concentrated force is the heavier wheel's load.
    const auto edge = Row({1000, 5000}, {0, XR - 2718.75});
    d.m_Loads.GetMaxPSForOneCL(
        edge, pos, rec, [](const CReal& F, const CReal&, const CReal&) { return F; }, L, XL, XR);
    EXPECT_NEAR(rec.m_F.toD(), 5000 * psi * 1.4 * 9.8, 1e-9);
    EXPECT_EQ(pos.m_nKey, 1);

    // Nothing above 0: the record's value 0 and the rest as they were.
    pos.m_Pos = 5.0;
    d.m_Loads.GetMaxPSForOneCL(
        row, pos, rec, [](const CReal&, const CReal&, const CReal&) { return CReal(0.0); }, L, XL, XR);
    EXPECT_EQ(rec.m_Value.toD(), 0.0);
    EXPECT_EQ(pos.m_Pos.toD(), 5.0);
}

// Not a timed test: the run prints how long the optimiser's inner loops take.
TEST_F(CraneBeamTest, BenchmarkOfTheMovingLoadLoops)
{
    CraneProbe d;
    CPtr<CCrane> big(new CCrane(*d.m_Input.GetCrane(0)));
    big->SetWheelCount(8);
    big->SetCraneTread1(900.0);
    big->SetCraneTread2(1200.0);
    big->SetCraneTread3(2500.0);
    big->SetCraneWidth(12000.0);
    d.m_Input.SetCrane(big, 0);
    d.m_Input.SetCrane(big, 1);
    d.m_Input.m_Span = 36000.0;
    const int runs = 20;
    auto start = std::chrono::steady_clock::now();
    double sink = 0.0;
    for (int i = 0; i < runs; ++i) {
        d.GuideLoad();
        for (auto g : {&D::GetMaxMv, &D::GetVm, &D::GetMaxMh, &D::GetMaxMvk, &D::GetMaxMhk, &D::GetMaxMvp,
                       &D::GetMaxMhp, &D::GetVp, &D::GetVd})
            sink += (d.*g)(nullptr, false).toD();
    }
    const double guide = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::vector<D::CraneLoad> row;
    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(0), d.m_Input.GetCrane(1), 1.05, 1.05, row);
    auto check = [](const CReal& F, const CReal& V, const CReal& M) { return F * 1e-6 + V * 1e-6 + M * 1e-9; };
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 30; ++p) {
            CRANE_POS pos;
            pos.m_nLead = 0;
            D::PartStableInfo rec;
            d.m_Loads.GetMaxPSForOneCL(row, pos, rec, check, 36000.0, p * 1200.0, (p + 1) * 1200.0);
            sink += rec.m_Value.toD();
        }
    }
    const double panels = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(sink, 0.0);
    std::cout << "[ bench    ] GuideLoad + nine forces, two 8-wheel cranes, 36 m: " << guide / runs
              << " ms; 30 panels: " << panels / runs << " ms (this build)" << std::endl;
}

TEST_F(CraneBeamTest, GroupTestOfTheMomentSearch)
{
    CraneProbe d;
    CReal x;
    // Two equal wheels 3400 apart: either wheel and the resultant about
    // mid-span, both on the span.
    EXPECT_TRUE(d.m_Loads.CheckMaxMCal(Row({1, 1}, {0, 3400}), 12000, 0, 1, 1, x));
    EXPECT_EQ(x.toD(), 6850.0);
    EXPECT_TRUE(d.m_Loads.CheckMaxMCal(Row({1, 1}, {0, 3400}), 12000, 0, 1, 0, x));
    EXPECT_EQ(x.toD(), 5150.0);
    // A single wheel at mid-span whose neighbour would stand on the span is
    // no group; one on the support or beyond it is.
    EXPECT_FALSE(d.m_Loads.CheckMaxMCal(Row({1, 1}, {0, 5999}), 12000, 0, 0, 0, x));
    EXPECT_TRUE(d.m_Loads.CheckMaxMCal(Row({1, 1}, {0, 6000}), 12000, 0, 0, 0, x));
    EXPECT_TRUE(d.m_Loads.CheckMaxMCal(Row({1, 1}, {0, 6000.01}), 12000, 1, 1, 1, x));
    // A group longer than the span never stands on it.
    EXPECT_FALSE(d.m_Loads.CheckMaxMCal(Row({1, 1}, {0, 13000}), 12000, 0, 1, 1, x));
    // Wheels without load (a swing factor of 0) have no resultant to place.
    EXPECT_FALSE(d.m_Loads.CheckMaxMCal(Row({0, 0}, {0, 3400}), 12000, 0, 1, 1, x));
    CReal V = 7.0;
    CRANE_POS pos;
    EXPECT_EQ(d.m_Loads.GetMaxMForOneCL(Row({0, 0}, {0, 3400}), 12000, V, pos, 1.0).toD(), 0.0);
    EXPECT_TRUE(std::isfinite(V.toD()));
}

// The absolute maximum moment under moving wheels may stand under any wheel,
// not only next to the group's resultant: worked by a scan of wheel
// positions at 0.5 mm, Mv = γ·η·g·μ·ΣP·y with γ 1.4, η 1.05, g 9.8.
TEST_F(CraneBeamTest, DesignMomentOfTwoCranesIsTheAbsoluteMaximum)
{
    const CPtr<CCrane> small = FourWheelCrane(20, 6, 50, 17.5, 6900, 700, 4900, CCrane::GRADE_A4_A5);
    const CPtr<CCrane> big = FourWheelCrane(40, 12, 100, 30, 8350, 700, 5950, CCrane::GRADE_A4_A5);
    const CPtr<CCrane> heavy = FourWheelCrane(28, 8, 50, 17.5, 6200, 950, 3700, CCrane::GRADE_A6);
    const CPtr<CCrane> wide = FourWheelCrane(48, 14, 100, 30, 8900, 950, 6000, CCrane::GRADE_A4_A5);
    struct Case {
        const char* name;
        CPtr<CCrane> first, second;
        int mode;
        double span, Mv;
    } cases[] = {
        {"12 m, identical cranes", small, small, 1, 12000, 3372.42},
        {"12 m, different cranes", big, heavy, 2, 12000, 5863.56},
        {"15 m, identical cranes", wide, wide, 1, 15000, 9862.59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraneProbe d;
        d.m_Input.m_Span = c.span;
        d.m_Input.m_nCraneMode = c.mode;
        PutCrane(d, c.first, 0);
        PutCrane(d, c.second, 1);
        d.GuideLoad();
        EXPECT_NEAR(d.m_Forces.GetMaxMv(nullptr, true).toD() * 1e-6, c.Mv, 0.005);
        // The shear and the horizontal moment stand at the same position.
        EXPECT_TRUE(d.m_Result.m_PosMh == d.m_Result.m_PosMv || c.mode == 2);
    }
    // The first case's maximum stands under the fifth wheel at 5108 mm.
    CraneProbe d;
    d.m_Input.m_nCraneMode = 1;
    PutCrane(d, small, 0);
    PutCrane(d, small, 1);
    d.GuideLoad();
    EXPECT_EQ(d.m_Result.m_PosMv.m_nKey, 4);
    std::vector<D::CraneLoad> row;
    int cranes = 0;
    d.m_Loads.GetCraneLoadByPos(d.m_Result.m_PosMv, D::CAL_MV, row, cranes);
    EXPECT_NEAR(
        (d.m_Result.m_PosMv.m_Pos + d.m_Loads.GetTotalL(row, d.m_Result.m_PosMv.m_nFirst, d.m_Result.m_PosMv.m_nKey))
            .toD(),
        5108.0, 0.5);
}

// Random wheel rows of two cranes against a scan of positions written here:
// the search finds the scan's maximum, and its stored position gives it.
TEST_F(CraneBeamTest, MaximumMomentOfRandomRowsMatchesAScan)
{
    unsigned state = 20261214u;
    auto next = [&](int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<unsigned>(n));
    };
    for (int i = 0; i < 60; ++i) {
        const int n1 = next(2) == 0 ? 2 : 4, n2 = next(2) == 0 ? 2 : 4;
        std::vector<double> loads, dists;
        const double p1 = 5000 + 1000 * next(40), p2 = 5000 + 1000 * next(40);
        for (int j = 0; j < n1 + n2; ++j) {
            loads.push_back(j < n1 ? p1 : p2);
            dists.push_back(j == 0 ? 0.0 : 50.0 * (2 + next(120)));
        }
        const double l = 500.0 * (8 + next(30));
        SCOPED_TRACE("case " + std::to_string(i));
        CraneProbe d;
        const auto row = Row(loads, dists, n1);
        CReal V;
        CRANE_POS pos;
        const double m = d.m_Loads.GetMaxMForOneCL(row, l, V, pos, 1.0).toD();
        const double scan = ScanMaxMoment(row, l, 1.0);
        EXPECT_GE(m, scan * (1 - 1e-9));
        EXPECT_NEAR(m, scan, scan * 1e-6);
        const std::vector<double> x =
            cranetest::Coords(row, pos.m_Pos.toD() - d.m_Loads.GetTotalL(row, 0, pos.m_nFirst).toD());
        double under = 0.0;
        for (size_t j = 0; j < row.size(); ++j) {
            const bool inGroup = static_cast<int>(j) >= pos.m_nFirst && static_cast<int>(j) <= pos.m_nLast;
            // Exactly the group stands on the span (a wheel on a support
            // carries nothing either way).
            EXPECT_TRUE(inGroup || x[j] <= 1e-3 || x[j] >= l - 1e-3) << j;
            if (!inGroup)
                continue;
            const double a = std::min(x[pos.m_nKey], x[j]), b = std::max(x[pos.m_nKey], x[j]);
            under += row[j].m_P.toD() * a * (l - b) / l;
        }
        EXPECT_NEAR(under, m, m * 1e-9);
    }
}
