// Anchor bars of an embedded plate (GB 50010-2002 10.9): limits, the
// strength check (6Φ16 HRB335 in 3 rows, C30: αv 0.5938, Vu0 193.4 kN;
// other values worked with python), detailing, design and record.
#include <climits>
#include <cmath>
#include <cstring>

#include "JointTestSupport.h"
#include "LinkBan.h"
#include "LinkSecWall.h"
#include "MJGroup.h"
#include "Mats.h"

namespace {

CPtr<CMatConcrete> ConcreteNamed(const char* name)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    for (auto it = mats.GetBeginMatConcrete(); it != mats.GetEndMatConcrete(); ++it)
        if ((*it)->GetName() == name)
            return *it;
    return CPtr<CMatConcrete>();
}

// The group of the wall-to-beam joint: a wall of C30, a 14 mm plate 200 ×
// 300, bars with end plates.
struct Embedded {
    CLinkSecWall wall;
    CLinkBanRect plate{200, 300};
    CMJGroup group;
    Embedded(int rows, int cols, double d, int grade)
    {
        wall.SetMatCon(ConcreteNamed("C30"));
        plate.SetSBan(PlateOf(14));
        group.SetWallSec(&wall);
        group.SetMaoBan(&plate);
        CSB bar;
        bar.SetDiameter(d);
        bar.SetGrade(grade);
        group.SetSBar(bar);
        group.Set(rows, 100.0, cols, 100.0);
    }
};

} // namespace

using AnchorBarTest = JointTest;

TEST_F(AnchorBarTest, ShearCapacityOfSixBarsInThreeRows)
{
    Embedded e(3, 2, 16, 2);
    EXPECT_EQ(e.group.GetDesc(), "6Φ16锚筋");
    std::string book = sectest::Book([&](COutput& out) {
        out.SetPrecision(4);
        e.group.SetOutput(&out);
        EXPECT_NEAR(e.group.CalMJPu(0.0, 100e3, 0.0).toD(), 100 / 193.4288, 1e-6);
        e.group.OutputRelease();
    });
    EXPECT_TRUE(sectest::Has(book, "=0.5938")) << book;
    EXPECT_TRUE(sectest::Has(book, "=193.4288kN")) << book;
    EXPECT_TRUE(sectest::Has(book, "锚筋强度：fy=300")) << book;
    ASSERT_EQ(e.group.GetResults().size(), 1u);
    EXPECT_EQ(e.group.GetResults()[0].m_strItem, "抗剪应力比");
    EXPECT_EQ(e.group.GetResults()[0].m_strValue, "0.52");
    // An axial force within the tolerance keeps the shear path.
    e.group.CalMJPu(0.5, 100e3, 100e3 * 120);
    EXPECT_EQ(e.group.GetResults()[0].m_strItem, "抗剪应力比");
}

TEST_F(AnchorBarTest, ShearWithItsMomentAsksForBothAreas)
{
    // GB 50010-2002 10.9.1: As ≥ V/(αr·αv·fy) + M/(1.3·αr·αb·fy·z) and
    // As ≥ M/(0.4·αr·αb·fy·z), αb = 0.6 + 0.25·t/d. 9Φ12 of fy 210 in 3
    // rows at 130 (z 260, αr 0.9), an 8 mm plate, C20 (αv = 3.04·√(9.6/210)
    // = 0.65), As = 1017.9 mm², αb = 0.767.
    struct Case {
        double V, M, ratio;
    };
    for (const Case& c : {Case{123e3, 0.0, 1001.2 / 1017.88}, Case{123e3, 5.535e6, 1114.2 / 1017.88},
                          Case{10e3, 20e6, 1327.0 / 1017.88}}) {
        SCOPED_TRACE(c.M);
        Embedded e(3, 3, 12, 0);
        e.wall.SetMatCon(ConcreteNamed("C20"));
        e.plate.SetSBan(PlateOf(8));
        e.group.Set(3, 130.0, 3, 100.0);
        const double ab = 0.6 + 0.25 * 8.0 / 12.0, z = 260.0, k = 0.9 * 210.0;
        const double AsM = c.M / (k * ab * z);
        const double need = std::fmax(c.V / (k * 0.65) + AsM / 1.3, AsM / 0.4);
        const double ratio = e.group.CalMJPu(0.0, c.V, c.M).toD();
        EXPECT_NEAR(ratio, need / e.group.GetAs().toD(), 2e-3);
        EXPECT_NEAR(ratio, c.ratio, 2e-3);
    }
}

