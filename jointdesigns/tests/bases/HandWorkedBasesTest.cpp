// Every column base kind with one case worked by hand from the clauses, by
// someone who has not read the kind's code: the weld of the column to the
// base plate, the concrete under the plate, the friction under the plate,
// the anchors and the studs, as the kind has them. Each case is the kind as
// a new joint lays it out, with its default forces; the book must show the
// inputs the working used, so a changed default fails here rather than
// passing silently.
#include <memory>
#include <string>
#include <vector>

#include "LinkColumn.h"
#include "LinkFamilyTestSupport.h"

namespace {

struct HandBaseRow {
    const char* heading; // null: the first row of the item
    const char* item;
    double value;       // by hand
    bool limit = false; // compare the row's limit, not its value
};

struct HandBaseCase {
    const char* key;
    std::vector<std::pair<int, double>> forces; // set over the defaults (N, N·mm)
    std::vector<const char*> inputs;            // book lines the working rests on
    std::vector<HandBaseRow> rows;
};

const CResultInfo* HandRow(const CLinkBase& j, const HandBaseRow& r)
{
    return r.heading ? RowUnder(j, r.heading, r.item) : RowOf(j, r.item);
}

} // namespace

TEST_F(LinkTest, HandWorkedColumnBases)
{
    const HandBaseCase cases[] = {
        // H 390×198×6×8 pinned on a 590 × 300 plate, N 300, Vx 80, Vy 10 kN.
        // Weld hf 7, the least on the 20 mm plate, 1.5√20 = 6.7 (GB
        // 50017-2003 8.2.7), he 4.9 (7.1.3): lw = l − 2hf: flange outside
        // 198 − 14 = 184, outstands (198 − 6)/2 − 14 = 82, web 374 − 14 =
        // 360; A = 4.9 × 2 × (184 + 2 × 82 + 360) = 6938.4; σN = 43.237;
        // Vx on the web welds, 4.9 × 720: τ 22.676; √((43.237/1.22)² +
        // 22.676²) = 42.074; 42.074/160 = 0.26296.
        // Concrete (GB 50010-2002 4.1.4, C20 fc 9.6): 300e3/177 000 = 1.6949,
        // 0.17655. Friction (GB 50017-2003 8.4.13, μ 0.4): √(80² + 10²) /
        // (0.4 × 300) = 0.67186. Anchor M20 Q235 (3.4.1-4, ft 140,
        // Ae 244.8): 34.27 kN.
        {"Link.Base.H.JN",
         {},
         {"柱截面：H-390*198*6*8", "角焊缝的焊脚高度：7mm", "底板尺寸：590 mm×300 mm，厚：20 mm", "底板下混凝土采用C20",
          "采用锚栓：M20（Q235）", "轴力：N=300 kN", "X向剪力：Vx=80 kN", "Y向剪力：Vy=10 kN"},
         {{nullptr, "应力比", 0.26296},
          {nullptr, "抗压应力比", 0.17655},
          {nullptr, "抗剪应力比", 0.67186},
          {nullptr, "抗拔承载力", 34272, true}}},
        // H 390×198×10×14 rigid on a 630 × 440 plate, 6 M24 Q345 anchors (3 a
        // side, 50 from the edge), N 300 kN, My 80 kN·m, Vx 80 kN. Concrete
        // and anchors by equilibrium of the plate (triangular bearing over x,
        // anchors in tension, n = 206 000/25 500, Ae 3 × 352.5):
        // N + T = σc·B·x/2, M + N(L/2 − d) = σc·B·x/2·(L − d − x/3),
        // T = Ae·n·σc·(L − d − x)/x: x 313.29, σc 4.8660 (0.50687 of 9.6),
        // T 35.388 kN, 11.796 kN a bolt against 352.5 × 180 = 63.45 kN.
        // Friction 80/(0.4 × (300 + 35.388)) = 0.59632. Plate: the panel
        // 186 × 120 beside the flange, three edges held, β at b/a 0.645 of
        // the plate table 0.0804: M = 0.0804 × 4.866 × 186² = 13 538 N·mm/mm,
        // t = √(6M/205) = 19.91 ≤ 20.
        // Weld all round, hf 7 (the least on the 20 mm plate, 8.2.7), he
        // 4.9, on the throat's centre lines (GB 50017-2003 7.1.3, lw = l −
        // 2hf): flange outsides 198 − 14 = 184 at x ±197.45, outstands
        // (198 − 10)/2 − 14 = 80 at x ±178.55, web faces 390 − 28 − 14 =
        // 348. The flange tips, 14 − 14 = 0, count for nothing. A = 4.9 × 2
        // × (184 + 2 × 80 + 348) = 6781.6, σN = 44.237; Iy = 2 × (184 × 4.9
        // × 197.45² + 184 × 4.9³/12) + 4 × (80 × 4.9 × 178.55² + 80 ×
        // 4.9³/12) + 2 × 4.9 × 348³/12 = 154.713e6, Wy = Iy/(197.45 + 2.45)
        // = 773 952 at the flange welds' outer throat faces, σMy = 103.365;
        // Vx along the web faces, τ = 80e3/(4.9 × 696) = 23.458;
        // √((147.602/1.22)² + 23.458²) = 123.24, 0.77024.
        {"Link.Base.H.RN",
         {},
         {"柱截面：H-390*198*10*14", "底板尺寸：630 mm×440 mm，厚：20 mm", "个数：6", "M24（Q345）",
          "底板下混凝土采用C20", "轴力：N=300 kN", "X向剪力：Vx=80 kN", "绕Y向弯矩：My=80 kN·m",
          "计算方向最外侧两锚栓间距：ｓ=530 mm", "角焊缝的焊脚高度：7mm"},
         {{nullptr, "应力比", 0.77024},
          {nullptr, "抗压应力比", 0.50687},
          {nullptr, "抗剪应力比", 0.59632},
          {nullptr, "受拉承载力(kN)", 11796.0},
          {nullptr, "受拉承载力(kN)", 63450.0, true},
          {nullptr, "底板厚度(mm)", 20.0, true}}},
        // H 390×198×6×8 embedded 1.8 m, N 1592.32 kN, My −189.178 kN·m.
        // Weld carrying N (7.1.3, he 4.9): lw 2 × (184 + 2 × 82 + 360) = 1416,
        // A 6938.4, σ = 229.494/1.22 = 188.11, 1.17569 (fails). Concrete
        // under the 520 × 330 plate: 9.2793/9.6 = 0.96659. Studs (GB
        // 50017-2003 11.3.1, M19, C30: Ec·fc = 30 000 × 14.3): 0.43 × 283.53
        // × √429 000 = 79.85 > 0.7 × 283.53 × 215 × 1.67 = 71.261 kN; the
        // flange force 189.178e6/(390 − 8) = 495.23 kN on 8 studs: 61.904,
        // 0.86868.
        {"Link.Base.H.RE",
         {},
         {"柱截面：H-390*198*6*8", "角焊缝的焊脚高度：7mm", "底板尺寸：520 mm×330 mm", "基础梁混凝土采用C30",
          "X向栓钉采用：M19×100", "列向排列：200×8", "轴力：N=1592.32 kN", "绕Y向弯矩：My=-189.178 kN·m"},
         {{nullptr, "应力比", 1.17569}, {nullptr, "抗压应力比", 0.96659}, {"栓钉群验算", "X向抗剪应力比", 0.86868}}},
        // Box 400×200×10 embedded 2 m. Weld (he 7.7): 2 × (200 − 22) +
        // 2 × (400 − 22) = 1112, A 8562.4, 185.967/1.22 = 152.43, 0.95270.
        // Concrete 1592.32e3/(500 × 440) = 7.2378, 0.75394. Studs M19 in
        // C25 (28 000 × 11.9): 0.43 × 283.53 × √333 200 = 70.375 kN; the
        // flange force 189.178e6/(400 − 10) = 485.07 kN on 9: 0.76588.
        {"Link.Base.X.RE",
         {},
         {"柱截面：BOX-400*200*10", "角焊缝的焊脚高度：11mm", "底板尺寸：500 mm×440 mm", "基础梁混凝土采用C25",
          "列向排列：200×9", "轴力：N=1592.32 kN", "绕Y向弯矩：My=-189.178 kN·m"},
         {{nullptr, "应力比", 0.95270}, {nullptr, "抗压应力比", 0.75394}, {"栓钉群验算", "X向抗剪应力比", 0.76588}}},
        // Cross column embedded 1.8 m. Concrete 1592.32e3/(510 × 490) =
        // 6.3719, 0.66374. Studs M22 in C35 (31 500 × 16.7): 0.43 × 380.13 ×
        // √526 050 = 118.55 > 0.7 × 380.13 × 215 × 1.67 = 95.541 kN; the
        // flange force 289.178e6/(406 − 14) = 737.70 kN on 8: 92.212, 0.96516.
        {"Link.Base.C.RE",
         {},
         {"底板尺寸：510 mm×490 mm", "基础梁混凝土采用C35", "X向栓钉采用：M22×120", "列向排列：200×8",
          "轴力：N=1592.32 kN", "绕Y向弯矩：My=-289.178 kN·m", "X向截面高度：hx=406mm", "X向翼缘厚度：tx=14mm"},
         {{nullptr, "抗压应力比", 0.66374}, {"栓钉群验算", "X向抗剪应力比", 0.96516}}},
        // Encased H 390×198×6×8: the weld and plate of the embedded case,
        // 1.17569 and 0.96659. Studs M19 at 120 in C20 (Ec·fc = 25 500 ×
        // 9.6): 0.43 × 283.53 × √244 800 = 60.321 < 71.261 kN. Encased 1.5 m
        // over a 20 plate, 100 clear at the top: 1380 high, rows at 120 from
        // 100 up, ⌊(1380 − 100)/120⌋ + 1 = 11 rows; the flange 198 wide
        // holds two columns 4d = 76 apart (198 − 60 = 138 < 2 × 76). The
        // flange force takes the shear's moment over the encasement down to
        // 150 above the plate, whichever way it turns: (|My| + |Vx|(1.5 −
        // 0.15))/(hx − tx) = (409.178 + 171.984 × 1.35)/0.382 = 1 678.94 kN
        // on 11 × 2 studs: 76.316, 1.26516 (fails).
        {"Link.Base.H.RP",
         {},
         {"柱截面：H-390*198*6*8", "角焊缝的焊脚高度：7mm", "底板尺寸：520 mm×330 mm", "底板下混凝土采用C20",
          "轴力：N=1592.32 kN", "基础梁混凝土采用C20", "基础埋深：1.5m", "X向栓钉采用：M19×80"},
         {{nullptr, "应力比", 1.17569}, {nullptr, "抗压应力比", 0.96659}, {"栓钉群验算", "X向抗剪应力比", 1.26516}}},
        // Encased box 400×200×10: 0.95270 and 0.75394 as embedded. Studs
        // as the H base: 641.356/0.390 = 1 644.50 kN on 11 × 2: 1.23921.
        {"Link.Base.X.RP",
         {},
         {"柱截面：BOX-400*200*10", "角焊缝的焊脚高度：11mm", "底板尺寸：500 mm×440 mm", "轴力：N=1592.32 kN",
          "基础梁混凝土采用C20", "基础埋深：1.5m"},
         {{nullptr, "应力比", 0.95270}, {nullptr, "抗压应力比", 0.75394}, {"栓钉群验算", "X向抗剪应力比", 1.23921}}},
        // Encased cross column: concrete 0.66374 as embedded; studs
        // 641.356/(0.406 − 0.014) = 1 636.11 kN on 11 × 2: 1.23288.
        {"Link.Base.C.RP",
         {},
         {"底板尺寸：510 mm×490 mm", "底板下混凝土采用C20", "轴力：N=1592.32 kN", "基础梁混凝土采用C20",
          "基础埋深：1.5m"},
         {{nullptr, "抗压应力比", 0.66374}, {"栓钉群验算", "X向抗剪应力比", 1.23288}}},
        // The pinned base again under N 500, Vx 150, Vy 50 kN: the web welds
        // take N and Vx at hf 7, σN = 500e3/6938.4 = 72.062, τ = 150e3/3528 =
        // 42.517: √((72.062/1.22)² + 42.517²) = 72.778, 0.45486;
        // concrete 500e3/177 000 = 2.8249, 0.29426; friction
        // √(150² + 50²)/(0.4 × 500) = 0.79057.
        {"Link.Base.H.JN",
         {{LB_N, 500e3}, {LB_VX, 150e3}, {LB_VY, 50e3}},
         {"轴力：N=500 kN", "X向剪力：Vx=150 kN", "Y向剪力：Vy=50 kN"},
         {{nullptr, "应力比", 0.45486}, {nullptr, "抗压应力比", 0.29426}, {nullptr, "抗剪应力比", 0.79057}}},
        // The pinned base with its column in tension, N −66 kN: the grout
        // presses nothing (the plate's own row keeps the detailing 20 mm)
        // and the two M20 rods pull 33 kN each (≤ 34.27). Rods 200 apart
        // across the web, 100 − 6/2 = 97 from its face: a strip cantilevered
        // from the web, spread at 45° to 20 + 2 × 97 = 214 (≤ 390 − 16
        // between the flanges); M = 33e3 × 97, 6M/(214 t²) ≤ 205 (GB
        // 50017-2003 4.1.1, t 20 in 16–40): t ≥ √(6 × 33e3 × 97/(214 ×
        // 205)) = 20.923 > 20, fails.
        {"Link.Base.H.JN",
         {{LB_N, -66e3}, {LB_VX, 0.0}, {LB_VY, 0.0}},
         {"轴力：N=-66 kN", "底板尺寸：590 mm×300 mm，厚：20 mm", "采用锚栓：M20（Q235）", "c=97 mm"},
         {{nullptr, "底板厚度(mm)", 20.0, true},
          {nullptr, "锚栓拉力下底板厚度(mm)", 20.923, true},
          {nullptr, "抗拔承载力", 33000.0}}},
        // The rigid base with the load inside the kern, N 600 kN, My 50 kN·m
        // (e 83.3 ≤ L/6 = 105): σmax = N/(BL) + 6M/(BL²) = 2.1645 + 1.7180 =
        // 3.8825, 0.40441; no anchor pulls; friction 80/(0.4 × 600) = 0.33333.
        {"Link.Base.H.RN",
         {{LB_N, 600e3}, {LB_MY, 50e6}},
         {"轴力：N=600 kN", "绕Y向弯矩：My=50 kN·m"},
         {{nullptr, "抗压应力比", 0.40441}, {nullptr, "抗剪应力比", 0.33333}}},
        // N 500 kN, My 60 kN·m: e 120 lies between L/6 and L/6 + d/3 =
        // 121.67, so the plate lifts short of the anchors: a triangle over
        // x = 3(L/2 − e) = 585, σmax = 2N/(Bx) = 3.8850, 0.40469; friction
        // 80/(0.4 × 500) = 0.4.
        {"Link.Base.H.RN",
         {{LB_N, 500e3}, {LB_MY, 60e6}},
         {"轴力：N=500 kN", "绕Y向弯矩：My=60 kN·m"},
         {{nullptr, "抗压应力比", 0.40469}, {nullptr, "抗剪应力比", 0.4}}},
    };
    for (const HandBaseCase& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(c.key)));
        ASSERT_NE(j, nullptr);
        j->Generate();
        for (const auto& f : c.forces)
            j->Force(f.first) = f.second;
        j->Check();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        for (const char* in : c.inputs)
            EXPECT_NE(book.find(in), std::string::npos) << in << "\n" << book;
        for (const HandBaseRow& r : c.rows) {
            const CResultInfo* row = HandRow(*j, r);
            ASSERT_NE(row, nullptr) << r.item;
            const double got = r.limit ? row->m_dLimit : row->m_dValue;
            // 0.3 %: the printed operands are rounded; tables of anchors
            // give 34.2 and 63.4 kN (safe side of Ae·ft).
            EXPECT_NEAR(got, r.value, 0.003 * r.value) << r.item;
            if (!r.limit && std::string(r.item).find("比") != std::string::npos) {
                EXPECT_EQ(row->m_bPassed, r.value <= 1.0) << r.item;
            }
        }
    }
}
