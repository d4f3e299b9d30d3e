// The welds that join the beams to their end plates, worked by hand from GB
// 50017-2003 7.1.3 (fillet welds, he = 0.7·hf, lw = l − 2·hf, βf 1.22, ffw
// 160 for E43 on Q235), each force alone, reversed, and mixed; and the end
// plate's bolts under a compressive N, which still shear and pull.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "Link_BC_HH_SR_DV.h"

namespace {

const double kFfw = 160.0, kBetaF = 1.22;

struct SLoad {
    double M, V, N; // N·mm, N
};

std::unique_ptr<CLinkBeamSecILinkBanEP> Make(const char* key)
{
    std::unique_ptr<CLinkBeamSecILinkBanEP> j(static_cast<CLinkBeamSecILinkBanEP*>(CObjCreator::Inst().Create(key)));
    if (j)
        j->Generate();
    return j;
}

void Load(CLinkBase& j, const SLoad& f)
{
    j.Force(LF_M) = f.M;
    j.Force(LF_V) = f.V;
    j.Force(LF_N) = f.N;
}

// The leg the check chose for the group under the heading.
double LegUnder(const CLinkBase& j, const char* heading)
{
    const CResultInfo* r = RowUnder(j, heading, "焊脚高度(mm)");
    return r ? r->m_dValue : 0.0;
}

std::string Trace(const char* key, const SLoad& f)
{
    return std::string(key) + " M " + std::to_string(f.M * 1e-6) + " V " + std::to_string(f.V * 1e-3) + " N " +
           std::to_string(f.N * 1e-3);
}

} // namespace

// The knee whose beam stands on a level plate (SR.SH): the panel web's foot,
// two fillets of hf 7 (he 4.9) over the foot L = 491.08, lw = 477.08, takes
// V normal to the plate, N along it and the beam's moment bending it in the
// web's plane, W = 2·4.9·477.08²/6 = 371 755 (the fibre at the end of the
// effective length). N −100, V 80, M 110: σ = 80e3/4 675.4 + 110e6/371 755
// = 17.11 + 295.89 = 313.00, τ = 100e3/4 675.4 = 21.39,
// √((313.00/1.22)² + 21.39²)/160 = 1.609 (the moment left out gave 0.160).
TEST_F(LinkTest, StandingKneeBeamWeldTakesTheMoment)
{
    const double he = 4.9, lw = 477.08;
    const double A = 2.0 * he * lw, W = 2.0 * he * lw * lw / 6.0;
    const std::vector<SLoad> loads = {{110e6, 80e3, -100e3}, {-110e6, -80e3, 100e3}, {110e6, 0.0, 0.0},
                                      {-110e6, 0.0, 0.0},    {0.0, 80e3, 0.0},       {0.0, 0.0, -100e3}};
    for (const SLoad& f : loads) {
        SCOPED_TRACE(Trace("SR.SH", f));
        auto j = Make("Link.BC.HH.SR.SH");
        ASSERT_NE(j, nullptr);
        ASSERT_NEAR(j->EndPlate().Line().GetAngle().toD(), 0.0, 1e-9);
        Load(*j, f);
        j->Check();
        ASSERT_NEAR(LegUnder(*j, "角焊缝验算"), 7.0, 1e-9) << FailedRows(*j);
        const double sigma = std::fabs(f.V) / A + std::fabs(f.M) / W, tau = std::fabs(f.N) / A;
        const double ratio = std::hypot(sigma / kBetaF, tau) / kFfw;
        const CResultInfo* r = RowUnder(*j, "角焊缝验算", "应力比");
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->m_dValue, ratio, 1e-3);
        EXPECT_EQ(r->m_bPassed, ratio <= 1.0);
    }
}

