// The anchor-rod pages of the exposed column bases ("锚栓群参数"): the
// pinned base's rods in one or two columns about the plate centre with its
// two optional web ribs (CPgAnchorJN), and the rigid base's grid of rods
// with its rib type, edge ribs and the rib list that opens the rib dialogs
// (CPgAnchorRN). Both pick the rod from the anchor-rod library and edit the
// three uplift components in the uplift dialog (CDlgAnchorForce).
#pragma once

#include <cstdint>
#include <vector>

#include "ElementInputs.h"
#include "ElementPages.h"
#include "FieldDialog.h"

class CAnchorRodGroup;
class CLinkBanRib1;
class CLinkColumn;
class CLink_Base_H_JN;
class CLink_Base_H_RN;

// The distance of the rods of a single column from the plate centre for a
// rod of diameter d (mm): half of 5·d, but at least 100.
double SingleColumnAnchorDistance(int32_t d);

// "锚栓上拔力编辑": the bracing component, the wind and the dead-load uplift
// in kN and their combination 1.4 × (wind + bracing) − dead, shown as typed.
class CDlgAnchorForce : public CFieldDialog {
public:
    enum : int32_t { IDC_BRACE = 29043, IDC_WIND = 29059, IDC_DEAD = 29058, IDC_TOTAL = 29044 };

    CDlgAnchorForce();

    // kN; the owner fills them before DoModal and reads them after OK.
    float m_fBrace = 0.0f;
    float m_fWind = 0.0f;
    float m_fDead = 0.0f;
    float m_fTotal = 0.0f;

protected:
    bool OnInitDialog() override;
    // A changed component shows the combination again; a field without a
    // number takes the caret and keeps the old total.
    void OnTextEdited(int32_t id) override;
};

// What both anchor pages share: the rod of the joint's group with its pick,
// and the uplift with its dialog.
class CPgAnchorBase : public CPgElement {
public:
    enum : int32_t {
        IDC_LIBRARY = 29062,
        IDC_ROD = 29061,
        IDC_ROD_PICK = 29066,
        IDC_UPLIFT = 29044,
        IDC_UPLIFT_DIALOG = 29067,
    };

    void Bind(CLinkBase& joint) override;

protected:
    CPgAnchorBase(std::vector<SField> fields, std::vector<SCtrlDef> other, int32_t gridTop);

    CAnchorRodGroup* Group() const;
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    // The library's name and the rod's description.
    void ShowRod();
    // The joint's design uplift in kN.
    void ShowUplift();
    // Tests the page's own rules on its values: false with the first
    // refusal's message and control.
    static bool Refuse(const std::vector<SInputRule>& rules, const std::vector<std::pair<int32_t, double>>& values,
                       CString& message, int32_t& id);
    // The pinned page refreshes after a chosen rod only, the rigid page
    // after either button.
    virtual bool RefreshAfterCancelledPick() const = 0;

    CLinkColumn* m_pColumn = nullptr;
    SAnchorInputs m_In;

private:
    // "...": a rod of the anchor-rod libraries, the group's preset.
    void OnPickRod();
    // "锚栓上拔力计算...": the three components in kN, stored in N on OK;
    // then the joint is checked again.
    void OnUpliftDialog();
};

class CPgAnchorJN : public CPgAnchorBase {
public:
    enum : int32_t {
        IDC_ONE_COLUMN = 29053,
        IDC_TWO_COLUMNS = 29026,
        IDC_RIBS = 29055,
        IDC_VERTICAL = 29056,
        IDC_HORIZONTAL = 29057,
        IDC_RIB_TEXT = 29042,
        IDC_RIB_EDIT = 29039,
    };

    CPgAnchorJN();

    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;
    // The group's plane, whatever view is asked.
    int32_t PreviewView(int32_t view) const override;

protected:
    void Refresh() override;
    void ApplyToEles() override;
    bool CheckMore(CString& message, int32_t& id) override;
    void OnControlChanged(int32_t id) override;
    void OnCommand(int32_t id) override;
    bool RefreshAfterCancelledPick() const override { return false; }

private:
    // The rows over the joint's own: its layout (0 one column, 1 two), both
    // web ribs by the first, and the rods' distances from the plate centre,
    // half the group's row (rows) or column spacing.
    int32_t Arrangement() const;
    void SetArrangement(int32_t arrangement);
    // The group in two rows and the layout's columns at these spacings.
    void Lay(double rowSpacing, double colSpacing);
    bool Ribs() const;
    void SetRibs(bool on);
    double HalfSpacing(bool rows) const;
    void SetHalfSpacing(bool rows, double half);
    void OnArrangement(int32_t arrangement);
    void OnRibsSwitch();
    void OnRibEdit();
    void ShowRibText();

    CLink_Base_H_JN* m_pJoint = nullptr;
};

class CPgAnchorRN : public CPgAnchorBase {
public:
    enum : int32_t {
        IDC_X_COUNT = 1214,
        IDC_Y_COUNT = 1215,
        IDC_X_SPACING = 1143,
        IDC_Y_SPACING = 1144,
        IDC_EDGE_RIB = 29060,
        IDC_RIB_TYPE = 1216,
        IDC_NO_Y_RIBS = 29122,
        IDC_RIB_LIST = 29031,
        IDC_DESIGN_LIBRARY = 29024,
    };
    static constexpr const char* kAskLibraryDesign = "按所选定的锚栓库对节点进行重新设计，您确定吗？";
    // The edge ribs' offset beyond half the rods' extent along Y, as typed:
    // a rule's field that no control holds.
    static constexpr int32_t kEdgeRibOverRods = -29060;

    CPgAnchorRN();

    void Bind(CLinkBase& joint) override;
    void InitResultKeys() override;
    // Always the plan (view 0).
    int32_t PreviewView(int32_t /*view*/) const override { return 0; }
    // A double click in the rib list: column 1 of a plate's row edits it.
    void OnRibListDoubleClick(int32_t row, int32_t col);

protected:
    void Refresh() override;
    void ApplyToEles() override;
    bool CheckMore(CString& message, int32_t& id) override;
    bool OnInitDialog() override;
    void OnControlChanged(int32_t id) override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;
    bool RefreshAfterCancelledPick() const override { return true; }

private:
    // A row of the rib list: its label, the rib shown and, for a mirrored
    // pair, the rib of direction −1 that the dialog edits and its mirror.
    struct SRibRow {
        const char* label;
        CLinkBanRib1* shown;
        CLinkBanRib1* edited;
        CLinkBanRib1* mirror; // null for the boot plate
    };
    // The plates that exist, in the list's order.
    std::vector<SRibRow> RibRows() const;
    // The row of the rods' count along X (columns) or Y (rows) over the
    // group's own: the list's entry is the count − 2; a count the list does
    // not offer (from a file) shows no entry and stays.
    static SField CountListField(CPgAnchorRN* page, bool x, SCtrlDef ctrl);
    void FillRibList();
    void OnCountChange(int32_t id);
    // Test, write, size the ribs anew, check, show. The counts and the rib
    // type, which their lists write as they are taken, reach the joint with
    // the entries or not at all: a refused page puts them back.
    void RibChangeStep();
    void OnDesignWithLibrary();

    CLink_Base_H_RN* m_pJoint = nullptr;
};
