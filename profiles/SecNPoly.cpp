// The regular polygon: outline, properties of the solid or tube, data checks
// and drawing.
#include "SecNPoly.h"

#include <cmath>

#include "GArc.h"
#include "GMani.h"
#include "GSeqCircle.h"
#include "GText.h"
#include "Graph.h"
#include "Output.h"
#include "Region.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"

QD_IMPLEMENT_SEC(CSecNPoly, "Sec.Base.NPoly")

namespace {

int Sides(const CSecData& d)
{
    return static_cast<int>(d.Value(SEC_N).toD());
}

// Torsion factor of the polygon by its number of sides.
double TorsionFactor(int n)
{
    static const double k[] = {0.6, 0.5625, 0.547, 0.533, 0.526, 0.52, 0.515, 0.51, 0.505};
    if (n < 3)
        return 0.0;
    return n >= 12 ? 0.5 : k[n - 3];
}

double ShearFactor(int n)
{
    if (n <= 5)
        return 5.0 / 6.0;
    if (n <= 7)
        return 6.0 / 7.0;
    if (n <= 9)
        return 7.0 / 8.0;
    if (n <= 11)
        return 8.0 / 9.0;
    return 0.9;
}
} // namespace

CSecNPoly::CSecNPoly()
{
    m_Data[SEC_D] = 400.0;
    m_Data[SEC_N] = 6.0;
    m_Data[SEC_T] = 0.0;
    SetMachineType(SEC_MACHINE_OTHER);
}

bool CSecNPoly::IsBasicData() const
{
    const CSecData& d = m_Data;
    const CReal T = d.Value(SEC_T);
    const double lim = d.Value(SEC_D).toD() * std::cos(kSecHalfPi / d.Value(SEC_N).toD()) / 2.0;
    return !(T > 0.0 && T < lim);
}

CString CSecNPoly::GetDesc() const
{
    const CSecData& d = m_Data;
    CString s;
    if (!IsBasicData())
        s.Format("NORMALPOLY-%g*%g(%g)", d.Value(SEC_D).toD(), d.Value(SEC_T).toD(), d.Value(SEC_N).toD());
    else
        s.Format("NORMALPOLY-%g(%g)", d.Value(SEC_D).toD(), d.Value(SEC_N).toD());
    return s;
}

CRt2D CSecNPoly::GetRt2D() const
{
    const CReal D = m_Data.Value(SEC_D);
    return CRt2D(CReal(0.0), CReal(0.0), D, D);
}

void CSecNPoly::GenAdvanceData()
{
    m_Data[SEC_T] = 0.0;
}

bool CSecNPoly::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal D = d.Value(SEC_D), T = d.Value(SEC_T), N = d.Value(SEC_N);
    const int n = Sides(d);
    if (!(D > 0.0))
        return Refuse(msg, "截面外接圆直径必须大于零");
    if (D > 10000.0)
        return Refuse(msg, "截面外接圆直径太大了");
    if (n <= 2)
        return Refuse(msg, "正多边形的边数必须大于2");
    if (CReal(n) < N)
        return Refuse(msg, "正多边形的边数必须为整数个");
    if (n > 100)
        return Refuse(msg, "正多边形的边数太大了");
    if (T < 0.0)
        return Refuse(msg, "截面厚度必须大于零");
    const double r = D.toD() * std::cos(kSecPi / n) / 2.0;
    if (T >= r) {
        msg.Format("截面厚度必须小于%g", r);
        return false;
    }
    return true;
}

void CSecNPoly::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const double D = m_Data.Value(SEC_D).toD(), T = m_Data.Value(SEC_T).toD();
    const bool tube = m_Data.Value(SEC_T) > 0.0;
    const int n = Sides(m_Data);
    const CPt2D c(D / 2.0, D / 2.0);
    CRegion region;
    region.SetPolygonOut(CGSeqCircle(c, D / 2.0, n));
    if (tube)
        region.AddPolygonInner(CGSeqCircle(c, D / 2.0 - T / std::cos(kSecPi / n), n));
    m_pGraph->GetMani()->Add(region);

    if (withDims) {
        CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(D, 0.0), CPt2D(0.0, -0.12 * D), 14);
        if (tube) {
            const double yb = D / 2.0 - (D / 2.0) * std::cos(kSecPi / n);
            CSecDimHelper(*this, CPt2D(D / 2.0, yb), CPt2D(D / 2.0, yb + T), CPt2D(D / 2.0 + T / 999.0, yb + T / 2.0),
                          2);
        }
        m_pGraph->SetCurLayer(CString("Dim"));
        m_pGraph->GetMani()->Add(CGArc(c, D / 2.0, 0.0, 6.2831853071794));
        CString text;
        text.Format("N=%d", n);
        m_pGraph->GetMani()->Add(CText(CPt2D(D / 2.0, D), text, 0.0));
    }
    GenMechanic();
    GenRegionS(region);
}

CReal CSecNPoly::GetMechanic(int id) const
{
    const double D = m_Data.Value(SEC_D).toD(), T = m_Data.Value(SEC_T).toD();
    const bool tube = m_Data.Value(SEC_T) > 0.0;
    const int n = Sides(m_Data);
    switch (id) {
    case SEC_CX:
    case SEC_CY: return D / 2.0;
    case SEC_AX:
    case SEC_AY: return tube ? 0.5 : ShearFactor(n);
    case SEC_IT: {
        if (n < 3)
            return 0.0;
        const double a = kSecPi / n;
        const double d = tube ? D - 2.0 * T / std::cos(a) : 0.0;
        const double ca = std::cos(a);
        return TorsionFactor(n) * n * 0.0625 * ca * ca * ca * std::sin(static_cast<float>(a)) *
               (std::pow(D, 4) - std::pow(d, 4));
    }
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecNPoly::GenMechanic() const
{
    CSecBase::GenMechanic();
    const double A = m_Data.Value(SEC_A).toD();
    for (int id : {SEC_AX, SEC_AY, SEC_CX, SEC_CY}) {
        if (m_pLib && m_pLib->m_Values.Has(id))
            continue;
        m_Data[id] = id == SEC_AX || id == SEC_AY ? GetMechanic(id).toD() * A : GetMechanic(id).toD();
    }
}

void CSecNPoly::OutputBasic(COutput& out)
{
    const CSecData& d = m_Data;
    out << tab << CString("截面总边数") << strwidth(5) << CString("N") << strwidth(0) << sub(CString("  "))
        << CString("=") << d.Value(SEC_N).toD() << CString("边") << endl;
    OutputSecDimLine(out, "外接圆直径", 5, "D", "  ", d.Value(SEC_D), 0);
}

void CSecNPoly::OutputAdvance(COutput& out)
{
    OutputBasic(out);
    if (m_Data.Value(SEC_T) > 0.0)
        OutputSecDimLine(out, "正多边形壁厚", 3, "T", "  ", m_Data.Value(SEC_T), 0);
}
