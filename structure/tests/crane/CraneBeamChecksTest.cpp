// The crane beam's checks against closed forms of the welded fixture beam
// (H 1000, flanges 400 × 20 and 300 × 20, web 10, Q235, crane 37 alone on
// 12 m), the result-row conventions, the coefficient tables, the panel
// search, the design steps on degenerate data, and the section optimiser.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BookExpressions.h"
#include "Code.h"
#include "ImpossibleInputs.h"
#include "CraneTestSupport.h"
#include "Mat.h"
#include "MessageSink.h"
#include "Output.h"
#include "SBan.h"
#include "Stream.h"
#include "codes/CodeTestSupport.h"

using codetest::Has;
using codetest::TextBook;
using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::SetWeldedI;

namespace {

// The fixture: crane 37 alone, the oracle beam, no reduced ends.
void Fixture(CraneProbe& d)
{
    d.m_Input.m_nCraneMode = 0;
    d.m_Detail.m_bVarEnd = 0;
    d.GuideLoad();
    SetWeldedI(d, 1000, 400, 300, 10, 20, 20);
}

// The rows of the design from index from on, as "item|value|limit|verdict".
std::vector<std::string> Rows(const CCraneBeamDesign& d, size_t from = 0)
{
    std::vector<std::string> rows;
    for (size_t i = from; i < d.m_results.size(); ++i) {
        const CResultInfo& r = d.m_results[i];
        rows.push_back(std::string(r.m_strItem) + "|" + std::string(r.m_strValue) + "|" + std::string(r.m_strLimit) +
                       "|" + std::string(r.m_strResult) + "|" + std::to_string(r.m_nKey1) + "|" +
                       std::to_string(r.m_nKey2));
    }
    return rows;
}

const CResultInfo* FindRow(const CCraneBeamDesign& d, const char* item)
{
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == item)
            return &r;
    return nullptr;
}

// A number as the book writer prints it at 3 decimals.
std::string Num(double v)
{
    return TextBook([&](COutput& o) {
        o.SetPrecision(3);
        o << CReal(v);
    });
}

// A copy of crane i of the design with another duty and hook.
void Duty(CraneProbe& d, int i, int grade, int hook)
{
    CPtr<CCrane> c(new CCrane(*d.m_Input.GetCrane(i)));
    c->SetWorkGrade(grade);
    c->SetCraneType(hook);
    d.m_Input.SetCrane(c, i);
}

} // namespace

TEST_F(CraneBeamTest, FixtureSectionAndForcesAreTheOracles)
{
    CraneProbe d;
    Fixture(d);
    EXPECT_NEAR(d.m_Detail.m_Sec->Get(SEC_A).toD(), 23600.0, 1e-6);
    EXPECT_NEAR(d.m_Detail.m_Sec->Get(SEC_CY).toD(), 541.53, 0.005);
    EXPECT_NEAR(d.m_Detail.m_Sec->Get(SEC_IX).toD(), 4.05845e9, 5e4);
    EXPECT_NEAR(d.m_Result.m_Inx.toD(), 3.87891e9, 5e4);
    EXPECT_NEAR(d.m_Result.m_Yn.toD(), 524.56, 0.005);
    EXPECT_NEAR(d.m_Result.m_Wnx1.toD(), 7.39453e6, 5.0);
    EXPECT_NEAR(d.m_Forces.GetMaxMv(nullptr, true).toD() * 1e-6, 1035.07, 0.005);
    EXPECT_NEAR(d.m_Forces.GetMaxMvk(nullptr, true).toD() * 1e-6, 704.13, 0.005);
}

TEST_F(CraneBeamTest, FlangeStressAndDeflectionOfTheFixture)
{
    CraneProbe d;
    Fixture(d);
    d.m_results.RemoveAll();
    // f = 205 for a 20 mm Q235 plate.
    EXPECT_NEAR(d.m_Checks.CheckBFStress().toD(), 1035.07e6 / 7.39453e6 / 205.0, 1e-4);
    const CResultInfo* bf = FindRow(d, "下翼缘受拉强度比");
    ASSERT_TRUE(bf);
    EXPECT_EQ(bf->m_nKey1, 1);
    EXPECT_EQ(bf->m_nKey2, 0);
    EXPECT_STREQ(bf->m_strResult, "满足");

    // The deflection with equal end and mid-span sections against l/1000:
    // crane 37's wheels (η, no dynamic factor, GB 50017-2003 3.1.6) where
    // they bend the beam most, by a scan of the wheels over the span, with
    // the additional load's 5·q·l⁴/384 (the handbook's 0.1·Mvk·l²/(E·Ix)
    // gave 12.128).
    d.m_Input.m_VDefLimit = 1000.0;
    const double E = 206000.0, Ix = d.m_Detail.m_Sec->Get(SEC_IX).toD(), L = 12000.0;
    std::vector<CCraneBeamDesign::CraneLoad> wheels;
    d.m_Loads.GetCraneLoad(d.m_Input.GetCrane(0), CPtr<CCrane>(), 1.0, 0.0, wheels);
    std::vector<double> P, at;
    for (const auto& w : wheels) {
        P.push_back(w.m_P.toD() * 9.8 * d.m_Input.m_Eta.toD());
        at.push_back((at.empty() ? 0.0 : at.back()) + w.m_Dist.toD());
    }
    const double q = d.m_Input.m_AddVLoad.toD();
    const double delta = (cranetest::ScanMaxDeflectionEI(P, at, L, 2.5) + 5.0 * q * L * L * L * L / 384.0) / (E * Ix);
    EXPECT_GT(delta, 12.128 * 1.02);
    EXPECT_NEAR(d.m_Checks.CheckVDef().toD(), delta / 12.0, delta / 12.0 * 2e-4);
    const CResultInfo* def = FindRow(d, "竖向挠度计算值(mm)");
    ASSERT_TRUE(def);
    EXPECT_STREQ(def->m_strValue, CString::Formatted("%.2f", delta));
    EXPECT_STREQ(def->m_strLimit, "最大限值12.0");
    EXPECT_STREQ(def->m_strResult, "不满足");
    EXPECT_EQ(def->m_nKey1, 2);
}

// A ratio holds unless it exceeds its limit by more than 0.001; the book's
// line ends with the relation, the limit and the verdict.
TEST_F(CraneBeamTest, ResultRowsJudgeWithTheTolerance)
{
    struct Case {
        double value, limit;
        bool isMax;
        const char* verdict;
        const char* line;
    } cases[] = {
        {1.0009, 1.0, true, "满足", "≤1，满足\n"},    {1.0011, 1.0, true, "不满足", "＞1，不满足\n"},
        {12.0005, 12.0, true, "满足", "≤12，满足\n"}, {4.998, 5.0, false, "不满足", "<5，不满足\n"},
        {4.9995, 5.0, false, "满足", "≥5，满足\n"},
    };
    for (const Case& c : cases) {
        CraneProbe d;
        d.m_results.RemoveAll();
        CResultInfo row;
        row.m_nKey1 = 3;
        row.m_strItem = "x";
        const std::string text = TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.m_Checks.AddResult(row, c.value, c.limit, c.isMax, true);
            d.m_pOutput = nullptr;
        });
        ASSERT_EQ(d.m_results.size(), 1u);
        EXPECT_STREQ(d.m_results[0].m_strResult, c.verdict) << c.value;
        EXPECT_EQ(d.m_results[0].m_bPassed, std::string(c.verdict) == "满足");
        EXPECT_TRUE(Has(text, c.line)) << text;
        EXPECT_STREQ(d.m_results[0].m_strLimit, CString::Formatted(c.isMax ? "最大限值%.1f" : "最小限值%.1f", c.limit));
    }
    // A value that is no number never holds.
    CraneProbe d;
    CResultInfo row;
    d.m_Checks.AddResult(row, std::nan(""), 1.0, true, false);
    EXPECT_FALSE(d.m_results.back().m_bPassed);
}

TEST_F(CraneBeamTest, FatigueOfTheFixtureAndTheClassRanges)
{
    CraneProbe d;
    Fixture(d);
    // ΔM = 650 kN·m through the user's fatigue moment: the range itself.
    d.m_Input.m_bUserForce = 1;
    d.m_Input.m_bFatigue = 1;
    d.m_Input.m_UserMvp = 650e6;
    ASSERT_EQ(d.m_Loads.GetAlphaF(0, nullptr).toD(), 0.5) << "crane 37 is medium duty";
    // GB 50017-2003 6.2.3 on the net section of the strength rows (the
    // fixture's oracle: Inx 3.87891e9, Cny 524.56; the gross section's
    // 41.76 was low).
    const double ds = 0.5 * 650e6 * (524.56 - 20.0) / 3.87891e9;
    EXPECT_NEAR(ds, 42.28, 0.005);

    // [Δσ] = (C / 2×10⁶)^(1/β) of GB 50017-2003 table 6.2.1.
    auto range = [](double C, double beta) { return std::pow(C / 2e6, 1.0 / beta); };
    struct Case {
        int weld, proc;
        double C, beta;
    } cases[] = {{0, 1, 861e12, 4}, {1, 1, 3.26e12, 3}, {1, 0, 2.18e12, 3}};
    for (const Case& c : cases) {
        d.m_Detail.m_nDnWeld = c.weld;
        d.m_Detail.m_nWeldProc = c.proc;
        d.m_results.RemoveAll();
        const double limit = std::round(range(c.C, c.beta));
        EXPECT_NEAR(d.m_Checks.CheckBeamFatigue().toD(), ds / limit, 2e-5) << c.weld << c.proc;
        const CResultInfo* r = FindRow(d, "下翼处金属应力幅(N/mm2)");
        ASSERT_TRUE(r);
        EXPECT_STREQ(r->m_strLimit, CString::Formatted("最大限值%.1f", limit));
        EXPECT_EQ(r->m_nKey1, 2);
        EXPECT_EQ(FindRow(d, "下翼角焊缝剪应力幅(N/mm2)") != nullptr, c.weld == 1);
    }
    const CResultInfo* shear = FindRow(d, "下翼角焊缝剪应力幅(N/mm2)");
    ASSERT_TRUE(shear);
    EXPECT_STREQ(shear->m_strLimit, CString::Formatted("最大限值%.1f", std::round(range(0.41e12, 3))));
    // The stiffener end: class 4, or class 5 with the arc broken off.
    for (int broken : {0, 1}) {
        d.m_Detail.m_nHRibEndWeld = broken;
        d.m_results.RemoveAll();
        d.m_Checks.CheckRibFatigue();
        const CResultInfo* r = FindRow(d, "肋端金属应力幅(N/mm2)");
        ASSERT_TRUE(r);
        const double limit = std::round(broken ? range(1.47e12, 3) : range(2.18e12, 3));
        EXPECT_STREQ(r->m_strLimit, CString::Formatted("最大限值%.1f", limit));
        EXPECT_EQ(r->m_nKey1, 3);
    }
}

TEST_F(CraneBeamTest, StiffenerGapRoundsToFiveMillimetres)
{
    struct Case {
        double need, gap;
        bool within;
    } cases[] = {{55.005, 55, true},  {55.02, 60, true}, {100.0005, 100, true},     {101, 100, false},
                 {49.9995, 50, true}, {12, 50, true},    {std::nan(""), 100, false}};
    for (const Case& c : cases) {
        CReal gap;
        EXPECT_EQ(CCraneBeamDesign::RibGapFor(c.need, gap), c.within) << c.need;
        EXPECT_EQ(gap.toD(), c.gap) << c.need;
    }
    // A crane without an under-load factor (light duty) needs no gap.
    CraneProbe d;
    Duty(d, 0, CCrane::GRADE_A1_A3, CCrane::CRANE_SOFT_HOOK);
    d.m_Input.m_nCraneMode = 0;
    d.m_Input.m_bFatigue = 1;
    d.m_Detail.m_HRibGap = 80.0;
    EXPECT_TRUE(d.DesignRibGap());
    EXPECT_EQ(d.m_Detail.m_HRibGap.toD(), 50.0);
}

// The fatigue factor comes from the crane that leads the fatigue moment:
// its index, not its number, picks the crane.
TEST_F(CraneBeamTest, FatigueFactorOfTheLeadingCrane)
{
    CraneProbe d;
    Fixture(d);
    d.m_Input.m_nCraneMode = 2;
    CPtr<CCrane> other = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(48);
    d.m_Input.SetCrane(other, 1);
    Duty(d, 1, CCrane::GRADE_A7, CCrane::CRANE_HARD_HOOK);
    ASSERT_FALSE(d.IsTwoCraneSame());
    for (int lead : {0, 1}) {
        d.m_Result.m_PosMvp.m_nLead = lead;
        const std::string text = TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.m_Checks.CheckBeamFatigue();
            d.m_pOutput = nullptr;
        });
        EXPECT_TRUE(Has(text, lead == 0 ? "中级工作制软钩吊车" : "重级工作制硬钩吊车")) << lead << text;
    }
}