// The rafters over a column top (SR.DH) stand on the plate stack through
// both panel webs' feet, 247.215 each side of the ridge (two fillets each),
// and their bottom flanges' ends 332.215 out (the plate's edge, L2 85 beyond
// the column's face), 198 wide: one group of leg 7 (he 4.9, the 6 mm webs
// allow no more), lw 233.215 on the feet and 184 on the flange ends.
// A = 4.9·(4·233.215 + 2·184) = 6 374.2, the feet's shear area 4 571.0,
// I = 4·(4.9·233.215³/12 + 4.9·233.215·123.608²) + 2·184·4.9·332.215² =
// 289.57e6, W = I/(332.215 + 4.9/2) = 865 267 at the flange ends' outer
// throat faces (GB 50017-2003 7.1.3). Defaults V 140.219, M 100: σ =
// 22.00 + 115.57 = 137.57, 0.705; the moment alone, 0.592.
TEST_F(LinkTest, RaftersStandOnTheirWebsAndFlangeEnds)
{
    const double he = 4.9, lw = 247.215 - 14.0, d = 247.215 / 2.0, xe = 332.215, lf = 198.0 - 14.0;
    const double A = he * (4.0 * lw + 2.0 * lf), Ax = 4.0 * he * lw;
    const double I =
        4.0 * (he * lw * lw * lw / 12.0 + he * lw * d * d) + 2.0 * (lf * he * he * he / 12.0 + lf * he * xe * xe);
    const double W = I / (xe + he / 2.0);
    const std::vector<SLoad> loads = {{100e6, 140219.0, 0.0}, {-100e6, 140219.0, 60e3}, {100e6, 0.0, 0.0},
                                      {-100e6, 0.0, 0.0},     {0.0, -140219.0, 0.0},    {0.0, 0.0, -60e3},
                                      {300e6, 140219.0, 0.0}};
    for (const SLoad& f : loads) {
        SCOPED_TRACE(Trace("SR.DH", f));
        auto j = Make("Link.BC.HH.SR.DH");
        ASSERT_NE(j, nullptr);
        Load(*j, f);
        j->Check();
        const char* head = "梁腹板及下翼缘与端板角焊缝验算";
        ASSERT_NEAR(LegUnder(*j, head), 7.0, 1e-9) << FailedRows(*j);
        const double sigma = std::fabs(f.V) / A + std::fabs(f.M) / W, tau = std::fabs(f.N) / Ax;
        const double ratio = std::hypot(sigma / kBetaF, tau) / kFfw;
        const CResultInfo* r = RowUnder(*j, head, "应力比");
        ASSERT_NE(r, nullptr) << FailedRows(*j);
        EXPECT_NEAR(r->m_dValue, ratio, 1e-3);
        EXPECT_EQ(r->m_bPassed, ratio <= 1.0);
        if (ratio > 1.0) {
            EXPECT_FALSE(j->IsAllPassed());
        }
    }
}

