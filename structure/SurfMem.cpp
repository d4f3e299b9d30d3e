// The surface member's comparison; the wall and the wall limb add nothing
// to it.
#include "SurfMem.h"

#include <cmath>

#include "MemKind.h"

CMem2D::~CMem2D() = default;

bool CMem2D::operator==(const CMem2D& other) const
{
    return CMem::operator==(other) && std::fabs(m_rValue.toD() - other.m_rValue.toD()) < CReal::GetPrecision() &&
           m_Grids == other.m_Grids && m_Edges == other.m_Edges;
}

CWall::~CWall() = default;
CWallLimb::~CWallLimb() = default;
