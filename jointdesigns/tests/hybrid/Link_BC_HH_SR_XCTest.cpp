// The cantilever-stub joint of type one on an H column and its base: the
// elements and record with the arm length, the force share by the beam
// section against the closed forms of the oracle joint (double-shear web
// bolts), the plate thickness with two plates, the flange width row.
#include <cmath>
#include <cstdio>
#include <memory>

#include "HybridTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_XC.h"
#include "Output.h"
#include "SecData.h"

TEST_F(LinkTest, CantileverStubTypeOneListsItsElements)
{
    CLink_BC_HH_SR_XC1 j;
    EXPECT_EQ(j.GetDesc(), CString("梁H柱强刚悬混合一"));
    EXPECT_EQ(j.GetArmLength().toD(), 300.0);
    ASSERT_EQ(j.Eles().GetSize(), 11);
    EXPECT_EQ(j.Eles()[6], &j.WeldEnd44());
    EXPECT_EQ(j.Eles()[8], &j.ColumnBelow());
    EXPECT_EQ(j.Eles()[10], &j.Stiffeners());
    EXPECT_EQ(j.WebBolts().GetLinkBanNum(), 3);
    // Two stiffener pairs mirrored about the column web, one per flange.
    EXPECT_EQ(j.Stiffeners().GetInsPtNum(), 4);
    EXPECT_EQ(j.Stiffeners().GetInsPt(2).z, j.Stiffeners().GetInsPt(3).z);
    EXPECT_EQ(j.Stiffeners().GetInsPt(0).y, CReal(0.0) - j.Stiffeners().GetInsPt(1).y);

    j.SetArmLength(450.0);
    j.Force(LF_M) = 0.7e8;
    ExpectKeyRoundTrip("Link.BC.HH.SR.XC1", j);
    CLink_BC_HH_SR_XC1 other;
    other.CopyFrom(j);
    EXPECT_EQ(other.GetArmLength().toD(), 450.0);
    other.SetArmLength(300.0);
    EXPECT_FALSE(other.Comp(j));
}

TEST_F(LinkTest, CantileverStubOracleByTheBeamSection)
{
    CLink_BC_HH_SR_XC1 j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    // Web plates 160 wide and 290 high: edges 45 and 40 about the bolts
    // (the figures below follow the bolts' pitches alone).
    j.WebBolts().Set(4, 2, 70.0, 70.0);
    j.WebPlateRect().Set(160.0, 290.0);
    j.Generate();
    ASSERT_EQ(j.InputRefusal(), CString());
    j.Force(LF_M) = 150e6;
    j.Force(LF_V) = 200e3;
    j.SetDesignMethod(1);
    const SCompositShareIn in = j.SectionShareIn();
    EXPECT_NEAR(in.I1.toD(), 194772933.3, 1.0);
    EXPECT_NEAR(in.I2.toD(), 8.0 * 374.0 * 374.0 * 374.0 / 12.0, 1.0);
    const SCompositShare s = j.ShareForces(in, true);
    EXPECT_NEAR(s.M2.toD() * 1e-6, 22.78, 5e-3);
    EXPECT_NEAR(s.M1.toD() * 1e-6, 127.22, 5e-3);

    // The splice lies L + a/2 = 300 + 2.5 from the column face, where the
    // forces act: Ml = 150 + 200 × 0.3025 = 210.5 kN·m, shared as above:
    // Mw = 0.151870 × 210.5 = 31.969, Mf = 178.531 kN·m.
    j.WeldEnd44().m_E0 = 5.0;
    j.Generate();
    j.Check();
    const double share = 8.0 * 374.0 * 374.0 * 374.0 / 12.0 / (194772933.3 + 8.0 * 374.0 * 374.0 * 374.0 / 12.0);
    const double Ml = 150e6 + 200e3 * 302.5, Mf = (1.0 - share) * Ml;
    // Each group stands in the middle of its plate half, e = (160 + 5)/2 =
    // 82.5 from the splice line the shear crosses: the group takes Mw + V·e
    // = 31.967 + 200 × 0.0825 = 48.467 kN·m. The corner bolt: Σ(x² + y²) =
    // 8·35² + 4·(35² + 105²) = 58 800 mm²; 86.55 kN across, 28.85 + 25.0
    // kN along, 101.93 kN in all, against a friction bolt of two shear
    // planes 0.9·2·0.45·155 = 125.55 kN: 0.812.
    const double Mw = share * Ml + 200e3 * 82.5, sum = 58800.0;
    const double nx = Mw * 105.0 / sum, ny = Mw * 35.0 / sum + 200e3 / 8.0;
    EXPECT_NEAR(nx * 1e-3, 86.55, 5e-3);
    EXPECT_NEAR(std::hypot(nx, ny) * 1e-3, 101.93, 5e-3);
    const CResultInfo* bolt = FindHybridRow(j, static_cast<int>(j.WebBolts().GetID()), "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->m_dValue, std::hypot(nx, ny) * 1e-3 / (0.9 * 2 * 0.45 * 155.0), 1e-4);
    const CResultInfo* weld = FindHybridRow(j, static_cast<int>(j.FlangeButtTop().GetID()), "抗拉应力比");
    ASSERT_NE(weld, nullptr);
    // The flange welds' stress at their outer faces, 193.5 + 6.5 = 200 from
    // the centre (GB 50017-2003 7.1.2).
    EXPECT_NEAR(weld->m_dValue, Mf * 200.0 / 194772933.3 / 215.0, 1e-4);

    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    for (const char* t : {"截面翼缘惯性矩：I", "腹板螺栓群承担的弯矩为：", "外伸长度为：L=30cm"})
        EXPECT_NE(book.find(t), std::string::npos) << t << "\n" << book;
}

TEST_F(LinkTest, CantileverStubTwoPlatesAndFlangeWidth)
{
    CLink_BC_HH_SR_XC1 j;
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    j.Generate();
    // (0.5·374·8/h + 2)/2 over two plates, at least 6 mm.
    CReal tp = 0.0;
    ASSERT_TRUE(j.WebPlateThickness(100.0, 6.0, tp, 0.5, 2.0));
    EXPECT_EQ(tp.toD(), 9.0); // 8.48 → 9
    ASSERT_TRUE(j.WebPlateThickness(287.0, 6.0, tp, 0.5, 2.0));
    EXPECT_EQ(tp.toD(), 6.0); // 3.61 → 6
    EXPECT_FALSE(j.WebPlateThickness(0.0, 6.0, tp, 0.5, 2.0));

    j.Check();
    const CResultInfo* width = FindHybridRow(j, 0, "梁翼缘宽(mm)");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->m_bPassed);
    EXPECT_EQ(width->m_strLimit, CString("柱翼缘宽200"));
    j.SetColumnFlag(1);
    j.ColumnBelow().SetSec(ISection(400, 199, 13, 13, 8), nullptr);
    j.Generate();
    j.Check();
    width = FindHybridRow(j, 0, "梁翼缘宽(mm)");
    ASSERT_NE(width, nullptr);
    EXPECT_FALSE(width->m_bPassed);
    EXPECT_EQ(width->m_strResult, CString("不满足"));
}

