#include "SecI.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "Graph.h"
#include "SecHelpers.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

using sectest::Book;
using sectest::IData;
using sectest::IDims;

namespace {

CSecI MakeI(const IDims& d)
{
    CSecI i;
    i.SetDefine();
    i.SetAdvanceData(IData(d));
    return i;
}

// The outline example: unequal flanges, sloped faces, fillets and toe roundings.
const IDims kExample = {390, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90};

} // namespace

TEST(SecI, DefaultSection)
{
    CSecI i;
    CString msg;
    EXPECT_TRUE(i.CheckData(msg));
    EXPECT_TRUE(i.IsBasicData());
    EXPECT_EQ(i.GetDesc(), CString("H-390*198*6*8"));
    EXPECT_EQ(i.GetType(), CString("Sec.Base.I"));
    EXPECT_EQ(i.GetDefaultDesc(), CString("H形"));
    EXPECT_EQ(i.GetMachineType(), SEC_MACHINE_ROLL);
    EXPECT_DOUBLE_EQ(i.GetMaxT().toD(), 8.0);
    EXPECT_DOUBLE_EQ(i.GetHo().toD(), 348.0);
    EXPECT_NEAR(i.Get(SEC_AX).toD(), 2640.0, 1e-9);
    EXPECT_NEAR(i.Get(SEC_AY).toD(), 2340.0, 1e-9);
    // Flanges 382 apart: Iw = If·h²/2, Ww = Iw/(B·h/4).
    EXPECT_NEAR(i.Get(SEC_IW).toD(), 377573096736.0, 1e-3);
    EXPECT_NEAR(i.Get(SEC_WW1).toD(), 19967904.0, 1e-6);
    EXPECT_NEAR(i.Get(SEC_WW2).toD(), 19967904.0, 1e-6);
    // Library values of HT390x198 (GB/T 11263-2010).
    EXPECT_NEAR(i.Get(SEC_A).toD(), 5557.0, 1e-6);
    EXPECT_NEAR(i.Get(SEC_IY).toD(), 10400000.0, 1e-3);
    EXPECT_NEAR(i.Get(SEC_WY).toD(), 105000.0, 1e-6);
    EXPECT_NEAR(i.Get(SEC_IYR).toD(), 43.1, 1e-9);
    EXPECT_NEAR(i.Get(SEC_CY).toD(), 195.0, 1e-9);
    // The published values agree with each other: A·i² = I, I/(H/2) = W.
    EXPECT_LT(sectest::RelErr(i.Get(SEC_A).toD() * 43.1 * 43.1, i.Get(SEC_IY).toD()), 0.01);
    EXPECT_LT(sectest::RelErr(i.Get(SEC_A).toD() * 162.0 * 162.0, i.Get(SEC_IX).toD()), 0.01);
    EXPECT_LT(sectest::RelErr(i.Get(SEC_IX).toD() / 195.0, i.Get(SEC_WX).toD()), 0.01);
    EXPECT_LT(sectest::RelErr(i.Get(SEC_IY).toD() / 99.0, i.Get(SEC_WY).toD()), 0.01);
    // And with the section's own outline, fillets included.
    CSecI drawn(i);
    drawn.SetDefine();
    EXPECT_LT(sectest::RelErr(drawn.Get(SEC_IX).toD(), i.Get(SEC_IX).toD()), 0.005);
    EXPECT_LT(sectest::RelErr(drawn.Get(SEC_WX).toD(), i.Get(SEC_WX).toD()), 0.005);
}

