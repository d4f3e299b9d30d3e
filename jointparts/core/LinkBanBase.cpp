// The plate base: thickness, steel and strengths from the plate library
// (GB 50017-2003 table 3.4.1-1 by thickness) and the stored form.
#include "LinkBanBase.h"

#include "Output.h"

// ---------------------------------------------------------------- ILinkBan

ILinkBan::ILinkBan(const ILinkBan& other) : CLEle(other)
{
    *this = other;
}

// The copy constructor ends in this operator, so a field added to the class is copied in both
// cases once it is listed here. The comparison and the SaveCommon and LoadCommon pair keep their
// own lists.
ILinkBan& ILinkBan::operator=(const ILinkBan& other)
{
    if (this == &other)
        return *this;
    CLEle::operator=(other);
    m_RefPt = other.m_RefPt;
    m_bFocus = other.m_bFocus;
    return *this;
}

ILinkBan::~ILinkBan() = default;

bool ILinkBan::operator==(const ILinkBan& other) const
{
    return m_RefPt == other.m_RefPt && m_bFocus == other.m_bFocus;
}

void ILinkBan::SaveCommon(CStream& ar)
{
    CLEle::SaveCommon(ar);
    // The flag takes four bytes, three of them zero, and LoadCommon reads the same four; another
    // size here would shift whatever follows in the stream.
    const uint8_t flag[4] = {static_cast<uint8_t>(m_bFocus ? 1 : 0), 0, 0, 0};
    ar << m_RefPt.x << m_RefPt.y << m_RefPt.z;
    ar.Write(flag, sizeof flag);
}

void ILinkBan::LoadCommon(CStream& ar)
{
    CLEle::LoadCommon(ar);
    uint8_t flag[4] = {0, 0, 0, 0};
    ar >> m_RefPt.x >> m_RefPt.y >> m_RefPt.z;
    ar.Read(flag, sizeof flag);
    // The buffer starts as zeros, so taking it when the stream is not attached could clear the
    // present focus.
    if (ar.IsAttached())
        m_bFocus = flag[0] != 0;
}

// ---------------------------------------------------------------- CLinkBanBase

CLinkBanBase::CLinkBanBase(const CLinkBanBase& other) : ILinkBan(other)
{
    *this = other;
}

CLinkBanBase& CLinkBanBase::operator=(const CLinkBanBase& other)
{
    if (this == &other)
        return *this;
    ILinkBan::operator=(other);
    m_Ref = other.m_Ref;
    m_RefusedT = other.m_RefusedT;
    return *this;
}

CLinkBanBase::~CLinkBanBase() = default;

bool CLinkBanBase::operator==(const CLinkBanBase& other) const
{
    // m_RefusedT is copied by assignment but left out here: two plates with the same library entry
    // compare equal even if one of them was refused a thickness.
    return ILinkBan::operator==(other) && m_Ref == other.m_Ref;
}

void CLinkBanBase::SetSBanByIndex(int i)
{
    CPtr<CSBans> lib = GetSBans();
    if (!lib || i < 0)
        return;
    for (auto it = lib->GetBeginSBan(); it != lib->GetEndSBan(); ++it) {
        // Counts i down to zero along the library: i = 2 passes two plates and takes the third. An
        // index past the end runs out of the loop and changes nothing, the refusal included.
        if (i-- == 0) {
            m_Ref.SetEntry(*it);
            m_RefusedT = 0.0;
            return;
        }
    }
}

CString StockShortText(const CReal& t)
{
    return CString::Formatted("钢板库中没有厚度不小于%gmm的钢板，请在钢板库中补充！", t.toD());
}

void CLinkBanBase::SetSBan(const CReal& t, const CPtr<CMatSteel>& steel)
{
    // The refusal is kept so that the joint's check can say it.
    if (!PickSBan(t, steel))
        m_RefusedT = t;
}

bool CLinkBanBase::PickSBan(const CReal& t, const CPtr<CMatSteel>& steel)
{
    CPtr<CSBans> lib = GetSBans();
    if (!lib)
        return false;
    // The library answers its default plate when none is thick enough.
    CPtr<CSBan> plate = lib->SelSBan(t, steel, false);
    // A request for 45 mm answered with a 20 mm default plate is refused here, while a plate of
    // exactly t passes. On refusal neither the plate nor m_RefusedT changes; recording the
    // thickness is left to SetSBan.
    if (!plate || plate->GetT() < t)
        return false;
    m_Ref.SetEntry(plate);
    m_RefusedT = 0.0;
    return true;
}

CReal CLinkBanBase::GetT() const
{
    CPtr<CSBan> p = GetSBan();
    return p ? p->GetT() : CReal(0.0);
}

CPtr<CMatSteel> CLinkBanBase::GetMat() const
{
    CPtr<CSBan> p = GetSBan();
    return p ? CPtr<CMatSteel>(p->GetMat()) : CPtr<CMatSteel>();
}

CReal CLinkBanBase::GetF() const
{
    CPtr<CSBan> p = GetSBan();
    return p ? p->GetF() : CReal(0.0);
}

CReal CLinkBanBase::GetFu() const
{
    CPtr<CSBan> p = GetSBan();
    return p ? p->GetFu() : CReal(0.0);
}

CReal CLinkBanBase::GetFv() const
{
    CPtr<CSBan> p = GetSBan();
    return p ? p->GetFv() : CReal(0.0);
}

CReal CLinkBanBase::GetFce() const
{
    CPtr<CSBan> p = GetSBan();
    return p ? p->GetFce() : CReal(0.0);
}

void CLinkBanBase::GetSpec(CString& spec, CReal& length, CReal& volume) const
{
    CReal width, t;
    GetInfo(width, t, length);
    CString tt = CString::Formatted("%.1f", t.toD());
    // A whole thickness loses its decimal: 10 gives "10.0" and then "10", while 12.5 stays "12.5".
    // The test is on the rounded text, so 9.96 also ends as "10".
    if (tt.Right(1) == "0")
        tt = CString::Formatted("%.0f", t.toD());
    spec = CString::Formatted("-%.0fX", width.toD()) + tt;
    volume = length * width * t;
}

CString CLinkBanBase::GetNo() const
{
    CString spec;
    CReal length, volume;
    GetSpec(spec, length, volume);
    return spec + CString::Formatted("X%.0lf", length.toD());
}

void CLinkBanBase::OutputBasicInfo(const CString& caption, COutput* out) const
{
    if (!out)
        return;
    CReal width, t, length;
    GetInfo(width, t, length);
    *out << tab << caption << length << " mm×" << width << " mm，厚：" << t << " mm" << endl;
}

void CLinkBanBase::SaveCommon(CStream& ar)
{
    ILinkBan::SaveCommon(ar);
    m_Ref.Save(ar);
}

void CLinkBanBase::LoadCommon(CStream& ar)
{
    ILinkBan::LoadCommon(ar);
    m_Ref.Load(ar);
}

// Matches the extern template in the header, which keeps the users of that header from
// instantiating the class implicitly; without this line they would not link.
template class TLibRef<SBanRefTraits>;
