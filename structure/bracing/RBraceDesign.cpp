// The roof bracing: its panels and bars, the gable wind on one chord, the
// input rules, and switching off flexible diagonals found in compression.
#include "RBraceDesign.h"

#include <algorithm>
#include <cmath>

#include "BraceStored.h"
#include "Graph.h"
#include "Output.h"
#include "SecBase.h"
#include "Stream.h"
#include "Tool.h"

namespace {

// Measured against the library's own precision and in either direction, so a suction load counts
// as well as a pressure.
bool NonZero(const CReal& v)
{
    return std::fabs(v.toD()) >= CReal::GetPrecision();
}

} // namespace

// Starts with four 6000 panels, a truss 24000 long. The bars come first, then the nodes: PrePare
// numbers the ends of the bars and hands out m_Loads, which GenerateLines has already filled
// through GuideForce. Virtual calls made here run this class's own versions.
CRBraceDesign::CRBraceDesign()
{
    m_SpanLen.assign(1, 6000.0);
    m_SpanNum.assign(1, 4);
    // A stored bracing reads its bars, nodes and loads over these at once:
    // they would be laid out for nothing at every bracing of a project
    // opened.
    if (CTool::MakingStoredTool())
        return;
    GenerateLines();
    // Every bar in, the nodes built; no analysis until the design runs.
    SetRigid(true);
    PrePare();
    m_bDiagonalsPending = !m_bRigid;
    GuideForce();
}

// The order of the calls is the order of the record. Pending comes last because it judges the
// inherited m_bRigid and m_Lines, which must be read before it.
template <class V>
void CRBraceDesign::StoredMembers(V& v)
{
    v.Part(stored::Inherited<CBraceDesign>());
    v.Real(&CRBraceDesign::m_MuZ);
    v.Real(&CRBraceDesign::m_ShareHeight);
    bracestored::VisitSeism(v);
    // The stored bars carry the diagonals found when it was designed. A
    // flexible system saved before it ever ran has every diagonal in: it
    // finds its compressed ones when it first runs, as a new one does.
    struct Pending : stored::PartDefaults {
        static void Load(CRBraceDesign& d, CStream&)
        {
            // One diagonal switched off is enough to show that the compressed ones were found;
            // bars of other kinds never decide it.
            d.m_bDiagonalsPending =
                !d.m_bRigid && std::all_of(d.m_Lines.begin(), d.m_Lines.end(),
                                           [](const CBraceLine& l) { return l.m_nType != 3 || l.m_bActive; });
        }
    };
    v.Part(Pending());
}

template class TStoredDesign<CRBraceDesign, CBraceDesign>;

CRBraceDesign::~CRBraceDesign() = default;

// A group with a count of 0 or less adds nothing, just as the loops over the panels run no turn
// for it. PrePare finds the last bar of the supported chord from this number, so m_SpanNum and
// m_SpanLen must be equally long.
int CRBraceDesign::PanelCount() const
{
    int n = 0;
    for (int32_t count : m_SpanNum)
        if (count > 0)
            n += count;
    return n;
}

// Settles the diagonals at once, so for a flexible system this runs an analysis, which the
// constructor puts off.
void CRBraceDesign::Generate()
{
    GenerateLines();
    SetRigidBrace();
}

