// The end plate's automatic design: fixed layout patterns whose gaps follow
// from the bolt hole and the flanges, a thicker plate while only its
// thickness fails, and the library bolt of 18 to 30 mm used most within its
// capacity.
#include <algorithm>
#include <cmath>

#include "LEleDesign.h"
#include "LinkBanEP.h"

namespace {

// The design's own title of its trial checks.
const char* const kTitle = "端板";
// The no-moment layout thickens its plate at most this often and no further
// than this.
constexpr int kNoMSteps = 20;
constexpr double kNoMMaxT = 60.0;
// The moment layouts take at most one thickness step per trial (two for
// the last trial of the free layout).
constexpr int kOneStep = 1;
// Bolt rows a design adds at most to bring rows in tension close enough.
constexpr int kMaxAddedRows = 8;

// v raised to the next multiple of 5 when it is not one.
double UpTo5(double v)
{
    const double k = std::trunc(v);
    return CReal(k - 5.0 * std::trunc(k / 5.0)) == CReal(0.0) ? k : 5.0 * (std::trunc(k / 5.0) + 1.0);
}

// The whole millimetres a required thickness asks for: a need of 20.03
// takes 21, since the check refuses 20 (the tolerance of a comparison
// excepted).
double WholeMillimetres(const CReal& need)
{
    return std::ceil(need.toD() - CReal::GetPrecision());
}

} // namespace

void CLinkBanEP::GetGapsDesign(CReal& g1, CReal& g2, CReal& g3) const
{
    const double d0 = m_BoltGroup.Bolt().Getdo().toD();
    if (CReal(d0 - 5.0 * std::trunc(d0 / 5.0)) == CReal(0.0)) {
        g1 = 2.0 * d0;
        g2 = 3.0 * d0;
    } else {
        g1 = 5.0 * (std::trunc(0.4 * d0) + 1.0);
        g2 = 5.0 * (std::trunc(0.6 * d0) + 1.0);
    }
    CReal t = GetFlange1T() > GetFlange3T() ? GetFlange1T() : GetFlange3T();
    if (t < 8.0)
        t = 8.0;
    // Up to a multiple of 5 from the value itself, not from its whole part:
    // a flange of 20.8 (a sloped cut) needs 45.4, and 45 would leave the
    // bolt 34.6 from the flange's face.
    const double need = t.toD() / 2.0 + 35.0;
    g3 = CReal(need) == CReal(std::trunc(need)) ? UpTo5(need) : UpTo5(std::trunc(need) + 1.0);
}

bool CLinkBanEP::RequiredThickness(CReal& t) const
{
    // The row is found by its item: a missing bolt group adds a row before
    // it, so its place in the list is not fixed.
    for (const CResultInfo& r : GetResults())
        if (r.m_strItem == "端板厚度(mm)") {
            t = r.m_dLimit;
            return true;
        }
    return false;
}

bool CLinkBanEP::SetThickness(const CReal& t)
{
    // A thickness beyond the stock plates ends the design's thickening: no
    // stock plate will pass, and a thinner one must not stand in for it.
    if (PickSBan(t, GetMat()))
        return true;
    m_StockShort = t;
    return false;
}

bool CLinkBanEP::AddRowInWideGap(const CReal& M, const CReal& V, const CReal& N)
{
    const std::vector<bool> tension = TensionRows(M + N * AxialLever(), V, N);
    const double gapMax = TensionGapMax().toD();
    if (!(gapMax > 0.0))
        return false;
    CReal g1, g2, g3;
    GetGapsDesign(g1, g2, g3);
    // A new row keeps the layout's distances: g2 from a row, g3 (or what
    // the wrench needs) from a flange or stiffener.
    const auto clearance = [&](int i) {
        if (GetType(i) == PART_BOLT)
            return g2.toD();
        return std::max(g3.toD(), GetEleT(i).toD() / 2.0 + 35.0);
    };
    // A row at y between the positions pa and pb, or as near y as the parts
    // between them leave room; false when there is none.
    const auto insertNear = [&](double y, double pa, double pb) {
        int at = -1;
        double best = 0.0;
        for (int j = 0; j + 1 < GetPartNum(); ++j) {
            const double pj = GetPartPos(j).toD(), pk = GetPartPos(j + 1).toD();
            if (CReal(pj) < CReal(pa) || CReal(pk) > CReal(pb))
                continue;
            const double lo = pj + clearance(j), hi = pk - clearance(j + 1);
            if (lo > hi)
                continue;
            const double c = std::min(std::max(y, lo), hi);
            if (at < 0 || std::fabs(c - y) < std::fabs(best - y)) {
                at = j + 1;
                best = c;
            }
        }
        if (at < 0)
            return false;
        const CReal dist = best - GetPartPos(at - 1).toD();
        Dist(at) -= dist;
        InsertPart(at, PART_BOLT, dist);
        return true;
    };
    int prev = -1;
    size_t row = 0;
    for (int b = 0; b < GetPartNum(); ++b) {
        if (GetType(b) != PART_BOLT)
            continue;
        const int a = prev;
        const size_t r = row++;
        prev = b;
        if (a < 0 || r >= tension.size() || !(tension[r - 1] || tension[r]))
            continue;
        const double pa = GetPartPos(a).toD(), pb = GetPartPos(b).toD(), gap = pb - pa;
        if (!(CReal(gap) > CReal(gapMax)))
            continue;
        // As few rows as bring the spacing within the limit, evenly between
        // the two: a mirrored layout stays symmetric, so that either sign
        // of the moment finds the same rows.
        const int k = static_cast<int>(std::min(std::ceil(gap / gapMax - 1e-9), kMaxAddedRows + 1.0)) - 1;
        bool added = false;
        for (int m = 1; m <= k; ++m)
            added = insertNear(pa + gap * m / (k + 1), pa, pb) || added;
        if (added)
            return true;
    }
    return false;
}

