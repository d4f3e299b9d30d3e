// One panel of column bracing: the full width between two columns over the
// panel's height, with its bracing figure (types 0 to 13), the rigid or
// flexible system and the loads that enter at its top. A panel builds its
// bars (Generate) for the column bracing design and for its own preview; it
// is never analysed by itself.
//
// Bar kinds: 0 left column, 1 right column, 2 the strut at the top, 3 web
// members. Release values: 0 none, 1 both ends hinged, 2 the start end
// released, 3 the far end released.
#pragma once

#include "BraceDesign.h"

class CCBraceElement : public CBraceDesign {
public:
    CCBraceElement() = default;
    // Copies the panel's parameters, not its bars.
    CCBraceElement(const CCBraceElement& other);
    CCBraceElement& operator=(const CCBraceElement& other);
    ~CCBraceElement() override = default;

    bool operator==(const CCBraceElement& other) const;
    bool operator!=(const CCBraceElement& other) const { return !(*this == other); }

    void OutputHead() override {}
    // The rules of a panel of the form: its height first, then the checks
    // of the parameters the form uses, in the order the panel dialog runs
    // them. Each parameter rule's focus is the parameter (IN_D1 to IN_D3)
    // the engineer is sent to. A form outside the table has the height's
    // rule alone.
    static const CRuleTable& FormRules(int32_t form);
    const CRuleTable& InputRules() const override { return FormRules(m_nSegType); }
    bool InputValue(int32_t field, double& value) const override;
    void SetRigidBrace() override {}
    // The 88-byte panel record (the bars are not stored).
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    void Generate() override;
    void GuideForce() override {}
    CString GetForceString(const CBracePoint&, int) const override { return CString(); }
    void PrePare() override {}
    CRect GetBitmapRect() const override { return CRect(0, 0, 300, 300); }
    // The panel's bars with their numbers and dimensions.
    CPtr<CGraph> GetGraph(bool picture, int kind) override;

    // The top elevation.
    CReal GetZ() const { return m_SegBottom + m_SegHeight; }
    CString GetTypeDesc() const;

    CReal m_SegHeight = 9000.0;
    CReal m_SegBottom = 0.0;
    CReal m_SegWidth = 6000.0;
    bool m_bSegRigid = false;
    int32_t m_nSegType = 1;
    CReal m_D1 = 0.0;
    CReal m_D2 = 0.0;
    CReal m_D3 = 0.0;
    CReal m_WindLoad = 31185.0;
    CReal m_CraneLoad = 0.0;
    CReal m_SegMass = 1000000.0;
};
