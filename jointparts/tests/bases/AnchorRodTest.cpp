// Anchor rods and their group: library links and records, the design-table
// lengths, projections and end details, capacities, counts and spacings,
// the uplift and tension checks, and the drawing read back by ezdxf.
#include <string>

#include "BaseTestSupport.h"

using AnchorRodTest = BaseTest;

namespace {

// The library of that end type and nut count in the project's set.
CPtr<CAnchorRods> LibOf(int endType, int nuts)
{
    CAnchorRodLibs* libs = GetLibData<CAnchorRodLibs>(QD_TOOL_ANCHORRODS);
    for (auto it = libs->GetBeginAnchorRods(); it != libs->GetEndAnchorRods(); ++it)
        if ((*it)->GetEndType() == endType && (*it)->GetBoltType() == nuts)
            return *it;
    CPtr<CAnchorRods> lib = libs->AddAnchorRods(CAnchorRods(endType, nuts));
    return lib;
}

CAnchorRod RodOf(int endType, int d, int grade, int nuts = 2)
{
    CAnchorRod rod;
    rod.SetAnRods(LibOf(endType, nuts));
    EXPECT_TRUE(UseRod(rod, d, grade)) << endType << " M" << d;
    return rod;
}

} // namespace

TEST_F(AnchorRodTest, NewRodStoresTheCurrentLibraryAndItsDefaultRod)
{
    CAnchorRod rod;
    CAnchorRodLibs* libs = GetLibData<CAnchorRodLibs>(QD_TOOL_ANCHORRODS);
    CPtr<CAnchorRods> lib = libs->GetCurAnchorRods();
    EXPECT_EQ(rod.GetAnRods().get(), lib.get());
    EXPECT_EQ(rod.GetDBolt().get(), lib->GetDefaultDBolt().get());
    EXPECT_EQ(rod.GetLength(-1).toD(), 720.0);
    CRecordBytes want;
    want.Common(0, {CPt3D()}).I64(lib->GetID()).I64(lib->GetDefaultDBolt()->GetID()).F64(720.0).I32(0);
    EXPECT_EQ(qdtest::SaveToBytes(rod), want.Get());

    rod.SetConstruct(true);
    rod.SetLength(650.0);
    CAnchorRod back;
    qdtest::ReadBack(rod, back);
    EXPECT_TRUE(back == rod);
    EXPECT_TRUE(back.IsConstruct());
    // Equal entries held as different objects are different rods.
    CAnchorRod other(rod);
    other.SetDBolt(CPtr<CDBolt>(new CDBolt(*rod.GetDBolt())));
    EXPECT_FALSE(other == rod);
}

TEST_F(AnchorRodTest, AnchorageLengthsOfTheDesignTables)
{
    struct Case {
        int endType, d, grade, c;
        bool construct;
        double length;
    } cases[] = {
        {0, 20, 1, 3, false, 720},  {1, 20, 1, 0, false, 720},  {1, 20, 1, 1, false, 720},   {1, 20, 1, 2, false, 520},
        {1, 24, 1, 0, false, 860},  {1, 24, 1, 5, false, 620},  {1, 16, 2, 4, false, 560},   {2, 27, 1, 1, false, 950},
        {2, 27, 1, 1, true, 680},   {2, 27, 1, 6, true, 680},   {2, 24, 2, 3, false, 960},   {3, 27, 2, 0, false, 1220},
        {3, 27, 2, 1, false, 1220}, {3, 27, 2, 2, false, 950},  {3, 27, 2, 3, false, 1080},  {3, 27, 2, 4, false, 950},
        {3, 33, 1, 2, false, 1100}, {3, 33, 1, 3, false, 990},  {4, 100, 2, 3, false, 3500}, {4, 42, 1, 0, false, 1260},
        {4, 48, 2, 1, false, 1920}, {1, 20, 1, -1, false, 720}, {3, 24, 1, -2, false, 840},
    };
    for (const Case& c : cases) {
        CAnchorRod rod = RodOf(c.endType, c.d, c.grade);
        rod.SetConstruct(c.construct);
        EXPECT_EQ(rod.GetLength(c.c).toD(), c.length)
            << c.endType << " M" << c.d << " grade " << c.grade << " c " << c.c;
    }
}

