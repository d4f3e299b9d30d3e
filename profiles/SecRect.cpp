// The flat bar and the round bar: properties, data checks and drawing.
#include "SecRect.h"

#include <algorithm>

#include "Dim.h"
#include "GCircle.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "PolyLine.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"

QD_IMPLEMENT_SEC(CSecRect, "Sec.Base.Rect")
QD_IMPLEMENT_SEC(CSecRound, "Sec.Base.Round")

// ---------------------------------------------------------------- rectangle

CSecRect::CSecRect()
{
    m_Data[SEC_H] = 60.0;
    m_Data[SEC_B] = 6.0;
    SetMachineType(SEC_MACHINE_OTHER);
}

CString CSecRect::GetDesc() const
{
    CString s;
    s.Format("RECT-%g*%g", m_Data.Value(SEC_H).toD(), m_Data.Value(SEC_B).toD());
    return s;
}

CRt2D CSecRect::GetRt2D() const
{
    return CRt2D(CReal(0.0), CReal(0.0), m_Data.Value(SEC_B), m_Data.Value(SEC_H));
}

bool CSecRect::CheckData(CString& msg) const
{
    const CReal H = m_Data.Value(SEC_H), B = m_Data.Value(SEC_B);
    if (!(H > 0.0)) {
        msg = CString("截面高度必须大于零");
        return false;
    }
    if (H > 10000.0) {
        msg = CString("截面高度太大了");
        return false;
    }
    if (B <= 0.0) {
        msg = CString("截面宽度必须大于零");
        return false;
    }
    if (B > 10000.0) {
        msg = CString("截面宽度太大了");
        return false;
    }
    return true;
}

CReal CSecRect::GetMechanic(int id) const
{
    const CReal H = m_Data.Value(SEC_H), B = m_Data.Value(SEC_B);
    switch (id) {
    case SEC_AX:
    case SEC_AY: return 0.8333333333333334 * B.toD() * H.toD();
    case SEC_IT: return GetRectIt(H, B);
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecRect::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;
    const double H = m_Data.Value(SEC_H).toD(), B = m_Data.Value(SEC_B).toD();
    CPolyLine poly;
    poly.AddFirstLine(CPt2D(0.0, 0.0), CPt2D(B, 0.0));
    poly.AddNextLine(CPt2D(B, H));
    poly.AddNextLine(CPt2D(0.0, H));
    poly.AddCloseLine();
    m_pGraph->GetMani()->Add(poly);
    if (withDims) {
        const double d = std::max(H, B) / 5.0;
        CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(B, 0.0), CPt2D(B / 2.0, -d), 14);
        CSecDimHelper(*this, CPt2D(B, 0.0), CPt2D(B, H), CPt2D(B + d, H / 2.0), 14);
        CSecDimHelper(*this, CPt2D(0.0, H), CPt2D(B, H), CPt2D(0.0, H + d), 14);
    }
    GenMechanic();
    GenS(poly);
}

void CSecRect::OutputBasic(COutput& out)
{
    OutputSecDimLine(out, "截面高度", 7, "H", "  ", m_Data.Value(SEC_H), 0);
    OutputSecDimLine(out, "截面宽度", 7, "B", "  ", m_Data.Value(SEC_B), 0);
}

// ---------------------------------------------------------------- round bar

CSecRound::CSecRound()
{
    SetLibParam(SECLIB_CHINA, CString("[热轧圆钢]"), 17);
    CSecData d;
    d[SEC_D] = 20.0;
    SetAdvanceData(d);
    CSecData lib;
    lib[SEC_CX] = SecTableValue(SEC_CX, 1.0);
    lib[SEC_CY] = SecTableValue(SEC_CY, 1.0);
    lib[SEC_A] = SecTableValue(SEC_A, 3.142);
    lib[SEC_IX] = SecTableValue(SEC_IX, 0.7854);
    lib[SEC_IY] = SecTableValue(SEC_IY, 0.7854);
    lib[SEC_WX] = SecTableValue(SEC_WX, 0.7854);
    lib[SEC_WY] = SecTableValue(SEC_WY, 0.7854);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, 0.5);
    lib[SEC_IYR] = SecTableValue(SEC_IYR, 0.5);
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_ROLL);
}

CString CSecRound::GetDesc() const
{
    CString s;
    s.Format("ROUND-%g", m_Data.Value(SEC_D).toD());
    return s;
}

CRt2D CSecRound::GetRt2D() const
{
    const CReal d = m_Data.Value(SEC_D);
    return CRt2D(CReal(0.0), CReal(0.0), d, d);
}

bool CSecRound::CheckData(CString& msg) const
{
    const CReal D = m_Data.Value(SEC_D);
    if (!(D > 0.0)) {
        msg = CString("截面直径必须大于零");
        return false;
    }
    if (D > 10000.0) {
        msg = CString("截面直径太大了");
        return false;
    }
    return true;
}

CReal CSecRound::GetMechanic(int id) const
{
    const double D = m_Data.Value(SEC_D).toD();
    switch (id) {
    case SEC_AX:
    case SEC_AY: return 0.7068583470576825 * D * D;
    case SEC_IT: return kSecPi * D * D * D * D / 32.0;
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecRound::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;
    const double D = m_Data.Value(SEC_D).toD();
    m_pGraph->GetMani()->Add(CGCircle(CPt2D(D / 2.0, D / 2.0), D / 2.0));
    if (withDims)
        CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(D, 0.0), CPt2D(D, -D / 6.0), 14);
    GenMechanic();
}

void CSecRound::GenMechanic() const
{
    CSecBase::GenMechanic();
    if (IsDataInvalid())
        return;
    const double D = m_Data.Value(SEC_D).toD();
    const CReal s = D * D * D / 12.0;
    if (m_pLib) {
        if (!m_pLib->m_Values.Has(SEC_SX))
            m_pLib->m_Values[SEC_SX] = s;
        if (!m_pLib->m_Values.Has(SEC_SY))
            m_pLib->m_Values[SEC_SY] = s;
    }
    if (!m_pLib || !m_pLib->m_Values.Has(SEC_SX))
        m_Data[SEC_SX] = s;
    if (m_pLib && m_pLib->m_Values.Has(SEC_SY))
        return;
    m_Data[SEC_SY] = m_Data[SEC_SX];
}

void CSecRound::OutputBasic(COutput& out)
{
    OutputSecDimLine(out, "圆截面直径", 5, "D", "  ", m_Data.Value(SEC_D), 0);
}
