// The steel-concrete I end: its extra outline lines, concrete and the butt
// welds sized by its steel part.
#include "LinkSecSFI.h"

#include "Output.h"
#include "SecRCBase.h"
#include "WeldButt.h"

CLinkSecSFI::CLinkSecSFI()
{
    CLinkSecI::SetSec(GetSec(), nullptr);
    LinkBan2().ResizeInsPt(2);
}

CLinkSecSFI::~CLinkSecSFI() = default;

bool CLinkSecSFI::operator==(const CLinkSecSFI& other) const
{
    return CLinkSecI::operator==(other) && m_Line5 == other.m_Line5 && m_Line6 == other.m_Line6 && m_H == other.m_H;
}

void CLinkSecSFI::Save(CStream& ar)
{
    CLinkSecI::Save(ar);
    ar << m_Line5 << m_Line6 << m_H;
}

void CLinkSecSFI::Load(CStream& ar)
{
    CLinkSecI::Load(ar);
    ar >> m_Line5 >> m_Line6 >> m_H;
}

CPtr<CMatConcrete> CLinkSecSFI::GetMatCon() const
{
    return m_Sec ? CPtr<CMatConcrete>(m_Sec->GetMat()) : CPtr<CMatConcrete>();
}

void CLinkSecSFI::OutputBasicInfo(const CString& title)
{
    if (COutput* out = GetOutput())
        *out << tab << title << GetDesc() << endl;
}

void CLinkSecSFI::CutLines(const CReal& x, std::initializer_list<CLine*> lines) const
{
    const CLine cut = CutLine(x, 0.1);
    for (CLine* l : lines)
        CutEnd(*l, cut);
}

void CLinkSecSFI::Cross(const CReal& x)
{
    CutLines(x, {&Line1(), &Line2(), &Line3(), &Line4(), &m_Line5, &m_Line6});
}

CPtr<CSecBase> CLinkSecSFI::GetSteelPart() const
{
    const CSecRCBase* rc = dynamic_cast<const CSecRCBase*>(m_Sec.get());
    return rc ? rc->GetSec() : CPtr<CSecBase>();
}

bool CLinkSecSFI::ButtWelds(CWeldButt& w1, CWeldButt& w2, CWeldButt* w3, CWeldButt* w4)
{
    const CPtr<CSecBase> steel = GetSteelPart();
    if (!steel)
        return false;
    const CReal bs = steel->Get(SEC_B1), tfs = steel->Get(SEC_TF1), hs = steel->Get(SEC_H);
    LinkSecButtAcross(w1, w2, w3, w4, CLine(Line1().GetStPt(), Line4().GetStPt()), LinkSecMidLine(Line1(), Line2()),
                      LinkSecMidLine(Line3(), Line4()), bs, tfs, hs - 2.0 * tfs, tfs, (bs - tfs) / 2.0);
    return true;
}

bool CLinkSecSFI::InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt& w3, CWeldButt& w4)
{
    return ButtWelds(w1, w2, &w3, &w4);
}

bool CLinkSecSFI::InterSecButt(CWeldButt& w1, CWeldButt& w2)
{
    return ButtWelds(w1, w2, nullptr, nullptr);
}

QD_IMPLEMENT_LELE(CLinkSecSFI, "LEle.LinkSec.SFI")
