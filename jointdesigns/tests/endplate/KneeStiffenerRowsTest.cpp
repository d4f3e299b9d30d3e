// The knees' own stiffeners, each checked under its force and keyed to its
// plate, against figures worked by hand from the clauses.
//
// Every knee defaults to the tapered H-500(390)×198×8×6 of Q235 for beam and
// column, 500 deep at the joint (db = dc = 500 − 8 = 492), its stiffeners
// 8 mm library plates of Q235 (f 215), 96 = (198 − 6)/2 each side of a 6 mm
// web (fv 125).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GLLStr.h"
#include "Graph.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_SR_SV.h"
#include "SBan.h"

namespace {

// The least leg the rows under a heading keyed to the plate allow.
double LeastLegUnder(const CLinkBase& j, const CLEle& plate, const char* heading)
{
    const CResultInfo* r = RowUnder(j, plate, heading, "焊脚高度(mm)", "最小限值");
    return r ? r->m_dLimit : -1.0;
}

template <class J>
std::unique_ptr<J> KneeUnder(double M, double V = 140219.0)
{
    auto j = std::make_unique<J>();
    j->Force(LF_N) = 0.0;
    j->Force(LF_V) = V;
    j->Force(LF_M) = M;
    j->Generate();
    j->Check();
    return j;
}

} // namespace

