// Small pieces that the crane beam's book texts and result rows share.
#pragma once

#include <cmath>

#include "Output.h"
#include "Real.h"
#include "ResultInfo.h"

namespace cranebook {

// A heading of level n closed before its line end: line end, its level,
// the text, body text, line end.
inline void Heading(COutput& o, int level, const char* text)
{
    o << endl << title(level) << title << text << title(0) << endl;
}

// A heading of level n whose line end comes before body text: line end,
// its level, the text, line end, body text.
inline void HeadingBreak(COutput& o, int level, const CString& text)
{
    o << endl << title(level) << title << text << endl << title(0);
}

// The unit "N/mm²" after a stress.
inline void StressUnit(COutput& o)
{
    o << " N/mm" << super("^2");
}

// A row that states its value and limit in words (a check that needs no
// computation, or one that cannot be computed).
inline CResultInfo TextRow(int key, int kind, const CString& item, const CString& value, const CString& limit,
                           bool pass)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_strValue = value;
    row.m_strLimit = limit;
    row.m_strResult = pass ? "满足" : "不满足";
    row.m_bPassed = pass;
    row.m_nKey1 = key;
    row.m_nKey2 = kind;
    return row;
}

// A heading row of the result list.
inline CResultInfo HeadingRow(int key, const CString& item)
{
    CResultInfo row;
    row.m_strItem = item;
    row.m_nKey1 = key;
    row.m_nKey2 = 2;
    return row;
}

// Keeps the writer's number format across a call that sets its own (the
// code holder's clause texts write with two decimals).
class PrecisionScope {
public:
    explicit PrecisionScope(COutput* out) : m_out(out), m_keep(out ? out->SetPrecision(0) : 0)
    {
        if (m_out)
            m_out->SetPrecision(m_keep);
    }
    PrecisionScope(const PrecisionScope&) = delete;
    PrecisionScope& operator=(const PrecisionScope&) = delete;
    ~PrecisionScope()
    {
        if (m_out)
            m_out->SetPrecision(m_keep);
    }

private:
    COutput* m_out;
    int m_keep;
};

// x exceeds limit by more than the precision, or x is no number at all.
inline bool Exceeds(const CReal& x, const CReal& limit)
{
    return !std::isfinite(x.toD()) || x > limit;
}

} // namespace cranebook
