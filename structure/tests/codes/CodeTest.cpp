#include <gtest/gtest.h>

#include "Code.h"
#include "Code50017.h"
#include "Code50018.h"
#include "CodeTestSupport.h"

using codetest::FakeSec;
using codetest::Has;
using codetest::Steel;
using codetest::TextBook;

TEST(Code, ClauseSetReplacementResetsTheSettings)
{
    FakeSec s("Sec.Base.C", {});
    CCode code;
    EXPECT_NE(dynamic_cast<CCode50017*>(code.GetCodeType()), nullptr);
    EXPECT_EQ(code.GetMaxStress().toD(), 0.0);
    code.SetSec(&s, 3000, 2000);
    code.SetNetFactor(0.8);
    code.SetCodeType(7); // unknown: nothing changes
    EXPECT_EQ(code.GetCodeType()->m_pSec, &s);
    EXPECT_EQ(code.GetCodeType()->m_l0x.toD(), 3000.0);
    EXPECT_EQ(code.GetCodeType()->m_l0y.toD(), 2000.0);
    code.SetCodeType(QD_CODE_GB50018);
    ASSERT_NE(dynamic_cast<CCode50018*>(code.GetCodeType()), nullptr);
    EXPECT_EQ(code.GetCodeType()->m_pSec, nullptr);
    EXPECT_EQ(code.GetCodeType()->m_l0x.toD(), 0.0);
    EXPECT_EQ(code.GetCodeType()->m_netFactor.toD(), 1.0);
    code.SetSec(&s, 1, 1);
    code.SetCodeType(QD_CODE_GB50017);
    code.SetCodeType(QD_CODE_GB50017);
    EXPECT_EQ(code.GetCodeType()->m_pSec, nullptr);
    // GB 50017 has no bimoment and no local width-thickness rows.
    EXPECT_EQ(code.GetB(1e4).toD(), 0.0);
    CResultInfos rows;
    code.CheckLocalStab(rows);
    EXPECT_EQ(rows.GetSize(), 0);
}

TEST(Code, ContinuousBeamCoefficients)
{
    struct Case {
        int spans, form;
        double moment, shear;
    } cases[] = {{1, 0, 0.125, 0.5}, {1, 1, 0.25, 0.5},     {2, 0, -0.125, 0.625}, {2, 1, -0.188, 0.688},
                 {3, 0, -0.1, 0.6},  {4, 1, -0.161, 0.661}, {5, 0, -0.105, 0.606}, {8, 1, -0.158, 0.658},
                 {0, 0, 0.0, 0.0},   {3, 2, 0.0, 0.0},      {-1, 1, 0.0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ContBeamMomentCoef(c.spans, c.form).toD(), c.moment) << c.spans << " " << c.form;
        EXPECT_DOUBLE_EQ(ContBeamShearCoef(c.spans, c.form).toD(), c.shear) << c.spans << " " << c.form;
    }
}

TEST(Code, NetSectionFactor)
{
    FakeSec s("Sec.Base.I", {});
    CCode50017 c;
    c.SetSec(&s, 0, 0);
    CReal An, w1, w2, w3, w4;
    std::string book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        c.GetNetSec(1000, 2e4, 3e4, 4e3, 5e3, An, w1, w2, w3, w4);
        c.SetOutput(nullptr);
    });
    EXPECT_TRUE(book.empty()) << book;
    EXPECT_EQ(An.toD(), 1000.0);
    c.SetNetFactor(0.85);
    book = TextBook([&](COutput& o) {
        c.SetOutput(&o);
        c.GetNetSec(1000, 2e4, 3e4, 4e3, 5e3, An, w1, w2, w3, w4);
        c.SetOutput(nullptr);
    });
    EXPECT_DOUBLE_EQ(An.toD(), 850.0);
    EXPECT_DOUBLE_EQ(w2.toD(), 3e4 * 0.85);
    EXPECT_DOUBLE_EQ(w4.toD(), 5e3 * 0.85);
    EXPECT_EQ(book, "\t考虑净截面折减：\n\tWnx=17cm^3\n\tWny=3.4cm^3\n\tAn=8.5cm^2\n\t");
    // Outputs may be the inputs themselves.
    CReal a = 100, w = 10;
    c.GetNetSec(a, w, w, w, w, a, w, w, w, w);
    EXPECT_DOUBLE_EQ(a.toD(), 85.0);
    EXPECT_DOUBLE_EQ(w.toD(), 8.5);
}

// A GB 50018 stability check of a lipped channel through the holder writes
// the effective section, φb, then the corner stresses out of the plane of
// bending (φy) and in it (φx and the N'Ex amplifier) into one book.
TEST(Code, Gb50018StabilityBook)
{
    FakeSec s = codetest::LippedChannel();
    CCode code;
    code.SetCodeType(QD_CODE_GB50018);
    code.SetSec(&s, 6000, 3000);
    code.SetSupportNum(1);
    const std::string book = TextBook([&](COutput& o) {
        code.SetOutput(&o);
        EXPECT_TRUE(code.CheckStability(2e4, 4e6, 0, 0));
        code.SetOutput(nullptr);
    });
    const char* const lines[] = {"计算有效截面：",        "毛截面应力计算", "扣除失效板件，计算可知",
                                 "λy=3/2.47×100=121.457", "ξ1=1.35",        "弯矩作用平面外稳定：",
                                 "λy=3000/24.7=121.457",  "σ1=20/",         "弯矩作用平面内稳定：",
                                 "λx=6000/77=77.9221",    "N'Ex=",          "σ1=20/"};
    size_t at = 0;
    for (const char* l : lines) {
        const size_t p = book.find(l, at);
        ASSERT_NE(p, std::string::npos) << l << "\n" << book;
        at = p;
    }
    EXPECT_GT(code.GetMaxStress().toD(), 0.0);
}
