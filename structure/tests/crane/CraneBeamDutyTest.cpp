// The crane beam's checks where the duty, the wheels or the beam's ends
// decide: the deflection of the wheels where they bend the beam most, the
// deflection limit of a beam carrying cranes of two duties, the fatigue
// ranges on the net section and light cranes that need none, and an end
// height that no search finds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "MessageSink.h"
#include "Output.h"
#include "ResultInfo.h"
#include "SecBase.h"
#include "codes/CodeTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::ResultRow;
using cranetest::SetWeldedI;
using cranetest::TwoWheelCrane;
using cranetest::WeldedIProps;

namespace {

// A 9 m beam, 1350 × 680 × 12 × 28 (Q235), of a 40 t A5 crane (36 t wheels
// 5000 apart, 6400 wide) and a 20 t crane of the given duty (21.5 t wheels
// 4400 apart, 5550 wide), both soft hook, no additional load; stiffeners
// every 1000 between flat supports of a middle bay, full-height ends.
void MixedDutyBeam(CraneProbe& d, int grade2 = CCrane::GRADE_A7, bool swap = false)
{
    CPtr<CCrane> c1 = TwoWheelCrane(36.0, 5000.0, 6400.0, CCrane::GRADE_A4_A5, CCrane::CRANE_SOFT_HOOK);
    c1->SetHoistLoad(40.0);
    CPtr<CCrane> c2 = TwoWheelCrane(21.5, 4400.0, 5550.0, grade2, CCrane::CRANE_SOFT_HOOK);
    c2->SetHoistLoad(20.0);
    d.m_Input.m_nCraneMode = 2;
    PutCrane(d, swap ? c2 : c1, 0);
    PutCrane(d, swap ? c1 : c2, 1);
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_OutLen = 9000.0;
    d.m_Input.m_AddVLoad = 0.0;
    d.m_Input.m_AddHLoad = 0.0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_bVRib = 0;
    d.m_Detail.m_bSRib = 0;
    d.m_Detail.m_EndOff = 5;
    d.m_Detail.m_EndOffA = 5;
    d.m_Detail.m_FSBanB = 90;
    d.m_Detail.m_HRibA = 1000;
    d.GuideLoad();
    SetWeldedI(d, 1350, 680, 680, 12, 28, 28);
    d.m_Detail.GetRibPos();
}

// The largest moment of two wheels P a apart on a simple span l (a < 0.586
// l): 2P(l/2 − a/4)²/l.
double TwoWheelMoment(double P, double a, double l)
{
    return 2.0 * P * (l / 2.0 - a / 4.0) * (l / 2.0 - a / 4.0) / l;
}

} // namespace

