// The box column's embedded base: its diaphragm at the beam's top and the
// check of the least plate thickness.
#include "Link_Base_X_RE.h"

QD_IMPLEMENT_LINK(CLink_Base_X_RE)

CLink_Base_X_RE::CLink_Base_X_RE()
{
    BuildShaped(m_Shape, m_Stiffener, 1);
}

CLink_Base_X_RE::~CLink_Base_X_RE() = default;

void CLink_Base_X_RE::PlaceStiffener(double z)
{
    const CBaseColumnShape::SParams p = m_Shape.Params(0);
    m_Stiffener.Set(p.h - 2.0 * p.tf, p.b - 2.0 * p.tw);
    if (m_Stiffener.GetInsPtNum() < 1)
        m_Stiffener.ResizeInsPt(1);
    m_Stiffener.GetInsPt(0) = CPt3D(0.0, 0.0, z);
}

CReal CLink_Base_X_RE::CheckMinPlateThickness(CReal& a, CReal& b)
{
    const CBaseColumnShape::SParams p = m_Shape.Params(0);
    a = p.b - 2.0 * p.tw;
    b = p.h - 2.0 * p.tf;
    return MeanPlatePressure();
}
