// Dimension styles of a drawing: gaps, overshoots, tick length, number
// format, value factor and text style, and the list a drawing owns (the
// first is the default "Default").
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Obj.h"
#include "PtrList.h"
#include "Real.h"
#include "String.h"
#include "StyleList.h"

class CStream;
class CDim;

CListPos& DimStylePos(CDim* d);
class CGraph;
class CTextStyle;

class CDimStyle : public CObj {
public:
    static CObj* CDimStyleCreate();

    CDimStyle();
    CDimStyle(const CDimStyle& other);
    CDimStyle& operator=(const CDimStyle& other);
    ~CDimStyle() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CDimStyle& other) const;
    bool operator!=(const CDimStyle& other) const { return !(*this == other); }

    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    CGraph* GetGraph() const { return m_pGraph; }
    void SetGraph(CGraph* graph) { m_pGraph = graph; }

    CReal GetBaseLineGap() const { return m_BaseLineGap; }
    CReal GetBaseLineOut() const { return m_BaseLineOut; }
    CReal GetEdgeLineOut() const { return m_EdgeLineOut; }
    CReal GetEdgeLineOffset() const { return m_EdgeLineOffset; }
    CReal GetObliqueLen() const { return m_ObliqueLen; }
    int GetPrecision() const { return m_Precision; }
    CReal GetPropA() const { return m_PropA; }
    void SetBaseLineGap(const CReal& v);
    void SetBaseLineOut(const CReal& v);
    void SetEdgeLineOut(const CReal& v);
    void SetEdgeLineOffset(const CReal& v);
    void SetObliqueLen(const CReal& v);
    void SetPrecision(int v);
    void SetPropA(const CReal& v);

    // The text style; without one the owner's default text style is taken (and kept).
    CTextStyle* GetTextStyle() const;
    void SetTextStyle(CTextStyle* style);
    void SetDefaultDimStyle();
    // Called by a text style that is going away.
    void ForgetTextStyle(CTextStyle* style);

    void AddDim(CDim* dim);
    void RemoveDim(CDim* dim);
    const std::vector<CDim*>& GetDims() const { return m_Dims.Items(); }
    // Called by a dimension that is going away.
    void ForgetDim(CDim* dim);

    void UnBuildRelation();
    void SaveRelation(CStream& ar) const;
    void LoadRelation(CStream& ar);

protected:
    bool CompSameType(const CObj& other) const override;

private:
    void SetDimChg();

    CString m_Name;
    CGraph* m_pGraph = nullptr;
    TPtrList<CDim, &DimStylePos> m_Dims;
    mutable CTextStyle* m_pTextStyle = nullptr;
    // Whether this style entered its text style's list (only those leave it again).
    mutable bool m_bTextStyleRegistered = false;
    CReal m_BaseLineGap;
    CReal m_BaseLineOut;
    CReal m_EdgeLineOut;
    CReal m_EdgeLineOffset;
    CReal m_ObliqueLen;
    int32_t m_Precision = 0;
    CReal m_PropA;
};

// The owning list of a drawing's dimension styles.
class CDimStyles : public TStyleList<CDimStyle> {
public:
    CDimStyles() = default;
    // Keeps its own owner; the styles' text styles are looked up by name in it.
    CDimStyles& operator=(const CDimStyles& other);

    void SetGraph(CGraph* graph) { m_pGraph = graph; }
    CGraph* GetGraph() const { return m_pGraph; }

    void GenDefaultDimStyle();
    CDimStyle* AddDimStyle(const CDimStyle& style);
    CDimStyle* GetDefaultDimStyle() const { return FirstStyle(); }
    CDimStyle* GetDimStyle(int64_t id) const { return FindByID(id); }
    CDimStyle* GetDimStyleByName(const CString& name) const { return FindByName(name); }
    std::unique_ptr<CDimStyle> RemoveDimStyle(int id) { return TakeOut(id); }
    void Clear();
    void SetPreviewGraph();

    void Save(CStream& ar) const;
    void Load(CStream& ar, CGraph* graph);

private:
    CGraph* m_pGraph = nullptr;
};