// GB 50017-2003 A.1.1 and 3.1.6: the vertical deflection under the
// characteristic wheel loads (η, no dynamic factor) where they bend the
// beam most, against l/800, l/1000 or l/1200 of the beam's heaviest duty.
//  - Two 11.5 t wheels 3400 apart on 7.5 m (10 t A3 with 5 t A2), Q345
//    605 × 320/260 × 8 × 14/12: symmetric at b = 2050 from each support,
//    P = 11.5 × 9.8 × 1.05 = 118.335 kN, Ix = 7.823e8,
//    δ = P·b·(3L² − 4b²)/(24·E·Ix) = 9.530 > 7500/800 = 9.375 (the handbook
//    0.1·Mk·l²/(E·Ix) gave 9.26 and passed).
//  - 50 t A5 (43 t wheels) with 20 t A8 (hard hook) on 9 m: the 50 t crane
//    bends it most, the A8 crane makes it heavy duty: l/1200 = 7.5.
//  - 12 m beam of crane 37 (four wheels): a brute-force scan of the wheels
//    over the span.
TEST_F(CraneBeamTest, VerticalDeflectionOfTheWheelsAtTheirWorstPlace)
{
    struct Case {
        const char* what;
        double span, H, B1, B2, tw, t1, t2;
        int steel; // 0 Q235, 1 Q345
        int cranes;
        double p1, tread1, width1;
        int grade1, hook1;
        double p2, tread2, width2;
        int grade2, hook2;
        double eta, q;
        double limit;  // mm
        double closed; // the hand figure, 0: the scan's
    } cases[] = {
        {"two 11.5 t wheels on 7.5 m",
         7500,
         605,
         320,
         260,
         8,
         14,
         12,
         1,
         2,
         11.5,
         3400,
         4400,
         CCrane::GRADE_A1_A3,
         CCrane::CRANE_SOFT_HOOK,
         7.5,
         3000,
         3800,
         CCrane::GRADE_A1_A3,
         CCrane::CRANE_SOFT_HOOK,
         1.05,
         0.0,
         9.375,
         9.530},
        {"50 t A5 with 20 t A8 on 9 m",
         9000,
         1200,
         500,
         400,
         12,
         22,
         20,
         1,
         2,
         43.0,
         5250,
         6650,
         CCrane::GRADE_A4_A5,
         CCrane::CRANE_SOFT_HOOK,
         23.0,
         4400,
         5600,
         CCrane::GRADE_A8,
         CCrane::CRANE_HARD_HOOK,
         1.04,
         1.5,
         7.5,
         0.0},
        {"20 t A8 with 50 t A5 on 9 m",
         9000,
         1200,
         500,
         400,
         12,
         22,
         20,
         1,
         2,
         23.0,
         4400,
         5600,
         CCrane::GRADE_A8,
         CCrane::CRANE_HARD_HOOK,
         43.0,
         5250,
         6650,
         CCrane::GRADE_A4_A5,
         CCrane::CRANE_SOFT_HOOK,
         1.04,
         0.0,
         7.5,
         0.0},
        {"one A5 crane on 12 m",  12000, 1000, 400, 300, 10, 20,   20,  0,    0,  28.0, 4400, 5600, CCrane::GRADE_A4_A5,
         CCrane::CRANE_SOFT_HOOK, 0,     0,    0,   0,   0,  1.05, 1.0, 12.0, 0.0},
    };
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        d.m_Input.m_nCraneMode = c.cranes;
        PutCrane(d, TwoWheelCrane(c.p1, c.tread1, c.width1, c.grade1, c.hook1), 0);
        if (c.cranes == 2)
            PutCrane(d, TwoWheelCrane(c.p2, c.tread2, c.width2, c.grade2, c.hook2), 1);
        d.m_Input.m_Span = c.span;
        d.m_Input.m_OutLen = c.span;
        d.m_Input.m_AddVLoad = c.q;
        d.m_Detail.m_bVarEnd = 0;
        d.GuideLoad();
        d.m_Input.m_Eta = c.eta;
        if (c.steel == 1) {
            d.m_Detail.m_Sec->SetMat(CPtr<CMat>(mats.GetMatSteel(2)));
            ASSERT_EQ(d.m_Detail.m_Sec->GetMat()->GetTypeDetail(), QD_STEEL_Q345);
        }
        SetWeldedI(d, c.H, c.B1, c.B2, c.tw, c.t1, c.t2);
        double Ix = 0.0, cy = 0.0;
        WeldedIProps(c.H, c.B1, c.B2, c.tw, c.t1, c.t2, Ix, cy);
        const double E = 206000.0, L = c.span;
        ASSERT_NEAR(d.m_Detail.m_Sec->Get(SEC_IX).toD(), Ix, Ix * 1e-9);
        // The crane bending the beam most: the heavier one alone.
        const bool first = c.cranes == 0 || c.p1 > c.p2;
        const double p = (first ? c.p1 : c.p2) * 1000.0 * 9.8 * c.eta;
        const double tread = first ? c.tread1 : c.tread2;
        double hand = c.closed;
        if (hand == 0.0)
            hand = (cranetest::ScanMaxDeflectionEI({p, p}, {0.0, tread}, L, 2.5) + 5.0 * c.q * L * L * L * L / 384.0) /
                   (E * Ix);
        d.m_results.RemoveAll();
        const double ratio = d.m_Checks.CheckVDef().toD();
        EXPECT_NEAR(ratio * c.limit, hand, hand * 2e-4);
        EXPECT_NEAR(L / d.m_Input.m_VDefLimit.toD(), c.limit, 1e-9);
        const CResultInfo* row = ResultRow(d, "竖向挠度计算值(mm)");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_bPassed, hand <= c.limit + 1e-3) << row->m_strValue.str() << " " << row->m_strLimit.str();
        // The limit as its rule gives it: 7500/800 = 9.375, not 9.4.
        EXPECT_STREQ(row->m_strLimit, c.limit == 9.375  ? "最大限值9.375"
                                      : c.limit == 12.0 ? "最大限值12.0"
                                                        : "最大限值7.5");
    }
}

