#include "SecRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Graph.h"
#include "Mat.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

CSecRound Round(double d)
{
    CSecData s;
    s[SEC_D] = d;
    CSecRound r;
    r.SetDefine();
    r.SetBasicData(s);
    return r;
}

} // namespace

TEST(SecRect, DefaultBar)
{
    CSecRect r;
    CString msg;
    EXPECT_TRUE(r.CheckData(msg));
    EXPECT_TRUE(r.GetIsDefine());
    EXPECT_EQ(r.GetMachineType(), SEC_MACHINE_OTHER);
    EXPECT_EQ(r.GetDesc(), CString("RECT-60*6"));
    EXPECT_EQ(r.GetDefaultDesc(), CString("矩形"));
    EXPECT_NEAR(r.Get(SEC_AX).toD(), 300.0, 1e-9);
    EXPECT_NEAR(r.Get(SEC_AY).toD(), 300.0, 1e-9);
    EXPECT_NEAR(r.Get(SEC_IT).toD(), 4047.842, 1e-3);
    EXPECT_NEAR(r.Get(SEC_IX).toD(), 6.0 * 216000.0 / 12.0, 1e-6);
    EXPECT_NEAR(r.Get(SEC_IY).toD(), 60.0 * 216.0 / 12.0, 1e-9);

    CSecRect turned;
    CSecData d;
    d[SEC_H] = 6.0;
    d[SEC_B] = 60.0;
    turned.SetBasicData(d);
    EXPECT_NEAR(turned.Get(SEC_IT).toD(), r.Get(SEC_IT).toD(), 1e-9);

    // Width below and above, height on the right.
    EXPECT_EQ(sectest::CountOn(r, "Dim", "GEle.Dim"), 3);
}

TEST(SecRect, DataChecks)
{
    const struct {
        double h, b;
        const char* msg;
    } cases[] = {{0, 6, "截面高度必须大于零"},
                 {10001, 6, "截面高度太大了"},
                 {60, 0, "截面宽度必须大于零"},
                 {60, 10001, "截面宽度太大了"},
                 {10000, 10000, nullptr}};
    for (const auto& c : cases) {
        CSecRect r;
        CSecData d;
        d[SEC_H] = c.h;
        d[SEC_B] = c.b;
        r.SetBasicData(d);
        CString msg;
        EXPECT_EQ(r.CheckData(msg), c.msg == nullptr) << c.h << " " << c.b;
        if (c.msg) {
            EXPECT_EQ(msg, CString(c.msg));
        }
    }
}

TEST(SecRound, DefaultBar)
{
    CSecRound r;
    CString msg;
    EXPECT_TRUE(r.CheckData(msg));
    EXPECT_TRUE(r.GetIsLib());
    EXPECT_EQ(r.GetDesc(), CString("ROUND-20"));
    EXPECT_EQ(r.GetDefaultDesc(), CString("圆形"));
    EXPECT_NEAR(r.Get(SEC_AX).toD(), 282.743, 1e-3);
    EXPECT_NEAR(r.Get(SEC_IT).toD(), 15707.963, 1e-3);
    EXPECT_NEAR(r.Get(SEC_A).toD(), 314.2, 1e-9); // the library's value
    // The library gives no first moments: they join its values.
    EXPECT_NEAR(r.Get(SEC_SX).toD(), 666.667, 1e-3);
    EXPECT_FALSE(r.GetData().Has(SEC_SX));
    ASSERT_NE(r.GetLibRecord(), nullptr);
    EXPECT_TRUE(r.GetLibRecord()->m_Values.Has(SEC_SY));
}

TEST(SecRound, UserDefinedBarAgainstTheCircle)
{
    const double D = 20.0, pi = std::acos(-1.0);
    CSecRound r = Round(D);
    EXPECT_NEAR(r.Get(SEC_A).toD(), pi * D * D / 4, 1e-9 * D * D);
    EXPECT_NEAR(r.Get(SEC_IX).toD(), pi * std::pow(D, 4) / 64, 1e-9 * std::pow(D, 4));
    EXPECT_NEAR(r.Get(SEC_IY).toD(), pi * std::pow(D, 4) / 64, 1e-9 * std::pow(D, 4));
    EXPECT_NEAR(r.Get(SEC_WX).toD(), pi * std::pow(D, 3) / 32, 1e-9 * std::pow(D, 3));
    EXPECT_NEAR(r.Get(SEC_IXR).toD(), D / 4, 1e-9);
    EXPECT_NEAR(r.Get(SEC_CX).toD(), D / 2, 1e-9);
    EXPECT_NEAR(r.Get(SEC_SX).toD(), 666.667, 1e-3);
    EXPECT_NEAR(r.Get(SEC_SY).toD(), 666.667, 1e-3);
    EXPECT_EQ(sectest::CountOn(r, "Sec", "GEle.GCircle"), 1);
    EXPECT_EQ(sectest::CountOn(r, "Dim", "GEle.Dim"), 1);
}

TEST(SecRound, DataChecks)
{
    CString msg;
    EXPECT_FALSE(Round(0).CheckData(msg));
    EXPECT_EQ(msg, CString("截面直径必须大于零"));
    EXPECT_FALSE(Round(10001).CheckData(msg));
    EXPECT_EQ(msg, CString("截面直径太大了"));
}

// GB 50017 table 3.4.1-1 grades a bar's strengths by its diameter.
TEST(SecRound, DesignStrengthGoesByTheDiameter)
{
    struct Case {
        int grade;
        double fy, d, f;
    } cases[] = {
        {QD_STEEL_Q235, 235, 16, 215}, {QD_STEEL_Q235, 235, 25, 205}, {QD_STEEL_Q235, 235, 40, 205},
        {QD_STEEL_Q235, 235, 45, 200}, {QD_STEEL_Q235, 235, 80, 190}, {QD_STEEL_Q345, 345, 25, 295},
    };
    for (const Case& k : cases) {
        CSecRound r = Round(k.d);
        CMatSteel* steel = new CMatSteel;
        steel->SetTypeDetail(k.grade);
        steel->SetFy(k.fy);
        r.SetMat(CPtr<CMat>(steel));
        EXPECT_DOUBLE_EQ(r.GetMaxT().toD(), k.d);
        EXPECT_DOUBLE_EQ(r.GetF().toD(), k.f) << k.grade << " d" << k.d;
    }
}
