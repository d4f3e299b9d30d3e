// The views of the crane beam's construction drawing: the worked chains of
// the elevation, the short stiffeners, the bottom view, the section titles,
// the layout of all views, the data that must not hang or crash a view, and
// every variant written to DXF for ezdxf's audit.
#include <algorithm>
#include <set>
#include <cmath>
#include <string>
#include <vector>

#include "CraneDrawSupport.h"
#include "CraneTestSupport.h"
#include "GLLStr.h"
#include "Graph.h"
#include "SecBase.h"
#include "StructTestUtil.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::DefaultSpan;
using cranetest::DimRec;
using cranetest::DimsOf;
using cranetest::SetWeldedI;

namespace {

// The texts of the dimensions whose measured points lie at drawing height y.
std::vector<std::string> ChainAt(const std::vector<DimRec>& dims, double y)
{
    std::vector<std::pair<double, std::string>> row;
    for (const DimRec& r : dims)
        if (std::fabs(r.y1 - y) < 1e-6 && std::fabs(r.y2 - y) < 1e-6 && r.x1 != r.x2)
            row.push_back({std::min(r.x1, r.x2), r.text});
    std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> texts;
    for (const auto& p : row)
        texts.push_back(p.second);
    return texts;
}

double TextUnit(const CraneProbe& d)
{
    CGraph& g = *d.m_Drawing.GetCurGraph();
    return (g.GetCurTextStyle()->GetTextH() * g.GetDrawProp() * g.GetMinTextProp()).toD();
}

} // namespace

TEST_F(CraneBeamTest, ElevationChainOfTheDefaultSpan)
{
    CraneProbe d;
    DefaultSpan(d);
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(1, 0, false, CString());
    const double th = TextUnit(d);
    const double sy = 20.0 / 20.0;
    const std::vector<DimRec> dims = DimsOf(g->GetBlockByName("Front"));
    const std::vector<std::string> chain = ChainAt(dims, -500 * sy - 0.2 * th);
    // The stiffener chain and the flat support dimensions stand on the
    // same base line, each at its place along the span, every gap once.
    const std::vector<std::string> stiffeners = {"5", "45", "1450", "6×1500", "1450", "45", "5"};
    for (const std::string& t : stiffeners)
        EXPECT_GE(std::count(chain.begin(), chain.end(), t), std::count(stiffeners.begin(), stiffeners.end(), t)) << t;
    EXPECT_EQ(std::count(chain.begin(), chain.end(), "1450"), 2) << "the first gap is measured once";
    // The end height at the right end.
    bool height = false;
    for (const DimRec& r : dims)
        height = height || (r.text == "1000" && r.x1 == r.x2);
    EXPECT_TRUE(height);

    // The stiffener layout picture has the stiffener chain only.
    g = d.m_Drawing.OutputGraph(1, 3, true, CString("图"));
    const std::vector<DimRec> layout = DimsOf(g->GetBlockByName("Front"));
    EXPECT_EQ(layout.size(), 5u + 2u);
}

// A protruding plate under flanges of different thickness: the left column
// is one chain, the second dimension starting where the first ends; with a
// flange too thin for the first one the chain starts at the top.
TEST_F(CraneBeamTest, ElevationLeftColumnIsOneChain)
{
    for (double tf1 : {20.0, 30.0, 10.0}) {
        CraneProbe d;
        DefaultSpan(d);
        SetWeldedI(d, 1000, 400, 400, 10, tf1, 16);
        d.m_Detail.m_nSupport = 1;
        d.m_Detail.m_PRibHfw = 8;
        d.m_Detail.GetRibPos();
        d.m_Drawing.OutputGraph(1, 0, false, CString());
        const double th = TextUnit(d);
        std::vector<DimRec> column;
        for (const DimRec& r : DimsOf(d.m_Drawing.GetCurGraph()->GetBlockByName("Front")))
            if (std::fabs(r.x1 + 0.2 * th) < 1e-6 && r.x1 == r.x2)
                column.push_back(r);
        const double top = 500, start = tf1 > 10 ? top - tf1 + 10 : top;
        ASSERT_EQ(column.size(), tf1 > 10 ? 3u : 2u) << tf1;
        size_t i = 0;
        if (tf1 > 10) {
            EXPECT_EQ(column[0].y1, top);
            EXPECT_EQ(column[0].y2, start);
            i = 1;
        }
        EXPECT_EQ(column[i].y1, start) << tf1;
        EXPECT_EQ(column[i].y2, -500) << tf1;
        EXPECT_EQ(column[i].text, std::to_string(static_cast<int>(start + 500))) << tf1;
    }
}

