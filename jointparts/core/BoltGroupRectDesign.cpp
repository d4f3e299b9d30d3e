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

// The spacing that spreads n lines over an extent L5 with edges e.
double SpreadSpacing(double L5, double e, int n)
{
    return n > 1 ? (L5 - 2.0 * e) / (n - 1) : 0.0;
}

} // namespace

// One automatic design's search: the forces, the extents it may change,
// the bolt's spacings and edges within GB 50017-2003 table 8.3.4, the line
// counts the extents allow, and the ratio of the last trial.
struct CBoltGroupRect::SLayoutSearch {
    SLayoutSearch(CBoltGroupRect& group, const CReal& M_, const CReal& V_, const CReal& H_, const CReal& N_, CReal& Ly_,
                  CReal& Lx_, bool fixLy_, bool fixLx_, bool spreadRows_, bool spreadCols_, int mode_)
        : g(group), M(M_), V(V_), H(H_), N(N_), Ly(Ly_), Lx(Lx_), fixLy(fixLy_), fixLx(fixLx_), spreadRows(spreadRows_),
          spreadCols(spreadCols_), mode(mode_)
    {
    }

    CBoltGroupRect& g;
    const CReal &M, &V, &H, &N;
    CReal &Ly, &Lx;
    const bool fixLy, fixLx, spreadRows, spreadCols;
    const int mode;

    double t = 0.0; // the thinnest ply
    double s = 0.0, er = 0.0, ec = 0.0, eAlong = 0.0, so = 0.0, sm = 0.0, ex = 0.0, Ly5 = 0.0, Lx5 = 0.0;
    CReal Min;
    int rFromV = 1, cFromH = 1, rmax = 1, cmax = 1;
    std::vector<double> rowEdges, colEdges;
    double ratio = kLEleNoRatio;

    double Least(double atLeast, double atMost) const;
    bool TakeLimits();
    void TakeCounts();
    int LeastCount(bool spread, const CReal& L, double L5, double e, int fromForce) const;
    int MostCount(double L5, double e) const;
    double Trial(int r, int c, double rowDist, double colDist);
    void TakeExtents();
    bool DetailingHolds() const;
    bool Wins(int r, int c, double rowDist, double colDist);
    bool SpreadWins(int r, int c, bool byRows, bool byCols, double rowDist, double colDist);
    double SearchBothFixed();
    double SearchRowsFixed();
    double SearchColsFixed();
    double SearchOpen();
};

// A minimum snapped up to 5, or the minimum itself where snapping would
// pass the table's maximum (M22 in a 6 mm ply: 3d0 = 12t = 72 and
// 2d0 = 8t = 48 leave no room for 75 or 50).
double CBoltGroupRect::SLayoutSearch::Least(double atLeast, double atMost) const
{
    const double up = Up5(atLeast);
    return t > 0.0 && CReal(up) > atMost && !(CReal(atLeast) > atMost) ? atLeast : up;
}

// The spacings and edges of table 8.3.4 for the bolt and the thinnest ply;
// false without a bolt.
bool CBoltGroupRect::SLayoutSearch::TakeLimits()
{
    const double d0 = g.m_Bolt.Getdo().toD();
    for (size_t i = 0; i < g.m_LinkBans.size(); ++i) {
        const double ti = g.m_LinkBans[i]->GetT().toD();
        if (i == 0 || CReal(ti) < CReal(t))
            t = ti;
    }
    const int type = g.m_Bolt.GetBoltType();
    s = Least(BoltMinSpacing(d0), BoltMaxOuterSpacing(d0, t));
    // The in-plane moment of a shear group (not the tension group's bending)
    // shares in each edge bolt's force.
    Min = mode == 1 ? M : CReal(0.0);
    er = Least(BoltMinEdge(d0, DesignNonZero(V), type), BoltMaxEdge(d0, t));
    ec = Least(BoltMinEdge(d0, DesignNonZero(H), type), BoltMaxEdge(d0, t));
    eAlong = Least(BoltMinEdge(d0, true, type), BoltMaxEdge(d0, t));
    so = Down5(BoltMaxOuterSpacing(d0, t));
    const double smRaw = Down5(BoltMaxMiddleSpacing(d0, t, CReal(N) > 0.0));
    // Without plates there is no thickness and no spread by the maxima.
    sm = smRaw > 0.0 ? smRaw : s;
    ex = Down5(BoltMaxEdge(d0, t));
    Ly5 = Down5(Ly.toD()), Lx5 = Down5(Lx.toD());
    return s > 0.0;
}

