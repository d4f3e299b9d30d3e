// A library section's record is taken as read only while each property it
// holds stands within CSecBase::kLibraryAgreement of the outline its own
// dimensions draw; a record damaged beyond that is refused naming the
// property, its value and the drawn one. A section just read answers its
// properties without drawing its outline (HeldProperty).
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <memory>
#include <string>

#include "SecBase.h"
#include "SecI.h"
#include "SecTestSupport.h"

namespace {

// Welded I, H 400, B 200, Tw 8, Tf 12, no radii: A = 2·200·12 + 376·8 = 7808,
// Ix = (200·400³ − 192·376³)/12 = 216148650.67.
constexpr double kAgreeA = 7808.0;
constexpr double kAgreeIx = (200.0 * 400.0 * 400.0 * 400.0 - 192.0 * 376.0 * 376.0 * 376.0) / 12.0;

// The I with a library record holding A and Ix as given.
std::unique_ptr<CSecI> AgreeRecord(double a, double ix)
{
    auto s = std::make_unique<CSecI>();
    s->SetAdvanceData(sectest::IData({400, 200, 200, 8, 12, 12, 0, 0, 0, 100, 100}));
    s->SetLibParam(SECLIB_CHINA, CString("[热轧H型钢]"), 7);
    CSecData values;
    values[SEC_A] = a;
    values[SEC_IX] = ix;
    s->SetLibData(values);
    return s;
}

} // namespace

TEST(SecLibraryAgreement, ARecordFarFromItsOutlineIsRefusedNamingBothValues)
{
    std::setlocale(LC_ALL, "C");
    const double k = CSecBase::kLibraryAgreement;
    const struct {
        double a, ix;
        const char* says; // "" when taken
    } cases[] = {
        {kAgreeA, kAgreeIx, ""},
        {kAgreeA * k * 0.999, kAgreeIx / k * 1.001, ""},
        {kAgreeA * k * 1.001, kAgreeIx, "截面面积A=11723.7mm²，其尺寸所得为7808mm²"},
        {kAgreeA, kAgreeIx / k * 0.999, "x轴截面惯性矩Ix=1.43955e+08mm⁴，其尺寸所得为2.16149e+08mm⁴"},
        // The damaged records of the load campaign.
        {1e50, kAgreeIx, "截面面积A=1e+50mm²，其尺寸所得为7808mm²"},
        {kAgreeA, 1.0000001e-50, "x轴截面惯性矩Ix=1e-50mm⁴，其尺寸所得为2.16149e+08mm⁴"},
        {kAgreeA, std::numeric_limits<double>::max(), "x轴截面惯性矩Ix=1.79769e+308mm⁴"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const std::unique_ptr<CSecI> s = AgreeRecord(c.a, c.ix);
        const std::string why = s->StoredRefusal().str();
        if (!*c.says) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why.rfind("截面", 0), 0u) << why;
        EXPECT_NE(why.find("的截面特性不合理："), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        // Asking changes nothing: the record's value is still what a read gives.
        EXPECT_EQ(s->Get(SEC_IX).toD(), c.ix);
    }
}

TEST(SecLibraryAgreement, HeldPropertiesAreReadWithoutDrawing)
{
    // A library section answers from its record, a measured one from its
    // store; neither draws for it.
    const std::unique_ptr<CSecI> lib = AgreeRecord(kAgreeA, kAgreeIx);
    double v = 0.0;
    ASSERT_TRUE(lib->HeldProperty(SEC_IX, v));
    EXPECT_EQ(v, kAgreeIx);
    ASSERT_TRUE(lib->HeldProperty(SEC_H, v));
    EXPECT_EQ(v, 400.0);
    EXPECT_TRUE(lib->IsGraphChanged());

    auto own = std::make_unique<CSecI>();
    own->SetDefine();
    own->SetAdvanceData(sectest::IData({400, 200, 200, 8, 12, 12, 0, 0, 0, 100, 100}));
    // Not measured yet and nothing stored: only a measure would give it.
    EXPECT_FALSE(own->HeldProperty(SEC_A, v));
    EXPECT_TRUE(own->IsGraphChanged());
    own->Get(SEC_A);
    ASSERT_TRUE(own->HeldProperty(SEC_A, v));
    EXPECT_NEAR(v, kAgreeA, 1e-6);

    // Data their check refuses give 0, as Get does.
    CSecData bad = sectest::IData({400, 200, 200, 0, 12, 12, 0, 0, 0, 100, 100});
    own->SetAdvanceData(bad);
    ASSERT_TRUE(own->HeldProperty(SEC_IX, v));
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(own->Get(SEC_IX).toD(), 0.0);
}
