// The rectangular bolt group: layout, texts, record, drawing, the shear and
// tension checks (worked by hand to GB 50017-2003 chapter 7), detailing,
// the net section of its plates, seismic capacities and the automatic
// design.
#include <cmath>

#include "BoltGroupRect.h"
#include "JointTestSupport.h"
#include "LEleDraw.h"
#include "LinkBan.h"

namespace {

// The plates a group joins, the first framing it.
struct Plates {
    std::vector<CLinkBanRect> p;
    Plates(std::initializer_list<double> ts, double lx = 300, double ly = 300)
    {
        for (double t : ts) {
            p.emplace_back(lx, ly);
            p.back().SetSBan(PlateOf(t));
        }
    }
    void Attach(CBoltGroupRect& g)
    {
        g.ClearLinkBan();
        for (CLinkBanRect& x : p)
            g.AddLinkBan(&x);
    }
};

const CResultInfo& RatioRow(const CLEle& e)
{
    return e.GetResults().back();
}

} // namespace

using BoltGroupRectTest = JointTest;

TEST_F(BoltGroupRectTest, LayoutMirrorsTheSegmentsAndDescribesItself)
{
    CBoltGroupRect g;
    EXPECT_EQ(g.GetRowNum(), 1);
    EXPECT_EQ(g.GetColNum(), 1);
    EXPECT_EQ(g.GetRowDist().toD(), 45.0);
    EXPECT_TRUE(g.GetFix());
    for (const CPt2D& p : {g.GetLBPt(), g.GetRBPt(), g.GetLTPt(), g.GetRTPt()})
        EXPECT_EQ(p, CPt2D(0, 0));
    EXPECT_EQ(g.GetDesc(), "1M20孔Φ22");
    g.Set(3, 2, 60.0, 100.0);
    EXPECT_EQ(g.CBoltGroup::GetRowPos(), (std::vector<double>{0, 60, 120}));
    EXPECT_EQ(g.CBoltGroup::GetColPos(), (std::vector<double>{0, 100}));
    EXPECT_EQ(g.GetRowDesc(), "60X3");
    EXPECT_EQ(g.GetColDesc(), "100");
    EXPECT_EQ(g.GetRTPt(), CPt2D(50, 60));
    EXPECT_EQ(g.GetLBPt(), CPt2D(-50, -60));
    g.SetRowNum(4);
    EXPECT_EQ(g.CBoltGroup::GetRowPos().size(), 4u);
    Plates plates({10}, 300, 400);
    plates.Attach(g);
    EXPECT_EQ(g.GetRowEdge().toD(), (400 - 180) / 2.0);
    EXPECT_EQ(g.GetColEdge().toD(), 100.0);
    EXPECT_EQ(g.GetDesc(), "8M20孔Φ22");
}

TEST_F(BoltGroupRectTest, BoltFixedFlagIsNeitherComparedNorAssigned)
{
    CBoltGroupRect a, b;
    b.SetFix(false);
    EXPECT_TRUE(a.Comp(b));
    b.CopyFrom(a);
    EXPECT_FALSE(b.GetFix());
    CBoltGroupRect c(b);
    EXPECT_FALSE(c.GetFix()) << "a copy keeps the source's flag";
    std::unique_ptr<CObj> clone(b.Clone());
    EXPECT_FALSE(static_cast<CBoltGroupRect&>(*clone).GetFix());
}

TEST_F(BoltGroupRectTest, RecordAppendsTheFourLayoutValues)
{
    CBoltGroupRect g;
    g.Set(3, 2, 80.0, 100.0);
    g.Bolt().SetDBolts(4);
    g.Bolt().SetDBolt(4);
    CRecordBytes expected;
    expected.Common(0, {CPt3D()})
        .I32(1)
        .I32(3)
        .I32(1)
        .F64(80)
        .I32(1)
        .I32(2)
        .I32(1)
        .F64(100)
        .Common(0, {CPt3D()})
        .I64(4)
        .I64(4)
        .I32(3)
        .I32(2)
        .F64(80)
        .F64(100);
    EXPECT_EQ(qdtest::SaveToBytes(g), expected.Get());
    CBoltGroupRect back;
    back.SetFix(false);
    qdtest::ReadBack(g, back);
    EXPECT_TRUE(back == g);
    EXPECT_FALSE(back.GetFix());
    EXPECT_EQ(back.CBoltGroup::GetRowPos(), (std::vector<double>{0, 80, 160}));
}

