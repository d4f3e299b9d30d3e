// The slab bars' stored references to their library schemes.
#include "BanBar.h"

QD_IMPLEMENT_LELE(CBanBar, "LEle.BanBar")

CBanBar::CBanBar(const CBanBar& other) : CLEle(other), m_nTwo(other.m_nTwo), m_Ref(other.m_Ref) {}

CBanBar& CBanBar::operator=(const CBanBar& other)
{
    if (this != &other) {
        CLEle::operator=(other);
        m_nTwo = other.m_nTwo;
        m_Ref = other.m_Ref;
    }
    return *this;
}

CBanBar::~CBanBar() = default;

CString CBanBar::GetDesc() const
{
    return CString("LEle.BanBar");
}

void CBanBar::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_nTwo;
    m_Ref.SaveLibID(ar);
    m_Ref.SaveEntryID(ar, 0);
    ar << m_nTwo;
    if (m_nTwo != 0)
        m_Ref.SaveEntryID(ar, 1);
}

// The schemes are looked up in the library GetSBBans gives, so a stored
// library the project no longer holds leaves its default library's.
void CBanBar::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_nTwo;
    m_Ref.LoadLibID(ar);
    LoadScheme(ar, 0);
    ar >> m_nTwo;
    if (m_nTwo != 0)
        LoadScheme(ar, 1);
}

void CBanBar::LoadScheme(CStream& ar, int k)
{
    int64_t id = 0;
    ar >> id;
    if (ar.IsAttached())
        SetSBBan(id, k);
}

bool CBanBar::operator==(const CBanBar& other) const
{
    return CLEle::operator==(other) && m_nTwo == other.m_nTwo && m_Ref == other.m_Ref;
}

template class TLibRef<SBBanRefTraits, 2>;
