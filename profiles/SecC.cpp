// The channel family: its data checks, properties, outlines (plain, lipped,
// turned) and report.
#include "SecC.h"

#include <algorithm>
#include <cmath>

#include "GMani.h"
#include "Graph.h"
#include "Line.h"
#include "Output.h"
#include "PolyLine.h"
#include "SecDimHelper.h"
#include "SecHelpers.h"
#include "SecLipMark.h"
#include "SecShapeDraw.h"

QD_IMPLEMENT_SEC(CSecC, "Sec.Base.C")

namespace {

CPt2D Pt(double x, double y)
{
    return CPt2D(x, y);
}

// Plain values of the channel's data and the quantities its outline and
// checks derive from them.
struct Geo {
    double H, B1, B2, Tw, Tf1, Tf2, Rw, Rf, i, C, a;
    bool hasRw, hasRf;
    double w1, w2, e1, e2, th, ct, st;

    explicit Geo(const CSecData& d)
    {
        H = d.Value(SEC_H).toD();
        B1 = d.Value(SEC_B1).toD();
        B2 = d.Value(SEC_B2).toD();
        Tw = d.Value(SEC_TW).toD();
        Tf1 = d.Value(SEC_TF1).toD();
        Tf2 = d.Value(SEC_TF2).toD();
        Rw = d.Value(SEC_RW).toD();
        Rf = d.Value(SEC_RF).toD();
        i = d.Value(SEC_S).toD();
        C = d.Value(SEC_C).toD();
        a = d.Value(SEC_ALPHA).toD();
        hasRw = d.Value(SEC_RW) > 0.0;
        hasRf = d.Value(SEC_RF) > 0.0;
        w1 = B1 - Tw;
        w2 = B2 - Tw;
        e1 = Tf1 - i * w1 / 2.0;
        e2 = Tf2 - i * w2 / 2.0;
        th = std::atan(i);
        ct = 1.0 / std::sqrt(1.0 + i * i);
        st = i / std::sqrt(1.0 + i * i);
    }
};

// The outer radii of the bends. A cold-formed channel is bent from a strip of
// one thickness t round an inner radius Rw, so the outer face of each bend is
// the arc of radius Rw + t about the same centre. 0 leaves an outer corner
// sharp: no inner radius, tapered flanges, a flange thicker or thinner than
// the web, or a rolled or welded channel.
struct OuterBends {
    double root1 = 0.0, root2 = 0.0, lip1 = 0.0, lip2 = 0.0;
    OuterBends(const Geo& q, int machine)
    {
        if (machine != SEC_MACHINE_COLD || !q.hasRw || CReal(q.i) > 0.0)
            return;
        if (CReal(q.Tw) == CReal(q.Tf1))
            root1 = q.Rw + q.Tw;
        if (CReal(q.Tw) == CReal(q.Tf2))
            root2 = q.Rw + q.Tw;
        if (CReal(q.C) > 0.0) {
            lip1 = q.Rw + q.Tf1;
            lip2 = q.Rw + q.Tf2;
        }
    }
};

// The outline starts on the bottom flange's outer face where that leaves the
// web's outer corner: at the corner, or at the end of its rounding.
CPt2D WebStart(const OuterBends& o)
{
    return Pt(o.root2, 0.0);
}

// From the top flange's outer face round the web's two outer corners back
// to the start.
void CloseAtWeb(CPolyLine& poly, const Geo& q, const OuterBends& o)
{
    SecRoundCorner(poly, Pt(0.0, q.H), Pt(-1.0, 0.0), Pt(0.0, -1.0), o.root1);
    SecRoundCorner(poly, Pt(0.0, 0.0), Pt(0.0, -1.0), Pt(1.0, 0.0), o.root2);
}

// Lips standing at most at a right angle outward (configuration B).
struct LipB {
    double s, c, t, l1, l2, g;
    CPt2D u1, u2, p1, p2, L1, L2, K1, K2;
    explicit LipB(const Geo& q)
    {
        s = std::sin(q.a);
        c = std::cos(q.a);
        t = std::tan(kSecQuarterPi - q.a / 2.0);
        l2 = q.e2 / (1.0 - q.i * t);
        l1 = q.e1 / (1.0 - q.i * t);
        g = q.Rw * std::tan(kSecQuarterPi - q.a / 2.0 + q.th / 2.0);
        u2 = Pt(s, c);
        p2 = Pt(-c, s);
        L2 = Pt(q.B2 + q.C * s, q.C * c);
        K2 = Pt(q.B2 - l2 * t, l2);
        u1 = Pt(s, -c);
        p1 = Pt(-c, -s);
        L1 = Pt(q.B1 + q.C * s, q.H - q.C * c);
        K1 = Pt(q.B1 - l1 * t, q.H - l1);
    }
};

// Lips turned past the flange plane (configuration C).
struct LipC {
    double phi, sp, cp, T, psi, W1, W2, d1, d2, g;
    CPt2D u1, u2, p1, p2, K1, K2, L1, L2, Q1;
    explicit LipC(const Geo& q)
    {
        phi = kSecPi - q.a;
        sp = std::sin(phi);
        cp = std::cos(phi);
        T = std::tan(kSecQuarterPi - phi / 2.0);
        psi = kSecQuarterPi - phi / 2.0 - q.th / 2.0;
        const double den = q.ct - std::tan(psi) * q.st;
        W2 = q.e2 / den;
        W1 = q.e1 / den;
        if (CReal(q.i) == CReal(0.0)) {
            d2 = W2 * T;
            d1 = W1 * T;
        } else {
            d2 = (W2 / q.ct - q.e2) / q.i;
            d1 = (W1 / q.ct - q.e1) / q.i;
        }
        g = q.Rw * T;
        u2 = Pt(sp, -cp);
        p2 = Pt(cp, sp);
        K2 = Pt(q.B2 - d2, 0.0);
        L2 = K2 + u2 * q.C;
        u1 = Pt(sp, cp);
        p1 = Pt(cp, -sp);
        K1 = Pt(q.B1 - d1, q.H);
        Q1 = Pt(q.B1, q.H - q.e1);
        L1 = Q1 + u1 * (q.C + W1 * std::tan(psi)) - p1 * W1;
    }
};

// The point at the distance r from centre in the direction angle.
CPt2D Polar(const CPt2D& centre, double r, double angle)
{
    return Pt(centre.x.toD() + r * std::cos(angle), centre.y.toD() + r * std::sin(angle));
}
} // namespace