TEST_F(CraneBeamTest, HorizontalDeflectionOnlyForHeavyCranesWithBrakes)
{
    CraneProbe d;
    Fixture(d);
    d.m_results.RemoveAll();
    EXPECT_EQ(d.m_Checks.CheckHDef().toD(), 0.0);
    const CResultInfo* r = FindRow(d, "水平挠度计算值(mm)");
    ASSERT_TRUE(r);
    EXPECT_STREQ(r->m_strLimit, "不需验算");
    EXPECT_STREQ(r->m_strValue, "0");
    EXPECT_TRUE(r->m_bPassed);

    d.m_Detail.m_bCtrl = 1;
    Duty(d, 0, CCrane::GRADE_A6, CCrane::CRANE_SOFT_HOOK);
    EXPECT_EQ(d.m_Checks.CheckHDef().toD(), 0.0) << "A6 needs no check";
    Duty(d, 0, CCrane::GRADE_A7, CCrane::CRANE_SOFT_HOOK);
    d.m_Detail.m_nCtrlType = 0;
    const CReal plate = d.m_Checks.CheckHDef();
    const double E = 206000.0, l = 12000.0;
    // The plate: the crane's lateral wheel forces β·(Q + g)/2/n (GB
    // 50009-2001 5.1.2) where they bend it most, by a scan of the wheels
    // over the span, with the additional load's 5·q·l⁴/384 (it was
    // 0.1·Mhk·l²/(E·Iy), short of the superposition).
    const CPtr<CCrane> crane = d.m_Input.GetCrane(0);
    const double T = d.m_Input.m_Beta[0].toD() * (crane->GetHoistLoad() + crane->GetLittleCraneWeight()).toD() / 2.0 /
                     crane->GetWheelCount() * 1000.0 * 9.8;
    std::vector<CCraneBeamDesign::CraneLoad> wheels;
    d.m_Loads.GetCraneLoad(crane, CPtr<CCrane>(), 1.0, 0.0, wheels);
    std::vector<double> P, at;
    for (const auto& w : wheels) {
        P.push_back(T);
        at.push_back((at.empty() ? 0.0 : at.back()) + w.m_Dist.toD());
    }
    const double q = d.m_Input.m_AddHLoad.toD();
    const double delta = (cranetest::ScanMaxDeflectionEI(P, at, l, 5.0) + 5.0 * q * l * l * l * l / 384.0) /
                         (E * d.m_Section.GetCtrlIy().toD());
    EXPECT_NEAR(plate.toD(), delta / (l / 2200.0), delta / (l / 2200.0) * 2e-4);
    d.m_Detail.m_nCtrlType = 1;
    const CReal truss = d.m_Checks.CheckHDef();
    EXPECT_NEAR(truss.toD(),
                d.m_Forces.GetMaxMhk(nullptr, true).toD() * l * l / (E * d.m_Section.GetCtrlIy().toD()) * 0.125 /
                    (l / 2200.0),
                1e-9);
}

TEST_F(CraneBeamTest, CoefficientTablesAndCriticalFactors)
{
    struct Look {
        void (*f)(const CReal&, CReal&, CReal&);
        double key, p, q;
    } looks[] = {
        {&CCraneBeamChecks::CalculateK12, 0.1, 712, 700},      {&CCraneBeamChecks::CalculateK12, 6.0, 408, 323},
        {&CCraneBeamChecks::CalculateK12, 4.9995, 408, 323},   {&CCraneBeamChecks::CalculateK12, 0.25, 710.5, 698.5},
        {&CCraneBeamChecks::CalculateK12, 1.95, 564.5, 515.5}, {&CCraneBeamChecks::CalculateK34, 1.05, 450, 915.5},
        {&CCraneBeamChecks::CalculateK34, 0.02, 21, 2362},     {&CCraneBeamChecks::CalculateC12, 0.7, 550.5, 715},
        {&CCraneBeamChecks::CalculateC12, 2.5, 166, 1745},
    };
    for (const Look& l : looks) {
        CReal p, q;
        l.f(l.key, p, q);
        EXPECT_NEAR(p.toD(), l.p, 1e-9) << l.key;
        EXPECT_NEAR(q.toD(), l.q, 1e-9) << l.key;
    }
    const CString none;
    struct Factor {
        CReal (*f)(const CReal&, const CString&, const CString&, COutput*);
        double lambda, value;
    } factors[] = {
        {&CCraneBeamChecks::GetCetaLimit, 0.8505, 1.0}, {&CCraneBeamChecks::GetCetaLimit, 1.0, 0.8875},
        {&CCraneBeamChecks::GetCetaLimit, 1.25, 0.7},   {&CCraneBeamChecks::GetCetaLimit, 1.26, 1.1 / 1.5876},
        {&CCraneBeamChecks::GetTaoLimit, 1.0, 0.882},   {&CCraneBeamChecks::GetTaoLimit, 2.0, 0.275},
        {&CCraneBeamChecks::GetCetaCLimit, 1.2, 0.763}, {&CCraneBeamChecks::GetCetaCLimit, 1.5, 1.1 / 2.25},
        {&CCraneBeamChecks::GetCetaLimit, 0.0, 1.0},
    };
    for (const Factor& f : factors)
        EXPECT_NEAR(f.f(f.lambda, none, none, nullptr).toD(), f.value, 1e-9) << f.lambda;
    const std::string text = TextBook([&](COutput& o) { CCraneBeamChecks::GetCetaLimit(1.0, "b", "cr", &o); });
    EXPECT_EQ(text, "0.85≤λb≤1.25，取σcr=(1-0.75*(λb-0.85))*fw");
}

// The stability row divides by the top fibre's gross modulus, the one φb
// of B.1 is taken with: welded I 1036 deep, top flange 400 × 20, bottom
// 300 × 16, web 10, Q345, the default cranes, unbraced over 12 m and 6 m
// (with the smallest modulus in φb: 1.278 and 0.882). By hand: Wx (top)
// = 4.03501e9/(1036 − 588) = 9.00673e6 mm³, Wy = 1.4275e8/200 = 713750 mm³,
// f = 295; φ'b 0.4471 (12 m, φb ≤ 0.6) and 0.8847 (6 m, from φb 1.5223);
// γy = 1.0 (fatigue checked, 4.1.1):
//   12 m: (416.03 + 71.91)/295 = 1.6540;  6 m: (210.26 + 71.91)/295 = 0.9565.
TEST_F(CraneBeamTest, WholeStabilityUsesTheTopFibre)
{
    struct Case {
        double l1, xi;
    } cases[] = {{12000, 1.6540}, {6000, 0.9565}};
    for (const Case& k : cases) {
        CraneProbe d;
        d.m_Detail.m_bVarEnd = 0;
        d.GuideLoad();
        SetWeldedI(d, 1036, 400, 300, 10, 20, 16);
        d.m_Detail.m_Sec->SetMat(codetest::Steel(QD_STEEL_Q345, 345.0));
        d.m_Section.CalNetMechanics();
        d.m_Section.CalHeadMechanics();
        d.m_Input.m_OutLen = k.l1;
        d.m_results.RemoveAll();
        EXPECT_NEAR(d.m_Checks.CheckWholeStab().toD(), k.xi, 5e-4) << k.l1;
        const CResultInfo* row = FindRow(d, "整体稳定强度比");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_bPassed, k.xi < 1.0);
    }
}

TEST_F(CraneBeamTest, MeanHeightOfReducedEnds)
{
    CraneProbe d;
    SetWeldedI(d, 1200, 400, 400, 12, 20, 20);
    d.m_Detail.m_bVarEnd = 0;
    EXPECT_EQ(d.m_Detail.GetMeanH(0, 400).toD(), 1200.0);
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_nEndType = 0;
    d.m_Detail.m_EndOff = 0;
    d.m_Detail.m_EndH = 800;
    d.m_Detail.m_EndL1 = 500;
    d.m_Detail.m_EndL2 = 1500;
    EXPECT_NEAR(d.m_Detail.GetMeanH(0, 400).toD(), 800.0, 1e-9);
    EXPECT_NEAR(d.m_Detail.GetMeanH(500, 1000).toD(), 900.0, 1e-9);
    EXPECT_NEAR(d.m_Detail.GetMeanH(1000, 2000).toD(), 1150.0, 1e-9);
    EXPECT_NEAR(d.m_Detail.GetMeanH(1500, 2500).toD(), 1200.0, 1e-9);
    // A taper that does not rise steps at sd instead of dividing by zero.
    d.m_Detail.m_EndL2 = 500;
    EXPECT_EQ(d.m_Detail.GetMeanH(100, 400).toD(), 800.0);
    EXPECT_EQ(d.m_Detail.GetMeanH(600, 900).toD(), 1200.0);
    d.m_Detail.m_nEndType = 1;
    d.m_Detail.m_EndL2 = 1500;
    EXPECT_EQ(d.m_Detail.GetMeanH(1000, 1400).toD(), 800.0);
    // A stretch across the step takes the mean of both heights.
    EXPECT_NEAR(d.m_Detail.GetMeanH(1400, 2000).toD(), (100 * 800 + 500 * 1200) / 600.0, 1e-9);

    // The right end is reduced too, measured back from the end of a middle
    // bay (12000 − 5) or from the support over the column of an end bay
    // (12000 − 600 + 90/2): its panels are the left ones' mirror images.
    d.m_Detail.m_nEndType = 0;
    d.m_Input.m_Span = 12000;
    d.m_Detail.m_EndOffA = 5;
    d.m_Detail.m_ColOff = 600;
    d.m_Detail.m_FSBanB = 90;
    for (int bay : {0, 1}) {
        SCOPED_TRACE(bay);
        d.m_Detail.m_nBayType = bay;
        const double xE = bay == 0 ? 11995 : 11445;
        EXPECT_NEAR(d.m_Detail.GetMeanH(xE - 400, xE).toD(), 800.0, 1e-9);
        EXPECT_NEAR(d.m_Detail.GetMeanH(xE - 1000, xE - 500).toD(), 900.0, 1e-9);
        EXPECT_NEAR(d.m_Detail.GetMeanH(xE - 2000, xE - 1000).toD(), 1150.0, 1e-9);
        EXPECT_NEAR(d.m_Detail.GetMeanH(5000, 7000).toD(), 1200.0, 1e-9);
    }
    // Past an end bay's column support the beam keeps its end height.
    EXPECT_NEAR(d.m_Detail.GetMeanH(11400, 11837).toD(), 800.0, 1e-9);
}

