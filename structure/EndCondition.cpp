// The comparisons of the end offset pair and the rigid end.
#include "EndCondition.h"

#include <cmath>

namespace {
// Closer than the real tolerance.
bool Near(const CReal& a, const CReal& b)
{
    return std::fabs(a.toD() - b.toD()) < CReal::GetPrecision();
}
} // namespace

CEndOffset::~CEndOffset() = default;

bool CEndOffset::CompSameType(const CObj& other) const
{
    const CEndOffset& o = dynamic_cast<const CEndOffset&>(other);
    return Near(m_V1, o.m_V1) && Near(m_V2, o.m_V2);
}

CEndRigid::~CEndRigid() = default;

bool CEndRigid::CompSameType(const CObj& other) const
{
    return Near(m_V, dynamic_cast<const CEndRigid&>(other).m_V);
}
