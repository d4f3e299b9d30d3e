// The end plate's checks: the driver, the bolt spacings, the plate thickness
// (CECS 102:2002 7.2.9), the member web at the first tension bolts (7.2.10)
// and the column's panel zone.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LinkBanEP.h"
#include "LinkSecI.h"
#include "Output.h"

namespace {

bool NonZero(const CReal& v)
{
    return !(std::fabs(v.toD()) < CReal::GetPrecision());
}

// A row of the plate's checks before it is judged.
CResultInfo Row(const CString& item, const CString& valueText, const CString& limitText, double value, double limit,
                int32_t key1, int32_t key2)
{
    CResultInfo r;
    r.m_strItem = item;
    r.m_strValue = valueText;
    r.m_strLimit = limitText;
    r.m_dValue = value;
    r.m_dLimit = limit;
    r.m_nKey1 = key1;
    r.m_nKey2 = key2;
    r.m_bPassed = true;
    return r;
}

// A heading of the plate's book.
void Heading(COutput* out, const char* text)
{
    if (out)
        *out << title(4) << title << text << title(0) << endl;
}

// A length on the plate as the shop sets it out.
CString Shop(const CReal& v)
{
    return CLinkBanEP::ShopText(v.toD());
}

// The distance between two positions on the plate as the shop sets them
// out from its tension edge, each in shop lengths.
CString ShopSpan(const CReal& from, const CReal& to)
{
    return CLinkBanEP::ShopText(CLinkBanEP::ShopLength(to.toD()) - CLinkBanEP::ShopLength(from.toD()));
}

// How far a row of the plate's force checks is used: a least thickness
// (its item in millimetres) by limit over value, a ratio by value over
// limit; a failed row before any that passes.
double RowUse(const CResultInfo& r)
{
    const bool least = r.m_strItem.str().find("(mm)") != std::string::npos;
    const double use = least ? r.m_dLimit / r.m_dValue : r.m_dValue / r.m_dLimit;
    return (r.m_bPassed ? 0.0 : 1e9) + (std::isfinite(use) ? use : 1e9);
}

// The rows of the two ends' force checks, each the worse of the two rows
// of its item (the k-th of an item against the other end's k-th).
CResultInfos WorseRows(const CResultInfos& a, const CResultInfos& b)
{
    CResultInfos rows = a;
    std::vector<bool> used(b.size(), false);
    for (CResultInfo& r : rows)
        for (size_t k = 0; k < b.size(); ++k)
            if (!used[k] && b[k].m_strItem == r.m_strItem) {
                used[k] = true;
                if (RowUse(b[k]) > RowUse(r))
                    r = b[k];
                break;
            }
    for (size_t k = 0; k < b.size(); ++k)
        if (!used[k])
            rows.push_back(b[k]);
    return rows;
}

} // namespace

void CLinkBanEP::AddResult(CResultInfo& r)
{
    if (r.m_nKey2 == LROW_HEAD) {
        CLEle::AddResult(r);
        return;
    }
    Judge(r, CResultInfo::Holds(r.m_dValue, r.m_dLimit, "≥"));
}

void CLinkBanEP::AddMaxResult(CResultInfo& r)
{
    Judge(r, CResultInfo::Holds(r.m_dValue, r.m_dLimit, "≤"));
}

void CLinkBanEP::Judge(CResultInfo& r, bool passed)
{
    COutput* out = GetOutput();
    r.m_bPassed = passed;
    r.m_strResult = LEleVerdictText(passed);
    if (out)
        *out << fontcolor(passed ? kLEleBlue : kLEleRed) << (passed ? "满足！" : "不满足！") << fontcolor(0) << endl;
    CLEle::AddResult(r);
}

