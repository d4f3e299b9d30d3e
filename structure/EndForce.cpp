// The equivalent end forces of each load type on a line element, by the end
// conditions of the element (rigid or released at either end).
#include "EndForce.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "BLC.h"
#include "Coord.h"
#include "EndCond.h"
#include "FEData.h"
#include "Line3D.h"
#include "LineEle.h"
#include "Load.h"

namespace {

// The bending shares of one piece in the x-y plane: shear (force along y) and
// moment about z at each end.
struct Shares {
    double V1 = 0, m1 = 0, V2 = 0, m2 = 0;
};

enum PieceKind { FORCE, MOMENT, UNIFORM, RISING };

// One load piece on an element of length L: a concentrated force or moment
// of value v at a, or a distributed piece of intensity v over [s, s + w]
// (a rising piece grows from 0 at s to v at s + w).
struct Piece {
    PieceKind kind;
    double L, a, w, v; // for distributed pieces a is the start s
    // Resultant force and its moment about end 1.
    double Force() const
    {
        switch (kind) {
        case FORCE: return v;
        case UNIFORM: return v * w;
        case RISING: return v * w / 2.0;
        default: return 0.0;
        }
    }
    double Moment1() const
    {
        switch (kind) {
        case FORCE: return v * a;
        case UNIFORM: return v * w * (a + w / 2.0);
        case RISING: return v * w / 2.0 * (a + 2.0 * w / 3.0);
        default: return v; // a couple
        }
    }
    // Moment at x of the part of the load that lies before x, taken as
    // the sum of (x - position) times force.
    double LeftMoment(double x) const
    {
        switch (kind) {
        case FORCE: return x > a ? v * (x - a) : 0.0;
        case UNIFORM:
            if (x <= a)
                return 0.0;
            if (x <= a + w)
                return v * (x - a) * (x - a) / 2.0;
            return v * w * (x - a - w / 2.0);
        case RISING:
            if (x <= a)
                return 0.0;
            if (x <= a + w) {
                const double t = x - a;
                return v * t * t * t / (6.0 * w);
            }
            return v * w / 2.0 * (x - a - 2.0 * w / 3.0);
        default: return x > a ? -v : 0.0; // a couple: two opposite forces a step apart
        }
    }
    // The points where the moment diagram changes its formula.
    std::vector<double> Breaks() const
    {
        std::vector<double> p{0.0, L};
        if (kind == FORCE)
            p.push_back(a);
        else {
            p.push_back(a);
            p.push_back(a + w);
        }
        for (double& x : p)
            x = std::min(std::max(x, 0.0), L);
        std::sort(p.begin(), p.end());
        p.erase(std::unique(p.begin(), p.end()), p.end());
        return p;
    }
};

// Fixed-end shares of a prismatic element, both ends rigid.
Shares PrismaticRR(const Piece& p)
{
    const double L = p.L, q = p.v, w = p.w;
    Shares r;
    switch (p.kind) {
    case FORCE: {
        const double a = p.a, b = L - a;
        r.V1 = q * b * b * (L + 2 * a) / (L * L * L);
        r.m1 = q * a * b * b / (L * L);
        r.V2 = q * a * a * (L + 2 * b) / (L * L * L);
        r.m2 = -q * a * a * b / (L * L);
        break;
    }
    case MOMENT: {
        const double a = p.a, b = L - a, M = q;
        r.V1 = -6 * M * a * b / (L * L * L);
        r.m1 = M * b * (b - 2 * a) / (L * L);
        r.V2 = 6 * M * a * b / (L * L * L);
        r.m2 = M * a * (a - 2 * b) / (L * L);
        break;
    }
    case UNIFORM: {
        const double c = p.a + w / 2, e = L - c;
        r.V1 = w * q * (12 * e * e * L - 8 * e * e * e + w * w * (L - 2 * e)) / (4 * L * L * L);
        r.m1 = w * q * (12 * e * e * c + w * w * (L - 3 * e)) / (12 * L * L);
        r.V2 = q * w - r.V1;
        r.m2 = -w * q * (12 * c * c * e + w * w * (3 * e - 2 * L)) / (12 * L * L);
        break;
    }
    case RISING: {
        const double c = p.a + 2 * w / 3, e = L - c;
        r.V1 = w * q * (18 * e * e * L - 12 * e * e * e + w * w * (L - 2 * e) - (4.0 / 45.0) * w * w * w) /
               (12 * L * L * L);
        r.m1 = w * q * (18 * e * e * c + w * w * (L - 3 * e) - (2.0 / 15.0) * w * w * w) / (36 * L * L);
        r.V2 = q * w / 2 - r.V1;
        r.m2 = -w * q * (18 * c * c * e + w * w * (3 * e - 2 * L) + (2.0 / 15.0) * w * w * w) / (36 * L * L);
        break;
    }
    }
    return r;
}

// Releases the rotations of the end condition from the rigid shares.
Shares Release(const Shares& s, int cond, double L)
{
    Shares r = s;
    switch (cond) {
    case 1: // RJ
        r.V1 = s.V1 - 3 * s.m2 / (2 * L);
        r.m1 = s.m1 - s.m2 / 2;
        r.V2 = s.V2 + 3 * s.m2 / (2 * L);
        r.m2 = 0;
        break;
    case 2: // JR
        r.V1 = s.V1 - 3 * s.m1 / (2 * L);
        r.m1 = 0;
        r.V2 = s.V2 + 3 * s.m1 / (2 * L);
        r.m2 = s.m2 - s.m1 / 2;
        break;
    case 3: // JJ
        r.V1 = s.V1 - (s.m1 + s.m2) / L;
        r.m1 = 0;
        r.V2 = s.V2 + (s.m1 + s.m2) / L;
        r.m2 = 0;
        break;
    default: break;
    }
    return r;
}

// Stiffness ratio EI(x) / EI0 of a tapered element.
double TaperRatio(int taper, double k, double x, double L)
{
    const double t = taper == 0 ? x : L - x;
    return std::pow(1.0 + k * t / L, 2.2);
}

} // namespace

