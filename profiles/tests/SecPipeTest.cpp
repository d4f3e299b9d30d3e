#include "SecPipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

CSecPipe MakePipe(double D, double T)
{
    CSecPipe p;
    p.SetDefine();
    CSecData d;
    d[SEC_D] = D;
    d[SEC_T] = T;
    p.SetAdvanceData(d);
    return p;
}

} // namespace

TEST(SecPipe, DefaultSection)
{
    CSecPipe p;
    CString msg;
    EXPECT_TRUE(p.CheckData(msg));
    EXPECT_EQ(p.GetDesc(), CString("PIPE-102*4.5"));
    EXPECT_EQ(p.GetDefaultDesc(), CString("圆管"));
    EXPECT_EQ(p.GetMachineType(), SEC_MACHINE_ROLL);
    EXPECT_TRUE(p.GetIsLib());
    EXPECT_DOUBLE_EQ(p.GetMaxT().toD(), 4.5);
    EXPECT_NEAR(p.Get(SEC_A).toD(), 1378.4, 1e-9);
    EXPECT_NEAR(p.Get(SEC_IY).toD(), 1641400.0, 1e-6);
    EXPECT_NEAR(p.Get(SEC_AX).toD(), 360.50, 5e-3);
    EXPECT_NEAR(p.Get(SEC_AY).toD(), 360.50, 5e-3);
    EXPECT_NEAR(p.Get(SEC_IT).toD(), 3282769.0, 1.0);
    EXPECT_NEAR(p.Get(SEC_SX).toD(), 21404.25, 1e-2);
    EXPECT_NEAR(p.Get(SEC_SY).toD(), 21404.25, 1e-2);
    EXPECT_TRUE(p.GetIsLib());
    EXPECT_NEAR(p.GetLibRecord()->m_Values.Value(SEC_SX).toD(), 21404.25, 1e-2);
}

TEST(SecPipe, DataChecks)
{
    struct Case {
        double D, T;
        const char* msg;
    } cases[] = {
        {0, 4, "截面直径必须大于零"},   {10000.5, 4, "截面直径太大了"},        {10000, 4, nullptr},
        {100, 0, "截面厚度必须大于零"}, {100, 50, "圆管半径必须大于圆管厚度"}, {100, 49, nullptr},
    };
    for (const Case& c : cases) {
        CSecPipe p = MakePipe(c.D, c.T);
        EXPECT_TRUE(sectest::CheckGives(p, c.msg)) << c.D << " " << c.T;
    }
    // The thinnest accepted wall still draws a ring of inner radius 1.
    CSecPipe thin = MakePipe(100, 49);
    EXPECT_NEAR(thin.Get(SEC_A).toD(), M_PI * (2500.0 - 1.0), 1e-6);
}

TEST(SecPipe, AnnulusClosedForm)
{
    for (double D : {60.0, 219.0, 1020.0}) {
        const double T = D / 25.0, r = D / 2 - T;
        CSecPipe p = MakePipe(D, T);
        const double A = M_PI * (D * D / 4 - r * r);
        const double I = M_PI * (std::pow(D / 2, 4) - std::pow(r, 4)) / 4;
        EXPECT_NEAR(p.Get(SEC_A).toD(), A, 1e-9 * A);
        EXPECT_NEAR(p.Get(SEC_IX).toD(), I, 1e-9 * I);
        EXPECT_NEAR(p.Get(SEC_IY).toD(), I, 1e-9 * I);
        EXPECT_NEAR(p.Get(SEC_WX).toD(), I / (D / 2), 1e-9 * I);
        EXPECT_NEAR(p.Get(SEC_IXR).toD(), std::sqrt(I / A), 1e-9 * D);
        EXPECT_NEAR(p.Get(SEC_CX).toD(), D / 2, 1e-9 * D);
        EXPECT_NEAR(p.Get(SEC_IT).toD(), 2 * I, 1e-6 * I);
        const double S = 2.0 / 3.0 * (std::pow(D / 2, 3) - std::pow(r, 3));
        EXPECT_NEAR(p.Get(SEC_SX).toD(), S, 1e-9 * S);
        EXPECT_NEAR(p.Get(SEC_SY).toD(), S, 1e-9 * S);
    }
}

// AISC Shapes Database v15.0 round HSS and PIPE rows (D and the design wall
// thickness in in; A in2, I in4, S in3, r in in). The HSS figures are those
// of the annulus with the design thickness; the PIPE figures come from
// AISC's own thickness values and differ from the annulus by up to 3.3 %
// (Pipe18XS).
TEST(SecPipe, AiscRoundHssAndPipe)
{
    const auto rows = sectest::ReadSectionCsv("america/圆钢管U.csv");
    ASSERT_FALSE(rows.empty()) << "america/圆钢管U.csv";
    int hss = 0, pipe = 0;
    for (const std::vector<std::string>& f : rows) {
        ASSERT_GE(f.size(), 8u);
        const bool isPipe = f[1].rfind("Pipe", 0) == 0;
        if ((isPipe ? pipe : hss) >= 8 || std::atoi(f[0].c_str()) % 5 != 0)
            continue;
        ++(isPipe ? pipe : hss);
        const double D = std::atof(f[2].c_str()), T = std::atof(f[3].c_str());
        CSecPipe p = MakePipe(D, T);
        const double tol = isPipe ? 0.035 : 0.006;
        EXPECT_LT(sectest::RelErr(p.Get(SEC_A).toD(), std::atof(f[4].c_str())), tol) << f[1];
        EXPECT_LT(sectest::RelErr(p.Get(SEC_IX).toD(), std::atof(f[5].c_str())), tol) << f[1];
        EXPECT_LT(sectest::RelErr(p.Get(SEC_WX).toD(), std::atof(f[6].c_str())), tol) << f[1];
        EXPECT_LT(sectest::RelErr(p.Get(SEC_IXR).toD(), std::atof(f[7].c_str())), tol) << f[1];
    }
    EXPECT_EQ(hss, 8);
    EXPECT_EQ(pipe, 8);
}

TEST(SecPipe, DrawingAndStream)
{
    CSecPipe p = MakePipe(219, 8);
    EXPECT_EQ(sectest::CountOn(p, "Sec", "GEle.Donut", false), 1);
    EXPECT_EQ(sectest::CountOn(p, "Dim", "GEle.Dim", false), 0);
    CSecPipe q = MakePipe(219, 8);
    EXPECT_EQ(sectest::CountOn(q, "Dim", "GEle.Dim", true), 2);
    const CRt2D r = p.GetRt2D();
    EXPECT_DOUBLE_EQ(r.Width().toD(), 219.0);
    p.Get(SEC_A);
    CSecPipe back;
    qdtest::SaveAndLoad([&](CStream& s) { p.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == p);
    EXPECT_TRUE(back.GetIsDefine());
}