int CLinkBanEP::CheckAddingRows(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio)
{
    int rc = Check(M, V, N, extStiffener, ratio, kTitle);
    for (int k = 0; k < kMaxAddedRows && (rc & 16) != 0 && AddRowInWideGap(M, V, N); ++k) {
        GenerateElements();
        rc = Check(M, V, N, extStiffener, ratio, kTitle);
    }
    return rc;
}

int CLinkBanEP::DesignTrial(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio, bool plus2,
                            int steps)
{
    int rc = CheckAddingRows(M, V, N, extStiffener, ratio);
    // Only the plate thickness fails; a spacing of rows in tension that no
    // added row mended is no reason to stop thickening.
    for (int s = 0; s < steps && (rc & ~16) == 2; ++s) {
        CReal need;
        if (!RequiredThickness(need) || !std::isfinite(need.toD()))
            break;
        if (!SetThickness(WholeMillimetres(need) + (plus2 ? 2.0 : 0.0)))
            break;
        rc = CheckAddingRows(M, V, N, extStiffener, ratio);
    }
    return rc;
}

CReal CLinkBanEP::AutoDesign_noM(const CReal& V, const CReal& N, bool extStiffener)
{
    CReal g1, g2, g3;
    GetGapsDesign(g1, g2, g3);
    ClearParts();
    const CReal L = m_Line.GetLength();
    const CReal t1 = GetFlange1T(), t3 = GetFlange3T();
    m_L1 = 20.0;
    m_L2 = 20.0;
    const CReal m = (L + m_L1 + m_L2) / 2.0;
    AddPart(PART_FLANGE, m_L1 + t1 / 2.0, t1);
    AddPart(PART_BOLT, m - m_L1 - t1 / 2.0 - g3);
    AddPart(PART_RIB, g3, 8.0, 60.0);
    AddPart(PART_BOLT, g3);
    AddPart(PART_FLANGE, m - m_L2 - t3 / 2.0 - g3, t3);
    GenerateElements();
    CReal ratio;
    int rc = CheckAddingRows(0.0, V, N, extStiffener, ratio);
    // Only the plate thickness fails: thicker plates, up to a bound, since a
    // thickness the plate never reaches would otherwise be asked for forever.
    for (int s = 0; s < kNoMSteps && (rc & ~16) == 2 && GetT() < kNoMMaxT; ++s) {
        CReal need;
        if (!RequiredThickness(need) || !std::isfinite(need.toD()))
            break;
        if (!SetThickness(WholeMillimetres(need)))
            break;
        rc = CheckAddingRows(0.0, V, N, extStiffener, ratio);
    }
    return ratio;
}

bool CLinkBanEP::LayoutA()
{
    CReal g1, g2, g3;
    GetGapsDesign(g1, g2, g3);
    const CReal t1 = GetFlange1T(), t3 = GetFlange3T();
    const CReal RA = m_Line.GetLength() - t1 / 2.0 - t3 / 2.0 - g3 * 3.0 - g2;
    if (!(RA > 0.0))
        return false;
    m_L1 = g1 + g3;
    m_L2 = 5.0;
    AddPart(PART_BOLT, g1);
    AddPart(PART_FLANGE, m_L1 + t1 / 2.0 - g1, t1);
    AddPart(PART_BOLT, g3);
    AddPart(PART_RIB, RA, 8.0, 60.0);
    AddPart(PART_BOLT, g3);
    AddPart(PART_BOLT, g2);
    AddPart(PART_FLANGE, g3, t3);
    return true;
}

