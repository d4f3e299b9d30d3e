// The roof truss purlin: a light plane truss of cold-formed chords and pipe
// webs, supported at the ends of its top chord, loaded by the roof (dead,
// live, wind) over the purlin spacing, hanging loads on the bottom chord,
// point loads at chosen nodes and a 1 kN construction load at mid-span.
#pragma once

#include "TrussDesign.h"

class CPTrussDesign : public TStoredDesign<CPTrussDesign, CTrussDesign> {
public:
    // The default purlin: 12000 mm in 17 panels, 600 mm high, generated.
    CPTrussDesign();
    ~CPTrussDesign() override;

    // The twelve reals and the six sections (shared, compared by identity),
    // then the base record.
    template <class V>
    static void StoredMembers(V& v);

    // The truss's rule table: its geometry page's rows, its loads, then
    // the brace lengths and deflection limits.
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    // The kind sections' refusals first, then the bars'.
    CString SectionRefusal() const override;

    // Analyses when m_NeedCompute is set, forms the force envelope and runs
    // the 26 checks (fewer without middle diagonals or vertical webs).
    void Design() override;
    void Generate() override;
    void GuideForce() override;
    void OutputSec() override;
    CPtr<CGraph> GetGraph(bool print, int label, int loadCase) override;

    // m_Wind = m_Mus × m_W0 × m_WindAdjust × m_BetaZ, the height factor μz
    // taken as 1; a wk worked with μz is set into m_Wind directly.
    CReal GetWindLoad();
    // μz that the stored wind load carries over the four factors (the design
    // keeps no height or terrain of its own); 1 when they give no wind.
    CReal HeightFactor() const;

    CReal m_Spacing = 1500.0;
    CReal m_Slope = 0.05;
    CReal m_Dead = 0.0001;
    CReal m_Live = 0.0005;
    CReal m_Hang = 0.0;
    CReal m_W0 = 0.00055;
    CReal m_Mus = static_cast<double>(-1.3f);
    CReal m_WindAdjust = static_cast<double>(1.05f);
    CReal m_BetaZ = 1.0;
    CReal m_Wind;
    CReal m_DiagWeld = 4.0;
    CReal m_VertWeld = 4.0;
    CPtr<CSecBase> m_pBottomSec;
    CPtr<CSecBase> m_pTopSec;
    CPtr<CSecBase> m_pMidDiagSec;
    CPtr<CSecBase> m_pEndDiagSec;
    CPtr<CSecBase> m_pEndWebSec;
    CPtr<CSecBase> m_pVertSec;

protected:
    void OutputHead() override;
    void PrePare() override;

    int GetCaseCount(int) const override { return 5; }
    int GetCaseSlot(int stage, int c) const override;
    CReal GetNodeLoad(const CTrussPoint& p, const CReal& self, int stage, int c) const override;
    bool SpacedSectionRecords() const override { return true; }
    std::vector<int> DividedProperties(const CTrussLine& l) const override;

private:
    // The checks of the run, in their order; see Design.
    struct SRun;
    void CheckTopChord(SRun& run);
    void CheckBottomChord(SRun& run);
    // One chord's strength and stability rows, compression with both
    // moments on the effective section (GB 50018-2002 5.5, 5.6.7).
    struct SChord;
    void ChordRows(SChord& c);
    void CheckWebs(SRun& run);
    void CheckDeflections();
    void WriteTieCapacity(const SRun& run);
    // The deflection row of one chord panel, with its text.
    void PanelDeflection(const char* item, const char* head, double q, double L, double c, double E, double I);
};

extern template class TStoredDesign<CPTrussDesign, CTrussDesign>;

// A cold-formed round pipe of the Chinese table "[冷弯圆钢管]" built from
// its dimensions (D, t in mm) with its record number kept.
CSecBase* NewColdPipe(double D, double t, long record);