// GB 50017-2003 4.3.3 takes each panel at the web height where it stands:
// every panel of a reduced-end beam, at both ends of a middle and of an end
// bay, takes the mean height of the outline the elevation draws. H 1500,
// hd 750, su 300, sd 1000, ends 5 from the axes (N01's square step puts its
// stiffeners at 5 + 1000 and 11 445 − 1000: both end panels are 750 high).
// The oracle integrates the outline by the midpoint rule in 0.05 mm steps;
// two arc figures by hand (r = 300, the arc from u = 700 to 1000):
//   u 500 … 1000: (200 × 750 + 1050 × 300 − π × 300²/4) / 500 = 788.63
//   u 500 … 1200: (394 314.2 + 200 × 1500) / 700 = 991.88
TEST_F(CraneBeamTest, EveryPanelTakesTheHeightOfItsOutline)
{
    const double H = 1500, hd = 750, su = 300, sd = 1000, el = 5;
    const double pi = std::acos(-1.0);
    EXPECT_NEAR((200 * hd + 1050 * su - pi * su * su / 4) / 500, 788.63, 0.005);
    for (int kind : {0, 1, 2}) {
        for (int bay : {0, 1}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " bay " + std::to_string(bay));
            CraneProbe d;
            d.m_Input.m_nCraneMode = 0;
            d.GuideLoad();
            SetWeldedI(d, H, 760, 760, 14, 30, 30);
            d.m_Input.m_Span = 12000;
            d.m_Detail.m_nSupport = 1;
            d.m_Detail.m_nBayType = bay;
            d.m_Detail.m_EndOff = el;
            d.m_Detail.m_EndOffA = 5;
            d.m_Detail.m_ColOff = 600;
            d.m_Detail.m_FSBanB = 90;
            d.m_Detail.m_bVarEnd = 1;
            d.m_Detail.m_nEndType = kind;
            d.m_Detail.m_EndH = hd;
            d.m_Detail.m_EndL1 = su;
            d.m_Detail.m_EndL2 = sd;
            d.m_Detail.m_HRibA = 1800;
            d.m_Detail.m_bVRib = 0;
            d.m_Detail.GetRibPos();
            const double xR = bay == 0 ? 11995.0 : 11445.0;
            auto outline = [&](double x) {
                const double u = x > xR ? -1.0 : std::min(x - el, xR - x);
                if (u < 0)
                    return hd;
                if (kind == 0)
                    return u <= su ? hd : u >= sd ? H : hd + (H - hd) * (u - su) / (sd - su);
                if (kind == 2 && u > sd - su && u < sd)
                    return std::min(H, hd + su - std::sqrt(su * su - (u - sd + su) * (u - sd + su)));
                return u < sd ? hd : H;
            };
            auto mean = [&](double x1, double x2) {
                const double step = 0.05;
                double area = 0;
                for (double x = x1 + step / 2; x < x2; x += step)
                    area += outline(x) * step;
                return area / (x2 - x1);
            };
            const size_t n = d.m_Detail.m_Panels.size();
            ASSERT_GE(n, 4u);
            for (size_t i = 0; i + 1 < n; ++i) {
                const double x1 = d.m_Detail.m_Panels[i].m_F.toD(), x2 = d.m_Detail.m_Panels[i + 1].m_F.toD();
                EXPECT_NEAR(d.m_Detail.GetMeanH(x1, x2).toD(), mean(x1, x2), 0.02) << x1 << " … " << x2;
            }
            // The panels at the square step stand wholly on the end height.
            if (kind == 1) {
                const size_t right = n - (bay == 0 ? 2 : 3);
                EXPECT_DOUBLE_EQ(d.m_Detail.GetMeanH(d.m_Detail.m_Panels[0].m_F, d.m_Detail.m_Panels[1].m_F).toD(), hd);
                EXPECT_DOUBLE_EQ(
                    d.m_Detail.GetMeanH(d.m_Detail.m_Panels[right].m_F, d.m_Detail.m_Panels[right + 1].m_F).toD(), hd);
            }
            if (kind == 2) {
                EXPECT_NEAR(d.m_Detail.GetMeanH(el + 500, el + 1000).toD(), 788.63, 0.005);
                EXPECT_NEAR(d.m_Detail.GetMeanH(el + 500, el + 1200).toD(), 991.88, 0.005);
                EXPECT_NEAR(d.m_Detail.GetMeanH(xR - 1000, xR - 500).toD(), 788.63, 0.005);
                EXPECT_NEAR(d.m_Detail.GetMeanH(xR - 1200, xR - 500).toD(), 991.88, 0.005);
            }
        }
    }
}

// Every panel between two stiffener records is examined, the right half's
// panels too; without two records the stiffener page fails with an advisory
// row instead of reading past the list.
TEST_F(CraneBeamTest, PanelSearchExaminesEveryPanel)
{
    CraneProbe d;
    Fixture(d);
    d.m_Detail.m_nBayType = 0;
    struct Case {
        int records, examined;
    } cases[] = {{9, 8}, {10, 9}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        d.m_Detail.m_Panels.clear();
        const double step = c.records > 1 ? 11900.0 / (c.records - 1) : 0.0;
        for (int i = 0; i < c.records; ++i)
            d.m_Detail.m_Panels.push_back({50.0 + i * step, -400.0, 10.0, 100.0});
        std::vector<CRANE_POS> pos;
        std::vector<CCraneBeamDesign::PartStableInfo> panels;
        d.m_Checks.CheckPS(pos, panels);
        EXPECT_EQ(static_cast<int>(panels.size()), c.examined) << c.records;
        EXPECT_EQ(pos.size(), panels.size());
        const bool ok = d.CheckRib();
        if (c.examined == 0) {
            EXPECT_FALSE(ok);
            const CResultInfo* r = FindRow(d, "腹板区格局部稳定性验算");
            ASSERT_TRUE(r) << c.records;
            EXPECT_FALSE(r->m_bPassed);
            EXPECT_EQ(r->m_nKey2, 1);
        }
    }
    d.m_Detail.m_Panels.clear();
    for (int i = 0; i < 10; ++i)
        d.m_Detail.m_Panels.push_back({50.0 + i * 11900.0 / 9.0, -400.0, 10.0, 100.0});
    std::vector<CRANE_POS> pos;
    std::vector<CCraneBeamDesign::PartStableInfo> panels;
    d.m_Checks.CheckPS(pos, panels);
    ASSERT_EQ(panels.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_GT(panels[i].m_Value.toD(), 0.0) << i;
}

// The one-panel check: rows only when asked, the same ratio either way;
// a tie within the precision lets the lower panel govern.
TEST_F(CraneBeamTest, OnePanelRowsAndLongitudinalStiffener)
{
    CraneProbe d;
    Fixture(d);
    d.m_Detail.m_bVRib = 0;
    d.m_results.RemoveAll();
    const CReal F = 400e3, V = 300e3, M = 800e6;
    const CReal silent = d.m_Checks.CheckPartStable(0, F, V, M, 1000.0, 1500.0, "Ⅱ", false);
    EXPECT_TRUE(d.m_results.empty());
    const CReal withRows = d.m_Checks.CheckPartStable(0, F, V, M, 1000.0, 1500.0, "Ⅱ", true);
    EXPECT_EQ(silent.toD(), withRows.toD());
    ASSERT_EQ(d.m_results.size(), 2u);
    EXPECT_EQ(d.m_results[0].m_nKey2, 2);
    EXPECT_STREQ(d.m_results[1].m_strItem, "区格Ⅱ局稳强度比");
    EXPECT_EQ(d.m_results[1].m_nKey1, 3);

    // Transverse stiffeners only against the clause by hand.
    const double tw = 10, h0 = 960, cy = d.m_Detail.m_Sec->Get(SEC_CY).toD(), Ix = d.m_Detail.m_Sec->Get(SEC_IX).toD();
    const double hc = 1000 - cy - 20, cf = 1.0, lz = 50 + 5 * 20 + 2 * 140;
    const double s = M.toD() * hc / Ix, t = V.toD() / h0 / tw, sc = F.toD() / lz / tw;
    auto phi = [](double l, double a, double b, double c) {
        return l <= a ? 1.0 : l <= b ? 1 - c * (l - a) : 1.1 / l / l;
    };
    const double lb = 2 * hc / tw / 177 / cf, r = 1500.0 / h0;
    const double ls = h0 / tw / (41 * std::sqrt(5.34 + 4 / r / r)) / cf;
    const double lc = h0 / tw / (28 * std::sqrt(18.9 - 5 * r)) / cf;
    const double scr = phi(lb, 0.85, 1.25, 0.75) * 215, tcr = phi(ls, 0.8, 1.2, 0.59) * 125,
                 sccr = phi(lc, 0.9, 1.2, 0.79) * 215;
    EXPECT_NEAR(silent.toD(), (s / scr) * (s / scr) + (t / tcr) * (t / tcr) + sc / sccr, 1e-9);

    d.m_Detail.m_bVRib = 1;
    d.m_Detail.m_VRibH1 = 200.0;
    d.m_results.RemoveAll();
    d.m_Checks.CheckPartStable(1, F, V, M, 1000.0, 1500.0, "Ⅲ", true);
    ASSERT_EQ(d.m_results.size(), 3u);
    EXPECT_STREQ(d.m_results[1].m_strItem, "区格Ⅲ压区局稳强度比");
    EXPECT_STREQ(d.m_results[2].m_strItem, "区格Ⅲ拉区局稳强度比");
}

TEST_F(CraneBeamTest, BrakeStructureDesign)
{
    CraneProbe d;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 1;
    d.m_Detail.m_CtrlT = 777.0;
    struct Case {
        double a, C, d;
    } cases[] = {{500, 1000, 1000}, {500, 1001, 1500}, {500, 1000.5, 1000}, {1500, 1000, 1500}, {0, 1000, 1500}};
    for (const Case& c : cases) {
        d.m_Detail.m_HRibA = c.a;
        d.m_Detail.m_CtrlB = c.C;
        d.DesignBrace();
        EXPECT_EQ(d.m_Detail.m_CtrlT.toD(), c.d) << c.a << " " << c.C;
    }
}

// Degenerate data end in failing rows: no library plate for the supports,
// a steel without fillet weld strength.
TEST_F(CraneBeamTest, DegenerateDataGivesFailingRows)
{
    {
        CraneProbe d;
        d.m_Detail.m_SBans = CPtr<CSBans>(new CSBans);
        d.m_Detail.m_FRib = d.m_Detail.m_PRib = d.m_Detail.m_FSBan = CPtr<CSBan>();
        d.m_results.RemoveAll();
        d.DesignSupport();
        bool failing = false;
        for (const CResultInfo& r : d.m_results)
            failing = failing || (r.m_strValue == "无法设计" && !r.m_bPassed);
        EXPECT_TRUE(failing);
    }
    {
        CraneProbe d;
        CPtr<CMatSteel> steel(new CMatSteel(*SectionSteel(d.m_Detail.m_Sec.get())));
        steel->SetTypeDetail(30);
        d.m_Detail.m_Sec->SetMat(steel);
        d.m_Detail.m_nUpWeld = 1;
        d.m_Detail.m_nDnWeld = 1;
        EXPECT_FALSE(d.DesignUpFillet());
        EXPECT_FALSE(d.DesignDnFillet());
        d.m_results.RemoveAll();
        EXPECT_FALSE(d.m_Checks.CheckBeamFillet());
        const CResultInfo* r = FindRow(d, "上翼缘焊缝强度比");
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->m_bPassed);
        for (const CResultInfo& row : d.m_results)
            EXPECT_EQ(std::string(row.m_strValue).find("inf"), std::string::npos);
    }
}

// The end height search stops at the section height; a beam whose end shear
// fails even there keeps its section (a check never changes it), the end
// stays at the full height with a taper the rules accept, and the run ends.
TEST_F(CraneBeamTest, EndHeightIsBoundedByTheSectionHeight)
{
    CraneProbe d;
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_nEndType = 0;
    EXPECT_TRUE(d.DesignHead());
    EXPECT_LE(d.m_Detail.m_EndH.toD(), d.m_Detail.m_Sec->Get(SEC_H).toD());
    // A web too thin for the support shear at any end height.
    d.m_Input.m_bUserForce = 1;
    d.m_Input.m_UserVd = 5e6;
    d.m_Detail.m_Sec->Set(SEC_TW, 6.0);
    const double H = d.m_Detail.m_Sec->Get(SEC_H).toD();
    CMessageCollector said;
    EXPECT_FALSE(d.DesignHead());
    EXPECT_EQ(said.Texts().size(), 1u);
    EXPECT_EQ(d.m_Detail.m_Sec->Get(SEC_TW).toD(), 6.0);
    EXPECT_EQ(d.m_Detail.m_Sec->Get(SEC_H).toD(), H);
    EXPECT_EQ(d.m_Detail.m_EndH.toD(), H);
    EXPECT_FALSE(d.m_bInRedesign);
    EXPECT_TRUE(std::isfinite(d.m_Detail.m_EndL2.toD()));
    EXPECT_GT(d.m_Detail.m_EndL2.toD(), d.m_Detail.m_EndL1.toD());
}

TEST_F(CraneBeamTest, NewDesignRunsItsChecksIntoGroupedRows)
{
    CraneProbe d;
    ASSERT_FALSE(d.m_results.empty());
    int groups[4] = {0, 0, 0, 0};
    for (const CResultInfo& r : d.m_results) {
        ASSERT_GE(r.m_nKey1, 1);
        ASSERT_LE(r.m_nKey1, 3);
        ASSERT_GE(r.m_nKey2, 0);
        ASSERT_LE(r.m_nKey2, 2);
        ++groups[r.m_nKey1];
        EXPECT_EQ(std::string(r.m_strValue).find("nan"), std::string::npos) << r.m_strItem;
        EXPECT_EQ(std::string(r.m_strValue).find("inf"), std::string::npos) << r.m_strItem;
    }
    EXPECT_GT(groups[1], 0);
    EXPECT_GT(groups[2], 0);
    EXPECT_GT(groups[3], 0);
    EXPECT_GE(d.m_Detail.m_Panels.size(), 3u);
    EXPECT_GT(d.m_Detail.m_HRibA.toD(), 0.0);
    // Each group run keeps only its rows of its own key.
    d.CheckBeamSecond();
    for (const CResultInfo& r : d.m_results)
        EXPECT_EQ(r.m_nKey1, 2) << r.m_strItem;
    d.CheckBeam();
    for (const CResultInfo& r : d.m_results)
        EXPECT_EQ(r.m_nKey1, 1) << r.m_strItem;
    // A copy gets its stiffener list.
    const CraneProbe copy(d);
    EXPECT_EQ(copy.m_Detail.m_Panels.size(), d.m_Detail.m_Panels.size());
}

