// The bar checks of a bracing truss: the factors of GB 50017-2003 3.4.2, the
// stress areas of threaded rods, the bar groups, the check rules with their
// limits, the tie bar under its self weight, and the book text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "BookExpressions.h"
#include "BraceCheck.h"
#include "BraceTestSupport.h"
#include "CBraceDesign.h"
#include "RBraceDesign.h"
#include "Code.h"
#include "SecData.h"
#include "Structure.h"
#include "codes/CodeTestSupport.h"
#include "purlin/PurlinTestSupport.h"

namespace {

using codetest::FakeSec;

class BraceCheckTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }

    // A bar of kind with a section of the key: A = 1000 mm², i = 20 mm. A
    // bar in tension is one of a flexible system, which a reversed load
    // leaves slack: the tension rules are its own.
    static CBraceLine MakeBar(const char* key, int kind, double force, double length = 3000.0, bool equalLegs = true)
    {
        CBraceLine bar(CPt2D(0.0, 0.0), CPt2D(length, 0.0), kind, true);
        FakeSec* sec = new FakeSec(key, {{SEC_H, 100.0},
                                         {SEC_B, equalLegs ? 100.0 : 80.0},
                                         {SEC_D, 24.0},
                                         {SEC_A, 1000.0},
                                         {SEC_IXR, 20.0},
                                         {SEC_IYR, 20.0},
                                         {SEC_IUR, 20.0},
                                         {SEC_WX, 20000.0}});
        CPtr<CMat> steel = codetest::Steel();
        steel->SetDensity(7.85e-5);
        sec->SetMat(steel);
        bar.SetSec(sec);
        bar.m_Force = force;
        bar.m_bFlexible = force > 0.0 ? 1 : 0;
        return bar;
    }

    // Numbers the bars in order, sorts them into their groups and gives the
    // book of a check.
    static std::string CheckedBook(CCBraceDesign& d)
    {
        for (size_t i = 0; i < d.m_Lines.size(); ++i)
            d.m_Lines[i].m_nID = static_cast<int>(i + 1);
        d.Category();
        std::string book = codetest::TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.Check();
        });
        d.m_pOutput = nullptr;
        return book;
    }
};

// GB 50017-2003 3.4.2, worked by hand: 0.85 in tension; in compression
// 0.6 + 0.0015λ (equal legs), 0.5 + 0.0025λ (short leg connected), 0.70
// (long leg connected), at most 1, λ < 20 taken as 20.
TEST_F(BraceCheckTest, SingleAngleFactorsOfTheClause)
{
    struct {
        bool compressed, equal;
        AngleLeg leg;
        double lambda, factor;
    } cases[] = {
        {false, true, AngleLeg::Either, 150, 0.85}, {false, false, AngleLeg::Short, 150, 0.85},
        {true, true, AngleLeg::Either, 100, 0.75},  {true, true, AngleLeg::Either, 112.4, 0.7686},
        {true, true, AngleLeg::Either, 12, 0.63}, // λ taken as 20
        {true, true, AngleLeg::Either, 300, 1.0}, // at most 1
        {true, false, AngleLeg::Short, 60, 0.65},   {true, false, AngleLeg::Short, 10, 0.55},
        {true, false, AngleLeg::Short, 250, 1.0},   {true, false, AngleLeg::Long, 60, 0.70},
        {true, false, AngleLeg::Long, 250, 0.70},   {true, false, AngleLeg::Either, 60, 0.65}, // the smaller of the two
        {true, false, AngleLeg::Either, 120, 0.70},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SingleAngleFactor(c.compressed, c.equal, c.leg, c.lambda), c.factor, 1e-6)
            << c.compressed << c.equal << static_cast<int>(c.leg) << " " << c.lambda;
}

// A bar's factor is its single angle's factor whatever the loads: the self-weight
// switch of the tie bars takes nothing from it.
TEST_F(BraceCheckTest, BarsTakeTheirSingleAngleFactor)
{
    struct {
        const char* key;
        double force, lambda;
        bool equal;
        float coef;
        double lambdaAfter;
    } cases[] = {
        {"Sec.Base.L", -1000, 12, true, 0.63f, 12},  // at 20; the getter keeps the bar's own
        {"Sec.Base.L", -1000, 300, true, 1.0f, 300}, // capped at 1
        {"Sec.Base.L", -1000, 100, true, 0.75f, 100},
        {"Sec.Base.L", -1000, 60, false, 0.65f, 60}, // unequal legs, leg not known
        {"Sec.Base.L", -1000, 100, false, 0.7f, 100},
        {"Sec.Base.L", 1000, 12, true, 0.85f, 12}, // tension
        {"Sec.Base.Pipe", 1000, 12, true, 1.0f, 12},
        {"Sec.Base.Pipe", -1000, 12, true, 1.0f, 12},
        {"Sec.Base.L", 0, 12, true, 1.0f, 12},
    };
    for (const auto& c : cases) {
        CBraceLine bar = MakeBar(c.key, 3, c.force, 3000.0, c.equal);
        bar.m_Lambda = c.lambda;
        EXPECT_NEAR(bar.GetCoef(0), c.coef, 1e-6) << c.key << " " << c.force << " " << c.lambda;
        EXPECT_DOUBLE_EQ(bar.m_Lambda.toD(), c.lambdaAfter);
    }
    // The seismic force selects the seismic case.
    CBraceLine bar = MakeBar("Sec.Base.L", 3, 0.0);
    bar.m_SeismForce = 5000.0;
    EXPECT_NEAR(bar.GetCoef(1), 0.85f, 1e-6);

    // With the self weight on, both bracings' verdicts keep the factor: a
    // tensioned angle at 200 against 0.85 × 215 = 182.75 fails, and a strut
    // with λ = 3000 / 20 = 150 is held to (0.6 + 0.0015 × 150) × 215 = 177.375.
    CCode code;
    code.SetCodeType(4);
    for (const bool roof : {true, false}) {
        std::unique_ptr<CBraceDesign> d(roof ? static_cast<CBraceDesign*>(new CRBraceDesign) : new CCBraceDesign);
        d->m_bSelfWeight = 1;
        d->m_Lines = {MakeBar("Sec.Base.L", 3, 200000), MakeBar("Sec.Base.L", 3, -50000)};
        d->Category();
        d->Check();
        const auto tension = JudgeBraceBar(d->m_Lines[0], false, true, code, 400.0);
        ASSERT_FALSE(tension.empty());
        EXPECT_NEAR(tension[0].limit.toD(), 182.75, 1e-3) << roof;
        EXPECT_FALSE(tension[0].pass) << roof;
        const auto strut = JudgeBraceBar(d->m_Lines[1], false, true, code, 400.0);
        ASSERT_EQ(strut.size(), 2u);
        EXPECT_EQ(strut[1].qty, BraceQty::Stress);
        EXPECT_NEAR(strut[1].limit.toD(), 177.375, 1e-3) << roof;
    }
}

