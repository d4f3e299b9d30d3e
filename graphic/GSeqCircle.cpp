// Chord sequences: the chords generated for a circle or an arc and the
// centre, radius and angles recovered from them.
#include "GSeqCircle.h"

#include <cmath>

#include "GLine.h"
#include "Intersect.h"
#include "Geometry.h"

CObj* CGSeqCircle::CGSeqCircleCreate()
{
    return new CGSeqCircle();
}

CObj* CGSeqCircle::Clone() const
{
    return new CGSeqCircle(*this);
}

void CGSeqCircle::CopyFrom(const CObj& other)
{
    CPolyLine::operator=(dynamic_cast<const CGSeqCircle&>(other));
}

CString CGSeqCircle::GetType() const
{
    return "GEle.GSeqCircle";
}

bool CGSeqCircle::CompSameType(const CObj& other) const
{
    return CPolyLine::operator==(dynamic_cast<const CGSeqCircle&>(other));
}

CLine CGSeqCircle::Chord(int i) const
{
    const CGEle* e = GetAt(i);
    return CLine(e->GetStPt(), e->GetEdPt());
}

CPt2D CGSeqCircle::Center() const
{
    if (GetCount() < 2)
        return CPt2D();
    const CLine c0 = Chord(0), c1 = Chord(1);
    const CPt2D m0 = c0.GetMidPt(), m1 = c1.GetMidPt();
    const CLine b0(m0, c0.GetOutPerPt(m0, 100.0));
    const CLine b1(m1, c1.GetOutPerPt(m1, 200.0));
    return EITST::Intersect(b0, b1).GetPt1();
}

CReal CGSeqCircle::GetRadius() const
{
    if (GetCount() < 2)
        return 0.0;
    return Center().GetDist(Chord(0).GetStPt());
}

std::unique_ptr<CGSeqCircle> CGSeqCircle::GetParallelCircle(CReal d) const
{
    return std::make_unique<CGSeqCircle>(Center(), GetRadius() + d, GetDividNum());
}

bool CGSeqCircle::GenPolygon(const CPt2D& c, CReal r, int n)
{
    if (n < 3)
        return false;
    const double h = PI / n;
    std::vector<CPt2D> v;
    v.push_back(c.GetPt(-HALF_PI - h, r));
    for (int k = 0; k <= n - 2; ++k)
        v.push_back(c.GetPt(-HALF_PI + h + 2.0 * h * k, r));
    AddFirstLine(v[0], v[1]);
    for (size_t i = 2; i < v.size(); ++i)
        AddNextLine(v[i]);
    AddCloseLine();
    return true;
}

CPt2D CGSeqCircle::GetPt(CReal a) const
{
    const int n = GetDividNum();
    if (n < 2)
        return CPt2D();
    const CPt2D c = Center();
    const double R = GetRadius().toD();
    const double a0 = c.GetAngle(Chord(0).GetStPt()).toD();
    double d = a.toD() - a0;
    while (d < 0.0)
        d += PI2;
    while (d >= PI2)
        d -= PI2;
    const double sector = 2.0 * PI / n;
    int k = static_cast<int>(d / sector);
    if (k >= n)
        k = n - 1;
    const double delta = d - k * sector;
    const double len = R * std::sin(delta) / std::sin(PI - delta - (PI / 2.0 - PI / n));
    return Chord(k).GetPtwithLen1(len);
}

// ---------------------------------------------------------------------------

CObj* CGSeqArc::CGSeqArcCreate()
{
    return new CGSeqArc();
}

CObj* CGSeqArc::Clone() const
{
    return new CGSeqArc(*this);
}

void CGSeqArc::CopyFrom(const CObj& other)
{
    CPolyLine::operator=(dynamic_cast<const CGSeqArc&>(other));
}

CString CGSeqArc::GetType() const
{
    return "GEle.GSeqArc";
}

bool CGSeqArc::CompSameType(const CObj& other) const
{
    return CPolyLine::operator==(dynamic_cast<const CGSeqArc&>(other));
}

CReal CGSeqArc::GetStAngle() const
{
    if (GetCount() < 1)
        return 0.0;
    return Center().GetAngle(Chord(0).GetStPt());
}

CReal CGSeqArc::GetEdAngle() const
{
    if (GetCount() < 1)
        return 0.0;
    return Center().GetAngle(Chord(GetCount() - 1).GetEdPt());
}

int CGSeqArc::GetArcType() const
{
    const CReal d = GetEdAngle() - GetStAngle();
    return d > PI ? 1 : 0;
}

std::unique_ptr<CGSeqArc> CGSeqArc::GetParallelArc(CReal d) const
{
    return std::make_unique<CGSeqArc>(Center(), GetRadius() + d, GetStAngle(), GetEdAngle(), GetDividNum());
}

CPt2D CGSeqArc::GetPt(int i) const
{
    const int count = GetCount();
    if (count < 1 || i < 0)
        return CPt2D();
    const int m = count - 1;
    return i < m ? Chord(i).GetStPt() : Chord(m).GetEdPt();
}

void CGSeqArc::GenPolyLine(const CPt2D& c, CReal r, CReal a1, CReal a2, int n)
{
    if (n < 2)
        return;
    const CReal lo = a2 > a1 ? a1 : a2;
    const CReal hi = a2 <= a1 ? a1 : a2;
    const double s = (hi - lo).toD() / (n + 1);
    std::vector<CPt2D> v;
    for (int k = 0; k <= n + 1; ++k)
        v.push_back(c.GetPt(lo.toD() + k * s, r));
    AddFirstLine(v[0], v[1]);
    for (size_t i = 2; i < v.size(); ++i)
        AddNextLine(v[i]);
}
