// The column bracing: panel figures, the joined truss with its merged struts,
// loads and masses, the analysis by the engine against the statics of the
// determinate default truss, the book head, and the drawings read back from
// DXF by an independent reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "BraceCheck.h"
#include "BraceTestSupport.h"
#include "CBraceDesign.h"
#include "Graph.h"
#include "MessageSink.h"
#include "ReadBack.h"
#include "SecBase.h"
#include "SecData.h"
#include "Stream.h"
#include "Structure.h"
#include "codes/CodeTestSupport.h"

namespace {

class ColumnBraceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }
};

struct SBar {
    double x1, y1, x2, y2;
    int kind;
    bool active;
    int release;
};

void ExpectBar(const CBraceLine& l, const SBar& b, const std::string& what)
{
    EXPECT_TRUE(l.m_Start == CPt2D(b.x1, b.y1) && l.m_End == CPt2D(b.x2, b.y2))
        << what << ": (" << l.m_Start.x.toD() << "," << l.m_Start.y.toD() << ")-(" << l.m_End.x.toD() << ","
        << l.m_End.y.toD() << ")";
    EXPECT_EQ(l.m_nType, b.kind) << what;
    EXPECT_EQ(l.m_bActive, b.active) << what;
    EXPECT_EQ(l.m_nBindType, b.release) << what;
}

CCBraceElement Panel(int type, double d1, double d2 = 0, double d3 = 0, double bottom = 0)
{
    CCBraceElement p;
    p.m_nSegType = type;
    p.m_D1 = d1;
    p.m_D2 = d2;
    p.m_D3 = d3;
    p.m_SegBottom = bottom;
    p.Generate();
    return p;
}

TEST_F(ColumnBraceTest, DefaultPanelAndItsRigidForm)
{
    CCBraceElement p;
    EXPECT_EQ(p.GetTypeDesc(), CString("十字一层"));
    EXPECT_DOUBLE_EQ(p.GetZ().toD(), 9000.0);
    p.Generate();
    ASSERT_EQ(p.m_Lines.size(), 5u);
    const SBar bars[] = {{0, 0, 0, 9000, 0, true, 0},
                         {6000, 0, 6000, 9000, 1, true, 0},
                         {0, 0, 6000, 9000, 3, true, 1},
                         {0, 9000, 6000, 0, 3, false, 1},
                         {0, 9000, 6000, 9000, 2, true, 1}};
    for (size_t i = 0; i < 5; ++i)
        ExpectBar(p.m_Lines[i], bars[i], "bar " + std::to_string(i + 1));
    EXPECT_EQ(p.m_Lines[2].GetSec()->GetType(), CString("Sec.Base.Round"));
    EXPECT_DOUBLE_EQ(p.m_Lines[3].GetSec()->Get(SEC_D).toD(), 25.0);
    EXPECT_EQ(p.m_Lines[2].m_bFlexible, 1);
    EXPECT_EQ(p.m_Lines[0].GetSec()->GetType(), CString("Sec.Base.I"));
    EXPECT_EQ(p.m_Lines[4].GetSec()->GetType(), CString("Sec.Base.Pipe"));
    EXPECT_TRUE(p.GetForceString(CBracePoint(), 3).IsEmpty());

    p.m_bSegRigid = true;
    p.Generate();
    EXPECT_TRUE(p.m_Lines[3].m_bActive);
    EXPECT_EQ(p.m_Lines[3].GetSec()->GetType(), CString("Sec.Base.L"));
    EXPECT_EQ(p.m_Lines[3].m_bFlexible, 0);

    CCBraceElement none;
    none.m_nSegType = 14;
    EXPECT_EQ(none.GetTypeDesc(), CString("未定义"));
    none.m_nSegType = -1;
    EXPECT_EQ(none.GetTypeDesc(), CString("未定义"));
    none.Generate();
    none.Generate();
    EXPECT_TRUE(none.m_Lines.empty());
}

