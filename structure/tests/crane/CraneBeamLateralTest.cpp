// The lateral crane forces of two different cranes for the characteristic
// horizontal moment Mhk, the horizontal fatigue moment Mhp and the
// horizontal reaction Rh at the column, worked by hand from the influence
// lines.
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "CraneDrawSupport.h"
#include "CraneTestSupport.h"
#include "codes/CodeTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::TwoWheelCrane;

namespace {

// Span 6 m. Crane 1: A5 soft hook, Pmax 30 t, wheels 4800 apart, 6150
// wide (buffers 675 beyond its wheels), hoist 24 t, trolley 9 t, braking
// factor 0.1 (0.1 × 33/4 = 0.825 t a wheel), no swing force, αf 0.5.
// Crane 2: A7 hard hook, Pmax 22 t, wheels 4400 apart, 5550 wide (buffers
// 575), hoist 17.6 t, trolley 6.6 t, braking 0.2 × 24.2/4 = 1.21 t a wheel,
// swing 0.2 × 22 = 4.4 t a wheel, αf 1.0. Buffer to buffer, crane 1's last
// wheel and crane 2's first stand 675 + 575 = 1250 apart.
void TwoDifferentCranes(CraneProbe& d)
{
    d.m_Input.m_nCraneMode = 2;
    PutCrane(d, TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A4_A5, CCrane::CRANE_SOFT_HOOK), 0);
    PutCrane(d, TwoWheelCrane(22.0, 4400.0, 5550.0, CCrane::GRADE_A7, CCrane::CRANE_HARD_HOOK), 1);
    d.m_Input.m_Alpha[0] = 0.0;
    d.m_Input.m_Beta[0] = 0.1;
    d.m_Input.m_Alpha[1] = 0.2;
    d.m_Input.m_Beta[1] = 0.2;
    d.m_Input.m_Span = 6000.0;
    d.m_Input.m_OutLen = 6000.0;
    d.m_Input.m_AddHLoad = 0.0;
    d.GuideLoad();
}

} // namespace

// GB 50017-2003 A.1.2: the brake structure's deflection is that of the
// largest crane under the load code's lateral load (GB 50009-2001 5.1.2,
// braking; the swing force of 3.2.2 is for strength, stability and
// connections). Each crane alone, the wheels 4800 and 4400 apart on a span
// of 6000 leave one wheel at mid-span: Mk = P·l/4. Vertically crane 1
// governs (30 × 1500 = 45000 t·mm against 22 × 1500 = 33000), but crane 2
// brakes harder: 1.21 × 1500 = 1815 t·mm against 0.825 × 1500 = 1237.5.
// Mhk = 1815 × 10³ × 9.8 N·mm (it was crane 1's 1237.5).
TEST_F(CraneBeamTest, CharacteristicHorizontalMomentTakesTheHardestBrakingCrane)
{
    CraneProbe d;
    TwoDifferentCranes(d);
    ASSERT_NEAR(d.m_Result.m_Mvk.toD(), 45000.0e3, 1e-3);
    EXPECT_NEAR(d.m_Forces.GetMaxMhk(nullptr, true).toD(), 1815.0e3 * 9.8, 1.0);
    const std::string text = codetest::TextBook([&](COutput& o) { d.m_Forces.GetMaxMhk(&o, true); });
    EXPECT_NE(text.find("0.2×(17.6+6.6)/2/2"), std::string::npos) << text;
    EXPECT_NE(text.find("=17.787 kN*m"), std::string::npos) << text;
}

