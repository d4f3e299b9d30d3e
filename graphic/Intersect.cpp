// Intersection points of segments, circles and arcs, each with the position
// codes that say where it lies on both curves.
#include "Intersect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int PosFromParam(double t)
{
    const double p = CReal::GetPrecision();
    if (t < 0.0 && std::fabs(t) > p)
        return 0;
    if (std::fabs(t) < p)
        return 1;
    if (t < 1.0 && std::fabs(t - 1.0) > p)
        return 2;
    if (std::fabs(t - 1.0) < p)
        return 3;
    return 4;
}

// The common points of an infinite line a·x + b·y + c = 0 and a circle.
EITST::L2C LineCircle(double a, double b, double c, const CCircle& circle)
{
    EITST::L2C r;
    const double p = CReal::GetPrecision();
    const double cx = circle.Center().x.toD(), cy = circle.Center().y.toD();
    const double rad = circle.GetRadius().toD();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int n = 0;
    if (std::fabs(a) < p && std::fabs(b) >= p) {
        // Horizontal line: the tangency test works on squared lengths.
        const double y0 = -c / b;
        const double d = rad * rad - (y0 - cy) * (y0 - cy);
        if (d > 0.0 && std::fabs(d) > p * p) {
            const double s = std::sqrt(d);
            x1 = cx - s, y1 = y0, x2 = cx + s, y2 = y0, n = 2;
        } else if (std::fabs(d) <= p * p) {
            x1 = x2 = cx, y1 = y2 = y0, n = 1;
        }
    } else if (std::fabs(b) < p && std::fabs(a) >= p) {
        const double x0 = -c / a;
        const double d = rad * rad - (x0 - cx) * (x0 - cx);
        if (d > 0.0 && std::fabs(d) > p) {
            const double s = std::sqrt(d);
            x1 = x0, y1 = cy - s, x2 = x0, y2 = cy + s, n = 2;
        } else if (std::fabs(d) <= p) {
            x1 = x2 = x0, y1 = y2 = cy, n = 1;
        }
    } else if (std::fabs(a) >= p && std::fabs(b) >= p) {
        const double k = a / b, cb = c / b;
        const double qa = 1.0 + k * k;
        const double qb = 2.0 * k * (cb + cy) - 2.0 * cx;
        const double qc = cx * cx + (cb + cy) * (cb + cy) - rad * rad;
        const double d = qb * qb - 4.0 * qa * qc;
        if (d > 0.0 && std::fabs(d) > p) {
            const double s = std::sqrt(d);
            x1 = (-qb - s) / (2.0 * qa);
            x2 = (-qb + s) / (2.0 * qa);
            y1 = -(a * x1 + c) / b;
            y2 = -(a * x2 + c) / b;
            n = 2;
        } else if (std::fabs(d) <= p) {
            x1 = x2 = -qb / (2.0 * qa);
            y1 = y2 = -(a * x1 + c) / b;
            n = 1;
        }
    }
    r.count = n;
    r.meets = n > 0 ? 1 : 0;
    if (n > 0) {
        r.pt1 = CPt2D(x1, y1);
        r.pt2 = CPt2D(x2, y2);
    }
    return r;
}

EITST::L2C LineCircle(const CLine& l, const CCircle& circle)
{
    CReal a, b, c;
    l.GetParam(a, b, c);
    return LineCircle(a.toD(), b.toD(), c.toD(), circle);
}

// Stable insertion sort of four items under a tolerant order (which is not a
// strict weak order, so the standard sorts are not used on it).
template <class T, class Less>
void SortFour(T (&items)[4], int (&index)[4], Less less)
{
    for (int i = 0; i < 4; ++i)
        index[i] = i;
    for (int i = 1; i < 4; ++i) {
        for (int j = i; j > 0 && less(items[j], items[j - 1]); --j) {
            std::swap(items[j], items[j - 1]);
            std::swap(index[j], index[j - 1]);
        }
    }
}

} // namespace

int EITST::PosOnLine(const CLine& l, const CPt2D& p)
{
    const double prec = CReal::GetPrecision();
    const double x1 = l.GetStPt().x.toD(), y1 = l.GetStPt().y.toD();
    const double x2 = l.GetEdPt().x.toD(), y2 = l.GetEdPt().y.toD();
    double t = 0.0;
    if (std::fabs(x2 - x1) >= prec)
        t = (p.x.toD() - x1) / (x2 - x1);
    else if (std::fabs(y2 - y1) >= prec)
        t = (p.y.toD() - y1) / (y2 - y1);
    return PosFromParam(t);
}

