// The arc and circle geometry: points at angles, bounds, the closed-form
// area integrals an outline sums over its edges, and the tests of a point on
// an arc.
#include "Arc.h"

#include "Line.h"
#include "Mx3.h"
#include "Stream.h"

#include <cmath>
#include "Geometry.h"

namespace {

// Antiderivatives, in the arc parameter t, of the outline integrands over the
// circle x = cx + r·cos t, y = cy + r·sin t.
double AreaF(double cy, double r, double t)
{
    return -r * cy * std::cos(t) + r * r / 2.0 * (t - std::sin(2.0 * t) / 2.0);
}

double SxF(double cy, double r, double t)
{
    const double u = std::cos(t);
    return r / 2.0 *
           (-cy * cy * u + 2.0 * cy * r * (t / 2.0 - std::sin(2.0 * t) / 4.0) + r * r * (-u + u * u * u / 3.0));
}

double IxF(double cy, double r, double t)
{
    const double u = std::cos(t);
    const double s2 = t / 2.0 - std::sin(2.0 * t) / 4.0;
    const double s3 = -u + u * u * u / 3.0;
    const double s4 = 3.0 * t / 8.0 - std::sin(2.0 * t) / 4.0 + std::sin(4.0 * t) / 32.0;
    return r / 3.0 * (-cy * cy * cy * u + 3.0 * cy * cy * r * s2 + 3.0 * cy * r * r * s3 + r * r * r * s4);
}

double IxyF(double cx, double cy, double r, double t)
{
    const double u = std::cos(t), s = std::sin(t);
    const double s2 = t / 2.0 - std::sin(2.0 * t) / 4.0;
    const double s3 = -u + u * u * u / 3.0;
    return -r / 2.0 *
           (-cx * cy * cy * u + 2.0 * cx * cy * r * s2 + cx * r * r * s3 + r * cy * cy * s * s / 2.0 +
            2.0 * cy * r * r * s * s * s / 3.0 + r * r * r * s * s * s * s / 4.0);
}

// Reduces an angle of huge magnitude into a few turns so that the
// normalising loops always end.
double PreReduce(double a)
{
    if (std::isfinite(a) && std::fabs(a) > 8.0 * PI2)
        return std::remainder(a, PI2);
    return a;
}

double NormalizeOne(double a)
{
    const double p = CReal::GetPrecision();
    if (!std::isfinite(a))
        return a;
    a = PreReduce(a);
    while (a < -PI && std::fabs(a + PI) > p)
        a += PI2;
    while (a >= PI || std::fabs(a - PI) < p)
        a -= PI2;
    return a;
}

} // namespace

// ---------------------------------------------------------------- CCircle

bool CCircle::operator<(const CCircle& o) const
{
    if (m_c < o.m_c)
        return true;
    return m_c == o.m_c && m_r < o.m_r;
}

CReal CCircle::GetArea() const
{
    return PI * m_r.toD() * m_r.toD();
}

CReal CCircle::GetPerimeter() const
{
    return PI2 * m_r.toD();
}

CReal CCircle::GetSx() const
{
    return GetArea().toD() * m_c.y.toD();
}

CReal CCircle::GetSy() const
{
    return GetArea().toD() * m_c.x.toD();
}

CReal CCircle::GetIx() const
{
    const double r = m_r.toD(), cy = m_c.y.toD();
    return PI * r * r * r * r / 4.0 + GetArea().toD() * cy * cy;
}

CReal CCircle::GetIy() const
{
    const double r = m_r.toD(), cx = m_c.x.toD();
    return PI * r * r * r * r / 4.0 + GetArea().toD() * cx * cx;
}

CReal CCircle::GetIxy() const
{
    return -GetArea().toD() * m_c.x.toD() * m_c.y.toD();
}

CReal CCircle::GetMinDist(const CPt2D& p) const
{
    return std::fabs(m_r.toD() - m_c.GetDist(p).toD());
}

CReal CCircle::GetMinDist(const CLine& l) const
{
    return std::fabs(m_r.toD() - l.GetDist(m_c, false).toD());
}

CRt2D CCircle::GetRt2D() const
{
    return CRt2D(m_c.x - m_r, m_c.y - m_r, m_c.x + m_r, m_c.y + m_r);
}

void CCircle::MoveXY(const CReal& dx, const CReal& dy)
{
    m_c += CPt2D(dx, dy);
}

void CCircle::Mirror(const CLine& l)
{
    Mirror(l.GetStPt(), l.GetEdPt());
}

void CCircle::ReSize(const CReal& k, const CPt2D& c)
{
    m_c.ReSize(k, c);
    m_r *= k;
}

