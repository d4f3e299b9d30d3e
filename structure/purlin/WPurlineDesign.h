// The wall girt design: one horizontal girt line of a light portal-frame
// wall, simply supported or continuous, with sag rods in the wall plane,
// carrying the cladding's weight in the wall plane and the wind normal to it
// in the one combination "1.2D+1.4W". Checked to CECS 102:2002 with GB
// 50018-2002 (C and Z sections) or GB 50017-2003.
#pragma once

#include <vector>

#include "PurlineDesign.h"

class CWPurlineDesign : public TStoredDesign<CWPurlineDesign, CPurlineDesign> {
public:
    // The girt's own wind shape factor, wind load and deflection limit.
    CWPurlineDesign();
    ~CWPurlineDesign() override = default;

    // Strength, shear, overall and local stability, deflection in both
    // directions and slenderness; with a writer, the book. Detaches the
    // writer at its end.
    void Design() override;
    void OutputHead() override;
    // The purlin's rule table (the girt's: no slope, its own loads).
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;

    // The purlin's record, then these members.
    template <class V>
    static void StoredMembers(V& v);

    CReal m_WallWeight = 0.0001; // N/mm², cladding weight P1
    int32_t m_bOpenDown = 0;     // the section opens downwards
    CReal m_WallLoadEcc = 0.0;   // mm, wall load from the girt's outer edge
    int32_t m_nCladding = 0;     // sheeting on 0 both sides, 1 one side, 2 none

protected:
    // The governing shear stress of the shears along the flanges (Vx) and
    // along the web (Vy), N/mm².
    CReal CheckShearStrength(const CReal& Vx, const CReal& Vy);

    // The steps of Design: the loads, the combinations (GB 50009-2001
    // 3.2.3), the strength rows, the stability rows and the deflection rows.
    struct SGirtLoads;
    struct SGirtComb;
    SGirtLoads GirtLoads();
    std::vector<SGirtComb> GirtCombinations(const SGirtLoads& g) const;
    std::vector<CReal> GirtStrengthRows(const SGirtLoads& g, const std::vector<SGirtComb>& combs);
    void GirtStabilityRows(const SGirtLoads& g, const std::vector<SGirtComb>& combs, const std::vector<CReal>& torques);
    void GirtDeflectionRows(const SGirtLoads& g);
};

extern template class TStoredDesign<CWPurlineDesign, CPurlineDesign>;
