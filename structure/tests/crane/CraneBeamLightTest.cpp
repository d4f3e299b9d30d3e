// The section the automatic design chooses for the default beam (two 20 t
// A5 cranes on 12 m, no brake structure), checked against GB 50017-2003 by
// figures worked by hand from the section's plates; and the first design
// of a lightly loaded beam, near the least section that passes.
#include <string>

#include "Crane.h"
#include "CraneTestSupport.h"
#include "LibData.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;

namespace {

double DesignedRow(const CraneProbe& d, const char* item)
{
    for (const CResultInfo& r : d.m_results)
        if (std::string(r.m_strItem) == item)
            return r.m_dValue;
    return -1.0;
}

} // namespace

TEST_F(CraneBeamTest, DesignedSectionHoldsTheClausesByHand)
{
    CraneProbe d;
    d.Design();
    const CSecBase& sec = *d.m_Detail.m_Sec;
    ASSERT_EQ(sec.Get(SEC_H).toD(), 1200.0);
    ASSERT_EQ(sec.Get(SEC_B1).toD(), 500.0);
    ASSERT_EQ(sec.Get(SEC_B2).toD(), 500.0);
    ASSERT_EQ(sec.Get(SEC_TW).toD(), 10.0);
    ASSERT_EQ(sec.Get(SEC_TF1).toD(), 20.0);
    ASSERT_EQ(sec.Get(SEC_TF2).toD(), 20.0);
    ASSERT_EQ(d.m_Detail.m_bCtrl, 0);
    d.Check();
    // The design moments: Mx 1675.48 kN·m, My 51.3236 kN·m (lateral, on the
    // top flange alone).
    const double Mx = d.m_Forces.GetMaxMv(nullptr, false).toD(), My = d.m_Forces.GetMaxMh(nullptr, false).toD();
    EXPECT_NEAR(Mx, 1.67548e9, 1e4);
    EXPECT_NEAR(My, 5.13236e7, 1e2);

    // 4.1.1, net section: two rail bolt holes Ф21.5 at ±90 through the
    // 20 top flange.
    //   A  = 500×20 + 10×1160 + 500×20 − 2×21.5×20 = 30740 mm²
    //   ȳ (from the bottom) = (10000×1190 + 11600×600 + 10000×10
    //        − 860×1190)/30740 = 583.49 mm
    //   Inx = Σ(I0 + A·(y − ȳ)²) = 7.95564e9 mm⁴
    //   Wnx,top = Inx/(1200 − 583.49) = 1.29044e7 mm³
    //   Wnx,bot = Inx/583.49 = 1.36345e7 mm³
    //   Wny (top flange) = (20×500³/12 − 2×(21.5×20×90² + 20×21.5³/12))/250
    //        = 805337 mm³
    // γx = γy = 1.0 (a beam checked for fatigue, 4.1.1), f = 205 (t = 20).
    //   top:    (1.67548e9/1.29044e7 + 5.13236e7/805337)/205
    //         = (129.838 + 63.729)/205 = 0.9442
    //   bottom: 1.67548e9/1.36345e7/205 = 122.885/205 = 0.5994
    EXPECT_NEAR(DesignedRow(d, "上翼缘受压强度比"), 0.9442, 5e-4);
    EXPECT_NEAR(DesignedRow(d, "下翼缘受拉强度比"), 0.5994, 5e-4);

    // 4.1.3: F = γc·g·ψ·μ·Pmax = 1.4×9.8×1.0×1.05×17.1 = 246.343 kN (ψ 1.0:
    // not a heavy duty beam); lz = a + 5hy + 2hR = 50 + 5×20 + 2×140 = 430;
    // σc = 246343/(10×430) = 57.289 N/mm², over f = 215 (t = 10): 0.2665.
    EXPECT_NEAR(DesignedRow(d, "腹板局部承压强度比"), 0.2665, 5e-4);

    // 4.1.2 at the support, gross section: Vd = 631.561 kN,
    //   I = (500×1200³ − 490×1160³)/12 = 8.26342e9 mm⁴,
    //   S = 500×20×590 + 10×580×290 = 7.582e6 mm³,
    //   τ = 631561×7.582e6/(8.26342e9×10) = 57.95 N/mm² ≤ fv = 125: 0.4636.
    // The row takes the office's 1.2 for the cut web and fv of the thickest
    // plate (120, t = 20), on the safe side of the clause:
    //   1.2×57.95/120 = 0.5795.
    EXPECT_NEAR(d.m_Forces.GetVd(nullptr, false).toD(), 631561.0, 1.0);
    EXPECT_NEAR(DesignedRow(d, "端部腹板剪应力强度比"), 0.5795, 5e-4);
    EXPECT_GE(DesignedRow(d, "端部腹板剪应力强度比"), 0.4636);

    // Deflection: the limit for an A4–A5 beam is l/1000 = 12 mm.
    EXPECT_LE(DesignedRow(d, "竖向挠度计算值(mm)"), 12.0);
}

// A 12 m beam under two 10 t A4~A5 cranes (library 29: Pmax 12.1 t). The
// rules of thumb alone give 1500×760×14×30 (65,760 mm²); 1200×360×8×14
// (19,456 mm²) passes every row with a brake structure (without one it
// fails the top flange's strength and the overall stability). The first design starts near the least section that
// passes, and offers a section its own full check accepts, with or without the brake structure.
TEST_F(CraneBeamTest, FirstDesignStartsNearTheLeastSectionThatPasses)
{
    for (int brake = 0; brake < 2; ++brake) {
        SCOPED_TRACE(brake ? "brake structure" : "no brake structure");
        CraneProbe d;
        CPtr<CCrane> c = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(29);
        ASSERT_TRUE(c);
        ASSERT_EQ(c->GetHoistLoad().toD(), 10.0);
        ASSERT_EQ(c->GetWorkGrade(), CCrane::GRADE_A4_A5);
        d.m_Input.m_nCraneMode = 1;
        PutCrane(d, c, 0);
        PutCrane(d, c, 1);
        d.m_Input.m_Span = 12000.0;
        d.m_Input.m_OutLen = 12000.0;
        d.m_Detail.m_nBayType = 0;
        d.m_Detail.m_bCtrl = brake;
        d.GuideLoad();
        d.Design();
        const CSecBase& sec = *d.m_Detail.m_Sec;
        const double A = sec.Get(SEC_A).toD();
        const std::string name = std::to_string(sec.Get(SEC_H).toD()) + "×" + std::to_string(sec.Get(SEC_B1).toD()) +
                                 "×" + std::to_string(sec.Get(SEC_TW).toD()) + "×" +
                                 std::to_string(sec.Get(SEC_TF1).toD());
        EXPECT_LT(A, 65760.0 * 0.5) << name;
        if (brake) {
            EXPECT_LE(A, 19456.0 * 1.1) << name;
        }
        d.Check();
        ASSERT_FALSE(d.m_results.empty());
        for (const CResultInfo& r : d.m_results)
            EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed)
                << name << ": " << r.m_strItem.str() << " " << r.m_strValue.str();
    }
}
