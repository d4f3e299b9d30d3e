// The least column edge of a web bolt group takes its class from the force
// each edge bolt carries (GB 50017-2003 table 8.3.4: 2d0 along it, 1.5d0
// across), its shares of V, N and the eccentric moment together, running
// along the edge it leans to most: where the moment V·e pushes the end
// bolts of a column toward the column edge harder than V pulls them down,
// that edge is held to 2d0 at N = 0 as a hair either side of it.
#include <memory>

#include "JointTestSupport.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SJ_J.h"

TEST_F(LinkTest, WebBoltColumnEdgeFollowsTheEndBoltsForce)
{
    // SJ.J with two M20 friction bolts (d0 22) at 70 in the angles' leg of
    // 80 (column edge 40): Σy² = 2·35² = 2 450; V 140.219 kN at e = 10 +
    // 80/2 = 50, M = 7.011 kN·m: each bolt carries 7.011e6 × 35/2 450 =
    // 100.2 kN toward the column edge against Nv = 70.1 kN down, so 40 <
    // 2 × 22 = 44 fails at N = 0 and a hair either side. (Four rows at 70,
    // Σy² 24 500, give the end bolt 30.05 kN across against 35.05 kN down:
    // 1.5d0 = 33 holds.)
    for (double N : {0.0, 0.05, -0.05}) {
        CLink_BC_HH_SJ_J j;
        j.Generate();
        j.WebBolts().Bolt() = BoltOf(4, 20, 5);
        j.WebBolts().Set(2, 1, 70.0, 0.0);
        j.Force(LF_N) = N;
        j.Check();
        const CResultInfo* r = RowUnder(j, "腹板螺栓群验算", "列边距(mm)");
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->m_dValue, 40, 1e-9) << N;
        EXPECT_NEAR(r->m_dLimit, 44, 1e-9) << N;
        EXPECT_FALSE(r->m_bPassed) << N;
    }
}

TEST_F(LinkTest, WebBoltEdgeClassIsTheSameEitherSideOfNilAxialForce)
{
    // A hair of axial force either way turns no edge bolt's force: the
    // least column edge of the web bolt group keeps its class.
    for (const char* key :
         {"Link.BB.HH.CJ.P",   "Link.BB.HH.CJ.R",   "Link.BB.HH.CJ.W",  "Link.BB.HH.CR.R", "Link.BB.HH.SR.B",
          "Link.BB.HH.SR.C",   "Link.BC.HH.SJ.J",   "Link.BC.HH.SJ.P",  "Link.BC.HH.WJ.P", "Link.BC.HH.SR.C",
          "Link.BC.HH.SR.X",   "Link.BC.HH.WR.C",   "Link.BC.HH.WR.X",  "Link.BC.HP.J.P",  "Link.BC.HP.R.C",
          "Link.BC.HP.R.X",    "Link.BC.HX.J.J",    "Link.BC.HX.J.P",   "Link.BC.HX.R.C",  "Link.BC.HX.R.X",
          "Link.BC.HH.SR.XC1", "Link.BC.HH.SR.XC2", "Link.BC.HX.R.XC1", "Link.BC.HX.R.XC2"}) {
        double limits[3] = {0.0, 0.0, 0.0};
        const double N[3] = {0.0, 0.05, -0.05};
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
            ASSERT_NE(j, nullptr) << key;
            j->Generate();
            j->Force(LF_N) = N[i];
            j->Check();
            const CResultInfo* r = RowUnder(*j, "腹板螺栓群验算", "列边距(mm)");
            ASSERT_NE(r, nullptr) << key;
            limits[i] = r->m_dLimit;
        }
        EXPECT_EQ(limits[1], limits[0]) << key;
        EXPECT_EQ(limits[2], limits[0]) << key;
    }
}
