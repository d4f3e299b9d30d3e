// The angle: its data checks, properties, principal axis, outline and report.
#include "SecL.h"

#include <algorithm>
#include <cmath>

#include "GMani.h"
#include "Graph.h"
#include "Layer.h"
#include "Line.h"
#include "Output.h"
#include "PolyLine.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"
#include "SecLipMark.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecL, "Sec.Base.L")

namespace {

CPt2D Pt(double x, double y)
{
    return CPt2D(x, y);
}

// How far from the end face a toe rounding meets the inner face (e) and how
// high on the end face it starts (h), for a leg or lip of thickness th.
void ToeExtent(double th, double rf, double& e, double& h)
{
    CReal tx, ty;
    GetTipArcCenter(th, th, 0.0, rf, tx, ty);
    e = tx.toD();
    h = ty.toD();
}
} // namespace

CSecL::CSecL()
{
    SetLibParam(SECLIB_CHINA, CString("[热轧等边角钢]"), 25);
    CSecData d;
    d[SEC_H] = 63.0;
    d[SEC_B] = 63.0;
    d[SEC_TW] = 4.0;
    d[SEC_TF] = 4.0;
    d[SEC_RW] = 7.0;
    d[SEC_RF] = std::trunc(4.0 / 3.0 * 10.0) / 10.0;
    d[SEC_C] = 0.0;
    d[SEC_ALPHA] = 0.0;
    SetAdvanceData(d);
    CSecData lib;
    lib[SEC_CX] = SecTableValue(SEC_CX, 1.7);
    lib[SEC_CY] = lib[SEC_CX];
    lib[SEC_A] = SecTableValue(SEC_A, 4.978);
    lib[SEC_IX] = SecTableValue(SEC_IX, 19.03);
    lib[SEC_IY] = lib[SEC_IX];
    lib[SEC_WX] = SecTableValue(SEC_WX, 4.13);
    lib[SEC_WXMAX] = SecTableValue(SEC_WXMAX, 11.22);
    lib[SEC_WY] = lib[SEC_WX];
    lib[SEC_WYMAX] = lib[SEC_WXMAX];
    lib[SEC_IXR] = SecTableValue(SEC_IXR, 1.96);
    lib[SEC_IYR] = lib[SEC_IXR];
    lib[SEC_IU] = SecTableValue(SEC_IU, 7.89);
    lib[SEC_IV] = SecTableValue(SEC_IV, 30.17);
    lib[SEC_WU] = SecTableValue(SEC_WU, 3.29);
    lib[SEC_WUMAX] = SecTableValue(SEC_WUMAX, 3.455);
    lib[SEC_WV] = SecTableValue(SEC_WV, 6.78);
    lib[SEC_IUR] = SecTableValue(SEC_IUR, 1.26);
    lib[SEC_IVR] = SecTableValue(SEC_IVR, 2.46);
    lib[SEC_IX1] = SecTableValue(SEC_IX1, 33.35);
    lib[SEC_SURFACE] = SecTableValue(SEC_SURFACE, 0.248);
    lib[SEC_TAN] = 1.0;
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_ROLL);
}

CString CSecL::GetDesc() const
{
    const CSecData& d = m_Data;
    CString s;
    s.Format("L-%g*", d.Value(SEC_H).toD());
    if (d.Value(SEC_B) != d.Value(SEC_H))
        s.AppendFormat("%g*", d.Value(SEC_B).toD());
    s.AppendFormat("%g", d.Value(SEC_TW).toD());
    if (d.Value(SEC_TF) != d.Value(SEC_TW))
        s.AppendFormat("*%g", d.Value(SEC_TF).toD());
    return s;
}

CRt2D CSecL::GetRt2D() const
{
    return CRt2D(CReal(0.0), CReal(0.0), m_Data.Value(SEC_B), m_Data.Value(SEC_H));
}

bool CSecL::IsBasicData() const
{
    const CSecData& d = m_Data;
    return !(d.Value(SEC_RF) > 0.0) && !(d.Value(SEC_C) > 0.0) && d.Value(SEC_ALPHA) == CReal(0.0);
}