CSecC::CSecC()
{
    SetLibParam(SECLIB_CHINA, CString("[冷弯卷边C型钢]"), 21);
    CSecData d;
    d[SEC_H] = 200.0;
    d[SEC_B1] = 70.0;
    d[SEC_B2] = 70.0;
    d[SEC_TW] = 2.0;
    d[SEC_TF1] = 2.0;
    d[SEC_TF2] = 2.0;
    d[SEC_RW] = 0.0;
    d[SEC_RF] = 0.0;
    d[SEC_S] = 0.0;
    d[SEC_C] = 20.0;
    d[SEC_ALPHA] = 0.0;
    SetAdvanceData(d);
    CSecData lib;
    // The figures of the table row it names.
    lib[SEC_CX] = SecTableValue(SEC_CX, 2.0);
    lib[SEC_CY] = 100.0;
    lib[SEC_A] = SecTableValue(SEC_A, 7.268);
    lib[SEC_IX] = SecTableValue(SEC_IX, 439.95);
    lib[SEC_WX] = SecTableValue(SEC_WX, 44.0);
    lib[SEC_IXR] = SecTableValue(SEC_IXR, 7.78);
    lib[SEC_IY] = SecTableValue(SEC_IY, 46.68);
    lib[SEC_WYMAX] = SecTableValue(SEC_WYMAX, 23.3);
    lib[SEC_WY] = SecTableValue(SEC_WY, 9.341);
    lib[SEC_IYR] = SecTableValue(SEC_IYR, 2.53);
    lib[SEC_E0] = SecTableValue(SEC_E0, 4.96);
    lib[SEC_IT] = SecTableValue(SEC_IT, 0.09691);
    lib[SEC_IW] = SecTableValue(SEC_IW, 3708.8);
    lib[SEC_K] = SecTableValue(SEC_K, 0.00317);
    lib[SEC_WW1] = SecTableValue(SEC_WW1, 130.46);
    lib[SEC_WW2] = SecTableValue(SEC_WW2, 100.56);
    SetLibData(lib);
    SetMachineType(SEC_MACHINE_COLD);
}

CString CSecC::GetDesc() const
{
    const CSecData& d = m_Data;
    const double H = d.Value(SEC_H).toD(), B1 = d.Value(SEC_B1).toD(), B2 = d.Value(SEC_B2).toD();
    const double Tw = d.Value(SEC_TW).toD(), Tf1 = d.Value(SEC_TF1).toD(), Tf2 = d.Value(SEC_TF2).toD();
    CString lip;
    if (d.Value(SEC_ALPHA) == CReal(0.0) && d.Value(SEC_C) != CReal(0.0))
        lip.Format("*%g", d.Value(SEC_C).toD());
    const bool sameB = d.Value(SEC_B1) == d.Value(SEC_B2), sameTf = d.Value(SEC_TF1) == d.Value(SEC_TF2);
    CString s;
    if (sameB && sameTf) {
        if (d.Value(SEC_TW) == d.Value(SEC_TF1))
            s.Format("C-%g*%g%s*%g", H, B1, lip.c_str(), Tw);
        else
            s.Format("C-%g*%g%s*%g*%g", H, B1, lip.c_str(), Tw, Tf1);
    } else if (sameTf) {
        s.Format("C %g*%g(%g)%s*%g*%g", H, B1, B2, lip.c_str(), Tw, Tf1);
    } else if (sameB) {
        s.Format("C %g*%g%s*%g*%g(%g)", H, B1, lip.c_str(), Tw, Tf1, Tf2);
    } else {
        s.Format("C %g*%g(%g)%s*%g*%g(%g)", H, B1, B2, lip.c_str(), Tw, Tf1, Tf2);
    }
    return s;
}

CReal CSecC::GetMaxT() const
{
    return std::max({m_Data.Value(SEC_TW).toD(), m_Data.Value(SEC_TF1).toD(), m_Data.Value(SEC_TF2).toD()});
}

CReal CSecC::GetHo() const
{
    const CSecData& d = m_Data;
    double ho = d.Value(SEC_H).toD() - d.Value(SEC_TF1).toD() - d.Value(SEC_TF2).toD();
    if (m_nMachineType == SEC_MACHINE_ROLL)
        ho -= 2.0 * d.Value(SEC_RW).toD();
    return ho;
}