// The diagonal stiffener takes the panel's shear its web leaves, along its
// length (the panel's web keeps fv·dc·tp, CECS 102:2002 7.2.10), checked as
// an axial member out of the web's plane (GB 50017-2003 5.1.2, curve b):
// Vw = 125 × 492 × 6 = 369.0 kN; cosθ = 492/(492² + 492²)^0.5 = 0.70711;
// A = 2 × 96 × 8 = 1 536 mm², I = 8 × 198³/12 = 5 174 928 mm⁴,
// i = 58.044 mm, λ = 695.79/58.044 = 11.987, λn = 0.12888,
// φ = 1 − 0.65λn² = 0.98920, f = 215.
// - M 240: Vp = 487.80 kN, N = 118.80/0.70711 = 168.02 kN,
//   σ = 168 015/(0.98920 × 1 536) = 110.58: 0.5143 (before: "不需验算");
// - M −240: the same (the pair is checked in compression either way);
// - M 300: Vp = 609.76 kN, N = 340.48 kN, σ = 224.09: 1.0423, fails
//   (before: no row checked the plate);
// - M 150: Vp = 304.88 kN ≤ Vw: N = 0.
// The outstand 96/8 = 12 ≤ (10 + 0.1 × 30) × 1 = 13 (5.4.1, λ < 30).
TEST_F(LinkTest, KneeDiagonalStiffenerTakesThePanelShearItsWebLeaves)
{
    const struct {
        double M, ratio;
    } cases[] = {{240e6, 0.5143}, {-240e6, 0.5143}, {300e6, 1.0423}, {150e6, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        std::unique_ptr<CLinkBeamSecILinkBanEP> knees[] = {KneeUnder<CLink_BC_HH_SR_SV>(c.M),
                                                           KneeUnder<CLink_BC_HH_SR_SH>(c.M)};
        for (auto& j : knees) {
            SCOPED_TRACE(j->GetType().str());
            CLinkBanSec* diagonal = nullptr;
            if (auto* sv = dynamic_cast<CLink_BC_HH_SR_SV*>(j.get()))
                diagonal = &sv->DiagonalStiffener();
            if (auto* sh = dynamic_cast<CLink_BC_HH_SR_SH*>(j.get()))
                diagonal = &sh->DiagonalStiffener();
            ASSERT_NE(diagonal, nullptr);
            ASSERT_EQ(diagonal->GetSBan()->GetT().toD(), 8.0);
            const CResultInfo* strong = KeyedRow(*j, *diagonal, "斜加劲肋稳定应力比");
            const CResultInfo* outstand = KeyedRow(*j, *diagonal, "斜加劲肋外伸宽厚比");
            ASSERT_NE(strong, nullptr) << RowsText(j->Results());
            ASSERT_NE(outstand, nullptr);
            EXPECT_NEAR(strong->m_dValue, c.ratio, 2e-4);
            EXPECT_EQ(strong->m_bPassed, c.ratio <= 1.0);
            EXPECT_NEAR(outstand->m_dValue, 12.0, 1e-9);
            EXPECT_NEAR(outstand->m_dLimit, 13.0, 1e-9);
            EXPECT_TRUE(outstand->m_bPassed);
        }
    }
}

// The pair's ends carry N into the plates they stand on, both faces of
// both plates across the 96 mm outstand (GB 50017-2003 7.1.3): on the
// default knee at 45°, N·sinθ normal to a level seat and N·cosθ along it,
// across the welds and taken as shear (an upright seat the other way
// round), each 0.70711 N; lw = 96 − 2hf, he = 0.7hf, four lines.
// - M 240: N = 168.02 kN, 118.80 kN each way. On 8 mm plates
//   (the sloped plate's knee: its horizontal stiffener and the far column
//   flange; the level plate's: its vertical stiffener) hf from
//   1.5 × 8^0.5 = 4.24, so 5, to 1.2 × 8 = 9 (8.2.7): at 5,
//   A = 4 × 86 × 3.5 = 1 204 mm², σ = τ = 98.675,
//   [(98.675/1.22)² + 98.675²]^0.5 = 127.59: 0.7974 of 160. On the level
//   plate's 30 mm stack plate hf is 1.5 × 30^0.5 = 8.22, so 9:
//   A = 4 × 78 × 6.3 = 1 965.6, σ = τ = 60.442: 78.152, 0.4884.
// - M 300: N = 340.48 kN, 240.76 kN each way: at hf 8, A = 1 792,
//   173.72 > 160; at 9, σ = τ = 122.48: 158.37, 0.9898, the least leg.
// (Before: no weld row for either end.)
TEST_F(LinkTest, KneeDiagonalStiffenerEndsAreWeldedForItsForce)
{
    const struct {
        double M;
        const char* seat;
        double leg, ratio;
    } cases[] = {
        {240e6, "斜加劲肋与水平加劲肋角焊缝验算", 5.0, 0.7974}, {240e6, "斜加劲肋与柱翼缘角焊缝验算", 5.0, 0.7974},
        {240e6, "斜加劲肋与梁侧端板角焊缝验算", 9.0, 0.4884},   {240e6, "斜加劲肋与竖向加劲肋角焊缝验算", 5.0, 0.7974},
        {-240e6, "斜加劲肋与柱翼缘角焊缝验算", 5.0, 0.7974},    {300e6, "斜加劲肋与水平加劲肋角焊缝验算", 9.0, 0.9898},
        {300e6, "斜加劲肋与竖向加劲肋角焊缝验算", 9.0, 0.9898}, {300e6, "斜加劲肋与梁侧端板角焊缝验算", 9.0, 0.9898}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.M) + " " + c.seat);
        const bool level = std::string(c.seat).find("梁侧端板") != std::string::npos ||
                           std::string(c.seat).find("竖向") != std::string::npos;
        std::unique_ptr<CLinkBeamSecILinkBanEP> j;
        CLinkBanSec* diagonal = nullptr;
        if (level) {
            auto sh = KneeUnder<CLink_BC_HH_SR_SH>(c.M);
            diagonal = &sh->DiagonalStiffener();
            j = std::move(sh);
        } else {
            auto sv = KneeUnder<CLink_BC_HH_SR_SV>(c.M);
            diagonal = &sv->DiagonalStiffener();
            j = std::move(sv);
        }
        ASSERT_EQ(diagonal->GetSBan()->GetT().toD(), 8.0);
        const CResultInfo* leg = RowUnder(*j, *diagonal, c.seat, "焊脚高度(mm)", "最小限值");
        const CResultInfo* strong = RowUnder(*j, *diagonal, c.seat, "应力比");
        ASSERT_NE(leg, nullptr) << RowsText(j->Results());
        ASSERT_NE(strong, nullptr);
        EXPECT_EQ(leg->m_dValue, c.leg);
        EXPECT_NEAR(strong->m_dValue, c.ratio, 2e-4);
        EXPECT_TRUE(strong->m_bPassed);
    }
}

