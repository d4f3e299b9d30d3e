// A rib across an end plate stands out from the beam's web and takes the
// pull of the tension bolts beside it: it is checked at its root as a
// cantilever plate (GB 50017-2003 4.1.1, 4.1.2, 4.1.4).
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"
#include "LinkBeamSecILinkBanEP.h"
#include "Link_BC_HH_SR_V.h"

TEST_F(LinkTest, EndPlateRibIsCheckedAtItsRootUnderTheBoltsPull)
{
    // The default joint: M 100 kN·m, bolts 2 × M20 at 99 mm on a 198 mm
    // plate, rows at 45, 129, 199, 363, 433 and 517 mm from the top, ribs
    // 8 thick at 239 and 323. The rows' centre is at 281 mm, Σd² over the
    // rows = 2 × (236² + 152² + 82²) = 171,048 mm², so the bolt at 199 pulls
    // 100e6 × 82 / (171,048 × 2) = 23.970 kN. Its field runs to the web,
    // e_w = 198/4 − 6/2 = 46.5 mm, and to the rib, e_f = 40 − 8/2 = 36 mm:
    // the rib takes 23.970 × 46.5/82.5 = 13.510 kN at 46.5 mm from the web.
    // A rib 40 wide: W = 8 × 40²/6 = 2,133.3 mm³, σ = 13,510 × 46.5 /
    // 2,133.3 = 294.5 N/mm² against 215: 1.370.
    CLink_BC_HH_SR_V j;
    CLinkBanEP& ep = j.EndPlate();
    ASSERT_GE(ep.GetPartNum(), 6);
    ASSERT_EQ(ep.GetType(4), CLinkBanEP::PART_RIB);
    ep.SetEleH(4, 40.0);
    j.Check();
    const CResultInfo* sigma = RowUnder(j, "端板第5排加劲板根部截面验算", "正应力比");
    ASSERT_NE(sigma, nullptr) << "no row checks the end plate's rib";
    EXPECT_NEAR(sigma->m_dValue, 1.370, 0.007);
    EXPECT_FALSE(sigma->m_bPassed);
    const CResultInfo* tau = RowUnder(j, "端板第5排加劲板根部截面验算", "剪应力比");
    ASSERT_NE(tau, nullptr);
    // τ = 1.5 × 13,510/(40 × 8) = 63.3 N/mm² against fv 125: 0.507.
    EXPECT_NEAR(tau->m_dValue, 0.507, 0.004);
    EXPECT_FALSE(j.IsAllPassed());
}

// The rib carries its pull into the web through its two fillet welds along
// its height (GB 50017-2003 7.1.3, he = 0.7·hf, lw = l − 2·hf, βf 1.22,
// ffw 160). The default joint's rib 5, 60 tall: R = 13.510 kN, M = R·e_w
// = 13,510 × 46.5 = 628,215 N·mm. hf 6 gives √((194.8/1.22)² + 33.5²) =
// 163.1 > 160, so the leg is 7: he 4.9, lw 46, W = 2 × 4.9 × 46²/6 =
// 3,456.1 mm³, σf = 181.8, τf = 13,510/(2 × 4.9 × 46) = 30.0,
// √((181.8/1.22)² + 30.0²) = 152.0 N/mm²: 0.950. On the plate, hf 8 (the
// 22 plate's 1.5√22 = 7.04), lw = 96 − 16 = 80: σf = 13,510/(2 × 5.6 ×
// 80) = 15.08, 15.08/1.22/160 = 0.077.
TEST_F(LinkTest, EndPlateRibWeldsCarryTheRibsPull)
{
    CLink_BC_HH_SR_V j;
    ASSERT_EQ(j.EndPlate().GetType(4), CLinkBanEP::PART_RIB);
    ASSERT_NEAR(j.EndPlate().GetEleH(4).toD(), 60.0, 1e-9);
    j.Check();
    const CResultInfo* web = RowUnder(j, "端板第5排加劲板与腹板角焊缝验算", "应力比");
    ASSERT_NE(web, nullptr) << "no row checks the rib's weld to the web";
    EXPECT_NEAR(web->m_dValue, 0.950, 0.002);
    const CResultInfo* leg = RowUnder(j, "端板第5排加劲板与腹板角焊缝验算", "焊脚高度(mm)");
    ASSERT_NE(leg, nullptr);
    EXPECT_NEAR(leg->m_dValue, 7.0, 1e-9);
    const CResultInfo* plate = RowUnder(j, "端板第5排加劲板与端板角焊缝验算", "应力比");
    ASSERT_NE(plate, nullptr) << "no row checks the rib's weld to the plate";
    EXPECT_NEAR(plate->m_dValue, 0.077, 0.001);
}

