// Angles kept apart by two gaps: placements, data checks and drawing.
#include "SecComAngles.h"

#include "Graph.h"
#include "SecL.h"

QD_IMPLEMENT_SECCOM(CSecLL, CSecComAngles, "Sec.Com.LL")
QD_IMPLEMENT_SECCOM(CSecLLLL, CSecComAngles, "Sec.Com.LLLL")

CSecComAngles::CSecComAngles(int angles, double gap) : m_nAngles(angles)
{
    m_ComData[SEC_D1] = gap;
    m_ComData[SEC_D2] = gap;
    for (int i = 0; i < angles; ++i)
        AppendMember(new CSecL);
}

std::vector<const char*> CSecComAngles::MemberKeys() const
{
    return std::vector<const char*>(static_cast<size_t>(m_nAngles), "Sec.Base.L");
}

CString CSecComAngles::GetDesc() const
{
    const CSecBase* first = Member(0);
    return CString(DescPrefix()) + (first ? first->GetDesc() : CString());
}

bool CSecComAngles::IsBasicData() const
{
    const CSecBase* first = Member(0);
    return first ? first->IsBasicData() : true;
}

CRt2D CSecComAngles::GetRt2D() const
{
    const CReal H = M(0, SEC_H), B = M(0, SEC_B);
    return CRt2D(0.0, 0.0, GetCom(SEC_D1).toD() + 2.0 * SecMin(B, H).toD(),
                 GetCom(SEC_D2).toD() + 2.0 * SecMax(H, B).toD());
}

bool CSecComAngles::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    const char* const* text = Messages();
    const CReal D1 = GetCom(SEC_D1), D2 = GetCom(SEC_D2);
    int failed = -1;
    if (D1 < 0.0)
        failed = 0;
    else if (D1 > 1000.0)
        failed = 1;
    else if (D2 < 0.0)
        failed = 2;
    else if (D2 > 1000.0)
        failed = 3;
    if (failed < 0)
        return true;
    msg = CString(text[failed]);
    return false;
}

void CSecComAngles::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = GetRt2D();
    const double Wo = r.Width().toD(), Ho = r.Height().toD(), s = SecMax(Ho, Wo).toD();
    const double D1 = GetCom(SEC_D1).toD(), D2 = GetCom(SEC_D2).toD();
    BeginDims(true);
    AddDim(Wo, 0.0, Wo, Ho, Wo + 0.15 * s, Ho / 2.0);
    AddDim(0.0, 0.0, Wo, 0.0, Wo / 2.0, -0.15 * s);
    AddDim(Wo / 2.0 - D1 / 2.0, Ho, Wo / 2.0 + D1 / 2.0, Ho, Wo / 2.0, Ho + 0.08 * s);
    AddDim(0.0, Ho / 2.0 - D2 / 2.0, 0.0, Ho / 2.0 + D2 / 2.0, -0.08 * s, Ho / 2.0);
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecComAngles::OutputBasic(COutput& out)
{
    const CRt2D r = GetRt2D();
    OutputComLine(out, "上翼水平间距", "D", "1 ", m_ComData[SEC_D1]);
    OutputComLine(out, "腹翼竖向间距", "D", "2 ", m_ComData[SEC_D2]);
    OutputComLine(out, "截面外包高度", "H", "  ", r.Height());
    OutputComLine(out, "截面外包宽度", "B", "  ", r.Width());
}

// ---------------------------------------------------------------- CSecLL

CSecLL::CSecLL() : CSecComAngles(2, 8.0)
{
    GenSecPosList();
}

const char* const* CSecLL::Messages() const
{
    static const char* const texts[] = {"两单肢截面水平间距不能小于零", "两单肢截面水平间距太大了",
                                        "两单肢截面竖向间距不能小于零", "两单肢截面竖向间距太大了"};
    return texts;
}

void CSecLL::GenSecPosList()
{
    ResizePos(GetSecNum());
    const CReal H = M(0, SEC_H), B = M(0, SEC_B);
    const double h = H.toD(), b = B.toD(), cx = M(0, SEC_CX).toD(), cy = M(0, SEC_CY).toD();
    const double D1 = GetCom(SEC_D1).toD(), D2 = GetCom(SEC_D2).toD();
    if (B > H) {
        SetPos(0, 6, h - cy, b - cx);
        SetPos(1, 3, D1 + h + cy, D2 + b + cx);
    } else {
        SetPos(0, 7, b - cx, h - cy);
        SetPos(1, 0, D1 + b + cx, D2 + h + cy);
    }
}

// ---------------------------------------------------------------- CSecLLLL

CSecLLLL::CSecLLLL() : CSecComAngles(4, 30.0)
{
    GenSecPosList();
}

const char* const* CSecLLLL::Messages() const
{
    static const char* const texts[] = {"两单肢上翼水平间距不能小于零", "两单肢上翼缘水平间距太大了",
                                        "两单肢腹翼竖向间距不能小于零", "两单肢腹翼竖向间距太大了"};
    return texts;
}

void CSecLLLL::GenSecPosList()
{
    ResizePos(GetSecNum());
    const CReal H = M(0, SEC_H), B = M(0, SEC_B);
    const double cx = M(0, SEC_CX).toD(), cy = M(0, SEC_CY).toD();
    const CRt2D r = GetRt2D();
    const double Wo = r.Width().toD(), Ho = r.Height().toD();
    // Heels at the corners: lower left, lower right, upper right, upper left.
    if (B > H) {
        SetPos(0, 3, cy, cx);
        SetPos(1, 5, Wo - cy, cx);
        SetPos(2, 6, Wo - cy, Ho - cx);
        SetPos(3, 4, cy, Ho - cx);
    } else {
        SetPos(0, 0, cx, cy);
        SetPos(1, 2, Wo - cx, cy);
        SetPos(2, 7, Wo - cx, Ho - cy);
        SetPos(3, 1, cx, Ho - cy);
    }
}
