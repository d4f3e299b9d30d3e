// The automatic design of an element over a set of candidates (the entries
// of a library such as bolt sizes, studs or bars, or plain sizes such as weld
// legs): every candidate in turn is made current and tried; a trial that
// passes gives a score. The best score wins (the larger or the smaller, as
// the design asks). The winner, or the fallback when none passed, is made
// current and tried once more, so that the element's layout, extents and
// check rows belong to it. Returns whether a candidate passed.
#pragma once

#include <cstddef>
#include <vector>

#include "Ptr.h"
#include "Real.h"

// select(const Value&) makes a candidate current; trial(double& score) runs
// the design for it and returns whether it passed; before(a, b) says which of
// two candidates with scores equal within the tolerance wins.
template <class Value, class Select, class Trial, class Before>
bool LEleDesignOver(const std::vector<Value>& candidates, const Value& fallback, bool largerWins, Select select,
                    Trial trial, Before before)
{
    bool found = false;
    size_t best = 0;
    double bestScore = 0.0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        select(candidates[i]);
        double score = 0.0;
        if (!trial(score))
            continue;
        const bool better = largerWins ? CReal(score) > CReal(bestScore) : CReal(score) < CReal(bestScore);
        const bool tie = CReal(score) == CReal(bestScore);
        if (!found || better || (tie && before(candidates[i], candidates[best]))) {
            found = true;
            best = i;
            bestScore = score;
        }
    }
    select(found ? candidates[best] : fallback);
    double score = 0.0;
    trial(score);
    return found;
}

// Over plain values in the order given: of equal scores the earlier wins.
template <class Value, class Select, class Trial>
bool LEleDesignOverValues(const std::vector<Value>& candidates, const Value& fallback, bool largerWins, Select select,
                          Trial trial)
{
    return LEleDesignOver(candidates, fallback, largerWins, select, trial,
                          [](const Value&, const Value&) { return false; });
}

// Over library entries: of equal scores the smaller identifier wins.
template <class Entry, class Select, class Trial>
bool LEleDesignOverLibrary(const std::vector<CPtr<Entry>>& candidates, const CPtr<Entry>& fallback, bool largerWins,
                           Select select, Trial trial)
{
    return LEleDesignOver(candidates, fallback, largerWins, select, trial,
                          [](const CPtr<Entry>& a, const CPtr<Entry>& b) { return a->GetID() < b->GetID(); });
}
