// CReal: an engineering value (length, force, stress, coordinate) that
// compares with one process-wide tolerance. Two values closer than the
// precision are equal; an ordering holds only when they are further apart
// than it. Arithmetic is plain double arithmetic.
#pragma once

#include <iosfwd>

class CStream;

class CReal {
public:
    CReal() : m_dValue(0.0) {}
    CReal(double d) : m_dValue(d) {}
    CReal(const CReal&) = default;
    CReal& operator=(const CReal&) = default;
    CReal& operator=(double d)
    {
        m_dValue = d;
        return *this;
    }

    double toD() const { return m_dValue; }

    CReal operator-(const CReal& r) const { return CReal(m_dValue - r.m_dValue); }
    CReal operator-() const { return CReal(-m_dValue); }
    void operator+=(const CReal& r) { m_dValue += r.m_dValue; }
    void operator-=(const CReal& r) { m_dValue -= r.m_dValue; }
    void operator*=(const CReal& r) { m_dValue *= r.m_dValue; }
    // A divisor smaller than the precision leaves the value as it is.
    void operator/=(const CReal& r);

    bool operator==(const CReal& r) const;
    bool operator!=(const CReal& r) const;
    bool operator<(const CReal& r) const;
    bool operator<(double d) const;
    bool operator>(const CReal& r) const;
    bool operator>(double d) const;
    bool operator<=(const CReal& r) const;
    bool operator<=(double d) const;
    bool operator>=(const CReal& r) const;
    bool operator>=(double d) const;

    // Rounds to n decimals through the "C"-locale decimal formatting and
    // returns this object. A negative n leaves the value unchanged.
    CReal& Retain(int n);

    // Sets the process-wide precision and returns the previous one.
    static double SetPrecision(double dPrecision);
    static double GetPrecision();

    static double m_dPrecision;

    // The value itself, open to code that reads and writes the double.
    double m_dValue;
};

CReal operator+(const CReal& a, const CReal& b);
CReal operator*(const CReal& a, const CReal& b);
CReal operator/(const CReal& a, const CReal& b);
CReal operator-(double a, const CReal& b);
bool operator<(double a, const CReal& b);
bool operator>(double a, const CReal& b);
bool operator<=(double a, const CReal& b);
bool operator>=(double a, const CReal& b);

// The 8 bytes of the double (little-endian IEEE 754).
CStream& operator<<(CStream& ar, const CReal& r);
CStream& operator>>(CStream& ar, CReal& r);

// For test and log output: the double.
std::ostream& operator<<(std::ostream& os, const CReal& r);
