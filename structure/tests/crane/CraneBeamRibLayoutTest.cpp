// The stiffener list along the span: the worked layouts of flat and
// protruding supports, middle and end bays and the three reduced-end forms,
// and the data that must neither hang nor divide by zero.
#include <cmath>
#include <vector>

#include "CraneTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::SetWeldedI;

namespace {

// The default span with flat supports in a middle bay, stiffeners 1500 apart.
void Plain(CraneProbe& d)
{
    SetWeldedI(d, 1000, 400, 400, 10, 20, 20);
    d.m_Span = 12000;
    d.m_EndOff = 5;
    d.m_EndOffA = 5;
    d.m_FSBanB = 90;
    d.m_HRibA = 1500;
    d.m_nSupport = 0;
    d.m_nBayType = 0;
    d.m_bVarEnd = 0;
    d.GetRibPos();
}

std::vector<double> Xs(const CraneProbe& d)
{
    std::vector<double> xs;
    for (const auto& r : d.m_Panels)
        xs.push_back(r.m_F.toD());
    return xs;
}

} // namespace

TEST_F(CraneBeamTest, StiffenerLayoutOfTheDefaultSpan)
{
    CraneProbe d;
    Plain(d);
    const std::vector<double> middle = {50, 1500, 3000, 4500, 6000, 7500, 9000, 10500, 11950};
    EXPECT_EQ(Xs(d), middle);
    int first = -9, last = -9;
    d.GetRibNumber(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 8);
    // Support plates reach the bottom flange, intermediate ones stop c short.
    const double yF = 20 - 500;
    EXPECT_EQ(d.m_Panels[0].m_M.toD(), yF);
    EXPECT_EQ(d.m_Panels[1].m_M.toD(), yF + d.m_HRibGap.toD());

    d.m_nBayType = 1;
    d.GetRibPos();
    std::vector<double> xs = Xs(d);
    ASSERT_GE(xs.size(), 3u);
    EXPECT_EQ(std::vector<double>(xs.end() - 3, xs.end()), (std::vector<double>{10500, 11400, 11837}));

    // End bay with protruding supports: the column stiffener and the
    // protruding plate at the end, no end stiffener.
    d.m_nSupport = 1;
    d.GetRibPos();
    const double tP = d.GetPRib()->GetT().toD();
    xs = Xs(d);
    EXPECT_EQ(xs.front(), 5 + tP / 2);
    EXPECT_EQ(std::vector<double>(xs.end() - 2, xs.end()), (std::vector<double>{11400, 12000 - 5 - tP / 2}));
    EXPECT_EQ(d.m_Panels.back().m_M.toD(), yF - 20 - d.m_PRibExt.toD());

    // Support type 2 in a middle bay: protruding left, flat right.
    d.m_nSupport = 2;
    d.m_nBayType = 0;
    d.GetRibPos();
    EXPECT_EQ(Xs(d).front(), 5 + tP / 2);
    EXPECT_EQ(Xs(d).back(), 11950);
    EXPECT_EQ(d.m_Panels.back().m_V.toD(), d.GetFRib()->GetT().toD());
}

TEST_F(CraneBeamTest, StiffenerLayoutOfReducedEnds)
{
    CraneProbe d;
    Plain(d);
    d.m_bVarEnd = 1;
    d.m_EndH = 600;
    const double tH = d.GetHRib()->GetT().toD();
    const double yE = 500 - 600 + 20, c = d.m_HRibGap.toD();

    // Right-angle step at sd: the step stiffener, then the first multiple of
    // a more than a plate beyond it.
    d.m_nEndType = 1;
    d.m_EndL2 = 1500;
    d.m_HRibA = 700;
    d.GetRibPos();
    ASSERT_GE(d.m_Panels.size(), 3u);
    EXPECT_EQ(d.m_Panels[1].m_F.toD(), 1505);
    EXPECT_EQ(d.m_Panels[2].m_F.toD(), 2100);
    int first = 0, last = 0;
    d.GetRibNumber(first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, static_cast<int>(d.m_Panels.size()) - 2);

    // Arc step: the lower end follows the arc of radius r.
    d.m_nEndType = 2;
    d.m_EndL1 = 500;
    d.m_HRibA = 1500;
    d.GetRibPos();
    ASSERT_GE(d.m_Panels.size(), 2u);
    EXPECT_EQ(d.m_Panels[1].m_F.toD(), 1500);
    const double h = 500 - std::sqrt(500.0 * 500 - 495.0 * 495);
    EXPECT_NEAR(h, 429.47, 0.005);
    EXPECT_NEAR(d.m_Panels[1].m_M.toD(), yE + c - h, 1e-9);
    // Mid-span stiffeners stand on the full-height web.
    EXPECT_NEAR(d.m_Panels[4].m_M.toD(), yE + c - 400, 1e-9);

    // Taper from su to sd: a stiffener half-way down the slope rises by half.
    d.m_nEndType = 0;
    d.m_EndL1 = 500;
    d.m_EndL2 = 2500;
    d.m_HRibA = 1505 + tH / 2;
    d.GetRibPos();
    ASSERT_GE(d.m_Panels.size(), 3u);
    EXPECT_EQ(d.m_Panels[1].m_F.toD(), 505 - tH / 2);
    EXPECT_EQ(d.m_Panels[1].m_M.toD(), yE);
    EXPECT_NEAR(d.m_Panels[2].m_F.toD(), 1505 + tH / 2, 1e-9);
    EXPECT_NEAR(d.m_Panels[2].m_M.toD(), yE + c - 400 * (1000 + tH / 2) / 2000, 1e-9);
}

// Spacings of nothing or below a millimetre place no intermediate
// stiffeners (they would never end), and a taper whose sd does not exceed
// su steps at su instead of dividing by zero: the support and end records
// stay, and every level is finite.
TEST_F(CraneBeamTest, StiffenerLayoutOfDegenerateData)
{
    for (double a : {0.0, -100.0, 0.5}) {
        for (int bay : {0, 1}) {
            CraneProbe d;
            Plain(d);
            d.m_HRibA = a;
            d.m_nBayType = bay;
            d.GetRibPos();
            EXPECT_EQ(d.m_Panels.size(), bay == 0 ? 2u : 3u) << a;
        }
    }
    for (double sd : {500.0, 500.0005, 300.0}) {
        CraneProbe d;
        Plain(d);
        d.m_bVarEnd = 1;
        d.m_nEndType = 0;
        d.m_EndH = 600;
        d.m_EndL1 = 500;
        d.m_EndL2 = sd;
        d.m_HRibA = 300;
        d.GetRibPos();
        const double yE = 500 - 600 + 20, c = d.m_HRibGap.toD();
        for (size_t i = 1; i + 1 < d.m_Panels.size(); ++i) {
            const auto& r = d.m_Panels[i];
            ASSERT_TRUE(std::isfinite(r.m_M.toD()));
            const double x = r.m_F.toD();
            if (i == 1 || i + 2 == d.m_Panels.size())
                continue;  // the two plates at su
            // Beyond su the web has its full height; before it the end height.
            EXPECT_EQ(r.m_M.toD(), x > 505 && x < 11495 ? yE + c - 400 : yE + c) << sd << " at " << x;
        }
    }
    // An empty list has no first or last record: the indices say so.
    CraneProbe d;
    d.m_Panels.clear();
    int first = 0, last = 0;
    d.GetRibNumber(first, last);
    EXPECT_LT(last, first);
}
