// The exposed pinned H-column base: the plate against the three-edge panel
// of the code's table, the design of rods, ribs, plate and shear key, the
// failures of the design, the record, the book and the drawing read back by
// independent readers.
#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_JN.h"

namespace {

class PinnedBaseTest : public BaseTest {};

// Column 300 × 290 × 10 × 10 of Q235 on a plate 400 (along the depth) ×
// 500, N = 1000 kN, no shear.
void MakeOracle(CLink_Base_H_JN& j, double t)
{
    j.ColumnEnd().SetSec(ISection(300, 290, 10, 10, 10), nullptr);
    j.BasePlate().Set(400.0, 500.0);
    j.BasePlate().SetSBan(t, SteelOf(14));
    j.Force(LB_N) = 1000e3;
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    j.WebRib1().SetExist(0);
    j.WebRib2().SetExist(0);
    j.Generate();
}

} // namespace

TEST_F(PinnedBaseTest, PlateAgainstTheThreeEdgePanel)
{
    // The panel between the flanges is free along the plate's edge: b1 =
    // (max(Ly, B) − tw)/2, a1 = H − 2tf; M = β·q·a1², t = √(6M/205) with β
    // of the code's table by b1/a1.
    // - H300×250×8×12 on 400 × 350, N 600 kN: q = 4.2857, b1/a1 = 171/276 =
    //   0.6196, β = 0.07735, M = 25 252, t = 27.19 (the flange tips alone,
    //   b1 = 121, would give 21.89);
    // - the same on 400 × 250 (Ly = B): q = 6, b1/a1 = 121/276, β = 0.05014,
    //   t = 25.90;
    // - 300 × 290 × 10 × 10 on 400 × 500, N 1000 kN: q = 5, b1/a1 = 245/280
    //   = 0.875, β = 0.103, M = 40 376, t = 34.38.
    const struct {
        double H, B, tf, tw, Ly, N, a, b, tmin, thin, thick;
    } cases[] = {{300, 250, 12, 8, 350, 600e3, 276, 171, 27.19, 24, 28},
                 {300, 250, 12, 8, 250, 600e3, 276, 121, 25.90, 25, 26},
                 {300, 290, 10, 10, 500, 1000e3, 280, 245, 34.38, 32, 36}};
    for (const auto& c : cases) {
        for (const double t : {c.thin, c.thick}) {
            CLink_Base_H_JN j;
            MakeOracle(j, t);
            j.ColumnEnd().SetSec(ISection(c.H, c.B, c.tf, c.tf, c.tw), nullptr);
            j.BasePlate().Set(400.0, c.Ly);
            j.Force(LB_N) = c.N;
            j.Generate();
            CReal a, b;
            j.GetPanel(a, b);
            EXPECT_NEAR(a.toD(), c.a, 1e-9) << c.Ly;
            EXPECT_NEAR(b.toD(), c.b, 1e-9) << c.Ly;
            ASSERT_EQ(j.BasePlate().GetT().toD(), t);
            j.Check();
            const CResultInfo* row = FindBaseRow(j.Results(), "底板厚度(mm)");
            ASSERT_NE(row, nullptr);
            EXPECT_NEAR(row->m_dLimit, c.tmin, 0.01) << c.Ly;
            EXPECT_EQ(row->m_bPassed, t == c.thick) << c.Ly << " " << t;
        }
    }
}

TEST_F(PinnedBaseTest, DesignUsesThePanelItChecks)
{
    // With ribs the panel lies between the rib and a flange: the design and
    // the check take the same a = (H − 2tf − t_rib)/2, so the designed plate
    // passes and the next thinner library plate does not.
    CLink_Base_H_JN j;
    MakeOracle(j, 20.0);
    j.WebRib1().SetExist(1);
    j.WebRib2().SetExist(1);
    j.Force(LB_N) = 3000e3;
    j.Generate();
    ASSERT_TRUE(j.DesignBasePlate());
    j.Generate();
    CReal a, b;
    j.GetPanel(a, b);
    EXPECT_NEAR(a.toD(), (300.0 - 20.0 - j.WebRib1().GetT().toD()) / 2.0, 1e-9);
    j.Check();
    const CResultInfo* row = FindBaseRow(j.Results(), "底板厚度(mm)");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_bPassed);
    const double designed = j.BasePlate().GetT().toD();
    EXPECT_GE(designed, row->m_dLimit);
    // Nothing thinner of the library would do.
    j.BasePlate().SetSBan(row->m_dLimit - 2.0, SteelOf(14));
    if (j.BasePlate().GetT().toD() < designed) {
        j.Check();
        EXPECT_FALSE(FindBaseRow(j.Results(), "底板厚度(mm)")->m_bPassed);
    }
}

