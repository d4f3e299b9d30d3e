// The drawing builder: each add makes the drawing's own element from a
// template or plain geometry, on the current layer and in the current block.
#include "GMani.h"

#include "Arc.h"
#include "Dim.h"
#include "Donut.h"
#include "GArc.h"
#include "GBlock.h"
#include "GCircle.h"
#include "GEnv.h"
#include "GLine.h"
#include "GSeqCircle.h"
#include "GText.h"
#include "Graph.h"
#include "Line.h"
#include "PolyLine.h"
#include "Region.h"
#include "Rt2D.h"

void CGMani::SetGraph(CGraph* graph) {
    m_pGraph = graph;
    m_pCurBlock = graph;
    if (graph) graph->ResetCurLayer();
}

CGBlock* CGMani::SetCurBlock(CGBlock* block) {
    CGBlock* old = m_pCurBlock;
    m_pCurBlock = block;
    return old;
}

CGBlock* CGMani::SetCurBlock(const CString& name) {
    CGBlock* old = m_pCurBlock;
    m_pCurBlock = m_pGraph ? m_pGraph->GetBlockByName(name) : nullptr;
    return old;
}

void CGMani::ResetCurBlock() {
    m_pCurBlock = m_pGraph;
}

CLayer* CGMani::SetCurLayer(CLayer* layer) {
    return m_pGraph ? m_pGraph->SetCurLayer(layer) : nullptr;
}
CLayer* CGMani::SetCurLayer(const CString& name) {
    return m_pGraph ? m_pGraph->SetCurLayer(name) : nullptr;
}
CLayer* CGMani::GetCurLayer() {
    return m_pGraph ? m_pGraph->GetCurLayer() : nullptr;
}
void CGMani::ResetCurLayer() {
    if (m_pGraph) m_pGraph->ResetCurLayer();
}
CTextStyle* CGMani::SetCurTextStyle(CTextStyle* s) {
    return m_pGraph ? m_pGraph->SetCurTextStyle(s) : nullptr;
}
CTextStyle* CGMani::SetCurTextStyle(const CString& n) {
    return m_pGraph ? m_pGraph->SetCurTextStyle(n) : nullptr;
}
CTextStyle* CGMani::GetCurTextStyle() {
    return m_pGraph ? m_pGraph->GetCurTextStyle() : nullptr;
}
void CGMani::ResetCurTextStyle() {
    if (m_pGraph) m_pGraph->ResetCurTextStyle();
}
CDimStyle* CGMani::SetCurDimStyle(CDimStyle* s) {
    return m_pGraph ? m_pGraph->SetCurDimStyle(s) : nullptr;
}
CDimStyle* CGMani::SetCurDimStyle(const CString& n) {
    return m_pGraph ? m_pGraph->SetCurDimStyle(n) : nullptr;
}
CDimStyle* CGMani::GetCurDimStyle() {
    return m_pGraph ? m_pGraph->GetCurDimStyle() : nullptr;
}
void CGMani::ResetCurDimStyle() {
    if (m_pGraph) m_pGraph->ResetCurDimStyle();
}

CGEle* CGMani::Add(const CGEle& templ) {
    if (!m_pGraph) return nullptr;
    // A builder whose current block was looked up by a name that no block
    // has falls back to the drawing, so that nothing added is lost.
    CGBlock* target = m_pCurBlock ? m_pCurBlock : m_pGraph;
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(templ.GetType()));
    auto* ele = dynamic_cast<CGEle*>(obj.get());
    if (!ele) return nullptr;
    obj.release();
    ele->SetParent(target);
    ele->CopyFrom(templ);
    ele->BuildRelation();
    return ele;
}

CText* CGMani::Add(const CText& templ) {
    auto* t = static_cast<CText*>(Add(static_cast<const CGEle&>(templ)));
    if (!t) return nullptr;
    t->SetTextStyle(m_pGraph->GetCurTextStyle());
    t->SetTextAlign(CGEnv::Inst().GetTextAlign());
    return t;
}

