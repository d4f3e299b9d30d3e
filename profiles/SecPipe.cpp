// The pipe: its data checks, properties, outline and report.
#include "SecPipe.h"

#include <cmath>

#include "Donut.h"
#include "GMani.h"
#include "Graph.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"

QD_IMPLEMENT_SEC(CSecPipe, "Sec.Base.Pipe")

CSecPipe::CSecPipe()
{
    SetLibParam(SECLIB_CHINA, CString("[热轧无缝圆钢管]"), 137);
    CSecData d;
    d[SEC_D] = 102.0;
    d[SEC_T] = 4.5;
    SetAdvanceData(d);
    CSecData lib;
    lib[SEC_CX] = 51.0;
    lib[SEC_CY] = 51.0;
    lib[SEC_A] = SecTableValue(SEC_A, 13.784);
    lib[SEC_SURFACE] = SecTableValue(SEC_SURFACE, 0.32);
    lib[SEC_IX] = SecTableValue(SEC_IX, 164.14);
    lib[SEC_WX] = SecTableValue(SEC_WX, 32.18);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, 3.451);
    lib[SEC_IY] = lib[SEC_IX];
    lib[SEC_WY] = lib[SEC_WX];
    lib[SEC_IYR] = lib[SEC_IXR];
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_ROLL);
}

CString CSecPipe::GetDesc() const
{
    CString s;
    s.Format("PIPE-%g*%g", m_Data.Value(SEC_D).toD(), m_Data.Value(SEC_T).toD());
    return s;
}

CRt2D CSecPipe::GetRt2D() const
{
    const CReal D = m_Data.Value(SEC_D);
    return CRt2D(CReal(0.0), CReal(0.0), D, D);
}

bool CSecPipe::CheckData(CString& msg) const
{
    const CReal D = m_Data.Value(SEC_D), T = m_Data.Value(SEC_T);
    if (!(D > 0.0))
        return Refuse(msg, "截面直径必须大于零");
    if (D > 10000.0)
        return Refuse(msg, "截面直径太大了");
    if (!(T > 0.0))
        return Refuse(msg, "截面厚度必须大于零");
    if (!(CReal(D.toD() / 2.0) > T))
        return Refuse(msg, "圆管半径必须大于圆管厚度");
    return true;
}

void CSecPipe::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;
    const double D = m_Data.Value(SEC_D).toD(), T = m_Data.Value(SEC_T).toD();
    m_pGraph->GetMani()->Add(CDonut(CPt2D(D / 2.0, D / 2.0), D / 2.0, D / 2.0 - T));
    if (withDims) {
        CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(D, 0.0), CPt2D(D, -D / 6.0), 14);
        CSecDimHelper(*this, CPt2D(D - T, D / 2.0), CPt2D(D, D / 2.0), CPt2D(D, D / 2.0 + T / 999.0), 10);
    }
    GenMechanic();
}

CReal CSecPipe::GetMechanic(int id) const
{
    const double D = m_Data.Value(SEC_D).toD(), T = m_Data.Value(SEC_T).toD();
    switch (id) {
    case SEC_AX:
    case SEC_AY: return kSecPi * D * T / 4.0;
    case SEC_IT: return kSecPi * (std::pow(D, 4) - std::pow(D - 2.0 * T, 4)) / 32.0;
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecPipe::GenMechanic() const
{
    CSecBase::GenMechanic();
    const double D = m_Data.Value(SEC_D).toD(), r = D / 2.0 - m_Data.Value(SEC_T).toD();
    const double S = D * D * D / 12.0 - 2.0 * r * r * r / 3.0;
    if (m_pLib) {
        if (!m_pLib->m_Values.Has(SEC_SX))
            m_pLib->m_Values[SEC_SX] = S;
        if (!m_pLib->m_Values.Has(SEC_SY))
            m_pLib->m_Values[SEC_SY] = S;
    }
    m_Data[SEC_SX] = S;
    m_Data[SEC_SY] = m_Data[SEC_SX];
}

void CSecPipe::OutputBasic(COutput& out)
{
    OutputSecDimLine(out, "圆管直径", 7, "D", "  ", m_Data.Value(SEC_D), 0);
    OutputSecDimLine(out, "圆管壁厚", 7, "T", "  ", m_Data.Value(SEC_T), 0);
}
