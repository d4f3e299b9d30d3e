// The range tests of element values and the one message that names every
// value out of range.
#include "ValueRange.h"

#include "MessageSink.h"
#include "StoredReal.h"
#include "Stream.h"
#include "Tools.h"

#include <cmath>

namespace {

// The read error's words at an address of its own, so that the list that
// reads a library's entries tells a left-out entry from a damaged record.
const char kSkipped[] = "文件读取有误，无法完成操作！";

int g_nSkipDepth = 0;

} // namespace

CValueRange& CValueRange::Above(const char* what, const CReal& v, double lo, double hi)
{
    return Take(what, v.toD(), lo, true, hi);
}

CValueRange& CValueRange::AtLeast(const char* what, const CReal& v, double lo, double hi)
{
    return Take(what, v.toD(), lo, false, hi);
}

CValueRange& CValueRange::Include(const CValueRange& other)
{
    m_faults.insert(m_faults.end(), other.m_faults.begin(), other.m_faults.end());
    return *this;
}

CValueRange& CValueRange::Take(const char* what, double v, double lo, bool loOpen, double hi)
{
    // Written so that NaN fails every comparison and is refused. A value of
    // a magnitude no quantity has (a strength of 1e-300 N/mm²) is refused
    // too, as a stream refuses to read it.
    const bool in = std::isfinite(v) && IsStorableReal(v) && (loOpen ? v > lo : v >= lo) && v <= hi;
    if (!in)
        m_faults.push_back({what, v, lo, loOpen, hi});
    return *this;
}

CString CValueRange::SFault::RangeText(double scale) const
{
    CString range = CString::Formatted(loOpen ? "应大于%g" : "应不小于%g", lo * scale);
    if (std::isfinite(hi))
        range += CString::Formatted("且不大于%g", hi * scale);
    return range;
}

CString CValueRange::GetMessage() const
{
    if (IsOk())
        return CString();
    CString faults;
    for (const SFault& f : m_faults)
        faults += CString::Formatted("\n%s为%g（%s）", f.what.c_str(), f.value, f.RangeText().c_str());
    return m_element + "的数据超出合理范围，文件可能已损坏：" + faults;
}

void CValueRange::Check() const
{
    if (IsOk())
        return;
    if (g_nSkipDepth > 0) {
        QdMessageBox(GetMessage() + "\n该项未载入，其余数据照常载入。", MB_OK | MB_ICONWARNING);
        throw static_cast<const char*>(kSkipped);
    }
    // While a tool loads, its refusal names the tool with these words,
    // rather than the bare read error after a box of its own.
    CTools::RefuseToolLoad(GetMessage());
    QdMessageBox(GetMessage(), MB_OK | MB_ICONERROR);
    CStream::ThrowReadError();
}

CValueRange::CSkipEntries::CSkipEntries()
{
    ++g_nSkipDepth;
}

CValueRange::CSkipEntries::~CSkipEntries()
{
    --g_nSkipDepth;
}

bool CValueRange::IsSkipped(const char* thrown)
{
    return thrown == kSkipped;
}
