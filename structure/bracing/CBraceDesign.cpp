// The column bracing: stacking its panels into one truss, the loads at each
// panel top, the supports, and the book's head and reactions.
#include "CBraceDesign.h"

#include <algorithm>
#include <cmath>

#include "BraceStored.h"
#include "ElevationTag.h"
#include "Graph.h"
#include "Output.h"
#include "SecBase.h"
#include "Stream.h"
#include "Tool.h"

namespace {

bool NonZero(const CReal& v)
{
    return std::fabs(v.toD()) >= CReal::GetPrecision();
}

bool IsTopStrut(const CBraceLine& l)
{
    return l.m_nType == 2 && !NonZero(l.m_Start.x);
}

// The panel record's size.
const uint64_t kPanelBytes = 88;

} // namespace

CCBraceDesign::CCBraceDesign()
{
    m_Height = 0.0;
    m_fBraceNum = 2.0f;
    m_Segments.resize(1);
    // A stored bracing reads its panels, bars, nodes and loads over these at
    // once: they would be laid out for nothing at every bracing of a project
    // opened.
    if (!CTool::MakingStoredTool())
        Generate();
}

template <class V>
void CCBraceDesign::StoredMembers(V& v)
{
    v.Part(stored::Inherited<CBraceDesign>());
    v.Real(&CCBraceDesign::m_WindWidth);
    v.Records(&CCBraceDesign::m_Segments, kPanelBytes);
    bracestored::VisitSeism(v);
}

template class TStoredDesign<CCBraceDesign, CBraceDesign>;

CCBraceDesign::~CCBraceDesign() = default;

void CCBraceDesign::SetWidth(float w)
{
    m_Bay = static_cast<double>(w);
    for (CCBraceElement& panel : m_Segments)
        panel.m_SegWidth = static_cast<double>(w);
}

CReal CCBraceDesign::PanelLoad(const CCBraceElement& panel)
{
    // Wind leading (1.4) with crane (1.4 × 0.7), or crane leading with wind
    // (1.4 × 0.6).
    const CReal s1 = CReal(1.4) * panel.m_WindLoad + CReal(0.98) * panel.m_CraneLoad;
    const CReal s2 = CReal(0.84) * panel.m_WindLoad + CReal(1.4) * panel.m_CraneLoad;
    return s1 > s2 ? s1 : s2;
}

CReal CCBraceDesign::TensionLambdaLimit(const CBraceLine& bar) const
{
    bool crane = false;
    CReal craneTop = 0.0;
    for (const CCBraceElement& panel : m_Segments)
        if (panel.m_CraneLoad != CReal(0.0) && (!crane || panel.GetZ() > craneTop)) {
            crane = true;
            craneTop = panel.GetZ();
        }
    const CReal top = bar.m_Start.y > bar.m_End.y ? bar.m_Start.y : bar.m_End.y;
    return crane && top <= craneTop ? CReal(300.0) : CReal(400.0);
}

void CCBraceDesign::Generate()
{
    std::vector<CBraceLine> old;
    old.swap(m_Lines);
    m_Groups.clear();
    std::vector<CBracePoint>().swap(m_Points);
    const CReal W = m_Bay;
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        CCBraceElement& panel = m_Segments[i];
        const bool merge =
            i > 0 && ((panel.m_nSegType == 5 && panel.m_D1 < W / 2.0) || (panel.m_nSegType == 8 && panel.m_D1 < W));
        if (merge) {
            // Types 5 and 8 rest their diagonals on the strut below, which
            // gets joints at their feet.
            const CReal Zt = m_Segments[i - 1].GetZ();
            std::vector<CReal> points;
            auto interior = [&](const CReal& x) {
                if (x > 0.0 && x < W)
                    points.push_back(x);
            };
            for (size_t k = m_Lines.size(); k-- > 0;) {
                const CBraceLine& l = m_Lines[k];
                if (l.m_nType != 2 || l.m_Start.y != Zt)
                    continue;
                interior(l.m_Start.x);
                interior(l.m_End.x);
                m_Lines.erase(m_Lines.begin() + static_cast<std::ptrdiff_t>(k));
            }
            interior(panel.m_D1);
            if (panel.m_nSegType == 5)
                interior(W - panel.m_D1);
            std::sort(points.begin(), points.end(), [](const CReal& a, const CReal& b) { return a.toD() < b.toD(); });
            points.erase(
                std::unique(points.begin(), points.end(), [](const CReal& a, const CReal& b) { return a == b; }),
                points.end());
            points.insert(points.begin(), CReal(0.0));
            points.push_back(W);
            const size_t pieces = points.size() - 1;
            for (size_t k = 0; k < pieces; ++k) {
                CBraceLine bar(CPt2D(points[k], Zt), CPt2D(points[k + 1], Zt), 2, true);
                bar.m_nBindType = pieces == 1 ? 1 : k == 0 ? 2 : k + 1 == pieces ? 3 : 0;
                m_Lines.push_back(bar);
            }
            for (CBraceLine& l : m_Lines)
                if (l.m_nType == 2)
                    l.SetSec(DefaultSection(2, false));
        }
        panel.Generate();
        m_Lines.insert(m_Lines.end(), panel.m_Lines.begin(), panel.m_Lines.end());
    }
    // The same number of bars keeps the sections the engineer chose.
    if (old.size() == m_Lines.size())
        for (size_t i = 0; i < old.size(); ++i)
            if (old[i].GetSec())
                m_Lines[i].SetSec(static_cast<CSecBase*>(old[i].GetSec()->Clone()));
    ResetLinesID();
    GuideForce();
    PrePare();
}

