// The purlin base: code choice and set-up of the code holder, the section
// and wind report, the stability check under wind suction, and the self
// weight a run takes.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Code.h"
#include "Code50017.h"
#include "Code50018.h"
#include "PurlinTestSupport.h"
#include "RPurlineDesign.h"
#include "SecI.h"
#include "SecZ.h"
#include "WPurlineDesign.h"
#include "WindColDesign.h"
#include "Mat.h"

using namespace purlintest;

TEST(PurlinBase, CodeChoiceAndCodeHolderSetUp)
{
    struct Case {
        const char* what;
        CSecBase* sec;
        int code;
        bool gb50018;
    } cases[] = {{"C, code 1", new CSecC, 1, true},
                 {"Z, code 1", new CSecZ, 1, true},
                 {"I, code 0", new CSecI, 0, true},
                 {"I, code 1", new CSecI, 1, false}};
    for (const Case& c : cases) {
        CRPurlineDesign d;
        d.m_pSec = c.sec;
        d.m_nCode = c.code;
        EXPECT_EQ(d.IsUsingGB50018(), c.gb50018) << c.what;
        d.SetCode();
        CCodeType* t = d.m_pCode->GetCodeType();
        EXPECT_EQ(dynamic_cast<CCode50018*>(t) != nullptr, c.gb50018) << c.what;
        EXPECT_EQ(dynamic_cast<CCode50017*>(t) != nullptr, !c.gb50018) << c.what;
    }

    // e_a: from the top flange to the shear centre along the load, half the
    // 200 mm depth, negative under gravity, positive under suction.
    struct Rods {
        int rods;
        double wk, l0y, ea;
    } rods[] = {{0, 0.0, 6000, -100}, {3, 0.0, 1500, -100}, {1, -0.000664125, 3000, 100}};
    for (const Rods& r : rods) {
        CWPurlineDesign d;
        d.m_pSec = new CSecC;
        d.m_nSagRods = r.rods;
        d.m_Wk = r.wk;
        d.m_NetFactor = 0.9;
        d.SetCode();
        const CCodeType& t = *d.m_pCode->GetCodeType();
        EXPECT_DOUBLE_EQ(t.m_l0x.toD(), 6000.0);
        EXPECT_DOUBLE_EQ(t.m_l0y.toD(), r.l0y);
        EXPECT_EQ(t.m_nSupportNum, r.rods);
        EXPECT_EQ(t.m_nLoadType, 0);
        EXPECT_DOUBLE_EQ(t.m_ea.toD(), r.ea);
        EXPECT_DOUBLE_EQ(t.m_netFactor.toD(), 0.9);
        EXPECT_EQ(t.m_pSec, d.m_pSec);
    }
    // A Z, whose shear centre is its centroid, takes the load's distance
    // from it as a channel does (GB 50018-2002 A.2.1 covers both); an I
    // section works to GB 50017 and takes none.
    // The default wind sucks: +90 mm; without it the load points at the
    // shear centre: −90 mm.
    CRPurlineDesign z;
    z.m_pSec = new CSecZ;
    z.SetCode();
    EXPECT_EQ(z.m_pCode->GetCodeType()->m_ea.toD(), 90.0);
    z.m_Wk = 0.0;
    z.SetCode();
    EXPECT_EQ(z.m_pCode->GetCodeType()->m_ea.toD(), -90.0);
    // An I of equal flanges worked to GB 50018 takes it too: half its depth.
    CRPurlineDesign i;
    i.m_pSec = new CSecI;
    i.m_nCode = 0;
    i.m_Wk = 0.0;
    i.SetCode();
    EXPECT_EQ(i.m_pCode->GetCodeType()->m_ea.toD(), -i.m_pSec->Get(SEC_H).toD() / 2.0);
}

// The sheeting's restraint with the defaults (every second rib fastened,
// 3 fasteners a metre, sheeting over two spans or more, 200 mm⁴/mm, 1.5 m
// spacing) on a 70 mm flange.
TEST(PurlinBase, SuctionCheckRestraintOfTheDefaults)
{
    CRPurlineDesign d;
    d.m_pSec = new CSecC;
    const std::string book = RunBook(d);
    EXPECT_TRUE(Has(book, "C100=1700 Nm/m/rad")) << book;
    EXPECT_TRUE(Has(book, "Ct11=1700×(70/100)×(70/100)=833Nm/m/rad")) << book;
    EXPECT_TRUE(Has(book, "Ct12=130×3=390Nm/m/rad")) << book;
    EXPECT_TRUE(Has(book, "取Ct1=Ct11=833Nm/m/rad")) << book;
    EXPECT_TRUE(Has(book, "Ct2=4×206000×200000/1.5/1000/1000=109866.667Nm/m/rad")) << book;
    EXPECT_TRUE(Has(book, "Ct=1/(1/833+1/109866.667)=826.73")) << book;
    // One sag rod: its own correction factor and the divisor 8.
    EXPECT_TRUE(Has(book, "η=(1+0.0314×")) << book;
    EXPECT_TRUE(Has(book, "/8×1000000=")) << book;
    EXPECT_DOUBLE_EQ(OneRow(d, "整稳", "1.0D+1.4W").m_dLimit, 205.0);

    // No sag rod: the simple span's factor over l_a = L; two: the flange
    // continuous over the sag rods on the sheeting's spring, l_a = L / 3.
    for (int n : {0, 2}) {
        d.m_nSagRods = n;
        const std::string b = RunBook(d);
        EXPECT_TRUE(Has(b, n == 0 ? "η=(1-0.0225×" : "3跨弹性地基连续梁，拉条处弯矩系数c=")) << b;
        EXPECT_TRUE(Has(b, n == 0 ? "/8×1000000=" : "×0.0")) << n;
        EXPECT_TRUE(Has(b, n == 0 ? "R=0.01446×6000×6000" : "R=0.01446×2000×2000")) << b;
    }
    // Ribs fastened one by one and many fasteners: C_t12 governs.
    d.m_nRibFixing = 0;
    d.m_nFastenersPerM = 20;
    const std::string b = RunBook(d);
    EXPECT_TRUE(Has(b, "C100=2600 Nm/m/rad")) << b;
    EXPECT_TRUE(Has(b, "取Ct1=Ct12=2600Nm/m/rad")) << b;
}