TEST_F(BraceCheckTest, StressAreasOfThreadedRods)
{
    // GB 50017-2003 table; 80 is π/4·(80 − 0.9382·6)².
    EXPECT_DOUBLE_EQ(BraceEffectA(24.0).toD(), 352.5);
    EXPECT_DOUBLE_EQ(BraceEffectA(25.0).toD(), 382.5);
    EXPECT_DOUBLE_EQ(BraceEffectA(80.0).toD(), 4344.0);
    EXPECT_NEAR(M_PI / 4 * std::pow(80 - 0.9382 * 6, 2), 4344.0, 0.5);
    EXPECT_DOUBLE_EQ(BraceEffectA(100.0).toD(), 6995.0);
    // Off the table the coarse thread's stress area, never the gross area:
    // 26 takes the pitch of M27 (3 mm).
    EXPECT_NEAR(BraceEffectA(26.0).toD(), M_PI / 4 * std::pow(26 - 0.9382 * 3, 2), 1e-6);
    EXPECT_LT(BraceEffectA(26.0).toD(), M_PI * 26 * 26 / 4);
    EXPECT_NEAR(BraceEffectA(110.0).toD(), M_PI / 4 * std::pow(110 - 0.9382 * 6, 2), 1e-6);
    EXPECT_NEAR(BraceEffectA(10.0).toD(), 58.0, 0.1); // M10: 58.0 mm² by ISO 898-1
    EXPECT_DOUBLE_EQ(BraceEffectA(0.0).toD(), 0.0);
    // The design's own entry point gives the same.
    EXPECT_DOUBLE_EQ(bracetest::Open<CCBraceDesign>::GetEffectA(80.0).toD(), 4344.0);
}

TEST_F(BraceCheckTest, GroupsKeepTheMostUnfavourableBarOfLikeBars)
{
    bracetest::Open<CCBraceDesign> d;
    d.m_Lines = {MakeBar("Sec.Base.Pipe", 3, -80000),  MakeBar("Sec.Base.Pipe", 3, -120000),
                 MakeBar("Sec.Base.Pipe", 3, 50000),   MakeBar("Sec.Base.Pipe", 3, 0),
                 MakeBar("Sec.Base.Pipe", 2, -120000), MakeBar("Sec.Base.Pipe", 3, -120000)};
    d.Category();
    ASSERT_EQ(d.m_Groups.size(), 3u);
    EXPECT_EQ(d.m_Groups[0], 1u); // −120 kN replaced −80 kN in place; the equal later bar joined
    EXPECT_EQ(d.m_Groups[1], 2u);
    EXPECT_EQ(d.m_Groups[2], 4u); // another kind
    // Inactive bars without a section do not stop the run; active ones do.
    EXPECT_TRUE(d.CheckSec());
    d.m_Lines[3].SetSec(nullptr);
    d.m_Lines[3].m_bActive = false;
    EXPECT_TRUE(d.CheckSec());
    d.m_Lines[3].m_bActive = true;
    EXPECT_FALSE(d.CheckSec());
}

TEST_F(BraceCheckTest, RulesFailAtTheirLimits)
{
    CCode code;
    code.SetCodeType(4);
    CCBraceDesign d;
    // A tensioned single angle at 200 N/mm² against 0.85 × 215; a pipe passes.
    d.m_Lines = {MakeBar("Sec.Base.L", 3, 200000), MakeBar("Sec.Base.Pipe", 3, 200000),
                 MakeBar("Sec.Base.Pipe", 3, 215000), MakeBar("Sec.Base.Pipe", 3, 0)};
    d.m_Lines[3].m_SeismForce = 215000.0 / 0.8;
    d.m_bSeism = 1;
    d.Category();
    d.Check();
    EXPECT_DOUBLE_EQ(d.m_Lines[0].m_Stress.toD(), 200.0);
    auto angle = JudgeBraceBar(d.m_Lines[0], false, false, code, 400.0);
    ASSERT_EQ(angle.size(), 2u);
    EXPECT_NEAR(angle[0].limit.toD(), 182.75, 1e-3);
    EXPECT_FALSE(angle[0].pass);
    auto pipe = JudgeBraceBar(d.m_Lines[1], false, false, code, 400.0);
    ASSERT_EQ(pipe.size(), 2u);
    EXPECT_TRUE(pipe[0].pass);
    // Equal to its limit is a failure, static and seismic (f / 0.8).
    EXPECT_FALSE(JudgeBraceBar(d.m_Lines[2], false, false, code, 400.0)[0].pass);
    const auto seismic = JudgeBraceBar(d.m_Lines[3], true, false, code, 400.0);
    ASSERT_EQ(seismic.size(), 1u);
    EXPECT_DOUBLE_EQ(seismic[0].limit.toD(), 215.0 / 0.8);
    EXPECT_FALSE(seismic[0].pass);
    EXPECT_TRUE(JudgeBraceBar(d.m_Lines[3], false, false, code, 400.0).empty());

    // Compression: slenderness and stability; a flexible rod has λ = −1.
    CBraceLine rod = MakeBar("Sec.Base.Round", 3, -5000, 3000.0);
    rod.m_bFlexible = 1;
    d.m_Lines = {rod};
    d.m_bSeism = 0;
    d.Check();
    EXPECT_DOUBLE_EQ(d.m_Lines[0].m_Lambda.toD(), -1.0);
    // The stress area of M24 in compression too.
    code.SetSec(d.m_Lines[0].GetSec(), 3000.0, 3000.0);
    const double phi = code.GetPhi(d.m_Lines[0].GetSec(), 0).toD();
    EXPECT_NEAR(d.m_Lines[0].m_Stress.toD(), 5000.0 / 352.5 / phi, 1e-9);
    const auto comp = JudgeBraceBar(d.m_Lines[0], false, false, code, 400.0);
    ASSERT_EQ(comp.size(), 2u);
    EXPECT_EQ(comp[0].qty, BraceQty::Lambda);
    EXPECT_TRUE(comp[0].pass);
}

