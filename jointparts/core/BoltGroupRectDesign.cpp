// The automatic design of the rectangular bolt group: bolt size, rows,
// columns, spacings and plate extents, found by running the strength check
// on trial layouts snapped to multiples of 5 mm.
#include <cmath>
#include <vector>

#include "BoltGroupRect.h"
#include "CodeTables.h"
#include "LEleDesign.h"
#include "LinkBanBase.h"

namespace {

// No search tries more rows or columns than a group holds.
constexpr int kMaxLines = CBoltGroup::kMostLines;
// Searches whose count is open end here (rows or columns).
constexpr int kOpenSearchLimit = 30;

bool DesignNonZero(const CReal& v)
{
    return !(std::fabs(v.toD()) < CReal::GetPrecision());
}

double Down5(double x)
{
    return 5.0 * std::floor(x / 5.0);
}

// Up to the next multiple of 5, a value within 0.05 mm above one kept.
double Up5(double x)
{
    return 5.0 * (std::floor(x / 5.0 - 0.01) + 1.0);
}

// The extent a layout needs, up to a multiple of 5 (200.5 stays 200, 201
// becomes 205).
double NeededExtent(double edge, int n, double spacing)
{
    return 5.0 * (std::floor((2.0 * edge + (n - 1) * spacing - 1.0) / 5.0) + 1.0);
}

int ClampCount(double n)
{
    return n > kMaxLines ? kMaxLines : static_cast<int>(n);
}

} // namespace