TEST_F(CraneBeamTest, RowsAreTheSameWithAndWithoutAWriter)
{
    CraneProbe d;
    d.m_Input.m_bTorque = 1;
    d.m_Input.m_bFatigue = 1;
    d.Check();
    std::vector<std::string> plain = Rows(d);
    TextBook([&](COutput& o) {
        o.SetPrecision(3);
        d.m_pOutput = &o;
        d.Check();
        d.m_pOutput = nullptr;
    });
    std::vector<std::string> written = Rows(d);
    // The heading rows of the stiffener-end fatigue and torque checks stand
    // only on the page, where the book's headings are missing.
    auto drop = [](std::vector<std::string>& rows) {
        for (auto it = rows.begin(); it != rows.end();)
            it = it->rfind("肋端金属疲劳验算|", 0) == 0 || it->rfind("横向加劲肋补充验算|", 0) == 0 ? rows.erase(it)
                                                                                                    : it + 1;
    };
    drop(plain);
    drop(written);
    ASSERT_EQ(plain.size(), written.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i], written[i]) << i;
}

// Each listed candidate passes its nine limits when checked again, none is
// listed twice, and the design's beam is the engineer's afterwards.
TEST_F(CraneBeamTest, OptimiserListsPassingCandidatesAndKeepsTheBeam)
{
    // A middle bay: the default end bay's overhang past the column support
    // (437) is shorter than 0.5·h0 of any section the rule gives, so no
    // candidate of it passes the spacing row.
    CraneProbe d;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.GetRibPos();
    d.Check();
    const SEC_DESIGN before = [&] {
        SEC_DESIGN s;
        s.SetSec(*d.m_Detail.m_Sec);
        return s;
    }();
    const CReal a = d.m_Detail.m_HRibA, bs = d.m_Detail.m_HRibB, hd = d.m_Detail.m_EndH;
    const int vrib = d.m_Detail.m_bVRib;
    CPtr<CSBan> rib = d.m_Detail.m_HRib;
    const size_t ribs = d.m_Detail.m_Panels.size();
    const std::vector<std::string> rows = Rows(d);

    const auto start = std::chrono::steady_clock::now();
    d.InitSecOpt();
    d.OptSection();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("optimiser: %zu candidates in %.0f ms\n", d.m_SecDesigns.size(), ms);

    ASSERT_GE(d.m_SecDesigns.size(), 2u);
    EXPECT_STREQ(d.m_SecDesigns[0].m_Desc, "当前截面");
    EXPECT_STREQ(d.m_SecDesigns[1].m_Desc, "经验截面");
    for (size_t i = 2; i < d.m_SecDesigns.size(); ++i) {
        const SEC_DESIGN& c = d.m_SecDesigns[i];
        EXPECT_STREQ(c.m_Desc, CString::Formatted("优化截面%d", static_cast<int>(i) - 1));
        for (size_t j = 0; j < i; ++j) {
            const SEC_DESIGN& o = d.m_SecDesigns[j];
            EXPECT_FALSE(o.m_H == c.m_H && o.m_B1 == c.m_B1 && o.m_B2 == c.m_B2 && o.m_Tw == c.m_Tw &&
                         o.m_Tf1 == c.m_Tf1 && o.m_Tf2 == c.m_Tf2)
                << c.GetDesc();
        }
        for (int k = 0; k < SEC_DESIGN::RATIO_COUNT; ++k)
            EXPECT_LE(c.m_Ratio[k].toD(), 1.001) << c.GetDesc() << " ratio " << k;
        EXPECT_GT(c.m_Area.toD(), 0.0);
    }

    SEC_DESIGN after;
    after.SetSec(*d.m_Detail.m_Sec);
    EXPECT_EQ(after.GetDesc(), before.GetDesc());
    EXPECT_EQ(d.m_Detail.m_HRibA.toD(), a.toD());
    EXPECT_EQ(d.m_Detail.m_HRibB.toD(), bs.toD());
    EXPECT_EQ(d.m_Detail.m_EndH.toD(), hd.toD());
    EXPECT_EQ(d.m_Detail.m_bVRib, vrib);
    EXPECT_TRUE(d.m_Detail.m_HRib == rib);
    EXPECT_EQ(d.m_Detail.m_Panels.size(), ribs);
    const std::vector<std::string> again = Rows(d);
    ASSERT_EQ(again.size(), rows.size()) << "the candidates' rows are gone";
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(again[i], rows[i]) << i;

    // A candidate applied to the beam passes when checked again.
    for (size_t i = 2; i < d.m_SecDesigns.size(); ++i) {
        const SEC_DESIGN& c = d.m_SecDesigns[i];
        CraneProbe e(d);
        e.m_Detail.m_Sec = CPtr<CSecBase>(static_cast<CSecBase*>(d.m_Detail.m_Sec->Clone()));
        SetWeldedI(e, c.m_H.toD(), c.m_B1.toD(), c.m_B2.toD(), c.m_Tw.toD(), c.m_Tf1.toD(), c.m_Tf2.toD());
        e.DesignRib();
        SEC_DESIGN check;
        EXPECT_TRUE(e.CheckForOpt(check)) << c.GetDesc();
    }
}

TEST_F(CraneBeamTest, CheckRunBenchmark)
{
    CraneProbe d;
    d.m_Detail.m_HRibA = 1000.0;
    d.m_Detail.GetRibPos();
    const auto start = std::chrono::steady_clock::now();
    d.Check();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("check of %zu stiffener records: %.1f ms\n", d.m_Detail.m_Panels.size(), ms);
    EXPECT_FALSE(d.m_results.empty());
}

// A span shorter than half the candidate heights leaves no stiffener at the
// asked spacing: such candidates are skipped, and no ratio is no number;
// the current section stays listed.
TEST_F(CraneBeamTest, OptimiserSkipsCandidatesWithoutStiffenerSpacing)
{
    CraneProbe d;
    d.m_Input.m_Span = 300.0;
    d.m_Input.m_OutLen = 300.0;
    d.GuideLoad();
    d.InitSecOpt();
    d.OptSection();
    ASSERT_GE(d.m_SecDesigns.size(), 1u);
    for (const SEC_DESIGN& c : d.m_SecDesigns)
        for (int k = 0; k < SEC_DESIGN::RATIO_COUNT; ++k)
            EXPECT_TRUE(std::isfinite(c.m_Ratio[k].toD())) << c.GetDesc() << " " << k;
    EXPECT_TRUE(std::isfinite(d.m_Detail.m_HRibA.toD()));
}

// GB 50017-2003 4.1.3: σc = ψ·F/(tw·lz) ≤ f of the web (215 for a 10 mm
// Q235 web), not the end bearing strength fce (325).
TEST_F(CraneBeamTest, WebBearingUnderTheWheelIsCheckedAgainstF)
{
    CraneProbe d;
    Fixture(d);
    d.m_Input.m_RailH = 140.0;
    const double F = 1.4 * 9.8 * 1.05 * static_cast<double>(17.1f) * 1000.0; // ψ 1.0, medium duty
    const double lz = 50.0 + 5.0 * 20.0 + 2.0 * 140.0;
    const double sc = F / (10.0 * lz);
    d.m_results.RemoveAll();
    const std::string text = TextBook([&](COutput& o) {
        o.SetPrecision(3);
        d.m_pOutput = &o;
        EXPECT_NEAR(d.m_Checks.CheckPartPress().toD(), sc / 215.0, 1e-9);
        d.m_pOutput = nullptr;
    });
    EXPECT_TRUE(Has(text, "腹板抗压强度设计值：f=215 N/mm")) << text;
    EXPECT_TRUE(Has(text, "ξ=σc/f=" + Num(sc) + "/215=" + Num(sc / 215.0))) << text;
    // A web at σc 231.5 fails by the code: 231.5/215 = 1.077.
    d.m_Detail.m_Sec->Set(SEC_TW, 10.0 * sc / 231.5);
    d.m_Section.CalNetMechanics();
    d.m_Section.CalHeadMechanics();
    EXPECT_NEAR(d.m_Checks.CheckPartPress().toD(), 1.077, 0.0005);
}

// GB 50017-2003 6.2.1/6.2.3: the range is what the crane alone causes: the
// standard load of one crane without dynamic factor; self-weight is constant
// and does not enter. Two identical cranes 48 t on 15 m: Mk of one crane by
// a scan of positions, Δσ = αf·g·Mk·(Cy − tf2)/Ix.
TEST_F(CraneBeamTest, FatigueRangeIsTheCraneMomentAlone)
{
    CraneProbe d;
    const CPtr<CCrane> c = cranetest::FourWheelCrane(48, 14, 100, 30, 8900, 950, 6000, CCrane::GRADE_A4_A5);
    cranetest::PutCrane(d, c, 0);
    cranetest::PutCrane(d, c, 1);
    d.m_Input.m_nCraneMode = 1;
    d.m_Input.m_Span = 15000;
    d.m_Input.m_OutLen = 15000;
    d.m_Input.m_bFatigue = 1;
    d.m_Input.m_AddVLoad = 2.0;
    d.Design();
    const auto one = cranetest::Row({48000, 48000, 48000, 48000}, {0, 950, 6000, 950});
    const double Mk = cranetest::ScanMaxMoment(one, 15000, 0.5) * 9.8;
    const double cy = d.m_Detail.m_Sec->Get(SEC_CY).toD(), tf2 = d.m_Detail.m_Sec->Get(SEC_TF2).toD(),
                 Ix = d.m_Detail.m_Sec->Get(SEC_IX).toD();
    // The normal stress ranges on the net section (the rail holes out of
    // the top flange, GB 50017-2003 6.2.3); the weld's shear flow on the
    // gross one.
    double Inx = 0.0, cny = 0.0;
    const CSecBase& s = *d.m_Detail.m_Sec;
    ASSERT_EQ(d.m_Detail.m_nRailFix, 1);
    cranetest::WeldedIProps(s.Get(SEC_H).toD(),
                            s.Get(SEC_B1).toD() - 2.0 * d.m_Detail.m_RailHoleD.toD() - d.m_Detail.m_AddHoleD.toD(),
                            s.Get(SEC_B2).toD(), s.Get(SEC_TW).toD(), s.Get(SEC_TF1).toD(), tf2, Inx, cny);
    const double ds = 0.5 * Mk * (cny - tf2) / Inx;
    d.m_results.RemoveAll();
    const std::string text = TextBook([&](COutput& o) {
        o.SetPrecision(3);
        d.m_pOutput = &o;
        EXPECT_NEAR(d.m_Checks.CheckBeamFatigue().toD() * (d.m_Detail.m_nDnWeld == 0     ? 144.0
                                                           : d.m_Detail.m_nWeldProc == 1 ? 118.0
                                                                                         : 103.0),
                    ds, ds * 1e-6);
        d.m_Checks.CheckRibFatigue();
        d.m_pOutput = nullptr;
    });
    std::printf("fatigue range of the 15 m beam: %.2f N/mm2\n", ds);
    EXPECT_TRUE(Has(text, "=" + Num(Mk * 1e-6) + " kN*m")) << text;
    EXPECT_FALSE(Has(text, "自重作用下跨中弯矩")) << text;
    const CResultInfo* rib = FindRow(d, "肋端金属应力幅(N/mm2)");
    ASSERT_TRUE(rib);
    EXPECT_STREQ(rib->m_strValue,
                 CString::Formatted("%.2f", 0.5 * Mk * (cny - tf2 - d.m_Detail.m_HRibGap.toD()) / Inx));
    // The flange weld's shear range: the support shear of the same load,
    // P(4 − (950 + 6950 + 7900)/15000).
    if (d.m_Detail.m_nDnWeld == 1) {
        const double Vk = 48000 * 9.8 * (4.0 - (950.0 + 6950.0 + 7900.0) / 15000.0);
        const double S2 = d.m_Detail.m_Sec->Get(SEC_B2).toD() * tf2 * (cy - 0.5 * tf2);
        const CResultInfo* weld = FindRow(d, "下翼角焊缝剪应力幅(N/mm2)");
        ASSERT_TRUE(weld);
        EXPECT_STREQ(weld->m_strValue, CString::Formatted("%.2f", 0.5 * Vk * S2 / Ix / 1.4 / d.m_Detail.m_Hfd.toD()));
    }
}