// The vertical stiffener in the beam's web continues a column flange into
// the beam (the sloped plate's knee: the near flange; the level plate's:
// the far one), checked as GB 50017-2003 7.4.1 has a column's stiffener
// with the beam and the column in each other's place. The column flange's
// force F = |M|/(500 − 8) + (2 × 198 × 8)/(2 × 198 × 8 + 484 × 6) × |V|/2
// = |M|/492 + 0.52174 × 140.219/2 = |M|/492 + 36.579 kN (V the column's
// axial force); the beam's web takes 6 × be × 215 over
// be = 8 + 2 × 30 + 5 × 8 = 108 (the 30 mm end plate): 139.32 kN; the
// pair's 1 536 mm² the rest, against 215.
// - M 100: F = 239.83 kN, σ = 100.51/1 536 = 65.44: 0.3044;
// - M 250: F = 544.71 kN, σ = 405.39/1 536 = 263.92: 1.2275, fails
//   (before: no row);
// - M 250 with the shear reversed: the same.
// Their welds where the force enters: on the sloped plate's knee the
// beam's 8 mm bottom flange, 1.5 × 8^0.5 = 4.24, so 5 at least; on the
// level plate's the 30 mm plate of the stack they stand on,
// 1.5 × 30^0.5 = 8.22, so 9 (GB 50017-2003 8.2.7).
TEST_F(LinkTest, KneeVerticalStiffenerCarriesTheColumnFlangeForceIntoTheBeam)
{
    const struct {
        double M, V, ratio;
    } cases[] = {{100e6, 140219.0, 0.3044}, {250e6, 140219.0, 1.2275}, {250e6, -140219.0, 1.2275}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        std::unique_ptr<CLinkBeamSecILinkBanEP> knees[] = {KneeUnder<CLink_BC_HH_SR_SS>(c.M, c.V),
                                                           KneeUnder<CLink_BC_HH_SR_SH>(c.M, c.V)};
        for (auto& j : knees) {
            SCOPED_TRACE(j->GetType().str());
            ASSERT_EQ(j->EndPlate().GetT().toD(), 30.0);
            CLinkBanSec* vertical = nullptr;
            if (auto* ss = dynamic_cast<CLink_BC_HH_SR_SS*>(j.get()))
                vertical = &ss->VerticalStiffener();
            if (auto* sh = dynamic_cast<CLink_BC_HH_SR_SH*>(j.get()))
                vertical = &sh->VerticalStiffener();
            ASSERT_NE(vertical, nullptr);
            ASSERT_EQ(vertical->GetSBan()->GetT().toD(), 8.0);
            const CResultInfo* thick = KeyedRow(*j, *vertical, "竖向加劲肋厚度(mm)");
            const CResultInfo* strong = KeyedRow(*j, *vertical, "竖向加劲肋应力比");
            ASSERT_NE(thick, nullptr) << RowsText(j->Results());
            ASSERT_NE(strong, nullptr);
            EXPECT_EQ(thick->m_dValue, 8.0);
            EXPECT_EQ(thick->m_dLimit, 8.0);
            EXPECT_NEAR(strong->m_dValue, c.ratio, 2e-4);
            EXPECT_EQ(strong->m_bPassed, c.ratio <= 1.0);
            const bool level = dynamic_cast<CLink_BC_HH_SR_SH*>(j.get()) != nullptr;
            EXPECT_EQ(LeastLegUnder(*j, *vertical, "竖向加劲肋与梁翼缘角焊缝验算"), level ? 9.0 : 5.0);
            EXPECT_NE(KeyedRow(*j, *vertical, "竖向加劲肋与梁腹板角焊缝验算"), nullptr);
        }
    }
}

