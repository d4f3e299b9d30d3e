// Layers: their elements, attributes and stream records, and the area
// properties summed over the closed outlines drawn on them.
#include "Layer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "DXFOut.h"
#include "GBlock.h"
#include "GEle.h"
#include "Graph.h"
#include "PolyLine.h"
#include "PtrList.h"
#include "RelationRecord.h"
#include "Stream.h"

CObj* CLayer::CLayerCreate()
{
    return new CLayer();
}

CLayer::CLayer() = default;

CLayer::CLayer(const CString& name, uint32_t color, int lineType, const CReal& lineWidth)
    : m_Name(name), m_LineType(lineType), m_LineWidth(lineWidth), m_Color(color)
{
}

CLayer::CLayer(const CLayer& other) : CObj(other)
{
    *this = other;
}

CLayer& CLayer::operator=(const CLayer& other)
{
    if (this == &other)
        return *this;
    SetID(other.GetID());
    m_Eles = other.m_Eles;
    m_Name = other.m_Name;
    m_On = other.m_On;
    m_Frozen = other.m_Frozen;
    m_Locked = other.m_Locked;
    m_LineType = other.m_LineType;
    m_LineWidth = other.m_LineWidth;
    m_Color = other.m_Color;
    m_Comment = other.m_Comment;
    return *this;
}

CObj* CLayer::Clone() const
{
    return new CLayer(*this);
}

void CLayer::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CLayer&>(other);
}

CString CLayer::GetType() const
{
    return "Layer";
}

CString CLayer::GetDesc() const
{
    return CString();
}

bool CLayer::operator==(const CLayer& o) const
{
    return m_Name == o.m_Name && m_On == o.m_On && m_Frozen == o.m_Frozen && m_Locked == o.m_Locked &&
           m_LineType == o.m_LineType && m_LineWidth == o.m_LineWidth && m_Color == o.m_Color &&
           m_Comment == o.m_Comment;
}

bool CLayer::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CLayer&>(other);
}

void CLayer::SetInfo(const CString& name, uint32_t color, int lineType, const CReal& lineWidth)
{
    m_Name = name;
    m_Color = color;
    m_LineType = lineType;
    m_LineWidth = lineWidth;
}

void CLayer::SetDefaultLayer()
{
    m_Name = "0";
    m_Comment = "Default";
}

void CLayer::AddGEle(CGEle* ele)
{
    m_Eles.push_back(ele);
}

void CLayer::RemoveGEle(CGEle* ele)
{
    m_Eles.Erase(ele);
}

CGEle* CLayer::GetGEle(int64_t id) const
{
    for (CGEle* e : m_Eles)
        if (e->GetID() == id)
            return e;
    return nullptr;
}

void CLayer::UnBuildRelation()
{
    const std::vector<CGEle*> eles = m_Eles.TakeAll();
    for (CGEle* e : eles)
        if (e->GetLayerField() == this)
            e->SetLayerField(nullptr);
}

namespace {

bool IsInnerPolyLine(const CGEle* e)
{
    if (e->GetType() != "GEle.PolyLine")
        return false;
    auto* p = dynamic_cast<const CPolyLine*>(e);
    return p != nullptr && p->GetIsInner();
}

} // namespace

void CLayer::Out(CGOut& out) const
{
    if (m_On == 0)
        return;
    for (CGEle* e : m_Eles) {
        bool drawn = dynamic_cast<CGBlock*>(e) == nullptr;
        if (!drawn) {
            // Outlines draw their own pieces, which are not listed in the
            // layer; chord sequences are outlines too.
            auto* poly = dynamic_cast<const CPolyLine*>(e);
            drawn = (poly != nullptr && !poly->GetIsInner()) || e->GetType() == "GEle.Region";
        }
        if (drawn)
            e->OutIt(out, e->GetMx());
    }
}

void CLayer::DXF(CDXFOut& out) const
{
    if (m_Name != "0")
        out.WriteLayer(*this);
}

