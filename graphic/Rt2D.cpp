// Rectangles and boxes: normalising, union and intersection (a null
// rectangle taking no part), inflating, moving and point tests.
#include "Rt2D.h"

#include "Mx3.h"
#include "Stream.h"

#include <algorithm>
#include <utility>

namespace {

// Tolerant minimum and maximum: the first value wins only when it is
// smaller (larger) by more than the precision.
CReal TolMin(const CReal& a, const CReal& b)
{
    return a < b ? a : b;
}
CReal TolMax(const CReal& a, const CReal& b)
{
    return a > b ? a : b;
}

bool ZeroWithin(const CReal& v)
{
    return std::fabs(v.toD()) < CReal::GetPrecision();
}

} // namespace

CRt2D::CRt2D(double x1, double y1, double x2, double y2)
    : left(std::min(x1, x2)), top(std::max(y1, y2)), right(std::max(x1, x2)), bottom(std::min(y1, y2))
{
}

CRt2D::CRt2D(const CReal& x1, const CReal& y1, const CReal& x2, const CReal& y2)
    : left(TolMin(x1, x2)), top(TolMax(y1, y2)), right(TolMax(x1, x2)), bottom(TolMin(y1, y2))
{
}

CRt2D::CRt2D(const CPt2D& p1, const CPt2D& p2) : CRt2D(p1.x, p1.y, p2.x, p2.y) {}

CRt2D::CRt2D(const CRect& r) : left(r.left), top(r.bottom), right(r.right), bottom(r.top) {}

CRt2D& CRt2D::operator=(const CRect& r)
{
    *this = CRt2D(r);
    return *this;
}

CRect CRt2D::toRt() const
{
    return CRect(ToDevice(left.toD()), ToDevice(bottom.toD()), ToDevice(right.toD()), ToDevice(top.toD()));
}

CPt2D CRt2D::CenterPoint() const
{
    return CPt2D((left.toD() + right.toD()) / 2.0, (top.toD() + bottom.toD()) / 2.0);
}

int CRt2D::IsRectEmpty() const
{
    return (ZeroWithin(left - right) || ZeroWithin(top - bottom)) ? 1 : 0;
}

int CRt2D::IsRectNull() const
{
    return (ZeroWithin(left) && ZeroWithin(top) && ZeroWithin(right) && ZeroWithin(bottom)) ? 1 : 0;
}

bool CRt2D::IsValid() const
{
    return left <= right && bottom <= top;
}

bool CRt2D::operator==(const CRt2D& o) const
{
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}

int CRt2D::PtInRect(const CPt2D& p, bool inclusive) const
{
    if (inclusive)
        return (left <= p.x && p.x <= right && bottom <= p.y && p.y <= top) ? 1 : 0;
    return (left < p.x && p.x < right && bottom < p.y && p.y < top) ? 1 : 0;
}

CReal CRt2D::operator/(const CRt2D& r) const
{
    const double p = CReal::GetPrecision();
    const double h = Height().toD(), w = Width().toD();
    const double hr = r.Height().toD(), wr = r.Width().toD();
    const bool hSmall = hr < p, wSmall = wr < p;
    if (!hSmall && !wSmall) {
        const CReal fh = std::fabs(h / hr), fw = std::fabs(w / wr);
        return fh < fw ? fh : fw;
    }
    if (hSmall && !wSmall)
        return std::fabs(w / wr);
    if (!hSmall && wSmall)
        return std::fabs(h / hr);
    return 1.0;
}

void CRt2D::SetRectEmpty()
{
    left = top = right = bottom = 0.0;
}

void CRt2D::SetNULLifUnValid()
{
    if (!IsValid())
        SetRectEmpty();
}

void CRt2D::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top < bottom)
        std::swap(top, bottom);
}

void CRt2D::InflateRect(const CReal& dx, const CReal& dy)
{
    left -= dx;
    right += dx;
    top += dy;
    bottom -= dy;
}

void CRt2D::DeflateRect(const CReal& dx, const CReal& dy)
{
    left += dx;
    right -= dx;
    top -= dy;
    bottom += dy;
    SetNULLifUnValid();
}

void CRt2D::OffsetRect(const CReal& x, const CReal& y)
{
    const CReal w = Width(), h = Height();
    left = x;
    top = y;
    right = x + w;
    bottom = y - h;
}