TEST_F(AnchorRodTest, ProjectionsEndDetailsCapacityAndName)
{
    CReal p1, p2;
    RodOf(1, 20, 1, 1).GetHeaderPara(p1, p2);
    EXPECT_EQ(p1.toD(), 45.0);
    EXPECT_EQ(p2.toD(), 75.0);
    RodOf(4, 100, 2, 2).GetHeaderPara(p1, p2);
    EXPECT_EQ(p1.toD(), 230.0);
    EXPECT_EQ(p2.toD(), 280.0);

    CReal size = -1.0, thick = -1.0;
    RodOf(1, 20, 1).GetEndPara(size, thick);
    EXPECT_EQ(size.toD(), 80.0);
    EXPECT_EQ(thick.toD(), 0.0);
    RodOf(4, 60, 1).GetEndPara(size, thick);
    EXPECT_EQ(size.toD(), 240.0);
    EXPECT_EQ(thick.toD(), 25.0);
    RodOf(3, 30, 1).GetEndPara(size, thick);
    EXPECT_EQ(size.toD(), 90.0);
    EXPECT_EQ(thick.toD(), 20.0);

    // ft·Ae: Q235 140, Q345 180 N/mm² (GB 50017-2003 table 3.4.1-4).
    EXPECT_NEAR(RodOf(1, 20, 1).GetNt().toD(), 244.8 * 140, 100);
    EXPECT_NEAR(RodOf(1, 24, 2).GetNt().toD(), 352.5 * 180, 100);

    EXPECT_EQ(RodOf(3, 30, 2, 2).GetName(), "M30（Q345）螺母锚栓 双螺母");
    EXPECT_EQ(RodOf(4, 48, 2, 2).GetName(), "M48（Q345）锚板锚栓 双螺母");
    EXPECT_EQ(RodOf(1, 20, 1, 1).GetName(), "M20（Q235）弯钩锚栓 单螺母");
}

TEST_F(AnchorRodTest, GroupCountsAndSpacings)
{
    CAnchorRodGroup g;
    EXPECT_EQ(g.GetCount(), 6);
    g.SetType(CAnchorRodGroup::LAY_PERIMETER);
    EXPECT_EQ(g.GetCount(), 6);
    g.Set(4, 100, 4, 100);
    EXPECT_EQ(g.GetCount(), 12);
    g.Set(1, 100, 5, 100);
    EXPECT_EQ(g.GetCount(), 5);
    EXPECT_EQ(g.GetRowDist().toD(), 0.0);
    g.SetRowDist(80);
    EXPECT_EQ(g.GetRowDist().toD(), 0.0);
    g.Set(2, 150, 1, 150);
    EXPECT_EQ(g.GetColDist().toD(), 0.0);
    EXPECT_EQ(g.GetRowDist().toD(), 150.0);
    g.Set(2, 150, 3, 120);
    EXPECT_EQ(g.GetDistX().toD(), 240.0);
    EXPECT_EQ(g.GetDistY().toD(), 150.0);
    const CPt2D corner = g.GetAnchorPt(0, 0, 0);
    EXPECT_EQ(corner.x.toD(), -120.0);
    EXPECT_EQ(corner.y.toD(), -75.0);
    g.SetType(7);
    EXPECT_EQ(g.GetCount(), 0);

    // The fixed-rod field is one byte and three zeros.
    CAnchorRodGroup fixed;
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(fixed);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{1, 0, 0, 0}));
    fixed.SetFix(false);
    fixed.Set(3, 100, 3, 120);
    CAnchorRodGroup back;
    qdtest::ReadBack(fixed, back);
    EXPECT_TRUE(back == fixed);
    EXPECT_FALSE(back.GetFix());
}

