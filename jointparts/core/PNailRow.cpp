// One stud size: its library figures and the shear capacity of one stud in
// concrete.
#include "PNailRow.h"

#include <cmath>

#include "Output.h"

CReal StudShearCapacity(COutput* out, int d, const CReal& As, const CReal& ecfc, const CReal& f, const CReal& gamma)
{
    const CReal Nv1 = 0.43 * As.toD() * std::sqrt(std::fmax(ecfc.toD(), 0.0));
    const CReal Nv2 = 0.7 * As.toD() * gamma.toD() * f.toD();
    const CReal Nv = Nv1 < Nv2 ? Nv1 : Nv2;
    if (out) {
        *out << tab << "单个栓钉受剪承载力设计值计算：" << endl;
        *out << tab << tab << "栓钉钉杆面积：" << endl;
        *out << tab << tab << tab << "A" << sub("s") << "=πd" << super("^2") << "/4=" << 3.1415926535897 << "×" << d
             << super("^2") << "/4=" << As << " mm" << super("^2") << endl;
        *out << tab << tab << "N" << sub("vs1") << "=0.43*A" << sub("s") << "(E" << sub("c") << "*"
             << "f" << sub("c") << ")" << super("^0.5") << endl
             << tab << tab << tab << "=0.43"
             << "×" << As << "×(" << ecfc << ")" << super("^0.5") << " ×10" << super("^-3") << endl
             << tab << tab << tab << "=" << Nv1 * 0.001 << " kN" << endl;
        *out << tab << tab << "N" << sub("vs2") << "=0.7*A" << sub("s") << "*"
             << "f"
             << "*"
             << "γ"
             << "=0.7×" << As << "×" << f << "×" << gamma << " ×10" << super("^-3") << "=" << Nv2 * 0.001 << " kN"
             << endl;
        *out << tab << tab << "N" << sub("vs") << "=min(N" << sub("vs1") << "，N" << sub("vs2") << ")=" << Nv * 0.001
             << " kN" << endl;
    }
    return Nv;
}

CString CPNailRow::GetDesc() const
{
    return "LEle.PNailRow";
}

int CPNailRow::GetD() const
{
    CPtr<CPinNail> p = GetPinNail();
    return p ? p->GetD() : 0;
}

CReal CPNailRow::GetA() const
{
    CPtr<CPinNail> p = GetPinNail();
    return p ? p->GetA() : CReal(0.0);
}

CReal CPNailRow::GetS() const
{
    CPtr<CPinNail> p = GetPinNail();
    return p ? p->GetS() : CReal(0.0);
}

CReal CPNailRow::GetH() const
{
    CPtr<CPinNail> p = GetPinNail();
    return p ? p->GetH() : CReal(0.0);
}

CReal CPNailRow::GetF() const
{
    CPtr<CPinNails> l = GetPinNails();
    return l ? l->GetF() : CReal(0.0);
}

CReal CPNailRow::GetGama() const
{
    CPtr<CPinNails> l = GetPinNails();
    return l ? l->GetGama() : CReal(0.0);
}

int CPNailRow::GetStandard() const
{
    CPtr<CPinNails> l = GetPinNails();
    return l ? l->GetStandard() : 0;
}

CString CPNailRow::GetName() const
{
    return CString::Formatted("M%d*%g", GetD(), GetH().toD());
}

CReal CPNailRow::GetNv(const CReal& ecfc) const
{
    return StudShearCapacity(GetOutput(), GetD(), GetA(), ecfc, GetF(), GetGama());
}

void CPNailRow::OutputBasicInfo(COutput& out, const CString& caption) const
{
    CPtr<CPinNails> l = GetPinNails();
    out << tab << caption << GetName() << endl;
    out << tab << tab << "栓钉生产符合：" << (l ? l->GetStrStandard() : CString()) << endl;
    out << tab << tab << "栓钉抗拉强度设计值：f"
        << "=" << GetF() << " N/mm" << super("^2") << endl;
    out << tab << tab << "栓钉强屈比：γ"
        << "=" << GetGama() << endl;
}

QD_IMPLEMENT_LELE(CPNailRow, "LEle.PNailRow")

template class TLibRef<PNailRowRefTraits>;
template class TLibRefEle<PNailRowRefTraits>;