void CRt2D::operator*=(const CReal& k)
{
    left *= k;
    top *= k;
    right *= k;
    bottom *= k;
}

void CRt2D::operator/=(const CReal& k)
{
    left /= k;
    top /= k;
    right /= k;
    bottom /= k;
}

CRt2D CRt2D::operator*(const CReal& k) const
{
    return CRt2D(TopLeft() * k, BottomRight() * k);
}

CRt2D CRt2D::operator/(const CReal& k) const
{
    return CRt2D(TopLeft() / k, BottomRight() / k);
}

CRt2D CRt2D::operator|(const CRt2D& o) const
{
    if (IsRectNull())
        return o;
    if (o.IsRectNull())
        return *this;
    CRt2D r;
    r.left = left < o.left ? left : o.left;
    r.bottom = bottom < o.bottom ? bottom : o.bottom;
    r.right = right > o.right ? right : o.right;
    r.top = top > o.top ? top : o.top;
    return r;
}

CRt2D CRt2D::operator&(const CRt2D& o) const
{
    if (IsRectNull() || o.IsRectNull())
        return CRt2D();
    CRt2D r;
    r.left = left > o.left ? left : o.left;
    r.bottom = bottom > o.bottom ? bottom : o.bottom;
    r.right = right < o.right ? right : o.right;
    r.top = top < o.top ? top : o.top;
    r.SetNULLifUnValid();
    return r;
}

void CRt2D::operator*=(const CMx3& m)
{
    const CPt2D p1 = CPt2D(left, bottom) * m;
    const CPt2D p2 = CPt2D(right, bottom) * m;
    const CPt2D p3 = CPt2D(right, top) * m;
    const CPt2D p4 = CPt2D(left, top) * m;
    *this = CRt2D(p1, p2) | CRt2D(p3, p4);
}

CRt2D CRt2D::operator*(const CMx3& m) const
{
    CRt2D r(*this);
    r *= m;
    return r;
}

CRt3D::CRt3D(double x1, double x2, double y1, double y2, double z1, double z2)
    : xmin(std::min(x1, x2)), xmax(std::max(x1, x2)), ymin(std::min(y1, y2)), ymax(std::max(y1, y2)),
      zmin(std::min(z1, z2)), zmax(std::max(z1, z2))
{
}

CRt3D::CRt3D(const CReal& x1, const CReal& x2, const CReal& y1, const CReal& y2, const CReal& z1, const CReal& z2)
    : xmin(TolMin(x1, x2)), xmax(TolMax(x1, x2)), ymin(TolMin(y1, y2)), ymax(TolMax(y1, y2)), zmin(TolMin(z1, z2)),
      zmax(TolMax(z1, z2))
{
}

CRt3D::CRt3D(const CPt3D& p1, const CPt3D& p2) : CRt3D(p1.x, p2.x, p1.y, p2.y, p1.z, p2.z) {}

CPt3D CRt3D::CenterPoint() const
{
    return CPt3D((xmin.toD() + xmax.toD()) / 2.0, (ymin.toD() + ymax.toD()) / 2.0, (zmin.toD() + zmax.toD()) / 2.0);
}

CRt2D CRt3D::GetXOY() const
{
    return CRt2D(xmin, ymin, xmax, ymax);
}
CRt2D CRt3D::GetYOZ() const
{
    return CRt2D(ymin, zmin, ymax, zmax);
}
CRt2D CRt3D::GetZOX() const
{
    return CRt2D(zmin, xmin, zmax, xmax);
}

int CRt3D::IsRectEmpty() const
{
    return (ZeroWithin(xmax - xmin) || ZeroWithin(ymax - ymin) || ZeroWithin(zmax - zmin)) ? 1 : 0;
}

int CRt3D::IsRectNull() const
{
    return (ZeroWithin(xmin) && ZeroWithin(xmax) && ZeroWithin(ymin) && ZeroWithin(ymax) && ZeroWithin(zmin) &&
            ZeroWithin(zmax))
               ? 1
               : 0;
}

bool CRt3D::IsValid() const
{
    return xmin <= xmax && ymin <= ymax && zmin <= zmax;
}

