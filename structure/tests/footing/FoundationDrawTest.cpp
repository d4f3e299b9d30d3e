// The column footing's drawings: the layers of a drawing, the section, the
// plan and the reinforcement worked out by hand at scale 1, the cup variants,
// bar groups that must end, the ground profile, and every drawing type
// written to DXF and audited by ezdxf.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ElevationTag.h"
#include "FootingTestSupport.h"
#include "FoundationDesign.h"
#include "GArc.h"
#include "GText.h"
#include "SecBox.h"
#include "SecRect.h"
#include "Soil.h"
#include "DrawingTexts.h"
#include "StructTestUtil.h"
#include "WeldEndTag.h"

using namespace footingtest;

namespace {

// A new drawing sizes its texts to the footing: the proportion is 0.0125
// times the footing's larger side (2500 mm: 31.25), the geometry 1:1.
TEST(FootingDrawing, NewDrawingHasTheSixLayersAndATextProportion)
{
    CFoundationDesign d;
    EXPECT_TRUE(d.InitGraph(false, true));
    const CGraph& g = *d.m_Graph;
    EXPECT_DOUBLE_EQ((g.GetDrawProp() * g.GetMinTextProp()).toD(), 31.25);
    const struct {
        const char* name;
        uint32_t colour;
    } layers[] = {{"Sec", 0x00FFFF}, {"Dim", 0x00FF00},   {"Soil", 0xFFFF00},
                  {"Bar", 0xFF00FF}, {"Water", 0xFF0000}, {"Axes", 0x0000FF}};
    const CLayers& list = g.GetLayers();
    ASSERT_EQ(list.GetCount(), 7) << "the default layer and six more";
    for (int i = 0; i < 6; ++i) {
        const CLayer* l = list.GetAt(i + 1);
        EXPECT_EQ(l->GetName(), CString(layers[i].name));
        EXPECT_EQ(l->GetColor(), layers[i].colour) << layers[i].name;
        EXPECT_EQ(l->GetLineType(), 0);
        EXPECT_DOUBLE_EQ(l->GetLineWidth().toD(), 0.15);
    }
    EXPECT_EQ(g.GetChildren().size(), 0u);
}

TEST(FootingDrawing, SectionOfTheSteppedExample)
{
    CFoundationDesign d;
    Example(d, 1, 2);
    NewDrawing(d);
    d.GenBaseSection(CPt2D(0.0, 0.0));
    const CGraph& g = *d.m_Graph;
    EXPECT_EQ(d.m_Graph->GetCurLayer()->GetName(), CString("Sec"));
    const std::vector<SSeg> want = {{-1100, -1500, 1100, -1500},
                                    {-1100, -1500, -1100, -1150},
                                    {1100, -1500, 1100, -1150},
                                    // bedding
                                    {-1200, -1600, 1200, -1600},
                                    {1200, -1600, 1200, -1500},
                                    {1200, -1500, -1200, -1500},
                                    {-1200, -1500, -1200, -1600},
                                    // treads, risers and tops
                                    {-1100, -1150, -800, -1150},
                                    {1100, -1150, 800, -1150},
                                    {-800, -1150, -800, -800},
                                    {800, -1150, 800, -800},
                                    {-800, -800, -500, -800},
                                    {800, -800, 500, -800},
                                    {-500, -800, -500, -450},
                                    {500, -800, 500, -450},
                                    {-500, -450, -250, -450},
                                    {500, -450, 250, -450},
                                    // column faces up to the force level
                                    {-250, -450, -250, 0},
                                    {250, -450, 250, 0}};
    EXPECT_EQ(Keys(Lines(g, "Sec")), Keys(want));
    const std::vector<SLine> breaks = Breaks(g);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(Key(breaks[0].x1, breaks[0].y1, breaks[0].x2, breaks[0].y2), Key(-360, 0, 360, 0));
    EXPECT_EQ(breaks[0].layer, "Sec");
}

TEST(FootingDrawing, SectionVariants)
{
    // Sloped, one step, a 400 column.
    CFoundationDesign d;
    d.m_Steps = 0;
    d.m_BX1 = 2500.0;
    d.m_BX11 = 1000.0;
    NewDrawing(d);
    d.GenBaseSection(CPt2D(0.0, 0.0));
    const std::vector<SSeg> sloped = {
        {-1000, -1500, 1500, -1500},  {-1000, -1500, -1000, -1250}, {1500, -1500, 1500, -1250},
        {-1100, -1600, 1600, -1600},  {1600, -1600, 1600, -1500},   {1600, -1500, -1100, -1500},
        {-1100, -1500, -1100, -1600}, {-1000, -1250, -450, -1000},  {1500, -1250, 450, -1000},
        {-450, -1000, -200, -1000},   {450, -1000, 200, -1000},     {-200, -1000, -200, 0},
        {200, -1000, 200, 0}};
    EXPECT_EQ(Keys(Lines(*d.m_Graph)), Keys(sloped));
    EXPECT_EQ(Key(Breaks(*d.m_Graph)[0].x1, 0, Breaks(*d.m_Graph)[0].x2, 0), Key(-325, 0, 325, 0));

    // The same in a drawing as the footing sets it up: millimetres at 1:1
    // about the insertion point, each offset as it is.
    d.InitGraph(true, true);
    d.GenBaseSection(CPt2D(10.0, 20.0));
    EXPECT_TRUE(Has(Lines(*d.m_Graph), 10 - 1000, 20 - 1500, 10 + 1500, 20 - 1500));
    EXPECT_TRUE(Has(Lines(*d.m_Graph), 10 - 450, 20 - 1000, 10 - 200, 20 - 1000));

    // Without bedding only the bedding goes.
    d.m_HasCushion = 0;
    NewDrawing(d);
    d.GenBaseSection(CPt2D(0.0, 0.0));
    EXPECT_EQ(Lines(*d.m_Graph).size(), sloped.size() - 4);

    // A round column of 500 and a section of another kind.
    d.m_ColSec = CPtr<CSecBase>(new CSecRound);
    d.m_ColSec->Set(SEC_D, 500.0);
    NewDrawing(d);
    d.GenBaseSection(CPt2D(0.0, 0.0));
    EXPECT_TRUE(Has(Lines(*d.m_Graph), -250, -1000, -250, 0));
    d.m_ColSec = CPtr<CSecBase>(new CSecBox);
    NewDrawing(d);
    d.GenBaseSection(CPt2D(0.0, 0.0));
    EXPECT_TRUE(Has(Lines(*d.m_Graph), 200, -1000, 200, 0));

    // Two columns 800 apart, sloped, two steps: the outline about the middle.
    CFoundationDesign two;
    two.m_TwoColumns = 1;
    two.m_ColSpacing = 800.0;
    Example(two, 0, 1);
    two.m_RightColSec->Set(SEC_B, 500.0);
    NewDrawing(two);
    two.GenBaseSection(CPt2D(0.0, 0.0));
    const std::vector<SSeg> pair = {
        {-1600, -1500, 1600, -1500},  {-1600, -1500, -1600, -1150}, {1600, -1500, 1600, -1150},
        {-1700, -1600, 1700, -1600},  {1700, -1600, 1700, -1500},   {1700, -1500, -1700, -1500},
        {-1700, -1500, -1700, -1600}, {-1600, -1150, -1200, -1150}, {1600, -1150, 1200, -1150},
        {-1200, -1150, -700, -900},   {1200, -1150, 700, -900},     {-700, -900, -650, -900},
        {700, -900, 650, -900},       {-650, -900, -650, 0},        {-150, -900, -150, 0},
        {150, -900, 150, 0},          {650, -900, 650, 0},          {-150, -900, 150, -900}};
    EXPECT_EQ(Keys(Lines(*two.m_Graph)), Keys(pair));
    const std::vector<SLine> breaks = Breaks(*two.m_Graph);
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(Key(breaks[0].x1, 0, breaks[0].x2, 0), Key(-810, 0, 10, 0));
    EXPECT_EQ(Key(breaks[1].x1, 0, breaks[1].x2, 0), Key(-10, 0, 810, 0));
}

TEST(FootingDrawing, PlanOfTheSteppedExampleAndItsVariants)
{
    CFoundationDesign d;
    Example(d, 1, 2);
    NewDrawing(d);
    d.m_Graph->SetCurLayer("Soil");
    d.GenBasePlane(CPt2D(0.0, 0.0));
    auto box = [](double l, double b, double r, double t) {
        return std::vector<SSeg>{{l, b, r, b}, {r, b, r, t}, {r, t, l, t}, {l, t, l, b}};
    };
    auto join = [](std::vector<std::vector<SSeg>> parts) {
        std::vector<SSeg> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    EXPECT_EQ(Keys(Lines(*d.m_Graph, "Soil")), Keys(join({box(-250, -250, 250, 250), box(-1100, -950, 1100, 950),
                                                          box(-800, -700, 800, 700), box(-500, -300, 500, 300)})));

    // Sloped, one step, a 400 × 600 column: the ridges from the footing's
    // corners to the top's.
    CFoundationDesign s;
    s.m_Steps = 0;
    s.m_ColSec->Set(SEC_H, 600.0);
    NewDrawing(s);
    s.GenBasePlane(CPt2D(0.0, 0.0));
    EXPECT_EQ(Keys(Lines(*s.m_Graph)), Keys(join({box(-200, -300, 200, 300),
                                                  box(-1000, -1000, 1500, 1000),
                                                  box(-450, -550, 450, 550),
                                                  {{-1000, -1000, -450, -550},
                                                   {1500, -1000, 450, -550},
                                                   {1500, 1000, 450, 550},
                                                   {-1000, 1000, -450, 550}}})));
    // A box column: no outline, taken as 400 × 400.
    s.m_ColSec = CPtr<CSecBase>(new CSecBox);
    NewDrawing(s);
    s.GenBasePlane(CPt2D(0.0, 0.0));
    EXPECT_EQ(Lines(*s.m_Graph).size(), 12u);
    EXPECT_TRUE(Has(Lines(*s.m_Graph), -450, -450, 450, -450));
    // A round column of 500: its circle, and the top takes 250 each way.
    s.m_ColSec = CPtr<CSecBase>(new CSecRound);
    s.m_ColSec->Set(SEC_D, 500.0);
    NewDrawing(s);
    s.GenBasePlane(CPt2D(0.0, 0.0));
    ASSERT_EQ(Dots(*s.m_Graph).size(), 1u);
    EXPECT_EQ(Dots(*s.m_Graph)[0].r, 250.0);
    EXPECT_TRUE(Has(Lines(*s.m_Graph), -500, -500, 500, -500));

    // Two columns: one rectangle about each axis, one top over both.
    CFoundationDesign two;
    two.m_TwoColumns = 1;
    two.m_ColSpacing = 800.0;
    Example(two, 0, 1);
    two.m_RightColSec->Set(SEC_B, 500.0);
    two.m_RightColSec->Set(SEC_H, 500.0);
    NewDrawing(two);
    two.GenBasePlane(CPt2D(0.0, 0.0));
    const std::vector<SLine> lines = Lines(*two.m_Graph);
    EXPECT_EQ(lines.size(), 4u * 6);
    EXPECT_TRUE(Has(lines, 150, -250, 650, -250)) << "the right column, drawn first";
    EXPECT_EQ(Key(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2), Key(150, -250, 650, -250))
        << "the right column's outline first";
    EXPECT_TRUE(Has(lines, -650, -250, -150, -250));
    EXPECT_TRUE(Has(lines, -700, -300, 700, -300)) << "the top from the left face to the right face";
    EXPECT_TRUE(Has(lines, -700, -300, -1200, -1100)) << "a ridge to the second step";

    // A stepped footing of one step: the column and the footing only.
    CFoundationDesign one;
    Example(one, 1, 0);
    NewDrawing(one);
    one.GenBasePlane(CPt2D(0.0, 0.0));
    EXPECT_EQ(Lines(*one.m_Graph).size(), 8u);
}

// The cup variants, reached by setting the cup kind directly.
TEST(FootingDrawing, CupSectionPlanAndBars)
{
    CFoundationDesign d;
    d.m_CupKind = 1;
    Example(d, 0, 1);
    d.m_SlabBarX = Scheme(200.0);
    NewDrawing(d);
    d.GenBaseSection(CPt2D(0.0, 0.0));
    const std::vector<SSeg> section = {{-1200, -1500, 1200, -1500},
                                       {-1200, -1500, -1200, -1150},
                                       {1200, -1500, 1200, -1150},
                                       {-1300, -1600, 1300, -1600},
                                       {1300, -1600, 1300, -1500},
                                       {1300, -1500, -1300, -1500},
                                       {-1300, -1500, -1300, -1600},
                                       {-1200, -1150, -800, -1150},
                                       {1200, -1150, 800, -1150},
                                       {-800, -1150, -575, -700},
                                       {800, -1150, 575, -700},
                                       {-575, -700, -575, -450},
                                       {575, -700, 575, -450},
                                       {-575, -450, -325, -450},
                                       {575, -450, 325, -450},
                                       // walls, bottom, the column's end and faces
                                       {-325, -450, -300, -1250},
                                       {325, -450, 300, -1250},
                                       {-300, -1250, 300, -1250},
                                       {-250, -1200, 250, -1200},
                                       {-250, -1200, -250, 50},
                                       {250, -1200, 250, 50}};
    EXPECT_EQ(Keys(Lines(*d.m_Graph)), Keys(section));
    ASSERT_EQ(Breaks(*d.m_Graph).size(), 1u);
    EXPECT_EQ(Key(Breaks(*d.m_Graph)[0].x1, Breaks(*d.m_Graph)[0].y1, Breaks(*d.m_Graph)[0].x2, 50),
              Key(-370, 50, 370, 50));

    NewDrawing(d);
    d.GenBasePlane(CPt2D(0.0, 0.0));
    const std::vector<SLine> plan = Lines(*d.m_Graph);
    EXPECT_EQ(plan.size(), 24u);
    EXPECT_TRUE(Has(plan, -325, -325, 325, -325)) << "the cup opening";
    EXPECT_TRUE(Has(plan, -575, -575, 575, -575)) << "the top, widened by the rim clearance";
    EXPECT_TRUE(Has(plan, -575, -575, -800, -700)) << "a ridge";

    NewDrawing(d);
    d.GenBaseSectionSB(CPt2D(0.0, 0.0));
    const std::vector<SSeg> bars = {{-1160, -1460, 1160, -1460}, {-495, -1380, -695, -1380}, {495, -1380, 695, -1380},
                                    {-495, -1380, -495, -780},   {495, -1380, 495, -780},    {-495, -780, -365, -780},
                                    {495, -780, 365, -780}};
    EXPECT_EQ(Keys(Lines(*d.m_Graph)), Keys(bars));
    const std::vector<SDot> dots = Dots(*d.m_Graph);
    ASSERT_EQ(dots.size(), 12u + 8u);
    const double cup[8][2] = {{-475, -760}, {475, -760},   {-385, -760}, {385, -760},
                              {-515, -980}, {-515, -1180}, {515, -980},  {515, -1180}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dots[12 + i].x, cup[i][0]) << i;
        EXPECT_EQ(dots[12 + i].y, cup[i][1]) << i;
        EXPECT_EQ(dots[12 + i].fill, 1);
    }

    // The plan of the bars shows no step lines with a cup.
    NewDrawing(d);
    d.GenBasePlaneSB(CPt2D(0.0, 0.0));
    EXPECT_EQ(Lines(*d.m_Graph, "Sec").size(), 8u) << "column and footing outlines";

    // Two cups: the outer walls, the bottoms, the inner walls, the footing
    // top between the rims and each column with its break line.
    CFoundationDesign two;
    two.m_TwoColumns = 1;
    two.m_CupKind = 1;
    two.m_ColSpacing = 1000.0;
    Example(two, 1, 2);
    two.m_DT2 = 350.0;
    NewDrawing(two);
    two.GenBaseSection(CPt2D(0.0, 0.0));
    const std::vector<SLine> lines = Lines(*two.m_Graph);
    const double yU = -1500 + 350 + 250 + 250, yL = -1500 + 250, yR = -1500 + 350;
    EXPECT_TRUE(Has(lines, -825, yU, -800, yL));
    EXPECT_TRUE(Has(lines, 700 + 75, yU, 700 + 50, yR)) << "the right cup on its own slab";
    EXPECT_TRUE(Has(lines, -175, yU, 225, yU)) << "the top between the rims";
    EXPECT_TRUE(Has(lines, 300, yR + 50, 700, yR + 50));
    EXPECT_EQ(Breaks(*two.m_Graph).size(), 2u);
    EXPECT_EQ(Breaks(*two.m_Graph)[1].y1, yU + 500);
}

TEST(FootingDrawing, ReinforcementOfTheSteppedExample)
{
    CFoundationDesign d;
    Example(d, 1, 2);
    d.m_SlabBarX = Scheme(150.0);
    NewDrawing(d);
    d.m_Graph->SetCurLayer("Bar");
    d.GenBaseSectionSB(CPt2D(0.0, 0.0));
    const CGraph& g = *d.m_Graph;
    const std::vector<SSeg> section = {
        {-1060, -1460, 1060, -1460}, {-210, -1380, -410, -1380}, {210, -1380, 410, -1380},
        {-210, -1380, -210, 0},      {0, -1380, 0, 0},           {210, -1380, 210, 0},
        {-210, -550, 210, -550},     {-210, -965, 210, -965}};
    const std::vector<SLine> lines = Lines(g, "Bar");
    EXPECT_EQ(Keys(lines), Keys(section));
    for (const SLine& l : lines)
        EXPECT_EQ(l.ownWidth, 0.5);
    const std::vector<SDot> dots = Dots(g, "Bar");
    ASSERT_EQ(dots.size(), 14u);
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].x, -1000.0 + 150.0 * static_cast<double>(i));
        EXPECT_EQ(dots[i].y, -1440.0);
        EXPECT_EQ(dots[i].r, 20.0);
        EXPECT_EQ(dots[i].fill, 1);
    }
    EXPECT_EQ(CGEnv::Inst().GetFillMode(), 0);

    NewDrawing(d);
    d.GenBasePlaneSB(CPt2D(0.0, 0.0));
    const CGraph& p = *d.m_Graph;
    EXPECT_EQ(d.m_Graph->GetCurLayer()->GetName(), CString("Sec"));
    const std::vector<SLine> axes = Lines(p, "Axes");
    EXPECT_EQ(Keys(axes), Keys(std::vector<SSeg>{{0, 990, 0, -990}, {1140, 0, -1140, 0}}));
    for (const SLine& a : axes)
        EXPECT_EQ(a.ownLineType, 2);
    std::vector<SSeg> bars;
    for (int y = 100; y <= 900; y += 100)
        bars.push_back({-1060, -double(y), y > 250 ? 0.0 : -250.0, -double(y)});
    for (int x = 120; x <= 1080; x += 120)
        bars.push_back({-double(x), -910, -double(x), x > 250 ? 0.0 : -250.0});
    const std::vector<SSeg> stirrup = {{210, 210, 210, -210}, {210, -210, -210, -210}, {-210, -210, -210, 210},
                                       {-210, 210, 210, 210}, {-180, 210, -140, 170},  {-210, 180, -170, 140}};
    bars.insert(bars.end(), stirrup.begin(), stirrup.end());
    EXPECT_EQ(Keys(Lines(p, "Bar")), Keys(bars));
    const std::vector<SDot> columnBars = Dots(p, "Bar");
    const double at[8][2] = {{195, 195},  {195, -195},  {0, 195},  {0, -195},
                             {-195, 195}, {-195, -195}, {-195, 0}, {195, 0}};
    ASSERT_EQ(columnBars.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(columnBars[i].x, at[i][0]) << i;
        EXPECT_EQ(columnBars[i].y, at[i][1]) << i;
        EXPECT_EQ(columnBars[i].r, 15.0);
    }
    // Column, footing, the second step and the top step without the quarter
    // where the bars lie.
    const std::vector<SSeg> outline = {
        {250, 250, -250, 250},   {-250, 250, -250, -250},   {-250, -250, 250, -250},   {250, -250, 250, 250},
        {1100, 950, -1100, 950}, {-1100, 950, -1100, -950}, {-1100, -950, 1100, -950}, {1100, -950, 1100, 950},
        {800, 700, 800, -700},   {800, 700, -800, 700},     {-800, 700, -800, 0},      {800, -700, 0, -700},
        {500, 300, 500, -300},   {500, 300, -500, 300},     {-500, 300, -500, 0},      {500, -300, 0, -300}};
    EXPECT_EQ(Keys(Lines(p, "Sec")), Keys(outline));

    // A bar row exactly at the column's half depth stops at the face.
    d.m_ColSec->Set(SEC_H, 600.0);
    NewDrawing(d);
    d.GenBasePlaneSB(CPt2D(0.0, 0.0));
    EXPECT_TRUE(Has(Lines(*d.m_Graph, "Bar"), -1060, -300, -250, -300));
    EXPECT_TRUE(Has(Lines(*d.m_Graph, "Bar"), -1060, -400, 0, -400));

    // Sloped, one step: the slope lines reach the footing's corners.
    CFoundationDesign s;
    s.m_Steps = 0;
    s.m_H1 = 300.0;
    s.m_H2 = 250.0;
    s.m_H3 = 999.0;
    NewDrawing(s);
    s.GenBasePlaneSB(CPt2D(0.0, 0.0));
    EXPECT_TRUE(Has(Lines(*s.m_Graph, "Sec"), 450, 450, 1500, 1000));
    EXPECT_TRUE(Has(Lines(*s.m_Graph, "Sec"), 450, -450, 1500, -1000));
    EXPECT_FALSE(Has(Lines(*s.m_Graph, "Sec"), -450, -450, -1000, -1000));
    NewDrawing(s);
    s.GenBaseSectionSB(CPt2D(0.0, 0.0));
    EXPECT_TRUE(Has(Lines(*s.m_Graph), -160, -1500 + 450, 160, -1500 + 450)) << "whatever H3 holds";

    // Two columns: neither routine draws.
    CFoundationDesign two;
    two.m_TwoColumns = 1;
    NewDrawing(two);
    two.GenBaseSectionSB(CPt2D(0.0, 0.0));
    two.GenBasePlaneSB(CPt2D(0.0, 0.0));
    EXPECT_EQ(two.m_Graph->GetChildren().size(), 0u);
}

