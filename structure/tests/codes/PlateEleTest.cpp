#include <cmath>

#include <gtest/gtest.h>

#include "CodeTestSupport.h"
#include "PlateEle.h"

using codetest::Has;
using codetest::TextBook;

TEST(PlateEle, BucklingCoefficientByKindAndStressRatio)
{
    struct Case {
        int kind;
        double s1, s2, k;
    } cases[] = {
        {0, 100, 100, 4.0},                                           // ψ 1
        {1, 100, 100, 0.975},                                         // tie: greater stress at the lipped edge
        {0, 100, -200, 7.8 + 6.29 + 9.78},                            // ψ −2 bounded to −1
        {2, 100, -40, 6.07 + 3.804 + 1.3328},                         // ψ −0.4 exactly: third row
        {2, 100, -20, 1.70 + 0.35 + 2.2},                             // ψ −0.2
        {0, 100, 0.05, 7.8 - 6.29 * 0.0005 + 9.78 * 0.0005 * 0.0005}, // ψ within ε of 0
        {2, 50, 100, 0.567 - 0.213 * 0.5 + 0.071 * 0.25},             // greater stress at the free edge
        {1, 100, 50, 5.89 - 11.59 * 0.5 + 6.68 * 0.25},               // at the supported edge
        {0, 0, -50, 1.0},                                             // wholly in tension
    };
    for (const Case& c : cases) {
        CPlateEle e;
        e.SetPlate(c.kind, c.s1, c.s2, 2.5, 100, false);
        e.CalK();
        EXPECT_NEAR(e.m_k.toD(), c.k, 1e-9) << c.kind << " " << c.s1 << " " << c.s2;
    }
    const std::string book = TextBook([](COutput& o) {
        CPlateEle e(&o);
        e.SetPlate(0, 100, -200, 2.5, 100, false);
        e.CalK();
        e.SetPlate(0, 0, -50, 2.5, 100, false);
        e.CalK();
    });
    EXPECT_TRUE(Has(book, "在计算k时，当ψ<-1时，取ψ值为-1。")) << book;
    EXPECT_TRUE(Has(book, "0≥ψ≥-1时，k=7.8-6.29ψ+9.78ψ^2=7.8-6.29×(-1)+9.78×(-1)^2=23.87")) << book;
    EXPECT_TRUE(Has(book, "全部受拉，不计算板件受压稳定系数")) << book;
}

// The k line computes as printed: a negative ψ stands in brackets, else
// 9.78×-0.9085^2 would read as −9.78·0.9085².
TEST(PlateEle, BucklingCoefficientLineComputes)
{
    const double ratios[] = {-0.9085, -0.2, 0.5};
    for (double psi : ratios) {
        std::string line;
        const std::string book = TextBook([&](COutput& o) {
            CPlateEle e(&o);
            e.SetPlate(psi > -0.4 && psi < 0 ? 2 : 0, 100, 100 * psi, 2.5, 100, false);
            e.CalK();
        });
        const size_t at = book.find("k=");
        ASSERT_NE(at, std::string::npos) << book;
        line = book.substr(at, book.find('\n', at) - at);
        EXPECT_EQ(codetest::BookLineMiscomputes(line), "") << line;
    }
}

