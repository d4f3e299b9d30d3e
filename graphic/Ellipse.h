// Axis-parallel ellipse of the drawing plane with closed-form area
// properties about the drawing axes (GetIxy in the outline convention,
// −∫∫xy dA, as for circles) and distances found by sampling the outline.
#pragma once

#include "Geometry.h"
#include "Pt2D.h"
#include "Rt2D.h"

class CStream;
class CMx3;
class CLine;

class CEllipse {
public:
    CEllipse() = default;
    CEllipse(const CPt2D& c, const CReal& a, const CReal& b) : m_c(c), m_a(a), m_b(b) {}

    void Set(const CReal& x, const CReal& y, const CReal& a, const CReal& b);
    void Set(const CPt2D& c, const CReal& a, const CReal& b);
    CPt2D& Center() { return m_c; }
    CPt2D Center() const { return m_c; }
    CReal GetRadiusA() const { return m_a; }
    void SetRadiusA(const CReal& a) { m_a = a; }
    CReal GetRadiusB() const { return m_b; }
    void SetRadiusB(const CReal& b) { m_b = b; }

    bool operator==(const CEllipse& o) const;
    bool operator!=(const CEllipse& o) const { return !(*this == o); }
    bool operator<(const CEllipse& o) const;

    CReal GetArea() const;
    // PI·(a + b), the simple form the drawings use.
    CReal GetPerimeter() const;
    CReal GetSx() const;
    CReal GetSy() const;
    CReal GetIx() const;
    CReal GetIy() const;
    // −A·cx·cy: the ellipse is symmetric about its own axes.
    CReal GetIxy() const;

    // The outline point in the polar direction theta from the centre.
    CPt2D GetPt(const CReal& theta) const;
    CEllipse Parallel(const CReal& d) const { return CEllipse(m_c, m_a + d, m_b + d); }
    // Sampled in tenths of a degree: not the exact minimum.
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
    // Centre carried by the matrix, radii scaled by its length factor.
    void Transfer(const CMx3& m);

private:
    template <class DistFn>
    CReal SampleMin(DistFn dist) const;

    CPt2D m_c;
    CReal m_a;
    CReal m_b;
};

CStream& operator<<(CStream& s, const CEllipse& e);
CStream& operator>>(CStream& s, CEllipse& e);