// The thin-walled warping constant of an I is that of its two flanges about
// the shear centre, I1·I2/(I1 + I2)·h² with h between the flanges' mid-planes;
// the sectorial moduli divide it by the largest sectorial coordinate of each
// flange, B·h_i/2, h_i its distance from the shear centre.
TEST(SecI, WarpingConstantOfTheFlangesAboutTheShearCentre)
{
    struct Case {
        IDims dims;
        double Iw, Ww1, Ww2;
    } cases[] = {
        // Welded 400×200×8×12: If·h²/2 with h = 388, Ww = Iw/(B·h/4).
        {{400, 200, 200, 8, 12, 12, 0, 0, 0, 100, 100}, 6.02176e11, 3.104e7, 3.104e7},
        // H 600, top 300×20, bottom 200×14, web 10: h = 583, the shear centre
        // 100.15 below the top flange; Ww1 = 2·I1·h/B1, Ww2 = 2·I2·h/B2.
        {{600, 300, 200, 10, 20, 14, 0, 0, 0, 150, 100}, 2.627362822085889e12, 1.749e8, 5.441333333333333e7},
        // The same turned upside down: the two moduli change places.
        {{600, 200, 300, 10, 14, 20, 0, 0, 0, 100, 150}, 2.627362822085889e12, 5.441333333333333e7, 1.749e8},
    };
    for (const Case& c : cases) {
        CSecI i = MakeI(c.dims);
        EXPECT_LT(sectest::RelErr(i.Get(SEC_IW).toD(), c.Iw), 1e-12) << c.dims.B1;
        EXPECT_LT(sectest::RelErr(i.Get(SEC_WW1).toD(), c.Ww1), 1e-12) << c.dims.B1;
        EXPECT_LT(sectest::RelErr(i.Get(SEC_WW2).toD(), c.Ww2), 1e-12) << c.dims.B1;
    }
}

// The published warping constant of the American W shapes is Cw = Iy·h0²/4,
// h0 = d − tf, from the shape's whole Iy. The flanges alone give a little
// less (web and fillets are in Iy), and the table's flange widths are
// rounded to three figures, which the cube in Iw triples: the worst row is
// W40X327 at −1.73 %, 26 of the 283 rows lie beyond 1 %. Measuring from the
// full depth instead of h0 would be 10 % to 70 % too large.
TEST(SecI, WarpingConstantAgainstThePublishedFormOfTheWShapes)
{
    const double in = 25.4;
    const auto rows = sectest::ReadSectionCsv("america/W型工字钢U.csv");
    ASSERT_EQ(rows.size(), 283u);
    for (const std::vector<std::string>& r : rows) {
        const double d = sectest::Num(r[2]), bf = sectest::Num(r[3]), tw = sectest::Num(r[4]);
        const double tf = sectest::Num(r[5]), Iy = sectest::Num(r[10]);
        CSecI i = MakeI({d * in, bf * in, bf * in, tw * in, tf * in, tf * in, 0, 0, 0, bf * in / 2, bf * in / 2});
        const double h0 = (d - tf) * in;
        const double Cw = Iy * std::pow(in, 4) * h0 * h0 / 4.0;
        EXPECT_LT(sectest::RelErr(i.Get(SEC_IW).toD(), Cw), 0.018) << r[1];
    }
}

TEST(SecI, TorsionConstants)
{
    // Each half: stem 13191.840, flange 33361.920, junction 13631.113.
    EXPECT_NEAR(GetTeeIt(195.0, 198.0, 6.0, 8.0, 13.0, 0.0).toD(), 13191.840 + 33361.920 + 13631.113, 2e-3);
    CSecI i;
    EXPECT_NEAR(i.Get(SEC_IT).toD(), 120369.745, 2e-3);
    CSecI cold;
    cold.SetMachineType(SEC_MACHINE_COLD);
    EXPECT_NEAR(cold.Get(SEC_IT).toD(), 95088.0, 1e-6);
    // A stem thicker than twice flange plus fillet gets no junction term.
    const double t = 8.0, a = 100.0, tw = 50.0;
    const double ks =
        a * std::pow(tw, 3) * (1.0 / 3.0 - 0.21 * (tw / a) * (1.0 - std::pow(tw, 4) / (12.0 * std::pow(a, 4))));
    const double kf =
        198.0 * 512.0 * (1.0 / 3.0 - 0.105 * (8.0 / 198.0) * (1.0 - 4096.0 / (192.0 * std::pow(198.0, 4))));
    EXPECT_NEAR(GetTeeIt(a + t, 198.0, tw, 8.0, 1.0, 0.0).toD(), ks + kf, 1e-6);
}

