// The base of the cold-formed roof purlin and wall girt designs: one purlin
// line (span, spacing, simple or continuous, sag rods), its section, dead and
// wind loads, the sheeting that restrains it under wind suction, the
// deflection limit and the choice of design code.
//
// Units: mm, N, N/mm (= kN/m) for line loads, N/mm² for area loads and wind
// pressures (1 kN/m² = 0.001 N/mm²), mm⁴/mm for the sheeting stiffness;
// m_Wk < 0 is suction.
#pragma once

#include <cstdint>

#include "MemDesign.h"
#include "Real.h"
#include "StoredDesign.h"

class CCode;
class CSecBase;
class CStream;

class CPurlineDesign : public TStoredDesign<CPurlineDesign, CMemDesign> {
public:
    CPurlineDesign();
    // The copy has its own code holder; the base part (name, rows, writer)
    // is not copied.
    CPurlineDesign(const CPurlineDesign& other);
    CPurlineDesign& operator=(const CPurlineDesign& other) { return AssignRecord(other); }
    ~CPurlineDesign() override;

    // The record of the fields below (no version); the subclasses append
    // theirs. Saving without a section throws the write error: its record
    // could not be read back. Every field but the code holder is compared,
    // the section by content.
    template <class V>
    static void StoredMembers(V& v);

    // The fields of the rule tables of both designs; their values are in
    // the units the pages show (m, degrees, kN/m², kN/m, kN, mm, mm⁴/m).
    enum EInput : int32_t {
        IN_SPACING = 1,
        IN_SPAN,
        IN_SAGRODS,
        IN_SLOPE,
        IN_NETFACTOR,
        IN_PANEL,
        IN_SELFWEIGHT,
        IN_OTHERDEAD,
        IN_WALLWEIGHT,
        IN_LIVE,
        IN_SNOW,
        IN_ASH,
        IN_CONSTRUCTION,
        IN_LONGWIND,
        IN_WALLECC,
        IN_BETAZ,
        IN_MUZ,
        IN_MUS,
        IN_ADJUST,
        IN_W0,
        IN_WK,
        IN_ECC,
        IN_FASTENERS,
        IN_SHEETIEFF,
        IN_DEFLLIMIT,
        IN_SPANS,
    };
    // The rows both designs share: the wind-suction page's fields and the
    // deflection limit (each design's table holds them too).
    static const CRuleTable& SharedRules();
    // The most spans a continuous purlin may have.
    static constexpr double kSpansMost = 1000.0;
    bool InputValue(int32_t field, double& value) const override;
    CString SectionRefusal() const override;

    // C and Z sections are always designed to GB 50018; any other section
    // to GB 50018 when m_nCode is 0, else to GB 50017.
    bool IsUsingGB50018() const;
    // Prepares a run: the self weight in use (SelfWeightInUse), then the
    // code holder: code, section and lengths, sag rods, load on the top
    // flange, e_a, bimoment switch, writer, net factor.
    void SetCode();
    // The self weight a run takes (N/mm): with m_bAutoSelfWeight the
    // section's own, its area times its material's density (what the page
    // shows), else m_SelfWeight.
    CReal SelfWeightInUse() const;

