// The automatic layout of the rectangular bolt group keeps every spacing and
// edge within GB 50017-2003 table 8.3.4: spacing 3d0 to min(8d0, 12t) (outer
// lines), edge 2d0 along the force (1.5d0 / 1.2d0 across) to min(4d0, 8t),
// t the thinner outer ply.
#include "BoltGroupRect.h"
#include "JointTestSupport.h"
#include "LinkBan.h"

namespace {

// Every detailing row of the group on a plate of the designed extents.
void ExpectDetailingPasses(CBoltGroupRect& g, const CReal& Ly, const CReal& Lx, double V)
{
    CLinkBanRect plate(Lx.toD(), Ly.toD());
    plate.SetSBan(PlateOf(6));
    CLinkBanRect web(Lx.toD(), Ly.toD());
    web.SetSBan(PlateOf(10));
    g.ClearLinkBan();
    g.AddLinkBan(&plate);
    g.AddLinkBan(&web);
    g.CheckConstruct(V, 0.0, 0.0, 0.0);
    ASSERT_FALSE(g.GetResults().empty());
    for (const CResultInfo& r : g.GetResults())
        EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str() << " " << r.m_dValue << " limit " << r.m_dLimit;
}

} // namespace

using BoltLayoutEdgeTest = JointTest;

TEST_F(BoltLayoutEdgeTest, LayoutKeepsEdgesAndSpacingsWithinTheTable)
{
    // M22 friction bolts (d0 = 24) through a 6 mm and a 10 mm ply, t = 6:
    // spacing 3·24 = 72 to min(8·24, 12·6) = 72, row edge (along V)
    // 2·24 = 48 to min(4·24, 8·6) = 48: both exactly 72 and 48. The old
    // choice snapped them up to 75 and 50: two rows at 75 on Ly 175, edge
    // (175 - 75)/2 = 50 > 48 and pitch 75 > 72. Two rows at 72 need
    // 2·48 + 72 = 168, on the 5 mm grid 170: edge 49 > 48, no. Three rows
    // at 72 need 2·48 + 2·72 = 240: edge 48, within the table.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 22, 5);
    ASSERT_EQ(g.Bolt().Getdo().toD(), 24.0);
    CLinkBanRect plate(86, 287), web(86, 287);
    plate.SetSBan(PlateOf(6));
    web.SetSBan(PlateOf(10));
    g.AddLinkBan(&plate);
    g.AddLinkBan(&web);
    CReal Ly = 287, Lx = 86;
    ASSERT_TRUE(g.AutoDesignShear(0.0, 50e3, 0.0, Ly, Lx, true, true, false, false));
    EXPECT_EQ(g.GetRowNum(), 3);
    EXPECT_EQ(g.GetColNum(), 1);
    EXPECT_EQ(g.GetRowDist().toD(), 72.0);
    EXPECT_EQ(Ly.toD(), 240.0);
    ExpectDetailingPasses(g, Ly, Lx, 50e3);
}

TEST_F(BoltLayoutEdgeTest, NoLayoutWithinTheTableIsAFailure)
{
    // M24 (d0 = 26) on a 6 mm ply: the least edge along the force 2·26 = 52
    // passes the largest min(4·26, 8·6) = 48, so no layout is offered.
    CBoltGroupRect g;
    g.Bolt() = BoltOf(4, 24, 5);
    ASSERT_EQ(g.Bolt().Getdo().toD(), 26.0);
    CLinkBanRect plate(86, 287), web(86, 287);
    plate.SetSBan(PlateOf(6));
    web.SetSBan(PlateOf(10));
    g.AddLinkBan(&plate);
    g.AddLinkBan(&web);
    CReal Ly = 287, Lx = 86;
    EXPECT_FALSE(g.AutoDesignShear(0.0, 50e3, 0.0, Ly, Lx, true, true, false, false));
    Ly = 287;
    Lx = 86;
    EXPECT_FALSE(g.AutoDesignShear(0.0, 50e3, 0.0, Ly, Lx, false, false, false, false));
}
