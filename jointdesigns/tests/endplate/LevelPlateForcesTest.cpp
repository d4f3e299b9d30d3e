// The column-top joints whose beams stand on level or sloped plates: the
// bolts through
// the plates read the beams' forces as the foot welds and the drawing do,
// the shear V normal to the plates (bolt tension) and the axial force N
// along them (bolt shear). Worked by hand for friction M20 10.9 bolts, one
// slip plane: P 155 kN, μ 0.45, N_v^b = 0.9·1·0.45·155 = 62.775 kN
// (GB 50017-2003 7.2.2-1), N_t^b = 0.8·155 = 124 kN (7.2.2-2).
#include <cmath>
#include <memory>
#include <utility>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SJ_DH.h"
#include "Link_BC_HH_SR_SH.h"
#include "Link_BC_HH_SR_SS.h"
#include "Link_BC_HH_WJ_DH.h"

namespace {

std::unique_ptr<CLinkBeamSecILinkBanEP> NewLevelPlateJoint(const char* key)
{
    return std::unique_ptr<CLinkBeamSecILinkBanEP>(
        static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
}

// The joint's end plate at its own design, under the forces given.
void LoadLevelPlate(CLinkBeamSecILinkBanEP& j, double N, double V, double M)
{
    j.Force(LF_N) = N;
    j.Force(LF_V) = V;
    j.Force(LF_M) = M;
    j.Generate();
    j.Check();
}

} // namespace

TEST_F(LinkTest, LevelPlateBoltsTakeTheAxialForceAsShearAndTheShearAsTension)
{
    for (const char* key : {"Link.BC.HH.SJ.DH", "Link.BC.HH.SR.DH", "Link.BC.HH.WJ.DH", "Link.BC.HH.SR.SH"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBeamSecILinkBanEP> j = NewLevelPlateJoint(key);
        ASSERT_NE(j, nullptr);
        CBoltGroup& bolts = j->EndPlate().BoltGroup();
        bolts.Bolt() = BoltOf(4, 20, 5);
        bolts.Bolt().GetDBolt()->SetP(155000.0);
        // Four bolts: two rows of two.
        CLinkBanEP& ep = j->EndPlate();
        ep.SetL1(20.0);
        ep.SetL2(20.0);
        j->Generate();
        // The rows 104 apart about the plate's middle, where the normal
        // force acts: no lever, each bolt takes a quarter.
        const double Ly = ep.Line().GetLength().toD() + 40.0;
        const double f1 = 20.0 + ep.GetFlange1T().toD() / 2.0, f3 = Ly - 20.0 - ep.GetFlange3T().toD() / 2.0;
        ep.ClearParts();
        ep.AddPart(CLinkBanEP::PART_FLANGE, f1, ep.GetFlange1T());
        ep.AddPart(CLinkBanEP::PART_BOLT, Ly / 2.0 - 52.0 - f1);
        ep.AddPart(CLinkBanEP::PART_BOLT, 104.0);
        ep.AddPart(CLinkBanEP::PART_FLANGE, f3 - Ly / 2.0 - 52.0, ep.GetFlange3T());
        ep.SetFix(true);
        j->Generate();
        ASSERT_EQ(ep.BoltGroup().GetRowPos().size(), 2u);
        ASSERT_EQ(ep.BoltGroup().GetColPos().size(), 2u);

        // N −300 kN along the plate: 75 kN of shear on each bolt,
        // 75 / 62.775 = 1.195 > 1.
        LoadLevelPlate(*j, -300e3, 0.0, 0.0);
        const CResultInfo* ratio = RowOf(*j, "拉剪应力比");
        ASSERT_NE(ratio, nullptr) << FailedRows(*j);
        EXPECT_NEAR(ratio->m_dValue, 75.0 / 62.775, 0.002);
        EXPECT_FALSE(ratio->m_bPassed);
        EXPECT_FALSE(j->IsAllPassed());

        // V 200 kN normal to the plate, of either sign: 50 kN of tension on
        // each bolt, 50 / 124 = 0.403 (read as shear it would be
        // 50 / 62.775 = 0.797).
        for (double V : {200e3, -200e3}) {
            SCOPED_TRACE(V);
            LoadLevelPlate(*j, 0.0, V, 0.0);
            ratio = RowOf(*j, "拉剪应力比");
            ASSERT_NE(ratio, nullptr);
            EXPECT_NEAR(ratio->m_dValue, 50.0 / 124.0, 0.002);
            // The rows in tension ask the plate for a thickness of their own.
            ASSERT_NE(RowOf(*j, "端板厚度(mm)"), nullptr);
            EXPECT_GT(RowOf(*j, "端板厚度(mm)")->m_dLimit, 16.0);
        }

        // Both together: 75/62.775 + 50/124 = 1.598.
        LoadLevelPlate(*j, -300e3, 200e3, 0.0);
        EXPECT_NEAR(RowOf(*j, "拉剪应力比")->m_dValue, 75.0 / 62.775 + 50.0 / 124.0, 0.003);

        // The automatic design under each of these forces offers only what
        // its own full check accepts.
        for (const auto& [N, V] : {std::make_pair(-300e3, 0.0), std::make_pair(0.0, 200e3), std::make_pair(0.0, -200e3),
                                   std::make_pair(-300e3, 200e3)}) {
            SCOPED_TRACE(N);
            SCOPED_TRACE(V);
            j->Force(LF_N) = N;
            j->Force(LF_V) = V;
            j->SetMessage(CString());
            if (j->DesignAndCheck()) {
                EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
                // The bolts carry the shear along the plates.
                EXPECT_LE(RowOf(*j, "拉剪应力比")->m_dValue, 1.0);
            } else {
                // The joint is as it was; the refusal names what fails.
                EXPECT_NE(j->GetMessage().str().find("不满足项："), std::string::npos) << j->GetMessage().str();
            }
        }
    }
}

// The single-sided knee with a horizontal plate stack at its defaults: four
// rows of two M20 bolts through the column's top plate (rows 1 and 3 at the
// far flange, 5 and 6 at the near one). N −600 kN runs along the plates and
// shears the eight bolts alike, 600/8 = 75 kN each:
// 75 / 62.775 = 1.195 > 1; with no moment and no force normal to the
// plates no bolt is pulled.
TEST_F(LinkTest, HorizontalStackBoltsShareTheAxialForceAsShear)
{
    CLink_BC_HH_SR_SH j;
    ASSERT_EQ(j.EndPlate().BoltGroup().GetRowPos().size(), 4u);
    ASSERT_EQ(j.EndPlate().BoltGroup().GetColPos().size(), 2u);
    ASSERT_EQ(j.EndPlate().BoltGroup().Bolt().Getd(), 20);
    ASSERT_NEAR(j.EndPlate().BoltGroup().Bolt().GetP().toD(), 155e3, 1e-6);
    LoadLevelPlate(j, -600e3, 0.0, 0.0);
    const CResultInfo* ratio = RowOf(j, "拉剪应力比");
    ASSERT_NE(ratio, nullptr) << FailedRows(j);
    EXPECT_NEAR(ratio->m_dValue, 75.0 / 62.775, 0.002);
    EXPECT_FALSE(ratio->m_bPassed);
    EXPECT_FALSE(j.IsAllPassed());
}

// The sloped plate of the knee reads the beam's forces on its own axes.
// Beam and column H-400×200×13×8 of Q235 at right angles: the cut diagonal
// runs from the bottom flange's inner face on the column's near inner face
// (187, −187) to the top flange's on the far one (−187, 187), so the plate
// lies at 45°, its line from the top-flange end down at a = −45°. The axial
// force (along x, tension pulling the plate towards the beam) and the shear
// (down on the plate) give, normal to the plate, |V·cos a + N·sin a| (bolt
// tension, of either sign, as on the level plates) and, along it,
// N·cos a − V·sin a (bolt shear):
// - N −300 kN: 212.13 kN each way, 53.03 kN on each of four bolts:
//   53.03/62.775 + 53.03/124 = 0.8448 + 0.4277 = 1.2725;
// - V 200 kN: 141.42 kN each way, 35.36 kN a bolt: 0.5632 + 0.2851 = 0.8483
//   (read as shear alone, 50/62.775 = 0.797);
// - N +300, V 200 kN: normal |141.42 − 212.13| = 70.71, along 212.13 +
//   141.42 = 353.55: 88.39/62.775 + 17.68/124 = 1.4080 + 0.1426 = 1.5506.
TEST_F(LinkTest, SlopedPlateBoltsReadTheForcesOnThePlatesAxes)
{
    CLink_BC_HH_SR_SS j;
    const CPtr<CSecBase> sec = ISection(400, 200, 13, 13, 8);
    const CLine down(0.0, 0.0, 0.0, -6000.0), level(0.0, 0.0, 6000.0, 0.0);
    j.Column().SetSec(sec, &down);
    j.Beam().SetSec(sec, &level);
    CBoltGroup& bolts = j.EndPlate().BoltGroup();
    bolts.Bolt() = BoltOf(4, 20, 5);
    bolts.Bolt().GetDBolt()->SetP(155000.0);
    CLinkBanEP& ep = j.EndPlate();
    ep.SetL1(20.0);
    ep.SetL2(20.0);
    j.Generate();
    ASSERT_NEAR(ep.Line().GetAngle().toD(), -std::atan(1.0), 1e-6);
    // Two rows 104 apart about the plate's middle, where the normal force
    // acts: no lever, each bolt takes a quarter.
    const double Ly = ep.Line().GetLength().toD() + 40.0;
    const double f1 = 20.0 + ep.GetFlange1T().toD() / 2.0, f3 = Ly - 20.0 - ep.GetFlange3T().toD() / 2.0;
    ep.ClearParts();
    ep.AddPart(CLinkBanEP::PART_FLANGE, f1, ep.GetFlange1T());
    ep.AddPart(CLinkBanEP::PART_BOLT, Ly / 2.0 - 52.0 - f1);
    ep.AddPart(CLinkBanEP::PART_BOLT, 104.0);
    ep.AddPart(CLinkBanEP::PART_FLANGE, f3 - Ly / 2.0 - 52.0, ep.GetFlange3T());
    ep.SetFix(true);
    j.Generate();
    ASSERT_EQ(ep.BoltGroup().GetRowPos().size(), 2u);
    ASSERT_EQ(ep.BoltGroup().GetColPos().size(), 2u);

    const double c = std::sqrt(0.5);
    struct SCase {
        double N, V, shear, tension;
    };
    for (const SCase& k : {SCase{-300e3, 0.0, 300.0 * c, 300.0 * c}, SCase{0.0, 200e3, 200.0 * c, 200.0 * c},
                           SCase{300e3, 200e3, 500.0 * c, 100.0 * c}}) {
        SCOPED_TRACE(k.N);
        SCOPED_TRACE(k.V);
        LoadLevelPlate(j, k.N, k.V, 0.0);
        const CResultInfo* ratio = RowOf(j, "拉剪应力比");
        ASSERT_NE(ratio, nullptr) << FailedRows(j);
        EXPECT_NEAR(ratio->m_dValue, k.shear / 4.0 / 62.775 + k.tension / 4.0 / 124.0, 0.002);
        EXPECT_EQ(ratio->m_bPassed, ratio->m_dValue <= 1.0);
        // The rows in tension ask the plate for a thickness of their own.
        ASSERT_NE(RowOf(j, "端板厚度(mm)"), nullptr);
        EXPECT_GT(RowOf(j, "端板厚度(mm)")->m_dLimit, 16.0);
    }
    EXPECT_NEAR(RowOf(j, "拉剪应力比")->m_dValue, 1.5506, 0.002);
    EXPECT_FALSE(j.IsAllPassed());

    // The automatic design under each of these forces offers only what its
    // own full check accepts.
    for (const auto& [N, V] : {std::make_pair(-300e3, 0.0), std::make_pair(0.0, 200e3), std::make_pair(300e3, 200e3)}) {
        SCOPED_TRACE(N);
        SCOPED_TRACE(V);
        j.Force(LF_N) = N;
        j.Force(LF_V) = V;
        j.SetMessage(CString());
        if (j.DesignAndCheck()) {
            EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
            EXPECT_LE(RowOf(j, "拉剪应力比")->m_dValue, 1.0);
        } else {
            EXPECT_NE(j.GetMessage().str(), "");
            EXPECT_FALSE(j.IsAllPassed());
        }
    }
}
