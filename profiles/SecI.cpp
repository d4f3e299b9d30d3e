// The I section: its data checks, properties, outline and report.
#include "SecI.h"

#include <algorithm>
#include <cmath>

#include "Dim.h"
#include "GMani.h"
#include "Graph.h"
#include "Output.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecI, "Sec.Base.I")

namespace {
const double kAngle5Q = 3.926990816987125;  // 5/4 of pi
const double kAngle3Q = 2.3561944901922747; // 3/4 of pi
} // namespace

CSecI::CSecI()
{
    SetLibParam(SECLIB_CHINA, CString("[热轧薄壁H型钢]"), 27);
    CSecData d;
    d[SEC_H] = 390.0;
    d[SEC_B1] = 198.0;
    d[SEC_B2] = 198.0;
    d[SEC_TW] = 6.0;
    d[SEC_TF1] = 8.0;
    d[SEC_TF2] = 8.0;
    d[SEC_RW] = std::trunc(10.0 * 13.0) / 10.0;
    d[SEC_RF] = 0.0;
    d[SEC_S] = 0.0;
    d[SEC_b1] = std::trunc(10.0 * 99.0) / 10.0;
    d[SEC_b2] = 99.0;
    SetAdvanceData(d);
    // HT390x198 of GB/T 11263-2010 in cm units, as the section table has it.
    CSecData lib;
    lib[SEC_A] = SecTableValue(SEC_A, 55.57);
    lib[SEC_IX] = SecTableValue(SEC_IX, 14700.0);
    lib[SEC_WX] = SecTableValue(SEC_WX, 752.0);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, 16.2);
    lib[SEC_IY] = SecTableValue(SEC_IY, 1040.0);
    lib[SEC_WY] = SecTableValue(SEC_WY, 105.0);
    lib[SEC_IYR] = SecTableValue(SEC_IYR, 4.31);
    lib[SEC_CX] = SecTableValue(SEC_CX, 9.9);
    lib[SEC_CY] = SecTableValue(SEC_CY, 19.5);
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_ROLL);
}

void CSecI::Change_data()
{
    m_Data[SEC_H] = 500.0;
}

CString CSecI::GetDesc() const
{
    const CSecData& d = m_Data;
    CString s;
    s.Format("H-%g*%g", d.Value(SEC_H).toD(), d.Value(SEC_B1).toD());
    if (d.Value(SEC_B2) != d.Value(SEC_B1))
        s.AppendFormat("(%g)", d.Value(SEC_B2).toD());
    s.AppendFormat("*%g*%g", d.Value(SEC_TW).toD(), d.Value(SEC_TF1).toD());
    if (d.Value(SEC_TF2) != d.Value(SEC_TF1))
        s.AppendFormat("(%g)", d.Value(SEC_TF2).toD());
    return s;
}

CReal CSecI::GetMaxT() const
{
    return std::max({m_Data.Value(SEC_TW).toD(), m_Data.Value(SEC_TF1).toD(), m_Data.Value(SEC_TF2).toD()});
}

CReal CSecI::GetHo() const
{
    const CSecData& d = m_Data;
    CReal ho = d.Value(SEC_H) - d.Value(SEC_TF1) - d.Value(SEC_TF2);
    if (m_nMachineType == SEC_MACHINE_ROLL)
        ho -= 2.0 * d.Value(SEC_RW).toD();
    return ho;
}

CRt2D CSecI::GetRt2D() const
{
    const CReal b1 = m_Data.Value(SEC_B1), b2 = m_Data.Value(SEC_B2);
    return CRt2D(CReal(0.0), CReal(0.0), b2 > b1 ? b2 : b1, m_Data.Value(SEC_H));
}

bool CSecI::IsBasicData() const
{
    const CSecData& d = m_Data;
    return d.Value(SEC_B) == d.Value(SEC_B1) && d.Value(SEC_B1) == d.Value(SEC_B2) &&
           std::fabs(d.Value(SEC_B1).toD() - 2.0 * d.Value(SEC_b1).toD()) <= 0.1 &&
           std::fabs(d.Value(SEC_B2).toD() - 2.0 * d.Value(SEC_b2).toD()) <= 0.1 &&
           d.Value(SEC_TF1) == d.Value(SEC_TF2) && !(d.Value(SEC_S) > 0.0) && !(d.Value(SEC_RF) > 0.0);
}

