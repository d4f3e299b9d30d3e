// Fixed-end forces of line elements against the handbook tables, the
// equilibrium of every piece and end condition, and the tapered element.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "EndForce.h"
#include "FEData.h"

// Opens the formula families of the load guidance to the tests.
struct CEGuideFormulas {
    enum Kind { CF, CM, UF, TF };
    // cond 0 RR, 1 RJ, 2 JR, 3 JJ; for CF/CM x is a and y unused, for UF/TF
    // x is w and y is s.
    static void Call(Kind kind, int cond, double L, int axis, double x, double y, double v, CD6& e1, CD6& e2,
                     int taper = -1, double k = 0.0)
    {
        switch (kind) {
        case CF:
            if (cond == 0)
                CEGuide::CFGuideRR(L, axis, x, v, e1, e2, taper, k);
            if (cond == 1)
                CEGuide::CFGuideRJ(L, axis, x, v, e1, e2, taper, k);
            if (cond == 2)
                CEGuide::CFGuideJR(L, axis, x, v, e1, e2, taper, k);
            if (cond == 3)
                CEGuide::CFGuideJJ(L, axis, x, v, e1, e2);
            break;
        case CM:
            if (cond == 0)
                CEGuide::CMGuideRR(L, axis, x, v, e1, e2, taper, k);
            if (cond == 1)
                CEGuide::CMGuideRJ(L, axis, x, v, e1, e2, taper, k);
            if (cond == 2)
                CEGuide::CMGuideJR(L, axis, x, v, e1, e2, taper, k);
            if (cond == 3)
                CEGuide::CMGuideJJ(L, axis, x, v, e1, e2);
            break;
        case UF:
            if (cond == 0)
                CEGuide::UFGuideRR(L, axis, x, y, v, e1, e2, taper, k);
            if (cond == 1)
                CEGuide::UFGuideRJ(L, axis, x, y, v, e1, e2, taper, k);
            if (cond == 2)
                CEGuide::UFGuideJR(L, axis, x, y, v, e1, e2, taper, k);
            if (cond == 3)
                CEGuide::UFGuideJJ(L, axis, x, y, v, e1, e2);
            break;
        case TF:
            if (cond == 0)
                CEGuide::TFGuideRR(L, axis, x, y, v, e1, e2, taper, k);
            if (cond == 1)
                CEGuide::TFGuideRJ(L, axis, x, y, v, e1, e2, taper, k);
            if (cond == 2)
                CEGuide::TFGuideJR(L, axis, x, y, v, e1, e2, taper, k);
            if (cond == 3)
                CEGuide::TFGuideJJ(L, axis, x, y, v, e1, e2);
            break;
        }
    }
};

