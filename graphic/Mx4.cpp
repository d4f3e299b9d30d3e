// Space transforms: products, inverse and determinant, the moves, rotations
// and view projection that build them, and the plane transform they reduce
// to.
#include "Mx4.h"

#include "Pt3D.h"
#include "Stream.h"

#include <cmath>

CMx4::CMx4(double v)
{
    for (CReal& e : m)
        e = v;
}

CMx4::CMx4(const CReal& v)
{
    for (CReal& e : m)
        e = v;
}

CMx4& CMx4::operator=(const CReal& v)
{
    for (CReal& e : m)
        e = v;
    return *this;
}

CMx4& CMx4::Identity()
{
    for (int k = 0; k < 16; ++k)
        m[k] = (k % 5 == 0) ? 1.0 : 0.0;
    return *this;
}

CMx4 CMx4::operator+(const CMx4& o) const
{
    CMx4 r(*this);
    r += o;
    return r;
}

CMx4 CMx4::operator-(const CMx4& o) const
{
    CMx4 r(*this);
    r -= o;
    return r;
}

void CMx4::operator+=(const CMx4& o)
{
    for (int k = 0; k < 16; ++k)
        m[k] += o.m[k];
}

void CMx4::operator-=(const CMx4& o)
{
    for (int k = 0; k < 16; ++k)
        m[k] -= o.m[k];
}

CMx4 CMx4::operator*(const CReal& k) const
{
    CMx4 r(*this);
    r *= k;
    return r;
}

void CMx4::operator*=(const CReal& k)
{
    for (CReal& e : m)
        e *= k;
}

CMx4 CMx4::operator/(const CReal& k) const
{
    CMx4 r(*this);
    for (CReal& e : r.m)
        e = e / k;
    return r;
}

void CMx4::operator/=(const CReal& k)
{
    for (CReal& e : m)
        e /= k;
}

CMx4 CMx4::operator*(const CMx4& o) const
{
    CMx4 r(0.0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += m[4 * i + k].toD() * o.m[4 * k + j].toD();
            r.m[4 * i + j] = s;
        }
    return r;
}

CMx4 CMx4::operator^(int n) const
{
    CMx4 r;
    for (int i = 0; i < n; ++i)
        r *= *this;
    return r;
}

bool CMx4::operator==(const CMx4& o) const
{
    for (int k = 0; k < 16; ++k)
        if (!(m[k] == o.m[k]))
            return false;
    return true;
}

CMx4& CMx4::SetMove(const CReal& x, const CReal& y, const CReal& z)
{
    Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return *this;
}

CMx4& CMx4::SetXRotate(const CReal& a)
{
    Identity();
    const double c = std::cos(a.toD()), s = std::sin(a.toD());
    m[5] = c;
    m[10] = c;
    m[6] = s;
    m[9] = -s;
    return *this;
}

CMx4& CMx4::SetYRotate(const CReal& a)
{
    Identity();
    const double c = std::cos(a.toD()), s = std::sin(a.toD());
    m[0] = c;
    m[10] = c;
    m[8] = s;
    m[2] = -s;
    return *this;
}

CMx4& CMx4::SetZRotate(const CReal& a)
{
    Identity();
    const double c = std::cos(a.toD()), s = std::sin(a.toD());
    m[0] = c;
    m[5] = c;
    m[1] = s;
    m[4] = -s;
    return *this;
}

CReal CMx4::GetFactor() const
{
    return RealSqrt(m[0] * m[0] + m[5] * m[5] + m[10] * m[10]);
}

CMx3 CMx4::GetMx3(int i, int j) const
{
    CMx3 r(0.0);
    int k = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (row != i && col != j)
                r[k++] = m[4 * row + col];
    return r;
}

CReal CMx4::Det(int i, int j) const
{
    return GetMx3(i, j).Det();
}

CReal CMx4::Det() const
{
    double d = 0.0;
    for (int j = 0; j < 4; ++j) {
        const double sign = (j % 2 == 0) ? 1.0 : -1.0;
        d += sign * m[j].toD() * Det(0, j).toD();
    }
    return d;
}

CMx4 CMx4::Anti() const
{
    const double d = Det().toD();
    const double p = CReal::GetPrecision();
    CPrecisionScope scope(p * p * p * p);
    if (std::fabs(d) < CReal::GetPrecision())
        return *this;
    CMx4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
            r.m[4 * i + j] = sign * Det(j, i).toD() / d;
        }
    return r;
}

CMx4 CMx4::Reverse() const
{
    CMx4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[4 * i + j] = m[4 * j + i];
    return r;
}

CMx4& CMx4::SetVP(const CPt3D& eye)
{
    Identity();
    const double x = eye.x.toD(), y = eye.y.toD(), z = eye.z.toD();
    const double p = CReal::GetPrecision();
    const double p2 = p * p;
    const double t = std::sqrt(x * x + y * y + z * z);
    const double f = std::sqrt(x * x + y * y);
    if (f > 0.0 && f > p2) {
        const double rows[16] = {-y / f, -x * z / (t * f),
                                 -x / t, 0.0, //
                                 x / f,  -y * z / (t * f),
                                 -y / t, 0.0, //
                                 0.0,    f / t,
                                 -z / t, 0.0, //
                                 0.0,    0.0,
                                 t,      1.0};
        for (int k = 0; k < 16; ++k)
            m[k] = rows[k];
    } else if (z > 0.0 && std::fabs(z) > p2) {
        m[0] = -1.0;
    }
    return *this;
}

CStream& operator<<(CStream& s, const CMx4& m)
{
    for (int k = 0; k < 16; ++k)
        s << m[k];
    return s;
}

CStream& operator>>(CStream& s, CMx4& m)
{
    for (int k = 0; k < 16; ++k)
        s >> m[k];
    return s;
}