TEST_F(ColumnBraceTest, PanelFigures)
{
    struct {
        int type;
        double d1, d2, d3, bottom;
        size_t bars;
    } cases[] = {
        {1, 1100, 0, 0, 1000, 7},      {2, 4100, 0, 0, 0, 10},        {3, 3000, 3000, 0, 0, 15},
        {4, 1700, 1300, 0, 0, 9},      {4, 3500, 0, 0, 0, 2},         {5, 2000, 0, 0, 0, 5},
        {6, 5300, 1700, 0, 0, 12},     {7, 4000, 0, 0, 0, 6},         {8, 3000, 0, 0, 0, 5},
        {9, 1000, 8000, 0, 0, 7},      {10, 1000, 3000, 1000, 0, 15}, {11, 0, 2000, 1000, 0, 19},
        {12, 7100, 1700, 3100, 0, 23}, {13, 5900, 1300, 0, 0, 21},    {0, 0, 0, 0, 0, 3},
    };
    for (const auto& c : cases) {
        const CCBraceElement p = Panel(c.type, c.d1, c.d2, c.d3, c.bottom);
        EXPECT_EQ(p.m_Lines.size(), c.bars) << "type " << c.type << " D1 " << c.d1;
        for (const CBraceLine& l : p.m_Lines) {
            ASSERT_TRUE(l.GetSec());
            EXPECT_GT(l.GetDist(), 0.0f);
        }
    }
    // Type 1 above a footing: the cross runs between 2100 and 10000.
    const CCBraceElement t1 = Panel(1, 1100, 0, 0, 1000);
    ExpectBar(t1.m_Lines[0], {0, 1000, 0, 2100, 0, true, 0}, "t1 column");
    ExpectBar(t1.m_Lines[4], {0, 2100, 6000, 10000, 3, true, 1}, "t1 diagonal");
    // Type 2: the middle horizontal is an angle even in a flexible panel.
    const CCBraceElement t2 = Panel(2, 4100);
    ExpectBar(t2.m_Lines[8], {0, 4100, 6000, 4100, 3, true, 1}, "t2 horizontal");
    EXPECT_EQ(t2.m_Lines[8].GetSec()->GetType(), CString("Sec.Base.L"));
    EXPECT_EQ(t2.m_Lines[8].m_bFlexible, 1);
    // Type 4: the strut in three pieces released 2, 0, 3.
    const CCBraceElement t4 = Panel(4, 1700, 1300);
    ExpectBar(t4.m_Lines[6], {0, 9000, 1700, 9000, 2, true, 2}, "t4 strut 1");
    ExpectBar(t4.m_Lines[7], {1700, 9000, 4300, 9000, 2, true, 0}, "t4 strut 2");
    ExpectBar(t4.m_Lines[8], {4300, 9000, 6000, 9000, 2, true, 3}, "t4 strut 3");
    // Type 6: the middle horizontal released 2, 0, 2.
    const CCBraceElement t6 = Panel(6, 5300, 1700);
    EXPECT_EQ(t6.m_Lines[8].m_nBindType, 2);
    EXPECT_EQ(t6.m_Lines[9].m_nBindType, 0);
    EXPECT_EQ(t6.m_Lines[10].m_nBindType, 2);
    // Type 7 beyond the middle: both diagonals meet at (4000, 9000).
    const CCBraceElement t7 = Panel(7, 4000);
    ExpectBar(t7.m_Lines[3], {6000, 0, 4000, 9000, 3, false, 1}, "t7 diagonal");
    ExpectBar(t7.m_Lines[5], {4000, 9000, 6000, 9000, 2, true, 3}, "t7 strut");
    // Type 9 reaching the top: two column segments each.
    const CCBraceElement t9 = Panel(9, 1000, 8000);
    ExpectBar(t9.m_Lines[1], {0, 1000, 0, 9000, 0, true, 0}, "t9 column");
    // Type 12: the knee ties end where the leg crosses D3.
    const CCBraceElement t12 = Panel(12, 7100, 1700, 3100);
    const double L = 1700.0 * 3100.0 / 7100.0;
    EXPECT_NEAR(t12.m_Lines[6].m_End.x.toD(), L, 1e-9);
    EXPECT_NEAR(t12.m_Lines[7].m_End.x.toD(), 6000 - L, 1e-9);
    // Type 13: the strut in four pieces released 2, 2, 2, 3.
    const CCBraceElement t13 = Panel(13, 5900, 1300);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(t13.m_Lines[17 + i].m_nBindType, i < 3 ? 2 : 3);
}