TEST_F(CraneBeamTest, ShortStiffenersOfOnePanel)
{
    struct Case {
        double a1;
        int m;
        const char* text;
    } const cases[] = {{500, 3, "500*3"}, {800, 1, "1500"}, {750, 2, "750*2"}, {0, 0, "1500"}, {-5, 0, "1500"}};
    for (const Case& c : cases) {
        CraneProbe d;
        DefaultSpan(d);
        d.m_Detail.m_SRibA = c.a1;
        d.m_Drawing.InitGraph(true, false);
        d.m_Drawing.GetCurGraph()->GetMani()->SetCurBlock("Front");
        EXPECT_EQ(d.m_Drawing.GenSRibGraph(1500, 3000, 0), c.m) << c.a1;
        const std::vector<DimRec> dims = DimsOf(d.m_Drawing.GetCurGraph()->GetBlockByName("Front"));
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_EQ(dims[0].text, c.text);
    }
}

TEST_F(CraneBeamTest, BottomViewOfTheDefaultSpan)
{
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_SupHoleD1 = 350;
    d.m_Detail.m_SupHoleD3 = 100;
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(2, 0, false, CString());
    const std::vector<DimRec> dims = DimsOf(g->GetBlockByName("Below"));
    const double sx = 20.0 / 30.0;
    std::vector<double> starts;
    bool overall = false;
    for (const DimRec& r : dims) {
        if (r.text == "350" || r.text == "100")
            starts.push_back(std::lround(std::min(r.x1, r.x2) / sx));
        overall = overall || r.text == "12000";
    }
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<double>{50, 400, 11500, 11600}));
    EXPECT_TRUE(overall);
}

// Every view, in every support, bay and end form, with and without the
// longitudinal and short stiffeners, passes ezdxf's audit; so do data that
// give no stiffener spacing or an empty stiffener list.
TEST_F(CraneBeamTest, ConstructionDrawingsPassTheAudit)
{
    struct Case {
        int support, bay, varEnd, endType, ribs;
    };
    std::vector<Case> cases;
    for (int support : {0, 1, 2})
        for (int bay : {0, 1, 2})
            cases.push_back({support, bay, 0, 0, 0});
    for (int endType : {0, 1, 2})
        for (int ribs : {0, 1})
            cases.push_back({2, 1, 1, endType, ribs});
    // Brake kinds 0 to 2 in both column rows, bolted and welded.
    for (int brake = 0; brake < 6; ++brake)
        cases.push_back({0, 0, 0, 0, 10 + brake});
    structtest::CDxfExports drawings;
    std::vector<std::string> whats;
    for (const Case& c : cases) {
        CraneProbe d;
        DefaultSpan(d);
        d.m_Detail.m_nSupport = c.support;
        d.m_Detail.m_nBayType = c.bay;
        d.m_Detail.m_bVarEnd = c.varEnd;
        d.m_Detail.m_nEndType = c.endType;
        d.m_Detail.m_EndH = 600;
        d.m_Detail.m_bVRib = c.ribs == 1;
        d.m_Detail.m_bSRib = c.ribs == 1;
        if (c.ribs >= 10) {
            d.m_Detail.m_bCtrl = 1;
            d.m_Detail.m_nCtrlType = (c.ribs - 10) % 3;
            d.m_Detail.m_nColumnRow = (c.ribs - 10) / 3;
            d.m_Detail.m_nCtrlLink = c.ribs % 2;
            d.m_Detail.m_CtrlT = d.m_Detail.m_nCtrlType == 1 ? 1800.0 : 8.0;
            d.m_Detail.m_bTrussVert = c.ribs % 2;
            d.m_Detail.m_nHRibLayout = 1;
        }
        d.m_Detail.m_VRibH1 = 200;
        d.m_Detail.m_SRibA = 500;
        d.m_Detail.GetRibPos();
        const std::string what = "support " + std::to_string(c.support) + " bay " + std::to_string(c.bay) + " end " +
                                 std::to_string(c.varEnd) + "/" + std::to_string(c.endType) + " ribs " +
                                 std::to_string(c.ribs);
        drawings.Add(d.m_Drawing.OutputGraph(7, 0, c.bay == 1, CString()));
        whats.push_back(what);
    }
    const std::vector<structtest::SDxf> read = drawings.Read();
    for (size_t i = 0; i < read.size(); ++i) {
        const structtest::SDxf& r = read[i];
        const std::string& what = whats[i];
        EXPECT_EQ(r.errors, 0) << what;
        EXPECT_EQ(r.fixes, 0) << what;
        for (const char* layer : {"Beam", "Dim", "Axis", "Support", "Section"})
            EXPECT_TRUE(r.layers.count(layer)) << what << " " << layer;
        EXPECT_GT(r.counts.count("LINE@Beam") ? r.counts.at("LINE@Beam") : 0, 0) << what;
    }
    // No spacing, a taper with sd = su and an empty list draw without end.
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_HRibA = 0;
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_EndL2 = d.m_Detail.m_EndL1;
    d.m_Detail.m_bVRib = 1;
    d.m_Detail.m_bSRib = 1;
    d.m_Detail.m_SRibA = 0;
    d.m_Detail.m_RailHoleS = 0.5;
    d.m_Detail.m_CtrlHoleD5 = 0;
    d.m_Detail.m_nCtrlType = 1;
    d.m_Detail.m_CtrlT = 0;
    d.m_Detail.GetRibPos();
    EXPECT_EQ(structtest::ExportDxf(d.m_Drawing.OutputGraph(7, 0, false, CString())).errors, 0);
    d.m_Detail.m_Panels.clear();
    for (int frontMode : {0, 2, 3})
        EXPECT_EQ(structtest::ExportDxf(d.m_Drawing.OutputGraph(7, frontMode, false, CString())).errors, 0)
            << frontMode;
}