namespace {

using K = CEGuideFormulas;

double V(const CD6& d, int i)
{
    return d[i].toD();
}

// Expected (V1, m1, V2, m2) in the x-y plane.
struct Expect {
    const char* name;
    K::Kind kind;
    int cond;
    double L, x, y, v;
    double V1, m1, V2, m2;
};

// Fixed-end forces from the standard handbook tables (equivalent loads =
// negated reactions): a fixed-fixed beam, a propped cantilever either way and
// a simple beam.
const double L = 8.0, P = 10.0, a = 3.0, b = 5.0, q = 2.0, M = 12.0;
const Expect kCases[] = {
    // Point force P at a.
    {"CF RR", K::CF, 0, L, a, 0, P, P* b* b*(3 * a + b) / (L * L * L), P* a* b* b / (L * L),
     P* a* a*(a + 3 * b) / (L * L * L), -P* a* a* b / (L * L)},
    // Propped cantilever, end 2 pinned: M1 = P a b (L + b) / (2 L^2).
    {"CF RJ", K::CF, 1, L, a, 0, P, P* b*(3 * L * L - b * b) / (2 * L * L * L), P* a* b*(L + b) / (2 * L * L),
     P* a* a*(3 * L - a) / (2 * L * L * L), 0},
    {"CF JR", K::CF, 2, L, a, 0, P, P* b* b*(3 * L - b) / (2 * L * L * L), 0,
     P* a*(3 * L * L - a * a) / (2 * L * L * L), -P* a* b*(L + a) / (2 * L * L)},
    {"CF JJ", K::CF, 3, L, a, 0, P, P* b / L, 0, P* a / L, 0},
    // Point moment M (about z) at a.
    {"CM RR", K::CM, 0, L, a, 0, M, -6 * M* a* b / (L * L * L), M* b*(b - 2 * a) / (L * L), 6 * M* a* b / (L * L * L),
     M* a*(a - 2 * b) / (L * L)},
    // Propped cantilever with a couple, b measured from the prop.
    {"CM RJ", K::CM, 1, L, a, 0, M, -3 * M*(L* L - b * b) / (2 * L * L * L), M*(3 * b * b - L * L) / (2 * L * L),
     3 * M*(L* L - b * b) / (2 * L * L * L), 0},
    {"CM JJ", K::CM, 3, L, a, 0, M, -M / L, 0, M / L, 0},
    // Uniform load over the whole span.
    {"UF RR full", K::UF, 0, L, L, 0, q, q* L / 2, q* L* L / 12, q* L / 2, -q* L* L / 12},
    {"UF RJ full", K::UF, 1, L, L, 0, q, 5 * q* L / 8, q* L* L / 8, 3 * q* L / 8, 0},
    {"UF JR full", K::UF, 2, L, L, 0, q, 3 * q* L / 8, 0, 5 * q* L / 8, -q* L* L / 8},
    {"UF JJ full", K::UF, 3, L, L, 0, q, q* L / 2, 0, q* L / 2, 0},
    // Uniform load over the first a of the span (partial).
    {"UF RR part", K::UF, 0, L, a, 0, q, q* a / (2 * L * L * L) * (2 * L * L * L - 2 * a * a * L + a * a * a),
     q* a* a / (12 * L * L) * (6 * L * L - 8 * a * L + 3 * a * a), q* a* a* a / (2 * L * L * L) * (2 * L - a),
     -q* a* a* a / (12 * L * L) * (4 * L - 3 * a)},
    // Triangle rising to q over the whole span.
    {"TF RR full", K::TF, 0, L, L, 0, q, 3 * q* L / 20, q* L* L / 30, 7 * q* L / 20, -q* L* L / 20},
    {"TF RJ full", K::TF, 1, L, L, 0, q, 9 * q* L / 40, 7 * q* L* L / 120, 11 * q* L / 40, 0},
    {"TF JR full", K::TF, 2, L, L, 0, q, q* L / 10, 0, 4 * q* L / 10, -q* L* L / 15},
    {"TF JJ full", K::TF, 3, L, L, 0, q, q* L / 6, 0, q* L / 3, 0},
};

// Adds a piece bending in the x-y plane (force along y or moment about z).
void RunCase(const Expect& c, CD6& e1, CD6& e2, int taper = -1, double k = 0.0)
{
    const int axis = c.kind == K::CM ? 3 : 2;
    K::Call(c.kind, c.cond, c.L, axis, c.x, c.y, c.v, e1, e2, taper, k);
}

TEST(EndForceTest, HandbookFixedEndForces)
{
    for (const Expect& c : kCases) {
        SCOPED_TRACE(c.name);
        CD6 e1, e2;
        RunCase(c, e1, e2);
        const double tol = 1e-9 * (1 + std::fabs(c.v) * c.L * c.L);
        EXPECT_NEAR(V(e1, 1), c.V1, tol);
        EXPECT_NEAR(V(e1, 5), c.m1, tol);
        EXPECT_NEAR(V(e2, 1), c.V2, tol);
        EXPECT_NEAR(V(e2, 5), c.m2, tol);
        for (int i : {0, 2, 3, 4}) {
            EXPECT_EQ(V(e1, i), 0.0);
            EXPECT_EQ(V(e2, i), 0.0);
        }
    }
}

// Every family under every end condition, at several positions: the shears
// add up to the resultant and the end vectors balance the piece's moment
// about end 1; a released end carries no moment.
TEST(EndForceTest, EquilibriumOfEveryPieceAndEndCondition)
{
    for (int taper : {-1, 0, 1}) {
        for (int kind = 0; kind < 4; ++kind) {
            for (int cond = 0; cond < 4; ++cond) {
                for (double pos : {0.0, 1.5, 4.0, 6.5}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "taper " << taper << " kind " << kind << " cond " << cond << " pos " << pos);
                    const K::Kind kk = static_cast<K::Kind>(kind);
                    double x = pos, y = 0, F = 0, Mo = 0;
                    const double v = 3.0;
                    if (kk == K::CF) {
                        F = v;
                        Mo = v * x;
                    }
                    if (kk == K::CM) {
                        Mo = v;
                    }
                    if (kk == K::UF) {
                        x = L - pos - 1.0;
                        y = pos;
                        F = v * x;
                        Mo = F * (y + x / 2);
                    }
                    if (kk == K::TF) {
                        x = L - pos - 1.0;
                        y = pos;
                        F = v * x / 2;
                        Mo = F * (y + 2 * x / 3);
                    }
                    CD6 e1, e2;
                    K::Call(kk, cond, L, kk == K::CM ? 3 : 2, x, y, v, e1, e2, taper, 0.4);
                    EXPECT_NEAR(V(e1, 1) + V(e2, 1), F, 1e-9);
                    EXPECT_NEAR(V(e1, 5) + V(e2, 5) + V(e2, 1) * L, Mo, 1e-8);
                    if (cond == 2 || cond == 3) {
                        EXPECT_EQ(V(e1, 5), 0.0);
                    }
                    if (cond == 1 || cond == 3) {
                        EXPECT_EQ(V(e2, 5), 0.0);
                    }
                }
            }
        }
    }
}