void CSecL::GenAdvanceData()
{
    m_Data[SEC_RF] = 0.0;
    m_Data[SEC_C] = 0.0;
    m_Data[SEC_ALPHA] = 0.0;
}

bool CSecL::CheckData(CString& msg) const
{
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), B = d.Value(SEC_B), Tw = d.Value(SEC_TW), Tf = d.Value(SEC_TF);
    const CReal Rw = d.Value(SEC_RW), Rf = d.Value(SEC_RF), C = d.Value(SEC_C);
    if (!CheckWebAndFlangeSizes(msg))
        return false;
    if (B <= Tw)
        return Refuse(msg, "截面翼缘宽度必须大于腹板厚度");
    if (H <= Tf)
        return Refuse(msg, "截面高度必须大于翼缘厚度");
    if (C < 0.0)
        return Refuse(msg, "截面垂边长度不能小于零");
    if (C > 0.0 && C <= Tf)
        return Refuse(msg, "截面垂边长度必须大于翼缘厚度");
    if (C > 0.0 && C <= Tw)
        return Refuse(msg, "截面垂边长度必须大于腹板厚度");
    if (C > 10000.0)
        return Refuse(msg, "截面垂边长度太大了");
    const double g = -d.Value(SEC_ALPHA).toD();
    if (CReal(g) <= -kSecHalfPi || CReal(g) >= kSecHalfPi)
        return Refuse(msg, "截面垂边偏离角度绝对值不能大于90度");

    double ef, hf, ew, hw;
    ToeExtent(Tf.toD(), Rf.toD(), ef, hf);
    ToeExtent(Tw.toD(), Rf.toD(), ew, hw);
    const double rw = Rw.toD(), tw = Tw.toD(), tf = Tf.toD();
    if (C > 0.0) {
        const double t = std::tan(kSecQuarterPi + g / 2.0), c = C.toD();
        const CReal m = CReal(B.toD() - tw) < CReal(H.toD() - tf) ? B.toD() - tw : H.toD() - tf;
        if (CReal(c * std::sin(g)) >= m)
            return Refuse(msg, "截面垂边长度太大或偏离角度太大");
        if (CReal(rw * t + ef) > c - tf * t || CReal(rw * t + ew) > c - tw * t)
            return Refuse(msg, "截面垂边长度太小或圆弧半径太大");
        if (CReal(tw + rw + rw * t) > B.toD() - tf * t)
            return Refuse(msg, "截面翼缘宽度太小或圆弧半径太大");
        if (CReal(tf + rw + rw * t) > H.toD() - tw * t)
            return Refuse(msg, "截面腹板高度太小或圆弧半径太大");
    } else {
        if (CReal(tw + rw + ef) > B)
            return Refuse(msg, "截面翼缘宽度太小或圆弧半径太大");
        if (CReal(tf + rw + ew) > H)
            return Refuse(msg, "截面腹板高度太小或圆弧半径太大");
    }
    return true;
}

