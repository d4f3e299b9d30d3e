// The channel boxes: placements from the gap, data checks and drawing.
#include "SecComBoxC.h"

#include "Graph.h"
#include "SecC.h"
#include "SecI.h"

QD_IMPLEMENT_SECCOM(CSecCC, CSecCom, "Sec.Com.CC")
QD_IMPLEMENT_SECCOM(CSecCI, CSecCom, "Sec.Com.CI")

namespace {
bool Fail(CString& msg, const char* text)
{
    msg = CString(text);
    return false;
}
} // namespace

// ---------------------------------------------------------------- CSecCC

CSecCC::CSecCC()
{
    m_ComData[SEC_D] = 100.0;
    AppendMember(new CSecC);
    AppendMember(new CSecC);
    GenSecPosList();
}

CString CSecCC::GetDesc() const
{
    const CSecBase* c = Member(0);
    return CString("双槽(C)钢箱形") + (c ? c->GetDesc() : CString());
}

bool CSecCC::IsBasicData() const
{
    const CSecBase* c = Member(0);
    return c ? c->IsBasicData() : true;
}

void CSecCC::GenSecPosList()
{
    ResizePos(GetSecNum());
    const CReal cx = M(0, SEC_CX), cy = M(0, SEC_CY);
    SetPos(0, 0, cx, cy);
    SetPos(1, 2, 2.0 * M(0, SEC_B1).toD() + GetCom(SEC_D).toD() - cx.toD(), cy);
}

CRt2D CSecCC::GetRt2D() const
{
    return CRt2D(0.0, 0.0, 2.0 * M(0, SEC_B1).toD() + GetCom(SEC_D).toD(), M(0, SEC_H).toD());
}

bool CSecCC::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    const CReal D = GetCom(SEC_D), B1 = M(0, SEC_B1), B2 = M(0, SEC_B2);
    if (D < 0.0)
        return Fail(msg, "两单肢上翼缘水平间距不能小于零");
    if (D > 1000.0)
        return Fail(msg, "两单肢上翼缘水平间距太大了");
    if (CReal(2.0 * B1.toD() + D.toD()) < 2.0 * B2.toD())
        return Fail(msg, "两单肢上翼缘水平间距太小");
    return true;
}

void CSecCC::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = GetRt2D();
    const double W = r.Width().toD(), Ht = r.Height().toD(), D = GetCom(SEC_D).toD();
    const double m = SecMax(Ht, W).toD();
    BeginDims(true);
    AddDim(W, 0.0, W, Ht, W + 0.15 * m, Ht / 2.0);
    AddDim(0.0, 0.0, W, 0.0, W / 2.0, -0.15 * m);
    if (CReal(D) > 0.0)
        AddDim(W / 2.0 - D / 2.0, Ht, W / 2.0 + D / 2.0, Ht, W / 2.0, Ht + 0.08 * m);
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecCC::OutputBasic(COutput& out)
{
    OutputComGapLines(out, GetCom(SEC_D), GetRt2D());
}

CReal CSecCC::GetSpecial(int id) const
{
    switch (id) {
    case SEC_H:
    case SEC_TW:
    case SEC_TF2: return M(0, id);
    case SEC_TF:
    case SEC_TF1: return M(0, SEC_TF1);
    case SEC_B:
    case SEC_B1:
    case SEC_B2: return 2.0 * M(0, SEC_B1).toD() + GetCom(SEC_D).toD();
    default: return 0.0;
    }
}

