// Helpers of the crane beam drawing tests: the lines and texts of a drawing
// or of one of its blocks, nested blocks included.
#pragma once

#include <string>
#include <vector>

#include "Dim.h"
#include "GBlock.h"
#include "GLine.h"
#include "GText.h"
#include "Graph.h"
#include "Layer.h"

namespace cranetest {

struct Seg {
    double x1, y1, x2, y2;
    std::string layer;
    double width;  // the element's own pen width, 0 without one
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

} // namespace cranetest