TEST(EndForceTest, PlaneOfBendingSignsAndAxialShares)
{
    // A force along z at midspan: Fz as the y shares, My the negated moments.
    CD6 e1, e2;
    CEGuideFormulas::Call(K::CF, 0, 10.0, 3, 5.0, 0, 4.0, e1, e2);
    EXPECT_NEAR(V(e1, 2), 2.0, 1e-12);
    EXPECT_NEAR(V(e1, 4), -5.0, 1e-12); // -P L / 8
    EXPECT_NEAR(V(e2, 4), 5.0, 1e-12);
    EXPECT_EQ(V(e1, 1), 0.0);
    // A moment about y: Fz the negated shears of the same moment about z.
    CD6 m1, m2, z1, z2;
    CEGuideFormulas::Call(K::CM, 0, 10.0, 2, 3.0, 0, 7.0, m1, m2);
    CEGuideFormulas::Call(K::CM, 0, 10.0, 3, 3.0, 0, 7.0, z1, z2);
    EXPECT_DOUBLE_EQ(V(m1, 2), -V(z1, 1));
    EXPECT_DOUBLE_EQ(V(m1, 4), V(z1, 5));
    EXPECT_DOUBLE_EQ(V(m2, 2), -V(z2, 1));
    EXPECT_DOUBLE_EQ(V(m2, 4), V(z2, 5));
    // Midspan moment about z on RR: -1.5 M / L, 1.5 M / L, -M / 4 at both ends.
    CD6 c1, c2;
    CEGuideFormulas::Call(K::CM, 0, 10.0, 3, 5.0, 0, 8.0, c1, c2);
    EXPECT_NEAR(V(c1, 1), -1.2, 1e-12);
    EXPECT_NEAR(V(c2, 1), 1.2, 1e-12);
    EXPECT_NEAR(V(c1, 5), -2.0, 1e-12);
    EXPECT_NEAR(V(c2, 5), -2.0, 1e-12);
    // Axis 1: axial forces and torques shared like a simple beam, whatever
    // the end condition.
    for (int cond = 0; cond < 4; ++cond) {
        CD6 a1, a2, t1, t2, u1, u2;
        CEGuideFormulas::Call(K::CF, cond, 10.0, 1, 2.0, 0, 5.0, a1, a2);
        EXPECT_DOUBLE_EQ(V(a1, 0), 4.0);
        EXPECT_DOUBLE_EQ(V(a2, 0), 1.0);
        CEGuideFormulas::Call(K::CM, cond, 10.0, 1, 2.0, 0, 5.0, t1, t2);
        EXPECT_DOUBLE_EQ(V(t1, 3), 4.0);
        EXPECT_DOUBLE_EQ(V(t2, 3), 1.0);
        CEGuideFormulas::Call(K::TF, cond, 10.0, 1, 6.0, 1.0, 2.0, u1, u2); // F 6 at x 5
        EXPECT_DOUBLE_EQ(V(u1, 0), 3.0);
        EXPECT_DOUBLE_EQ(V(u2, 0), 3.0);
    }
}