namespace {

// Gauss-Kronrod 7-15 rule over [lo, hi]: the 15-point estimate; error is
// its difference from the embedded 7-point Gauss rule, and absolute the
// same 15-point rule applied to |f|.
template <class F>
double GaussKronrod15(const F& f, double lo, double hi, double& error, double& absolute)
{
    static const double xk[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                 0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                 0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                 0.207784955007898467600689403773245, 0.0};
    static const double wk[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                 0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                 0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
    // Gauss weights of the odd Kronrod nodes 1, 3, 5 and of the centre.
    static const double wg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                 0.381830050505118944950369775488975, 0.417959183673469387755102040816327};
    const double h = (hi - lo) / 2.0, c = (hi + lo) / 2.0;
    const double fc = f(c);
    double kronrod = wk[7] * fc, gauss = wg[3] * fc, abs = wk[7] * std::fabs(fc);
    for (int i = 0; i < 7; ++i) {
        const double f1 = f(c - h * xk[i]), f2 = f(c + h * xk[i]);
        kronrod += wk[i] * (f1 + f2);
        abs += wk[i] * (std::fabs(f1) + std::fabs(f2));
        if (i % 2 == 1)
            gauss += wg[i / 2] * (f1 + f2);
    }
    error = std::fabs((kronrod - gauss) * h);
    absolute = abs * std::fabs(h);
    return kronrod * h;
}

// Adaptive integral over a smooth stretch: halves until the error estimate
// of each part is below its share of tol, or down at the rounding of the
// part's own values. A stiffness that grows steeply from the thin end
// (large k) needs the halving there.
template <class F>
double Integrate(const F& f, double lo, double hi, double tol, int depth)
{
    double error = 0.0, absolute = 0.0;
    const double r = GaussKronrod15(f, lo, hi, error, absolute);
    if (!(error > tol) || error <= 50.0 * DBL_EPSILON * absolute || depth >= 30)
        return r;
    const double mid = (lo + hi) / 2.0;
    return Integrate(f, lo, mid, tol / 2.0, depth + 1) + Integrate(f, mid, hi, tol / 2.0, depth + 1);
}

// The integral over [pts.front(), pts.back()], stretch by stretch, to about
// 1e-13 of the integral of |f| over the whole element: a stretch where the
// integrand is only rounding (a moment that is zero beyond the load) takes
// the whole element's scale, not its own.
template <class F>
double IntegrateStretches(const F& f, const std::vector<double>& pts)
{
    double scale = 0.0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double error = 0.0, absolute = 0.0;
        GaussKronrod15(f, pts[i], pts[i + 1], error, absolute);
        scale += absolute;
    }
    double sum = 0.0;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        sum += Integrate(f, pts[i], pts[i + 1], 1e-13 * scale, 0);
    return sum;
}

