// The panel zone of every rigid beam joint on an H column's flange or on a
// box column, against GB 50017-2003 7.4.2 worked by hand: joint C, a beam
// H450×200×9×14 on a column H400×300×tw×16 (or a box 400×400×t), Q235
// (fv = 125, 4/3·fv = 166.67).
#include <cmath>
#include <memory>

#include "LinkBeamSecI.h"
#include "LinkFamilyTestSupport.h"

namespace {

std::unique_ptr<CLinkBeamSecI> NewBeamJoint(const char* key)
{
    return std::unique_ptr<CLinkBeamSecI>(static_cast<CLinkBeamSecI*>(CObjCreator::Inst().Create(key)));
}

// The beam of joint C on the given column section, at M and V 150 kN.
void OnColumn(CLinkBeamSecI& j, const CPtr<CSecBase>& column, double M)
{
    CPtr<CSecBase> beam = ISection(450, 200, 14, 14, 9);
    beam->Set(SEC_B, 200.0);
    beam->Set(SEC_TF, 14.0);
    j.Beam().SetSec(beam, nullptr);
    j.SetColumnFlag(1);
    for (CLinkSec* m : {j.GetColumn(), j.GetSecond()})
        if (m && m != &j.Beam())
            m->SetSec(column, nullptr);
    j.SetDesignMethod(0);
    j.Force(LF_N) = 0.0;
    j.Force(LF_V) = 150e3;
    j.Force(LF_M) = M;
    j.Generate();
    j.Check();
}

} // namespace

