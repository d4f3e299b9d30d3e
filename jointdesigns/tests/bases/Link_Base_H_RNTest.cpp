// The exposed rigid H-column base: bearing under the plate against the
// closed form, the plate panel taken from the ribs that stand, the rib
// rules of the worked cases, the record, the book and the drawing.
#include <cmath>
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "BookExpressions.h"
#include "Link_Base_H_RN.h"

namespace {

class RigidBaseTest : public BaseTest {};

// Column 300 × 300 × 10 × 14 of Q235 on a plate lp × wp.
void MakeColumn(CLink_Base_H_RN& j, double lp, double wp, double tf = 14.0)
{
    j.ColumnEnd().SetSec(ISection(300, 300, tf, tf, 10), nullptr);
    j.BasePlate().Set(lp, wp);
    j.Generate();
}

} // namespace

TEST_F(RigidBaseTest, DefaultJointIsDesigned)
{
    CLink_Base_H_RN j;
    EXPECT_EQ(j.GetNoFlangeRibs(), 1);
    EXPECT_EQ(j.GetEdgeRibOffset().toD(), 0.0);
    EXPECT_EQ(j.Force(LB_MX).toD(), 0.0);
    EXPECT_EQ(j.Force(LB_MY).toD(), 8e7);
    EXPECT_GT(j.BasePlate().GetLx().toD(), j.ColumnEnd().Get(SEC_H).toD());
    EXPECT_EQ(j.ShearKey().GetRowKey(), 6);
    EXPECT_EQ(j.Eles().GetSize(), 14);
    // 2 × the taller of the x and y ribs.
    const double hx = j.XRib1().GetLy().toD(), hy = j.YRib1().GetLy().toD();
    EXPECT_EQ(j.GetColumnDrawLength().toD(), 2.0 * (hx > hy ? hx : hy));
}

// The default base (plate 630 × 440 on C20, six M24 at x ±265, y −170, 0,
// 170) lifting under both moments, worked apart as a rigid plate on a bed
// without tension, the rods only pulling (n = 206 000/25 500 = 8.078):
// N 300 kN, Mx −60, My 120 kN·m: the corner rod 60.005 kN, ΣT 127.52, the
// friction 0.4 × (300 + 127.52) = 171.01 kN; N 100, Mx 40, My −60: the
// bed's corner 9.807 N/mm², 9.807/9.6 = 1.022 fails.
TEST_F(RigidBaseTest, LiftedPlateUnderTwoMomentsIsOnePlaneOfStrain)
{
    CLink_Base_H_RN j;
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 440.0);
    j.Force(LB_N) = 300e3;
    j.Force(LB_VX) = -60e3;
    j.Force(LB_VY) = 40e3;
    j.Force(LB_MX) = -60e6;
    j.Force(LB_MY) = 120e6;
    j.Check();
    const CResultInfo* rod = FindBaseRow(j.Results(), "受拉承载力(kN)");
    ASSERT_NE(rod, nullptr);
    EXPECT_NEAR(rod->m_dValue, 60005.0, 5.0);
    const CResultInfo* shear = FindBaseRow(j.Results(), "抗剪应力比");
    ASSERT_NE(shear, nullptr);
    EXPECT_NEAR(shear->m_dValue, std::hypot(60.0, 40.0) / (0.4 * (300.0 + 127.52)), 1e-3);

    j.Force(LB_N) = 100e3;
    j.Force(LB_MX) = 40e6;
    j.Force(LB_MY) = -60e6;
    j.Check();
    const CResultInfo* bed = FindBaseRow(j.Results(), "抗压应力比");
    ASSERT_NE(bed, nullptr);
    EXPECT_NEAR(bed->m_dValue, 9.807 / 9.6, 1e-3);
    EXPECT_FALSE(bed->m_bPassed);
    // The book of the lifted plate re-computes from what it prints.
    const std::string book = sectest::Book([&](COutput& out) { j.WriteCalcBook(out); });
    EXPECT_NE(book.find("底板部分脱开"), std::string::npos) << book;
    EXPECT_TRUE(booktest::Recomputes(book, 11));
}