TEST(SecI, TeeTorsionWithoutAFreeStemStaysFinite)
{
    // The free stem a0 - t is zero, negative or tiny: the stem adds nothing
    // or a short rectangle, never a division by zero.
    const double flangeAndJunction = 33361.920 + 13631.113;
    for (double a0 : {8.0, 5.0, -3.0, 8.0001}) {
        const double it = GetTeeIt(a0, 198.0, 6.0, 8.0, 13.0, 0.0).toD();
        EXPECT_TRUE(std::isfinite(it)) << a0;
        EXPECT_NEAR(it, flangeAndJunction, 1e-2) << a0;
    }
    // A stem shorter than its thickness counts as a rectangle on its side.
    EXPECT_NEAR(GetTeeIt(11.0, 198.0, 6.0, 8.0, 13.0, 0.0).toD(), flangeAndJunction + GetRectIt(3.0, 6.0).toD(), 2e-3);
    // An I whose centroid lies inside its heavy bottom flange.
    CSecI i = MakeI({30, 20, 400, 6, 5, 20, 0, 0, 0, 10, 200});
    CString msg;
    ASSERT_TRUE(i.CheckData(msg)) << msg.c_str();
    ASSERT_LT(i.Get(SEC_CY).toD(), 20.0);
    const double it = i.Get(SEC_IT).toD();
    EXPECT_TRUE(std::isfinite(it));
    EXPECT_GT(it, 0.0);
}

TEST(SecI, Designation)
{
    CSecData d = IData({390, 198, 180, 6, 8, 10, 13, 0, 0, 99, 90});
    CSecI i;
    i.SetAdvanceData(d);
    EXPECT_EQ(i.GetDesc(), CString("H-390*198(180)*6*8(10)"));
    EXPECT_FALSE(i.IsBasicData());
}

TEST(SecI, BasicAndAdvancedData)
{
    CSecI i;
    CSecData basic;
    basic[SEC_H] = 300;
    basic[SEC_B] = 150;
    basic[SEC_TW] = 6.5;
    basic[SEC_TF] = 9;
    basic[SEC_RW] = 13;
    i.SetBasicData(basic);
    const CSecData& d = i.GetData();
    EXPECT_EQ(d.Value(SEC_B1).toD(), 150.0);
    EXPECT_EQ(d.Value(SEC_B2).toD(), 150.0);
    EXPECT_EQ(d.Value(SEC_b1).toD(), 75.0);
    EXPECT_EQ(d.Value(SEC_b2).toD(), 75.0);
    EXPECT_EQ(d.Value(SEC_TF1).toD(), 9.0);
    EXPECT_EQ(d.Value(SEC_TF2).toD(), 9.0);
    EXPECT_TRUE(d.Has(SEC_RF));
    EXPECT_TRUE(d.Has(SEC_S));
    EXPECT_TRUE(i.IsBasicData());

    i.Set(SEC_B, 200.0);
    EXPECT_EQ(i.GetData().Value(SEC_b2).toD(), 100.0);
    i.Set(SEC_TF, 12.0);
    EXPECT_EQ(i.GetData().Value(SEC_TF2).toD(), 12.0);

    // Within 0.1 mm of the middle still counts as centred.
    CSecData adv = i.GetData();
    adv[SEC_b1] = 100.05;
    i.SetAdvanceData(adv);
    EXPECT_TRUE(i.IsBasicData());
    adv[SEC_b1] = 100.2;
    i.SetAdvanceData(adv);
    EXPECT_FALSE(i.IsBasicData());
}

