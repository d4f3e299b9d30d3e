// No check row of a beam joint jumps: each force (one at zero by a
// millionth of a reference force) and each section dimension of each
// member moved by a millionth move no row's figure or limit by more than a
// thousandth. Each kind is designed once, by its construction, and checked
// at its own forces and at a mixed-sign set (the moment turned, the axial
// force pulling); the moved copies are only checked. The web thickness
// also moves by a ten-thousandth: where the web's share is small a
// millionth of it moves the rows too little to show a branch.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Link.h"
#include "LinkSec.h"
#include "RowsContinuity.h"

namespace {

std::vector<CResultInfo> CheckedRows(CLinkBase& j)
{
    j.Generate();
    j.Check();
    return std::vector<CResultInfo>(j.Results().begin(), j.Results().end());
}

// The members of the joint whose sections the sweep moves, by their place
// in the element list.
std::vector<int> MemberSlots(CLinkBase& j)
{
    std::vector<int> slots;
    for (int i = 0; i < j.Eles().GetSize(); ++i)
        if (auto* m = dynamic_cast<CLinkSec*>(j.Eles()[i]); m && m->IsExist() && m->GetSec())
            slots.push_back(i);
    return slots;
}

// The edge distance of GB 50017-2003 table 8.3.4 steps from 1.5·d0 to
// 2·d0 where the force on the edge bolt turns toward that edge: the figure
// stays, the limit moves by a third.
bool EdgeClassStep(const CResultInfo& a, const CResultInfo& b)
{
    const double lo = std::min(a.m_dLimit, b.m_dLimit), hi = std::max(a.m_dLimit, b.m_dLimit);
    return a.m_dValue == b.m_dValue && lo > 0.0 && std::fabs(hi * 3.0 - lo * 4.0) < 1e-9 * hi;
}

// The pinned end plate at its own forces carries V alone: no bolt row is in
// tension. The least N or M puts rows in tension, and the plate is then
// sized for the bolts' full tension capacity (CECS 102:2002 7.2.9 takes
// Nt of one bolt, not the force it carries), with a spacing row for the
// rows in tension: the clause steps where the first row enters tension,
// on the safe side.
bool FirstRowEntersTension(const std::string& key, const CLinkForces& forces, int slot)
{
    return key == "Link.BC.HH.SJ.V" && (slot == LF_N || slot == LF_M) && forces[LF_N] == 0.0 && forces[LF_M] == 0.0;
}

} // namespace

TEST_F(LinkTest, NoJointRowJumpsUnderAMillionthChange)
{
    const double ref[6] = {100e3, 100e3, 100e3, 100e6, 100e6, 100e6};
    for (const char* key : JointKindKeys()) {
        if (std::string(key).rfind("Link.Base.", 0) == 0)
            continue;
        // Designed once, by its construction; each move is put back before
        // the next.
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr) << key;
        const CLinkForces own = j->Forces();
        for (int load : {0, 1}) {
            j->Forces() = own;
            if (load == 1) {
                j->Force(LF_M) = CReal(0.0) - j->Force(LF_M);
                j->Force(LF_N) = j->Force(LF_N) != 0.0 ? CReal(0.0) - j->Force(LF_N) : LinkFabs(j->Force(LF_V)) * 0.5;
            }
            const CLinkForces forces = j->Forces();
            const std::string where = std::string(key) + (load == 0 ? " own forces" : " mixed signs");
            const std::vector<CResultInfo> rows = CheckedRows(*j);
            for (int slot = 0; slot < 6; ++slot) {
                // The beam joints' N, V and M, and any other force a kind
                // sets.
                if (slot != LF_N && slot != LF_V && slot != LF_M && forces[slot] == 0.0)
                    continue;
                if (FirstRowEntersTension(key, forces, slot))
                    continue;
                const double v = forces[slot].toD();
                j->Force(slot) = v != 0.0 ? v * (1.0 + 1e-6) : 1e-6 * ref[slot];
                ExpectNoJump(rows, CheckedRows(*j), where + " force " + std::to_string(slot), EdgeClassStep);
                j->Forces() = forces;
            }
            // The sections at the kind's own forces; the signs' branches
            // are the forces'.
            if (load == 1)
                continue;
            for (int member : MemberSlots(*j)) {
                auto* m = dynamic_cast<CLinkSec*>(j->Eles()[member]);
                ASSERT_NE(m, nullptr) << where;
                // The section made the engineer's own as it stands is the
                // base of its moves (a table section's root radius is not
                // kept).
                const CPtr<CSecBase> kept = m->GetSec();
                if (!MoveSection(*m, SEC_H, 1.0))
                    continue;
                const CPtr<CSecBase> defined = m->GetSec();
                const std::vector<CResultInfo> base = CheckedRows(*j);
                for (int id : SweptSectionIds()) {
                    for (double step : {1e-6, 1e-4}) {
                        if (step > 1e-5 && id != SEC_TW)
                            continue;
                        if (MoveSection(*m, id, 1.0 + step))
                            ExpectNoJump(base, CheckedRows(*j),
                                         where + " member " + std::to_string(member) + " section id " +
                                             std::to_string(id) + " by " + std::to_string(step),
                                         EdgeClassStep);
                        m->SetSec(defined, nullptr);
                    }
                }
                m->SetSec(kept, nullptr);
            }
        }
    }
}
