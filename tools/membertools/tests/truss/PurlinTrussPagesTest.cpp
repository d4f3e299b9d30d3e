// The purlin truss sheet run as the engineer runs it: the geometry check in
// its order, the panel suggestion and layout, the panel count taken from the
// design, the designation, typed loads, the deflection limit and an analysis
// through the engine against the method of joints.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <cstring>

#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "PurlinTrussPages.h"
#include "SecBase.h"
#include "SecData.h"
#include "WndData.h"

using namespace mttest;

namespace {

enum : int32_t {
    PTRUSS_HEIGHT = 24051,
    SLOPE = 24052,
    PTRUSS_SPAN = 24053,
    PANELS = 24054,
    NOVERT = 24058,
    ENDVERT = 24020,
    TOPBRACE = 24063,
    BOTTOMBRACE = 24064,
    FIXED = 23187,
    REGENERATE = 24073,
    BEARING = 24057,
    DEAD = 24053,
    WIND = 24060,
    LIMIT = 21016,
    CASE = 21014,
    VERTWELD = 21017,
    DIAGWELD = 21018,
    RECHECK = 24033,
};

class PurlinTrussPages : public SheetTest<CSH_PurlinTruss> {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        OpenTool(239);
    }
    CPTrussDesign& Design() { return m_Sheet->GetDesign(); }
    QWidget* Figure() { return &m_Sheet->m_Figure; }
    // What the message sink heard since the last call.
    CHeard Said{m_Said};
    // The geometry members, bit for bit.
    std::vector<uint64_t> Geometry()
    {
        const CPTrussDesign& d = Design();
        std::vector<uint64_t> out;
        for (const CReal* r : {&d.m_Height, &d.m_Slope, &d.m_TopBraceLen, &d.m_BottomBraceLen}) {
            const double v = r->toD();
            uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            out.push_back(bits);
        }
        out.push_back(d.m_OutPlaneFixed ? 1 : 0);
        out.push_back(static_cast<uint64_t>(d.m_VertWebType));
        return out;
    }
};

} // namespace

TEST_F(PurlinTrussPages, NewToolShowsItsDesignAndIsNamedByIt)
{
    EXPECT_EQ(Text(Figure(), PTRUSS_HEIGHT), "600");
    EXPECT_EQ(Text(Figure(), PTRUSS_SPAN), "12000");
    EXPECT_EQ(Text(Figure(), PANELS), "17");
    EXPECT_EQ(Text(&m_Sheet->m_Load, WIND), "-0.75075");
    EXPECT_EQ(Text(&m_Sheet->m_Load, BEARING), "1500");
    // The middle diagonals have their own pipe.
    const CString name = m_Item->GetDesc();
    EXPECT_EQ(name, PurlinTrussDesignation(600.0f, Design()));
    EXPECT_EQ(name.Left(13), CString("TEGMORA:600RJ"));
    EXPECT_NE(name.Find("(Φ21.3*2.0)"), -1) << name.str();
    // Five rows and the heading with end verticals; the sixth is the verticals.
    ASSERT_NE(m_Sheet->m_Figure.GetGrid(), nullptr);
    EXPECT_EQ(m_Sheet->m_Figure.GetGrid()->GetRowCount(), 7);
    EXPECT_EQ(m_Sheet->m_Figure.GetGrid()->GetItemText(6, 0), CString("直腹杆"));
}

