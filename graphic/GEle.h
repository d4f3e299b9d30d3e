// The base of every drawing element: the block that holds it, its layer,
// selection and the drawing attributes colour, line type and line width,
// each with a mode (0 by layer, 1 by block, 2 own); the virtual interface
// through which elements are drawn, exported, transformed and measured; and
// the common stream record every element writes in front of its own fields.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Mx3.h"
#include "Obj.h"
#include "PtrList.h"
#include "Pt2D.h"
#include "Real.h"
#include "Rt2D.h"
#include "String.h"

class CGBlock;
class CGraph;
class CGMani;
class CLayer;
class CLine;
class CGLine;
class CGArc;
class CGOut;
class CDXFOut;
class CStream;
class CText;
class CDim;
class CGEle;

// The places of an element in the lists that hold it.
CListPos& ChildPos(CGEle* e);
CListPos& LayerPos(CGEle* e);
CListPos& TextStylePos(CText* t);
CListPos& DimStylePos(CDim* d);

class CGEle : public CObj {
public:
    CGEle() = default;
    CGEle(const CGEle& other);
    CGEle& operator=(const CGEle& other);
    ~CGEle() override = default;

    bool operator==(const CGEle& other) const;
    bool operator!=(const CGEle& other) const { return !(*this == other); }

    // The identifier, as CObj keeps it; set through the element, so that the
    // blocks above it that look elements up by identifier stay in step.
    // Identifiers need not be distinct.
    void SetID(int64_t id);

    // Structure.
    CGBlock* GetParent() const { return m_pParent; }
    void SetParent(CGBlock* block);
    CGraph* GetGraph() const;
    CGMani* GetMani() const;
    CLayer* GetLayer() const;
    virtual void SetLayer(CLayer* layer);
    bool GetSelect() const { return m_bSelect; }
    virtual void SetSelect(bool select) { m_bSelect = select; }

    // Attributes: each setter stores the mode, and the value only for mode 2.
    void SetColor(int mode, uint32_t color);
    void SetLineType(int mode, int type);
    void SetLineWidth(int mode, const CReal& width);
    // Effective values after the modes (and, for the colour, the selection
    // and the background adjustment) are applied.
    uint32_t GetColor() const;
    int GetLineType() const;
    CReal GetLineWidth() const;
    int GetColorMode() const { return m_ColorMode; }
    int GetLineTypeMode() const { return m_LineTypeMode; }
    int GetLineWidthMode() const { return m_LineWidthMode; }
    uint32_t GetOwnColor() const { return m_Color; }
    int GetOwnLineType() const { return m_LineType; }
    CReal GetOwnLineWidth() const { return m_LineWidth; }

    // Outline pieces.
    virtual CPt2D GetStPt() const { return CPt2D(); }
    virtual CPt2D GetEdPt() const { return CPt2D(); }
    virtual void SetStEdPt(const CPt2D& /*st*/, const CPt2D& /*ed*/) {}
    virtual void Reverse() {}
    virtual int IsPtOnSeq(const CPt2D& /*p*/, bool /*withEnds*/) const { return 0; }
    virtual std::vector<CPt2D> GetInsPt(const CLine& l) const;
    virtual std::unique_ptr<CGEle> GetPartEdge(const CPt2D& p, bool fromStart) const;
    virtual bool IsClosed() const = 0;

    // Editing moves.
    virtual void MoveXY(CReal dx, CReal dy) = 0;
    virtual void Rotate(CReal x, CReal y, CReal a) = 0;
    virtual void Mirror(CReal x, CReal y) = 0;
    virtual void Mirror(CReal x1, CReal y1, CReal x2, CReal y2) = 0;
    virtual void ReSize(CReal f, const CPt2D& p) = 0;
    virtual void ReSizeX(CReal f, const CPt2D& p) = 0;
    virtual void ReSizeY(CReal f, const CPt2D& p) = 0;
    virtual void Transfer(const CMx3& m) = 0;
    void Rotate(const CPt2D& c, CReal a) { Rotate(c.x, c.y, a); }
    void Mirror(const CPt2D& c) { Mirror(c.x, c.y); }
    void Mirror(const CPt2D& p1, const CPt2D& p2) { Mirror(p1.x, p1.y, p2.x, p2.y); }
    void Mirror(const CGLine& l);

    // Contributions to the area integrals of a closed outline.
    virtual CReal GetArea() = 0;
    virtual CReal GetPerimeter() = 0;
    virtual CReal GetIx() = 0;
    virtual CReal GetIy() = 0;
    virtual CReal GetIxy() = 0;
    virtual CReal GetSx() = 0;
    virtual CReal GetSy() = 0;

    // Accumulated transform of the parent block (identity without parent),
    // the extent in drawing coordinates and the values derived from it.
    CMx3 GetMx() const;
    CRt2D GetRt2D() const;
    CReal GetXmax() const;
    CReal GetYmax() const;
    CReal GetCx();
    CReal GetCy();
    CReal Getix();
    CReal Getiy();
    CReal GetWx();
    CReal GetWy();

