// Blocks and editable blocks: their children in order, the placement
// transform applied to everything they draw, export and measure, the walk
// over the element tree, and the regeneration of an editable block's
// children.
#include "GBlock.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "GOut.h"
#include "Graph.h"
#include "Stream.h"

namespace {

CMx3 Diag(const CReal& a, const CReal& b)
{
    CMx3 m;
    m(0, 0) = a;
    m(1, 1) = b;
    return m;
}

CMx3 Move(const CReal& x, const CReal& y)
{
    CMx3 m;
    m.SetMove(x, y);
    return m;
}

CMx3 Turn(const CReal& a)
{
    CMx3 m;
    m.SetRotate(a);
    return m;
}

// An element of a stored key that the factory does not know cannot be read:
// its bytes would be taken for the next record.
CGEle* CreateElement(const CString& key)
{
    CObj* obj = CObjCreator::Inst().Create(key);
    CGEle* ele = dynamic_cast<CGEle*>(obj);
    if (ele == nullptr) {
        delete obj;
        return nullptr;
    }
    return ele;
}

// The blocks a walk enters: plain blocks, those of this class itself (every
// class derived from it names a kind of its own), told by their class rather
// than by the name of their kind, which would build a string for each one.
bool IsPlain(const CGEle* e)
{
    return typeid(*e) == typeid(CGBlock);
}

// f for e and, below a plain block, for every element the walk reaches, in
// the order of the walk.
template <class F>
void ForWalked(CGEle* e, F& f)
{
    f(e);
    if (IsPlain(e))
        for (CGEle* c : static_cast<CGBlock*>(e)->GetChildren())
            ForWalked(c, f);
}

} // namespace

// Each element the walk reaches has a position in it; the first with an
// identifier is the least entry of that identifier. An element appended
// after the last one takes the next position; any other change that moves
// elements within the walk drops the index, which is made anew when next
// asked.
struct CGBlock::CIDIndex {
    bool valid = false;
    uint64_t next = 0;
    std::unordered_map<const CGEle*, uint64_t> at;
    std::map<std::pair<int64_t, uint64_t>, CGEle*> byID;

    void Drop()
    {
        valid = false;
        next = 0;
        at.clear();
        byID.clear();
    }
    void Add(CGEle* e)
    {
        if (!at.emplace(e, next).second) {
            Drop();
            return;
        }
        byID.emplace(std::make_pair(e->GetID(), next), e);
        ++next;
    }
    void Remove(const CGEle* e)
    {
        auto it = at.find(e);
        if (it == at.end() || byID.erase({e->GetID(), it->second}) == 0) {
            Drop();
            return;
        }
        at.erase(it);
    }
    void Rename(CGEle* e, int64_t old)
    {
        auto it = at.find(e);
        if (it == at.end() || byID.erase({old, it->second}) == 0) {
            Drop();
            return;
        }
        byID.emplace(std::make_pair(e->GetID(), it->second), e);
    }
};

template <class F>
void CGBlock::ForWalkers(F f)
{
    for (CGBlock* b = this; b != nullptr; b = b->GetParent()) {
        f(*b);
        if (!IsPlain(b))
            break;
    }
}

void CGBlock::Listed(CGEle* ele)
{
    // Appended to its parent, the element (with what the walk reaches below
    // it) ends the parent's walk, and the walk of each block above whose
    // last child leads down to it.
    const CGEle* below = ele;
    bool last = true;
    ele->GetParent()->ForWalkers([&](CGBlock& b) {
        last = last && !b.m_Children.empty() && b.m_Children.back() == below;
        below = &b;
        CIDIndex* ix = b.m_pIDIndex.get();
        if (ix == nullptr || !ix->valid)
            return;
        if (!last) {
            ix->Drop();
            return;
        }
        auto add = [ix](CGEle* e) { ix->Add(e); };
        ForWalked(ele, add);
    });
}

void CGBlock::Leaving(CGEle* ele)
{
    ele->GetParent()->ForWalkers([&](CGBlock& b) {
        CIDIndex* ix = b.m_pIDIndex.get();
        if (ix == nullptr || !ix->valid)
            return;
        auto remove = [ix](CGEle* e) {
            if (ix->valid)
                ix->Remove(e);
        };
        ForWalked(ele, remove);
    });
}

void CGBlock::Renamed(CGEle* ele, int64_t old)
{
    if (ele->GetParent() == nullptr)
        return;
    ele->GetParent()->ForWalkers([&](CGBlock& b) {
        CIDIndex* ix = b.m_pIDIndex.get();
        if (ix != nullptr && ix->valid)
            ix->Rename(ele, old);
    });
}

