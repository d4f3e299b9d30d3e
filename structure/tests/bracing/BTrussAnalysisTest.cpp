// The area-loaded truss through the frame analysis engine (Solver.so beside
// the program) against the method of joints solved here: the equilibrium of
// every node of the statically determinate truss under the tributary loads
// of each area load, one load case at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "../codes/CodeTestSupport.h"
#include "AppPath.h"
#include "../truss/TrussTestSupport.h"
#include "BTrussTestSupport.h"
#include "MessageSink.h"

using namespace btrusstest;

namespace {

// Solves a x = b by Gaussian elimination with partial pivoting; false when
// the matrix is singular.
bool Solve(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>& x)
{
    const size_t n = b.size();
    for (size_t c = 0; c < n; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
                p = r;
        if (std::fabs(a[p][c]) < 1e-12)
            return false;
        std::swap(a[p], a[c]);
        std::swap(b[p], b[c]);
        for (size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (size_t k = c; k < n; ++k)
                a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    x.assign(n, 0.0);
    for (size_t c = n; c-- > 0;) {
        double s = b[c];
        for (size_t k = c + 1; k < n; ++k)
            s -= a[c][k] * x[k];
        x[c] = s / a[c][c];
    }
    return true;
}

// The downward loads (N) of an area load q (N/mm²) over the width g on the
// nodes of one chord: each node takes the chord between the midpoints to
// its neighbours.
std::map<int, double> ChordLoads(const CTrussDesign& d, bool top, double g, double q)
{
    std::vector<std::pair<double, int>> nodes;
    for (size_t i = 0; i < d.m_Points.size(); ++i)
        if ((std::fabs(d.m_Points[i].m_Pt.y.toD()) < 1e-9) == top)
            nodes.push_back({d.m_Points[i].m_Pt.x.toD(), static_cast<int>(i)});
    std::sort(nodes.begin(), nodes.end());
    std::map<int, double> loads;
    for (size_t k = 0; k < nodes.size(); ++k) {
        const double left = k > 0 ? (nodes[k].first - nodes[k - 1].first) / 2.0 : 0.0;
        const double right = k + 1 < nodes.size() ? (nodes[k + 1].first - nodes[k].first) / 2.0 : 0.0;
        loads[nodes[k].second] = g * q * (left + right);
    }
    return loads;
}

// The bar forces (N, tension positive) that hold the nodes in equilibrium
// under the downward loads, with the left support held both ways and the
// right one vertically.
std::vector<double> JointForces(const CTrussDesign& d, const std::map<int, double>& loads)
{
    const size_t m = d.m_Lines.size(), n = d.m_Points.size();
    std::vector<int> supports;
    for (size_t i = 0; i < n; ++i)
        if (d.m_Points[i].m_Support)
            supports.push_back(static_cast<int>(i));
    EXPECT_EQ(supports.size(), 2u);
    if (supports.size() != 2 || 2 * n != m + 3)
        return {};
    if (d.m_Points[supports[0]].m_Pt.x > d.m_Points[supports[1]].m_Pt.x)
        std::swap(supports[0], supports[1]);
    std::vector<std::vector<double>> a(2 * n, std::vector<double>(m + 3, 0.0));
    std::vector<double> b(2 * n, 0.0);
    for (size_t j = 0; j < m; ++j) {
        const CTrussLine& l = d.m_Lines[j];
        const double dx = (l.m_End.x - l.m_Start.x).toD(), dy = (l.m_End.y - l.m_Start.y).toD();
        const double L = std::hypot(dx, dy);
        // A tie pulls each end towards the other.
        a[2 * l.m_StartNode][j] += dx / L;
        a[2 * l.m_StartNode + 1][j] += dy / L;
        a[2 * l.m_EndNode][j] -= dx / L;
        a[2 * l.m_EndNode + 1][j] -= dy / L;
    }
    a[2 * supports[0]][m] = 1.0;
    a[2 * supports[0] + 1][m + 1] = 1.0;
    a[2 * supports[1] + 1][m + 2] = 1.0;
    for (const auto& [node, P] : loads)
        b[2 * node + 1] += P; // the unknowns balance the downward load
    std::vector<double> x;
    EXPECT_TRUE(Solve(a, b, x));
    x.resize(m);
    return x;
}

// Every bar's engine force in one result slot against the oracle.
void ExpectForces(const CTrussDesign& d, int slot, const std::vector<double>& oracle)
{
    ASSERT_EQ(oracle.size(), d.m_Lines.size());
    double largest = 0.0;
    for (double N : oracle)
        largest = std::max(largest, std::fabs(N));
    ASSERT_GT(largest, 100.0);
    for (size_t j = 0; j < oracle.size(); ++j)
        EXPECT_NEAR(d.m_Lines[j].m_N[slot].toD(), oracle[j], 1e-3 * std::fabs(oracle[j]) + 1e-5 * largest)
            << "slot " << slot << ", bar " << j + 1 << " of kind " << d.m_Lines[j].m_Type;
}

} // namespace

// Each of the five area loads is its own load case, on its own chord, its
// results in its own slot; a point load joins case 0. Every web layout.
TEST(BTrussAnalysis, FiveAreaLoadsMatchTheMethodOfJoints)
{
    for (int web : {0, 1, 2}) {
        SCOPED_TRACE(web);
        Truss d;
        d.m_VertWebType = web;
        d.m_Gap1 = 1200.0;
        d.m_Gap2 = 1800.0;
        d.m_Load2 = 0.0008;
        d.m_Load3 = -0.0005; // suction
        d.Generate();
        CTrussPoint* loaded = trusstest::NodeAt(d, 3000, 0);
        ASSERT_TRUE(loaded);
        loaded->m_Point = 20000.0;
        {
            CMessageCollector said;
            d.Design();
            EXPECT_TRUE(said.Texts().empty()) << said.Joined().c_str();
        }
        const double g = 1500.0;
        const CReal* q[5] = {&d.m_Load0, &d.m_Load1, &d.m_Load2, &d.m_Load3, &d.m_Load4};
        for (int c = 0; c < 5; ++c) {
            std::map<int, double> loads = ChordLoads(d, c != 2, g, q[c]->toD());
            if (c == 0)
                loads[static_cast<int>(loaded - d.m_Points.data())] += 20000.0;
            ExpectForces(d, c, JointForces(d, loads));
        }
        // The top chord is compressed and the bottom chord in tension under
        // a downward load, the other way under suction.
        const CTrussLine* bottom = nullptr;
        for (const CTrussLine& l : d.m_Lines)
            if (l.m_Type == TRUSS_BAR_BOTTOM && l.m_Start.x.toD() > 4000.0 && !bottom)
                bottom = &l;
        ASSERT_TRUE(bottom);
        EXPECT_GT(bottom->m_N[1].toD(), 0.0);
        EXPECT_LT(bottom->m_N[3].toD(), 0.0);
    }
}

// The deflection of a top-chord node near mid-span of the default truss
// under its dead load by the unit-load method, Σ N n L / (E A), with the
// forces of the joints.
TEST(BTrussAnalysis, MidSpanDeflectionByTheUnitLoadMethod)
{
    Truss d;
    CString msg;
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    const std::vector<double> N = JointForces(d, ChordLoads(d, true, 1500.0, 0.003));
    const CTrussPoint* node = trusstest::NodeAt(d, 4800, 0);
    ASSERT_TRUE(node);
    const int mid = node->m_ID;
    const std::vector<double> n = JointForces(d, {{mid, 1.0}});
    ASSERT_EQ(N.size(), d.m_Lines.size());
    ASSERT_EQ(n.size(), d.m_Lines.size());
    double delta = 0.0;
    for (size_t j = 0; j < N.size(); ++j) {
        const CTrussLine& l = d.m_Lines[j];
        const double E = l.m_pSec->GetMat()->GetE().toD(), A = l.m_pSec->Get(SEC_A).toD();
        delta += N[j] * n[j] * l.GetLength().toD() / (E * A);
    }
    ASSERT_GT(delta, 0.1);
    EXPECT_NEAR(d.m_Points[static_cast<size_t>(mid)].m_Disp[0].toD(), -delta, 2e-3 * delta);
}

// Without the engine the run is refused with the loader's words, in the
// book and through the message sink, and no bar or node keeps the results
// of the run before.
TEST(BTrussAnalysis, FailedRunIsReportedAndLeavesNoResults)
{
    Truss d;
    CString msg;
    ASSERT_TRUE(d.Compute(msg)) << msg.c_str();
    ASSERT_GT(std::fabs(d.m_Lines[0].m_N[0].toD()), 1000.0);

    const qdtest::CTempFolder scratch("qdtruss");
    const std::string dir = scratch.Path();
    SetExeDir(CString(dir.c_str()));
    std::string book;
    {
        CMessageCollector said;
        book = codetest::TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.Design();
            EXPECT_EQ(d.m_pOutput, nullptr);
        });
        EXPECT_TRUE(said.Said("找不到计算模块Solver.so"));
    }
    SetExeDir(CString());
    EXPECT_NE(book.find("找不到计算模块Solver.so"), std::string::npos) << book;
    for (const CTrussLine& l : d.m_Lines)
        for (const CReal& N : l.m_N)
            EXPECT_EQ(N.toD(), 0.0) << l.m_ID;
    for (const CTrussPoint& p : d.m_Points)
        for (const CReal& v : p.m_Disp)
            EXPECT_EQ(v.toD(), 0.0) << p.m_ID;
}

// A bar without a section stops the run before the engine, with the reason
// in the book; a run without m_NeedCompute keeps the results it has.
TEST(BTrussAnalysis, MissingSectionAndNoAnalysis)
{
    Truss d;
    for (CTrussLine& l : d.m_Lines)
        l.m_N[0] = 7.0;
    d.m_Lines[4].m_pSec.reset();
    std::string book;
    {
        CMessageCollector said;
        book = codetest::TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.Design();
        });
        EXPECT_TRUE(said.Said("某些构件没有指定截面，无法进行计算。"));
    }
    EXPECT_EQ(d.m_pOutput, nullptr);
    EXPECT_NE(book.find("某些构件没有指定截面，无法进行计算。"), std::string::npos) << book;
    EXPECT_EQ(d.m_Lines[0].m_N[0].toD(), 7.0);

    Truss e;
    for (CTrussLine& l : e.m_Lines)
        l.m_N[0] = 7.0;
    e.m_NeedCompute = false;
    CMessageCollector said;
    e.Design();
    EXPECT_TRUE(said.Texts().empty());
    EXPECT_EQ(e.m_Lines[0].m_N[0].toD(), 7.0);
}