void CCBraceDesign::GuideForce()
{
    m_Loads.clear();
    m_Masses.clear();
    for (const CCBraceElement& panel : m_Segments) {
        m_Loads.push_back(PanelLoad(panel));
        m_Masses.push_back(panel.m_SegMass);
    }
}

void CCBraceDesign::PrePare()
{
    m_Points.clear();
    const CReal share = static_cast<double>(m_fBraceNum);
    size_t k = 0;
    for (CBraceLine& bar : m_Lines) {
        for (int end = 0; end < 2; ++end) {
            const CPt2D& pt = end == 0 ? bar.m_Start : bar.m_End;
            bool added = false;
            const int found = NodeAt(pt, added);
            if (added)
                m_Points[static_cast<size_t>(found)].m_bSupport = pt.y == m_Height;
            (end == 0 ? bar.m_nStart : bar.m_nEnd) = found;
        }
        if (IsTopStrut(bar)) {
            CBracePoint& node = m_Points[static_cast<size_t>(bar.m_nStart)];
            if (k < m_Loads.size()) {
                node.m_bLoad = true;
                node.m_Load = m_Loads[k] / share;
            }
            if (k < m_Masses.size()) {
                node.m_bMass = true;
                node.m_Mass = m_Masses[k] / share;
            }
            ++k;
        }
    }
}

size_t CCBraceDesign::StrutCount() const
{
    return static_cast<size_t>(std::count_if(m_Lines.begin(), m_Lines.end(), IsTopStrut));
}

void CCBraceDesign::Design()
{
    if (RefuseInputRun())
        return;
    // Each panel's loads enter at its top strut: a panel whose parameters
    // leave it without one would pass its loads to another panel.
    if (StrutCount() != m_Segments.size()) {
        RefuseAnalysis("某些节段的参数使其没有顶部系杆，荷载无法施加，无法进行计算。");
        m_pOutput = nullptr;
        return;
    }
    CBraceDesign::Design();
}

