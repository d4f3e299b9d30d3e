// The area-loaded truss: its bars from the truss base, its node loads from
// the area loads over the gap, and the analysis run; no member checks.
#include "BTrussDesign.h"

#include <cmath>

#include "BraceDesign.h"
#include "Dim.h"
#include "GEnv.h"
#include "GText.h"
#include "Graph.h"
#include "Mat.h"
#include "SecI.h"
#include "SecPipe.h"
#include "SecRect.h"
#include "Stream.h"
#include "StoredMembers.h"

namespace {

// The default section of a bar kind: I sections for the chords, pipes for
// the verticals and diagonals, a rectangle for the end diagonals.
CSecBase* DefaultSection(int kind)
{
    switch (kind) {
    case TRUSS_BAR_BOTTOM:
    case TRUSS_BAR_TOP: return new CSecI;
    case TRUSS_BAR_VERT:
    case TRUSS_BAR_DIAG: return new CSecPipe;
    default: return new CSecRect;
    }
}

// The line load of a bar in load case c (0 to 4).
CReal LineLoad(const CTrussLine& l, int c)
{
    switch (c) {
    case 0: return l.m_QDead;
    case 1: return l.m_QLive;
    case 2: return l.m_QHang;
    case 3: return l.m_QConsLive;
    case 4: return l.m_QConsDead;
    default: return 0.0;
    }
}

using BT = CBTrussDesign;

// The bracing truss's own numbers in stream order: the record, the
// assignment and the comparison walk this one list. The area loads compare
// in kN/m²: the shared tolerance on N/mm² would take 3 and 2.5 kN/m² for
// equal.
const auto VisitBracingTrussOwn = [](auto& v) {
    v.Real(&BT::m_Gap1);
    v.Real(&BT::m_Gap2);
    v.AreaLoad(&BT::m_Load0);
    v.AreaLoad(&BT::m_Load1);
    v.AreaLoad(&BT::m_Load3);
    v.AreaLoad(&BT::m_Load4);
    v.AreaLoad(&BT::m_Load2);
    v.Real(&BT::m_ConcThick);
};

} // namespace

CBTrussDesign::CBTrussDesign()
{
    m_TopLen = {600.0, 600.0};
    m_BottomLen = {300.0, 600.0};
    m_PanelNum = {1, 14};
    m_Height = 500.0;
    Generate();
}

template <class V>
void CBTrussDesign::StoredMembers(V& v)
{
    struct Saveable : stored::PartDefaults {
        static void Save(CBTrussDesign& d, CStream&) { d.CheckSaveable(); }
    };
    // The material by its identifier in the project's table (0: none).
    struct Material : stored::PartDefaults {
        static void Save(CBTrussDesign& d, CStream& ar)
        {
            const CPtr<CMatConcrete>& mat = d.GetMat();
            ar << static_cast<int64_t>(mat ? mat->GetID() : 0);
        }
        static void Load(CBTrussDesign& d, CStream& ar)
        {
            int64_t id = 0;
            ar >> id;
            d.m_Mat = ProjectConcrete(id);
        }
        static void Copy(CBTrussDesign& d, const CBTrussDesign& o) { d.m_Mat = o.m_Mat; }
        static bool Equal(const CBTrussDesign& d, const CBTrussDesign& o) { return d.m_Mat.get() == o.m_Mat.get(); }
    };
    v.Part(Saveable());
    VisitBracingTrussOwn(v);
    v.Part(Material());
    v.Part(stored::Inherited<CTrussDesign>());
}

template class TStoredDesign<CBTrussDesign, CTrussDesign>;

CBTrussDesign::~CBTrussDesign() = default;

float CBTrussDesign::GetGap() const
{
    return static_cast<float>((m_Gap1.toD() + m_Gap2.toD()) / 2.0);
}

const CPtr<CMatConcrete>& CBTrussDesign::GetMat() const
{
    if (!m_Mat)
        m_Mat = DefaultConcrete();
    return m_Mat;
}

void CBTrussDesign::Design()
{
    // A refused truss whose sections are all there failed in its analysis:
    // forces of an earlier run would not belong to it.
    if (!StartDesign({}) && CheckSec()) {
        for (CTrussLine& l : m_Lines)
            for (CReal& n : l.m_N)
                n = 0.0;
        for (CTrussPoint& p : m_Points)
            for (CReal& d : p.m_Disp)
                d = 0.0;
    }
    OutputHead();
    m_pOutput = nullptr;
}

void CBTrussDesign::Generate()
{
    BuildBars(TRUSS_BAR_DIAG, 0.0, {2});
    PrePare();
    ResetLinesID();
    GuideForce();
    for (CTrussLine& l : m_Lines)
        l.m_pSec.reset(DefaultSection(l.m_Type));
}

void CBTrussDesign::PrePare()
{
    // No point load of an earlier layout stays.
    m_Points.clear();
    BuildNodes(false);
}

void CBTrussDesign::GuideForce()
{
    SpreadAreaLoads(GetGap(), m_Load0, m_Load1, m_Load3, m_Load4, m_Load2);
}

CReal CBTrussDesign::GetNodeLoad(const CTrussPoint& p, const CReal& self, int, int c) const
{
    switch (c) {
    case 0: return p.m_Dead + p.m_Point + self;
    case 1: return p.m_Live;
    case 2: return p.m_Hang;
    case 3: return p.m_ConsLive;
    case 4: return p.m_ConsDead;
    default: return 0.0;
    }
}

