// Angles beside a channel or I: the placements from the gap and the legs
// they stand on, the data checks and the drawing.
#include "SecComAngleC.h"

#include "Graph.h"
#include "SecC.h"
#include "SecI.h"
#include "SecL.h"

QD_IMPLEMENT_SECCOM(CSecLLCl, CSecComAngleC, "Sec.Com.LLCl")
QD_IMPLEMENT_SECCOM(CSecLLCs, CSecComAngleC, "Sec.Com.LLCs")
QD_IMPLEMENT_SECCOM(CSecLLIl, CSecComAngleC, "Sec.Com.LLIl")
QD_IMPLEMENT_SECCOM(CSecLLIs, CSecComAngleC, "Sec.Com.LLIs")

CSecComAngleC::CSecComAngleC(bool channel, bool shortLegs) : m_bChannel(channel), m_bShortLegs(shortLegs)
{
    m_ComData[SEC_D] = 100.0;
    AppendMember(new CSecL);
    AppendMember(channel ? static_cast<CSecBase*>(new CSecC) : static_cast<CSecBase*>(new CSecI));
    AppendMember(new CSecL);
    GenSecPosList();
}

std::vector<const char*> CSecComAngleC::MemberKeys() const
{
    return {"Sec.Base.L", m_bChannel ? "Sec.Base.C" : "Sec.Base.I", "Sec.Base.L"};
}

CString CSecComAngleC::GetDesc() const
{
    const CSecBase* l = Member(0);
    const CSecBase* r = Member(1);
    return GetDefaultDesc() + (l ? l->GetDesc() : CString()) + CString("+") + (r ? r->GetDesc() : CString());
}

bool CSecComAngleC::IsBasicData() const
{
    const CSecBase* first = Member(0);
    return first ? first->IsBasicData() : true;
}

bool CSecLLCl::IsBasicData() const
{
    const CSecBase* l = Member(0);
    const CSecBase* c = Member(1);
    return (!l || l->IsBasicData()) && (!c || c->IsBasicData());
}

void CSecComAngleC::Legs(double& Lv, double& Lh, bool& turned) const
{
    const CReal H = M(0, SEC_H), B = M(0, SEC_B);
    if (m_bShortLegs) {
        Lv = SecMin(B, H).toD();
        Lh = SecMax(B, H).toD();
        turned = B < H;
    } else {
        Lv = SecMax(B, H).toD();
        Lh = SecMin(B, H).toD();
        turned = B > H;
    }
}

CRt2D CSecComAngleC::GetRt2D() const
{
    double Lv, Lh;
    bool turned;
    Legs(Lv, Lh, turned);
    const double D = GetCom(SEC_D).toD();
    if (m_bChannel)
        return CRt2D(0.0, 0.0, Lh + D + M(1, SEC_B1).toD(), M(1, SEC_H).toD());
    const double b1 = M(1, SEC_b1).toD();
    const double om = SecMax(M(1, SEC_B1).toD() - b1, M(1, SEC_B2).toD() - M(1, SEC_b2).toD()).toD();
    return CRt2D(0.0, 0.0, Lh + D + b1 + om, M(1, SEC_H).toD());
}

void CSecComAngleC::GenSecPosList()
{
    ResizePos(GetSecNum());
    double Lv, Lh;
    bool turned;
    Legs(Lv, Lh, turned);
    const double cx = M(0, SEC_CX).toD(), cy = M(0, SEC_CY).toD(), Hr = M(1, SEC_H).toD();
    if (turned) {
        SetPos(0, 3, cy, cx);
        SetPos(2, 4, cy, Hr - cx);
    } else {
        SetPos(0, 0, cx, cy);
        SetPos(2, 1, cx, Hr - cy);
    }
    if (m_bChannel) {
        SetPos(1, 2, GetRt2D().Width().toD() - M(1, SEC_CX).toD(), M(1, SEC_CY));
    } else {
        const double b1 = M(1, SEC_b1).toD(), bm = SecMax(M(1, SEC_b2), M(1, SEC_b1)).toD();
        SetPos(1, 0, Lh + GetCom(SEC_D).toD() + b1 - bm + M(1, SEC_CX).toD(), M(1, SEC_CY));
    }
}

bool CSecComAngleC::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    double Lv, Lh;
    bool turned;
    Legs(Lv, Lh, turned);
    const CReal D = GetCom(SEC_D);
    const bool plainWords = m_bChannel && m_bShortLegs;
    if (D < 0.0)
        return Refuse(msg, plainWords ? "两单肢截面水平间距不能小于零" : "两单肢上翼缘水平间距不能小于零");
    if (D > 1000.0)
        return Refuse(msg, plainWords ? "两单肢截面水平间距太大了" : "两单肢上翼缘水平间距太大了");
    if (CReal(2.0 * Lv) > M(1, SEC_H)) {
        if (m_bChannel)
            return Refuse(msg,
                          m_bShortLegs ? "槽钢截面高度太小或角钢短肢尺寸太大" : "槽钢截面高度太小或角钢长肢尺寸太大");
        return Refuse(msg, m_bShortLegs ? "H钢截面高度太小或角钢短肢尺寸太大" : "H钢截面高度太小或角钢长肢尺寸太大");
    }
    const bool overlap = m_bChannel ? CReal(M(1, SEC_B1).toD() + D.toD()) < M(1, SEC_B2)
                                    : CReal(M(1, SEC_b1).toD() + D.toD()) < M(1, SEC_b2);
    if (overlap)
        return Refuse(msg, "两单肢上翼缘水平间距太小");
    return true;
}

void CSecComAngleC::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = !m_bChannel && !m_bShortLegs ? m_pGraph->GetRt2D(CString("Sec")) : GetRt2D();
    const double Wo = r.Width().toD(), Ho = r.Height().toD(), s = SecMax(Ho, Wo).toD();
    const double D = GetCom(SEC_D).toD();
    double Lv, Lh;
    bool turned;
    Legs(Lv, Lh, turned);
    BeginDims(true);
    AddDim(Wo, 0.0, Wo, Ho, Wo + 0.15 * s, Ho / 2.0);
    AddDim(0.0, 0.0, Wo, 0.0, Wo / 2.0, -0.15 * s);
    if (m_bChannel) {
        const double B1c = M(1, SEC_B1).toD();
        AddDim(Wo - B1c - D, Ho, Wo - B1c, Ho, Wo - B1c - D / 2.0, Ho + 0.08 * s);
        if (CReal(Ho - 2.0 * Lv) > 0.0)
            AddDim(0.0, Lv, 0.0, Ho - Lv, -0.08 * s, Ho / 2.0);
    } else {
        AddDim(Lh, Ho, Lh + D, Ho, Lh + D / 2.0, Ho + 0.08 * s);
    }
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecComAngleC::OutputBasic(COutput& out)
{
    OutputComGapLines(out, m_ComData[SEC_D], GetRt2D());
}