CRt2D CSecC::GetRt2D() const
{
    const CReal b1 = m_Data.Value(SEC_B1), b2 = m_Data.Value(SEC_B2);
    return CRt2D(CReal(0.0), CReal(0.0), b2 > b1 ? b2 : b1, m_Data.Value(SEC_H));
}

bool CSecC::IsBasicData() const
{
    const CSecData& d = m_Data;
    return d.Value(SEC_B1) == d.Value(SEC_B2) && d.Value(SEC_TF1) == d.Value(SEC_TF2) && !(d.Value(SEC_S) > 0.0) &&
           !(d.Value(SEC_RF) > 0.0) && !(d.Value(SEC_C) > 0.0) && d.Value(SEC_ALPHA) == CReal(0.0);
}

void CSecC::GenAdvanceData()
{
    m_Data[SEC_B1] = m_Data[SEC_B];
    m_Data[SEC_B2] = m_Data[SEC_B];
    m_Data[SEC_TF1] = m_Data[SEC_TF];
    m_Data[SEC_TF2] = m_Data[SEC_TF];
    m_Data[SEC_RF] = 0.0;
    m_Data[SEC_S] = 0.0;
    m_Data[SEC_C] = 0.0;
    m_Data[SEC_ALPHA] = 0.0;
}

void CSecC::GenBasicData()
{
    m_Data[SEC_B] = m_Data[SEC_B1];
    m_Data[SEC_TF] = m_Data[SEC_TF1];
}

void CSecC::SetAdvanceDataFromBasicData(int id)
{
    if (id == SEC_B) {
        m_Data[SEC_B1] = m_Data[SEC_B];
        m_Data[SEC_B2] = m_Data[SEC_B];
    } else if (id == SEC_TF) {
        m_Data[SEC_TF1] = m_Data[SEC_TF];
        m_Data[SEC_TF2] = m_Data[SEC_TF];
    }
}

// ---------------------------------------------------------------- checks