// GB 50017-2003 6.2.3 gives αf for medium and heavy duty only: with the
// fatigue option on (its default), a beam of light cranes (A1~A3, one crane
// or two) gets one row saying fatigue is not required, and no stress-range
// rows of zeros; with an A4~A5 crane beside it the ranges are checked.
TEST_F(CraneBeamTest, LightCranesNeedNoFatigue)
{
    struct Case {
        int cranes, grade2;
        bool fatigue;
    } cases[] = {{0, 0, false}, {2, CCrane::GRADE_A1_A3, false}, {2, CCrane::GRADE_A4_A5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cranes) + " " + std::to_string(c.grade2));
        CraneProbe d;
        d.m_Input.m_nCraneMode = c.cranes;
        PutCrane(d, TwoWheelCrane(16.0, 4000, 5000, CCrane::GRADE_A1_A3, CCrane::CRANE_SOFT_HOOK), 0);
        if (c.cranes == 2)
            PutCrane(d, TwoWheelCrane(12.0, 3600, 4600, c.grade2, CCrane::CRANE_SOFT_HOOK), 1);
        d.m_Input.m_Span = 9000.0;
        d.m_Input.m_OutLen = 9000.0;
        ASSERT_EQ(d.m_Input.m_bFatigue, 1);
        d.Design();
        const std::string book = codetest::TextBook([&](COutput& o) { d.Output(&o); });
        for (const char* item : {"下翼处金属应力幅(N/mm2)", "肋端金属应力幅(N/mm2)", "下翼角焊缝剪应力幅(N/mm2)"}) {
            const CResultInfo* r = ResultRow(d, item);
            if (c.fatigue && std::string(item) != "下翼角焊缝剪应力幅(N/mm2)") {
                ASSERT_TRUE(r) << item;
                EXPECT_GT(std::atof(r->m_strValue.str().c_str()), 1.0) << item;
            } else if (!c.fatigue) {
                EXPECT_FALSE(r) << item << " " << r->m_strValue.str();
            }
        }
        const CResultInfo* none = ResultRow(d, "疲劳验算");
        EXPECT_EQ(none != nullptr, !c.fatigue);
        if (none) {
            EXPECT_STREQ(none->m_strLimit, "不需验算");
            EXPECT_TRUE(none->m_bPassed);
        }
        EXPECT_EQ(book.find("无须进行疲劳验算") != std::string::npos, !c.fatigue);
        // The end page's group says the same.
        EXPECT_TRUE(d.CheckBeamSecond());
        EXPECT_EQ(ResultRow(d, "疲劳验算") != nullptr, !c.fatigue);
        EXPECT_EQ(ResultRow(d, "下翼处金属应力幅(N/mm2)") != nullptr, c.fatigue);
    }
}

// A check never changes the engineer's section: 1500 × 560/460 × 12 ×
// 25/20 with reduced ends whose end cannot carry the end shear even at the
// full height (Vd 5000 kN on a 12 mm web: 1.2·Vd/(h0·tw) ≈ 344 > fv) keeps
// its plates; the end stays at the full height, the engineer is told, and
// the end shear row fails. (It became 1850 × 940 × 16 × 38 without a word.)
TEST_F(CraneBeamTest, EndHeightSearchLeavesTheEngineersSection)
{
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        d.GuideLoad();
        SetWeldedI(d, 1500, 560, 460, 12, 25, 20);
        d.m_Detail.m_bVarEnd = 1;
        d.m_Detail.m_nEndType = kind;
        d.m_Input.m_bUserForce = 1;
        d.m_Input.m_UserVd = 5e6;
        CMessageCollector said;
        EXPECT_FALSE(d.DesignHead());
        d.DesignBeam();
        const CSecBase& s = *d.m_Detail.m_Sec;
        EXPECT_EQ(s.Get(SEC_H).toD(), 1500.0);
        EXPECT_EQ(s.Get(SEC_B1).toD(), 560.0);
        EXPECT_EQ(s.Get(SEC_B2).toD(), 460.0);
        EXPECT_EQ(s.Get(SEC_TW).toD(), 12.0);
        EXPECT_EQ(s.Get(SEC_TF1).toD(), 25.0);
        EXPECT_EQ(s.Get(SEC_TF2).toD(), 20.0);
        EXPECT_EQ(d.m_Detail.m_EndH.toD(), 1500.0);
        EXPECT_TRUE(said.Said("截面未作修改")) << said.Joined().str();
        d.m_results.RemoveAll();
        d.m_Checks.CheckV();
        const CResultInfo* shear = ResultRow(d, "端部腹板剪应力强度比");
        ASSERT_TRUE(shear);
        EXPECT_FALSE(shear->m_bPassed);
    }
}

