// The line and ellipse elements: drawing, DXF, editing moves and area
// properties over their plane geometry values.
#include "GLine.h"

#include "DXFOut.h"
#include "GOut.h"
#include "Intersect.h"
#include "Stream.h"

CObj* CGLine::CGLineCreate()
{
    return new CGLine();
}

CString CGLine::GetType() const
{
    return "GEle.GLine";
}

void CGLine::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << p1.x << p1.y << p2.x << p2.y;
}

void CGLine::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> p1.x >> p1.y >> p2.x >> p2.y;
}

bool CGLine::operator<(const CGLine& o) const
{
    if (p1 < o.p1)
        return true;
    return p1 == o.p1 && p2 < o.p2;
}

void CGLine::SetAD(const CPt2D& p, CReal angle, CReal length)
{
    CLine l;
    l.SetAD(p, angle, length);
    Set(l.GetStPt(), l.GetEdPt());
}

std::unique_ptr<CGLine> CGLine::Parallel(CReal d1, CReal d2) const
{
    return std::make_unique<CGLine>(toLine().Parallel(d1, d2));
}

void CGLine::Parallel2(CReal d, CGLine& left, CGLine& right) const
{
    left = *Parallel(d);
    right = *Parallel(-d);
}

int CGLine::IsPtOnSeq(const CPt2D& p, bool withEnds) const
{
    return toLine().IsPtOnSeq(p, withEnds);
}

std::vector<CPt2D> CGLine::GetInsPt(const CLine& l) const
{
    const EITST::L2L r = EITST::Intersect(toLine(), l);
    if (r.parallel)
        return {};
    const bool onThis = r.pos1 == 1 || r.pos1 == 2;
    const bool onOther = r.pos2 >= 1 && r.pos2 <= 3;
    if (onThis && onOther)
        return {r.GetPt1()};
    return {};
}

std::unique_ptr<CGEle> CGLine::GetPartEdge(const CPt2D& q, bool fromStart) const
{
    auto part = std::make_unique<CGLine>();
    const bool on = toLine().IsPtOnSeq(q, true) != 0;
    if (fromStart)
        part->Set(p1, on && q != p1 ? q : p1);
    else
        part->Set(on && q != p2 ? q : p2, p2);
    return part;
}

void CGLine::MoveXY(CReal dx, CReal dy)
{
    Edit([&](CLine& l) { l.MoveXY(dx, dy); });
}

void CGLine::Rotate(CReal x, CReal y, CReal a)
{
    Edit([&](CLine& l) { l.Rotate(x, y, a); });
}

void CGLine::Mirror(CReal x, CReal y)
{
    Edit([&](CLine& l) { l.Mirror(x, y); });
}

void CGLine::Mirror(CReal x1, CReal y1, CReal x2, CReal y2)
{
    Edit([&](CLine& l) { l.Mirror(x1, y1, x2, y2); });
}

void CGLine::ReSize(CReal f, const CPt2D& p)
{
    Edit([&](CLine& l) { l.ReSize(f, p); });
}

void CGLine::ReSizeX(CReal f, const CPt2D& p)
{
    Edit([&](CLine& l) { l.ReSizeX(f, p); });
}

void CGLine::ReSizeY(CReal f, const CPt2D& p)
{
    Edit([&](CLine& l) { l.ReSizeY(f, p); });
}

void CGLine::Transfer(const CMx3& m)
{
    Edit([&](CLine& l) { l.Transfer(m); });
}

CReal CGLine::GetArea()
{
    return toLine().GetAreaX();
}

CReal CGLine::GetPerimeter()
{
    return toLine().GetLength();
}

CReal CGLine::GetIx()
{
    return toLine(GetMx()).GetIx();
}

CReal CGLine::GetIy()
{
    return toLine(GetMx()).GetIy();
}

CReal CGLine::GetIxy()
{
    return toLine(GetMx()).GetIxy();
}

CReal CGLine::GetSx()
{
    return toLine(GetMx()).GetSx();
}

CReal CGLine::GetSy()
{
    return toLine(GetMx()).GetSy();
}

CRt2D CGLine::GetRt2DMx(const CMx3& m) const
{
    return toLine(m).GetRt2D();
}

void CGLine::DXF(CDXFOut& out, const CMx3& m) const
{
    DXFCommon(out);
    out.MoveTo(p1 * m);
    out.LineTo(p2 * m);
}

void CGLine::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const CPt2D a = out.GetPt(p1, m);
    const CPt2D b = out.GetPt(p2, m);
    out.GetDC()->MoveTo(ToDevice(a.x.toD()), ToDevice(a.y.toD()));
    out.GetDC()->LineTo(ToDevice(b.x.toD()), ToDevice(b.y.toD()));
}