int CLinkBanEP::Check(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio,
                      const CString& caption)
{
    CReal Mw = M;
    ClearResult();
    COutput* out = GetOutput();
    int bits = 0;
    if (m_BoltGroup.GetColNum() == 0 || m_BoltGroup.GetRowNum() < 2) {
        CResultInfo r = Row("没有布置螺栓群！", CString(), CString(), 0.0, 1.0, GetRowKey(), LROW_RATIO);
        r.m_strResult = "请布置螺栓群";
        r.m_bPassed = false;
        CLEle::AddResult(r);
        bits |= 1;
    }
    if (out) {
        Heading(out, "受力信息");
        if (NonZero(N * 0.001))
            *out << tab << "轴力：N=" << N * 0.001 << "kN" << endl;
        if (NonZero(V * 0.001))
            *out << tab << "剪力：V=" << V * 0.001 << "kN" << endl;
        if (NonZero(M * 1e-6))
            *out << tab << "弯矩：M"
                 << "=" << M * 1e-6 << "kN·m" << endl;
        Heading(out, "端板螺栓群验算");
    }
    m_BoltGroup.SetID(GetID());

    const CPt2D cen = m_BoltGroup.GetCenPt();
    const CReal e = AxialLever();
    Mw += N * e;
    if (out && NonZero(e)) {
        *out << tab << "螺栓群中心到左下角螺栓的横向距离为" << precision(0) << cen.x << "mm，纵向距离为" << cen.y
             << " mm" << precision(3) << endl;
        if (NonZero(N * 0.001)) {
            *out << tab << "端板所受轴力有偏心，偏心距为" << precision(3) << e << " mm" << endl;
            *out << tab << "轴力产生的附加弯矩为：" << precision(3) << N * 0.001 << "×" << e << " ×10" << super("^-3")
                 << "=" << N * e * 1e-6 << "kN·m" << endl;
        }
    }

    CResultInfo head = Row(caption + "承载力验算", CString(), CString(), 0.0, 0.0, GetRowKey(), LROW_HEAD);
    AddResult(head);
    const int ends = TensionEnds(Mw, N);
    if (ends == kAsLaid) {
        bits |= CheckForces(Mw, V, N, extStiffener, ratio);
    } else {
        // The compression edge in tension is checked as the plate turned
        // end for end under the moment reversed, with the stiffener of that
        // extension. With either end possible, both are checked and each
        // row keeps the worse of the two.
        const CResultInfos before = GetResults();
        CResultInfos laid;
        CReal laidRatio = 0.0;
        if (ends & kAsLaid) {
            if (out)
                *out << tab << "螺栓群全部受拉，受拉端不定：按端板两端分别受拉验算，各项取不利者" << endl
                     << tab << "（1）端板受拉端受拉：" << endl;
            ClearResult();
            bits |= CheckForces(Mw, V, N, extStiffener, laidRatio);
            laid = GetResults();
        }
        if (out)
            *out << tab << ((ends & kAsLaid) ? "（2）端板受压端受拉，" : "弯矩为负，端板受压端受拉，")
                 << "按端板上下翻转验算" << endl;
        CLinkBanEP turned = Turned();
        turned.ClearResult();
        const bool told = m_bHasL1Ban || m_bHasL2Ban;
        bits |= turned.CheckForces(CReal(0.0) - Mw, V, N, told ? m_bHasL2Ban : extStiffener, ratio);
        if ((ends & kAsLaid) && laidRatio > ratio)
            ratio = laidRatio;
        ClearResult();
        for (const CResultInfo& r : before)
            CLEle::AddResult(r);
        for (const CResultInfo& r : WorseRows(laid, turned.GetResults()))
            CLEle::AddResult(r);
    }
    const std::vector<bool> tension = TensionRows(Mw, V, N);
    head.m_strItem = caption + "构造验算";
    AddResult(head);
    Heading(out, "螺栓间距检查");
    if (CheckBoltGap() == 0)
        bits |= 8;
    if (CheckTensionGap(tension) == 0)
        bits |= 16;
    return bits;
}

int CLinkBanEP::CheckForces(const CReal& M, const CReal& V, const CReal& N, bool extStiffener, CReal& ratio)
{
    COutput* out = GetOutput();
    int bits = 0;
    m_BoltGroup.SetID(GetID());
    m_BoltGroup.SetOutput(out);
    if (m_BoltGroup.CalTension(M, V, N, ratio) != 0)
        bits |= 1;
    m_BoltGroup.SetOutput(nullptr);
    for (const CResultInfo& r : m_BoltGroup.GetResults())
        CLEle::AddResult(r);
    Heading(out, "端板厚度验算");
    if (!CheckTmin(M, V, N, extStiffener))
        bits |= 2;
    Heading(out, "腹板厚度验算");
    if (!CheckTwmin(M, V, N))
        bits |= 4;
    return bits;
}