// Flexibility solution of a tapered element (force method), for the end
// condition 0 RR, 1 RJ, 2 JR. Every integral runs stretch by stretch between
// the element's ends and the points where the load starts or ends, so that
// each integrand is smooth where it is integrated.
Shares TaperedShares(const Piece& p, int cond, int taper, double k)
{
    const double L = p.L;
    const std::vector<double> pts = p.Breaks();
    auto sum = [&](auto f) { return IntegrateStretches(f, pts); };
    auto rho = [&](double x) { return TaperRatio(taper, k, x, L); };
    const double F = p.Force(), M1 = p.Moment1();
    Shares r;
    if (cond == 1) {
        // Cantilever fixed at end 1; the shear at end 2 alone keeps end 2 in
        // place. The moment at x of the forces beyond x:
        auto right = [&](double x) { return M1 - x * F + p.LeftMoment(x); };
        const double K = sum([&](double x) { return (L - x) * (L - x) / rho(x); });
        const double H = sum([&](double x) { return right(x) * (L - x) / rho(x); });
        r.V2 = H / K;
        r.m2 = 0.0;
        r.V1 = F - r.V2;
        r.m1 = M1 - r.V2 * L;
        return r;
    }
    // Cantilever fixed at end 2 with the end-1 reactions R (force) and C
    // (couple) as redundants: M(x) = C - R x - ML(x).
    const double F2 = sum([&](double x) { return x * x / rho(x); });
    const double G1 = sum([&](double x) { return p.LeftMoment(x) * x / rho(x); });
    if (cond == 2) {
        r.V1 = G1 / F2;
        r.m1 = 0.0;
    } else {
        const double F0 = sum([&](double x) { return 1.0 / rho(x); });
        const double F1 = sum([&](double x) { return x / rho(x); });
        const double G0 = sum([&](double x) { return p.LeftMoment(x) / rho(x); });
        const double D = F1 * F1 - F0 * F2;
        const double C = (F1 * G1 - G0 * F2) / D;
        const double R = (F0 * G1 - F1 * G0) / D;
        r.V1 = -R;
        r.m1 = -C;
    }
    r.V2 = F - r.V1;
    r.m2 = M1 - r.V2 * L - r.m1;
    return r;
}

double& Comp(CD6& d, int i)
{
    return d[i].m_dValue;
}

// Adds a piece's end forces along or about the axis into the two vectors.
void AddAxial(const Piece& p, CD6& e1, CD6& e2)
{
    const double L = p.L;
    if (p.kind == MOMENT) {
        Comp(e1, 3) += p.v * (L - p.a) / L;
        Comp(e2, 3) += p.v * p.a / L;
        return;
    }
    const double F = p.Force();
    const double xbar = F != 0.0 ? p.Moment1() / F : p.a;
    Comp(e1, 0) += F * (L - xbar) / L;
    Comp(e2, 0) += F * xbar / L;
}

void AddBending(const Shares& s, int axis, bool moment, CD6& e1, CD6& e2)
{
    // A force along y or a moment about z bends in the x-y plane.
    if ((axis == 2 && !moment) || (axis == 3 && moment)) {
        Comp(e1, 1) += s.V1;
        Comp(e1, 5) += s.m1;
        Comp(e2, 1) += s.V2;
        Comp(e2, 5) += s.m2;
    } else if (axis == 3) { // force along z: rotations about y turn z towards x
        Comp(e1, 2) += s.V1;
        Comp(e1, 4) -= s.m1;
        Comp(e2, 2) += s.V2;
        Comp(e2, 4) -= s.m2;
    } else { // moment about y, computed as the moment about z
        Comp(e1, 2) -= s.V1;
        Comp(e1, 4) += s.m1;
        Comp(e2, 2) -= s.V2;
        Comp(e2, 4) += s.m2;
    }
}

// One formula family member: the piece, the end condition (0 RR, 1 RJ,
// 2 JR, 3 JJ) and the taper kind with its parameter.
void AddPiece(const Piece& p, int axis, int cond, int taper, double k, CD6& e1, CD6& e2)
{
    if (axis < 1 || axis > 3)
        return;
    const bool distributed = p.kind == UNIFORM || p.kind == RISING;
    if (cond == 0) {
        if (p.v == 0.0 || (distributed && p.w == 0.0))
            return;
    } else if (std::fabs(p.v) <= 1e-6 || (distributed && std::fabs(p.w) <= 1e-6)) {
        return;
    }
    const bool moment = p.kind == MOMENT;
    if (axis == 1) {
        AddAxial(p, e1, e2);
        return;
    }
    // A hinged-hinged element is statically determinate: its end forces do
    // not depend on the stiffness.
    const bool tapered = (taper == 0 || taper == 1) && cond != 3;
    const Shares s = tapered ? TaperedShares(p, cond, taper, k) : Release(PrismaticRR(p), cond, p.L);
    AddBending(s, axis, moment, e1, e2);
}

} // namespace

