// The crane beam's checks where the governing load or limit is not the
// obvious one: two different cranes on one beam, flanges free to twist,
// the panels the stiffener layout leaves, the worst wheel position over a
// web panel.
// Expected figures are worked by hand from GB 50017-2003.
#include <cmath>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "Mat.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::SetWeldedI;

namespace governtest {

// A two-wheel crane: loads in t, lengths in mm.
CPtr<CCrane> TwoWheelCrane(double pmax, double tread, double width, int grade, int hook)
{
    CPtr<CCrane> c(new CCrane);
    c->SetMaxWheelPress(pmax);
    c->SetMinWheelPress(pmax * 0.3);
    c->SetHoistLoad(pmax * 0.8);
    c->SetLittleCraneWheight(pmax * 0.3);
    c->SetWheelCount(2);
    c->SetCraneWidth(width);
    c->SetCraneTread1(tread);
    c->SetWorkGrade(grade);
    c->SetCraneType(hook);
    return c;
}

const CResultInfo* Row(const CCraneBeamDesign& d, const char* item)
{
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == item)
            return &r;
    return nullptr;
}

// 12 m, crane 1 30 t (A7, hard hook, wheels 4800 apart, 6150 wide) and
// crane 2 22 t (A6, hard hook, 4400, 5550), H 1250 × 480 × 16, both flanges
// 480 × 16, a 1500 brake plate; the top flange on fillet welds of leg hf.
void TwoCranes(CraneProbe& d, double hf)
{
    d.m_nCraneMode = 2;
    PutCrane(d, TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A7, CCrane::CRANE_HARD_HOOK), 0);
    PutCrane(d, TwoWheelCrane(22.0, 4400.0, 5550.0, CCrane::GRADE_A6, CCrane::CRANE_HARD_HOOK), 1);
    d.m_Span = 12000.0;
    d.m_OutLen = 12000.0;
    d.m_AddVLoad = 0.0;
    d.m_bVarEnd = 0;
    d.m_bCtrl = 1;
    d.m_nCtrlType = 0;
    d.m_CtrlB = 1500.0;
    d.m_nUpWeld = 1;
    d.m_Hfu = hf;
    d.GuideLoad();
    SetWeldedI(d, 1250, 480, 480, 16, 16, 16);
}

} // namespace governtest

// GB 50017-2003 7.3.1 with 4.1.3: the top flange weld carries ψ·F of the
// heaviest wheel on the beam, whichever crane leads the support shear:
// F = 1.4 × 9.8 × 1.1 × 30 t = 452 760 N, ψ = 1.35, βf = 1.0,
// lz = 50 + 5 × 16 + 2 × 140 = 410 mm, fw = 160;
// ξ = √((Vd·S1/I)² + (ψF/lz)²) / (2 × 0.7 hf fw): 1.190 at 6 mm, 0.893 at
// 8 mm (1.190 × 6/8; the crane-2 wheel, 332 024 N, gave 0.921 and 0.690).
TEST_F(CraneBeamTest, TopFlangeWeldTakesTheHeaviestWheel)
{
    const struct {
        double hf, ratio;
        const char* verdict;
    } cases[] = {{6.0, 1.190, "不满足"}, {8.0, 0.893, "满足"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hf);
        CraneProbe d;
        governtest::TwoCranes(d, c.hf);
        const double F = 1.4 * 9.8 * 1.1 * 30.0 * 1000.0, lz = 410.0;
        double Ix = 0, cy = 0;
        cranetest::WeldedIProps(1250, 480, 480, 16, 16, 16, Ix, cy);
        const double S1 = 480.0 * 16.0 * (1250.0 - 8.0 - cy);
        const double shear = d.GetVd(nullptr, true).toD() * S1 / Ix, press = 1.35 * F / lz;
        const double hand = std::sqrt(shear * shear + press * press) / (1.4 * 160.0 * c.hf);
        EXPECT_NEAR(hand, c.ratio, 0.0006);
        d.m_results.RemoveAll();
        d.CheckBeamFillet();
        const CResultInfo* r = governtest::Row(d, "上翼缘焊缝强度比");
        ASSERT_TRUE(r);
        EXPECT_NEAR(std::stod(r->m_strValue.str()), hand, 0.006);
        EXPECT_STREQ(r->m_strResult, c.verdict);
    }
}