// A compressed cold-formed equal angle reads φ of GB 50018 at its minor
// principal axis u, or at λω about its axis of symmetry v where that is the
// greater (GB 50018-2002 5.2.2, 5.2.3), not about the axes of its legs.
// b 48.5, t 3 on the centre lines: A 291, iu = b/√24 = 9.90, iv = b/√6 =
// 19.80, ix = iy = 15.65, e0 = b/(2√2) = 17.15, It = 2bt³/3 = 873, Iω 0;
// L = 1 m: λu = 101.01, λω = 88.9, φ = 0.580 − 0.0101 × 0.007 = 0.57993,
// σ = 20 000/(291 × 0.57993) = 118.51 N/mm² (λ 63.90 of the legs' axes
// gave φ 0.8024 and 85.65).
TEST_F(BraceCheckTest, CompressedColdFormedAngleTakesItsPrincipalAxes)
{
    CBraceLine bar(CPt2D(0.0, 0.0), CPt2D(1000.0, 0.0), 3, true);
    FakeSec* sec = codetest::ColdEqualAngle50x3();
    CPtr<CMat> steel = codetest::Steel();
    steel->SetDensity(7.85e-5);
    sec->SetMat(steel);
    bar.SetSec(sec);
    bar.m_Force = -20000.0;
    CCBraceDesign d;
    d.m_Lines = {bar};
    const std::string book = CheckedBook(d);
    EXPECT_NEAR(d.m_Lines[0].m_Lambda.toD(), 1000.0 / 9.90, 1e-9);
    EXPECT_NEAR(d.m_Lines[0].m_Stress.toD(), 20000.0 / (291.0 * (0.580 - 0.0101 * 0.007)), 0.01);
    EXPECT_NE(book.find("λmax=max(λω, λu)=max(88.887, 101.01)=101.01"), std::string::npos) << book;
}

// GB 50017-2003 table 5.3.9: a bar in tension is held to λ = L/i < 400, to
// 300 below the crane beams of a column bracing; a tensioned round rod to
// nothing. i = 20 mm, so L = 7000 gives 350 and 9000 gives 450.
TEST_F(BraceCheckTest, BarsInTensionHaveTheirSlendernessLimit)
{
    CCode code;
    code.SetCodeType(4);
    CCBraceDesign d;
    CCBraceElement low, high;
    low.m_SegHeight = 9000.0;
    low.m_CraneLoad = 20000.0;
    high.m_SegBottom = 9000.0;
    high.m_SegHeight = 6000.0;
    d.m_Segments = {low, high};
    // An upright bar from y0 to y1: L = y1 - y0.
    auto bar = [&](const char* key, double y0, double y1, bool flexible) {
        CBraceLine b = MakeBar(key, 3, 10000.0);
        b.m_Start = CPt2D(0.0, y0);
        b.m_End = CPt2D(0.0, y1);
        b.m_bFlexible = flexible ? 1 : 0;
        return b;
    };
    struct {
        CBraceLine bar;
        double lambda, limit; // limit 0: no slenderness verdict
        bool pass;
    } cases[] = {
        {bar("Sec.Base.L", 9000, 18000, true), 450, 400, false},
        {bar("Sec.Base.L", 9000, 16000, true), 350, 400, true},
        {bar("Sec.Base.L", 0, 7000, true), 350, 300, false}, // below the crane beam
        {bar("Sec.Base.Pipe", 0, 5000, true), 250, 300, true},
        // A bar of a rigid system is compressed under the reversed load: 220.
        {bar("Sec.Base.L", 9000, 16000, false), 350, 220, false},
        {bar("Sec.Base.Round", 9000, 18000, true), -1, 0, true}, // tensioned rod
        {bar("Sec.Base.Round", 0, 9000, false), 450, 220, false},
    };
    for (auto& c : cases) {
        d.m_Lines = {c.bar};
        d.Check();
        const CBraceLine& l = d.m_Lines[0];
        EXPECT_NEAR(l.m_Lambda.toD(), c.lambda, 1e-9) << c.lambda;
        EXPECT_DOUBLE_EQ(d.LambdaLimit(l).toD(), c.limit) << c.lambda;
        const auto verdicts = JudgeBraceBar(d.m_Lines[0], false, false, code, d.TensionLambdaLimit(l));
        const bool lambdaRow = c.limit > 0.0;
        ASSERT_EQ(verdicts.size(), lambdaRow ? 2u : 1u) << c.lambda;
        if (lambdaRow) {
            const auto row = std::find_if(verdicts.begin(), verdicts.end(),
                                          [](const SBraceVerdict& v) { return v.qty == BraceQty::Lambda; });
            ASSERT_NE(row, verdicts.end()) << c.lambda;
            EXPECT_DOUBLE_EQ(row->limit.toD(), c.limit);
            EXPECT_EQ(row->pass, c.pass) << c.lambda;
        }
    }
    // Without crane braking every panel is held to 400.
    d.m_Segments[0].m_CraneLoad = 0.0;
    EXPECT_DOUBLE_EQ(d.TensionLambdaLimit(cases[2].bar).toD(), 400.0);

    // The book gives the row, and keeps the old line for a rod only.
    d.m_Segments[0].m_CraneLoad = 20000.0;
    d.m_Lines = {cases[2].bar, cases[5].bar};
    d.m_Lines[1].m_nType = 2;
    const std::string book = CheckedBook(d);
    const size_t rod = book.find("最不利系杆 2");
    ASSERT_NE(rod, std::string::npos) << book;
    const std::string angle = book.substr(0, rod);
    EXPECT_TRUE(codetest::Has(angle, "长细比：λ=7/2×100=350>300，不合格")) << angle;
    EXPECT_FALSE(codetest::Has(angle, "只拉构件"));
    EXPECT_TRUE(codetest::Has(book.substr(rod), "只拉构件，无须考虑长细比要求；"));
}

