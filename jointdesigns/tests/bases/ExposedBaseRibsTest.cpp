// The ribs of the exposed rigid base stand out from the column as
// cantilevers: each carries the bed's bearing on its strip of the plate and
// the rods' pull into the column, checked on its section at the column
// face (GB 50017-2003 4.1.1, 4.1.2). The default base: column
// H-390×198×10×14, plate 630 × 440, six M24 at x ±265 and y 0, ±170; the
// ribs (set 14 thick) 110 long, 250 high less the 30 cut at the column's
// foot: h = 220 at the face.
// - X ribs, at y = ±(99 − 7) = ±92: the strip between them beyond the
//   flange counts half to each (92), the corner outside one (220 − 92 =
//   128) half to it and half to the y rib: w = 156.
// - Y ribs, at x = ±(390 − 14)/2 = ±188: 188 between them and half of the
//   corner, (315 − 188)/2 = 63.5: w = 251.5.
// N 500 kN alone: q = 500 000/(630 × 440) = 1.8038 N/mm². The y rib: V =
// 1.8038 × 251.5 × 110 = 49 903 N, τ = 1.5V/(220 t); σ = 6·V·55/(t·220²).
// At t 14: τ 24.30 (0.194). With 6 mm ribs the y ribs stand at ±192, w =
// 192 + (315 − 192)/2 = 253.5; at N 1 500 kN q 5.411, V 150 893, τ = 171.5
// > 125 (1.372, fails), σ = 171.5 (0.798).
// N −200 kN alone: each rod pulls 33.33 kN; on the x rib its lever is 265 −
// 195 = 70: σ = 6 × 33 333 × 70/(14 × 220²) = 20.66 (0.096).
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "DrawingTexts.h"
#include "Link_Base_H_RN.h"
#include "SecData.h"

namespace {

class ExposedRibsTest : public BaseTest {};

const CResultInfo* RibRow(const CLinkBase& j, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        under = under || r.m_strItem == CString(heading);
        if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

// The x and y ribs t thick under N alone, checked; the book.
std::string CheckedWithRibs(CLink_Base_H_RN& j, double t, double N)
{
    const CPtr<CMatSteel> steel = j.XRib1().GetMat();
    for (CLinkBanRib1* r : {&j.XRib1(), &j.XRib2(), &j.YRib1(), &j.YRib2()})
        r->SetSBan(t, steel);
    LoadBase(j, N, 0.0, 0.0, 0.0, 0.0);
    return CheckedBook(j);
}

} // namespace

TEST_F(ExposedRibsTest, RibsCarryTheBedAndTheRodsIntoTheColumn)
{
    CLink_Base_H_RN j;
    j.Generate();
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 440.0);
    ASSERT_EQ(j.YRib1().GetLx().toD(), 110.0);
    ASSERT_EQ(j.YRib1().GetLy().toD() - j.YRib1().GetCutY1().toD(), 220.0);
    const double q500 = 500e3 / (630.0 * 440.0);
    const struct {
        double N, t;
        const char* heading;
        const char* item;
        double ratio;
        bool passed;
    } cases[] = {
        {500e3, 14.0, "Y向加劲肋根部截面验算", "剪应力比", 1.5 * q500 * 251.5 * 110.0 / (220.0 * 14.0) / 125.0, true},
        {500e3, 14.0, "X向加劲肋根部截面验算", "剪应力比", 1.5 * q500 * 156.0 * 110.0 / (220.0 * 14.0) / 125.0, true},
        {1500e3, 6.0, "Y向加劲肋根部截面验算", "剪应力比", 1.5 * 3.0 * q500 * 253.5 * 110.0 / (220.0 * 6.0) / 125.0,
         false},
        {1500e3, 6.0, "Y向加劲肋根部截面验算", "正应力比",
         6.0 * 3.0 * q500 * 253.5 * 110.0 * 55.0 / (6.0 * 220.0 * 220.0) / 215.0, true},
        {-200e3, 14.0, "X向加劲肋根部截面验算", "正应力比", 6.0 * (200e3 / 6.0) * 70.0 / (14.0 * 220.0 * 220.0) / 215.0,
         true},
    };
    EXPECT_NEAR(cases[0].ratio, 0.1944, 1e-4);
    EXPECT_NEAR(cases[2].ratio, 1.372, 1e-3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + c.item + " N " + std::to_string(c.N));
        const std::string book = CheckedWithRibs(j, c.t, c.N);
        const CResultInfo* row = RibRow(j, c.heading, c.item);
        ASSERT_NE(row, nullptr) << book;
        EXPECT_NEAR(row->m_dValue, c.ratio, 1e-3) << book;
        EXPECT_EQ(row->m_bPassed, c.passed);
        if (!c.passed) {
            EXPECT_FALSE(j.IsAllPassed());
        }
    }
}

