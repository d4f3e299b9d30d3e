// One calculation-book line "label = formula = value unit" of the joint
// families: the member end that computes the value writes its own formula
// into the line while its writer is attached.
#pragma once

#include "Output.h"
#include "Real.h"

// Writes the label (with its subscript, if any) and "=", runs compute, then
// writes "=" and the value times scale in the unit (with its superscript, if
// any) at precision 3. Nothing is written without a writer. Returns the
// value.
template <class F>
CReal LinkBookValue(COutput* out, const char* label, const char* subscript, F compute, double scale,
                    const char* unit, const char* unitSup = nullptr)
{
    if (out) {
        *out << tab << label;
        if (subscript)
            *out << sub(subscript);
        *out << "=";
    }
    const CReal v = compute();
    if (out) {
        *out << precision(3) << "=" << v * scale << unit;
        if (unitSup)
            *out << super(unitSup);
        *out << endl;
    }
    return v;
}
