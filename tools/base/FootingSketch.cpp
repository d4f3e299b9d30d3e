// The footing sketches drawn in code: plan and elevation of each variant,
// with their dimension lines named as the dimension grid names them.
#include "FootingSketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace footingsketch {

namespace {

// One sketch: its id and the variant it shows.
struct SVariant {
    int32_t id;
    bool cup;
    bool two;
    bool stepped;
    int32_t steps; // 0 to 2
};

const SVariant kVariants[] = {
    {25022, false, false, false, 0}, {25023, false, false, false, 1}, {25024, false, false, false, 2},
    {25019, false, false, true, 0},  {25020, false, false, true, 1},  {25021, false, false, true, 2},
    {25016, false, true, false, 0},  {25017, false, true, false, 1},  {25018, false, true, false, 2},
    {25013, false, true, true, 0},   {25014, false, true, true, 1},   {25015, false, true, true, 2},
    {25032, true, false, false, 0},  {25033, true, false, false, 1},  {25034, true, false, false, 2},
    {25030, true, false, true, 1},   {25031, true, false, true, 2},   {25027, true, true, false, 0},
    {25028, true, true, false, 1},   {25029, true, true, false, 2},   {25025, true, true, true, 1},
    {25026, true, true, true, 2},
};

const QColor kLine(0, 0, 0);
const QColor kDim(0, 0, 160);
const QColor kConcrete(225, 225, 225);
const QColor kColumn(150, 150, 150);

// A dimension along x at height y, its text above the middle.
void HDim(QPainter& p, double x1, double x2, double y, const char* text)
{
    p.setPen(QPen(kDim, 1));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    for (double x : {x1, x2})
        p.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
    p.drawText(QRectF((x1 + x2) / 2 - 20, y - 11, 40, 10), Qt::AlignCenter, text);
}

// A dimension along y at x, its text to the right (left when leftText).
void VDim(QPainter& p, double x, double y1, double y2, const char* text, bool leftText = false)
{
    p.setPen(QPen(kDim, 1));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    for (double y : {y1, y2})
        p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y));
    const QRectF box = leftText ? QRectF(x - 32, (y1 + y2) / 2 - 5, 29, 10) : QRectF(x + 3, (y1 + y2) / 2 - 5, 29, 10);
    p.drawText(box, (leftText ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
}

// The sizes of a variant in pixels, along x in plan and in elevation.
struct SSizes {
    double w1, w2, top;       // base, second step, top (the columns and DX)
    std::vector<double> axes; // column axes from the centre
};

SSizes SizesOf(const SVariant& v)
{
    if (v.two)
        return {150, 112, 96, {-24, 24}};
    return {150, 100, 60, {0}};
}

const double kColumnWidth = 22;
const double kCupWidth = 34;

// Plan: the base, the second step, the top (dashed) with the hip lines of
// a sloped footing, the columns and their cups.
void DrawPlan(QPainter& p, const SVariant& v)
{
    const SSizes s = SizesOf(v);
    const double cx = 104, cy = 72, h1 = 96, h2 = 64, htop = 56;
    const double axisY = v.two ? cy - 12 : cy;
    const QRectF base(cx - s.w1 / 2, cy - h1 / 2, s.w1, h1);
    const QRectF second(cx - s.w2 / 2, cy - h2 / 2, s.w2, h2);
    const QRectF top(cx - s.top / 2, axisY - htop / 2, s.top, htop);
    p.setPen(QPen(kLine, 1));
    p.setBrush(kConcrete);
    p.drawRect(base);
    p.setBrush(Qt::NoBrush);
    if (v.steps >= 1)
        p.drawRect(second);
    // A sloped footing's faces meet the top in hip lines.
    if (!v.stepped) {
        const QRectF& from = v.steps == 1 ? second : base;
        p.drawLine(from.topLeft(), top.topLeft());
        p.drawLine(from.topRight(), top.topRight());
        p.drawLine(from.bottomLeft(), top.bottomLeft());
        p.drawLine(from.bottomRight(), top.bottomRight());
    }
    if (!v.stepped || v.steps == 2) {
        p.setPen(QPen(kLine, 1, Qt::DashLine));
        p.drawRect(top);
    }
    for (double a : s.axes) {
        const QPointF c(cx + a, axisY);
        if (v.cup) {
            p.setPen(QPen(kLine, 1));
            p.drawRect(QRectF(c.x() - kCupWidth / 2, c.y() - kCupWidth / 2, kCupWidth, kCupWidth));
        }
        p.setPen(QPen(kLine, 1));
        p.setBrush(kColumn);
        p.drawRect(QRectF(c.x() - kColumnWidth / 2, c.y() - kColumnWidth / 2, kColumnWidth, kColumnWidth));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kDim, 1, Qt::DashDotLine));
        p.drawLine(QPointF(c.x(), base.top() - 4), QPointF(c.x(), base.bottom() + 4));
    }
    p.drawLine(QPointF(base.left() - 4, axisY), QPointF(base.right() + 4, axisY));
    HDim(p, base.left(), base.right(), base.bottom() + 16, "BX1");
    VDim(p, base.left() - 8, base.top(), base.bottom(), "BY1", true);
    HDim(p, base.left(), cx + s.axes.front(), base.top() - 6, "BX11");
    VDim(p, base.right() + 8, axisY, base.bottom(), "BY11");
    if (v.steps >= 1) {
        HDim(p, second.left(), second.right(), base.bottom() + 30, "BX2");
        VDim(p, second.right() - 6, second.top(), second.bottom(), "BY2", true);
    }
    if (v.two) {
        HDim(p, cx + s.axes.front(), cx + s.axes.back(), base.top() - 6, "DSX");
        VDim(p, base.right() + 8, axisY, cy, "DSY");
    }
}

