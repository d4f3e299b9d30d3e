// The crane beam's supplementary checks under the torque of the lateral
// force and the rail's eccentricity, worked by hand: the stiffener's row
// shows its rule with its operands, the automatic design gives stiffeners
// that pass it, and the web's equivalent stress combines the stresses the
// book prints (GB 50017-2003 4.1.4).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "Crane.h"
#include "CraneTestSupport.h"
#include "LibData.h"
#include "Output.h"
#include "SBan.h"
#include "codes/CodeTestSupport.h"

using codetest::TextBook;
using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::ResultRow;

namespace {

// A 12 m beam under the library's cranes, torque checks on, designed by the
// program. mode 0: one crane; 1: two identical cranes.
void DesignedUnder(CraneProbe& d, int64_t crane, int mode)
{
    CPtr<CCrane> c = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(crane);
    d.m_Input.m_nCraneMode = mode;
    PutCrane(d, c, 0);
    PutCrane(d, c, 1);
    d.m_Input.m_Span = 12000.0;
    d.m_Input.m_OutLen = 12000.0;
    d.m_Input.m_bTorque = 1;
    d.GuideLoad();
    d.Design();
}

// Tr = γ·g·(Pmax·μ·η·e + 0.75·max(T1, T2)·hR), e = 15 mm, by hand (N·mm).
double HandTorque(const CraneProbe& d, int64_t crane)
{
    CPtr<CCrane> c = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(crane);
    const double P = c->GetMaxWheelPress().toD() * c->GetDynFactor().toD() * d.m_Input.m_Eta.toD();
    const double T1 =
        (c->GetHoistLoad().toD() + c->GetLittleCraneWeight().toD()) * c->GetHFactor().toD() * 0.5 / c->GetWheelCount();
    const double T2 = c->GetMaxWheelPress().toD() * c->GetSwayFactor().toD();
    return (P * 15.0 + 0.75 * std::max(T1, T2) * d.m_Input.m_RailH.toD()) * 1.4 * 9.8 * 1000.0;
}

// The book line that starts with key (tabs stripped), or empty.
std::string BookLine(const std::string& book, const std::string& key)
{
    std::istringstream in(book);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find_first_not_of('\t');
        if (at != std::string::npos && line.compare(at, key.size(), key) == 0)
            return line.substr(at);
    }
    return std::string();
}

} // namespace