// GB 50017-2003 4.3.7: the flat support stiffener's planed ends bear on the
// bottom flange, σce = Vd/Ace ≤ fce (325 for Q235), Ace = 2·(bs − c)·t less
// the corner cuts; its inertia is that of the cross t·(2bs + tw)³/12.
TEST_F(CraneBeamTest, FlatSupportStiffenerEndBearingAndInertia)
{
    CraneProbe d;
    Fixture(d);
    d.m_Detail.m_nSupport = 0;
    d.DesignSupport();
    const double bs = d.m_Detail.m_FRibB.toD(), t = d.m_Detail.GetFRib()->GetT().toD(), c = d.m_Detail.m_HRibCutH.toD(),
                 tw = 10.0;
    const double Vd = d.m_Forces.GetVd(nullptr, true).toD();
    d.m_results.RemoveAll();
    const std::string text = TextBook([&](COutput& o) {
        o.SetPrecision(3);
        d.m_pOutput = &o;
        d.m_Checks.CheckSupportRib();
        d.m_pOutput = nullptr;
    });
    const double Ace = 2.0 * (bs - c) * t;
    const CResultInfo* r = FindRow(d, "平板端面承压强度比");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->m_nKey1, 3);
    EXPECT_NEAR(std::stod(r->m_strValue.str()), Vd / Ace / 325.0, 0.006);
    EXPECT_TRUE(Has(text, "=" + Num(Vd) + "/" + Num(Ace) + "/325=" + Num(Vd / Ace / 325.0))) << text;
    EXPECT_TRUE(Has(text, "加劲肋截面惯性矩：If=" + Num(2.0 * bs + tw) + "^3×")) << text;
    const double be = 15.0 * tw, br = (d.m_Detail.m_FSBanB.toD() - t) / 2.0;
    const double bw = d.m_Detail.m_FSBanB.toD() < 2.0 * be + t ? be + br : 2.0 * be;
    const double I = bw * tw * tw * tw / 12.0 + t * std::pow(2.0 * bs + tw, 3) / 12.0;
    EXPECT_TRUE(Has(text, "/12=" + Num(I) + " mm^4")) << text;
    // The design widens the stiffener until its ends bear too.
    d.m_Input.m_bUserForce = 1;
    d.m_Input.m_UserVd = 2.5e6;
    d.DesignSupport();
    d.m_results.RemoveAll();
    d.m_Checks.CheckSupportRib();
    const CResultInfo* wide = FindRow(d, "平板端面承压强度比");
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->m_bPassed) << wide->m_strValue;
}

// A span no layout can hold (from a file or from code) is refused by the
// design, with the field and its bounds, and no loop runs away on it.
TEST_F(CraneBeamTest, ImpossibleSpanIsRefusedAndLayoutsStop)
{
    for (double span : {1e300, -6000.0, 0.0, 150001.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(span);
        CraneProbe d;
        d.m_Input.m_Span = span;
        CString message;
        EXPECT_FALSE(d.CheckData(message));
        EXPECT_TRUE(Has(message.str(), "吊车梁跨度(mm)")) << message.str();
        EXPECT_TRUE(Has(message.str(), "150000")) << message.str();
        CMessageCollector said;
        d.Design();
        EXPECT_TRUE(said.Said("吊车梁跨度(mm)")) << said.Joined().str();
        d.Check();
        ASSERT_EQ(d.m_results.size(), 1u);
        EXPECT_FALSE(d.m_results[0].m_bPassed);
        // The layout itself stops within its count.
        d.m_Detail.m_HRibA = 1000.0;
        d.m_Detail.GetRibPos();
        EXPECT_LE(d.m_Detail.m_Panels.size(), static_cast<size_t>(CCraneBeamDesign::kMaxSteps) + 8);
    }
    CraneProbe d;
    d.m_Input.m_Span = 150000.0;
    CString message;
    EXPECT_TRUE(d.CheckData(message)) << message.str();
}

// Values no page would take, set from code or read from a file: every run
// (the design, the full check and each page's check) is refused with the one
// failing row that names the field's rule, which the design also says; no
// row passes.
TEST_F(CraneBeamTest, ImpossibleInputsAreRefusedByTheirRule)
{
    using structtest::kInf;
    using structtest::kNaN;
    const std::vector<structtest::SImpossible<CCraneBeamDesign>> cases = {
        {"calculation length",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_OutLen = v; },
         {0.0, -12000.0, kNaN},
         "吊车梁计算跨度必须大于0！"},
        {"calculation length",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_OutLen = v; },
         {1e300, 24001.0},
         "吊车梁计算跨度太大了！"},
        {"load factor",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_Gamma = v; },
         {0.0, -1.4, kInf},
         "吊车梁荷载分项系数"},
        {"increase factor",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_Eta = v; },
         {0.0, 0.5, kNaN},
         "竖向荷载增大系数不能小于1.0！"},
        {"added vertical load",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_AddVLoad = v; },
         {-5.0, kNaN},
         "附加竖向活载不能小于零！"},
        {"added horizontal load",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_AddHLoad = v; },
         {1e300},
         "附加水平活载太大了！"},
        {"vertical limit",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_VDefLimit = v; },
         {0.0, -600.0, kNaN},
         "竖向允许最大挠度值不能小于零！"},
        {"horizontal limit",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_HDefLimit = v; },
         {kInf, 1e300},
         "水平允许最大挠度值"},
        {"top fillet",
         [](CCraneBeamDesign& d, double v) { d.m_Detail.m_Hfu = v; },
         {0.0, kNaN},
         "吊车梁上翼缘与腹板的连接焊缝高度必须大于0！"},
        {"bottom fillet", [](CCraneBeamDesign& d, double v) { d.m_Detail.m_Hfd = v; }, {1e300}, "连接焊缝高度太大了！"},
        {"stiffener gap",
         [](CCraneBeamDesign& d, double v) { d.m_Detail.m_HRibGap = v; },
         {0.0, -80.0, 1e300},
         "肋端到吊车梁下翼缘距离"},
        {"rail hole",
         [](CCraneBeamDesign& d, double v) { d.m_Detail.m_RailHoleD = v; },
         {kNaN, 1e300},
         "吊车梁轨道连接螺栓孔直径"},
        {"end height",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_bVarEnd = 1;
             d.m_Detail.m_EndH = v;
         },
         {0.0, 1e300, kNaN},
         "吊车梁端部高度必须大于0且不能大于跨中截面高度！"},
        {"brake plate",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_bCtrl = 1;
             d.m_Detail.m_nCtrlType = 0;
             d.m_Detail.m_CtrlT = v;
         },
         {0.0, 1e300},
         "制动板厚度"},
        {"own moment",
         [](CCraneBeamDesign& d, double v) {
             d.m_Input.m_bUserForce = 1;
             d.m_Input.m_UserMv = v;
         },
         {-2e8, kNaN},
         "强度计算用跨中最大竖向弯矩设计值不应小于零！"},
        {"own shear",
         [](CCraneBeamDesign& d, double v) {
             d.m_Input.m_bUserForce = 1;
             d.m_Input.m_UserVd = v;
         },
         {1e300},
         "强度计算用端部最大剪力设计值太大了！"},
        // The crane grid's factors.
        {"dynamic factor",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_Mu[0] = v; },
         {0.999, -1.05, kNaN},
         "吊车一的动力系数不能小于1.0！"},
        {"braking factor",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_Beta[0] = v; },
         {-0.1, kInf},
         "吊车一的横向水平刹车力系数"},
        {"sway factor",
         [](CCraneBeamDesign& d, double v) { d.m_Input.m_Alpha[0] = v; },
         {10.5, 1e300},
         "吊车一的横向水平摆动力系数太大了！"},
        {"second crane's factor",
         [](CCraneBeamDesign& d, double v) {
             d.m_Input.m_nCraneMode = 2;
             d.m_Input.m_Mu[1] = v;
         },
         {0.5, kNaN},
         "吊车二的动力系数不能小于1.0！"},
        // The drawing page's scales, bolt rows and detailing.
        {"length scale",
         [](CCraneBeamDesign& d, double v) { d.m_Drawing.m_nScaleL = static_cast<int32_t>(v); },
         {0.0, -30.0},
         "梁长方向的画图比例不能小于1"},
        {"section scale",
         [](CCraneBeamDesign& d, double v) { d.m_Drawing.m_nScaleS = static_cast<int32_t>(v); },
         {0.0},
         "剖面图的画图比例不能小于1"},
        {"beam-to-beam bolt rows",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_nSupport = 1;
             d.m_Detail.m_nLinkRows = static_cast<int32_t>(v);
         },
         {1.0, -2.0},
         "梁梁连接螺栓孔排数必须大于1"},
        {"end offset",
         [](CCraneBeamDesign& d, double v) { d.m_Detail.m_EndOff = v; },
         {0.0, -5.0, kNaN},
         "吊车梁端部偏离轴线的距离必须大于零"},
        {"end offset",
         [](CCraneBeamDesign& d, double v) { d.m_Detail.m_EndOff = v; },
         {100.5, 1e300},
         "吊车梁端部偏离轴线的距离太大了"},
        {"stiffener weld",
         [](CCraneBeamDesign& d, double v) { d.m_Detail.m_HRibHf = v; },
         {0.0, kInf},
         "横向加劲肋焊脚高度"},
        {"column bolt pitch",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_BCHoleD0 = 21.5;
             d.m_Detail.m_BCHoleD1 = v;
         },
         {43.0, 16 * 21.5 + 1},
         "梁柱连接螺栓孔间距"},
        {"support bolts from the axis",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_SupHoleD0 = 21.5;
             d.m_Detail.m_SupHoleD1 = v;
         },
         {250.0},
         "下翼缘与支座连接螺栓孔离开梁端轴线距离太小了"},
        {"projecting stiffener below the flange",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_nSupport = 1;
             d.m_Detail.m_PRibExt = v;
         },
         {0.0, kNaN},
         "突缘加劲肋伸出梁下翼缘距离必须大于零"},
        {"rail group spacing",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_nRailFix = 1;
             d.m_Detail.m_RailHolePitch = 90.0;
             d.m_Detail.m_RailHoleS = v;
         },
         {90.0, 3001.0},
         "轨道孔连接组的间距"},
        {"auxiliary truss panel",
         [](CCraneBeamDesign& d, double v) {
             d.m_Detail.m_bCtrl = 1;
             d.m_Detail.m_bAuxTruss = 1;
             d.m_Detail.m_TrussS = v;
         },
         {0.0, kNaN},
         "水平辅助桁架节间距离必须大于螺栓间距"},
    };
    structtest::ForEachImpossible<CCraneBeamDesign>(cases, [](const auto& c, double v) {
        CraneProbe d;
        Fixture(d);
        c.set(d, v);
        CMessageCollector said;
        d.Design();
        EXPECT_TRUE(said.Said(c.said)) << said.Joined().str();
        // The full check and each page's check: one failing row, in the
        // page's group, whose text is the reason.
        for (int key : {0, 1, 2, 3}) {
            SCOPED_TRACE(key);
            bool ran = false;
            switch (key) {
            case 0: d.Check(); break;
            case 1: ran = d.CheckBeam(); break;
            case 2: ran = d.CheckBeamSecond(); break;
            case 3: ran = d.CheckRib(); break;
            }
            EXPECT_FALSE(ran);
            ASSERT_EQ(d.m_results.size(), 1u) << ::testing::PrintToString(Rows(d));
            EXPECT_FALSE(d.m_results[0].m_bPassed);
            EXPECT_EQ(d.m_results[0].m_nKey1, key);
            EXPECT_TRUE(Has(d.m_results[0].m_strValue.str(), c.said)) << Rows(d).front();
        }
    });
}

// The crane library gives some cranes a dynamic factor of 1.0 and braking
// and sway factors of 0 (no sway below heavy duty): the design takes them,
// though the grid asks more of a factor typed. Crane two's factors count
// only with two different cranes.
TEST_F(CraneBeamTest, FactorsACraneMayHaveAreTaken)
{
    CraneProbe d;
    Fixture(d);
    d.m_Input.m_Mu[0] = 1.0;
    d.m_Input.m_Beta[0] = 0.0;
    d.m_Input.m_Alpha[0] = 0.0;
    d.m_Input.m_Mu[1] = std::nan("");
    for (int mode : {0, 1}) {
        d.m_Input.m_nCraneMode = mode;
        EXPECT_EQ(d.InputRefusal(), CString()) << mode;
    }
    d.m_Input.m_nCraneMode = 2;
    EXPECT_EQ(d.InputRefusal(), CString("吊车二的动力系数不能小于1.0！"));
}