void CCircle::ReSizeX(const CReal& k, const CPt2D& c)
{
    m_c.ReSizeX(k, c);
    m_r *= k;
}

void CCircle::ReSizeY(const CReal& k, const CPt2D& c)
{
    m_c.ReSizeY(k, c);
    m_r *= k;
}

void CCircle::Transfer(const CMx3& m)
{
    m_c.Transfer(m);
    m_r *= m.GetFactor();
}

CStream& operator<<(CStream& s, const CCircle& c)
{
    s << c.Center().x;
    s << c.Center().y;
    s << c.GetRadius();
    return s;
}

CStream& operator>>(CStream& s, CCircle& c)
{
    CReal r;
    s >> c.Center().x;
    s >> c.Center().y;
    s >> r;
    c.SetRadius(r);
    return s;
}

// ---------------------------------------------------------------- CArc

CArc::CArc(const CPt2D& c, const CReal& r, const CReal& a1, const CReal& a2) : m_c(c), m_r(r), m_a1(a1), m_a2(a2)
{
    NormalizeAngle();
}

void CArc::Set(const CPt2D& c, const CReal& r, const CReal& a1, const CReal& a2)
{
    m_c = c;
    m_r = r;
    m_a1 = a1;
    m_a2 = a2;
    NormalizeAngle();
}

void CArc::Set(const CReal& x, const CReal& y, const CReal& r, const CReal& a1, const CReal& a2)
{
    Set(CPt2D(x, y), r, a1, a2);
}

void CArc::NormalizeAngle()
{
    const double p = CReal::GetPrecision();
    const double a1 = m_a1.toD(), a2 = m_a2.toD();
    // A requested sweep of one whole turn is a full circle, not an empty arc.
    const bool full = std::fabs((a2 - a1) - PI2) < p;
    const double n1 = NormalizeOne(a1);
    double n2 = NormalizeOne(a2);
    if (full)
        n2 = n1 + PI2;
    else if (n1 > n2 && std::fabs(n1 - n2) > p)
        n2 += PI2;
    m_a1 = n1;
    m_a2 = n2;
}

bool CArc::IsFullTurn() const
{
    return std::fabs((m_a2.toD() - m_a1.toD()) - PI2) < CReal::GetPrecision();
}

void CArc::TurnToAngle(const CPt2D& st, const CPt2D& ed, bool fullTurn)
{
    m_a1 = RealAtan2(st.y - m_c.y, st.x - m_c.x);
    if (fullTurn)
        m_a2 = m_a1.toD() + PI2;
    else
        m_a2 = RealAtan2(ed.y - m_c.y, ed.x - m_c.x);
    NormalizeAngle();
}

bool CArc::operator==(const CArc& o) const
{
    return m_c == o.m_c && m_r == o.m_r && m_a1 == o.m_a1 && m_a2 == o.m_a2;
}

int CArc::GetArcType() const
{
    const double sweep = m_a2.toD() - m_a1.toD();
    return (sweep > PI && std::fabs(sweep - PI) > CReal::GetPrecision()) ? 0 : 1;
}

CReal CArc::GetPerimeter() const
{
    return m_r.toD() * std::fabs(m_a2.toD() - m_a1.toD());
}

CRt2D CArc::GetRt2D() const
{
    const CReal a1 = m_a1, a2 = m_a2;
    const double cx = m_c.x.toD(), cy = m_c.y.toD(), r = m_r.toD();
    double minX = 1e99, minY = 1e99, maxX = -1e99, maxY = -1e99;
    auto take = [&](double x, double y) {
        if (GeomLess(x, minX))
            minX = x;
        if (GeomLess(y, minY))
            minY = y;
        if (GeomGreater(x, maxX))
            maxX = x;
        if (GeomGreater(y, maxY))
            maxY = y;
    };
    const CPt2D s = GetStPt(), e = GetEdPt();
    take(s.x.toD(), s.y.toD());
    take(e.x.toD(), e.y.toD());
    if ((a1 < 0.0 && a2 > 0.0) || (a1 > 0.0 && a2 > PI2))
        take(cx + r, cy);
    if ((a1 < HALF_PI && a2 > HALF_PI) || (a1 > HALF_PI && a2 > 7.85398163397425))
        take(cx, cy + r);
    if (a2 > PI)
        take(cx - r, cy);
    if ((a1 < -HALF_PI && a2 > -HALF_PI) || (a1 > -HALF_PI && a2 > 4.71238898038455))
        take(cx, cy - r);
    CRt2D rt;
    rt.left = minX;
    rt.bottom = minY;
    rt.right = maxX;
    rt.top = maxY;
    return rt;
}