// The end height holds the end panel too (GB 50017-2003 4.3.3), whose
// length the step fixes: 12 m, one A8 40 t crane (hard hook), 1400 × 600/450
// × 10 × 28/22 with a brake plate, ends stepped at 720 mm. At hd = 1150 the
// end shear and the deflection hold but the first panel, 720 long on the
// lowered web, fails; the search goes on to 1300, where every row of the
// designed beam holds.
TEST_F(CraneBeamTest, EndHeightHoldsTheEndPanel)
{
    for (int support : {0, 1}) {
        SCOPED_TRACE(support);
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        PutCrane(d, TwoWheelCrane(40.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
        d.m_Input.m_Span = 12000.0;
        d.m_Input.m_OutLen = 12000.0;
        d.m_Detail.m_nBayType = 0;
        d.m_Detail.m_nSupport = support;
        d.m_Detail.m_bCtrl = 1;
        d.m_Detail.m_nCtrlType = 0;
        d.m_Detail.m_CtrlB = 1000.0;
        d.GuideLoad();
        SetWeldedI(d, 1400, 600, 450, 10, 28, 22);
        d.m_Detail.m_bVarEnd = 1;
        d.m_Detail.m_nEndType = 1;
        d.m_Detail.m_EndL1 = 1200.0;
        d.m_Detail.m_EndL2 = 720.0;

        CraneProbe low(d);
        low.m_Detail.m_EndH = 1150.0;
        low.m_Section.CalHeadMechanics();
        EXPECT_LE(low.m_Checks.CheckV().toD(), 1.0);
        EXPECT_LE(low.m_Checks.CheckVDef().toD(), 1.0);
        low.DesignUpFillet();
        low.DesignDnFillet();
        low.DesignOther();
        low.m_Detail.SetPlotInfo(0);
        low.Check();
        const CResultInfo* first = ResultRow(low, "区格Ⅰ局稳强度比");
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->m_bPassed) << first->m_strValue.str();

        CMessageCollector said;
        EXPECT_TRUE(d.DesignHead());
        EXPECT_EQ(d.m_Detail.m_EndH.toD(), 1300.0);
        d.DesignBeam();
        d.DesignOther();
        d.m_Detail.SetPlotInfo(0);
        d.Check();
        for (const CResultInfo& r : d.m_results)
            EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
        EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
    }
}

// GB 50017-2003 3.2.2 with GB 50009-2001 5.1.2: with two different cranes
// each acts with its own larger lateral force: the A7 hard-hook crane's
// sway αPmax = 0.2 × 30 t = 6 t a wheel (its braking 0.2 × (24 + 9)/4 =
// 1.65 t), the A5 crane's braking 0.1 × (17.6 + 6.6)/4 = 0.605 t (it has no
// sway force). Mh = 1.4 × g × the largest moment of these wheel forces over
// the span, both orders and each crane alone, by a scan; it exceeds both
// cranes braking and both swaying (the A5 crane then idle).
TEST_F(CraneBeamTest, TwoCranesLateralForceEachItsOwnLarger)
{
    for (double span : {6000.0, 9000.0, 12000.0}) {
        SCOPED_TRACE(span);
        CraneProbe d;
        d.m_Input.m_nCraneMode = 2;
        PutCrane(d, TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A7, CCrane::CRANE_HARD_HOOK), 0);
        PutCrane(d, TwoWheelCrane(22.0, 4400.0, 5550.0, CCrane::GRADE_A4_A5, CCrane::CRANE_SOFT_HOOK), 1);
        d.m_Input.m_Alpha[0] = 0.2;
        d.m_Input.m_Beta[0] = 0.2;
        d.m_Input.m_Alpha[1] = 0.0;
        d.m_Input.m_Beta[1] = 0.1;
        d.m_Input.m_Span = span;
        d.m_Input.m_OutLen = span;
        d.m_Input.m_AddHLoad = 0.0;
        d.GuideLoad();
        const double brake[2] = {0.2 * (24.0 + 9.0) / 4.0 * 1000.0, 0.1 * (17.6 + 6.6) / 4.0 * 1000.0};
        const double sway[2] = {0.2 * 30.0 * 1000.0, 0.0};
        // The largest moment (kg·mm) of per-wheel forces h[0], h[1] over
        // every arrangement of the two cranes.
        auto largest = [&](const double* h) {
            double best = 0.0;
            for (int lead = 0; lead < 2; ++lead) {
                for (int both = 0; both < 2; ++both) {
                    std::vector<CCraneBeamDesign::CraneLoad> row;
                    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(lead),
                                           both ? d.m_Input.GetCrane(1 - lead) : CPtr<CCrane>(), 1.0, 1.0, row);
                    for (auto& w : row)
                        w.m_P = w.m_nCrane == 1 ? h[lead] : h[1 - lead];
                    best = std::max(best, cranetest::ScanMaxMoment(row, span, 1.0));
                }
            }
            return best;
        };
        const double own[2] = {std::max(brake[0], sway[0]), std::max(brake[1], sway[1])};
        const double G = 1.4 * 9.8;
        const double hand = largest(own) * G;
        EXPECT_GT(hand, largest(brake) * G);
        EXPECT_GT(hand, largest(sway) * G * 1.01);
        EXPECT_NEAR(d.m_Forces.GetMaxMh(nullptr, true).toD(), hand, hand * 1e-6);
        EXPECT_EQ(d.m_Result.m_nMhType, CCraneBeamDesign::CAL_MH_OWN);
        // The book names each crane's force.
        const std::string text = codetest::TextBook([&](COutput& o) { d.m_Forces.GetMaxMh(&o, true); });
        EXPECT_NE(text.find("取各自较大横向作用力"), std::string::npos) << text;
        EXPECT_NE(text.find("0.2×30"), std::string::npos) << text;
    }
}

