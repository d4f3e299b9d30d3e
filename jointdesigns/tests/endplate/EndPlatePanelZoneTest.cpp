// The panel zones of the end-plate joints on a column against GB 50017-2003
// 7.4.2-1 worked by hand: (Mb1 + Mb2)/Vp ≤ (4/3)·fv, Vp = hb·hc·tw on an H
// column and 1.8·hb·hc·tw on a box, hb and hc the clear heights of the
// beam's and the column's webs; Q235 10 mm, fv 125, (4/3)·fv = 166.67.
// Beam H500×200×10×16: hb = 500 − 2·16 = 468.
#include <memory>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_DV.h"
#include "Link_BC_HX_R_V.h"
#include "Link_BC_HH_SR_V.h"

namespace {

CPtr<CSecBase> Beam500()
{
    return ISection(500, 200, 16, 16, 10);
}

// The beam on a column of its own section, at M, checked.
void OnColumnOf(CLinkBeamSecI& j, const CPtr<CSecBase>& column, double M)
{
    j.Beam().SetSec(Beam500(), nullptr);
    j.SetColumnFlag(1);
    for (CLinkSec* m : {j.GetColumn(), j.GetSecond()})
        if (m && m != &j.Beam())
            m->SetSec(column, nullptr);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 150e3;
    j.Force(LF_M) = M;
    j.Generate();
    j.Check();
}

} // namespace

TEST_F(LinkTest, EndPlatePanelZonesTakeTheClauseForm)
{
    struct SCase {
        const char* what;
        bool box;
        double M, tau;
        bool strong;
    } const cases[] = {
        // Box 400×400×10×14: hc = 400 − 2·14 = 372;
        // 420e6/(1.8·468·372·10) = 134.03 ≤ 166.67 (fv alone, no 1.8 and
        // the flanges' centres gave 224.8 > 125).
        {"box", true, -420e6, 420e6 / (1.8 * 468.0 * 372.0 * 10.0), true},
        // H 400×300×16×10: hc = 368; 250e6/(468·368·10) = 145.16 ≤ 166.67
        // (134.5 > 125 with fv alone).
        {"H", false, 250e6, 250e6 / (468.0 * 368.0 * 10.0), true},
        // 420e6/(468·368·10) = 243.87 > 166.67.
        {"H", false, -420e6, 420e6 / (468.0 * 368.0 * 10.0), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(c.M);
        std::unique_ptr<CLinkBeamSecI> j;
        if (c.box)
            j = std::make_unique<CLink_BC_HX_R_V>();
        else
            j = std::make_unique<CLink_BC_HH_SR_V>();
        OnColumnOf(*j, c.box ? BoxSection(400, 400, 10, 14) : ISection(400, 300, 16, 16, 10), c.M);
        const CResultInfo* tau = RowOf(*j, "节点域抗剪强度");
        ASSERT_NE(tau, nullptr) << FailedRows(*j);
        EXPECT_NEAR(tau->m_dValue, c.tau, 0.01);
        EXPECT_NEAR(tau->m_dLimit, 500.0 / 3.0, 0.001);
        EXPECT_EQ(tau->m_bPassed, c.strong);
        // 7.4.2-2: tw ≥ (468 + 372)/90 = 9.33 on the box, (468 + 368)/90
        // = 9.29 on the H column.
        const CResultInfo* tw = RowOf(*j, "节点域腹板厚度(mm)");
        ASSERT_NE(tw, nullptr);
        EXPECT_NEAR(tw->m_dLimit, (468.0 + (c.box ? 372.0 : 368.0)) / 90.0, 1e-9);
        EXPECT_TRUE(tw->m_bPassed);
        if (!c.strong) {
            EXPECT_FALSE(j->IsAllPassed());
        }
        // Its design offers only what its full check accepts.
        if (j->DesignAndCheck())
            EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
        else
            EXPECT_NE(j->GetMessage().str(), "");
        if (!c.strong) {
            EXPECT_FALSE(j->IsAllPassed());
        }
    }

    // Two beams on the column under sway: the right end hogs, the left one
    // sags (its moment typed negative), both turning the panel alike:
    // Mb1 + Mb2 = 150 + 100 kN·m over the H column's web, 250e6/(468·368·10)
    // = 145.16 ≤ 166.67; 170 + 100 gives 270e6/(468·368·10) = 156.77,
    // 180 + 150 gives 191.61 > 166.67.
    for (const auto& [right, left, passes] :
         {std::make_tuple(150e6, -100e6, true), std::make_tuple(170e6, -100e6, true),
          std::make_tuple(180e6, -150e6, false)}) {
        SCOPED_TRACE(right - left);
        CLink_BC_HH_SR_DV j;
        const CPtr<CSecBase> column = ISection(400, 300, 16, 16, 10);
        j.SetColumnFlag(1);
        j.Column().SetSec(column, nullptr);
        j.Beam().SetSec(Beam500(), nullptr);
        j.LeftBeam().SetSec(Beam500(), nullptr);
        j.Forces()[LF_M] = right;
        j.LeftForces()[LF_M] = left;
        j.Generate();
        j.Check();
        const CResultInfo* tau = RowOf(j, "节点域抗剪强度");
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(tau->m_dValue, (right - left) / (468.0 * 368.0 * 10.0), 0.01);
        EXPECT_NEAR(tau->m_dLimit, 500.0 / 3.0, 0.001);
        EXPECT_EQ(tau->m_bPassed, passes);
        if (j.DesignAndCheck())
            EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
        else
            EXPECT_NE(j.GetMessage().str(), "");
    }
}

// The two beams' moments on one column top, GB 50017-2003 7.4.2-1: each
// sign says which flange of its end plate pulls (positive: the top one), so
// a hogging end and a sagging end turn the panel alike and add, two hogging
// (or two sagging) ends oppose and subtract, whatever signs were typed.
// Default rafters 500 deep with 8 mm flanges (hb = 484) on a column
// H500×198×8×8, web 12 (hc = 484, fv 125, 4/3·fv = 166.67).
TEST_F(LinkTest, TwoBeamPanelTakesMomentsThatTurnItAlikeAsASum)
{
    const double Vp = 484.0 * 484.0 * 12.0;
    struct SCase {
        double left, right, M;
    } const cases[] = {
        // Left hogging +100, right sagging −400: (100 + 400)e6/(484·484·12)
        // = 177.87 > 166.67 (their signed sum, −300, gave 106.72).
        {100e6, -400e6, 500e6},
        {-400e6, 100e6, 500e6},
        // Both hogging: 300 − 100 = 200, 71.15.
        {300e6, 100e6, 200e6},
        {-100e6, -300e6, 200e6},
        // Equal hogging ends balance over the panel.
        {100e6, 100e6, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.left);
        SCOPED_TRACE(c.right);
        CLink_BC_HH_SR_DV j;
        j.SetColumnFlag(1);
        j.Column().SetSec(ISection(500, 198, 8, 8, 12), nullptr);
        j.Forces()[LF_M] = c.right;
        j.LeftForces()[LF_M] = c.left;
        j.Generate();
        j.Check();
        const CResultInfo* tau = RowOf(j, "节点域抗剪强度");
        ASSERT_NE(tau, nullptr);
        EXPECT_NEAR(tau->m_dValue, c.M / Vp, 0.01);
        EXPECT_NEAR(tau->m_dLimit, 500.0 / 3.0, 0.001);
        EXPECT_EQ(tau->m_bPassed, c.M / Vp <= 500.0 / 3.0);
    }
}
