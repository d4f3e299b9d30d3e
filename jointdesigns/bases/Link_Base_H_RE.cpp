// The H column's embedded base: its stiffening plates at the beam's top and
// the check of the least plate thickness.
#include "Link_Base_H_RE.h"

#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_Base_H_RE)

CLink_Base_H_RE::CLink_Base_H_RE()
{
    BuildShaped(m_Shape, m_Stiffener, 2);
}

CLink_Base_H_RE::~CLink_Base_H_RE() = default;

void CLink_Base_H_RE::PlaceStiffener(double z)
{
    const CBaseColumnShape::SParams p = m_Shape.Params(0);
    const double Ly = p.b / 2.0 - p.tw / 2.0 - 10.0;
    m_Stiffener.Set(p.h - 2.0 * p.tf, Ly);
    const CPtr<CSecBase> sec = ColumnEnd().GetSec();
    // As thick as the flange, or the thicker plate its design gave it.
    LayAtLeast(m_Stiffener, m_Stiffener.GetT(), p.tf, sec ? CPtr<CMatSteel>(sec->GetMat()) : CPtr<CMatSteel>());
    if (m_Stiffener.GetInsPtNum() < 2)
        m_Stiffener.ResizeInsPt(2);
    const double y = p.tw / 2.0 + Ly / 2.0;
    m_Stiffener.GetInsPt(0) = CPt3D(0.0, y, z);
    m_Stiffener.GetInsPt(1).y = -y;
    m_Stiffener.GetInsPt(1).z = z;
}

CReal CLink_Base_H_RE::StiffenerLaidThickness() const
{
    return m_Shape.Params(0).tf;
}

CReal CLink_Base_H_RE::CheckMinPlateThickness(CReal& a, CReal& b)
{
    const CBaseColumnShape::SParams p = m_Shape.Params(0);
    const double inner = p.h - 2.0 * p.tf;
    a = GetSplitPanel() != 0 ? (inner - m_Stiffener.GetT().toD()) / 2.0 : inner;
    b = (p.b - p.tw) / 2.0;
    return MeanPlatePressure();
}
