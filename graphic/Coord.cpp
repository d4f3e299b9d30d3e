// Conversions of points and vectors between a local space coordinate system
// and the world.
#include "Coord.h"

CCoord::CCoord(bool null)
{
    if (!null) {
        m_x = CVec3D(1, 0, 0);
        m_y = CVec3D(0, 1, 0);
    }
}

bool CCoord::operator==(const CCoord& o) const
{
    return m_x == o.m_x && m_y == o.m_y && m_org == o.m_org;
}

CVec3D CCoord::GetVecZ() const
{
    CVec3D z = m_x & m_y;
    z.Normalize();
    return z;
}

void CCoord::SetXY(const CVec3D& x, const CVec3D& y)
{
    m_x = x;
    m_y = y;
    m_x.Normalize();
    m_y.Normalize();
}

void CCoord::SetYZ(const CVec3D& y, const CVec3D& z)
{
    m_x = y & z;
    m_y = y;
    m_x.Normalize();
    m_y.Normalize();
}

void CCoord::SetZX(const CVec3D& z, const CVec3D& x)
{
    m_x = x;
    m_y = z & x;
    m_x.Normalize();
    m_y.Normalize();
}

CMx3 CCoord::VecConvertToWorld() const
{
    const CVec3D z = GetVecZ();
    CMx3 r;
    const CVec3D* rows[3] = {&m_x, &m_y, &z};
    for (int i = 0; i < 3; ++i) {
        r(i, 0) = rows[i]->x;
        r(i, 1) = rows[i]->y;
        r(i, 2) = rows[i]->z;
    }
    return r;
}

CMx3 CCoord::VecConvertTo(const CCoord& other) const
{
    return VecConvertToWorld() * other.VecConvertToWorld().Anti();
}

CMx4 CCoord::PtConvertToWorld() const
{
    const CMx3 v = VecConvertToWorld();
    CMx4 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r(i, j) = v(i, j);
    r(3, 0) = m_org.x;
    r(3, 1) = m_org.y;
    r(3, 2) = m_org.z;
    return r;
}

CMx4 CCoord::PtConvertTo(const CCoord& other) const
{
    return PtConvertToWorld() * other.PtConvertToWorld().Anti();
}