TEST_F(CraneBeamTest, SectionViewsAndTheirLayout)
{
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_nSupport = 2;
    d.m_Detail.m_nBayType = 1;
    d.m_Detail.GetRibPos();
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(7, 0, false, CString());
    for (const char* block : {"Up", "Front", "Below", "Section1", "Section2", "Section4"})
        EXPECT_FALSE(g->GetBlockByName(block)->GetChildren().empty()) << block;
    // The views are laid out without overlapping: the elevation below the
    // plan, the bottom view below it, the sections to the right.
    const CRt2D up = g->GetBlockByName("Up")->GetRt2D();
    const CRt2D front = g->GetBlockByName("Front")->GetRt2D();
    const CRt2D sec1 = g->GetBlockByName("Section1")->GetRt2D();
    EXPECT_LT(std::max(front.top.toD(), front.bottom.toD()), std::min(up.top.toD(), up.bottom.toD()));
    EXPECT_GT(std::min(sec1.left.toD(), sec1.right.toD()), std::max(up.left.toD(), up.right.toD()));
    // Support type 0 draws no section 4-4.
    d.m_Detail.m_nSupport = 0;
    g = d.m_Drawing.OutputGraph(6, 0, false, CString());
    EXPECT_TRUE(g->GetBlockByName("Section4")->GetChildren().empty());
}

