// The Z section: its data checks, properties, outline and report.
#include "SecZ.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GMani.h"
#include "Graph.h"
#include "Line.h"
#include "Output.h"
#include "PolyLine.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"
#include "SecLipMark.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecZ, "Sec.Base.Z")

namespace {
CPt2D ZPt(double x, double y)
{
    return CPt2D(x, y);
}

// The point of a segment's midpoint moved by d along its left-hand normal.
CPt2D Offset(const CPt2D& p1, const CPt2D& p2, double d)
{
    return CLine(p1, p2).Parallel(d).GetMidPt();
}
} // namespace

CSecZ::CSecZ()
{
    SetLibParam(SECLIB_CHINA, CString("[冷弯卷边Z形]"), 13);
    CSecData d;
    d[SEC_H] = 180.0;
    d[SEC_B1] = 70.0;
    d[SEC_B2] = 70.0;
    d[SEC_T] = 3.0;
    d[SEC_TW] = 3.0;
    d[SEC_TF1] = 3.0;
    d[SEC_TF2] = 3.0;
    d[SEC_C] = 20.0;
    d[SEC_ALPHA] = 0.0;
    SetAdvanceData(d);
    CSecData lib;
    lib[SEC_CX] = 68.5;
    lib[SEC_CY] = 90.0;
    // The figures of the table row it names, so that a new section answers
    // as the same size picked from the table.
    lib[SEC_A] = SecTableValue(SEC_A, 10.053);
    lib[SEC_IX] = SecTableValue(SEC_IX, 492.41);
    lib[SEC_IY] = SecTableValue(SEC_IY, 101.0);
    lib[SEC_IT] = SecTableValue(SEC_IT, 0.3016);
    lib[SEC_WX] = SecTableValue(SEC_WX, 492.41 / 9.0);
    lib[SEC_WY] = SecTableValue(SEC_WY, 101.0 / 6.85);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, std::sqrt(492.41 / 10.053));
    lib[SEC_IYR] = SecTableValue(SEC_IYR, std::sqrt(101.0 / 10.053));
    lib[SEC_IU] = SecTableValue(SEC_IU, 39.75);
    lib[SEC_IV] = SecTableValue(SEC_IV, 553.65);
    lib[SEC_WU1] = SecTableValue(SEC_WU1, 13.01);
    lib[SEC_WU2] = SecTableValue(SEC_WU2, 12.3);
    lib[SEC_WV1] = SecTableValue(SEC_WV1, 66.66);
    lib[SEC_WV2] = SecTableValue(SEC_WV2, 52.14);
    lib[SEC_IUR] = SecTableValue(SEC_IUR, 1.99);
    lib[SEC_IVR] = SecTableValue(SEC_IVR, 7.42);
    lib[SEC_TAN] = std::tan(20.2 * M_PI / 180.0);
    lib[SEC_IW] = SecTableValue(SEC_IW, 5488.1);
    lib[SEC_WW1] = SecTableValue(SEC_WW1, 343.05);
    lib[SEC_WW2] = SecTableValue(SEC_WW2, 135.05);
    lib[SEC_K] = SecTableValue(SEC_K, 0.0046);
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_COLD);
}

CString CSecZ::GetDesc() const
{
    const CSecData& d = m_Data;
    CString s;
    if (IsBasicData())
        s.Format("Z-%g*%g*%g*%g(%g)", d.Value(SEC_H).toD(), d.Value(SEC_B1).toD(), d.Value(SEC_T).toD(),
                 d.Value(SEC_C).toD(), d.Value(SEC_ALPHA).toD());
    else
        s.Format("Z-%g*%g(%g)*%g*%g(%g)", d.Value(SEC_H).toD(), d.Value(SEC_B1).toD(), d.Value(SEC_B2).toD(),
                 d.Value(SEC_T).toD(), d.Value(SEC_C).toD(), d.Value(SEC_ALPHA).toD());
    return s;
}

CRt2D CSecZ::GetRt2D() const
{
    const CSecData& d = m_Data;
    const double xr = d.Value(SEC_B1).toD() + d.Value(SEC_B2).toD() - d.Value(SEC_T).toD();
    const double e = 2.0 * d.Value(SEC_C).toD() * std::sin(d.Value(SEC_ALPHA).toD());
    return CRt2D(CReal(0.0), CReal(0.0), CReal(xr + (CReal(e) > 0.0 ? e : 0.0)), d.Value(SEC_H));
}

