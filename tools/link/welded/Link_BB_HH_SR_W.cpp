#include "Link_BB_HH_SR_W.h"

QD_IMPLEMENT_LINK(CLink_BB_HH_SR_W, "Link.BB.HH.SR.W")

CLink_BB_HH_SR_W::CLink_BB_HH_SR_W()
{
    const CLine axis(-6000.0, 0.0, 0.0, 0.0);
    m_Right.SetLine(&axis);
    SetColumn(&m_Right);
    SetColumnName("右边梁：");
    Eles().AddEle(&m_Right);
    Eles().Reset();
    SetDefaultForce();
    FirstDesign();
}

CLink_BB_HH_SR_W& CLink_BB_HH_SR_W::operator=(const CLink_BB_HH_SR_W& other)
{
    CLinkBeamSecIWeld::operator=(other);
    return *this;
}

CLink_BB_HH_SR_W::~CLink_BB_HH_SR_W() = default;

void CLink_BB_HH_SR_W::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = 1.0e8;
}

void CLink_BB_HH_SR_W::Generate()
{
    InitEles();
    CLinkSecI& beam = Beam();
    // Each flange weld as thick as its own flange.
    beam.InterSecButt(TopButt(), BottomButt(), nullptr, nullptr);
    PlaceWebWeld(beam.Line2(), beam.Line3());
    beam.SetDefaultPts();
    m_Right.SetDefaultPts();
}
