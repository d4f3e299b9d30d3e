// The crane beam's checks where the governing load or limit is not the
// obvious one: two different cranes on one beam.
// Expected figures are worked by hand from GB 50017-2003.
#include <cmath>
#include <string>
#include <vector>

#include "CraneTestSupport.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::SetWeldedI;

namespace governtest {

// A two-wheel crane: loads in t, lengths in mm.
CPtr<CCrane> TwoWheelCrane(double pmax, double tread, double width, int grade, int hook)
{
    CPtr<CCrane> c(new CCrane);
    c->SetMaxWheelPress(pmax);
    c->SetMinWheelPress(pmax * 0.3);
    c->SetHoistLoad(pmax * 0.8);
    c->SetLittleCraneWheight(pmax * 0.3);
    c->SetWheelCount(2);
    c->SetCraneWidth(width);
    c->SetCraneTread1(tread);
    c->SetWorkGrade(grade);
    c->SetCraneType(hook);
    return c;
}

const CResultInfo* Row(const CCraneBeamDesign& d, const char* item)
{
    for (const CResultInfo& r : d.m_results)
        if (r.m_strItem == item)
            return &r;
    return nullptr;
}

// 12 m, crane 1 30 t (A7, hard hook, wheels 4800 apart, 6150 wide) and
// crane 2 22 t (A6, hard hook, 4400, 5550), H 1250 × 480 × 16, both flanges
// 480 × 16, a 1500 brake plate; the top flange on fillet welds of leg hf.
void TwoCranes(CraneProbe& d, double hf)
{
    d.m_nCraneMode = 2;
    PutCrane(d, TwoWheelCrane(30.0, 4800.0, 6150.0, CCrane::GRADE_A7, CCrane::CRANE_HARD_HOOK), 0);
    PutCrane(d, TwoWheelCrane(22.0, 4400.0, 5550.0, CCrane::GRADE_A6, CCrane::CRANE_HARD_HOOK), 1);
    d.m_Span = 12000.0;
    d.m_OutLen = 12000.0;
    d.m_AddVLoad = 0.0;
    d.m_bVarEnd = 0;
    d.m_bCtrl = 1;
    d.m_nCtrlType = 0;
    d.m_CtrlB = 1500.0;
    d.m_nUpWeld = 1;
    d.m_Hfu = hf;
    d.GuideLoad();
    SetWeldedI(d, 1250, 480, 480, 16, 16, 16);
}

} // namespace governtest

// GB 50017-2003 7.3.1 with 4.1.3: the top flange weld carries ψ·F of the
// heaviest wheel on the beam, whichever crane leads the support shear:
// F = 1.4 × 9.8 × 1.1 × 30 t = 452 760 N, ψ = 1.35, βf = 1.0,
// lz = 50 + 5 × 16 + 2 × 140 = 410 mm, fw = 160;
// ξ = √((Vd·S1/I)² + (ψF/lz)²) / (2 × 0.7 hf fw): 1.190 at 6 mm, 0.893 at
// 8 mm (1.190 × 6/8; the crane-2 wheel, 332 024 N, gave 0.921 and 0.690).
TEST_F(CraneBeamTest, TopFlangeWeldTakesTheHeaviestWheel)
{
    const struct {
        double hf, ratio;
        const char* verdict;
    } cases[] = {{6.0, 1.190, "不满足"}, {8.0, 0.893, "满足"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hf);
        CraneProbe d;
        governtest::TwoCranes(d, c.hf);
        const double F = 1.4 * 9.8 * 1.1 * 30.0 * 1000.0, lz = 410.0;
        double Ix = 0, cy = 0;
        cranetest::WeldedIProps(1250, 480, 480, 16, 16, 16, Ix, cy);
        const double S1 = 480.0 * 16.0 * (1250.0 - 8.0 - cy);
        const double shear = d.GetVd(nullptr, true).toD() * S1 / Ix, press = 1.35 * F / lz;
        const double hand = std::sqrt(shear * shear + press * press) / (1.4 * 160.0 * c.hf);
        EXPECT_NEAR(hand, c.ratio, 0.0006);
        d.m_results.RemoveAll();
        d.CheckBeamFillet();
        const CResultInfo* r = governtest::Row(d, "上翼缘焊缝强度比");
        ASSERT_TRUE(r);
        EXPECT_NEAR(std::stod(r->m_strValue.str()), hand, 0.006);
        EXPECT_STREQ(r->m_strResult, c.verdict);
    }
}
