// CReal's comparisons within the process-wide precision, its rounding and
// its stream form.
#include "Real.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <ostream>

#include "Stream.h"

double CReal::m_dPrecision = 0.001;

namespace {

// Tolerant relations of a (left) and b (right) with the precision p:
// ordered only when further apart than p, equal only when closer than p.
bool Less(double a, double b)
{
    return a < b && std::fabs(a - b) > CReal::m_dPrecision;
}
bool Greater(double a, double b)
{
    return a > b && std::fabs(a - b) > CReal::m_dPrecision;
}
// Not greater (not less) within the precision. No number (NaN) stands in no
// order with anything, so these are false for it, as "<" and ">" are.
bool NotGreater(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && !Greater(a, b);
}
bool NotLess(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && !Less(a, b);
}

locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

} // namespace

void CReal::operator/=(const CReal& r)
{
    if (std::fabs(r.m_dValue) >= m_dPrecision)
        m_dValue /= r.m_dValue;
}

bool CReal::operator==(const CReal& r) const
{
    return std::fabs(m_dValue - r.m_dValue) < m_dPrecision;
}
bool CReal::operator!=(const CReal& r) const
{
    return !(*this == r);
}
bool CReal::operator<(const CReal& r) const
{
    return Less(m_dValue, r.m_dValue);
}
bool CReal::operator<(double d) const
{
    return Less(m_dValue, d);
}
bool CReal::operator>(const CReal& r) const
{
    return Greater(m_dValue, r.m_dValue);
}
bool CReal::operator>(double d) const
{
    return Greater(m_dValue, d);
}
bool CReal::operator<=(const CReal& r) const
{
    return NotGreater(m_dValue, r.m_dValue);
}
bool CReal::operator<=(double d) const
{
    return NotGreater(m_dValue, d);
}
bool CReal::operator>=(const CReal& r) const
{
    return NotLess(m_dValue, r.m_dValue);
}
bool CReal::operator>=(double d) const
{
    return NotLess(m_dValue, d);
}

bool operator<(double a, const CReal& b)
{
    return Less(a, b.m_dValue);
}
bool operator>(double a, const CReal& b)
{
    return Greater(a, b.m_dValue);
}
bool operator<=(double a, const CReal& b)
{
    return NotGreater(a, b.m_dValue);
}
bool operator>=(double a, const CReal& b)
{
    return NotLess(a, b.m_dValue);
}

CReal operator+(const CReal& a, const CReal& b)
{
    return CReal(a.m_dValue + b.m_dValue);
}
CReal operator*(const CReal& a, const CReal& b)
{
    return CReal(a.m_dValue * b.m_dValue);
}
CReal operator/(const CReal& a, const CReal& b)
{
    return CReal(a.m_dValue / b.m_dValue);
}
CReal operator-(double a, const CReal& b)
{
    return CReal(a - b.m_dValue);
}

CReal& CReal::Retain(int n)
{
    if (n < 0 || !std::isfinite(m_dValue))
        return *this;
    // Decimal rounding as the formatted text shows it, not a binary one.
    char buf[400];
    locale_t old = uselocale(CLocale());
    int len = snprintf(buf, sizeof buf, "%.*f", n, m_dValue);
    if (len > 0 && static_cast<size_t>(len) < sizeof buf)
        m_dValue = strtod(buf, nullptr);
    uselocale(old);
    return *this;
}

double CReal::SetPrecision(double dPrecision)
{
    double old = m_dPrecision;
    m_dPrecision = dPrecision;
    return old;
}

double CReal::GetPrecision()
{
    return m_dPrecision;
}

CStream& operator<<(CStream& ar, const CReal& r)
{
    return ar << r.m_dValue;
}

CStream& operator>>(CStream& ar, CReal& r)
{
    return ar >> r.m_dValue;
}

std::ostream& operator<<(std::ostream& os, const CReal& r)
{
    return os << r.m_dValue;
}
