// The segmented bolt group: layout, the tension and shear check of its most
// loaded bolt, and the row tensions.
#include <cmath>

#include "BoltGroup.h"
#include "JointTestSupport.h"
#include "LinkBan.h"

namespace {

// The plates a group joins, in stacking order.
struct Stack {
    std::vector<CLinkBanRect> plates;
    explicit Stack(std::initializer_list<double> ts)
    {
        for (double t : ts) {
            plates.emplace_back();
            plates.back().SetSBan(PlateOf(t));
        }
    }
    void Attach(CBoltGroup& g)
    {
        g.ClearLinkBan();
        for (CLinkBanRect& p : plates)
            g.AddLinkBan(&p);
    }
};

// rows and spacings of the row segments, one column.
void Layout(CBoltGroup& g, std::initializer_list<std::pair<int, double>> rows, int cols = 1)
{
    g.ResetFigure();
    for (const auto& r : rows) {
        g.AddRow(r.first);
        g.AddRowDist(r.second);
    }
    g.AddCol(cols);
    g.AddColDist(cols > 1 ? 100.0 : 0.0);
}

} // namespace

using BoltGroupTest = JointTest;

TEST_F(BoltGroupTest, SegmentsContinueFromTheLastRow)
{
    CBoltGroup g;
    Layout(g, {{2, 80.0}, {2, 100.0}});
    EXPECT_EQ(g.GetRowPos(), (std::vector<double>{0, 80, 180, 280}));
    EXPECT_EQ(g.GetCenPt().y.toD(), 135.0);
    EXPECT_EQ(g.GetCigmaY_Sq().toD(), 44300.0);
    EXPECT_EQ(g.GetRowNum(), 2) << "segments";
}

TEST_F(BoltGroupTest, AGroupWithoutTwoRowsAndAColumnFails)
{
    struct Case {
        std::vector<int> rows, cols;
    };
    const Case cases[] = {{{3}, {}}, {{}, {2}}, {{1}, {2}}, {{2}, {0}}, {{1, 0}, {3}}};
    CBoltGroup g;
    g.Bolt() = BoltOf(4, 20, 5);
    for (const Case& c : cases) {
        g.ResetFigure();
        for (int r : c.rows) {
            g.AddRow(r);
            g.AddRowDist(100.0);
        }
        for (int k : c.cols) {
            g.AddCol(k);
            g.AddColDist(100.0);
        }
        CReal ratio = 0.5;
        EXPECT_EQ(g.CalTension(0.0, 0.0, 1000.0, ratio), 11);
        EXPECT_EQ(ratio.toD(), kLEleNoRatio);
        ASSERT_EQ(g.GetResults().size(), 1u);
        EXPECT_EQ(g.GetResults()[0].m_strItem, "没有布置螺栓群！");
        EXPECT_EQ(g.GetResults()[0].m_strResult, "请布置螺栓群");
        EXPECT_FALSE(g.GetResults()[0].m_bPassed);
    }
    // Three rows in one segment are a group.
    Layout(g, {{3, 100.0}});
    CReal ratio;
    EXPECT_EQ(g.CalTension(0.0, 0.0, 1000.0, ratio), 0);
    EXPECT_EQ(g.GetResults()[0].m_strItem, "拉剪应力比");
}

TEST_F(BoltGroupTest, AxialForceAndMomentOnTheMostLoadedBolt)
{
    // Friction 10.9 M20: Nt = 124 kN; two rows 100 apart, one column.
    CBoltGroup g;
    g.Bolt() = BoltOf(4, 20, 5);
    Stack s({10, 10});
    s.Attach(g);
    Layout(g, {{1, 0.0}, {1, 100.0}});
    CReal ratio;
    // M = 0: N/2 on each row.
    EXPECT_EQ(g.CalTension(0.0, 0.0, 124000.0, ratio), 0);
    EXPECT_NEAR(ratio.toD(), 0.5, 1e-12);
    // N = 0: the moment's largest bolt force M·y1/Sy.
    EXPECT_EQ(g.CalTension(12.4e6, 0.0, 0.0, ratio), 0);
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-12);
    EXPECT_EQ(g.CalTension(12.5e6, 0.0, 0.0, ratio), 11);
    // Friction bolts add shear and tension linearly: 0.5 + 0.5.
    EXPECT_EQ(g.CalTension(0.0, 2 * 31387.5, 124000.0, ratio), 0);
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-12);
    // A shear to the other side loads the bolts the same.
    g.CalTension(0.0, -2 * 31387.5, 124000.0, ratio);
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-12);
}