TEST_F(ExposedRibsTest, DesignThickensRibsThatCannotCarryTheirStrip)
{
    // Designed under N 1 500 kN the ribs carry their strips, or the design
    // says which row fails.
    CLink_Base_H_RN j;
    j.Generate();
    LoadBase(j, 1500e3, 0.0, 0.0, 0.0, 0.0);
    const bool designed = j.DesignAndCheck();
    j.Generate();
    j.Check();
    EXPECT_EQ(designed, j.IsAllPassed()) << j.GetMessage().str();
    if (designed) {
        const CResultInfo* row = RibRow(j, "Y向加劲肋根部截面验算", "剪应力比");
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->m_bPassed);
    } else {
        EXPECT_FALSE(j.GetMessage().IsEmpty());
    }
}

// The y rib's root is welded to the column by a fillet on each face along
// its 220 mm root (GB 50017-2003 7.1.3): V along the lines, M = V·L/2 in
// the rib's plane, lw = 220 − 2hf, he = 0.7hf,
//   σf = 6M/(2·he·lw²), τf = V/(2·he·lw), √((σf/1.22)² + τf²) ≤ 160.
// The leg starts at the least 8.2.7 allows, 1.5√14 = 5.6 → 6 (rib 12,
// flange 14), at most 1.2 × 12 = 14, and is raised 1 mm at a time until
// the weld holds. Under N alone q = N/(630 × 440); 12 mm ribs stand at x
// ±189, w = 189 + (315 − 189)/2 = 252, L 110:
// - N 500 kN: V = 500e3 × 252 × 110/277 200 = 50 000 N, hf 6 (lw 208):
//   σf 45.40, τf 28.62, √(37.21² + 28.62²) = 46.95, 0.2934;
// - N 1 900 kN: V = 190 000 N; at hf 6 σf 172.53, τf 108.75, 178.39 > 160,
//   so hf 7 (lw 206): σf 150.77, τf 94.12, 155.34, 0.9709, while the
//   section's τ = 1.5V/(220 × 12) = 107.95 (0.864) holds: the weld sets
//   the leg;
// - 24 mm ribs (x ±183, w 249), N 4 048 kN: V = 399 981 N; the leg may not
//   pass 1.2 × 14 = 16 (the flange), hf 16 (lw 188): σf 166.72, τf 94.98,
//   166.42, 1.040 fails while the section's τ 113.6 (0.909) holds.
TEST_F(ExposedRibsTest, RibWeldsToTheColumnCarryTheRibsLoad)
{
    CLink_Base_H_RN j;
    j.Generate();
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 630.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 440.0);
    ASSERT_EQ(j.YRib1().GetLx().toD(), 110.0);
    ASSERT_EQ(j.ColumnEnd().Get(SEC_TF1).toD(), 14.0);
    const auto ratio = [](double V, double hf) {
        const double lw = 220.0 - 2.0 * hf, he = 0.7 * hf;
        const double sf = 6.0 * V * 55.0 / (2.0 * he * lw * lw), tf = V / (2.0 * he * lw);
        return std::sqrt(sf * sf / (1.22 * 1.22) + tf * tf) / 160.0;
    };
    const struct {
        double N, t, w, hf;
        bool passed;
    } cases[] = {
        {500e3, 12.0, 252.0, 6.0, true},
        {1900e3, 12.0, 252.0, 7.0, true},
        {4048e3, 24.0, 249.0, 16.0, false},
    };
    EXPECT_NEAR(ratio(50000.0, 6.0), 0.2934, 1e-4);
    EXPECT_NEAR(ratio(190000.0, 6.0), 1.1150, 1e-4);
    EXPECT_NEAR(ratio(190000.0, 7.0), 0.9709, 1e-4);
    EXPECT_NEAR(ratio(399981.0, 16.0), 1.0401, 1e-4);
    for (const auto& c : cases) {
        SCOPED_TRACE("N " + std::to_string(c.N));
        const std::string book = CheckedWithRibs(j, c.t, c.N);
        const double V = c.N / (630.0 * 440.0) * c.w * 110.0;
        const CResultInfo* stress = RibRow(j, "Y向加劲肋与柱角焊缝验算", "应力比");
        const CResultInfo* leg = RibRow(j, "Y向加劲肋与柱角焊缝验算", "焊脚高度(mm)");
        ASSERT_NE(stress, nullptr) << book;
        ASSERT_NE(leg, nullptr) << book;
        EXPECT_NEAR(stress->m_dValue, ratio(V, c.hf), 1e-3) << book;
        EXPECT_EQ(stress->m_bPassed, c.passed);
        EXPECT_EQ(leg->m_dValue, c.hf);
        const CResultInfo* section = RibRow(j, "Y向加劲肋根部截面验算", "剪应力比");
        ASSERT_NE(section, nullptr);
        EXPECT_TRUE(section->m_bPassed);
        EXPECT_NE(book.find("Y向加劲肋与柱角焊缝验算"), std::string::npos);
    }
    // The drawing notes each rib's legs on its detail, as ezdxf reads it,
    // its root's and then its foot's (on the plate, RibWeldsToThePlate...):
    // at N 1 900 kN the x ribs' 6 (V = 1.9e6 × 156.5 × 110/277 200 =
    // 117 996 N, which hf 6 carries: 0.692) and 7 (the least on the 20
    // plate: 0.960), the y ribs' 7 and 13 (V 190 000: at hf 12, lw 66, σf
    // 171.36, τf 77.11, 160.23 > 160; at 13, lw 64, σf 163.12, τf 71.18,
    // 0.947).
    EXPECT_NEAR(ratio(117996.0, 6.0), 0.6924, 1e-4);
    CheckedWithRibs(j, 12.0, 1900e3);
    const qdtest::CTempFolder dir;
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    const std::string path = dir.File("rn.dxf");
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    std::string notes;
    for (const structtest::SDxfText& t : structtest::ReadDxfTexts(path, true).texts)
        if (t.text.rfind("双面角焊缝", 0) == 0)
            notes += t.text + ";";
    EXPECT_EQ(notes, "双面角焊缝hf=6;双面角焊缝hf=7;双面角焊缝hf=7;双面角焊缝hf=13;");
}