CReal CLinkBanEP::AxialLever() const
{
    // The axial force acts at the member's mid-depth. The group's rows are
    // measured up from its last row, so its centre lies (top row − c_y)
    // below the first row; a force above the centre pulls the tension
    // edge's rows, one below it the other edge's.
    const std::vector<double> rows = m_BoltGroup.GetRowPos();
    if (rows.empty())
        return 0.0;
    CReal D1;
    for (int i = 0; i < GetPartNum(); ++i) {
        D1 += Dist(i);
        if (GetType(i) == PART_BOLT)
            break;
    }
    const CReal centre = D1 + (rows.back() - m_BoltGroup.GetCenPt().y);
    // Rows laid in whole millimetres on a sloped member's length leave a
    // residue of a few thousandths of a millimetre: a lever under a
    // hundredth is none, so a centred group books no term for it.
    const CReal e = centre - (m_Line.GetLength() / 2.0 + m_L1);
    return std::fabs(e.toD()) < 0.01 ? CReal(0.0) : e;
}

int CLinkBanEP::TensionEnds(const CReal& Mw, const CReal& N) const
{
    // While N keeps every bolt in tension the moment's sign alone does not
    // say which end of the plate is its tension edge: each end at which the
    // group, under the moment as that end sees it, pulls a bolt may be.
    int ends = 0;
    if (m_BoltGroup.GetNtMax(Mw, N) > 0.0)
        ends |= kAsLaid;
    if (Turned().m_BoltGroup.GetNtMax(CReal(0.0) - Mw, N) > 0.0)
        ends |= kTurned;
    if (ends == 0)
        ends = Mw < 0.0 ? kTurned : kAsLaid;
    return ends;
}

std::vector<bool> CLinkBanEP::TensionRows(const CReal& Mw, const CReal& V, const CReal& N) const
{
    const int ends = TensionEnds(Mw, N);
    std::vector<bool> tension;
    if (ends & kAsLaid)
        tension = RowsInTension(Mw, V, N);
    if (ends & kTurned) {
        std::vector<bool> other = Turned().RowsInTension(CReal(0.0) - Mw, V, N);
        std::reverse(other.begin(), other.end());
        if (tension.size() < other.size())
            tension.resize(other.size(), false);
        for (size_t i = 0; i < other.size(); ++i)
            tension[i] = tension[i] || other[i];
    }
    return tension;
}

CReal CLinkBanEP::TensionGapMax() const
{
    // The thinner outer ply: this plate, or the column flange behind it.
    CReal t = GetT();
    if (m_MateT > 0.0 && m_MateT < t)
        t = m_MateT;
    return std::min(m_BoltGroup.Bolt().Getdo().toD() * 16.0, t.toD() * 24.0);
}

std::vector<bool> CLinkBanEP::RowsInTension(const CReal& M, const CReal& V, const CReal& N) const
{
    std::vector<CReal> T;
    m_BoltGroup.GetNt(M, V, N, T);
    std::vector<bool> tension;
    for (int i = 0; i < GetPartNum(); ++i)
        if (GetType(i) == PART_BOLT) {
            const size_t r = tension.size();
            tension.push_back(r < T.size() && T[r] > 0.0);
        }
    return tension;
}

int CLinkBanEP::CheckTensionGap(const std::vector<bool>& tension)
{
    COutput* out = GetOutput();
    const CReal d0 = m_BoltGroup.Bolt().Getdo();
    int result = 1;
    const CReal gapMax = TensionGapMax();
    int prev = -1;
    size_t k = 0;
    for (int i = 0; i < GetPartNum(); ++i) {
        if (GetType(i) != PART_BOLT)
            continue;
        const size_t row = k++;
        if (prev >= 0 && (tension[row - 1] || tension[row])) {
            const CReal gap = GetPartPos(i) - GetPartPos(prev);
            if (out)
                *out << tab << "受拉螺栓排间距为" << ShopSpan(GetPartPos(prev), GetPartPos(i)) << "，最大限值为min(16d"
                     << sub("0") << ",24t)=" << gapMax << "，";
            CResultInfo r =
                Row(CString::Formatted("%d号与%d号受拉螺栓最大间距(mm)", prev + 1, i + 1),
                    ShopSpan(GetPartPos(prev), GetPartPos(i)), CString::Formatted("最大限值%.0f", gapMax.toD()),
                    gap.toD(), gapMax.toD(), GetRowKey(), LROW_DETAIL);
            AddMaxResult(r);
            if (!r.m_bPassed)
                result = 0;
        }
        prev = i;
    }
    // A column flange narrower than the plate: the bolts stand closer to its
    // edge than to the plate's.
    const std::vector<double> cols = m_BoltGroup.GetColPos();
    if (m_MateWidth > 0.0 && m_MateWidth < m_Lx && !cols.empty()) {
        const CReal edge = (m_MateWidth - (cols.back() - cols.front())) / 2.0;
        const CReal edgeMin = d0 * 1.5;
        if (out)
            *out << tab << "柱翼缘上螺栓边距为" << edge << "，最小限值为1.5d" << sub("0") << "=" << edgeMin << "，";
        CResultInfo r =
            Row("柱翼缘螺栓边距(mm)", CString::Formatted("%.1f", edge.toD()),
                CString::Formatted("最小限值%.1f", edgeMin.toD()), edge.toD(), edgeMin.toD(), GetRowKey(), LROW_DETAIL);
        AddResult(r);
        if (!r.m_bPassed)
            result = 0;
    }
    return result;
}

