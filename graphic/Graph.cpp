// The drawing as a whole: its styles, layers and builder, copies and stream
// records, the DXF export of every element, and the identifiers it hands
// out.
#include "Graph.h"

#include <algorithm>

#include "DXFOut.h"
#include "GFrame.h"
#include "GOut.h"
#include "Stream.h"

CObj* CGraph::CGraphCreate()
{
    return new CGraph();
}

CGraph::CGraph() : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0), m_pMani(new CGMani())
{
    m_Layers.GenDefaultLayer();
    m_TextStyles.GenDefaultTextStyle();
    m_pMani->SetGraph(this);
    m_DimStyles.SetGraph(this);
    m_DimStyles.GenDefaultDimStyle();
}

CGraph::CGraph(const CGraph& other) : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0), m_pMani(new CGMani())
{
    m_pMani->SetGraph(this);
    m_DimStyles.SetGraph(this);
    *this = other;
}

CGraph::~CGraph()
{
    // Elements leave their layers and styles while those still exist.
    ClearData();
    m_pMani.reset();
}

CGraph& CGraph::operator=(const CGraph& other)
{
    if (this == &other)
        return *this;
    CGBlock::operator=(other);
    m_IDGen = other.m_IDGen;
    m_Layers = other.m_Layers;
    m_TextStyles = other.m_TextStyles;
    m_DimStyles = other.m_DimStyles;
    m_Prop = other.m_Prop;
    m_pFrame = other.m_pFrame;
    m_pCurLayer = other.m_pCurLayer ? m_Layers.GetLayer(other.m_pCurLayer->GetID()) : nullptr;
    m_pCurTextStyle = other.m_pCurTextStyle ? m_TextStyles.GetTextStyle(other.m_pCurTextStyle->GetID()) : nullptr;
    m_pCurDimStyle = other.m_pCurDimStyle ? m_DimStyles.GetDimStyle(other.m_pCurDimStyle->GetID()) : nullptr;
    Refile(other);
    return *this;
}

void CGraph::RefileTree(const CGBlock& src, CGBlock& dst, const CLayers& layers)
{
    const auto& s = src.GetChildren();
    const auto& d = dst.GetChildren();
    const size_t n = std::min(s.size(), d.size());
    for (size_t i = 0; i < n; ++i) {
        CGEle* se = s[i];
        CGEle* de = d[i];
        if (CLayer* sl = se->GetLayer()) {
            CLayer* dl = layers.GetLayer(sl->GetID());
            const auto& listed = sl->GetGEles();
            if (std::find(listed.begin(), listed.end(), se) != listed.end())
                de->SetLayer(dl);
            else
                de->SetLayerField(dl);
        }
        auto* sb = dynamic_cast<const CGBlock*>(se);
        auto* db = dynamic_cast<CGBlock*>(de);
        if (sb != nullptr && db != nullptr)
            RefileTree(*sb, *db, layers);
    }
}

void CGraph::Refile(const CGraph& source)
{
    RefileTree(source, *this, m_Layers);
}

CObj* CGraph::Clone() const
{
    return new CGraph(*this);
}

void CGraph::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CGraph&>(other);
}

CString CGraph::GetType() const
{
    return "Graph";
}

CString CGraph::GetDesc() const
{
    return CString();
}

bool CGraph::CompSameType(const CObj& other) const
{
    return CGBlock::operator==(dynamic_cast<const CGraph&>(other));
}

void CGraph::Save(CStream& ar)
{
    m_Layers.Save(ar);
    m_TextStyles.Save(ar);
    m_DimStyles.Save(ar);
    ar << m_IDGen;
    m_Prop.Save(ar);
    CLayer* layer = m_pCurLayer ? m_pCurLayer : GetDefaultLayer();
    CTextStyle* ts = m_pCurTextStyle ? m_pCurTextStyle : GetDefaultTextStyle();
    CDimStyle* ds = m_pCurDimStyle ? m_pCurDimStyle : GetDefaultDimStyle();
    ar << static_cast<int64_t>(layer ? layer->GetID() : 0) << static_cast<int64_t>(ts ? ts->GetID() : 0)
       << static_cast<int64_t>(ds ? ds->GetID() : 0);
    SaveGEle(ar);
    m_Layers.SaveRelation(ar);
    m_TextStyles.SaveRelation(ar);
    m_DimStyles.SaveRelation(ar);
}