// The foot of a rib is welded to the plate by a fillet on each face along
// its bottom edge, 110 − 20 (the cut at the column's foot) = 90 long, lw =
// 90 − 2hf, he = 0.7hf (GB 50017-2003 7.1.3). The rib's whole load V
// crosses them (the bed presses the plate up on the rib, a rod's nut pulls
// it off): σf = V/(2·he·lw). As the rib cantilevers from the column the
// plate welded under it draws a shear flow along them of at most the
// rib's own greatest, 1.5V/h, h the rib's least depth up to the load (220
// at the root, less where the load stands on the chamfer at the free
// end): τf = 1.5V/(2·he·h); √((σf/1.22)² + τf²) ≤ 160. The leg starts at
// the least 8.2.7 allows on the 20 plate, 1.5√20 = 6.7 → 7, at most 1.2 ×
// 12 = 14.
// - Default forces (N 300 kN, Vx 80 kN, My 80 kN·m): the bed's σc 4.866
//   (its row: 4.866/9.6 = 0.5069). The y ribs, w 252: V = 4.866 × 252 ×
//   110 = 134 886 N; hf 7 (lw 76): σf 181.10, τf 93.84, 1.0976 fails, so
//   hf 8 (lw 74): σf 162.75, τf 82.11, 0.9790; the x ribs, w 156.5: V =
//   83 768 N, hf 7: σf 112.47, τf 58.28, 0.6817.
// - N 2 150 kN alone, 12 mm ribs: the y ribs' V = 2.15e6/277 200 × 252 ×
//   110 = 215 000 N; even hf 14 (lw 62): σf 176.93, τf 74.79, 1.0198
//   fails, while the rib's section (τ = 1.5V/(220 × 12) = 122.16, 0.977)
//   and its root's welds (hf 8: 0.977) hold: the foot governs.
// - N −200 kN alone: each rod pulls 33 333 N, on the x rib 265 − 195 = 70
//   from the column, where the chamfer (125 over the last 55 of 110) has
//   left 250 − 125 × 15/55 = 215.91 of its depth: hf 7, σf 44.75, τf =
//   1.5 × 33 333/(9.8 × 215.91) = 23.63, 0.2727.
TEST_F(ExposedRibsTest, RibWeldsToThePlateCarryTheRibsLoad)
{
    const auto ratio = [](double V, double hf, double h) {
        const double lw = 90.0 - 2.0 * hf, he = 0.7 * hf;
        const double sf = V / (2.0 * he * lw), tf = 1.5 * V / (2.0 * he * h);
        return std::sqrt(sf * sf / (1.22 * 1.22) + tf * tf) / 160.0;
    };
    const double q = 4.866, h70 = 250.0 - 125.0 * 15.0 / 55.0;
    EXPECT_NEAR(ratio(q * 252.0 * 110.0, 7.0, 220.0), 1.0976, 1e-4);
    EXPECT_NEAR(ratio(q * 252.0 * 110.0, 8.0, 220.0), 0.9790, 1e-4);
    EXPECT_NEAR(ratio(q * 156.5 * 110.0, 7.0, 220.0), 0.6817, 1e-4);
    EXPECT_NEAR(ratio(215000.0, 14.0, 220.0), 1.0198, 1e-4);
    EXPECT_NEAR(ratio(200e3 / 6.0, 7.0, h70), 0.2727, 1e-4);

    // Default forces on the default joint: its own ribs, 12 thick.
    {
        CLink_Base_H_RN j;
        j.Generate();
        ASSERT_EQ(j.YRib1().GetT().toD(), 12.0);
        ASSERT_EQ(j.BasePlate().GetT().toD(), 20.0);
        const std::string book = CheckedBook(j);
        const CResultInfo* bed = FindBaseRow(j.Results(), "抗压应力比");
        ASSERT_NE(bed, nullptr);
        ASSERT_NEAR(bed->m_dValue, q / 9.6, 1e-4);
        const struct {
            const char* heading;
            double ratio, hf;
        } cases[] = {{"Y向加劲肋与底板角焊缝验算", ratio(q * 252.0 * 110.0, 8.0, 220.0), 8.0},
                     {"X向加劲肋与底板角焊缝验算", ratio(q * 156.5 * 110.0, 7.0, 220.0), 7.0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.heading);
            const CResultInfo* stress = RibRow(j, c.heading, "应力比");
            const CResultInfo* leg = RibRow(j, c.heading, "焊脚高度(mm)");
            ASSERT_NE(stress, nullptr) << book;
            ASSERT_NE(leg, nullptr) << book;
            EXPECT_NEAR(stress->m_dValue, c.ratio, 1e-3) << book;
            EXPECT_TRUE(stress->m_bPassed);
            EXPECT_EQ(leg->m_dValue, c.hf);
        }
        EXPECT_TRUE(j.IsAllPassed());
    }

    CLink_Base_H_RN j;
    j.Generate();
    {
        SCOPED_TRACE("N 2 150 kN");
        const std::string book = CheckedWithRibs(j, 12.0, 2150e3);
        const CResultInfo* stress = RibRow(j, "Y向加劲肋与底板角焊缝验算", "应力比");
        const CResultInfo* leg = RibRow(j, "Y向加劲肋与底板角焊缝验算", "焊脚高度(mm)");
        ASSERT_NE(stress, nullptr) << book;
        ASSERT_NE(leg, nullptr) << book;
        EXPECT_NEAR(stress->m_dValue, ratio(215000.0, 14.0, 220.0), 1e-3) << book;
        EXPECT_FALSE(stress->m_bPassed);
        EXPECT_EQ(leg->m_dValue, 14.0);
        EXPECT_FALSE(j.IsAllPassed());
        for (const char* heading : {"Y向加劲肋根部截面验算", "Y向加劲肋与柱角焊缝验算"}) {
            bool under = false;
            for (const CResultInfo& r : j.Results()) {
                if (r.m_nKey2 == LROW_HEAD)
                    under = r.m_strItem == CString(heading);
                else if (under) {
                    EXPECT_TRUE(r.m_bPassed) << heading << " " << r.m_strItem.str();
                }
            }
        }
    }
    {
        SCOPED_TRACE("N -200 kN");
        const std::string book = CheckedWithRibs(j, 12.0, -200e3);
        const CResultInfo* stress = RibRow(j, "X向加劲肋与底板角焊缝验算", "应力比");
        ASSERT_NE(stress, nullptr) << book;
        EXPECT_NEAR(stress->m_dValue, ratio(200e3 / 6.0, 7.0, h70), 1e-4) << book;
    }
}

