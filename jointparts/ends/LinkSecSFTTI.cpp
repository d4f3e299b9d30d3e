// The steel-concrete cross end: its extra outline lines and the T parts'
// plates taken from its steel part.
#include "LinkSecSFTTI.h"

#include <algorithm>
#include <iterator>

#include "SecCom.h"
#include "SecRCEncased.h"
#include "WeldButt.h"

bool LinkSecCrossParts(const CPtr<CSecBase>& sec, CPtr<CSecBase>& iPart, CPtr<CSecBase>& tPart)
{
    const CSecCom* com = dynamic_cast<const CSecCom*>(sec.get());
    if (!com)
        return false;
    iPart = com->GetSec(CString("Sec.Base.I"));
    tPart = com->GetSec(CString("Sec.Base.T"));
    return iPart && tPart;
}

CLinkSecSFTTI::CLinkSecSFTTI()
{
    SetSec(CPtr<CSecBase>(new CSecSFTTI));
}

CLinkSecSFTTI::~CLinkSecSFTTI() = default;

bool CLinkSecSFTTI::operator==(const CLinkSecSFTTI& other) const
{
    return CLinkSecSFI::operator==(other) && std::equal(std::begin(m_Lines), std::end(m_Lines), other.m_Lines) &&
           std::equal(std::begin(m_Bans), std::end(m_Bans), other.m_Bans);
}

void CLinkSecSFTTI::Save(CStream& ar)
{
    CLinkSecSFI::Save(ar);
    for (const CLine& l : m_Lines)
        ar << l;
    for (CLinkBanSec& b : m_Bans)
        b.Save(ar);
}

void CLinkSecSFTTI::Load(CStream& ar)
{
    CLinkSecSFI::Load(ar);
    for (CLine& l : m_Lines)
        ar >> l;
    for (CLinkBanSec& b : m_Bans)
        b.Load(ar);
}

bool CLinkSecSFTTI::SetSec(const CPtr<CSecBase>& sec)
{
    TakeSec(sec);
    CPtr<CSecBase> iPart, tPart;
    if (!LinkSecCrossParts(GetSteelPart(), iPart, tPart))
        return false;
    const CPtr<CMatSteel> iSteel(iPart->GetMat()), tSteel(tPart->GetMat());
    LinkBan1().SetSBan(iPart->Get(SEC_TF1), iSteel);
    LinkBan2().SetSBan(iPart->Get(SEC_TW), iSteel);
    LinkBan3().SetSBan(iPart->Get(SEC_TF2), iSteel);
    LinkBan4().SetSBan(tPart->Get(SEC_TF1), tSteel);
    LinkBan5().SetSBan(tPart->Get(SEC_TW), tSteel);
    LinkBan7().SetSBan(tPart->Get(SEC_TF1), tSteel);
    LinkBan6().SetSBan(tPart->Get(SEC_TW), tSteel);
    return true;
}

void CLinkSecSFTTI::Cross(const CReal& x)
{
    CutLines(x, {&Line1(), &Line2(), &Line3(), &Line4(), &Line5(), &Line6(), &Line7(), &Line8(), &Line9(), &Line10()});
}

bool CLinkSecSFTTI::InterSecButt(CWeldButt& w1, CWeldButt& w2, CWeldButt& w3, CWeldButt& w4)
{
    CPtr<CSecBase> iPart, tPart;
    if (!LinkSecCrossParts(GetSteelPart(), iPart, tPart))
        return false;
    const CReal bi = iPart->Get(SEC_B1), twi = iPart->Get(SEC_TW), tfi = iPart->Get(SEC_TF1);
    const CReal ht = tPart->Get(SEC_H), bt = tPart->Get(SEC_B1), tft = tPart->Get(SEC_TF1);
    // Each weld runs across its flange's own width; a T's flange stands its
    // height beyond the I's web face.
    LinkSecButtAcross(w1, w2, &w3, &w4, CLine(Line1().GetStPt(), Line4().GetStPt()), LinkSecMidLine(Line1(), Line2()),
                      LinkSecMidLine(Line7(), Line8()), bi, tfi, bt, tft, ht + twi / 2.0 - tft / 2.0);
    return true;
}

QD_IMPLEMENT_LELE(CLinkSecSFTTI, "LEle.LinkSec.SFTTI")
