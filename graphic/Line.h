// Directed straight segment of the drawing plane with its measures, editing
// moves and the six outline integrals from which the area properties of a
// closed outline are summed. The direction (start to end) fixes the sign of
// every integral: run counter-clockwise, GetAreaX, GetSx, GetIx, GetSy and
// GetIy sum to +A, +∫∫y dA, +∫∫y² dA, +∫∫x dA and +∫∫x² dA, while GetIxy
// sums to −∫∫xy dA.
#pragma once

#include "Geometry.h"
#include "Pt2D.h"
#include "Pt3D.h"
#include "Rt2D.h"

#include <utility>

class CStream;
class CMx3;
class CCircle;

class CLine {
public:
    CLine() = default;
    CLine(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2) : m_st(x1, y1), m_ed(x2, y2) {}
    CLine(const CPt2D& st, const CPt2D& ed) : m_st(st), m_ed(ed) {}

    void Set(const CPt2D& st, const CPt2D& ed)
    {
        m_st = st;
        m_ed = ed;
    }
    void Set(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    void SetAD(const CPt2D& p, const CReal& angle, const CReal& length);

    const CPt2D& GetStPt() const { return m_st; }
    const CPt2D& GetEdPt() const { return m_ed; }
    CPt2D& StPt() { return m_st; }
    CPt2D& EdPt() { return m_ed; }
    void SetStPt(const CPt2D& p) { m_st = p; }
    void SetEdPt(const CPt2D& p) { m_ed = p; }

    CReal GetLength() const;
    CReal GetAngle() const;
    CVec3D GetVec() const;
    CPt2D GetMidPt() const;
    CPt2D GetPtwithRatio1(const CReal& t) const;
    CPt2D GetPtwithRatio2(const CReal& t) const;
    CPt2D GetPtwithLen1(const CReal& d) const;
    CPt2D GetPtwithLen2(const CReal& d) const;
    // a·x + b·y + c = 0 through the segment, not normalised.
    void GetParam(CReal& a, CReal& b, CReal& c) const;
    void GetParam(CVec3D& v) const;
    CRt2D GetRt2D() const { return CRt2D(m_st, m_ed); }
    // Distance to the infinite line; signed, it is positive to the left of
    // the direction. A segment shorter than the precision measures from its
    // start point.
    CReal GetDist(const CPt2D& p, bool isSigned) const;
    int IsPtOnLine(const CPt2D& p) const;
    int IsPtOnSeq(const CPt2D& p, bool withEnds) const;
    // Foot of the perpendicular from p on the infinite line.
    CPt2D GetOnPerPt(const CPt2D& p) const;
    CPt2D GetOutPerPt(const CPt2D& p, const CReal& d) const;
    std::pair<CReal, bool> GetX(const CReal& y) const;
    std::pair<CReal, bool> GetY(const CReal& x) const;
    CReal GetMinDist(const CCircle& c) const;

    CLine Parallel(const CReal& d1, const CReal& d2) const;
    CLine Parallel(const CReal& d) const { return Parallel(d, d); }
    void Parallel2(const CReal& d, CLine& left, CLine& right) const;

    void MoveXY(const CReal& dx, const CReal& dy);
    void Rotate(const CReal& x, const CReal& y, const CReal& angle);
    void Rotate(const CPt2D& c, const CReal& angle) { Rotate(c.x, c.y, angle); }
    void Mirror(const CReal& x, const CReal& y);
    void Mirror(const CPt2D& c) { Mirror(c.x, c.y); }
    void Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2);
    void Mirror(const CPt2D& p1, const CPt2D& p2) { Mirror(p1.x, p1.y, p2.x, p2.y); }
    void Mirror(const CLine& l) { Mirror(l.m_st, l.m_ed); }
    void ReSize(const CReal& k, const CPt2D& c);
    void ReSizeX(const CReal& k, const CPt2D& c);
    void ReSizeY(const CReal& k, const CPt2D& c);
    void Transfer(const CMx3& m);

    bool operator==(const CLine& o) const { return m_st == o.m_st && m_ed == o.m_ed; }
    bool operator!=(const CLine& o) const { return !(*this == o); }
    bool operator<(const CLine& o) const;

    // Outline integrals along the segment, start to end.
    CReal GetAreaX() const; // −∫ y dx
    CReal GetSx() const;    // −∫ y²/2 dx
    CReal GetIx() const;    // −∫ y³/3 dx
    CReal GetSy() const;    // +∫ x²/2 dy
    CReal GetIy() const;    // +∫ x³/3 dy
    CReal GetIxy() const;   // +∫ x·y²/2 dx

private:
    CPt2D m_st;
    CPt2D m_ed;
};

CStream& operator<<(CStream& s, const CLine& l);
CStream& operator>>(CStream& s, CLine& l);
