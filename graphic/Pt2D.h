// Plane point of the drawing (millimetres, y up) with its editing moves,
// tolerant comparisons and conversions to device and space points.
#pragma once

#include "Geometry.h"
#include "Point.h"

class CStream;
class CPt3D;
class CMx3;
class CRt2D;
class CLine;
class CCircle;

class CPt2D {
public:
    CReal x, y;

    CPt2D() = default;
    CPt2D(double px, double py) : x(px), y(py) {}
    CPt2D(const CReal& px, const CReal& py) : x(px), y(py) {}
    CPt2D(const CPoint& p) : x(p.x), y(p.y) {}
    CPt2D& operator=(const CPt3D& p);
    CPt2D& operator=(const CPoint& p);

    CPoint toPt() const { return CPoint(ToDevice(x.toD()), ToDevice(y.toD())); }
    CPt3D toPt3D() const;

    CPt2D operator+(const CPt2D& o) const { return CPt2D(x + o.x, y + o.y); }
    CPt2D operator-(const CPt2D& o) const { return CPt2D(x - o.x, y - o.y); }
    void operator+=(const CPt2D& o)
    {
        x += o.x;
        y += o.y;
    }
    void operator-=(const CPt2D& o)
    {
        x -= o.x;
        y -= o.y;
    }
    CPt2D operator*(const CReal& k) const { return CPt2D(x * k, y * k); }
    void operator*=(const CReal& k)
    {
        x *= k;
        y *= k;
    }
    CPt2D operator/(const CReal& k) const { return CPt2D(x / k, y / k); }
    void operator/=(const CReal& k);

    // Offsets by the width and height of a rectangle (wherever it lies).
    CPt2D operator+(const CRt2D& r) const;
    void operator+=(const CRt2D& r);
    CPt2D operator-(const CRt2D& r) const;
    void operator-=(const CRt2D& r);

    // Row vector [x y 1] times the matrix.
    CPt2D operator*(const CMx3& m) const;
    void operator*=(const CMx3& m) { Transfer(m); }
    void Transfer(const CMx3& m);

    bool operator==(const CPt2D& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPt2D& o) const { return !(*this == o); }
    // Tolerant lexicographic order, x first.
    bool operator<(const CPt2D& o) const;

    CReal GetDist(const CPt2D& p) const;
    // Direction from this point to p, in (-PI, PI].
    CReal GetAngle(const CPt2D& p) const;
    CPt2D GetPt(const CReal& angle, const CReal& dist) const;
    CReal GetDist(const CLine& l) const;
    CReal GetMinDist(const CCircle& c) const;

    void Rotate(const CReal& cx, const CReal& cy, const CReal& angle);
    void Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    void Mirror(const CReal& cx, const CReal& cy);
    void ReSize(const CReal& k, const CPt2D& c);
    void ReSizeX(const CReal& k, const CPt2D& c);
    void ReSizeY(const CReal& k, const CPt2D& c);
};

CStream& operator<<(CStream& s, const CPt2D& p);
CStream& operator>>(CStream& s, CPt2D& p);
