// The hybrid beam splice's own design step sizes the web bolts and plate;
// the flanges' butt welds carry the moment whatever it chooses. The step
// says success only for a joint its full check accepts, and leaves the web
// plate laid over both beams as the layout lays it.
#include <string>

#include "HybridTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BB_HH_SR_C.h"

namespace {

const CResultInfo* SpliceRow(const CLinkBase& j, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem.str() == item)
            return &r;
    return nullptr;
}

} // namespace

TEST_F(LinkTest, HybridSpliceDesignStepOffersOnlyWhatItsCheckAccepts)
{
    // H-390×198×6×8 Q235 both sides, flanges butt-welded with run-off tabs
    // at grade one or two, the flanges taking M (method 0). The welds'
    // section (GB 50017-2003 7.1.2) at its outer faces: Ww = 2·(198·8³/12 +
    // 198·8·191²)/(191 + 4) = 592 763 mm³, f_t^w = f_c^w = 215 (Table
    // 3.4.1-3, t ≤ 16).
    //   defaults, M 100 kN·m: σ = 100e6/592 763 = 168.70 ≤ 215 (0.7847);
    //   ×1.7, M 170 kN·m: σ = 170e6/592 763 = 286.79 > 215 (1.3339).
    const struct {
        double scale;
        bool passes;
        double ratio;
    } cases[] = {{1.0, true, 168.70 / 215.0}, {1.7, false, 286.79 / 215.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        CLink_BB_HH_SR_C j;
        j.SetUserForce(true);
        j.SetDefaultForce();
        for (CReal& f : j.Forces())
            f = f * c.scale;
        ASSERT_EQ(j.Force(LF_M).toD(), c.scale * 100e6);
        EXPECT_EQ(j.AutoDesign(), c.passes) << j.GetMessage().str();
        if (!c.passes) {
            EXPECT_EQ(j.GetMessage().str(), std::string(CLinkBase::kCheckFailure) + "抗压应力比（计算值1.334，限值1）");
        }
        // One plate over both beams: 2·Lx + the gap wide, Ly high.
        const CLinkBan& plate = j.WebPlate();
        ASSERT_EQ(plate.GetPtNum(), 4);
        const double lx = j.WebPlateRect().GetLx().toD(), gap = j.WeldEnd45().m_E0.toD();
        // At the defaults the web's 140.219 kN takes two M20 (d0 22) at 70
        // in one column, the lever e = (Lx + 5)/2: on a 70 plate T =
        // 140.219 × 37.5 = 5 258.2 kN·mm gives the end bolts 5 258.2 × 35/2
        // 450 = 75.12 kN across against 70.11 kN down, so the column edge
        // runs along the force and needs 2d0 = 44 (GB 50017-2003 table
        // 8.3.4): 45 a side, Lx 90 (then 95.1 across, still leading). At
        // ×1.7 three rows carry the force down the column: 70 stays.
        if (c.passes) {
            EXPECT_EQ(j.WebBolts().GetRowNum(), 2);
            EXPECT_EQ(j.WebBolts().GetColNum(), 1);
            EXPECT_EQ(j.WebBolts().Bolt().Getd(), 20);
        }
        EXPECT_EQ(lx, c.passes ? 90.0 : 70.0);
        EXPECT_EQ(gap, 5.0);
        EXPECT_DOUBLE_EQ((plate.Pt(1).x - plate.Pt(0).x).toD(), 2.0 * lx + gap);
        EXPECT_DOUBLE_EQ((plate.Pt(2).y - plate.Pt(1).y).toD(), j.WebPlateRect().GetLy().toD());
        // At 238.2 kN the web takes three bolts on a 230 plate: -145X6X230.
        if (!c.passes) {
            EXPECT_EQ(j.WebPlateRect().GetLy().toD(), 230.0);
            EXPECT_EQ(plate.GetT().toD(), 6.0);
        }
        j.Generate();
        j.Check();
        for (const char* item : {"抗拉应力比", "抗压应力比"}) {
            const CResultInfo* r = SpliceRow(j, item);
            ASSERT_NE(r, nullptr) << item;
            EXPECT_NEAR(r->m_dValue, c.ratio, 1e-3) << item;
            EXPECT_EQ(r->m_bPassed, c.passes) << item;
        }
    }
}