bool CSecC::CheckData(CString& msg) const
{
    const Geo q(m_Data);
    const CSecData& d = m_Data;
    const CReal H = d.Value(SEC_H), Tw = d.Value(SEC_TW), B1 = d.Value(SEC_B1), B2 = d.Value(SEC_B2);
    const CReal Tf1 = d.Value(SEC_TF1), Tf2 = d.Value(SEC_TF2), C = d.Value(SEC_C);
    if (!(H > 0.0))
        return Refuse(msg, "截面高度必须大于零");
    if (H > 10000.0)
        return Refuse(msg, "截面高度太大了");
    if (!(Tw > 0.0))
        return Refuse(msg, "截面腹板厚度必须大于零");
    if (!(B1 > 0.0))
        return Refuse(msg, "截面上翼缘宽度必须大于零");
    if (B1 > 10000.0)
        return Refuse(msg, "截面上翼缘宽度太大了");
    if (!(B2 > 0.0))
        return Refuse(msg, "截面下翼缘宽度必须大于零");
    if (B2 > 10000.0)
        return Refuse(msg, "截面下翼缘宽度太大了");
    if (!(Tf1 > 0.0))
        return Refuse(msg, "截面上翼缘厚度必须大于零");
    if (!(Tf2 > 0.0))
        return Refuse(msg, "截面下翼缘厚度必须大于零");
    if (d.Value(SEC_RF) < 0.0)
        return Refuse(msg, "截面翼缘收边圆弧半径不能小于零");
    if (d.Value(SEC_RW) < 0.0)
        return Refuse(msg, "截面翼缘与腹板交接圆弧半径不能小于零");
    if (d.Value(SEC_S) < 0.0)
        return Refuse(msg, "截面翼缘坡度不能小于零");
    // 0 is a channel without lips; a lip of negative length is none.
    if (C < 0.0)
        return Refuse(msg, "截面垂边长度不能小于零");
    if (!(B1 > Tw))
        return Refuse(msg, "截面上翼缘宽度必须大于腹板厚度");
    if (!(B2 > Tw))
        return Refuse(msg, "截面下翼缘宽度必须大于腹板厚度");
    if (!(H > Tf1))
        return Refuse(msg, "截面高度必须大于上翼缘厚度");
    if (!(H > Tf2))
        return Refuse(msg, "截面高度必须大于下翼缘厚度");
    if (!(CReal(q.e2) > 0.0))
        return Refuse(msg, "截面翼缘坡度斜率太大或下翼缘宽度太大");
    if (!(CReal(q.e1) > 0.0))
        return Refuse(msg, "截面翼缘坡度斜率太大或上翼缘宽度太大");

    CReal rx1, ry1, rx2, ry2, tx, ty;
    if (C > 0.0) {
        if (!(C > Tf1))
            return Refuse(msg, "截面垂边长度必须大于上翼缘厚度");
        if (!(C > Tf2))
            return Refuse(msg, "截面垂边长度必须大于下翼缘厚度");
        if (C > 10000.0)
            return Refuse(msg, "截面垂边长度太大了");
        GetRootArcCenter(q.Tf1, q.w1, q.i, q.Rw, rx1, ry1);
        GetRootArcCenter(q.Tf2, q.w2, q.i, q.Rw, rx2, ry2);
        if (!(d.Value(SEC_ALPHA) > kSecHalfPi)) {
            const LipB b(q);
            if (CReal(-(q.C - b.l1 * b.t) * b.s) >= q.w1 - b.l1 * b.t)
                return Refuse(msg, "截面上翼缘宽度太小或垂边长度太大");
            if (CReal(-(q.C - b.l2 * b.t) * b.s) >= q.w2 - b.l2 * b.t)
                return Refuse(msg, "截面下翼缘宽度太小或垂边长度太大");
            GetTipArcCenter(b.l1, q.C, 0.0, q.Rf, tx, ty);
            if (CReal(tx.toD() + b.g) >= q.C - b.l1 * b.t)
                return Refuse(msg, "截面垂边长度太小或截面圆弧半径太大");
            GetTipArcCenter(b.l2, q.C, 0.0, q.Rf, tx, ty);
            if (CReal(tx.toD() + b.g) >= q.C - b.l2 * b.t)
                return Refuse(msg, "截面垂边长度太小或截面圆弧半径太大");
            if (CReal(ry1.toD() + ry2.toD()) >= H)
                return Refuse(msg, "截面高度太小或交接圆弧半径太大");
            if (CReal(rx1.toD() + q.Tw + b.g * q.ct + b.l1 * b.t) >= B1)
                return Refuse(msg, "截面上翼缘宽度太小或交接圆弧半径太大");
            if (CReal(rx2.toD() + q.Tw + b.g * q.ct + b.l2 * b.t) >= B2)
                return Refuse(msg, "截面下翼缘宽度太小或交接圆弧半径太大");
        } else {
            const LipC c(q);
            const double tp = std::tan(c.psi);
            if (CReal(c.d2 + q.Rw * c.T) >= B2)
                return Refuse(msg, "截面下翼缘宽度太小或交接圆弧半径太大");
            if (CReal(q.Rw * c.T) >= C)
                return Refuse(msg, "截面垂边长度太小或交接圆弧半径太大");
            if (CReal(c.d1 + q.Rw * c.T) >= B1)
                return Refuse(msg, "截面上翼缘宽度太小或交接圆弧半径太大");
            GetTipArcCenter(c.W2, q.C, 0.0, q.Rf, tx, ty);
            if (tx >= q.C + c.W2 * tp)
                return Refuse(msg, "截面垂边长度太小或收边圆弧半径太大");
            GetTipArcCenter(c.W1, q.C, 0.0, q.Rf, tx, ty);
            if (tx >= q.C + c.W1 * tp)
                return Refuse(msg, "截面垂边长度太小或收边圆弧半径太大");
            if (rx1 >= q.w1)
                return Refuse(msg, "截面上翼缘宽度太小或交接圆弧半径太大");
            if (rx2 >= q.w2)
                return Refuse(msg, "截面下翼缘宽度太小或交接圆弧半径太大");
            if (CReal(ry1.toD() + ry2.toD()) >= H)
                return Refuse(msg, "截面高度太小或交接圆弧半径太大");
            // The rounded outer faces of the lip bends lie on the flanges' inner
            // faces, between the root fillets and the lips' rounded ends.
            const OuterBends o(q, m_nMachineType);
            if (o.lip2 > 0.0) {
                if (CReal(q.Tw + q.Rw + o.lip2 * c.T) >= B2)
                    return Refuse(msg, "截面下翼缘宽度太小或交接圆弧半径太大");
                if (CReal(q.Tw + q.Rw + o.lip1 * c.T) >= B1)
                    return Refuse(msg, "截面上翼缘宽度太小或交接圆弧半径太大");
                GetTipArcCenter(c.W2, q.C, 0.0, q.Rf, tx, ty);
                if (CReal(tx.toD() + o.lip2 * c.T) >= q.C + c.W2 * tp)
                    return Refuse(msg, "截面垂边长度太小或交接圆弧半径太大");
                GetTipArcCenter(c.W1, q.C, 0.0, q.Rf, tx, ty);
                if (CReal(tx.toD() + o.lip1 * c.T) >= q.C + c.W1 * tp)
                    return Refuse(msg, "截面垂边长度太小或交接圆弧半径太大");
            }
        }
        return true;
    }

    CReal tx1, ty1, tx2, ty2;
    GetTipArcCenter(q.Tf1, q.w1, q.i, q.Rf, tx1, ty1);
    if (tx1 < 0.0)
        return Refuse(msg, "截面上翼缘边距太小或收边圆弧半径太大");
    GetRootArcCenter(q.Tf1, q.w1, q.i, q.Rw, rx1, ry1);
    if (CReal(rx1.toD() + tx1.toD()) > q.w1)
        return Refuse(msg, "截面上翼缘边距太小或截面圆弧半径太大");
    GetTipArcCenter(q.Tf2, q.w2, q.i, q.Rf, tx2, ty2);
    if (tx2 < 0.0)
        return Refuse(msg, "截面下翼缘边距太小或收边圆弧半径太大");
    GetRootArcCenter(q.Tf2, q.w2, q.i, q.Rw, rx2, ry2);
    if (CReal(rx2.toD() + tx2.toD()) > q.w2)
        return Refuse(msg, "截面下翼缘边距太小或截面圆弧半径太大");
    if (H < ry1.toD() + ry2.toD())
        return Refuse(msg, "截面高度太小或截面腹板与翼缘交接圆弧半径太大");
    return true;
}

// ---------------------------------------------------------------- outline

