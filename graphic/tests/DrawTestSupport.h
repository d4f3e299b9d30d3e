// Helpers of the drawing-model tests: a render device that records every
// call (drawings are saved and read back with ReadBack.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Graph.h"
#include "ReadBack.h"
#include "RenderDevice.h"
#include "Stream.h"
#include "TestFiles.h"

class CRecordingDevice : public IRenderDevice {
public:
    std::vector<std::string> calls;
    std::vector<SRenderPen> pens;
    std::vector<std::vector<SRenderOutline>> fills;
    bool opaque = false;
    CRect client{0, 0, 400, 300};

    // 96 pixels per inch in 0.01 mm, y up from the top-left corner.
    static constexpr double kUnitsPerPixel = 2540.0 / 96.0;

    void SetPen(const SRenderPen& pen) override
    {
        pens.push_back(pen);
        Log("pen", pen.style, pen.width, pen.color);
    }
    void SetTextColor(uint32_t color) override { Log("textcolor", color); }
    bool SetBkMode(bool o) override
    {
        bool old = opaque;
        opaque = o;
        Log("bkmode", o ? 1 : 0);
        return old;
    }
    void IntersectClipRect(double l, double b, double r, double t) override { Log("clip", l, b, r, t); }
    void MoveTo(int32_t x, int32_t y) override { Log("moveto", x, y); }
    void LineTo(int32_t x, int32_t y) override { Log("lineto", x, y); }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool filled, uint32_t color) override
    {
        Log(filled ? "ellipse-filled" : "ellipse", x1, y1, x2, y2, filled ? color : 0);
    }
    void Arc(int32_t cx, int32_t cy, int32_t r, double a1, double a2) override
    {
        Log("arc", cx, cy, r, Round3(a1), Round3(a2));
    }
    void FillOutlines(const std::vector<SRenderOutline>& o, uint32_t color) override
    {
        fills.push_back(o);
        Log("fill", o.size(), color);
    }
    void TextOut(int32_t x, int32_t y, const std::string& s, const SRenderFont& f, int32_t align) override
    {
        Log("text", x, y, s, f.height, f.escapement, align);
    }
    CRect GetClientRect() const override { return client; }
    void DPtoLP(double& x, double& y) const override
    {
        x = x * kUnitsPerPixel;
        y = -y * kUnitsPerPixel;
    }

    std::vector<std::string> Named(const std::string& name) const
    {
        std::vector<std::string> r;
        for (const auto& c : calls)
            if (c.compare(0, name.size() + 1, name + " ") == 0 || c == name)
                r.push_back(c);
        return r;
    }

private:
    static double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }
    template <class... A>
    void Log(const char* name, const A&... a)
    {
        std::ostringstream os;
        os << name;
        ((os << ' ' << a), ...);
        calls.push_back(os.str());
    }
};