// Every beam welded across the end of its end plate: each flange's fillets
// (its outer face across the width b, its inner face either side of the
// web, lw = b − 2hf + b − tw − 4hf) carry the flange force F = |M|/h +
// |N|/2, h = H − (t1 + t2)/2 between the flanges' centres: the pulled or
// pressed flange whose share of N adds, whatever the signs. The web's
// fillets, both faces over the clear depth hw, carry V along them and the
// web's share of N across them, N·hw·tw/A. The default beam H390×198×6×8
// (h 382, A 5 412, the web 2 244): M 100 alone gives F = 261.78 kN, with hf
// 8 lw = 342, σf = 261 780/(5.6·342) = 136.69, 0.700.
TEST_F(LinkTest, EndPlateFlangeWeldsTakeTheFlangeForce)
{
    const std::vector<SLoad> loads = {{100e6, 140e3, 0.0},  {-100e6, 140e3, 60e3}, {0.0, 0.0, -200e3},
                                      {0.0, -140e3, 200e3}, {-100e6, 0.0, -60e3},  {400e6, 0.0, 0.0}};
    struct SSide {
        const char* key;
        const char* prefix; // the double-sided top's side
    };
    const SSide sides[] = {{"Link.BC.HH.SR.V", ""},     {"Link.BC.HH.SJ.V", ""}, {"Link.BC.HX.R.V", ""},
                           {"Link.BC.HH.SR.SV", ""},    {"Link.BB.HH.SR.V", ""}, {"Link.BC.HH.SR.DV", "右边"},
                           {"Link.BC.HH.SR.DV", "左边"}};
    for (const SSide& s : sides) {
        for (const SLoad& f : loads) {
            SCOPED_TRACE(Trace(s.key, f) + " " + s.prefix);
            auto j = Make(s.key);
            ASSERT_NE(j, nullptr);
            CLinkSecI* beam = &j->Beam();
            Load(*j, f);
            if (std::string(s.prefix) == "左边") {
                auto& dv = dynamic_cast<CLink_BC_HH_SR_DV&>(*j);
                dv.LeftForces()[LF_M] = f.M;
                dv.LeftForces()[LF_V] = f.V;
                dv.LeftForces()[LF_N] = f.N;
                beam = &dv.LeftBeam();
            }
            j->Check();
            const double H = beam->Get(SEC_H).toD(), t1 = beam->Get(SEC_TF1).toD(), t2 = beam->Get(SEC_TF2).toD();
            const double tw = beam->Get(SEC_TW).toD();
            const double F = std::fabs(f.M) / (H - (t1 + t2) / 2.0) + std::fabs(f.N) / 2.0;
            const std::string prefix = s.prefix;
            for (const auto& [name, b] :
                 {std::make_pair(std::string("梁上翼缘与端板角焊缝验算"), beam->Get(SEC_B1).toD()),
                  std::make_pair(std::string("梁下翼缘与端板角焊缝验算"), beam->Get(SEC_B2).toD())}) {
                const std::string head = prefix + name;
                const double hf = LegUnder(*j, head.c_str());
                ASSERT_GT(hf, 0.0) << head << FailedRows(*j);
                const double ratio = F / (0.7 * hf * (2.0 * b - tw - 6.0 * hf)) / kBetaF / kFfw;
                const CResultInfo* r = RowUnder(*j, head.c_str(), "应力比");
                ASSERT_NE(r, nullptr) << head;
                EXPECT_NEAR(r->m_dValue, ratio, 1e-3) << head;
                EXPECT_EQ(r->m_bPassed, ratio <= 1.0) << head;
                if (ratio > 1.0) {
                    EXPECT_FALSE(j->IsAllPassed());
                }
            }
            // The web: its share of N across the welds, V along them.
            const std::string webHead = prefix.empty() ? "角焊缝验算" : prefix + "梁腹板与端板角焊缝验算";
            const double hf = LegUnder(*j, webHead.c_str());
            ASSERT_GT(hf, 0.0) << FailedRows(*j);
            const double hw = H - t1 - t2, Aw = hw * tw;
            const double Atot = Aw + beam->Get(SEC_B1).toD() * t1 + beam->Get(SEC_B2).toD() * t2;
            const double Aweld = 2.0 * 0.7 * hf * (hw - 2.0 * hf);
            const double ratio = std::hypot(f.N * Aw / Atot / Aweld / kBetaF, f.V / Aweld) / kFfw;
            const CResultInfo* r = RowUnder(*j, webHead.c_str(), "应力比");
            ASSERT_NE(r, nullptr);
            EXPECT_NEAR(r->m_dValue, ratio, 1e-3);
        }
    }
}

// The default beam's figure from its section as given: H390×198×6×8 under M
// 100 kN·m with hf 8: 0.700.
TEST_F(LinkTest, DefaultBeamFlangeWeldFigure)
{
    auto j = Make("Link.BC.HH.SR.V");
    ASSERT_NE(j, nullptr);
    ASSERT_NEAR(j->Beam().Get(SEC_H).toD(), 390.0, 1e-9);
    ASSERT_NEAR(j->Beam().Get(SEC_B1).toD(), 198.0, 1e-9);
    Load(*j, {100e6, 140219.0, 0.0});
    j->Check();
    ASSERT_NEAR(LegUnder(*j, "梁上翼缘与端板角焊缝验算"), 8.0, 1e-9);
    const CResultInfo* r = RowUnder(*j, "梁上翼缘与端板角焊缝验算", "应力比");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->m_dValue, 100e6 / 382.0 / (5.6 * 342.0) / 1.22 / 160.0, 1e-4);
}

