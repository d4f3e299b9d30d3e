// Layers: named groups of a drawing's elements with the attributes that
// elements inherit by layer, a visibility switch, and the area properties
// of the closed outlines drawn on them (how drawn cross-sections are measured).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Obj.h"
#include "PtrList.h"
#include "Real.h"
#include "Rt2D.h"
#include "String.h"

class CGEle;

CListPos& LayerPos(CGEle* e);
class CGraph;
class CGOut;
class CDXFOut;
class CStream;

class CLayer : public CObj {
public:
    static CObj* CLayerCreate();

    CLayer();
    CLayer(const CString& name, uint32_t color, int lineType, const CReal& lineWidth);
    CLayer(const CLayer& other);
    CLayer& operator=(const CLayer& other);
    ~CLayer() override = default;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLayer& other) const;
    bool operator!=(const CLayer& other) const { return !(*this == other); }

    void SetInfo(const CString& name, uint32_t color, int lineType, const CReal& lineWidth);
    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    int GetIsOn() const { return m_On; }
    void SetIsOn(int on) { m_On = on; }
    int GetIsFrozon() const { return m_Frozen; }
    void SetIsFrozon(int frozen) { m_Frozen = frozen; }
    int GetIsLock() const { return m_Locked; }
    void SetIsLock(int locked) { m_Locked = locked; }
    int GetLineType() const { return m_LineType; }
    void SetLineType(int type) { m_LineType = type; }
    CReal GetLineWidth() const { return m_LineWidth; }
    void SetLineWidth(const CReal& width) { m_LineWidth = width; }
    uint32_t GetColor() const { return m_Color; }
    void SetColor(uint32_t color) { m_Color = color; }
    const CString& GetComment() const { return m_Comment; }
    void SetComment(const CString& comment) { m_Comment = comment; }
    void SetDefaultLayer();

    // The listed elements; kept by CGEle::SetLayer.
    const std::vector<CGEle*>& GetGEles() const { return m_Eles.Items(); }
    void AddGEle(CGEle* ele);
    void RemoveGEle(CGEle* ele);
    CGEle* GetGEle(int64_t id) const;
    // Every listed element forgets the layer; the list is emptied.
    void UnBuildRelation();
    // Empties the list without touching the elements (for copies of a layer).
    void ClearList() { m_Eles.clear(); }

    void Out(CGOut& out) const;
    void DXF(CDXFOut& out) const;

    // Area properties of the closed outlines filed under the layer.
    CRt2D GetRt2D() const;
    CReal GetArea() const;
    CReal GetPerimeter() const;
    CReal GetIx() const;
    CReal GetIy() const;
    CReal GetIxy() const;
    CReal GetSx() const;
    CReal GetSy() const;
    // An empty layer has no centroid or radius of gyration: these are 0
    // when the area is 0.
    CReal GetCx() const;
    CReal GetCy() const;
    CReal Getix() const;
    CReal Getiy() const;
    CReal GetWx() const;
    CReal GetWy() const;
    CReal GetXmax() const;
    CReal GetYmax() const;

    void SaveRelation(CStream& ar) const;
    void LoadRelation(CStream& ar);

protected:
    bool CompSameType(const CObj& other) const override;

private:
    std::vector<CGEle*> Counting() const;

    TPtrList<CGEle, &LayerPos> m_Eles;
    CString m_Name;
    int32_t m_On = 1;
    int32_t m_Frozen = 0;
    int32_t m_Locked = 0;
    int32_t m_LineType = 0;
    CReal m_LineWidth = 0.15;
    uint32_t m_Color = 0xFFFFFF;
    CString m_Comment;
};

// A drawing's owning list of layers; the first one is the default layer.
class CLayers {
public:
    CLayers() = default;
    CLayers(const CLayers& other);
    CLayers& operator=(const CLayers& other);
    ~CLayers();

    void GenDefaultLayer();
    CLayer* AddLayer(const CLayer& layer);
    CLayer* GetLayer(int64_t id) const;
    CLayer* GetLayerByName(const CString& name) const;
    // Null for a list that was never given its default layer.
    CLayer* GetDefaultLayer() const;
    std::unique_ptr<CLayer> RemoveLayer(int32_t id);
    CGEle* GetGEle(int64_t id) const;
    void Clear();

    int GetCount() const { return static_cast<int>(m_Layers.size()); }
    CLayer* GetAt(int i) const { return m_Layers[static_cast<size_t>(i)]; }
    int64_t GetLastID() const { return m_LastID; }

    void Out(CGOut& out) const;
    void DXF(CDXFOut& out) const;

    void Save(CStream& ar) const;
    void Load(CStream& ar);
    void SaveRelation(CStream& ar) const;
    void LoadRelation(CStream& ar);
    void UnBuildRelation();

private:
    void DeleteAll();

    std::vector<CLayer*> m_Layers;
    int64_t m_LastID = 0;
};
