// Supports: the hold of each direction with its springs, their comparison and
// stored form, and the project's support list.
#include "Support.h"

#include <cmath>

namespace {
const char* const kDirNames[6] = {"X", "Y", "Z", "XX", "YY", "ZZ"};
}

CSupport::CSupport()
{
    SetSpring();
}

CSupport::~CSupport() = default;

void CSupport::SetSpring()
{
    for (int i = 0; i < 6; ++i) {
        m_nKind[i] = KIND_FIXED;
        m_rStiff[i] = 0.0;
    }
}

void CSupport::GetSpringParam(int dir, int& kind, CReal& stiffness) const
{
    if (dir < 0 || dir > 5)
        return;
    kind = m_nKind[dir];
    stiffness = m_rStiff[dir];
}

void CSupport::SetSpringParam(int dir, int kind, const CReal& stiffness)
{
    if (dir < 0 || dir > 5)
        return;
    m_nKind[dir] = (kind == KIND_RELEASED || kind == KIND_SPRING) ? kind : KIND_FIXED;
    m_rStiff[dir] = m_nKind[dir] == KIND_SPRING ? stiffness : CReal(0.0);
}

bool CSupport::IsSameHold(const CSupport& other) const
{
    for (int i = 0; i < 6; ++i) {
        if (m_nKind[i] != other.m_nKind[i])
            return false;
        if (std::fabs(m_rStiff[i].toD() - other.m_rStiff[i].toD()) >= CReal::GetPrecision())
            return false;
    }
    return true;
}

CString CSupport::GetDesc() const
{
    CSupport fixed, pinned;
    for (int i = 3; i < 6; ++i)
        pinned.SetSpringParam(i, KIND_RELEASED, 0.0);
    if (IsSameHold(fixed))
        return "固接支座";
    if (IsSameHold(pinned))
        return "铰接支座";
    CString desc;
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            desc += " ";
        desc += kDirNames[i];
        if (m_nKind[i] == KIND_FIXED)
            desc += ":固定";
        else if (m_nKind[i] == KIND_RELEASED)
            desc += ":自由";
        else
            desc += CString::Formatted(":弹簧%g", m_rStiff[i].toD());
    }
    return desc;
}

void CSupport::Save(CStream& ar)
{
    SaveID(ar);
    for (int i = 0; i < 6; ++i)
        ar << m_nKind[i] << m_rStiff[i];
}

void CSupport::Load(CStream& ar)
{
    LoadID(ar);
    for (int i = 0; i < 6; ++i) {
        int32_t kind = KIND_FIXED;
        CReal stiff;
        ar >> kind >> stiff;
        SetSpringParam(i, kind, stiff);
    }
}

CSupports::CSupports()
{
    Reset();
}

CSupports::CSupports(const CSupports& other)
{
    CopyList(other);
}

CSupports& CSupports::operator=(const CSupports& other)
{
    if (this != &other)
        CopyList(other);
    return *this;
}

CSupports::~CSupports() = default;

void CSupports::Reset()
{
    m_Cur = CPtr<CSupport>();
    m_List.clear();
    CPtr<CSupport> fixed(new CSupport);
    fixed->SetID(ID_FIXED);
    CPtr<CSupport> pinned(new CSupport);
    pinned->SetID(ID_PINNED);
    for (int i = 3; i < 6; ++i)
        pinned->SetSpringParam(i, CSupport::KIND_RELEASED, 0.0);
    m_List.push_back(fixed);
    m_List.push_back(pinned);
    m_IDGen.SetLast(ID_PINNED);
    m_Cur = fixed;
}

void CSupports::CopyList(const CSupports& other)
{
    m_Cur = CPtr<CSupport>();
    m_List.clear();
    for (const CPtr<CSupport>& s : other.m_List) {
        CPtr<CSupport> copy(new CSupport(*s));
        m_List.push_back(copy);
        if (other.m_Cur.get() == s.get())
            m_Cur = copy;
    }
    m_IDGen = other.m_IDGen;
}

void CSupports::Save(CStream& ar)
{
    ar << static_cast<int32_t>(m_List.size());
    int32_t cur = -1, index = 0;
    for (const CPtr<CSupport>& s : m_List) {
        s->Save(ar);
        if (s.get() == m_Cur.get())
            cur = index;
        ++index;
    }
    ar << cur;
    ar << m_IDGen;
}

void CSupports::Load(CStream& ar)
{
    if (!ar.IsAttached())
        return;
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        CStream::ThrowReadError();
    List loaded;
    for (int32_t i = 0; i < count; ++i) {
        CPtr<CSupport> s(new CSupport);
        s->Load(ar);
        loaded.push_back(s);
    }
    int32_t cur = -1;
    ar >> cur;
    CIDGen gen;
    ar >> gen;
    // Only a complete record replaces the library.
    m_Cur = CPtr<CSupport>();
    m_List = loaded;
    m_IDGen = gen;
    int32_t index = 0;
    for (const CPtr<CSupport>& s : m_List)
        if (index++ == cur)
            m_Cur = s;
}

CPtr<CSupport> CSupports::AddSupport(const CSupport& support)
{
    CPtr<CSupport> copy(new CSupport(support));
    // Identifiers stay unique even after a library was read back.
    int64_t last = m_IDGen.GetLast();
    for (const CPtr<CSupport>& s : m_List)
        if (s->GetID() > last)
            last = s->GetID();
    m_IDGen.SetLast(last);
    copy->SetID(m_IDGen.NewID());
    m_List.push_back(copy);
    return copy;
}

CPtr<CSupport> CSupports::RemoveSupport(int64_t id)
{
    if (IsDefaultSupport(id))
        return CPtr<CSupport>();
    Iter it = m_List.GetByID(id);
    if (it == m_List.end())
        return CPtr<CSupport>();
    CPtr<CSupport> removed(*it);
    m_List.erase(it);
    if (m_Cur.get() == removed.get())
        m_Cur = m_List.empty() ? CPtr<CSupport>() : m_List.front();
    return removed;
}

void CSupports::SetCurSupport(int64_t id)
{
    CPtr<CSupport> s = m_List.GetPtrByID(id);
    if (s)
        m_Cur = s;
}

bool CSupports::IsAlreadyExist(const CSupport& support) const
{
    for (const CPtr<CSupport>& s : m_List)
        if (s->IsSameHold(support))
            return true;
    return false;
}