// Bar groups whose step is not positive while their bound is would repeat
// forever: each draws its first bar and stops.
TEST(FootingDrawing, BarGroupsWithoutAForwardStepEnd)
{
    struct Case {
        const char* what;
        double B;
        int32_t nX;
        double g;
        bool plan;
        size_t dots, bars;
    } cases[] = {
        {"plan, column 100 wide", 100, 1, 200, true, 4, 0},    {"plan, column 110 wide", 110, 1, 200, true, 4, 0},
        {"section, column 80 wide", 80, 1, 200, false, 12, 1}, {"section, nX = -3", 400, -3, 200, false, 12, 1},
        {"section, nX = -1", 400, -1, 200, false, 12, 1},      {"section, spacing 0", 400, 1, 0, false, 1, 3},
        {"section, spacing -100", 400, 1, -100, false, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFoundationDesign d;
        d.m_BX1 = 2400.0;
        d.m_ColSec->Set(SEC_B, c.B);
        d.m_PedMidBarsX = c.nX;
        d.m_SlabBarX = Scheme(c.g);
        auto draw = [&] {
            NewDrawing(d);
            if (c.plan)
                d.GenBasePlaneSB(CPt2D(0.0, 0.0));
            else
                d.GenBaseSectionSB(CPt2D(0.0, 0.0));
        };
        ASSERT_TRUE(EndsWithin(20, draw));
        draw();
        EXPECT_EQ(Dots(*d.m_Graph).size(), c.dots);
        if (c.plan)
            continue;
        // The pedestal bars are the vertical lines.
        size_t vertical = 0;
        for (const SLine& l : Lines(*d.m_Graph))
            if (l.x1 == l.x2)
                ++vertical;
        EXPECT_EQ(vertical, c.bars);
    }
}

TEST(FootingDrawing, GroundProfile)
{
    CFoundationDesign d;
    CPtr<CSoils> profile(new CSoils);
    const struct {
        const char* name;
        double fak, thickness, es;
    } layers[] = {{"粉质黏土", 0.18, 2500, 8}, {"中砂", 0.25, 4000, 12}};
    for (const auto& l : layers) {
        CSoil s;
        s.SetName(l.name);
        s.SetFak(l.fak);
        s.SetThickness(l.thickness);
        s.SetEs(l.es);
        profile->AddSoil(s);
    }
    d.m_Soils = profile;
    d.GetGraph(true, true, 0);
    const CGraph& g = *d.m_Graph;
    // Two layer lines and two hatched ground lines of five groups each.
    EXPECT_EQ(CountOf(g, "GEle.GLine", "Soil"), 2 + 2 * (1 + 5 * 6));
    EXPECT_EQ(CountOf(g, "GEle.GLine", "Water"), 0);
    std::vector<std::string> texts, tags;
    for (const CGEle* e : g.GetChildren()) {
        if (const CText* t = dynamic_cast<const CText*>(e))
            texts.push_back(t->GetText().str());
        if (const CElevationTag* t = dynamic_cast<const CElevationTag*>(e))
            tags.push_back(t->GetTexts().empty() ? std::string() : t->GetTexts()[0].str());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"粉质黏土:   fk=180kPa;   D=2.5m;   E=8MPa",
                                               "中砂:   fk=250kPa;   D=4m;   E=12MPa"}));
    EXPECT_EQ(tags, (std::vector<std::string>{"-2.500", "-6.500", "0.000"}));
    EXPECT_EQ(CountOf(g, "GEle.ElevationTag", "Soil"), 3);
    EXPECT_EQ(CountOf(g, "GEle.GArc", "Bar"), 1);
    EXPECT_EQ(CountOf(g, "GEle.GLine", "Bar"), 5);
    EXPECT_GT(CountOf(g, "GEle.GLine", "Sec"), 0);

    // Ground water, two columns and different levels.
    profile->SetIsWater(1);
    profile->SetWaterLevel(-1800.0);
    d.m_TwoColumns = 1;
    d.m_IndoorLevel = 300.0;
    d.m_OutdoorLevel = -150.0;
    d.GetGraph(true, true, 0);
    const CGraph& w = *d.m_Graph;
    EXPECT_EQ(CountOf(w, "GEle.GLine", "Water"), 4);
    // Millimetres at 1:1 (these were 100 times larger).
    EXPECT_TRUE(Has(Lines(w, "Water"), -3125, -1800, 2175, -1800));
    EXPECT_TRUE(Has(Lines(w, "Water"), 1875 - 300, -1900, 1875 + 300, -1900));
    tags.clear();
    for (const CGEle* e : w.GetChildren())
        if (const CElevationTag* t = dynamic_cast<const CElevationTag*>(e))
            tags.push_back(t->GetTexts()[0].str() + (t->GetIsRight() ? " right" : " left"));
    EXPECT_EQ(tags,
              (std::vector<std::string>{"-1.800 right", "-2.500 right", "-6.500 right", "0.300 right", "-0.150 left"}));
    std::vector<double> centres;
    for (const CGEle* e : w.GetChildren())
        if (const CGArc* a = dynamic_cast<const CGArc*>(e))
            centres.push_back(a->Center().x.toD());
    EXPECT_EQ(centres, (std::vector<double>{-300, 300}));
}

