// The column bracing: the vertical bracing of one column line between two
// columns, a stack of panels (CCBraceElement) from the column bases upward,
// joined into one truss. The longitudinal loads (wind, crane braking) and the
// seismic mass of each panel enter at the left end of its top strut, shared
// equally among the bracings of the column line; every node at the column
// base elevation is a support.
#pragma once

#include <vector>

#include "CBraceElement.h"

class CCBraceDesign : public TStoredDesign<CCBraceDesign, CBraceDesign> {
public:
    CCBraceDesign();
    ~CCBraceDesign() override;

    // Refuses a truss in which some panel has no top strut to take its
    // loads; otherwise the base's run.
    void Design() override;
    void OutputHead() override;
    // The model page's rules and the seismic ones; every panel keeps its own
    // (a broken one is named by its panel).
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    CString InputRefusal() const override;
    // The model's bars, then each panel's (named by its panel).
    CString SectionRefusal() const override;
    void SetRigidBrace() override {}
    // The base's record, these members, then the seismic parameters.
    template <class V>
    static void StoredMembers(V& v);
    void Generate() override;
    void GuideForce() override;
    CString GetForceString(const CBracePoint& node, int index) const override;
    void PrePare() override;
    // The other bar of each tension-only pair works under the reversed loads.
    bool SetReverseActivity() override;
    CRect GetBitmapRect() const override { return CRect(0, 0, 300, 300); }
    // Kind 0 model, 1 bar numbers, 2 static axial forces, 3 static check
    // values, 4 seismic axial forces, 5 seismic check values, 6 the greater
    // check value.
    CPtr<CGraph> GetGraph(bool picture, int kind) override;
    // 300 for the bars up to the top of the highest panel that takes crane
    // braking (the bracing below the crane beams), 400 above.
    CReal TensionLambdaLimit(const CBraceLine& bar) const override;

    // The column spacing of the design and of every panel (bars unchanged
    // until Generate).
    void SetWidth(float w);

    CReal m_WindWidth = 12000.0;
    std::vector<CCBraceElement> m_Segments;

private:
    // The design load of a panel: the greater of wind leading and crane
    // leading.
    static CReal PanelLoad(const CCBraceElement& panel);
    // The number of top struts (kind-2 bars starting at the left column).
    size_t StrutCount() const;
    // The reaction table of the book.
    void OutputReactions(bool seismic);
};

extern template class TStoredDesign<CCBraceDesign, CBraceDesign>;