bool CLinkBanEP::LayoutB()
{
    CReal g1, g2, g3;
    GetGapsDesign(g1, g2, g3);
    const CReal t1 = GetFlange1T(), t3 = GetFlange3T();
    const CReal RB = m_Line.GetLength() - t1 / 2.0 - t3 / 2.0 - g3 * 4.0 - g2 * 2.0;
    if (!(RB > 0.0))
        return false;
    m_L1 = g1 + g3;
    m_L2 = 5.0;
    AddPart(PART_BOLT, g1);
    AddPart(PART_FLANGE, g3 + t1 / 2.0, t1);
    AddPart(PART_BOLT, g3);
    AddPart(PART_BOLT, g2);
    AddPart(PART_RIB, g3, 8.0, 60.0);
    AddPart(PART_RIB, RB, 8.0, 60.0);
    AddPart(PART_BOLT, g3);
    AddPart(PART_BOLT, g2);
    AddPart(PART_FLANGE, g3, t3);
    return true;
}

CReal CLinkBanEP::DesignLayouts(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, bool plus2,
                                bool asLaid, bool mirrored)
{
    CReal ratio;
    for (int k = 0; k < 2; ++k) {
        ClearParts();
        // A member too shallow for a layout leaves the sequence empty.
        if (!(k == 0 ? LayoutA() : LayoutB()))
            continue;
        const bool last = k == 1;
        if (asLaid) {
            GenerateElements();
            if (DesignTrial(M, V, N, extStiffener, ratio, plus2, kOneStep) == 0 || (last && !mirrored))
                return ratio;
        }
        if (mirrored) {
            // The image of the layout as laid, not of the rows its trial
            // may have added.
            if (asLaid) {
                ClearParts();
                if (k == 0)
                    LayoutA();
                else
                    LayoutB();
            }
            Mirror();
            GenerateElements();
            // The very last trial of the free layout may thicken twice.
            const int steps = last && asLaid ? 2 * kOneStep : kOneStep;
            if (DesignTrial(M, V, N, extStiffener, ratio, plus2, steps) == 0 || last)
                return ratio;
        }
    }
    return ratio;
}

CReal CLinkBanEP::AutoDesign_noBolt(const CReal& M, const CReal& V, const CReal& N, bool extStiffener)
{
    return DesignLayouts(M, V, N, extStiffener, true, true, false);
}

CReal CLinkBanEP::AutoDesign_Free(const CReal& M, const CReal& V, const CReal& N, bool extStiffener)
{
    return DesignLayouts(M, V, N, extStiffener, false, true, true);
}

CReal CLinkBanEP::AutoDesign_Sym(const CReal& M, const CReal& V, const CReal& N, bool extStiffener)
{
    return DesignLayouts(M, V, N, extStiffener, true, false, true);
}

CReal CLinkBanEP::AutoDesign_Detail(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, int mode)
{
    SetThickness(16.0);
    if (std::fabs(M.toD()) < CReal::GetPrecision())
        return AutoDesign_noM(V, N, extStiffener);
    switch (mode) {
    case 0: return AutoDesign_noBolt(M, V, N, extStiffener);
    case 1: return AutoDesign_Free(M, V, N, extStiffener);
    default: return AutoDesign_Sym(M, V, N, extStiffener);
    }
}

bool CLinkBanEP::AutoDesign(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, int mode)
{
    m_StockShort = 0.0;
    m_bDesigned = true;
    m_DesignM = M;
    m_DesignV = V;
    m_DesignN = N;
    // A member too shallow for every layout leaves no sequence and a ratio
    // of 0: no design, whatever the ratio says.
    if (m_bFix)
        return !(AutoDesign_Detail(M, V, N, extStiffener, mode) > 1.0) && GetPartNum() > 0;
    std::vector<int> bolts;
    for (int i = 0; i < m_BoltGroup.GetBoltNum(); ++i) {
        m_BoltGroup.SetBolt(i);
        const CReal d = m_BoltGroup.Bolt().Getd();
        if (!(d < 18.0) && !(d > 30.0))
            bolts.push_back(i);
    }
    // The bolt used most within its capacity wins; a ratio of 0 (no layout
    // fitted the member) never does.
    return LEleDesignOverValues(
        bolts, 0, true, [&](int i) { m_BoltGroup.SetBolt(i); },
        [&](double& score) {
            const CReal r = AutoDesign_Detail(M, V, N, extStiffener, mode);
            score = r.toD();
            return std::isfinite(score) && r > 0.0 && !(r > 1.0);
        });
}