// The default base in the cases where one-way forms parted from the
// rigid plate's balance, worked apart (neutral axis by bisection on the
// plane of strains, the bed without tension, the rods only pulling):
// - N 500, Mx 10, My 15 kN·m, the whole plate bears: σ = 500e3/277 200 +
//   10e6/20.328e6 + 15e6/29.106e6 = 2.811 N/mm² (not 4.615 with N/A twice),
//   2.811/9.6 = 0.2928; the largest panel moment 11 148 N·mm/mm needs
//   √(6 × 11 148/205) = 18.06 mm, so the constructional 20 holds;
// - N −60, Mx 25: the middle row pulls too: the far rods 39.865 kN,
//   σ 2.8106; a moment of 1 N·mm about the other axis changes nothing;
// - N −150, Mx 20: the edge bears 1.5693, the far rods 52.258 kN;
// - N −150, My 40: the edge 0.91688, the far rods 50.010 kN.
TEST_F(RigidBaseTest, OneBalanceOfThePlateInEveryCase)
{
    struct Case {
        double N, Mx, My, sigma, Nta;
    } cases[] = {{500e3, 10e6, 15e6, 2.8110, 0.0},
                 {-60e3, 25e6, 0.0, 2.8106, 39865.0},
                 {-60e3, 25e6, 1.0, 2.8106, 39865.0},
                 {-150e3, 20e6, 0.0, 1.5693, 52258.0},
                 {-150e3, 0.0, 40e6, 0.91688, 50010.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.N) + " " + std::to_string(c.Mx) + " " + std::to_string(c.My));
        CLink_Base_H_RN j;
        ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
        ASSERT_EQ(j.BasePlate().GetLy().toD(), 440.0);
        j.Force(LB_N) = c.N;
        j.Force(LB_VX) = 0.0;
        j.Force(LB_VY) = 0.0;
        j.Force(LB_MX) = c.Mx;
        j.Force(LB_MY) = c.My;
        j.Check();
        const CResultInfo* bed = FindBaseRow(j.Results(), "抗压应力比");
        ASSERT_NE(bed, nullptr);
        EXPECT_NEAR(bed->m_dValue, c.sigma / 9.6, 1e-4);
        const CResultInfo* rod = FindBaseRow(j.Results(), "受拉承载力(kN)");
        ASSERT_NE(rod, nullptr);
        EXPECT_NEAR(rod->m_dValue, c.Nta, 5.0);
        if (c.N > 0.0) {
            const CResultInfo* t = FindBaseRow(j.Results(), "底板厚度(mm)");
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->m_dLimit, 20.0);
        }
    }
}

TEST_F(RigidBaseTest, BearingUnderTheMomentAgainstTheClosedForm)
{
    // N = 1000 kN, M = 100 kN·m along a plate 600 × 400: e = L/6, so
    // σmax = N/A + 6M/(B L²) = 8.333 N/mm², σmin = 0 and no rod pulls; C20
    // against its fc = 9.6 gives 0.868.
    CLink_Base_H_RN j;
    j.SetConcrete(Concrete("C20"));
    MakeColumn(j, 600.0, 400.0);
    j.Force(LB_N) = 1000e3;
    j.Force(LB_MX) = 0.0;
    j.Force(LB_MY) = 100e6;
    j.Force(LB_VX) = 0.0;
    j.Check();
    CReal sigma, Ta, Nt;
    j.BasePlate().GetSigmaAndTa(sigma, Ta, Nt, 1000e3, 0.0, 100e6);
    EXPECT_NEAR(sigma.toD(), 8.333, 0.001);
    EXPECT_EQ(Ta.toD(), 0.0);
    const CResultInfo* row = FindBaseRow(j.Results(), "抗压应力比");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->m_dValue, 0.868, 0.001);
    EXPECT_NEAR(Concrete("C20")->GetFc().toD(), 9.6, 1e-9);
}

