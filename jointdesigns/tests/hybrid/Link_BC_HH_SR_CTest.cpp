// The hybrid joints on H and box columns: their elements and records, the
// flange welds at each flange's own thickness, the force distribution and
// checks against the closed forms of the oracle joint, the plate thickness
// rounding and its guard, the web weld's leg limit on the column wall, the
// book read back by python-docx.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "HybridTestSupport.h"
#include "LinkRounding.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_C.h"
#include "Output.h"
#include "TestFiles.h"

namespace {

// HN400×200×8×13 of Q235 without root radius; web bolts 2 columns × 4 rows
// at 70 mm.
void MakeOracle(CLinkBeamSecIComposit& j, double tf1 = 13.0, double tf2 = 13.0, double H = 400.0)
{
    j.Beam().SetSec(ISection(H, 200, tf1, tf2, 8), nullptr);
    j.WebBolts().Set(4, 2, 70.0, 70.0);
    j.Generate();
}

} // namespace

TEST_F(LinkTest, HybridJointsOnHAndBoxColumnsListTheirElements)
{
    CLink_BC_HH_SR_C h;
    EXPECT_EQ(h.GetDesc(), CString("梁H柱强刚混合连接"));
    EXPECT_EQ(h.Force(LF_V).toD(), 140219.0);
    EXPECT_EQ(h.Force(LF_M).toD(), 1e8);
    ASSERT_EQ(h.Eles().GetSize(), 10);
    EXPECT_EQ(h.Eles()[3], &h.FlangeButtTop());
    EXPECT_EQ(h.Eles()[9], &h.Stiffeners());
    EXPECT_EQ(h.Stiffeners().GetInsPtNum(), 4);
    EXPECT_EQ(h.WebPlateRect().IsExist(), 0);

    CLink_BC_HX_R_C x;
    EXPECT_EQ(x.GetDesc(), CString("梁箱柱混合刚接"));
    ASSERT_EQ(x.Eles().GetSize(), 13);
    // The stiffener element stands twice; the H pieces stay, not drawn.
    EXPECT_EQ(x.Eles()[9], &x.Stiffeners());
    EXPECT_EQ(x.Eles()[12], &x.Stiffeners());
    EXPECT_EQ(x.Eles()[10], &x.BoxBelow());
    EXPECT_EQ(x.ColumnBelow().IsExist(), 0);
    EXPECT_EQ(x.GetColumn(), &x.BoxBelow());
    EXPECT_EQ(x.Stiffeners().GetInsPtNum(), 2);

    for (CLinkBase* j : {static_cast<CLinkBase*>(&h), static_cast<CLinkBase*>(&x)}) {
        SCOPED_TRACE(j->GetType().str());
        j->Force(LF_M) = 1.2e8;
        j->SetDesignMethod(1);
        ExpectKeyRoundTrip(j->GetType().str().c_str(), *j);
    }
}