std::vector<CGEle*> CLayer::Counting() const
{
    std::vector<CGEle*> r;
    for (CGEle* e : m_Eles) {
        if (e->GetType() == "GEle.GBlock" || !e->IsClosed() || IsInnerPolyLine(e))
            continue;
        r.push_back(e);
    }
    return r;
}

namespace {

template <class F>
CReal Sum(const std::vector<CGEle*>& eles, F f)
{
    double s = 0.0;
    for (CGEle* e : eles)
        s += f(e).toD();
    return CReal(s);
}

double SafeDiv(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

} // namespace

CReal CLayer::GetArea() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetArea(); });
}

CReal CLayer::GetPerimeter() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetPerimeter(); });
}

CReal CLayer::GetIx() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetIx(); });
}

CReal CLayer::GetIy() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetIy(); });
}

CReal CLayer::GetIxy() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetIxy(); });
}

CReal CLayer::GetSx() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetSx(); });
}

CReal CLayer::GetSy() const
{
    return Sum(Counting(), [](CGEle* e) { return e->GetSy(); });
}

CReal CLayer::GetCx() const
{
    return SafeDiv(GetSy().toD(), GetArea().toD());
}

CReal CLayer::GetCy() const
{
    return SafeDiv(GetSx().toD(), GetArea().toD());
}

CReal CLayer::Getix() const
{
    return std::sqrt(SafeDiv(GetIx().toD(), GetArea().toD()));
}

CReal CLayer::Getiy() const
{
    return std::sqrt(SafeDiv(GetIy().toD(), GetArea().toD()));
}

CReal CLayer::GetWx() const
{
    return GetIx() / GetYmax();
}

CReal CLayer::GetWy() const
{
    return GetIy() / GetXmax();
}

CRt2D CLayer::GetRt2D() const
{
    // Measuring an editable block regenerates it, and a block whose layout
    // changed files new children in this layer and deletes the old ones. Bring
    // every such block up to date first, so that the walk below sees a list
    // that no longer changes under it.
    std::vector<CGEditableBlock*> blocks;
    for (CGEle* e : m_Eles)
        if (auto* b = dynamic_cast<CGEditableBlock*>(e))
            blocks.push_back(b);
    for (CGEditableBlock* b : blocks)
        if (std::find(m_Eles.begin(), m_Eles.end(), b) != m_Eles.end())
            b->GenBlock();
    CRt2D r;
    for (size_t i = 0; i < m_Eles.size(); ++i)
        if (m_Eles[i]->GetType() != "GEle.GBlock")
            r |= m_Eles[i]->GetRt2D();
    return r;
}

CReal CLayer::GetXmax() const
{
    CRt2D r = GetRt2D();
    return r.left > r.right ? r.left : r.right;
}

CReal CLayer::GetYmax() const
{
    CRt2D r = GetRt2D();
    return r.top > r.bottom ? r.top : r.bottom;
}

void CLayer::Save(CStream& ar)
{
    SaveID(ar);
    ar << m_Name << m_On << m_Frozen << m_Locked << m_LineType << m_LineWidth << m_Color << m_Comment;
}

void CLayer::Load(CStream& ar)
{
    LoadID(ar);
    ar >> m_Name >> m_On >> m_Frozen >> m_Locked >> m_LineType >> m_LineWidth >> m_Color >> m_Comment;
}

void CLayer::SaveRelation(CStream& ar) const
{
    SaveRelationRecord(ar, m_Eles.Items());
}

void CLayer::LoadRelation(CStream& ar)
{
    // Each element's own record filed it under its layer; listing it again
    // would count its area twice.
    m_Eles.Rearrange([&ar](std::vector<CGEle*>& v) { LoadRelationRecord(ar, v); });
}

// ---------------------------------------------------------------------------

CLayers::CLayers(const CLayers& other)
{
    *this = other;
}

CLayers& CLayers::operator=(const CLayers& other)
{
    if (this == &other)
        return *this;
    DeleteAll();
    for (CLayer* l : other.m_Layers) {
        auto* copy = new CLayer(*l);
        copy->ClearList();
        m_Layers.push_back(copy);
    }
    m_LastID = other.m_LastID;
    return *this;
}