TEST_F(ColumnBraceTest, DefaultDesignLoadsAndMasses)
{
    CCBraceDesign d;
    ASSERT_EQ(d.m_Lines.size(), 5u);
    ASSERT_EQ(d.m_Points.size(), 4u);
    EXPECT_EQ(d.GetSupportNum(), 2);
    ASSERT_EQ(d.m_Loads.size(), 1u);
    EXPECT_DOUBLE_EQ(d.m_Loads[0].toD(), 43659.0);
    EXPECT_DOUBLE_EQ(d.m_Masses[0].toD(), 1000000.0);
    const CBracePoint& top = d.m_Points[static_cast<size_t>(d.m_Lines[4].m_nStart)];
    EXPECT_EQ(top.m_Pt, CPt2D(0.0, 9000.0));
    EXPECT_DOUBLE_EQ(top.m_Load.toD(), 21829.5);
    EXPECT_DOUBLE_EQ(top.m_Mass.toD(), 500000.0);
    // Crane leading governs 20 kN wind with 30 kN braking; wind alone leads.
    d.m_Segments[0].m_WindLoad = 20000.0;
    d.m_Segments[0].m_CraneLoad = 30000.0;
    d.Generate();
    EXPECT_DOUBLE_EQ(d.m_Loads[0].toD(), 58800.0);
    EXPECT_DOUBLE_EQ(d.m_Points[static_cast<size_t>(d.m_Lines[4].m_nStart)].m_Load.toD(), 29400.0);
    d.m_Segments[0].m_WindLoad = 10000.0;
    d.m_Segments[0].m_CraneLoad = 0.0;
    d.GuideForce();
    EXPECT_DOUBLE_EQ(d.m_Loads[0].toD(), 14000.0);
    d.SetWidth(7500.0f);
    EXPECT_DOUBLE_EQ(d.m_Bay.toD(), 7500.0);
    EXPECT_DOUBLE_EQ(d.m_Segments[0].m_SegWidth.toD(), 7500.0);
    EXPECT_DOUBLE_EQ(d.m_Lines[1].m_Start.x.toD(), 6000.0);
}

TEST_F(ColumnBraceTest, StrutsUnderDiagonalFeetAreSplitAtTheFeet)
{
    struct {
        int lowerType;
        double lowerD1;
        int upperType;
        double upperD1;
        std::vector<double> cuts;
    } cases[] = {
        {1, 0, 5, 2000, {0, 2000, 4000, 6000}},
        {4, 2000, 8, 5000, {0, 2000, 4000, 5000, 6000}},
        {4, 2500, 5, 2500, {0, 2500, 3500, 6000}},
        {13, 5900, 8, 1000, {0, 1000, 3000, 5000, 6000}},
    };
    for (const auto& c : cases) {
        CCBraceDesign d;
        d.m_Segments.resize(2);
        d.m_Segments[0].m_nSegType = c.lowerType;
        d.m_Segments[0].m_D1 = c.lowerD1;
        if (c.lowerType == 13)
            d.m_Segments[0].m_D2 = 1000.0;
        d.m_Segments[1].m_nSegType = c.upperType;
        d.m_Segments[1].m_D1 = c.upperD1;
        d.m_Segments[1].m_SegBottom = 9000.0;
        d.Generate();
        std::vector<const CBraceLine*> strut;
        for (const CBraceLine& l : d.m_Lines)
            if (l.m_nType == 2 && l.m_Start.y == CReal(9000.0))
                strut.push_back(&l);
        ASSERT_EQ(strut.size(), c.cuts.size() - 1) << c.lowerType << "/" << c.upperType;
        for (size_t k = 0; k < strut.size(); ++k) {
            EXPECT_EQ(strut[k]->m_Start, CPt2D(c.cuts[k], 9000.0));
            EXPECT_EQ(strut[k]->m_End, CPt2D(c.cuts[k + 1], 9000.0));
            EXPECT_EQ(strut[k]->m_nBindType, k == 0 ? 2 : k + 1 == strut.size() ? 3 : 0);
        }
        // One strut per panel level takes that panel's load.
        int loaded = 0;
        for (const CBracePoint& p : d.m_Points)
            loaded += p.m_bLoad ? 1 : 0;
        EXPECT_EQ(loaded, 2);
    }
}

