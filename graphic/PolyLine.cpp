// Polylines: building an outline edge by edge, closing it, drawing and
// exporting it, and the area properties of a closed outline.
#include "PolyLine.h"

#include <algorithm>
#include <cmath>

#include "GArc.h"
#include "GLine.h"
#include "GOut.h"
#include "Layer.h"
#include "Stream.h"

CObj* CPolyLine::CPolyLineCreate()
{
    return new CPolyLine();
}

CPolyLine::CPolyLine() : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0) {}

CPolyLine::CPolyLine(const CPolyLine& other) : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0)
{
    *this = other;
}

CPolyLine& CPolyLine::operator=(const CPolyLine& other)
{
    if (this == &other)
        return *this;
    CGBlock::operator=(other);
    m_Fill = other.m_Fill;
    m_bInner = other.m_bInner;
    UnlistPieces();
    return *this;
}

bool CPolyLine::operator==(const CPolyLine& o) const
{
    return CGBlock::operator==(o) && m_Fill == o.m_Fill && m_bInner == o.m_bInner;
}

CObj* CPolyLine::Clone() const
{
    return new CPolyLine(*this);
}

void CPolyLine::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CPolyLine&>(other);
}

CString CPolyLine::GetType() const
{
    return "GEle.PolyLine";
}

CString CPolyLine::GetDesc() const
{
    return CString();
}

bool CPolyLine::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CPolyLine&>(other);
}

void CPolyLine::Save(CStream& ar)
{
    CGBlock::Save(ar);
    m_Fill.Save(ar);
}

void CPolyLine::Load(CStream& ar)
{
    CGBlock::Load(ar);
    m_Fill.Load(ar);
    m_bInner = false;
    UnlistPieces();
}

void CPolyLine::UnlistPieces()
{
    CLayer* own = GetLayerField();
    for (CGEle* piece : m_Children) {
        if (CLayer* l = piece->GetLayerField())
            l->RemoveGEle(piece);
        piece->SetLayerField(own);
    }
}

void CPolyLine::SetLayer(CLayer* layer)
{
    CGEle::SetLayer(layer);
    for (CGEle* piece : m_Children)
        piece->SetLayerField(layer);
}

void CPolyLine::BuildRelation()
{
    // The polyline is filed; its pieces only take its layer.
    CGEle::BuildRelation();
    UnlistPieces();
}

CPt2D CPolyLine::GetStPt() const
{
    return m_Children.empty() ? CPt2D() : m_Children.front()->GetStPt();
}

CPt2D CPolyLine::GetEdPt() const
{
    return m_Children.empty() ? CPt2D() : m_Children.back()->GetEdPt();
}

void CPolyLine::SetStEdPt(const CPt2D& st, const CPt2D& ed)
{
    if (m_Children.empty())
        return;
    CGEle* first = m_Children.front();
    first->SetStEdPt(st, first->GetEdPt());
    CGEle* last = m_Children.back();
    last->SetStEdPt(last->GetStPt(), ed);
}

void CPolyLine::Reverse()
{
    m_Children.Rearrange([](std::vector<CGEle*>& v) { std::reverse(v.begin(), v.end()); });
    ChildrenChanged();
    for (CGEle* piece : m_Children)
        piece->Reverse();
}

int CPolyLine::IsPtOnSeq(const CPt2D&, bool) const
{
    return 0;
}

std::vector<CPt2D> CPolyLine::GetInsPt(const CLine& l) const
{
    std::vector<CPt2D> pts;
    for (CGEle* piece : m_Children) {
        std::vector<CPt2D> p = piece->GetInsPt(l);
        pts.insert(pts.end(), p.begin(), p.end());
    }
    return pts;
}

std::unique_ptr<CGEle> CPolyLine::GetPartEdge(const CPt2D&, bool) const
{
    return std::make_unique<CPolyLine>();
}

