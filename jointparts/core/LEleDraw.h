// Drawing helpers the connection elements share: the layer guard, the text
// height of a joint drawing, lines with the broken-line flag, and the plate
// outline drawn face-on or as bands edge-on.
#pragma once

#include <vector>

#include "Pt2D.h"
#include "Real.h"

class CGraph;
class CGLine;
class CGLLStr;
class CString;
class CGMani;
class CLayer;
class CLEle;

// Makes a layer of the drawing current ("Pannel", "Dim", "Text", "Bolt",
// "Axis", "Pin") and makes the layer that was current before current again
// when it goes.
class CLEleLayer {
public:
    CLEleLayer(CGraph& graph, const char* name);
    ~CLEleLayer();
    CLEleLayer(const CLEleLayer&) = delete;
    CLEleLayer& operator=(const CLEleLayer&) = delete;

    // Another layer for the following elements; the destructor still
    // restores the one from before the guard.
    void Switch(const char* name);

private:
    CGraph& m_Graph;
    CLayer* m_pPrev;
};

// Text height in drawing units: the minimum text proportion times the draw
// proportion.
CReal LEleTextHeight(const CGraph& graph);

// A line of the drawing; a broken line (own line type 1) when dashed. Null
// for a line of no length.
CGLine* LEleAddLine(CGMani& mani, const CPt2D& a, const CPt2D& b, bool dashed);

// A plate outline (vertices in the element's own plane, closed) drawn at
// every insertion point of the element: face-on as the outline, edge-on as
// one band of thickness t for every edge that does not vanish in the view.
// edgeOnCount, when smaller than the vertex count, takes only the first
// vertices for the edge-on views.
void LEleDrawOutline(const CLEle& ele, CGraph& graph, const std::vector<CPt2D>& outline, int view, const CReal& t,
                     bool dashed, size_t edgeOnCount = static_cast<size_t>(-1));

// What the block being drawn holds so far, in its own coordinates: the
// straight pieces of its lines (arcs and circles as chords), and the boxes
// of its texts. A mark placed now keeps clear of both.
struct SLEleDrawn {
    struct SPiece {
        double x0, y0, x1, y1;
    };
    std::vector<SPiece> pieces;
    std::vector<SPiece> boxes; // lower-left and upper-right corners
};
SLEleDrawn LEleDrawnSoFar(CGraph& graph);

// A mark on a leader (text on a shelf at the leader's knee, the length in
// the drawing's text unit) put where neither its text meets a line drawn
// before nor its leader and shelf a text: as asked, else with the shelf
// turned back, else on a leader longer by `step` units at a time (up to
// `steps` times), each with both shelves; then all that again with the
// leader turned halfway to the vertical it leans towards, and upright; last,
// with a slide given, from `from` moved by it up to `steps` times either
// way along the part. When no placement is clear it stands as asked.
CGLLStr* LEleAddMarkClear(CGraph& graph, const CString& text, const CPt2D& from, const CReal& angle,
                          const CReal& length, bool flip = false, double step = 2.0, int steps = 8,
                          const CPt2D& slide = CPt2D());