void CSecL::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;
    if (withDims) {
        CLayer layer;
        layer.SetInfo(CString("Sec"), 0x00FFFF, 0, 0.15);
        m_pGraph->AddLayer(layer);
        m_pGraph->SetCurLayer(CString("Sec"));
    }

    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD(), Tw = d.Value(SEC_TW).toD();
    const double Tf = d.Value(SEC_TF).toD(), Rw = d.Value(SEC_RW).toD(), Rf = d.Value(SEC_RF).toD();
    const double C = d.Value(SEC_C).toD(), alpha = d.Value(SEC_ALPHA).toD();
    const bool hasRw = d.Value(SEC_RW) > 0.0, hasRf = d.Value(SEC_RF) > 0.0, lipped = d.Value(SEC_C) > 0.0;
    const double g = -alpha, t = std::tan(kSecQuarterPi + g / 2.0);
    const double S = CReal(H) > CReal(B) ? H : B;
    double ef, hf, ew, hw;
    ToeExtent(Tf, Rf, ef, hf);
    ToeExtent(Tw, Rf, ew, hw);
    const double sg = std::sin(g), cg = std::cos(g);
    const CPt2D Ph = Pt(B - C * sg, C * cg), n = Pt(-cg, -sg), u = Pt(-sg, cg);
    const CPt2D Pv = Pt(C * cg, H - C * sg), m = Pt(-sg, -cg), v = Pt(cg, -sg);

    CPolyLine poly;
    poly.AddFirstLine(Pt(0.0, 0.0), Pt(B, 0.0));
    if (!lipped) {
        if (hasRf) {
            if (CReal(hf) > 0.0)
                poly.AddNextLine(Pt(B, hf));
            const CPt2D p1 = Pt(B, CReal(hf) > 0.0 ? hf : 0.0), p2 = Pt(B - ef, Tf);
            SecArcTo(poly, p2, Rf, false);
            if (withDims)
                CSecDimHelper(*this, SecArcMiddle(p1, p2, Rf, false), 0.12 * S, kSecQuarterPi, SecFmt("%g", Rf));
        } else {
            poly.AddNextLine(Pt(B, Tf));
        }
        poly.AddNextLine(Pt(Tw + Rw, Tf));
        if (hasRw)
            SecArcTo(poly, Pt(Tw, Tf + Rw), Rw, true);
        if (hasRf) {
            poly.AddNextLine(Pt(Tw, H - ew));
            SecArcTo(poly, Pt(hw, H), Rf, false);
            if (CReal(hw) > 0.0)
                poly.AddNextLine(Pt(0.0, H));
        } else {
            poly.AddNextLine(Pt(Tw, H));
            poly.AddNextLine(Pt(0.0, H));
        }
    } else {
        poly.AddNextLine(Ph);
        if (hasRf) {
            if (CReal(hf) > 0.0)
                poly.AddNextLine(Ph + n * hf);
            SecArcTo(poly, Ph + n * Tf - u * ef, Rf, false);
        } else {
            poly.AddNextLine(Ph + n * Tf);
        }
        poly.AddNextLine(Pt(B - Tf * t - Rw * t * sg, Tf + Rw * t * cg));
        if (hasRw)
            SecArcTo(poly, Pt(B - Tf * t - Rw * t, Tf), Rw, true);
        poly.AddNextLine(Pt(Tw + Rw, Tf));
        if (hasRw)
            SecArcTo(poly, Pt(Tw, Tf + Rw), Rw, true);
        poly.AddNextLine(Pt(Tw, H - Tw * t - Rw * t));
        if (hasRw)
            SecArcTo(poly, Pt(Tw + Rw * t * cg, H - Tw * t - Rw * t * sg), Rw, true);
        if (hasRf) {
            const CPt2D p1 = Pv - v * ew + m * Tw, p2 = Pv + m * hw;
            poly.AddNextLine(p1);
            SecArcTo(poly, p2, Rf, false);
            if (CReal(hw) > 0.0)
                poly.AddNextLine(Pv);
            if (withDims)
                CSecDimHelper(*this, SecArcMiddle(p1, p2, Rf, false), 0.12 * S, -kSecQuarterPi, SecFmt("%g", Rf));
        } else {
            poly.AddNextLine(Pv + m * Tw);
            poly.AddNextLine(Pv);
        }
        poly.AddNextLine(Pt(0.0, H));
    }
    poly.AddCloseLine();
    if (withDims && hasRw)
        CSecDimHelper(*this, Pt(Tw + Rw - Rw / 1.414, Tf + Rw - Rw / 1.414), 0.12 * S, kSecQuarterPi, SecFmt("%g", Rw));
    m_pGraph->GetMani()->Add(poly);

    if (withDims) {
        CSecDimHelper(*this, Pt(0.0, 0.0), Pt(B, 0.0), Pt(B / 2.0, -0.15 * S), 14);
        CSecDimHelper(*this, Pt(B / 2.0 + Tw / 2.0, 0.0), Pt(B / 2.0 + Tw / 2.0, Tf),
                      Pt(B / 2.0 + Tw / 2.0 + Tf / 999.0, Tf / 2.0), 2);
        CSecDimHelper(*this, Pt(0.0, H / 2.0 + Tf / 2.0), Pt(Tw, H / 2.0 + Tf / 2.0),
                      Pt(Tw / 2.0, H / 2.0 + Tf / 2.0 + Tw / 999.0), 10);
        CSecDimHelper(*this, Pt(0.0, 0.0), Pt(0.0, H), Pt(-0.12 * S, H / 2.0), 14);
        if (lipped) {
            const CLine par = CLine(Pt(0.0, H), Pv).Parallel(0.15 * S);
            CSecDimHelper(*this, Pt(0.0, H), Pv, par.GetMidPt(), 14);
        }
        if (lipped && d.Value(SEC_ALPHA) != CReal(0.0)) {
            const double cc = C * cg;
            const CString text = SecFmt("%g℃", alpha * kSecDeg);
            const double len = std::max(0.12 * S, 0.7 * cc), dir = kSecHalfPi + g / 2.0;
            if (CReal(sg) < 0.0) {
                const CPt2D V = Pt(B - Tf * t, Tf);
                SecAddAngleMark(*m_pGraph, V, Pt(V.x.toD(), Tf + cc), V, 0.8 * cc, kSecHalfPi + g, kSecHalfPi);
                CSecDimHelper(*this, V + Pt(std::cos(dir), std::sin(dir)) * (0.8 * cc), len, kSecHalfPi + g, text);
            } else {
                const CPt2D V = Pt(B, 0.0);
                SecAddAngleMark(*m_pGraph, V, Pt(B, cc), V, 0.9 * cc, kSecHalfPi, kSecHalfPi + g);
                CSecDimHelper(*this, V + Pt(std::cos(dir), std::sin(dir)) * (0.9 * cc), len, kSecHalfPi + g, text);
            }
        }
    }
    GenMechanic();
    GenS(poly);
}

