// The small member kinds' copies and comparisons, and the beam's parameters.
#include "MemKind.h"

#include "AreaEle.h"
#include "Support.h"

CJoint::~CJoint() = default;

void CJoint::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CJoint&>(other);
}

bool CJoint::CompSameType(const CObj& other) const
{
    const CJoint& o = dynamic_cast<const CJoint&>(other);
    return CMem::operator==(o) && m_BkPts == o.m_BkPts && m_pSupport.get() == o.m_pSupport.get();
}

CBkPt::~CBkPt() = default;

void CBkPt::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CBkPt&>(other);
}

bool CBkPt::CompSameType(const CObj& other) const
{
    const CBkPt& o = dynamic_cast<const CBkPt&>(other);
    return CMem::operator==(o) && m_pNode == o.m_pNode && m_pJoint == o.m_pJoint && m_pMem1D == o.m_pMem1D &&
           m_Mem1Ds == o.m_Mem1Ds && m_EndRls == o.m_EndRls;
}

void CBkPt::SetJoint(CJoint* joint, CMem1D* mem)
{
    if (joint != m_pJoint) {
        if (m_pJoint)
            m_pJoint->GetBkPts().remove(this);
        if (joint)
            joint->GetBkPts().push_back(this);
        m_pJoint = joint;
    }
    m_pMem1D = mem;
}

CEdge::~CEdge() = default;

void CEdge::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CEdge&>(other);
}

bool CEdge::CompSameType(const CObj& other) const
{
    const CEdge& o = dynamic_cast<const CEdge&>(other);
    return CMem1D::operator==(o) && m_Mem2Ds == o.m_Mem2Ds;
}

CBan::~CBan() = default;

void CBan::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CBan&>(other);
}

bool CBan::CompSameType(const CObj& other) const
{
    const CBan& o = dynamic_cast<const CBan&>(other);
    return CMem2D::operator==(o) && m_Zones == o.m_Zones;
}

CLinkBeam::~CLinkBeam() = default;

CBeam::~CBeam() = default;

void CBeam::SetPara(const CMemLinePara& para)
{
    m_pPara.reset(new CBeamPara(para));
}

CMemLinePara* CBeam::GetPara()
{
    if (!m_pPara)
        m_pPara.reset(new CBeamPara);
    return m_pPara.get();
}

CBrace::~CBrace() = default;
CColumn::~CColumn() = default;
