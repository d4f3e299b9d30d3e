// The ellipse geometry: points on the outline, bounds, closed-form area
// integrals and distances by sampling.
#include "Ellipse.h"

#include "Line.h"
#include "Mx3.h"
#include "Stream.h"

#include <cmath>

void CEllipse::Set(const CReal& x, const CReal& y, const CReal& a, const CReal& b)
{
    Set(CPt2D(x, y), a, b);
}

void CEllipse::Set(const CPt2D& c, const CReal& a, const CReal& b)
{
    m_c = c;
    m_a = a;
    m_b = b;
}

bool CEllipse::operator==(const CEllipse& o) const
{
    return m_c == o.m_c && m_a == o.m_a && m_b == o.m_b;
}

bool CEllipse::operator<(const CEllipse& o) const
{
    if (m_c < o.m_c)
        return true;
    if (!(m_c == o.m_c))
        return false;
    if (m_a < o.m_a)
        return true;
    return m_a == o.m_a && m_b < o.m_b;
}

CReal CEllipse::GetArea() const
{
    return PI * m_a.toD() * m_b.toD();
}

CReal CEllipse::GetPerimeter() const
{
    return PI * (m_a.toD() + m_b.toD());
}

CReal CEllipse::GetSx() const
{
    return GetArea().toD() * m_c.y.toD();
}

CReal CEllipse::GetSy() const
{
    return GetArea().toD() * m_c.x.toD();
}

CReal CEllipse::GetIx() const
{
    const double a = m_a.toD(), b = m_b.toD(), cy = m_c.y.toD();
    return PI * a * b * b * b / 4.0 + GetArea().toD() * cy * cy;
}

CReal CEllipse::GetIy() const
{
    const double a = m_a.toD(), b = m_b.toD(), cx = m_c.x.toD();
    return PI * b * a * a * a / 4.0 + GetArea().toD() * cx * cx;
}

CReal CEllipse::GetIxy() const
{
    return -GetArea().toD() * m_c.x.toD() * m_c.y.toD();
}

CPt2D CEllipse::GetPt(const CReal& theta) const
{
    const double a = m_a.toD(), b = m_b.toD();
    const double c = std::cos(theta.toD()), s = std::sin(theta.toD());
    const double rho = a * b / std::sqrt(b * b * c * c + a * a * s * s);
    return CPt2D(m_c.x.toD() + rho * c, m_c.y.toD() + rho * s);
}

template <class DistFn>
CReal CEllipse::SampleMin(DistFn dist) const
{
    const double step = 0.0017453292519942778;
    const double p = CReal::GetPrecision();
    double best = dist(GetPt(0.0));
    // Counted steps: 3600 samples of a tenth of a degree.
    for (int i = 1; i <= 3600; ++i) {
        const double th = i * step;
        if (!(th < PI2 + p))
            break;
        const double d = dist(GetPt(th));
        if (d < best && std::fabs(d - best) > p)
            best = d;
    }
    return best;
}

CReal CEllipse::GetMinDist(const CPt2D& p) const
{
    return SampleMin([&p](const CPt2D& q) { return q.GetDist(p).toD(); });
}

CReal CEllipse::GetMinDist(const CLine& l) const
{
    return SampleMin([&l](const CPt2D& q) { return l.GetDist(q, false).toD(); });
}

CRt2D CEllipse::GetRt2D() const
{
    return CRt2D(m_c.x - m_a, m_c.y - m_b, m_c.x + m_a, m_c.y + m_b);
}

void CEllipse::MoveXY(const CReal& dx, const CReal& dy)
{
    m_c += CPt2D(dx, dy);
}

void CEllipse::Mirror(const CLine& l)
{
    Mirror(l.GetStPt(), l.GetEdPt());
}

void CEllipse::ReSize(const CReal& k, const CPt2D& c)
{
    m_c.ReSize(k, c);
    m_a *= k;
    m_b *= k;
}

void CEllipse::ReSizeX(const CReal& k, const CPt2D& c)
{
    m_c.ReSizeX(k, c);
    m_a *= k;
    m_b *= k;
}

void CEllipse::ReSizeY(const CReal& k, const CPt2D& c)
{
    m_c.ReSizeY(k, c);
    m_a *= k;
    m_b *= k;
}

void CEllipse::Transfer(const CMx3& m)
{
    m_c.Transfer(m);
    const CReal f = m.GetFactor();
    m_a *= f;
    m_b *= f;
}

CStream& operator<<(CStream& s, const CEllipse& e)
{
    s << e.Center().x;
    s << e.Center().y;
    s << e.GetRadiusA();
    s << e.GetRadiusB();
    return s;
}

CStream& operator>>(CStream& s, CEllipse& e)
{
    CReal a, b;
    s >> e.Center().x;
    s >> e.Center().y;
    s >> a;
    s >> b;
    e.SetRadiusA(a);
    e.SetRadiusB(b);
    return s;
}
