// The roof bracing: its bars, wind loads, supports and flexible system, and
// the default truss solved end to end by the engine against the statics of
// the determinate truss left once the compressed diagonals are off.
#include <gtest/gtest.h>

#include <cmath>

#include "BookExpressions.h"
#include "BraceCheck.h"
#include "CBraceDesign.h"
#include "bracing/BraceTestSupport.h"
#include "MessageSink.h"
#include "RBraceDesign.h"
#include "SecBase.h"
#include "SecData.h"
#include "SecPipe.h"
#include "Stream.h"
#include "Structure.h"
#include "codes/CodeTestSupport.h"

namespace {

class RBraceDesignTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStructureTypes(); }
};

// The bar at (x1, y1)-(x2, y2) of a kind, or null.
const CBraceLine* Bar(const CBraceDesign& d, int kind, double x1, double y1, double x2, double y2)
{
    for (const CBraceLine& l : d.m_Lines)
        if (l.m_nType == kind && l.m_Start == CPt2D(x1, y1) && l.m_End == CPt2D(x2, y2))
            return &l;
    return nullptr;
}

TEST_F(RBraceDesignTest, DefaultTrussBarsNodesAndWindLoads)
{
    CRBraceDesign d;
    ASSERT_EQ(d.m_Lines.size(), 21u);
    ASSERT_EQ(d.m_Points.size(), 10u);
    const int kinds[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
    for (size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(d.m_Lines[i].m_nType, kinds[i]) << i;
        EXPECT_EQ(d.m_Lines[i].m_nID, static_cast<int>(i + 1));
        ASSERT_TRUE(d.m_Lines[i].GetSec());
    }
    EXPECT_EQ(d.m_Lines[13].GetSec()->GetType(), CString("Sec.Base.Round"));
    EXPECT_DOUBLE_EQ(d.m_Lines[13].GetSec()->Get(SEC_D).toD(), 25.0);
    EXPECT_EQ(d.m_Lines[13].m_bFlexible, 1);
    EXPECT_EQ(d.m_Lines[0].GetSec()->GetType(), CString("Sec.Base.I"));
    EXPECT_EQ(d.m_Lines[8].GetSec()->GetType(), CString("Sec.Base.Pipe"));
    EXPECT_EQ(d.GetSupportNum(), 2);
    EXPECT_EQ(d.GetDownNode(1)->m_Pt, CPt2D(0.0, 0.0));
    EXPECT_TRUE(d.GetDownNode(1)->m_bSupport);
    int supports = 0;
    for (const CBracePoint& p : d.m_Points)
        if (p.m_bSupport) {
            ++supports;
            EXPECT_TRUE(p.m_Pt == CPt2D(0.0, 0.0) || p.m_Pt == CPt2D(24000.0, 0.0));
        }
    EXPECT_EQ(supports, 2);
    // w = 1.4 × 0.00055 × 1.05f × 4000 N/mm; the end nodes take half a panel.
    const double w = 1.4 * 0.00055 * static_cast<double>(1.05f) * 4000.0;
    EXPECT_NEAR(w, 3.2339998531341547, 1e-12);
    ASSERT_EQ(d.m_Loads.size(), 5u);
    const double expected[] = {3000 * w, 6000 * w, 6000 * w, 6000 * w, 3000 * w};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(d.m_Loads[i].toD(), expected[i], 1e-6);
}

TEST_F(RBraceDesignTest, SpanGroupsAndSharedBracingsMakeTheNodeLoads)
{
    CRBraceDesign d;
    d.m_SpanLen = {3000.0, 7000.0, 6000.0};
    d.m_SpanNum = {1, 0, 2};
    d.m_fBraceNum = 2.0f;
    d.m_bRigid = true;
    d.Generate();
    const double w = 1.4 * 0.00055 * static_cast<double>(1.05f) * 4000.0;
    // A group of no panels neither adds panels nor breaks the half sums.
    ASSERT_EQ(d.m_Loads.size(), 4u);
    const double expected[] = {1500 * w, 4500 * w, 6000 * w, 3000 * w};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(d.m_Loads[i].toD(), expected[i], 1e-6);
    EXPECT_TRUE(Bar(d, 0, 3000, 0, 9000, 0));
    EXPECT_TRUE(Bar(d, 2, 15000, 0, 15000, 6000));
    // The loaded chord's nodes, left to right, carry half of each entry.
    std::vector<double> loads;
    for (const CBracePoint& p : d.m_Points)
        if (p.m_bLoad)
            loads.push_back(p.m_Load.toD());
    ASSERT_EQ(loads.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(loads[i], expected[i] / 2.0, 1e-6);
    // Rigid: every diagonal an active angle taking compression.
    for (const CBraceLine& l : d.m_Lines)
        if (l.m_nType == 3) {
            EXPECT_TRUE(l.m_bActive);
            EXPECT_EQ(l.m_bFlexible, 0);
            EXPECT_EQ(l.GetSec()->GetType(), CString("Sec.Base.L"));
        }
}

TEST_F(RBraceDesignTest, RegenerationKeepsSectionsAndSupportsUnlessThePanelsChange)
{
    CRBraceDesign d;
    // Switching the system keeps the diagonals' sections; only the flag
    // changes, and a rigid system has every diagonal working.
    d.m_bRigid = true;
    d.Generate();
    EXPECT_EQ(d.m_Lines[13].GetSec()->GetType(), CString("Sec.Base.Round"));
    EXPECT_EQ(d.m_Lines[13].m_bFlexible, 0);
    for (const CBraceLine& l : d.m_Lines)
        EXPECT_TRUE(l.m_bActive);
    CSecPipe* pipe = new CSecPipe;
    pipe->Set(SEC_D, 219.0);
    d.m_Lines[8].SetSec(pipe);
    // Move the second support to the node at x = 18000.
    d.GetDownNode(5)->m_bSupport = false;
    d.GetDownNode(4)->m_bSupport = true;
    d.m_Bay = 7500.0;
    d.Generate();
    EXPECT_DOUBLE_EQ(d.m_Lines[8].GetSec()->Get(SEC_D).toD(), 219.0);
    EXPECT_TRUE(d.GetDownNode(4)->m_bSupport);
    EXPECT_FALSE(d.GetDownNode(5)->m_bSupport);
    EXPECT_EQ(d.m_Lines[8].m_End, CPt2D(0.0, 7500.0));
    // Another number of panels: default sections and supports at the ends.
    d.m_SpanNum[0] = 5;
    d.Generate();
    EXPECT_NE(d.m_Lines[10].GetSec()->Get(SEC_D).toD(), 219.0);
    EXPECT_EQ(d.m_Lines[5 * 3 + 1].GetSec()->GetType(), CString("Sec.Base.L"));
    EXPECT_EQ(d.GetSupportNum(), 2);
    EXPECT_TRUE(d.GetDownNode(1)->m_bSupport);
    EXPECT_TRUE(d.GetDownNode(6)->m_bSupport);
}

TEST_F(RBraceDesignTest, DefaultFlexibleTrussMatchesTheStaticsOfItsTensionDiagonals)
{
    bracetest::Open<CRBraceDesign> d;
    d.Design();
    ASSERT_TRUE(d.IsAnalysed()) << d.GetCalcFailure().c_str();
    const double B = 6000;
    // The bars are joined rigidly, as the model has them: the chords' bending
    // takes about 0.05 % of the truss forces, so the pin-jointed statics hold
    // to 0.1 %.
    auto near = [](double value, double expected) { return std::fabs(value - expected) <= 1e-3 * std::fabs(expected); };
    // One diagonal per panel works, in tension.
    for (int panel = 0; panel < 4; ++panel) {
        const double x = panel * 6000.0;
        const CBraceLine* rising = Bar(d, 3, x, 0, x + 6000, B);
        const CBraceLine* falling = Bar(d, 3, x + 6000, 0, x, B);
        ASSERT_TRUE(rising && falling);
        ASSERT_NE(rising->m_bActive, falling->m_bActive) << panel;
        const CBraceLine* working = rising->m_bActive ? rising : falling;
        const double expected = panel == 0 || panel == 3 ? 41162.0 : 13721.0;
        EXPECT_PRED2(near, working->m_Force.toD(), expected) << panel;
        // The wind on the other gable: the panel's shear changes sign, the
        // other diagonal works with the same force and is checked under it.
        const CBraceLine* other = working == rising ? falling : rising;
        EXPECT_TRUE(other->m_bReverseActive && !working->m_bReverseActive) << panel;
        EXPECT_PRED2(near, other->m_ReverseForce.toD(), expected) << panel;
        EXPECT_PRED2(near, other->CheckForce(0).toD(), expected) << panel;
        EXPECT_EQ(other->m_nCheckCase, kCaseReverse) << panel;
        EXPECT_GT(other->m_Stress.toD(), 0.0) << panel;
    }
    const double ties[] = {-38808, -29106, -19404, -29106, -38808};
    for (int k = 0; k <= 4; ++k)
        EXPECT_PRED2(near, Bar(d, 2, k * 6000.0, 0, k * 6000.0, B)->m_Force.toD(), ties[k]) << k;
    const double chord[] = {-29106, -38808, -38808, -29106};
    for (int k = 0; k < 4; ++k)
        EXPECT_PRED2(near, Bar(d, 1, k * 6000.0, B, k * 6000.0 + 6000, B)->m_Force.toD(), chord[k]) << k;
    for (int n = 1; n <= 2; ++n) {
        float fx = 0, fy = 0;
        d.GetSupportForce(n, fx, fy, false);
        EXPECT_PRED2(near, fy, -38808.0) << n;
    }
    // The load points from the loaded chord towards the supports.
    bracetest::ExpectNodesBalance(d, 0.0, -1.0, 1e-3 * 41162.0);
    // Every working bar was checked.
    for (const CBraceLine& l : d.m_Lines) {
        if (l.m_bActive && std::fabs(l.m_Force.toD()) > 1.0) {
            EXPECT_GT(std::fabs(l.m_Stress.toD()), 0.0);
        }
    }
}

// A design is made while its project loads, where an analysis (and the
// engine's message on a damaged library) has no place: the flexible system
// finds its compressed diagonals when the design runs.
TEST_F(RBraceDesignTest, ANewDesignIsAnalysedOnlyWhenItRuns)
{
    CMessageCollector said;
    CRBraceDesign d;
    EXPECT_FALSE(d.IsAnalysed());
    EXPECT_TRUE(d.GetCalcFailure().IsEmpty());
    EXPECT_TRUE(said.Texts().empty()) << said.Joined().c_str();
    int active = 0;
    for (const CBraceLine& l : d.m_Lines)
        active += l.m_nType == 3 && l.m_bActive ? 1 : 0;
    EXPECT_EQ(active, 8);

    // A copy, and a design saved before it ever ran and read back.
    CRBraceDesign copy(d);
    CRBraceDesign reloaded;
    {
        CStream out = CStream::CreateMemory();
        d.Save(out);
        CStream in = CStream::FromBytes(out.GetBytes());
        reloaded.Load(in);
    }
    for (CRBraceDesign* run : {&d, &copy, &reloaded}) {
        run->Design();
        ASSERT_TRUE(run->IsAnalysed()) << run->GetCalcFailure().c_str();
        active = 0;
        for (const CBraceLine& l : run->m_Lines)
            active += l.m_nType == 3 && l.m_bActive ? 1 : 0;
        EXPECT_EQ(active, 4) << "one tension diagonal per panel";
    }
}

TEST_F(RBraceDesignTest, AFailedAnalysisLeavesNoCheckValuesAndSaysWhy)
{
    CRBraceDesign d;
    d.Design();
    ASSERT_TRUE(d.IsAnalysed());
    // Without supports the truss is a mechanism: the engine refuses it.
    for (CBracePoint& p : d.m_Points)
        p.m_bSupport = false;
    CMessageCollector engine;
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.Design();
    });
    EXPECT_FALSE(d.IsAnalysed());
    EXPECT_FALSE(d.GetCalcFailure().IsEmpty());
    EXPECT_TRUE(codetest::Has(book, d.GetCalcFailure().c_str())) << book;
    EXPECT_FALSE(codetest::Has(book, "合格"));
    EXPECT_TRUE(d.m_Groups.empty());
    for (const CBraceLine& l : d.m_Lines)
        if (l.m_bActive) {
            EXPECT_EQ(l.m_Stress.toD(), 0.0);
            EXPECT_EQ(l.m_Lambda.toD(), 0.0);
        }
    EXPECT_EQ(d.m_pOutput, nullptr);
}

