// The automatic design of an element over the entries of a library (bolt
// sizes, studs, bars): every candidate in turn is made current and tried;
// a trial that passes gives a score. The best score wins (the larger or the
// smaller, as the design asks; between scores equal within the tolerance
// the smaller identifier). The winner, or the fallback when none passed, is
// made current and tried once more, so that the element's layout, extents
// and check rows belong to it. Returns whether a candidate passed.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Ptr.h"
#include "Real.h"

// select(const CPtr<Entry>&) makes an entry current; trial(double& score)
// runs the design for it and returns whether it passed.
template <class Entry, class Select, class Trial>
bool LEleDesignOverLibrary(const std::vector<CPtr<Entry>>& candidates, const CPtr<Entry>& fallback, bool largerWins,
                           Select select, Trial trial)
{
    std::map<int64_t, double> scores;
    for (const CPtr<Entry>& c : candidates) {
        select(c);
        double score = 0.0;
        if (trial(score))
            scores.emplace(c->GetID(), score);
    }
    bool found = false;
    int64_t bestId = 0;
    double best = 0.0;
    for (const auto& [id, score] : scores) {
        if (!found || (largerWins ? CReal(score) > CReal(best) : CReal(score) < CReal(best))) {
            found = true;
            bestId = id;
            best = score;
        }
    }
    CPtr<Entry> chosen = fallback;
    if (found) {
        for (const CPtr<Entry>& c : candidates) {
            if (c->GetID() == bestId) {
                chosen = c;
                break;
            }
        }
    }
    select(chosen);
    double score = 0.0;
    trial(score);
    return found;
}
