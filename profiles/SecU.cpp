// The trough section: its data checks, properties, outline and report.
#include "SecU.h"

#include <cmath>

#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "Line.h"
#include "PolyLine.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecU, "Sec.Base.U")

namespace {

CPt2D Pt(double x, double y)
{
    return CPt2D(x, y);
}

// The web inclination from the vertical; false when a bend radius leaves no
// straight web tangent to the bends (an arc cosine of more than 1).
bool Inclination(const CSecData& d, double& u)
{
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD(), B1 = d.Value(SEC_B1).toD();
    const double B2 = d.Value(SEC_B2).toD(), Tw = d.Value(SEC_TW).toD();
    const double Rw = d.Value(SEC_RW).toD(), Rf = d.Value(SEC_RF).toD();
    const bool hasRw = d.Value(SEC_RW) > 0.0, hasRf = d.Value(SEC_RF) > 0.0;
    const double dx = B / 2.0 - B1 - B2, dy = H - Tw - Rw - Rf;
    // Bends taller than the web between them leave it nowhere to stand; read
    // as radii of 1e50 they would still give an arc cosine within its range.
    if (!(dy > 0.0))
        return false;
    const double L = std::sqrt(dx * dx + dy * dy);
    auto inRange = [](double v) { return std::isfinite(v) && v >= -1.0 && v <= 1.0; };
    if (hasRw && hasRf) {
        const double c = (Rf + Rw) / L;
        if (!inRange(c))
            return false;
        u = std::acos(c) - std::atan2(dy, dx);
    } else if (hasRw || hasRf) {
        const double r = hasRw ? Rw : Rf;
        const double c1 = (H - Tw - r) / L, c2 = r / L;
        if (!inRange(c1) || !inRange(c2))
            return false;
        u = std::acos(c1) + std::acos(c2) - kSecHalfPi;
    } else {
        u = std::atan2(dx, dy);
    }
    return true;
}
} // namespace

CSecU::CSecU()
{
    m_Data[SEC_H] = 59.5;
    m_Data[SEC_B] = 150.0;
    m_Data[SEC_B1] = 30.0;
    m_Data[SEC_B2] = 9.0;
    m_Data[SEC_TW] = 2.5;
    m_Data[SEC_RF] = 8.0;
    m_Data[SEC_RW] = 15.0;
    SetMachineType(SEC_MACHINE_COLD);
}

CString CSecU::GetDesc() const
{
    const CSecData& d = m_Data;
    CString s;
    s.Format("U %.2f*%g(%g-%g)*%.2f", d.Value(SEC_H).toD(), d.Value(SEC_B).toD(), d.Value(SEC_B1).toD(),
             d.Value(SEC_B2).toD(), d.Value(SEC_TW).toD());
    return s;
}

CRt2D CSecU::GetRt2D() const
{
    return CRt2D(CReal(0.0), CReal(0.0), m_Data.Value(SEC_B), m_Data.Value(SEC_H));
}

bool CSecU::IsBasicData() const
{
    return !(m_Data.Value(SEC_RW) > 0.0) && !(m_Data.Value(SEC_RF) > 0.0);
}

void CSecU::GenAdvanceData()
{
    for (int id : {SEC_H, SEC_B, SEC_B1, SEC_B2, SEC_TW})
        m_Data[id];
    m_Data[SEC_RW] = 0.0;
    m_Data[SEC_RF] = 0.0;
}

void CSecU::GenBasicData()
{
    m_Data[SEC_RF];
    m_Data[SEC_RW];
}

CReal CSecU::GetSpecial(int id) const
{
    double u = 0.0;
    if (id != SEC_ALPHA || !Inclination(m_Data, u))
        return 0.0;
    return u;
}