void CSecC::DrawRoots(CPolyLine& poly, bool withDims) const
{
    const Geo q(m_Data);
    CReal tx, ty;
    if (q.hasRw) {
        GetRootArcCenter(q.Tf2, q.w2, q.i, q.Rw, tx, ty);
        const CPt2D p1 = Pt(q.Tw + tx.toD(), q.Tf2 + q.i * q.w2 / 2.0 - q.i * tx.toD()), p2 = Pt(q.Tw, ty.toD());
        poly.AddNextLine(p1);
        SecArcTo(poly, p2, q.Rw, true);
        if (withDims)
            CSecDimHelper(*this, SecArcMiddle(p1, p2, q.Rw, true), 0.1 * q.H, 1.0471975511965665, SecFmt("%g", q.Rw));
        GetRootArcCenter(q.Tf1, q.w1, q.i, q.Rw, tx, ty);
        poly.AddNextLine(Pt(q.Tw, q.H - ty.toD()));
        SecArcTo(poly, Pt(q.Tw + tx.toD(), q.H - q.Tf1 - q.i * q.w1 / 2.0 + q.i * tx.toD()), q.Rw, true);
    } else {
        poly.AddNextLine(Pt(q.Tw, q.Tf2 + q.i * q.w2 / 2.0));
        poly.AddNextLine(Pt(q.Tw, q.H - q.Tf1 - q.i * q.w1 / 2.0));
    }
}

void CSecC::DrawPlain(CPolyLine& poly, bool withDims) const
{
    const Geo q(m_Data);
    const OuterBends o(q, m_nMachineType);
    CReal tx, ty;
    poly.AddFirstLine(WebStart(o), Pt(q.B2, 0.0));
    if (q.hasRf) {
        GetTipArcCenter(q.Tf2, q.w2, q.i, q.Rf, tx, ty);
        if (ty > 0.0)
            poly.AddNextLine(Pt(q.B2, ty.toD()));
        const CPt2D p1 = Pt(q.B2, ty > 0.0 ? ty.toD() : 0.0);
        const CPt2D p2 = Pt(q.B2 - tx.toD(), q.e2 + q.i * tx.toD());
        SecArcTo(poly, p2, q.Rf, false);
        if (withDims)
            CSecDimHelper(*this, SecArcMiddle(p1, p2, q.Rf, false), 0.12 * q.H, kSecQuarterPi, SecFmt("%g", q.Rf));
    } else {
        poly.AddNextLine(Pt(q.B2, q.e2));
    }
    DrawRoots(poly, withDims);
    if (q.hasRf) {
        GetTipArcCenter(q.Tf1, q.w1, q.i, q.Rf, tx, ty);
        poly.AddNextLine(Pt(q.B1 - tx.toD(), q.H - q.e1 - q.i * tx.toD()));
        SecArcTo(poly, Pt(q.B1, q.H - ty.toD()), q.Rf, false);
        if (ty > 0.0)
            poly.AddNextLine(Pt(q.B1, q.H));
    } else {
        poly.AddNextLine(Pt(q.B1, q.H - q.e1));
        poly.AddNextLine(Pt(q.B1, q.H));
    }
    CloseAtWeb(poly, q, o);
}

void CSecC::DrawLipped(CPolyLine& poly, bool withDims) const
{
    const Geo q(m_Data);
    const LipB b(q);
    const OuterBends o(q, m_nMachineType);
    CReal tx, ty;
    const CPt2D corner2 = Pt(q.B2, 0.0), flange2 = Pt(1.0, 0.0);
    CPt2D in2, out2;
    SecCornerTangents(corner2, flange2, b.u2, o.lip2, in2, out2);
    poly.AddFirstLine(WebStart(o), in2);
    SecRoundCorner(poly, corner2, flange2, b.u2, o.lip2);
    poly.AddNextLine(b.L2);
    if (q.hasRf) {
        GetTipArcCenter(b.l2, q.w2, 0.0, q.Rf, tx, ty);
        CPt2D p1 = b.L2;
        if (ty > 0.0) {
            p1 = b.L2 + b.p2 * ty;
            poly.AddNextLine(p1);
        }
        const CPt2D p2 = b.L2 + b.p2 * b.l2 - b.u2 * tx;
        SecArcTo(poly, p2, q.Rf, false);
        if (withDims)
            CSecDimHelper(*this, SecArcMiddle(p1, p2, q.Rf, false), 0.12 * q.H,
                          q.a < 0.0 && CReal(q.a) != CReal(0.0) ? 2.3561944901922747 : kSecQuarterPi,
                          SecFmt("%g", q.Rf));
    } else {
        poly.AddNextLine(b.L2 + b.p2 * b.l2);
    }
    if (q.hasRw) {
        poly.AddNextLine(b.K2 + b.u2 * b.g);
        SecArcTo(poly, b.K2 + Pt(-q.ct, q.st) * b.g, q.Rw, true);
    } else {
        poly.AddNextLine(b.K2);
    }
    DrawRoots(poly, withDims);
    if (q.hasRw) {
        poly.AddNextLine(b.K1 + Pt(-q.ct, -q.st) * b.g);
        SecArcTo(poly, b.K1 + b.u1 * b.g, q.Rw, true);
    } else {
        poly.AddNextLine(b.K1);
    }
    if (q.hasRf) {
        GetTipArcCenter(b.l1, q.w2, 0.0, q.Rf, tx, ty);
        poly.AddNextLine(b.L1 + b.p1 * b.l1 - b.u1 * tx);
        if (ty > 0.0) {
            SecArcTo(poly, b.L1 + b.p1 * ty, q.Rf, false);
            poly.AddNextLine(b.L1);
        } else {
            SecArcTo(poly, b.L1, q.Rf, false);
        }
    } else {
        poly.AddNextLine(b.L1 + b.p1 * b.l1);
        poly.AddNextLine(b.L1);
    }
    SecRoundCorner(poly, Pt(q.B1, q.H), b.u1 * -1.0, Pt(-1.0, 0.0), o.lip1);
    CloseAtWeb(poly, q, o);
}

