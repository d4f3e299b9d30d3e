// The space segment's length, midpoint and points at given distances.
#include "Line3D.h"

#include <cmath>

CReal CLine3D::GetLength() const
{
    return GetVector().GetDist();
}

CPt3D CLine3D::GetMidPt() const
{
    return CPt3D((m_st.x.toD() + m_ed.x.toD()) / 2.0, (m_st.y.toD() + m_ed.y.toD()) / 2.0,
                 (m_st.z.toD() + m_ed.z.toD()) / 2.0);
}

CPt3D CLine3D::GetPtwithLen1(const CReal& d) const
{
    const double len = GetLength().toD();
    if (len < CReal::GetPrecision())
        return m_st;
    return GetPtwithRatio1(d.toD() / len);
}

CPt3D CLine3D::GetPtwithLen2(const CReal& d) const
{
    const double len = GetLength().toD();
    if (len < CReal::GetPrecision())
        return m_ed;
    return GetPtwithRatio2(d.toD() / len);
}

bool CLine3D::IsPtBetween(const CPt3D& p) const
{
    CVec3D u = GetVector(), v = p - m_st, w = p - m_ed;
    u.Normalize();
    v.Normalize();
    w.Normalize();
    const CReal c1 = u * v;
    const CReal c2 = -(u * w);
    const CReal zero(0.0);
    if (!(c1 > zero) && !(c1 == zero))
        return false;
    return c2 > zero || c2 == zero;
}