// The rib across a column's cap plate stands out from the column's web
// under the plate, as an end plate's rib does from the beam's, and takes
// the pull of the bolts beside it. The pinned column tops at their
// defaults: V 140.219 kN normal to the plate pulls the 2 × 2 M20 bolts,
// 35.055 kN each; the rib 8 thick between the rows 40 mm either side, e_f =
// 40 − 4 = 36, e_w = 198/4 − 6/2 = 46.5 (CECS 102:2002 7.2.9's field, whose
// equal moments at its two edges give the rib Nt·e_w/(e_w + e_f)): R = 2 ×
// 35.055 × 46.5/82.5 = 39.516 kN, M = 39,516 × 46.5 = 1,837,510 N·mm.
// 60 tall: σ = 1,837,510/(8 × 60²/6) = 382.8 (1.780 of 215), τ = 1.5 ×
// 39,516/480 = 123.5 (0.988 of 125). The design raises the rib: at 90 its
// web weld (hf 7, lw 76, W = 9.8 × 76²/6 = 9,434) has σf = 194.8, τf =
// 53.1, √((194.8/1.22)² + 53.1²) = 168.2 > 160 (1.051); at 95 (lw 81)
// σf = 171.5, τf = 49.8, 149.1 (0.932), and the root σ = 1,837,510/12,033
// = 152.7 (0.710).
TEST_F(LinkTest, CapPlateRibIsCheckedAndSizedUnderTheBoltsPull)
{
    for (const char* key : {"Link.BC.HH.SJ.DH", "Link.BC.HH.WJ.DH"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> made = NewJointOf(key);
        auto* j = dynamic_cast<CLinkBeamSecILinkBanEP*>(made.get());
        ASSERT_NE(j, nullptr);
        CLinkBanEP& ep = j->EndPlate();
        ASSERT_EQ(ep.GetPartNum(), 5);
        ASSERT_EQ(ep.GetType(2), CLinkBanEP::PART_RIB);
        EXPECT_NEAR(ep.GetEleH(2).toD(), 95.0, 1e-9) << "the design's rib";
        const char* root = "端板第3排加劲板根部截面验算";
        const char* weld = "端板第3排加劲板与腹板角焊缝验算";
        const struct {
            double h, sigma, tau, weld;
        } cases[] = {{60.0, 1.780, 0.988, -1.0}, {90.0, -1.0, -1.0, 1.051}, {95.0, 0.710, -1.0, 0.932}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.h);
            ep.SetEleH(2, c.h);
            j->Check();
            const CResultInfo* s = RowUnder(*j, root, "正应力比");
            ASSERT_NE(s, nullptr) << "no row checks the cap plate's rib";
            if (c.sigma > 0.0) {
                EXPECT_NEAR(s->m_dValue, c.sigma, 0.002);
            }
            if (c.tau > 0.0) {
                const CResultInfo* t = RowUnder(*j, root, "剪应力比");
                ASSERT_NE(t, nullptr);
                EXPECT_NEAR(t->m_dValue, c.tau, 0.002);
            }
            const CResultInfo* w = RowUnder(*j, weld, "应力比");
            ASSERT_NE(w, nullptr);
            if (c.weld > 0.0) {
                EXPECT_NEAR(w->m_dValue, c.weld, 0.002);
            }
            const bool holds = c.h >= 95.0;
            EXPECT_EQ(s->m_bPassed && w->m_bPassed, holds);
            if (!holds) {
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }
}

// The column-face end plate at its default forces (M 240 kN·m, V 140.219
// kN, 2 × M22 a row at 50, 134, 209, 468, 543 and 627 mm, their centre at
// 338.5): the bolt at 209 pulls 240e6 × 129.5/(2 × 2 × (288.5² + 204.5² +
// 129.5²)) = 54.79 kN, and the rib 40 mm below it (e_f = 40 − 8/2 = 36,
// e_w = 46.5) takes R = 54.79 × 46.5/82.5 = 30.88 kN. The design raised it
// to 85: σ = 6 × 30,880 × 46.5/(8 × 85²) = 149.0 (0.693 of 215), τ = 1.5 ×
// 30,880/(8 × 85) = 68.1 (0.545 of 125); its web welds hf 7, lw 71, W = 2 ×
// 4.9 × 71²/6 = 8,234, σf = 174.4, τf = 44.4, √((174.4/1.22)² + 44.4²) =
// 149.7 (0.935). On a 40 mm plate its welds to the plate need hf ≥ 1.5√40
// = 9.49 → 10 (GB 50017-2003 8.2.7), more than 1.2 × 8 = 9.6 allows: no
// height mends that, so the rib is made 10 thick (hf ≤ 12), whose edge
// then stands 35 from the bolt: R = 54.79 × 46.5/81.5 = 31.26 kN, σ = 6 ×
// 31,260 × 46.5/(10 × 85²) = 120.7 (0.561).
TEST_F(LinkTest, EndPlateRibIsMadeThickerWhereNoHeightMendsIt)
{
    std::unique_ptr<CLinkBase> made = NewJointOf("Link.BC.HH.SR.SV");
    auto* j = dynamic_cast<CLinkBeamSecILinkBanEP*>(made.get());
    ASSERT_NE(j, nullptr);
    CLinkBanEP& ep = j->EndPlate();
    ASSERT_EQ(ep.GetType(4), CLinkBanEP::PART_RIB);
    EXPECT_NEAR(ep.GetEleH(4).toD(), 85.0, 1e-9) << "the design's rib";
    j->Check();
    const char* root = "端板第5排加劲板根部截面验算";
    const char* toPlate = "端板第5排加劲板与端板角焊缝验算";
    const struct {
        const char* heading;
        const char* item;
        double ratio;
    } rows[] = {
        {root, "正应力比", 0.693}, {root, "剪应力比", 0.545}, {"端板第5排加劲板与腹板角焊缝验算", "应力比", 0.935}};
    for (const auto& r : rows) {
        const CResultInfo* row = RowUnder(*j, r.heading, r.item);
        ASSERT_NE(row, nullptr) << r.heading;
        EXPECT_NEAR(row->m_dValue, r.ratio, 0.001) << r.heading << r.item;
    }

    ep.SetSBan(40.0, ep.GetMat());
    ep.GenerateElements();
    CLinkBeamSecILinkBanEP::SizePlateRibs(ep);
    EXPECT_NEAR(ep.GetEleT(4).toD(), 10.0, 1e-9) << "no height mends the legs of an 8 mm rib on a 40 mm plate";
    EXPECT_NEAR(ep.GetEleH(4).toD(), 85.0, 1e-9);
    j->Check();
    const CResultInfo* sigma = RowUnder(*j, root, "正应力比");
    ASSERT_NE(sigma, nullptr);
    EXPECT_NEAR(sigma->m_dValue, 0.561, 0.001);
    // Every row under the rib's three headings passes, the legs' among them.
    for (const char* h : {root, toPlate, "端板第5排加劲板与腹板角焊缝验算"}) {
        bool under = false;
        int seen = 0;
        for (const CResultInfo& r : j->Results()) {
            if (r.m_nKey2 == LROW_HEAD) {
                under = r.m_strItem == CString(h);
                continue;
            }
            if (!under)
                continue;
            ++seen;
            EXPECT_TRUE(r.m_bPassed) << h << " " << r.m_strItem.str() << " " << r.m_dValue << " / " << r.m_dLimit;
        }
        EXPECT_GT(seen, 0) << h;
    }
}

// A rib takes the pull of every bolt beside it that is pulled, those on the
// far side of the group's centre too while N/n outweighs their share of M.
// SR.SH at V 140.219 kN (normal to its plate, pulling the bolts) and M 20
// kN·m: rows 45, 129, 465.08 and 535.08 from the pulled end, centre 293.54,
// Σd² = 2 × 176,613 mm²; V acts at mid-depth 332.04, so M' = 20 − 140.219
// × 0.0385 = 14.602 kN·m. The rows beside the 60 × 8 rib:
// 129, 292 mm from its face, pulls 17.527 + 14.602e6 × 164.54/353,226 =
// 24.329 kN; 465.08, 36 mm from it, 17.527 − 14.602e6 × 171.54/353,226 =
// 10.436 kN. R = 24.329 × 46.5/338.5 + 10.436 × 46.5/82.5 = 3.342 + 5.882
// = 9.224 kN, and the root (GB 50017-2003 4.1.1) σ = 9,224 × 46.5/4,800 =
// 89.36 N/mm², 0.4156 of 215. The book prints the rule with its terms.
TEST_F(LinkTest, EndPlateRibTakesEveryPulledBoltBesideIt)
{
    std::unique_ptr<CLinkBase> j = NewJointOf("Link.BC.HH.SR.SH");
    ASSERT_TRUE(j);
    j->Force(LF_N) = 0.0;
    j->Force(LF_V) = 140219.0;
    j->Force(LF_M) = 20e6;
    const std::vector<double> at = {45.0, 129.0, 465.08, 535.08};
    const double c = (45.0 + 129.0 + 465.08 + 535.08) / 4.0;
    double sy = 0.0;
    for (double t : at)
        sy += 2.0 * (t - c) * (t - c);
    const double Mw = 20e6 - 140219.0 * (332.04 - c);
    const double Nt3 = 140219.0 / 8.0 + Mw * (c - 129.0) / sy;
    const double Nt5 = 140219.0 / 8.0 + Mw * (c - 465.08) / sy;
    const double R = Nt3 * 46.5 / (46.5 + 292.0) + Nt5 * 46.5 / (46.5 + 36.0);
    EXPECT_NEAR(R, 9224.0, 2.0);
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    const CResultInfo* sigma = RowUnder(*j, "端板第4排加劲板根部截面验算", "正应力比");
    ASSERT_NE(sigma, nullptr) << book;
    EXPECT_NEAR(sigma->m_dValue, R * 46.5 / 4800.0 / 215.0, 1e-3);
    const std::regex line(
        R"(R=∑[^=]*=([\d.]+)×([\d.]+)/\(([\d.]+)\+([\d.]+)\)\+([\d.]+)×([\d.]+)/\(([\d.]+)\+([\d.]+)\)=([\d.]+) kN)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(book, m, line)) << book;
    const auto v = [&](int i) { return std::stod(m[i]); };
    EXPECT_NEAR(v(1) * v(2) / (v(3) + v(4)) + v(5) * v(6) / (v(7) + v(8)), v(9), 2e-3) << m[0];
    EXPECT_NEAR(v(9), R * 0.001, 2e-3) << m[0];
}