void CSecC::DrawTurned(CPolyLine& poly, bool withDims) const
{
    const Geo q(m_Data);
    const LipC c(q);
    const double tp = std::tan(c.psi);
    const OuterBends o(q, m_nMachineType);
    CReal tx, ty;
    poly.AddFirstLine(WebStart(o), c.K2 - Pt(c.g, 0.0));
    if (q.hasRw)
        SecArcTo(poly, c.K2 + c.u2 * c.g, q.Rw, true);
    poly.AddNextLine(c.L2);
    if (q.hasRf) {
        GetTipArcCenter(c.W2, q.w2, 0.0, q.Rf, tx, ty);
        CPt2D p1 = c.L2;
        if (ty > 0.0) {
            p1 = c.L2 + c.p2 * ty;
            poly.AddNextLine(p1);
        }
        const CPt2D p2 = c.L2 + c.p2 * c.W2 - c.u2 * tx;
        SecArcTo(poly, p2, q.Rf, false);
        if (withDims)
            CSecDimHelper(*this, SecArcMiddle(p1, p2, q.Rf, false), 0.12 * q.H, kSecQuarterPi, SecFmt("%g", q.Rf));
    } else {
        poly.AddNextLine(c.L2 + c.p2 * c.W2);
    }
    SecRoundCorner(poly, Pt(q.B2, q.e2), c.u2 * -1.0, Pt(-1.0, 0.0), o.lip2);
    DrawRoots(poly, withDims);
    SecRoundCorner(poly, c.Q1, Pt(1.0, 0.0), c.u1, o.lip1);
    if (q.hasRf) {
        GetTipArcCenter(c.W1, q.w2, 0.0, q.Rf, tx, ty);
        poly.AddNextLine(c.Q1 + c.u1 * (q.C + c.W1 * tp - tx.toD()));
        if (ty > 0.0) {
            SecArcTo(poly, c.L1 + c.p1 * ty, q.Rf, false);
            poly.AddNextLine(c.L1);
        } else {
            SecArcTo(poly, c.L1, q.Rf, false);
        }
    } else {
        poly.AddNextLine(c.Q1 + c.u1 * (q.C + c.W1 * tp));
        poly.AddNextLine(c.L1);
    }
    poly.AddNextLine(c.K1 + c.u1 * c.g);
    if (q.hasRw)
        SecArcTo(poly, c.K1 - Pt(c.g, 0.0), q.Rw, true);
    CloseAtWeb(poly, q, o);
}

