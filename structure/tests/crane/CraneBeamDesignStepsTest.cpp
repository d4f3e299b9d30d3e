// The crane beam's automatic steps give inputs that the design's own rules
// and full check accept: the brake structure, the flat-support bearing and
// the section optimiser's candidates.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "Crane.h"
#include "CraneTestSupport.h"
#include "LibData.h"
#include "MessageSink.h"
#include "ResultInfo.h"
#include "SecBase.h"

using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using cranetest::PutCrane;
using cranetest::SetWeldedI;

namespace {

// A two-wheel hard-hook crane: loads and weights in t, lengths in mm.
CPtr<CCrane> TwoWheelCrane(double pmax, double pmin, double hoist, double trolley, double width, double wheels,
                           int grade)
{
    CPtr<CCrane> c(new CCrane);
    c->SetMaxWheelPress(pmax);
    c->SetMinWheelPress(pmin);
    c->SetHoistLoad(hoist);
    c->SetLittleCraneWeight(trolley);
    c->SetWheelCount(2);
    c->SetCraneWidth(width);
    c->SetCraneTread1(wheels);
    c->SetWorkGrade(grade);
    c->SetCraneType(CCrane::CRANE_HARD_HOOK);
    return c;
}

// The rows of a check run that fail, as "item value limit" lines.
std::string FailingRows(const CCraneBeamDesign& d)
{
    std::string failing;
    for (const CResultInfo& r : d.m_results)
        if (r.m_nKey2 != 2 && !r.m_bPassed)
            failing +=
                std::string(r.m_strItem) + " " + std::string(r.m_strValue) + " " + std::string(r.m_strLimit) + "\n";
    return failing;
}

// A middle bay of 9 m under one A8 hard-hook crane (Pmax 26 t, two wheels
// 4400 apart, width 5600), flat supports, no brake structure.
void HeavyDutyBay(CraneProbe& d)
{
    d.m_Input.m_nCraneMode = 0;
    PutCrane(d, TwoWheelCrane(26.0, 8.0, 20.0, 7.5, 5600.0, 4400.0, CCrane::GRADE_A8), 0);
    d.m_Input.m_Span = 9000.0;
    d.m_Input.m_OutLen = 9000.0;
    d.m_Detail.m_nBayType = 0;
    d.m_Detail.m_nSupport = 0;
    d.m_Detail.m_bCtrl = 0;
    d.m_Detail.m_bVarEnd = 0;
    d.GuideLoad();
}

// A design whose inputs break a rule: it names the rule, and its check runs
// not but gives one failing row with that message.
void ExpectRefusedWithOneRow(CraneProbe& d, const char* message)
{
    EXPECT_EQ(d.InputRefusal(), CString(message));
    d.Check();
    ASSERT_EQ(d.m_results.size(), 1u);
    EXPECT_EQ(d.m_results[0].m_strValue, CString(message));
    EXPECT_FALSE(d.m_results[0].m_bPassed);
}

} // namespace

