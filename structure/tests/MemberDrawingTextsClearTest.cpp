// The member designs' drawings as CAD reads them (ezdxf, every drawing in
// one run, blocks and dimensions exploded): each audits clean, no two of its
// texts overlap and no line, arc or circle of the drawing crosses a text it
// does not belong to. A table over the families and their kinds: roof and
// column bracing with every panel type, the purlin and floor trusses with
// every label kind and the loads of every case, and the footing's drawings
// of every shape with its weld marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CBraceDesign.h"
#include "ClearTexts.h"
#include "FTrussDesign.h"
#include "FoundationDesign.h"
#include "GEnv.h"
#include "GText.h"
#include "Graph.h"
#include "MarkClearance.h"
#include "PTrussDesign.h"
#include "RBraceDesign.h"
#include "SBBan.h"
#include "Soil.h"
#include "truss/TrussTestSupport.h"

namespace {

struct SDrawnCase {
    std::string name;
    CPtr<CGraph> graph;
};

// Each case's drawing written to DXF and read back as CAD reads it, in one
// python run; none where a drawing cannot be written.
std::vector<structtest::SDxfClearance> ReadBack(const std::vector<SDrawnCase>& cases, const std::string& stem)
{
    qdtest::CTempFolder dir;
    if (!dir.Ok()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    std::vector<std::string> paths;
    for (size_t i = 0; i < cases.size(); ++i) {
        paths.push_back(dir.File(stem + std::to_string(i) + ".dxf"));
        const std::string why = structtest::WriteDxf(cases[i].graph, paths.back());
        if (!why.empty()) {
            ADD_FAILURE() << cases[i].name << ": " << why;
            return {};
        }
    }
    return structtest::ReadDxfClearanceOf(paths);
}

// Forces and check values of three to five digits, both signs, on every bar
// of a bracing; every third diagonal switched off as a flexible run leaves
// it.
void BraceValues(CBraceDesign& d)
{
    int k = 0;
    for (CBraceLine& l : d.m_Lines) {
        const double sign = k % 2 ? -1.0 : 1.0;
        l.m_Force = sign * 1000.0 * (3.21 + 17.3 * (k % 9));
        l.m_SeismForce = -sign * 1000.0 * (1.07 + 11.9 * (k % 7));
        l.m_Stress = sign * (12.5 + 23.7 * (k % 8));
        l.m_SeismStress = -sign * (9.75 + 19.1 * (k % 6));
        l.m_bActive = !(l.m_nType == 3 && k % 3 == 0);
        ++k;
    }
}

void AddBraceKinds(std::vector<SDrawnCase>& cases, CBraceDesign& d, const std::string& name, int kinds)
{
    for (bool picture : {true, false})
        for (int kind = 0; kind < kinds; ++kind)
            cases.push_back({name + (picture ? " picture" : " screen") + " kind " + std::to_string(kind),
                             d.GetGraph(picture, kind)});
}

void RoofBracing(std::vector<SDrawnCase>& cases)
{
    CRBraceDesign d;
    BraceValues(d);
    AddBraceKinds(cases, d, "roof bracing", 4);
    // Spans of unequal bays, the narrower near the ends.
    CRBraceDesign uneven;
    uneven.m_SpanLen = {3000.0, 7500.0};
    uneven.m_SpanNum = {1, 2};
    uneven.Generate();
    BraceValues(uneven);
    AddBraceKinds(cases, uneven, "roof bracing 3000+2x7500", 4);
    // As the analysis leaves it: compressed diagonals off, forces of the run.
    CRBraceDesign designed;
    designed.Design();
    AddBraceKinds(cases, designed, "roof bracing designed", 4);
}

void ColumnBracing(std::vector<SDrawnCase>& cases)
{
    // Every panel type with dimensions that build it.
    const struct {
        int type;
        double d1, d2, d3;
    } panels[] = {{1, 1100, 0, 0},    {2, 4100, 0, 0},        {3, 3000, 3000, 0},  {4, 1700, 1300, 0},
                  {5, 2000, 0, 0},    {6, 5300, 1700, 0},     {7, 4000, 0, 0},     {8, 3000, 0, 0},
                  {9, 1000, 8000, 0}, {10, 1000, 3000, 1000}, {11, 0, 2000, 1000}, {12, 7100, 1700, 3100},
                  {13, 5900, 1300, 0}};
    for (const auto& p : panels) {
        CCBraceDesign d;
        CCBraceElement& panel = d.m_Segments.front();
        panel.m_nSegType = p.type;
        panel.m_D1 = p.d1;
        panel.m_D2 = p.d2;
        panel.m_D3 = p.d3;
        d.m_bSeism = 1;
        d.Generate();
        BraceValues(d);
        const std::string name = "column bracing type " + std::to_string(p.type);
        AddBraceKinds(cases, d, name, 7);
        panel.Generate();
        cases.push_back({name + " panel", panel.GetGraph(false, 0)});
    }
    CCBraceDesign designed;
    designed.Design();
    AddBraceKinds(cases, designed, "column bracing designed", 7);
    // Two panels: a cross above a footing, a K-panel above it.
    CCBraceDesign stacked;
    CCBraceElement low, high;
    low.m_nSegType = 1;
    low.m_D1 = 1100.0;
    high.m_nSegType = 5;
    high.m_D1 = 2000.0;
    high.m_SegBottom = 9000.0;
    high.m_SegHeight = 6000.0;
    stacked.m_Segments = {low, high};
    stacked.m_bSeism = 1;
    stacked.Generate();
    BraceValues(stacked);
    AddBraceKinds(cases, stacked, "column bracing two panels", 7);
}

// Loads of every kind, both signs, on chords and nodes; forces of three to
// five digits on every bar.
template <class Design>
void TrussValues(Design& d)
{
    int k = 0;
    for (CTrussLine& l : d.m_Lines) {
        l.m_NMax = 1000.0 * (12.34 + 37.1 * (k % 12));
        l.m_NMin = -1000.0 * (23.45 + 41.3 * (k % 12));
        l.m_N[0] = 1000.0 * (k % 12);
        l.m_N[1] = 5000.0 * (k % 12);
        ++k;
    }
    k = 0;
    for (CTrussPoint& p : d.m_Points) {
        p.m_Point = k % 2 ? 1500.0 : -800.0;
        p.m_ConsLive = k % 3 ? 1000.0 : -500.0;
        ++k;
    }
}

void Trusses(std::vector<SDrawnCase>& cases)
{
    CPTrussDesign roof;
    roof.Generate();
    roof.m_Hang = 0.0002;
    roof.GuideForce();
    TrussValues(roof);
    CFTrussDesign floor;
    floor.Generate();
    floor.m_Hang = 0.0002;
    floor.GuideForce();
    TrussValues(floor);
    // The drawings the tools and books make: every label kind without
    // loads, and the node numbers with the loads of each case.
    for (const auto& [name, d] :
         {std::pair<const char*, CTrussDesign*>{"purlin truss", &roof}, {"floor truss", &floor}}) {
        for (int label = 0; label <= 4; ++label)
            cases.push_back({std::string(name) + " label " + std::to_string(label), d->GetGraph(true, label, -1)});
        for (int loadCase = 0; loadCase <= 5; ++loadCase)
            cases.push_back({std::string(name) + " load " + std::to_string(loadCase), d->GetGraph(false, 3, loadCase)});
    }

    // As the analysis and the checks leave them.
    CPTrussDesign roofRun;
    trusstest::KindSections(roofRun);
    CFTrussDesign floorRun;
    trusstest::KindSections(floorRun);
    for (const auto& [name, d] : {std::pair<const char*, CTrussDesign*>{"purlin truss designed", &roofRun},
                                  {"floor truss designed", &floorRun}}) {
        CString msg;
        EXPECT_TRUE(d->Compute(msg)) << msg.c_str();
        d->Design();
        for (int label = 0; label <= 4; ++label)
            cases.push_back({std::string(name) + " label " + std::to_string(label), d->GetGraph(true, label, -1)});
    }
}

void Footings(std::vector<SDrawnCase>& cases)
{
    const struct {
        const char* name;
        int two, base, steps, cup;
    } shapes[] = {{"sloped", 0, 0, 0, 0},      {"sloped one step", 0, 0, 1, 0}, {"stepped", 0, 1, 2, 0},
                  {"stepped one", 0, 1, 0, 0}, {"two columns", 1, 0, 0, 0},     {"cup", 0, 0, 1, 1},
                  {"stepped cup", 0, 1, 1, 1}};
    for (const auto& s : shapes) {
        CFoundationDesign d;
        d.m_TwoColumns = s.two;
        d.m_BaseType = s.base;
        d.m_Steps = s.steps;
        d.m_CupKind = s.cup;
        d.InitialFigureData();
        CSBBan* scheme = new CSBBan;
        scheme->SetGap1(200.0);
        d.m_SlabBarX = CPtr<CSBBan>(scheme);
        CPtr<CSoils> profile(new CSoils);
        for (const auto& l : {std::pair<const char*, double>{"粉质黏土", 2500}, {"中砂", 4000}}) {
            CSoil soil;
            soil.SetName(l.first);
            soil.SetFak(0.2);
            soil.SetThickness(l.second);
            soil.SetEs(10);
            profile->AddSoil(soil);
        }
        d.m_Soils = profile;
        for (int type : {0, 1, 2})
            cases.push_back({std::string("footing ") + s.name + " drawing " + std::to_string(type),
                             d.GetGraph(true, type != 2, type)});
    }
    CFoundationDesign marks;
    cases.push_back({"footing weld marks", marks.GetGraph(true, true, 3)});
}

// What makes the drawing unreadable, one finding a line; empty when none.
std::string Faults(const structtest::SDxfClearance& r)
{
    std::string f;
    if (r.errors != 0)
        f += "audit errors " + std::to_string(r.errors) + "\n";
    f += structtest::TextOverlaps(r.texts, 0.05);
    f += structtest::TextsCrossed(
        r, [](const structtest::SDxfText&) { return true; }, 0.05, true);
    return f;
}

// The truss and bracing drawings the tools show (the drawing page, the
// preview with each load case, the bracing's result kinds) and print (the
// book's pictures), on the default designs after their own analysis and
// checks, every label kind.
void DesignedDrawings(std::vector<SDrawnCase>& cases)
{
    CPTrussDesign roof;
    trusstest::KindSections(roof);
    CFTrussDesign floor;
    trusstest::KindSections(floor);
    // A shallow floor truss of a longer span: its height's figure, at the
    // span's text size, longer than the height.
    CFTrussDesign shallow;
    shallow.m_Height = 500.0;
    for (CReal& l : shallow.m_TopLen)
        l = l * 1.6;
    for (CReal& l : shallow.m_BottomLen)
        l = l * 1.6;
    shallow.Generate();
    trusstest::KindSections(shallow);
    for (const auto& [name, d] : {std::pair<const char*, CTrussDesign*>{"purlin truss", &roof},
                                  {"floor truss", &floor},
                                  {"floor truss 500 high", &shallow}}) {
        CString msg;
        EXPECT_TRUE(d->Compute(msg)) << msg.c_str();
        d->Design();
        for (bool print : {false, true})
            for (int label = 0; label <= 4; ++label)
                cases.push_back({std::string(name) + (print ? " book" : " shown") + " label " + std::to_string(label),
                                 d->GetGraph(print, label, -1)});
        for (int loadCase = 0; loadCase <= 5; ++loadCase)
            cases.push_back(
                {std::string(name) + " shown load " + std::to_string(loadCase), d->GetGraph(false, 3, loadCase)});
    }
    CRBraceDesign roofBracing;
    roofBracing.Design();
    AddBraceKinds(cases, roofBracing, "roof bracing", 4);
    CCBraceDesign columnBracing;
    columnBracing.Design();
    AddBraceKinds(cases, columnBracing, "column bracing", 7);
}

} // namespace

// The drawing's bars alone.
structtest::SDxfClearance BarsOnly(structtest::SDxfClearance r)
{
    static const std::set<std::string> kBars = {"Truss", "TrussSel", "TrussDot", "TrussDotSel",
                                                "Brace", "BraceSel", "BraceDot", "BraceDotSel"};
    r.segments.erase(std::remove_if(r.segments.begin(), r.segments.end(),
                                    [](const structtest::SDxfSegment& s) { return !kBars.count(s.layer); }),
                     r.segments.end());
    return r;
}

// Every text stands clear of the drawing's lines and of the other texts, and
// a label stands off its bar, not on it: no bar comes within a twentieth of
// a text's height of its box.
TEST(MemberDrawingTexts, DesignedTrussAndBracingLabelsStandOffTheirBars)
{
    std::vector<SDrawnCase> cases;
    DesignedDrawings(cases);
    const std::vector<structtest::SDxfClearance> read = ReadBack(cases, "designed");
    ASSERT_EQ(read.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const structtest::SDxfClearance& r = read[i];
        std::string f = r.errors != 0 ? "audit errors " + std::to_string(r.errors) + "\n" : std::string();
        f += structtest::TextOverlaps(r.texts, 0.05);
        auto any = [](const structtest::SDxfText&) { return true; };
        f += structtest::TextsCrossed(r, any, 0.05, true);
        f += structtest::TextsCrossed(BarsOnly(r), any, -0.05);
        EXPECT_EQ(f, "") << cases[i].name;
    }
}

// The column bracing as the engineer designs it, its levels and seismic
// masses among the texts: the two stacked panels (a cross 9 m high on a
// 6.6 m bay with wind 38 kN and crane 15 kN, under a K-panel 5 m high with
// wind 22 kN), a single panel of each type on that bay with and without
// crane force, and one bracing to a column line on a 3 m bay whose bottom
// lies below the floor, its mass "M: 12345.00" and its top strut cut into
// pieces of 600 (its model drawing). Every level, in metres, and every mass
// stands clear of every line and text, as does each strut's dimension
// however short the strut: the 600's text ran through its own ticks.
TEST(MemberDrawingTexts, DesignedColumnBracingLevelsAndMassesStandClear)
{
    std::vector<SDrawnCase> cases;
    auto designed = [&](CCBraceDesign& d, const std::string& name, int kinds) {
        d.m_bSeism = 1;
        d.Generate();
        d.Design();
        AddBraceKinds(cases, d, name, kinds);
    };
    {
        CCBraceDesign stacked;
        stacked.SetWidth(6600.0f);
        CCBraceElement low, high;
        low.m_nSegType = 1;
        low.m_D1 = 1100.0;
        low.m_SegWidth = 6600.0;
        low.m_WindLoad = 38000.0;
        low.m_CraneLoad = 15000.0;
        high.m_nSegType = 5;
        high.m_D1 = 2000.0;
        high.m_SegBottom = 9000.0;
        high.m_SegHeight = 5000.0;
        high.m_SegWidth = 6600.0;
        high.m_WindLoad = 22000.0;
        stacked.m_Segments = {low, high};
        designed(stacked, "two panels", 7);
    }
    const struct {
        int type;
        double d1, d2, d3;
    } panels[] = {{1, 1100, 0, 0},    {2, 4100, 0, 0},        {3, 3000, 3000, 0},  {4, 1700, 1300, 0},
                  {5, 2000, 0, 0},    {6, 5300, 1700, 0},     {7, 4000, 0, 0},     {8, 3000, 0, 0},
                  {9, 1000, 8000, 0}, {10, 1000, 3000, 1000}, {11, 0, 2000, 1000}, {12, 7100, 1700, 3100},
                  {13, 5900, 1300, 0}};
    for (const auto& p : panels)
        for (double crane : {0.0, 15000.0}) {
            CCBraceDesign d;
            d.SetWidth(6600.0f);
            CCBraceElement& panel = d.m_Segments.front();
            panel.m_nSegType = p.type;
            panel.m_D1 = p.d1;
            panel.m_D2 = p.d2;
            panel.m_D3 = p.d3;
            panel.m_WindLoad = 38000.0;
            panel.m_CraneLoad = crane;
            designed(d, "type " + std::to_string(p.type) + (crane > 0.0 ? " with crane" : ""), 7);
        }
    {
        CCBraceDesign narrow;
        narrow.m_Height = -150.0;
        narrow.m_fBraceNum = 1.0f;
        narrow.SetWidth(3000.0f);
        CCBraceElement& panel = narrow.m_Segments.front();
        panel.m_nSegType = 13;
        panel.m_D1 = 2900.0;
        panel.m_D2 = 600.0;
        panel.m_SegBottom = -150.0;
        panel.m_SegHeight = 12000.0;
        panel.m_WindLoad = 123456.0;
        panel.m_CraneLoad = 45678.0;
        panel.m_SegMass = 12345000.0;
        designed(narrow, "one bracing on a 3 m bay", 1);
    }

    const std::vector<structtest::SDxfClearance> read = ReadBack(cases, "column");
    ASSERT_EQ(read.size(), cases.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < cases.size(); ++i) {
        for (const structtest::SDxfText& t : read[i].texts)
            seen.insert(t.text);
        EXPECT_EQ(Faults(read[i]), "") << cases[i].name;
    }
    for (const char* text : {"0.000", "9.000", "14.000", "-0.150", "11.850", "600", "M: 500.00", "M: 12345.00"})
        EXPECT_TRUE(seen.count(text)) << text;
    EXPECT_FALSE(seen.count("9000.000"));
}

TEST(MemberDrawingTexts, EveryMemberDrawingKeepsItsTextsClearOfItsLines)
{
    std::vector<SDrawnCase> cases;
    RoofBracing(cases);
    ColumnBracing(cases);
    Trusses(cases);
    Footings(cases);

    const std::vector<structtest::SDxfClearance> read = ReadBack(cases, "drawing");
    ASSERT_EQ(read.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Faults(read[i]), "") << cases[i].name;
}

// Column bracing designed on narrow bays (3 m and 4.5 m), 5 m and 9 m high,
// with the panel types whose short bars leave little room for a label: the
// K-panels and the stepped ones, every bay with every height. Every bar and
// force label stands clear of every line and text and off its own bar. On
// a 3 m bay 5 m high the stepped panel's diagonal and the K-panels' labels
// were placed one after another, and the first took the only clear place
// of a later one, which then crossed a bar or overlapped a label.
TEST(MemberDrawingTexts, NarrowBayColumnBracingLabelsStandClear)
{
    struct SBracing {
        int type;
        double bay, height;
    };
    std::vector<SBracing> bracings;
    for (int type : {3, 6, 12, 13})
        for (double bay : {3000.0, 4500.0})
            for (double height : {5000.0, 9000.0})
                bracings.push_back({type, bay, height});
    std::vector<SDrawnCase> cases;
    for (const auto& b : bracings)
        for (double crane : {0.0, 15000.0}) {
            CCBraceDesign d;
            d.SetWidth(static_cast<float>(b.bay));
            CCBraceElement& panel = d.m_Segments.front();
            panel.m_nSegType = b.type;
            panel.m_SegHeight = b.height;
            switch (b.type) {
            case 3:
                panel.m_D1 = std::floor(b.height / 3000.0) * 1000.0;
                panel.m_D2 = panel.m_D1;
                break;
            case 6:
                panel.m_D1 = 0.6 * b.height;
                panel.m_D2 = 0.3 * b.bay;
                break;
            case 12:
                panel.m_D1 = 0.8 * b.height;
                panel.m_D2 = 0.25 * b.bay;
                panel.m_D3 = 0.35 * b.height;
                break;
            default:
                panel.m_D1 = 0.65 * b.height;
                panel.m_D2 = 0.2 * b.bay;
                break;
            }
            panel.m_WindLoad = 38000.0;
            panel.m_CraneLoad = crane;
            d.m_bSeism = 1;
            d.Generate();
            d.Design();
            AddBraceKinds(cases, d,
                          "type " + std::to_string(b.type) + " bay " + std::to_string(int(b.bay)) + " height " +
                              std::to_string(int(b.height)) + (crane > 0.0 ? " crane" : ""),
                          7);
        }
    const std::vector<structtest::SDxfClearance> read = ReadBack(cases, "narrow");
    ASSERT_EQ(read.size(), cases.size());
    auto any = [](const structtest::SDxfText&) { return true; };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Faults(read[i]) + structtest::TextsCrossed(BarsOnly(read[i]), any, -0.05), "") << cases[i].name;
}