int CLinkBanEP::CheckBoltGap()
{
    COutput* out = GetOutput();
    const CReal d0 = m_BoltGroup.Bolt().Getdo();
    const CReal endLimit = d0 * 2.0, gapLimit = d0 * 3.0, partLimit = 35.0;
    int result = 1;
    const auto judge = [&](CResultInfo r) {
        AddResult(r);
        if (!r.m_bPassed)
            result = 0;
    };
    const int n = GetPartNum();
    for (int i = 0; i < n; ++i) {
        const int k = GetType(i);
        const int h = i > 0 ? GetType(i - 1) : -1;
        if (k == PART_BOLT && (i == 0 || i == n - 1)) {
            CReal value = Dist(i);
            CString endText = Shop(value);
            if (i != 0) {
                value = GetLy() - GetPartPos(n - 1);
                endText = ShopSpan(GetPartPos(n - 1), GetLy());
            }
            if (out)
                *out << tab << "螺栓端距为" << endText << "，"
                     << "最小限值为2d" << sub("0") << "=2×" << d0 << "=" << endLimit << "，";
            judge(Row(CString::Formatted("%d号螺栓端距(mm)", i + 1), endText,
                      CString::Formatted("最小限值%.0f", endLimit.toD()), value.toD(), endLimit.toD(), GetRowKey(),
                      LROW_DETAIL));
        }
        if ((k == PART_BOLT && (h == PART_FLANGE || h == PART_RIB)) || (k != PART_BOLT && h == PART_BOLT)) {
            // The clear distance from the bolt centre to the face of the
            // flange or stiffener, where the wrench has to turn.
            const int plate = k == PART_BOLT ? i - 1 : i;
            const CReal value = Dist(i) - GetEleT(plate) / 2.0;
            CString item;
            if (k == PART_FLANGE)
                item = CString::Formatted("%d号螺栓距翼缘(mm)", i);
            else if (k == PART_RIB)
                item = CString::Formatted("%d号螺栓距%d号加劲板(mm)", i, i + 1);
            else if (h == PART_FLANGE)
                item = CString::Formatted("%d号螺栓距翼缘(mm)", i + 1);
            else
                item = CString::Formatted("%d号螺栓距%d号加劲板(mm)", i + 1, i);
            if (out)
                *out << tab << "螺栓到板件距离为" << Shop(value) << "，"
                     << "最小限值为" << partLimit << "(扳手操作空间)，";
            judge(Row(item, Shop(value), CString::Formatted("最小限值%g", 35.0), value.toD(), partLimit.toD(),
                      GetRowKey(), LROW_DETAIL));
        }
        if (k == PART_BOLT && h == PART_BOLT) {
            if (out)
                *out << tab << "螺栓间距为" << ShopSpan(GetPartPos(i - 1), GetPartPos(i)) << "，"
                     << "最小限值为3d" << sub("0") << "=3×" << d0 << "=" << gapLimit << "，";
            judge(Row(CString::Formatted("%d号与%d号螺栓间距(mm)", i, i + 1),
                      ShopSpan(GetPartPos(i - 1), GetPartPos(i)), CString::Formatted("最小限值%.0f", gapLimit.toD()),
                      Dist(i).toD(), gapLimit.toD(), GetRowKey(), LROW_DETAIL));
        }
    }
    return result;
}