TEST(SecI, OutlineExample)
{
    CSecI i = MakeI(kExample);
    auto outlines = sectest::SecOutlines(i);
    ASSERT_EQ(outlines.size(), 1u);
    const std::vector<CPt2D> v = sectest::Vertices(*outlines[0]);
    const double expected[][2] = {
        {0, 0},        {180, 0},       {180, 2.935},         {177.2985, 5.9201},   {104.7065, 13.1794},
        {93, 26.1148}, {93, 365.4352}, {104.7065, 378.3706}, {186.2985, 386.5299}, {189, 389.515},
        {189, 390},    {-9, 390}};
    ASSERT_GE(v.size(), 12u);
    for (size_t k = 0; k < 12; ++k) {
        EXPECT_NEAR(v[k].x.toD(), expected[k][0], 1e-3) << "vertex " << k;
        EXPECT_NEAR(v[k].y.toD(), expected[k][1], 1e-3) << "vertex " << k;
    }
    EXPECT_EQ(sectest::ArcCount(*outlines[0]), 8); // four fillets, four roundings

    // The default: four fillets of 13, no toe roundings, web faces at 96 and 102.
    CSecI def;
    def.SetDefine();
    auto o = sectest::SecOutlines(def);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(sectest::ArcCount(*o[0]), 4);
    int onWeb = 0;
    for (const CPt2D& p : sectest::Vertices(*o[0]))
        if (std::fabs(p.x.toD() - 96.0) < 1e-9 || std::fabs(p.x.toD() - 102.0) < 1e-9)
            ++onWeb;
    EXPECT_EQ(onWeb, 4);
}

