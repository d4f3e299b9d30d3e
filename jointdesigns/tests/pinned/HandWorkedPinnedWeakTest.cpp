// The weak-axis plate joint on an H column and the double-angle joint on a
// box column, each at its defaults, worked by hand from the clauses by
// someone who has not read the kinds' code: the friction-type group (GB
// 50017-2003 7.2.2-1, 10.9 M20, P 155 kN, μ 0.45: 0.9·nf·μ·P = 62.775 kN a
// plane; the eccentric group by the elastic polar method, the corner bolt
// taking V/n and M·ymax/Σy²), the net section in shear (V/An, fv 125), the
// plate in bending (4.1.1, σ = M/W against 215) and the fillet welds
// (7.1.3, βf 1.22, ffw 160). The book must show the inputs the working
// used. Rows where the book and the clause part are left out, each with a
// line saying why. A joint whose design has changed since is laid out as
// the working took it.
#include <memory>
#include <string>
#include <vector>

#include "LinkFamilyTestSupport.h"
#include "Link_BC_HH_SJ_P.h"

namespace {

enum WeakHandMode {
    kWeakEqual,   // the row's value equals the hand figure (±0.3 %)
    kWeakSafeSide // the row's value lies between the hand figure and 3 % above it
};

struct WeakHandRow {
    const char* item;
    int nth; // 0: the first row of the item, 1: the second …
    double value;
    WeakHandMode mode = kWeakEqual;
};

struct WeakHandCase {
    const char* key;
    std::vector<const char*> inputs;
    std::vector<WeakHandRow> rows;
    // Lays the joint out as the working took it; none: its defaults.
    void (*lay)(CLinkBase&) = nullptr;
};

// The weak-axis joint's defaults before its bolts were taken about the
// column web: the strong-axis joint's bolts (4 M20 10.9 friction at 70 in
// one column) in a plate 300 × 70 × 10 of Q235, the first row 45 below the
// beam's top, welds of 5.
void LayWeakHandOldDefaults(CLinkBase& base)
{
    auto& j = dynamic_cast<CLink_BC_HH_WJ_P&>(base);
    CLink_BC_HH_SJ_P strong;
    j.WebBolts().Bolt() = strong.WebBolts().Bolt();
    j.WebBolts().Set(4, 1, 70.0, 70.0);
    j.PlateRect().Set(70.0, 300.0);
    j.PlateRect().SetSBan(10.0, SteelOf(14));
    j.Plate().SetSBan(j.PlateRect().GetSBan());
    j.SetBoltDist(45.0);
    j.WebWeld().SetH(5.0);
}

const CResultInfo* WeakNthRow(const CLinkBase& j, const char* item, int nth)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString(item) && nth-- == 0)
            return &r;
    return nullptr;
}

} // namespace