bool CSecZ::IsBasicData() const
{
    return m_Data.Value(SEC_B1) == m_Data.Value(SEC_B2);
}

void CSecZ::GenAdvanceData()
{
    m_Data[SEC_TW] = m_Data[SEC_T];
    m_Data[SEC_B1] = m_Data[SEC_B];
    m_Data[SEC_B2] = m_Data[SEC_B];
    m_Data[SEC_TF1] = m_Data[SEC_T];
    m_Data[SEC_TF2] = m_Data[SEC_T];
}

void CSecZ::GenBasicData()
{
    m_Data[SEC_B] = m_Data[SEC_B1];
}

void CSecZ::SetAdvanceDataFromBasicData(int id)
{
    if (id == SEC_B) {
        m_Data[SEC_B1] = m_Data[SEC_B];
        m_Data[SEC_B2] = m_Data[SEC_B];
    }
}

bool CSecZ::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), T = d.Value(SEC_T), C = d.Value(SEC_C);
    const CReal B1 = d.Value(SEC_B1), B2 = d.Value(SEC_B2), a = d.Value(SEC_ALPHA);
    if (!(H > 0.0))
        return Refuse(msg, "截面高度必须大于零");
    if (H > 10000.0)
        return Refuse(msg, "截面高度太大了");
    if (T <= 0.0)
        return Refuse(msg, "截面板厚度必须大于零");
    if (C < 0.0)
        return Refuse(msg, "截面垂边长度不能小于零");
    if (C > 10000.0)
        return Refuse(msg, "截面垂边长度太大了");
    if (C > 0.0 && C <= T)
        return Refuse(msg, "截面垂边长度必须大于截面厚度");
    if (H <= T)
        return Refuse(msg, "截面高度必须大于截面板厚度");
    if (H <= 2.0 * T.toD())
        return Refuse(msg, "截面高度必须大于2倍截面板厚度");
    if (B1 <= 0.0)
        return Refuse(msg, "截面上翼缘宽度必须大于零");
    if (B1 > 10000.0)
        return Refuse(msg, "截面上翼缘宽度太大了");
    if (B2 <= 0.0)
        return Refuse(msg, "截面下翼缘宽度必须大于零");
    if (B2 > 10000.0)
        return Refuse(msg, "截面下翼缘宽度太大了");
    if (B1 <= T)
        return Refuse(msg, "截面上翼缘宽度必须大于腹板厚度");
    if (B2 <= T)
        return Refuse(msg, "截面下翼缘宽度必须大于截面板厚度");
    const double reach = std::min(B1.toD() - T.toD(), B2.toD() - T.toD());
    if (CReal(-C.toD() * std::sin(a.toD())) >= reach)
        return Refuse(msg, "截面垂边长度太大或偏离角度太大");
    if (a <= -kSecHalfPi)
        return Refuse(msg, "截面垂边偏离角度必须大于-90度");
    if (a > kSecPi)
        return Refuse(msg, "截面垂边偏离角度不能大于180度");
    const CReal Rw = d.Value(SEC_RW);
    if (Rw < 0.0)
        return Refuse(msg, "截面翼缘与腹板交接圆弧半径不能小于零");
    if (Rw > 0.0) {
        // A bend of inner radius Rw turning through pi/2 - alpha takes
        // Rw·|tan(pi/4 - alpha/2)| of each face it joins (Rw at the web), on
        // its inside as on its outside, rounded by Rw + T, beyond the set-back
        // of the corners. So a flange must be wider than T, its lip's set-back
        // and the room of its two bends, the web higher than the room of its
        // two, and a lip longer than its set-back and the room of its bend.
        const double r = Rw.toD(), tt = T.toD();
        const double turn = C > 0.0 ? std::fabs(std::tan(kSecQuarterPi - a.toD() / 2.0)) : 0.0;
        const double lipIn = C > 0.0 ? std::max(tt * std::tan(kSecQuarterPi - a.toD() / 2.0), 0.0) : 0.0;
        if (CReal(2.0 * (r + tt)) >= H)
            return Refuse(msg, "截面高度太小或交接圆弧半径太大");
        if (CReal(r * (1.0 + turn) + tt + lipIn) >= B1)
            return Refuse(msg, "截面上翼缘宽度太小或交接圆弧半径太大");
        if (CReal(r * (1.0 + turn) + tt + lipIn) >= B2)
            return Refuse(msg, "截面下翼缘宽度太小或交接圆弧半径太大");
        if (C > 0.0 && CReal(r * turn) >= C.toD() - lipIn)
            return Refuse(msg, "截面垂边长度太小或交接圆弧半径太大");
    }
    return true;
}

