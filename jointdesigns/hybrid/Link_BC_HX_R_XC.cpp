// The cantilever-stub hybrid joints on a box column: their elements and the
// diaphragms that stiffen the column.
#include "Link_BC_HX_R_XC.h"

#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HX_R_XC1)
QD_IMPLEMENT_LINK(CLink_BC_HX_R_XC2)

namespace {

// The joint, standing on the box pieces, moved from its H column pieces:
// the boxes appended to the list, the H pieces off, the stiffeners and arm
// flanges two placements each, the default forces, the design on the box.
template <class J>
void MoveOntoBox(J& j, CLinkSecBox& below, CLinkSecBox& above, CLinkBan& stiffeners, CLinkBan& arm)
{
    j.Eles().AddEle(&above);
    j.Eles().AddEle(&below);
    j.Eles().Reset();
    j.ColumnBelow().SetExist(0);
    j.ColumnAbove().SetExist(0);
    stiffeners.ResizeInsPt(2);
    arm.ResizeInsPt(2);
    j.SetColumnFlag(0);
    j.SetDefaultForce();
    j.FirstDesign();
}

void BoxPlanes(CLinkSecBox& below, CLinkSecBox& above)
{
    below.SetPlane(1);
    below.SetBeamId(1);
    above.SetPlane(1);
    above.SetBeamId(4);
}

} // namespace

CLink_BC_HX_R_XC1::CLink_BC_HX_R_XC1()
{
    StandOnColumns(m_BoxBelow, m_BoxAbove);
    MoveOntoBox(*this, m_BoxBelow, m_BoxAbove, Stiffeners(), ArmFlanges());
}

CLink_BC_HX_R_XC1& CLink_BC_HX_R_XC1::operator=(const CLink_BC_HX_R_XC1& other)
{
    CLink_BC_HH_SR_XC1::operator=(other);
    return *this;
}

CLink_BC_HX_R_XC1::~CLink_BC_HX_R_XC1() = default;

void CLink_BC_HX_R_XC1::InitEles()
{
    CLink_BC_HH_SR_XC1::InitEles();
    BoxPlanes(m_BoxBelow, m_BoxAbove);
}

CReal CLink_BC_HX_R_XC1::StiffenerExtent() const
{
    return BoxDiaphragmWidth(m_BoxBelow);
}

void CLink_BC_HX_R_XC1::StiffenColumn()
{
    StiffenBox(Stiffeners(), m_BoxBelow, StiffenerExtent());
}

CLink_BC_HX_R_XC2::CLink_BC_HX_R_XC2()
{
    StandOnColumns(m_BoxBelow, m_BoxAbove);
    MoveOntoBox(*this, m_BoxBelow, m_BoxAbove, Stiffeners(), ArmFlanges());
}

CLink_BC_HX_R_XC2& CLink_BC_HX_R_XC2::operator=(const CLink_BC_HX_R_XC2& other)
{
    CLink_BC_HH_SR_XC2::operator=(other);
    return *this;
}

CLink_BC_HX_R_XC2::~CLink_BC_HX_R_XC2() = default;

void CLink_BC_HX_R_XC2::InitEles()
{
    CLink_BC_HH_SR_XC2::InitEles();
    BoxPlanes(m_BoxBelow, m_BoxAbove);
}

CReal CLink_BC_HX_R_XC2::StiffenerExtent() const
{
    return BoxDiaphragmWidth(m_BoxBelow);
}

void CLink_BC_HX_R_XC2::StiffenColumn()
{
    StiffenBox(Stiffeners(), m_BoxBelow, StiffenerExtent());
    BoxWallsAcrossBeam(m_BoxBelow);
}
