// The composite truss floor joist: a steel truss whose top chord is cast
// into the floor slab, designed for the construction stage (the bare truss
// carries the wet concrete) and the use stage (the slab strip acts as the
// top chord).
#pragma once

#include "TrussDesign.h"

class CMatConcrete;

class CFTrussDesign : public TStoredDesign<CFTrussDesign, CTrussDesign> {
public:
    // The default joist: 7500 mm in 12 panels, 450 mm high, generated.
    CFTrussDesign();
    ~CFTrussDesign() override;

    // The eleven reals, the concrete and the three sections (shared,
    // compared by identity), then the base record.
    template <class V>
    static void StoredMembers(V& v);

    // The truss's rule table: its geometry page's rows, its loads, then
    // the brace lengths and deflection limits.
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    // The kind sections' refusals first, then the bars'.
    CString SectionRefusal() const override;

    // Analyses both stages when m_NeedCompute is set, forms each bar's
    // design forces and runs the 19 checks (15 without vertical webs).
    void Design() override;
    void Generate() override;
    void GuideForce() override;
    void OutputSec() override;
    CPtr<CGraph> GetGraph(bool print, int label, int loadCase) override;

    // The slab concrete: when none is held, "C30" of the project's material
    // table, else the table's default concrete.
    CPtr<CMatConcrete>& GetMat();
    void SetMat(const CPtr<CMatConcrete>& concrete) { m_pConcrete = concrete; }
    // The loaded width: the mean of the two spacings.
    float GetGap() const;
    // The slab strip acting with the top chord: the smallest of 12 slab
    // thicknesses, the two spacings and a quarter of the span.
    float GetPlateSpan() const;

    CReal m_Delta = 0.0;
    CReal m_LeftGap = 1250.0;
    CReal m_RightGap = 1250.0;
    CReal m_Dead = 0.003;
    CReal m_Live = 0.0025;
    CReal m_ConsLive = 0.0005;
    CReal m_ConsDead = 0.0025;
    CReal m_Hang = 0.0;
    CReal m_DiagWeld = 4.0;
    CReal m_VertWeld = 4.0;
    CReal m_SlabThick = 75.0;
    CPtr<CMatConcrete> m_pConcrete;
    CPtr<CSecBase> m_pBottomSec;
    CPtr<CSecBase> m_pTopSec;
    CPtr<CSecBase> m_pWebSec;

protected:
    void OutputHead() override;
    void PrePare() override;

    int GetStageCount() const override { return 2; }
    // The use stage adds the construction dead load on the composite truss.
    int GetCaseCount(int stage) const override { return stage == 1 ? 3 : 2; }
    int GetCaseSlot(int stage, int c) const override;
    CReal GetNodeLoad(const CTrussPoint& p, const CReal& self, int stage, int c) const override;
    bool GetSlabRecord(const CTrussLine& l, int stage, SSectionRecord& r) const override;
    bool PrepareCompute(CString& msg) override;
    std::vector<int> DividedProperties(const CTrussLine& l) const override;

private:
    struct SRun;
    void CheckTopChord(const SRun& run);
    void CheckBottomChord(const SRun& run);
    void CheckWebs(const SRun& run);
    void CheckDeflections();
};

extern template class TStoredDesign<CFTrussDesign, CTrussDesign>;
