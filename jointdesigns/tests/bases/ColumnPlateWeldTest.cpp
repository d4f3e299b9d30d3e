// The weld of column to base plate in the embedded and encased bases: flange
// butt welds alone take every force, the same in both families, and a fillet
// weld out of use leaves no row and no line in the book.
#include <memory>
#include <string>

#include "BaseJointTestSupport.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkSecI.h"
#include "SecData.h"

namespace {

class ColumnPlateWeldTest : public BaseTest {};

std::unique_ptr<CLinkConcreteColumn> Make(const char* key)
{
    return std::unique_ptr<CLinkConcreteColumn>(
        dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
}

struct SForces {
    double N, Vx, Vy, Mx, My;
};

// Flange butt welds alone, of the grade given, under the forces; the book
// of the check.
std::string CheckButtOnly(CLinkConcreteColumn& j, const SForces& f, int grade)
{
    j.SetWeldType(1);
    j.Force(LB_N) = f.N;
    j.Force(LB_VX) = f.Vx;
    j.Force(LB_VY) = f.Vy;
    j.Force(LB_MX) = f.Mx;
    j.Force(LB_MY) = f.My;
    j.Generate();
    j.FilletWeld().SetExist(0);
    for (CWeldButt* w : {&j.FlangeWeld1(), &j.FlangeWeld2(), j.GetFlangeWeld3(), j.GetFlangeWeld4()})
        if (w)
            w->SetGrade(grade);
    return Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
}

// H400×300×10×14 with the flange's width and thickness also in the basic
// data, as the section editor keeps them.
CPtr<CSecBase> H400()
{
    CPtr<CSecBase> column = ISection(400, 300, 14, 14, 10);
    column->Set(SEC_B, 300.0);
    column->Set(SEC_TF, 14.0);
    return column;
}

const CResultInfo* ButtRow(CLinkConcreteColumn& j, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == j.FlangeWeld1().GetRowKey() && r.m_strItem == CString(item))
            return &r;
    return nullptr;
}

} // namespace

