// Drawing frames: the border of a paper sheet held as a small drawing, the
// list of frames (the landscape sheets A4 to A0 by default), and fitting a
// drawing and its frame onto a sheet with the minimum text height kept.
#pragma once

#include <cstdint>
#include <vector>

#include "Graph.h"
#include "Obj.h"
#include "Rt2D.h"

class CGOut;
class CDXFOut;
class CMx3;

class CGFrame : public CObj {
public:
    static CObj* CGFrameCreate();

    CGFrame();
    CGFrame(const CGFrame& other);
    CGFrame& operator=(const CGFrame& other);
    ~CGFrame() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    CGraph& GetGraph() { return m_Graph; }
    const CGraph& GetGraph() const { return m_Graph; }

    void Out(CGOut& out, const CMx3& m) const;
    void DXF(CDXFOut& out, const CMx3& m) const;
    // Extent of the frame drawing, with its placement.
    CRt2D GetRt2D() const;
    // The area inside the inner border, with the frame's placement.
    CRt2D GetClientRect() const;
    // The same for the frame drawing at its own size and orientation.
    CRt2D GetClientRectUnplaced() const;

    // Places the frame at scale s centred on the drawing rectangle, turned
    // to the drawing's orientation.
    void PositionIt(const CReal& s, const CRt2D& rtD);
    // Scales the frame so that its client area fits the drawing rectangle.
    void AutoPositionIt(const CRt2D& rtD);
    void AdjustRtDWhenFitAndMinText(CRt2D& rtD, CRt2D& rtS);

    // Fitting of a drawing onto a sheet rectangle (0.01 mm units), used by
    // the drawing before it is shown, printed or exported: the drawing
    // rectangle out, the sheet rectangle in and out; ignoreMinText leaves
    // the minimum text height aside.
    static void GetRtDAndRtS(CGraph& graph, CRt2D& rtD, CRt2D& rtS, bool ignoreMinText);
    static void GetFitAndMinTextRtDAndRtS(CGraph& graph, CRt2D& rtD, CRt2D& rtS);
    // Bound on the rounds of the fitting loop.
    static constexpr int kMaxFitRounds = 32;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CRt2D ClientRect(bool placed) const;
    void TurnIfNeeded(CRt2D& client, const CRt2D& rtD);
    void MoveAround(const CRt2D& client, const CRt2D& rtD);
    void ResetPlacement();

    CGraph m_Graph;
};

class CGFrames {
public:
    CGFrames();
    CGFrames(const CGFrames& other);
    CGFrames& operator=(const CGFrames& other);
    ~CGFrames();

    void GenDefaultFrames();
    void EmptyData();
    int GetCount() const { return int(m_Frames.size()); }
    CGFrame* GetAt(int i) const { return m_Frames[size_t(i)]; }
    CGFrame* GetGFrame(int64_t id) const;
    CGFrame* AutoSelect(const CGraph& graph) const;
    int64_t GetLastID() const { return m_LastID; }

    void Save(CStream& ar) const;
    void Load(CStream& ar);
    void SaveIndex(CStream& ar) const;
    // Refers to the frames of another list by identifier (not owned here).
    void LoadIndex(CStream& ar, const CGFrames& source);

private:
    std::vector<CGFrame*> m_Frames;
    int64_t m_LastID = 0;
    bool m_bOwner = true;
};