// GB 50017-2003 4.3.1 reduces the wheel loads by 0.9 on a light- or
// medium-duty beam only. The 40 t A5 crane's wheel on the beam an A7 crane
// makes heavy-duty enters every panel unreduced: F = 1.4 × 9.8 × 1.05 × 36 t
// = 518 616 N (σc = 518.6e3/(470 × 12) = 91.95 with the rail's lz), where
// it was 0.9 × that; beside another A5 crane the beam is medium-duty and
// 0.9 stays.
TEST_F(CraneBeamTest, MixedDutyPanelsTakeTheBeamsDuty)
{
    struct Case {
        const char* what;
        int grade2;
        bool swap;
        double F;
    } cases[] = {{"40 t A5 + 20 t A7", CCrane::GRADE_A7, false, 518616.0},
                 {"20 t A7 + 40 t A5", CCrane::GRADE_A7, true, 518616.0},
                 {"40 t A5 + 20 t A5", CCrane::GRADE_A4_A5, false, 0.9 * 518616.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        MixedDutyBeam(d, c.grade2, c.swap);
        ASSERT_GE(d.m_Detail.m_Panels.size(), 3u);
        for (int i : {0, 1}) {
            CRANE_POS pos;
            const CCraneBeamDesign::PartStableInfo rec = d.m_Checks.CheckPSPanel(i, pos);
            EXPECT_NEAR(rec.m_F.toD(), c.F, 0.5) << i;
        }
    }
}

// GB 50017-2003 6.2.3 with 3.1.6: the range of each crane alone with its
// own αf, the larger kept. 40 t A5 (αf 0.5) beside 20 t A7 (αf 0.8, soft
// hook): Mk = 2P(l/2 − a/4)²/l: 828.10 kN·m of the A5 crane, 541.27 of the
// A7 one; 0.8 × 541.27 = 433.0 > 0.5 × 828.10 = 414.05, so the A7 crane
// governs: Δσ = 0.8 × 541.27e6 × (Cny − tf2)/Inx (14.975 on the net section
// 631.813/1.826894e10 where the larger moment gave 14.32). Both orders; two
// A5 cranes take 0.5 × 828.10. The engineer's own Mvp on the A7 beam takes
// the larger αf, 0.8.
TEST_F(CraneBeamTest, MixedDutyFatigueTakesEachCraneWithItsOwnAlphaF)
{
    const double g = 9.8, l = 9000.0;
    const double M1 = TwoWheelMoment(36e3 * g, 5000.0, l), M2 = TwoWheelMoment(21.5e3 * g, 4400.0, l);
    EXPECT_NEAR(M1 * 1e-6, 828.10, 0.005);
    EXPECT_NEAR(M2 * 1e-6, 541.27, 0.01);
    struct Case {
        const char* what;
        int grade2;
        bool swap, user;
        double alphaM; // αf·ΔM, N·mm
    } cases[] = {{"40 t A5 + 20 t A7", CCrane::GRADE_A7, false, false, 0.8 * M2},
                 {"20 t A7 + 40 t A5", CCrane::GRADE_A7, true, false, 0.8 * M2},
                 {"40 t A5 + 20 t A5", CCrane::GRADE_A4_A5, false, false, 0.5 * M1},
                 {"40 t A5 + 20 t A7, Mvp 500 kN·m typed", CCrane::GRADE_A7, false, true, 0.8 * 5e8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        MixedDutyBeam(d, c.grade2, c.swap);
        if (c.user) {
            d.m_Input.m_bUserForce = 1;
            d.m_Input.m_UserMvp = 5e8;
        }
        d.m_Section.CalNetMechanics();
        d.m_results.RemoveAll();
        d.m_Checks.CheckBeamFatigue();
        const CResultInfo* row = ResultRow(d, "下翼处金属应力幅(N/mm2)");
        ASSERT_TRUE(row);
        const double hand = c.alphaM * (d.m_Result.m_Yn.toD() - 28.0) / d.m_Result.m_Inx.toD();
        EXPECT_NEAR(row->m_dValue, hand, hand * 1e-6);
    }
}

// GB 50017-2003 7.1.1: the T joint between web and top flange of a
// heavy-duty beam, or of a medium-duty one whose crane lifts 50 t or more,
// is fully penetrated: a fillet there is a failing row whatever its
// strength; a full-penetration weld, or a fillet under a 40 t A5 crane
// alone, has none.
TEST_F(CraneBeamTest, TopFlangeFilletOfAHeavyBeamFails)
{
    struct Case {
        const char* what;
        int cranes, grade2, weld;
        double hoist1;
        bool row;
    } cases[] = {{"40 t A5 + 20 t A7, fillet", 2, CCrane::GRADE_A7, 1, 40.0, true},
                 {"40 t A5 + 20 t A7, penetrated", 2, CCrane::GRADE_A7, 0, 40.0, false},
                 {"40 t A5 alone, fillet", 0, 0, 1, 40.0, false},
                 {"50 t A5 alone, fillet", 0, 0, 1, 50.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        MixedDutyBeam(d, c.grade2 ? c.grade2 : CCrane::GRADE_A4_A5);
        d.m_Input.GetCrane(0)->SetHoistLoad(c.hoist1);
        d.m_Input.m_nCraneMode = c.cranes;
        d.GuideLoad();
        d.m_Detail.m_nUpWeld = c.weld;
        d.m_Detail.m_Hfu = 10.0;
        d.m_results.RemoveAll();
        const bool ok = d.m_Checks.CheckBeamFillet();
        const CResultInfo* row = ResultRow(d, "上翼缘焊缝形式");
        ASSERT_EQ(row != nullptr, c.row);
        if (row) {
            EXPECT_FALSE(row->m_bPassed);
            EXPECT_STREQ(row->m_strLimit, "应焊透");
            EXPECT_FALSE(ok);
        }
        // The fillet's strength row stays.
        EXPECT_EQ(ResultRow(d, "上翼缘焊缝强度比") != nullptr, true);
    }
}

// GB 50017-2003 4.3.6 with 7.1.3: the support stiffener is cut clear of
// the flange welds at both ends and a fillet loses 2hf: h0 718 (H 774,
// flanges 28), cuts 35, hf 6: lw = 718 − 70 − 12 = 636; Vd 321 888 N:
// flat ξ = 321 888/(4 × 0.7 × 6 × 636)/160 = 0.1883 (0.1668 on h0),
// protruding ξ = 1.2 × 321 888 × 0.5/(0.7 × 6 × 636)/160 = 0.4519.
TEST_F(CraneBeamTest, SupportStiffenerWeldsOnTheirRealLength)
{
    for (int support : {0, 1}) {
        SCOPED_TRACE(support);
        CraneProbe d;
        MixedDutyBeam(d);
        SetWeldedI(d, 774, 400, 400, 10, 28, 28);
        d.m_Detail.m_nSupport = support;
        d.m_Input.m_bUserForce = 1;
        d.m_Input.m_UserVd = 321888.0;
        d.DesignSupport();
        d.m_Detail.m_HRibCutV = 35.0;
        d.m_Detail.m_FRibHf = 6.0;
        d.m_Detail.m_PRibHfw = 6.0;
        const double lw = 718.0 - 2 * 35.0 - 2 * 6.0;
        EXPECT_NEAR(d.m_Checks.SupportWeldLength(718.0, 6.0).toD(), 636.0, 1e-9);
        const double hand =
            support == 0 ? 321888.0 / (4 * 0.7 * 6 * lw) / 160.0 : 1.2 * 321888.0 * 0.5 / (0.7 * 6 * lw) / 160.0;
        EXPECT_NEAR(hand, support == 0 ? 0.1883 : 0.4519, 5e-5);
        d.m_results.RemoveAll();
        d.m_Checks.CheckSupportRib();
        const CResultInfo* row = ResultRow(d, support == 0 ? "平板加劲肋焊缝强度比" : "突缘加劲肋焊缝强度比");
        ASSERT_TRUE(row);
        EXPECT_NEAR(row->m_dValue, hand, 1e-9);
        // The designed leg holds on the shortened weld.
        d.DesignSupport();
        EXPECT_LE(
            d.m_Checks.SupportWeldRatio(support == 1, support == 0 ? d.m_Detail.m_FRibHf : d.m_Detail.m_PRibHfw).toD(),
            1.0);
    }
}

// The engineer's forces reach the web panels: typed equal to the computed
// ones the panels read as computed; doubled, the panels' mean moment and
// shear double (at least the doubled forces of the computed governing
// position), where they read 0.649580 whatever was typed.
TEST_F(CraneBeamTest, EngineersForcesReachTheWebPanels)
{
    CraneProbe d;
    MixedDutyBeam(d);
    const CReal Mv = d.m_Forces.GetMaxMv(nullptr, true), Vd = d.m_Forces.GetVd(nullptr, true);
    CRANE_POS pos;
    const int i = 0;
    const CCraneBeamDesign::PartStableInfo computed = d.m_Checks.CheckPSPanel(i, pos);
    d.m_Input.m_bUserForce = 1;
    d.m_Input.m_UserMv = Mv;
    d.m_Input.m_UserVd = Vd;
    EXPECT_NEAR(d.m_Checks.CheckPSPanel(i, pos).m_Value.toD(), computed.m_Value.toD(), 1e-9);
    d.m_Input.m_UserMv = Mv * 2.0;
    d.m_Input.m_UserVd = Vd * 2.0;
    const CCraneBeamDesign::PartStableInfo doubled = d.m_Checks.CheckPSPanel(i, pos);
    const CReal x1 = d.m_Detail.m_Panels[i].m_F, x2 = d.m_Detail.m_Panels[i + 1].m_F;
    const CReal atComputed = d.m_Checks.CheckPartStable(0, computed.m_F, computed.m_V * 2.0, computed.m_M * 2.0,
                                                        d.m_Detail.GetMeanH(x1, x2), x2 - x1, "Ⅰ", false);
    EXPECT_GT(doubled.m_Value.toD(), computed.m_Value.toD() * 1.05);
    EXPECT_GE(doubled.m_Value.toD(), atComputed.toD() - 1e-9);
}

// GB 50017-2003 4.1.4 wherever σ, τ and σc meet: at the largest support
// shear a wheel stands over the support (M = 0): crane 2's second wheel
// (23 650 kg with μ 1.1) there, its first in the next span, crane 1's
// wheels (37 800 kg) 575 + 700 = 1275 and 6275 further (crane 1 leading
// gives less, 37 800 × (1 + 4000/9000) + 23 650 × 2725/9000):
// R = 23 650 + 37 800 × (7725 + 2725)/9000 kg, Vd = 1.4 × 9.8 × η × R;
// τ = Vd·S1/(Ix·tw), S1 = 680 × 28 × 661; σc = 1.35 × 518 616/(lz × 12);
// ξ = √(σc² + 3τ²)/1.1/215 (about 0.66 where the largest moment gives
// 0.49).
TEST_F(CraneBeamTest, EquivalentStressAtTheLargestShearToo)
{
    CraneProbe d;
    MixedDutyBeam(d);
    d.m_Section.CalNetMechanics();
    d.m_Section.CalHeadMechanics();
    const double eta = d.m_Input.m_Eta.toD();
    const double R = 23650.0 + 37800.0 * (7725.0 + 2725.0) / 9000.0;
    const double Vd = 1.4 * 9.8 * eta * R;
    ASSERT_NEAR(d.m_Forces.GetVd(nullptr, true).toD(), Vd, 1e-6 * Vd);
    double Ix = 0.0, cy = 0.0;
    WeldedIProps(1350, 680, 680, 12, 28, 28, Ix, cy);
    const double S1 = 680.0 * 28.0 * (1350.0 - 14.0 - cy);
    const double tau = Vd * S1 / (Ix * 12.0);
    const double sc = 1.35 * 518616.0 / (d.m_Checks.GetLz(nullptr).toD() * 12.0);
    const double hand = std::sqrt(sc * sc + 3.0 * tau * tau) / 1.1 / 215.0;
    d.m_results.RemoveAll();
    const double xi = d.m_Checks.CheckEqualStress().toD();
    EXPECT_NEAR(xi, hand, hand * 1e-6);
    EXPECT_GT(hand, 0.6);
    const std::string text = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.m_Checks.CheckEqualStress();
        d.m_pOutput = nullptr;
    });
    EXPECT_NE(text.find("按支座最大剪力及最大轮压计算"), std::string::npos) << text;
}

// GB 50009-2001 5.3.1: no dynamic factor on lateral loads, for identical
// cranes as for two different ones: two 20 t A5 cranes (wheels 4400 apart,
// 5550 wide) between 9 m spans: Rh = β(Q + g)/4 per wheel × the column
// reaction of unit wheels: (0.1 × 22 000/4) × ΣRk/20 000, Rk by a scan of
// the characteristic wheels (it was 1.05 times that).
TEST_F(CraneBeamTest, IdenticalCranesLateralReactionWithoutDynamicFactor)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 1;
    CPtr<CCrane> c = TwoWheelCrane(20.0, 4400.0, 5550.0, CCrane::GRADE_A4_A5, CCrane::CRANE_SOFT_HOOK);
    PutCrane(d, c, 0);
    d.m_Input.m_Mu[0] = 1.05;
    d.m_Input.m_Alpha[0] = 0.0;
    d.m_Input.m_Beta[0] = 0.1;
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_OutLen = 9000.0;
    d.GuideLoad();
    std::vector<CCraneBeamDesign::CraneLoad> row;
    d.m_Loads.GetCraneLoad(c, c, 1.0, 1.0, row);
    const double Rk = cranetest::ScanMaxShear(row, 9000.0, 1.0, true);
    EXPECT_NEAR(Rk, d.m_Result.m_Rmax.toD() / 1.05, Rk * 1e-6);
    const double hand = 0.1 * 22000.0 / 4.0 * Rk / 20000.0;
    EXPECT_NEAR(d.m_Result.m_Rh.toD(), hand, hand * 1e-6);
}

// A limit prints the digits its rule gives: l/1200 of 7.5 m is 6.25 and
// l/800 9.375 (printed 6.2 and 9.4); a limit with more digits rounds to the
// safe side of its row.
TEST_F(CraneBeamTest, LimitsPrintAsTheRuleGivesThem)
{
    struct Case {
        double limit;
        bool isMax;
        const char* text;
    } cases[] = {{7500.0 / 1200.0, true, "6.25"}, {7500.0 / 800.0, true, "9.375"}, {12.0, true, "12.0"},
                 {378.0, false, "378.0"},         {1.0 / 3.0, true, "0.3"},        {1.0 / 3.0, false, "0.4"}};
    for (const Case& c : cases)
        EXPECT_STREQ(CCraneBeamChecks::LimitText(c.limit, c.isMax), c.text) << c.limit;
}