TEST(EndForceTest, ThresholdsAxesAndAccumulation)
{
    CD6 e1, e2;
    CEGuideFormulas::Call(K::CF, 0, 10.0, 0, 5.0, 0, 4.0, e1, e2);
    CEGuideFormulas::Call(K::CF, 0, 10.0, 4, 5.0, 0, 4.0, e1, e2);
    CEGuideFormulas::Call(K::CF, 3, 10.0, 2, 5.0, 0, 5e-7, e1, e2);
    CEGuideFormulas::Call(K::UF, 1, 10.0, 2, 5e-7, 0, 5.0, e1, e2);
    CEGuideFormulas::Call(K::UF, 0, 10.0, 2, 0.0, 0, 5.0, e1, e2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(V(e1, i) + V(e2, i), 0.0);
    // RR adds even a tiny force; two calls add twice.
    CEGuideFormulas::Call(K::CF, 0, 10.0, 2, 5.0, 0, 5e-7, e1, e2);
    EXPECT_NEAR(V(e1, 1), 2.5e-7, 1e-18);
    CEGuideFormulas::Call(K::CF, 0, 10.0, 2, 5.0, 0, 4.0, e1, e2);
    CEGuideFormulas::Call(K::CF, 0, 10.0, 2, 5.0, 0, 4.0, e1, e2);
    EXPECT_NEAR(V(e1, 1), 4.0 + 2.5e-7, 1e-12);
}

TEST(EndForceTest, TaperedElement)
{
    // No taper: every family and end condition equals the prismatic element.
    for (const Expect& c : kCases) {
        if (c.cond == 3)
            continue;
        for (int taper : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.name << " taper " << taper);
            CD6 p1, p2, t1, t2;
            RunCase(c, p1, p2);
            RunCase(c, t1, t2, taper, 0.0);
            for (int i = 0; i < 6; ++i) {
                EXPECT_NEAR(V(t1, i), V(p1, i), 1e-7);
                EXPECT_NEAR(V(t2, i), V(p2, i), 1e-7);
            }
        }
    }
    // The worked value: P 7 at 3 on L 10, stiffness growing from end 1 with
    // k 0.3, end 1 hinged.
    CD6 e1, e2;
    CEGuideFormulas::Call(K::CF, 2, 10.0, 2, 3.0, 0, 7.0, e1, e2, 0, 0.3);
    EXPECT_NEAR(V(e1, 1), 3.8221530, 5e-8);
    // Kind 1 with the load at a mirrors kind 0 with the load at L - a.
    for (int cond = 0; cond < 3; ++cond) {
        const int mirror = cond == 1 ? 2 : cond == 2 ? 1 : 0;
        CD6 a1, a2, b1, b2;
        CEGuideFormulas::Call(K::CF, cond, 10.0, 2, 3.0, 0, 7.0, a1, a2, 1, 0.3);
        CEGuideFormulas::Call(K::CF, mirror, 10.0, 2, 7.0, 0, 7.0, b1, b2, 0, 0.3);
        EXPECT_NEAR(V(a1, 1), V(b2, 1), 1e-9);
        EXPECT_NEAR(V(a2, 1), V(b1, 1), 1e-9);
        EXPECT_NEAR(V(a1, 5), -V(b2, 5), 1e-9);
        EXPECT_NEAR(V(a2, 5), -V(b1, 5), 1e-9);
    }
    // A stiffer end draws more of the fixed-end moment.
    CD6 r1, r2;
    CEGuideFormulas::Call(K::UF, 0, 10.0, 2, 10.0, 0, 1.0, r1, r2, 0, 0.5);
    EXPECT_GT(-V(r2, 5), V(r1, 5));
}