CLayers::~CLayers()
{
    DeleteAll();
}

void CLayers::DeleteAll()
{
    for (CLayer* l : m_Layers) {
        l->UnBuildRelation();
        delete l;
    }
    m_Layers.clear();
}

void CLayers::GenDefaultLayer()
{
    CLayer def(CString(), 0xFFFFFF, 0, 0.15);
    def.SetDefaultLayer();
    m_LastID = 0;
    AddLayer(def);
}

CLayer* CLayers::AddLayer(const CLayer& layer)
{
    auto* copy = new CLayer(layer.GetName(), layer.GetColor(), layer.GetLineType(), layer.GetLineWidth());
    copy->SetID(layer.GetID());
    copy->SetIsOn(layer.GetIsOn());
    copy->SetIsFrozon(layer.GetIsFrozon());
    copy->SetIsLock(layer.GetIsLock());
    copy->SetComment(layer.GetComment());
    if (copy->GetID() == 0)
        copy->SetID(++m_LastID);
    if (copy->GetName().IsEmpty())
        copy->SetName(CString::Formatted("图层%d", static_cast<int32_t>(copy->GetID() & 0xFFFFFFFF)));
    m_Layers.push_back(copy);
    return copy;
}

CLayer* CLayers::GetLayer(int64_t id) const
{
    for (CLayer* l : m_Layers)
        if (l->GetID() == id)
            return l;
    return nullptr;
}

CLayer* CLayers::GetLayerByName(const CString& name) const
{
    for (CLayer* l : m_Layers)
        if (l->GetName() == name)
            return l;
    return nullptr;
}

CLayer* CLayers::GetDefaultLayer() const
{
    return m_Layers.empty() ? nullptr : m_Layers.front();
}

std::unique_ptr<CLayer> CLayers::RemoveLayer(int32_t id)
{
    if (id == 1)
        return nullptr;
    for (auto it = m_Layers.begin(); it != m_Layers.end(); ++it) {
        if ((*it)->GetID() == id) {
            CLayer* l = *it;
            m_Layers.erase(it);
            l->UnBuildRelation();
            return std::unique_ptr<CLayer>(l);
        }
    }
    return nullptr;
}

CGEle* CLayers::GetGEle(int64_t id) const
{
    for (CLayer* l : m_Layers)
        if (CGEle* e = l->GetGEle(id))
            return e;
    return nullptr;
}

void CLayers::Clear()
{
    if (m_Layers.empty())
        return;
    CLayer keep(*m_Layers.front());
    DeleteAll();
    auto* def = new CLayer(keep);
    def->ClearList();
    m_Layers.push_back(def);
}

void CLayers::Out(CGOut& out) const
{
    for (CLayer* l : m_Layers)
        l->Out(out);
}

void CLayers::DXF(CDXFOut& out) const
{
    for (CLayer* l : m_Layers)
        l->DXF(out);
}

void CLayers::Save(CStream& ar) const
{
    ar << static_cast<int32_t>(m_Layers.size());
    for (CLayer* l : m_Layers)
        l->SaveContent(ar);
    ar << m_LastID;
}

void CLayers::Load(CStream& ar)
{
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        CStream::ThrowReadError();
    DeleteAll();
    for (int32_t i = 0; i < count; ++i) {
        CObj* obj = CObj::LoadContent(ar);
        auto* l = dynamic_cast<CLayer*>(obj);
        if (l == nullptr) {
            delete obj;
            CStream::ThrowReadError();
        }
        m_Layers.push_back(l);
    }
    ar >> m_LastID;
}

void CLayers::SaveRelation(CStream& ar) const
{
    for (CLayer* l : m_Layers)
        l->SaveRelation(ar);
}

void CLayers::LoadRelation(CStream& ar)
{
    for (CLayer* l : m_Layers)
        l->LoadRelation(ar);
}

void CLayers::UnBuildRelation()
{
    for (CLayer* l : m_Layers)
        l->UnBuildRelation();
}
