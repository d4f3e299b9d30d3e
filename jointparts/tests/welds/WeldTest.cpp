// The weld group base, through a butt weld with run-off tabs (whose
// effective lengths are the lines' extents): sums, centre, inertias and
// moduli, their book terms, the record.
#include "JointTestSupport.h"
#include "WeldButt.h"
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
    EXPECT_NEAR(w.GetWx().toD(), ix / 100, 1e-6);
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
    // upright extents the lines lack.
    EXPECT_EQ(book, "10×200/100+10×200/100|"
                    "[200×10^3/12×10^-4+200×10×100^2×10^-4+200×10^3/12×10^-4+200×10×100^2×10^-4]/100 ×10");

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
