// The shared record of CPtr holders and the object lists of the model.
#include "Ptr.h"

#include <algorithm>

std::vector<CPtrBase*> CPtrBase::CShare::Holders() const
{
    std::vector<CPtrBase*> live;
    live.reserve(m_Holders.size() - m_nCleared);
    for (CPtrBase* h : m_Holders)
        if (h)
            live.push_back(h);
    return live;
}

void CPtrBase::CShare::Join(CPtrBase* holder)
{
    holder->m_nSlot = m_Holders.size();
    m_Holders.push_back(holder);
}

void CPtrBase::CShare::Leave(CPtrBase* holder)
{
    size_t slot = holder->m_nSlot;
    if (slot >= m_Holders.size() || m_Holders[slot] != holder) {
        // Not where it says it stands: look for it rather than clear another.
        auto it = std::find(m_Holders.begin(), m_Holders.end(), holder);
        if (it == m_Holders.end())
            return;
        slot = static_cast<size_t>(it - m_Holders.begin());
    }
    m_Holders[slot] = nullptr;
    ++m_nCleared;
    // Temporary copies come and go at the back.
    while (!m_Holders.empty() && !m_Holders.back()) {
        m_Holders.pop_back();
        --m_nCleared;
    }
    if (m_nCleared > 8 && m_nCleared * 2 > m_Holders.size()) {
        size_t n = 0;
        for (CPtrBase* h : m_Holders)
            if (h) {
                h->m_nSlot = n;
                m_Holders[n++] = h;
            }
        m_Holders.resize(n);
        m_nCleared = 0;
    }
}

CPtrBase& CPtrBase::operator=(const CPtrBase& other)
{
    if (this == &other || (m_pShare == other.m_pShare && m_pObj == other.m_pObj))
        return *this;
    // Share first through a temporary: releasing could destroy the object
    // that owns the other holder.
    CPtrBase keep(other);
    Release();
    ShareAs(keep, keep.m_pObj);
    return *this;
}

void CPtrBase::AdoptRaw(void* obj, void* owned, void (*pfnDelete)(void*))
{
    Release();
    if (!obj)
        return;
    CShare* share = new CShare;
    share->m_nCount = 1;
    share->Join(this);
    share->m_pOwned = owned;
    share->m_pfnDelete = pfnDelete;
    m_pShare = share;
    m_pObj = obj;
}

void CPtrBase::Share(const CPtrBase& other)
{
    ShareAs(other, other.m_pObj);
}

void CPtrBase::ShareAs(const CPtrBase& other, void* obj)
{
    if (m_pShare)
        Release();
    if (!other.m_pShare || !obj)
        return;
    m_pShare = other.m_pShare;
    m_pObj = obj;
    ++m_pShare->m_nCount;
    m_pShare->Join(this);
}

void CPtrBase::Release()
{
    CShare* share = m_pShare;
    m_pShare = nullptr;
    m_pObj = nullptr;
    if (!share)
        return;
    share->Leave(this);
    if (--share->m_nCount > 0)
        return;
    void* owned = share->m_pOwned;
    void (*pfnDelete)(void*) = share->m_pfnDelete;
    delete share;
    if (pfnDelete)
        pfnDelete(owned);
}

void CPtrBase::Reset()
{
    Release();
    if (CPtrlistBase* list = m_pList)
        list->RemoveEmpty(); // may destroy this holder: touch nothing after
}

void CPtrBase::ResetOthers()
{
    CShare* share = m_pShare;
    if (!share)
        return;
    std::vector<CPtrBase*> others;
    for (CPtrBase* h : share->Holders())
        if (h != this)
            others.push_back(h);
    share->m_Holders.assign(1, this);
    share->m_nCleared = 0;
    m_nSlot = 0;
    share->m_nCount = 1;
    // One at a time: each is detached from the record, then reset, which
    // only takes it out of its list. A list drops every empty element, so
    // a holder still to come must not be empty yet.
    for (CPtrBase* h : others) {
        h->m_pShare = nullptr;
        h->m_pObj = nullptr;
        h->Reset();
    }
}

void CPtrBase::DestroyShared()
{
    CShare* share = m_pShare;
    if (!share)
        return;
    const std::vector<CPtrBase*> holders = share->Holders();
    void* owned = share->m_pOwned;
    void (*pfnDelete)(void*) = share->m_pfnDelete;
    delete share;
    // Every holder leaves first (as in ResetOthers), this one last because
    // its list may destroy it; then the object goes, through the locals.
    for (CPtrBase* h : holders) {
        if (h == this)
            continue;
        h->m_pShare = nullptr;
        h->m_pObj = nullptr;
        h->Reset();
    }
    m_pShare = nullptr;
    m_pObj = nullptr;
    Reset();
    if (pfnDelete)
        pfnDelete(owned);
}

void CIDIndex::Clear()
{
    m_Map.clear();
}

void CIDIndex::Add(int64_t nID, Slot slot)
{
    m_Map.emplace(nID, slot);
}

bool CIDIndex::Find(int64_t nID, Slot& slot) const
{
    auto f = m_Map.find(nID);
    if (f == m_Map.end())
        return false;
    slot = f->second;
    return true;
}