// What the design lays out itself (sections, supports, brakes and the
// drawing's detailing values) keeps its own rules: a second run is a run,
// not a refusal.
TEST_F(CraneBeamTest, ADesignedBeamKeepsItsOwnRules)
{
    const struct {
        const char* what;
        std::function<void(CCraneBeamDesign&)> set;
    } cases[] = {
        {"one flat and one projecting support", [](CCraneBeamDesign&) {}},
        {"flat supports in an end bay",
         [](CCraneBeamDesign& d) { d.m_Detail.m_nSupport = 0, d.m_Detail.m_nBayType = 1; }},
        {"projecting supports, stiffeners both ways",
         [](CCraneBeamDesign& d) { d.m_Detail.m_nSupport = 1, d.m_Detail.m_bVRib = 1, d.m_Detail.m_bSRib = 1; }},
        {"bolted brake plate and auxiliary truss",
         [](CCraneBeamDesign& d) {
             d.m_Detail.m_bCtrl = 1, d.m_Detail.m_nCtrlType = 0, d.m_Detail.m_nCtrlLink = 0, d.m_Detail.m_bAuxTruss = 1;
         }},
        {"bolted brake truss",
         [](CCraneBeamDesign& d) { d.m_Detail.m_bCtrl = 1, d.m_Detail.m_nCtrlType = 1, d.m_Detail.m_nCtrlLink = 0; }},
        {"two different cranes on 18 m",
         [](CCraneBeamDesign& d) {
             d.m_Input.m_nCraneMode = 2, d.m_Input.m_Span = 18000.0, d.m_Input.m_OutLen = 18000.0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        Fixture(d);
        c.set(d);
        for (int run = 0; run < 2; ++run) {
            CMessageCollector said;
            d.Design();
            EXPECT_EQ(d.InputRefusal(), CString()) << run;
            EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
        }
    }
}

// The optimiser's pick, taken as the section dialog takes it (the beam's
// other parts designed anew), passes every row of the full check, the web
// bearing under the wheel among them; the same section with the next
// thinner web is lighter and fails a row.
TEST_F(CraneBeamTest, OptimisersPickPassesTheFullCheck)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        CraneProbe d;
        d.m_Input.m_nCraneMode = mode;
        d.Design();
        d.InitSecOpt();
        d.OptSection();
        ASSERT_GE(d.m_SecDesigns.size(), 2u);
        const SEC_DESIGN* pick = &d.m_SecDesigns[1];
        for (const SEC_DESIGN& c : d.m_SecDesigns)
            if (c.m_Area < pick->m_Area && &c != &d.m_SecDesigns[0])
                pick = &c;
        auto take = [&](CraneProbe& e, const CReal& tw) {
            SetWeldedI(e, pick->m_H.toD(), pick->m_B1.toD(), pick->m_B2.toD(), tw.toD(), pick->m_Tf1.toD(),
                       pick->m_Tf2.toD());
            e.DesignBeam();
            e.DesignOther();
            e.Check();
        };
        CraneProbe e(d);
        take(e, pick->m_Tw);
        for (const CResultInfo& r : e.m_results) {
            if (r.m_nKey2 == 2)
                continue;
            EXPECT_TRUE(r.m_bPassed) << pick->GetDesc().str() << ": " << r.m_strItem.str() << " " << r.m_strValue.str()
                                     << " " << r.m_strLimit.str();
        }
        CraneProbe thinner(d);
        take(thinner, pick->m_Tw - 2.0);
        bool fails = false;
        for (const CResultInfo& r : thinner.m_results)
            fails = fails || (r.m_nKey2 != 2 && !r.m_bPassed);
        EXPECT_TRUE(fails) << pick->GetDesc().str();
    }
}

// ------------------------------------------------------------------
// Where the governing load or limit is not the obvious one: two different
// cranes on one beam, flanges free to twist, the panels the stiffener
// layout leaves, the worst wheel position over a web panel, forces that
// must not depend on the design's history, and the book's word on the
// factors kept on the safe side.

namespace governtest {

using cranetest::ResultRow;
using cranetest::TwoWheelCrane;

// 12 m, crane 1 30 t (A7, hard hook, wheels 4800 apart, 6150 wide) and
// crane 2 22 t (A6, hard hook, 4400, 5550), H 1250 × 480 × 16, both flanges
// 480 × 16, a 1500 brake plate; the top flange on fillet welds of leg hf.
void TwoCranes(CraneProbe& d, double hf)
{
    d.m_Input.m_nCraneMode = 2;
    PutCrane(d, TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A7, CCrane::CRANE_HARD_HOOK), 0);
    PutCrane(d, TwoWheelCrane(22.0, 4400.0, 5550.0, CCrane::GRADE_A6, CCrane::CRANE_HARD_HOOK), 1);
    d.m_Input.m_Span = 12000.0;
    d.m_Input.m_OutLen = 12000.0;
    d.m_Input.m_AddVLoad = 0.0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 0;
    d.m_Detail.m_CtrlB = 1500.0;
    d.m_Detail.m_nUpWeld = 1;
    d.m_Detail.m_Hfu = hf;
    d.GuideLoad();
    SetWeldedI(d, 1250, 480, 480, 16, 16, 16);
}

} // namespace governtest

// GB 50017-2003 7.3.1 with 4.1.3: the top flange weld carries ψ·F of the
// heaviest wheel on the beam, whichever crane leads the support shear:
// F = 1.4 × 9.8 × 1.1 × 30 t = 452 760 N, ψ = 1.35, βf = 1.0,
// lz = 50 + 5 × 16 + 2 × 140 = 410 mm, fw = 160;
// ξ = √((Vd·S1/I)² + (ψF/lz)²) / (2 × 0.7 hf fw): 1.190 at 6 mm, 0.893 at
// 8 mm (1.190 × 6/8; the crane-2 wheel, 332 024 N, gave 0.921 and 0.690).
TEST_F(CraneBeamTest, TopFlangeWeldTakesTheHeaviestWheel)
{
    const struct {
        double hf, ratio;
        const char* verdict;
    } cases[] = {{6.0, 1.190, "不满足"}, {8.0, 0.893, "满足"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hf);
        CraneProbe d;
        governtest::TwoCranes(d, c.hf);
        const double F = 1.4 * 9.8 * 1.1 * 30.0 * 1000.0, lz = 410.0;
        double Ix = 0, cy = 0;
        cranetest::WeldedIProps(1250, 480, 480, 16, 16, 16, Ix, cy);
        const double S1 = 480.0 * 16.0 * (1250.0 - 8.0 - cy);
        const double shear = d.m_Forces.GetVd(nullptr, true).toD() * S1 / Ix, press = 1.35 * F / lz;
        const double hand = std::sqrt(shear * shear + press * press) / (1.4 * 160.0 * c.hf);
        EXPECT_NEAR(hand, c.ratio, 0.0006);
        d.m_results.RemoveAll();
        d.m_Checks.CheckBeamFillet();
        const CResultInfo* r = ResultRow(d, "上翼缘焊缝强度比");
        ASSERT_TRUE(r);
        EXPECT_NEAR(std::stod(r->m_strValue.str()), hand, 0.006);
        EXPECT_STREQ(r->m_strResult, c.verdict);
    }
    // The design welds the whole millimetre that carries it: 1.190 × 6 =
    // 7.14 mm needed, 8 mm welded (0.893).
    CraneProbe d;
    governtest::TwoCranes(d, 6.0);
    EXPECT_TRUE(d.DesignUpFillet());
    EXPECT_EQ(d.m_Detail.m_Hfu.toD(), 8.0);
    d.m_results.RemoveAll();
    d.m_Checks.CheckBeamFillet();
    const CResultInfo* r = ResultRow(d, "上翼缘焊缝强度比");
    ASSERT_TRUE(r);
    EXPECT_NEAR(std::stod(r->m_strValue.str()), 0.893, 0.006);
    EXPECT_TRUE(r->m_bPassed);
}

namespace governtest {

double PhiBending(double l)
{
    return l <= 0.85 ? 1.0 : l <= 1.25 ? 1.0 - 0.75 * (l - 0.85) : 1.1 / (l * l);
}
double PhiShear(double l)
{
    return l <= 0.8 ? 1.0 : l <= 1.2 ? 1.0 - 0.59 * (l - 0.8) : 1.1 / (l * l);
}
double PhiLocal(double l)
{
    return l <= 0.9 ? 1.0 : l <= 1.2 ? 1.0 - 0.79 * (l - 0.9) : 1.1 / (l * l);
}
double ShearSlenderness(double h, double tw, double r)
{
    return h / tw / (41.0 * std::sqrt(r <= 1.0 ? 4.0 + 5.34 / (r * r) : 5.34 + 4.0 / (r * r)));
}

// How the rail is fixed and which brake the beam has.
struct Restraint {
    const char* what;
    int railFix, brake, brakeType;
    bool restrained;
};
const Restraint kRestraints[] = {
    {"bolted rail, no brake", 1, 0, 0, false},          {"bolted rail, brake plate", 1, 1, 0, true},
    {"bolted rail, plate with bracing", 1, 1, 2, true}, {"bolted rail, brake truss", 1, 1, 1, false},
    {"welded rail, no brake", 0, 0, 0, true},
};

void Apply(CCraneBeamDesign& d, const Restraint& c)
{
    d.m_Detail.m_nRailFix = c.railFix;
    d.m_Detail.m_bCtrl = c.brake;
    d.m_Detail.m_nCtrlType = c.brakeType;
}

} // namespace governtest

// GB 50017-2003 4.3.2: a web without longitudinal stiffeners is limited to
// h0/tw 170ε when the compression flange is restrained against torsion (a
// brake plate, a welded rail), else to 150ε. H 1020, flanges 400 × 15,
// web 6: h0/tw = 990/6 = 165, which only the restrained flange allows.
TEST_F(CraneBeamTest, WebSlendernessLimitFollowsTheFlangeRestraint)
{
    for (const auto& c : governtest::kRestraints) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        d.GuideLoad();
        SetWeldedI(d, 1020, 400, 400, 6, 15, 15);
        governtest::Apply(d, c);
        d.m_Detail.m_bVRib = 0;
        d.m_results.RemoveAll();
        d.m_Checks.CheckRibCons();
        const CResultInfo* r = ResultRow(d, "无纵向加劲肋时ho/Tw");
        ASSERT_TRUE(r);
        EXPECT_STREQ(r->m_strValue, "165.00");
        EXPECT_STREQ(r->m_strLimit, c.restrained ? "最大限值170.0" : "最大限值150.0");
        EXPECT_EQ(r->m_bPassed, c.restrained);
    }
}

// GB 50017-2003 4.3.3 and 4.3.4: the slenderness of a web panel takes
// 2hc/tw/177, h1/tw/75, h1/tw/56 and a1/tw/87 with the flange restrained
// against torsion, 153, 64, 40 and 73 without. H 1000, flanges 400 × 20 and
// 300 × 20, web 6 (Q235, Cf 1), panel 1500 long; F 300 kN, V 200 kN,
// M 500 kN·m; a longitudinal stiffener 350 below the top flange, short
// stiffeners 500 apart.
TEST_F(CraneBeamTest, WebPanelSlendernessFollowsTheFlangeRestraint)
{
    const double H = 1000, tw = 6, t = 20, a = 1500, F = 300e3, V = 200e3, M = 500e6, h1 = 350, a1 = 500;
    for (const auto& c : governtest::kRestraints) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        d.GuideLoad();
        SetWeldedI(d, H, 400, 300, tw, t, t);
        governtest::Apply(d, c);
        double Ix = 0, cy = 0;
        cranetest::WeldedIProps(H, 400, 300, tw, t, t, Ix, cy);
        const double h0 = H - 2 * t, hc = H - cy - t, lz = 50 + 5 * t + 2 * 140.0;
        const double s = M * hc / Ix, tau = V / h0 / tw, sc = F / lz / tw;
        const double k1 = c.restrained ? 177 : 153, k2 = c.restrained ? 75 : 64, k3 = c.restrained ? 56 : 40,
                     k4 = c.restrained ? 87 : 73;

        // Transverse stiffeners only (a/h0 1.5625 > 1.5 for the local term).
        d.m_Detail.m_bVRib = 0;
        const double r = a / h0;
        const double lb = 2 * hc / tw / k1, ls = governtest::ShearSlenderness(h0, tw, r),
                     lc = h0 / tw / (28 * std::sqrt(18.9 - 5 * r));
        const double whole = std::pow(s / (governtest::PhiBending(lb) * 215), 2) +
                             std::pow(tau / (governtest::PhiShear(ls) * 125), 2) +
                             sc / (governtest::PhiLocal(lc) * 215);
        EXPECT_NEAR(d.m_Checks.CheckPartStable(0, F, V, M, H, a, "Ⅰ", false).toD(), whole, 1e-9);
        // A hogging moment (an end bay's overhang) compresses the bottom
        // flange, which no brake or rail restrains: 153 in every case.
        const double hcc = h0 - hc, lbHog = 2 * hcc / tw / 153;
        const double hog = std::pow(M * hcc / Ix / (governtest::PhiBending(lbHog) * 215), 2) +
                           std::pow(tau / (governtest::PhiShear(ls) * 125), 2) + sc / (governtest::PhiLocal(lc) * 215);
        EXPECT_NEAR(d.m_Checks.CheckPartStable(0, F, V, -M, H, a, "Ⅰ", false).toD(), hog, 1e-9);

        // Above a longitudinal stiffener, without and with short ones.
        d.m_Detail.m_VRibH1 = h1;
        d.m_Detail.m_SRibA = a1;
        for (int shortRibs : {0, 1}) {
            SCOPED_TRACE(shortRibs);
            d.m_Detail.m_bSRib = shortRibs;
            const double lb1 = h1 / tw / k2;
            double lc1 = h1 / tw / k3, r1 = a / h1;
            if (shortRibs) {
                r1 = a1 / h1;
                lc1 = a1 / tw / k4 / (a1 > 1.2 * h1 ? std::sqrt(0.4 + 0.5 * a1 / h1) : 1.0);
            }
            const double upper =
                s / (governtest::PhiBending(lb1) * 215) +
                std::pow(tau / (governtest::PhiShear(governtest::ShearSlenderness(h1, tw, r1)) * 125), 2) +
                std::pow(sc / (governtest::PhiBending(lc1) * 215), 2);
            d.m_results.RemoveAll();
            d.m_Checks.CheckPartStable(1, F, V, M, H, a, "Ⅲ", true);
            const CResultInfo* row = ResultRow(d, "区格Ⅲ压区局稳强度比");
            ASSERT_TRUE(row);
            EXPECT_NEAR(std::stod(row->m_strValue.str()), upper, 0.0051);
        }
    }
}

