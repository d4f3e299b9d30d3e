// The web bolt group on each side of a bolted splice takes the shear where
// it crosses the splice line, e from the group's centre: V and T = V·e
// (and the web's share of the moment). The corner bolt (GB 50017-2003
// 7.2.2 with the usual elastic distribution over the group):
//   N1 = √((V/n + T·x1/Σr²)² + (T·y1/Σr²)²),
// against a friction bolt's N_v^b = 0.9·nf·μ·P (7.2.2-1), nf = 2 planes,
// μ 0.45, P 155 kN (M20 10.9, table 7.2.2-2): 125.55 kN.
// The defaults: two rows at 70 in one column on a layout plate 70 long,
// the gap a = 5, so e = a/2 + 35 = 37.5 mm.
// At V 200 kN: V/n = 100, T = 7 500 kN·mm, Σr² = 2·35² = 2 450,
// T·y1/Σr² = 7 500·35/2 450 = 107.14; N1 = √(100² + 107.14²) = 146.56 kN:
// 1.167 > 1, where the shear alone gave 100/125.55 = 0.796.
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecIBolt.h"
#include "LinkFamilyTestSupport.h"

namespace {

// The preload of a 10.9 bolt (GB 50017-2003 table 7.2.2-2), kN.
double Preload109(int d)
{
    return d == 20 ? 155.0 : d == 22 ? 190.0 : d == 24 ? 225.0 : d == 27 ? 290.0 : 355.0;
}

// The corner bolt's ratio of a web group of the joint under V (N) with the
// lever e, worked from the layout alone.
double HandWebRatio(CLinkBeamSecIBolt& j, double V)
{
    CBoltGroupRect& g = j.WebBolts();
    const int r = g.GetRowNum(), c = g.GetColNum();
    const double pr = g.GetRowDist().toD(), pc = g.GetColDist().toD();
    double S = 0.0;
    for (int i = 0; i < r; ++i)
        for (int k = 0; k < c; ++k) {
            const double y = (i - 0.5 * (r - 1)) * pr, x = (k - 0.5 * (c - 1)) * pc;
            S += x * x + y * y;
        }
    const double x1 = 0.5 * (c - 1) * pc, y1 = 0.5 * (r - 1) * pr;
    const double e = (j.WebLayout().GetLx().toD() + j.GetGap().toD()) / 2.0;
    const double T = std::fabs(V) * e, n = r * c;
    const double Nx = std::fabs(V) / n + (S > 0.0 ? T * x1 / S : 0.0), Ny = S > 0.0 ? T * y1 / S : 0.0;
    const double N1 = std::sqrt(Nx * Nx + Ny * Ny);
    return N1 / (0.9 * 2.0 * 0.45 * Preload109(g.Bolt().Getd()) * 1e3);
}

std::unique_ptr<CLinkBase> MakeKind(const char* key)
{
    return std::unique_ptr<CLinkBase>(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
}

} // namespace

TEST_F(LinkTest, SpliceWebBoltsTakeTheShearsLever)
{
    // The flanges carry the moment (the kinds' default method), so the web
    // group carries V and V·e alone; the same figures for every kind.
    const struct {
        const char* key;
        double V, ratio;
        bool passed;
    } cases[] = {
        {"Link.BB.HH.SR.B", 200e3, 146.56 / 125.55, false},    {"Link.BB.HH.SR.B", -140.129e3, 102.69 / 125.55, true},
        {"Link.BC.HH.SR.X", 140.219e3, 102.76 / 125.55, true}, {"Link.BC.HH.WR.X", 200e3, 146.56 / 125.55, false},
        {"Link.BC.HX.R.X", 140.219e3, 102.76 / 125.55, true},  {"Link.BC.HP.R.X", -200e3, 146.56 / 125.55, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.V));
        std::unique_ptr<CLinkBase> base = MakeKind(c.key);
        auto* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
        ASSERT_NE(j, nullptr);
        ASSERT_EQ(j->GetDesignMethod(), 0);
        // The lever is what is tested here: the group on a 70 plate, as the
        // other kinds lay it (one kind widens it for its edge class).
        j->WebLayout().SetLx(70.0);
        ASSERT_EQ(j->WebBolts().GetRowNum(), 2);
        ASSERT_EQ(j->WebBolts().GetColNum(), 1);
        ASSERT_NEAR(j->WebBolts().GetRowDist().toD(), 70.0, 1e-9);
        ASSERT_NEAR(j->WebLayout().GetLx().toD(), 70.0, 1e-9);
        ASSERT_EQ(j->WebBolts().Bolt().Getd(), 20);
        j->Force(LF_V) = c.V;
        j->Generate();
        j->Check();
        const CResultInfo* row = RowUnder(*j, "腹板螺栓群验算", "拉剪应力比");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, c.ratio, 1e-3);
        EXPECT_NEAR(row->m_dValue, HandWebRatio(*j, c.V), 1e-3);
        EXPECT_EQ(row->m_bPassed, c.passed);
        if (!c.passed) {
            EXPECT_FALSE(j->IsAllPassed());
        }
    }
}

TEST_F(LinkTest, SpliceWebBoltDesignCarriesTheShearsLever)
{
    // The design lays the web group out for V and V·e: the layout it keeps
    // passes the hand figure of its own lever, and the joint its full check.
    // (The stub's web weld at the column face, 374×6, carries up to 187 kN.)
    const struct {
        const char* key;
        double V;
    } cases[] = {{"Link.BB.HH.SR.B", 200e3}, {"Link.BB.HH.SR.B", 260e3}, {"Link.BC.HH.WR.X", 185e3}};
    for (const auto& [key, V] : cases) {
        SCOPED_TRACE(std::string(key) + " " + std::to_string(V));
        std::unique_ptr<CLinkBase> base = MakeKind(key);
        auto* j = dynamic_cast<CLinkBeamSecIBolt*>(base.get());
        ASSERT_NE(j, nullptr);
        j->Force(LF_V) = V;
        j->Force(LF_M) = 20e6;
        ASSERT_TRUE(j->AutoDesignWithBackup()) << j->GetMessage().str();
        j->Generate();
        j->Check();
        EXPECT_TRUE(j->IsAllPassed()) << FailedRows(*j);
        EXPECT_LE(HandWebRatio(*j, V), 1.0);
    }
}
