// The end-plate pages ("端板"): the end plate of an end-plate joint, its
// bolt, its plate, its extensions beyond the beam flanges and its part
// sequence (flanges, bolt rows, stiffeners) in a grid with add, remove and
// symmetric layout. CPgEP also picks the plate of the joint's flange
// stiffener; CPgEP1 has none.
#pragma once

#include <cstdint>

#include "ElementPages.h"

class CLinkBanBase;
class CLinkBanEP;

class CPgEndPlate : public CPgElement {
public:
    enum : int32_t {
        IDC_BOLTLIB_TEXT = 29015,
        IDC_BOLT_TEXT = 29038,
        IDC_BOLT_PICK = 29037,
        IDC_PLATE_TEXT = 29017,
        IDC_PLATE_PICK = 29018,
        IDC_RIB_TEXT = 29126,
        IDC_RIB_PICK = 29125,
        IDC_L1 = 29042,
        IDC_L2 = 29044,
        IDC_LATERAL = 29045,
        IDC_PARTS = 19015,
        IDC_ADD = 29048,
        IDC_REMOVE = 29046,
        IDC_MIRROR = 29022,
        IDC_LIBDESIGN = 29024,
    };
    static constexpr const char* kNegative = "外伸值不能为负值！";
    static constexpr const char* kAskMirror = "端板将根据受拉端对称布置，您确定吗？";
    static constexpr const char* kAskLibDesign = "按所选定的螺栓库对节点进行重新设计，您确定吗？";

    // rib: the page also edits the joint's flange stiffener.
    explicit CPgEndPlate(bool rib);

    // The family's end plate.
    void Bind(CLinkBase& joint) override;
    // The end plate's key (taken again before each fill: the joint numbers
    // its elements when it generates).
    void InitResultKeys() override;
    void FillResults() override;

    // The row's inputs: another end plate, the flange stiffener, and whether
    // the second extension is edited apart from the first (on unless the
    // row says otherwise).
    void SetEndPlate(CLinkBanEP* plate) { m_pEndPlate = plate; }
    void SetStiffener(CLinkBanBase* rib) { m_pStiffener = rib; }
    void SetSecondExtension(bool on) { m_bSecondExt = on; }
    CLinkBanEP* EndPlate() const { return m_pEndPlate; }
    CLinkBanBase* Stiffener() const { return m_pStiffener; }
    bool SecondExtension() const { return m_bSecondExt; }

    // Shown: the plate has the focus of the drawing. Left: the base's test
    // and write, then, whatever it answered, no focus and no current part.
    bool OnSetActive() override;
    bool OnKillActive() override;

    // The extensions L1, L2 and the lateral one (half the plate's extra
    // width) are rows over the end plate's own.

protected:
    int32_t PreviewView(int32_t view) const override;
    void Refresh() override;
    void ApplyToEles() override;
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void OnControlChanged(int32_t id) override;

private:
    // The rules of the plate's extensions, from the joint.
    void TakeJointRules();
    void FillParts();
    void ShowBolt();
    // The extension typed into the edit; false for text that is no number,
    // and, with the hint shown, for a negative one.
    bool TypedExtension(int32_t id, double& value);
    void OnL1Typed();
    void OnL2Typed();
    void OnPickBolt();
    void OnPickPlate(CLinkBanBase* plate, int32_t textId, bool change);
    void OnDesignWithLibrary();
    void OnAddPart();
    void OnRemovePart();
    void OnMirror();
    void OnPartSelected();
    // The part of the grid's selected row; −1 for none. Selecting a row
    // from the page is not a choice the engineer makes.
    int32_t SelectedPart();
    void SelectPartRow(int32_t row);

    bool m_bRib;
    CLinkBanEP* m_pEndPlate = nullptr;
    CLinkBanBase* m_pStiffener = nullptr;
    bool m_bSecondExt = true;
    bool m_bFilling = false; // the grid's own selection changes are no choice
};

class CPgEP : public CPgEndPlate {
public:
    CPgEP() : CPgEndPlate(true) {}
};

class CPgEP1 : public CPgEndPlate {
public:
    CPgEP1() : CPgEndPlate(false) {}
};
