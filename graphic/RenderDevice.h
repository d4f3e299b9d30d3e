// The surface a drawing is rendered on: a window's client area or a printer
// page. Drawing code works in logical units of 0.01 mm with y growing
// upwards (1 mm of paper is 100 units); the device maps them to its pixels.
// The GUI installs a painter-backed implementation, tests a recording one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Point.h"

// Pen styles, with the values of the platform pen styles.
enum ERenderPenStyle : int32_t {
    RPS_SOLID = 0,
    RPS_DOT = 2,
    RPS_DASHDOT = 3,
};

struct SRenderPen {
    int32_t style = RPS_SOLID;
    int32_t width = 0;  // logical units; 0 is the thinnest line the device draws
    uint32_t color = 0; // 0x00BBGGRR
    bool operator==(const SRenderPen& o) const { return style == o.style && width == o.width && color == o.color; }
    bool operator!=(const SRenderPen& o) const { return !(*this == o); }
};

// One piece of a closed outline, from the end of the previous piece (or the
// outline's start) to (x, y): a straight line, or a circular arc about
// (cx, cy) with radius r, run counter-clockwise when ccw is set.
struct SRenderPiece {
    bool arc = false;
    double x = 0, y = 0;
    double cx = 0, cy = 0, r = 0;
    bool ccw = true;
};

struct SRenderOutline {
    double x0 = 0, y0 = 0;
    std::vector<SRenderPiece> pieces;
};

// A font for text output; the height is the cell height in logical units and
// the escapement the direction of the base line in tenths of a degree,
// counter-clockwise from the x axis (y up).
struct SRenderFont {
    int32_t height = 0;
    int32_t escapement = 0;
    int32_t weight = 400;
    bool italic = false;
    std::string face = "Arial";
};

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    // Drawing state.
    virtual void SetPen(const SRenderPen& pen) = 0;
    virtual void SetTextColor(uint32_t color) = 0;
    // Opaque or transparent background for text and broken lines; returns
    // whether it was opaque before.
    virtual bool SetBkMode(bool opaque) = 0;
    // Restricts drawing further to a rectangle in logical units.
    virtual void IntersectClipRect(double left, double bottom, double right, double top) = 0;

    // Drawing, in logical units. Lines are stroked with the current pen.
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    // Ellipse inscribed in a box; filled with fillColor when filled is set,
    // otherwise only its outline is stroked.
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool filled, uint32_t fillColor) = 0;
    // Arc of the circle about (cx, cy) with radius r, counter-clockwise from
    // the start angle to the end angle (radians, y up).
    virtual void Arc(int32_t cx, int32_t cy, int32_t r, double startAngle, double endAngle) = 0;
    // Fills closed outlines with the odd-even rule, so that outlines inside
    // another one cut holes; arcs keep their true shape. Nothing is stroked.
    virtual void FillOutlines(const std::vector<SRenderOutline>& outlines, uint32_t color) = 0;
    // One line of text at (x, y); align holds the platform text-alignment
    // flags (0 left and top, 2 right, 6 centre, 8 bottom, added together).
    virtual void TextOut(int32_t x, int32_t y, const std::string& utf8, const SRenderFont& font, int32_t align) = 0;

    // Geometry of the surface.
    // The client area in device pixels (top-left origin, y down).
    virtual CRect GetClientRect() const = 0;
    // Device pixels to logical units (y up).
    virtual void DPtoLP(double& x, double& y) const = 0;
    // Printing: whether this is a printer page, the physical page size and
    // the unprintable margins in device pixels, and the viewport origin.
    virtual bool IsPrinting() const { return false; }
    virtual void GetPageMetrics(int32_t& width, int32_t& height, int32_t& offsetX, int32_t& offsetY) const
    {
        width = height = offsetX = offsetY = 0;
    }
    virtual void SetViewportOrg(int32_t /*x*/, int32_t /*y*/) {}
};