TEST_F(BoltGroupRectTest, ShearWithTorsionOnTheCornerBolt)
{
    // 3 rows × 2 columns at 80 × 100, V = 150 kN at e = 200 mm: S = 40600
    // mm², Nmx = 59.11, Nmy = 36.95, Nv = 25, N = 85.63 kN; friction M20 10.9.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    g.Set(3, 2, 80.0, 100.0);
    Plates two({10, 10});
    two.Attach(g);
    CReal ratio;
    std::string book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        EXPECT_EQ(g.CalShear(30e6, 150e3, 0.0, ratio, "腹板"), 11);
        g.OutputRelease();
    });
    EXPECT_NEAR(ratio.toD(), 85.63 / 62.775, 0.001);
    EXPECT_NEAR(ratio.toD(), 1.364, 0.0005);
    EXPECT_TRUE(sectest::Has(book, "S=∑x^2+∑y^2=40600")) << book;
    EXPECT_TRUE(sectest::Has(book, "=59.113 kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "=36.946 kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "=85.625 kN")) << book;
    ASSERT_EQ(g.GetResults().size(), 2u);
    EXPECT_EQ(g.GetResults()[0].m_strItem, "腹板螺栓群验算");
    EXPECT_EQ(g.GetResults()[0].m_nKey2, 2);
    EXPECT_EQ(RatioRow(g).m_strValue, "1.364");
    EXPECT_EQ(RatioRow(g).m_strResult, "不满足");
    Plates three({10, 20, 10});
    three.Attach(g);
    EXPECT_EQ(g.CalShear(30e6, 150e3, 0.0, ratio, "腹板"), 0);
    EXPECT_NEAR(ratio.toD(), 0.682, 0.0005);

    // 2 × 2 at 100: M = 10 kN·m alone gives 25 kN in each direction.
    g.Set(2, 2, 100.0, 100.0);
    g.CalShear(10e6, 0.0, 0.0, ratio, "");
    EXPECT_NEAR(ratio.toD() * 2 * 62.775, 35.355, 0.001);
    // One bolt carries shear but no moment.
    g.Set(1, 1, 0.0, 0.0);
    EXPECT_EQ(g.CalShear(0.0, 30e3, 40e3, ratio, ""), 0);
    EXPECT_NEAR(ratio.toD(), 50.0 / 125.55, 1e-9);
    book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        EXPECT_EQ(g.CalShear(1e6, 30e3, 0.0, ratio, ""), 11);
        g.OutputRelease();
    });
    EXPECT_EQ(ratio.toD(), kLEleNoRatio);
    EXPECT_EQ(RatioRow(g).m_strResult, "不满足");
    EXPECT_TRUE(sectest::Has(book, "螺栓群不能承受弯矩，承载力不满足要求")) << book;
}

TEST_F(BoltGroupRectTest, OrdinaryAndBearingBoltsInShearTakeTheSmallerOfShearAndBearing)
{
    // A/B 8.8 M20 in two 8 mm plates: Nv = 100.53 kN, Nc = 405·8·20 = 64.8 kN.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(1, 20, 4);
    Plates two({8, 8});
    two.Attach(g);
    CReal ratio;
    EXPECT_EQ(g.CalShear(0.0, 64.8e3, 0.0, ratio, ""), 0);
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-9);
    EXPECT_EQ(g.CalShear(0.0, 66e3, 0.0, ratio, ""), 11);
    // Friction bolts keep their slip resistance.
    g.Bolt() = BoltOf(4, 20, 5);
    g.CalShear(0.0, 62.775e3, 0.0, ratio, "");
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-9);
    // A grade the tables lack has no capacity, whatever the load.
    g.Bolt() = BoltOf(1, 20, 1);
    EXPECT_EQ(g.CalShear(0.0, 0.0, 0.0, ratio, ""), 11);
    EXPECT_EQ(ratio.toD(), kLEleNoRatio);
    EXPECT_EQ(g.CalTension(0.0, 0.0, 0.0, ratio, ""), 11);
    EXPECT_EQ(ratio.toD(), kLEleNoRatio);
}

