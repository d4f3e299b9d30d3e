// The load-case library's look-ups by kind and symbol, its counts of static
// and seismic cases, and its stored form.
#include "LCLib.h"

#include "LoadLink.h"
#include "StoredLists.h"
#include "StreamFlag.h"

CLCLib::CLCLib()
{
    static const char* const cases[] = {"LC.BLC.Dead",    "LC.BLC.Live",   "LC.BLC.Wind",  "LC.BLC.Wind",
                                        "LC.BLC.Gravity", "LC.BLC.HSeism", "LC.BLC.HSeism"};
    for (const char* key : cases)
        m_BLCs.AddBLC(key);
    AddComLCs(CLCGen::GetSetName(CComLCs::BASIC), CComLCs::BASIC);
    AddComLCs(CLCGen::GetSetName(CComLCs::STANDARD), CComLCs::STANDARD);
    AddComLCs(CLCGen::GetSetName(CComLCs::QUASI), CComLCs::QUASI);
    AddComLCs(CLCGen::GetSetName(CComLCs::FLOORBEAM), CComLCs::FLOORBEAM);
    m_Gen.SetLCLib(this);
    ResetLCs(4);
}

CLCLib::CLCLib(const CLCLib& other)
    : CLC(other), CStoredList<CComLCs>(other), m_bChanged(other.m_bChanged), m_Gen(other.m_Gen), m_BLCs(other.m_BLCs),
      m_pCurLC(other.m_pCurLC), m_pCurSet(other.m_pCurSet), m_SetOwner(other.m_SetOwner)
{
    m_Gen.SetLCLib(this);
}

CLCLib::~CLCLib()
{
    CLoadLinks::Forget(this);
    // A copy that still holds the same sets keeps them.
    LetGoAll(m_SetOwner.IsSole());
    m_pCurLC = CPtr<CLC>();
    m_pCurSet = CPtr<CComLCs>();
}

CPtr<CBLC> CLCLib::RemoveBLC(int64_t id)
{
    CPtr<CBLC> p = m_BLCs.RemoveBLC(id);
    for (CPtr<CComLCs>& s : m_List)
        if (s)
            s->RemoveInvalids();
    return p;
}

CPtr<CBLC> CLCLib::GetDeadLoad() const
{
    for (auto it = m_BLCs.GetBegin(); it != m_BLCs.GetEnd(); ++it)
        if (*it && (*it)->GetType() == "LC.BLC.Dead")
            return *it;
    return CPtr<CBLC>();
}

CPtr<CBLC> CLCLib::GetGravityLoad() const
{
    for (auto it = m_BLCs.GetBegin(); it != m_BLCs.GetEnd(); ++it)
        if (*it && (*it)->GetType() == "LC.BLC.Gravity")
            return *it;
    return CPtr<CBLC>();
}

CPtr<CBLC> CLCLib::GetBLCByFullSymbol(const CString& symbol) const
{
    for (auto it = m_BLCs.GetBegin(); it != m_BLCs.GetEnd(); ++it)
        if (*it && (*it)->GetFullSymbol() == symbol)
            return *it;
    return CPtr<CBLC>();
}

int CLCLib::CountKinds(const char* const* keys, int n) const
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (m_BLCs.IsContain(keys[i]))
            ++count;
    return count;
}

int CLCLib::GetStaticLCTypeNum() const
{
    static const char* const keys[] = {"LC.BLC.Dead",  "LC.BLC.Live",        "LC.BLC.Wind",
                                       "LC.BLC.Crane", "LC.BLC.Temperature", "LC.BLC.Other"};
    return CountKinds(keys, 6);
}

int CLCLib::GetSeismLCTypeNum() const
{
    static const char* const keys[] = {"LC.BLC.Gravity", "LC.BLC.HSeism", "LC.BLC.VSeism"};
    return CountKinds(keys, 3);
}

int CLCLib::GetHSeismLCNum() const
{
    int n = 0;
    for (auto it = m_BLCs.GetBegin(); it != m_BLCs.GetEnd(); ++it)
        if (*it && (*it)->GetType() == "LC.BLC.HSeism")
            ++n;
    return n;
}