CReal CSecL::GetMechanic(int id) const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B = d.Value(SEC_B).toD(), Tw = d.Value(SEC_TW).toD();
    const double Tf = d.Value(SEC_TF).toD(), Rw = d.Value(SEC_RW).toD(), C = d.Value(SEC_C).toD();
    const bool equalLegs = d.Value(SEC_B) == d.Value(SEC_H) && d.Value(SEC_TF) == d.Value(SEC_TW);
    const bool straightLips = d.Value(SEC_ALPHA) == CReal(0.0);
    switch (id) {
    case SEC_AX: return 0.8333333333333334 * B * Tf;
    case SEC_AY: return 0.8333333333333334 * H * Tw;
    case SEC_IT: {
        if (m_nMachineType == SEC_MACHINE_COLD)
            return ((H - Tf / 2.0 + C) * Tw * Tw * Tw + (B - Tw / 2.0 + C) * Tf * Tf * Tf) / 3.0;
        if (d.Value(SEC_C) > 0.0) {
            const double cx = Get(SEC_CX).toD(), cy = Get(SEC_CY).toD();
            return GetAngleIt(cy, cx, Tw, Tf, Rw).toD() + GetAngleIt(C, H - cy, Tw, Tw, Rw).toD() +
                   GetAngleIt(C, B - cx, Tf, Tf, Rw).toD();
        }
        return GetAngleIt(H, B, Tw, Tf, Rw);
    }
    case SEC_E0:
    case SEC_IW: {
        if (equalLegs && IsBasicData())
            return id == SEC_E0 ? B / 2.0 / 1.41421356 : 0.0;
        if (!equalLegs || !straightLips)
            return 0.0;
        // On the walls' centre lines (legs b and lips a from the heel) the
        // shear centre lies on the axis of symmetry, beyond the heel by
        // b·a²·t·(3b − 2a)/(3√2·I), I the moment about that axis: the major
        // principal one, v, a record's or the outline's. The heel is
        // √2·(Cx − t/2) from the centroid.
        const double t = Tw, b = B - t / 2.0, a = C > 0.0 ? C - t / 2.0 : 0.0;
        const CReal iv = m_pLib && m_pLib->m_Values.Has(SEC_IV) ? m_pLib->m_Values.Value(SEC_IV) : Get(SEC_IV);
        if (!(iv > 0.0))
            return 0.0;
        const double e = b * a * a * t * (3.0 * b - 2.0 * a) / 3.0 / 1.41421356 / iv.toD();
        if (id == SEC_E0)
            return e + (Get(SEC_CX).toD() - t / 2.0) * 1.41421356;
        const double k = 0.70710678 * e * (1.5 * b - a) - b * a;
        return e * e * b * b * t * (b / 3.0 + a / 4.0) + (2.0 * a * t / 3.0) * k * k;
    }
    // An angle of the engineer's own dimensions holds no principal
    // properties: its principal moments from the outline's Ix, Iy and Ixy,
    // I = (Ix + Iy)/2 ± √(((Ix − Iy)/2)² + Ixy²), u the minor axis.
    case SEC_IU:
    case SEC_IV:
    case SEC_IUR:
    case SEC_IVR: {
        const double ix = Get(SEC_IX).toD(), iy = Get(SEC_IY).toD(), ixy = Get(SEC_IXY).toD();
        const double half = std::hypot((ix - iy) / 2.0, ixy);
        const bool minor = id == SEC_IU || id == SEC_IUR;
        const double i = (ix + iy) / 2.0 + (minor ? -half : half);
        if (id == SEC_IU || id == SEC_IV)
            return i;
        const double a = Get(SEC_A).toD();
        return i > 0.0 && a > 0.0 ? std::sqrt(i / a) : 0.0;
    }
    // The principal angle as the angle tables give it: from the y axis to
    // the minor axis u, which is the angle from x to the major axis v,
    // counter-clockwise for this outline (heel at the lower left). The
    // moduli take the outline's farthest fibres from each axis, u's smaller
    // one on the heel's side and its larger one on the toes'.
    case SEC_TAN: return std::tan(MajorAxisAngle());
    case SEC_WU:
    case SEC_WUMAX:
    case SEC_WV: {
        const CRt2D r = TurnedExtent(MajorAxisAngle());
        const double along1 = std::fabs(r.left.toD()), along2 = std::fabs(r.right.toD());
        const double across = std::max(std::fabs(r.bottom.toD()), std::fabs(r.top.toD()));
        const double iu = Get(SEC_IU).toD(), iv = Get(SEC_IV).toD();
        const double c = id == SEC_WV ? across : id == SEC_WU ? std::max(along1, along2) : std::min(along1, along2);
        return c > 0.0 ? (id == SEC_WV ? iv : iu) / c : 0.0;
    }
    default: return CSecBase::GetMechanic(id);
    }
}