// The same crane in both places (one library crane picked twice), the
// second with its own braking factor 0.2 against the first's 0.1: by
// GB 50017-2003 A.1.2 the deflection is that of the crane braking hardest.
// Span 6000, wheels 4800 apart: one wheel at mid-span, Mk = T·l/4. Crane 2:
// T = 0.2 × (24 + 9)/2/2 = 1.65 t, 1.65 × 1500 = 2475 t·mm, Mhk = 2475 ×
// 10³ × 9.8 = 24.255 kN·m (crane 1's 0.825 × 1500 = 1237.5 t·mm is half).
TEST_F(CraneBeamTest, CharacteristicHorizontalMomentOfOneCraneWithTwoBrakingFactors)
{
    CraneProbe d;
    const CPtr<CCrane> crane = TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A7, CCrane::CRANE_SOFT_HOOK);
    d.m_Input.m_nCraneMode = 2;
    PutCrane(d, crane, 0);
    PutCrane(d, crane, 1);
    for (int i : {0, 1}) {
        d.m_Input.m_Alpha[i] = 0.0;
        d.m_Input.m_Beta[i] = i == 0 ? 0.1 : 0.2;
    }
    d.m_Input.m_Span = 6000.0;
    d.m_Input.m_OutLen = 6000.0;
    d.m_Input.m_AddHLoad = 0.0;
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "harder braking first" : "harder braking second");
        if (reversed)
            std::swap(d.m_Input.m_Beta[0], d.m_Input.m_Beta[1]);
        d.GuideLoad();
        EXPECT_NEAR(d.m_Forces.GetMaxMhk(nullptr, true).toD(), 2475.0e3 * 9.8, 1.0);
    }
}

// GB 50017-2003 A.1.2 limits the brake plate's deflection under one
// crane's lateral load to l/2200. Span 12000, one crane with wheels 4800
// apart braking with β = 0.2: T = 0.2 × (24 + 9)/2/2 = 1.65 t, 1.65 × 10³
// × 9.8 = 16170 N a wheel. The wheels stand symmetric about mid-span,
// a = (12000 − 4800)/2 = 3600 from each support:
// E·I·δ = T·a·(3l² − 4a²)/24 = 16170 × 3600 × (4.32e8 − 5.184e7)/24
// = 9.2207808e14 N·mm³. The handbook's 0.1·Mhk·l² with
// Mhk = T·(l − s/2)²/(2l) = 16170 × 3840 = 6.20928e7 N·mm gives 8.94136e14,
// 3% short.
TEST_F(CraneBeamTest, BrakePlateDeflectionIsTheWheelsSuperposed)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    PutCrane(d, TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A7, CCrane::CRANE_SOFT_HOOK), 0);
    d.m_Input.m_Beta[0] = 0.2;
    d.m_Input.m_Alpha[0] = 0.0;
    d.m_Input.m_Span = 12000.0;
    d.m_Input.m_OutLen = 12000.0;
    d.m_Input.m_AddHLoad = 0.0;
    d.m_Input.m_HDefLimit = 2200.0;
    d.m_Detail.m_bVarEnd = 0;
    d.GuideLoad();
    cranetest::SetWeldedI(d, 1000, 400, 300, 10, 20, 20);
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 0;
    ASSERT_NEAR(d.m_Forces.GetMaxMhk(nullptr, true).toD(), 6.20928e7, 1.0);
    const double EI = 206000.0 * d.m_Section.GetCtrlIy().toD();
    const double delta = 9.2207808e14 / EI;
    EXPECT_NEAR(d.m_Checks.CheckHDef().toD(), delta / (12000.0 / 2200.0), delta / (12000.0 / 2200.0) * 1e-6);
    const std::string text = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.m_Checks.CheckHDef();
        d.m_pOutput = nullptr;
    });
    EXPECT_NE(text.find("T1=16.17 kN，距左支座"), std::string::npos) << text;
    EXPECT_NE(text.find("T2=16.17 kN，距左支座"), std::string::npos) << text;
}

// GB 50017-2003 6.2.3: fatigue under one crane, each crane weighted by its
// αf as the vertical fatigue moment is, with its larger lateral force.
// Crane 1: 0.5 × max(0.825, 0) × 1500 = 618.75; crane 2: 1.0 × max(1.21,
// 4.4) × 1500 = 6600: crane 2 swaying governs, Mhp = 6600 t·mm × 9.8
// without αf. (It took crane 2's vertical moment 33000 times crane 1's
// lateral ratio 0.825/30: 907.5.)
TEST_F(CraneBeamTest, HorizontalFatigueMomentTakesEachCranesOwnLateralForce)
{
    CraneProbe d;
    TwoDifferentCranes(d);
    ASSERT_NEAR(d.m_Result.m_Mvp.toD(), 33000.0e3, 1e-3);
    EXPECT_NEAR(d.m_Forces.GetMaxMhp(nullptr, true).toD(), 6600.0e3 * 9.8, 1.0);
    const std::string text = codetest::TextBook([&](COutput& o) { d.m_Forces.GetMaxMhp(&o, true); });
    EXPECT_NE(text.find("考虑卡轨力系数"), std::string::npos) << text;
    EXPECT_NE(text.find("=64.68 kN*m"), std::string::npos) << text;
}