// The double-sided knee's cap plate takes the larger of the two top
// flanges' forces into the column as its bottom stiffener takes the bottom
// ones' (GB 50017-2003 7.4.1), at the top flanges' 8 mm: F = M/492; the
// column web takes 6 × (8 + 2 × 22 + 40) × 215 = 118.68 kN (each 22 mm end
// plate); the cap's two outstands 1 536 mm² the rest, against 215.
// - right 240, left 100: F = 487.80 kN, σ = 369.12/1 536 = 240.32: 1.1177,
//   fails (before: no row);
// - right 100, left 240: the left side's, the same;
// - both 100: F = 203.25 kN, σ = 84.57/1 536 = 55.06: 0.2561.
TEST_F(LinkTest, DoubleKneeCapPlateTakesTheLargerTopFlangeForce)
{
    const struct {
        double right, left, ratio;
    } cases[] = {{240e6, 100e6, 1.1177}, {100e6, 240e6, 1.1177}, {100e6, 100e6, 0.2561}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " / " + std::to_string(c.left));
        CLink_BC_HH_SR_DV j;
        for (CLinkForces* f : {&j.Forces(), &j.LeftForces()})
            (*f)[LF_N] = 0.0;
        j.Force(LF_M) = c.right;
        j.LeftForces()[LF_M] = c.left;
        j.Generate();
        j.Check();
        ASSERT_EQ(j.EndPlate().GetT().toD(), 22.0);
        ASSERT_EQ(j.LeftPlate().GetT().toD(), 22.0);
        const CResultInfo* thick = KeyedRow(j, j.CapPlate(), "柱加劲肋厚度(mm)");
        const CResultInfo* strong = KeyedRow(j, j.CapPlate(), "柱加劲肋应力比");
        ASSERT_NE(thick, nullptr) << RowsText(j.Results());
        ASSERT_NE(strong, nullptr);
        EXPECT_EQ(thick->m_dValue, 8.0);
        EXPECT_NEAR(strong->m_dValue, c.ratio, 2e-4);
        EXPECT_EQ(strong->m_bPassed, c.ratio <= 1.0);
    }
}

// Where both top flanges pull (or both push) the smaller of their forces
// passes straight through the cap, over its whole width across the force,
// σ = F/(Bc·t) ≤ f (GB 50017-2003 5.1.1). On a column 150 wide under the
// 198 × 8 flanges, the cap 150 × 8 = 1 200 mm² against 1 584:
// - both 160: F = 160/0.492 = 325.20 kN, σ = 271.00: 1.2605, fails;
// - right 160, left 100: F = 203.25 kN, σ = 169.38: 0.7878;
// - both −160: pushed through, 1.2605;
// - right 160, left −160: the forces go one way, nothing passes through.
// On the default column, 198 wide, the cap's section is the flange's: the
// flange's own stress, no row. (Before: no row in any case.)
TEST_F(LinkTest, DoubleKneeCapPlateCarriesTheBalancedFlangeForceThrough)
{
    const struct {
        double width, right, left, ratio;
    } cases[] = {{150.0, 160e6, 160e6, 1.2605},
                 {150.0, 160e6, 100e6, 0.7878},
                 {150.0, -160e6, -160e6, 1.2605},
                 {150.0, 160e6, -160e6, -1.0},
                 {198.0, 160e6, 160e6, -1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + ": " + std::to_string(c.right) + " / " + std::to_string(c.left));
        CLink_BC_HH_SR_DV j;
        j.Column().SetSec(ISection(500, c.width, 8, 8, 6), nullptr);
        for (CLinkForces* f : {&j.Forces(), &j.LeftForces()})
            (*f)[LF_N] = 0.0;
        j.Force(LF_M) = c.right;
        j.LeftForces()[LF_M] = c.left;
        j.Generate();
        j.Check();
        const CResultInfo* through = KeyedRow(j, j.CapPlate(), "柱加劲肋贯通应力比");
        if (c.ratio < 0.0) {
            EXPECT_EQ(through, nullptr);
            continue;
        }
        ASSERT_NE(through, nullptr) << RowsText(j.Results());
        EXPECT_NEAR(through->m_dValue, c.ratio, 2e-4);
        EXPECT_EQ(through->m_bPassed, c.ratio <= 1.0);
    }
}