// GB 50010-2002 10.9.1 takes the pressure no larger than 0.5·fc·A: on the
// 200 × 300 plate in C30, 0.5 × 14.3 × 60 000 = 429 kN. 500 kN is larger
// and 429 is taken; 300 kN is not and stands.
TEST_F(AnchorBarTest, PressureLineSaysWhichSideOfItsCapItLies)
{
    struct Case {
        double N;
        const char* line;
    } cases[] = {{500e3, "压力：N=500kN，大于0.5fcA=0.5×14.3×60000 ×10^-3=429kN，取N=429kN"},
                 {300e3, "压力：N=300kN，不大于0.5fcA=0.5×14.3×60000 ×10^-3=429kN，取N=300kN"}};
    for (const Case& c : cases) {
        Embedded e(3, 2, 16, 2);
        const std::string book = sectest::Book([&](COutput& out) {
            e.group.SetOutput(&out);
            e.group.CalMJPu(-c.N, 50e3, 0.0);
            e.group.OutputRelease();
        });
        EXPECT_TRUE(sectest::Has(book, c.line)) << book;
    }
}

TEST_F(AnchorBarTest, ShearBarsSpacingLimits)
{
    // GB 50010-2002 10.9.6: rows along the shear at least 6d and 70 mm
    // (Φ12: 72), every spacing at most 300 mm; without shear 3d and 45.
    struct Case {
        double rowDist;
        bool shear, passes;
    };
    for (const Case& c : {Case{65.0, false, true}, Case{65.0, true, false}, Case{72.0, true, true},
                          Case{310.0, true, false}, Case{310.0, false, true}}) {
        SCOPED_TRACE(c.rowDist);
        SCOPED_TRACE(c.shear);
        Embedded e(3, 2, 12, 0);
        e.group.Set(3, c.rowDist, 2, 100.0);
        e.plate.SetLy(2.0 * c.rowDist + 100.0);
        e.group.SetLength(300);
        EXPECT_EQ(e.group.CheckMJConstruct(c.shear), c.passes);
        bool spacingRows = true;
        for (const CResultInfo& r : e.group.GetResults())
            if (r.m_strItem == CString("行间距(mm)"))
                spacingRows = spacingRows && r.m_bPassed;
        EXPECT_EQ(spacingRows, c.passes);
    }
    // A design under shear keeps its rows within both limits.
    Embedded d(3, 2, 12, 0);
    ASSERT_TRUE(d.group.AutoDesign(0.0, 50e3, 0.0, false, 0.0, 900));
    EXPECT_GE(d.group.GetRowDist().toD(), 72.0);
    EXPECT_LE(d.group.GetRowDist().toD(), 300.0);
    EXPECT_TRUE(d.group.CheckMJConstruct(true));
}

TEST_F(AnchorBarTest, DesignStrengthByGrade)
{
    // fy 300 for HRB335 (GB 50010-2002 table 4.2.3-1), 210 for the others.
    const double expected[5] = {0.6265548, 0.6265548, 0.5169861, 0.6265548, 0.6265548};
    for (int grade = 0; grade <= 4; ++grade) {
        Embedded e(3, 2, 16, grade);
        EXPECT_NEAR(e.group.CalMJPu(0.0, 100e3, 0.0).toD(), expected[grade], 1e-6) << grade;
    }
}

TEST_F(AnchorBarTest, RowFactor)
{
    const double factor[6] = {0, 1.0, 1.0, 0.9, 0.85, 0.85};
    for (int rows = 1; rows <= 5; ++rows) {
        Embedded one(rows, 2, 16, 2);
        Embedded base(1, 2, 16, 2);
        const double r = one.group.CalMJPu(0.0, 100e3, 0.0).toD();
        const double r1 = base.group.CalMJPu(0.0, 100e3, 0.0).toD();
        EXPECT_NEAR(r * rows * factor[rows], r1, 1e-9) << rows;
    }
}