// The plan: the flange between the protruding plates, the end plates solid
// on "Beam", and the support centre lines at the plates.
TEST_F(CraneBeamTest, PlanOfProtrudingSupports)
{
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_nSupport = 1;
    d.m_Detail.GetRibPos();
    const double tP = d.m_Detail.GetPRib()->GetT().toD(), sx = 20.0 / 30.0;
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(0, 0, false, CString());
    const std::vector<cranetest::Seg> beam = cranetest::LinesOf(*g->GetBlockByName("Up"), "Beam");
    auto has = [&](double x1, double y1, double x2, double y2) {
        for (const cranetest::Seg& l : beam)
            if ((std::fabs(l.x1 - x1) < 1e-6 && std::fabs(l.y1 - y1) < 1e-6 && std::fabs(l.x2 - x2) < 1e-6 &&
                 std::fabs(l.y2 - y2) < 1e-6) ||
                (std::fabs(l.x1 - x2) < 1e-6 && std::fabs(l.y1 - y2) < 1e-6 && std::fabs(l.x2 - x1) < 1e-6 &&
                 std::fabs(l.y2 - y1) < 1e-6))
                return true;
        return false;
    };
    EXPECT_TRUE(has((5 + tP) * sx, 200, (12000 - 5 - tP) * sx, 200));
    std::set<long> centres;
    for (const cranetest::Seg& l : cranetest::LinesOf(*g->GetBlockByName("Up"), "Axis"))
        if (std::fabs(l.x1 - l.x2) < 1e-9 && std::fabs(l.y1 - (200 - 21.5)) < 1e-9)
            centres.insert(std::lround(l.x1 / sx * 10));
    EXPECT_EQ(centres, (std::set<long>{std::lround((5 + tP / 2) * 10), std::lround((12000 - 5 - tP / 2) * 10)}));
}

// The elevation: the axes a span apart at the length scale, staggered
// stiffeners on "BeamDot" at odd places, and the panels numbered from both
// ends in the book's picture.
TEST_F(CraneBeamTest, ElevationStiffenersAndPanelNumbers)
{
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_HRibA = 2000;
    d.m_Detail.m_nHRibLayout = 1;
    d.m_Detail.GetRibPos();
    ASSERT_EQ(d.m_Detail.m_Panels.size(), 7u);
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(1, 3, true, CString());
    const CGBlock& front = *g->GetBlockByName("Front");
    std::set<long> axes;
    for (const cranetest::Seg& l : cranetest::LinesOf(front, "Axis"))
        axes.insert(std::lround(l.x1));
    EXPECT_EQ(axes, (std::set<long>{0, 8000}));
    std::set<long> hidden;
    for (const cranetest::Seg& l : cranetest::LinesOf(front, "BeamDot"))
        hidden.insert(std::lround(l.x1 * 1.5 / 10) * 10);
    EXPECT_EQ(hidden, (std::set<long>{2000, 6000, 10000}));
    std::vector<std::string> numbers;
    for (const std::string& t : cranetest::TextsOf(front))
        if (t != "图")
            numbers.push_back(t);
    // Numbered left to right, as the panel check names them.
    EXPECT_EQ(numbers, (std::vector<std::string>{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"}));
}

// Section 1-1 of a protruding support: the bolt rows' pitch and the bolt
// note; the top view's rail chain of the worked span and its bolt chains.
TEST_F(CraneBeamTest, SupportSectionAndTopViewChains)
{
    CraneProbe d;
    DefaultSpan(d);
    d.m_Detail.m_nSupport = 1;
    d.m_Detail.m_nLinkRows = 3;
    d.m_Detail.m_LinkHoleD0 = 21.5;
    d.m_Detail.m_LinkHoleD2 = 120;
    d.m_Detail.m_nBCBoltNum = 3;
    d.m_Detail.m_BCHoleD1 = 80;
    d.m_Detail.m_nRailFix = 1;
    d.m_Detail.m_RailHoleS = 750;
    d.m_Detail.m_RailHoleE = 90;
    d.m_Detail.GetRibPos();
    CPtr<CGraph> g = d.m_Drawing.OutputGraph(7, 0, false, CString());
    std::vector<std::string> texts;
    for (const DimRec& r : DimsOf(g->GetBlockByName("Section1")))
        texts.push_back(r.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "120*2"), 1);
    bool note = false;
    for (const CGEle* e : g->GetBlockByName("Section1")->GetChildren())
        if (const CGLLStr* l = dynamic_cast<const CGLLStr*>(e))
            note = note || l->GetText() == CString("6M20Ф22");
    EXPECT_TRUE(note);

    texts.clear();
    for (const DimRec& r : DimsOf(g->GetBlockByName("Up")))
        texts.push_back(r.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "15×750"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "375"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "80*2"), 2);
    // The stiffener chain: one group of equal gaps between the first and
    // last intermediate stiffener.
    const double tP = d.m_Detail.GetPRib()->GetT().toD();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "6×1500"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString::Formatted("%g", 1500 - 5 - tP / 2).str()), 2);
}