// GB 50017-2003 5.3.2 with table 5.3.9 note 2: a tensioned diagonal crossed
// by another takes in the plane the part up to the crossing over the least
// radius (iu = 14), out of it the full length over the radius about a
// leg-parallel axis (ix = 21.6, iy = 25 of an unequal angle: the lesser).
TEST_F(BraceCheckTest, CrossedTensionDiagonalsTakeTheirOwnLengths)
{
    CCode code;
    code.SetCodeType(4);
    auto bar = [](const char* key, double x1, double y1, double x2, double y2, bool active) {
        CBraceLine b(CPt2D(x1, y1), CPt2D(x2, y2), 3, active);
        b.SetSec(new FakeSec(
            key, {{SEC_H, 100.0}, {SEC_B, 80.0}, {SEC_A, 1000.0}, {SEC_IXR, 21.6}, {SEC_IYR, 25.0}, {SEC_IUR, 14.0}}));
        b.m_Force = active ? 10000.0 : 0.0;
        // Tension-only: the reversed load leaves it slack.
        b.m_bFlexible = 1;
        return b;
    };
    const double L = 10000.0; // 6 000 × 8 000 panel
    struct {
        CBraceLine other;
        double lambda;
    } cases[] = {
        // the other diagonal of the panel, switched off as compressed
        {bar("Sec.Base.L", 6000, 0, 0, 8000, false), std::max(L / 2 / 14.0, L / 21.6)},
        // a crossing at a quarter: the longer part, 7 500 / 14 = 535.7
        {bar("Sec.Base.L", 1500, 0, 1500, 8000, false), 0.75 * L / 14.0},
        // meeting at an end node only: no crossing
        {bar("Sec.Base.L", 6000, 8000, 12000, 0, false), L / 14.0},
        // parallel beside it
        {bar("Sec.Base.L", 100, 0, 6100, 8000, false), L / 14.0},
    };
    for (auto& c : cases) {
        CCBraceDesign d;
        d.m_Lines = {bar("Sec.Base.L", 0, 0, 6000, 8000, true), c.other};
        d.Check();
        EXPECT_NEAR(d.m_Lines[0].m_Lambda.toD(), c.lambda, 1e-6) << c.lambda;
        const auto v = JudgeBraceBar(d.m_Lines[0], false, false, code, 400.0);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[1].pass, c.lambda < 400.0) << c.lambda;
    }
    // A crossed pipe keeps L / i: its radius is the same out of the plane.
    CCBraceDesign d;
    d.m_Lines = {bar("Sec.Base.Pipe", 0, 0, 6000, 8000, true), bar("Sec.Base.Pipe", 6000, 0, 0, 8000, false)};
    d.Check();
    EXPECT_NEAR(d.m_Lines[0].m_Lambda.toD(), L / 21.6, 1e-6);
    // A compressed crossed angle takes its own lengths too (5.3.2): in the
    // oblique plane 5 000 / 14 = 357.1; out of the plane, the other bar
    // carrying nothing, √½·10 000 / 21.6 = 327.4. It took 10 000 / 14 = 714.3.
    d.m_Lines = {bar("Sec.Base.L", 0, 0, 6000, 8000, true), bar("Sec.Base.L", 6000, 0, 0, 8000, false)};
    d.m_Lines[0].m_Force = -10000.0;
    d.m_Lines[0].m_bFlexible = 0;
    d.Check();
    EXPECT_NEAR(d.m_Lines[0].m_Lambda.toD(), L / 2 / 14.0, 1e-6);
}

