// Outline pieces the shapes' drawings share.
#include "SecShapeDraw.h"

#include <cmath>

#include "SecHelpers.h"

CPt2D SecArcMiddle(const CPt2D& p1, const CPt2D& p2, const CReal& r, bool clockwise)
{
    const double dx = p2.x.toD() - p1.x.toD(), dy = p2.y.toD() - p1.y.toD();
    const double c = std::sqrt(dx * dx + dy * dy);
    const double mx = (p1.x.toD() + p2.x.toD()) / 2.0, my = (p1.y.toD() + p2.y.toD()) / 2.0;
    if (c <= 0.0)
        return CPt2D(mx, my);
    const double rr = r.toD();
    const double h = std::sqrt(std::max(0.0, rr * rr - c * c / 4.0));
    // A minor arc turning counter-clockwise has its centre left of the
    // chord and bulges to the right; clockwise the other way round.
    const double nx = -dy / c, ny = dx / c; // left normal
    const double side = clockwise ? 1.0 : -1.0;
    return CPt2D(mx + side * nx * (rr - h), my + side * ny * (rr - h));
}

CString SecFmt(const char* format, double value)
{
    CString s;
    s.Format(format, value);
    return s;
}

namespace {

CPt2D Unit(const CPt2D& from, const CPt2D& to)
{
    const double dx = to.x.toD() - from.x.toD(), dy = to.y.toD() - from.y.toD();
    const double len = std::sqrt(dx * dx + dy * dy);
    return len > 0.0 ? CPt2D(dx / len, dy / len) : CPt2D(0.0, 0.0);
}

// Positive for a left turn from dIn to dOut, negative for a right turn.
double Turn(const CPt2D& dIn, const CPt2D& dOut)
{
    return dIn.x.toD() * dOut.y.toD() - dIn.y.toD() * dOut.x.toD();
}

} // namespace

void SecCornerTangents(const CPt2D& corner, const CPt2D& dIn, const CPt2D& dOut, double r, CPt2D& in, CPt2D& out)
{
    // tan(turn/2) = sin(turn) / (1 + cos(turn)).
    const double cross = Turn(dIn, dOut);
    const double dot = dIn.x.toD() * dOut.x.toD() + dIn.y.toD() * dOut.y.toD();
    const double g = 1.0 + dot > 0.0 ? r * std::fabs(cross) / (1.0 + dot) : 0.0;
    in = corner - dIn * g;
    out = corner + dOut * g;
}

void SecRoundCorner(CPolyLine& poly, const CPt2D& corner, const CPt2D& dIn, const CPt2D& dOut, double r)
{
    const double cross = Turn(dIn, dOut);
    if (!(CReal(r) > 0.0) || CReal(cross) == CReal(0.0)) {
        poly.AddNextLine(corner);
        return;
    }
    CPt2D in, out;
    SecCornerTangents(corner, dIn, dOut, r, in, out);
    poly.AddNextLine(in);
    SecArcTo(poly, out, r, cross < 0.0);
}