CString CCBraceDesign::GetForceString(const CBracePoint& node, int index) const
{
    return CString::Formatted("%5ld,%5ld,%2ld,%10.3f,%10.3f,%10.3f,%14.3f,%14.3f,%14.3f\n",
                              static_cast<long>(index + 1), static_cast<long>(index + 1), 1L,
                              node.m_Load.toD() / 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

CPtr<CGraph> CCBraceDesign::GetGraph(bool picture, int kind)
{
    CPtr<CGraph> graph = NewGraph(picture);
    CGraph& g = *graph;
    const std::vector<CString> labels = BarLabels(picture, kind, true);
    const std::vector<SBarLabel> drawn = DrawBars(g, labels);
    std::vector<CText*> pointTexts;
    std::vector<CDim*> dims;
    CGMani& mani = *g.GetMani();
    mani.SetCurLayer("Dim");
    const CReal Zb = m_Height, W = m_Bay;
    if (kind == 0) {
        const auto first =
            std::find_if(m_Lines.begin(), m_Lines.end(), [](const CBraceLine& l) { return l.m_nType == 2; });
        if (first != m_Lines.end()) {
            const CReal y = first->m_Start.y;
            for (const CBraceLine& l : m_Lines) {
                if (l.m_nType != 2 || l.m_Start.y != y)
                    continue;
                const CPt2D a(l.m_Start.x, Zb), b(l.m_End.x, Zb);
                dims.push_back(DrawDim(g, a, b, (a + b) / 2.0 - CPt2D(0.0, 2000.0)));
            }
        }
        // Levels read in metres, as the page and the book give them.
        auto tag = [&](const CReal& level) {
            mani.Add(CElevationTag(CPt2D(W + 500.0, level), 0.0, CString::Formatted("%.3f", level.toD() / 1000.0), true,
                                   true));
        };
        tag(Zb);
        for (const CCBraceElement& panel : m_Segments)
            tag(panel.GetZ());
    }
    mani.SetCurLayer("Support");
    for (const CBraceLine& l : m_Lines)
        if (l.m_Start.y == Zb)
            DrawSupport(g, l.m_Start);
    if (kind == 0) {
        mani.SetCurLayer("Force");
        const CPt2D back(-1.0, 0.0), side(0.0, 1.0);
        size_t j = 0;
        for (const CBraceLine& l : m_Lines) {
            if (!IsTopStrut(l))
                continue;
            const CReal load = j < m_Loads.size() ? m_Loads[j] : CReal(0.0);
            const CReal mass = j < m_Masses.size() ? m_Masses[j] : CReal(0.0);
            ++j;
            const CPt2D at = l.m_Start;
            if (NonZero(load)) {
                DrawArrow(g, at, back, side);
                pointTexts.push_back(
                    DrawText(g, at - CPt2D(2000.0, 0.0),
                             CString::Formatted("%.2f", load.toD() / static_cast<double>(m_fBraceNum) * 0.001), 8));
            }
            if (m_bSeism && !picture && NonZero(mass))
                pointTexts.push_back(
                    DrawText(g, CPt2D(W / 2.0, at.y),
                             CString::Formatted("M: %.2f", mass.toD() / static_cast<double>(m_fBraceNum) * 0.001), 6));
        }
    }
    ClearDrawnTexts(g, drawn, pointTexts, dims);
    return graph;
}

void CCBraceDesign::OutputHead()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    OutputBookStart("柱间支撑计算书");
    o << "柱底标高为" << m_Height / 1000.0 << "m，承担风载宽度为" << m_WindWidth / 1000.0 << "m；" << endl << tab;
    o << "结构简图如下所示：" << endl << tab;
    CreateBitmap();
    if (m_hBitmap)
        o.InsertPic(*m_hBitmap);
    o << endl << tab;
    OutputSections();
    o << endl << title(2) << title << " 静力荷载及内力计算" << endl << title(0) << tab;
    if (m_bSelfWeight)
        o << "恒载：分项系数为1.2，只考虑系杆自重。" << endl << tab;
    o << "风载：分项系数为1.4,组合系数0.6。" << endl << tab;
    o << "风载导算基本参数见下: " << endl << tab;
    o << tab << "基本风压: " << m_W0 * 1000.0 << "kN/m" << super("^2") << "；" << endl << tab;
    o << tab << "体型系数" << m_MuS << "；风振系数为" << m_BetaZ << "；风压综合调整系数" << m_Adjust << "；" << endl
      << tab;
    o << "吊车荷载：分项系数为1.4,组合系数0.7。" << endl << tab;
    o << endl << tab;
    o << "荷载取值计算:" << endl << tab;
    o << "同一柱列的柱间支撑个数为" << m_fBraceNum << "(纵向力将在这些柱间支撑间平均分配)。" << endl << tab;
    o << endl << tab;
    o << tab << tab << "柱间支撑荷载计算取值表(单位：kN)" << endl;
    o.CreateTableHead("节段", 8, 0);
    o.CreateTableHead("风载", 10, 0);
    o.CreateTableHead("吊载", 10, 0);
    o.CreateTableHead("1.4风+0.98吊", 15, 0);
    o.CreateTableHead("0.84风+1.4吊", 15, 0);
    o.CreateTableHead("最大荷载", 10, 0);
    o.CreateTableHead("荷载取值", 10, 0);
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        const CCBraceElement& p = m_Segments[i];
        const double w = p.m_WindLoad.toD(), c = p.m_CraneLoad.toD();
        const double s = PanelLoad(p).toD();
        o.SetTableContent(CString::Formatted(" %d", static_cast<int>(i + 1)));
        o.SetTableContent(CString::Formatted("%.3f", w / 1000.0));
        o.SetTableContent(CString::Formatted("%.3f", c / 1000.0));
        o.SetTableContent(CString::Formatted(" %.2f", (1.4 * w + 0.98 * c) / 1000.0));
        o.SetTableContent(CString::Formatted(" %.2f", (0.84 * w + 1.4 * c) / 1000.0));
        o.SetTableContent(CString::Formatted(" %.2f", s / 1000.0));
        o.SetTableContent(CString::Formatted(" %.2f", s / static_cast<double>(m_fBraceNum) / 1000.0));
    }
    o.EndTable();
    o << endl << tab;
    o << "静力荷载作用下轴力设计值简图(单位：kN)如下所示：" << endl << tab;
    InsertGraph(GetGraph(true, 2));
    o << endl << tab << endl << tab;
    o << "静力荷载作用下支座反力设计值结果：" << endl << tab << endl << tab;
    OutputReactions(false);
    if (!m_bSeism)
        return;
    o << endl << title(2) << title << " 地震作用及内力计算" << endl << title(0) << tab << endl << tab;
    o << "地震：分项系数为1.3。" << endl << tab;
    o << "地震计算参数见下: " << endl << tab;
    o << tab << "地震烈度: " << static_cast<int>(m_nIntensity) << tab << "场地类别: " << static_cast<int>(m_nSiteClass)
      << endl
      << tab;
    o << tab << "地震分组: " << static_cast<int>(m_nGroup) << tab << "加速度类别: " << static_cast<int>(m_nAccel + 1)
      << endl
      << tab;
    o << tab << "结构阻尼" << m_fDamp << tab << "周期折减系数: " << m_fPeriodFactor << endl << tab;
    o << "质量取值计算:" << endl << tab;
    o << "同一柱列的柱间支撑个数为" << m_fBraceNum << "(质量将在这些柱间支撑间平均分配)。" << endl << tab;
    o << endl << tab;
    o << "柱间支撑质量计算取值表(单位：kN)" << endl;
    o.CreateTableHead("节段", 8, 0);
    o.CreateTableHead("总质量", 10, 0);
    o.CreateTableHead("分担质量", 10, 0);
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        const double m = m_Segments[i].m_SegMass.toD();
        o.SetTableContent(CString::Formatted(" %d", static_cast<int>(i + 1)));
        o.SetTableContent(CString::Formatted("%.3f", m / 1000.0));
        o.SetTableContent(CString::Formatted("%.3f", m / static_cast<double>(m_fBraceNum) / 1000.0));
    }
    o.EndTable();
    o << endl << tab;
    o << "地震荷载作用下轴力设计值简图(单位：kN)如下所示：" << endl << tab;
    InsertGraph(GetGraph(true, 4));
    o << endl << tab << endl << tab;
    o << "地震荷载作用下支座反力设计值结果：" << endl << tab << endl << tab;
    OutputReactions(true);
}