double CSecL::MajorAxisAngle() const
{
    // The drawing's product of inertia is -∫xy dA, positive for this outline.
    const double ix = Get(SEC_IX).toD(), iy = Get(SEC_IY).toD(), ixy = Get(SEC_IXY).toD();
    return 0.5 * std::atan2(2.0 * ixy, ix - iy);
}

void CSecL::GenMechanic() const
{
    CSecBase::GenMechanic();
    if (m_pLib || !m_pGraph || IsDataInvalid())
        return;
    for (int id : {SEC_IU, SEC_IV, SEC_IUR, SEC_IVR, SEC_TAN, SEC_WU, SEC_WUMAX, SEC_WV})
        m_Data[id] = GetMechanic(id);
}

void CSecL::OutputBasic(COutput& out)
{
    OutputSecFlangedBasic(out, m_Data);
}

void CSecL::OutputAdvance(COutput& out)
{
    const CSecData& d = m_Data;
    OutputBasic(out);
    if (d.Value(SEC_RF) > 0.0)
        OutputSecDimLine(out, "收边圆弧半径", 3, "R", "f ", d.Value(SEC_RF));
    if (d.Value(SEC_C) > 0.0)
        OutputSecDimLine(out, "垂边长度", 7, "C", "  ", d.Value(SEC_C));
    if (d.Value(SEC_ALPHA) != CReal(0.0))
        out << tab << CString("垂边偏离角度") << strwidth(3) << CString("C") << strwidth(1) << sub(CString("α"))
            << CString("=") << d.Value(SEC_ALPHA).toD() * kSecDeg << CString("℃") << endl;
}
