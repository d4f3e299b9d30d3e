// Graphic's render device on a QPainter over any paint device (a widget's
// back buffer, a picture, later a printer page). Logical units are 0.01 mm
// with y up from the device's top-left corner (plus the viewport origin),
// at 96 pixels per inch whatever the device.
#pragma once

#include <QPainter>

#include <memory>

#include "Rasteriser.h"
#include "RenderDevice.h"

class QPaintDevice;

class CQtRenderDevice : public IRenderDevice {
public:
    // Only measures until Begin: the window that a renderer zooms against.
    explicit CQtRenderDevice(QPaintDevice* target);
    ~CQtRenderDevice() override;
    CQtRenderDevice(const CQtRenderDevice&) = delete;
    CQtRenderDevice& operator=(const CQtRenderDevice&) = delete;

    // Starts and ends painting on the target; drawing calls outside do
    // nothing. Antialiasing stays off unless asked for.
    bool Begin(bool antialias = false);
    void End();
    QPainter* Painter() const { return m_pPainter.get(); }

    // A printer page: page size and unprintable margins in device pixels.
    void SetPrinting(int32_t width, int32_t height, int32_t offsetX, int32_t offsetY);

    void SetPen(const SRenderPen& pen) override;
    void SetTextColor(uint32_t color) override;
    bool SetBkMode(bool opaque) override;
    void IntersectClipRect(double left, double bottom, double right, double top) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool filled, uint32_t fillColor) override;
    void Arc(int32_t cx, int32_t cy, int32_t r, double startAngle, double endAngle) override;
    void FillOutlines(const std::vector<SRenderOutline>& outlines, uint32_t color) override;
    void TextOut(int32_t x, int32_t y, const std::string& utf8, const SRenderFont& font, int32_t align) override;
    CRect GetClientRect() const override;
    void DPtoLP(double& x, double& y) const override;
    bool IsPrinting() const override { return m_bPrinting; }
    void GetPageMetrics(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY) const override;
    void SetViewportOrg(int32_t x, int32_t y) override;

    // Logical units to device pixels.
    QPointF ToDevice(double x, double y) const;
    double ToPixels(double length) const;

private:
    QPaintDevice* m_pTarget;
    std::unique_ptr<QPainter> m_pPainter;
    QPointF m_Current;
    QPointF m_Origin;
    uint32_t m_TextColor = 0;
    bool m_bOpaque = true;
    bool m_bPrinting = false;
    int32_t m_Page[4] = {0, 0, 0, 0};
};

// Pictures for the calculation books painted into a QImage; InitWidgets
// installs one for Graphic's illustrator.
class CQImageRasteriser : public IRasteriser {
public:
    std::unique_ptr<IRasterSurface> CreateSurface(int32_t width, int32_t height) override;
};