// A line of no length adds no element: L = 0 leaves the drawing empty.
TEST(FootingDrawing, GroundSurfaceHatching)
{
    const struct {
        double L;
        size_t lines;
    } cases[] = {{2400, 1 + 5 * 6}, {2000, 1 + 4 * 6}, {-1000, 1 + 6}, {0, 0}};
    for (const auto& c : cases) {
        CFoundationDesign d;
        NewDrawing(d);
        d.GenSurfaceLine(CPt2D(100.0, 0.0), c.L);
        const std::vector<SLine> lines = Lines(*d.m_Graph);
        EXPECT_EQ(lines.size(), c.lines) << c.L;
        if (c.L == 2400) {
            EXPECT_TRUE(Has(lines, 400, 0, 100, -300));
            EXPECT_TRUE(Has(lines, 400, -200, 500, -300));
            EXPECT_TRUE(Has(lines, 100 + 1600 + 500, 0, 100 + 1600 + 200, -300)) << "the last group";
        }
        if (c.L == -1000) {
            EXPECT_TRUE(Has(lines, 0, 0, 100, -100));
            EXPECT_TRUE(Has(lines, 0, 0, -300, -300));
            EXPECT_TRUE(Has(lines, -100, -100, 0, -200));
        }
    }
}

// The geometry does not follow the text proportion: a drawing whose
// proportion is 0 still hatches its ground at 1:1, and ends.
TEST(FootingDrawing, GroundSurfaceOfAScaleZeroDrawingEnds)
{
    CFoundationDesign d;
    auto draw = [&] {
        NewDrawing(d);
        d.m_Graph->SetDrawProp(0.0);
        d.GenSurfaceLine(CPt2D(0.0, 0.0), 2400.0);
    };
    ASSERT_TRUE(EndsWithin(20, draw));
    draw();
    EXPECT_EQ(Lines(*d.m_Graph).size(), 1u + 5 * 6);
}

