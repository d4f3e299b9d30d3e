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
    // H400×300×10×14, Q235: flange welds 300×14 with run-off tabs at ±193,
    // A = 8400 mm², Wy = 2·(300·14³/12 + 300·14·193²)/193 = 1 621 910 mm³
    // (strong axis), Wx = 2·14·300²/6 = 420 000 mm³; along the flanges at
    // y = 0, τ = V·S/(I·t) = V·(2·14·150·75)/(2·14·300³/12·28) = V/5600.
    // f_c^w = 215, f_t^w = 215 (grade one or two) or 185 (grade three),
    // f_v^w = 125 (GB 50017-2003 7.1.2, Table 3.4.1-3). N is positive in
    // compression.
    //  A: N 1000, My 300, Mx 20 kN·m, Vy 200 kN: |σc| = 119.05 + 184.97 +
    //     47.62 = 351.63 (1.636), σt = 113.54 (0.528), τ = 35.71 (0.286);
    //     |N| alone gives 119.05 (0.554) and passes.
    //  B: grade three, N −600 (tension), My 200: σt = 71.43 + 123.31 =
    //     194.74 > 185 (1.053), |σc| = 51.88 (0.241); with N taken as
    //     compression both rows pass (0.280, 0.906).
    struct SCase {
        SForces f;
        int grade;
        double compression, tension, shear;
    } cases[] = {
        {{1000e3, 0.0, 200e3, 20e6, 300e6}, 0, 1.6355, 0.5281, 0.2857},
        {{-600e3, 0.0, 0.0, 0.0, 200e6}, 1, 0.2413, 1.0526, 0.0},
    };
    const struct {
        const char *embedded, *encased;
    } shapes[] = {{"Link.Base.H.RE", "Link.Base.H.RP"},
                  {"Link.Base.X.RE", "Link.Base.X.RP"},
                  {"Link.Base.C.RE", "Link.Base.C.RP"}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.encased);
        std::unique_ptr<CLinkConcreteColumn> re = Make(shape.embedded), rp = Make(shape.encased);
        ASSERT_TRUE(re && rp);
        const bool h = std::string(shape.encased) == "Link.Base.H.RP";
        if (h) {
            // The flange's width and thickness also in the basic data, as the
            // section editor keeps them.
            CPtr<CSecBase> column = ISection(400, 300, 14, 14, 10);
            column->Set(SEC_B, 300.0);
            column->Set(SEC_TF, 14.0);
            re->GetColumn()->SetSec(column, nullptr);
        }
        // Both families on the same column.
        rp->GetColumn()->SetSec(re->GetColumn()->GetSec(), nullptr);
        for (const SCase& c : cases) {
            SCOPED_TRACE(c.f.N);
            for (CLinkConcreteColumn* j : {re.get(), rp.get()}) {
                SCOPED_TRACE(j->GetType().str());
                const std::string book = CheckButtOnly(*j, c.f, c.grade);
                // No row and no line of the fillet weld out of use.
                for (const CResultInfo& r : j->Results())
                    EXPECT_NE(r.m_nKey1, j->FilletWeld().GetRowKey()) << r.m_strItem.str();
                EXPECT_EQ(book.find("最小焊脚高度"), std::string::npos) << book;
                // The weld's own lines name the forces it takes, tension
                // positive.
                const std::string N = c.f.N > 0.0 ? "轴力：N=-" : "轴力：N=";
                EXPECT_NE(book.find("对接焊缝验算\r\n\t" + N), std::string::npos) << book;
                if (c.f.Vy != 0.0) {
                    for (const char* force : {"剪力：Vy=200kN", "弯矩：Mx=20kN·m", "弯矩：My=300kN·m"})
                        EXPECT_NE(book.find(force), std::string::npos) << force << "\n" << book;
                }
            }
            // The four-walled shapes lay their welds out apart from this.
            if (!h)
                continue;
            for (const char* item : {"抗压应力比", "抗拉应力比", "抗剪应力比"}) {
                SCOPED_TRACE(item);
                const CResultInfo *a = ButtRow(*re, item), *b = ButtRow(*rp, item);
                ASSERT_TRUE(a && b);
                EXPECT_EQ(b->m_strValue, a->m_strValue);
                EXPECT_EQ(b->m_bPassed, a->m_bPassed);
            }
            EXPECT_NEAR(ButtRow(*rp, "抗压应力比")->m_dValue, c.compression, 0.0006);
            EXPECT_NEAR(ButtRow(*rp, "抗拉应力比")->m_dValue, c.tension, 0.0006);
            EXPECT_NEAR(ButtRow(*rp, "抗剪应力比")->m_dValue, c.shear, 0.0006);
            EXPECT_FALSE(rp->IsAllPassed());
        }
    }
}
