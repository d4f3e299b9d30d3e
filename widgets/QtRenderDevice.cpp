// The render device on a QPainter: logical units to pixels, pens, paths,
// arcs and ellipses, filled outlines, clipping and the text the drawings
// write.
#include "QtRenderDevice.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainterPath>
#include <QPaintDevice>

#include <cmath>

#include "Dib.h"
#include "QtColour.h"
#include "TextMetrics.h"

namespace {

constexpr double kUnitsPerPixel = 2540.0 / CTextMetrics::kPixelsPerInch;
// Taller than any screen or printed page.
constexpr double kMaxTextPixels = 16384.0;
constexpr double kPi = 3.14159265358979323846;

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

// Counter-clockwise sweep from a to b in degrees, in (0, 360].
double CcwSweep(double a, double b)
{
    double s = std::fmod(b - a, 360.0);
    if (s <= 1e-9)
        s += 360.0;
    return s;
}

// The families of the font files the text metrics measure with, registered
// once with Qt, so that a text takes on screen the width it was laid out
// with.
const QStringList& MetricFamilies()
{
    static const QStringList families = [] {
        QStringList list;
        CTextMetrics& tm = CTextMetrics::Builtin();
        for (const std::string& file : {tm.LatinFontFile(), tm.CjkFontFile()}) {
            if (file.empty())
                continue;
            const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
            if (id >= 0)
                list += QFontDatabase::applicationFontFamilies(id);
        }
        return list;
    }();
    return families;
}

} // namespace

CQtRenderDevice::CQtRenderDevice(QPaintDevice* target) : m_pTarget(target) {}

CQtRenderDevice::~CQtRenderDevice()
{
    End();
}

bool CQtRenderDevice::Begin(bool antialias)
{
    End();
    m_pPainter = std::make_unique<QPainter>();
    if (!m_pPainter->begin(m_pTarget)) {
        m_pPainter.reset();
        return false;
    }
    m_pPainter->setRenderHint(QPainter::Antialiasing, antialias);
    m_pPainter->setRenderHint(QPainter::TextAntialiasing, antialias);
    m_pPainter->setBrush(Qt::NoBrush);
    SetBkMode(m_bOpaque);
    return true;
}

void CQtRenderDevice::End()
{
    if (m_pPainter) {
        m_pPainter->end();
        m_pPainter.reset();
    }
}

void CQtRenderDevice::SetPrinting(int32_t width, int32_t height, int32_t offsetX, int32_t offsetY)
{
    m_bPrinting = true;
    m_Page[0] = width;
    m_Page[1] = height;
    m_Page[2] = offsetX;
    m_Page[3] = offsetY;
}

QPointF CQtRenderDevice::ToDevice(double x, double y) const
{
    return QPointF(x / kUnitsPerPixel + m_Origin.x(), -y / kUnitsPerPixel + m_Origin.y());
}

double CQtRenderDevice::ToPixels(double length) const
{
    return length / kUnitsPerPixel;
}

void CQtRenderDevice::SetPen(const SRenderPen& pen)
{
    if (!m_pPainter)
        return;
    const double width = ToPixels(pen.width);
    // Below a pixel the device draws its thinnest line, as a zero-width pen.
    QPen qpen(ToQColor(pen.color), width < 1.0 ? 0.0 : width);
    switch (pen.style) {
    case RPS_DOT: qpen.setStyle(Qt::DotLine); break;
    case RPS_DASHDOT: qpen.setStyle(Qt::DashDotLine); break;
    default: qpen.setStyle(Qt::SolidLine); break;
    }
    m_pPainter->setPen(qpen);
}

void CQtRenderDevice::SetTextColor(uint32_t color)
{
    m_TextColor = color;
}

bool CQtRenderDevice::SetBkMode(bool opaque)
{
    const bool old = m_bOpaque;
    m_bOpaque = opaque;
    if (m_pPainter)
        m_pPainter->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    return old;
}

void CQtRenderDevice::IntersectClipRect(double left, double bottom, double right, double top)
{
    if (!m_pPainter)
        return;
    const QRectF r = QRectF(ToDevice(left, top), ToDevice(right, bottom)).normalized();
    m_pPainter->setClipRect(r, m_pPainter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void CQtRenderDevice::MoveTo(int32_t x, int32_t y)
{
    m_Current = ToDevice(x, y);
}

void CQtRenderDevice::LineTo(int32_t x, int32_t y)
{
    const QPointF to = ToDevice(x, y);
    if (m_pPainter)
        m_pPainter->drawLine(m_Current, to);
    m_Current = to;
}

void CQtRenderDevice::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool filled, uint32_t fillColor)
{
    if (!m_pPainter)
        return;
    const QRectF r = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
    m_pPainter->save();
    m_pPainter->setBrush(filled ? QBrush(ToQColor(fillColor)) : QBrush(Qt::NoBrush));
    m_pPainter->drawEllipse(r);
    m_pPainter->restore();
}

void CQtRenderDevice::Arc(int32_t cx, int32_t cy, int32_t r, double startAngle, double endAngle)
{
    if (!m_pPainter)
        return;
    const QPointF c = ToDevice(cx, cy);
    const double rp = ToPixels(r);
    const double start = Degrees(startAngle);
    const double sweep = CcwSweep(start, Degrees(endAngle));
    // Qt counts angles counter-clockwise as seen, like y-up radians.
    m_pPainter->drawArc(QRectF(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp), static_cast<int>(std::lround(start * 16)),
                        static_cast<int>(std::lround(sweep * 16)));
}

void CQtRenderDevice::FillOutlines(const std::vector<SRenderOutline>& outlines, uint32_t color)
{
    if (!m_pPainter)
        return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const SRenderOutline& o : outlines) {
        double px = o.x0, py = o.y0;
        path.moveTo(ToDevice(px, py));
        for (const SRenderPiece& p : o.pieces) {
            if (p.arc && p.r > 0) {
                const double a0 = Degrees(std::atan2(py - p.cy, px - p.cx));
                const double a1 = Degrees(std::atan2(p.y - p.cy, p.x - p.cx));
                const double sweep = p.ccw ? CcwSweep(a0, a1) : -CcwSweep(a1, a0);
                const QPointF c = ToDevice(p.cx, p.cy);
                const double rp = ToPixels(p.r);
                path.arcTo(QRectF(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp), a0, sweep);
            } else {
                path.lineTo(ToDevice(p.x, p.y));
            }
            px = p.x;
            py = p.y;
        }
        path.closeSubpath();
    }
    m_pPainter->fillPath(path, ToQColor(color));
}