TEST_F(LinkTest, HybridOracleMomentToTheFlangeWelds)
{
    CLink_BC_HH_SR_C j;
    MakeOracle(j);
    // The bolts' lever is worked on a 140 plate (the default lays 160 for
    // the edge bolts' across force).
    j.WebPlateRect().SetLx(140.0);
    j.Generate();
    j.Force(LF_M) = 150e6;
    j.Force(LF_V) = 200e3;
    const SCompositShareIn in = j.WeldShareIn(j.CombinedFlangeWeld());
    // 2·(200·13³/12 + 2600·193.5²): the weld lines on the flange mid-planes.
    EXPECT_NEAR(in.I1.toD(), 194772933.3, 1.0);
    EXPECT_NEAR(in.A11.toD(), 2600.0, 1e-6);
    j.Check();
    const int key = static_cast<int>(j.FlangeButtTop().GetID());
    const CResultInfo* tension = FindHybridRow(j, key, "抗拉应力比");
    ASSERT_NE(tension, nullptr);
    // σ = M·(193.5 + 6.5)/Ix = 154.03 N/mm² at the welds' outer faces
    // (GB 50017-2003 7.1.2) against f_t^w = 215.
    EXPECT_NEAR(tension->m_dValue, 150e6 * 200.0 / 194772933.3 / 215.0, 1e-4);
    EXPECT_NEAR(tension->m_dValue, 0.7164, 5e-4);
    // No row under the bottom weld: both flanges are checked as one.
    EXPECT_EQ(FindHybridRow(j, static_cast<int>(j.FlangeButtBottom().GetID()), "抗拉应力比"), nullptr);
    // Each of the 8 web bolts takes 25 kN, and the group the shear's moment
    // about it: the plate is welded at the column face and the group's
    // centre stands the gap and half the plate, 15 + 140/2 = 85 mm, from
    // that weld line (GB 50017-2003 7.2.2, bolts under an eccentric
    // shear). M = 200 × 0.085 = 17 kN·m, Σ(x² + y²) = 58 800 mm²: the
    // corner bolt 30.357 across, 10.119 + 25 along, 46.42 kN, against
    // 0.9·1·0.45·155 = 62.775: 0.7395.
    ASSERT_DOUBLE_EQ(j.WebPlateRect().GetLx().toD(), 140.0);
    ASSERT_GT(j.WebWeld().GetLineNum(), 0);
    EXPECT_NEAR((j.WebBolts().GetInsPt(0).x - j.WebWeld().GetLine(0).GetStPt().x).toD(), 85.0, 1e-9);
    const double Me = 200e3 * 85.0, nx = Me * 105.0 / 58800.0, ny = Me * 35.0 / 58800.0 + 25e3;
    const CResultInfo* bolt = FindHybridRow(j, static_cast<int>(j.WebBolts().GetID()), "拉剪应力比");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(std::hypot(nx, ny) * 1e-3, 46.42, 5e-3);
    EXPECT_NEAR(bolt->m_dValue, std::hypot(nx, ny) / 62775.0, 1e-4);
}

TEST_F(LinkTest, HybridForceShareByMethod)
{
    CLink_BC_HH_SR_C j;
    MakeOracle(j);
    j.Force(LF_M) = 150e6;
    j.Force(LF_V) = 200e3;
    j.Force(LF_N) = 100e3;
    const SCompositShareIn in{2600.0, 2600.0, 1540.0, 194772933.0, 34875749.0};
    j.SetDesignMethod(1);
    SCompositShare s = j.ShareForces(in);
    // M_w = I_w/(I_f + I_w)·M.
    EXPECT_NEAR(s.M2.toD() * 1e-6, 22.78, 5e-3);
    EXPECT_NEAR(s.M1.toD() * 1e-6, 127.22, 5e-3);
    EXPECT_NEAR(s.N1.toD(), 100e3 * 5200.0 / 6740.0, 1e-6);
    EXPECT_NEAR(s.N2.toD(), 100e3 * 1540.0 / 6740.0, 1e-6);
    EXPECT_EQ(s.V2.toD(), 200e3);
    j.SetDesignMethod(0);
    s = j.ShareForces(in);
    EXPECT_EQ(s.M1.toD(), 150e6);
    EXPECT_EQ(s.M2.toD(), 0.0);
    // The equal-strength method shares no axial force.
    j.SetDesignMethod(2);
    s = j.ShareForces(in);
    EXPECT_EQ(s.N1.toD(), 0.0);
    EXPECT_EQ(s.N2.toD(), 0.0);
    EXPECT_GT(s.V2.toD(), 0.0);
    EXPECT_GT(s.M1.toD(), 0.0);
}