// The design thickens the diagonal until its rows pass. The vertical
// plate's knee on a 3 mm column web (H500×198×8×3), M 220 kN·m:
// Vw = 125 × 492 × 3 = 184.5 kN, Vp = 447.15 kN, N = 262.65/0.70711
// = 371.45 kN; the pair 2 × 97.5 × t, I = t × 198³/12, i = 57.596,
// λ = 12.081, φ = 0.98904. At 8 mm σ = 371 450/(0.98904 × 1 560)
// = 240.75: 1.1198, fails; the library's next plate, 10 mm:
// σ = 192.60, 0.8958, and 97.5/10 = 9.75 ≤ 13. The design fails on the
// web's least thickness all the same (3 < 10.76), and on the column
// stiffener's welds to that web, whose leg no size meets (GB 50017-2003
// 8.2.7: at most 1.2 × 3 = 3.6, at least 1.5 × 8^0.5 = 4.24), its sizing
// kept. Its ends' welds are bound by the 8 mm plates they stand on, hf ≤ 9
// at any thickness of the diagonal: 262.65 kN each way over
// 4 × (97.5 − 18) × 6.3 = 2 003.4 mm², σ = τ = 131.10, 169.52: 1.0595
// fails, and the design keeps the least plate that carries N itself.
TEST_F(LinkTest, KneeDesignThickensTheDiagonalStiffenerUntilItHolds)
{
    CLink_BC_HH_SR_SV j;
    j.Column().SetSec(ISection(500, 198, 8, 8, 3), nullptr);
    j.Force(LF_N) = 0.0;
    j.Force(LF_M) = 220e6;
    j.Generate();
    j.Check();
    CLinkBanSec& diagonal = j.DiagonalStiffener();
    ASSERT_EQ(diagonal.GetSBan()->GetT().toD(), 8.0);
    const CResultInfo* before = KeyedRow(j, diagonal, "斜加劲肋稳定应力比");
    ASSERT_NE(before, nullptr);
    EXPECT_NEAR(before->m_dValue, 1.1198, 2e-4);
    EXPECT_FALSE(before->m_bPassed);

    EXPECT_FALSE(j.AutoDesign());
    j.Generate();
    j.Check();
    EXPECT_EQ(diagonal.GetSBan()->GetT().toD(), 10.0);
    const CResultInfo* after = KeyedRow(j, diagonal, "斜加劲肋稳定应力比");
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(after->m_dValue, 0.8958, 2e-4);
    EXPECT_TRUE(after->m_bPassed);
    EXPECT_EQ(FailedRows(j).find("斜加劲肋"), std::string::npos) << FailedRows(j);
    const CResultInfo* weld = RowUnder(j, diagonal, "斜加劲肋与柱翼缘角焊缝验算", "应力比");
    ASSERT_NE(weld, nullptr);
    EXPECT_NEAR(weld->m_dValue, 1.0595, 2e-4);
    EXPECT_FALSE(weld->m_bPassed);
    EXPECT_NE(j.GetMessage().Find("斜加劲肋端部角焊缝"), -1) << j.GetMessage().str();
}

namespace {

// The leg, its largest allowed and the stress ratio the rows under a
// heading keyed to the plate give.
struct SLegRows {
    double leg = -1.0, maxLeg = -1.0, ratio = -1.0;
    bool ratioPassed = false;
};

SLegRows LegRowsUnder(const CLinkBase& j, const CLEle& plate, const char* heading)
{
    SLegRows legs;
    if (const CResultInfo* leg = RowUnder(j, plate, heading, "焊脚高度(mm)", "最大限值")) {
        legs.leg = leg->m_dValue;
        legs.maxLeg = leg->m_dLimit;
    }
    if (const CResultInfo* ratio = RowUnder(j, plate, heading, "应力比")) {
        legs.ratio = ratio->m_dValue;
        legs.ratioPassed = ratio->m_bPassed;
    }
    return legs;
}

} // namespace