void CLinkBanEP::ClassifyInnerRow(int i, double tf, int twoEdges, bool extStiffener, int& cls, double& ef,
                                  double& a) const
{
    const int parts = GetPartNum();
    const double at = GetPartPos(i).toD();
    int flange = -1;
    for (int k = 0; k < parts && flange < 0; ++k)
        if (GetType(k) == PART_FLANGE)
            flange = k;
    if (flange > i) {
        ef = GetPartPos(flange).toD() - at - tf / 2.0;
        cls = extStiffener ? twoEdges : 0;
        return;
    }
    ef = HUGE_VAL;
    double edge = HUGE_VAL;
    a = HUGE_VAL;
    for (int k : {i - 1, i + 1}) {
        if (k < 0 || k >= parts)
            continue;
        const double d = std::fabs(GetPartPos(k).toD() - at);
        if (GetType(k) == PART_RIB)
            ef = std::fmin(ef, d - GetEleT(k).toD() / 2.0);
        else if (GetType(k) == PART_FLANGE)
            edge = std::fmin(edge, d - GetEleT(k).toD() / 2.0);
        else
            a = std::fmin(a, d);
    }
    if (std::isfinite(ef) || std::isfinite(edge)) {
        ef = std::fmin(ef, edge);
        cls = twoEdges;
        return;
    }
    // Between bolt rows only: the no-stiffener strip of the nearer row; a
    // row with no neighbour at all takes no width from one.
    cls = 1;
    ef = 0.0;
    if (!std::isfinite(a))
        a = 0.0;
}

std::vector<CLinkBanEP::SRibLoad> CLinkBanEP::RibLoads(const CReal& M, const CReal& V, const CReal& N) const
{
    const CReal Mw = M + N * AxialLever();
    const int ends = TensionEnds(Mw, N);
    std::vector<SRibLoad> loads;
    if (ends & kAsLaid)
        loads = RibLoadsAsLaid(Mw, V, N);
    if (!(ends & kTurned))
        return loads;
    // The compression edge in tension: the plate turned end for end, whose
    // parts run the other way. A rib keeps the larger pull of the two ends.
    std::vector<SRibLoad> other = Turned().RibLoadsAsLaid(CReal(0.0) - Mw, V, N);
    for (SRibLoad& l : other)
        l.part = GetPartNum() + 1 - l.part;
    if (loads.empty())
        return other;
    for (SRibLoad& l : loads)
        for (const SRibLoad& o : other)
            if (o.part == l.part && o.R > l.R)
                l = o;
    return loads;
}

std::vector<CLinkBanEP::SRibLoad> CLinkBanEP::RibLoadsAsLaid(const CReal& Mw, const CReal& V, const CReal& N) const
{
    std::vector<CReal> T;
    m_BoltGroup.GetNt(Mw, V, N, T);
    const double ew = m_SecBan1.GetLx().toD() / 4.0 - GetWebT().toD() / 2.0;
    const int parts = GetPartNum();
    // The row forces in the parts' order, 0 beside a part that is no bolt.
    std::vector<double> rowForce(static_cast<size_t>(parts), 0.0);
    size_t r = 0;
    for (int i = 0; i < parts; ++i)
        if (GetType(i) == PART_BOLT) {
            rowForce[static_cast<size_t>(i)] = r < T.size() ? std::fmax(T[r].toD(), 0.0) : 0.0;
            ++r;
        }
    std::vector<SRibLoad> loads;
    for (int i = 0; i < parts; ++i) {
        if (GetType(i) != PART_RIB)
            continue;
        const double t = GetEleT(i).toD();
        double R = 0.0;
        std::vector<SRibPull> pulls;
        for (int j : {i - 1, i + 1}) {
            if (j < 0 || j >= parts || GetType(j) != PART_BOLT)
                continue;
            const double ef = (j < i ? Dist(i) : Dist(j)).toD() - t / 2.0;
            const double Nt = rowForce[static_cast<size_t>(j)];
            if (ew + ef > 0.0 && Nt > 0.0) {
                R += Nt * ew / (ew + ef);
                pulls.push_back({Nt, ef});
            }
        }
        SRibLoad l;
        l.pulls = pulls;
        l.part = i + 1;
        l.h = GetEleH(i);
        l.t = GetEleT(i);
        l.R = R;
        l.lever = ew;
        loads.push_back(l);
    }
    return loads;
}

