// The encased and embedded bases designed under a pull: the bars of the
// library are laid so that each pair of faces carries the pull with the
// moment across them, N·e′ ≤ fy·As·(h0 − a′s) with e′ = e0 + (h0 − a′s)/2
// (GB 50010-2002 7.4.2, and 7.4.3 with x < 2a′s), As one face's bars. The
// rods of these bases are detailing rods that hold the column while it is
// set: they count for nothing. Bars the engineer has fixed keep their
// scheme: the design refuses naming the bars' row and its ratio.
#include <cmath>
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkConcreteColumn.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_H_RP.h"
#include "SBCol.h"

namespace {

class EncasedUpliftTest : public BaseTest {};

// fy·As of one face of a direction (0: the faces normal to x), N, from the
// bars' diameters as drawn.
double FacePull(const CBarGroup& bars, int dir)
{
    CPtr<CSBCol> s = bars.GetSBCol();
    const double a = M_PI / 4.0, d3 = s->GetDiameter3().toD();
    const double d = dir == 0 ? s->GetDiameter1().toD() : s->GetDiameter2().toD();
    const int n = dir == 0 ? bars.GetXNum() : bars.GetYNum();
    const double fy = dir == 0 ? s->GetFy1().toD() : s->GetFy2().toD();
    return s->GetFy3().toD() * 2.0 * a * d3 * d3 + fy * n * a * d * d;
}

// The faces' lever h0 − a′s: the section less a cover and half the larger
// bar at each face.
double Lever(const CBarGroup& bars, int dir)
{
    CPtr<CSBCol> s = bars.GetSBCol();
    const double d = std::fmax(s->GetDiameter3().toD(), (dir == 0 ? s->GetDiameter1() : s->GetDiameter2()).toD());
    return dir == 0 ? bars.GetLx().toD() - 2.0 * bars.GetCx().toD() - d
                    : bars.GetLy().toD() - 2.0 * bars.GetCy().toD() - d;
}

double HandRatio(const CBarGroup& bars, int dir, double T, double M)
{
    const double z = Lever(bars, dir);
    return (M + T * z / 2.0) / (FacePull(bars, dir) * z);
}

} // namespace

TEST_F(EncasedUpliftTest, DesignLaysBarsForThePullWithTheMoment)
{
    // (N, Vx, My): the two eccentricities of the hand cases and a pull
    // alone (beyond about 1 400 kN the stirrups fail first: the pull adds
    // 0.4·|N| to the encasement's shear).
    const double cases[][3] = {{-1000e3, 10e3, 150e6}, {-700e3, 10e3, 280e6}, {-1300e3, 0.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        CLink_Base_H_RP j;
        j.Generate();
        LoadBase(j, c[0], c[1], 0.0, 0.0, c[2]);
        ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str();
        j.Generate();
        j.Check();
        EXPECT_TRUE(j.IsAllPassed());
        const CBarGroup& bars = j.MainBars();
        for (int dir : {0, 1}) {
            const double ratio = HandRatio(bars, dir, -c[0], dir == 0 ? std::fabs(c[2]) : 0.0);
            // (Within the program's tolerance of a ratio, a thousandth.)
            EXPECT_LT(ratio, 1.001) << bars.GetTextDesc().str();
            const CResultInfo* row = FindBaseRow(j.Results(), dir == 0 ? "X向承载力比值" : "Y向承载力比值");
            ASSERT_NE(row, nullptr);
            EXPECT_NEAR(row->m_dValue, ratio, 1e-3) << bars.GetTextDesc().str();
        }
    }
}

// The embedded base's cage at its row distances, 700 in x: 4Φ22 + 2 × 3Φ16
// on the x faces, one face 300 × (760.3 + 603.2) = 409.0 kN. N −500, My 100
// (no shear, so no shear's moment over the depth): e0 = 200 ≤ 350, N·e′ =
// 500 × 550 = 275 kN·m against 409.0 × 0.7 = 286.3: 0.961; N −600: e0 =
// 166.7, N·e′ = 100 + 600 × 0.35 = 310 kN·m, 1.083 fails, and the design
// lays bars that carry it.
TEST_F(EncasedUpliftTest, EmbeddedBarsTakeThePullWithTheMoment)
{
    CLink_Base_H_RE j;
    j.Generate();
    CBarGroup& bars = j.MainBars();
    CPtr<CSBCols> lib = bars.GetSBCols();
    ASSERT_TRUE(lib);
    for (auto it = lib->GetBeginSBCol(); it != lib->GetEndSBCol(); ++it)
        if ((*it)->GetDiameter3().toD() == 22.0 && (*it)->GetDiameter1().toD() == 16.0)
            bars.SetSBCol(*it);
    ASSERT_EQ(bars.GetSBCol()->GetDiameter3().toD(), 22.0);
    bars.SetXNum(3);
    bars.SetYNum(3);
    bars.SetRowDists(700.0, 500.0);
    for (const auto& [N, ratio] : {std::pair<double, double>{-500e3, 0.961}, {-600e3, 1.083}}) {
        SCOPED_TRACE(N);
        LoadBase(j, N, 0.0, 0.0, 0.0, 100e6);
        EXPECT_NEAR(HandRatio(bars, 0, -N, 100e6), ratio, 1e-3);
        j.Check();
        const CResultInfo* x = FindBaseRow(j.Results(), "X向承载力比值");
        ASSERT_NE(x, nullptr);
        EXPECT_NEAR(x->m_dValue, ratio, 1e-3);
        EXPECT_EQ(x->m_bPassed, ratio <= 1.0);
    }
    ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str();
    j.Generate();
    j.Check();
    for (int dir : {0, 1}) {
        const double ratio = HandRatio(bars, dir, 600e3, dir == 0 ? 100e6 : 0.0);
        EXPECT_LT(ratio, 1.001) << bars.GetTextDesc().str();
        const CResultInfo* row = FindBaseRow(j.Results(), dir == 0 ? "X向承载力比值" : "Y向承载力比值");
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, ratio, 1e-3);
    }
}

