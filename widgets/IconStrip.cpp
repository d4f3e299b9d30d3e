// The program's own image strips: glyphs drawn into one picture and cut back
// into square icons.
#include "IconStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

void DrawGlyph(QPainter& p, const SGlyph& g, const QRectF& box)
{
    const qreal s = box.width();
    p.save();
    p.translate(box.topLeft());
    switch (g.kind) {
    case SGlyph::Folder: {
        QPainterPath path;
        path.moveTo(0.06 * s, 0.25 * s);
        path.lineTo(0.40 * s, 0.25 * s);
        path.lineTo(0.50 * s, 0.36 * s);
        path.lineTo(0.94 * s, 0.36 * s);
        path.lineTo(0.94 * s, 0.88 * s);
        path.lineTo(0.06 * s, 0.88 * s);
        path.closeSubpath();
        p.setPen(QPen(g.colour.darker(150), 1));
        p.setBrush(g.colour.lighter(130));
        p.drawPath(path);
        break;
    }
    case SGlyph::Document: {
        QPainterPath path;
        path.moveTo(0.18 * s, 0.06 * s);
        path.lineTo(0.62 * s, 0.06 * s);
        path.lineTo(0.84 * s, 0.28 * s);
        path.lineTo(0.84 * s, 0.94 * s);
        path.lineTo(0.18 * s, 0.94 * s);
        path.closeSubpath();
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawPath(path);
        p.setPen(QPen(g.colour, 1));
        for (qreal y = 0.40; y < 0.85; y += 0.16)
            p.drawLine(QPointF(0.30 * s, y * s), QPointF(0.72 * s, y * s));
        break;
    }
    case SGlyph::Badge: {
        p.setPen(Qt::NoPen);
        p.setBrush(g.colour);
        p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), 0.2 * s, 0.2 * s);
        if (!g.text.isEmpty()) {
            QFont f = p.font();
            f.setPixelSize(static_cast<int>(s * (g.text.size() > 1 ? 0.55 : 0.75)));
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, g.text);
        }
        break;
    }
    }
    p.restore();
}

} // namespace

QColor GlyphColour(int32_t index)
{
    static const QRgb palette[] = {0x3a6ea5, 0x2e8b57, 0xb8860b, 0x8b3a62, 0x4b6cb7, 0xa0522d, 0x5f7f1f, 0x6a5acd};
    const size_t n = sizeof palette / sizeof palette[0];
    return QColor(palette[static_cast<size_t>(index < 0 ? -index : index) % n]);
}

QImage DrawGlyphStrip(const std::vector<SGlyph>& glyphs, int32_t size)
{
    QImage strip(size * static_cast<int>(std::max<size_t>(glyphs.size(), 1)), size, QImage::Format_RGB32);
    strip.fill(kStripTransparent);
    QPainter p(&strip);
    // Edges are not smoothed: a blended edge would leave a magenta fringe.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    for (size_t i = 0; i < glyphs.size(); ++i)
        DrawGlyph(p, glyphs[i], QRectF(static_cast<qreal>(i) * size, 0, size, size));
    return strip;
}

std::vector<QIcon> IconsFromStrip(const QImage& strip, int32_t size)
{
    std::vector<QIcon> icons;
    if (size <= 0)
        return icons;
    for (int x = 0; x + size <= strip.width(); x += size) {
        QImage image = strip.copy(x, 0, size, size).convertToFormat(QImage::Format_ARGB32);
        for (int yy = 0; yy < image.height(); ++yy) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(yy));
            for (int xx = 0; xx < image.width(); ++xx)
                if ((line[xx] | 0xFF000000) == kStripTransparent)
                    line[xx] = 0;
        }
        icons.push_back(QIcon(QPixmap::fromImage(image)));
    }
    return icons;
}
