// The box section: its data checks, properties, outline and report.
#include "SecBox.h"

#include <algorithm>

#include "GMani.h"
#include "Graph.h"
#include "PolyLine.h"
#include "Region.h"
#include "SecDimHelper.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecBox, "Sec.Base.Box")

CSecBox::CSecBox()
{
    m_Data[SEC_H] = 400.0;
    m_Data[SEC_B] = 200.0;
    m_Data[SEC_TW] = 10.0;
    m_Data[SEC_TF] = 10.0;
    GenAdvanceData();
}

CString CSecBox::GetDesc() const
{
    const CSecData& d = m_Data;
    CString s;
    s.Format("BOX-%g*", d.Value(SEC_H).toD());
    if (d.Value(SEC_B) != d.Value(SEC_H))
        s.AppendFormat("%g*", d.Value(SEC_B).toD());
    s.AppendFormat("%g", d.Value(SEC_TW).toD());
    if (d.Value(SEC_TF1) == d.Value(SEC_TW) && d.Value(SEC_TF2) == d.Value(SEC_TW))
        return s;
    s.AppendFormat("*%g", d.Value(SEC_TF1).toD());
    if (d.Value(SEC_TF2) != d.Value(SEC_TF1))
        s.AppendFormat("(%g)", d.Value(SEC_TF2).toD());
    return s;
}

CReal CSecBox::GetMaxT() const
{
    return std::max({m_Data.Value(SEC_TF1).toD(), m_Data.Value(SEC_TF2).toD(), m_Data.Value(SEC_TW).toD()});
}

CReal CSecBox::GetHo() const
{
    return m_Data.Value(SEC_H) - m_Data.Value(SEC_TF1) - m_Data.Value(SEC_TF2);
}

CRt2D CSecBox::GetRt2D() const
{
    const CSecData& d = m_Data;
    const CReal b1 = d.Value(SEC_b1), b2 = d.Value(SEC_b2);
    double w = d.Value(SEC_B0).toD();
    if (b1 > 0.0 || b2 > 0.0)
        w += 2.0 * (b1 > b2 ? b1 : b2).toD();
    return CRt2D(CReal(0.0), CReal(0.0), CReal(w), d.Value(SEC_H));
}

bool CSecBox::IsBasicData() const
{
    const CSecData& d = m_Data;
    return !(d.Value(SEC_RWO) > 0.0) && !(d.Value(SEC_RWI) > 0.0) && !(d.Value(SEC_b1) > 0.0) &&
           !(d.Value(SEC_b2) > 0.0) && d.Value(SEC_TF1) == d.Value(SEC_TF2);
}

void CSecBox::GenAdvanceData()
{
    m_Data[SEC_B0] = m_Data[SEC_B];
    m_Data[SEC_TF1] = m_Data[SEC_TF];
    m_Data[SEC_TF2] = m_Data[SEC_TF];
    m_Data[SEC_RWO] = 0.0;
    m_Data[SEC_RWI] = 0.0;
    m_Data[SEC_b1] = 0.0;
    m_Data[SEC_b2] = 0.0;
}

void CSecBox::GenBasicData()
{
    m_Data[SEC_TF] = m_Data[SEC_TF1];
    m_Data[SEC_B] = m_Data[SEC_B0];
}

void CSecBox::SetAdvanceDataFromBasicData(int id)
{
    if (id == SEC_B) {
        m_Data[SEC_B0] = m_Data[SEC_B];
    } else if (id == SEC_TF) {
        m_Data[SEC_TF1] = m_Data[SEC_TF];
        m_Data[SEC_TF2] = m_Data[SEC_TF];
    }
}

CReal CSecBox::GetSpecial(int id) const
{
    const CSecData& d = m_Data;
    switch (id) {
    case SEC_RW: return d.Value(SEC_RWI);
    case SEC_B1: return d.Value(SEC_B).toD() + 2.0 * d.Value(SEC_b1).toD();
    case SEC_B2: return d.Value(SEC_B).toD() + 2.0 * d.Value(SEC_b2).toD();
    default: return 0.0;
    }
}

