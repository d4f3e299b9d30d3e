// No check row of a joint jumps where its forces or its members' section
// dimensions move by a hair: a figure or limit that moves by more than a
// thousandth of itself is a branch of the analysis that answers otherwise on
// either side of its boundary, not a step of a clause.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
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

// The program takes a force below about 1 N (a moment below about 1 N·m)
// for none: a move through zero steps past that on either side.
constexpr double kThroughZero[6] = {10.0, 10.0, 10.0, 1e4, 1e4, 1e4};
constexpr double kEpsilon = 1e-6;

// The forces a kind is swept in: a beam joint's N, V and M, a base's N,
// Vx, Vy, Mx and My, and any other a kind sets.
std::vector<int> SweptSlots(const std::string& key, const CLinkForces& own)
{
    std::vector<int> slots;
    const bool base = key.rfind("Link.Base.", 0) == 0;
    for (int slot = 0; slot < 6; ++slot) {
        const bool named = base ? slot != 3 : slot == LF_N || slot == LF_V || slot == LF_M;
        if (named || own[slot] != 0.0)
            slots.push_back(slot);
    }
    return slots;
}

// The load sets around which the forces move: the kind's own forces, each
// of them reversed alone, and each two reversed together (their senses
// then opposite to the own set's).
std::vector<std::pair<std::string, CLinkForces>> LoadSets(const CLinkForces& own, const std::vector<int>& slots)
{
    std::vector<std::pair<std::string, CLinkForces>> sets = {{"own forces", own}};
    std::vector<int> set;
    for (int s : slots)
        if (own[s] != 0.0)
            set.push_back(s);
    for (size_t a = 0; a < set.size(); ++a) {
        CLinkForces f = own;
        f[set[a]] = CReal(0.0) - f[set[a]];
        sets.push_back({"force " + std::to_string(set[a]) + " reversed", f});
        for (size_t b = a + 1; b < set.size(); ++b) {
            CLinkForces g = f;
            g[set[b]] = CReal(0.0) - g[set[b]];
            sets.push_back({"forces " + std::to_string(set[a]) + " and " + std::to_string(set[b]) + " reversed", g});
        }
    }
    return sets;
}

// The steps a clause makes, each allowed only on the move that makes it.
//
// The edge distance of GB 50017-2003 table 8.3.4 is 1.5·d0 across the
// force and 2·d0 along it: the class of an edge bolt follows the sense of
// its force, which only a force through zero turns. The figure stays, the
// limit moves by a third; on any other move the step is a fault.
bool EdgeClassStep(const CResultInfo& a, const CResultInfo& b)
{
    const double lo = std::min(a.m_dLimit, b.m_dLimit), hi = std::max(a.m_dLimit, b.m_dLimit);
    return a.m_strItem.str().find("边距") != std::string::npos && a.m_dValue == b.m_dValue && lo > 0.0 &&
           std::fabs(hi * 3.0 - lo * 4.0) < 1e-9 * hi;
}

// The pinned end plate carrying V alone has no bolt row in tension. The
// least N or M puts rows in tension, and the plate is then sized for the
// bolts' full tension capacity (CECS 102:2002 7.2.9 takes Nt of one bolt,
// not the force it carries), with a spacing row for the rows in tension:
// the clause steps where the first row enters tension, on the safe side.
// The same holds for the rigid end plates standing along V, where V pulls no
// bolt: with N at zero the least M pulls the rows at the end its sense
// turns to, and the rows then name those bolts (the figures of +M and −M
// mirror each other where the plate does).
bool FirstRowEntersTension(const std::string& key, const CLinkForces& forces, int slot)
{
    static const std::set<std::string> alongV = {"Link.BB.HH.SR.V", "Link.BC.HH.SR.V", "Link.BC.HX.R.V",
                                                 "Link.BC.HH.SR.SV", "Link.BC.HH.SR.DV"};
    if (forces[LF_N] != 0.0 || forces[LF_M] != 0.0)
        return false;
    return (key == "Link.BC.HH.SJ.V" && (slot == LF_N || slot == LF_M)) || (alongV.count(key) && slot == LF_M);
}

} // namespace

// No check row of a joint or base jumps where its forces move: each force
// by ×(1 ± 1e-6), and through zero from both sides by a step above the
// program's zero tolerance, around the kind's own forces, each reversed
// alone and each two reversed together, plain and seismic, over every
// kind. Each kind is designed once, by its construction; the moved copies
// are only checked. A row may step only where a clause does (named above)
// and on the move that makes the step.
TEST_F(LinkTest, NoJointRowJumpsWhereItsForcesMove)
{
    for (const char* key : JointKindKeys()) {
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr) << key;
        const CLinkForces own = j->Forces();
        const std::vector<int> slots = SweptSlots(key, own);
        for (bool seismic : {false, true}) {
            j->SetSeismic(seismic);
            for (const auto& [name, forces] : LoadSets(own, slots)) {
                j->Forces() = forces;
                const std::string where = std::string(key) + (seismic ? " seismic, " : " plain, ") + name;
                const std::vector<CResultInfo> rows = CheckedRows(*j);
                for (int slot : slots) {
                    const double v = forces[slot].toD();
                    const std::string at = where + ", force " + std::to_string(slot);
                    if (v != 0.0) {
                        for (double f : {1.0 + kEpsilon, 1.0 - kEpsilon}) {
                            j->Force(slot) = v * f;
                            ExpectNoJump(rows, CheckedRows(*j), at + " ×" + std::to_string(f));
                        }
                    }
                    // Through zero, from either side.
                    CLinkForces zero = forces;
                    zero[slot] = 0.0;
                    if (FirstRowEntersTension(key, zero, slot)) {
                        j->Forces() = forces;
                        continue;
                    }
                    j->Forces() = zero;
                    std::vector<CResultInfo> through[4];
                    const double steps[4] = {-2.0, -1.0, 1.0, 2.0};
                    for (int n = 0; n < 4; ++n) {
                        j->Force(slot) = steps[n] * kThroughZero[slot];
                        through[n] = CheckedRows(*j);
                    }
                    ExpectNoJumpThroughZero(through, at + " through zero", EdgeClassStep);
                    j->Forces() = forces;
                }
            }
        }
        j->SetSeismic(false);
        j->Forces() = own;
    }
}

// No check row of a beam joint jumps where a section dimension of one of
// its members moves by a millionth (the web thickness also by a
// ten-thousandth: where the web's share is small a millionth of it moves
// the rows too little to show a branch), at the kind's own forces.
TEST_F(LinkTest, NoJointRowJumpsUnderAMillionthChange)
{
    for (const char* key : JointKindKeys()) {
        if (std::string(key).rfind("Link.Base.", 0) == 0)
            continue;
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr) << key;
        const std::string where = std::string(key) + " own forces";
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
                                     where + " member " + std::to_string(member) + " section id " + std::to_string(id) +
                                         " by " + std::to_string(step));
                    m->SetSec(defined, nullptr);
                }
            }
            m->SetSec(kept, nullptr);
        }
    }
}