TEST_F(ColumnBraceTest, DefaultDesignSolvedByTheEngine)
{
    CCBraceDesign d;
    d.m_bSeism = 1;
    d.Design();
    ASSERT_TRUE(d.IsAnalysed()) << d.GetCalcFailure().c_str();
    // Determinate: the strut takes the load, the working diagonal its
    // horizontal share, the right column the vertical one.
    const double diag = 21829.5 * std::sqrt(6000.0 * 6000.0 + 9000.0 * 9000.0) / 6000.0;
    EXPECT_NEAR(d.m_Lines[2].m_Force.toD(), diag, 1.0);
    EXPECT_NEAR(d.m_Lines[4].m_Force.toD(), -21829.5, 1.0);
    EXPECT_NEAR(d.m_Lines[1].m_Force.toD(), -21829.5 * 1.5, 1.0);
    EXPECT_NEAR(d.m_Lines[0].m_Force.toD(), 0.0, 1.0);
    bracetest::ExpectNodesBalance(d, 1.0, 0.0);
    float fx = 0, fy = 0;
    d.GetSupportForce(1, fx, fy, false);
    EXPECT_NEAR(fx, -21829.5, 1.0);
    EXPECT_NEAR(fy, 21829.5 * 1.5, 1.0);
    // The seismic analysis gives the working bars forces too.
    EXPECT_GT(std::fabs(d.m_Lines[2].m_SeismForce.toD()), 1.0);
    EXPECT_GT(std::fabs(d.m_Lines[2].m_SeismStress.toD()), 0.0);
    // The earthquake acts from either side, whatever sign the combined
    // modes give: each diagonal is checked in tension with the size of its
    // force where it works, the falling one in the model of the reversed
    // loads (M25 rods, stress area 382.5 mm²).
    for (const size_t k : {size_t{2}, size_t{3}}) {
        const CBraceLine& l = d.m_Lines[k];
        const double NE = std::fabs((k == 2 ? l.m_SeismForce : l.m_SeismReverseForce).toD());
        EXPECT_GT(NE, 1000.0) << k;
        EXPECT_NEAR(l.m_SeismCheckForce.toD(), NE, 1e-6) << k;
        EXPECT_NEAR(l.m_SeismStress.toD(), NE / 382.5, 1e-6) << k;
    }
}

