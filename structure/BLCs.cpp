// The case list kept sorted by kind, its identifiers and per-kind indices,
// and its stored form.
#include "BLCs.h"

#include "LoadLink.h"

#include <iterator>

CBLCs::CBLCs()
{
    // A handful of cases: look-ups walk the list.
    m_List.EnableIndex(false);
}

CBLCs::CBLCs(const CBLCs& other) : CLC(other), CStoredList<CBLC>(other)
{
    m_List.EnableIndex(false);
}

CBLCs::~CBLCs() = default;

CPtr<CBLC> CBLCs::AddBLC(const CString& key)
{
    CObj* obj = CObjCreator::Inst().Create(key);
    CBLC* blc = dynamic_cast<CBLC*>(obj);
    if (!blc) {
        delete obj;
        return CPtr<CBLC>();
    }
    CPtr<CBLC> p(blc);
    p->SetID(m_IDGen.NewID());

    // The first case the new one sorts before (binary search on the sorted
    // list); the new case goes in front of it, or at the end.
    Iter first = m_List.begin();
    size_t n = m_List.size();
    while (n > 0) {
        const size_t half = n / 2;
        Iter mid = std::next(first, static_cast<std::ptrdiff_t>(half));
        if (*p < **mid) {
            n = half;
        } else {
            first = std::next(mid);
            n = n - half - 1;
        }
    }
    m_List.insert(first, p);
    ResetBLCIndex();
    return p;
}

CPtr<CBLC> CBLCs::RemoveBLC(int64_t id)
{
    CPtr<CBLC> p = TakeOut(id);
    ResetBLCIndex();
    return p;
}

bool CBLCs::IsContain(const CString& key) const
{
    for (const CPtr<CBLC>& p : m_List)
        if (p && p->GetType() == key)
            return true;
    return false;
}

void CBLCs::GetSequence(std::vector<int64_t>& seq) const
{
    for (size_t i = 1; i <= m_List.size(); ++i)
        seq.push_back(static_cast<int64_t>(i));
}

void CBLCs::GetIDMap(std::map<int64_t, int64_t>& map) const
{
    map.clear();
    int64_t pos = 0;
    for (const CPtr<CBLC>& p : m_List) {
        ++pos;
        if (p)
            map[p->GetID()] = pos;
    }
}

void CBLCs::ResetBLCIndex()
{
    std::map<CString, int> counts;
    for (const CPtr<CBLC>& p : m_List)
        if (p)
            ++counts[p->GetType()];
    CString prev;
    int run = 0;
    for (CPtr<CBLC>& p : m_List) {
        if (!p)
            continue;
        const CString key = p->GetType();
        if (key != prev) {
            p->SetIndex(counts[key] != 1 ? 1 : 0);
            run = 1;
        } else {
            p->SetIndex(++run);
        }
        prev = key;
    }
}

void CBLCs::Save(CStream& ar)
{
    CLC::SaveCommon(ar);
    SaveContents(ar, m_List);
    ar << m_IDGen;
}

void CBLCs::Load(CStream& ar)
{
    CLoadLinks::CScope scope;
    DestroyAll();
    CLC::LoadCommon(ar);
    LoadContents(ar, m_List);
    ar >> m_IDGen;
    scope.Done();
}