TEST(FootingDrawing, EachTypeReplacesTheDrawingAndResultsAddTags)
{
    CFoundationDesign d;
    const CPtr<CGraph> ground = d.GetGraph(true, true, 0);
    const size_t groundCount = ground->GetChildren().size();
    const CPtr<CGraph> figure = d.GetGraph(true, true, 1);
    EXPECT_NE(ground.get(), figure.get());
    EXPECT_EQ(ground->GetChildren().size(), groundCount) << "an earlier holder keeps its drawing";
    EXPECT_EQ(d.m_Graph.get(), figure.get());
    EXPECT_EQ(CountOf(*figure, "GEle.GLine", "Soil"), 20) << "the plan: column, footing, two steps, ridges";
    const CPtr<CGraph> bars = d.GetGraph(true, false, 2);
    EXPECT_NE(bars.get(), figure.get());
    const size_t before = bars->GetChildren().size();
    EXPECT_EQ(d.GetGraph(true, true, 3).get(), bars.get());
    EXPECT_EQ(bars->GetChildren().size(), before + 9);

    // With no drawing yet the marks go into a new one.
    CFoundationDesign fresh;
    const CPtr<CGraph> marks = fresh.GetGraph(true, true, 7);
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->GetChildren().size(), 9u);
    EXPECT_TRUE(marks->GetLayerByName("Axes"));
    std::vector<std::pair<int, int>> styles;
    for (const CGEle* e : marks->GetChildren())
        if (const CWeldFilletEndTag* t = dynamic_cast<const CWeldFilletEndTag*>(e))
            styles.emplace_back(t->GetKind(), t->GetAround());
    EXPECT_EQ(styles, (std::vector<std::pair<int, int>>{
                          {0, 0}, {2, 0}, {1, 0}, {0, 2}, {0, 1}, {0, 2}, {0, 2}, {0, 2}, {0, 2}}));
}