// The wind and the braking act from either side. Under the reversed load on
// the default flexible cross the falling diagonal, left out of the analysis,
// works: it takes the load's horizontal share P·L/W with P = 43659/2 =
// 21829.5 N and L = √(6000² + 9000²) = 10816.65 mm, 39353.6 N in tension;
// the strut then carries nothing (the right column takes no horizontal
// force) and the left column takes P·H/W = 32744.3 N in compression, as the
// right one under the analysed load. As an M16 rod
// (stress area 156.7 mm²) the diagonal is overstressed: σ = 39353.6/156.7 =
// 251.1 > f = 215 N/mm² (GB 50017-2003 5.1.1).
TEST_F(ColumnBraceTest, TheSlackDiagonalIsCheckedUnderTheReversedLoad)
{
    CCBraceDesign d;
    d.m_Lines[3].GetSec()->Set(SEC_D, 16.0);
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
    ASSERT_TRUE(d.IsAnalysed()) << d.GetCalcFailure().c_str();
    const double P = 21829.5, L = std::sqrt(6000.0 * 6000.0 + 9000.0 * 9000.0);
    const CBraceLine& slack = d.m_Lines[3];
    // Stored and drawn as analysed: out of the model, the forces of the
    // analysed load kept.
    EXPECT_FALSE(slack.m_bActive);
    EXPECT_NEAR(d.m_Lines[2].m_Force.toD(), P * L / 6000.0, 1.0);
    EXPECT_NEAR(d.m_Lines[4].m_Force.toD(), -P, 1.0);
    ASSERT_TRUE(slack.IsChecked());
    EXPECT_NEAR(slack.m_ReverseForce.toD(), P * L / 6000.0, 1.0);
    EXPECT_NEAR(slack.CheckForce(0).toD(), P * L / 6000.0, 1.0);
    EXPECT_EQ(slack.m_nCheckCase, kCaseReverse);
    EXPECT_NEAR(slack.m_Stress.toD(), P * L / 6000.0 / 156.7, 0.05);
    EXPECT_DOUBLE_EQ(slack.m_Lambda.toD(), -1.0);
    EXPECT_FALSE(d.m_Lines[2].m_bReverseActive);
    EXPECT_NEAR(d.m_Lines[4].m_ReverseForce.toD(), 0.0, 1.0);
    EXPECT_NEAR(d.m_Lines[0].m_ReverseForce.toD(), -P * 1.5, 1.0);
    // The strut is checked under the analysed load, which compresses it.
    EXPECT_NEAR(d.m_Lines[4].CheckForce(0).toD(), -P, 1.0);
    CBraceLine checked = slack;
    const std::vector<SBraceVerdict> verdicts = JudgeBraceBar(checked, false, false, *d.m_pCode, 400.0);
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(verdicts[0].qty, BraceQty::Stress);
    EXPECT_NEAR(verdicts[0].value.toD(), 251.1, 0.1);
    EXPECT_DOUBLE_EQ(verdicts[0].limit.toD(), 215.0);
    EXPECT_FALSE(verdicts[0].pass);
    // Its own group, and the book says which analysis governs.
    EXPECT_NE(std::find(d.m_Groups.begin(), d.m_Groups.end(), size_t{3}), d.m_Groups.end());
    EXPECT_TRUE(codetest::Has(book, "最不利斜腹杆 4")) << book;
    EXPECT_TRUE(codetest::Has(book, "荷载反向作用时重新分析（只拉杆件换向工作）的杆件内力：N=39.35")) << book;
    EXPECT_TRUE(codetest::Has(book, "kN（原荷载下不工作），按此验算")) << book;
    EXPECT_TRUE(codetest::Has(book, "原荷载方向分析的杆件内力：N=39.35")) << book;
    EXPECT_TRUE(codetest::Has(book, "kN（荷载反向时不工作），按此验算")) << book;
}

