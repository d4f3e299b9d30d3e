// The mixed-sign hand cases: each joint kind under every force it takes at
// once, with signs that a kind's defaults never give (a sagging moment with
// gravity shear and axial tension; the bases with both moments and the
// plate lifting). Each row is a figure worked by hand from the clause.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"

struct SMixedRow {
    const char* heading; // null: the nth row of the item
    const char* item;
    double expected;
    double tol;           // absolute
    bool onLimit = false; // compare the row's limit, not its value
    int nth = 0;          // with no heading: 0 the first row of the item, 1 the second …
};

struct SMixedCase {
    const char* key;
    std::function<void(CLinkBase&)> load; // sets the forces after Generate
    std::vector<SMixedRow> rows;
};

// Sets a beam joint's moment, shear and axial force (N·mm, N).
inline std::function<void(CLinkBase&)> BeamLoad(double M, double V, double N)
{
    return [=](CLinkBase& j) {
        j.Force(LF_M) = M;
        j.Force(LF_V) = V;
        j.Force(LF_N) = N;
    };
}

// The rows of a followed by those of b.
inline std::vector<SMixedRow> JoinRows(std::vector<SMixedRow> a, const std::vector<SMixedRow>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline const CResultInfo* MixedRow(const CLinkBase& j, const SMixedRow& r)
{
    if (r.heading)
        return RowUnder(j, r.heading, r.item);
    int nth = r.nth;
    for (const CResultInfo& row : j.Results())
        if (row.m_strItem == CString(r.item) && nth-- == 0)
            return &row;
    return nullptr;
}

// Checks the case's rows against their hand figures.
inline void CheckMixedCase(const SMixedCase& c)
{
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
    ASSERT_NE(j, nullptr) << c.key;
    j->Generate();
    c.load(*j);
    j->Check();
    for (const SMixedRow& r : c.rows) {
        const std::string where =
            std::string(c.key) + " " + (r.heading ? r.heading : "") + " / " + r.item + " #" + std::to_string(r.nth);
        const CResultInfo* row = MixedRow(*j, r);
        EXPECT_NE(row, nullptr) << where;
        if (!row)
            continue;
        const double got = r.onLimit ? row->m_dLimit : row->m_dValue;
        EXPECT_NEAR(got, r.expected, r.tol) << where;
        // A ratio row passes when the hand figure is within 1.
        if (!r.onLimit && std::string(r.item).find("比") != std::string::npos) {
            EXPECT_EQ(row->m_bPassed, r.expected <= 1.0) << where;
        }
    }
}

// Runs every case.
#define QD_CHECK_MIXED_CASES(cases)                                                                                    \
    do {                                                                                                               \
        for (const SMixedCase& c : (cases))                                                                            \
            CheckMixedCase(c);                                                                                         \
    } while (false)
