// What every drawing element shares: attribute look-up by layer, block or
// its own, the common stream record, the DXF entity header and the defaults
// of the measuring interface.
#include "GEle.h"

#include <algorithm>

#include "DXFOut.h"
#include "GBlock.h"
#include "GEnv.h"
#include "GLine.h"
#include "GOut.h"
#include "Graph.h"
#include "Layer.h"
#include "Line.h"
#include "PtrList.h"
#include "Stream.h"

namespace {

// Attributes of an element that has no layer to inherit from (one that
// belongs to no drawing): those of a new layer.
constexpr uint32_t kDefaultColor = 0xFFFFFF;
constexpr int kDefaultLineType = 0;
constexpr double kDefaultLineWidth = 0.15;

} // namespace

CGEle::CGEle(const CGEle& other)
    : CObj(other), m_bSelect(other.m_bSelect), m_Color(other.m_Color), m_ColorMode(other.m_ColorMode),
      m_LineType(other.m_LineType), m_LineTypeMode(other.m_LineTypeMode), m_LineWidth(other.m_LineWidth),
      m_LineWidthMode(other.m_LineWidthMode)
{
}

CGEle& CGEle::operator=(const CGEle& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_bSelect = other.m_bSelect;
    m_Color = other.m_Color;
    m_ColorMode = other.m_ColorMode;
    m_LineType = other.m_LineType;
    m_LineTypeMode = other.m_LineTypeMode;
    m_LineWidth = other.m_LineWidth;
    m_LineWidthMode = other.m_LineWidthMode;
    return *this;
}

bool CGEle::operator==(const CGEle& o) const
{
    return m_pParent == o.m_pParent && GetLayer() == o.GetLayer() && m_Color == o.m_Color &&
           m_ColorMode == o.m_ColorMode && m_LineType == o.m_LineType && m_LineTypeMode == o.m_LineTypeMode &&
           m_LineWidth == o.m_LineWidth && m_LineWidthMode == o.m_LineWidthMode;
}

CListPos& ChildPos(CGEle* e)
{
    return e->m_ChildPos;
}

CListPos& LayerPos(CGEle* e)
{
    return e->m_LayerPos;
}

void CGEle::SetID(int64_t id)
{
    const int64_t old = GetID();
    CObj::SetID(id);
    if (id != old)
        CGBlock::Renamed(this, old);
}

void CGEle::SetParent(CGBlock* block)
{
    if (block == m_pParent)
        return;
    if (m_pParent != nullptr) {
        CGBlock::Leaving(this);
        m_pParent->m_Children.Erase(this);
    }
    m_pParent = block;
    if (block == nullptr)
        return;
    block->m_Children.push_back(this);
    CGBlock::Listed(this);
    if (CGraph* g = GetGraph())
        g->SetGEleID(this);
}

CGraph* CGEle::GetGraph() const
{
    const CGEle* e = this;
    while (e->m_pParent != nullptr)
        e = e->m_pParent;
    return dynamic_cast<CGraph*>(const_cast<CGEle*>(e));
}

CGMani* CGEle::GetMani() const
{
    CGraph* g = GetGraph();
    return g ? g->GetMani() : nullptr;
}

CLayer* CGEle::GetLayer() const
{
    if (m_pLayer != nullptr)
        return m_pLayer;
    if (CGraph* g = GetGraph())
        m_pLayer = g->GetDefaultLayer();
    return m_pLayer;
}

void CGEle::SetLayer(CLayer* layer)
{
    if (layer == m_pLayer)
        return;
    if (m_pLayer != nullptr)
        m_pLayer->RemoveGEle(this);
    m_pLayer = layer;
    if (layer != nullptr)
        layer->AddGEle(this);
}

void CGEle::SetColor(int mode, uint32_t color)
{
    m_ColorMode = mode;
    if (mode == 2)
        m_Color = color;
}

void CGEle::SetLineType(int mode, int type)
{
    m_LineTypeMode = mode;
    if (mode == 2)
        m_LineType = type;
}

void CGEle::SetLineWidth(int mode, const CReal& width)
{
    m_LineWidthMode = mode;
    if (mode == 2)
        m_LineWidth = width;
}

uint32_t CGEle::GetColor() const
{
    uint32_t c;
    if (m_bSelect) {
        c = 0x808080;
    } else if (m_ColorMode == 0) {
        CLayer* l = GetLayer();
        c = l ? l->GetColor() : kDefaultColor;
    } else if (m_ColorMode == 1) {
        c = m_pParent ? m_pParent->GetColor() : 0xFFFFFF;
    } else {
        c = m_Color;
    }
    const uint32_t bk = CGEnv::Inst().GetBkColor();
    return c == bk ? 0xFFFFFF - c : c;
}