// Lays n panels out as n supported chord bars, n loaded chord bars, n + 1 tie bars and 2n
// diagonals, 5n + 1 in all. With 4 panels these are the indices 0-3, 4-7, 8-12 and 13-20. PrePare
// and GetGraph find bars by this order, so a change here must be followed there.
void CRBraceDesign::GenerateLines()
{
    std::vector<CBraceLine> old;
    old.swap(m_Lines);
    m_Groups.clear();
    const CReal B = m_Bay;
    // Walks the panels of the span groups in order: f(x, length).
    auto walk = [&](auto&& f) {
        CReal x = 0.0;
        for (size_t i = 0; i < m_SpanNum.size() && i < m_SpanLen.size(); ++i)
            for (int k = 0; k < m_SpanNum[i]; ++k) {
                f(x, m_SpanLen[i]);
                x += m_SpanLen[i];
            }
        // The far end of the truss, which the tie bars need: each panel gives only the one at its
        // near end.
        return x;
    };
    walk([&](const CReal& x, const CReal& L) { m_Lines.emplace_back(x, 0.0, x + L, 0.0, 0, true); });
    walk([&](const CReal& x, const CReal& L) { m_Lines.emplace_back(x, B, x + L, B, 1, true); });
    // Four panels of 6000 put tie bars at 0, 6000, 12000 and 18000; the returned end, 24000,
    // places the fifth. With no panels a single tie bar at x = 0 is left.
    const CReal end = walk([&](const CReal& x, const CReal&) { m_Lines.emplace_back(x, 0.0, x, B, 2, true); });
    m_Lines.emplace_back(end, 0.0, end, B, 2, true);
    walk([&](const CReal& x, const CReal& L) {
        m_Lines.emplace_back(x, 0.0, x + L, B, 3, true);
        m_Lines.emplace_back(x + L, 0.0, x, B, 3, true);
    });
    ResetLinesID();
    GuideForce();
    // Every bar first gets the default of its kind and system; a kept section then replaces it. As
    // the count is 5n + 1, equal counts mean equal panel numbers, so index i is the same bar in
    // both lists even when lengths or the bay changed. The sections are cloned because the old
    // bars end with this function.
    for (CBraceLine& l : m_Lines) {
        l.SetSec(DefaultSection(l.m_nType, m_bRigid));
        if (l.m_nType == 3)
            l.m_bFlexible = m_bRigid ? 0 : 1;
    }
    // The same number of bars keeps the sections the engineer chose.
    if (old.size() == m_Lines.size())
        for (size_t i = 0; i < old.size(); ++i)
            if (old[i].GetSec())
                m_Lines[i].SetSec(static_cast<CSecBase*>(old[i].GetSec()->Clone()));
}

void CRBraceDesign::Design()
{
    // The flexible system's first analysis would run on them too.
    if (RefuseInputRun())
        return;
    // Must come before the base's run, which then checks the truss with its compressed diagonals
    // out. Once the diagonals are settled, this step is passed over and the present set stays.
    if (m_bDiagonalsPending && !m_bRigid)
        SetRigidBrace();
    m_bDiagonalsPending = false;
    CBraceDesign::Design();
}

// Turns the wind into a load per unit of chord length and gives each node half of the panel on
// either side. Panels of 6000 and 4000 give 3000w, 5000w and 2000w, together w times the whole
// length. n panels make n + 1 loads, and whatever m_Loads held before is replaced.
void CRBraceDesign::GuideForce()
{
    const CReal w = CReal(1.4) * m_W0 * m_MuS * m_MuZ * m_BetaZ * m_Adjust * m_ShareHeight;
    m_Loads.clear();
    CReal prev = 0.0;
    for (size_t i = 0; i < m_SpanNum.size() && i < m_SpanLen.size(); ++i)
        for (int k = 0; k < m_SpanNum[i]; ++k) {
            m_Loads.push_back(w * (prev + m_SpanLen[i]) / 2.0);
            prev = m_SpanLen[i];
        }
    m_Loads.push_back(w * prev / 2.0);
}