TEST_F(RBraceDesignTest, LoadRecordsPointTowardsTheSupportedChordInKilonewtons)
{
    CRBraceDesign d;
    CBracePoint node;
    node.m_Load = 9702.0;
    EXPECT_EQ(
        d.GetForceString(node, 5),
        CString("    6,    6, 1,     0.000,     0.000,    -9.702,         0.000,         0.000,         0.000\n"));
}

TEST_F(RBraceDesignTest, HeadWritesTheDesignDataAndEveryBar)
{
    CRBraceDesign d;
    d.m_bSelfWeight = 1;
    const std::string book = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.OutputHead();
    });
    for (const char* part : {"屋面支撑计算书", "开间为6", "共同作用支撑数为1", "屋面支撑采用柔性支撑体系。",
                             "恒载：分项系数为1.2，只考虑系杆自重。", "基本风压: 0.55", "分担风荷载的高度为 4",
                             "结构风载下轴力设计值简图如下所示："})
        EXPECT_TRUE(codetest::Has(book, part)) << part;
    // The section list holds all 21 bars, switched-off diagonals too.
    EXPECT_TRUE(codetest::Has(book, "21"));
    d.m_pOutput = nullptr;
    d.m_bRigid = true;
    d.m_bSelfWeight = 0;
    const std::string rigid = codetest::TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.OutputHead();
    });
    EXPECT_TRUE(codetest::Has(rigid, "屋面支撑采用刚性支撑体系。"));
    EXPECT_FALSE(codetest::Has(rigid, "恒载"));
    d.m_pOutput = nullptr;
}

