// The circle element: drawing (outline or filled), DXF and area properties
// over its CCircle.
#include "GCircle.h"

#include <cmath>

#include "DXFOut.h"
#include "GLine.h"
#include "GOut.h"
#include "Stream.h"

CObj* CGCircle::CGCircleCreate()
{
    return new CGCircle();
}

CString CGCircle::GetType() const
{
    return "GEle.GCircle";
}

bool CGCircle::operator==(const CGCircle& o) const
{
    return m_Center == o.m_Center && m_R == o.m_R && m_Fill == o.m_Fill;
}

bool CGCircle::operator<(const CGCircle& o) const
{
    if (m_Center < o.m_Center)
        return true;
    if (m_Center == o.m_Center && m_R < o.m_R)
        return true;
    return toCircle() == o.toCircle() && m_Fill < o.m_Fill;
}

void CGCircle::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_R << m_Center.x << m_Center.y;
    m_Fill.Save(ar);
}

void CGCircle::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_R >> m_Center.x >> m_Center.y;
    m_Fill.Load(ar);
}

CReal CGCircle::GetMinDist(const CGLine& l) const
{
    return toCircle().GetMinDist(l.toLine());
}

std::unique_ptr<CGCircle> CGCircle::Parallel(CReal d) const
{
    return std::make_unique<CGCircle>(toCircle().Parallel(d));
}

void CGCircle::MoveXY(CReal dx, CReal dy)
{
    m_Center += CPt2D(dx, dy);
}

void CGCircle::Rotate(CReal x, CReal y, CReal a)
{
    m_Center.Rotate(x, y, a);
}

void CGCircle::Mirror(CReal x, CReal y)
{
    m_Center.Mirror(x, y);
}

void CGCircle::Mirror(CReal x1, CReal y1, CReal x2, CReal y2)
{
    m_Center.Mirror(x1, y1, x2, y2);
}

void CGCircle::ReSize(CReal f, const CPt2D& p)
{
    m_Center.ReSize(f, p);
    m_R = m_R * f;
}

void CGCircle::ReSizeX(CReal f, const CPt2D& p)
{
    m_Center.ReSizeX(f, p);
    m_R = m_R * f;
}

void CGCircle::ReSizeY(CReal f, const CPt2D& p)
{
    m_Center.ReSizeY(f, p);
    m_R = m_R * f;
}

void CGCircle::Transfer(const CMx3& m)
{
    CCircle c = toCircle();
    c.Transfer(m);
    m_Center = c.Center();
    m_R = c.GetRadius();
}

CReal CGCircle::GetArea()
{
    return toCircle().GetArea();
}

CReal CGCircle::GetPerimeter()
{
    return toCircle().GetPerimeter();
}

CReal CGCircle::GetIx()
{
    return toCircle(GetMx()).GetIx();
}

CReal CGCircle::GetIy()
{
    return toCircle(GetMx()).GetIy();
}

CReal CGCircle::GetIxy()
{
    return toCircle(GetMx()).GetIxy();
}

CReal CGCircle::GetSx()
{
    return toCircle(GetMx()).GetSx();
}

CReal CGCircle::GetSy()
{
    return toCircle(GetMx()).GetSy();
}

CRt2D CGCircle::GetRt2DMx(const CMx3& m) const
{
    return toCircle(m).GetRt2D();
}

void CGCircle::DXF(CDXFOut& out, const CMx3& m) const
{
    DXFCommon(out);
    const CCircle c = toCircle(m);
    const CPt2D p = c.Center();
    const CReal r = c.GetRadius();
    if (m_Fill.GetFillMode() == 1)
        out.Donut(p.x, p.y, r, 0.0);
    else
        out.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
}

void CGCircle::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const int oldBk = out.SetBkMode(m_Fill.GetBkMode());
    const CPt2D c = out.GetPt(m_Center, m);
    const double r = out.GetLen(m_R, m).toD();
    const double x = c.x.toD(), y = c.y.toD();
    out.GetDC()->Ellipse(ToDevice(x - r), ToDevice(y - r), ToDevice(x + r), ToDevice(y + r), m_Fill.GetFillMode() == 1,
                         out.GetPenColor());
    out.SetBkMode(oldBk);
}
