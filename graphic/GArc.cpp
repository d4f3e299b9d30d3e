// The arc element: drawing, DXF, editing moves and area properties over its
// CArc, with the direction flag deciding which end starts it as an edge of an
// outline.
#include "GArc.h"

#include <cmath>

#include "DXFOut.h"
#include "GOut.h"
#include "Intersect.h"
#include "Stream.h"

CObj* CGArc::CGArcCreate()
{
    return new CGArc();
}

CGArc::CGArc(const CArc& a) : m_A1(a.GetStAngle()), m_A2(a.GetEdAngle())
{
    m_Circle.Set(a.Center(), a.GetRadius());
}

CGArc::CGArc(const CPt2D& c, CReal r, CReal a1, CReal a2) : m_A1(a1), m_A2(a2)
{
    m_Circle.Set(c, r);
    NormalizeAngle(m_A1, m_A2);
}

CString CGArc::GetType() const
{
    return "GEle.GArc";
}

bool CGArc::operator==(const CGArc& o) const
{
    return m_Circle == o.m_Circle && m_A1 == o.m_A1 && m_A2 == o.m_A2 && m_RD == o.m_RD;
}

bool CGArc::operator<(const CGArc& o) const
{
    if (!(m_Circle < o.m_Circle || m_Circle == o.m_Circle))
        return false;
    if (m_A1 < o.m_A1)
        return true;
    if (m_A1 == o.m_A1 && m_A2 < o.m_A2)
        return true;
    return m_A1 == o.m_A1 && m_A2 == o.m_A2 && m_RD < o.m_RD;
}

void CGArc::Save(CStream& ar)
{
    SaveCommon(ar);
    m_Circle.Save(ar);
    ar << m_A1 << m_A2 << m_RD;
}

void CGArc::Load(CStream& ar)
{
    LoadCommon(ar);
    m_Circle.Load(ar);
    ar >> m_A1 >> m_A2 >> m_RD;
}

void CGArc::NormalizeAngle(CReal& a1, CReal& a2)
{
    const CArc a(CPt2D(), 1.0, a1, a2);
    a1 = a.GetStAngle();
    a2 = a.GetEdAngle();
}

void CGArc::TurnToAngle(const CPt2D& st, const CPt2D& ed, const CPt2D& c, CReal& a1, CReal& a2)
{
    a1 = c.GetAngle(st);
    a2 = c.GetAngle(ed);
    NormalizeAngle(a1, a2);
}

void CGArc::SetStAngle(CReal a)
{
    (m_RD == 1 ? m_A2 : m_A1) = a;
}

void CGArc::SetEdAngle(CReal a)
{
    (m_RD == 1 ? m_A1 : m_A2) = a;
}

int CGArc::GetArcType() const
{
    const CReal sweep = m_A2 - m_A1;
    return sweep > PI ? 0 : 1;
}

void CGArc::Set(CReal x, CReal y, CReal r, CReal start, CReal end, int rd)
{
    Set(CPt2D(x, y), r, start, end, rd);
}

void CGArc::Set(const CPt2D& c, CReal r, CReal start, CReal end, int rd)
{
    m_RD = rd;
    m_Circle.Set(c, r);
    if (rd == 0) {
        m_A1 = start;
        m_A2 = end;
    } else {
        m_A1 = end;
        m_A2 = start;
    }
    NormalizeAngle(m_A1, m_A2);
}

bool CGArc::Set(const CPt2D& p1, const CPt2D& p2, CReal r, int dir, int type)
{
    if (p1 == p2)
        return false;
    const CLine chord(p1, p2);
    const CReal c = chord.GetLength();
    if (r < c / 2.0)
        return false;
    const double d = r.toD() * r.toD() - c.toD() * c.toD() / 4.0;
    const double h = d < 0.0 ? 0.0 : std::sqrt(d);
    const CPt2D m = chord.GetMidPt();
    const CPt2D n = chord.GetOutPerPt(m, 100.0);
    const double s = ((dir == 0 && type == 1) || (dir == 1 && type == 0)) ? 1.0 : -1.0;
    const CPt2D centre = CLine(m, n).GetPtwithLen1(s * h);
    m_Circle.Set(centre, r);
    if (dir == 0)
        TurnToAngle(p1, p2, centre, m_A1, m_A2);
    else
        TurnToAngle(p2, p1, centre, m_A1, m_A2);
    m_RD = dir;
    return true;
}

CArc CGArc::toArc(const CMx3& m) const
{
    const CPt2D c = Center() * m;
    CPt2D p = GetStPtInner() * m;
    CPt2D q = GetEdPtInner() * m;
    const CReal r = GetRadius() * m.GetScale().first;
    if (m.IsMirrored())
        std::swap(p, q);
    CReal a1, a2;
    TurnToAngle(p, q, c, a1, a2);
    return CArc(c, r, a1, a2);
}

void CGArc::SetFromArc(const CArc& a)
{
    m_Circle.Set(a.Center(), a.GetRadius());
    m_A1 = a.GetStAngle();
    m_A2 = a.GetEdAngle();
}

CPt2D CGArc::GetStPt() const
{
    return Center().GetPt(GetStAngle(), GetRadius());
}

CPt2D CGArc::GetEdPt() const
{
    return Center().GetPt(GetEdAngle(), GetRadius());
}

void CGArc::SetStEdPt(const CPt2D& st, const CPt2D& ed)
{
    CGArc tmp(*this);
    if (tmp.Set(st, ed, GetRadius(), m_RD, GetArcType())) {
        m_Circle.Set(tmp.Center(), tmp.GetRadius());
        m_A1 = tmp.m_A1;
        m_A2 = tmp.m_A2;
        m_RD = tmp.m_RD;
    }
}