bool CLinkBanEP::CheckTmin(const CReal& M, const CReal& V, const CReal& N, bool extStiffener)
{
    std::vector<CReal> T;
    m_BoltGroup.GetNt(M, V, N, T);
    const double b = m_SecBan1.GetLx().toD();
    const double tf = GetFlange1T().toD();
    const double tw = GetWebT().toD();
    const double ew = b / 4.0 - tw / 2.0;
    const double bs = (b - tw) / 2.0;
    const double f = GetF().toD();
    const CReal yNA = m_Line.GetLength() / 2.0 + m_L1;
    const double Nbt = m_BoltGroup.Bolt().GetNt(4).toD();
    COutput* out = GetOutput();
    if (out)
        *out << tab << "一个高强度螺栓的受拉承载力设计值为：" << CReal(Nbt * 0.001) << "kN" << endl;

    // The plate is extended at its tension end only where bolts stand
    // beyond the tension flange; a plate whose tension end carries none (a
    // weld lip, or the compression end of a plate under a reversed moment)
    // is flush there, and its fields take the flush form (CECS 102:2002
    // 7.2.9).
    bool extended = false;
    for (int i = 0; i < GetPartNum() && GetType(i) != PART_FLANGE; ++i)
        extended = extended || GetType(i) == PART_BOLT;
    const int twoEdges = extended ? 2 : 3;

    CReal treq = 16.0;
    int n = 0;
    size_t r = 0;
    bool inTension = false;
    CReal y;
    const int parts = GetPartNum();
    for (int i = 0; i + 1 < parts; ++i) {
        y += Dist(i);
        if (!(yNA - y > 0.0) || GetType(i) != PART_BOLT)
            continue;
        // A sequence with more bolt-row parts than the bolt group has rows:
        // the rows without a force set no requirement.
        const CReal Tr = r < T.size() ? T[r] : CReal(0.0);
        ++r;
        if (!(Tr > 0.0))
            continue;
        inTension = true;
        ++n;
        if (out)
            *out << tab << "第" << n << "排受拉螺栓";
        const double dNext = Dist(i + 1).toD();
        const double dPrev = Dist(i).toD();
        const int next = GetType(i + 1);
        const bool afterFlange = i > 0 && GetType(i - 1) == PART_FLANGE;
        int cls = -1;
        double ef = 0.0, a = 0.0;
        if (next == PART_FLANGE) {
            ef = dNext - tf / 2.0;
            cls = extStiffener ? twoEdges : 0;
        } else if (afterFlange) {
            if (GetRibNum() == 0) {
                if (y + dNext > yNA) {
                    ef = dPrev - tf / 2.0;
                    cls = twoEdges;
                } else if (next == PART_BOLT) {
                    a = dNext;
                    cls = 1;
                }
            } else if (!(y + dNext < yNA) || next == PART_BOLT) {
                ef = dPrev - tf / 2.0;
                // A rib next to the row bounds the plate field nearer than
                // the flange: the field between the web and that rib.
                if (next == PART_RIB)
                    ef = std::fmin(ef, dNext - GetEleT(i + 1).toD() / 2.0);
                cls = twoEdges;
            } else if (next == PART_RIB) {
                ef = dPrev - tf / 2.0;
                cls = 4;
            }
        }
        if (cls < 0) {
            // A row that no flange borders still bends the plate around its
            // bolts (CECS 102:2002 7.2.9): in the extension a cantilever from
            // the tension flange; inside it the field between the web and a
            // neighbouring rib, else the flange's field it stands in (a flange
            // next to it), else the strip between neighbouring bolt rows.
            ClassifyInnerRow(i, tf, twoEdges, extStiffener, cls, ef, a);
        }
        static const char* const kClassText[] = {"为伸臂类", "为无加劲肋类", "为两边支承类（端板外伸）",
                                                 "为两边支承类（端板平齐）", "为三边支承类"};
        double t = 0.0;
        switch (cls) {
        case 0: t = std::sqrt(6.0 * ef * Nbt / f / b); break;
        case 1: t = std::sqrt(3.0 * ew * Nbt / (0.5 * a + ew) / f); break;
        case 2: t = std::sqrt(6.0 * ef * ew * Nbt / (ew * b + 2.0 * ef * (ef + ew)) / f); break;
        case 3: t = std::sqrt(12.0 * ef * ew * Nbt / (ew * b + 4.0 * ef * (ef + ew)) / f); break;
        default: t = std::sqrt(6.0 * ef * ew * Nbt / (ew * (b + 2.0 * bs) + 4.0 * ef * ef) / f); break;
        }
        // No capacity or no strength leaves no number: no thickness will do.
        if (!std::isfinite(t))
            t = HUGE_VAL;
        if (out) {
            const CReal nbt(Nbt * 0.001);
            *out << kClassText[cls] << endl << tab << "T" << sub("min") << precision(3);
            switch (cls) {
            case 0:
                *out << "=(6×" << ef << "×" << nbt << "×10" << super("^3") << "/" << f << "/" << b << ")"
                     << super("^0.5");
                break;
            case 1:
                *out << "=[3×" << ew << "×" << nbt << "×10" << super("^3") << "/(0.5×" << a << "+" << ew << ")"
                     << "/" << f << "]" << super("^0.5");
                break;
            case 2:
            case 3:
                *out << (cls == 2 ? "=[6×" : "=[12×") << ef << "×" << ew << "×" << nbt << "×10" << super("^3") << "/("
                     << ew << "×" << b << (cls == 2 ? "+2×" : "+4×") << ef << "×(" << ef << "+" << ew << "))"
                     << "/" << f << "]" << super("^0.5");
                break;
            default:
                *out << "=[6×" << ef << "×" << ew << "×" << nbt << "×10" << super("^3") << "/(" << ew << "×(" << b
                     << "+2×" << bs << ")+4×" << ef << "×" << ef << ")"
                     << "/" << f << "]" << super("^0.5");
                break;
            }
            *out << "=" << precision(3) << CReal(t) << " mm" << endl;
        }
        if (!(CReal(t) < treq))
            treq = t;
    }

    if (out) {
        *out << tab << (inTension ? "最小限值为" : "螺栓不受拉，最小限值为") << treq << " mm" << endl;
        *out << tab << "当前板厚为" << GetT() << "mm，" << tab;
    }
    CResultInfo row =
        Row("端板厚度(mm)", CString::Formatted("%.1f", GetT().toD()), CString::Formatted("最小限值%.1f", treq.toD()),
            GetT().toD(), treq.toD(), GetRowKey(), LROW_RATIO);
    AddResult(row);
    return row.m_bPassed;
}