// Numbers the nodes in the order the bars first reach them: the supported chord from left to
// right, then the loaded chord. Tie bars and diagonals only join nodes that exist by then, so 4
// panels have 10 nodes.
void CRBraceDesign::PrePare()
{
    std::vector<CBracePoint> old;
    old.swap(m_Points);
    const int n = PanelCount();
    size_t r = 0;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        CBraceLine& bar = m_Lines[i];
        for (int end = 0; end < 2; ++end) {
            const CPt2D& pt = end == 0 ? bar.m_Start : bar.m_End;
            bool added = false;
            const int found = NodeAt(pt, added);
            if (added) {
                CBracePoint& node = m_Points[static_cast<size_t>(found)];
                // By default the truss rests on the two ends of the supported chord: the start of
                // bar 0 and the end of bar n - 1. With one panel both belong to the same bar.
                node.m_bSupport = (i == 0 && end == 0) || (n > 0 && i == static_cast<size_t>(n - 1) && end == 1);
                // A node beyond the load list (the list and the panels out of
                // step) carries no load.
                if (bar.m_nType == 1 && r < m_Loads.size()) {
                    node.m_bLoad = true;
                    // Only a newly added node takes a load, so a node shared by two chord bars
                    // takes one and r keeps step with the nodes from left to right. m_Loads keeps
                    // the whole wind, the node one bracing's share: 80000 between 2 bracings is
                    // 40000 each.
                    node.m_Load = m_Loads[r++] / CReal(static_cast<double>(m_fBraceNum));
                }
            }
            (end == 0 ? bar.m_nStart : bar.m_nEnd) = found;
        }
    }
    // An unchanged number of nodes means an unchanged number of panels, so supports set by hand
    // are carried over by index in place of the defaults. Loads are not carried over.
    if (old.size() == m_Points.size())
        for (size_t k = 0; k < old.size(); ++k)
            m_Points[k].m_bSupport = old[k].m_bSupport;
}

void CRBraceDesign::SetRigidBrace()
{
    m_bDiagonalsPending = false;
    if (m_bRigid) {
        PrePare();
        SetRigid(true);
        return;
    }
    // Diagonals switched off earlier must be back in before the analysis, or one that the present
    // loads would pull could never return.
    SetRigid(true);
    // Without a completed analysis nothing is known to be compressed: every
    // diagonal stays in.
    if (!Compute())
        return;
    // Compression is negative; a diagonal with no force stays in. The truss is not analysed again
    // here, so the forces left in the bars are still those with all diagonals in.
    for (CBraceLine& l : m_Lines)
        if (l.m_nType == 3 && l.m_Force < 0.0)
            l.m_bActive = false;
}

// The load goes from N to kN with its sign turned: 12500 at index 2 is written as node 3 with
// -12.500 in the sixth field.
CString CRBraceDesign::GetForceString(const CBracePoint& node, int index) const
{
    return CString::Formatted("%5ld,%5ld,%2ld,%10.3f,%10.3f,%10.3f,%14.3f,%14.3f,%14.3f\n",
                              static_cast<long>(index + 1), static_cast<long>(index + 1), 1L, 0.0, 0.0,
                              -node.m_Load.toD() / 1000.0, 0.0, 0.0, 0.0);
}

void CRBraceDesign::OutputHead()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    OutputBookStart("屋面支撑计算书");
    o << "开间为" << m_Bay / 1000.0 << "m,"
      << "共同作用支撑数为" << m_fBraceNum << "(风荷载将在这些屋面支撑间平均分配) 。" << endl
      << tab;
    o << "结构简图如下所示：" << endl << tab;
    CreateBitmap();
    if (m_hBitmap)
        o.InsertPic(*m_hBitmap);
    o << endl << tab;
    o << (m_bRigid ? "屋面支撑采用刚性支撑体系。" : "屋面支撑采用柔性支撑体系。") << endl << tab;
    OutputSections();
    o << endl << title(2) << title << " 荷载及内力计算" << endl << title(0) << tab;
    if (m_bSelfWeight)
        o << "恒载：分项系数为1.2，只考虑系杆自重。" << endl << tab;
    o << "风载：分项系数为1.4，荷载取值见结构简图。" << endl << tab;
    o << "风载导算参数见下: " << endl << tab;
    // From N/mm² to kN/m²: 0.00045 is printed as 0.45.
    o << tab << "基本风压: " << m_W0 * 1000.0 << "kN/m" << super("^2") << "；" << endl << tab;
    o << tab << "体型系数" << m_MuS << "，风压高度变化系数" << m_MuZ << "；" << endl << tab;
    o << tab << "风振系数为" << m_BetaZ << "；风压综合调整系数" << m_Adjust << "；" << endl << tab;
    o << tab << "分担风荷载的高度为 " << m_ShareHeight / 1000.0 << "m"
      << "。" << endl
      << tab;
    o << endl << tab;
    o << "结构风载下轴力设计值简图如下所示：" << endl << tab;
    InsertGraph(GetGraph(true, 2));
    o << endl << tab;
}