// The column stiffener under the beam's bottom flange is welded to the
// 8 mm column flange along its 96 mm outstand and to the 6 mm column web
// along the web's clear height 484, each weld bounded by the plates it
// joins (GB 50017-2003 8.2.7): on the flange 1.2 × 8 = 9.6, so 9; on the
// web 1.2 × 6 = 7.2, so 7 (before: 9, the flange's); at least
// 1.5 × 8^0.5 = 4.24, so 5. Each stiffener takes Ns = (F − 103.2)/2, the
// column web keeping 6 × (8 + 2 × 16 + 5 × 8) × 215 = 103.2 kN (the 16 mm
// end plate, GB 50017-2003 7.4.1), F = M/492. Both faces, lw = l − 2hf,
// Q235 with E43 (160), 7.1.3:
// - M 230: F = 467.48 kN, Ns = 182.14 kN. On the flange
//   σf = Ns/(1.4 × hf × (96 − 2hf)) ≤ 1.22 × 160: 8 holds up to
//   174.90 kN, 9 up to 191.84 kN, so 9. On the web
//   τf = 182 140/(1.4 × 5 × 474) = 54.89: 0.3431 at 5 (before: at the
//   flange's 9);
// - M 900: F = 1 829.27 kN, Ns = 863.03 kN; the web's largest leg 7:
//   τf = 863 034/(1.4 × 7 × 470) = 187.37: 1.1711, fails (before: at 9,
//   146.99, passed).
TEST_F(LinkTest, KneeColumnStiffenerWebWeldTakesTheWebsLegLimits)
{
    const struct {
        double M, flangeLeg, webLeg, webRatio;
    } cases[] = {{230e6, 9.0, 5.0, 0.3431}, {900e6, 9.0, 7.0, 1.1711}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        std::unique_ptr<CLink_BC_HH_SR_SV> j = KneeUnder<CLink_BC_HH_SR_SV>(c.M);
        ASSERT_EQ(j->EndPlate().GetT().toD(), 16.0);
        CLinkBanSec& stiffener = j->HorizontalStiffener();
        ASSERT_EQ(stiffener.GetSBan()->GetT().toD(), 8.0);
        const SLegRows flange = LegRowsUnder(*j, stiffener, CLinkBase::kStiffenerFlangeWeld);
        const SLegRows web = LegRowsUnder(*j, stiffener, CLinkBase::kStiffenerWebWeld);
        EXPECT_EQ(flange.leg, c.flangeLeg) << RowsText(j->Results());
        EXPECT_EQ(flange.maxLeg, 9.0);
        EXPECT_EQ(web.leg, c.webLeg);
        EXPECT_EQ(web.maxLeg, 7.0);
        EXPECT_NEAR(web.ratio, c.webRatio, 2e-4);
        EXPECT_EQ(web.ratioPassed, c.webRatio <= 1.0);
    }
}

namespace {

// The marks the joint's elevation labels its parts with.
std::vector<std::string> ElevationMarks(CLinkBase& j)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 1, 1);
    std::vector<std::string> marks;
    for (const CGEle* e : *g)
        if (const auto* text = dynamic_cast<const CGLLStr*>(e))
            marks.push_back(text->GetText().str());
    return marks;
}

} // namespace

// A cap plate continues the beam's top flange and its rows check it, and
// its two weld groups, at that flange's thickness: under 12 mm flanges the
// cap across the 198 mm column is marked 12 thick with the leg its weld
// rows size (before, its mark gave no leg, as the other stiffeners' did).
TEST_F(LinkTest, KneeCapPlateIsMarkedAtTheThicknessItsRowsCheck)
{
    CLink_BC_HH_SR_SV sv;
    CLink_BC_HH_SR_DV dv;
    sv.Beam().SetSec(ISection(500, 198, 12, 12, 6), nullptr);
    dv.Beam().SetSec(ISection(500, 198, 12, 12, 6), nullptr);
    dv.LeftBeam().SetSec(ISection(500, 198, 12, 12, 6), nullptr);
    for (CLinkBase* j : {static_cast<CLinkBase*>(&sv), static_cast<CLinkBase*>(&dv)}) {
        SCOPED_TRACE(j->GetType().str());
        j->Generate();
        j->Check();
        const std::vector<std::string> marks = ElevationMarks(*j);
        std::string all;
        bool cap = false;
        for (const std::string& m : marks) {
            all += m + " | ";
            cap = cap || (m.rfind("-198X12X", 0) == 0 && m.find(" hf=") != std::string::npos);
        }
        EXPECT_TRUE(cap) << all;
    }
}
