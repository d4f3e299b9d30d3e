// The double-sided pinned column top with horizontal plates: its elements,
// the design and the check without moment.
#include "Link_BC_HH_SJ_DH.h"

QD_IMPLEMENT_LINK(CLink_BC_HH_SJ_DH)

CLink_BC_HH_SJ_DH::CLink_BC_HH_SJ_DH() : CLink_BC_HH_SR_DH(false)
{
    FreeMateOnRetry();
    FirstDesign();
}

CLink_BC_HH_SJ_DH& CLink_BC_HH_SJ_DH::operator=(const CLink_BC_HH_SJ_DH& other)
{
    CLink_BC_HH_SR_DH::operator=(other);
    return *this;
}

CLink_BC_HH_SJ_DH::~CLink_BC_HH_SJ_DH() = default;

void CLink_BC_HH_SJ_DH::Generate()
{
    UncutMembers({&Beam(), &LeftBeam(), &Column()});
    BuildStack(true);
    CLinkBanEP& ep = EndPlate();
    ep.SetHasL1Ban(RightRib().IsExist() != 0);
    ep.SetHasL2Ban(LeftRib().IsExist() != 0);
}

int CLink_BC_HH_SJ_DH::RunCheck()
{
    return CheckPlate(0.0);
}

bool CLink_BC_HH_SJ_DH::SizeElements()
{
    InitEles();
    return DesignWithoutMoment(RightRib().IsExist() != 0);
}
