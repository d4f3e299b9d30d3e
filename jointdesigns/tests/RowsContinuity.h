// The no-jump sweep of the joint and base checks: a joint's rows against
// those of a copy whose forces or section dimensions moved by a hair. A
// figure or limit that moves by more than a thousandth of itself under a
// millionth's change is a branch of the analysis that answers otherwise on
// either side of its boundary, not a step of a clause.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "LinkSec.h"
#include "LinkTestSupport.h"
#include "SecBase.h"

// A pair of rows (before, after) the caller knows to step by its clause;
// true lets the pair pass.
using FRowStep = std::function<bool(const CResultInfo&, const CResultInfo&)>;

// A row that only one side has: one that appears with a figure of nothing
// (a share of a force that was none, on a check that then runs) passes.
inline bool RowFromNothing(const CResultInfo& r)
{
    return r.m_bPassed && std::fabs(r.m_dValue) <= 1e-3 * std::max(1.0, std::fabs(r.m_dLimit));
}

// The rows of both sides paired by item, in order; a row only one side has
// must come from nothing (RowFromNothing), else the pairing fails.
inline std::vector<std::pair<const CResultInfo*, const CResultInfo*>>
PairedRows(const std::vector<CResultInfo>& a, const std::vector<CResultInfo>& b, const std::string& where)
{
    const auto items = [](const std::vector<CResultInfo>& rows) {
        std::string text;
        for (const CResultInfo& r : rows)
            text += r.m_strItem.str() + (r.m_bPassed ? "" : " FAIL") + "\n";
        return text;
    };
    std::vector<std::pair<const CResultInfo*, const CResultInfo*>> pairs;
    size_t i = 0, k = 0;
    while (i < a.size() || k < b.size()) {
        if (i < a.size() && k < b.size() && a[i].m_strItem == b[k].m_strItem) {
            pairs.push_back({&a[i++], &b[k++]});
        } else if (k < b.size() && RowFromNothing(b[k]) && b.size() - k > a.size() - i) {
            ++k;
        } else if (i < a.size() && RowFromNothing(a[i]) && a.size() - i > b.size() - k) {
            ++i;
        } else {
            ADD_FAILURE() << where << ": the rows differ\n" << items(a) << "→\n" << items(b);
            return {};
        }
    }
    return pairs;
}

// A figure near nothing is measured against its limit.
inline double RowScale(const CResultInfo& a, double x, double y)
{
    return std::max({std::fabs(x), std::fabs(y), 0.1 * std::fabs(a.m_dLimit)});
}

// Every row's figure and limit against the unmoved joint's.
inline void ExpectNoJump(const std::vector<CResultInfo>& a, const std::vector<CResultInfo>& b, const std::string& where,
                         const FRowStep& step = nullptr)
{
    for (auto [p, q] : PairedRows(a, b, where)) {
        const std::string row = where + " / " + p->m_strItem.str();
        // A demand rising from nothing against a capacity of nothing (a
        // shear on a plate lifted off its bed, which has no friction) steps
        // from passing to needing the part it lacks: any shear needs a key.
        if ((p->m_dValue == 0.0 && q->m_dValue == kLEleNoRatio) || (q->m_dValue == 0.0 && p->m_dValue == kLEleNoRatio))
            continue;
        if (step && step(*p, *q))
            continue;
        EXPECT_EQ(p->m_bPassed, q->m_bPassed) << row;
        for (auto [x, y] : {std::pair<double, double>{p->m_dValue, q->m_dValue}, {p->m_dLimit, q->m_dLimit}}) {
            if (!std::isfinite(x) || !std::isfinite(y)) {
                EXPECT_EQ(x, y) << row;
                continue;
            }
            EXPECT_LE(std::fabs(x - y), 1e-3 * RowScale(*p, x, y) + 1e-9) << row << ": " << x << " → " << y;
        }
    }
}

// A force carried through zero by finite steps above the program's zero
// tolerance: at −2δ, −δ, +δ and +2δ. Each figure's move across zero (−δ to
// +δ) is no more than the clause's own slope gives over that span (three
// times its larger move over a step of δ on either side, twice over, with
// a thousandth to spare), so that a branch at zero shows whatever δ is.
inline void ExpectNoJumpThroughZero(const std::vector<CResultInfo> (&rows)[4], const std::string& where,
                                    const FRowStep& step = nullptr)
{
    const auto across = PairedRows(rows[1], rows[2], where);
    const auto below = PairedRows(rows[0], rows[1], where + " (−2δ)");
    const auto above = PairedRows(rows[2], rows[3], where + " (+2δ)");
    if (across.size() != below.size() || across.size() != above.size()) {
        ExpectNoJump(rows[1], rows[2], where, step);
        return;
    }
    for (size_t n = 0; n < across.size(); ++n) {
        const CResultInfo &a = *across[n].first, &b = *across[n].second;
        const CResultInfo &a2 = *below[n].first, &b2 = *above[n].second;
        const std::string row = where + " / " + a.m_strItem.str();
        if ((a.m_dValue == 0.0 && b.m_dValue == kLEleNoRatio) || (b.m_dValue == 0.0 && a.m_dValue == kLEleNoRatio))
            continue;
        if (step && step(a, b))
            continue;
        EXPECT_EQ(a.m_bPassed, b.m_bPassed) << row;
        for (auto [w, x, y, z] :
             {std::tuple<double, double, double, double>{a2.m_dValue, a.m_dValue, b.m_dValue, b2.m_dValue},
              {a2.m_dLimit, a.m_dLimit, b.m_dLimit, b2.m_dLimit}}) {
            if (!std::isfinite(x) || !std::isfinite(y)) {
                EXPECT_EQ(x, y) << row;
                continue;
            }
            const double slope = std::max(std::fabs(x - w), std::fabs(z - y));
            EXPECT_LE(std::fabs(x - y), 6.0 * slope + 1e-3 * RowScale(a, x, y) + 1e-9)
                << row << ": " << w << ", " << x << " → " << y << ", " << z;
        }
    }
}

// The dimensions of a member's section the sweep moves.
inline const std::vector<int>& SweptSectionIds()
{
    static const std::vector<int> ids = {SEC_H, SEC_B, SEC_TW, SEC_TF, SEC_B1, SEC_B2, SEC_TF1, SEC_TF2};
    return ids;
}

// The member's section with one dimension times the factor, as a section
// of its own; false when the member has no such dimension.
inline bool MoveSection(CLinkSec& member, int id, double factor)
{
    const CPtr<CSecBase> sec = member.GetSec();
    if (!sec || !(sec->Get(id).toD() > 0.0))
        return false;
    CPtr<CSecBase> changed(static_cast<CSecBase*>(sec->Clone()));
    changed->SetDefine();
    changed->Set(id, sec->Get(id).toD() * factor);
    member.SetSec(changed, nullptr);
    return true;
}
