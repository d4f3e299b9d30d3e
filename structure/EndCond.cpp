// The stored forms of an end offset and an end release.
#include "EndCond.h"

#include "StreamFlag.h"

COffset::~COffset() = default;

void COffset::Save(CStream& ar)
{
    SaveID(ar);
    ar << m_x << m_y << m_z;
}

void COffset::Load(CStream& ar)
{
    LoadID(ar);
    ar >> m_x >> m_y >> m_z;
}

CEndRls::~CEndRls() = default;

void CEndRls::Save(CStream& ar)
{
    SaveID(ar);
    WriteFlag(ar, m_bRls2);
    WriteFlag(ar, m_bRls3);
}

void CEndRls::Load(CStream& ar)
{
    LoadID(ar);
    m_bRls2 = ReadFlag(ar);
    m_bRls3 = ReadFlag(ar);
}