void CSecC::GenGraph(bool withDims, bool preview) const
{
    if (!BeginOutline(withDims, preview))
        return;

    const Geo q(m_Data);
    const bool lipped = m_Data.Value(SEC_C) > 0.0;
    const bool turned = lipped && m_Data.Value(SEC_ALPHA) > kSecHalfPi;
    const bool sameB = m_Data.Value(SEC_B1) == m_Data.Value(SEC_B2);
    CPolyLine poly;
    if (!lipped)
        DrawPlain(poly, withDims);
    else if (!turned)
        DrawLipped(poly, withDims);
    else
        DrawTurned(poly, withDims);
    poly.AddCloseLine();
    m_pGraph->GetMani()->Add(poly);

    if (withDims) {
        const double H = q.H;
        if (!turned) {
            CSecDimHelper(*this, Pt(0.0, 0.0), Pt(q.B2, 0.0), Pt(q.B2 / 2.0, -0.18 * H), 14);
            if (!sameB)
                CSecDimHelper(*this, Pt(0.0, H), Pt(q.B1, H), Pt(q.B1 / 2.0, 1.15 * H), 14);
        }
        if (lipped && !turned) {
            const LipB b(q);
            const CLine par = CLine(Pt(q.B2, 0.0), b.L2).Parallel(-0.12 * H);
            // Its text hangs on the line's outer side: the side of the lip
            // keeps only 0.12H for it, less than the least height a small
            // view gives its texts on a short section.
            CSecDimHelper(*this, Pt(q.B2, 0.0), b.L2, par.GetMidPt(), 6);
            const CString text = SecFmt("%g℃", q.a * kSecDeg);
            if (m_Data.Value(SEC_ALPHA) > 0.0) {
                const double rho = CReal(q.C * b.c - b.l2) > 0.1 * H ? q.C * b.c - b.l2 : 0.1 * H;
                SecAddAngleMark(*m_pGraph, b.K2, b.K2 + Pt(0.0, rho), b.K2, 0.9 * rho, kSecHalfPi - q.a, kSecHalfPi);
                CSecDimHelper(*this, Polar(b.K2, 0.9 * rho, kSecHalfPi - q.a / 2.0), std::max(0.12 * H, 0.7 * rho),
                              kSecHalfPi - q.a, text);
            } else if (m_Data.Value(SEC_ALPHA) < 0.0) {
                const CPt2D v = Pt(q.B1, H);
                const double cc = q.C * b.c;
                SecAddAngleMark(*m_pGraph, v, Pt(q.B1, H - cc), v, 0.9 * cc, q.a - kSecHalfPi, -kSecHalfPi);
                CSecDimHelper(*this, Polar(v, 0.9 * cc, q.a / 2.0 - kSecHalfPi), std::max(0.12 * H, 0.5 * cc),
                              -kSecQuarterPi, text);
            }
        } else if (turned) {
            const LipC c(q);
            const CLine par = CLine(c.K2, c.L2).Parallel(-0.12 * H);
            CSecDimHelper(*this, c.K2, c.L2, par.GetMidPt(), 14);
            const double drop = q.C * c.cp;
            const double m = CReal(drop) > 0.12 * H ? drop : 0.12 * H;
            CSecDimHelper(*this, Pt(0.0, -drop), Pt(q.B2, -drop), Pt(q.B2 / 2.0, -m - 0.18 * H), 14);
            if (!sameB)
                CSecDimHelper(*this, Pt(0.0, H), Pt(q.B1, H), Pt(q.B1 / 2.0, 1.15 * H), 14);
            const CPt2D v = Pt(q.B2, c.W2);
            SecAddAngleMark(*m_pGraph, v, v + Pt(0.0, 0.2 * H), v, 0.1 * H, c.phi - kSecHalfPi, kSecHalfPi);
            CSecDimHelper(*this, Polar(v, 0.1 * H, kSecQuarterPi - c.phi / 2.0), 0.12 * H, kSecQuarterPi,
                          SecFmt("%g℃", 180.0 - c.phi * kSecDeg));
        }
        CSecDimHelper(*this, Pt(0.0, 0.0), Pt(0.0, H), Pt(-0.08 * H, H / 2.0), 14);
        CSecDimHelper(*this, Pt(0.0, H / 2.0), Pt(q.Tw, H / 2.0), Pt(q.Tw / 2.0, H / 2.0 - q.Tw / 999.0), 10);
        CSecDimHelper(*this, Pt(q.B2 / 2.0, 0.0), Pt(q.B2 / 2.0, q.Tf2), Pt(q.B2 / 2.0 + q.Tw / 999.0, q.Tf2 / 2.0), 2);
        CSecDimHelper(*this, Pt(q.B1 / 2.0, H - q.Tf1), Pt(q.B1 / 2.0, H),
                      Pt(q.B1 / 2.0 + q.Tw / 999.0, H - q.Tf1 / 2.0), 2);
        if (m_Data.Value(SEC_S) > 0.0)
            CSecDimHelper(*this, Pt(0.2 * q.B1 + 0.8 * q.Tw, H - q.Tf1 - 0.3 * q.w1 * q.i), 0.1 * H, -kSecQuarterPi,
                          SecFmt("1:%g", 1.0 / q.i));
    }
    GenMechanic();
    // The half-section cut finds the centroidal axes of the outline itself,
    // also when turned lips reach below the drawing origin.
    GenS(poly);
}

// ---------------------------------------------------------------- properties

namespace {

// A cold-formed channel bent from one strip: one thickness, equal flanges,
// parallel faces and square lips (or none). Its walls' centre lines are
// H - t high and B - t wide to the lips' centre lines (B - t/2 to a free
// edge), the lips C - t/2 long, the bends rounded at the centre-line radius
// Rw + t/2, as the cold-formed tables work them out. The web's centre line
// stands at x = 0. Ww1 is taken at the web-flange bend, Ww2 at the
// flange-lip bend (or the flange's free edge).
bool BentStrip(const Geo& q, const CSecData& d, SThinWall& wall)
{
    if (!(CReal(q.Tw) == CReal(q.Tf1) && CReal(q.Tw) == CReal(q.Tf2) && CReal(q.B1) == CReal(q.B2) &&
          CReal(q.i) == CReal(0.0) && d.Value(SEC_ALPHA) == CReal(0.0)))
        return false;
    const double t = q.Tw, hm = q.H - t, am = q.C - t / 2.0;
    wall.t = t;
    wall.r = q.hasRw ? q.Rw + t / 2.0 : 0.0;
    const bool lips = q.C > 0.0;
    const double bm = lips ? q.B1 - t : q.B1 - t / 2.0;
    if (lips)
        wall.line = {{bm, hm / 2.0 - am}, {bm, hm / 2.0},  {0.0, hm / 2.0},
                     {0.0, -hm / 2.0},    {bm, -hm / 2.0}, {bm, -hm / 2.0 + am}};
    else
        wall.line = {{bm, hm / 2.0}, {0.0, hm / 2.0}, {0.0, -hm / 2.0}, {bm, -hm / 2.0}};
    return true;
}

} // namespace

