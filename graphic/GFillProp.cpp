// Fill settings: their setters and stream record.
#include "GFillProp.h"

#include "Stream.h"

int CGFillProp::SetBkMode(int mode)
{
    int old = m_BkMode;
    m_BkMode = mode;
    return old;
}

int CGFillProp::SetFillMode(int mode)
{
    int old = m_FillMode;
    m_FillMode = mode;
    return old;
}

CReal CGFillProp::SetTransPercent(const CReal& percent)
{
    CReal old = m_TransPercent;
    m_TransPercent = percent;
    return old;
}

bool CGFillProp::operator==(const CGFillProp& o) const
{
    return m_BkMode == o.m_BkMode && m_TransPercent == o.m_TransPercent;
}

bool CGFillProp::operator<(const CGFillProp& o) const
{
    if (m_BkMode != o.m_BkMode)
        return m_BkMode < o.m_BkMode;
    if (m_FillMode != o.m_FillMode)
        return m_FillMode < o.m_FillMode;
    return m_TransPercent < o.m_TransPercent;
}

void CGFillProp::Save(CStream& ar) const
{
    ar << m_BkMode << m_FillMode << m_TransPercent;
}

void CGFillProp::Load(CStream& ar)
{
    ar >> m_BkMode >> m_FillMode >> m_TransPercent;
}