    int32_t m_nCode = 0;              // sections other than C and Z: 0 GB 50018, else GB 50017
    bool m_bExcludeOtherDead = false; // other dead load kept out of the suction case
    CReal m_LongWindForce = 0.0;      // N, compression positive
    CReal m_NetFactor = 0.98;
    bool m_bAutoSelfWeight = true; // the tool derives m_SelfWeight from the section
    CReal m_Spacing = 1500.0;
    bool m_bSimple = true;
    CReal m_Span = 6000.0;
    int32_t m_nSpans = 2; // spans of the continuous model
    int32_t m_nSagRods = 1;
    CReal m_ReservedReal = 8.0; // stored only
    CSecBase* m_pSec = nullptr; // owned
    CReal m_SelfWeight = 0.075; // N/mm
    CReal m_OtherDead = 0.0;    // N/mm²
    CReal m_Wk = -0.000664125;  // N/mm², negative: suction
    CReal m_W0 = 0.00055;       // the wind factors only document m_Wk
    CReal m_MuS = -1.15;
    CReal m_MuZ = 1.0;
    CReal m_BetaZ = 1.0;
    CReal m_WindAdjust = 1.05;
    int32_t m_nReserved = 0;   // stored only
    CReal m_SheetIeff = 200.0; // mm⁴/mm
    int32_t m_bBoltAtHalfFlange = 1;
    CReal m_LoadEcc = 35.0;    // mm
    int32_t m_nSheetSpans = 1; // 0 single-span sheeting
    int32_t m_nRibFixing = 1;  // 0 fastened at every rib
    int32_t m_nFastenersPerM = 3;
    CReal m_DeflLimit = 150.0; // allowed deflection span / m_DeflLimit
    bool m_bConsiderB = false;
    CCode* m_pCode; // owned; never copied, compared or stored

protected:
    // A design's table: the geometry rows (slope for the roof), the load
    // rows of its loads, the wind rows, then the shared rows.
    static std::vector<SInputRule> MakeRules(bool roof, std::initializer_list<int32_t> loads);

    // Parts of the book head both designs write: the codes, section, span,
    // spacing and sag rods of the purlin or girt (noun "檩条" or "墙架"); its
    // structural model and net factor; the section; the wind.
    void OutputCodeAndGeometry(const char* noun);
    void OutputModel(const char* noun);
    void OutputSec();
    void OutputWind();
    // Stability of a purlin restrained by its sheeting under wind suction
    // (CECS 102:2002 appendix E), g the dead line load (vertical) and slope
    // the angle of the sheeting to the horizontal: the part g·cos(slope)
    // normal to the sheeting acts against the suction, with γG 1.0; deadMy a design moment of the dead load about the
    // weak axis that adds to the free flange's stress (a girt's weight between its sag rods), loadCase the row's.
    // Appends its row and returns true, on the gross section where its gross stress exceeds f; false when the effective
    // section cannot be found otherwise or the section has no steel (no row
    // then). gW is the combination's factor on the wind.
    bool CheckE05(const CReal& g, const CReal& slope, const CReal& deadMy = CReal(0.0),
                  const char* loadCase = "1.0D+1.4W", double gW = 1.4);
    // The free flange of that check with a third of the web (CECS 102:2002
    // E.0.5): the web's part Ia, and Ifly = (I − Ia)/2 of the section's
    // weak-axis moment I, a Z's minor principal moment Iu; x0 = Iy/Wy,max is
    // a channel's distance from its centroid to the web, theta the angle of
    // a Z's web to its minor principal axis.
    struct SFreeFlange {
        double x0 = 0.0, theta = 0.0, Ia = 0.0, Ifly = 0.0;
    };
    static SFreeFlange FreeFlangeOf(const CSecBase& sec);
    // The steps of that check that read the design's own values: the
    // rotational stiffness Ct of the sheeting's connection for a flange b
    // wide, and the failing row of a section with no free flange.
    double SheetingRotationalStiffness(double b) const;
    void RefuseNoFreeFlange(const char* loadCase);
    // Starts a run: the rows cleared, the input's rules applied, the code
    // holder prepared and the head written; false, with the run ended, when
    // the input is refused or there is no section.
    bool BeginRun();
    // Detaches the writer from the design and the code holder.
    void EndRun();
    // e_a of a load on the top flange (GB 50018 A.2.1), pointing towards the
    // shear centre or away from it; 0 for sections other than a channel,
    // a Z or an I of equal flanges.
    CReal LoadToShearCentre(bool towards) const;
};

extern template class TStoredDesign<CPurlineDesign, CMemDesign>;
