// Persistent objects: their keys and stream form, the factory that re-creates
// them, identifiers and versions.
#include "Obj.h"

#include <memory>

CObj::~CObj() = default;

bool CObj::Comp(const CObj& other) const
{
    if (GetType() != other.GetType())
        return false;
    return CompSameType(other);
}

void CObj::SaveID(CStream& ar) const
{
    ar << m_nID;
}

void CObj::LoadID(CStream& ar)
{
    ar >> m_nID;
}

int64_t CObj::LoadIndex(CStream& ar)
{
    int64_t id = 0;
    ar >> id;
    return id;
}

void CObj::SaveContent(CStream& ar)
{
    ar << GetType();
    Save(ar);
}

namespace {

// How deep nested reading has gone in this thread.
thread_local int t_loadDepth = 0;

} // namespace

CObj::CNestedLoad::CNestedLoad()
{
    if (t_loadDepth >= CObj::kMaxLoadDepth)
        CStream::ThrowReadError();
    ++t_loadDepth;
}

CObj::CNestedLoad::~CNestedLoad()
{
    --t_loadDepth;
}

CObj* CObj::LoadContent(CStream& ar)
{
    CNestedLoad depth;
    CString key;
    ar >> key;
    // The key comes from the file; one that no loaded library registered
    // means the file cannot be read, and the readers use the object at once.
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
    if (!obj)
        CStream::ThrowReadError();
    obj->Load(ar);
    return obj.release();
}

CObjCreator& CObjCreator::Inst()
{
    // Never destroyed: libraries unloading during the program's exit still
    // remove their registrations from it.
    static CObjCreator* inst = new CObjCreator;
    return *inst;
}

void CObjCreator::Add(const CString& key, CreateFunc pfnCreate)
{
    m_Map[key] = pfnCreate;
}

bool CObjCreator::Remove(const CString& key)
{
    return m_Map.erase(key) != 0;
}

bool CObjCreator::Remove(const CString& key, CreateFunc pfnCreate)
{
    auto it = m_Map.find(key);
    if (it == m_Map.end() || it->second != pfnCreate)
        return false;
    m_Map.erase(it);
    return true;
}

bool CObjCreator::Has(const CString& key) const
{
    return m_Map.count(key) != 0;
}

CObj* CObjCreator::Create(const CString& key) const
{
    auto it = m_Map.find(key);
    if (it == m_Map.end() || !it->second)
        return nullptr;
    return it->second();
}

void CObjRuntime::Add(const SKey* pKeys, size_t nCount)
{
    for (size_t i = 0; i < nCount; ++i)
        CObjCreator::Inst().Add(CString(pKeys[i].pszKey), pKeys[i].pfnCreate);
}

void CObjRuntime::Remove(const SKey* pKeys, size_t nCount)
{
    for (size_t i = 0; i < nCount; ++i)
        CObjCreator::Inst().Remove(CString(pKeys[i].pszKey), pKeys[i].pfnCreate);
}

CObjRuntime::CObjRuntime(LibFunc pfnRegister, LibFunc pfnUnregister) : m_pfnUnregister(pfnUnregister)
{
    if (pfnRegister)
        pfnRegister();
}

CObjRuntime::~CObjRuntime()
{
    if (m_pfnUnregister)
        m_pfnUnregister();
}

int64_t CIDGen::NewID()
{
    // Two's complement wrap-around rather than undefined overflow.
    m_nLast = static_cast<int64_t>(static_cast<uint64_t>(m_nLast) + 1u);
    return m_nLast;
}

CStream& operator<<(CStream& ar, const CIDGen& gen)
{
    return ar << gen.m_nLast;
}

CStream& operator>>(CStream& ar, CIDGen& gen)
{
    return ar >> gen.m_nLast;
}

void CVersion::Set(int32_t nMajor, int32_t nMinor, int32_t nRelease, int32_t nBuild)
{
    m_nMajor = nMajor;
    m_nMinor = nMinor;
    m_nRelease = nRelease;
    m_nBuild = nBuild;
}

CString CVersion::GetVersion() const
{
    return CString::Formatted("%d.%d.%d.%d", m_nMajor, m_nMinor, m_nRelease, m_nBuild);
}

bool CVersion::operator==(const CVersion& v) const
{
    return m_nMajor == v.m_nMajor && m_nMinor == v.m_nMinor && m_nRelease == v.m_nRelease && m_nBuild == v.m_nBuild;
}

bool CVersion::operator<(const CVersion& v) const
{
    if (m_nMajor != v.m_nMajor)
        return m_nMajor < v.m_nMajor;
    if (m_nMinor != v.m_nMinor)
        return m_nMinor < v.m_nMinor;
    if (m_nRelease != v.m_nRelease)
        return m_nRelease < v.m_nRelease;
    return m_nBuild < v.m_nBuild;
}

void CVersion::Save(CStream& ar) const
{
    ar << m_nMajor << m_nMinor << m_nRelease << m_nBuild;
}

void CVersion::Load(CStream& ar)
{
    ar >> m_nMajor >> m_nMinor >> m_nRelease >> m_nBuild;
}

CStream& operator<<(CStream& ar, const CVersion& v)
{
    v.Save(ar);
    return ar;
}

CStream& operator>>(CStream& ar, CVersion& v)
{
    v.Load(ar);
    return ar;
}