TEST_F(PinnedBaseTest, RodsAndRibsOfTheLayout)
{
    // d = 24 and a plate 500 wide: rows 200 apart; ribs 230 × 345 and
    // 230/18 = 12.78 thick at least.
    CLink_Base_H_JN j;
    MakeOracle(j, 28.0);
    ASSERT_TRUE(UseRod(j.AnchorGroup().AnchorRod(), 24, 1));
    j.SetAnchorLayout(CLink_Base_H_JN::LAYOUT_TWO_COLUMNS);
    j.DesignBasePlate();
    EXPECT_EQ(j.AnchorGroup().GetRowNum(), 2);
    EXPECT_EQ(j.AnchorGroup().GetColNum(), 2);
    EXPECT_EQ(j.AnchorGroup().GetDistY().toD(), 200.0);
    EXPECT_EQ(j.AnchorGroup().GetDistX().toD(), 200.0);
    EXPECT_EQ(j.AnchorGroup().GetCount(), 4);
    EXPECT_EQ(j.WebRib1().GetLx().toD(), 230.0);
    EXPECT_EQ(j.WebRib1().GetLy().toD(), 345.0);
    EXPECT_GE(j.WebRib1().GetT().toD(), 12.78);
    EXPECT_EQ(j.WebRib2().GetT(), j.WebRib1().GetT());

    j.BasePlate().Set(400.0, 455.0);
    j.SetAnchorLayout(CLink_Base_H_JN::LAYOUT_ONE_COLUMN);
    j.DesignBasePlate();
    EXPECT_EQ(j.AnchorGroup().GetDistY().toD(), 205.0);
    EXPECT_EQ(j.AnchorGroup().GetColNum(), 1);
    EXPECT_EQ(j.AnchorGroup().GetCount(), 2);
}

TEST_F(PinnedBaseTest, UpliftSharedByTheRods)
{
    CLink_Base_H_JN j;
    j.SetUplift(60e3, 50e3, 30e3);
    EXPECT_NEAR(j.GetUplift().toD(), 52e3, 1e-6);
    j.Generate();
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.CheckAnchorBolts();
        j.SetOutput(nullptr);
    });
    EXPECT_NE(book.find("52"), std::string::npos) << book;
    EXPECT_NE(book.find("26"), std::string::npos) << book;
    EXPECT_NE(FindBaseRow(j.Results(), "锚栓验算"), nullptr);
}

TEST_F(PinnedBaseTest, ColumnTensionReachesTheRods)
{
    // Two M24 Q235 rods: Nt = 140 × 352.5 = 49.35 kN each (49.3 with the
    // library's area). An uplift of
    // 1.4 × (20 + 10) − 8 = 34 kN gives 17 kN a rod; a column pulling 150 kN
    // gives 75 kN a rod and fails, whatever the uplift inputs.
    const struct {
        double N, perRod;
        bool passed;
    } cases[] = {{600e3, 17e3, true}, {-150e3, 75e3, false}, {-20e3, 17e3, true}};
    for (const auto& c : cases) {
        CLink_Base_H_JN j;
        MakeOracle(j, 20.0);
        ASSERT_TRUE(UseRod(j.AnchorGroup().AnchorRod(), 24, 1));
        j.SetAnchorLayout(CLink_Base_H_JN::LAYOUT_ONE_COLUMN);
        j.DesignBasePlate();
        j.SetUplift(8e3, 20e3, 10e3);
        j.Force(LB_N) = c.N;
        j.Generate();
        ASSERT_EQ(j.AnchorGroup().GetCount(), 2);
        ASSERT_NEAR(j.AnchorGroup().GetNt().toD(), 140.0 * 352.5, 60.0);
        const std::string book = Book([&](COutput& out) {
            j.SetOutput(&out);
            j.Check();
            j.SetOutput(nullptr);
        });
        const CResultInfo* row = FindBaseRow(j.Results(), "抗拔承载力");
        ASSERT_NE(row, nullptr) << c.N;
        EXPECT_NEAR(row->m_dValue, c.perRod, 1e-6) << c.N;
        EXPECT_EQ(row->m_bPassed, c.passed) << c.N << "\n" << book;
        // A design that leaves the rods failing is no success.
        if (!c.passed) {
            j.SetMessage("");
            EXPECT_FALSE(j.AutoDesign());
            EXPECT_NE(j.GetMessage().Find(CLink_Base_H_JN::kRodFailure), -1) << j.GetMessage().str();
        }
    }
}

TEST_F(PinnedBaseTest, FailedPlateDesignIsAFailure)
{
    // On a concrete of almost no strength no plate up to 5 m bears the
    // column that its welds carry: the design fails, keeps its message and
    // leaves a failing row of the plate.
    CLink_Base_H_JN j;
    MakeOracle(j, 28.0);
    CPtr<CMatConcrete> weak(new CMatConcrete(*Concrete("C30")));
    weak->SetFc(0.001);
    j.SetConcrete(weak);
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_EQ(j.GetMessage().str().rfind(CLinkColumn::kPlateFailure, 0), 0u) << j.GetMessage().str();
    const CResultInfo* row = FindBaseRow(j.Results(), "底板设计");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->m_bPassed);
    EXPECT_EQ(row->m_nKey1, j.BasePlate().GetRowKey());
    EXPECT_FALSE(j.IsAllPassed());

    // Without a section nothing is designed.
    CLinkColumn bare;
    EXPECT_FALSE(bare.AutoDesign());
    EXPECT_TRUE(NamesFailingRow(bare, CLinkColumn::kNoSection));
}