TEST_F(LinkTest, HybridBottomFlangeWeldTakesItsOwnFlange)
{
    // A bottom flange thinner than the top one: its weld is no thicker than
    // itself, and the flanges' weld group is not overstated.
    for (CLink_BC_HH_SR_C* j : {new CLink_BC_HH_SR_C, static_cast<CLink_BC_HH_SR_C*>(new CLink_BC_HX_R_C)}) {
        std::unique_ptr<CLink_BC_HH_SR_C> own(j);
        SCOPED_TRACE(j->GetType().str());
        MakeOracle(*j, 16.0, 10.0);
        EXPECT_EQ(j->FlangeButtTop().GetH().toD(), 16.0);
        EXPECT_EQ(j->FlangeButtBottom().GetH().toD(), 10.0);
        EXPECT_GT(j->FlangeButtTop().GetInsPt(0).z.toD(), j->FlangeButtBottom().GetInsPt(0).z.toD());
        EXPECT_EQ(j->WeldEnd43().m_T1.toD(), 16.0);
        EXPECT_EQ(j->WeldEnd43().m_T2.toD(), 10.0);
        const SCompositShareIn in = j->WeldShareIn(j->CombinedFlangeWeld());
        EXPECT_NEAR(in.A12.toD(), 2000.0, 1e-6);
        // Both lines at 10 mm on the flange mid-planes, 400 − 8 − 5 = 387
        // apart; the weld group takes its inertia about the beam's axis.
        const double zt = j->FlangeButtTop().GetInsPt(0).z.toD(), zb = j->FlangeButtBottom().GetInsPt(0).z.toD();
        EXPECT_NEAR(zt - zb, 387.0, 1e-9);
        EXPECT_NEAR(in.I1.toD(), 2.0 * 200.0 * 1000.0 / 12.0 + 2000.0 * (zt * zt + zb * zb), 1.0);
        EXPECT_EQ(j->CombinedFlangeWeld().GetH().toD(), 10.0);
    }
}

