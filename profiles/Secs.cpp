// The project's section list: adding, finding and removing sections, the
// current section, and its storage.
#include "Secs.h"

#include <iterator>
#include <typeinfo>

#include "Mat.h"
#include "SecRCBase.h"
#include "Stream.h"

namespace {

// Sections compare their materials as objects. The library and a tool may
// hold two objects of one material record (one made again when the material
// library was edited or fell back to its defaults): the copy takes the
// entry's object wherever both name the same record, in the section and in
// the steel section of a steel-concrete one.
void TakeEntrysMaterials(const CSecBase& entry, CSecBase& copy)
{
    const CPtr<CMat> mine = entry.GetMat(), theirs = copy.GetMat();
    if (mine && theirs && mine.get() != theirs.get() && mine->GetID() == theirs->GetID() &&
        typeid(*mine) == typeid(*theirs))
        copy.SetMat(mine);
    const auto* rcEntry = dynamic_cast<const CSecRCBase*>(&entry);
    const auto* rcCopy = dynamic_cast<const CSecRCBase*>(&copy);
    if (rcEntry && rcCopy && rcEntry->GetSec() && rcCopy->GetSec())
        TakeEntrysMaterials(*rcEntry->GetSec(), *rcCopy->GetSec());
}

} // namespace

CSecs::CSecs() : m_itCur(m_Secs.end()) {}

CSecs::CSecs(const CSecs& other) : m_itCur(m_Secs.end())
{
    *this = other;
}

CSecs& CSecs::operator=(const CSecs& other)
{
    if (this == &other)
        return *this;
    Clear();
    for (auto it = other.m_Secs.begin(); it != other.m_Secs.end(); ++it) {
        CPtr<CSecBase> copy(static_cast<CSecBase*>((*it)->Clone()));
        auto pos = m_Secs.insert(m_Secs.end(), copy);
        if (it == List::const_iterator(other.m_itCur))
            m_itCur = pos;
        // The clones keep their identifiers: the next new one must not repeat them.
        if ((*it)->GetID() > m_nCounter)
            m_nCounter = (*it)->GetID();
    }
    return *this;
}

void CSecs::Clear()
{
    m_Secs.clear();
    m_itCur = m_Secs.end();
}

CPtr<CSecBase> CSecs::AddSec(const CPtr<CSecBase>& sec)
{
    if (sec && sec->GetID() == 0)
        sec->SetID(++m_nCounter);
    m_Secs.push_back(sec);
    return sec;
}

bool CSecs::IsAlreadyExist(const CPtr<CSecBase>& sec) const
{
    if (!sec)
        return false;
    for (const auto& s : m_Secs)
        if (s && s->Comp(*sec))
            return true;
    // Compared again with the materials as records (see TakeEntrysMaterials),
    // on a copy: the section asked about stays as it is. An entry without a
    // material of its own keeps the project's default once asked, as any
    // copy of it would.
    for (const auto& s : m_Secs) {
        if (!s || s->GetType() != sec->GetType())
            continue;
        CPtr<CSecBase> copy(static_cast<CSecBase*>(sec->Clone()));
        TakeEntrysMaterials(*s, *copy);
        if (s->Comp(*copy))
            return true;
    }
    // An entry holds the properties it was measured with, under the
    // materials of that day: a steel-concrete section's properties follow
    // the moduli, so the same section measured again under a material
    // library the engineer edited, or one that fell back to its defaults,
    // differs from its entry. A copy of the entry, given the section's
    // materials and measured again, that matches is the section.
    for (const auto& s : m_Secs) {
        if (!s || s->GetType() != sec->GetType())
            continue;
        CPtr<CSecBase> entry(static_cast<CSecBase*>(s->Clone()));
        TakeEntrysMaterials(*sec, *entry);
        entry->Measure();
        if (entry->Comp(*sec))
            return true;
    }
    return false;
}

CPtr<CSecBase> CSecs::RemoveSec(int64_t id)
{
    auto it = m_Secs.GetByID(id);
    if (it == m_Secs.end())
        return CPtr<CSecBase>();
    CPtr<CSecBase> removed(*it);
    if (it == m_itCur)
        m_itCur = m_Secs.end();
    m_Secs.erase(it);
    return removed;
}

CPtr<CSecBase> CSecs::GetSec(int64_t id) const
{
    return m_Secs.GetPtrByID(id);
}

CPtr<CSecBase> CSecs::GetCurSec() const
{
    return m_itCur == m_Secs.end() ? CPtr<CSecBase>() : CPtr<CSecBase>(*m_itCur);
}

void CSecs::SetCurSec(int64_t id)
{
    m_itCur = m_Secs.GetByID(id);
}

void CSecs::Save(CStream& ar) const
{
    ar << static_cast<int32_t>(m_Secs.size());
    int32_t index = 0, cur = static_cast<int32_t>(m_Secs.size());
    for (auto it = m_Secs.begin(); it != m_Secs.end(); ++it, ++index) {
        (*it)->SaveContent(ar);
        if (it == List::const_iterator(m_itCur))
            cur = index;
    }
    ar << static_cast<int64_t>(m_nCounter) << cur;
}

void CSecs::Load(CStream& ar)
{
    Clear();
    int32_t count = 0;
    ar >> count;
    for (int32_t i = 0; i < count; ++i) {
        CObj* obj = CObj::LoadContent(ar);
        CSecBase* sec = dynamic_cast<CSecBase*>(obj);
        if (!sec) {
            delete obj; // a stored object that is no section
            CStream::ThrowReadError();
        }
        m_Secs.push_back(CPtr<CSecBase>(sec));
    }
    int64_t counter = 0;
    ar >> counter;
    m_nCounter = counter;
    int32_t cur = 0;
    ar >> cur;
    m_itCur = m_Secs.end();
    if (cur >= 0 && cur < count && cur < static_cast<int32_t>(m_Secs.size()))
        m_itCur = std::next(m_Secs.begin(), cur);
}
