// The space point's and vector's arithmetic, coordinate swaps and
// projections onto the coordinate planes.
#include "Pt3D.h"

#include "Mx3.h"
#include "Mx4.h"
#include "Pt2D.h"
#include "Stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

CPt3D::CPt3D(const CPt2D& p) : x(p.x), y(p.y), z(0.0) {}

CPt3D& CPt3D::operator=(const CPoint& p)
{
    x = p.x;
    y = p.y;
    z = 0.0;
    return *this;
}

CPt3D& CPt3D::operator=(const CPt2D& p)
{
    x = p.x;
    y = p.y;
    z = 0.0;
    return *this;
}

CPoint CPt3D::toPt() const
{
    return CPoint(ToDevice(x.toD()), ToDevice(y.toD()));
}
CPt2D CPt3D::GetXY() const
{
    return CPt2D(x, y);
}
CPt2D CPt3D::toPt2D() const
{
    return CPt2D(x, y);
}
CPt2D CPt3D::GetYX() const
{
    return CPt2D(y, x);
}
CPt2D CPt3D::GetYZ() const
{
    return CPt2D(y, z);
}
CPt2D CPt3D::GetZY() const
{
    return CPt2D(z, y);
}
CPt2D CPt3D::GetZX() const
{
    return CPt2D(z, x);
}
CPt2D CPt3D::GetXZ() const
{
    return CPt2D(x, z);
}

CPt3D& CPt3D::chgXY()
{
    std::swap(x, y);
    return *this;
}

CPt3D& CPt3D::chgYZ()
{
    std::swap(y, z);
    return *this;
}

CPt3D& CPt3D::chgZX()
{
    std::swap(z, x);
    return *this;
}

void CPt3D::operator/=(const CReal& k)
{
    x /= k;
    y /= k;
    z /= k;
}

bool CPt3D::operator<(const CPt3D& o) const
{
    if (z < o.z)
        return true;
    if (z == o.z && x < o.x)
        return true;
    if (!(z == o.z))
        return false;
    return x == o.x && y < o.y;
}

CPt3D CPt3D::operator*(const CMx3& m) const
{
    return CPt3D(x * m(0, 0) + y * m(1, 0) + z * m(2, 0), x * m(0, 1) + y * m(1, 1) + z * m(2, 1),
                 x * m(0, 2) + y * m(1, 2) + z * m(2, 2));
}

void CPt3D::operator*=(const CMx3& m)
{
    *this = *this * m;
}

CPt3D CPt3D::operator*(const CMx4& m) const
{
    return CPt3D(x * m(0, 0) + y * m(1, 0) + z * m(2, 0) + m(3, 0), x * m(0, 1) + y * m(1, 1) + z * m(2, 1) + m(3, 1),
                 x * m(0, 2) + y * m(1, 2) + z * m(2, 2) + m(3, 2));
}

void CPt3D::operator*=(const CMx4& m)
{
    *this = *this * m;
}

CPt3D CPt3D::GetPt3D(const CReal& d, const CVec3D& dir) const
{
    CVec3D u = dir;
    u.Normalize();
    return *this + u * d;
}

CVec3D::CVec3D(const CPt2D& p) : x(p.x), y(p.y), z(0.0) {}

CVec3D& CVec3D::operator=(const CPoint& p)
{
    x = p.x;
    y = p.y;
    z = 0.0;
    return *this;
}

CVec3D& CVec3D::operator=(const CPt2D& p)
{
    x = p.x;
    y = p.y;
    z = 0.0;
    return *this;
}

void CVec3D::operator/=(const CReal& k)
{
    x /= k;
    y /= k;
    z /= k;
}

CVec3D CVec3D::operator&(const CVec3D& o) const
{
    return CVec3D(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
}

CReal CVec3D::GetDist() const
{
    return RealSqrt(x * x + y * y + z * z);
}

CReal CVec3D::GetCosAngle(const CVec3D& v) const
{
    return (*this * v) / GetDist() / v.GetDist();
}

CReal CVec3D::GetSinAngle(const CVec3D& v) const
{
    return (*this & v).GetDist() / GetDist() / v.GetDist();
}

CReal CVec3D::GetAngle(const CVec3D& v) const
{
    // Rounding can push the cosine of parallel vectors just past ±1.
    const double c = GetCosAngle(v).toD();
    if (std::isnan(c))
        return c;
    return RealAcos(std::max(-1.0, std::min(1.0, c)));
}

void CVec3D::Normalize()
{
    const double len = GetDist().toD();
    if (!(len > 0.0) || !(len > CReal::GetPrecision()))
        return;
    const CReal l(len);
    x /= l;
    y /= l;
    z /= l;
}

CVec3D CVec3D::operator*(const CMx3& m) const
{
    return CVec3D(CPt3D(*this) * m);
}

void CVec3D::operator*=(const CMx3& m)
{
    *this = *this * m;
}

CStream& operator<<(CStream& s, const CPt3D& p)
{
    s << p.x;
    s << p.y;
    s << p.z;
    return s;
}

CStream& operator>>(CStream& s, CPt3D& p)
{
    s >> p.x;
    s >> p.y;
    s >> p.z;
    return s;
}

CStream& operator<<(CStream& s, const CVec3D& v)
{
    s << v.x;
    s << v.y;
    s << v.z;
    return s;
}

CStream& operator>>(CStream& s, CVec3D& v)
{
    s >> v.x;
    s >> v.y;
    s >> v.z;
    return s;
}
