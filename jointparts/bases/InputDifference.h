// The value of a rule's field that is the difference of two inputs (a size
// beyond another's bound): taken only when both are numbers, so that a value
// that is none is refused by its own field's rule, in its own words.
#pragma once

#include <cmath>

inline bool InputDifference(double a, double b, double& value)
{
    value = a - b;
    return std::isfinite(a) && std::isfinite(b);
}
