// Shared basis of the plane and space geometry: angle constants, the scalar
// functions on CReal and a guard that lowers the comparison precision for a
// while and always puts it back.
#pragma once

#include "Real.h"

#include <cmath>

// The literals are part of the stored and compared geometry (arc angles are
// normalised against them), so they are kept at exactly these digits.
constexpr double PI = 3.1415926535897;
constexpr double PI2 = 6.2831853071794;
constexpr double HALF_PI = PI / 2; // 1.57079632679485, exactly
constexpr double DEG_PER_RAD = 57.29577951308402;

CReal RealSqrt(const CReal& a);
CReal RealCos(const CReal& a);
CReal RealSin(const CReal& a);
CReal RealAcos(const CReal& a);
CReal RealAsin(const CReal& a);
CReal RealAtan2(const CReal& y, const CReal& x);
CReal RealFabs(const CReal& a);

// Sets the process-wide precision for the lifetime of the object (for
// instance P² while products of coordinates are compared) and restores the
// previous value on every way out of the scope.
class CPrecisionScope {
public:
    explicit CPrecisionScope(double precision) : m_old(CReal::SetPrecision(precision)) {}
    ~CPrecisionScope() { CReal::SetPrecision(m_old); }
    CPrecisionScope(const CPrecisionScope&) = delete;
    CPrecisionScope& operator=(const CPrecisionScope&) = delete;
    // The precision that was in force before this scope.
    double Outer() const { return m_old; }

private:
    double m_old;
};

// Tolerant order of doubles under the current precision.
inline bool GeomLess(double a, double b)
{
    return a < b && std::fabs(a - b) > CReal::GetPrecision();
}
inline bool GeomGreater(double a, double b)
{
    return a > b && std::fabs(a - b) > CReal::GetPrecision();
}