TEST_F(LinkTest, HybridPlateThicknessRounding)
{
    const struct {
        double t, minimum, expected;
    } cases[] = {{9.05, 8, 9}, {9.15, 8, 10}, {5.3, 8, 8}, {6.15, 6, 7}, {3.2, 6, 6}, {12.0, 8, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(LinkRoundPlateThickness(c.t, c.minimum).toD(), c.expected) << c.t;
    CLink_BC_HH_SR_C j;
    CReal tp = -1.0;
    EXPECT_FALSE(j.WebPlateThickness(0.0, 8.0, tp));
    EXPECT_FALSE(j.WebPlateThickness(-45.0, 8.0, tp));
    EXPECT_EQ(tp.toD(), -1.0);
    // (400 − 26)·8/287 + 2 = 12.43 → 13.
    ASSERT_TRUE(j.WebPlateThickness(287.0, 8.0, tp));
    j.Beam().SetSec(ISection(400, 200, 13, 13, 8), nullptr);
    ASSERT_TRUE(j.WebPlateThickness(287.0, 8.0, tp));
    EXPECT_EQ(tp.toD(), 13.0);
}

TEST_F(LinkTest, HybridDesignWithNoRoomForThePlate)
{
    // H 105, Tf 10: the clear height between the access holes is
    // 105 − 10 − 50 − 45 = 0, so no bolt group fits and no thickness follows.
    CLink_BC_HH_SR_C j;
    MakeOracle(j, 10.0, 10.0, 105.0);
    ASSERT_EQ(j.WeldEnd43().GetMaxH().toD(), 0.0);
    const CReal before = j.WebPlateRect().GetT();
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.GetMessage().str().rfind(CLinkBeamSecIComposit::kBoltFailure, 0), 0u) << j.GetMessage().str();
    EXPECT_TRUE(std::isfinite(j.WebPlateRect().GetT().toD()));
    EXPECT_EQ(j.WebPlateRect().GetT().toD(), before.toD());
    j.Generate();
    // The plate height row fails, so the check answers failure.
    EXPECT_EQ(j.Check(), 0);
    const CResultInfo* height = FindHybridRow(j, 0, "连接板高度(mm)");
    ASSERT_NE(height, nullptr);
    EXPECT_FALSE(height->m_bPassed);
}

TEST_F(LinkTest, HybridBoxWallsAcrossTheBeam)
{
    CLink_BC_HX_R_C x;
    x.BoxBelow().SetAxial(false);
    x.SetColumnFlag(1);
    x.BoxBelow().SetSec(BoxSection(300, 300, 10, 12), nullptr);
    x.Generate();
    const CReal B1 = x.BoxBelow().Get(SEC_B1), Tw = x.BoxBelow().Get(SEC_TW);
    EXPECT_NEAR(x.BoxBelow().LinkBan2().GetInsPt(0).x.toD(), ((B1 - Tw) / 2.0).toD(), 1e-9);
    EXPECT_NEAR(x.BoxBelow().LinkBan2().GetInsPt(1).x.toD(), -((B1 - Tw) / 2.0).toD(), 1e-9);
}

// The web plate's fillet weld on the column face: hf,max = 1.2·t of the
// thinner of the plate and the column wall it lands on (GB 50017-2003
// 8.2.7), the wall as the column takes it from the beam's flange. The web
// plate is 12 mm; the largest whole leg is the floor of 1.2·t. The first
// leg row is the maximum's.
TEST_F(LinkTest, HybridWebWeldLegLimitFollowsTheColumnWall)
{
    const struct {
        double tf;   // beam flange, and so the column wall
        double hmax; // by hand
    } cases[] = {
        {6.0, 7.0},   // 1.2×6 = 7.2
        {8.0, 9.0},   // 1.2×8 = 9.6
        {10.0, 12.0}, // 1.2×10 = 12
        {13.0, 14.0}, // the plate is the thinner: 1.2×12 = 14.4
    };
    for (const char* key : {"Link.BC.HH.SR.C", "Link.BC.HX.R.C"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(key) + " tf " + std::to_string(c.tf));
            std::unique_ptr<CLinkBeamSecIComposit> j(
                static_cast<CLinkBeamSecIComposit*>(CObjCreator::Inst().Create(key)));
            ASSERT_NE(j, nullptr);
            j->Beam().SetSec(ISection(400, 200, c.tf, c.tf, 8), nullptr);
            j->Generate();
            j->Check();
            ASSERT_EQ(j->WebPlate().GetT().toD(), 12.0);
            const CResultInfo* row = nullptr;
            for (const CResultInfo& r : j->Results())
                if (!row && r.m_strItem == CString("焊脚高度(mm)"))
                    row = &r;
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_dLimit, c.hmax);
        }
    }
    // The joint as first made: a beam flange of 8 mm, its walls 8 mm.
    std::unique_ptr<CLinkBase> made(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.BC.HX.R.C")));
    ASSERT_NE(made, nullptr);
    made->Check();
    const auto rows = made->Results();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [](const CResultInfo& r) { return r.m_strItem == CString("焊脚高度(mm)"); });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->m_dLimit, 9.0);
}

TEST_F(LinkTest, HybridBookReadByPythonDocx)
{
    const qdtest::CTempFolder scratch("qd-hybrid-");
    const std::string dir = scratch.Path();
    for (const char* key : {"Link.BC.HH.SR.C", "Link.BC.HX.R.C"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
        ASSERT_NE(j, nullptr);
        j->Force(LF_N) = 50e3;
        const std::string path = dir + "/book.docx";
        {
            COutput out;
            ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE));
            j->WriteCalcBook(out);
            ASSERT_TRUE(out.Close()) << out.GetError().str();
        }
        const std::string text = qdtest::RunTestScript("readers.py", "docx " + path);
        for (const char* s :
             {"内力分配", "翼缘对接焊缝验算", "腹板螺栓群验算", "翼缘对接焊缝承受轴力：", "梁腹板角焊缝："})
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        // The distribution prints its own lines, not the welds' formulas.
        EXPECT_EQ(text.find("内力分配\n3.5×"), std::string::npos) << text;
        std::remove(path.c_str());
    }
}