TEST_F(BoltGroupTest, PlatesGiveShearPlanesAndTheBearingThickness)
{
    CBoltGroup g;
    EXPECT_EQ(g.GetSurfaceNum(), 1);
    EXPECT_EQ(g.GetBanMatType(), 14);
    EXPECT_EQ(g.GetBearingT().toD(), 0.0);
    struct Case {
        std::vector<double> t;
        int planes;
        double bearing;
    };
    const Case cases[] = {{{16}, 1, 16}, {{10, 12}, 1, 10}, {{10, 20, 10}, 2, 20}, {{8, 20, 8, 20}, 3, 16}};
    for (const Case& c : cases) {
        std::vector<CLinkBanRect> plates(c.t.size());
        g.ClearLinkBan();
        for (size_t i = 0; i < c.t.size(); ++i) {
            plates[i].SetSBan(PlateOf(c.t[i]));
            g.AddLinkBan(&plates[i]);
        }
        EXPECT_EQ(g.GetSurfaceNum(), c.planes);
        EXPECT_EQ(g.GetBearingT().toD(), c.bearing);
    }
}

TEST_F(BoltGroupTest, BearingUsesTheThicknessThatBearsInOneDirection)
{
    // A/B 8.8 M20 through cover 10, main 20, cover 10: two shear planes, Nv
    // 201.06 kN; Nc = 405·20·20 = 162 kN (not 405·40·20).
    CBoltGroup g;
    g.Bolt() = BoltOf(1, 20, 4);
    Stack s({10, 20, 10});
    s.Attach(g);
    Layout(g, {{2, 100.0}});
    CReal ratio;
    EXPECT_EQ(g.CalTension(0.0, 2 * 162000.0, 0.0, ratio), 0);
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-9);
    EXPECT_EQ(g.CalTension(0.0, 2 * 165000.0, 0.0, ratio), 11);
}

TEST_F(BoltGroupTest, ACapacityOfNoneFailsTheCheck)
{
    // No plates: no bearing thickness, so no bearing capacity.
    CBoltGroup g;
    g.Bolt() = BoltOf(1, 20, 4);
    Layout(g, {{2, 100.0}});
    CReal ratio;
    EXPECT_EQ(g.CalTension(0.0, 0.0, 1000.0, ratio), 11);
    EXPECT_EQ(ratio.toD(), kLEleNoRatio);
    EXPECT_FALSE(g.GetResults().back().m_bPassed);
    // A grade outside the strength table gives no tension capacity either.
    Stack s({10, 10});
    s.Attach(g);
    g.Bolt() = BoltOf(1, 20, 1);
    EXPECT_EQ(g.CalTension(0.0, 1000.0, 1000.0, ratio), 11);
    EXPECT_EQ(ratio.toD(), kLEleNoRatio);
}

