// The tube groups: placements from the centre distances, the outer
// rectangle, data checks and drawing.
#include "SecComPipes.h"

#include "Graph.h"
#include "SecPipe.h"

QD_IMPLEMENT_SECCOM(CSecPP, CSecComGroup, "Sec.Com.PP")
QD_IMPLEMENT_SECCOM(CSecPPP, CSecComGroup, "Sec.Com.PPP")
QD_IMPLEMENT_SECCOM(CSecPPPP, CSecComGroup, "Sec.Com.PPPP")

namespace {
bool Fail(CString& msg, const CString& text)
{
    msg = text;
    return false;
}
} // namespace

CSecComGroup::CSecComGroup(int tubes, bool filled) : m_nTubes(tubes), m_bFilled(filled) {}

std::vector<const char*> CSecComGroup::MemberKeys() const
{
    return std::vector<const char*>(static_cast<size_t>(m_nTubes), m_bFilled ? "Sec.RC.SHRound" : "Sec.Base.Pipe");
}

CReal CSecComGroup::GetTubeD() const
{
    const CSecBase* first = Member(0);
    if (!first)
        return 0.0;
    // A filled tube's outer size is its rectangle; a pipe's is its D.
    return m_bFilled ? first->GetRt2D().Height() : first->Dimension(SEC_D);
}

CString CSecComGroup::GetDesc() const
{
    const CSecBase* first = Member(0);
    return CString(DescPrefix()) + (first ? first->GetDesc() : CString());
}

bool CSecComGroup::IsBasicData() const
{
    const CSecBase* first = Member(0);
    return m_nTubes == 2 && first ? first->IsBasicData() : true;
}

void CSecComGroup::GenSecPosList()
{
    ResizePos(GetSecNum());
    const double d = GetTubeD().toD(), r = d / 2.0;
    const double D1 = GetDist1().toD(), D2 = GetDist2().toD();
    SetPos(0, 0, r, r);
    SetPos(1, 0, D1 + r, r);
    if (m_nTubes == 3) {
        SetPos(2, 0, D1 / 2.0 + r, D2 + r);
    } else if (m_nTubes == 4) {
        SetPos(2, 0, D1 + r, D2 + r);
        SetPos(3, 0, r, D2 + r);
    }
}

CRt2D CSecComGroup::GetRt2D() const
{
    const double d = GetTubeD().toD();
    return CRt2D(0.0, 0.0, GetDist1().toD() + d, m_nTubes == 2 ? d : GetDist2().toD() + d);
}

bool CSecComGroup::CheckData(CString& msg) const
{
    if (!CheckMembers(msg))
        return false;
    const CString t(m_bFilled ? "圆钢管砼" : "圆管");
    const CReal d = GetTubeD(), D1 = GetDist1(), D2 = GetDist2();
    if (m_nTubes == 2) {
        if (D1 < 0.0)
            return Fail(msg, CString("两") + t + CString("截面中心间距不能小于零"));
        if (D1 > 10000.0)
            return Fail(msg, CString("两") + t + CString("截面中心间距太大了"));
        if (D1 < d)
            return Fail(msg, CString("两") + t + CString("截面中心间距不能小于圆管直径"));
        return true;
    }
    if (m_nTubes == 3) {
        const CString low = CString("底边上两") + t;
        if (D1 < 0.0)
            return Fail(msg, low + CString("截面中心的水平间距不能小于零"));
        if (D1 > 10000.0)
            return Fail(msg, low + CString("截面中心的水平间距太大了"));
        if (D2 < 0.0)
            return Fail(msg, t + CString("截面中心的竖向间距不能小于零"));
        if (D2 > 10000.0)
            return Fail(msg, t + CString("截面中心的竖向间距太大了"));
        if (D1 < d)
            return Fail(msg, low + CString("截面中心水平间距不能小于圆管直径"));
        const double d1 = D1.toD(), d2 = D2.toD(), dd = d.toD();
        if (CReal(d2 * d2 + d1 * d1 / 4.0) < dd * dd)
            return Fail(msg, t + CString("截面中心竖向间距太小"));
        return true;
    }
    if (D1 < 0.0)
        return Fail(msg, t + CString("截面中心的水平间距不能小于零"));
    if (D1 > 10000.0)
        return Fail(msg, t + CString("截面中心的水平间距太大了"));
    if (D2 < 0.0)
        return Fail(msg, t + CString("截面中心的竖向间距不能小于零"));
    if (D2 > 10000.0)
        return Fail(msg, t + CString("截面中心的竖向间距太大了"));
    if (D1 < d)
        return Fail(msg, t + CString("截面中心的水平间距不能小于圆管直径"));
    if (D2 < d)
        return Fail(msg, t + CString("截面中心的竖向间距不能小于圆管直径"));
    return true;
}

