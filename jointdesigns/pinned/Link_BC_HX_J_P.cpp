// The shear-plate joint on a box column: its elements as built.
#include "Link_BC_HX_J_P.h"

#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HX_J_P)

CLink_BC_HX_J_P::CLink_BC_HX_J_P()
{
    StandOnColumns(m_LowerBox, m_UpperBox);
    SetDefaultForce();
    Eles().AddEle(&m_UpperBox);
    Eles().AddEle(&m_LowerBox);
    Eles().Reset();
    ColumnAbove().SetExist(0);
    ColumnBelow().SetExist(0);
    FirstDesign();
}

CLink_BC_HX_J_P& CLink_BC_HX_J_P::operator=(const CLink_BC_HX_J_P& other)
{
    CLink_BC_HH_SJ_P::operator=(other);
    return *this;
}

CLink_BC_HX_J_P::~CLink_BC_HX_J_P() = default;

void CLink_BC_HX_J_P::InitEles()
{
    // Not the H-column joint's: its H columns are switched off.
    CLinkBeamSecILinkBan::InitEles();
    Beam().SetBeamId(2);
    m_UpperBox.SetPlane(1);
    m_UpperBox.SetBeamId(4);
    m_LowerBox.SetPlane(1);
    m_LowerBox.SetBeamId(1);
    // The plate's weld joins it to the box wall facing the beam: its leg
    // limits take both plates.
    if (m_LowerBox.IsExist() && WebWeld().IsExist() && m_LowerBox.GetSec())
        WebWeld().SetLinkBan2(
            ColumnWall(BoxWallAcrossBeam(m_LowerBox), CPtr<CMatSteel>(m_LowerBox.GetSec()->GetMat())));
}

void CLink_BC_HX_J_P::Generate()
{
    InitEles();
    BoxWallsAcrossBeam(m_LowerBox);
    Plate().SetSBan(PlateRect().GetSBan());
    GenerateOn(m_LowerBox);
    m_LowerBox.SetDefaultPts();
    m_UpperBox.SetDefaultPts();
}
