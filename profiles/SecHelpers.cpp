// The single shapes' shared helpers: torsion constants of angles and tees,
// rolled flange arcs, table values in mm, the length factor and the sectorial
// constants of thin walls.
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

SSectorial ThinWallSectorial(const SThinWall& wall)
{
    using P = SThinWall::Point;
    SSectorial out;
    const std::vector<P>& in = wall.line;
    out.w.assign(in.size(), 0.0);
    if (in.size() < 2 || !(wall.t > 0.0))
        return out;
    // The line with its bends rounded by arcs of 32 chords, and where each
    // given point falls on it.
    const int kArc = 32;
    std::vector<P> pts{in.front()};
    std::vector<size_t> at{0};
    // What the arcs add to their chords' length.
    double arcs = 0.0;
    for (size_t i = 1; i + 1 < in.size(); ++i) {
        const P& a = in[i - 1];
        const P& k = in[i];
        const P& b = in[i + 1];
        double ux = a.x - k.x, uy = a.y - k.y, vx = b.x - k.x, vy = b.y - k.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        const double turn =
            lu > 0.0 && lv > 0.0 ? std::acos(std::clamp((ux * vx + uy * vy) / lu / lv, -1.0, 1.0)) : 0.0;
        const double r = wall.radii.size() == in.size() ? wall.radii[i] : wall.r;
        if (!(r > 0.0) || !(turn > 0.0) || turn >= kSecPi) {
            at.push_back(pts.size());
            pts.push_back(k);
            continue;
        }
        ux /= lu, uy /= lu, vx /= lv, vy /= lv;
        const double d = r / std::tan(turn / 2.0);
        double bx = ux + vx, by = uy + vy;
        const double lb = std::hypot(bx, by);
        bx /= lb, by /= lb;
        const double cx = k.x + bx * r / std::sin(turn / 2.0), cy = k.y + by * r / std::sin(turn / 2.0);
        const double a0 = std::atan2(k.y + uy * d - cy, k.x + ux * d - cx);
        double sweep = std::atan2(k.y + vy * d - cy, k.x + vx * d - cx) - a0;
        if (sweep > kSecPi)
            sweep -= 2.0 * kSecPi;
        if (sweep < -kSecPi)
            sweep += 2.0 * kSecPi;
        arcs += r * std::fabs(sweep) - 2.0 * r * std::sin(std::fabs(sweep) / (2.0 * kArc)) * kArc;
        for (int j = 0; j <= kArc; ++j) {
            if (j == kArc / 2)
                at.push_back(pts.size());
            const double ang = a0 + sweep * j / kArc;
            pts.push_back(P{cx + r * std::cos(ang), cy + r * std::sin(ang)});
        }
    }
    at.push_back(pts.size());
    pts.push_back(in.back());

    // Fields 1, x, y and ω (about the origin) at each point; every one is
    // linear along a chord, so ∫f·g ds = L·(2f0g0 + f0g1 + f1g0 + 2f1g1)/6.
    const size_t n = pts.size();
    std::vector<double> w(n, 0.0);
    for (size_t i = 1; i < n; ++i)
        w[i] = w[i - 1] + pts[i - 1].x * pts[i].y - pts[i].x * pts[i - 1].y;
    auto field = [&](int f, size_t i) { return f == 0 ? 1.0 : f == 1 ? pts[i].x : f == 2 ? pts[i].y : w[i]; };
    auto integral = [&](int f, int g) {
        double s = 0.0;
        for (size_t i = 0; i + 1 < n; ++i) {
            const double L = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
            const double f0 = field(f, i), f1 = field(f, i + 1), g0 = field(g, i), g1 = field(g, i + 1);
            s += L * (2.0 * f0 * g0 + f0 * g1 + f1 * g0 + 2.0 * f1 * g1) / 6.0;
        }
        return s * wall.t;
    };
    double m[3][4];
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b)
            m[a][b] = integral(a, b);
        m[a][3] = integral(a, 3);
    }
    // Gauss-Jordan with partial pivoting on the 3×3 normal equations.
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[p][c]))
                p = r;
        if (!(std::fabs(m[p][c]) > 0.0))
            return out;
        if (p != c)
            for (int k = 0; k < 4; ++k)
                std::swap(m[p][k], m[c][k]);
        for (int r = 0; r < 3; ++r) {
            if (r == c)
                continue;
            const double q = m[r][c] / m[c][c];
            for (int k = 0; k < 4; ++k)
                m[r][k] -= q * m[c][k];
        }
    }
    const double k0 = m[0][3] / m[0][0], k1 = m[1][3] / m[1][1], k2 = m[2][3] / m[2][2];
    out.Iw = integral(3, 3) - k0 * integral(0, 3) - k1 * integral(1, 3) - k2 * integral(2, 3);
    // About a pole S the coordinate is ω - xS·y + yS·x + const: the fit's
    // slopes are -yS and xS.
    out.xs = k2;
    out.ys = -k1;
    out.length = integral(0, 0) / wall.t + arcs;
    out.xc = integral(0, 1) / integral(0, 0);
    out.yc = integral(0, 2) / integral(0, 0);
    for (size_t i = 0; i < in.size(); ++i) {
        const size_t j = at[i];
        out.w[i] = w[j] - k0 - k1 * pts[j].x - k2 * pts[j].y;
    }
    return out;
}

bool TakeTableBends(CSecBase& sec)
{
    if (sec.GetMachineType() != SEC_MACHINE_COLD)
        return false;
    const CString key = sec.GetType();
    CSecData d = sec.GetData();
    if (key == "Sec.Base.Z" || key == "Sec.Base.C") {
        if (d.Value(SEC_RW) > 0.0)
            return false;
        const CReal t = d.Value(SEC_T) > 0.0 ? d.Value(SEC_T) : d.Value(SEC_TW);
        if (!(t > 0.0))
            return false;
        d[SEC_RW] = CReal(2.0) * t;
    } else if (key == "Sec.Base.Box") {
        if (d.Value(SEC_RWO) > 0.0 || d.Value(SEC_RWI) > 0.0)
            return false;
        const double t = d.Value(SEC_TW).toD();
        if (!(CReal(t) > 0.0))
            return false;
        const double k = t <= 6.0 ? 2.0 : t <= 10.0 ? 2.5 : 3.0;
        d[SEC_RWO] = k * t;
        d[SEC_RWI] = (k - 1.0) * t;
    } else {
        return false;
    }
    sec.SetAdvanceData(d);
    return true;
}
