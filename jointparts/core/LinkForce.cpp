// The joint's internal forces: stored form and setters only.
#include "LinkForce.h"

CLinkForce::CLinkForce()
{
    AddInsPt(CPt3D());
}

CLinkForce::CLinkForce(const CLinkForce& other) : CLEle(other)
{
    *this = other;
}

CLinkForce& CLinkForce::operator=(const CLinkForce& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_V = other.m_V;
    m_M = other.m_M;
    m_N = other.m_N;
    m_ForceAngle = other.m_ForceAngle;
    m_Len = other.m_Len;
    m_nDraw = other.m_nDraw;
    return *this;
}

CLinkForce::~CLinkForce() = default;

CString CLinkForce::GetDesc() const
{
    return "LEle.LinkForce";
}

void CLinkForce::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_V << m_M << m_N << m_ForceAngle << m_Len << m_nDraw;
}

void CLinkForce::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_V >> m_M >> m_N >> m_ForceAngle >> m_Len >> m_nDraw;
}

bool CLinkForce::operator==(const CLinkForce& other) const
{
    return CLEle::operator==(other) && m_V == other.m_V && m_M == other.m_M && m_N == other.m_N &&
           m_ForceAngle == other.m_ForceAngle && m_Len == other.m_Len && m_nDraw == other.m_nDraw;
}

void CLinkForce::SetLinkForce(const CReal& M, const CReal& N, const CReal& V)
{
    m_M = M;
    m_N = N;
    m_V = V;
}

QD_IMPLEMENT_LELE(CLinkForce, "LEle.LinkForce")