CReal CSecC::GetMechanic(int id) const
{
    const Geo q(m_Data);
    const bool cold = m_nMachineType == SEC_MACHINE_COLD;
    const double t = q.Tw;
    switch (id) {
    case SEC_AX:
    case SEC_AY: {
        // The shear areas take the clear web and the flanges' outstands.
        const double h = cold ? q.H - 2.0 * t : q.H;
        const double b1 = cold ? q.B1 - t : q.B1, b2 = cold ? q.B2 - t : q.B2;
        return id == SEC_AX ? 0.8333333333333334 * (b1 * q.Tf1 + b2 * q.Tf2) : h * t;
    }
    case SEC_IT:
    case SEC_E0:
    case SEC_IW:
    case SEC_WW1:
    case SEC_WW2: break;
    default: return CSecBase::GetMechanic(id);
    }

    SThinWall wall;
    if (cold && BentStrip(q, m_Data, wall)) {
        const SSectorial sw = ThinWallSectorial(wall);
        const bool lips = q.C > 0.0;
        switch (id) {
        case SEC_IT: return sw.length * t * t * t / 3.0;
        // From the centroid to the shear centre, beyond the web.
        case SEC_E0: return sw.xc - sw.xs;
        case SEC_IW: return sw.Iw;
        default: return sw.Iw / std::fabs(sw.w[id == SEC_WW1 ? (lips ? 2 : 1) : (lips ? 1 : 0)]);
        }
    }

    // Closed forms of a channel of straight walls. A cold-formed one is
    // taken on its walls' centre lines: the web between the flanges' centre
    // lines, a flange from the web's centre line to the lip's (to its free
    // edge without a lip), a lip from the flange's centre line; its shear
    // centre distance is measured from the centroid, Cx less half the web.
    const bool lipped = q.C > 0.0;
    double h = q.H, b1 = q.B1, b2 = q.B2, a = q.C, web = 0.0;
    if (cold) {
        h = q.H - q.Tf1 / 2.0 - q.Tf2 / 2.0;
        b1 = q.B1 - t / 2.0 - (lipped ? q.Tf1 / 2.0 : 0.0);
        b2 = q.B2 - t / 2.0 - (lipped ? q.Tf2 / 2.0 : 0.0);
        a = lipped ? q.C - q.Tf1 / 2.0 : 0.0;
        web = t / 2.0;
    }
    if (id == SEC_IT) {
        if (cold)
            return (h * t * t * t + (b1 + a) * std::pow(q.Tf1, 3) + (b2 + a) * std::pow(q.Tf2, 3)) / 3.0;
        const double cx = Get(SEC_CX).toD(), cy = Get(SEC_CY).toD();
        if (m_Data.Value(SEC_C) > 0.0)
            return GetAngleIt(cy, cx, q.Tw, q.Tf2, q.Rw).toD() + GetAngleIt(q.C, q.B2 - cx, q.Tf2, q.Tf2, q.Rw).toD() +
                   GetAngleIt(q.H - cy, cx, q.Tw, q.Tf1, q.Rw).toD() +
                   GetAngleIt(q.C, q.B1 - cx, q.Tf1, q.Tf1, q.Rw).toD();
        return GetAngleIt(cy, q.B2, q.Tw, q.Tf2, q.Rw).toD() + GetAngleIt(q.H - cy, q.B1, q.Tw, q.Tf1, q.Rw).toD();
    }
    // The shear centre's distance from the web's line.
    auto shearCentre = [&]() {
        if (IsBasicData())
            return 3.0 * b1 * b1 / (6.0 * b1 + h);
        return b1 * t * (b1 * h * h / 4.0 + a * h * h / 2.0 - 2.0 * a * a * a / 3.0) / Get(SEC_IX).toD();
    };
    if (id == SEC_E0)
        return shearCentre() + Get(SEC_CX).toD() - web;
    const double e = Get(SEC_E0).toD() - Get(SEC_CX).toD() + web;
    double iw;
    if (IsBasicData()) {
        iw = b1 * b1 * b1 * h * h * t * (2.0 * h + 3.0 * b1) / (12.0 * (6.0 * b1 + h));
    } else {
        const double sign = m_Data.Value(SEC_ALPHA) > kSecHalfPi ? 1.0 : -1.0;
        iw = e * e * h * h * h * t / 12.0 + h * h * t * (e * e * e + std::pow(b1 - e, 3)) / 6.0 +
             (a * t / 6.0) * (3.0 * h * h * (e - b1) * (e - b1) + sign * 6.0 * a * h * (e * e - b1 * b1) +
                              4.0 * a * a * (e + b1) * (e + b1));
    }
    if (id == SEC_IW)
        return iw;
    if (id == SEC_WW1)
        return iw / (h / 2.0) / e;
    // The sectorial coordinate at the flange end is (h/2)(b1 - e): the
    // shear centre lies on the far side of the web, so the flange turns
    // back the web's share e (the cold-formed tables agree within 2 %).
    return iw / (h / 2.0) / std::fabs(b1 - e);
}

void CSecC::GenMechanic() const
{
    CSecBase::GenMechanic();
    for (int id : {SEC_AX, SEC_AY, SEC_IT, SEC_IW, SEC_E0})
        if (!m_pLib || !m_pLib->m_Values.Has(id))
            m_Data[id] = GetMechanic(id);
}

// ---------------------------------------------------------------- report

void CSecC::OutputBasic(COutput& out)
{
    OutputSecFlangedBasic(out, m_Data);
}

void CSecC::OutputAdvance(COutput& out)
{
    const CSecData& d = m_Data;
    OutputSecTwoFlanges(out, d);
    OutputSecFlangeArcs(out, d, "翼缘边坡斜率");
    if (d.Value(SEC_C) > 0.0)
        OutputSecDimLine(out, "垂边长度", 7, "C", "  ", d.Value(SEC_C));
    if (d.Value(SEC_ALPHA) > 0.0)
        out << tab << CString("垂边偏离角度") << strwidth(3) << CString("C") << strwidth(1) << sub(CString("α "))
            << CString("=") << d.Value(SEC_ALPHA).toD() * kSecDeg << CString("℃") << endl;
}