// A brake plate is at least 6 mm (2·trunc(0.005·b) gives 0 below 200 mm);
// a brake truss panel is an even division of the span: 18000 / 2400 = 7.5
// panels becomes 8 panels of 2250. The design's rules take what it gives.
TEST_F(CraneBeamTest, BrakeDesignGivesWhatItsRulesAccept)
{
    struct Case {
        const char* what;
        int kind;
        double span, width, B1, spacing, expected;
    } cases[] = {
        // plate width = brake width − B1 + 50 + 50 (middle row)
        {"plate 150 wide", 0, 12000, 1000, 950, 1500, 6},
        {"plate 500 wide", 0, 12000, 1000, 600, 1500, 6},
        {"plate 1200 wide", 0, 12000, 1500, 400, 1500, 12},
        {"truss, spacing above the width", 1, 18000, 1500, 600, 2400, 2250},
        {"truss, a multiple of the spacing", 1, 12000, 1000, 600, 500, 1000},
        {"truss, 3 × 1100 on 12 m", 1, 12000, 3000, 600, 1100, 12000.0 / 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraneProbe d;
        d.m_Input.m_Span = c.span;
        d.m_Input.m_OutLen = c.span;
        d.GuideLoad();
        SetWeldedI(d, 1200, c.B1, 400, 12, 20, 20);
        d.m_Detail.m_bCtrl = 1;
        d.m_Detail.m_nCtrlType = c.kind;
        d.m_Detail.m_nColumnRow = 0;
        d.m_Detail.m_CtrlB = c.width;
        d.m_Detail.m_HRibA = c.spacing;
        d.DesignBrace();
        EXPECT_NEAR(d.m_Detail.m_CtrlT.toD(), c.expected, 1e-9);
        EXPECT_EQ(d.InputRefusal(), CString());
        d.Check();
        EXPECT_GT(d.m_results.size(), 5u) << "the check was refused";
    }
}

// The flat support's bearing 2·(bs − c)·t·fce (GB 50017-2003 4.3.7) is
// sized with the corner cut c that the drawing then details (up5(bs/3),
// at most 40), not the one held from an earlier layout: the designed beam
// passes its own bearing row. The held cut of 10 stands for a layout of
// narrower stiffeners.
TEST_F(CraneBeamTest, FlatSupportDesignHoldsTheDrawnCornerCut)
{
    for (double span : {6000.0, 9000.0, 12000.0, 18000.0}) {
        for (int heavy = 0; heavy < 2; ++heavy) {
            SCOPED_TRACE(std::to_string(span) + (heavy ? " A8" : " default crane"));
            CraneProbe d;
            if (heavy)
                HeavyDutyBay(d);
            d.m_Input.m_Span = span;
            d.m_Input.m_OutLen = span;
            d.m_Detail.m_nSupport = 0;
            d.GuideLoad();
            d.m_Detail.m_HRibCutH = 10.0;
            d.Design();
            d.Check();
            const double cut = std::min(40.0, 5.0 * std::ceil(d.m_Detail.m_HRibB.toD() / 15.0 - 1e-9));
            EXPECT_EQ(d.m_Detail.m_HRibCutH.toD(), cut);
            for (const CResultInfo& r : d.m_results) {
                if (r.m_strItem == "平板端面承压强度比") {
                    EXPECT_TRUE(r.m_bPassed) << r.m_strValue.str() << " cut " << d.m_Detail.m_HRibCutH.toD();
                }
            }
        }
    }
}

// Every optimised candidate, applied as the section dialog applies it (end
// height, welds, stiffeners, supports and detailing designed anew), passes
// every row of the full check, fatigue, welds and supports among them; the
// candidates come lightest first. The A8 crane's fatigue and weld rows are
// what the nine section ratios leave out. The cases:
//  - a middle bay of 9 m, the rule-of-thumb beam;
//  - an end bay of 12 m whose beam is 1400 high (h0 1350): the overhang past
//    the column support (600 − 163 = 437 < 0.5·h0 = 675) is part of the
//    column offset, not a stiffener spacing (GB 50017-2003 4.3.6 bounds the
//    intermediate stiffeners' spacing), so the designed beam passes and the
//    optimiser has sections to offer (it had none but the current one);
//  - the same with square steps 600 from the ends: the panels from the
//    supports to the steps (600 − 45 = 555) are the steps' length and keep
//    0.5·h0 of the lowered web (GB 50017-2003 4.3.6); at 360 from the ends
//    (315 < 0.5 × 650 = 325 of the designed hd 700) they fail it and the
//    optimiser offers no section.
//  - the same with arc ends: no stiffener stands at an arc, so every panel
//    is one the layout places. A spacing that leaves a short panel at a support
//    (H 2000: 10500 to the column support at 11400, 900 < 0.5·h0 = 988)
//    is evened out with its neighbours, not joined to one: joined, the
//    first panel of H 1350 at a = 666.67 ran 50 to 1333.33 and failed its
//    local stability (1.33), where evened every panel is 0.5·h0 to a.
TEST_F(CraneBeamTest, OptimiserOffersOnlyWhatTheFullCheckPasses)
{
    struct Case {
        const char* what;
        bool endBay;
        int endType; // -1: no reduced ends
        double su, sd;
    } cases[] = {{"A8 crane, middle bay of 9 m", false, -1, 0, 0},
                 {"A8 crane, end bay of 12 m, 1400 high", true, -1, 0, 0},
                 {"A8 crane, end bay of 12 m, 1400 high, square steps 600 from the ends", true, 1, 1500, 600},
                 {"A8 crane, end bay of 12 m, 1400 high, arcs r 300 ending 800 from the ends", true, 2, 300, 800}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CraneProbe d;
        HeavyDutyBay(d);
        if (k.endType >= 0) {
            d.m_Detail.m_bVarEnd = 1;
            d.m_Detail.m_nEndType = k.endType;
            d.m_Detail.m_EndL1 = k.su;
            d.m_Detail.m_EndL2 = k.sd;
        }
        if (k.endBay) {
            d.m_Input.m_Span = 12000.0;
            d.m_Input.m_OutLen = 12000.0;
            d.m_Detail.m_nBayType = 1;
            d.m_Detail.m_ColOff = 600.0;
            d.m_Detail.m_EndRibD = 163.0;
            d.m_Detail.m_bCtrl = 1;
            d.m_Detail.m_nCtrlType = 0;
            d.m_Detail.m_CtrlB = 1000.0;
            d.GuideLoad();
            SetWeldedI(d, 1400, 600, 450, 12, 28, 22);
            d.DesignBeam();
            d.DesignOther();
            d.m_Detail.SetPlotInfo(0);
            d.Check();
            EXPECT_EQ(FailingRows(d), "");
        } else {
            d.Design();
        }
        d.InitSecOpt();
        const auto start = std::chrono::steady_clock::now();
        d.OptSection();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("optimiser, %s: %zu entries in %.0f ms\n", k.what, d.m_SecDesigns.size(), ms);
        ASSERT_GE(d.m_SecDesigns.size(), 2u);

        double lastArea = 0.0;
        int number = 0;
        for (size_t i = 1; i < d.m_SecDesigns.size(); ++i) {
            const SEC_DESIGN& c = d.m_SecDesigns[i];
            SCOPED_TRACE(c.GetDesc().str());
            if (c.m_Desc != "经验截面") {
                EXPECT_STREQ(c.m_Desc, CString::Formatted("优化截面%d", ++number));
                EXPECT_GE(c.m_Area.toD(), lastArea);
                lastArea = c.m_Area.toD();
            }
            CraneProbe e(d);
            e.m_Detail.m_Sec = CPtr<CSecBase>(static_cast<CSecBase*>(d.m_Detail.m_Sec->Clone()));
            SetWeldedI(e, c.m_H.toD(), c.m_B1.toD(), c.m_B2.toD(), c.m_Tw.toD(), c.m_Tf1.toD(), c.m_Tf2.toD());
            e.DesignBeam();
            e.DesignOther();
            e.m_Detail.SetPlotInfo(0);
            e.Check();
            EXPECT_EQ(FailingRows(e), "");
        }
        EXPECT_GE(number, 1) << "no optimised section";
    }
}

// The support stiffeners' widths and weld legs keep the rules their page
// keeps, set from code or read from a file: the design refuses to run and
// names the field. A flat stiffener's width 0 is one not sized yet, and a
// support type without the stiffener leaves its values aside.
TEST_F(CraneBeamTest, SupportStiffenerValuesKeepTheirPagesRules)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        int support;
        CReal CCraneBeamDesign::Detailing::*member;
        double value;
        const char* message;
    } cases[] = {
        {0, &CCraneBeamDesign::Detailing::m_FRibB, -5.0, "平板支座加劲肋外伸宽度必须大于零！"},
        {2, &CCraneBeamDesign::Detailing::m_FRibB, nan, "平板支座加劲肋外伸宽度必须大于零！"},
        {0, &CCraneBeamDesign::Detailing::m_FRibHf, 0.0, "平板支座加劲肋焊缝高度必须大于零！"},
        {2, &CCraneBeamDesign::Detailing::m_FRibHf, inf, "平板支座加劲肋焊缝高度必须大于零！"},
        {1, &CCraneBeamDesign::Detailing::m_PRibB, 0.5, "突缘支座加劲肋宽度必须大于零！"},
        {2, &CCraneBeamDesign::Detailing::m_PRibB, -inf, "突缘支座加劲肋宽度必须大于零！"},
        {1, &CCraneBeamDesign::Detailing::m_PRibHfw, 0.0, "突缘支座加劲肋焊缝高度必须大于零！"},
        {2, &CCraneBeamDesign::Detailing::m_PRibHfw, nan, "突缘支座加劲肋焊缝高度必须大于零！"},
    };
    CraneProbe designed;
    designed.m_Detail.m_nSupport = 2;
    designed.Design();
    ASSERT_GT(designed.m_Detail.m_FRibB.toD(), 0.0) << "the automatic design sizes the flat stiffener";
    ASSERT_EQ(designed.InputRefusal(), CString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + std::string(" ") + std::to_string(c.value));
        CraneProbe d(designed);
        d.m_Detail.m_nSupport = c.support;
        d.m_Detail.*c.member = c.value;
        ExpectRefusedWithOneRow(d, c.message);
        // The other support type has no such stiffener.
        d.m_Detail.m_nSupport =
            c.member == &CCraneBeamDesign::Detailing::m_FRibB || c.member == &CCraneBeamDesign::Detailing::m_FRibHf ? 1
                                                                                                                    : 0;
        EXPECT_EQ(d.InputRefusal(), CString());
    }

    // A flat stiffener not sized yet (width 0, as the design holds it until
    // its automatic design finds a plate): no refusal, and the automatic
    // design runs and sizes it.
    CraneProbe fresh(designed);
    fresh.m_Detail.m_nSupport = 0;
    fresh.m_Detail.m_FRibB = 0.0;
    EXPECT_EQ(fresh.InputRefusal(), CString());
    fresh.Design();
    EXPECT_GT(fresh.m_Detail.m_FRibB.toD(), 0.0);
}