void CSecZ::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B1 = d.Value(SEC_B1).toD(), B2 = d.Value(SEC_B2).toD();
    const double T = d.Value(SEC_T).toD(), C = d.Value(SEC_C).toD(), a = d.Value(SEC_ALPHA).toD();
    const double t = T * std::tan(kSecQuarterPi - a / 2.0), XR = B1 + B2 - T;
    const double sa = std::sin(a), ca = std::cos(a);
    const bool lipped = d.Value(SEC_C) > 0.0;

    // Each bend is rounded by Rw on its inside; a cold-formed Z is bent from
    // a strip of thickness T, so the outside of its bends is the concentric
    // arc of radius Rw + T, where rolled and welded ones keep a sharp corner.
    const double Rw = d.Value(SEC_RW) > 0.0 ? d.Value(SEC_RW).toD() : 0.0;
    const double Ro = m_nMachineType == SEC_MACHINE_COLD && Rw > 0.0 ? Rw + T : 0.0;
    auto bend = [&](const CPt2D& p) { return SecCorner{p, Ro, Rw}; };
    auto sharp = [](const CPt2D& p) { return SecCorner{p, 0.0, 0.0}; };
    std::vector<SecCorner> corners;
    if (lipped) {
        const CPt2D top = ZPt(XR - t + (C - t) * sa, H - T - (C - t) * ca);
        const CPt2D bottom = ZPt(t - (C - t) * sa, T + (C - t) * ca);
        corners = {bend(ZPt(0.0, 0.0)),      bend(ZPt(B2, 0.0)),   bend(ZPt(B2, H - T)),
                   bend(ZPt(XR - t, H - T)), sharp(top),           sharp(top + ZPt(T * ca, T * sa)),
                   bend(ZPt(XR, H)),         bend(ZPt(B2 - T, H)), bend(ZPt(B2 - T, T)),
                   bend(ZPt(t, T)),          sharp(bottom),        sharp(bottom - ZPt(T * ca, T * sa))};
    } else {
        corners = {sharp(ZPt(0.0, 0.0)), bend(ZPt(B2, 0.0)),   bend(ZPt(B2, H - T)), sharp(ZPt(XR, H - T)),
                   sharp(ZPt(XR, H)),    bend(ZPt(B2 - T, H)), bend(ZPt(B2 - T, T)), sharp(ZPt(0.0, T))};
    }
    CPolyLine poly;
    SecRoundedPolygon(poly, corners);
    m_pGraph->GetMani()->Add(poly);

    if (withDims) {
        const double Bm = CReal(B1) > CReal(B2) ? B1 : B2;
        const double F = CReal(H) > CReal(Bm) ? H : Bm;
        const double Xr = CReal(C * sa) > 0.0 ? XR + C * sa : XR;
        CSecDimHelper(*this, ZPt(Xr, 0.0), ZPt(Xr, H), ZPt(Xr + H / 8.0, H / 2.0), 14);
        CSecDimHelper(*this, ZPt(B2 - T, H / 2.0), ZPt(B2, H / 2.0), ZPt(B2 + T / 2.0, H / 2.0 - T / 999.0), 10);
        CSecDimHelper(*this, ZPt(0.0, 0.0), ZPt(B2, 0.0), ZPt(B2 / 2.0, -0.18 * F), 14);
        if (d.Value(SEC_B1) != d.Value(SEC_B2))
            CSecDimHelper(*this, ZPt(B2 - T, H), ZPt(B2 - T + B1, H), ZPt(B2 / 2.0 + B1 / 2.0, H + 0.08 * F), 14);
        if (lipped)
            CSecDimHelper(*this, ZPt(0.0, 0.0), ZPt(-C * sa, C * ca),
                          Offset(ZPt(0.0, 0.0), ZPt(-C * sa, C * ca), 0.18 * F), 14);
        const CString text = SecFmt("%g℃", a * kSecDeg);
        m_pGraph->SetCurLayer(CString("Dim"));
        if (CReal(sa) != CReal(0.0)) {
            const CPt2D P = CReal(sa) > 0.0 ? ZPt(XR - t, H - T) : ZPt(XR, H);
            const double r = 0.9 * C * ca;
            const double a1 = CReal(sa) > 0.0 ? -kSecHalfPi : a - kSecHalfPi;
            const double a2 = CReal(sa) > 0.0 ? a - kSecHalfPi : -kSecHalfPi;
            SecAddAngleMark(*m_pGraph, P, ZPt(P.x.toD(), P.y.toD() - C * ca), P, r, a1, a2, false);
            const CPt2D Q = P + ZPt(std::cos(a / 2.0 - kSecHalfPi), std::sin(a / 2.0 - kSecHalfPi)) * r;
            const double L = CReal(0.7 * C * ca) > 0.12 * F ? 0.7 * C * ca : 0.12 * F;
            CSecDimHelper(*this, Q, L, a - kSecHalfPi, text);
        }
    }
    GenMechanic();
    // The half-section cut finds the centroidal axes of the outline itself,
    // also when outward lips reach left of the drawing origin.
    GenS(poly);
}

