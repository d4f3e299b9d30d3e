// The donut element: its outlines or filled ring, its DXF entity and the
// area properties of the ring.
#include "Donut.h"

#include "DXFOut.h"
#include "GOut.h"
#include "Stream.h"

CObj* CDonut::CDonutCreate()
{
    return new CDonut();
}

CString CDonut::GetType() const
{
    return "GEle.Donut";
}

bool CDonut::operator==(const CDonut& o) const
{
    return m_Center == o.m_Center && m_Out == o.m_Out && m_Inn == o.m_Inn && m_Fill == o.m_Fill;
}

bool CDonut::operator<(const CDonut& o) const
{
    if (m_Center < o.m_Center)
        return true;
    if (!(m_Center == o.m_Center))
        return false;
    if (m_Out < o.m_Out)
        return true;
    if (!(m_Out == o.m_Out))
        return false;
    if (m_Inn < o.m_Inn)
        return true;
    if (!(m_Inn == o.m_Inn))
        return false;
    return m_Fill < o.m_Fill;
}

void CDonut::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_Out << m_Inn << m_Center.x << m_Center.y;
    m_Fill.Save(ar);
}

void CDonut::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_Out >> m_Inn >> m_Center.x >> m_Center.y;
    m_Fill.Load(ar);
}

void CDonut::MoveXY(CReal dx, CReal dy)
{
    m_Center += CPt2D(dx, dy);
}

void CDonut::Rotate(CReal x, CReal y, CReal a)
{
    m_Center.Rotate(x, y, a);
}

void CDonut::Mirror(CReal x, CReal y)
{
    m_Center.Mirror(x, y);
}

void CDonut::Mirror(CReal x1, CReal y1, CReal x2, CReal y2)
{
    m_Center.Mirror(x1, y1, x2, y2);
}

void CDonut::ReSize(CReal f, const CPt2D& p)
{
    m_Center.ReSize(f, p);
    m_Out = m_Out * f;
    m_Inn = m_Inn * f;
}

void CDonut::ReSizeX(CReal f, const CPt2D& p)
{
    m_Center.ReSizeX(f, p);
    m_Out = m_Out * f;
    m_Inn = m_Inn * f;
}

void CDonut::ReSizeY(CReal f, const CPt2D& p)
{
    m_Center.ReSizeY(f, p);
    m_Out = m_Out * f;
    m_Inn = m_Inn * f;
}

void CDonut::Transfer(const CMx3& m)
{
    const CReal s = m.GetScale().first;
    m_Center = m_Center * m;
    m_Out = m_Out * s;
    m_Inn = m_Inn * s;
}

CReal CDonut::GetArea()
{
    return GetCircleOut().GetArea() - GetCircleInn().GetArea();
}

CReal CDonut::GetPerimeter()
{
    return GetCircleOut().GetPerimeter();
}

CReal CDonut::GetIx()
{
    const CMx3 m = GetMx();
    return Outer(m).GetIx() - Inner(m).GetIx();
}

CReal CDonut::GetIy()
{
    const CMx3 m = GetMx();
    return Outer(m).GetIy() - Inner(m).GetIy();
}

CReal CDonut::GetIxy()
{
    const CMx3 m = GetMx();
    return Outer(m).GetIxy() - Inner(m).GetIxy();
}

CReal CDonut::GetSx()
{
    const CMx3 m = GetMx();
    return Outer(m).GetSx() - Inner(m).GetSx();
}

CReal CDonut::GetSy()
{
    const CMx3 m = GetMx();
    return Outer(m).GetSy() - Inner(m).GetSy();
}

CRt2D CDonut::GetRt2DMx(const CMx3& m) const
{
    return Outer(m).GetRt2D();
}

void CDonut::DXF(CDXFOut& out, const CMx3& m) const
{
    DXFCommon(out);
    const CCircle o = Outer(m), i = Inner(m);
    const CPt2D c = o.Center();
    const CReal R = o.GetRadius(), r = i.GetRadius();
    if (m_Fill.GetFillMode() != 0) {
        out.Donut(c.x, c.y, R, r);
    } else {
        // Real coordinates: a ring of a pipe section is not a whole millimetre.
        out.Ellipse(c.x - R, c.y - R, c.x + R, c.y + R);
        out.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    }
}

namespace {

// A full circle as two half arcs, counter-clockwise from its rightmost point.
SRenderOutline CircleOutline(double x, double y, double r)
{
    SRenderOutline o;
    o.x0 = x + r;
    o.y0 = y;
    SRenderPiece a;
    a.arc = true;
    a.cx = x;
    a.cy = y;
    a.r = r;
    a.x = x - r;
    a.y = y;
    o.pieces.push_back(a);
    a.x = x + r;
    o.pieces.push_back(a);
    return o;
}

} // namespace

void CDonut::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const int oldBk = out.SetBkMode(m_Fill.GetBkMode());
    const CPt2D c = out.GetPt(m_Center, m);
    const double R = out.GetLen(m_Out, m).toD(), r = out.GetLen(m_Inn, m).toD();
    const double x = ToDevice(c.x.toD()), y = ToDevice(c.y.toD());
    if (m_Fill.GetFillMode() != 0) {
        std::vector<SRenderOutline> rings;
        rings.push_back(CircleOutline(x, y, ToDevice(R)));
        if (m_Inn > 0.0 || m_Inn < 0.0)
            rings.push_back(CircleOutline(x, y, ToDevice(r)));
        out.GetDC()->FillOutlines(rings, out.GetPenColor());
    } else {
        IRenderDevice* dc = out.GetDC();
        dc->Ellipse(ToDevice(c.x.toD() - R), ToDevice(c.y.toD() - R), ToDevice(c.x.toD() + R), ToDevice(c.y.toD() + R),
                    false, 0);
        dc->Ellipse(ToDevice(c.x.toD() - r), ToDevice(c.y.toD() - r), ToDevice(c.x.toD() + r), ToDevice(c.y.toD() + r),
                    false, 0);
    }
    out.SetBkMode(oldBk);
}