TEST_F(AnchorBarTest, PullWithShearAsksForTheClausesArea)
{
    // N 100 kN, V 80 kN at e 150 mm, GB 50010-2002 10.9.1-1, αb = 0.6 +
    // 0.25 × 14/16 = 0.81875, z 200: 80e3/(0.9 × 0.59385 × 300) + 100e3/(0.8
    // × 0.81875 × 300) + 12e6/(1.3 × 0.9 × 0.81875 × 300 × 200) = 498.94 +
    // 508.91 + 208.77 = 1 216.6 mm² > 6 × 201.06 = 1 206.4 (10.9.1-2:
    // 508.91 + 678.54 = 1 187.4): 1.0085, the bars are too few. The shear
    // and its moment of the other sense ask the same.
    Embedded e(3, 2, 16, 2);
    EXPECT_NEAR(e.group.CalMJPu(100e3, 80e3, 80e3 * 150).toD(), 1.0085032, 1e-6);
    EXPECT_EQ(e.group.GetResults()[0].m_strItem, "抗拉应力比");
    EXPECT_EQ(e.group.GetResults()[0].m_strResult, "不满足");
    EXPECT_NEAR(e.group.CalMJPu(100e3, -80e3, -80e3 * 150).toD(), 1.0085032, 1e-6);
    const std::string book = sectest::Book([&](COutput& out) {
        e.group.SetOutput(&out);
        EXPECT_GT(e.group.CalMJPu(100e3, 120e3, 120e3 * 150).toD(), 1.0);
        e.group.OutputRelease();
    });
    EXPECT_TRUE(sectest::Has(book, " > As=1206.37")) << book;
    EXPECT_EQ(e.group.GetResults()[0].m_strResult, "不满足");
}

TEST_F(AnchorBarTest, PullJustAboveNilAsksNoLessThanNoPull)
{
    // 6Φ16 in 3 rows, V 100 kN at e 120 (M 12 kN·m), GB 50010-2002 10.9.1:
    // at N = 0, As1 = 100e3/(0.9 × 0.59385 × 300) + 12e6/(1.3 × 0.9 ×
    // 0.81875 × 300 × 200) = 623.68 + 208.77 = 832.45 mm² (As2 = 678.54),
    // 832.45/1 206.37 = 0.69005; a pull of 5 N adds 5/(0.8 × 0.81875 ×
    // 300) = 0.025 mm²: 0.69007.
    Embedded e(3, 2, 16, 2);
    EXPECT_NEAR(e.group.CalMJPu(0.0, 100e3, 100e3 * 120).toD(), 0.6900521, 1e-6);
    EXPECT_NEAR(e.group.CalMJPu(5.0, 100e3, 100e3 * 120).toD(), 0.6900732, 1e-6);
}

TEST_F(AnchorBarTest, SingleRowWithoutAndWithAMoment)
{
    // 2Φ16 in one row, N 50 kN, V 10 kN, no moment, 10.9.1-1:
    // 10e3/(1 × 0.59385 × 300) + 50e3/(0.8 × 0.81875 × 300) = 56.13 +
    // 254.45 = 310.58 mm² of 402.12, 0.77236.
    Embedded e(1, 2, 16, 2);
    EXPECT_NEAR(e.group.CalMJPu(50e3, 10e3, 0.0).toD(), 0.7723588, 1e-6);
    // A moment finds no lever arm in one row.
    EXPECT_EQ(e.group.CalMJPu(50e3, 10e3, 10e3 * 100).toD(), kLEleNoRatio);
    EXPECT_FALSE(e.group.GetResults()[0].m_bPassed);
    // Without a shear the eccentricity is nil, not a division by zero.
    Embedded f(3, 2, 16, 2);
    const std::string book = sectest::Book([&](COutput& out) {
        f.group.SetOutput(&out);
        f.group.CalMJPu(50e3, 0.0, 0.0);
        f.group.OutputRelease();
    });
    EXPECT_FALSE(sectest::Has(book, "nan")) << book;
    EXPECT_FALSE(sectest::Has(book, "inf")) << book;
}

