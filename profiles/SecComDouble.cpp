// The side-by-side pairs: placements from the gap, data checks and drawing.
#include "SecComDouble.h"

#include "Graph.h"
#include "SecC.h"
#include "SecI.h"
#include "SecL.h"

QD_IMPLEMENT_SECCOM(CSecII, CSecComPair, "Sec.Com.II")
QD_IMPLEMENT_SECCOM(CSecJC, CSecComPair, "Sec.Com.JC")
QD_IMPLEMENT_SECCOM(CSecJLl, CSecJL, "Sec.Com.JLl")
QD_IMPLEMENT_SECCOM(CSecJLs, CSecJL, "Sec.Com.JLs")

// ---------------------------------------------------------------- pairs

bool CSecComPair::IsBasicData() const
{
    const CSecBase* first = Member(0);
    return first ? first->IsBasicData() : true;
}

bool CSecComPair::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    const CReal D = GetCom(SEC_D);
    if (D < 0.0) {
        msg = CString(MsgNegative());
        return false;
    }
    if (D > 1000.0) {
        msg = CString(MsgTooLarge());
        return false;
    }
    return true;
}

void CSecComPair::DimFrame(double& Wo, double& Ho, double& gapX, double& widthX) const
{
    const CRt2D r = GetRt2D();
    Wo = r.Width().toD();
    Ho = r.Height().toD();
    gapX = Wo / 2.0 - GetCom(SEC_D).toD() / 2.0;
    widthX = Wo / 2.0;
}

void CSecComPair::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    double Wo, Ho, gapX, widthX;
    DimFrame(Wo, Ho, gapX, widthX);
    const double D = GetCom(SEC_D).toD(), s = SecMax(Ho, Wo).toD();
    BeginDims(true);
    AddDim(Wo, 0.0, Wo, Ho, Wo + 0.15 * s, Ho / 2.0);
    AddDim(0.0, 0.0, Wo, 0.0, widthX, -0.15 * s);
    AddDim(gapX, Ho, gapX + D, Ho, Wo / 2.0, Ho + 0.08 * s);
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecComPair::OutputBasic(COutput& out)
{
    OutputComGapLines(out, m_ComData[SEC_D], GetRt2D());
}

// ---------------------------------------------------------------- CSecII

CSecII::CSecII()
{
    m_ComData[SEC_D] = 100.0;
    AppendMember(new CSecI);
    AppendMember(new CSecI);
    GenSecPosList();
}

CString CSecII::GetDesc() const
{
    const CSecBase* first = Member(0);
    return CString("双工箱形") + (first ? first->GetDesc() : CString());
}

void CSecII::GenSecPosList()
{
    ResizePos(GetSecNum());
    const CReal cx = M(0, SEC_CX), cy = M(0, SEC_CY);
    SetPos(0, 0, cx, cy);
    SetPos(1, 0, M(0, SEC_B1).toD() + GetCom(SEC_D).toD() + cx.toD(), cy);
}

CRt2D CSecII::GetRt2D() const
{
    const double b1 = M(0, SEC_b1).toD(), b2 = M(0, SEC_b2).toD();
    const double bm = SecMax(b1, b2).toD();
    const double om = SecMax(M(0, SEC_B1).toD() - b1, M(0, SEC_B2).toD() - b2).toD();
    return CRt2D(0.0, 0.0, GetCom(SEC_D).toD() + M(0, SEC_B1).toD() + bm + om, M(0, SEC_H).toD());
}

bool CSecII::CheckData(CString& msg) const
{
    if (!CSecComPair::CheckData(msg))
        return false;
    if (CReal(M(0, SEC_B1).toD() + GetCom(SEC_D).toD()) < M(0, SEC_B2)) {
        msg = CString("两单肢上翼缘水平间距太小");
        return false;
    }
    return true;
}

void CSecII::DimFrame(double& Wo, double& Ho, double& gapX, double& widthX) const
{
    const CRt2D r = m_pGraph->GetRt2D(CString("Sec"));
    Wo = r.Width().toD();
    Ho = r.Height().toD();
    const double b1 = M(0, SEC_b1).toD();
    const double bm = SecMax(b1, M(0, SEC_b2)).toD();
    gapX = bm + M(0, SEC_B1).toD() - b1;
    widthX = (gapX + Wo) / 2.0;
}

// ---------------------------------------------------------------- CSecJC

CSecJC::CSecJC()
{
    m_ComData[SEC_D] = 10.0;
    AppendMember(new CSecC);
    AppendMember(new CSecC);
    GenSecPosList();
}

CString CSecJC::GetDesc() const
{
    const CSecBase* first = Member(0);
    return CString("双槽(C)钢H形") + (first ? first->GetDesc() : CString());
}

void CSecJC::GenSecPosList()
{
    ResizePos(GetSecNum());
    const double bm = SecMax(M(0, SEC_B1), M(0, SEC_B2)).toD();
    const double cx = M(0, SEC_CX).toD(), cy = M(0, SEC_CY).toD();
    SetPos(0, 2, bm - cx, cy);
    SetPos(1, 0, bm + GetCom(SEC_D).toD() + cx, cy);
}

CRt2D CSecJC::GetRt2D() const
{
    const double bm = SecMax(M(0, SEC_B1), M(0, SEC_B2)).toD();
    return CRt2D(0.0, 0.0, GetCom(SEC_D).toD() + 2.0 * bm, M(0, SEC_H).toD());
}

// ---------------------------------------------------------------- CSecJL

CSecJL::CSecJL(bool shortLegs) : m_bShortLegs(shortLegs)
{
    m_ComData[SEC_D] = 20.0;
    AppendMember(new CSecL);
    AppendMember(new CSecL);
}

void CSecJL::GenSecPosList()
{
    ResizePos(GetSecNum());
    const CReal H = M(0, SEC_H), B = M(0, SEC_B);
    const double h = H.toD(), b = B.toD(), D = GetCom(SEC_D).toD();
    const double cx = M(0, SEC_CX).toD(), cy = M(0, SEC_CY).toD();
    // The leg that must stand is B: both angles are first turned about y = x.
    if (m_bShortLegs ? B < H : B > H) {
        SetPos(0, 5, h - cy, cx);
        SetPos(1, 3, D + h + cy, cx);
    } else {
        SetPos(0, 2, b - cx, cy);
        SetPos(1, 0, D + b + cx, cy);
    }
}

CRt2D CSecJL::GetRt2D() const
{
    const CReal H = M(0, SEC_H), B = M(0, SEC_B), D = GetCom(SEC_D);
    if (m_bShortLegs)
        return CRt2D(0.0, 0.0, D.toD() + 2.0 * SecMax(B, H).toD(), SecMin(H, B).toD());
    return CRt2D(0.0, 0.0, D.toD() + 2.0 * SecMin(B, H).toD(), SecMax(H, B).toD());
}

CSecJLl::CSecJLl() : CSecJL(false)
{
    GenSecPosList();
}

CString CSecJLl::GetDesc() const
{
    const CSecBase* first = Member(0);
    return CString("双角长肢背对") + (first ? first->GetDesc() : CString());
}

CSecJLs::CSecJLs() : CSecJL(true)
{
    GenSecPosList();
}

CString CSecJLs::GetDesc() const
{
    const CSecBase* first = Member(0);
    return CString("双角短肢背对") + (first ? first->GetDesc() : CString());
}