// A lipped channel's web and flange under uniform 205 N/mm² (t 2.5).
TEST(PlateEle, EffectiveWidthOfWebAndFlange)
{
    CPlateEle web;
    web.SetPlate(CPlateEle::STIFFENED, 205, 205, 2.5, 200, false);
    web.CalK();
    EXPECT_NEAR(web.m_k.toD(), 4.0, 1e-12);
    web.SetAdjacent(70, 0.975);
    const std::string book = TextBook([&](COutput& o) {
        web.m_pOutput = &o;
        web.CalEffWidth(205);
        web.m_pOutput = nullptr;
    });
    // ξ 0.7089, k1 1.1877, αρ 2.1796, be 134.14.
    EXPECT_NEAR(web.m_delWidth.toD(), 65.86, 0.01);
    EXPECT_NEAR(web.m_delPos.toD(), 100.0, 0.01);
    EXPECT_TRUE(Has(book, "ξ≦1.1，故k1=1/(0.708918)^0.5=1.18769")) << book;
    EXPECT_TRUE(Has(book, "αρ=1×2.17962=2.17962")) << book;
    EXPECT_TRUE(Has(book, "18αρ < B/t < 38αρ，有效宽度Be=")) << book;

    CPlateEle flange;
    flange.SetPlate(CPlateEle::PARTIAL, 205, 205, 2.5, 70, false);
    flange.CalK();
    EXPECT_NEAR(flange.m_k.toD(), 0.975, 1e-12);
    flange.SetAdjacent(200, 4.0);
    flange.CalEffWidth(205);
    // ξ 1.4106, k1 0.6124, be 47.29.
    EXPECT_NEAR(flange.m_delWidth.toD(), 22.71, 0.01);
    EXPECT_NEAR(flange.m_delPos.toD(), 30.27, 0.01);
}

TEST(PlateEle, RestraintLimitsAndStripPositions)
{
    // The removed strip's centre by kind, stress ratio and the edge with the
    // greater stress, from the element's own be and d.
    struct Case {
        int kind;
        double s1, s2, b;
    } cases[] = {
        {0, 100, 50, 100}, {0, 50, 100, 100},  {0, 100, -100, 100}, {0, -100, 100, 100}, {1, 100, 50, 100},
        {1, 50, 100, 100}, {1, 50, -100, 100}, {2, 100, 50, 100},   {2, 100, -50, 100},  {2, -50, 100, 100},
    };
    for (const Case& c : cases) {
        CPlateEle e;
        e.SetPlate(c.kind, c.s1, c.s2, 5.0, c.b, false);
        e.CalK();
        e.SetAdjacent(c.b, e.m_k);
        e.CalEffWidth(1e6); // very high stress: a slender element loses width
        const double psi = std::min(c.s1, c.s2) / std::max(c.s1, c.s2);
        const double bc = psi < 0 ? c.b / (1 - psi) : c.b;
        const double d = e.m_delWidth.toD(), be = bc - d;
        double pos = 0;
        const bool first = c.s1 >= c.s2;
        if (c.kind == 0)
            pos = psi >= 0 ? (first ? 2 * be / (5 - psi) : be - 2 * be / (5 - psi)) + d / 2
                           : (first ? 0.4 * be + d / 2 : c.b - bc + 0.6 * be + d / 2);
        else if (c.kind == 1)
            pos = first ? 0.4 * be + d / 2 : (psi >= 0 ? 0.6 * be + d / 2 : c.b - bc + 0.6 * be + d / 2);
        else
            pos = psi >= 0 ? be + d / 2 : (first ? 0.4 * be + d / 2 : c.b - bc + 0.6 * be + d / 2);
        EXPECT_GT(d, 0.0);
        EXPECT_NEAR(e.m_delPos.toD(), pos, 1e-9) << c.kind << " " << c.s1;
    }
    // A wholly tensioned element keeps its width and position −1.
    CPlateEle t;
    t.SetPlate(0, -10, -20, 2, 100, false);
    t.CalK();
    t.SetAdjacent(100, 4);
    t.CalEffWidth(205);
    EXPECT_EQ(t.m_delWidth.toD(), 0.0);
    EXPECT_EQ(t.m_delPos.toD(), -1.0);
    // The adjacent element in tension lifts k1 to the limit of a partially
    // stiffened element; a stiffened element ignores the flag.
    for (int kind : {0, 1}) {
        CPlateEle a, b;
        a.SetPlate(kind, 200, 200, 2, 60, true);
        b.SetPlate(kind, 200, 200, 2, 60, false);
        for (CPlateEle* e : {&a, &b}) {
            e->CalK();
            e->SetAdjacent(60, 4.0);
            e->CalEffWidth(300);
        }
        if (kind == 0) {
            EXPECT_EQ(a.m_delWidth.toD(), b.m_delWidth.toD());
        } else {
            EXPECT_LT(a.m_delWidth.toD(), b.m_delWidth.toD());
        }
    }
}
