// The scalar functions on CReal and the precision guard of the geometry.
#include "Geometry.h"

#include <cmath>

CReal RealSqrt(const CReal& a)
{
    return CReal(std::sqrt(a.toD()));
}
CReal RealCos(const CReal& a)
{
    return CReal(std::cos(a.toD()));
}
CReal RealSin(const CReal& a)
{
    return CReal(std::sin(a.toD()));
}
CReal RealAcos(const CReal& a)
{
    return CReal(std::acos(a.toD()));
}
CReal RealAsin(const CReal& a)
{
    return CReal(std::asin(a.toD()));
}
CReal RealAtan2(const CReal& y, const CReal& x)
{
    return CReal(std::atan2(y.toD(), x.toD()));
}
CReal RealFabs(const CReal& a)
{
    return CReal(std::fabs(a.toD()));
}