TEST_F(BoltGroupRectTest, TensionWithShearOnTheMostLoadedBolt)
{
    // 4 rows × 2 columns, 100 apart, M = 60 kN·m, V = 100 kN, friction M20
    // 10.9: S = 100000, Nt_M = 90 kN, Vd = 12.5 kN, ratio 0.9249.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    g.Set(4, 2, 100.0, 100.0);
    Plates two({10, 10});
    two.Attach(g);
    CReal ratio;
    const std::string book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        EXPECT_EQ(g.CalTension(60e6, 100e3, 0.0, ratio, "翼缘"), 0);
        g.OutputRelease();
    });
    EXPECT_NEAR(ratio.toD(), 12.5 / 62.775 + 90 / 124.0, 1e-9);
    EXPECT_NEAR(ratio.toD(), 0.9249, 0.00005);
    EXPECT_TRUE(sectest::Has(book, "S=∑y^2*2=100000")) << book;
    EXPECT_TRUE(sectest::Has(book, "=90 kN")) << book;
    EXPECT_TRUE(sectest::Has(book, ",部分螺栓受压，单个螺栓所承受的最大拉力：")) << book;
    EXPECT_EQ(g.GetResults()[0].m_strItem, "翼缘螺栓群验算");

    // N alone on 3 rows through the centre: every bolt in tension (small
    // eccentricity), each carrying N/n = 120/6 = 20 kN; with M 2 kN·m as
    // well, N/n = 20 ≥ M·100/(2·2·100²) = 5 kN: still every bolt in
    // tension, Nd = 25 kN.
    g.Set(3, 2, 100.0, 100.0);
    const std::string small = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        g.CalTension(0.0, 0.0, 120e3, ratio, "");
        g.OutputRelease();
    });
    EXPECT_NEAR(ratio.toD() * 124e3, 20e3, 1e-6);
    EXPECT_TRUE(sectest::Has(small, "小偏心受拉，所有螺栓均受拉")) << small;
    g.CalTension(2e6, 0.0, 120e3, ratio, "");
    EXPECT_NEAR(ratio.toD() * 124e3, 25e3, 1e-6);
    // A pressing N pulls no bolt: under N −120 kN with V 60 kN only the
    // shear acts, Vd = 10 kN against Nv 62.775; with M 2 kN·m the moment's
    // 5 kN alone, not relieved by the pressure.
    const std::string pressed = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        g.CalTension(0.0, 60e3, -120e3, ratio, "");
        g.OutputRelease();
    });
    EXPECT_NEAR(ratio.toD(), 10.0 / 62.775, 1e-9);
    EXPECT_FALSE(sectest::Has(pressed, "小偏心受拉")) << pressed;
    EXPECT_TRUE(sectest::Has(pressed, "=0+0=0 kN")) << pressed;
    g.CalTension(2e6, 60e3, -120e3, ratio, "");
    EXPECT_NEAR(ratio.toD(), 10.0 / 62.775 + 5.0 / 124.0, 1e-9);

    // A bearing-type group: the bearing check takes 1.2·Vd.
    g.Bolt() = BoltOf(5, 20, 5);
    g.Set(1, 2, 0.0, 100.0);
    // Nc = 470·10·20 = 94 kN; Vd = 1.2·50 = 60 kN against Nv 97.39 kN.
    g.CalTension(0.0, 2 * 78.333333e3, 0.0, ratio, "");
    EXPECT_NEAR(ratio.toD(), 1.0, 1e-6);
}

TEST_F(BoltGroupRectTest, ASingleRowCannotTakeAMomentButTakesTension)
{
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    g.Set(1, 2, 0.0, 100.0);
    Plates two({10, 10});
    two.Attach(g);
    CReal ratio = 0.3;
    EXPECT_EQ(g.CalTension(10e6, 0.0, 0.0, ratio, ""), 11);
    EXPECT_EQ(ratio.toD(), kLEleNoRatio);
    ASSERT_EQ(g.GetResults().size(), 2u);
    EXPECT_FALSE(RatioRow(g).m_bPassed);
    // Axial tension alone: each bolt carries N/n.
    EXPECT_EQ(g.CalTension(0.0, 0.0, 124e3, ratio, ""), 0);
    EXPECT_NEAR(ratio.toD(), 0.5, 1e-12);
}