void SecRoundedPolygon(CPolyLine& poly, const std::vector<SecCorner>& corners)
{
    const size_t n = corners.size();
    if (n < 3)
        return;
    struct Round {
        CPt2D in, out;
        double r;
        bool clockwise;
    };
    std::vector<Round> rounds(n);
    for (size_t k = 0; k < n; ++k) {
        const CPt2D& p = corners[k].p;
        const CPt2D dIn = Unit(corners[(k + n - 1) % n].p, p), dOut = Unit(p, corners[(k + 1) % n].p);
        const double cross = Turn(dIn, dOut);
        Round& rd = rounds[k];
        rd.r = CReal(cross) == CReal(0.0) ? 0.0 : cross > 0.0 ? corners[k].rConvex : corners[k].rConcave;
        rd.clockwise = cross < 0.0;
        if (CReal(rd.r) > 0.0) {
            SecCornerTangents(p, dIn, dOut, rd.r, rd.in, rd.out);
        } else {
            rd.r = 0.0;
            rd.in = rd.out = p;
        }
    }
    // The first piece: the edge leaving the first corner, or, when that edge
    // is all taken up by the roundings, the arc round the second corner.
    const Round& second = rounds[1];
    if (rounds[0].out != second.in) {
        poly.AddFirstLine(rounds[0].out, second.in);
        if (second.r > 0.0)
            SecArcTo(poly, second.out, second.r, second.clockwise);
    } else if (second.r > 0.0) {
        poly.AddFirstArc(second.in, second.out, second.r, second.clockwise ? 1 : 0, 1);
    }
    for (size_t k = 2; k <= n; ++k) {
        const Round& rd = rounds[k % n];
        poly.AddNextLine(rd.in);
        if (rd.r > 0.0)
            SecArcTo(poly, rd.out, rd.r, rd.clockwise);
    }
    poly.AddCloseLine();
}

namespace {

// The point at x, v into the section from the outstand's outer face.
CPt2D OutstandAt(const SecOutstand& o, double x, double v)
{
    return CPt2D(x, o.outer + o.in * v);
}

// The arc of radius r from the polyline's end to p, its ends told.
void OutstandArc(CPolyLine& poly, const CPt2D& p, double r, bool clockwise, CPt2D* arcFrom, CPt2D* arcTo)
{
    if (arcFrom)
        *arcFrom = poly.GetEdPt();
    if (arcTo)
        *arcTo = p;
    SecArcTo(poly, p, r, clockwise);
}

} // namespace

void SecOutstandRoot(CPolyLine& poly, const SecOutstand& o, double r, bool outward, CPt2D* arcFrom, CPt2D* arcTo)
{
    if (!(r > 0.0)) {
        poly.AddNextLine(OutstandAt(o, o.face, o.tf + o.s * o.c / 2.0));
        return;
    }
    const double dir = o.tip < o.face ? -1.0 : 1.0;
    CReal tx, ty;
    GetRootArcCenter(o.tf, o.c, o.s, r, tx, ty);
    const CPt2D onWeb = OutstandAt(o, o.face, ty.toD());
    const CPt2D onFlange = OutstandAt(o, o.face + dir * tx.toD(), o.tf + o.s * o.c / 2.0 - o.s * tx.toD());
    poly.AddNextLine(outward ? onWeb : onFlange);
    OutstandArc(poly, outward ? onFlange : onWeb, r, true, arcFrom, arcTo);
}

void SecOutstandToe(CPolyLine& poly, const SecOutstand& o, double r, bool outward, bool toOuter, CPt2D* arcFrom,
                    CPt2D* arcTo)
{
    if (!(r > 0.0)) {
        poly.AddNextLine(OutstandAt(o, o.tip, o.tf - o.s * o.c / 2.0));
        if (outward && toOuter)
            poly.AddNextLine(OutstandAt(o, o.tip, 0.0));
        return;
    }
    const double dir = o.tip < o.face ? -1.0 : 1.0;
    CReal tx, ty;
    GetTipArcCenter(o.tf, o.c, o.s, r, tx, ty);
    const CPt2D onTip = OutstandAt(o, o.tip, ty.toD());
    const CPt2D onFlange = OutstandAt(o, o.tip - dir * tx.toD(), o.tf - o.s * o.c / 2.0 + o.s * tx.toD());
    if (outward) {
        poly.AddNextLine(onFlange);
        OutstandArc(poly, onTip, r, false, arcFrom, arcTo);
        if (toOuter && ty > 0.0)
            poly.AddNextLine(OutstandAt(o, o.tip, 0.0));
    } else {
        if (ty > 0.0)
            poly.AddNextLine(onTip);
        OutstandArc(poly, onFlange, r, false, arcFrom, arcTo);
    }
}
