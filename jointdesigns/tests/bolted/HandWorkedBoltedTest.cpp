// Every bolted splice kind at its defaults, its governing rows held against
// figures worked by hand from GB 50017-2003, not from the program.
// The defaults: beam H-390×198×6×8 of Q235, friction M20 10.9 bolts (P 155
// kN, μ 0.45, hole 22); per flange an outer plate 198×12 and two inner
// plates 70×8, one bolt on each side of the web in each row and two rows on
// each side of the splice (n = 4, n1 = 2); the splice gap a = 5.
// - The moment at the splice centre, L + a/2 from the column face, is
//   Ml = M + V·(L + a/2) (the beam splice: Ml = M); the flanges carry it as
//   the couple F = Ml/(h − tf).
// - Flange bolts (7.2.2-1, two friction planes): N_v^b = 0.9·2·0.45·155 =
//   125.55 kN against F/4.
// - Flange plates (5.1.1-2/-3): σ = (1 − 0.5·n1/n)·F/An, An = 2·70·8 +
//   198·12 − 2·22·(8 + 12) = 2 616 mm², against f = 215 (the gross
//   section, F/3 496, is lower).
// - Panel zone (7.4.2): M/(hb·hc·tw) ≤ (4/3)·fv with the web depths 374, on a
//   box 1.8·hb·hc·tw.
// The web bolt rows are left out: the group on each side of the splice sits
// a/2 + 35 = 37.5 from the splice line and so carries V·e as well, which
// these kinds do not take (reported with the working).
#include <memory>
#include <string>
#include <vector>

#include "LinkBeamSecIBolt.h"
#include "LinkFamilyTestSupport.h"

namespace {

struct SHandBoltedRow {
    const char* heading;
    const char* item;
    double expected;
    double tol;
    bool passed;
};

struct SHandBoltedCase {
    const char* key;
    double V; // the kind's default shear, kN
    double L; // the stub length, mm (0 for the beam splice)
    bool panel;
    bool box;
};

const double kBoltM = 100e6;

double SpliceMoment(const SHandBoltedCase& c)
{
    return std::string(c.key) == "Link.BB.HH.SR.B" ? kBoltM : kBoltM + c.V * 1e3 * (c.L + 0.5 * 5.0);
}

std::vector<SHandBoltedRow> HandBoltedRows(const SHandBoltedCase& c)
{
    const double F = SpliceMoment(c) / (390.0 - 8.0);
    const double An = 2.0 * 70.0 * 8.0 + 198.0 * 12.0 - 2.0 * 22.0 * (8.0 + 12.0);
    std::vector<SHandBoltedRow> rows = {
        {"翼缘螺栓群验算", "拉剪应力比", F / 4.0 / (0.9 * 2.0 * 0.45 * 155e3), 1e-3, true},
        {"翼缘连接板验算", "净截面正应力比", (1.0 - 0.5 * 2.0 / 4.0) * F / An / 215.0, 1e-3, true},
    };
    if (c.panel)
        rows.push_back(
            {"节点域验算", "节点域抗剪强度", kBoltM / ((c.box ? 1.8 : 1.0) * 374.0 * 374.0 * 6.0), 1e-2, true});
    return rows;
}

// SR.B: F = 100e6/382 = 261.78 kN: bolts 65.45/125.55 = 0.5213, plates
// 0.75·261 780/2 616 = 75.05: 0.3491.
// SR.X, WR.X, HX.R.X: Ml = 100 + 140.219·0.3025 = 142.42 kN·m, F = 372.82 kN:
// bolts 93.20/125.55 = 0.7424, plates 106.89: 0.4971; panels 119.15 (H)
// and 66.20 (box) under the face moment.
// HP.R.X: Ml = 100 + 40.239·0.5025 = 120.22, F = 314.71: bolts 0.6267,
// plates 90.23: 0.4197 (its ring is left out, see the report).
const SHandBoltedCase kHandBoltedCases[] = {
    {"Link.BB.HH.SR.B", 140.129, 0.0, false, false},   {"Link.BC.HH.SR.X", 140.219, 300.0, true, false},
    {"Link.BC.HH.WR.X", 140.219, 300.0, false, false}, {"Link.BC.HP.R.X", 40.239, 500.0, false, false},
    {"Link.BC.HX.R.X", 140.219, 300.0, true, true},
};

} // namespace

// M and V reversed together reverse the moment at the splice and leave every
// figure as it was.
TEST_F(LinkTest, BoltedKindsAgreeWithHandWorkedFigures)
{
    for (double sign : {1.0, -1.0})
        for (const SHandBoltedCase& c : kHandBoltedCases) {
            SCOPED_TRACE(c.key);
            SCOPED_TRACE(sign);
            std::unique_ptr<CLinkBase> base(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
            ASSERT_NE(base, nullptr);
            CLinkBeamSecIBolt* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
            ASSERT_NE(j, nullptr);
            EXPECT_NEAR(j->Force(LF_M).toD(), kBoltM, 1.0);
            EXPECT_NEAR(j->Force(LF_V).toD(), c.V * 1e3, 1.0);
            EXPECT_NEAR(j->Force(LF_N).toD(), 0.0, 1.0);
            EXPECT_EQ(j->GetDesignMethod(), 0);
            j->Force(LF_M) = sign * kBoltM;
            j->Force(LF_V) = sign * c.V * 1e3;
            j->Generate();
            EXPECT_NEAR(j->GetGap().toD(), 5.0, 1e-9);
            if (c.L > 0.0) {
                EXPECT_NEAR(j->GetL().toD(), c.L, 1e-9);
            }
            j->Check();
            for (const SHandBoltedRow& r : HandBoltedRows(c)) {
                SCOPED_TRACE(std::string(r.heading) + " / " + r.item);
                const CResultInfo* row = RowUnder(*j, r.heading, r.item);
                ASSERT_NE(row, nullptr);
                EXPECT_NEAR(row->m_dValue, r.expected, r.tol);
                EXPECT_EQ(row->m_bPassed, r.passed);
            }
        }
}

// N 60 kN in tension: the flanges take their share of the section,
// Nf = Af/(Af + Aw)·N = 3 168/5 412·60 = 35.12 kN, half on each flange, so
// the tension flange carries F = Ml/(h − tf) + Nf/2. SR.X: F = 372.82 +
// 17.56 = 390.38 kN, bolts 97.59/125.55 = 0.7773, plates 0.75·390 378/2 616
// = 111.92: 0.5206. SR.B: F = 279.34, 0.5562 and 0.3725.
TEST_F(LinkTest, BoltedFlangesAgreeWithHandWorkedFiguresUnderTension)
{
    const double N = 60e3, Nf = 3168.0 / (3168.0 + 2244.0) * N;
    for (const SHandBoltedCase& c : {kHandBoltedCases[0], kHandBoltedCases[1]}) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->Force(LF_N) = N;
        j->Generate();
        j->Check();
        const double F = SpliceMoment(c) / (390.0 - 8.0) + Nf / 2.0;
        const CResultInfo* bolts = RowUnder(*j, "翼缘螺栓群验算", "拉剪应力比");
        ASSERT_NE(bolts, nullptr);
        EXPECT_NEAR(bolts->m_dValue, F / 4.0 / (0.9 * 2.0 * 0.45 * 155e3), 1e-3);
        const CResultInfo* plates = RowUnder(*j, "翼缘连接板验算", "净截面正应力比");
        ASSERT_NE(plates, nullptr);
        EXPECT_NEAR(plates->m_dValue, 0.75 * F / 2616.0 / 215.0, 1e-3);
    }
}
