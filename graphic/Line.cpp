// The segment geometry: lengths, angles, perpendicular feet, distances,
// editing moves and the signed outline integrals.
#include "Line.h"

#include "Arc.h"
#include "Mx3.h"
#include "Stream.h"

#include <cmath>

void CLine::Set(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
{
    m_st = CPt2D(x1, y1);
    m_ed = CPt2D(x2, y2);
}

void CLine::SetAD(const CPt2D& p, const CReal& angle, const CReal& length)
{
    m_st = p;
    m_ed = p.GetPt(angle, length);
}

CReal CLine::GetLength() const
{
    return m_st.GetDist(m_ed);
}

CReal CLine::GetAngle() const
{
    return m_st.GetAngle(m_ed);
}

CVec3D CLine::GetVec() const
{
    return CVec3D(m_ed.x - m_st.x, m_ed.y - m_st.y, CReal(0.0));
}

CPt2D CLine::GetMidPt() const
{
    return CPt2D((m_st.x.toD() + m_ed.x.toD()) / 2.0, (m_st.y.toD() + m_ed.y.toD()) / 2.0);
}

CPt2D CLine::GetPtwithRatio1(const CReal& t) const
{
    return m_st + (m_ed - m_st) * t;
}

CPt2D CLine::GetPtwithRatio2(const CReal& t) const
{
    return m_ed + (m_st - m_ed) * t;
}

CPt2D CLine::GetPtwithLen1(const CReal& d) const
{
    const double len = GetLength().toD();
    if (len < CReal::GetPrecision())
        return m_st;
    return GetPtwithRatio1(d.toD() / len);
}

CPt2D CLine::GetPtwithLen2(const CReal& d) const
{
    const double len = GetLength().toD();
    if (len < CReal::GetPrecision())
        return m_ed;
    return GetPtwithRatio2(d.toD() / len);
}

void CLine::GetParam(CReal& a, CReal& b, CReal& c) const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    const double pa = y1 - y2, pb = x2 - x1;
    a = pa;
    b = pb;
    c = -pa * x1 - pb * y1;
}

void CLine::GetParam(CVec3D& v) const
{
    GetParam(v.x, v.y, v.z);
}

CReal CLine::GetDist(const CPt2D& p, bool isSigned) const
{
    CReal a, b, c;
    GetParam(a, b, c);
    const double len = std::hypot(a.toD(), b.toD());
    // A segment without length has no direction: measure from its point.
    if (len < CReal::GetPrecision())
        return m_st.GetDist(p);
    const double d = (a.toD() * p.x.toD() + b.toD() * p.y.toD() + c.toD()) / len;
    return isSigned ? d : std::fabs(d);
}

int CLine::IsPtOnLine(const CPt2D& p) const
{
    return GetDist(p, false).toD() < CReal::GetPrecision() ? 1 : 0;
}

int CLine::IsPtOnSeq(const CPt2D& p, bool withEnds) const
{
    if (!IsPtOnLine(p))
        return 0;
    if (withEnds && (p == m_st || p == m_ed))
        return 1;
    const double u = (p.x.toD() - m_st.x.toD()) * (p.x.toD() - m_ed.x.toD());
    const double v = (p.y.toD() - m_st.y.toD()) * (p.y.toD() - m_ed.y.toD());
    const double p0 = CReal::GetPrecision();
    CPrecisionScope scope(p0 * p0);
    const CReal cu(u), cv(v), zero(0.0);
    const bool inside = (u < 0.0 && std::fabs(u) > p0 * p0 && !(cv > zero)) || (!(cu > zero) && cv < zero);
    return inside ? 1 : 0;
}

CPt2D CLine::GetOnPerPt(const CPt2D& p) const
{
    if (GetLength().toD() < CReal::GetPrecision())
        return m_st;
    const double d = GetDist(p, true).toD();
    if (std::fabs(d) < CReal::GetPrecision())
        return p;
    const double th = GetAngle().toD();
    return CPt2D(p.x.toD() + d * std::sin(th), p.y.toD() - d * std::cos(th));
}

CPt2D CLine::GetOutPerPt(const CPt2D& p, const CReal& d) const
{
    const double th = GetAngle().toD();
    return CPt2D(p.x.toD() - d.toD() * std::sin(th), p.y.toD() + d.toD() * std::cos(th));
}