TEST_F(PurlinTrussPages, GeometryCheckRefusesInItsOrderAndKeepsThePreviousValue)
{
    struct SCase {
        int32_t id;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {PTRUSS_HEIGHT, "100", "桁架高度必须大于100mm！"},
        {PTRUSS_HEIGHT, "100.5", ""},
        {PTRUSS_HEIGHT, "3000", "桁架高度必须小于3000mm！"},
        {PTRUSS_HEIGHT, "2999", ""},
        {PTRUSS_SPAN, "2500", "桁架跨度必须大于2500mm！"},
        {PTRUSS_SPAN, "30000", "桁架跨度必须小于30000mm！"},
        {SLOPE, "0", ""},
        {SLOPE, "0.1005", ""},
        {SLOPE, "0.102", "屋面坡度必须小于0.1！"},
        {PANELS, "2", ""},
        {PANELS, "100", ""},
        {PANELS, "1", "桁架分段数必须大于2！"},
        {PANELS, "101", "桁架分段数必须小于100！"},
        {TOPBRACE, "12000", ""},
        {TOPBRACE, "12001", "上弦平面外计算长度不能大于跨度！"},
        {BOTTOMBRACE, "12001", "下弦平面外计算长度不能大于跨度！"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = Text(Figure(), c.id);
        Type(Figure(), c.id, c.typed);
        const bool passed = m_Sheet->m_Figure.CheckInput();
        EXPECT_EQ(Said(), c.message);
        EXPECT_EQ(passed, *c.message == 0);
        if (!passed) {
            // The value before the refused one is back.
            double v = 0;
            ASSERT_TRUE(m_Sheet->m_Figure.GetValue(c.id, v));
            EXPECT_EQ(CString::Formatted("%g", v).str(), before);
            Type(Figure(), c.id, before.c_str());
        }
    }
    // A span no greater than the height.
    Type(Figure(), PTRUSS_HEIGHT, "2900");
    Type(Figure(), PTRUSS_SPAN, "2900");
    EXPECT_FALSE(m_Sheet->m_Figure.CheckInput());
    EXPECT_EQ(Said(), "桁架跨度必须大于高度！");
}

TEST_F(PurlinTrussPages, PanelSuggestionAndLayout)
{
    Type(Figure(), PTRUSS_SPAN, "29000");
    Type(Figure(), PTRUSS_HEIGHT, "150");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(Ctl(Figure(), PANELS), &in);
    EXPECT_EQ(Text(Figure(), PANELS), "167");
    EXPECT_FALSE(m_Sheet->m_Figure.CheckInput());
    EXPECT_EQ(Said(), "桁架分段数必须小于100！");

    Type(Figure(), PTRUSS_SPAN, "12000");
    Type(Figure(), PTRUSS_HEIGHT, "600");
    QApplication::sendEvent(Ctl(Figure(), PANELS), &in);
    EXPECT_EQ(Text(Figure(), PANELS), "17");
    Type(Figure(), PANELS, "20");
    Click(Figure(), REGENERATE);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Design().m_PanelNum, (std::vector<int32_t>{1, 19}));
    EXPECT_NEAR(Design().m_TopLen[0].toD(), 600.0, 1e-9);
    EXPECT_NEAR(Design().m_BottomLen[0].toD(), 300.0, 1e-9);
    EXPECT_NEAR(Design().GetSpan().toD(), 12000.0, 1e-6);
    for (const CTrussLine& l : Design().m_Lines)
        ASSERT_NE(l.m_pSec, nullptr);
}

// Each row writes its member as it is read, yet the geometry reaches the
// design whole or not at all. The panel suggestion works from what the page
// shows and takes nothing; a refused geometry, by the check or on the
// layout's path, leaves the members as the last accepted check left them.
TEST_F(PurlinTrussPages, RefusedGeometryKeepsTheDesignsLastAcceptedBits)
{
    const std::vector<uint64_t> accepted = Geometry();
    const std::vector<int32_t> panels = Design().m_PanelNum;
    Type(Figure(), PTRUSS_SPAN, "29000");
    Type(Figure(), PTRUSS_HEIGHT, "150");
    Type(Figure(), SLOPE, "0.08");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(Ctl(Figure(), PANELS), &in);
    // 29000 × 1.732 / (2 × 150) = 167.4
    EXPECT_EQ(Text(Figure(), PANELS), "167");
    EXPECT_EQ(Geometry(), accepted);
    EXPECT_FALSE(m_Sheet->m_Figure.CheckInput());
    EXPECT_EQ(Said(), "桁架分段数必须小于100！");
    EXPECT_EQ(Geometry(), accepted);

    Type(Figure(), PTRUSS_SPAN, "12000");
    Type(Figure(), PTRUSS_HEIGHT, "3000");
    Click(Figure(), NOVERT);
    EXPECT_EQ(Said(), "桁架高度必须小于3000mm！");
    EXPECT_EQ(Geometry(), accepted);
    EXPECT_EQ(Design().m_PanelNum, panels);

    // Accepted, all of it reaches the design.
    Type(Figure(), PTRUSS_HEIGHT, "700.7");
    Type(Figure(), PANELS, "17");
    Click(Figure(), REGENERATE);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Design().m_Height.toD(), 700.7);
    EXPECT_EQ(Design().m_Slope.toD(), 0.08);
    EXPECT_EQ(Design().m_VertWebType, 0);
    EXPECT_EQ(m_Item->GetDesc().Left(13), CString("TEGMORA:700RJ"));
}