void CGraph::Load(CStream& ar)
{
    // The lists read replace the drawing's; its elements go first, so that
    // none refers to a layer or style that is about to disappear.
    ClearData();
    m_pCurLayer = nullptr;
    m_pCurTextStyle = nullptr;
    m_pCurDimStyle = nullptr;
    m_Layers.Load(ar);
    m_TextStyles.Load(ar);
    m_DimStyles.Load(ar, this);
    ar >> m_IDGen;
    m_Prop.Load(ar);
    int64_t layerId = 0, textStyleId = 0, dimStyleId = 0;
    ar >> layerId >> textStyleId >> dimStyleId;
    m_pCurLayer = m_Layers.GetLayer(layerId);
    m_pCurTextStyle = m_TextStyles.GetTextStyle(textStyleId);
    m_pCurDimStyle = m_DimStyles.GetDimStyle(dimStyleId);
    // Attaching the loaded elements draws identifiers from the counter;
    // the stored counter is the drawing's own counter, so it is kept as read.
    const int64_t last = m_IDGen.GetLast();
    LoadGEle(ar);
    m_IDGen.SetLast(last);
    m_Layers.LoadRelation(ar);
    m_TextStyles.LoadRelation(ar);
    m_DimStyles.LoadRelation(ar);
}

std::unique_ptr<CLayer> CGraph::RemoveLayer(int32_t id)
{
    std::unique_ptr<CLayer> l = m_Layers.RemoveLayer(id);
    if (l && l.get() == m_pCurLayer)
        m_pCurLayer = nullptr;
    return l;
}

std::unique_ptr<CTextStyle> CGraph::RemoveTextStyle(int id)
{
    std::unique_ptr<CTextStyle> s = m_TextStyles.RemoveTextStyle(id);
    if (s && s.get() == m_pCurTextStyle)
        m_pCurTextStyle = nullptr;
    return s;
}

std::unique_ptr<CDimStyle> CGraph::RemoveDimStyle(int id)
{
    std::unique_ptr<CDimStyle> s = m_DimStyles.RemoveDimStyle(id);
    if (s && s.get() == m_pCurDimStyle)
        m_pCurDimStyle = nullptr;
    return s;
}

void CGraph::SetGEleID(CGEle* ele)
{
    ele->SetID(m_IDGen.NewID());
}

void CGraph::ClearAllData()
{
    ClearData();
    m_Layers.Clear();
    m_TextStyles.Clear();
    m_DimStyles.Clear();
    // The entries the current ones pointed at are gone.
    m_pCurLayer = nullptr;
    m_pCurTextStyle = nullptr;
    m_pCurDimStyle = nullptr;
}

CLayer* CGraph::GetCurLayer()
{
    if (m_pCurLayer == nullptr)
        m_pCurLayer = GetDefaultLayer();
    return m_pCurLayer;
}

CLayer* CGraph::SetCurLayer(CLayer* layer)
{
    m_pCurLayer = layer;
    return m_pCurLayer;
}

CLayer* CGraph::SetCurLayer(const CString& name)
{
    CLayer* before = m_pCurLayer;
    CLayer* l = GetLayerByName(name);
    m_pCurLayer = l ? l : GetDefaultLayer();
    return before;
}

void CGraph::ResetCurLayer()
{
    m_pCurLayer = GetDefaultLayer();
}

CTextStyle* CGraph::GetCurTextStyle()
{
    if (m_pCurTextStyle == nullptr)
        m_pCurTextStyle = GetDefaultTextStyle();
    return m_pCurTextStyle;
}