namespace governtest {

double PhiBending(double l) { return l <= 0.85 ? 1.0 : l <= 1.25 ? 1.0 - 0.75 * (l - 0.85) : 1.1 / (l * l); }
double PhiShear(double l) { return l <= 0.8 ? 1.0 : l <= 1.2 ? 1.0 - 0.59 * (l - 0.8) : 1.1 / (l * l); }
double PhiLocal(double l) { return l <= 0.9 ? 1.0 : l <= 1.2 ? 1.0 - 0.79 * (l - 0.9) : 1.1 / (l * l); }
double ShearSlenderness(double h, double tw, double r)
{
    return h / tw / (41.0 * std::sqrt(r <= 1.0 ? 4.0 + 5.34 / (r * r) : 5.34 + 4.0 / (r * r)));
}

// How the rail is fixed and which brake the beam has.
struct Restraint {
    const char* what;
    int railFix, brake, brakeType;
    bool restrained;
};
const Restraint kRestraints[] = {
    {"bolted rail, no brake", 1, 0, 0, false},
    {"bolted rail, brake plate", 1, 1, 0, true},
    {"bolted rail, plate with bracing", 1, 1, 2, true},
    {"bolted rail, brake truss", 1, 1, 1, false},
    {"welded rail, no brake", 0, 0, 0, true},
};

void Apply(CCraneBeamDesign& d, const Restraint& c)
{
    d.m_nRailFix = c.railFix;
    d.m_bCtrl = c.brake;
    d.m_nCtrlType = c.brakeType;
}

} // namespace governtest

// GB 50017-2003 4.3.2: a web without longitudinal stiffeners is limited to
// h0/tw 170ε when the compression flange is restrained against torsion (a
// brake plate, a welded rail), else to 150ε. H 1020, flanges 400 × 15,
// web 6: h0/tw = 990/6 = 165, which only the restrained flange allows.
TEST_F(CraneBeamTest, WebSlendernessLimitFollowsTheFlangeRestraint)
{
    for (const auto& c : governtest::kRestraints) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        d.m_nCraneMode = 0;
        d.GuideLoad();
        SetWeldedI(d, 1020, 400, 400, 6, 15, 15);
        governtest::Apply(d, c);
        d.m_bVRib = 0;
        d.m_results.RemoveAll();
        d.CheckRibCons();
        const CResultInfo* r = governtest::Row(d, "无纵向加劲肋时ho/Tw");
        ASSERT_TRUE(r);
        EXPECT_STREQ(r->m_strValue, "165.00");
        EXPECT_STREQ(r->m_strLimit, c.restrained ? "最大限值170.0" : "最大限值150.0");
        EXPECT_EQ(r->m_bPassed, c.restrained);
    }
}

// GB 50017-2003 4.3.3 and 4.3.4: the slenderness of a web panel takes
// 2hc/tw/177, h1/tw/75, h1/tw/56 and a1/tw/87 with the flange restrained
// against torsion, 153, 64, 40 and 73 without. H 1000, flanges 400 × 20 and
// 300 × 20, web 6 (Q235, Cf 1), panel 1500 long; F 300 kN, V 200 kN,
// M 500 kN·m; a longitudinal stiffener 350 below the top flange, short
// stiffeners 500 apart.
TEST_F(CraneBeamTest, WebPanelSlendernessFollowsTheFlangeRestraint)
{
    const double H = 1000, tw = 6, t = 20, a = 1500, F = 300e3, V = 200e3, M = 500e6, h1 = 350, a1 = 500;
    for (const auto& c : governtest::kRestraints) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        d.m_nCraneMode = 0;
        d.GuideLoad();
        SetWeldedI(d, H, 400, 300, tw, t, t);
        governtest::Apply(d, c);
        double Ix = 0, cy = 0;
        cranetest::WeldedIProps(H, 400, 300, tw, t, t, Ix, cy);
        const double h0 = H - 2 * t, hc = H - cy - t, lz = 50 + 5 * t + 2 * 140.0;
        const double s = M * hc / Ix, tau = V / h0 / tw, sc = F / lz / tw;
        const double k1 = c.restrained ? 177 : 153, k2 = c.restrained ? 75 : 64, k3 = c.restrained ? 56 : 40,
                     k4 = c.restrained ? 87 : 73;

        // Transverse stiffeners only (a/h0 1.5625 > 1.5 for the local term).
        d.m_bVRib = 0;
        const double r = a / h0;
        const double lb = 2 * hc / tw / k1, ls = governtest::ShearSlenderness(h0, tw, r),
                     lc = h0 / tw / (28 * std::sqrt(18.9 - 5 * r));
        const double whole = std::pow(s / (governtest::PhiBending(lb) * 215), 2) +
                             std::pow(tau / (governtest::PhiShear(ls) * 125), 2) +
                             sc / (governtest::PhiLocal(lc) * 215);
        EXPECT_NEAR(d.CheckPartStable(0, F, V, M, H, a, "Ⅰ", false).toD(), whole, 1e-9);

        // Above a longitudinal stiffener, without and with short ones.
        d.m_VRibH1 = h1;
        d.m_SRibA = a1;
        for (int shortRibs : {0, 1}) {
            SCOPED_TRACE(shortRibs);
            d.m_bSRib = shortRibs;
            const double lb1 = h1 / tw / k2;
            double lc1 = h1 / tw / k3, r1 = a / h1;
            if (shortRibs) {
                r1 = a1 / h1;
                lc1 = a1 / tw / k4 / (a1 > 1.2 * h1 ? std::sqrt(0.4 + 0.5 * a1 / h1) : 1.0);
            }
            const double upper = s / (governtest::PhiBending(lb1) * 215) +
                                 std::pow(tau / (governtest::PhiShear(governtest::ShearSlenderness(h1, tw, r1)) * 125), 2) +
                                 std::pow(sc / (governtest::PhiBending(lc1) * 215), 2);
            d.m_results.RemoveAll();
            d.CheckPartStable(1, F, V, M, H, a, "Ⅲ", true);
            const CResultInfo* row = governtest::Row(d, "区格Ⅲ压区局稳强度比");
            ASSERT_TRUE(row);
            EXPECT_NEAR(std::stod(row->m_strValue.str()), upper, 0.0051);
        }
    }
}

