// Every all-welded joint kind at its defaults, its governing rows held
// against figures worked by hand from GB 50017-2003, not from the program.
// The defaults: beam H-390×198×6×8 of Q235, M 100 kN·m, V 140.219 kN, the
// design that gives the moment to the flanges and the shear to the web.
// - flange butt welds (7.1.2, grade 1/2 with run-off plates, lw = b): the
//   flanges carry M, σ = M/Ww at the welds' outer faces, h/2: Ix =
//   2·(198·8³/12 + 198·8·191²) = 115 588 704 mm⁴, σ = 100e6·(191 + 4)/Ix =
//   168.70 ≤ f_t^w = 215: 0.7847;
// - web fillet welds (7.1.3, f_f^w = 160 for E43 on Q235): both faces
//   between the access holes under the top flange (35) and over the bottom
//   flange (50), lw = 374 − 35 − 50 − 2·hf, τ = V/(2·0.7·hf·lw);
// - panel zone (7.4.2): (Mb1 + Mb2)/Vp ≤ (4/3)·fv, Vp = hb·hc·tw on an H
//   column and 1.8·hb·hc·tw on a box, hb and hc the web depths (374), and
//   tw ≥ (hb + hc)/90.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"

namespace {

enum EHandWeldField { HAND_WELD_VALUE, HAND_WELD_LIMIT };

struct SHandWeldedRow {
    const char* heading;
    const char* item;
    EHandWeldField field;
    double expected;
    double tol;
    bool passed;
};

struct SHandWeldedCase {
    const char* key;
    std::vector<SHandWeldedRow> rows;
};

const double kWeldM = 100e6, kWeldV = 140.219e3;
// 7.1.2: M over the flange welds' modulus at their outer faces, h/2.
const double kFlangeWeld =
    kWeldM * (390.0 / 2.0) / (2.0 * (198.0 * 8.0 * 8.0 * 8.0 / 12.0 + 198.0 * 8.0 * 191.0 * 191.0)) / 215.0;

// 7.1.3: the web's two fillet welds of leg hf between the access holes.
double WebFilletRatio(double hf)
{
    const double lw = 374.0 - 35.0 - 50.0 - 2.0 * hf;
    return kWeldV / (2.0 * 0.7 * hf * lw) / 160.0;
}

std::vector<SHandWeldedCase> HandWeldedCases()
{
    const SHandWeldedRow flange = {"对接焊缝验算", "抗拉应力比", HAND_WELD_VALUE, kFlangeWeld, 1e-3, true};
    const SHandWeldedRow tw = {"节点域验算", "节点域腹板厚度(mm)", HAND_WELD_LIMIT, (374.0 + 374.0) / 90.0, 1e-3,
                               false};
    return {
        // H column: hf 5, lw 279, τ = 71.80: 0.4487; panel 100e6/(374·374·6)
        // = 119.15 ≤ 166.67.
        {"Link.BC.HH.SR.W",
         {flange,
          {"角焊缝验算", "应力比", HAND_WELD_VALUE, WebFilletRatio(5.0), 1e-3, true},
          {"节点域验算", "节点域抗剪强度", HAND_WELD_VALUE, kWeldM / (374.0 * 374.0 * 6.0), 1e-2, true},
          tw}},
        // Beam splice: hf 4, lw 281, τ = 89.11: 0.5569.
        {"Link.BB.HH.SR.W", {flange, {"角焊缝验算", "应力比", HAND_WELD_VALUE, WebFilletRatio(4.0), 1e-3, true}}},
        // Pipe column: the same welds as the splice (hf 4).
        {"Link.BC.HP.R.W", {flange, {"角焊缝验算", "应力比", HAND_WELD_VALUE, WebFilletRatio(4.0), 1e-3, true}}},
        // Box column: hf 5; panel 100e6/(1.8·374·374·6) = 66.20 ≤ 166.67.
        {"Link.BC.HX.R.W",
         {flange,
          {"角焊缝验算", "应力比", HAND_WELD_VALUE, WebFilletRatio(5.0), 1e-3, true},
          {"节点域验算", "节点域抗剪强度", HAND_WELD_VALUE, kWeldM / (1.8 * 374.0 * 374.0 * 6.0), 1e-2, true},
          tw}},
    };
}

} // namespace

