// The bracket's parameters: section access and the values the editor reads
// and fills.
#include "BracketParam.h"

#include <memory>

#include "SecData.h"
#include "Stream.h"

BRACKET_PARAM::~BRACKET_PARAM() = default;

// The copy constructor works through this operator, so a field left out here would keep its
// default in every copy. A new field also belongs in operator==, Save and Load.
BRACKET_PARAM& BRACKET_PARAM::operator=(const BRACKET_PARAM& other)
{
    if (this == &other)
        return *this;
    m_Sec = other.m_Sec;
    m_Rib = other.m_Rib;
    m_nDirection = other.m_nDirection;
    m_LevelUp = other.m_LevelUp;
    m_N = other.m_N;
    m_H1 = other.m_H1;
    m_LUp = other.m_LUp;
    m_LDnCut = other.m_LDnCut;
    m_LN = other.m_LN;
    m_nRibHSelfDefine = other.m_nRibHSelfDefine;
    return *this;
}

bool BRACKET_PARAM::operator==(const BRACKET_PARAM& other) const
{
    // Two separate section objects with the same content count as equal; one record with a section
    // and one without do not.
    const bool sameSec = m_Sec && other.m_Sec ? m_Sec->Comp(*other.m_Sec) : !m_Sec && !other.m_Sec;
    return sameSec && m_Rib == other.m_Rib && m_nDirection == other.m_nDirection &&
           m_nRibHSelfDefine == other.m_nRibHSelfDefine && m_LevelUp == other.m_LevelUp && m_N == other.m_N &&
           m_H1 == other.m_H1 && m_LUp == other.m_LUp && m_LDnCut == other.m_LDnCut && m_LN == other.m_LN;
}

void BRACKET_PARAM::SetSec(const CPtr<CSecBase>& sec)
{
    if (sec.get() != m_Sec.get())
        m_Sec = sec;
}

CPtr<CMat> BRACKET_PARAM::GetMat() const
{
    return m_Sec ? m_Sec->GetMat() : CPtr<CMat>();
}

CString BRACKET_PARAM::GetMatDesc() const
{
    CPtr<CMat> mat = GetMat();
    return mat ? mat->GetName() : CString();
}

// The empty string for no section matches neither type key that CBracketHandle::FitKind looks for,
// so the bracket's kind is then kept.
CString BRACKET_PARAM::GetSecType() const
{
    return m_Sec ? m_Sec->GetType() : CString();
}

CString BRACKET_PARAM::GetSecDesc() const
{
    return m_Sec ? m_Sec->GetDescWithMat() : CString();
}

CReal BRACKET_PARAM::Sec(int id) const
{
    return m_Sec ? m_Sec->Get(id) : CReal(0.0);
}
CReal BRACKET_PARAM::GetH() const
{
    return Sec(SEC_H);
}
CReal BRACKET_PARAM::GetT() const
{
    return Sec(SEC_TW);
}
CReal BRACKET_PARAM::GetB1() const
{
    return Sec(SEC_B1);
}
CReal BRACKET_PARAM::GetB2() const
{
    return Sec(SEC_B2);
}
CReal BRACKET_PARAM::GetTf1() const
{
    return Sec(SEC_TF1);
}
CReal BRACKET_PARAM::GetTf2() const
{
    return Sec(SEC_TF2);
}

void BRACKET_PARAM::Save(CStream& ar)
{
    ar << m_nDirection << m_LevelUp;
    // A record without a section (a default record, a plain bracket's)
    // stores an empty key in its place.
    if (m_Sec)
        m_Sec->SaveContent(ar);
    else
        ar << CString();
    // Load reads these values in the same order; a change to one needs the same change in the
    // other.
    ar << m_N << m_H1 << m_LUp << m_LDnCut << m_LN << m_nRibHSelfDefine;
    m_Rib.Save(ar);
}

void BRACKET_PARAM::Load(CStream& ar)
{
    ar >> m_nDirection >> m_LevelUp;
    // The side picks which corners of the flanges the layout reads: any other
    // value would read past them.
    if (m_nDirection != 1 && m_nDirection != -1) {
        CString why;
        why.Format("牛腿方向的存储值为%d，只能为1（向右）或-1（向左）", static_cast<int>(m_nDirection));
        CStream::ThrowReadError(why);
    }
    CString key;
    ar >> key;
    if (key.IsEmpty()) {
        m_Sec = CPtr<CSecBase>();
    } else {
        CObj::CNestedLoad depth;
        // Until the section is fully read the unique_ptr owns it, so a read error thrown on the
        // way frees it and leaves m_Sec as it was.
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
        CSecBase* sec = dynamic_cast<CSecBase*>(obj.get());
        // Catches both a key that yields no object and one that yields something other than a
        // section.
        if (!sec)
            CStream::ThrowReadError();
        sec->Load(ar);
        // Ownership is given up before CPtr takes the pointer; otherwise the unique_ptr would
        // delete the section at the end of this block while m_Sec still held it.
        obj.release();
        m_Sec = CPtr<CSecBase>(sec);
    }
    ar >> m_N >> m_H1 >> m_LUp >> m_LDnCut >> m_LN >> m_nRibHSelfDefine;
    m_Rib.Load(ar);
}
