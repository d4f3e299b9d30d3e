// The pieces that the composite beam's book lines and result rows share: one
// helper writes a line (its tabs, its pieces in order, the line end), one a
// heading, and the verdict and formatting helpers keep the texts in one
// place.
#pragma once

#include <cmath>
#include <utility>

#include "LoadCombination.h"
#include "Output.h"
#include "Real.h"
#include "String.h"

namespace combook {

// The letter l of the span in italics.
struct Italic {
    const char* text;
};
inline COutput& operator<<(COutput& o, const Italic& it)
{
    return o << fontitalic << it.text << normalstyle;
}
inline constexpr Italic kSpanL{"l"};

// A line: tabs, pieces, line end. Nothing without a writer.
template <class... Pieces>
void Line(COutput* out, int tabs, Pieces&&... pieces)
{
    if (!out)
        return;
    for (int i = 0; i < tabs; ++i)
        *out << tab;
    (*out << ... << std::forward<Pieces>(pieces));
    *out << endl;
}

// Pieces without the line end (a line continued by a later call).
template <class... Pieces>
void Pieces_(COutput* out, Pieces&&... pieces)
{
    if (out)
        (*out << ... << std::forward<Pieces>(pieces));
}

// A heading of level n: line end (unless lead is false), level, heading,
// text, level 0, line end; extra adds one more line end.
inline void Heading(COutput* out, int level, const char* text, bool lead = true, bool extra = false)
{
    if (!out)
        return;
    if (lead)
        *out << endl;
    *out << title(level) << title << text << title(0) << endl;
    if (extra)
        *out << endl;
}

// The two basic combinations of GB 50009-2001 3.2.3 of a stage, each with
// its line load: led by the variable load with the design's factors, led by
// the permanent load with 1.35 and 0.98. load is the subscript of the
// loads ("k", "ck"), g and q those of the design's factors.
inline void CombinationLines(COutput* out, const CReal& G, const CReal& Q, const CReal& gammaG, const CReal& gammaQ,
                             const char* load, const char* g, const char* q)
{
    if (!out)
        return;
    const loadcomb::SBasicCombination v = loadcomb::VariableLed(G.toD(), Q.toD(), gammaG.toD(), gammaQ.toD());
    const loadcomb::SBasicCombination p = loadcomb::PermanentLed(G.toD(), Q.toD());
    *out << tab << "按GB 50009-2001第3.2.3条取两种基本组合的较大者：" << endl;
    *out << tab << tab << "可变荷载效应控制：F" << sub("1") << "=γ" << sub(g) << "×g" << sub(load) << "+γ" << sub(q)
         << "×q" << sub(load) << "=" << gammaG << "×" << G << "+" << gammaQ << "×" << Q << "=" << CReal(v.value)
         << " kN/m" << endl;
    *out << tab << tab << "永久荷载效应控制：F" << sub("2") << "=" << CReal(p.gammaG) << "×g" << sub(load) << "+"
         << CReal(p.gammaQ) << "×q" << sub(load) << "=" << CReal(p.gammaG) << "×" << G << "+" << CReal(p.gammaQ) << "×"
         << Q << "=" << CReal(p.value) << " kN/m" << endl;
}

// "满足" / "不满足".
inline const char* Verdict(bool passed)
{
    return passed ? "满足" : "不满足";
}

// printf-style text in the "C" locale; a value that is not a finite number
// reads "--" so that no row ever shows inf or nan.
inline CString Fmt(const char* format, double v)
{
    if (!std::isfinite(v))
        return CString("--");
    return CString::Formatted(format, v);
}

// Whether a divisor is usable: a finite number above zero beyond the
// tolerance.
inline bool Positive(double v)
{
    return std::isfinite(v) && CReal(v) > 0.0;
}

// The design writer detached for a call and restored afterwards.
class WriterOff {
public:
    explicit WriterOff(COutput*& slot) : m_slot(slot), m_saved(slot) { slot = nullptr; }
    ~WriterOff() { m_slot = m_saved; }
    WriterOff(const WriterOff&) = delete;
    WriterOff& operator=(const WriterOff&) = delete;

private:
    COutput*& m_slot;
    COutput* m_saved;
};

} // namespace combook
