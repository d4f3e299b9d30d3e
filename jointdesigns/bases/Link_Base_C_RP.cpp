// The cross-shaped column's encased base: a new joint takes its shape, the
// default forces and a first design.
#include "Link_Base_C_RP.h"

QD_IMPLEMENT_LINK(CLink_Base_C_RP)

CLink_Base_C_RP::CLink_Base_C_RP()
{
    UseShape(&m_Shape);
    SetDefaultForce();
    FirstDesign();
}

CLink_Base_C_RP::~CLink_Base_C_RP() = default;