// A cross whose diagonal lands 1.1 m up the column under a splayed panel
// whose struts rest on the strut between them: no mechanism (the columns
// run on through the diagonal's foot), so the analysis says nothing and
// both load senses complete. The tops take the greater combination per
// bracing, (1.4 × 38 + 0.98 × 15) / 2 = 33.95 kN and 1.4 × 22 / 2 = 15.4 kN;
// the pinned column feet carry the overturning as a couple, (33.95 × 9 +
// 15.4 × 14) / 6.6 = 78.962 kN, in tension on the loaded side.
TEST_F(ColumnBraceTest, StackedCrossAndSplayedPanelsAreNoMechanism)
{
    CCBraceDesign d;
    d.m_Segments.resize(2);
    d.SetWidth(6600.0f);
    CCBraceElement& lower = d.m_Segments[0];
    lower.m_nSegType = 1;
    lower.m_D1 = 1100.0;
    lower.m_WindLoad = 38000.0;
    lower.m_CraneLoad = 15000.0;
    CCBraceElement& upper = d.m_Segments[1];
    upper.m_nSegType = 5;
    upper.m_bSegRigid = true;
    upper.m_SegHeight = 5000.0;
    upper.m_SegBottom = 9000.0;
    upper.m_D1 = 2000.0;
    upper.m_WindLoad = 22000.0;
    d.Generate();
    CMessageCollector said;
    d.Design();
    ASSERT_TRUE(d.IsAnalysed()) << d.GetCalcFailure().c_str();
    EXPECT_TRUE(said.Texts().empty()) << said.Joined().c_str();
    std::vector<double> loads;
    for (const CBracePoint& p : d.m_Points)
        if (p.m_bLoad)
            loads.push_back(p.m_Load.toD());
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads[0], 33950.0, 0.01);
    EXPECT_NEAR(loads[1], 15400.0, 0.01);
    const double couple = (33950.0 * 9.0 + 15400.0 * 14.0) / 6.6;
    ASSERT_EQ(d.GetSupportNum(), 2);
    float fx = 0, fy = 0;
    d.GetSupportForce(1, fx, fy, false);
    EXPECT_NEAR(fy, couple, 1.0);
    d.GetSupportForce(2, fx, fy, false);
    EXPECT_NEAR(fy, -couple, 1.0);
    // The feet's bars under the reversed loads: the couple the other way.
    for (const CBraceLine& l : d.m_Lines) {
        if (l.m_Start.y == CReal(0.0) && l.m_End.x == l.m_Start.x) {
            EXPECT_NEAR(l.m_ReverseForce.toD(), l.m_Start.x == CReal(0.0) ? -couple : couple, 1.0);
        }
    }
}

TEST_F(ColumnBraceTest, APanelWithoutATopStrutIsRefused)
{
    // A form outside the table (read from a file) builds no bars; its
    // height's rule alone holds for it.
    CCBraceDesign d;
    d.m_Segments[0].m_nSegType = 14;
    ASSERT_TRUE(d.InputRefusal().IsEmpty());
    d.Generate();
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
    EXPECT_FALSE(d.IsAnalysed());
    EXPECT_TRUE(codetest::Has(book, "没有顶部系杆")) << book;
    EXPECT_EQ(d.m_pOutput, nullptr);
}

// The analysis loads each panel's top strut from the stored design load, by
// default 1.4 × 31.185 kN = 43.659 kN with the wind leading (and the page
// lets the engineer type it, as the panel's wind). A stored load is held to
// what the page takes: the reader's largest double, which overflows every
// bar's force, is refused naming the panel and the field. Read as 1e-50 the
// load leaves no bar with a force: the page would list no bar and say
// nothing, which read as every bar holding; the run now fails naming the
// bracing.
TEST_F(ColumnBraceTest, StoredPanelLoadsAreHeldToThePageAndARunWithoutForcesFails)
{
    CCBraceDesign d;
    d.m_modelName = "ZC-1";
    ASSERT_DOUBLE_EQ(d.m_Loads.at(0).toD(), 43659.0);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(d);
    auto loaded = [&](double was, double value) {
        std::vector<uint8_t> damaged = bytes;
        EXPECT_TRUE(qdtest::ReplaceReal(damaged, was, value)) << was;
        CStream in = CStream::FromBytes(damaged);
        CCBraceDesign back;
        back.Load(in);
        return back;
    };
    struct SCase {
        double was, value;
        const char* says; // "" when taken
    };
    const SCase cases[] = {
        {43659.0, DBL_MAX, "第1节段的荷载取值为1.79769e+305kN"},
        {43659.0, -DBL_MAX, "第1节段的荷载取值为-1.79769e+305kN"},
        {31185.0, DBL_MAX, "第1节段的风荷载标准值为1.79769e+305kN"},
        {1000000.0, DBL_MAX, "第1节段的质量取值为1.79769e+305kN"},
        // What an engineer may type, large or of either sign.
        {43659.0, 1e50, ""},
        {43659.0, -60000.0, ""},
        {31185.0, 123456.0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string why = loaded(c.was, c.value).InputRefusal().str();
        if (!*c.says)
            EXPECT_EQ(why, "");
        else
            EXPECT_EQ(why.rfind(c.says, 0), 0u) << why;
    }

    CCBraceDesign tiny = loaded(43659.0, 1e-50);
    tiny.m_modelName = "ZC-1";
    ASSERT_EQ(tiny.InputRefusal(), CString());
    const std::string book = codetest::TextBook([&](COutput& o) {
        tiny.m_pOutput = &o;
        tiny.Design();
    });
    EXPECT_FALSE(tiny.IsAnalysed());
    const std::string why = tiny.GetCalcFailure().str();
    EXPECT_NE(why.find("支撑“ZC-1”"), std::string::npos) << why;
    EXPECT_NE(why.find("没有可验算的杆件"), std::string::npos) << why;
    EXPECT_TRUE(codetest::Has(book, "没有可验算的杆件")) << book;
    // The sound record still checks its bars.
    CCBraceDesign sound = loaded(43659.0, 43659.0);
    sound.Design();
    EXPECT_TRUE(sound.IsAnalysed()) << sound.GetCalcFailure().str();
}

TEST_F(ColumnBraceTest, HeadOfTheBook)
{
    CCBraceDesign d;
    EXPECT_TRUE(codetest::TextBook([&](COutput&) { d.OutputHead(); }).empty());
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.OutputHead();
    });
    d.m_pOutput = nullptr;
    for (const char* part : {"柱间支撑计算书", "柱底标高为0m，承担风载宽度为12m；", "基本风压: 0.55", "31.185", "43.66",
                             "26.20", "21.83", "左支座", "右支座", "同一柱列的柱间支撑个数为2"})
        EXPECT_TRUE(codetest::Has(book, part)) << part << "\n" << book;
    EXPECT_FALSE(codetest::Has(book, "恒载"));
    EXPECT_FALSE(codetest::Has(book, "地震烈度"));
    d.m_bSeism = 1;
    d.m_bSelfWeight = 1;
    const std::string seismic = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.OutputHead();
    });
    d.m_pOutput = nullptr;
    for (const char* part : {"恒载：分项系数为1.2，只考虑系杆自重。", "地震烈度: 7", "加速度类别: 1", "1000.000",
                             "500.000", "地震荷载作用下支座反力设计值结果："})
        EXPECT_TRUE(codetest::Has(seismic, part)) << part;
}