void CGLine::PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const
{
    (void)arcs;
    out.PathLineTo(out.GetPt(p2, m));
}

// ---------------------------------------------------------------------------

CObj* CGEllipse::CGEllipseCreate()
{
    return new CGEllipse();
}

CGEllipse::CGEllipse(const CEllipse& e) : m_Center(e.Center()), m_A(e.GetRadiusA()), m_B(e.GetRadiusB()) {}

CString CGEllipse::GetType() const
{
    return "GEle.GEllipse";
}

bool CGEllipse::operator==(const CGEllipse& o) const
{
    return m_Center == o.m_Center && m_A == o.m_A && m_B == o.m_B && m_Fill == o.m_Fill;
}

bool CGEllipse::operator<(const CGEllipse& o) const
{
    const CEllipse a = toEllipse(), b = o.toEllipse();
    if (a < b)
        return true;
    return a == b && m_Fill < o.m_Fill;
}

void CGEllipse::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_Center.x << m_Center.y << m_A << m_B;
    m_Fill.Save(ar);
}

void CGEllipse::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_Center.x >> m_Center.y >> m_A >> m_B;
    m_Fill.Load(ar);
}

CEllipse CGEllipse::toEllipse(const CMx3& m) const
{
    const CReal s = m.GetScale().first;
    return CEllipse(m_Center * m, m_A * s, m_B * s);
}

std::unique_ptr<CGEllipse> CGEllipse::Parallel(CReal d) const
{
    return std::make_unique<CGEllipse>(toEllipse().Parallel(d));
}

void CGEllipse::MoveXY(CReal dx, CReal dy)
{
    m_Center += CPt2D(dx, dy);
}

void CGEllipse::Rotate(CReal x, CReal y, CReal a)
{
    m_Center.Rotate(x, y, a);
}

void CGEllipse::Mirror(CReal x, CReal y)
{
    m_Center.Mirror(x, y);
}

void CGEllipse::Mirror(CReal x1, CReal y1, CReal x2, CReal y2)
{
    m_Center.Mirror(x1, y1, x2, y2);
}

void CGEllipse::ReSize(CReal f, const CPt2D& p)
{
    Edit([&](CEllipse& e) { e.ReSize(f, p); });
}

void CGEllipse::ReSizeX(CReal f, const CPt2D& p)
{
    Edit([&](CEllipse& e) { e.ReSizeX(f, p); });
}

void CGEllipse::ReSizeY(CReal f, const CPt2D& p)
{
    Edit([&](CEllipse& e) { e.ReSizeY(f, p); });
}

void CGEllipse::Transfer(const CMx3& m)
{
    Edit([&](CEllipse& e) { e.Transfer(m); });
}

CReal CGEllipse::GetArea()
{
    return toEllipse().GetArea();
}

CReal CGEllipse::GetPerimeter()
{
    return toEllipse().GetPerimeter();
}

CReal CGEllipse::GetIx()
{
    return toEllipse(GetMx()).GetIx();
}

CReal CGEllipse::GetIy()
{
    return toEllipse(GetMx()).GetIy();
}

CReal CGEllipse::GetIxy()
{
    return toEllipse(GetMx()).GetIxy();
}

CReal CGEllipse::GetSx()
{
    return toEllipse(GetMx()).GetSx();
}

CReal CGEllipse::GetSy()
{
    return toEllipse(GetMx()).GetSy();
}

CRt2D CGEllipse::GetRt2DMx(const CMx3& m) const
{
    return toEllipse(m).GetRt2D();
}

void CGEllipse::DXF(CDXFOut& out, const CMx3& m) const
{
    DXFCommon(out);
    const CEllipse e = toEllipse(m);
    const CPt2D c = e.Center();
    out.Ellipse(c.x - e.GetRadiusA(), c.y - e.GetRadiusB(), c.x + e.GetRadiusA(), c.y + e.GetRadiusB());
}

void CGEllipse::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const int oldBk = out.SetBkMode(m_Fill.GetBkMode());
    const CPt2D c = out.GetPt(m_Center, m);
    const double a = out.GetLen(m_A, m).toD();
    const double b = out.GetLen(m_B, m).toD();
    const double x = c.x.toD(), y = c.y.toD();
    out.GetDC()->Ellipse(ToDevice(x - a), ToDevice(y - b), ToDevice(x + a), ToDevice(y + b), m_Fill.GetFillMode() == 1,
                         out.GetPenColor());
    out.SetBkMode(oldBk);
}
