// The weld group base, through a butt weld with run-off tabs (whose
// effective lengths are the lines' extents): sums, centre, inertias and
// moduli, their book terms, the record.
#include "JointTestSupport.h"
#include "WeldButt.h"
#include "WeldFillet.h"
#include "WeldTestSupport.h"

namespace {

CWeldButt Group(std::initializer_list<CLine> lines, double he)
{
    CWeldButt w;
    for (const CLine& l : lines)
        w.AddLine(l);
    w.SetH(he);
    return w;
}

} // namespace

using WeldTest = JointTest;

TEST_F(WeldTest, EmptyGroupHasNoPropertiesAndWritesNothing)
{
    CWeldButt w;
    w.SetH(10);
    const std::string book = sectest::Book([&](COutput& out) {
        w.SetOutput(&out);
        EXPECT_EQ(w.GetA().toD(), 0.0);
        EXPECT_EQ(w.GetIx().toD(), 0.0);
        EXPECT_EQ(w.GetWx().toD(), 0.0);
        EXPECT_EQ(w.GetWy().toD(), 0.0);
        EXPECT_EQ(w.GetCenter(), CPt2D(0, 0));
    });
    EXPECT_EQ(book, "");
}

TEST_F(WeldTest, TwoFlangeLinesGiveTheClosedFormProperties)
{
    CWeldButt w = Group({CLine(-100, 100, 100, 100), CLine(-100, -100, 100, -100)}, 10);
    EXPECT_EQ(w.GetAx().toD(), 4000.0);
    EXPECT_EQ(w.GetAy().toD(), 0.0);
    EXPECT_EQ(w.GetA().toD(), 4000.0);
    EXPECT_EQ(w.GetLx().toD(), 400.0);
    EXPECT_EQ(w.GetCenter(), CPt2D(0, 0));
    EXPECT_EQ(w.GetSx().toD(), 0.0);
    const double ix = 2 * (200.0 * 1000 / 12 + 200.0 * 10 * 100 * 100);
    EXPECT_NEAR(w.GetIx().toD(), ix, 1e-6);
    // The flat strips' outer faces lie he/2 beyond the lines: ymax = 100 + 5.
    EXPECT_NEAR(w.GetWx().toD(), ix / 105, 1e-6);
    const double iy = 2 * (10.0 * 200 * 200 * 200 / 12);
    EXPECT_NEAR(w.GetIy().toD(), iy, 1e-6);
    EXPECT_NEAR(w.GetWy().toD(), iy / 100, 1e-6);
    EXPECT_EQ(w.Len(1).toD(), 200.0);
}

TEST_F(WeldTest, EachCentreCoordinateIsWeightedByTheExtentsAlongItsOwnAxis)
{
    // An L: the horizontal leg alone places x, the vertical leg alone y.
    CWeldButt w = Group({CLine(0, 0, 200, 0), CLine(0, 0, 0, 100)}, 10);
    EXPECT_EQ(w.GetCenter(), CPt2D(100, 50));
    // Only horizontal lines: y stays at 0, also off the lines' own level.
    CWeldButt h = Group({CLine(0, 40, 200, 40)}, 10);
    EXPECT_EQ(h.GetCenter(), CPt2D(100, 0));
    EXPECT_EQ(h.GetSx().toD(), 10.0 * 200 * 40);
}

TEST_F(WeldTest, BookTermsAreTheSummedNumbers)
{
    CWeldButt w = Group({CLine(-100, 100, 100, 100), CLine(-100, -100, 100, -100)}, 10);
    std::string book = sectest::Book([&](COutput& out) {
        w.SetOutput(&out);
        w.GetA();
        out << "|";
        w.GetWx();
    });
    // About x the flat strips and their parallel-axis terms; nothing for the
    // upright extents the lines lack. The fibre is the strips' outer face.
    EXPECT_EQ(book, "10×200/100+10×200/100|"
                    "[200×10^3/12×10^-4+200×10×100^2×10^-4+200×10^3/12×10^-4+200×10×100^2×10^-4]/105 ×10");

    // Seven terms: a break after the sixth and one after the last.
    CWeldButt seven;
    seven.SetH(10);
    for (int i = 0; i < 7; ++i)
        seven.AddLine(CLine(0, 10.0 * i, 100, 10.0 * i));
    book = sectest::Book([&](COutput& out) {
        seven.SetOutput(&out);
        EXPECT_EQ(seven.GetAx().toD(), 7000.0);
    });
    EXPECT_EQ(book, "10×100+10×100+10×100+10×100+10×100+10×100\r\n\t\t+10×100\r\n\t\t");
}