TEST_F(AnchorBarTest, AnchorageLength)
{
    struct Case {
        const char* concrete;
        double d;
        int type;
        double la;
    };
    const Case cases[] = {{"C30", 16, 2, 250}, {"C30", 16, 0, 480}, {"C20", 16, 0, 640},
                          {"C25", 8, 0, 250},  {"C80", 20, 0, 600}, {"C20", 8, 1, 250}};
    for (const Case& c : cases) {
        Embedded e(3, 2, c.d, 2);
        e.wall.SetMatCon(ConcreteNamed(c.concrete));
        e.group.SetMJType(c.type);
        EXPECT_NEAR(e.group.GetMinAnchorLength().toD(), c.la, 1e-9) << c.concrete << " " << c.d;
    }
    // C15 with bars of 10 mm or more: no basic length.
    CMatConcrete c15;
    c15.SetTypeDetail(0);
    Embedded e(3, 2, 28, 2);
    e.wall.SetMatCon(CPtr<CMatConcrete>(new CMatConcrete(c15)));
    EXPECT_NEAR(e.group.GetMinAnchorLength().toD(), 280, 1e-9);
    e.group.SetMJType(0);
    EXPECT_NEAR(e.group.GetMinAnchorLength().toD(), 250, 1e-9);
}

TEST_F(AnchorBarTest, LayoutLimitsAndDetailing)
{
    Embedded e(3, 2, 16, 2);
    EXPECT_EQ(e.group.GetRowDistMin().toD(), 48);
    EXPECT_EQ(e.group.GetEageDistMin().toD(), 32);
    EXPECT_EQ(e.group.GetMaoBanMinT().toD(), 12.5);
    EXPECT_EQ(e.group.GetMaoBanMinB().toD(), 48 + 64);
    EXPECT_EQ(e.group.GetMaoBanMinH().toD(), 96 + 64);
    EXPECT_EQ(e.group.GetEageDistMax().toD(), 168);
    e.group.SetLength(300);
    EXPECT_TRUE(e.group.CheckMJConstruct());
    ASSERT_EQ(e.group.GetResults().size(), 6u);
    EXPECT_EQ(e.group.GetResults()[4].m_strValue, "300.0");
    EXPECT_EQ(e.group.GetResults()[5].m_strLimit, "最小限值12.5");

    // One row: no row distance, which fails its minimum.
    e.group.SetRowNum(1);
    EXPECT_EQ(e.group.GetRowDist().toD(), 0);
    e.group.SetRowDist(100);
    EXPECT_EQ(e.group.GetRowDist().toD(), 0);
    EXPECT_FALSE(e.group.CheckMJConstruct());
    EXPECT_FALSE(e.group.GetResults()[0].m_bPassed);
}

TEST_F(AnchorBarTest, AutomaticDesignAddsBarsUntilTheCheckPasses)
{
    Embedded e(3, 2, 16, 2);
    EXPECT_TRUE(e.group.AutoDesign(0.0, 100e3, 100e3 * 150, false, 0.0, 400));
    EXPECT_EQ(e.group.GetBarNum(), 6);
    EXPECT_EQ(e.group.GetLength().toD(), 255);
    EXPECT_EQ(e.group.GetColDist().toD(), 60);
    EXPECT_EQ(e.plate.GetLx().toD(), 2 * 45 + 60);
    EXPECT_EQ(e.plate.GetLy().toD(), 400);
    EXPECT_EQ(e.group.GetRowDist().toD(), 155);
    // 240 kN is more than 6 bars carry (193.4 kN) and less than 8 do in 4
    // rows of 2 (0.85 · 0.5938 · 300 · 1608.5 = 243.6 kN); 7 is never tried.
    EXPECT_TRUE(e.group.AutoDesign(0.0, 240e3, 0.0, false, 0.0, 400));
    EXPECT_EQ(e.group.GetRowNum(), 4);
    EXPECT_EQ(e.group.GetColNum(), 2);
    // 300 kN: 9 bars in 3 rows (290.2 kN) fail, 10 in 5 rows of 2 pass.
    EXPECT_TRUE(e.group.AutoDesign(0.0, 300e3, 0.0, false, 0.0, 400));
    EXPECT_EQ(e.group.GetRowNum(), 5);
    EXPECT_EQ(e.group.GetColNum(), 2);
    EXPECT_TRUE(LEleRatioPasses(e.group.GetResults()[0].m_dValue));
    // The first layout higher than the limit fails at once.
    EXPECT_FALSE(e.group.AutoDesign(0.0, 100e3, 0.0, true, 150.0, 400));
}