bool CSecU::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), Tw = d.Value(SEC_TW), B1 = d.Value(SEC_B1), B2 = d.Value(SEC_B2);
    const CReal Rf = d.Value(SEC_RF), Rw = d.Value(SEC_RW);
    if (!(H > 0.0))
        return Refuse(msg, "截面高度必须大于零");
    if (H > 10000.0)
        return Refuse(msg, "截面高度太大了");
    if (Tw <= 0.0)
        return Refuse(msg, "截面厚度必须大于零");
    if (B1 <= 0.0)
        return Refuse(msg, "截面上翼缘宽度必须大于零");
    if (B1 > 10000.0)
        return Refuse(msg, "截面上翼缘宽度太大了");
    if (B2 <= 0.0)
        return Refuse(msg, "截面下翼缘宽度必须大于零");
    if (B2 > 10000.0)
        return Refuse(msg, "截面下翼缘宽度太大了");
    if (Rf < 0.0)
        return Refuse(msg, "截面翼缘收边圆弧半径不能小于零");
    if (Rw < 0.0)
        return Refuse(msg, "截面翼缘与腹板交接圆弧半径不能小于零");
    if (H <= Tw)
        return Refuse(msg, "截面高度必须大于截面厚度");
    if (B1 <= Tw)
        return Refuse(msg, "截面上翼缘宽度必须大于截面厚度");
    if (CReal(2.0 * B1.toD() + 2.0 * B2.toD()) >= d.Value(SEC_B) && (Rf != CReal(0.0) || Rw != CReal(0.0)))
        return Refuse(msg, "下翼缘外凸时,不能考虑截面收边圆弧,请切换到简单数据操作");
    // The bends must leave a straight web tangent to both: otherwise the web
    // has no inclination and no outline can be drawn.
    double u = 0.0;
    if (!Inclination(d, u))
        return Refuse(msg, "截面交接圆弧半径太大,腹板无法与圆弧相切");
    return true;
}