double CBoltGroupRect::AutoDesign_Base(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly,
                                       CReal& Lx, bool fixLy, bool fixLx, bool spreadRows, bool spreadCols, int mode)
{
    const double d0 = m_Bolt.Getdo().toD();
    double t = 0.0;
    for (size_t i = 0; i < m_LinkBans.size(); ++i) {
        const double ti = m_LinkBans[i]->GetT().toD();
        if (i == 0 || CReal(ti) < CReal(t))
            t = ti;
    }
    const int type = m_Bolt.GetBoltType();
    // A minimum snapped up to 5, or the minimum itself where snapping would
    // pass the table's maximum (M22 in a 6 mm ply: 3d0 = 12t = 72 and
    // 2d0 = 8t = 48 leave no room for 75 or 50).
    auto least = [&](double atLeast, double atMost) {
        const double up = Up5(atLeast);
        return t > 0.0 && CReal(up) > atMost && !(CReal(atLeast) > atMost) ? atLeast : up;
    };
    const double s = least(BoltMinSpacing(d0), BoltMaxOuterSpacing(d0, t));
    // The in-plane moment of a shear group (not the tension group's bending)
    // shares in each edge bolt's force.
    const CReal Min = mode == 1 ? M : CReal(0.0);
    const double er = least(BoltMinEdge(d0, DesignNonZero(V), type), BoltMaxEdge(d0, t));
    const double ec = least(BoltMinEdge(d0, DesignNonZero(H), type), BoltMaxEdge(d0, t));
    const double eAlong = least(BoltMinEdge(d0, true, type), BoltMaxEdge(d0, t));
    const double so = Down5(BoltMaxOuterSpacing(d0, t));
    const double smRaw = Down5(BoltMaxMiddleSpacing(d0, t, CReal(N) > 0.0));
    // Without plates there is no thickness and no spread by the maxima.
    const double sm = smRaw > 0.0 ? smRaw : s;
    const double ex = Down5(BoltMaxEdge(d0, t));
    const double Ly5 = Down5(Ly.toD()), Lx5 = Down5(Lx.toD());
    // Without a bolt there is nothing to lay out.
    if (!(s > 0.0))
        return kLEleNoRatio;

    const int rFromV = DesignNonZero(V) ? 2 : 1;
    const int cFromH = DesignNonZero(H) ? 2 : 1;
    // The least count of a direction; -1 when the minimum edges do not fit.
    auto leastCount = [&](bool spread, const CReal& L, double L5, double e, int fromForce) {
        if (!spread)
            return CReal(2.0 * e) > L ? -1 : fromForce;
        if (CReal(L5 - 2.0 * ex - 2.0 * so) > 0.0)
            return ClampCount(std::floor((L5 - 2.0 * ex - 2.0 * so) / sm) + 3.0);
        if (CReal(L5 - 2.0 * ex - so) > 0.0)
            return 2;
        return 1;
    };
    auto mostCount = [&](double L5, double e) {
        return CReal(L5 - 2.0 * e) < 0.0 ? 1 : ClampCount(std::floor((L5 - 2.0 * e) / s) + 1.0);
    };
    const int rmax = mostCount(Ly5, er);
    const int cmax = mostCount(Lx5, ec);

    auto trial = [&](int r, int c, double rowDist, double colDist) {
        Set(r, c, r > 1 ? rowDist : 0.0, c > 1 ? colDist : 0.0);
        CReal ratio;
        if (mode == 1)
            CalShear(M, V, H, ratio, "腹板");
        else
            CalTension(M, std::sqrt(V.toD() * V.toD() + H.toD() * H.toD()), N, ratio, "腹板");
        return LEleGuardRatio(ratio.toD());
    };
    auto spreadSpacing = [](double L5, double e, int n) { return n > 1 ? (L5 - 2.0 * e) / (n - 1) : 0.0; };
    // The extents the passing layout needs, where it is not spread over
    // the given ones.
    auto takeExtents = [&]() {
        // Where the moment turns the layout's edge bolts' force toward an
        // edge, that edge is laid along the force.
        const std::pair<bool, bool> along = EdgesAlongForce(Min, V, H);
        if (!spreadCols) {
            const double need = NeededExtent(along.second ? std::fmax(ec, eAlong) : ec, m_nColNum, m_ColDist1.toD());
            if (!fixLx || !(CReal(need) > Lx))
                Lx = need;
        }
        if (!spreadRows) {
            const double need = NeededExtent(along.first ? std::fmax(er, eAlong) : er, m_nRowNum, m_RowDist1.toD());
            if (!fixLy || !(CReal(need) > Ly))
                Ly = need;
        }
    };

    // Every spacing and edge of the layout on the extents it takes within
    // table 8.3.4, as the check finds them; without plates there are no
    // edges to check.
    auto detailingHolds = [&]() {
        if (m_LinkBans.empty())
            return true;
        for (const SDetailRow& row : DetailRows(V, H, N, Min, Ly.toD(), Lx.toD()))
            if (!CResultInfo::Holds(row.value, row.limit, row.isMin ? "≥" : "≤"))
                return false;
        return true;
    };

    double ratio = kLEleNoRatio;
    // A trial that passes, strength and detailing, wins and gives the
    // extents it needs; one whose spacings or edges break the table makes
    // way for the next.
    auto wins = [&](int r, int c, double rowDist, double colDist) {
        ratio = trial(r, c, rowDist, colDist);
        if (!LEleRatioPasses(ratio))
            return false;
        const CReal Ly0 = Ly, Lx0 = Lx;
        takeExtents();
        if (detailingHolds())
            return true;
        Ly = Ly0;
        Lx = Lx0;
        ratio = kLEleNoRatio;
        return false;
    };
    // A layout spread over a given extent keeps the least edge across the
    // force, or, where the layout turns its edge bolts' force toward that
    // edge, the least edge along it: both are tried, the tighter first.
    const auto spreadEdges = [&](double e) {
        return CReal(eAlong) > e ? std::vector<double>{e, eAlong} : std::vector<double>{e};
    };
    const std::vector<double> rowEdges = spreadEdges(er), colEdges = spreadEdges(ec);
    auto spreadWins = [&](int r, int c, bool byRows, bool byCols, double rowDist, double colDist) {
        for (const double eRow : byRows ? rowEdges : std::vector<double>{er})
            for (const double eCol : byCols ? colEdges : std::vector<double>{ec}) {
                const double sr = byRows ? spreadSpacing(Ly5, eRow, r) : rowDist;
                const double sc = byCols ? spreadSpacing(Lx5, eCol, c) : colDist;
                if (wins(r, c, sr, sc))
                    return true;
            }
        return false;
    };
    if (fixLy && fixLx) {
        const int rmin = leastCount(spreadRows, Ly, Ly5, er, rFromV);
        const int cmin = leastCount(spreadCols, Lx, Lx5, ec, cFromH);
        if (rmin < 0 || cmin < 0 || rmax < rmin || cmax < cmin)
            return kLEleNoRatio;
        // The densest layout first: when even it fails, no other passes.
        ratio = trial(rmax, cmax, s, s);
        if (!LEleRatioPasses(ratio))
            return ratio;
        for (int c = cmin; c <= cmax; ++c)
            for (int r = rmin; r <= rmax; ++r)
                if (spreadWins(r, c, spreadRows, spreadCols, s, s))
                    return ratio;
        return ratio;
    }
    if (fixLy) {
        const int rmin = leastCount(spreadRows, Ly, Ly5, er, rFromV);
        if (rmin < 0 || rmax < rmin)
            return kLEleNoRatio;
        for (int c = cFromH; c <= 5; ++c)
            for (int r = rmin; r <= rmax; ++r)
                if (wins(r, c, spreadSpacing(NeededExtent(er, r, s), er, r), s))
                    return ratio;
        return ratio;
    }
    if (fixLx) {
        const int cmin = leastCount(spreadCols, Lx, Lx5, ec, cFromH);
        if (cmin < 0)
            return kLEleNoRatio;
        // The number of rows is open: a load no layout carries ends the
        // search at the bound.
        for (int r = rFromV; r <= kOpenSearchLimit; ++r)
            for (int c = cmin; c <= cmax; ++c)
                if (spreadWins(r, c, false, true, s, s))
                    return ratio;
        return ratio;
    }
    for (int c = 1; c <= kOpenSearchLimit; ++c)
        for (int r = 2; r <= kOpenSearchLimit; ++r)
            if (wins(r, c, s, s))
                return ratio;
    return ratio;
}