void CQtRenderDevice::TextOut(int32_t x, int32_t y, const std::string& utf8, const SRenderFont& font, int32_t align)
{
    if (!m_pPainter || utf8.empty())
        return;
    // The height may come from a degenerate drawing (a zero scale): taken as
    // a double, so the most negative height has a size too, and a text taller
    // than any page is not drawn.
    const double height = ToPixels(std::fabs(static_cast<double>(font.height)));
    if (!(height <= kMaxTextPixels))
        return;
    QFont qfont;
    QStringList families = MetricFamilies();
    if (!families.isEmpty())
        qfont.setFamilies(families);
    // The height is the cell (ascent plus descent) the drawing measured the
    // text with; the font's em is smaller by the cell's share, and a whole
    // pixel size would round the ink wider than the measured extent.
    const double em = height / CTextMetrics::Builtin().CellPerEm();
    const int dpi = m_pTarget != nullptr && m_pTarget->logicalDpiY() > 0 ? m_pTarget->logicalDpiY() : 96;
    qfont.setPointSizeF(std::max(1.0, em) * 72.0 / dpi);
    qfont.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
    const QFontMetricsF fm(qfont, m_pTarget);
    const double w = fm.horizontalAdvance(text);
    double dx = 0, dy = fm.ascent(); // top alignment: the base line sits an ascent below
    if ((align & 6) == 6)
        dx = -w / 2;
    else if (align & 2)
        dx = -w;
    if ((align & 24) == 24) // base line
        dy = 0;
    else if (align & 8)
        dy = -fm.descent();
    m_pPainter->save();
    m_pPainter->translate(ToDevice(x, y));
    m_pPainter->rotate(-font.escapement / 10.0);
    m_pPainter->setFont(qfont);
    m_pPainter->setPen(ToQColor(m_TextColor));
    m_pPainter->drawText(QPointF(dx, dy), text);
    m_pPainter->restore();
}

CRect CQtRenderDevice::GetClientRect() const
{
    if (m_pTarget == nullptr)
        return CRect();
    return CRect(0, 0, m_pTarget->width(), m_pTarget->height());
}

void CQtRenderDevice::DPtoLP(double& x, double& y) const
{
    x = (x - m_Origin.x()) * kUnitsPerPixel;
    y = -(y - m_Origin.y()) * kUnitsPerPixel;
}

void CQtRenderDevice::GetPageMetrics(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY) const
{
    width = m_Page[0];
    height = m_Page[1];
    offsetX = m_Page[2];
    offsetY = m_Page[3];
}

void CQtRenderDevice::SetViewportOrg(int32_t x, int32_t y)
{
    m_Origin = QPointF(x, y);
}

namespace {

class CQImageSurface : public IRasterSurface {
public:
    CQImageSurface(int32_t width, int32_t height) : m_Image(width, height, QImage::Format_RGB32), m_Device(&m_Image)
    {
        m_Image.fill(Qt::black);
        m_Device.Begin();
    }
    IRenderDevice& Device() override { return m_Device; }
    CDib* TakeDib() override
    {
        m_Device.End();
        const int32_t w = m_Image.width(), h = m_Image.height();
        const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
        std::vector<uint8_t> bits(stride * static_cast<size_t>(h), 0);
        // Bottom-up rows of blue, green, red.
        for (int32_t y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(m_Image.constScanLine(h - 1 - y));
            uint8_t* out = bits.data() + stride * static_cast<size_t>(y);
            for (int32_t x = 0; x < w; ++x) {
                out[3 * x] = static_cast<uint8_t>(qBlue(row[x]));
                out[3 * x + 1] = static_cast<uint8_t>(qGreen(row[x]));
                out[3 * x + 2] = static_cast<uint8_t>(qRed(row[x]));
            }
        }
        auto dib = std::make_unique<CDib>(w, h, 24);
        if (!dib->SetBits(bits))
            return nullptr;
        return dib.release();
    }

private:
    QImage m_Image;
    CQtRenderDevice m_Device;
};

} // namespace

std::unique_ptr<IRasterSurface> CQImageRasteriser::CreateSurface(int32_t width, int32_t height)
{
    if (width < 1 || height < 1)
        return nullptr;
    return std::make_unique<CQImageSurface>(width, height);
}
