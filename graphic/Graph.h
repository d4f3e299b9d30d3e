// A whole drawing: the root block of an element tree with the layers, text
// styles and dimension styles its elements refer to, its display properties,
// its builder, the counter that hands out element identifiers, and the
// reference to the frame it is printed in.
#pragma once

#include <cstdint>
#include <memory>

#include "DimStyle.h"
#include "GBlock.h"
#include "GEnv.h"
#include "GMani.h"
#include "Layer.h"
#include "TextStyle.h"

class CGFrame;

class CGraph : public CGBlock {
public:
    static CObj* CGraphCreate();

    CGraph();
    CGraph(const CGraph& other);
    CGraph& operator=(const CGraph& other);
    ~CGraph() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // Layers.
    CLayer* AddLayer(const CLayer& layer) { return m_Layers.AddLayer(layer); }
    CLayer* GetLayer(int64_t id) const { return m_Layers.GetLayer(id); }
    CLayer* GetLayerByName(const CString& name) const { return m_Layers.GetLayerByName(name); }
    CLayer* GetDefaultLayer() const { return m_Layers.GetDefaultLayer(); }
    std::unique_ptr<CLayer> RemoveLayer(int32_t id);
    const CLayers& GetLayers() const { return m_Layers; }

    // Text styles.
    CTextStyle* AddTextStyle(const CTextStyle& style) { return m_TextStyles.AddTextStyle(style); }
    CTextStyle* GetTextStyle(int64_t id) const { return m_TextStyles.GetTextStyle(id); }
    CTextStyle* GetTextStyleByName(const CString& name) const { return m_TextStyles.GetTextStyleByName(name); }
    CTextStyle* GetDefaultTextStyle() const { return m_TextStyles.GetDefaultTextStyle(); }
    std::unique_ptr<CTextStyle> RemoveTextStyle(int id);
    CReal GetMinTextHInTextStyle() const { return m_TextStyles.GetMinTextHInTextStyle(); }
    const CTextStyles& GetTextStyles() const { return m_TextStyles; }

    // Dimension styles.
    CDimStyle* AddDimStyle(const CDimStyle& style) { return m_DimStyles.AddDimStyle(style); }
    CDimStyle* GetDimStyle(int64_t id) const { return m_DimStyles.GetDimStyle(id); }
    CDimStyle* GetDimStyleByName(const CString& name) const { return m_DimStyles.GetDimStyleByName(name); }
    CDimStyle* GetDefaultDimStyle() const { return m_DimStyles.GetDefaultDimStyle(); }
    std::unique_ptr<CDimStyle> RemoveDimStyle(int id);
    const CDimStyles& GetDimStyles() const { return m_DimStyles; }

    // Elements.
    CGEle* GetGEle(int64_t id) const { return m_Layers.GetGEle(id); }
    void SetGEleID(CGEle* ele);
    int64_t GetLastGEleID() const { return m_IDGen.GetLast(); }
    CGMani* GetMani() const { return m_pMani.get(); }
    CGFrame* GetFrame() const { return m_pFrame; }
    void SetFrame(CGFrame* frame) { m_pFrame = frame; }
    void ClearAllData();

    // Current layer and styles.
    CLayer* GetCurLayer();
    CLayer* SetCurLayer(CLayer* layer);
    // Returns the layer that was current before (null when none was set).
    CLayer* SetCurLayer(const CString& name);
    void ResetCurLayer();
    CTextStyle* GetCurTextStyle();
    CTextStyle* SetCurTextStyle(CTextStyle* style);
    CTextStyle* SetCurTextStyle(const CString& name);
    void ResetCurTextStyle();
    CDimStyle* GetCurDimStyle();
    CDimStyle* SetCurDimStyle(CDimStyle* style);
    CDimStyle* SetCurDimStyle(const CString& name);
    void ResetCurDimStyle();

    // Display properties.
    const CGProp& GetProp() const { return m_Prop; }
    bool GetIsFit() const { return m_Prop.GetIsFit(); }
    void SetIsFit(bool v) { m_Prop.SetIsFit(v); }
    bool GetIsMinText() const { return m_Prop.GetIsMinText(); }
    void SetIsMinText(bool v) { m_Prop.SetIsMinText(v); }
    int GetMinTextUnit() const { return m_Prop.GetMinTextUnit(); }
    void SetMinTextUnit(int v) { m_Prop.SetMinTextUnit(v); }
    CReal GetMinTextProp() const { return m_Prop.GetMinTextProp(); }
    void SetMinTextProp(const CReal& v) { m_Prop.SetMinTextProp(v); }
    CReal GetMinTextH() const { return m_Prop.SetMinTextHwithMM(); }
    void SetMinTextH(const CReal& v) { m_Prop.SetMinTextH(v); }
    void SetPreviewGraph();

    // Area properties of the outline drawn on one layer; a layer name that
    // the drawing does not have gives 0 (and the null rectangle).
    CRt2D GetRt2D(const CString& layer) const;
    CReal GetArea(const CString& layer) const;
    CReal GetPerimeter(const CString& layer) const;
    CReal GetIx(const CString& layer) const;
    CReal GetIy(const CString& layer) const;
    CReal GetIxy(const CString& layer) const;
    CReal GetSx(const CString& layer) const;
    CReal GetSy(const CString& layer) const;
    CReal GetCx(const CString& layer) const;
    CReal GetCy(const CString& layer) const;
    CReal Getix(const CString& layer) const;
    CReal Getiy(const CString& layer) const;
    CReal GetWx(const CString& layer) const;
    CReal GetWy(const CString& layer) const;
    CReal GetXmax(const CString& layer) const;
    CReal GetYmax(const CString& layer) const;
    using CGBlock::GetArea;
    using CGBlock::GetIx;
    using CGBlock::GetIxy;
    using CGBlock::GetIy;
    using CGBlock::GetPerimeter;
    using CGBlock::GetRt2D;
    using CGBlock::GetSx;
    using CGBlock::GetSy;
    using CGEle::GetCx;
    using CGEle::GetCy;
    using CGEle::Getix;
    using CGEle::Getiy;
    using CGEle::GetWx;
    using CGEle::GetWy;
    using CGEle::GetXmax;
    using CGEle::GetYmax;

    // Output: draws through an output context, writes through a DXF writer.
    void Out(CGOut& out) const;
    void DXFOut(CDXFOut& out) const;

    // The drawing rectangle D for a sheet rectangle S (logical units), which
    // also sets the text scale factor when a minimum text height applies.
    void GetRtDAndRtS(CRt2D& D, CRt2D& S, bool ignoreMinText);

protected:
    bool CompSameType(const CObj& other) const override;
    void DXF(CDXFOut& out, const CMx3& m) const override;

private:
    const CLayer* LayerNamed(const CString& name) const { return m_Layers.GetLayerByName(name); }
    // Files each element of this (copied) tree under the layer of the same
    // identifier, as the source tree's elements were.
    void Refile(const CGraph& source);
    static void RefileTree(const CGBlock& src, CGBlock& dst, const CLayers& layers);

    std::unique_ptr<CGMani> m_pMani;
    CIDGen m_IDGen;
    CLayers m_Layers;
    CTextStyles m_TextStyles;
    CDimStyles m_DimStyles;
    CGProp m_Prop;
    CLayer* m_pCurLayer = nullptr;
    CTextStyle* m_pCurTextStyle = nullptr;
    CDimStyle* m_pCurDimStyle = nullptr;
    CGFrame* m_pFrame = nullptr;
};