bool CLinkBanEP::CheckTwmin(const CReal& M, const CReal& V, const CReal& N)
{
    COutput* out = GetOutput();
    for (int i = 0; i < GetPartNum(); ++i) {
        if (GetType(i) != PART_RIB)
            continue;
        CResultInfo r = Row("构件腹板厚度", "腹板加劲肋", "不需验算", 0.0, 1.0, GetRowKey(), LROW_RATIO);
        r.m_strResult = "满足";
        CLEle::AddResult(r);
        if (out)
            *out << tab << "有腹板加劲肋，腹板厚度不需验算, 满足！" << endl;
        return true;
    }
    std::vector<CReal> T;
    m_BoltGroup.GetNt(M, V, N, T);
    const CReal b = m_SecBan1.GetLx();
    const CReal tw = GetWebT();
    const CReal fw = GetWebF();
    const CReal ew = b / 4.0 - tw / 2.0;
    const CReal yNA = m_Line.GetLength() / 2.0 + m_L1;
    const CReal P = m_BoltGroup.Bolt().GetP();
    CReal y;
    size_t r = 0;
    for (int i = 0; i + 1 < GetPartNum(); ++i) {
        y += Dist(i);
        if (!(yNA - y > 0.0))
            return true;
        if (GetType(i) != PART_BOLT)
            continue;
        const CReal Nt2 = r < T.size() ? T[r] : CReal(0.0);
        ++r;
        if (!(Nt2 > 0.0) || i == 0 || GetType(i - 1) != PART_FLANGE)
            continue;

        const bool byForce = Nt2 > P * 0.4;
        const CReal s = byForce ? Nt2 : P * 0.4;
        // Zero web thickness or zero bolt distance leave a stress that is
        // not a number: such a web fails.
        const CReal twMin = s / ew / fw;
        const CReal tau = s / ew / tw;
        if (out) {
            *out << tab << "翼缘内第一个螺栓的轴向拉力设计值：N" << sub("t2") << "=" << Nt2 * 0.001 << "kN" << endl;
            *out << tab << "螺栓的预拉力：P=" << P * 0.001 << "kN" << endl;
            *out << tab << "螺栓中心到腹板表面的距离：e" << sub("w") << "=" << ew << " mm" << endl;
            *out << tab << "腹板厚度：t" << sub("w") << "=" << tw << " mm" << endl;
            if (byForce)
                *out << tab << "N" << sub("t2") << " > "
                     << "0.4*P，故" << endl
                     << tab << "τ=N" << sub("t2") << "/e" << sub("w") << "/t" << sub("w") << "=" << Nt2 * 0.001 << "/"
                     << ew << "/" << tw << " ×10" << super("^3") << "=" << tau << "N/mm" << super("^2") << endl;
            else
                *out << tab << "N" << sub("t2") << " <= "
                     << "0.4*P，故" << endl
                     << tab << "τ=0.4*P/e" << sub("w") << "/t" << sub("w") << "=0.4×" << P * 0.001 << "/" << ew << "/"
                     << tw << " ×10" << super("^3") << "=" << tau << "N/mm" << super("^2") << endl;
            *out << tab << "腹板钢材抗拉强度设计值：f"
                 << "=" << fw << "N/mm" << super("^2") << endl;
        }
        const bool passed = std::isfinite(twMin.toD()) && !(tw < twMin);
        CResultInfo row =
            Row("构件腹板厚度(mm)", CString::Formatted("%.1f", tw.toD()),
                CString::Formatted("最小限值%.1f", twMin.toD()), tw.toD(), twMin.toD(), GetRowKey(), LROW_RATIO);
        row.m_bPassed = passed;
        row.m_strResult = LEleVerdictText(passed);
        if (out)
            *out << tab << (passed ? "τ <= f，满足！" : "τ > f，不满足！") << endl;
        CLEle::AddResult(row);
        return passed;
    }
    return true;
}

