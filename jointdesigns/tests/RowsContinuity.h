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
#include <vector>

#include "LinkSec.h"
#include "LinkTestSupport.h"
#include "SecBase.h"

// A pair of rows (before, after) the caller knows to step by its clause;
// true lets the pair pass.
using FRowStep = std::function<bool(const CResultInfo&, const CResultInfo&)>;

// Every row's figure and limit against the unmoved joint's.
inline void ExpectNoJump(const std::vector<CResultInfo>& a, const std::vector<CResultInfo>& b, const std::string& where,
                         const FRowStep& step = nullptr)
{
    const auto items = [](const std::vector<CResultInfo>& rows) {
        std::string text;
        for (const CResultInfo& r : rows)
            text += r.m_strItem.str() + (r.m_bPassed ? "" : " FAIL") + "\n";
        return text;
    };
    ASSERT_EQ(a.size(), b.size()) << where << "\n" << items(a) << "→\n" << items(b);
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].m_strItem, b[i].m_strItem) << where;
        const std::string row = where + " / #" + std::to_string(i) + " " + a[i].m_strItem.str();
        // A demand rising from nothing against a capacity of nothing (a
        // shear on a plate lifted off its bed, which has no friction) steps
        // from passing to needing the part it lacks: any shear needs a key.
        if ((a[i].m_dValue == 0.0 && b[i].m_dValue == kLEleNoRatio) ||
            (b[i].m_dValue == 0.0 && a[i].m_dValue == kLEleNoRatio))
            continue;
        if (step && step(a[i], b[i]))
            continue;
        EXPECT_EQ(a[i].m_bPassed, b[i].m_bPassed) << row;
        for (auto [x, y] : {std::pair<double, double>{a[i].m_dValue, b[i].m_dValue}, {a[i].m_dLimit, b[i].m_dLimit}}) {
            if (!std::isfinite(x) || !std::isfinite(y)) {
                EXPECT_EQ(x, y) << row;
                continue;
            }
            // A figure near nothing is measured against its limit.
            const double scale = std::max({std::fabs(x), std::fabs(y), 0.1 * std::fabs(a[i].m_dLimit)});
            EXPECT_LE(std::fabs(x - y), 1e-3 * scale + 1e-9) << row << ": " << x << " → " << y;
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