// The least lines the forces ask for, the most the extents hold, and the
// edges a spread layout tries: the least edge across the force, or, where
// the layout turns its edge bolts' force toward that edge, the least edge
// along it, the tighter first.
void CBoltGroupRect::SLayoutSearch::TakeCounts()
{
    rFromV = DesignNonZero(V) ? 2 : 1;
    cFromH = DesignNonZero(H) ? 2 : 1;
    rmax = MostCount(Ly5, er);
    cmax = MostCount(Lx5, ec);
    const auto spreadEdges = [&](double e) {
        return CReal(eAlong) > e ? std::vector<double>{e, eAlong} : std::vector<double>{e};
    };
    rowEdges = spreadEdges(er);
    colEdges = spreadEdges(ec);
}

// The least count of a direction; -1 when the minimum edges do not fit.
int CBoltGroupRect::SLayoutSearch::LeastCount(bool spread, const CReal& L, double L5, double e, int fromForce) const
{
    if (!spread)
        return CReal(2.0 * e) > L ? -1 : fromForce;
    if (CReal(L5 - 2.0 * ex - 2.0 * so) > 0.0)
        return ClampCount(std::floor((L5 - 2.0 * ex - 2.0 * so) / sm) + 3.0);
    if (CReal(L5 - 2.0 * ex - so) > 0.0)
        return 2;
    return 1;
}

int CBoltGroupRect::SLayoutSearch::MostCount(double L5, double e) const
{
    return CReal(L5 - 2.0 * e) < 0.0 ? 1 : ClampCount(std::floor((L5 - 2.0 * e) / s) + 1.0);
}

// One layout's ratio under the group's strength check (GB 50017-2003 7.2).
double CBoltGroupRect::SLayoutSearch::Trial(int r, int c, double rowDist, double colDist)
{
    g.Set(r, c, r > 1 ? rowDist : 0.0, c > 1 ? colDist : 0.0);
    CReal trialRatio;
    if (mode == 1)
        g.CalShear(M, V, H, trialRatio, "腹板");
    else
        g.CalTension(M, std::sqrt(V.toD() * V.toD() + H.toD() * H.toD()), N, trialRatio, "腹板");
    return LEleGuardRatio(trialRatio.toD());
}

// The extents the passing layout needs, where it is not spread over the
// given ones.
void CBoltGroupRect::SLayoutSearch::TakeExtents()
{
    // Where the moment turns the layout's edge bolts' force toward an edge,
    // that edge is laid along the force.
    const std::pair<bool, bool> along = g.EdgesAlongForce(Min, V, H);
    if (!spreadCols) {
        const double need = NeededExtent(along.second ? std::fmax(ec, eAlong) : ec, g.m_nColNum, g.m_ColDist1.toD());
        if (!fixLx || !(CReal(need) > Lx))
            Lx = need;
    }
    if (!spreadRows) {
        const double need = NeededExtent(along.first ? std::fmax(er, eAlong) : er, g.m_nRowNum, g.m_RowDist1.toD());
        if (!fixLy || !(CReal(need) > Ly))
            Ly = need;
    }
}

// Every spacing and edge of the layout on the extents it takes within
// table 8.3.4, as the check finds them; without plates there are no edges
// to check.
bool CBoltGroupRect::SLayoutSearch::DetailingHolds() const
{
    if (g.m_LinkBans.empty())
        return true;
    for (const SDetailRow& row : g.DetailRows(V, H, N, Min, Ly.toD(), Lx.toD()))
        if (!CResultInfo::Holds(row.value, row.limit, row.isMin ? "≥" : "≤"))
            return false;
    return true;
}