CTextStyle* CGraph::SetCurTextStyle(CTextStyle* style)
{
    m_pCurTextStyle = style;
    return m_pCurTextStyle;
}

CTextStyle* CGraph::SetCurTextStyle(const CString& name)
{
    CTextStyle* s = GetTextStyleByName(name);
    m_pCurTextStyle = s ? s : GetDefaultTextStyle();
    return m_pCurTextStyle;
}

void CGraph::ResetCurTextStyle()
{
    m_pCurTextStyle = GetDefaultTextStyle();
}

CDimStyle* CGraph::GetCurDimStyle()
{
    if (m_pCurDimStyle == nullptr)
        m_pCurDimStyle = GetDefaultDimStyle();
    return m_pCurDimStyle;
}

CDimStyle* CGraph::SetCurDimStyle(CDimStyle* style)
{
    m_pCurDimStyle = style;
    return m_pCurDimStyle;
}

CDimStyle* CGraph::SetCurDimStyle(const CString& name)
{
    CDimStyle* s = GetDimStyleByName(name);
    m_pCurDimStyle = s ? s : GetDefaultDimStyle();
    return m_pCurDimStyle;
}

void CGraph::ResetCurDimStyle()
{
    m_pCurDimStyle = GetDefaultDimStyle();
}

void CGraph::SetPreviewGraph()
{
    m_Prop.SetPreviewGraph();
    m_TextStyles.SetPreviewGraph();
    m_DimStyles.SetPreviewGraph();
    m_Prop.SetMinTextUnit(1);
    m_Prop.SetMinTextH(16.0);
    SetCurTextStyle(CString("14"));
}

CRt2D CGraph::GetRt2D(const CString& layer) const
{
    const CLayer* l = LayerNamed(layer);
    return l ? l->GetRt2D() : CRt2D();
}

#define QD_LAYER_VALUE(Name)                                                                                           \
    CReal CGraph::Name(const CString& layer) const                                                                     \
    {                                                                                                                  \
        const CLayer* l = LayerNamed(layer);                                                                           \
        return l ? l->Name() : CReal(0.0);                                                                             \
    }

QD_LAYER_VALUE(GetArea)
QD_LAYER_VALUE(GetPerimeter)
QD_LAYER_VALUE(GetIx)
QD_LAYER_VALUE(GetIy)
QD_LAYER_VALUE(GetIxy)
QD_LAYER_VALUE(GetSx)
QD_LAYER_VALUE(GetSy)
QD_LAYER_VALUE(GetCx)
QD_LAYER_VALUE(GetCy)
QD_LAYER_VALUE(Getix)
QD_LAYER_VALUE(Getiy)
QD_LAYER_VALUE(GetWx)
QD_LAYER_VALUE(GetWy)
QD_LAYER_VALUE(GetXmax)
QD_LAYER_VALUE(GetYmax)

#undef QD_LAYER_VALUE

void CGraph::Out(CGOut& out) const
{
    const int style = out.GetOutStyle();
    if (style == 0)
        m_Layers.Out(out);
    else if (style == 1)
        OutIt(out, CMx3());
    if (m_pFrame != nullptr)
        m_pFrame->Out(out, GetMx());
}

void CGraph::DXFOut(CDXFOut& out) const
{
    DXF(out, CMx3());
}

void CGraph::DXF(CDXFOut& out, const CMx3& m) const
{
    if (m_pFrame != nullptr) {
        // The frame is placed around the drawing before it is written.
        CRt2D D, S;
        CGFrame::GetRtDAndRtS(const_cast<CGraph&>(*this), D, S, false);
    }
    m_Layers.DXF(out);
    CGBlock::DXF(out, m);
    if (m_pFrame != nullptr)
        m_pFrame->DXF(out, GetMx());
}

void CGraph::GetRtDAndRtS(CRt2D& D, CRt2D& S, bool ignoreMinText)
{
    CGFrame::GetRtDAndRtS(*this, D, S, ignoreMinText);
}