int EITST::PosOnArc(const CArc& a, const CPt2D& p)
{
    const double prec = CReal::GetPrecision();
    const double a1 = a.GetStAngle().toD(), a2 = a.GetEdAngle().toD();
    double psi = std::atan2(p.y.toD() - a.Center().y.toD(), p.x.toD() - a.Center().x.toD());
    if (!(psi < a1 + PI2 && std::fabs(psi - (a1 + PI2)) > prec))
        psi -= PI2;
    if (!(psi + PI2 > a2 && std::fabs(psi + PI2 - a2) > prec))
        psi += PI2;
    const double sweep = a2 - a1;
    const double t = (std::fabs(sweep) < prec) ? 0.0 : (psi - a1) / sweep;
    return PosFromParam(t);
}

EITST::L2L EITST::Intersect(const CLine& l1, const CLine& l2)
{
    L2L r;
    const double p = CReal::GetPrecision();
    CReal ra1, rb1, rc1, ra2, rb2, rc2;
    l1.GetParam(ra1, rb1, rc1);
    l2.GetParam(ra2, rb2, rc2);
    const double a1 = ra1.toD(), b1 = rb1.toD(), c1 = rc1.toD();
    const double a2 = ra2.toD(), b2 = rb2.toD(), c2 = rc2.toD();
    const double e = a1 * b2 - a2 * b1;
    if (std::fabs(e) >= p * p) {
        r.pt = CPt2D((b1 * c2 - c1 * b2) / e, (c1 * a2 - a1 * c2) / e);
        r.pos1 = PosOnLine(l1, r.pt);
        r.pos2 = PosOnLine(l2, r.pt);
        return r;
    }
    r.parallel = 1;
    // One line when both ends of one segment lie on the other's line. The
    // distance is measured from the longer segment, whatever the directions
    // of the two segments.
    const bool firstLonger = l1.GetLength().toD() >= l2.GetLength().toD();
    const CLine& ref = firstLonger ? l1 : l2;
    const CLine& other = firstLonger ? l2 : l1;
    const bool collinear =
        ref.GetDist(other.GetStPt(), false).toD() < p && ref.GetDist(other.GetEdPt(), false).toD() < p;
    if (!collinear) {
        r.distinct = 1;
        return r;
    }
    CPrecisionScope scope(p * p);
    CPt2D k[4] = {l1.GetStPt(), l1.GetEdPt(), l2.GetStPt(), l2.GetEdPt()};
    SortFour(k, r.order, [](const CPt2D& u, const CPt2D& v) { return u < v; });
    const bool firstPair = (r.order[0] < 2 && r.order[1] < 2);
    const bool secondPair = (r.order[0] >= 2 && r.order[1] >= 2);
    const bool separated = !(k[2] == k[1]) && !(k[3] == k[1]);
    if (firstPair && separated)
        r.overlap = 0;
    else if (secondPair && separated)
        r.overlap = 1;
    else if (k[0] == k[1] && k[2] == k[3])
        r.overlap = 2;
    else
        r.overlap = 3;
    return r;
}

EITST::L2C EITST::Intersect(const CLine& l, const CCircle& c)
{
    L2C r = LineCircle(l, c);
    if (r.count > 0) {
        r.pos1 = PosOnLine(l, r.pt1);
        r.pos2 = PosOnLine(l, r.pt2);
    }
    return r;
}

EITST::L2A EITST::Intersect(const CLine& l, const CArc& a)
{
    const L2C lc = LineCircle(l, CCircle(a.Center(), a.GetRadius()));
    L2A r;
    r.meets = lc.meets;
    r.pt1 = lc.pt1;
    r.pt2 = lc.pt2;
    r.count = lc.count;
    if (r.count > 0) {
        r.pos1 = PosOnLine(l, r.pt1);
        r.pos2 = PosOnLine(l, r.pt2);
        r.arcPos1 = PosOnArc(a, r.pt1);
        r.arcPos2 = PosOnArc(a, r.pt2);
    }
    return r;
}