bool CSecBox::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), Tw = d.Value(SEC_TW), B0 = d.Value(SEC_B0);
    const CReal Tf1 = d.Value(SEC_TF1), Tf2 = d.Value(SEC_TF2), Rwo = d.Value(SEC_RWO), Rwi = d.Value(SEC_RWI);
    const CReal b1 = d.Value(SEC_b1), b2 = d.Value(SEC_b2);
    if (!(H > 0.0))
        return Refuse(msg, "截面高度必须大于零");
    if (!(Tw > 0.0))
        return Refuse(msg, "截面腹板厚度必须大于零");
    if (!(B0 > 0.0))
        return Refuse(msg, "翼缘宽度必须大于零");
    if (!(Tf1 > 0.0))
        return Refuse(msg, "截面上翼缘厚度必须大于零");
    if (!(Tf2 > 0.0))
        return Refuse(msg, "截面下翼缘厚度必须大于零");
    if (!(B0 > 2.0 * Tw.toD()))
        return Refuse(msg, "截面翼缘宽度必须大于2倍的腹板厚度");
    if (!(B0 > 2.0 * Tw.toD() + 2.0 * Rwi.toD()))
        return Refuse(msg, "截面翼缘宽度太小");
    if (!(H > Tf1.toD() + Tf2.toD()))
        return Refuse(msg, "截面高度必须大于2倍的翼缘厚度");
    if (!(H > Tf1.toD() + Tf2.toD() + 2.0 * Rwi.toD()))
        return Refuse(msg, "截面高度太小");
    if (Rwo < 0.0)
        return Refuse(msg, "截面翼缘与腹板外交圆弧半径不能小于零");
    if (Rwi < 0.0)
        return Refuse(msg, "截面翼缘与腹板内交圆弧半径不能小于零");
    if (b1 < 0.0)
        return Refuse(msg, "截面上翼缘外伸自由长度不能小于零");
    if (b2 < 0.0)
        return Refuse(msg, "截面下翼缘外伸自由长度不能小于零");
    if (b1 > 0.0 && b1 < Rwo)
        return Refuse(msg, "截面上翼缘外伸自由长度不能小于外交圆弧半径");
    if (b2 > 0.0 && b2 < Rwo)
        return Refuse(msg, "截面下翼缘外伸自由长度不能小于外交圆弧半径");
    return true;
}