TEST_F(AnchorBarTest, AutomaticDesignEndsWhenNoLayoutCarriesTheLoad)
{
    // No wall: no concrete strength, no capacity. The search ends.
    Embedded e(3, 2, 16, 2);
    e.group.SetWallSec(nullptr);
    EXPECT_FALSE(e.group.AutoDesign(0.0, 100e3, 0.0, false, 0.0, 400));
    EXPECT_LE(e.group.GetBarNum(), 100);
}

TEST_F(AnchorBarTest, CopiesCarryNoLinksAndTheRecordHasNoLength)
{
    Embedded e(3, 2, 20, 2);
    e.group.SetLength(400);
    std::unique_ptr<CObj> clone(e.group.Clone());
    CMJGroup& c = static_cast<CMJGroup&>(*clone);
    EXPECT_EQ(c.GetMaoBan(), nullptr);
    EXPECT_EQ(c.GetWallSec(), nullptr);
    EXPECT_EQ(c.GetDesc(), "6Φ20锚筋");
    EXPECT_TRUE(c == e.group);
    CMJGroup back;
    qdtest::ReadBack(e.group, back);
    EXPECT_TRUE(back == e.group);
    EXPECT_EQ(back.GetLength().toD(), 400);
    const std::vector<uint8_t> bytes = qdtest::SaveToBytes(e.group);
    const std::vector<uint8_t> tail = CRecordBytes().I32(3).I32(2).F64(100).F64(100).F64(400).I32(2).Get();
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<long>(tail.size())));
}

TEST_F(AnchorBarTest, BarsAreDrawnAsCirclesFaceOnAndWithTheirEndsEdgeOn)
{
    Embedded e(3, 2, 16, 2);
    e.group.SetLength(250);
    e.group.SetPlane(2);
    CPtr<CGraph> face = JointGraph();
    e.group.OutputGraph(face, 0, 2, false);
    EXPECT_EQ(CountByLayer(*face), (std::map<std::string, int>{{"GEle.GCircle Bolt", 6}}));
    CPtr<CGraph> side = JointGraph();
    e.group.OutputGraph(side, 0, 0, false);
    EXPECT_EQ(CountByLayer(*side), (std::map<std::string, int>{{"GEle.GLine Bolt", 3 * 6}}));
    e.group.SetMJType(1);
    CPtr<CGraph> hook = JointGraph();
    e.group.OutputGraph(hook, 0, 0, false);
    EXPECT_EQ(Lines(*hook).size(), 3u * 8u);
    // The bars start at the wall face less the plate.
    EXPECT_EQ(Lines(*hook)[0]->p1.x.toD(), 150.0 - 14.0);
}

TEST_F(AnchorBarTest, CountsOutsideTheirRuleAreNeitherStoredNorRead)
{
    // The record ends rows, columns, two spacings, the length and the end
    // type: a count damaged to INT_MIN, 0 or beyond what a group holds is
    // refused when read, and the group never multiplies it.
    Embedded e(3, 2, 20, 2);
    e.group.SetLength(400);
    std::vector<uint8_t> good = qdtest::SaveToBytes(e.group);
    const size_t rowsAt = good.size() - (4 + 4 + 8 + 8 + 8 + 4);
    for (int32_t bad : {INT32_MIN, -1, 0, CMJGroup::kMaxCount + 1, INT32_MAX}) {
        for (size_t at : {rowsAt, rowsAt + 4}) {
            SCOPED_TRACE(bad);
            std::vector<uint8_t> bytes = good;
            std::memcpy(&bytes[at], &bad, sizeof bad);
            CMJGroup back;
            CStream in = CStream::FromBytes(bytes);
            EXPECT_THROW(back.Load(in), const char*);
            EXPECT_EQ(back.GetBarNum(), 6) << "the group keeps its own counts";
        }
    }
    // Set from code, such a count gives no bars and no record.
    e.group.SetRowNum(INT32_MIN);
    EXPECT_EQ(e.group.GetBarNum(), 0);
    EXPECT_EQ(e.group.GetAs().toD(), 0.0);
    EXPECT_THROW(qdtest::SaveToBytes(e.group), const char*);
    e.group.SetRowNum(CMJGroup::kMaxCount);
    e.group.SetColNum(CMJGroup::kMaxCount);
    EXPECT_EQ(e.group.GetBarNum(), 10000);
    CMJGroup back;
    qdtest::ReadBack(e.group, back);
    EXPECT_EQ(back.GetRowNum(), CMJGroup::kMaxCount);
}