void CCBraceDesign::OutputReactions(bool seismic)
{
    COutput& o = *m_pOutput;
    o << tab << "结构支座反力设计值结果表(单位：kN)" << endl;
    o.CreateTableHead("支座", 15, 0);
    o.CreateTableHead("X轴反力", 15, 0);
    o.CreateTableHead("Y轴反力", 15, 0);
    const char* const names[2] = {"左支座", "右支座"};
    for (int n = 1; n <= 2; ++n) {
        float fx = 0.0f, fy = 0.0f;
        GetSupportForce(n, fx, fy, seismic);
        o.SetTableContent(CString(names[n - 1]));
        o.SetTableContent(CString::Formatted("%.2f", static_cast<double>(fx) * 0.001));
        o.SetTableContent(CString::Formatted("%.2f", static_cast<double>(fy) * 0.001));
    }
    o.EndTable();
    o << endl << tab;
}

bool CCBraceDesign::SetReverseActivity()
{
    // Each figure is its own mirror image: under the reversed loads the
    // tension-only bar left out of each pair works and its partner (the bar
    // before it) goes slack.
    std::vector<bool> active;
    for (const CBraceLine& l : m_Lines)
        active.push_back(l.m_bActive);
    auto paired = [](const CBraceLine& l) { return l.m_nType == 3 && l.m_bFlexible != 0; };
    for (size_t k = 1; k < m_Lines.size(); ++k)
        if (paired(m_Lines[k]) && !active[k] && paired(m_Lines[k - 1]) && active[k - 1]) {
            m_Lines[k].m_bActive = true;
            m_Lines[k - 1].m_bActive = false;
        }
    return true;
}