TEST(FootingDrawing, ReinforcementDrawingLeavesTheFillModeItFound)
{
    CFoundationDesign d;
    d.m_SlabBarX = Scheme(200.0);
    // A changed section redraws itself (in fill mode 0) when first measured.
    d.GetGraph(true, true, 2);
    CGEnv::Inst().SetFillMode(1);
    d.GetGraph(true, false, 2);
    EXPECT_EQ(CGEnv::Inst().GetFillMode(), 1);
    for (const SDot& dot : Dots(*d.m_Graph, "Bar"))
        EXPECT_EQ(dot.fill, 1);
    d.GetGraph(true, true, 2);
    EXPECT_EQ(CGEnv::Inst().GetFillMode(), 0);
}

TEST(FootingDrawing, EveryTypePassesAnIndependentAudit)
{
    CFoundationDesign d;
    d.m_SlabBarX = Scheme(200.0);
    const char* const layers[] = {"Sec", "Dim", "Soil", "Bar", "Water", "Axes"};
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        const structtest::SDxf dxf = structtest::ExportDxf(d.GetGraph(true, true, type));
        EXPECT_EQ(dxf.errors, 0);
        EXPECT_EQ(dxf.fixes, 0);
        for (const char* l : layers)
            EXPECT_EQ(dxf.layers.count(l), 1u) << l;
        EXPECT_GT(dxf.counts.count("LINE@Sec"), 0u);

        if (type == 0) {
            EXPECT_GT(dxf.counts.at("LINE@Soil"), 0);
            EXPECT_EQ(dxf.counts.at("ARC@Bar"), 1);
        }
        if (type == 2) {
            EXPECT_EQ(dxf.counts.at("LINE@Axes"), 2);
            // Solid dots are written as filled polylines.
            EXPECT_EQ(dxf.counts.count("CIRCLE@Bar") ? dxf.counts.at("CIRCLE@Bar") : dxf.counts.at("LWPOLYLINE@Bar"),
                      12 + 8);
        }
    }
}

