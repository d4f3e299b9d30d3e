// Polylines: outlines of directed line and arc pieces joined end to start,
// with fill settings and an inner flag. Closed polylines are the outlines
// whose area properties a layer measures; regions hold them as boundaries.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "GBlock.h"
#include "GFillProp.h"
#include "RenderDevice.h"

class CGLine;
class CGArc;

class CPolyLine : public CGBlock, public CGFilled {
public:
    static CObj* CPolyLineCreate();

    CPolyLine();
    CPolyLine(const CPolyLine& other);
    CPolyLine& operator=(const CPolyLine& other);
    ~CPolyLine() override = default;

    bool operator==(const CPolyLine& other) const;
    bool operator!=(const CPolyLine& other) const { return !(*this == other); }

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void SetLayer(CLayer* layer) override;
    CPt2D GetStPt() const override;
    CPt2D GetEdPt() const override;
    void SetStEdPt(const CPt2D& st, const CPt2D& ed) override;
    void Reverse() override;
    int IsPtOnSeq(const CPt2D& p, bool withEnds) const override;
    std::vector<CPt2D> GetInsPt(const CLine& l) const override;
    std::unique_ptr<CGEle> GetPartEdge(const CPt2D& p, bool fromStart) const override;
    bool IsClosed() const override;

    CReal GetArea() override;
    CReal GetPerimeter() override;
    CReal GetIx() override;
    CReal GetIy() override;
    CReal GetIxy() override;
    CReal GetSx() override;
    CReal GetSy() override;

    // Building the outline; pieces of zero length are never added.
    void AddFirstEdge(const CGEle& e);
    void AddCloseEdge(const CGEle& e);
    void AddNextEdge(const CGEle& e) { AddCloseEdge(e); }
    void AddFirstLine(const CPt2D& p, const CPt2D& q);
    void AddFirstLine(const CGLine& l);
    void AddFirstArc(const CPt2D& c, CReal r, CReal start, CReal end, int rd);
    void AddFirstArc(const CPt2D& p, const CPt2D& q, CReal r, int dir, int type);
    void AddFirstArc(const CGArc& a);
    void AddFirstPolyLine(const CPolyLine& p) { AddFirstEdge(p); }
    void AddNextLine(const CPt2D& p);
    void AddNextLine(const CGLine& l);
    void AddNextArc(const CPt2D& c, CReal r, CReal end, int rd);
    // An angle given as a plain floating-point number is an end angle, never
    // a direction (which is an int).
    template <class E, class = std::enable_if_t<std::is_floating_point_v<E>>>
    void AddNextArc(const CPt2D& c, double r, E end, int rd)
    {
        AddNextArc(c, CReal(r), CReal(end), rd);
    }
    void AddNextArc(const CPt2D& p, CReal r, int dir, int type);
    void AddNextArc(const CGArc& a);
    void AddNextPolyLine(const CPolyLine& p) { AddCloseEdge(p); }
    void AddCloseLine();
    void AddCloseArc(const CPt2D& c, CReal r, int rd);
    void AddCloseArc(CReal r, int dir, int type);
    void SetPts(const std::vector<CPt2D>& pts);
    void EmptyData() { ClearData(); }

    bool GetIsInner() const { return m_bInner; }
    void SetIsInner(bool inner) { m_bInner = inner; }

    // Point in a convex outline run counter-clockwise (edges count as inside).
    bool IsContain(const CPt2D& p) const;
    // The part of the closed outline on one side of a cutting segment.
    void GetPartPoly(CPolyLine& part, const CLine& cut) const;

    // The outline with its true arcs, in the device's logical units, for
    // the matrix of the polyline's parent (its own placement is applied).
    SRenderOutline GetRgn(CGOut& out, const CMx3& m) const;

protected:
    bool CompSameType(const CObj& other) const override;
    void OutIt(CGOut& out, const CMx3& m) const override;
    void BuildRelation() override;
    void PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const override;
    // -1 when the transform that carries the pieces mirrors, else +1.
    int GetTag() const;

private:
    void AppendPiece(const CGEle& e);
    // Pieces hang on the polyline's layer without being listed in it.
    void UnlistPieces();
    template <class F>
    CReal SumPieces(F f) const;

    bool m_bInner = false;
};
