// The ribs of the exposed rigid base stand out from the column as
// cantilevers: each carries the bed's bearing on its strip of the plate and
// the rods' pull into the column, checked on its section at the column
// face (GB 50017-2003 4.1.1, 4.1.2). The default base: column
// H-390×198×10×14, plate 630 × 440, six M24 at x ±265 and y 0, ±170; the
// ribs (set 14 thick) 110 long, 250 high less the 30 cut at the column's
// foot: h = 220 at the face.
// - X ribs, at y = ±(99 − 7) = ±92: the strip between them beyond the
//   flange counts half to each (92), the corner outside one (220 − 92 =
//   128) half to it and half to the y rib: w = 156.
// - Y ribs, at x = ±(390 − 14)/2 = ±188: 188 between them and half of the
//   corner, (315 − 188)/2 = 63.5: w = 251.5.
// N 500 kN alone: q = 500 000/(630 × 440) = 1.8038 N/mm². The y rib: V =
// 1.8038 × 251.5 × 110 = 49 903 N, τ = 1.5V/(220 t); σ = 6·V·55/(t·220²).
// At t 14: τ 24.30 (0.194). With 6 mm ribs the y ribs stand at ±192, w =
// 192 + (315 − 192)/2 = 253.5; at N 1 500 kN q 5.411, V 150 893, τ = 171.5
// > 125 (1.372, fails), σ = 171.5 (0.798).
// N −200 kN alone: each rod pulls 33.33 kN; on the x rib its lever is 265 −
// 195 = 70: σ = 6 × 33 333 × 70/(14 × 220²) = 20.66 (0.096).
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "Link_Base_H_RN.h"

namespace {

class ExposedRibsTest : public BaseTest {};

const CResultInfo* RibRow(const CLinkBase& j, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        under = under || r.m_strItem == CString(heading);
        if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

} // namespace

TEST_F(ExposedRibsTest, RibsCarryTheBedAndTheRodsIntoTheColumn)
{
    CLink_Base_H_RN j;
    j.Generate();
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 440.0);
    ASSERT_EQ(j.YRib1().GetLx().toD(), 110.0);
    ASSERT_EQ(j.YRib1().GetLy().toD() - j.YRib1().GetCutY1().toD(), 220.0);
    const double q500 = 500e3 / (630.0 * 440.0);
    const struct {
        double N, t;
        const char* heading;
        const char* item;
        double ratio;
        bool passed;
    } cases[] = {
        {500e3, 14.0, "Y向加劲肋根部截面验算", "剪应力比", 1.5 * q500 * 251.5 * 110.0 / (220.0 * 14.0) / 125.0, true},
        {500e3, 14.0, "X向加劲肋根部截面验算", "剪应力比", 1.5 * q500 * 156.0 * 110.0 / (220.0 * 14.0) / 125.0, true},
        {1500e3, 6.0, "Y向加劲肋根部截面验算", "剪应力比", 1.5 * 3.0 * q500 * 253.5 * 110.0 / (220.0 * 6.0) / 125.0,
         false},
        {1500e3, 6.0, "Y向加劲肋根部截面验算", "正应力比",
         6.0 * 3.0 * q500 * 253.5 * 110.0 * 55.0 / (6.0 * 220.0 * 220.0) / 215.0, true},
        {-200e3, 14.0, "X向加劲肋根部截面验算", "正应力比", 6.0 * (200e3 / 6.0) * 70.0 / (14.0 * 220.0 * 220.0) / 215.0,
         true},
    };
    EXPECT_NEAR(cases[0].ratio, 0.1944, 1e-4);
    EXPECT_NEAR(cases[2].ratio, 1.372, 1e-3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + c.item + " N " + std::to_string(c.N));
        const CPtr<CMatSteel> steel = j.XRib1().GetMat();
        for (CLinkBanRib1* r : {&j.XRib1(), &j.XRib2(), &j.YRib1(), &j.YRib2()})
            r->SetSBan(c.t, steel);
        LoadBase(j, c.N, 0.0, 0.0, 0.0, 0.0);
        const std::string book = Book([&](COutput& out) {
            j.SetOutput(&out);
            j.Check();
            j.SetOutput(nullptr);
        });
        const CResultInfo* row = RibRow(j, c.heading, c.item);
        ASSERT_NE(row, nullptr) << book;
        EXPECT_NEAR(row->m_dValue, c.ratio, 1e-3) << book;
        EXPECT_EQ(row->m_bPassed, c.passed);
        if (!c.passed) {
            EXPECT_FALSE(j.IsAllPassed());
        }
    }
}

TEST_F(ExposedRibsTest, DesignThickensRibsThatCannotCarryTheirStrip)
{
    // Designed under N 1 500 kN the ribs carry their strips, or the design
    // says which row fails.
    CLink_Base_H_RN j;
    j.Generate();
    LoadBase(j, 1500e3, 0.0, 0.0, 0.0, 0.0);
    const bool designed = j.DesignAndCheck();
    j.Generate();
    j.Check();
    EXPECT_EQ(designed, j.IsAllPassed()) << j.GetMessage().str();
    if (designed) {
        const CResultInfo* row = RibRow(j, "Y向加劲肋根部截面验算", "剪应力比");
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->m_bPassed);
    } else {
        EXPECT_FALSE(j.GetMessage().IsEmpty());
    }
}