void CSecComGroup::GenGraph(bool withDims, bool preview) const
{
    CSecCom::GenGraph(withDims, preview);
    if (!withDims || !Drawn())
        return;
    const CRt2D r = GetRt2D();
    const double W = r.Width().toD(), Ht = r.Height().toD();
    const double D1 = GetDist1().toD(), D2 = GetDist2().toD();
    const double m = SecMax(Ht, W).toD();
    BeginDims(false);
    if (m_nTubes == 2) {
        AddDim(W, 0.0, W, Ht, 1.1 * W, Ht / 2.0);
        AddDim(0.0, 0.0, W, 0.0, W / 2.0, -0.1 * W);
        AddDim(W / 2.0 - D1 / 2.0, Ht, W / 2.0 + D1 / 2.0, Ht, W / 2.0, Ht + 0.05 * W);
    } else {
        AddDim(W, 0.0, W, Ht, W + 0.15 * m, Ht / 2.0);
        const double widthAt = m_nTubes == 3 && !m_bFilled ? -0.2 * m : -0.16 * m;
        AddDim(0.0, 0.0, W, 0.0, W / 2.0, widthAt);
        if (m_nTubes == 3)
            AddDim(W / 2.0 - D1 / 2.0, 0.0, W / 2.0 + D1 / 2.0, 0.0, W / 2.0, -0.08 * m);
        else
            AddDim(W / 2.0 - D1 / 2.0, Ht, W / 2.0 + D1 / 2.0, Ht, W / 2.0, Ht + 0.08 * m);
        AddDim(0.0, Ht / 2.0 - D2 / 2.0, 0.0, Ht / 2.0 + D2 / 2.0, -0.08 * m, Ht / 2.0);
    }
    m_pGraph->SetCurLayer(CString("Sec"));
}

void CSecComGroup::OutputBasic(COutput& out)
{
    const CRt2D r = GetRt2D();
    if (m_nTubes == 2) {
        OutputComLine(out, m_bFilled ? "圆心水平间距" : "圆管中心间距", "D", "  ", m_ComData[SEC_D]);
    } else {
        OutputComLine(out, "圆心水平间距", "D", "1 ", m_ComData[SEC_D1]);
        OutputComLine(out, "圆心竖向间距", "D", "2 ", m_ComData[SEC_D2]);
    }
    OutputComLine(out, "截面外包高度", "H", "  ", r.Height());
    OutputComLine(out, "截面外包宽度", "B", "  ", r.Width());
}

CSecPP::CSecPP() : CSecComGroup(2, false)
{
    m_ComData[SEC_D] = 600.0;
    for (int i = 0; i < 2; ++i)
        AppendMember(new CSecPipe);
    GenSecPosList();
}

CSecPPP::CSecPPP() : CSecComGroup(3, false)
{
    m_ComData[SEC_D1] = 600.0;
    m_ComData[SEC_D2] = 500.0;
    for (int i = 0; i < 3; ++i)
        AppendMember(new CSecPipe);
    GenSecPosList();
}

CSecPPPP::CSecPPPP() : CSecComGroup(4, false)
{
    m_ComData[SEC_D1] = 600.0;
    m_ComData[SEC_D2] = 600.0;
    for (int i = 0; i < 4; ++i)
        AppendMember(new CSecPipe);
    GenSecPosList();
}