EITST::C2C EITST::Intersect(const CCircle& c1, const CCircle& c2)
{
    C2C r;
    const double p = CReal::GetPrecision();
    const double x1 = c1.Center().x.toD(), y1 = c1.Center().y.toD(), r1 = c1.GetRadius().toD();
    const double x2 = c2.Center().x.toD(), y2 = c2.Center().y.toD(), r2 = c2.GetRadius().toD();
    const double d = std::hypot(x2 - x1, y2 - y1);
    if (c1.Center() == c2.Center() && std::fabs(r1 - r2) < p) {
        r.relation = 5;
        return r;
    }
    if (d - (r1 + r2) > p) {
        r.relation = 0;
        return r;
    }
    if (d - std::fabs(r1 - r2) < -p) {
        r.relation = 4;
        return r;
    }
    const CLine axis(c1.Center(), c2.Center());
    if (std::fabs(d - (r1 + r2)) < p) {
        const L2C lc = Intersect(axis, c1);
        r.pt1 = r.pt2 = (lc.pos1 == 2) ? lc.pt1 : lc.pt2;
        r.relation = 1;
        r.meets = 1;
        return r;
    }
    if (std::fabs(d - std::fabs(r1 - r2)) < p) {
        const L2C lc = Intersect(axis, c1);
        r.pt1 = r.pt2 = (c2.GetMinDist(lc.pt1).toD() < p) ? lc.pt1 : lc.pt2;
        r.relation = 3;
        r.meets = 1;
        return r;
    }
    // Crossing: the two points lie on the common chord
    // alpha·x + beta·y = k.
    const double alpha = 2.0 * (x2 - x1), beta = 2.0 * (y2 - y1);
    const double k = (x2 * x2 - x1 * x1) + (y2 * y2 - y1 * y1) - (r2 * r2 - r1 * r1);
    if (std::fabs(beta) < p) {
        const double x = (x1 + x2) / 2.0 - (r2 * r2 - r1 * r1) / alpha;
        const double h = std::sqrt(std::max(0.0, r1 * r1 - (x - x1) * (x - x1)));
        r.pt1 = CPt2D(x, y1 - h);
        r.pt2 = CPt2D(x, y1 + h);
    } else if (std::fabs(alpha) < p) {
        const double y = (y1 + y2) / 2.0 - (r2 * r2 - r1 * r1) / beta;
        const double h = std::sqrt(std::max(0.0, r1 * r1 - (y - y1) * (y - y1)));
        r.pt1 = CPt2D(x1 - h, y);
        r.pt2 = CPt2D(x1 + h, y);
    } else {
        // y − y1 = m·x + q on the chord, put into the first circle.
        const double m = -alpha / beta, q = k / beta - y1;
        const double qa = 1.0 + m * m;
        const double qb = -2.0 * x1 + 2.0 * m * q;
        const double qc = x1 * x1 + q * q - r1 * r1;
        const double s = std::sqrt(std::max(0.0, qb * qb - 4.0 * qa * qc));
        const double xa = (-qb - s) / (2.0 * qa), xb = (-qb + s) / (2.0 * qa);
        r.pt1 = CPt2D(xa, (k - alpha * xa) / beta);
        r.pt2 = CPt2D(xb, (k - alpha * xb) / beta);
    }
    r.relation = 2;
    r.meets = 1;
    return r;
}

EITST::C2A EITST::Intersect(const CCircle& c, const CArc& a)
{
    const C2C cc = Intersect(c, CCircle(a.Center(), a.GetRadius()));
    C2A r;
    r.meets = cc.meets;
    r.pt1 = cc.pt1;
    r.pt2 = cc.pt2;
    r.relation = cc.relation;
    if (r.meets) {
        r.arcPos1 = PosOnArc(a, r.pt1);
        r.arcPos2 = PosOnArc(a, r.pt2);
    }
    return r;
}

EITST::A2A EITST::Intersect(const CArc& a1, const CArc& a2)
{
    const C2C cc = Intersect(CCircle(a1.Center(), a1.GetRadius()), CCircle(a2.Center(), a2.GetRadius()));
    A2A r;
    r.meets = cc.meets;
    r.pt1 = cc.pt1;
    r.pt2 = cc.pt2;
    r.relation = cc.relation;
    if (cc.relation == 5) {
        // Two arcs of one circle: how their end angles interleave.
        CReal ang[4] = {a1.GetStAngle(), a1.GetEdAngle(), a2.GetStAngle(), a2.GetEdAngle()};
        SortFour(ang, r.order, [](const CReal& u, const CReal& v) { return u < v; });
        r.differ = (ang[0] == ang[1] && ang[2] == ang[3]) ? 0 : 1;
        return r;
    }
    if (r.meets) {
        r.pos1OnArc1 = PosOnArc(a1, r.pt1);
        r.pos1OnArc2 = PosOnArc(a2, r.pt1);
        r.pos2OnArc1 = PosOnArc(a1, r.pt2);
        r.pos2OnArc2 = PosOnArc(a2, r.pt2);
    }
    return r;
}

bool SegmentCrossesBox(double x0, double y0, double x1, double y1, double loX, double loY, double hiX, double hiY)
{
    const double lo[2] = {loX, loY}, hi[2] = {hiX, hiY};
    if (lo[0] >= hi[0] || lo[1] >= hi[1])
        return false;
    const double a[2] = {x0, y0}, d[2] = {x1 - x0, y1 - y0};
    double t0 = 0.0, t1 = 1.0;
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(d[k]) < 1e-12) {
            if (a[k] <= lo[k] || a[k] >= hi[k])
                return false;
            continue;
        }
        double r0 = (lo[k] - a[k]) / d[k], r1 = (hi[k] - a[k]) / d[k];
        if (r0 > r1)
            std::swap(r0, r1);
        t0 = std::max(t0, r0);
        t1 = std::min(t1, r1);
    }
    return t0 < t1;
}
