// The web ribs of the exposed pinned base, when the engineer puts them in
// use, stand on the faces of the web at its middle and cantilever to the
// plate's edge: each carries half of the plate panels either side of it
// and the pull of the rods standing on it or beside it into the web,
// checked on its root section (GB 50017-2003 4.1.1, 4.1.2, 4.1.4) and on
// its fillet welds to the web and to the plate (7.1.3, 8.2.7).
//
// Column H-390×198×10×10 (Q235): the rib of a plate 300 wide is 5 ×
// trunc(30 − 1 − 3) = 130 long and 250 high, cut 20 × 30 at the column's
// foot (root depth h = 220, foot 110 long) and chamfered 65 × 125 at its
// free end. With the rib t thick the panel between it and a flange is a =
// (390 − 2 × 10 − t)/2 and the rib's strip w = a/2 + t + a/2 = a + t.
// - Section: V = q·w·L at e = L/2, σ = 6V·e/(t·h²) ≤ 215, τ = 1.5V/(t·h)
//   ≤ 125 (t ≤ 16).
// - Root welds, one each face along h: lw = h − 2hf, he = 0.7hf, σf =
//   6V·e/(2·he·lw²), τf = V/(2·he·lw).
// - Foot welds along the 110 bottom edge: lw = 110 − 2hf, σf = V/(2·he·lw),
//   τf = 1.5V/(2·he·h'), h' the rib's depth where the load stands.
// - √((σf/1.22)² + τf²) ≤ 160; legs from ⌈1.5√t_max⌉ up to ⌊1.2 t_min⌋,
//   the least that holds.
#include <cmath>
#include <string>

#include "BaseJointTestSupport.h"
#include "DrawingTexts.h"
#include "Link_Base_H_JN.h"
#include "MarkClearance.h"
#include "SecData.h"

namespace {

class PinnedBaseRibsTest : public BaseTest {};

const double kH = 220.0, kFoot = 110.0;

double RootWeld(double V, double e, double hf)
{
    const double lw = kH - 2.0 * hf, he = 0.7 * hf;
    const double sf = 6.0 * V * e / (2.0 * he * lw * lw), tf = V / (2.0 * he * lw);
    return std::sqrt(sf * sf / (1.22 * 1.22) + tf * tf) / 160.0;
}

double FootWeld(double V, double depth, double hf, double foot = kFoot)
{
    const double lw = foot - 2.0 * hf, he = 0.7 * hf;
    const double sf = V / (2.0 * he * lw), tf = 1.5 * V / (2.0 * he * depth);
    return std::sqrt(sf * sf / (1.22 * 1.22) + tf * tf) / 160.0;
}

// The row under the heading.
const CResultInfo* RibRow(const CLinkBase& j, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey2 == LROW_HEAD)
            under = r.m_strItem == CString(heading);
        else if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

// The column of the cases with its ribs in use, under N alone.
void WithRibs(CLink_Base_H_JN& j, double N)
{
    j.ColumnEnd().SetSec(ISection(390, 198, 10, 10, 10), nullptr);
    j.WebRib1().SetExist(1);
    j.WebRib2().SetExist(1);
    LoadBase(j, N, 0.0, 0.0, 0.0, 0.0);
    j.Generate();
}

const char* const kSection = "腹板加劲肋根部截面验算";
const char* const kRoot = "腹板加劲肋与柱角焊缝验算";
const char* const kPlate = "腹板加劲肋与底板角焊缝验算";

} // namespace

