// The I-and-T cross: placements from the members' dimensions, data checks
// and drawing.
#include "SecComCross.h"

#include "Graph.h"
#include "SecI.h"
#include "SecT.h"

QD_IMPLEMENT_SECCOM(CSecTTI, CSecCom, "Sec.Com.TTI")

namespace {
CSecT* NewTee()
{
    CSecT* t = new CSecT;
    t->SetDefine();
    t->Set(SEC_TW, 10.0);
    t->Set(SEC_TF, 14.0);
    t->Set(SEC_B, 140.0);
    t->Set(SEC_H, 200.0);
    return t;
}
} // namespace

CSecTTI::CSecTTI()
{
    AppendMember(NewTee());
    AppendMember(new CSecI);
    AppendMember(NewTee());
    GenSecPosList();
}

CString CSecTTI::GetDesc() const
{
    const CSecBase* t = Member(0);
    const CSecBase* i = Member(1);
    return CString("TTI十字形") + (i ? i->GetDesc() : CString()) + CString("+") + (t ? t->GetDesc() : CString());
}

bool CSecTTI::IsBasicData() const
{
    const CSecBase* t = Member(0);
    return t ? t->IsBasicData() : true;
}

void CSecTTI::Axes(double& X0, double& X1, double& Y0, double& Y1) const
{
    const double tb1 = M(0, SEC_b1).toD(), hi2 = M(1, SEC_H).toD() / 2.0;
    const double stem = M(0, SEC_H).toD() + M(1, SEC_TW).toD() / 2.0;
    X0 = SecMax(tb1, hi2).toD();
    X1 = SecMax(M(0, SEC_B).toD() - tb1, hi2).toD();
    Y0 = SecMax(SecMax(M(1, SEC_b1), M(1, SEC_b2)), stem).toD();
    Y1 = SecMax(SecMax(M(1, SEC_B1).toD() - M(1, SEC_b1).toD(), M(1, SEC_B2).toD() - M(1, SEC_b2).toD()), stem).toD();
}

void CSecTTI::GenSecPosList()
{
    ResizePos(GetSecNum());
    double X0, X1, Y0, Y1;
    Axes(X0, X1, Y0, Y1);
    const double tw2 = M(1, SEC_TW).toD() / 2.0;
    const double tx = X0 - M(0, SEC_b1).toD() + M(0, SEC_CX).toD(), tcy = M(0, SEC_CY).toD();
    SetPos(0, 1, tx, Y0 - tcy - tw2);
    SetPos(1, 3, X0 - M(1, SEC_H).toD() / 2.0 + M(1, SEC_CY).toD(), Y0 - M(1, SEC_b1).toD() + M(1, SEC_CX).toD());
    SetPos(2, 0, tx, Y0 + tcy + tw2);
}

CRt2D CSecTTI::GetRt2D() const
{
    double X0, X1, Y0, Y1;
    Axes(X0, X1, Y0, Y1);
    return CRt2D(0.0, 0.0, X0 + X1, Y0 + Y1);
}

CReal CSecTTI::GetSpecial(int id) const
{
    const CRt2D r = GetRt2D();
    switch (id) {
    case SEC_H: return r.Height();
    case SEC_B:
    case SEC_B1: return r.Width();
    default: return 0.0;
    }
}

bool CSecTTI::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    const double iH = M(1, SEC_H).toD(), iTf1 = M(1, SEC_TF1).toD(), iTf2 = M(1, SEC_TF2).toD();
    const double iTw = M(1, SEC_TW).toD();
    const double tH = M(0, SEC_H).toD(), tTf = M(0, SEC_TF).toD(), tB = M(0, SEC_B).toD();
    if (CReal(iTf1 + iTf2 + 2.0 * M(1, SEC_RW).toD() + M(0, SEC_TW).toD()) > iH) {
        msg = CString("H钢截面高度太小");
        return false;
    }
    if (CReal(tTf + M(0, SEC_RW).toD() + iTw / 2.0) > tH) {
        msg = CString("T钢截面高度太小");
        return false;
    }
    const double tf = SecMax(iTf1, iTf2).toD();
    const double bHalf = SecMax(M(1, SEC_B1), M(1, SEC_B2)).toD() / 2.0;
    if (CReal(tB / 2.0) > iH / 2.0 - tf && CReal(bHalf) > tH - tTf) {
        msg = CString("两单肢翼缘交叉");
        return false;
    }
    return true;
}

void CSecTTI::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = m_pGraph->GetRt2D(CString("Sec"));
    const double W = r.Width().toD(), Ht = r.Height().toD();
    const double m = SecMax(Ht, W).toD();
    BeginDims(false);
    AddDim(0.0, 0.0, 0.0, Ht, -0.08 * m, Ht / 2.0);
    AddDim(0.0, 0.0, W, 0.0, W / 2.0, -0.15 * m);
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecTTI::OutputBasic(COutput& out)
{
    const CRt2D r = GetRt2D();
    OutputComLine(out, "截面外包高度", "H", "  ", r.Height());
    OutputComLine(out, "截面外包宽度", "B", "  ", r.Width());
}