TEST(PurlinBase, SectionAndWindReport)
{
    struct Case {
        CSecBase* sec;
        const char* has;
        const char* hasNot;
    } cases[] = {{new CSecC, "A(cm^2)=7.268\t\t\te0(cm)=4.96", "Wx1"},
                 {new CSecZ, "Wx1(cm^3)=", "e0(cm)"},
                 {new CSecI, "A(cm^2)=55.57\n", "It(cm^4)"}};
    for (const Case& c : cases) {
        CWPurlineDesign d;
        d.m_pSec = c.sec;
        const std::string book = TextBook([&](COutput& o) {
            d.m_pOutput = &o;
            d.OutputHead();
            d.m_pOutput = nullptr;
        });
        EXPECT_TRUE(Has(book, c.has)) << book;
        EXPECT_FALSE(Has(book, c.hasNot)) << book;
        EXPECT_TRUE(Has(book, "风载标准值：-1.1×1×1×1.05×0.55=-0.6352kN/m^2；")) << book;
    }
    // Without wind, no wind lines at all; a hand-entered w_k is shown as
    // entered, without factors whose product it is not.
    CWPurlineDesign d;
    d.m_pSec = new CSecC;
    d.m_Wk = 0.0;
    std::string book = RunBook(d);
    EXPECT_FALSE(Has(book, "风载：")) << book;
    d.m_Wk = -0.0009;
    book = RunBook(d);
    EXPECT_TRUE(Has(book, "风载标准值（直接输入）：-0.9kN/m^2；")) << book;
}

// The free flange of every section shape: the row is there and finite.
TEST(PurlinBase, SuctionCheckOfEverySectionShape)
{
    struct Case {
        CSecBase* sec;
        const char* line;
    } cases[] = {{new CSecZ, "angle=3.1415/2-"}, {new CSecI, "/12="}};
    for (const Case& c : cases) {
        CRPurlineDesign d;
        d.m_pSec = c.sec;
        const std::string book = RunBook(d);
        const CResultInfo row = OneRow(d, "整稳", "1.0D+1.4W");
        EXPECT_TRUE(std::isfinite(row.m_dValue)) << book;
        EXPECT_GT(row.m_dValue, 0.0) << book;
        EXPECT_TRUE(Has(book, c.line)) << book;
    }
}

// With automatic self weight a run takes the section's own weight wherever
// it runs, not the value stored last (0.075 kN/m for a new purlin or girt,
// 0 for a new wind column): A × 78.5 kN/m³, A of C200x70x20x3 10.653 cm² by
// its section table, A of the welded I 300×200×6×10 2 × 200 × 10 + 280 × 6
// = 5680 mm². The rows are those of the same member given that weight.
TEST(PurlinBase, AutomaticSelfWeightIsTheSectionsOwnOutsideThePages)
{
    struct SCase {
        const char* what;
        double weight; // N/mm
        // Runs a new member, with the automatic weight or with the one given,
        // and returns its rows and the weight it took.
        std::function<std::vector<CResultInfo>(bool automatic, double given, double& taken)> run;
    };
    const auto runOf = [](auto make) {
        return [make](bool automatic, double given, double& taken) {
            auto d = make();
            d->m_bAutoSelfWeight = automatic;
            if (!automatic)
                d->m_SelfWeight = given;
            EXPECT_DOUBLE_EQ(d->m_pSec->GetMat()->GetDensity().toD(), 7.85e-5);
            d->Design();
            taken = d->m_SelfWeight.toD();
            return std::vector<CResultInfo>(d->m_results.begin(), d->m_results.end());
        };
    };
    const SCase cases[] = {
        {"roof purlin", 1065.3 * 7.85e-5, runOf([] {
             auto d = std::make_unique<CRPurlineDesign>();
             d->m_pSec = TableC("C200x70x20x3");
             return d;
         })},
        {"wall girt", 1065.3 * 7.85e-5, runOf([] {
             auto d = std::make_unique<CWPurlineDesign>();
             d->m_pSec = TableC("C200x70x20x3");
             return d;
         })},
        {"wind column", 5680.0 * 7.85e-5, runOf([] {
             auto d = std::make_unique<CWindColDesign>();
             d->m_pSec = PlateI300();
             return d;
         })},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        double taken = 0.0, given = 0.0;
        const std::vector<CResultInfo> automatic = c.run(true, 0.0, taken);
        EXPECT_NEAR(taken, c.weight, 1e-5);
        const std::vector<CResultInfo> byHand = c.run(false, c.weight, given);
        ASSERT_EQ(automatic.size(), byHand.size());
        ASSERT_FALSE(automatic.empty());
        for (size_t i = 0; i < automatic.size(); ++i) {
            SCOPED_TRACE(automatic[i].m_strItem.str() + " " + automatic[i].m_strLoadCase.str());
            EXPECT_NEAR(automatic[i].m_dValue, byHand[i].m_dValue, 1e-6 * (1.0 + std::fabs(byHand[i].m_dValue)));
        }
    }
}