#define QD_POINT_GUIDE(Name, Kind, Cond)                                                                               \
    void CEGuide::Name(double L, int axis, double a, double v, CD6& e1, CD6& e2, int taper, double k)                  \
    {                                                                                                                  \
        AddPiece(Piece{Kind, L, a, 0.0, v}, axis, Cond, taper, k, e1, e2);                                             \
    }
#define QD_PIECE_GUIDE(Name, Kind, Cond)                                                                               \
    void CEGuide::Name(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2, int taper, double k)        \
    {                                                                                                                  \
        AddPiece(Piece{Kind, L, s, w, q}, axis, Cond, taper, k, e1, e2);                                               \
    }

QD_POINT_GUIDE(CMGuideRR, MOMENT, 0)
QD_POINT_GUIDE(CMGuideRJ, MOMENT, 1)
QD_POINT_GUIDE(CMGuideJR, MOMENT, 2)
QD_POINT_GUIDE(CFGuideRR, FORCE, 0)
QD_POINT_GUIDE(CFGuideRJ, FORCE, 1)
QD_POINT_GUIDE(CFGuideJR, FORCE, 2)
QD_PIECE_GUIDE(UFGuideRR, UNIFORM, 0)
QD_PIECE_GUIDE(UFGuideRJ, UNIFORM, 1)
QD_PIECE_GUIDE(UFGuideJR, UNIFORM, 2)
QD_PIECE_GUIDE(TFGuideRR, RISING, 0)
QD_PIECE_GUIDE(TFGuideRJ, RISING, 1)
QD_PIECE_GUIDE(TFGuideJR, RISING, 2)

void CEGuide::CMGuideJJ(double L, int axis, double a, double M, CD6& e1, CD6& e2)
{
    AddPiece(Piece{MOMENT, L, a, 0.0, M}, axis, 3, TAPER_NONE, 0.0, e1, e2);
}

void CEGuide::CFGuideJJ(double L, int axis, double a, double P, CD6& e1, CD6& e2)
{
    AddPiece(Piece{FORCE, L, a, 0.0, P}, axis, 3, TAPER_NONE, 0.0, e1, e2);
}

void CEGuide::UFGuideJJ(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2)
{
    AddPiece(Piece{UNIFORM, L, s, w, q}, axis, 3, TAPER_NONE, 0.0, e1, e2);
}

void CEGuide::TFGuideJJ(double L, int axis, double w, double s, double q, CD6& e1, CD6& e2)
{
    AddPiece(Piece{RISING, L, s, w, q}, axis, 3, TAPER_NONE, 0.0, e1, e2);
}

// ---------------------------------------------------------------------------
// Dispatch of a load on a line element.

namespace {

bool IsNullCoord(const CCoord& c)
{
    return c == CCoord(true);
}

// A piece of a line load counts when its length and intensity both reach
// the real tolerance.
bool Counts(double len, double q)
{
    const double tol = CReal::GetPrecision();
    return std::fabs(len) >= tol && std::fabs(q) >= tol;
}

} // namespace

void CEGuide::Guide(CFEData& data, const CELine& line, const CLoad& load, const CEndRls& rls1, const CEndRls& rls2,
                    const CCoord& coord)
{
    // Forces are filed by basic load case: a load without one has nowhere to go.
    if (!load.GetBLCPtr())
        return;
    const CCoord axes = IsNullCoord(coord) ? line.GetCoord() : coord;
    CPtr<CLoad> parts[3];
    load.Decompose(axes, parts[0], parts[1], parts[2]);
    if (parts[0] && !parts[0]->IsZero())
        GuideJJ(data, line, *parts[0]);
    for (int k = 1; k < 3; ++k) {
        const CPtr<CLoad>& part = parts[k];
        if (!part || part->IsZero())
            continue;
        // A force along y or a moment about z bends the element in its x-y
        // plane, whose end rotations turn about axis 3; a force along z or a
        // moment about y in the x-z plane, about axis 2.
        const int dir = part->GetDir();
        const bool planeXY = dir == 1 || dir == 5;
        const bool j1 = planeXY ? rls1.GetIsRls3() : rls1.GetIsRls2();
        const bool j2 = planeXY ? rls2.GetIsRls3() : rls2.GetIsRls2();
        GuideCond(j1 ? (j2 ? JJ : JR) : (j2 ? RJ : RR), data, line, *part);
    }
}