bool CBoltGroupRect::Design(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly, CReal& Lx,
                            bool fixLy, bool fixLx, bool spreadRows, bool spreadCols, int mode)
{
    auto run = [&]() { return AutoDesign_Base(M, V, H, N, Ly, Lx, fixLy, fixLx, spreadRows, spreadCols, mode); };
    if (m_bFixed)
        return LEleRatioPasses(run());
    CPtr<CDBolts> lib = m_Bolt.GetDBolts();
    if (!lib)
        return false;
    std::vector<CPtr<CDBolt>> candidates;
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it)
        if ((*it)->Getd() >= 12 && (*it)->Getd() <= 30)
            candidates.push_back(*it);
    const CReal Ly0 = Ly, Lx0 = Lx;
    return LEleDesignOverLibrary(
        candidates, lib->GetDefaultDBolt(), true, [&](const CPtr<CDBolt>& b) { m_Bolt.SetDBolt(b); },
        [&](double& score) {
            Ly = Ly0;
            Lx = Lx0;
            const double r = run();
            if (!LEleRatioPasses(r))
                return false;
            score = r * Ly.toD();
            return true;
        });
}

bool CBoltGroupRect::AutoDesignShear(const CReal& M, const CReal& V, const CReal& H, CReal& Ly, CReal& Lx, bool fixLy,
                                     bool fixLx, bool spreadRows, bool spreadCols)
{
    return Design(M, V, H, 0.0, Ly, Lx, fixLy, fixLx, spreadRows, spreadCols, 1);
}

bool CBoltGroupRect::AutoDesignTension(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly,
                                       CReal& Lx, bool fixLy, bool fixLx, bool spreadRows, bool spreadCols)
{
    return Design(M, V, H, N, Ly, Lx, fixLy, fixLx, spreadRows, spreadCols, 2);
}