// Checked as set: plate 490 × 300 × 30, ribs 12 (a = 179, w = 191, legs
// on the web 6..12, on the plate 9..14).
// - N 1 400 kN: q = 1.4e6/147 000 = 9.5238, V = 9.5238 × 191 × 130 = 236
//   476 N at e 65: τ = 1.5V/(12 × 220) = 134.36 > 125 (1.0749, fails) and
//   σ = 6V × 65/(12 × 220²) = 158.79 (0.7386), while the bed (9.52 ≤ 9.6),
//   the plate and the column's weld (hf 9) pass; root hf 10 (lw 200): σf
//   164.69, τf 84.46, 0.9952; foot hf 13 (lw 84): σf 154.68, τf 88.59,
//   0.9667.
// - N −200 kN, two rods in one column on the rib's line: each pulls 100
//   kN, lever 100 − 5 = 95 from the web's face, where the chamfer has left
//   250 − 125 × 30/65 = 192.31 of the depth: σ = 6 × 1e5 × 95/(12 × 220²) =
//   98.14 (0.4565); root hf 6: σf 156.84, τf 57.23, 0.8795; foot hf 9 (lw
//   92): σf 86.27, τf 61.90, 0.5874.
// - N −200 kN, four rods in two columns 200 apart: each pulls 50 kN, 100
//   from the rib's middle, 94 from its face in the 179 panel, so the plate
//   spanning from rib to flange gives the rib 1 − 94/179 of each: k = 2 ×
//   0.47486 = 0.94972, V = 47 486 N: σ = 46.60 (0.2168).
TEST_F(PinnedBaseRibsTest, RibsCarryTheBedAndTheRodsIntoTheWeb)
{
    const double q = 1.4e6 / (490.0 * 300.0), V = q * 191.0 * 130.0;
    const double h95 = 250.0 - 125.0 * 30.0 / 65.0, V4 = 2.0 * (1.0 - 94.0 / 179.0) * 50e3;
    EXPECT_NEAR(1.5 * V / (12.0 * kH) / 125.0, 1.0749, 1e-4);
    EXPECT_NEAR(RootWeld(V, 65.0, 10.0), 0.9952, 1e-4);
    EXPECT_NEAR(FootWeld(V, kH, 13.0), 0.9667, 1e-4);
    EXPECT_NEAR(RootWeld(1e5, 95.0, 6.0), 0.8795, 1e-4);
    EXPECT_NEAR(FootWeld(1e5, h95, 9.0), 0.5874, 1e-4);
    const struct {
        double N;
        int columns;
        const char* heading;
        const char* item;
        double value;
        bool passed;
    } cases[] = {
        {1400e3, 1, kSection, "剪应力比", 1.5 * V / (12.0 * kH) / 125.0, false},
        {1400e3, 1, kSection, "正应力比", 6.0 * V * 65.0 / (12.0 * kH * kH) / 215.0, true},
        {1400e3, 1, kRoot, "应力比", RootWeld(V, 65.0, 10.0), true},
        {1400e3, 1, kRoot, "焊脚高度(mm)", 10.0, true},
        {1400e3, 1, kPlate, "应力比", FootWeld(V, kH, 13.0), true},
        {1400e3, 1, kPlate, "焊脚高度(mm)", 13.0, true},
        {-200e3, 1, kSection, "正应力比", 6.0 * 1e5 * 95.0 / (12.0 * kH * kH) / 215.0, true},
        {-200e3, 1, kRoot, "应力比", RootWeld(1e5, 95.0, 6.0), true},
        {-200e3, 1, kPlate, "应力比", FootWeld(1e5, h95, 9.0), true},
        {-200e3, 2, kSection, "正应力比", 6.0 * V4 * 95.0 / (12.0 * kH * kH) / 215.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + c.item + " N " + std::to_string(c.N) + " columns " +
                     std::to_string(c.columns));
        CLink_Base_H_JN j;
        WithRibs(j, c.N);
        j.BasePlate().Set(490.0, 300.0);
        j.BasePlate().SetSBan(30.0, SteelOf(14));
        // The column's weld of a leg its 30 plate allows (1.5√30 → 9).
        j.FilletWeld().SetH(9.0);
        j.AnchorGroup().Set(2, 200.0, c.columns, c.columns > 1 ? 200.0 : 0.0);
        j.Generate();
        ASSERT_EQ(j.WebRib1().GetLx().toD(), 130.0);
        ASSERT_EQ(j.WebRib1().GetT().toD(), 12.0);
        ASSERT_EQ(j.BasePlate().GetT().toD(), 30.0);
        const std::string book = CheckedBook(j);
        const CResultInfo* row = RibRow(j, c.heading, c.item);
        ASSERT_NE(row, nullptr) << book;
        EXPECT_NEAR(row->m_dValue, c.value, 1e-3) << book;
        EXPECT_EQ(row->m_bPassed, c.passed);
        if (c.N > 0.0) {
            // The rib's shear is the one row that fails: the weld, the bed
            // and the plate hold, so without it the joint would pass.
            EXPECT_NE(book.find("加劲肋验算"), std::string::npos);
            EXPECT_FALSE(j.IsAllPassed());
            for (const CResultInfo& r : j.Results())
                EXPECT_TRUE(r.m_bPassed || &r == RibRow(j, kSection, "剪应力比")) << r.m_strItem.str();
        }
    }
}