// 50 t A4~A5 crane (library 76: Pmax 42.7 t, Q 50 t, trolley 17.5 t, β 0.1,
// μ 1.05): Tr = 1.4 × 9.8 × (42.7 × 1.05 × 1.05 × 15 + 0.75 × 1.6875 × 140)
// × 1000 = 12.119e6 N·mm. Stiffeners 90 wide: 1.5·Tr/(bh²·th·fh) is 1.74
// for the 6 mm plate the width alone asks for, 1.04 for 10 mm and 0.87 for
// 12 mm. Two identical 20 t A6 cranes (library 53) likewise.
TEST_F(CraneBeamTest, TorqueStiffenerRowShowsItsRuleAndTheDesignPassesIt)
{
    struct Case {
        int64_t crane;
        int mode;
    } cases[] = {{76, 0}, {53, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.crane);
        CraneProbe d;
        DesignedUnder(d, k.crane, k.mode);
        const double Tr = HandTorque(d, k.crane);
        ASSERT_NEAR(d.m_Loads.GetT(nullptr).toD(), Tr, 1e-6 * Tr);
        const std::string book = TextBook([&](COutput& o) {
            o.SetPrecision(6);
            d.m_pOutput = &o;
            d.Check();
            d.m_pOutput = nullptr;
        });
        CPtr<CSBan> rib = d.m_Detail.GetHRib();
        ASSERT_TRUE(rib);
        const double bh = d.m_Detail.m_HRibB.toD(), th = rib->GetT().toD(), fh = rib->GetF().toD();
        const double ratio = 1.5 * Tr / (bh * th * bh * fh);
        const CResultInfo* row = ResultRow(d, "加劲肋补充验算强度比");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, ratio, 1e-6);
        EXPECT_TRUE(row->m_bPassed) << ratio << " with th " << th;
        // The thinnest plate that carries it and keeps th ≥ bh/15, 6 mm at
        // least: the plate 2 mm thinner breaks one of them.
        EXPECT_TRUE(1.5 * Tr / (bh * (th - 2.0) * bh * fh) > 1.0 || th - 2.0 < std::max(6.0, bh / 15.0)) << th;
        // The designed beam passes every row of its own check.
        for (const CResultInfo& r : d.m_results)
            EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();

        // The rule with its operands and its value.
        const std::string line = BookLine(book, "ξ=1.5*Tr/(Ah*bh*fh)=");
        ASSERT_FALSE(line.empty()) << book;
        double tr = 0, ah = 0, b = 0, f = 0, xi = 0;
        ASSERT_EQ(
            std::sscanf(line.c_str(), "ξ=1.5*Tr/(Ah*bh*fh)=1.5×%lf×10^6/(%lf×%lf×%lf)=%lf", &tr, &ah, &b, &f, &xi), 5)
            << line;
        EXPECT_NEAR(tr, Tr * 1e-6, 1e-5);
        EXPECT_NEAR(ah, bh * th, 1e-9);
        EXPECT_NEAR(b, bh, 1e-9);
        EXPECT_NEAR(f, fh, 1e-9);
        EXPECT_NEAR(xi, ratio, 1e-5);
        EXPECT_NE(line.find("≤1，满足"), std::string::npos) << line;
    }
}

// GB 50017-2003 (4.1.4-1) at the junction of web and top flange takes the
// stresses acting together there: σ = Σσx, σc = Σσy (the wheel's σc with
// the torque's σYT), τ = Στxy, β1 = 1.1 for σ and σc of one sign. On the
// 50 t beam: √(Σσx² + Σσy² − Σσx·Σσy + 3·Στxy²)/(1.1·f); the old rule,
// with σc and τ + 0.3σc in place of Σσy and Στxy, gave less.
TEST_F(CraneBeamTest, TorqueEquivalentStressCombinesThePrintedStresses)
{
    CraneProbe d;
    DesignedUnder(d, 76, 0);
    const std::string book = TextBook([&](COutput& o) {
        o.SetPrecision(6);
        d.m_pOutput = &o;
        d.Check();
        d.m_pOutput = nullptr;
    });
    const CResultInfo* sx = ResultRow(d, "计算点X向组合正应力");
    const CResultInfo* sy = ResultRow(d, "计算点Y向组合正应力");
    const CResultInfo* txy = ResultRow(d, "计算点组合剪应力");
    const CResultInfo* eq = ResultRow(d, "计算点折算应力强度比");
    ASSERT_TRUE(sx && sy && txy && eq);
    ASSERT_GT(sx->m_dValue * sy->m_dValue, 0.0);
    const double f = sx->m_dLimit;
    const double hand = std::sqrt(sx->m_dValue * sx->m_dValue + sy->m_dValue * sy->m_dValue -
                                  sx->m_dValue * sy->m_dValue + 3.0 * txy->m_dValue * txy->m_dValue) /
                        (1.1 * f);
    EXPECT_NEAR(eq->m_dValue, hand, 1e-9);

    // The book's formula names the same stresses and its numbers are theirs.
    EXPECT_FALSE(BookLine(book, "ξ=(Σσx^2+Σσy^2-Σσx*Σσy+3*Στxy^2)^0.5/f/β2").empty()) << book;
    const size_t at = book.find("ξ=(Σσx^2+Σσy^2");
    ASSERT_NE(at, std::string::npos);
    const std::string numbers = BookLine(book.substr(at), "=(");
    double a = 0, b = 0, c = 0, e = 0, g = 0, ff = 0, beta = 0;
    ASSERT_EQ(
        std::sscanf(numbers.c_str(), "=(%lf^2+%lf^2-%lf×%lf+3×%lf^2)^0.5/%lf/%lf", &a, &b, &c, &e, &g, &ff, &beta), 7)
        << numbers;
    EXPECT_NEAR(a, sx->m_dValue, 1e-4);
    EXPECT_NEAR(b, sy->m_dValue, 1e-4);
    EXPECT_NEAR(c, sx->m_dValue, 1e-4);
    EXPECT_NEAR(e, sy->m_dValue, 1e-4);
    EXPECT_NEAR(g, txy->m_dValue, 1e-4);
    EXPECT_NEAR(ff, f, 1e-9);
    EXPECT_NEAR(beta, 1.1, 1e-9);
}