TEST_F(ColumnPlateWeldTest, FlangeButtWeldsAloneTakeEveryForceInBothFamilies)
{
    // N is positive in compression; f_c^w = 215, f_t^w = 215 (grade one or
    // two) or 185 (grade three), f_v^w = 125 (GB 50017-2003 7.1.2, Table
    // 3.4.1-3, every wall here up to 16 thick); the reduced stress
    // (σ² + 3τ²)^0.5 <= 1.1 f_t^w where σ and τ meet. Each wall's weld at
    // its mid-thickness about the column's centre; W to the weld section's
    // extreme fibre: a line's end, or the outer face of a weld lying across
    // the bending direction, half its thickness beyond its line.
    //  A: N 1000, My 300, Mx 20 kN·m, Vy 200 kN. B: grade three, N −600
    //  (tension), My 200 kN·m.
    //  H400×300×10×14: flange welds 300×14 at x = ±193, A = 8400 mm², Wy =
    //   2·(300·14³/12 + 300·14·193²)/(193 + 7) = 313 028 800/200 =
    //   1 565 144 mm³, Wx = 2·14·300²/6 = 420 000 mm³; τ = V·(2·14·150·75)/
    //   (2·14·300³/12·28) = V/5600.
    //   A: |σc| = 119.05 + 191.68 + 47.62 = 358.34 (1.6667), σt = 120.25
    //   (0.5593), τ = 35.71 (0.286), reduced (358.34² + 3·35.71²)^0.5 =
    //   363.64 (1.5376); |N| alone gives 119.05 (0.554) and passes. B: σt =
    //   71.43 + 127.78 = 199.21 > 185 (1.0768), |σc| = 56.36 (0.2621).
    //  Box 400×200×10×10: walls 200 at x = ±195, sides 380 at y = ±95, A =
    //   400·200 − 380·180 = 11 600, Iy = (200·400³ − 180·380³)/12 =
    //   243 586 667, Wy = Iy/(195 + 5) = 1 217 933, Ix = (400·200³ −
    //   380·180³)/12 = 81 986 667, Wx = Ix/100 = 819 867 (the walls' ends
    //   and the sides' outer faces, 95 + 5, alike); at y = 0, S = 2·10·100²/2
    //   + 10·380·95 = 461 000, t = 20, τ = V·S/(Ix·t).
    //   A: |σc| = 86.21 + 246.32 + 24.39 = 356.92 (1.6601), σt = 184.51
    //   (0.8582), τ = 56.23 (0.450), reduced 369.97 (1.5644). B: σt = 51.72
    //   + 164.21 = 215.94 (1.1672), |σc| = 112.49 (0.5232).
    //  Cross of T 200×140×10×14 and I 390×198×6×8: T flange welds 140 at
    //   x = ±196, I flange welds 198 at y = ±191, the group at the thinner
    //   flange's 8 mm: A = 5408, Iy = 2·(140·8³/12 + 1120·196²) +
    //   2·8·198³/12 = 96 413 643, Wy = Iy/(196 + 4) = 482 068, Ix =
    //   2·8·140³/12 + 2·(198·8³/12 + 1584·191²) = 119 247 371, Wx =
    //   Ix/(191 + 4) = 611 525; S = 2·8·70²/2 + 8·198·191 = 341 744, t = 16.
    //   A: |σc| = 184.91 + 622.32 + 32.71 = 839.94 (3.9067), σt = 470.11
    //   (2.1866), τ = 35.82 (0.287), reduced 842.22 (3.5612). B: σt = 110.95
    //   + 414.88 = 525.83 (2.8423), |σc| = 303.93 (1.4136).
    struct SCase {
        SForces f;
        int grade;
    } cases[] = {
        {{1000e3, 0.0, 200e3, 20e6, 300e6}, 0},
        {{-600e3, 0.0, 0.0, 0.0, 200e6}, 1},
    };
    struct SRatios {
        double compression, tension, shear, reduced; // reduced < 0: no row
    };
    const struct {
        const char *embedded, *encased;
        SRatios r[2];
    } shapes[] = {{"Link.Base.H.RE", "Link.Base.H.RP", {{1.6667, 0.5593, 0.2857, 1.5376}, {0.2621, 1.0768, 0.0, -1}}},
                  {"Link.Base.X.RE", "Link.Base.X.RP", {{1.6601, 0.8582, 0.4498, 1.5644}, {0.5232, 1.1672, 0.0, -1}}},
                  {"Link.Base.C.RE", "Link.Base.C.RP", {{3.9067, 2.1866, 0.2866, 3.5612}, {1.4136, 2.8423, 0.0, -1}}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.encased);
        std::unique_ptr<CLinkConcreteColumn> re = Make(shape.embedded), rp = Make(shape.encased);
        ASSERT_TRUE(re && rp);
        if (std::string(shape.encased) == "Link.Base.H.RP")
            re->GetColumn()->SetSec(H400(), nullptr);
        // Both families on the same column.
        rp->GetColumn()->SetSec(re->GetColumn()->GetSec(), nullptr);
        for (int k = 0; k < 2; ++k) {
            const SCase& c = cases[k];
            const SRatios& want = shape.r[k];
            SCOPED_TRACE(c.f.N);
            for (CLinkConcreteColumn* j : {re.get(), rp.get()}) {
                SCOPED_TRACE(j->GetType().str());
                const std::string book = CheckButtOnly(*j, c.f, c.grade);
                // No row and no line of the fillet weld out of use: the
                // only legs the book bounds are the top stiffener's welds'.
                for (const CResultInfo& r : j->Results())
                    EXPECT_NE(r.m_nKey1, j->FilletWeld().GetRowKey()) << r.m_strItem.str();
                auto count = [&book](const std::string& what) {
                    size_t n = 0;
                    for (size_t at = book.find(what); at != std::string::npos; at = book.find(what, at + 1))
                        ++n;
                    return n;
                };
                EXPECT_EQ(count("最小焊脚高度"), count("加劲肋与柱角焊缝验算")) << book;
                // The weld's own lines name the forces it takes, tension
                // positive.
                const std::string N = c.f.N > 0.0 ? "轴力：N=-" : "轴力：N=";
                EXPECT_NE(book.find("对接焊缝验算\r\n\t" + N), std::string::npos) << book;
                if (c.f.Vy != 0.0) {
                    for (const char* force : {"剪力：Vy=200kN", "弯矩：Mx=20kN·m", "弯矩：My=300kN·m"})
                        EXPECT_NE(book.find(force), std::string::npos) << force << "\n" << book;
                }
                // The same rows in both families, whatever level the plate
                // puts the column's foot at.
                const std::pair<const char*, double> rows[] = {{"抗压应力比", want.compression},
                                                               {"抗拉应力比", want.tension},
                                                               {"抗剪应力比", want.shear},
                                                               {"折算应力比", want.reduced}};
                for (const auto& [item, ratio] : rows) {
                    SCOPED_TRACE(item);
                    const CResultInfo* r = ButtRow(*j, item);
                    if (ratio < 0.0) {
                        EXPECT_FALSE(r);
                        continue;
                    }
                    ASSERT_TRUE(r);
                    EXPECT_NEAR(r->m_dValue, ratio, 0.0006);
                    EXPECT_EQ(r->m_bPassed, ratio <= 1.0);
                }
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }
}

TEST_F(ColumnPlateWeldTest, DesignedFilletIsTheLegTheCheckAcceptsInBothFamilies)
{
    // H 390 × 198 × 6 × 8 on the 20 plate, flange butt welds beside a web
    // fillet: the leg can only be 7 (hf,max = 1.2 × 6 -> 7, hf,min = 1.5 √20
    // -> 7, GB 50017-2003 8.2.7). Ab = 2 × 198 × 8 = 3168, the web's two
    // lines 2 (374 − 2 × 7) = 720 at he 4.9: Af = 3528 mm². |N| is shared by
    // the areas (the welds take N alone, GB 50017-2003 7.1.3 with τf = 0):
    // N 1000 kN: Nf = 3528 / 6696 × 1000 = 526.88 kN, σf = 149.34,
    //   σf / 1.22 = 122.41 <= 160, 0.765: the design's leg passes;
    // N 1592.32 kN: Nf = 838.97 kN, σf = 237.80, 194.92 > 160, 1.218: no
    //   leg fits and the design refuses, naming a row the joint fails.
    const struct {
        double N, ratio;
        bool designed;
    } cases[] = {{1.0e6, 526.88e3 / 3528.0 / 1.22 / 160.0, true}, {1592.32e3, 838.97e3 / 3528.0 / 1.22 / 160.0, false}};
    for (const char* key : {"Link.Base.H.RE", "Link.Base.H.RP"})
        for (const auto& c : cases) {
            std::unique_ptr<CLinkConcreteColumn> j = Make(key);
            ASSERT_NE(j, nullptr);
            j->SetWeldType(1);
            j->Force(LB_N) = c.N;
            j->InitEles();
            j->Generate();
            j->SetMessage(CString());
            const bool designed = j->AutoDesign();
            const std::string why = j->GetMessage().str();
            j->Generate();
            j->Check();
            const std::string where = std::string(key) + " N " + std::to_string(c.N);
            EXPECT_EQ(j->FilletWeld().GetH().toD(), 7.0) << where;
            EXPECT_NEAR(j->FilletWeld().GetA().toD(), 3528.0, 1e-3) << where;
            const CResultInfo* row = FindBaseRow(j->Results(), "应力比");
            ASSERT_NE(row, nullptr) << where;
            EXPECT_NEAR(row->m_dValue, c.ratio, 2e-3) << where;
            EXPECT_EQ(row->m_bPassed, c.designed) << where;
            if (!c.designed) {
                EXPECT_FALSE(designed) << where;
                EXPECT_NE(why.find("不满足项："), std::string::npos) << where << ": " << why;
            }
        }
}