CReal CSecZ::GetMechanic(int id) const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B1 = d.Value(SEC_B1).toD(), B2 = d.Value(SEC_B2).toD();
    const double T = d.Value(SEC_T).toD(), C = d.Value(SEC_C).toD(), alpha = d.Value(SEC_ALPHA).toD();
    double h = H, b1 = B1, b2 = B2, c = C;
    if (m_nMachineType == SEC_MACHINE_COLD) {
        h = H - 2.0 * T;
        b1 = B1 - T;
        b2 = B2 - T;
        c = d.Value(SEC_C) > 0.0 ? C - T : 0.0;
    }
    const double b = (b1 + b2) / 2.0;
    // The centroid is the shear centre of the point-symmetric Z, and the
    // sectorial coordinate about it is 0 along the web, grows by h/2 per unit
    // length along a flange (h·b/2 at the flange's end) and by p per unit
    // length along a lip, p being the distance of the lip's line from the
    // centroid (b for lips at right angles). wMean is its mean over the
    // midline, the amount the normalised coordinate is shifted by.
    const double p = b * std::cos(alpha) + h / 2.0 * std::sin(alpha);
    const double wMean = (h * b * b / 2.0 + c * h * b + c * c * p) / (h + 2.0 * b + 2.0 * c);
    auto iw = [&]() {
        if (CReal(c) != CReal(0.0) && d.Value(SEC_ALPHA) != CReal(0.0)) {
            // s is twice the lip's lever arm p, so that this form meets the
            // right-angled one below as the lip angle goes to 0.
            const double s = 2.0 * p;
            const double k = (b * h * (b + 2.0 * c) + c * c * s) / (h + 2.0 * b + 2.0 * c) / h;
            return (T / 12.0) *
                   (2.0 * h * h * k * k * k + 3.0 * h * h * h * k * k + 2.0 * h * h * std::pow(b - k, 3) +
                    6.0 * c * h * h * (b - k) * (b - k) + 6.0 * c * c * h * (b - k) * s + 2.0 * c * c * c * s * s);
        }
        return b * b * T *
               (h * h * b * (2.0 * h + b) + 2.0 * c * h * (3.0 * h * h + 6.0 * c * h + 4.0 * c * c) +
                4.0 * c * b * h * (h + 3.0 * c) + 4.0 * c * c * c * (4.0 * b + c)) /
               12.0 / (h + 2.0 * b + 2.0 * c);
    };
    if (id == SEC_IXY && m_pLib && m_pLib->m_Values.Has(SEC_IU) && m_pLib->m_Values.Has(SEC_IV) &&
        m_pLib->m_Values.Has(SEC_TAN)) {
        // A record gives its principal axes, worked out with its bends: the
        // product of inertia they make, -(Iv - Iu)/2 · sin 2θ in this
        // drawing, not the sharp-cornered outline's.
        const CSecData& v = m_pLib->m_Values;
        const double th = std::atan(v.Value(SEC_TAN).toD());
        return -(v.Value(SEC_IV).toD() - v.Value(SEC_IU).toD()) / 2.0 * std::sin(2.0 * th);
    }
    if (m_nMachineType == SEC_MACHINE_COLD && (id == SEC_IW || id == SEC_WW1 || id == SEC_WW2 || id == SEC_IT)) {
        // A bent strip: the walls' centre lines, the bends rounded at the
        // centre-line radius Rw + T/2, as the cold-formed tables work them
        // out, its torsion constant that length times T³/3. The web's centre line is H - T high; a flange runs from the
        // web's centre line to the lip's, which meets it halfway between
        // the bend's inner and outer corners (a lip at α from the square
        // has its faces' corners t = T·tan(45° - α/2) apart along the
        // flange), and the lip runs on to the middle of its end. A plain
        // flange runs B - T/2 to its free edge.
        const bool lips = C > 0.0;
        const double hm = H - T, tc = lips ? T * std::tan(kSecQuarterPi - alpha / 2.0) : 0.0;
        const double sa = std::sin(alpha), ca = std::cos(alpha);
        const double b1m = B1 - T / 2.0 - tc / 2.0, b2m = B2 - T / 2.0 - tc / 2.0;
        const double lip = C - tc + T / 2.0 * ca - tc / 2.0 * sa;
        SThinWall wall;
        wall.t = T;
        const double Rw = d.Value(SEC_RW) > 0.0 ? d.Value(SEC_RW).toD() : 0.0;
        wall.r = Rw > 0.0 ? Rw + T / 2.0 : 0.0;
        if (lips)
            wall.line = {{b1m + lip * sa, hm / 2.0 - lip * ca},
                         {b1m, hm / 2.0},
                         {0.0, hm / 2.0},
                         {0.0, -hm / 2.0},
                         {-b2m, -hm / 2.0},
                         {-b2m - lip * sa, -hm / 2.0 + lip * ca}};
        else
            wall.line = {{b1m, hm / 2.0}, {0.0, hm / 2.0}, {0.0, -hm / 2.0}, {-b2m, -hm / 2.0}};
        const SSectorial sw = ThinWallSectorial(wall);
        if (id == SEC_IT)
            return sw.length * T * T * T / 3.0;
        if (id == SEC_IW)
            return sw.Iw;
        // Point 1 is the web-flange bend, point 2 the flange-lip bend (or
        // the flange's free edge).
        const size_t web = lips ? 2 : 1;
        return sw.Iw / std::fabs(sw.w[id == SEC_WW1 ? web : web - 1]);
    }
    switch (id) {
    case SEC_AX: return 0.8333333333333334 * (b1 * T + b2 * T);
    case SEC_AY: return h * T;
    case SEC_IT:
        if (d.Value(SEC_C) > 0.0) {
            const double cy = Get(SEC_CY).toD();
            return GetAngleIt(cy, B2 / 2.0, T, T, 0.0).toD() + GetAngleIt(C, B2 / 2.0, T, T, 0.0).toD() +
                   GetAngleIt(H - cy, B1 / 2.0, T, T, 0.0).toD() + GetAngleIt(C, B1 / 2.0, T, T, 0.0).toD();
        } else {
            const double cy = Get(SEC_CY).toD();
            return GetAngleIt(cy, B2, T, T, 0.0).toD() + GetAngleIt(H - cy, B1, T, T, 0.0).toD();
        }
    case SEC_E0: return 0.0;
    case SEC_IW: return iw();
    // Point 1 is the web-flange junction, where the normalised sectorial
    // coordinate is -wMean; point 2 the flange-lip junction, h·b/2 - wMean.
    case SEC_WW1: return iw() / wMean;
    case SEC_WW2: return iw() / std::fabs(h * b / 2.0 - wMean);
    default: break;
    }
    if (id == SEC_IU || id == SEC_IV || (id >= SEC_WU1 && id <= SEC_WU2) || (id >= SEC_WV1 && id <= SEC_WV2) ||
        id == SEC_IUR || id == SEC_IVR || id == SEC_TAN) {
        // The tables draw the Z the other way round (top flange to the
        // left) and turn its major axis v from x counter-clockwise there, so
        // clockwise here: θ > 0 with the drawing's product of inertia, which
        // is -∫xy dA and negative for this outline. Points 1 and 2 are the
        // web-flange and the flange-lip junctions of the top flange on the
        // walls' centre lines, as in the tables and the effective section: a
        // bent Z's flanges stand (H - T)/2 from the centroid.
        const double ix = Get(SEC_IX).toD(), iy = Get(SEC_IY).toD(), ixy = Get(SEC_IXY).toD();
        const double th = 0.5 * std::atan2(2.0 * ixy / (iy - ix), 1.0);
        const double s = std::sin(th), co = std::cos(th);
        const double iu = ix * s * s + iy * co * co + 2.0 * ixy * s * co;
        const double iv = ix * co * co + iy * s * s - 2.0 * ixy * s * co;
        const double hp = m_nMachineType == SEC_MACHINE_COLD ? H - T : H;
        switch (id) {
        case SEC_IU: return iu;
        case SEC_IV: return iv;
        case SEC_WU1: return iu / std::fabs(s * hp / 2.0);
        case SEC_WU2: return iu / std::fabs(-s * hp / 2.0 + b1 * co);
        case SEC_WV1: return iv / (co * hp / 2.0);
        case SEC_WV2: return iv / std::fabs(co * hp / 2.0 + b1 * s);
        case SEC_IUR: return std::sqrt(iu / Get(SEC_A).toD());
        case SEC_IVR: return std::sqrt(iv / Get(SEC_A).toD());
        case SEC_TAN: return std::tan(th);
        default: break;
        }
    }
    return CSecBase::GetMechanic(id);
}