// Draws the bars for every kind, but dimensions, node numbers and load arrows for kind 0 only.
// Texts are gathered while drawing and moved clear at the very end, when all they could collide
// with is in place.
CPtr<CGraph> CRBraceDesign::GetGraph(bool picture, int kind)
{
    CPtr<CGraph> graph = NewGraph(picture);
    CGraph& g = *graph;
    const std::vector<CString> labels = BarLabels(picture, kind, false);
    const std::vector<SBarLabel> drawn = DrawBars(g, labels);
    std::vector<CText*> pointTexts;
    std::vector<CDim*> dims;
    CGMani& mani = *g.GetMani();
    if (kind == 0) {
        mani.SetCurLayer("Dim");
        for (size_t k = 0; k < m_Lines.size(); ++k) {
            const CBraceLine& l = m_Lines[k];
            if (l.m_nType == 0)
                dims.push_back(DrawDim(g, l.m_Start, l.m_End, (l.m_Start + l.m_End) / 2.0 - CPt2D(0.0, 2000.0)));
            // The first diagonal directly follows the tie bars, so the bar before it is the one at
            // the far end: with 4 panels, bar 12 ahead of diagonal 13.
            if (l.m_nType == 3) {
                // The last tie bar gives the bay, to the right of the truss.
                if (k > 0) {
                    const CBraceLine& tie = m_Lines[k - 1];
                    dims.push_back(
                        DrawDim(g, tie.m_Start, tie.m_End, (tie.m_Start + tie.m_End) / 2.0 + CPt2D(2000.0, 0.0)));
                }
                break;
            }
        }
    }
    mani.SetCurLayer("Support");
    for (const CBracePoint& p : m_Points)
        if (p.m_bSupport)
            DrawSupport(g, p.m_Pt);
    if (kind == 0) {
        if (!picture) {
            mani.SetCurLayer("Text");
            for (size_t k = 0; k < m_Points.size(); ++k)
                if (std::fabs(m_Points[k].m_Pt.y.toD()) < CReal::GetPrecision())
                    pointTexts.push_back(
                        DrawText(g, m_Points[k].m_Pt, CString::Formatted("%d", static_cast<int>(k + 1)), 10));
        }
        mani.SetCurLayer("Force");
        const CPt2D down(0.0, 1.0), side(-1.0, 0.0);
        // Runs through m_Loads along the loaded chord. The arrows show these whole loads in kN,
        // not the share that PrePare gives a node.
        size_t j = 0;
        for (size_t k = 0; k < m_Lines.size(); ++k) {
            const CBraceLine& l = m_Lines[k];
            if (l.m_nType == 1) {
                const CReal load = j < m_Loads.size() ? m_Loads[j] : CReal(0.0);
                // Counted even when no arrow is drawn, so that a zero load does not shift the
                // later ones to the wrong nodes.
                ++j;
                if (NonZero(load)) {
                    DrawArrow(g, l.m_Start, down, side);
                    pointTexts.push_back(DrawText(g, l.m_Start + CPt2D(200.0, 2000.0),
                                                  CString::Formatted("%.2f", load.toD() / 1000.0), 8));
                }
            } else if (l.m_nType == 2) {
                // n chord bars have shown the loads at their starts; the one left over belongs to
                // the end of the last of them, the bar just before the first tie bar.
                const CReal load = j < m_Loads.size() ? m_Loads[j] : CReal(0.0);
                if (NonZero(load) && k > 0) {
                    const CPt2D at = m_Lines[k - 1].m_End;
                    DrawArrow(g, at, down, side);
                    pointTexts.push_back(
                        DrawText(g, at + CPt2D(-200.0, 2000.0), CString::Formatted("%.2f", load.toD() / 1000.0), 10));
                }
                break;
            }
        }
    }
    ClearDrawnTexts(g, drawn, pointTexts, dims);
    return graph;
}