// The torque's book lines recompute from what they print. 50 t A4~A5 crane
// (library 76): Pmax 42.7 t, the wheel load on the rail's eccentricity
// P = μ·ηv·Pmax = 1.05 × 1.05 × 42.7 = 47.07675 t, T = 1.6875 t,
// Tr = 1.4 × 9.8 × (47.07675 × 15 + 0.75 × 1.6875 × 140) × 10^-3
//    = 12.119 kN·m. The crane's Pmax is printed as such, not the product.
TEST_F(CraneBeamTest, TorqueLineRecomputesFromItsPrintedOperands)
{
    CraneProbe d;
    DesignedUnder(d, 76, 0);
    const std::string book = TextBook([&](COutput& o) {
        o.SetPrecision(6);
        d.m_Loads.GetT(&o);
    });
    double pmax = 0;
    const std::string maxLine = BookLine(book, "吊车最大轮压标准值：Pmax=");
    ASSERT_EQ(std::sscanf(maxLine.c_str(), "吊车最大轮压标准值：Pmax=%lf t", &pmax), 1) << book;
    EXPECT_NEAR(pmax, 42.7, 1e-5);

    double mu = 0, eta = 0, pmax2 = 0, P = 0;
    const std::string pLine = BookLine(book, "计入动力系数和竖向荷载增大系数的轮压：P=μ*ηv*Pmax=");
    ASSERT_EQ(std::sscanf(pLine.c_str(), "计入动力系数和竖向荷载增大系数的轮压：P=μ*ηv*Pmax=%lf×%lf×%lf=%lf t", &mu,
                          &eta, &pmax2, &P),
              4)
        << book;
    EXPECT_NEAR(mu, 1.05, 1e-9);
    EXPECT_NEAR(eta, 1.05, 1e-9);
    EXPECT_NEAR(pmax2, 42.7, 1e-5);
    EXPECT_NEAR(P, 47.07675, 1e-4);

    ASSERT_FALSE(BookLine(book, "Tr=γc*g*(P*e+0.75*T*hr)").empty()) << book;
    double gamma = 0, g = 0, p = 0, e = 0, T = 0, hr = 0, tr = 0;
    const size_t at = book.find("Tr=γc*g*(P*e");
    ASSERT_NE(at, std::string::npos);
    const std::string numbers = BookLine(book.substr(at), "=");
    ASSERT_EQ(std::sscanf(numbers.c_str(), "=%lf×%lf×(%lf×%lf+0.75×%lf×%lf)×10^-3", &gamma, &g, &p, &e, &T, &hr), 6)
        << numbers;
    EXPECT_NEAR(p, P, 1e-9);
    const size_t end = book.find(numbers) + numbers.size();
    const std::string result = BookLine(book.substr(end), "=");
    ASSERT_EQ(std::sscanf(result.c_str(), "=%lf kN*m", &tr), 1) << result;
    EXPECT_NEAR(gamma * g * (p * e + 0.75 * T * hr) * 1e-3, tr, 1e-4 * tr);
    EXPECT_NEAR(tr, HandTorque(d, 76) * 1e-6, 1e-4 * tr);
}
