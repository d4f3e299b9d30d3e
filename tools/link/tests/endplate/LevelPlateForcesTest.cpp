// The column-top joints whose beams stand on level plates: the bolts through
// the plates read the beams' forces as the foot welds and the drawing do,
// the shear V normal to the plates (bolt tension) and the axial force N
// along them (bolt shear). Worked by hand for friction M20 10.9 bolts, one
// slip plane: P 155 kN, μ 0.45, N_v^b = 0.9·1·0.45·155 = 62.775 kN
// (GB 50017-2003 7.2.2-1), N_t^b = 0.8·155 = 124 kN (7.2.2-2).
#include <memory>
#include <utility>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SJ_DH.h"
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
    for (const char* key : {"Link.BC.HH.SJ.DH", "Link.BC.HH.SR.DH", "Link.BC.HH.WJ.DH"}) {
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
        for (const auto& [N, V] : {std::make_pair(-300e3, 0.0), std::make_pair(0.0, 200e3),
                                   std::make_pair(0.0, -200e3), std::make_pair(-300e3, 200e3)}) {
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
                EXPECT_NE(j->GetMessage().str(), "");
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }
}