// The flexibility solution of a tapered element, computed here on its own:
// the load's moment diagram from its definition, the compatibility integrals
// by composite Simpson on a fine grid split at the load points, and the two
// end-1 reactions from the end conditions.
struct Oracle {
    K::Kind kind;
    double L, x, y, v; // as K::Call: x is a (or w), y is s
    int taper;
    double k;

    // EI(x) / EI0.
    double Rho(double t) const { return std::pow(1.0 + k * (taper == 0 ? t : L - t) / L, 2.2); }
    // Moment about the section at t of the load left of t, counterclockwise
    // positive: a force F at p adds (p - t) F, a couple adds itself.
    double LoadMoment(double t) const
    {
        if (kind == K::CF)
            return t > x ? (x - t) * v : 0.0;
        if (kind == K::CM)
            return t > x ? v : 0.0;
        // Distributed over [s, s + w], intensity q(p): integral of (p - t) q(p).
        const double s = y, e = std::min(t, y + x);
        if (e <= s)
            return 0.0;
        const int n = 200; // Simpson, exact for the cubic integrand
        double sum = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double p = s + (e - s) * i / n;
            const double q = kind == K::UF ? v : v * (p - s) / x;
            sum += (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * (p - t) * q;
        }
        return sum * (e - s) / (3 * n);
    }
    double Total() const { return kind == K::CF ? v : kind == K::CM ? 0.0 : kind == K::UF ? v * x : v * x / 2; }
    double Moment1() const
    {
        if (kind == K::CF)
            return v * x;
        if (kind == K::CM)
            return v;
        return kind == K::UF ? v * x * (y + x / 2) : v * x / 2 * (y + 2 * x / 3);
    }
    // Simpson of g over [0, L], split at the load points.
    template <class G>
    double Integral(G g) const
    {
        std::vector<double> pts{0.0, L};
        if (kind == K::CF || kind == K::CM)
            pts.push_back(x);
        else {
            pts.push_back(y);
            pts.push_back(y + x);
        }
        std::sort(pts.begin(), pts.end());
        double sum = 0.0;
        for (size_t j = 0; j + 1 < pts.size(); ++j) {
            const double lo = pts[j], hi = pts[j + 1];
            if (hi <= lo)
                continue;
            const int n = 4000;
            double part = 0.0;
            for (int i = 0; i <= n; ++i) {
                // Nudged inside so that a jump at a load point falls on the right side.
                const double t = std::min(std::max(lo + (hi - lo) * i / n, lo + 1e-12), hi - 1e-12);
                part += (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * g(t);
            }
            sum += part * (hi - lo) / (3 * n);
        }
        return sum;
    }
    // (V1, m1, V2, m2) for cond 0 RR, 1 RJ, 2 JR. The section moment is
    // Mi(t) = LoadMoment(t) - R t + C with R, C the end-1 reactions; the
    // equivalent end forces are the negated reactions.
    std::array<double, 4> Solve(int cond) const
    {
        const double a0 = Integral([&](double t) { return LoadMoment(t) / Rho(t); });
        const double a1 = Integral([&](double t) { return LoadMoment(t) * t / Rho(t); });
        const double f0 = Integral([&](double t) { return 1.0 / Rho(t); });
        const double f1 = Integral([&](double t) { return t / Rho(t); });
        const double f2 = Integral([&](double t) { return t * t / Rho(t); });
        double R = 0, C = 0;
        if (cond == 0) {
            // No end rotation and no deflection: ∫Mi/EI = 0, ∫Mi t/EI = 0.
            const double det = -f1 * f1 + f0 * f2;
            R = (a0 * f1 - a1 * f0) / -det;
            C = (-a0 * f2 + a1 * f1) / det;
        } else if (cond == 2) {
            // End 1 hinged, C = 0; no end-1 deflection of the cantilever
            // fixed at end 2: ∫Mi t/EI = 0.
            R = a1 / f2;
        } else {
            // End 2 hinged, Mi(L) = 0; no end-2 deflection of the cantilever
            // fixed at end 1: ∫Mi (L - t)/EI = 0.
            const double b0 = L * a0 - a1, g1 = L * f1 - f2, g0 = L * f0 - f1;
            const double mL = LoadMoment(L + 1e-12);
            // -R L + C = -mL and -R g1 + C g0 = -b0.
            R = (-mL * g0 + b0) / (-L * g0 + g1);
            C = -mL + R * L;
        }
        const double V1 = -R, m1 = -C, V2 = Total() - V1;
        return {V1, m1, V2, Moment1() - V2 * L - m1};
    }
};

TEST(EndForceTest, TaperedElementAgainstTheFlexibilitySolution)
{
    // The moment case: L 8, M 12 at 2.2, kind 0, k 0.4, both ends fixed
    // (the prismatic element gives m1 1.5225, m2 -3.8775, V1 -1.794).
    CD6 e1, e2;
    CEGuideFormulas::Call(K::CM, 0, 8.0, 3, 2.2, 0, 12.0, e1, e2, 0, 0.4);
    EXPECT_NEAR(V(e1, 5), 0.7603, 5e-5);
    EXPECT_NEAR(V(e2, 5), -4.6924, 5e-5);
    EXPECT_NEAR(V(e1, 1), -1.9915, 5e-5);

    // Every family, end condition and taper kind, at a mild and a steep taper.
    struct Load {
        K::Kind kind;
        double x, y, v;
    };
    const Load loads[] = {{K::CM, 2.2, 0, 12.0},  {K::CM, 6.5, 0, -5.0}, {K::CF, 2.2, 0, 10.0},
                          {K::UF, 5.0, 1.5, 2.0}, {K::TF, 8.0, 0, 3.0},  {K::TF, 4.0, 3.0, -1.5}};
    for (const Load& l : loads)
        for (int taper : {0, 1})
            for (double k : {0.4, 1.5})
                for (int cond = 0; cond < 3; ++cond) {
                    SCOPED_TRACE(::testing::Message() << "kind " << l.kind << " at " << l.x << " taper " << taper
                                                      << " k " << k << " cond " << cond);
                    const Oracle o{l.kind, 8.0, l.x, l.y, l.v, taper, k};
                    const std::array<double, 4> want = o.Solve(cond);
                    CD6 a1, a2;
                    K::Call(l.kind, cond, 8.0, l.kind == K::CM ? 3 : 2, l.x, l.y, l.v, a1, a2, taper, k);
                    const double got[4] = {V(a1, 1), V(a1, 5), V(a2, 1), V(a2, 5)};
                    const double scale =
                        std::fabs(want[0]) + std::fabs(want[1]) + std::fabs(want[2]) + std::fabs(want[3]);
                    for (int i = 0; i < 4; ++i)
                        EXPECT_NEAR(got[i], want[i], 1e-8 * scale) << "share " << i;
                }
}

} // namespace