// Friction M20 10.9 (P 155: N_v^b 62.775, N_t^b 124 kN), N_v/N_v^b +
// N_t/N_t^b (7.2.2-2), N_t = N/n + M·y1/Σy² about the group's centre: a
// compressive N lowers the bolts' pull but leaves the shear and the pull of
// M. SR.V's six rows of two (45 … 515 of a 560 plate, y1 235, Σy² 338 348):
// M 100, V 140, N −600: −50 + 69.455 = 19.455 kN, 0.15690 + 0.18585 =
// 0.34275; M −100 alike; N −60 with V alone: no pull, 0.18585. The pinned
// plate's two rows 80 apart (SJ.V), M 5, V 140, N −60: −15 + 31.25 = 16.25,
// 0.13105 + 0.55755 = 0.68860; N −60, V 140 alone: 0.55755.
TEST_F(LinkTest, EndPlateBoltsUnderCompressionStillShearAndPull)
{
    const double Nvb = 62.775e3, Ntb = 124e3;
    struct SCase {
        const char* key;
        SLoad f;
        double n, y1, sy2;
    } const cases[] = {
        {"Link.BC.HH.SR.V", {100e6, 140e3, -600e3}, 12.0, 235.0, 338348.0},
        {"Link.BC.HH.SR.V", {-100e6, 140e3, -600e3}, 12.0, 235.0, 338348.0},
        {"Link.BC.HH.SR.V", {0.0, -140e3, -60e3}, 12.0, 235.0, 338348.0},
        {"Link.BC.HX.R.V", {-100e6, -140e3, -600e3}, 12.0, 235.0, 338348.0},
        {"Link.BC.HH.SJ.V", {5e6, 140e3, -60e3}, 4.0, 40.0, 6400.0},
        {"Link.BC.HH.SJ.V", {-5e6, -140e3, -60e3}, 4.0, 40.0, 6400.0},
        {"Link.BC.HH.SJ.V", {0.0, 140e3, -60e3}, 4.0, 40.0, 6400.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(Trace(c.key, c.f));
        auto j = Make(c.key);
        ASSERT_NE(j, nullptr);
        Load(*j, c.f);
        j->Check();
        const double Nt = std::max(0.0, c.f.N / c.n + std::fabs(c.f.M) * c.y1 / c.sy2);
        const double ratio = std::fabs(c.f.V) / c.n / Nvb + Nt / Ntb;
        const CResultInfo* r = RowOf(*j, "拉剪应力比");
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->m_dValue, ratio, 1e-3);
        EXPECT_GT(r->m_dValue, 0.0);
    }
}

// The knee with a sloped plate (SR.SS): the rafter (axis rising 1 in 10,
// a = 0.099669) meets the plate at −0.735592, α = 0.835261, sinα = 0.74144:
// each flange's force F = |M|/h + |N|/2 (h = 500 − 8 = 492) pulls across
// its welds by F·sinα (σf, βf 1.22) and shears them along the plate by
// F·cosα. M 100: F = 203.25 kN, Fn = 150.70, Fv = 136.39; with hf 8, lw =
// 2·198 − 6 − 48 = 342, A = 1 915.2: σ = 78.69, τ = 71.21,
// √((78.69/1.22)² + 71.21²)/160 = 0.600.
TEST_F(LinkTest, SlopedKneeFlangeWeldsTakeTheFlangeForceAtItsSlant)
{
    const double sinA = std::sin(std::atan(0.1) + 0.735592), cosA = std::sqrt(1.0 - sinA * sinA);
    const std::vector<SLoad> loads = {{100e6, 140219.0, 0.0}, {-100e6, 140219.0, 60e3}, {0.0, 0.0, -200e3}};
    for (const SLoad& f : loads) {
        SCOPED_TRACE(Trace("SR.SS", f));
        auto j = Make("Link.BC.HH.SR.SS");
        ASSERT_NE(j, nullptr);
        ASSERT_NEAR(j->EndPlate().Line().GetAngle().toD(), -0.735592, 1e-6);
        ASSERT_NEAR(j->Beam().Get(SEC_H).toD(), 500.0, 1e-6);
        Load(*j, f);
        j->Check();
        const double F = std::fabs(f.M) / 492.0 + std::fabs(f.N) / 2.0;
        for (const char* head : {"梁上翼缘与端板角焊缝验算", "梁下翼缘与端板角焊缝验算"}) {
            const double hf = LegUnder(*j, head);
            ASSERT_GT(hf, 0.0) << head << FailedRows(*j);
            const double A = 0.7 * hf * (2.0 * 198.0 - 6.0 - 6.0 * hf);
            const double ratio = std::hypot(F * sinA / A / kBetaF, F * cosA / A) / kFfw;
            const CResultInfo* r = RowUnder(*j, head, "应力比");
            ASSERT_NE(r, nullptr);
            EXPECT_NEAR(r->m_dValue, ratio, 1e-3) << head;
        }
    }
}
