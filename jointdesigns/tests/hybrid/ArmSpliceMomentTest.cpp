// The arm joints' splice away from the column face: the flange butt welds
// at the arm's end take the moment there, |M| + |V|·(L + a/2), the joint's
// forces being those at the face; the ring at the face keeps the face's M.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "HybridTestSupport.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkTestSupport.h"
#include "Output.h"

namespace {

// The default beam H390×198×6×8 (Q235): both flange butt welds together,
// Wx = 2·(198·8³/12 + 198·8·191²)/(191 + 4) = 592 763 mm³ at their outer
// faces, A = 2·198·8 = 3 168 mm²; flanges 31.68 cm², web 374·6 = 22.44 cm²
// (axial share).
constexpr double kW = 592762.6, kA = 3168.0, kAf = 3168.0, kAw = 2244.0;

// The tension-side ratio of the butt welds (GB 50017-2003 7.1.2, ft 215):
// (Nf/A + |Ml|/Wx)/215, |Ml| = |M| + |V|·(L + a/2), Nf = N·Af/(Af + Aw).
double SpliceWeldRatio(double N, double V, double M, double L, double a)
{
    const double Ml = std::fabs(M) + std::fabs(V) * (L + a / 2.0), Nf = N * kAf / (kAf + kAw);
    return (Nf / kA + std::fabs(Ml) / kW) / 215.0;
}

std::unique_ptr<CLinkBeamSecICompositXuan> MakeArmJoint(const char* key)
{
    return std::unique_ptr<CLinkBeamSecICompositXuan>(
        static_cast<CLinkBeamSecICompositXuan*>(CObjCreator::Inst().Create(CString(key))));
}

const CResultInfo* FlangeWeldRow(CLinkBeamSecICompositXuan& j)
{
    return FindHybridRow(j, static_cast<int>(j.FlangeButtTop().GetID()), "抗拉应力比");
}

double FlangeWeldRatio(CLinkBeamSecICompositXuan& j)
{
    const CResultInfo* r = FlangeWeldRow(j);
    return r ? r->m_dValue : -1.0;
}

} // namespace

TEST_F(LinkTest, ArmSpliceWeldsTakeTheMomentAtTheSplice)
{
    // Every arm kind at its defaults, weld gap a = 5: the H and box arms
    // are 300 long, the pipe arms as long as the ring's outstanding plate
    // (500). XC1 by hand: Ml = 100 + 140.219 × 0.3025 = 142.416 kN·m,
    // σ = 142.416e6 / 592 763 = 240.26 > 215: 1.1175, fails (0.785 before,
    // the face's M alone). HP.R.XC1: Ml = 100 + 140.219 × 0.5025 =
    // 170.460, Nf = 20 × 31.68 / 54.12 = 11.707 kN: σ = 3.70 + 287.57 =
    // 291.26, 1.3547. HP.R.C: Ml = 100 + 40.239 × 0.5025 = 120.220:
    // 202.81, 0.9433.
    const struct {
        const char* key;
        double L, N, V, ratio;
    } cases[] = {
        {"Link.BC.HH.SR.XC1", 300.0, 0.0, 140219.0, 1.1175},    {"Link.BC.HH.SR.XC2", 300.0, 0.0, 140219.0, 1.1175},
        {"Link.BC.HX.R.XC1", 300.0, 0.0, 140219.0, 1.1175},     {"Link.BC.HX.R.XC2", 300.0, 0.0, 140219.0, 1.1175},
        {"Link.BC.HH.WR.C", 300.0, 0.0, 140219.0, 1.1175},      {"Link.BC.HP.R.C", 500.0, 0.0, 40239.0, 0.9433},
        {"Link.BC.HP.R.XC1", 500.0, 20000.0, 140219.0, 1.3547}, {"Link.BC.HP.R.XC2", 500.0, 20000.0, 140219.0, 1.3547},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto j = MakeArmJoint(c.key);
        ASSERT_NE(j, nullptr);
        j->WeldEnd()->m_E0 = 5.0;
        j->Force(LF_N) = c.N;
        j->Force(LF_V) = c.V;
        j->Force(LF_M) = 100e6;
        j->Generate();
        ASSERT_DOUBLE_EQ(j->GetArmLength().toD(), c.L);
        j->Check();
        EXPECT_NEAR(SpliceWeldRatio(c.N, c.V, 100e6, c.L, 5.0), c.ratio, 1e-4);
        EXPECT_NEAR(FlangeWeldRatio(*j), c.ratio, 1e-3);
        ASSERT_NE(FlangeWeldRow(*j), nullptr);
        EXPECT_EQ(FlangeWeldRow(*j)->m_bPassed, c.ratio <= 1.0);
    }

    // The shear adds to the splice's moment whichever its sign, for
    // nothing tells which way it is positive: XC1 at V ±300 kN, |Ml| = 100
    // + 300 × 0.3025 = 190.75, 190.75e6/592 763 = 321.8, 1.4967.
    auto j = MakeArmJoint("Link.BC.HH.SR.XC1");
    j->WeldEnd()->m_E0 = 5.0;
    j->Force(LF_M) = 100e6;
    for (double V : {300e3, -300e3}) {
        j->Force(LF_V) = V;
        j->Generate();
        j->Check();
        EXPECT_NEAR(FlangeWeldRatio(*j), 1.4967, 1e-3) << V;
    }
    EXPECT_NEAR(SpliceWeldRatio(0.0, -300e3, 100e6, 300.0, 5.0), 1.4967, 1e-4);
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_NE(book.find("Ml=|M|+|V|*(L+0.5*a)=100+300×(300+0.5×5)×10^-3=190.75kN·m"), std::string::npos) << book;
}

TEST_F(LinkTest, PipeArmRingTakesTheFaceMomentPrintedUnsigned)
{
    // The ring sits at the column face: T = |M|/(h − tf) + Nf/2, whatever
    // the splice takes. HP.R.XC1 at M 100: 100e6/382 + 11 707/2 =
    // 267.634 kN; at M −130: 130e6/382 + 5 853.6 = 346.168 kN, printed with
    // |M| so that the line's operands give its result.
    auto j = MakeArmJoint("Link.BC.HP.R.XC1");
    j->WeldEnd()->m_E0 = 5.0;
    for (const auto& c : {std::pair<double, const char*>{100e6, "=100/(390-8) ×1000+11.707/2"},
                          std::pair<double, const char*>{-130e6, "=130/(390-8) ×1000+11.707/2"}}) {
        j->Force(LF_M) = c.first;
        j->Generate();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_NE(book.find(c.second), std::string::npos) << book;
        const double T = std::fabs(c.first) / 382.0 + 20000.0 * kAf / (kAf + kAw) / 2.0;
        char line[64];
        std::snprintf(line, sizeof line, "=%gkN", std::round(T) / 1000.0);
        EXPECT_NE(book.find(line), std::string::npos) << line << "\n" << book;
    }
}