CRect CBTrussDesign::GetBitmapRect() const
{
    return CRect(0, 0, 450, 200);
}

CPtr<CGraph> CBTrussDesign::GetGraph(bool print, int label, int loadCase)
{
    CPtr<CGraph> graph = NewGraph(print);
    CGraph& g = *graph;
    CGMani& mani = *g.GetMani();
    CGEnv& env = CGEnv::Inst();

    bool firstVertical = true;
    int k = 0;
    for (const CTrussLine& l : m_Lines) {
        ++k;
        mani.SetCurLayer(CString(l.m_Select ? "TrussSel" : "Truss"));
        mani.AddLine(l.m_Start, l.m_End);
        if (label == 3)
            continue;
        CString text;
        if (label == 0 && print)
            text = CString::Formatted("%.0f", l.GetLength().toD());
        else if (label == 1)
            text = CString::Formatted("%d", k);
        else if (label == 2)
            text = CString::Formatted("%.2f", l.m_NMax.toD());
        mani.SetCurLayer(CString("Text"));
        AddBarLabel(mani, l.m_Start, l.m_End, text, firstVertical);
    }

    std::vector<CPt2D> supports;
    for (const CTrussPoint& p : m_Points) {
        if (p.m_Select) {
            mani.SetCurLayer(CString("TrussDotSel"));
            mani.AddCircle(p.m_Pt, 60.0);
        }
        if (p.m_Support) {
            supports.push_back(p.m_Pt);
            mani.SetCurLayer(CString("Support"));
            AddSupport(mani, p.m_Pt);
        }
    }
    // The overall dimension and the load texts sit between the first two
    // supports; a truss without two has neither.
    const bool twoSupports = supports.size() >= 2;
    const CPt2D between = twoSupports ? (supports[0] + supports[1]) / 2.0 : CPt2D();

    if (label == 0) {
        mani.SetCurLayer(CString("Text"));
        for (const CTrussLine& l : m_Lines) {
            if (l.m_Type != TRUSS_BAR_TOP && l.m_Type != TRUSS_BAR_BOTTOM)
                continue;
            const double off = l.m_Type == TRUSS_BAR_TOP ? 400.0 : -400.0;
            mani.Add(CDim(l.m_Start, l.m_End, (l.m_Start + l.m_End) / 2.0 + CPt2D(0.0, off), CString()));
        }
        if (twoSupports)
            mani.Add(CDim(supports[0], supports[1], between + CPt2D(0.0, 800.0), CString()));
    }

    if (loadCase < 0)
        return graph;
    g.SetCurTextStyle(CString("22"));
    mani.SetCurLayer(CString("Force"));
    // Arrows 500 long with a head 200 long at 80°.
    const double R = 500.0, b = 200.0 * std::cos(80.0 * M_PI / 180.0), h = 200.0 * std::sin(80.0 * M_PI / 180.0);
    // Onto a top-chord point from above for a positive load, up from it for
    // a negative one.
    auto topArrow = [&](double x, double y, bool down) {
        if (down)
            AddArrow(mani, x, y + h, y + R, y, true, b, h);
        else
            AddArrow(mani, x, y + R - h, y, y + R, false, b, h);
    };
    auto loadText = [&](const CPt2D& at, const CString& text, int align) {
        env.SetTextAlign(align);
        mani.Add(CText(at, text, 0.0));
    };
    bool topLabelled = false, bottomLabelled = false;
    for (const CTrussLine& l : m_Lines) {
        const bool top = l.m_Type == TRUSS_BAR_TOP;
        if (!top && l.m_Type != TRUSS_BAR_BOTTOM)
            continue;
        // The top chord shows cases 0, 1, 3 and 4, the bottom chord case 2.
        const bool shown = top ? loadCase <= 4 && loadCase != 2 : loadCase == 2;
        const double v = shown ? LineLoad(l, loadCase).toD() : 0.0;
        if (CReal(v) == 0.0)
            continue;
        const CString text = CString::Formatted("%.2fkN/m", std::fabs(v));
        bool& labelled = top ? topLabelled : bottomLabelled;
        if (!labelled && twoSupports) {
            if (top)
                loadText(between, text, 6);
            else
                loadText(CPt2D(between.x, l.m_Start.y), text, 14);
        }
        labelled = true;
        for (const CPt2D& at : {l.m_Start, (l.m_Start + l.m_End) / 2.0, l.m_End}) {
            const double x = at.x.toD(), y = at.y.toD();
            if (top)
                topArrow(x, y, v > 0.0);
            else if (v > 0.0) // hangs below the bar, pointing down
                AddArrow(mani, x, y - R + h, y, y - R, true, b, h);
            else
                AddArrow(mani, x, y - h, y - R, y, false, b, h);
        }
    }
    if (loadCase == 5) {
        for (const CTrussPoint& p : m_Points) {
            const double v = p.m_Point.toD();
            if (CReal(v) == 0.0)
                continue;
            const double x = p.m_Pt.x.toD(), y = p.m_Pt.y.toD();
            topArrow(x, y, v > 0.0);
            loadText(CPt2D(x, y + R), CString::Formatted("%.2fkN", std::fabs(v) * 0.001), 14);
        }
    }
    return graph;
}
