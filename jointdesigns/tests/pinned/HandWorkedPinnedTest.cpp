// Every pinned joint kind with one case worked by hand from the clauses, by
// someone who has not read the kind's code: the bolt group (GB 50017-2003
// 7.2.2-1, friction-type 10.9 M20, P 155 kN, μ 0.45: 0.9·nf·μ·P = 62.775 kN
// a plane; the eccentric group by the elastic polar method, the corner
// bolt taking V/n and M·ymax/Σy²), the plate's net section in shear
// (V/An, fv 125), the plate's bending (4.1.1, σ = M/Wn against 215), the
// fillet welds (7.1.3, βf 1.22, ffw 160) and the anchor bars (GB
// 50010-2002 10.9.1). Each case is the kind as a new joint lays it out,
// with its default shear; the levers e of the bolt group and of the weld
// are read off the joint's layout as its book prints it, and the book must
// show the inputs the working used.
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"

namespace {

enum PinnedHandMode {
    kPinnedEqual,   // the row's value equals the hand figure (±0.3 %)
    kPinnedSafeSide // the row's value lies between the hand figure and 3 % above it
};

struct PinnedHandRow {
    const char* item;
    int nth; // 0: the first row of the item, 1: the second …
    double value;
    PinnedHandMode mode = kPinnedEqual;
};

struct PinnedHandCase {
    const char* key;
    double V; // 0: the joint's default shear
    std::vector<const char*> inputs;
    std::vector<PinnedHandRow> rows;
};

const CResultInfo* PinnedNthRow(const CLinkBase& j, const char* item, int nth)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString(item) && nth-- == 0)
            return &r;
    return nullptr;
}

// The welds in these cases are two fillets of lw = l − 2hf on the plate
// (or stiffener) of height l: W = 2·0.7hf·lw²/6 at the weld's ends. The
// joints divide by half the plate's height, a little beyond the weld's end,
// so they sit up to 3 % on the safe side.

} // namespace