void CSecU::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD(), B1 = d.Value(SEC_B1).toD();
    const double B2 = d.Value(SEC_B2).toD(), Tw = d.Value(SEC_TW).toD();
    const double Rw = d.Value(SEC_RW).toD(), Rf = d.Value(SEC_RF).toD();
    const bool hasRw = d.Value(SEC_RW) > 0.0, hasRf = d.Value(SEC_RF) > 0.0;
    const double u = Get(SEC_ALPHA).toD();
    const double t = Tw * std::tan(kSecQuarterPi - u / 2.0), xb = B / 2.0 - B2;
    const double cu = std::cos(u), su = std::sin(u);
    const double F = CReal(H) > CReal(B) ? H : B;

    CPolyLine poly;
    poly.AddFirstLine(Pt(0.0, 0.0), Pt(B1 - t, 0.0));
    if (hasRf)
        SecArcTo(poly, Pt(B1 - t + Rf * cu, Rf * su - Rf), Rf, true);
    if (hasRw) {
        poly.AddNextLine(Pt(xb - Rw * cu, Tw - H + Rw - Rw * su));
        SecArcTo(poly, Pt(xb, Tw - H), Rw, false);
    } else {
        poly.AddNextLine(Pt(xb, Tw - H));
    }
    poly.AddNextLine(Pt(B - xb, Tw - H));
    if (hasRw)
        SecArcTo(poly, Pt(B - xb + Rw * cu, Tw - H + Rw - Rw * su), Rw, false);
    CPt2D rf1, rf2, rw1, rw2;
    if (hasRf) {
        rf1 = Pt(B - B1 + t - Rf * cu, Rf * su - Rf);
        rf2 = Pt(B - B1 + t, 0.0);
        poly.AddNextLine(rf1);
        SecArcTo(poly, rf2, Rf, true);
    } else {
        poly.AddNextLine(Pt(B - B1 + t, 0.0));
    }
    poly.AddNextLine(Pt(B, 0.0));
    poly.AddNextLine(Pt(B, Tw));
    poly.AddNextLine(Pt(B - B1, Tw));
    if (hasRf)
        SecArcTo(poly, Pt(B - B1 - Rf * cu, Tw - Rf + Rf * su), Rf, false);
    const double x0 = B1 + (H - Tw) * std::tan(u) + t;
    if (hasRw) {
        rw1 = Pt(B - xb - t + Rw * cu, 2.0 * Tw - H + Rw - Rw * su);
        rw2 = Pt(B - xb - t, 2.0 * Tw - H);
        poly.AddNextLine(rw1);
        SecArcTo(poly, rw2, Rw, true);
    } else if (hasRf) {
        poly.AddNextLine(Pt(B - xb - t, 2.0 * Tw - H));
    } else {
        poly.AddNextLine(Pt(B - x0, 2.0 * Tw - H));
    }
    poly.AddNextLine(hasRw || hasRf ? Pt(xb + t, 2.0 * Tw - H) : Pt(x0, 2.0 * Tw - H));
    if (hasRw)
        SecArcTo(poly, Pt(xb + t - Rw * cu, 2.0 * Tw - H + Rw - Rw * su), Rw, true);
    if (hasRf) {
        poly.AddNextLine(Pt(B1 + Rf * cu, Tw - Rf + Rf * su));
        SecArcTo(poly, Pt(B1, Tw), Rf, false);
    } else {
        poly.AddNextLine(Pt(B1, Tw));
    }
    poly.AddNextLine(Pt(0.0, Tw));
    poly.AddCloseLine();

    if (withDims) {
        auto dim = [this](const CPt2D& p1, const CPt2D& p2, double off) {
            CSecDimHelper(*this, p1, p2, CLine(p1, p2).Parallel(off).GetMidPt(), 14);
        };
        // The texts stand as far apart as they are high at the drawing's
        // scale (a dimension text 2.96 high in a cell of 2.96 / 0.8 per unit
        // of the drawing's proportion); a text too long for its dimension
        // hangs below the line.
        const double cell = 3.7 * (m_pGraph->GetMinTextProp() * m_pGraph->GetDrawProp()).toD();
        // The places below are those of the default text settings: the
        // leaders' texts from their ends up and right, a dimension's text
        // that does not fit under its line, whatever an earlier drawing
        // left (a column base leaves them past the far end); the settings
        // stay as they were.
        const CGEnvKeep keep;
        CGEnv::Inst().SetTextAlign(8);
        CGEnv::Inst().SetTextAdjustPos(6);
        const double off = 0.12 * F;
        // The bottom plate's half and the thickness below it, led off to the
        // right past the bend's radius.
        dim(Pt(xb, Tw - H), Pt(B / 2.0, Tw - H), -off);
        CSecDimHelper(*this, Pt(B / 2.0 + B2 / 2.0, Tw - H), 1.8 * cell, -kSecQuarterPi, SecFmt("%g", Tw));
        // The flanges' bend on the left, led off down and out below the
        // width chain.
        if (hasRf)
            CSecDimHelper(*this, SecArcMiddle(Pt(B1 - t, 0.0), Pt(B1 - t + Rf * cu, Rf * su - Rf), Rf, true),
                          1.3 * cell, -3.0 * kSecQuarterPi, SecFmt("%g", Rf));
        if (hasRw)
            CSecDimHelper(*this, SecArcMiddle(rw1, rw2, Rw, true), off, 2.35619449019227, SecFmt("%g", Rw));
        // The width chain clear of the flanges even where its text hangs,
        // the overall width a row above it.
        const double chain = std::fmax(off, 1.2 * cell);
        dim(Pt(0.0, Tw), Pt(B1, Tw), chain);
        dim(Pt(B1, Tw), Pt(B / 2.0, Tw), chain);
        dim(Pt(B / 2.0, Tw), Pt(B - B1, Tw), chain);
        dim(Pt(B - B1, Tw), Pt(B, Tw), chain);
        dim(Pt(0.0, Tw), Pt(B, Tw), chain + 1.2 * cell);
        dim(Pt(B, Tw - H), Pt(B, Tw), -off);
    }
    m_pGraph->SetCurLayer(CString("Sec"));
    m_pGraph->GetMani()->Add(poly);
    GenMechanic();
    // Without the half-section cut the first moments would be read about the
    // centroid of the whole outline, which is zero. The outline starts at the
    // top of a flange, so the cut may hand back the lower and left halves,
    // whose moments are those of the other halves with the sign reversed.
    GenS(poly);
    CSecData& store = m_pLib ? m_pLib->m_Values : m_Data;
    for (int id : {SEC_SX, SEC_SY})
        if (store.Has(id))
            store[id] = std::fabs(store[id].toD());
}