TEST_F(AnchorRodTest, UpliftAndTensionChecks)
{
    CAnchorRodGroup g;
    g.Set(2, 100, 2, 100);
    const double Nt = g.GetNt().toD();
    ASSERT_GT(Nt, 0.0);
    // (1.4 · 50 - 100) / 4 = -7.5 kN.
    EXPECT_EQ(g.CheckPullOut(100e3, 50e3, 0.0), 1);
    ASSERT_EQ(g.GetResults().size(), 1u);
    EXPECT_NEAR(g.GetResults()[0].m_dValue, -7.5e3, 1e-9);
    EXPECT_EQ(g.GetResults()[0].m_strItem, "抗拔承载力");
    EXPECT_EQ(g.GetResults()[0].m_nKey2, 1);
    EXPECT_EQ(g.CheckPullOut(4.0 * Nt), 1);
    std::string book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        EXPECT_EQ(g.CheckPullOut(4.04 * Nt), 0);
        g.OutputRelease();
    });
    EXPECT_NE(book.find(" > "), std::string::npos) << book;
    EXPECT_EQ(g.GetResults()[0].m_strResult, "不满足");

    book = sectest::Book([&](COutput& out) {
        g.SetOutput(&out);
        EXPECT_EQ(g.CheckTa(Nt), 1);
        g.OutputRelease();
    });
    EXPECT_NE(book.find(" < "), std::string::npos) << book;
    EXPECT_EQ(g.GetResults()[0].m_strItem, "受拉承载力(kN)");
    EXPECT_EQ(g.CheckTa(Nt * 1.01), 0);
}

TEST_F(AnchorRodTest, PerimeterGroupDrawsItsRodsInPlanAndElevation)
{
    PlateWithRods p(700, 700, 3, 3, 500, 500, 24);
    p.plate.SetSBan(PlateOf(20));
    CAnchorRodGroup& g = p.group;
    CPtr<CGraph> graph = JointGraph();
    g.OutputGraphAnchorRodGroup(graph, p.plate, 0, 0, false, 2000.0);
    EXPECT_TRUE(graph->GetChildren().empty()) << "a full grid draws nothing";

    g.SetType(CAnchorRodGroup::LAY_PERIMETER);
    g.OutputGraphAnchorRodGroup(graph, p.plate, 0, 0, false, 2000.0);
    std::map<std::string, int> counts = CountByLayer(*graph);
    // Eight rods: a circle, two axis lines and a four-line washer each.
    EXPECT_EQ(counts["GEle.GCircle Bolt"], 8);
    EXPECT_EQ(counts["GEle.GLine Bolt"], 8 * 6);
    p.plate.OutputGraph(graph, 0, 0, false);
    EXPECT_GT(CountByLayer(*graph)["GEle.GLine Pannel"], 0);
    std::string audit = AuditDxf(*graph);
    EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;
    EXPECT_NE(audit.find("COUNT CIRCLE Bolt 8"), std::string::npos) << audit;

    // Elevation: hooked rods bend out on both sides; the middle one end-on.
    CPtr<CGraph> side = JointGraph();
    g.OutputGraphAnchorRodGroup(side, p.plate, 0, 1, false, 2000.0);
    p.plate.OutputGraph(side, 0, 1, false);
    counts = CountByLayer(*side);
    EXPECT_EQ(counts["GEle.GArc Bolt"], 2 * 6) << "three left and three right hooks";
    EXPECT_EQ(counts["GEle.GCircle Bolt"], 2) << "two middle rods seen end-on";
    audit = AuditDxf(*side);
    EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;

    // A foundation shallower than the anchorage: cut rods, with the break
    // mark in a single column.
    // A group not yet placed draws nothing.
    CAnchorRodGroup unplaced(g);
    unplaced.ClearInsPt();
    CPtr<CGraph> none = JointGraph();
    unplaced.OutputGraphAnchorRodGroup(none, p.plate, 0, 0, false, 2000.0);
    EXPECT_TRUE(none->GetChildren().empty());

    CPtr<CGraph> cut = JointGraph();
    g.Set(2, 500, 1, 0);
    g.OutputGraphAnchorRodGroup(cut, p.plate, 0, 1, false, 300.0);
    EXPECT_EQ(CountByLayer(*cut)["GEle.GArc Bolt"], 2 * 3);
}