// GB 50017-2003 4.3.6: no panel between transverse stiffeners shorter than
// 0.5·h0 nor longer than 2·h0, the end panels at the supports included.
// 9 m, H 1400 × 640(200) × 6 × 22(8): h0 = 1370, 0.5·h0 = 685. Stiffeners
// every 750 in an end bay stop at 8250, 150 before the column support at
// 8400; every 700 in a middle bay the first stands 650 from the flat
// support's centre (5 + 90/2 = 50).
TEST_F(CraneBeamTest, StiffenerPanelsBetweenTheSupportsKeepTheirSpacing)
{
    const struct {
        int bay, support;
        double a;
    } cases[] = {{1, 2, 750.0}, {1, 0, 750.0}, {2, 1, 750.0}, {0, 0, 700.0}};
    const double h0 = 1370.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bay) + "/" + std::to_string(c.support) + "/" + std::to_string(c.a));
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
        d.m_Input.m_Span = 9000.0;
        d.m_Input.m_OutLen = 9000.0;
        d.GuideLoad();
        SetWeldedI(d, 1400, 640, 200, 6, 22, 8);
        d.m_Detail.m_bVarEnd = 0;
        d.m_Detail.m_bVRib = 0;
        d.m_Detail.m_nBayType = c.bay;
        d.m_Detail.m_nSupport = c.support;
        d.m_Detail.m_FSBanB = 90.0;
        d.m_Detail.m_EndOff = 5.0;
        d.m_Detail.m_EndOffA = 5.0;
        d.m_Detail.m_ColOff = 600.0;
        d.m_Detail.m_HRibA = c.a;
        d.m_Detail.GetRibPos();
        // The supports: the first record and, in an end bay, the column
        // support's record.
        const size_t right = d.m_Detail.m_Panels.size() - (c.bay != 0 ? 2 : 1);
        ASSERT_GT(right, 2u);
        if (c.bay != 0) {
            EXPECT_DOUBLE_EQ(d.m_Detail.m_Panels[right].m_F.toD(), 8400.0);
        }
        for (size_t i = 0; i < right; ++i) {
            const double len = (d.m_Detail.m_Panels[i + 1].m_F - d.m_Detail.m_Panels[i].m_F).toD();
            EXPECT_GE(len, 0.5 * h0) << i;
            EXPECT_LE(len, 2.0 * h0) << i;
        }
        d.m_results.RemoveAll();
        d.m_Checks.CheckRibCons();
        // Every spacing row passes: an end bay's overhang past the column
        // support (to the end stiffener 163 from the end, or to a
        // protruding support's plate), shorter than 0.5·h0, is part of the
        // column offset and keeps the maximum only (GB 50017-2003 4.3.6 bounds
        // the spacing of intermediate stiffeners).
        int spacingRows = 0;
        for (const CResultInfo& r : d.m_results) {
            if (r.m_strItem == "横向加劲肋间距(mm)") {
                ++spacingRows;
                EXPECT_TRUE(r.m_bPassed) << r.m_strValue.str() << " " << r.m_strLimit.str();
            }
        }
        EXPECT_EQ(spacingRows, 2);

        // A layout with a 100 mm panel at the right support fails its row.
        CCraneBeamDesign::PartStableInfo extra = d.m_Detail.m_Panels[right - 1];
        extra.m_F = d.m_Detail.m_Panels[right].m_F - 100.0;
        d.m_Detail.m_Panels.insert(d.m_Detail.m_Panels.begin() + static_cast<long>(right), extra);
        d.m_results.RemoveAll();
        d.m_Checks.CheckRibCons();
        bool shortRow = false;
        for (const CResultInfo& r : d.m_results) {
            if (r.m_strItem == "横向加劲肋间距(mm)" && std::string(r.m_strLimit.str()) == "最小限值685.0") {
                shortRow = true;
                EXPECT_STREQ(r.m_strValue, "100.00");
                EXPECT_FALSE(r.m_bPassed);
            }
        }
        EXPECT_TRUE(shortRow);
    }
}

// GB 50017-2003 4.3.6 with each panel's own web height: a tapered end's
// panels stand on a lower web than mid-span's panels. 12 m, one A8 26 t
// crane, H 1300 × 400(320) × 16 × 30 (h0 1240 at mid-span: stiffeners every
// 12 000/5 = 2400), ends hd 650 rising from su 500 to sd 2400. The panel
// from the taper's stiffener at 502 to 2400 (1898) stands on a mean height
// of 650 + 650 × (1895²/2/1900)/1898 = 973.8 (h0 913.8): 2·h0 = 1827.6 <
// 1898. Each designed panel keeps 0.5·h0 ≤ a ≤ 2·h0 of the web where it
// stands, and its rows pass.
TEST_F(CraneBeamTest, TaperedEndLayoutsKeepEachPanelsOwnSpacing)
{
    for (int bay : {0, 1}) {
        SCOPED_TRACE(bay);
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
        d.m_Input.m_Span = 12000.0;
        d.m_Input.m_OutLen = 12000.0;
        d.m_Detail.m_bCtrl = 1;
        d.m_Detail.m_nCtrlType = 0;
        d.m_Detail.m_CtrlB = 1200.0;
        d.m_Detail.m_nBayType = bay;
        d.m_Detail.m_nSupport = 0;
        d.m_Detail.m_bVarEnd = 1;
        d.m_Detail.m_nEndType = 0;
        d.m_Detail.m_EndH = 650;
        d.m_Detail.m_EndL1 = 500;
        d.m_Detail.m_EndL2 = 2400;
        d.GuideLoad();
        SetWeldedI(d, 1300, 400, 320, 16, 30, 30);
        d.DesignRib();
        const size_t last = d.m_Detail.m_Panels.size() - (bay != 0 ? 2 : 1);
        for (size_t i = 0; i < last; ++i) {
            const double x1 = d.m_Detail.m_Panels[i].m_F.toD(), x2 = d.m_Detail.m_Panels[i + 1].m_F.toD();
            const double h0 = d.m_Detail.GetMeanH(x1, x2).toD() - 60.0;
            EXPECT_LE(x2 - x1, 2.0 * h0 + 1e-6) << x1 << " … " << x2;
            EXPECT_GE(x2 - x1, 0.5 * h0 - 1e-6) << x1 << " … " << x2;
        }
        d.m_results.RemoveAll();
        d.m_Checks.CheckRibCons();
        const CResultInfo* longest = FindRow(d, "横向加劲肋间距(mm)");
        ASSERT_TRUE(longest);
        EXPECT_TRUE(longest->m_bPassed) << longest->m_strValue.str() << " " << longest->m_strLimit.str();
    }
}

// GB 50017-2003 (4.3.6-4/5): the longitudinal stiffener is as stiff as its
// spacing asks. 9 m, one A8 26 t crane, H 1300 × 450(350) × 8 × 20(16), a
// bolted rail and no brake: paired stiffeners 85 wide every 2250,
// a/h0 = 2250/1264 = 1.780, Iy ≥ (2.5 − 0.45 × 1.780) × 1.780² × 1264 × 8³
// = 348.4 cm⁴. A pair t thick gives t × 85³/6 + 42.5 × t × 93² = 46.99 t
// cm⁴: 6 mm 282.0, too little; 8 mm 375.9.
TEST_F(CraneBeamTest, LongitudinalStiffenerIsSizedToItsSpacing)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_OutLen = 9000.0;
    d.m_Detail.m_nRailFix = 1;
    d.m_Detail.m_bCtrl = 0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Detail.m_nBayType = 0;
    d.GuideLoad();
    SetWeldedI(d, 1300, 450, 350, 8, 20, 16);
    d.DesignRib();
    ASSERT_EQ(d.m_Detail.m_bVRib, 1);
    ASSERT_EQ(d.m_Detail.m_nHRibLayout, 2);
    const double a = d.m_Detail.m_HRibA.toD(), b = d.m_Detail.m_VRibB.toD(), r = a / 1264.0;
    const double need = (r <= 0.85 ? 1.5 : (2.5 - 0.45 * r) * r * r) * 1264.0 * 512.0;
    auto pairIy = [&](double t) { return t * b * b * b / 6.0 + b * 0.5 * t * (b + 8.0) * (b + 8.0); };
    if (a == 2250.0 && b == 85.0) {
        EXPECT_NEAR(need * 1e-4, 348.4, 0.05);
        EXPECT_NEAR(pairIy(6.0) * 1e-4, 282.0, 0.05);
    }
    ASSERT_TRUE(d.m_Detail.GetVRib());
    const double t = d.m_Detail.GetVRib()->GetT().toD();
    EXPECT_GE(pairIy(t), need) << t;
    EXPECT_LT(pairIy(t - 2.0), need) << t; // the library's next thinner plate
    d.m_results.RemoveAll();
    d.m_Checks.CheckRibCons();
    const CResultInfo* row = FindRow(d, "纵向加劲肋Iy(cm4)");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->m_bPassed) << row->m_strValue.str() << " " << row->m_strLimit.str();
    std::printf("longitudinal stiffener: a %.0f, b %.0f, t %.0f, Iy %.1f ≥ %.1f cm4\n", a, b, t, pairIy(t) * 1e-4,
                need * 1e-4);
}

namespace governtest {

// The exact means over [xl, xr] of the shear and the moment of point loads
// P at x on a simple span l, integrated stretch by stretch between the loads.
void PanelMeans(const std::vector<double>& P, const std::vector<double>& x, double l, double xl, double xr, double& V,
                double& M)
{
    auto shear = [&](double s) {
        double v = 0.0;
        for (size_t j = 0; j < P.size(); ++j)
            v += P[j] * ((l - x[j]) / l - (s > x[j] ? 1.0 : 0.0));
        return v;
    };
    auto moment = [&](double s) {
        double m = 0.0;
        for (size_t j = 0; j < P.size(); ++j)
            m += P[j] * (s < x[j] ? s * (l - x[j]) / l : x[j] * (l - s) / l);
        return m;
    };
    std::vector<double> at = {xl, xr};
    for (double xj : x)
        if (xj > xl && xj < xr)
            at.push_back(xj);
    std::sort(at.begin(), at.end());
    V = M = 0.0;
    for (size_t k = 0; k + 1 < at.size(); ++k) {
        const double a = at[k], b = at[k + 1];
        V += shear(0.5 * (a + b)) * (b - a);
        M += 0.5 * (moment(a) + moment(b)) * (b - a);
    }
    V /= xr - xl;
    M /= xr - xl;
}

} // namespace governtest

