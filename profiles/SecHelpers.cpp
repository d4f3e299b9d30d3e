#include "SecHelpers.h"

#include <algorithm>
#include <cmath>

#include "SecBase.h"

CPt2D GetRootArcCenter(const CReal& tf, const CReal& w, const CReal& k, const CReal& r, CReal& tx, CReal& ty)
{
    const double s = std::sqrt(k.toD() * k.toD() + 1.0);
    // The centres lie on the parallel to the inner face at the distance r;
    // the fillet touching the web face has its centre at X = r.
    const double y = tf.toD() + k.toD() * w.toD() / 2.0 + r.toD() * s - k.toD() * r.toD();
    ty = y;
    tx = r.toD() - r.toD() * k.toD() / s;
    return CPt2D(r.toD(), y);
}

CPt2D GetTipArcCenter(const CReal& tf, const CReal& w, const CReal& k, const CReal& r, CReal& tx, CReal& ty)
{
    const double kk = k.toD(), rr = r.toD();
    const double s = std::sqrt(kk * kk + 1.0);
    const double y0 = tf.toD() - kk * w.toD() / 2.0 - rr * s; // locus line: Y = y0 + k X
    const double y = y0 + kk * rr;
    ty = y;
    if (CReal(y) < 0.0) {
        // Through the outer corner: the locus point at the distance r from (0, 0).
        const double a = 1.0 + kk * kk, b = 2.0 * kk * y0, c = y0 * y0 - rr * rr;
        const double disc = std::max(0.0, b * b - 4.0 * a * c);
        const double x1 = (-b - std::sqrt(disc)) / (2.0 * a);
        const double x2 = (-b + std::sqrt(disc)) / (2.0 * a);
        double x = x2;
        tx = x - rr * kk / s;
        if (tx < 0.0) {
            x = x1;
            tx = x - rr * kk / s;
        }
        ty = 0.0;
        return CPt2D(x, y0 + kk * x);
    }
    tx = rr - rr * kk / s;
    return CPt2D(rr, y);
}

CReal GetAngleIt(const CReal& L1, const CReal& L2, const CReal& t1, const CReal& t2, const CReal& r)
{
    double a, b, c, d;
    if (t1 > t2) {
        a = L1.toD();
        b = t1.toD();
        c = L2.toD() - t1.toD();
        d = t2.toD();
    } else {
        a = L2.toD();
        b = t2.toD();
        c = L1.toD() - t2.toD();
        d = t1.toD();
    }
    const double rr = r.toD();
    const double k1 = a * b * b * b * (1.0 / 3.0 - 0.21 * (b / a) * (1.0 - std::pow(b, 4) / (12.0 * std::pow(a, 4))));
    const double k2 = c * d * d * d * (1.0 / 3.0 - 0.105 * (d / c) * (1.0 - std::pow(d, 4) / (192.0 * std::pow(c, 4))));
    const double alpha = (d / b) * (0.07 + 0.076 * rr / b);
    double D = 0.0;
    if (CReal(b) < 2.0 * (d + rr))
        D = 2.0 * ((b + d + 3.0 * rr) - std::sqrt(2.0 * (b + 2.0 * rr) * (d + 2.0 * rr)));
    return k1 + k2 + alpha * std::pow(D, 4);
}

CReal GetTeeIt(const CReal& a0, const CReal& B, const CReal& Tw, const CReal& Tf, const CReal& R, const CReal& S)
{
    const double tw = Tw.toD(), b = B.toD(), tf = Tf.toD(), r = R.toD();
    const double t = tf + S.toD() * ((b - tw) / 2.0 - r) / 2.0;
    const double a = a0.toD() - t; // free stem length
    // The thin-rectangle formula needs the stem to be the long side: a stem
    // shorter than it is thick is a rectangle with its sides swapped, and a
    // stem that ends inside the flange (a centroid within the flange's
    // thickness) adds nothing of its own.
    double ks = 0.0;
    if (a >= tw)
        ks = a * tw * tw * tw * (1.0 / 3.0 - 0.21 * (tw / a) * (1.0 - std::pow(tw, 4) / (12.0 * std::pow(a, 4))));
    else if (a > 0.0)
        ks = GetRectIt(a, tw).toD();
    const double kf =
        b * tf * tf * tf * (1.0 / 3.0 - 0.105 * (tf / b) * (1.0 - std::pow(tf, 4) / (192.0 * std::pow(b, 4))));
    const double alpha = (CReal(tw) > t ? t / tw : tw / t) * (0.15 + 0.1 * r / t);
    double D = 0.0;
    if (CReal(tw) < 2.0 * (t + r))
        D = ((t + r) * (t + r) + r * tw + tw * tw / 4.0) / (2.0 * r + t);
    return ks + kf + alpha * std::pow(D, 4);
}

CReal GetLengthFactor(int unit)
{
    return unit == 1 ? 25.4 : 1.0;
}

CReal SecTableValue(int id, double tableValue, int unit)
{
    const double f = GetLengthFactor(unit).toD();
    if (id == SEC_SURFACE)
        return tableValue * 1000.0 * f;
    return tableValue * std::pow(10.0 * f, GetUnitPower(id));
}
