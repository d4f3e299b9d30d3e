// While every bolt of an end plate is in tension the moment's sign alone
// does not say which end is the tension edge: N pulls the bolts about
// either end. Both ends are checked and each row keeps the worse, so a
// plate whose two ends carry unlike ribs reads the same at M = 0 and at
// M = ±1 N·mm, and a pair of opposite moments loads each rib as its sense
// says.
//
// Hand figures: the pretensioned group turns about its centre, one bolt of
// the row at y pulling N/n + M·(y − yc)/Σd², two bolts a row (M positive
// pulls the rows at the laid tension end); the rib beside the row takes
// R = Nt·e_w/(e_w + e_f), e_w = 198/4 − 6/2 = 46.5, e_f = 40 − 8/2 = 36.
// The 60 × 8 rib (GB 50017-2003 4.1.1): σ = R·e_w/(8·60²/6) ≤ 215; its two
// fillets to the web, hf 5, he 3.5, lw 60 − 10 = 50 (7.1.3): σf = R·e_w/
// (2·3.5·50²/6), τf = R/(2·3.5·50), √((σf/1.22)² + τf²) ≤ 160.
#include <cmath>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "LinkBeamSecILinkBanEP.h"

namespace {

// The pull of one bolt of row `row` of the group of rows `y` (two bolts a
// row) under the moment M about its centre and the axial pull N.
double PullAboutCentre(const std::vector<double>& y, size_t row, double M, double N)
{
    double yc = 0.0;
    for (double v : y)
        yc += v;
    yc /= static_cast<double>(y.size());
    double s = 0.0;
    for (double v : y)
        s += 2.0 * (v - yc) * (v - yc);
    return N / (2.0 * static_cast<double>(y.size())) + M * (y[row] - yc) / s;
}

struct SRib60Ratios {
    double root, weld;
};

SRib60Ratios Rib60(double Nt)
{
    const double R = Nt * 46.5 / (46.5 + 36.0), Mr = R * 46.5;
    const double sf = Mr / (2.0 * 3.5 * 50.0 * 50.0 / 6.0), tf = R / (2.0 * 3.5 * 50.0);
    return {Mr / (8.0 * 60.0 * 60.0 / 6.0) / 215.0, std::hypot(sf / 1.22, tf) / 160.0};
}

struct SEndCase {
    const char* kind;
    double N, V, M;
};

} // namespace

TEST_F(LinkTest, EndPlateUnderAllBoltsInTensionChecksBothEnds)
{
    // SR.DH stands its beams on the plate, so the joint's V (here 100 kN)
    // pulls the bolts; SR.SV takes N (80 kN) and V 60 kN as an end plate.
    // Each has its 60 mm rib beside group row 2, at the laid compression
    // end (the 70 and 85 mm ribs stand at the other). The pairs ±2 kN·m
    // keep every bolt in tension; −2 pulls that row more.
    const SEndCase cases[] = {
        {"Link.BC.HH.SR.DH", 0.0, 100e3, 0.0},  {"Link.BC.HH.SR.DH", 0.0, 100e3, 1.0},
        {"Link.BC.HH.SR.DH", 0.0, 100e3, -1.0}, {"Link.BC.HH.SR.DH", 0.0, 100e3, 2e6},
        {"Link.BC.HH.SR.DH", 0.0, 100e3, -2e6}, {"Link.BC.HH.SR.SV", 80e3, 60e3, 0.0},
        {"Link.BC.HH.SR.SV", 80e3, 60e3, 1.0},  {"Link.BC.HH.SR.SV", 80e3, 60e3, -1.0},
        {"Link.BC.HH.SR.SV", 80e3, 60e3, 2e6},  {"Link.BC.HH.SR.SV", 80e3, 60e3, -2e6},
    };
    for (const SEndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " M " << c.M);
        std::unique_ptr<CLinkBase> j = NewJointOf(c.kind);
        ASSERT_TRUE(j);
        auto* ep = dynamic_cast<CLinkBeamSecILinkBanEP*>(j.get());
        ASSERT_NE(ep, nullptr);
        j->Force(LF_N) = c.N;
        j->Force(LF_V) = c.V;
        j->Force(LF_M) = c.M;
        j->Check();
        const CLinkBanEP& plate = ep->EndPlate();
        ASSERT_EQ(plate.GetType(5), CLinkBanEP::PART_RIB);
        ASSERT_NEAR(plate.GetEleH(5).toD(), 60.0, 1e-9);
        ASSERT_NEAR(plate.GetEleT(5).toD(), 8.0, 1e-9);
        const std::vector<double> y = plate.BoltGroup().GetRowPos();
        ASSERT_EQ(y.size(), 6u);
        // SR.DH's bolts are pulled by V, SR.SV's by N.
        const double pull = c.N > 0.0 ? c.N : c.V;
        const SRib60Ratios hand = Rib60(PullAboutCentre(y, 2, c.M, pull));
        const CResultInfo* weld = RowUnder(*j, "端板第6排加劲板与腹板角焊缝验算", "应力比");
        const CResultInfo* root = RowUnder(*j, "端板第6排加劲板根部截面验算", "正应力比");
        ASSERT_NE(weld, nullptr);
        ASSERT_NE(root, nullptr);
        EXPECT_NEAR(weld->m_dValue, hand.weld, 5e-4);
        EXPECT_NEAR(root->m_dValue, hand.root, 5e-4);
    }
}

// SR.SH's plate is extended beyond the flange at its laid tension end and
// flush at the other. V 140.219 kN pulls every bolt at M = 0, ±1 N·mm and
// 6 kN·m (M' = 6 − 140.219 × 0.0385 = 0.602 kN·m, whose 0.42 kN at the
// far row N/n = 17.5 kN outweighs), so either end may be the tension edge
// and the flush end's field governs the thickness (CECS 102:2002 7.2.9,
// two edges, flush: √(12·ef·ew·Nt/((ew·b + 4·ef·(ef + ew))·f)), ef 40 −
// 8/2 = 36, ew 46.5, b 198, Nt 124 kN, f 205): 24.005 mm, not the
// extended end's 20.459.
TEST_F(LinkTest, FlushAndExtendedEndsBothCheckedWhileEveryBoltPulls)
{
    const double flush = std::sqrt(12.0 * 36.0 * 46.5 * 124e3 / ((46.5 * 198.0 + 4.0 * 36.0 * 82.5) * 205.0));
    for (double M : {0.0, 1.0, -1.0, 6e6}) {
        SCOPED_TRACE(M);
        std::unique_ptr<CLinkBase> j = NewJointOf("Link.BC.HH.SR.SH");
        ASSERT_TRUE(j);
        j->Force(LF_N) = 0.0;
        j->Force(LF_V) = 140219.0;
        j->Force(LF_M) = M;
        j->Check();
        const CResultInfo* t = RowUnder(*j, "端板承载力验算", "端板厚度(mm)");
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->m_dLimit, flush, 1e-3);
    }
}