std::pair<CReal, bool> CLine::GetX(const CReal& y) const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    if (std::fabs(y1 - y2) < CReal::GetPrecision())
        return {CReal(x1), false};
    return {CReal((x1 - x2) / (y1 - y2) * (y.toD() - y1) + x1), true};
}

std::pair<CReal, bool> CLine::GetY(const CReal& x) const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    if (std::fabs(x1 - x2) < CReal::GetPrecision())
        return {CReal(y1), false};
    return {CReal((y1 - y2) / (x1 - x2) * (x.toD() - x1) + y1), true};
}

CReal CLine::GetMinDist(const CCircle& c) const
{
    return c.GetMinDist(*this);
}

CLine CLine::Parallel(const CReal& d1, const CReal& d2) const
{
    const double th = GetAngle().toD();
    const double nx = -std::sin(th), ny = std::cos(th);
    return CLine(CPt2D(m_st.x.toD() + d1.toD() * nx, m_st.y.toD() + d1.toD() * ny),
                 CPt2D(m_ed.x.toD() + d2.toD() * nx, m_ed.y.toD() + d2.toD() * ny));
}

void CLine::Parallel2(const CReal& d, CLine& left, CLine& right) const
{
    left = Parallel(d);
    right = Parallel(-d);
}

void CLine::MoveXY(const CReal& dx, const CReal& dy)
{
    const CPt2D d(dx, dy);
    m_st += d;
    m_ed += d;
}

void CLine::Rotate(const CReal& x, const CReal& y, const CReal& angle)
{
    m_st.Rotate(x, y, angle);
    m_ed.Rotate(x, y, angle);
}

void CLine::Mirror(const CReal& x, const CReal& y)
{
    m_st.Mirror(x, y);
    m_ed.Mirror(x, y);
}

void CLine::Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
{
    m_st.Mirror(x1, y1, x2, y2);
    m_ed.Mirror(x1, y1, x2, y2);
}

void CLine::ReSize(const CReal& k, const CPt2D& c)
{
    m_st.ReSize(k, c);
    m_ed.ReSize(k, c);
}

void CLine::ReSizeX(const CReal& k, const CPt2D& c)
{
    m_st.ReSizeX(k, c);
    m_ed.ReSizeX(k, c);
}

void CLine::ReSizeY(const CReal& k, const CPt2D& c)
{
    m_st.ReSizeY(k, c);
    m_ed.ReSizeY(k, c);
}

void CLine::Transfer(const CMx3& m)
{
    m_st.Transfer(m);
    m_ed.Transfer(m);
}

bool CLine::operator<(const CLine& o) const
{
    if (m_st < o.m_st)
        return true;
    return m_st == o.m_st && m_ed < o.m_ed;
}

// The integrals are the exact closed forms of the line integrals over the
// straight segment; they need no division, so nearly horizontal or vertical
// segments keep their full contribution and outline sums stay exact.
CReal CLine::GetAreaX() const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    return (x1 - x2) * (y1 + y2) / 2.0;
}

CReal CLine::GetSx() const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    return (x1 - x2) * (y1 * y1 + y1 * y2 + y2 * y2) / 6.0;
}

CReal CLine::GetIx() const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    return (x1 - x2) * (y1 + y2) * (y1 * y1 + y2 * y2) / 12.0;
}

CReal CLine::GetSy() const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    return (y2 - y1) * (x1 * x1 + x1 * x2 + x2 * x2) / 6.0;
}

CReal CLine::GetIy() const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    return (y2 - y1) * (x1 + x2) * (x1 * x1 + x2 * x2) / 12.0;
}

CReal CLine::GetIxy() const
{
    const double x1 = m_st.x.toD(), y1 = m_st.y.toD(), x2 = m_ed.x.toD(), y2 = m_ed.y.toD();
    return (x2 - x1) / 24.0 *
           (x1 * (3.0 * y1 * y1 + 2.0 * y1 * y2 + y2 * y2) + x2 * (y1 * y1 + 2.0 * y1 * y2 + 3.0 * y2 * y2));
}

CStream& operator<<(CStream& s, const CLine& l)
{
    s << l.GetStPt().x;
    s << l.GetStPt().y;
    s << l.GetEdPt().x;
    s << l.GetEdPt().y;
    return s;
}

CStream& operator>>(CStream& s, CLine& l)
{
    s >> l.StPt().x;
    s >> l.StPt().y;
    s >> l.EdPt().x;
    s >> l.EdPt().y;
    return s;
}