CReal CSecCC::GetMechanic(int id) const
{
    const double D = GetCom(SEC_D).toD(), B1 = M(0, SEC_B1).toD(), B2 = M(0, SEC_B2).toD();
    const double H = M(0, SEC_H).toD(), Tw = M(0, SEC_TW).toD();
    const double Tf1 = M(0, SEC_TF1).toD(), Tf2 = M(0, SEC_TF2).toD();
    const double W = 2.0 * B1 + D;
    const double Iw = W * W * W * H * H * (Tf1 + Tf2) / 48.0 + W * W * H * H * H * Tw / 24.0;
    const bool closed = !(CReal(D) > 0.0) && CReal(B1) == CReal(B2);
    switch (id) {
    case SEC_IW: return Iw;
    case SEC_WW1:
    case SEC_WW2: return Iw / (B1 * H / 4.0);
    case SEC_AX:
        if (closed)
            return 2.4 * M(0, SEC_AX).toD();
        break;
    case SEC_AY:
        if (closed)
            return 2.0 * M(0, SEC_AY).toD();
        break;
    case SEC_IT:
        if (closed)
            return GetBoxIt(H, 2.0 * B1, Tw, Tf1, Tf2);
        break;
    default: break;
    }
    return CSecCom::GetMechanic(id);
}

// ---------------------------------------------------------------- CSecCI

CSecCI::CSecCI()
{
    m_ComData[SEC_D] = 100.0;
    CSecC* c = new CSecC;
    CSecI* i = new CSecI;
    c->Set(SEC_H, i->GetData().Value(SEC_H));
    AppendMember(c);
    AppendMember(i);
    GenSecPosList();
}

CString CSecCI::GetDesc() const
{
    const CSecBase* c = Member(0);
    const CSecBase* i = Member(1);
    return CString("工槽箱形") + (i ? i->GetDesc() : CString()) + CString("+") + (c ? c->GetDesc() : CString());
}

bool CSecCI::IsBasicData() const
{
    const CSecBase* c = Member(0);
    return c ? c->IsBasicData() : true;
}

void CSecCI::GenSecPosList()
{
    ResizePos(GetSecNum());
    SetPos(0, 0, M(0, SEC_CX), M(0, SEC_CY));
    const CReal b1 = M(1, SEC_b1), m = SecMax(b1, M(1, SEC_b2));
    SetPos(1, 0, M(0, SEC_B1).toD() + GetCom(SEC_D).toD() + b1.toD() - m.toD() + M(1, SEC_CX).toD(), M(1, SEC_CY));
}

CRt2D CSecCI::GetRt2D() const
{
    const double b1 = M(1, SEC_b1).toD(), b2 = M(1, SEC_b2).toD();
    const CReal over = SecMax(M(1, SEC_B1).toD() - b1, M(1, SEC_B2).toD() - b2);
    return CRt2D(0.0, 0.0, M(0, SEC_B1).toD() + GetCom(SEC_D).toD() + b1 + over.toD(), M(0, SEC_H).toD());
}

bool CSecCI::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    const CReal D = GetCom(SEC_D);
    if (D < 0.0)
        return Fail(msg, "两单肢上翼缘水平间距不能小于零");
    if (D > 1000.0)
        return Fail(msg, "两单肢上翼缘水平间距太大了");
    if (M(0, SEC_H) != M(1, SEC_H))
        return Fail(msg, "两单肢截面高度必须相等");
    if (CReal(M(0, SEC_B1).toD() + D.toD() + M(1, SEC_b1).toD()) < M(0, SEC_B2).toD() + M(1, SEC_b2).toD())
        return Fail(msg, "两单肢上翼缘水平间距太小");
    return true;
}

void CSecCI::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = GetRt2D();
    const double W = r.Width().toD(), Ht = r.Height().toD(), D = GetCom(SEC_D).toD();
    const double m = SecMax(Ht, W).toD(), B1c = M(0, SEC_B1).toD();
    BeginDims(true);
    AddDim(W, 0.0, W, Ht, W + 0.15 * m, Ht / 2.0);
    AddDim(0.0, 0.0, W, 0.0, W / 2.0, -0.15 * m);
    AddDim(B1c, Ht, B1c + D, Ht, B1c + D / 2.0, Ht + 0.08 * m);
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecCI::OutputBasic(COutput& out)
{
    OutputComGapLines(out, GetCom(SEC_D), GetRt2D());
}
