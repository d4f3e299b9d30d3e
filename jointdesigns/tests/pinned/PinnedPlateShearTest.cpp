// The shear plate's sections in shear and reduced stress (GB 50017-2003
// 4.1.2: τ = VS/(It), 1.5V/(ht) for a rectangle; 4.1.4: (σ² + 3τ²)^0.5 ≤
// β1·f = 1.1 × 215 at the worst point of the depth, σ(u) = N/A + σm·u and
// τ(u) = τmax·(1 − u²) for u from the middle (0) to the edge (1)), the
// weak-axis plate's bolts taken about the column web they are welded to,
// and the designs of the shear-plate kinds against their own checks.
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SJ_P.h"
#include "PinnedCheckBook.h"
#include "PinnedTestSupport.h"

namespace {

// A new joint of the kind; none when the kind has no shear plate.
std::unique_ptr<CLinkBeamSecILinkBan> NewShearPlateJoint(const char* key)
{
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
    auto* joint = dynamic_cast<CLinkBeamSecILinkBan*>(obj.get());
    if (!joint)
        return nullptr;
    obj.release();
    return std::unique_ptr<CLinkBeamSecILinkBan>(joint);
}

} // namespace

// Strong-axis plate 300 × 10 at V 140.219 kN, e = 10 + 70/2 = 45 from the
// column face: σm = 140 219 × 45 / (10 × 300² / 6) = 42.066, τmax = 1.5 ×
// 140 219 / 3000 = 70.110 (0.56088).
//  - N 0: √(σm²u² + 3τmax²(1 − u²)²) is convex in u², so its greatest is
//    at u 0 or 1: √3 × 70.110 = 121.433 (0.51346) against 42.066.
//  - N 200 kN: σ(u) = 66.667 + 42.066u; the derivative of the square,
//    12τ²u³ + (2σm² − 12τ²)u + 2·66.667·σm = 0, has its root at u =
//    0.10230, where σ = 70.970, τ = 69.376, (σ² + 3τ²)^0.5 = 139.555
//    (0.59009); at the middle it is 138.53 (0.58575), at the edge 108.732
//    (σ 0.50573).
TEST_F(LinkTest, PlateSectionShearAndReducedStressAtTheWorstPointOfTheDepth)
{
    struct Case {
        double N, rSigma, rTau, rReduced;
    };
    for (const Case& c : {Case{0.0, 0.19565, 0.56088, 0.51346}, Case{200e3, 0.50573, 0.56088, 0.59009}}) {
        SCOPED_TRACE(c.N);
        CLink_BC_HH_SJ_P j;
        ASSERT_EQ(j.PlateRect().GetLy().toD(), 300.0);
        ASSERT_EQ(j.PlateRect().GetLx().toD(), 70.0);
        ASSERT_EQ(j.PlateRect().GetT().toD(), 10.0);
        j.Force(LF_N) = c.N;
        const std::string book = PinnedCheckBook(j);
        const CResultInfo* sigma = RowUnder(j, "连接板焊缝处截面验算", "正应力比");
        const CResultInfo* tau = RowUnder(j, "连接板焊缝处截面验算", "剪应力比");
        const CResultInfo* reduced = RowUnder(j, "连接板焊缝处截面验算", "折算应力比");
        ASSERT_TRUE(sigma && tau && reduced) << book;
        EXPECT_NEAR(sigma->m_dValue, c.rSigma, 5e-5);
        EXPECT_NEAR(tau->m_dValue, c.rTau, 5e-5);
        EXPECT_NEAR(reduced->m_dValue, c.rReduced, 5e-5);
        EXPECT_NE(book.find("τ=1.5V/(h·t)=1.5×140.219"), std::string::npos) << book;
    }
}

