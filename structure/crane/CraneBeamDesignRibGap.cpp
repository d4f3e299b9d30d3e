// The transverse stiffeners' end gap above the bottom flange: far enough
// up the web that the stress range at the stiffener's lower end stays
// within its class under the fatigue moment.
#include <cmath>

#include "CraneBeamDesign.h"
#include "CraneBeamFatigue.h"
#include "SecBase.h"

using cranefatigue::FatigueMoments;
using cranefatigue::Moments;
using cranefatigue::RibEndRange;

bool CCraneBeamDesign::DesignRibGap()
{
    if (!m_Loads.FatigueApplies()) {
        m_Detail.m_HRibGap = 50.0;
        return true;
    }
    const FatigueMoments m = Moments(m_Input, m_Result, m_GFactor);
    const CReal af = m_Loads.GetAlphaF(m_Checks.FatigueCraneIndex(), nullptr);
    // The net section of the rib end's check.
    m_Section.CalNetMechanics();
    const CReal Cy = m_Result.m_Yn, tf2 = m_Detail.m_Sec->Get(SEC_TF2), Ix = m_Result.m_Inx;
    const CReal demand = m.dM * af;
    // Without a fatigue moment any gap will do: the least one.
    if (!(std::fabs(demand.toD()) >= CReal::GetPrecision()) || !std::isfinite(demand.toD())) {
        m_Detail.m_HRibGap = 50.0;
        return true;
    }
    const CReal need = Cy - tf2 - RibEndRange(m_Detail) * Ix / demand;
    return RibGapFor(need, m_Detail.m_HRibGap);
}

bool CCraneBeamDesign::RibGapFor(const CReal& need, CReal& gap)
{
    if (!std::isfinite(need.toD()) || need > 100.0) {
        gap = 100.0;
        return false;
    }
    // Up to the next 5 mm, with a hundredth of a millimetre to spare.
    gap = need >= 50.0 ? CReal(5.0 * std::trunc(0.2 * need.toD() + 0.998)) : CReal(50.0);
    return true;
}