CDim* CGMani::Add(const CDim& templ) {
    auto* d = static_cast<CDim*>(Add(static_cast<const CGEle&>(templ)));
    if (!d) return nullptr;
    const CGEnv& env = CGEnv::Inst();
    d->SetDimStyle(m_pGraph->GetCurDimStyle());
    d->SetDimType(env.GetDimType());
    d->SetIsAutoText(env.GetIsAutoText());
    d->SetIsAutoPosText(env.GetIsAutoPosText());
    d->SetTextPos(env.GetTextPos());
    d->SetTextAdjustPos(env.GetTextAdjustPos());
    return d;
}

template <class T> T* CGMani::AddFilled(const T& templ) {
    auto* e = static_cast<T*>(Add(static_cast<const CGEle&>(templ)));
    if (!e) return nullptr;
    const CGEnv& env = CGEnv::Inst();
    e->SetFillMode(env.GetFillMode());
    e->SetBkMode(env.GetBkMode());
    e->SetTransPercent(env.GetTransPercent());
    return e;
}

CDonut* CGMani::Add(const CDonut& templ) {
    return AddFilled(templ);
}
CGCircle* CGMani::Add(const CGCircle& templ) {
    return AddFilled(templ);
}
CGSeqCircle* CGMani::Add(const CGSeqCircle& templ) {
    return AddFilled(templ);
}
CPolyLine* CGMani::Add(const CPolyLine& templ) {
    return AddFilled(templ);
}
CRegion* CGMani::Add(const CRegion& templ) {
    return AddFilled(templ);
}

CGBlock* CGMani::Add(const CGraph& graph) {
    if (!m_pGraph) return nullptr;
    CGBlock* target = m_pCurBlock ? m_pCurBlock : m_pGraph;
    // A plain block with the empty name and the identity placement.
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create("GEle.GBlock"));
    auto* blk = dynamic_cast<CGBlock*>(obj.get());
    if (!blk) return nullptr;
    obj.release();
    blk->SetParent(target);
    *blk = static_cast<const CGBlock&>(graph);
    blk->BuildRelation();
    return blk;
}

CGLine* CGMani::AddLine(const CLine& line) {
    return AddLine(line.GetStPt(), line.GetEdPt());
}

CGLine* CGMani::AddLine(const CPt2D& p1, const CPt2D& p2) {
    if (p1 == p2) return nullptr;
    CGLine templ(p1, p2);
    return static_cast<CGLine*>(Add(static_cast<const CGEle&>(templ)));
}

CGCircle* CGMani::AddCircle(const CCircle& circle) {
    CGCircle templ(circle);
    return Add(templ);
}

CGCircle* CGMani::AddCircle(const CPt2D& centre, const CReal& radius) {
    CCircle c;
    c.Set(centre, radius);
    return AddCircle(c);
}

CGArc* CGMani::AddArc(const CArc& arc) {
    CGArc templ(arc);
    return static_cast<CGArc*>(Add(static_cast<const CGEle&>(templ)));
}

CGArc* CGMani::AddArc(const CPt2D& centre, const CReal& radius, const CReal& startAngle, const CReal& endAngle) {
    CArc a;
    a.Set(centre, radius, startAngle, endAngle);
    return AddArc(a);
}

void CGMani::AddRt2D(const CRt2D& r) {
    AddLine(CPt2D(r.left, r.bottom), CPt2D(r.right, r.bottom));
    AddLine(CPt2D(r.right, r.bottom), CPt2D(r.right, r.top));
    AddLine(CPt2D(r.right, r.top), CPt2D(r.left, r.top));
    AddLine(CPt2D(r.left, r.top), CPt2D(r.left, r.bottom));
}

std::unique_ptr<CGEle> CGMani::RemoveGEle(int64_t id) {
    if (!m_pGraph) return nullptr;
    std::unique_ptr<CGEle> out = m_pGraph->RemoveGEle(id);
    // A current block that left with the element no longer belongs to the
    // drawing: what is added next goes to the drawing itself.
    for (const CGEle* b = m_pCurBlock; out && b; b = b->GetParent())
        if (b == out.get()) {
            m_pCurBlock = m_pGraph;
            break;
        }
    return out;
}
