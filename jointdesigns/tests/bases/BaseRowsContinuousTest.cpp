// No check row of a column base jumps: every force, the plate's size and
// the column's section dimensions moved by a millionth (a force at zero by
// a millionth of a reference force) move no row's figure or limit by more
// than a thousandth. A row that did would be a branch of the analysis that
// gives another answer on either side of its boundary, not a step of a
// clause. The load cases lift the exposed base's plate in each way it can
// (one moment with the middle rods pulling, uplift with the edge bearing,
// both moments) and pull the concrete bases.
#include <memory>
#include <string>
#include <vector>

#include "BaseJointTestSupport.h"
#include "RowsContinuity.h"
#include "LinkColumn.h"
#include "SecData.h"

namespace {

class BaseRowsContinuousTest : public BaseTest {};

struct SLoad {
    double N, Vx, Vy, Mx, My;
};

std::unique_ptr<CLinkColumn> MakeBase(const char* key, const SLoad& f)
{
    std::unique_ptr<CLinkColumn> j(static_cast<CLinkColumn*>(CObjCreator::Inst().Create(key)));
    if (!j)
        return j;
    j->Generate();
    j->Force(LB_N) = f.N;
    j->Force(LB_VX) = f.Vx;
    j->Force(LB_VY) = f.Vy;
    j->Force(LB_MX) = f.Mx;
    j->Force(LB_MY) = f.My;
    return j;
}

std::vector<CResultInfo> Rows(CLinkColumn& j)
{
    j.Generate();
    j.Check();
    return std::vector<CResultInfo>(j.Results().begin(), j.Results().end());
}

} // namespace

TEST_F(BaseRowsContinuousTest, NoRowJumpsUnderAMillionthChange)
{
    const std::vector<SLoad> exposed = {
        {300e3, 80e3, 0.0, 0.0, 80e6},      // the default
        {500e3, 20e3, 10e3, 10e6, 15e6},    // the whole plate bears
        {-60e3, 20e3, 10e3, 25e6, 0.0},     // the middle rods pull
        {-150e3, 0.0, 0.0, 20e6, 0.0},      // uplift, the edge bears
        {-150e3, 0.0, 0.0, 0.0, 40e6},      // the same about the other axis
        {-200e3, 0.0, 0.0, 0.0, 0.0},       // uplift alone
        {300e3, -60e3, 40e3, -60e6, 120e6}, // both moments, lifted
    };
    const std::vector<SLoad> concrete = {
        {1000e3, 150e3, -100e3, 80e6, -200e6},
        {-1300e3, 0.0, 0.0, 0.0, 0.0},
        {-180e3, -55e3, 35e3, 30e6, 60e6},
    };
    struct SKind {
        const char* key;
        const std::vector<SLoad>* loads;
    } kinds[] = {{"Link.Base.H.RN", &exposed},  {"Link.Base.H.JN", &exposed},  {"Link.Base.H.RP", &concrete},
                 {"Link.Base.X.RP", &concrete}, {"Link.Base.C.RP", &concrete}, {"Link.Base.H.RE", &concrete},
                 {"Link.Base.X.RE", &concrete}, {"Link.Base.C.RE", &concrete}};
    const double ref[6] = {100e3, 100e3, 100e3, 0.0, 100e6, 100e6};
    for (const SKind& k : kinds) {
        for (const SLoad& f : *k.loads) {
            const std::string load = std::string(k.key) + " N " + std::to_string(f.N) + " Mx " + std::to_string(f.Mx) +
                                     " My " + std::to_string(f.My);
            std::unique_ptr<CLinkColumn> base = MakeBase(k.key, f);
            ASSERT_NE(base, nullptr) << k.key;
            const std::vector<CResultInfo> rows = Rows(*base);
            for (int slot : {LB_N, LB_VX, LB_VY, LB_MX, LB_MY}) {
                std::unique_ptr<CLinkColumn> moved = MakeBase(k.key, f);
                const double v = moved->Force(slot).toD();
                moved->Force(slot) = v != 0.0 ? v * (1.0 + 1e-6) : 1e-6 * ref[slot];
                ExpectNoJump(rows, Rows(*moved), load + " force " + std::to_string(slot));
            }
            for (int side : {0, 1}) {
                std::unique_ptr<CLinkColumn> moved = MakeBase(k.key, f);
                CLinkBanSolo& plate = moved->BasePlate();
                const double lx = plate.GetLx().toD(), ly = plate.GetLy().toD();
                plate.Set(side == 0 ? lx * (1.0 + 1e-6) : lx, side == 1 ? ly * (1.0 + 1e-6) : ly);
                ExpectNoJump(rows, Rows(*moved), load + " plate side " + std::to_string(side));
            }
            for (int id : SweptSectionIds()) {
                std::unique_ptr<CLinkColumn> moved = MakeBase(k.key, f);
                CLinkSec* column = moved->GetColumn();
                ASSERT_NE(column, nullptr) << k.key;
                if (MoveSection(*column, id, 1.0 + 1e-6))
                    ExpectNoJump(rows, Rows(*moved), load + " section id " + std::to_string(id));
            }
        }
    }
}

// The bed under a concrete base bears σc = N/(Lx·Ly) against fc while the
// column presses it and nothing once it pulls: the ratio σc/fc meets 0 at
// N = 0 from both sides, figure and limit (1) alike.
TEST_F(BaseRowsContinuousTest, BedRowMeetsItselfAtNoAxialForce)
{
    for (const char* key :
         {"Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP", "Link.Base.H.RE", "Link.Base.X.RE", "Link.Base.C.RE"}) {
        for (double N : {-20.0, -10.0, 10.0, 20.0}) {
            const std::string at = std::string(key) + " N " + std::to_string(N);
            std::unique_ptr<CLinkColumn> j = MakeBase(key, {N, 30e3, 20e3, 40e6, 60e6});
            ASSERT_NE(j, nullptr) << key;
            Rows(*j);
            const CResultInfo* bed = FindBaseRow(j->Results(), "抗压应力比");
            ASSERT_NE(bed, nullptr) << at;
            const CLinkBanSolo& plate = j->BasePlate();
            ASSERT_NE(plate.GetMatCon(), nullptr) << at;
            const double fc = plate.GetMatCon()->GetFc().toD();
            const double sigma = N > 0.0 ? N / (plate.GetLx().toD() * plate.GetLy().toD()) : 0.0;
            EXPECT_NEAR(bed->m_dValue, sigma / fc, 1e-12) << at;
            EXPECT_EQ(bed->m_dLimit, 1.0) << at;
            EXPECT_TRUE(bed->m_bPassed) << at;
        }
    }
}
