#include "ValueRange.h"

#include "MessageSink.h"
#include "Stream.h"

#include <cmath>

CValueRange& CValueRange::Above(const char* what, const CReal& v, double lo, double hi)
{
    return Take(what, v.toD(), lo, true, hi);
}

CValueRange& CValueRange::AtLeast(const char* what, const CReal& v, double lo, double hi)
{
    return Take(what, v.toD(), lo, false, hi);
}

CValueRange& CValueRange::Take(const char* what, double v, double lo, bool loOpen, double hi)
{
    // Written so that NaN fails every comparison and is refused.
    const bool in = std::isfinite(v) && (loOpen ? v > lo : v >= lo) && v <= hi;
    if (in)
        return *this;
    CString range = CString::Formatted(loOpen ? "应大于%g" : "应不小于%g", lo);
    if (std::isfinite(hi))
        range += CString::Formatted("且不大于%g", hi);
    m_faults += CString::Formatted("\n%s为%g（%s）", what, v, range.c_str());
    return *this;
}

CString CValueRange::GetMessage() const
{
    if (IsOk())
        return CString();
    return m_element + "的数据超出合理范围，文件可能已损坏：" + m_faults;
}

void CValueRange::Check() const
{
    if (IsOk())
        return;
    QdMessageBox(GetMessage(), MB_OK | MB_ICONERROR);
    CStream::ThrowReadError();
}