void CEGuide::GuideRR(CFEData& data, const CELine& line, const CLoad& load)
{
    GuideCond(RR, data, line, load);
}

void CEGuide::GuideRJ(CFEData& data, const CELine& line, const CLoad& load)
{
    GuideCond(RJ, data, line, load);
}

void CEGuide::GuideJR(CFEData& data, const CELine& line, const CLoad& load)
{
    GuideCond(JR, data, line, load);
}

void CEGuide::GuideJJ(CFEData& data, const CELine& line, const CLoad& load)
{
    GuideCond(JJ, data, line, load);
}

void CEGuide::GuideCond(Cond cond, CFEData& data, const CELine& line, const CLoad& load)
{
    const CPtr<CBLC> blc = load.GetBLCPtr();
    if (!blc || !line.GetEnd1() || !line.GetEnd2())
        return;
    const double L = line.toLine3D().GetLength().toD();
    const int dir = load.GetDir();
    if (dir < 0 || dir > 5)
        return;
    const int axis = dir % 3 + 1;
    const CString key = load.GetLoadType();

    std::vector<Piece> pieces;  // along or about the load axis
    std::vector<Piece> torques; // about x, from eccentric point forces
    if (key == "Load.0D") {
        CReal Q;
        CVec3D pos;
        load.Get0D(Q, pos);
        const double q = Q.toD(), d1 = pos.x.toD();
        if (dir >= 3) {
            pieces.push_back(Piece{MOMENT, L, d1, 0.0, q});
        } else {
            pieces.push_back(Piece{FORCE, L, d1, 0.0, q});
            // The eccentricity across the element turns it about x by the
            // right-hand rule: (0, D2, D3) x force.
            if (dir == 1)
                torques.push_back(Piece{MOMENT, L, d1, 0.0, -q * pos.z.toD()});
            else if (dir == 2)
                torques.push_back(Piece{MOMENT, L, d1, 0.0, q * pos.y.toD()});
        }
    } else if (dir < 3 && (key == "Load.1D.Uniform" || key == "Load.1D.Tri" || key == "Load.1D.Quad")) {
        CReal X1, X2;
        load.Get1DDist(X1, X2);
        const double x1 = X1.toD(), x2 = X2.toD();
        auto add = [&](PieceKind kind, double w, double s, double q) {
            if (Counts(w, q))
                pieces.push_back(Piece{kind, L, s, w, q});
        };
        if (key == "Load.1D.Uniform") {
            CReal Q;
            load.Get1DUniform(Q);
            add(UNIFORM, L - x1 - x2, x1, Q.toD());
        } else if (key == "Load.1D.Tri") {
            CReal D, Q;
            load.Get1DTri(D, Q);
            const double a = D.toD(), q = Q.toD(), rest = L - x1 - x2 - a;
            add(RISING, a, x1, q);
            add(RISING, rest, x1 + a, -q);
            add(UNIFORM, rest, x1 + a, q);
        } else {
            CReal D1, D2, Q1, Q2;
            load.Get1DQuad(D1, D2, Q1, Q2);
            const double a1 = D1.toD(), a2 = D2.toD(), q1 = Q1.toD(), q2 = Q2.toD();
            const double m = L - x1 - x2 - a1 - a2;
            add(RISING, a1, x1, q1);
            add(RISING, m, x1 + a1, q2 - q1);
            add(UNIFORM, m, x1 + a1, q1);
            add(RISING, a2, L - x2 - a2, -q2);
            add(UNIFORM, a2, L - x2 - a2, q2);
        }
    }
    if (pieces.empty() && torques.empty())
        return;

    CD6 add1, add2;
    for (const Piece& p : pieces)
        AddPiece(p, axis, cond, TAPER_NONE, 0.0, add1, add2);
    for (const Piece& p : torques)
        AddPiece(p, 1, cond, TAPER_NONE, 0.0, add1, add2);
    data.GetEqEndF(line.GetEnd1()->GetID(), blc->GetID()) += add1;
    data.GetEqEndF(line.GetEnd2()->GetID(), blc->GetID()) += add2;
}
