// A line element's coordinates, local axes, load guidance, end releases and
// section.
#include "LineEle.h"

#include <cmath>

#include "Load.h"
#include "Mem1D.h"
#include "Mx4.h"
#include "SecBase.h"
#include "SecTaper.h"

namespace {

CELine::GuideFunc& Guide()
{
    static CELine::GuideFunc fn = nullptr;
    return fn;
}

bool IsZeroVec(const CVec3D& v)
{
    const double tol = CReal::GetPrecision();
    return std::fabs(v.x.toD()) < tol && std::fabs(v.y.toD()) < tol && std::fabs(v.z.toD()) < tol;
}

// A row vector times a rotation.
CVec3D Rotate(const CVec3D& v, const CMx4& m)
{
    return CVec3D(CPt3D(v) * m);
}

} // namespace

CEle1D::~CEle1D() = default;

CCoord CEle1D::GetCoord() const
{
    CCoord c;
    c.SetZX(CVec3D(0, 0, 1), toLine3D().GetVector());
    return c;
}

void CELine::SetGuideFunc(GuideFunc fn)
{
    Guide() = fn;
}

CELine::GuideFunc CELine::GetGuideFunc()
{
    return Guide();
}

CELine::~CELine() = default;

CLine3D CELine::toLine3D() const
{
    return CLine3D(GetNode1()->GetPt(), GetNode2()->GetPt());
}

CCoord CELine::GetCoord() const
{
    const CPt3D p1 = GetNode1()->GetPt();
    const CVec3D v = CVec3D(GetNode2()->GetPt() - p1);
    const CVec3D w = CVec3D(0, 0, 1) & v;
    const double beta = m_rBeta.toD();
    CVec3D p;
    if (IsZeroVec(w)) {
        p = CVec3D(std::cos(beta), std::sin(beta), 0.0);
    } else {
        CVec3D p0 = v & w;
        p0.Normalize();
        const double vx = v.x.toD(), vy = v.y.toD(), vz = v.z.toD();
        const double theta = std::atan2(vy, vz);
        const double r = std::sqrt(vy * vy + vz * vz);
        const double phi = std::atan2(vx, r);
        CMx4 m;
        p = Rotate(p0, m.SetXRotate(theta));
        p = Rotate(p, m.SetYRotate(-phi));
        p = Rotate(p, m.SetZRotate(beta));
        p = Rotate(p, m.SetYRotate(phi));
        p = Rotate(p, m.SetXRotate(-theta));
    }
    p.Normalize();
    CCoord c;
    c.SetZX(p, v);
    c.SetOrg(p1);
    return c;
}

void CELine::GuideToLocal(CFEData& data, const CEndRls& rls1, const CEndRls& rls2) const
{
    GuideFunc fn = Guide();
    if (!fn)
        return;
    const CCoord coord = GetCoord();
    for (auto it = GetBeginLoad(); it != GetEndLoad(); ++it) {
        if (*it) {
            fn(data, *this, **it, rls1, rls2, coord);
        } else {
            const CLoad empty;
            fn(data, *this, empty, rls1, rls2, coord);
        }
    }
}

bool CELine::operator==(const CELine& o) const
{
    return CEle::operator==(o) && m_pEnd1 == o.m_pEnd1 && m_pEnd2 == o.m_pEnd2 && m_rBeta == o.m_rBeta;
}

std::pair<CEndRls, CEndRls> CELine::GetEndRls(const CMem1D& mem) const
{
    return mem.GetEndRls(this);
}

CSPtr<CSecBase> CELine::GetSec() const
{
    const CPtr<CSecBase> s1 = m_pEnd1->GetSec();
    const CPtr<CSecBase> s2 = m_pEnd2->GetSec();
    if (!s1 || !s2)
        return CSPtr<CSecBase>();
    if (s1->Comp(*s2))
        return CSPtr<CSecBase>(static_cast<CSecBase*>(s1->Clone()));
    if (s1->GetType() != s2->GetType())
        return CSPtr<CSecBase>();
    CSecTaper* taper = new CSecTaper;
    taper->GetSec1() = CPtr<CSecBase>(static_cast<CSecBase*>(s1->Clone()));
    taper->GetSec2() = CPtr<CSecBase>(static_cast<CSecBase*>(s2->Clone()));
    return CSPtr<CSecBase>(taper);
}

CEEdge::~CEEdge() = default;