void CGBlock::ChildrenChanged()
{
    ForWalkers([](CGBlock& b) {
        if (b.m_pIDIndex)
            b.m_pIDIndex->Drop();
    });
}

CObj* CGBlock::CGBlockCreate()
{
    return new CGBlock();
}

CGBlock::CGBlock(const CString& name, CReal x, CReal y, CReal angle, CReal sx, CReal sy) : m_Name(name)
{
    m_Mx.SetTransform(x, y, angle, sx, sy);
}

CGBlock::CGBlock(const CGBlock& other) : TGEle()
{
    *this = other;
}

CGBlock& CGBlock::operator=(const CGBlock& other)
{
    if (this == &other)
        return *this;
    CGEle::operator=(other);
    m_Name = other.m_Name;
    m_Mx = other.m_Mx;
    m_bFixedScale = other.m_bFixedScale;
    m_DrawProp = other.m_DrawProp;
    ClearData();
    for (CGEle* child : other.m_Children) {
        CGEle* copy = CreateElement(child->GetType());
        if (copy == nullptr)
            continue;
        copy->SetParent(this);
        copy->CopyFrom(*child);
    }
    return *this;
}

CGBlock::~CGBlock()
{
    for (CGEle* child : m_Children)
        delete child;
    m_Children.clear();
}

bool CGBlock::operator==(const CGBlock& o) const
{
    if (!CGEle::operator==(o))
        return false;
    if (m_Name != o.m_Name || m_Mx != o.m_Mx || m_bFixedScale != o.m_bFixedScale)
        return false;
    if (!m_bFixedScale && m_DrawProp != o.m_DrawProp)
        return false;
    if (m_Children.size() != o.m_Children.size())
        return false;
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (!m_Children[i]->Comp(*o.m_Children[i]))
            return false;
    return true;
}

CString CGBlock::GetType() const
{
    return "GEle.GBlock";
}

void CGBlock::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_Name << m_Mx;
    SaveFlag(ar, m_bFixedScale);
    ar << m_DrawProp;
    SaveGEle(ar);
}

void CGBlock::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_Name >> m_Mx;
    m_bFixedScale = LoadFlag(ar);
    ar >> m_DrawProp;
    LoadGEle(ar);
}

void CGBlock::SaveGEle(CStream& ar)
{
    ar << static_cast<int32_t>(m_Children.size());
    for (CGEle* child : m_Children)
        child->SaveContent(ar);
}

void CGBlock::LoadGEle(CStream& ar)
{
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        CStream::ThrowReadError();
    // Blocks hold blocks: bounded like every nested read.
    CObj::CNestedLoad level;
    for (int32_t i = 0; i < count; ++i) {
        CString key;
        ar >> key;
        CGEle* child = CreateElement(key);
        if (child == nullptr)
            CStream::ThrowReadError();
        // Attached first, so that its record finds its layer in the drawing.
        child->SetParent(this);
        child->Load(ar);
    }
}

void CGBlock::SetSelect(bool select)
{
    CGEle::SetSelect(select);
    for (CGEle* child : m_Children)
        child->SetSelect(select);
}

bool CGBlock::IsClosed() const
{
    return true;
}

void CGBlock::Placed(const CMx3& m)
{
    m_Mx = m_Mx * m;
}

void CGBlock::MoveXY(CReal dx, CReal dy)
{
    Placed(Move(dx, dy));
}

void CGBlock::Rotate(CReal x, CReal y, CReal a)
{
    Placed(Move(-x, -y) * Turn(a) * Move(x, y));
}

void CGBlock::Mirror(CReal x, CReal y)
{
    Placed(Move(-x, -y) * Diag(-1.0, -1.0) * Move(x, y));
}

void CGBlock::Mirror(CReal x1, CReal y1, CReal x2, CReal y2)
{
    const CReal phi = RealAtan2(y2 - y1, x2 - x1);
    Placed(Move(-x1, -y1) * Turn(-phi) * Diag(1.0, -1.0) * Turn(phi) * Move(x1, y1));
}

void CGBlock::ReSize(CReal f, const CPt2D& p)
{
    Placed(Move(-p.x, -p.y) * Diag(f, f) * Move(p.x, p.y));
}

void CGBlock::ReSizeX(CReal f, const CPt2D& p)
{
    Placed(Move(-p.x, -p.y) * Diag(f, 1.0) * Move(p.x, p.y));
}