TEST_F(BoltGroupRectTest, SeismicCapacities)
{
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    g.Set(3, 2, 100.0, 80.0);
    Plates three({10, 20, 10});
    three.Attach(g);
    const double Ae = g.Bolt().GetAe().toD(), fu = 1040;
    ASSERT_NEAR(Ae, 244.8, 0.01);
    EXPECT_NEAR(g.Get_SeismNu().toD(), 6 * Ae * fu, 1e-6);
    // GB 50011-2001 8.2.8-9/-10: two planes 0.58·2·244.8·1040 = 295.309 kN
    // against the bearing of the 20 mm middle plate (10 + 10 the other
    // way), 20·20·1.5·375 = 225 kN, the lesser; six bolts 1 350 kN; rows at
    // ±100: the moment 2 columns·100·225 kN.
    ASSERT_EQ(three.p[1].GetFu().toD(), 375.0);
    EXPECT_NEAR(g.Get_SeismVu().toD(), 6 * 225000.0, 1e-6);
    EXPECT_NEAR(g.Get_SeismMx_Vu().toD(), 225000.0 * 2 * 100, 1e-6);
    // No shear angle and no eccentricity: the axial capacity n·Ae·fu.
    EXPECT_NEAR(g.Get_SeismNu_Vu(0.0, 0.0).toD(), 6 * Ae * fu, 1e-6);
    g.Set(1, 2, 0.0, 80.0);
    EXPECT_TRUE(std::isfinite(g.Get_SeismNu_Vu(0.3, 50.0).toD()));
}