bool CPolyLine::IsClosed() const
{
    return !m_Children.empty() && GetStPt() == GetEdPt();
}

int CPolyLine::GetTag() const
{
    // The pieces are carried by the polyline's own placement as well.
    return GetMxG().IsMirrored() ? -1 : 1;
}

template <class F>
CReal CPolyLine::SumPieces(F f) const
{
    double s = 0.0;
    for (CGEle* piece : m_Children)
        s += f(piece).toD();
    return CReal(s);
}

CReal CPolyLine::GetArea()
{
    return SumPieces([](CGEle* e) { return e->GetArea(); });
}

CReal CPolyLine::GetPerimeter()
{
    return SumPieces([](CGEle* e) { return e->GetPerimeter(); });
}

CReal CPolyLine::GetIx()
{
    return SumPieces([](CGEle* e) { return e->GetIx(); }) * double(GetTag());
}

CReal CPolyLine::GetIy()
{
    return SumPieces([](CGEle* e) { return e->GetIy(); }) * double(GetTag());
}

CReal CPolyLine::GetIxy()
{
    return SumPieces([](CGEle* e) { return e->GetIxy(); }) * double(GetTag());
}

CReal CPolyLine::GetSx()
{
    return SumPieces([](CGEle* e) { return e->GetSx(); }) * double(GetTag());
}

CReal CPolyLine::GetSy()
{
    return SumPieces([](CGEle* e) { return e->GetSy(); }) * double(GetTag());
}

void CPolyLine::AppendPiece(const CGEle& e)
{
    auto* piece = dynamic_cast<CGEle*>(e.Clone());
    if (piece == nullptr)
        return;
    AddPiece(piece);
    piece->SetLayerField(GetLayerField());
}

void CPolyLine::AddFirstEdge(const CGEle& e)
{
    if (e.GetStPt() == e.GetEdPt())
        return;
    ClearData();
    AppendPiece(e);
}

void CPolyLine::AddCloseEdge(const CGEle& e)
{
    if (e.GetStPt() == e.GetEdPt())
        return;
    AppendPiece(e);
}

void CPolyLine::AddFirstLine(const CPt2D& p, const CPt2D& q)
{
    AddFirstEdge(CGLine(p, q));
}

void CPolyLine::AddFirstLine(const CGLine& l)
{
    AddFirstEdge(l);
}

void CPolyLine::AddFirstArc(const CPt2D& c, CReal r, CReal start, CReal end, int rd)
{
    CGArc a;
    a.Set(c, r, start, end, rd);
    AddFirstEdge(a);
}

void CPolyLine::AddFirstArc(const CPt2D& p, const CPt2D& q, CReal r, int dir, int type)
{
    CGArc a;
    if (a.Set(p, q, r, dir, type))
        AddFirstEdge(a);
}

void CPolyLine::AddFirstArc(const CGArc& a)
{
    AddFirstEdge(a);
}

void CPolyLine::AddNextLine(const CPt2D& p)
{
    AddCloseEdge(CGLine(GetEdPt(), p));
}

void CPolyLine::AddNextLine(const CGLine& l)
{
    AddCloseEdge(l);
}

void CPolyLine::AddNextArc(const CPt2D& c, CReal r, CReal end, int rd)
{
    CGArc a;
    a.Set(c, r, c.GetAngle(GetEdPt()), end, rd);
    AddCloseEdge(a);
}

void CPolyLine::AddNextArc(const CPt2D& p, CReal r, int dir, int type)
{
    CGArc a;
    if (a.Set(GetEdPt(), p, r, dir, type))
        AddCloseEdge(a);
}

void CPolyLine::AddNextArc(const CGArc& a)
{
    AddCloseEdge(a);
}

void CPolyLine::AddCloseLine()
{
    AddCloseEdge(CGLine(GetEdPt(), GetStPt()));
}

