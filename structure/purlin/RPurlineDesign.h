// The roof purlin design: one purlin line of a light portal-frame roof,
// simply supported or continuous, restrained by sag rods, under roof dead,
// live, snow, ash, construction and wind loads and, where it also serves as a
// strut of the roof bracing, a longitudinal wind force. Checked to CECS
// 102:2002 with GB 50018-2002 (C and Z sections) or GB 50017-2003.
#pragma once

#include <vector>

#include "PurlineDesign.h"

// One load combination of a run: its name (also the load case of its rows),
// the factors it is formed with and the design forces they give.
struct PURLIN_COMB {
    CString m_Name;
    CReal m_Mx; // N·mm about the strong axis
    CReal m_My; // N·mm about the weak axis
    CReal m_N;  // N, compression positive

    // How the forces are formed: γD × dead + γL × (live or construction +
    // ash) + γW × transverse wind; γN × longitudinal force.
    double m_gD = 0.0, m_gL = 0.0, m_gW = 0.0, m_gN = 0.0;
    bool m_bConstruction = false; // the construction load stands for the live load
    CReal m_Dx, m_Dy;             // the dead-load moments taken
};

class CRPurlineDesign : public TStoredDesign<CRPurlineDesign, CPurlineDesign> {
public:
    CRPurlineDesign() = default;
    ~CRPurlineDesign() override = default;

    // Loads and forces, combinations, strength, stability, local stability,
    // deflection and slenderness; with a writer, the book. Detaches the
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

    int32_t m_bPanelRestraint = 1;         // the panel prevents lateral buckling
    CReal m_RoofSlope = 0.099658298588889; // rad (5.71°)
    CReal m_PanelWeight = 0.0002;          // N/mm²
    CReal m_RoofLive = 0.0005;             // N/mm²
    CReal m_ConstructionLoad = 0.0;        // N at mid-span
    CReal m_AshLoad = 0.0;                 // N/mm²
    CReal m_SnowLoad = 0.0;                // N/mm²

    // The characteristic line loads and moments of one run.
    struct Forces {
        CReal s, L, ly, a;      // spacing, span, span between sag rods, load angle
        int ns = 1, nr = 0;     // spans, sag rods
        CReal bx, by, bcx, bcy; // moment coefficients
        CReal qd, Mdx, Mdy;     // dead
        bool deadForSuction = false;
        CReal qdw, Mdwx, Mdwy; // dead taken with suction
        bool construction = false, constructionRule = false;
        CReal Pc, Mcx, Mcy;
        bool live = false;
        CReal liveLoad, ql, Mlx, Mly;
        bool ash = false;
        CReal qu, Mux, Muy;
        bool wind = false;
        CReal w, qw, Mw;
        // The wind's moments about the bending axes: a Z section takes the
        // load normal to the roof on its principal axes.
        CReal Mwx, Mwy;
        CReal N;
    };
    Forces ComputeForces() const;
    // The strength list and the stability list of the forces.
    std::vector<PURLIN_COMB> StrengthCombs(const Forces& f) const;
    std::vector<PURLIN_COMB> StabilityCombs(const Forces& f) const;

private:
    void WriteForces(const Forces& f);
    void WriteCombs(const std::vector<PURLIN_COMB>& combs, const Forces& f);
    // Checks every combination with the strength (or the stability) clause.
    void RunCombs(const std::vector<PURLIN_COMB>& combs, bool stability, const CString& item, const CReal& f);
    void CheckDeflection(const Forces& f);
};

extern template class TStoredDesign<CRPurlineDesign, CPurlineDesign>;
