// The tee: its data checks, properties, outline and report.
#include "SecT.h"

#include <algorithm>
#include <cmath>

#include "Dim.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecT, "Sec.Base.T")

namespace {
const double kAngle5Q = 3.926990816987125;      // 5/4 of pi
const double kAngleMinusQ = -0.785398163397425; // -1/4 of pi
} // namespace

CSecT::CSecT()
{
    SetLibParam(SECLIB_CHINA, CString("[热轧窄翼缘T型钢]"), 3);
    CSecData d;
    d[SEC_H] = 75.0;
    d[SEC_B] = 75.0;
    d[SEC_TW] = 5.0;
    d[SEC_TF] = 7.0;
    d[SEC_RW] = 8.0;
    d[SEC_RF] = 0.0;
    d[SEC_S] = 0.0;
    d[SEC_b1] = 37.5;
    SetAdvanceData(d);
    CSecData lib;
    lib[SEC_CX] = SecTableValue(SEC_CX, 3.75);
    lib[SEC_CY] = SecTableValue(SEC_CY, 5.71);
    lib[SEC_A] = SecTableValue(SEC_A, 8.92);
    lib[SEC_IX] = SecTableValue(SEC_IX, 42.6);
    lib[SEC_IY] = SecTableValue(SEC_IY, 24.7);
    lib[SEC_WX] = SecTableValue(SEC_WX, 7.46);
    lib[SEC_WY] = SecTableValue(SEC_WY, 6.59);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, 2.18);
    lib[SEC_IYR] = SecTableValue(SEC_IYR, 1.66);
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_ROLL);
}

CString CSecT::GetDesc() const
{
    CString s;
    s.Format("T-%g*%g*%g*%g", m_Data.Value(SEC_H).toD(), m_Data.Value(SEC_B).toD(), m_Data.Value(SEC_TW).toD(),
             m_Data.Value(SEC_TF).toD());
    return s;
}

CRt2D CSecT::GetRt2D() const
{
    return CRt2D(CReal(0.0), CReal(0.0), m_Data.Value(SEC_B), m_Data.Value(SEC_H));
}

CReal CSecT::GetSpecial(int id) const
{
    if (id == SEC_B1)
        return m_Data.Value(SEC_B);
    if (id == SEC_TF1)
        return m_Data.Value(SEC_TF);
    return 0.0;
}

bool CSecT::IsBasicData() const
{
    const CSecData& d = m_Data;
    return std::fabs(d.Value(SEC_B).toD() - 2.0 * d.Value(SEC_b1).toD()) <= 0.1 && !(d.Value(SEC_S) > 0.0) &&
           !(d.Value(SEC_RF) > 0.0);
}

void CSecT::GenAdvanceData()
{
    m_Data[SEC_RF] = 0.0;
    m_Data[SEC_S] = 0.0;
    m_Data[SEC_b1] = 0.5 * m_Data[SEC_B].toD();
}

void CSecT::SetAdvanceDataFromBasicData(int id)
{
    if (id == SEC_B)
        m_Data[SEC_b1] = 0.5 * m_Data[SEC_B].toD();
}

bool CSecT::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), B = d.Value(SEC_B), Tw = d.Value(SEC_TW), Tf = d.Value(SEC_TF);
    const CReal Rw = d.Value(SEC_RW), Rf = d.Value(SEC_RF), S = d.Value(SEC_S), b1 = d.Value(SEC_b1);
    if (!CheckWebAndFlangeSizes(msg))
        return false;
    if (S < 0.0)
        return Refuse(msg, "截面翼缘坡度不能小于零");
    if (B <= Tw)
        return Refuse(msg, "截面翼缘宽度必须大于腹板厚度");
    if (H <= Tf)
        return Refuse(msg, "截面高度必须大于翼缘厚度");
    if (b1 <= 0.0)
        return Refuse(msg, "截面翼缘边距必须大于零");
    const CReal cL = b1.toD() - Tw.toD() / 2.0, cR = B.toD() - b1.toD() - Tw.toD() / 2.0;
    if (CReal(cL.toD() * S.toD()) >= 2.0 * Tf.toD() || CReal(cR.toD() * S.toD()) >= Tf.toD())
        return Refuse(msg, "截面翼缘坡度斜率太大");
    CReal tipXL, tipYL, rootXL, rootYL, tipXR, tipYR, rootXR, rootYR;
    GetTipArcCenter(Tf, cL, S, Rf, tipXL, tipYL);
    if (tipXL < 0.0)
        return Refuse(msg, "截面上翼缘边距太小或收边圆弧半径太大");
    GetRootArcCenter(Tf, cL, S, Rw, rootXL, rootYL);
    if (CReal(rootXL.toD() + tipXL.toD()) > cL)
        return Refuse(msg, "截面翼缘边距太小或截面圆弧半径太大");
    GetTipArcCenter(Tf, cR, S, Rf, tipXR, tipYR);
    if (tipXR < 0.0)
        return Refuse(msg, "截面翼缘边距太大或收边圆弧半径太大");
    GetRootArcCenter(Tf, cR, S, Rw, rootXR, rootYR);
    if (CReal(rootXR.toD() + tipXR.toD()) > cR)
        return Refuse(msg, "截面翼缘边距太大或截面圆弧半径太大");
    if (H < std::max(rootYL.toD(), rootYR.toD()))
        return Refuse(msg, "截面高度太小或截面腹板与翼缘交接圆弧半径太大");
    return true;
}

