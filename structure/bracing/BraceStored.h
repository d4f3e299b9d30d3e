// The stored members of the bracing designs in stream order (the visitors
// of StoredMembers.h walk them). For the bracing sources only.
#pragma once

#include <cstdint>

#include "BraceDesign.h"
#include "StoredMembers.h"

namespace bracestored {

// The six seismic parameters: four ints and two floats.
constexpr uint64_t kSeismBytes = 4 * 4 + 2 * 4;

// The base's members in stream order.
inline constexpr auto VisitBase = [](auto& v) {
    using B = CBraceDesign;
    v.List(&B::m_SpanLen, sizeof(CReal));
    v.List(&B::m_SpanNum, sizeof(int32_t));
    v.List(&B::m_Loads, sizeof(CReal));
    v.List(&B::m_Masses, sizeof(CReal));
    // A bar record is at least 109 bytes, a node record 48.
    v.Records(&B::m_Lines, 109);
    v.Records(&B::m_Points, 48);
    v.Real(&B::m_Height);
    v.Real(&B::m_Bay);
    v.Flag(&B::m_bRigid);
    v.Int(&B::m_bSelfWeight);
    v.Int(&B::m_bSeism);
    v.AreaLoad(&B::m_W0);
    v.Real(&B::m_MuS);
    v.Real(&B::m_Adjust);
    v.Real(&B::m_BetaZ);
    v.Float(&B::m_fBraceNum);
};

// The seismic parameters a concrete design writes after its own members;
// records written before they were stored end before them.
inline constexpr auto VisitSeism = [](auto& v) {
    using B = CBraceDesign;
    v.OptionalFrom(kSeismBytes);
    v.Int(&B::m_nIntensity);
    v.Int(&B::m_nSiteClass);
    v.Int(&B::m_nGroup);
    v.Int(&B::m_nAccel);
    v.Float(&B::m_fDamp);
    v.Float(&B::m_fPeriodFactor);
};

} // namespace bracestored
