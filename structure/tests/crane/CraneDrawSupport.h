// Helpers of the crane beam drawing tests: the lines and texts of a drawing
// or of one of its blocks, nested blocks included.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Dim.h"
#include "GBlock.h"
#include "GLine.h"
#include "GText.h"
#include "Graph.h"
#include "Layer.h"
#include "Rasteriser.h"
#include "RenderDevice.h"
#include "StructTestUtil.h"
#include "TextMetrics.h"

namespace cranetest {

struct Seg {
    double x1, y1, x2, y2;
    std::string layer;
    double width; // the element's own pen width, 0 without one
};

inline std::string LayerName(const CGEle* e)
{
    const CLayer* l = e->GetLayer();
    return l ? l->GetName().str() : std::string();
}

// Every line of the block and its sub-blocks on the layer (any when empty),
// in the block's own coordinates.
inline void CollectLines(const CGBlock& block, const std::string& layer, std::vector<Seg>& out)
{
    for (const CGEle* e : block.GetChildren()) {
        if (const CGLine* l = dynamic_cast<const CGLine*>(e)) {
            if (layer.empty() || LayerName(e) == layer)
                out.push_back({l->p1.x.toD(), l->p1.y.toD(), l->p2.x.toD(), l->p2.y.toD(), LayerName(e),
                               e->GetLineWidthMode() == 2 ? e->GetLineWidth().toD() : 0.0});
        } else if (const CGBlock* b = dynamic_cast<const CGBlock*>(e)) {
            CollectLines(*b, layer, out);
        }
    }
}

inline std::vector<Seg> LinesOf(const CGBlock& block, const std::string& layer = std::string())
{
    std::vector<Seg> out;
    CollectLines(block, layer, out);
    return out;
}

inline std::vector<std::string> TextsOf(const CGBlock& block)
{
    std::vector<std::string> out;
    for (const CGEle* e : block.GetChildren()) {
        if (const CText* t = dynamic_cast<const CText*>(e))
            out.push_back(t->GetText().str());
        else if (const CGBlock* b = dynamic_cast<const CGBlock*>(e)) {
            const std::vector<std::string> inner = TextsOf(*b);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

struct DimRec {
    double x1, y1, x2, y2;
    std::string text;
    int adjust;
};

// Every dimension of the block and its sub-blocks.
inline void CollectDims(const CGBlock& block, std::vector<DimRec>& out)
{
    for (const CGEle* e : block.GetChildren()) {
        if (const CDim* d = dynamic_cast<const CDim*>(e))
            out.push_back({d->GetFirstPt().x.toD(), d->GetFirstPt().y.toD(), d->GetSecondPt().x.toD(),
                           d->GetSecondPt().y.toD(), d->GetText().str(), d->GetTextAdjustPos()});
        else if (const CGBlock* b = dynamic_cast<const CGBlock*>(e))
            CollectDims(*b, out);
    }
}

inline std::vector<DimRec> DimsOf(const CGBlock* block)
{
    std::vector<DimRec> out;
    if (block)
        CollectDims(*block, out);
    return out;
}

// A text as a picture shows it: its box in the surface's logical units
// (0.01 mm, y up from the top-left corner), measured by the text metrics
// service every output shares.
struct TextBox {
    std::string text;
    double x0, y0, x1, y1;
};

// A straight line stroked on a picture, in the surface's logical units.
struct LineRec {
    double x1, y1, x2, y2;
};

// One rendered picture: its size in pixels, the boxes of its texts and the
// lines stroked on it.
struct Picture {
    int32_t width = 0, height = 0;
    std::vector<TextBox> texts;
    std::vector<LineRec> lines;
};

// A rasteriser that keeps, for every picture rendered while it is
// installed, the boxes of the texts drawn on it and its lines.
class TextRecorder : public IRasteriser {
    class Surface : public structtest::BlankSurface {
    public:
        explicit Surface(Picture& picture) : BlankSurface(picture.width, picture.height), m_picture(picture) {}

    private:
        void MoveTo(int32_t x, int32_t y) override
        {
            m_x = x;
            m_y = y;
        }
        void LineTo(int32_t x, int32_t y) override
        {
            m_picture.lines.push_back(
                {static_cast<double>(m_x), static_cast<double>(m_y), static_cast<double>(x), static_cast<double>(y)});
            MoveTo(x, y);
        }
        int32_t m_x = 0, m_y = 0;
        void TextOut(int32_t x, int32_t y, const std::string& text, const SRenderFont& font, int32_t align) override
        {
            const double H = std::fabs(static_cast<double>(font.height));
            const double W = CTextMetrics::Inst().GetTextWidth(text, H / 100.0, font.italic) * 100.0;
            // Platform alignment flags: 0 left, 2 right, 6 centre; 0 top,
            // 8 bottom, 24 base line (a fifth of the cell below it).
            const int horizontal = align & 6, vertical = align & 24;
            const double u0 = horizontal == 6 ? -W / 2 : horizontal == 2 ? -W : 0.0;
            const double v0 = vertical == 8 ? 0.0 : vertical == 24 ? -0.2 * H : -H;
            const double a = font.escapement / 10.0 * M_PI / 180.0;
            TextBox box{text, 1e300, 1e300, -1e300, -1e300};
            for (double u : {u0, u0 + W})
                for (double v : {v0, v0 + H}) {
                    const double px = x + u * std::cos(a) - v * std::sin(a);
                    const double py = y + u * std::sin(a) + v * std::cos(a);
                    box.x0 = std::min(box.x0, px);
                    box.x1 = std::max(box.x1, px);
                    box.y0 = std::min(box.y0, py);
                    box.y1 = std::max(box.y1, py);
                }
            m_picture.texts.push_back(box);
        }
        Picture& m_picture;
    };

public:
    TextRecorder() : m_old(IRasteriser::Install(this)) {}
    ~TextRecorder() override { IRasteriser::Install(m_old); }
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;
    std::unique_ptr<IRasterSurface> CreateSurface(int32_t w, int32_t h) override
    {
        pictures.push_back(std::make_unique<Picture>());
        pictures.back()->width = w;
        pictures.back()->height = h;
        return std::make_unique<Surface>(*pictures.back());
    }
    std::vector<std::unique_ptr<Picture>> pictures;

private:
    IRasteriser* m_old;
};

// Every text of the block and its sub-blocks (the texts a dimension, a
// section mark or a weld tag makes included) with its box in the drawing,
// measured through the text style by the text metrics service.
inline void CollectTextBoxes(const CGBlock& block, std::vector<TextBox>& out)
{
    for (const CGEle* e : block.GetChildren()) {
        if (const CText* t = dynamic_cast<const CText*>(e)) {
            const CRt2D r = t->GetRt2D();
            out.push_back({t->GetText().str(), std::min(r.left.toD(), r.right.toD()),
                           std::min(r.top.toD(), r.bottom.toD()), std::max(r.left.toD(), r.right.toD()),
                           std::max(r.top.toD(), r.bottom.toD())});
        } else if (const CGBlock* b = dynamic_cast<const CGBlock*>(e)) {
            b->GetRt2D(); // an editable block makes its parts first
            CollectTextBoxes(*b, out);
        }
    }
}

// Pairs of texts whose boxes overlap by more than a tenth of the smaller
// box's side.
inline std::vector<std::string> OverlappingTexts(const std::vector<TextBox>& t)
{
    std::vector<std::string> faults;
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j) {
            const double side = std::min(std::min(t[i].y1 - t[i].y0, t[j].y1 - t[j].y0),
                                         std::min(t[i].x1 - t[i].x0, t[j].x1 - t[j].x0));
            const double tol = 0.1 * side;
            const double w = std::min(t[i].x1, t[j].x1) - std::max(t[i].x0, t[j].x0);
            const double h = std::min(t[i].y1, t[j].y1) - std::max(t[i].y0, t[j].y0);
            if (w > tol && h > tol) {
                auto box = [](const TextBox& b) {
                    return " [" + std::to_string(b.x0) + "," + std::to_string(b.y0) + " " + std::to_string(b.x1) + "," +
                           std::to_string(b.y1) + "]";
                };
                faults.push_back("\"" + t[i].text + "\"" + box(t[i]) + " overlaps \"" + t[j].text + "\"" + box(t[j]));
            }
        }
    return faults;
}

// The faults of a picture's texts: pairs whose boxes overlap by more than
// a pixel each way, and texts that leave the picture.
inline std::vector<std::string> TextFaults(const Picture& p)
{
    const double px = 2540.0 / 96.0;
    std::vector<std::string> faults;
    const std::vector<TextBox>& t = p.texts;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].x0 < -px || t[i].x1 > p.width * px + px || t[i].y1 > px || t[i].y0 < -p.height * px - px)
            faults.push_back("\"" + t[i].text + "\" leaves the picture");
        for (size_t j = i + 1; j < t.size(); ++j) {
            const double w = std::min(t[i].x1, t[j].x1) - std::max(t[i].x0, t[j].x0);
            const double h = std::min(t[i].y1, t[j].y1) - std::max(t[i].y0, t[j].y0);
            if (w > px && h > px)
                faults.push_back("\"" + t[i].text + "\" overlaps \"" + t[j].text + "\"");
        }
    }
    return faults;
}

// Whether the line passes through the inside of the box shrunk by inset on
// every side (clipping the line to the box).
inline bool LineCrossesBox(const LineRec& l, const TextBox& b, double inset)
{
    const double x0 = b.x0 + inset, x1 = b.x1 - inset, y0 = b.y0 + inset, y1 = b.y1 - inset;
    if (x0 >= x1 || y0 >= y1)
        return false;
    double t0 = 0.0, t1 = 1.0;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1 - x0, x1 - l.x1, l.y1 - y0, y1 - l.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 < t1;
}

} // namespace cranetest
