// The builder through which elements are put into a drawing. It keeps the
// block that receives new elements and forwards the current layer and the
// current text and dimension styles to its drawing. Every add copies a
// template element (or plain geometry) into a new element that the drawing
// owns and returns it.
#pragma once

#include <cstdint>
#include <memory>

#include "Real.h"
#include "String.h"

class CGraph;
class CGBlock;
class CGEle;
class CLayer;
class CTextStyle;
class CDimStyle;
class CText;
class CDim;
class CDonut;
class CGCircle;
class CGSeqCircle;
class CPolyLine;
class CRegion;
class CGLine;
class CGArc;
class CLine;
class CCircle;
class CArc;
class CPt2D;
class CRt2D;

class CGMani {
public:
    CGMani() = default;
    CGMani(const CGMani&) = delete;
    CGMani& operator=(const CGMani&) = delete;

    // Binds the builder to a drawing: the drawing becomes the current block
    // and its current layer is reset to the default layer.
    void SetGraph(CGraph* graph);
    CGraph* GetGraph() const { return m_pGraph; }

    // Current block; each setter returns the block that was current before.
    CGBlock* GetCurBlock() const { return m_pCurBlock; }
    CGBlock* SetCurBlock(CGBlock* block);
    CGBlock* SetCurBlock(const CString& name);
    void ResetCurBlock();

    // Current layer and styles, kept by the drawing.
    CLayer* SetCurLayer(CLayer* layer);
    CLayer* SetCurLayer(const CString& name);
    CLayer* GetCurLayer();
    void ResetCurLayer();
    CTextStyle* SetCurTextStyle(CTextStyle* style);
    CTextStyle* SetCurTextStyle(const CString& name);
    CTextStyle* GetCurTextStyle();
    void ResetCurTextStyle();
    CDimStyle* SetCurDimStyle(CDimStyle* style);
    CDimStyle* SetCurDimStyle(const CString& name);
    CDimStyle* GetCurDimStyle();
    void ResetCurDimStyle();

    // Adding elements; each returns the new element, owned by the drawing,
    // or null when nothing could be added.
    CGEle* Add(const CGEle& templ);
    CText* Add(const CText& templ);
    CDim* Add(const CDim& templ);
    CDonut* Add(const CDonut& templ);
    CGCircle* Add(const CGCircle& templ);
    CGSeqCircle* Add(const CGSeqCircle& templ);
    CPolyLine* Add(const CPolyLine& templ);
    CRegion* Add(const CRegion& templ);
    // Copies a whole drawing's elements into a new block.
    CGBlock* Add(const CGraph& graph);
    // Typed form of the general add for the other element classes.
    template <class T>
    T* AddT(const T& templ)
    {
        return static_cast<T*>(Add(static_cast<const CGEle&>(templ)));
    }

    CGLine* AddLine(const CLine& line);
    CGLine* AddLine(const CPt2D& p1, const CPt2D& p2);
    CGCircle* AddCircle(const CCircle& circle);
    CGCircle* AddCircle(const CPt2D& centre, const CReal& radius);
    CGArc* AddArc(const CArc& arc);
    CGArc* AddArc(const CPt2D& centre, const CReal& radius, const CReal& startAngle, const CReal& endAngle);
    // Four edges, counter-clockwise from the bottom edge.
    void AddRt2D(const CRt2D& rect);

    // Takes the element with the identifier out of the drawing.
    std::unique_ptr<CGEle> RemoveGEle(int64_t id);

private:
    template <class T>
    T* AddFilled(const T& templ);

    CGraph* m_pGraph = nullptr;
    CGBlock* m_pCurBlock = nullptr;
};
