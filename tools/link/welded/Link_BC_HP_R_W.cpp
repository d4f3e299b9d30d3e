#include "Link_BC_HP_R_W.h"

#include "SecBase.h"
#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HP_R_W, "Link.BC.HP.R.W")

CLink_BC_HP_R_W::CLink_BC_HP_R_W()
{
    const CLine down(0.0, 0.0, 0.0, -6000.0);
    m_Lower.SetLine(&down);
    SetColumn(&m_Lower);
    SetColumnName("柱");
    SetColumnFlag(0);
    Eles().AddEle(&m_Lower);
    Eles().AddEle(&m_Upper);
    Eles().AddEle(&m_Ring);
    Eles().AddEle(&m_Plate);
    Eles().Reset();
    m_Ring.ResizeInsPt(2);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HP_R_W& CLink_BC_HP_R_W::operator=(const CLink_BC_HP_R_W& other)
{
    CLinkBeamSecIWeld::operator=(other);
    return *this;
}

CLink_BC_HP_R_W::~CLink_BC_HP_R_W() = default;

void CLink_BC_HP_R_W::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BC_HP_R_W::InitEles()
{
    CLinkBeamSecIWeld::InitEles();
    Beam().SetBeamId(2);
    m_Upper.SetPlane(1);
    m_Upper.SetBeamId(2);
    m_Lower.SetPlane(1);
    m_Lower.SetBeamId(1);
    // The web weld joins the beam web to the pipe wall: its leg limits take
    // both plates.
    if (m_Lower.IsExist() && m_Lower.GetSec())
        WebWeld().SetLinkBan2(ColumnWall(m_Lower.Get(SEC_T), CPtr<CMatSteel>(m_Lower.GetSec()->GetMat())));
}

void CLink_BC_HP_R_W::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    m_Lower.InterSec(beam);
    m_Ring.SetSec(m_Lower.GetSec());
    PlaceWebWeld(beam.Line2(), beam.Line3());
    // Each flange weld as thick as its own flange.
    beam.InterSecButt(TopButt(), BottomButt(), nullptr, nullptr);
    beam.SetDefaultPts();
}