// A stored truss of 20 panels regenerates as 20, not as the 17 of a new one.
TEST_F(PurlinTrussPages, PanelCountComesFromTheDesign)
{
    auto item = NewItem(239);
    auto* stored = static_cast<CPTrussDesign*>(item->GetData());
    SetPanels(*stored, PurlinTrussPanels(12000.0, 20));
    stored->Generate();
    AssignSections(*stored);
    CHostView view;
    auto* sheet = dynamic_cast<CSH_PurlinTruss*>(Open(*item, view));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Text(&sheet->m_Figure, PANELS), "20");
    Click(&sheet->m_Figure, REGENERATE);
    EXPECT_EQ(sheet->GetDesign().GetNum(), 20);
}

TEST_F(PurlinTrussPages, SharedDiagonalSectionIsOneGroup)
{
    Design().m_pTopSec->Set(SEC_TW, 2.5);
    Design().m_pBottomSec->Set(SEC_TW, 2.5);
    Design().m_pMidDiagSec = Design().m_pEndDiagSec;
    m_Sheet->AssignSections();
    EXPECT_EQ(m_Item->GetDesc(), CString("TEGMORA:600RJ2.5/2.5-Φ26.8*2.0"));
}

TEST_F(PurlinTrussPages, TypedLoadsGuideTheForcesWithoutAnAnalysis)
{
    QWidget* load = &m_Sheet->m_Load;
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1) << Said();
    Type(load, DEAD, "0.3");
    EXPECT_NEAR(Design().m_Dead.toD(), 0.0003, 1e-9);
    EXPECT_TRUE(m_Sheet->IsChanged());
    // The node loads follow the typed load at once.
    double dead = 0.0;
    for (const CTrussPoint& p : Design().m_Points)
        dead += p.m_Dead.toD();
    EXPECT_NEAR(dead, 0.0003 * 1500.0 * 12000.0, 1.0);
    EXPECT_TRUE(Design().m_results.empty());
}

TEST_F(PurlinTrussPages, DeflectionLimitAboveZero)
{
    ShowTab(m_Sheet, 2);
    const CReal limit = Design().m_DefLimit;
    QWidget* result = &m_Sheet->m_Result;
    for (const char* typed : {"0", "-5"}) {
        SCOPED_TRACE(typed);
        Type(result, LIMIT, typed);
        m_Sheet->m_Result.LimitEdited();
        EXPECT_EQ(Said(), "挠度限值不得小于或者等于0！");
        EXPECT_EQ(Design().m_DefLimit, limit);
    }
    Choose(result, CASE, 1);
    EXPECT_EQ(Text(result, LIMIT), "300");
    Type(result, LIMIT, "350");
    m_Sheet->m_Result.LimitEdited();
    EXPECT_EQ(Said(), "");
    EXPECT_DOUBLE_EQ(Design().m_LiveDefLimit.toD(), 350.0);
}

