// Space point and space vector. Both hold three CReal coordinates, convert
// freely into each other and share every operation both declare; an
// operation's result has the type of its left operand.
#pragma once

#include "Geometry.h"
#include "Point.h"

class CStream;
class CPt2D;
class CMx3;
class CMx4;
class CVec3D;

class CPt3D {
public:
    CReal x, y, z;

    CPt3D() = default;
    CPt3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CPt3D(const CReal& px, const CReal& py, const CReal& pz) : x(px), y(py), z(pz) {}
    CPt3D(const CVec3D& v);
    CPt3D(const CPoint& p) : x(p.x), y(p.y), z(0.0) {}
    CPt3D(const CPt2D& p);
    CPt3D& operator=(const CPoint& p);
    CPt3D& operator=(const CPt2D& p);

    CVec3D toVec3D() const;
    CPoint toPt() const;
    CPt2D GetXY() const;
    CPt2D toPt2D() const;
    CPt2D GetYX() const;
    CPt2D GetYZ() const;
    CPt2D GetZY() const;
    CPt2D GetZX() const;
    CPt2D GetXZ() const;
    CPt3D& chgXY();
    CPt3D& chgYZ();
    CPt3D& chgZX();

    CPt3D operator+(const CPt3D& o) const { return CPt3D(x + o.x, y + o.y, z + o.z); }
    CPt3D operator-(const CPt3D& o) const { return CPt3D(x - o.x, y - o.y, z - o.z); }
    void operator+=(const CPt3D& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
    }
    void operator-=(const CPt3D& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
    }
    CPt3D operator*(const CReal& k) const { return CPt3D(x * k, y * k, z * k); }
    void operator*=(const CReal& k)
    {
        x *= k;
        y *= k;
        z *= k;
    }
    CPt3D operator/(const CReal& k) const { return CPt3D(x / k, y / k, z / k); }
    void operator/=(const CReal& k);

    bool operator==(const CPt3D& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const CPt3D& o) const { return !(*this == o); }
    // Tolerant order with z as the leading key, then x, then y.
    bool operator<(const CPt3D& o) const;

    // Linear map by a 3x3 matrix (no translation).
    CPt3D operator*(const CMx3& m) const;
    void operator*=(const CMx3& m);
    // Affine map of the row vector [x y z 1]; the fourth column is unused.
    CPt3D operator*(const CMx4& m) const;
    void operator*=(const CMx4& m);

    // The point at distance d along dir (dir is normalised first).
    CPt3D GetPt3D(const CReal& d, const CVec3D& dir) const;
};

class CVec3D {
public:
    CReal x, y, z;

    CVec3D() = default;
    CVec3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CVec3D(const CReal& px, const CReal& py, const CReal& pz) : x(px), y(py), z(pz) {}
    CVec3D(const CPt3D& p) : x(p.x), y(p.y), z(p.z) {}
    CVec3D(const CPoint& p) : x(p.x), y(p.y), z(0.0) {}
    CVec3D(const CPt2D& p);
    CVec3D& operator=(const CPoint& p);
    CVec3D& operator=(const CPt2D& p);

    CPt3D toPt3D() const { return CPt3D(x, y, z); }
    void Get(CReal& ox, CReal& oy, CReal& oz) const
    {
        ox = x;
        oy = y;
        oz = z;
    }

    CVec3D operator+(const CVec3D& o) const { return CVec3D(x + o.x, y + o.y, z + o.z); }
    CVec3D operator-(const CVec3D& o) const { return CVec3D(x - o.x, y - o.y, z - o.z); }
    CVec3D operator-() const { return CVec3D(-x, -y, -z); }
    void operator+=(const CVec3D& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
    }
    void operator-=(const CVec3D& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
    }
    CVec3D operator*(const CReal& k) const { return CVec3D(x * k, y * k, z * k); }
    void operator*=(const CReal& k)
    {
        x *= k;
        y *= k;
        z *= k;
    }
    CVec3D operator/(const CReal& k) const { return CVec3D(x / k, y / k, z / k); }
    void operator/=(const CReal& k);

    bool operator==(const CVec3D& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const CVec3D& o) const { return !(*this == o); }

    // Dot product.
    CReal operator*(const CVec3D& o) const { return x * o.x + y * o.y + z * o.z; }
    // Cross product.
    CVec3D operator&(const CVec3D& o) const;
    void operator&=(const CVec3D& o) { *this = *this & o; }

    CReal GetDist() const;
    CReal GetCosAngle(const CVec3D& v) const;
    CReal GetSinAngle(const CVec3D& v) const;
    CReal GetAngle(const CVec3D& v) const;
    // Scales to unit length; a vector not longer than the precision is kept.
    void Normalize();

    CVec3D operator*(const CMx3& m) const;
    void operator*=(const CMx3& m);
};

inline CPt3D::CPt3D(const CVec3D& v) : x(v.x), y(v.y), z(v.z) {}
inline CVec3D CPt3D::toVec3D() const
{
    return CVec3D(x, y, z);
}

CStream& operator<<(CStream& s, const CPt3D& p);
CStream& operator>>(CStream& s, CPt3D& p);
CStream& operator<<(CStream& s, const CVec3D& v);
CStream& operator>>(CStream& s, CVec3D& v);
