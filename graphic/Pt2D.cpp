// The plane point's distances, angles, editing moves and conversions.
#include "Pt2D.h"

#include "Arc.h"
#include "Line.h"
#include "Mx3.h"
#include "Pt3D.h"
#include "Rt2D.h"
#include "Stream.h"

#include <cmath>

CPt2D& CPt2D::operator=(const CPt3D& p)
{
    x = p.x;
    y = p.y;
    return *this;
}

CPt2D& CPt2D::operator=(const CPoint& p)
{
    x = p.x;
    y = p.y;
    return *this;
}

CPt3D CPt2D::toPt3D() const
{
    return CPt3D(x, y, CReal(0.0));
}

void CPt2D::operator/=(const CReal& k)
{
    x /= k;
    y /= k;
}

CPt2D CPt2D::operator+(const CRt2D& r) const
{
    return CPt2D(x + r.Width(), y + r.Height());
}

void CPt2D::operator+=(const CRt2D& r)
{
    *this = *this + r;
}

CPt2D CPt2D::operator-(const CRt2D& r) const
{
    return CPt2D(x - r.Width(), y - r.Height());
}

void CPt2D::operator-=(const CRt2D& r)
{
    *this = *this - r;
}

CPt2D CPt2D::operator*(const CMx3& m) const
{
    CPt2D p(*this);
    p.Transfer(m);
    return p;
}

void CPt2D::Transfer(const CMx3& m)
{
    const double px = x.toD(), py = y.toD();
    x = px * m(0, 0).toD() + py * m(1, 0).toD() + m(2, 0).toD();
    y = px * m(0, 1).toD() + py * m(1, 1).toD() + m(2, 1).toD();
}

bool CPt2D::operator<(const CPt2D& o) const
{
    if (x < o.x)
        return true;
    return x == o.x && y < o.y;
}

CReal CPt2D::GetDist(const CPt2D& p) const
{
    return std::hypot(x.toD() - p.x.toD(), y.toD() - p.y.toD());
}

CReal CPt2D::GetAngle(const CPt2D& p) const
{
    return RealAtan2(p.y - y, p.x - x);
}

CPt2D CPt2D::GetPt(const CReal& angle, const CReal& dist) const
{
    return CPt2D(x.toD() + dist.toD() * std::cos(angle.toD()), y.toD() + dist.toD() * std::sin(angle.toD()));
}

CReal CPt2D::GetDist(const CLine& l) const
{
    return l.GetDist(*this, false);
}

CReal CPt2D::GetMinDist(const CCircle& c) const
{
    return c.GetMinDist(*this);
}

void CPt2D::Rotate(const CReal& cx, const CReal& cy, const CReal& angle)
{
    const double dx = x.toD() - cx.toD(), dy = y.toD() - cy.toD();
    const double c = std::cos(angle.toD()), s = std::sin(angle.toD());
    x = cx.toD() + dx * c - dy * s;
    y = cy.toD() + dx * s + dy * c;
}

void CPt2D::Mirror(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
{
    const CReal a = RealAtan2(y2 - y1, x2 - x1);
    x -= x1;
    y -= y1;
    Rotate(0.0, 0.0, -a);
    y = -y;
    Rotate(0.0, 0.0, a);
    x += x1;
    y += y1;
}

void CPt2D::Mirror(const CReal& cx, const CReal& cy)
{
    x = 2.0 * cx.toD() - x.toD();
    y = 2.0 * cy.toD() - y.toD();
}

void CPt2D::ReSize(const CReal& k, const CPt2D& c)
{
    ReSizeX(k, c);
    ReSizeY(k, c);
}

void CPt2D::ReSizeX(const CReal& k, const CPt2D& c)
{
    x = c.x + (x - c.x) * k;
}

void CPt2D::ReSizeY(const CReal& k, const CPt2D& c)
{
    y = c.y + (y - c.y) * k;
}

CStream& operator<<(CStream& s, const CPt2D& p)
{
    s << p.x;
    s << p.y;
    return s;
}

CStream& operator>>(CStream& s, CPt2D& p)
{
    s >> p.x;
    s >> p.y;
    return s;
}
