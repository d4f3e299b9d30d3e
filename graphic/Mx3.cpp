// Plane transforms: products, inverse and determinant, the moves, rotations,
// scales and mirrors that build them, and the angle and scale read back.
#include "Mx3.h"

#include "Pt2D.h"
#include "Rt2D.h"
#include "Stream.h"

#include <cmath>

CMx3::CMx3(double v)
{
    for (CReal& e : m)
        e = v;
}

CMx3::CMx3(const CReal& v)
{
    for (CReal& e : m)
        e = v;
}

CMx3& CMx3::operator=(const CReal& v)
{
    for (CReal& e : m)
        e = v;
    return *this;
}

CMx3& CMx3::Identity()
{
    for (int k = 0; k < 9; ++k)
        m[k] = (k % 4 == 0) ? 1.0 : 0.0;
    return *this;
}

CMx3 CMx3::operator+(const CMx3& o) const
{
    CMx3 r(*this);
    r += o;
    return r;
}

CMx3 CMx3::operator-(const CMx3& o) const
{
    CMx3 r(*this);
    r -= o;
    return r;
}

void CMx3::operator+=(const CMx3& o)
{
    for (int k = 0; k < 9; ++k)
        m[k] += o.m[k];
}

void CMx3::operator-=(const CMx3& o)
{
    for (int k = 0; k < 9; ++k)
        m[k] -= o.m[k];
}

CMx3 CMx3::operator*(const CReal& k) const
{
    CMx3 r(*this);
    r *= k;
    return r;
}

void CMx3::operator*=(const CReal& k)
{
    for (CReal& e : m)
        e *= k;
}

CMx3 CMx3::operator/(const CReal& k) const
{
    CMx3 r(*this);
    for (CReal& e : r.m)
        e = e / k;
    return r;
}

void CMx3::operator/=(const CReal& k)
{
    for (CReal& e : m)
        e /= k;
}

CMx3 CMx3::operator*(const CMx3& o) const
{
    CMx3 r(0.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k)
                s += m[3 * i + k].toD() * o.m[3 * k + j].toD();
            r.m[3 * i + j] = s;
        }
    return r;
}

CMx3 CMx3::operator^(int n) const
{
    CMx3 r;
    for (int i = 0; i < n; ++i)
        r *= *this;
    return r;
}

bool CMx3::operator==(const CMx3& o) const
{
    for (int k = 0; k < 9; ++k)
        if (!(m[k] == o.m[k]))
            return false;
    return true;
}

CReal CMx3::Det() const
{
    auto e = [this](int k) { return m[k].toD(); };
    return e(0) * e(4) * e(8) + e(1) * e(5) * e(6) + e(2) * e(3) * e(7) - e(2) * e(4) * e(6) - e(0) * e(5) * e(7) -
           e(1) * e(3) * e(8);
}

CReal CMx3::Det(int i, int j) const
{
    double v[4];
    int n = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != i && c != j)
                v[n++] = m[3 * r + c].toD();
    return v[0] * v[3] - v[1] * v[2];
}

CMx3 CMx3::Anti() const
{
    const double d = Det().toD();
    const double p = CReal::GetPrecision();
    CPrecisionScope scope(p * p * p);
    if (std::fabs(d) < CReal::GetPrecision())
        return *this;
    CMx3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
            r.m[3 * i + j] = sign * Det(j, i).toD() / d;
        }
    return r;
}

CMx3 CMx3::Reverse() const
{
    CMx3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[3 * i + j] = m[3 * j + i];
    return r;
}

CMx3& CMx3::SetMove(const CReal& x, const CReal& y)
{
    Identity();
    m[6] = x;
    m[7] = y;
    return *this;
}

CMx3& CMx3::SetRotate(const CReal& a)
{
    Identity();
    const double c = std::cos(a.toD()), s = std::sin(a.toD());
    m[0] = c;
    m[4] = c;
    m[1] = s;
    m[3] = -s;
    return *this;
}

CMx3& CMx3::SetScale(const CReal& sx, const CReal& sy)
{
    Identity();
    m[0] = sx;
    m[4] = sy;
    return *this;
}

CMx3& CMx3::SetScale(const CReal& s)
{
    return SetScale(s, s);
}

CMx3& CMx3::SetTransform(const CReal& x, const CReal& y, const CReal& a, const CReal& sx, const CReal& sy)
{
    Identity();
    const double c = std::cos(a.toD()), s = std::sin(a.toD());
    m[0] = sx.toD() * c;
    m[4] = sy.toD() * c;
    m[1] = s;
    m[3] = -s;
    m[6] = x;
    m[7] = y;
    return *this;
}

void CMx3::GetTransform(CReal& x, CReal& y, CReal& a, CReal& sx, CReal& sy) const
{
    x = m[6];
    y = m[7];
    a = GetRotateAngle();
    const double c = std::cos(a.toD());
    sx = m[0].toD() / c;
    sy = m[4].toD() / c;
}

CReal CMx3::GetRotateAngle() const
{
    return RealAsin(m[1]);
}

CPt2D CMx3::GetPosition() const
{
    return CPt2D(m[6], m[7]);
}

std::pair<CReal, CReal> CMx3::GetScale() const
{
    const CReal s = std::hypot(m[0].toD(), m[1].toD());
    return {s, s};
}

CReal CMx3::GetFactor() const
{
    const double det = m[0].toD() * m[4].toD() - m[1].toD() * m[3].toD();
    return std::sqrt(std::fabs(det));
}

bool CMx3::IsMirrored() const
{
    // The sign of the linear part's determinant decides; it agrees with the
    // diagonal and off-diagonal tests for rotations, scales and reflections
    // and stays right for sheared transforms too.
    const double p = CReal::GetPrecision();
    const double det = m[0].toD() * m[4].toD() - m[1].toD() * m[3].toD();
    return det < 0.0 && std::fabs(det) > p * p;
}

CMx3& CMx3::SetZoomMatrix(const CRt2D& target, const CRt2D& source)
{
    Identity();
    if (source.IsRectEmpty())
        return *this;
    const CReal rh = RealFabs(target.Height() / source.Height());
    const CReal rw = RealFabs(target.Width() / source.Width());
    const CReal s = (rh < rw) ? rh : rw;
    const CPt2D tc = target.CenterPoint();
    const CPt2D sc = source.CenterPoint();
    m[0] = s;
    m[4] = s;
    m[6] = tc.x - sc.x * s;
    m[7] = tc.y - sc.y * s;
    return *this;
}

CStream& operator<<(CStream& s, const CMx3& m)
{
    for (int k = 0; k < 9; ++k)
        s << m[k];
    return s;
}

CStream& operator>>(CStream& s, CMx3& m)
{
    for (int k = 0; k < 9; ++k)
        s >> m[k];
    return s;
}