TEST_F(LinkTest, EveryRigidColumnJointChecksItsPanelZone)
{
    // H column: hb = 450 − 2·14 = 422, hc = 400 − 2·16 = 368, Vp = hb·hc·tw;
    // tw ≥ (422 + 368)/90 = 8.78. Box 400×400×t: Vp = 1.8·hb·hc·t, hc = 400 − 2t.
    // On the double-sided column top the rafters run on over the column and
    // the panel is the web plate closing them down (the library's 10 mm for
    // the 9 mm beam web).
    // The single-sided column top has its diagonal stiffener, and the
    // double-sided one adds the left beam's moment: their shear rows are
    // held where they are built; they take the thickness row here.
    // The sloped knee of a portal frame takes CECS 102:2002 7.2.10 on the
    // column web instead: τ = M/(db·dc·tw) ≤ fv, db = 450 − 14 = 436 and
    // dc = 400 − 16 = 384 (depths less a flange), fv = 125 itself.
    enum EShear { SHEAR_742, SHEAR_KNEE, SHEAR_OWN };
    struct SKind {
        const char* key;
        bool box;
        EShear shear;
    } const kinds[] = {
        {"Link.BC.HH.SR.W", false, SHEAR_742},   {"Link.BC.HH.SR.C", false, SHEAR_742},
        {"Link.BC.HH.SR.X", false, SHEAR_742},   {"Link.BC.HH.SR.XC1", false, SHEAR_742},
        {"Link.BC.HH.SR.XC2", false, SHEAR_742}, {"Link.BC.HH.SR.SS", false, SHEAR_KNEE},
        {"Link.BC.HX.R.W", true, SHEAR_742},     {"Link.BC.HX.R.C", true, SHEAR_742},
        {"Link.BC.HX.R.X", true, SHEAR_742},     {"Link.BC.HX.R.XC1", true, SHEAR_742},
        {"Link.BC.HX.R.XC2", true, SHEAR_742},   {"Link.BC.HH.SR.V", false, SHEAR_742},
        {"Link.BC.HH.SR.SV", false, SHEAR_OWN},  {"Link.BC.HH.SR.DV", false, SHEAR_OWN},
        {"Link.BC.HX.R.V", true, SHEAR_742},
    };
    struct SCase {
        bool box;
        double t, M, tau, twMin;
        bool strong, thick;
        double kneeTau; // 7.2.10 on the H column
        bool kneeStrong;
    } cases[] = {
        // 260e6/(422·368·8): 1.256; the knee 260e6/(436·384·8) = 194.12 > 125.
        {false, 8.0, 260e6, 209.27, 790.0 / 90.0, false, false, 194.12, false},
        // Just above 166.67; the knee 260e6/(436·384·10) = 155.29 > 125.
        {false, 10.0, 260e6, 167.42, 790.0 / 90.0, false, true, 155.29, false},
        // Either sign; the knee 200e6/(436·384·10) = 119.46 ≤ 125.
        {false, 10.0, -200e6, 128.79, 790.0 / 90.0, true, true, 119.46, true},
        {true, 10.0, 400e6, 138.58, 802.0 / 90.0, true, true, 0.0, false}, // 400e6/(1.8·422·380·10)
        {true, 6.0, 100e6, 56.55, 810.0 / 90.0, true, false, 0.0, false},  // 6 < 9.0
    };
    for (const SCase& c : cases) {
        for (const SKind& k : kinds) {
            if (k.box != c.box)
                continue;
            SCOPED_TRACE(k.key);
            SCOPED_TRACE(c.M);
            SCOPED_TRACE(c.t);
            std::unique_ptr<CLinkBeamSecI> j = NewBeamJoint(k.key);
            ASSERT_NE(j, nullptr);
            OnColumn(*j, c.box ? BoxSection(400, 400, c.t, c.t) : ISection(400, 300, 16, 16, c.t), c.M);
            const CResultInfo* tau = RowOf(*j, "节点域抗剪强度");
            ASSERT_NE(tau, nullptr) << FailedRows(*j);
            if (k.shear == SHEAR_742) {
                EXPECT_NEAR(tau->m_dValue, c.tau, 0.01);
                EXPECT_NEAR(tau->m_dLimit, 500.0 / 3.0, 0.001);
                EXPECT_EQ(tau->m_bPassed, c.strong);
            } else if (k.shear == SHEAR_KNEE) {
                EXPECT_NEAR(tau->m_dValue, c.kneeTau, 0.01);
                EXPECT_NEAR(tau->m_dLimit, 125.0, 0.001);
                EXPECT_EQ(tau->m_bPassed, c.kneeStrong);
            }
            const CResultInfo* tw = RowOf(*j, "节点域腹板厚度(mm)");
            ASSERT_NE(tw, nullptr);
            EXPECT_EQ(tw->m_dValue, c.t);
            EXPECT_NEAR(tw->m_dLimit, c.twMin, 1e-9);
            EXPECT_EQ(tw->m_bPassed, c.thick);
            const bool weak = k.shear == SHEAR_742 ? !c.strong : k.shear == SHEAR_KNEE && !c.kneeStrong;
            if (weak || !c.thick) {
                EXPECT_FALSE(j->IsAllPassed());
            }
        }
    }

    // The single-sided column top with its plate laid flat: the panel is
    // its own web plate under the end plate (the library's 10 mm for the
    // 9 mm beam web), held to the same least thickness.
    std::unique_ptr<CLinkBeamSecI> sh = NewBeamJoint("Link.BC.HH.SR.SH");
    OnColumn(*sh, ISection(400, 300, 16, 16, 10), 200e6);
    const CResultInfo* shWeb = RowOf(*sh, "节点域腹板厚度(mm)");
    ASSERT_NE(shWeb, nullptr) << FailedRows(*sh);
    EXPECT_NEAR(shWeb->m_dLimit, 790.0 / 90.0, 1e-9);
    EXPECT_EQ(shWeb->m_bPassed, shWeb->m_dValue >= 790.0 / 90.0);

    std::unique_ptr<CLinkBeamSecI> dh = NewBeamJoint("Link.BC.HH.SR.DH");
    OnColumn(*dh, ISection(400, 300, 16, 16, 10), 260e6);
    const CResultInfo* tau = RowOf(*dh, "节点域抗剪强度");
    ASSERT_NE(tau, nullptr);
    EXPECT_NEAR(tau->m_dValue, 167.42, 0.01); // 260e6/(422·368·10) > 166.67
    EXPECT_FALSE(tau->m_bPassed);
    ASSERT_NE(RowOf(*dh, "节点域腹板厚度(mm)"), nullptr);
    EXPECT_TRUE(RowOf(*dh, "节点域腹板厚度(mm)")->m_bPassed); // 10 ≥ 8.78

    // The hybrid box joint at its defaults: its 6 mm box web is below
    // (hb + hc)/90, as the welded box joint with the same box says.
    std::unique_ptr<CLinkBeamSecI> hxc = NewBeamJoint("Link.BC.HX.R.C");
    hxc->Generate();
    hxc->Check();
    const CResultInfo* web = RowOf(*hxc, "节点域腹板厚度(mm)");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->m_dValue, 6.0);
    EXPECT_NEAR(web->m_dLimit, 748.0 / 90.0, 1e-9);
    EXPECT_FALSE(web->m_bPassed);

    // A pipe column or a joint on the column's web has no such panel.
    for (const char* key : {"Link.BC.HP.R.C", "Link.BC.HP.R.XC1", "Link.BC.HH.WR.C", "Link.BC.HH.SJ.P"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBeamSecI> j = NewBeamJoint(key);
        j->Check();
        EXPECT_EQ(RowOf(*j, "节点域腹板厚度(mm)"), nullptr);
    }
}