// The web stiffeners' widths and spacings keep the rules their page keeps,
// set from code or read from a file, while the stiffener is in use: the
// design refuses to run and names the field, and the check's one row says
// so. A 0 is a stiffener not sized yet, which the automatic design sizes.
TEST_F(CraneBeamTest, WebStiffenerValuesKeepTheirPagesRules)
{
    using D = CCraneBeamDesign;
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        CReal D::Detailing::*member;
        double value;
        const char* message;
        int32_t D::Detailing::*inUse; // switched off, the value is left aside
    } cases[] = {
        {&D::Detailing::m_HRibB, -5.0, "横向加劲肋外伸宽度必须大于零！", nullptr},
        {&D::Detailing::m_HRibB, nan, "横向加劲肋外伸宽度必须大于零！", nullptr},
        {&D::Detailing::m_HRibA, -0.001, "横向加劲肋间距必须大于零！", nullptr},
        {&D::Detailing::m_HRibA, -inf, "横向加劲肋间距必须大于零！", nullptr},
        {&D::Detailing::m_VRibB, 0.5, "纵向加劲肋外伸宽度必须大于零！", &D::Detailing::m_bVRib},
        {&D::Detailing::m_VRibB, inf, "纵向加劲肋外伸宽度必须大于零！", &D::Detailing::m_bVRib},
        {&D::Detailing::m_VRibH1, -3.0, "纵向加劲肋到上翼缘距离必须大于零！", &D::Detailing::m_bVRib},
        {&D::Detailing::m_SRibB, 0.99, "横向短加劲肋外伸宽度必须大于零！", &D::Detailing::m_bSRib},
        {&D::Detailing::m_SRibA, nan, "横向短加劲肋的间距必须大于零！", &D::Detailing::m_bSRib},
        {&D::Detailing::m_SRibA, -1.0, "横向短加劲肋的间距必须大于零！", &D::Detailing::m_bVRib},
    };
    CraneProbe designed;
    designed.Design();
    designed.m_Detail.m_bVRib = 1;
    designed.m_Detail.m_VRibB = designed.m_Detail.m_HRibB;
    designed.m_Detail.m_VRibH1 = 200.0;
    designed.m_Detail.m_bSRib = 1;
    designed.m_Detail.m_SRibA = 300.0;
    designed.m_Detail.m_SRibB = designed.m_Detail.m_HRibB;
    ASSERT_GE(designed.m_Detail.m_HRibB.toD(), 1.0);
    ASSERT_EQ(designed.InputRefusal(), CString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + std::string(" ") + std::to_string(c.value));
        CraneProbe d(designed);
        d.m_Detail.*c.member = c.value;
        ExpectRefusedWithOneRow(d, c.message);
        if (c.inUse) {
            d.m_Detail.*c.inUse = 0;
            EXPECT_EQ(d.InputRefusal(), CString());
        }
    }

    // Stiffeners not sized yet, as a new design holds them: no refusal, and
    // the automatic design sizes them (the web here needs no longitudinal
    // one, which it then switches off).
    CraneProbe fresh(designed);
    for (CReal D::Detailing::*m : {&D::Detailing::m_HRibB, &D::Detailing::m_HRibA, &D::Detailing::m_VRibB,
                                   &D::Detailing::m_VRibH1, &D::Detailing::m_SRibB, &D::Detailing::m_SRibA})
        fresh.m_Detail.*m = 0.0;
    EXPECT_EQ(fresh.InputRefusal(), CString());
    fresh.Design();
    EXPECT_GT(fresh.m_Detail.m_HRibB.toD(), 0.0);
    EXPECT_GT(fresh.m_Detail.m_HRibA.toD(), 0.0);
}

