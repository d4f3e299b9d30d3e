// The cross-shaped column's embedded base: its default forces and the ribs
// placed at the beam's top.
#include "Link_Base_C_RE.h"

#include <cmath>

QD_IMPLEMENT_LINK(CLink_Base_C_RE)

CLink_Base_C_RE::CLink_Base_C_RE()
{
    m_Shape.SetDefaultTParts();
    BuildShaped(m_Shape, m_Stiffener, 4);
}

CLink_Base_C_RE::~CLink_Base_C_RE() = default;

void CLink_Base_C_RE::SetDefaultForce()
{
    Force(LB_N) = 1592320.0;
    Force(LB_VX) = -211984.0;
    Force(LB_VY) = 209409.0;
    Force(LB_MX) = 2.5946e7;
    Force(LB_MY) = -2.89178e8;
}

void CLink_Base_C_RE::PlaceStiffener(double z)
{
    const CBaseColumnShape::SParams t = m_Shape.Params(0), i = m_Shape.Params(1);
    const double Lx = std::trunc((t.h - 2.0 * t.tf - t.tw) / 2.0);
    const double Ly = std::trunc((i.h - 2.0 * i.tf - i.tw) / 2.0);
    m_Stiffener.Set(Lx, Ly);
    m_Stiffener.SetLx1(std::trunc((i.b - i.tw) / 2.0));
    m_Stiffener.SetLy1(std::trunc((t.b - t.tw) / 2.0));
    if (m_Stiffener.GetInsPtNum() < 4)
        m_Stiffener.ResizeInsPt(4);
    const double x0 = Lx / 2.0 + i.tw / 2.0, y0 = Ly / 2.0 + t.tw / 2.0;
    m_Stiffener.GetInsPt(0) = CPt3D(x0, y0, z);
    m_Stiffener.GetInsPt(1) = CPt3D(x0, -y0, z);
    m_Stiffener.GetInsPt(2) = CPt3D(-x0, y0, z);
    m_Stiffener.GetInsPt(3) = CPt3D(-x0, -y0, z);
}
