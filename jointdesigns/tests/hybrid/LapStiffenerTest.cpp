// The plate that takes the secondary web's shear into the main beam's web:
// the near upper stiffener the connecting plate is bolted to (CR.P; the
// web itself in CR.W), or the stiffening plate whose tongue laps the web
// (CR.R). The joint's forces stand at the main beam's flange tips, so at
// the main web's face the plate carries V and V·e with e = (B − tw)/2 =
// (198 − 6)/2 = 96 mm, over the upper stiffeners' height h = 390 − 8 − 8 =
// 374 mm: its root section (GB 50017-2003 4.1.1, 4.1.2, 4.1.4) and its
// fillet welds on both faces along the main web (7.1.3, he = 0.7hf, lw = h
// − 2hf, βf 1.22, ffw 160; legs 8.2.7: hf ≥ 1.5√t of the thicker part,
// ≤ 1.2t of the thinner). The welds' lines run along the moment's
// direction, so their modulus is 2·he·lw²/6.
#include <memory>
#include <string>

#include "LinkBeamSecILap.h"
#include "LinkFamilyTestSupport.h"
#include "LinkTestSupport.h"

namespace {

const char* const kRoot = "搭接加劲板根部截面验算";
const char* const kWeld = "搭接加劲板与被搭接梁腹板角焊缝验算";

double RatioOf(const CLinkBase& j, const char* heading, const char* item)
{
    const CResultInfo* r = RowUnder(j, heading, item);
    return r ? r->m_dValue : -1.0;
}

} // namespace

// At the default forces, V 140.219 kN, M 100 kN·m (all of it on the
// flanges): M at the face = 140,219 × 96 = 13.461e6 N·mm.
// CR.P and CR.W, the near stiffener 6 thick (the secondary web's): W = 6
// × 374²/6 = 139,876 mm³, σ = 96.24 (0.448 of 215); τ = 1.5 × 140,219/(6
// × 374) = 93.73 (0.750 of 125). Welds hf 4 (1.5√6 = 3.67): he 2.8, lw
// 366, W = 2 × 2.8 × 366²/6 = 125,026 mm³, σf = 107.67, τf = 140,219/(2 ×
// 2.8 × 366) = 68.41, √((107.67/1.22)² + 68.41²) = 111.66: 0.698.
// CR.R, the stiffening plate 8 thick: σ = 13.461e6/(8 × 374²/6) = 72.18
// (0.336), τ = 1.5 × 140,219/(8 × 374) = 70.30 (0.562). Welds hf 5
// (1.5√8 = 4.24): he 3.5, lw 364, W = 154,579, σf = 87.08, τf = 55.03,
// √((87.08/1.22)² + 55.03²) = 90.13: 0.563.
TEST_F(LinkTest, LapStiffenerCarriesTheWebShearIntoTheMainWeb)
{
    const struct {
        const char* key;
        double sigma, tau, weld, leg;
    } cases[] = {{"Link.BB.HH.CR.P", 0.448, 0.750, 0.698, 4.0},
                 {"Link.BB.HH.CR.W", 0.448, 0.750, 0.698, 4.0},
                 {"Link.BB.HH.CR.R", 0.336, 0.562, 0.563, 5.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j = NewJointOf(c.key);
        ASSERT_NE(j, nullptr);
        j->Check();
        ASSERT_NE(RowUnder(*j, kRoot, "正应力比"), nullptr) << "no row checks the lap stiffener";
        EXPECT_NEAR(RatioOf(*j, kRoot, "正应力比"), c.sigma, 0.001);
        EXPECT_NEAR(RatioOf(*j, kRoot, "剪应力比"), c.tau, 0.001);
        EXPECT_NEAR(RatioOf(*j, kWeld, "应力比"), c.weld, 0.001);
        EXPECT_NEAR(RatioOf(*j, kWeld, "焊脚高度(mm)"), c.leg, 1e-9);
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_TRUE(sectest::Has(book, "e=(B-t")) << book;
    }
}

// V 200 kN on the default CR.P: the 6 mm stiffener has τ = 1.5 × 200,000/(6
// × 374) = 133.69 > 125 (1.070), while its plate, thickened by a design,
// would pass. The design steps the stiffener in whole millimetres to the
// least library plate that holds, 8 mm (the library has no 7): τ = 1.5 ×
// 200,000/(8 × 374) = 100.3 (0.802), σ = 19.2e6/(8 × 374²/6) = 103.0 and
// the reduced stress √3 × 100.3 = 173.7 ≤ 236.5 at the middle; its welds,
// hf 5 (1.5√8 = 4.24; the main web 6 bounds them at 7): he 3.5, lw 364,
// σf = 19.2e6/154,579 = 124.2, τf = 200,000/2,548 = 78.5,
// √((124.2/1.22)² + 78.5²) = 128.6 (0.804). At V 400
// kN no thickness mends the welds, whose legs the main web holds to 7: he
// 4.9, lw 360, W = 211,680, σf = 38.4e6/211,680 = 181.4, τf = 400,000/3,528
// = 113.4, √((181.4/1.22)² + 113.4²) = 187.0 (1.169); the design refuses
// and leaves the stiffener as it was.
TEST_F(LinkTest, LapStiffenerIsSizedOrTheDesignSaysWhy)
{
    std::unique_ptr<CLinkBase> made = NewJointOf("Link.BB.HH.CR.P");
    auto* j = dynamic_cast<CLinkBeamSecILap*>(made.get());
    ASSERT_NE(j, nullptr);
    ASSERT_NEAR(j->NearUpper().GetT().toD(), 6.0, 1e-9);
    j->Force(LF_V) = 200e3;
    j->Check();
    EXPECT_NEAR(RatioOf(*j, kRoot, "剪应力比"), 1.070, 0.001);
    EXPECT_FALSE(j->IsAllPassed());

    ASSERT_TRUE(j->DesignLapStiffener());
    j->Generate();
    EXPECT_NEAR(j->NearUpper().GetT().toD(), 8.0, 1e-9) << "the least stiffener that holds";
    j->Check();
    EXPECT_NEAR(RatioOf(*j, kRoot, "剪应力比"), 0.802, 0.001);
    EXPECT_NEAR(RatioOf(*j, kWeld, "应力比"), 0.804, 0.001);
    for (const char* h : {kRoot, kWeld})
        for (const CResultInfo& r : j->Results())
            if (r.m_strItem.str().find(h) != std::string::npos) {
                EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str();
            }

    j->Force(LF_V) = 400e3;
    j->SetMessage(CString());
    EXPECT_FALSE(j->DesignLapStiffener());
    EXPECT_TRUE(sectest::Has(j->GetMessage().str(), "搭接加劲板无法满足受力条件")) << j->GetMessage().str();
    EXPECT_NEAR(j->NearUpper().GetT().toD(), 8.0, 1e-9) << "left as it was";
    j->Generate();
    j->Check();
    EXPECT_NEAR(RatioOf(*j, kWeld, "应力比"), 1.169, 0.001);
    EXPECT_NEAR(RatioOf(*j, kWeld, "焊脚高度(mm)"), 7.0, 1e-9);
}
