// What the crane beam design finds: the load guidance results with their
// crane arrangements (stored) and the properties of the current section
// (derived, not stored).
#pragma once

#include <cstdint>

#include "CraneBeamTypes.h"
#include "Real.h"
struct CCraneBeamResults {
    // Load guidance results (kg·mm, kg) with their arrangements.
    CReal m_Mv;
    CReal m_VAtMv;
    CRANE_POS m_PosMv;
    CReal m_Mh;
    CRANE_POS m_PosMh;
    int32_t m_nMhType = CraneBeamKinds::CAL_MH;
    CReal m_Mvk;
    CRANE_POS m_PosMvk;
    CReal m_Mvp;
    CRANE_POS m_PosMvp;
    CReal m_Vd;
    CRANE_POS m_PosVd;
    CReal m_Vp;
    CRANE_POS m_PosVp;
    CReal m_Rmax;
    CRANE_POS m_PosRmax;
    CReal m_Rmin;
    CRANE_POS m_PosRmin;
    CReal m_Rh;
    int32_t m_nRhType = 0;
    CRANE_POS m_PosRh;

    // Derived section properties (always those of the current section).
    CReal m_Inx, m_Wnx, m_Wnx1, m_Yn;
    CReal m_EndIx, m_EndWx, m_EndSx, m_EndSxu, m_EndSxd;
};
