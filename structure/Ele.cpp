// The point elements' stored forms and the load guidance shared by all
// elements.
#include "Ele.h"

#include "LineEle.h"
#include "Load.h"
#include "SecBase.h"

CEle::CEle(const CEle& other)
    : CObj(other), m_Loads(other.m_Loads), m_bFocus(other.m_bFocus), m_bSelected(other.m_bSelected)
{
}

CEle& CEle::operator=(const CEle& other)
{
    if (this != &other) {
        CObj::operator=(other);
        m_Loads = other.m_Loads;
        m_bFocus = other.m_bFocus;
        m_bSelected = other.m_bSelected;
    }
    return *this;
}

CEle::~CEle() = default;

void CEle::GuideToLocal(CFEData&, const CEndRls&, const CEndRls&) const {}

void CEle::GuideToGlobal(CFEData&) const {}

bool CEle::operator==(const CEle& other) const
{
    return m_Loads == other.m_Loads;
}

void CEle::AddLoad(const CPtr<CLoad>& load)
{
    m_Loads.push_back(load);
}

CEle0D::~CEle0D() = default;

CString CEle0D::GetType() const
{
    return "Ele.0D";
}

CString CEle0D::GetDesc() const
{
    return "Ele.0D";
}

void CEle0D::SaveCommon(CStream& ar) const
{
    ar << m_pt.x << m_pt.y << m_pt.z;
}

void CEle0D::LoadCommon(CStream& ar)
{
    ar >> m_pt.x >> m_pt.y >> m_pt.z;
}

CNode::~CNode() = default;

void CNode::Save(CStream& ar)
{
    // A node without a main node stores 0, which no element bears.
    ar << static_cast<int64_t>(m_pMainNode ? m_pMainNode->GetID() : 0);
    ar << m_nNodeType;
}

void CNode::Load(CStream& ar)
{
    if (!ar.IsAttached())
        return;
    int64_t mainID = 0;
    ar >> mainID;
    ar >> m_nNodeType;
}

bool CNode::operator==(const CNode& o) const
{
    return CEle0D::operator==(o) && m_Ends == o.m_Ends && m_pMainNode == o.m_pMainNode && m_nNodeType == o.m_nNodeType;
}

CMainNode::~CMainNode() = default;

bool CMainNode::operator==(const CMainNode& o) const
{
    return CEle0D::operator==(o) && m_Nodes == o.m_Nodes && m_Mx == o.m_Mx && m_My == o.m_My && m_Mz == o.m_Mz;
}

CEnd::CEnd(const CEnd& other)
    : CEle0D(other), m_pLine(other.m_pLine), m_pNode(other.m_pNode), m_pSec(other.m_pSec), m_Offset(other.m_Offset)
{
}

CEnd& CEnd::operator=(const CEnd& other)
{
    if (this != &other) {
        CEle0D::operator=(other);
        m_pSec = other.m_pSec;
        m_pNode = other.m_pNode;
        m_pLine = other.m_pLine;
        m_Offset = other.m_Offset;
    }
    return *this;
}

CEnd::~CEnd() = default;

void CEnd::Save(CStream& ar)
{
    // Missing links store 0, which no element or section bears.
    ar << static_cast<int64_t>(m_pNode ? m_pNode->GetID() : 0);
    ar << static_cast<int64_t>(m_pSec ? m_pSec->GetID() : 0);
    ar << static_cast<int64_t>(m_pLine ? m_pLine->GetID() : 0);
    m_Offset.Save(ar);
}

void CEnd::Load(CStream& ar)
{
    int64_t ids[3] = {0, 0, 0};
    ar >> ids[0] >> ids[1] >> ids[2];
    m_Offset.Load(ar);
}

bool CEnd::operator==(const CEnd& o) const
{
    return CEle0D::operator==(o) && m_pNode == o.m_pNode && m_pSec == o.m_pSec && m_pLine == o.m_pLine &&
           m_Offset == o.m_Offset;
}

CPtr<CSecBase> CEnd::GetSec() const
{
    return m_pSec;
}

void CEnd::SetSec(const CPtr<CSecBase>& sec)
{
    if (&sec != &m_pSec)
        m_pSec = sec;
}
