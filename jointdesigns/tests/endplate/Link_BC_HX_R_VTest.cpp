// The rigid end-plate joint on a box column.
#include <memory>

#include "LinkTestSupport.h"
#include "EndPlateOracle.h"
#include "Link_BC_HX_R_V.h"

TEST_F(LinkTest, NewBoxColumnEndPlateJoint)
{
    CLink_BC_HX_R_V j;
    EXPECT_EQ(j.GetDesc(), CString("梁箱柱端板刚接"));
    EXPECT_EQ(j.Force(LF_M).toD(), 1e8);
    const CLEle* order[] = {&j.Beam(),       &j.EndPlate(),   &j.UpperColumn(), &j.LowerColumn(),
                            &j.Stiffeners(), &j.TopRib(),     &j.BottomRib(),   &j.UpperBox(),
                            &j.LowerBox(),   &j.Stiffeners(), &j.TopRib(),      &j.BottomRib()};
    ASSERT_EQ(j.Eles().GetSize(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(j.Eles()[i], order[i]) << i;
    EXPECT_EQ(j.GetColumn(), &j.LowerBox());
    EXPECT_EQ(j.GetSecond(), &j.UpperBox());
    EXPECT_FALSE(j.UpperColumn().IsExist());
    EXPECT_FALSE(j.LowerColumn().IsExist());
    ASSERT_EQ(j.Stiffeners().GetInsPtNum(), 2);
    EXPECT_GT(j.Stiffeners().GetInsPt(1).z.toD(), 0.0);
    // The diaphragms take the beam's flange and the ribs its web.
    EXPECT_EQ(j.Stiffeners().GetT().toD(), j.Beam().Get(SEC_TF2).toD());
    EXPECT_EQ(j.TopRib().GetT().toD(), j.Beam().Get(SEC_TW).toD());
}

TEST_F(LinkTest, BoxJointRecordHoldsTheListedElementsTwice)
{
    CLink_BC_HX_R_V j;
    j.Force(LF_M) = -8e7;
    j.Generate();
    EXPECT_TRUE(j.EndPlate().IsReverseOutput());
    CLink_BC_HX_R_V back;
    qdtest::ReadBack(j, back);
    EXPECT_TRUE(back.Comp(j));
    j.Force(LF_M) = 8e7;
    j.Generate();
    EXPECT_FALSE(j.EndPlate().IsReverseOutput());
}

TEST_F(LinkTest, BoxJointFailedDesignIsReportedAndRolledBack)
{
    CLink_BC_HX_R_V j;
    j.Force(LF_M) = 9e9;
    j.Generate();
    j.TopRib().SetSBan(30.0, CPtr<CMatSteel>());
    // The design fails: false, the message, the thicknesses of the ribs and
    // diaphragms still set.
    EXPECT_FALSE(j.AutoDesign());
    EXPECT_TRUE(
        MessageStartsWith(j.GetMessage(), CString(CLink_BC_HH_SR_V::kDesignFailure) + "不满足项：拉剪应力比（计算值"))
        << j.GetMessage().str();
    EXPECT_EQ(j.TopRib().GetT().toD(), j.Beam().Get(SEC_TW).toD());
    // Under the editor's design the joint comes back as it was.
    CLink_BC_HX_R_V k;
    k.Force(LF_M) = 9e9;
    k.Generate();
    std::unique_ptr<CObj> kept(k.Clone());
    EXPECT_FALSE(k.AutoDesignWithBackup());
    EXPECT_TRUE(k.Comp(*kept));
}

namespace {

// Joint A's beam, end plate and bolts on a box 400×400×wall of Q235, its
// diaphragms and ribs as given.
void MakeBoxA(CLink_BC_HX_R_V& j, double wall, double diaphragm, double rib)
{
    MakeJointA(j);
    j.LowerBox().SetSec(BoxSection(400, 400, wall, wall), nullptr);
    j.UpperBox().SetSec(BoxSection(400, 400, wall, wall), nullptr);
    j.Stiffeners().SetSBan(diaphragm, SteelOf(14));
    j.TopRib().SetSBan(rib, SteelOf(14));
    j.BottomRib().SetSBan(rib, SteelOf(14));
    j.Force(LF_M) = 130e6;
    j.Force(LF_V) = 120e3;
    j.Generate();
}

const CResultInfo* BoxRow(const CLinkBase& j, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString(item))
            return &r;
    return nullptr;
}

} // namespace

TEST_F(LinkTest, BoxWallUnderTheBoltTension)
{
    // The tension rows (50 and 164 from the tension edge) stand 57 from the
    // top flange's centre: the wall spans ef = 57 − 14/2 = 50 from the
    // diaphragm, b = 200, Nt = 0.8·155 = 124 kN (CECS 102:2002 7.2.9, the
    // one-edge form): t ≥ √(6·50·124e3/(200·f)), f = 215 for a 12 mm wall
    // (29.41) and 205 for 32 mm (30.12).
    struct SCase {
        double wall, need;
        bool passed;
    } cases[] = {{12.0, 29.413, false}, {32.0, 30.122, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.wall);
        CLink_BC_HX_R_V j;
        MakeBoxA(j, c.wall, 14.0, 10.0);
        j.Check();
        const CResultInfo* wall = BoxRow(j, "柱壁厚度(mm)");
        ASSERT_NE(wall, nullptr);
        EXPECT_NEAR(wall->m_dLimit, c.need, 5e-3);
        EXPECT_EQ(wall->m_dValue, c.wall);
        EXPECT_EQ(wall->m_bPassed, c.passed);
        // A negative moment pulls the rows at the other flange alike.
        j.Force(LF_M) = -130e6;
        j.Generate();
        j.Check();
        ASSERT_NE(BoxRow(j, "柱壁厚度(mm)"), nullptr);
        EXPECT_NEAR(BoxRow(j, "柱壁厚度(mm)")->m_dLimit, c.need, 5e-3);

        // The design cannot thicken the box: it says why and keeps the joint.
        CLink_BC_HX_R_V d;
        MakeBoxA(d, c.wall, 14.0, 10.0);
        std::unique_ptr<CObj> kept(d.Clone());
        const bool designed = d.AutoDesignWithBackup();
        EXPECT_EQ(designed, c.passed) << d.GetMessage().str();
        if (!designed) {
            EXPECT_NE(d.GetMessage().str().find("柱壁"), std::string::npos) << d.GetMessage().str();
            EXPECT_TRUE(d.Comp(*kept));
        }
    }
}

TEST_F(LinkTest, BoxDiaphragmsAndRibsAreCheckedAgainstTheBeam)
{
    // The diaphragms continue the 14 mm flanges and the ribs the 9 mm web:
    // the library's 8 mm and 6 mm defaults fail, the design gives both.
    CLink_BC_HX_R_V j;
    MakeBoxA(j, 32.0, 8.0, 6.0);
    j.Check();
    const CResultInfo* diaphragm = BoxRow(j, "柱隔板厚度(mm)");
    ASSERT_NE(diaphragm, nullptr);
    EXPECT_EQ(diaphragm->m_dLimit, 14.0);
    EXPECT_FALSE(diaphragm->m_bPassed);
    const CResultInfo* rib = BoxRow(j, "端板加劲肋厚度(mm)");
    ASSERT_NE(rib, nullptr);
    EXPECT_EQ(rib->m_dLimit, 9.0);
    EXPECT_FALSE(rib->m_bPassed);
    ASSERT_TRUE(j.AutoDesignWithBackup()) << j.GetMessage().str();
    EXPECT_TRUE(BoxRow(j, "柱隔板厚度(mm)")->m_bPassed);
    EXPECT_TRUE(BoxRow(j, "端板加劲肋厚度(mm)")->m_bPassed);
}