void CSecBox::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), Tw = d.Value(SEC_TW).toD(), B0 = d.Value(SEC_B0).toD();
    const double Tf1 = d.Value(SEC_TF1).toD(), Tf2 = d.Value(SEC_TF2).toD();
    const double Rwo = d.Value(SEC_RWO).toD(), Rwi = d.Value(SEC_RWI).toD();
    const double b1 = d.Value(SEC_b1).toD(), b2 = d.Value(SEC_b2).toD();
    const bool hasB1 = d.Value(SEC_b1) > 0.0, hasB2 = d.Value(SEC_b2) > 0.0;
    const bool hasRwo = d.Value(SEC_RWO) > 0.0, hasRwi = d.Value(SEC_RWI) > 0.0;

    CPolyLine out;
    // Bottom.
    if (hasB2) {
        out.AddFirstLine(CPt2D(0.0, 0.0), CPt2D(B0 + 2.0 * b2, 0.0));
        out.AddNextLine(CPt2D(B0 + 2.0 * b2, Tf2));
        out.AddNextLine(CPt2D(B0 + b2 + Rwo, Tf2));
        SecArcTo(out, CPt2D(B0 + b2, Tf2 + Rwo), Rwo, true);
    } else if (hasRwo) {
        out.AddFirstLine(CPt2D(Rwo, 0.0), CPt2D(B0 - Rwo, 0.0));
        SecArcTo(out, CPt2D(B0, Rwo), Rwo, false);
    } else {
        out.AddFirstLine(CPt2D(0.0, 0.0), CPt2D(B0, 0.0));
    }
    // Right web and top right.
    if (hasB1) {
        out.AddNextLine(CPt2D(B0 + b2, H - Tf1 - Rwo));
        SecArcTo(out, CPt2D(B0 + b2 + Rwo, H - Tf1), Rwo, true);
        out.AddNextLine(CPt2D(B0 + b2 + b1, H - Tf1));
        out.AddNextLine(CPt2D(B0 + b2 + b1, H));
    } else if (hasRwo) {
        out.AddNextLine(CPt2D(B0 + b2, H - Rwo));
        SecArcTo(out, CPt2D(B0 + b2 - Rwo, H), Rwo, false);
    } else {
        out.AddNextLine(CPt2D(B0 + b2, H));
    }
    // Top and top left.
    if (hasB1) {
        out.AddNextLine(CPt2D(b2 - b1, H));
        out.AddNextLine(CPt2D(b2 - b1, H - Tf1));
        out.AddNextLine(CPt2D(b2 - Rwo, H - Tf1));
        SecArcTo(out, CPt2D(b2, H - Tf1 - Rwo), Rwo, true);
    } else if (hasRwo) {
        out.AddNextLine(CPt2D(b2 + Rwo, H));
        SecArcTo(out, CPt2D(b2, H - Rwo), Rwo, false);
    } else {
        out.AddNextLine(CPt2D(b2, H));
    }
    // Left web and bottom left.
    if (hasB2) {
        out.AddNextLine(CPt2D(b2, Tf2 + Rwo));
        SecArcTo(out, CPt2D(b2 - Rwo, Tf2), Rwo, true);
        out.AddNextLine(CPt2D(0.0, Tf2));
        out.AddCloseLine();
    } else if (hasRwo) {
        out.AddNextLine(CPt2D(b2, Rwo));
        out.AddCloseArc(Rwo, 0, 1);
    } else {
        out.AddCloseLine();
    }

    // The cell.
    CPolyLine cell;
    cell.AddFirstLine(CPt2D(b2 + Tw + Rwi, Tf2), CPt2D(b2 + B0 - Tw - Rwi, Tf2));
    if (hasRwi)
        SecArcTo(cell, CPt2D(b2 + B0 - Tw, Tf2 + Rwi), Rwi, false);
    cell.AddNextLine(CPt2D(b2 + B0 - Tw, H - Tf1 - Rwi));
    if (hasRwi)
        SecArcTo(cell, CPt2D(b2 + B0 - Tw - Rwi, H - Tf1), Rwi, false);
    cell.AddNextLine(CPt2D(b2 + Tw + Rwi, H - Tf1));
    if (hasRwi) {
        SecArcTo(cell, CPt2D(b2 + Tw, H - Tf1 - Rwi), Rwi, false);
        cell.AddNextLine(CPt2D(b2 + Tw, Tf2 + Rwi));
        cell.AddCloseArc(Rwi, 0, 1);
    } else {
        cell.AddCloseLine();
    }

    CRegion region;
    region.SetPolygonOut(out);
    region.AddPolygonInner(cell);
    m_pGraph->GetMani()->Add(region);

    if (withDims) {
        const double mb = b1 > b2 && hasB1 ? b1 : b2;
        const double Xr = b2 + B0 + mb;
        CSecDimHelper(*this, CPt2D(b2, 0.0), CPt2D(b2 + B0, 0.0), CPt2D(b2 + B0 / 2.0, -0.18 * H), 14);
        CSecDimHelper(*this, CPt2D(b2 + B0 / 2.0, H), CPt2D(b2 + B0 / 2.0, H - Tf1),
                      CPt2D(b2 + B0 / 2.0 + Tf1 / 999.0, H - Tf1 / 2.0), 2);
        CSecDimHelper(*this, CPt2D(b2 + B0 / 2.0, 0.0), CPt2D(b2 + B0 / 2.0, Tf2),
                      CPt2D(b2 + B0 / 2.0 + Tf2 / 999.0, Tf2 / 2.0), 2);
        if (!hasRwi) {
            CSecDimHelper(*this, CPt2D(b2, H / 2.0), CPt2D(b2 + Tw, H / 2.0),
                          CPt2D(b2 + Tw / 2.0, H / 2.0 + Tw / 999.0), 10);
        } else {
            CSecDimHelper(*this, CPt2D(b2 + B0 - Tw, H / 2.0), CPt2D(b2 + B0, H / 2.0),
                          CPt2D(b2 + B0 - Tw / 2.0, H / 2.0 + Tw / 999.0), 8);
            CSecDimHelper(*this, CPt2D(b2 + Tw + 0.2928 * Rwi, H - Tf1 - 0.2928 * Rwi), H / 8.0, -0.785398163397425,
                          SecFmt("%g", Rwi));
        }
        CSecDimHelper(*this, CPt2D(Xr, 0.0), CPt2D(Xr, H), CPt2D(Xr + H / 8.0, H / 2.0), 14);
        if (hasB1) {
            CSecDimHelper(*this, CPt2D(b2 - b1, H), CPt2D(b2, H), CPt2D(b2 - b1 / 2.0, 1.08 * H), 14);
            CSecDimHelper(*this, CPt2D(b2 + B0, H), CPt2D(b2 + B0 + b1, H), CPt2D(b2 + B0 + b1 / 2.0, 1.08 * H), 14);
        }
        if (hasB2) {
            CSecDimHelper(*this, CPt2D(0.0, 0.0), CPt2D(b2, 0.0), CPt2D(b2 / 2.0, -0.18 * H), 14);
            CSecDimHelper(*this, CPt2D(b2 + B0, 0.0), CPt2D(B0 + 2.0 * b2, 0.0), CPt2D(B0 + 1.5 * b2, -0.18 * H), 14);
        }
        if (hasRwo)
            CSecDimHelper(*this, CPt2D(b2 - 0.2928 * Rwo, H - Tf1 - 0.2928 * Rwo), H / 8.0, 3.926990816987125,
                          SecFmt("%g", Rwo));
    }
    GenMechanic();
    // The half-section cut finds the centroidal axes of the region itself,
    // also when the top flange reaches left of the drawing origin (b1 > b2).
    GenRegionS(region);
}