// The reaction at the column between two spans of 6000 (influence line
// 1 − |x − 6000|/6000), each crane with its own larger force (GB
// 50017-2003 3.2.2 with GB 50009-2001 5.1.2): crane 1 braking 0.825 t,
// crane 2 swaying 4.4 t a wheel. Crane 2's first wheel on the column: its
// second 4400 on (1 − 4400/6000 = 0.26667), crane 1's last 1250 before
// (0.79167), crane 1's first 6050 before (off the spans):
// 4.4 × 1.26667 + 0.825 × 0.79167 = 6.22646 t. Crane 2's second wheel on
// the column: 4.4 × 1.26667 + 0.825 × (1 − 5650/6000) = 5.62146; crane 1's
// last: 0.825 × 1.2 + 4.4 × (0.79167 + 0.05833) = 4.73; crane 1's first:
// 0.99. All swaying gives 4.4 × 1.26667 = 5.57333 (crane 1 has no swing
// force), all braking 0.825 × 0.79167 + 1.21 × 1.26667 = 2.18579: the own
// forces govern with 6226.46 kg.
TEST_F(CraneBeamTest, HorizontalReactionTakesEachCranesOwnLateralForce)
{
    CraneProbe d;
    TwoDifferentCranes(d);
    EXPECT_NEAR(d.m_Result.m_Rh.toD(), 4.4e3 * (1.0 + 1.0 - 4400.0 / 6000.0) + 0.825e3 * (1.0 - 1250.0 / 6000.0), 1e-6);
    EXPECT_NEAR(d.m_Result.m_Rh.toD(), 6226.46, 0.01);
    EXPECT_EQ(d.m_Result.m_nRhType, CCraneBeamDesign::CAL_RH_OWN);
}

// The book's load pictures draw the arrangement their figures take, read
// off the pictures (the wheels' load arrows and labels) against the
// positions worked above: Mhk (the hardest-braking crane alone) and Mhp
// (each crane alone with its own larger force) crane 2 alone, one wheel at
// mid-span, 3000, the other 4400 off the span, labelled P2; Rh over the two
// spans (the column at 6000) crane 2's wheels at 6000 and 10400 and crane
// 1's last 1250 before, at 4750, its first at −50 off the spans. (Mhk drew
// the two-crane Mvk arrangement, crane 1's wheel at 3000; Mhp the design
// Mh arrangement of both cranes; Rh the swaying row.)
TEST_F(CraneBeamTest, LateralLoadPicturesDrawTheirFiguresArrangement)
{
    CraneProbe d;
    TwoDifferentCranes(d);
    struct Case {
        CCraneBeamDesign::CAL_TYPE kind;
        std::set<long> wheels;
        int p1, p2;
    } cases[] = {{CCraneBeamDesign::CAL_MHK, {3000}, 0, 1},
                 {CCraneBeamDesign::CAL_MHP, {3000}, 0, 1},
                 {CCraneBeamDesign::CAL_RH_SWING, {4750, 6000, 10400}, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const CPtr<CGraph> g = d.m_Drawing.GetGraph(CString(), true, c.kind, -1);
        ASSERT_TRUE(g);
        // A wheel's arrow runs from 2·J above the beam's axis to J below.
        std::set<long> wheels;
        for (const cranetest::Seg& s : cranetest::LinesOf(*g, "Dim"))
            if (std::fabs(s.x1 - s.x2) < 1e-6 && s.y1 > 0 && std::fabs(s.y1 + 2.0 * s.y2) < 1e-6)
                wheels.insert(std::lround(s.x1));
        EXPECT_EQ(wheels, c.wheels);
        const std::vector<std::string> texts = cranetest::TextsOf(*g);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "P1"), c.p1);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "P2"), c.p2);
    }
    // Mhk, not at Mvk's position, has its own picture in the book.
    const std::string book = codetest::TextBook([&](COutput& o) { d.Output(&o); });
    EXPECT_NE(book.find("Mhk计算(参下图)"), std::string::npos) << book;
    EXPECT_EQ(book.find("Mvk与Mhk"), std::string::npos) << book;
}
