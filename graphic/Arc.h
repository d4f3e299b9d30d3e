// Circles and counter-clockwise circular arcs of the drawing plane.
//
// CCircle knows its area properties in closed form, about the drawing axes
// through the origin; GetIxy follows the outline convention (−∫∫xy dA), so a
// circle adds to a sum over outlines exactly as its counter-clockwise
// boundary would.
//
// CArc runs counter-clockwise from the start angle to the end angle and
// carries the six outline integrals of a segment (see Line.h) with the same
// signs, so outlines may mix segments and arcs. Angles are kept normalised:
// start in [−PI, PI), end in [start, start + PI2]; an arc of a whole turn
// keeps its full sweep of PI2.
#pragma once

#include "Geometry.h"
#include "Pt2D.h"
#include "Rt2D.h"

class CStream;
class CMx3;
class CLine;

class CCircle {
public:
    CCircle() = default;
    CCircle(const CPt2D& c, const CReal& r) : m_c(c), m_r(r) {}

    void Set(const CReal& x, const CReal& y, const CReal& r)
    {
        m_c = CPt2D(x, y);
        m_r = r;
    }
    void Set(const CPt2D& c, const CReal& r)
    {
        m_c = c;
        m_r = r;
    }
    CPt2D& Center() { return m_c; }
    CPt2D Center() const { return m_c; }
    CReal GetRadius() const { return m_r; }
    void SetRadius(const CReal& r) { m_r = r; }

    bool operator==(const CCircle& o) const { return m_c == o.m_c && m_r == o.m_r; }
    bool operator!=(const CCircle& o) const { return !(*this == o); }
    bool operator<(const CCircle& o) const;

    CReal GetArea() const;
    CReal GetPerimeter() const;
    CReal GetSx() const;
    CReal GetSy() const;
    CReal GetIx() const;
    CReal GetIy() const;
    // −A·cx·cy, the value a counter-clockwise outline of the circle sums to.
    CReal GetIxy() const;

    CPt2D GetPt(const CReal& angle) const { return m_c.GetPt(angle, m_r); }
    CCircle Parallel(const CReal& d) const { return CCircle(m_c, m_r + d); }
    CReal GetMinDist(const CPt2D& p) const;
    CReal GetMinDist(const CLine& l) const;
    CRt2D GetRt2D() const;

    void MoveXY(const CReal& dx, const CReal& dy);
    void Rotate(const CReal& x, const CReal& y, const CReal& angle) { m_c.Rotate(x, y, angle); }
    void Rotate(const CPt2D& c, const CReal& angle) { m_c.Rotate(c.x, c.y, angle); }
    void Mirror(const CReal& x, const CReal& y) { m_c.Mirror(x, y); }
    void Mirror(const CPt2D& c) { m_c.Mirror(c.x, c.y); }
    void Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2) { m_c.Mirror(x1, y1, x2, y2); }
    void Mirror(const CPt2D& p1, const CPt2D& p2) { m_c.Mirror(p1.x, p1.y, p2.x, p2.y); }
    void Mirror(const CLine& l);
    void ReSize(const CReal& k, const CPt2D& c);
    void ReSizeX(const CReal& k, const CPt2D& c);
    void ReSizeY(const CReal& k, const CPt2D& c);
    // Centre carried by the matrix, radius scaled by its length factor.
    void Transfer(const CMx3& m);

private:
    CPt2D m_c;
    CReal m_r;
};

class CArc {
public:
    CArc() = default;
    CArc(const CPt2D& c, const CReal& r, const CReal& a1, const CReal& a2);

    void Set(const CPt2D& c, const CReal& r, const CReal& a1, const CReal& a2);
    void Set(const CReal& x, const CReal& y, const CReal& r, const CReal& a1, const CReal& a2);
    CPt2D& Center() { return m_c; }
    CPt2D Center() const { return m_c; }
    CReal GetRadius() const { return m_r; }
    void SetRadius(const CReal& r) { m_r = r; }
    CReal GetStAngle() const { return m_a1; }
    CReal GetEdAngle() const { return m_a2; }
    // Store one angle as given, without normalising.
    void SetStAngle(const CReal& a) { m_a1 = a; }
    void SetEdAngle(const CReal& a) { m_a2 = a; }

    bool operator==(const CArc& o) const;
    bool operator!=(const CArc& o) const { return !(*this == o); }

    CPt2D GetStPt() const { return m_c.GetPt(m_a1, m_r); }
    CPt2D GetEdPt() const { return m_c.GetPt(m_a2, m_r); }
    // 0 for an arc longer than a half circle, 1 otherwise.
    int GetArcType() const;
    CReal GetPerimeter() const;
    CRt2D GetRt2D() const;
    int IsPtOnSeq(const CPt2D& p, bool withEnds) const;

    void MoveXY(const CReal& dx, const CReal& dy);
    void ReSize(const CReal& k, const CPt2D& c);
    void ReSizeX(const CReal& k, const CPt2D& c);
    void ReSizeY(const CReal& k, const CPt2D& c);
    void Rotate(const CReal& x, const CReal& y, const CReal& angle);
    void Rotate(const CPt2D& c, const CReal& angle) { Rotate(c.x, c.y, angle); }
    void Mirror(const CReal& x, const CReal& y);
    void Mirror(const CPt2D& c) { Mirror(c.x, c.y); }
    // Reflection in a line reverses the sense; the ends are swapped so that
    // the image still runs counter-clockwise.
    void Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    void Mirror(const CPt2D& p1, const CPt2D& p2) { Mirror(p1.x, p1.y, p2.x, p2.y); }
    void Transfer(const CMx3& m);

    // Outline integrals along the arc from start to end (see Line.h).
    CReal GetAreaX() const;
    CReal GetSx() const;
    CReal GetIx() const;
    CReal GetSy() const;
    CReal GetIy() const;
    CReal GetIxy() const;

private:
    void NormalizeAngle();
    void TurnToAngle(const CPt2D& st, const CPt2D& ed, bool fullTurn);
    bool IsFullTurn() const;

    CPt2D m_c;
    CReal m_r;
    CReal m_a1;
    CReal m_a2;
};

CStream& operator<<(CStream& s, const CCircle& c);
CStream& operator>>(CStream& s, CCircle& c);