CReal CSecU::GetMechanic(int id) const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD(), B1 = d.Value(SEC_B1).toD();
    const double B2 = d.Value(SEC_B2).toD(), Tw = d.Value(SEC_TW).toD();
    switch (id) {
    case SEC_AX: return 0.8333333333333334 * (B1 * Tw + B2 * Tw);
    case SEC_AY: return 2.0 * (m_nMachineType == SEC_MACHINE_COLD ? H - 2.0 * Tw : H) * Tw;
    case SEC_IT:
    case SEC_E0:
    case SEC_IW:
    case SEC_WW1:
    case SEC_WW2: break;
    default: return CSecBase::GetMechanic(id);
    }
    // A bent plate of one thickness, taken on its walls' centre lines as the
    // outline draws it: the flanges Tw/2 below their top faces, the bottom
    // plate Tw/2 above its underside, each web from the middle of its
    // faces' ends at the top bend to that at the bottom bend, the bends
    // rounded at their radii Rf and Rw.
    const double Rf = d.Value(SEC_RF) > 0.0 ? d.Value(SEC_RF).toD() : 0.0;
    const double Rw = d.Value(SEC_RW) > 0.0 ? d.Value(SEC_RW).toD() : 0.0;
    const double u = Get(SEC_ALPHA).toD();
    const double t = Tw * std::tan(kSecQuarterPi - u / 2.0), xb = B / 2.0 - B2;
    const double cu = std::cos(u), su = std::sin(u);
    const double px = B1 - t / 2.0 + Rf * cu, py = Tw / 2.0 - Rf + Rf * su;
    const double qx = xb + t / 2.0 - Rw * cu, qy = 1.5 * Tw - H + Rw - Rw * su;
    const double yTop = Tw / 2.0, yBottom = 1.5 * Tw - H;
    const double slope = (qx - px) / (qy - py);
    const double xTop = px + (yTop - py) * slope, xBottom = px + (yBottom - py) * slope;
    SThinWall wall;
    wall.t = Tw;
    wall.line = {{0.0, yTop}, {xTop, yTop}, {xBottom, yBottom}, {B - xBottom, yBottom}, {B - xTop, yTop}, {B, yTop}};
    wall.radii = {0.0, Rf, Rw, Rw, Rf, 0.0};
    const SSectorial sw = ThinWallSectorial(wall);
    switch (id) {
    case SEC_IT: return sw.length * Tw * Tw * Tw / 3.0;
    // From the centroid down to the shear centre, below the bottom plate.
    case SEC_E0: return sw.yc - sw.ys;
    case SEC_IW: return sw.Iw;
    // At the web's bend into the bottom plate and into the flange.
    case SEC_WW1: return sw.Iw / std::fabs(sw.w[2]);
    default: return sw.Iw / std::fabs(sw.w[1]);
    }
}

void CSecU::OutputBasic(COutput& out)
{
    const CSecData& d = m_Data;
    OutputSecDimLine(out, "截面高度", 7, "H", "  ", d.Value(SEC_H));
    OutputSecDimLine(out, "截面总宽度", 5, "B", "  ", d.Value(SEC_B));
    OutputSecDimLine(out, "上翼缘宽度", 5, "B", "1 ", d.Value(SEC_B1));
    OutputSecDimLine(out, "下翼缘宽度", 5, "B", "2 ", d.Value(SEC_B2));
    OutputSecDimLine(out, "截面厚度", 7, "T", "w ", d.Value(SEC_TW));
}

void CSecU::OutputAdvance(COutput& out)
{
    const CSecData& d = m_Data;
    OutputBasic(out);
    if (d.Value(SEC_RF) > 0.0)
        OutputSecDimLine(out, "上翼缘交接圆弧半径", 3, "R", "f ", d.Value(SEC_RF));
    if (d.Value(SEC_RW) > 0.0)
        OutputSecDimLine(out, "下翼缘交接圆弧半径", 3, "R", "w ", d.Value(SEC_RW));
}
