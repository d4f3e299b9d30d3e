// Common tangents of two circles and fillet circles touching a circle and a
// line or two circles.
#include "Tangent.h"

#include "Intersect.h"

#include <cmath>

namespace {

CPt2D Polar(const CPt2D& c, double r, double a)
{
    return CPt2D(c.x.toD() + r * std::cos(a), c.y.toD() + r * std::sin(a));
}

// The line through T perpendicular to the centre line c1→c2, as a segment
// from T to a point 10 mm along one axis; aThreshold decides when the
// centre line counts as horizontal.
CLine TangentAt(const CPt2D& c1, const CPt2D& c2, const CPt2D& t, double aThreshold)
{
    CReal ra, rb, rc;
    CLine(c1, c2).GetParam(ra, rb, rc);
    const double a = ra.toD(), b = rb.toD();
    const double cp = -(b * t.x.toD() - a * t.y.toD());
    if (std::fabs(a) > aThreshold) {
        const double x = t.x.toD() + 10.0;
        return CLine(t, CPt2D(x, (b * x + cp) / a));
    }
    const double y = t.y.toD() + 10.0;
    return CLine(t, CPt2D((a * y - cp) / b, y));
}

// The touching point of two circles that touch: of the points where the
// centre line meets the first circle, the one on the second circle.
CPt2D TouchingPoint(const CCircle& c1, const CCircle& c2)
{
    const EITST::L2C lc = EITST::Intersect(CLine(c1.Center(), c2.Center()), c1);
    return (c2.GetMinDist(lc.pt1).toD() < CReal::GetPrecision()) ? lc.pt1 : lc.pt2;
}

bool SameCircle(const CCircle& c1, const CCircle& c2)
{
    return c1.Center() == c2.Center() && std::fabs(c1.GetRadius().toD() - c2.GetRadius().toD()) < CReal::GetPrecision();
}

} // namespace

TANC::CCOT TANC::TanCCEx(const CCircle& c1, const CCircle& c2)
{
    CCOT r;
    const double p = CReal::GetPrecision();
    if (SameCircle(c1, c2)) {
        r.relation = 5;
        r.count = -1;
        r.has = 1;
        return r;
    }
    const double r1 = c1.GetRadius().toD(), r2 = c2.GetRadius().toD();
    const double d = c1.Center().GetDist(c2.Center()).toD();
    const double th = c1.Center().GetAngle(c2.Center()).toD();
    if (d - std::fabs(r1 - r2) > p) {
        const double phi = std::acos((r1 - r2) / d);
        r.line1 = CLine(Polar(c1.Center(), r1, th + phi), Polar(c2.Center(), r2, th + phi));
        r.line2 = CLine(Polar(c1.Center(), r1, th - phi), Polar(c2.Center(), r2, th - phi));
        r.count = 2;
        if (d - (r1 + r2) > p)
            r.relation = 0;
        else if (std::fabs(d - (r1 + r2)) < p)
            r.relation = 1;
        else
            r.relation = 2;
    } else if (std::fabs(d - std::fabs(r1 - r2)) < p) {
        r.line1 = TangentAt(c1.Center(), c2.Center(), TouchingPoint(c1, c2), 0.00001);
        r.relation = 3;
        r.count = 1;
    } else {
        r.relation = 4;
    }
    r.has = r.count != 0 ? 1 : 0;
    return r;
}

TANC::CCIT TANC::TanCCIn(const CCircle& c1, const CCircle& c2)
{
    CCIT r;
    const double p = CReal::GetPrecision();
    if (SameCircle(c1, c2)) {
        r.relation = 5;
        r.count = -1;
        r.has = 1;
        return r;
    }
    const double r1 = c1.GetRadius().toD(), r2 = c2.GetRadius().toD();
    const double d = c1.Center().GetDist(c2.Center()).toD();
    const double th = c1.Center().GetAngle(c2.Center()).toD();
    if (d - (r1 + r2) > p) {
        const double phi = std::acos((r1 + r2) / d);
        r.line1 = CLine(Polar(c1.Center(), r1, th + phi), Polar(c2.Center(), -r2, th + phi));
        r.line2 = CLine(Polar(c1.Center(), r1, th - phi), Polar(c2.Center(), -r2, th - phi));
        r.count = 2;
    } else if (std::fabs(d - (r1 + r2)) < p) {
        r.line1 = TangentAt(c1.Center(), c2.Center(), TouchingPoint(c1, c2), p);
        r.relation = 1;
        r.count = 1;
    }
    r.has = r.count != 0 ? 1 : 0;
    return r;
}

TANC::LCTC TANC::Tangent(const CCircle& c, const CLine& l, CC_STATUS side, const CReal& R)
{
    LCTC r;
    const double p = CReal::GetPrecision();
    const double rc = c.GetRadius().toD(), rr = R.toD();
    double centreRadius = 0.0;
    if (side == CC_OUTSIDE)
        centreRadius = rc + rr;
    else if (side == CC_INSIDE && rc - rr > p)
        centreRadius = rc - rr;
    else
        return r;
    CLine left, right;
    l.Parallel2(R, left, right);
    const CCircle centres(c.Center(), centreRadius);
    for (const CLine* par : {&left, &right}) {
        const EITST::L2C lc = EITST::Intersect(*par, centres);
        if (lc.count >= 1)
            r.circles[r.count++] = CCircle(lc.pt1, R);
        if (lc.count == 2)
            r.circles[r.count++] = CCircle(lc.pt2, R);
    }
    r.has = r.count != 0 ? 1 : 0;
    return r;
}

TANC::CCTC TANC::Tangent(const CCircle& c1, const CCircle& c2, CC_STATUS side1, CC_STATUS side2, const CReal& R)
{
    CCTC r;
    const double p = CReal::GetPrecision();
    const double r1 = c1.GetRadius().toD(), r2 = c2.GetRadius().toD(), rr = R.toD();
    const bool known1 = side1 == CC_OUTSIDE || side1 == CC_INSIDE;
    const bool known2 = side2 == CC_OUTSIDE || side2 == CC_INSIDE;
    if (!known1 || !known2)
        return r;
    if (side1 == CC_INSIDE && side2 == CC_INSIDE) {
        const bool neg1 = (r1 - rr) < 0.0 && std::fabs(r1 - rr) > p;
        const bool neg2 = (r2 - rr) < 0.0 && std::fabs(r2 - rr) > p;
        if (neg1 || neg2)
            return r;
    } else if (side1 == CC_INSIDE) {
        if (!(r1 > rr && std::fabs(r1 - rr) > p))
            return r;
    } else if (side2 == CC_INSIDE) {
        if (!(r2 > rr && std::fabs(r2 - rr) > p))
            return r;
    }
    const CCircle aux1(c1.Center(), side1 == CC_OUTSIDE ? r1 + rr : r1 - rr);
    const CCircle aux2(c2.Center(), side2 == CC_OUTSIDE ? r2 + rr : r2 - rr);
    const EITST::C2C cc = EITST::Intersect(aux1, aux2);
    if (cc.relation == 2) {
        r.circles[0] = CCircle(cc.pt1, R);
        r.circles[1] = CCircle(cc.pt2, R);
        r.count = 2;
    } else if (cc.relation == 1 || cc.relation == 3) {
        // The construction circles touch: exactly one circle fits.
        r.circles[0] = CCircle(cc.pt1, R);
        r.count = 1;
    }
    r.has = r.count != 0 ? 1 : 0;
    return r;
}
