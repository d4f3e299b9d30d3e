#pragma once
// The physical range of element data. A steel of negative strength, a
// modulus of zero or a negative density cannot be a real element. Each
// element lists its values once (its Range()): the load of a stored record
// and the library editors' entry dialogs test the same table. Check, as a
// load calls it, shows one message with every value out of range and fails
// the load with the stream's read error; while a library reads its entries
// (CSkipEntries) the entry is left out instead and the rest loads.
//
// Values must be finite; the bounds below lie far beyond any real material,
// so they only catch what no engineer could have entered.

#include "Real.h"
#include "String.h"

#include <limits>
#include <vector>

class CValueRange {
public:
    // Strengths (N/mm²): above 0, at most this.
    static constexpr double kMaxStrength = 1e4;
    // Elastic moduli (N/mm²): above 0, at most this.
    static constexpr double kMaxModulus = 1e7;
    // Densities and unit weights (N/mm³): 0 or more, at most this.
    static constexpr double kMaxDensity = 1e-3;

    // One value out of its range.
    struct SFault {
        CString what;
        double value;
        double lo;
        bool loOpen; // lo itself is out of range
        double hi;
        // "应大于0且不大于10000", the bounds times scale.
        CString RangeText(double scale = 1.0) const;
        // What an editor says at the value's field: "弹性模量E应大于0且不大于1e+07！".
        CString Refusal(double scale = 1.0) const { return what + RangeText(scale) + "！"; }
    };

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
    // Another element's table (a library's entry, a plate's steel) joins
    // this one.
    CValueRange& Include(const CValueRange& other);

    bool IsOk() const { return m_faults.empty(); }
    const std::vector<SFault>& Faults() const { return m_faults; }
    const CString& GetElement() const { return m_element; }
    // The message naming the element and its values out of range; empty
    // when every value is in range.
    CString GetMessage() const;
    // When a value is out of range: shows the message through the message
    // sink and throws CStream::ReadErrorText (inside CSkipEntries: a text of
    // the same words that IsSkipped recognises, the message saying that the
    // entry was left out).
    void Check() const;

    // While one lives, an element out of range leaves its library entry out
    // (the library's list catches what Check throws) instead of failing the
    // whole record.
    class CSkipEntries {
    public:
        CSkipEntries();
        ~CSkipEntries();
        CSkipEntries(const CSkipEntries&) = delete;
        CSkipEntries& operator=(const CSkipEntries&) = delete;
    };
    // Whether a caught text is the one Check throws inside CSkipEntries.
    static bool IsSkipped(const char* thrown);

private:
    CValueRange& Take(const char* what, double v, double lo, bool loOpen, double hi);

    CString m_element;
    std::vector<SFault> m_faults;
};