// M and V reversed together give the same stresses: the other flange is in
// tension, the shear runs the other way.
TEST_F(LinkTest, WeldedKindsAgreeWithHandWorkedFigures)
{
    for (double sign : {1.0, -1.0})
        for (const SHandWeldedCase& c : HandWeldedCases()) {
            SCOPED_TRACE(c.key);
            SCOPED_TRACE(sign);
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
            ASSERT_NE(j, nullptr);
            EXPECT_NEAR(j->Force(LF_M).toD(), kWeldM, 1.0);
            EXPECT_NEAR(j->Force(LF_V).toD(), kWeldV, 1.0);
            EXPECT_NEAR(j->Force(LF_N).toD(), 0.0, 1.0);
            EXPECT_EQ(j->GetDesignMethod(), 0);
            j->Force(LF_M) = sign * kWeldM;
            j->Force(LF_V) = sign * kWeldV;
            j->Generate();
            j->Check();
            for (const SHandWeldedRow& r : c.rows) {
                SCOPED_TRACE(std::string(r.heading) + " / " + r.item);
                const CResultInfo* row = RowUnder(*j, r.heading, r.item);
                ASSERT_NE(row, nullptr);
                EXPECT_NEAR(r.field == HAND_WELD_VALUE ? row->m_dValue : row->m_dLimit, r.expected, r.tol);
                EXPECT_EQ(row->m_bPassed, r.passed);
            }
            // The compression side sees the same stress.
            const CResultInfo* c2 = RowUnder(*j, "对接焊缝验算", "抗压应力比");
            ASSERT_NE(c2, nullptr);
            EXPECT_NEAR(c2->m_dValue, kFlangeWeld, 1e-3);
        }
}

// N 60 kN in tension spreads evenly over the joint's whole weld group, the
// flange butt welds' 2·198·8 = 3 168 mm² and the web fillet welds' throats
// 2·0.7·hf·lw (7.1.3): σN adds to the tension flange's couple and joins the
// shear in the fillet welds as √((σN/1.22)² + τ²) (7.1.3-3, βf 1.22).
TEST_F(LinkTest, WeldedKindsAgreeWithHandWorkedFiguresUnderTension)
{
    const double N = 60e3;
    const struct {
        const char* key;
        double hf;
    } cases[] = {{"Link.BC.HH.SR.W", 5.0}, {"Link.BB.HH.SR.W", 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->Force(LF_N) = N;
        j->Generate();
        j->Check();
        const double throat = 2.0 * 0.7 * c.hf * (374.0 - 35.0 - 50.0 - 2.0 * c.hf);
        const double sigmaN = N / (2.0 * 198.0 * 8.0 + throat);
        // SR.W: σN = 60 000/(3 168 + 1 953) = 11.72, flange 168.70 + 11.72 =
        // 180.42: 0.8392;
        // web √((11.72/1.22)² + 71.80²) = 72.44: 0.4527.
        const CResultInfo* flange = RowUnder(*j, "对接焊缝验算", "抗拉应力比");
        ASSERT_NE(flange, nullptr);
        EXPECT_NEAR(flange->m_dValue, (kFlangeWeld * 215.0 + sigmaN) / 215.0, 1e-3);
        const CResultInfo* compression = RowUnder(*j, "对接焊缝验算", "抗压应力比");
        ASSERT_NE(compression, nullptr);
        EXPECT_NEAR(compression->m_dValue, (kFlangeWeld * 215.0 - sigmaN) / 215.0, 1e-3);
        const CResultInfo* web = RowUnder(*j, "角焊缝验算", "应力比");
        ASSERT_NE(web, nullptr);
        EXPECT_NEAR(web->m_dValue, std::hypot(sigmaN / 1.22, kWeldV / throat) / 160.0, 1e-3);
    }
}
