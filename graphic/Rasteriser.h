// Pictures without a window: a rasteriser makes a surface of w x h pixels
// that drawings render on through the ordinary render device, and hands the
// result out as a bitmap. The GUI side installs one painting into an image;
// without one the model libraries make no pictures.
#pragma once

#include <cstdint>
#include <memory>

#include "RenderDevice.h"

class CDib;

class IRasterSurface {
public:
    virtual ~IRasterSurface() = default;
    // The surface's device: client area (0, 0, w, h) in pixels, logical
    // units of 0.01 mm with y up from the top-left corner at 96 pixels per
    // inch, like a window's.
    virtual IRenderDevice& Device() = 0;
    // Ends the drawing and returns the picture as a new 24-bit bitmap that
    // the caller owns; null when none could be made.
    virtual CDib* TakeDib() = 0;
};

class IRasteriser {
public:
    virtual ~IRasteriser() = default;
    // A surface of the given size in pixels (both at least 1), all black;
    // null when none can be made.
    virtual std::unique_ptr<IRasterSurface> CreateSurface(int32_t width, int32_t height) = 0;

    // The installed rasteriser, or null. Install does not take ownership and
    // returns the one it replaces.
    static IRasteriser* Inst();
    static IRasteriser* Install(IRasteriser* rasteriser);
};