// GB 50017-2003 5.3.2 (and 3.4.2, 5.1.2) by hand: a crossed L80×7 (A 10.86
// cm², ix 2.46 cm, iv 1.58 cm, f 215) 6.727 m long under N = 34.49 kN. The
// single angle buckles about its v axis between the node and the crossing:
// λ = 3 363.5 / 15.8 = 212.88 ≤ 220, φ(b) = 0.16613, η = 0.6 + 0.0015λ =
// 0.9193, σ = 34 490 / (0.16613 × 1 086) = 191.17 ≤ ηf = 197.65: it passes,
// where the whole length over iv gave 425.8 and failed. Out of the plane
// l0/l follows the other bar (both running on through the crossing): in
// tension with N0 = N √(½(1 − ¾)) < ½, so ½ (136.7 over ix); in tension with
// N0 = N/2 0.559 (152.9); without force √½ (193.4); compressed with N0 = N/2
// √(3/4) (236.8 > 220) and with N0 = N 1 (273.5 > 220), which then govern.
// Each case also with the loads reversed: the other bar is then the one
// checked.
TEST_F(BraceCheckTest, CrossedCompressedSingleAngleTakesItsOwnLengths)
{
    CCode code;
    code.SetCodeType(4);
    const double H = 3041.8, L = std::hypot(6000.0, H), N = 34490.0;
    const double iv = 15.8, ix = 24.6;
    struct Case {
        const char* name;
        double otherForce; // the other bar's force, N (tension positive)
        bool otherActive;
        double lambda; // by hand
        bool passes;
    };
    const Case cases[] = {
        {"other in tension, N0 = N", N, true, L / 2 / iv, true},
        {"other in tension, N0 = N/2", N / 2, true, L / 2 / iv, true},
        {"other left out", 0.0, false, L / 2 / iv, true},
        {"other compressed, N0 = N/2", -N / 2, true, std::sqrt(0.75) * L / ix, false},
        {"other compressed, N0 = N", -N, true, L / ix, false},
    };
    for (const Case& c : cases) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
            CCBraceDesign d;
            CBraceLine a(CPt2D(0.0, 0.0), CPt2D(6000.0, H), 3, true);
            CBraceLine b(CPt2D(6000.0, 0.0), CPt2D(0.0, H), 3, c.otherActive);
            a.SetSec(bracetest::TableAngle(80, 7, 10.86, 2.46, 1.58));
            b.SetSec(bracetest::TableAngle(80, 7, 10.86, 2.46, 1.58));
            a.m_Force = -N;
            b.m_Force = c.otherForce;
            d.m_Lines = {reversed ? b : a, reversed ? a : b};
            CBraceLine& bar = d.m_Lines[reversed ? 1 : 0];
            const std::string book = CheckedBook(d);
            EXPECT_NEAR(bar.m_Lambda.toD(), c.lambda, 2e-3);
            const auto v = JudgeBraceBar(bar, false, false, code, 400.0);
            ASSERT_EQ(v.size(), 2u);
            EXPECT_EQ(v[0].qty, BraceQty::Lambda);
            EXPECT_EQ(v[0].pass, c.passes);
            if (c.passes) {
                EXPECT_NEAR(bar.GetCoef(0), 0.9193, 1e-4);
                EXPECT_NEAR(bar.m_Stress.toD(), 191.17, 0.02);
                EXPECT_NEAR(v[1].limit.toD(), 197.65, 0.01);
                EXPECT_TRUE(v[1].pass);
            }
            EXPECT_TRUE(codetest::Has(book, "交叉杆件（交叉点相连）")) << book;
            EXPECT_TRUE(codetest::Has(book, "斜平面长细比：λ=")) << book;
            EXPECT_TRUE(booktest::Recomputes(book, 2)) << book;
        }
    }
}

// A published 21 m roof bracing: L70×5 diagonals (A 6.875 cm², ix 2.16 cm,
// iu 1.39 cm) over 6 × 5.4 m panels, 8.072 m long and joined where they
// cross. In the plane 4.036 / 1.39 = 290.4, out of it 8.072 / 2.16 = 373.7:
// both below 400, where 8.072 / 1.39 = 580.7 would fail. A column bracing
// panel of the same size crossed once ("十字一层") gives the same.
TEST_F(BraceCheckTest, CrossedAnglesOfBothBracingsPassAsPublished)
{
    CCode code;
    code.SetCodeType(4);
    const double L = std::hypot(6000.0, 5400.0);
    for (const bool roof : {true, false}) {
        std::unique_ptr<CBraceDesign> d;
        if (roof) {
            auto* r = new CRBraceDesign;
            r->m_Bay = 5400.0;
            d.reset(r);
        } else {
            auto* c = new CCBraceDesign;
            c->m_Segments[0].m_SegHeight = 5400.0;
            d.reset(c);
        }
        d->Generate();
        for (CBraceLine& l : d->m_Lines)
            if (l.m_nType == 3)
                l.SetSec(bracetest::TableAngle(70, 5, 6.875, 2.16, 1.39));
        d->m_pOutput = nullptr;
        const std::string book = codetest::TextBook([&](COutput& o) {
            d->m_pOutput = &o;
            d->Design();
        });
        d->m_pOutput = nullptr;
        ASSERT_TRUE(d->IsAnalysed()) << d->GetCalcFailure().c_str();
        int checked = 0;
        for (CBraceLine& l : d->m_Lines) {
            if (l.m_nType != 3 || !l.m_bActive || !(l.m_Force > 0.0))
                continue;
            ++checked;
            EXPECT_NEAR(d->CrossedLength(l).toD(), L / 2, 1e-3) << roof; // the bar length is single precision
            EXPECT_NEAR(l.m_Lambda.toD(), L / 21.6, 1e-4) << roof;
            const auto v = JudgeBraceBar(l, false, false, code, d->TensionLambdaLimit(l));
            ASSERT_EQ(v.size(), 2u);
            EXPECT_TRUE(v[1].pass) << roof;
        }
        EXPECT_GT(checked, 0) << roof;
        for (const char* part :
             {"交叉杆件（交叉点相连）", "平面内长细比：λ=4.036/1.39×100=290.3", "平面外长细比：λ=8.072/2.16×100=373.7"})
            EXPECT_TRUE(codetest::Has(book, part)) << roof << " " << part << "\n" << book;
        EXPECT_FALSE(codetest::Has(book, "580.")) << book;
        EXPECT_TRUE(booktest::Recomputes(book, 2));
    }
}

