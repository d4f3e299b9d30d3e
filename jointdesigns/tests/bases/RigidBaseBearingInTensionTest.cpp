// The exposed rigid base under a column in tension with no moment: the
// plate lifts off the grout, so the bearing row finds the concrete
// unloaded (no stress, passed) while the rods take the whole tension.
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RN.h"

namespace {

class RigidBaseLiftTest : public BaseTest {};

} // namespace

TEST_F(RigidBaseLiftTest, BearingRowFindsTheConcreteUnloadedUnderPureTension)
{
    // N −300 kN, no moment, no shear: σc = 0 under the plate, the rods
    // 300/m kN each.
    CLink_Base_H_RN j;
    j.SetUplift(0.0, 0.0, 0.0);
    j.Force(LB_N) = -300e3;
    j.Force(LB_MX) = 0.0;
    j.Force(LB_MY) = 0.0;
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    j.Generate();
    const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
    const CResultInfo* bearing = FindBaseRow(j.Results(), "抗压应力比");
    ASSERT_NE(bearing, nullptr) << book;
    EXPECT_TRUE(bearing->m_bPassed) << bearing->m_strValue.str();
    if (bearing->m_strValue != CString("不受压")) {
        EXPECT_TRUE(std::isfinite(bearing->m_dValue));
        EXPECT_NEAR(bearing->m_dValue, 0.0, 1e-9) << bearing->m_strValue.str();
    }
    const int m = j.AnchorGroup().GetCount();
    ASSERT_GT(m, 0);
    const CResultInfo* pull = FindBaseRow(j.Results(), "抗拔承载力");
    ASSERT_NE(pull, nullptr);
    EXPECT_NEAR(pull->m_dValue, 300e3 / m, 1e-6);
}