// A trial that passes, strength and detailing, wins and gives the extents
// it needs; one whose spacings or edges break the table makes way for the
// next.
bool CBoltGroupRect::SLayoutSearch::Wins(int r, int c, double rowDist, double colDist)
{
    ratio = Trial(r, c, rowDist, colDist);
    if (!LEleRatioPasses(ratio))
        return false;
    const CReal Ly0 = Ly, Lx0 = Lx;
    TakeExtents();
    if (DetailingHolds())
        return true;
    Ly = Ly0;
    Lx = Lx0;
    ratio = kLEleNoRatio;
    return false;
}

// A layout spread over a given extent, with each edge it may keep.
bool CBoltGroupRect::SLayoutSearch::SpreadWins(int r, int c, bool byRows, bool byCols, double rowDist, double colDist)
{
    for (const double eRow : byRows ? rowEdges : std::vector<double>{er})
        for (const double eCol : byCols ? colEdges : std::vector<double>{ec}) {
            const double sr = byRows ? SpreadSpacing(Ly5, eRow, r) : rowDist;
            const double sc = byCols ? SpreadSpacing(Lx5, eCol, c) : colDist;
            if (Wins(r, c, sr, sc))
                return true;
        }
    return false;
}

// Both extents given: the counts they hold, the densest layout first: when
// even it fails, no other passes.
double CBoltGroupRect::SLayoutSearch::SearchBothFixed()
{
    const int rmin = LeastCount(spreadRows, Ly, Ly5, er, rFromV);
    const int cmin = LeastCount(spreadCols, Lx, Lx5, ec, cFromH);
    if (rmin < 0 || cmin < 0 || rmax < rmin || cmax < cmin)
        return kLEleNoRatio;
    ratio = Trial(rmax, cmax, s, s);
    if (!LEleRatioPasses(ratio))
        return ratio;
    for (int c = cmin; c <= cmax; ++c)
        for (int r = rmin; r <= rmax; ++r)
            if (SpreadWins(r, c, spreadRows, spreadCols, s, s))
                return ratio;
    return ratio;
}

// The extent across the rows given: up to five columns.
double CBoltGroupRect::SLayoutSearch::SearchRowsFixed()
{
    const int rmin = LeastCount(spreadRows, Ly, Ly5, er, rFromV);
    if (rmin < 0 || rmax < rmin)
        return kLEleNoRatio;
    for (int c = cFromH; c <= 5; ++c)
        for (int r = rmin; r <= rmax; ++r)
            if (Wins(r, c, SpreadSpacing(NeededExtent(er, r, s), er, r), s))
                return ratio;
    return ratio;
}

// The extent across the columns given: the number of rows is open, so a
// load no layout carries ends the search at the bound.
double CBoltGroupRect::SLayoutSearch::SearchColsFixed()
{
    const int cmin = LeastCount(spreadCols, Lx, Lx5, ec, cFromH);
    if (cmin < 0)
        return kLEleNoRatio;
    for (int r = rFromV; r <= kOpenSearchLimit; ++r)
        for (int c = cmin; c <= cmax; ++c)
            if (SpreadWins(r, c, false, true, s, s))
                return ratio;
    return ratio;
}

// Neither extent given: the fewest columns, then the fewest rows, that
// pass.
double CBoltGroupRect::SLayoutSearch::SearchOpen()
{
    for (int c = 1; c <= kOpenSearchLimit; ++c)
        for (int r = 2; r <= kOpenSearchLimit; ++r)
            if (Wins(r, c, s, s))
                return ratio;
    return ratio;
}

double CBoltGroupRect::AutoDesign_Base(const CReal& M, const CReal& V, const CReal& H, const CReal& N, CReal& Ly,
                                       CReal& Lx, bool fixLy, bool fixLx, bool spreadRows, bool spreadCols, int mode)
{
    SLayoutSearch search(*this, M, V, H, N, Ly, Lx, fixLy, fixLx, spreadRows, spreadCols, mode);
    // Without a bolt there is nothing to lay out.
    if (!search.TakeLimits())
        return kLEleNoRatio;
    search.TakeCounts();
    if (fixLy && fixLx)
        return search.SearchBothFixed();
    if (fixLy)
        return search.SearchRowsFixed();
    if (fixLx)
        return search.SearchColsFixed();
    return search.SearchOpen();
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