bool CLinkBanEP::CheckDomain(const CReal& M, CLinkSecI& beam, CLinkSecI& column, const CReal& tp, const CReal& fv,
                             bool diagonalStiffener)
{
    ClearResult();
    COutput* out = GetOutput();
    CLEle::AddResult(Row("节点域验算", CString(), CString(), 0.0, 0.0, 0, LROW_HEAD));
    if (diagonalStiffener) {
        CResultInfo r = Row("节点域抗剪强度", "有斜加劲肋", "不需验算", 0.0, 1.0, 0, LROW_RATIO);
        r.m_strResult = "满足";
        CLEle::AddResult(r);
        if (out)
            *out << tab << "有斜向加劲肋，节点域抗剪不需要验算。" << endl;
        return true;
    }
    const CReal Mabs = std::fabs(M.toD());
    const CReal Hb = beam.Get(SEC_H), Tb = beam.Get(SEC_TF1);
    const CReal Hc = column.Get(SEC_H), Tc = column.Get(SEC_TF1);
    const CReal db = Hb - Tb, dc = Hc - Tc;
    const CReal Vp = db * dc * tp;
    if (out) {
        *out << tab << "节点承受的弯矩：M=" << Mabs * 1e-6 << "kN·m" << endl;
        *out << tab << "节点域高度：d" << sub("b") << "=" << Hb << "-" << Tb << "=" << db << " mm" << endl;
        *out << tab << "节点域宽度：d" << sub("c") << "=" << Hc << "-" << Tc << "=" << dc << " mm" << endl;
        *out << tab << "节点域厚度：t" << sub("c") << "=" << tp << " mm" << endl;
        *out << tab << "节点域体积：V" << sub("p") << "=d" << sub("b") << "*d" << sub("c") << "*t" << sub("c") << "="
             << db << "×" << dc << "×" << tp << "=" << Vp << " mm" << super("^3") << endl;
    }
    // A panel without volume (no thickness, or a section no deeper than its
    // flange) carries no shear at all.
    if (!(Vp > 0.0)) {
        CResultInfo r = Row("节点域抗剪强度", "节点域体积为零", CString::Formatted("最大限值%.2f", fv.toD()),
                            kLEleNoRatio, fv.toD(), 0, LROW_RATIO);
        r.m_bPassed = false;
        r.m_strResult = "不满足";
        CLEle::AddResult(r);
        if (out)
            *out << tab << "节点域体积为零，无法承受剪力，不满足！" << endl;
        return false;
    }
    const CReal tau = Mabs / Vp;
    if (out) {
        *out << tab << "剪应力：τ=M/V" << sub("p") << "=" << Mabs * 1e-6 << "/" << Vp << "×10" << super("^6") << "="
             << tau << "N/mm" << super("^2") << endl;
        *out << tab << "节点域钢材抗剪强度设计值：f" << sub("v") << "=" << fv << "N/mm" << super("^2") << endl;
    }
    // A moment that is no number proves nothing: the row fails.
    const bool passed = CResultInfo::Holds(tau.toD(), fv.toD(), "≤");
    CResultInfo r = Row("节点域抗剪强度", CString::Formatted("%.2f", tau.toD()),
                        CString::Formatted("最大限值%.2f", fv.toD()), tau.toD(), fv.toD(), 0, LROW_RATIO);
    r.m_bPassed = passed;
    r.m_strResult = LEleVerdictText(passed);
    CLEle::AddResult(r);
    if (out) {
        if (passed)
            *out << tab << tau << " <= " << fv << fontcolor(kLEleBlue) << "，满足！" << fontcolor(0) << endl;
        else
            *out << tab << tau << " > " << fv << "，不满足！建议增加斜向加劲肋。" << endl;
    }
    return passed;
}