// Designed under N 1 400 kN the plate is 490 × 300 × 30 and the rib too
// thin at 12 (τ 134.36 above): τ = 1.5·q·L·(370 + t)/2/(t·220) ≤ 125 asks
// t ≥ 12.93, so the design thickens it by 2 mm to 14 (a = 178, w = 192, V
// = 9.5238 × 192 × 130 = 237 714 N): τ = 115.77 (0.9262), σ = 136.82
// (0.6364), reduced √3 × 115.77 = 200.52 ≤ 236.5 (0.8479); root hf 10
// (lw 200): σf 165.55, τf 84.90, 160.07, 1.0004, which the rows' ratio
// (to three places, 1.000) counts as holding; foot hf 13 (at 12 1.0364;
// at 13 σf 155.49, τf 89.05, 0.9718). Every
// row passes, and the drawing notes the two legs on the rib's detail.
TEST_F(PinnedBaseRibsTest, DesignThickensTheRibUntilItCarriesItsStrip)
{
    const double V = 1.4e6 / (490.0 * 300.0) * 192.0 * 130.0;
    EXPECT_NEAR(1.5 * V / (14.0 * kH) / 125.0, 0.9262, 1e-4);
    EXPECT_NEAR(RootWeld(V, 65.0, 10.0), 1.0004, 1e-4);
    EXPECT_NEAR(FootWeld(V, kH, 12.0), 1.0364, 1e-4);
    EXPECT_NEAR(FootWeld(V, kH, 13.0), 0.9718, 1e-4);

    CLink_Base_H_JN j;
    WithRibs(j, 1400e3);
    j.SetMessage(CString());
    EXPECT_TRUE(j.AutoDesign()) << j.GetMessage().str();
    j.Generate();
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 490.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 300.0);
    ASSERT_EQ(j.BasePlate().GetT().toD(), 30.0);
    EXPECT_EQ(j.WebRib1().GetT().toD(), 14.0);
    EXPECT_EQ(j.WebRib2().GetT().toD(), 14.0);
    j.Check();
    EXPECT_TRUE(j.IsAllPassed());
    const struct {
        const char* heading;
        const char* item;
        double value;
    } cases[] = {
        {kSection, "剪应力比", 1.5 * V / (14.0 * kH) / 125.0},
        {kSection, "正应力比", 6.0 * V * 65.0 / (14.0 * kH * kH) / 215.0},
        {kSection, "折算应力比", std::sqrt(3.0) * 1.5 * V / (14.0 * kH) / 236.5},
        {kRoot, "应力比", RootWeld(V, 65.0, 10.0)},
        {kRoot, "焊脚高度(mm)", 10.0},
        {kPlate, "应力比", FootWeld(V, kH, 13.0)},
        {kPlate, "焊脚高度(mm)", 13.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heading) + c.item);
        const CResultInfo* row = RibRow(j, c.heading, c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->m_dValue, c.value, 1e-3);
        EXPECT_TRUE(row->m_bPassed);
    }

    const qdtest::CTempFolder dir;
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
    const std::string path = dir.File("jn.dxf");
    ASSERT_EQ(structtest::WriteDxf(g, path), "");
    const structtest::SDxfTexts read = structtest::ReadDxfTexts(path, true);
    std::string notes;
    for (const structtest::SDxfText& t : read.texts)
        if (t.text.rfind("双面角焊缝", 0) == 0)
            notes += t.text + ";";
    EXPECT_EQ(notes, "双面角焊缝hf=10;双面角焊缝hf=13;");
    EXPECT_EQ(structtest::TextOverlaps(read.texts, 0.05), "");
    // No line but their own leaders crosses the notes.
    const std::vector<structtest::SDxfClearance> clear = structtest::ReadDxfClearanceOf({path});
    ASSERT_EQ(clear.size(), 1u);
    const structtest::SDxfClearance& r = clear[0];
    for (size_t i = 0; i < r.texts.size(); ++i) {
        if (r.texts[i].text.rfind("双面角焊缝", 0) != 0)
            continue;
        for (const structtest::SDxfSegment& s : r.segments) {
            EXPECT_FALSE(s.owner != r.textOwners[i] &&
                         structtest::SegmentCrossesBox(r.texts[i], s, 0.05 * r.texts[i].height))
                << r.texts[i].text;
        }
    }
}