TEST_F(EncasedUpliftTest, FixedBarsThatCannotPullAreRefusedNamingTheRow)
{
    CLink_Base_H_RP j;
    j.Generate();
    LoadBase(j, -1000e3, 10e3, 0.0, 0.0, 150e6);
    ASSERT_TRUE(j.DesignAndCheck()) << j.GetMessage().str();
    j.MainBars().SetFix(true);
    // More than the fixed scheme's bars hold at their least pitch.
    j.Force(LB_MY) = 600e6;
    EXPECT_FALSE(j.DesignAndCheck());
    const std::string why = j.GetMessage().str();
    EXPECT_EQ(why.find(CLinkBaseRP::kTensionFailure), 0u) << why;
    EXPECT_NE(why.find("X向承载力比值"), std::string::npos) << why;
}

// Every base set in concrete checks its bars under the pull with the
// moments of both directions, and its design lays bars that carry them.
TEST_F(EncasedUpliftTest, EveryConcreteBaseTakesThePullWithBothMoments)
{
    for (const char* key :
         {"Link.Base.H.RE", "Link.Base.X.RE", "Link.Base.C.RE", "Link.Base.H.RP", "Link.Base.X.RP", "Link.Base.C.RP"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkConcreteColumn> j(
            dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_TRUE(j);
        j->Generate();
        const double T = 600e3, Mx = 100e6, My = 150e6;
        LoadBase(*j, -T, 0.0, 0.0, Mx, My);
        for (int pass : {0, 1}) {
            if (pass == 1) {
                ASSERT_TRUE(j->DesignAndCheck()) << j->GetMessage().str();
                j->Generate();
            }
            j->Check();
            for (int dir : {0, 1}) {
                const CResultInfo* row = FindBaseRow(j->Results(), dir == 0 ? "X向承载力比值" : "Y向承载力比值");
                ASSERT_NE(row, nullptr);
                const double ratio = HandRatio(j->MainBars(), dir, T, dir == 0 ? My : Mx);
                EXPECT_NEAR(row->m_dValue, ratio, 1e-3) << j->MainBars().GetTextDesc().str();
                if (pass == 1) {
                    EXPECT_LT(ratio, 1.001) << j->MainBars().GetTextDesc().str();
                }
            }
        }
    }
}