// The limits and weld legs are the design's own: a limit shows as it is
// held and a refused one leaves the case's member bit for bit; a weld typed
// reaches the design with its re-check.
TEST_F(PurlinTrussPages, LimitsAndWeldsAreTheDesignsOwn)
{
    ShowTab(m_Sheet, 2);
    QWidget* result = &m_Sheet->m_Result;
    Type(result, LIMIT, "250.3");
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Design().m_DefLimit.toD(), 250.3);
    Type(result, LIMIT, "0");
    EXPECT_EQ(Said(), "挠度限值不得小于或者等于0！");
    EXPECT_EQ(Design().m_DefLimit.toD(), 250.3);
    EXPECT_EQ(Text(result, LIMIT), "250.3");
    Type(result, VERTWELD, "5");
    Click(result, RECHECK);
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(Design().m_VertWeld.toD(), 5.0);
    // A weld leg of 0 has no throat: the design's own rule refuses it where
    // it is typed, and the member keeps its bits.
    const double diag = Design().m_DiagWeld.toD();
    ASSERT_GT(diag, 0.0);
    Type(result, DIAGWELD, "0");
    Click(result, RECHECK);
    EXPECT_EQ(Said(), "斜腹杆焊脚尺寸必须大于0！");
    EXPECT_EQ(Design().m_DiagWeld.toD(), diag);
}

// Span 4000, height 600, four panels with end verticals, 10 kN at the loaded
// top nodes: the page's analysis gives the method-of-joints forces.
TEST_F(PurlinTrussPages, AnalysisThroughTheEngineFromThePages)
{
    Type(Figure(), PTRUSS_SPAN, "4000");
    Type(Figure(), PANELS, "4");
    Click(Figure(), ENDVERT);
    Click(Figure(), REGENERATE);
    ASSERT_EQ(Said(), "");
    ASSERT_EQ(Design().m_PanelNum, (std::vector<int32_t>{1, 3}));
    CPTrussDesign& d = Design();
    d.m_W0 = 0.0;
    d.m_Dead = 0.0;
    d.m_Live = 0.0;
    m_Sheet->UpdatePages();
    for (CTrussPoint& p : d.m_Points) {
        const double x = p.m_Pt.x.toD(), y = p.m_Pt.y.toD();
        const bool loaded = std::fabs(y) < 1e-6 &&
                            (std::fabs(x - 500) < 1e-6 || std::fabs(x - 1000) < 1e-6 || std::fabs(x - 2000) < 1e-6 ||
                             std::fabs(x - 3000) < 1e-6 || std::fabs(x - 3500) < 1e-6);
        p.m_Point = loaded ? 10000.0 : 0.0;
        p.m_ConsLive = 0.0;
    }
    m_Sheet->MarkChanged();
    ShowTab(m_Sheet, 2);
    EXPECT_EQ(Said(), "");
    ASSERT_FALSE(d.m_results.empty());
    EXPECT_FALSE(m_Sheet->IsChanged());
    // Dead load slot: the point loads are dead loads.
    struct SBar {
        double x1, y1, x2, y2, N;
    } bars[] = {{1000, 0, 2000, 0, -37.5}, {500, -600, 1500, -600, 33.333}, {500, -600, 0, 0, 32.543}};
    for (const SBar& b : bars) {
        const CTrussLine* found = nullptr;
        for (const CTrussLine& l : d.m_Lines) {
            auto at = [](const CPt2D& p, double x, double y) {
                return std::fabs(p.x.toD() - x) < 1e-6 && std::fabs(p.y.toD() - y) < 1e-6;
            };
            if ((at(l.m_Start, b.x1, b.y1) && at(l.m_End, b.x2, b.y2)) ||
                (at(l.m_Start, b.x2, b.y2) && at(l.m_End, b.x1, b.y1)))
                found = &l;
        }
        ASSERT_NE(found, nullptr) << b.x1 << "," << b.y1;
        EXPECT_NEAR(found->m_N[TRUSS_SLOT_DEAD].toD() / 1000.0, b.N, 0.01);
    }
    // Shown again without a change: no second analysis, the same rows.
    const size_t rows = d.m_results.size();
    d.m_NeedCompute = true; // would analyse if asked to
    m_Sheet->m_Result.OnSetActive();
    EXPECT_TRUE(d.m_NeedCompute) << "no analysis ran";
    EXPECT_EQ(d.m_results.size(), rows);
}