    // The four-byte flag field of the drawing records: first byte 1 or 0,
    // and a reader looks at the first byte only.
    static void SaveFlag(CStream& ar, bool flag);
    static bool LoadFlag(CStream& ar);

protected:
    virtual CRt2D GetRt2DMx(const CMx3& m) const = 0;
    virtual void DXF(CDXFOut& out, const CMx3& m) const = 0;
    virtual void OutIt(CGOut& out, const CMx3& m) const = 0;
    virtual void BuildRelation();
    virtual void UnBuildRelation();
    // Adds the element to an outline being traced from its start point.
    virtual void PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const;

    // False when the element's layer is off; otherwise selects its pen.
    bool OutCommon(CGOut& out) const;
    // Layer, line type and colours of the DXF writer for this element.
    void DXFCommon(CDXFOut& out) const;
    void SaveCommon(CStream& ar);
    void LoadCommon(CStream& ar);

    // Parent link for pieces that belong to an outline without being
    // attached to the drawing (they get no identifier and no layer entry).
    void SetParentLink(CGBlock* block) { m_pParent = block; }
    // The layer field as stored, without the lazy default; and setting it
    // without entering the element into the layer's list.
    CLayer* GetLayerField() const { return m_pLayer; }
    void SetLayerField(CLayer* layer) { m_pLayer = layer; }

    // Those that walk element trees reach the protected operations of any
    // element through its base.
    friend class CGBlock;
    friend class CGEditableBlock;
    friend class CGraph;
    friend class CLayer;
    friend class CLayers;
    friend class CGMani;
    friend class CPolyLine;
    friend class CRegion;
    friend class CGFrame;

private:
    // Its places in the lists that hold it: its block's children, its
    // layer's elements, and its text or dimension style's users.
    friend CListPos& ChildPos(CGEle* e);
    friend CListPos& LayerPos(CGEle* e);
    friend CListPos& TextStylePos(CText* t);
    friend CListPos& DimStylePos(CDim* d);
    CListPos m_ChildPos;
    CListPos m_LayerPos;
    CListPos m_StylePos;

    CGBlock* m_pParent = nullptr;
    mutable CLayer* m_pLayer = nullptr;
    bool m_bSelect = false;
    uint32_t m_Color = 0xFFFFFF;
    int32_t m_ColorMode = 0;
    int32_t m_LineType = 0;
    int32_t m_LineTypeMode = 0;
    CReal m_LineWidth = 0.15;
    int32_t m_LineWidthMode = 0;
};

// What every drawing element with its own geometry declares alike: public,
// the editing moves and the area integrals (each element's own arithmetic),
// with the base's point forms of Mirror and Rotate kept in view; protected
// (as the declarations after it stay), its extent, its DXF and its drawing.
#define QD_DECLARE_GELE_GEOMETRY                                                                                       \
public:                                                                                                                \
    void MoveXY(CReal dx, CReal dy) override;                                                                          \
    void Rotate(CReal x, CReal y, CReal a) override;                                                                   \
    void Mirror(CReal x, CReal y) override;                                                                            \
    void Mirror(CReal x1, CReal y1, CReal x2, CReal y2) override;                                                      \
    void ReSize(CReal f, const CPt2D& p) override;                                                                     \
    void ReSizeX(CReal f, const CPt2D& p) override;                                                                    \
    void ReSizeY(CReal f, const CPt2D& p) override;                                                                    \
    void Transfer(const CMx3& m) override;                                                                             \
    using CGEle::Mirror;                                                                                               \
    using CGEle::Rotate;                                                                                               \
    CReal GetArea() override;                                                                                          \
    CReal GetPerimeter() override;                                                                                     \
    CReal GetIx() override;                                                                                            \
    CReal GetIy() override;                                                                                            \
    CReal GetIxy() override;                                                                                           \
    CReal GetSx() override;                                                                                            \
    CReal GetSy() override;                                                                                            \
                                                                                                                       \
protected:                                                                                                             \
    CRt2D GetRt2DMx(const CMx3& m) const override;                                                                     \
    void DXF(CDXFOut& out, const CMx3& m) const override;                                                              \
    void OutIt(CGOut& out, const CMx3& m) const override;

// The base of an element class D: the copy, the copy from another element
// of D (std::bad_cast from any other class) and the comparison with one,
// all through D's own copy and operator==; no description.
template <class D>
class TGEle : public CGEle {
public:
    CObj* Clone() const override { return new D(Self()); }
    void CopyFrom(const CObj& other) override { static_cast<D&>(*this) = dynamic_cast<const D&>(other); }
    CString GetDesc() const override { return CString(); }
    bool operator!=(const D& other) const { return !(Self() == other); }

protected:
    TGEle() = default;
    TGEle(const TGEle& other) = default;
    TGEle& operator=(const TGEle& other) = default;

    bool CompSameType(const CObj& other) const override { return Self() == dynamic_cast<const D&>(other); }

private:
    const D& Self() const { return static_cast<const D&>(*this); }
};