// GB 50017-2003 4.3.3: each web panel takes the wheel position that gives
// its largest ratio, wherever over the panel a wheel stands. 9 m middle
// bay, one A8 hard-hook crane 26 t (wheels 4400 apart, 5600 wide),
// H 1200 × 400(320) × 12 × 18(14), a 1200 brake plate. The oracle moves the
// crane over each examined panel in 1 mm steps, a wheel always over it, and
// takes the panel means from the shear and moment diagrams.
TEST_F(CraneBeamTest, WebPanelSearchFindsTheWorstWheelPosition)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_OutLen = 9000.0;
    d.m_Input.m_AddVLoad = 0.0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 0;
    d.m_Detail.m_CtrlB = 1200.0;
    d.GuideLoad();
    SetWeldedI(d, 1200, 400, 320, 12, 18, 14);
    d.DesignRib();
    std::vector<CRANE_POS> positions;
    std::vector<CCraneBeamDesign::PartStableInfo> panels;
    d.m_Checks.CheckPS(positions, panels);
    ASSERT_GE(panels.size(), 2u);

    CReal x0;
    const double L = d.m_Detail.CalPSLen(x0).toD();
    const double P = 26.0 * 1.1 * 1000.0, G = 1.4 * 9.8 * 1.05, F = P * 1.4 * 9.8; // ψ' 1.0 for A8
    for (size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(i);
        const double xl = (d.m_Detail.m_Panels[i].m_F - x0).toD(), xr = (d.m_Detail.m_Panels[i + 1].m_F - x0).toD();
        const double H = d.m_Detail.GetMeanH(d.m_Detail.m_Panels[i].m_F, d.m_Detail.m_Panels[i + 1].m_F).toD();
        double worst = 0.0, worstM = 0.0;
        for (double first = xl - 4400.0; first <= xr; first += 1.0) {
            std::vector<double> loads, at;
            bool over = false;
            for (double x : {first, first + 4400.0}) {
                if (x > 0.0 && x < L) {
                    loads.push_back(P);
                    at.push_back(x);
                }
                over = over || (x >= xl && x <= xr);
            }
            if (!over)
                continue;
            double V = 0, M = 0;
            governtest::PanelMeans(loads, at, L, xl, xr, V, M);
            const double r =
                d.m_Checks.CheckPartStable(d.m_Detail.m_bVRib, F, G * V, G * M, H, xr - xl, CString(), false).toD();
            if (r > worst) {
                worst = r;
                worstM = G * M;
            }
        }
        std::printf("panel %zu: %.0f…%.0f, search %.5f (M %.1f kN·m), 1 mm scan %.5f (M %.1f kN·m)\n", i, xl, xr,
                    panels[i].m_Value.toD(), panels[i].m_M.toD() * 1e-6, worst, worstM * 1e-6);
        EXPECT_GE(panels[i].m_Value.toD(), worst - 1e-9);
        EXPECT_LE(panels[i].m_Value.toD(), worst * 1.0005);
    }
}

// GB 50017-2003 4.3.3 on an end bay's panel past the column support. 12 m
// end bay, flat supports (plate 90: left support at 50), stiffeners every
// 2400, the column support at L − e = 11400 and the end stiffener at
// L − d = 11837; the beam ends at 11995. One A8 hard-hook crane 26 t (two
// wheels 4400 apart, μ 1.1, ψ 1.0), q = 1.5 kN/m, η 1.05, H 1200 ×
// 400(320) × 12 × 18(14), a brake plate, rail 130 high.
// From the left support: span 11350, panel Ⅵ 11350 … 11787 (a = 437), end
// 11945. Only one wheel reaches the overhang; over the panel at x its mean
// V = P·(x − xl)/a and M = −P·(x − xl)²/(2a) grow with x, so the wheel at the
// panel's right end governs: V = P, M = −P·a/2 (a cantilever).
//   P = 1.4 × 9.8 × 1.05 × 26 × 1.1 × 10³ = 412 011.6 N
//   V = 412 011.6 + 2.1 × (11945 − 11568.5) = 412 802.3 N
//   M = −(412 011.6 × 218.5 + 2.1 × (595³ − 158³)/(6 × 437)) = −90.190 kN·m
//   F = 1.4 × 9.8 × 26 × 1.1 × 10³ = 392 392 N, lz = 50 + 5 × 18 + 2 × 130 = 400
// Section: Cy = 661.12 (from the bottom), Ix = 5.58796e9, h0 = 1168; the
// moment hogs, so the compressed edge is the lower one: hc = Cy − 14 = 647.12.
//   σ = 90.190e6 × 647.12 / 5.58796e9 = 10.445; λb = 2 × 647.12/12/177 = 0.609 → σcr = 215
//   τ = 412 802.3/1168/12 = 29.452; a/h0 = 0.3741: λs = 1168/12/41/(4 + 5.34/0.3741²)^0.5
//     = 0.3657 → τcr = 125
//   σc = 392 392/400/12 = 81.748; λc = 1168/12/28/(10.9 + 13.4 × (1.83 − 0.3741)³)^0.5
//     = 0.4809 → σc,cr = 215
//   ξ = (10.445/215)² + (29.452/125)² + 81.748/215 = 0.4381
TEST_F(CraneBeamTest, EndBayPanelPastTheColumnSupportIsChecked)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
    d.m_Input.m_Span = 12000.0;
    d.m_Input.m_OutLen = 12000.0;
    d.m_Input.m_AddVLoad = 1.5;
    d.m_Input.m_RailH = 130.0;
    d.m_Detail.m_bVarEnd = 0;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 0;
    d.m_Detail.m_CtrlB = 1200.0;
    d.GuideLoad();
    SetWeldedI(d, 1200, 400, 320, 12, 18, 14);
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_nBayType = 1;
    d.m_Detail.m_EndOff = 5.0;
    d.m_Detail.m_EndOffA = 5.0;
    d.m_Detail.m_FSBanB = 90.0;
    d.m_Detail.m_ColOff = 600.0;
    d.m_Detail.m_EndRibD = 163.0;
    d.m_Detail.m_HRibA = 2400.0;
    d.m_Detail.m_bVRib = 0;
    d.m_Detail.m_bSRib = 0;
    d.m_Detail.GetRibPos();
    ASSERT_EQ(d.m_Detail.m_Panels.size(), 7u);
    ASSERT_EQ(d.m_Detail.m_Panels[5].m_F.toD(), 11400.0);
    ASSERT_EQ(d.m_Detail.m_Panels[6].m_F.toD(), 11837.0);

    std::vector<CRANE_POS> positions;
    std::vector<CCraneBeamDesign::PartStableInfo> panels;
    d.m_Checks.CheckPS(positions, panels);
    ASSERT_EQ(panels.size(), 6u);
    const CCraneBeamDesign::PartStableInfo& p = panels[5];
    EXPECT_NEAR(p.m_F.toD(), 392392.0, 0.5);
    EXPECT_NEAR(p.m_V.toD(), 412802.3, 0.5);
    EXPECT_NEAR(p.m_M.toD() * 1e-6, -90.190, 0.001);
    EXPECT_NEAR(p.m_Value.toD(), 0.4381, 0.0001);

    // The overhang's panel (437 < 0.5 × 1168) is part of the column offset,
    // not a stiffener spacing: the minimum row takes the panels between the
    // stiffeners the layout places (2400 ≥ 584) and passes.
    d.m_results.RemoveAll();
    d.m_Checks.CheckRibCons();
    const CResultInfo* shortest = nullptr;
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == "横向加劲肋间距(mm)" && std::string(r.m_strLimit.str()).find("最小") != std::string::npos)
            shortest = &r;
    ASSERT_TRUE(shortest);
    EXPECT_STREQ(shortest->m_strLimit, "最小限值584.0");
    EXPECT_TRUE(shortest->m_bPassed) << shortest->m_strValue.str();

    // The panel report names it and shows the hogging edge.
    const std::string text = codetest::TextBook([&](COutput& o) { d.OutputPS(&o); });
    const CResultInfo* row = FindRow(d, "区格Ⅵ局稳强度比");
    ASSERT_TRUE(row);
    EXPECT_EQ(std::string(row->m_strValue), "0.44");
    EXPECT_TRUE(Has(text, "吊车梁腹板区格Ⅵ的横向加劲肋间距为：a=437")) << text;
    EXPECT_TRUE(Has(text, "区格Ⅵ位于悬挑段，受负弯矩，腹板受压边缘在下")) << text;
    EXPECT_TRUE(Has(text, "=412.802 kN")) << text;
    EXPECT_TRUE(Has(text, "=-90.1901 kN*m")) << text;

    // Every substituted line re-computes, the slenderness lines (an
    // expression continued on the next line) among them.
    std::string joined = text;
    for (size_t at; (at = joined.find("\n\t\t\t=")) != std::string::npos;)
        joined.replace(at, 5, "=");
    int slenderness = 0;
    std::istringstream lines(joined);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("λs=h0") == std::string::npos && line.find("λc=h0") == std::string::npos)
            continue;
        ++slenderness;
        const size_t a = line.find('=', line.find('=') + 1), b = line.find('=', a + 1);
        EXPECT_FALSE(std::isnan(booktest::EvalArithmetic(line.substr(a + 1, b - a - 1)))) << line;
    }
    EXPECT_GE(slenderness, 12);
    int checked = 0;
    const std::vector<booktest::SBookMiss> misses = booktest::BookMisses(joined, 0.005, &checked);
    EXPECT_TRUE(misses.empty()) << booktest::Describe(misses);
}

// The shear Vm beside the largest moment follows the design's present
// loads, whichever way they came: guided before the additional load was
// set, or read back from a file saved so. Two cranes 17.1 t (μ 1.05) on
// 9 m, η 1.04, q = 1.5 kN/m: wheels at 641.7, 5041.7 and 6191.7 (or the
// mirror image), RA = 1.68054 P; the cranes' share 0.68054 × 167.58 × 1.4 ×
// 1.05 × 1.04 = 174.356 kN, the additional load's 1.4 × 1.5 × (4.5 −
// 5.0417) = −1.138 kN: Vm = 173.218 kN.
TEST_F(CraneBeamTest, ShearAtTheLargestMomentFollowsThePresentLoads)
{
    auto vm = [](const CCraneBeamDesign& d) { return d.m_Forces.GetVm(nullptr, true).toD() * 1e-3; };
    const double P = 17.1 * 9.8, G = 1.4 * 1.05 * 1.04;
    const double hand = 0.68054 * P * G + 1.4 * 1.5 * (4500.0 - 5041.67) * 1e-3;
    CraneProbe d;
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_OutLen = 9000.0;
    d.m_Input.m_Eta = 1.04;
    d.m_Input.m_AddVLoad = 1.5;
    d.GuideLoad();
    EXPECT_NEAR(vm(d), hand, 0.01);

    // Guided without the load, which then comes.
    CraneProbe late(d);
    late.m_Input.m_AddVLoad = 0.0;
    late.GuideLoad();
    EXPECT_NEAR(vm(late), 0.68054 * P * G, 0.01);
    late.m_Input.m_AddVLoad = 1.5;
    EXPECT_NEAR(vm(late), hand, 0.01);

    // Saved so and read back.
    CStream ar = CStream::CreateMemory();
    late.Save(ar);
    CStream in = CStream::FromBytes(ar.GetBytes());
    CraneProbe back;
    back.Load(in);
    EXPECT_NEAR(vm(back), hand, 0.01);
    back.GuideLoad();
    EXPECT_NEAR(vm(back), hand, 0.01);
}

// Factors kept on the safe side though no clause asks for them: the book
// says so beside each. The end shear (× 1.2 and the thickest plate's fv),
// the horizontal moment of like cranes (the vertical moment's dynamic
// factor kept) and the brake truss's deflection (/8 for /10).
TEST_F(CraneBeamTest, BookNamesTheRuleOfEachSafeSideFactor)
{
    CraneProbe d;
    PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 1;
    d.GuideLoad();
    SetWeldedI(d, 1200, 400, 320, 12, 18, 14);
    CReal shear;
    const std::string text = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        shear = d.m_Checks.CheckV();
        d.m_Checks.CheckHDef();
        d.m_Forces.GetMaxMh(&o, true);
        d.m_pOutput = nullptr;
    });
    EXPECT_TRUE(codetest::Has(text, "1.2为支座处腹板截面削弱的经验系数")) << text;
    EXPECT_TRUE(codetest::Has(text, "制动桁架计入腹杆变形")) << text;
    EXPECT_TRUE(codetest::Has(text, "5.3.1条只对竖向荷载计动力系数")) << text;
    // The factors themselves stay.
    double Ix = 0, cy = 0;
    cranetest::WeldedIProps(1200, 400, 320, 12, 18, 14, Ix, cy);
    const double S = 400 * 18 * (1200 - 9 - cy) + 12 * (1200 - 18 - cy) * (1200 - 18 - cy) / 2;
    EXPECT_NEAR(shear.toD(),
                d.m_Forces.GetVd(nullptr, true).toD() * 1.2 * S / (12 * Ix) / d.m_Detail.m_Sec->GetFv().toD(), 1e-6);
}