CReal CSecBox::GetMechanic(int id) const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), Tw = d.Value(SEC_TW).toD(), B0 = d.Value(SEC_B0).toD();
    const double Tf1 = d.Value(SEC_TF1).toD(), Tf2 = d.Value(SEC_TF2).toD();
    const double b1 = d.Value(SEC_b1).toD(), b2 = d.Value(SEC_b2).toD();
    const double iw = B0 * B0 * B0 * H * H * (Tf1 + Tf2) / 48.0 + B0 * B0 * H * H * H * Tw / 24.0;
    switch (id) {
    case SEC_AX: return (B0 + b1) * Tf1 + (B0 + b2) * Tf2;
    case SEC_AY: return 2.0 * H * Tw;
    case SEC_IT:
        return GetBoxIt(H, B0, Tw, Tf1, Tf2).toD() + 2.0 * GetRectIt(b1, Tf1).toD() + 2.0 * GetRectIt(b2, Tf2).toD();
    case SEC_IW: return iw;
    case SEC_WW1:
    case SEC_WW2: return iw / (B0 * H / 4.0);
    default: return CSecBase::GetMechanic(id);
    }
}

void CSecBox::OutputBasic(COutput& out)
{
    OutputSecSizeLines(out, m_Data);
}

void CSecBox::OutputAdvance(COutput& out)
{
    const CSecData& d = m_Data;
    OutputSecDimLine(out, "截面高度", 7, "H", "  ", d.Value(SEC_H));
    OutputSecDimLine(out, "截面宽度", 7, "B", "0  ", d.Value(SEC_B));
    OutputSecDimLine(out, "腹板厚度", 7, "T", "w ", d.Value(SEC_TW));
    OutputSecDimLine(out, "上翼缘厚度", 5, "T", "f1", d.Value(SEC_TF1));
    OutputSecDimLine(out, "下翼缘厚度", 5, "T", "f2", d.Value(SEC_TF2));
    if (d.Value(SEC_RWO) > 0.0)
        OutputSecDimLine(out, "外交圆弧半径", 3, "R", "wo", d.Value(SEC_RWO));
    if (d.Value(SEC_RWI) > 0.0)
        OutputSecDimLine(out, "内交圆弧半径", 3, "R", "wi", d.Value(SEC_RWI));
    if (d.Value(SEC_b1) > 0.0)
        OutputSecDimLine(out, "上翼自由长度", 3, "b", "1 ", d.Value(SEC_b1));
    if (d.Value(SEC_b2) > 0.0)
        OutputSecDimLine(out, "下翼自由长度", 3, "b", "2 ", d.Value(SEC_b2));
}