int CGEle::GetLineType() const
{
    if (m_LineTypeMode == 0) {
        CLayer* l = GetLayer();
        return l ? l->GetLineType() : kDefaultLineType;
    }
    if (m_LineTypeMode == 1)
        return m_pParent ? m_pParent->GetLineType() : 0;
    return m_LineType;
}

CReal CGEle::GetLineWidth() const
{
    if (m_LineWidthMode == 0) {
        CLayer* l = GetLayer();
        return l ? l->GetLineWidth() : CReal(kDefaultLineWidth);
    }
    if (m_LineWidthMode == 1)
        return m_pParent ? m_pParent->GetLineWidth() : CReal(0.15);
    return m_LineWidth;
}

std::vector<CPt2D> CGEle::GetInsPt(const CLine&) const
{
    return {};
}

std::unique_ptr<CGEle> CGEle::GetPartEdge(const CPt2D&, bool) const
{
    return nullptr;
}

void CGEle::Mirror(const CGLine& l)
{
    Mirror(l.p1.x, l.p1.y, l.p2.x, l.p2.y);
}

CMx3 CGEle::GetMx() const
{
    return m_pParent ? m_pParent->GetMxG() : CMx3();
}

CRt2D CGEle::GetRt2D() const
{
    return GetRt2DMx(GetMx());
}

CReal CGEle::GetXmax() const
{
    CRt2D r = GetRt2D();
    return r.left > r.right ? r.left : r.right;
}

CReal CGEle::GetYmax() const
{
    CRt2D r = GetRt2D();
    return r.top > r.bottom ? r.top : r.bottom;
}

CReal CGEle::GetCx()
{
    return GetSy() / GetArea();
}

CReal CGEle::GetCy()
{
    return GetSx() / GetArea();
}

CReal CGEle::Getix()
{
    return RealSqrt(GetIx() / GetArea());
}

CReal CGEle::Getiy()
{
    return RealSqrt(GetIy() / GetArea());
}

CReal CGEle::GetWx()
{
    return GetIx() / GetYmax();
}

CReal CGEle::GetWy()
{
    return GetIy() / GetXmax();
}

void CGEle::SaveFlag(CStream& ar, bool flag)
{
    unsigned char bytes[4] = {static_cast<unsigned char>(flag ? 1 : 0), 0, 0, 0};
    ar.Write(bytes, 4);
}

bool CGEle::LoadFlag(CStream& ar)
{
    // With no stream attached nothing is read and the flag reads as false.
    unsigned char bytes[4] = {0, 0, 0, 0};
    ar.Read(bytes, 4);
    return bytes[0] != 0;
}

void CGEle::BuildRelation()
{
    CGraph* g = GetGraph();
    if (g == nullptr)
        return;
    CLayer* target;
    if (m_pLayer != nullptr) {
        target = g->GetLayerByName(m_pLayer->GetName());
        if (target == nullptr)
            target = g->AddLayer(*m_pLayer);
    } else {
        target = g->GetCurLayer();
    }
    SetLayer(target);
}

void CGEle::UnBuildRelation()
{
    SetLayer(nullptr);
}

void CGEle::PrepareOutIt(CGOut&, const CMx3&, std::vector<const CGArc*>&) const {}

bool CGEle::OutCommon(CGOut& out) const
{
    CLayer* l = GetLayer();
    if (l != nullptr && l->GetIsOn() == 0)
        return false;
    out.SetPen(*this);
    return true;
}

void CGEle::DXFCommon(CDXFOut& out) const
{
    CLayer* l = GetLayer();
    out.SetCurrentLayer(l ? l->GetName() : CString("0"));
    out.SetLineType(GetLineType());
    out.SetColor(GetColor());
    out.SetTextColor(GetColor());
}

void CGEle::SaveCommon(CStream& ar)
{
    SaveID(ar);
    CLayer* l = GetLayer();
    const int64_t layerId = l ? l->GetID() : 0;
    ar << m_Color << m_ColorMode << m_LineType << m_LineTypeMode << m_LineWidth << m_LineWidthMode << layerId;
}

void CGEle::LoadCommon(CStream& ar)
{
    const int64_t old = GetID();
    LoadID(ar);
    if (GetID() != old)
        CGBlock::Renamed(this, old);
    int64_t layerId = 0;
    ar >> m_Color >> m_ColorMode >> m_LineType >> m_LineTypeMode >> m_LineWidth >> m_LineWidthMode >> layerId;
    CGraph* g = GetGraph();
    SetLayer(g ? g->GetLayer(layerId) : nullptr);
}