namespace {

// A 12 m middle bay under two identical cranes of the library.
void TwoCranesOn12m(CraneProbe& d, int64_t crane)
{
    CPtr<CCrane> c = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(crane);
    d.m_Input.m_nCraneMode = 1;
    PutCrane(d, c, 0);
    PutCrane(d, c, 1);
    d.m_Input.m_Span = 12000.0;
    d.m_Input.m_OutLen = 12000.0;
    d.m_Detail.m_nBayType = 0;
    d.GuideLoad();
}

} // namespace

// Under A6 cranes (library 53, 20 t) GB 50017-2003 7.1.1 asks a penetrated
// top flange weld: with fillet welds no section passes, and the optimiser
// says so, naming the row; with the penetrated weld it offers sections and
// says nothing.
TEST_F(CraneBeamTest, OptimiserSaysWhichRowNoSectionPasses)
{
    for (int fillet = 0; fillet < 2; ++fillet) {
        SCOPED_TRACE(fillet ? "fillet top weld" : "penetrated top weld");
        CraneProbe d;
        TwoCranesOn12m(d, 53);
        d.m_Detail.m_nUpWeld = fillet;
        CMessageCollector said;
        d.InitSecOpt();
        d.OptSection();
        if (fillet) {
            EXPECT_EQ(d.m_SecDesigns.size(), 1u);
            ASSERT_EQ(said.Texts().size(), 1u) << said.Joined().str();
            EXPECT_TRUE(said.Said("均不满足“上翼缘焊缝形式”(角焊缝，应焊透)")) << said.Joined().str();
        } else {
            EXPECT_GT(d.m_SecDesigns.size(), 2u);
            EXPECT_TRUE(said.Texts().empty()) << said.Joined().str();
        }
    }
}