CReal CSecT::GetMechanic(int id) const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD();
    const double Tw = d.Value(SEC_TW).toD(), Tf = d.Value(SEC_TF).toD();
    switch (id) {
    case SEC_AX: return 0.8333333333333334 * B * Tf;
    case SEC_AY: return H * Tw;
    case SEC_IT:
        if (m_nMachineType == SEC_MACHINE_COLD)
            return ((H - Tf / 2.0) * Tw * Tw * Tw + B * Tf * Tf * Tf) / 3.0;
        return GetTeeIt(H, B, Tw, Tf, d.Value(SEC_RW), d.Value(SEC_S));
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecT::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD();
    const double Tw = d.Value(SEC_TW).toD(), Tf = d.Value(SEC_TF).toD();
    const double Rw = d.Value(SEC_RW).toD(), Rf = d.Value(SEC_RF).toD(), S = d.Value(SEC_S).toD();
    const double b1 = d.Value(SEC_b1).toD();
    const bool hasRw = d.Value(SEC_RW) > 0.0, hasRf = d.Value(SEC_RF) > 0.0, hasS = d.Value(SEC_S) > 0.0;
    const double cL = b1 - Tw / 2.0, cR = B - b1 - Tw / 2.0;
    const double L = std::max(H, 0.7 * B);
    const double wl = b1 - Tw / 2.0, wr = b1 + Tw / 2.0; // stem faces

    if (withDims) {
        const double xt = wr + cR / 2.0;
        CSecDimHelper(*this, CPt2D(xt, H - Tf), CPt2D(xt, H), CPt2D(xt + Tf / 999.0, 0.0), 2);
        if (hasS)
            CSecDimHelper(*this, CPt2D(wr + cR / 3.0, H - Tf - S * cR / 6.0), 0.12 * L, kAngleMinusQ,
                          SecFmt("1:%g", 1.0 / S));
    }

    const double rw = hasRw ? Rw : 0.0, rf = hasRf ? Rf : 0.0;
    const SecOutstand right{wr, B, H, -1.0, Tf, cR, S}, left{wl, 0.0, H, -1.0, Tf, cL, S};
    CPolyLine poly;
    poly.AddFirstLine(CPt2D(wl, 0.0), CPt2D(wr, 0.0));
    SecOutstandRoot(poly, right, rw, true);
    SecOutstandToe(poly, right, rf, true);
    poly.AddNextLine(CPt2D(0.0, H));
    CPt2D p1, p2;
    SecOutstandToe(poly, left, rf, false, true, &p1, &p2);
    if (withDims && hasRf)
        CSecDimHelper(*this, SecArcMiddle(p1, p2, Rf, false), 0.12 * L, kAngle5Q, SecFmt("%g", Rf));
    SecOutstandRoot(poly, left, rw, false, &p1, &p2);
    if (withDims && hasRw)
        CSecDimHelper(*this, SecArcMiddle(p1, p2, Rw, true), 0.12 * L, kAngle5Q, SecFmt("%g", Rw));
    poly.AddCloseLine();
    m_pGraph->GetMani()->Add(poly);

    if (withDims) {
        if (std::fabs(B - 2.0 * b1) <= 0.1) {
            CSecDimHelper(*this, CPt2D(0.0, H), CPt2D(B, H), CPt2D(B / 2.0, H + 0.15 * L), 14);
        } else {
            CSecDimHelper(*this, CPt2D(0.0, H), CPt2D(b1, H), CPt2D(b1 / 2.0, H + 0.08 * L), 14);
            CSecDimHelper(*this, CPt2D(0.0, H), CPt2D(B, H), CPt2D(B / 2.0, H + 0.2 * L), 14);
        }
        CSecDimHelper(*this, CPt2D(wl, H / 3.0), CPt2D(wr, H / 3.0), CPt2D(wr, H / 3.0 + Tw / 999.0), 10);
        CSecDimHelper(*this, CPt2D(B, 0.0), CPt2D(B, H), CPt2D(B + 0.12 * L, H / 2.0), 14);
    }
    GenMechanic();
    GenS(poly);
}

void CSecT::OutputBasic(COutput& out)
{
    OutputSecFlangedBasic(out, m_Data);
}

void CSecT::OutputAdvance(COutput& out)
{
    const CSecData& d = m_Data;
    OutputSecSizeLines(out, d);
    OutputSecDimLine(out, "翼缘边距", 7, "b", "  ", d.Value(SEC_b1));
    OutputSecFlangeArcs(out, d, "翼缘坡度斜率");
}