// A web of 7 takes a rib's fillet no larger than 1.2 × 7 = 8.4 → 8 (GB
// 50017-2003 8.2.7), however thick the rib: with four rod columns 180 apart
// the web ribs carry N 300 kN and My 110 kN·m into that web,
// and no leg lets their welds do so. The design refuses in the welds'
// name and names their failing row with its figure.
TEST_F(ExposedRibsTest, RibWeldThatNoLegMendsRefusesTheDesign)
{
    CLink_Base_H_RN j;
    CPtr<CSecBase> sec = j.ColumnEnd().GetSec();
    sec->Set(SEC_TW, 7.0);
    j.ColumnEnd().SetSec(sec, nullptr);
    CAnchorRodGroup& rods = j.AnchorGroup();
    rods.Set(rods.GetRowNum(), rods.GetRowDist(), 4, 180.0);
    j.DesignRibs();
    LoadBase(j, 300e3, 0.0, 0.0, 0.0, 110e6);
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    const std::string why = j.GetMessage().str();
    const std::string words = "腹板加劲肋与柱角焊缝无法满足受力条件,自动设计失败!不满足项：";
    ASSERT_EQ(why.rfind(words, 0), 0u) << why;
    ASSERT_TRUE(j.WebRib1().IsExist());
    j.Generate();
    j.Check();
    const CResultInfo* stress = RibRow(j, "腹板加劲肋与柱角焊缝验算", "应力比");
    const CResultInfo* leg = RibRow(j, "腹板加劲肋与柱角焊缝验算", "焊脚高度(mm)");
    ASSERT_NE(stress, nullptr);
    ASSERT_NE(leg, nullptr);
    EXPECT_FALSE(stress->m_bPassed);
    EXPECT_EQ(leg->m_dValue, 8.0);
    EXPECT_EQ(why.substr(words.size()), CLinkBase::FailingRowText(*stress).str());
}