TEST_F(ColumnBraceTest, DrawingsPassAnIndependentReader)
{
    CCBraceDesign d;
    const bracetest::SDxf model = bracetest::Export(d.GetGraph(true, 0));
    EXPECT_EQ(model.errors, 0);
    EXPECT_EQ(model.fixes, 0);
    for (const char* label : {"1", "2", "3", "4", "5", "21.83"})
        EXPECT_TRUE(bracetest::HasText(model, label)) << label;
    EXPECT_EQ(model.counts.at("LINE@Brace"), 4);
    EXPECT_EQ(model.counts.at("LINE@BraceDot"), 1);
    // Three support symbols of three lines; one arrow.
    EXPECT_EQ(model.counts.at("LINE@Support"), 9);
    EXPECT_GE(model.counts.count("LINE@Force") + model.counts.count("LWPOLYLINE@Force") +
                  model.counts.count("POLYLINE@Force"),
              1u);

    d.m_bSeism = 1;
    const bracetest::SDxf screen = bracetest::Export(d.GetGraph(false, 0));
    EXPECT_EQ(screen.errors, 0);
    EXPECT_TRUE(bracetest::HasText(screen, "M: 500.00"));
    EXPECT_FALSE(bracetest::HasText(screen, "1"));

    const bracetest::SDxf forces = bracetest::Export(d.GetGraph(true, 2));
    EXPECT_EQ(forces.errors, 0);
    EXPECT_EQ(forces.counts.count("LINE@Force"), 0u);
    EXPECT_EQ(forces.counts.at("LINE@Support"), 9);

    CCBraceElement panel = Panel(3, 3000, 3000, 0, 1000);
    const bracetest::SDxf preview = bracetest::Export(panel.GetGraph(false, 0));
    EXPECT_EQ(preview.errors, 0);
    EXPECT_EQ(preview.fixes, 0);
    EXPECT_TRUE(bracetest::HasText(preview, "15"));
}

} // namespace
