// The end height of reduced ends against the stiffeners laid after it: a
// section applied to the engineer's design reaches the end height the
// section optimiser reached for it, whatever stiffener spacing the design
// held before.
#include <string>

#include "CraneTestSupport.h"
#include "ResultInfo.h"
#include "SecBase.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::SetWeldedI;

namespace {

// The rows of a check run that fail, as "item value limit" lines.
std::string EndBayFailingRows(const CCraneBeamDesign& d)
{
    std::string failing;
    for (const CResultInfo& r : d.m_results)
        if (r.m_nKey2 != 2 && !r.m_bPassed)
            failing +=
                std::string(r.m_strItem) + " " + std::string(r.m_strValue) + " " + std::string(r.m_strLimit) + "\n";
    return failing;
}

// An end bay of 12 m under one A8 hard-hook crane (Pmax 26 t, two wheels
// 4400 apart, width 5600) with a brake plate, flat supports and arc ends
// (r 300, ending 800 from the ends), designed from the rules of thumb alone
// (the section the automatic design starts from, 1800 high).
void DesignedArcEndBay(CraneProbe& d)
{
    CPtr<CCrane> c(new CCrane);
    c->SetMaxWheelPress(26.0);
    c->SetMinWheelPress(8.0);
    c->SetHoistLoad(20.0);
    c->SetLittleCraneWeight(7.5);
    c->SetWheelCount(2);
    c->SetCraneWidth(5600.0);
    c->SetCraneTread1(4400.0);
    c->SetWorkGrade(CCrane::GRADE_A8);
    c->SetCraneType(CCrane::CRANE_HARD_HOOK);
    d.m_Input.m_nCraneMode = 0;
    PutCrane(d, c, 0);
    d.m_Input.m_Span = 12000.0;
    d.m_Input.m_OutLen = 12000.0;
    d.m_Detail.m_nBayType = 1;
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 0;
    d.m_Detail.m_CtrlB = 1000.0;
    d.m_Detail.m_bVarEnd = 1;
    d.m_Detail.m_nEndType = 2;
    d.m_Detail.m_EndL1 = 300.0;
    d.m_Detail.m_EndL2 = 800.0;
    d.GuideLoad();
    d.m_Section.CalNetMechanics();
    d.DesignSection();
    d.DesignBeam();
    d.DesignOther();
    d.m_Detail.SetPlotInfo(0);
}

} // namespace

// Two of the optimiser's candidates for the arc-ended end bay, applied as
// the section dialog applies them (end height, welds, stiffeners, supports
// and details designed for the section) to the engineer's design, whose
// stiffeners stand 3000 apart for its own 1800-high section, and to the
// same design after the stiffener design for the candidate, as the
// optimiser holds it: the end height is the same, and every row passes.
// The end panels were checked with the spacing held before the stiffener
// design: H 2000 went to hd = H (no step at all) one way and 1000 the
// other, H 1350 to 1350 and 1000.
TEST_F(CraneBeamTest, EndHeightTakesTheStiffenersTheDesignLays)
{
    CraneProbe d;
    DesignedArcEndBay(d);
    ASSERT_EQ(d.m_Detail.m_Sec->Get(SEC_H).toD(), 1800.0);
    ASSERT_EQ(d.m_Detail.m_HRibA.toD(), 3000.0);
    struct Candidate {
        double H, B1, B2, tw, t1, t2;
    } const candidates[] = {{2000, 420, 300, 8, 14, 10}, {1350, 540, 420, 8, 18, 14}};
    for (const Candidate& c : candidates) {
        SCOPED_TRACE("H " + std::to_string(c.H));
        double hd[2];
        for (int stiffenedFirst = 0; stiffenedFirst < 2; ++stiffenedFirst) {
            CraneProbe e(d);
            e.m_Detail.m_Sec = CPtr<CSecBase>(static_cast<CSecBase*>(d.m_Detail.m_Sec->Clone()));
            SetWeldedI(e, c.H, c.B1, c.B2, c.tw, c.t1, c.t2);
            if (stiffenedFirst)
                e.DesignRib();
            e.DesignBeam();
            e.DesignOther();
            e.m_Detail.SetPlotInfo(0);
            e.Check();
            EXPECT_EQ(EndBayFailingRows(e), "") << stiffenedFirst;
            hd[stiffenedFirst] = e.m_Detail.m_EndH.toD();
        }
        EXPECT_EQ(hd[0], hd[1]);
        EXPECT_LT(hd[0], c.H) << "the end keeps a step";
    }
}