TEST_F(RBraceDesignTest, DrawingsOfTheModelAndTheForces)
{
    CRBraceDesign d;
    const bracetest::SDxf model = bracetest::Export(d.GetGraph(true, 0));
    EXPECT_EQ(model.errors, 0);
    EXPECT_EQ(model.fixes, 0);
    // 21 bars, all in until the design runs; bars numbered in a picture.
    EXPECT_EQ(model.counts.at("LINE@Brace"), 21);
    EXPECT_EQ(model.counts.count("LINE@BraceDot"), 0u);
    EXPECT_TRUE(bracetest::HasText(model, "21"));
    EXPECT_EQ(model.counts.at("LINE@Support"), 6);
    // Five load arrows, each a shaft and a head of three edges, with their
    // values in kN.
    EXPECT_EQ(model.counts.at("LINE@Force"), 20);
    EXPECT_TRUE(bracetest::HasText(model, "9.70"));
    EXPECT_TRUE(bracetest::HasText(model, "19.40"));

    // On screen the supported chord's nodes are numbered, the bars are not.
    const bracetest::SDxf screen = bracetest::Export(d.GetGraph(false, 0));
    EXPECT_EQ(screen.errors, 0);
    EXPECT_TRUE(bracetest::HasText(screen, "5"));
    EXPECT_FALSE(bracetest::HasText(screen, "21"));

    d.Design();
    ASSERT_TRUE(d.IsAnalysed());
    // The run switched the 4 compressed diagonals off.
    const bracetest::SDxf designed = bracetest::Export(d.GetGraph(true, 0));
    EXPECT_EQ(designed.counts.at("LINE@Brace"), 17);
    EXPECT_EQ(designed.counts.at("LINE@BraceDot"), 4);
    const bracetest::SDxf forces = bracetest::Export(d.GetGraph(true, 2));
    EXPECT_EQ(forces.errors, 0);
    EXPECT_EQ(forces.counts.count("LINE@Force"), 0u);
    bool tie = false;
    for (const std::string& t : forces.texts)
        tie = tie || t.rfind("-38.", 0) == 0;
    EXPECT_TRUE(tie);

    // Switched-off rods are dashed in the file as on screen, the working bars
    // solid; they carry no force label, not even the one of an earlier run.
    EXPECT_EQ(forces.lineTypes.at("BraceDot"), "DASHED 100 50");
    EXPECT_EQ(forces.lineTypes.at("Brace"), "Continuous");
    size_t forceLabels = 0;
    for (const std::string& t : forces.texts)
        forceLabels += !t.empty() && t.find_first_not_of("-.0123456789") == std::string::npos ? 1 : 0;
    EXPECT_EQ(forceLabels, 17u);
    for (CBraceLine& l : d.m_Lines)
        if (!l.m_bActive)
            l.m_Force = -23590.0;
    EXPECT_FALSE(bracetest::HasText(bracetest::Export(d.GetGraph(true, 2)), "-23.59"));

    // All loads 0: no arrows.
    for (CReal& load : d.m_Loads)
        load = 0.0;
    EXPECT_EQ(bracetest::Export(d.GetGraph(true, 0)).counts.count("LINE@Force"), 0u);
}

} // namespace

