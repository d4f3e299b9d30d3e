// The gable wind column design: a steel column over the gable height that
// carries the wind on its strip of gable wall as a line load and, as axial
// load, the wall's weight on the strip, its own weight and optional dead and
// live loads at its top. Checked to GB 50017-2003 for strength, overall
// stability, deflection under the wind and slenderness.
//
// Units: mm, N, N/mm (= kN/m), N/mm² for area loads.
#pragma once

#include <cstdint>
#include <vector>

#include "MemDesign.h"
#include "StoredDesign.h"
#include "Real.h"

class CCode;
class CSecBase;
class CStream;

// One load combination of a run: its name (the load case of its rows), its
// factors and the design moment and axial force at mid-height they give.
struct WINDCOL_COMB {
    CString m_Name;
    CReal m_M; // N·mm
    CReal m_N; // N, compression positive
    double m_gD = 0.0, m_gL = 0.0, m_gW = 0.0;
};

class CWindColDesign : public TStoredDesign<CWindColDesign, CMemDesign> {
public:
    CWindColDesign();
    // The copy has its own code holder; the base part is not copied.
    CWindColDesign(const CWindColDesign& other);
    CWindColDesign& operator=(const CWindColDesign& other) { return AssignRecord(other); }
    ~CWindColDesign() override;

    // Strength and stability per combination, deflection, slenderness;
    // with a writer, the book. Detaches the writer at its end.
    void Design() override;
    // The record (no version). Saving without a section throws the write
    // error: its record could not be read back. Every field but the code
    // holder is compared, the section by content.
    template <class V>
    static void StoredMembers(V& v);

    // The fields of the rule table; their values are in the units the page
    // shows (m, kN/m², kN/m, kN).
    enum EInput : int32_t {
        IN_SPACING = 1,
        IN_HEIGHT,
        IN_L0X,
        IN_L0Y,
        IN_WALLLOAD,
        IN_SELFWEIGHT,
        IN_DEFLLIMIT,
        IN_SUPPORTS,
        IN_NETFACTOR,
        IN_TOPDEAD,
        IN_TOPLIVE,
        IN_WK,
    };
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    CString SectionRefusal() const override;

    // The self weight in use (SelfWeightInUse), then GB 50017, the section
    // and lengths, the supports, the load type, the net factor and the
    // writer.
    void SetCode();
    // The self weight a run takes (N/mm): with m_bAutoSelfWeight the
    // section's own, its area times its material's density (what the page
    // shows), else m_SelfWeight.
    CReal SelfWeightInUse() const;
    // The combinations of the dead line load q_d (N/mm) and the wind moment
    // M_w (N·mm).
    std::vector<WINDCOL_COMB> Combinations(const CReal& qd, const CReal& Mw) const;
    // The out-of-plane length of the suction rows: m_L0y, the girts'
    // spacing on the outer flange, unless suction bending about x compresses
    // the inner flange, which is then free over the height. Every wind is
    // checked with its reverse, so any wind brings the suction rows.
    CReal SuctionUnbracedLength() const;

    CReal m_Spacing = 8000.0;  // mm, width of the wall strip
    CReal m_Height = 8000.0;   // mm
    CReal m_Wk = 0.0005775;    // N/mm²
    CReal m_WallLoad = 0.0003; // N/mm²
    CReal m_SelfWeight = 0.0;  // N/mm
    CReal m_L0x = 8000.0;
    CReal m_L0y = 5000.0;
    CSecBase* m_pSec = nullptr; // owned
    CReal m_DeflLimit = 250.0;
    int32_t m_bWindStrongAxis = 0; // 0: wind bends about x; else about y
    int32_t m_nSupportNum = 1;     // lateral supports out of the bending plane
    CReal m_NetFactor = 0.98;
    bool m_bAutoSelfWeight = true; // the tool derives m_SelfWeight from the section
    CReal m_TopDead = 0.0;         // N
    CReal m_TopLive = 0.0;         // N
    CReal m_BetaZ = 1.0;           // the wind factors only document m_Wk
    CReal m_MuZ = 1.0;
    CReal m_MuS = 1.0;
    CReal m_WindAdjust = 1.05;
    CReal m_W0 = 0.00055;
    CCode* m_pCode; // owned; never copied, compared or stored

protected:
    void OutputHead() override;

private:
    // The run's steps: the loads, the signed combinations, their strength
    // or stability rows, the deflection.
    struct SSignedComb {
        WINDCOL_COMB c;
        bool suction = false;
        CReal Mw;
    };
    void WriteAxialLoads(const CReal& qd);
    void WindMoment(CReal& qw, CReal& Mw);
    std::vector<SSignedComb> SignedCombinations(const CReal& qd, const CReal& Mw) const;
    void WriteCombinations(const std::vector<SSignedComb>& combs, const CReal& qd);
    void CheckCombinations(const std::vector<SSignedComb>& combs, bool stability, const char* item);
    void CheckDeflection(const CReal& qw);
};

extern template class TStoredDesign<CWindColDesign, CMemDesign>;
