// The cantilever-stub joints carry the joint's forces at the column face to
// the splice L + a/2 beyond it: |Ml| = |M| + |V|·(L + a/2) whatever the
// signs, for nothing tells the engineer which way the shear is positive.
// The bolted stubs check the beam's flange at the splice (GB 50017-2003
// 5.1.1), the welded arms the flange butt welds there (7.1.2).
#include <cmath>
#include <memory>
#include <string>

#include "LinkBeamSecIBolt.h"
#include "LinkBeamSecICompositXuan.h"
#include "LinkFamilyTestSupport.h"
#include "Output.h"

namespace {

// The default beam H390×198×6×8 of Q235 (f 215): lever h − tf = 382, one
// gross flange 198·8 = 1584 mm²; both butt-welded flanges W = 2·(198·8³/12
// + 198·8·191²)/(191 + 4) = 592 763 mm³, at the welds' outer faces.
constexpr double kLever = 382.0, kFlange = 1584.0, kWelds = 592762.6, kF = 215.0;

double HandRatio(bool bolted, double M, double V, double x)
{
    const double Ml = std::fabs(M) + std::fabs(V) * x;
    return bolted ? Ml / kLever / kFlange / kF : Ml / kWelds / kF;
}

double SpliceRowRatio(CLinkBase& j, bool bolted)
{
    const CResultInfo* r = nullptr;
    if (bolted)
        r = RowOf(j, "梁翼缘毛截面正应力比");
    else if (auto* x = dynamic_cast<CLinkBeamSecICompositXuan*>(&j))
        for (const CResultInfo& row : j.Results())
            if (row.m_nKey1 == static_cast<int>(x->FlangeButtTop().GetID()) && row.m_strItem == CString("抗拉应力比"))
                r = &row;
    return r ? r->m_dValue : -1.0;
}

} // namespace

TEST_F(LinkTest, StubSpliceMomentAddsTheShearsMomentWhateverTheSigns)
{
    // Defaults, a = 5, N 0: the H and box stubs 300 long, the pipe ones
    // 500. |Ml| = 100 + 140 × 0.3025 = 142.35 kN·m: bolted 142.35e6/382 =
    // 372.6 kN over 1584 = 235.3 N/mm², 1.094; welded 142.35e6/592 763 =
    // 240.1, 1.117. Pipe: 100 + 140 × 0.5025 = 170.35: bolted 281.5, 1.309;
    // welded 287.4, 1.337.
    // Before, M −100 with V +140 gave Ml = −57.65 and 0.443.
    const struct {
        const char* key;
        bool bolted;
        double L;
    } kinds[] = {
        {"Link.BC.HH.SR.X", true, 300.0},  {"Link.BC.HH.WR.X", true, 300.0},    {"Link.BC.HX.R.X", true, 300.0},
        {"Link.BC.HP.R.X", true, 500.0},   {"Link.BC.HH.SR.XC1", false, 300.0}, {"Link.BC.HH.SR.XC2", false, 300.0},
        {"Link.BC.HH.WR.C", false, 300.0}, {"Link.BC.HX.R.XC1", false, 300.0},  {"Link.BC.HX.R.XC2", false, 300.0},
        {"Link.BC.HP.R.C", false, 500.0},  {"Link.BC.HP.R.XC1", false, 500.0},  {"Link.BC.HP.R.XC2", false, 500.0},
    };
    const double forces[][2] = {{100e6, 140e3}, {-100e6, 140e3}, {100e6, -140e3}, {-100e6, -140e3}};
    for (const auto& k : kinds) {
        const double hand = HandRatio(k.bolted, 100e6, 140e3, k.L + 2.5);
        EXPECT_NEAR(hand, k.bolted ? (k.L < 400.0 ? 1.094 : 1.309) : (k.L < 400.0 ? 1.117 : 1.337), 1e-3) << k.key;
        for (const auto& f : forces) {
            SCOPED_TRACE(std::string(k.key) + " M " + std::to_string(f[0] * 1e-6) + " V " +
                         std::to_string(f[1] * 1e-3));
            std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(k.key))));
            ASSERT_NE(j, nullptr);
            j->Force(LF_N) = 0.0;
            j->Force(LF_M) = f[0];
            j->Force(LF_V) = f[1];
            j->Generate();
            j->Check();
            EXPECT_NEAR(SpliceRowRatio(*j, k.bolted), hand, 1e-3);
            EXPECT_FALSE(j->IsAllPassed());
        }
    }

    // The book works the figure from its own operands, the sign of M kept
    // outside the magnitudes.
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString("Link.BC.HH.SR.X"))));
    j->Force(LF_M) = -100e6;
    j->Force(LF_V) = 140e3;
    j->Generate();
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    EXPECT_TRUE(sectest::Has(book, "Ml=-(|M|+|V|*(L+0.5*a))=-(100+140×(300+0.5×5)×10^-3)=-142.35kN·m")) << book;
}