TEST_F(LinkTest, CantileverStubTypeTwoSpliceAndPlates)
{
    CLink_BC_HH_SR_XC2 j;
    EXPECT_EQ(j.GetDesc(), CString("梁H柱强刚悬混合二"));
    ASSERT_EQ(j.Eles().GetSize(), 12);
    EXPECT_EQ(j.Eles()[11], &j.ArmWeb());
    EXPECT_EQ(j.WebBolts().GetInsPtNum(), 2);
    ExpectKeyRoundTrip("Link.BC.HH.SR.XC2", j);

    // H 450, flanges 14, default clearances: Ly 340 puts the splice at
    // l = 5 (moved up by the bottom clearance, back down by the top one),
    // Ly 290 leaves it at l = 0.
    j.Beam().SetSec(ISection(450, 200, 14, 14, 8), nullptr);
    j.Generate();
    const double top = j.Beam().Line4().GetStPt().y.toD();
    const struct {
        double Ly, a;
    } cases[] = {{340.0, 50.0}, {290.0, 80.0}};
    for (const auto& c : cases) {
        j.WebPlateRect().SetLy(c.Ly);
        EXPECT_NEAR(j.SpliceBoltDist().toD(), c.a + j.WebBolts().GetRowEdge().toD() + (top - 225.0), 1e-9) << c.Ly;
    }
    // The plate pair spans both bolt groups across the gap, mirrored.
    EXPECT_EQ(j.WebPlate().GetInsPt(0).y, CReal(0.0) - j.WebPlate().GetInsPt(1).y);
    const double lx = j.WebPlateRect().GetLx().toD(), gap = j.WeldEnd44().m_E0.toD();
    EXPECT_NEAR((j.WebBolts().GetInsPt(1).x - j.WebBolts().GetInsPt(0).x).toD(), lx + gap, 1e-9);
}

TEST_F(LinkTest, CantileverStubTypeTwoStiffenersStandTheirExtentOffTheWeb)
{
    CLink_BC_HH_SR_XC2 j;
    // The column follows the beam: flange 198, web 6, so each stiffener
    // reaches (198 - 6)/2 - 10 = 86 beside the web, its mid-plane at
    // 3 + 43 = 46, whatever thickness its library plate has.
    ASSERT_DOUBLE_EQ(j.ColumnBelow().Get(SEC_B1).toD(), 198.0);
    ASSERT_DOUBLE_EQ(j.ColumnBelow().Get(SEC_TW).toD(), 6.0);
    EXPECT_DOUBLE_EQ(j.StiffenerExtent().toD(), 86.0);
    const CLinkBan& s = j.Stiffeners();
    ASSERT_EQ(s.GetInsPtNum(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(s.GetInsPt(i).y.toD(), i % 2 == 0 ? 46.0 : -46.0) << i;
    // Seen from below each pair covers the column flange from the web face
    // out to 10 mm short of the flange tip.
    EXPECT_EQ(PlanLinesInsideColumn(j, j.ColumnBelow().Get(SEC_H).toD() / 2.0), (std::set<double>{3.0, 89.0}));

    // The stored record is the library plate as it was: a saved joint,
    // loaded and generated again, writes the same bytes.
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(j);
    CLink_BC_HH_SR_XC2 back;
    CStream in = CStream::FromBytes(bytes);
    back.Load(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    back.Generate();
    EXPECT_EQ(qdtest::SaveToBytes(back), bytes);
    EXPECT_DOUBLE_EQ(back.Stiffeners().GetInsPt(0).y.toD(), 46.0);
}

TEST_F(LinkTest, CantileverStubDesignWithNoRoomForThePlate)
{
    // H 105, Tf 10: no plate height between the weld details.
    CLink_BC_HH_SR_XC1 j;
    j.Beam().SetSec(ISection(105, 100, 10, 10, 6), nullptr);
    j.Generate();
    ASSERT_LE(j.WeldEnd44().GetMaxH().toD(), 0.0);
    const CReal before = j.WebPlateRect().GetT();
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(j, CLinkBeamSecIComposit::kBoltFailure));
    EXPECT_EQ(j.WebPlateRect().GetT().toD(), before.toD());
}