// Rigid roof and column bracings of 6 × 3 m panels with L80×7 diagonals
// (iv 1.58 cm, ix 2.46 cm), 6.708 m long and joined where they cross, solved
// by the engine: every compressed diagonal buckles about its v axis between
// node and crossing, λ = 3.354 / 1.58 = 212.28 (≤ 220), where its whole
// length gave 424.6. Its partner is the tensioned diagonal of its panel,
// whose force is near its own: out of the plane about ½·6.708 / 2.46 = 136.3,
// which does not govern.
TEST_F(BraceCheckTest, RigidBracingsTakeTheCrossedLengthsOfTheirCompressedAngles)
{
    CCode code;
    code.SetCodeType(4);
    const double L = std::hypot(6000.0, 3000.0);
    for (const bool roof : {true, false}) {
        SCOPED_TRACE(roof ? "roof" : "column");
        std::unique_ptr<CBraceDesign> d;
        if (roof) {
            auto* r = new CRBraceDesign;
            r->m_Bay = 3000.0;
            r->m_bRigid = true;
            d.reset(r);
        } else {
            auto* c = new CCBraceDesign;
            c->m_Segments[0].m_SegHeight = 3000.0;
            c->m_Segments[0].m_bSegRigid = true;
            d.reset(c);
        }
        d->Generate();
        for (CBraceLine& l : d->m_Lines)
            if (l.m_nType == 3)
                l.SetSec(bracetest::TableAngle(80, 7, 10.86, 2.46, 1.58));
        const std::string book = codetest::TextBook([&](COutput& o) {
            d->m_pOutput = &o;
            d->Design();
        });
        d->m_pOutput = nullptr;
        ASSERT_TRUE(d->IsAnalysed()) << d->GetCalcFailure().c_str();
        int compressed = 0;
        for (CBraceLine& l : d->m_Lines) {
            if (l.m_nType != 3 || !l.m_bActive || !(l.m_Force < 0.0))
                continue;
            ++compressed;
            EXPECT_NEAR(l.GetDist(), L, 1e-3);
            const SBraceLambda sl = d->CompressionLambda(l, false);
            EXPECT_TRUE(sl.crossed);
            EXPECT_NEAR(sl.lambdaIn.toD(), 212.28, 0.01);
            EXPECT_LT(sl.lambdaOut.toD(), sl.lambdaIn.toD());
            EXPECT_NEAR(l.m_Lambda.toD(), 212.28, 0.01);
            const auto v = JudgeBraceBar(l, false, false, code, d->TensionLambdaLimit(l));
            ASSERT_EQ(v.size(), 2u);
            EXPECT_TRUE(v[0].pass);
        }
        EXPECT_GT(compressed, 0);
        // The reversed wind compresses the others: every diagonal is checked
        // in compression at its own force.
        for (const CBraceLine& l : d->m_Lines)
            if (l.m_nType == 3 && l.m_bActive && !(l.m_Force == CReal(0.0))) {
                EXPECT_DOUBLE_EQ(l.CheckForce(0).toD(), -std::fabs(l.m_Force.toD()));
                EXPECT_NEAR(l.m_Lambda.toD(), 212.28, 0.01);
            }
        EXPECT_TRUE(codetest::Has(book, "斜平面长细比：λ=3.354/1.58×100=212.285")) << book;
        EXPECT_FALSE(codetest::Has(book, "424.")) << book;
        EXPECT_TRUE(booktest::Recomputes(book, 2));
    }
}

TEST_F(BraceCheckTest, TieBarPastBucklingInItsPlaneFails)
{
    CCode code;
    code.SetCodeType(4);
    CCBraceDesign d;
    d.m_bSelfWeight = 1;
    // λx = 4000 / 20 = 200: N'Ex = π²·206000·1000 / 200² / 1.1 ≈ 46.2 kN.
    d.m_Lines = {MakeBar("Sec.Base.Pipe", 2, -60000, 4000.0), MakeBar("Sec.Base.Pipe", 2, -10000, 4000.0)};
    d.Category();
    d.Check();
    const STieBarStress past = TieBarStress(code, d.m_Lines[0], 60000.0);
    EXPECT_TRUE(past.pastBuckling);
    EXPECT_TRUE(BraceStressFailed(d.m_Lines[0].m_Stress));
    const auto verdicts = JudgeBraceBar(d.m_Lines[0], false, true, code, 400.0);
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(verdicts[1].qty, BraceQty::Sigma1);
    EXPECT_FALSE(verdicts[1].pass);
    // Below the Euler load: the in-plane formula with the weight's moment.
    const STieBarStress ok = TieBarStress(code, d.m_Lines[1], 10000.0);
    ASSERT_FALSE(ok.pastBuckling);
    const double q = 7.85e-5 * 1000.0;
    EXPECT_NEAR(ok.M.toD(), 1.2 * q * 4000.0 * 4000.0 / 8.0, 1e-6 * ok.M.toD());
    const double nEx = 9.869604401088772 * 206000.0 * 1000.0 / 200.0 / 200.0 / 1.1;
    EXPECT_NEAR(ok.NEx.toD(), nEx, 1e-6);
    EXPECT_NEAR(ok.sigma1.toD(),
                10000.0 / (ok.phiX.toD() * 1000.0) + ok.M.toD() / (20000.0 * (1 - 0.8 * 10000.0 / nEx)), 1e-9);
    EXPECT_DOUBLE_EQ(d.m_Lines[1].m_Stress.toD(), TieBarGoverning(ok).toD());
}

