// Every bolt row in tension gives the end plate a least thickness of its
// own (CECS 102:2002 7.2.9), worked by hand on "Link.BC.HH.SR.V" at its
// default sections: beam flange b 198 × 8, web 6, so e_w = 198/4 − 6/2 =
// 46.5; M20 10.9, N_t^b = 0.8·155 = 124 kN; the plate Q235 20 mm, f 205.
#include <cmath>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_V.h"

TEST_F(LinkTest, TensionRowBetweenABoltRowAndARibIsATwoEdgePlate)
{
    CLink_BC_HH_SR_V j;
    CLinkBanEP& ep = j.EndPlate();
    ASSERT_EQ(ep.GetL1().toD(), 85.0);
    // From the tension edge: row 1 and row 2 39 from the tension flange's
    // centre (89), row 3 40 below row 2 and 72 above a rib; the
    // compression half alike.
    ep.ClearParts();
    ep.AddPart(CLinkBanEP::PART_BOLT, 50.0);
    ep.AddPart(CLinkBanEP::PART_FLANGE, 39.0, 8.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 39.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 40.0);
    ep.AddPart(CLinkBanEP::PART_RIB, 72.0, 8.0, 60.0);
    ep.AddPart(CLinkBanEP::PART_RIB, 80.0, 8.0, 60.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 72.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 40.0);
    ep.AddPart(CLinkBanEP::PART_FLANGE, 39.0, 8.0);
    ep.AddPart(CLinkBanEP::PART_BOLT, 39.0);
    ep.SetSBan(20.0, ep.GetMat());
    ep.SetFix(true);
    j.Generate();
    ASSERT_EQ(ep.GetT().toD(), 20.0);
    ASSERT_EQ(ep.GetF().toD(), 205.0);

    const std::string book = Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
    // Rows 1 and 2: the two-edge field at the flange (the extension has its
    // rib), e_f = 39 − 8/2 = 35:
    // √(6·35·46.5·124000/((46.5·198 + 2·35·81.5)·205)) = 19.90.
    const double rows12 = std::sqrt(6.0 * 35.0 * 46.5 * 124000.0 / ((46.5 * 198.0 + 2.0 * 35.0 * 81.5) * 205.0));
    EXPECT_NEAR(rows12, 19.90, 0.005);
    // Row 3: the two-edge field between the web and the rib, e_f = 72 − 4
    // = 68: √(6·68·46.5·124000/((46.5·198 + 2·68·114.5)·205)) = 21.52.
    const double row3 = std::sqrt(6.0 * 68.0 * 46.5 * 124000.0 / ((46.5 * 198.0 + 2.0 * 68.0 * 114.5) * 205.0));
    EXPECT_NEAR(row3, 21.52, 0.005);
    const CResultInfo* t = RowOf(j, "端板厚度(mm)");
    ASSERT_NE(t, nullptr) << FailedRows(j);
    EXPECT_NEAR(t->m_dLimit, row3, 0.005);
    EXPECT_FALSE(t->m_bPassed);
    EXPECT_FALSE(j.IsAllPassed());
    // The row's class, figure and requirement stand in the book.
    EXPECT_TRUE(sectest::Has(book, "第3排受拉螺栓为两边支承类（端板外伸）")) << book;
    EXPECT_TRUE(sectest::Has(book, "6×68×46.5×124")) << book;
    EXPECT_TRUE(sectest::Has(book, "=21.52")) << book;

    // The design from here ends on a plate its own check accepts.
    if (j.DesignAndCheck()) {
        EXPECT_TRUE(j.IsAllPassed()) << FailedRows(j);
        EXPECT_GE(j.EndPlate().GetT().toD(), RowOf(j, "端板厚度(mm)")->m_dLimit);
    } else {
        EXPECT_NE(j.GetMessage().str(), "");
    }
}