// GB 50017-2003 4.3.6: no panel between transverse stiffeners shorter than
// 0.5·h0 nor longer than 2·h0, the end panels at the supports included.
// 9 m, H 1400 × 640(200) × 6 × 22(8): h0 = 1370, 0.5·h0 = 685. Stiffeners
// every 750 in an end bay stop at 8250, 150 before the column support at
// 8400; every 700 in a middle bay the first stands 650 from the flat
// support's centre (5 + 90/2 = 50).
TEST_F(CraneBeamTest, StiffenerPanelsBetweenTheSupportsKeepTheirSpacing)
{
    const struct {
        int bay, support;
        double a;
    } cases[] = {{1, 2, 750.0}, {1, 0, 750.0}, {2, 1, 750.0}, {0, 0, 700.0}};
    const double h0 = 1370.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bay) + "/" + std::to_string(c.support) + "/" + std::to_string(c.a));
        CraneProbe d;
        d.m_nCraneMode = 0;
        PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
        d.m_Span = 9000.0;
        d.m_OutLen = 9000.0;
        d.GuideLoad();
        SetWeldedI(d, 1400, 640, 200, 6, 22, 8);
        d.m_bVarEnd = 0;
        d.m_bVRib = 0;
        d.m_nBayType = c.bay;
        d.m_nSupport = c.support;
        d.m_FSBanB = 90.0;
        d.m_EndOff = 5.0;
        d.m_EndOffA = 5.0;
        d.m_ColOff = 600.0;
        d.m_HRibA = c.a;
        d.GetRibPos();
        // The supports: the first record and, in an end bay, the column's.
        const size_t right = d.m_Panels.size() - (c.bay != 0 ? 2 : 1);
        ASSERT_GT(right, 2u);
        if (c.bay != 0) {
            EXPECT_DOUBLE_EQ(d.m_Panels[right].m_F.toD(), 8400.0);
        }
        for (size_t i = 0; i < right; ++i) {
            const double len = (d.m_Panels[i + 1].m_F - d.m_Panels[i].m_F).toD();
            EXPECT_GE(len, 0.5 * h0) << i;
            EXPECT_LE(len, 2.0 * h0) << i;
        }
        d.m_results.RemoveAll();
        d.CheckRibCons();
        for (const CResultInfo& r : d.m_results) {
            if (r.m_strItem == "横向加劲肋间距(mm)") {
                EXPECT_TRUE(r.m_bPassed) << r.m_strValue.str() << " " << r.m_strLimit.str();
            }
        }

        // A layout with a 100 mm panel at the right support fails its row.
        CCraneBeamDesign::PartStableInfo extra = d.m_Panels[right - 1];
        extra.m_F = d.m_Panels[right].m_F - 100.0;
        d.m_Panels.insert(d.m_Panels.begin() + static_cast<long>(right), extra);
        d.m_results.RemoveAll();
        d.CheckRibCons();
        bool shortRow = false;
        for (const CResultInfo& r : d.m_results) {
            if (r.m_strItem == "横向加劲肋间距(mm)" && std::string(r.m_strLimit.str()) == "最小限值685.0") {
                shortRow = true;
                EXPECT_STREQ(r.m_strValue, "100.00");
                EXPECT_FALSE(r.m_bPassed);
            }
        }
        EXPECT_TRUE(shortRow);
    }
}

