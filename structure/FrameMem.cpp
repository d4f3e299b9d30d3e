// The link list's stored form; the framing members store nothing else.
#include "FrameMem.h"

CFMem::~CFMem() = default;
CFMem0D::~CFMem0D() = default;
CFMem1D::~CFMem1D() = default;
CLink::~CLink() = default;
CSBeam::~CSBeam() = default;
CSBrace::~CSBrace() = default;
CSColumn::~CSColumn() = default;
CLinkZone::~CLinkZone() = default;

CLink* CLinks::AddLink(const CLink& link)
{
    CLink* copy = static_cast<CLink*>(link.Clone());
    m_Links.push_back(copy);
    return copy;
}

CLink* CLinks::RemoveLink(int64_t) const
{
    return nullptr;
}

void CLinks::Save(CStream& ar)
{
    ar << static_cast<int32_t>(m_Links.size());
    for (CLink* link : m_Links)
        link->SaveContent(ar);
}

void CLinks::Load(CStream& ar)
{
    for (CLink* link : m_Links)
        delete link;
    m_Links.clear();
    if (!ar.IsAttached())
        return;
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        CStream::ThrowReadError();
    for (int32_t i = 0; i < count; ++i) {
        CObj* obj = CObj::LoadContent(ar);
        CLink* link = dynamic_cast<CLink*>(obj);
        if (!link) {
            delete obj;
            CStream::ThrowReadError();
        }
        m_Links.push_back(link);
    }
}
