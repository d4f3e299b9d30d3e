// The encased sections: the steel's size and offsets within the concrete
// rectangle, data checks and report lines.
#include "SecRCEncased.h"

#include "Output.h"
#include "SecBox.h"
#include "SecComCross.h"
#include "SecComIT.h"
#include "SecI.h"

QD_IMPLEMENT_SECCOM(CSecSFI, CSecRCEncased, "Sec.RC.SFI")
QD_IMPLEMENT_SECCOM(CSecSFIT, CSecRCEncased, "Sec.RC.SFIT")
QD_IMPLEMENT_SECCOM(CSecSFTTI, CSecRCEncased, "Sec.RC.SFTTI")
QD_IMPLEMENT_SECCOM(CSecSFX, CSecRCEncased, "Sec.RC.SFBox")

CSecRCEncased::CSecRCEncased(CSecBase* steel, double H, double B)
{
    m_pSec = CPtr<CSecBase>(steel);
    m_Data[SEC_H] = H;
    m_Data[SEC_B] = B;
    m_Data[SEC_DXO] = 0.0;
    m_Data[SEC_DYO] = 0.0;
}

CString CSecRCEncased::GetDesc() const
{
    return CString("钢骨砼") + (m_pSec ? m_pSec->GetDesc() : CString());
}

CRt2D CSecRCEncased::GetRt2D() const
{
    return CRt2D(0.0, 0.0, m_Data.Value(SEC_B).toD(), m_Data.Value(SEC_H).toD());
}

bool CSecRCEncased::IsBasicData() const
{
    return m_pSec ? m_pSec->IsBasicData() : true;
}

void CSecRCEncased::SteelSize(double& hs, double& bs) const
{
    const CRt2D r = m_pSec->GetRt2D();
    hs = r.Height().toD();
    bs = r.Width().toD();
}

bool CSecRCEncased::CheckData(CString& msg) const
{
    if (!CSecRCBase::CheckData(msg))
        return false;
    double hs, bs;
    SteelSize(hs, bs);
    const CReal H = m_Data.Value(SEC_H), B = m_Data.Value(SEC_B);
    const double dx = m_Data.Value(SEC_DXO).toD(), dy = m_Data.Value(SEC_DYO).toD();
    if (H < hs)
        return Refuse(msg, "混凝土外包高度太小");
    if (H > 10000.0)
        return Refuse(msg, "混凝土外包高度太大了");
    if (B < bs)
        return Refuse(msg, "混凝土外包宽度太小");
    if (B > 10000.0)
        return Refuse(msg, "混凝土外包宽度太大了");
    if (H < hs + 2.0 * dy)
        return Refuse(msg, "混凝土外包高度太小");
    if (B < bs + 2.0 * dx)
        return Refuse(msg, "混凝土外包宽度太小");
    return true;
}

void CSecRCEncased::OutputBasic(COutput& out)
{
    out << CString("截面含钢率:") << CString("α") << sub(CString("c")) << CString("=")
        << RoundForOutput(SEC_STEELRATIO, GetMechanic(SEC_STEELRATIO), 2, 1.0).toD() << CString("%") << endl;
    out << tab << CString("截面每米质量:") << RoundForOutput(SEC_B, GetLinearWeight() * CReal(100.0), 2, 1.0).toD()
        << CString("kg/m") << endl;
    out << endl << tab << CString("截面几何参数如下:") << endl;
    OutputSecDimLine(out, "混凝土外包高度", 5, "H", "  ", m_Data[SEC_H]);
    OutputSecDimLine(out, "混凝土外包宽度", 5, "B", "  ", m_Data[SEC_B]);
    OutputSecDimLine(out, "型钢中心水平偏差", 3, "D", "xo", m_Data[SEC_DXO]);
    OutputSecDimLine(out, "型钢中心竖向偏差", 3, "D", "yo", m_Data[SEC_DYO]);
}

CSecSFI::CSecSFI() : CSecRCEncased(new CSecI, 500.0, 300.0) {}

void CSecSFI::SteelSize(double& hs, double& bs) const
{
    hs = m_pSec->Dimension(SEC_H).toD();
    bs = SecMax(m_pSec->Dimension(SEC_B1), m_pSec->Dimension(SEC_B2)).toD();
}

CSecSFIT::CSecSFIT() : CSecRCEncased(new CSecIT, 500.0, 600.0) {}

CSecSFTTI::CSecSFTTI() : CSecRCEncased(new CSecTTI, 600.0, 600.0) {}

CSecSFX::CSecSFX() : CSecRCEncased(new CSecBox, 500.0, 300.0) {}

void CSecSFX::SteelSize(double& hs, double& bs) const
{
    hs = m_pSec->Dimension(SEC_H).toD();
    bs = m_pSec->Dimension(SEC_B).toD();
}