// Under N 1 600 kN the plate is designed 520 × 330 × 32: the rib 5 ×
// trunc(33 − 1 − 3) = 145 long (foot 125), q = 1.6e6/171 600 = 9.3240.
// The section asks for more than 12 and 14 (τ 146.72, 126.42) and holds
// at 16 (w 193, V = 9.3240 × 193 × 145 = 260 932 N at e 72.5: τ 111.19),
// but the welds on the 10 mm web may not pass 1.2 × 10 = 12, and at 12
// (lw 196) σf = 6V × 72.5/(16.8 × 196²) = 175.87, τf = 79.24, √(144.16² +
// 79.24²) = 164.50 (1.0281) fails however thick the rib: the design
// refuses in those welds' name, naming their row with its figure.
TEST_F(PinnedBaseRibsTest, RibWeldsThatNoLegMendsRefuseTheDesign)
{
    const double q = 1.6e6 / (520.0 * 330.0), V = q * 193.0 * 145.0;
    EXPECT_NEAR(1.5 * q * 192.0 * 145.0 / (14.0 * kH), 126.42, 0.01);
    EXPECT_NEAR(RootWeld(V, 72.5, 12.0), 1.0281, 1e-4);

    CLink_Base_H_JN j;
    WithRibs(j, 1600e3);
    j.SetMessage(CString());
    EXPECT_FALSE(j.AutoDesign());
    const std::string why = j.GetMessage().str();
    const std::string words = "腹板加劲肋与柱角焊缝无法满足受力条件,自动设计失败!不满足项：";
    ASSERT_EQ(why.rfind(words, 0), 0u) << why;
    j.Generate();
    ASSERT_EQ(j.BasePlate().GetLx().toD(), 520.0);
    ASSERT_EQ(j.BasePlate().GetLy().toD(), 330.0);
    ASSERT_EQ(j.WebRib1().GetLx().toD(), 145.0);
    EXPECT_EQ(j.WebRib1().GetT().toD(), 16.0);
    j.Check();
    const CResultInfo* stress = RibRow(j, kRoot, "应力比");
    const CResultInfo* leg = RibRow(j, kRoot, "焊脚高度(mm)");
    ASSERT_NE(stress, nullptr);
    ASSERT_NE(leg, nullptr);
    EXPECT_NEAR(stress->m_dValue, RootWeld(V, 72.5, 12.0), 1e-3);
    EXPECT_FALSE(stress->m_bPassed);
    EXPECT_EQ(leg->m_dValue, 12.0);
    EXPECT_EQ(why.substr(words.size()), CLinkBase::FailingRowText(*stress).str());
    const CResultInfo* section = RibRow(j, kSection, "剪应力比");
    ASSERT_NE(section, nullptr);
    EXPECT_NEAR(section->m_dValue, 1.5 * V / (16.0 * kH) / 125.0, 1e-3);
    EXPECT_TRUE(section->m_bPassed);
}