// The weak-axis plate is welded to the column web alone, so its bolts sit
// (198 − 6)/2 = 96 further from their support than the flange tips. The
// old default bolts (4 M20 at 70) fail there (the hand table of the weak
// joints); a new joint is designed with 2 columns of 4 M20 10.9 friction
// bolts at 70 × 70 whose corner bolt's force runs across, toward the column
// edge, which then needs 2d0 = 44 (GB 50017-2003 table 8.3.4): laid 45, a
// plate 300 × 160 × 10, e = 10 + 160/2 + 96 = 186:
//  - the corner bolt: Σ(x² + y²) = 8 × 35² + 4 × (35² + 105²) = 58 800;
//    V/8 = 17.527, M·105/Σ = 140 219 × 186 × 105 / 58 800 = 46.573,
//    M·35/Σ = 15.524: √(46.573² + (15.524 + 17.527)²) = 57.109 against
//    0.9 × 1 × 0.45 × 155 = 62.775: 0.90974.
//  - the plate at the column web, 374 × 10, M = V·186: σ = 111.874
//    (0.52034), τ = 1.5 × 140 219 / 3740 = 56.238 (0.44990), reduced
//    max(111.874, √3 × 56.238 = 97.406) = 111.874 (0.47304).
//  - the bolted part at the flange tips, 300 × 10, M = V·90, through a
//    column of four holes of 22 at ±35, ±105 (4.1.1, the net section, Wn =
//    113 830): σ = 110.864 (0.51565), τ = 70.110 (0.56088), reduced √3 ×
//    70.110 = 121.433 (0.51346).
TEST_F(LinkTest, WeakAxisPlateBoltsTakeTheirEccentricityFromTheColumnWeb)
{
    CLink_BC_HH_WJ_P j;
    ASSERT_EQ(j.WebBolts().GetRowNum(), 4);
    ASSERT_EQ(j.WebBolts().GetColNum(), 2);
    ASSERT_EQ(j.WebBolts().GetColDist().toD(), 70.0);
    ASSERT_EQ(j.PlateRect().GetLx().toD(), 160.0);
    ASSERT_EQ(j.PlateRect().GetLy().toD(), 300.0);
    ASSERT_EQ(j.PlateRect().GetT().toD(), 10.0);
    const std::string book = PinnedCheckBook(j);
    EXPECT_NE(book.find("10.9级-M20"), std::string::npos) << book;
    EXPECT_NE(book.find("腹板螺栓群偏心：e=10+160/2+96=186mm"), std::string::npos) << book;
    struct Row {
        const char* heading;
        const char* item;
        double ratio;
    };
    for (const Row& r :
         {Row{"腹板螺栓群验算", "拉剪应力比", 0.90974}, Row{"连接板焊缝处截面验算", "正应力比", 0.52034},
          Row{"连接板焊缝处截面验算", "剪应力比", 0.44990}, Row{"连接板焊缝处截面验算", "折算应力比", 0.47304},
          Row{"连接板螺栓区截面验算", "正应力比", 0.51565}, Row{"连接板螺栓区截面验算", "剪应力比", 0.56088},
          Row{"连接板螺栓区截面验算", "折算应力比", 0.51346}}) {
        const CResultInfo* row = RowUnder(j, r.heading, r.item);
        ASSERT_NE(row, nullptr) << r.heading << r.item << "\n" << book;
        EXPECT_NEAR(row->m_dValue, r.ratio, 5e-5) << r.heading << r.item;
    }
    EXPECT_EQ(FailedRows(j), "");
}

// Every shear-plate kind, new and redesigned at its default and a heavier
// shear: a design that reports success passes every row its check writes,
// and one that fails says why.
TEST_F(LinkTest, ShearPlateDesignsPassTheRowsTheirChecksWrite)
{
    for (const SLinkType* t : PinnedToolTypes()) {
        std::unique_ptr<CLinkBeamSecILinkBan> j = NewShearPlateJoint(t->key);
        if (!j)
            continue;
        SCOPED_TRACE(t->key);
        j->Generate();
        j->Check();
        EXPECT_EQ(FailedRows(*j), "");
        for (double V : {j->Force(LF_V).toD(), 1.8 * j->Force(LF_V).toD()}) {
            SCOPED_TRACE(V);
            j->Force(LF_V) = V;
            if (j->AutoDesignWithBackup()) {
                j->Generate();
                j->Check();
                EXPECT_EQ(FailedRows(*j), "");
            } else {
                EXPECT_FALSE(j->GetMessage().IsEmpty());
            }
        }
    }
}