TEST_F(RigidBaseTest, PanelFromTheRibsThatStand)
{
    CLink_Base_H_RN j;
    MakeColumn(j, 700.0, 500.0);
    j.SetNoFlangeRibs(1);
    j.DesignRibs();
    ASSERT_TRUE(j.XRib1().IsExist() && j.YRib1().IsExist());
    int kind = -1;
    CReal a, b;
    // Both ribs: two adjacent supported edges, the diagonal and the
    // corner's distance.
    ASSERT_TRUE(j.GetPanel(kind, a, b));
    const double ya = j.YRib1().GetLx().toD(), xb = j.XRib1().GetLx().toD();
    EXPECT_EQ(kind, CLinkBanSolo::PANEL_THREE_EDGE);
    EXPECT_NEAR(a.toD(), std::hypot(ya, xb), 1e-9);
    EXPECT_NEAR(b.toD(), ya * xb / std::hypot(ya, xb), 1e-9);

    // An absent rib's stale length does not count: its edge is free.
    struct {
        int x, y;
        double cantilever;
    } cases[] = {{0, 1, (700.0 - 300.0) / 2.0}, {1, 0, (500.0 - 300.0) / 2.0}, {0, 0, 200.0}};
    for (const auto& c : cases) {
        j.XRib1().SetExist(c.x);
        j.YRib1().SetExist(c.y);
        for (double stale : {50.0, 900.0}) {
            if (!c.x)
                j.XRib1().Set(stale, j.XRib1().GetLy());
            if (!c.y)
                j.YRib1().Set(stale, j.YRib1().GetLy());
            ASSERT_TRUE(j.GetPanel(kind, a, b));
            EXPECT_EQ(kind, CLinkBanSolo::PANEL_CANTILEVER);
            EXPECT_NEAR(a.toD(), c.cantilever, 1e-9) << c.x << c.y << stale;
        }
    }
    // A plate narrower than the column leaves no panel: refused.
    j.XRib1().SetExist(0);
    j.YRib1().SetExist(0);
    j.BasePlate().Set(250.0, 250.0);
    EXPECT_FALSE(j.GetPanel(kind, a, b));
    EXPECT_FALSE(j.DesignBasePlate());
    EXPECT_FALSE(j.GetMessage().IsEmpty());
}

TEST_F(RigidBaseTest, RibRulesOfTheWorkedCases)
{
    CLink_Base_H_RN j;
    // Flange ribs on a plate 300 longer than the column: L0 = 140, 250
    // high (5 × trunc(49) = 245 is below the least height).
    MakeColumn(j, 600.0, 500.0);
    j.SetNoFlangeRibs(0);
    j.DesignRibs();
    EXPECT_EQ(j.FlangeRibs().IsExist(), 1);
    EXPECT_EQ(j.FlangeRibs().GetLy().toD(), 250.0);
    EXPECT_EQ(j.FlangeRibs().GetLx().toD(), 580.0);
    EXPECT_EQ(j.WebRib1().IsExist(), 0);

    // A flange rib 540 long is 30 thick (540 / 18) unless the flange is
    // thinner.
    struct {
        double tf, t;
    } thick[] = {{32.0, 30.0}, {20.0, 20.0}};
    for (const auto& c : thick) {
        MakeColumn(j, 560.0, 500.0, c.tf);
        j.DesignRibs();
        EXPECT_EQ(j.FlangeRibs().GetLx().toD(), 540.0);
        EXPECT_EQ(j.FlangeRibs().GetT().toD(), c.t) << c.tf;
    }

    // Without flange ribs a plate only 90 wider than the flanges has no y
    // ribs, yet they are sized (L1 = 35).
    MakeColumn(j, 700.0, 390.0);
    j.SetNoFlangeRibs(1);
    j.DesignRibs();
    EXPECT_EQ(j.YRib1().IsExist(), 0);
    EXPECT_EQ(j.YRib1().GetLx().toD(), 35.0);
    EXPECT_EQ(j.XRib1().IsExist(), 1);
    EXPECT_EQ(j.XRib2().GetT(), j.XRib1().GetT());
}

TEST_F(RigidBaseTest, RecordCopiesBookAndDrawing)
{
    CLink_Base_H_RN j;
    j.SetNoFlangeRibs(0);
    j.SetEdgeRibOffset(15.0);
    j.SetUplift(60e3, 50e3, 30e3);
    j.SetConcrete(Concrete("C30"));
    j.Generate();
    ExpectKeyRoundTrip("Link.Base.H.RN", j);
    std::unique_ptr<CObj> clone(j.Clone());
    EXPECT_TRUE(clone->Comp(j));
    CLink_Base_H_RN other;
    EXPECT_FALSE(other.Comp(j));
    other.CopyFrom(j);
    EXPECT_TRUE(other.Comp(j));

    j.AutoDesignWithBackup();
    j.Generate();
    ExpectBookAndDrawing(
        j, {"“H柱外露刚接”节点计算书", "底板验算", "底板下混凝土受压验算", "锚栓抗拔力验算", "锚栓拉力验算"});
}

