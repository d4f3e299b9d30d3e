// The roof bracing: the horizontal truss in the roof plane between two
// rafters (the chords), with struts across the bay (tie bars) and two
// diagonals in each panel, loaded on one chord by the wind on the gable and
// resting on supports along the other. Rigid systems have angle diagonals
// working both ways; flexible systems round bars in tension only, the
// diagonals an analysis finds in compression being switched off.
//
// Bar kinds: 0 the supported chord (y = 0), 1 the loaded chord (y = bay),
// 2 tie bars, 3 diagonals.
#pragma once

#include "BraceDesign.h"

class CRBraceDesign : public TStoredDesign<CRBraceDesign, CBraceDesign> {
public:
    CRBraceDesign();
    ~CRBraceDesign() override;

    // A new flexible system finds its compressed diagonals first (see
    // SetRigidBrace), then the check run of the bracing design.
    void Design() override;
    void OutputHead() override;
    // The model page's rules; every span group keeps the span dialog's
    // (SpanRules; a broken one is named by its group) and every node load
    // the load grid's (LoadRules, in kN; named by its row, F1 up).
    static const CRuleTable& Rules();
    static const CRuleTable& SpanRules();
    static const CRuleTable& LoadRules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    CString InputRefusal() const override;
    void SetRigidBrace() override;
    // The base's record, these members, then the seismic parameters.
    template <class V>
    static void StoredMembers(V& v);
    void Generate() override;
    void GuideForce() override;
    CString GetForceString(const CBracePoint& node, int index) const override;
    void PrePare() override;
    CRect GetBitmapRect() const override { return CRect(0, 0, 450, 200); }
    // Kind 0 the model (dimensions, node numbers on screen, load arrows),
    // 1 bar numbers, 2 axial forces (kN), 3 static check stresses.
    CPtr<CGraph> GetGraph(bool picture, int kind) override;

    CReal m_MuZ = 1.0;
    CReal m_ShareHeight = 4000.0;

private:
    // The number of panels: the counts of the span groups above 0.
    int PanelCount() const;
    // The bars of the span groups, with the default sections.
    void GenerateLines();

    // A new design is not analysed while it is made (it may be made while a
    // project loads, with a damaged library): a flexible system finds its
    // compressed diagonals when it first runs.
    bool m_bDiagonalsPending = false;
};

extern template class TStoredDesign<CRBraceDesign, CBraceDesign>;