TEST_F(LinkTest, HandWorkedWeakAxisAndBoxAngleJoints)
{
    const WeakHandCase cases[] = {
        // Beam HN390×198×6×8 to the web of a column of the same section:
        // the plate 300 × 70 × 10 runs from the column web between the
        // flanges (374 high there) out past the flange tips by a 10 + 70;
        // 4 M20 at 70 in one column (Σy² 24 500) 45 beyond the tips, V
        // 140.219 kN. The bolt line lies (198 − 6)/2 + 10 + 35 = 141 from
        // the web welds.
        //  - Net section: An = (300 − 4·22)·10 = 2120, τ 66.141, 0.52913.
        //  - At the web welds, 374 × 10, M = V·141 = 19.771 kN·m: σ =
        //    19.771e6/(10·374²/6) = 84.807, 0.39445; at the flange tips, 300
        //    × 10 through its four holes of 22 (4.1.1, the net section: In =
        //    10·300³/12 − 10·22·(4·22²/12 + 2·(35² + 105²)) = 17 074 507,
        //    Wn = 113 830), M = V·45 = 6.3099 kN·m: 55.432, 0.25782.
        //  - Welds 2 × (374 − 10), hf 5: σf = 19.771e6/(2·3.5·364²/6) =
        //    127.90, τf = 140 219/(2·3.5·364) = 55.031, √((127.90/1.22)² +
        //    55.031²) = 118.40, 0.74002 (the book divides by half the plate's
        //    height, 187, beyond the weld's end: safe side).
        //  - The bolts: the plate is welded to the column web only (the
        //    weld and the plate section above take V·141 there), so the
        //    group sits 141 from its support: V/4 = 35.055, 140 219·141·105/
        //    24 500 = 84.733, √(35.055² + 84.733²) = 91.697/62.775 =
        //    1.46073, which fails.
        //  - Shear of the two plate sections by 4.1.2, VS/(It) = 1.5·V/(ht)
        //    for the rectangle: 56.238, 0.44990 and 70.110, 0.56088.
        //  - Reduced stress by 4.1.4 at the worst point: σ(u) = σm·u, τ(u) =
        //    τmax(1 − u²); σ² + 3τ² is convex in u², so the worst is at the
        //    edge or mid-height: max(84.807, √3·56.238 = 97.406) = 97.406,
        //    0.41187 and max(55.432, √3·70.110 = 121.43) = 121.43, 0.51346.
        {"Link.BC.HH.WJ.P",
         {"梁截面：H-390*198*6*8", "10.9级-M20", "排列为：4行；行间距70mm；1列；", "连接板截面宽度为：Bl=300 mm",
          "连接板截面厚度为：Tl=10 mm", "剪力：V=140.219 kN", "焊脚高度为5mm", "连接板焊缝处截面：h=374 mm，t=10 mm",
          "M=140.219×141/1000", "螺栓受剪面个数为1个", "腹板螺栓群偏心：e=10+70/2+96=141mm"},
         {{"拉剪应力比", 0, 1.46073},
          {"净截面剪应力比", 0, 0.52913},
          {"正应力比", 0, 0.39445},
          {"正应力比", 1, 0.25782},
          {"剪应力比", 0, 0.44990},
          {"剪应力比", 1, 0.56088},
          {"折算应力比", 0, 0.41187},
          {"折算应力比", 1, 0.51346},
          {"应力比", 0, 0.74002, kWeakSafeSide}},
         LayWeakHandOldDefaults},
        // Double angles L90×10 to a box column (L100 is wider than the
        // (200 − 6)/2 = 97 beside the web), beam HN390×198×6×8: the web
        // legs 80 wide beyond the gap 10, M20 in double shear, 0.9·2·0.45·
        // 155 = 125.55; V 140.219, e = 10 + 80/2 = 50, M = 7.011 kN·m. 2
        // rows at 70 would carry 100.156 across against 70.110 down and 3
        // rows 50.079 against 46.740, toward the 40 column edge, which
        // would need 2d0 = 44 (GB 50017-2003 table 8.3.4): 4 rows (Σy²
        // 24 500), 35.055 down and 7.011e6·105/24 500 = 30.047 across,
        // 46.170/125.55 = 0.36774. The two legs' net section (300 −
        // 4·22)·10 each: 140 219/4240 = 33.071, 0.26457. The column-face
        // bolts V/2 on 4 in single shear: 17.527/62.775 = 0.27921.
        {"Link.BC.HX.J.J",
         {"梁截面：H-390*198*6*8", "角钢截面：L-90*10", "10.9级-M20", "排列为：4行；行间距70mm；1列；",
          "剪力：V=140.219 kN", "腹板螺栓群偏心：e=10+80/2=50mm", "角钢连接形式：双角钢连接", "螺栓受剪面个数为2个",
          "连接板截面宽度为：Bl=300 mm"},
         {{"拉剪应力比", 0, 0.36774}, {"净截面剪应力比", 0, 0.26457}, {"拉剪应力比", 1, 0.27921}}},
    };
    for (const WeakHandCase& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        if (c.lay)
            c.lay(*j);
        j->Generate();
        j->Check();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        for (const char* in : c.inputs)
            EXPECT_NE(book.find(in), std::string::npos) << in << "\n" << book;
        for (const WeakHandRow& r : c.rows) {
            const CResultInfo* row = WeakNthRow(*j, r.item, r.nth);
            ASSERT_NE(row, nullptr) << r.item << " " << r.nth;
            if (r.mode == kWeakEqual) {
                EXPECT_NEAR(row->m_dValue, r.value, 0.003 * r.value) << r.item << " " << r.nth;
            } else {
                EXPECT_GE(row->m_dValue, r.value * 0.999) << r.item << " " << r.nth;
                EXPECT_LE(row->m_dValue, r.value * 1.03) << r.item << " " << r.nth;
            }
            EXPECT_EQ(row->m_bPassed, r.value <= 1.0) << r.item << " " << r.nth;
        }
    }
}
