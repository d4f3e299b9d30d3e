// The cantilever-bolted joint on an H column's flange: the stub moves the
// moment to the splice centre.
#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SR_X.h"
#include "Link_BC_HX_R_X.h"
#include "Link_BC_HH_WR_X.h"
#include "SecData.h"

TEST_F(LinkTest, NewCantileverBoltedJointOnHColumn)
{
    CLink_BC_HH_SR_X j;
    EXPECT_EQ(j.GetDesc(), CString("梁H柱强刚悬臂螺栓连接"));
    EXPECT_EQ(j.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(j.GetL().toD(), 300.0);
    ASSERT_EQ(j.Eles().GetSize(), 13);
    EXPECT_EQ(j.Eles()[11], &j.UpperColumn());
    EXPECT_EQ(j.Eles()[12], &j.LowerColumn());
    // The columns carry the beam's section; the stub reaches L beyond the
    // column face and the beam starts a beyond the stub.
    const double H = j.Beam().Get(SEC_H).toD();
    EXPECT_NEAR(j.LowerColumn().Get(SEC_H).toD(), H, 1e-9);
    const double face = H / 2.0;
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), face + 300.0 + 5.0, 1e-6);
    // The splice plates are centred on the gap.
    EXPECT_NEAR(j.WebPlate().GetInsPt(0).x.toD(), face + 302.5, 1e-6);
    EXPECT_NEAR(j.UpperPlate().GetInsPt(1).x.toD(), face + 302.5, 1e-6);
    // Two rib pairs about the column web, one at each beam flange.
    const double c = j.LowerColumn().Get(SEC_TW).toD() / 2.0 + j.RibPlate().GetT().toD() / 2.0;
    EXPECT_NEAR(j.RibPlate().GetInsPt(0).y.toD(), c, 1e-9);
    EXPECT_NEAR(j.RibPlate().GetInsPt(3).y.toD(), -c, 1e-9);
    EXPECT_NEAR(j.RibPlate().GetInsPt(2).z.toD(), H - j.Beam().Get(SEC_TF1).toD(), 1e-6);
    EXPECT_EQ(j.SecPlate1().GetT().toD(), j.Beam().Get(SEC_TF1).toD());

    // The column copies the beam's 6 mm web: GB 50017-2003 7.4.2-2 asks
    // (374 + 374)/90 = 8.31 of the panel. The flanges carry M + V·(L +
    // a/2) = 142.42 kN·m at the splice, 142.42e6/382 = 372.8 kN: the
    // beam's gross flange alone takes 372.8e3/(198·8) = 235.4 > 215
    // (5.1.1), so no bolt layout passes.
    j.Check();
    EXPECT_EQ(FailedRows(j), "梁翼缘毛截面正应力比\n梁翼缘净截面正应力比\n节点域腹板厚度(mm)\n");
    // A stub adds the two lap rows: heading and five size rows.
    EXPECT_EQ(j.Results()[1].m_strItem, CString("翼缘连接板搭接长度(mm)"));
    EXPECT_EQ(j.Results()[1].m_strLimit, CString("悬伸长度300"));
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "外伸长度为：L=300")) << book;
    EXPECT_FALSE(sectest::Has(book, "柱截面：")) << book;
}

TEST_F(LinkTest, CantileverBoltedFlangeForceAtTheSpliceCentre)
{
    CLink_BC_HH_SR_X j;
    j.Beam().SetSec(Beam400(), nullptr);
    j.FlangeBolts().Bolt() = BoltOf(4, 20, 5);
    j.WebBolts().Bolt() = BoltOf(4, 20, 5);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 100e3;
    j.Force(LF_M) = 150e6;
    j.SetL(300.0);
    j.SetGap(5.0);
    // M + V·(L + a/2) = 150 + 100·0.3025 kN·m, 180.25e6/387/2 per group.
    const CLinkBeamSecIBolt::SShares s = j.Distribute(0, {});
    EXPECT_NEAR(s.Ml.toD() / 1e6, 180.25, 1e-9);
    EXPECT_NEAR(s.Vf.toD() / 1000.0, 232.88, 0.005);
    // Two bolts in two planes.
    j.FlangeLayout().Set(170.0, 80.0);
    j.FlangeBolts().Set(1, 2, 50.0, 70.0);
    j.LowerPlate().SetExist(1);
    j.Generate();
    j.Check();
    const CResultInfo* ratio = RowAfter(j, "翼缘螺栓群验算");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->m_strValue, CString("0.927"));
    EXPECT_TRUE(ratio->m_bPassed);
}

TEST_F(LinkTest, CantileverBoltedJointOnBoxColumn)
{
    CLink_BC_HX_R_X j;
    EXPECT_EQ(j.GetDesc(), CString("梁箱柱悬螺栓刚接"));
    ASSERT_EQ(j.Eles().GetSize(), 13);
    EXPECT_EQ(j.Eles()[12], &j.LowerColumn());
    EXPECT_EQ(j.RibPlate().GetInsPtNum(), 2);
    // The box follows the beam: 400 deep, the stub reaches 300 beyond its
    // face, the beam starts 5 beyond the stub.
    const double H = j.Beam().Get(SEC_H).toD();
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), H / 2.0 + 305.0, 1e-6);
    EXPECT_NEAR(j.WebPlate().GetInsPt(0).x.toD(), H / 2.0 + 302.5, 1e-6);
    // The second diaphragm one flange-to-flange distance above the first.
    EXPECT_NEAR((j.RibPlate().GetInsPt(1).z - j.RibPlate().GetInsPt(0).z).toD(), H - j.Beam().Get(SEC_TF1).toD(), 1e-6);
    // The box copies the beam: its 6 mm webs are below (374 + 374)/90 = 8.31;
    // the beam's flange at the splice is overloaded as on the H column.
    j.Check();
    EXPECT_EQ(FailedRows(j), "梁翼缘毛截面正应力比\n梁翼缘净截面正应力比\n节点域腹板厚度(mm)\n");
}

TEST_F(LinkTest, CantileverBoltedJointOnWeakAxis)
{
    CLink_BC_HH_WR_X j;
    EXPECT_EQ(j.GetDesc(), CString("梁H柱弱刚悬螺栓"));
    ASSERT_EQ(j.Eles().GetSize(), 13);
    EXPECT_FALSE(j.LowerColumn().IsAxial());
    // The stub reaches L beyond the flange edges: it ends at Bc/2 + 300,
    // the beam starts at Bc/2 + 305, the stub web runs from the web face.
    const double Bc = j.LowerColumn().Get(SEC_B1).toD(), twc = j.LowerColumn().Get(SEC_TW).toD();
    EXPECT_NEAR(j.Beam().Line1().GetStPt().x.toD(), Bc / 2.0 + 305.0, 1e-6);
    EXPECT_NEAR(j.WebPlate().GetInsPt(0).x.toD(), Bc / 2.0 + 302.5, 1e-6);
    CReal w, t, len;
    j.SecPlate2().GetInfo(w, t, len);
    EXPECT_NEAR(std::max(w.toD(), len.toD()), 300.0 + Bc / 2.0 - twc / 2.0, 1e-6);
    for (CLinkSecI* c : {&j.LowerColumn(), &j.UpperColumn()})
        EXPECT_EQ(c->Line1().GetStPt().y.toD(), 0.0);
    bool left = false, front = true, below = false, extra = true;
    j.GetViews(left, front, below, extra);
    EXPECT_TRUE(left && below && !front && !extra);
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "柱截面：")) << book;
}
