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
        // lever runs from that weld line. 3 rows and 2 columns of M20 at 70
        // would turn the corner bolt's force across (M·70/Σr² against V/6 +
        // M·35/Σr²), toward the column edge, which then needs 2d0 = 44
        // (GB 50017-2003 table 8.3.4): Lx = 70 + 2·45 = 160, e = 10 + 80 +
        // (198 − 6)/2 = 186, M = 18.641 kN·m, Σr² = 26 950: 48.42 across
        // and 16.70 + 24.21 down, 63.39 > 62.775. The design lays 4 rows:
        // Σr² = 2·2·(35² + 105²) + 8·35² = 58 800; the corner (35, 105):
        // V/8 = 12.527 + M·35/Σr² = 11.096 down, M·105/Σr² = 33.287 across
        // (the column edge 45 ≥ 44), N1 = 40.818/62.775 = 0.65022. Net
        // shear through one column's four holes (300 − 88)·10: 47.273,
        // 0.37818. The stiffener 374 × 10 at its weld, M = V × 186:
        // 18.641e6/(10·374²/6) = 79.960, 0.37191. Welds 2 × (374 − 10), hf
        // 5: σ 120.59, τ 39.332, 106.38/160 = 0.66489. The plate 300 × 10
        // through its four holes (4.1.1, the net section): In = 17 074 507,
        // Wn = 113 830, M = V × (10 + 80 + 10) = 10.022e6: σ = 88.043,
        // 0.40950; τ by 4.1.2 at mid-height of the gross section, 1.5 ×
        // 100 219/3000 = 50.110, 0.40088; reduced stress by 4.1.4 at the
        // worst point, max(88.043 at the edge, √3 × 50.110 = 86.79) of
        // 1.1 × 215: 0.37227.
        {"Link.BB.HH.CJ.R",
         0,
         {"10.9级-M20", "排列为：4行；行间距70mm；2列；列间距70mm；", "剪力：V=100.219 kN",
          "腹板螺栓群偏心：e=10+160/2+96=186mm", "M=100.219×186/1000", "焊脚高度为5mm",
          "连接板焊缝处截面：h=374 mm，t=10 mm", "连接板螺栓区截面：h=300 mm，t=10 mm", "M=V·e=100.219×100/1000",
          "腹板连接板：-266X10X374"},
         {{"拉剪应力比", 0, 0.65022},
          {"净截面剪应力比", 0, 0.37818},
          {"正应力比", 0, 0.37191},
          {"应力比", 0, 0.66489, kPinnedSafeSide},
          {"正应力比", 1, 0.40950},
          {"剪应力比", 1, 0.40088},
          {"折算应力比", 1, 0.37227}}},
        // Lap by web: V 100, e 50, M = 5 kN·m. 3 M20 at 70 would carry
        // 5e6·70/9800 = 35.714 across against V/3 = 33.333 down, toward the
        // 35 column edge of the 70 plate, which would need 2d0 = 44 (table
        // 8.3.4): the design lays 4 rows, 25.000 down and 5e6·105/24 500 =
        // 21.429 across, 32.927/62.775 = 0.52452; the 6 mm web, An (300 −
        // 88)·6: 78.616, 0.62893; at the weld 374 × 6, M = V × 101: 72.207,
        // 0.33585. Welds 2 × 366, hf 4: 82.25/160 = 0.51406.
        {"Link.BB.HH.CJ.W",
         0,
         {"10.9级-M20", "排列为：4行；行间距70mm；1列；", "剪力：V=100 kN", "腹板螺栓群偏心：e=15+70/2+0=50mm",
          "M=100×101/1000", "腹板连接板：300 mm×70 mm，厚：6 mm"},
         {{"拉剪应力比", 0, 0.52452},
          {"净截面剪应力比", 0, 0.62893},
          {"正应力比", 0, 0.33585},
          {"应力比", 0, 0.51406, kPinnedSafeSide}}},
        // Double angles L90×10 to an H column (L100 is wider than the
        // (198 − 6)/2 = 96 beside the web): web bolts in double shear,
        // 0.9·2·0.45·155 = 125.55; V 140.219, e = 10 + 80/2 = 50, M =
        // 7.011 kN·m. 2 M20 at 70 would carry 100.156 across against
        // 70.110 down and 3 rows 50.079 against 46.740, toward the 40
        // column edge, which would need 2d0 = 44: the design lays 4 rows
        // (Σy² 24 500), 35.055 down and 7.011e6·105/24 500 = 30.047
        // across, 46.170/125.55 = 0.36774; two legs net (300 − 88)·10·2:
        // 33.071, 0.26457; the column-flange bolts V/2 on 4 in single
        // shear: 17.527/62.775 = 0.27921.
        {"Link.BC.HH.SJ.J",
         0,
         {"角钢截面：L-90*10", "10.9级-M20", "排列为：4行；行间距70mm；1列；", "剪力：V=140.219 kN",
          "腹板螺栓群偏心：e=10+80/2=50mm", "角钢连接形式：双角钢连接"},
         {{"拉剪应力比", 0, 0.36774}, {"净截面剪应力比", 0, 0.26457}, {"拉剪应力比", 1, 0.27921}}},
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
        // Lap by web under V 150 kN on its 4 rows: 37.500 down and
        // 7.5e6·105/24 500 = 32.143 across, 49.390/62.775 = 0.78678; the
        // 6 mm web's net section 150 000/1272 = 117.92, 0.94340; at the
        // weld 15.15e6/139 876 = 108.31, 0.50377; welds 123.38/160 =
        // 0.77109.
        {"Link.BB.HH.CJ.W",
         150e3,
         {"剪力：V=150 kN", "腹板螺栓群偏心：e=15+70/2+0=50mm", "腹板连接板：300 mm×70 mm，厚：6 mm"},
         {{"拉剪应力比", 0, 0.78678},
          {"净截面剪应力比", 0, 0.94340},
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