// With the flange ribs on, a rib 610 × 250 × 14 (cut 125 × 55 at both top
// corners) is welded across each pair of flange tips; the y ribs (95 long,
// 12 thick, 250 high less the 30 cut at their foot) stand on it in line
// with the flanges (x ±189), and there are no x ribs (three rod rows).
// Beyond each flange the flange rib is a cantilever L = (610 − 390)/2 =
// 110 from the flange tip, 250 deep there (the chamfer is on its last 55),
// carrying the plate between the flange ribs (198/2 = 99), under itself
// (14) and half the corner outside it ((220 − 99 − 14)/2 = 53.5): w =
// 166.5; a rod's lever 265 − 195 = 70. Its welds on the flange tip, one
// each face along its 250 height, take also the y rib standing there: its
// V and its moment about the tip, lever 14 further than about its own
// root, added (the two moments stand in perpendicular planes; their sum
// bounds the welds' normal stress): σf = 6M/(2·he·lw²), τf = V/(2·he·lw),
// lw = 250 − 2hf, he = 0.7hf; the leg from 1.5√14 → 6 up to 1.2 × 14 → 16
// (GB 50017-2003 7.1.3, 8.2.7). Its foot's welds on the 20 plate, 110
// long, as the other ribs' feet (legs 1.5√20 → 7 up).
// - Default forces, the bed's q = 4.866: the flange rib's V = 4.866 ×
//   166.5 × 110 = 89 121 N at e 55: τ = 1.5V/(250 × 14) = 38.19 (0.306),
//   σ = 6 × 89 121 × 55/(14 × 250²) = 33.61 (0.156). The y rib (w 189 +
//   63 = 252) delivers V = 4.866 × 252 × 95 = 116 491 N at 95/2 + 14 =
//   61.5: the tip's welds take V = 205 612 N, M = 89 121 × 55 + 116 491 ×
//   61.5 = 12.066 kN·m; at hf 6 (lw 238) σf 152.15, τf 102.85, 161.65 >
//   160, so hf 7 (lw 236): σf 132.64, τf 88.90, 140.44 (0.878). Its foot
//   at hf 7 (lw 96, h 250): σf = 89 121/940.8 = 94.73, τf = 1.5 × 89
//   121/2 450 = 54.56, 94.90 (0.593).
// - N −840 kN alone with the flange rib 8 thick (the leg on the tips at
//   most 1.2 × 8 → 9): each rod pulls 140 kN, on the flange rib at 70 and
//   on the y rib at 170 − 99 − 8 = 63, 71 from the tip: V = 280 kN, M =
//   140 × (70 + 71) = 19.74 kN·m; at hf 9 (lw 232, he 6.3) σf 174.63, τf
//   95.79, √(143.14² + 95.79²) = 172.24 (1.0765) fails, while the flange
//   rib's section (τ = 1.5 × 140 000/(250 × 8) = 105, 0.84), its foot
//   (hf 7: 0.983), the y rib's root (hf 6: 0.899) and foot (hf 11: 0.965)
//   hold: the flange rib's welds on the tips govern.
TEST_F(ExposedRibsTest, FlangeRibsCarryTheirOutstandAndTheYRibsIntoTheFlangeTips)
{
    const auto tipRatio = [](double V, double M, double hf) {
        const double lw = 250.0 - 2.0 * hf, he = 0.7 * hf;
        const double sf = 6.0 * M / (2.0 * he * lw * lw), tf = V / (2.0 * he * lw);
        return std::sqrt(sf * sf / (1.22 * 1.22) + tf * tf) / 160.0;
    };
    const auto footRatio = [](double V, double hf, double h) {
        const double lw = 110.0 - 2.0 * hf, he = 0.7 * hf;
        const double sf = V / (2.0 * he * lw), tf = 1.5 * V / (2.0 * he * h);
        return std::sqrt(sf * sf / (1.22 * 1.22) + tf * tf) / 160.0;
    };
    const double q = 4.866, V0 = q * 166.5 * 110.0, Vy = q * 252.0 * 95.0;
    EXPECT_NEAR(tipRatio(V0 + Vy, V0 * 55.0 + Vy * 61.5, 6.0), 1.0103, 1e-3);
    EXPECT_NEAR(tipRatio(V0 + Vy, V0 * 55.0 + Vy * 61.5, 7.0), 0.8778, 1e-3);
    EXPECT_NEAR(footRatio(V0, 7.0, 250.0), 0.5931, 1e-3);
    EXPECT_NEAR(tipRatio(280e3, 140e3 * 141.0, 9.0), 1.0765, 1e-3);

    CLink_Base_H_RN j;
    j.SetNoFlangeRibs(0);
    j.DesignRibs();
    j.Generate();
    ASSERT_TRUE(j.FlangeRibs().IsExist());
    ASSERT_EQ(j.FlangeRibs().GetLx().toD(), 610.0);
    ASSERT_EQ(j.FlangeRibs().GetLy().toD(), 250.0);
    ASSERT_EQ(j.FlangeRibs().GetT().toD(), 14.0);
    ASSERT_EQ(j.YRib1().GetLx().toD(), 95.0);
    ASSERT_EQ(j.YRib1().GetT().toD(), 12.0);
    ASSERT_FALSE(j.XRib1().IsExist());
    const auto rows = [&](const char* heading, const char* item) { return RibRow(j, heading, item); };
    {
        SCOPED_TRACE("default forces");
        const std::string book = CheckedBook(j);
        const struct {
            const char* heading;
            const char* item;
            double value;
        } cases[] = {
            {"翼缘处加劲肋根部截面验算", "剪应力比", 1.5 * V0 / (250.0 * 14.0) / 125.0},
            {"翼缘处加劲肋根部截面验算", "正应力比", 6.0 * V0 * 55.0 / (14.0 * 250.0 * 250.0) / 215.0},
            {"翼缘处加劲肋与柱角焊缝验算", "应力比", tipRatio(V0 + Vy, V0 * 55.0 + Vy * 61.5, 7.0)},
            {"翼缘处加劲肋与柱角焊缝验算", "焊脚高度(mm)", 7.0},
            {"翼缘处加劲肋与底板角焊缝验算", "应力比", footRatio(V0, 7.0, 250.0)},
            {"翼缘处加劲肋与底板角焊缝验算", "焊脚高度(mm)", 7.0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.heading) + c.item);
            const CResultInfo* row = rows(c.heading, c.item);
            ASSERT_NE(row, nullptr) << book;
            EXPECT_NEAR(row->m_dValue, c.value, 2e-3) << book;
            EXPECT_TRUE(row->m_bPassed);
        }
    }
    {
        SCOPED_TRACE("N -840 kN, flange rib 8");
        j.FlangeRibs().SetSBan(8.0, j.FlangeRibs().GetMat());
        LoadBase(j, -840e3, 0.0, 0.0, 0.0, 0.0);
        const std::string book = CheckedBook(j);
        const CResultInfo* stress = rows("翼缘处加劲肋与柱角焊缝验算", "应力比");
        const CResultInfo* leg = rows("翼缘处加劲肋与柱角焊缝验算", "焊脚高度(mm)");
        ASSERT_NE(stress, nullptr) << book;
        ASSERT_NE(leg, nullptr) << book;
        EXPECT_EQ(leg->m_dValue, 9.0);
        EXPECT_NEAR(stress->m_dValue, tipRatio(280e3, 140e3 * 141.0, 9.0), 2e-3) << book;
        EXPECT_FALSE(stress->m_bPassed);
        for (const char* heading : {"翼缘处加劲肋根部截面验算", "翼缘处加劲肋与底板角焊缝验算", "Y向加劲肋根部截面验算",
                                    "Y向加劲肋与翼缘处加劲肋角焊缝验算", "Y向加劲肋与底板角焊缝验算"}) {
            bool under = false;
            for (const CResultInfo& r : j.Results()) {
                if (r.m_nKey2 == LROW_HEAD)
                    under = r.m_strItem == CString(heading);
                else if (under) {
                    EXPECT_TRUE(r.m_bPassed) << heading << " " << r.m_strItem.str() << " " << r.m_dValue;
                }
            }
        }
    }
    // Designed at the default forces, the flange ribs' welds are given the
    // leg they need and the design offers only what its check accepts.
    CLink_Base_H_RN d;
    d.SetNoFlangeRibs(0);
    d.DesignRibs();
    d.Generate();
    const bool designed = d.DesignAndCheck();
    d.Generate();
    d.Check();
    EXPECT_TRUE(designed) << d.GetMessage().str();
    EXPECT_EQ(designed, d.IsAllPassed());
    for (const char* heading : {"翼缘处加劲肋与柱角焊缝验算", "翼缘处加劲肋与底板角焊缝验算"}) {
        const CResultInfo* stress = RibRow(d, heading, "应力比");
        ASSERT_NE(stress, nullptr) << heading;
        EXPECT_TRUE(stress->m_bPassed) << heading;
    }
}