int CLCLib::GetSeismLCNum() const
{
    int n = 0;
    for (auto it = m_BLCs.GetBegin(); it != m_BLCs.GetEnd(); ++it)
        if (*it && (*it)->GetIsSeism())
            ++n;
    return n;
}

int CLCLib::GetStaticLCNum() const
{
    int n = 0;
    for (auto it = m_BLCs.GetBegin(); it != m_BLCs.GetEnd(); ++it)
        if (*it && !(*it)->GetIsSeism())
            ++n;
    return n;
}

CPtr<CComLCs> CLCLib::GetComLCs(const CString& name) const
{
    for (const CPtr<CComLCs>& s : m_List)
        if (s && s->GetName() == name)
            return s;
    return CPtr<CComLCs>();
}

CPtr<CComLCs> CLCLib::AddComLCs(const CString& name, int kind)
{
    CPtr<CComLCs> p = Append(new CComLCs, true);
    p->SetLoadComType(kind);
    p->SetName(name);
    return p;
}

void CLCLib::ResetLCs(int kind)
{
    if (kind >= 0 && kind <= 3) {
        m_Gen.GenLCs(kind);
    } else if (kind == 4) {
        m_Gen.GenLCs(CComLCs::BASIC);
        m_Gen.GenLCs(CComLCs::STANDARD);
        m_Gen.GenLCs(CComLCs::QUASI);
        m_Gen.GenLCs(CComLCs::FLOORBEAM);
    }
}

void CLCLib::SetCurBLC(int64_t id)
{
    CPtr<CBLC> p = GetBLC(id);
    if (p)
        m_pCurLC = p;
}

void CLCLib::SetCurComLC(int64_t setID, int64_t comID)
{
    m_pCurSet = GetComLCs(setID);
    if (!m_pCurSet)
        return;
    CPtr<CComLC> c = m_pCurSet->GetComLC(comID);
    if (c)
        m_pCurLC = c;
}

void CLCLib::Save(CStream& ar)
{
    SaveCommon(ar);
    WriteFlag(ar, m_bChanged);
    m_Gen.Save(ar);
    m_BLCs.Save(ar);
    ar << m_IDGen;
    SaveContents(ar, m_List);

    ar << static_cast<int32_t>(m_pCurLC ? 1 : 0);
    if (m_pCurLC) {
        const CString key = m_pCurLC->GetType();
        ar << key;
        if (key == "LC.ComLC") {
            // The set of the combination: the current set, or else the set
            // that holds it (0 when none does).
            int64_t setID = 0;
            if (m_pCurSet && m_pCurSet->GetComLC(m_pCurLC->GetID()).get() == m_pCurLC.get()) {
                setID = m_pCurSet->GetID();
            } else {
                for (const CPtr<CComLCs>& s : m_List)
                    if (s && s->GetComLC(m_pCurLC->GetID()).get() == m_pCurLC.get()) {
                        setID = s->GetID();
                        break;
                    }
            }
            ar << setID;
        }
        ar << static_cast<int64_t>(m_pCurLC->GetID());
    }
    for (CPtr<CComLCs>& s : m_List)
        s->SaveRelation(ar, m_BLCs);
}

void CLCLib::Load(CStream& ar)
{
    CLoadLinks::CScope scope;
    CLoadLinks::SetReadingLCLib(this);
    LoadCommon(ar);
    m_bChanged = ReadFlag(ar);
    m_Gen.Load(ar);
    m_BLCs.Load(ar);
    ar >> m_IDGen;
    DestroyAll();
    m_SetOwner.Renew();
    LoadContents(ar, m_List);

    int32_t cur = 0;
    ar >> cur;
    if (cur == 1) {
        CString key;
        ar >> key;
        if (key == "LC.ComLC") {
            int64_t setID = 0, comID = 0;
            ar >> setID;
            m_pCurSet = GetComLCs(setID);
            ar >> comID;
            if (m_pCurSet) {
                CPtr<CComLC> c = m_pCurSet->GetComLC(comID);
                if (c)
                    m_pCurLC = c;
            }
        } else {
            int64_t id = 0;
            ar >> id;
            CPtr<CBLC> p = GetBLC(id);
            if (p)
                m_pCurLC = p;
        }
    }
    for (CPtr<CComLCs>& s : m_List)
        s->LoadRelation(ar, m_BLCs);
    scope.Done();
}