int CArc::IsPtOnSeq(const CPt2D& p, bool withEnds) const
{
    const double d = std::fabs(m_r.toD() - m_c.GetDist(p).toD());
    if (!(d < CReal::GetPrecision()))
        return 0;
    CReal psi = RealAtan2(p.y - m_c.y, p.x - m_c.x);
    if (psi < m_a1)
        psi = psi.toD() + PI2;
    if (withEnds)
        return (m_a1 <= psi && psi <= m_a2) ? 1 : 0;
    return (m_a1 < psi && psi < m_a2) ? 1 : 0;
}

void CArc::MoveXY(const CReal& dx, const CReal& dy)
{
    m_c += CPt2D(dx, dy);
}

void CArc::ReSize(const CReal& k, const CPt2D& c)
{
    m_c.ReSize(k, c);
    m_r *= k;
}

void CArc::ReSizeX(const CReal& k, const CPt2D& c)
{
    m_c.ReSizeX(k, c);
    m_r *= k;
}

void CArc::ReSizeY(const CReal& k, const CPt2D& c)
{
    m_c.ReSizeY(k, c);
    m_r *= k;
}

void CArc::Rotate(const CReal& x, const CReal& y, const CReal& angle)
{
    const bool full = IsFullTurn();
    CPt2D s = GetStPt(), e = GetEdPt();
    m_c.Rotate(x, y, angle);
    s.Rotate(x, y, angle);
    e.Rotate(x, y, angle);
    TurnToAngle(s, e, full);
}

void CArc::Mirror(const CReal& x, const CReal& y)
{
    const bool full = IsFullTurn();
    CPt2D s = GetStPt(), e = GetEdPt();
    m_c.Mirror(x, y);
    s.Mirror(x, y);
    e.Mirror(x, y);
    TurnToAngle(s, e, full);
}

void CArc::Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
{
    const bool full = IsFullTurn();
    CPt2D s = GetStPt(), e = GetEdPt();
    m_c.Mirror(x1, y1, x2, y2);
    s.Mirror(x1, y1, x2, y2);
    e.Mirror(x1, y1, x2, y2);
    TurnToAngle(e, s, full);
}

void CArc::Transfer(const CMx3& m)
{
    const bool full = IsFullTurn();
    CPt2D s = GetStPt(), e = GetEdPt();
    s.Transfer(m);
    e.Transfer(m);
    m_c.Transfer(m);
    m_r *= m.GetFactor();
    if (m.IsMirrored())
        TurnToAngle(e, s, full);
    else
        TurnToAngle(s, e, full);
}

// The antiderivatives are evaluated at the stored angles directly: their
// difference is the integral over the swept parameter range, whole turns
// included.
CReal CArc::GetAreaX() const
{
    const double cy = m_c.y.toD(), r = m_r.toD();
    return AreaF(cy, r, m_a2.toD()) - AreaF(cy, r, m_a1.toD());
}

CReal CArc::GetSx() const
{
    const double cy = m_c.y.toD(), r = m_r.toD();
    return SxF(cy, r, m_a2.toD()) - SxF(cy, r, m_a1.toD());
}

CReal CArc::GetIx() const
{
    const double cy = m_c.y.toD(), r = m_r.toD();
    return IxF(cy, r, m_a2.toD()) - IxF(cy, r, m_a1.toD());
}

// GetSy and GetIy are GetSx and GetIx of the arc reflected in the line y = x:
// centre (cy, cx), running from the image of the end to the image of the
// start, so that it stays counter-clockwise (the image of angle t is π/2 − t).
CReal CArc::GetSy() const
{
    const double cyRef = m_c.x.toD(), r = m_r.toD();
    const double t1 = M_PI_2 - m_a2.toD(), t2 = M_PI_2 - m_a1.toD();
    return SxF(cyRef, r, t2) - SxF(cyRef, r, t1);
}

CReal CArc::GetIy() const
{
    const double cyRef = m_c.x.toD(), r = m_r.toD();
    const double t1 = M_PI_2 - m_a2.toD(), t2 = M_PI_2 - m_a1.toD();
    return IxF(cyRef, r, t2) - IxF(cyRef, r, t1);
}

CReal CArc::GetIxy() const
{
    const double cx = m_c.x.toD(), cy = m_c.y.toD(), r = m_r.toD();
    return IxyF(cx, cy, r, m_a2.toD()) - IxyF(cx, cy, r, m_a1.toD());
}