TEST_F(WeldTest, BendingStressIsTakenAtTheOuterFaceOfAFlatThroat)
{
    // GB 50017-2003 7.1.2 and 7.1.3 take the weld section's modulus: a
    // strip lying across the bending direction reaches he/2 beyond its line.
    TestPlate plate(16, 14);

    // A butt-welded I section: flanges 200 × 16 on centre lines ±192, a web
    // of 368 between them, Q235 (f_t^w = f_c^w = 215), with run-off tabs.
    // Ix = 2·(200·16³/12 + 3200·192²) + 16·368³/12 = 302 514 176 mm⁴; the
    // outer faces at 192 + 8 = 200: σ = 330e6·200/302 514 176 = 218.17 >
    // 215 (1.0148, fails); at the lines' 192 it would pass at 209.45.
    CWeldButt butt;
    butt.AddLine(CLine(-100, 192, 100, 192));
    butt.AddLine(CLine(-100, -192, 100, -192));
    butt.AddLine(CLine(0, -184, 0, 184));
    butt.SetH(16);
    butt.SetLinkBan1(&plate);
    const double Ib = 302514176.0;
    EXPECT_NEAR(butt.GetIx().toD(), Ib, 1e-3);
    std::string book = sectest::Book([&](COutput& out) {
        butt.SetOutput(&out);
        EXPECT_EQ(butt.Cal(0, 0, 0, 330e6, 0), 0);
        butt.SetOutput(nullptr);
    });
    for (const char* item : {"抗拉应力比", "抗压应力比"}) {
        ASSERT_TRUE(Row(butt, item)) << item;
        EXPECT_NEAR(Row(butt, item)->m_dValue, 330e6 * 200 / Ib / 215, 1e-9) << item;
        EXPECT_FALSE(Row(butt, item)->m_bPassed) << item;
    }
    // The book's [Ix]/ymax re-computes: 302 514 176/200 = 1 512 570.9 mm³.
    EXPECT_TRUE(sectest::Has(book, "]/200 ×10=1512.571cm^3")) << book;
    EXPECT_TRUE(sectest::Has(book, "=330/1512.571 ×1000=218.172N/mm^2")) << book;

    // A ring of fillet welds hf 8 (he 5.6) around a plate 200 × 20 lying
    // flat: lw 184 on the faces at ±10, 4 across the ends. Ix = 2·(184·
    // 5.6³/12 + 184·5.6·10²) + 2·5.6·4³/12 = 211 525.3 mm⁴; the faces' throats
    // reach 10 + 2.8 = 12.8: σf = 3.5e6·12.8/211 525.3 = 211.80, /1.22 =
    // 173.60 > 160 (1.0850, fails); at the lines' 10 it would pass at 0.848.
    CWeldFillet ring;
    ring.AddLine(CLine(-100, 10, 100, 10));
    ring.AddLine(CLine(-100, -10, 100, -10));
    ring.AddLine(CLine(-100, -10, -100, 10));
    ring.AddLine(CLine(100, -10, 100, 10));
    ring.SetH(8);
    ring.SetLinkBan1(&plate);
    const double he = 0.7f * 8.0;
    const double Ir = 2 * (184 * he * he * he / 12 + 184 * he * 100) + 2 * he * 64 / 12;
    EXPECT_NEAR(ring.GetIx().toD(), Ir, 1e-6);
    book = sectest::Book([&](COutput& out) {
        ring.SetOutput(&out);
        EXPECT_EQ(ring.Cal(0, 0, 0, 3.5e6, 0), 0);
        ring.SetOutput(nullptr);
    });
    ASSERT_TRUE(Row(ring, "应力比"));
    EXPECT_NEAR(Row(ring, "应力比")->m_dValue, 3.5e6 * (10 + he / 2) / Ir / 1.22 / 160, 1e-9);
    EXPECT_TRUE(sectest::Has(book, "]/12.8 ×10=16.525cm^3")) << book;

    // A single flat line bends about its own throat: W = b·t²/6 = 200·12²/6 =
    // 4800 mm³, σ = 1e6/4800 = 208.33 ≤ 215 (0.969), a check, not a weld
    // without a section.
    CWeldButt flat;
    flat.AddLine(CLine(-100, 0, 100, 0));
    flat.SetH(12);
    flat.SetLinkBan1(&plate);
    EXPECT_NEAR(flat.GetWx().toD(), 4800.0, 1e-9);
    EXPECT_EQ(flat.Cal(0, 0, 0, 1e6, 0), 1);
    EXPECT_NEAR(Row(flat, "抗拉应力比")->m_dValue, 1e6 / 4800 / 215, 1e-9);
}
