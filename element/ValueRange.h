#pragma once
// The physical range of element data read from a stored record. A steel of
// negative strength, a modulus of zero or a negative density cannot be a
// real element: the record is damaged, and no design may run on it. Each
// Load names its element and lists its values; Check shows one message with
// every value out of range and fails the load with the stream's read error.
//
// Values must be finite; the bounds below lie far beyond any real material,
// so they only catch what no engineer could have entered.

#include "Real.h"
#include "String.h"

#include <limits>

class CValueRange {
public:
    // Strengths (N/mm²): above 0, at most this.
    static constexpr double kMaxStrength = 1e4;
    // Elastic moduli (N/mm²): above 0, at most this.
    static constexpr double kMaxModulus = 1e7;
    // Densities and unit weights (N/mm³): 0 or more, at most this.
    static constexpr double kMaxDensity = 1e-3;

    // element: how the message names the element, e.g. 材料“Q235”.
    explicit CValueRange(const CString& element) : m_element(element) {}

    CValueRange& Strength(const char* what, const CReal& v) { return Above(what, v, 0.0, kMaxStrength); }
    CValueRange& Modulus(const char* what, const CReal& v) { return Above(what, v, 0.0, kMaxModulus); }
    CValueRange& Density(const char* what, const CReal& v) { return AtLeast(what, v, 0.0, kMaxDensity); }
    // lo < v <= hi.
    CValueRange& Above(const char* what, const CReal& v, double lo,
                       double hi = std::numeric_limits<double>::infinity());
    // lo <= v <= hi.
    CValueRange& AtLeast(const char* what, const CReal& v, double lo,
                         double hi = std::numeric_limits<double>::infinity());

    bool IsOk() const { return m_faults.IsEmpty(); }
    // The message naming the element and its values out of range; empty
    // when every value is in range.
    CString GetMessage() const;
    // When a value is out of range: shows the message through the message
    // sink and throws CStream::ReadErrorText.
    void Check() const;

private:
    CValueRange& Take(const char* what, double v, double lo, bool loOpen, double hi);

    CString m_element;
    CString m_faults;
};