// ---------------------------------------------------------------- input rules

namespace {

constexpr double kExact = 0.0;

} // namespace

// The rule for IN_BRACENUM also keeps the divisor of the node loads in PrePare above 0.
const CRuleTable& CRBraceDesign::Rules()
{
    static const CRuleTable table({
        {IN_BAY, ERefuse::Below, 0.001, "屋面支撑的间距必须大于0！", kExact},
        {IN_BAY, ERefuse::Above, 50000.0, "屋面支撑的间距必须小于50000！", kExact},
        {IN_SHAREHEIGHT, ERefuse::Below, 0.001, "分担风荷载宽度必须大于0！", kExact},
        {IN_SHAREHEIGHT, ERefuse::Above, 50000.0, "分担风荷载宽度必须小于50000！", kExact},
        {IN_BRACENUM, ERefuse::AtMost, 0.0, "共同作用的支撑数必须大于0！", kExact},
    });
    return table;
}

const CRuleTable& CRBraceDesign::SpanRules()
{
    static const CRuleTable table({
        {IN_SPANLEN, ERefuse::AtMost, 0.0, "间距必须大于0！", kExact},
        {IN_SPANLEN, ERefuse::Above, 50000.0, "间距必须小于50000！", kExact},
        {IN_SPANNUM, ERefuse::Below, 1.0, "个数必须大于0！", kExact},
        {IN_SPANNUM, ERefuse::Above, 100.0, "个数必须小于100！", kExact},
    });
    return table;
}

const CRuleTable& CRBraceDesign::LoadRules()
{
    static const CRuleTable table({{IN_NODELOAD, ERefuse::Below, 0.001, "荷载设计值不得小于0.001kN！", kExact}});
    return table;
}

// A field other than these three gives false and leaves value as it was.
bool CRBraceDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_BAY: value = m_Bay.toD(); return true;
    case IN_SHAREHEIGHT: value = m_ShareHeight.toD(); return true;
    case IN_BRACENUM: value = m_fBraceNum; return true;
    }
    return false;
}

// Returns the first refusal found, or an empty string when the input is accepted: the base's
// checks first, then the span groups, then the node loads.
CString CRBraceDesign::InputRefusal() const
{
    const CString own = CBraceDesign::InputRefusal();
    if (!own.IsEmpty())
        return own;
    for (size_t i = 0; i < m_SpanLen.size() && i < m_SpanNum.size(); ++i) {
        const SInputRule* broken = SpanRules().FirstBroken([&](int32_t field, double& value) {
            // The span rules know just two fields, so whatever is not the length is the count.
            value = field == IN_SPANLEN ? m_SpanLen[i].toD() : static_cast<double>(m_SpanNum[i]);
            return true;
        });
        if (broken)
            return CString::Formatted("第%d组跨度：", static_cast<int>(i + 1)) + broken->message;
    }
    for (size_t i = 0; i < m_Loads.size(); ++i) {
        const SInputRule* broken = LoadRules().FirstBroken([&](int32_t field, double& value) {
            // m_Loads is in N and the rule in kN: a load of 0.5 is tested as 0.0005 and refused,
            // as is a load of 0.
            value = m_Loads[i].toD() * 0.001;
            return field == IN_NODELOAD;
        });
        if (broken)
            return CString::Formatted("节点荷载F%d：", static_cast<int>(i + 1)) + broken->message;
    }
    return CString();
}