// Three labels, each with its places in the order it prefers them: the
// first prefers the one clear place of the second, whose other place a
// line crosses; every place of the third is crossed, one by two lines and
// one by one. Placed one after another the first took that place and the
// second overlapped it; placed together the second keeps it, the first
// stands at its next place and the third where the fewest lines cross it.
TEST(MemberDrawingTexts, LabelsPlacedTogetherLeaveEachItsOnlyClearPlace)
{
    CPtr<CGraph> g(new CGraph);
    g->SetPreviewGraph();
    g->SetDrawProp(100.0);
    CGMani& mani = *g->GetMani();
    CGEnv::Inst().SetTextAlign(8);
    CText* first = mani.Add(CText(CPt2D(0.0, 0.0), CString("12.34"), 0.0));
    CText* second = mani.Add(CText(CPt2D(0.0, 0.0), CString("56.78"), 0.0));
    CText* third = mani.Add(CText(CPt2D(0.0, 0.0), CString("9.01"), 0.0));
    const double c = CClearTexts::Cell(*first);
    ASSERT_GT(c, 0.0);
    // Each text a cell high from its point; lines across the places below
    // and above.
    const CPt2D shared(0.0, 0.0), next(0.0, 5.0 * c), low(0.0, -5.0 * c), high(0.0, 10.0 * c);
    for (const double y : {-4.5 * c, -4.2 * c, 10.5 * c})
        mani.AddLine(CPt2D(-c, y), CPt2D(20.0 * c, y));
    CClearTexts clear(*g);
    EXPECT_EQ(
        clear.PlaceTogether(
            {{first, {{shared, 8}, {next, 8}}}, {second, {{low, 8}, {shared, 8}}}, {third, {{low, 8}, {high, 8}}}}),
        2u);
    EXPECT_TRUE(first->GetPt() == next);
    EXPECT_TRUE(second->GetPt() == shared);
    EXPECT_TRUE(third->GetPt() == high);
}