TEST(SecI, DataChecks)
{
    struct Case {
        IDims d;
        const char* msg; // null: passes
    } cases[] = {
        {{0, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面高度必须大于零"},
        {{10001, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面高度太大了"},
        {{390, 198, 180, 0, 8, 10, 13, 3, 0.1, 99, 90}, "截面腹板厚度必须大于零"},
        {{390, 0, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面上翼缘宽度必须大于零"},
        {{390, 10001, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面上翼缘宽度太大了"},
        {{390, 198, 0, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面下翼缘宽度必须大于零"},
        {{390, 198, 180, 6, 0, 10, 13, 3, 0.1, 99, 90}, "截面上翼缘厚度必须大于零"},
        {{390, 198, 180, 6, 8, 0, 13, 3, 0.1, 99, 90}, "截面下翼缘厚度必须大于零"},
        {{390, 198, 180, 6, 8, 10, 13, -1, 0.1, 99, 90}, "截面翼缘收边圆弧半径不能小于零"},
        {{390, 198, 180, 6, 8, 10, -1, 3, 0.1, 99, 90}, "截面翼缘与腹板交接圆弧半径不能小于零"},
        {{390, 198, 180, 6, 8, 10, 13, 3, -0.1, 99, 90}, "截面翼缘坡度不能小于零"},
        {{390, 6, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面上翼缘宽度必须大于腹板厚度"},
        {{390, 198, 180, 6, 8, 10, 13, 3, 0.1, 0, 90}, "截面上翼缘边距必须大于零"},
        {{390, 198, 180, 6, 8, 10, 13, 3, 0.1, 196, 90}, "截面上翼缘边距太大"},
        {{390, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 178}, "截面下翼缘边距太大"},
        {{390, 198, 180, 6, 8, 10, 13, 3, 0.1, 195, 90}, "截面翼缘坡度斜率太大"},
        {{390, 198, 180, 6, 8, 10, 13, 8, 0, 20, 90}, "截面上翼缘边距太小或截面圆弧半径太大"},
        {{390, 198, 180, 6, 8, 10, 13, 8, 0, 99, 20}, "截面下翼缘边距太小或截面圆弧半径太大"},
        {{50, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, "截面高度太小或截面腹板与翼缘交接圆弧半径太大"},
        {{52, 198, 180, 6, 8, 10, 13, 3, 0.1, 99, 90}, nullptr},
        {kExample, nullptr},
    };
    for (const Case& c : cases) {
        CSecI i = MakeI(c.d);
        EXPECT_TRUE(sectest::CheckGives(i, c.msg));
    }
}

// An I of plates (no fillets) against the parallel-axis theorem.
TEST(SecI, PlatesAgainstTheParallelAxisTheorem)
{
    const double H = 400, B = 200, Tw = 8, Tf = 12;
    CSecI i = MakeI({H, B, B, Tw, Tf, Tf, 0, 0, 0, B / 2, B / 2});
    const double hw = H - 2 * Tf;
    const double A = 2 * B * Tf + hw * Tw;
    const double Ix = B * std::pow(H, 3) / 12 - (B - Tw) * std::pow(hw, 3) / 12;
    const double Iy = 2 * Tf * std::pow(B, 3) / 12 + hw * std::pow(Tw, 3) / 12;
    const double Sx = B * Tf * (H - Tf) / 2 + Tw * hw * hw / 8;
    const double Sy = 2 * Tf * B * B / 8 + hw * Tw * Tw / 8;
    EXPECT_NEAR(i.Get(SEC_A).toD(), A, 1e-6 * A);
    EXPECT_NEAR(i.Get(SEC_IX).toD(), Ix, 1e-9 * Ix);
    EXPECT_NEAR(i.Get(SEC_IY).toD(), Iy, 1e-9 * Iy);
    EXPECT_NEAR(i.Get(SEC_WX).toD(), Ix / (H / 2), 1e-9 * Ix);
    EXPECT_NEAR(i.Get(SEC_WY).toD(), Iy / (B / 2), 1e-9 * Iy);
    EXPECT_NEAR(i.Get(SEC_SX).toD(), Sx, 1e-9 * Sx);
    EXPECT_NEAR(i.Get(SEC_SY).toD(), Sy, 1e-9 * Sy);
    EXPECT_NEAR(i.Get(SEC_IXY).toD(), 0.0, 1e-6);
}

// Offset and unequal flanges: the top flange reaches left of the bottom
// flange, so the outline's extent does not start at the drawing origin.
TEST(SecI, OffsetFlangesCutAtTheTrueCentroidalAxes)
{
    const double H = 400, B1 = 300, B2 = 100, Tw = 8, Tf1 = 12, Tf2 = 10, b1 = 150, b2 = 50;
    CSecI i = MakeI({H, B1, B2, Tw, Tf1, Tf2, 0, 0, 0, b1, b2});
    const double hw = H - Tf1 - Tf2;
    const double a1 = B1 * Tf1, a2 = B2 * Tf2, aw = hw * Tw, A = a1 + a2 + aw;
    const double y1 = H - Tf1 / 2, y2 = Tf2 / 2, yw = Tf2 + hw / 2;
    const double cy = (a1 * y1 + a2 * y2 + aw * yw) / A;
    const double Ix = B1 * std::pow(Tf1, 3) / 12 + a1 * std::pow(y1 - cy, 2) + B2 * std::pow(Tf2, 3) / 12 +
                      a2 * std::pow(y2 - cy, 2) + Tw * std::pow(hw, 3) / 12 + aw * std::pow(yw - cy, 2);
    // Above the axis: the top flange and the web between it and the axis.
    const double webTop = H - Tf1;
    const double Sx = a1 * (y1 - cy) + Tw * std::pow(webTop - cy, 2) / 2;
    // All three plates are centred on the web: halves of each about it.
    const double Sy = Tf1 * std::pow(B1 / 2, 2) / 2 + Tf2 * std::pow(B2 / 2, 2) / 2 + hw * std::pow(Tw / 2, 2) / 2;
    EXPECT_NEAR(i.Get(SEC_A).toD(), A, 1e-9 * A);
    EXPECT_NEAR(i.Get(SEC_CY).toD(), cy, 1e-9 * H);
    EXPECT_NEAR(i.Get(SEC_CX).toD(), B1 / 2, 1e-9 * B1); // from the top flange's left edge
    EXPECT_NEAR(i.Get(SEC_IX).toD(), Ix, 1e-9 * Ix);
    EXPECT_NEAR(i.Get(SEC_WX).toD(), Ix / std::max(cy, H - cy), 1e-9 * Ix);
    EXPECT_NEAR(i.Get(SEC_WXMAX).toD(), Ix / std::min(cy, H - cy), 1e-9 * Ix);
    EXPECT_NEAR(i.Get(SEC_SX).toD(), Sx, 1e-9 * Sx);
    EXPECT_NEAR(i.Get(SEC_SY).toD(), Sy, 1e-9 * Sy);
}

TEST(SecI, RoundTripsThroughAStream)
{
    CSecI i = MakeI(kExample);
    i.SetMachineType(SEC_MACHINE_WELD);
    i.Get(SEC_A);
    CSecI back;
    qdtest::SaveAndLoad([&](CStream& s) { i.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == i);
    EXPECT_TRUE(back.GetIsDefine());
    EXPECT_NEAR(back.Get(SEC_IX).toD(), i.Get(SEC_IX).toD(), 1e-6);
}

// The table gives no larger moduli: the record takes them over the
// distance to the nearer edge, Wxmax = Ix/(H/2) = 14700/19.5 = 753.85 cm³
// and Wymax = Iy/(B/2) = 1040/9.9 = 105.05 cm³.
TEST(SecReport, DefaultISection)
{
    CSecI i;
    const std::string text = Book([&](COutput& o) { i.Output(o, true); });
    const std::string expected = "\t截面型号:H-390*198*6*8\r\n"
                                 "\t截面选自中国型钢库，[热轧薄壁H型钢]\r\n"
                                 "\t截面材料类型:Q235\r\n"
                                 "\t截面每米质量:43.62kg/m\r\n"
                                 "\r\n"
                                 "\t截面几何参数如下:\r\n"
                                 "\t截面高度      H  =390mm\r\n"
                                 "\t截面宽度      B  =198mm\r\n"
                                 "\t腹板厚度      Tw =6mm\r\n"
                                 "\t翼缘厚度      Tf =8mm\r\n"
                                 "\t交接圆弧半径  Rw =13mm\r\n"
                                 "\r\n"
                                 "\t截面力学参数如下:\r\n"
                                 "形心距截面左边      Cx   =9.9cm\r\n"
                                 "形心距截面下边      Cy   =19.5cm\r\n"
                                 "截面面积            A    =55.57cm^2\r\n"
                                 "x向剪切面积         Ax   =26.4cm^2\r\n"
                                 "y向剪切面积         Ay   =23.4cm^2\r\n"
                                 "x轴截面惯性矩       Ix   =14700cm^4\r\n"
                                 "y轴截面惯性矩       Iy   =1040cm^4\r\n"
                                 "截面抗扭惯性矩      Iz   =12.037cm^4\r\n"
                                 "x轴截面抵抗矩       Wx   =752cm^3\r\n"
                                 "x轴最大截面抵抗矩   Wxmax=753.85cm^3\r\n"
                                 "y轴截面抵抗矩       Wy   =105cm^3\r\n"
                                 "y轴最大截面抵抗矩   Wymax=105.05cm^3\r\n"
                                 "x轴回转半径         ix   =16.2cm\r\n"
                                 "y轴回转半径         iy   =4.31cm\r\n"
                                 "x轴截面面积矩       Sx   =420.8cm^3\r\n"
                                 "y轴截面面积矩       Sy   =80.52cm^3\r\n";
    EXPECT_EQ(text, expected);
    // A library section shows the dimension lines its data call for,
    // whatever the caller asks.
    EXPECT_EQ(Book([&](COutput& o) { i.Output(o, false); }), expected);
}

TEST(SecI, DimensionsAndLeaders)
{
    // The default: two flange thicknesses, one width, the web and the height;
    // one leader for the fillet radius.
    CSecI def;
    EXPECT_EQ(sectest::CountOn(def, "Dim", "GEle.Dim"), 5);
    EXPECT_EQ(sectest::CountOn(def, "Dim", "GEle.Text"), 1);
    EXPECT_EQ(sectest::CountOn(def, "Dim", "GEle.PolyLine"), 1); // its arrow
    // Unequal centred flanges get a second width; the slope and the toe
    // rounding get leaders of their own.
    CSecI ex = MakeI(kExample);
    EXPECT_EQ(sectest::CountOn(ex, "Dim", "GEle.Dim"), 6);
    EXPECT_EQ(sectest::CountOn(ex, "Dim", "GEle.Text"), 3);
    // Offset flanges: four widths.
    CSecI off = MakeI({390, 198, 180, 6, 8, 10, 13, 0, 0, 60, 90});
    EXPECT_EQ(sectest::CountOn(off, "Dim", "GEle.Dim"), 8);
    // Nothing but the outline without dimensions.
    CSecI bare = MakeI(kExample);
    EXPECT_EQ(sectest::CountOn(bare, "Dim", "GEle.Dim", false), 0);
    EXPECT_EQ(sectest::CountOn(bare, "Sec", "GEle.PolyLine", false), 1);
}