void CGBlock::ReSizeY(CReal f, const CPt2D& p)
{
    Placed(Move(-p.x, -p.y) * Diag(1.0, f) * Move(p.x, p.y));
}

void CGBlock::Transfer(const CMx3& m)
{
    Placed(m);
}

namespace {

template <class F>
CReal SumClosed(const std::vector<CGEle*>& children, F f)
{
    double sum = 0.0;
    for (CGEle* c : children)
        if (c->IsClosed())
            sum += f(c).toD();
    return CReal(sum);
}

} // namespace

CReal CGBlock::GetArea()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetArea(); });
}

CReal CGBlock::GetPerimeter()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetPerimeter(); });
}

CReal CGBlock::GetIx()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetIx(); });
}

CReal CGBlock::GetIy()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetIy(); });
}

CReal CGBlock::GetIxy()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetIxy(); });
}

CReal CGBlock::GetSx()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetSx(); });
}

CReal CGBlock::GetSy()
{
    return SumClosed(m_Children.Items(), [](CGEle* c) { return c->GetSy(); });
}

void CGBlock::SetInfo(CReal x, CReal y, CReal angle, CReal sx, CReal sy)
{
    m_Mx.SetTransform(x, y, angle, sx, sy);
}

void CGBlock::GetInfo(CReal& x, CReal& y, CReal& angle, CReal& sx, CReal& sy) const
{
    m_Mx.GetTransform(x, y, angle, sx, sy);
}

void CGBlock::GetInfo(CPt2D& p, CReal& angle, CReal& sx, CReal& sy) const
{
    m_Mx.GetTransform(p.x, p.y, angle, sx, sy);
}

CPt2D CGBlock::GetPosition() const
{
    return m_Mx.GetPosition();
}

CReal CGBlock::GetAngle() const
{
    return m_Mx.GetRotateAngle();
}

std::pair<CReal, CReal> CGBlock::GetScale() const
{
    return m_Mx.GetScale();
}

void CGBlock::SetAngle(CReal a)
{
    m_Mx = m_Mx * Turn(a);
}

void CGBlock::SetScale(CReal sx, CReal sy)
{
    m_Mx = m_Mx * Diag(sx, sy);
}

CMx3 CGBlock::GetMxL() const
{
    CMx3 m = m_Mx;
    if (GetParent() != nullptr && !m_bFixedScale) {
        // Outside a drawing there is no drawing proportion to follow.
        CGraph* g = GetGraph();
        const CReal r = g ? g->GetDrawProp() / m_DrawProp : CReal(1.0);
        m(0, 0) = m(0, 0) * r;
        m(1, 1) = m(1, 1) * r;
    }
    return m;
}

CMx3 CGBlock::GetMxG() const
{
    CMx3 m = GetMxL();
    for (const CGBlock* b = GetParent(); b != nullptr; b = b->GetParent())
        m = m * b->GetMxL();
    return m;
}

CGEle* CGBlock::GetFromBlock(int64_t id) const
{
    // Identifiers are not unique (an element made from a template takes its
    // identifier): the first in the order of the walk is the one.
    if (!m_pIDIndex)
        m_pIDIndex = std::make_unique<CIDIndex>();
    CIDIndex& ix = *m_pIDIndex;
    if (!ix.valid) {
        ix.Drop();
        ix.valid = true;
        auto add = [&ix](CGEle* e) { ix.Add(e); };
        for (CGEle* c : m_Children)
            ForWalked(c, add);
    }
    auto it = ix.byID.lower_bound({id, 0});
    return it != ix.byID.end() && it->first.first == id ? it->second : nullptr;
}

CGBlock* CGBlock::GetBlockByName(const CString& name) const
{
    for (CGEle* c : m_Children)
        if (auto* b = dynamic_cast<CGBlock*>(c))
            if (b->m_Name == name)
                return b;
    return nullptr;
}

void CGBlock::ClearData()
{
    ChildrenChanged();
    // Last first: the elements leave their layers from the back.
    for (auto it = m_Children.rbegin(); it != m_Children.rend(); ++it) {
        CGEle* c = *it;
        if (c->GetType() == "GEle.GBlock")
            static_cast<CGBlock*>(c)->ClearData();
        c->UnBuildRelation();
    }
    const std::vector<CGEle*> old = m_Children.TakeAll();
    for (CGEle* c : old)
        delete c;
}