// A cold-formed channel twists as it buckles about x, its axis of symmetry:
// a tie bar of C160×60×20×2.5 (table: A 7.482 cm², ix 6.2, iy 2.19, e0 4.45
// cm, It 0.1559 cm⁴, Iw 1901.6 cm⁶, Wx 36 cm³; Q235, f 205, E 206 000) takes
// its N'Ex at λω. By hand, GB 50018-2002 5.2.3 with l0x = l0y = lω = L, α = 1:
//   s² = λx²/A·(Iw/lω² + 0.039·It), i0² = e0² + ix² + iy² = 63.0386 cm²,
//   λω = λx·√(h + √(h² − (i0² − e0²)/s²)), h = (s² + i0²)/(2s²);
//   φ of table A.1.1-1 at max(λω, λy); M = 1.2·(7.85e-5 × 748.2)·L²/8;
//   N'Ex = π²·E·A/(1.1·λω²); σ1 = N/(φA) + M/(Wx·(1 − 0.8·N/N'Ex)).
// 4.5 m, 25.4 kN: λx 72.581, λy 205.479, s² 10.8927, λω 179.861; φ(205.479)
//   0.17152; M 178 403.6 N·mm; N'Ex 42 748.4 N (at λx 262 512.7); σ1 =
//   197.925 + 4.95566/0.52466 = 207.370 > 205 (at λx 203.296, passing).
// 2.5 m, 72 kN, φ read at λω: λx 40.323, λy 114.155, s² 7.9330, λω 116.090;
//   φ 0.47546; M 55 062.8; N'Ex 102 613.2 (at λx 850 541.2); σ1 = 202.395 +
//   1.52952/0.43867 = 205.882 > 205 (at λx 204.036, passing).
TEST_F(BraceCheckTest, ColdFormedChannelTieBarTakesItsEulerForceAtLambdaOmega)
{
    const struct {
        double L, N, lambdaW, phi, NEx, sigma1;
        const char* eulerLine;
    } cases[] = {
        {4500.0, 25400.0, 179.861, 0.17152, 42748.4, 207.370, "/179.861/179.861/1.1/10=42.748kN"},
        {2500.0, 72000.0, 116.090, 0.47546, 102613.2, 205.882, "/116.09/116.09/1.1/10=102.613kN"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.L);
        CCBraceDesign d;
        d.m_bSelfWeight = 1;
        CBraceLine bar(CPt2D(0.0, 0.0), CPt2D(k.L, 0.0), 2, true);
        CSecC* c = purlintest::TableC("C160x60x20x2.5");
        CPtr<CMat> steel = codetest::Steel();
        steel->SetDensity(7.85e-5);
        c->SetMat(steel);
        bar.SetSec(c);
        bar.m_Force = -k.N;
        d.m_Lines = {bar};
        const std::string book = CheckedBook(d);
        const CBraceLine& l = d.m_Lines[0];

        CCode code;
        const STieBarStress t = TieBarStress(code, l, k.N);
        EXPECT_NEAR(t.lambdaX.toD(), k.lambdaW, 5e-3);
        EXPECT_NEAR(t.phiX.toD(), k.phi, 5e-5);
        EXPECT_NEAR(t.NEx.toD(), k.NEx, 0.5);
        EXPECT_NEAR(t.sigma1.toD(), k.sigma1, 5e-3);
        const auto verdicts = JudgeBraceBar(d.m_Lines[0], false, true, code, 400.0);
        const auto s1 = std::find_if(verdicts.begin(), verdicts.end(),
                                     [](const SBraceVerdict& v) { return v.qty == BraceQty::Sigma1; });
        ASSERT_NE(s1, verdicts.end());
        EXPECT_NEAR(s1->limit.toD(), 205.0, 1e-9);
        EXPECT_FALSE(s1->pass);
        // The book shows the λω working and takes it into N'Ex.
        EXPECT_TRUE(codetest::Has(book, k.eulerLine)) << book;
        EXPECT_TRUE(codetest::Has(book, "λω=λx×")) << book;
        EXPECT_TRUE(booktest::Recomputes(book, 4));
    }
}

TEST_F(BraceCheckTest, BookReportsTheGroupsWithTheirVerdicts)
{
    CCBraceDesign d;
    d.m_Lines = {MakeBar("Sec.Base.L", 3, 200000), MakeBar("Sec.Base.L", 2, -30000, 300.0),
                 MakeBar("Sec.Base.I", 0, -30000)};
    const std::string book = CheckedBook(d);
    for (const char* part :
         {"截面静力组合下承载力校核", "最不利斜腹杆 1 采用截面", "单角钢强度折减系数：0.85", ">182.75MPa，", "不合格",
          "长细比：λ=3/2×100=150<400，", "最不利系杆 2", "长细比：λ=0.3/2×100=15单角钢长细比小于20，取为20。", "<220，",
          "稳定验算：σ=", "结构静力组合设计应力简图如下所示："})
        EXPECT_TRUE(codetest::Has(book, part)) << part << "\n" << book;
    // 300 / 20 = 15: the formula gives its own quotient, the raise to 20
    // (GB 50017-2003 3.4.2) is said; chords are not reported.
    EXPECT_FALSE(codetest::Has(book, "0.3/2×100=20"));
    EXPECT_FALSE(codetest::Has(book, "最不利斜腹杆 3"));
    EXPECT_FALSE(codetest::Has(book, "截面地震组合"));

    // With the self weight on the angles keep their factor.
    d.m_bSelfWeight = 1;
    d.m_Lines[1].m_nType = 3;
    const std::string weighed = CheckedBook(d);
    for (const char* part : {"单角钢强度折减系数：0.85", ">182.75MPa，", "等边单角钢强度折减系数：0.63"})
        EXPECT_TRUE(codetest::Has(weighed, part)) << part << "\n" << weighed;
    EXPECT_FALSE(codetest::Has(weighed, "单角钢强度折减系数：1\n")) << weighed;
}