TEST_F(BoltGroupRectTest, DetailingLimitsOfTable834)
{
    // d0 22, t 10: smin 66, outer 120, middle 180 / 240, edge 80 at most,
    // at least 44 along a force, 33 across it (high-strength).
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    Plates two({10, 10}, 300, 300);
    two.Attach(g);
    g.Set(3, 3, 100.0, 100.0);
    g.CheckConstruct(1000.0, 0.0, 1000.0, 0.0);
    const CResultInfos& r = g.GetResults();
    ASSERT_EQ(r.size(), 10u);
    const double limits[10] = {33, 80, 120, 180, 66, 44, 80, 120, 180, 66};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(r[i].m_dLimit, limits[i], 1e-9) << i;
        EXPECT_EQ(r[i].m_nKey2, 1);
    }
    EXPECT_EQ(r[3].m_strLimit, "最大限值为180");
    EXPECT_EQ(r[0].m_strValue, "50");
    EXPECT_EQ(r[0].m_strResult, "满足");
    g.CheckConstruct(0.0, 0.0, -1.0, 0.0);
    EXPECT_NEAR(g.GetResults()[3].m_dLimit, 240, 1e-9);
    // C-grade bolts across a force: 1.2·d0.
    g.Bolt() = BoltOf(3, 20, 1);
    g.CheckConstruct(0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(g.GetResults()[0].m_dLimit, 1.2 * 21.5, 1e-9);
    // Thick plates: the d0 limits govern.
    Plates thick({20, 20});
    thick.Attach(g);
    g.Bolt() = BoltOf(4, 20, 5);
    g.CheckConstruct(0.0, 0.0, 1.0, 0.0);
    EXPECT_NEAR(g.GetResults()[1].m_dLimit, 88, 1e-9);
    EXPECT_NEAR(g.GetResults()[2].m_dLimit, 176, 1e-9);
    EXPECT_NEAR(g.GetResults()[3].m_dLimit, 264, 1e-9);
    // A single bolt has edges only; two rows a middle row all the same.
    g.Set(1, 1, 0.0, 0.0);
    g.CheckConstruct(0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(g.GetResults().size(), 4u);
    g.Set(2, 1, 100.0, 0.0);
    g.CheckConstruct(0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(g.GetResults().size(), 7u);
    EXPECT_EQ(g.GetResults()[5].m_strItem, "中间排行间距");
    // An edge too small fails.
    g.Set(3, 1, 130.0, 0.0);
    g.CheckConstruct(1.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(g.GetResults()[2].m_strItem, "行边距(mm)");
    EXPECT_FALSE(g.GetResults()[2].m_bPassed);
}

TEST_F(BoltGroupRectTest, EdgeClassFollowsEachEdgeBoltsForce)
{
    // Two M20 (d0 22) at 70 in one column, Σr² = 2·35² = 2 450, plates of
    // 10, both edges 40: the least edge is 2d0 = 44 along an edge bolt's
    // force and 1.5d0 = 33 across it (table 8.3.4), the force running along
    // the edge it leans to most. V 140.219 kN with M = V·50 = 7.011 kN·m:
    // the bolts carry Nv = 70.11 kN down and Nm = 7.011e6 × 35/2 450 =
    // 100.2 kN across, toward the column edge, whatever the axial force a
    // hair either side of zero.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    Plates two({10, 10}, 80, 110);
    two.Attach(g);
    g.Set(2, 1, 70.0, 0.0);
    struct Case {
        double V, N, M, colMin, rowMin;
    };
    const Case cases[] = {
        {140.219e3, 0.0, 7.011e6, 44, 33},
        {140.219e3, 0.05, 7.011e6, 44, 33},
        {140.219e3, -0.05, 7.011e6, 44, 33},
        // A smaller moment leaves the force down the column: Nm = 35.0 kN.
        {140.219e3, 0.0, 2.45e6, 33, 44},
        {140.219e3, 0.05, 2.45e6, 33, 44},
        {140.219e3, -0.05, 2.45e6, 33, 44},
        // The axial force's own share across, 60 kN, then 80 kN, against
        // 70.1 kN down; the moment alone; no force at all.
        {140.219e3, 120e3, 0.0, 33, 44},
        {140.219e3, -160e3, 0.0, 44, 33},
        {0.0, 0.0, 7.011e6, 44, 33},
        {0.0, 0.0, 0.0, 33, 33},
    };
    for (const Case& c : cases) {
        g.CheckConstruct(c.V, c.N, 0.0, c.M);
        const CResultInfos& r = g.GetResults();
        ASSERT_GE(r.size(), 4u);
        ASSERT_EQ(r[0].m_strItem, "列边距(mm)");
        EXPECT_NEAR(r[0].m_dLimit, c.colMin, 1e-9) << c.V << " " << c.N << " " << c.M;
        EXPECT_EQ(r[0].m_bPassed, 40.0 >= c.colMin) << c.V << " " << c.N << " " << c.M;
        ASSERT_EQ(r[2].m_strItem, "行边距(mm)");
        EXPECT_NEAR(r[2].m_dLimit, c.rowMin, 1e-9) << c.V << " " << c.N << " " << c.M;
    }
}

// Rows a pitch of no size apart (a stored 1e-50, or 0) are no layout: the
// pitch passes neither its least nor its greatest value. Between two 6 mm
// plies the outer rows may lie 12t = 72 mm apart at most (8d0 = 172 for
// M20), GB 50017-2003 table 8.3.4.
TEST_F(BoltGroupRectTest, ARowPitchOfNoSizePassesNoMaximum)
{
    for (const double pitch : {1e-50, 0.0, -1e-50}) {
        SCOPED_TRACE(pitch);
        CBoltGroupRect g;
        g.Bolt() = BoltOf(4, 20, 5);
        Plates two({6, 6}, 100, 100);
        two.Attach(g);
        g.Set(3, 1, pitch, 0.0);
        g.CheckConstruct(0.0, 0.0, 0.0, 0.0);
        const CResultInfos& r = g.GetResults();
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(r[4].m_strItem, "外排行间距(mm)");
        EXPECT_NEAR(r[4].m_dLimit, 72.0, 1e-9);
        for (size_t i = 4; i < 7; ++i) {
            EXPECT_FALSE(r[i].m_bPassed) << r[i].m_strItem.str();
            EXPECT_EQ(r[i].m_strResult, "不满足");
        }
    }
    // A pitch of a real size still passes.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    Plates two({6, 6}, 100, 200);
    two.Attach(g);
    g.Set(3, 1, 70.0, 0.0);
    g.CheckConstruct(0.0, 0.0, 0.0, 0.0);
    EXPECT_TRUE(g.GetResults()[4].m_bPassed);
}

TEST_F(BoltGroupRectTest, NetSectionOfOneTwoAlikeOrTwoDifferentPlates)
{
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    g.Set(3, 1, 80.0, 0.0);
    CLinkBanRect p1(300, 240), web(300, 240), p3(300, 240);
    p1.SetSBan(PlateOf(10));
    p3.SetSBan(PlateOf(10));
    web.SetSBan(PlateOf(10));
    const double f = p1.GetF().toD(), fv = p1.GetFv().toD();
    // One plate: An = 240·10 − 3·22·10 = 1740 mm². The friction bolts of
    // one column pass half the force ahead of their line (GB 50017-2003
    // 5.1.1-3): the gross 2400 mm² govern, 1740/2400.
    g.AddLinkBan(&p1);
    CReal r = g.CheckLinkBan(1740.0 * f, 0.0, "腹板");
    EXPECT_NEAR(r.toD(), 0.725, 1e-9);
    ASSERT_EQ(g.GetResults().size(), 3u);
    EXPECT_EQ(g.GetResults()[0].m_strItem, "腹板连接板验算");
    EXPECT_EQ(g.GetResults()[1].m_strItem, "净截面剪应力比");
    EXPECT_EQ(g.GetResults()[2].m_strItem, "净截面正应力比");
    // Two splice plates alike: twice the net area.
    g.AddLinkBan(&web);
    g.AddLinkBan(&p3);
    r = g.CheckLinkBan(0.0, 2 * 1740.0 * fv, "");
    EXPECT_NEAR(r.toD(), 1.0, 1e-9);
    // Stresses act whatever their sign.
    EXPECT_NEAR(g.CheckLinkBan(0.0, -2 * 1740.0 * fv, "").toD(), 1.0, 1e-9);
    EXPECT_NEAR(g.CheckLinkBan(-2 * 1740.0 * f, 0.0, "").toD(), 0.725, 1e-9);
    // Four columns: 1 - 0.5·3/12 = 0.875 of the force on the net section.
    g.Set(3, 4, 80.0, 70.0);
    EXPECT_NEAR(g.CheckLinkBan(2 * 1740.0 * f, 0.0, "").toD(), 0.875, 1e-9);
    // Bearing-type bolts (d0 21.5): the whole force on the net section.
    g.Bolt() = BoltOf(5, 20, 5);
    const double An = 2 * (240 - 3 * g.Bolt().Getdo().toD()) * 10;
    EXPECT_NEAR(g.CheckLinkBan(An * f, 0.0, "").toD(), 1.0, 1e-9);
    g.Bolt() = BoltOf(4, 20, 5);
    g.Set(3, 1, 80.0, 0.0);
    // Two different: plate 1 twice and plate 2 once.
    p3.Set(300, 180);
    r = g.CheckLinkBan(0.0, (2 * 1740.0 + 180 * 10 - 3 * 22 * 20) * fv, "");
    EXPECT_NEAR(r.toD(), 1.0, 1e-9);
    // No net section left carries nothing.
    g.Set(12, 1, 20.0, 0.0);
    g.ClearLinkBan();
    g.AddLinkBan(&p1);
    EXPECT_EQ(g.CheckLinkBan(1.0, 0.0, "").toD(), kLEleNoRatio);
}

TEST_F(BoltGroupRectTest, AutomaticDesignFindsALayoutThatPasses)
{
    CBoltGroupRect g;
    g.SetFix(false);
    Plates two({10, 10}, 200, 300);
    two.Attach(g);
    CReal Ly = 300, Lx = 200;
    EXPECT_TRUE(g.AutoDesignShear(20e6, 250e3, 0.0, Ly, Lx, false, false, false, false));
    // The extents are what the layout needs, on multiples of 5.
    EXPECT_EQ(std::fmod(Ly.toD(), 5.0), 0.0);
    EXPECT_EQ(std::fmod(Lx.toD(), 5.0), 0.0);
    const CReal rowDist = g.GetRowDist();
    EXPECT_TRUE(LEleRatioPasses(RatioRow(g).m_dValue));
    CReal ratio;
    EXPECT_EQ(g.CalShear(20e6, 250e3, 0.0, ratio, "腹板"), 0);
    EXPECT_GE(rowDist.toD(), 3 * g.Bolt().Getdo().toD());
    const int d = g.Bolt().Getd();
    EXPECT_GE(d, 12);
    EXPECT_LE(d, 30);

    // A fixed bolt is designed with as it is.
    CBoltGroupRect fixedBolt;
    fixedBolt.Bolt() = BoltOf(4, 16, 5);
    two.Attach(fixedBolt);
    Ly = 300;
    Lx = 200;
    EXPECT_TRUE(fixedBolt.AutoDesignShear(0.0, 100e3, 0.0, Ly, Lx, true, true, true, true));
    EXPECT_EQ(fixedBolt.Bolt().Getd(), 16);
    EXPECT_EQ(Ly.toD(), 300) << "spread over the given extent";
}

TEST_F(BoltGroupRectTest, AutomaticDesignEndsWhenNothingCarriesTheLoad)
{
    // A grade the tables lack: every bolt has no capacity. The search with
    // only the plate width fixed ends.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(1, 20, 1);
    Plates two({10, 10});
    two.Attach(g);
    CReal Ly = 300, Lx = 200;
    EXPECT_FALSE(g.AutoDesignShear(0.0, 100e3, 0.0, Ly, Lx, false, true, false, false));
    EXPECT_EQ(Ly.toD(), 300);
    EXPECT_EQ(Lx.toD(), 200);
    EXPECT_FALSE(g.AutoDesignTension(0.0, 0.0, 0.0, 100e3, Ly, Lx, false, true, false, false));
    EXPECT_FALSE(g.AutoDesignShear(0.0, 100e3, 0.0, Ly, Lx, false, false, false, false));
    EXPECT_FALSE(g.AutoDesignShear(0.0, 100e3, 0.0, Ly, Lx, true, true, false, false));

    // A library with no bolt of 12 to 30 mm: the default bolt stays.
    CDBoltLibs& libs = *GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS);
    CPtr<CDBolts> lib = libs.GetDBolts(4);
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it)
        (*it)->Setd(36, 4);
    CBoltGroupRect h;
    h.SetFix(false);
    two.Attach(h);
    EXPECT_FALSE(h.AutoDesignShear(0.0, 10e3, 0.0, Ly, Lx, false, false, false, false));
    EXPECT_EQ(h.Bolt().GetDBolt().get(), lib->GetDefaultDBolt().get());
}

TEST_F(BoltGroupRectTest, DrawingReadsCleanlyAndDrawsEveryBoltOnce)
{
    CBoltGroupRect g;
    g.Set(3, 2, 80.0, 100.0);
    Plates two({10, 12});
    two.Attach(g);
    CPtr<CGraph> face = JointGraph();
    g.OutputGraph(face, 0, 0, false);
    EXPECT_EQ(CountByLayer(*face), (std::map<std::string, int>{{"GEle.GLine Axis", 12}}));
    EXPECT_EQ(face->GetCurLayer(), face->GetDefaultLayer());
    // Seen edge-on: one axis line per bolt across the plates.
    g.AddInsPt(CPt3D(500, 0, 300));
    CPtr<CGraph> edge = JointGraph();
    g.OutputGraph(edge, 0, 1, false);
    const std::vector<const CGLine*> lines = Lines(*edge);
    ASSERT_EQ(lines.size(), 12u);
    const double h = 11.0 + LEleTextHeight(*edge).toD() / 2;
    EXPECT_NEAR(std::fabs((lines[0]->p2.y - lines[0]->p1.y).toD()), 2 * h, 1e-9);
    // Coinciding centres are drawn once face-on.
    CPtr<CGraph> twice = JointGraph();
    g.OutputGraph(twice, 0, 0, false);
    EXPECT_EQ(Lines(*twice).size(), 24u);
    g.GetInsPt(1) = CPt3D(0, 0, 0);
    CPtr<CGraph> once = JointGraph();
    g.OutputGraph(once, 0, 0, false);
    EXPECT_EQ(Lines(*once).size(), 12u);

    const std::string audit = AuditDxf(*twice);
    EXPECT_TRUE(sectest::Has(audit, "ERRORS 0")) << audit;
    EXPECT_TRUE(sectest::Has(audit, "FIXES 0")) << audit;
    EXPECT_TRUE(sectest::Has(audit, "COUNT LINE Axis 24")) << audit;
}

TEST_F(BoltGroupRectTest, BasicInfoLeavesOutTheSpacingsOfASingleLine)
{
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 20, 5);
    std::string book = sectest::Book([&](COutput& out) { g.OutputBasicInfo("螺栓：", &out); });
    EXPECT_TRUE(sectest::Has(book, "螺栓：10.9级-M20")) << book;
    EXPECT_TRUE(sectest::Has(book, "排列为：1行；1列；")) << book;
    g.Set(2, 3, 80.0, 100.0);
    book = sectest::Book([&](COutput& out) { g.OutputBasicInfo("螺栓：", &out); });
    EXPECT_TRUE(sectest::Has(book, "排列为：2行；行间距80mm；3列；列间距100mm；")) << book;
}