void CPolyLine::AddCloseArc(const CPt2D& c, CReal r, int rd)
{
    CGArc a;
    a.Set(c, r, c.GetAngle(GetEdPt()), c.GetAngle(GetStPt()), rd);
    AddCloseEdge(a);
}

void CPolyLine::AddCloseArc(CReal r, int dir, int type)
{
    CGArc a;
    if (a.Set(GetEdPt(), GetStPt(), r, dir, type))
        AddCloseEdge(a);
}

void CPolyLine::SetPts(const std::vector<CPt2D>& pts)
{
    if (pts.empty())
        return;
    const size_t n = pts.size();
    CPt2D prev = pts[0];
    for (size_t i = 1; i <= m_Children.size(); ++i) {
        const CPt2D& next = pts[i % n];
        m_Children[i - 1]->SetStEdPt(prev, next);
        prev = next;
    }
}

bool CPolyLine::IsContain(const CPt2D& p) const
{
    if (m_Children.empty())
        return false;
    std::vector<CPt2D> v;
    v.push_back(GetStPt());
    for (CGEle* piece : m_Children)
        v.push_back(piece->GetEdPt());
    const double prec = CReal::GetPrecision();
    CPrecisionScope scope(prec * prec);
    auto negative = [&](const CPt2D& a, const CPt2D& b) {
        const double c =
            (a.x.toD() - p.x.toD()) * (b.y.toD() - p.y.toD()) - (a.y.toD() - p.y.toD()) * (b.x.toD() - p.x.toD());
        return c < 0.0 && std::fabs(c) > CReal::GetPrecision();
    };
    const size_t n = v.size();
    const bool sign = negative(v[0], v[1 % n]);
    for (size_t i = 1; i < n; ++i)
        if (negative(v[i], v[(i + 1) % n]) != sign)
            return false;
    return true;
}

void CPolyLine::GetPartPoly(CPolyLine& part, const CLine& cut) const
{
    part.ClearData();
    bool started = false, inside = false;
    for (CGEle* s : m_Children) {
        const std::vector<CPt2D> pts = s->GetInsPt(cut);
        if (!pts.empty()) {
            const CPt2D& x = pts.front();
            if (!started) {
                std::unique_ptr<CGEle> e = s->GetPartEdge(x, inside);
                if (e)
                    part.AddFirstEdge(*e);
                started = true;
                inside = true;
            } else if (inside) {
                std::unique_ptr<CGEle> e = s->GetPartEdge(x, true);
                if (e)
                    part.AddCloseEdge(*e);
                inside = false;
            } else {
                part.AddNextLine(x);
                std::unique_ptr<CGEle> e = s->GetPartEdge(x, false);
                if (e)
                    part.AddCloseEdge(*e);
                inside = true;
            }
        } else if (inside) {
            part.AddCloseEdge(*s);
        }
    }
    if (part.GetCount() > 0)
        part.AddCloseLine();
}

SRenderOutline CPolyLine::GetRgn(CGOut& out, const CMx3& m) const
{
    const CMx3 M = GetMxL() * m;
    out.PathBegin(out.GetPt(GetStPt(), M));
    std::vector<const CGArc*> arcs;
    for (CGEle* piece : m_Children)
        piece->PrepareOutIt(out, M, arcs);
    return out.PathEnd();
}

void CPolyLine::PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const
{
    const CMx3 M = GetMxL() * m;
    for (CGEle* piece : m_Children)
        piece->PrepareOutIt(out, M, arcs);
}

void CPolyLine::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const int oldBk = out.SetBkMode(m_Fill.GetBkMode());
    if (m_Fill.GetFillMode() != 0 && IsClosed()) {
        // Filled outlines are painted without their outline.
        out.GetDC()->FillOutlines({GetRgn(out, m)}, GetColor());
    } else {
        const CMx3 M = GetMxL() * m;
        for (CGEle* piece : m_Children)
            piece->OutIt(out, M);
    }
    out.SetBkMode(oldBk);
}