void CSecZ::GenMechanic() const
{
    CSecBase::GenMechanic();
    for (int id : {SEC_IW, SEC_IT, SEC_IU, SEC_WU1, SEC_WU2, SEC_IV, SEC_WV1, SEC_WV2, SEC_TAN})
        if (!m_pLib || !m_pLib->m_Values.Has(id))
            m_Data[id] = GetMechanic(id);
}

namespace {
// The book's lines: the height, the flange width (the top and bottom ones
// in the detailed data), the lip, the plate, the bend radius and the lip
// angle, whose unit the basic data write "度" and the detailed "℃".
void OutputZ(COutput& out, const CSecData& d, bool detailed)
{
    OutputSecDimLine(out, "截面高度", 7, "H", "  ", d.Value(SEC_H));
    if (detailed) {
        OutputSecDimLine(out, "上翼缘宽度", 5, "B", "1 ", d.Value(SEC_B1));
        OutputSecDimLine(out, "下翼缘宽度", 5, "B", "2 ", d.Value(SEC_B2));
    } else {
        OutputSecDimLine(out, "截面宽度", 7, "B", "  ", d.Value(SEC_B));
    }
    if (d.Value(SEC_C) > 0.0)
        OutputSecDimLine(out, "垂边长度", 7, "C", "  ", d.Value(SEC_C));
    OutputSecDimLine(out, "截面板厚度", 5, "T", "  ", d.Value(SEC_T));
    if (d.Value(SEC_RW) > 0.0)
        OutputSecDimLine(out, "交接圆弧半径", 3, "R", "w ", d.Value(SEC_RW));
    if (d.Value(SEC_ALPHA) > 0.0)
        out << tab << CString("垂边偏离角度") << strwidth(3) << CString("C") << strwidth(1) << sub(CString("α "))
            << CString("=") << d.Value(SEC_ALPHA).toD() * kSecDeg << CString(detailed ? "℃" : "度") << endl;
}
} // namespace

void CSecZ::OutputBasic(COutput& out)
{
    OutputZ(out, m_Data, false);
}

void CSecZ::OutputAdvance(COutput& out)
{
    OutputZ(out, m_Data, true);
}
