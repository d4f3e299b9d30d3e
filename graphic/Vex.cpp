// The vertex mark: placed, moved and saved with the drawing, drawing nothing.
#include "Vex.h"

#include "Stream.h"

CObj* CVex::CVexCreate()
{
    return new CVex();
}

CVex& CVex::operator=(const CVex& other)
{
    if (this == &other)
        return *this;
    CGEle::operator=(other);
    *m_pPt = *other.m_pPt;
    return *this;
}

CVex& CVex::operator=(const CPt2D& p)
{
    *m_pPt = p;
    return *this;
}

CVex& CVex::operator=(const CPoint& p)
{
    *m_pPt = CPt2D(p);
    return *this;
}

CVex& CVex::operator=(const CPt3D& p)
{
    *m_pPt = CPt2D(p.x, p.y);
    return *this;
}

CString CVex::GetType() const
{
    return "GEle.Vex";
}

void CVex::Save(CStream& ar)
{
    SaveCommon(ar);
    ar << m_pPt->x << m_pPt->y;
}

void CVex::Load(CStream& ar)
{
    LoadCommon(ar);
    ar >> m_pPt->x >> m_pPt->y;
}

void CVex::MoveXY(CReal dx, CReal dy)
{
    m_pPt->x += dx;
    m_pPt->y += dy;
}

CRt2D CVex::GetRt2DMx(const CMx3& m) const
{
    const CPt2D p = *m_pPt * m;
    CRt2D r;
    r.left = r.right = p.x;
    r.top = r.bottom = p.y;
    return r;
}

void CVex::DXF(CDXFOut& out, const CMx3&) const
{
    DXFCommon(out);
}

void CVex::OutIt(CGOut& out, const CMx3&) const
{
    OutCommon(out);
}
