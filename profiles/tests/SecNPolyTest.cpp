#include "SecNPoly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SecDrawnTexts.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

namespace {

CSecNPoly MakePoly(double D, double N, double T)
{
    CSecData d;
    d[SEC_D] = D;
    d[SEC_N] = N;
    d[SEC_T] = T;
    CSecNPoly p;
    p.SetAdvanceData(d);
    return p;
}

// Second moment of a solid regular polygon of n sides and circumradius R
// about any centroidal axis.
double PolygonI(int n, double R)
{
    const double a = 2 * M_PI / n;
    return n * std::pow(R, 4) / 24 * std::sin(a) * (2 + std::cos(a));
}

double PolygonA(int n, double R)
{
    return n * R * R / 2 * std::sin(2 * M_PI / n);
}

} // namespace

TEST(SecNPoly, DefaultHexagon)
{
    CSecNPoly p;
    CString msg;
    EXPECT_TRUE(p.CheckData(msg));
    EXPECT_TRUE(p.IsBasicData());
    EXPECT_EQ(p.GetDesc(), CString("NORMALPOLY-400(6)"));
    EXPECT_EQ(p.GetDefaultDesc(), CString("正多边形"));
    EXPECT_EQ(p.GetMachineType(), SEC_MACHINE_OTHER);
    EXPECT_NEAR(p.Get(SEC_CX).toD(), 200.0, 1e-9);
    EXPECT_NEAR(p.Get(SEC_CY).toD(), 200.0, 1e-9);
    const double A = PolygonA(6, 200);
    EXPECT_NEAR(p.Get(SEC_A).toD(), A, 1e-9 * A);
    EXPECT_NEAR(p.Get(SEC_AX).toD(), 6.0 / 7.0 * A, 1e-9 * A);
    EXPECT_NEAR(p.Get(SEC_AY).toD(), 6.0 / 7.0 * A, 1e-9 * A);
    const double c = std::cos(M_PI / 6);
    EXPECT_NEAR(p.Get(SEC_IT).toD(), 0.533 * 6 * c * c * c * 0.5 * std::pow(200.0, 4), 1e3);
    EXPECT_NEAR(p.Get(SEC_IT).toD(), 1.6617e9, 1e5);
}

TEST(SecNPoly, SolidPolygonsAgainstTheClosedForm)
{
    for (int n = 3; n <= 12; ++n) {
        const double R = 150;
        CSecNPoly p = MakePoly(2 * R, n, 0);
        const double I = PolygonI(n, R), A = PolygonA(n, R);
        EXPECT_NEAR(p.Get(SEC_A).toD(), A, 1e-9 * A) << n;
        EXPECT_NEAR(p.Get(SEC_IX).toD(), I, 1e-9 * I) << n;
        EXPECT_NEAR(p.Get(SEC_IY).toD(), I, 1e-9 * I) << n;
        EXPECT_NEAR(p.Get(SEC_IXR).toD(), std::sqrt(I / A), 1e-9 * R) << n;
        EXPECT_GT(p.Get(SEC_SX).toD(), 0.0) << n;
    }
    // The square: the torsion factor 0.5625 (D/2)^4 in this form.
    CSecNPoly sq = MakePoly(200, 4, 0);
    EXPECT_NEAR(sq.Get(SEC_IT).toD(),
                0.5625 * 4 * std::pow(std::cos(M_PI / 4), 3) * std::sin(static_cast<float>(M_PI / 4)) *
                    std::pow(100.0, 4),
                1e-3);
}

TEST(SecNPoly, Tubes)
{
    CSecNPoly p = MakePoly(400, 6, 10);
    EXPECT_FALSE(p.IsBasicData());
    EXPECT_EQ(p.GetDesc(), CString("NORMALPOLY-400*10(6)"));
    EXPECT_EQ(MakePoly(400, 8, 10).GetDesc(), CString("NORMALPOLY-400*10(8)"));
    const double Ri = 200 - 10 / std::cos(M_PI / 6);
    EXPECT_NEAR(Ri, 188.453, 1e-3);
    const double A = PolygonA(6, 200) - PolygonA(6, Ri), I = PolygonI(6, 200) - PolygonI(6, Ri);
    EXPECT_NEAR(p.Get(SEC_A).toD(), A, 1e-9 * A);
    EXPECT_NEAR(p.Get(SEC_IX).toD(), I, 1e-9 * I);
    EXPECT_NEAR(p.Get(SEC_AX).toD(), A / 2, 1e-9 * A);
    EXPECT_NEAR(p.Get(SEC_IT).toD(), 3.5179e8, 1e4);
    EXPECT_DOUBLE_EQ(p.GetMaxT().toD(), 10.0);
}

TEST(SecNPoly, DataChecks)
{
    struct Case {
        double D, N, T;
        const char* msg;
    } cases[] = {
        {0, 6, 0, "截面外接圆直径必须大于零"},
        {10001, 6, 0, "截面外接圆直径太大了"},
        {400, 2, 0, "正多边形的边数必须大于2"},
        {400, 6.5, 0, "正多边形的边数必须为整数个"},
        {400, 101, 0, "正多边形的边数太大了"},
        {400, 100, 0, nullptr},
        {400, 6, -1, "截面厚度必须大于零"},
        {300, 6, 130, "截面厚度必须小于129.904"},
        {300, 6, 129, nullptr},
    };
    for (const Case& c : cases) {
        CSecNPoly p = MakePoly(c.D, c.N, c.T);
        EXPECT_TRUE(sectest::CheckGives(p, c.msg)) << c.D << " " << c.N << " " << c.T;
    }
}

TEST(SecNPoly, DrawingAndStream)
{
    CSecNPoly p = MakePoly(400, 8, 10);
    const std::vector<std::string> t = sectest::TextsOn(p, "Dim");
    EXPECT_NE(std::find(t.begin(), t.end(), "N=8"), t.end());
    CSecNPoly q = MakePoly(400, 8, 10);
    EXPECT_EQ(sectest::CountOn(q, "Dim", "GEle.Dim", true), 2);
    CSecNPoly w = MakePoly(400, 8, 10);
    CPtr<CGraph> g = w.GetGraph(false, false);
    ASSERT_TRUE(g);
    for (CGEle* e : g->GetChildren())
        EXPECT_NE(e->GetLayer()->GetName(), CString("Dim"));
    p.Get(SEC_A);
    CSecNPoly back;
    qdtest::SaveAndLoad([&](CStream& s) { p.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == p);
}