TEST_F(PinnedBaseTest, FrictionOrShearKey)
{
    CLink_Base_H_JN j;
    MakeOracle(j, 28.0);
    // 0.4 × 1000 kN of friction carries 80 kN: no key.
    j.Force(LB_VX) = 80e3;
    ASSERT_TRUE(j.DesignBasePlate());
    EXPECT_EQ(j.ShearKey().IsExist(), 0);
    j.Generate();
    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    EXPECT_NE(book.find("底板受剪验算"), std::string::npos);
    EXPECT_EQ(book.find("抗剪键验算"), std::string::npos);
    // 600 kN does not: the key takes the rest, its row numbered 6.
    j.Force(LB_VX) = 600e3;
    j.DesignBasePlate();
    EXPECT_EQ(j.ShearKey().IsExist(), 1);
    j.Generate();
    j.Check();
    EXPECT_NE(FindBaseRow(j.Results(), "抗剪键6验算"), nullptr);
}

TEST_F(PinnedBaseTest, ElementOrderRecordAndCopies)
{
    CLink_Base_H_JN j;
    EXPECT_EQ(j.BasePlate().GetRowKey(), 1);
    EXPECT_EQ(j.AnchorGroup().GetRowKey(), 5);
    EXPECT_EQ(j.ShearKey().GetRowKey(), 6);
    EXPECT_EQ(j.Eles().GetSize(), 9);
    j.SetAnchorLayout(1);
    j.SetUplift(1.0, 2.0, 3.0);
    j.SetWeldType(1);
    j.SetConcrete(Concrete("C30"));
    j.Generate();
    ExpectKeyRoundTrip("Link.Base.H.JN", j);
    std::unique_ptr<CObj> clone(j.Clone());
    EXPECT_TRUE(clone->Comp(j));
    CLink_Base_H_JN other;
    other.CopyFrom(j);
    EXPECT_TRUE(other.Comp(j));
    other.SetAnchorLayout(0);
    EXPECT_FALSE(other.Comp(j));

    CLinkColumn base;
    ExpectKeyRoundTrip("Link.Column", base);

    // An identifier the library does not hold keeps the concrete.
    CPtr<CMatConcrete> stray(new CMatConcrete(*Concrete("C30")));
    stray->SetID(987654);
    j.SetConcrete(stray);
    CLink_Base_H_JN back;
    back.SetConcrete(Concrete("C25"));
    CStream in = CStream::FromBytes(qdtest::SaveToBytes(j));
    back.Load(in);
    EXPECT_EQ(back.GetConcrete().get(), Concrete("C25").get());
}

TEST_F(PinnedBaseTest, BookAndDrawingReadByIndependentReaders)
{
    CLink_Base_H_JN j;
    j.WebRib1().SetExist(1);
    j.WebRib2().SetExist(1);
    j.ShearKey().SetExist(1);
    j.Generate();
    // The elevation marks the column's fillet weld, all round.
    CPtr<CGraph> left = JointGraph();
    j.DrawText(left, 3, 1);
    EXPECT_EQ(CountByLayer(*left)["GEle.WeldFilletEndTag Text"], 1);
    ExpectBookAndDrawing(j, {"“H柱外露铰接”节点计算书", "柱脚内力", "底板验算", "底板下混凝土受压验算",
                             "最小底板厚度验算", "锚栓抗拔力验算", "底板下混凝土采用"});
}

// The plate's bending under the rods' pull through N = 0: the default base
// (590 × 300 × 20 plate, f 205, two M20 rods 200 apart across the web, c =
// 100 − 6/2 = 97 from its face, strip b = 20 + 2 × 97 = 214) needs t ≥
// √(6·Nta·c/(b·f)) with Nta = |N|/2 under a pull (0.26 mm at 10 N, 0.37 at
// 20 N), and nothing for a pull while the column presses the bed: the row
// stands on both sides, its limit falling to nil at N = 0.
TEST_F(PinnedBaseTest, RodPullThicknessRowMeetsNilAtNoAxialForce)
{
    CLink_Base_H_JN j;
    j.SetUplift(0.0, 0.0, 0.0);
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    for (double N : {-20.0, -10.0, 10.0, 20.0}) {
        SCOPED_TRACE(N);
        j.Force(LB_N) = N;
        j.Generate();
        j.Check();
        ASSERT_EQ(j.AnchorGroup().GetCount(), 2);
        ASSERT_EQ(j.BasePlate().GetT().toD(), 20.0);
        const CResultInfo* row = FindBaseRow(j.Results(), "锚栓拉力下底板厚度(mm)");
        ASSERT_NE(row, nullptr);
        const double tmin = N < 0.0 ? std::sqrt(6.0 * (-N / 2.0) * 97.0 / (214.0 * 205.0)) : 0.0;
        EXPECT_NEAR(row->m_dLimit, tmin, 1e-9);
        EXPECT_EQ(row->m_dValue, 20.0);
        EXPECT_TRUE(row->m_bPassed);
    }
}
