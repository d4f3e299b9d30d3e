// Regions: the outer outline and holes, drawn or filled, and the area
// properties of the outer outline less the holes.
#include "Region.h"

#include <algorithm>

#include "GOut.h"
#include "Line.h"
#include "PolyLine.h"
#include "Stream.h"

CObj* CRegion::CRegionCreate()
{
    return new CRegion();
}

CRegion::CRegion() : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0) {}

CRegion::CRegion(const CPolyLine& outline) : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0)
{
    SetPolygonOut(outline);
}

CRegion::CRegion(const CRegion& other) : CGBlock(CString(), 0.0, 0.0, 0.0, 1.0, 1.0)
{
    *this = other;
}

CRegion& CRegion::operator=(const CRegion& other)
{
    if (this == &other)
        return *this;
    CGBlock::operator=(other);
    m_Fill = other.m_Fill;
    return *this;
}

bool CRegion::operator==(const CRegion& o) const
{
    return CGBlock::operator==(o) && m_Fill == o.m_Fill;
}

CObj* CRegion::Clone() const
{
    return new CRegion(*this);
}

void CRegion::CopyFrom(const CObj& other)
{
    *this = dynamic_cast<const CRegion&>(other);
}

CString CRegion::GetType() const
{
    return "GEle.Region";
}

CString CRegion::GetDesc() const
{
    return CString();
}

bool CRegion::CompSameType(const CObj& other) const
{
    return *this == dynamic_cast<const CRegion&>(other);
}

void CRegion::Save(CStream& ar)
{
    CGBlock::Save(ar);
    m_Fill.Save(ar);
}

void CRegion::Load(CStream& ar)
{
    CGBlock::Load(ar);
    m_Fill.Load(ar);
    // The record does not carry the outlines' inner flag; without it the
    // layer would count the outlines again beside the region.
    for (CGEle* c : m_Children)
        if (auto* p = dynamic_cast<CPolyLine*>(c))
            p->SetIsInner(true);
}

CPolyLine* CRegion::GetOut() const
{
    return m_Children.empty() ? nullptr : dynamic_cast<CPolyLine*>(m_Children.front());
}

void CRegion::GetInner(std::vector<CPolyLine*>& holes) const
{
    for (size_t i = 1; i < m_Children.size(); ++i)
        if (auto* p = dynamic_cast<CPolyLine*>(m_Children[i]))
            holes.push_back(p);
}

void CRegion::SetPolygonOut(const CPolyLine& p)
{
    if (CPolyLine* out = GetOut()) {
        *out = p;
        out->SetIsInner(true);
        return;
    }
    auto* np = new CPolyLine();
    CGEle* e = np;
    e->SetParent(this);
    // The outer outline comes first, whatever was there before.
    m_Children.Rearrange([](std::vector<CGEle*>& v) { std::rotate(v.begin(), v.end() - 1, v.end()); });
    ChildrenChanged();
    *np = p;
    np->SetIsInner(true);
    e->BuildRelation();
}

void CRegion::AddPolygonInner(const CPolyLine& p)
{
    auto* np = new CPolyLine();
    CGEle* e = np;
    e->SetParent(this);
    *np = p;
    np->SetIsInner(true);
    e->BuildRelation();
}

void CRegion::RemovePolygonInner(int i)
{
    const size_t pos = static_cast<size_t>(i) + 1;
    if (i < 0 || pos >= m_Children.size())
        return;
    // Taken by position: identifiers of outlines need not be distinct.
    CGEle* hole = m_Children[pos];
    hole->UnBuildRelation();
    m_Children.Erase(hole);
    ChildrenChanged();
    delete hole;
}

template <class F>
CReal CRegion::OuterLessHoles(F f) const
{
    CPolyLine* out = GetOut();
    if (out == nullptr)
        return 0.0;
    double v = f(out).toD();
    for (size_t i = 1; i < m_Children.size(); ++i)
        v -= f(m_Children[i]).toD();
    return CReal(v);
}

CReal CRegion::GetArea()
{
    return OuterLessHoles([](CGEle* e) { return e->GetArea(); });
}

CReal CRegion::GetPerimeter()
{
    CPolyLine* out = GetOut();
    return out ? out->GetPerimeter() : CReal(0.0);
}

CReal CRegion::GetIx()
{
    return OuterLessHoles([](CGEle* e) { return e->GetIx(); });
}

CReal CRegion::GetIy()
{
    return OuterLessHoles([](CGEle* e) { return e->GetIy(); });
}

CReal CRegion::GetIxy()
{
    return OuterLessHoles([](CGEle* e) { return e->GetIxy(); });
}

CReal CRegion::GetSx()
{
    return OuterLessHoles([](CGEle* e) { return e->GetSx(); });
}

CReal CRegion::GetSy()
{
    return OuterLessHoles([](CGEle* e) { return e->GetSy(); });
}

CRt2D CRegion::GetRt2DMx(const CMx3& m) const
{
    CGEle* out = GetOut();
    return out ? out->GetRt2DMx(GetMxL() * m) : CRt2D();
}

void CRegion::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const int oldBk = out.SetBkMode(m_Fill.GetBkMode());
    CPolyLine* outer = GetOut();
    if (m_Fill.GetFillMode() != 0 && outer != nullptr) {
        // Drawn where the outlines are drawn: with the region's placement.
        const CMx3 M = GetMxL() * m;
        std::vector<SRenderOutline> rings;
        rings.push_back(outer->GetRgn(out, M));
        std::vector<CPolyLine*> holes;
        GetInner(holes);
        for (CPolyLine* h : holes)
            rings.push_back(h->GetRgn(out, M));
        out.GetDC()->FillOutlines(rings, GetColor());
    } else {
        CGBlock::OutIt(out, m);
    }
    out.SetBkMode(oldBk);
}

void CRegion::GetPartRegion(CRegion& r, const CLine& cut) const
{
    r.SetFillMode(m_Fill.GetFillMode());
    r.SetBkMode(m_Fill.GetBkMode());
    CPolyLine* outer = GetOut();
    if (outer == nullptr)
        return;
    CPolyLine part;
    outer->GetPartPoly(part, cut);
    r.SetPolygonOut(part);
    std::vector<CPolyLine*> holes;
    GetInner(holes);
    for (CPolyLine* h : holes) {
        CPolyLine hp;
        h->GetPartPoly(hp, cut);
        r.AddPolygonInner(hp);
    }
}