TEST_F(BoltGroupTest, BookShowsTheLayoutAndTheVerdict)
{
    CBoltGroup g;
    g.Bolt() = BoltOf(4, 20, 5);
    Stack s({10, 10});
    s.Attach(g);
    Layout(g, {{2, 80.0}, {2, 100.0}}, 2);
    const std::string book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        CReal ratio;
        g.CalTension(50e6, 0.0, 0.0, ratio);
        g.OutputRelease();
    });
    EXPECT_TRUE(sectest::Has(book, "行排列：2个×80mm+2个×100mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "列排列：2个×100mm")) << book;
    EXPECT_TRUE(sectest::Has(book, "单个螺栓抗拉承载力计算：")) << book;
    EXPECT_TRUE(sectest::Has(book, "<=1.0，满足")) << book;
    EXPECT_EQ(g.Bolt().GetOutput(), nullptr);
}

TEST_F(BoltGroupTest, RowTensionsAboutTheCentre)
{
    CBoltGroup g;
    Layout(g, {{3, 100.0}}, 2);
    std::vector<CReal> f;
    // About the centre, rows at 0, 100 and 200, two bolts a row: M·d/Σd²
    // with Σd² = 2 × 2 × 100², the row below the centre pressed.
    g.GetNt(20e6, 0.0, 0.0, f);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NEAR(f[0].toD(), 50000.0, 1e-6);
    EXPECT_NEAR(f[1].toD(), 0.0, 1e-6);
    EXPECT_NEAR(f[2].toD(), -50000.0, 1e-6);
    // With N 60 kN (N/n 10 kN < 50 kN) still about the centre: 60, 10 and
    // -40 kN, which sum to N and balance M about the centre, 2 × (60 + 40)
    // × 100 = 20,000 kN·mm; the middle row is pulled by N/n.
    g.GetNt(20e6, 0.0, 60000.0, f);
    EXPECT_NEAR(f[0].toD(), 60000.0, 1e-6);
    EXPECT_NEAR(f[1].toD(), 10000.0, 1e-6);
    EXPECT_NEAR(f[2].toD(), -40000.0, 1e-6);
    // All rows pulled (M 0, N 60 kN): the group does not turn about an end
    // row but stays about its centre, N/n = 10 kN each, and the bolt check
    // takes the same row: friction 10.9 M20, Nt 124 kN, 10/124.
    g.GetNt(0.0, 0.0, 60000.0, f);
    for (const CReal& t : f)
        EXPECT_NEAR(t.toD(), 10000.0, 1e-6);
    g.Bolt() = BoltOf(4, 20, 5);
    CReal ratio;
    g.CalTension(0.0, 0.0, 60000.0, ratio);
    EXPECT_NEAR(ratio.toD(), 10.0 / 124.0, 1e-12);
    EXPECT_NEAR(g.GetNtMax(0.0, 60000.0).toD(), 10000.0, 1e-6);
}

TEST_F(BoltGroupTest, SpacingsWithinATenthOfAMillimetreAreEqual)
{
    CBoltGroup a, b;
    Layout(a, {{2, 100.0}});
    Layout(b, {{2, 100.05}});
    EXPECT_TRUE(a == b);
    Layout(b, {{2, 100.2}});
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
    Layout(b, {{3, 100.0}});
    EXPECT_FALSE(a == b);
}

TEST_F(BoltGroupTest, RecordHoldsTheLayoutAndTheBoltButNoPlates)
{
    CBoltGroup g;
    g.Bolt().SetDBolts(4);
    g.Bolt().SetDBolt(4);
    Layout(g, {{2, 80.0}});
    Stack s({10, 10});
    s.Attach(g);
    CRecordBytes expected;
    expected.Common(0, {CPt3D()})
        .I32(1)
        .I32(2)
        .I32(1)
        .F64(80)
        .I32(1)
        .I32(1)
        .I32(1)
        .F64(0)
        .Common(0, {CPt3D()})
        .I64(4)
        .I64(4);
    EXPECT_EQ(qdtest::SaveToBytes(g), expected.Get());
    CBoltGroup back;
    qdtest::ReadBack(g, back);
    EXPECT_TRUE(back == g);
    EXPECT_EQ(back.GetLinkBanNum(), 0);
    CBoltGroup copy(g);
    EXPECT_EQ(copy.GetLinkBanNum(), 0);
    EXPECT_TRUE(copy == g);
}