// Every drawing as CAD reads it: millimetres at 1:1 (a 2.5 m footing spans
// 2,500 units), no two texts overlapping, every text between 1/200 and 1/20
// of the drawing's extent; the dimension drawing carries the footing's
// dimensions.
TEST(FootingDrawing, DrawingsAreMillimetresWithReadableTexts)
{
    const struct {
        const char* name;
        int two, base, steps;
    } shapes[] = {{"sloped", 0, 0, 1}, {"stepped", 0, 1, 2}, {"two columns", 1, 0, 0}};
    structtest::CDrawingTextBatch drawings;
    std::vector<std::string> what;
    for (const auto& shape : shapes) {
        CFoundationDesign d;
        d.m_TwoColumns = shape.two;
        d.m_BaseType = shape.base;
        d.m_Steps = shape.steps;
        d.InitialFigureData();
        d.m_SlabBarX = Scheme(200.0);
        CPtr<CSoils> profile(new CSoils);
        for (const auto& l : {std::pair<const char*, double>{"粉质黏土", 2500}, {"中砂", 4000}}) {
            CSoil s;
            s.SetName(l.first);
            s.SetFak(0.2);
            s.SetThickness(l.second);
            s.SetEs(10);
            profile->AddSoil(s);
        }
        d.m_Soils = profile;
        for (int type : {0, 1, 2}) {
            drawings.Add(d.GetGraph(true, type != 2, type));
            what.push_back(std::string(shape.name) + " " + std::to_string(type));
        }

        const structtest::SDxf dims = structtest::ExportDxf(d.GetGraph(true, true, 1));
        auto has = [&](double v) { return structtest::HasText(dims, CString::Formatted("%g", v).str()); };
        EXPECT_TRUE(has(d.m_BX1.toD())) << shape.name;
        EXPECT_TRUE(has(d.m_BY1.toD())) << shape.name;
        EXPECT_TRUE(has(d.m_H1.toD())) << shape.name;
        EXPECT_TRUE(has(d.m_Depth.toD())) << shape.name;
        EXPECT_TRUE(structtest::HasText(dims, "基础剖面")) << shape.name;
        EXPECT_TRUE(structtest::HasText(dims, "基础平面")) << shape.name;
        // The footing's bottom line is its length in drawing units.
        bool bottom = false;
        for (const SLine& l : Lines(*d.m_Graph, "Sec"))
            bottom = bottom || (std::abs(std::abs(l.x2 - l.x1) - d.m_BX1.toD()) < 1e-6 && l.y1 == l.y2 &&
                                std::abs(l.y1 + d.m_Depth.toD()) < 1e-6);
        EXPECT_TRUE(bottom) << shape.name;
    }
    const std::vector<std::string> faults = drawings.TextFaults();
    for (size_t i = 0; i < faults.size(); ++i)
        EXPECT_EQ(faults[i], "") << what[i];
}

} // namespace