void CGBlock::AddPiece(CGEle* ele)
{
    ele->SetParentLink(this);
    m_Children.push_back(ele);
    Listed(ele);
}

std::unique_ptr<CGEle> CGBlock::RemoveGEle(int64_t id)
{
    // Every element the walk reaches is linked to the block that holds it.
    CGEle* e = GetFromBlock(id);
    if (e == nullptr)
        return nullptr;
    e->UnBuildRelation();
    e->SetParent(nullptr);
    return std::unique_ptr<CGEle>(e);
}

CRt2D CGBlock::GetRt2DMx(const CMx3& m) const
{
    const CMx3 M = GetMxL() * m;
    CRt2D r;
    for (CGEle* c : m_Children)
        r |= c->GetRt2DMx(M);
    return r;
}

void CGBlock::DXF(CDXFOut& out, const CMx3& m) const
{
    const CMx3 M = GetMxL() * m;
    for (CGEle* c : m_Children)
        c->DXF(out, M);
}

void CGBlock::OutIt(CGOut& out, const CMx3& m) const
{
    const CMx3 M = GetMxL() * m;
    for (CGEle* c : m_Children)
        c->OutIt(out, M);
}

void CGBlock::BuildRelation()
{
    CGEle::BuildRelation();
    if (GetGraph() == nullptr)
        return;
    for (CGEle* c : m_Children)
        c->BuildRelation();
}

void CGBlock::UnBuildRelation()
{
    CGEle::UnBuildRelation();
    for (CGEle* c : m_Children)
        c->UnBuildRelation();
}

// ---------------------------------------------------------------------------

CObj* CGEditableBlock::CGEditableBlockCreate()
{
    return new CGEditableBlock();
}

CGEditableBlock::CGEditableBlock() : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0) {}

CGEditableBlock::CGEditableBlock(const CGEditableBlock& other) : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0)
{
    CGBlock::operator=(other);
    m_bChg = true;
}

CGEditableBlock& CGEditableBlock::operator=(const CGEditableBlock& other)
{
    CGBlock::operator=(other);
    m_bChg = true;
    return *this;
}

CObj* CGEditableBlock::Clone() const
{
    return new CGEditableBlock(*this);
}

void CGEditableBlock::CopyFrom(const CObj& other)
{
    CGBlock::operator=(dynamic_cast<const CGEditableBlock&>(other));
    m_bChg = true;
}

CString CGEditableBlock::GetType() const
{
    return "GEle.GEditableBlock";
}

bool CGEditableBlock::CompSameType(const CObj& other) const
{
    return CGBlock::operator==(dynamic_cast<const CGEditableBlock&>(other));
}

void CGEditableBlock::Save(CStream& ar)
{
    CGBlock::Save(ar);
    SaveFlag(ar, m_bChg);
}

void CGEditableBlock::Load(CStream& ar)
{
    CGBlock::Load(ar);
    m_bChg = LoadFlag(ar);
}

bool CGEditableBlock::IsClosed() const
{
    return false;
}

void CGEditableBlock::SetGEleProp(CGEle* ele)
{
    ele->SetParent(this);
    // The block's own layer field, which may be unset.
    ele->SetLayer(GetLayerField());
}

bool CGEditableBlock::PrepareChildren(const std::vector<const char*>& keys)
{
    if (m_Children.size() == keys.size()) {
        bool same = true;
        for (size_t i = 0; i < keys.size() && same; ++i)
            same = m_Children[i]->GetType() == keys[i];
        if (same)
            return false;
    }
    ClearData();
    for (const char* key : keys) {
        CGEle* child = CreateElement(key);
        if (child == nullptr)
            throw std::logic_error(std::string("drawing class not registered: ") + key);
        SetGEleProp(child);
    }
    return true;
}

void CGEditableBlock::Placed(const CMx3& m)
{
    CGBlock::Placed(m);
    m_bChg = true;
}

CRt2D CGEditableBlock::GetRt2DMx(const CMx3& m) const
{
    auto* self = const_cast<CGEditableBlock*>(this);
    self->GenBlock();
    self->m_bChg = true;
    return CGBlock::GetRt2DMx(m);
}

void CGEditableBlock::DXF(CDXFOut& out, const CMx3& m) const
{
    const_cast<CGEditableBlock*>(this)->GenBlock();
    CGBlock::DXF(out, m);
}

void CGEditableBlock::OutIt(CGOut& out, const CMx3& m) const
{
    const_cast<CGEditableBlock*>(this)->GenBlock();
    CGBlock::OutIt(out, m);
}