TEST_F(RigidBaseTest, FlangeButtWeldsTakeTheColumnsTensionAsTension)
{
    // Column 300×300×10×14 of Q235: f_t^w = 185 at grade three, f_c^w = 215
    // (GB 50017-2003 7.1.2, Table 3.4.1-3). Flange butt welds 300×14 at ±143
    // with run-off tabs: A_b = 8400 mm², Wy = 2·(300·14³/12 + 300·14·143²)
    // /(143 + 7) = 171 908 800/150 = 1 146 059 mm³ (the flanges' outer
    // faces); web fillet welds of 8 on two lines of 272: A_f = 2·0.7·8·
    // (272 − 16) = 2867.2 mm². N = −600 kN is tension: n1 = 8400/11 267.2·
    // 600 = 447.3 kN, σN = 53.25; My = 170 kN·m gives σM = 148.33, so σt =
    // 201.58 > 185 (1.0897) and |σc| = 95.08 (0.4422). Taken as compression
    // the rows read 0.514 and 0.938 and pass; the strengths are those of the
    // 14 mm flange, never 0.
    CLink_Base_H_RN j;
    MakeColumn(j, 600.0, 400.0);
    j.SetWeldType(1);
    j.FilletWeld().SetH(8.0);
    for (CWeldButt* w : {&j.FlangeWeld1(), &j.FlangeWeld2()})
        w->SetGrade(1);
    j.Force(LB_N) = -600e3;
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    j.Force(LB_MX) = 0.0;
    j.Force(LB_MY) = 170e6;
    j.Generate();
    ASSERT_NEAR(j.FilletWeld().GetA().toD(), 2867.2, 0.01);
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    // The share's lines print the areas as values, with no derivation run
    // into them.
    EXPECT_EQ(book.find("1 内力分配\r\n\t上翼缘对接焊缝面积"), 0u) << book;
    const struct {
        const char* item;
        double ratio;
        bool passed;
    } rows[] = {{"抗拉应力比", 1.0897, false}, {"抗压应力比", 0.4422, true}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.item);
        const CResultInfo* row = nullptr;
        for (const CResultInfo& r : j.Results())
            if (r.m_nKey1 == j.FlangeWeld1().GetRowKey() && r.m_strItem == CString(c.item))
                row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, c.ratio, 0.0006);
        EXPECT_EQ(row->m_bPassed, c.passed);
    }
}

// At V 200 kN friction (0.4 × 300 = 120 kN) no longer holds: the design
// puts a shear key under the plate, sized so that every one of its rows
// passes with a real figure (the weld under V·e, the root, the bearing on
// the C20 bed), and the key is drawn in the elevation.
TEST_F(RigidBaseTest, ShearBeyondFrictionGetsAKeyThatIsCheckedAndDrawn)
{
    CLink_Base_H_RN j;
    j.Force(LB_VX) = 200e3;
    ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str();
    ASSERT_TRUE(j.ShearKey().IsExist());
    int keyRows = 0;
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == j.ShearKey().GetRowKey() && r.m_nKey2 != 2) {
            ++keyRows;
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str();
            EXPECT_NE(r.m_dValue, kLEleNoRatio) << r.m_strItem.str();
        }
    EXPECT_GE(keyRows, 6);
    // The key's least shear, 200 − 0.4 × (300 + Ta), on its bed's face.
    const SHEARRESISTOR_PARA_CORSS& p = j.ShearKey().GetParam();
    const CResultInfo* bed = FindBaseRow(j.Results(), "混凝土承压(N/mm2)");
    ASSERT_NE(bed, nullptr);
    EXPECT_LE(bed->m_dValue, 80e3 / (p.H.toD() * p.Height.toD()) + 1e-9);
    EXPECT_EQ(bed->m_dLimit, 9.6);

    auto pannelLines = [&](bool key) {
        j.ShearKey().SetExist(key ? 1 : 0);
        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j.GenGraph(g, 3, 3);
        return AuditDxf(*g);
    };
    const std::string with = pannelLines(true), without = pannelLines(false);
    auto lines = [](const std::string& audit) {
        const size_t at = audit.find("COUNT LINE Pannel ");
        return at == std::string::npos ? 0 : std::stoi(audit.substr(at + 18));
    };
    // Its four edges and its foot.
    EXPECT_EQ(lines(with) - lines(without), 5) << with << without;
    EXPECT_NE(with.find("ERRORS 0"), std::string::npos) << with;
}
