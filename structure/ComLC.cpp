// Combinations and their sets: terms, descriptions, validity after a case is
// removed, and the stored form with the links to the cases.
#include "ComLC.h"

#include <cmath>

#include "BLCs.h"
#include "StoredLists.h"

CComLC::~CComLC() = default;

const CComLCTerm* CComLC::FindTerm(const CString& key) const
{
    for (const CComLCTerm& t : m_Terms)
        if (t.m_pBLC && t.m_pBLC->GetType() == key)
            return &t;
    return nullptr;
}

bool CComLC::Isvalid() const
{
    for (const CComLCTerm& t : m_Terms)
        if (!t.m_pBLC)
            return false;
    return true;
}

bool CComLC::IsContain(const CString& key) const
{
    return FindTerm(key) != nullptr;
}

CString CComLC::GetFullSymbol(const CString& key) const
{
    const CComLCTerm* t = FindTerm(key);
    return t ? t->m_pBLC->GetFullSymbol() : CString();
}

CReal CComLC::GetRatio(const CString& key) const
{
    const CComLCTerm* t = FindTerm(key);
    return t ? t->m_rFactor : CReal(0.0);
}

CString CComLC::GetCustomDesc() const
{
    return m_nCustom != 0 ? "自定义" : "参数生成";
}

CString CComLC::GetDesc() const
{
    CString s;
    bool first = true;
    for (const CComLCTerm& t : m_Terms) {
        const double f = t.m_rFactor.toD();
        if (std::fabs(f) < CReal::GetPrecision())
            continue;
        if (f < 0)
            s += "-";
        else if (!first)
            s += "+";
        s.AppendFormat("%.2f*", std::fabs(f));
        if (t.m_pBLC)
            s += t.m_pBLC->GetFullSymbol();
        first = false;
    }
    return s;
}

CD6 CComLC::GetD6(const CSh1D6& results) const
{
    CD6 sum;
    for (const CComLCTerm& t : m_Terms) {
        // A term without a case, or a case without results, adds nothing.
        if (!t.m_pBLC)
            continue;
        auto it = results.find(t.m_pBLC->GetID());
        if (it == results.end())
            continue;
        for (int i = 0; i < 6; ++i)
            sum[i] += it->second[i] * t.m_rFactor;
    }
    return sum;
}

void CComLC::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_nCustom << static_cast<int32_t>(m_Terms.size());
    for (const CComLCTerm& t : m_Terms)
        ar << t.m_rFactor.toD();
}

void CComLC::Load(CStream& ar)
{
    LoadCommon(ar);
    int32_t n = 0;
    ar >> m_nCustom >> n;
    if (n < 0 || static_cast<uint64_t>(n) * 8 > ar.GetRemaining())
        CStream::ThrowReadError();
    for (int32_t i = 0; i < n; ++i) {
        double f = 0;
        ar >> f;
        m_Terms.push_back(CComLCTerm{CReal(f), CPtr<CBLC>()});
    }
}

void CComLC::SaveRelation(CStream& ar, const CBLCs&) const
{
    // A term whose case is gone stores 0, which no case bears.
    for (const CComLCTerm& t : m_Terms)
        ar << static_cast<int64_t>(t.m_pBLC ? t.m_pBLC->GetID() : 0);
}

void CComLC::LoadRelation(CStream& ar, const CBLCs& blcs)
{
    for (CComLCTerm& t : m_Terms) {
        int64_t id = 0;
        ar >> id;
        t.m_pBLC = blcs.GetBLC(id);
    }
}

// ---------------------------------------------------------------------------

CComLCs::~CComLCs() = default;

CPtr<CComLC> CComLCs::AddComLC(const CComLC& c)
{
    return Append(new CComLC(c), false);
}

CPtr<CComLC> CComLCs::RemoveComLC(int64_t id)
{
    return TakeOut(id);
}

template <class Pred>
void CComLCs::RemoveIf(Pred pred)
{
    for (auto it = m_List.begin(); it != m_List.end();)
        it = (!*it || pred(**it)) ? m_List.erase(it) : std::next(it);
}

void CComLCs::RemoveInvalids()
{
    RemoveIf([](const CComLC& c) { return !c.Isvalid(); });
}

void CComLCs::RemoveGens()
{
    RemoveIf([](const CComLC& c) { return c.IsCustom() == 0; });
}

void CComLCs::Save(CStream& ar)
{
    SaveCommon(ar);
    SaveContents(ar, m_List);
    ar << m_nKind << m_strName << m_IDGen;
}

void CComLCs::Load(CStream& ar)
{
    DestroyAll();
    LoadCommon(ar);
    LoadContents(ar, m_List);
    ar >> m_nKind >> m_strName >> m_IDGen;
}

void CComLCs::SaveRelation(CStream& ar, const CBLCs& blcs) const
{
    for (const CPtr<CComLC>& p : m_List)
        p->SaveRelation(ar, blcs);
}

void CComLCs::LoadRelation(CStream& ar, const CBLCs& blcs)
{
    for (CPtr<CComLC>& p : m_List)
        p->LoadRelation(ar, blcs);
}
