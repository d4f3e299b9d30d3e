#include "Link_BC_HX_R_V.h"

#include "SecData.h"

QD_IMPLEMENT_LINK(CLink_BC_HX_R_V, "Link.BC.HX.R.V")

CLink_BC_HX_R_V::CLink_BC_HX_R_V() : CLink_BC_HH_SR_V(false)
{
    StandOnColumn(m_LowerBox, m_UpperBox);
    Eles().AddEle(&m_UpperBox);
    Eles().AddEle(&m_LowerBox);
    Eles().AddEle(&Stiffeners());
    Eles().AddEle(&TopRib());
    Eles().AddEle(&BottomRib());
    Eles().Reset();
    UpperColumn().SetExist(0);
    LowerColumn().SetExist(0);
    Stiffeners().ResizeInsPt(2);
    TopRib().SetExist(1);
    BottomRib().SetExist(1);
    SetDefaultForce();
    FirstDesign();
}

CLink_BC_HX_R_V& CLink_BC_HX_R_V::operator=(const CLink_BC_HX_R_V& other)
{
    CLink_BC_HH_SR_V::operator=(other);
    return *this;
}

CLink_BC_HX_R_V::~CLink_BC_HX_R_V() = default;

void CLink_BC_HX_R_V::InitEles()
{
    CLinkBeamSecI::InitEles();
    Place({{&Beam(), 1, 2},        {&m_UpperBox, 1, 4},   {&m_LowerBox, 1, 1}, {&EndPlate(), 2, 3},
           {&MatePlate(), 2, 2},  {&Stiffeners(), 1, 1}, {&TopRib(), 1, 2},   {&BottomRib(), 1, 2}});
}

void CLink_BC_HX_R_V::Generate()
{
    InitEles();
    const CReal h = GenerateOn(m_LowerBox, m_UpperBox, false);
    // The diaphragms at the bottom flange and, h higher, at the top flange.
    Stiffeners().ResizeInsPt(2);
    Stiffeners().GetInsPt(0) = CPt3D(0.0, 0.0, 0.0);
    Stiffeners().GetInsPt(1) = CPt3D(0.0, 0.0, h);
}

int CLink_BC_HX_R_V::Check()
{
    return CheckPlateAndPanel(TopRib().IsExist() != 0, m_LowerBox);
}

bool CLink_BC_HX_R_V::AutoDesign()
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    const bool ok = ThicknessLoop({&ep},
                                  [&] {
                                      return ep.AutoDesign(Force(LF_M), Force(LF_V), Force(LF_N),
                                                           TopRib().IsExist() != 0, 2);
                                  },
                                  kDesignFailure);
    const CPtr<CMatSteel> boxSteel =
        m_LowerBox.GetSec() ? CPtr<CMatSteel>(m_LowerBox.GetSec()->GetMat()) : CPtr<CMatSteel>();
    Stiffeners().SetSBan(Beam().Get(SEC_TF2), boxSteel);
    const CPtr<CMatSteel> beamSteel =
        Beam().GetSec() ? CPtr<CMatSteel>(Beam().GetSec()->GetMat()) : CPtr<CMatSteel>();
    TopRib().SetSBan(Beam().Get(SEC_TW), beamSteel);
    BottomRib().SetSBan(Beam().Get(SEC_TW), beamSteel);
    return ok;
}
