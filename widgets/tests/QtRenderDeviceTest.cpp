// The QPainter render device: y-up logical units at 96 pixels per inch,
// arcs counter-clockwise as seen, odd-even fills with holes, pens below a
// pixel, text placed by its alignment flags.
#include "WidgetsTestSupport.h"

#include <climits>
#include <cmath>

#include "QtRenderDevice.h"

using namespace wt;

namespace {

constexpr double kUnits = 2540.0 / 96.0; // logical units per pixel

struct SCanvas {
    QImage image{200, 200, QImage::Format_RGB32};
    CQtRenderDevice dev{&image};
    SCanvas()
    {
        image.fill(Qt::black);
        dev.Begin();
        dev.SetPen(SRenderPen{RPS_SOLID, 1, kRed});
        dev.SetTextColor(kRed);
    }
    // Logical coordinates of a pixel.
    static int32_t X(double px) { return static_cast<int32_t>(std::lround(px * kUnits)); }
    static int32_t Y(double py) { return static_cast<int32_t>(std::lround(-py * kUnits)); }
    const QImage& Done()
    {
        dev.End();
        return image;
    }
    int RedIn(QRect r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += IsRed(image, x, y) ? 1 : 0;
        return n;
    }
};

SRenderOutline Square(double x0, double y0, double side)
{
    SRenderOutline o;
    o.x0 = SCanvas::X(x0);
    o.y0 = SCanvas::Y(y0);
    for (auto c : {std::make_pair(x0 + side, y0), std::make_pair(x0 + side, y0 + side), std::make_pair(x0, y0 + side),
                   std::make_pair(x0, y0)}) {
        SRenderPiece p;
        p.x = SCanvas::X(c.first);
        p.y = SCanvas::Y(c.second);
        o.pieces.push_back(p);
    }
    return o;
}

} // namespace

TEST(QtRenderDevice, MapsLogicalUnitsToPixels)
{
    SCanvas c;
    const CRect rc = c.dev.GetClientRect();
    EXPECT_EQ(rc, CRect(0, 0, 200, 200));
    double x = 96, y = 48;
    c.dev.DPtoLP(x, y);
    EXPECT_DOUBLE_EQ(x, 2540);
    EXPECT_DOUBLE_EQ(y, -1270);
    c.dev.MoveTo(SCanvas::X(20), SCanvas::Y(30));
    c.dev.LineTo(SCanvas::X(120), SCanvas::Y(30));
    const QImage& img = c.Done();
    EXPECT_TRUE(IsRed(img, 70, 30));
    EXPECT_FALSE(IsRed(img, 70, 40));
}

TEST(QtRenderDevice, ArcRunsCounterClockwiseAsSeen)
{
    SCanvas c;
    // The quarter from 0 to 90 degrees about (100, 100) lies up and right.
    c.dev.Arc(SCanvas::X(100), SCanvas::Y(100), static_cast<int32_t>(50 * kUnits), 0, M_PI / 2);
    c.Done();
    EXPECT_GT(c.RedIn(QRect(100, 40, 60, 60)), 20);
    EXPECT_EQ(c.RedIn(QRect(40, 102, 58, 58)), 0);
    EXPECT_EQ(c.RedIn(QRect(102, 102, 58, 58)), 0);
}

TEST(QtRenderDevice, OddEvenFillLeavesHoles)
{
    SCanvas c;
    c.dev.FillOutlines({Square(20, 20, 160), Square(60, 60, 80)}, kRed);
    const QImage& img = c.Done();
    EXPECT_TRUE(IsRed(img, 40, 40));
    EXPECT_TRUE(IsBlack(img, 100, 100));
    EXPECT_TRUE(IsBlack(img, 10, 10));
}

TEST(QtRenderDevice, TextAlignmentPlacesTheInk)
{
    SRenderFont font;
    font.height = static_cast<int32_t>(20 * kUnits);
    struct SCase {
        int32_t align;
        QRect inked, clear;
    } cases[] = {
        {0, QRect(100, 100, 100, 25), QRect(0, 0, 200, 98)},    // left, top: below right
        {2 + 8, QRect(0, 75, 100, 25), QRect(0, 102, 200, 98)}, // right, bottom: above left
        {6, QRect(50, 100, 100, 25), QRect(0, 0, 200, 98)},     // centred
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.align);
        SCanvas c;
        c.dev.TextOut(SCanvas::X(100), SCanvas::Y(100), "ABC", font, k.align);
        c.Done();
        EXPECT_GT(c.RedIn(k.inked), 10);
        EXPECT_EQ(c.RedIn(k.clear), 0);
    }
}

// A degenerate drawing can hand over the most negative height: it was
// negated as an int (undefined). No text that tall fits any canvas.
TEST(QtRenderDevice, ExtremeTextHeightsDrawNothingAndNeverOverflow)
{
    for (int32_t h : {INT32_MIN, INT32_MAX, -static_cast<int32_t>(20000 * kUnits)}) {
        SCOPED_TRACE(h);
        SRenderFont font;
        font.height = h;
        SCanvas c;
        c.dev.TextOut(SCanvas::X(100), SCanvas::Y(100), "ABC", font, 0);
        c.Done();
        EXPECT_EQ(c.RedIn(QRect(0, 0, 200, 200)), 0);
    }
}

TEST(QtRenderDevice, FilledArcsKeepTheirSide)
{
    for (bool ccw : {true, false}) {
        SCOPED_TRACE(ccw ? "counter-clockwise" : "clockwise");
        SCanvas c;
        // From (60, 100) along the line to (140, 100), back by a half circle.
        SRenderOutline o;
        o.x0 = SCanvas::X(60);
        o.y0 = SCanvas::Y(100);
        SRenderPiece line;
        line.x = SCanvas::X(140);
        line.y = SCanvas::Y(100);
        SRenderPiece arc;
        arc.arc = true;
        arc.x = SCanvas::X(60);
        arc.y = SCanvas::Y(100);
        arc.cx = SCanvas::X(100);
        arc.cy = SCanvas::Y(100);
        arc.r = 40 * kUnits;
        arc.ccw = ccw;
        o.pieces = {line, arc};
        c.dev.FillOutlines({o}, kRed);
        const QImage& img = c.Done();
        // Counter-clockwise from the right end runs over the top (y up).
        EXPECT_EQ(IsRed(img, 100, 80), ccw);
        EXPECT_EQ(IsRed(img, 100, 120), !ccw);
    }
}
