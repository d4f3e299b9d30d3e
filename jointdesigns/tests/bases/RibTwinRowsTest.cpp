// A rib of an exposed base and its twin across the column: the design
// gives both one plate, and one rib's rows then check both. The engineer
// may thin one alone: the thinner twin then has rows of its own, under the
// same strip of the bed, and fails where its section does.
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RN.h"

namespace {

class RibTwinRowsTest : public BaseTest {};

const CResultInfo* TwinRow(const CLinkBase& j, int key, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey1 != key)
            continue;
        if (r.m_nKey2 == LROW_HEAD)
            under = r.m_strItem == CString(heading);
        else if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

} // namespace

// The default plate 630 × 440 under N alone, q = N/(630 × 440); the x ribs
// and the first y rib 12 mm, the y ribs at x ±189 (their twin's thickness
// does not move them), w = 189 + (315 − 189)/2 = 252, L 110, root depth
// 220; the second y rib thinned to 6 mm. Its root section under
// V = q·w·L, τ = 1.5V/(220·t) (GB 50017-2003 4.1.2), fv 125:
// - N 500 kN: V = 500e3 × 252 × 110/277 200 = 50 000 N, τ = 56.82, 0.4545
//   (the 12 mm rib's 28.41, 0.2273);
// - N 1 900 kN: V = 190 000 N, τ = 215.91, 1.727: the joint fails though
//   the 12 mm rib's 107.95 (0.864) holds.
TEST_F(RibTwinRowsTest, ThinnedTwinHasRowsOfItsOwn)
{
    const struct {
        double N, twinTau, ribTau;
        bool passes;
    } cases[] = {{500e3, 56.818 / 125.0, 28.409 / 125.0, true}, {1900e3, 215.909 / 125.0, 107.955 / 125.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        CLink_Base_H_RN j;
        j.Generate();
        ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
        ASSERT_EQ(j.BasePlate().GetLy().toD(), 440.0);
        const CPtr<CMatSteel> steel = j.XRib1().GetMat();
        for (CLinkBanRib1* r : {&j.XRib1(), &j.XRib2(), &j.YRib1()})
            r->SetSBan(12.0, steel);
        j.YRib2().SetSBan(6.0, steel);
        LoadBase(j, c.N, 0.0, 0.0, 0.0, 0.0);
        const std::string book = CheckedBook(j);
        const char* const heading = "Y向加劲肋根部截面验算";
        const CResultInfo* twin = TwinRow(j, j.YRib2().GetRowKey(), heading, "剪应力比");
        const CResultInfo* rib = TwinRow(j, j.YRib1().GetRowKey(), heading, "剪应力比");
        ASSERT_NE(twin, nullptr);
        ASSERT_NE(rib, nullptr);
        EXPECT_NEAR(twin->m_dValue, c.twinTau, 1e-4);
        EXPECT_NEAR(rib->m_dValue, c.ribTau, 1e-4);
        EXPECT_EQ(twin->m_bPassed, c.passes);
        EXPECT_TRUE(rib->m_bPassed);
        EXPECT_EQ(j.IsAllPassed(), c.passes);
    }
}
