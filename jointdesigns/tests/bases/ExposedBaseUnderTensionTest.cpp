// Exposed bases under a column in tension: the plate lifts off the grout,
// so the concrete carries nothing (the bearing row says so and passes) and
// the rods take the column's tension (their pull-out row as the pinned base
// has it, the larger of the tension and the separate uplift).
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_JN.h"
#include "Link_Base_H_RN.h"

namespace {

class TensionBaseTest : public BaseTest {};

} // namespace

TEST_F(TensionBaseTest, RigidBaseRodsTakeTheColumnTension)
{
    // N = -300 kN, no moment, no uplift: fz = 300 kN over the m rods.
    CLink_Base_H_RN j;
    j.SetUplift(0.0, 0.0, 0.0);
    j.Force(LB_N) = -300e3;
    j.Force(LB_MX) = 0.0;
    j.Force(LB_MY) = 0.0;
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    j.Generate();
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    const int m = j.AnchorGroup().GetCount();
    ASSERT_GT(m, 0);
    const CResultInfo* row = FindBaseRow(j.Results(), "抗拔承载力");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->m_dValue, 300e3 / m, 1e-6);
    EXPECT_EQ(row->m_bPassed, 300e3 / m <= j.AnchorGroup().GetNt().toD());
    EXPECT_NE(book.find("锚栓群承受的总上拔力设计值：fz=300kN"), std::string::npos) << book;
    // The plate lifts off the grout: the bearing row finds the concrete
    // unloaded (said as such, or a stress of 0), and passes.
    const CResultInfo* bearing = FindBaseRow(j.Results(), "抗压应力比");
    ASSERT_NE(bearing, nullptr) << book;
    EXPECT_TRUE(bearing->m_bPassed) << bearing->m_strValue.str();
    if (bearing->m_strValue != CString("不受压")) {
        EXPECT_TRUE(std::isfinite(bearing->m_dValue));
        EXPECT_NEAR(bearing->m_dValue, 0.0, 1e-9) << bearing->m_strValue.str();
    }
}

TEST_F(TensionBaseTest, PinnedBaseConcreteIsNotLoadedInTension)
{
    // A 400 × 500 plate on C20 (fc 9.6): 3000 kN in compression bears
    // 3000e3/200000 = 15 N/mm² and fails; in tension the concrete is not
    // loaded and the row says so, while two M24 rods (49.35 kN each) fail
    // under 1500 kN a rod.
    for (double N : {3000e3, -3000e3}) {
        SCOPED_TRACE(N);
        CLink_Base_H_JN j;
        j.SetConcrete(Concrete("C20"));
        j.ColumnEnd().SetSec(ISection(300, 290, 10, 10, 10), nullptr);
        j.BasePlate().Set(400.0, 500.0);
        j.BasePlate().SetSBan(20.0, SteelOf(14));
        ASSERT_TRUE(UseRod(j.AnchorGroup().AnchorRod(), 24, 1));
        j.SetAnchorLayout(CLink_Base_H_JN::LAYOUT_ONE_COLUMN);
        j.DesignBasePlate();
        j.BasePlate().Set(400.0, 500.0);
        j.SetUplift(0.0, 0.0, 0.0);
        j.Force(LB_N) = N;
        j.Force(LB_VX) = 0.0;
        j.Force(LB_VY) = 0.0;
        j.Generate();
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        const CResultInfo* bearing = FindBaseRow(j.Results(), "抗压应力比");
        ASSERT_NE(bearing, nullptr);
        const CResultInfo* pull = FindBaseRow(j.Results(), "抗拔承载力");
        ASSERT_NE(pull, nullptr);
        if (N > 0.0) {
            EXPECT_NEAR(bearing->m_dValue, 15.0 / 9.6, 1e-3);
            EXPECT_FALSE(bearing->m_bPassed);
            EXPECT_TRUE(pull->m_bPassed);
        } else {
            EXPECT_EQ(bearing->m_strValue, CString("不受压"));
            EXPECT_TRUE(bearing->m_bPassed);
            EXPECT_NEAR(pull->m_dValue, 1500e3, 1e-6);
            EXPECT_FALSE(pull->m_bPassed);
            EXPECT_NE(book.find("底板下混凝土不受压"), std::string::npos) << book;
        }
    }
}