// A round bar's strength goes by its diameter (GB 50017 table 3.4.1-1): the
// 25 mm diagonals of Q235 are held to 205, not 215. The end panel's
// diagonal carries the panel shear 9000·w times √2 (statics of the 4 × 6 m
// truss, 6 m bay): 107.6 with the default 4 m of gable wind passes; 7.8 m of
// gable wind gives 209.7, between the two strengths, and fails (it passed
// against 215).
TEST_F(RBraceDesignTest, RodsAreHeldToTheStrengthOfTheirDiameter)
{
    for (double share : {4000.0, 7800.0}) {
        bracetest::Open<CRBraceDesign> d;
        d.m_ShareHeight = share;
        d.Generate();
        const std::string book = codetest::TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.Design();
        });
        d.m_pOutput = nullptr;
        const CBraceLine& rod = d.m_Lines[14];
        ASSERT_EQ(rod.GetSec()->GetType(), CString("Sec.Base.Round"));
        ASSERT_DOUBLE_EQ(rod.GetSec()->Get(SEC_D).toD(), 25.0);
        const SBraceSecValues v = BraceSecValues(rod);
        EXPECT_DOUBLE_EQ(v.f.toD(), 205.0);
        const double w = 1.4 * 0.00055 * static_cast<double>(1.05f) * share;
        const double sigma = 9000 * w * std::sqrt(2.0) / v.A.toD();
        EXPECT_NEAR(rod.m_Stress.toD(), sigma, 0.002 * sigma) << share;
        const size_t at = book.find("ROUND-25-Q235");
        ASSERT_NE(at, std::string::npos) << book;
        const bool passes = sigma < 205.0;
        EXPECT_EQ(passes, share == 4000.0) << sigma;
        EXPECT_NE(book.find(passes ? "<205MPa，合格" : ">205MPa，不合格", at), std::string::npos) << book.substr(at);
    }
}