// An area load is far below CReal's tolerance in N/mm²: a changed load must
// still mark the design, or the next calculation shows the old forces.
TEST_F(PurlinTrussPages, ChangedAreaLoadMarksTheDesign)
{
    ShowTab(m_Sheet, 2);
    ASSERT_FALSE(m_Sheet->IsChanged()) << Said();
    auto* dead = dynamic_cast<QLineEdit*>(Ctl(&m_Sheet->m_Load, DEAD));
    ASSERT_NE(dead, nullptr);
    dead->setText("0.5"); // no typing signal: only the sheet's transfer sees it
    m_Sheet->UpdateDesign();
    EXPECT_NEAR(Design().m_Dead.toD(), 0.0005, 1e-9);
    EXPECT_TRUE(m_Sheet->IsChanged());
}

// A height typed without pressing regenerate still reaches the members'
// places before the analysis: the checks and the forces see one truss.
TEST_F(PurlinTrussPages, ChangedHeightRebuildsTheModelBeforeItsAnalysis)
{
    Type(Figure(), PTRUSS_HEIGHT, "800");
    ShowTab(m_Sheet, 2);
    double low = 0.0;
    for (const CTrussPoint& p : Design().m_Points)
        low = std::min(low, p.m_Pt.y.toD());
    EXPECT_NEAR(low, -800.0, 1e-6);
    for (const CTrussLine& l : Design().m_Lines)
        ASSERT_NE(l.m_pSec, nullptr);
}

// An analysis that could not run leaves the change marked: the next
// calculation analyses again instead of checking forces never computed.
TEST_F(PurlinTrussPages, FailedAnalysisStaysMarked)
{
    Design().m_Lines[0].SetSec(nullptr);
    m_Sheet->MarkChanged();
    m_Sheet->Calculate();
    EXPECT_EQ(Said(), "某些构件没有指定截面，无法进行计算。");
    EXPECT_TRUE(m_Sheet->IsChanged());
    EXPECT_TRUE(Design().m_results.empty());
    m_Sheet->AssignSections();
    m_Sheet->Calculate();
    EXPECT_FALSE(m_Sheet->IsChanged());
    EXPECT_FALSE(Design().m_results.empty());
}

// The wind dialog's height is the roof's height, never the purlin spacing: it
// starts with none, so the height dialog offers 10 m. Terrain A at 8 m takes
// the 10 m value of GB 50009-2001 table 7.2.1, μz = 1.38 (CECS 102:2002
// A.0.1), and wk = −1.3 × 1.38 × 1 × 1.05 × 0.55 = −1.036035 kN/m². Reopened,
// the dialog keeps that μz: w0 0.6 gives −1.3 × 1.38 × 1.05 × 0.6 = −1.130220.
TEST_F(PurlinTrussPages, WindTakesTheHeightFactorOfTheRoofNotTheSpacing)
{
    enum : int32_t { WINDBUTTON = 21036, MUZ = 21057, MUZ_BUTTON = 21071, W0 = 21059 };
    enum : int32_t { ENDHEIGHT = 21050, ROUGHNESS = 21051 };
    QWidget* load = &m_Sheet->m_Load;
    ASSERT_EQ(ShowTab(m_Sheet, 1), 1) << Said();
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Text(w, MUZ), "1");
        WhenShown([](QWidget* h) {
            EXPECT_EQ(Text(h, ENDHEIGHT), "10");
            Choose(h, ROUGHNESS, 0);
            Type(h, ENDHEIGHT, "8");
            Click(h, IDOK);
        });
        Click(w, MUZ_BUTTON);
        EXPECT_EQ(Text(w, MUZ), "1.38");
        Click(w, IDOK);
    });
    Click(load, WINDBUTTON);
    EXPECT_NEAR(Design().m_Wind.toD() * 1000.0, -1.036035, 1e-5);
    EXPECT_NEAR(Design().HeightFactor().toD(), 1.38, 1e-5);
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(Text(w, MUZ), "1.38");
        Type(w, W0, "0.6");
        Click(w, IDOK);
    });
    Click(load, WINDBUTTON);
    EXPECT_NEAR(Design().m_Wind.toD() * 1000.0, -1.13022, 1e-5);
}