int CGArc::IsPtOnSeq(const CPt2D& p, bool withEnds) const
{
    return toArc().IsPtOnSeq(p, withEnds);
}

std::vector<CPt2D> CGArc::GetInsPt(const CLine& l) const
{
    const EITST::L2A r = EITST::Intersect(l, toArc());
    if (!r.meets)
        return {};
    auto own = [this](int code) {
        if (m_RD != 1)
            return code;
        switch (code) {
        case 0: return 4;
        case 1: return 3;
        case 3: return 1;
        case 4: return 0;
        default: return code;
        }
    };
    std::vector<CPt2D> pts;
    const int c1 = own(r.arcPos1), c2 = own(r.arcPos2);
    if (c1 == 1 || c1 == 2)
        pts.push_back(r.GetPt1());
    if (c2 == 1 || c2 == 2)
        pts.push_back(r.GetPt2());
    return pts;
}

std::unique_ptr<CGEle> CGArc::GetPartEdge(const CPt2D& q, bool fromStart) const
{
    auto part = std::make_unique<CGArc>();
    const CReal toQ = Center().GetAngle(q);
    if (fromStart)
        part->Set(Center(), GetRadius(), GetStAngle(), toQ, m_RD);
    else
        part->Set(Center(), GetRadius(), toQ, GetEdAngle(), m_RD);
    return part;
}

void CGArc::MoveXY(CReal dx, CReal dy)
{
    m_Circle.MoveXY(dx, dy);
}

void CGArc::Rotate(CReal x, CReal y, CReal a)
{
    CArc arc = toArc();
    arc.Rotate(x, y, a);
    SetFromArc(arc);
}

void CGArc::Mirror(CReal x, CReal y)
{
    CArc arc = toArc();
    arc.Mirror(x, y);
    SetFromArc(arc);
}

void CGArc::Mirror(CReal x1, CReal y1, CReal x2, CReal y2)
{
    CArc arc = toArc();
    arc.Mirror(x1, y1, x2, y2);
    SetFromArc(arc);
}

void CGArc::ReSize(CReal f, const CPt2D& p)
{
    m_Circle.ReSize(f, p);
}

void CGArc::ReSizeX(CReal f, const CPt2D& p)
{
    m_Circle.ReSizeX(f, p);
}

void CGArc::ReSizeY(CReal f, const CPt2D& p)
{
    m_Circle.ReSizeY(f, p);
}

void CGArc::Transfer(const CMx3& m)
{
    CArc arc = toArc();
    arc.Transfer(m);
    SetFromArc(arc);
}

bool CGArc::GetTag(const CMx3& m) const
{
    const bool mirrored = m.IsMirrored();
    return (m_RD == 0 && !mirrored) || (m_RD == 1 && mirrored);
}

CReal CGArc::GetArea()
{
    const double s = m_RD == 1 ? -1.0 : 1.0;
    return s * toArc().GetAreaX().toD();
}

CReal CGArc::GetPerimeter()
{
    return toArc().GetPerimeter();
}

CReal CGArc::GetIx()
{
    const CMx3 m = GetMx();
    return Sign(m) * toArc(m).GetIx();
}

CReal CGArc::GetIy()
{
    const CMx3 m = GetMx();
    return Sign(m) * toArc(m).GetIy();
}

CReal CGArc::GetIxy()
{
    const CMx3 m = GetMx();
    return Sign(m) * toArc(m).GetIxy();
}

CReal CGArc::GetSx()
{
    const CMx3 m = GetMx();
    return Sign(m) * toArc(m).GetSx();
}

CReal CGArc::GetSy()
{
    const CMx3 m = GetMx();
    return Sign(m) * toArc(m).GetSy();
}

CRt2D CGArc::GetRt2DMx(const CMx3& m) const
{
    return toArc(m).GetRt2D();
}

void CGArc::DXF(CDXFOut& out, const CMx3& m) const
{
    DXFCommon(out);
    const CArc a = toArc(m);
    const CPt2D c = a.Center();
    out.Arc(c.x, c.y, a.GetRadius(), a.GetStAngle(), a.GetEdAngle());
}

void CGArc::OutIt(CGOut& out, const CMx3& m) const
{
    if (!OutCommon(out))
        return;
    const CPt2D c = out.GetPt(Center(), m);
    CPt2D p = out.GetPt(GetStPtInner(), m);
    CPt2D q = out.GetPt(GetEdPtInner(), m);
    const double r = out.GetLen(GetRadius(), m).toD();
    if (m.IsMirrored())
        std::swap(p, q);
    // Angles of the rounded device points, as the device draws between them.
    const int32_t cx = ToDevice(c.x.toD()), cy = ToDevice(c.y.toD());
    const double a1 = std::atan2(ToDevice(p.y.toD()) - cy, ToDevice(p.x.toD()) - cx);
    const double a2 = std::atan2(ToDevice(q.y.toD()) - cy, ToDevice(q.x.toD()) - cx);
    out.GetDC()->Arc(cx, cy, ToDevice(r), a1, a2);
}

void CGArc::PrepareOutIt(CGOut& out, const CMx3& m, std::vector<const CGArc*>& arcs) const
{
    arcs.push_back(this);
    // The outline follows the arc itself: counter-clockwise in the element's
    // own sense unless it runs the other way or the transform mirrors.
    const bool mirrored = (m * out.GetMx()).IsMirrored();
    const bool ccw = (m_RD == 0) != mirrored;
    out.PathArcTo(out.GetPt(GetEdPt(), m), out.GetPt(Center(), m), out.GetLen(GetRadius(), m).toD(), ccw);
}