TEST_F(LinkTest, HandWorkedPinnedJoints)
{
    const PinnedHandCase cases[] = {
        // Lap by plate, V 100.219 kN, e 47.5, M = 4 760.4 kN·mm: 3 M20 (d0
        // 22) at 70 in one column (Σy² 9800) would give the end bolts
        // 34.003 across against V/3 = 33.406 down, so their column edge would
        // need 2d0 = 44 (GB 50017-2003 table 8.3.4) on the plate's 70: the
        // design lays 4 rows (Σy² = 2·(35² + 105²) = 24 500): V/4 = 25.055
        // down, M·105/24 500 = 20.402 across, down leads, the column edge
        // 1.5d0 = 33 ≤ 35 and the row edge 2d0 = 44, laid 45: Ly = 3·70 +
        // 90 = 300. N1 = 32.310/62.775 = 0.51470. Plate 300 × 10, holes 22:
        // An = (300 − 88)·10, τ 47.273, 0.37818; In = 10·300³/12 −
        // 10·22·(4·22²/12 + 24 500) = 17 074 507, σ = 4.7604e6/(2In/300) =
        // 41.820, 0.19451. Stiffener welds 2 × (374 − 8), hf 4, M = V ×
        // 98.5: 81.12/160 = 0.50696.
        {"Link.BB.HH.CJ.P",
         0,
         {"10.9级-M20", "排列为：4行；行间距70mm；1列；", "腹板连接板：-165X10X300", "剪力：V=100.219 kN",
          "腹板螺栓群偏心：e=(10+15+70)/2=47.5mm", "M=100.219×98.5/1000", "焊脚高度为4mm"},
         {{"拉剪应力比", 0, 0.51470},
          {"净截面剪应力比", 0, 0.37818},
          {"正应力比", 0, 0.19451},
          {"应力比", 0, 0.50696, kPinnedSafeSide}}},
        // Lap by stiffener, welded to the main beam's web alone: its bolts'
        // lever runs from that weld line. The default design lays 3 rows and
        // 2 columns of M20 at 70 (Lx 140): e = 10 + 70 + (198 − 6)/2 = 176,
        // T = 17 638.5 kN·mm, Σr² = 6·35² + 4·70² = 26 950; the corner
        // (35, 70): 16.703 + 22.907 = 39.610 down, 45.815 across, N1 =
        // 60.564/62.775 = 0.96478. Net shear (230 − 66)·12: 0.40739. The
        // stiffener 374 × 12 at its weld, M = V × 176: 17.639e6/(12·374²/6)
        // = 63.052, 0.29326. Welds 2 × (374 − 12), hf 6: 85.43/160 =
        // 0.53392. The plate 230 × 12 through its three holes (4.1.1, the
        // net section): In = 9 547 856, Wn = 83 024.8, M = V × (10 + 70 +
        // 10) = 9.020e6: σ = 108.640, 0.50530; τ by 4.1.2 at mid-height of
        // the gross section, 1.5 × 100 219/2760 = 54.467, 0.43574; reduced
        // stress by 4.1.4 at the worst point, max(108.640 at the edge,
        // √3 × 54.467 = 94.339) of 1.1 × 215: 0.45937.
        {"Link.BB.HH.CJ.R",
         0,
         {"10.9级-M20", "排列为：3行；行间距70mm；2列；列间距70mm；", "剪力：V=100.219 kN",
          "腹板螺栓群偏心：e=10+140/2+96=176mm", "M=100.219×176/1000", "焊脚高度为6mm",
          "连接板焊缝处截面：h=374 mm，t=12 mm", "连接板螺栓区截面：h=230 mm，t=12 mm", "M=V·e=100.219×90/1000",
          "腹板连接板：-246X12X374"},
         {{"拉剪应力比", 0, 0.96478},
          {"净截面剪应力比", 0, 0.40739},
          {"正应力比", 0, 0.29326},
          {"应力比", 0, 0.53392, kPinnedSafeSide},
          {"正应力比", 1, 0.50530},
          {"剪应力比", 1, 0.43574},
          {"折算应力比", 1, 0.45937}}},
        // Lap by web: V 100, e 50: 33.333 and 35.714, 48.853/62.775 =
        // 0.77822; the 6 mm web, An (230 − 66)·6: 101.63, 0.81301; at the weld
        // 374 × 6, M = V × 101: 72.207, 0.33585. Welds 2 × 366, hf 4:
        // 82.25/160 = 0.51406.
        {"Link.BB.HH.CJ.W",
         0,
         {"10.9级-M20", "排列为：3行；行间距70mm；1列；", "剪力：V=100 kN", "腹板螺栓群偏心：e=15+70/2+0=50mm",
          "M=100×101/1000", "腹板连接板：230 mm×70 mm，厚：6 mm"},
         {{"拉剪应力比", 0, 0.77822},
          {"净截面剪应力比", 0, 0.81301},
          {"正应力比", 0, 0.33585},
          {"应力比", 0, 0.51406, kPinnedSafeSide}}},
        // Double angles L90×10 to an H column (L100 is wider than the
        // (198 − 6)/2 = 96 beside the web): web bolts in double shear,
        // 0.9·2·0.45·155 = 125.55; 2 M20 at 70 (Σy² 2450), V 140.219,
        // e = 10 + 80/2 = 50: V/2 = 70.110 and 7.0110e6·35/2450 = 100.156,
        // 122.257/125.55 = 0.97377; two legs net (160 − 44)·10: 60.439,
        // 0.48351; the column-flange bolts V/2 on 2 in single shear:
        // 35.055/62.775 = 0.55842.
        {"Link.BC.HH.SJ.J",
         0,
         {"角钢截面：L-90*10", "10.9级-M20", "排列为：2行；行间距70mm；1列；", "剪力：V=140.219 kN",
          "腹板螺栓群偏心：e=10+80/2=50mm", "角钢连接形式：双角钢连接"},
         {{"拉剪应力比", 0, 0.97377}, {"净截面剪应力比", 0, 0.48351}, {"拉剪应力比", 1, 0.55842}}},
        // Shear plate 300 × 10 on an H column: 4 M20 at 70 (Σy² 24 500),
        // V 140.219, e 45: 35.055 and 6.3099e6·105/24 500 = 27.042, 44.273/
        // 62.775 = 0.70527; An (300 − 88)·10: 66.141, 0.52913; at the weld
        // 6.3099e6/(10·300²/6) = 42.066, 0.19565. Welds 2 × (300 − 10), hf 5:
        // 86.89/160 = 0.54306.
        {"Link.BC.HH.SJ.P",
         0,
         {"10.9级-M20", "排列为：4行；行间距70mm；1列；", "腹板连接板：-80X10X300", "剪力：V=140.219 kN",
          "腹板螺栓群偏心：e=10+70/2+0=45mm", "焊脚高度为5mm"},
         {{"拉剪应力比", 0, 0.70527},
          {"净截面剪应力比", 0, 0.52913},
          {"正应力比", 0, 0.19565},
          {"应力比", 0, 0.54306, kPinnedSafeSide}}},
        // The same plate on a pipe column.
        {"Link.BC.HP.J.P",
         0,
         {"10.9级-M20", "排列为：4行；行间距70mm；1列；", "腹板连接板：-80X10X300", "剪力：V=140.219 kN",
          "腹板螺栓群偏心：e=10+70/2+0=45mm", "焊脚高度为5mm"},
         {{"拉剪应力比", 0, 0.70527},
          {"净截面剪应力比", 0, 0.52913},
          {"正应力比", 0, 0.19565},
          {"应力比", 0, 0.54306, kPinnedSafeSide}}},
        // The same plate on a box column.
        {"Link.BC.HX.J.P",
         0,
         {"10.9级-M20", "排列为：4行；行间距70mm；1列；", "腹板连接板：-80X10X300", "剪力：V=140.219 kN",
          "腹板螺栓群偏心：e=10+70/2+0=45mm", "焊脚高度为5mm"},
         {{"拉剪应力比", 0, 0.70527},
          {"净截面剪应力比", 0, 0.52913},
          {"正应力比", 0, 0.19565},
          {"应力比", 0, 0.54306, kPinnedSafeSide}}},
        // Beam to a wall on an embedded plate: 3 M20, V 123, e 45: 41.000 and
        // 39.536, 56.957/62.775 = 0.90732. Anchor bars 12 φ12 HPB235 (fy
        // 210) in 4 rows, z = 3 × 86, plate 8 (GB 50010-2002 10.9.1): αr 0.85,
        // αv = (4 − 0.08·12)·√(9.6/210) = 0.6500, αb = 0.6 + 0.25·8/12 =
        // 0.7667; As ≥ V/(αr·αv·fy) + M/(1.3·αr·αb·fy·z) = 1060.15 + 120.59 =
        // 1180.74 and ≥ M/(0.4·αr·αb·fy·z) = 391.92, of 12 × 113.10 = 1357.17:
        // 0.87000. Welds 2 × (230 − 12), hf 6: 95.72/160 = 0.59822.
        {"Link.WB.H.MJ",
         0,
         {"10.9级-M20", "排列为：3行；行间距70mm；1列；", "剪力：V=123 kN", "腹板螺栓群偏心：e=10+70/2+0=45mm",
          "采用锚筋：φ12", "排列为：4行；行间距86mm；3列；列间距60mm；", "锚筋强度：fy=210N/mm^2",
          "αb=0.6+0.25×t/d=0.6+0.25×8/12", "腹板连接板：-80X12X230", "焊脚高度为6mm"},
         {{"拉剪应力比", 0, 0.90732}, {"抗剪应力比", 0, 0.87000}, {"应力比", 0, 0.59822, kPinnedSafeSide}}},
        // The H-column shear plate under V 200 kN: 50.000 and 9e6·105/24 500 =
        // 38.571, 63.147/62.775 = 1.00595 (fails); An 94.340, 0.75472; at the
        // weld 9e6/150 000 = 60.0, 0.27907; welds 123.94/160 = 0.77459.
        {"Link.BC.HH.SJ.P",
         200e3,
         {"剪力：V=200 kN", "排列为：4行；行间距70mm；1列；", "腹板连接板：-80X10X300"},
         {{"拉剪应力比", 0, 1.00595},
          {"净截面剪应力比", 0, 0.75472},
          {"正应力比", 0, 0.27907},
          {"应力比", 0, 0.77459, kPinnedSafeSide}}},
        // Lap by web under V 150 kN: 50.000 and 53.571, 73.276/62.775 =
        // 1.16728 (fails); the 6 mm web's net section 152.44, 1.21951
        // (fails); at the weld 15.15e6/139 876 = 108.31, 0.50377; welds
        // 123.38/160 = 0.77109.
        {"Link.BB.HH.CJ.W",
         150e3,
         {"剪力：V=150 kN", "腹板螺栓群偏心：e=15+70/2+0=50mm", "腹板连接板：230 mm×70 mm，厚：6 mm"},
         {{"拉剪应力比", 0, 1.16728},
          {"净截面剪应力比", 0, 1.21951},
          {"正应力比", 0, 0.50377},
          {"应力比", 0, 0.77109, kPinnedSafeSide}}},
    };
    for (const PinnedHandCase& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->Generate();
        if (c.V > 0)
            j->Force(LF_V) = c.V;
        j->Check();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        for (const char* in : c.inputs)
            EXPECT_NE(book.find(in), std::string::npos) << in << "\n" << book;
        for (const PinnedHandRow& r : c.rows) {
            const CResultInfo* row = PinnedNthRow(*j, r.item, r.nth);
            ASSERT_NE(row, nullptr) << r.item << " " << r.nth;
            if (r.mode == kPinnedEqual) {
                EXPECT_NEAR(row->m_dValue, r.value, 0.003 * r.value) << r.item << " " << r.nth;
            } else {
                EXPECT_GE(row->m_dValue, r.value * 0.999) << r.item << " " << r.nth;
                EXPECT_LE(row->m_dValue, r.value * 1.03) << r.item << " " << r.nth;
            }
            EXPECT_EQ(row->m_bPassed, r.value <= 1.0) << r.item << " " << r.nth;
        }
    }
}
