// What the engineer gives the crane beam design: the cranes and their load
// factors, the span, the additional loads, the rail, the deflection limits,
// the checks asked for and the engineer's own forces.
#pragma once

#include <cstdint>

#include "Crane.h"
#include "CraneBeamTypes.h"
#include "Ptr.h"
#include "Real.h"
#include "String.h"

class CCraneBeamInput : public CraneBeamKinds {
public:
    // Crane i (0 or 1); an empty slot takes the library's default crane
    // and that crane's factors.
    CPtr<CCrane> GetCrane(int i) const;
    // Replaces crane i; the factors stay.
    void SetCrane(const CPtr<CCrane>& crane, int i);
    // One crane, or two with the same crane and the same factors.
    bool IsTwoCraneSame() const;

    // Cranes and load factors (index 0 crane 1, 1 crane 2).
    mutable CPtr<CCrane> m_Crane[2];
    int32_t m_nCraneMode = 1; // 0 one crane, 1 two identical, 2 two that may differ
    mutable CReal m_Mu[2];    // dynamic factors
    mutable CReal m_Beta[2];  // lateral braking force factors
    mutable CReal m_Alpha[2]; // swing force factors

    // Span, loads and limits.
    CReal m_Span = 12000.0;
    CReal m_OutLen = 12000.0;
    CReal m_AddVLoad = 0.0; // characteristic, kN/m
    CReal m_AddHLoad = 0.0;
    CReal m_Eta = 1.05;
    CReal m_Gamma = 1.4;
    CString m_RailName = kRailName;
    CReal m_RailH = kRailH;
    CReal m_RailB = kRailB;
    CReal m_RailWeight = kRailWeight;
    CReal m_RailI = kRailI;
    int32_t m_nRailID = kRailID;
    CReal m_VDefLimit = 600.0;
    CReal m_HDefLimit = 2200.0;
    int32_t m_bFatigue = 1;
    int32_t m_bTorque = 0;
    int32_t m_bUserForce = 0;
    CReal m_UserMv = 2e8;
    CReal m_UserVm = 1e5;
    CReal m_UserVd = 1.5e5;
    CReal m_UserMh = 2.5e7;
    CReal m_UserMvk = 1.2e8;
    CReal m_UserMhk = 1.7e7;
    CReal m_UserMvp = 1.1e8;
    CReal m_UserMhp = 1.6e7;
    CReal m_UserVp = 0.0;
};
