// The concrete-filled box: its stiffnesses with the concrete's reduced share.
#include "SecRCBox.h"

#include <cmath>

#include "Mat.h"
#include "Output.h"
#include "SecBox.h"
#include "SecHelpers.h"

QD_IMPLEMENT_SECCOM(CSecSHX, CSecRCBase, "Sec.RC.SHBox")

CSecSHX::CSecSHX()
{
    m_pSec = CPtr<CSecBase>(new CSecBox);
}

CString CSecSHX::GetDesc() const
{
    return CString("钢管砼") + m_pSec->GetDesc();
}

bool CSecSHX::IsBasicData() const
{
    return m_pSec->IsBasicData();
}

CRt2D CSecSHX::GetRt2D() const
{
    return CRt2D(0.0, 0.0, m_pSec->Get(SEC_B).toD(), m_pSec->Get(SEC_H).toD());
}

CReal CSecSHX::GetLinearWeight()
{
    const CSecBase& t = *m_pSec;
    const double H = t.Get(SEC_H).toD(), Tw = t.Get(SEC_TW).toD(), B0 = t.Get(SEC_B0).toD();
    const double core = H - t.Get(SEC_TF1).toD() - t.Get(SEC_TF2).toD(), r = t.Get(SEC_RWI).toD();
    return SteelDensity() * t.Get(SEC_A).toD() + ConcreteDensity() * ((B0 - 2 * Tw) * core - (4 - kSecPi) * r * r);
}

CReal CSecSHX::GetMechanic(int id) const
{
    double Es, Gs, Ec, Gc;
    if (!Moduli(Es, Gs, Ec, Gc))
        return 0.0;
    const CSecBase& t = *m_pSec;
    const double H = t.Get(SEC_H).toD(), B = t.Get(SEC_B).toD(), Tw = t.Get(SEC_TW).toD();
    const double hc = H - t.Get(SEC_TF1).toD() - t.Get(SEC_TF2).toD(), bc = B - 2 * Tw;
    const double Ac = hc * bc, Icx = bc * hc * hc * hc / 12.0, Icy = hc * bc * bc * bc / 12.0;
    const double ns = Es / Ec, gs = Gs / Gc;
    const double As = t.Get(SEC_A).toD();
    CPtr<CMatConcrete> concrete(GetMat());
    CPtr<CMatSteel> steel(t.GetMat());
    const double fc = concrete ? concrete->GetFc().toD() : 0.0, fy = steel ? steel->GetFy().toD() : 0.0;
    switch (id) {
    case SEC_CX: return B / 2.0;
    case SEC_CY: return H / 2.0;
    case SEC_EA: return Ec * (Ac + ns * As);
    case SEC_GAX: return Gc * (5.0 / 6.0 * Ac + gs * t.Get(SEC_AX).toD());
    case SEC_GAY: return Gc * (5.0 / 6.0 * Ac + gs * t.Get(SEC_AY).toD());
    case SEC_EIX: return Ec * (0.8 * Icx + ns * t.Get(SEC_IX).toD());
    case SEC_EIY: return Ec * (0.8 * Icy + ns * t.Get(SEC_IY).toD());
    case SEC_GIZ: return Gc * (0.8 * GetRectIt(hc, bc).toD() + gs * t.Get(SEC_IT).toD());
    case SEC_STEELRATIO: return Ac * fc / (As * fy + Ac * fc) * 100.0;
    case SEC_WX: return 2.0 * (0.8 * Icx + ns * t.Get(SEC_IX).toD()) / H;
    case SEC_WY: return 2.0 * (0.8 * Icy + ns * t.Get(SEC_IY).toD()) / B;
    case SEC_IXR: return std::sqrt((t.Get(SEC_IX).toD() + Icx / ns) / (As + Ac * fc / fy));
    case SEC_IYR: return std::sqrt((t.Get(SEC_IY).toD() + Icy / ns) / (As + Ac * fc / fy));
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecSHX::OutputBasic(COutput& out)
{
    out << CString("混凝土工作承担系数:") << CString("α") << sub(CString("c")) << CString("=")
        << RoundForOutput(SEC_STEELRATIO, GetMechanic(SEC_STEELRATIO), 2, 1.0).toD() << CString("%") << endl;
    out << tab << CString("截面每米质量:") << RoundForOutput(SEC_B, GetLinearWeight() * CReal(100.0), 2, 1.0).toD()
        << CString("kg/m") << endl;
}
