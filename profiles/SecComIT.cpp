// The I with a T on its web: placements, data checks and drawing.
#include "SecComIT.h"

#include "Graph.h"
#include "SecI.h"
#include "SecT.h"

QD_IMPLEMENT_SECCOM(CSecIT, CSecCom, "Sec.Com.IT")

CSecIT::CSecIT()
{
    AppendMember(new CSecI);
    AppendMember(new CSecT);
    GenSecPosList();
}

CString CSecIT::GetDesc() const
{
    const CSecBase* i = Member(0);
    const CSecBase* t = Member(1);
    return CString("IT山形") + (i ? i->GetDesc() : CString()) + CString("+") + (t ? t->GetDesc() : CString());
}

bool CSecIT::IsBasicData() const
{
    const CSecBase* i = Member(0);
    return i ? i->IsBasicData() : true;
}

void CSecIT::Layout(double& bm, double& om, double& c) const
{
    const double b1 = M(0, SEC_b1).toD(), b2 = M(0, SEC_b2).toD();
    bm = SecMax(b1, b2).toD();
    om = SecMax(M(0, SEC_B1).toD() - b1, M(0, SEC_B2).toD() - b2).toD();
    c = SecMax(M(1, SEC_b1), M(0, SEC_H).toD() / 2.0).toD();
}

void CSecIT::GenSecPosList()
{
    ResizePos(GetSecNum());
    double bm, om, c;
    Layout(bm, om, c);
    SetPos(0, 3, c - M(0, SEC_H).toD() / 2.0 + M(0, SEC_CY).toD(), M(0, SEC_CX));
    SetPos(1, 0, c - M(1, SEC_b1).toD() + M(1, SEC_CX).toD(), bm + M(0, SEC_TW).toD() / 2.0 + M(1, SEC_CY).toD());
}

CRt2D CSecIT::GetRt2D() const
{
    double bm, om, c;
    Layout(bm, om, c);
    const double wo = c + SecMax(M(1, SEC_B).toD() - M(1, SEC_b1).toD(), M(0, SEC_H).toD() / 2.0).toD();
    const double ho = bm + SecMax(om, M(1, SEC_H).toD() + M(0, SEC_TW).toD() / 2.0).toD();
    return CRt2D(0.0, 0.0, wo, ho);
}

bool CSecIT::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    if (CReal(M(0, SEC_TF1).toD() + M(0, SEC_TF2).toD() + 2.0 * M(0, SEC_RW).toD() + M(1, SEC_TW).toD()) >
        M(0, SEC_H)) {
        msg = CString("H钢截面高度太小");
        return false;
    }
    if (CReal(M(1, SEC_TF).toD() + M(1, SEC_RW).toD() + M(0, SEC_TW).toD() / 2.0) > M(1, SEC_H)) {
        msg = CString("T钢截面高度太小");
        return false;
    }
    return true;
}

void CSecIT::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = m_pGraph->GetRt2D(CString("Sec"));
    const double Wo = r.Width().toD(), Ho = r.Height().toD();
    BeginDims(false);
    AddDim(0.0, 0.0, 0.0, Ho, -0.08 * Ho, Ho / 2.0);
    AddDim(0.0, 0.0, Wo, 0.0, Wo / 2.0, -0.15 * Ho);
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecIT::OutputBasic(COutput& out)
{
    const CRt2D r = GetRt2D();
    OutputComLine(out, "截面外包高度", "H", "  ", r.Height());
    OutputComLine(out, "截面外包宽度", "B", "  ", r.Width());
}
