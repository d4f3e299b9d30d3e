// Tables of impossible inputs for the designs' refusal tests: each case
// spoils one field of a fresh design with each of its values and names the
// message of the rule that must refuse it.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace structtest {

const double kNaN = std::nan("");
const double kInf = HUGE_VAL;

template <class D>
struct SImpossible {
    const char* field;
    std::function<void(D&, double)> set;
    std::vector<double> values;
    const char* said;
};

// Runs run for every value of every case, traced by field and value.
template <class D>
void ForEachImpossible(const std::vector<SImpossible<D>>& cases,
                       const std::function<void(const SImpossible<D>&, double)>& run)
{
    for (const SImpossible<D>& c : cases)
        for (double v : c.values) {
            SCOPED_TRACE(std::string(c.field) + " " + std::to_string(v));
            run(c, v);
        }
}

} // namespace structtest
