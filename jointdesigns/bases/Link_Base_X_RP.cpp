// The box column's encased base: a new joint takes its shape, the default
// forces and a first design.
#include "Link_Base_X_RP.h"

QD_IMPLEMENT_LINK(CLink_Base_X_RP)

CLink_Base_X_RP::CLink_Base_X_RP()
{
    UseShape(&m_Shape);
    SetDefaultForce();
    FirstDesign();
}

CLink_Base_X_RP::~CLink_Base_X_RP() = default;