bool CRt3D::operator==(const CRt3D& o) const
{
    return xmin == o.xmin && xmax == o.xmax && ymin == o.ymin && ymax == o.ymax && zmin == o.zmin && zmax == o.zmax;
}

void CRt3D::SetRectEmpty()
{
    xmin = xmax = ymin = ymax = zmin = zmax = 0.0;
}

void CRt3D::NormalizeRect()
{
    if (xmin > xmax)
        std::swap(xmin, xmax);
    if (ymin > ymax)
        std::swap(ymin, ymax);
    if (zmin > zmax)
        std::swap(zmin, zmax);
}

void CRt3D::SetValid()
{
    auto fix = [](CReal& lo, CReal& hi) {
        if (lo > hi) {
            const CReal mid = (lo.toD() + hi.toD()) / 2.0;
            lo = mid;
            hi = mid;
        }
    };
    fix(xmin, xmax);
    fix(ymin, ymax);
    fix(zmin, zmax);
}

void CRt3D::InflateRect(const CReal& dx, const CReal& dy, const CReal& dz)
{
    xmin -= dx;
    xmax += dx;
    ymin -= dy;
    ymax += dy;
    zmin -= dz;
    zmax += dz;
}

void CRt3D::DeflateRect(const CReal& dx, const CReal& dy, const CReal& dz)
{
    xmin += dx;
    xmax -= dx;
    ymin += dy;
    ymax -= dy;
    zmin += dz;
    zmax -= dz;
    SetValid();
}

void CRt3D::OffsetRect(const CReal& x, const CReal& y, const CReal& z)
{
    const CReal dx = DeltaX(), dy = DeltaY(), dz = DeltaZ();
    xmin = x;
    xmax = x + dx;
    ymin = y;
    ymax = y + dy;
    zmin = z;
    zmax = z + dz;
}

int CRt3D::PtInRect(const CPt3D& p, bool inclusive) const
{
    if (inclusive)
        return (xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax && zmin <= p.z && p.z <= zmax) ? 1 : 0;
    return (xmin < p.x && p.x < xmax && ymin < p.y && p.y < ymax && zmin < p.z && p.z < zmax) ? 1 : 0;
}

CRt3D CRt3D::operator|(const CRt3D& o) const
{
    if (IsRectNull())
        return o;
    if (o.IsRectNull())
        return *this;
    CRt3D r;
    r.xmin = xmin < o.xmin ? xmin : o.xmin;
    r.ymin = ymin < o.ymin ? ymin : o.ymin;
    r.zmin = zmin < o.zmin ? zmin : o.zmin;
    r.xmax = xmax > o.xmax ? xmax : o.xmax;
    r.ymax = ymax > o.ymax ? ymax : o.ymax;
    r.zmax = zmax > o.zmax ? zmax : o.zmax;
    return r;
}

CRt3D CRt3D::operator&(const CRt3D& o) const
{
    if (IsRectNull() || o.IsRectNull())
        return CRt3D();
    CRt3D r;
    r.xmin = xmin > o.xmin ? xmin : o.xmin;
    r.ymin = ymin > o.ymin ? ymin : o.ymin;
    r.zmin = zmin > o.zmin ? zmin : o.zmin;
    r.xmax = xmax < o.xmax ? xmax : o.xmax;
    r.ymax = ymax < o.ymax ? ymax : o.ymax;
    r.zmax = zmax < o.zmax ? zmax : o.zmax;
    r.SetValid();
    return r;
}

CStream& operator<<(CStream& s, const CRt2D& r)
{
    s << r.left;
    s << r.top;
    s << r.right;
    s << r.bottom;
    return s;
}

CStream& operator>>(CStream& s, CRt2D& r)
{
    s >> r.left;
    s >> r.top;
    s >> r.right;
    s >> r.bottom;
    return s;
}

CStream& operator<<(CStream& s, const CRt3D& r)
{
    s << r.xmin;
    s << r.xmax;
    s << r.ymin;
    s << r.ymax;
    s << r.zmin;
    s << r.zmax;
    return s;
}

CStream& operator>>(CStream& s, CRt3D& r)
{
    s >> r.xmin;
    s >> r.xmax;
    s >> r.ymin;
    s >> r.ymax;
    s >> r.zmin;
    s >> r.zmax;
    return s;
}