void CSecI::GenAdvanceData()
{
    m_Data[SEC_B1] = m_Data[SEC_B];
    m_Data[SEC_B2] = m_Data[SEC_B];
    m_Data[SEC_b1] = m_Data[SEC_B].toD() / 2.0;
    m_Data[SEC_b2] = m_Data[SEC_B].toD() / 2.0;
    m_Data[SEC_TF1] = m_Data[SEC_TF];
    m_Data[SEC_TF2] = m_Data[SEC_TF];
    m_Data[SEC_RF] = 0.0;
    m_Data[SEC_S] = 0.0;
}

void CSecI::GenBasicData()
{
    m_Data[SEC_B] = m_Data[SEC_B1];
    m_Data[SEC_TF] = m_Data[SEC_TF1];
}

void CSecI::SetAdvanceDataFromBasicData(int id)
{
    if (id == SEC_B) {
        m_Data[SEC_B1] = m_Data[SEC_B];
        m_Data[SEC_B2] = m_Data[SEC_B];
        m_Data[SEC_b1] = m_Data[SEC_B].toD() / 2.0;
        m_Data[SEC_b2] = m_Data[SEC_B].toD() / 2.0;
    } else if (id == SEC_TF) {
        m_Data[SEC_TF1] = m_Data[SEC_TF];
        m_Data[SEC_TF2] = m_Data[SEC_TF];
    }
}

bool CSecI::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), B1 = d.Value(SEC_B1), B2 = d.Value(SEC_B2), Tw = d.Value(SEC_TW);
    const CReal Tf1 = d.Value(SEC_TF1), Tf2 = d.Value(SEC_TF2), Rw = d.Value(SEC_RW), Rf = d.Value(SEC_RF);
    const CReal S = d.Value(SEC_S), b1 = d.Value(SEC_b1), b2 = d.Value(SEC_b2);
    if (!(H > 0.0))
        return Refuse(msg, "截面高度必须大于零");
    if (H > 10000.0)
        return Refuse(msg, "截面高度太大了");
    if (Tw <= 0.0)
        return Refuse(msg, "截面腹板厚度必须大于零");
    if (B1 <= 0.0)
        return Refuse(msg, "截面上翼缘宽度必须大于零");
    if (B1 > 10000.0)
        return Refuse(msg, "截面上翼缘宽度太大了");
    if (B2 <= 0.0)
        return Refuse(msg, "截面下翼缘宽度必须大于零");
    if (B2 > 10000.0)
        return Refuse(msg, "截面下翼缘宽度太大了");
    if (Tf1 <= 0.0)
        return Refuse(msg, "截面上翼缘厚度必须大于零");
    if (Tf2 <= 0.0)
        return Refuse(msg, "截面下翼缘厚度必须大于零");
    if (Rf < 0.0)
        return Refuse(msg, "截面翼缘收边圆弧半径不能小于零");
    if (Rw < 0.0)
        return Refuse(msg, "截面翼缘与腹板交接圆弧半径不能小于零");
    if (S < 0.0)
        return Refuse(msg, "截面翼缘坡度不能小于零");
    if (B1 <= Tw)
        return Refuse(msg, "截面上翼缘宽度必须大于腹板厚度");
    if (B2 <= Tw)
        return Refuse(msg, "截面下翼缘宽度必须大于腹板厚度");
    if (H <= Tf1)
        return Refuse(msg, "截面高度必须大于上翼缘厚度");
    if (H <= Tf2)
        return Refuse(msg, "截面高度必须大于下翼缘厚度");
    if (b1 <= 0.0)
        return Refuse(msg, "截面上翼缘边距必须大于零");
    if (b2 <= 0.0)
        return Refuse(msg, "截面下翼缘边距必须大于零");
    const double tw2 = Tw.toD() / 2.0;
    if (CReal(b1.toD() + tw2) > B1)
        return Refuse(msg, "截面上翼缘边距太大");
    if (CReal(b2.toD() + tw2) > B2)
        return Refuse(msg, "截面下翼缘边距太大");

    const CReal c1L = b1.toD() - tw2, c1R = B1.toD() - b1.toD() - tw2;
    const CReal c2L = b2.toD() - tw2, c2R = B2.toD() - b2.toD() - tw2;
    const CReal c1 = c1L < c1R ? c1L : c1R, c1Max = c1L < c1R ? c1R : c1L;
    const CReal c2 = c2L < c2R ? c2L : c2R, c2Max = c2L < c2R ? c2R : c2L;
    if (CReal(c1Max.toD() * S.toD()) >= 2.0 * Tf1.toD() || CReal(c2Max.toD() * S.toD()) >= Tf2.toD())
        return Refuse(msg, "截面翼缘坡度斜率太大");
    CReal tipX1, tipY1, rootX1, rootY1, tipX2, tipY2, rootX2, rootY2;
    GetTipArcCenter(Tf1, c1, S, Rf, tipX1, tipY1);
    if (tipX1 < 0.0)
        return Refuse(msg, "截面上翼缘边距太小或收边圆弧半径太大");
    GetRootArcCenter(Tf1, c1, S, Rw, rootX1, rootY1);
    if (CReal(rootX1.toD() + tipX1.toD()) > c1)
        return Refuse(msg, "截面上翼缘边距太小或截面圆弧半径太大");
    GetTipArcCenter(Tf2, c2, S, Rf, tipX2, tipY2);
    if (tipX2 < 0.0)
        return Refuse(msg, "截面下翼缘边距太小或截面圆弧半径太大");
    GetRootArcCenter(Tf2, c2, S, Rw, rootX2, rootY2);
    if (CReal(rootX2.toD() + tipX2.toD()) > c2)
        return Refuse(msg, "截面下翼缘边距太小或截面圆弧半径太大");
    const double m = std::max(b1.toD() + b2.toD(), (B1.toD() - b1.toD()) + (B2.toD() - b2.toD()));
    if (H < rootY1.toD() + rootY2.toD() + S.toD() * (m - Tw.toD() - c1.toD() - c2.toD()))
        return Refuse(msg, "截面高度太小或截面腹板与翼缘交接圆弧半径太大");
    return true;
}

