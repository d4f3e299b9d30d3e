// A plate thickness the stock plate library cannot give (its thickest
// plate is 40 mm) is refused and said: the joint's check fails on it and
// the design names it, never keeping a thinner plate unseen.
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkFamilyTestSupport.h"
#include "Link_BB_HH_SR_B.h"
#include "Link_Base_H_JN.h"

namespace {

class RefusedPlateTest : public BaseTest {};

} // namespace

TEST_F(RefusedPlateTest, AskedPlateBeyondTheLibraryFailsTheCheck)
{
    // The splice's outer flange plates asked for 50 mm keep the plate they
    // had; the check says the library has no 50 mm plate.
    CLink_BB_HH_SR_B j;
    const double before = j.UpperPlate().GetT().toD();
    for (double t : {45.0, 50.0, 60.0}) {
        SCOPED_TRACE(t);
        j.UpperPlate().SetSBan(t, SteelOf(14));
        EXPECT_EQ(j.UpperPlate().GetT().toD(), before);
        j.Generate();
        const std::string book = Book([&](COutput& out) { j.WriteCalcBook(out); });
        EXPECT_EQ(j.Check(), 0);
        const CResultInfo* row = FindBaseRow(j.Results(), "钢板库中无此钢板");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_dValue, t);
        EXPECT_FALSE(row->m_bPassed);
        EXPECT_FALSE(j.IsAllPassed());
        EXPECT_NE(book.find(StockShortText(t).str()), std::string::npos) << book;
    }
    // A stock thickness clears it.
    j.UpperPlate().SetSBan(20.0, SteelOf(14));
    j.Generate();
    j.Check();
    EXPECT_EQ(FindBaseRow(j.Results(), "钢板库中无此钢板"), nullptr);
}

TEST_F(RefusedPlateTest, BasePlateBeyondTheLibraryFailsTheDesignWithItsReason)
{
    // A 400 × 500 plate under 8000 kN on a 300 × 290 × 10 × 10 column,
    // q = 40 N/mm², its three-edge panel a 280 × b 245 needs far more than
    // 40 mm: the design fails and says the library lacks the plate.
    CLink_Base_H_JN j;
    j.ColumnEnd().SetSec(ISection(300, 290, 10, 10, 10), nullptr);
    j.BasePlate().Set(400.0, 500.0);
    j.Force(LB_N) = 8000e3;
    j.Force(LB_VX) = 0.0;
    j.Force(LB_VY) = 0.0;
    j.WebRib1().SetExist(0);
    j.WebRib2().SetExist(0);
    j.Generate();
    j.SetMessage("");
    EXPECT_FALSE(j.DesignBasePlate());
    EXPECT_NE(j.GetMessage().str().find("钢板库中没有厚度不小于"), std::string::npos) << j.GetMessage().str();
    EXPECT_LE(j.BasePlate().GetT().toD(), 40.0);
    j.Generate();
    EXPECT_EQ(j.Check(), 0);
    EXPECT_NE(FindBaseRow(j.Results(), "钢板库中无此钢板"), nullptr);
}
