// The section the automatic design chooses for the default beam (two 20 t
// A5 cranes on 12 m, no brake structure), the least the section search
// finds that passes, checked against GB 50017-2003 by figures worked by
// hand from the section's plates; and the first design of a lightly
// loaded beam, near the least section that passes.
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
    // The least section the search finds that passes every row: 1500 deep,
    // top flange 540 × 18, bottom 280 × 12, web 6, with a longitudinal
    // stiffener (h0/tw = 245 > 170ε).
    const CSecBase& sec = *d.m_Detail.m_Sec;
    ASSERT_EQ(sec.Get(SEC_H).toD(), 1500.0);
    ASSERT_EQ(sec.Get(SEC_B1).toD(), 540.0);
    ASSERT_EQ(sec.Get(SEC_B2).toD(), 280.0);
    ASSERT_EQ(sec.Get(SEC_TW).toD(), 6.0);
    ASSERT_EQ(sec.Get(SEC_TF1).toD(), 18.0);
    ASSERT_EQ(sec.Get(SEC_TF2).toD(), 12.0);
    ASSERT_EQ(d.m_Detail.m_bCtrl, 0);
    EXPECT_EQ(d.m_Detail.m_bVRib, 1);
    d.Check();
    // 31,600 mm² before (1200 × 500 × 10 × 20), 21,900 now.
    EXPECT_NEAR(sec.Get(SEC_A).toD(), 21900.0, 0.5);
    // The design moments: Mx 1675.48 kN·m, My 51.3236 kN·m (lateral, on the
    // top flange alone).
    const double Mx = d.m_Forces.GetMaxMv(nullptr, false).toD(), My = d.m_Forces.GetMaxMh(nullptr, false).toD();
    EXPECT_NEAR(Mx, 1.67548e9, 1e4);
    EXPECT_NEAR(My, 5.13236e7, 1e2);

    // 4.1.1, net section: two rail bolt holes Ф21.5 at ±90 through the
    // 18 top flange; h0 = 1500 − 18 − 12 = 1470.
    //   A  = 540×18 + 6×1470 + 280×12 − 2×21.5×18 = 21126 mm²
    //   ȳ (from the bottom) = (9720×1491 + 8820×747 + 3360×6
    //        − 774×1491)/21126 = 944.20 mm
    //   Inx = Σ(I0 + A·(y − ȳ)²) = 7.56384e9 mm⁴
    //   Wnx,top = Inx/(1500 − 944.20) = 1.36089e7 mm³
    //   Wnx,bot = Inx/944.20 = 8.01084e6 mm³
    //   Wny (top flange) = (18×540³/12 − 2×(21.5×18×90² + 18×21.5³/12))/270
    //        = 851470 mm³
    // γx = γy = 1.0 (a beam checked for fatigue, 4.1.1); f = 205 for the
    // 18 top flange, 215 for the 12 bottom one.
    //   top:    (1.67548e9/1.36089e7 + 5.13236e7/851470)/205
    //         = (123.116 + 60.276)/205 = 0.8946
    //   bottom: 1.67548e9/8.01084e6/215 = 209.152/215 = 0.9728
    EXPECT_NEAR(DesignedRow(d, "上翼缘受压强度比"), 0.8946, 5e-4);
    EXPECT_NEAR(DesignedRow(d, "下翼缘受拉强度比"), 0.9728, 5e-4);

    // 4.1.3: F = γc·g·ψ·μ·Pmax = 1.4×9.8×1.0×1.05×17.1 = 246.343 kN (ψ 1.0:
    // not a heavy duty beam); lz = a + 5hy + 2hR = 50 + 5×18 + 2×140 = 420;
    // σc = 246343/(6×420) = 97.755 N/mm², over f = 215 (t = 6): 0.4547.
    EXPECT_NEAR(DesignedRow(d, "腹板局部承压强度比"), 0.4547, 5e-4);

    // 4.1.2 at the support, gross section: Vd = 631.561 kN,
    //   ȳ = (9720×1491 + 8820×747 + 3360×6)/21900 = 963.526 mm,
    //   I = Σ(I0 + A·(y − ȳ)²) = 7.78710e9 mm⁴,
    //   S (above the axis) = 540×18×(1491 − 963.526)
    //        + 6×(1482 − 963.526)²/2 = 5.93349e6 mm³,
    //   τ = 631561×5.93349e6/(7.78710e9×6) = 80.205 N/mm² ≤ fv = 125: 0.6416.
    // The row takes the office's 1.2 for the cut web and fv of the thickest
    // plate (120, t = 18), on the safe side of the clause:
    //   1.2×80.205/120 = 0.8020.
    EXPECT_NEAR(d.m_Forces.GetVd(nullptr, false).toD(), 631561.0, 1.0);
    EXPECT_NEAR(DesignedRow(d, "端部腹板剪应力强度比"), 0.8020, 5e-4);
    EXPECT_GE(DesignedRow(d, "端部腹板剪应力强度比"), 0.6416);

    // 4.2.3 with appendix B.1, unbraced over l1 = 12 m, the wheels on the
    // top flange:
    //   Iy = 18×540³/12 + 12×280³/12 + 1470×6³/12 = 2.58174e8 mm⁴,
    //   iy = √(Iy/A) = 108.576, λy = 12000/108.576 = 110.52;
    //   αb = I1/(I1 + I2) = 2.36196e8/2.58148e8 = 0.9150,
    //   ηb = 0.8(2αb − 1) = 0.6639 (a stronger compression flange);
    //   ξ = l1·t1/(b1·h) = 12000×18/(540×1500) = 0.2667;
    //   βb = 0.73 + 0.18ξ = 0.7780 (item 3), × 0.90 by note 6 (αb > 0.8,
    //        ξ ≤ 0.5) = 0.7002;
    //   Wx (top fibre, gross) = 7.78710e9/(1500 − 963.526) = 1.45153e7 mm³;
    //   φb = 0.7002×4320/110.52²×21900×1500/1.45153e7
    //        ×(√(1 + (110.52×18/(4.4×1500))²) + 0.6639) = 0.9574,
    //   φ'b = 1.07 − 0.282/0.9574 = 0.7755;
    //   Wy = Iy/270 = 956202 mm³, γy = 1.0 (checked for fatigue, 4.1.1):
    //   (1.67548e9/(0.7755×1.45153e7) + 5.13236e7/956202)/205
    //   = (148.85 + 53.67)/205 = 0.9879.
    // The section found before, 520 × 18 over 300 × 12, reads
    //   (157.19 + 56.08)/205 = 1.0404 with γy = 1.0 and fails.
    EXPECT_NEAR(DesignedRow(d, "整体稳定强度比"), 0.9879, 5e-4);

    // Deflection: the limit for an A4–A5 beam is l/1000 = 12 mm.
    EXPECT_LE(DesignedRow(d, "竖向挠度计算值(mm)"), 12.0);
    // Every row of the full check holds.
    for (const CResultInfo& r : d.m_results)
        EXPECT_TRUE(r.m_nKey2 == 2 || r.m_bPassed) << r.m_strItem.str() << " " << r.m_strValue.str();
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