namespace governtest {

// The exact means over [xl, xr] of the shear and the moment of point loads
// P at x on a simple span l, integrated piece by piece between the loads.
void PanelMeans(const std::vector<double>& P, const std::vector<double>& x, double l, double xl, double xr,
                double& V, double& M)
{
    auto shear = [&](double s) {
        double v = 0.0;
        for (size_t j = 0; j < P.size(); ++j)
            v += P[j] * ((l - x[j]) / l - (s > x[j] ? 1.0 : 0.0));
        return v;
    };
    auto moment = [&](double s) {
        double m = 0.0;
        for (size_t j = 0; j < P.size(); ++j)
            m += P[j] * (s < x[j] ? s * (l - x[j]) / l : x[j] * (l - s) / l);
        return m;
    };
    std::vector<double> at = {xl, xr};
    for (double xj : x)
        if (xj > xl && xj < xr)
            at.push_back(xj);
    std::sort(at.begin(), at.end());
    V = M = 0.0;
    for (size_t k = 0; k + 1 < at.size(); ++k) {
        const double a = at[k], b = at[k + 1];
        V += shear(0.5 * (a + b)) * (b - a);
        M += 0.5 * (moment(a) + moment(b)) * (b - a);
    }
    V /= xr - xl;
    M /= xr - xl;
}

} // namespace governtest

// GB 50017-2003 4.3.3: each web panel takes the wheel position that gives
// its largest ratio, wherever over the panel a wheel stands. 9 m middle
// bay, one A8 hard-hook crane 26 t (wheels 4400 apart, 5600 wide),
// H 1200 × 400(320) × 12 × 18(14), a 1200 brake plate. The oracle moves the
// crane over each examined panel in 1 mm steps, a wheel always over it, and
// takes the panel means from the shear and moment diagrams.
TEST_F(CraneBeamTest, WebPanelSearchFindsTheWorstWheelPosition)
{
    CraneProbe d;
    d.m_nCraneMode = 0;
    PutCrane(d, governtest::TwoWheelCrane(26.0, 4400.0, 5600.0, CCrane::GRADE_A8, CCrane::CRANE_HARD_HOOK), 0);
    d.m_Span = 9000.0;
    d.m_OutLen = 9000.0;
    d.m_AddVLoad = 0.0;
    d.m_bVarEnd = 0;
    d.m_nBayType = 0;
    d.m_bCtrl = 1;
    d.m_nCtrlType = 0;
    d.m_CtrlB = 1200.0;
    d.GuideLoad();
    SetWeldedI(d, 1200, 400, 320, 12, 18, 14);
    d.DesignRib();
    std::vector<CRANE_POS> positions;
    std::vector<CCraneBeamDesign::PartStableInfo> panels;
    d.CheckPS(positions, panels);
    ASSERT_GE(panels.size(), 2u);

    CReal x0;
    const double L = d.CalPSLen(x0).toD();
    const double P = 26.0 * 1.1 * 1000.0, G = 1.4 * 9.8 * 1.05, F = P * 1.4 * 9.8;  // ψ' 1.0 for A8
    for (size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(i);
        const double xl = (d.m_Panels[i].m_F - x0).toD(), xr = (d.m_Panels[i + 1].m_F - x0).toD();
        const double H = d.GetMeanH(d.m_Panels[i].m_F, d.m_Panels[i + 1].m_F).toD();
        double worst = 0.0, worstM = 0.0;
        for (double first = xl - 4400.0; first <= xr; first += 1.0) {
            std::vector<double> loads, at;
            bool over = false;
            for (double x : {first, first + 4400.0}) {
                if (x > 0.0 && x < L) {
                    loads.push_back(P);
                    at.push_back(x);
                }
                over = over || (x >= xl && x <= xr);
            }
            if (!over)
                continue;
            double V = 0, M = 0;
            governtest::PanelMeans(loads, at, L, xl, xr, V, M);
            const double r =
                d.CheckPartStable(d.m_bVRib, F, G * V, G * M, H, xr - xl, CString(), false).toD();
            if (r > worst) {
                worst = r;
                worstM = G * M;
            }
        }
        std::printf("panel %zu: %.0f…%.0f, search %.5f (M %.1f kN·m), 1 mm scan %.5f (M %.1f kN·m)\n", i, xl, xr,
                    panels[i].m_Value.toD(), panels[i].m_M.toD() * 1e-6, worst, worstM * 1e-6);
        EXPECT_GE(panels[i].m_Value.toD(), worst - 1e-9);
        EXPECT_LE(panels[i].m_Value.toD(), worst * 1.0005);
    }
}