// Wind and crane braking reverse: a rigid bar is checked under the reverse
// of its analysed force as well, and the sense that governs stands. Two
// diagonals of one section (A 1 000 mm², iv 20 mm, 3 m, f 215) analysed at
// +50 kN and −40 kN: the first, reversed, is compressed by 50 kN, λ = 3 000
// / 20 = 150, φ(b) = 0.30779, σ = 50 000 / (0.30779 × 1 000) = 162.45 ≤
// (0.6 + 0.0015 × 150) × 215 = 177.375; it was checked in tension only (50
// N/mm²), and the group's compression taken from the second (129.96). The
// second, reversed, is in tension (40 N/mm² against 182.75), which does not
// govern. A bar of a flexible system keeps its tension: the reversed load
// leaves it slack.
TEST_F(BraceCheckTest, RigidBarsAreCheckedUnderTheReversedLoad)
{
    CCode code;
    code.SetCodeType(4);
    CCBraceDesign d;
    d.m_Lines = {MakeBar("Sec.Base.L", 3, 50000.0), MakeBar("Sec.Base.L", 3, -40000.0)};
    d.m_Lines[0].m_bFlexible = 0;
    const std::string book = CheckedBook(d);
    const CBraceLine& first = d.m_Lines[0];
    const CBraceLine& second = d.m_Lines[1];
    EXPECT_DOUBLE_EQ(first.m_Force.toD(), 50000.0); // the analysed force stays
    EXPECT_DOUBLE_EQ(first.CheckForce(0).toD(), -50000.0);
    EXPECT_NEAR(first.m_Lambda.toD(), 150.0, 1e-9);
    EXPECT_NEAR(first.m_Stress.toD(), 162.45, 0.01);
    const auto v = JudgeBraceBar(d.m_Lines[0], false, false, code, 400.0);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[1].limit.toD(), 177.375, 1e-3);
    EXPECT_TRUE(v[1].pass);
    EXPECT_NEAR(first.GetCoef(0), 0.825, 1e-6);
    EXPECT_DOUBLE_EQ(d.LambdaLimit(first).toD(), 220.0);
    EXPECT_DOUBLE_EQ(second.CheckForce(0).toD(), -40000.0);
    EXPECT_NEAR(second.m_Stress.toD(), 129.96, 0.01);
    // One compression group, led by the reversed first bar.
    ASSERT_EQ(d.m_Groups.size(), 1u);
    EXPECT_EQ(d.m_Groups[0], 0u);
    EXPECT_TRUE(codetest::Has(book, "荷载反向作用时杆件内力：N=-50kN（原为50kN），按此验算")) << book;
    EXPECT_TRUE(booktest::Recomputes(book, 2)) << book;

    // The flexible system's tension diagonal: tension only.
    d.m_Lines[0].m_bFlexible = 1;
    CheckedBook(d);
    EXPECT_DOUBLE_EQ(first.CheckForce(0).toD(), 50000.0);
    EXPECT_DOUBLE_EQ(first.m_Stress.toD(), 50.0);
}

// A compressed angle of a flexible system is dropped by it and needs no
// slenderness: it keeps the mark -1 (shown "-"), never the single angle's 20.
TEST_F(BraceCheckTest, CompressedAngleOfAFlexibleSystemKeepsNoSlenderness)
{
    CCode code;
    code.SetCodeType(4);
    CCBraceDesign d;
    d.m_Lines = {MakeBar("Sec.Base.L", 3, -30000, 300.0)};
    d.m_Lines[0].m_bFlexible = 1;
    const std::string book = CheckedBook(d);
    const CBraceLine& bar = d.m_Lines[0];
    EXPECT_DOUBLE_EQ(bar.m_Lambda.toD(), -1.0);
    for (const SBraceVerdict& v : JudgeBraceBar(d.m_Lines[0], false, false, code, d.TensionLambdaLimit(bar)))
        if (v.qty == BraceQty::Lambda) {
            EXPECT_TRUE(v.pass);
        }
    EXPECT_TRUE(codetest::Has(book, "长细比：λ=0.3/2×100=15，柔性支撑受压杆件，无须考虑长细比要求；")) << book;
    EXPECT_FALSE(codetest::Has(book, "取为20")) << book;
    EXPECT_FALSE(codetest::Has(book, "<220，")) << book;
}

TEST_F(BraceCheckTest, SeismicBookUsesTheRaisedStrength)
{
    CCBraceDesign d;
    d.m_bSeism = 1;
    d.m_Lines = {MakeBar("Sec.Base.Pipe", 3, 100000), MakeBar("Sec.Base.Pipe", 2, -100000)};
    d.m_Lines[0].m_SeismForce = 250000.0;
    const std::string book = CheckedBook(d);
    const size_t at = book.find("截面地震组合下承载力校核");
    ASSERT_NE(at, std::string::npos) << book;
    const std::string seismic = book.substr(at);
    for (const char* part : {"截面强度：f=215/0.8=268.75MPa", "σ=250/10×10=250N/mm^2<268.75MPa，合格",
                             "结构抗震设计组合应力简图如下所示："})
        EXPECT_TRUE(codetest::Has(seismic, part)) << part << "\n" << seismic;
    // The tie bar without a seismic force shows its header alone.
    EXPECT_TRUE(codetest::Has(seismic, "最不利系杆 2"));
    EXPECT_EQ(d.m_Lines[1].m_SeismStress.toD(), 0.0);
    EXPECT_FALSE(codetest::Has(seismic.substr(seismic.find("最不利系杆 2")), "截面面积"));
}

} // namespace

// The factor's line names the angle it belongs to: an unequal angle in
// compression, λ 300/20 = 15 taken as 20, its leg not recorded: the smaller
// of 0.5 + 0.0025 × 20 = 0.55 and 0.7 (GB 50017-2003 3.4.2).
TEST_F(BraceCheckTest, UnequalAngleFactorIsNamedUnequal)
{
    CCBraceDesign d;
    d.m_Lines = {MakeBar("Sec.Base.L", 2, -30000, 300.0, false), MakeBar("Sec.Base.I", 0, -30000)};
    const std::string book = CheckedBook(d);
    EXPECT_TRUE(codetest::Has(book, "不等边单角钢强度折减系数：0.55")) << book;
    EXPECT_FALSE(codetest::Has(book, "\t等边单角钢强度折减系数")) << book;
}
