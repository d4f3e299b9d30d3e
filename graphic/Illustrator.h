// Pictures of drawings for the calculation books: a drawing rendered off
// screen on white, fitted 10 pixels inside the picture's edges, handed out as
// a bitmap that the caller inserts into the book (COutput::InsertPic) and
// then deletes.
#pragma once

#include "Graph.h"
#include "Ptr.h"
#include "Rt2D.h"

class CDib;
class CWnd;

class CIllustrator {
public:
    CIllustrator(const CPtr<CGraph>& graph, const CRt2D& rect) : m_Graph(graph), m_Rect(rect) {}

    void SetGraph(const CPtr<CGraph>& graph) { m_Graph = graph; }
    void SetRect(const CRt2D& rect) { m_Rect = rect; }

    // The picture's size in pixels: the rectangle's when it is not empty;
    // otherwise 450 pixels along the drawing's longer side and the other in
    // proportion, never below 1. False when there is neither a rectangle nor
    // a drawing with an extent: such a picture would have no size.
    bool GetPictureSize(int32_t& width, int32_t& height) const;

    // Renders the drawing and returns a new bitmap the caller owns; null
    // when there is no drawing, no size (above) or no rasteriser installed.
    CDib* GetBitmapHandle() const;

    // Kept for the host's start-up call; pictures need no window here.
    static void SetWnd(CWnd* wnd) { m_pMainWnd = wnd; }
    static CWnd* m_pMainWnd;

private:
    CPtr<CGraph> m_Graph;
    CRt2D m_Rect;
};