CReal CSecI::GetMechanic(int id) const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B1 = d.Value(SEC_B1).toD(), B2 = d.Value(SEC_B2).toD();
    const double Tw = d.Value(SEC_TW).toD(), Tf1 = d.Value(SEC_TF1).toD(), Tf2 = d.Value(SEC_TF2).toD();
    switch (id) {
    case SEC_AX: return 0.8333333333333334 * (B1 * Tf1 + B2 * Tf2);
    case SEC_AY: return H * Tw;
    case SEC_IT:
        if (m_nMachineType == SEC_MACHINE_COLD)
            return ((H - Tf1 / 2.0 - Tf2 / 2.0) * Tw * Tw * Tw + B1 * Tf1 * Tf1 * Tf1 + B2 * Tf2 * Tf2 * Tf2) / 3.0;
        else {
            const CReal cy = Get(SEC_CY);
            return GetTeeIt(cy, B2, Tw, Tf2, d.Value(SEC_RW), d.Value(SEC_S)) +
                   GetTeeIt(H - cy.toD(), B1, Tw, Tf1, d.Value(SEC_RW), d.Value(SEC_S));
        }
    case SEC_IW:
    case SEC_WW1:
    case SEC_WW2: {
        // Thin-walled open section: the flanges warp about the shear centre,
        // which splits the distance h between their mid-planes in the
        // inverse ratio of their own second moments; the web adds nothing.
        const double h = H - (Tf1 + Tf2) / 2.0;
        const double I1 = Tf1 * B1 * B1 * B1 / 12.0, I2 = Tf2 * B2 * B2 * B2 / 12.0;
        const double Iw = I1 * I2 / (I1 + I2) * h * h;
        if (id == SEC_IW)
            return Iw;
        // The largest sectorial coordinate of a flange is at its tips.
        const double h1 = h * I2 / (I1 + I2), h2 = h * I1 / (I1 + I2);
        return id == SEC_WW1 ? Iw / (B1 * h1 / 2.0) : Iw / (B2 * h2 / 2.0);
    }
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecI::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B1 = d.Value(SEC_B1).toD(), B2 = d.Value(SEC_B2).toD();
    const double Tw = d.Value(SEC_TW).toD(), Tf1 = d.Value(SEC_TF1).toD(), Tf2 = d.Value(SEC_TF2).toD();
    const double Rw = d.Value(SEC_RW).toD(), Rf = d.Value(SEC_RF).toD(), S = d.Value(SEC_S).toD();
    const double b1 = d.Value(SEC_b1).toD(), b2 = d.Value(SEC_b2).toD();
    const bool hasRw = d.Value(SEC_RW) > 0.0, hasRf = d.Value(SEC_RF) > 0.0, hasS = d.Value(SEC_S) > 0.0;
    const double c1L = b1 - Tw / 2.0, c1R = B1 - b1 - Tw / 2.0;
    const double c2L = b2 - Tw / 2.0, c2R = B2 - b2 - Tw / 2.0;
    const double xR1 = b2 - b1 + B1;
    const double L = std::max({H, B1, B2});
    const double wl = b2 - Tw / 2.0, wr = b2 + Tw / 2.0; // web faces

    if (withDims) {
        const double xb = wr + c2R / 2.0;
        CSecDimHelper(*this, CPt2D(xb, 0.0), CPt2D(xb, Tf2), CPt2D(xb + Tw / 999.0, 0.0), 2);
        const double xt = wr + c1R / 2.0;
        CSecDimHelper(*this, CPt2D(xt, H), CPt2D(xt, H - Tf1), CPt2D(xt + Tw / 999.0, H), 0);
    }

    const double rw = hasRw ? Rw : 0.0, rf = hasRf ? Rf : 0.0;
    const SecOutstand bottomRight{wr, B2, 0.0, 1.0, Tf2, c2R, S}, topRight{wr, xR1, H, -1.0, Tf1, c1R, S};
    const SecOutstand topLeft{wl, b2 - b1, H, -1.0, Tf1, c1L, S}, bottomLeft{wl, 0.0, 0.0, 1.0, Tf2, c2L, S};
    CPolyLine poly;
    poly.AddFirstLine(CPt2D(0.0, 0.0), CPt2D(B2, 0.0));
    SecOutstandToe(poly, bottomRight, rf, false);
    SecOutstandRoot(poly, bottomRight, rw, false);
    SecOutstandRoot(poly, topRight, rw, true);
    SecOutstandToe(poly, topRight, rf, true);
    poly.AddNextLine(CPt2D(b2 - b1, H));
    if (withDims && hasS)
        CSecDimHelper(*this, CPt2D(b2 - b1 + c1L / 2.0, H - Tf1), 0.12 * L, kAngle5Q, SecFmt("1:%g", 1.0 / S));
    SecOutstandToe(poly, topLeft, rf, false);
    SecOutstandRoot(poly, topLeft, rw, false);
    CPt2D p1, p2;
    SecOutstandRoot(poly, bottomLeft, rw, true, &p1, &p2);
    if (withDims && hasRw)
        CSecDimHelper(*this, SecArcMiddle(p1, p2, Rw, true), 0.12 * L, kAngle3Q, SecFmt("%g", Rw));
    SecOutstandToe(poly, bottomLeft, rf, true, false, &p1, &p2);
    if (withDims && hasRf)
        CSecDimHelper(*this, SecArcMiddle(p1, p2, Rf, false), 0.12 * L, kAngle3Q, SecFmt("%g", Rf));
    poly.AddCloseLine();
    m_pGraph->GetMani()->Add(poly);

    if (withDims) {
        if (std::fabs(2.0 * b1 - B1) <= 0.1 && std::fabs(2.0 * b2 - B2) <= 0.1) {
            CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(B2, 0.0), CPt2D(0.0, -L / 6.0), 14);
            if (d.Value(SEC_B1) != d.Value(SEC_B2))
                CSecDimHelper(*this, CPt2D(b2 - b1, H), CPt2D(xR1, H), CPt2D(0.0, H + 0.1 * L), 14);
        } else {
            CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(b2, 0.0), CPt2D(0.0, -L / 7.0), 14);
            CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(B2, 0.0), CPt2D(0.0, -2.0 * L / 7.0), 14);
            CSecDimHelper(*this, CPt2D(b2 - b1, H), CPt2D(b2, H), CPt2D(0.0, H + 0.08 * L), 14);
            CSecDimHelper(*this, CPt2D(b2 - b1, H), CPt2D(xR1, H), CPt2D(0.0, H + 0.2 * L), 14);
        }
        CSecDimHelper(*this, CPt2D(wl, H / 2.0), CPt2D(wr, H / 2.0), CPt2D(0.0, H / 2.0 + Tw / 999.0), 10);
        const double xM = std::max(B2, xR1);
        CSecDimHelper(*this, CPt2D(xM, 0.0), CPt2D(xM, H), CPt2D(xM + 0.12 * L, H / 2.0), 14);
    }
    GenMechanic();
    GenS(poly);
}

void CSecI::OutputBasic(COutput& out)
{
    OutputSecFlangedBasic(out, m_Data);
}

void CSecI::OutputAdvance(COutput& out)
{
    const CSecData& d = m_Data;
    OutputSecTwoFlanges(out, d);
    OutputSecDimLine(out, "上翼缘边距", 5, "b", "1 ", d.Value(SEC_b1));
    OutputSecDimLine(out, "下翼缘边距", 5, "b", "2 ", d.Value(SEC_b2));
    OutputSecFlangeArcs(out, d, "翼缘边坡斜率");
}
