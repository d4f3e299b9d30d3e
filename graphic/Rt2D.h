// Axis-parallel rectangle of the drawing plane (y up, so top is the larger y)
// and its counterpart in space, the axis-parallel box. A rectangle whose four
// fields are all zero is null: union and intersection treat it as absent.
#pragma once

#include "Geometry.h"
#include "Point.h"
#include "Pt2D.h"
#include "Pt3D.h"

class CStream;
class CMx3;

class CRt2D {
public:
    CReal left, top, right, bottom;

    CRt2D() = default;
    // Plain min/max of the corner coordinates.
    CRt2D(double x1, double y1, double x2, double y2);
    // Tolerant min/max: on a tie within the precision the second value wins.
    CRt2D(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    CRt2D(const CPt2D& p1, const CPt2D& p2);
    // A device rectangle: its top (smaller y) becomes the bottom.
    CRt2D(const CRect& r);
    CRt2D& operator=(const CRect& r);
    CRect toRt() const;

    CPt2D TopLeft() const { return CPt2D(left, top); }
    CPt2D BottomRight() const { return CPt2D(right, bottom); }
    void SetTopLeft(const CPt2D& p)
    {
        left = p.x;
        top = p.y;
    }
    void SetBottomRight(const CPt2D& p)
    {
        right = p.x;
        bottom = p.y;
    }

    CReal Width() const { return RealFabs(right - left); }
    CReal Height() const { return RealFabs(top - bottom); }
    CPt2D CenterPoint() const;
    int IsRectEmpty() const;
    int IsRectNull() const;
    bool IsValid() const;
    bool operator==(const CRt2D& o) const;
    bool operator!=(const CRt2D& o) const { return !(*this == o); }
    // 1 when p is inside; the flag decides on which side an edge falls.
    int PtInRect(const CPt2D& p, bool inclusive) const;
    // The factor by which this rectangle is larger than r (fit ratio).
    CReal operator/(const CRt2D& r) const;

    void SetRectEmpty();
    void SetNULLifUnValid();
    void NormalizeRect();
    void InflateRect(const CReal& dx, const CReal& dy);
    void DeflateRect(const CReal& dx, const CReal& dy);
    // Places the top-left corner at the point, keeping width and height.
    void OffsetRect(const CReal& x, const CReal& y);
    void OffsetRect(const CPt2D& p) { OffsetRect(p.x, p.y); }
    void operator*=(const CReal& k);
    void operator/=(const CReal& k);
    CRt2D operator*(const CReal& k) const;
    CRt2D operator/(const CReal& k) const;
    CRt2D operator|(const CRt2D& o) const;
    void operator|=(const CRt2D& o) { *this = *this | o; }
    CRt2D operator&(const CRt2D& o) const;
    void operator&=(const CRt2D& o) { *this = *this & o; }
    // Bounding rectangle of the four transformed corners.
    void operator*=(const CMx3& m);
    CRt2D operator*(const CMx3& m) const;
};

class CRt3D {
public:
    CReal xmin, xmax, ymin, ymax, zmin, zmax;

    CRt3D() = default;
    // Arguments come in pairs per axis.
    CRt3D(double x1, double x2, double y1, double y2, double z1, double z2);
    CRt3D(const CReal& x1, const CReal& x2, const CReal& y1, const CReal& y2, const CReal& z1, const CReal& z2);
    CRt3D(const CPt3D& p1, const CPt3D& p2);

    CReal DeltaX() const { return RealFabs(xmax - xmin); }
    CReal DeltaY() const { return RealFabs(ymax - ymin); }
    CReal DeltaZ() const { return RealFabs(zmax - zmin); }
    CPt3D CenterPoint() const;
    CRt2D GetXOY() const;
    CRt2D GetYOZ() const;
    CRt2D GetZOX() const;

    int IsRectEmpty() const;
    int IsRectNull() const;
    bool IsValid() const;
    bool operator==(const CRt3D& o) const;
    bool operator!=(const CRt3D& o) const { return !(*this == o); }
    void SetRectEmpty();
    void NormalizeRect();
    // Collapses every axis whose minimum exceeds its maximum to their mean.
    void SetValid();
    void InflateRect(const CReal& dx, const CReal& dy, const CReal& dz);
    void DeflateRect(const CReal& dx, const CReal& dy, const CReal& dz);
    void OffsetRect(const CReal& x, const CReal& y, const CReal& z);
    void OffsetRect(const CPt3D& p) { OffsetRect(p.x, p.y, p.z); }
    int PtInRect(const CPt3D& p, bool inclusive) const;
    CRt3D operator|(const CRt3D& o) const;
    void operator|=(const CRt3D& o) { *this = *this | o; }
    CRt3D operator&(const CRt3D& o) const;
    void operator&=(const CRt3D& o) { *this = *this & o; }
};

CStream& operator<<(CStream& s, const CRt2D& r);
CStream& operator>>(CStream& s, CRt2D& r);
CStream& operator<<(CStream& s, const CRt3D& r);
CStream& operator>>(CStream& s, CRt3D& r);