// The roof and the column bracing designed with their defaults: every
// expression line of the text books re-computes to its printed result
// within 0.5 %, re-read by a reader of our own.
TEST_F(RBraceDesignTest, BooksRecompute)
{
    bracetest::Open<CRBraceDesign> roof;
    CCBraceDesign column;
    column.Generate();
    for (CBraceDesign* d : {static_cast<CBraceDesign*>(&roof), static_cast<CBraceDesign*>(&column)}) {
        const std::string book = codetest::TextBook([&](COutput& o) {
            d->m_pOutput = &o;
            d->Design();
        });
        EXPECT_TRUE(booktest::Recomputes(book, 2));
    }
}

namespace {

// Six 3 m panels, 6 m bay, w0 0.8 kN/m² on 12 m of gable: w = 1.4 × 0.0008
// × 1.05 × 12000 = 14.112 N/mm, the end panel's shear 7 500·w = 105.84 kN,
// its working diagonal (√(3² + 6²) = 6.7082 m) 105.84 × 6.7082 / 6 =
// 118.33 kN, on L63×5 (A 6.143 cm²) σ = 192.63 N/mm².
TEST(RoofBracingAngles, SelfWeightKeepsTheSingleAngleFactor)
{
    RegisterStructureTypes();
    for (const int selfWeight : {0, 1}) {
        CRBraceDesign d;
        d.m_SpanLen = {3000.0};
        d.m_SpanNum = {6};
        d.m_W0 = 0.0008;
        d.m_ShareHeight = 12000.0;
        d.m_bSelfWeight = selfWeight;
        d.Generate();
        for (CBraceLine& l : d.m_Lines)
            if (l.m_nType == 3)
                l.SetSec(bracetest::TableAngle(63, 5, 6.143, 1.94, 1.25));
        const std::string book = codetest::TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.Design();
        });
        d.m_pOutput = nullptr;
        ASSERT_TRUE(d.IsAnalysed()) << d.GetCalcFailure().c_str();
        const CBraceLine* end = nullptr;
        for (const CBraceLine& l : d.m_Lines)
            if (l.m_nType == 3 && l.m_bActive && (!end || l.m_Force > end->m_Force))
                end = &l;
        ASSERT_TRUE(end);
        EXPECT_NEAR(end->m_Stress.toD(), 192.63, 0.002 * 192.63) << selfWeight;
        CBraceLine bar(*end);
        EXPECT_NEAR(215.0 * bar.GetCoef(0), 182.75, 1e-3);
        EXPECT_TRUE(codetest::Has(book, "单角钢强度折减系数：0.85")) << book;
        EXPECT_TRUE(codetest::Has(book, ">182.75MPa，")) << book;
        EXPECT_FALSE(codetest::Has(book, "<215MPa，合格")) << book;
    }
}

} // namespace