// Elevation: the bedding layer, the steps (and the slope), the cups and the
// columns, with the heights at the right.
void DrawElevation(QPainter& p, const SVariant& v)
{
    const SSizes s = SizesOf(v);
    const double cx = 300, yb = 128, block = 20, slope = 22, pedestal = 8;
    const double x0 = cx - s.w1 / 2, x1 = cx + s.w1 / 2;
    // Blocks with vertical faces, from the bottom; the slope above them.
    std::vector<double> widths;
    if (v.stepped) {
        widths = {s.w1, s.w2, s.top};
        widths.resize(static_cast<size_t>(v.steps + 1));
    } else {
        widths = {s.w1, s.w2};
        widths.resize(v.steps == 2 ? 2 : 1);
    }
    const char* heights[] = {"H1", "H2", "H3"};
    QPolygonF outline;
    double y = yb;
    outline << QPointF(x0, yb);
    for (size_t i = 0; i < widths.size(); ++i) {
        outline << QPointF(cx - widths[i] / 2, y) << QPointF(cx - widths[i] / 2, y - block);
        y -= block;
    }
    double ytop = y;
    if (!v.stepped) {
        // Two steps: the slope starts from the second step's edge.
        const double from = v.steps == 1 ? s.w2 : widths.back();
        outline << QPointF(cx - from / 2, y);
        ytop = y - slope;
        outline << QPointF(cx - s.top / 2, ytop) << QPointF(cx + s.top / 2, ytop) << QPointF(cx + from / 2, y);
    }
    for (size_t i = widths.size(); i-- > 0;) {
        const double yt = yb - block * static_cast<double>(i + 1);
        outline << QPointF(cx + widths[i] / 2, yt) << QPointF(cx + widths[i] / 2, yt + block);
    }
    p.setPen(QPen(kLine, 1));
    p.setBrush(QBrush(kConcrete, Qt::Dense6Pattern));
    p.drawRect(QRectF(x0 - pedestal, yb, s.w1 + 2 * pedestal, 6));
    p.setBrush(kConcrete);
    p.drawPolygon(outline);
    // Cups: an opening down to the bottom slab DT1 (DT2 under the right
    // column); the column stands in it.
    const double cupBottom = yb - 14;
    for (size_t i = 0; i < s.axes.size(); ++i) {
        const double a = cx + s.axes[i];
        if (v.cup) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(a - kCupWidth / 2, ytop - 1, kCupWidth, cupBottom - ytop + 1));
            p.setPen(QPen(kLine, 1));
            p.drawPolyline(QPolygonF() << QPointF(a - kCupWidth / 2, ytop) << QPointF(a - kCupWidth / 2, cupBottom)
                                       << QPointF(a + kCupWidth / 2, cupBottom) << QPointF(a + kCupWidth / 2, ytop));
            VDim(p, a + (i == 0 ? -kCupWidth / 2 - 4 : kCupWidth / 2 + 4), cupBottom, yb, i == 0 ? "DT1" : "DT2",
                 i == 0);
        }
        p.setPen(QPen(kLine, 1));
        p.setBrush(kColumn);
        p.drawRect(QRectF(a - kColumnWidth / 2, 6, kColumnWidth, (v.cup ? cupBottom - 4 : ytop) - 6));
    }
    p.setBrush(Qt::NoBrush);
    // Heights at the right, widths below, the top's outstands above it.
    double yh = yb;
    for (size_t i = 0; i < widths.size(); ++i) {
        VDim(p, x1 + 10, yh - block, yh, heights[i]);
        yh -= block;
    }
    if (!v.stepped)
        VDim(p, x1 + 10, ytop, yh, heights[widths.size()]);
    HDim(p, x0, x1, yb + 22, "BX1");
    if (v.steps >= 1)
        HDim(p, cx - s.w2 / 2, cx + s.w2 / 2, yb + 36, "BX2");
    if (!v.stepped || v.steps == 2) {
        const double left = cx + s.axes.front() - kColumnWidth / 2, right = cx + s.axes.back() + kColumnWidth / 2;
        HDim(p, cx - s.top / 2, left, ytop - 4, "DX1");
        HDim(p, right, cx + s.top / 2, ytop - 4, "DX2");
    }
    VDim(p, x1 + 10, yb, yb + 6, "HD");
    HDim(p, x0 - pedestal, x0, yb + 10, "BD");
}

} // namespace

int32_t SketchOf(bool cup, bool twoColumns, bool stepped, int32_t steps)
{
    for (const SVariant& v : kVariants)
        if (v.cup == cup && v.two == twoColumns && v.stepped == stepped && v.steps == steps)
            return v.id;
    return 0;
}

QPixmap Picture(int32_t id)
{
    for (const SVariant& v : kVariants) {
        if (v.id != id)
            continue;
        QPixmap pm = id == 25030 ? QPixmap(404, 178) : QPixmap(400, 175);
        pm.fill(Qt::white);
        QPainter p(&pm);
        QFont font = p.font();
        font.setPixelSize(9);
        p.setFont(font);
        DrawPlan(p, v);
        DrawElevation(p, v);
        return pm;
    }
    return QPixmap();
}

} // namespace footingsketch
